// The installer as a user starts it, in a private home with its own XDG folders.
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "platform/ini/TIniFile.h"
#include "tests/tools/ExecDeEntrada.h"
#include "tests/tools/ImprimeQt.h"
#include "tests/tools/RetratoDaPasta.h"
#include "updates/tests/PacoteDeTeste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The desktop's own checker of menu entries; empty where it is not installed, and a test that needs it says so with
// a skip once the rest of it has run.
QString ValidadorDeEntradas() { return QStandardPaths::findExecutable("desktop-file-validate"); }

// The menu entries of every program in the folder of menu entries Menu pass the checker.
void ValidaEntradas(const QString& Validador, const QString& Menu) {
    for (const char* id : {"orvan-vivo", "qlm-vivo", "krq-vivo", "remover-orvan-vivo"}) {
        QProcess v;
        v.setProcessChannelMode(QProcess::MergedChannels);
        v.start(Validador, {Menu + id + ".desktop"});
        ASSERT_TRUE(v.waitForFinished()) << id;
        EXPECT_EQ(v.exitStatus(), QProcess::NormalExit) << id;
        EXPECT_EQ(v.exitCode(), 0) << id << ": " << v.readAll().toStdString();
    }
}

constexpr const char* SemValidador = "desktop-file-validate ausente: as entradas do menu não foram validadas";


class InstaladorSemJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        raiz = tmp.path();
        casa = raiz + "/casa";
        for (const char* p : {"/casa/.config", "/casa/.local/share", "/sistema/share", "/sistema/xdg", "/tmp", "/run"})
            QDir().mkpath(raiz + p);
        pasta = casa + "/Meus programas/Orvan \"Vivo\" 'q' $HOME `id` 100% ação";
        amb = QProcessEnvironment::systemEnvironment();
        amb.insert("HOME", casa);
        amb.insert("XDG_CONFIG_HOME", casa + "/.config");
        amb.insert("XDG_DATA_HOME", casa + "/.local/share");
        amb.insert("XDG_DATA_DIRS", raiz + "/sistema/share");
        amb.insert("XDG_CONFIG_DIRS", raiz + "/sistema/xdg");
        amb.insert("XDG_RUNTIME_DIR", raiz + "/run");
        amb.insert("TMPDIR", raiz + "/tmp");
    }

    int Executa(const QStringList& argumentos, QString* saida = nullptr) {
        return ExecutaPrograma(ORVAN_INSTALADOR, argumentos, saida);
    }
    // Modificador runs in the child before the program starts (a limit of its own).
    int ExecutaPrograma(const QString& programa, const QStringList& argumentos, QString* saida,
                        const std::function<void()>& Modificador = {}) {
        QProcess p;
        p.setProcessEnvironment(amb);
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (Modificador) p.setChildProcessModifier(Modificador);
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(120000));
        if (saida) *saida = QString::fromUtf8(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Starts the entry as the desktop does, with the installed program replaced for the while by one that notes how
    // it was started (its path and arguments); the installed one is put back.
    QStringList IniciaPelaEntrada(const QString& entrada, const QString& programa, const QString& arquivo) {
        const QString guardado = programa + ".instalado";
        if (!QFile::rename(programa, guardado)) return {"<programa ausente>"};
        QStringList r{"<não iniciado>"};
        const QString anotacao = raiz + "/anotacao";
        if (GravaProgramaQueAnota(programa) && IniciaEntrada(entrada, arquivo, anotacao, amb))
            r = EsperaAnotacao(anotacao);
        QFile::remove(programa);
        QFile::rename(guardado, programa);
        return r;
    }

    // The generator's update of the list of indexers ("Indexador novo"), extracted into the installation's program
    // folder as the updater does; the extraction's result.
    int32_t AtualizaIndexadores(const QString& instalacao, tUpdateFileSystem& pacote) {
        pacote.NomeDoModulo = "Q.L.M. Vivo";
        const QString arquivo = raiz + "/tmp/pacote.OPA";
        EXPECT_TRUE(pacote_teste::grava(
            arquivo,
            pacote_teste::monta({{"Indexadores.txt", "Indexador novo\r\n", true}}, "Q.L.M. Vivo", 1, 1, 12).bytes));
        const int32_t r = pacote.ExtraiPacote(arquivo, instalacao + "/Programas");
        QFile::remove(arquivo);
        return r;
    }

    // The installation's own removal program, without a window.
    int Remove(const QString& instalacao, QString* saida, QString* erros) {
        QProcess p;
        p.setProcessEnvironment(amb);
        p.start(instalacao + "/Programas/Remover Orvan Vivo", {"--sem-janela"});
        EXPECT_TRUE(p.waitForFinished(120000));
        *saida = QString::fromUtf8(p.readAllStandardOutput());
        *erros = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }

    // Whatever changed outside the installation folder and the XDG folders is a fault.
    void SoEscreveuOndeDevia(const QMap<QString, QByteArray>& antes) {
        const QStringList permitidas = {pasta + "/",        casa + "/.config/", casa + "/.local/share/",
                                        casa + "/Desktop/", raiz + "/tmp/",     raiz + "/run/"};
        const auto depois = RetratoDaPasta(raiz);
        const auto permitido = [&](const QString& c) {
            for (const QString& p : permitidas)
                if ((c + "/").startsWith(p) || p.startsWith(c + "/")) return true;
            return false;
        };
        for (auto it = depois.begin(); it != depois.end(); ++it)
            if (antes.value(it.key()) != it.value()) {
                EXPECT_TRUE(permitido(it.key())) << "escrito fora: " << it.key().toStdString();
            }
        // Inside those folders the installation takes away its own entries only; the user's files are checked
        // by name in the tests.
        for (auto it = antes.begin(); it != antes.end(); ++it)
            if (!depois.contains(it.key())) {
                EXPECT_TRUE(permitido(it.key())) << "apagado fora: " << it.key().toStdString();
            }
    }

    QTemporaryDir tmp;
    QString raiz, casa, pasta;
    QProcessEnvironment amb;
};

