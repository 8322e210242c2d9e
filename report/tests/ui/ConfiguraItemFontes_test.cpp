/*
 * Drives the report item dialog through its widgets and checks what reaches the item's text
 * formats. The fixture builds a form over temporary ini files, gives the dialog an item, and the
 * dialog edits a working copy of it. Choosing a tab makes one format record of that copy the
 * target of the toolbar, whose commands then write into the record and have the preview written
 * again. Tests read the result from three places: the copy's records, the state of the controls,
 * and a marker text that a rewritten preview no longer holds. The item handed to the dialog must
 * stay as it was. Pointers into the copy are good only until the dialog prepares another one.
 */
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "base/core/RegistroFonte.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/tests/ui/PorDentroDoDialogoDoItem.h"
#include "report/tests/ui/PorDentroDoFormDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "tests/tools/LigacoesDosItens.h"
#include "tests/tools/SetaDoBotao.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Selects a component as the user does: a click on its tab.
void clicaNaAba(QTabBar* Aba, int Indice) {
    QTest::mouseClick(Aba, Qt::LeftButton, Qt::NoModifier, Aba->tabRect(Indice).center());
}

// The marker that marcaExemplo() puts in the preview and reescrito() looks for. It must be a text
// that no title or sample content contains, or a rewritten preview would be taken for an old one.
const QString Sentinela = QStringLiteral("@@ainda o exemplo anterior@@");
// Captions are compared whole, so the spaces at both ends are part of the expected text.
const QString LegendaComAlinhamento = QStringLiteral(" Selecionar fonte, cores e alinhamento ");
const QString LegendaSemAlinhamento = QStringLiteral(" Selecionar fonte e cores ");

// Compares the raw bytes, so any padding and whatever lies in the font name's storage count too.
// For that reason expected records are made by copying a real record and changing one field, not
// by filling in a new one.
bool mesmoRegistro(const tRegistroFonte& a, const tRegistroFonte& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The five text formats of an item, in the order of the tabs the tests give TabSet_1.
std::array<tRegistroFonte*, 5> formatos(tItemLaudo* i) {
    // The pointers lead into the item itself and die with it. Index 0 is the title, 2 the body and
    // 3 the highlights; the tests use these same numbers for the tabs and for the snapshots of
    // retrato().
    return {&i->FormatoTitulo, &i->FormatoSubtitulo, &i->FormatoDoCorpo, &i->FormatoDestaques, &i->FormatoComentarios};
}

// Gives each test its own folder, ini files, items' context, form and dialog. SetUp swaps pointers
// that live outside the fixture, and TearDown has to put them back, because the objects they point
// to meanwhile belong to the fixture.
class FontesDoItem : public ::testing::Test {
protected:
    // The order matters: the ini pointers and folders are replaced before the form is created and
    // reads its options, so that the form starts from the temporary files.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // Taken before the two pointers are overwritten below; TearDown has no other record of
        // their earlier values.
        antes = {IniPrincipal, IniRelatorio};
        DefinePastaDoPrograma(pasta.path());
        DefinePastaDeConfiguracaoDoUsuario(pasta.path());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        // Only a borrowed pointer is handed out. The unique_ptr keeps the ownership, so the object
        // lasts until the fixture is destroyed, after TearDown has restored the earlier pointer.
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        modalidade.Modalidade = 0;
        estado.RelatorioEditavel = true;
        LigaContextoDosItensDeTeste(itens);
        form = std::make_unique<TFormConfiguraRelatorio>(itens);
        form->LeOpcoes();
        form->ListaDeItens().MontaGridItens(0, false, false);
        // The dialog is reached through the form and is not owned by the fixture. TearDown
        // therefore finishes its work on d before it resets the form.
        d = &PorDentro(*form).Janelas().DialogoDoItem();
        // The returned object is kept so that TearDown can call Restaura() on it while the form
        // still exists.
        segueForm = d->TrocaFormDoRelatorio(form.get());
    }
    void TearDown() override {
        // A drop-down or menu left open would take the next test's mouse and wheel events.
        while (QWidget* aberto = QApplication::activePopupWidget()) aberto->close();
        // The copy is discarded first, then the tabs and the toolbar targets, which may still hold
        // addresses inside it, are emptied. Nothing may select a tab or run a command between
        // these steps.
        d->hide();
        d->DescartaItemCopia();
        PorDentro(*d).LimpaAbas();
        PorDentro(*d).Fontes().Esquece();
        // Must come before form.reset(), so that the dialog does not keep the pointer to this
        // test's form once the form is gone.
        segueForm.Restaura();
        // The dialog was given original.get(), and original is destroyed with the fixture's
        // members right after TearDown.
        PorDentro(*d).EsqueceOriginal();
        form.reset();
        // The ini objects are destroyed with the fixture, so both pointers return to their earlier
        // targets while those objects are still alive.
        IniPrincipal = antes.principal;
        IniRelatorio = antes.relatorio;
        estado.RelatorioEditavel = true;
        DefinePastaDoPrograma({});
        DefinePastaDeConfiguracaoDoUsuario({});
    }

    // Opens an item of its own (never one of the form's list) with the five text tabs in TabSet_1.
    void abre(int Tipo, uint8_t Modo = 0) {
        // A second call in the same test frees the item of the first one here. A test that loops
        // over abre() must take its pointers and snapshots again on each pass.
        original = CriaItem(Tipo, itens);
        ASSERT_NE(original, nullptr);
        original->Modo = Modo;
        ASSERT_TRUE(d->PreparaConfiguracaoDoItem(original.get(), Modo));
        // The copy belongs to the dialog. Each PreparaConfiguracaoDoItem() can bring a different
        // one, so copia is read again after each call, here and in the tests that call it
        // themselves.
        copia = d->Copia();
        ASSERT_NE(copia, nullptr);
        // Empties the rows first, so that TabSet_1 ends up with just the five tabs below and the
        // tests can address them by fixed numbers.
        PorDentro(*d).LimpaAbas();
        const auto f = formatos(copia);
        // Captions and records are matched by position: the third caption, the body, goes with
        // f[2].
        PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_1,
                                            {QStringLiteral(" Título "), QStringLiteral(" Subtítulo "),
                                             QStringLiteral(" Corpo do texto "), QStringLiteral(" Destaques do texto "),
                                             QStringLiteral(" Comentários ")},
                                            {f[0], f[1], f[2], f[3], f[4]});
    }
    // The font boxes take the user's keys only while the dialog shows them. Shown and active, the dialog puts the
    // focus in the title edit, which selects the title: a test selects its component afterwards.
    void mostraCaixasDeFonte() {
        // The panels are shown as well as the window, since a control inside a hidden panel cannot
        // take the focus.
        PorDentro(*d).MostraPaineis(
            {d->Controles().PNL_ConfigTitulo, d->Controles().PNL_ConfigElementos, d->Controles().PNL_Tabs});
        d->show();
        // Qt reports hasFocus() only for a widget of the active window, so a dialog that is merely
        // shown is not enough for the focus checks.
        QApplication::setActiveWindow(d);
    }
    // A font box given the focus as a click gives it: it takes what it shows as the text it came in with.
    void focaCaixa(QComboBox* Caixa) {
        // On a hidden widget setFocus() would only be remembered for later, and the keys sent next
        // would not meet a focused box.
        ASSERT_TRUE(d->isVisible());
        Caixa->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(Caixa->hasFocus());
    }
    // A click in the preview, which takes the focus from the title edit (or keeps it from it).
    void clicaNoExemplo() {
        // In a scroll area the viewport is the child that receives the mouse, while the focus is
        // held by the editor around it; hence the click goes to one and the check to the other.
        QTest::mouseClick(d->Controles().WPExemplo->viewport(), Qt::LeftButton);
        EXPECT_TRUE(d->Controles().WPExemplo->hasFocus());
    }
    // A key in the focused box (Enter leaves it, applying what it shows).
    void teclaNaCaixa(QComboBox* Caixa, int Tecla, Qt::KeyboardModifiers Modificadores = {}) {
        // The key goes to the line edit inside the combo box, where a user's typing lands, so the
        // box's own key handling is what gets tested.
        QTest::keyClick(Caixa->lineEdit(), Qt::Key(Tecla), Modificadores);
    }
    // Text typed over a font box's text, then Enter.
    void digitaNaCaixa(QComboBox* Caixa, const QString& Texto) {
        focaCaixa(Caixa);
        // With the old text selected the first key replaces it; otherwise "17" typed over "12"
        // could end up as a longer number.
        Caixa->lineEdit()->selectAll();
        QTest::keyClicks(Caixa->lineEdit(), Texto);
        teclaNaCaixa(Caixa, Qt::Key_Return);
    }
    // Marks the preview: a rewrite empties it.
    void marcaExemplo() {
        // Writes straight into the document with a cursor of its own, so neither the focus nor the
        // editor's selection changes, and no command of the dialog is involved.
        QTextCursor c(d->Controles().WPExemplo->documento()->corpo());
        c.movePosition(QTextCursor::End);
        c.insertText(Sentinela);
    }
    // Says something only after marcaExemplo(): without a marker it returns true even if nothing
    // was written. The answer also stays true until the preview is marked again, so each step
    // being checked needs its own mark.
    bool reescrito() const {
        return !d->Controles().WPExemplo->documento()->corpo()->toPlainText().contains(Sentinela);
    }
    // A widget placed in a toolbar is shown and hidden through the action that wraps it, so that
    // action is looked up first. A widget with no such action falls back to isVisibleTo(d), which
    // works even while the dialog itself is hidden.
    bool visivelNaBarra(QWidget* w) const {
        for (QAction* a : d->Controles().ToolBarFonteAttr->actions())
            if (d->Controles().ToolBarFonteAttr->widgetForAction(a) == w) return a->isVisible();
        return w->isVisibleTo(d);
    }
    // Copies the five records by value, so a snapshot keeps the old contents while commands go on
    // changing the item. The order is that of formatos().
    std::array<tRegistroFonte, 5> retrato(tItemLaudo* i) const {
        std::array<tRegistroFonte, 5> r;
        const auto f = formatos(i);
        for (int k = 0; k < 5; ++k) r[k] = *f[k];
        return r;
    }

    // Declared first and therefore destroyed last: the ini objects whose files are in this folder
    // are gone before the folder is removed.
    QTemporaryDir pasta;
    struct {
        TCustomIniFile* principal;
        TCustomIniFile* relatorio;
    } antes{};
    std::unique_ptr<TMemIniFile> principal, relatorio;
    // The program's mode and sanitation choices, as the items' context gives them.
    tModalidadeDoOrvan modoDoPrograma;
    // An alias, not a copy: what SetUp writes to modalidade.Modalidade changes modoDoPrograma
    // itself.
    tObjModalidadeEstatistica& modalidade = modoDoPrograma.ModalidadeEstatistica;
    tEstadoDoOrvan estado;
    tAvaliando avaliando;
    // The window's state at start: no main window runs.
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados planilha;
    // Built from the five objects declared above it, so it has to stay below them. The form and
    // the original item, which are created with it, are declared later and so are destroyed before
    // it.
    tContextoDosItens itens{estado, avaliando, modoDoPrograma, estadoDaJanela, planilha};
    std::unique_ptr<TFormConfiguraRelatorio> form;
    TFConfiguraItemRelatorio* d = nullptr;
    TTrocaNoObjeto<TFormConfiguraRelatorio*> segueForm;
    // The fixture owns this item. Tests compare it with its earlier state to prove that the dialog
    // worked on the copy only.
    std::unique_ptr<tItemLaudo> original;
    tItemLaudo* copia = nullptr;
};

