/*
 * Checks how a property's characteristics and its estimated value are tested against the limits of
 * the sample. A typical test loads a sample, fits a model, gives the property's values, sets
 * fields of estado.CriteriosAtivos and calls EscreveNoLaudo. The outcome is then read back as
 * named figures through Mapa, as table cells and as prose. The criteria are taken up at each
 * write, so one fit serves several rules in a loop. The last two tests call the calculation
 * functions directly, with no report text involved.
 */
#include "AmostraMista.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/ItemExtrapolacao.h"

namespace {

// GoogleTest builds a new fixture for each test, so criteria and options changed in one test never
// reach the next. As a member of the derived class, item is destroyed before the base part of the
// fixture.
class ItemExtrapolacao : public AmostraMista {
protected:
    // The order matters: the base SetUp comes first because the item is then built on contexto,
    // and the default criteria are in place before a test overrides single fields.
    void SetUp() override {
        AmostraMista::SetUp();
        CriteriosPadrao(estado.CriteriosAtivos);
        item = NovoItem<TIL_Extrapolacao>(contexto);
        // A new item has this option off, as OpcoesGravadasLidasECopiadas asserts. The tests that
        // index the third table, the one with the estimates at the sample extremes, need it on.
        item->IncluiExtremos = true;
    }
    // Indexed as [table][row][column]. Row 0 is the heading, so the first regressor stands in row
    // 1.
    QList<QList<QStringList>> TabelasDoItem() const { return Tabelas(QStringLiteral("LEXT~CT")); }
    QString Texto() const { return TextoSemTabelas(QStringLiteral("LEXT~CT")); }
    std::unique_ptr<TIL_Extrapolacao> item;
};

// Every figure of the three tests against the independent fit, for each rule and each statistic: the estimate
// against the dependent's limits, the characteristic beyond its limit, and the estimates at each regressor's
// sample extremes taken by the same statistic as Y, so that they compare like with like.
TEST_F(ItemExtrapolacao, FigurasConferemComAjusteIndependente) {
    // One criteria setting with the verdicts expected from it. regra goes to cena and neav is the
    // number of characteristics that may extrapolate, a limit that ctvpe lifts. falhas is the
    // expected F, the characteristics that fail their own limit, which is separate from exceeding
    // the count.
    struct Caso {
        const char* nome;
        int regra, estatistica, neav;
        bool ctvpe;
        const char* situacao; // table 1, the area's row
        int falhas;
        const char* estimado; // table 2, the status cell
    };
    // The sample and the property are the same in all cases: only the area extrapolates, by 30%.
    // Rule 0 fails it outright. Rule 1 accepts the 30% itself, so F is 0, but with neav = 0 the
    // one extrapolation already exceeds the count. Rule 2 only reports: the cell says that there
    // is an extrapolation, and F still counts it.
    const Caso casos[] = {
        {"regra 0 pela mediana", 0, 0, 0, false, " Não aprovada ", 1, "Não aprovada"},
        {"regra 1 pela média, uma extrapolação admitida", 1, 1, 1, false, " Aprovada ", 0, "Aprovada"},
        {"regra 1 pela mediana, nenhuma admitida", 1, 0, 0, false, " Excesso de extrapolações ", 0, "Aprovada"},
        {"regra 1 pela moda, todas podem extrapolar", 1, 2, 0, true, " Aprovada ", 0, "Aprovada"},
        {"regra 2 pela moda", 2, 2, 0, false, " Sim ", 1, "Sim"},
    };
    using namespace amostra_mista;
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    const AjusteIndependente ref = Referencia();
    // Area 260 lies above its sample range of 120 to 200, while Padrao 2 and Esquina 1 lie within
    // 1 to 3 and 0 to 1. The area is thus the one source of extrapolation among the regressors.
    const std::vector<long double> x0{260, 2, 1};
    const std::vector<std::pair<long double, long double>> extremos{{120, 200}, {1, 3}, {0, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        estado.CriteriosAtivos.cena = int16_t(c.regra);
        estado.CriteriosAtivos.neav = int16_t(c.neav);
        estado.CriteriosAtivos.ctvpe = c.ctvpe;
        item->Estatistica = c.estatistica;
        EscreveNoLaudo(*item);
        auto f = Mapa(*item);
        // The model is fitted on Ln(y), so the change of statistic is a shift added to the
        // logarithm before the exponential is taken.
        const long double desl = Deslocamento(ref, c.estatistica);
        const long double Ye = std::exp(ref.Estimativa(x0) + desl);
        Confere(f["Ye"], Ye, "Ye");
        Confere(f["Y"], Ye, "Y");
        // The limits are values of the sample itself and not results of the fit, so they are
        // compared exactly.
        EXPECT_EQ(f["Ymin"], 148700);
        EXPECT_EQ(f["Ymax"], 279300);
        // q is the excess over the maximum as a fraction of that maximum, and r the shortfall
        // below the minimum. An estimate can pass only one of the two limits, so r is exactly zero
        // here.
        Confere(f["q"], (Ye - 279300) / 279300, "q");
        EXPECT_EQ(f["r"], 0);
        // nelavi = nelavs = 1: the excess above decides.
        Confere(f["d"], (Ye - 279300) / 279300, "d");
        // L and U bound the estimates at the sample extremes: 50% below and 50% above the
        // property's own estimate, not the dependent's sample limits.
        Confere(f["L"], 0.5L * Ye, "L");
        Confere(f["U"], 1.5L * Ye, "U");
        EXPECT_EQ(f["N"], 1);
        EXPECT_EQ(f["F"], c.falhas);
        EXPECT_EQ(f["Q"], 0);
        EXPECT_EQ(f["D"], 0);
        EXPECT_EQ(Nomes(*item)[QStringLiteral("var.1.nome")], QStringLiteral("Area"));
        EXPECT_EQ(Nomes(*item)[QStringLiteral("var.2.nome")], QStringLiteral("Padrao"));
        // (260 - 200) / 200 = 0.3, measured from the limit that was passed and not from the range.
        Confere(f["var.1.variacao"], 0.3L, "variacao da área");
        EXPECT_EQ(f["var.2.variacao"], 0);
        int reprovadas = 0;
        for (int i = 1; i <= 3; ++i) {
            const QString p = QStringLiteral("var.%1.").arg(i);
            // One regressor at a time goes to its extremes while the others stay at the property's
            // values, hence the fresh copies of x0. For the area the points are (120, 2, 1) and
            // (200, 2, 1).
            std::vector<long double> xmin = x0, xmax = x0;
            xmin[size_t(i - 1)] = extremos[size_t(i - 1)].first;
            xmax[size_t(i - 1)] = extremos[size_t(i - 1)].second;
            const long double emin = std::exp(ref.Estimativa(xmin) + desl);
            const long double emax = std::exp(ref.Estimativa(xmax) + desl);
            EXPECT_EQ(f[p + QStringLiteral("min")], extremos[size_t(i - 1)].first);
            EXPECT_EQ(f[p + QStringLiteral("max")], extremos[size_t(i - 1)].second);
            EXPECT_EQ(f[p + QStringLiteral("objeto")], x0[size_t(i - 1)]);
            Confere(f[p + QStringLiteral("est_min")], emin, "est_min");
            Confere(f[p + QStringLiteral("est_max")], emax, "est_max");
            // The shift of the statistic is in both terms of the ratio and cancels: v =
            // exp(Estimativa(xmin) - Estimativa(x0)) - 1. v and t therefore agree for all three
            // statistics, and would stop doing so if the extremes were taken by another statistic
            // than Y.
            const long double v = emin / Ye - 1, t = emax / Ye - 1;
            Confere(f[p + QStringLiteral("v")], v, "v");
            Confere(f[p + QStringLiteral("t")], t, "t");
            // Both below Y, the deeper one decides against neelvI; mixed signs, the larger one when both or
            // neither pass.
            const long double d = f[p + QStringLiteral("d")];
            // Only the area can enter here, since its value lies beyond both extremes. Padrao 2
            // lies between 1 and 3, which gives opposite signs, and Esquina already stands at its
            // maximum, so its t is 0.
            if (v < 0 && t < 0) {
                EXPECT_EQ(d, std::min(f[p + QStringLiteral("v")], f[p + QStringLiteral("t")]));
            }
            // The same band as L and U in relative form: v >= -0.5 means emin >= 0.5 Ye. The
            // bounds are inclusive, and both extremes have to pass for the regressor to pass.
            const bool aprovado = (v >= -0.5L) && (t >= -0.5L) && v <= 0.5L && t <= 0.5L;
            EXPECT_EQ(f[p + QStringLiteral("extremos")], aprovado ? 1 : 0);
            if (!aprovado) ++reprovadas;
        }
        EXPECT_EQ(f["X"], reprovadas);
        const auto tabelas = TabelasDoItem();
        // Three tables on every pass of the loop: a new write replaces what the previous one left,
        // and does not add to it.
        ASSERT_EQ(tabelas.size(), 3);
        // The status cells of the first table carry a blank on each side and those of the second
        // do not. The comparison is exact, so the blanks are part of the expected text.
        EXPECT_EQ(tabelas[0][1][5], QString::fromUtf8(c.situacao));
        EXPECT_EQ(tabelas[1][1][5], QString::fromUtf8(c.estimado));
        EXPECT_EQ(tabelas[0][1][0], QStringLiteral("Area"));
        EXPECT_EQ(tabelas[0][1][4], QStringLiteral("30% acima do lim. superior "));
        // The heading plus two rows, one for each extreme, for each of the three regressors: 1 + 2
        // * 3 = 7.
        EXPECT_EQ(tabelas[2].size(), 7);
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItemExtrapolacao, TextosDaAnalisePorRegra) {
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    // Under rule 1 with neav = 0 the area is within its admitted fraction, yet the count alone
    // makes the characteristics fail. That is the only case in which both flags are true. Under
    // rule 2 the same extrapolation still reads as meeting the limits.
    const struct {
        int regra, neav;
        bool ctvpe;
        const char* caracteristicas;
        bool excesso, naoAtendidos;
    } casos[] = {
        {0, 0, false, "• As características do objeto sob avaliação não atendem aos limites especificados.", false,
         true},
        {1, 0, false, "• As características do objeto sob avaliação não atendem aos limites especificados.", true,
         true},
        // Every characteristic may extrapolate: the count is no limit at all.
        {1, 0, true, "• As características do objeto sob avaliação atendem aos limites definidos em", false, false},
        {2, 0, false, "• As características do objeto sob avaliação atendem aos limites especificados.", false, false},
    };
    for (const auto& c : casos) {
        // Gives 0, 10, 11 and 20, a distinct label for each case; the rule alone would not tell
        // the two rule 1 cases apart.
        SCOPED_TRACE(c.regra * 10 + c.ctvpe);
        estado.CriteriosAtivos.cena = int16_t(c.regra);
        estado.CriteriosAtivos.neav = int16_t(c.neav);
        estado.CriteriosAtivos.ctvpe = c.ctvpe;
        EscreveNoLaudo(*item);
        const QString t = Texto();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.caracteristicas))) << t.toStdString();
        // The phrase is searched with its quotation marks, which the status cell of the table does
        // not have, so only the sentence in the prose can match.
        EXPECT_EQ(t.contains(QStringLiteral("\"Excesso de extrapolações\"")), c.excesso) << t.toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("variáveis independentes não foram atendidos")), c.naoAtendidos)
            << t.toStdString();
    }
}

