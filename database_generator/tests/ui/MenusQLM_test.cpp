// The generator's window around its work: the owner-drawn menu with the commands' images, the about box made of
// the splash, and the keyboard and logo panels of the status bar.
#include "base/core/GravadorMensagens.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_QLMSplash.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/ui/ZqTela.h"
#include "platform/ini/TIniFile.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window receives the two ini files as raw pointers, so they are declared before it: members
// are destroyed in reverse order, which removes the window first, then the files, then the
// folders.
struct MenusQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    std::unique_ptr<TFormQLM> janela;

    void SetUp() override {
        // The default fonts and the screen are reset before the window is built, so that a test
        // does not start from what an earlier one left in them.
        ReiniciaFontesPadrao();
        ReiniciaTela();
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        // QTemporaryDir::path() has no trailing separator, so one is added to both folder
        // settings.
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = pasta.path() + QLatin1Char('/');
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        janela = std::make_unique<TFormQLM>(a);
    }
    void TearDown() override {
        // The modified mark is cleared while the window still exists, and the screen is reset only
        // after the window has gone.
        TelaBD().Modificado = false;
        janela.reset();
        ReiniciaTela();
    }
    // The text is read only after the commands are refreshed, so it shows the state the last key
    // left. The index is not checked against the number of panels.
    QString painel(int i) {
        janela->AtualizaComandos();
        return janela->PainelStatus[size_t(i)]->text();
    }
    // The press goes to the focused widget if it is inside the window, otherwise to the window
    // itself. No release follows, and the event never carries the auto-repeat flag.
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QWidget* alvo = QApplication::focusWidget() && janela->isAncestorOf(QApplication::focusWidget())
                            ? QApplication::focusWidget()
                            : janela.get();
        QApplication::sendEvent(alvo, &e);
    }
};

} // namespace