// Checks the way from record to toolbar: the fields are written directly into the copy, and
// choosing the tab must bring them to the controls.
TEST_F(FontesDoItem, AbaSelecionadaMostraSeuFormatoNaBarra) {
    abre(1);
    // The test uses entry 1 of the font list, so the list needs at least two entries.
    ASSERT_GE(d->Controles().ComboFontNomes->count(), 2);
    const QString fonte = d->Controles().ComboFontNomes->itemText(1);
    tRegistroFonte& titulo = copia->FormatoTitulo;
    DefineNomeDoRegistro(titulo, fonte);
    titulo.Tamanho = 14;
    titulo.Estilo = 1 | 1024; // bold and strike-out
    // Colours hold red in the lowest byte: 0x0000FF has to appear as QColor(255, 0, 0) in the
    // sample below, and 0x00FF00 as QColor(0, 255, 0).
    titulo.Cor = 0x0000FF;
    titulo.CorDeFundo = 0x00FF00;
    // Alignment codes are 0 left, 1 centre, 2 right and 3 justified, so the right-align command is
    // the one expected to be checked.
    titulo.Opcao = 2;
    copia->FormatoDoCorpo.Estilo = 2 | 512; // italic and underline

    // The click comes after the fields are set, because the toolbar takes its state from the
    // record at the moment the tab is chosen.
    clicaNaAba(d->Controles().TabSet_1, 0);
    // Addresses are compared, not values: the toolbar must point into this very record, since its
    // commands write through these three targets.
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &titulo);
    EXPECT_EQ(PorDentro(*d).Fontes().CorFundoEditada(), &titulo.CorDeFundo);
    EXPECT_EQ(PorDentro(*d).Fontes().AlinhamentoEditado(), &titulo.Opcao);
    EXPECT_TRUE(d->Controles().ActNegrito->isChecked());
    EXPECT_FALSE(d->Controles().ActItalico->isChecked());
    EXPECT_FALSE(d->Controles().ActSublinhado->isChecked());
    EXPECT_TRUE(d->Controles().ActRiscado->isChecked());
    EXPECT_EQ(d->Controles().ComboFontNomes->currentText(), fonte);
    EXPECT_EQ(d->Controles().ComboFontSize->currentText(), QStringLiteral("14"));
    // Pixel (5, 5) lies inside the colour sample, while (0, 0) is on its frame.
    EXPECT_EQ(d->Controles().ImageCorFonte->pixmap().toImage().pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(d->Controles().ImageCorFundo->pixmap().toImage().pixelColor(5, 5), QColor(0, 255, 0));
    EXPECT_EQ(d->Controles().ImageCorFonte->pixmap().toImage().pixelColor(0, 0), QColor(0, 0, 0)) << "framed in black";
    EXPECT_TRUE(d->Controles().ActRightAlign->isChecked());
    EXPECT_FALSE(d->Controles().ActCenterAlign->isChecked());
    EXPECT_EQ(d->Controles().GBFontesComponentes->title(), LegendaComAlinhamento);

    // Through the row's own change: the body tab.
    d->Controles().TabSet_1->setCurrentIndex(2);
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoDoCorpo);
    EXPECT_FALSE(d->Controles().ActNegrito->isChecked());
    EXPECT_TRUE(d->Controles().ActItalico->isChecked());
    EXPECT_TRUE(d->Controles().ActSublinhado->isChecked());
    EXPECT_TRUE(d->Controles().ActFullAlign->isChecked()) << "the body is justified";
    EXPECT_TRUE(d->Controles().ActFullAlign->isEnabled());

    // A font the list does not hold selects no entry but is still named; the record keeps it, also when the
    // box is left.
    DefineNomeDoRegistro(copia->FormatoDestaques, QStringLiteral("Fonte Que Não Existe"));
    mostraCaixasDeFonte();
    d->Controles().TabSet_1->setCurrentIndex(3);
    // An editable combo box can show a text while no entry is selected. Index -1 together with the
    // name shows that the unknown font was neither dropped nor replaced by a listed one.
    EXPECT_EQ(d->Controles().ComboFontNomes->currentIndex(), -1);
    EXPECT_EQ(d->Controles().ComboFontNomes->currentText(), QStringLiteral("Fonte Que Não Existe"));
    focaCaixa(d->Controles().ComboFontNomes);
    teclaNaCaixa(d->Controles().ComboFontNomes, Qt::Key_Return);
    EXPECT_EQ(NomeDoRegistro(copia->FormatoDestaques), QStringLiteral("Fonte Que Não Existe"));
}

