#pragma once
// Heap matrices and vectors of extended reals for the normal equations, the Gaussian solver and inverse, and the
// bit buffer in which the model search stores coefficient signs. Indexes are 1-based and unchecked: the model
// search fits thousands of models and the callers keep them within the counts.
#include <cmath>
#include <cstdint>

struct tMatrizExt {
    std::uint16_t Linhas = 0;
    std::uint16_t Colunas = 0;
    long double** Linha = nullptr;

    tMatrizExt() = default;
    tMatrizExt(const tMatrizExt&) = delete;
    tMatrizExt& operator=(const tMatrizExt&) = delete;
    ~tMatrizExt();

    long double& operator()(int r, int c) { return Linha[r - 1][c - 1]; }
    long double operator()(int r, int c) const { return Linha[r - 1][c - 1]; }
};

struct tVetorExt {
    std::uint16_t Tamanho = 0;
    long double* Valores = nullptr;

    tVetorExt() = default;
    tVetorExt(const tVetorExt&) = delete;
    tVetorExt& operator=(const tVetorExt&) = delete;
    ~tVetorExt();

    long double& operator[](int i) { return Valores[i - 1]; }
    long double operator[](int i) const { return Valores[i - 1]; }
};

struct tVetorInteiros {
    std::uint16_t Tamanho = 0;
    std::uint16_t Capacidade = 0;
    std::int32_t* Valores = nullptr;

    tVetorInteiros() = default;
    tVetorInteiros(const tVetorInteiros&) = delete;
    tVetorInteiros& operator=(const tVetorInteiros&) = delete;
    ~tVetorInteiros();

    std::int32_t& operator[](int i) { return Valores[i - 1]; }
    std::int32_t operator[](int i) const { return Valores[i - 1]; }
};

void CriaMatriz(std::uint16_t linhas, std::uint16_t colunas, tMatrizExt& matriz);
void LiberaMatriz(tMatrizExt& matriz);
void CriaVetor(std::uint16_t n, tVetorExt& vetor);
void LiberaVetor(tVetorExt& vetor);
void CriaVetorDeInteiros(std::uint16_t n, tVetorInteiros& vetor);
void LiberaVetorDeInteiros(tVetorInteiros& vetor);
void CopiaMatriz(const tMatrizExt& origem, tMatrizExt& destino);
void CopiaVetor(const tVetorExt& origem, tVetorExt& destino);
void CopiaVetorDeInteiros(const tVetorInteiros& origem, tVetorInteiros& destino);
void RemoveDoVetorDeInteiros(int posicao, tVetorInteiros& vetor);

// A pivot of the normal equations is the part of its column's sum of squares that the columns before it do not
// explain: a pivot at or below this fraction of the column's own sum of squares leaves the column less than 1e-7 of
// its length apart from the others, the bound least-squares libraries put on a column's norm, so the column is a
// combination of the others to working precision and its coefficient would be rounding noise.
inline constexpr long double ToleranciaDoPivo = 1e-14L;
// The pivot passes against its column's sum of squares; a zero or NaN pivot never does.
inline bool PivoAceito(long double pivo, long double diagonal) {
    return std::fabs(pivo) > ToleranciaDoPivo * std::fabs(diagonal);
}

// Elimination without any exchange of rows or columns; a pivot that does not exceed ToleranciaDoPivo times its
// column's sum of squares (a zero one included) fails, and so does an overflow. The sums of squares are
// referencia[0..m-1]; without them, the diagonal of A before elimination. A and b are overwritten: the pivots are
// left on A's diagonal and the eliminated right-hand side in b. Solves the layout of the symmetric normal
// equations.
bool ResolveSistemaGauss(tMatrizExt& A, tVetorExt& b, tVetorExt& x, const long double* referencia = nullptr);
// The inverse column by column through ResolveSistemaGauss; A is left as it was.
void InverteMatrizGauss(tMatrizExt& A, tMatrizExt& inversa);

// The forward elimination of ResolveSistemaGauss on a small square matrix, kept so that any number of right-hand
// sides go through the same steps: each solution, and each failure, is bit for bit what ResolveSistemaGauss
// gives for that right-hand side, at the cost of the back substitution alone.
class tEliminacaoGauss {
public:
    static constexpr int Maximo = 16;

    // False when A is not square or is larger than Maximo; then nothing can be solved. referencia as for
    // ResolveSistemaGauss.
    bool Elimina(const tMatrizExt& A, const long double* referencia = nullptr);
    // b holds the right-hand side (Ordem() values, from 0); x is written where ResolveSistemaGauss writes it, and
    // reduzido, when given, receives what ResolveSistemaGauss leaves in b.
    bool Resolve(const long double* b, tVetorExt& x, long double* reduzido = nullptr) const;
    int Ordem() const { return m; }
    // The pivot of step j (from 0), as ResolveSistemaGauss leaves it on A's diagonal.
    long double Pivo(int j) const { return C[j][j]; }

private:
    int m = 0;
    int passoNulo = -1;            // the step whose pivot failed, -1 when none (m - 1: the last pivot)
    long double C[Maximo][Maximo]; // the reduced block, C[a][k] as the block solve holds it
    long double M[Maximo][Maximo]; // M[j][a]: the multiplier of row a at step j
};

// The deviations of n values from their mean, the sum of the values in order times 1/n as the normal equations
// hold it: desvios[i] = valores[i] - mean (desvios may be valores), the mean given in media when asked. Gives the sum
// of the squares of the deviations, centred once more on their own mean so that the rounding of the mean does not
// count; constante when every value equals the first (the sum is then exactly 0). Sums of squares formed so keep the
// digits of the variation however large the mean.
long double DesviosDaMedia(int n, const long double* valores, long double* desvios, bool& constante,
                           long double* media = nullptr);
// The sum of the products of two columns' deviations (as DesviosDaMedia gives them), less what the rounding of the
// means left in them: the centred sum of products, with the digits of the variation.
long double ProdutoDosDesvios(int n, const long double* a, const long double* b);

// Whether a transformation of n values makes two of them equal to working precision that were not equal before:
// two values the originals tell apart (their difference above the precision of the largest original) whose
// transformed values differ by no more than the precision of the largest transformed value. Only neighbours on
// one side of zero are compared, where every transformation is monotonic: x² of -2 and 2 is equal in any
// arithmetic. Such a column, as a model's dependent, spans so many orders of magnitude that its sums see a few
// elements and are blind to the others (e^Y of values in the hundreds).
bool ConfundeValores(int n, const long double* originais, const long double* transformados);

void LigaBit(int n, std::uint8_t* buffer, int tamanho);
void DesligaBit(int n, std::uint8_t* buffer, int tamanho);
bool BitLigado(int n, const std::uint8_t* buffer, int tamanho);
