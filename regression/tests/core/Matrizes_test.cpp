#include "regression/core/Matrizes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
    auto binom = [](int n, int k) {
        long double r = 1;
        for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
        return r;
    };
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j) {
            const long double exata = ((i + j) % 2 ? -1.0L : 1.0L) * (i + j - 1) * binom(m + i - 1, m - j) *
                                      binom(m + j - 1, m - i) * binom(i + j - 2, i - 1) * binom(i + j - 2, i - 1);
            EXPECT_LE(std::fabs(inv(i, j) - exata) / std::fabs(exata), 1e-9L) << i << "," << j;
            // A is left as it was.
            EXPECT_EQ(H(i, j), 1.0L / (i + j - 1));
        }
    }
}

TEST(Matrizes, CopiasERemocao) {
    tMatrizExt a, b;
    preenche(a, {{1, 2, 3}, {4, 5, 6}});
    CopiaMatriz(a, b);
    EXPECT_EQ(b.Linhas, 2);
    EXPECT_EQ(b.Colunas, 3);
    EXPECT_EQ(b(2, 3), 6);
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
    LigaBit(0, buf, 3);
    LigaBit(9, buf, 3);
    LigaBit(23, buf, 3);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(buf[2], 128);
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
