#include "spreadsheet/core/Qv_Variaveis.h"

#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

TEST(TextoParaTabelaDicotomica, DivideNaPrimeiraBarraOuNegaAPalavra) {
    struct Caso {
        QString texto, a, b;
    } casos[] = {
        {"Sim|Não", "Sim", "Não"},
        {"Piscina", "Piscina", QStringLiteral("Não Piscina")},
        {"a|b|c", "a", "b|c"},
        {"|", "", ""},
    };
    for (const auto& c : casos) {
        const tTabelaDeOpcoes t = TextoParaTabelaDicotomica(c.texto);
        ASSERT_EQ(t.size(), 2u) << c.texto.toStdString();
        EXPECT_EQ(t[0].Texto, c.a);
        EXPECT_EQ(t[1].Texto, c.b);
        EXPECT_EQ(t[0].Valor, 1.0L);
        EXPECT_EQ(t[1].Valor, 0.0L);
        EXPECT_EQ(TextoParaTabelaDicotomica(TabelaDicotomicaParaTexto(t)), t);
    }
}

TEST(TabelaDicotomicaParaTexto, LimitaA255Caracteres) {
    tTabelaDeOpcoes t = TextoParaTabelaDicotomica(QString(200, 'x') + "|" + QString(200, 'y'));
    EXPECT_EQ(TabelaDicotomicaParaTexto(t).size(), 255);
}

TEST(TVariavel, ValorDaOpcaoDistingueMaiusculas) {
    TVariavel v;
    v.Opcoes = {{"Alto", 3}, {"Baixo", 1}, {"Alto", 9}};
    EXPECT_EQ(v.ValorDaOpcao("Alto"), 3);
    EXPECT_EQ(v.ValorDaOpcao("alto"), 0);
    EXPECT_EQ(v.ValorDaOpcao("Médio"), 0);
    EXPECT_TRUE(v.ExisteOpcao("Baixo"));
    EXPECT_FALSE(v.ExisteOpcao("baixo"));
    TVariavel vazia;
    EXPECT_EQ(vazia.ValorDaOpcao(""), 0);
}

TEST(TVariavel, CopiaDoRegistroTemTabelaPropria) {
    TVariavel a;
    a.Nome = "Área";
    a.Opcoes = {{"x", 1}};
    TVariavel b(a.Registro());
    b.Opcoes[0].Texto = "y";
    EXPECT_EQ(a.Opcoes[0].Texto, "x");
    EXPECT_EQ(b.Nome, "Área");
}

TEST(LimpaNomeParaGravacao, TrocaColchetesControleEMarcas) {
    const QString nome = QString("[A]") + QChar(9) + QChar(168) + QChar(172) + QChar(178) + "z";
    const QString esperado = QString("{A}") + QChar(0xB7) + QChar(175) + QChar(175) + QChar(178) + "z";
    EXPECT_EQ(LimpaNomeParaGravacao(nome), esperado);
    EXPECT_EQ(TrocaCaracteresDeControle(QString("a") + QChar(1) + QChar(31) + " b"), "a__ b");
}

TEST(TAmostragem, NasceSemMarcas) {
    TAmostragem a;
    EXPECT_EQ(a.NaoUsada, 0);
    EXPECT_EQ(a.Saneada, 0);
    EXPECT_EQ(ValorInvalido, 1e-309L);
}
