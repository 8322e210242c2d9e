#include "base/core/Cores.h"

#include <gtest/gtest.h>

namespace {
TCor rgb(int r, int g, int b) { return TCor(r) | TCor(g) << 8 | TCor(b) << 16; }
} // namespace

TEST(Cores, RGBParaHLS) {
    struct Caso {
        TCor cor;
        int h, l, s;
    } casos[] = {
        {rgb(255, 0, 0), 0, 120, 240},     {rgb(0, 255, 0), 80, 120, 240},    {rgb(0, 0, 255), 160, 120, 240},
        {rgb(128, 128, 128), 160, 120, 0}, {rgb(255, 255, 255), 160, 240, 0}, {rgb(0, 0, 0), 160, 0, 0},
    };
    for (const auto& c : casos) {
        uint16_t h, l, s;
        RGBParaHLS(c.cor, h, l, s);
        EXPECT_EQ(h, c.h) << std::hex << c.cor;
        EXPECT_EQ(l, c.l) << std::hex << c.cor;
        EXPECT_EQ(s, c.s) << std::hex << c.cor;
    }
}

TEST(Cores, HLSParaRGBArredondaMetadesParaPar) {
    EXPECT_EQ(HLSParaRGB(160, 120, 0), rgb(128, 128, 128)); // 127,5 -> 128
    EXPECT_EQ(HLSParaRGB(0, 120, 240), rgb(255, 0, 0));
    EXPECT_EQ(HLSParaRGB(160, 240, 0), rgb(255, 255, 255));
}

TEST(Cores, IdaEVoltaPreservaCoresAteArredondamento) {
    for (TCor cor : {rgb(255, 0, 0), rgb(12, 200, 77), rgb(250, 240, 230), rgb(1, 2, 3), rgb(90, 60, 200)}) {
        uint16_t h, l, s;
        RGBParaHLS(cor, h, l, s);
        const TCor volta = HLSParaRGB(h, l, s);
        for (int d : {0, 8, 16}) EXPECT_NEAR(int((volta >> d) & 0xFF), int((cor >> d) & 0xFF), 4) << std::hex << cor;
    }
}

TEST(Cores, AjustaLuminosidade) {
    EXPECT_EQ(AjustaLuminosidade(rgb(255, 255, 255), 90), rgb(230, 230, 230)); // L 216: 229,5 -> 230
    const TCor c = rgb(40, 120, 200);
    const TCor mesma = AjustaLuminosidade(c, 100);
    for (int d : {0, 8, 16}) EXPECT_NEAR(int((mesma >> d) & 0xFF), int((c >> d) & 0xFF), 4);
    EXPECT_EQ(AjustaLuminosidade(c, 0), rgb(0, 0, 0));
}

TEST(Cores, MisturaCores) {
    EXPECT_EQ(MisturaCores(rgb(255, 255, 255), rgb(255, 255, 255), 128), rgb(254, 254, 254));
    EXPECT_EQ(MisturaCores(rgb(0, 0, 0), rgb(255, 255, 255), 255), rgb(254, 254, 254));
    EXPECT_EQ(MisturaCores(rgb(200, 100, 0), rgb(0, 0, 0), 0), rgb(199, 99, 0));
    EXPECT_EQ(MisturaCores(0xFF000000u | rgb(1, 1, 1), rgb(1, 1, 1), 7) >> 24, 0u);
    EXPECT_EQ(Maior(3, -2), 3);
    EXPECT_EQ(Menor(3, -2), -2);
}
