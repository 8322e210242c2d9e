/*
 * Exercises the report page of the main window through its real widgets: tabs, item list, editor,
 * menus, zoom, printing and the status bar. A fixture builds a window over a temporary folder,
 * plus three text items of kinds 1 to 3, and most tests add reports through one helper that writes
 * bookmarked blocks straight into a document. From there control follows the user's path: a tab
 * change puts a report in view, the window borrows its panel and fills the list from the
 * bookmarks, and commands are triggered as actions. Dialogs are answered by recorder objects that
 * must exist before the command runs. Two plain tests check the tab hint texts as functions,
 * without a window.
 */
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/BarraDeStatus.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report/ui/Qv_ExcluiLaudos.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/tests/ui/ImpressaoDeTeste.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ui/ItensDeTeste.h"
#include "tests/tools/TextosCortados.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared setting of the window tests. Tab 0 is the sheet, so the first report made by a test sits
// at tab 1, the second at tab 2. The codes used by the tests match the items by kind: LDTA~ goes
// with itens[0], LTRT~ with itens[1] and LAMT~ with itens[2].
class PaginaDoLaudo : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal check, since the configuration would otherwise go to a folder made from an empty
        // path.
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        // The number is both the item's kind and part of its name, so itens[n] has kind n + 1.
        // Title checks further down depend on this.
        for (int tipo : {1, 2, 3}) {
            itens.push_back(NovoItem<tItemTexto>(contexto.Itens, QStringLiteral("Item %1").arg(tipo), tipo,
                                                 CategoriaTexto, ModosID));
            // Ahead of the configuration form's own items, when an earlier test made the form.
            auto& todos = contexto.Itens.TodosOsItens;
            // The new item has already been added to itens, so size() - 1 is its own index: 0, 1
            // and 2 in turn. The three land at the front of the list in kind order, and a search
            // for the first item of a kind meets them before others.
            todos.insert(todos.begin() + std::ptrdiff_t(itens.size() - 1), itens.back().get());
        }
        impressao.Instala(contexto, false);
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        janela->DefinePrimeiraAtivacao(false);
        janela->MostraPlanilha(true);
        janela->show();
        // Clears whatever the start-up marked as changed, so that a later alLaudos bit comes from
        // what the test did.
        janela->DefineEstadoDeAlteracao(0);
    }
    // Undoes SetUp from the outside in. The window goes first because it works on the context and
    // the items; the items leave the context's list before itens.clear() destroys them, as that
    // list holds plain pointers; the lock file is removed while the folder paths are still set.
    void TearDown() override {
        janela.reset();
        RetiraItensDeTeste(contexto.Itens, itens);
        itens.clear();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        // The paths are global and outlive the fixture, whereas the temporary folder is deleted
        // with it, so they are emptied for the next test.
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A report whose body holds one block per code, each inside its item bookmark with a title bookmark.
    TFormLaudo* laudo(const QString& Nome, const QStringList& Codigos) {
        // The report is made through the window's tabs, so it has a tab at once, but its text is
        // written directly into the document and no item generator runs.
        TFormLaudo* l = janela->AbasDaJanela().CriaLaudo(Nome);
        QTextCursor c(l->Documento().corpo());
        for (const QString& codigo : Codigos) {
            // Start of both bookmarks. For LDTA~ in an empty body, the title takes positions 0 to
            // 15, the content ends at 33 and the paragraph break brings the item's end to 34,
            // where the next item begins.
            const int inicio = c.position();
            c.insertText(QStringLiteral("Título de ") + codigo);
            const int fimTitulo = c.position();
            c.insertText(QStringLiteral(" conteúdo de ") + codigo);
            c.insertBlock();
            // Set after insertBlock, so the item's bookmark includes its paragraph break while the
            // title's one, with the TT suffix, stops before the content. Removing or moving an
            // item by its bookmark therefore takes the whole paragraph.
            l->Documento().insereMarcador(codigo, inicio, c.position());
            l->Documento().insereMarcador(codigo + QStringLiteral("TT"), inicio, fimTitulo);
        }
        // Marks the report as up to date with the data; LaudosBloqueadosEDesatualizados watches
        // this value fall to 0.
        l->DefineGerado(1);
        return l;
    }
    // Goes through the tab set rather than calling the page directly, so the window's own reaction
    // to a tab change does the work. QTabBar reports no change when the tab is already the current
    // one.
    void mostra(TFormLaudo* l) { janela->Controles().TabSetOrvan->setCurrentIndex(janela->Abas().AbaDoLaudo(l)); }
    // Reads column 1, the bookmark codes, by logical row; column 2 holds the titles the user sees.
    // An empty list gives an empty result.
    QStringList codigosDaLista() const {
        QStringList r;
        for (int i = 0; i < janela->Controles().GridItensLaudo->rowCount(); ++i)
            r << janela->Controles().GridItensLaudo->item(i, 1)->text();
        return r;
    }
    // Includes the sheet's tab at index 0, which is why several checks take mid(1) to compare the
    // reports alone.
    QStringList abas() const {
        QStringList r;
        for (int i = 0; i < janela->Controles().TabSetOrvan->count(); ++i)
            r << janela->Controles().TabSetOrvan->tabText(i);
        return r;
    }
    // Declared first and so destroyed last: members go in reverse order, and the folder must
    // outlast everything that may still write to it.
    QTemporaryDir dir;
    // Owns the items. The context's list only points at them, so they must be withdrawn from it
    // before this vector is emptied.
    std::vector<std::unique_ptr<tItemTexto>> itens;
    TContextoDoOrvanDeTeste contexto;
    TImpressaoDeTeste impressao;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// Follows a report's panel through its three owners' situations: lent to the page, handed back to
// its form when another report is shown, and destroyed along with a report that is deleted while
// on view.
TEST_F(PaginaDoLaudo, MostrarUmLaudoEmprestaSeuPainelEPreencheALista) {
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LAMT~")});
    // The sheet's caption is compared with itself, so this checks the number of tabs and the
    // report names in creation order, not the sheet's wording.
    EXPECT_EQ(abas(), QStringList({janela->Controles().TabSetOrvan->tabText(0), "Laudo 1", "Laudo 2"}));

    mostra(a);
    EXPECT_EQ(janela->LaudoEmVista(), a);
    // Page 1 of the work area is the report page; page 0 is the sheet.
    EXPECT_EQ(janela->Controles().NBAreaDeTrabalho->currentIndex(), 1);
    EXPECT_EQ(a->Controles().fPanelLaudo->parentWidget(), janela->Controles().PanelBaseLaudo);
    EXPECT_EQ(codigosDaLista(), QStringList({"LDTA~", "LTRT~"}));
    // The title is that of the program's item of the block's kind (the configuration form's, once it exists).
    const tItemLaudo* doTipo = nullptr;
    // Takes the first item of kind 1 in list order instead of assuming itens[0], because an item
    // of the same kind may stand ahead of the test's own.
    for (tItemLaudo* i : contexto.Itens.TodosOsItens)
        if (i && i->Tipo == 1) {
            doTipo = i;
            break;
        }
    ASSERT_NE(doTipo, nullptr);
    EXPECT_EQ(janela->Controles().GridItensLaudo->item(0, 2)->text(), doTipo->TituloPadrao());
    EXPECT_FALSE(janela->Controles().GridItensLaudo->isHidden());
    EXPECT_TRUE(janela->Controles().LabelSemItens->isHidden());

    // Showing another report gives the first one its panel back.
    mostra(b);
    EXPECT_EQ(a->Controles().fPanelLaudo->parentWidget(), a);
    EXPECT_EQ(b->Controles().fPanelLaudo->parentWidget(), janela->Controles().PanelBaseLaudo);
    EXPECT_EQ(codigosDaLista(), QStringList({"LAMT~"}));

    // A report deleted while its panel is lent takes the panel with it.
    QPointer<QWidget> painel = b->Controles().fPanelLaudo;
    janela->AbasDaJanela().Exclui(janela->Abas().AbaDoLaudo(b));
    EXPECT_TRUE(painel.isNull());
}

// The list is built from bookmarks, not from text: a body with words but no item bookmark counts
// as having no items, so the notice and the select button take the place of the list.
TEST_F(PaginaDoLaudo, LaudoSemItensMostraOAvisoEEscondeALista) {
    TFormLaudo* l = janela->AbasDaJanela().CriaLaudo(QStringLiteral("Vazio"));
    QTextCursor(l->Documento().corpo()).insertText(QStringLiteral("texto sem itens"));
    mostra(l);
    EXPECT_FALSE(janela->Controles().LabelSemItens->isHidden());
    EXPECT_EQ(janela->Controles().LabelSemItens->text(), QStringLiteral("Nenhum item foi selecionado para este laudo"));
    EXPECT_FALSE(janela->Controles().BtnSelecionarItens->isHidden());
    EXPECT_TRUE(janela->Controles().GridItensLaudo->isHidden());
}

// Checks both directions of the link between list and editor: moving the cursor selects a row, and
// choosing a row moves the cursor. The last check makes sure the second move does not bounce back
// and change the row.
TEST_F(PaginaDoLaudo, ListaEEditorAndamJuntos) {
    TFormLaudo* l =
        laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~"), QStringLiteral("LAMT~")});
    mostra(l);
    // The cursor inside the title bookmark of the second item selects that item's row.
    QTextCursor c = l->Controles().WPLaudo->textCursor();
    // Two characters into the title, clear of the border where the first item's end and the second
    // item's start are the same position.
    c.setPosition(l->Documento().selecionaMarcador(QStringLiteral("LTRT~TT")).selectionStart() + 2);
    l->Controles().WPLaudo->setTextCursor(c);
    EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), 1);
    EXPECT_TRUE(janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->isVisible());
    // The command's caption carries the default title of the item under the cursor, here the
    // second row, hence itens[1]. The accelerator mark is stripped because it is not part of the
    // wording.
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->text()),
              QStringLiteral("Retirar [") + itens[1]->TituloPadrao() + QStringLiteral("] do relatório"));

    // Choosing a row moves the cursor to the start of its item.
    janela->Controles().GridItensLaudo->setCurrentCell(2, 2);
    EXPECT_EQ(l->Controles().WPLaudo->textCursor().position(),
              l->Documento().selecionaMarcador(QStringLiteral("LAMT~")).selectionStart());
    EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), 2);
}

