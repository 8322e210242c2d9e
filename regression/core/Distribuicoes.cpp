#include "regression/core/Distribuicoes.h"

#include "regression/core/Transformacoes.h"

#include <cmath>
#include <cstdint>
#include <specialfunctions.h>

namespace {

// Chauvenet coefficients; each byte holds the coefficient x 100 - 165.
constexpr int LinhasChauvenet = 19;
constexpr int NChauvenet[LinhasChauvenet] = {5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 30, 40, 50, 100, 200};
constexpr std::uint8_t ByteChauvenet[LinhasChauvenet] = {0,  7,  14, 21, 27, 30, 37, 44,  51, 55,
                                                         59, 62, 66, 69, 74, 85, 93, 115, 137};

// Kolmogorov-Smirnov critical values in thousandths; columns 20 %, 15 %, 10 %, 5 %, 1 %.
constexpr int LinhasKolmogorov = 26;
constexpr int NKolmogorov[LinhasKolmogorov] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                               14, 15, 16, 17, 18, 19, 20, 25, 30, 35, 40, 45, 50};
constexpr std::int16_t TabelaKolmogorov[LinhasKolmogorov][5] = {
    {900, 925, 950, 975, 995}, {684, 726, 776, 842, 929}, {565, 597, 642, 708, 829}, {494, 525, 564, 624, 734},
    {446, 474, 510, 563, 669}, {410, 436, 470, 521, 618}, {381, 405, 438, 486, 577}, {358, 381, 411, 457, 543},
    {339, 360, 388, 432, 514}, {322, 342, 368, 409, 486}, {307, 326, 352, 391, 468}, {295, 313, 338, 375, 450},
    {284, 302, 325, 361, 433}, {274, 292, 314, 349, 418}, {266, 283, 304, 338, 404}, {258, 274, 295, 328, 391},
    {250, 266, 286, 318, 380}, {244, 259, 278, 309, 370}, {237, 252, 272, 301, 361}, {231, 246, 264, 294, 352},
    {210, 220, 240, 264, 317}, {190, 200, 220, 242, 290}, {180, 190, 210, 224, 269}, {169, 180, 193, 210, 252},
    {160, 170, 182, 198, 238}, {151, 161, 173, 188, 227}};

// Arley coefficients in thousandths; columns 10 %, 5 %, 1 %, 0.1 %.
constexpr int LinhasArley = 40;
constexpr int NArley[LinhasArley] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,  20,
                                     21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120};
constexpr std::int16_t TabelaArley[LinhasArley][4] = {
    {1397, 1409, 1414, 1414}, {1559, 1645, 1715, 1730}, {1611, 1757, 1918, 1982}, {1631, 1814, 2051, 2178},
    {1640, 1848, 2142, 2329}, {1644, 1870, 2208, 2447}, {1647, 1885, 2256, 2540}, {1648, 1895, 2294, 2616},
    {1649, 1903, 2324, 2678}, {1649, 1910, 2348, 2730}, {1649, 1916, 2368, 2774}, {1649, 1920, 2385, 2812},
    {1649, 1923, 2399, 2845}, {1649, 1926, 2412, 2874}, {1649, 1928, 2423, 2899}, {1649, 1931, 2432, 2921},
    {1649, 1933, 2440, 2941}, {1649, 1935, 2447, 2959}, {1649, 1936, 2454, 2975}, {1649, 1937, 2460, 2990},
    {1649, 1938, 2465, 3003}, {1648, 1940, 2470, 3015}, {1648, 1941, 2475, 3026}, {1648, 1941, 2479, 3037},
    {1648, 1942, 2483, 3047}, {1648, 1943, 2487, 3056}, {1648, 1943, 2490, 3064}, {1648, 1944, 2492, 3071},
    {1648, 1945, 2495, 3078}, {1648, 1945, 2498, 3085}, {1648, 1948, 2509, 3113}, {1648, 1949, 2518, 3124},
    {1647, 1950, 2524, 3152}, {1647, 1951, 2529, 3166}, {1646, 1953, 2537, 3186}, {1646, 1954, 2542, 3201},
    {1646, 1955, 2547, 3211}, {1646, 1956, 2550, 3220}, {1646, 1956, 2553, 3227}, {1646, 1957, 2556, 3237}};

