/*
 * Checks the matrix routines against hand-worked results, the exact inverse of a Hilbert matrix
 * and one another. The one-shot Gauss solve serves as the reference for both the kept elimination
 * and the inverse, which must match it to the last bit, failures included. The remaining tests
 * cover copies, removal from integer vectors and a bit buffer. Matrices and vectors are indexed
 * from 1, while the plain arrays and bit numbers start at 0.
 */
#include "regression/core/Matrizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

namespace {

// The first row fixes the number of columns, so the list must not be empty and no later row may be
// longer than the first.
void preenche(tMatrizExt& m, std::initializer_list<std::initializer_list<long double>> linhas) {
    CriaMatriz(static_cast<std::uint16_t>(linhas.size()), static_cast<std::uint16_t>(linhas.begin()->size()), m);
    int r = 1;
    for (auto& l : linhas) {
        int c = 1;
        for (long double v : l) m(r, c++) = v;
        ++r;
    }
}

TEST(Matrizes, CasosPequenosDoSolver) {
    tMatrizExt A;
    tVetorExt b, x;
    CriaVetor(1, b);
    CriaVetor(1, x);
    preenche(A, {{0}});
    b[1] = 4;
    EXPECT_FALSE(ResolveSistemaGauss(A, b, x));
    preenche(A, {{2}});
    b[1] = 4;
    ASSERT_TRUE(ResolveSistemaGauss(A, b, x));
    EXPECT_EQ(x[1], 2);
    // Invertible, but the first pivot is zero and rows are never exchanged.
    preenche(A, {{0, 1}, {1, 0}});
    CriaVetor(2, b);
    CriaVetor(2, x);
    b[1] = 1;
    b[2] = 1;
    EXPECT_FALSE(ResolveSistemaGauss(A, b, x));
    // Singular in the last pivot.
    preenche(A, {{1, 2}, {2, 4}});
    // The system is consistent: elimination leaves 4 - 2*2 = 0 on the left and 2 - 2*1 = 0 on the
    // right. It has infinitely many solutions, and the solver must still refuse it.
    b[1] = 1;
    b[2] = 2;
    EXPECT_FALSE(ResolveSistemaGauss(A, b, x));
}

TEST(Matrizes, InversaDeHilbertConfereComAInversaExata) {
    // The inverse of the Hilbert matrix has known integer entries: a hard, independent reference.
    const int m = 6;
    tMatrizExt H, inv;
    CriaMatriz(m, m, H);
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j) H(i, j) = 1.0L / (i + j - 1);
    InverteMatrizGauss(H, inv);
    // Each division is exact, because after step i the product is itself a binomial. For binom(5,
    // 2) it goes 1, 4, 10.
    auto binom = [](int n, int k) {
        long double r = 1;
        for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    };
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j) {
            // For i = j = 1 this gives 1 * 6 * 6 * 1 * 1 = 36, while entry (5,5) is 4,410,000,
            // hence the relative tolerance below.
            const long double exata = ((i + j) % 2 ? -1.0L : 1.0L) * (i + j - 1) * binom(m + i - 1, m - j) *
                                      binom(m + j - 1, m - i) * binom(i + j - 2, i - 1) * binom(i + j - 2, i - 1);
            EXPECT_LE(std::fabs(inv(i, j) - exata) / std::fabs(exata), 1e-9L) << i << "," << j;
            // A is left as it was.
            EXPECT_EQ(H(i, j), 1.0L / (i + j - 1));
        }
    }
}