// What each record kind lets the toolbar do.
TEST_F(FontesDoItem, RegrasDeHabilitacaoPorTipoDeRegistro) {
    // A disabled command can still be checked: kind 2 with alignment 3 gives "1110" and marcado 3,
    // so justified is marked but cannot be chosen. The caption is a separate rule: kind 4 has all
    // four commands enabled and still gets the caption without alignment.
    const struct {
        uint8_t tipo, alinhamento;
        bool fundo;             // background colour editable
        bool botaoTexto;        // the background button runs AcCorFundoTexto (else ActCorFundo)
        const char* alinhaveis; // enabled alignment commands: left, centre, right, justified
        int marcado;            // the checked alignment command, -1 none
        bool comAlinhamento;    // caption
    } casos[] = {
        {1, 3, true, true, "1111", 3, true},    {2, 3, true, true, "1110", 3, true},
        {2, 0, true, true, "1110", 0, true},    {3, 1, true, true, "0000", 1, false},
        {4, 0, false, true, "1111", 0, false},  {5, 1, false, true, "1110", 1, false},
        {6, 2, false, true, "0000", 2, false},  {10, 2, false, true, "1110", 2, false},
        {11, 2, true, false, "0000", 2, false},
    };
    abre(1);
    QAction* const alinhamentos[] = {d->Controles().ActLeftAlign, d->Controles().ActCenterAlign,
                                     d->Controles().ActRightAlign, d->Controles().ActFullAlign};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.tipo) << " alignment " << int(c.alinhamento));
        tRegistroFonte& r = copia->FormatoDestaques;
        r.Tipo = c.tipo;
        r.Opcao = c.alinhamento;
        // Tab 3 is still selected from the previous pass. Going through tab 0 makes the next click
        // a real change of component, so the new kind and alignment are read.
        clicaNaAba(d->Controles().TabSet_1, 0); // another component first
        clicaNaAba(d->Controles().TabSet_1, 3);
        EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &r);
        for (QAction* a : {d->Controles().ActNegrito, d->Controles().ActItalico, d->Controles().ActSublinhado,
                           d->Controles().ActRiscado, d->Controles().ActCorFonte})
            EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(d->Controles().ComboFontNomes->isEnabled());
        EXPECT_EQ(d->Controles().ActCorFundo->isEnabled(), c.fundo);
        EXPECT_EQ(visivelNaBarra(d->Controles().ImageCorFundo), c.fundo);
        // With no editable background the target is null, and a background command then has no
        // record to write to.
        EXPECT_EQ(PorDentro(*d).Fontes().CorFundoEditada(), c.fundo ? &r.CorDeFundo : nullptr);
        EXPECT_EQ(d->Controles().ToolButtonCorFundo->defaultAction(),
                  c.botaoTexto ? d->Controles().AcCorFundoTexto : d->Controles().ActCorFundo);
        EXPECT_EQ(d->Controles().ToolButtonCorFundo->menu(), d->Controles().PopCorFundoTexto);
        // Not the table's field of the same name: this one says whether some alignment command is
        // enabled, the field says which caption is due. For kind 5 this is true and the field is
        // false.
        const bool comAlinhamento = QByteArray(c.alinhaveis) != "0000";
        EXPECT_EQ(PorDentro(*d).Fontes().AlinhamentoEditado(), comAlinhamento ? &r.Opcao : nullptr);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(alinhamentos[i]->isEnabled(), c.alinhaveis[i] == '1');
            // For "0000" there is no alignment target, and the test leaves open which command is
            // checked.
            if (comAlinhamento) {
                EXPECT_EQ(alinhamentos[i]->isChecked(), i == c.marcado);
            }
        }
        EXPECT_EQ(d->Controles().GBFontesComponentes->title(),
                  c.comAlinhamento ? LegendaComAlinhamento : LegendaSemAlinhamento);
    }
}

// For the kinds in the loop, clicking the tab moves the selection to its row, but the toolbar
// keeps its targets. A command run then would still act on the body, the component chosen before.
TEST_F(FontesDoItem, TipoSemComponenteSoLimpaAsOutrasFileiras) {
    abre(1);
    PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_2, {QStringLiteral("Outro")},
                                        {&copia->FormatoComentarios});
    for (uint8_t tipo : {0, 8, 14, 16, 255}) {
        SCOPED_TRACE(int(tipo));
        copia->FormatoComentarios.Tipo = tipo;
        // Puts the toolbar on a known record before each kind, so that the checks after the next
        // click can tell "unchanged" from "changed to the same thing".
        clicaNaAba(d->Controles().TabSet_1, 2);
        const QString legenda = d->Controles().GBFontesComponentes->title();
        clicaNaAba(d->Controles().TabSet_2, 0);
        // -1 means that the row shows no selected tab, although its QTabBar may still have a
        // current index.
        EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_1), -1);
        EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), 0);
        EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoDoCorpo) << "the toolbar stays as it was";
        EXPECT_EQ(PorDentro(*d).Fontes().AlinhamentoEditado(), &copia->FormatoDoCorpo.Opcao);
        EXPECT_EQ(d->Controles().GBFontesComponentes->title(), legenda);
    }
}

