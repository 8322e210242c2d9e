/*
 * Counts how often each option of the qualitative variables and each side of the dichotomous ones
 * occurs in the sample, and how many variables fall short of the minimum frequency. The minimums
 * mq and md are first derived from the criteria table and the sample size, and then each model
 * variable in use is tallied over the spreadsheet's rows. Per-column results are stored at the
 * column number minus one, and cells that match no option go to Invalidas.
 */
#include "report_items/core/estatisticas/EstatisticasMicronumerosidade.h"

#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {
constexpr int UltimaVariavelContada = 200;

// Half to even, as the limits of the criteria table are rounded.
int32_t arredondaParaPar(long double v) {
    // nearbyint follows the current rounding mode, so the mode is set for this one call and then
    // put back for the rest of the program.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyint(v);
    std::fesetround(modo);
    return int32_t(r);
}
} // namespace

int IndiceDaOpcao(const TVariavel& Variavel, long double Valor) {
    // The first option within 0.001 of the value wins; -1 means that none matches.
    for (size_t o = 0; o < Variavel.Opcoes.size(); ++o)
        if (std::fabs(Variavel.Opcoes[o].Valor - Valor) <= 0.001L) return int(o);
    return -1;
}

tMicronumerosidade ContaMicronumerosidade(const TSistema& Sistema, TGridOrvanDados& Planilha,
                                          const tRegCriterios& Criterios, bool ListaNaoOcorridas) {
    tMicronumerosidade M;
    const TSistema* s = &Sistema;
    TGridOrvanDados* p = &Planilha;
    const tRegCriterios& c = Criterios;
    M.n = s->NumeroDeAmostragens;
    M.k = s->NumeroDeVariaveis;
    const int n = M.n, k = M.k;
    // k includes the dependent variable, hence k - 1: with mna = 3, k = 5 and sna = 1 the minimum
    // is 13.
    M.MinimoDeElementos = c.mna * (k - 1) + c.sna;
    const int colunas = p->UltimaColunaUsada();
    const int linhas = p->UltimaLinhaUsada();
    M.Frequencias.assign(size_t(colunas + 1), {});
    M.Alternativas.assign(size_t(colunas + 1), {});
    M.Invalidas.assign(size_t(colunas + 1), 0);
    const int32_t PQ = arredondaParaPar((long double)c.Mcn_PMQ / 100 * n);
    const int32_t PD = arredondaParaPar((long double)c.Mcn_PMD / 100 * n);
    // The percentage of the sample is raised to the floor and then cut at the cap, which wins over
    // both. With a floor of 3, a cap of 6 and 10 % of 48 elements, 4.8 rounds to 5 and mq is 5.
    M.mq = std::min<int32_t>(c.Mcn_PSQ, std::max<int32_t>(c.Mcn_NMQ, PQ));
    M.md = std::min<int32_t>(c.Mcn_NSD, std::max<int32_t>(c.Mcn_NMD, PD));
    // True only when the percentage lies strictly between floor and cap, and so is what set the
    // minimum.
    M.mqPeloPercentual = c.Mcn_NMQ < PQ && PQ < c.Mcn_PSQ;
    M.mdPeloPercentual = c.Mcn_NMD < PD && PD < c.Mcn_NSD;
    const int32_t mq = M.mq, md = M.md;
    auto linhaContada = [&](int r) {
        const TAmostragem* a = p->ObjetoLinha(r);
        // A row without an object of its own is counted.
        return !a || (!a->NaoUsada && !a->Saneada);
    };
    for (int j = 2; j <= UltimaVariavelContada && j <= k; ++j) {
        if (s->Modelo.Transformacoes[j] == 0) continue;
        const int coluna = s->ColunaDaVariavel(j);
        const TVariavel* v = p->VariavelDaColuna(coluna);
        if (!v || coluna < 1 || coluna > colunas) continue;
        const size_t i = size_t(coluna - 1);
        if (v->Tipo == tvQualitativa || v->Tipo == tvDicotomica) M.ColunasContadas.push_back(coluna);
        if (v->Tipo == tvQualitativa) {
            ++M.NQ;
            auto& lista = M.Frequencias[i];
            lista.clear();
            // The list keeps the order of Opcoes because the index from IndiceDaOpcao addresses it
            // directly; any reordering has to wait until the counting is done.
            for (const tItemTabelado& o : v->Opcoes) lista.push_back({o.Texto, o.Valor, 0});
            for (int r = 1; r <= linhas; ++r) {
                if (!linhaContada(r)) continue;
                const int o = IndiceDaOpcao(*v, p->ValorCelula(coluna, r));
                if (o >= 0)
                    ++lista[size_t(o)].Frequencia;
                else
                    ++M.Invalidas[i];
            }
            // An option that does not occur at all is not a shortfall here, and a variable adds
            // one to NQF however many of its options fall short.
            if (std::any_of(lista.begin(), lista.end(), [&](const RecFrequenciaItemVariavelQD& f) {
                    return f.Frequencia > 0 && f.Frequencia < mq;
                }))
                ++M.NQF;
            // Options that did not occur move to the end, not out of the list, and both groups
            // keep their order.
            if (!ListaNaoOcorridas)
                std::stable_partition(lista.begin(), lista.end(),
                                      [](const RecFrequenciaItemVariavelQD& f) { return f.Frequencia > 0; });
        } else if (v->Tipo == tvDicotomica) {
            ++M.ND;
            auto& par = M.Alternativas[i];
            par[0] = {v->Opcoes.size() > 0 ? v->Opcoes[0].Texto : QString(), 1, 0};
            par[1] = {v->Opcoes.size() > 1 ? v->Opcoes[1].Texto : QString(), 0, 0};
            for (int r = 1; r <= linhas; ++r) {
                if (!linhaContada(r)) continue;
                const QString t = p->Celula(coluna, r);
                if (t == QLatin1String("TRUE"))
                    ++par[0].Frequencia;
                else if (t == QLatin1String("FALSE"))
                    ++par[1].Frequencia;
                else
                    ++M.Invalidas[i];
            }
            // Unlike a qualitative option, a side that never occurs does fall short: with md = 3,
            // counts of 10 and 0 add one to NDF.
            if (par[0].Frequencia < md || par[1].Frequencia < md) ++M.NDF;
        }
    }
    return M;
}
