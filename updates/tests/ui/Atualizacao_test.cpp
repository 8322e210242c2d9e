/*
 * Runs the update client and the updater's window against a local test server, with shell scripts
 * in place of the real programs. The fixture points the program and settings folders at a
 * temporary directory and swaps in its own settings and component window run. A test publishes a
 * package or sets the available version, calls the client, then checks the recorded messages, the
 * arguments the script wrote to chamado.txt and whether the main window is still open. Those
 * programs start detached, so their results are polled for, and an absence is asserted only after
 * the script has ended. The last tests use the updater's window alone, without the fixture.
 */
#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "tests/tools/ImprimeQt.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/tests/PacoteDeTeste.h"
#include "updates/tests/ServidorDeTeste.h"
#include "updates/ui/Qv_Update.h"
#include "updates/ui/Qv_UpdateComponentesOrvan.h"
#include "updates/ui/Qv_UpdateOrvanVizi.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

using namespace servidor_teste;

namespace {

// The token in clear, as the settings hold it. The updater receives it scrambled, so a test
// decodes the argument before comparing it.
const QString kFicha = QStringLiteral("ficha da interface");

// A stand-in for the updater program: it carries a file version and writes its arguments beside itself (with
// printf: the shell's echo would read a backslash of the scrambled token as an escape).
QByteArray atualizadorFalso(const char* versao) {
    // The version sits between \x01 bytes inside a shell comment, so the file carries it without
    // changing what the script does. Each argument gets a line of its own, and chamado() counts
    // those line ends to know the record is complete.
    return QByteArray("#!/bin/sh\n# \x01ORVAN-VERSAO-DO-ARQUIVO:") + versao +
           "\x01\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/chamado.txt\"\n";
}

// Google Test builds a new fixture for each test, so the folder, server and window start fresh.
// The folders, settings and component window hook set through it belong to the whole process, and
// TearDown has to put them back.
class ClienteDeAtualizacao : public ::testing::Test {
public:
    QTemporaryDir raiz;
    // Built from raiz, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    QString programas = raiz.path() + QStringLiteral("/Programas/");
    Servidor servidor{true};
    tConfiguracaoDeAtualizacao config;
    // The settings and the component window's run the test puts in place, until it ends.
    TTroca<std::optional<tConfiguracaoDeAtualizacao>> configuracao_;
    TTroca<tExecucaoDaJanelaDeComponentes::tExecuta> janelaDeComponentes_;
    // Indexed by module, with the main program at 0. The versions are held scrambled, so a test
    // has to write them through CodificaTexto.
    tVersoesDisponiveis disponiveis;
    QWidget janela;
    // Names of the packages that the replaced component window was asked to process, in order. It
    // shows whether a renewal took place.
    QStringList pacotesInstalados;
    // Set to false, it makes the replaced component window report a failure without processing
    // anything.
    bool renovacaoFunciona = true;