// The three rows act as one group: choosing a tab in one clears the selection shown in the other
// two, and the toolbar follows the last tab chosen.
TEST_F(FontesDoItem, SoUmaAbaSelecionadaNasTresFileiras) {
    abre(1);
    PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_2, {QStringLiteral("A"), QStringLiteral("B")},
                                        {&copia->FormatoSubtitulo, &copia->FormatoComentarios});
    PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_3, {QStringLiteral("C")}, {&copia->FormatoDestaques});
    clicaNaAba(d->Controles().TabSet_3, 0);
    ASSERT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoDestaques);

    // The index moves from 0 to 1, so the row's own change signal does the selecting here, without
    // a mouse click.
    d->Controles().TabSet_2->setCurrentIndex(1);
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoComentarios);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_1), -1);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), 1);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_3), -1);
    // Clearing the other rows ran none of their changes: their records were not selected.
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoComentarios);

    // A row that shows no selection still keeps a current tab: a click on it selects it.
    ASSERT_EQ(d->Controles().TabSet_1->currentIndex(), 0);
    emit d->Controles().TabSet_1->tabBarClicked(0);
    // QTabBar reports a change only when the index differs, and index 0 was current already. The
    // row therefore has to react to the click signal as well, or its current tab could not be
    // chosen again.
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_1), 0);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), -1);

    // Without its event, and nothing past the last tab.
    PorDentro(*d).SelecionaAbaSemEvento(d->Controles().TabSet_2, 0);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), 0);
    // Only the tab's look moved. The toolbar still edits the title chosen before, so a caller that
    // needs the target to follow must use the normal selection.
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo);
    // The row has tabs 0 and 1, so 2 is the first index past the end; the call is ignored and tab
    // 0 stays selected.
    PorDentro(*d).SelecionaAbaSemEvento(d->Controles().TabSet_2, 2);
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), 0);
}

