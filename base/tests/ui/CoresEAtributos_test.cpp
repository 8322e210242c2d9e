/*
 * Exercises the colour picker, the colour dialogs built on it and the commands that format an
 * editor's text. Colours are numbers with red in the lowest byte, so 0x0000FF is red. The dialog
 * tests queue a script before each call, because the call returns only once the script has
 * confirmed or cancelled. The command tests work on one form reached through FComandosAttr(),
 * which has to be linked to an editor before its actions do anything.
 */
#include "base/core/Fonte.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/QVSelecionaCor.h"
#include "base/ui/QV_ComandosAtributos.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Setting the text is not enough for the picker to take the value; the Return key is what applies
// it.
void enter(QLineEdit* e, const QString& texto) {
    e->setFocus();
    e->setText(texto);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

TEST(ColorPicker, EditsAplicamSoValoresDe0a255) {
    tColorPicker p;
    int mudancas = 0;
    p.OnColorChange() = [&] { ++mudancas; };
    p.AtribuiCorComAlfa(0x102030, 255, false);
    // Red is the low byte, 0x30, or 48 in decimal, while the hex box writes red first: 0x102030
    // reads as "302010".
    EXPECT_EQ(p.Controles().EditR->text(), "48");
    EXPECT_EQ(p.Controles().EditHex->text(), "302010");
    enter(p.Controles().EditR, "300");
    EXPECT_EQ(p.CorSelecionada(), 0x102030u);
    enter(p.Controles().EditR, "255");
    // Only the low byte changes, from 0x30 to 0xFF. The 300 entered before was out of range and
    // left the colour as it was.
    EXPECT_EQ(p.CorSelecionada(), 0x1020FFu);
    EXPECT_EQ(p.CorOriginal(), 0x102030u);
    EXPECT_GE(mudancas, 1);
    // The hex box is read-only unless the alpha is shown; then it takes the alpha.
    EXPECT_TRUE(p.Controles().EditHex->isReadOnly());
    p.DefineAlphaMode(true);
    EXPECT_FALSE(p.Controles().EditHex->isReadOnly());
    enter(p.Controles().EditHex, "100");
    EXPECT_EQ(p.Alfa(), 100);
}

TEST(ColorPicker, CliquesEmCorPadraoPreviaQuadradoEBarra) {
    tColorPicker p;
    p.show();
    int mudancas = 0;
    p.OnColorChange() = [&] { ++mudancas; };
    p.AtribuiCorComAlfa(0x00FF00, 80, false);
    QTest::mouseClick(&p, Qt::LeftButton, {}, p.CorPadrao(5).center()); // red
    EXPECT_EQ(p.CorSelecionada(), 0x0000FFu);
    // A standard colour comes fully opaque: the alpha of 80 given above is replaced, and clicking
    // the preview brings it back along with the original colour.
    EXPECT_EQ(p.Alfa(), 255);
    EXPECT_EQ(mudancas, 1);
    QTest::mouseClick(&p, Qt::LeftButton, {}, p.Previa().topLeft() + QPoint(5, 5)); // back to the original
    EXPECT_EQ(p.CorSelecionada(), 0x00FF00u);
    EXPECT_EQ(p.Alfa(), 80);
    // The square's top-left corner is white whatever the hue; its bottom is black.
    QTest::mouseClick(&p, Qt::LeftButton, {}, p.Quadrado().topLeft());
    EXPECT_EQ(p.CorSelecionada(), 0xFFFFFFu);
    QTest::mouseClick(&p, Qt::LeftButton, {}, p.Quadrado().bottomRight());
    EXPECT_EQ(p.CorSelecionada(), 0x000000u);
    // Full saturation and value, then a hue from the bar.
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(p.Quadrado().right(), p.Quadrado().top()));
    // The click before this one on the square's top-right corner matters: the colour was black,
    // and with a value of 0 any hue would still give black.
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(p.BarraDeMatiz().left() + 64, p.BarraDeMatiz().center().y()));
    EXPECT_EQ(p.CorSelecionada(), 0x00FF00u); // 120 degrees: green
    p.DefineModoPaleta(true);
    QTest::mouseClick(&p, Qt::LeftButton, {}, p.Quadrado().topLeft() + QPoint(3, 3));
    EXPECT_EQ(p.CorSelecionada(), 0xFFFFFFu);
}

TEST(SelecionaCor, ConfirmarSemMexerDevolveACorInicialECancelarNaoMuda) {
    TGravadorJanelas g;
    g.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& f) {
        EXPECT_EQ(f.Controles().LabelCorOriginal->text(), "Cor\noriginal");
        f.SBConfirmaClick();
    });
    ASSERT_TRUE(SelecionaCor(10, 10, 0x123456));
    EXPECT_EQ(FSelecionaCor()->CorEscolhida(), 0x123456u);

    tRegistroFonte reg{};
    DefineNomeDoRegistro(reg, "Arial");
    reg.Cor = 0x0000FF;
    reg.CorDeFundo = 0xFFFFFF;
    g.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& f) {
        EXPECT_EQ(f.Controles().ColorPicker->CorSelecionada(), 0xFFFFFFu); // the background is what is chosen
        f.Controles().ColorPicker->DefineCorSelecionada(0x00FFFF);
        f.SBConfirmaClick();
    });
    // For a font record the dialog edits the background: it opens on CorDeFundo and writes the
    // choice there, leaving the text colour Cor alone.
    ASSERT_TRUE(SelecionaCorDoRegistroFonte(0, 0, reg));
    EXPECT_EQ(reg.CorDeFundo, 0x00FFFFu);
    EXPECT_EQ(reg.Cor, 0x0000FFu);

    g.Roteiros << RoteiroDe<TFSelecionaCor>([](TFSelecionaCor& f) {
        EXPECT_EQ(f.Controles().LabelCorSelecionada->text(), "Linha\nselecionada");
        f.Controles().ColorPicker->DefineCorSelecionada(0x00FF00);
        f.SBCancelarClick();
    });
    // Cancelling returns false even though the script had already picked another colour in the
    // dialog.
    EXPECT_FALSE(SelecionaCorLinhaSimples(0, 0, 0x0000FF));
}

