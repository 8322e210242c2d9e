/*
 * Exercises the small utility windows and widgets: the wait window, text search, the sort-column
 * chooser, the lock notices and the slider. The widgets are built and driven directly through
 * their controls, then checked by their visible state. Calls that open a modal window or message
 * box need a recorder created beforehand, with its scripts or answers already queued, because the
 * call returns only after the window is answered. The recorder then also holds what was shown.
 */
#include "base/ui/ServicosJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "platform/richtext/ui/EditorRico.h"
#include "spreadsheet/ui/QvAguarde.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "spreadsheet/ui/Selection_Controls.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

TEST(Aguarde, CamposEFechaSemJanelaNaoMuda) {
    // Markers match in any letter case and take the values in order. The backslash is doubled
    // because the result is RTF, where a single one starts a control word. The second value is
    // itself marker text and must come through literally, so filled-in text must not be expanded
    // again.
    EXPECT_EQ(PreencheCamposAguarde("a [XX_campo_xx] b [xx_CAMPO_xx]", {"C:\\x", "[xx_CAMPO_xx]"}),
              "a C:\\\\x b [xx_CAMPO_xx]");
    // The wait window outlives each call, so it is hidden first to fix the starting state: closing
    // it when it is not open must leave it hidden.
    FAguarde()->hide();
    FechaAguarde();
    EXPECT_FALSE(FAguarde()->isVisible());
    // A field outside Latin-1 but inside the RTF's code page ("€", "—") must reach the window.
    MostraAguardeComMensagem("{\\rtf1 Gravando [xx_CAMPO_xx]\\par}", {"arquivo € — ção"}, 80, 300, QPixmap(32, 32));
    EXPECT_TRUE(FAguarde()->isVisible());
    EXPECT_TRUE(FAguarde()->Controles().RichMessage->toPlainText().contains("Gravando arquivo € — ção"));
    EXPECT_EQ(FAguarde()->Controles().RichMessage->x(), 44);
    FechaAguarde();
    EXPECT_FALSE(FAguarde()->isVisible());
}

TEST(LocalizaTexto, AtrasAchaPrimeiraOcorrenciaDoParagrafoAnterior) {
    QTextEdit ed;
    ed.setPlainText("um alvo e outro alvo\nnada\nfim alvo");
    QTextCursor c(ed.document());
    c.movePosition(QTextCursor::End);
    ed.setTextCursor(c);
    // The caret's own paragraph: its first occurrence lies before the caret.
    ASSERT_TRUE(LocalizaTextoAtras(&ed, "ALVO", true));
    // The expected start is 30: each newline counts as one position in the document, so string
    // offsets and cursor positions agree.
    EXPECT_EQ(ed.textCursor().selectionStart(), QString("um alvo e outro alvo\nnada\nfim ").size());
    // From there the previous paragraph with one is the first, and its first occurrence counts.
    ASSERT_TRUE(LocalizaTextoAtras(&ed, "ALVO", true));
    // Position 3, not 16: a plain backward search would stop at the nearer second "alvo" of that
    // paragraph.
    EXPECT_EQ(ed.textCursor().selectionStart(), 3);
    EXPECT_EQ(ed.textCursor().selectedText(), "alvo");
    EXPECT_FALSE(LocalizaTextoAtras(&ed, "alvo", false));
    EXPECT_FALSE(LocalizaTextoAtras(&ed, "ALVO", false)); // letter case counts without the option
}

TEST(LocalizaTexto, AdianteRepeteNoMesmoParagrafo) {
    QTextEdit ed;
    ed.setPlainText("x alvo y alvo\nalvo");
    ed.moveCursor(QTextCursor::Start);
    // Each search resumes after the selection left by the one before. The loop ends only because a
    // search past the last match returns false instead of wrapping to the start.
    std::vector<int> achados;
    while (LocalizaTextoAdiante(&ed, "alvo", false)) achados.push_back(ed.textCursor().selectionStart());
    EXPECT_EQ(achados, (std::vector<int>{2, 9, 14}));
}

