// Residuals, their table and moments, the tests of a fitted model and the sanitation of the sample.
#include "base/core/Servicos.h"
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>

// A correlation this close to 1 in absolute value is treated as an exact fit. The methods below
// test it first and return fixed results, so they never divide by a 1 - R² or a variance that is
// only rounding noise. R = -0.99995 counts as exact, R = 0.9999 does not.
bool TSistema::quasePerfeito() const { return std::fabs(R) > 0.9999L; }

void TSistema::InverteMatriz() {
    tMatrizExt copia;
    // The elimination gets a copy, so XtX stays as the normal equations left it.
    CopiaMatriz(XtX, copia);
    // Without normal equations the old inverse is released, so that the covariances and leverages
    // of an earlier model are not read as if they were this one's.
    if (copia.Linhas == 0) {
        LiberaMatriz(InversaXtX);
        return;
    }
    InverteMatrizGauss(copia, InversaXtX);
}

// Fills Residuos in the order of LinhasUsadas and derives the mean, mean square, central moments,
// extremes and class width from it. Nearly every method below reads these results, so it must run
// again after each change of model, coefficients or rows in use.
void TSistema::CalculaResiduos() {
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    CriaVetor(static_cast<std::uint16_t>(n), Residuos);
    for (int i = 1; i <= n; ++i) Residuos[i] = 0;
    MediaDosResiduos = 0;
    VarianciaDosResiduos = 0;
    MenorResiduo = 1e308L;
    MaiorResiduo = -1e308L;
    MenorValorDependente = 1e308L;
    MaiorValorDependente = -1e308L;
    // In the descriptive mode nothing is estimated: the "residual" is the dependent value itself,
    // and the spread around its mean plays the part of the error.
    const bool descritivo = ModalidadeDoSistema() == 1;
    // The loop stops at an error of its own rows, never at one left by an estimate made before.
    const tErroMatematicoProprio erro;
    long double soma = 0;
    // The row's values in the model's order, the call's own (the model search fits on several threads).
    long double ValoresDoAvaliando[MaximoDeColunas];
    for (int i = 1; i <= n && k >= 1; ++i) {
        const int linha = LinhasUsadas[i];
        // The estimate receives untransformed values, with the dependent one at index 0, while y
        // is read already transformed; both sides of the subtraction are therefore on the
        // transformed scale.
        for (int j = 1; j <= k; ++j) ValoresDoAvaliando[j - 1] = Dados(Modelo.Colunas[j], linha);
        const long double y = DadosTransformados(Modelo.Colunas[1], linha);
        const long double r = descritivo ? y : y - EstimativaTransformadaDosValores(ValoresDoAvaliando);
        Residuos[i] = r;
        soma += r;
        if (r > MaiorResiduo) MaiorResiduo = r;
        if (r < MenorResiduo) MenorResiduo = r;
        const long double bruto = ValoresDoAvaliando[0];
        if (bruto > MaiorValorDependente) MaiorValorDependente = bruto;
        if (bruto < MenorValorDependente) MenorValorDependente = bruto;
        // The rows after an error keep the residual 0 set above and still count in the mean and
        // moments, so callers have to look at ErroMatematico before using them.
        if (ErroMatematico) break;
    }
    if (n > 0) MediaDosResiduos = soma / n;
    for (int m = 1; m <= 4; ++m) Momentos[m] = 0;
    // A second pass is needed because the deviations are taken from the final mean. Momentos[1]
    // stays 0, as the first central moment is by definition.
    for (int i = 1; i <= n; ++i) {
        const long double e = Residuos[i] - MediaDosResiduos;
        VarianciaDosResiduos += e * e;
        Momentos[2] += e * e;
        Momentos[3] += e * e * e;
        Momentos[4] += e * e * e * e;
    }
    if (n > 0) {
        for (int m = 1; m <= 4; ++m) Momentos[m] /= n;
        // Divided by n, not by the degrees of freedom; Variancia() makes that correction later.
        VarianciaDosResiduos /= n;
    }
    // Above 16 elements the count grows with the base-2 logarithm, below that with the square
    // root: n = 20 gives 4.32 + 1, cut to 5 classes, and n = 9 gives 3 + 1 = 4.
    int classes = n > 16 ? static_cast<int>(std::log(static_cast<long double>(n)) / 0.6931L + 1)
                         : static_cast<int>(std::sqrt(static_cast<long double>(n)) + 1);
    if (classes == 0) classes = 1;
    NumeroDeClasses = static_cast<std::uint16_t>(classes);
    AmplitudeDaClasse = (MaiorResiduo - MenorResiduo) / NumeroDeClasses;
}