// Each command changes the selected format of the working copy and nothing else, and rewrites the preview.
TEST_F(FontesDoItem, CadaComandoMudaSoOFormatoDaCopia) {
    // The lambdas of the table hold this by reference, because the name can be chosen only inside
    // the loop, once the dialog shows the body's current font.
    QString outraFonte;
    // Pairs a command with the same change made by hand on a record. The style cases use XOR
    // because these commands toggle: an item whose body starts bold must lose the bit, not keep
    // it.
    const struct {
        const char* nome;
        std::function<void(TFConfiguraItemRelatorio&)> comando;
        std::function<void(tRegistroFonte&)> esperado;
    } casos[] = {
        {"bold", [](auto& d) { d.Controles().ActNegrito->trigger(); }, [](auto& r) { r.Estilo ^= 1; }},
        {"italic", [](auto& d) { d.Controles().ActItalico->trigger(); }, [](auto& r) { r.Estilo ^= 2; }},
        {"underline", [](auto& d) { d.Controles().ActSublinhado->trigger(); }, [](auto& r) { r.Estilo ^= 512; }},
        {"strike-out", [](auto& d) { d.Controles().ActRiscado->trigger(); }, [](auto& r) { r.Estilo ^= 1024; }},
        {"left", [](auto& d) { d.Controles().ActLeftAlign->trigger(); }, [](auto& r) { r.Opcao = 0; }},
        {"centre", [](auto& d) { d.Controles().ActCenterAlign->trigger(); }, [](auto& r) { r.Opcao = 1; }},
        {"right", [](auto& d) { d.Controles().ActRightAlign->trigger(); }, [](auto& r) { r.Opcao = 2; }},
        {"font colour",
         [](auto& d) {
             // The button's face applies the colour stored in its action, so storing one first
             // tests the command without opening the colour window. The button's arrow, which
             // opens that window, has its own test.
             d.Controles().ActCorFonte->setData(QVariant::fromValue<uint>(0x123456));
             d.Controles().ToolButtonCorFonte->click();
         },
         [](auto& r) { r.Cor = 0x123456; }},
        {"background",
         [](auto& d) {
             d.Controles().ActCorFundo->setData(QVariant::fromValue<uint>(0x654321));
             d.Controles().ToolButtonCorFundo->click();
         },
         [](auto& r) { r.CorDeFundo = 0x654321; }},
        {"font name", [&](auto& d) { digitaNaCaixa(d.Controles().ComboFontNomes, outraFonte); },
         [&outraFonte](auto& r) { DefineNomeDoRegistro(r, outraFonte); }},
        {"size", [&](auto& d) { digitaNaCaixa(d.Controles().ComboFontSize, QStringLiteral(" 17 ")); },
         [](auto& r) { r.Tamanho = 17; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts each case from a new item and a new copy, so the change made by one command
        // cannot hide or cause a difference in the next.
        abre(1);
        mostraCaixasDeFonte();
        d->Controles().TabSet_1->setCurrentIndex(2); // the body: justified, background editable
        // Picks a name that differs from the current one: index 0 leads to entry 1, and another
        // index, -1 included, leads to entry 0. The same name again would be no change and would
        // not rewrite the preview.
        outraFonte =
            d->Controles().ComboFontNomes->itemText(d->Controles().ComboFontNomes->currentIndex() == 0 ? 1 : 0);
        // Taken after the tab is chosen and before the command, so the comparison covers the
        // command alone.
        const auto antesCopia = retrato(copia);
        const auto antesOriginal = retrato(original.get());
        // Starts as a byte copy of the body's record, so that after the one edit a difference in
        // another byte makes mesmoRegistro() fail.
        tRegistroFonte esperado = antesCopia[2];
        c.esperado(esperado);
        marcaExemplo();
        c.comando(*d);
        const auto depois = retrato(copia);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(k);
            // Only index 2, the body, may differ, and only as expected; the other four formats
            // must match the snapshot byte for byte.
            EXPECT_TRUE(mesmoRegistro(depois[k], k == 2 ? esperado : antesCopia[k]));
            EXPECT_TRUE(mesmoRegistro(*formatos(original.get())[k], antesOriginal[k])) << "the item is untouched";
        }
        EXPECT_TRUE(reescrito());
    }
}

TEST_F(FontesDoItem, OPreviewMostraAMudanca) {
    abre(1);
    // Starts from a plain style, so that bold in the preview can come only from the command below.
    copia->FormatoTitulo.Estilo = 0;
    clicaNaAba(d->Controles().TabSet_1, 0);
    d->Controles().ActNegrito->trigger();
    EXPECT_TRUE(d->Controles().ActNegrito->isChecked());
    const QString titulo = copia->Titulo();
    QTextDocument* doc = d->Controles().WPExemplo->documento()->corpo();
    // The cursor returned by find() has the match selected and stands at its end, so charFormat()
    // below gives the format of the title's last character.
    const QTextCursor c = doc->find(titulo);
    ASSERT_FALSE(c.isNull()) << "the title is in the preview";
    EXPECT_GT(c.charFormat().fontWeight(), QFont::Normal);
}

// Covers values equal to the record's and values that are refused: in both cases neither the
// record nor the preview may change.
TEST_F(FontesDoItem, ComandoSemMudancaNaoReescreve) {
    abre(1);
    mostraCaixasDeFonte();
    clicaNaAba(d->Controles().TabSet_1, 0);
    tRegistroFonte& t = copia->FormatoTitulo;
    t.Opcao = 1;
    t.Cor = 0x112233;
    t.Tamanho = 12;
    // The toolbar shows the record again once its tab is chosen again.
    clicaNaAba(d->Controles().TabSet_1, 1);
    clicaNaAba(d->Controles().TabSet_1, 0);
    // Taken once for all cases. None of them may alter the record, so the cases share one dialog,
    // and a change made by one would also show in those after it.
    const tRegistroFonte antes = t;
    const struct {
        const char* nome;
        std::function<void()> comando;
    } casos[] = {
        {"centre on a centred text", [&] { d->Controles().ActCenterAlign->trigger(); }},
        {"the same size", [&] { digitaNaCaixa(d->Controles().ComboFontSize, QStringLiteral("12")); }},
        {"a size of 0", [&] { digitaNaCaixa(d->Controles().ComboFontSize, QStringLiteral("0")); }},
        {"a negative size", [&] { digitaNaCaixa(d->Controles().ComboFontSize, QStringLiteral("-8")); }},
        {"the same font colour",
         [&] {
             // The colour equals the record's Cor, so the command runs in full but finds nothing
             // to change.
             d->Controles().ActCorFonte->setData(QVariant::fromValue<uint>(0x112233));
             d->Controles().ActCorFonte->trigger();
         }},
        {"a font name not in the list",
         [&] { digitaNaCaixa(d->Controles().ComboFontNomes, QStringLiteral("Fonte Que Nao Existe")); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        marcaExemplo();
        c.comando();
        // Here the marker must survive: a rewrite with the same contents would also count as a
        // failure.
        EXPECT_FALSE(reescrito());
        EXPECT_TRUE(mesmoRegistro(t, antes));
    }
    EXPECT_TRUE(d->Controles().ActCenterAlign->isChecked()) << "pressing the checked command keeps it checked";
    EXPECT_EQ(d->Controles().ComboFontSize->currentText(), QStringLiteral("12")) << "a refused size shows the record's";
}

// Follows one value through two toggles: 1 | 512 is 513, bold off leaves 512, and strike-out on
// gives 512 + 1024 = 1536. The underline bit has to come through both.
TEST_F(FontesDoItem, EstilosInvertemSoSeuBit) {
    abre(1);
    tRegistroFonte& r = copia->FormatoDoCorpo;
    r.Estilo = 1 | 512;
    clicaNaAba(d->Controles().TabSet_1, 2);
    d->Controles().ActNegrito->trigger();
    EXPECT_EQ(r.Estilo, 512);
    EXPECT_FALSE(d->Controles().ActNegrito->isChecked());
    EXPECT_TRUE(d->Controles().ActSublinhado->isChecked());
    d->Controles().ActRiscado->trigger();
    EXPECT_EQ(r.Estilo, 512 | 1024);
    EXPECT_TRUE(d->Controles().ActRiscado->isChecked());
}

TEST_F(FontesDoItem, TamanhoQueNaoEInteiroTomaODoEditorDoExemplo) {
    abre(1);
    mostraCaixasDeFonte();
    clicaNaAba(d->Controles().TabSet_1, 2);
    // Read before the record is changed, because this is the size the dialog is expected to fall
    // back on.
    const QTextCharFormat f = d->Controles().WPExemplo->currentCharFormat();
    // fontPointSize() is 0 when the character format sets no size of its own; the size then comes
    // from the resolved font. Rounding gives the whole number that Tamanho holds.
    const int doEditor = qRound(f.fontPointSize() > 0 ? f.fontPointSize() : f.font().pointSizeF());
    ASSERT_GT(doEditor, 0);
    // Moves the record away from the editor's size. Were they equal, taking that size would be no
    // change and the test could not see it happen.
    copia->FormatoDoCorpo.Tamanho = doEditor + 7;
    // The box's Ctrl+Z applies again the text it held when it got the focus, here one that is no whole number.
    d->Controles().ComboFontSize->setEditText(QStringLiteral("abc"));
    // The focus must come after the text is set, since the box remembers "abc" only if it is
    // showing it on entry.
    focaCaixa(d->Controles().ComboFontSize);
    marcaExemplo();
    teclaNaCaixa(d->Controles().ComboFontSize, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(copia->FormatoDoCorpo.Tamanho, doEditor);
    EXPECT_TRUE(reescrito());
}

// The colour buttons' arrows, clicked as a user clicks them, open the colour window for the component selected.
TEST_F(FontesDoItem, JanelasDeCor) {
    using ajuda_de_teste::ClicaNaSetaDoBotao;
    // Holds the scripts that answer windows while the test runs. A script is used up when its
    // window opens, so an empty list afterwards proves that the window did open.
    TGravadorJanelas gravador;
    // Picks the colour and confirms, as a user would; the colour is captured by value because the
    // script runs later, when the window opens.
    auto escolhe = [](TCor cor) {
        return RoteiroDe<TFSelecionaCor>([cor](TFSelecionaCor& j) {
            j.Controles().ColorPicker->DefineCorSelecionada(cor);
            j.SBConfirmaClick();
        });
    };
    auto cancela = RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& j) { j.SBCancelarClick(); });
    abre(7); // a table item: the cell formats are kind 11
    auto* tabela = dynamic_cast<tItemTabela*>(copia);
    ASSERT_NE(tabela, nullptr);
    PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_2, {QStringLiteral(" Corpo da tabela ")},
                                        {&tabela->FormatoCelulaCorpo});
    mostraCaixasDeFonte();
    QToolButton* const corFonte = d->Controles().ToolButtonCorFonte;
    QToolButton* const corFundo = d->Controles().ToolButtonCorFundo;

    // Font colour of the title.
    clicaNaAba(d->Controles().TabSet_1, 0);
    // Kept to show that the font colour window leaves the background of the same record alone.
    const TCor fundoDoTitulo = copia->FormatoTitulo.CorDeFundo;
    gravador.Roteiros << escolhe(0x55AA00);
    marcaExemplo();
    ASSERT_TRUE(ClicaNaSetaDoBotao(corFonte));
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(copia->FormatoTitulo.Cor, 0x55AA00u);
    EXPECT_EQ(copia->FormatoTitulo.CorDeFundo, fundoDoTitulo);
    // The chosen colour also goes into the action's data, and that is what a plain click on the
    // button applies next time.
    EXPECT_EQ(d->Controles().ActCorFonte->data().toUInt(), 0x55AA00u) << "the button remembers it";
    EXPECT_TRUE(reescrito());

    // Cancelled: nothing changes.
    gravador.Roteiros << cancela;
    marcaExemplo();
    ASSERT_TRUE(ClicaNaSetaDoBotao(corFonte));
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(copia->FormatoTitulo.Cor, 0x55AA00u);
    EXPECT_FALSE(reescrito());

    // A table cell's background changes through its background target.
    emit d->Controles().TabSet_2->tabBarClicked(0); // its only tab, current since it was added
    // Stops the test if the target is wrong, because the following steps would then colour another
    // record.
    ASSERT_EQ(PorDentro(*d).Fontes().CorFundoEditada(), &tabela->FormatoCelulaCorpo.CorDeFundo);
    // For the cell format the button's face runs ActCorFundo instead of the text background
    // action, while the menu stays the same for both.
    EXPECT_EQ(corFundo->defaultAction(), d->Controles().ActCorFundo);
    EXPECT_EQ(corFundo->menu(), d->Controles().PopCorFundoTexto);
    gravador.Roteiros << escolhe(0x0A0B0C);
    marcaExemplo();
    ASSERT_TRUE(ClicaNaSetaDoBotao(corFundo));
    EXPECT_EQ(gravador.Roteiros.size(), 0);
    EXPECT_EQ(tabela->FormatoCelulaCorpo.CorDeFundo, 0x0A0B0Cu);
    EXPECT_EQ(d->Controles().ActCorFundo->data().toUInt(), 0x0A0B0Cu);
    EXPECT_TRUE(reescrito());

    // A record without an editable background keeps its own; the button still remembers the colour.
    copia->FormatoDestaques.Tipo = 4;
    // Kind 4 has no editable background, so this value has to survive both the button and its
    // arrow.
    const TCor fundo = copia->FormatoDestaques.CorDeFundo;
    clicaNaAba(d->Controles().TabSet_1, 3);
    d->Controles().ActCorFundo->setData(QVariant::fromValue<uint>(0x777777));
    corFundo->click();
    EXPECT_EQ(copia->FormatoDestaques.CorDeFundo, fundo);
    // Nor is the colour window offered without a background target.
    gravador.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor&) { ADD_FAILURE() << "colour window opened"; });
    ASSERT_TRUE(ClicaNaSetaDoBotao(corFundo));
    // The script is still waiting, which shows that no colour window was opened.
    EXPECT_EQ(gravador.Roteiros.size(), 1);
    EXPECT_EQ(copia->FormatoDestaques.CorDeFundo, fundo);
    // Removes the unused script on purpose before the recorder goes out of scope.
    gravador.Roteiros.clear();
}

