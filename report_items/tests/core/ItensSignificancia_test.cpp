/*
 * Checks the report items on the significance of the regressors: the one-sided test of the
 * coefficients, the matrix of partial correlations and the test of those correlations. Monta puts
 * a sample and its fit into the state the fixture shares (planilha, sistema, estado, Yt, X),
 * CriaItem makes an item over contexto, and Escreve writes it into doc; the results are then read
 * back as named figures, table cells and text. Numeric references come from AjusteIndependente,
 * not from the item. A change to the sheet, the criteria or the solved system belongs after Monta
 * and before the writing. Tests that need chosen correlations run the writing step by step and
 * replace them halfway.
 */
#include "AmostraDeAnalise.h"
#include "base/core/Conversoes.h"
#include "report_items/core/ItemSigRegrUnicaudal.h"
#include "report_items/core/ItensCorrelacoesParciais.h"

namespace {

// Adds to the sample fixture the two references the tests compare with: partial correlations from
// residuals and the t of the coefficients. Both read Yt and X as Monta left them, that is, already
// transformed as the model takes them.
class ItensSignificancia : public AmostraDeAnalise {
protected:
    // The partial correlation of columns a and b of M (0-based), given all its other columns: the correlation of
    // their residuals on the others, each fitted independently.
    static long double Parcial(const std::vector<std::vector<long double>>& M, size_t a, size_t b) {
        // With two variables in M this stays empty and the residuals come from a fit without
        // regressors, so the result is then the plain correlation.
        std::vector<std::vector<long double>> outras;
        for (size_t j = 0; j < M.size(); ++j)
            if (j != a && j != b) outras.push_back(M[j]);
        // Fits again for the column it is given, on the same regressors, and returns observed
        // minus estimated. The regressors are captured by reference, so outras must not change
        // between the two calls below.
        const auto residuos = [&](const std::vector<long double>& v) {
            const AjusteIndependente f(outras, v);
            std::vector<long double> e;
            for (size_t i = 0; i < v.size(); ++i) {
                std::vector<long double> xi;
                for (const auto& c : outras) xi.push_back(c[i]);
                e.push_back(v[i] - f.Estimativa(xi));
            }
            return e;
        };
        const auto ea = residuos(M[a]), eb = residuos(M[b]);
        // The products are summed without taking out a mean: the residuals of a least squares fit
        // with a constant already add up to zero.
        long double sab = 0, saa = 0, sbb = 0;
        for (size_t i = 0; i < ea.size(); ++i) {
            sab += ea[i] * eb[i];
            saa += ea[i] * ea[i];
            sbb += eb[i] * eb[i];
        }
        return sab / std::sqrt(saa * sbb);
    }
    // The dependent variable comes first and the regressors follow in model order. The items
    // number their variables from 1 in this same order, so variable A of an item is M[A - 1].
    std::vector<std::vector<long double>> Variaveis() const {
        std::vector<std::vector<long double>> M{Yt};
        M.insert(M.end(), X.begin(), X.end());
        return M;
    }
    // The t of each coefficient of the independent fit.
    std::vector<long double> TDosCoeficientes() const {
        // Position 0 is the constant, which the items do not test; it stays 0 so that t[i] lines
        // up with the figure t_i of regressor i.
        const AjusteIndependente r = Completo();
        std::vector<long double> t(size_t(r.k), 0);
        for (int j = 1; j < r.k; ++j) {
            std::vector<long double> e(size_t(r.k), 0);
            // A unit vector makes the quadratic form pick the diagonal element of coefficient j,
            // which times s2 is the variance of that coefficient.
            e[size_t(j)] = 1;
            t[size_t(j)] = r.b[size_t(j)] / std::sqrt(r.s2 * r.Quadratica(e));
        }
        return t;
    }
};

TEST_F(ItensSignificancia, UnicaudalConfereComAjusteIndependente) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        auto item = CriaItem(TipoSigRegrUnicaudal, contexto);
        Escreve(*item);
        // k counts the constant as well as the regressors, so n - k is the residual degrees of
        // freedom.
        const int n = int(Yt.size()), k = int(X.size()) + 1;
        // One-sided: the whole significance lies in one tail. With a level of 0.05 the quantile
        // asked for is 0.95, not 0.975.
        const long double tc = alglib::invstudenttdistribution(n - k, 1 - estado.CriteriosAtivos.stru);
        EXPECT_GE(Digitos(Valor(*item, QStringLiteral("tc")), tc), NoveDigitos);
        const std::vector<long double> t = TDosCoeficientes();
        for (int i = 1; i < k; ++i) {
            EXPECT_GE(Digitos(Valor(*item, Nome("t", i)), t[size_t(i)]), NoveDigitos) << i;
            // The area below -|t| is the single tail beyond t whatever its sign, here in percent
            // as the item shows it.
            const long double p = 100 * alglib::studenttdistribution(n - k, -double(std::fabs(t[size_t(i)])));
            EXPECT_GE(Digitos(Valor(*item, Nome("significancia", i)), p), 8) << i;
        }
        // Each regressor has to land in one of the three counts, hence k - 1: the constant gets no
        // verdict.
        EXPECT_EQ(Valor(*item, QStringLiteral("aceitas")) + Valor(*item, QStringLiteral("rejeitadas")) +
                      Valor(*item, QStringLiteral("inconclusivas")),
                  k - 1);
    }
}

