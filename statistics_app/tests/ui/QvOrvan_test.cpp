/*
 * Exercises the main window of the statistics program through its public methods, and with it the
 * splash box, the recent-sheet dialog and the table of command rules. The window tests work in a
 * temporary folder that serves as both program folder and configuration folder, and they build the
 * window around a file object that records which files it was asked to open. Where dialogs are
 * expected, a message recorder created beforehand collects them and supplies scripted answers, so
 * no test waits for a user. The lock file, the folder settings and the base unit outlive a window,
 * so the fixture undoes them after each test.
 */
#include "base/core/Bloqueio.h"
#include "base/core/Embaralhador.h"
#include "base/core/Modalidade.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "statistics_app/core/RegrasDosComandos.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSelPlanilha.h"
#include "statistics_app/ui/QvSplash.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QSet>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives each test its own folder, context and window. The window is not built in SetUp but by
// cria(), so a test can first write a configuration file or choose the command line.
class JanelaPrincipal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Both settings name the directory that tests reach through dir, so a file placed there is
        // one the program can find. They are set before InicializaUnidadeBase, and TearDown clears
        // them only after FinalizaUnidadeBase.
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        // The content is not a real sheet. The file only has to exist, because the opening is
        // recorded rather than carried out; a path that does not exist is not passed on to the
        // opening at all, as the "arquivo ausente" case shows.
        planilha = dir.filePath(QStringLiteral("Amostra.Qv3"));
        QFile f(planilha);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("amostra");
    }
    // The order mirrors SetUp: the window goes first, while the base unit and the folders it was
    // created with are still in place, then the lock file, then the unit, and last the folder
    // settings, which would otherwise carry over into the next test.
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // May be called again in the same test. The window is assigned before the file object, so on a
    // second call the old window is destroyed while the file object it was built with still
    // exists. The returned reference is valid until the next cria() or janela.reset().
    TFOrvan& cria(const QStringList& argumentos = {}) {
        auto novo = std::make_unique<TAberturaRegistrada>();
        janela = JanelaComArquivo(contexto, *novo, argumentos);
        arquivo = std::move(novo);
        return *janela;
    }
    QTemporaryDir dir;
    QString planilha;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TAberturaRegistrada> arquivo;
    // Declared after contexto and arquivo because members are destroyed in reverse order: the
    // window goes before the objects it was built on, even without the reset in TearDown.
    std::unique_ptr<TFOrvan> janela;
};

// Titles are trimmed because the program pads some of them with blanks, as in " Texto não
// encontrado", and the callers compare whole titles.
QStringList titulos(const TGravadorMensagens& g) {
    QStringList t;
    for (const tPedidoMensagem& m : g.Mensagens) t << m.Titulo.trimmed();
    return t;
}

} // namespace