TEST_F(FontesDoItem, JanelaDeCorFicaNaTela) {
    const QScreen* tela = QGuiApplication::primaryScreen();
    ASSERT_NE(tela, nullptr);
    // QRect::right() and bottom() are the last pixels inside the area, so the cases add 1 to get
    // the edge. They then step back 10 or 5 pixels to a point where the window would not fit.
    const QRect area = tela->geometry();
    const int w = FSelecionaCor()->width(), h = FSelecionaCor()->height();
    // A window that fits opens at the point itself. With a 1920 by 1080 area at the origin and a
    // window of 300 by 400, the point x = 1910 gives 1910 + 38 - 300 = 1648, and the point y =
    // 1075 gives 1075 - (400 + 22) = 653. Only the coordinate that overflows is moved.
    const struct {
        QPoint ponto, esperado;
    } casos[] = {
        {{area.left() + 100, area.top() + 100}, {area.left() + 100, area.top() + 100}},
        {{area.right() + 1 - 10, area.top() + 100}, {area.right() + 1 - 10 + 38 - w, area.top() + 100}},
        {{area.left() + 100, area.bottom() + 1 - 5}, {area.left() + 100, area.bottom() + 1 - 5 - (h + 22)}},
    };
    for (const auto& c : casos) EXPECT_EQ(TFontesDoItem::PosicaoDoSeletorDeCor(c.ponto), c.esperado);
}

TEST_F(FontesDoItem, EntrarNoTituloSelecionaATabDoTitulo) {
    abre(1);
    mostraCaixasDeFonte();
    // Takes the focus out of the title edit, so that the later click on it counts as entering it.
    clicaNoExemplo();
    clicaNaAba(d->Controles().TabSet_1, 2);
    ASSERT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoDoCorpo);
    // A real click, because the selection of the title tab hangs on the edit receiving the focus.
    QTest::mouseClick(d->Controles().EditTituloAlternativo, Qt::LeftButton);
    ASSERT_TRUE(d->Controles().EditTituloAlternativo->hasFocus());
    EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_1), 0);
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo);
    EXPECT_EQ(PorDentro(*d).Fontes().AlinhamentoEditado(), &copia->FormatoTitulo.Opcao);
    EXPECT_EQ(d->Controles().GBFontesComponentes->title(), LegendaComAlinhamento);
    // With the title already selected the row does not change: the title edit's own caption stays.
    clicaNoExemplo();
    // The focus left the edit just before, so this is a second entry; this time the title tab is
    // selected already.
    QTest::mouseClick(d->Controles().EditTituloAlternativo, Qt::LeftButton);
    ASSERT_TRUE(d->Controles().EditTituloAlternativo->hasFocus());
    EXPECT_EQ(d->Controles().GBFontesComponentes->title(), QStringLiteral("  Fonte e alinhamento do título do item "));
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo);
}

TEST_F(FontesDoItem, TituloDoItem) {
    // Mode 0 works on TituloI and mode 1 on TituloD, each with its own default title.
    const struct { uint8_t modo; } modos[] = {{0}, {1}};
    for (const auto& m : modos) {
        SCOPED_TRACE(int(m.modo));
        // The item is made here and not through abre(), because its titles must be in place before
        // the dialog takes its copy.
        original = CriaItem(1, itens);
        original->TituloI = QStringLiteral("Título I do usuário");
        original->TituloD = QStringLiteral("Título D do usuário");
        const QString doUsuario = m.modo == 0 ? original->TituloI : original->TituloD;
        const QString padrao = m.modo == 0 ? original->TituloPadraoI : original->TituloPadraoD;
        // If the default equalled the user's title, the default and restore buttons could not be
        // told apart below.
        ASSERT_NE(padrao, doUsuario);
        ASSERT_TRUE(d->PreparaConfiguracaoDoItem(original.get(), m.modo));
        copia = d->Copia();
        EXPECT_EQ(d->Controles().EditTituloAlternativo->text(), doUsuario);

        // Enter applies the typed title and types nothing.
        d->Controles().EditTituloAlternativo->setText(QStringLiteral("Digitado"));
        marcaExemplo();
        // The text was set from code, which applies nothing by itself; it is the Enter key that
        // has to carry it into the copy.
        QTest::keyClick(d->Controles().EditTituloAlternativo, Qt::Key_Return);
        EXPECT_EQ(copia->Titulo(), QStringLiteral("Digitado"));
        EXPECT_EQ(d->Controles().EditTituloAlternativo->text(), QStringLiteral("Digitado"));
        EXPECT_TRUE(reescrito());

        marcaExemplo();
        d->Controles().SBTituloPadrao->click();
        EXPECT_EQ(d->Controles().EditTituloAlternativo->text(), padrao);
        EXPECT_EQ(copia->Titulo(), padrao);
        EXPECT_TRUE(reescrito());

        // Typed, then the edit left for another control.
        if (!d->isVisible()) mostraCaixasDeFonte();
        // From here real focus is needed: the click enters the edit, the keys replace its text,
        // and the click in the preview leaves it, which must apply "Outro" without Enter.
        QTest::mouseClick(d->Controles().EditTituloAlternativo, Qt::LeftButton);
        d->Controles().EditTituloAlternativo->selectAll();
        QTest::keyClicks(d->Controles().EditTituloAlternativo, QStringLiteral("Outro"));
        clicaNoExemplo();
        EXPECT_EQ(copia->Titulo(), QStringLiteral("Outro"));
        // Returns to the title from the opening of the dialog, skipping "Digitado", the default
        // and "Outro", which were all applied in between.
        d->Controles().SBRestaruraTitulo->click();
        EXPECT_EQ(d->Controles().EditTituloAlternativo->text(), doUsuario) << "the title the item had at the opening";
        EXPECT_EQ(copia->Titulo(), doUsuario);

        // Both titles are checked, so a write to the wrong mode's title in the item would show as
        // well.
        EXPECT_EQ(original->TituloI, QStringLiteral("Título I do usuário")) << "the item is untouched";
        EXPECT_EQ(original->TituloD, QStringLiteral("Título D do usuário"));
    }
}

