#include "report_items/core/estatisticas/EstatisticasUnicaudal.h"

#include "regression/core/Distribuicoes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"

#include <algorithm>
#include <cmath>

namespace {

// +1 for a transformation that grows with its variable, -1 for one that falls (the reciprocals, codes 8 to
// 14): a coefficient on a falling transformation has the opposite sign of the variable's effect.
int sentido(int Codigo) { return Codigo >= 8 && Codigo <= 14 ? -1 : 1; }

void registra(tSignificanciaUnicaudal& R, tSignificanciaUnicaudal::tRegressor& r, int Veredito, int Motivo) {
    if (R.Motivos[Motivo] == 0) R.Motivos[Motivo] = ++R.NumeroJustificativas;
    r.veredito = Veredito;
    r.motivo = Motivo;
    if (Veredito == tSignificanciaUnicaudal::Rejeitada)
        ++R.Rejeitadas;
    else if (Veredito == tSignificanciaUnicaudal::Aceita)
        ++R.Aceitas;
    else
        ++R.Inconclusivas;
}

} // namespace

tSignificanciaUnicaudal SignificanciaUnicaudal(const TSistema& Sistema, const std::vector<int>& Tendencias,
                                               const std::vector<int>& Comportamentos, long double Significancia) {
    using S = tSignificanciaUnicaudal;
    S R;
    const TSistema* s = &Sistema;
    const int n = s->NumeroDeAmostragens, k = s->NumeroDeVariaveis;
    // The math error flag is the caller's: what fails is told by the result.
    const uint8_t antes = ErroMatematico;
    ErroMatematico = 0;
    R.TCritico = ValorCriticoT(n - k, Significancia);
    R.TCriticoFalhou = ErroMatematico != 0 || !std::isfinite(R.TCritico) || std::fabs(R.TCritico) >= ValorGrande;
    R.Regressores.assign(size_t(std::max(k, 1)), S::tRegressor{});
    const bool quasePerfeito = std::fabs(s->R) > 0.9999L;
    const int sentidoY = sentido(s->Modelo.Transformacoes[1]);
    for (int i = 1; i < k; ++i) {
        S::tRegressor& r = R.Regressores[size_t(i)];
        const long double b = s->Modelo.Coeficientes[i + 1];
        ErroMatematico = 0;
        if (quasePerfeito) {
            // A fit this close to perfect leaves residuals of rounding only: the t is infinite, of b's sign.
            r.t = b < 0 ? -ValorGrande : ValorGrande;
        } else {
            const long double v = n - k > 0 ? s->Covariancia(i + 1, i + 1) : NAN;
            r.t = v > 0 ? b / std::sqrt(v) : NAN;
        }
        r.tFalhou = ErroMatematico != 0 || !std::isfinite(r.t);
        if (quasePerfeito) r.tFalhou = false;
        if (!r.tFalhou) {
            ErroMatematico = 0;
            r.p = 100 * SignificanciaT(n - k, std::fabs(r.t));
            r.pFalhou = ErroMatematico != 0 || !std::isfinite(r.p);
        }
        r.tendencia = size_t(i - 1) < Tendencias.size() ? Tendencias[size_t(i - 1)] : 0;
        const int c = size_t(i - 1) < Comportamentos.size() ? Comportamentos[size_t(i - 1)] : 0;
        // The effect of the variable on the estimate: the sign of t turned by every falling transformation
        // between the variable and the value.
        const long double efeito = r.tFalhou ? 0 : r.t * sentido(s->Modelo.Transformacoes[i + 1]) * sentidoY;
        if (efeito > 0 && c == 2) R.TPositivoInverso = true;
        if (efeito < 0 && c == 1) R.TNegativoProporcional = true;
        if (R.TCriticoFalhou || r.tFalhou) continue;
        if (std::fabs(r.t) < R.TCritico)
            registra(R, r, S::Rejeitada, S::MotivoTAbaixo);
        else if (c == 0)
            registra(R, r, S::Rejeitada, S::MotivoSemComportamento);
        else if ((efeito > 0 && c == 1) || (efeito < 0 && c == 2)) {
            if (r.tendencia != 1 && r.tendencia != 2)
                registra(R, r, S::Inconclusivo, S::MotivoSemTendencia);
            else if (r.tendencia == c)
                registra(R, r, S::Aceita, S::MotivoAceita);
            else
                registra(R, r, S::Rejeitada, S::MotivoTendenciaDiferente);
        } else
            registra(R, r, S::Rejeitada, S::MotivoSinalTrocado);
    }
    ErroMatematico = antes;
    return R;
}
