/*
 * Runs the probe's krq-texto routines on short names and compares the whole output, then checks
 * that the routine name "inverte" gives a nonzero exit code.
 */
#include "RodaProbe.h"

#include <gtest/gtest.h>

TEST(ProbeKrqTexto, RotinasDeNomes) {
    struct Caso {
        const char* rotina;
        const char* texto;
        const char* saida;
    };
    // ÿ is expected unchanged: its capital lies outside Latin-1.
    const Caso casos[] = {
        {"incrementa", "Banco99999999999999999999", "resultado=Banco100000000000000000000\n"},
        {"incrementa", "Casa09", "resultado=Casa10\n"},
        {"substitui", "Meu banco/2024", "resultado=Meu_banco_2024\n"},
        {"maiusculas", "ação à ñ ÿ", "resultado=AÇÃO À Ñ ÿ\n"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RodaProbe({"krq-texto", c.rotina, QString::fromUtf8(c.texto)}).toStdString(), c.saida) << c.rotina;
    int codigo = 0;
    RodaProbe({"krq-texto", "inverte", "x"}, &codigo);
    EXPECT_NE(codigo, 0);
}
