// A user's copy of the settings and of the database registry takes what an installation changed, once per
// installation, and keeps what is the user's.
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/ManifestoDaInstalacao.h"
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

// A user with two installations, A and then B, each with its data folder and its examples: B's programs make new
// databases in B's folder and open B's examples, and every database of the user's made in A's folder (a changed
// example of A's too) stays listed with A's folder, also after A is removed. A folder the user chose stays his.
TEST(ConfiguracaoDaInstalacao, DuasInstalacoesUmaListaDoUsuario) {
    QTemporaryDir tmp;
    const QString copia = tmp.filePath("usuario/BDADOS.INI");
    struct Instalada {
        QString dados, backup, registro;
    };
    const auto instala = [&](const QString& nome) {
        Instalada i{tmp.filePath(nome + "/Bancos de dados/"), tmp.filePath(nome + "/Backup/"),
                    tmp.filePath(nome + "/Programas/BDADOS.INI")};
        QDir().mkpath(i.dados);
        QDir().mkpath(i.backup);
        QDir().mkpath(tmp.filePath(nome + "/Programas"));
        QString erro;
        EXPECT_TRUE(IniciaManifesto(tmp.filePath(nome), "1", erro));
        TMemIniFile ini(i.registro);
        ini.WriteString("Diretorios", "Dados", i.dados);
        ini.WriteString("Diretorios", "Backup", i.backup);
        for (const char* banco : {"Casas", "Lojas"}) {
            Grava(i.dados + banco + ".db", "exemplo");
            EXPECT_TRUE(AcrescentaAoManifesto(tmp.filePath(nome),
                                              {ClasseDoManifesto::Exemplo, Sha256DoArquivo(i.dados + banco + ".db"),
                                               "Bancos de dados/" + QString(banco) + ".db"},
                                              erro));
            ini.WriteInteger("Nomes dos bancos de dados", banco, 1);
            ini.WriteString(banco, "ARQUIVO_DE_DADOS", QString(banco) + ".db");
        }
        GravaMarcaDaInstalacao(ini, "marca de " + nome);
        EXPECT_TRUE(ini.UpdateFile());
        return i;
    };
    const auto registro = [&] {
        QStringList r;
        const TMemIniFile c(copia);
        for (const QString& n : c.ReadSection("Nomes dos bancos de dados")) {
            const QString pasta = c.ReadString(n, ChaveDaPastaDoBanco, "");
            r << n + "=" + c.ReadString(n, "ARQUIVO_DE_DADOS", "") +
                     (pasta.isEmpty() ? QString() : " em " + QDir(tmp.path()).relativeFilePath(pasta));
        }
        r.sort();
        return r;
    };
    const auto dados = [&] { return TMemIniFile(copia).ReadString("Diretorios", "Dados", ""); };

    // A's programs start first: the user's copy comes from A, and the user makes a database of his own in A's
    // folder and adds records to A's "Lojas".
    const Instalada a = instala("A");
    QDir().mkpath(QFileInfo(copia).path());
    ASSERT_TRUE(QFile::copy(a.registro, copia));
    TrazInstalacaoParaACopia("BDADOS.INI", a.registro, copia, "A");
    Grava(a.dados + "Minha.db", "minha");
    {
        TMemIniFile c(copia);
        c.WriteInteger("Nomes dos bancos de dados", "Minha", 1);
        c.WriteString("Minha", "ARQUIVO_DE_DADOS", "Minha.db");
        ASSERT_TRUE(c.UpdateFile());
    }
    Grava(a.dados + "Lojas.db", "exemplo com registros do usuário");

    // B is installed and its programs start.
    const Instalada b = instala("B");
    EXPECT_TRUE(TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B"));
    EXPECT_EQ(dados(), b.dados);
    EXPECT_EQ(TMemIniFile(copia).ReadString("Diretorios", "Backup", ""), b.backup);
    EXPECT_EQ(registro(), QStringList({"Casas=Casas.db", "Lojas1=Lojas.db em A/Bancos de dados", "Lojas=Lojas.db",
                                       "Minha=Minha.db em A/Bancos de dados"}));
    EXPECT_FALSE(TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B")); // nothing more to take

    // A's programs again: A's folder for new databases, A's examples; the user's databases keep their folders.
    EXPECT_TRUE(TrazInstalacaoParaACopia("BDADOS.INI", a.registro, copia, "A"));
    EXPECT_EQ(dados(), a.dados);
    EXPECT_TRUE(TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B"));
    EXPECT_EQ(dados(), b.dados);
    EXPECT_EQ(registro().size(), 4) << registro().join(" | ").toStdString();

    // A is removed: its examples as installed go, the user's files stay, and so does A's folder with them.
    QFile::remove(a.dados + "Casas.db");
    QDir(tmp.filePath("A/Programas")).removeRecursively();
    TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B");
    EXPECT_EQ(dados(), b.dados);
    EXPECT_EQ(registro(), QStringList({"Casas=Casas.db", "Lojas1=Lojas.db em A/Bancos de dados", "Lojas=Lojas.db",
                                       "Minha=Minha.db em A/Bancos de dados"}));

    // A data folder the user chose himself stays his, while it exists.
    const QString minha = tmp.filePath("minha pasta/");
    QDir().mkpath(minha);
    {
        TMemIniFile c(copia);
        c.WriteString("Diretorios", "Dados", minha);
        ASSERT_TRUE(c.UpdateFile());
    }
    TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B");
    EXPECT_EQ(dados(), minha);
    QDir(minha).removeRecursively();
    TrazInstalacaoParaACopia("BDADOS.INI", b.registro, copia, "B");
    EXPECT_EQ(dados(), b.dados);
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

// Settings files edited on another system (lines ended by CR alone, or a UTF-8 byte-order mark): the installation's
// mark is read from the installed file, a mark already taken changes nothing in the user's copy, and a new one
// clears the recent list as the installation asks while every other key of the user's stays, each section once.
TEST(ConfiguracaoDaInstalacao, ArquivosEditadosForaLevamAMarcaEMantemOQueEDoUsuario) {
    const auto forma = [](const QString& texto, bool utf8) {
        return utf8 ? "\xEF\xBB\xBF" + QString(texto).replace(u'\r', QStringLiteral("\r\n")).toUtf8()
                    : texto.toLatin1();
    };
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "marca UTF-8" : "CR");
        QTemporaryDir tmp;
        const QString instalado = tmp.filePath("Programas/OrvanVizi.cnf"),
                      copia = tmp.filePath("usuario/OrvanVizi.cnf");
        const auto instala = [&](const char* marca) {
            Grava(instalado,
                  forma(QStringLiteral("[CNF_Recentes]\rItMn1=\r[Instalação]\rMarca=") + marca + "\r", utf8));
        };
        const QByteArray doUsuario = forma(QStringLiteral("[CNF_Recentes]\rItMn1=/planilhas/Casas.Qv3\r[LayOut]\r"
                                                          "Fonte=Tahoma\r[Instalações copiadas]\rA=m1\r"),
                                           utf8);
        Grava(copia, doUsuario);
        instala("m1");
        EXPECT_FALSE(TrazInstalacaoParaACopia("OrvanVizi.cnf", instalado, copia, "A"));
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), doUsuario);
        f.close();

        instala("m2");
        EXPECT_TRUE(TrazInstalacaoParaACopia("OrvanVizi.cnf", instalado, copia, "A"));
        const TMemIniFile c(copia);
        // The recent list is the installation's section now, written anew at the end.
        EXPECT_EQ(c.ReadSections(), QStringList({"LayOut", "Instalações copiadas", "CNF_Recentes"}));
        EXPECT_EQ(c.ReadSectionValues("CNF_Recentes"), QStringList{"ItMn1="});
        EXPECT_EQ(c.ReadString("LayOut", "Fonte", ""), "Tahoma");
        EXPECT_EQ(c.ReadSectionValues("Instalações copiadas"), QStringList{"A=m2"});
    }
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

namespace {

// After a removal the copy forgets the folders of that installation that the removal took away; a folder still
// there (the user's databases or backups in it) stays known as that installation's, and the other installations'
// folders stay.
TEST(ConfiguracaoDaInstalacao, RemocaoEsqueceAsPastasQueSumiram) {
    QTemporaryDir tmp;
    const QString copia = tmp.filePath("usuario/BDADOS.INI");
    const QString dadosDeA = tmp.filePath("A/Bancos de dados/"), backupDeA = tmp.filePath("A/Backup/");
    const QString dadosDeB = tmp.filePath("B/Bancos de dados/"), backupDeB = tmp.filePath("B/Backup/");
    for (const QString& p : {dadosDeA, dadosDeB, backupDeB}) QDir().mkpath(p);
    {
        QDir().mkpath(tmp.filePath("usuario"));
        TMemIniFile ini(copia);
        ini.WriteString("Diretorios", "Dados", dadosDeB);
        ini.WriteString("Pastas de dados das instalações", "A", dadosDeA);
        ini.WriteString("Pastas de dados das instalações", "B", dadosDeB);
        ini.WriteString("Pastas de backup das instalações", "A", backupDeA);
        ini.WriteString("Pastas de backup das instalações", "B", backupDeB);
        ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_TRUE(EsqueceInstalacaoRemovida(copia, "A"));
    const TMemIniFile ini(copia);
    EXPECT_EQ(ini.ReadSection("Pastas de dados das instalações"), QStringList({"A", "B"}));
    EXPECT_EQ(ini.ReadSection("Pastas de backup das instalações"), QStringList{"B"});
    EXPECT_EQ(ini.ReadString("Diretorios", "Dados", ""), dadosDeB);
    // Nothing more to forget; and a user without a copy gets none.
    EXPECT_FALSE(EsqueceInstalacaoRemovida(copia, "A"));
    EXPECT_FALSE(EsqueceInstalacaoRemovida(tmp.filePath("outro/BDADOS.INI"), "A"));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("outro")));
}

} // namespace