// A kept elimination must answer every right-hand side exactly as a fresh solve does: same result, same bits,
// and the same failures at a zero pivot (first, middle, last) or an overflow.
TEST(Matrizes, EliminacaoGuardadaIgualAoSolverBitABit) {
    std::mt19937_64 gerador(3);
    std::uniform_real_distribution<double> u(-5, 5);
    // Only the 10 bytes that carry an x87 extended value are compared; the rest of its storage is
    // padding. Unlike ==, this tells 0 from -0 and accepts identical NaNs.
    auto mesmos = [](long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; };
    // In the middle case the second pivot becomes 1 - 1*1 = 0, in the last-pivot case 4 - 2*2 = 0.
    // The overflow case needs the factor 1e4000 / 1e-4000, beyond the range of a long double.
    struct Caso {
        const char* nome;
        int m;
        std::function<long double(int, int)> valor;
    } casos[] = {
        {"simetrica", 7, [&](int i, int j) { return i == j ? 40.0L + i : 1.0L / (i + j) + 0.25L * ((i * j) % 3); }},
        {"pivo nulo no inicio", 3, [](int i, int j) { return i == 1 && j == 1 ? 0.0L : 1.0L * (i + j); }},
        {"pivo nulo no meio", 4, [](int i, int j) { return i <= 2 && j <= 2 ? 1.0L : (i == j ? 2.0L : 0.0L); }},
        {"ultimo pivo nulo", 2, [](int i, int j) { return 1.0L * i * j; }},
        {"estouro", 2, [](int i, int j) { return i == j ? (i == 1 ? 1e-4000L : 1.0L) : 1e4000L; }},
        {"aleatoria", 16, [&](int, int) { return (long double)u(gerador); }},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tMatrizExt A;
        CriaMatriz(c.m, c.m, A);
        for (int i = 1; i <= c.m; ++i)
            for (int j = 1; j <= c.m; ++j) A(i, j) = c.valor(i, j);
        tEliminacaoGauss e;
        // Elimination must accept even the matrices with a zero pivot; their failure has to show
        // in Resolve.
        ASSERT_TRUE(e.Elimina(A));
        for (int rodada = 0; rodada < 4; ++rodada) {
            tVetorExt b, x1, x2;
            CriaVetor(c.m, b);
            CriaVetor(c.m, x1);
            CriaVetor(c.m, x2);
            for (int i = 1; i <= c.m; ++i) {
                b[i] = rodada == 0 ? (i == 1) : (long double)u(gerador) * 1e3L;
                x1[i] = x2[i] = -7; // what a failed solve leaves untouched
            }
            // Resolve takes a plain array from 0, so b[1] goes to bs[0].
            long double bs[tEliminacaoGauss::Maximo];
            for (int i = 1; i <= c.m; ++i) bs[i - 1] = b[i];
            // The solver works on a copy, so A stays intact for the later rounds and the inverse.
            tMatrizExt copia;
            CopiaMatriz(A, copia);
            const bool r1 = ResolveSistemaGauss(copia, b, x1);
            const bool r2 = e.Resolve(bs, x2);
            EXPECT_EQ(r1, r2);
            for (int i = 1; i <= c.m; ++i) EXPECT_TRUE(mesmos(x1[i], x2[i])) << i;
        }
        // The inverse, column by column, is the solve's bit for bit.
        tMatrizExt inv;
        InverteMatrizGauss(A, inv);
        for (int col = 1; col <= c.m; ++col) {
            tVetorExt b, x;
            CriaVetor(c.m, b);
            CriaVetor(c.m, x);
            for (int i = 1; i <= c.m; ++i) {
                b[i] = i == col;
                // The solve's result is not checked here: where it fails, the inverse must hold
                // what the failure leaves in a zeroed column.
                x[i] = 0;
            }
            tMatrizExt copia;
            CopiaMatriz(A, copia);
            ResolveSistemaGauss(copia, b, x);
            for (int i = 1; i <= c.m; ++i) EXPECT_TRUE(mesmos(inv(i, col), x[i])) << i << "," << col;
        }
    }
    tMatrizExt grande;
    CriaMatriz(tEliminacaoGauss::Maximo + 1, tEliminacaoGauss::Maximo + 1, grande);
    tEliminacaoGauss e;
    EXPECT_FALSE(e.Elimina(grande));
}

TEST(Matrizes, CopiasERemocao) {
    tMatrizExt a, b;
    preenche(a, {{1, 2, 3}, {4, 5, 6}});
    CopiaMatriz(a, b);
    EXPECT_EQ(b.Linhas, 2);
    EXPECT_EQ(b.Colunas, 3);
    EXPECT_EQ(b(2, 3), 6);
    // Changing the source afterwards shows that the copy has its own storage.
    a(2, 3) = 9;
    EXPECT_EQ(b(2, 3), 6);
    LiberaMatriz(a);
    EXPECT_EQ(a.Linhas, 0);
    EXPECT_EQ(a.Linha, nullptr);
    LiberaMatriz(a);

    tVetorExt v, w;
    CriaVetor(3, v);
    for (int i = 1; i <= 3; ++i) v[i] = i * 1.5L;
    CopiaVetor(v, w);
    EXPECT_EQ(w.Tamanho, 3);
    EXPECT_EQ(w[3], 4.5L);

    tVetorInteiros n, m;
    CriaVetorDeInteiros(5, n);
    for (int i = 1; i <= 5; ++i) n[i] = i * 10;
    // Removal goes by position, not value: 10 20 30 40 50 becomes 10 30 40 50, and the capacity
    // stays 5.
    RemoveDoVetorDeInteiros(2, n);
    EXPECT_EQ(n.Tamanho, 4);
    EXPECT_EQ(n.Capacidade, 5);
    EXPECT_EQ(n[1], 10);
    EXPECT_EQ(n[2], 30);
    EXPECT_EQ(n[4], 50);
    CopiaVetorDeInteiros(n, m);
    EXPECT_EQ(m.Tamanho, 4);
    EXPECT_EQ(m.Capacidade, 5);
    EXPECT_EQ(m[4], 50);
    RemoveDoVetorDeInteiros(4, m);
    EXPECT_EQ(m.Tamanho, 3);
    EXPECT_EQ(m[3], 40);
}

TEST(Matrizes, BufferDeBits) {
    std::uint8_t buf[3] = {0, 0, 0};
    // Bit i lives in byte i / 8 with weight 2^(i % 8): bit 9 makes byte 1 equal 2, bit 23 makes
    // byte 2 equal 128.
    LigaBit(0, buf, 3);
    LigaBit(9, buf, 3);
    LigaBit(23, buf, 3);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(buf[2], 128);
    // Three bytes hold bits 0 to 23; setting a bit outside them must change nothing, and reading
    // one gives false.
    LigaBit(24, buf, 3);
    LigaBit(-1, buf, 3);
    EXPECT_FALSE(BitLigado(24, buf, 3));
    EXPECT_TRUE(BitLigado(23, buf, 3));
    EXPECT_FALSE(BitLigado(22, buf, 3));
    DesligaBit(9, buf, 3);
    EXPECT_EQ(buf[1], 0);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[2], 128);
}

} // namespace