TEST_F(JanelaPrincipal, LinhaDeComandoChegaAAberturaDeArquivo) {
    // In each row, resultado is what the recorded opening answers, abertos the paths that must
    // reach it, and recuperados whether the window must then report recovered data. That last one
    // needs the restart mark, a file and a successful opening together: with the mark and
    // rjCancelado the path is still tried, but nothing counts as recovered.
    const struct {
        const char* nome;
        QStringList argumentos;
        int resultado;
        QStringList abertos;
        bool recuperados;
    } casos[] = {
        {"arquivo", {planilha}, rjFeito, {planilha}, false},
        {"reinicio", {planilha, MarcaDeReinicioOrvan}, rjFeito, {planilha}, true},
        {"reinicio que falha", {planilha, MarcaDeReinicioOrvan}, rjCancelado, {planilha}, false},
        {"reinicio sem arquivo", {ArquivoNenhum, MarcaDeReinicioOrvan}, rjFeito, {}, false},
        {"arquivo ausente", {dir.filePath(QStringLiteral("nao.Qv3"))}, rjFeito, {}, false},
        {"sem argumentos", {}, rjFeito, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens gravador;
        TFOrvan& j = cria(c.argumentos);
        // Set between cria() and FormActivate because the command line is acted on at activation,
        // not while the window is being built.
        arquivo->Resultado = c.resultado;
        j.FormActivate();
        EXPECT_EQ(arquivo->Abertos, c.abertos);
        EXPECT_EQ(j.ComDadosRecuperados(), c.recuperados);
        EXPECT_FALSE(j.LinhaDeComandoATratar());
        // The command line is handled once per run.
        j.FormActivate();
        EXPECT_EQ(arquivo->Abertos, c.abertos);
        // Each row stands for a separate run of the program, so the window and its lock file must
        // be gone before the next cria().
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

// The same command line mark leads to opposite messages. With no version list the update is
// reported as failed; with a list whose newest version equals the program's own it is reported as
// successful.
TEST_F(JanelaPrincipal, MensagemDepoisDaAtualizacao) {
    {
        TGravadorMensagens gravador;
        cria({MarcaDeAtualizacaoOrvan}).FormActivate();
        EXPECT_TRUE(titulos(gravador).contains(QStringLiteral("Não foi possível atualizar o Orvan Vivo")));
        EXPECT_TRUE(arquivo->Abertos.isEmpty());
    }
    // The first window and its lock are removed by hand, since the second half plays a new start
    // of the program and needs a recorder that holds only its own messages.
    janela.reset();
    RemoveArquivoDeBloqueio();
    TGravadorMensagens gravador;
    // The update service knows the program's own version as the newest one.
    tVersoesDisponiveis disponiveis;
    // The list holds encoded text, so the version has to pass through CodificaTexto before it is
    // stored.
    disponiveis.Versoes[0] = CodificaTexto(QStringLiteral("1.1.12"));
    TFOrvan& j = cria({MarcaDeAtualizacaoOrvan});
    // Must come before FormActivate, which chooses the message from the list.
    j.DefineVersoesDisponiveis(disponiveis);
    j.FormActivate();
    // Fatal on failure because last() must not be called on an empty list. The checks below also
    // rely on the success message being the latest one recorded.
    ASSERT_TRUE(titulos(gravador).contains(QStringLiteral("Atualização do Orvan Vivo bem sucedida")));
    const tPedidoMensagem& m = gravador.Mensagens.last();
    EXPECT_EQ(m.Largura, 650);
    EXPECT_EQ(m.Legendas, QStringList{QStringLiteral("Ativar Orvan Vivo")});
    EXPECT_TRUE(m.TemFigura);
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("1.1.12")));
}

TEST_F(JanelaPrincipal, ProgramasDeBancosDeDadosSoComArquivo) {
    // An empty file with the program's name is enough for its command to be enabled. The other
    // program gets no file, so its command must be disabled and its hint must say that it was not
    // found.
    QFile qlm(dir.filePath(QStringLiteral("Q.L.M. Vivo")));
    ASSERT_TRUE(qlm.open(QIODevice::WriteOnly));
    qlm.close();
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    j.ActionListUpdate();
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionAtivarQLM)->isEnabled());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionAtivarKRQ)->isEnabled());
    EXPECT_EQ(j.Acao(tComandoOrvan::ActionAtivarKRQ)->statusTip(),
              QStringLiteral("Ativar o Processador de Bancos de Dados - Não foi localizado."));
    EXPECT_EQ(j.Acao(tComandoOrvan::ActionAtivarQLM)->statusTip(),
              QStringLiteral("Ativar o Gerador de Bancos de Dados"));
}

// Changes are kept as bit flags that add up. In modality 1 the model search flag, 32, is ignored,
// and while the window is reading, even a sheet change, 1, is not recorded.
TEST_F(JanelaPrincipal, RegistroDeAlteracoes) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    contexto.Modalidade.ModalidadeEstatistica.Modalidade = 1;
    j.RegistraAlteracao(32);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    j.DefineLeitura(true);
    j.RegistraAlteracao(1);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    j.DefineLeitura(false);
    contexto.Modalidade.ModalidadeEstatistica.Modalidade = 0;
    // Both flags are accepted now: 1 | 32 gives 33, and ListaAlteracoes turns it into two lines,
    // one per bit, with the lower bit first.
    j.RegistraAlteracao(1 | 32);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 33);
    // Recording a sheet change also marks the grid as modified and withdraws the model search
    // command. The column width test below checks the opposite for a merely cosmetic change.
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Modificada, 1);
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionPesquisaModelos)->isVisible());
    int n = 0;
    QString texto;
    j.ListaAlteracoes(n, texto);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(texto, QStringLiteral("\r\n  • Dados da planilha\r\n  • Pesquisa de modelos"));
    j.DefineEstadoDeAlteracao(0);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
}