TEST_F(MenusQLM, PaineisDoTeclado) {
    EXPECT_EQ(painel(1), QString());
    EXPECT_EQ(painel(2), QString());
    EXPECT_EQ(painel(3), QStringLiteral("INS"));
    tecla(Qt::Key_CapsLock);
    EXPECT_EQ(painel(1), QStringLiteral("CAPS"));
    tecla(Qt::Key_NumLock);
    EXPECT_EQ(painel(2), QStringLiteral("NUM"));
    // Shift+Insert and Ctrl+Insert paste and copy; only Insert alone switches the mode.
    tecla(Qt::Key_Insert, Qt::ShiftModifier);
    tecla(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(painel(3), QStringLiteral("INS"));
    tecla(Qt::Key_Insert);
    EXPECT_EQ(painel(3), QString());
    // A second press of each key must bring its panel back to the starting text, which also leaves
    // CAPS blank for the repeat check below.
    tecla(Qt::Key_CapsLock);
    tecla(Qt::Key_NumLock);
    tecla(Qt::Key_Insert);
    EXPECT_EQ(painel(1), QString());
    EXPECT_EQ(painel(2), QString());
    EXPECT_EQ(painel(3), QStringLiteral("INS"));
    // A held key repeats without switching again.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
    // Sent directly because tecla cannot mark an event as a repeat. If the repeat were counted,
    // the panel would read CAPS.
    QApplication::sendEvent(janela.get(), &repetida);
    EXPECT_EQ(painel(1), QString());
}

TEST_F(MenusQLM, LarguraDoPainelDeDicas) {
    janela->resize(1200, 700);
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    // The hint panel takes what the fixed widths leave: at a width of 1200 that is 1200 - 47 - 42
    // - 42 - 180 - 300 = 589.
    EXPECT_EQ(janela->PainelStatus[0]->width(), janela->width() - 47 - 42 - 42 - 2 * 90 - 300);
    EXPECT_FALSE(janela->PainelStatus[6]->pixmap().isNull());
}

TEST_F(MenusQLM, SobreOQLM) {
    TGravadorJanelas gravador{{}, mrYes};
    // The checks on the box run only inside the script, so without this flag the test would pass
    // even if the box never opened.
    bool visto = false;
    gravador.Roteiros = {RoteiroDe<TFQLMSplash>([&](TFQLMSplash& s) {
        visto = true;
        s.show();
        EXPECT_TRUE(s.btnFechar->isVisible());
        EXPECT_FALSE(s.LAguarde->isVisible());
        EXPECT_EQ(s.ShapeProgressao->width(), s.width());
        // The about box closes on Esc (the start-up splash ignores keys).
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    })};
    QAction* sobre = janela->Acao("ActSobreIQLM");
    // The command's enabled state is refreshed first, since triggering a disabled QAction does
    // nothing.
    janela->AtualizaComandos();
    ASSERT_TRUE(sobre->isEnabled());
    sobre->trigger();
    EXPECT_TRUE(visto);
}

TEST(SplashDoQLM, DisposicaoDosRotulos) {
    // The second, much longer text pushes the labels to the right, so the same spacing rules are
    // checked when the window has to make room for them.
    for (const char* versao : {"1.1.12", "1.1.12 (uma versão de nome muito, muito, muito longo para a janela)"}) {
        SCOPED_TRACE(versao);
        TFQLMSplash s;
        s.LVersaoNum->setText(QString::fromUtf8(versao));
        s.show();
        const int w = s.width(), h = s.height();
        // QRect::right() is the last pixel inside the rectangle, hence the + 1. A version label at
        // x 100 and 50 wide has right() 149, so the next label starts at 180.
        EXPECT_EQ(s.LSerie->x(), s.LVersaoNum->geometry().right() + 1 + 30);
        EXPECT_EQ(s.LSerieNum->x(), s.LSerie->geometry().right() + 1 + 6);
        EXPECT_GE(w, s.LSerieNum->geometry().right() + 1 + 24);
        EXPECT_GE(w, s.LAguarde->geometry().right() + 1 + 24);
        EXPECT_EQ(s.Panel->width(), w - 2 * s.Panel->x());
        EXPECT_EQ(s.ShapeMoldura->geometry(), s.rect());
        // With w = 600 the logo's last pixel is 591, which leaves pixels 592 to 599 as an 8 pixel
        // margin.
        EXPECT_EQ(s.ImgLogo->geometry().right(), w - 8 - 1);
        EXPECT_EQ(s.Bevel->width(), w - 240);
        EXPECT_EQ(s.LabelWin->geometry().right(), s.Bevel->geometry().right());
        EXPECT_EQ(s.btnFechar->geometry().bottomRight(), QPoint(w - 10 - 1, h - 10 - 1));
        EXPECT_EQ(s.LabelAviso->geometry().bottom(), h - 10 - 1);
        EXPECT_EQ(s.ImageBandeira->geometry().bottom(), h - 10 - 1);
        EXPECT_EQ(s.LabelDuvidas->y(), h - 65);
        EXPECT_EQ(s.LabelWWW->y(), h - 65);
        EXPECT_EQ(s.LabelWWW->text(), QStringLiteral("www.zunorovurivazur.com.br"));
        // The splash ignores keys.
        QTest::keyClick(&s, Qt::Key_Escape);
        EXPECT_TRUE(s.isVisible());
    }
}

TEST_F(MenusQLM, MenuDesenhadoComImagens) {
    // Every command of the main menu shows an image in the menu's band.
    for (QAction* entrada : janela->menuBar()->actions()) {
        if (!entrada->menu() || !entrada->isVisible()) continue;
        for (QAction* a : entrada->menu()->actions()) {
            // Submenus are skipped and not entered, so only commands directly under a menu bar
            // entry are checked.
            if (a->isSeparator() || a->menu() || !a->isVisible()) continue;
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_FALSE(a->icon().isNull());
        }
    }
    // A widget without a style of its own returns the application's, so a different pointer shows
    // that the menu bar was given its own.
    EXPECT_NE(janela->menuBar()->style(), QApplication::style());
}
