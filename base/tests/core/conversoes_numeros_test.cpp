/*
 * Checks the conversions between numbers and text in both directions: fixed decimals, scientific
 * and engineering forms, significant digits, and the readers for stored and typed text. Decimals
 * use a comma and thousands a point, and an exponent may be written after "###", after a
 * multiplication sign and 10, or after "E". The tests are mostly tables of input and exact
 * expected text, so a change in rounding, in a limit or in a mark shows up as one failing row.
 * Some expected values need the 80-bit long double of x86, whose smallest value is about
 * 3.65E-4951.
 */
#include "base/core/Conversoes.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace {

// The multiplication sign and "10" that open an exponent in rich text; the sign and digits of the
// exponent follow directly, so 1.5 thousand reads as 1,5, this mark and then 3.
const QString X10 = QStringLiteral("\u00D710");

std::string s(const QString& t) { return t.toStdString(); }

// Runs the work on its own thread; a routine that never returns fails the test and ends the run instead of
// hanging it.
void comLimiteDeTempo(const std::function<void()>& trabalho, std::chrono::seconds limite = std::chrono::seconds(10)) {
    // The thread is detached and can outlive this call, so it holds its own share of the promise
    // and its own copy of the work. A promise on this stack would be gone if the wait timed out
    // first.
    auto promessa = std::make_shared<std::promise<void>>();
    auto futuro = promessa->get_future();
    std::thread([trabalho, promessa] {
        trabalho();
        promessa->set_value();
    }).detach();
    if (futuro.wait_for(limite) != std::future_status::ready) {
        ADD_FAILURE() << "a conversão não terminou";
        // A running thread cannot be stopped from outside, and a normal exit would destroy static
        // objects while it may still use them. _Exit leaves at once without those destructors,
        // after the failure has been recorded.
        std::_Exit(1);
    }
}

} // namespace

TEST(RealParaTexto, CasasEPontosDeMilhar) {
    struct Caso {
        bool milhar;
        int casas;
        long double valor;
        const char* esperado;
    };
    // Grouping counts digits and not the sign, so -123456 gives "-123.456" and -999 gets no point.
    // Negative decimals count as 0, and rounding comes before grouping: 999.6 with -1 becomes 1000
    // and then "1.000". A value that rounds to zero loses its minus, as -0.001 with two decimals
    // shows.
    const Caso casos[] = {
        {true, 2, 1234567.891L, "1.234.567,89"},
        {true, 0, -123.4L, "-123"},
        {true, 0, -1234, "-1.234"},
        {true, 0, -123456, "-123.456"},
        {true, 0, -999, "-999"},
        {false, 0, -1234, "-1234"},
        {false, 3, 2.5L, "2,500"},
        {true, -1, 999.6L, "1.000"},
        {true, 2, -0.001L, "0,00"},
        {true, 2, 0, "0,00"},
        {true, 2, 1e20L, "100.000.000.000.000.000.000,00"},
        // At most 18 significant digits; the rest are zeros.
        {false, 20, 0.1L, "0,10000000000000000000"},
        {false, 2, 123456789012345678.0L, "123456789012345678,00"},
    };
    for (const Caso& c : casos) EXPECT_EQ(s(RealParaTexto(c.milhar, c.casas, c.valor)), c.esperado) << c.esperado;
    // The output starts with other text to prove that this overload replaces it instead of
    // appending. 1000.26 with one decimal rounds to 1000,3.
    QString t = QStringLiteral("antes");
    RealParaTexto(true, 1, t, 1000.26L);
    EXPECT_EQ(t, QStringLiteral("1.000,3"));
}

TEST(RealParaTexto, MascaraFixaComVirgulaEPonto) {
    struct Caso {
        long double valor;
        const char* esperado;
    };
    // The mask drops zeros at the end, so 2.5 stays "2,5" and 1000 has no comma. The 7 does not
    // ask for seven decimals: 0.123456 comes out with four, rounded to "0,1235". A tiny negative
    // that rounds away gives "0" without a sign.
    const Caso casos[] = {{1234567.891L, "1.234.567,891"},
                          {0.123456L, "0,1235"},
                          {-2, "-2"},
                          {-0.00001L, "0"},
                          {1000, "1.000"},
                          {2.5L, "2,5"},
                          {0, "0"},
                          {-1234.5L, "-1.234,5"}};
    for (const Caso& c : casos) {
        QString t;
        RealParaTextoMascara(true, 7, t, c.valor);
        EXPECT_EQ(s(t), c.esperado);
    }
}

