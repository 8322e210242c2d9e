// The figures of the report items as results, apart from their writing: each result function against an
// independent reference, and the readings they choose over tables of cases at their limits.
#include "AmostraDeAnalise.h"
#include "report_items/core/estatisticas/EstatisticasBasicas.h"
#include "report_items/core/estatisticas/EstatisticasCorrelacoesParciais.h"
#include "report_items/core/estatisticas/EstatisticasFormacaoValor.h"
#include "report_items/core/estatisticas/EstatisticasInfluencia.h"
#include "report_items/core/estatisticas/EstatisticasKolmogorov.h"
#include "report_items/core/estatisticas/EstatisticasSequencias.h"
#include "report_items/core/estatisticas/EstatisticasUnicaudal.h"

#include "regression/core/Distribuicoes.h"
#include "report_items/core/EstimativasDoAvaliando.h"

#include <algorithm>
#include <cmath>

namespace {

// Adds nothing to its base and only names the suite. The usual path of a test is Monta, which
// loads and fits a sample, then a result function that reads the fitted system, then the same
// figure worked out again from the transformed values Yt and X.
class EstatisticasDosItens : public AmostraDeAnalise {};

// A matrix of k variables whose pairs of independent variables (2..k) take the given values in the order
// (2,3), (2,4), ..., (3,4), ...; the dependent correlates 0.1 with each.
tCorrelacoesParciais MatrizComPares(int k, const std::vector<long double>& pares) {
    tCorrelacoesParciais m;
    m.Variaveis = k;
    // The matrix is stored by rows, the element (a, b) counted from 1 being at (a - 1) * k + (b -
    // 1). All starts at 0.1, then the diagonal and the pairs are overwritten, so 0.1 is left only
    // in the row and column of the dependent.
    m.Correlacoes.assign(size_t(k) * k, 0.1L);
    size_t i = 0;
    for (int a = 1; a <= k; ++a) m.Correlacoes[size_t(a - 1) * k + (a - 1)] = 1;
    for (int a = 2; a <= k; ++a)
        for (int b = a + 1; b <= k; ++b) {
            // Pairs beyond the end of the list are taken as 0.
            const long double r = i < pares.size() ? pares[i] : 0;
            ++i;
            // Both halves are written, so the result does not depend on which variable of a pair
            // is asked for first.
            m.Correlacoes[size_t(a - 1) * k + (b - 1)] = m.Correlacoes[size_t(b - 1) * k + (a - 1)] = r;
        }
    return m;
}

// Spells out groups of a count and a value in the given order: {9, 0.01} and {1, -0.05} give ten
// values with the -0.05 last. The first group therefore lands on the pair (2,3).
std::vector<long double> Repete(std::initializer_list<std::pair<int, long double>> grupos) {
    std::vector<long double> v;
    for (const auto& [vezes, r] : grupos) v.insert(v.end(), size_t(vezes), r);
    return v;
}

TEST_F(EstatisticasDosItens, CorrelacoesParciaisDoSistemaConferemComResiduosDeAjustesIndependentes) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        const tCorrelacoesParciais m = CorrelacoesParciais(sistema);
        // The dependent goes first and the regressors after it, so variable j of the matrix is v[j
        // - 1], the numbering the comparisons below rely on.
        std::vector<std::vector<long double>> v{Yt};
        v.insert(v.end(), X.begin(), X.end());
        const int k = int(v.size());
        ASSERT_EQ(m.Variaveis, k);
        EXPECT_FALSE(m.TemIndefinida());
        // The partial correlation of a and b is the correlation of their residuals on all the other variables.
        for (int A = 1; A <= k; ++A)
            for (int B = A + 1; B <= k; ++B) {
                std::vector<std::vector<long double>> outras;
                for (int j = 1; j <= k; ++j)
                    if (j != A && j != B) outras.push_back(v[size_t(j - 1)]);
                // What is left of y once the other variables have explained all they can in a
                // separate least squares fit.
                const auto residuos = [&](const std::vector<long double>& y) {
                    const AjusteIndependente f(outras, y);
                    std::vector<long double> e;
                    for (size_t i = 0; i < y.size(); ++i) {
                        std::vector<long double> xi;
                        for (const auto& c : outras) xi.push_back(c[i]);
                        e.push_back(y[i] - f.Estimativa(xi));
                    }
                    return e;
                };
                const auto ea = residuos(v[size_t(A - 1)]), eb = residuos(v[size_t(B - 1)]);
                // No mean is taken off, since the residuals of a fit with a constant term already
                // sum to zero.
                long double sab = 0, saa = 0, sbb = 0;
                for (size_t i = 0; i < ea.size(); ++i) {
                    sab += ea[i] * eb[i];
                    saa += ea[i] * ea[i];
                    sbb += eb[i] * eb[i];
                }
                EXPECT_GE(Digitos(m.Correlacao(A, B), sab / std::sqrt(saa * sbb)), NoveDigitos) << A << " " << B;
                EXPECT_GE(Digitos(m.Correlacao(B, A), m.Correlacao(A, B)), NoveDigitos);
            }
        // Positions outside 1..k have to give NaN and not a neighbouring element of the flat
        // storage.
        EXPECT_TRUE(std::isnan(m.Correlacao(0, 1)));
        EXPECT_TRUE(std::isnan(m.Correlacao(1, k + 1)));
    }
}