// The choice between default and user titles affects the list only. The document's text is taken
// before the report is shown and compared at the end, after both choices have been made.
TEST_F(PaginaDoLaudo, TitulosDoUsuarioEmAzulSemTocarODocumento) {
    // Only this item gets a user title, so the first row serves as the counter-example that must
    // not turn blue.
    itens[1]->DefineTitulo(QStringLiteral("Meu título"));
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    const QString texto = l->Documento().textoPlano();
    mostra(l);
    janela->Controles().RBTitulosUsuario->setChecked(true);
    EXPECT_EQ(janela->Controles().GridItensLaudo->item(1, 2)->text(), QStringLiteral("Meu título"));
    EXPECT_EQ(janela->Controles().GridItensLaudo->item(1, 2)->foreground().color(), QColor(Qt::blue));
    EXPECT_NE(janela->Controles().GridItensLaudo->item(0, 2)->foreground().color(), QColor(Qt::blue));
    // The choice is stored as soon as the button is checked; user titles are kept as "0" under
    // this key.
    EXPECT_EQ(IniPrincipal->ReadString(QStringLiteral("OrvanVIZI"), QStringLiteral("LSLTP"), {}), QStringLiteral("0"));
    janela->Controles().RBTitulosPadrao->setChecked(true);
    EXPECT_EQ(janela->Controles().GridItensLaudo->item(1, 2)->text(), itens[1]->TituloPadrao());
    EXPECT_EQ(l->Documento().textoPlano(), texto);
}

// The cases build on one another: each starts from the name the previous one left, so the refused
// second case must still show "Novo  nome X". Reordering them changes the expected names.
TEST_F(PaginaDoLaudo, RenomearLaudo) {
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LDTA~")});
    const struct {
        const char* caso;
        QString digitado;
        QList<int> respostas;
        QString esperado;
        int perguntas;
    } casos[] = {
        {"quebra de linha e tabulação viram brancos", "Novo\r\nnome\tX", {}, "Novo  nome X", 0},
        {"mesmo nome depois de aparar é recusado", "  Laudo 1 ", {rjCancelado}, "Novo  nome X", 1},
        {"só a caixa das letras difere: é outro nome", "laudo 1", {}, "laudo 1", 0},
    };
    for (const auto& c : casos) {
        // One recorder per case, so its message count belongs to that case alone. It must be alive
        // when ConfirmaNome runs, since it supplies the answer to the question.
        TGravadorMensagens gravador(c.respostas);
        mostra(b);
        janela->Acao(tComandoOrvan::ActAlterarNomeLaudo)->trigger();
        ASSERT_TRUE(janela->Controles().EditNomeDoLaudo->isVisible()) << c.caso;
        // The box opens with the current tab caption, and tab 2 is the renamed report in all
        // cases.
        EXPECT_EQ(janela->Controles().EditNomeDoLaudo->text(), janela->Controles().TabSetOrvan->tabText(2)) << c.caso;
        janela->Controles().EditNomeDoLaudo->setText(c.digitado);
        janela->AbasDaJanela().ConfirmaNome();
        EXPECT_EQ(janela->Controles().TabSetOrvan->tabText(2), c.esperado) << c.caso;
        EXPECT_EQ(b->Nome(), c.esperado) << c.caso;
        EXPECT_EQ(gravador.Mensagens.size(), c.perguntas) << c.caso;
        if (c.perguntas) {
            EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Nome de laudo já está em uso "));
        }
        EXPECT_FALSE(janela->Controles().EditNomeDoLaudo->isVisible()) << c.caso;
    }
    EXPECT_TRUE(janela->EstadoDeAlteracao().Estado() & alLaudos);

    // Esc leaves the name as it was.
    mostra(b);
    // The text typed must be dropped entirely: the name checked afterwards is the one the last
    // table case left.
    janela->Acao(tComandoOrvan::ActAlterarNomeLaudo)->trigger();
    janela->Controles().EditNomeDoLaudo->setText(QStringLiteral("descartado"));
    janela->AbasDaJanela().CancelaNome();
    EXPECT_EQ(b->Nome(), QStringLiteral("laudo 1"));
}

