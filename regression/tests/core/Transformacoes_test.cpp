#include "regression/core/Transformacoes.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

long double erroRelativo(long double a, long double b) {
    if (b == 0) return std::fabs(a);
    return std::fabs(a - b) / std::fabs(b);
}

struct CasoFalha {
    int codigo;
    long double x;
    long double esperado;
    int erro;
};

TEST(Transformacoes, ValoresForaDoDominioDaoCodigoEResultadoFixo) {
    const long double G = ValorGrande;
    const std::vector<CasoFalha> casos = {
        {2, 0, -G, 6},       {2, -1, -G, 6},      {3, 20000, G, 2},    {4, 1e3000L, G, 2}, {5, -4, -G, 7},
        {6, -1e2000L, G, 2}, {7, -8, G, 7},       {8, 0, G, 4},        {9, 1, G, 4},       {9, -1, 1 / -G, 6},
        {10, -20000, G, 2},  {11, 0, G, 4},       {11, 1e3000L, 0, 1}, {12, -4, 0, 7},     {12, 0, G, 4},
        {13, 0, G, 4},       {13, 1e2000L, 0, 3}, {14, -8, G, 7},      {14, 0, G, 4},
    };
    for (const auto& c : casos) {
        LimpaErroMatematico();
        const long double v = Transforma(c.codigo, c.x);
        EXPECT_EQ(v, c.esperado) << "codigo " << c.codigo << " x " << static_cast<double>(c.x);
        EXPECT_EQ(ErroMatematico, c.erro) << "codigo " << c.codigo << " x " << static_cast<double>(c.x);
    }
}

TEST(Transformacoes, InversasForaDoDominio) {
    const long double G = ValorGrande;
    const std::vector<CasoFalha> casos = {
        {2, 20000, G, 2},
        {3, 0, -G, 6},
        {3, -2, -G, 6},
        {4, -1, -G, 7},
        {5, 1e3000L, G, 2},
        {6, -8, G, 7},
        {7, 1e2000L, G, 2},
        {8, 0, G, 4},
        {9, 0, G, 2},
        {10, -2, -G, 6},
        {10, 0, std::log(G), 4},
        {11, -2, 0, 3},
        {11, 0, std::sqrt(G), 4},
        {12, 0, G * G, 4},
        {13, -8, G, 7},
        {13, 0, G, 4},
        {14, 0, G, 4},
        {14, 1e2000L, 0, 1},
    };
    for (const auto& c : casos) {
        LimpaErroMatematico();
        const long double v = TransformaInversa(c.codigo, c.x);
        EXPECT_EQ(v, c.esperado) << "codigo " << c.codigo << " y " << static_cast<double>(c.x);
        EXPECT_EQ(ErroMatematico, c.erro) << "codigo " << c.codigo << " y " << static_cast<double>(c.x);
    }
}

TEST(Transformacoes, ValoresRegularesSemErro) {
    struct Caso {
        int codigo;
        long double x, esperado;
    };
    const std::vector<Caso> casos = {
        {0, 5, 0},     {1, -3, -3},       {2, 1, 0},     {3, 0, 1},       {4, -3, 9}, {5, 16, 4},
        {6, -2, -8},   {7, 0, 0},         {7, 27, 3},    {8, -4, -0.25L}, {10, 0, 1}, {11, -2, 0.25L},
        {12, 4, 0.5L}, {13, -2, -0.125L}, {14, 8, 0.5L}, {15, 7, 0},      {99, 7, 0},
    };
    for (const auto& c : casos) {
        LimpaErroMatematico();
        EXPECT_LE(erroRelativo(Transforma(c.codigo, c.x), c.esperado), 1e-18L) << "codigo " << c.codigo;
        EXPECT_EQ(ErroMatematico, 0) << "codigo " << c.codigo;
    }
}

TEST(Transformacoes, InversaDesfazATransformacaoEmPrecisaoEstendida) {
    // Points where each code is one-to-one (even powers only on positive numbers, logarithms away from 1).
    const std::vector<long double> pontos = {1e-6L,    0.001L, 0.37L,   0.9L,        1.5L,  2.0L,
                                             3.14159L, 17.25L, 1234.5L, 98765.4321L, 3.2e6L};
    for (int codigo = 1; codigo <= 14; ++codigo) {
        for (long double x : pontos) {
            if (codigo == 3 && x > 11000) continue;  // e^x beyond the extended range
            if (codigo == 10 && x > 11000) continue; // e^-x underflows to zero
            if (codigo == 9 && x == 1) continue;
            // ln y near y = 1 amplifies the last bit of y by 1/|x|: a matter of conditioning, not of the kernels.
            if ((codigo == 3 || codigo == 10) && x < 1e-3L) continue;
            LimpaErroMatematico();
            const long double y = Transforma(codigo, x);
            const long double volta = TransformaInversa(codigo, y);
            EXPECT_EQ(ErroMatematico, 0) << "codigo " << codigo << " x " << static_cast<double>(x);
            EXPECT_LE(erroRelativo(volta, x), 1e-15L) << "codigo " << codigo << " x " << static_cast<double>(x);
        }
    }
    // Odd powers and their inverses also undo negative numbers.
    for (int codigo : {1, 8}) {
        LimpaErroMatematico();
        const long double volta = TransformaInversa(codigo, Transforma(codigo, -2.75L));
        EXPECT_LE(erroRelativo(volta, -2.75L), 1e-15L) << codigo;
    }
}

