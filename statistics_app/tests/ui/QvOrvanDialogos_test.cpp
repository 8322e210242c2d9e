/*
 * Drives the statistics window through its own commands and checks what the dialogs they open
 * leave behind. Each test queues scripts on a window recorder, then triggers an action; the script
 * runs inside the modal dialog, reads or changes its controls and closes it, so the checks run
 * after the trigger returns. Window and dialogs share one test context, which is where the
 * criteria in force, the mode and the automatic cleaning flag are read back. A script has to be
 * queued before the trigger that opens its dialog.
 */
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Every test gets its own temporary folder, context and window, so tables written by one test are
// not found by the next.
class DialogosDaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The temporary path comes without a final separator, so one is added. Program and user
        // settings share the folder and are set before the base unit and the window start, so
        // these already see the test's folder.
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->MostraPlanilha(true);
        janela->show();
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(0);
        // Comes last, so that whatever the setup steps marked is cleared and a test can read 0 as
        // "nothing changed".
        janela->DefineEstadoDeAlteracao(0);
    }
    void TearDown() override {
        // The window was built on the context, so it goes before the state is freed. Left to the
        // destructor, it would die after this method, with the base unit finished and the folders
        // already blank.
        janela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TFOrvan> janela;
};

// Each command opens the same dialog on its own page, and only a confirmed dialog may mark a
// change.
TEST_F(DialogosDaJanela, ComandosDeCriteriosAbremNaPaginaEMarcamAAlteracao) {
    const struct {
        tComandoOrvan comando;
        int pagina;
    } casos[] = {{tComandoOrvan::ActionSignificancias, 0},
                 {tComandoOrvan::ActCriterios, 2},
                 {tComandoOrvan::ActExtrapolacoes, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.comando));
        TGravadorJanelas g({0, mrYes}, mrCancel);
        // No case expects -1, so a script that never ran fails the page check instead of passing
        // by chance.
        int pagina = -1;
        g.Roteiros << RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            pagina = f.Controles().NotebookPaginas->currentIndex();
            f.Controles().ActCancelar->trigger();
        });
        // Refreshes the enabled states before they are read; a disabled action would ignore the
        // trigger.
        janela->ActionListUpdate();
        QAction* a = janela->Acao(c.comando);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        EXPECT_EQ(pagina, c.pagina);
        EXPECT_EQ(janela->EstadoDeAlteracao().Estado(), 0); // cancelled: nothing changed
    }
    // Confirmed through the no-norm table: the change is marked and the selector lists the new table.
    TGravadorJanelas g({0, mrYes}, mrCancel);
    g.Roteiros << RoteiroDe<TFSignificancias>([](TFSignificancias& f) { f.Controles().actConfirmar->trigger(); });
    janela->Acao(tComandoOrvan::ActCriterios)->trigger();
    EXPECT_NE(janela->EstadoDeAlteracao().Estado(), 0);
    QString semNorma;
    // The name depends on the mode and comes back through the second argument.
    NomeTabelaSemNorma(contexto.Modalidade.ModalidadeEstatistica.Modalidade, semNorma);
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, semNorma);
    ASSERT_NE(janela->Controles().ComboNormaSelecionada, nullptr);
    EXPECT_EQ(janela->Controles().ComboNormaSelecionada->currentText(), semNorma);
}

// A first start finds no criteria table and writes the tables without a norm: the table in force is that one, so
// the dialog's name box and the window's selector show its name instead of a blank, in either mode.
TEST_F(DialogosDaJanela, PrimeiroInicioMostraATabelaSemNormaPeloNome) {
    // Setup leaves mode 0, so starting with 1 makes both passes a real switch: 0 to 1, then 1 to
    // 0.
    for (const int modo : {1, 0}) {
        SCOPED_TRACE(modo == 0 ? "inferencial" : "descritiva");
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(uint8_t(modo));
        QString semNorma;
        NomeTabelaSemNorma(modo, semNorma);
        // Checked right after the mode change, before any dialog opens or the actions are
        // refreshed: the switch alone has to bring in the mode's table.
        EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, semNorma);
        EXPECT_EQ(janela->Controles().ComboNormaSelecionada->currentText(), semNorma);
        TGravadorJanelas g({}, mrCancel);
        QString nome;
        g.Roteiros << RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            nome = f.Controles().ComboCriterios->currentText();
            f.Controles().ActCancelar->trigger();
        });
        janela->ActionListUpdate();
        janela->Acao(tComandoOrvan::ActionSignificancias)->trigger();
        EXPECT_EQ(nome, semNorma);
    }
}

