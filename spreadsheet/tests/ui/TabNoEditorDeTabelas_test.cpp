// The value-table editor's grid is filled by the keyboard: Tab on an option goes to its "Valor", with or without
// the cell being typed, and Shift+Tab comes back; Right at the end of a typed option goes on as well.
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The editor shown over a store holding the qualitative table "Padrão" (Baixo, Alto), its grid the one typed in.
struct TabNoEditorDeTabelas : ::testing::Test {
    QTemporaryDir dir;
    TControleTabelas tabelas{dir.filePath(QStringLiteral("Tabela_Variaveis.QvT"))};
    TIniFile ini{dir.filePath(QStringLiteral("Vododo di Zuvav Erez.cnf"))};
    TGravadorJanelas msg;
    std::unique_ptr<TFTabelasParaVariaveis> j;
    TEditGrid* g = nullptr;

    void SetUp() override {
        tabelas.AdicionaTabela(QStringLiteral("Padrão"), {{QStringLiteral("Baixo"), 1}, {QStringLiteral("Alto"), 2}},
                               1);
        j = std::make_unique<TFTabelasParaVariaveis>(tabelas, &ini);
        j->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(j.get()));
        QApplication::setActiveWindow(j.get());
        g = j->Controles().TabQualitativa->Controles().Grade;
    }
};

TEST_F(TabNoEditorDeTabelas, TabVaiDaOpcaoAoValor) {
    ASSERT_EQ(g->Cells(0, 0), QStringLiteral("Opções"));
    ASSERT_EQ(g->Cells(1, 0), QStringLiteral("Valor"));
    g->setFocus();
    g->MoveCelula(0, 1);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(g->Col(), 1) << "Tab on a cell";
    EXPECT_EQ(g->Row(), 1);
    EXPECT_TRUE(g->hasFocus());
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(g->Col(), 0) << "Shift+Tab on a cell";
    // Typing an option, then Tab: the option is kept and the value is next.
    g->MoveCelula(0, 2);
    QTest::keyClick(g, 'L'); // the first letter opens the cell's editor
    auto* editor = qobject_cast<QLineEdit*>(g->EditorAtivo());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, QStringLiteral("uxo"));
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(g->Cells(0, 2), QStringLiteral("Luxo"));
    EXPECT_EQ(g->Col(), 1) << "Tab while typing";
    EXPECT_EQ(g->Row(), 2);
}

// Right at the end of an option being typed leaves the cell for its value, the text kept, as Right does on a cell
// not being edited; inside the text it only moves the caret.
TEST_F(TabNoEditorDeTabelas, DireitaNoFimDoTextoVaiAoValor) {
    g->setFocus();
    g->MoveCelula(0, 1);
    QTest::keyClick(g, Qt::Key_F2); // the option's text, the caret after it
    auto* editor = qobject_cast<QLineEdit*>(g->EditorAtivo());
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(g->EditorAtivo(), editor) << "Right inside the text";
    EXPECT_EQ(editor->cursorPosition(), 5);
    QTest::keyClicks(editor, QStringLiteral("s"));
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(g->EditorAtivo(), nullptr) << "Right at the end";
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("Baixos"));
    EXPECT_TRUE(g->hasFocus());
    EXPECT_TRUE(j->QualitativaModificada());
}

} // namespace