// Links the command form to an editor whose first word is selected, counts the change
// notifications and lets a test refuse changes through permitido, which is read again on each
// request.
class ComandosAtributos : public ::testing::Test {
protected:
    void SetUp() override {
        editor.setPlainText("Primeiro paragrafo\nSegundo");
        QTextCursor c = editor.textCursor();
        c.setPosition(0);
        c.setPosition(8, QTextCursor::KeepAnchor); // "Primeiro"
        editor.setTextCursor(c);
        FComandosAttr()->DefineAoMudar([this] { ++mudancas; });
        FComandosAttr()->DefinePodeAlterar([this] { return permitido; });
        LigaComandosAtributos(&editor);
    }
    // The form outlives the fixture, so it must let go of the editor and of both callbacks, which
    // capture this object. One test has already unlinked by then, so unlinking twice has to work.
    void TearDown() override {
        DesligaComandosAtributos();
        FComandosAttr()->DefineAoMudar(nullptr);
        FComandosAttr()->DefinePodeAlterar(nullptr);
    }
    // QTextCursor gives the format of the character before the position: 3 reads the third letter
    // of the selected "Primeiro", and 12 reads a letter outside the selection.
    QTextCharFormat formato(int pos) {
        QTextCursor c(editor.document());
        c.setPosition(pos);
        return c.charFormat();
    }
    EditorRico editor;
    int mudancas = 0;
    bool permitido = true;
};

TEST_F(ComandosAtributos, EstilosAlternamENotificamMesmoRecusados) {
    TFComandosAttr* f = FComandosAttr();
    permitido = false;
    f->Controles().ActNegrito->trigger();
    // A refused command still notifies, but the text keeps its weight.
    EXPECT_EQ(mudancas, 1);
    EXPECT_LE(formato(3).fontWeight(), QFont::Normal);
    permitido = true;
    f->Controles().ActNegrito->trigger();
    EXPECT_GT(formato(3).fontWeight(), QFont::Normal);
    EXPECT_TRUE(f->Controles().ActNegrito->isChecked());
    f->Controles().ActNegrito->trigger();
    EXPECT_LE(formato(3).fontWeight(), QFont::Normal);
    f->Controles().ActSobrescrito->trigger();
    EXPECT_EQ(formato(3).verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(formato(12).verticalAlignment(), QTextCharFormat::AlignNormal);
    f->Controles().ActAlingnDireita->trigger();
    EXPECT_TRUE(editor.document()->firstBlock().blockFormat().alignment() & Qt::AlignRight);
    f->Controles().ComboFontSize->setCurrentText("abc");
    // "abc" is no size and must not get in the way of the 18 applied next.
    f->Controles().ActMudaSizeFont->trigger();
    f->Controles().ComboFontSize->setCurrentText("18");
    f->Controles().ActMudaSizeFont->trigger();
    EXPECT_EQ(formato(3).fontPointSize(), 18);
}

TEST_F(ComandosAtributos, AlinhamentoDeCelulaSoEmTabelasECopiaDeCorNaoMudaODocumento) {
    TFComandosAttr* f = FComandosAttr();
    EXPECT_FALSE(f->Controles().ActAlinhaTopo->isEnabled());
    QTextCursor c = editor.textCursor();
    c.movePosition(QTextCursor::End);
    c.insertTable(2, 2);
    editor.setTextCursor(c);
    // insertTable leaves the cursor in the first cell, and the refresh lets the cell alignment
    // actions see that they are now inside a table.
    f->AtualizaEstado();
    EXPECT_TRUE(f->Controles().ActAlinhaMeio->isEnabled());
    f->Controles().ActAlinhaMeio->trigger();
    QTextTable* t = editor.textCursor().currentTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cellAt(editor.textCursor()).format().toTableCellFormat().verticalAlignment(),
              QTextCharFormat::AlignMiddle);

    const QString antes = editor.toHtml();
    f->DefineCorDeFundo(0x00FFFF);
    // Chooses the font colour as the target of the next copy; the tool tip follows that choice,
    // and the copy then takes the background colour 0x00FFFF into it.
    f->PreparaCopiaPara(f->Controles().ImageCorFonte);
    EXPECT_TRUE(f->Controles().ActCopiarCorFundo->toolTip().startsWith("Seleciona para a cor do texto a cor que"));
    f->Controles().ActCopiarCorFundo->trigger();
    EXPECT_EQ(f->CorDaFonte(), 0x00FFFFu);
    // Copying between the two colour boxes changes only the form's current colours, so the
    // document's HTML stays identical.
    EXPECT_EQ(editor.toHtml(), antes);
    // Puts the font colour back to 0, since later tests use the same form.
    f->DefineCorDaFonte(0);
}

TEST_F(ComandosAtributos, DesligarDesabilitaTudo) {
    TFComandosAttr* f = FComandosAttr();
    EXPECT_TRUE(f->Controles().ActNegrito->isEnabled());
    DesligaComandosAtributos();
    EXPECT_FALSE(f->Controles().ActNegrito->isEnabled());
    EXPECT_FALSE(f->Controles().ComboFontName->isEnabled());
    EXPECT_EQ(f->EditorLigado(), nullptr);
    f->Controles().ActNegrito->trigger();
    // Triggering a disabled action does nothing, and the zero also shows that linking and
    // unlinking do not notify.
    EXPECT_EQ(mudancas, 0);
}