// Durbin-Watson limits in hundredths, {dL, dU}, by level (0.01, 0.025, 0.05), regressors (1 to 5) and sample size
// (15, 20, 25, 30, 40, 50, 60, 80, 100). Values are the exact bounds of the test statistic (the quantiles of the
// two bounding quadratic forms, with the constant among the regressors) rounded to two decimals; the upper limit at
// 0.01, five regressors and 15 elements keeps the 1.96 of the printed tables.
constexpr std::uint8_t TabelaDurbinWatson[3][5][9][2] = {
    {{{81, 107}, {95, 115}, {105, 121}, {113, 126}, {125, 134}, {132, 140}, {138, 145}, {147, 152}, {152, 156}},
     {{70, 125}, {86, 127}, {98, 130}, {107, 134}, {120, 140}, {129, 145}, {135, 148}, {144, 154}, {150, 158}},
     {{59, 146}, {77, 141}, {91, 141}, {101, 142}, {115, 146}, {125, 149}, {132, 152}, {142, 157}, {148, 160}},
     {{49, 170}, {68, 157}, {83, 152}, {94, 151}, {110, 152}, {121, 154}, {128, 156}, {139, 160}, {146, 163}},
     {{39, 196}, {60, 174}, {76, 165}, {88, 161}, {105, 158}, {116, 159}, {125, 160}, {136, 162}, {144, 165}}},
    {{{95, 122}, {108, 129}, {118, 134}, {125, 138}, {135, 145}, {142, 150}, {147, 154}, {154, 159}, {159, 163}},
     {{83, 140}, {99, 141}, {110, 143}, {118, 146}, {130, 151}, {138, 154}, {144, 157}, {152, 162}, {157, 165}},
     {{71, 161}, {89, 155}, {102, 154}, {112, 154}, {125, 156}, {134, 159}, {140, 161}, {149, 165}, {155, 167}},
     {{59, 185}, {79, 171}, {94, 165}, {105, 163}, {120, 163}, {130, 164}, {137, 165}, {147, 167}, {153, 170}},
     {{48, 210}, {70, 187}, {86, 177}, {98, 173}, {114, 169}, {125, 169}, {133, 169}, {144, 170}, {151, 172}}},
    {{{108, 136}, {120, 141}, {129, 145}, {135, 149}, {144, 154}, {150, 158}, {155, 162}, {161, 166}, {165, 169}},
     {{95, 154}, {110, 154}, {121, 155}, {128, 157}, {139, 160}, {146, 163}, {151, 165}, {159, 169}, {163, 172}},
     {{81, 175}, {100, 168}, {112, 165}, {121, 165}, {134, 166}, {142, 167}, {148, 169}, {156, 172}, {161, 174}},
     {{69, 198}, {89, 183}, {104, 177}, {114, 174}, {128, 172}, {138, 172}, {144, 173}, {153, 174}, {159, 176}},
     {{56, 222}, {79, 199}, {95, 189}, {107, 183}, {123, 179}, {133, 177}, {141, 177}, {151, 177}, {157, 178}}}};

// First row whose n is at least the requested one; equal n gives the row, otherwise linear interpolation with the
// previous row, and linear extrapolation from the last two rows past the end.
template <typename Valor> long double Interpola(const int* ns, int linhas, int n, Valor valor) {
    if (n <= ns[0]) return valor(0);
    int i = 0;
    while (i < linhas && ns[i] < n) ++i;
    if (i < linhas && ns[i] == n) return valor(i);
    if (i >= linhas) i = linhas - 1;
    const long double vAnt = valor(i - 1), v = valor(i);
    return vAnt + (v - vAnt) * (n - ns[i - 1]) / static_cast<long double>(ns[i] - ns[i - 1]);
}

long double falha(long double resultado) {
    ErroMatematico = 1;
    return resultado;
}

} // namespace

long double CoeficienteChauvenet(int n) {
    // The table starts at 5 while the sanitation reaches 3 and 4 elements: below it the criterion itself, the
    // normal quantile that leaves a probability of 1/(2n) in the two tails.
    if (n < 5) {
        if (n < 1) n = 1;
        return QuantilNormal(1.0L - 1.0L / (4.0L * n));
    }
    return Interpola(NChauvenet, LinhasChauvenet, n, [](int i) { return (ByteChauvenet[i] + 165) / 100.0L; });
}

int NivelKolmogorov(long double alfa) { return static_cast<int>(std::lround(alfa * 100)); }

