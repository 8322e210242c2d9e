// probe detalhe ARQUIVO.csv [the options of pesquisa]: the search, then its models detailed as the best-models
// window first shows them. One block per row: modelo=POSICAO (the record), the columns as nome=valor (the number
// behind a cell, else its text), formula= (symbolic, with the formula markup), then the record's residual variance
// (variancia=) and the numeric formulas of the model panel for the mean and the mode (formula_media=,
// formula_moda=), whose constants it shifts.
#include "PesquisaDoCsv.h"
#include "Probe.h"

#include "regression/core/Qv_DetalhesModelos.h"

#include <cmath>

namespace {

int detalhe(const QStringList& args) {
    probe::PesquisaDoCsv b;
    if (const int e = probe::ExecutaPesquisaDoCsv(args, b)) return e;
    static const char* const nomes[ColunasDeDetalhe] = {
        "numero",          "correlacao",      "r2_ajustado", "f_calculado",    "f_tabelado",
        "regressores",     "outliers",        "normalidade", "autocorrelacao", "valor_avaliado",
        "limite_inferior", "limite_superior", "precisao"};
    DetalhaModelos(*b.pesquisa, *b.sistema, {}, false, false);
    const TGradeDeDetalhesDaPesquisa* g = GradeDeDetalhesDe(*b.pesquisa);
    const int linhas = g ? g->RowCount() - 1 : 0;
    probe::saida("linhas", std::to_string(linhas));
    for (int r = 1; r <= linhas; ++r) {
        const tLinhaDeDetalhe& L = g->Linhas[size_t(r - 1)];
        probe::saida("modelo", std::to_string(L.Posicao));
        for (int c = 0; c < ColunasDeDetalhe; ++c) {
            const long double v = L.Valores[size_t(c)];
            if (std::isnan(v))
                probe::saida(nomes[c], L.Celulas[size_t(c)]);
            else
                probe::saida(nomes[c], v);
        }
        probe::saida("formula", FormulaDoModelo(*b.pesquisa, L.Posicao, 0, false, {}));
        probe::saida("variancia", b.pesquisa->Modelos[size_t(L.Posicao - 1)].Variancia);
        probe::saida("formula_media", FormulaDoModelo(*b.pesquisa, L.Posicao, 1, true, {}));
        probe::saida("formula_moda", FormulaDoModelo(*b.pesquisa, L.Posicao, 2, true, {}));
    }
    return 0;
}

} // namespace

PROBE_COMANDO("detalhe", "ARQUIVO.csv --dependente NOME [as pesquisa]", detalhe);
