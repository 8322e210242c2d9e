// Recovery after an unexpected error: the alternating dialogs, the recovery copy, the restart through a stub
// restarter that records its arguments, and the notice of the restarted program.
#include "base/core/Bloqueio.h"
#include "base/core/Excecoes.h"
#include "base/core/QvBase.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "statistics_app/core/Recuperacao.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvReset.h"
#include "statistics_app/ui/Qv_ExitProc.h"
#include "statistics_app/ui/Qv_ExitProcAlternativa.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A command that raises, run by a click on its button: the exception leaves the slot and unwinds through the
// button's and the signal's frames up to the delivery of the mouse event, as in the program's event loop, where
// the application object delivers every event through EntregaProtegida.
void lancaExcecaoNumEvento() {
    // The button lives outside the protected delivery, so it is still whole while the error's
    // dialogs run from inside EntregaProtegida; the exception unwinds only through the lambda.
    QPushButton botao;
    botao.resize(40, 20);
    QObject::connect(&botao, &QPushButton::clicked, [] { throw EZeroDivide(QStringLiteral("divisão")); });
    EntregaProtegida([&] {
        QTest::mouseClick(&botao, Qt::LeftButton);
        // The click raises each time, so this line only gives the lambda the bool result of an
        // event delivery.
        return true;
    });
}

void clica(QDialog& d, const char* botao) {
    auto* b = d.findChild<QPushButton*>(QLatin1String(botao));
    // A fatal assertion in a helper returns from the helper alone: with a missing button the
    // calling script goes on and the dialog is left unanswered.
    ASSERT_NE(b, nullptr) << botao;
    b->click();
}

