/*
 * Measures how much single sample elements weigh on a fitted model, through Cook's distances with
 * their limits and through residuals recomputed without each element. Both calculations first
 * check that leverages and residuals are present, and they still return one entry per element when
 * these are missing. Failures travel in the results as NAN, ValorGrande or a flag, and the shared
 * ErroMatematico is saved and put back around the work that needs it.
 */
#include "report_items/core/estatisticas/EstatisticasInfluencia.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <cmath>

bool AlavancagensProntas(const TSistema& Sistema) {
    // Readiness is judged by size alone: nothing is computed here, so the system must have made
    // both arrays beforehand.
    return Sistema.Alavancagens.Tamanho == Sistema.NumeroDeAmostragens &&
           Sistema.Residuos.Tamanho == Sistema.NumeroDeAmostragens;
}

long double DistanciaDeCook(const TSistema& Sistema, int i) {
    const TSistema& s = Sistema;
    if (!AlavancagensProntas(s) || i < 1 || i > s.NumeroDeAmostragens) return NAN;
    const int k = s.NumeroDeVariaveis;
    const long double h = s.Alavancagens[i];
    // An element the model passes through exactly (h = 1) has no distance to speak of.
    if (!(1 - h != 0) || k < 1) return NAN;
    const long double r = s.ResiduoStudentizado(i);
    // The mark of an infinite residual is passed on as it is, since squaring it would lose the
    // mark.
    if (r >= ValorGrande) return ValorGrande;
    // With r = 2, h = 0.2 and k = 4 this is 0.8 / 3.2 = 0.25.
    const long double d = r * r * h / (k * (1 - h));
    if (!std::isfinite(d)) return std::isinf(d) ? ValorGrande : NAN;
    return d;
}

long double LimiteEmpiricoDeCook(int n, int k, int Teste) {
    switch (Teste) {
    case 1: return n > 0 ? 4.0L / n : NAN;
    case 2: return n - k > 0 ? 4.0L / (n - k) : NAN;
    default: return 1;
    }
}

bool DistanciaConhecida(long double Distancia) { return std::isfinite(Distancia) || Distancia == ValorGrande; }

tDistanciasDeCook DistanciasDeCook(const TSistema& Sistema, long double Significancia, bool AjustaLimite,
                                   int TesteEmpirico) {
    tDistanciasDeCook R;
    const TSistema& s = Sistema;
    const int n = s.NumeroDeAmostragens, k = s.NumeroDeVariaveis;
    // The math error flag is the caller's: what fails is told by the result.
    const uint8_t antes = ErroMatematico;
    // Cleared so that the test below sees the quantile's own error and not an older one.
    ErroMatematico = 0;
    R.FCritico = QuantilF(k, n, Significancia);
    R.Falhou = ErroMatematico != 0 || !std::isfinite(R.FCritico);
    // The adjusted limit divides by the residual degrees of freedom n - k, the ones the F quantile has.
    R.LimiteCritico = AjustaLimite ? (n - k > 0 ? R.FCritico * k / (n - k) : NAN) : R.FCritico;
    if (!std::isfinite(R.LimiteCritico)) R.Falhou = true;
    ErroMatematico = antes;
    R.LimiteEmpirico = LimiteEmpiricoDeCook(n, k, TesteEmpirico);
    const bool prontas = AlavancagensProntas(s);
    for (int i = 1; i <= n; ++i) {
        R.Alavancagens.push_back(prontas ? s.Alavancagens[i] : NAN);
        R.Distancias.push_back(DistanciaDeCook(s, i));
    }
    return R;
}

tResiduosDeletados ResiduosDeletados(const TSistema& Sistema) {
    tResiduosDeletados R;
    const TSistema& s = Sistema;
    const int n = s.NumeroDeAmostragens;
    if (!AlavancagensProntas(s)) {
        // Without the leverages no figure can be had.
        R.Elementos.resize(size_t(std::max(n, 0)));
        for (auto& e : R.Elementos)
            e.Deletado.Valor = e.Variancia.Valor = e.Normalizado.Valor = e.Studentizado.Valor = NAN;
        return R;
    }
    const uint8_t antes = ErroMatematico;
    // One degree fewer than the full fit has, for the element left out. With n = 6 and k = 5 it is
    // 0, so the variance is NAN and the last two figures are ValorGrande.
    const int gl = n - s.NumeroDeVariaveis - 1;
    for (int i = 1; i <= n; ++i) {
        const long double h = s.Alavancagens[i];
        const bool fora = 1 - h != 0;
        tResiduosDeletados::tElemento e;
        e.Deletado = CalculaFigura([&] { return fora ? s.ResiduoDeletado(i) : NAN; });
        e.Variancia = CalculaFigura([&] { return fora && gl > 0 ? s.VarianciaSemOElemento(i) : NAN; });
        e.Normalizado =
            CalculaFigura([&] { return fora && gl > 0 ? s.ResiduoPadronizadoSemOElemento(i) : ValorGrande; });
        e.Studentizado = CalculaFigura([&] { return fora && gl > 0 ? s.ResiduoStudentizadoDeletado(i) : ValorGrande; });
        R.Elementos.push_back(e);
    }
    ErroMatematico = antes;
    return R;
}
