// The record-sheet and equation steps of krq-registros over a database the generator's probe designs: typed
// values stored as the sheets store them (a text held to its column), the chain of equations after each
// stored value, an empty result for a division by zero, and every record recomputed.
#include "BancosDoProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Banco : BancosDoProbe {
    Banco() {
        cria("Casas", QStringLiteral("TEXTO\tEndereço\t\ttamanho=8\nINTEIRO\tQuartos\nREAL\tÁrea\nEQUACAO\tTotal\t\t"
                                     "equacao=[Área]*[Quartos]\nEQUACAO\tRazão\t\tequacao=[Total]/([Quartos]-2)\n"));
        // The generator puts the database in the data folder beside the program folder, where the processor
        // looks for it.
        EXPECT_EQ(QDir(programa).entryList({"Casas.*"}), QStringList());
        EXPECT_TRUE(QFile::exists(dados + "/Casas.TAB"));
        for (const QStringList& r : {QStringList{"INTG0001=3", "REAL0002=10"}, QStringList{"INTG0001=2"}})
            insere("Casas", r);
    }
    QStringList registros() const { return BancosDoProbe::registros("Casas"); }
};

} // namespace

TEST(ProbeKrqFichas, GravaERecalcula) {
    Banco b;
    int codigo = -1;
    const QStringList linhas = LinhasDoProbe({"krq-registros", b.programa, "Casas", "--recalcula-todos", "--vai", "2",
                                              "--grava", "INTG0001=4", "REAL0002=2,5", "ALFA0000=Rua muito longa",
                                              "--novo", "--grava", "INTG0001=2", "REAL0002=1", "--recalcula"},
                                             &codigo);
    EXPECT_EQ(codigo, 0) << linhas.join('\n').toStdString();
    EXPECT_EQ(valorDe(linhas, "passo.1.processados"), "2");
    EXPECT_EQ(valorDe(linhas, "passo.1.equacoes"), "2");
    EXPECT_EQ(valorDe(linhas, "passo.2"), "2");
    EXPECT_EQ(valorDe(linhas, "passo.4"), "0");
    EXPECT_EQ(valorDe(linhas, "passo.5"), "3");
    EXPECT_EQ(valorDe(linhas, "passo.6.contagem"), "3 registros selecionados");
    // REG_NUM; SELECIONADO; text; integer; real; two equations. 3 x 10 and 30 / 1; 4 x 2,5 and 10 / 2; the
    // third divides by zero, so its second equation is empty.
    EXPECT_EQ(b.registros(), QStringList({"1;True;;3;10;30;30", "2;True;Rua muit;4;2.5;10;5", "3;True;;2;1;2;"}));
}

TEST(ProbeKrqFichas, ValoresRecusados) {
    Banco b;
    for (const char* campo : {"INTG0001=dois", "CALC0003=1", "XPTO=1"}) {
        int codigo = 0;
        const QStringList linhas = LinhasDoProbe({"krq-registros", b.programa, "Casas", "--grava", campo}, &codigo);
        EXPECT_EQ(codigo, 1) << campo;
        EXPECT_NE(valorDe(linhas, "erro"), "<ausente>") << campo;
    }
}
