/*
 * Manages the storage of matrices and vectors, solves linear systems by Gaussian elimination
 * without row exchanges, and offers deviation sums, a check for merged values and bit sets.
 * Equation a of a system is read from column a of the matrix, which for a symmetric matrix is the
 * same as row a. Small systems take a block solver and larger ones the general loops. A caller
 * with several right-hand sides runs Elimina once and then Resolve for each, since Resolve depends
 * on the factors and the rejected step that Elimina stored.
 */
#include "regression/core/Matrizes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

tMatrizExt::~tMatrizExt() { LiberaMatriz(*this); }
tVetorExt::~tVetorExt() { LiberaVetor(*this); }
tVetorInteiros::~tVetorInteiros() { LiberaVetorDeInteiros(*this); }

// The old storage goes first, while Linhas still tells how many rows to free. The new values are
// uninitialised, so the caller must fill them. With no rows, Linha stays null.
void CriaMatriz(std::uint16_t linhas, std::uint16_t colunas, tMatrizExt& matriz) {
    LiberaMatriz(matriz);
    matriz.Linhas = linhas;
    matriz.Colunas = colunas;
    if (linhas == 0) return;
    matriz.Linha = new long double*[linhas];
    for (int r = 0; r < linhas; ++r) matriz.Linha[r] = new long double[colunas];
}

// Linhas must still be the count the rows were allocated with. Clearing the pointer and counts
// makes a second release, such as the destructor's, harmless.
void LiberaMatriz(tMatrizExt& matriz) {
    if (matriz.Linha) {
        for (int r = 0; r < matriz.Linhas; ++r) delete[] matriz.Linha[r];
        delete[] matriz.Linha;
    }
    matriz.Linha = nullptr;
    matriz.Linhas = 0;
    matriz.Colunas = 0;
}

// The values are left uninitialised; a size of 0 keeps the pointer null.
void CriaVetor(std::uint16_t n, tVetorExt& vetor) {
    LiberaVetor(vetor);
    vetor.Tamanho = n;
    if (n) vetor.Valores = new long double[n];
}

void LiberaVetor(tVetorExt& vetor) {
    delete[] vetor.Valores;
    vetor.Valores = nullptr;
    vetor.Tamanho = 0;
}

void CriaVetorDeInteiros(std::uint16_t n, tVetorInteiros& vetor) {
    // The old storage is released here as well: nothing can rely on it being kept.
    delete[] vetor.Valores;
    vetor.Valores = n ? new std::int32_t[n] : nullptr;
    vetor.Tamanho = n;
    vetor.Capacidade = n;
}

void LiberaVetorDeInteiros(tVetorInteiros& vetor) {
    delete[] vetor.Valores;
    vetor.Valores = nullptr;
    vetor.Tamanho = 0;
    vetor.Capacidade = 0;
}

// A destination of the same shape keeps its storage and is only overwritten; otherwise it is
// re-created and old row pointers become invalid.
void CopiaMatriz(const tMatrizExt& origem, tMatrizExt& destino) {
    if (&origem == &destino) return;
    if (origem.Linhas != destino.Linhas || origem.Colunas != destino.Colunas)
        CriaMatriz(origem.Linhas, origem.Colunas, destino);
    for (int r = 0; r < origem.Linhas; ++r)
        std::memcpy(destino.Linha[r], origem.Linha[r], sizeof(long double) * origem.Colunas);
}

void CopiaVetor(const tVetorExt& origem, tVetorExt& destino) {
    if (&origem == &destino) return;
    if (origem.Tamanho != destino.Tamanho) CriaVetor(origem.Tamanho, destino);
    if (origem.Tamanho) std::memcpy(destino.Valores, origem.Valores, sizeof(long double) * origem.Tamanho);
}

void CopiaVetorDeInteiros(const tVetorInteiros& origem, tVetorInteiros& destino) {
    if (&origem == &destino) return;
    if (origem.Tamanho != destino.Tamanho || origem.Capacidade != destino.Capacidade) {
        // Allocates the full capacity and then lowers the size, so a vector shortened by removals
        // (size 3, capacity 5) is copied with both counts.
        CriaVetorDeInteiros(origem.Capacidade, destino);
        destino.Tamanho = origem.Tamanho;
    }
    if (origem.Tamanho) std::memcpy(destino.Valores, origem.Valores, sizeof(std::int32_t) * origem.Tamanho);
}

