// A keypad shortcut pressed as the X11 keyboard layer delivers it (no shortcut matches; the press goes to the
// focused control): the action runs when its shortcut would, and otherwise the control keeps the key.
#include "base/ui/AtalhosDoTecladoNumerico.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void teclaDoSistema(QWidget* foco, Qt::Key tecla, Qt::KeyboardModifiers mods, const QString& texto) {
    QKeyEvent e(QEvent::KeyPress, tecla, mods, texto);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(foco, &e);
}

} // namespace

TEST(AtalhosDoTecladoNumerico, AgeComoOAtalho) {
    const Qt::KeyboardModifiers ctrlNum = Qt::ControlModifier | Qt::KeypadModifier;
    const struct {
        const char* nome;
        bool habilitada, visivel, outraJanela;
        Qt::KeyboardModifiers mods;
        int execucoes;
        const char* texto; // what the control holds afterwards
    } casos[] = {
        {"Ctrl e o + do teclado numérico", true, true, false, ctrlNum, 1, ""},
        {"comando desabilitado", false, true, false, ctrlNum, 0, "+"},
        {"comando oculto", true, false, false, ctrlNum, 0, "+"},
        {"outra janela", true, true, true, ctrlNum, 0, "+"},
        {"sem Ctrl", true, true, false, Qt::KeypadModifier, 0, "+"},
        {"o + do teclado principal", true, true, false, Qt::ControlModifier, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget janela, outra;
        auto* edit = new QLineEdit(&janela);
        auto* editDaOutra = new QLineEdit(&outra);
        auto* acao = new QAction(&janela);
        acao->setShortcut(QKeySequence(QKeyCombination(ctrlNum, Qt::Key_Plus)));
        janela.addAction(acao);
        LigaAtalhosDoTecladoNumerico(acao);
        acao->setEnabled(c.habilitada);
        acao->setVisible(c.visivel);
        int execucoes = 0;
        QObject::connect(acao, &QAction::triggered, [&] { ++execucoes; });
        QWidget& ativa = c.outraJanela ? outra : janela;
        QLineEdit* foco = c.outraJanela ? editDaOutra : edit;
        ativa.show();
        ativa.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ativa));
        foco->setFocus();
        teclaDoSistema(foco, Qt::Key_Plus, c.mods, QStringLiteral("+"));
        EXPECT_EQ(execucoes, c.execucoes);
        // A press the action took types nothing; one it left reaches the control.
        EXPECT_EQ(foco->text(), QString::fromUtf8(c.texto));
    }
}

// An action without a keypad shortcut gets no watcher.
TEST(AtalhosDoTecladoNumerico, SoComAtalhoNoTecladoNumerico) {
    QWidget janela;
    auto* acao = new QAction(&janela);
    acao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    LigaAtalhosDoTecladoNumerico(acao);
    EXPECT_TRUE(acao->findChildren<TAtalhosDoTecladoNumerico*>().isEmpty());
}
