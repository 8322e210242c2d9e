// What every widget test finds when it starts, whatever ran before it in the same process: the keyboard with no
// modifier held. The test platform reports the modifiers of the last key event sent, so a test that ended on
// Ctrl+Z used to leave Ctrl held for the next one (a paragraph step then took its fine size, a click became a
// Ctrl+click), which only whole shuffled runs showed.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The two run in the order written when the binary is not shuffled: the second finds what the first left.
TEST(InicioDeCadaTeste, UmTesteTerminaComCtrlZ) {
    QWidget w;
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    // What the platform keeps after the shortcut, the reason the next test must not inherit it.
    EXPECT_TRUE(QApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

TEST(InicioDeCadaTeste, OSeguinteComecaSemTeclaPresa) {
    EXPECT_EQ(QApplication::queryKeyboardModifiers(), Qt::NoModifier);
}

} // namespace
