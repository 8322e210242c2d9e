/*
 * Checks that TSomasDaPesquisa builds the same normal equations, bit for bit, as a direct sum over
 * the rows. Inicia receives the number of rows and a callback that transforms one column by one
 * code; Monta then fills the matrix, the right-hand side and the sum of y² for a model given by
 * its columns and codes. Random models over the same data go through both roads, and a model with
 * a failed transformation is compared on the error alone.
 */
#include "regression/core/SomasDaPesquisa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

// Independent transformations for the test: a code makes a value negative-safe or not.
long double transforma(int codigo, long double x, bool& erro) {
    // A failure sets erro and nothing here clears it, so one bad row marks the whole model. Code
    // 12 falls to the default: x = 9 gives 3 + 12 = 15.
    switch (codigo) {
    case 1: return x;
    case 2:
        if (x <= 0) erro = true;
        return x > 0 ? std::log(x) : 0;
    case 4: return x * x;
    case 8:
        if (x == 0) erro = true;
        return x != 0 ? 1 / x : 0;
    default: return std::sqrt(std::fabs(x)) + codigo;
    }
}

// Ten bytes hold the value of an x87 extended number; the rest of the long double is padding with
// no set content. Unlike ==, this tells +0 from -0.
bool mesmosBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

TEST(SomasDaPesquisa, EquacoesMontadasIguaisBitABitAsDasLinhas) {
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> u(-3, 50);
    const int n = 37, colunas = 6;
    std::vector<std::vector<long double>> dados(colunas + 1, std::vector<long double>(n));
    for (int c = 1; c <= colunas; ++c)
        for (int i = 0; i < n; ++i)
            dados[size_t(c)][size_t(i)] = c == 3 ? u(gerador) : std::fabs(u(gerador)) + 0.1L; // column 3 has negatives
    int chamadas = 0;
    TSomasDaPesquisa somas;
    somas.Inicia(n, [&](int c, int codigo, std::vector<long double>& v) -> uint8_t {
        ++chamadas;
        bool erro = false;
        v.resize(n);
        for (int i = 0; i < n; ++i) v[size_t(i)] = transforma(codigo, dados[size_t(c)][size_t(i)], erro);
        return erro ? 3 : 0;
    });

    const uint8_t codigosPossiveis[] = {1, 2, 4, 8, 12};
    std::uniform_int_distribution<int> escolhe(0, 4), usa(0, 1);
    int montados = 0, comErro = 0;
    for (int rodada = 0; rodada < 400; ++rodada) {
        // Column 1 is in every model and comes first, so x[0] below is y.
        std::vector<uint16_t> cols{1};
        std::vector<uint8_t> cods{codigosPossiveis[escolhe(gerador)]};
        for (int c = 2; c <= colunas; ++c)
            if (usa(gerador)) {
                cols.push_back(uint16_t(c));
                cods.push_back(codigosPossiveis[escolhe(gerador)]);
            }
        const int k = int(cols.size());
        // The straightforward build: transform, then sum over the rows.
        bool erro = false;
        std::vector<std::vector<long double>> x{size_t(k), std::vector<long double>(size_t(n))};
        for (int j = 0; j < k; ++j)
            for (int i = 0; i < n; ++i)
                x[size_t(j)][size_t(i)] = transforma(cods[size_t(j)], dados[cols[size_t(j)]][size_t(i)], erro);
        // xty goes in empty, so Monta has to size it. The row pointers look into xtx, which must
        // not be resized while they are in use.
        std::vector<long double> xtx(size_t(k) * size_t(k)), xty;
        std::vector<long double*> ponteiros(static_cast<size_t>(k));
        for (int r = 0; r < k; ++r) ponteiros[size_t(r)] = &xtx[size_t(r) * size_t(k)];
        long double sq = 0;
        const uint8_t e = somas.Monta(cols.data(), cods.data(), k, ponteiros.data(), xty, sq);
        EXPECT_EQ(e != 0, erro);
        if (erro) {
            ++comErro;
            continue;
        }
        ++montados;
        long double sqRef = 0, sRef = 0;
        for (int i = 0; i < n; ++i) {
            const long double y = x[0][size_t(i)];
            sqRef += y * y;
            sRef += y;
        }
        EXPECT_TRUE(mesmosBits(sq, sqRef));
        EXPECT_TRUE(mesmosBits(xty[0], sRef));
        // Position 0 of the matrix belongs to the constant, not to the dependent: n in the corner,
        // the sums of x along the first row and column. With k = 3 the cell of regressors 1 and 2
        // is 1*3+2 = 5 and its mirror 2*3+1 = 7.
        EXPECT_TRUE(mesmosBits(xtx[0], (long double)n));
        for (int a = 1; a < k; ++a) {
            // Floating-point addition is not associative: the bits are sure to agree only if Monta
            // adds in this same row order.
            long double sxy = 0, sx = 0;
            for (int i = 0; i < n; ++i) {
                sxy += x[size_t(a)][size_t(i)] * x[0][size_t(i)];
                sx += x[size_t(a)][size_t(i)];
            }
            EXPECT_TRUE(mesmosBits(xty[size_t(a)], sxy));
            EXPECT_TRUE(mesmosBits(xtx[size_t(a)], sx));
            EXPECT_TRUE(mesmosBits(xtx[size_t(a) * size_t(k)], sx));
            for (int b = a; b < k; ++b) {
                long double s = 0;
                for (int i = 0; i < n; ++i) s += x[size_t(a)][size_t(i)] * x[size_t(b)][size_t(i)];
                EXPECT_TRUE(mesmosBits(xtx[size_t(a) * size_t(k) + size_t(b)], s)) << a << "," << b;
                EXPECT_TRUE(mesmosBits(xtx[size_t(b) * size_t(k) + size_t(a)], s));
            }
        }
    }
    EXPECT_GT(montados, 100);
    EXPECT_GT(comErro, 10);
    // Each column is transformed once per code for the whole search.
    EXPECT_LE(chamadas, colunas * 5);
}

} // namespace