TEST_F(EstatisticasDosItens, LeituraDaColinearidadeResidualPelasContagensDosPares) {
    using L = tLeituraDaColinearidade;
    const long double nan = std::nanl("");
    // Six variables: ten pairs of independent variables; 60 % of them is 6, 40 % is 4.
    const struct {
        const char* nome;
        int k;
        std::vector<long double> pares;
        // The reading comes from counts, so the cases sit on the thresholds: six strong pairs in
        // ten are generalized, four are significant, and a single one is read by its company, as
        // isolated among very low pairs or as structural when five low ones go with it.
        L leitura;
        bool generalizada;
        // Classes go by absolute value and include their lower end: 0.0499 falls in the first,
        // 0.05 in the second, 0.15 in the third, 0.3999 in the fourth and 0.4 in the fifth. An
        // undefined pair enters no class, so the last case adds up to 9 and not 10.
        std::array<int, 5> classes;
    } casos[] = {
        {"nenhum par", 2, {}, L::Imperceptivel, false, {0, 0, 0, 0, 0}},
        {"todos abaixo de 0,05", 6, Repete({{10, -0.0499L}}), L::Imperceptivel, false, {10, 0, 0, 0, 0}},
        {"0,05 já é muito baixa", 6, Repete({{9, 0.01L}, {1, -0.05L}}), L::MuitoBaixa, false, {9, 1, 0, 0, 0}},
        {"60 % muito baixos", 6, Repete({{6, 0.1L}, {4, 0.2L}}), L::ParesRelevantes, false, {0, 6, 4, 0, 0}},
        {"só baixas ou relevantes",
         6,
         Repete({{5, 0.15L}, {5, -0.3999L}}),
         L::SoBaixaOuRelevante,
         false,
         {0, 0, 5, 5, 0}},
        {"disseminada", 6, Repete({{5, 0.1L}, {5, 0.35L}}), L::Disseminada, true, {0, 5, 0, 5, 0}},
        {"toda forte", 6, Repete({{10, -0.4L}}), L::TodaForte, true, {0, 0, 0, 0, 10}},
        {"60 % fortes", 6, Repete({{6, 0.5L}, {4, 0.01L}}), L::ForteGeneralizada, true, {4, 0, 0, 0, 6}},
        {"40 % fortes", 6, Repete({{4, 0.5L}, {6, 0.01L}}), L::ForteSignificativa, true, {6, 0, 0, 0, 4}},
        {"um forte entre muito baixos", 6, Repete({{1, 0.5L}, {9, 0.01L}}), L::FortePontual, false, {9, 0, 0, 0, 1}},
        {"um forte entre baixos", 6, Repete({{1, 0.5L}, {5, 0.2L}, {4, 0.01L}}), L::Estrutural, false, {4, 0, 5, 0, 1}},
        {"um par indefinido", 6, Repete({{1, nan}, {9, 0.01L}}), L::Indeterminada, false, {9, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const tColinearidadeResidual r = ColinearidadeResidual(MatrizComPares(c.k, c.pares));
        // Pairs among the k - 1 independent variables: 5 * 4 / 2 = 10 for six variables, and 0 for
        // two.
        EXPECT_EQ(r.Pares, (c.k - 1) * (c.k - 2) / 2);
        EXPECT_EQ(r.Leitura, c.leitura);
        EXPECT_EQ(r.Generalizada, c.generalizada);
        // Only the first pair is looked at, so a new case with an undefined pair has to put it
        // first and have just one. The test for an empty list comes before front(), which has no
        // meaning on an empty vector.
        EXPECT_EQ(r.Indefinidas, std::isnan(c.pares.empty() ? 0 : c.pares.front()) ? 1 : 0);
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r.Classes[i], c.classes[i]) << i;
    }
}

TEST_F(EstatisticasDosItens, EfeitoParcialNosLimitesDasClasses) {
    using E = tEfeitoParcial;
    // The sign is ignored and each limit belongs to the class above it: -0.05 is already very
    // reduced, 0.15 low and -0.30 relevant, while values just under them stay in the class below.
    const struct {
        long double r;
        E efeito;
    } casos[] = {{std::nanl(""), E::Indefinido},
                 {0.0499L, E::NaoSignificativo},
                 {-0.05L, E::MuitoReduzido},
                 {0.1499L, E::MuitoReduzido},
                 {0.15L, E::Baixo},
                 {-0.2999L, E::Baixo},
                 {-0.30L, E::Relevante},
                 {1, E::Relevante}};
    for (const auto& c : casos) EXPECT_EQ(EfeitoParcial(c.r), c.efeito) << double(c.r);
}

TEST_F(EstatisticasDosItens, TesteDasCorrelacoesParciaisListaOsParesNaOrdem) {
    const long double nan = std::nanl("");
    // Pairs (2,3) undefined, (2,4) strongly negative, (3,4) weak.
    const tCorrelacoesParciais m = MatrizComPares(4, {nan, -0.9L, 0.01L});
    const tTesteCorrelacoesParciais t = TesteCorrelacoesParciais(m, 20, 0.05L);
    // Elements less variables: 20 - 4 = 16.
    EXPECT_EQ(t.GrausDeLiberdade, 16);
    ASSERT_TRUE(t.CriticoValido);
    // The test has two tails, so the 0.05 is split between them and the quantile is that of 0.975,
    // about 2.12 with 16 degrees.
    EXPECT_GE(Digitos(t.TCritico, alglib::invstudenttdistribution(16, 1 - 0.05 / 2)), NoveDigitos);
    // Two conclusions for three pairs: the undefined (2,3) is reported as not independent, (2,4)
    // as strong, and the weak (3,4) is left out, its t being only about 0.04.
    ASSERT_EQ(t.Conclusoes.size(), 2u);
    EXPECT_EQ(t.Conclusoes[0].a, 2);
    EXPECT_EQ(t.Conclusoes[0].b, 3);
    EXPECT_TRUE(t.Conclusoes[0].NaoIndependentes);
    EXPECT_EQ(t.Conclusoes[1].b, 4);
    EXPECT_FALSE(t.Conclusoes[1].NaoIndependentes);
    EXPECT_TRUE(t.AlgumNaoIndependente() && t.AlgumForte());
    // The statistic is r * sqrt(degrees) / sqrt(1 - r²): -0.9 * 4 / sqrt(0.19) is about -8.26, far
    // beyond the critical value.
    EXPECT_GE(Digitos(TDaCorrelacaoParcial(m, 2, 4, 16), -0.9L * 4 / std::sqrt(1 - 0.81L)), NoveDigitos);
    // A variable number outside the matrix gives 0, and a variable paired with itself has r = 1,
    // where the divisor is 0 and the large value stands for infinity.
    EXPECT_EQ(TDaCorrelacaoParcial(m, 0, 4, 16), 0);
    EXPECT_EQ(TDaCorrelacaoParcial(m, 3, 3, 16), ValorGrande);

    // Without degrees of freedom the critical value fails: only the pair that is not independent is named, and
    // the caller's math error flag is left as it was.
    ErroMatematico = 0;
    // Four elements and four variables leave 4 - 4 = 0 degrees of freedom.
    const tTesteCorrelacoesParciais sem = TesteCorrelacoesParciais(m, 4, 0.05L);
    EXPECT_EQ(ErroMatematico, 0);
    EXPECT_FALSE(sem.CriticoValido);
    // The pair (2,4) disappears from the list, since there is no critical value to hold its t
    // against; the undefined pair needs none.
    ASSERT_EQ(sem.Conclusoes.size(), 1u);
    EXPECT_TRUE(sem.Conclusoes[0].NaoIndependentes);
    EXPECT_FALSE(sem.AlgumForte());
}

TEST_F(EstatisticasDosItens, SinaisDosResiduosNaOrdemDaAmostra) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        const AjusteIndependente f = Completo();
        int positivos = 0, sequencias = 0;
        bool anterior = false;
        for (size_t i = 0; i < Yt.size(); ++i) {
            // A residual of exactly zero counts as positive, and the function has to agree with
            // this for both counts to match.
            const bool p = Residuo(f, i) >= 0;
            positivos += p;
            // A run starts at the first element and at each change of sign: the signs + + - + make
            // three runs.
            sequencias += i == 0 || p != anterior;
            anterior = p;
        }
        const tSinaisDosResiduos s = SinaisDosResiduos(sistema);
        EXPECT_EQ(s.Positivos, positivos);
        EXPECT_EQ(s.Negativos, int(Yt.size()) - positivos);
        EXPECT_EQ(s.Sequencias, sequencias);
    }
}

