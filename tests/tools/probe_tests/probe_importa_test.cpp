#include "RodaProbe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An imported sheet prints as a read one does: its size, each variable with its name, every row's cells.
TEST(ProbeImporta, CsvImportadoMostraVariaveisECelulas) {
    QTemporaryDir dir;
    const QString s = dir.filePath(QStringLiteral("s.csv"));
    {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a;b\n1;2\n3;4\n");
    }
    int codigo = -1;
    const QStringList linhas = RodaProbe({QStringLiteral("importa"), s, QStringLiteral("--csv")}, &codigo)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(codigo, 0);
    for (const char* esperada :
         {"colunas=2", "linhas=2", "variavel.1.nome=a", "variavel.2.nome=b", "linha.1=1 | 1 | 2", "linha.2=2 | 3 | 4"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperada))) << esperada << "\n"
                                                                  << linhas.join('\n').toStdString();
}

// Columns beyond the sheet's 200 are left out, and the probe says how many, with the result of a partial import.
TEST(ProbeImporta, ColunasAlemDoLimiteSaoDitas) {
    QTemporaryDir dir;
    const QString s = dir.filePath(QStringLiteral("largo.csv"));
    {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArrayList campos;
        for (int i = 1; i <= 10000; ++i) campos << QByteArray::number(i);
        f.write(campos.join(';') + "\n" + campos.join(';') + "\n");
    }
    int codigo = -1;
    const QStringList linhas = RodaProbe({QStringLiteral("importa"), s, QStringLiteral("--csv")}, &codigo)
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(codigo, 0);
    for (const char* esperada : {"colunas=200", "linhas=1", "colunas.deixadas=9800", "resultado=3"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperada))) << esperada << "\n"
                                                                  << linhas.mid(0, 4).join('\n').toStdString();
}
