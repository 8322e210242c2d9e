/*
 * Checks the installation manifest both as bytes on disk and as parsed items: a version line, then
 * one line per item with class, digest and path split by tabs. Each test gets a temporary
 * installation folder, where the manifest is started, appended to and read back. The order of
 * calls matters, because appending to a manifest that was never started is refused. Malformed
 * files have to be rejected with no items handed out, and fields that would split a line are
 * turned away at writing.
 */
#include "base/core/ManifestoDaInstalacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The ASSERT returns from this helper only, and the calling test goes on. The destructor closes
// the file, so the bytes can be read back as soon as the call returns.
void Grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Manifesto : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        pasta = tmp.path() + QStringLiteral("/Orvan Vivo");
        ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/Programas")));
    }
    QTemporaryDir tmp;
    QString pasta;
};

TEST_F(Manifesto, GravaLinhaPorLinhaELeDeVolta) {
    QString erro;
    ASSERT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.0.0.0"), erro)) << erro.toStdString();
    const std::vector<ItemDoManifesto> itens = {
        {ClasseDoManifesto::Pasta, "-", "Planilhas/exemplos"},
        {ClasseDoManifesto::Programa, QString(64, QLatin1Char('a')), "Programas/Orvan Vivo"},
        {ClasseDoManifesto::Configuracao, QString(64, QLatin1Char('b')), "Programas/OrvanVizi.cnf"},
        {ClasseDoManifesto::Modelo, QString(64, QLatin1Char('c')), "Programas/Cabeçalho Orvan Vivo.ztx"},
        {ClasseDoManifesto::Exemplo, QString(64, QLatin1Char('d')), "Bancos de dados/Imóveis.db"},
        {ClasseDoManifesto::Entrada, QString(64, QLatin1Char('e')), "/h/.local/share/applications/orvan-vivo.desktop"},
        {ClasseDoManifesto::EntradaMimeapps, "application/x-orvan-qv3=orvan-vivo.desktop", "/h/.config/mimeapps.list"},
    };
    for (const auto& item : itens) ASSERT_TRUE(AcrescentaAoManifesto(pasta, item, erro)) << erro.toStdString();
    // Compared as raw bytes, which fixes the order of the lines, the tabs, the closing line end
    // and the encoding: in UTF-8 "ç" is c3 a7 and "ó" is c3 b3.
    EXPECT_EQ(Le(CaminhoDoManifesto(pasta)),
              QByteArray("versao=1.0.0.0\npasta\t-\tPlanilhas/exemplos\nprograma\t") + QByteArray(64, 'a') +
                  "\tProgramas/Orvan Vivo\nconfiguracao\t" + QByteArray(64, 'b') +
                  "\tProgramas/OrvanVizi.cnf\nmodelo\t" + QByteArray(64, 'c') +
                  "\tProgramas/Cabe\xc3\xa7"
                  "alho Orvan Vivo.ztx\nexemplo\t" +
                  QByteArray(64, 'd') + "\tBancos de dados/Im\xc3\xb3veis.db\nentrada\t" + QByteArray(64, 'e') +
                  "\t/h/.local/share/applications/orvan-vivo.desktop\nentrada-mimeapps\t"
                  "application/x-orvan-qv3=orvan-vivo.desktop\t/h/.config/mimeapps.list\n");

    // A later line for the same path replaces the earlier one.
    ASSERT_TRUE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Programa, "f0", "Programas/Orvan Vivo"}, erro));
    ManifestoDaInstalacao lido;
    ASSERT_TRUE(LeManifesto(pasta, lido, erro)) << erro.toStdString();
    EXPECT_EQ(lido.versao, "1.0.0.0");
    // The file holds eight item lines by now but only seven different paths. The ASSERT also
    // guards the back() and the indexing below.
    ASSERT_EQ(lido.itens.size(), itens.size());
    EXPECT_EQ(lido.itens.back().caminho, "Programas/Orvan Vivo");
    EXPECT_EQ(lido.itens.back().sha256, "f0");
    for (size_t i = 0; i + 1 < lido.itens.size(); ++i) {
        // The replaced path moves to the end, so entry 1 of the original list is skipped here:
        // read positions 0, 1 and 5 are compared with originals 0, 2 and 6.
        const auto& esperado = itens[i < 1 ? 0 : i + 1];
        EXPECT_EQ(lido.itens[i].classe, esperado.classe) << i;
        EXPECT_EQ(lido.itens[i].caminho, esperado.caminho) << i;
        EXPECT_EQ(lido.itens[i].sha256, esperado.sha256) << i;
    }

    // A new installation keeps what the earlier one listed, so a failed reinstallation can still be removed.
    ASSERT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.0.0.1"), erro));
    ASSERT_TRUE(LeManifesto(pasta, lido, erro));
    EXPECT_EQ(lido.versao, "1.0.0.1");
    EXPECT_EQ(lido.itens.size(), itens.size());
}

TEST_F(Manifesto, RecusaOQueNaoPodeSerConfiavel) {
    QString erro;
    ManifestoDaInstalacao lido;
    EXPECT_FALSE(LeManifesto(pasta, lido, erro));                                                // missing
    EXPECT_FALSE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Pasta, "-", "Laudos"}, erro)); // not started
    // A refused append must not create the file, or a manifest with no version line would be left
    // behind.
    EXPECT_FALSE(QFile::exists(CaminhoDoManifesto(pasta)));

    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"sem versao", "pasta\t-\tLaudos\n"},         {"classe desconhecida", "versao=1\noutra\t-\tLaudos\n"},
        {"dois campos", "versao=1\npasta\tLaudos\n"}, {"quatro campos", "versao=1\npasta\t-\tLaudos\tx\n"},
        {"caminho vazio", "versao=1\npasta\t-\t\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Grava(CaminhoDoManifesto(pasta), caso.bytes);
        EXPECT_FALSE(LeManifesto(pasta, lido, erro));
        EXPECT_TRUE(lido.itens.empty());
    }

    ASSERT_TRUE(IniciaManifesto(pasta, "1", erro));
    // A tab or a line end inside a field would break the line apart.
    EXPECT_FALSE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Pasta, "-", "a\tb"}, erro));
    EXPECT_FALSE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Pasta, "-", "a\nb"}, erro));
    EXPECT_FALSE(AcrescentaAoManifesto(pasta, {ClasseDoManifesto::Pasta, "", "a"}, erro));
    // The refused appends leave the version line alone, with no partial line after it.
    EXPECT_EQ(Le(CaminhoDoManifesto(pasta)), "versao=1\n");
}

TEST_F(Manifesto, Sha256DoArquivo) {
    Grava(pasta + "/abc", "abc");
    // The digest comes as lowercase hex and covers the three bytes alone, since Grava adds no line
    // end.
    EXPECT_EQ(Sha256DoArquivo(pasta + "/abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256DoArquivo(pasta + "/nao existe"), "");
}

} // namespace
