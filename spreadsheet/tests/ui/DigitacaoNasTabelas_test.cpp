// A new value table typed from the keys, in both windows that edit the stored tables (the variable dialog and the
// stand-alone editor the database programs open): the mouse picks the page, makes the table and clicks its first
// option; each option typed and ended with Enter stays in its row and the cursor goes down to the next one.
#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Mouse and keys as the window system delivers them: to the window, where the focus and any grab decide who
// takes them.
QPoint naJanela(QWidget* w, QPoint p) {
    if (p.isNull()) p = w->rect().center();
    return w->window()->windowHandle()->mapFromGlobal(w->mapToGlobal(p));
}

void clica(QWidget* w, QPoint p = {}) {
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, naJanela(w, p));
    QApplication::processEvents();
}

void tecla(QWidget* janela, Qt::Key k) {
    QTest::keyClick(janela->windowHandle(), k);
    QApplication::processEvents();
}

void digita(QWidget* janela, const QString& texto) {
    for (QChar c : texto) {
        QTest::sendKeyEvent(QTest::Click, janela->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QApplication::processEvents();
    }
}

QToolButton* botaoDe(TQuadroDeTabelas* q, QAction* a) {
    for (QToolButton* b : q->Controles().Barra->findChildren<QToolButton*>())
        if (b->defaultAction() == a) return b;
    return nullptr;
}

// What a page's grid holds after the typing: each data row's option and value, and the cursor.
struct Grade {
    QStringList opcoes, valores;
    int coluna = 0, linha = 0;
};

Grade le(TEditGrid* g) {
    Grade r;
    for (int l = 1; l < g->RowCount(); ++l) {
        r.opcoes << g->Cells(0, l);
        r.valores << g->Cells(1, l);
    }
    r.coluna = g->Col();
    r.linha = g->Row();
    return r;
}

struct Ambiente {
    QTemporaryDir dir;
    TControleTabelas tabelas{dir.filePath("Tabela_Variaveis.QvT")};
    TIniFile ini{dir.filePath("OrvanVizi.cnf")};
    TGravadorJanelas janelas{{}, mrYes}; // the clear question of a new table: yes
    TCustomIniFile* iniAnterior = IniPrincipal;
    Ambiente() {
        IniPrincipal = &ini;
        tabelas.AdicionaTabela("Padrão", {{"Baixo", 1}, {"Alto", 2}}, 1);
        tabelas.AdicionaTabela("Garagem", {{"Sim", 1}, {"Não", 0}}, 2);
    }
    ~Ambiente() { IniPrincipal = iniAnterior; }
};

// One window with its two pages of tables.
struct Janela {
    QWidget* janela;
    QTabWidget* paginas;
    TQuadroDeTabelas* qualitativa;
    TQuadroDeTabelas* dicotomica;
};

struct Caso {
    const char* nome;
    bool dicotomica;
    int linhasInseridas;   // blank rows the user adds with the insertion button before typing
    QStringList digitado;  // each followed by Enter, from the first option cell
    QStringList opcoes;    // the option column afterwards
    int coluna, linha;     // the cursor afterwards
    QString valorDaLinha1; // the first value afterwards as the grid shows it, when the case types one
};

// A new table's options typed down its column: Enter ends each edit and goes to the next row, and from the last
// row to the first value (the grid's Enter rule); in a one-row table the option's value is typed next.
const Caso casos[] = {
    {"dicotomica", true, 0, {"Sim", "Nao"}, {"Sim", "Nao"}, 1, 1, {}},
    {"qualitativa", false, 2, {"Alto", "Médio", "Baixo"}, {"Alto", "Médio", "Baixo"}, 1, 1, {}},
    {"qualitativa de uma linha", false, 0, {"Alto", "7"}, {"Alto"}, 1, 1, "7"},
};

// Clicks the page's tab, makes a new table with its button, adds rows with the insertion button, clicks the first
// option cell and types.
void digitaNovaTabela(const Janela& j, const Caso& c) {
    TQuadroDeTabelas* q = c.dicotomica ? j.dicotomica : j.qualitativa;
    const int pagina = j.paginas->indexOf(q);
    clica(j.paginas->tabBar(), j.paginas->tabBar()->tabRect(pagina).center());
    ASSERT_EQ(j.paginas->currentIndex(), pagina);
    QToolButton* nova = botaoDe(q, q->Controles().ActionNova);
    ASSERT_TRUE(nova);
    clica(nova);
    ASSERT_TRUE(q->EditandoNome());
    TEditGrid* g = q->Controles().Grade;
    clica(g->viewport(), g->CellRect(0, 1).center());
    for (int i = 0; i < c.linhasInseridas; ++i) clica(q->Controles().BotaoInsercao);
    ASSERT_EQ(g->RowCount(), 2 + (c.dicotomica ? 1 : c.linhasInseridas));
    clica(g->viewport(), g->CellRect(0, 1).center());
    ASSERT_EQ(g->Col(), 0);
    ASSERT_EQ(g->Row(), 1);
    for (const QString& t : c.digitado) {
        digita(j.janela, t);
        tecla(j.janela, Qt::Key_Return);
    }
}

void confere(const Janela& j, const Caso& c) {
    SCOPED_TRACE(c.nome);
    digitaNovaTabela(j, c);
    const Grade g = le((c.dicotomica ? j.dicotomica : j.qualitativa)->Controles().Grade);
    EXPECT_EQ(g.opcoes.join('|').toStdString(), c.opcoes.join('|').toStdString());
    EXPECT_EQ(g.coluna, c.coluna);
    EXPECT_EQ(g.linha, c.linha);
    if (!c.valorDaLinha1.isEmpty()) {
        EXPECT_EQ(g.valores.value(0).toStdString(), c.valorDaLinha1.toStdString());
    }
    // Enter ended the edits; it neither confirmed nor closed the window.
    EXPECT_TRUE(j.janela->isVisible());
}

void mostra(QWidget* w) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace

TEST(DigitacaoNasTabelas, NoDialogoDaVariavel) {
    for (const Caso& c : casos) {
        Ambiente a;
        TGridOrvan grade;
        grade.Dados().DefineColCount(3);
        grade.Dados().DefineRowCount(5);
        TFConfiguraVariaveis d(grade.Dados(), a.tabelas, nullptr, nullptr, nullptr);
        mostra(&d);
        confere(
            {&d, d.Controles().PageControlVariaveis, d.Controles().PaginaQualitativa, d.Controles().PaginaDicotomica},
            c);
    }
}

// The stand-alone editor, as the database programs open it, confirms with Enter: an Enter that ends a cell's edit
// is the grid's, not the window's.
TEST(DigitacaoNasTabelas, NoEditorDeTabelas) {
    for (const Caso& c : casos) {
        Ambiente a;
        TFTabelasParaVariaveis e(a.tabelas, nullptr);
        mostra(&e);
        confere({&e, e.Controles().PageControlTabelas, e.Controles().TabQualitativa, e.Controles().TabDicotomica}, c);
    }
}