// Lets the restart window start the restarter; it closes itself once the restarter started.
void esperaFechar(QDialog& d) {
    // The limit of ten seconds keeps a restarter that never starts from hanging the run; the
    // dialog is then left open and the caller's checks fail.
    QDeadlineTimer prazo(10000);
    while (d.isVisible() && !prazo.hasExpired()) {
        // The window can only close while its events are let through, and this loop runs inside
        // the dialog's script, so it has to process them itself.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

// Each test gets its own temporary folder, with Programas serving as both the program folder and
// the user's settings folder. SetUp creates no window: a test first puts the restarter or a
// recovered copy in place as it needs, then calls cria, with command-line arguments if it wants
// them.
class Recuperacao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Programas"))));
        // The final slash matters: the tests build paths by appending a file name straight to this
        // text.
        programas = dir.filePath(QStringLiteral("Programas/"));
        DefinePastaDoPrograma(programas);
        DefinePastaDeConfiguracaoDoUsuario(programas);
        InicializaUnidadeBase();
        // Only a name, no file is created. The recovery copy takes its name from it: Casa.Qv3
        // gives "Casa (recuperado).Qv3" in the folder "planilhas recuperadas" beside it.
        contexto.Estado.NomeDoArquivoAtual = dir.filePath(QStringLiteral("Casa.Qv3"));
    }
    void TearDown() override {
        // The window goes first, while the folders, the base unit and the objects it was built on
        // still stand.
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
        // The space before the dot is a no-break one (U+00A0); an ordinary space would make it a
        // different name.
        contexto.Estado.NomeDoArquivoAtual = QStringLiteral("Planilha\u00A0.Qv3");
    }
    // The window starts on a new sheet; the project of each test is the file it names before.
    TFOrvan& cria(const QStringList& argumentos = {}) {
        // Building the window replaces the current file name with a new sheet's, so the name is
        // kept here and put back afterwards.
        const QString projeto = contexto.Estado.NomeDoArquivoAtual;
        auto novo = std::make_unique<TAberturaRegistrada>();
        janela = JanelaComArquivo(contexto, *novo, argumentos);
        // The recorder is handed over only after the window was replaced: on a second call the old
        // window is destroyed while the recorder it refers to still exists.
        arquivo = std::move(novo);
        contexto.Estado.NomeDoArquivoAtual = projeto;
        return *janela;
    }
    // A restarter that writes its arguments, one a line, into a file beside it.
    void criaReiniciador() {
        QFile f(programas + QStringLiteral("ReiniciarOrvanVizi"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The arguments go to args.tmp and are then renamed to args.txt. A rename within one
        // folder shows the file whole or not at all, so a reader that waits for args.txt to exist
        // never finds half of it.
        f.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" > \"$d/args.tmp\" && mv \"$d/args.tmp\" "
                "\"$d/args.txt\"\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The restarter is a separate process that may still be running when the dialog has closed,
    // hence the wait. On a timeout the list is empty and the caller's comparison fails. Empty
    // lines are dropped, which removes the one after the last line end but would also hide an
    // empty argument.
    QStringList argumentosRecebidos() {
        QFile f(programas + QStringLiteral("args.txt"));
        QDeadlineTimer prazo(10000);
        while (!f.exists() && !prazo.hasExpired()) QThread::msleep(10);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString pastaRecuperadas() const { return dir.filePath(QStringLiteral("planilhas recuperadas/")); }

    // Members are destroyed in reverse order, so the folder, declared first, is deleted last;
    // likewise the window, declared last, goes before the recorder and the context it uses.
    QTemporaryDir dir;
    QString programas;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TAberturaRegistrada> arquivo;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

TEST_F(Recuperacao, DialogosSeAlternamAVistaDaEscolha) {
    TFOrvan& j = cria();
    TGravadorJanelas g({}, mrYes);
    QStringList vistos, erros;
    // Both dialogs carry a label named Lerr and a button named BtnProsseguir, so one script
    // answers either of them.
    auto fica = [&](QDialog& d) {
        vistos << d.objectName();
        erros << d.findChild<QLabel*>(QStringLiteral("Lerr"))->text();
        clica(d, "BtnProsseguir");
    };
    auto fechaPelaCaixa = [&](QDialog& d) {
        vistos << d.objectName();
        d.close();
    };
    // One script for each of the four errors. The last falls on the alternative dialog, the one
    // whose close box is being tried.
    g.Roteiros = {fica, fica, fica, fechaPelaCaixa};
    for (int i = 0; i < 4; ++i) lancaExcecaoNumEvento();
    EXPECT_EQ(vistos, (QStringList{"FExitProc", "FExitProcAlternativa", "FExitProc", "FExitProcAlternativa"}));
    QString texto;
    // The expected text comes from an exception built without the argument given to the raised
    // one, so the check holds only if both yield the same text.
    MensagemDaExcecao(std::make_exception_ptr(EZeroDivide()), texto);
    EXPECT_EQ(erros.value(0), QStringLiteral("(") + texto + QStringLiteral(")"));
    // The alternative's close box means staying: the next error is the main one's.
    EXPECT_TRUE(j.ExcecaoNoDialogoPrincipal());
}

TEST_F(Recuperacao, BotoesDoDialogoPrincipal) {
    cria();
    // Each row is one click. The last answer decides the outcome: BtnGravarSair with {mrOk, mrNo}
    // passes the first question, is refused at the second, and the dialog stays open with mrNone.
    const struct {
        const char* botao;
        QList<int> respostas; // of the questions the button asks
        int resultado;        // mrNone: the dialog stayed open
    } casos[] = {
        {"BtnProsseguir", {mrYes}, erPermanecer}, {"BtnProsseguir", {mrNo}, mrNone},
        {"BtnProsseguir", {mrCancel}, mrNone},    {"BtnRestart", {mrYes}, erReiniciar},
        {"BtnRestart", {mrNo}, mrNone},           {"BtnSairSemGravar", {mrYes}, erSair},
        {"BtnSairSemGravar", {mrCancel}, mrNone}, {"BtnGravarSair", {mrOk, mrYes}, erSair},
        {"BtnGravarSair", {mrOk, mrNo}, mrNone},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.botao) + " " + std::to_string(c.respostas.last()));
        // The answers are used in order, with mrCancel for a question beyond them; such an extra
        // question, or one never asked, also shows in the count of messages below.
        TGravadorJanelas g(c.respostas, mrCancel);
        g.Roteiros = {[&](QDialog& d) { clica(d, c.botao); }};
        EXPECT_EQ(MostraErroInesperado(janela.get(), &janela->Arquivo(), std::make_exception_ptr(EOverflow())),
                  c.resultado);
        EXPECT_EQ(g.Mensagens.size(), c.respostas.size());
    }
    // Its close box and Escape leave it open.
    TGravadorJanelas g;
    // It starts false and is set inside the script, so the test also fails if the dialog never
    // appears.
    bool aberto = false;
    g.Roteiros = {[&](QDialog& d) {
        d.close();
        d.reject();
        aberto = d.isVisible();
    }};
    EXPECT_EQ(MostraErroInesperado(janela.get(), &janela->Arquivo(), std::make_exception_ptr(EOverflow())), mrNone);
    EXPECT_TRUE(aberto);
}

TEST_F(Recuperacao, ReiniciarGravaACopiaEOReiniciadorARecebe) {
    criaReiniciador();
    TFOrvan& j = cria();
    // This is the window's own sheet, compared with the copy at the end; that works because the
    // restart leaves the window hidden, not destroyed.
    TGridOrvanDados& dados = j.Controles().GridAmostra->Dados();
    // A numeric and a text variable, as their editors show them.
    const struct {
        const char* nome;
        quint8 tipo;
        // The text cells hold a semicolon, quotes, an empty text and accents, all of which must
        // come back unchanged from the copy.
        QStringList celulas;
    } variaveis[] = {
        {"Área", tvNumerica, {"120,50", "98,00", "1234,75"}},
        {"Bairro", tvTexto, {"Centro; \"velho\"", "", "São João"}},
    };
    int coluna = 0;
    for (const auto& v : variaveis) {
        ++coluna;
        TRecVariavel r;
        r.Nome = QString::fromUtf8(v.nome);
        r.Tipo = v.tipo;
        r.Usada = 1;
        r.CasasDecimais = 2;
        dados.AtribuiObjetoColuna(coluna, std::make_unique<TVariavel>(r));
        // The variable must already be assigned to the column, since it is fetched from there and
        // dereferenced.
        dados.ConfiguraEditorDaColuna(coluna, *dados.VariavelDaColuna(coluna));
        dados.DefineCelula(coluna, 0, r.Nome);
        // Row 0 holds the title, so the data starts at row 1: "1234,75", at index 2, goes to row
        // 3.
        for (int i = 0; i < v.celulas.size(); ++i) dados.DefineCelula(coluna, i + 1, v.celulas[i]);
    }
    dados.DefineUltimaColunaUsada(2);
    dados.DefineUltimaLinhaUsada(3);
    // A copy from an earlier fault keeps its name: this one takes the next number.
    ASSERT_TRUE(QDir().mkpath(pastaRecuperadas()));
    // An empty file is enough, as only the name has to be taken; the new copy then becomes "Casa
    // (recuperado) [1].Qv3".
    QFile velha(pastaRecuperadas() + QStringLiteral("Casa (recuperado).Qv3"));
    ASSERT_TRUE(velha.open(QIODevice::WriteOnly));
    velha.close();

    TGravadorJanelas g({}, mrYes);
    QStringList vistos;
    g.Roteiros = {[&](QDialog& d) {
                      vistos << d.objectName();
                      clica(d, "BtnRestart");
                  },
                  [&](QDialog& d) {
                      vistos << d.objectName();
                      esperaFechar(d);
                  }};
    lancaExcecaoNumEvento();
    EXPECT_EQ(vistos, (QStringList{"FExitProc", "FReset"}));

    const QString copia = pastaRecuperadas() + QStringLiteral("Casa (recuperado) [1].Qv3");
    EXPECT_EQ(j.ArquivoDeRecuperacao(), copia);
    // Written without a progress window.
    EXPECT_TRUE(g.ProgressosIniciados.isEmpty());
    // The mark that a recovery copy is being written must be cleared again once it is done.
    EXPECT_EQ(j.Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao, 0);
    EXPECT_EQ(argumentosRecebidos(),
              (QStringList{QCoreApplication::applicationFilePath(), copia, MarcaDeReinicioOrvan}));
    EXPECT_TRUE(j.isHidden());

    // The copy reopens as the sheet was.
    TGridOrvanDados lida;
    TArquivoOrvan leitor;
    int laudo = 0;
    QString notas;
    tAvaliando avaliando;
    ASSERT_TRUE(leitor.LeArquivo(copia, &lida, laudo, nullptr, notas, nullptr, nullptr, nullptr, nullptr, avaliando));
    // These are fatal assertions because the loop below dereferences the variables of both
    // columns.
    ASSERT_EQ(lida.UltimaColunaUsada(), 2);
    ASSERT_EQ(lida.UltimaLinhaUsada(), 3);
    for (int c = 1; c <= 2; ++c) {
        ASSERT_NE(lida.VariavelDaColuna(c), nullptr);
        EXPECT_EQ(static_cast<const TRecVariavel&>(*lida.VariavelDaColuna(c)).Tipo, dados.VariavelDaColuna(c)->Tipo);
        // Row 0 is included, so the titles are compared along with the three rows of data.
        for (int linha = 0; linha <= 3; ++linha)
            EXPECT_EQ(lida.Celula(c, linha), dados.Celula(c, linha)) << c << "," << linha;
    }
}

TEST_F(Recuperacao, FechamentoRecusadoNaoIniciaOReiniciador) {
    // The restarter is in place on purpose: the absence of args.txt at the end then means it was
    // not started, not that it was missing.
    criaReiniciador();
    TFOrvan& j = cria();
    j.MostraPlanilha(true);
    // The sheet has to count as changed, otherwise closing the window would not ask about unsaved
    // data and nothing would refuse the restart.
    j.DefineEstadoDeAlteracao(1);
    // Restart confirmed, then the unsaved-data question of the close is cancelled; then the user stays.
    TGravadorJanelas g({mrYes, mrCancel, mrYes}, mrCancel);
    QStringList vistos;
    g.Roteiros = {[&](QDialog& d) {
                      vistos << d.objectName();
                      clica(d, "BtnRestart");
                  },
                  [&](QDialog& d) {
                      vistos << d.objectName();
                      clica(d, "BtnProsseguir");
                  }};
    lancaExcecaoNumEvento();
    // After the refused close the main dialog returns, not the alternative one: a failed restart
    // does not count as a second error.
    EXPECT_EQ(vistos, (QStringList{"FExitProc", "FExitProc"}));
    bool perguntou = false;
    for (const tPedidoMensagem& m : g.Mensagens)
        perguntou |= m.Titulo == QStringLiteral(" Dados foram alterados e não foram salvos");
    EXPECT_TRUE(perguntou);
    // The copy is written before the window is asked to close, so it remains although the restart
    // was given up.
    EXPECT_TRUE(QFile::exists(pastaRecuperadas() + QStringLiteral("Casa (recuperado).Qv3")));
    EXPECT_FALSE(QFile::exists(programas + QStringLiteral("args.txt")));
}

TEST_F(Recuperacao, SemReiniciadorOuSemCopiaODialogoVolta) {
    enum tReiniciador {
        Ausente,
        NaoExecutavel,
        Pronto
    };
    const struct {
        const char* nome;
        tReiniciador reiniciador;
        bool gravacao;
        QStringList vistos;
        const char* aviso;
    } casos[] = {
        {"reiniciador ausente",
         Ausente,
         true,
         {"FExitProc", "FReset", "FExitProc"},
         "Não foi encontrado o aplicativo [ReiniciarOrvanVizi.exe]"},
        {"reiniciador que nao executa",
         NaoExecutavel,
         true,
         {"FExitProc", "FReset", "FExitProc"},
         "Aplicativo [ReiniciarOrvanVizi.exe] não pôde ser executado [5]"},
        // A name the file system refuses: the copy cannot be created.
        {"copia nao gravada", Pronto, false, {"FExitProc", "FExitProc"}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The restarter of the case before would otherwise still be there and be found.
        QFile::remove(programas + QStringLiteral("ReiniciarOrvanVizi"));
        if (c.reiniciador != Ausente) criaReiniciador();
        if (c.reiniciador == NaoExecutavel) {
            ASSERT_TRUE(QFile::setPermissions(programas + QStringLiteral("ReiniciarOrvanVizi"),
                                              QFile::ReadOwner | QFile::WriteOwner));
        }
        // cria keeps whatever project name it finds, so the long name set just below would carry
        // over to any case added after that one.
        cria();
        if (!c.gravacao)
            contexto.Estado.NomeDoArquivoAtual = dir.filePath(QString(250, QLatin1Char('c')) + QStringLiteral(".Qv3"));
        // The mrYes answers the confirmations of BtnRestart and of BtnProsseguir, the two messages
        // counted at the end of each case.
        TGravadorJanelas g({}, mrYes);
        QStringList vistos;
        QString aviso;
        g.Roteiros = {[&](QDialog& d) {
                          vistos << d.objectName();
                          clica(d, "BtnRestart");
                      },
                      [&](QDialog& d) {
                          vistos << d.objectName();
                          // The second dialog depends on the case. If it is the restart window,
                          // its warning is read and a key press dismisses it, leaving the returned
                          // error dialog to the third script. If the copy failed, it is already
                          // the error dialog and the third script stays unused.
                          if (auto* r = qobject_cast<TFReset*>(&d)) {
                              aviso = r->Controles().LabelMsg->text();
                              QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                              QCoreApplication::sendEvent(&d, &tecla);
                          } else {
                              clica(d, "BtnProsseguir");
                          }
                      },
                      [&](QDialog& d) {
                          vistos << d.objectName();
                          clica(d, "BtnProsseguir");
                      }};
        lancaExcecaoNumEvento();
        EXPECT_EQ(vistos, c.vistos);
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.aviso))) << aviso.toStdString();
        EXPECT_FALSE(QFile::exists(programas + QStringLiteral("args.txt")));
        // The failed copy says nothing of its own: the dialog coming back is the answer.
        EXPECT_EQ(g.Mensagens.size(), 2) << g.Textos().join(QLatin1Char('|')).toStdString();
        // TearDown cleans up after the last window only, so each case releases its own window and
        // lock file before the next one opens.
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(Recuperacao, SegundoErroReiniciaVazio) {
    criaReiniciador();
    TFOrvan& j = cria();
    // This puts the window in the state an earlier error leaves behind, so a single exception goes
    // straight to the alternative dialog.
    j.DefineProximaExcecaoPrincipal(false);
    TGravadorJanelas g({}, mrYes);
    QStringList vistos;
    g.Roteiros = {[&](QDialog& d) {
                      vistos << d.objectName();
                      clica(d, "BtnRestart");
                  },
                  [&](QDialog& d) {
                      vistos << d.objectName();
                      esperaFechar(d);
                  }};
    lancaExcecaoNumEvento();
    EXPECT_EQ(vistos, (QStringList{"FExitProcAlternativa", "FReset"}));
    // The alternative dialog writes no copy; ArquivoNenhum fills the copy's place in the
    // arguments, so the restart mark stays third.
    EXPECT_TRUE(j.ArquivoDeRecuperacao().isEmpty());
    EXPECT_EQ(argumentosRecebidos(),
              (QStringList{QCoreApplication::applicationFilePath(), ArquivoNenhum, MarcaDeReinicioOrvan}));
}

TEST_F(Recuperacao, CaixaDeFecharDoAlternativoEFicar) {
    cria();
    TGravadorJanelas g;
    g.Roteiros = {[](QDialog& d) { d.close(); }};
    // Here the close box does close the dialog and yields mrCancel, unlike the main dialog, which
    // ignores it and yields mrNone.
    EXPECT_EQ(MostraErroDeRecuperacao(janela.get(), std::make_exception_ptr(EOverflow())), mrCancel);
}

TEST_F(Recuperacao, AlternativoSemReiniciadorAvisaEFica) {
    cria();
    TGravadorJanelas g({}, mrYes);
    bool aberto = false;
    g.Roteiros = {[&](QDialog& d) {
        clica(d, "BtnRestart");
        aberto = d.isVisible();
    }};
    EXPECT_EQ(MostraErroDeRecuperacao(janela.get(), std::make_exception_ptr(EOverflow())), mrNone);
    EXPECT_TRUE(aberto);
    // The single message is the warning itself: this dialog's restart button asks for no
    // confirmation first.
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("\"ReiniciarOrvanVizi.exe\"")));
}

TEST_F(Recuperacao, AvisoDepoisDoReinicioUmaVez) {
    const QString copia = pastaRecuperadas() + QStringLiteral("Casa (recuperado).Qv3");
    ASSERT_TRUE(QDir().mkpath(pastaRecuperadas()));
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The recorder is set up before the window, so that messages shown while it is being built are
    // caught too.
    TGravadorMensagens g;
    // These are the arguments the restarter receives after the program's path: the copy, then the
    // restart mark.
    TFOrvan& j = cria({copia, MarcaDeReinicioOrvan});
    j.FormActivate();
    EXPECT_EQ(arquivo->Abertos, QStringList{copia});
    // Two updates in a row, because the notice must appear on one of them and not again on the
    // next.
    j.ActionListUpdate();
    j.ActionListUpdate();
    int avisos = 0;
    for (const tPedidoMensagem& m : g.Mensagens) {
        if (m.Titulo != QStringLiteral("   Planilha com dados recuperados")) continue;
        ++avisos;
        EXPECT_EQ(m.Largura, 800);
        EXPECT_EQ(m.Legendas, QStringList{QStringLiteral("Ok, compreendido")});
        // cleanPath drops the final slash of the folder, so the text is searched for the folder
        // without it, in the platform's own separators.
        EXPECT_TRUE(m.TextoSimples.contains(QDir::toNativeSeparators(QDir::cleanPath(pastaRecuperadas()))))
            << m.TextoSimples.toStdString();
    }
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(j.ComDadosRecuperados());
}

TEST(Aplicacao, ExcecaoSemTratadorMostraSeuTexto) {
    // The returned object puts the previous handler back when it is destroyed, so it must be kept
    // in a named variable; discarded, it would undo the change at once.
    const auto semTratador = DefineTratadorDeExcecao(nullptr);
    TGravadorMensagens g;
    lancaExcecaoNumEvento();
    QString texto;
    MensagemDaExcecao(std::make_exception_ptr(EZeroDivide()), texto);
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_EQ(g.Mensagens[0].TextoSimples.trimmed(), texto.trimmed());
    // A handler that raises in turn does not end the program either.
    {
        // The inner scope ends this handler before the last check. The error raised inside it adds
        // exactly one message, taking the count from 1 to 2.
        const auto queLanca = DefineTratadorDeExcecao([](std::exception_ptr) { throw EOverflow(); });
        lancaExcecaoNumEvento();
        EXPECT_EQ(g.Mensagens.size(), 2);
    }
    // Leaving the scope has restored the state set at the start of the test, which is no handler.
    EXPECT_FALSE(TratadorDeExcecaoDefinido());
}