    void SetUp() override {
        QDir().mkpath(programas);
        DefinePastaDoPrograma(programas);
        DefinePastaDeConfiguracaoDoUsuario(programas);
        config.Endereco = servidor.base();
        config.Ficha = kFicha;
        config.CertificadosCA = {certificado()};
        configuracao_ = tConfiguracaoDosTestes::Substitui(config);
        PreparaVersoesDosModulos();
        // The installed version counts as 1.1.12 in these tests, so 1.2.0 is newer and the default
        // set-up leads to a hand-over.
        disponiveis.Versoes[0] = CodificaTexto(QStringLiteral("1.2.0"));
        disponiveis.Notas[0].clear();
        // Takes the place of the window's own run. Processa still does the real work, fetching
        // from the test server and installing into the programs folder; only the interaction is
        // left out. The failing branch sets a negative result and returns 0, as a run that
        // installed nothing.
        janelaDeComponentes_ = tExecucaoDaJanelaDeComponentes::Substitui([this](TFUpdate& j) {
            pacotesInstalados << j.Estado().NomeDoPacote;
            if (!renovacaoFunciona) {
                j.DefineResultado(-100);
                return 0;
            }
            j.Processa();
            return 1;
        });
        // Shown because the tests read its visibility: a successful hand-over closes it and a
        // failed one leaves it open.
        janela.resize(800, 600);
        janela.show();
    }
    // The hook on the component window captures this fixture, so it must be gone before the
    // fixture is destroyed.
    void TearDown() override {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
        configuracao_.Restaura();
        janelaDeComponentes_.Restaura();
    }
    // Writing the file is not enough: the owner's execute permission is what lets the script be
    // started as a process.
    void instalaAtualizador(const char* versao) {
        const QString a = programas + NomeDoAtualizador;
        pacote_teste::grava(a, atualizadorFalso(versao));
        QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The updater is started detached before the client returns: once no process runs the stand-in, whatever it
    // was going to write is written, and an absence can be asserted.
    bool nenhumAtualizadorEmExecucao() {
        // The kernel starts a script through its interpreter and passes the script's path as an
        // argument, so the path appears in the command line of the sh process while the script
        // runs.
        const QByteArray caminho = (programas + NomeDoAtualizador).toUtf8();
        QDeadlineTimer prazo(5000);
        while (!prazo.hasExpired()) {
            bool algum = false;
            for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                QFile c(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
                // An entry whose command line cannot be opened, such as that of a process that has
                // just ended, counts as no match.
                if (c.open(QIODevice::ReadOnly) && c.readAll().contains(caminho)) algum = true;
            }
            if (!algum) return true;
            QThread::msleep(20);
        }
        // Still running after five seconds. The answer is false, so a script that hangs makes the
        // test fail instead of passing as not called.
        return false;
    }
    // The wait has to come first. Looking for the file before the script has ended could miss a
    // record that is about to be written.
    bool naoChamado() { return nenhumAtualizadorEmExecucao() && !QFileInfo::exists(programas + "chamado.txt"); }
    QStringList chamado(int esperaMs = 5000) {
        QDeadlineTimer prazo(esperaMs);
        while (!prazo.hasExpired()) {
            const QByteArray b = pacote_teste::le(programas + "chamado.txt");
            // The file may be seen half written, so three line ends are required. trimmed() drops
            // the last one, otherwise split would add an empty fourth item.
            if (b.count('\n') >= 3) return QString::fromUtf8(b).trimmed().split('\n');
            QThread::msleep(20);
        }
        // An empty list on timeout. Callers that use value(2) then compare with an empty string
        // and fail without reading out of bounds.
        return {};
    }
    void publica(const QString& nome, const QByteArray& pacote) {
        servidor.rotas[nome] = {200, pacote};
        // The list is replaced and not extended, so it names just the package published last. Its
        // line has the form of sha256sum output: hexadecimal digest, two spaces, file name.
        servidor.rotas["SHA256SUMS"] = {200, QCryptographicHash::hash(pacote, QCryptographicHash::Sha256).toHex() +
                                                 "  " + nome.toUtf8() + "\n"};
    }
};

// The normal hand-over: no message, result 0, three arguments to the updater and the main window
// closed. The first argument is the path of the running program.
TEST_F(ClienteDeAtualizacao, EntregaAoAtualizadorSoUmaVersaoMaisNova) {
    instalaAtualizador("1.1.5.0");
    TGravadorMensagens gravador;
    EXPECT_EQ(ExecutaAtualizacao(ModuloDoOrvan, disponiveis, &janela), 0);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    const QStringList args = chamado();
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[0], QCoreApplication::applicationFilePath());
    EXPECT_EQ(DecodificaTexto(args[1]), kFicha);
    EXPECT_FALSE(args[1].contains('"'));
    // 1.2.0 becomes three digits per number: 001, 002 and 000.
    EXPECT_EQ(args[2], "001002000");
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(ClienteDeAtualizacao, VersaoIgualOuMaisVelhaNaoAtualiza) {
    instalaAtualizador("1.1.5.0");
    for (const char* disponivel : {"1.1.12", "1.1.11", "1.0.20"}) {
        SCOPED_TRACE(disponivel);
        disponiveis.Versoes[0] = CodificaTexto(QString::fromUtf8(disponivel));
        TGravadorMensagens gravador;
        EXPECT_EQ(ExecutaAtualizacao(ModuloDoOrvan, disponiveis, &janela), 0);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].Titulo, " Versão está atualizada ");
        EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("Seu ORVAN Vivo está atualizado!"));
        EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList({" Voltar ao ORVAN Vivo "}));
    }
    // One check after the loop covers the three versions, since nothing removes chamado.txt
    // between them.
    EXPECT_TRUE(naoChamado());
    EXPECT_TRUE(janela.isVisible());
}