TEST_F(InstaladorSemJanela, RecusasNaoDeixamRastro) {
    Grava(casa + "/.config/arquivo", "x");
    const auto antes = RetratoDaPasta(raiz);
    const struct {
        const char* nome;
        QStringList argumentos;
    } casos[] = {
        {"componente desconhecido", {"--sem-janela", "--pasta", pasta, "--componentes", "orvan,xyz"}},
        {"opcao desconhecida", {"--sem-janela", "--pasta", pasta, "--depressa"}},
        {"sem pasta", {"--sem-janela"}},
        {"barra invertida", {"--sem-janela", "--pasta", casa + "/Orvan\\Vivo"}},
        {"fora de Windows-1252", {"--sem-janela", "--pasta", casa + "/Orvan \u4e2d"}},
        {"um arquivo", {"--sem-janela", "--pasta", casa + "/.config/arquivo"}},
        // Without "--sem-janela" an option is a mistyped unattended run: no wizard opens.
        {"opcao sem --sem-janela", {"--pasta", pasta}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString saida;
        EXPECT_EQ(Executa(c.argumentos, &saida), 2) << saida.toStdString();
        EXPECT_TRUE(saida.startsWith("erro=")) << saida.toStdString();
        EXPECT_TRUE(RetratoDaPasta(raiz) == antes);
    }
    // An unknown option is named, and the usage follows it.
    QString saida;
    EXPECT_EQ(Executa({"--sem-janela", "--pasta", pasta, "--depressa"}, &saida), 2);
    EXPECT_TRUE(saida.startsWith("erro=opção desconhecida ou incompleta: --depressa\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("Instalador --sem-janela --pasta PASTA")) << saida.toStdString();
    // "--help" prints the usage and writes nothing, with or without "--sem-janela".
    for (const QStringList& ajuda : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--sem-janela", "--help"}}) {
        SCOPED_TRACE(ajuda.join(' ').toStdString());
        EXPECT_EQ(Executa(ajuda, &saida), 0) << saida.toStdString();
        EXPECT_TRUE(saida.startsWith("Uso: Instalador")) << saida.toStdString();
        EXPECT_TRUE(saida.contains("--componentes orvan,planilhas,qlm,krq,bancos")) << saida.toStdString();
        EXPECT_TRUE(RetratoDaPasta(raiz) == antes);
    }
}

TEST_F(InstaladorSemJanela, InstalaEReinstalaNumaPastaDeNomeDificil) {
    // What the user already has: settings of other programs and a default application of his own.
    Grava(casa + "/.config/mimeapps.list", "[Default Applications]\ntext/plain=editor.desktop\n");
    Grava(casa + "/.local/share/applications/editor.desktop", "[Desktop Entry]\nName=Editor\n");
    const auto antes = RetratoDaPasta(raiz);
    // A tree built without the removal program carries no member for it: that one line fails, nothing else.
    const bool comRemocao = QFile::exists(QFileInfo(ORVAN_INSTALADOR).path() + "/I004.PL");
    QString saida;
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", pasta}, &saida), comRemocao ? 0 : 1) << saida.toStdString();
    EXPECT_TRUE(saida.endsWith(comRemocao ? "erros=0\n" : "erros=1\n")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Instalando arquivo Orvan Vivo")) << saida.toStdString();
    EXPECT_EQ(saida.count("** ERRO ** "), comRemocao ? 0 : 1);
    if (!comRemocao) {
        EXPECT_TRUE(saida.contains("** ERRO ** Obtendo arquivo Removedor"));
    }
    SoEscreveuOndeDevia(antes);

    // Every folder the installation made is in its manifest, the parent it had to make as well, so the removal can
    // take them away again.
    ManifestoDaInstalacao m;
    QString erro;
    ASSERT_TRUE(LeManifesto(pasta, m, erro)) << erro.toStdString();
    QStringList pastas;
    for (const auto& i : m.itens)
        if (i.classe == ClasseDoManifesto::Pasta) pastas << i.caminho;
    for (const QString& p : {casa + "/Meus programas", QString("."), QString("Programas"),
                             QString("Planilhas/exemplos"), casa + "/Desktop", casa + "/.local/share/icons"})
        EXPECT_TRUE(pastas.contains(p)) << p.toStdString();
    EXPECT_FALSE(pastas.contains(casa + "/.local/share/applications")); // it was there before

    // The example databases are registered under the names their structures give.
    QStringList bancos = TMemIniFile(pasta + "/Programas/BDADOS.INI").ReadSection("Nomes dos bancos de dados");
    bancos.sort();
    EXPECT_EQ(bancos, QStringList({"Apartamentos", "Armazém", "Casas", "Escritórios", "Imóveis", "Lojas", "Terrenos"}));

    const QString programa = pasta + "/Programas/Orvan Vivo";
    EXPECT_TRUE(QFileInfo(programa).isExecutable());
    const QString entrada = casa + "/.local/share/applications/orvan-vivo.desktop";
    EXPECT_EQ(IniciaPelaEntrada(entrada, programa, "/x/uma planilha.Qv3"),
              QStringList({programa, "/x/uma planilha.Qv3"}))
        << Le(entrada).toStdString();
    EXPECT_EQ(Le(casa + "/Desktop/orvan-vivo.desktop"), Le(entrada));
    if (comRemocao) {
        EXPECT_EQ(IniciaPelaEntrada(casa + "/.local/share/applications/remover-orvan-vivo.desktop",
                                    pasta + "/Programas/Remover Orvan Vivo", ""),
                  QStringList({pasta + "/Programas/Remover Orvan Vivo"}));
    }
    const QString validador = ValidadorDeEntradas();
    if (!validador.isEmpty()) ValidaEntradas(validador, casa + "/.local/share/applications/");
    EXPECT_EQ(Le(casa + "/.config/mimeapps.list"),
              "[Default Applications]\ntext/plain=editor.desktop\napplication/x-orvan-qv3=orvan-vivo.desktop\n");

    // The user's work and his own changes to the kept files survive a reinstallation.
    Grava(pasta + "/Planilhas/Minha avaliação.Qv3", "planilha");
    Grava(pasta + "/Bancos de dados/Clientes.db", "tabela");
    Grava(pasta + "/Laudos/laudo.rtf", "laudo");
    Grava(pasta + "/Programas/Atualizacao.cnf", "[Atualizacao]\r\nEndereco=https://meu.servidor/\r\n");
    // A line of the user's in the generator's list of indexers, which the installation ships as a template.
    const QByteArray indexadores = Le(pasta + "/Programas/Indexadores.txt") + "Meu indexador\r\n";
    Grava(pasta + "/Programas/Indexadores.txt", indexadores);
    const auto antesDaSegunda = RetratoDaPasta(raiz);
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", pasta, "--componentes", "orvan,qlm"}, &saida), comRemocao ? 0 : 1)
        << saida.toStdString();
    SoEscreveuOndeDevia(antesDaSegunda);
    EXPECT_EQ(Le(pasta + "/Planilhas/Minha avaliação.Qv3"), "planilha");
    EXPECT_EQ(Le(pasta + "/Bancos de dados/Clientes.db"), "tabela");
    EXPECT_EQ(Le(pasta + "/Laudos/laudo.rtf"), "laudo");
    EXPECT_TRUE(QFile::exists(pasta + "/Planilhas/exemplos/Terrenos - regressão.Qv3"));
    EXPECT_EQ(Le(pasta + "/Programas/Atualizacao.cnf"), "[Atualizacao]\r\nEndereco=https://meu.servidor/\r\n");
    // The changed template stays, as the removal would keep it, and the log says so.
    EXPECT_EQ(Le(pasta + "/Programas/Indexadores.txt"), indexadores);
    EXPECT_TRUE(saida.contains("[ok] Arquivo alterado depois da instalação anterior. Mantendo arquivo alterado: "
                               "Indexadores.txt\n"))
        << saida.toStdString();
    EXPECT_FALSE(saida.contains("Apagando arquivo anterior Indexadores.txt")) << saida.toStdString();
    EXPECT_FALSE(QFile::exists(casa + "/.local/share/applications/krq-vivo.desktop"));
    EXPECT_TRUE(QFile::exists(casa + "/.local/share/applications/qlm-vivo.desktop"));
    EXPECT_TRUE(QFile::exists(casa + "/.local/share/applications/editor.desktop"));
    if (validador.isEmpty()) GTEST_SKIP() << SemValidador;
}

// An update keeps the generator's list of indexers once the user added a line to it, as a reinstallation does: the
// new list goes beside it. The removal then keeps the user's list and takes the new one, which nobody changed.
TEST_F(InstaladorSemJanela, AtualizacaoMantemOModeloQueOUsuarioAlterou) {
    if (!QFile::exists(QFileInfo(ORVAN_INSTALADOR).path() + "/I004.PL"))
        GTEST_SKIP() << "a mídia desta árvore não leva o programa de remoção";
    QString saida, erros;
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", pasta}, &saida), 0) << saida.toStdString();
    const QString indexadores = pasta + "/Programas/Indexadores.txt";
    const QByteArray doUsuario = Le(indexadores) + "Meu indexador\r\n";
    Grava(indexadores, doUsuario);

    tUpdateFileSystem pacote;
    ASSERT_EQ(AtualizaIndexadores(pasta, pacote), 0);
    EXPECT_EQ(Le(indexadores), doUsuario);
    EXPECT_EQ(Le(indexadores + ".novo"), "Indexador novo\r\n");
    EXPECT_EQ(pacote.ArquivosMantidos, QStringList{indexadores});

    ASSERT_EQ(Remove(pasta, &saida, &erros), 0) << saida.toStdString() << erros.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Mantendo arquivo alterado depois da instalação [Programas/Indexadores.txt]"))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Apagando arquivo [Programas/Indexadores.txt.novo]")) << saida.toStdString();
    EXPECT_EQ(Le(indexadores), doUsuario);
    EXPECT_FALSE(QFile::exists(indexadores + ".novo"));
    EXPECT_FALSE(QFile::exists(pasta + "/Programas/Q.L.M. Vivo"));
}

// A folder name with any of the characters that mean something to a shell or to a desktop entry: each program
// starts from its menu entry and from its desktop copy, the statistics program with the file it is given.
TEST_F(InstaladorSemJanela, EntradasIniciamOsProgramasEmPastasDeNomesDificeis) {
    const char* const nomes[] = {
        "Orvan ação",     "Orvan \"Vivo\"",
        "Orvan 'Vivo'",   "Orvan $HOME",
        "Orvan 100%",     "Orvan #1",
        "Orvan a;b",      "Orvan a=b",
        "Orvan a=b 100%", "Orvan \"Vivo\" 'q' $HOME #1 a;b 100% a=b ação",
    };
    const struct {
        const char* id;
        const char* programa;
        const char* arquivo;
        bool naAreaDeTrabalho;
    } programas[] = {
        {"orvan-vivo", "Orvan Vivo", "/x/uma planilha.Qv3", true},
        {"qlm-vivo", "Q.L.M. Vivo", "", true},
        {"krq-vivo", "K.R.Q. Vivo", "", true},
        {"remover-orvan-vivo", "Remover Orvan Vivo", "", false},
    };
    for (const char* nome : nomes) {
        SCOPED_TRACE(nome);
        const QString destino = casa + "/" + QString::fromUtf8(nome);
        QString saida;
        ASSERT_LE(Executa({"--sem-janela", "--pasta", destino, "--componentes", "orvan,qlm,krq"}, &saida), 1)
            << saida.toStdString();
        for (const auto& p : programas) {
            SCOPED_TRACE(p.id);
            const QString programa = destino + "/Programas/" + p.programa;
            // A tree built without the removal program installs none.
            if (!QFile::exists(programa)) continue;
            QStringList esperado{programa};
            if (*p.arquivo) esperado << p.arquivo;
            QStringList entradas{casa + "/.local/share/applications/" + p.id + ".desktop"};
            if (p.naAreaDeTrabalho) entradas << casa + "/Desktop/" + p.id + ".desktop";
            for (const QString& entrada : entradas)
                EXPECT_EQ(IniciaPelaEntrada(entrada, programa, p.arquivo), esperado) << Le(entrada).toStdString();
        }
    }
}

// An installation for every user puts the menu entries where every user finds them, and the desktop copies on
// the desktop of the user who installs: both start the programs.
TEST_F(InstaladorSemJanela, ParaTodosOsUsuariosComCopiasNaAreaDeTrabalho) {
    if (::geteuid() != 0) GTEST_SKIP() << "a instalação para todos os usuários pede o administrador";
    const QString destino = casa + "/Orvan a=b 100%";
    QString saida;
    ASSERT_LE(
        Executa({"--sem-janela", "--pasta", destino, "--componentes", "orvan,krq", "--todos-os-usuarios"}, &saida), 1)
        << saida.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Criando atalho para módulo de estatística do Orvan Vivo")) << saida.toStdString();
    for (const char* id : {"orvan-vivo", "krq-vivo"}) {
        SCOPED_TRACE(id);
        const QString programa =
            destino + (id == QString("krq-vivo") ? "/Programas/K.R.Q. Vivo" : "/Programas/Orvan Vivo");
        EXPECT_FALSE(QFile::exists(casa + "/.local/share/applications/" + id + ".desktop"));
        for (const QString& entrada :
             {raiz + "/sistema/share/applications/" + id + ".desktop", casa + "/Desktop/" + id + ".desktop"})
            EXPECT_EQ(IniciaPelaEntrada(entrada, programa, ""), QStringList({programa})) << entrada.toStdString();
    }
}

} // namespace

namespace {

// Installations of one user in three folders, each made after the one before. Each later one rewrites the menu
// entries, the desktop copies and the ".Qv3" default program under the same names. Removing an earlier one leaves
// every one of them, with the icons and the MIME type that serve them, as the later one wrote them; removing the
// later one while the earlier one is still there gives them back to the earlier one, rewritten to start its
// programs; the last removal takes them away. Neither installer nor removal touches an installation while one of
// its programs runs.
class DuasInstalacoes : public InstaladorSemJanela {
protected:
    // What the installations wrote outside their folders.
    QMap<QString, QByteArray> Entradas() {
        QMap<QString, QByteArray> r = RetratoDaPasta(casa + "/.local/share");
        r.insert(RetratoDaPasta(casa + "/Desktop"));
        r.insert(casa + "/.config/mimeapps.list", Le(casa + "/.config/mimeapps.list"));
        return r;
    }
    // The entries changed, gone ("-") or added ("+") since antes.
    QStringList EntradasMudadas(const QMap<QString, QByteArray>& antes) {
        const auto agora = Entradas();
        QStringList r;
        for (auto it = antes.begin(); it != antes.end(); ++it)
            if (!agora.contains(it.key()))
                r << "-" + it.key();
            else if (agora.value(it.key()) != it.value())
                r << it.key();
        for (auto it = agora.begin(); it != agora.end(); ++it)
            if (!antes.contains(it.key())) r << "+" + it.key();
        return r;
    }
};

TEST_F(DuasInstalacoes, CadaRemocaoDeixaAsEntradasDaOutraInstalacao) {
    if (!QFile::exists(QFileInfo(ORVAN_INSTALADOR).path() + "/I004.PL"))
        GTEST_SKIP() << "a mídia desta árvore não leva o programa de remoção";
    const QString a = casa + "/Orvan A", b = casa + "/Orvan B", c = casa + "/Orvan C";
    QString saida, erros;
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", a}, &saida), 0) << saida.toStdString();
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", b}, &saida), 0) << saida.toStdString();
    const auto deB = Entradas();
    const QString menu = casa + "/.local/share/applications/";
    EXPECT_TRUE(Le(menu + "orvan-vivo.desktop").contains("Orvan B/Programas/Orvan Vivo"));

    // While a program of B runs, neither the installer nor B's removal touches B, and neither asks for an [OK]
    // that nobody can press.
    const QString aberto = b + "/Programas/K.R.Q. Vivo (aberto)";
    ASSERT_TRUE(QFile::copy("/bin/sleep", aberto));
    QFile::setPermissions(aberto, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess programa;
    programa.start(aberto, {"600"});
    ASSERT_TRUE(programa.waitForStarted());
    const auto antes = RetratoDaPasta(raiz);
    EXPECT_EQ(Executa({"--sem-janela", "--pasta", b}, &saida), 2) << saida.toStdString();
    EXPECT_TRUE(saida.startsWith("erro=")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("K.R.Q. Vivo (aberto)")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("[OK]")) << saida.toStdString();
    EXPECT_EQ(Remove(b, &saida, &erros), 2) << saida.toStdString() << erros.toStdString();
    EXPECT_TRUE(erros.contains("K.R.Q. Vivo (aberto)")) << erros.toStdString();
    EXPECT_FALSE(erros.contains("[OK]")) << erros.toStdString();
    EXPECT_TRUE(RetratoDaPasta(raiz) == antes);
    programa.kill();
    programa.waitForFinished();
    QFile::remove(aberto);

    // The user ran the database programs of both: the user's copy of the registry knows their data and backup
    // folders.
    const QString registro = casa + "/.config/Orvan Vivo/BDADOS.INI";
    QDir().mkpath(QFileInfo(registro).path());
    for (const QString& i : {a, b})
        ASSERT_TRUE(TrazInstalacaoParaACopia("BDADOS.INI", i + "/Programas/BDADOS.INI", registro,
                                             IdentidadeDaInstalacao(i + "/Programas/")));
    const QString secaoDoBackup = "Pastas de backup das instalações";
    ASSERT_EQ(TMemIniFile(registro).ReadSection(secaoDoBackup).size(), 2);

    // An update replaced a template of A: A's record knows it as the update wrote it, so the removal takes it.
    {
        tUpdateFileSystem pacote;
        ASSERT_EQ(AtualizaIndexadores(a, pacote), 0);
    }

    ASSERT_EQ(Remove(a, &saida, &erros), 0) << saida.toStdString() << erros.toStdString();
    // The log begins with the removal program's version, as the window's does (the manifest holds the installer's).
    EXPECT_TRUE(saida.startsWith("Início de remoção de Orvan Vivo Beta 1.1.4\n")) << saida.toStdString();
    // The removal without a window has its services: nothing is said of a link left unset.
    EXPECT_FALSE(erros.contains("Interface usada sem estar instalada")) << erros.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Mantendo o vínculo dos arquivos [.QV3] com a outra instalação"))
        << saida.toStdString();
    EXPECT_TRUE(saida.contains("[ok] Apagando arquivo [Programas/Indexadores.txt]")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("Mantendo arquivo alterado")) << saida.toStdString();
    EXPECT_FALSE(QFile::exists(a + "/Programas/Orvan Vivo"));
    EXPECT_TRUE(Entradas() == deB);
    EXPECT_EQ(Le(casa + "/.config/mimeapps.list"),
              "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\n");
    // The user's copy forgets A's backup folder, which the removal took away; B's stays.
    ASSERT_FALSE(QFileInfo::exists(a + "/Backup"));
    const TMemIniFile copia(registro);
    EXPECT_EQ(copia.ReadSection(secaoDoBackup), QStringList{IdentidadeDaInstalacao(b + "/Programas/")});

    // C takes B's entries over; C's removal gives them back to B, which is still there.
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", c}, &saida), 0) << saida.toStdString();
    EXPECT_TRUE(Le(menu + "orvan-vivo.desktop").contains("Orvan C/Programas/Orvan Vivo"));
    ASSERT_EQ(Remove(c, &saida, &erros), 0) << saida.toStdString() << erros.toStdString();
    EXPECT_TRUE(
        saida.contains("[ok] Devolvendo [" + menu + "orvan-vivo.desktop] à instalação do Orvan Vivo em [" + b + "]"))
        << saida.toStdString();
    EXPECT_FALSE(QFile::exists(c + "/Programas/Orvan Vivo"));
    // Every menu entry and desktop copy, with the icons, the MIME type and the default program of ".Qv3", is again
    // as B's own installation wrote it, and starts B's programs.
    EXPECT_TRUE(Entradas() == deB);
    const QString programaDeB = b + "/Programas/Orvan Vivo";
    EXPECT_EQ(IniciaPelaEntrada(casa + "/Desktop/orvan-vivo.desktop", programaDeB, "/x/uma planilha.Qv3"),
              QStringList({programaDeB, "/x/uma planilha.Qv3"}));
    const QString validador = ValidadorDeEntradas();
    if (!validador.isEmpty()) ValidaEntradas(validador, menu);

    // B's removal, the last one, leaves no entry and no default program behind.
    ASSERT_EQ(Remove(b, &saida, &erros), 0) << saida.toStdString() << erros.toStdString();
    EXPECT_FALSE(saida.contains("Devolvendo")) << saida.toStdString();
    for (const char* id : {"orvan-vivo", "qlm-vivo", "krq-vivo", "remover-orvan-vivo"}) {
        EXPECT_FALSE(QFile::exists(menu + id + ".desktop")) << id;
        EXPECT_FALSE(QFile::exists(casa + "/Desktop/" + id + ".desktop")) << id;
    }
    EXPECT_FALSE(QFile::exists(casa + "/.local/share/mime/packages/orvan-vivo.xml"));
    EXPECT_FALSE(QDirIterator(casa + "/.local/share/icons", QDir::Files, QDirIterator::Subdirectories).hasNext());
    EXPECT_FALSE(Le(casa + "/.config/mimeapps.list").contains("orvan"));
    if (validador.isEmpty()) GTEST_SKIP() << SemValidador;
}

// An installation that could not write its removal program, or a file every program needs, takes over nothing from
// an installation that works: X3's menu entries, desktop copies, icons, MIME type and ".Qv3" default program stay
// byte for byte, and no removal entry is written for a removal program that is not there.
TEST_F(DuasInstalacoes, InstalacaoIncompletaNaoTomaAsEntradasDeOutra) {
    const QString midia = QFileInfo(ORVAN_INSTALADOR).path();
    if (!QFile::exists(midia + "/I004.PL")) GTEST_SKIP() << "a mídia desta árvore não leva o programa de remoção";
    QString saida;
    ASSERT_EQ(Executa({"--sem-janela", "--pasta", casa + "/Orvan X3"}, &saida), 0) << saida.toStdString();
    const auto deX3 = Entradas();
    const QString nova = casa + "/Orvan X4";

    // Every file larger than half the removal program fails (a size limit of the child, with the signal of a file
    // too large ignored so that the write fails instead), the programs among them; the settings are written.
    {
        // The size of a gzip member's contents is in its last four bytes.
        const QByteArray membro = Le(midia + "/I004.PL");
        ASSERT_GT(membro.size(), 4);
        quint32 tamanho = 0;
        for (int i = 0; i < 4; ++i) tamanho |= quint32(quint8(membro[membro.size() - 4 + i])) << (8 * i);
        const rlim_t limite = tamanho / 2;
        ASSERT_GT(limite, rlim_t(64 * 1024)) << "o manifesto e as configurações devem caber no limite";
        const int r = ExecutaPrograma(ORVAN_INSTALADOR, {"--sem-janela", "--pasta", nova}, &saida, [limite] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit l{limite, limite};
            setrlimit(RLIMIT_FSIZE, &l);
        });
        EXPECT_EQ(r, 1) << saida.toStdString();
        EXPECT_TRUE(saida.contains("** ERRO ** Instalando arquivo Removedor\n")) << saida.toStdString();
        EXPECT_TRUE(saida.contains("[ok] Instalando arquivo Atualizacao.cnf\n")) << saida.toStdString();
        EXPECT_FALSE(saida.contains("Criando entrada do Programa de remoção")) << saida.toStdString();
        EXPECT_FALSE(QFile::exists(nova + "/Programas/Remover Orvan Vivo"));
        EXPECT_EQ(EntradasMudadas(deX3).join("\n"), "");
    }

    // A folder that takes only so many files (a small file system of its own, with a limit on its files): each run
    // fails one file later, down to the run in which only the update settings fail, after the statistics program and
    // its own settings were written. None takes anything over.
    const auto executaNaPastaLimitada = [&](int arquivos, QString* saida) {
        return ExecutaPrograma(
            QStringLiteral("unshare"),
            {"--user", "--map-root-user", "--mount", "sh", "-c",
             "mount -t tmpfs -o size=64m,nr_inodes=\"$1\" tmpfs \"$2\" || exit 99; shift 2; exec \"$@\"", "sh",
             QString::number(arquivos), nova, ORVAN_INSTALADOR, "--sem-janela", "--pasta", nova, "--componentes",
             "orvan"},
            saida);
    };
    ASSERT_TRUE(QDir().mkpath(nova));
    if (QStandardPaths::findExecutable("unshare").isEmpty() || executaNaPastaLimitada(1, &saida) == 99)
        GTEST_SKIP() << "não é possível montar aqui um sistema de arquivos pequeno: " << saida.toStdString();
    bool soAsConfiguracoesDeAtualizacao = false;
    for (int arquivos = 4; arquivos < 40 && !soAsConfiguracoesDeAtualizacao; ++arquivos) {
        SCOPED_TRACE(arquivos);
        ASSERT_EQ(executaNaPastaLimitada(arquivos, &saida), 1) << saida.toStdString();
        EXPECT_EQ(EntradasMudadas(deX3).join("\n"), "") << saida.toStdString();
        // A removal entry only for a removal program in place.
        if (saida.contains("Criando entrada do Programa de remoção")) {
            EXPECT_TRUE(saida.contains("[ok] Renomeando novo programa de remoção")) << saida.toStdString();
        }
        soAsConfiguracoesDeAtualizacao = saida.contains("[ok] Instalando arquivo Orvan Vivo\n") &&
                                         saida.contains("[ok] Instalando arquivo OrvanVizi.cnf\n");
        if (soAsConfiguracoesDeAtualizacao) {
            EXPECT_TRUE(saida.contains("** ERRO ** Instalando arquivo Atualizacao.cnf\n")) << saida.toStdString();
        }
    }
    EXPECT_TRUE(soAsConfiguracoesDeAtualizacao);
}

} // namespace
