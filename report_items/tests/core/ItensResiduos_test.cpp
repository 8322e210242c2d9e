/*
 * Checks the report items on correlation (type 15), residual statistics (23), runs and signs (30)
 * and Durbin-Watson (31). Numbers are mostly taken straight from an item's figures, by name and
 * before any rounding for print, and compared with formulas written out here over an independent
 * fit; sentences are checked in the written text. The model has to be fitted with Ajusta, or with
 * Valores for a plain list of values, before the item is written and its figures are read.
 * Classification functions are tested directly at their limits, and the closing test writes many
 * kinds of item on degenerate fits.
 */
#include "AmostraAjustada.h"
#include "report_items/core/ItensResiduos.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <specialfunctions.h>

namespace {

// Adds access to an item's unrounded figures, a form of its text that ignores the length of dot
// leaders, and a way to load plain values.
class ItensResiduos : public AmostraAjustada {
protected:
    // Maps each figure's name to its first field, or to NaN if it has no field; a repeated name
    // keeps the last one. Reading a missing name with [] inserts it as 0, so whether a figure
    // exists has to be asked with count.
    static std::map<QString, long double> Figuras(const tItemLaudo& item) {
        tFigurasDoItem f;
        item.Figuras(f);
        std::map<QString, long double> m;
        for (const tFiguraDoItem& x : f) m[x.Nome] = x.Campos.empty() ? NAN : x.Campos[0];
        return m;
    }
    // The content as one text, the dots of the label lines as one "…".
    QString Conteudo(const tItemLaudo& item) const {
        // The number of dots varies with the width of the label column, so a run of two or more
        // becomes a single mark. A lone full stop is left as it is.
        return Texto(item).replace(QRegularExpression(QStringLiteral("\\.{2,}")), QStringLiteral("…"));
    }
    // The values of the descriptive mode: the system then holds them as residuals.
    void Valores(const std::vector<long double>& y) {
        // The mode is set before the fit, so that the system already works in descriptive mode
        // when it receives the values.
        modalidade.Modalidade = 1;
        Ajusta({}, y);
    }
};

TEST_F(ItensResiduos, CorrelacaoConfereComAjusteIndependente) {
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        const int n = int(a.y.size()), k = int(a.x.size()) + 1;
        // The reference takes the positive root of the coefficient of determination.
        const long double r2 = ref.sqReg / ref.sqTot, r = std::sqrt(r2);
        auto item = CriaItem(15, contexto);
        Escreve(*item);
        auto f = Figuras(*item);
        EXPECT_GE(Digitos(f["r"], r), 9);
        EXPECT_GE(Digitos(f["r2"], r2), 9);
        // The adjustment charges for the number of variables: a coefficient of 0.9 with n = 10 and
        // k = 2 becomes 1 - 0.1 * 9 / 8 = 0.8875.
        EXPECT_GE(Digitos(f["r2aj"], 1 - (1 - r2) * (n - 1) / (n - k)), 9);
        // For instance, r = 0.6 with 16 degrees of freedom gives t = 4 * 0.6 / 0.8 = 3.
        EXPECT_GE(Digitos(f["t"], std::sqrt(n - k) * r / std::sqrt(1 - r2)), 9);
        EXPECT_GE(Digitos(f["tc"], alglib::invstudenttdistribution(n - k, 1 - estado.CriteriosAtivos.stcc / 2)), 9);
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItensResiduos, EstatisticaDosResiduosConfereComAjusteIndependente) {
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        const size_t n = a.y.size(), k = a.x.size() + 1;
        long double media = 0, v = 0, dm = 0;
        for (long double e : ref.residuos) media += e / n;
        // A second pass, because the deviations need the finished mean. Both averages divide by n,
        // while the figures ending in _nt are compared with the model's own standard error.
        for (long double e : ref.residuos) v += (e - media) * (e - media) / n, dm += std::fabs(e - media) / n;
        const auto [mn, mx] = std::minmax_element(ref.residuos.begin(), ref.residuos.end());
        auto item = CriaItem(23, contexto);
        Escreve(*item);
        auto f = Figuras(*item);
        // Degrees of freedom of the residuals' own spread, whatever the number of model variables.
        EXPECT_EQ(f["gl"], n - 1);
        // The mean of the residuals is zero but for rounding, so counting matching digits would
        // mean nothing. It is held to an absolute bound, scaled by the standard error.
        EXPECT_LT(std::fabs(f["media"]), 1e-9L * ref.s);
        EXPECT_GE(Digitos(f["variancia"], v), 9);
        EXPECT_GE(Digitos(f["desvio"], std::sqrt(v)), 9);
        EXPECT_GE(Digitos(f["desvio_medio"], dm), 9);
        EXPECT_GE(Digitos(f["variancia_nt"], ref.s * ref.s), 9);
        EXPECT_GE(Digitos(f["desvio_nt"], ref.s), 9);
        EXPECT_GE(Digitos(f["minimo"], *mn), 9);
        EXPECT_GE(Digitos(f["maximo"], *mx), 9);
        EXPECT_GE(Digitos(f["amplitude"], *mx - *mn), 9);
        // The square root of n plus one, cut to a whole number: 10 residuals give 4 classes. The
        // class interval is the range divided by that count.
        EXPECT_EQ(f["classes"], std::trunc(std::sqrt(n) + 1));
        EXPECT_GE(Digitos(f["intervalo"], (*mx - *mn) / f["classes"]), 9);
        // A coefficient of variation has no use around a mean of zero, so with a fitted model the
        // figure must be absent. Asking with count avoids creating it.
        EXPECT_EQ(f.count("cv"), 0u);
        EXPECT_EQ(estado.NumeroDeErros, 0);
        (void)k;
    }
}