// Creating and renaming a table write its file at once and make it the table in force, which a close without
// confirming leaves as it is: the window's selector then lists the tables the folder holds and shows the one in force,
// never a name whose file is gone.
TEST_F(DialogosDaJanela, TabelaCriadaOuRenomeadaECanceladaApareceNaJanela) {
    // The order matters: the first pass creates "Minha tabela" and puts it in force, and the
    // second renames that same table to "Rural".
    const struct {
        const char* nome;
        bool criar;
        const char* tabela;
    } casos[] = {{"criada", true, "Minha tabela"}, {"renomeada", false, "Rural"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString tabela = QString::fromUtf8(c.tabela);
        // The table in force before this pass. After a creation it must still be listed beside the
        // new one; after a renaming it must be gone.
        const QString anterior = contexto.Estado.CriteriosAtivos.Dcr;
        TGravadorJanelas g({}, mrCancel);
        g.Roteiros << RoteiroDe<TFSignificancias>([&](TFSignificancias& f) {
            // Queued from inside the outer script, before the click below, because that click does
            // not return until the name dialog has closed.
            g.Roteiros << RoteiroDe<TFNovaTabelaSignificancias>([&](TFNovaTabelaSignificancias& n) {
                // Selects the name already in the box so that the typed keys replace it instead of
                // being added to it.
                n.Controles().EditNomeTabela->selectAll();
                QTest::keyClicks(n.Controles().EditNomeTabela, tabela);
                QTest::mouseClick(n.Controles().SBSelecionar, Qt::LeftButton);
            });
            QTest::mouseClick(c.criar ? f.Controles().SBCriarNovo : f.Controles().SBRenomear, Qt::LeftButton);
            EXPECT_EQ(f.Controles().ComboCriterios->currentText(), tabela);
            QTest::mouseClick(f.Controles().SBCancelar, Qt::LeftButton);
        });
        janela->ActionListUpdate();
        janela->Acao(tComandoOrvan::ActionSignificancias)->trigger();
        // An empty queue proves that both the outer and the nested script ran; otherwise the
        // checks below would say little.
        ASSERT_TRUE(g.Roteiros.isEmpty());
        EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, tabela);
        const QComboBox* seletor = janela->Controles().ComboNormaSelecionada;
        EXPECT_EQ(seletor->currentText().toStdString(), tabela.toStdString());
        QStringList listadas;
        for (int i = 0; i < seletor->count(); ++i) listadas << seletor->itemText(i);
        EXPECT_TRUE(listadas.contains(tabela)) << listadas.join(QLatin1Char('|')).toStdString();
        // Renamed, the table keeps one name.
        EXPECT_EQ(listadas.contains(anterior), c.criar) << listadas.join(QLatin1Char('|')).toStdString();
    }
}

// The criteria table follows the sheet's lock, whether the window opens it or a report item's configuration does
// (through the items' context): a locked sheet locks the table, and unlocking frees it again.
TEST_F(DialogosDaJanela, TabelaDeCriteriosSegueOBloqueioDaPlanilha) {
    // Locks first, so the second pass has a real lock to undo.
    for (const bool bloqueada : {true, false}) {
        SCOPED_TRACE(bloqueada ? "bloqueada" : "liberada");
        janela->Acao(bloqueada ? tComandoOrvan::ActionBloqueiaPlanilha : tComandoOrvan::ActionLiberaPlanilha)
            ->trigger();
        ASSERT_EQ(janela->Controles().GridAmostra->Editavel(), !bloqueada);
        TGravadorJanelas g({}, mrCancel);
        QList<bool> confirmaveis;
        const auto roteiro = [&](TFSignificancias& f) {
            confirmaveis << f.Controles().actConfirmar->isEnabled();
            f.Controles().ActCancelar->trigger();
        };
        // Two copies, one for each opening below: the window's command and the direct call.
        g.Roteiros << RoteiroDe<TFSignificancias>(roteiro) << RoteiroDe<TFSignificancias>(roteiro);
        janela->ActionListUpdate();
        // The command stays enabled on a locked sheet: the table can be looked at but not
        // confirmed.
        ASSERT_TRUE(janela->Acao(tComandoOrvan::ActCriterios)->isEnabled());
        janela->Acao(tComandoOrvan::ActCriterios)->trigger();
        AbreTabelaDeCriterios(contexto.Estado, 2, 0, &contexto.Itens.Modalidade, &contexto.Itens.EstadoDaJanela);
        // Locked gives {false, false}, unlocked {true, true}. A dialog that never opened would
        // leave the list short and fail too.
        EXPECT_EQ(confirmaveis, QList<bool>({!bloqueada, !bloqueada}));
        EXPECT_EQ(g.Mensagens.size(), bloqueada ? 2 : 0); // the lock notice, once per opening
    }
}