// The description of the tests under rule 1, bullet by bullet, for a count limit, a forbidden count and the
// rule where every characteristic may extrapolate.
TEST_F(ItemExtrapolacao, DescricaoDosTestesComLimites) {
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    estado.CriteriosAtivos.cena = 1;
    // Different fractions below and above, so that a text with the two sides swapped would not
    // match: 0.2 must read as 20,0% under the lower limit and 0.5 as 50,0% over the upper one.
    estado.CriteriosAtivos.nevainf = 0.2;
    estado.CriteriosAtivos.neva = 0.5;
    // ctvpe is tried with neav = 0, the same count that forbids extrapolation in the case before
    // it. This shows that the flag takes precedence and the zero is not read.
    const struct {
        int neav;
        bool ctvpe;
        const char* caracteristicas;
    } casos[] = {
        {2, false,
         "• É permitido que até 2 características do objeto sob avaliação tenham valor até 20,0% abaixo do limite "
         "amostral inferior e até 50,0% acima do limite amostral superior. \r"},
        {0, false,
         "• Não é permitido que as características do objeto sob avaliação extrapolem os limites amostrais. \r"},
        {0, true,
         "• Todas as características do objeto sob avaliação podem extrapolar os limites amostrais, desde que tenham "
         "valor até 20,0% abaixo do limite amostral inferior e até 50,0% acima do limite amostral superior. \r"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caracteristicas);
        estado.CriteriosAtivos.neav = int16_t(c.neav);
        estado.CriteriosAtivos.ctvpe = c.ctvpe;
        EscreveNoLaudo(*item);
        const QString t = Texto();
        EXPECT_TRUE(t.contains(QStringLiteral("As extrapolações podem ser admitidas com algumas limitações: \r")));
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.caracteristicas))) << t.toStdString();
        // This bullet and the two after it depend on neither neav nor ctvpe, so they have to read
        // the same in all cases. Their percentages come from the default criteria, which the test
        // leaves as they are.
        EXPECT_TRUE(t.contains(QStringLiteral(
            "• Não são permitidas extrapolações de variáveis qualitativas nem de variáveis dicotômicas. \r")));
        EXPECT_TRUE(t.contains(QStringLiteral("• É permitido que o valor estimado seja até 100,0% mais baixo que o "
                                              "limite amostral inferior e seja até 100,0% mais alto que o limite "
                                              "amostral superior. \r")));
        EXPECT_TRUE(t.contains(QStringLiteral(
            "• É permitido que os valores estimados nos extremos amostrais de cada uma das variáveis independentes "
            "sejam até 50,0% mais baixos que o limite amostral inferior e sejam até 50,0% mais altos que o limite "
            "amostral superior. \r")));
    }
}

