// The generator's sizing handle driven from the shell.
#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ProbeGerador, AlcaSegueOPonteiroEAsTeclas) {
    QTemporaryDir pasta;
    const QString ops = pasta.filePath(QStringLiteral("ops.txt"));
    QFile f(ops);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each command yields one numbered step in the expected output. The handle frames the control
    // from 2 pixels up and left and is 5 larger each way, so 50 30 100 20 gives 48 28 105 25.
    // Dragging from 102 22 to 92 27 adds -10 and 5 to the size, leaving 90 by 25. Once trava is 1,
    // the down key moves nothing.
    f.write("pai 600 300\nanexa 50 30 100 20\naponta 102 22\narrasta 102 22 92 27\n"
            "tecla esquerda shift ctrl\nanexa-outro 5 5 10 10\ntrava 1\ntecla baixo\nlibera\n");
    f.close();
    int codigo = -1;
    const QString saida = RodaProbe({"alca", ops}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(saida, "passo=1\nalca=-\n"
                     "passo=2\nalca=48 28 105 25\ncontrole=50 30 100 20\n"
                     "passo=3\nalca=48 28 105 25\ncontrole=50 30 100 20\ngrip=4\n"
                     "passo=4\nalca=48 28 95 30\ncontrole=50 30 90 25\ngrip=4\n"
                     "passo=5\nalca=38 28 95 30\ncontrole=40 30 90 25\n"
                     "passo=6\nalca=3 3 15 15\ncontrole=5 5 10 10\n"
                     "passo=7\nalca=3 3 15 15\ncontrole=5 5 10 10\n"
                     "passo=8\nalca=3 3 15 15\ncontrole=5 5 10 10\n"
                     "passo=9\nalca=-\n");
    // A missing script must end with exit code 1.
    RodaProbe({"alca", pasta.filePath(QStringLiteral("nada.txt"))}, &codigo);
    EXPECT_EQ(codigo, 1);
}

TEST(ProbeGerador, NomesMarcados) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("indices.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Names sit between bytes B1 and B2, and just the lines starting with an asterisk are printed,
    // so INCC is left out. Byte CD is a Latin-1 Í and must come out as UTF-8.
    f.write("*\xb1IGP-M\xb2\r\n \xb1INCC\xb2\r\n*\xb1\xcdndice\xb2\r\n");
    f.close();
    int codigo = -1;
    EXPECT_EQ(RodaProbe({"nomes-marcados", arquivo}, &codigo), QString::fromUtf8("nome=IGP-M\nnome=Índice\n"));
    EXPECT_EQ(codigo, 0);
    // Unlike alca, a missing file here counts as an empty list, with exit code 0.
    EXPECT_EQ(RodaProbe({"nomes-marcados", pasta.filePath("nada.txt")}, &codigo), QString());
    EXPECT_EQ(codigo, 0);
}
