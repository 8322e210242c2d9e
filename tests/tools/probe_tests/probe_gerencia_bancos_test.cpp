// The database management sub-commands of the probe on a copy of a small data folder: a clone, renames, the
// information and the refusals, read back through the probe itself.
#include "RodaProbe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own temporary
// folder and a rename in one cannot reach another.
class ProbeGerenciaBancos : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    QString pasta;
    void SetUp() override {
        pasta = raiz.path() + QStringLiteral("/dados");
        QDir().mkpath(pasta);
        const QDir origem(QStringLiteral(ORVAN_DADOS_PROBE "/gerencia_bancos"));
        for (const QString& f : origem.entryList(QDir::Files)) QFile::copy(origem.filePath(f), pasta + "/" + f);
    }
    // Reads the disk again on each call and sorts by name, so listings taken at different moments
    // can be compared directly.
    QStringList arquivos() const { return QDir(pasta).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ProbeGerenciaBancos, ClonaRenomeiaEInforma) {
    int codigo = -1;
    // Success here is exit code 0 together with resultado=6. No name is given, so the clone takes
    // the source's name with a 1 added.
    QStringList l = LinhasDoProbe({"banco-clona", pasta, "Casas", "--modo", "12", "--registros", "5,2"}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(valorDe(l, "resultado"), QStringLiteral("6"));
    EXPECT_EQ(valorDe(l, "banco"), QStringLiteral("Casas1"));
    EXPECT_EQ(valorDe(l, "arquivo"), QStringLiteral("Casas1.db"));

    // The clone holds 2 records, while the source still shows its 5 further down, after being
    // renamed.
    l = LinhasDoProbe({"banco-info", pasta, "Casas1"});
    EXPECT_EQ(valorDe(l, "registros"), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, "campos"), QStringLiteral("4"));
    EXPECT_TRUE(l.contains(QStringLiteral("contagem=campo de dados de números inteiros|1")));
    EXPECT_EQ(valorDe(l, "comentario"), QStringLiteral("Clone do banco de dados:"));
    EXPECT_EQ(valorDe(l, "estado"), QStringLiteral("0"));

    // A slash is allowed in the database name but not in a file name, so the files become
    // Casas_Lotes while lookups keep using Casas/Lotes. The MB file must follow the DB file.
    l = LinhasDoProbe({"banco-renomeia", pasta, "Casas", "Casas/Lotes"}, &codigo);
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(valorDe(l, "arquivo"), QStringLiteral("Casas_Lotes.DB"));
    EXPECT_FALSE(arquivos().contains("CASAS.DB"));
    EXPECT_TRUE(arquivos().contains("Casas_Lotes.MB"));
    l = LinhasDoProbe({"banco-info", pasta, "Casas/Lotes"});
    EXPECT_EQ(valorDe(l, "registros"), QStringLiteral("5"));
    EXPECT_EQ(valorDe(l, "comentario"), QStringLiteral("linha um"));
}

// Outro is a listed database whose file OUTRO.DB is absent from the folder, yet its name and its
// file name both count as taken. The clone is refused even though outro differs in case.
TEST_F(ProbeGerenciaBancos, RecusasNaoTocamNosArquivos) {
    const QStringList antes = arquivos();
    // Starts at 0 so that the 1 expected below has to come from the probe.
    int codigo = 0;
    QStringList l = LinhasDoProbe({"banco-clona", pasta, "Casas", "--nome", "outro"}, &codigo);
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(valorDe(l, "resultado"), QStringLiteral("2"));
    l = LinhasDoProbe({"banco-renomeia", pasta, "Casas", "Novo nome", "--arquivo", "OUTRO.DB"}, &codigo);
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(valorDe(l, "erro"), QStringLiteral("Já existe outro banco de dados usando o arquivo [OUTRO.DB]"));
    l = LinhasDoProbe({"banco-renomeia", pasta, "Casas", "Ca=sa"}, &codigo);
    EXPECT_EQ(codigo, 1);
    QStringList depois = arquivos();
    // Lock files may remain after the probe has opened the folder, so they are dropped before
    // comparing. The earlier listing is not filtered, so the source data must hold no LCK file.
    depois.removeIf([](const QString& f) { return f.endsWith(".LCK"); });
    EXPECT_EQ(depois, antes);
    l = LinhasDoProbe({"banco-info", pasta, "Outro"});
    EXPECT_EQ(valorDe(l, "estado"), QStringLiteral("2"));
    EXPECT_EQ(valorDe(l, "extra"), QStringLiteral("«OUTRO.DB» não foi encontrado no diretório de dados"));
}

TEST_F(ProbeGerenciaBancos, ListaETamanhos) {
    QFile cnf(raiz.path() + "/x.cnf");
    ASSERT_TRUE(cnf.open(QIODevice::WriteOnly));
    // The section name is the QLM argument plus _recentes. Its one entry names a database the
    // folder does not have, so the list shows the placeholder for no recent access.
    cnf.write("[QLM_recentes]\r\nBD1=Apagado\r\n");
    cnf.close();
    QStringList l = LinhasDoProbe({"banco-lista", pasta, cnf.fileName(), "QLM"});
    EXPECT_EQ(l, (QStringList{"disponivel=Outro", "disponivel=Casas",
                              "recente=", "recente=   < nenhum acesso recente >", "habilitada=0"}));
    // Below 1024 just the bytes are shown. 2048 / 1024 gives 2 kbytes, and 1500000 / 1048576 =
    // 1.4305 is rounded to 1,431 Mbytes, with a dot for thousands and a comma for decimals.
    l = LinhasDoProbe({"tamanho-em-texto", "512", "2048", "1500000"});
    EXPECT_EQ(l,
              (QStringList{"texto=512 bytes", "texto=2.048 bytes (2 kbytes)", "texto=1.500.000 bytes (1,431 Mbytes)"}));
}

} // namespace