// Quicksort of the index vector between two inclusive positions. Residuos itself never moves,
// since its order is the sample's and the Durbin-Watson statistic depends on it.
void TSistema::ordena(int baixo, int alto) {
    int i = baixo, j = alto;
    // The pivot is kept as a value, not as a position, because the swaps may move the entry it
    // came from.
    const long double pivo = Residuos[OrdemDosResiduos[(baixo + alto) / 2]];
    while (i <= j) {
        while (Residuos[OrdemDosResiduos[i]] < pivo) ++i;
        while (Residuos[OrdemDosResiduos[j]] > pivo) --j;
        if (i <= j) {
            std::swap(OrdemDosResiduos[i], OrdemDosResiduos[j]);
            // Both ends step past a swapped pair even when the two values are equal; without that,
            // repeated residuals would keep the loop from ending.
            ++i;
            --j;
        }
    }
    if (baixo < j) ordena(baixo, j);
    if (i < alto) ordena(i, alto);
}

// Afterwards OrdemDosResiduos[p] is the sample position of the p-th smallest residual. The ordered
// accessors and KolmogorovD depend on it, so it has to follow CalculaResiduos.
void TSistema::OrdenaResiduos() {
    const int n = Residuos.Tamanho;
    CriaVetorDeInteiros(static_cast<std::uint16_t>(n), OrdemDosResiduos);
    for (int i = 1; i <= n; ++i) OrdemDosResiduos[i] = i;
    if (n > 1) ordena(1, n);
}

// The leverage of row i is x' · InversaXtX · x, x being the transformed row. InverteMatriz must
// have run for the same model; an inverse of another size ends the method before any leverage is
// computed.
void TSistema::CalculaAlavancagens() {
    const int n = NumeroDeAmostragens;
    const int k = NumeroDeVariaveis;
    CriaVetor(static_cast<std::uint16_t>(n), Alavancagens);
    if (InversaXtX.Linhas != k) return;
    std::vector<long double> x(k + 1);
    for (int i = 1; i <= n; ++i) {
        const int linha = LinhasUsadas[i];
        // Position 1 of the model belongs to the dependent variable, so in the row vector that
        // place is taken by the constant term.
        x[1] = 1;
        for (int j = 2; j <= k; ++j) x[j] = DadosTransformados(Modelo.Colunas[j], linha);
        long double h = 0;
        for (int a = 1; a <= k; ++a)
            for (int b = 1; b <= k; ++b) h += x[a] * InversaXtX(a, b) * x[b];
        Alavancagens[i] = h;
    }
}

// Student's t for the correlation coefficient. With 20 elements, 2 variables and R = 0.8 it is √18
// · 0.8 / 0.6 = 5.66; an exact fit gives 1e308, the value used here for infinity.
long double TSistema::TCorrelacao() const {
    if (quasePerfeito()) return 1e308L;
    // NumeroDeVariaveis includes the dependent one, whose place in the count stands for the
    // constant, so this is elements minus coefficients.
    const int gl = NumeroDeAmostragens - NumeroDeVariaveis;
    if (gl <= 0) return 0;
    return std::sqrt(static_cast<long double>(gl)) * R / std::sqrt(1 - R * R);
}

// Penalizes the residual share by the degrees of freedom: a share of 0.2 with 21 elements and 3
// variables gives 1 - 0.2 · 20 / 18 = 0.778. A weak model can come out negative.
long double TSistema::R2Ajustado() const {
    if (quasePerfeito()) return 1;
    const int n = NumeroDeAmostragens, gl = n - NumeroDeVariaveis;
    if (gl <= 0 || SQTotalN == 0) return 0;
    return 1 - SQResidualN / SQTotalN * (n - 1) / gl;
}

// Covariance of coefficients i and j; with i = j it is the variance of one coefficient. Both the
// residuals and the inverse must belong to the current model.
long double TSistema::Covariancia(int i, int j) const { return Variancia() * InversaXtX(i, j); }