TEST_F(ItensResiduos, ClassesDaCorrelacaoEDoCoeficienteDeVariacao) {
    // The lower limit belongs to the class that it opens, and the sign is ignored. The value 0.99
    // appears both as double and as long double: where long double is wider, the double lies
    // slightly below the limit and must still read as perfect.
    const std::pair<long double, const char*> correlacoes[] = {
        {0.0099L, "Correlação inexistente "}, {0.01L, "Correlação muito fraca "}, {0.2, "Correlação fraca "},
        {-0.2, "Correlação fraca "},          {0.6L, "Correlação forte "},        {0.95, "Correlação quase perfeita "},
        {0.99, "Correlação perfeita "},       {0.99L, "Correlação perfeita "},    {1, "Correlação perfeita "}};
    for (const auto& [r, texto] : correlacoes) EXPECT_EQ(ClasseDaCorrelacao(r), QString::fromUtf8(texto)) << double(r);
    // Here the sign does count, so -30 falls below the first limit. The 1e308 is what the item
    // holds when the mean is zero, and it has to fall in the last class.
    const std::pair<long double, const char*> cvs[] = {
        {9.99L, "ótima. "}, {10, "boa - classe 1. "}, {14, "boa - classe 2. "}, {18, "boa - classe 3. "},
        {22, "razoável. "}, {-30, "ótima. "},         {1e308L, "razoável. "}};
    for (const auto& [cv, texto] : cvs)
        EXPECT_EQ(ClasseDoCoeficienteDeVariacao(cv), QString::fromUtf8(texto)) << double(cv);
}

// The adjusted coefficients are about 0.99, 0.10 and -0.17. The last comes from r² = 0.066 with
// six points: 1 - 0.934 * 5 / 4. The list of possible causes goes with the low and the negative
// value only.
TEST_F(ItensResiduos, LeiturasDoR2AjustadoECausas) {
    struct Caso {
        const char* nome;
        std::vector<long double> x, y;
        const char* leitura;
        const char* causas; // nullptr: no list
    } casos[] = {
        {"alto", {1, 2, 3, 4, 5, 6}, {1.1L, 2.3L, 2.8L, 4.2L, 5.1L, 5.8L}, "moderado a satisfatório", nullptr},
        {"baixo",
         {1, 2, 3, 4, 5, 6, 7, 8},
         {3, 1, 4, 1, 5, 9, 2, 6},
         "porção pequena",
         "O valor baixo do coeficiente de determinação ajustado"},
        {"negativo",
         {1, 2, 3, 4, 5, 6},
         {2, 5, 1, 6, 3, 4},
         "com sinal negativo",
         "O coeficiente de determinação ajustado negativo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ajusta({c.x}, c.y);
        auto item = CriaItem(15, contexto);
        Escreve(*item);
        const QString t = Conteudo(*item);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.leitura))) << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("pode ser causado")), c.causas != nullptr);
        if (c.causas) {
            EXPECT_TRUE(t.contains(QString::fromUtf8(c.causas)));
        }
    }
}

