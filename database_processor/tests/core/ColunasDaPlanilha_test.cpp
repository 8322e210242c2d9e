// Automatic column widths from the sample of each display kind, widths in centimetres, zebra contrast.
#include "database_processor/core/ColunasDaPlanilha.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TDadosDaAmostra amostra(int tipo, int tamanho = 0, bool pontos = false, int casas = 0, int tipoData = 0,
                        const QString& legenda = {}, int registros = -1) {
    TDadosDaAmostra d;
    d.Tipo = tipo;
    d.Tamanho = tamanho;
    d.PontosMilhar = pontos;
    d.CasasDecimais = casas;
    d.TipoData = tipoData;
    d.Legenda = legenda;
    d.Registros = registros;
    return d;
}

TEST(ColunasDaPlanilha, SampleTextsByDisplayKind) {
    struct Caso {
        TDadosDaAmostra dados;
        const char* texto;
        int margem;
    } casos[] = {
        {amostra(teTexto, 40), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 2},
        {amostra(teInteiro, 0, true), "1.000.000", 2},
        {amostra(teInteiro, 0, false), "1000000", 2},
        {amostra(teReal, 0, true, 2), "1.000.000,00", 2},
        {amostra(teEquacao, 0, false, 0), "1000000,", 2},
        {amostra(teMemo), "MMMMMMMMMMMMMMMMMMMM", 2},
        {amostra(teData, 0, false, 0, 0), "!99/MMM/0000", 2},
        {amostra(teData, 0, false, 0, 2), "MM/0000", 2},
        {amostra(teData, 0, false, 0, 1), "MM/00", 2},
        {amostra(teCaixaDeSelecao, 0, false, 0, 0, "Tem garagem"), "Tem garagem", 2},
        {amostra(teSemAtributos, 0, false, 0, 0, {}, 12345), "12345", 6},
        {amostra(teSemAtributos), "1000000", 6},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto a = AmostraDaColuna(c.dados);
        EXPECT_EQ(a.Texto, c.texto);
        EXPECT_EQ(a.Margem, c.margem);
    }
}

TEST(ColunasDaPlanilha, AutomaticWidthLimits) {
    int argc = 1;
    char nome[] = "t";
    char* argv[] = {nome};
    QGuiApplication app(argc, argv);
    const QFont f(QStringLiteral("DejaVu Sans"), 9);
    const QFontMetrics m(f);
    // A narrow check box becomes 50 wide.
    EXPECT_EQ(LarguraAutomatica("G", f, f, amostra(teCaixaDeSelecao, 0, false, 0, 0, "S"), 1920), 50);
    // Forty letters A plus 2, or the title plus 12 when it is wider.
    EXPECT_EQ(LarguraAutomatica("Nome", f, f, amostra(teTexto, 40), 1920), m.horizontalAdvance(QString(40, 'A')) + 2);
    const QString longo = QString(30, 'W');
    EXPECT_EQ(LarguraAutomatica(longo, f, f, amostra(teTexto, 3), 1920), m.horizontalAdvance(longo) + 12);
    // Cut at the work area less 200.
    EXPECT_EQ(LarguraAutomatica("T", f, f, amostra(teTexto, 255), 800), 600);
    // A pick list: its widest item plus 12.
    TDadosDaAmostra lista = amostra(teTabelaDeOpcoes);
    lista.Itens = {"Casa", "Apartamento térreo", "Sala"};
    EXPECT_EQ(LarguraAutomatica("T", f, f, lista, 1920), m.horizontalAdvance("Apartamento térreo") + 12);
}

TEST(ColunasDaPlanilha, CentimetresAndContrast) {
    EXPECT_EQ(CentimetrosParaPixels(2.5, 96), 94);
    EXPECT_NEAR(PixelsParaCentimetros(94, 96), 2.487, 1e-3);
    EXPECT_EQ(MilimetrosParaPixels(10, 96), 38);
    EXPECT_EQ(AumentaContraste(76), 75);
    EXPECT_EQ(AumentaContraste(75), 75);
    EXPECT_EQ(ReduzContraste(99), 100);
    EXPECT_EQ(ReduzContraste(100), 100);
}

} // namespace

// Margins: never below 2, a double click between the smallest and the open size, a typed or dragged size held
// within its area, the centring that falls back to the smallest margin, millimetres rounded.
TEST(ColunasDaPlanilha, Margens) {
    EXPECT_EQ(AlternaMargem(2, 20), 20);
    EXPECT_EQ(AlternaMargem(20, 20), 2);
    EXPECT_EQ(AlternaMargem(7, 25), 2);
    EXPECT_EQ(AlternaMargem(0, 25), 25);
    EXPECT_EQ(LimitaMargemDaGrade(-5, 300), 2);
    EXPECT_EQ(LimitaMargemDaGrade(1, 300), 2);
    EXPECT_EQ(LimitaMargemDaGrade(120, 300), 120);
    EXPECT_EQ(LimitaMargemDaGrade(500, 300), 300);
    EXPECT_EQ(MargemCentralizada(1000, 400, 50), 250);
    EXPECT_EQ(MargemCentralizada(1000, 900, 50), 2);
    EXPECT_EQ(MargemCentralizada(1000, 990, 0), 5);
    EXPECT_EQ(MargemCentralizada(1000, 994, 0), 3);
    EXPECT_EQ(MargemCentralizada(1000, 996, 0), 2);
    EXPECT_EQ(PixelsParaMilimetros(96, 96), 25);
    EXPECT_EQ(PixelsParaMilimetros(2, 96), 1);
    EXPECT_EQ(PixelsParaMilimetros(10, 0), 0);
    EXPECT_EQ(MilimetrosParaPixels(PixelsParaMilimetros(38, 96), 96), 38);
}
