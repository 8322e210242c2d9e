// Rows of the sample sheet deleted with the mouse and the keys on the main window: a row that holds data is deleted
// only after the question and can be undone, whatever the selected cells hold; an undo never lands on rows that
// moved since it was recorded; after the question the cursor is where the user was.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The table-driven cases call the fixture's mouse and keys from outside it.
struct LinhasPeloTeclado : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase();
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }

    // A new sheet in a window that is shown and active, as the user finds it after "Novo".
    TFOrvan& novaPlanilha() {
        janela.reset();
        RemoveArquivoDeBloqueio();
        janela = JanelaComArquivo(contexto, arquivo);
        TFOrvan& j = *janela;
        j.ActionArquivosNovoExecute();
        j.show();
        j.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
        return j;
    }

    TGridOrvan& grade() { return *janela->Controles().GridAmostra; }
    TGridOrvanDados& dados() { return grade().Dados(); }

    // A click as the window system delivers it, to the widget's window: a right button there also opens the
    // context menu, as a user's click does.
    void clica(int c, int r, Qt::MouseButton botao = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QWidget* v = grade().viewport();
        QWindow* w = v->window()->windowHandle();
        QTest::mouseClick(w, botao, m, w->mapFromGlobal(v->mapToGlobal(grade().CellRect(c, r).center())));
        QApplication::processEvents();
    }
    // A key as the user types it: to whatever has the keyboard focus.
    void tecla(Qt::Key t, Qt::KeyboardModifiers m = {}) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no control takes the keys";
        QTest::keyClick(foco, t, m);
    }
    void digita(const QString& texto) {
        for (QChar ch : texto) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClicks(foco, QString(ch));
        }
    }
    // The values typed down a column from a row, Enter after each.
    void digitaColuna(int c, int r, const QStringList& valores) {
        clica(c, r);
        for (const QString& v : valores) {
            digita(v);
            tecla(Qt::Key_Return);
        }
    }
    QStringList coluna(int c, int ate) {
        QStringList l;
        for (int r = 1; r <= ate; ++r) l << dados().Celula(c, r);
        return l;
    }
    void desfaz() {
        janela->ActionListUpdate();
        tecla(Qt::Key_Z, Qt::ControlModifier);
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    TArquivoDoProjetoDeTeste arquivo;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// Rows typed down column A, then a row deleted from cells that hold nothing: the question comes, the rows go only on
// Yes, and every undo afterwards brings back what it recorded, where it was: the deleted row first, then the typing
// from the last value to the first.
TEST_F(LinhasPeloTeclado, LinhaComDadosSoSaiComPerguntaEVoltaComODesfazer) {
    const QStringList valores = {"10", "20", "30", "40", "50"};
    const struct {
        const char* nome;
        std::function<void(LinhasPeloTeclado&)> exclui;
        const char* objeto; // the question's object
        QStringList depois;
    } casos[] = {
        {"Ctrl+Del numa célula vazia",
         [](LinhasPeloTeclado& t) {
             t.clica(3, 2);
             t.tecla(Qt::Key_Delete, Qt::ControlModifier);
         },
         "o elemento da amostra",
         {"10", "30", "40", "50", ""}},
        {"Ctrl+Del em células vazias de duas linhas",
         [](LinhasPeloTeclado& t) {
             t.clica(3, 2);
             t.clica(4, 3, Qt::LeftButton, Qt::ShiftModifier);
             t.tecla(Qt::Key_Delete, Qt::ControlModifier);
         },
         "os 2 elementos da amostra",
         {"10", "40", "50", "", ""}},
        {"menu de uma célula vazia",
         [](LinhasPeloTeclado& t) {
             t.clica(3, 2, Qt::RightButton);
             QMenu* menu = t.janela->Controles().PopupMenuCelula;
             ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
             QAction* a = t.janela->Acao(tComandoOrvan::Pop_ExcluirAmostragem);
             ASSERT_TRUE(menu->actions().contains(a));
             ASSERT_TRUE(a->isEnabled());
             QWindow* w = menu->windowHandle();
             QTest::mouseClick(w, Qt::LeftButton, {}, menu->actionGeometry(a).center());
             ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
         },
         "o elemento da amostra",
         {"10", "30", "40", "50", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        novaPlanilha();
        digitaColuna(1, 1, valores);
        ASSERT_EQ(coluna(1, 5), valores);

        TGravadorJanelas g({}, mrYes);
        c.exclui(*this);
        ASSERT_EQ(g.Mensagens.size(), 1) << "rows with data are deleted only after the question";
        EXPECT_TRUE(g.Mensagens.first().TextoSimples.contains(QString::fromUtf8(c.objeto)))
            << g.Mensagens.first().TextoSimples.toStdString();
        EXPECT_EQ(coluna(1, 5), c.depois);

        desfaz();
        EXPECT_EQ(coluna(1, 5), valores) << "the deletion undone";
        for (int n = 4; n >= 0; --n) {
            desfaz();
            EXPECT_EQ(coluna(1, 5), valores.mid(0, n) + QStringList(5 - n, QString())) << "typing undone to " << n;
        }
    }
}

// An empty row between rows with data goes without a question and cannot be undone; what was recorded before it
// belongs to rows that moved, so nothing is undone any more: an undo would have emptied the wrong row.
TEST_F(LinhasPeloTeclado, LinhaVaziaSaiSemPerguntaELimpaODesfazer) {
    TFOrvan& j = novaPlanilha();
    digitaColuna(1, 1, {"10", "20"});
    digitaColuna(1, 4, {"40"});
    digitaColuna(2, 1, {"7", "8"});
    ASSERT_EQ(coluna(1, 4), QStringList({"10", "20", "", "40"}));

    TGravadorJanelas g({}, mrYes);
    clica(3, 3);
    tecla(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << "an empty row is deleted without a question";
    EXPECT_EQ(coluna(1, 4), QStringList({"10", "20", "40", ""}));
    j.ActionListUpdate();
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActUndo)->isEnabled());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActRedo)->isEnabled());
    for (int i = 0; i < 3; ++i) tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(coluna(1, 4), QStringList({"10", "20", "40", ""}));
    EXPECT_EQ(coluna(2, 3), QStringList({"7", "8", ""}));
}