TEST_F(ItensResiduos, OpcoesDaCorrelacao) {
    Ajusta(Amostras()[0].x, Amostras()[0].y);
    TIL_Correlacao item{contexto};
    item.Inicializa();
    Escreve(item);
    const QString tudo = Conteudo(item);
    EXPECT_TRUE(tudo.contains(QStringLiteral("Classificação da correlação: …\tCorrelação perfeita \r")))
        << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(QStringLiteral("(para o nível de significância de 20%) \r")));
    EXPECT_TRUE(tudo.contains(QStringLiteral("r = 0,99 a 1,00\tPerfeita (muito raro em amostras de mercado) \r")));
    const int larguraCom =
        item.LarguraTextoTwips(QStringLiteral("Coeficiente de determinação (r²) ajustado: ___"), item.FormatoDoCorpo);
    EXPECT_GT(larguraCom, 0);

    // The options are turned off, saved, and read by another item, so the text checked below
    // depends on the stored settings and not on the object that was changed.
    item.Determinacao = item.EstatisticaT = item.Classe = false;
    item.GravaConfiguracoes();
    TIL_Correlacao lido{contexto};
    lido.Inicializa();
    lido.LeConfiguracoes();
    EXPECT_FALSE(lido.Determinacao || lido.EstatisticaT || lido.Classe);
    Escreve(lido);
    const QString so = Conteudo(lido);
    EXPECT_TRUE(so.contains(QStringLiteral("Coeficiente de correlação (r): …\t")));
    for (const char* ausente : {"Classificação", "Valor t", "determinação", "critérios"})
        EXPECT_FALSE(so.contains(QString::fromUtf8(ausente))) << ausente;
    // Without the coefficients of determination the label column is the correlation's, so the dots are fewer.
    EXPECT_LT(so.indexOf(QLatin1Char('\t')) - so.indexOf(QStringLiteral("(r): ")),
              tudo.indexOf(QLatin1Char('\t'), tudo.indexOf(QStringLiteral("(r): "))) -
                  tudo.indexOf(QStringLiteral("(r): ")) + 1);
}

