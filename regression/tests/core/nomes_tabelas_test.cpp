#include "regression/core/NomesDeTabelas.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(NomesDeTabelas, ValidaPelosNomesDosArquivos) {
    QTemporaryDir pasta;
    for (const char* n : {"Grau 2.1.NRM", "NBR Urbana.NRM", "A¬B² teste.NRM", "Outra.nrm", "Padrao.NRI", "Velha.NR-"}) {
        QFile f(pasta.filePath(QString::fromUtf8(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList nomes = NomesDasTabelasDaPasta(pasta.path());
    EXPECT_EQ(nomes.size(), 4);
    EXPECT_TRUE(nomes.contains("Grau 2.1"));
    EXPECT_TRUE(nomes.contains("Outra"));

    const struct {
        const char* nome;
        tValidadeDoNome esperado;
    } casos[] = {
        {"", nvEmBranco},      {"    ", nvEmBranco},
        {"Grau 2.1", nvEmUso}, {"  nbr URBANA ", nvEmUso}, // letter case and blanks around do not make another name
        {"outra", nvEmUso},    {"Grau 2", nvValido},
        {"Padrao", nvValido},                            // the default tables and pending copies are not named tables
        {"Velha", nvValido},   {"A/B: teste", nvValido}, // its file name is made unique when the file is made
    };
    for (const auto& c : casos) EXPECT_EQ(ValidaNomeDeTabela(QString::fromUtf8(c.nome), nomes), c.esperado) << c.nome;
}
