/*
 * Checks the file functions against real folders on disk: lookup of names whatever their letter
 * case, the private temporary folder, copies that either finish or change nothing, the trash, and
 * the choice between the program's folder and the user's. The tests work mostly inside a
 * QTemporaryDir of their own. The program folder, the user's settings folder, XDG_DATA_HOME and
 * the file-size limit belong to the whole process, so a test that changes one puts it back before
 * it ends; otherwise the tests run after it would inherit the setting.
 */
#include "platform/arquivos/Arquivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/resource.h>

namespace {

// Replaces the whole content, since WriteOnly truncates an existing file. A failed ASSERT here
// returns from this helper only, and the calling test goes on.
void grava(const QString& nome, const QByteArray& bytes) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file exists.
QByteArray conteudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overrides the program folder for one scope; the destructor clears it even when a failed ASSERT
// leaves the test early.
struct PastaDoProgramaDeTeste {
    explicit PastaDoProgramaDeTeste(const QString& p) { DefinePastaDoPrograma(p); }
    ~PastaDoProgramaDeTeste() { DefinePastaDoPrograma(QString()); }
};

} // namespace

TEST(Arquivos, PastaDoProgramaEDadosRelativos) {
    // Read before the override below: with none set, the program folder is the one that holds the
    // running executable.
    const QString real = PastaDoPrograma();
    EXPECT_TRUE(real.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo::exists(real + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Orvan Vivo/Programas"));
    QDir(dir.path()).mkpath(QStringLiteral("Orvan Vivo/Bancos de dados"));
    // Declared after dir, so it is destroyed first and the override is gone before the folder is
    // deleted.
    PastaDoProgramaDeTeste p(dir.filePath(QStringLiteral("Orvan Vivo/Programas")));
    EXPECT_EQ(PastaDoPrograma(), dir.filePath(QStringLiteral("Orvan Vivo/Programas/")));
    // Paths written the Windows way, in another case, resolve to the existing folder.
    EXPECT_EQ(PastaDeDados(QStringLiteral("..\\bancos de dados\\")),
              dir.filePath(QStringLiteral("Orvan Vivo/Bancos de dados/")));
    EXPECT_EQ(PastaDeDados(QStringLiteral("../Bancos de dados")),
              dir.filePath(QStringLiteral("Orvan Vivo/Bancos de dados/")));
    // No such file was created: a relative name is joined to the program folder whether or not it
    // exists.
    EXPECT_EQ(ResolveCaminho(QStringLiteral("OrvanVizi.cnf")),
              dir.filePath(QStringLiteral("Orvan Vivo/Programas/OrvanVizi.cnf")));
    // An absolute path is not joined to the program folder, but its letter case is still
    // corrected.
    EXPECT_EQ(ResolveCaminho(dir.filePath(QStringLiteral("orvan vivo"))), dir.filePath(QStringLiteral("Orvan Vivo")));
}

TEST(Arquivos, LocalizacaoSemDistinguirCaixa) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Planilhas/Exemplos"));
    grava(dir.filePath(QStringLiteral("Planilhas/Exemplos/Casas.Qv3")), "x");
    struct Caso {
        const char* pedido;
        const char* achado;
    };
    // Correction is all or nothing. In "planilhas/Novo.Qv3" the folder exists as "Planilhas", yet
    // the missing last part brings the whole path back as asked, with its small p. The same holds
    // for a missing folder in the middle, even if ".." follows it, and for a file used as a
    // folder. Separators and "." parts stay where they were, apart from the backslash turning into
    // a slash.
    const Caso casos[] = {
        {"Planilhas/Exemplos/Casas.Qv3", "Planilhas/Exemplos/Casas.Qv3"},
        {"PLANILHAS/exemplos/CASAS.QV3", "Planilhas/Exemplos/Casas.Qv3"},
        {"planilhas\\Exemplos\\casas.qv3", "Planilhas/Exemplos/Casas.Qv3"},
        {"planilhas/exemplos/", "Planilhas/Exemplos/"},
        {"Planilhas/Exemplos/CASAS.QV3", "Planilhas/Exemplos/Casas.Qv3"},
        {"planilhas/./exemplos/casas.qv3", "Planilhas/./Exemplos/Casas.Qv3"},
        // Nothing matches: the name as given, for a file about to be created.
        {"planilhas/Novo.Qv3", "planilhas/Novo.Qv3"},
        {"Planilhas/Exemplos/Novo.Qv3", "Planilhas/Exemplos/Novo.Qv3"},
        {"planilhas/Nenhuma/../Exemplos/casas.qv3", "planilhas/Nenhuma/../Exemplos/casas.qv3"},
        {"Planilhas/Exemplos/Casas.Qv3/dentro", "Planilhas/Exemplos/Casas.Qv3/dentro"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LocalizaArquivo(dir.path() + u'/' + QString::fromUtf8(c.pedido)),
                  dir.path() + u'/' + QString::fromUtf8(c.achado))
            << c.pedido;
    EXPECT_TRUE(ArquivoExiste(dir.filePath(QStringLiteral("PLANILHAS/EXEMPLOS/casas.qv3"))));
    EXPECT_FALSE(ArquivoExiste(dir.filePath(QStringLiteral("PLANILHAS/EXEMPLOS/casa.qv3"))));

    // Two spellings of one name: one of them, the same one on every call.
    grava(dir.filePath(QStringLiteral("Planilhas/Exemplos/CASAS.QV3")), "y");
    // The name asked for matches neither spelling exactly, so the lookup has to choose between the
    // two.
    const QString achado = LocalizaArquivo(dir.filePath(QStringLiteral("Planilhas/Exemplos/casas.qv3")));
    EXPECT_TRUE(achado == dir.filePath(QStringLiteral("Planilhas/Exemplos/Casas.Qv3")) ||
                achado == dir.filePath(QStringLiteral("Planilhas/Exemplos/CASAS.QV3")))
        << achado.toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LocalizaArquivo(dir.filePath(QStringLiteral("Planilhas/Exemplos/casas.qv3"))), achado);
}

TEST(Arquivos, PastaTemporariaPrivadaEUnica) {
    const QString t = PastaTemporaria();
    ASSERT_FALSE(t.isEmpty());
    EXPECT_EQ(t, PastaTemporaria());
    EXPECT_TRUE(t.endsWith(u'/'));
    const QFileInfo info(t);
    EXPECT_TRUE(info.isDir());
    // No permission bit may be left to the group or to others.
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    // The trailing slash is cut because fileName() of a path that ends in one is empty. The X's
    // must have been replaced by a unique ending.
    EXPECT_NE(QFileInfo(t.chopped(1)).fileName(), QStringLiteral("orvan-XXXXXXXX"));
}

TEST(Arquivos, CopiaNaoTruncaODestinoAntesDeTerminar) {
    QTemporaryDir dir;
    const QString origem = dir.filePath(QStringLiteral("origem.db"));
    const QString destino = dir.filePath(QStringLiteral("Destino.db"));
    const QByteArray dados(200000, 'd');
    grava(origem, dados);
    grava(destino, "antigo");

    // With true as the last argument an existing destination makes the copy fail; with false it is
    // replaced.
    EXPECT_FALSE(CopiaArquivo(origem, destino, true));
    EXPECT_EQ(conteudo(destino), QByteArray("antigo"));

    // By default this signal ends the process when a write passes the limit; ignored, the write
    // just returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    // Only the soft limit drops, so an ordinary user can raise it again. The 200000 bytes of the
    // source cannot fit in 5000, and the copy breaks off part way.
    limite.rlim_cur = 5000;
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool copiou = CopiaArquivo(origem, destino, false);
    setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(copiou);
    EXPECT_EQ(conteudo(destino), QByteArray("antigo"));
    // Just the source and the old destination: no partial copy stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    EXPECT_TRUE(CopiaArquivo(origem, dir.filePath(QStringLiteral("DESTINO.DB")), false));
    EXPECT_EQ(conteudo(destino), dados);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("DESTINO.DB"))));
    EXPECT_FALSE(CopiaArquivo(dir.filePath(QStringLiteral("falta.db")), destino, false));
    EXPECT_EQ(conteudo(destino), dados);
}