// Walks one report through lock, refused removal, refused unlock, unlock, refused deletion and
// deletion. The steps share the state of report a, so each depends on the one before.
TEST_F(PaginaDoLaudo, BloquearLiberarEExcluirLaudo) {
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LDTA~")});
    mostra(a);
    janela->Acao(tComandoOrvan::ActBloquearLaudo)->trigger();
    EXPECT_EQ(a->Bloqueado(), 1);
    EXPECT_FALSE(janela->Acao(tComandoOrvan::ActBloquearLaudo)->isVisible());
    EXPECT_TRUE(janela->Acao(tComandoOrvan::ActDesbloquearLaudo)->isVisible());
    // Tab 1 is the locked report. tabButton gives null when there is no widget on that side, so a
    // non-null result shows that locking put one there.
    EXPECT_TRUE(janela->Controles().TabSetOrvan->tabButton(1, QTabBar::RightSide));
    {
        // A locked report keeps its items.
        TGravadorMensagens gravador({mrYes});
        janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
        janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->trigger();
        EXPECT_EQ(codigosDaLista().size(), 2);
        EXPECT_TRUE(a->Documento().existeMarcador(QStringLiteral("LDTA~")));
    }
    // A sheet locked for changes keeps the report locked.
    janela->Controles().GridAmostra->SetEditavel(false);
    janela->Acao(tComandoOrvan::ActDesbloquearLaudo)->trigger();
    EXPECT_EQ(a->Bloqueado(), 1);
    janela->Controles().GridAmostra->SetEditavel(true);
    janela->Acao(tComandoOrvan::ActDesbloquearLaudo)->trigger();
    EXPECT_EQ(a->Bloqueado(), 0);

    {
        // Answering no must leave all three tabs: the sheet and two reports.
        TGravadorMensagens gravador({rjNao});
        janela->Acao(tComandoOrvan::ActExcluiLaudoAtual)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Exclusão de laudo"));
        EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("Confirma a exclusão de Laudo 1?")));
        EXPECT_EQ(janela->Controles().TabSetOrvan->count(), 3);
    }
    {
        TGravadorMensagens gravador({rjSim});
        janela->Acao(tComandoOrvan::ActExcluiLaudoAtual)->trigger();
        EXPECT_EQ(abas().mid(1), QStringList({"Laudo 2"}));
        EXPECT_TRUE(janela->EstadoDeAlteracao().Estado() & alLaudos);
        // After the shown report is deleted the page stays on reports and the remaining one takes
        // its place, instead of falling back to the sheet.
        EXPECT_EQ(janela->Controles().NBAreaDeTrabalho->currentIndex(), 1);
        EXPECT_EQ(qobject_cast<TFormLaudo*>(janela->LaudoEmVista())->Nome(), QStringLiteral("Laudo 2"));
    }
}

// Removing an item asks first. The two outcomes of a yes differ: with other items left, only the
// block goes; with a single item left, the question is about the whole report.
TEST_F(PaginaDoLaudo, RetirarItens) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    mostra(l);
    l->Controles().WPLaudo->document()->setModified(false);
    janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
    {
        TGravadorMensagens gravador({mrNo});
        janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->trigger();
        EXPECT_EQ(codigosDaLista().size(), 2);
    }
    {
        TGravadorMensagens gravador({mrYes});
        janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
                  QStringLiteral("Deseja retirar ") + itens[0]->TituloPadrao() +
                      QStringLiteral(" do Laudo 1?\r\n(Não será possível retornar o item sem gerar um novo laudo)"));
        // The removal must reach every place that knows the item: the list, both bookmarks, the
        // text, the item's own inclusion flag and the change state.
        EXPECT_EQ(codigosDaLista(), QStringList({"LTRT~"}));
        EXPECT_FALSE(l->Documento().existeMarcador(QStringLiteral("LDTA~")));
        EXPECT_FALSE(l->Documento().existeMarcador(QStringLiteral("LDTA~TT")));
        EXPECT_FALSE(l->Documento().textoPlano().contains(QStringLiteral("LDTA~")));
        EXPECT_TRUE(l->Documento().textoPlano().contains(QStringLiteral("conteúdo de LTRT~")));
        EXPECT_FALSE(itens[0]->IncluidoNoRelatorio());
        // The removal cannot be undone from the editor, in keeping with the question's warning
        // that the item will not come back without a new report.
        EXPECT_FALSE(l->Controles().WPLaudo->document()->isUndoAvailable());
        EXPECT_TRUE(janela->EstadoDeAlteracao().Estado() & alLaudos);
    }
    // The last item: the whole report goes, and with no report left the sheet is shown.
    janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
    {
        TGravadorMensagens gravador({mrYes});
        janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_EQ(gravador.Mensagens[0].TextoSimples, QStringLiteral("Há apenas [") + itens[1]->TituloPadrao() +
                                                          QStringLiteral("] no Laudo 1.\r\nDeseja eliminar Laudo 1?"));
    }
    // One tab left means only the sheet; no report is in view and the work area returns to page 0.
    EXPECT_EQ(janela->Controles().TabSetOrvan->count(), 1);
    EXPECT_EQ(janela->LaudoEmVista(), nullptr);
    EXPECT_EQ(janela->Controles().NBAreaDeTrabalho->currentIndex(), 0);
}

// The table runs in order on one report and the steps depend on it: 150 less a step of 5 gives
// 145, and 50 plus a step gives 55. The editor and the zoom box must agree after each case.
TEST_F(PaginaDoLaudo, ZoomDoLaudo) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    mostra(l);
    const struct {
        // An empty value means the case types into the box instead of triggering a command.
        std::optional<tComandoOrvan> comando;
        QString digitado;
        int esperado;
    } casos[] = {
        {tComandoOrvan::Zoom150, {}, 150}, {tComandoOrvan::ActMenosZoom, {}, 145},
        {tComandoOrvan::Zoom50, {}, 50},   {tComandoOrvan::ActMaisZoom, {}, 55},
        {std::nullopt, "-120", 120},       {std::nullopt, "abc", 120},
        {tComandoOrvan::Zoom100, {}, 100}, {std::nullopt, "80", 80},
    };
    QLineEdit* zoom = janela->Controles().EditZoom;
    // Alternates the two ways of finishing an entry: "-120" is ended with Tab, "abc" with Enter
    // and "80" with Tab. Adding a typed case shifts the key used by those after it.
    bool deixaComTab = true;
    for (const auto& c : casos) {
        if (c.comando) {
            janela->Acao(*c.comando)->trigger();
        } else {
            // Typed over the box's text, then Enter or, every other time, Tab to leave the box.
            QApplication::setActiveWindow(janela.get());
            QTest::mouseClick(zoom, Qt::LeftButton);
            ASSERT_TRUE(zoom->hasFocus());
            zoom->selectAll();
            QTest::keyClicks(zoom, c.digitado);
            QTest::keyClick(zoom, deixaComTab ? Qt::Key_Tab : Qt::Key_Return);
            if (deixaComTab) {
                EXPECT_FALSE(zoom->hasFocus());
            }
            deixaComTab = !deixaComTab;
        }
        EXPECT_EQ(l->Controles().WPLaudo->zoom(), c.esperado)
            << (c.comando ? NomeDoComando(*c.comando) : qPrintable(c.digitado));
        EXPECT_EQ(janela->Controles().EditZoom->text(), QString::number(c.esperado));
    }
    // The page-width zoom depends on the size of the window, so no fixed number is expected, only
    // that the box shows the editor's value.
    janela->Acao(tComandoOrvan::ZoomLargura)->trigger();
    EXPECT_EQ(janela->Controles().EditZoom->text(), QString::number(l->Controles().WPLaudo->zoom()));
}