TEST(LocalizaTexto, DialogoAlvoBotoesEResultados) {
    TDlgLocalizaTexto d;
    EXPECT_FALSE(d.Controles().ActAPartirDoLocalAtualFrente->isEnabled());
    d.ConfiguraAlvo(alRelatorio);
    EXPECT_EQ(d.Controles().ActDesdeOInicio->text(), "Desde o início do relatório");
    EXPECT_EQ(d.Controles().EditTextoALocalizar->toolTip(), "Texto que deve ser localizado no documento");
    d.Controles().EditTextoALocalizar->setText("fim");
    EXPECT_TRUE(d.Controles().ActDesdeOInicio->isEnabled());
    QTextEdit ed;
    ed.setPlainText("fim\nmeio\nfim");
    // With the caret at the end, a match at position 0 can only come from the button that searches
    // from the beginning.
    ed.moveCursor(QTextCursor::End);
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgLocalizaTexto>(
        [](TDlgLocalizaTexto& t) { t.Controles().BtnDesdeOInicio->click(); });
    EXPECT_TRUE(d.LocalizaNoDocumento(&ed));
    EXPECT_EQ(ed.textCursor().selectionStart(), 0);
    gravador.Roteiros << RoteiroDe<TDlgLocalizaTexto>([](TDlgLocalizaTexto& t) { t.Controles().BtnCancela->click(); });
    d.Controles().EditTextoALocalizar->setText("ausente");
    // The result is true after a cancel as well, so it does not tell whether the text was found.
    EXPECT_TRUE(d.LocalizaNoDocumento(&ed));
    EXPECT_EQ(gravador.JanelasModais, 2);
    EXPECT_FALSE(d.LocalizaAdiante(&ed));
}

TEST(OrdenarPlanilha, ColunasSentidoEEscolha) {
    // The choice is passed in and outlives each window, which is how the column and direction
    // reach the next one.
    tEscolhaDeOrdenacao escolha;
    {
        TFOrdenarPlanilha f(escolha);
        // Entry 0 is the row-number column and its empty title is replaced by a fixed caption. The
        // second argument is the index of the last column, so 2 gives three list entries.
        f.PreencheColunas({"", "Área", "Preço"}, 2);
        ASSERT_EQ(f.Controles().LBColunasDisponiveis->count(), 3);
        EXPECT_EQ(f.Controles().LBColunasDisponiveis->item(0)->text(), "Número das linhas");
        EXPECT_TRUE(f.Controles().RBSentidoCrescente->isChecked());
        EXPECT_FALSE(f.Controles().ActOrdenar->isEnabled());
        f.Controles().RBSentidoDecrescente->click();
        f.Controles().LBColunasDisponiveis->setCurrentRow(2);
        f.Controles().ActOrdenar->trigger();
        EXPECT_EQ(f.result(), mrOk);
    }
    // The list row is used directly as the column number: row 2 is "Preço", and 0 would mean the
    // row numbers.
    EXPECT_EQ(escolha.ColunaParaOrdenar, 2);
    TFOrdenarPlanilha f2(escolha);
    f2.PreencheColunas({"", "A"}, 1);
    EXPECT_TRUE(f2.Controles().RBSentidoDecrescente->isChecked());
    // Another window's choice starts from the defaults.
    tEscolhaDeOrdenacao outra;
    TFOrdenarPlanilha f3(outra);
    f3.PreencheColunas({"", "A"}, 1);
    EXPECT_TRUE(f3.Controles().RBSentidoCrescente->isChecked());
}

