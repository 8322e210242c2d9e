/*
 * Checks the confidence-interval item of the report against a least-squares fit made by the tests
 * themselves. The fixture fills a small sample and the property's characteristics; each test then
 * fits a model, writes the item into a fresh document and reads back its table, its text and its
 * comments. Some tests call the interval calculation directly, without the item, to compare
 * unrounded numbers. Numbers are compared by relative difference, at most 1e-9. The order is sheet
 * and property first, then the fit, then the criteria, then the write, since each step uses what
 * the one before left.
 */
#include "AmbienteValor.h"
#include "base/core/Conversoes.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/ItemIntervaloConfianca.h"

namespace {

// The means decide on which side the property lies. Area adds up to 891, a mean of 89.1, and Idade
// to 148, a mean of 14.8. A property at 90 and 14 is therefore 0.9 above the first and 0.8 below
// the second, so untransformed regressors exercise both signs.
const std::vector<long double> area{50, 62, 75, 80, 95, 110, 120, 140, 58, 101};
const std::vector<long double> idade{30, 12, 25, 8, 15, 4, 20, 6, 18, 10};
const std::vector<long double> valor{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000, 190000, 340000};

// Keeps the item between writes, so a test can change a criterion or the statistic and write the
// same item again. The columns and characteristics set up here are the defaults; tests that need
// another sample restart the sheet and clear the property.
class ItemIntervalo : public AmbienteValor {
protected:
    void SetUp() override {
        AmbienteValor::SetUp();
        Coluna(1, QStringLiteral("Area"), area);
        Coluna(2, QStringLiteral("Idade"), idade);
        // Six decimals keep a printed limit precise enough for the comparison: near 200000,
        // rounding at the sixth decimal is an error of about 2.5e-12 relative, well below 1e-9.
        Coluna(3, QStringLiteral("Valor"), valor)->CasasDecimais = 6;
        Avaliando(QStringLiteral("Area"), QStringLiteral("90"));
        Avaliando(QStringLiteral("Idade"), QStringLiteral("14"));
        item = NovoItem<TIl_IntervalosdeConfianca>(contexto);
    }
    // Starts from an empty document and a new editor at each call, so the bookmarks and text of an
    // earlier write cannot be found by the next reading. The item is number 1 and gets no blank
    // paragraphs after it.
    void Escreve() {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(*item, 1, 0);
    }
    // Gives an empty list when the content holds no table, so that callers can test for size 0;
    // taking the first of no tables would be undefined.
    QList<QStringList> Tabela() const {
        const auto t = Tabelas(QStringLiteral("LICF~CT"));
        return t.isEmpty() ? QList<QStringList>() : t.first();
    }
    // The tables come out as the mark "[tabela]", which lets a test compare the sentences and the
    // table's place among them in a single string.
    QString Texto() const { return TextoSemTabelas(QStringLiteral("LICF~CT")); }
    QString Comentarios() const { return TextoDe(QStringLiteral("LICF~CC")); }
    std::unique_ptr<TIl_IntervalosdeConfianca> item;
};

// The intervals of the table against an independent fit: the estimate's by each statistic, and each
// regressor's, the estimate moved by t s sqrt(c_jj) (x_j - mean_j), brought back by the inverse transformation.
TEST_F(ItemIntervalo, IntervalosConferemComAjusteIndependente) {
    // The three codes pick the transformations of the dependent and of the two regressors: 1
    // leaves the value as it is, 2 is the logarithm, 4 the square and 8 the reciprocal. The
    // statistic is 0 for the median, 1 for the mean and 2 for the mode.
    struct Caso {
        const char* nome;
        int codigoY, codigoArea, codigoIdade, estatistica;
    };
    // The cases cover both directions of the inverse: it rises for y and Ln(y) and falls for 1/y,
    // where the ends change places. The third one asks for the mode with an untransformed
    // dependent, where the statistic must make no difference.
    const Caso casos[] = {{"Ln(y), x, x pela mediana", 2, 1, 1, 0},
                          {"Ln(y), Ln(x), 1/x pela média", 2, 2, 8, 1},
                          {"y, x, x² pela moda", 1, 1, 4, 2},
                          {"1/y, x, x pela mediana", 8, 1, 1, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each pair is a column of the sheet and its transformation code, with the dependent in
        // front.
        ASSERT_TRUE(Ajusta({{3, c.codigoY}, {1, c.codigoArea}, {2, c.codigoIdade}}));
        std::vector<long double> y, x1, x2;
        for (size_t i = 0; i < valor.size(); ++i) {
            y.push_back(Transforma(uint8_t(c.codigoY), valor[i]));
            x1.push_back(Transforma(uint8_t(c.codigoArea), area[i]));
            x2.push_back(Transforma(uint8_t(c.codigoIdade), idade[i]));
        }
        const AjusteIndependente ref({x1, x2}, y);
        const std::vector<long double> x0{Transforma(uint8_t(c.codigoArea), 90),
                                          Transforma(uint8_t(c.codigoIdade), 14)};
        // Ten elements less three coefficients, the constant included, leave 7 degrees of freedom.
        // A confidence of 80 % in two tails leaves (1 - 0.8) / 2 = 0.1 in each.
        const long double t = ValorCriticoT(int(valor.size()) - 3, (1 - 0.8L) / 2);
        const long double s = std::sqrt(ref.s2), yhat = ref.Estimativa(x0);
        // The mean and the mode move the estimate of a dependent under the logarithm only.
        const long double desloca = c.codigoY != 2       ? 0
                                    : c.estatistica == 1 ? ref.s2 / 2
                                    : c.estatistica == 2 ? -ref.s2
                                                         : 0;
        // Half the width on the transformed scale. The root holds the property's leverage alone; a
        // 1 added to it would give the wider interval for a single observation instead of the one
        // for the mean.
        const long double meia = t * s * std::sqrt(ref.Influencia(x0));
        auto inversa = [&](long double v) { return TransformaInversa(uint8_t(c.codigoY), v); };
        // The shift and the half width are applied before the inverse, since the interval is
        // symmetric only on the transformed scale. With 1/y the lower end 4e-6 becomes 250000 and
        // the upper end 5e-6 becomes 200000, hence the min and max below.
        const long double a = inversa(yhat + desloca - meia), b = inversa(yhat + desloca + meia);

        item->Estatistica = c.estatistica;
        Escreve();
        const QList<QStringList> tab = Tabela();
        // The header, one row for each of the two regressors and the estimate in the last row.
        ASSERT_EQ(tab.size(), 4);
        EXPECT_EQ(tab[3][0], QStringLiteral("Valor estimado "));
        EXPECT_LE(Rel(Numero(tab[3][1]), std::min(a, b)), 1e-9L) << tab[3][1].toStdString();
        EXPECT_LE(Rel(Numero(tab[3][2]), std::max(a, b)), 1e-9L) << tab[3][2].toStdString();
        for (int j = 1; j <= 2; ++j) {
            // Position 0 belongs to the constant, so a 1 at position j makes the quadratic form
            // return the diagonal element c_jj of that regressor.
            std::vector<long double> e(3, 0);
            e[size_t(j)] = 1;
            long double media = 0;
            for (long double v : j == 1 ? x1 : x2) media += v;
            media /= valor.size();
            // Keeps the sign of the distance to the mean. In the first case it is positive for
            // Area (90 - 89.1) and negative for Idade (14 - 14.8), so p is above q for Idade even
            // though the inverse rises.
            const long double u = std::sqrt(ref.Quadratica(e)) * s * (x0[size_t(j - 1)] - media) * t;
            // Centred on yhat without the shift: choosing the mean or the mode moves the interval
            // of the estimate and leaves those of the regressors around the median.
            const long double p = inversa(yhat - u), q = inversa(yhat + u);
            EXPECT_EQ(tab[j][0], (j == 1 ? QStringLiteral("Area") : QStringLiteral("Idade")) + QLatin1Char(' '));
            EXPECT_LE(Rel(Numero(tab[j][1]), std::min(p, q)), 1e-9L) << tab[j][1].toStdString();
            EXPECT_LE(Rel(Numero(tab[j][2]), std::max(p, q)), 1e-9L) << tab[j][2].toStdString();
        }
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

// The result apart from the table: the same independent intervals, the amplitudes relative to their centres, and
// what exceeds a limit set between them.
TEST_F(ItemIntervalo, ResultadoConfereComAjusteIndependenteELimite) {
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 8}}));
    // The item is not involved here, so the test prepares the system itself before it asks for the
    // intervals; the other direct calls in these tests follow the same order.
    PreparaSistemaParaEstimativas(sistema);
    std::vector<long double> y, x1, x2;
    for (size_t i = 0; i < valor.size(); ++i) {
        y.push_back(Transforma(2, valor[i]));
        x1.push_back(area[i]);
        x2.push_back(Transforma(8, idade[i]));
    }
    const AjusteIndependente ref({x1, x2}, y);
    const std::vector<long double> x0{90, Transforma(8, 14)};
    const long double t = ValorCriticoT(int(valor.size()) - 3, (1 - estado.CriteriosAtivos.ctve) / 2);
    const long double s = std::sqrt(ref.s2), yhat = ref.Estimativa(x0);
    const long double meia = t * s * std::sqrt(ref.Influencia(x0));
    // By the mean: the estimate moves by half the residual variance before its interval is brought back.
    const long double a = std::exp(yhat + ref.s2 / 2 - meia), b = std::exp(yhat + ref.s2 / 2 + meia);