// Positions count from 1: removing 2 from 7, 8, 9 leaves 7, 9. posicao must lie in 1..Tamanho,
// because the size drops whatever it is. The capacity and storage stay as they were.
void RemoveDoVetorDeInteiros(int posicao, tVetorInteiros& vetor) {
    for (int i = posicao; i < vetor.Tamanho; ++i) vetor[i] = vetor[i + 1];
    --vetor.Tamanho;
}

namespace {

// The same elimination on a small system held in one block, column after column, so that the inner loops run
// over contiguous values instead of one row pointer per value. The operations and their order are those of
// the general form, so the results are the same bit for bit; A and b are left as the general form leaves them.
constexpr int MaximoDoBloco = 16;

// Back substitution on an eliminated block (C[i][j], j > i, as the block solve holds it). The solution is built
// in a local block with the newest value kept at hand, so that no value is read back right after it is stored;
// the operations and their order are those of the general form.
bool substituicaoRegressiva(const long double (*C)[MaximoDoBloco], const long double* B, int m, tVetorExt& x) {
    long double X[MaximoDoBloco];
    long double ultimo = B[m - 1] / C[m - 1][m - 1];
    X[m - 1] = ultimo;
    for (int i = m - 2; i >= 0; --i) {
        const long double* ci = C[i];
        long double s = B[i] - ci[i + 1] * ultimo;
        for (int j = i + 2; j < m; ++j) s -= ci[j] * X[j];
        ultimo = s / ci[i];
        X[i] = ultimo;
    }
    bool finito = true;
    for (int i = 0; i < m; ++i) {
        x[i + 1] = X[i];
        finito = finito && std::isfinite(X[i]);
    }
    return finito;
}

// Needs a square A of 1 to MaximoDoBloco rows. For rows (4, 2), (2, 3) and b = (8, 8), d is -0.5,
// the second equation becomes 2·x2 = 4, and back substitution gives x = (1, 2).
bool resolveNoBloco(tMatrizExt& A, tVetorExt& b, tVetorExt& x, const long double* referencia) {
    const int m = A.Linhas;
    long double C[MaximoDoBloco][MaximoDoBloco]; // C[c][r] holds A(r + 1, c + 1)
    long double B[MaximoDoBloco];
    long double D[MaximoDoBloco]; // the sums of squares the pivots are measured by
    for (int r = 0; r < m; ++r) {
        const long double* linha = A.Linha[r];
        for (int c = 0; c < m; ++c) C[c][r] = linha[c];
        B[r] = b.Valores[r];
        // Taken before elimination, which shrinks the diagonal; a pivot is judged against its
        // starting size unless the caller gives another measure.
        D[r] = referencia ? referencia[r] : linha[r];
    }
    // Writes the block back to A and b, also after a rejected pivot, when they hold the partly
    // eliminated system.
    auto devolve = [&] {
        for (int r = 0; r < m; ++r) {
            long double* linha = A.Linha[r];
            for (int c = 0; c < m; ++c) linha[c] = C[c][r];
            b.Valores[r] = B[r];
        }
    };
    for (int j = 0; j < m - 1; ++j) {
        const long double p = C[j][j];
        if (!PivoAceito(p, D[j])) {
            devolve();
            return false;
        }
        const long double* cj = C[j];
        for (int a = j + 1; a < m; ++a) {
            long double* ca = C[a];
            const long double d = -ca[j] / p;
            // k starts at j, so the eliminated entry is updated too; A would otherwise come back
            // different from the general form.
            for (int k = j; k < m; ++k) ca[k] += d * cj[k];
            B[a] += d * B[j];
        }
    }
    devolve();
    if (!PivoAceito(C[m - 1][m - 1], D[m - 1])) return false;
    return substituicaoRegressiva(C, B, m, x);
}

} // namespace

// Overwrites A and b, so a caller that needs them again must keep a copy. referencia, when given,
// holds one value per equation, counted from 0. A rejected pivot returns false with x untouched; a
// non-finite solution returns false with x already written.
bool ResolveSistemaGauss(tMatrizExt& A, tVetorExt& b, tVetorExt& x, const long double* referencia) {
    const int m = A.Linhas;
    if (m == 0) return false;
    if (m <= MaximoDoBloco && A.Colunas == m && b.Tamanho >= m) return resolveNoBloco(A, b, x, referencia);
    std::vector<long double> diagonal(size_t(m) + 1);
    for (int j = 1; j <= m; ++j) diagonal[size_t(j)] = referencia ? referencia[j - 1] : A(j, j);
    for (int j = 1; j <= m - 1; ++j) {
        const long double p = A(j, j);
        if (!PivoAceito(p, diagonal[size_t(j)])) return false;
        for (int a = j + 1; a <= m; ++a) {
            const long double d = -A(j, a) / p;
            for (int k = j; k <= m; ++k) A(k, a) += d * A(k, j);
            b[a] += d * b[j];
        }
    }
    if (!PivoAceito(A(m, m), diagonal[size_t(m)])) return false;
    x[m] = b[m] / A(m, m);
    for (int i = m - 1; i >= 1; --i) {
        long double s = b[i];
        for (int j = i + 1; j <= m; ++j) s -= A(j, i) * x[j];
        x[i] = s / A(i, i);
    }
    // An overflow anywhere shows up as a non-finite solution.
    for (int i = 1; i <= m; ++i)
        if (!std::isfinite(x[i])) return false;
    return true;
}

