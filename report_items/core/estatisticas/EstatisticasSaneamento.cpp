#include "report_items/core/estatisticas/EstatisticasSaneamento.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "report_items/core/FigurasDosItens.h"

#include <algorithm>
#include <cmath>

tLimitesDeSaneamento LimitesDeSaneamento(const TSistema& Sistema, int Metodo) {
    tLimitesDeSaneamento L;
    const TSistema* s = &Sistema;
    const int n = s->NumeroDeAmostragens;
    L.Metodo = Metodo;
    L.Conhecido = MetodoConhecido(Metodo);
    L.Parametro = ParametroDeSaneamento(*s);
    L.DesvioPadrao = std::sqrt(std::max(0.0L, s->Variancia()));
    L.Media = s->MediaDosResiduos;
    const long double dp = L.DesvioPadrao, p = L.Parametro, M = L.Media;
    switch (Metodo) {
    case 0: L.Limite = L.Afastamento = dp * p; break;
    case 1:
        // A limit on the size of the residuals: a negative mean gives it by its size, as it would a positive one.
        L.Limite = p / 100 * std::fabs(M);
        L.Afastamento = p / 100 * M;
        L.Superior = (p / 100 + 1) * M;
        L.Inferior = (1 - p / 100) * M;
        break;
    case 2:
    case 3:
        L.ValorCritico = Metodo == 2 ? CoeficienteChauvenet(n) : CoeficienteArley(n, p);
        L.Limite = L.Afastamento = dp * L.ValorCritico;
        L.Superior = M + dp * L.ValorCritico;
        L.Inferior = M - dp * L.ValorCritico;
        break;
    default: break;
    }
    return L;
}

std::vector<int> ElementosDiscrepantes(const TSistema& Sistema, const tLimitesDeSaneamento& Limites) {
    std::vector<int> r;
    const int n = Sistema.NumeroDeAmostragens;
    if (!Limites.Conhecido || Sistema.Residuos.Tamanho != n) return r;
    // Strictly beyond: a residual equal to the limit is within it.
    for (int j = 1; j <= n; ++j)
        if (std::fabs(Sistema.Residuo(j)) > Limites.Limite) r.push_back(j);
    return r;
}