TEST_F(ItensSignificancia, VereditosPelaTendenciaEsperadaEPeloSentidoDaTransformacao) {
    // Price falls with the distance; the model takes 1/distance, whose coefficient is positive.
    const std::vector<long double> dist{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<long double> preco;
    // The last term adds 2.5, 5 or 0 in turn (502.5 at distance 1, 305 at distance 2). Without it
    // the price would be an exact function of 1/distance, the residual variance would vanish and t
    // would have no finite value.
    for (long double d : dist) preco.push_back(100 + 400 / d + (int(d) % 3) * 2.5L);
    struct Caso {
        int codigo, tendencia;
        const char* veredito;
        const char* comportamento;
    };
    // Code 8 is 1/x and code 1 the variable as it is; trend 2 is falling, 1 growing and 0 not
    // given. Under code 8 the coefficient is positive, yet the behaviour reads Inversa because 1/x
    // itself falls: the direction of the transformation has to be joined to the sign of t before
    // the trend is compared.
    const Caso casos[] = {
        {8, 2, "Aceita", "Inversa"},       // a falling transformation does not turn the verdict
        {8, 0, "Inconclusivo", "Inversa"}, // trend not given
        {8, 1, "Rejeitada", "Inversa"},    // trend against the behaviour
        {1, 2, "Aceita", "Inversa"},       // plain distance: negative t, inverse behaviour
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + std::to_string(c.tendencia));
        Monta({dist}, preco, {1, c.codigo});
        // Set after Monta, which builds the variable, and before the item is written. Column 1 of
        // the sheet is the distance, regressor 1 of the model.
        planilha.VariavelDaColuna(1)->Comportamento = quint8(c.tendencia);
        auto item = CriaItem(TipoSigRegrUnicaudal, contexto);
        Escreve(*item);
        EXPECT_EQ(Figura(*item, Nome("comportamento", 1)).Textos.value(0), QString::fromUtf8(c.comportamento));
        EXPECT_EQ(Figura(*item, Nome("veredito", 1)).Textos.value(0), QString::fromUtf8(c.veredito));
        // A well-behaved variable never reads as a t of the wrong sign.
        EXPECT_FALSE(Texto(*item).contains(QStringLiteral("A ocorrência de ")));
    }
}