// False means only that the size is not supported. A rejected pivot still returns true and is
// recorded in passoNulo, for Resolve to report. A itself is not changed.
bool tEliminacaoGauss::Elimina(const tMatrizExt& A, const long double* referencia) {
    m = 0;
    passoNulo = -1;
    if (A.Linhas < 1 || A.Linhas > Maximo || A.Colunas != A.Linhas) return false;
    m = A.Linhas;
    long double D[Maximo]; // the sums of squares the pivots are measured by
    for (int r = 0; r < m; ++r) {
        const long double* linha = A.Linha[r];
        for (int c = 0; c < m; ++c) C[c][r] = linha[c];
        D[r] = referencia ? referencia[r] : linha[r];
    }
    // Entries below the diagonal are never read after their step, so they are not updated.
    for (int j = 0; j < m - 1; ++j) {
        const long double p = C[j][j];
        if (!PivoAceito(p, D[j])) {
            passoNulo = j;
            break;
        }
        const long double* cj = C[j];
        for (int a = j + 1; a < m; ++a) {
            long double* ca = C[a];
            const long double d = -ca[j] / p;
            // The multiplier is kept so that Resolve can repeat this step on any right-hand side.
            M[j][a] = d;
            for (int k = j + 1; k < m; ++k) ca[k] += d * cj[k];
        }
    }
    if (passoNulo < 0 && !PivoAceito(C[m - 1][m - 1], D[m - 1])) passoNulo = m - 1;
    return true;
}

// Replays the stored steps on a copy of b, so it can be called repeatedly. It returns false
// without touching x when no matrix was accepted or a pivot was rejected. reduzido, if given,
// receives the right-hand side after elimination.
bool tEliminacaoGauss::Resolve(const long double* b, tVetorExt& x, long double* reduzido) const {
    if (m == 0) return false;
    long double B[Maximo];
    for (int r = 0; r < m; ++r) B[r] = b[r];
    for (int j = 0; j < m - 1; ++j) {
        if (j == passoNulo) return false;
        const long double* mj = M[j];
        const long double bj = B[j];
        for (int a = j + 1; a < m; ++a) B[a] += mj[a] * bj;
    }
    if (passoNulo == m - 1) return false;
    if (reduzido)
        for (int r = 0; r < m; ++r) reduzido[r] = B[r];
    return substituicaoRegressiva(C, B, m, x);
}

// Solves for one unit vector at a time and stores each solution as a column, which gives the
// inverse for a symmetric A. inversa must be a different object from A, since it is re-created
// before A is read. No failure is returned: a rejected pivot leaves the zeros put in x, so the
// columns come out zero.
void InverteMatrizGauss(tMatrizExt& A, tMatrizExt& inversa) {
    const int m = A.Linhas;
    CriaMatriz(A.Linhas, A.Colunas, inversa);
    if (m >= 1 && m <= tEliminacaoGauss::Maximo && A.Colunas == m) {
        // One elimination serves every column: A is the same matrix for each of them.
        tEliminacaoGauss eliminacao;
        eliminacao.Elimina(A);
        tVetorExt x;
        CriaVetor(m, x);
        long double b[tEliminacaoGauss::Maximo];
        for (int i = 1; i <= m; ++i) {
            for (int r = 1; r <= m; ++r) {
                b[r - 1] = (r == i) ? 1 : 0;
                x[r] = 0;
            }
            eliminacao.Resolve(b, x);
            for (int r = 1; r <= m; ++r) inversa(r, i) = x[r];
        }
        return;
    }
    tMatrizExt copia;
    CopiaMatriz(A, copia);
    tVetorExt b, x;
    CriaVetor(m, b);
    CriaVetor(m, x);
    for (int i = 1; i <= m; ++i) {
        for (int r = 1; r <= m; ++r) {
            b[r] = (r == i) ? 1 : 0;
            x[r] = 0;
        }
        ResolveSistemaGauss(A, b, x);
        for (int r = 1; r <= m; ++r) inversa(r, i) = x[r];
        // The solve destroyed A; it is restored for the next unit vector and for the caller.
        for (int r = 0; r < m; ++r) std::memcpy(A.Linha[r], copia.Linha[r], sizeof(long double) * A.Colunas);
    }
}