// Counts the regressors whose coefficient passes a two-sided t test. It is not const: it
// recomputes the residuals and the inverse so that both match the current fit.
int TSistema::RegressoresSignificativos(long double significancia) {
    const int k = NumeroDeVariaveis;
    if (R == 0) return 0;
    if (quasePerfeito()) return k - 1;
    // Half the significance goes to each tail, and the comparison below uses absolute values on
    // both sides, whatever the sign of the critical value.
    const long double tc = valorCriticoT(NumeroDeAmostragens - k, significancia / 2);
    CalculaResiduos();
    InverteMatriz();
    int conta = 0;
    for (int j = 2; j <= k; ++j) {
        const long double v = Covariancia(j, j);
        // Written as a negation so that a NaN variance is skipped too, and not just zero or
        // negative ones.
        if (!(v > 0)) continue;
        const long double t = Modelo.Coeficientes[j] / std::sqrt(v);
        if (std::fabs(t) > std::fabs(tc)) ++conta;
    }
    return conta;
}

// Largest deviation from the mean an element may have before it counts as an outlier, in the units
// of Residuos.
long double TSistema::limiteDeSaneamento(int metodo, long double parametro) const {
    const long double s = std::sqrt(std::max(0.0L, Variancia()));
    switch (metodo) {
    case 0: return parametro * s;
    // A percentage of the mean. In the descriptive mode that is the mean of the values: 30 over a
    // mean of 200 allows a deviation of 60.
    case 1: return parametro * MediaDosResiduos / 100;
    case 2: return CoeficienteChauvenet(NumeroDeAmostragens) * s;
    case 3: return CoeficienteArley(NumeroDeAmostragens, parametro) * s;
    default: return 0;
    }
}

// Counts the deviations above the limit of the configured method and keeps the largest with its
// sign. Of two equally large ones the first stays, and the position refers to LinhasUsadas, not to
// the grid.
void TSistema::ContaOutliers() {
    const long double L =
        limiteDeSaneamento(MetodoDeSaneamento(Criterios(), ModalidadeDoSistema()), ParametroDeSaneamento(*this));
    NumeroDeOutliers = 0;
    MaiorOutlier = 0;
    PosicaoDoMaiorOutlier = 0;
    for (int i = 1; i <= Residuos.Tamanho; ++i) {
        const long double e = Residuo(i);
        if (std::fabs(e) > L) {
            ++NumeroDeOutliers;
            if (std::fabs(e) > std::fabs(MaiorOutlier)) {
                MaiorOutlier = e;
                PosicaoDoMaiorOutlier = i;
            }
        }
    }
}

// The same test as ContaOutliers for a method chosen by the caller, without touching the stored
// counts.
int TSistema::ElementosForaDoLimite(int metodo, long double parametro) const {
    const long double L = limiteDeSaneamento(metodo, parametro);
    int conta = 0;
    for (int i = 1; i <= Residuos.Tamanho; ++i)
        if (std::fabs(Residuo(i)) > L) ++conta;
    return conta;
}

// The empirical distribution jumps at each ordered residual, so the normal curve is compared with
// the step's foot and its top. For p = 1 of 4 and F = 0.4 the distances are 0.4 and 0.15, and D is
// at least 0.4.
long double TSistema::KolmogorovD() const {
    const int n = OrdemDosResiduos.Tamanho;
    long double D = 0;
    for (int p = 1; p <= n; ++p) {
        const long double F = DistribuicaoNormal(ResiduoPadronizadoOrdenado(p));
        D = std::max(
            {D, std::fabs(F - static_cast<long double>(p - 1) / n), std::fabs(F - static_cast<long double>(p) / n)});
    }
    return D;
}

// True means that normality is not rejected. An exact fit answers false, as it leaves no residuals
// to judge.
bool TSistema::TesteKolmogorov(long double significancia) const {
    if (quasePerfeito()) return false;
    // The level is rounded: 0.15 x 100 is 14.999... in binary and must read the 15 % column.
    return KolmogorovD() < ValorCriticoKolmogorov(NivelKolmogorov(significancia), OrdemDosResiduos.Tamanho);
}

// Sum of squared successive differences over the sum of squares, in sample order: 1, -1, 1, -1
// gives 12 / 4 = 3. When every residual is 0 the result is fixed at 1.
long double TSistema::EstatisticaDurbinWatson() const {
    const int n = Residuos.Tamanho;
    long double S = 0, D = 0;
    for (int i = 1; i <= n; ++i) S += Residuos[i] * Residuos[i];
    for (int i = 2; i <= n; ++i) D += (Residuos[i] - Residuos[i - 1]) * (Residuos[i] - Residuos[i - 1]);
    return S == 0 ? 1 : D / S;
}