TEST(Transformacoes, DerivadaConfereComDiferencaCentral) {
    const std::vector<long double> pontos = {0.05L, 0.5L, 2.0L, 3.7L, 25.0L};
    for (int codigo = 1; codigo <= 14; ++codigo) {
        for (long double x : pontos) {
            const long double h = 1e-6L * x;
            LimpaErroMatematico();
            const long double numerica = (Transforma(codigo, x + h) - Transforma(codigo, x - h)) / (2 * h);
            const long double d = DerivadaDaTransformacao(codigo, x);
            EXPECT_EQ(ErroMatematico, 0);
            EXPECT_LE(erroRelativo(d, numerica), 1e-8L) << "codigo " << codigo << " x " << static_cast<double>(x);
        }
    }
}

TEST(Transformacoes, DerivadaForaDoDominio) {
    const long double G = ValorGrande;
    const std::vector<CasoFalha> casos = {
        {2, 0, G, 4},       {3, 20000, G, 2},   {4, 1e4932L, G, 2}, {5, -1, 0, 4},       {5, 0, G, 4},
        {6, 1e3000L, G, 2}, {7, -8, G / 3, 7},  {8, 0, -G, 4},      {8, 1e3000L, 0, 1},  {9, 1, -G, 4},
        {11, 0, -2 * G, 4}, {12, 0, -G / 2, 4}, {13, 0, -3 * G, 4}, {13, 1e2000L, 0, 1}, {14, -1, -G / 3, 7},
        {0, 3, 0, 0},       {20, 3, 0, 0},
    };
    for (const auto& c : casos) {
        LimpaErroMatematico();
        const long double v = DerivadaDaTransformacao(c.codigo, c.x);
        EXPECT_EQ(v, c.esperado) << "codigo " << c.codigo << " x " << static_cast<double>(c.x);
        EXPECT_EQ(ErroMatematico, c.erro) << "codigo " << c.codigo;
    }
}

TEST(Transformacoes, PotenciaEErroPersistente) {
    LimpaErroMatematico();
    EXPECT_LE(erroRelativo(Potencia(-8, 3), -512), 1e-18L);
    EXPECT_LE(erroRelativo(Potencia(-8, 2), 64), 1e-18L);
    EXPECT_EQ(Potencia(0, 2), 0);
    EXPECT_EQ(ErroMatematico, 0);
    EXPECT_EQ(Potencia(0, -1), ValorGrande);
    EXPECT_EQ(ErroMatematico, 4);
    // A later success does not clear the code: only the caller does.
    EXPECT_EQ(Transforma(1, 2), 2);
    EXPECT_EQ(ErroMatematico, 4);
    EXPECT_EQ(Potencia(-8, 0.5L), ValorGrande);
    EXPECT_EQ(ErroMatematico, 7);
    LimpaErroMatematico();
    EXPECT_EQ(ErroMatematico, 0);
}

TEST(Transformacoes, NomesTransformados) {
    const QString n = QStringLiteral("Área");
    const QStringList esperados = {
        "0",      "Área",       "Ln(Área)",    "e¯¨(Área)¬", "Área¯¨2¬",     "Área¯¨1/2¬", "Área¯¨3¬",     "Área¯¨1/3¬",
        "1/Área", "1/Ln(Área)", "e¯¨(-Área)¬", "1/Área¯¨2¬", "1/Área¯¨1/2¬", "1/Área¯¨3¬", "1/Área¯¨1/3¬",
    };
    for (int c = 0; c <= 14; ++c) EXPECT_EQ(NomeTransformado(n, c), esperados[c]) << c;
    EXPECT_EQ(NomeTransformado(QString(300, 'x'), 8).size(), 255);
}

TEST(Transformacoes, TransformacaoPreferidaSegueAOrdem) {
    const auto bit = [](int c) { return static_cast<std::uint16_t>(1u << c); };
    EXPECT_EQ(TransformacaoPreferida(bit(2) | bit(4)), bit(2));
    EXPECT_EQ(TransformacaoPreferida(0), 1);
    EXPECT_EQ(TransformacaoPreferida(1), 1);
    EXPECT_EQ(TransformacaoPreferida(0xFFFF), bit(1));
    EXPECT_EQ(TransformacaoPreferida(bit(9) | bit(2) | bit(3)), bit(2));
    EXPECT_EQ(TransformacaoPreferida(bit(14) | bit(7)), bit(7));
    EXPECT_EQ(TransformacaoPreferida(bit(15)), 1);
}

} // namespace
