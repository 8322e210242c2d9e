/*
 * Drives the font name and font size combos through real focus changes and keys, and reads the
 * outcome from the combo text and from a log of notifications. Entering a combo records its text;
 * leaving it either accepts what was typed and notifies, or puts a valid text back silently. The
 * last two tests call the notification directly, to pin down a guard shared by the combos of one
 * form.
 */
#include "base/ui/CombosFonte.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// One form with both combos and a plain edit that serves as the place to move the focus to. The
// callbacks capture this object, so it must outlive its combos' notifications.
struct Janela {
    QWidget janela;
    QComboBox* fonte;
    QComboBox* tamanho;
    QLineEdit* outro;
    QStringList notificados;
    Janela() {
        auto* l = new QVBoxLayout(&janela);
        fonte = new QComboBox(&janela);
        tamanho = new QComboBox(&janela);
        outro = new QLineEdit(&janela);
        l->addWidget(fonte), l->addWidget(tamanho), l->addWidget(outro);
        auto registra = [this](QObject* s) { notificados.append(static_cast<QComboBox*>(s)->currentText()); };
        ConfiguraComboFonte(fonte, true, registra, &janela);
        ConfiguraComboTamanhoFonte(tamanho, registra, &janela);
        janela.show();
        janela.activateWindow();
        (void)QTest::qWaitForWindowActive(&janela);
    }
    // Focus goes to the other control first, so the combo gets a new focus-in, and with it a new
    // entry text, even when it already had the focus.
    void entra(QComboBox* c) {
        outro->setFocus();
        c->setFocus();
        QCoreApplication::processEvents();
    }
    // Losing the focus is what makes the combo judge the typed text; setEditText alone does not
    // settle it.
    void sai() {
        outro->setFocus();
        QCoreApplication::processEvents();
    }
};
} // namespace

TEST(CombosFonte, NomeForaDaListaVoltaAoDaEntrada) {
    Janela j;
    ASSERT_GT(j.fonte->count(), 0);
    const QString primeira = j.fonte->itemText(0);
    j.fonte->setCurrentIndex(0);
    j.entra(j.fonte);
    ASSERT_TRUE(j.fonte->hasFocus());
    j.notificados.clear();
    // The entry text is kept in upper case, so the refused name below is replaced by the
    // upper-case form and not by the list's spelling.
    EXPECT_EQ(RegistroDoCombo(j.fonte)->TextoNaEntrada, primeira.toUpper());
    j.fonte->setEditText(QStringLiteral("Fonte Que Nao Existe"));
    j.sai();
    EXPECT_EQ(j.fonte->currentText(), primeira.toUpper());
    EXPECT_TRUE(j.notificados.isEmpty());

    // A listed name typed in other letter case takes the list's spelling and notifies once.
    if (j.fonte->count() > 1) {
        j.entra(j.fonte);
        j.fonte->setEditText(j.fonte->itemText(1).toLower());
        j.sai();
        EXPECT_EQ(j.fonte->currentText(), j.fonte->itemText(1));
        EXPECT_EQ(j.notificados.size(), 1);
    }
}

TEST(CombosFonte, TamanhoDigitadoETeclas) {
    Janela j;
    j.tamanho->setCurrentIndex(j.tamanho->findText(QStringLiteral("10")));
    j.entra(j.tamanho);
    j.tamanho->setEditText(QStringLiteral(" 12 "));
    j.sai();
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("12"));
    // Holding just "12" shows three things: the blanks around it were trimmed, leaving notified
    // once, and choosing 10 from the program before entering did not notify.
    EXPECT_EQ(j.notificados, QStringList{QStringLiteral("12")});

    j.entra(j.tamanho);
    j.tamanho->setEditText(QStringLiteral("abc"));
    j.sai();
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("12"));
    // Text that is no number falls back to the 12 held on entry, and going back to it is not a
    // change to notify.
    EXPECT_EQ(j.notificados.size(), 1);

    j.tamanho->setCurrentIndex(j.tamanho->findText(QStringLiteral("48")));
    j.entra(j.tamanho);
    QTest::keyClick(j.tamanho, Qt::Key_PageDown);
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("72"));
    // 72 is the end of the list, so Down stays there instead of wrapping round.
    QTest::keyClick(j.tamanho, Qt::Key_Down);
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("72"));
    QTest::keyClick(j.tamanho, Qt::Key_PageUp);
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("14"));
    EXPECT_EQ(j.notificados.last(), QStringLiteral("14"));

    // Ctrl+Z brings back the text of the last notification.
    j.tamanho->setEditText(QStringLiteral("99"));
    QTest::keyClick(j.tamanho, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(j.tamanho->currentText(), QStringLiteral("14"));
}

TEST(CombosFonte, NotificacaoNaoReentra) {
    Janela j;
    int internas = 0;
    RegistroDoCombo(j.fonte)->AoMudar = [&](QObject*) {
        ++internas;
        // The guard is already up while this callback runs, so the nested call is dropped: the
        // size combo's own callback would have added to the log cleared below.
        RegistroDoCombo(j.tamanho)->Notifica(j.tamanho); // a callback that changes another combo
    };
    j.notificados.clear();
    RegistroDoCombo(j.fonte)->Notifica(j.fonte);
    EXPECT_EQ(internas, 1);
    EXPECT_TRUE(j.notificados.isEmpty());
    EXPECT_FALSE(RegistroDoCombo(j.fonte)->NotificandoNoFormulario());
    RegistroDoCombo(j.fonte)->AoMudar = [](QObject*) { throw 1; };
    EXPECT_ANY_THROW(RegistroDoCombo(j.fonte)->Notifica(j.fonte));
    // Cleared also when the callback fails: the form's combos notify again.
    EXPECT_FALSE(RegistroDoCombo(j.tamanho)->NotificandoNoFormulario());
    // The size combo still has its original callback, so one new entry in the log proves that the
    // exception left the form able to notify.
    RegistroDoCombo(j.tamanho)->Notifica(j.tamanho);
    EXPECT_EQ(j.notificados.size(), 1);
}

// The guard is the form's: a callback of one form that changes a combo of another form notifies that form.
TEST(CombosFonte, NotificacaoDeUmFormularioNaoCalaOutro) {
    Janela a, b;
    RegistroDoCombo(a.fonte)->AoMudar = [&](QObject*) {
        EXPECT_TRUE(RegistroDoCombo(a.tamanho)->NotificandoNoFormulario());
        EXPECT_FALSE(RegistroDoCombo(b.tamanho)->NotificandoNoFormulario());
        // Called from inside form a's notification, yet it must reach b's callback, since b's own
        // guard is down.
        RegistroDoCombo(b.tamanho)->Notifica(b.tamanho);
    };
    b.notificados.clear();
    RegistroDoCombo(a.fonte)->Notifica(a.fonte);
    EXPECT_EQ(b.notificados.size(), 1);
    EXPECT_FALSE(RegistroDoCombo(a.fonte)->NotificandoNoFormulario());
}