// Moving a report to the front leaves the order as it was, while a swap between two reports is
// kept.
TEST_F(PaginaDoLaudo, AbaDaPlanilhaNuncaSaiDoLugar) {
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LDTA~")});
    const QString planilha = janela->Controles().TabSetOrvan->tabText(0);
    janela->Controles().TabSetOrvan->moveTab(1, 0);
    EXPECT_EQ(abas(), QStringList({planilha, "Laudo 1", "Laudo 2"}));
    janela->Controles().TabSetOrvan->moveTab(2, 1);
    EXPECT_EQ(abas(), QStringList({planilha, "Laudo 2", "Laudo 1"}));
}

// The two marks are independent: locked reports still become out of date when the data change, so
// both end with Gerado at 0.
TEST_F(PaginaDoLaudo, LaudosBloqueadosEDesatualizados) {
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LDTA~")});
    janela->AbasDaJanela().BloqueiaTodos();
    EXPECT_EQ(a->Bloqueado(), 1);
    EXPECT_EQ(b->Bloqueado(), 1);
    janela->AbasDaJanela().MarcaDesatualizados();
    EXPECT_EQ(a->Gerado(), 0);
    EXPECT_EQ(b->Gerado(), 0);
    // The list's state is worked out for the report being shown, so it is put in view before the
    // row handle is checked.
    mostra(a);
    // A locked report's items cannot be reordered.
    EXPECT_FALSE(janela->Controles().GridItensLaudo->verticalHeader()->sectionsMovable());
}

// Prints a report of several pages to a PDF and reads it back as text, so that what is checked is
// the printed result and not the document's structure.
TEST_F(PaginaDoLaudo, ImprimeCabecalhoRodapeENumerosEmTodasAsPaginas) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo final"), {QStringLiteral("LDTA~")});
    QTextCursor c(l->Documento().corpo());
    c.movePosition(QTextCursor::End);
    // A break after each of the three texts gives at least three pages. The text that follows the
    // last break may make one more, hence the GE check further down.
    for (int i = 0; i < 3; ++i) {
        c.insertText(QStringLiteral("Página de corpo %1").arg(i + 1));
        DocumentoRico::insereQuebraDePagina(c);
    }
    QTextCursor(l->Documento().cabecalho()).insertText(QStringLiteral("Cabeçalho do laudo"));
    QTextCursor r(l->Documento().rodape());
    r.insertText(QStringLiteral("Rodapé pág. "));
    // Fields, not digits: the page number has to be worked out anew for each printed page and the
    // total once the layout is known.
    DocumentoRico::insereCampo(r, TipoCampo::Pagina);
    r.insertText(QStringLiteral(" de "));
    DocumentoRico::insereCampo(r, TipoCampo::Paginas);
    mostra(l);
    // Must be set before the command is triggered, since it sends the print to this file instead
    // of a printer.
    impressao.Pdf = dir.filePath(QStringLiteral("laudo.pdf"));
    janela->Acao(tComandoOrvan::ActImprimirRelatorio)->trigger();
    EXPECT_EQ(impressao.TituloDaImpressao, QStringLiteral("Orvan Vivo - Laudo final"));
    ASSERT_TRUE(QFile::exists(impressao.Pdf));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The title and the existence of the file have been checked by now; only the reading of the
    // text depends on this outside tool.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext não instalado";
    QProcess p;
    // The final "-" makes pdftotext write to standard output, and -layout keeps words of one line
    // together, so the footer can be searched as a single phrase.
    p.start(pdftotext, {QStringLiteral("-layout"), impressao.Pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    // pdftotext ends each page with a form feed (0x0C). Splitting on it leaves an empty piece
    // after the last page, which SkipEmptyParts drops so that the list size equals the page count.
    const QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x0C), Qt::SkipEmptyParts);
    ASSERT_GE(paginas.size(), 3);
    for (int i = 0; i < paginas.size(); ++i) {
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Cabeçalho do laudo"))) << i;
        // The expected total comes from the PDF itself. With four pages, the second must read
        // "Rodapé pág. 2 de 4".
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("Rodapé pág. %1 de %2").arg(i + 1).arg(paginas.size()))) << i;
    }
}

TEST_F(PaginaDoLaudo, LocalizarItemNaLista) {
    // The titles are set before the report is shown, because the list takes its texts from the
    // items. "Dados" occurs in rows 0 and 2 in different case, and "técnico" only in row 1.
    itens[0]->DefineTituloPadrao(QStringLiteral("Descrição dos dados"));
    itens[1]->DefineTituloPadrao(QStringLiteral("Resumo técnico"));
    itens[2]->DefineTituloPadrao(QStringLiteral("Amostra de DADOS"));
    TFormLaudo* l =
        laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~"), QStringLiteral("LAMT~")});
    mostra(l);
    janela->Controles().GridItensLaudo->setCurrentCell(0, 2);
    // Each case starts from the row the previous one ended on, beginning at 0. The search starts
    // beyond the current row: from 0 it goes to 2, stays there as it does not wrap round, and with
    // Shift goes back to 0.
    const struct {
        const char* caso;
        QString texto;
        int tecla;
        Qt::KeyboardModifiers modificadores;
        int esperada;
    } casos[] = {
        {"adiante, sem distinguir maiúsculas", "dados", Qt::Key_Return, Qt::NoModifier, 2},
        {"adiante sem mais nenhum: fica", "dados", Qt::Key_Return, Qt::NoModifier, 2},
        {"para trás com Shift", "DADOS", Qt::Key_Return, Qt::ShiftModifier, 0},
        {"acentos contam, em maiúsculas", "TÉCNICO", Qt::Key_Return, Qt::NoModifier, 1},
        {"End vai à última", {}, Qt::Key_End, Qt::NoModifier, 2},
        {"Page Up não passa da primeira", {}, Qt::Key_PageUp, Qt::NoModifier, 0},
        {"Down uma linha", {}, Qt::Key_Down, Qt::NoModifier, 1},
        {"Page Down não passa da última", {}, Qt::Key_PageDown, Qt::NoModifier, 2},
    };
    for (const auto& c : casos) {
        // The cases built with {} have a null text and leave the search box as it is, since they
        // test the navigation keys alone.
        if (!c.texto.isNull()) janela->Controles().EditLocalizaItem->setText(c.texto);
        // The event is sent straight to the search box, so the test needs no keyboard focus. The
        // keys act on the list although the box receives them.
        QKeyEvent tecla(QEvent::KeyPress, c.tecla, c.modificadores);
        QApplication::sendEvent(janela->Controles().EditLocalizaItem, &tecla);
        EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), c.esperada) << c.caso;
    }
    // The editor follows the list.
    EXPECT_EQ(l->Controles().WPLaudo->textCursor().position(),
              l->Documento().selecionaMarcador(QStringLiteral("LAMT~")).selectionStart());
}

