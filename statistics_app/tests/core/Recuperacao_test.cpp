// Where the recovery copy goes and the name it takes.
#include "platform/arquivos/Arquivos.h"
#include "statistics_app/core/Recuperacao.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Recuperacao, NomeDaCopiaEOPrimeiroLivre) {
    const QString nbsp = QStringLiteral("\u00A0");
    const struct {
        const char* nome;
        QString arquivo;
        QStringList existentes;
        QString esperado;
    } casos[] = {
        {"livre", "/dados/Casa.Qv3", {}, "Casa (recuperado).Qv3"},
        {"primeiro ocupado", "/dados/Casa.Qv3", {"Casa (recuperado).Qv3"}, "Casa (recuperado) [1].Qv3"},
        {"dois ocupados",
         "/dados/Casa.Qv3",
         {"Casa (recuperado).Qv3", "Casa (recuperado) [1].Qv3"},
         "Casa (recuperado) [2].Qv3"},
        {"nunca gravada", "Planilha" + nbsp + ".Qv3", {}, "Planilha" + nbsp + " (recuperado).Qv3"},
        {"pontos no nome", "/dados/Casa.v2.Qv3", {}, "Casa.v2 (recuperado).Qv3"},
        {"com brancos", "/meus dados/Casa Verde.Qv3", {}, "Casa Verde (recuperado).Qv3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QSet<QString> ocupados;
        for (const QString& e : c.existentes) ocupados.insert(QStringLiteral("/rec/") + e);
        EXPECT_EQ(NomeDaCopiaDeRecuperacao(QStringLiteral("/rec/"), c.arquivo,
                                           [&](const QString& n) { return ocupados.contains(n); }),
                  QStringLiteral("/rec/") + c.esperado);
    }
}

TEST(Recuperacao, PastaAoLadoDosProgramas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Programas"))));
    DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
    DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));

    // Created when missing.
    EXPECT_EQ(PastaDeRecuperacao(), dir.filePath(QStringLiteral("planilhas recuperadas/")));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("planilhas recuperadas"))).isDir());

    // An existing folder is found whatever the case of its letters.
    ASSERT_TRUE(
        QDir(dir.path()).rename(QStringLiteral("planilhas recuperadas"), QStringLiteral("Planilhas Recuperadas")));
    EXPECT_EQ(PastaDeRecuperacao(), dir.filePath(QStringLiteral("Planilhas Recuperadas/")));

    // A file in the way: the copy goes to the program folder.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Planilhas Recuperadas")));
    QFile bloqueio(dir.filePath(QStringLiteral("planilhas recuperadas")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    EXPECT_EQ(PastaDeRecuperacao(), PastaDoPrograma());
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}
