#include "platform/texto/TextoNumerico.h"
#include "platform/texto/Windows1252.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(Windows1252, TodosOsBytesVoltamIguais) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
    const QString texto = DeWindows1252(todos);
    ASSERT_EQ(texto.size(), 256);
    EXPECT_EQ(ParaWindows1252(texto), todos);
    // Distinct bytes decode to distinct characters.
    EXPECT_EQ(QSet<QChar>(texto.begin(), texto.end()).size(), 256);
}

TEST(Windows1252, CaracteresDaFaixa80ComoNoWindows) {
    struct Caso {
        unsigned char byte;
        char16_t unicode;
    };
    const Caso casos[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x8D, 0x008D},
                          {0x8F, 0x008F}, {0x90, 0x0090}, {0x91, 0x2018}, {0x95, 0x2022}, {0x96, 0x2013},
                          {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xD7, 0x00D7},
                          {0xE7, 0x00E7}, {0xFF, 0x00FF}, {0x41, 0x0041}};
    for (const Caso& c : casos) {
        EXPECT_EQ(CaractereDeWindows1252(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(CaractereParaWindows1252(QChar(c.unicode))), c.byte) << int(c.byte);
    }
}

TEST(Windows1252, AcentosEInterrogacaoParaOQueNaoExiste) {
    EXPECT_EQ(ParaWindows1252(QStringLiteral("ção é õ ×10 ¨oo¨")), QByteArray("\xE7\xE3o \xE9 \xF5 \xD7"
                                                                              "10 \xA8oo\xA8"));
    // U+0080 and the other control characters of that range have no byte (0x80 is the euro sign).
    EXPECT_EQ(ParaWindows1252(QString(QChar(0x0080))), QByteArray("?"));
    EXPECT_EQ(ParaWindows1252(QStringLiteral("α€")), QByteArray("?\x80"));
    // A character beyond the basic plane becomes one '?', not two.
    EXPECT_EQ(ParaWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                                "b")),
              QByteArray("a?b"));
    EXPECT_FALSE(ExisteEmWindows1252(QChar(0x03B1)));
    EXPECT_TRUE(ExisteEmWindows1252(QChar(0x20AC)));
}

TEST(TextoNumerico, TextoGeral) {
    struct Caso {
        long double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, "0"},
        {1, "1"},
        {-2.5L, "-2,5"},
        {1234567.891L, "1234567,891"},
        {0.1L, "0,1"},
        {0.00001L, "0,00001"},
        {0.000009L, "9E-6"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        {-1.5e-7L, "-1,5E-7"},
        {1e308L, "1E308"},
        {0.1L + 0.2L, "0,3"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoGeralDoReal(c.valor, u',').toStdString(), c.esperado);
    EXPECT_EQ(TextoGeralDoReal(2.5L, u'.'), QStringLiteral("2.5"));
    EXPECT_EQ(TextoGeralDoReal(std::numeric_limits<long double>::infinity(), u','), QStringLiteral("INF"));
    EXPECT_EQ(TextoGeralDoReal(-std::numeric_limits<long double>::infinity(), u','), QStringLiteral("-INF"));
    EXPECT_EQ(TextoGeralDoReal(std::numeric_limits<long double>::quiet_NaN(), u','), QStringLiteral("NAN"));
}

TEST(TextoNumerico, LeituraComSeparadorDado) {
    struct Caso {
        const char* texto;
        bool aceito;
        long double valor;
    };
    const Caso casos[] = {
        {"2,5", true, 2.5L},   {" -2,5 ", true, -2.5L},   {"+3", true, 3},   {",5", true, 0.5L},
        {"1,5E3", true, 1500}, {"1,5e-3", true, 0.0015L}, {"2.5", false, 0}, {"1.234,5", false, 0},
        {"", false, 0},        {"-", false, 0},           {"1E", false, 0},  {"abc", false, 0},
        {"1,2,3", false, 0},   {"1e99999", false, 0},
    };
    for (const Caso& c : casos) {
        long double v = -7;
        EXPECT_EQ(LeTextoReal(QString::fromUtf8(c.texto), u',', v), c.aceito) << c.texto;
        if (c.aceito)
            EXPECT_EQ(v, c.valor) << c.texto;
        else
            EXPECT_EQ(v, -7) << c.texto;
    }
    long double v = 0;
    EXPECT_TRUE(LeTextoReal(QStringLiteral("2.5"), u'.', v));
    EXPECT_EQ(v, 2.5L);
}

TEST(TextoNumerico, Decomposicao) {
    DigitosDecimais d = DecompoeReal(-0.00123L, 18);
    EXPECT_TRUE(d.negativo);
    EXPECT_EQ(d.digitos, QStringLiteral("123"));
    EXPECT_EQ(d.expoente, -2);
    d = DecompoeReal(99997, 4);
    EXPECT_EQ(d.digitos, QStringLiteral("1"));
    EXPECT_EQ(d.expoente, 6);
    d = DecompoeReal(0, 18);
    EXPECT_TRUE(d.digitos.isEmpty());
    EXPECT_EQ(d.expoente, 0);
}