TEST_F(PaginaDoLaudo, DesfazerNoLaudoComOFocoNoEditor) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    mostra(l);
    // The helper built the report through the same document, so its insertions are taken off the
    // undo history; a single undo then concerns only the text added below.
    l->Controles().WPLaudo->document()->clearUndoRedoStacks();
    QTextCursor c(l->Controles().WPLaudo->document());
    c.insertText(QStringLiteral("acréscimo "));
    ASSERT_TRUE(l->Controles().WPLaudo->document()->isUndoAvailable());
    l->Controles().WPLaudo->setFocus();
    QApplication::processEvents();
    // Undo and redo are meant for the editor that has the focus; where the platform gives none,
    // the test would say nothing about them.
    if (QApplication::focusWidget() != l->Controles().WPLaudo) GTEST_SKIP() << "sem foco de teclado nesta plataforma";
    // The commands take their state at the window's idle update, as the user meets them; a busy machine may or may
    // not have run it since the report was shown.
    janela->ActionListUpdate();
    janela->Acao(tComandoOrvan::ActUndo)->trigger();
    EXPECT_FALSE(l->Documento().textoPlano().contains(QStringLiteral("acréscimo")));
    janela->ActionListUpdate();
    janela->Acao(tComandoOrvan::ActRedo)->trigger();
    EXPECT_TRUE(l->Documento().textoPlano().contains(QStringLiteral("acréscimo")));
    // A sheet locked for changes undoes nothing.
    janela->Controles().GridAmostra->SetEditavel(false);
    // The redo left an insertion that an undo could take back, so the text still being there shows
    // that the command did nothing.
    janela->Acao(tComandoOrvan::ActUndo)->trigger();
    EXPECT_TRUE(l->Documento().textoPlano().contains(QStringLiteral("acréscimo")));
}

// Each bit names one part of the project. The bits in use are 1 for the sheet, 2 for the assessed
// object, 4 for the report heading, 16 for the technical summary and 64 for the reports; 127 has
// all seven.
TEST(DicasDasAbas, AlteracoesNaoGravadas) {
    // The comparison is exact, so the doubled blanks and the line breaks within the sentence are
    // part of what is expected. Names are joined by commas, with "e" before the last one.
    const struct {
        uint8_t bits;
        const char* esperado;
    } casos[] = {
        {1, "Informações da planilha de dados  foram alteradas e ainda não foram gravadas"},
        {1 | 16, "Informações da planilha de dados e do resumo técnico  foram alteradas e ainda não foram gravadas"},
        {2 | 4 | 64,
         "Informações  do objeto sob avaliação, do cabeçalho do laudo e de um ou mais laudos  foram alteradas e ainda "
         "não foram gravadas"},
        {127,
         "Informações da planilha de dados, do objeto sob avaliação, do cabeçalho do laudo, do rodapé do laudo, do "
         "resumo técnico,\r\n da última pesquisa realizada e\r\n de um ou mais laudos \r\n foram alteradas e ainda não "
         "foram gravadas"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoDasAlteracoesNaoGravadas(c.bits), QString::fromUtf8(c.esperado)) << int(c.bits);
}

// The hint depends on where the pointer is on the tab: near the left edge it tells of the
// selection, near the right edge of the lock or outdated data, and in between there is none.
TEST(DicasDasAbas, DicaDoLaudoPelaPosicao) {
    const QString desatualizado =
        QStringLiteral("Laudo elaborado com dados\r\ndiferentes dos dados atualmente\r\nexistentes na planilha");
    // The right-hand zone ends between 15 and 16: at 15 the lock hint shows, at 16 nothing does.
    // An unlocked, up-to-date report has no hint there, and a lock on outdated data has a text of
    // its own that joins both facts.
    const struct {
        int esquerda, direita;
        bool bloqueado, atualizado;
        QString esperada;
    } casos[] = {
        {3, 80, true, false, QStringLiteral("Laudo selecionado")},
        {15, 80, false, true, QStringLiteral("Laudo selecionado")},
        {40, 40, true, false, QString()},
        {80, 5, true, false,
         QStringLiteral("Laudo bloqueado para ser reescrito.\r\nEste laudo foi elaborado com dados diferentes\r\n"
                        "dos constantes atualmente na planilha")},
        {80, 15, true, true, QStringLiteral("Laudo bloqueado para ser reescrito.")},
        {80, 5, false, true, QString()},
        {80, 0, false, false, desatualizado},
        {80, 16, false, false, QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DicaDoLaudoNaAba(c.esquerda, c.direita, c.bloqueado, c.atualizado), c.esperada)
            << c.esquerda << " " << c.direita;
}

// Attributes can be applied only when a report is in view and unlocked; merely having made one is
// not enough, as the first check shows.
TEST_F(PaginaDoLaudo, PainelDeAtributosSoNumLaudoLiberado) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    EXPECT_FALSE(janela->PodeAplicarAtributos());
    mostra(l);
    EXPECT_TRUE(janela->PodeAplicarAtributos());
    l->DefineBloqueado(1);
    EXPECT_FALSE(janela->PodeAplicarAtributos());
    janela->DefineEstadoDeAlteracao(0);
    janela->AtributosAplicados();
    // Equality, not a bit test: starting from 0, the call must mark the reports as changed and
    // nothing else.
    EXPECT_EQ(janela->EstadoDeAlteracao().Estado(), alLaudos);
}

// Moving a row header must move the item's text and bookmarks in the document; the list then
// follows the document.
TEST_F(PaginaDoLaudo, ArrastarItemMudaSeuLugarNoDocumento) {
    TFormLaudo* l =
        laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~"), QStringLiteral("LAMT~")});
    mostra(l);
    janela->DefineEstadoDeAlteracao(0);
    QHeaderView* h = janela->Controles().GridItensLaudo->verticalHeader();
    ASSERT_TRUE(h->sectionsMovable());
    // Reads the order from the document's bookmarks, so it cannot be satisfied by a change in the
    // list alone.
    auto ordem = [&] {
        QStringList r;
        ListaMarcadoresDeItens(l->Documento(), r);
        return r;
    };
    // The last item dragged to the top goes before the item now after it.
    h->moveSection(2, 0);
    EXPECT_EQ(ordem(), QStringList({"LAMT~", "LDTA~", "LTRT~"}));
    // The helper reads logical rows, which a header move does not alter. Equal orders therefore
    // mean the list was filled again from the document rather than left with shifted headers.
    EXPECT_EQ(codigosDaLista(), ordem());
    EXPECT_TRUE(l->Documento().textoPlano().startsWith(QStringLiteral("Título de LAMT~ conteúdo de LAMT~")));
    EXPECT_TRUE(l->Documento().existeMarcador(QStringLiteral("LAMT~TT")));
    EXPECT_TRUE(janela->EstadoDeAlteracao().Estado() & alLaudos);
    // Dragged to the bottom, it goes to the end.
    h->moveSection(0, 2);
    EXPECT_EQ(ordem(), QStringList({"LDTA~", "LTRT~", "LAMT~"}));
}

// Enter in the list hands the keyboard to the report's editor, so the test has to begin with the
// focus really on the list.
TEST_F(PaginaDoLaudo, EnterNaListaLevaAoLaudo) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    mostra(l);
    janela->Controles().GridItensLaudo->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != janela->Controles().GridItensLaudo)
        GTEST_SKIP() << "sem foco de teclado nesta plataforma";
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(janela->Controles().GridItensLaudo, &enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), l->Controles().WPLaudo);
}

