// The items that test the model and its sample through `probe item`: their figures and words as the command
// prints them, and the options given on the command line reaching the item.
#include <QStringList>
#include <gtest/gtest.h>

#include "RodaProbe.h"

namespace {

QStringList item(const QStringList& Args) {
    int codigo = -1;
    QStringList args{QStringLiteral("item")};
    args << Args.first() << AmostraDoLaudo << Args.mid(1);
    const QStringList l = LinhasDoProbe(args, &codigo);
    EXPECT_EQ(codigo, 0) << l.join(QLatin1Char('|')).toStdString();
    return l;
}

TEST(ProbeItemTestes, FigurasDeCadaTipo) {
    const struct {
        QStringList args;
        QStringList chaves;
    } casos[] = {
        {{"32", "--opcao", "TCITE=1", "--opcao", "TCQTE=3"},
         {"colunas", "elem_1", "hii_1", "cook_12", "abaixo_lc_1", "abaixo_emp_1", "influentes_emp", "fcritico", "lc",
          "influentes_lc"}},
        {{"22"}, {"colunas", "elem_1", "deletado_1", "variancia_1", "normalizado_1", "studentizado_12"}},
        {{"20"},
         {"tc", "t_1", "significancia_1", "tendencia_1", "comportamento_1", "veredito_1", "aceitas", "rejeitadas",
          "inconclusivas"}},
        {{"16"}, {"r_1_2", "r_1_3", "r_2_3"}},
        {{"17"}, {"t_1_2", "t_2_3", "tc", "fortes"}},
        {{"26"}, {"desconsiderados", "saneados"}},
        {{"27"}, {"limite", "outliers"}},
        {{"29"},
         {"elem_1", "residuo_1", "f_1", "g_1", "esquerda_1", "direita_1", "maior", "critico", "nivel", "normal"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const QStringList l = item(c.args);
        for (const QString& chave : c.chaves)
            EXPECT_NE(valorDe(l, chave), QStringLiteral("<ausente>")) << chave.toStdString();
        EXPECT_EQ(valorDe(l, QStringLiteral("erros")), QStringLiteral("0"));
    }
}

TEST(ProbeItemTestes, OpcoesChegamAoItem) {
    // Cook with the empirical test of 4/n: a fifth column; without it the fourth is the Lc test.
    QStringList l = item({"32", "--opcao", "TCITE=1"});
    EXPECT_EQ(valorDe(l, QStringLiteral("colunas")), QStringLiteral("0;1;2;3;4"));
    EXPECT_EQ(valorDe(l, QStringLiteral("tabela.1.0.3")), QStringLiteral("Di < 4/n"));
    l = item({"32"});
    EXPECT_EQ(valorDe(l, QStringLiteral("colunas")), QStringLiteral("0;1;2;4"));
    EXPECT_EQ(valorDe(l, QStringLiteral("tabela.1.0.3")), QStringLiteral("Di < Lc"));
    // Deleted residuals without the normalised column.
    l = item({"22", "--opcao", "TRMRN=0"});
    EXPECT_EQ(valorDe(l, QStringLiteral("colunas")), QStringLiteral("0;1;2;4"));
    // A verdict is one of three words.
    l = item({"20"});
    EXPECT_TRUE(
        QStringList({"Aceita", "Rejeitada", "Inconclusivo"}).contains(valorDe(l, QStringLiteral("veredito_1"))));
}

} // namespace