TEST_F(ItensSignificancia, JustificativasNumeradasNaOrdemEResumo) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoSigRegrUnicaudal, contexto);
    auto* u = static_cast<TIL_SigRegrUnicaudal*>(item.get());
    Escreve(*u);
    const auto t = Tabelas(u->Codigo);
    ASSERT_EQ(t.size(), 1);
    // A heading row and three regressors. It is an ASSERT because the loop below indexes rows 1 to
    // 3.
    ASSERT_EQ(t[0].size(), 4);
    EXPECT_EQ(t[0][0].size(), 6);
    // Every t of this sample stands far above the critical one (56.4, 6.6 and 8.5 against 1.86 for 8 degrees of
    // freedom) and no trend is given: the three share one reason, the trend not given, numbered 1.
    for (int l = 1; l <= 3; ++l) EXPECT_TRUE(t[0][l][5].endsWith(QStringLiteral("(1)"))) << t[0][l][5].toStdString();
    EXPECT_EQ(u->Unicaudal.NumeroJustificativas, 1);
    const QString texto = Texto(*u);
    EXPECT_TRUE(texto.contains(QStringLiteral("Teste unicaudal - significância 5%. \r")));

    // Without the result column: five columns, no numbered list, the counts and the summary still there.
    u->IncluiColunaResultado = false;
    // The same object is written a second time, so the 3 inconclusive expected below, and not 6,
    // also shows that the counts start again with each writing.
    Escreve(*u);
    const auto t2 = Tabelas(u->Codigo);
    EXPECT_EQ(t2[0][0].size(), 5);
    const QString sem = Texto(*u);
    EXPECT_FALSE(sem.contains(QStringLiteral("rejeita-se a hipótese alternativa. Há alta")));
    EXPECT_EQ(u->Unicaudal.Aceitas, 0);
    EXPECT_EQ(u->Unicaudal.Rejeitadas, 0);
    EXPECT_EQ(u->Unicaudal.Inconclusivas, 3);
    EXPECT_TRUE(sem.contains(QStringLiteral("Foram encontradas 3 variáveis das quais não é possível concluir sua "
                                            "importância no modelo. \r")))
        << sem.toStdString();
}

// A t that cannot be computed (a variance of the coefficient below 0) tests nothing: «valor inválido» in its
// verdict cell, and no verdict counted in the summary.
TEST_F(ItensSignificancia, TInvalidoSemVereditoNemContagem) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    // Done after the fit, so that the coefficients stay as solved and just this variance turns
    // negative. Element (2, 2) belongs to regressor 1, the constant having the first place; the
    // square root of a negative variance gives the NaN expected in t_1.
    sistema.InversaXtX(2, 2) = -1;
    auto item = CriaItem(TipoSigRegrUnicaudal, contexto);
    auto* u = static_cast<TIL_SigRegrUnicaudal*>(item.get());
    Escreve(*u);
    EXPECT_TRUE(std::isnan(Valor(*u, Nome("t", 1))));
    EXPECT_EQ(Figura(*u, Nome("veredito", 1)).Textos.value(0), QStringLiteral("invalido"));
    // Of three regressors the invalid one is left out of the counts, and the other two still get
    // their verdicts.
    EXPECT_EQ(u->Unicaudal.Aceitas + u->Unicaudal.Rejeitadas + u->Unicaudal.Inconclusivas, 2);
    const auto t = Tabelas(u->Codigo);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][1][1], TextoValorInvalido);
    EXPECT_EQ(t[0][1][5], TextoValorInvalido);
    EXPECT_NE(t[0][2][5], TextoValorInvalido);
}

// Rule 11 of the residual collinearity (low or relevant pairs with one strong pair) names the dependent variable
// of the model, whatever it is.
TEST_F(ItensSignificancia, ColinearidadeEstruturalNomeiaADependente) {
    // The steps of the writing are called one by one so that the correlations can be replaced
    // between CalculaLayout, after which Parciais has its size, and EscreveConteudo, which words
    // the analysis from them.
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoCorrelacoesParciais, contexto);
    auto* p = static_cast<TIL_CorrelacoesParciais*>(item.get());
    doc.limpa();
    editor = std::make_unique<TEditorLaudo>(&doc);
    IniciaLaudo();
    p->IniciaEscrita(editor.get(), 0);
    p->CalculaLayout();
    const int k = p->Parciais.Variaveis;
    ASSERT_EQ(k, 4);
    // Pairs of the three regressors: 0,5 (strong), 0,2 and 0,25 (low): no rule before the eleventh holds.
    const long double pares[5][5] = {{}, {}, {0, 0, 1, 0.5L, 0.2L}, {0, 0, 0.5L, 1, 0.25L}, {0, 0, 0.2L, 0.25L, 1}};
    // The matrix is held by rows from position 0 while i and j count from 1: with k = 4 the pair
    // (2, 3) is at 1 * 4 + 2 = 6 and takes 0.5. Row and column 1 are the dependent variable and
    // get a low 0.1, which is why the first two rows of pares stay empty.
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j)
            p->Parciais.Correlacoes[size_t(i - 1) * k + (j - 1)] = i == j ? 1 : i == 1 || j == 1 ? 0.1L : pares[i][j];
    p->EscreveConteudo(2);
    p->FinalizaEscrita(0);
    const QString t = Texto(*p);
    EXPECT_TRUE(t.contains(QStringLiteral("na interpretação dos efeitos sobre [") + sistema.NomeDaVariavel(1) +
                           QStringLiteral("], com cautela adicional")))
        << t.toStdString();
    // The name must come from the system; a sentence with a dependent variable written into it
    // would show up here.
    EXPECT_FALSE(t.contains(QStringLiteral("Valor/m²")));
}

