/*
 * Derives partial correlations from a system's centred sums of products and turns them into
 * readings and tests. CorrelacoesParciais builds the correlation matrix of the variables that
 * vary, inverts it with inverte and stores a full k × k result in which NAN marks a pair without a
 * value. ColinearidadeResidual and TesteCorrelacoesParciais then read that result through
 * Correlacao, both starting at variable 2 because variable 1 is the dependent one. NAN has to
 * survive up to these readers, since each gives it a meaning of its own.
 */
#include "report_items/core/estatisticas/EstatisticasCorrelacoesParciais.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Transformacoes.h"

#include <algorithm>
#include <cmath>

namespace {

// Inverts a symmetric matrix of order m in place by Gauss-Jordan with partial pivoting; false when a pivot
// falls below the tolerance, which for a correlation matrix means variables that are linear combinations of
// others.
bool inverte(std::vector<long double>& A, int m) {
    std::vector<long double> I(size_t(m) * m, 0);
    for (int i = 0; i < m; ++i) I[size_t(i) * m + i] = 1;
    for (int c = 0; c < m; ++c) {
        int p = c;
        for (int r = c + 1; r < m; ++r)
            if (std::fabs(A[size_t(r) * m + c]) > std::fabs(A[size_t(p) * m + c])) p = r;
        // Written as a negated comparison so that a NaN pivot fails as well. On failure A is left
        // partly reduced and must not be used.
        if (!(std::fabs(A[size_t(p) * m + c]) > 1e-13L)) return false;
        if (p != c)
            for (int j = 0; j < m; ++j) {
                std::swap(A[size_t(p) * m + j], A[size_t(c) * m + j]);
                std::swap(I[size_t(p) * m + j], I[size_t(c) * m + j]);
            }
        // Copied first because the loop overwrites the pivot itself when j reaches c; f below is
        // copied for the same reason.
        const long double d = A[size_t(c) * m + c];
        for (int j = 0; j < m; ++j) {
            A[size_t(c) * m + j] /= d;
            I[size_t(c) * m + j] /= d;
        }
        for (int r = 0; r < m; ++r) {
            if (r == c) continue;
            const long double f = A[size_t(r) * m + c];
            if (f == 0) continue;
            for (int j = 0; j < m; ++j) {
                A[size_t(r) * m + j] -= f * A[size_t(c) * m + j];
                I[size_t(r) * m + j] -= f * I[size_t(c) * m + j];
            }
        }
    }
    A.swap(I);
    return true;
}

} // namespace

long double tCorrelacoesParciais::Correlacao(int a, int b) const {
    const int k = Variaveis;
    // Guards the index as well as a matrix whose size does not match Variaveis, so a
    // default-constructed result answers NAN.
    if (a < 1 || b < 1 || a > k || b > k || Correlacoes.size() != size_t(k) * k) return NAN;
    return Correlacoes[size_t(a - 1) * k + (b - 1)];
}

bool tCorrelacoesParciais::TemIndefinida() const {
    return std::any_of(Correlacoes.begin(), Correlacoes.end(), [](long double r) { return std::isnan(r); });
}