TEST_F(EstatisticasDosItens, TesteDeSequenciasESinaisNosCasosSemDispersao) {
    // Two tails again: the quantile of 0.975, about 1.96.
    const long double zc = alglib::invnormaldistribution(1 - 0.05 / 2);
    const struct {
        const char* nome;
        // Positives, negatives and runs, in that order. With 5 and 5 the expected number of runs
        // is 2 * 5 * 5 / 10 + 1 = 6, so 6 passes as random, while 10 and 2 are both too far from
        // it, on opposite sides.
        tSinaisDosResiduos sinais;
        // The two verdicts are independent. Eight equal signs allow no runs test, yet the signs
        // test still answers: 8 against a mean of 4 is z = 4 / 1.414, about 2.83, not symmetric.
        // One element gives 0.5 / 0.5 = 1, within the limit.
        bool calculavel, aleatorio, simetrico;
    } casos[] = {
        // Alternating signs: more runs than chance gives.
        {"alternados", {5, 5, 10}, true, false, true},  {"dois blocos", {5, 5, 2}, true, false, true},
        {"ao acaso", {5, 5, 6}, true, true, true},      {"um só sinal", {8, 0, 1}, false, false, false},
        {"um elemento", {1, 0, 1}, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int n = c.sinais.Positivos + c.sinais.Negativos;
        const tTesteSequencias t = TesteSequencias(c.sinais, n, 0.05L);
        // The normal quantile of the program is a rational approximation good to about four digits.
        EXPECT_NEAR(double(t.ZCritico), double(zc), 1e-3);
        EXPECT_EQ(t.SequenciasCalculavel, c.calculavel);
        // When the runs test cannot be made, both of its z values are NaN, so that no number
        // passes for a result.
        EXPECT_EQ(std::isnan(t.ZInferior) && std::isnan(t.ZSuperior), !c.calculavel);
        EXPECT_EQ(t.Aleatorio, c.aleatorio);
        EXPECT_EQ(t.Simetrico, c.simetrico);
        EXPECT_EQ(t.MediaDosSinais, n / 2.0L);
    }
    // No element: the signs test has no z and no verdict.
    const tTesteSequencias vazio = TesteSequencias({}, 0, 0.05L);
    // With no element both the mean and the deviation of the signs are 0, and the quotient is not
    // a finite number.
    EXPECT_FALSE(std::isfinite(vazio.ZSinais));
    EXPECT_FALSE(vazio.Simetrico);
    EXPECT_FALSE(vazio.SequenciasCalculavel);
}

TEST_F(EstatisticasDosItens, UnicaudalConfereComAjusteIndependente) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        // Here k counts the regressors and the constant, so n - k are the degrees of freedom of
        // the residuals.
        const int n = int(Yt.size()), k = int(X.size()) + 1;
        // The two lists hold one entry for each regressor, without the constant: first the trends,
        // all not informed, then the behaviours, all direct.
        const tSignificanciaUnicaudal r = SignificanciaUnicaudal(sistema, std::vector<int>(size_t(k - 1), 0),
                                                                 std::vector<int>(size_t(k - 1), 1), 0.1L);
        ASSERT_FALSE(r.TCriticoFalhou);
        // The whole 0.1 goes to one tail, so the quantile is that of 0.9, without the halving of a
        // two-tailed test.
        EXPECT_GE(Digitos(r.TCritico, alglib::invstudenttdistribution(n - k, 1 - 0.1)), NoveDigitos);
        const AjusteIndependente f = Completo();
        // The list has k places and place 0 is not a regressor, which is why the loop starts at 1.
        ASSERT_EQ(r.Regressores.size(), size_t(k));
        for (int i = 1; i < k; ++i) {
            // A unit vector picks one diagonal element of the inverse matrix out of the quadratic
            // form; times s2 it is the variance of coefficient i, and the coefficient over its
            // root is t.
            std::vector<long double> e(size_t(k), 0);
            e[size_t(i)] = 1;
            const long double t = f.b[size_t(i)] / std::sqrt(f.s2 * f.Quadratica(e));
            EXPECT_GE(Digitos(r.Regressores[size_t(i)].t, t), NoveDigitos) << i;
            // The probability is a percentage and covers one tail, whatever the sign of t. It is
            // held to 8 digits, one looser than t itself.
            EXPECT_GE(
                Digitos(r.Regressores[size_t(i)].p, 100 * alglib::studenttdistribution(n - k, -double(std::fabs(t)))),
                8)
                << i;
        }
        // Each regressor gets exactly one of the three verdicts.
        EXPECT_EQ(r.Aceitas + r.Rejeitadas + r.Inconclusivas, k - 1);
    }
}

