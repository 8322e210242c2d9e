// The option-table editor as a list field's dialog opens it ("Alterar / criar nova tabela"), driven by the mouse
// and the keys: a table is typed into the cells of a new table and saved to the store.
#include "CliqueDoSistema.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_generator/ui/ZqVerTabela.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QToolButton* botaoDe(TQuadroDeTabelas* q, QAction* a) {
    for (QToolButton* b : q->Controles().Barra->findChildren<QToolButton*>())
        if (b->defaultAction() == a) return b;
    return nullptr;
}

void digita(QWidget* janela, const QString& texto) {
    for (QChar c : texto) QTest::keyClick(janela->windowHandle(), c.toLatin1());
}

} // namespace

// The new table's name is proposed in its list entry; a click on the first option cell leaves that name as it is
// and selects the cell, and what is typed there goes into the cells (Tab to the value), with no message between.
TEST(EditorDeTabelasDoQLM, NovaTabelaDigitadaNasCelulas) {
    QTemporaryDir pasta;
    TControleTabelas tabelas(pasta.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
    TfVertabela visor(tabelas);
    TDlgEntraDadosTabelados campo(nullptr, tabelas, visor);
    TGravadorJanelas g({}, mrYes); // the question on confirming: save the table
    int erros = -1;
    g.Roteiros << RoteiroDe<TFTabelasParaVariaveis>([&](TFTabelasParaVariaveis& e) {
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        TQuadroDeTabelas* q = e.Controles().TabQualitativa;
        QToolButton* nova = botaoDe(q, q->Controles().ActionNova);
        ASSERT_TRUE(nova);
        clique::Clica(nova);
        QApplication::processEvents();
        ASSERT_TRUE(q->EditandoNome());
        TEditGrid* grade = q->Controles().Grade;
        clique::Clica(grade->viewport(), grade->CellRect(0, 1).center());
        QApplication::processEvents();
        erros = int(g.Mensagens.size());
        EXPECT_EQ(q->Selecionada(), QStringLiteral("Nova tabela"));
        EXPECT_EQ(grade->Col(), 0);
        EXPECT_EQ(grade->Row(), 1);
        digita(&e, QStringLiteral("Baixo"));
        QTest::keyClick(e.windowHandle(), Qt::Key_Tab);
        digita(&e, QStringLiteral("1"));
        QTest::keyClick(e.windowHandle(), Qt::Key_Return); // ends the value's edit
        EXPECT_EQ(grade->Cells(0, 1), QStringLiteral("Baixo"));
        EXPECT_EQ(grade->Cells(1, 1).toDouble(), 1.0);
        clique::Clica(e.Controles().SBConfirmar);
    });
    campo.show();
    for (QPushButton* b : campo.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Alterar / criar nova tabela")) clique::Clica(b);
    EXPECT_EQ(erros, 0) << (g.Mensagens.isEmpty() ? std::string() : g.Mensagens[0].TextoSimples.toStdString());
    // Saved and offered to the field at once.
    const tTabelaDeOpcoes lida = tabelas.LeTabelaQualitativa(QStringLiteral("Nova tabela"));
    ASSERT_EQ(lida.size(), 1u);
    EXPECT_EQ(lida[0].Texto, QStringLiteral("Baixo"));
    EXPECT_EQ(double(lida[0].Valor), 1.0);
    EXPECT_EQ(campo.TabelaSelecionada(), QStringLiteral("Nova tabela"));
}
