/*
 * Checks the window's helper functions against literal results: progress text, column description,
 * cell search and column width limits. They are called directly with plain values, and the search
 * reads its cells through a callback, so no window or sheet has to exist.
 */
#include "spreadsheet/core/Qv_Variaveis.h"
#include "statistics_app/core/UtilidadesDaJanela.h"

#include <gtest/gtest.h>

TEST(UtilidadesDaJanela, TextoDoProgresso) {
    // The value is rounded to two significant digits and then shown with one decimal: 0.123 gives
    // 12,0%, 0.987 gives 99,0% and 0.0555 gives 5,6%.
    const std::pair<double, const char*> casos[] = {
        {0.5, "50,0%"}, {0, "0,0%"}, {0.123, "12,0%"}, {0.0555, "5,6%"}, {0.987, "99,0%"}, {1, "100,0%"},
    };
    for (auto [f, t] : casos) EXPECT_EQ(TextoDoProgresso(f), QString::fromUtf8(t)) << f;
}

TEST(UtilidadesDaJanela, DescreveColuna) {
    EXPECT_TRUE(DescreveColuna(nullptr, 0, true).isEmpty());
    TRecVariavel v;
    v.Nome = QStringLiteral("Area");
    v.Tipo = tvNumerica;
    v.CasasDecimais = 2;
    v.PontosDeMilhar = 1;
    v.Usada = 1;
    v.Comportamento = 1;
    // The match is exact, including the lone \r before "Tendência" and the two spaces at the end.
    EXPECT_EQ(DescreveColuna(&v, 0, true),
              QStringLiteral("Variável: Area\r\nTipo: Numérica\r\nNº de decimais: 2 (usando pontos de milhar)\r\n"
                             "Variável Independente\rTendência proporcional à variável dependente  "));
    // The factor flag shows only when the last argument is true; with false the same column is
    // described as plain data.
    v.FatorDeHomogeneizacao = 1;
    EXPECT_TRUE(DescreveColuna(&v, 1, true).endsWith(QStringLiteral("Coeficiente (fator) de Homogeneização ")));
    EXPECT_TRUE(DescreveColuna(&v, 1, false)
                    .endsWith(QStringLiteral("Variável de dados (não é coeficiente de homogeneização) ")));

    // A fresh record, so that Usada, Comportamento and the factor flag of the previous column do
    // not leak into this description.
    v = TRecVariavel();
    v.Nome = QStringLiteral("Eq");
    v.Tipo = tvEquacao;
    v.Equacao = QString(43, QLatin1Char('x'));
    EXPECT_TRUE(DescreveColuna(&v, 0, true).contains(QStringLiteral("Eq = ") + QString(43, QLatin1Char('x')) + "\r\n"));
    // 43 characters fit whole; 44 are cut to 40 plus three dots, which is 43 again.
    v.Equacao = QString(44, QLatin1Char('y'));
    EXPECT_TRUE(
        DescreveColuna(&v, 0, true).contains(QStringLiteral("Eq = ") + QString(40, QLatin1Char('y')) + "...\r\n"));
    EXPECT_TRUE(DescreveColuna(&v, 0, true).endsWith(QStringLiteral("(não usada nos modelos de regressão)  ")));
    EXPECT_TRUE(DescreveColuna(&v, 1, true).endsWith(QStringLiteral("(não usada nos cálculos)  ")));

    v = TRecVariavel();
    v.Nome = QStringLiteral("Bairro");
    v.Tipo = tvQualitativa;
    v.NomeDaTabela = QStringLiteral("Bairros");
    EXPECT_TRUE(DescreveColuna(&v, 0, true).contains(QStringLiteral("Tipo: Qualitativa  [ Bairros ] ")));
    EXPECT_TRUE(DescreveColuna(&v, 1, true).contains(QStringLiteral("Tipo: Tabela [ Bairros ] ")));
    v.Tipo = tvTexto;
    EXPECT_TRUE(DescreveColuna(&v, 0, true).endsWith(QStringLiteral("Texto\r\n(comentário)  ")));

    // The whole description is cut to 255 characters, so a name of 300 leaves no room for the
    // rest.
    v.Nome = QString(300, QLatin1Char('n'));
    EXPECT_EQ(DescreveColuna(&v, 0, true).size(), 255);
}

TEST(UtilidadesDaJanela, LocalizaTextoNaPlanilha) {
    // 3 columns x 2 rows; cell text "c<col>l<row>", with one "alvo" at (2,1) and one "ALVO" at (1,2).
    auto texto = [](int c, int l) {
        // The word sits inside a longer text, so finding this cell shows that a part of the cell
        // is enough to match.
        if (c == 2 && l == 1) return QStringLiteral("o alvo");
        if (c == 1 && l == 2) return QStringLiteral("ALVO");
        return QStringLiteral("c%1l%2").arg(c).arg(l);
    };
    // Expected cells follow the walking order. By row, going back from (3,2) passes (2,2) and
    // reaches "ALVO" at (1,2). By column, going back from (1,2) leaves only (1,1), so nothing is
    // found: the search does not wrap round to (2,1).
    const struct {
        const char* nome;
        QString procurado;
        int direcao;
        bool caixa;
        tCelula atual;
        bool porLinha;
        std::optional<tCelula> esperado;
    } casos[] = {
        {"do inicio por linha", "alvo", dlDoInicio, true, {3, 2}, true, tCelula{2, 1}},
        {"do inicio por coluna sem caixa", "alvo", dlDoInicio, false, {3, 2}, false, tCelula{1, 2}},
        {"a primeira celula conta do inicio", "c1l1", dlDoInicio, true, {1, 1}, true, tCelula{1, 1}},
        {"adiante nao testa a atual", "c1l1", dlAdiante, true, {1, 1}, true, std::nullopt},
        {"da ultima adiante falha", "c3l2", dlAdiante, true, {3, 2}, true, std::nullopt},
        {"atras por linha", "alvo", dlAtras, false, {3, 2}, true, tCelula{1, 2}},
        {"atras por coluna", "alvo", dlAtras, false, {1, 2}, false, std::nullopt},
        {"adiante por coluna", "alvo", dlAdiante, false, {1, 2}, false, tCelula{2, 1}},
        {"caixa distinta", "Alvo", dlDoInicio, true, {1, 1}, true, std::nullopt},
        {"cancelado", "alvo", dlCancela, false, {1, 1}, true, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = LocalizaTextoNaPlanilha(c.procurado, c.direcao, c.caixa, 3, 2, c.atual, c.porLinha, texto);
        // ASSERT leaves the test on a mismatch, so the reads below never dereference an empty
        // expected cell.
        ASSERT_EQ(r.has_value(), c.esperado.has_value());
        if (r) {
            EXPECT_EQ(r->Coluna, c.esperado->Coluna);
            EXPECT_EQ(r->Linha, c.esperado->Linha);
        }
    }
    // With no columns and no rows the result is empty, even though the current cell is given as
    // (1,1).
    EXPECT_FALSE(LocalizaTextoNaPlanilha(QStringLiteral("x"), dlDoInicio, false, 0, 0, {1, 1}, true, texto));
}

TEST(UtilidadesDaJanela, LimitaLarguraDaColuna) {
    // Widths below 50 are raised to it; with 1200 as the second argument, 5000 comes down to 1000
    // and 300 passes unchanged.
    EXPECT_EQ(LimitaLarguraDaColuna(10, 1200), 50);
    EXPECT_EQ(LimitaLarguraDaColuna(5000, 1200), 1000);
    EXPECT_EQ(LimitaLarguraDaColuna(300, 1200), 300);
}