TEST_F(EstatisticasDosItens, VereditoUnicaudalPorTendenciaEComportamento) {
    // Price falls with the plain distance: a negative t.
    std::vector<long double> dist, preco;
    for (int d = 1; d <= 10; ++d) {
        dist.push_back(d);
        // The small term in d % 3 keeps the points off a perfect line, where the residual variance
        // would be 0 and t would have no finite value: the first prices are 472.5, 445 and 410.
        preco.push_back(500 - 30 * d + (d % 3) * 2.5L);
    }
    Monta({dist}, preco);
    using S = tSignificanciaUnicaudal;
    // Half the significance of the t itself puts the critical value above it.
    const long double propria = SignificanciaUnicaudal(sistema, {0}, {0}, 0.1L).Regressores[1].p / 100;
    // Were it 0, half of it would be 0 as well and the last case would not have a valid
    // significance level.
    ASSERT_GT(propria, 0);
    const struct {
        const char* nome;
        // In both fields 1 is direct, 2 inverse and 0 unknown. As t is negative in all the cases,
        // only behaviour 2 agrees with the data.
        int comportamento, tendencia;
        long double significancia;
        int veredito, motivo;
        bool negativoProporcional;
    } casos[] = {
        {"inversa esperada", 2, 2, 0.1L, S::Aceita, S::MotivoAceita, false},
        {"tendência não informada", 2, 0, 0.1L, S::Inconclusivo, S::MotivoSemTendencia, false},
        {"tendência contrária", 2, 1, 0.1L, S::Rejeitada, S::MotivoTendenciaDiferente, false},
        {"sinal contrário ao comportamento", 1, 1, 0.1L, S::Rejeitada, S::MotivoSinalTrocado, true},
        {"comportamento não identificado", 0, 2, 0.1L, S::Rejeitada, S::MotivoSemComportamento, false},
        {"t abaixo do crítico", 2, 2, propria / 2, S::Rejeitada, S::MotivoTAbaixo, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The function takes the trend before the behaviour, the reverse of the fields of the
        // table above.
        const S r = SignificanciaUnicaudal(sistema, {c.tendencia}, {c.comportamento}, c.significancia);
        ASSERT_FALSE(r.TCriticoFalhou);
        ASSERT_LT(r.Regressores[1].t, 0);
        EXPECT_EQ(r.Regressores[1].veredito, c.veredito);
        EXPECT_EQ(r.Regressores[1].motivo, c.motivo);
        EXPECT_EQ(r.Regressores[1].tendencia, c.tendencia);
        // The one reason met is the first of the list.
        EXPECT_EQ(r.Motivos[c.motivo], 1);
        EXPECT_EQ(r.NumeroJustificativas, 1);
        // Set only when the behaviour was declared direct and t came out negative; the opposite
        // flag below cannot be set while t is negative.
        EXPECT_EQ(r.TNegativoProporcional, c.negativoProporcional);
        EXPECT_FALSE(r.TPositivoInverso);
        EXPECT_EQ(r.Aceitas + r.Rejeitadas + r.Inconclusivas, 1);
    }
}

TEST_F(EstatisticasDosItens, KolmogorovConfereComResiduosDeAjusteIndependente) {
    // The normal distribution function, independently: 1/2 erfc(-x/sqrt(2)).
    const auto normal = [](long double x) { return 0.5L * std::erfc(-x / std::sqrt(2.0L)); };
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        // A value that no error check sets here, so the test can see that the function gives the
        // caller's flag back unchanged. It returns to 0 right after, or later calculations could
        // take the 7 for an error of their own.
        ErroMatematico = 7;
        const tTesteKolmogorov t = TesteKolmogorov(sistema, 0.05L);
        EXPECT_EQ(ErroMatematico, 7);
        ErroMatematico = 0;
        const AjusteIndependente f = Completo();
        const int n = int(Yt.size());
        std::vector<std::pair<long double, int>> e;
        long double media = 0;
        for (int i = 0; i < n; ++i) {
            // Keeps the element's number, counted from 1, beside its residual, so that the number
            // survives the sorting and can be compared with Elemento.
            e.push_back({Residuo(f, size_t(i)), i + 1});
            media += e.back().first / n;
        }
        std::sort(e.begin(), e.end());
        ASSERT_EQ(t.Posicoes.size(), size_t(n));
        long double maior = 0;
        for (int i = 1; i <= n; ++i) {
            const tTesteKolmogorov::tPosicao& p = t.Posicoes[size_t(i - 1)];
            // The residual is standardized with the regression's own deviation, whose divisor is n
            // - k, not with the plain deviation of the residuals.
            const long double F = normal((e[size_t(i - 1)].first - media) / std::sqrt(f.s2));
            EXPECT_EQ(p.Elemento, e[size_t(i - 1)].second) << i;
            EXPECT_TRUE(p.Residuo.Valida && p.F.Valida && p.Esquerda.Valida && p.Direita.Valida) << i;
            EXPECT_GE(Digitos(p.Residuo.Valor, e[size_t(i - 1)].first - media), NoveDigitos) << i;
            // The program's normal function is an approximation with an error below 7.5e-8.
            EXPECT_NEAR(double(p.F.Valor), double(F), 7.5e-8) << i;
            EXPECT_EQ(p.G, static_cast<long double>(i) / n);
            // The sample's distribution jumps at each residual, from (i - 1)/n to i/n, so the
            // theoretical curve is compared with both ends of the step. With n = 10, i = 3 and F =
            // 0.24 the left difference is 0.04 and the right one 0.06; looking at one end only
            // could miss the greatest.
            EXPECT_NEAR(double(p.Esquerda.Valor), double(std::fabs(F - (i - 1.0L) / n)), 7.5e-8) << i;
            EXPECT_NEAR(double(p.Direita.Valor), double(std::fabs(F - 1.0L * i / n)), 7.5e-8) << i;
            maior = std::max({maior, std::fabs(F - (i - 1.0L) / n), std::fabs(F - 1.0L * i / n)});
        }
        EXPECT_NEAR(double(t.MaiorDiferenca), double(maior), 7.5e-8);
        // The level is kept as a whole percentage, 0.05 becoming 5, and the critical value is
        // looked up with it and n.
        EXPECT_EQ(t.Nivel, 5);
        EXPECT_EQ(t.Critico, ValorCriticoKolmogorov(5, n));
        EXPECT_TRUE(t.CriticoValido);
    }
}