    // A value left by someone else must come through the calculation untouched, neither cleared
    // nor replaced. It goes back to 0 afterwards so that it does not pass for an error of a later
    // step.
    ErroMatematico = 7;
    // The arguments after the system are the statistic (1, the mean), the confidence, the switch
    // for no limit and the limit itself. A limit of 1e9 is in force but far above the amplitudes,
    // so nothing exceeds it.
    const tIntervalosDeConfianca r = IntervalosDeConfianca(sistema, 1, estado.CriteriosAtivos.ctve, false, 1e9L);
    EXPECT_EQ(ErroMatematico, 7);
    ErroMatematico = 0;
    ASSERT_TRUE(r.Estimativa.Valido);
    EXPECT_LE(Rel(r.Estimativa.Inferior, a), 1e-9L);
    EXPECT_LE(Rel(r.Estimativa.Superior, b), 1e-9L);
    // The width is divided by the midpoint of the two ends, not by the estimate: ends of 90 and
    // 110 give 20 / 100 = 0.2. After the exponential the midpoint and the estimate differ.
    EXPECT_LE(Rel(r.Estimativa.Amplitude, (b - a) / ((a + b) / 2)), 1e-9L);
    ASSERT_EQ(r.Regressores.size(), 2u);
    std::vector<long double> amplitudes;
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        std::vector<long double> e(3, 0);
        e[size_t(j)] = 1;
        long double media = 0;
        for (long double v : j == 1 ? x1 : x2) media += v / valor.size();
        const long double u = std::sqrt(ref.Quadratica(e)) * s * (x0[size_t(j - 1)] - media) * t;
        // The absolute value puts the ends in order, which is enough here because the exponential
        // rises.
        const long double p = std::exp(yhat - std::fabs(u)), q = std::exp(yhat + std::fabs(u));
        const tPrecisaoDoIntervalo& i = r.Regressores[size_t(j - 1)];
        EXPECT_EQ(i.Nome, j == 1 ? QStringLiteral("Area") : QStringLiteral("Idade"));
        ASSERT_TRUE(i.Valido);
        EXPECT_LE(Rel(i.Inferior, p), 1e-9L);
        EXPECT_LE(Rel(i.Superior, q), 1e-9L);
        EXPECT_LE(Rel(i.Amplitude, (q - p) / ((p + q) / 2)), 1e-9L);
        amplitudes.push_back(i.Amplitude);
    }
    EXPECT_EQ(r.Excedentes, 0);
    EXPECT_FALSE(r.EstimativaExcede);

    // A limit between the two regressors: the wider exceeds; without a limit nothing does.
    const long double entre = (amplitudes[0] + amplitudes[1]) / 2;
    const tIntervalosDeConfianca limitado =
        IntervalosDeConfianca(sistema, 1, estado.CriteriosAtivos.ctve, false, entre);
    // The count covers the regressors alone. The estimate has its own flag, checked below, and may
    // fall on either side of this limit without changing the 1.
    EXPECT_EQ(limitado.Excedentes, 1);
    for (size_t j = 0; j < 2; ++j) EXPECT_EQ(limitado.Regressores[j].Excede, amplitudes[j] > entre) << j;
    EXPECT_EQ(limitado.EstimativaExcede, r.Estimativa.Amplitude > entre);
    // With a limit of 0 an interval of some width would exceed it, so the switch alone must keep
    // the flags down.
    const tIntervalosDeConfianca livre = IntervalosDeConfianca(sistema, 1, estado.CriteriosAtivos.ctve, true, 0);
    EXPECT_EQ(livre.Excedentes, 0);
    EXPECT_FALSE(livre.EstimativaExcede || livre.Regressores[0].Excede || livre.Regressores[1].Excede);
}

