/*
 * Turns an interval and its estimate into relative deviations and a relative width, compares each
 * with the same limit, and flags which figures can be used.
 */
#include "report_items/core/estatisticas/EstatisticasFormacaoValor.h"

#include "report_items/core/EstimativasDoAvaliando.h"

#include <cmath>

tVariacaoDaEstimativa VariacaoDaEstimativa(const tEstimativaAvaliando& Estimativa, long double Limite) {
    tVariacaoDaEstimativa R;
    const tEstimativaAvaliando& e = Estimativa;
    R.Definida = e.EstimativaValida && e.IntervaloValido && e.Estimativa != 0;
    if (R.Definida) {
        // An interval of 180 to 230 around 200 gives -0.1 and 0.15.
        R.Inferior = e.Inferior / e.Estimativa - 1;
        R.Superior = e.Superior / e.Estimativa - 1;
        R.InferiorExcede = std::fabs(R.Inferior) > Limite;
        R.SuperiorExcede = std::fabs(R.Superior) > Limite;
    }
    if (e.IntervaloValido) {
        // For 180 and 230 this is 50 / 205, about 0.24.
        R.Amplitude = (e.Superior - e.Inferior) / ((e.Inferior + e.Superior) * 0.5L);
        R.AmplitudeDefinida = std::isfinite(R.Amplitude);
        R.AmplitudeExcede = R.AmplitudeDefinida && R.Amplitude > Limite;
    }
    return R;
}