TEST_F(ItensSignificancia, TAbaixoDoCriticoRejeitaAcimaAceita) {
    const AmostraNomeada& a = AmostrasDeAnalise()[1];
    Monta(a.x, a.y, a.codigos);
    // A trend has to be given, or the verdict would be inconclusive on both sides of the critical
    // value.
    planilha.VariavelDaColuna(1)->Comportamento = 1;
    const int n = int(Yt.size()), k = int(X.size()) + 1;
    const long double t = TDosCoeficientes()[1];
    const long double p = alglib::studenttdistribution(n - k, -double(std::fabs(t)));
    // p is the exact significance of this t, so a level 2% below it puts the critical value just
    // above |t| and one 2% above puts it just below. If p were 0.0100, the levels would be 0.0098
    // (rejected) and 0.0102 (accepted).
    for (const long double f : {0.98L, 1.02L}) {
        estado.CriteriosAtivos.stru = double(p * f);
        auto item = CriaItem(TipoSigRegrUnicaudal, contexto);
        Escreve(*item);
        EXPECT_EQ(f<1, Valor(*item, QStringLiteral("tc"))> std::fabs(t));
        EXPECT_EQ(Figura(*item, Nome("veredito", 1)).Textos.value(0),
                  f < 1 ? QStringLiteral("Rejeitada") : QStringLiteral("Aceita"));
    }
}

TEST_F(ItensSignificancia, CorrelacoesParciaisConferemEOTDaDependenteEODoCoeficiente) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        auto parcial = CriaItem(TipoCorrelacoesParciais, contexto);
        auto teste = CriaItem(TipoTesteCorrelacoesParciais, contexto);
        Escreve(*parcial);
        const auto M = Variaveis();
        // k counts the dependent variable and the regressors. That equals the number of
        // coefficients with the constant, so n - k is the same as in the one-sided test.
        const int k = int(M.size()), n = int(Yt.size());
        for (int A = 1; A <= k; ++A)
            for (int B = A + 1; B <= k; ++B)
                EXPECT_GE(Digitos(Valor(*parcial, QStringLiteral("r_%1_%2").arg(A).arg(B)),
                                  Parcial(M, size_t(A - 1), size_t(B - 1))),
                          NoveDigitos)
                    << A << " " << B;
        Escreve(*teste);
        const std::vector<long double> t = TDosCoeficientes();
        // The t of the partial correlation between the dependent variable and a regressor, given
        // the other regressors, equals the t of its coefficient. Variable v is regressor v - 1, so
        // t_1_2 is compared with t[1].
        for (int v = 2; v <= k; ++v)
            EXPECT_GE(Digitos(Valor(*teste, QStringLiteral("t_1_%1").arg(v)), t[size_t(v - 1)]), NoveDigitos) << v;
        // Two-sided, unlike the test of the coefficients: half of the level goes to each tail, so
        // 0.05 asks for the 0.975 quantile.
        const long double tc = alglib::invstudenttdistribution(n - k, 1 - estado.CriteriosAtivos.stcc / 2);
        EXPECT_GE(Digitos(Valor(*teste, QStringLiteral("tc")), tc), NoveDigitos);
    }
}

TEST_F(ItensSignificancia, EfeitosNomeiamAsVariaveisComoEntramNoModelo) {
    const AmostraNomeada& a = AmostrasDeAnalise()[1];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoCorrelacoesParciais, contexto);
    Escreve(*item);
    const QString t = Texto(*item);
    EXPECT_TRUE(t.contains(QStringLiteral("sobre a variável explicada [Ln(Y)], mantidas constantes")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("• [1/V2] apresenta correlação parcial de ")));
    const auto tabelas = Tabelas(item->Codigo);
    ASSERT_FALSE(tabelas.isEmpty());
    EXPECT_EQ(tabelas[0][0][0], QStringLiteral(" Variáveis "));
    EXPECT_EQ(tabelas[0][1][1], QStringLiteral("1,0000"));
}

