// Estimates of the dependent variable and their confidence intervals.
#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>

// Estimates are made on the transformed scale, as the constant term plus the sum of coefficient
// times transformed regressor, and then taken back through the inverse of the dependent's
// transformation. The estimate by the mean or the mode adds a shift before that inverse. Intervals
// take a half-width from the inverted matrix, the residual variance and a Student t value, so
// InverteMatriz and CalculaResiduos must have run for the current model; the relative amplitudes
// run both themselves, while the const interval methods rely on the caller. Here the sum gives 0
// without a usable model and 1e308 when a transformation fails.
long double TSistema::EstimativaTransformadaDosValores(const long double* valores) const {
    if (Modelo.Transformacoes[1] == 0 || Modelo.Coeficientes.Tamanho < NumeroDeVariaveis || NumeroDeVariaveis == 0)
        return 0;
    const tErroMatematicoProprio erro;
    long double e = Modelo.Coeficientes[1];
    // Slot 0 of the values belongs to the dependent and is not read: coefficient 1 is the constant
    // term and regressor j takes valores[j - 1].
    for (int j = 2; j <= NumeroDeVariaveis; ++j) {
        const long double x = Transforma(Modelo.Transformacoes[j], valores[j - 1]);
        if (ErroMatematico) return 1e308L;
        e += Modelo.Coeficientes[j] * x;
    }
    return e;
}

long double TSistema::EstimativaDosValores(const long double* valores) const {
    if (Modelo.Transformacoes[1] == 0) return 0;
    return TransformaInversa(Modelo.Transformacoes[1], EstimativaTransformadaDosValores(valores));
}

long double TSistema::EstimativaTransformada(std::int32_t i) const {
    // The values of each call are its own: the model search estimates on several threads at once. Only the
    // places of the model's variables are read.
    long double ValoresDoAvaliando[MaximoDeColunas];
    // The second bound keeps the writes inside the fixed array.
    for (int j = 1; j <= NumeroDeVariaveis && j <= MaximoDeColunas; ++j) ValoresDoAvaliando[j - 1] = Valor(j, i);
    return EstimativaTransformadaDosValores(ValoresDoAvaliando);
}

long double TSistema::ValorEstimadoTransformado(std::int32_t i) const { return EstimativaTransformada(i); }

long double TSistema::ValorEstimadoMediana(std::int32_t i) const {
    return TransformaInversa(Modelo.Transformacoes[1], EstimativaTransformada(i));
}

long double TSistema::DeslocamentoDaEstimativa(int Estatistica) const {
    return DeslocamentoDaEstatistica(Modelo.Transformacoes[1], Estatistica, Variancia());
}

long double TSistema::ValorEstimadoMedia(std::int32_t i) const {
    return TransformaInversa(Modelo.Transformacoes[1], EstimativaTransformada(i) + DeslocamentoDaEstimativa(1));
}

long double TSistema::ValorEstimadoModa(std::int32_t i) const {
    return TransformaInversa(Modelo.Transformacoes[1], EstimativaTransformada(i) + DeslocamentoDaEstimativa(2));
}

// Slope of the dependent against regressor j in their own units, at the point (x, y). The model
// equates the transformed y to a sum of b times transformed x, so the chain rule divides by the
// derivative on the y side: b = 0.5, dx = 1 and dy = 0.005 give 100.
long double TSistema::Derivada(int j, long double x, long double y) const {
    const long double dy = DerivadaDaTransformacao(Modelo.Transformacoes[1], y);
    const long double dx = DerivadaDaTransformacao(Modelo.Transformacoes[j], x);
    return Modelo.Coeficientes[j] * dx * Inverso(dy);
}

// Quadratic form of the position's deviations from the transformed means with the inverse matrix,
// over the regressors alone. The constant term's share is the 1/n that meiaAmplitude adds. An
// inverse whose size does not match the model gives 0.
long double TSistema::FatorDeInfluencia(std::int32_t i) const {
    const int k = NumeroDeVariaveis;
    if (k < 2 || InversaXtX.Linhas != k) return 0;
    // Called right after the estimate of the same position, which may have failed: the sum stops at its own error.
    const tErroMatematicoProprio erro;
    std::vector<long double> d(k + 1, 0);
    for (int j = 2; j <= k; ++j) d[j] = Transforma(Modelo.Transformacoes[j], Valor(j, i)) - Media(j);
    long double soma = 0;
    for (int a = 2; a <= k; ++a)
        for (int b = 2; b <= k; ++b) {
            // The break leaves only the inner loop; while the error flag stays up, each later row
            // stops at its first column and adds nothing.
            if (ErroMatematico) break;
            soma += d[a] * InversaXtX(a, b) * d[b];
        }
    // Rounding can leave a tiny negative sum, which would turn the square root in meiaAmplitude
    // into NaN.
    return std::fabs(soma);
}