TEST_F(FontesDoItem, NumeracaoDoTitulo) {
    abre(1);
    original->TituloNumerado = false;
    // abre() made its copy before TituloNumerado was cleared, so the dialog is prepared again to
    // take the item with the numbering off.
    ASSERT_TRUE(d->PreparaConfiguracaoDoItem(original.get(), 0));
    copia = d->Copia();
    ASSERT_FALSE(d->Controles().CBNumerarTitulosItens->isChecked());
    marcaExemplo();
    d->Controles().CBNumerarTitulosItens->click();
    EXPECT_TRUE(copia->TituloNumerado);
    EXPECT_FALSE(original->TituloNumerado);
    EXPECT_TRUE(reescrito());
    d->Controles().CBNumerarTitulosItens->click();
    EXPECT_FALSE(copia->TituloNumerado);
}

TEST_F(FontesDoItem, PosicaoDaTabela) {
    abre(7);
    auto* tabela = dynamic_cast<tItemTabela*>(copia);
    ASSERT_NE(tabela, nullptr);
    // Remembered by value, to be compared after the three clicks have changed the copy.
    const uint8_t doItem = dynamic_cast<tItemTabela*>(original.get())->AlinhamentoTabela;
    // Table positions have their own codes: 0 left, 1 right, 2 centre. They differ from the text
    // alignment codes, where 1 is centre and 2 is right, so the two must not be mixed.
    const struct {
        QPushButton* botao;
        uint8_t valor;
    } casos[] = {{d->Controles().BtnTabelaADireita, 1},
                 {d->Controles().BtnTabelaCentro, 2},
                 {d->Controles().BtnTabelaAEsquerda, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao->text().toStdString());
        marcaExemplo();
        c.botao->click();
        EXPECT_EQ(tabela->AlinhamentoTabela, c.valor);
        EXPECT_TRUE(reescrito());
        // The three buttons behave as one choice: the clicked one is pressed and the other two are
        // released.
        for (QPushButton* b :
             {d->Controles().BtnTabelaAEsquerda, d->Controles().BtnTabelaCentro, d->Controles().BtnTabelaADireita})
            EXPECT_EQ(b->isChecked(), b == c.botao);
    }
    EXPECT_EQ(dynamic_cast<tItemTabela*>(original.get())->AlinhamentoTabela, doItem);
}

// A selection left from the previous working copy must not reach the new one's memory, nor the freed one's.
TEST_F(FontesDoItem, AlvoDeUmaCopiaAnteriorNaoVale) {
    // Chooses the body in the first copy, which leaves the toolbar pointing at a record that the
    // next preparation replaces.
    abre(1);
    clicaNaAba(d->Controles().TabSet_1, 2);
    ASSERT_NE(PorDentro(*d).Fontes().FonteEditada(), nullptr);
    // Prepares the same item again, so the old target belongs to the earlier copy while copia
    // moves on to the new one.
    ASSERT_TRUE(d->PreparaConfiguracaoDoItem(original.get(), 0));
    copia = d->Copia();
    // No tab is chosen afterwards, so nothing gives the toolbar a new target before the commands
    // below.
    PorDentro(*d).LimpaAbas();
    const auto antes = retrato(copia);
    marcaExemplo();
    d->Controles().ActNegrito->trigger();
    d->Controles().ActLeftAlign->trigger();
    // Called directly, so the check for a missing target is also reached without going through a
    // button.
    PorDentro(*d).Fontes().DefineCorFundo(0x010203);
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), nullptr);
    EXPECT_EQ(PorDentro(*d).Fontes().CorFundoEditada(), nullptr);
    EXPECT_EQ(PorDentro(*d).Fontes().AlinhamentoEditado(), nullptr);
    EXPECT_FALSE(reescrito());
    const auto depois = retrato(copia);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(mesmoRegistro(depois[k], antes[k]));
}

TEST_F(FontesDoItem, CadaAberturaComecaNoPrimeiroComponente) {
    // The same position codes as in PosicaoDaTabela, read the other way: the value is set in the
    // item and the matching button must come up pressed.
    const struct {
        uint8_t posicao;
        QPushButton* botao;
    } casos[] = {{0, d->Controles().BtnTabelaAEsquerda},
                 {1, d->Controles().BtnTabelaADireita},
                 {2, d->Controles().BtnTabelaCentro}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.posicao));
        original = CriaItem(7, itens);
        dynamic_cast<tItemTabela*>(original.get())->AlinhamentoTabela = c.posicao;
        ASSERT_TRUE(d->PreparaConfiguracaoDoItem(original.get(), 0));
        copia = d->Copia();
        PorDentro(*d).LimpaAbas();
        PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_1, {QStringLiteral(" Título ")},
                                            {&copia->FormatoTitulo});
        PorDentro(*d).DefineAbasComponentes(d->Controles().TabSet_2, {QStringLiteral("A")},
                                            {&copia->FormatoComentarios});
        // Leaves the selection in the second row, so that only the opening itself can bring it
        // back to the first tab of the first row.
        clicaNaAba(d->Controles().TabSet_2, 0);
        d->show();
        EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_1), 0);
        EXPECT_EQ(PorDentro(*d).AbaSelecionada(d->Controles().TabSet_2), -1);
        EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo);
        EXPECT_TRUE(c.botao->isChecked()) << "the copy's table position is the one pressed";
        // Hidden so that show() in the next pass is a new opening; on a dialog already visible it
        // would do nothing.
        d->hide();
    }
}

