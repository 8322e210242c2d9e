// A user's copy of the settings and of the database registry takes what an installation changed, once per
// installation, and keeps what is the user's.
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "platform/ini/TIniFile.h"
#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void Grava(const QString& caminho, const QByteArray& bytes = "tabela") {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Registro {
    QTemporaryDir tmp;
    QString dados, instalado, copia;
    Registro() {
        dados = tmp.filePath("Bancos de dados/");
        instalado = tmp.filePath("Programas/BDADOS.INI");
        copia = tmp.filePath("usuario/BDADOS.INI");
        QDir().mkpath(dados);
        QDir().mkpath(tmp.filePath("Programas"));
    }
    // The installation's registry: its data folder, its databases (name, data file) and its mark.
    void instala(const QString& marca, const QList<QPair<QString, QString>>& bancos) {
        QFile::remove(instalado);
        TMemIniFile ini(instalado);
        ini.WriteString("Diretorios", "Dados", dados);
        for (const auto& [nome, arquivo] : bancos) {
            ini.WriteInteger("Nomes dos bancos de dados", nome, 1);
            ini.WriteString(nome, "ARQUIVO_DE_DADOS", arquivo);
        }
        GravaMarcaDaInstalacao(ini, marca);
        ASSERT_TRUE(ini.UpdateFile());
    }
    bool traz(const QString& instalacao = "A") {
        return TrazInstalacaoParaACopia("BDADOS.INI", instalado, copia, instalacao);
    }
    QStringList nomes() const {
        QStringList r;
        const TMemIniFile ini(copia);
        for (const QString& n : ini.ReadSection("Nomes dos bancos de dados"))
            r << n + "=" + ini.ReadString(n, "ARQUIVO_DE_DADOS", "");
        r.sort();
        return r;
    }
};

TEST(ConfiguracaoDaInstalacao, RegistroDaCopia) {
    Registro r;
    Grava(r.dados + "Lojas.db");
    Grava(r.dados + "CASAS.DB");
    Grava(r.dados + "MEUS.DB");
    // The user's own registrations: one under an example's name for another table.
    Grava(r.copia, "[Diretorios]\r\nDados=" + r.dados.toUtf8() +
                       "\r\n[Nomes dos bancos de dados]\r\nLojas=1\r\nMeus=1\r\n[Lojas]\r\nARQUIVO_DE_DADOS=MEUS.DB\r\n"
                       "[Meus]\r\nARQUIVO_DE_DADOS=MEUS.DB\r\n");
    // "Terrenos" has no table in the data folder: nothing to open, so not registered.
    r.instala("m1", {{"Lojas", "Lojas.db"}, {"Casas", "casas.db"}, {"Terrenos", "Terrenos.db"}});
    EXPECT_TRUE(r.traz());
    EXPECT_EQ(r.nomes(), QStringList({"Casas=casas.db", "Lojas1=Lojas.db", "Lojas=MEUS.DB", "Meus=MEUS.DB"}));
    // The same mark again changes nothing, nor a second look.
    EXPECT_FALSE(r.traz());

    // The user renames the example he got; a removal deletes the tables of both examples.
    {
        TMemIniFile c(r.copia);
        c.DeleteKey("Nomes dos bancos de dados", "Casas");
        c.EraseSection("Casas");
        c.WriteInteger("Nomes dos bancos de dados", "Minhas casas", 1);
        c.WriteString("Minhas casas", "ARQUIVO_DE_DADOS", "casas.db");
        ASSERT_TRUE(c.UpdateFile());
    }
    QFile::remove(r.dados + "Lojas.db");
    QFile::remove(r.dados + "CASAS.DB");
    QFile::remove(r.dados + "MEUS.DB");
    EXPECT_TRUE(r.traz());
    // The example the installation brought goes; what the user named or registered stays.
    EXPECT_EQ(r.nomes(), QStringList({"Lojas=MEUS.DB", "Meus=MEUS.DB", "Minhas casas=casas.db"}));

    // A data folder out of reach (a share not mounted) takes nothing away.
    Grava(r.dados + "Lojas.db");
    r.instala("m2", {{"Lojas", "Lojas.db"}});
    EXPECT_TRUE(r.traz());
    EXPECT_TRUE(r.nomes().contains("Lojas1=Lojas.db"));
    QDir(r.dados).removeRecursively();
    r.traz();
    EXPECT_TRUE(r.nomes().contains("Lojas1=Lojas.db"));
}

