/*
 * Covers the formatted messages from the text with its placeholders to the answer the caller
 * receives. A message function hands its request to the services in force: the recorder answers
 * from a list and keeps the texts, while the real services open a window. Since an open window
 * blocks its caller, the tests queue their clicks and keys on a timer first, and these run inside
 * the window's own event loop. Tests that install the real services put the earlier ones back at
 * the end.
 */
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"

#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTextDocument>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Holds two placeholders, the first in bold blue, so the tests can see values going into formatted
// text or, when nothing is replaced, the placeholders staying as they are.
const QString Mensagem =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0\\fs20 O arquivo "
                   "{\\b\\cf1 [xx_CAMPO_xx]} tem [xx_CAMPO_xx] linhas.\\par}");

// Runs the window and acts on it once it is up.
int ExecutaCom(TFormatedDialog& dlg, std::function<void()> acao) {
    // The timer cannot fire before exec() runs its event loop, so the action finds the window
    // already up. With the dialog as context, a timer still pending when the dialog is destroyed
    // is dropped.
    QTimer::singleShot(0, &dlg, [&] {
        acao();
        // whatever the action did, never leave the window open
        QTimer::singleShot(200, &dlg, [&] {
            // No case expects -99, so a window that failed to close shows up as a wrong result
            // instead of blocking the run.
            if (dlg.isVisible()) dlg.done(-99);
        });
    });
    return dlg.exec();
}

} // namespace

// Values go in from left to right, escaped for RTF, and text already inserted is not searched
// again. When the first value is itself a placeholder, it stays in the result and the "2" goes to
// the second place, not into the first value.
TEST(SubstituiCampos, ValoresEntramLiteraisENaOrdem) {
    const QString M = QStringLiteral("[xx_CAMPO_xx]");
    const struct {
        QString texto;
        QStringList campos;
        QString esperado;
    } casos[] = {
        {"a " + M + " b " + M, {"1"}, "a 1 b " + M},                // values run out
        {"a " + M, {"1", "2"}, "a 1"},                              // placeholders run out
        {"p=" + M, {"C:\\Dados\\a.Qv3"}, "p=C:\\\\Dados\\\\a.Qv3"}, // backslash doubled
        {M, {"{x}"}, "\\{x\\}"},                                    // braces kept literal
        {M, {QStringLiteral("Avaliação")}, "Avalia\\'e7\\'e3o"},    // beyond ASCII
        {M + "-" + M, {M, "2"}, M + "-2"},                          // a value holding a placeholder
        {"[XX_campo_XX]", {"v"}, "v"},                              // letter case ignored
        {"sem campos", {"v"}, "sem campos"},
    };
    for (const auto& c : casos) {
        QString r;
        SubstituiCampos(c.texto, c.campos, r);
        EXPECT_EQ(r, c.esperado) << c.texto.toStdString();
    }
}

TEST(GravadorMensagens, RespondeComORoteiroEGuardaOsTextos) {
    // The answers are handed out in order, one for each message. Two are given here, so the third
    // and fourth messages find none left and get mrCancel.
    TGravadorMensagens g({mrYes, mrNo});
    EXPECT_EQ(MensagemFormatadaComCampos("Título", Mensagem, 0, tiPergunta, {"Sim", "Não"}, 0, {mrYes, mrNo}, nullptr,
                                         {}, true, {"C:\\laudo\\x.Qv3", "12"}),
              mrYes);
    EXPECT_EQ(MensagemFormatada("T2", Mensagem, 300, tiErro, {"OK"}, 0, {mrOk}, nullptr, {}, false), mrNo);
    EXPECT_EQ(MensagemDlg(QStringLiteral("Simples"), mtConfirmation, mbYes | mbNo, 0), mrCancel);
    {
        // A recorder created inside another takes the messages while it lives, and the outer one
        // takes over again after the block. That is why the outer list holds 4 messages although 5
        // were sent.
        TGravadorMensagens interno({7});
        EXPECT_EQ(MensagemComCampos("T", Mensagem, tiInfo, {"x"}, 0, {1}, nullptr, {}, false, {}), 7);
    }
    EXPECT_EQ(MensagemFormatadaComImagem("T", "texto", 0, QPixmap(10, 10), {}, -1, {}, nullptr, {}, false), mrCancel);
    ASSERT_EQ(g.Mensagens.size(), 4);
    const tPedidoMensagem& p = g.Mensagens[0];
    EXPECT_EQ(p.Rotina, QStringLiteral("MensagemFormatadaComCampos"));
    EXPECT_EQ(p.Titulo, QStringLiteral("Título"));
    // one backslash in what the user reads
    EXPECT_EQ(p.TextoSimples.trimmed(), QStringLiteral("O arquivo C:\\laudo\\x.Qv3 tem 12 linhas."));
    EXPECT_EQ(p.Legendas, QStringList({"Sim", "Não"}));
    EXPECT_EQ(p.TipoIcone, tiPergunta);
    // This entry function takes no field values, so the placeholders reach the user as written.
    EXPECT_EQ(g.Mensagens[1].TextoSimples.trimmed(),
              QStringLiteral("O arquivo [xx_CAMPO_xx] tem [xx_CAMPO_xx] linhas."));
    EXPECT_EQ(g.Mensagens[2].Rotina, QStringLiteral("MensagemDlg"));
    // The set of standard buttons is recorded as the list of results they give, in the same form
    // as for the formatted messages.
    EXPECT_EQ(g.Mensagens[2].Resultados, QList<int>({mrYes, mrNo}));
    // A picture supplied by the caller takes the place of a message type, so the type is recorded
    // as -1 and the picture is only noted as present.
    EXPECT_EQ(g.Mensagens[3].TipoIcone, -1);
    EXPECT_TRUE(g.Mensagens[3].TemFigura);
}