tCorrelacoesParciais CorrelacoesParciais(const TSistema& Sistema) {
    const TSistema* s = &Sistema;
    const int k = s->NumeroDeVariaveis;
    tCorrelacoesParciais resultado;
    resultado.Variaveis = k;
    // Everything starts undefined; only the diagonal and the pairs that come out of a successful
    // inversion are overwritten.
    resultado.Correlacoes.assign(size_t(k) * k, NAN);
    // The partial correlation of a pair given all the other variables comes from the inverse P of the
    // correlation matrix: r = -P(a,b) / sqrt(P(a,a) P(b,b)). A variable without variation has no correlation
    // with anything, and conditioning on it changes nothing, so it is left out of the matrix.
    std::vector<int> comVariacao;
    // Maps positions in the reduced matrix back to model variables: if variable 3 of 4 is
    // constant, comVariacao is {1, 2, 4} and m is 3.
    for (int j = 1; j <= k; ++j)
        if (s->SomaDosProdutosCentrados(j, j) > 0) comVariacao.push_back(j);
    const int m = int(comVariacao.size());
    std::vector<long double> R(size_t(m) * m, 0);
    for (int a = 0; a < m; ++a)
        for (int b = 0; b < m; ++b) {
            const int va = comVariacao[size_t(a)], vb = comVariacao[size_t(b)];
            R[size_t(a) * m + b] =
                a == b ? 1
                       : s->SomaDosProdutosCentrados(va, vb) /
                             std::sqrt(s->SomaDosProdutosCentrados(va, va) * s->SomaDosProdutosCentrados(vb, vb));
        }
    const bool invertida = m > 0 && inverte(R, m);
    // Set before the early return, so the diagonal is 1 even when the inversion fails or a
    // variable does not vary.
    for (int j = 1; j <= k; ++j) resultado.Correlacoes[size_t(j - 1) * k + (j - 1)] = 1;
    if (!invertida) return resultado;
    for (int a = 0; a < m; ++a)
        for (int b = 0; b < m; ++b) {
            if (a == b) continue;
            // With two variables correlated at 0.5, the inverse has 4/3 on the diagonal and -2/3
            // off it, so r = (2/3) / (4/3) = 0.5, the plain correlation, as there is nothing else
            // to condition on.
            const long double r = -R[size_t(a) * m + b] / std::sqrt(R[size_t(a) * m + a] * R[size_t(b) * m + b]);
            const int va = comVariacao[size_t(a)], vb = comVariacao[size_t(b)];
            // Rounding can push r slightly past ±1, hence the clamp; a non-finite quotient is
            // stored as NAN.
            resultado.Correlacoes[size_t(va - 1) * k + (vb - 1)] = std::isfinite(r) ? std::clamp(r, -1.0L, 1.0L) : NAN;
        }
    return resultado;
}

tEfeitoParcial EfeitoParcial(long double r) {
    // Must come first: comparisons with NaN are false, so it would otherwise fall through to
    // Relevante. The bounds are strict, so exactly 0.05 is already MuitoReduzido.
    if (std::isnan(r)) return tEfeitoParcial::Indefinido;
    const long double a = std::fabs(r);
    return a < 0.05L   ? tEfeitoParcial::NaoSignificativo
           : a < 0.15L ? tEfeitoParcial::MuitoReduzido
           : a < 0.30L ? tEfeitoParcial::Baixo
                       : tEfeitoParcial::Relevante;
}

tColinearidadeResidual ColinearidadeResidual(const tCorrelacoesParciais& Matriz) {
    using L = tLeituraDaColinearidade;
    tColinearidadeResidual r;
    const int k = Matriz.Variaveis;
    int* c = r.Classes;
    // u stays below v, so each pair is counted once and the diagonal is never read.
    for (int v = 2; v <= k; ++v)
        for (int u = 2; u < v; ++u) {
            const long double x = Matriz.Correlacao(v, u);
            if (std::isnan(x)) {
                ++r.Indefinidas;
                continue;
            }
            const long double a = std::fabs(x);
            ++c[a < 0.05L ? 0 : a < 0.15L ? 1 : a < 0.30L ? 2 : a < 0.40L ? 3 : 4];
        }
    const int P = (k - 1) * (k - 2) / 2;
    r.Pares = P;
    const long double P6 = 0.6L * P, P4 = 0.4L * P;
    const int c12 = c[0] + c[1], c34 = c[2] + c[3];
    // The order matters, as later rules rely on earlier ones having failed. With k = 6 there are
    // 10 pairs and the limits are 6 and 4: 5 strong pairs give ForteSignificativa, while 3 strong,
    // 2 in c34 and 5 in c12 give FortePontual. An undefined pair comes first because the classes
    // then no longer add up to P.
    r.Leitura = r.Indefinidas > 0        ? L::Indeterminada
                : c[0] == P              ? L::Imperceptivel
                : c12 == P               ? L::MuitoBaixa
                : c[4] == 0 && c12 >= P6 ? L::ParesRelevantes
                : c[4] == 0 && c12 == 0  ? L::SoBaixaOuRelevante
                : c[4] == 0              ? L::Disseminada
                : c[4] == P              ? L::TodaForte
                : c[4] >= P6             ? L::ForteGeneralizada
                : c[4] >= P4             ? L::ForteSignificativa
                : c34 < c12              ? L::FortePontual
                                         : L::Estrutural;
    r.Generalizada = r.Leitura == L::Disseminada || r.Leitura == L::TodaForte || r.Leitura == L::ForteGeneralizada ||
                     r.Leitura == L::ForteSignificativa;
    return r;
}