// In this mode the item adds median, mode and coefficient of variation. The first sample has mean
// 100 and a standard deviation of about 4.4, so its coefficient is about 4.4%. The third has mean
// -10 and deviation 1.58: the coefficient keeps the sign, about -15.8.
TEST_F(ItensResiduos, ModoDescritivoMedianaModaECoeficienteDeVariacao) {
    struct Caso {
        const char* nome;
        std::vector<long double> y;
        const char* classe;
    } casos[] = {
        {"cv de 5%", {95, 100, 105, 100, 98, 102, 100, 93, 107}, "ótima. "},
        {"média zero", {-2, -1, 0, 1, 2}, "razoável. "},
        {"média negativa", {-10, -12, -11, -9, -8}, "ótima. "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Valores(c.y);
        auto item = CriaItem(23, contexto);
        EXPECT_EQ(item->TituloPadraoD, QStringLiteral("Estatísticas Gerais"));
        Escreve(*item, 1);
        auto f = Figuras(*item);
        const size_t n = c.y.size();
        long double media = 0, s2 = 0;
        for (long double v : c.y) media += v;
        media /= n;
        for (long double v : c.y) s2 += (v - media) * (v - media) / (n - 1);
        // Must come before the figures are read, since [] would turn a missing one into a 0.
        ASSERT_TRUE(f.count("mediana") && f.count("moda") && f.count("cv"));
        // A zero mean cannot be divided by; the item then holds 1e308 as the figure and writes
        // "indefinido" in the text.
        if (media == 0)
            EXPECT_EQ(f["cv"], 1e308L);
        else
            EXPECT_GE(Digitos(f["cv"], std::sqrt(s2) * 100 / media), 9);
        const QString t = Conteudo(*item);
        EXPECT_EQ(t.contains(QStringLiteral("Coef. de variação: …\t \tindefinido \r")), media == 0) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("a amostra é considerada ") + QString::fromUtf8(c.classe)));
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

// Deviations about the mean of the values +2, +1, -2, -1, 0 (signs +, +, -, -, +): a zero counts as positive for
// the counts and the runs alike.
TEST_F(ItensResiduos, SinaisESequencias) {
    struct Caso {
        const char* nome;
        std::vector<long double> y;
        int positivos, negativos, sequencias;
    } casos[] = {
        {"com zero ao fim", {12, 11, 8, 9, 10}, 3, 2, 3},
        {"alternados", {1, 3, 1, 3, 1, 3}, 3, 3, 6},
        {"um só sinal por metade", {1, 1, 1, 3, 3, 3}, 3, 3, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Valores(c.y);
        auto item = CriaItem(30, contexto);
        Escreve(*item, 1);
        auto f = Figuras(*item);
        // First sample: 3 positive, 2 negative and 3 runs give mu = 2 * 3 * 2 / 5 + 1 = 3.4 and
        // sigma = sqrt(2.4 * 1.4 / 4), about 0.917. The half added or subtracted corrects for
        // continuity, so z_inf is 0.1 / 0.917, about 0.11, and z_sup is -0.9 / 0.917, about -0.98.
        EXPECT_EQ(f["positivos"], c.positivos);
        EXPECT_EQ(f["negativos"], c.negativos);
        EXPECT_EQ(f["sequencias"], c.sequencias);
        const long double P = c.positivos, N = c.negativos, n = P + N;
        const long double mu = 2 * P * N / n + 1, sigma = std::sqrt((mu - 1) * (mu - 2) / (n - 1));
        // Two-tailed: alfa / 2 in each tail.
        const long double zc = alglib::invnormaldistribution(1 - estado.CriteriosAtivos.sseq / 2);
        EXPECT_NEAR(double(f["zc"]), double(zc), 1e-3);
        EXPECT_GE(Digitos(f["z_inf"], (c.sequencias + 0.5L - mu) / sigma), 9);
        EXPECT_GE(Digitos(f["z_sup"], (c.sequencias - 0.5L - mu) / sigma), 9);
        // The signs test measures how far the positive count is from half: 0.5 / (sqrt(5) / 2),
        // about 0.45, for the first sample.
        EXPECT_GE(Digitos(f["z_sinais"], std::fabs(P - n / 2) / (std::sqrt(n) / 2)), 9);
        // Randomness is kept when neither limit passes its critical value: too few runs push z_inf
        // below -zc, too many push z_sup above zc.
        EXPECT_EQ(f["aleatorio"], (f["z_inf"] > -f["zc"] && f["z_sup"] < f["zc"]) ? 1 : 0);
        EXPECT_TRUE(Conteudo(*item).contains(QStringLiteral("sequência dos desvios")));
    }
}

TEST_F(ItensResiduos, SequenciasSemDesvioESoSinais) {
    // Every deviation of one sign: no spread of runs to measure, the sentence and no conclusion.
    Valores({5, 5, 5, 5});
    TIL_TesteSequencias item{contexto};
    item.Inicializa();
    Escreve(item, 1);
    const QString t = Conteudo(item);
    EXPECT_TRUE(t.contains(QStringLiteral("Não foi possível calcular o valor dos limites do teste de sequências. Isso "
                                          "pode ocorrer em amostras extremamente pequenas.\r")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pelo teste de sequências")));
    EXPECT_EQ(estado.NumeroDeErros, 0);

    // The signs test alone keeps the counts of the layout and its own critical value.
    Valores({12, 11, 8, 9, 10});
    // The same item goes on with new values and one half of it switched off, so no trace of the
    // failed runs test may remain.
    item.Sequencias = false;
    Escreve(item, 1);
    const QString s = Conteudo(item);
    EXPECT_FALSE(s.contains(QStringLiteral("Teste de Sequências (")));
    EXPECT_TRUE(s.contains(QStringLiteral("Pelo teste de sinais, ao nível de significância de 20% não foi rejeitada")))
        << s.toStdString();
    EXPECT_EQ(Figuras(item)["positivos"], 3);
}

TEST_F(ItensResiduos, ZonasDeDurbinWatson) {
    const long double dL = 1.08L, dU = 1.36L;
    const std::pair<long double, int> casos[] = {
        {0.5L, 1}, {dL, 1}, {1.2L, 2}, {dU, 0}, {2, 0}, {4 - dU, 0}, {2.8L, 2}, {4 - dL, -1}, {3.5L, -1},
    };
    for (const auto& [dw, esperado] : casos) EXPECT_EQ(ConclusaoDurbinWatson(dw, dL, dU), esperado) << double(dw);
}

TEST_F(ItensResiduos, DurbinWatsonConfereENormas) {
    const Amostra& a = Amostras()[1];
    Ajusta(a.x, a.y, a.codigos);
    long double S = 0, D = 0;
    for (size_t i = 0; i < ref.residuos.size(); ++i) {
        S += ref.residuos[i] * ref.residuos[i];
        // The first residual has no predecessor, so the sum of squared differences has one term
        // fewer than the sum of squares.
        if (i) D += (ref.residuos[i] - ref.residuos[i - 1]) * (ref.residuos[i] - ref.residuos[i - 1]);
    }
    estado.CriteriosAtivos.ndw = true;
    auto item = CriaItem(31, contexto);
    Escreve(*item);
    auto f = Figuras(*item);
    EXPECT_GE(Digitos(f["dw"], D / S), 9);
    // Applies the tested function to the item's own limits, so this checks that the item is
    // consistent and not that its limits are right.
    EXPECT_EQ(f["conclusao"], ConclusaoDurbinWatson(f["dw"], f["dl"], f["du"]));
    EXPECT_EQ(item->SituacaoNaNorma(), 2);
    const QString t = Conteudo(*item);
    EXPECT_TRUE(
        t.contains(QStringLiteral("Nível de significância para o teste de autocorrelação está de acordo com ")));
    // The sentence depends on the outcome for this sample, so it is required only when no
    // autocorrelation was found.
    if (f["conclusao"] == 0) {
        EXPECT_TRUE(t.contains(QStringLiteral("Nível de significância se enquadra em ")));
    }

    // A model of the dependent alone.
    Ajusta({}, {3, 5, 4, 6});
    Escreve(*item);
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Não é possível aplicar o teste de Durbin-Watson. \r")));
}

} // namespace

namespace {

// A perfect fit (no residual spread) and a fit without residual degrees of freedom: every kind is written, a
// figure that cannot be had reads «valor inválido» or the infinity mark, and nothing raises.
TEST_F(ItensResiduos, AjustesSemDispersaoNaoFalham) {
    // Two ways to lose the residual spread: points exactly on y = 2x, where the residuals vanish,
    // and two points for two model variables, where n - k is 0.
    struct Caso {
        const char* nome;
        std::vector<long double> x, y;
    } casos[] = {{"perfeito", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}}, {"sem graus de liberdade", {1, 2}, {3, 7}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ajusta({c.x}, c.y);
        for (int tipo : {10, 15, 18, 21, 23, 25, 28, 30, 31, 38}) {
            SCOPED_TRACE(tipo);
            auto item = CriaItem(tipo, contexto);
            ASSERT_NE(item, nullptr);
            // An exception here would stop the whole report from being written, so the item has to
            // deal with the impossible figure itself and leave no calculation error mark in the
            // text.
            EXPECT_NO_THROW(Escreve(*item));
            EXPECT_FALSE(Texto(*item).contains(QStringLiteral("[erro de cálculo]")));
        }
    }
}

} // namespace
