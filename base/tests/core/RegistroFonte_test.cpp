#include "base/core/Atalhos.h"
#include "base/core/RegistroFonte.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(RegistroFonte, BytesDoRegistro) {
    tRegistroFonte r;
    PreencheRegistroFonte(r, QStringLiteral("Arial Ç"), 10, 3, 7, 0xFFFFFF, fsBold | fsUnderline, 0x0000FF);
    unsigned char esperado[69] = {};
    esperado[0] = 3;
    esperado[1] = 7;
    std::memcpy(esperado + 2, "Arial \xC7", 7);
    esperado[52] = 10;
    esperado[56] = 0x01, esperado[57] = 0x02; // 513
    esperado[60] = 0xFF;
    esperado[64] = 0xFF, esperado[65] = 0xFF, esperado[66] = 0xFF;
    esperado[68] = 7;
    EXPECT_EQ(std::memcmp(&r, esperado, 69), 0);

    TFonte f;
    RegistroParaFonte(f, r);
    EXPECT_EQ(f.Nome, QStringLiteral("Arial Ç"));
    EXPECT_EQ(f.Tamanho, 10);
    EXPECT_EQ(f.Cor, 0x0000FFu);
    EXPECT_EQ(f.Estilo, fsBold | fsUnderline);
}

TEST(RegistroFonte, NomeCortadoEmCinquentaECamposPreservados) {
    tRegistroFonte r;
    r.CorDeFundo = 0x123456;
    r.Opcao = 9;
    TFonte f;
    f.Nome = QString(60, QLatin1Char('x'));
    f.Estilo = fsItalic | fsStrikeOut;
    FonteParaRegistro(r, f, 2);
    EXPECT_EQ(r.Nome[0], 50);
    EXPECT_EQ(NomeDoRegistro(r), QString(50, QLatin1Char('x')));
    EXPECT_EQ(r.CorDeFundo, 0x123456u);
    EXPECT_EQ(r.Opcao, 9);
    EXPECT_EQ(r.Tipo, 2);
    EXPECT_EQ(r.Estilo, 2 | 1024);
    CopiaRegistroParaFonte(nullptr, r); // nothing, no crash
    // A corrupt length byte reads at most 50 characters.
    r.Nome[0] = 200;
    EXPECT_EQ(NomeDoRegistro(r).size(), 50);
}

TEST(RegistroFonte, Estilos) {
    EXPECT_EQ(EstiloFonteParaRegistro(fsBold | fsUnderline), 513);
    EXPECT_EQ(EstiloRegistroParaFonte(513), fsBold | fsUnderline);
    for (int s = 0; s < 16; ++s) {
        EXPECT_EQ(EstiloRegistroParaFonteB(EstiloFonteParaRegistroB(uint8_t(s))), s);
        EXPECT_EQ(InteiroParaEstiloFonte(EstiloFonteParaInteiro(uint8_t(s))), s);
    }
    EXPECT_EQ(EstiloRegistroParaFonte(4 | 8 | 256 | 2048), 0); // only bits 0, 1, 9, 10 count
    EXPECT_EQ(InteiroParaEstiloFonte(0x1F), 15);
    const int32_t todos = EstiloFonteParaRegistro(15);
    EXPECT_TRUE(EstiloNegrito(todos) && EstiloItalico(todos) && EstiloSublinhado(todos) && EstiloRiscado(todos));
    EXPECT_FALSE(EstiloNegrito(0) || EstiloItalico(0) || EstiloSublinhado(0) || EstiloRiscado(0));
}

TEST(RegistroFonte, TabelasDeCodigos) {
    struct Caso {
        int (*f)(int);
        std::vector<std::pair<int, int>> pares;
    } casos[] = {
        {CodigoEixoParaIni, {{1, 1}, {3, 3}, {0, 4}, {129, 1}, {7, 4}}},
        {IniParaCodigoEixo, {{1, 1}, {3, 3}, {4, 0}, {129, 0}}},
        {MarcaParaIni, {{1, 3}, {2, 2}, {3, 4}, {4, 5}, {5, 0}, {0, 1}, {133, 0}}},
        {IniParaMarca, {{0, 5}, {2, 2}, {3, 1}, {4, 3}, {5, 4}, {1, 0}}},
        {EstiloLinhaParaIni, {{1, 1}, {6, 6}, {7, 0}, {134, 6}}},
        {IniParaEstiloLinha, {{6, 6}, {0, 0}, {7, 0}}},
        {AlinhamentoParaIni, {{1, 2}, {2, 1}, {0, 3}}},
        {IniParaAlinhamento, {{1, 2}, {2, 1}, {3, 0}}},
        {ModoDataParaIni, {{1, 1}, {2, 2}, {0, 3}}},
        {IniParaModoData, {{1, 1}, {2, 2}, {3, 0}}},
        {AlinhamentoTextoParaIni, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}},
        {IniParaAlinhamentoTexto, {{2, 1}, {3, 2}, {4, 3}, {1, 0}}},
        {AlinhamentoGradeParaTexto, {{1, 2}, {2, 1}, {0, 0}, {5, 0}}},
        {AlinhamentoTituloGrafico, {{0, 0}, {2, 2}, {3, 3}, {-1, 3}}},
    };
    for (const auto& c : casos)
        for (auto [de, para] : c.pares) EXPECT_EQ(c.f(de), para) << de;
}

TEST(Atalhos, TextoDoAtalho) {
    const std::pair<uint16_t, const char*> casos[] = {
        {0, ""},
        {0x6000 | 116, "Shift+Ctrl+F5"},
        {0x8000 | 46, "Alt+Del"},
        {0x4000 | 49, "Ctrl+"},
        {0x2000 | 45, "Shift+Ins"},
        {0xE000 | 90, "Shift+Ctrl+Alt+Z"},
        {0x1000 | 65, "A"},
        {112, "F1"},
        {123, "F12"},
        {124, ""},
    };
    for (auto [atalho, texto] : casos) EXPECT_EQ(TextoDoAtalho(atalho), QString::fromLatin1(texto)) << atalho;
}

TEST(Atalhos, IndiceImagemItemLaudo) {
    EXPECT_EQ(IndiceImagemItemLaudo(0), 412);
    EXPECT_EQ(IndiceImagemItemLaudo(6), 566);
    EXPECT_EQ(IndiceImagemItemLaudo(14), 564);
    EXPECT_EQ(IndiceImagemItemLaudo(15), 113);
    EXPECT_EQ(IndiceImagemItemLaudo(130), 553);
}
