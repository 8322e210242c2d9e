#include "report_items/core/estatisticas/EstatisticasIntervaloConfianca.h"

#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/EstimativasDoAvaliando.h"

#include <cmath>
#include <utility>

void IntervaloOrdenadoDoRegressor(const TSistema& Sistema, int Variavel, long double& Inferior, long double& Superior,
                                  long double Confianca) {
    Sistema.IntervaloPorVariavel(Variavel, Confianca, Inferior, Superior);
    if (Inferior > Superior) std::swap(Inferior, Superior);
}

tIntervalosDeConfianca IntervalosDeConfianca(const TSistema& Sistema, int Estatistica, long double Confianca,
                                             bool SemLimite, long double Limite) {
    tIntervalosDeConfianca R;
    const TSistema& s = Sistema;
    const int k = s.NumeroDeVariaveis;
    // The math error flag is the caller's: what fails is told by the result.
    const uint8_t antes = ErroMatematico;
    const auto excede = [&](long double Amplitude) { return !SemLimite && std::fabs(Amplitude) > Limite; };
    const auto mede = [&](tPrecisaoDoIntervalo& p, bool Regressor) {
        // An interval of no width (a property at a regressor's sample mean, which that coefficient then does not
        // move) is a perfect precision, within any limit.
        p.Amplitude = 0;
        if (p.Valido && p.Inferior != p.Superior) {
            const long double L = p.Inferior, U = p.Superior;
            p.Amplitude = (Regressor ? std::fabs(U - L) : U - L) / ((L + U) / 2);
            // Ends of opposite signs around zero leave no centre to measure the amplitude by.
            if (!std::isfinite(p.Amplitude)) p.Valido = false;
        }
        p.Excede = p.Valido && excede(p.Amplitude);
    };
    const bool avaliandoInvalido = AvaliandoComValorInvalido(s);
    for (int i = 1; i <= k - 1; ++i) {
        tPrecisaoDoIntervalo p;
        p.Nome = s.NomeDaVariavel(i + 1);
        ErroMatematico = 0;
        IntervaloOrdenadoDoRegressor(s, i + 1, p.Inferior, p.Superior, Confianca);
        p.Valido = ErroMatematico == 0 && std::isfinite(p.Inferior) && std::isfinite(p.Superior) && !avaliandoInvalido;
        mede(p, true);
        if (p.Excede) ++R.Excedentes;
        R.Regressores.push_back(p);
    }
    const tEstimativaAvaliando e = EstimativaDoAvaliando(s, Estatistica, Confianca);
    R.Estimativa.Inferior = e.Inferior;
    R.Estimativa.Superior = e.Superior;
    R.Estimativa.Valido = e.IntervaloValido;
    mede(R.Estimativa, false);
    R.EstimativaExcede = R.Estimativa.Excede;
    ErroMatematico = antes;
    return R;
}