// Each failure gives one message and leaves the window open. A missing updater returns 0 and not
// 3, because 3 makes the calling command add a general warning of its own.
TEST_F(ClienteDeAtualizacao, FalhasDaEntrega) {
    struct Caso {
        const char* nome;
        const char* disponivel;
        bool atualizador;
        bool ficha;
        uint8_t resultado;
        const char* trecho;
    } casos[] = {
        {"versão ilegível", "", true, true, 3, "Ocorreu um problema na identificação da versão"},
        {"versão sem código", "1.1000.0", true, true, 3, "Não foi possível identificar a versão atualizada"},
        {"sem atualizador", "1.2.0", false, true, 0, "Não foi encontrado o aplicativo"},
        {"sem ficha", "1.2.0", true, false, 3, "Não foi possível ativar o processo de atualização automática."},
    };
    // The first two cases fail at different steps. An empty version cannot be compared at all,
    // while 1.1000.0 passes as newer but yields no code, since 1000 needs four digits and the code
    // has three per number.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removed for every case, so that an updater installed by an earlier one does not hide its
        // absence in the case that needs it missing.
        QFile::remove(programas + NomeDoAtualizador);
        if (c.atualizador) instalaAtualizador("1.1.5.0");
        config.Ficha = c.ficha ? kFicha : QString();
        configuracao_ = tConfiguracaoDosTestes::Substitui(config);
        disponiveis.Versoes[0] = CodificaTexto(QString::fromUtf8(c.disponivel));
        TGravadorMensagens gravador;
        EXPECT_EQ(ExecutaAtualizacao(ModuloDoOrvan, disponiveis, &janela), c.resultado);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_TRUE(gravador.Mensagens[0].Texto.contains(QString::fromUtf8(c.trecho)))
            << gravador.Mensagens[0].Texto.toStdString();
        EXPECT_TRUE(janela.isVisible());
    }
    EXPECT_TRUE(naoChamado());
}

TEST_F(ClienteDeAtualizacao, ComandoRenovaUmAtualizadorAntigo) {
    struct Caso {
        const char* versao;
        bool renova;
    } casos[] = {{"1.1.4.0", true},  {"1.0.9.0", true},  {nullptr, true},
                 {"1.1.5.0", false}, {"1.2.0.0", false}, {"0.9.0.0", false}};
    // Must equal the name the command builds from its prefix and 001001005, the code of version
    // 1.1.5.
    const QString nome = QStringLiteral("AtualizaEXEs_001001005.OPA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao ? c.versao : "sem versão");
        if (c.versao)
            instalaAtualizador(c.versao);
        else
            pacote_teste::grava(programas + NomeDoAtualizador, "#!/bin/sh\n");
        // The package brings the updater of version 1.1.5.
        publica(nome,
                pacote_teste::monta({{NomeDoAtualizador, atualizadorFalso("1.1.5.0"), true}}, nome, 1, 1, 5).bytes);
        // The record of the previous case has to go, or chamado() would return it at once and the
        // check below would prove nothing.
        QFile::remove(programas + "chamado.txt");
        pacotesInstalados.clear();
        // The hand-over of the previous case closed the window.
        janela.show();
        TGravadorMensagens gravador({mrYes});
        bool marcado = false;
        // The sheet is neither visible nor altered, so the command asks its plain question once
        // and takes the recorder's yes.
        ExecutaComandoAtualizar(disponiveis, {&janela, [] { return false; }, [] { return false; },
                                              [] { return QString(); }, [] {}, [&](bool m) { marcado = m; }});
        EXPECT_EQ(pacotesInstalados, c.renova ? QStringList({nome}) : QStringList());
        // In the case without a version the old script writes nothing, so this record can come
        // only from the updater that the package installed.
        EXPECT_EQ(chamado().value(2), "001002000");
        // The command switches the mark on and then off again, so it must end false.
        EXPECT_FALSE(marcado);
        EXPECT_EQ(gravador.Mensagens.size(), 1);
    }
}