long double ValorCriticoKolmogorov(int nivel, int n) {
    if (n > 50) {
        long double c;
        switch (nivel) {
        case 1: c = 1.63L; break;
        case 5: c = 1.36L; break;
        case 10: c = 1.22L; break;
        case 15: c = 1.14L; break;
        case 20: c = 1.07L; break;
        default: return 0;
        }
        return c / std::sqrt(static_cast<long double>(n));
    }
    const int coluna = 5 - nivel / 5;
    if (coluna < 1 || coluna > 5) return 0;
    return Interpola(NKolmogorov, LinhasKolmogorov, n,
                     [coluna](int i) { return TabelaKolmogorov[i][coluna - 1] * 0.001L; });
}

long double CoeficienteArley(int n, long double significancia) {
    // Rounded rather than truncated: a stored 0.1 a hair below its value must still choose the 0.1 % column.
    const long nivel = std::lround(significancia * 10);
    int coluna;
    switch (nivel) {
    case 1: coluna = 4; break;
    case 10: coluna = 3; break;
    case 50: coluna = 2; break;
    default: coluna = 1; break;
    }
    return Interpola(NArley, LinhasArley, n, [coluna](int i) { return TabelaArley[i][coluna - 1] * 0.001L; });
}

namespace {

long double LimiteDurbinWatson(int n, int regressores, long double nivel, int qual) {
    int faixa;
    if (n == 0 || n > 80)
        faixa = 8;
    else if (n < 16)
        faixa = 0;
    else if (n <= 20)
        faixa = 1;
    else if (n <= 25)
        faixa = 2;
    else if (n <= 30)
        faixa = 3;
    else if (n <= 40)
        faixa = 4;
    else if (n <= 50)
        faixa = 5;
    else if (n <= 60)
        faixa = 6;
    else
        faixa = 7;
    int linhaNivel = 2;
    if (std::fabs(nivel - 0.01L) <= 1e-4L)
        linhaNivel = 0;
    else if (std::fabs(nivel - 0.025L) <= 1e-4L)
        linhaNivel = 1;
    if (regressores > 5) regressores = 5;
    if (regressores < 1) regressores = 1;
    return TabelaDurbinWatson[linhaNivel][regressores - 1][faixa][qual] / 100.0L;
}

} // namespace

long double LimiteInferiorDurbinWatson(int n, int regressores, long double nivel) {
    return LimiteDurbinWatson(n, regressores, nivel, 0);
}

long double LimiteSuperiorDurbinWatson(int n, int regressores, long double nivel) {
    return LimiteDurbinWatson(n, regressores, nivel, 1);
}

// ---------------------------------------------------------------------------------------------------------------
// Normal distribution

namespace {

long double CaudaSuperiorNormal(long double x) {
    if (x > 100) return 0;
    const long double t = 1.0L / (1.0L + 0.2316419L * x);
    const long double poli =
        t * (0.31938153L + t * (-0.356563782L + t * (1.781477937L + t * (-1.821255978L + t * 1.330274429L))));
    return std::exp(-x * x / 2) / std::sqrt(2 * M_PIl) * poli;
}

long double QuantilCauda(long double q) {
    const long double t = std::sqrt(std::log(1.0L / (q * q)));
    return std::fabs(t - (2.515517L + 0.802853L * t + 0.010328L * t * t) /
                             (1.0L + 1.432788L * t + 0.189269L * t * t + 0.001308L * t * t * t));
}

} // namespace

long double DistribuicaoNormal(long double x) {
    if (x >= 0) return 1.0L - CaudaSuperiorNormal(x);
    return CaudaSuperiorNormal(-x);
}

long double QuantilNormal(long double p) {
    if (p == 0) return 0;
    if (p == 1) return 1;
    if (p > 0.5L) return QuantilCauda(1.0L - p);
    return -QuantilCauda(p);
}

// ---------------------------------------------------------------------------------------------------------------
// F distribution

long double ProbabilidadeF(int v1, int v2, long double F) {
    if (v1 < 1 || v2 < 1) return falha(1);
    if (!(F > 0)) return 1;
    // The upper tail straight from the incomplete beta, P(F' > F) = I_x(v2/2, v1/2) with x = v2 / (v2 + v1 F): the
    // finite series of an odd numerator give it as 1 - a sum, which leaves nothing of a significance below 1e-16.
    const long double x = v2 / (v2 + v1 * F);
    try {
        return alglib::incompletebeta(v2 / 2.0, v1 / 2.0, static_cast<double>(x));
    } catch (const alglib::ap_error&) {
        return falha(1);
    }
}

