#include "database_generator/core/ZqNomesMarcados.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(NomesMarcados, LinhasDoArquivo) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("indices.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*\xb1IGP-M\xb2 mensal\r\n"       // marked
            " \xb1INCC\xb2\r\n"               // no "*" at the start
            "*INPC\xb2\xb1\r\n"               // "²" before "±"
            "*\xb1sem fim\r\n"                // one mark only
            "*\xb1\xb2\r\n"                   // empty name
            "*x\xb1\xcdndice \xe7\xe3o\xb2\n" // accents in Windows-1252, LF only
            "*\xb1" +
            QByteArray(40, 'n') +
            "\xb2\r\n" // cut to 30
            "*" +
            QByteArray(260, ' ') +
            "\xb1"
            "alem\xb2\r\n" // marks beyond the 255 characters that count
            "*\xb1"
            "ultimo\xb2");
    f.close();
    QStringList nomes = {"antigo"};
    LeNomesMarcados(arquivo, nomes);
    EXPECT_EQ(nomes, QStringList({"IGP-M", QString::fromUtf8("Índice ção"), QString(30, 'n'), "ultimo"}));
    LeNomesMarcados(pasta.filePath(QStringLiteral("nenhum.txt")), nomes);
    EXPECT_TRUE(nomes.isEmpty());
}

// The file the program ships is built from the source tree's text: Windows-1252, CR LF, one indexer a line.
TEST(NomesMarcados, ArquivoDeIndexadoresDoPrograma) {
    QFile f(QStringLiteral(ORVAN_INDEXADORES));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\xcdndice Geral de Pre\xe7os"));
    EXPECT_FALSE(bytes.contains("\xc3")) << "UTF-8 left in the file";
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    QStringList nomes;
    LeNomesMarcados(f.fileName(), nomes);
    EXPECT_EQ(nomes, QStringList({"IGP-M", "IGP-DI", "IPCA", "INPC", "INCC-DI", "INCC-M", "IPC-FIPE", "CUB", "TR"}));
}