// Returns 1 for positive autocorrelation, -1 for negative, 0 for none and 2 for inconclusive. With
// dL = 1.2 and dU = 1.4, 1.0 gives 1, 1.3 gives 2, 2.0 gives 0, 2.7 gives 2 and 3.0 gives -1.
int TSistema::TesteDurbinWatson(long double significancia) const {
    const long double d = EstatisticaDurbinWatson();
    const int k = NumeroDeVariaveis;
    // A model without regressors has no table entry to compare with.
    if (k == 1) return 2;
    const int n = Residuos.Tamanho;
    const long double dL = LimiteInferiorDurbinWatson(n, k - 1, significancia);
    const long double dU = LimiteSuperiorDurbinWatson(n, k - 1, significancia);
    if ((dL < d && d < dU) || (4 - dU < d && d < 4 - dL)) return 2;
    if (d <= dL) return 1;
    if (d >= 4 - dL) return -1;
    return 0;
}

long double TSistema::Residuo(int i) const { return Residuos[i] - MediaDosResiduos; }
long double TSistema::ResiduoOrdenado(int p) const { return Residuos[OrdemDosResiduos[p]]; }
long double TSistema::ResiduoOrdenadoCentrado(int p) const { return ResiduoOrdenado(p) - MediaDosResiduos; }

// Turns the mean square into the unbiased variance: a mean square of 4 over 10 elements with 2
// variables gives 40 / 8 = 5. Zero stands for both an exact fit and no degrees of freedom, so
// callers test it before dividing.
long double TSistema::Variancia() const {
    if (quasePerfeito()) return 0;
    const int gl = NumeroDeAmostragens - NumeroDeVariaveis;
    if (gl <= 0) return 0;
    return NumeroDeAmostragens * VarianciaDosResiduos / gl;
}

long double TSistema::ResiduoPadronizado(int i) const {
    const long double s2 = Variancia();
    if (quasePerfeito() || !(s2 > 0)) return 0;
    return Residuo(i) / std::sqrt(s2);
}

long double TSistema::ResiduoPadronizadoOrdenado(int p) const {
    const long double s2 = Variancia();
    if (quasePerfeito() || !(s2 > 0)) return 0;
    return ResiduoOrdenadoCentrado(p) / std::sqrt(s2);
}

// Divides by the residual's own standard error, which shrinks as the leverage grows: with variance
// 4 and leverage 0.75 a residual of 2 gives 2 / √1 = 2, against 1 when merely standardized.
long double TSistema::ResiduoStudentizado(int i) const {
    if (quasePerfeito()) return 0;
    const long double v = Variancia() * (1 - Alavancagens[i]);
    if (!(v > 0)) return 1e308L;
    return Residuo(i) / std::sqrt(v);
}

// The residual the element would have in a model fitted without it, obtained from the leverage
// instead of a refit: 2 with leverage 0.75 becomes 8.
long double TSistema::ResiduoDeletado(int i) const {
    if (quasePerfeito()) return 0;
    const long double d = 1 - Alavancagens[i];
    if (d == 0) return 1e308L;
    return Residuo(i) / d;
}

long double TSistema::VarianciaSemOElemento(int i) const {
    if (quasePerfeito()) return 0;
    const long double d = 1 - Alavancagens[i];
    const int gl = NumeroDeAmostragens - NumeroDeVariaveis - 1;
    // A leverage of 1 or no degrees of freedom left: no variance without the element.
    if (d == 0 || gl <= 0) return 0;
    const long double e = Residuo(i);
    // Removes the element's contribution from the residual sum of squares: 10 elements, mean
    // square 4, 2 variables, residual 3 and leverage 0.1 give (40 - 10) / 7 = 4.29.
    return (NumeroDeAmostragens * VarianciaDosResiduos - e * e / d) / gl;
}

long double TSistema::ResiduoPadronizadoSemOElemento(int i) const {
    if (quasePerfeito()) return 0;
    const long double v = VarianciaSemOElemento(i);
    if (!(v > 0)) return 1e308L;
    const long double r = Residuo(i) / std::sqrt(v);
    return std::isfinite(r) ? r : 1e308L;
}