// The view switches (table grid lines, grey header and footer) change only with a report shown, follow the
// shown report and are always stored.
TEST_F(PaginaDoLaudo, ChavesDeVistaDoLaudo) {
    // The pointer to member lets one loop read the matching editor state for each command. A new
    // switch needs only a new row with its command, caption, stored key and reader.
    const struct {
        tComandoOrvan comando;
        const char* legenda;
        const char* chave;
        bool (EditorRico::*estado)() const;
    } casos[] = {
        {tComandoOrvan::ActLinhasDeGrade, "Mostrar linhas das tabelas", "RLDG", &EditorRico::linhasDeGrade},
        {tComandoOrvan::ActCinzaRodapeCabecalho, "Acinzentar cabeçalho e rodapé", "RACC",
         &EditorRico::cabecalhoRodapeCinza},
    };
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LAMT~")});
    EXPECT_TRUE(a->Controles().WPLaudo->vistaDePagina()) << "reports are shown in page layout";
    for (const auto& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.comando));
        const QString chave = QLatin1String(c.chave);
        QAction* comando = janela->Acao(c.comando);
        EXPECT_EQ(SemAcelerador(comando->text()), QString::fromUtf8(c.legenda));
        EXPECT_TRUE(comando->isEnabled());
        EXPECT_FALSE(comando->isChecked());
        // With the sheet in view the command may not change its check, yet it still writes the
        // value.
        janela->Controles().TabSetOrvan->setCurrentIndex(0);
        comando->trigger();
        EXPECT_FALSE(comando->isChecked()) << "no report shown: the check stays";
        // The default passed to ReadBool is the opposite of the expected value, here and below, so
        // a key that was never written fails the check instead of passing by chance.
        EXPECT_FALSE(IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), chave, true)) << "but it is written";

        mostra(a);
        EXPECT_FALSE((a->Controles().WPLaudo->*c.estado)());
        comando->trigger();
        EXPECT_TRUE(comando->isChecked());
        EXPECT_TRUE((a->Controles().WPLaudo->*c.estado)());
        EXPECT_TRUE(IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), chave, false));
        // Report b was not in view when the switch went on, so it has to take the setting when it
        // is shown. The same is checked the other way when a comes back after the switch goes off.
        mostra(b);
        EXPECT_TRUE((b->Controles().WPLaudo->*c.estado)()) << "a report shown later follows the switch";
        comando->trigger();
        EXPECT_FALSE((b->Controles().WPLaudo->*c.estado)());
        EXPECT_FALSE(IniPrincipal->ReadBool(QStringLiteral("OrvanVIZI"), chave, true));
        mostra(a);
        EXPECT_FALSE((a->Controles().WPLaudo->*c.estado)());
        // the stored check comes back with the settings
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), chave, true);
        janela->LeConfiguracoes();
        EXPECT_TRUE(comando->isChecked());
        IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"), chave, false);
        janela->LeConfiguracoes();
        EXPECT_FALSE(comando->isChecked());
    }
    EXPECT_TRUE(janela->Acao(tComandoOrvan::ActLinhasDeGrade)
                    ->toolTip()
                    .startsWith(QStringLiteral("Quando selecionado, mostra todas as linhas delimitadoras")));
}

// Page-width and whole-page zoom are worked out again when the report area changes size; a chosen zoom is not.
TEST_F(PaginaDoLaudo, ZoomDaPaginaAcompanhaOTamanho) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    mostra(l);
    // A known small size to start from, so that the larger one used in the loop must give a larger
    // zoom.
    janela->resize(900, 700);
    QApplication::processEvents();
    // Both automatic modes go through the same round: grow, compare, shrink. The window ends each
    // round at 900 by 700, so the second mode starts from the same size as the first.
    for (tComandoOrvan comando : {tComandoOrvan::ZoomLargura, tComandoOrvan::ZoomPagina}) {
        SCOPED_TRACE(NomeDoComando(comando));
        janela->Acao(comando)->trigger();
        const int antes = l->Controles().WPLaudo->zoom();
        EXPECT_EQ(janela->Controles().EditZoom->text(), QString::number(antes));
        janela->resize(1300, 1000);
        QApplication::processEvents();
        const EditorRico::ZoomAutomatico modo = comando == tComandoOrvan::ZoomLargura
                                                    ? EditorRico::ZoomAutomatico::LarguraDaPagina
                                                    : EditorRico::ZoomAutomatico::PaginaInteira;
        const int maior = l->Controles().WPLaudo->zoom();
        EXPECT_GT(maior, antes);
        // Being larger is not enough: the zoom must be just what the editor works out for this
        // mode at the present size.
        EXPECT_EQ(maior, l->Controles().WPLaudo->zoomQueCabe(modo));
        EXPECT_EQ(janela->Controles().EditZoom->text(), QString::number(maior));
        EXPECT_EQ(l->Controles().WPHRuler->Zoom(), maior) << "the rulers follow";
        janela->resize(900, 700);
        QApplication::processEvents();
        EXPECT_LT(l->Controles().WPLaudo->zoom(), maior);
        EXPECT_EQ(l->Controles().WPLaudo->zoom(), l->Controles().WPLaudo->zoomQueCabe(modo));
    }
    // Choosing a number leaves the automatic mode, so the resize that follows must not touch the
    // zoom.
    janela->Acao(tComandoOrvan::Zoom100)->trigger();
    janela->resize(1300, 1000);
    QApplication::processEvents();
    EXPECT_EQ(l->Controles().WPLaudo->zoom(), 100) << "a chosen zoom stays";
}

namespace {
// Counts the pixels of a colour within a rectangle cut to the image's limits, so a tab partly
// outside the picture is counted as far as it shows. QRect's right and bottom are the last pixels
// inside, hence the <= in the loops.
int pixelsDaCor(const QImage& img, const QRect& r, QRgb cor) {
    int n = 0;
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            n += (img.pixel(x, y) & 0xFFFFFF) == (cor & 0xFFFFFF);
    return n;
}
} // namespace

