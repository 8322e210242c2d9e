#include "platform/xdg/EntradasXdg.h"
#include "tests/tools/ExecDeEntrada.h"
#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Each entry starts its program, found at its exact path and given the file, whatever the path holds: the entry
// is started as the desktop starts it (tests/tools/ExecDeEntrada.h) and the program notes how it was started.
TEST(EntradasXdg, EntradaIniciaOProgramaPeloCaminhoExato) {
    const char* const nomes[] = {
        "/opt/Orvan/Orvan Vivo",
        "/opt/Orvan \"Vivo\"/p",
        "/opt/Orvan 'Vivo'/p",
        "/opt/$HOME/p",
        "/opt/`id`/p",
        "/opt/barra\\invertida/p",
        "/opt/100%/p",
        "/opt/%f %u/p",
        "/opt/a;b&c|d<e>f(g)h#i*j?k~/p",
        "/opt/ação é/p",
        "/opt/tab\there/p",
        "/opt/fim\\",
        "/opt/\\\"$`%/p",
        "/opt/a=b/p",
        "/opt/Orvan a=b 100%/p",
        "/opt/=/%%=%/p",
        "/opt/Orvan \"Vivo\" 'q' $HOME #1 a;b 100% a=b ação/p",
    };
    QTemporaryDir tmp;
    const QString arquivo = "/x/uma planilha.Qv3";
    for (const char* n : nomes) {
        SCOPED_TRACE(n);
        const QString programa = tmp.path() + QString::fromUtf8(n);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(programa).path()));
        ASSERT_TRUE(GravaProgramaQueAnota(programa));
        TEntradaDeAplicativo e;
        e.Nome = "Orvan Vivo";
        e.Programa = programa;
        e.CodigoDeCampo = "%f";
        const QString entrada = tmp.path() + "/orvan-vivo.desktop";
        QFile f(entrada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(TextoDaEntrada(e));
        f.close();
        const QString anotacao = tmp.path() + "/anotacao";
        EXPECT_TRUE(IniciaEntrada(entrada, arquivo, anotacao));
        EXPECT_EQ(EsperaAnotacao(anotacao), QStringList({programa, arquivo})) << TextoDaEntrada(e).toStdString();
    }
    // Plain paths stay unquoted.
    EXPECT_EQ(ArgumentoDeExec("/usr/bin/orvan"), "/usr/bin/orvan");
}

TEST(EntradasXdg, ValoresDeTexto) {
    const struct {
        const char *texto, *escrito;
    } casos[] = {
        {"/opt/Orvan Vivo/p", "/opt/Orvan Vivo/p"},          {" inicio", "\\sinicio"},     {"a\\b", "a\\\\b"},
        {"linha\nnova\ttab\rcr", "linha\\nnova\\ttab\\rcr"}, {"100% \"$`'", "100% \"$`'"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(EscapaValorDeEntrada(QString::fromUtf8(c.texto)), QString::fromUtf8(c.escrito));
        // Read back from an entry, the text comes back whole; the same key of another group does not count.
        const QByteArray entrada =
            "[Outro]\nName=nao\n[Desktop Entry]\nType=Application\nName = " + QByteArray(c.escrito) +
            "\r\nIcon=x\n[Desktop Action a]\nName=nao\n";
        EXPECT_EQ(ValorDaChaveDaEntrada(entrada, "Name"), QString::fromUtf8(c.texto)) << c.escrito;
    }
    EXPECT_EQ(ValorDaChaveDaEntrada("[Desktop Entry]\nName=x\n", "TryExec"), QString());
}

TEST(EntradasXdg, EntradaValidaPeloValidador) {
    const QString validador = QStandardPaths::findExecutable("desktop-file-validate");
    if (validador.isEmpty()) GTEST_SKIP() << "desktop-file-validate ausente";
    QTemporaryDir tmp;
    TEntradaDeAplicativo e;
    e.Nome = "Orvan Vivo";
    e.Comentario = "Módulo de estatística do Orvan Vivo";
    e.Programa = "/opt/Orvan \"Vivo\" 'q' $HOME `id` 100% ação\\x/Programas/Orvan Vivo";
    e.CodigoDeCampo = "%f";
    e.Icone = "/opt/ícone $ \\x.png";
    e.TipoMime = "application/x-orvan-qv3";
    e.Categorias = "Office;";
    const QString arq = tmp.path() + "/orvan-vivo.desktop";
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TextoDaEntrada(e));
    f.close();
    QProcess v;
    v.setProcessChannelMode(QProcess::MergedChannels);
    v.start(validador, {arq});
    ASSERT_TRUE(v.waitForFinished());
    EXPECT_EQ(v.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(v.exitCode(), 0) << v.readAll().toStdString();
}

TEST(EntradasXdg, AplicativoPadraoMantemOResto) {
    const struct {
        const char *nome, *antes, *depois;
    } casos[] = {
        {"arquivo vazio", "", "[Default Applications]\nx/y=o.desktop\n"},
        {"sem o grupo", "[Added Associations]\na/b=c.desktop\n",
         "[Added Associations]\na/b=c.desktop\n\n[Default Applications]\nx/y=o.desktop\n"},
        {"grupo com outras chaves",
         "[Default Applications]\na/b=c.desktop\n\n[Added Associations]\nx/y=outro.desktop\n",
         "[Default Applications]\na/b=c.desktop\nx/y=o.desktop\n\n[Added Associations]\nx/y=outro.desktop\n"},
        {"chave antiga trocada", "[Default Applications]\nx/y=velho.desktop\na/b=c.desktop\n",
         "[Default Applications]\nx/y=o.desktop\na/b=c.desktop\n"},
        {"ja definido", "[Default Applications]\nx/y=o.desktop\n", "[Default Applications]\nx/y=o.desktop\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(DefineAplicativoPadrao(c.antes, "x/y", "o.desktop"), QByteArray(c.depois));
    }
}

TEST(EntradasXdg, AreaDeTrabalhoDeUserDirs) {
    QTemporaryDir tmp;
    const QString arq = tmp.path() + "/user-dirs.dirs";
    const struct {
        const char *nome, *conteudo, *esperado;
    } casos[] = {
        {"relativa a HOME", "# c\nXDG_DESKTOP_DIR=\"$HOME/Área de trabalho\"\n", "/casa/Área de trabalho"},
        {"absoluta", "XDG_DESKTOP_DIR=\"/mesa\"\n", "/mesa"},
        {"relativa sem HOME", "XDG_DESKTOP_DIR=\"mesa\"\n", ""},
        {"ausente", "XDG_MUSIC_DIR=\"$HOME/Música\"\n", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        EXPECT_EQ(PastaDaAreaDeTrabalhoDeUserDirs(arq, "/casa"), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(PastaDaAreaDeTrabalhoDeUserDirs(tmp.path() + "/nao existe", "/casa"), "");
}

} // namespace
