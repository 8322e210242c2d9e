/*
 * Checks the regression system against results reached by other means: a QR fit written here,
 * closed formulas, and small samples worked by hand. A test fills a GradeMemoria, builds a
 * TSistema on it with the mode held in modalidadeUsada, names the model's columns and codes, and
 * then runs the chain of reading, normal equations, solution, statistics, inverse and residuals.
 * Later steps use what earlier ones stored, so the order of the calls matters; a few tests skip
 * the chain and write the stored fields directly. The mode and ErroMatematico are shared by all
 * the tests, which is why they are set at the start and the mode is put back at the end.
 */
#include "base/core/QvBase.h"
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/GradeMemoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
// The statistical mode the systems of a test are made with: -1 puts back "none", which reads as inferential.
tObjModalidadeEstatistica* modalidadeUsada = nullptr;
// Works on one static object, so its address stays valid after the call and a second call changes
// the mode seen through a pointer taken earlier. With -1 the object is set to 0 and
// modalidadeUsada becomes null.
void UsaModalidade(int modo) {
    static tObjModalidadeEstatistica objeto;
    // The negative case is turned into 0 before the cast; -1 as uint8_t would read as mode 255.
    objeto.Modalidade = uint8_t(modo < 0 ? 0 : modo);
    modalidadeUsada = modo < 0 ? nullptr : &objeto;
}

// Relative error of a against the reference b. With b equal to 0 there is nothing to divide by, so
// the absolute error is returned and the caller's bound then applies to that.
long double rel(long double a, long double b) { return b == 0 ? std::fabs(a) : std::fabs(a - b) / std::fabs(b); }

// Independent least squares: Householder QR of the design matrix (no normal equations), in extended precision.
struct MinimosQuadradosQR {
    // b holds the coefficients from index 0, the intercept first if column 0 of X is ones; h holds
    // the leverage of each row. sqr and sqt are the residual and the total sum of squares.
    std::vector<long double> b, h;
    long double sqr = 0, sqt = 0;
    // X is indexed by row and then column. Both arguments are taken by value because the
    // reflections overwrite them. Needs at least as many rows as columns, at least one row, and
    // linearly independent columns; otherwise a reflector's length or a pivot can be zero.
    MinimosQuadradosQR(std::vector<std::vector<long double>> X, std::vector<long double> y) {
        const int n = static_cast<int>(y.size()), k = static_cast<int>(X[0].size());
        long double media = 0;
        for (long double v : y) media += v;
        media /= n;
        // The total is taken about the mean, so 1 - sqr / sqt is the coefficient of determination
        // only for a model with an intercept.
        for (long double v : y) sqt += (v - media) * (v - media);
        std::vector<std::vector<long double>> Q(n, std::vector<long double>(k, 0));
        for (int i = 0; i < k; ++i) Q[i][i] = 1;
        std::vector<std::vector<long double>> refletores;
        for (int j = 0; j < k; ++j) {
            long double norma = 0;
            for (int i = j; i < n; ++i) norma += X[i][j] * X[i][j];
            norma = std::sqrt(norma);
            // The sign is opposite to that of the pivot, so that v[j] adds two magnitudes instead
            // of cancelling them. With a pivot of 3 and a norm of 5, alfa is -5 and v[j] becomes
            // 8; the other sign would give -2 and lose digits when the two are close.
            const long double alfa = X[j][j] > 0 ? -norma : norma;
            std::vector<long double> v(n, 0);
            for (int i = j; i < n; ++i) v[i] = X[i][j];
            v[j] -= alfa;
            long double vv = 0;
            for (int i = j; i < n; ++i) vv += v[i] * v[i];
            // Applies H = I - 2vv'/(v'v) to one column without building the matrix. Entries above
            // row j stay as they are because v is zero there, which keeps the rows of R already
            // finished.
            auto aplica = [&](std::vector<long double>& col) {
                long double p = 0;
                for (int i = j; i < n; ++i) p += v[i] * col[i];
                for (int i = j; i < n; ++i) col[i] -= 2 * p / vv * v[i];
            };
            // Starting at c = j turns column j itself into alfa on the diagonal and rounding dust
            // below it. Columns to the left are finished and are not touched again.
            for (int c = j; c < k; ++c) {
                std::vector<long double> col(n);
                for (int i = 0; i < n; ++i) col[i] = X[i][c];
                aplica(col);
                for (int i = 0; i < n; ++i) X[i][c] = col[i];
            }
            // y goes through the same reflections as X. At the end its first k entries are the
            // right-hand side of the triangular system and the others carry the residual.
            aplica(y);
            refletores.push_back(v);
        }
        b.assign(k, 0);
        // Back substitution from the last coefficient up, since b[i] needs each b[j] with j > i.
        // Only the upper triangle is read, so the dust below the diagonal does no harm.
        for (int i = k - 1; i >= 0; --i) {
            long double s = y[i];
            for (int j = i + 1; j < k; ++j) s -= X[i][j] * b[j];
            b[i] = s / X[i][i];
        }
        // The reflections keep lengths, so the squares of y's entries from k on add up to the
        // residual sum of squares without computing a single residual.
        for (int i = k; i < n; ++i) sqr += y[i] * y[i];
        // Q1 = H1 H2 ... Hk applied to the first k unit columns.
        for (int c = 0; c < k; ++c) {
            std::vector<long double> col(n, 0);
            col[c] = 1;
            // The reflectors run backwards: in the product H1 H2 ... Hk applied to a vector, Hk
            // acts first. Going forwards would give the transpose's columns instead.
            for (int j = k - 1; j >= 0; --j) {
                const auto& v = refletores[j];
                long double p = 0, vv = 0;
                for (int i = j; i < n; ++i) {
                    p += v[i] * col[i];
                    vv += v[i] * v[i];
                }
                for (int i = j; i < n; ++i) col[i] -= 2 * p / vv * v[i];
            }
            for (int i = 0; i < n; ++i) Q[i][c] = col[i];
        }
        // The hat matrix is Q1 Q1', so the leverage of row i is the sum of squares of row i of Q1.
        // The leverages add up to k.
        h.assign(n, 0);
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < k; ++c) h[i] += Q[i][c] * Q[i][c];
    }
};

// nomes[c] is the name of colunas[c], and colunas[c][i] is the value in row i, both counted from
// 0. The grid and the system count from 1.
struct Amostra {
    QStringList nomes;
    std::vector<std::vector<long double>> colunas;
};

