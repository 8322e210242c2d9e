#include "regression/core/Distribuicoes.h"
#include "regression/core/Transformacoes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>
#include <specialfunctions.h>

namespace {

long double rel(long double a, long double b) { return std::fabs(a - b) / std::fabs(b); }

// Independent references: bisection on the library's own cumulative functions (not on its inverses nor on the
// series used by the code under test).
double referenciaF(int v1, int v2, double alfa) {
    double lo = 0, hi = 1;
    while (alglib::fcdistribution(v1, v2, hi) > alfa) hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double m = (lo + hi) / 2;
        (alglib::fcdistribution(v1, v2, m) > alfa ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

double referenciaT(int v, double caudaSuperior) {
    double lo = 0, hi = 1;
    while (1 - alglib::studenttdistribution(v, hi) > caudaSuperior) hi *= 2;
    for (int i = 0; i < 200 && hi - lo > 1e-15 * hi; ++i) {
        const double m = (lo + hi) / 2;
        (1 - alglib::studenttdistribution(v, m) > caudaSuperior ? lo : hi) = m;
    }
    return (lo + hi) / 2;
}

TEST(Distribuicoes, TabelasInterpoladas) {
    EXPECT_NEAR(ValorCriticoKolmogorov(5, 10), 0.409L, 1e-15L);
    EXPECT_NEAR(ValorCriticoKolmogorov(5, 22), 0.282L, 1e-15L);
    EXPECT_NEAR(ValorCriticoKolmogorov(5, 100), 0.136L, 1e-15L);
    EXPECT_EQ(ValorCriticoKolmogorov(7, 60), 0);
    EXPECT_NEAR(ValorCriticoKolmogorov(1, 50), 0.227L, 1e-15L);
    EXPECT_NEAR(ValorCriticoKolmogorov(20, 1), 0.900L, 1e-15L);
    EXPECT_NEAR(CoeficienteChauvenet(11), 1.985L, 1e-15L);
    EXPECT_NEAR(CoeficienteChauvenet(300), 3.24L, 1e-15L);
    EXPECT_NEAR(CoeficienteChauvenet(5), 1.65L, 1e-15L);
    EXPECT_NEAR(CoeficienteChauvenet(200), 3.02L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(10, 5), 1.910L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(10, 0.1L), 2.730L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(10, 1), 2.348L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(10, 10), 1.649L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(10, 7), 1.649L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(110, 1), 2.5545L, 1e-15L);
    EXPECT_NEAR(CoeficienteArley(140, 1), 2.559L, 1e-15L);
    // A significance kept a hair below 0.1 % still reads the 0.1 % column.
    EXPECT_NEAR(CoeficienteArley(10, 0.09999999L), 2.730L, 1e-15L);
}

TEST(Distribuicoes, NivelDeKolmogorovArredondado) {
    // 0.15 x 100 is 14.999... in binary; truncation would read the 10 % column.
    struct Caso {
        double alfa;
        int nivel;
    };
    for (auto c : {Caso{0.01, 1}, Caso{0.05, 5}, Caso{0.10, 10}, Caso{0.15, 15}, Caso{0.20, 20}})
        EXPECT_EQ(NivelKolmogorov(c.alfa), c.nivel) << c.alfa;
    EXPECT_NEAR(ValorCriticoKolmogorov(NivelKolmogorov(0.15), 10), 0.342L, 1e-15L);
    EXPECT_NEAR(ValorCriticoKolmogorov(NivelKolmogorov(0.15), 100), 0.114L, 1e-15L);
}

TEST(Distribuicoes, ChauvenetAbaixoDaTabela) {
    // Below the table the criterion itself: the normal quantile at 1 - 1/(4n), growing towards the row of 5.
    long double anterior = 0;
    for (int n = 1; n <= 4; ++n) {
        const long double c = CoeficienteChauvenet(n);
        EXPECT_NEAR(c, alglib::invnormaldistribution(1 - 1.0 / (4 * n)), 5e-4) << n;
        EXPECT_GT(c, anterior);
        anterior = c;
    }
    EXPECT_LT(anterior, CoeficienteChauvenet(5));
}

TEST(Distribuicoes, DurbinWatson) {
    struct Caso {
        int n, k;
        double nivel, dl, du;
    };
    const Caso casos[] = {
        {15, 1, 0.05, 1.08, 1.36},    {100, 1, 0.05, 1.65, 1.69},  {15, 5, 0.01, 0.39, 1.96},
        {17, 1, 0.05, 1.20, 1.41},    {20, 1, 0.05, 1.20, 1.41},   {15, 2, 0.05, 0.95, 1.54},
        {30, 1, 0.05, 1.35, 1.49},    {40, 1, 0.05, 1.44, 1.54},   {50, 1, 0.05, 1.50, 1.58},
        {17, 1, 0.1, 1.20, 1.41},     {1000, 9, 0.05, 1.57, 1.78}, {0, 1, 0.05, 1.65, 1.69},
        {3, 1, 0.01, 0.81, 1.07},     {61, 2, 0.025, 1.52, 1.62},  {60, 2, 0.025, 1.44, 1.57},
        {20, 1, 0.01004, 0.95, 1.15},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(LimiteInferiorDurbinWatson(c.n, c.k, c.nivel), c.dl, 1e-12) << c.n << " " << c.k << " " << c.nivel;
        EXPECT_NEAR(LimiteSuperiorDurbinWatson(c.n, c.k, c.nivel), c.du, 1e-12) << c.n << " " << c.k << " " << c.nivel;
    }
    // Every band, level and regressor count keeps dL below dU.
    for (int n : {15, 20, 25, 30, 40, 50, 60, 80, 100})
        for (int k = 1; k <= 5; ++k)
            for (double a : {0.01, 0.025, 0.05})
                EXPECT_LT(LimiteInferiorDurbinWatson(n, k, a), LimiteSuperiorDurbinWatson(n, k, a));
}

TEST(Distribuicoes, Normal) {
    EXPECT_NEAR(DistribuicaoNormal(0), 0.5L, 1e-7L);
    EXPECT_EQ(DistribuicaoNormal(200), 1);
    EXPECT_EQ(DistribuicaoNormal(-200), 0);
    for (double x = -6; x <= 6; x += 0.25) EXPECT_NEAR(DistribuicaoNormal(x), alglib::normaldistribution(x), 7.5e-8);
    for (double p : {1e-6, 0.001, 0.025, 0.1, 0.3, 0.5, 0.7, 0.95, 0.999})
        EXPECT_NEAR(QuantilNormal(p), alglib::invnormaldistribution(p), 4.5e-4) << p;
    EXPECT_EQ(QuantilNormal(0), 0);
    EXPECT_EQ(QuantilNormal(1), 1);
}

TEST(Distribuicoes, ProbabilidadeFConfereComABibliotecaEmTodasAsParidades) {
    EXPECT_NEAR(ProbabilidadeF(1, 1, 1), 0.5L, 1e-15L);
    for (int v1 : {1, 2, 3, 4, 5, 8, 11, 30})
        for (int v2 : {1, 2, 3, 6, 7, 25, 120})
            for (double F : {0.01, 0.4, 1.0, 2.5, 7.0, 40.0})
                EXPECT_NEAR(ProbabilidadeF(v1, v2, F), alglib::fcdistribution(v1, v2, F), 1e-12)
                    << v1 << " " << v2 << " " << F;
}

TEST(Distribuicoes, ValorCriticoFConfereComReferenciaIndependente) {
    EXPECT_NEAR(ValorCriticoF(1, 10, 0.05L), 4.96L, 0.005L);
    for (int v1 : {1, 2, 3, 4, 5, 7, 10, 15, 30})
        for (int v2 : {1, 2, 3, 5, 8, 13, 20, 40, 100, 500})
            for (double alfa : {0.2, 0.1, 0.05, 0.025, 0.01, 0.001}) {
                LimpaErroMatematico();
                const long double f = ValorCriticoF(v1, v2, alfa);
                EXPECT_EQ(ErroMatematico, 0);
                EXPECT_LE(rel(f, referenciaF(v1, v2, alfa)), 1e-6L) << v1 << " " << v2 << " " << alfa;
            }
}

TEST(Distribuicoes, ValorCriticoTConfereComReferenciaIndependente) {
    for (int v : {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 60, 120, 1000})
        for (double alfa : {0.2, 0.1, 0.05, 0.02, 0.01, 0.001}) {
            const long double t = ValorCriticoT(v, alfa / 2);
            EXPECT_LE(rel(t, referenciaT(v, alfa / 2)), 1e-6L) << v << " " << alfa;
            // The square of the two-tailed t is the F critical value with one degree of freedom in the numerator:
            // two unrelated computations must meet.
            EXPECT_LE(rel(t * t, ValorCriticoF(1, v, alfa)), 1e-6L) << v << " " << alfa;
            EXPECT_NEAR(ProbabilidadeT(v, t), alfa / 2, 1e-9) << v;
            EXPECT_NEAR(SignificanciaT(v, -t), alfa / 2, 1e-9) << v;
        }
}

// The upper tail of Student's t by the integral of its density, in extended precision: with x = t / s the tail is
// the integral over s in (0, 1] of a smooth function, summed by Simpson's rule.
long double caudaT(int v, long double t) {
    const long double c = std::exp(std::lgamma((v + 1) / 2.0L) - std::lgamma(v / 2.0L)) / std::sqrt(v * M_PIl);
    const auto f = [&](long double s) {
        if (s == 0) return v == 1 ? c / t : 0.0L;
        return c * t / (s * s) * std::pow(1 + t * t / (v * s * s), -(v + 1) / 2.0L);
    };
    const int n = 20000;
    long double soma = f(0) + f(1);
    for (int i = 1; i < n; ++i) soma += (i % 2 ? 4 : 2) * f(static_cast<long double>(i) / n);
    return soma / (3.0L * n);
}

// Significances far below what 1 - the cumulative distribution can hold in a double (about 1e-16), as a strong
// regressor or model gives them: each agrees with an independent reference to nine digits. The F references are
// closed forms for two degrees of freedom and, for one in the numerator, twice the t tail of its square root.
TEST(Distribuicoes, SignificanciasMuitoPequenasPelaCaudaSuperior) {
    for (int v : {1, 2, 5, 20, 296})
        for (long double t : {3.0L, 12.0L, 40.0L, 1e3L}) {
            const long double referencia = caudaT(v, t);
            if (referencia < 1e-300L) continue;
            EXPECT_LE(rel(ProbabilidadeT(v, t), referencia), 1e-9L) << v << " " << double(t);
            EXPECT_LE(rel(SignificanciaT(v, t), referencia), 1e-9L) << v << " " << double(t);
            EXPECT_LE(rel(1 - ProbabilidadeT(v, -t), referencia), 1e-9L + 1e-16L / referencia) << v;
        }
    // A reference below what a double holds (the library's results are doubles) is not compared.
    const auto confere = [](long double valor, long double referencia) {
        return referencia < 1e-300L || rel(valor, referencia) <= 1e-9L;
    };
    for (long double F : {30.0L, 400.0L, 1e5L}) {
        for (int v2 : {1, 7, 25, 296})
            EXPECT_TRUE(confere(ProbabilidadeF(1, v2, F), 2 * caudaT(v2, std::sqrt(F)))) << v2 << " " << double(F);
        for (int v1 : {1, 3, 8})
            EXPECT_TRUE(confere(ProbabilidadeF(v1, 2, F), -std::expm1(v1 / 2.0L * std::log1p(-2 / (2 + v1 * F)))))
                << v1 << " " << double(F);
        for (int v2 : {3, 25, 296})
            EXPECT_TRUE(confere(ProbabilidadeF(2, v2, F), std::pow(v2 / (v2 + 2 * F), v2 / 2.0L)))
                << v2 << " " << double(F);
    }
}

TEST(Distribuicoes, QuantilFPelaBetaIncompleta) {
    for (double a : {0.5, 1.0, 2.5, 7.0})
        for (double b : {0.5, 1.5, 4.0, 12.0})
            for (double x : {0.05, 0.3, 0.6, 0.95})
                EXPECT_NEAR(BetaIncompleta(a, b, x), alglib::incompletebeta(b, a, x), 1e-9) << a << " " << b;
    EXPECT_EQ(BetaIncompleta(2, 3, 0), 0);
    EXPECT_EQ(BetaIncompleta(2, 3, 1), 1);
    for (int k : {1, 2, 3, 5})
        for (int n : {8, 12, 30, 100})
            for (double p : {0.5, 0.2, 0.05}) {
                const long double q = QuantilF(k, n, p);
                EXPECT_LE(rel(q, referenciaF(k, n - k, p)), 1e-7L) << k << " " << n << " " << p;
                EXPECT_LE(rel(LimiteCriticoCookAjustado(k, n, p), q * k / (n - k)), 1e-15L);
            }
    // Density against a numerical derivative of the distribution.
    const long double h = 1e-6L;
    EXPECT_LE(rel(DensidadeF(12, 3, 1.7L), (DistribuicaoF(12, 3, 1.7L + h) - DistribuicaoF(12, 3, 1.7L - h)) / (2 * h)),
              1e-6L);
}

// Runs the work on its own thread and fails, ending the program, if it does not finish in time: a loop that
// never ends must show as a failure, not as a test run that hangs.
void comLimiteDeTempo(std::chrono::seconds limite, std::function<void()> trabalho) {
    std::packaged_task<void()> tarefa(std::move(trabalho));
    auto futuro = tarefa.get_future();
    std::thread(std::move(tarefa)).detach();
    if (futuro.wait_for(limite) != std::future_status::ready) {
        ADD_FAILURE() << "rotina não terminou no tempo";
        std::fflush(stdout);
        std::_Exit(1);
    }
    futuro.get();
}

TEST(Distribuicoes, EntradasDegeneradasTerminamComFalhaDeclarada) {
    comLimiteDeTempo(std::chrono::seconds(60), [] {
        struct Caso {
            int v1, v2;
            long double alfa;
        };
        // n = k leaves no degrees of freedom in the denominator.
        for (Caso c : {Caso{3, 0, 0.05L}, Caso{0, 5, 0.05L}, Caso{-2, 5, 0.05L}, Caso{3, -1, 0.05L}, Caso{2, 10, 0},
                       Caso{2, 10, 1}, Caso{2, 10, -0.5L}, Caso{2, 10, NAN}}) {
            LimpaErroMatematico();
            EXPECT_EQ(ValorCriticoF(c.v1, c.v2, c.alfa), 0);
            EXPECT_EQ(ErroMatematico, 1);
        }
        LimpaErroMatematico();
        EXPECT_EQ(ProbabilidadeF(2, 0, 3), 1);
        EXPECT_EQ(ErroMatematico, 1);
        for (int n : {3, 2, 0}) {
            LimpaErroMatematico();
            EXPECT_EQ(QuantilF(3, n, 0.5L), 0);
            EXPECT_EQ(LimiteCriticoCookAjustado(3, n, 0.5L), 0);
            EXPECT_EQ(ErroMatematico, 1);
        }
        for (auto [v, p] : {std::pair<int, long double>{0, 0.025L}, {-1, 0.025L}, {5, 0}, {5, 1}, {5, 2}}) {
            LimpaErroMatematico();
            EXPECT_EQ(ValorCriticoT(v, p), 0);
            EXPECT_EQ(ErroMatematico, 1);
        }
        LimpaErroMatematico();
        EXPECT_EQ(ProbabilidadeT(0, 1), 1);
        EXPECT_EQ(ErroMatematico, 1);
        // Extreme but valid arguments end with finite values.
        for (Caso c : {Caso{1, 1, 1e-9L}, Caso{1, 1, 0.999999L}, Caso{32767, 32767, 0.5L}, Caso{1, 32767, 0.999L},
                       Caso{32767, 1, 0.001L}, Caso{2, 2, 1e-12L}, Caso{199, 3, 0.01L}}) {
            LimpaErroMatematico();
            const long double f = ValorCriticoF(c.v1, c.v2, c.alfa);
            EXPECT_TRUE(std::isfinite(f) && f > 0) << c.v1 << " " << c.v2 << " " << static_cast<double>(c.alfa);
            EXPECT_LE(std::fabs(ProbabilidadeF(c.v1, c.v2, f) - c.alfa), 1e-7L * c.alfa + 1e-15L)
                << c.v1 << " " << c.v2;
        }
        LimpaErroMatematico();
        EXPECT_TRUE(std::isfinite(ValorCriticoT(1, 1e-300L)));
        EXPECT_TRUE(std::isfinite(QuantilF(1, 2, 1e-9L)));
        EXPECT_TRUE(std::isfinite(CoeficienteChauvenet(0)));
        EXPECT_TRUE(std::isfinite(CoeficienteChauvenet(-5)));
        EXPECT_EQ(ValorCriticoKolmogorov(35, 10), 0);
    });
}

} // namespace
