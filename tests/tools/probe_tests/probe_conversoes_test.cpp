/*
 * Checks the probe's text conversions by comparing its whole output with the expected line for
 * each case, then that a text which is no number gives a failing exit code.
 */
#include "RodaProbe.h"

#include <gtest/gtest.h>

namespace {

QString roda(const QStringList& args, int* codigo = nullptr) { return RodaProbe(args, codigo); }

} // namespace

TEST(ProbeConversoes, TextoRealETextoData) {
    struct Caso {
        QStringList args;
        const char* saida;
    };
    // The last argument of texto-real is the number of decimals. Dates are read day first, so
    // 1/5/98 is 1 May; the two-digit years 23 and 98 become 2023 and 1998.
    const Caso casos[] = {
        {{QStringLiteral("texto-real"), QStringLiteral("1234567.891"), QStringLiteral("2")}, "texto=1.234.567,89\n"},
        {{QStringLiteral("texto-real"), QStringLiteral("-1234"), QStringLiteral("0")}, "texto=-1.234\n"},
        {{QStringLiteral("texto-data"), QStringLiteral("25 dez 23")}, "data=2023-12-25\n"},
        {{QStringLiteral("texto-data"), QStringLiteral("1/5/98")}, "data=1998-05-01\n"},
        {{QStringLiteral("texto-data"), QStringLiteral(" / ")}, "erro=texto sem data\n"},
    };
    for (const Caso& c : casos) EXPECT_EQ(roda(c.args).toStdString(), c.saida) << c.args.join(u' ').toStdString();
    int codigo = 0;
    roda({QStringLiteral("texto-real"), QStringLiteral("x"), QStringLiteral("2")}, &codigo);
    EXPECT_NE(codigo, 0);
}