TEST_F(ClienteDeAtualizacao, RenovacaoQueFalhaEAvisadaEInterrompe) {
    instalaAtualizador("1.1.4.0");
    renovacaoFunciona = false;
    TGravadorMensagens gravador({mrYes});
    ExecutaComandoAtualizar(disponiveis, {&janela, [] { return false; }, [] { return false; }, [] { return QString(); },
                                          [] {}, [](bool) {}});
    // The first message is the confirmation and the second the general warning. The hand-over is
    // skipped, so it adds none of its own.
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_TRUE(gravador.Mensagens[1].Texto.startsWith("   Não foi possível fazer a atualização do Orvan Vivo."));
    EXPECT_TRUE(naoChamado());
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(ClienteDeAtualizacao, SemEnderecoOComandoDizPorQue) {
    instalaAtualizador("1.1.5.0");
    // This value counts as no address, so the command stops before its first question and the
    // recorder's yes stays unused.
    config.Endereco = EnderecoAConfigurar;
    configuracao_ = tConfiguracaoDosTestes::Substitui(config);
    TGravadorMensagens gravador({mrYes});
    ExecutaComandoAtualizar(disponiveis, {&janela, [] { return false; }, [] { return false; }, [] { return QString(); },
                                          [] {}, [](bool) {}});
    // Said at once: nothing is asked, downloaded or started, and the program stays open.
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains("endereço de atualização não configurado"));
    EXPECT_TRUE(naoChamado());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(servidor.pedidos.isEmpty());
}

TEST_F(ClienteDeAtualizacao, ComandoComPlanilhaAlterada) {
    instalaAtualizador("1.1.5.0");
    int fechamentos = 0;
    bool aberta = true;
    // The first close is refused (the user cancelled saving), the second closes the sheet.
    const tJanelaEmAtualizacao j{&janela,
                                 [&] { return aberta; },
                                 [] { return true; },
                                 [] { return QStringLiteral("/dados/Terrenos centro.Qv3"); },
                                 [&] { aberta = ++fechamentos < 2; },
                                 [](bool) {}};
    // Two answers, because the question comes twice. After the first yes the count is 1 and 1 < 2
    // keeps the sheet open, so the command asks again; after the second, 2 < 2 is false and the
    // loop ends.
    TGravadorMensagens gravador({mrYes, mrYes});
    ExecutaComandoAtualizar(disponiveis, j);
    EXPECT_EQ(fechamentos, 2);
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    // Only the base name of /dados/Terrenos centro.Qv3 is shown, without folder or extension.
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains("Podemos fechar o projeto Terrenos centro e processar"));
    EXPECT_EQ(chamado().value(2), "001002000");

    // "Não" ends the command with nothing closed or started.
    QFile::remove(programas + "chamado.txt");
    // The callbacks in j refer to these variables, so resetting them opens the sheet again for the
    // second run.
    aberta = true;
    fechamentos = 0;
    // The first recorder still exists here; the newer one takes the messages while it lives.
    TGravadorMensagens nao({mrNo});
    ExecutaComandoAtualizar(disponiveis, j);
    EXPECT_EQ(fechamentos, 0);
    EXPECT_EQ(nao.Mensagens.size(), 1);
    EXPECT_TRUE(naoChamado());
}