TEST(Arquivos, LixeiraDoUsuario) {
    QTemporaryDir dir;
    // The user's data folder is pointed at the test folder: no real trash is touched, and the folder does not
    // exist yet, as on a fresh account.
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("dados")).toUtf8());
    EXPECT_FALSE(EnviaParaLixeira(dir.filePath(QStringLiteral("nao-existe.txt"))));
    const QString nome = dir.filePath(QStringLiteral("Apagar.txt"));
    grava(nome, "x");
    EXPECT_TRUE(EnviaParaLixeira(dir.filePath(QStringLiteral("apagar.TXT"))));
    EXPECT_FALSE(QFile::exists(nome));
    EXPECT_EQ(conteudo(dir.filePath(QStringLiteral("dados/Trash/files/Apagar.txt"))), QByteArray("x"));
    // A relative path here would mean that the trash was made in the current folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("files/Apagar.txt")));
    // A variable that was unset must be removed again, which is not the same as leaving it empty.
    if (antes.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", antes);
}

// The user's settings: seeded once from what the installation ships (found whatever the letter case), then his
// own; the installed folder, read-only here, is never written.
TEST(Arquivos, ConfiguracaoDoUsuarioSemeadaDaInstalacao) {
    QTemporaryDir programa, usuario;
    grava(programa.filePath("OrvanVizi.CNF"), "[Padrao]\r\nA=1\r\n");
    // The folder can be listed and its files read, but nothing can be created in it.
    QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::ExeOwner);
    DefinePastaDoPrograma(programa.path());
    // "novo" does not exist yet, so seeding has to create the folder too.
    DefinePastaDeConfiguracaoDoUsuario(usuario.path() + "/novo/");

    const QString copia = ArquivoDeConfiguracaoDoUsuario("OrvanVizi.cnf");
    EXPECT_EQ(QFileInfo(copia).absolutePath(), QFileInfo(usuario.path() + "/novo").absoluteFilePath());
    EXPECT_EQ(conteudo(copia), QByteArray("[Padrao]\r\nA=1\r\n"));
    EXPECT_TRUE(QFileInfo(copia).isWritable());
    // Content unlike the shipped one shows whether the next call seeds again over the user's
    // changes.
    grava(copia, "[Meu]\r\n");
    EXPECT_EQ(conteudo(ArquivoDeConfiguracaoDoUsuario("OrvanVizi.cnf")), QByteArray("[Meu]\r\n"))
        << "semeado uma vez só";

    // Nothing shipped: the name in the user's folder, for the program to create when it first writes.
    const QString nova = ArquivoDeConfiguracaoDoUsuario("Relatorio Orvan.CNO");
    EXPECT_EQ(QFileInfo(nova).absolutePath(), QFileInfo(copia).absolutePath());
    EXPECT_FALSE(QFileInfo::exists(nova));
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::Files), QStringList{"OrvanVizi.CNF"});

    // Without write permission QTemporaryDir could not remove the file inside when it goes out of
    // scope.
    QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}

// What a program writes beside itself stays there in an installation of the user's own, and goes to the user's
// folder where the program folder is not his to write.
TEST(Arquivos, PastaGravavelDoPrograma) {
    QTemporaryDir programa, usuario;
    DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    DefinePastaDoPrograma(programa.path());
    EXPECT_EQ(QDir(PastaGravavelDoPrograma()).canonicalPath(), QDir(programa.path()).canonicalPath());
    // Permission bits do not stop root, so the read-only case can only be tried as another user.
    if (geteuid() != 0) {
        QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(QDir(PastaGravavelDoPrograma()).canonicalPath(), QDir(usuario.path()).canonicalPath());
        EXPECT_TRUE(PastaGravavelDoPrograma().endsWith('/'));
        QFile::setPermissions(programa.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
    // GTEST_SKIP returns from the test, so it comes after the two folders are reset.
    if (geteuid() == 0) GTEST_SKIP() << "every folder is writable to root";
}