// Fills desvios and returns their sum of squares. For 1, 2, 6 the mean is 3, the deviations are
// -2, -1, 3 and the result is 14. With n <= 0 it returns 0, reports constante as true and leaves
// desvios alone.
long double DesviosDaMedia(int n, const long double* valores, long double* desvios, bool& constante,
                           long double* mediaDada) {
    constante = true;
    if (mediaDada) *mediaDada = 0;
    if (n <= 0) return 0;
    long double soma = 0;
    for (int i = 0; i < n; ++i) {
        soma += valores[i];
        constante = constante && valores[i] == valores[0];
    }
    const long double media = soma * (1.0L / n);
    if (mediaDada) *mediaDada = media;
    long double somaD = 0;
    for (int i = 0; i < n; ++i) {
        desvios[i] = valores[i] - media;
        somaD += desvios[i];
    }
    // Equal values can still leave rounding remains in the deviations; the exact comparison makes
    // the sum a true zero.
    if (constante) return 0;
    const long double mediaD = somaD / n;
    long double total = 0;
    for (int i = 0; i < n; ++i) {
        // Rounding in the mean shifts all deviations alike; subtracting their own mean removes
        // that shift.
        const long double d = desvios[i] - mediaD;
        total += d * d;
    }
    return total;
}

long double ProdutoDosDesvios(int n, const long double* a, const long double* b) {
    if (n <= 0) return 0;
    long double produtos = 0, somaA = 0, somaB = 0;
    for (int i = 0; i < n; ++i) {
        produtos += a[i] * b[i];
        somaA += a[i];
        somaB += b[i];
    }
    // The second term cancels what remains when the deviations do not sum exactly to zero. For
    // (-2, -1, 3) and (-1, 0, 1) it is 0 and the result is 5.
    return produtos - somaA * somaB / n;
}

// Sorts by original value and compares neighbours: originals 1, 2, 3 turned into 5, 5, 7 give true
// because 1 and 2 merge. Both tolerances scale with the largest magnitude of their own list.
bool ConfundeValores(int n, const long double* originais, const long double* transformados) {
    if (n < 2) return false;
    constexpr long double eps = std::numeric_limits<long double>::epsilon();
    long double maiorOriginal = 0, maiorTransformado = 0;
    std::vector<int> ordem(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        ordem[size_t(i)] = i;
        maiorOriginal = std::max(maiorOriginal, std::fabs(originais[i]));
        maiorTransformado = std::max(maiorTransformado, std::fabs(transformados[i]));
    }
    // An infinite maximum would make the tolerance infinite and every pair look equal.
    if (!std::isfinite(maiorOriginal) || !std::isfinite(maiorTransformado)) return false;
    std::sort(ordem.begin(), ordem.end(), [originais](int a, int b) { return originais[a] < originais[b]; });
    for (int i = 1; i < n; ++i) {
        const int a = ordem[size_t(i - 1)], b = ordem[size_t(i)];
        // Values on opposite sides of zero may share a result legitimately, as -2 and 2 do when
        // squared.
        if (originais[a] < 0 && originais[b] > 0) continue;
        // Originals that are already equal to working precision prove nothing about the
        // transformation.
        if (originais[b] - originais[a] <= eps * maiorOriginal) continue;
        if (std::fabs(transformados[b] - transformados[a]) <= eps * maiorTransformado) return true;
    }
    return false;
}

// tamanho is in bytes and bits count from the lowest of byte 0: bit 10 is mask 4 in byte 1. A
// number outside the buffer is ignored.
void LigaBit(int n, std::uint8_t* buffer, int tamanho) {
    if (n < 0 || n >= 8 * tamanho) return;
    buffer[n / 8] |= static_cast<std::uint8_t>(1u << (n % 8));
}

void DesligaBit(int n, std::uint8_t* buffer, int tamanho) {
    if (n < 0 || n >= 8 * tamanho) return;
    buffer[n / 8] &= static_cast<std::uint8_t>(~(1u << (n % 8)));
}

// A number outside the buffer reads as a clear bit.
bool BitLigado(int n, const std::uint8_t* buffer, int tamanho) {
    if (n < 0 || n >= 8 * tamanho) return false;
    return (buffer[n / 8] >> (n % 8)) & 1u;
}