TEST_F(JanelaPrincipal, BarraDeStatus) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    j.resize(1000, 600);
    j.ActionListUpdate();
    TStatusBar* b = j.Controles().StatusBar;
    // Fatal because the checks below address panels by index, 0 to 8.
    ASSERT_EQ(b->NumeroDePaineis(), 9);
    EXPECT_EQ(b->TextoDoPainel(6), QStringLiteral("1.1.12"));
    EXPECT_EQ(b->TextoDoPainel(5), QStringLiteral("INS"));
    EXPECT_EQ(b->LarguraDoPainel(1), 0);
    EXPECT_EQ(b->LarguraDoPainel(2), 0);
    // Panel 0 takes whatever width the others leave. Panels 1 to 7 are summed here and panel 8 is
    // subtracted separately, so a change in any panel's width must be made up by panel 0.
    int outros = 0;
    for (int i = 1; i <= 7; ++i) outros += b->LarguraDoPainel(i);
    // What the maker's panel (as wide as its text) leaves.
    EXPECT_EQ(b->LarguraDoPainel(0), b->width() - outros - b->LarguraDoPainel(8));

    // The progress panel has no width until progress is shown. A fraction of 0.5 appears as
    // "50,0%", with a decimal comma, and ending the progress takes the panel back to zero width.
    j.MostraProgressoNaBarraDeStatus(0.5);
    EXPECT_EQ(b->LarguraDoPainel(1), 204);
    EXPECT_EQ(b->TextoDoPainel(1), QStringLiteral("50,0%"));
    j.TerminaProgressoNaBarraDeStatus();
    EXPECT_EQ(b->LarguraDoPainel(1), 0);

    // The lock keys seen by the window toggle their panels; Insert without modifiers toggles "INS".
    for (auto [tecla, painel, texto] : {std::tuple{Qt::Key_NumLock, 4, "NUM"}, std::tuple{Qt::Key_CapsLock, 3, "CAPS"},
                                        std::tuple{Qt::Key_Insert, 5, "INS"}}) {
        // The starting text is read rather than assumed, since the lock keys may be on or off when
        // the test begins. One press must change the panel and a second must restore it, which
        // leaves "INS" showing for the Shift check after the loop.
        const QString antes = b->TextoDoPainel(painel);
        QKeyEvent tecla1(QEvent::KeyPress, tecla, Qt::NoModifier);
        // The key is sent to the grid, not to the window, so this also checks that the window
        // notices keys addressed to its child controls.
        QApplication::sendEvent(j.Controles().GridAmostra, &tecla1);
        j.ActionListUpdate();
        EXPECT_NE(b->TextoDoPainel(painel), antes) << texto;
        QKeyEvent tecla2(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(j.Controles().GridAmostra, &tecla2);
        j.ActionListUpdate();
        EXPECT_EQ(b->TextoDoPainel(painel), antes) << texto;
    }
    // Shift+Insert is a customary paste shortcut, so it must not switch the insert mode.
    QKeyEvent comShift(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(j.Controles().GridAmostra, &comShift);
    j.ActionListUpdate();
    EXPECT_EQ(b->TextoDoPainel(5), QStringLiteral("INS"));
}

TEST_F(JanelaPrincipal, ComandosNaoConstruidosFicamDesabilitados) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    j.MostraPlanilha(true);
    j.ActionListUpdate();
    // The sample print leads to the item dialog, whose entry the window registers: with a sheet shown it is
    // offered, as is the print button that holds it.
    for (tComandoOrvan n : {tComandoOrvan::ActionImprimirAmostra, tComandoOrvan::PopImprimirPlanilha})
        EXPECT_TRUE(j.Acao(n)->isEnabled()) << NomeDoComando(n);
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActImprimr)->isEnabled());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionSair)->isEnabled());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionSobrerOrvan)->isEnabled());
    // Rule-made captions still reach the commands.
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActionIncluirNovaVariavel)->text()),
              QStringLiteral("Incluir nova coluna em branco"));
    // The lock and unlock commands exclude each other: an editable grid offers only the lock, and
    // a grid made read-only offers only the unlock. The padlock pictures follow the same rule.
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->isVisible());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionLiberaPlanilha)->isVisible());
    j.Controles().GridAmostra->SetEditavel(false);
    j.ActionListUpdate();
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->isVisible());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionLiberaPlanilha)->isVisible());
    // isVisibleTo asks whether the picture would show if the window did; isVisible would be false
    // for both pictures while the window itself is not shown.
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImageCadeadoAberto1)->isVisibleTo(&j));
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImageCadeadoFechado1)->isVisibleTo(&j));
}