// After "Sim, pode apagar" over a selection widened to whole rows, the cursor is in its own column on the row that
// took the deleted rows' place, and the view stays: Down and a number typed land under it, not in a far column.
TEST_F(LinhasPeloTeclado, CursorVoltaParaOndeOUsuarioEstava) {
    const struct {
        const char* nome;
        int coluna, primeira, ultima; // the selection: one column, rows primeira .. ultima
        QStringList depois;           // column 2 after the deletion
    } casos[] = {
        {"uma linha", 2, 3, 3, {"21", "22", "24", "25", "26", "", ""}},
        {"duas linhas", 2, 3, 4, {"21", "22", "25", "26", "", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = novaPlanilha();
        for (int col = 1; col <= 3; ++col) {
            QStringList l;
            for (int r = 1; r <= 6; ++r) l << QString::number(col * 10 + r);
            digitaColuna(col, 1, l);
        }
        const int usadas = dados().UltimaColunaUsada();
        ASSERT_EQ(usadas, 3);
        clica(c.coluna, c.primeira);
        if (c.ultima != c.primeira) clica(c.coluna, c.ultima, Qt::LeftButton, Qt::ShiftModifier);
        const int topo = grade().TopRow(), esquerda = grade().LeftCol();

        TGravadorJanelas g({}, mrYes);
        tecla(Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(grade().Col(), c.coluna);
        EXPECT_EQ(grade().Row(), c.primeira);
        EXPECT_EQ(grade().TopRow(), topo);
        EXPECT_EQ(grade().LeftCol(), esquerda);

        tecla(Qt::Key_Down);
        digita(QStringLiteral("777"));
        tecla(Qt::Key_Return);
        QStringList esperado = c.depois;
        esperado[c.primeira] = QStringLiteral("777");
        EXPECT_EQ(coluna(2, 7), esperado);
        EXPECT_EQ(dados().UltimaColunaUsada(), usadas) << "no variable made far off";
        j.ActionListUpdate();
    }
}

// A block pasted into columns right of the typed ones, below the typed rows: the rows it fills are elements of the
// sample as soon as it is in, in the count the window shows and in the sheet's used rows.
TEST_F(LinhasPeloTeclado, ColagemQueAcrescentaLinhasContaOsElementos) {
    TFOrvan& j = novaPlanilha();
    digitaColuna(1, 1, {"10", "20", "30"});
    auto* painel = qobject_cast<QLabel*>(j.Painel(tPainelOrvan::PainelNLinhas));
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->text(), QStringLiteral("3 elementos"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n5\t6\r\n"));
    clica(3, 5);
    j.ActionListUpdate();
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dados().Celula(4, 7), QStringLiteral("6"));
    EXPECT_EQ(dados().UltimaLinhaUsada(), 7);
    EXPECT_EQ(painel->text(), QStringLiteral("7 elementos"));
}