long double TDaCorrelacao(long double r, int GrausDeLiberdade) {
    if (std::isnan(r)) return ValorGrande;
    // Keeps the division below away from zero and precedes the degrees of freedom check, so a
    // perfect correlation is reported even without any. The sign is dropped: r = -1 also gives
    // +ValorGrande.
    if (1 - std::fabs(r) < 1e-10L) return ValorGrande;
    if (GrausDeLiberdade < 1) return NAN;
    // For r = 0.6 and 16 degrees of freedom, t = 0.6 × 4 / 0.8 = 3.
    return r * std::sqrt(static_cast<long double>(GrausDeLiberdade)) / std::sqrt(1 - r * r);
}

long double TDaCorrelacaoParcial(const tCorrelacoesParciais& Matriz, int a, int b, int GrausDeLiberdade) {
    // Without this, index 0 would make Correlacao return NAN, which TDaCorrelacao turns into
    // ValorGrande.
    if (a == 0 || b == 0) return 0;
    return TDaCorrelacao(Matriz.Correlacao(a, b), GrausDeLiberdade);
}

bool tTesteCorrelacoesParciais::AlgumNaoIndependente() const {
    return std::any_of(Conclusoes.begin(), Conclusoes.end(), [](const tPar& p) { return p.NaoIndependentes; });
}

bool tTesteCorrelacoesParciais::AlgumForte() const {
    // A listed pair that is not flagged can only have entered through the critical value, so the
    // negated flag means strongly correlated.
    return std::any_of(Conclusoes.begin(), Conclusoes.end(), [](const tPar& p) { return !p.NaoIndependentes; });
}

tTesteCorrelacoesParciais TesteCorrelacoesParciais(const tCorrelacoesParciais& Matriz, int Amostragens,
                                                   long double Significancia) {
    tTesteCorrelacoesParciais r;
    const int k = Matriz.Variaveis;
    r.GrausDeLiberdade = Amostragens - k;
    // The math error flag is the caller's: a failing critical value is told by the result, not by the flag.
    const uint8_t antes = ErroMatematico;
    // Cleared so that an error left over from earlier work is not blamed on this critical value.
    ErroMatematico = 0;
    r.TCritico = ValorCriticoT(r.GrausDeLiberdade, Significancia / 2);
    r.CriticoValido = !(ErroMatematico != 0 || !std::isfinite(r.TCritico) || std::fabs(r.TCritico) >= ValorGrande);
    ErroMatematico = antes;
    for (int a = 2; a <= k; ++a)
        for (int b = a + 1; b <= k; ++b) {
            const long double t = TDaCorrelacaoParcial(Matriz, a, b, r.GrausDeLiberdade);
            // Needs no critical value, so dependent pairs are listed even when CriticoValido is
            // false. Undefined correlations land here too, while a NAN t fails both tests and is
            // not listed.
            if (t >= ValorGrande) r.Conclusoes.push_back({a, b, true});
            // The critical value is two-tailed: a strong negative correlation counts as well.
            else if (r.CriticoValido && std::fabs(t) > r.TCritico)
                r.Conclusoes.push_back({a, b, false});
        }
    return r;
}