// Writes the item once to learn the amplitudes, derives limits from them and then compares whole
// texts under each limit. The limits follow the sample, so a change of the data moves them along.
TEST_F(ItemIntervalo, TextosEVeredito) {
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    contexto.NomeDaNorma = [] { return QStringLiteral("NBR de teste"); };
    // The amplitudes as the first write finds them, to place the limit between them.
    Escreve();
    QList<QStringList> tab = Tabela();
    ASSERT_EQ(tab.size(), 4);
    EXPECT_EQ(tab[0].join(QLatin1Char('|')).toStdString(),
              "Nome da variável |Limite Inferior |Limite Superior |Amplitude Total |Amplitude/média - Precisão -  |"
              "Precisão dentro do limite ");
    // Turns the printed percentages back into fractions, 12,3% into 0.123, in the order Area,
    // Idade, estimate. The removal changes the cells of tab, which is read again after a later
    // write.
    QList<long double> amp;
    for (int r = 1; r <= 3; ++r) amp << Numero(tab[r][4].remove(QLatin1Char('%'))) / 100;
    const long double menorRegressor = std::min(amp[0], amp[1]), maiorRegressor = std::max(amp[0], amp[1]);
    const QString nomeMaior = amp[0] > amp[1] ? QStringLiteral("Area") : QStringLiteral("Idade");

    const QString inicio = QStringLiteral("\rValores foram calculados considerando a avaliação pela mediana para os "
                                          "regressores e valor estimado. \rO nível de significância do intervalo de "
                                          "confiança é de 80%. \r");
    struct Caso {
        const char* nome;
        double limite;
        bool nasl, namp;
        QString texto;      // the content, "[tabela]" in place of the table
        QString comentario; // the comments
        int colunas;
    };
    // The criterion holds a fraction and the sentences give a percentage, so 0.25 has to appear as
    // 25.
    const auto l = [](double v) { return RealParaTextoFixo(1, (long double)v * 100); };
    // Twice the largest and half the smallest of the three amplitudes leave a wide margin, so the
    // rounding of the printed values cannot put an amplitude on the wrong side of the limit.
    const double nenhum = double(std::max(maiorRegressor, amp[2])) * 2;
    const double todos = double(std::min(menorRegressor, amp[2])) / 2;
    const double entre = double((menorRegressor + maiorRegressor) / 2);
    const std::vector<Caso> casos = {
        {"todos dentro do limite", nenhum, false, false,
         inicio + "A precisão do intervalo de confiança deve ser limitada em " + l(nenhum) +
             "% em torno do valor central da estimativa. \r[tabela]\rO valor estimado e todas as variáveis têm "
             "precisão "
             "percentual inferior ao limite permitido, de forma que os requisitos para a amplitude do intervalo de "
             "confiança foram atendidos. \r",
         "", 6},
        {"todos acima do limite, pela norma", todos, false, true,
         inicio + "Segundo NBR de teste, a precisão do intervalo de confiança deve ser limitada em " + l(todos) +
             "% em torno do valor central da estimativa. \r[tabela]\rO valor estimado e 2 variáveis têm precisão "
             "percentual superior ao limite permitido, de forma que os requisitos definidos em NBR de teste para a "
             "amplitude do intervalo de confiança não foram atendidos. \r",
         "Os seguintes parâmetros de precisão não foram atendidos: \r• O valor estimado possui uma precisão percentual "
         "superior ao limite de " +
             l(todos) +
             "% em torno do valor central da estimativa. \r• As seguintes variáveis "
             "possuem precisão percentual superior ao limite de " +
             l(todos) +
             "% em torno do valor central da "
             "estimativa: \r· Area \r· Idade \r\r",
         6},
        {"sem limite", todos, true, false,
         inicio + " Não há limitações para a precisão do intervalo de confiança. \r[tabela]", "", 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The criteria are read while the item is being written, so changing them between two
        // writes of the same item is enough; the fit stays as it is.
        estado.CriteriosAtivos.cals = c.limite;
        estado.CriteriosAtivos.nasl = c.nasl;
        estado.CriteriosAtivos.namp = c.namp;
        Escreve();
        EXPECT_EQ(Texto().toStdString(), c.texto.toStdString());
        EXPECT_EQ(Comentarios().toStdString(), c.comentario.toStdString());
        ASSERT_EQ(Tabela().size(), 4);
        // The column that says whether the precision is within the limit disappears when there is
        // no limit, which takes the table from six columns to five.
        EXPECT_EQ(Tabela()[0].size(), c.colunas);
        EXPECT_EQ(item->SituacaoNaNorma(), c.namp ? 2 : 1);
    }
    // The limit between the two regressors and below the estimate: one variable.
    estado.CriteriosAtivos.nasl = estado.CriteriosAtivos.namp = false;
    estado.CriteriosAtivos.cals = entre;
    Escreve();
    tab = Tabela();
    // The values of the first write still hold, since the limit does not enter the amplitudes. The
    // sample decides whether the estimate exceeds as well, and the subject and verb of the
    // expected sentence follow it.
    const bool estimativaExcede = amp[2] > entre;
    EXPECT_TRUE(Texto().contains((estimativaExcede ? QStringLiteral("\rO valor estimado e uma variável têm")
                                                   : QStringLiteral("\rUma variável tem")) +
                                 QStringLiteral(" precisão percentual superior ao limite permitido")))
        << Texto().toStdString();
    EXPECT_TRUE(Comentarios().contains(QStringLiteral("• A variável \"") + nomeMaior +
                                       QStringLiteral("\" possui uma precisão percentual superior ao limite de ")));
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(tab[r][5], amp[r - 1] > entre ? QStringLiteral("Não ") : QStringLiteral("Sim "));
}

// A property at a regressor's sample mean: moving that coefficient over its interval does not move the estimate,
// so the regressor's interval has no width. That is a perfect precision, 0 %, within any limit; it is no
// infinite amplitude that fails the criteria.
TEST_F(ItemIntervalo, IntervaloSemLarguraEPrecisaoPerfeita) {
    // Eight elements, so that the mean of Idade (15) is exact and the property stands at it.
    planilha.Reinicia();
    const auto oito = [](const std::vector<long double>& v) {
        return std::vector<long double>(v.begin(), v.begin() + 8);
    };
    Coluna(1, QStringLiteral("Area"), oito(area));
    Coluna(2, QStringLiteral("Idade"), oito(idade));
    Coluna(3, QStringLiteral("Valor"), oito(valor));
    // Without this the characteristics given at set-up, with Idade at 14, would stay beside the
    // new ones.
    avaliando.CaracteristicasDoAvaliando.clear();
    Avaliando(QStringLiteral("Area"), QStringLiteral("90"));
    Avaliando(QStringLiteral("Idade"), QStringLiteral("15"));
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    PreparaSistemaParaEstimativas(sistema);
    // So small a limit is exceeded by an interval of any real width, which leaves the width of
    // exactly zero as the one way to stay within it.
    const tIntervalosDeConfianca r = IntervalosDeConfianca(sistema, 0, estado.CriteriosAtivos.ctve, false, 1e-9L);
    ASSERT_EQ(r.Regressores.size(), 2u);
    const tPrecisaoDoIntervalo& idadeNaMedia = r.Regressores[1];
    // Exact equality is right here: the eight ages add up to 120, the mean is exactly 15 and 15 -
    // 15 is 0. Both ends are then the inverse of the same number.
    ASSERT_EQ(idadeNaMedia.Inferior, idadeNaMedia.Superior);
    EXPECT_TRUE(idadeNaMedia.Valido);
    EXPECT_EQ(idadeNaMedia.Amplitude, 0);
    EXPECT_FALSE(idadeNaMedia.Excede);
    // Area, away from its mean, exceeds a limit this small; Idade does not.
    EXPECT_EQ(r.Excedentes, 1);

    // The report: 0 % and "Sim" on Idade's row, and with a limit the other rows meet, the criteria are met.
    estado.CriteriosAtivos.cals = 1e9L;
    Escreve();
    const QList<QStringList> tab = Tabela();
    ASSERT_EQ(tab.size(), 4);
    EXPECT_EQ(tab[2][0], QStringLiteral("Idade "));
    EXPECT_TRUE(tab[2][4].endsWith(QStringLiteral("%   "))) << tab[2][4].toStdString();
    EXPECT_EQ(Numero(QString(tab[2][4]).remove(QLatin1Char('%'))), 0) << tab[2][4].toStdString();
    EXPECT_EQ(tab[2][5], QStringLiteral("Sim "));
    EXPECT_EQ(item->Excedentes, 0);
    EXPECT_TRUE(
        Texto().contains(QStringLiteral("O valor estimado e todas as variáveis têm precisão percentual inferior "
                                        "ao limite permitido, de forma que os requisitos para a amplitude do "
                                        "intervalo de confiança foram atendidos.")))
        << Texto().toStdString();
}

// The precision is a relative amplitude, a statistic of no unit: the report's digits whatever the dependent's
// display decimals (none here), which would round 12,3% to 12%.
TEST_F(ItemIntervalo, PrecisaoNaFormaDoRelatorio) {
    planilha.VariavelDaColuna(3)->CasasDecimais = 0;
    // Fourteen digits and decimals bring the printed percentage close enough to the calculated one
    // for a relative difference of 1e-9; without thousands separators the cell reads back as a
    // plain number.
    estado.OpcoesRelatorio.NumDigitos = 14;
    estado.OpcoesRelatorio.NumDecimais = 14;
    estado.OpcoesRelatorio.NaoLimitarDecimais = true;
    estado.OpcoesRelatorio.ColocarPontosDeMilhar = false;
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 8}}));
    Escreve();
    const QList<QStringList> tab = Tabela();
    ASSERT_EQ(tab.size(), 4);
    PreparaSistemaParaEstimativas(sistema);
    const tIntervalosDeConfianca r = IntervalosDeConfianca(sistema, 0, estado.CriteriosAtivos.ctve, false, 1e9L);
    // In the order of the table's rows: the two regressors as they stand in the model, then the
    // estimate. Row l of the table goes with element l - 1.
    const long double esperadas[] = {r.Regressores[0].Amplitude, r.Regressores[1].Amplitude, r.Estimativa.Amplitude};
    for (int l = 1; l <= 3; ++l) {
        SCOPED_TRACE(l);
        QString t = tab[l][4];
        t.remove(QLatin1Char('%'));
        const long double obtida = Numero(t) / 100;
        EXPECT_LE(Rel(obtida, esperadas[l - 1]), 1e-9L) << tab[l][4].toStdString();
    }
}