TEST(AvisosBloqueio, TitulosBotaoEImagem) {
    // One queued answer for each of the three calls; each call returns the answer it was given.
    TGravadorMensagens g({1, 1, 1});
    EXPECT_EQ(MostraAlteracaoBloqueada("no", "relatório"), 1);
    EXPECT_EQ(MostraBloqueadaParaAlteracoes("os dados do", "objeto sob avaliação"), 1);
    EXPECT_EQ(MostraLaudoBloqueado(), 1);
    ASSERT_EQ(g.Mensagens.size(), 3);
    EXPECT_EQ(g.Mensagens[0].Titulo, "  Alteração no relatório bloqueada");
    EXPECT_EQ(g.Mensagens[0].Largura, 720);
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains("As alterações no relatório estão bloqueadas. É necessário "
                                                     "liberar modificações da planilha do Orvan Vivo para realizar"));
    // The title uses only the second argument, with its first letter raised; "os dados do" does
    // not appear in it.
    EXPECT_EQ(g.Mensagens[1].Titulo, "  Objeto sob avaliação bloqueada para alterações");
    EXPECT_TRUE(g.Mensagens[1].TextoSimples.contains("[ Arquivos]  [ Liberar alterações na planilha ]"));
    EXPECT_EQ(g.Mensagens[2].Titulo, "  Alteração do laudo bloqueada");
    EXPECT_EQ(g.Mensagens[2].Legendas, QStringList{"Ok, compreendido"});
    EXPECT_EQ(g.Mensagens[2].TipoIcone, tiInfo);
}

TEST(Graduador, TeclasEMouse) {
    TGraduador s;
    s.resize(150, 20);
    s.show();
    int avisos = 0;
    s.OnChange() = [&] { ++avisos; };
    s.DefinePosicao(1);
    QTest::keyClick(&s, Qt::Key_Left); // at the minimum: nothing
    QTest::keyClick(&s, Qt::Key_Right);
    EXPECT_EQ(s.Posicao(), 2);
    // One notice comes from DefinePosicao and one from the Right key. The Left key at the minimum
    // adds none.
    EXPECT_EQ(avisos, 2);
    s.repaint();
    int m = s.LarguraDoRotulo();
    // The click point comes from the widget's own position-to-pixel conversion, so the test does
    // not depend on a fixed label width.
    int x = s.Dados().XDaPosicao(8, s.width(), m);
    QTest::mousePress(&s, Qt::LeftButton, {}, QPoint(x, 5));
    QTest::mouseRelease(&s, Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(s.Posicao(), 8);
    // Press and release together give a single notice, taking the count from 2 to 3.
    EXPECT_EQ(avisos, 3);
    // Whether the widget gets focus depends on the window system, so the blink timer is checked
    // only when it has it.
    if (s.hasFocus()) {
        EXPECT_TRUE(s.Pisca().isActive());
    }
}

TEST(Graduador, DesenhoLimitaEGuardaPosicaoEMoldura) {
    TGraduador s;
    s.resize(150, 20);
    s.show();
    int avisos = 0;
    s.OnChange() = [&] { ++avisos; };
    s.DefinePosicao(25);
    EXPECT_EQ(s.Posicao(), 25); // stored unchanged until drawn
    // Grabbing paints the widget at once, and that painting is what brings 25 down to the maximum
    // of 10.
    QImage img = s.grab().toImage();
    EXPECT_EQ(s.Posicao(), 10);
    EXPECT_EQ(avisos, 1); // drawing does not announce a change
    // The key steps from the limited value: 10 becomes 9, where a leftover 25 would have given 24.
    QTest::keyClick(&s, Qt::Key_Left);
    EXPECT_EQ(s.Posicao(), 9);
    s.DefinePosicao(-3);
    img = s.grab().toImage();
    EXPECT_EQ(s.Posicao(), 1);

    // The frame reaches (width - 2, height - 2): white right and bottom edges there.
    int w = s.width(), h = s.height();
    EXPECT_EQ(QColor(img.pixel(w - 2, h / 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(w / 2, h - 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(2, h / 2)), QColor(Qt::gray));
    // The mark at the groove: white at the thumb, grey right of it (below the groove, above the label).
    int x = s.Dados().XDaPosicao(1, w, s.LarguraDoRotulo());
    // With a height of 20 the groove is at row 6, so the pixels below are read at row 8.
    int sulco = h / 3;
    EXPECT_EQ(QColor(img.pixel(x, sulco + 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(x + 1, sulco + 2)), QColor(Qt::gray));
}