TEST_F(JanelaPrincipal, MenusELegendas) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    QStringList topo;
    // The captions are compared with their padding blanks and their ampersands, so both the
    // spacing of the bar and the Alt letters are fixed by this list.
    for (QAction* a : j.Controles().MenuOrvan->actions()) topo << a->text();
    EXPECT_EQ(topo, (QStringList{QStringLiteral("    &Arquivos    "), QStringLiteral("    &Planilha    "),
                                 QStringLiteral("    &Estatística    "), QStringLiteral("A&valiação"),
                                 QStringLiteral("&Relatórios"), QStringLiteral("    &Configurações    "),
                                 QStringLiteral("  &?  ")}));
    // The nine recent-file entries exist twice, in the menu and in the popup, and both sets carry
    // the same tag in their data.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(j.Acao(ItensRecentesDoMenu[i])->data().toInt(), TagItemRecente);
        EXPECT_EQ(j.Acao(ItensRecentesDoPopup[i])->data().toInt(), TagItemRecente);
    }
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActFazerBackup)->isChecked());
    EXPECT_EQ(j.Imagem(tImagemOrvan::ImageBackupAuto)->toolTip(),
              QStringLiteral(" Será gerado um arquivo de backup \r\n sempre que o projeto for salvo \r\n"));
    EXPECT_EQ(j.Acao(tComandoOrvan::ActBackupNao)->statusTip(),
              QStringLiteral("Não serão feitos backups automaticamente"));
    // Picks out the part of a hint that names a program or object, dropping the verb and the
    // article before it. A hint with no such part, like "Sair", gives an empty string.
    EXPECT_EQ(PalavraDestacada(QStringLiteral("Sobre o Orvan Vivo")), QStringLiteral("Orvan Vivo"));
    EXPECT_EQ(PalavraDestacada(QStringLiteral("Ativar o Gerador de Bancos de Dados")),
              QStringLiteral("Gerador de Bancos de Dados"));
    EXPECT_TRUE(PalavraDestacada(QStringLiteral("Sair")).isEmpty());
}

// The zoom submenu lists its items in one order on every start (an order taken from a hash changed from run to
// run, and with it the items' Alt letters).
TEST_F(JanelaPrincipal, SubmenuDeZoomEmOrdemFixa) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    QMenu* zoom = j.Acao(tComandoOrvan::MenuZoom)->menu();
    ASSERT_TRUE(zoom);
    QStringList itens;
    // Object names are compared instead of captions, so a change of wording does not disturb the
    // order check. A separator is written as "-" to fix its place too.
    for (QAction* a : zoom->actions()) itens << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Zoom50"), QStringLiteral("Zoom100"), QStringLiteral("Zoom150"),
                                  QStringLiteral("ZoomLargura"), QStringLiteral("ZoomPagina"), QStringLiteral("-"),
                                  QStringLiteral("ActMenosZoom"), QStringLiteral("ActMaisZoom")}));
}