// Standard error of the regression. VarianciaDosResiduos is taken as a mean over n and rescaled to
// n - k degrees of freedom, k counting the constant term in the dependent's place: n = 30, k = 4
// and variance 0.026 give sqrt(0.78 / 26), about 0.173.
long double TSistema::sigma() const {
    const int gl = NumeroDeAmostragens - NumeroDeVariaveis;
    if (gl <= 0) return 0;
    return std::sqrt(NumeroDeAmostragens * VarianciaDosResiduos / gl);
}

long double TSistema::meiaAmplitude(std::int32_t i, long double confianca, long double& estimativa) const {
    estimativa = EstimativaTransformada(i);
    const long double t = valorCriticoT(NumeroDeAmostragens - NumeroDeVariaveis, (1 - confianca) / 2);
    const long double n = NumeroDeAmostragens;
    return std::sqrt(FatorDeInfluencia(i) + (n > 0 ? 1 / n : 0)) * t * sigma();
}

// The interval is symmetric only before the inverse. A decreasing transformation swaps the ends:
// under a reciprocal, 0.01 with half-width 0.002 gives A = 125 and B = 83.3, so callers must order
// A and B themselves.
void TSistema::limites(long double estimativa, long double deslocamento, long double meia, long double& A,
                       long double& B) const {
    const int c1 = Modelo.Transformacoes[1];
    A = TransformaInversa(c1, estimativa + deslocamento - meia);
    B = TransformaInversa(c1, estimativa + deslocamento + meia);
}

void TSistema::intervalo(std::int32_t i, long double confianca, long double deslocamento, long double& estimativa,
                         long double& A, long double& B) const {
    const long double meia = meiaAmplitude(i, confianca, estimativa);
    limites(estimativa, deslocamento, meia, A, B);
}

void TSistema::IntervaloDeConfiancaMediana(std::int32_t i, long double confianca, long double& estimativa,
                                           long double& A, long double& B) const {
    intervalo(i, confianca, 0, estimativa, A, B);
}

void TSistema::IntervaloDeConfiancaMedia(std::int32_t i, long double confianca, long double& estimativa, long double& A,
                                         long double& B) const {
    intervalo(i, confianca, DeslocamentoDaEstimativa(1), estimativa, A, B);
}

void TSistema::IntervaloDeConfiancaModa(std::int32_t i, long double confianca, long double& estimativa, long double& A,
                                        long double& B) const {
    intervalo(i, confianca, DeslocamentoDaEstimativa(2), estimativa, A, B);
}

// This and the five limits below compute the whole interval on each call and order its ends,
// because A may be the larger one.
long double TSistema::LimiteInferiorMediana(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaMediana(i, confianca, e, A, B);
    return std::min(A, B);
}
long double TSistema::LimiteInferiorMedia(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaMedia(i, confianca, e, A, B);
    return std::min(A, B);
}
long double TSistema::LimiteInferiorModa(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaModa(i, confianca, e, A, B);
    return std::min(A, B);
}
long double TSistema::LimiteSuperiorMediana(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaMediana(i, confianca, e, A, B);
    return std::max(A, B);
}
long double TSistema::LimiteSuperiorMedia(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaMedia(i, confianca, e, A, B);
    return std::max(A, B);
}
long double TSistema::LimiteSuperiorModa(std::int32_t i, long double confianca) const {
    long double e, A, B;
    IntervaloDeConfiancaModa(i, confianca, e, A, B);
    return std::max(A, B);
}

// Varies the property's estimate by the uncertainty of coefficient j alone: its standard error
// times t times the variable's distance from its mean. Below the mean u is negative, so A and B
// may come out in either order. At the mean the interval has no width.
void TSistema::IntervaloPorVariavel(int j, long double confianca, long double& A, long double& B) const {
    const long double estimativa = EstimativaTransformada(PosicaoDoAvaliando);
    const long double t = valorCriticoT(NumeroDeAmostragens - NumeroDeVariaveis, (1 - confianca) * 0.5L);
    const long double m = InversaXtX.Linhas >= j ? InversaXtX(j, j) : 0;
    const long double u = std::sqrt(std::fabs(m)) * sigma() *
                          (Transforma(Modelo.Transformacoes[j], Valor(j, PosicaoDoAvaliando)) - Media(j)) * t;
    A = TransformaInversa(Modelo.Transformacoes[1], estimativa - u);
    B = TransformaInversa(Modelo.Transformacoes[1], estimativa + u);
}