TEST_F(EstatisticasDosItens, KolmogorovNivelArredondadoIgualdadeESemOrdemDosResiduos) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    // 0.15 is 14.999... in binary: the level is rounded to the table's column.
    const tTesteKolmogorov t = TesteKolmogorov(sistema, 0.15L);
    EXPECT_EQ(t.Nivel, 15);
    // A difference equal to the critical value already rejects normality. The next line raises the
    // critical value by the smallest step a long double can take, and the rejection has to
    // disappear.
    EXPECT_TRUE(KolmogorovRejeitaNormalidade(t.MaiorDiferenca, t.MaiorDiferenca));
    EXPECT_FALSE(KolmogorovRejeitaNormalidade(t.MaiorDiferenca, std::nextafter(t.MaiorDiferenca, 1.0L)));
    // Residuals not yet ordered give no positions and no difference, but the critical value stands.
    LiberaVetorDeInteiros(sistema.OrdemDosResiduos);
    const tTesteKolmogorov sem = TesteKolmogorov(sistema, 0.15L);
    EXPECT_TRUE(sem.Posicoes.empty());
    EXPECT_EQ(sem.MaiorDiferenca, 0);
    // The critical value depends on the level and the number of elements, not on the order of the
    // residuals.
    EXPECT_EQ(sem.Critico, t.Critico);
}

// Two passes: the mean, then the squares of the deviations from it.
std::pair<long double, long double> MediaEDesvio(const std::vector<long double>& v) {
    long double media = 0, q = 0;
    for (long double x : v) media += x / v.size();
    for (long double x : v) q += (x - media) * (x - media);
    return {media, std::sqrt(q / (v.size() - 1))};
}