TEST_F(JanelaPrincipal, ListaRecentesNaConfiguracao) {
    QFile cnf(dir.filePath(QStringLiteral("OrvanVizi.cnf")));
    ASSERT_TRUE(cnf.open(QIODevice::WriteOnly));
    // Written before cria(), so that the new window finds the list. The second path does not exist
    // on disk and is listed all the same: a missing file is dealt with when someone tries to open
    // it, not when the list is read.
    cnf.write(("[CNF_Recentes]\r\nItMn1=" + planilha + "\r\nItMn2=/x/B.Qv3\r\n").toUtf8());
    cnf.close();
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    EXPECT_EQ(j.Arquivo().Recentes(), (QStringList{planilha, QStringLiteral("/x/B.Qv3")}));
    EXPECT_TRUE(j.Acao(tComandoOrvan::ItemArquivo2)->isVisible());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ItemArquivo3)->isVisible());
    // The number doubles as the Alt letter, because the ampersand stands before it.
    EXPECT_EQ(j.Acao(tComandoOrvan::ItemArquivo2)->text(), QStringLiteral("&2) /x/B.Qv3"));

    // A missing file answered "remove from the list" leaves the list, and the answer asks for another file.
    TGravadorMensagens respostas({rjRetirarDosRecentes});
    // The path differs from the listed "/x/B.Qv3" only in case and still removes it, so entries
    // are compared without regard to case.
    EXPECT_EQ(j.Arquivo().ArquivoNaoEncontrado(QStringLiteral("/X/b.qv3")), rjOutroArquivo);
    EXPECT_EQ(j.Arquivo().Recentes(), QStringList{planilha});
    // The default "?" tells a missing key from an empty one: after the removal ItMn2 is still in
    // the configuration, with an empty value.
    EXPECT_EQ(IniPrincipal->ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn2"), QStringLiteral("?")),
              QString());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ItemArquivo2)->isVisible());
}

TEST_F(JanelaPrincipal, LocalizaNaPlanilha) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvan* g = j.Controles().GridAmostra;
    g->Dados().DefineDesfazerSuspenso(false); // as after a sheet is opened
    g->SetColCount(4);
    g->SetRowCount(4);
    // Cells are addressed as column, row. Going along the rows from (1, 1), the search meets (2,
    // 1) before (1, 3); going down the columns it would meet (1, 3) first, so the expected order
    // also proves the direction.
    g->SetCells(2, 1, QStringLiteral("casa"));
    g->SetCells(1, 3, QStringLiteral("Casa grande"));
    g->MoveCelula(1, 1);
    g->SetDirecaoAvanco(dAvancoHorizontal);
    EXPECT_TRUE(j.LocalizaTextoNaPlanilha(QStringLiteral("CASA"), 1, false));
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(2, 1));
    // The second search goes on from the cell just found, and "casa" matches "Casa grande" as part
    // of a cell in another case. The third finds nothing, since it does not wrap round to (2, 1).
    EXPECT_TRUE(j.LocalizaTextoNaPlanilha(QStringLiteral("casa"), 1, false));
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(1, 3));
    EXPECT_FALSE(j.LocalizaTextoNaPlanilha(QStringLiteral("casa"), 1, false));
    g->SetDirecaoAvanco(dAvancoVertical);
    EXPECT_TRUE(j.LocalizaTextoNaPlanilha(QStringLiteral("Casa"), 8, true));
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(1, 3));

    j.MostraTextoNaoEncontrado(false);
    ASSERT_FALSE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(gravador.Mensagens.last().Titulo, QStringLiteral(" Texto não encontrado"));
    EXPECT_TRUE(
        gravador.Mensagens.last().TextoSimples.contains(QStringLiteral("Não foram encontradas mais ocorrências")));
}