// A report chosen for deletion is filled light red; while a project is read every tab says so; unsaved data
// shows its image on the sheet's tab.
TEST_F(PaginaDoLaudo, EstadosDasAbas) {
    laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LAMT~")});
    QTabBar* abas = janela->Controles().TabSetOrvan;
    const QRgb vermelhoClaro = qRgb(255, 128, 128);
    // Draws the tab set anew at each call. The fixed RGB32 format makes pictures taken at
    // different moments comparable pixel by pixel.
    auto imagem = [abas] {
        QApplication::processEvents(); // the tab set takes its new width
        return abas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(pixelsDaCor(imagem(), abas->rect(), vermelhoClaro), 0);
    janela->AbasDaJanela().Marca(2, true);
    QImage img = imagem();
    // A threshold, as the caption and the frame cover part of the fill. Tab 1 must have none of
    // the colour, which shows that the mark belongs to one tab.
    EXPECT_GT(pixelsDaCor(img, abas->tabRect(2), vermelhoClaro), 20);
    EXPECT_EQ(pixelsDaCor(img, abas->tabRect(1), vermelhoClaro), 0);
    janela->AbasDaJanela().MarcaTodos(true);
    EXPECT_GT(pixelsDaCor(imagem(), abas->tabRect(1), vermelhoClaro), 20);
    janela->AbasDaJanela().MarcaTodos(false);
    EXPECT_EQ(pixelsDaCor(imagem(), abas->rect(), vermelhoClaro), 0);

    EXPECT_EQ(janela->AbasDaJanela().Texto(1), QStringLiteral("Laudo 1"));
    // While reading, the captions are replaced in what the tabs show, not in the reports: the
    // names return when the flag is cleared. The sheet's text has a blank before the dots, the
    // reports' text has none.
    janela->DefineLeitura(true);
    EXPECT_EQ(janela->AbasDaJanela().Texto(0), QStringLiteral("Lendo dados ..."));
    EXPECT_EQ(janela->AbasDaJanela().Texto(2), QStringLiteral("Lendo dados..."));
    EXPECT_FALSE(imagem().isNull());
    janela->DefineLeitura(false);
    EXPECT_EQ(janela->AbasDaJanela().Texto(2), QStringLiteral("Laudo 2"));

    // the unsaved-data image in the sheet tab's last 20 pixels
    janela->DefineEstadoDeAlteracao(0);
    const QRect r0 = abas->tabRect(0);
    // A 16-pixel square starting 20 pixels before the tab's last column. If that column is 119,
    // the square covers 99 to 114.
    const QRect canto(r0.right() - 20, r0.top() + 1, 16, 16);
    // The square is compared with itself in the saved state, so the test does not depend on what
    // the image looks like; the last check shows that it goes away again.
    const QImage salvo = imagem().copy(canto);
    janela->DefineEstadoDeAlteracao(alLaudos);
    const QImage alterado = imagem().copy(canto);
    EXPECT_NE(salvo, alterado);
    janela->DefineEstadoDeAlteracao(0);
    EXPECT_EQ(imagem().copy(canto), salvo);
}

// The report's and the item list's pop-up menus name the item commands after the item they act on.
TEST_F(PaginaDoLaudo, MenusDoLaudoEDaListaNomeiamOItem) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    mostra(l);
    EXPECT_EQ(l->Controles().WPLaudo->contextMenuPolicy(), Qt::CustomContextMenu);
    janela->Controles().GridItensLaudo->setCurrentCell(1, 2);
    const QString t = itens[1]->TituloPadrao();
    // popup returns at once, so the captions can be read while the menu is open. They name the
    // item of the current row, set to 1 above.
    janela->Controles().PopLaudo->popup(QPoint(10, 10));
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoOrvan::ActSelecionItem)->text()),
              QStringLiteral("Selecionar todo o item [") + t + "]");
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->text()),
              QStringLiteral("Configurar item [") + t + "]");
    EXPECT_TRUE(
        janela->Controles().PopLaudo->actions().contains(janela->Acao(tComandoOrvan::ActRetirarItemDoRelatorio)));
    janela->Controles().PopLaudo->hide();
    // Closing the menu takes the item's name off this command again.
    EXPECT_FALSE(SemAcelerador(janela->Acao(tComandoOrvan::ActSelecionItem)->text())
                     .startsWith(QStringLiteral("Selecionar todo")));

    // A right click on a row of the list selects it before its menu opens.
    const QRect linha0 =
        janela->Controles().GridItensLaudo->visualRect(janela->Controles().GridItensLaudo->model()->index(0, 2));
    // Emitting the signal stands in for the right click. The current row was 1, so reaching 0
    // proves that the handler selects the row under the pointer.
    emit janela->Controles().GridItensLaudo->customContextMenuRequested(linha0.center());
    EXPECT_EQ(janela->Controles().GridItensLaudo->currentRow(), 0);
    EXPECT_TRUE(janela->Controles().PopItensLaudo->isVisible());
    EXPECT_EQ(SemAcelerador(janela->Acao(tComandoOrvan::ActImprimeItem)->text()),
              QStringLiteral("Imprimir item [") + itens[0]->TituloPadrao() + "]");
    // The list's menu does not rename this command as the report's menu does.
    EXPECT_FALSE(SemAcelerador(janela->Acao(tComandoOrvan::ActSelecionItem)->text())
                     .startsWith(QStringLiteral("Selecionar todo")));
    janela->Controles().PopItensLaudo->hide();
}

// The status bar tells the page of the cursor and the report's page count.
TEST_F(PaginaDoLaudo, BarraDeStatusContaAsPaginasDoLaudo) {
    TFormLaudo* l = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")});
    QTextCursor c(l->Documento().corpo());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat quebra;
    // The break belongs to the new block, which makes the second page without relying on the
    // amount of text on the first.
    quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(quebra);
    c.insertText(QStringLiteral("Segunda página"));
    mostra(l);
    QApplication::processEvents();
    l->Controles().WPLaudo->moveCursor(QTextCursor::Start);
    // Called directly so that the text is up to date when read, without waiting for the window to
    // refresh it.
    janela->AtualizaBarraDeStatus();
    EXPECT_EQ(janela->Controles().StatusBar->TextoDoPainel(2), QStringLiteral("Página 1 de 2"));
    l->Controles().WPLaudo->moveCursor(QTextCursor::End);
    janela->AtualizaBarraDeStatus();
    EXPECT_EQ(janela->Controles().StatusBar->TextoDoPainel(2), QStringLiteral("Página 2 de 2"));
    // On the sheet the panel is empty.
    janela->Controles().TabSetOrvan->setCurrentIndex(0);
    janela->AtualizaBarraDeStatus();
    EXPECT_TRUE(janela->Controles().StatusBar->TextoDoPainel(2).isEmpty());
}