// The dialog's check box takes effect at once: cancelling afterwards does not undo it, and the
// menu command shows the new state.
TEST_F(DialogosDaJanela, CaixaDeSaneamentoDoDialogoEOComandoDoMenu) {
    // The starting value is read, not assumed, so the test holds whichever way the flag starts.
    const bool antes = contexto.Modalidade.SaneamentoAutomaticoI != 0;
    ASSERT_EQ(janela->Acao(tComandoOrvan::ActSaneamentoAutomatico)->isChecked(), antes);
    ASSERT_TRUE(janela->Acao(tComandoOrvan::ActSaneamentoAutomatico)->isEnabled());
    TGravadorJanelas g({}, mrCancel);
    g.Roteiros << RoteiroDe<TFSignificancias>([](TFSignificancias& f) {
        f.Controles().CBSaneamentoAutomatico->click();
        f.Controles().ActCancelar->trigger();
    });
    janela->Acao(tComandoOrvan::ActCriterios)->trigger();
    EXPECT_EQ(contexto.Modalidade.SaneamentoAutomaticoI != 0, !antes);
    EXPECT_EQ(janela->Acao(tComandoOrvan::ActSaneamentoAutomatico)->isChecked(), !antes);
}

TEST_F(DialogosDaJanela, VariavelAtualETabelasAbremSeusDialogos) {
    // The scripts are queued in the order of the triggers below: the variable dialog, then the
    // tables.
    TGravadorJanelas g({}, mrCancel);
    QString nomeProposto;
    g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([&](TFConfiguraVariaveis& f) {
        nomeProposto = f.Controles().EditNomeVar->text();
        f.Controles().BtnCancelar->click();
    });
    g.Roteiros << RoteiroDe<TFTabelasParaVariaveis>(
        [](TFTabelasParaVariaveis& f) { f.Controles().ActCancelar->trigger(); });
    // The current cell is placed before the refresh, so the command's state is worked out for that
    // cell.
    janela->Controles().GridAmostra->Dados().MoveCelula(1, 1);
    janela->ActionListUpdate();
    ASSERT_TRUE(janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->isEnabled());
    janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
    janela->Acao(tComandoOrvan::ActEditaTabelas)->trigger();
    // One for each dialog; both were cancelled, so the change state stays 0.
    EXPECT_EQ(g.JanelasModais, 2);
    EXPECT_EQ(janela->EstadoDeAlteracao().Estado(), 0);
    // The sample's own menu opens at the current cell.
    janela->Acao(tComandoOrvan::ActionConfigurarAmostragemAtual)->trigger();
    ASSERT_NE(janela->Controles().PopupMenuCelula, nullptr);
    EXPECT_TRUE(janela->Controles().PopupMenuCelula->isVisible());
    EXPECT_FALSE(janela->Controles().PopupMenuCelula->actions().isEmpty());
    // Closes the popup so it is not left open over the window for the next step.
    janela->Controles().PopupMenuCelula->hide();
    // A locked sheet does not open the variable dialog.
    janela->Controles().GridAmostra->SetEditavel(false);
    janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
    // The count is cumulative: still 2 means the last trigger opened nothing, while 3 would mean
    // the lock was ignored.
    EXPECT_EQ(g.JanelasModais, 2);
}

} // namespace
