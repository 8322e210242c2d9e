#pragma once
// Sums of the normal equations of a model search, computed once per search: every transformed column of the
// rows in use and the sums of products of every pair of transformed columns. A candidate's normal equations
// are then assembled from these sums instead of being rebuilt from the rows. Each sum runs over the rows in
// the same order and with the same operations as a build from the rows, so the assembled equations are
// bit-identical to it.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class TSomasDaPesquisa {
public:
    // Fills the transformed values of a grid column under a code, one per row in use, in row order; returns
    // the math-error code of the transformation (0 when none).
    using FuncaoColuna = std::function<uint8_t(int coluna, int codigo, std::vector<long double>& valores)>;

    void Inicia(int linhasEmUso, FuncaoColuna transforma);
    void Limpa();

    // Builds XtX (k x k, through its row pointers, with the constant column first), XtY (k) and the sum of the
    // squares of the dependent for the model (columns[0] the dependent). With `alteradas`, XtX already holds a
    // model of the same size and only the rows and columns of the positions marked there are written. Returns
    // the math-error code met (0 none), before anything is written; the caller then applies the checks of the
    // build (a zero sum of squares, non-finite sums).
    uint8_t Monta(const uint16_t* colunas, const uint8_t* codigos, int k, long double* const* xtx,
                  const bool* alteradas, std::vector<long double>& xty, long double& somaDosQuadradosY);

    // The part of Monta that depends on the dependent alone: XtY and the sum of the squares of the dependent,
    // for a model whose XtX is already at hand. Errors are met in the same order as Monta meets them.
    uint8_t MontaDependente(const uint16_t* colunas, const uint8_t* codigos, int k, std::vector<long double>& xty,
                            long double& somaDosQuadradosY);

    // The deviations from their mean of the transformed values of a column under a code, one per row in use in
    // row order (DesviosDaMedia), with the sum of their squares and whether the values are all equal; none when
    // the transformation fails.
    const long double* Desvios(int coluna, int codigo, long double& somaDosQuadrados, bool& constante);

private:
    struct Entrada {
        std::vector<long double> valores;
        long double soma = 0;
        std::vector<long double> desvios;
        long double somaDosQuadradosDosDesvios = 0;
        bool constante = false;
        uint8_t erro = 0;
        int indice = -1;
    };
    const Entrada& entrada(int coluna, int codigo);
    uint8_t montaXtY(const uint16_t* colunas, const uint8_t* codigos, int k, const Entrada** e,
                     std::vector<long double>& xty, long double& somaDosQuadradosY);
    long double produto(const Entrada& a, const Entrada& b);

    int n = 0;
    FuncaoColuna transforma;
    std::unordered_map<int, Entrada> entradas; // key: column * 16 + code
    // Direct index of the entries already made, by the same key, for the columns of a grid.
    std::vector<const Entrada*> atalhos;
    int proximoIndice = 0;
    // Sums of products by pair of entry indices, filled on first use.
    std::vector<long double> produtos;
    std::vector<uint8_t> calculado;
    int capacidade = 0;
    std::unordered_map<uint64_t, long double> produtosExtras;
};
