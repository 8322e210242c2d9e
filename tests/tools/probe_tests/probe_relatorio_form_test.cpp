/*
 * Drives the probe by command name and paths, and checks the lines of text it answers. Each test
 * works in a temporary folder of its own. The template test is one chain of three runs over the
 * same folder, so each step needs the files that the step before left there; the order test writes
 * one settings file and asks for three lists from it.
 */
#include "RodaProbe.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString roda(const QStringList& args) { return RodaProbe(args); }

} // namespace

// The first start writes the program's templates and the user's examples; the next one reads the files.
TEST(ProbeRelatorioForm, ModelosDoPrimeiroInicioEDosSeguintes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(roda({QStringLiteral("relatorio-modelos"), dir.path()}),
              QStringLiteral("resumo=recurso\ncabecalho=recurso\nrodape=recurso\n"
                             "arquivos=Cabeçalho Orvan Vivo.ztx|Cabeçalho padrão Zuno.orl|Resumo técnico Orvan "
                             "Vivo.ztx|Resumo técnico exemplo Orvan Vivo.orl|Rodapé Orvan Vivo.ztx|Rodapé padrão "
                             "Zuno.orl\n"));
    // Only the example goes; the footer's own .ztx file stays, which is why the next run still
    // answers rodape=arquivo.
    QFile::remove(dir.filePath(QStringLiteral("Rodapé padrão Zuno.orl")));
    EXPECT_TRUE(roda({QStringLiteral("relatorio-modelos"), dir.path()})
                    .startsWith(QStringLiteral("resumo=arquivo\ncabecalho=arquivo\nrodape=arquivo\n")));
    // Read from its file, the footer does not bring the user's example back.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Rodapé padrão Zuno.orl"))));

    // A header file that is no rich text: kept aside as it was, the default written in its place, and said.
    {
        // The inner scope closes the file, so the text is on disk before the probe runs again.
        QFile f(dir.filePath(QStringLiteral("Cabeçalho Orvan Vivo.ztx")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("meu texto");
    }
    const QStringList linhas = roda({QStringLiteral("relatorio-modelos"), dir.path()}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(linhas.contains(QStringLiteral("cabecalho=recurso")));
    // The bars on both sides demand the whole file name as one item of the list, neither first nor
    // last.
    EXPECT_TRUE(linhas.filter(QStringLiteral("arquivos="))
                    .value(0)
                    .contains(QStringLiteral("|Cabeçalho Orvan Vivo_danificado.ztx|")));
    const QStringList avisos = linhas.filter(QRegularExpression(QStringLiteral("^aviso=")));
    // Stops the test on another count, since the next line reads avisos[0].
    ASSERT_EQ(avisos.size(), 1) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(avisos[0].endsWith(dir.filePath(QStringLiteral("Cabeçalho Orvan Vivo_danificado.ztx"))));
}

TEST(ProbeRelatorioForm, OrdemDosItensDoArquivoDeConfiguracao) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cnf = dir.filePath(QStringLiteral("OrvanVizi.cnf"));
    QFile f(cnf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only the section for D is written: IDIP1=2 and IDIP2=1 swap the two items, so D starts with
    // 2 while I, with no section, starts with 1.
    f.write("[Itens_D]\r\nIDIP1=2\r\nIDIP2=1\r\n");
    f.close();
    const QString i = roda({QStringLiteral("relatorio-ordem"), cnf, QStringLiteral("I")});
    const QString d = roda({QStringLiteral("relatorio-ordem"), cnf, QStringLiteral("D")});
    EXPECT_TRUE(i.startsWith(QStringLiteral("linha=1 1 1\nlinha=2 1 2\n"))) << i.toStdString();
    EXPECT_TRUE(d.startsWith(QStringLiteral("linha=2 1 1\nlinha=1 1 2\n"))) << d.toStdString();
    EXPECT_TRUE(
        roda({QStringLiteral("relatorio-ordem"), cnf, QStringLiteral("X")}).startsWith(QStringLiteral("erro=")));
}