TEST_F(EstatisticasDosItens, EstatisticasBasicasConferemComCalculoIndependente) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        const int n = int(Yt.size()), k = int(X.size()) + 1;
        ErroMatematico = 7;
        // The last two arguments set the minimum sample size: the first is multiplied by the
        // number of regressors and the second added. With three variables, 2 * 2 + 3 = 7 elements.
        const tEstatisticasBasicas b = EstatisticasBasicas(sistema, k, 2, 3);
        EXPECT_EQ(ErroMatematico, 7);
        ErroMatematico = 0;
        EXPECT_EQ(b.n, n);
        EXPECT_EQ(b.GrausDeLiberdade, n - k);
        EXPECT_EQ(b.MinimoDeElementos, 2 * (k - 1) + 3);
        ASSERT_TRUE(b.DesvioDaRegressao.Valida);
        EXPECT_GE(Digitos(b.DesvioDaRegressao.Valor, std::sqrt(Completo().s2)), NoveDigitos);
        ASSERT_EQ(b.Variaveis.size(), size_t(k));
        // These work on the values as typed, before the transformations, while the basic
        // statistics work on the transformed ones.
        const std::vector<tEstatisticaBruta> r = EstatisticasBrutas(sistema);
        ASSERT_EQ(r.size(), size_t(k));
        for (int j = 1; j <= k; ++j) {
            SCOPED_TRACE(j);
            // Position 1 is the dependent and the regressors start at 2, hence the j - 2 into X.
            const std::vector<long double>& t = j == 1 ? Yt : X[size_t(j - 2)];
            const auto [media, desvio] = MediaEDesvio(t);
            const tEstatisticasBasicas::tVariavel& v = b.Variaveis[size_t(j - 1)];
            EXPECT_GE(Digitos(v.Media.Valor, media), NoveDigitos);
            EXPECT_GE(Digitos(v.Desvio.Valor, desvio), NoveDigitos);
            // The coefficient of variation is a percentage and has no sign, even when the mean is
            // negative.
            EXPECT_GE(Digitos(v.Coeficiente.Valor, std::fabs(desvio * 100 / media)), NoveDigitos);
            EXPECT_TRUE(v.Media.Valida && v.Desvio.Valida && v.Coeficiente.Valida);

            // The raw columns of the sample and not Yt and X, so a mix-up of the two scales shows
            // in each sample with a transformed variable.
            const std::vector<long double>& x = j == 1 ? a.y : a.x[size_t(j - 2)];
            const auto [mediaBruta, desvioBruto] = MediaEDesvio(x);
            const tEstatisticaBruta& e = r[size_t(j - 1)];
            EXPECT_EQ(e.Valores, n);
            EXPECT_GE(Digitos(e.Media, mediaBruta), NoveDigitos);
            EXPECT_GE(Digitos(e.Desvio, desvioBruto), NoveDigitos);
            // Exact equality is right here, because an extreme is one of the values and goes
            // through no arithmetic.
            EXPECT_EQ(e.Minimo, *std::min_element(x.begin(), x.end()));
            EXPECT_EQ(e.Maximo, *std::max_element(x.begin(), x.end()));
            EXPECT_EQ(e.Amplitude, e.Maximo - e.Minimo);
            EXPECT_GE(Digitos(e.Coeficiente, std::fabs(100 * desvioBruto / mediaBruta)), NoveDigitos);
        }
    }
}

TEST_F(EstatisticasDosItens, EstatisticasBasicasSemDesvioOuSemMedia) {
    // Two elements and one regressor: no degree of freedom is left for the regression's deviation (the fit says
    // so, and its figures stand).
    Coluna(1, QStringLiteral("V1"), std::vector<long double>{1, 2});
    Coluna(2, QStringLiteral("Y"), std::vector<long double>{3, 5});
    // Each pair is a column and its transformation code, with the dependent first: column 2, then
    // column 1. The result is not asserted, since this fit reports its lack of degrees of freedom.
    Ajusta({{2, 1}, {1, 1}});
    const tEstatisticasBasicas duas = EstatisticasBasicas(sistema, 2, 0, 0);
    EXPECT_EQ(duas.GrausDeLiberdade, 0);
    EXPECT_FALSE(duas.DesvioDaRegressao.Valida);
    // The variables keep their own deviations, which need only two values: 3 and 5 have mean 4 and
    // deviation sqrt(2).
    EXPECT_TRUE(duas.Variaveis[0].Desvio.Valida);

    // The regressor's mean is exactly 0: its variation is undefined, not invalid; the dependent's is a number.
    planilha.Reinicia();
    // The regressor's values cancel out exactly to a mean of 0, while the dependent's mean is 32 /
    // 5 = 6.4.
    Monta({{-2, -1, 0, 1, 2}}, {3, 5.5L, 6, 8.5L, 9});
    const tEstatisticasBasicas nula = EstatisticasBasicas(sistema, 2, 0, 0);
    EXPECT_FALSE(nula.Variaveis[0].MediaNula);
    EXPECT_TRUE(nula.Variaveis[1].MediaNula);
    EXPECT_FALSE(nula.Variaveis[1].Coeficiente.Valida);
    EXPECT_FALSE(std::isfinite(EstatisticasBrutas(sistema)[1].Coeficiente));

    // A single element has no deviation, and so no variation either.
    planilha.Reinicia();
    modalidade.Modalidade = 1;
    Coluna(1, QStringLiteral("Valor"), std::vector<long double>{10});
    // A fit with a single column, the dependent, and so with k = 1.
    Ajusta({{1, 1}});
    const tEstatisticasBasicas uma = EstatisticasBasicas(sistema, 1, 0, 1);
    ASSERT_EQ(uma.Variaveis.size(), 1u);
    EXPECT_TRUE(uma.Variaveis[0].Media.Valida);
    EXPECT_FALSE(uma.Variaveis[0].Desvio.Valida);
    EXPECT_FALSE(uma.Variaveis[0].Coeficiente.Valida);
    // Without regressors the first factor has nothing to multiply: 0 * 0 + 1 = 1.
    EXPECT_EQ(uma.MinimoDeElementos, 1);
}