TEST_F(JanelaPrincipal, AjusteCosmeticoDaColunaNaoAnulaPesquisa) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvan* g = j.Controles().GridAmostra;
    g->SetColCount(3);
    g->SetRowCount(3);
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("X");
    // The grid takes ownership of the variable, so v is empty from here on.
    g->Dados().AtribuiObjetoColuna(1, std::move(v));
    // Far wider than any ordinary screen, so the fitted width has to be cut to the available width
    // less 200 pixels.
    g->SetCells(1, 1, QString(2000, QLatin1Char('W')));
    g->Dados().DefineUltimaLinhaUsada(1);
    // Made visible by hand so that the check below can tell whether the adjustment hid it.
    j.Acao(tComandoOrvan::ActionPesquisaModelos)->setVisible(true);
    j.AjustaLarguraDaColuna(1, -1);
    EXPECT_LE(g->Dados().ColWidths(1), QGuiApplication::primaryScreen()->availableGeometry().width() - 200);
    // The new width is worth saving, so the change is recorded, but it does not alter the data:
    // the grid is not marked as modified and the model search stays available.
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionPesquisaModelos)->isVisible());
    EXPECT_EQ(g->Dados().Modificada, 0);
    // With the cell emptied, the other limit applies: a column without text keeps at least 50
    // pixels.
    g->SetCells(1, 1, QString());
    j.DefineEstadoDeAlteracao(0);
    j.AjustaLarguraDaColuna(1, -1);
    EXPECT_GE(g->Dados().ColWidths(1), 50);
}

TEST_F(JanelaPrincipal, LinkDeEmailLevaVersao) {
    TGravadorMensagens gravador;
    cria();
    ASSERT_TRUE(ManipuladorDeLinks());
    ManipuladorDeLinks()(nullptr, QStringLiteral("mailto:suporte@zuno.com.br"));
    ManipuladorDeLinks()(nullptr, QStringLiteral("https://www.zuno.com.br"));
    ManipuladorDeLinks()(nullptr, QStringLiteral("ftp://nada"));
    // Three links go in and two come out: the mail link gains the program name and version, the
    // web link passes unchanged, and the ftp link is dropped.
    ASSERT_EQ(gravador.Enderecos.size(), 2);
    EXPECT_TRUE(gravador.Enderecos[0].toString().contains(QStringLiteral("Orvan Vivo versão 1.1.12")));
    EXPECT_EQ(gravador.Enderecos[1], QUrl(QStringLiteral("https://www.zuno.com.br")));
    // The handler goes with the window.
    janela.reset();
    EXPECT_FALSE(ManipuladorDeLinks());
}

TEST_F(JanelaPrincipal, FecharLiberaOBloqueio) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    // With unsaved changes: cancel keeps the window; a save that does not happen keeps it too.
    j.MostraPlanilha(true);
    j.RegistraAlteracao(alAvaliando);
    // Messages recorded while the window was being prepared are discarded, so that index 0 below
    // is the closing question.
    gravador.Mensagens.clear();
    gravador.Respostas = {rjCancelado, rjGravarAntes, rjSim};
    EXPECT_FALSE(j.FormClose());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(
        gravador.Mensagens[0].Legendas,
        (QStringList{QStringLiteral("Gravar dados atuais e fechar o Orvan Vivo"),
                     QStringLiteral("Não gravar dados atuais e fechar o Orvan Vivo"), QStringLiteral(" Cancelar ")}));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("Dados do imóvel sob avaliação")));
    EXPECT_FALSE(j.FormClose());
    EXPECT_TRUE(DetemArquivoDeBloqueio());
    EXPECT_TRUE(j.FormClose());
    // FormClose itself gives up the lock, both the hold on it and the file on disk, while the
    // window object still exists. The two refused attempts before it must leave the lock held.
    EXPECT_FALSE(DetemArquivoDeBloqueio());
    EXPECT_FALSE(QFile::exists(dir.filePath(NomeArquivoDeBloqueio)));
}

