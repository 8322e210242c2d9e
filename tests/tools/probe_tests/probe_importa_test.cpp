#include "RodaProbe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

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

// One line of ten million one-character fields (20 MB): the sheet keeps 200 columns, and the fields beyond are only
// counted, never cut out as texts (that cost about 70 bytes a field, near a gigabyte here). The probe runs with its
// address space bounded well above what the line itself needs and well below what the texts would.
TEST(ProbeImporta, LinhaDeMilhoesDeCamposSoContaOsAlemDoLimite) {
    QTemporaryDir dir;
    const QString s = dir.filePath(QStringLiteral("uma-linha.csv"));
    {
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray linha;
        linha.reserve(20000000);
        for (int i = 0; i < 9999999; ++i) linha += "a;";
        f.write(linha + "a\n");
    }
    QProcess p;
    p.setChildProcessModifier([] {
        const rlim_t limite = rlim_t(450) * 1024 * 1024;
        const rlimit r{limite, limite};
        setrlimit(RLIMIT_AS, &r);
    });
    p.start(QStringLiteral(ORVAN_PROBE),
            {QStringLiteral("importa"), s, QStringLiteral("--csv"), QStringLiteral("--sem-cabecalho")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList linhas =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* esperada : {"colunas=200", "linhas=1", "colunas.deixadas=9999800", "resultado=3"})
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(esperada))) << esperada;
}