TEST_F(EstatisticasDosItens, MomentosCentraisConferemComResiduosIndependentes) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        const AjusteIndependente f = Completo();
        const int n = int(Yt.size()), k = int(X.size()) + 1;
        // Indexed by the order of the moment, so places 0 and 1 stay unused.
        long double m[5] = {};
        // Central moments divide by n, not by the degrees of freedom.
        for (int i = 0; i < n; ++i)
            for (int o = 2; o <= 4; ++o) m[o] += std::pow(Residuo(f, size_t(i)), o) / n;
        const tMomentosCentrais c = MomentosCentrais(sistema);
        ASSERT_TRUE(c.TemForma);
        EXPECT_GE(Digitos(c.Momentos[2], m[2]), NoveDigitos);
        EXPECT_GE(Digitos(c.Momentos[4], m[4]), NoveDigitos);
        // Both are pure numbers, free of the unit of the residuals; the 3 taken off is the
        // fourth-moment ratio of a normal distribution, so a normal sample gives about 0.
        const long double assimetria = m[3] / std::pow(m[2], 1.5L), excesso = m[4] / (m[2] * m[2]) - 3;
        // The third moment of residuals that sum to zero is small beside its terms: compared to them.
        EXPECT_GE(Digitos(c.Assimetria.Valor, assimetria) + std::log10(std::fabs(assimetria)), NoveDigitos);
        EXPECT_GE(Digitos(c.CurtoseExcesso.Valor, excesso), NoveDigitos);
        EXPECT_EQ(c.GrausDeLiberdade, n - k);
        // The excess kurtosis of Student's distribution is 6 / (v - 4) and is finite only above
        // four degrees of freedom: with 10 degrees it is 1, with 4 there is none to compare.
        EXPECT_EQ(c.CurtoseStudentDefinida, n - k > 4);
        if (n - k > 4) {
            EXPECT_GE(Digitos(c.CurtoseStudent, 6.0L / (n - k - 4)), NoveDigitos);
        }
    }
    // Values all equal leave no deviation: no shape to measure.
    planilha.Reinicia();
    modalidade.Modalidade = 1;
    Coluna(1, QStringLiteral("Valor"), std::vector<long double>{7, 7, 7, 7, 7, 7});
    ASSERT_TRUE(Ajusta({{1, 1}}));
    // Made by hand before the moments are asked for, since they are computed from the residuals.
    sistema.CalculaResiduos();
    const tMomentosCentrais iguais = MomentosCentrais(sistema);
    EXPECT_FALSE(iguais.TemForma);
    EXPECT_FALSE(iguais.Assimetria.Valida || iguais.CurtoseExcesso.Valida);
    // Six elements and a constant leave 5 degrees, enough for Student's kurtosis: that figure
    // depends on the degrees alone and stays defined even when the sample has no shape.
    EXPECT_EQ(iguais.GrausDeLiberdade, 5);
    EXPECT_TRUE(iguais.CurtoseStudentDefinida);
}

TEST_F(EstatisticasDosItens, VariacaoDaEstimativaNosSeusLimites) {
    const struct {
        const char* nome;
        // The estimate, its lower and upper ends, the validity of the estimate, the validity of
        // the interval, and a count that is 1 where something failed.
        tEstimativaAvaliando e;
        // A fraction, compared with each side and with the amplitude separately. The amplitude 45
        // / 102.5 is about 43.9 %, so it passes 0.5 but not 0.25, while the side at +25 % passes
        // both.
        long double limite;
        // The sides are measured from the estimate and the amplitude from the centre of the
        // interval, so an invalid estimate takes away the first and leaves the second. For 5
        // within -10 and 10 it is the other way round: the sides are -300 % and +100 %, but the
        // centre is 0.
        bool definida, inferiorExcede, superiorExcede, amplitudeDefinida, amplitudeExcede;
    } casos[] = {
        // 80 and 125 around 100: -20 % and +25 %; the interval is 45 wide around a centre of 102.5.
        {"dentro", {100, 80, 125, true, true, 0}, 0.5L, true, false, false, true, false},
        {"só o máximo", {100, 80, 125, true, true, 0}, 0.22L, true, false, true, true, true},
        // A variation equal to the limit does not exceed it.
        {"igual ao limite", {100, 80, 125, true, true, 0}, 0.25L, true, false, false, true, true},
        {"estimativa nula", {0, -1, 1, true, true, 0}, 0.1L, false, false, false, false, false},
        {"estimativa inválida", {100, 80, 125, false, true, 1}, 0.1L, false, false, false, true, true},
        {"intervalo inválido", {100, 80, 125, true, false, 1}, 0.1L, false, false, false, false, false},
        // Ends of opposite signs around zero leave no centre to measure the amplitude by.
        {"centro nulo", {5, -10, 10, true, true, 0}, 0.1L, true, true, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const tVariacaoDaEstimativa v = VariacaoDaEstimativa(c.e, c.limite);
        EXPECT_EQ(v.Definida, c.definida);
        EXPECT_EQ(v.InferiorExcede, c.inferiorExcede);
        EXPECT_EQ(v.SuperiorExcede, c.superiorExcede);
        EXPECT_EQ(v.AmplitudeDefinida, c.amplitudeDefinida);
        EXPECT_EQ(v.AmplitudeExcede, c.amplitudeExcede);
    }
}

TEST_F(EstatisticasDosItens, InfluenciaConfereComAjustesIndependentes) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        const AjusteIndependente r = Completo();
        const int n = int(Yt.size()), k = r.k;
        ErroMatematico = 7;
        const tDistanciasDeCook c = DistanciasDeCook(sistema, 0.5L, true, 2);
        const tResiduosDeletados d = ResiduosDeletados(sistema);
        EXPECT_EQ(ErroMatematico, 7);
        ErroMatematico = 0;
        // The quantile at 0.5, that is, the median of the F distribution with k and n - k degrees.
        const long double F = alglib::invfdistribution(k, n - k, 0.5);
        ASSERT_FALSE(c.Falhou);
        EXPECT_GE(Digitos(c.FCritico, F), NoveDigitos);
        // The adjusted limit scales the quantile by k / (n - k): for 20 elements and k = 4 it is a
        // quarter of it.
        EXPECT_GE(Digitos(c.LimiteCritico, F * k / (n - k)), NoveDigitos);
        EXPECT_GE(Digitos(c.LimiteEmpirico, 4.0L / (n - k)), NoveDigitos);
        ASSERT_EQ(c.Distancias.size(), size_t(n));
        ASSERT_EQ(d.Elementos.size(), size_t(n));
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            const long double h = Alavanca(r, size_t(i - 1)), e = Residuo(r, size_t(i - 1));
            // The residual divided by its own deviation, which shrinks as the leverage h grows: a
            // point of high leverage pulls the line towards itself.
            const long double ri = e / std::sqrt(r.s2 * (1 - h));
            EXPECT_GE(Digitos(c.Alavancagens[size_t(i - 1)], h), NoveDigitos);
            // Cook's distance written with the studentized residual. It joins the size of the
            // residual and the leverage, and k(1 - h) makes it grow without limit as h approaches
            // 1.
            EXPECT_GE(Digitos(c.Distancias[size_t(i - 1)], ri * ri * h / (k * (1 - h))), NoveDigitos);
            // The model is fitted again without the element, so the program's shortcut formulas
            // are checked against the definition itself.
            const Deixado sem = SemOElemento(size_t(i - 1));
            const tResiduosDeletados::tElemento& x = d.Elementos[size_t(i - 1)];
            EXPECT_TRUE(x.Deletado.Valida && x.Variancia.Valida && x.Normalizado.Valida && x.Studentizado.Valida);
            EXPECT_GE(Digitos(x.Deletado.Valor, sem.deletado), NoveDigitos);
            EXPECT_GE(Digitos(x.Variancia.Valor, sem.variancia), NoveDigitos);
            // Both residuals use the variance of the fit without the element; only the studentized
            // one also corrects for the leverage, through 1 - h.
            EXPECT_GE(Digitos(x.Normalizado.Valor, e / std::sqrt(sem.variancia)), NoveDigitos);
            EXPECT_GE(Digitos(x.Studentizado.Valor, e / std::sqrt(sem.variancia * (1 - h))), NoveDigitos);
        }
    }
}