long double TSistema::ResiduoStudentizadoDeletado(int i) const {
    if (quasePerfeito()) return 0;
    const long double v = VarianciaSemOElemento(i);
    const long double d = 1 - Alavancagens[i];
    if (!(v > 0) || !(d > 0)) return 1e308L;
    // Equals the residual over √(v · d), written through the deleted residual.
    const long double r = ResiduoDeletado(i) * std::sqrt(d) / std::sqrt(v);
    return std::isfinite(r) ? r : 1e308L;
}

// Classes are numbered from 1. The upper limit of a class and the lower limit of the next come
// from the same expression, so no residual can fall between them.
long double TSistema::LimiteInferiorDaClasse(int c) const { return MenorResiduo + (c - 1) * AmplitudeDaClasse; }
long double TSistema::LimiteSuperiorDaClasse(int c) const { return MenorResiduo + c * AmplitudeDaClasse; }

namespace {
// Residuals in [inferior, superior); the last class takes everything from its lower limit up, because the
// smallest residual plus C class widths may round below the largest one, which must still be counted.
int contaNaFaixa(const tVetorExt& residuos, long double inferior, long double superior, bool ultima) {
    int conta = 0;
    for (int i = 1; i <= residuos.Tamanho; ++i) {
        const long double r = residuos[i];
        if (inferior <= r && (ultima || r < superior)) ++conta;
    }
    return conta;
}
} // namespace

int TSistema::FrequenciaDaClasse(int c) const {
    // Numbers outside the table count as empty classes, which lets ModaDosResiduos ask for both
    // neighbours of the first or last class.
    if (c < 1 || c > NumeroDeClasses) return 0;
    return contaNaFaixa(Residuos, LimiteInferiorDaClasse(c), LimiteSuperiorDaClasse(c), c == NumeroDeClasses);
}

int TSistema::FrequenciaAcumulada(int c) const {
    if (c < 1) return 0;
    if (c > NumeroDeClasses) return NumeroDeAmostragens;
    return contaNaFaixa(Residuos, LimiteInferiorDaClasse(1), LimiteSuperiorDaClasse(c), c == NumeroDeClasses);
}

long double TSistema::MediaDaClasse(int c) const {
    const long double lo = LimiteInferiorDaClasse(c), hi = LimiteSuperiorDaClasse(c);
    const bool ultima = c == NumeroDeClasses;
    long double soma = 0;
    int conta = 0;
    for (int i = 1; i <= Residuos.Tamanho; ++i) {
        const long double r = Residuos[i];
        if (lo <= r && (ultima || r < hi)) {
            soma += r;
            ++conta;
        }
    }
    return conta ? soma / conta : 0;
}

// Median interpolated inside the class where the cumulative count reaches half the sample. With
// counts 3, 4, 3 from 0 and width 2, half is 5, the class is the second and the result is 2 + (5 -
// 3) · 2 / 4 = 3.
long double TSistema::MedianaDosResiduos() const {
    const long double metade = NumeroDeAmostragens / 2.0L;
    int c = 1;
    while (c < NumeroDeClasses && FrequenciaAcumulada(c) < metade) ++c;
    const int f = FrequenciaDaClasse(c);
    if (f != 0) return LimiteInferiorDaClasse(c) + (metade - FrequenciaAcumulada(c - 1)) * AmplitudeDaClasse / f;
    return LimiteInferiorDaClasse(c) + AmplitudeDaClasse / 2;
}

long double TSistema::ModaDosResiduos() const {
    int c = 1, f = FrequenciaDaClasse(1);
    for (int i = 2; i <= NumeroDeClasses; ++i) {
        const int fi = FrequenciaDaClasse(i);
        // Strictly greater, so the first of equally full classes wins. Its left neighbour then
        // holds fewer elements, and the denominator below is zero only when every class is empty.
        if (fi > f) {
            f = fi;
            c = i;
        }
    }
    const int fm = FrequenciaDaClasse(c - 1), fp = FrequenciaDaClasse(c + 1);
    const long double den = 2.0L * f - fm - fp;
    if (den == 0) return LimiteInferiorDaClasse(c) + AmplitudeDaClasse / 2;
    // Moves from the lower limit towards the fuller neighbour: counts 3, 5, 4 from 0 with width 2
    // give 2 + 2 · 2 / 3 = 3.33.
    return LimiteInferiorDaClasse(c) + (f - fm) * AmplitudeDaClasse / den;
}

long double TSistema::DesvioMedioDosResiduos() const {
    if (Residuos.Tamanho == 0) return 0;
    long double s = 0;
    for (int i = 1; i <= Residuos.Tamanho; ++i) s += std::fabs(Residuo(i));
    return s / Residuos.Tamanho;
}