TEST(ConfiguracaoDaInstalacao, PastasERecentes) {
    QTemporaryDir tmp;
    const QString instalado = tmp.filePath("Programas/Vododo di Zuvav Erez.cnf");
    const QString copia = tmp.filePath("usuario/Vododo di Zuvav Erez.cnf");
    const QString minha = tmp.filePath("minhas planilhas/");
    QDir().mkpath(minha);
    QDir().mkpath(tmp.filePath("Programas"));
    QDir().mkpath(tmp.filePath("usuario"));
    const auto instala = [&](const QString& marca) {
        TMemIniFile ini(instalado);
        ini.WriteString("Diretorios", "Txt", "/nova/Planilhas/");
        ini.WriteString("Diretorios", "Rtf", "/nova/Laudos/");
        for (int i = 1; i <= 10; ++i) ini.WriteString("KRQ_recentes", QString("BD%1").arg(i), "");
        GravaMarcaDaInstalacao(ini, marca);
        ASSERT_TRUE(ini.UpdateFile());
    };
    const auto usa = [&] {
        TMemIniFile c(copia);
        c.WriteString("Diretorios", "Txt", minha);
        c.WriteString("Diretorios", "Rtf", "/pasta/que/sumiu/");
        c.WriteString("KRQ_recentes", "BD1", "Lojas");
        c.WriteString("KRQ_recentes", "BD11", "antigo");
        c.WriteString("LayOut", "Fonte", "Tahoma");
        ASSERT_TRUE(c.UpdateFile());
    };
    instala("m1");
    usa();
    EXPECT_TRUE(TrazInstalacaoParaACopia("Vododo di Zuvav Erez.cnf", instalado, copia, "A"));
    TMemIniFile c(copia);
    EXPECT_EQ(c.ReadString("Diretorios", "Txt", ""), minha); // still there: the user's
    EXPECT_EQ(c.ReadString("Diretorios", "Rtf", ""), "/nova/Laudos/");
    EXPECT_EQ(c.ReadSectionValues("KRQ_recentes").size(), 10);
    EXPECT_EQ(c.ReadString("KRQ_recentes", "BD1", "?"), "");
    EXPECT_FALSE(c.ValueExists("KRQ_recentes", "BD11"));
    EXPECT_EQ(c.ReadString("LayOut", "Fonte", ""), "Tahoma");

    // Two installations used in turn: each one's changes are taken once, not at every switch.
    const QString outro = tmp.filePath("Outra/Programas/Vododo di Zuvav Erez.cnf");
    QDir().mkpath(QFileInfo(outro).path());
    QFile::copy(instalado, outro);
    {
        TMemIniFile o(outro);
        GravaMarcaDaInstalacao(o, "outra");
        ASSERT_TRUE(o.UpdateFile());
    }
    EXPECT_TRUE(TrazInstalacaoParaACopia("Vododo di Zuvav Erez.cnf", outro, copia, "B"));
    usa();
    EXPECT_FALSE(TrazInstalacaoParaACopia("Vododo di Zuvav Erez.cnf", instalado, copia, "A"));
    EXPECT_FALSE(TrazInstalacaoParaACopia("Vododo di Zuvav Erez.cnf", outro, copia, "B"));
    EXPECT_EQ(TMemIniFile(copia).ReadString("KRQ_recentes", "BD1", "?"), "Lojas");
    // A reinstallation of the first is taken again.
    instala("m2");
    EXPECT_TRUE(TrazInstalacaoParaACopia("Vododo di Zuvav Erez.cnf", instalado, copia, "A"));
    EXPECT_EQ(TMemIniFile(copia).ReadString("KRQ_recentes", "BD1", "?"), "");

    // A file the installation did not mark is never carried.
    const QString relatorio = tmp.filePath("Programas/Relatorio bancos de dados.CNO");
    Grava(relatorio, "[KRQ_recentes]\r\nBD1=\r\n");
    Grava(tmp.filePath("usuario/Relatorio bancos de dados.CNO"), "[KRQ_recentes]\r\nBD1=x\r\n");
    EXPECT_FALSE(TrazInstalacaoParaACopia("Relatorio bancos de dados.CNO", relatorio,
                                          tmp.filePath("usuario/Relatorio bancos de dados.CNO"), "A"));
}

TEST(ConfiguracaoDaInstalacao, IdentidadeDaPasta) {
    QTemporaryDir tmp;
    QDir().mkpath(tmp.filePath("Orvan a=b;c/Programas"));
    QFile::link(tmp.filePath("Orvan a=b;c"), tmp.filePath("atalho"));
    const QString id = IdentidadeDaInstalacao(tmp.filePath("Orvan a=b;c/Programas/"));
    EXPECT_EQ(id, IdentidadeDaInstalacao(tmp.filePath("atalho/Programas")));
    EXPECT_NE(id, IdentidadeDaInstalacao(tmp.filePath("Orvan a=b;c")));
    EXPECT_FALSE(id.contains('=') || id.contains(';'));
    EXPECT_NE(NovaMarcaDeInstalacao(), NovaMarcaDeInstalacao());
}

} // namespace
