#pragma once
// The figures of the extrapolation checks, apart from their writing: each characteristic of the property under
// appraisal against the sample limits of its variable, the estimate against the dependent's limits, and the
// estimates with each variable at its sample extremes against the estimate at the property's own point, all
// judged by the extrapolation rules of a criteria table.
#include <QString>
#include <cstdint>
#include <vector>

struct tContextoDosItens;
struct tRegCriterios;

struct ResultadoAvaliacaoLimiteAmostral {
    uint16_t Coluna = 0;
    QString Nome;
    long double LimiteInferior = 0;
    long double LimiteSuperior = 0;
    long double ValorObjeto = 0;
    long double EstimativaNoMinimo = 0;
    long double EstimativaNoMaximo = 0;
    long double VariacaoCaracteristica = 0; // fraction; +-1e308 when no ratio applies
    long double VariacaoNoMinimo = 0;
    long double VariacaoNoMaximo = 0;
    long double VariacaoDecisiva = 0;
    bool CaracteristicaAprovada = false;
    bool ExtremosAprovados = false;
    bool AbaixoDoMinimo = false;
    bool AcimaDoMaximo = false;
    // An estimate at an extreme that raised a math error: its cells read «valor inválido».
    bool ExtremosValidos = true;
    uint8_t Erro = 0;
};
using ArrayResultadoAvaliacaoLimiteAmostral = std::vector<ResultadoAvaliacaoLimiteAmostral>;

struct tAvaliacaoDasExtrapolacoes {
    // One per model variable in use (transformation not 0), in model order.
    ArrayResultadoAvaliacaoLimiteAmostral Resultados;
    // Numeric characteristics beyond their limits, characteristics not approved, qualitative and dichotomous
    // ones beyond their limits, and variables whose estimates at the extremes were not approved.
    uint16_t Numericas = 0, Falhas = 0, Qualitativas = 0, Dicotomicas = 0, NaoAprovados = 0;
    int32_t VariaveisQualitativas = 0, VariaveisDicotomicas = 0;
    // The fractions a numeric characteristic may lie beyond its limits (0 outside the rule that grants them).
    long double LimiteSuperiorCaracteristicas = 0, LimiteInferiorCaracteristicas = 0;
    // The estimate at the property's point and the band the estimates at the extremes must stay in.
    long double Y = 0, LimiteInferiorY = 0, LimiteSuperiorY = 0;
    // The estimate against the dependent's sample limits: q beyond the maximum (>= 0), r below the minimum
    // (<= 0), d the one that decides; NAN when the estimate is not valid.
    long double Ye = 0, Ymin = 0, Ymax = 0, q = 0, r = 0, d = 0;
    bool EstimativaValida = false;
    bool EstimadoAprovado = false;
};

// The extrapolation rule of the criteria table: 0 none admitted, 1 limits of the table, 2 free.
int RegraDeExtrapolacao(const tRegCriterios& Criterios);
// The variation of a value against a limit, relative to the limit's magnitude so that its sign tells the side
// also when the limit is negative. A zero limit has no ratio: a value beyond it is infinitely far (+-1e308),
// one on it is not beyond at all.
long double VariacaoContraLimite(long double Valor, long double Limite);

// The checks of the context's system at the property's point, the estimates taken by Estatistica (0 median,
// 1 mean, 2 mode).
tAvaliacaoDasExtrapolacoes AvaliaExtrapolacoes(const tContextoDosItens& Contexto, int Estatistica,
                                               const tRegCriterios& Criterios);

// More numeric characteristics extrapolate than the table admits. The count limit has no meaning when every
// characteristic may extrapolate: the criteria table then does not even offer it.
bool ExcessoDeExtrapolacoes(const tAvaliacaoDasExtrapolacoes& Avaliacao, const tRegCriterios& Criterios);
bool CaracteristicasReprovadas(const tAvaliacaoDasExtrapolacoes& Avaliacao, const tRegCriterios& Criterios);