// The script runs while the box is open. Its findings go into viu and are checked afterwards, so a
// box that never opened fails the test instead of passing unnoticed.
TEST(Splash, SobreFechaComTeclas) {
    for (int tecla : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        SCOPED_TRACE(tecla);
        TGravadorJanelas gravador;
        bool viu = false;
        gravador.Roteiros << RoteiroDe<TFSplaShOrvan>([&](TFSplaShOrvan& s) {
            viu = s.Controles().btnFechar->isVisible() && s.height() == 400 && s.width() == 630;
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(&s, &e);
        });
        MostraSplashComoSobre();
        EXPECT_TRUE(viu);
        // An empty list means that the script was used, that is, that a box of the expected type
        // really opened.
        EXPECT_TRUE(gravador.Roteiros.isEmpty());
        EXPECT_EQ(FSplaShOrvan(), nullptr);
    }
    // Another key leaves the box open.
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFSplaShOrvan>([](TFSplaShOrvan& s) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&s, &e);
        EXPECT_TRUE(s.isVisible());
    });
    // The key did not close the box, yet it must be gone, and its global pointer null, once this
    // call returns.
    MostraSplashComoSobre();
    EXPECT_EQ(FSplaShOrvan(), nullptr);
}

TEST(Splash, BarraDeCarga) {
    AbreSplash();
    TFSplaShOrvan* s = FSplaShOrvan();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->height(), 276);
    MostraProgressoDeCarga(58);
    PosicionaProgressoDeCarga(29);
    // Position 29 of 58 is half the window, so a width of 630 would give 315. The product comes
    // first because 29 / 58 in integers is 0.
    EXPECT_EQ(s->Controles().ShapeLoad->width(), 29 * s->width() / 58);
    // Advancing adds to the position instead of replacing it: 29 + 29 reaches the total of 58 and
    // fills the bar.
    AvancaProgressoDeCarga(29);
    EXPECT_EQ(s->Controles().ShapeLoad->width(), s->width());
    // Destroys the window, so s must not be used after this.
    EncerraSplash();
    EXPECT_EQ(FSplaShOrvan(), nullptr);
    // Without the window the load bar does nothing.
    MostraProgressoDeCarga(10);
    PosicionaProgressoDeCarga(5);
}

TEST(DialogoInicial, LarguraPelaEntradaMaisLonga) {
    TFSelecionaPlanilhaRecente d;
    d.resize(400, 300);
    d.DefineLista({QStringLiteral("/a/curto.Qv3")});
    const int curta = d.LarguraNecessaria();
    d.DefineLista({QStringLiteral("/pasta/muito/longa/de/planilhas/") + QString(80, QLatin1Char('n')) + ".Qv3",
                   QStringLiteral("/a/curto.Qv3")});
    // The long path has 116 characters against 12, so 300 pixels asks for only about three per
    // extra character and holds for any readable font.
    EXPECT_GT(d.LarguraNecessaria(), curta + 300);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecionar planilha com amostra de dados"));
    // The open command must not be enabled while no row is selected, which Qt reports as a
    // negative current row.
    EXPECT_FALSE(d.Controles().ActAbreplanilha->isEnabled() && d.Controles().ListBoxRecentes->currentRow() < 0);
}

TEST_F(JanelaPrincipal, TrocaDeModalidadeAtivaATabelaDeCriteriosDoModo) {
    TGravadorMensagens gravador;
    // A mode is applied to the window once it is shown.
    cria().show();
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
    // No table yet: the tables without a norm are written and the mode's default one exists from now on.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Significâncias, confianças e critérios (D).NRI"))));
    // A marker value: it must be replaced by 0 when the other mode's table becomes active, which
    // shows that the switch loads the table and does not just write the file.
    contexto.Estado.CriteriosAtivos.critSan = 3;
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Significâncias, confianças e critérios (I).NRI"))));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.critSan, 0);
}