TEST_F(ItensSignificancia, ClassesDoEfeitoEDaColinearidadeNosLimites) {
    // Four variables (dependent and three regressors); the analysis is written from correlations set by hand.
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    struct Caso {
        long double efeito, par;
        const char* trechoEfeito;
        const char* trechoPar;
    };
    // The modulus picks the class and the sign just adds its sentence: -0.30 is already relevant
    // and -0.2 still low. An effect of 0.05 is the smallest class, whereas 0.04 counts as no
    // effect. Between regressors 0.14 is still very low and 0.40 already strong.
    const Caso casos[] = {
        {0.05L, 0.05L, "intensidade muito reduzida", "não perceptíveis, ou muito baixas"},
        {-0.30L, 0.40L, "intensidade relevante. O sinal negativo", "classificadas como fortes, caracterizando"},
        {0.04L, 0.30L, "não apresentando efeito estatisticamente significativo", "situam-se integralmente"},
        {-0.2L, 0.14L,
         "baixa intensidade. O sinal negativo indica que valores maiores de [V1] tendem a estar "
         "associados a menores",
         "não perceptíveis, ou muito baixas"},
    };
    for (const Caso& c : casos) {
        auto item = CriaItem(TipoCorrelacoesParciais, contexto);
        auto* p = static_cast<TIL_CorrelacoesParciais*>(item.get());
        // The cases share one document. It is emptied, and given a new editor, so that the
        // fragments searched below can come from the present case alone.
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        p->IniciaEscrita(editor.get(), 0);
        p->CalculaLayout();
        const int k = p->Parciais.Variaveis;
        // Of the 16 cells the diagonal takes 1, the six in row or column 1 take the effect on the
        // dependent variable, and the six left take the correlation between regressors.
        for (int i = 1; i <= k; ++i)
            for (int j = 1; j <= k; ++j)
                p->Parciais.Correlacoes[size_t(i - 1) * k + (j - 1)] = i == j ? 1 : i == 1 || j == 1 ? c.efeito : c.par;
        p->EscreveConteudo(2);
        p->FinalizaEscrita(0);
        const QString t = Texto(*p);
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.trechoEfeito))) << t.toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.trechoPar))) << t.toStdString();
    }
}

TEST_F(ItensSignificancia, CorrelacaoIndefinidaDaIndefinidoEInfinito) {
    // A pair whose partial correlation cannot be had (a variable without variation, or one that the others
    // make up): "indefinido" in the matrix, an infinite t and the pair called not independent.
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    for (const int tipo : {TipoCorrelacoesParciais, TipoTesteCorrelacoesParciais}) {
        auto item = CriaItem(tipo, contexto);
        // The cast serves both types, so the item of the t test must also be a
        // TIL_CorrelacoesParciais; what differs is how it writes the same matrix.
        auto* p = static_cast<TIL_CorrelacoesParciais*>(item.get());
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        p->IniciaEscrita(editor.get(), 0);
        p->CalculaLayout();
        const int k = p->Parciais.Variaveis;
        // Both halves of the matrix are set, as it must stay symmetric: with k = 4 these are
        // positions 6 and 9, the pair of variables 2 and 3, which the text calls V1 and V2.
        p->Parciais.Correlacoes[size_t(1) * k + 2] = p->Parciais.Correlacoes[size_t(2) * k + 1] = std::nanl("");
        p->EscreveConteudo(2);
        p->FinalizaEscrita(0);
        const QString t = Texto(*p);
        const auto tabelas = Tabelas(p->Codigo);
        ASSERT_FALSE(tabelas.isEmpty());
        if (tipo == TipoCorrelacoesParciais) {
            EXPECT_EQ(tabelas[0][2][3], QStringLiteral("indefinido"));
            EXPECT_TRUE(t.contains(QStringLiteral("Foi identificada uma correlação indeterminada entre variáveis "
                                                  "independentes.")))
                << t.toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("A ocorrência de valores indefinidos")));
        } else {
            // The figure carries the infinite t as the finite ValorGrande, which can be compared
            // for equality; the table cell shows a sign or a word.
            EXPECT_EQ(Valor(*p, QStringLiteral("t_2_3")), ValorGrande);
            EXPECT_TRUE(t.contains(QStringLiteral("• As variáveis \"V1\" e \"V2\" não são independentes. \r")))
                << t.toStdString();
            // The infinity sign (spelt out where the Symbol font is missing), on the diagonal too.
            EXPECT_EQ(tabelas[0][2][3].trimmed(), QStringLiteral("infinito"));
            // A variable correlates 1 with itself, so 1 - r² is 0 and its t is infinite.
            EXPECT_EQ(tabelas[0][1][1].trimmed(), QStringLiteral("infinito"));
        }
    }
}