long double AproximacaoQuantilF(int v1, int v2, long double alfa) {
    const long double z = QuantilNormal(1 - alfa);
    const long double z2 = z * z;
    const long double h = (1.0L / v2 + 1.0L / v1) / 2;
    const long double d = (1.0L / v2 - 1.0L / v1) / 2;
    const long double g = std::sqrt(h) * z;
    const long double w = g + d * (z2 + 2) / 3 + g * (h * (z2 + 3) / 12 + d * d * (z2 + 11) / (36 * h)) +
                          d * h * (z2 * (z2 + 9) + 8) / 30 - d * d * d * (z2 * (3 * z2 + 7) - 16) / (810 * h);
    return std::exp(2 * w);
}

namespace {

// The function whose root is the critical value; the solver is not reentrant, so each thread has its own
// arguments (the model search finds critical values on several threads at once).
thread_local int FV1 = 1, FV2 = 1;
thread_local long double FAlfa = 0.05L;

long double FuncaoF(long double F) { return ProbabilidadeF(FV1, FV2, F) - FAlfa; }

// Limits that keep every phase of the solver finite whatever the arguments.
constexpr int MaxPassosBusca = 2000;
constexpr int PassosAntesDeDobrar = 50;
constexpr int MaxPegasus = 200;
constexpr int MaxBissecao = 400;

long double ResolvePorSecante(long double F0, long double tolerancia) {
    long double x0 = F0;
    long double f0 = FuncaoF(x0);
    long double passo = 0.1L * F0;
    if (f0 < 0) passo = -passo;
    long double x1 = x0 + passo;
    long double f1 = FuncaoF(x1);
    for (int i = 0; f0 * f1 > 0; ++i) {
        if (i >= MaxPassosBusca) return x1;
        // Far tails of few degrees of freedom lie many steps away: after a while the step grows.
        if (i >= PassosAntesDeDobrar) passo *= 2;
        x0 = x1;
        f0 = f1;
        x1 = x0 + passo;
        f1 = FuncaoF(x1);
    }
    if (std::fabs(f0) <= tolerancia) return x0;
    if (std::fabs(f1) <= tolerancia) return x1;
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(f0, f1);
    }
    long double x = x1;
    for (int i = 0; i < MaxPegasus; ++i) {
        if (f1 == f0) break;
        x = x1 - f1 * (x1 - x0) / (f1 - f0);
        const long double fx = FuncaoF(x);
        if (std::fabs(fx) <= tolerancia) return x;
        if (fx * f1 < 0) {
            x0 = x1;
            f0 = f1;
        } else {
            f0 = f0 * f1 / (f1 + fx);
        }
        x1 = x;
        f1 = fx;
    }
    // Pegasus did not settle: halve the bracket, which the sign of the function still holds.
    long double a = std::min(x0, x1), b = std::max(x0, x1);
    long double fa = FuncaoF(a);
    for (int i = 0; i < MaxBissecao; ++i) {
        x = (a + b) / 2;
        const long double fx = FuncaoF(x);
        if (std::fabs(fx) <= tolerancia || b - a <= 1e-18L * std::fabs(x)) return x;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
        } else {
            b = x;
        }
    }
    return x;
}

} // namespace

long double ValorCriticoF(int v1, int v2, long double alfa) {
    // With no degrees of freedom the function is constant and no search can end.
    if (v1 < 1 || v2 < 1 || !(alfa > 0 && alfa < 1)) return falha(0);
    FV1 = v1;
    FV2 = v2;
    FAlfa = alfa;
    long double F0 = AproximacaoQuantilF(v1, v2, alfa);
    if (!std::isfinite(F0) || F0 <= 0) F0 = 1;
    // The probability tolerance is scaled by the level, so that small levels keep a relative accuracy.
    return ResolvePorSecante(F0, 1e-7L * std::min(alfa, 1 - alfa));
}

long double LogGama(long double x) {
    static const long double c[6] = {76.18009172947146L,  -86.50532032941678L,   24.01409824083091L,
                                     -1.231739572450155L, 0.001208650973866179L, -5.395239384953e-06L};
    long double s = 1.000000000190015L;
    for (int j = 0; j < 6; ++j) s += c[j] / (x + j + 1);
    return std::log(2.5066282746310005L * s / x) - (x + 5.5L - (x + 0.5L) * std::log(x + 5.5L));
}