TEST_F(EstatisticasDosItens, InfluenciaSemGrausOuComAlavancagemUm) {
    // The empirical limits and the degrees they divide by.
    const struct {
        int n, k, teste;
        // Rule 1 divides 4 by the elements, 4 / 20 = 0.2; rule 2 divides it by the degrees of
        // freedom, 4 / 16 = 0.25; rule 3 is the constant 1. The last two rows have a divisor of 0
        // and no limit.
        long double limite;
    } limites[] = {{20, 3, 1, 0.2L}, {20, 4, 2, 0.25L}, {20, 4, 3, 1}, {0, 0, 1, NAN}, {4, 4, 2, NAN}};
    for (const auto& l : limites) {
        SCOPED_TRACE(std::to_string(l.n) + " " + std::to_string(l.teste));
        const long double v = LimiteEmpiricoDeCook(l.n, l.k, l.teste);
        // NaN is different from itself, so an equality would fail even when the function answers
        // as expected.
        if (std::isnan(l.limite))
            EXPECT_TRUE(std::isnan(v));
        else
            EXPECT_EQ(v, l.limite);
    }

    // Three elements and one regressor: once an element is out no degree of freedom is left, so there is no
    // variance without it and the residuals divided by it are infinite; the adjusted limit still has one degree.
    Monta({{1, 2, 4}}, {1.5L, 2.5L, 4.75L});
    const tResiduosDeletados d = ResiduosDeletados(sistema);
    for (const tResiduosDeletados::tElemento& e : d.Elementos) {
        // The deleted residual is e / (1 - h) and uses no variance, so it survives the lack of
        // degrees of freedom.
        EXPECT_TRUE(e.Deletado.Valida);
        EXPECT_FALSE(e.Variancia.Valida);
        EXPECT_EQ(e.Normalizado.Valor, ValorGrande);
        EXPECT_EQ(e.Studentizado.Valor, ValorGrande);
    }
    // Three elements less two coefficients leave the one degree that the limit divides by.
    EXPECT_FALSE(DistanciasDeCook(sistema, 0.5L, true, 1).Falhou);

    // An element the model passes through exactly has neither a distance nor deleted residuals.
    planilha.Reinicia();
    Monta({{1, 2, 3, 4, 10}}, {1, 2, 3, 4, 20});
    // The leverage is set by hand to make 1 - h exactly 0. The system's vector counts from 1 and
    // the results from 0, so element 5 is index 4 below.
    sistema.Alavancagens[5] = 1;
    const tDistanciasDeCook c = DistanciasDeCook(sistema, 0.5L, false, 1);
    EXPECT_TRUE(std::isnan(c.Distancias[4]));
    // NaN means that there is no distance to speak of, while the large value is a known distance
    // that happens to be without limit, so the two must not be treated alike.
    EXPECT_FALSE(DistanciaConhecida(c.Distancias[4]));
    EXPECT_TRUE(DistanciaConhecida(ValorGrande));
    EXPECT_FALSE(ResiduosDeletados(sistema).Elementos[4].Deletado.Valida);

    // Leverages not made: nothing can be had.
    LiberaVetor(sistema.Alavancagens);
    EXPECT_TRUE(std::isnan(DistanciasDeCook(sistema, 0.5L, false, 1).Distancias[0]));
    EXPECT_TRUE(std::isnan(ResiduosDeletados(sistema).Elementos[0].Studentizado.Valor));
}

} // namespace
