#pragma once
// Sums of the normal equations of a model search, computed once per search: every transformed column of the
// rows in use, its deviations from its mean, and the sums of products of every pair of transformed columns, plain
// and centred. A candidate's normal equations are then assembled from these sums instead of being rebuilt from the
// rows. Each sum runs over the rows in the same order and with the same operations as a build from the rows, so
// the assembled equations are bit-identical to it.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

struct tEquacoesCentradas;

class TSomasDaPesquisa {
public:
    // Fills the transformed values of a grid column under a code, one per row in use, in row order; returns
    // the math-error code of the transformation (0 when none).
    using FuncaoColuna = std::function<uint8_t(int coluna, int codigo, std::vector<long double>& valores)>;

    void Inicia(int linhasEmUso, FuncaoColuna transforma);
    void Limpa();

    // Builds the plain XtX (k x k, through its row pointers, with the constant column first), XtY (k) and the sum
    // of the squares of the dependent for the model (columns[0] the dependent). Returns the math-error code met
    // (0 none), before anything is written; the caller then applies the checks of the build (a zero sum of
    // squares, non-finite sums).
    uint8_t Monta(const uint16_t* colunas, const uint8_t* codigos, int k, long double* const* xtx,
                  std::vector<long double>& xty, long double& somaDosQuadradosY);

    // Builds the centred equations of the model into c, whose S already has k - 1 rows; with `alteradas`, S
    // already holds a model of the same size and only the rows and columns of the regressors marked there
    // (alteradas[1..k-1]) are written. Gives the plain sum of the squares of the dependent and whether every
    // plain sum the build from the rows makes is finite. Errors as Monta.
    uint8_t MontaCentradas(const uint16_t* colunas, const uint8_t* codigos, int k, const bool* alteradas,
                           tEquacoesCentradas& c, long double& somaDosQuadradosY, bool& finitas);

    // The deviations from their mean of the transformed values of a column under a code, one per row in use in
    // row order (DesviosDaMedia); none when the transformation fails.
    const long double* Desvios(int coluna, int codigo);

private:
    struct Entrada {
        std::vector<long double> valores;
        long double soma = 0;
        long double quadrados = 0; // the plain sum of the squares
        std::vector<long double> desvios;
        long double media = 0;
        bool constante = false;
        uint8_t erro = 0;
        int indice = -1;
    };
    struct Produto {
        long double plano = 0, centrado = 0;
        uint8_t feitos = 0; // 1 plain, 2 centred
    };
    const Entrada& entrada(int coluna, int codigo);
    // The model's entries, dependent first; the error of the first that cannot be made.
    uint8_t entradas(const uint16_t* colunas, const uint8_t* codigos, int k, const Entrada** e);
    long double produto(const Entrada& a, const Entrada& b, bool centrado);

    int n = 0;
    FuncaoColuna transforma;
    std::unordered_map<int, Entrada> entradas_; // key: column * 16 + code
    // Direct index of the entries already made, by the same key, for the columns of a grid.
    std::vector<const Entrada*> atalhos;
    int proximoIndice = 0;
    // Sums of products by pair of entry indices, filled on first use.
    std::vector<Produto> produtos;
    int capacidade = 0;
    std::unordered_map<uint64_t, Produto> produtosExtras;
};