// The statistic reaches the item through the context's list of items, is stored at once in the
// settings and shows in the text of the next write.
TEST_F(ItemIntervalo, EstatisticaEscolhidaNaJanela) {
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    contexto.TodosOsItens = {item.get()};
    DefineEstimativaNosItens(contexto, 1);
    // The default of -1 cannot be mistaken for a statistic, so a missing key would fail the check.
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LICF~I"), QStringLiteral("TEPQT"), -1), 1);
    Escreve();
    EXPECT_TRUE(Texto().startsWith(QStringLiteral("\rValores foram calculados considerando a avaliação pela média ")));
    // A code other than 0, 1 or 2 falls back to 0, the median.
    DefineEstimativaNosItens(contexto, 9);
    EXPECT_EQ(item->Estatistica, 0);
}

// The dependent alone: the header and the estimate; without degrees of freedom or with a characteristic that is
// not a number the cells say so instead of dividing by zero; a characteristic not given stops the table.
TEST_F(ItemIntervalo, CasosLimite) {
    struct Caso {
        const char* nome;
        int linhas; // rows of the sample in use
        std::vector<std::pair<int, int>> modelo;
        QString area; // the property's value of Area
        int linhasDaTabela;
        bool invalidos;
    };
    // Three rows with a constant and two regressors leave 3 - 3 = 0 degrees of freedom, and one
    // row with the constant alone leaves 1 - 1 = 0. Text that is no number keeps the table and
    // marks its cells, while an empty characteristic gives no table, hence 0 rows.
    const std::vector<Caso> casos = {
        {"só a dependente", 10, {{3, 2}}, "90", 2, false},
        {"n = k", 3, {{3, 2}, {1, 1}, {2, 1}}, "90", 4, true},
        {"n = k = 1", 1, {{3, 2}}, "90", 2, true},
        {"característica não numérica", 10, {{3, 2}, {1, 1}, {2, 1}}, "noventa", 4, true},
        {"característica não informada", 10, {{3, 2}, {1, 1}, {2, 1}}, "", 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        planilha.Reinicia();
        auto corta = [&](const std::vector<long double>& v) {
            return std::vector<long double>(v.begin(), v.begin() + c.linhas);
        };
        Coluna(1, QStringLiteral("Area"), corta(area));
        Coluna(2, QStringLiteral("Idade"), corta(idade));
        Coluna(3, QStringLiteral("Valor"), corta(valor));
        avaliando.CaracteristicasDoAvaliando.clear();
        Avaliando(QStringLiteral("Area"), c.area);
        Avaliando(QStringLiteral("Idade"), QStringLiteral("14"));
        // The result is not asserted, because the cases go on to the write whatever the fit
        // returns; what counts is what the item then says.
        Ajusta(c.modelo);
        // A new item for each case, so that no count or setting is left over from the one before.
        item = NovoItem<TIl_IntervalosdeConfianca>(contexto);
        Escreve();
        const QList<QStringList> tab = Tabela();
        ASSERT_EQ(tab.size(), c.linhasDaTabela);
        if (c.linhasDaTabela == 0) {
            EXPECT_TRUE(Texto().contains(QStringLiteral("Não é possível calcular todas as amplitudes do intervalo de "
                                                        "confiança. \r")));
            continue;
        }
        EXPECT_EQ(tab.last()[0], QStringLiteral("Valor estimado "));
        EXPECT_EQ(tab.last()[1] == TextoValorInvalido, c.invalidos);
        // The notice of errors must appear exactly when the cells are invalid: a valid table with
        // a notice fails as well as an invalid one without it.
        EXPECT_EQ(TextoDe(QStringLiteral("LICF~ST")).contains(QStringLiteral("durante a escrita deste item")),
                  c.invalidos);
        // Of the cases that get this far only the dependent alone is valid, and it has no
        // regressor to exceed a limit.
        if (!c.invalidos) {
            EXPECT_EQ(item->Excedentes, 0);
        }
    }
}

TEST_F(ItemIntervalo, Configuracoes) {
    item->Estatistica = 2;
    item->ValorEsperado = false;
    item->GravaConfiguracoes();
    auto outro = NovoItem<TIl_IntervalosdeConfianca>(contexto);
    // A new item starts with the row on, so the false read below can come only from the stored
    // settings.
    EXPECT_TRUE(outro->ValorEsperado);
    outro->LeConfiguracoes();
    EXPECT_EQ(outro->Estatistica, 2);
    EXPECT_FALSE(outro->ValorEsperado);
    TIl_IntervalosdeConfianca copia{contexto};
    copia.CopiaConfiguracoes(*outro, false);
    EXPECT_EQ(copia.Estatistica, 2);
    // Every layout switches the expected-value row off.
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    // Turned on again because it was set to false above; otherwise the check after the write would
    // pass without the write doing anything.
    item->ValorEsperado = true;
    Escreve();
    EXPECT_FALSE(item->ValorEsperado);
}

} // namespace