TEST(InteiroParaTexto, SeparadorNuncaLogoAposOSinal) {
    // With three digits after the minus, a grouping loop that counted characters would write
    // "-.123"; the rows with three and six digits guard against that.
    EXPECT_EQ(InteiroParaTexto(-1234567, true), QStringLiteral("-1.234.567"));
    EXPECT_EQ(InteiroParaTexto(-123, true), QStringLiteral("-123"));
    EXPECT_EQ(InteiroParaTexto(-123456, true), QStringLiteral("-123.456"));
    EXPECT_EQ(InteiroParaTexto(1000, false), QStringLiteral("1000"));
    QString t;
    // The smallest 64-bit integer has no positive counterpart, since the largest is one less in
    // size. Negating it in the signed type before taking digits would overflow.
    Inteiro64ParaTexto(true, t, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(t, QStringLiteral("-9.223.372.036.854.775.808"));
    Inteiro64ParaTexto(false, t, 12345678901LL);
    EXPECT_EQ(t, QStringLiteral("12345678901"));
}

TEST(TextoParaReal, SeparadoresEMarcasDeExpoente) {
    struct Caso {
        QString texto;
        long double esperado;
    };
    // Points are skipped as thousands marks, and the "%" that closes an exponent may be left out:
    // "2,5###3%" and "2,5###+3" are both 2500. A "%" without an exponent does not divide, so "50%"
    // is 50. Text that is no number, has two commas or overflows, as "1e99999" does, yields 0, so
    // a caller cannot tell such input from a real zero by the result.
    const Caso casos[] = {
        {QStringLiteral("1.234,5"), 1234.5L},
        {QStringLiteral("2,5###3%"), 2500},
        {QStringLiteral("2,5###-3%"), 0.0025L},
        {QStringLiteral("2,5###+3"), 2500},
        {QStringLiteral("2,5") + X10 + QStringLiteral("-3"), 0.0025L},
        {QStringLiteral("1,5") + X10 + QStringLiteral("3"), 1500},
        {QStringLiteral("-1,5") + X10 + QStringLiteral("+2"), -150},
        {QStringLiteral("1,5E-2"), 0.015L},
        {QStringLiteral("  12  "), 12},
        {QStringLiteral("-"), 0},
        {QStringLiteral("+"), 0},
        {QString(), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("1,2,3"), 0},
        {QStringLiteral("1e99999"), 0},
        {QStringLiteral("50%"), 50},
    };
    // The comparison is exact, so the reader must arrive at the same long double as the literal.
    // Reading 0.015 through a double would leave an error in the last bits and fail here.
    for (const Caso& c : casos) EXPECT_EQ(TextoParaReal(c.texto), c.esperado) << s(c.texto);
}

TEST(TextoParaInteiro, LeituraEValoresInvalidos) {
    struct Caso {
        const char* texto;
        int esperado;
    };
    // The whole text must be a number that fits: "12a" and "2,5" give 0 rather than their leading
    // digits, and 2147483648, one above the largest int, gives 0 instead of wrapping. The lowest
    // int is written as a subtraction because 2147483648 alone does not fit in an int.
    const Caso casos[] = {{"1.234", 1234},
                          {"", 0},
                          {"12a", 0},
                          {"-5", -5},
                          {" 42 ", 42},
                          {"2147483648", 0},
                          {"-2147483648", -2147483647 - 1},
                          {"2,5", 0}};
    for (const Caso& c : casos) EXPECT_EQ(TextoParaInteiro(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

// Three choices meet here: how decimals are limited, when an exponent is used, and whether
// engineering form overrides the mantissa's single integer digit. The rows vary them one or two at
// a time so that a failure points to the choice at fault.
TEST(RealParaTextoCientifico, FormasELimites) {
    struct Caso {
        int digitos, casas;
        long double valor;
        bool milhar;
        tmLimitarDecimais limite;
        tmNotacaoCientifica notacao;
        bool engenharia, completar;
        QString esperado;
    };
    // Cutting turns 123.456 into "123,45" and rounding into "123,46". With a limit of 4 digits,
    // 1234567 has exponent 6 and converts when large values are asked for, but stays fixed when
    // small ones are. An exponent of 0 is not written, so 1.5 remains "1,50" even under
    // tncSempreConverter. Engineering form keeps the exponent a multiple of 3: 0.00012 becomes
    // 120,0 with exponent -6. With four decimals the few-digits limit is -2, so 0.001 converts and
    // 0.02 does not.
    const Caso casos[] = {
        {10, 2, 0.000123L, false, tmArredondarCasasDecimais, tncConverterValoresPequenos, false, false,
         QStringLiteral("1,23") + X10 + QStringLiteral("-4")},
        {4, 2, 1234567, false, tmArredondarCasasDecimais, tncConverterValoresGrandes, false, false,
         QStringLiteral("1,23") + X10 + QStringLiteral("6")},
        {4, 2, 1234567, true, tmArredondarCasasDecimais, tncConverterValoresPequenos, false, false,
         QStringLiteral("1.234.567,00")},
        {20, 2, -1234567.891L, true, tmArredondarCasasDecimais, tncNaoConverter, false, true,
         QStringLiteral("-1.234.567,89")},
        {20, 2, 123.456L, false, tmLimitarCasasDecimais, tncNaoConverter, false, false, QStringLiteral("123,45")},
        {20, 2, 123.456L, false, tmArredondarCasasDecimais, tncNaoConverter, false, false, QStringLiteral("123,46")},
        {20, 3, 2.5L, false, tmLimitarCasasDecimais, tncNaoConverter, false, true, QStringLiteral("2,500")},
        {20, 0, 2.5L, false, tmLimitarCasasDecimais, tncNaoConverter, false, false, QStringLiteral("2")},
        {20, 0, 2.5L, false, tmArredondarCasasDecimais, tncNaoConverter, false, false, QStringLiteral("3")},
        {20, 3, 2.5L, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, QStringLiteral("2,5000000000000000")},
        {20, 2, 9.9999L, false, tmArredondarCasasDecimais, tncNaoConverter, false, false, QStringLiteral("10,00")},
        {20, 2, 0, false, tmArredondarCasasDecimais, tncSempreConverter, false, false, QStringLiteral("0,00")},
        {20, 2, 1.5L, false, tmArredondarCasasDecimais, tncSempreConverter, false, false, QStringLiteral("1,50")},
        {20, 3, 12345, false, tmArredondarCasasDecimais, tncNaoConverter, true, false,
         QStringLiteral("12,345") + X10 + QStringLiteral("3")},
        {20, 1, 0.00012L, false, tmArredondarCasasDecimais, tncNaoConverter, true, false,
         QStringLiteral("120,0") + X10 + QStringLiteral("-6")},
        // Few significant digits: exponent below -(Casas div 2).
        {20, 4, 0.001L, false, tmArredondarCasasDecimais, tncConverterValoresPoucoSignificativos, false, false,
         QStringLiteral("1,0000") + X10 + QStringLiteral("-3")},
        {20, 4, 0.02L, false, tmArredondarCasasDecimais, tncConverterValoresPoucoSignificativos, false, false,
         QStringLiteral("0,0200")},
        // Large because the exponent passes 15 whatever the digits.
        {40, 1, 1e16L, false, tmArredondarCasasDecimais, tncConverterValoresGrandes_e_Pequenos, false, false,
         QStringLiteral("1,0") + X10 + QStringLiteral("16")},
        {40, 1, 1e15L, false, tmArredondarCasasDecimais, tncConverterValoresGrandes_e_poucoSignificativo, false, false,
         QStringLiteral("1000000000000000,0")},
        // A fraction that rounds up to a whole unit carries into the integer digits.
        {20, 2, 0.99999999999999999L, false, tmArredondarCasasDecimais, tncNaoConverter, false, false,
         QStringLiteral("1,00")},
    };
    for (const Caso& c : casos) {
        QString t;
        // The character before the value is the thousands mark and the one after the flag is the
        // decimal mark. Both have the same type, so exchanging them would compile and only the
        // texts would reveal it.
        RealParaTextoCientifico(c.digitos, c.casas, u'.', c.valor, c.milhar, u',', c.limite, c.notacao, c.engenharia,
                                c.completar, t);
        EXPECT_EQ(s(t), s(c.esperado)) << static_cast<double>(c.valor);
    }
}

TEST(RealParaTextoCientifico, CorrecaoDasUltimasCasasContraErrosBinarios) {
    // 12.345 taken from a double is 12.34499999999999975...; with two integer digits (T = 18) 111 units of the
    // last place are added before the decimals are cut, so the cut keeps the 5.
    const long double doDouble = 12.345;
    QString t;
    RealParaTextoCientifico(20, 3, u'.', doDouble, false, u',', tmLimitarCasasDecimais, tncNaoConverter, false, false,
                            t);
    EXPECT_EQ(t, QStringLiteral("12,345"));
    RealParaTextoCientifico(20, 3, u'.', doDouble, false, u',', tmNaoLimitarDecimais, tncNaoConverter, false, false, t);
    // Two integer digits, the comma and 16 decimals: with tmNaoLimitarDecimais the 3 decimals
    // asked for are ignored.
    EXPECT_EQ(t.size(), 2 + 1 + 16);
    // 111 units of the 16th decimal are 0.0000000000000111. Uncut, that correction becomes visible
    // as a 1 in the 14th decimal.
    EXPECT_TRUE(t.startsWith(QStringLiteral("12,34500000000001"))) << s(t);
    // With one integer digit (T = 17) nothing is added.
    RealParaTextoCientifico(20, 3, u'.', static_cast<long double>(2.345), false, u',', tmLimitarCasasDecimais,
                            tncNaoConverter, false, false, t);
    EXPECT_EQ(t, QStringLiteral("2,345"));
}

TEST(NormalizaMantissa, FaixaEValoresNaoFinitosSemLaco) {
    struct Caso {
        long double valor, mantissa;
        int expoente;
    };
    // The value equals the mantissa times ten to the exponent, with the size of the mantissa from
    // 1 up to but not including 10. So 10 gives 1 and 1, 9.99 stays as it is, and 0.000123 gives
    // 1.23 and -4. Zero cannot be scaled into that range and gives 0 and 0.
    const Caso casos[] = {{0, 0, 0},         {1, 1, 0},        {9.99L, 9.99L, 0}, {10, 1, 1}, {0.000123L, 1.23L, -4},
                          {-2500, -2.5L, 3}, {1e308L, 1, 308}, {1e-300L, 1, -300}};
    for (const Caso& c : casos) {
        // No row expects these starting values, so an output that was not written shows as a
        // failure, also for zero.
        long double m = -1;
        int e = -99;
        NormalizaMantissa(c.valor, m, e);
        EXPECT_EQ(e, c.expoente) << static_cast<double>(c.valor);
        // Scaling by powers of ten may round the last bits of the mantissa, so it gets a small
        // tolerance; the exponent must match exactly.
        EXPECT_NEAR(static_cast<double>(m), static_cast<double>(c.mantissa), 1e-15) << static_cast<double>(c.valor);
    }
    // Infinity divided by ten is still infinity, so a loop that scales until the value drops below
    // 10 would not end. The time limit turns such a hang into a failure.
    comLimiteDeTempo([] {
        const long double extremos[] = {
            std::numeric_limits<long double>::infinity(),  -std::numeric_limits<long double>::infinity(),
            std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::denorm_min(),
            std::numeric_limits<long double>::min(),       std::numeric_limits<long double>::max(),
            -std::numeric_limits<long double>::max()};
        for (long double v : extremos) {
            long double m = 0;
            int e = 0;
            NormalizaMantissa(v, m, e);
            // Even the smallest and largest finite values must reach the normal range, while
            // infinities and NaN keep exponent 0 and their mantissa is left unchecked.
            if (std::isfinite(v)) {
                EXPECT_GE(std::fabs(m), 1) << static_cast<double>(v);
                EXPECT_LT(std::fabs(m), 10) << static_cast<double>(v);
            } else {
                EXPECT_EQ(e, 0);
            }
            QString t;
            // The loop walks the notations by number, so it covers them only while these two stay
            // the first and last of the enum. A value added after the last one needs a new upper
            // bound here.
            for (int n = tncNaoConverter; n <= tncConverterValoresGrandes_e_poucoSignificativo; ++n)
                for (bool eng : {false, true})
                    RealParaTextoCientifico(10, 2, u'.', v, true, u',', tmArredondarCasasDecimais,
                                            static_cast<tmNotacaoCientifica>(n), eng, true, t);
            // For these calls it is enough to return in time; their text for extreme values is not
            // compared here.
            FormataDigitosSignificativos(4, 4, 0, v, t);
            FormataSignificativos(4, t, v);
            RealParaTextoExpoente(3, t, v);
            RealParaTextoFixo(3, t, v);
            RealParaTexto(true, 2, t, v);
            RealParaTextoMascara(true, 2, t, v);
        }
    });
    QString t;
    // Infinity has its own text in place of digits, even when an exponent is demanded, and a
    // negative one puts the minus in front.
    RealParaTextoCientifico(10, 2, u'.', std::numeric_limits<long double>::infinity(), false, u',',
                            tmArredondarCasasDecimais, tncSempreConverter, false, false, t);
    EXPECT_EQ(t, QStringLiteral("\u00A8oo\u00A8"));
    RealParaTextoCientifico(10, 2, u'.', -std::numeric_limits<long double>::infinity(), false, u',',
                            tmArredondarCasasDecimais, tncSempreConverter, false, false, t);
    EXPECT_EQ(t, QStringLiteral("-\u00A8oo\u00A8"));
    // An exponent of -4951 is far below what a double can hold, about -324, so a step through
    // double anywhere in the conversion would turn this value into 0.
    RealParaTextoCientifico(10, 2, u'.', std::numeric_limits<long double>::denorm_min(), false, u',',
                            tmArredondarCasasDecimais, tncSempreConverter, false, false, t);
    EXPECT_EQ(t, QStringLiteral("3,65") + X10 + QStringLiteral("-4951"));
    EXPECT_EQ(RealParaTexto(true, 2, std::numeric_limits<long double>::quiet_NaN()), QStringLiteral("NAN"));
}

// This routine works from text to text, so the decimals are those the text holds and its rounding
// has to carry from digit to digit by itself.
TEST(FormataTextoReal, ReformataDigitoADigito) {
    struct Caso {
        QString texto;
        int digitos, casas;
        bool milhar;
        tmLimitarDecimais limite;
        tmNotacaoCientifica notacao;
        bool engenharia, removerZeros, completar;
        QString esperado;
    };
    const auto e = [](const char* m, const char* x) { return QString::fromUtf8(m) + X10 + QString::fromUtf8(x); };
    // A carry can add a digit and then a point: "-9,99" with one decimal becomes "-10,0" and
    // "999,96" becomes "1.000,0". An exponent already in the text is adjusted when the mantissa
    // moves, so 15 with exponent 2 becomes 1,5 with exponent 3. With 5 digits, 123456 has exponent
    // 5 and stays fixed, while 123456789 has 8 and converts. Small values convert from exponent -2
    // on: "0,0123" does and "0,123" does not. Leading zeros go, as in "007,5".
    const Caso casos[] = {
        {QStringLiteral("-123456"), 20, 2, true, tmNaoLimitarDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("-123.456")},
        {QStringLiteral("-123.456"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("-123456")},
        {QStringLiteral("1234,5678"), 20, 2, false, tmArredondarCasasDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("1234,57")},
        {QStringLiteral("1234,5678"), 20, 2, false, tmLimitarCasasDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("1234,56")},
        {QStringLiteral("-9,99"), 20, 1, false, tmArredondarCasasDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("-10,0")},
        {QStringLiteral("999,96"), 20, 1, true, tmArredondarCasasDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("1.000,0")},
        {QStringLiteral("0,000123"), 20, 2, false, tmArredondarCasasDecimais, tncConverterValoresPequenos, false, false,
         false, e("1,23", "-4")},
        {QStringLiteral("0,0123"), 20, 2, false, tmArredondarCasasDecimais, tncConverterValoresPequenos, false, false,
         false, e("1,23", "-2")},
        {QStringLiteral("0,123"), 20, 2, false, tmArredondarCasasDecimais, tncConverterValoresPequenos, false, false,
         false, QStringLiteral("0,12")},
        {e("1,5", "-3"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false, e("1,5", "-3")},
        {e("15", "2"), 20, 2, false, tmNaoLimitarDecimais, tncConverterValoresGrandes, false, false, false,
         e("1,5", "3")},
        {QStringLiteral("12345"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, true, false, false,
         e("12,345", "3")},
        {QStringLiteral("12345"), 20, 2, false, tmLimitarCasasDecimais, tncNaoConverter, true, false, false,
         e("12,34", "3")},
        {QStringLiteral("-0,0012"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, true, false, false,
         e("-1,2", "-3")},
        {QStringLiteral("0,5"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, true, false, false,
         e("500", "-3")},
        {QStringLiteral("123456789"), 5, 2, false, tmArredondarCasasDecimais, tncConverterValoresGrandes, false, false,
         false, e("1,23", "8")},
        {QStringLiteral("123456"), 5, 2, false, tmArredondarCasasDecimais, tncConverterValoresGrandes, false, false,
         false, QStringLiteral("123456")},
        {QStringLiteral("2,5000"), 20, 4, false, tmNaoLimitarDecimais, tncNaoConverter, false, true, false,
         QStringLiteral("2,5")},
        {QStringLiteral("2"), 20, 3, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, true,
         QStringLiteral("2,000")},
        {QString(), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false, QStringLiteral("0")},
        {QStringLiteral("-"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("-0")},
        {QStringLiteral("007,5"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false,
         QStringLiteral("7,5")},
        {QStringLiteral("1.234.567,5"), 20, 2, true, tmNaoLimitarDecimais, tncSempreConverter, false, false, false,
         e("1,2345675", "6")},
        // A zero keeps no exponent.
        {e("0", "5"), 20, 2, false, tmNaoLimitarDecimais, tncNaoConverter, false, false, false, QStringLiteral("0")},
    };
    for (const Caso& c : casos) {
        QString r;
        FormataTextoReal(c.texto, c.digitos, c.casas, u'.', c.milhar, u',', c.limite, c.notacao, c.engenharia,
                         c.removerZeros, c.completar, r);
        EXPECT_EQ(s(r), s(c.esperado)) << s(c.texto);
    }
}

TEST(FormataDigitosSignificativos, OpcoesEMarcas) {
    struct Caso {
        int digitos, limite, opcoes;
        long double valor;
        const char* esperado;
    };
    // One more digit than asked is kept: with 4, 123456.7 becomes 1,2346 with exponent 5. Rounding
    // looks at the first dropped digit alone, so 1.23456 cut to four digits drops a 5 after an
    // even 4 and stays 1,234, though a 6 follows. The second number bounds the decimals before a
    // small value takes an exponent: -0.5 is "-0,5" with 4 and "-5###-1" with 2. Without an
    // automatic exponent, 12345 keeps three digits and fills up with zeros to "12300".
    const Caso casos[] = {
        {4, 4, 0, 1234.5678L, "1234,6"},
        {4, 4, 0, 123456.7L, "1,2346###5"},
        {4, 4, fdsFecharExpoente, 123456.7L, "1,2346###5%"},
        {10, 2, fdsPontosDeMilhar, 1234567.25L, "1.234.567,25"},
        {3, 4, 0, 0.000123456L, "1,234###-4"},
        {3, 6, 0, 0.00123L, "0,00123"},
        {3, 4, fdsVazioParaZero, 0, ""},
        {3, 4, 0, 0, "0"},
        {3, 2, fdsCompletarZeros, 0, "0,00"},
        {3, 4, fdsCompletarZeros, 2.5L, "2,5000"},
        {5, 3, fdsSempreExpoente, 12.5L, "1,25###1"},
        {2, 2, fdsNuncaExpoenteAutomatico, 12345, "12300"},
        {2, 2, fdsSemLimiteDeDigitos, 1.23456789L, "1,23456789"},
        {30, 2, fdsNuncaExpoenteAutomatico | fdsSemLimiteDeDigitos, 1e20L, "1,00000000000000000000###20"},
        // Ties on the first dropped digit go to the even digit.
        {1, 5, 0, 0.125L, "0,12"},
        {1, 5, 0, 0.135L, "0,14"},
        {3, 4, 0, 99997, "1,0000###5"},
        {4, 4, 0, -0.5L, "-0,5"},
        {4, 2, 0, -0.5L, "-5###-1"},
    };
    for (const Caso& c : casos) {
        // The starting "x" proves that fdsVazioParaZero really clears the output, since an
        // untouched string would otherwise pass for an empty one.
        QString t = QStringLiteral("x");
        FormataDigitosSignificativos(c.digitos, c.limite, c.opcoes, c.valor, t);
        EXPECT_EQ(s(t), c.esperado) << static_cast<double>(c.valor);
    }
    // Writers of rich text ask for "×10" and a blank.
    QString t;
    FormataDigitosSignificativos(4, 4, fdsFecharExpoente, 123456.7L, t, MarcasDeExpoenteDoTexto());
    EXPECT_EQ(t, QStringLiteral("1,2346") + X10 + QStringLiteral("5 "));
    // The text with the other marks must read back, including the blank that closes the exponent.
    // The result is 123460 and not 123456.7, because the rounding to five digits happened when it
    // was written.
    EXPECT_NEAR(static_cast<double>(TextoParaReal(t)), 123460, 1e-9);
}

TEST(FormataSignificativos, FixoOuExpoente) {
    struct Caso {
        int digitos;
        long double valor;
        const char* esperado;
    };
    // In fixed form the digits before the comma count towards the total, so three digits give
    // "0,50", "-2,50" and "12,3". The integer part is not cut to fit: 1234.5678 gives "1235". A
    // value far from one switches to the exponent form with its closing "%". 1e308 is finite but
    // serves as the mark for infinity and gets that text.
    const Caso casos[] = {
        {3, 1e308L, "\u00A8oo\u00A8"}, {3, 0, "0"},       {3, 1234.5678L, "1235"},
        {3, 123456789, "1,23###8%"},   {3, 0.5L, "0,50"}, {3, 0.0000123L, "1,23###-5%"},
        {3, -2.5L, "-2,50"},           {0, 2.6L, "3"},    {3, 12.345L, "12,3"},
    };
    for (const Caso& c : casos) EXPECT_EQ(s(FormataSignificativos(c.digitos, c.valor)), c.esperado) << c.esperado;
    // The same mark held in a double is rounded to fewer bits than the long double literal, so
    // recognising it must not depend on equality with 1e308L alone.
    EXPECT_EQ(FormataSignificativos(3, static_cast<long double>(1e308)), QStringLiteral("\u00A8oo\u00A8"));
    // The marks a caller asks for reach the scientific form on both sides of one.
    EXPECT_EQ(FormataSignificativos(3, 0.0000123L, MarcasDeExpoenteDoTexto()), QStringLiteral("1,23") + X10 + "-5 ");
    EXPECT_EQ(FormataSignificativos(3, 123456789, MarcasDeExpoenteDoTexto()), QStringLiteral("1,23") + X10 + "8 ");
}

TEST(RealParaTextoFixoEExpoente, CasasDigitosESeparador) {
    EXPECT_EQ(RealParaTextoFixo(2, 1234.5L), QStringLiteral("1234,50"));
    // A negative number of decimals counts as 0, so 2.6 rounds to "3".
    EXPECT_EQ(RealParaTextoFixo(-1, 2.6L), QStringLiteral("3"));
    // One third shows 18 digits of precision, and the remaining 7 of the 25 decimals are filled
    // with zeros.
    EXPECT_EQ(RealParaTextoFixo(25, 1.0L / 3), QStringLiteral("0,3333333333333333330000000"));
    EXPECT_EQ(RealParaTextoFixo(0, 123456789012345678.0L), QStringLiteral("123456789012345678"));
    // An integer of 18 digits still prints in full, but 1e20 has 21 and switches to the "E" form,
    // dropping the two decimals asked for.
    EXPECT_EQ(RealParaTextoFixo(2, 1e20L), QStringLiteral("1E20"));
    QString t;
    // Zero has no exponent to show, so neither the marks nor the two decimals appear.
    RealParaTextoExpoente(2, t, 0);
    EXPECT_EQ(t, QStringLiteral("0"));
    // The first argument counts decimals of the mantissa: -1.2345 with one decimal gives "-1,2",
    // followed by the exponent 2 between its marks.
    RealParaTextoExpoente(1, t, -123.45L);
    EXPECT_EQ(t, QStringLiteral("-1,2###2%"));
    RealParaTextoExpoente(2, t, 0.00456L);
    EXPECT_EQ(t, QStringLiteral("4,56###-3%"));
    RealParaTextoExpoente(2, t, std::numeric_limits<long double>::denorm_min());
    EXPECT_EQ(t, QStringLiteral("3,65###-4951%"));
    EXPECT_EQ(RealParaTextoGeral(2.5L), QStringLiteral("2,5"));
    EXPECT_EQ(RealParaTextoGeral(-1.5e-7L), QStringLiteral("-1,5E-7"));
}

// Points are skipped wherever they stand, so "1.2.3" is 123 and "1234.5" is 12345. The reader for
// typed numbers further down refuses the first and takes the second point as a decimal one, so the
// two cannot replace each other.
TEST(NumeroComMilhar, PontosIgnoradosVirgulaDecimalEPadrao) {
    struct Caso {
        const char* texto;
        bool numero;
        long double valor;
    } casos[] = {
        {"1.234,5", true, 1234.5L}, {"1234,5", true, 1234.5L}, {"1.2.3", true, 123},  {" -0,25 ", true, -0.25L},
        {"1,5E3", true, 1500},      {"1234.5", true, 12345},   {"", false, 0},        {"1,2,3", false, 0},
        {"abc", false, 0},          {"1.000,", true, 1000},    {"1e99999", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // The -7 must survive a refused text, because the reader leaves the output alone when it
        // returns false. The other form returns its second argument, here -9, in that case.
        long double v = -7;
        EXPECT_EQ(LeNumeroComMilhar(QString::fromUtf8(c.texto), v), c.numero);
        EXPECT_EQ(v, c.numero ? c.valor : -7.0L);
        EXPECT_EQ(NumeroComMilhar(QString::fromUtf8(c.texto), -9), c.numero ? c.valor : -9.0L);
    }
}

// A separator at the end is dropped and a sign or comma without digits becomes empty text, while
// thousands points and decimals stay as typed.
TEST(NumeroDigitado, SeparadorESinalSemAlgarismosNaoFicam) {
    const std::pair<const char*, const char*> casos[] = {
        {"85,", "85"},    {"1.291,", "1.291"},
        {"-", ""},        {"+", ""},
        {",", ""},        {"", ""},
        {" 7 ", "7"},     {"85,456", "85,456"},
        {"-0,5", "-0,5"}, {"1.291,668", "1.291,668"},
    };
    for (const auto& [digitado, guardado] : casos) {
        SCOPED_TRACE(digitado);
        EXPECT_EQ(TextoDoNumeroDigitado(QString::fromUtf8(digitado)), QString::fromUtf8(guardado));
    }
}

// Typed and pasted numbers are read by the rule the program writes them with: a "." before groups of three digits
// up to the "," or the end is a thousands point, any other "." is the decimal point; a text that is no number is
// refused, never read as 0.
TEST(NumeroDigitado, PontosDeMilharPelaRegraDaEscrita) {
    struct Caso {
        const char* texto;
        bool numero;
        long double valor;
    } casos[] = {
        {"1.234,56", true, 1234.56L},
        {"219.500", true, 219500},
        {"1.000.000", true, 1000000},
        {"250.000,5", true, 250000.5L},
        {"-1.234.567,891", true, -1234567.891L},
        {"+1.234", true, 1234},
        {" 1.234 ", true, 1234},
        // A point that cannot be a thousands point is the decimal point.
        {"1.5", true, 1.5L},
        {"0.25", true, 0.25L},
        {"0.250", true, 0.25L},
        {"12345.678", true, 12345.678L},
        {"1.2345", true, 1.2345L},
        {"1234.56", true, 1234.56L},
        {".5", true, 0.5L},
        // The last point after thousands points, as an edit with thousands points shows "1234.56" typed.
        {"1.234.56", true, 1234.56L},
        {"85,", true, 85},
        {",5", true, 0.5L},
        {"1,5E3", true, 1500},
        {"2,5###-3", true, 0.0025L},
        {"1.234,5\u00D7102", true, 123450},
        // No number: words, a second decimal separator, points that are neither.
        {"x", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {",", false, 0},
        {"1,2,3", false, 0},
        {"1.2.3", false, 0},
        {"1.23,5", false, 0},
        {"1,234.5", false, 0},
        {"041.939,01", true, 41939.01L},
        {"00.250", true, 0.25L},
        {"1e99999", false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        long double v = -7;
        EXPECT_EQ(LeNumeroDigitado(QString::fromUtf8(c.texto), v), c.numero);
        // The tolerance grows with values above 1, since a fixed one would be too strict for a
        // million. A refused text must leave the -7 exactly as it was.
        if (c.numero)
            EXPECT_NEAR(double(v), double(c.valor), 1e-12 * std::max(1.0, std::fabs(double(c.valor))));
        else
            EXPECT_EQ(v, -7.0L);
    }
}

// Halves are rounded away from zero, in the text shown as in the value a column stores; a double's value is rounded
// as the double's own digits ("2.675" is not taken for the 2.67499... it is in binary).
TEST(RealParaTexto, MeiosAfastamDoZero) {
    // Here 0.125 gives "0,13", while FormataDigitosSignificativos sends the same tie to the even
    // digit and gives "0,12". The row with 2.675 has no L on purpose: it passes a double, which
    // lies slightly below the tie in binary and must still give "2,68". In the row with 999.995
    // the carry runs through to a new thousands group.
    struct Caso {
        int casas;
        long double valor;
        const char* texto;
    } casos[] = {
        {0, 0.5L, "1"},        {0, 1.5L, "2"},        {0, 2.5L, "3"},
        {0, 3.5L, "4"},        {0, -2.5L, "-3"},      {0, 20.5L, "21"},
        {0, 1234.5L, "1.235"}, {2, 0.125L, "0,13"},   {2, 2.675, "2,68"},
        {2, 1.005L, "1,01"},   {2, -1.005L, "-1,01"}, {2, 1234567.891L, "1.234.567,89"},
        {1, 0.05L, "0,1"},     {0, 0.4999L, "0"},     {2, 999.995L, "1.000,00"},
        {0, 0.0, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(s(RealParaTexto(true, c.casas, c.valor)), c.texto);
        // Rounding the value first and then writing it must give the same text as writing it
        // directly, so a stored value and the text shown for it agree.
        EXPECT_EQ(s(RealParaTexto(true, c.casas, ArredondaParaCasas(c.valor, c.casas))), c.texto);
    }
    // The rounded value itself is checked too, because the text comparison would also pass if
    // ArredondaParaCasas returned its input unchanged.
    EXPECT_EQ(ArredondaParaCasas(2.5L, 0), 3.0L);
    EXPECT_EQ(ArredondaParaCasas(-0.5L, 0), -1.0L);
    EXPECT_NEAR(double(ArredondaParaCasas(1234567.891L, 2)), 1234567.89, 1e-9);
}