TEST(TFormatedDialog, TeclasEBotoes) {
    const QStringList legendas = {"Sim", "Não", "Cancelar"};
    const QList<int> resultados = {mrYes, mrNo, mrCancel};
    // One row is one opening of the window: padrao is the index of the button highlighted at the
    // start, and esperado is what exec() must return after the action.
    struct Caso {
        const char* nome;
        int padrao;
        std::function<void(TFormatedDialog&)> acao;
        int esperado;
    };
    const Caso casos[] = {
        {"Escape", 0, [](TFormatedDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, mrCancel},
        {"Enter no destacado", 1, [](TFormatedDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, mrNo},
        {"Tab move para a direita", 0,
         [](TFormatedDialog& d) {
             // From button 0 the highlight moves to button 1, and Space presses it, giving mrNo.
             QTest::keyClick(&d, Qt::Key_Tab);
             QTest::keyClick(&d, Qt::Key_Space);
         },
         mrNo},
        {"Shift+Tab para a esquerda", 2,
         [](TFormatedDialog& d) {
             // Qt reports Shift+Tab as a key of its own, Key_Backtab. From button 2 the highlight
             // goes back to 1.
             QTest::keyClick(&d, Qt::Key_Backtab, Qt::ShiftModifier);
             QTest::keyClick(&d, Qt::Key_Enter);
         },
         mrNo},
        {"Ctrl+Tab nada faz", 0,
         [](TFormatedDialog& d) {
             QTest::keyClick(&d, Qt::Key_Tab, Qt::ControlModifier);
             QTest::keyClick(&d, Qt::Key_Return);
         },
         mrYes},
        {"seta alem da ponta tira o destaque", 2,
         [](TFormatedDialog& d) {
             // The highlight does not wrap round at the last button; it disappears, and Return
             // then has nothing to press. The window is still open, so the -5 set below becomes
             // the result. Had it wrapped to button 0, the result would be mrYes.
             QTest::keyClick(&d, Qt::Key_Right);
             QTest::keyClick(&d, Qt::Key_Return);
             if (d.isVisible()) d.done(-5);
         },
         -5},
        {"clique", -1, [](TFormatedDialog& d) { d.Botoes()[2]->click(); }, mrCancel},
        {"padrao fora das listas", 7,
         [](TFormatedDialog& d) {
             // Index 7 matches none of the three buttons, so nothing is highlighted and the window
             // opens all the same.
             EXPECT_EQ(d.BotaoDestacado(), nullptr);
             d.done(-6);
         },
         -6},
    };
    for (const Caso& c : casos) {
        // A new window for each case, so that neither a moved highlight nor an earlier result is
        // carried over.
        TFormatedDialog dlg;
        dlg.Prepara("t", Mensagem, 0, dlg.ImagemDoTipo(tiAlerta), legendas, c.padrao, resultados, nullptr, {}, true, 0,
                    0);
        EXPECT_EQ(ExecutaCom(dlg, [&] { c.acao(dlg); }), c.esperado) << c.nome;
    }
}

TEST(TFormatedDialog, BotaoDeResultadoZeroNaoFechaESemBotoesSoEscape) {
    TFormatedDialog dlg;
    dlg.Prepara("t", "x", 0, QPixmap(), {"Nada"}, 0, {0}, nullptr, {}, false, 0, 0);
    EXPECT_EQ(ExecutaCom(dlg,
                         [&] {
                             // A button whose result is 0 leaves the window open, whether clicked
                             // or pressed with Return. Closing from the title bar is then a way
                             // out, and it counts as cancelling.
                             dlg.Botoes()[0]->click();
                             EXPECT_TRUE(dlg.isVisible());
                             QTest::keyClick(&dlg, Qt::Key_Return);
                             EXPECT_TRUE(dlg.isVisible());
                             dlg.close(); // the title bar
                         }),
              mrCancel);
    TFormatedDialog vazio;
    vazio.Prepara("t", "x", 0, QPixmap(), {}, 0, {}, nullptr, {}, false, 0, 0);
    EXPECT_TRUE(vazio.Botoes().isEmpty());
    EXPECT_EQ(ExecutaCom(vazio, [&] { QTest::keyClick(&vazio, Qt::Key_Escape); }), mrCancel);
}

TEST(TFormatedDialog, Disposicao) {
    // without a picture the message moves to the left and the window is 40 wider than it
    TFormatedDialog a;
    a.Prepara("t", Mensagem, 300, QPixmap(), {"OK"}, 0, {mrOk}, nullptr, {}, false, 0, 0);
    EXPECT_EQ(a.Controles().WPRichMessage->x(), 20);
    // 20 on the left, the 300 of the message and 20 on the right.
    EXPECT_EQ(a.width(), 340);
    EXPECT_GE(a.Controles().WPRichMessage->height(), 80);
    EXPECT_EQ(a.Botoes()[0]->y(), a.Controles().WPRichMessage->y() + a.Controles().WPRichMessage->height() + 9);
    EXPECT_EQ(a.Botoes()[0]->height(), 26);
    // The 40 below the message are made up of 9 of gap, 26 of button and 5 left under it.
    EXPECT_EQ(a.height(), a.Controles().WPRichMessage->y() + a.Controles().WPRichMessage->height() + 26 + 14);
    // The frame that marks the highlighted button extends 2 pixels beyond it on each side.
    EXPECT_EQ(a.Controles().ShapeBtnAtivo->geometry(), a.Botoes()[0]->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(a.Controles().WPRichMessage->document()->toPlainText().contains("tem [xx_CAMPO_xx] linhas"));

    // with a picture: the window is editor left + width + 20; the default width is 400
    TFormatedDialog b;
    b.Prepara("t", Mensagem, 0, b.ImagemDoTipo(tiInfo), {"OK"}, 0, {mrOk}, nullptr, {}, false, 10, 20);
    EXPECT_TRUE(b.Controles().ImageDialog->isVisibleTo(&b));
    EXPECT_EQ(b.width(), 90 + 400 + 20);
    EXPECT_EQ(b.pos(), QPoint(10, 20));

    // many buttons widen the window instead of wrapping; the first stays 30 from the left edge
    QStringList muitos;
    QList<int> res;
    for (int i = 0; i < 12; ++i) {
        muitos << QStringLiteral("Botão número %1").arg(i);
        // The results start at 1, because a button of result 0 would not close its window.
        res << i + 1;
    }
    TFormatedDialog c;
    c.Prepara("t", "x", 200, QPixmap(), muitos, -1, res, nullptr, {}, false, 0, 0);
    // 240 is what the message alone would need, 200 plus the two margins of 20. The message then
    // grows along with the window and keeps those margins.
    EXPECT_GT(c.width(), 240);
    EXPECT_EQ(c.Botoes()[0]->x(), 30);
    EXPECT_EQ(c.Controles().WPRichMessage->width(), c.width() - 40);
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(c.Botoes()[i]->y(), c.Botoes()[0]->y());
        EXPECT_EQ(c.Botoes()[i]->x(), c.Botoes()[i - 1]->x() + c.Botoes()[i - 1]->width() + 4);
    }

    // glyphs from an image list size the buttons by the image
    TListaImagens lista = {QPixmap(24, 24), QPixmap(24, 24)};
    TFormatedDialog d;
    d.Prepara("t", "x", 0, QPixmap(), {"A", "B"}, 0, {1, 2}, &lista, {0, 1}, false, 0, 0);
    // The 24 of the image plus 12, where a button without an image has 26.
    EXPECT_EQ(d.Botoes()[1]->height(), 36);
}

TEST(TFormatedDialog, EntradaSemGravadorAbreAJanelaELinksVaoAoManipulador) {
    TServicosJanelas janelas;
    auto anterior = InstalaServicos(&janelas);
    QStringList links;
    const auto manipulador = InstalaManipuladorDeLinks([&](EditorRico*, const QString& l) { links << l; });
    const QString comLink = QStringLiteral(
        "{\\rtf1 Veja {\\field{\\*\\fldinst HYPERLINK \"http://x.org\"}{\\fldrslt o s\\'edtio}} agora.\\par}");
    int resultado = -1;
    // Queued before the call below, which does not return until the window closes. That call
    // creates the window itself, so the action has to find it as the active modal one.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TFormatedDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Aviso"));
        QTextCursor c(dlg->Controles().WPRichMessage->document());
        // The visible text begins with "Veja o s", so position 7 is just before the "s", inside
        // the link, whose text starts at 5. The click goes to the place where that character is
        // drawn.
        c.setPosition(7);
        QTest::mouseClick(dlg->Controles().WPRichMessage->viewport(), Qt::LeftButton, Qt::NoModifier,
                          dlg->Controles().WPRichMessage->cursorRect(c).center());
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    resultado = MensagemFormatadaComCampos("Aviso", comLink, 0, tiAlerta, {"OK"}, 0, {mrOk}, nullptr, {}, true, {});
    anterior.Restaura();
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_EQ(links, QStringList({"http://x.org"}));
}

// Esc on the plain question with "Sim", "Não" and "Cancelar" answers "Cancelar": the user goes back to what he
// was doing, nothing is thrown away.
TEST(MensagemDlgNaJanela, EscapeEhCancelar) {
    TServicosJanelas janelas;
    auto anterior = InstalaServicos(&janelas);
    bool fechouPeloEscape = false;
    QTimer::singleShot(0, [&] {
        QWidget* caixa = QApplication::activeModalWidget();
        ASSERT_NE(caixa, nullptr);
        QTest::keyClick(caixa, Qt::Key_Escape);
        // Noted before the fallback below can close the box, so a box closed by its button is not
        // taken for one closed by Esc.
        fechouPeloEscape = !caixa->isVisible();
        // A box that Esc left open is answered by its first button, so the test goes on to tell.
        if (caixa->isVisible())
            for (QPushButton* b : caixa->findChildren<QPushButton*>()) {
                b->click();
                break;
            }
    });
    const int r = MensagemDlg(QStringLiteral("A tabela foi modificada.\r\nDeseja gravar as alterações ?"),
                              mtConfirmation, mbYes | mbNo | mbCancel, 0);
    anterior.Restaura();
    EXPECT_TRUE(fechouPeloEscape);
    EXPECT_EQ(r, mrCancel);
}

// A question or a form closes and the window the user was in is active again, its focused control with the
// focus: the keys typed next reach it, whatever the platform does with the activation of a closed window.
TEST(JanelaModal, DevolveAtivacaoEFocoAJanelaDeOrigem) {
    // Three ways of opening something modal are tried: a formatted question, a plain notice and a
    // form of the program's own. Each closes itself through a timer set beforehand, and the same
    // check on the window underneath follows.
    TServicosJanelas reais;
    auto anteriores = InstalaServicos(&reais);
    const struct {
        const char* nome;
        std::function<void()> abre;
    } casos[] = {
        {"pergunta",
         [] {
             QTimer::singleShot(0, [] {
                 auto* dlg = qobject_cast<TFormatedDialog*>(QApplication::activeModalWidget());
                 ASSERT_NE(dlg, nullptr);
                 ASSERT_FALSE(dlg->Botoes().isEmpty());
                 QTest::mouseClick(dlg->Botoes().first(), Qt::LeftButton);
             });
             EXPECT_EQ(MensagemFormatada("Pergunta", Mensagem, 400, tiPergunta, {"Sim", "Não"}, 0, {mrYes, mrNo},
                                         nullptr, {}, false),
                       mrYes);
         }},
        {"aviso simples",
         [] {
             QTimer::singleShot(0, [] {
                 QWidget* caixa = QApplication::activeModalWidget();
                 ASSERT_NE(caixa, nullptr);
                 QTest::keyClick(caixa, Qt::Key_Return);
             });
             MensagemDlg(QStringLiteral("Aviso"), mtInformation, mbOK, 0);
         }},
        {"formulário",
         [] {
             QDialog form(QApplication::activeWindow());
             QTimer::singleShot(0, &form, [&form] { form.accept(); });
             EXPECT_EQ(ExecutaModal(form), QDialog::Accepted);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        new QLineEdit(&janela); // the first control: where a focus given to "the window" would land
        auto* segundo = new QLineEdit(&janela);
        segundo->move(0, 40);
        janela.show();
        janela.activateWindow();
        // Qt reports a focused control only while one of the program's windows is active, so the
        // starting point has to be certain before anything is opened over it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        segundo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), segundo);
        c.abre();
        // The platform tells of an activation through its event queue: waited for, with a deadline.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela, 2000));
        EXPECT_EQ(QApplication::focusWidget(), segundo);
    }
    anteriores.Restaura();
}