TEST_F(FontesDoItem, SemFonteDesabilitaOsComandos) {
    abre(1);
    clicaNaAba(d->Controles().TabSet_1, 0);
    // Takes away all targets while the tab stays selected, a state the tests cannot reach by
    // clicking one of the usual tabs.
    PorDentro(*d).Fontes().EditaFonte(nullptr, nullptr, nullptr);
    for (QAction* a :
         {d->Controles().ActNegrito, d->Controles().ActItalico, d->Controles().ActSublinhado, d->Controles().ActRiscado,
          d->Controles().ActCorFonte, d->Controles().ActCorFundo, d->Controles().ActLeftAlign,
          d->Controles().ActCenterAlign, d->Controles().ActRightAlign, d->Controles().ActFullAlign})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : {d->Controles().ActNegrito, d->Controles().ActItalico, d->Controles().ActSublinhado,
                       d->Controles().ActRiscado})
        EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(d->Controles().ComboFontNomes->isEnabled());
    // The boxes are emptied as well as disabled, so they do not go on showing values of the record
    // edited before.
    EXPECT_EQ(d->Controles().ComboFontNomes->currentIndex(), -1);
    EXPECT_TRUE(d->Controles().ComboFontSize->currentText().isEmpty());
    EXPECT_FALSE(visivelNaBarra(d->Controles().ImageCorFonte));
    EXPECT_FALSE(visivelNaBarra(d->Controles().ImageCorFundo));
    EXPECT_EQ(PorDentro(*d).Fontes().FonteEditada(), nullptr);
    // And back.
    clicaNaAba(d->Controles().TabSet_1, 2);
    // Choosing a tab with a record restores the controls, so the disabled state does not outlast
    // the missing target.
    EXPECT_TRUE(d->Controles().ComboFontNomes->isEnabled());
    EXPECT_TRUE(visivelNaBarra(d->Controles().ImageCorFonte));
    EXPECT_TRUE(d->Controles().ActNegrito->isEnabled());
}

} // namespace

namespace {

// The font boxes reach their commands through their own keyboard handling (Enter applies what was typed).
TEST_F(FontesDoItem, CaixasDeFonteAplicamComEnter) {
    // The keys are sent straight to the line edits here, without making the window active or
    // giving a box the focus first.
    abre(1);
    PorDentro(*d).MostraPaineis(
        {d->Controles().PNL_ConfigTitulo, d->Controles().PNL_ConfigElementos, d->Controles().PNL_Tabs});
    d->show();
    clicaNaAba(d->Controles().TabSet_1, 2);
    ASSERT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoDoCorpo);
    // Takes an entry other than the current one, so that Enter really changes the font and causes
    // a rewrite.
    const int i = d->Controles().ComboFontNomes->currentIndex() == 0 ? 1 : 0;
    const QString outra = d->Controles().ComboFontNomes->itemText(i);
    const tRegistroFonte doItem = original->FormatoDoCorpo;

    marcaExemplo();
    d->Controles().ComboFontSize->lineEdit()->selectAll();
    QTest::keyClicks(d->Controles().ComboFontSize->lineEdit(), QStringLiteral("20"));
    QTest::keyClick(d->Controles().ComboFontSize->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(copia->FormatoDoCorpo.Tamanho, 20);
    EXPECT_TRUE(reescrito());

    marcaExemplo();
    d->Controles().ComboFontNomes->setEditText(outra.toUpper()); // letter case does not matter
    QTest::keyClick(d->Controles().ComboFontNomes->lineEdit(), Qt::Key_Return);
    // The record gets the name as the list spells it, not the capitals that were typed.
    EXPECT_EQ(NomeDoRegistro(copia->FormatoDoCorpo), outra);
    EXPECT_TRUE(reescrito());
    EXPECT_TRUE(mesmoRegistro(original->FormatoDoCorpo, doItem)) << "the item is untouched";
    d->hide();
}

} // namespace

namespace {

// A rewrite disables the properties column for a moment, which takes the focus from the title edit.
TEST_F(FontesDoItem, ReescritaComFocoNoTituloOuNumaCaixa) {
    abre(1);
    PorDentro(*d).MostraPaineis(
        {d->Controles().PNL_ConfigTitulo, d->Controles().PNL_ConfigElementos, d->Controles().PNL_Tabs});
    d->show();
    QApplication::setActiveWindow(d);
    // Entering the edit is what selects the title component here; no tab is clicked.
    d->Controles().EditTituloAlternativo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(d->Controles().EditTituloAlternativo->hasFocus());
    ASSERT_EQ(PorDentro(*d).Fontes().FonteEditada(), &copia->FormatoTitulo) << "entering the edit selects the title";

    // Enter keeps the focus in the edit.
    d->Controles().EditTituloAlternativo->setText(QStringLiteral("Com Enter"));
    // Enter rewrites the preview, which disables the column for a moment, so the dialog has to
    // hand the focus back to the edit.
    QTest::keyClick(d->Controles().EditTituloAlternativo, Qt::Key_Return);
    EXPECT_EQ(copia->Titulo(), QStringLiteral("Com Enter"));
    EXPECT_TRUE(d->Controles().EditTituloAlternativo->hasFocus());

    // A command run while the edit has the focus: the typed title goes into the same rewrite, and every control
    // of the column is enabled again afterwards.
    d->Controles().EditTituloAlternativo->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(d->Controles().EditTituloAlternativo->hasFocus());
    // Changed but not yet applied: neither Enter nor leaving the edit has happened when the bold
    // command runs.
    d->Controles().EditTituloAlternativo->setText(QStringLiteral("Digitado antes do negrito"));
    marcaExemplo();
    // The command must pick up the waiting title before or during its rewrite. Otherwise the
    // preview would show the old title, or the typed text would be lost when the edit is disabled.
    d->Controles().ActNegrito->trigger();
    EXPECT_TRUE(reescrito());
    EXPECT_EQ(copia->Titulo(), QStringLiteral("Digitado antes do negrito"));
    const QTextCursor c =
        d->Controles().WPExemplo->documento()->corpo()->find(QStringLiteral("Digitado antes do negrito"));
    EXPECT_FALSE(c.isNull()) << "the preview shows the typed title";
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it from different widget classes.
    for (QWidget* w :
         {static_cast<QWidget*>(d->Controles().CBNumerarTitulosItens),
          static_cast<QWidget*>(d->Controles().EditTituloAlternativo),
          static_cast<QWidget*>(d->Controles().ComboFontNomes), static_cast<QWidget*>(d->Controles().SBTituloPadrao)})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();

    // The same with a size typed in the size box: it counts, once.
    clicaNaAba(d->Controles().TabSet_1, 2);
    d->Controles().ComboFontSize->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(d->Controles().ComboFontSize->hasFocus());
    // The waiting value is now in the size box, so two changes, the size and the italic bit, must
    // both reach the body's record through one command.
    d->Controles().ComboFontSize->setEditText(QStringLiteral("19"));
    marcaExemplo();
    d->Controles().ActItalico->trigger();
    EXPECT_TRUE(reescrito());
    EXPECT_EQ(copia->FormatoDoCorpo.Tamanho, 19);
    // The italic command toggles, so running it twice would clear the bit again; the set bit shows
    // that the waiting size did not make it run a second time.
    EXPECT_NE(copia->FormatoDoCorpo.Estilo & 2, 0);
    for (QWidget* w :
         {static_cast<QWidget*>(d->Controles().CBNumerarTitulosItens),
          static_cast<QWidget*>(d->Controles().ComboFontNomes), static_cast<QWidget*>(d->Controles().ComboFontSize),
          static_cast<QWidget*>(d->Controles().EditTituloAlternativo)})
        EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
    d->hide();
}

} // namespace