// The estimate returned is on the transformed scale and without the shift, while superior and
// inferior are in the dependent's own unit.
long double TSistema::amplitudeRelativa(int estatistica, long double& estimativa, long double& superior,
                                        long double& inferior) {
    // The inverse feeds FatorDeInfluencia and the residuals feed sigma and the shift, so both must
    // be current before the interval.
    InverteMatriz();
    CalculaResiduos();
    long double A, B;
    // The shift is taken after the residuals are known, whose variance it is.
    intervalo(PosicaoDoAvaliando, Criterios().ctve, DeslocamentoDaEstimativa(estatistica), estimativa, A, B);
    return precisao(A, B, estimativa, superior, inferior);
}

// Width of the interval relative to its midpoint, not to the estimate: limits 90 and 110 give 20 /
// 100 = 0.2. The estimate is only tested for being finite. A value that is not finite gives
// -1e308, a midpoint of zero gives 1e308, and callers must tell these marks from real amplitudes.
long double TSistema::precisao(long double A, long double B, long double estimativa, long double& superior,
                               long double& inferior) {
    superior = std::max(A, B);
    inferior = std::min(A, B);
    if (!std::isfinite(superior) || !std::isfinite(inferior) || !std::isfinite(estimativa)) return -1e308L;
    if (superior + inferior == 0) return 1e308L;
    const long double r = (superior - inferior) / std::fabs((superior + inferior) / 2);
    return std::isfinite(r) ? r : -1e308L;
}

// The three intervals differ only in their shift: the inversion, the residuals, the estimate and the half-width
// are made once. A math error of the estimate (a property without data) stays the estimate's: the residuals and the
// variance that shifts the mean and the mode are those of the fit.
void TSistema::CalculaAmplitudesRelativas(IntervaloDaEstimativa& mediana, IntervaloDaEstimativa& moda,
                                          IntervaloDaEstimativa& media) {
    InverteMatriz();
    CalculaResiduos();
    long double estimativa = 0;
    const long double meia = meiaAmplitude(PosicaoDoAvaliando, Criterios().ctve, estimativa);
    const auto desloca = [&](int estatistica, IntervaloDaEstimativa& a) {
        long double A, B;
        limites(estimativa, DeslocamentoDaEstimativa(estatistica), meia, A, B);
        a.Estimativa = estimativa;
        a.Precisao = precisao(A, B, estimativa, a.Superior, a.Inferior);
    };
    // The codes run 0, 2, 1 to match the parameter order median, mode, mean; swapping them would
    // exchange results without any type error.
    desloca(0, mediana);
    desloca(2, moda);
    desloca(1, media);
}

// In these three methods i is the lower limit, not a position.
long double TSistema::CalculaAmplitudeRelativaMediana(long double& e, long double& s, long double& i) {
    return amplitudeRelativa(0, e, s, i);
}
long double TSistema::CalculaAmplitudeRelativaMedia(long double& e, long double& s, long double& i) {
    return amplitudeRelativa(1, e, s, i);
}
long double TSistema::CalculaAmplitudeRelativaModa(long double& e, long double& s, long double& i) {
    return amplitudeRelativa(2, e, s, i);
}
long double TSistema::AmplitudeRelativaMediana() {
    long double e, s, i;
    return CalculaAmplitudeRelativaMediana(e, s, i);
}
long double TSistema::AmplitudeRelativaMedia() {
    long double e, s, i;
    return CalculaAmplitudeRelativaMedia(e, s, i);
}
long double TSistema::AmplitudeRelativaModa() {
    long double e, s, i;
    return CalculaAmplitudeRelativaModa(e, s, i);
}
// A code other than 1 or 2 falls to the median.
long double TSistema::AmplitudeRelativaDaEstatistica(int estatistica) {
    return estatistica == 1   ? AmplitudeRelativaMedia()
           : estatistica == 2 ? AmplitudeRelativaModa()
                              : AmplitudeRelativaMediana();
}