namespace {

// Modified Lentz continued fraction of the incomplete beta.
long double FracaoContinuaBeta(long double x, long double a, long double b) {
    constexpr long double minimo = 1e-30L;
    const long double qab = a + b, qap = a + 1, qam = a - 1;
    long double c = 1, d = 1 - qab * x / qap;
    if (std::fabs(d) < minimo) d = minimo;
    d = 1 / d;
    long double h = d;
    for (int m = 1; m <= 200; ++m) {
        const int m2 = 2 * m;
        long double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < minimo) d = minimo;
        c = 1 + aa / c;
        if (std::fabs(c) < minimo) c = minimo;
        d = 1 / d;
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1 + aa * d;
        if (std::fabs(d) < minimo) d = minimo;
        c = 1 + aa / c;
        if (std::fabs(c) < minimo) c = minimo;
        d = 1 / d;
        const long double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-12L) break;
    }
    return h;
}

} // namespace

long double BetaIncompleta(long double a, long double b, long double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const long double bt = std::exp(LogGama(a + b) - LogGama(a) - LogGama(b) + b * std::log(x) + a * std::log(1 - x));
    if (x < (b + 1) / (a + b + 2)) return bt * FracaoContinuaBeta(x, b, a) / b;
    return 1 - bt * FracaoContinuaBeta(1 - x, a, b) / a;
}

long double DistribuicaoF(long double v2, long double v1, long double F) {
    return BetaIncompleta(v2 / 2, v1 / 2, v1 * F / (v2 + v1 * F));
}

long double DensidadeF(long double v2, long double v1, long double F) {
    if (!(F > 0)) return 0;
    return std::exp((v1 / 2) * std::log(v1 / v2) + (v1 / 2 - 1) * std::log(F) -
                    ((v1 + v2) / 2) * std::log(1 + F * v1 / v2) -
                    (LogGama(v1 / 2) + LogGama(v2 / 2) - LogGama((v1 + v2) / 2)));
}

long double QuantilF(int k, int n, long double p) {
    if (k < 1 || n - k < 1 || !(p > 0 && p < 1)) return falha(0);
    const long double v1 = k, v2 = n - k;
    long double F = 5;
    for (int i = 0; i < 51; ++i) {
        const long double c = DistribuicaoF(v2, v1, F);
        const long double d = DensidadeF(v2, v1, F);
        if (std::fabs(d) < 1e-14L) break;
        F = F - (1 - c - p) / (-d);
        if (F <= 0) F = 0.5L;
        if (std::fabs(1 - c - p) < 1e-10L) return F;
    }
    long double hi = 10, lo = 0;
    for (int i = 0; i < 4000 && 1 - DistribuicaoF(v2, v1, hi) > p; ++i) hi *= 2;
    for (int i = 0; i < 201 && hi - lo >= 1e-10L; ++i) {
        const long double meio = (lo + hi) / 2;
        if (1 - DistribuicaoF(v2, v1, meio) > p)
            lo = meio;
        else
            hi = meio;
    }
    return (lo + hi) / 2;
}

long double LimiteCriticoCookAjustado(int k, int n, long double p) {
    if (k < 1 || n - k < 1) return falha(0);
    return QuantilF(k, n, p) * k / (n - k);
}

// ---------------------------------------------------------------------------------------------------------------
// Student's t

long double ProbabilidadeT(int v, long double t) {
    if (v < 1) return falha(1);
    // The tail comes straight from the incomplete beta, P(T > |t|) = I_x(v/2, 1/2) / 2 with x = v / (v + t²): as
    // 1 - the cumulative distribution, a strong regressor's significance kept only what a double holds below 1
    // (multiples of 1.1e-16), 17 % off at 1.6e-15 and 0 below.
    const long double x = v / (v + t * t);
    long double q;
    try {
        q = alglib::incompletebeta(v / 2.0, 0.5, static_cast<double>(x)) / 2;
    } catch (const alglib::ap_error&) {
        return falha(1);
    }
    return t >= 0 ? q : 1 - q;
}

long double SignificanciaT(int v, long double t) {
    const long double p = ProbabilidadeT(v, t);
    return t >= 0 ? p : 1 - p;
}

long double ValorCriticoT(int v, long double p) {
    if (v < 1 || !(p > 0 && p < 1)) return falha(0);
    double r;
    try {
        r = alglib::invstudenttdistribution(v, static_cast<double>(1.0L - p));
    } catch (const alglib::ap_error&) {
        return falha(0);
    }
    // The library answers some extreme levels with a huge or infinite value instead of an error.
    if (!std::isfinite(r) || std::fabs(r) >= 1e300) {
        ErroMatematico = 2;
        return r < 0 ? -ValorGrande : ValorGrande;
    }
    return r;
}