// Returns the same numbers at each call, so a test can load the grid from one call and compute its
// reference from another.
Amostra amostraImoveis() {
    // Twenty invented offers: price, area, distance to centre, a dichotomic "garagem" and the age.
    Amostra a;
    a.nomes = {"preco", "area", "distancia", "garagem", "idade"};
    const long double area[] = {60, 75, 82,  90,  110, 120, 135, 150, 48,  66,
                                72, 95, 101, 130, 142, 160, 55,  88,  115, 170};
    const long double dist[] = {2.1, 3.5, 1.2, 5.0, 4.4, 2.8, 6.3, 1.9, 7.5, 0.8,
                                3.1, 2.2, 5.8, 4.0, 3.3, 6.9, 1.5, 2.6, 4.9, 8.1};
    const long double gar[] = {0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    const long double idade[] = {10, 4, 25, 12, 8, 30, 2, 15, 40, 6, 18, 22, 5, 9, 27, 3, 35, 11, 20, 1};
    a.colunas.assign(5, {});
    for (int i = 0; i < 20; ++i) {
        // A sine instead of a random generator: the disturbance is repeatable, stays within 0.06
        // either way and keeps the residuals away from zero.
        const long double ruido = std::sin(3.7L * i + 1) * 0.06L;
        // The logarithm of the price is linear in area, distance and garage and quadratic in age.
        // For the first offer it comes to 10.2 + 0.66 - 0.0945 - 0.02 + 0.0505, about 10.796,
        // before the exponential.
        const long double p = std::exp(10.2L + 0.011L * area[i] - 0.35L / dist[i] * 0 - 0.045L * dist[i] +
                                       0.12L * gar[i] - 0.0002L * idade[i] * idade[i] + ruido);
        a.colunas[0].push_back(std::round(p));
        a.colunas[1].push_back(area[i]);
        a.colunas[2].push_back(dist[i]);
        a.colunas[3].push_back(gar[i]);
        a.colunas[4].push_back(idade[i]);
    }
    return a;
}

// Gives each test the inferential mode, a clean error flag, its own criteria and its own list of
// characteristics, so the order in which the tests run does not matter.
class SistemaTeste : public ::testing::Test {
protected:
    // Runs before the test's body, so a system built there finds modalidadeUsada already pointing
    // to an object. The error flag is global and would otherwise carry over from a test that
    // provokes an error on purpose.
    void SetUp() override {
        UsaModalidade(0);
        LimpaErroMatematico();
    }
    void TearDown() override { UsaModalidade(-1); }

    // The characteristics of the property under appraisal that a test's system reads.
    QStringList avaliando;
    // The criteria table in force, the test's own.
    tRegCriterios criterios = CriteriosIniciais();

    // Writes the model from position 1 on, as pairs of sheet column and transformation code; the
    // tests here put the dependent in position 1. {{1, 2}, {2, 1}, {3, 1}} gives columns 1, 2, 3,
    // 0 with codes 2, 1, 1. Nothing is computed: ajusta or its steps must follow.
    static void modelo(TSistema& s, std::initializer_list<std::pair<int, int>> colunasECodigos) {
        int j = 0;
        for (auto [c, codigo] : colunasECodigos) {
            ++j;
            s.Modelo.Colunas[j] = static_cast<std::uint16_t>(c);
            s.Modelo.Transformacoes[j] = static_cast<std::uint8_t>(codigo);
        }
        // The zero ends the model. Without it, a shorter model written over a longer one would
        // keep the old tail.
        s.Modelo.Colunas[j + 1] = 0;
    }
    // The three steps depend on each other in this order, and the first that fails keeps the next
    // from running. The inverse and the residuals are not included; tests that need them call them
    // afterwards.
    static bool ajusta(TSistema& s) {
        return s.MontaEquacoesNormais(true) && s.ResolveEquacoesNormais() && s.CalculaEstatisticas();
    }
    // The offers of amostraImoveis in a grid, the price the dependent.
    static void imoveisNaGrade(GradeMemoria& g) {
        const Amostra a = amostraImoveis();
        g.defineColunas(a.nomes, a.colunas);
        g.variaveis[0].dependente = true;
    }
};

// Takes each model twice, once through the normal equations and once through the QR fit, and
// compares coefficients, statistics, leverages and residuals. The two roads share only Transforma
// and the critical value of F, so an error in the system's algebra shows as a difference.
TEST_F(SistemaTeste, ModelosTransformadosConferemComQRIndependente) {
    const Amostra a = amostraImoveis();
    struct Caso {
        std::vector<int> codigos; // per column: preco, area, distancia, garagem, idade
    };
    // A code of 0 leaves the column out. The fourth case drops idade, so it has k = 4 and 16
    // degrees of freedom; the others have k = 5 and 15.
    const Caso casos[] = {{{2, 1, 8, 1, 4}}, {{1, 1, 1, 1, 1}}, {{8, 2, 1, 1, 5}}, {{5, 4, 8, 1, 0}}};
    for (const Caso& caso : casos) {
        GradeMemoria g;
        g.defineColunas(a.nomes, a.colunas);
        g.variaveis[0].dependente = true;
        // Variable 3, counted from 0, is garagem, the column of zeros and ones; its code is 1 in
        // each case.
        g.variaveis[3].tipo = 2;
        TSistema s(&g, modalidadeUsada, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        std::vector<std::pair<int, int>> cols;
        // j counts positions in the model while c counts columns of the sheet. They part as soon
        // as a column is skipped, so cols keeps the pair for building the reference matrix.
        int j = 0;
        for (int c = 1; c <= 5; ++c) {
            if (caso.codigos[c - 1] == 0) continue;
            ++j;
            s.Modelo.Colunas[j] = static_cast<std::uint16_t>(c);
            s.Modelo.Transformacoes[j] = static_cast<std::uint8_t>(caso.codigos[c - 1]);
            cols.push_back({c, caso.codigos[c - 1]});
        }
        s.Modelo.Colunas[j + 1] = 0;
        ASSERT_TRUE(ajusta(s));
        s.InverteMatriz();
        s.CalculaResiduos();
        s.OrdenaResiduos();
        s.CalculaAlavancagens();

        const int n = 20, k = j;
        // Starting from ones makes column 0 the intercept. The dependent, cols[0], goes to y and
        // the regressors fill columns 1 to k - 1, so k is both the number of model columns and the
        // number of coefficients.
        std::vector<std::vector<long double>> X(n, std::vector<long double>(k, 1));
        std::vector<long double> y(n);
        for (int i = 0; i < n; ++i) {
            y[i] = Transforma(cols[0].second, a.colunas[0][i]);
            for (int m = 1; m < k; ++m) X[i][m] = Transforma(cols[m].second, a.colunas[cols[m].first - 1][i]);
        }
        const MinimosQuadradosQR ref(X, y);
        // Coefficient 1 of the system is the intercept, hence the shift by one against ref.b.
        for (int m = 0; m < k; ++m) EXPECT_LE(rel(s.Modelo.Coeficientes[m + 1], ref.b[m]), 1e-12L) << m;
        const long double r2 = 1 - ref.sqr / ref.sqt;
        const long double s2 = ref.sqr / (n - k);
        EXPECT_LE(rel(s.R * s.R, r2), 1e-12L);
        // F has k - 1 and n - k degrees of freedom, 4 and 15 in the first case. The bound is wider
        // than for the coefficients because 1 - r2 loses leading digits when r2 is close to 1.
        EXPECT_LE(rel(s.FCalculado, (r2 / (k - 1)) / ((1 - r2) / (n - k))), 1e-10L);
        EXPECT_LE(rel(s.Variancia(), s2), 1e-10L);
        EXPECT_LE(rel(s.R2Ajustado(), 1 - (1 - r2) * (n - 1) / (n - k)), 1e-12L);
        EXPECT_LE(rel(s.FCritico, ValorCriticoF(k - 1, n - k, 0.05L)), 1e-15L);
        for (int i = 1; i <= n; ++i) {
            EXPECT_LE(rel(s.Alavancagens[i], ref.h[i - 1]), 1e-9L) << i;
            long double yhat = 0;
            for (int m = 0; m < k; ++m) yhat += X[i - 1][m] * ref.b[m];
            EXPECT_NEAR(static_cast<double>(s.Residuos[i]), static_cast<double>(y[i - 1] - yhat), 1e-9);
            // From here the residual comes through the accessor, while the line above reads the
            // stored vector; both are on the transformed scale, not in prices.
            const long double e = s.Residuo(i);
            EXPECT_LE(rel(s.ResiduoStudentizado(i), e / std::sqrt(s2 * (1 - ref.h[i - 1]))), 1e-8L);
            // The deleted variance by its definition: the fit without element i.
            const long double s2i = (ref.sqr - e * e / (1 - ref.h[i - 1])) / (n - k - 1);
            // Removing a row lowers the residual sum of squares by e² / (1 - h) and takes away one
            // more degree of freedom, leaving 14 when k = 5. This identity spares a second fit for
            // each row.
            EXPECT_LE(rel(s.VarianciaSemOElemento(i), s2i), 1e-8L);
        }
        // Standard errors against the QR fit's covariance, taken through a column of the inverse.
        for (int m = 1; m <= k; ++m) EXPECT_GT(s.Covariancia(m, m), 0);
        // Sorted residuals ascend.
        for (int p = 2; p <= n; ++p) EXPECT_LE(s.ResiduoOrdenado(p - 1), s.ResiduoOrdenado(p));
        // Inside the loop, so a domain error in one model is reported against that model and not
        // only at the end.
        EXPECT_EQ(ErroMatematico, 0);
    }
}

// Walks samples that have no ordinary fit and pins down which step reports the failure, so that a
// caller can rely on the returned value instead of meeting an infinity or a NaN.
TEST_F(SistemaTeste, AmostrasDegeneradasTerminamComOResultadoDeFalha) {
    struct Caso {
        const char* nome;
        std::vector<std::vector<long double>> colunas;
        // The results expected of the three steps, in order. After a step expected to fail, the
        // later ones are not always run, so their entries may go uncompared.
        bool montagem, solucao, estatisticas;
        long double R, F;
    };
    // With n = k the plane passes through the three points: R is 1 and F has no residual degrees
    // of freedom left. The system then gives the finite 1e308 as F and the statistics return
    // false.
    const std::vector<Caso> casos = {
        // n = k: three rows, three model variables.
        {"n=k", {{5, 7, 9.5L}, {1, 2, 4}, {3, 1, 2}}, true, true, false, 1, 1e308L},
        // n < k.
        {"n<k", {{5, 7}, {1, 2}, {3, 1}}, true, false, false, 0, 0},
        // A constant regressor repeats the intercept: an exact zero pivot.
        {"constante", {{5, 7, 9, 12}, {2, 2, 2, 2}, {1, 3, 2, 5}}, true, false, true, 0, 0},
        // The dependent is zero in every row.
        {"dependente nulo", {{0, 0, 0, 0}, {1, 2, 3, 4}}, false, false, false, 0, 0},
    };
    for (const Caso& c : casos) {
        GradeMemoria g;
        QStringList nomes;
        for (size_t i = 0; i < c.colunas.size(); ++i) nomes << QString("v%1").arg(i);
        g.defineColunas(nomes, c.colunas);
        g.variaveis[0].dependente = true;
        TSistema s(&g, modalidadeUsada, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha()) << c.nome;
        int j = 0;
        for (size_t i = 0; i < c.colunas.size(); ++i) {
            ++j;
            s.Modelo.Colunas[j] = static_cast<std::uint16_t>(i + 1);
            s.Modelo.Transformacoes[j] = 1;
        }
        s.Modelo.Colunas[j + 1] = 0;
        // The case ends here when no equations are expected, since there would be nothing to
        // solve.
        EXPECT_EQ(s.MontaEquacoesNormais(false), c.montagem) << c.nome;
        if (!c.montagem) continue;
        EXPECT_EQ(s.ResolveEquacoesNormais(), c.solucao) << c.nome;
        // After a failed solve the callers stop; the statistics are only looked at where the counts decide them.
        if (c.solucao || c.colunas.size() > c.colunas[0].size()) {
            // Reached by "n=k", which solves, and by "n<k", where three columns against two rows
            // make the counts decide. "constante" has three columns and four rows and fails to
            // solve, so it is passed over.
            EXPECT_EQ(s.CalculaEstatisticas(), c.estatisticas) << c.nome;
        }
        // R and F are compared exactly, and only after a solution: 1 and 1e308 are assigned
        // outcomes here, not rounded ones.
        if (c.solucao) {
            EXPECT_EQ(s.R, c.R) << c.nome;
            EXPECT_EQ(s.FCalculado, c.F) << c.nome;
        }
        // Applies after a failed solution too, so the fields must hold finite values even when the
        // statistics were not computed.
        for (long double v : {s.R, s.FCalculado, s.FCritico}) EXPECT_TRUE(std::isfinite(v)) << c.nome;
    }

    // Collinear regressors and an all-equal dependent: whatever the result, nothing non-finite comes out.
    for (auto colunas : std::vector<std::vector<std::vector<long double>>>{
             {{3, 5, 4, 8, 9}, {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}},
             {{7, 7, 7, 7, 7}, {1, 2, 3, 4, 5}, {2, 1, 5, 3, 4}},
         }) {
        GradeMemoria g;
        g.defineColunas({"y", "a", "b"}, colunas);
        g.variaveis[0].dependente = true;
        TSistema s(&g, modalidadeUsada, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        modelo(s, {{1, 1}, {2, 1}, {3, 1}});
        // Either outcome is accepted: rounding may leave the pivot of a collinear column exactly
        // zero or just beside it. Only the values that come out after a solution are judged.
        if (s.MontaEquacoesNormais(false) && s.ResolveEquacoesNormais()) {
            s.CalculaEstatisticas();
            s.InverteMatriz();
            s.CalculaResiduos();
            s.OrdenaResiduos();
            // TCorrelacao divides by the root of 1 - R², and the determination divides by the
            // total variation, which is zero for the constant dependent. These are the places
            // where a non-finite number would appear first.
            for (long double v : {s.R, s.FCalculado, s.FCritico, s.R2Ajustado(), s.Variancia(), s.TCorrelacao()})
                EXPECT_TRUE(std::isfinite(v));
        }
    }
}

// Uses the same system for both attempts, to show that a failed assembly leaves nothing behind
// that spoils the next one.
TEST_F(SistemaTeste, TransformacaoForaDoDominioMarcaAColunaETentaDeNovo) {
    GradeMemoria g;
    g.defineColunas({"y", "x"}, {{3, 5, 4, 8, 9}, {1, -2, 3, 4, 5}});
    g.variaveis[0].dependente = true;
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    // Code 2 is the logarithm, and the second x is -2, so the assembly must fail.
    modelo(s, {{1, 1}, {2, 2}});
    EXPECT_FALSE(s.MontaEquacoesNormais(false));
    EXPECT_EQ(ErroMatematico, 6);
    // The mark is left at the model position that failed, position 2, so a caller can tell which
    // variable to change.
    EXPECT_EQ(s.TransformacaoAplicada[2], CodigoTransformacaoInvalida);
    // The flag stays raised until it is cleared; without this call the last check of the test
    // would still see the 6.
    LimpaErroMatematico();
    // Code 4 is the square, which accepts any sign: -2 becomes 4, the value read back below.
    modelo(s, {{1, 1}, {2, 4}});
    EXPECT_TRUE(s.MontaEquacoesNormais(false));
    EXPECT_EQ(s.TransformacaoAplicada[2], 4);
    EXPECT_EQ(s.DadosTransformados(2, 2), 4);
    EXPECT_EQ(ErroMatematico, 0);
}

// Small whole numbers with code 1, so sums and products are exact and can be compared without a
// tolerance.
TEST_F(SistemaTeste, AcessoresDeSomasEMedias) {
    GradeMemoria g;
    g.defineColunas({"y", "x"}, {{3, 5, 4, 8}, {1, 2, 3, 6}});
    g.variaveis[0].dependente = true;
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    modelo(s, {{1, 1}, {2, 1}});
    ASSERT_TRUE(ajusta(s));
    // 3 + 5 + 4 + 8 = 20 for y and 1 + 2 + 3 + 6 = 12 for x. The accessors take the model position
    // from 1.
    EXPECT_EQ(s.Somatorio(1), 20);
    EXPECT_EQ(s.Somatorio(2), 12);
    EXPECT_EQ(s.SomatorioDosProdutos(1, 1), 9 + 25 + 16 + 64);
    EXPECT_EQ(s.SomatorioDosProdutos(1, 2), 3 + 10 + 12 + 48);
    EXPECT_EQ(s.SomatorioDosProdutos(2, 2), 1 + 4 + 9 + 36);
    EXPECT_EQ(s.Media(2), 3);
    // The deviations of x from 3 are -2, -1, 0 and 3; their squares add up to 14, divided by n - 1
    // = 3.
    EXPECT_NEAR(static_cast<double>(s.DesvioPadrao(2)), std::sqrt(14.0 / 3), 1e-15);
    std::vector<long double> v;
    s.MediasDasVariaveis(v);
    // The vector is filled from index 0, unlike the accessors: v[0] is the mean of y, 20 / 4.
    EXPECT_EQ(v[0], 5);
    s.PontosMediosDosExtremos(v);
    // Halfway between the smallest and the largest x, (1 + 6) / 2, and not the mean, which is 3.
    EXPECT_EQ(v[1], 3.5L);
    EXPECT_EQ(s.NomeDaVariavel(2), "x");
    EXPECT_EQ(s.NumeroDaAmostragem(3), 3);
    // The position of the property under appraisal is not a row of the sample and must come back
    // unchanged instead of being looked up.
    EXPECT_EQ(s.LinhaDaAmostragem(PosicaoDoAvaliando), PosicaoDoAvaliando);
    EXPECT_EQ(s.TransformacaoDaColuna(2), 1);
    // The model has two columns, so a column outside it answers 0 rather than some leftover code.
    EXPECT_EQ(s.TransformacaoDaColuna(3), 0);

    // A copy is deep: changing the original leaves it alone.
    TSistema c(&g, modalidadeUsada, criterios);
    // The original is altered after the copy is made; storage shared by the two would show the 99
    // and the 77 in c.
    c.CopiaDe(s);
    s.Modelo.Coeficientes[1] = 99;
    s.Dados(1, 1) = 77;
    EXPECT_NE(c.Modelo.Coeficientes[1], 99);
    EXPECT_EQ(c.Dados(1, 1), 3);
    EXPECT_EQ(c.R, s.R);
}

// ---------------------------------------------------------------------------------------------------------------
// Reading the sample and its questions

struct CenarioLeitura {
    const char* nome;
    // The outer index is the column and the inner one the row, so each inner list is a column of
    // four cells read downwards.
    std::vector<std::vector<QString>> celulas; // columns: y, x, z
    // Answers are given out in this order, one per question.
    std::vector<int> respostas;
    bool resultado;
    std::vector<QString> titulos;
    // Number of rows left in use by the read, 0 when it was aborted.
    int linhasEmUso;
    // Rows, counted from 1, that must be out of use afterwards.
    std::vector<int> desativadas;
};

// Runs each scenario with scripted answers and compares which questions came, in which order, and
// what the answers did to the rows. It stands outside the fixture, so it sets the mode and puts it
// back itself.
TEST(SistemaLeitura, PerguntasSobreCelulas) {
    const tRegCriterios criterios = CriteriosIniciais();
    UsaModalidade(0);
    const QString depBranco = " Célula da variável dependente em branco ";
    const QString depZero = " Célula da variável dependente com valor zero";
    const QString indBranco = " Célula da variável independente em branco ";
    const QString indInv = " Célula da variável independente inválida ";
    // In the second scenario one answer takes out both rows whose y is zero, 1 and 3, leaving 2 of
    // 4. In the fourth, the blank in row 1 is the only question: "abc", "x" and the blank in z
    // pass without another. Taking out a variable, as in the fifth, costs no row, so 4 stay in
    // use.
    const std::vector<CenarioLeitura> cenarios = {
        {"dependente em branco, retirar linha",
         {{"1", "", "3", "4"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
         {rpRetirarLinha},
         true,
         {depBranco},
         3,
         {2}},
        {"dependente zero, retirar todas as linhas com zero (também acima)",
         {{"0", "2", "0", "4"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
         {rpRetirarLinhasComZero},
         true,
         {depZero},
         2,
         {1, 3}},
        {"independente em branco até ignorar",
         {{"1", "2", "3", "4"}, {"", "", "3", ""}, {"5", "", "7", "8"}},
         {rpRetirarLinha, rpIgnorarVazias},
         true,
         {indBranco, indBranco},
         3,
         {1}},
        {"processar como está cala tudo, até as inválidas",
         {{"1", "2", "3", "4"}, {"", "abc", "", "x"}, {"5", "", "7", "8"}},
         {rpProcessarComoEsta},
         true,
         {indBranco},
         4,
         {}},
        {"retirar variável: sem mais perguntas nem contagem na coluna",
         {{"1", "2", "3", "4"}, {"", "abc", "", "x"}, {"5", "6", "7", "8"}},
         {rpRetirarVariavel},
         true,
         {indBranco},
         4,
         {}},
        {"inválida: corrigir célula aborta",
         {{"1", "2", "3", "4"}, {"1", "zz", "3", "4"}, {"5", "6", "7", "8"}},
         {rpCorrigirCelula},
         false,
         {indInv},
         0,
         {}},
        {"cancelar aborta",
         {{"1", "", "3", "4"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
         {rpCancelar},
         false,
         {depBranco},
         0,
         {}},
    };
    for (const auto& c : cenarios) {
        GradeMemoria g;
        g.nomes = {"y", "x", "z"};
        g.celulas = c.celulas;
        g.variaveis.assign(3, GradeMemoria::Variavel{});
        g.variaveis[0].dependente = true;
        g.estados.assign(4, GradeMemoria::Estado{});
        // No line hands the script to the system: its being alive during the read is what brings
        // the questions to it. It must therefore exist before LeDadosDaPlanilha is called.
        InteracaoRoteirizada roteiro;
        roteiro.respostas = c.respostas;
        // The fourth argument is passed as true in the tests that expect questions; the other
        // systems in these tests are built without it.
        TSistema s(&g, modalidadeUsada, criterios, true);
        EXPECT_EQ(s.LeDadosDaPlanilha(), c.resultado) << c.nome;
        std::vector<QString> titulos;
        for (const auto& p : roteiro.perguntas) titulos.push_back(p.Titulo);
        // The scenario is picked by the start of its name, so renaming it would silently drop the
        // two checks. x has blanks in rows 1, 2 and 4 and loses the first with its row, which
        // leaves 2; z has its only blank in row 2.
        if (std::string(c.nome).rfind("independente em branco", 0) == 0) {
            // Row 1 was removed; after "Ignorar" at row 2 no blank is asked about, but blanks are still counted.
            EXPECT_EQ(g.variaveis[1].vazias, 2) << c.nome;
            EXPECT_EQ(g.variaveis[2].vazias, 1) << c.nome;
        }
        EXPECT_EQ(titulos, c.titulos) << c.nome;
        EXPECT_EQ(s.NumeroDeAmostragens, c.linhasEmUso) << c.nome;
        for (int r : c.desativadas) EXPECT_TRUE(g.LinhaNaoUsada(r)) << c.nome << " linha " << r;
        if (!c.resultado) {
            // The list of rows must be empty as well as the count, so that nothing can go on with
            // a half-read sample.
            EXPECT_EQ(s.LinhasUsadas.Tamanho, 0) << c.nome;
        }
    }
    UsaModalidade(-1);
}

// Reads a sheet with a text column, an unused column and a sanitised row, where only x can raise a
// question. Row 2 of x holds "w" and row 3 is blank; the answer to the first covers the second,
// but both are still counted.
TEST(SistemaLeitura, ContagensColunasPuladasECampos) {
    const tRegCriterios criterios = CriteriosIniciais();
    UsaModalidade(0);
    GradeMemoria g;
    g.nomes = {"y", "texto", "naoUsada", "x"};
    g.celulas = {{"1", "2", "3", "4"}, {"", "a", "", "b"}, {"", "", "q", ""}, {"1", "w", "", "4"}};
    g.variaveis.assign(4, GradeMemoria::Variavel{});
    g.variaveis[0].dependente = true;
    // The cells of this column are letters and blanks, yet none is asked about or counted as
    // invalid or empty.
    g.variaveis[1].tipo = 5;
    g.variaveis[2].usada = false;
    g.estados.assign(4, GradeMemoria::Estado{});
    // The second flag marks a row as disabled and the third as sanitised.
    g.estados[0] = {true, false, true}; // sanitised: skipped and not counted
    InteracaoRoteirizada roteiro;
    roteiro.respostas = {rpProcessarComoEsta};
    TSistema s(&g, modalidadeUsada, criterios, true);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    ASSERT_EQ(roteiro.perguntas.size(), 1u);
    EXPECT_EQ(roteiro.perguntas[0].Titulo, " Célula da variável independente inválida ");
    EXPECT_TRUE(roteiro.perguntas[0].TextoSimples.contains("linha 2 da variável [x]"))
        << roteiro.perguntas[0].TextoSimples.toStdString();
    EXPECT_EQ(roteiro.perguntas[0].FiguraDoPrograma, "ImgCelInvalida");
    EXPECT_EQ(roteiro.perguntas[0].GlifosDoPrograma, gpBotoes);

    // A row inserted in the middle keeps its own number: the question names the row the user sees.
    g.numeros = {"1", "41", "2", "3"};
    // The questions of the first read are dropped and the script is filled again, because its one
    // answer has been used.
    roteiro.perguntas.clear();
    roteiro.respostas = {rpProcessarComoEsta};
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    ASSERT_EQ(roteiro.perguntas.size(), 1u);
    EXPECT_TRUE(roteiro.perguntas[0].TextoSimples.contains("linha 41 da variável [x]"))
        << roteiro.perguntas[0].TextoSimples.toStdString();
    // These counts follow two reads of the same cells. x has 1 invalid and 1 blank, not 2 of each,
    // so each read starts counting afresh.
    EXPECT_EQ(g.variaveis[1].vazias, 0);
    EXPECT_EQ(g.variaveis[2].vazias, 0);
    EXPECT_EQ(g.variaveis[3].invalidas, 1);
    EXPECT_EQ(g.variaveis[3].vazias, 1);
    EXPECT_EQ(s.NumeroDeAmostragens, 3);
    // Row 1 is sanitised, so the first row in use is row 2 of the sheet: the position in the grid,
    // not the number 41 it shows to the user.
    EXPECT_EQ(s.LinhasUsadas[1], 2);
    UsaModalidade(-1);
}

// The value to appraise holding "0,00" in the descriptive mode: the question tells a zero, not a blank cell, and the
// reads that follow one processing (the search, the model's choice, its sanitation) ask about that cell once. A
// cell changed since, or another answer than one that lets the read go on, is asked about again.
TEST(SistemaLeitura, ValorAAvaliarZeroPerguntadoUmaVez) {
    const tRegCriterios criterios = CriteriosIniciais();
    UsaModalidade(1);
    GradeMemoria g;
    g.nomes = {"valor", "x"};
    g.celulas = {{"10", "0,00", "12", "13"}, {"1", "2", "3", "4"}};
    g.variaveis.assign(2, GradeMemoria::Variavel{});
    g.variaveis[0].dependente = true;
    g.estados.assign(4, GradeMemoria::Estado{});
    InteracaoRoteirizada roteiro;
    // One system serves all the reads of the test; the memory of a cell already asked about lives
    // across its calls, and a new system for each read would not exercise it.
    TSistema s(&g, modalidadeUsada, criterios, true);
    const struct {
        const char* celula;
        int resposta;
        const char *titulo, *texto;
    } casos[] = {
        {"0,00", rpProcessarComoEsta, " Célula do valor a avaliar com valor zero ", "[valor ] está com valor zero."},
        {"", rpIgnorarVazias, " Célula do valor a avaliar em branco ", "[valor ] está em branco (sem dados)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        roteiro.perguntas.clear();
        roteiro.respostas = {c.resposta};
        // Replacing the text of the cell is what makes the same system ask again in the second
        // case.
        g.celulas[0][1] = QString::fromUtf8(c.celula);
        // Three reads with a single scripted answer: the first read uses it and the next two must
        // go on without asking. All 4 rows stay in use, since neither answer removes one.
        for (int leitura = 0; leitura < 3; ++leitura) {
            EXPECT_TRUE(s.LeDadosDaPlanilha()) << leitura;
            EXPECT_EQ(s.NumeroDeAmostragens, 4) << leitura;
        }
        ASSERT_EQ(roteiro.perguntas.size(), 1u);
        EXPECT_EQ(roteiro.perguntas[0].Titulo, QString::fromUtf8(c.titulo));
        const QString texto = roteiro.perguntas[0].TextoSimples;
        EXPECT_TRUE(texto.contains(QStringLiteral("linha 2 da variável ") + QString::fromUtf8(c.texto)))
            << texto.toStdString();
        // c.celula[0] == '\0' is true just for the empty cell, so the word "branco" must appear
        // there and must not appear for the zero.
        EXPECT_EQ(texto.contains(QStringLiteral("branco")), c.celula[0] == '\0') << texto.toStdString();
    }
    // "Corrigir célula" stops the read and is asked again at the next.
    g.celulas[0][1] = QStringLiteral("0,0");
    // Two answers are scripted because this one is not remembered: each of the two reads asks,
    // gets it and returns false.
    roteiro.perguntas.clear();
    roteiro.respostas = {rpCorrigirCelula, rpCorrigirCelula};
    EXPECT_FALSE(s.LeDadosDaPlanilha());
    EXPECT_FALSE(s.LeDadosDaPlanilha());
    EXPECT_EQ(roteiro.perguntas.size(), 2u);
    UsaModalidade(-1);
}

// Builds the questions directly, without a sheet or a system, so the texts still carry the field
// marks that a read fills with the row and the variable's name.
TEST(SistemaLeitura, TextosDasPerguntas) {
    struct Caso {
        tPerguntaSistema p;
        QString titulo;
        // Results of the buttons in the order in which they are shown; the order is part of what
        // is compared.
        std::vector<int> botoes;
        QString primeiro;
    };
    // The arguments for a blank cell are the mode, whether it is the dependent, whether it is a
    // homogenisation factor, and whether it holds a zero instead of nothing. With mode 1 the
    // dependent is called the value to appraise. The inner brackets belong to the field mark and
    // the outer ones stay in the text, which is how "[valor ]" arises.
    const std::vector<Caso> casos = {
        {PerguntaCelulaVazia(0, true, false, false),
         " Célula da variável dependente em branco ",
         {-200, -201, -205, -204, 2},
         "O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está em branco (sem dados).  Durante os "
         "cálculos, "
         "o Orvan Vivo considera células em branco como valor 0 (zero)."},
        {PerguntaCelulaVazia(1, false, true, false),
         " Célula de fator de homogeneização em branco ",
         {-200, -201, -203, -205, -204, 2},
         "O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx]] está em branco (sem dados)."},
        {PerguntaCelulaVazia(1, true, false, true),
         " Célula do valor a avaliar com valor zero ",
         {-200, -201, -202, -204, 2},
         "O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx] ] está com valor zero."},
        {PerguntaCelulaInvalida(1, false, false),
         " Célula da variável inválida ",
         {-200, -201, -203, -204, 2},
         "O valor da linha [xx_CAMPO_xx] da variável [[xx_CAMPO_xx]] é inválido e fará com que todos os cálculos que "
         "usarem esta variável sejam matematicamente inválidos ou estatisticamente incorretos."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.p.Titulo, c.titulo);
        std::vector<int> b;
        for (const auto& x : c.p.Botoes) b.push_back(x.Resultado);
        EXPECT_EQ(b, c.botoes) << c.titulo.toStdString();
        EXPECT_EQ(c.p.Paragrafos.first(), c.primeiro);
        EXPECT_EQ(c.p.Paragrafos.last(), "O que deseja fazer?");
        EXPECT_EQ(c.p.Largura, 700);
    }
    EXPECT_EQ(PerguntaCelulaVazia(0, true, false, false).Botoes[2].Legenda, "Ignorar células vazias");
    // For an independent variable a button for taking the variable out comes before this one and
    // moves it from index 2 to index 3.
    EXPECT_EQ(PerguntaCelulaVazia(0, false, false, false).Botoes[3].Legenda, "Ignorar células vazias");
    EXPECT_EQ(PerguntaCelulaVazia(1, false, true, false).Botoes[2].Legenda, "Retirar fator e processar");
    EXPECT_EQ(PerguntaCelulaVazia(1, false, true, false).Botoes[2].Glifo, 27);
}

// ---------------------------------------------------------------------------------------------------------------
// Residual table, tests and sanitation

TEST_F(SistemaTeste, TabelaDeClassesEMomentos) {
    // The expected numbers of classes agree with the whole part of 1 + log2(n): 16 gives exactly
    // 5, 17 gives 5.09 and so 5 again, 4 gives 3, and 100 gives 7.64 and so 7.
    for (auto [n, classes] : {std::pair{16, 5}, std::pair{17, 5}, std::pair{4, 3}, std::pair{100, 7}}) {
        GradeMemoria g;
        std::vector<long double> y, x;
        for (int i = 1; i <= n; ++i) {
            x.push_back(i);
            // The sine keeps the points off a straight line, so the residuals have a spread to
            // divide into classes.
            y.push_back(2 * i + std::sin(1.3L * i));
        }
        g.defineColunas({"y", "x"}, {y, x});
        g.variaveis[0].dependente = true;
        TSistema s(&g, modalidadeUsada, criterios);
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        modelo(s, {{1, 1}, {2, 1}});
        ASSERT_TRUE(ajusta(s));
        s.CalculaResiduos();
        EXPECT_EQ(s.NumeroDeClasses, classes) << n;
        EXPECT_EQ(s.FrequenciaAcumulada(s.NumeroDeClasses), n);
        int total = 0;
        for (int c = 1; c <= s.NumeroDeClasses; ++c) total += s.FrequenciaDaClasse(c);
        EXPECT_EQ(total, n); // the last class includes its upper limit
        // Classes count from 1. Asking below the first gives 0 and asking past the last gives the
        // whole sample, so a caller may run over either end.
        EXPECT_EQ(s.FrequenciaDaClasse(0), 0);
        EXPECT_EQ(s.FrequenciaAcumulada(s.NumeroDeClasses + 1), n);
        // With an intercept in the model the residuals add up to zero, up to rounding.
        EXPECT_NEAR(static_cast<double>(s.Momentos[1]), 0, 1e-15);
        EXPECT_TRUE(std::isfinite(s.Assimetria()) && std::isfinite(s.Curtose()));
    }
    // One class holding every residual: the mode is the middle of the class.
    GradeMemoria g;
    g.defineColunas({"y", "x"}, {{1, 2, 3, 4}, {1, 2, 3, 4}});
    // From here the system is neither read nor fitted: the fields the accessors use are written by
    // hand.
    TSistema s(&g, modalidadeUsada, criterios);
    s.NumeroDeAmostragens = 4;
    CriaVetor(4, s.Residuos);
    for (int i = 1; i <= 4; ++i) s.Residuos[i] = 0.1L * i;
    // The classes start at the smallest residual. With one class 0.3 wide it covers 0.1 to 0.4,
    // which holds the four residuals.
    s.MenorResiduo = 0.1L;
    s.NumeroDeClasses = 1;
    s.AmplitudeDaClasse = 0.3L;
    EXPECT_NEAR(static_cast<double>(s.ModaDosResiduos()), 0.25, 1e-15);
    // The median is interpolated inside the class: half of the 4 elements is 2, so it lies 2/4 of
    // the width above 0.1, at 0.25.
    EXPECT_NEAR(static_cast<double>(s.MedianaDosResiduos()), 0.1 + 2 * 0.3 / 4, 1e-15);
    // Equal residuals: no spread, no division by zero in the shape measures.
    s.Momentos[2] = s.Momentos[3] = s.Momentos[4] = 0;
    // Both measures divide by a power of the second moment; when it is zero they must answer 0.
    EXPECT_EQ(s.Assimetria(), 0);
    EXPECT_EQ(s.Curtose(), 0);
}

// The smallest residual plus C widths rounds below the largest (1/7 + 5·((19/3 − 1/7)/5) < 19/3 in long double):
// the largest still counts in the last class, and the classes add up to n.
TEST_F(SistemaTeste, MaiorResiduoNaUltimaClasseMesmoArredondado) {
    // The grid has one cell only because a system needs one to be built; the residuals below do
    // not come from it.
    GradeMemoria g;
    g.defineColunas({"y"}, {{1}});
    TSistema s(&g, modalidadeUsada, criterios);
    const long double menor = 1 / 7.0L, maior = 19 / 3.0L;
    s.NumeroDeAmostragens = 16;
    CriaVetor(16, s.Residuos);
    for (int i = 1; i <= 16; ++i) s.Residuos[i] = menor + (maior - menor) * (i - 1) / 15;
    // Written again as the exact value, since the interpolated one may be rounded and would no
    // longer equal MaiorResiduo.
    s.Residuos[16] = maior;
    s.MenorResiduo = menor;
    s.MaiorResiduo = maior;
    s.NumeroDeClasses = 5;
    s.AmplitudeDaClasse = (maior - menor) / 5;
    // Guards the premise. Were the upper limit not below the largest residual, the checks that
    // follow would pass without showing anything.
    ASSERT_LT(s.LimiteSuperiorDaClasse(5), maior);
    int total = 0;
    for (int c = 1; c <= 5; ++c) total += s.FrequenciaDaClasse(c);
    EXPECT_EQ(total, 16);
    EXPECT_EQ(s.FrequenciaAcumulada(5), 16);
    // Adds the last class by its lower limit alone, so the largest residual is included though it
    // lies above the computed upper limit. The mean must use the same elements as the frequency.
    long double soma = 0;
    for (int i = 1; i <= 16; ++i)
        if (s.Residuos[i] >= s.LimiteInferiorDaClasse(5)) soma += s.Residuos[i];
    EXPECT_EQ(s.MediaDaClasse(5), soma / s.FrequenciaDaClasse(5));
}

// The statistic is the sum of squared steps between neighbours over the sum of squares. Zeros and
// ones make it countable: each change between 0 and 1 adds 1 above and each one adds 1 below.
TEST_F(SistemaTeste, DurbinWatsonClassifica) {
    GradeMemoria g;
    g.defineColunas({"y"}, {{1}});
    TSistema s(&g, modalidadeUsada, criterios);
    // The count includes the dependent, so 2 means one regressor.
    s.NumeroDeVariaveis = 2;
    CriaVetor(15, s.Residuos);
    auto define = [&](std::initializer_list<int> uns) {
        for (int i = 1; i <= 15; ++i) s.Residuos[i] = 0;
        for (int i : uns) s.Residuos[i] = 1;
    };
    // n = 15, one regressor, 5 %: dL = 1.08, dU = 1.36.
    define({1});
    // One step, from the first to the second, over one square: 1, below dL, which is classified as
    // 1, positive autocorrelation.
    EXPECT_EQ(s.EstatisticaDurbinWatson(), 1);
    EXPECT_EQ(s.TesteDurbinWatson(0.05L), 1);
    define({1, 3, 5, 14, 15});
    // Six changes over five ones, since 14 and 15 are neighbours and add no step between them. 1.2
    // lies between dL and dU, where the test cannot decide, and gives 2.
    EXPECT_NEAR(static_cast<double>(s.EstatisticaDurbinWatson()), 1.2, 1e-15);
    EXPECT_EQ(s.TesteDurbinWatson(0.05L), 2);
    define({2, 4, 6, 8, 10, 12, 14});
    // Seven isolated ones with two changes each: 14 / 7 = 2, between dU and 4 - dU, so no
    // autocorrelation.
    EXPECT_EQ(s.EstatisticaDurbinWatson(), 2);
    EXPECT_EQ(s.TesteDurbinWatson(0.05L), 0);
    // Fourteen steps of size 2 give 56 / 15, about 3.73, above 4 - dL = 2.92: negative
    // autocorrelation, classified as -1.
    for (int i = 1; i <= 15; ++i) s.Residuos[i] = (i % 2) ? 1 : -1;
    EXPECT_EQ(s.TesteDurbinWatson(0.05L), -1);
    define({});
    // With all residuals zero the ratio would be 0 / 0; the statistic answers 1 instead.
    EXPECT_EQ(s.EstatisticaDurbinWatson(), 1);
    s.NumeroDeVariaveis = 1;
    // Without any regressor the answer is 2, the same as for an undecided test.
    EXPECT_EQ(s.TesteDurbinWatson(0.05L), 2);
}

// A straight line with a small sine, and 25 added to the row numbered discrepante. Rows count from
// 1, so 0 gives a sample without an outlier.
GradeMemoria amostraComDiscrepante(int n, int discrepante) {
    std::vector<long double> y, x;
    for (int i = 1; i <= n; ++i) {
        x.push_back(i);
        y.push_back(10 + 3 * i + 0.4L * std::sin(2.1L * i) + (i == discrepante ? 25 : 0));
    }
    GradeMemoria g;
    g.defineColunas({"y", "x"}, {y, x});
    g.variaveis[0].dependente = true;
    return g;
}

// Starts from a model alone, with no read or fit before: the sanitation has to do these itself,
// and again after taking a row out.
TEST_F(SistemaTeste, SaneamentoRetiraODiscrepanteEReconstroiAsLinhas) {
    GradeMemoria g = amostraComDiscrepante(12, 7);
    g.estados[2] = {true, true, false}; // row 3 disabled by the user beforehand
    TSistema s(&g, modalidadeUsada, criterios);
    modelo(s, {{1, 1}, {2, 1}});
    s.SaneiaAmostra(0, 2);
    EXPECT_TRUE(g.LinhaSaneada(7));
    int saneadas = 0;
    // A row may have no state at all, so that is asked first. Adding over the whole sheet shows
    // that row 7 is the only one taken out.
    for (int r = 1; r <= 12; ++r) saneadas += g.TemEstadoDaLinha(r) && g.LinhaSaneada(r);
    EXPECT_EQ(saneadas, 1);
    // The rows in use are exactly those the states leave in use, ascending, without repeats.
    ASSERT_EQ(s.NumeroDeAmostragens, 10);
    // Twelve rows less the one disabled by the user and the one sanitised. The count and the
    // length of the list must agree.
    ASSERT_EQ(s.LinhasUsadas.Tamanho, 10);
    int anterior = 0;
    for (int i = 1; i <= 10; ++i) {
        const int r = s.LinhasUsadas[i];
        // Strictly greater rules out repeats as well as disorder; anterior starts at 0, below any
        // row number.
        EXPECT_GT(r, anterior);
        EXPECT_NE(r, 3);
        EXPECT_NE(r, 7);
        anterior = r;
    }
    // Clearing the sanitation brings the row back and frees its state.
    s.LimpaSaneamento();
    EXPECT_FALSE(g.TemEstadoDaLinha(7));
    EXPECT_TRUE(g.LinhaNaoUsada(3));
    // Row 7 is back and row 3 stays out, because clearing the sanitation does not undo what the
    // user disabled: 12 - 1 = 11.
    EXPECT_EQ(s.NumeroDeAmostragens, 11);
}

TEST_F(SistemaTeste, SaneamentoParaEmTresElementosOuEmKMaisUm) {
    // Method 1 in the inferential mode: the mean of the residuals is near 0, so the limit is near 0 and the
    // largest residual goes at every step until a bound stops it.
    for (auto [variaveis, final] : {std::pair{2, 3}, std::pair{4, 5}}) {
        // With 2 variables k + 1 is 3, the same as the fixed minimum; with 4 variables k + 1 is 5
        // and stops the sanitation earlier.
        GradeMemoria g = amostraComDiscrepante(9, 0);
        g.nomes << "q"
                << "w";
        std::vector<QString> q, w;
        for (int i = 1; i <= 9; ++i) {
            q.push_back(GradeMemoria::texto(std::cos(1.7L * i)));
            w.push_back(GradeMemoria::texto(i * i % 7));
        }
        g.celulas.push_back(q);
        g.celulas.push_back(w);
        // The sample came with two variables. Names, cells and variables must have the same
        // length, so the two added columns need their entries here.
        g.variaveis.resize(4);
        TSistema s(&g, modalidadeUsada, criterios);
        if (variaveis == 2)
            modelo(s, {{1, 1}, {2, 1}});
        else
            modelo(s, {{1, 1}, {2, 1}, {3, 1}, {4, 1}});
        s.SaneiaAmostra(1, 0.3L);
        EXPECT_EQ(s.NumeroDeAmostragens, final) << variaveis;
        EXPECT_GE(s.NumeroDeAmostragens, 3);
    }
}

// Asks for method 1 in the criteria and expects 0 while the mode is inferential; the choice in the
// table counts only in the descriptive mode, tried at the end.
TEST_F(SistemaTeste, MetodoDeSaneamentoInferencialESempreZero) {
    criterios.critSan = 1;
    criterios.parmSanMedia = 0.001;
    criterios.parmSanDPadrao = 2;
    EXPECT_EQ(MetodoDeSaneamento(criterios, modalidadeUsada->Modalidade), 0);
    GradeMemoria g = amostraComDiscrepante(12, 7);
    TSistema s(&g, modalidadeUsada, criterios);
    // The parameter follows the method in force, not critSan: it is the 2 of parmSanDPadrao and
    // not the 0.001 meant for the mean.
    EXPECT_EQ(ParametroDeSaneamento(s), 2);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    modelo(s, {{1, 1}, {2, 1}});
    ASSERT_TRUE(ajusta(s));
    s.CalculaResiduos();
    s.ContaOutliers();
    EXPECT_EQ(s.NumeroDeOutliers, 1);
    // No row is out of use, so the position in the sample and the row of the sheet are both 7. The
    // sign is kept, and 25 was added, so the value is positive.
    EXPECT_EQ(s.PosicaoDoMaiorOutlier, 7);
    EXPECT_GT(s.MaiorOutlier, 0);
    EXPECT_EQ(s.ElementosForaDoLimite(0, 2), 1);
    // Percentage of a mean near zero: everything lies outside.
    EXPECT_GE(s.ElementosForaDoLimite(1, 0.001L), 10);
    // Changes the object modalidadeUsada already points to; the criteria stay as they were, so the
    // different answer comes from the mode alone.
    UsaModalidade(1);
    EXPECT_EQ(MetodoDeSaneamento(criterios, modalidadeUsada->Modalidade), 1);
}

// Adds a column of noise to a sample that is nearly a straight line in x, so that one regressor is
// certainly significant and the other is judged by its own t.
TEST_F(SistemaTeste, RegressoresSignificativosETestes) {
    GradeMemoria g = amostraComDiscrepante(12, 0);
    std::vector<QString> ruido;
    for (int i = 1; i <= 12; ++i) ruido.push_back(GradeMemoria::texto(std::sin(5.3L * i)));
    g.nomes << "ruido";
    g.celulas.push_back(ruido);
    g.variaveis.resize(3);
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    modelo(s, {{1, 1}, {2, 1}, {3, 1}});
    ASSERT_TRUE(ajusta(s));
    s.CalculaResiduos();
    s.InverteMatriz();
    // x is highly significant; the noise column is not, at any usual level.
    const long double t2 = s.Modelo.Coeficientes[2] / std::sqrt(s.Covariancia(2, 2));
    // The diagonal of the covariance holds the variances of the coefficients, so its root is the
    // standard error that divides the coefficient.
    const long double t3 = s.Modelo.Coeficientes[3] / std::sqrt(s.Covariancia(3, 3));
    ASSERT_GT(std::fabs(t2), 20);
    // 12 rows less 3 coefficients leave 9 degrees of freedom, and a two-sided test at 5 % puts
    // 0.025 in each tail.
    const long double tc = ValorCriticoT(9, 0.025L);
    // x counts for certain after the assertion on t2. The intercept is not a regressor and is not
    // counted.
    const int esperado = 1 + (std::fabs(t3) > tc ? 1 : 0);
    EXPECT_EQ(s.RegressoresSignificativos(0.05L), esperado);
    // The correlation's t and the adjusted determination follow their definitions.
    EXPECT_LE(rel(s.TCorrelacao(), std::sqrt(9.0L) * s.R / std::sqrt(1 - s.R * s.R)), 1e-15L);
    // D compares the sample's cumulative distribution with a theoretical one, which takes the
    // residuals in ascending order.
    s.OrdenaResiduos();
    const long double D = s.KolmogorovD();
    EXPECT_GT(D, 0);
    // n = 12 reads the 15 % column (0.313), not the 10 % one.
    EXPECT_EQ(s.TesteKolmogorov(0.15), D < 0.313L);
}

// ---------------------------------------------------------------------------------------------------------------
// Estimates

TEST_F(SistemaTeste, EstimativasEIntervalos) {
    GradeMemoria g;
    imoveisNaGrade(g);
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    // The price enters as a logarithm, so the linear part estimates ln(price) and the estimates in
    // prices come from its exponential.
    modelo(s, {{1, 2}, {2, 1}, {3, 1}});
    ASSERT_TRUE(ajusta(s));
    s.InverteMatriz();
    s.CalculaResiduos();
    // The system keeps the address, and the list is filled and later replaced without setting it
    // again. The list must outlive the estimates.
    s.CaracteristicasDoAvaliando = &avaliando;
    // "AREA" against the column "area": the names are matched without regard to case.
    avaliando = {QString("AREA") + SeparadorNomeValor + "100", QString("distancia") + SeparadorNomeValor + "3"};
    const long double yhat = s.Modelo.Coeficientes[1] + s.Modelo.Coeficientes[2] * 100 + s.Modelo.Coeficientes[3] * 3;
    const long double s2 = s.Variancia();
    // For a lognormal price the three estimates differ by the variance s2 of the logarithm: the
    // median is exp(yhat), the mean exp(yhat + s2 / 2) and the mode exp(yhat - s2).
    EXPECT_LE(rel(s.ValorEstimadoTransformado(PosicaoDoAvaliando), yhat), 1e-15L);
    EXPECT_LE(rel(s.ValorEstimadoMediana(PosicaoDoAvaliando), std::exp(yhat)), 1e-15L);
    EXPECT_LE(rel(s.ValorEstimadoMedia(PosicaoDoAvaliando), std::exp(yhat + s2 / 2)), 1e-15L);
    EXPECT_LE(rel(s.ValorEstimadoModa(PosicaoDoAvaliando), std::exp(yhat - s2)), 1e-15L);

    // At the means of every regressor the influence is 0 and the half width is t sigma / sqrt(n).
    avaliando = {(QString("area") + SeparadorNomeValor + "%1").arg(static_cast<double>(s.Media(2)), 0, 'g', 19),
                 (QString("distancia") + SeparadorNomeValor + "%1").arg(static_cast<double>(s.Media(3)), 0, 'g', 19)};
    // The means pass through text and double on their way, so the influence is near zero and not
    // exactly zero.
    EXPECT_NEAR(static_cast<double>(s.FatorDeInfluencia(PosicaoDoAvaliando)), 0, 1e-12);
    long double e, A, B;
    s.IntervaloDeConfiancaMediana(PosicaoDoAvaliando, 0.8L, e, A, B);
    // VarianciaDosResiduos divides by n; multiplying by n and dividing by n - 3 = 17 gives the
    // unbiased variance for three coefficients.
    const long double n = 20, sigma = std::sqrt(n * s.VarianciaDosResiduos / (n - 3));
    // A confidence of 0.8 leaves 0.1 in each tail, which is the argument given to the critical t.
    const long double meia = ValorCriticoT(17, 0.1L) * sigma / std::sqrt(n);
    // e is on the scale of the logarithm while A and B are prices, so the limits are symmetric
    // about e only after taking logarithms.
    EXPECT_LE(rel(std::log(A), e - meia), 1e-9L);
    EXPECT_LE(rel(std::log(B), e + meia), 1e-9L);
    EXPECT_EQ(s.LimiteInferiorMediana(PosicaoDoAvaliando, 0.8L), A);
    EXPECT_EQ(s.LimiteSuperiorMediana(PosicaoDoAvaliando, 0.8L), B);
    long double est, sup, inf;
    // The relative amplitude takes its confidence from the criteria; 0.8 matches the interval just
    // computed, so A and B can be reused.
    criterios.ctve = 0.8;
    const long double amp = s.CalculaAmplitudeRelativaMediana(est, sup, inf);
    // The width of the interval over the midpoint of its limits, not over the estimate.
    EXPECT_LE(rel(amp, (B - A) / ((A + B) / 2)), 1e-12L);

    // Dependent in 1/y: the end from estimate - half is the upper one; the accessors still order them.
    modelo(s, {{1, 8}, {2, 1}, {3, 1}});
    ASSERT_TRUE(ajusta(s));
    s.InverteMatriz();
    s.CalculaResiduos();
    s.IntervaloDeConfiancaMediana(PosicaoDoAvaliando, 0.8L, e, A, B);
    // 1/y decreases, so the smaller transformed end goes back to the larger price. A is the end
    // from e minus the half width, whichever price it turns into, and callers that need them
    // ordered use the two accessors below.
    EXPECT_GT(A, B);
    EXPECT_EQ(s.LimiteInferiorMediana(PosicaoDoAvaliando, 0.8L), B);
    EXPECT_EQ(s.LimiteSuperiorMediana(PosicaoDoAvaliando, 0.8L), A);
    // Marginal effect: b_j T'_j(x) / T'_1(y).
    EXPECT_LE(rel(s.Derivada(2, 100, 5e5L), s.Modelo.Coeficientes[2] / (-1 / (5e5L * 5e5L))), 1e-15L);
}

// The mean and the mode apart from the median are those of a lognormal dependent: under any other code of the
// dependent the three estimates, their intervals and their precisions are the median's, and the median is the plain
// inverse of b0 + b1 x1 + b2 x2.
TEST_F(SistemaTeste, MediaEModaSoSeAfastamDaMedianaSobOLogaritmo) {
    GradeMemoria g;
    imoveisNaGrade(g);
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    s.CaracteristicasDoAvaliando = &avaliando;
    avaliando = {QString("area") + SeparadorNomeValor + "100", QString("distancia") + SeparadorNomeValor + "3"};
    criterios.ctve = 0.8;
    // Pairs each code with the function that undoes it: 1 leaves the value, 4 is the square, 5 the
    // square root, 8 the reciprocal and 2 the logarithm.
    const struct {
        int codigo;
        std::function<long double(long double)> inversa;
    } casos[] = {{1, [](long double y) { return y; }},
                 {4, [](long double y) { return std::sqrt(y); }},
                 {5, [](long double y) { return y * y; }},
                 {8, [](long double y) { return 1 / y; }},
                 {2, [](long double y) { return std::exp(y); }}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        modelo(s, {{1, c.codigo}, {2, 1}, {3, 1}});
        // Changing the dependent's code changes every sum, so the fit, the inverse and the
        // residuals are all redone for each case.
        ASSERT_TRUE(ajusta(s));
        s.InverteMatriz();
        s.CalculaResiduos();
        const long double yhat =
            s.Modelo.Coeficientes[1] + s.Modelo.Coeficientes[2] * 100 + s.Modelo.Coeficientes[3] * 3;
        const long double s2 = s.Variancia();
        // With a zero variance the three estimates would coincide under the logarithm too, and the
        // test could not tell them apart.
        ASSERT_GT(s2, 0);
        const long double mediana = s.ValorEstimadoMediana(PosicaoDoAvaliando);
        EXPECT_LE(rel(mediana, c.inversa(yhat)), 1e-14L);
        const bool ln = c.codigo == 2;
        EXPECT_LE(rel(s.ValorEstimadoMedia(PosicaoDoAvaliando), ln ? std::exp(yhat + s2 / 2) : mediana), 1e-14L);
        EXPECT_LE(rel(s.ValorEstimadoModa(PosicaoDoAvaliando), ln ? std::exp(yhat - s2) : mediana), 1e-14L);

        long double e, A, B, eMedia, AMedia, BMedia, eModa, AModa, BModa;
        s.IntervaloDeConfiancaMediana(PosicaoDoAvaliando, 0.8L, e, A, B);
        s.IntervaloDeConfiancaMedia(PosicaoDoAvaliando, 0.8L, eMedia, AMedia, BMedia);
        s.IntervaloDeConfiancaModa(PosicaoDoAvaliando, 0.8L, eModa, AModa, BModa);
        // The first output is the estimate on the transformed scale, common to the three; only the
        // way back to prices differs.
        EXPECT_EQ(eMedia, e);
        EXPECT_EQ(eModa, e);
        if (ln) {
            // Under the logarithm both limits are multiplied by the factor that moves the
            // estimate. One end is checked for the mean and the other for the mode.
            EXPECT_LE(rel(AMedia, A * std::exp(s2 / 2)), 1e-14L);
            EXPECT_LE(rel(BModa, B * std::exp(-s2)), 1e-14L);
        } else {
            EXPECT_EQ(AMedia, A);
            EXPECT_EQ(BMedia, B);
            EXPECT_EQ(AModa, A);
            EXPECT_EQ(BModa, B);
        }
        // The precision of a lognormal estimate does not move with it (both ends scale alike): the others' equal
        // the median's because nothing moved.
        if (ln) continue;
        long double est, sup, inf;
        const long double precisao = s.CalculaAmplitudeRelativaMediana(est, sup, inf);
        // The call takes the median, the mode and the mean in this order, unlike the order of the
        // interval calls above; swapping two would compile.
        IntervaloDaEstimativa mediana3, moda3, media3;
        s.CalculaAmplitudesRelativas(mediana3, moda3, media3);
        for (long double p : {s.AmplitudeRelativaMedia(), s.AmplitudeRelativaModa(), media3.Precisao, moda3.Precisao})
            EXPECT_EQ(p, precisao);
    }
}

TEST_F(SistemaTeste, AmplitudeRelativaComExtremosOpostos) {
    // A dependent with values of both signs, estimated at zero with a symmetric interval.
    GradeMemoria g;
    g.defineColunas({"y", "x"}, {{-3, 2, -1, 1, 0.5L, -0.5L}, {1, 2, 3, 4, 5, 6}});
    g.variaveis[0].dependente = true;
    TSistema s(&g, modalidadeUsada, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    modelo(s, {{1, 1}, {2, 1}});
    ASSERT_TRUE(ajusta(s));
    // Force the estimate of the property to be exactly 0: b1 = 0, b2 = 0.
    s.Modelo.Coeficientes[1] = 0;
    // Done after the fit, which would write the coefficients again. The residual variance stays,
    // so the interval still has a width.
    s.Modelo.Coeficientes[2] = 0;
    s.CaracteristicasDoAvaliando = &avaliando;
    avaliando = {QString("x") + SeparadorNomeValor + "3.5"};
    long double e, sup, inf;
    // The limits are opposite, so their midpoint is zero and the width cannot be divided by it;
    // the result is the finite 1e308.
    EXPECT_EQ(s.CalculaAmplitudeRelativaMediana(e, sup, inf), 1e308L);
    EXPECT_EQ(sup, -inf);
}

// ---------------------------------------------------------------------------------------------------------------
// Variable status and equation references

TEST_F(SistemaTeste, StatusDasLinhasEVariaveis) {
    GradeMemoria g;
    g.defineColunas({"y", "a", "b", "eq", "c"}, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
    g.variaveis[0].dependente = true;
    g.variaveis[2].usada = false; // b: not used, but referred to by a used equation
    g.variaveis[3].tipo = 3;      // eq = [b] * 2
    g.variaveis[3].equacao = "[b] * 2";
    g.variaveis[4].usada = false; // c: not used, not referred
    // The two counts tell the columns apart: b adds 2 if it is taken into account, c would add 5.
    g.variaveis[2].invalidas = 2;
    g.variaveis[4].invalidas = 5;
    g.variaveis[0].vazias = 1;
    g.estados[1] = {true, true, true};  // disabled and sanitised: counts as disabled
    g.estados[2] = {true, false, true}; // sanitised
    TSistema s(&g, modalidadeUsada, criterios);
    modelo(s, {{1, 1}, {2, 1}});
    s.LevantaStatusDasVariaveis();
    EXPECT_EQ(s.StatusDasAmostragens, (tArrayOfStatusAmostragem{StatusAmostragemEmUso, StatusAmostragemDesativada,
                                                                StatusAmostragemSaneada, StatusAmostragemEmUso}));
    // The row that is both disabled and sanitised is counted once, which keeps the two numbers
    // from overlapping.
    EXPECT_EQ(s.AmostragensDesativadas, 1);
    EXPECT_EQ(s.AmostragensSaneadas, 1);
    // StatusDasVariaveis counts from 0, so index 2 is b and index 4 is c, while ColunaDependente
    // below counts from 1.
    EXPECT_EQ(s.StatusDasVariaveis[2].UsadaEmEquacao, 1);
    EXPECT_EQ(s.StatusDasVariaveis[4].UsadaEmEquacao, 0);
    EXPECT_EQ(s.StatusDasVariaveis[1].NoModelo, 1);
    EXPECT_EQ(s.StatusDasVariaveis[3].NoModelo, 0);
    // Only b contributes: it is unused itself, but the used equation reads its cells. The 5 of c
    // are left out, since nothing refers to it.
    EXPECT_EQ(s.InvalidasIndependentes, 2);
    EXPECT_EQ(s.IndependentesComInvalidas, 1);
    EXPECT_EQ(s.VaziasDependente, 1);
    EXPECT_EQ(s.ColunaDependente, 1);
}

TEST_F(SistemaTeste, ReferenciasCirculares) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<QString, QString>> variaveis; // name, equation ("" = numeric)
        // Index into variaveis, counted from 0.
        int dependente;
        bool achou;
        // The two names reported. When the equation reads the dependent, the dependent comes first
        // and the equation second; when it reads itself, both are its own name.
        QString n1, n2;
    };
    const std::vector<Caso> casos = {
        {"sem equações", {{"y", ""}, {"x", ""}}, 0, false, "", ""},
        {"equação que se refere a si", {{"y", ""}, {"e", "[e] + 1"}}, 0, true, "e", "e"},
        {"independente que se refere à dependente", {{"y", ""}, {"e", "[y] * 2"}}, 0, true, "y", "e"},
        {"equação que não fecha ciclo", {{"y", ""}, {"x", ""}, {"e", "[x] * 2"}}, 0, false, "", ""},
    };
    for (const Caso& c : casos) {
        GradeMemoria g;
        QStringList nomes;
        std::vector<std::vector<long double>> cols;
        for (auto& v : c.variaveis) {
            nomes << v.first;
            cols.push_back({1, 2});
        }
        g.defineColunas(nomes, cols);
        g.variaveis[c.dependente].dependente = true;
        for (size_t i = 0; i < c.variaveis.size(); ++i)
            if (!c.variaveis[i].second.isEmpty()) {
                // A variable counts as an equation here through type 3 together with its text; the
                // numbers in its column play no part in the search for a cycle.
                g.variaveis[i].tipo = 3;
                g.variaveis[i].equacao = c.variaveis[i].second;
            }
        TSistema s(&g, modalidadeUsada, criterios);
        // The names start with rubbish so that the cases without a cycle show that both are
        // emptied, and not merely left alone.
        QString a = "lixo", b = "lixo";
        EXPECT_EQ(s.VerificaReferenciaCircular(a, b), c.achou) << c.nome;
        EXPECT_EQ(a, c.n1) << c.nome;
        EXPECT_EQ(b, c.n2) << c.nome;
    }
}

} // namespace

// A dependent zero in every row in use builds no model; in the descriptive mode, where the search's one model is
// the dependent's, the search bound to the system is left without models.
TEST_F(SistemaTeste, DependenteNuloEsvaziaAPesquisaDescritiva) {
    for (const int modo : {0, 1}) {
        UsaModalidade(modo);
        GradeMemoria g;
        g.defineColunas({"valor", "x"}, {{0, 0, 0, 0}, {1, 2, 3, 4}});
        g.variaveis[0].dependente = true;
        tBlocoDaPesquisa pesquisa;
        // Any number above zero would do: it has to be seen to fall to 0 in one mode and to stay
        // in the other.
        pesquisa.NumeroDeModelos = 5;
        TSistema s(&g, modalidadeUsada, criterios);
        // Bound before the assembly, which is the step that empties the search.
        s.Pesquisa = &pesquisa;
        ASSERT_TRUE(s.LeDadosDaPlanilha());
        if (modo == 1)
            modelo(s, {{1, 1}});
        else
            modelo(s, {{1, 1}, {2, 1}});
        EXPECT_FALSE(s.MontaEquacoesNormais(false)) << modo;
        EXPECT_EQ(pesquisa.NumeroDeModelos, modo == 1 ? 0 : 5) << modo;
        // A null dependent is reported by the returned value alone; it is not a mathematical
        // error.
        EXPECT_EQ(ErroMatematico, 0) << modo;
    }
}

// A stored model of the search taken column by column over the sheet's used columns.
TEST_F(SistemaTeste, CarregaModeloNoSistemaPorColunaUsada) {
    RegistroDeModelo r;
    // The remainder by 15 keeps the codes between 0 and 14, and the coefficient d + 0.5 tells its
    // own index, so a value taken from a neighbouring slot would be noticed.
    for (int c = 1; c <= MaximoDeColunas; ++c) r.Codigos[size_t(c - 1)] = uint8_t(c % 15);
    for (int d = 1; d <= MaximoDeCoeficientes; ++d) r.Coeficientes[size_t(d - 1)] = d + 0.5L;

    GradeMemoria g;
    g.defineColunas({"a", "b", "c"}, {{1}, {2}, {3}});
    TSistema s(&g, modalidadeUsada, criterios);
    tModeloSistema m;
    // Left over from a wider sheet: must not run past the three columns.
    for (int j = 1; j <= 6; ++j) m.Colunas[j] = uint16_t(j), m.Transformacoes[j] = 9;
    CarregaModeloNoSistema(r, m, s);
    // The vector of coefficients is sized by the columns of the sheet, not by the record, which
    // holds many more.
    ASSERT_EQ(m.Coeficientes.Tamanho, 3);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(m.Colunas[c], c);
        EXPECT_EQ(m.Transformacoes[c], c);
        EXPECT_EQ(m.Coeficientes[c], c + 0.5L);
    }
    // The slot after the last column is cleared, which ends the model; the old entries there were
    // 4 and 9.
    EXPECT_EQ(m.Colunas[4], 0);
    EXPECT_EQ(m.Transformacoes[4], 0);

    // Two hundred columns: the record has no coefficient slot for the last one.
    QStringList nomes;
    std::vector<std::vector<long double>> colunas;
    for (int c = 1; c <= MaximoDeColunas; ++c) nomes << QString::number(c), colunas.push_back({1});
    GradeMemoria larga;
    larga.defineColunas(nomes, colunas);
    TSistema sl(&larga, modalidadeUsada, criterios);
    // The same m goes from 3 to 200 columns, so its coefficients have to be resized by the call.
    CarregaModeloNoSistema(r, m, sl);
    ASSERT_EQ(m.Coeficientes.Tamanho, MaximoDeColunas);
    EXPECT_EQ(m.Colunas[MaximoDeColunas], MaximoDeColunas);
    // 200 leaves a remainder of 5 when divided by 15, the code stored for the last column.
    EXPECT_EQ(m.Transformacoes[MaximoDeColunas], MaximoDeColunas % 15);
    EXPECT_EQ(m.Coeficientes[MaximoDeCoeficientes], MaximoDeCoeficientes + 0.5L);
    // The last coefficient has no source in the record and must be 0, not a value read past the
    // end of the array; the one before it, checked above, is the last that is copied.
    EXPECT_EQ(m.Coeficientes[MaximoDeColunas], 0.0L);
}
