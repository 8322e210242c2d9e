#include "base/core/ModeloDeCores.h"

#include <gtest/gtest.h>

TEST(ModeloDeCores, RGBParaHSVEVolta) {
    struct Caso {
        tRGB rgb;
        tHSV hsv;
    } casos[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{255, 255, 255}, {0, 0, 255}},   {{128, 128, 128}, {0, 0, 128}},
        {{255, 0, 0}, {0, 255, 255}},    {{0, 255, 0}, {120, 255, 255}},   {{0, 0, 255}, {240, 255, 255}},
        {{255, 255, 0}, {60, 255, 255}}, {{255, 0, 255}, {300, 255, 255}}, {{128, 0, 0}, {0, 255, 128}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(RGBParaHSV(c.rgb), c.hsv) << c.rgb.R << "," << c.rgb.G << "," << c.rgb.B;
        EXPECT_EQ(HSVParaRGB(c.hsv), c.rgb) << c.hsv.H;
    }
    // A negative hue wraps round; 360 counts as 0.
    EXPECT_EQ(RGBParaHSV({255, 0, 10}).H, 358);
    EXPECT_EQ(HSVParaRGB({360, 255, 255}), (tRGB{255, 0, 0}));
    // Integer arithmetic: the round trip of an arbitrary colour stays within a unit or two.
    const tRGB c{200, 120, 40};
    const tRGB volta = HSVParaRGB(RGBParaHSV(c));
    EXPECT_NEAR(volta.R, 200, 2);
    EXPECT_NEAR(volta.G, 120, 2);
    EXPECT_NEAR(volta.B, 40, 2);
}

TEST(ModeloDeCores, PosicoesDosMarcadores) {
    EXPECT_EQ(MultiplicaDivide(7, 3, 2), 11); // 10.5 rounds away from zero
    EXPECT_EQ(MultiplicaDivide(-7, 3, 2), -11);
    EXPECT_EQ(MultiplicaDivide(5, 5, 0), 0);
    EXPECT_EQ(PosicaoDaSaturacao(0), 0);
    EXPECT_EQ(PosicaoDaSaturacao(255), 137);
    EXPECT_EQ(PosicaoDoValor(255), 0);
    EXPECT_EQ(PosicaoDoValor(0), 137);
    EXPECT_EQ(PosicaoDoMatiz(180), 96);
    EXPECT_EQ(MatizDaPosicao(96), 180);
    EXPECT_EQ(ValorDaPosicao(137), 255);
    for (int v = 0; v <= 255; v += 17) EXPECT_NEAR(ValorDaPosicao(PosicaoDaSaturacao(v)), v, 1);
}

TEST(ModeloDeCores, PaletaVaiDoBrancoAoPretoPelaCor) {
    EXPECT_EQ(CorDaPaleta(0, 0), (tRGB{255, 255, 255}));
    EXPECT_EQ(CorDaPaleta(0, 7), (tRGB{255, 0, 0}));
    EXPECT_EQ(CorDaPaleta(0, 8), (tRGB{255, 0, 0}));
    EXPECT_EQ(CorDaPaleta(0, 15), (tRGB{0, 0, 0}));
    EXPECT_EQ(CorDaPaleta(120, 7), (tRGB{0, 255, 0}));
}