TEST_F(ItensSignificancia, ParFortementeCorrelacionadoPeloModuloDeT) {
    // Two regressors that move against each other: a strong negative partial correlation is listed too.
    Monta({{1, 2, 3, 4, 5, 6, 7, 8}, {8.1L, 6.9L, 6.2L, 4.8L, 4.1L, 3.2L, 1.9L, 1.1L}},
          {10, 12.5L, 13, 15.5L, 17, 18.5L, 21, 22.5L});
    auto teste = CriaItem(TipoTesteCorrelacoesParciais, contexto);
    Escreve(*teste);
    const long double t = Valor(*teste, QStringLiteral("t_2_3")), tc = Valor(*teste, QStringLiteral("tc"));
    // Makes sure the pair really lies beyond the critical value on the negative side; otherwise
    // its presence in the list would say nothing about the use of the modulus.
    ASSERT_LT(t, -tc);
    EXPECT_EQ(Figura(*teste, QStringLiteral("fortes")).Textos.value(0), QStringLiteral("2-3"));
    EXPECT_TRUE(Texto(*teste).contains(QStringLiteral("são fortemente correlacionadas.\r")));
}

TEST_F(ItensSignificancia, SubtabelasRepetemAColunaDosNomes) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    auto item = CriaItem(TipoCorrelacoesParciais, contexto);
    auto* p = static_cast<TIL_CorrelacoesParciais*>(item.get());
    p->IniciaEscrita(editor.get(), 0);
    p->CalculaLayout();
    // Narrow page: every matrix column goes in a table of its own, each beginning with the names.
    p->LarguraUtil = p->LargurasColunas[0] + p->LargurasColunas[1] / 2;
    // The columns are equally wide, so the page now takes 1.5 columns while the names and one
    // matrix column need 2. The split must still give each table one matrix column, or it would
    // never get through the four.
    p->DivideColunas();
    ASSERT_EQ(p->Subtabelas.size(), 4u);
    for (size_t m = 0; m < 4; ++m) EXPECT_EQ(p->Subtabelas[m], (std::vector<int>{0, int(m) + 1}));
    // With equal widths every column has the widest measure plus the margins, the names' column too.
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(p->LargurasColunas[size_t(c)], p->LargurasColunas[0]);
}

TEST_F(ItensSignificancia, MaiorPalavraEtDaCorrelacao) {
    // The space after a word counts in its length and is returned with it: "Preço " has 6
    // characters and wins over the 5 of "total", which ends the text.
    EXPECT_EQ(MaiorPalavra(QStringLiteral("Área útil construída")), QStringLiteral("construída"));
    EXPECT_EQ(MaiorPalavra(QStringLiteral("Preço total")), QStringLiteral("Preço "));
    EXPECT_EQ(MaiorPalavra(QStringLiteral("Sem")), QStringLiteral("Sem"));
    // A correlation this close to 1 is taken as 1, which keeps the division by 1 - r² from giving
    // an enormous and meaningless t.
    EXPECT_EQ(TDaCorrelacao(1 - 1e-11L, 5), ValorGrande);
    EXPECT_EQ(TDaCorrelacao(std::nanl(""), 5), ValorGrande);
    // No degrees of freedom gives an invalid result, not an infinite one.
    EXPECT_TRUE(std::isnan(TDaCorrelacao(0.5L, 0)));
    // t = r * sqrt(gl) / sqrt(1 - r²): 0.6 * 3 / 0.8 = 2.25, with 9 degrees of freedom.
    EXPECT_GE(Digitos(TDaCorrelacao(0.6L, 9), 0.6L * 3 / 0.8L), NoveDigitos);
}

} // namespace