long double TSistema::Assimetria() const {
    // Residuals all equal have no spread: no shape to measure.
    if (!(Momentos[2] > 0)) return 0;
    // Third moment over the 3/2 power of the second: -1, -1, 2 gives 2 / √8 = 0.71, positive for a
    // longer right tail.
    return Momentos[3] / std::sqrt(Momentos[2] * Momentos[2] * Momentos[2]);
}

// The plain ratio of moments, without subtracting 3, so a normal distribution gives 3.
long double TSistema::Curtose() const {
    if (!(Momentos[2] > 0)) return 0;
    return Momentos[4] / (Momentos[2] * Momentos[2]);
}

// Puts the sanitized rows back in use and recounts the sample: 20 rows with 3 left out by the user
// and 2 sanitized give 17. Rows without a state count as in use.
void TSistema::LimpaSaneamento() {
    const int ultima = Grade->UltimaLinhaUsada();
    int n = ultima;
    for (int r = 1; r <= ultima; ++r) {
        if (!Grade->TemEstadoDaLinha(r)) continue;
        Grade->LimpaSaneamentoDaLinha(r);
        // The state is asked for again because clearing the sanitation may have left the row
        // without one.
        if (Grade->TemEstadoDaLinha(r) && Grade->LinhaNaoUsada(r)) --n;
    }
    NumeroDeAmostragens = static_cast<std::uint16_t>(std::max(0, n));
    // Keep the rows in use consistent with the count while the data read covers the whole grid.
    if (NumeroDeLinhas == ultima && LinhasUsadas.Capacidade >= NumeroDeLinhas) reconstroiLinhasUsadas();
}

// Removes one element per pass, the one farthest beyond the limit, and refits, because each
// removal changes the mean, the variance and the limit of the others. Each exit from the loop
// comes after a fit, so no removal is left without an attempt to refit.
void TSistema::SaneiaAmostra(int metodo, long double parametro) {
    LimpaSaneamento();
    int posicao = 0;
    const int n0 = NumeroDeAmostragens;
    if (ComUsuario) {
        Servicos().IniciaProgresso(QStringLiteral("Saneando a amostra..."), 5 * n0, false);
        QString regra;
        TextoDoCriterioDeSaneamento(Criterios(), ModalidadeDoSistema(), regra);
        Servicos().InformaProgresso(
            (ModalidadeDoSistema() == 0
                 ? QStringLiteral("Método de saneamento:\r\n• Elemento amostral com resíduo que exceda ")
                 : QStringLiteral("Método de saneamento:\r\n• Elemento amostral que exceda ")) +
            regra);
    }
    auto avanca = [&] {
        ++posicao;
        if (ComUsuario) Servicos().AtualizaProgresso(posicao);
    };
    const bool lido = LeDadosDaPlanilha();
    avanca();
    while (lido) {
        bool ok = MontaEquacoesNormais(false);
        avanca();
        // The call stands on the left of the && so that the step runs even when the one before it
        // failed; the failure is still carried along in ok.
        ok = ResolveEquacoesNormais() && ok;
        avanca();
        ok = CalculaEstatisticas() && ok;
        avanca();
        if (ok) CalculaResiduos();
        avanca();
        const int n = NumeroDeAmostragens, k = NumeroDeVariaveis;
        // Never below three elements, never down to as many as the model's variables.
        if (!ok || n <= 3 || n <= k + 1) break;
        const long double L = limiteDeSaneamento(metodo, parametro);
        int escolhida = 0;
        long double maior = 0;
        for (int i = 1; i <= n; ++i) {
            const long double e = std::fabs(Residuo(i));
            // On equal deviations the first element is kept, and escolhida == 0 accepts the first
            // one over the limit whatever its size.
            if (e > L && (escolhida == 0 || e > maior)) {
                escolhida = i;
                maior = e;
            }
        }
        if (escolhida == 0) break;
        // escolhida is a position among the rows in use; LinhasUsadas turns it into the grid's
        // row.
        Grade->MarcaAmostragemSaneada(LinhasUsadas[escolhida]);
        // The rows in use come from the row states again, so that a refit never runs over a stale list.
        reconstroiLinhasUsadas();
    }
    if (ComUsuario) {
        Servicos().AtualizaProgresso(5 * NumeroDeAmostragens + 1);
        Servicos().FinalizaProgresso();
    }
}
