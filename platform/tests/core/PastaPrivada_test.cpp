// The user's private folder for the files handed between the programs under fixed names.
#include "platform/arquivos/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modo(const QString& pasta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pasta).constData(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

struct PastaPrivada : ::testing::Test {
    void TearDown() override { DefinePastaPrivadaDoUsuario(QString()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PastaPrivada, CriadaFechadaAosOutrosEEstavel) {
    const QString pasta = dir.filePath(QStringLiteral("troca"));
    DefinePastaPrivadaDoUsuario(pasta);
    EXPECT_EQ(PastaPrivadaDoUsuario(), pasta + QLatin1Char('/'));
    EXPECT_EQ(modo(pasta), 0700u);
    EXPECT_EQ(PastaPrivadaDoUsuario(), pasta + QLatin1Char('/'));

    // A folder of ours left open to others is closed again.
    ASSERT_EQ(::chmod(QFile::encodeName(pasta).constData(), 0777), 0);
    EXPECT_EQ(PastaPrivadaDoUsuario(), pasta + QLatin1Char('/'));
    EXPECT_EQ(modo(pasta), 0700u);
}

TEST_F(PastaPrivada, RecusaOQueNaoEPastaDoUsuario) {
    const QString alvo = dir.filePath(QStringLiteral("alvo"));
    ASSERT_TRUE(QDir().mkpath(alvo));
    const struct {
        const char* nome;
        std::function<bool(const QString&)> prepara;
    } casos[] = {
        {"link para outra pasta", [&](const QString& p) { return QFile::link(alvo, p); }},
        {"arquivo",
         [](const QString& p) {
             QFile f(p);
             return f.open(QIODevice::WriteOnly);
         }},
        {"pasta de outro usuario",
         [](const QString& p) {
             // Only the superuser can give a folder away.
             return ::geteuid() == 0 && QDir().mkpath(p) &&
                    ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0;
         }},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString p = dir.filePath(QStringLiteral("caso%1").arg(++n));
        if (!c.prepara(p)) continue;
        DefinePastaPrivadaDoUsuario(p);
        EXPECT_EQ(PastaPrivadaDoUsuario(), QString());
    }
}

TEST_F(PastaPrivada, SobAPastaDeExecucaoDoUsuario) {
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    const bool tinha = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    DefinePastaPrivadaDoUsuario(QString());
    const QString pasta = PastaPrivadaDoUsuario();
    if (tinha)
        qputenv("XDG_RUNTIME_DIR", antes);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(pasta, dir.filePath(QStringLiteral("orvan-vivo/")));
    EXPECT_EQ(modo(dir.filePath(QStringLiteral("orvan-vivo"))), 0700u);
}
