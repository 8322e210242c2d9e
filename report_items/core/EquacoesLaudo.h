#pragma once
// The mathematics the report items write: the texts of the variable transformations and their inverses, the
// equation of a computed variable, the regression equation in its linear form and, for a model of the
// logarithm of the dependent variable, as a product of exponentials; and the small probes of a model (the
// trend of a regressor, its extremes, the characteristics of the property that were not given).
#include "base/core/QvBase.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

void PrefixoTransformacao(uint8_t Codigo, QString& Texto);
void SufixoTransformacao(uint8_t Codigo, QString& Texto);
void PrefixoTransformacaoInversa(uint8_t Codigo, QString& Texto);
void SufixoTransformacaoInversa(uint8_t Codigo, QString& Texto);

// A model as the equation writers take it: a transformation code per position (Codigos[p - 1] for position
// p), the coefficients b0 first. Positions are grid columns, or model variables in the regression system's
// order (position 1 the dependent) when the caller says so.
struct tRegistroModelo {
    std::vector<uint8_t> Codigos;
    std::vector<long double> Coeficientes;
    int Posicoes() const { return int(Codigos.size()); }
    uint8_t Codigo(int Posicao) const {
        return Posicao >= 1 && Posicao <= Posicoes() ? Codigos[size_t(Posicao - 1)] : 0;
    }
    long double Coeficiente(int Indice) const {
        return Indice >= 0 && Indice < int(Coeficientes.size()) ? Coeficientes[size_t(Indice)] : 0;
    }
};
// The regression system's current model, positions as model variables.
tRegistroModelo ModeloDoSistema(const TSistema& Sistema);
// A stored search model, positions as grid columns, with the coefficients it keeps.
struct RegistroDeModelo;
tRegistroModelo ModeloDaPesquisa(const RegistroDeModelo& Modelo, int Colunas, int Coeficientes);

void EscreveEquacaoDeVariavel(const tContextoDosItens& Contexto, TEditorLaudo* Editor, const QString& Nome,
                              const QString& Expressao, const tRegistroFonte& FormatoNome,
                              const tRegistroFonte& FormatoExpressao, bool Destaque);

// F1: the left side is the bracketed dependent and the right side stands inside its inverse transformation;
// F2: symbols Y and V1, V2, ... for the variables; F3: symbols b0, b1, ... for the coefficients; F4, F5, F6:
// highlighted names, coefficients, operators; F7: the record's positions are model variables.
struct tOpcoesEquacao {
    bool F1 = false, F2 = false, F3 = false, F4 = false, F5 = false, F6 = false, F7 = false;
};
void EscreveEquacaoRegressao(int RecuoExtra, tItemLaudo* Item, const tRegistroModelo& Modelo, long double Constante,
                             int Digitos, int Decimais, bool CompletaDecimais, bool Milhar, bool SemLimiteDecimais,
                             bool SemNotacaoCientifica, const tOpcoesEquacao& F);
void EscreveEquacaoRegressaoPadrao(int RecuoExtra, tItemLaudo* Item, const tRegistroModelo& Modelo,
                                   const tOpcoesEquacao& F);

// G1: symbols Y and V1, V2, ...; G2: symbols b0, b1, ...; G3, G4, G5: highlighted names, coefficients,
// operators; G6: write the right-hand side.
struct tOpcoesExponencial {
    bool G1 = false, G2 = false, G3 = false, G4 = false, G5 = false, G6 = false;
};
void EscreveEquacaoRegressaoExponencial(int32_t SemEfeito, tItemLaudo* Item, const tRegistroModelo& Modelo,
                                        long double Constante, int Digitos, int Decimais, bool CompletaDecimais,
                                        bool Milhar, bool SemLimiteDecimais, bool SemNotacaoCientifica,
                                        const tOpcoesExponencial& G);

// 0 undetermined, 1 the estimate grows with the variable, 2 it falls.
int TendenciaDaVariavel(const tContextoDosItens& Contexto, int Coluna);
// Values of the property under appraisal in the model's order (variable j at index j - 1).
using tValoresDoAvaliando = std::array<long double, MaximoDeColunas>;
// The system's estimate for the given values with the variable at Posicao (2 and up) set to Valor.
long double AvaliaComRegressor(const tContextoDosItens& Contexto, tValoresDoAvaliando ValoresDoAvaliando, int Posicao,
                               long double Valor);
long double MinimoDaVariavel(const tContextoDosItens& Contexto, int Coluna);
long double MaximoDaVariavel(const tContextoDosItens& Contexto, int Coluna);
bool DentroDaTolerancia(long double Tolerancia, long double A, long double B);
int ContaCaracteristicasNaoInformadas(const tContextoDosItens& Contexto);
