/*
 * Judges a property against the sample behind a regression: its estimate against the range of the
 * dependent variable, each characteristic against the range of its own variable, and the estimates
 * obtained by moving one variable at a time to its sample extremes. AvaliaExtrapolacoes creates
 * one result and passes it through three steps that build on each other. The estimate comes first,
 * since the extremes are measured against it. The characteristics come second, since they record
 * the sample limits at which the extremes are then estimated. The criteria table's rule sets the
 * tolerances, and the small predicates turn the counts into verdicts.
 */
#include "report_items/core/estatisticas/EstatisticasExtrapolacao.h"

#include "base/core/QvBase.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EquacoesLaudo.h"
#include "report_items/core/EstimativasDoAvaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cmath>

int RegraDeExtrapolacao(const tRegCriterios& Criterios) {
    // Any cena other than 1 or 2 falls to rule 0, so an unknown setting admits no extrapolation.
    return Criterios.cena == 1 ? 1 : Criterios.cena == 2 ? 2 : 0;
}

long double VariacaoContraLimite(long double Valor, long double Limite) {
    // 12 against 10 gives 0.2, and -12 against -10 gives -0.2.
    if (Limite != 0) return (Valor - Limite) / std::fabs(Limite);
    return Valor > 0 ? ValorGrande : Valor < 0 ? -ValorGrande : 0;
}

bool ExcessoDeExtrapolacoes(const tAvaliacaoDasExtrapolacoes& Avaliacao, const tRegCriterios& Criterios) {
    // The count neav itself is still admitted: with neav at 2, two numeric extrapolations pass and
    // a third is one too many.
    return !Criterios.ctvpe && Criterios.neav < Avaliacao.Numericas;
}

bool CaracteristicasReprovadas(const tAvaliacaoDasExtrapolacoes& Avaliacao, const tRegCriterios& Criterios) {
    // Rule 2 rejects nothing. Under rule 1 one unapproved characteristic is enough, and so is too
    // high a count even when each one lies within its allowed fraction.
    const int R = RegraDeExtrapolacao(Criterios);
    return (R == 0 && Avaliacao.Numericas > 0) ||
           (R == 1 && (Avaliacao.Falhas > 0 || ExcessoDeExtrapolacoes(Avaliacao, Criterios)));
}