// The order of the decision matters: versions are compared first, so a note does not announce the
// version already installed. After that a note is shown even with the option off, and without a
// note the option decides. The text null counts as no note, whatever its case and surrounding
// spaces.
TEST_F(ClienteDeAtualizacao, AvisoDeNovaVersao) {
    struct Caso {
        const char* nome;
        const char* disponivel;
        bool opcao;
        const char* nota;
        int mensagens;
        int resultado;
        const char* titulo;
    } casos[] = {
        {"opção desligada sem nota", "1.2.0", false, "", 0, nvSemAviso, nullptr},
        {"nota NULL", "1.2.0", false, " null ", 0, nvSemAviso, nullptr},
        {"mesma versão", "1.1.12", true, "nota", 0, nvSemNovaVersao, nullptr},
        {"versão mais velha", "1.1.2", true, "", 0, nvSemNovaVersao, nullptr},
        {"nova versão", "2.0.0", true, "", 1, nvNaoMostrar, " Nova versão do ORVAN está disponível "},
        {"nova revisão", "1.1.13", true, "NULL", 1, nvNaoMostrar, " Nova revisão do ORVAN está disponível "},
        {"nota com opção desligada", "1.2.0", false, "Corrige o cálculo", 1, nvCancelar,
         " Uma atualização do ORVAN Vivo com MODIFICAÇÕES IMPORTANTES está disponível para atualização"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        disponiveis.Versoes[0] = CodificaTexto(QString::fromUtf8(c.disponivel));
        disponiveis.Notas[0] = QString::fromUtf8(c.nota);
        // The expected result is also the button the recorder presses, so the cases with a message
        // check that the choice reaches the caller unchanged.
        TGravadorMensagens gravador({}, c.resultado);
        EXPECT_EQ(VerificaNovaVersao(ModuloDoOrvan, disponiveis, c.opcao), c.resultado);
        ASSERT_EQ(gravador.Mensagens.size(), c.mensagens);
        // Cases without a message have no title; reading the first entry of the empty list would
        // be out of bounds.
        if (c.titulo) {
            EXPECT_EQ(gravador.Mensagens[0].Titulo, QString::fromUtf8(c.titulo));
        }
    }
}

TEST_F(ClienteDeAtualizacao, PacoteDeNormas) {
    const QString nome = QStringLiteral("AtualizaNRMs_107.OPA");
    // Nothing is published yet, so the installation has to report failure.
    EXPECT_FALSE(InstalaPacoteDeNormas(nome));
    publica(nome, pacote_teste::monta({{"NBR 14653.NRM", "critérios", true}}, nome, 1, 7, 0).bytes);
    EXPECT_TRUE(InstalaPacoteDeNormas(nome));
    EXPECT_EQ(pacote_teste::le(programas + "NBR 14653.NRM"), QByteArray("critérios"));
    // A package whose digest is not the listed one is refused.
    servidor.rotas[nome] = {200, pacote_teste::monta({{"NBR 14653.NRM", "outros", true}}, nome, 1, 7, 0).bytes};
    // The route was changed directly and not through publica(), so SHA256SUMS still lists the
    // digest of the first package. The refusal must also leave the installed file as it was.
    EXPECT_FALSE(InstalaPacoteDeNormas(nome));
    EXPECT_EQ(pacote_teste::le(programas + "NBR 14653.NRM"), QByteArray("critérios"));
}

TEST_F(ClienteDeAtualizacao, JanelaDoAtualizador) {
    // Takes the place of the main program and records how it is started again, with its arguments
    // on one line.
    pacote_teste::grava(programas + "Orvan Vivo", "#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/chamado.txt\"\n");
    QFile::setPermissions(programas + "Orvan Vivo", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    publica("AtualizaOrvan_001002000.OPA",
            pacote_teste::monta({{"LEIAME.txt", "novidades", false}}, "Orvan Vivo", 1, 2, 0).bytes);
    TGravadorMensagens gravador;
    TFUp up;
    // The programs of the suite that happen to run on the machine (an engineer's open processor, another test)
    // do not stop the update: that check has its own tests.
    up.Dados().DefineProgramasEmExecucao([] { return QStringList(); });
    up.Dados().DefinePastaDoPrograma(programas);
    up.show();
    // The same three arguments the client hands over: program path, scrambled token and version
    // code.
    up.ExecutaAtualizacao({programas + "Orvan Vivo", CodificaTexto(kFicha), "001002000"});
    EXPECT_EQ(up.Dados().Estado(), euConcluido);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(up.windowTitle(), "     Atualização do Orvan Vivo");
    EXPECT_EQ(up.Controles().LMensagem->text(), "O programa Orvan Vivo será reiniciado agora...");
    EXPECT_FALSE(up.isVisible());
    EXPECT_EQ(pacote_teste::le(programas + "LEIAME.txt"), QByteArray("novidades"));
    // The program is started detached, so its file may not exist yet or may still be empty. The
    // final line end shows that echo has finished.
    QDeadlineTimer prazo(5000);
    while (!prazo.hasExpired() && !pacote_teste::le(programas + "chamado.txt").endsWith('\n')) QThread::msleep(20);
    // The restarted program gets a single argument, the mark for module 0, by which it can tell
    // that it was just updated.
    EXPECT_EQ(pacote_teste::le(programas + "chamado.txt"), MarcaDeAtualizacao(0).toUtf8() + "\n");
}

// The services of a test that also look at the updater's window at each of the run's pauses.
class TGravadorComOlhar : public TGravadorMensagens {
public:
    std::function<void()> Olha;
    // The look comes after the base class has dealt with the pause, and is skipped while no
    // function is set.
    void Pausa(int Ms) override {
        TGravadorMensagens::Pausa(Ms);
        if (Olha) Olha();
    }
};

// At the end the message panel lies over the phases: it is solid, so no label or tick of theirs shows through
// its message. The run keeps the version it installed for the program it starts again.
TEST_F(ClienteDeAtualizacao, PainelFinalCobreAsFasesEGuardaAVersao) {
    pacote_teste::grava(programas + "Orvan Vivo", "#!/bin/sh\n");
    QFile::setPermissions(programas + "Orvan Vivo", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    publica("AtualizaOrvan_001002000.OPA",
            pacote_teste::monta({{"LEIAME.txt", "novidades", false}}, "Orvan Vivo", 1, 2, 0).bytes);
    TGravadorComOlhar gravador;
    TFUp up;
    up.Dados().DefineProgramasEmExecucao([] { return QStringList(); });
    up.Dados().DefinePastaDoPrograma(programas);
    QImage painel;
    QRect area;
    // Takes one picture, at the first pause where the panel is open with its final message; later
    // pauses find painel filled and leave.
    gravador.Olha = [&] {
        const TControlesDoAtualizador& c = up.Controles();
        // isHidden() reads the widget's own state. isVisible() would be false here even for an
        // open panel, because the window itself is not shown.
        if (!painel.isNull() || c.PanelMensagem->isHidden() ||
            !c.LMensagem->text().startsWith(QStringLiteral("O programa")))
            return;
        area = c.PanelMensagem->geometry();
        painel = up.grab().toImage();
    };
    // Not shown: its activation would start a run of its own on the test program's command line. The window is
    // drawn as it would be on screen all the same.
    up.ExecutaAtualizacao({programas + "Orvan Vivo", CodificaTexto(kFicha), "001002000"});
    EXPECT_EQ(up.Dados().Estado(), euConcluido);
    // Must stop the test: without a picture there are no pixels to read below.
    ASSERT_FALSE(painel.isNull()) << "the final panel was never shown";
    // The ticks of the phases under the panel are green; none of that green may show inside it.
    int verdes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor cor = painel.pixelColor(x, y);
            // Counts clear greens such as (0, 128, 0). White and greys fail the limits on red and
            // blue, so the panel's own background and text do not count.
            if (cor.green() > 100 && cor.red() < 90 && cor.blue() < 90) ++verdes;
        }
    EXPECT_EQ(verdes, 0);
    // Reading the version also removes it, so the second call finds nothing.
    EXPECT_EQ(RetiraVersaoDaAtualizacao(0), "1.2.0");
    EXPECT_EQ(RetiraVersaoDaAtualizacao(0), "") << "taken once";
}

} // namespace

namespace {

// Before the run the window lists its three phases in grey, with no tick yet, and its version; the logo and the
// end panel's lines wait for the end.
TEST(JanelaDoAtualizador, AberturaMostraAsFasesSemMarcas) {
    // This run uses no fixture and no arguments: it looks only at how the window opens.
    TFUp up;
    up.show();
    const TControlesDoAtualizador& c = up.Controles();
    const char* fases[3] = {"Verificar ambiente:", "Obter atualização:", "Substituir módulos:"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.LFase[i]->text(), QString::fromUtf8(fases[i]));
        EXPECT_TRUE(c.LFase[i]->isVisible()) << i;
        EXPECT_FALSE(c.ImgOk[i]->isVisible()) << i;
    }
    EXPECT_TRUE(c.LVersao->isVisible());
    for (const QLabel* l : {c.ImgZuno, c.ImgFalha, c.ImgStatus, c.LPercentual, c.LEtapa}) EXPECT_FALSE(l->isVisible());
    // The end panel is hidden as a whole; of its lines only the message shows once it opens.
    EXPECT_FALSE(c.LMensagem->isHidden());
    // Asked through isHidden(), because inside a closed panel isVisible() is false for every label
    // and could not tell them apart.
    for (const QLabel* l : {c.LAguarde, c.LFinalizando, c.LO, c.LModulo, c.LReiniciado, c.LAbortado})
        EXPECT_TRUE(l->isHidden());
}

TEST(JanelaDoAtualizador, BotaoPararPedeConfirmacao) {
    // No and Cancel must both let the update go on. A new window for each answer keeps a stop from
    // carrying over.
    for (int resposta : {mrNo, mrCancel, mrYes}) {
        TFUp up;
        TGravadorMensagens gravador({resposta});
        // click() works without the window being shown.
        up.Controles().BtnStop->click();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].Texto, "\r\n    Tem certeza de que deseja interromper a atualização?  ");
        EXPECT_EQ(gravador.Mensagens[0].Legendas.size(), 3);
        EXPECT_EQ(up.Dados().Parado(), resposta == mrYes);
        EXPECT_EQ(up.Dados().Estado(), resposta == mrYes ? euCancelado : 0);
        // The stop must reach the package object as well as the run's own data.
        EXPECT_EQ(up.Dados().Pacote().Parar, resposta == mrYes);
    }
}

} // namespace
