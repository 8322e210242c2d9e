/*
 * Reduces the residuals to their signs and judges whether these look random and balanced. One pass
 * counts signs and runs in sample order. The second function needs only those counts, the number
 * of elements and the significance, and holds both tests to one normal critical value.
 */
#include "report_items/core/estatisticas/EstatisticasSequencias.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"

#include <cmath>

tSinaisDosResiduos SinaisDosResiduos(const TSistema& Sistema) {
    tSinaisDosResiduos r;
    const int n = Sistema.NumeroDeAmostragens;
    bool positivo = n > 0 && Sistema.Residuo(1) >= 0;
    for (int i = 1; i <= n; ++i) {
        const bool p = Sistema.Residuo(i) >= 0;
        if (p)
            ++r.Positivos;
        else
            ++r.Negativos;
        if (p != positivo) {
            ++r.Sequencias;
            positivo = p;
        }
    }
    return r;
}

tTesteSequencias TesteSequencias(const tSinaisDosResiduos& Sinais, int Elementos, long double Significancia) {
    tTesteSequencias r;
    const int n = Elementos;
    r.MediaDosSinais = n / 2.0L;
    r.DesvioDosSinais = std::sqrt(static_cast<long double>(n)) / 2;
    r.ZCritico = std::fabs(QuantilNormal(Significancia / 2));

    const long double P = Sinais.Positivos, N = Sinais.Negativos;
    // With 6 positive and 4 negative signs mu is 5.8 and sigma about 1.42; with five of one sign
    // mu is 1 and sigma 0, and a lone element gives 0 / 0.
    const long double mu = 2 * P * N / (P + N) + 1;
    const long double sigma = std::sqrt((mu - 1) * (mu - 2) / (P + N - 1));
    r.SequenciasCalculavel = std::isfinite(sigma) && sigma != 0;
    // Half a run of continuity correction towards the mean in each tail: 3 runs against 5.8 give
    // (3.5 - 5.8) / 1.42, about -1.6.
    r.ZInferior = r.SequenciasCalculavel ? (Sinais.Sequencias + 0.5L - mu) / sigma : NAN;
    r.ZSuperior = r.SequenciasCalculavel ? (Sinais.Sequencias - 0.5L - mu) / sigma : NAN;
    r.Aleatorio = r.SequenciasCalculavel && r.ZInferior > -r.ZCritico && r.ZSuperior < r.ZCritico;

    r.ZSinais = std::fabs(Sinais.Positivos - n / 2.0L) / (std::sqrt(static_cast<long double>(n)) / 2);
    r.Simetrico = r.ZSinais <= r.ZCritico;
    return r;
}