namespace {

// Every command, picture and panel the command rules can set, over states that take each branch of the rules.
QSet<tAlvoDaRegra> alvosDasRegras() {
    QSet<tAlvoDaRegra> nomes;
    const tFocoDaJanela focos[] = {tFocoDaJanela::Nenhum,         tFocoDaJanela::GradeAmostra,
                                   tFocoDaJanela::OutraGradeEdit, tFocoDaJanela::GradeDeTexto,
                                   tFocoDaJanela::EditComSelecao, tFocoDaJanela::Edit,
                                   tFocoDaJanela::RicoComSelecao, tFocoDaJanela::Rico};
    // Eight bits give 256 states, each tried with the 8 kinds of focus, 2048 in all. Bits 9, for
    // example, means a visible sheet, not locked, in descriptive mode.
    for (int bits = 0; bits < 1 << 8; ++bits)
        for (tFocoDaJanela foco : focos) {
            tEstadoDaJanela e;
            e.PlanilhaVisivel = bits & 1;
            e.PlanilhaBloqueada = bits & 2;
            // Shifted down because the page is a number: bits & 4 would give page 4 instead of 1.
            e.Pagina = (bits >> 2) & 1;
            e.Modalidade = (bits & 8) ? ModalidadeDescritiva : ModalidadeInferencial;
            // Related fields share one bit, since each further bit would double the number of
            // states.
            e.ColunasSelecionadas = e.LinhasSelecionadas = (bits & 16) ? 2 : 1;
            e.Colunas = e.Linhas = (bits & 32) ? 3 : 0;
            e.VariavelAtual = e.VariavelUsada = e.LinhaComDados = e.LinhaUsada = bits & 64;
            e.ItemDaListaSelecionado = e.LaudoMostrado = e.LaudoAtualizado = e.ItemEncontrado = bits & 128;
            e.TipoDoItem = TipoTabelaAmostragem;
            e.ModelosNaPesquisa = e.TextoParaLocalizar = e.ImpressaoDeItens = true;
            e.Foco = foco;
            const tEstadoDosComandos s = AplicaRegrasDosComandos(e);
            for (auto i = s.cbegin(); i != s.cend(); ++i) nomes.insert(i.key());
        }
    return nomes;
}

} // namespace

TEST_F(JanelaPrincipal, CadaRegraDosComandosNomeiaUmComandoDaJanela) {
    TFOrvan& j = cria();
    const QSet<tAlvoDaRegra> nomes = alvosDasRegras();
    // Guards against an empty or nearly empty set, with which the loop below would pass without
    // checking anything.
    ASSERT_GT(nomes.size(), 50);
    // One overload per kind of target: std::visit does not compile if an alternative of the target
    // type has none, so a new kind has to be handled here as well.
    struct {
        TFOrvan& j;
        bool operator()(tComandoOrvan c) const { return j.Acao(c) != nullptr; }
        bool operator()(tImagemOrvan i) const { return j.Imagem(i) != nullptr; }
        bool operator()(tPainelOrvan p) const { return j.Painel(p) != nullptr; }
    } feito{j};
    for (const tAlvoDaRegra& n : nomes)
        EXPECT_TRUE(std::visit(feito, n)) << "regra sem comando: " << NomeDoAlvo(n).toStdString();
}

#ifdef QT_NO_DEBUG
namespace {
// Kept outside the test because a Qt message handler is a plain function pointer and cannot
// capture a local list.
QStringList errosRegistrados;
void registraErro(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtCriticalMsg) errosRegistrados << texto;
}
} // namespace

TEST_F(JanelaPrincipal, RegraComNomeDesconhecidoERegistradaComoErro) {
    TFOrvan& j = cria();
    errosRegistrados.clear();
    // Installed after the window is built, so that messages from its construction are not counted.
    const QtMessageHandler anterior = qInstallMessageHandler(registraErro);
    tEstadoDoComando estado;
    estado.Habilitado = true;
    // A name the window does not know no longer compiles; a picture the window has lost is the case left.
    delete j.Imagem(tImagemOrvan::ImageVizi2);
    j.AplicaEstadoDosComandos({{tImagemOrvan::ImageVizi2, estado}});
    // Restored before the checks, because a failing ASSERT leaves the test at once and would keep
    // the handler installed for the tests that follow.
    qInstallMessageHandler(anterior);
    ASSERT_EQ(errosRegistrados.size(), 1);
    EXPECT_TRUE(errosRegistrados[0].contains(QStringLiteral("ImageVizi2")));
}
#endif
