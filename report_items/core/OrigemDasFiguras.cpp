/*
 * Takes a snapshot of the fitted model, as its terms, coefficients and sample rows in use, so that
 * two snapshots can be compared to tell whether figures still match.
 */
#include "report_items/core/OrigemDasFiguras.h"

#include "regression/core/QVSistema.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"

#include <algorithm>

tOrigemDasFiguras OrigemDasFiguras(const tContextoDosItens& Contexto) {
    tOrigemDasFiguras o;
    const TSistema* s = Contexto.Estado.Sistema();
    if (!s || s->Modelo.Coeficientes.Tamanho == 0 || !s->Modelo.Coeficientes.Valores) return o;
    o.Conhecida = true;
    o.Modo = Contexto.ModoAtual();
    const int k = std::min<int>(s->NumeroDeVariaveis, s->Modelo.Coeficientes.Tamanho);
    // Terms count from 1 and stop at the shorter length: 5 variables with 4 coefficients give 4.
    for (int j = 1; j <= k && j <= MaximoDeColunas; ++j) {
        o.Termos.emplace_back(s->Modelo.Colunas[j], s->Modelo.Transformacoes[j]);
        o.Coeficientes.push_back(s->Modelo.Coeficientes[j]);
    }
    for (int i = 0; i < s->LinhasUsadas.Tamanho && s->LinhasUsadas.Valores; ++i)
        o.Linhas.push_back(s->LinhasUsadas.Valores[i]);
    return o;
}