// The report page with its item list: the list's two title choices, its buttons and the page's own labels are
// whole (the list panel kept its stored 200 pixels and cut "Lista c/ títulos definidos pelo usuário"), at 100 %
// and at 150 %.
TEST_F(PaginaDoLaudo, PaginaDoLaudoComTextosInteiros) {
    // Looks for cut texts over the whole window with the item panel open, at a set size, and then
    // has the check repeated at the larger scale.
    mostra(laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~"), QStringLiteral("LTRT~")}));
    // The size of a common screen, as the main window's own test has it.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    janela->showNormal();
    janela->resize(1280, 800);
    // resize cannot go below a window's minimum size, so a layout needing more than 1280 pixels
    // stops the test here instead of hiding cut texts in a wider window.
    ASSERT_EQ(janela->width(), 1280);
    QAction* lista = janela->Acao(tComandoOrvan::ActionSelecionaItemRelatorio);
    // The command is a switch: triggering it when already checked would close the panel that the
    // test needs open.
    if (!lista->isChecked()) {
        lista->trigger();
        // The command opens its main menu again, as after a choice from it: the menu is shut before the capture.
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    }
    ASSERT_TRUE(janela->Controles().PanelLateralListaItensRelatorio->isVisible());
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    ajuda_de_teste::GuardaCaptura(*janela, QStringLiteral("laudo-%1").arg(ajuda_de_teste::EscalaDaTela()));
    const QStringList cortados = ajuda_de_teste::TextosCortados(*janela);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(QLatin1Char('\n')).toStdString();
    ajuda_de_teste::RepeteA150PorCento();
}

// A report tab dragged elsewhere takes its report along: a click on it shows that report and a save writes the
// reports in the new order; the sheet's tab cannot be dragged from the front.
TEST_F(PaginaDoLaudo, AbaArrastadaLevaSeuLaudo) {
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LAMT~")});
    TFormLaudo* c = laudo(QStringLiteral("Laudo 3"), {QStringLiteral("LTRT~")});
    QTabBar* barra = janela->Controles().TabSetOrvan;
    const QString planilha = barra->tabText(0);
    // Where the drag ends, the tab set moves the tab and reports the move.
    barra->moveTab(3, 1);
    const QStringList movidas{planilha, "Laudo 3", "Laudo 1", "Laudo 2"};
    EXPECT_EQ(abas(), movidas);
    // The move would put a report in the sheet's place; the order must come out unchanged.
    barra->moveTab(1, 0);
    EXPECT_EQ(abas(), movidas);

    // A real click at the tab's present place: the report shown has to be the one whose name is
    // there now, not the one that was created second or third.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
    EXPECT_EQ(janela->LaudoEmVista(), c);
    EXPECT_EQ(codigosDaLista(), QStringList({"LTRT~"}));
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
    EXPECT_EQ(janela->LaudoEmVista(), b);
    EXPECT_EQ(codigosDaLista(), QStringList({"LAMT~"}));

    // The list meant for saving must follow the tabs from left to right, leaving out the sheet.
    const TListaDeLaudos gravados = janela->Abas().LaudosDaGravacao();
    QStringList nomes;
    for (const TEntradaDeLaudo& e : gravados) nomes << e.nome;
    EXPECT_EQ(nomes, movidas.mid(1));
    // Report a was made first but now sits at tab 2, and the current tab is 3 because of the last
    // click.
    EXPECT_EQ(janela->Abas().AbaDoLaudo(a), 2);
    EXPECT_EQ(janela->Abas().AbaAtual(), 3);
}

// Three reports; the user clicks the middle one's tab and deletes it through "Selecionar laudos a excluir", by
// mouse and keys: the first report becomes current and is shown on the page, its tab with the current mark.
TEST_F(PaginaDoLaudo, ExcluirOLaudoAtualPelaSelecaoMostraOPrimeiro) {
    TFormLaudo* a = laudo(QStringLiteral("Laudo 1"), {QStringLiteral("LDTA~")});
    TFormLaudo* b = laudo(QStringLiteral("Laudo 2"), {QStringLiteral("LTRT~")});
    TFormLaudo* c = laudo(QStringLiteral("Laudo 3"), {QStringLiteral("LAMT~")});
    QTabBar* barra = janela->Controles().TabSetOrvan;
    // The tabs have to be laid out before tabRect is used to aim the click.
    QApplication::processEvents();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(janela->Abas().AbaDoLaudo(b)).center());
    ASSERT_EQ(janela->LaudoEmVista(), b);
    ASSERT_EQ(b->Controles().fPanelLaudo->parentWidget(), janela->Controles().PanelBaseLaudo);
    // Supplies the yes to the confirmation. The selection dialog itself is driven by the script
    // added next, which must be queued before the command is triggered because the command opens
    // the dialog.
    TGravadorJanelas gravador({rjSim});
    gravador.Roteiros << RoteiroDe<TfExcluiLaudos>([](TfExcluiLaudos& d) {
        QListWidget* lista = d.Controles().ListaTabs;
        // The dialog lists only reports, so row 1 is the second report, not the first as in the
        // tab set. The click makes the row current and the space bar then ticks it.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
        QTest::keyClick(lista, Qt::Key_Space);
        ASSERT_EQ(d.Marcados(), QList<int>{1});
        QTest::mouseClick(d.Controles().BtnConfirmaExclusao, Qt::LeftButton);
    });
    janela->Acao(tComandoOrvan::ActEscluirVarioslaudos)->trigger();
    ASSERT_EQ(abas().mid(1), QStringList({"Laudo 1", "Laudo 3"}));
    EXPECT_EQ(janela->LaudoEmVista(), a);
    EXPECT_EQ(barra->currentIndex(), janela->Abas().AbaDoLaudo(a));
    EXPECT_EQ(janela->Controles().NBAreaDeTrabalho->currentIndex(), 1);
    // The page shows the report, not an empty panel.
    EXPECT_EQ(a->Controles().fPanelLaudo->parentWidget(), janela->Controles().PanelBaseLaudo);
    EXPECT_TRUE(a->Controles().fPanelLaudo->isVisible());
    // Report c was not the one chosen, so its panel must still be in its own form.
    EXPECT_EQ(c->Controles().fPanelLaudo->parentWidget(), c);
    EXPECT_FALSE(barra->tabIcon(janela->Abas().AbaDoLaudo(a)).isNull());
    EXPECT_TRUE(barra->tabIcon(janela->Abas().AbaDoLaudo(c)).isNull());
    // Another round keeps the page right: the current report deleted again leaves the last one shown.
    gravador.Roteiros << RoteiroDe<TfExcluiLaudos>([](TfExcluiLaudos& d) {
        d.Controles().ListaTabs->item(0)->setCheckState(Qt::Checked);
        QTest::mouseClick(d.Controles().BtnConfirmaExclusao, Qt::LeftButton);
    });
    gravador.Respostas << rjSim;
    janela->Acao(tComandoOrvan::ActEscluirVarioslaudos)->trigger();
    EXPECT_EQ(abas().mid(1), QStringList({"Laudo 3"}));
    EXPECT_EQ(janela->LaudoEmVista(), c);
    EXPECT_EQ(c->Controles().fPanelLaudo->parentWidget(), janela->Controles().PanelBaseLaudo);
    EXPECT_TRUE(c->Controles().fPanelLaudo->isVisible());
    // Laudo 3 has moved down to tab 1 and now carries the current mark that it lacked after the
    // first round.
    EXPECT_FALSE(barra->tabIcon(1).isNull());
}