// The estimate above the dependent's maximum under rule 1: within or beyond the admitted excess, in the table,
// the line under it and the comment.
TEST_F(ItemExtrapolacao, ValorEstimadoContraOLimitePermitido) {
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    estado.CriteriosAtivos.cena = 1;
    // The estimate stays the same and only the admitted excess moves across it, from 0.5 to 0.2,
    // which turns the verdict in the table, in the line under it and in the comment.
    const struct {
        double nelavs;
        const char* situacao;
        const char* comentario;
        const char* portanto;
    } casos[] = {
        {0.5, "Aprovada", " (dentro do limite permitido de 50,0%)", ", portanto dentro dos limites"},
        {0.2, "Não aprovada", " (excede o limite permitido em ", ", portanto fora dos limites"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nelavs);
        estado.CriteriosAtivos.nelavs = c.nelavs;
        EscreveNoLaudo(*item);
        const long double q = Mapa(*item)["q"];
        // Guards the premise of the two cases: the estimate must lie between 1.2 and 1.5 times
        // 279300, that is between 335160 and 418950. If the sample or the default statistic
        // changed that, the test stops here and not at a misleading text mismatch.
        ASSERT_GT(q, 0.2L);
        ASSERT_LT(q, 0.5L);
        const auto tabelas = TabelasDoItem();
        EXPECT_EQ(tabelas[1][1][5], QString::fromUtf8(c.situacao));
        EXPECT_TRUE(tabelas[1][1][4].endsWith(QStringLiteral("% acima do lim. superior")));
        const QString t = Texto();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.comentario))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.portanto)));
        // True for the 0.2 case alone, where q exceeds the admitted excess.
        EXPECT_EQ(t.contains(QStringLiteral("da variável dependente não foram atendidos")), c.nelavs < 0.3);
    }
}