namespace {

// The estimate by the chosen statistic with variable Posicao at Valor and the others at the property's values;
// false when it raised a math error.
bool estimativaNoPonto(TSistema* s, int Estatistica, int Posicao, long double Valor, long double& Estimativa,
                       uint8_t& Erro) {
    Estimativa = 0;
    Erro = 0;
    if (!s || s->NumeroDeVariaveis < 1) return false;
    const int k = s->NumeroDeVariaveis;
    std::vector<long double> v(size_t(k), 0);
    // The error flag is shared and tested below, so an error left by an earlier calculation must
    // not be charged to this estimate.
    LimpaErroMatematico();
    for (int j = 1; j <= k; ++j) v[size_t(j - 1)] = s->Valor(j, PosicaoDoAvaliando);
    // Posicao 0 stands for the property's own point and replaces nothing; position 1 is the
    // dependent variable and is not replaced either.
    if (Posicao >= 2 && Posicao <= k) v[size_t(Posicao - 1)] = Valor;
    // The estimate at an extreme is compared with Y, so it is taken by Y's own statistic.
    long double t = s->EstimativaTransformadaDosValores(v.data());
    if (!ErroMatematico) {
        // The shift for the chosen statistic belongs to the transformed scale, so it is added
        // before the dependent variable's transformation is inverted.
        t += s->DeslocamentoDaEstimativa(Estatistica);
        Estimativa = TransformaInversa(s->Modelo.Transformacoes[1], t);
    }
    if (ErroMatematico || !std::isfinite(Estimativa) || std::fabs(Estimativa) >= ValorGrande) {
        // A non-finite or huge result that raised no flag gets the code 1, so this exit leaves
        // Erro non-zero.
        Erro = ErroMatematico ? ErroMatematico : 1;
        LimpaErroMatematico();
        Estimativa = 0;
        return false;
    }
    return true;
}

void avaliaVariavelDependente(tAvaliacaoDasExtrapolacoes& A, const tContextoDosItens& Contexto, int Estatistica,
                              const tRegCriterios& c) {
    TSistema* s = Contexto.Estado.Sistema();
    uint8_t erro = 0;
    // An invalid value among the property's characteristics skips the calculation and leaves Ye at
    // 0.
    A.EstimativaValida = !AvaliandoComValorInvalido(*s) && estimativaNoPonto(s, Estatistica, 0, 0, A.Ye, erro);
    const int colunaY = s->ColunaDaVariavel(1);
    A.Ymin = MinimoDaVariavel(Contexto, colunaY);
    A.Ymax = MaximoDaVariavel(Contexto, colunaY);
    if (!A.EstimativaValida) {
        A.q = A.r = A.d = std::nanl("");
        A.EstimadoAprovado = false;
        return;
    }
    // With a sample range of 50 to 100, an estimate of 115 gives q = 0.15 and r = 1.3; r is not
    // negative, so it becomes 0 below.
    A.q = VariacaoContraLimite(A.Ye, A.Ymax);
    A.r = VariacaoContraLimite(A.Ye, A.Ymin);
    // Written as negated comparisons so that a NAN also ends up as 0.
    if (!(A.q > 0)) A.q = 0;
    if (!(A.r < 0)) A.r = 0;
    // The side with the larger margin over its own tolerance decides, r on a tie. With q = 0.15, r
    // = 0 and both tolerances 0.1, the margins are 0.05 and -0.1, so d is q.
    A.d = std::fabs(A.r) - c.nelavi >= std::fabs(A.q) - c.nelavs ? A.r : A.q;
    switch (RegraDeExtrapolacao(c)) {
    case 0: A.EstimadoAprovado = A.d == 0; break;
    case 1: A.EstimadoAprovado = !(std::fabs(A.r) > c.nelavi || std::fabs(A.q) > c.nelavs); break;
    default: A.EstimadoAprovado = true; break;
    }
}

void avaliaCaracteristicas(tAvaliacaoDasExtrapolacoes& A, const tContextoDosItens& Contexto, const tRegCriterios& c) {
    TSistema* s = Contexto.Estado.Sistema();
    const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
    const int k = s->NumeroDeVariaveis;
    // Sized for the case that every regressor is in use; i advances only for those that are, and
    // the resize at the end drops the unused tail.
    A.Resultados.assign(size_t(std::max(k - 1, 0)), {});
    A.Numericas = A.Falhas = A.Qualitativas = A.Dicotomicas = 0;
    size_t i = 0;
    for (int j = 2; j <= k && i < A.Resultados.size(); ++j) {
        if (s->Modelo.Transformacoes[j] == 0) continue;
        ResultadoAvaliacaoLimiteAmostral& R = A.Resultados[i++];
        const int coluna = s->ColunaDaVariavel(j);
        R.Coluna = uint16_t(coluna);
        R.Nome = p ? p->Celula(coluna, 0) : s->NomeDaVariavel(j);
        R.LimiteInferior = MinimoDaVariavel(Contexto, coluna);
        R.LimiteSuperior = MaximoDaVariavel(Contexto, coluna);
        R.ValorObjeto = s->Valor(j, PosicaoDoAvaliando);
        R.AbaixoDoMinimo = R.ValorObjeto < R.LimiteInferior;
        // The negated comparison makes a NAN value count as above the maximum instead of passing
        // as inside the range.
        R.AcimaDoMaximo = !(R.ValorObjeto <= R.LimiteSuperior);
        const int tipo = s->Grade ? s->Grade->TipoDaVariavel(coluna) : 0;
        const bool fora = R.AbaixoDoMinimo || R.AcimaDoMaximo;
        if (tipo == tvQualitativa || tipo == tvDicotomica) {
            // A category has no meaningful distance to a limit, so approval rests on the table's
            // switch for its kind, and the variation only marks the side. These variables stay out
            // of Numericas and so out of the count limit.
            const bool proibida = tipo == tvQualitativa ? c.cneq : c.cned;
            R.CaracteristicaAprovada = !(fora && proibida);
            R.VariacaoCaracteristica = R.AbaixoDoMinimo ? -ValorGrande : R.AcimaDoMaximo ? ValorGrande : 0;
            if (fora) ++(tipo == tvQualitativa ? A.Qualitativas : A.Dicotomicas);
            if (!R.CaracteristicaAprovada) ++A.Falhas;
            continue;
        }
        if (R.AbaixoDoMinimo) {
            // A value of 40 against a minimum of 50 gives -0.2, which is approved from a lower
            // tolerance of 0.2 upwards.
            R.VariacaoCaracteristica = VariacaoContraLimite(R.ValorObjeto, R.LimiteInferior);
            R.CaracteristicaAprovada = A.LimiteInferiorCaracteristicas >= std::fabs(R.VariacaoCaracteristica);
        } else if (R.AcimaDoMaximo) {
            R.VariacaoCaracteristica = VariacaoContraLimite(R.ValorObjeto, R.LimiteSuperior);
            R.CaracteristicaAprovada = A.LimiteSuperiorCaracteristicas >= std::fabs(R.VariacaoCaracteristica);
        } else {
            R.VariacaoCaracteristica = 0;
            R.CaracteristicaAprovada = true;
        }
        if (fora) {
            ++A.Numericas;
            if (!R.CaracteristicaAprovada) ++A.Falhas;
        }
    }
    A.Resultados.resize(i);
}

void avaliaExtremos(tAvaliacaoDasExtrapolacoes& A, TSistema* s, int Estatistica, const tRegCriterios& c) {
    A.Y = A.Ye;
    A.LimiteInferiorY = (1 - c.neelvI) * A.Y;
    A.LimiteSuperiorY = (1 + c.neelvs) * A.Y;
    A.NaoAprovados = 0;
    A.VariaveisQualitativas = A.VariaveisDicotomicas = 0;
    const int k = s->NumeroDeVariaveis;
    size_t i = 0;
    for (int j = 2; j <= k && i < A.Resultados.size(); ++j) {
        // The skip and the running index must match those of avaliaCaracteristicas, or the limits
        // in entry i would be applied to another variable.
        if (s->Modelo.Transformacoes[j] == 0) continue;
        ResultadoAvaliacaoLimiteAmostral& R = A.Resultados[i++];
        const int tipo = s->Grade ? s->Grade->TipoDaVariavel(R.Coluna) : 0;
        if (tipo == tvQualitativa) ++A.VariaveisQualitativas;
        if (tipo == tvDicotomica) ++A.VariaveisDicotomicas;
        uint8_t e1 = 0, e2 = 0;
        const bool ok1 = estimativaNoPonto(s, Estatistica, j, R.LimiteInferior, R.EstimativaNoMinimo, e1);
        const bool ok2 = estimativaNoPonto(s, Estatistica, j, R.LimiteSuperior, R.EstimativaNoMaximo, e2);
        // Both extremes may be computable and still have nothing to be compared with when the
        // property's own estimate failed; Erro is then 1.
        R.ExtremosValidos = ok1 && ok2 && A.EstimativaValida;
        if (!R.ExtremosValidos) {
            R.Erro = e1 ? e1 : e2 ? e2 : 1;
            R.VariacaoNoMinimo = R.VariacaoNoMaximo = R.VariacaoDecisiva = std::nanl("");
            R.ExtremosAprovados = false;
            ++A.NaoAprovados;
            continue;
        }
        const long double v = VariacaoContraLimite(R.EstimativaNoMinimo, A.Y);
        const long double t = VariacaoContraLimite(R.EstimativaNoMaximo, A.Y);
        R.VariacaoNoMinimo = v;
        R.VariacaoNoMaximo = t;
        const long double nelvI = c.neelvI, nelvS = c.neelvs;
        long double dv;
        bool aprovado;
        if (v < 0 && t < 0) {
            // With both estimates below Y the lower one decides: -0.05 and -0.12 against a
            // tolerance of 0.1 give -0.12, not approved.
            dv = std::min(v, t);
            aprovado = std::fabs(dv) <= nelvI;
        } else if (v >= 0 && t >= 0) {
            dv = std::max(v, t);
            aprovado = dv <= nelvS;
        } else {
            const bool negativoEmV = v < 0;
            const long double n = negativoEmV ? v : t, pos = negativoEmV ? t : v;
            const bool nAlem = std::fabs(n) > nelvI, pAlem = pos > nelvS;
            // When both sides or neither pass their limits, the larger magnitude is reported. When
            // just one does, it is reported even if smaller: -0.15 and 0.2 against limits of 0.1
            // and 0.25 give -0.15.
            if (nAlem == pAlem) {
                dv = std::fabs(v) > std::fabs(t) ? v : t;
            } else {
                // The one beyond its limit decides; EscolheVariacao picks it between v and t.
                const bool escolheV = (nAlem && negativoEmV) || (pAlem && !negativoEmV);
                dv = escolheV ? v : t;
            }
            aprovado = !nAlem && !pAlem;
        }
        R.VariacaoDecisiva = dv;
        R.ExtremosAprovados = aprovado;
        if (!aprovado) ++A.NaoAprovados;
    }
}

} // namespace

tAvaliacaoDasExtrapolacoes AvaliaExtrapolacoes(const tContextoDosItens& Contexto, int Estatistica,
                                               const tRegCriterios& Criterios) {
    tAvaliacaoDasExtrapolacoes A;
    const int R = RegraDeExtrapolacao(Criterios);
    // Must be set before avaliaCaracteristicas, which compares each numeric variation with them.
    A.LimiteSuperiorCaracteristicas = R == 1 ? Criterios.neva : 0;
    A.LimiteInferiorCaracteristicas = R == 1 ? Criterios.nevainf : 0;
    avaliaVariavelDependente(A, Contexto, Estatistica, Criterios);
    avaliaCaracteristicas(A, Contexto, Criterios);
    avaliaExtremos(A, Contexto.Estado.Sistema(), Estatistica, Criterios);
    return A;
}