// Two numeric characteristics beyond their limits, each within the admitted fraction, where one may
// extrapolate: both read as an excess of extrapolations, and the parameters are not met. A qualitative one
// beyond its options, whose extrapolation the criteria forbid, fails under any count.
TEST_F(ItemExtrapolacao, ExcessoDeExtrapolacoesEQualitativaProibida) {
    Coluna(1, QStringLiteral("Y"), std::vector<long double>{10, 14, 17, 23, 26, 31, 35, 38});
    Coluna(2, QStringLiteral("X1"), std::vector<long double>{1, 2, 3, 4, 5, 6, 7, 8});
    Coluna(3, QStringLiteral("X2"), std::vector<long double>{3, 1, 4, 1, 5, 9, 2, 6});
    TVariavel* q =
        Coluna(4, QStringLiteral("Q"),
               QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")},
               tvQualitativa);
    // Option c is valid for the variable but occurs in no row of the sample. The sample maximum is
    // therefore 2, and a property with c, worth 3, lies beyond it.
    q->Opcoes = {{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("c"), 3}};
    ASSERT_TRUE(Ajusta({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    Avaliando(QStringLiteral("X1"), QStringLiteral("9"));
    Avaliando(QStringLiteral("X2"), QStringLiteral("10"));
    Avaliando(QStringLiteral("Q"), QStringLiteral("c"));
    estado.CriteriosAtivos.cena = 1;
    // X1 and X2 both extrapolate where one is admitted, so N = 2 exceeds the count and both rows
    // show the excess. Neither counts in F, since 0.125 and 0.111 are below the 0.5 of neva.
    estado.CriteriosAtivos.neav = 1;
    estado.CriteriosAtivos.neva = 0.5;
    EscreveNoLaudo(*item);
    auto f = Mapa(*item);
    EXPECT_EQ(f["N"], 2);
    EXPECT_EQ(f["F"], 1);
    EXPECT_EQ(f["Q"], 1);
    Confere(f["var.1.variacao"], 0.125L, "X1");
    Confere(f["var.2.variacao"], 1.0L / 9, "X2");
    // The plain ratio would be (3 - 2) / 2 = 0.5, which neva = 0.5 would admit. The huge mark
    // stands in its place, so no admitted fraction can let a qualitative extrapolation through.
    EXPECT_EQ(f["var.3.variacao"], 1e308L);
    const auto tabelas = TabelasDoItem();
    EXPECT_EQ(tabelas[0][1][5], QStringLiteral(" Excesso de extrapolações "));
    EXPECT_EQ(tabelas[0][2][5], QStringLiteral(" Excesso de extrapolações "));
    // With the mark in place of a ratio there is no percentage to show, so the cell names only the
    // side.
    EXPECT_EQ(tabelas[0][3][4], QStringLiteral("Acima dos limites amostrais "));
    EXPECT_EQ(tabelas[0][3][5], QStringLiteral(" Não aprovada "));
    // The three in the sentence are the two numeric characteristics and the qualitative one, N +
    // Q. The one beyond the permitted limits is F.
    EXPECT_TRUE(Texto().contains(QStringLiteral("Foram encontradas 3 características do objeto sob avaliação que "
                                                "excederam os limites amostrais e uma delas superou os limites "
                                                "permitidos, motivo pelo qual os parâmetros de extrapolação das "
                                                "características do objeto sob avaliação em relação aos limites "
                                                "amostrais das variáveis independentes não foram atendidos.")))
        << Texto().toStdString();
}

// A dependent whose sample minimum is negative: an estimate between the limits lies within them, not far
// below; a zero sample limit gives the infinite mark only to a value beyond it.
TEST_F(ItemExtrapolacao, LimitesNegativosEZero) {
    Coluna(1, QStringLiteral("Y"), std::vector<long double>{-50, -30, -12, 10, 29, 52, 70, 88, 101, 120});
    Coluna(2, QStringLiteral("X"), std::vector<long double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(Ajusta({{1, 1}, {2, 1}}));
    // Rule 0 admits no extrapolation, so any shortfall fails. Under rule 1 with the default limit
    // of 100% the case below the minimum would pass.
    estado.CriteriosAtivos.cena = 0;
    // X runs from 0 to 9 and its mean is 4.5, where a least-squares line gives the mean of Y,
    // 37.8. At 0 the line gives about -48.1, still above the minimum of -50. At -1 it gives about
    // -67.2, below it.
    const struct {
        const char* objeto;
        long double variacao;
        const char* coluna4;
    } casos[] = {
        {"4,5", 0, "Dentro dos limites amostrais "},
        {"0", 0, "Dentro dos limites amostrais "},
        {"-1", -1e308L, "Abaixo dos limites amostrais "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.objeto);
        // Leaves the property with only the value of the current case for X.
        avaliando.CaracteristicasDoAvaliando.clear();
        Avaliando(QStringLiteral("X"), QString::fromUtf8(c.objeto));
        EscreveNoLaudo(*item);
        auto f = Mapa(*item);
        EXPECT_EQ(f["var.1.variacao"], c.variacao);
        const auto tabelas = TabelasDoItem();
        ASSERT_GE(tabelas.size(), 2);
        EXPECT_EQ(tabelas[0][1][4], QString::fromUtf8(c.coluna4));
        // Compared as std::string because == between two const char* would compare addresses, not
        // text.
        if (std::string(c.objeto) == "4,5") {
            EXPECT_EQ(f["q"], 0);
            EXPECT_EQ(f["r"], 0);
            EXPECT_EQ(tabelas[1][1][4], QStringLiteral("Dentro dos limites"));
            EXPECT_EQ(tabelas[1][1][5], QStringLiteral("Aprovada"));
        } else if (std::string(c.objeto) == "-1") {
            // Below the negative minimum: the shortfall is measured against its magnitude, and is negative.
            EXPECT_LT(f["r"], 0);
            EXPECT_EQ(tabelas[1][1][5], QStringLiteral("Não aprovada"));
        }
    }
}

TEST_F(ItemExtrapolacao, ModeloSemRegressoresEAvaliandoSemValores) {
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaSoDependente());
    EscreveNoLaudo(*item);
    auto tabelas = TabelasDoItem();
    // All three tables are still written, but with no regressors the first and the third have only
    // their heading. The second keeps its row, since the dependent can be estimated without
    // regressors.
    ASSERT_EQ(tabelas.size(), 3);
    EXPECT_EQ(tabelas[0].size(), 1);
    EXPECT_EQ(tabelas[1].size(), 2);
    EXPECT_EQ(tabelas[2].size(), 1);
    EXPECT_EQ(estado.NumeroDeErros, 0);

    // The model has regressors again but the property has no values: a notice takes the place of
    // the tables, and this does not count as an error.
    avaliando.CaracteristicasDoAvaliando.clear();
    ASSERT_TRUE(AjustaModelo());
    EscreveNoLaudo(*item);
    EXPECT_TRUE(TabelasDoItem().isEmpty());
    EXPECT_TRUE(Texto().contains(QStringLiteral("Não é possível calcular as extrapolações.")));
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

// An estimate that cannot be evaluated (1/x at zero): its cells read «valor inválido» with one error each and
// the verdict does not pass it; nothing divides by zero.
TEST_F(ItemExtrapolacao, EstimativaQueNaoSeAvalia) {
    Coluna(1, QStringLiteral("Y"), std::vector<long double>{12, 9, 7, 6, 5.5L, 5.2L});
    Coluna(2, QStringLiteral("X"), std::vector<long double>{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(Ajusta({{1, 2}, {2, 8}}));
    Avaliando(QStringLiteral("X"), QStringLiteral("0"));
    // With these two comments off, the error count at the end covers only the tables and the
    // bullets.
    item->ComentaDependente = item->ComentaExtremos = false;
    EscreveNoLaudo(*item);
    auto f = Mapa(*item);
    EXPECT_TRUE(std::isnan(f["Ye"]));
    // Every ordered comparison with NaN is false, so a verdict that only looked for a limit being
    // exceeded would pass this estimate. Approval has to require a valid number.
    EXPECT_EQ(f["estimado.aprovado"], 0);
    const auto t = TabelasDoItem();
    ASSERT_EQ(t.size(), 3);
    for (int c = 3; c <= 5; ++c) EXPECT_EQ(t[1][1][c], TextoValorInvalido) << c;
    EXPECT_EQ(t[2][1][2], TextoValorInvalido);
    EXPECT_EQ(t[2][2][2], TextoValorInvalido);
    // Three cells of table 2; the two estimates, their two variations and the status of table 3; the three values
    // of the bullets above table 3.
    EXPECT_EQ(estado.NumeroDeErros, 3 + 5 + 3);
}

TEST_F(ItemExtrapolacao, OpcoesGravadasLidasECopiadas) {
    modalidade.Modalidade = 0;
    item->Modo = 0;
    item->IncluiExtremos = true;
    item->ComentaDependente = false;
    item->Estatistica = 2;
    item->GravaConfiguracoes();
    // The defaults of -1 here and false below differ from the values saved, so a key that was not
    // written makes the test fail.
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LEXT~I"), QStringLiteral("TEXQA"), -1), 2);
    EXPECT_TRUE(ini->ReadBool(QStringLiteral("LEXT~I"), QStringLiteral("TEXEE"), false));
    auto outro = NovoItem<TIL_Extrapolacao>(contexto);
    outro->Modo = 0;
    // Read before LeConfiguracoes to show that a new item starts with false; the true that follows
    // can then only come from the stored settings.
    EXPECT_FALSE(outro->IncluiExtremos);
    outro->LeConfiguracoes();
    EXPECT_TRUE(outro->IncluiExtremos);
    EXPECT_FALSE(outro->ComentaDependente);
    EXPECT_EQ(outro->Estatistica, 2);
    auto terceiro = NovoItem<TIL_Extrapolacao>(contexto);
    // The options pass from item to item here, with no reading of the stored settings by terceiro.
    terceiro->CopiaConfiguracoes(*outro, false);
    EXPECT_EQ(terceiro->Estatistica, 2);
    EXPECT_FALSE(terceiro->ComentaDependente);
    contexto.TodosOsItens = {terceiro.get()};
    terceiro->Modo = 0;
    // Has to change both the item in the list and the stored setting. The key held 2 from
    // GravaConfiguracoes, so reading 1 afterwards proves that it was written again.
    DefineEstimativaNosItens(contexto, 1);
    EXPECT_EQ(terceiro->Estatistica, 1);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LEXT~I"), QStringLiteral("TEXQA"), -1), 1);
}

} // namespace

namespace {

// The checks as a result, without an item: the estimate and its excess against the independent fit, and the
// verdict on the characteristics for each rule of the table.
TEST_F(ItemExtrapolacao, AvaliacaoSemItemPelasRegrasDaTabela) {
    using namespace amostra_mista;
    // The result is computed from contexto, a statistic (1, the mean) and the criteria, with no
    // option of the item taking part.
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    const AjusteIndependente ref = Referencia();
    const struct {
        int regra, neav;
        bool ctvpe;
        bool excesso, reprovadas;
    } casos[] = {
        // The count limit holds whatever the rule; only the rule of the table's limits reads it.
        {0, 0, false, true, true},  {1, 0, false, true, true},  {1, 1, false, false, false},
        {1, 0, true, false, false}, {2, 0, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.regra) + " " + std::to_string(c.neav) + " " + std::to_string(c.ctvpe));
        estado.CriteriosAtivos.cena = int16_t(c.regra);
        estado.CriteriosAtivos.neav = int16_t(c.neav);
        estado.CriteriosAtivos.ctvpe = c.ctvpe;
        const tAvaliacaoDasExtrapolacoes a = AvaliaExtrapolacoes(contexto, 1, estado.CriteriosAtivos);
        ASSERT_TRUE(a.EstimativaValida);
        const long double Ye = std::exp(ref.Estimativa({260, 2, 1}) + Deslocamento(ref, 1));
        Confere(a.Ye, Ye, "Ye");
        Confere(a.q, (Ye - 279300) / 279300, "q");
        EXPECT_EQ(a.Numericas, 1);
        // Stops before Resultados[0] is read if the size is wrong. There is one result for each
        // regressor, within its limits or not, in the order of the model: the area comes first,
        // although Numericas counts only one.
        ASSERT_EQ(a.Resultados.size(), 3u);
        EXPECT_EQ(a.Resultados[0].AcimaDoMaximo, true);
        EXPECT_EQ(ExcessoDeExtrapolacoes(a, estado.CriteriosAtivos), c.excesso);
        // Differs from the excess under rule 2: one extrapolation against a count of zero is still
        // an excess, but that rule rejects nothing.
        EXPECT_EQ(CaracteristicasReprovadas(a, estado.CriteriosAtivos), c.reprovadas);
    }
}

TEST_F(ItemExtrapolacao, VariacaoContraLimitePeloLadoETamanhoDoLimite) {
    // The difference is divided by the magnitude of the limit, so the sign tells the side even
    // when the limit is negative: (-130 + 100) / 100 = -0.3 and (-70 + 100) / 100 = 0.3. A zero
    // limit allows no ratio and gives the large mark with the sign of the value, or 0 when the
    // value is also zero.
    const struct {
        long double valor, limite, variacao;
    } casos[] = {
        {130, 100, 0.3L},    {70, 100, -0.3L},      {-130, -100, -0.3L}, {-70, -100, 0.3L},
        {5, 0, ValorGrande}, {-5, 0, -ValorGrande}, {0, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(double(VariacaoContraLimite(c.valor, c.limite)), double(c.variacao), 1e-15)
            << double(c.valor) << " " << double(c.limite);
}

} // namespace
