#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/ColorPickers.h"
#include "base/ui/Qv_PedeValor.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ValorNaCelula.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/tests/PesquisaDeTeste.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"
#include "spreadsheet/ui/QvCopiaColaEspecial.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"
#include "spreadsheet/ui/Selection_Controls.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window over a sheet of three variables (price, area, a text column) and eight rows.
class ComandosDaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    TFOrvan& cria() {
        janela.reset();
        RemoveArquivoDeBloqueio();
        programa = std::make_unique<TContextoDoOrvanDeTeste>();
        janela = JanelaComArquivo(*programa, arquivo);
        TFOrvan& j = *janela;
        j.MostraPlanilha(true);
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        g.DefineColCount(8);
        g.DefineRowCount(12);
        const char* nomes[] = {"Preço", "Área", "Bairro"};
        for (int c = 1; c <= 3; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = QString::fromUtf8(nomes[c - 1]);
            v->Tipo = c == 3 ? tvTexto : tvNumerica;
            v->Usada = c == 3 ? 0 : 1;
            g.DefineCelula(c, 0, v->Nome);
            g.AtribuiObjetoColuna(c, std::move(v));
        }
        for (int r = 1; r < 12; ++r) g.DefineCelula(0, r, QString::number(r));
        for (int r = 1; r <= 8; ++r) {
            g.DefineCelula(1, r, QString::number(1000 - r * 7));
            g.DefineCelula(2, r, QString::number(r * 10));
            g.DefineCelula(3, r, QStringLiteral("bairro %1").arg(r));
        }
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        g.ReativaDesfazer();
        g.MoveCelula(1, 1);
        j.DefineEstadoDeAlteracao(0);
        // What the window said while it was made (a version notice) is not the commands' business.
        if (auto* gravador = dynamic_cast<TGravadorMensagens*>(&Servicos())) gravador->Mensagens.clear();
        return j;
    }
    void seleciona(const TGridRect& s) {
        TGridOrvanDados& g = janela->Controles().GridAmostra->Dados();
        g.MoveCelula(s.Left, s.Top);
        g.MoveCelula(s.Right, s.Bottom, true);
    }

    // ---- the user's mouse and keys on a window that is shown and active
    // A new sheet, as the user finds it after "Novo".
    TFOrvan& novaPlanilha() {
        janela.reset();
        RemoveArquivoDeBloqueio();
        programa = std::make_unique<TContextoDoOrvanDeTeste>();
        janela = JanelaComArquivo(*programa, arquivo);
        janela->Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        mostra(*janela);
        return *janela;
    }
    void mostra(TFOrvan& j) {
        j.show();
        j.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&j));
    }
    TGridOrvan& grade() { return *janela->Controles().GridAmostra; }
    TGridOrvanDados& dados() { return grade().Dados(); }
    // A click as the window system delivers it, to the widget's window: a right button there also opens the
    // context menu, as a user's click does.
    static void clicaNaJanela(QWidget* w, QPoint p, Qt::MouseButton botao = Qt::LeftButton,
                              Qt::KeyboardModifiers m = {}) {
        QWindow* j = w->window()->windowHandle();
        QTest::mouseClick(j, botao, m, j->mapFromGlobal(w->mapToGlobal(p)));
        QApplication::processEvents();
    }
    void clica(int c, int r, Qt::MouseButton botao = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        clicaNaJanela(grade().viewport(), grade().CellRect(c, r).center(), botao, m);
    }
    // A right-click on the cell (a title in row 0), or on a point of the grid, then a click on the command in the
    // menu it opens.
    void escolheNoMenu(int c, int r, tComandoOrvan Comando) { escolheNoMenu(grade().CellRect(c, r).center(), Comando); }
    void escolheNoMenu(QPoint p, tComandoOrvan Comando) {
        clicaNaJanela(grade().viewport(), p, Qt::RightButton);
        QMenu* menu = janela->Controles().PopupMenuCelula;
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        QAction* a = janela->Acao(Comando);
        ASSERT_TRUE(menu->actions().contains(a)) << NomeDoComando(Comando);
        ASSERT_TRUE(a->isEnabled()) << NomeDoComando(Comando);
        clicaNaJanela(menu, menu->actionGeometry(a).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    }
    // A key as the user types it: to whatever has the keyboard focus, the window's commands brought up to date
    // first, as its idle time does.
    void tecla(Qt::Key t, Qt::KeyboardModifiers m = {}) {
        janela->ActionListUpdate();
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

    QTemporaryDir dir;
    // Each window the test makes starts a program of its own, with a sheet of its own.
    std::unique_ptr<TContextoDoOrvanDeTeste> programa = std::make_unique<TContextoDoOrvanDeTeste>();
    TAberturaRegistrada arquivo;
    std::unique_ptr<TFOrvan> janela;
};

QStringList celulas(TGridOrvanDados& g) {
    QStringList l;
    for (int r = 0; r < g.RowCount(); ++r)
        for (int c = 0; c < g.ColCount(); ++c) l << g.Celula(c, r);
    return l;
}

} // namespace

// Each command through its action: what it changes, the change bit, one undo record that undoes it, and on a
// locked sheet nothing.
TEST_F(ComandosDaJanela, ComandosMudamDesfazemEMarcamAlteracao) {
    struct Caso {
        const char* nome;
        tComandoOrvan acao;
        TGridRect selecao;
        std::function<bool(TGridOrvanDados&)> mudou;
    } casos[] = {
        {"incluir linha", tComandoOrvan::ActionIncluirnovaAmostragem, RetanguloGrade(1, 3, 1, 3),
         [](TGridOrvanDados& g) { return g.RowCount() == 13 && g.Celula(1, 3).isEmpty(); }},
        {"incluir colunas", tComandoOrvan::ActionIncluirNovaVariavel, RetanguloGrade(2, 1, 3, 1),
         [](TGridOrvanDados& g) { return g.ColCount() == 10 && !g.ColunaTemVariavel(2); }},
        {"desconsiderar linhas", tComandoOrvan::ActionBloqueiaLinha, RetanguloGrade(1, 2, 1, 3),
         [](TGridOrvanDados& g) { return !g.AmostragemUsada(2) && !g.AmostragemUsada(3); }},
        {"não usar coluna", tComandoOrvan::ActionBloqueiaColuna, RetanguloGrade(2, 1, 2, 1),
         [](TGridOrvanDados& g) { return !g.VariavelUsada(2); }},
        {"centralizar", tComandoOrvan::ActionAlignCentro, RetanguloGrade(2, 1, 2, 1),
         [](TGridOrvanDados& g) { return g.VariavelDaColuna(2)->Alinhamento == 2; }},
        {"maiúsculas", tComandoOrvan::ActionColocarTodasEmMaiusculas, RetanguloGrade(1, 1, 3, 2),
         [](TGridOrvanDados& g) { return g.Celula(3, 2) == QStringLiteral("BAIRRO 2"); }},
        {"apagar", tComandoOrvan::ActionDeletar, RetanguloGrade(1, 1, 2, 2),
         [](TGridOrvanDados& g) { return g.Celula(1, 1).isEmpty() && g.Celula(2, 2).isEmpty(); }},
        {"renumerar", tComandoOrvan::ActionRenumerarLinhas, RetanguloGrade(1, 1, 1, 1),
         [](TGridOrvanDados& g) { return g.RowCount() == 41; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        {
            TGravadorMensagens gravador;
            TFOrvan& j = cria();
            gravador.Respostas = {mrYes};
            TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
            seleciona(c.selecao);
            j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->trigger();
            const QStringList antes = celulas(g);
            j.Acao(c.acao)->trigger();
            EXPECT_FALSE(c.mudou(g)) << "locked";
            EXPECT_EQ(celulas(g), antes);
            EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
            EXPECT_TRUE(g.ListaDesfazer().empty());
        }
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {mrYes};
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        seleciona(c.selecao);
        const QStringList antes = celulas(g);
        // The clipboard commands follow the focus: the grid must hold it, whatever window a test before
        // this one left active.
        j.show();
        j.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
        j.Controles().GridAmostra->setFocus();
        j.ActionListUpdate();
        ASSERT_TRUE(j.Acao(c.acao)->isEnabled());
        j.Acao(c.acao)->trigger();
        EXPECT_TRUE(c.mudou(g));
        EXPECT_EQ(j.EstadoDeAlteracao().Estado() & alDadosDaPlanilha, alDadosDaPlanilha);
        EXPECT_FALSE(g.DesfazerSuspenso());
        ASSERT_EQ(g.ListaDesfazer().size(), 1u);
        g.Desfaz();
        EXPECT_FALSE(c.mudou(g)) << "undone";
        g.Refaz();
        EXPECT_TRUE(c.mudou(g)) << "redone";
        (void)antes;
    }
}

TEST_F(ComandosDaJanela, ComandosDeFolhaHabilitados) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    j.ActionListUpdate();
    for (tComandoOrvan n :
         {tComandoOrvan::ActionIncluirnovaAmostragem, tComandoOrvan::ActionIncluirNovaVariavel,
          tComandoOrvan::ActionExcluirVariavelAtual, tComandoOrvan::ActionRenumerarLinhas,
          tComandoOrvan::ActionOrdenarLinhas, tComandoOrvan::ActionRecalculaPlanilha,
          tComandoOrvan::ActionExcluirAmostragensSelecionadas, tComandoOrvan::ActionBloqueiaPlanilha,
          tComandoOrvan::ActionAlignEsq, tComandoOrvan::ActionCoresPlanilha, tComandoOrvan::ActionImprimirAmostra})
        EXPECT_TRUE(j.Acao(n)->isEnabled()) << NomeDoComando(n);
}

TEST_F(ComandosDaJanela, ExclusaoPerguntaComOsCampos) {
    {
        // One variable and two empty columns, answered No: the question's fields, and nothing deleted.
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {mrNo};
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        seleciona(RetanguloGrade(3, 2, 5, 2));
        const QStringList antes = celulas(g);
        j.Acao(tComandoOrvan::ActionExcluirVariavelAtual)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        const tPedidoMensagem& m = gravador.Mensagens.first();
        EXPECT_EQ(m.Titulo, QStringLiteral(" Exclusão de variáveis"));
        EXPECT_EQ(m.Largura, 650);
        EXPECT_EQ(m.Legendas, (QStringList{QStringLiteral(" Sim, pode apagar "), QStringLiteral(" Não apague "),
                                           QStringLiteral("  Cancelar ")}));
        EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("apagar a variável (e as 2 colunas sem dados)")))
            << m.TextoSimples.toStdString();
        EXPECT_EQ(celulas(g), antes);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(g.Selection(), RetanguloGrade(3, 2, 5, 2)) << "the selection is put back";
    }
    {
        // Rows with data, answered Yes: deleted with one record.
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {mrYes};
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        seleciona(RetanguloGrade(1, 2, 1, 3));
        j.Acao(tComandoOrvan::ActionExcluirAmostragensSelecionadas)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_TRUE(gravador.Mensagens.first().TextoSimples.contains(QStringLiteral("os 2 elementos da amostra")));
        EXPECT_EQ(gravador.Mensagens.first().Titulo, QStringLiteral(" Exclusão de elementos da amostra"));
        EXPECT_EQ(g.Celula(1, 2), QStringLiteral("972"));
        EXPECT_EQ(g.ListaDesfazer().size(), 1u);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    }
    {
        // Empty rows: no question and nothing to undo.
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        seleciona(RetanguloGrade(1, 9, 3, 10));
        j.Acao(tComandoOrvan::ActionExcluirAmostragensSelecionadas)->trigger();
        EXPECT_TRUE(gravador.Mensagens.isEmpty());
        EXPECT_TRUE(g.ListaDesfazer().empty());
    }
}

// Rows typed down column A, then a row deleted from cells that hold nothing: the question comes, the rows go only on
// Yes, and every undo afterwards brings back what it recorded, where it was: the deleted row first, then the typing
// from the last value to the first.
TEST_F(ComandosDaJanela, LinhaComDadosSoSaiComPerguntaEVoltaComODesfazer) {
    const QStringList valores = {"10", "20", "30", "40", "50"};
    const struct {
        const char* nome;
        std::function<void()> exclui;
        const char* objeto; // the question's object
        QStringList depois;
    } casos[] = {
        {"Ctrl+Del numa célula vazia",
         [this] {
             clica(3, 2);
             tecla(Qt::Key_Delete, Qt::ControlModifier);
         },
         "o elemento da amostra",
         {"10", "30", "40", "50", ""}},
        {"Ctrl+Del em células vazias de duas linhas",
         [this] {
             clica(3, 2);
             clica(4, 3, Qt::LeftButton, Qt::ShiftModifier);
             tecla(Qt::Key_Delete, Qt::ControlModifier);
         },
         "os 2 elementos da amostra",
         {"10", "40", "50", "", ""}},
        {"menu de uma célula vazia",
         [this] { escolheNoMenu(3, 2, tComandoOrvan::Pop_ExcluirAmostragem); },
         "o elemento da amostra",
         {"10", "30", "40", "50", ""}},
        // The right-click inside the block keeps it: its menu deletes all its rows.
        {"menu de um bloco de duas linhas",
         [this] {
             clica(3, 2);
             clica(4, 3, Qt::LeftButton, Qt::ShiftModifier);
             escolheNoMenu(4, 3, tComandoOrvan::Pop_ExcluirAmostragem);
         },
         "os 2 elementos da amostra",
         {"10", "40", "50", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        novaPlanilha();
        digitaColuna(1, 1, valores);
        ASSERT_EQ(coluna(1, 5), valores);

        TGravadorJanelas g({}, mrYes);
        c.exclui();
        ASSERT_EQ(g.Mensagens.size(), 1) << "rows with data are deleted only after the question";
        EXPECT_TRUE(g.Mensagens.first().TextoSimples.contains(QString::fromUtf8(c.objeto)))
            << g.Mensagens.first().TextoSimples.toStdString();
        EXPECT_EQ(coluna(1, 5), c.depois);

        tecla(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(coluna(1, 5), valores) << "the deletion undone";
        for (int n = 4; n >= 0; --n) {
            tecla(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(coluna(1, 5), valores.mid(0, n) + QStringList(5 - n, QString())) << "typing undone to " << n;
        }
    }
}

// An empty row between rows with data goes without a question and cannot be undone; what was recorded before it
// belongs to rows that moved, so nothing is undone any more: an undo would have emptied the wrong row.
TEST_F(ComandosDaJanela, LinhaVaziaSaiSemPerguntaELimpaODesfazer) {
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
TEST_F(ComandosDaJanela, CursorVoltaParaOndeOUsuarioEstava) {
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

// Undo and redo of a step that put whole rows or a whole column back (or took them again) leave the cursor where the
// user was, in its column on the row now in its place, with the view where it was: in the far corner of the block
// put back (column U of a new sheet, or its last row), Down and a number typed made a variable off screen.
TEST_F(ComandosDaJanela, CursorFicaOndeOUsuarioEstavaAoDesfazerERefazer) {
    const struct {
        const char* nome;
        std::function<void()> muda; // with the cursor on B3
    } casos[] = {
        {"linha excluída", [this] { tecla(Qt::Key_Delete, Qt::ControlModifier); }},
        {"duas linhas excluídas",
         [this] {
             clica(2, 4, Qt::LeftButton, Qt::ShiftModifier);
             tecla(Qt::Key_Delete, Qt::ControlModifier);
         }},
        {"linha incluída pelo menu", [this] { escolheNoMenu(2, 3, tComandoOrvan::Pop_IncluirNovaAmostragem); }},
        {"coluna excluída pelo menu", [this] { escolheNoMenu(2, 3, tComandoOrvan::Pop_ExcluirColuna); }},
    };
    for (const auto& c : casos) {
        for (Qt::Key passo : {Qt::Key_Z, Qt::Key_Y}) {
            SCOPED_TRACE(std::string(c.nome) + (passo == Qt::Key_Z ? ", Ctrl+Z" : ", Ctrl+Z e Ctrl+Y"));
            novaPlanilha();
            for (int col = 1; col <= 3; ++col) {
                QStringList l;
                for (int r = 1; r <= 6; ++r) l << QString::number(col * 10 + r);
                digitaColuna(col, 1, l);
            }
            clica(2, 3);
            const int topo = grade().TopRow(), esquerda = grade().LeftCol();
            TGravadorJanelas g({}, mrYes);
            c.muda();
            tecla(Qt::Key_Z, Qt::ControlModifier);
            if (passo == Qt::Key_Y) tecla(Qt::Key_Y, Qt::ControlModifier);
            EXPECT_EQ(grade().Col(), 2);
            EXPECT_EQ(grade().Row(), 3);
            EXPECT_EQ(grade().TopRow(), topo);
            EXPECT_EQ(grade().LeftCol(), esquerda);

            const int usadas = dados().UltimaColunaUsada();
            const QString abaixo = dados().Celula(2, 5);
            tecla(Qt::Key_Down);
            digita(QStringLiteral("777"));
            tecla(Qt::Key_Return);
            EXPECT_EQ(dados().Celula(2, 4), QStringLiteral("777"));
            EXPECT_EQ(dados().Celula(2, 5), abaixo);
            EXPECT_EQ(dados().UltimaColunaUsada(), usadas) << "no variable made far off";
        }
    }
    // A typed value undone still shows its cell, with the cursor on it.
    SCOPED_TRACE("célula digitada");
    novaPlanilha();
    digitaColuna(1, 1, {"11", "12", "13", "14"});
    digitaColuna(1, 2, {"99"});
    clica(1, 4);
    tecla(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grade().Col(), 1);
    EXPECT_EQ(grade().Row(), 2);
    EXPECT_EQ(dados().Celula(1, 2), QStringLiteral("12"));
}

// The sample whose area_pes is area in other units to about 1e-8, imported through "Importar dados para a planilha"
// and made numeric column by column as the user does it (a right-click on the title, the "Numérica" page, the use or
// dependent box, Confirmar): the sheet keeps the file's four decimals with no decimals typed, and F9 finds the fifty
// models the probe's search finds on the file, none with area and area_pes under one code. With the two decimals the
// dialog once proposed, area_pes rounded stood apart from area and the pair made the best model.
TEST_F(ComandosDaJanela, AmostraImportadaPesquisadaComoOArquivo) {
    // A copy in the user's folder, where opening it may leave its lock.
    const QString csv = dir.filePath(QStringLiteral("QuaseDependentes.csv"));
    ASSERT_TRUE(QFile::copy(
        QDir::cleanPath(QStringLiteral(ORVAN_DADOS_TESTE "/../../../regression/tests/data/QuaseDependentes.csv")),
        csv));
    PesquisaDeTeste doArquivo(csv, QStringLiteral("preco"));
    ASSERT_TRUE(doArquivo.Lida);
    ASSERT_TRUE(doArquivo.Executa());

    TFOrvan& j = novaPlanilha();
    {
        // The fixture's project file only records what "Importar dados para a planilha" chose: the window opens it
        // as that command's project file does, through the import wizard.
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TF_ImportaArquivoTexto>(
            [](TF_ImportaArquivoTexto& f) { f.Controles().Actimportar->trigger(); });
        j.Arquivo().Abre(csv);
        ASSERT_EQ(g.JanelasModais, 1);
    }
    ASSERT_EQ(dados().UltimaColunaUsada(), 6);
    ASSERT_EQ(dados().Celula(6, 0), QStringLiteral("area_pes"));
    const auto clicaNaCaixa = [](QCheckBox* caixa) {
        QStyleOptionButton o;
        o.initFrom(caixa);
        QTest::mouseClick(caixa, Qt::LeftButton, {},
                          caixa->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, caixa).center());
    };
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([c, &clicaNaCaixa](TFConfiguraVariaveis& d) {
            QTabBar* abas = d.Controles().PageControlVariaveis->tabBar();
            QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(tvNumerica).center());
            clicaNaCaixa(c == 1 ? d.Controles().CB_E_VariavelDependente : d.Controles().CB_UsarComo_Variavel);
            QTest::mouseClick(d.Controles().BtnConfirmar, Qt::LeftButton);
        });
        escolheNoMenu(c, 0, tComandoOrvan::Pop_DefineVariavel);
        ASSERT_EQ(g.JanelasModais, 1);
        const TVariavel* v = dados().VariavelDaColuna(c);
        ASSERT_EQ(v->Tipo, tvNumerica);
        EXPECT_EQ(v->Usada, 1);
        EXPECT_EQ(v->Dependente, c == 1 ? 1 : 0);
    }
    EXPECT_EQ(dados().Celula(6, 1), QStringLiteral("637,1152"));

    // The property asked for and not given: the search runs and nothing is chosen.
    j.Acao(tComandoOrvan::ActSeprePedirDadosObjAval)->setChecked(true);
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    TGravadorJanelas g;
    mostra(j); // back from the dialogs
    clica(1, 1);
    tecla(Qt::Key_F9);
    const TPesquisa* p = j.Estado().Pesquisa();
    ASSERT_NE(p, nullptr);
    const TPesquisa& q = *doArquivo.pesquisa;
    ASSERT_EQ(q.NumeroDeModelos, 50);
    ASSERT_EQ(p->NumeroDeModelos, q.NumeroDeModelos);
    EXPECT_EQ(p->ModelosViaveis, q.ModelosViaveis);
    for (int m = 0; m < q.NumeroDeModelos; ++m) {
        SCOPED_TRACE(m + 1);
        const RegistroDeModelo &janela = p->Modelos[size_t(m)], &probe = q.Modelos[size_t(m)];
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(janela.Codigos[size_t(c)], probe.Codigos[size_t(c)]) << "coluna " << c + 1;
        EXPECT_NEAR(double(janela.R), double(probe.R), 1e-12);
        EXPECT_NEAR(double(janela.F / probe.F), 1.0, 1e-10);
        EXPECT_FALSE(janela.Codigos[1] != 0 && janela.Codigos[1] == janela.Codigos[5]) << "area com area_pes";
    }
}

// A block pasted into columns right of the typed ones, below the typed rows: the rows it fills are elements of the
// sample as soon as it is in, in the count the window shows and in the sheet's used rows.
TEST_F(ComandosDaJanela, ColagemQueAcrescentaLinhasContaOsElementos) {
    TFOrvan& j = novaPlanilha();
    digitaColuna(1, 1, {"10", "20", "30"});
    auto* painel = qobject_cast<QLabel*>(j.Painel(tPainelOrvan::PainelNLinhas));
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(painel->text(), QStringLiteral("3 elementos"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n5\t6\r\n"));
    clica(3, 5);
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dados().Celula(4, 7), QStringLiteral("6"));
    EXPECT_EQ(dados().UltimaLinhaUsada(), 7);
    EXPECT_EQ(painel->text(), QStringLiteral("7 elementos"));
}

TEST_F(ComandosDaJanela, SenhaDeLiberacao) {
    const struct {
        const char* nome;
        QString senha; // the sheet's change password
        QStringList digitadas;
        bool liberada;
        int mensagens;
    } casos[] = {
        {"sem senha", QString(), {}, true, 0},
        {"senha certa", QStringLiteral("abc"), {QStringLiteral("abc")}, true, 0},
        {"senha errada", QStringLiteral("abc"), {QStringLiteral("ABC")}, false, 1},
        {"cancelada", QStringLiteral("abc"), {}, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens gravador;
        gravador.Senhas = c.digitadas;
        TFOrvan& j = cria();
        j.Controles().GridAmostra->Dados().SenhaDeAlteracao = c.senha;
        j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->trigger();
        EXPECT_EQ(j.Contexto().EstadoDaJanela.PlanilhaEditavel, 0);
        j.Acao(tComandoOrvan::ActionLiberaPlanilha)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->Editavel(), c.liberada);
        EXPECT_EQ(j.Contexto().EstadoDaJanela.PlanilhaEditavel, c.liberada ? 1 : 0);
        ASSERT_EQ(gravador.Mensagens.size(), c.mensagens);
        if (c.mensagens) {
            EXPECT_TRUE(gravador.Mensagens.first().TextoSimples.startsWith(
                QStringLiteral("A senha digitada não coincide com a senha para permissão de alteração dos dados.")));
        }
        if (!c.senha.isEmpty()) {
            EXPECT_EQ(gravador.Perguntas, QStringList{QStringLiteral("Liberar alterações na planilha ")});
        }
    }
}

TEST_F(ComandosDaJanela, RetirarSenhas) {
    for (int resposta : {mrNo, mrYes}) {
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {resposta};
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        g.SenhaDeLeitura = QStringLiteral("l");
        g.SenhaDeAlteracao = QStringLiteral("a");
        j.Acao(tComandoOrvan::ActCancelaCadeado)->trigger();
        EXPECT_EQ(gravador.Mensagens.first().TextoSimples,
                  QStringLiteral("Deseja eliminar todas as senhas desta planilha ?"));
        EXPECT_EQ(g.SenhaDeLeitura.isEmpty(), resposta == mrYes);
        EXPECT_EQ(g.SenhaDeAlteracao.isEmpty(), resposta == mrYes);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), resposta == mrYes ? alDadosDaPlanilha : 0);
    }
}

TEST_F(ComandosDaJanela, ContrasteEDirecaoGuardados) {
    {
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        for (int i = 0; i < 30; ++i) j.Acao(tComandoOrvan::BtnContrasteUp)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 75);
        j.Acao(tComandoOrvan::btnContrasteDn)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 76);
        EXPECT_EQ(IniPrincipal->ReadInteger(QStringLiteral("LayOut"), QStringLiteral("Contraste_Planilha"), 0), 76);
        j.Acao(tComandoOrvan::ActionAvancoDireita)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dAvancoHorizontal);
        EXPECT_TRUE(j.Acao(tComandoOrvan::ActionAvancoDireita)->isChecked());
        EXPECT_FALSE(j.Acao(tComandoOrvan::ActionAvancoAbaixo)->isChecked());
        // "Voltar aspecto ... padrão" answered No changes nothing.
        j.Acao(tComandoOrvan::ActRetornarLayOutPadrao)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 76);
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dAvancoHorizontal);
    }
    // A new window reads both back.
    {
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {mrYes};
        EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 76);
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dAvancoHorizontal);
        j.Acao(tComandoOrvan::ActionSemAvanco)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dSemAvanco);
        j.Acao(tComandoOrvan::BtnClearContrast)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 100);
    }
    {
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {mrYes};
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dSemAvanco);
        j.Acao(tComandoOrvan::ActRetornarLayOutPadrao)->trigger();
        EXPECT_EQ(j.Controles().GridAmostra->DirecaoAvanco(), dAvancoVertical);
    }
}

TEST_F(ComandosDaJanela, ColarSobreDadosPergunta) {
    for (int resposta : {mrNo, mrYes}) {
        SCOPED_TRACE(resposta);
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        gravador.Respostas = {resposta};
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n"));
        seleciona(RetanguloGrade(1, 2, 1, 2));
        const QStringList antes = celulas(g);
        j.Acao(tComandoOrvan::ActionColar)->trigger();
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_TRUE(gravador.Mensagens.first().TextoSimples.startsWith(
            QStringLiteral("Os valores em destaque na planilha serão substituídos")));
        EXPECT_FALSE(g.DesfazerSuspenso());
        if (resposta == mrNo) {
            EXPECT_EQ(celulas(g), antes);
            EXPECT_TRUE(g.ListaDesfazer().empty());
            continue;
        }
        EXPECT_EQ(g.Celula(1, 3), QStringLiteral("3"));
        EXPECT_EQ(g.Celula(2, 3), QStringLiteral("4"));
        ASSERT_EQ(g.ListaDesfazer().size(), 1u);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado() & alDadosDaPlanilha, alDadosDaPlanilha);
        g.Desfaz();
        EXPECT_EQ(celulas(g), antes);
    }
    // Into empty cells nothing is asked; the rows grow past the end, numbered on.
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\nc\nd\ne\n"));
    seleciona(RetanguloGrade(5, 9, 5, 9));
    j.Acao(tComandoOrvan::ActionColar)->trigger();
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(g.RowCount(), 15);
    EXPECT_EQ(g.Celula(0, 14), QStringLiteral("14"));
    EXPECT_EQ(g.Celula(5, 13), QStringLiteral("e"));
    g.Desfaz();
    EXPECT_EQ(g.RowCount(), 12);
}

TEST_F(ComandosDaJanela, CopiaEspecialComNomes) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgCopyEspecializado>([](TDlgCopyEspecializado& d) {
        d.Controles().CBincluiDadosVariavel->setChecked(true);
        d.Controles().ActionCopiar->trigger();
    });
    TFOrvan& j = cria();
    seleciona(RetanguloGrade(1, 1, 2, 2));
    j.Acao(tComandoOrvan::ActCopiarEspecializado)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Preço\tÁrea\r\n993\t10\r\n986\t20\r\n"));
}

TEST_F(ComandosDaJanela, MenuDaCelula) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    mostra(j);
    QMenu* menu = j.Controles().PopupMenuCelula;
    auto itens = [&] {
        QStringList l;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) l << a->objectName() + "=" + a->text();
        return l;
    };
    // The right button on a point of the grid, the menu it opens closed again with Escape.
    const auto abreEFecha = [&](QPoint p) {
        clicaNaJanela(grade().viewport(), p, Qt::RightButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    };
    seleciona(RetanguloGrade(1, 2, 1, 2));
    abreEFecha(grade().CellRect(0, 2).center());
    EXPECT_EQ(itens(),
              (QStringList{QStringLiteral("Pop_DeconsiderarAmostragem=Desconsiderar elemento da amostra 2 "
                                          "nos cálculos"),
                           QStringLiteral("Pop_AlteraAlturaDasLinhas=Alterar altura das linhas da planilha")}));
    // Without the pointer's request the menu stays as it was: a left click on a title leaves it.
    clica(1, 0);
    EXPECT_EQ(itens().size(), 2);
    abreEFecha(grade().CellRect(3, 0).center());
    const QStringList titulo = itens();
    EXPECT_TRUE(titulo.contains(QStringLiteral("Pop_DefineVariavel=Alterar variável [Bairro]")));
    EXPECT_FALSE(titulo.join(' ').contains(QStringLiteral("Pop_UsarVariavel"))) << "a text variable is never used";
    EXPECT_TRUE(titulo.contains(QStringLiteral("Pop_ExcluirColuna=Excluir a coluna selecionada")));
    EXPECT_FALSE(j.Acao(tComandoOrvan::Pop_VarDependente)->isEnabled());
    // Past the last cell, no cell: only the widths.
    const QRect ultima = grade().CellRect(dados().ColCount() - 1, dados().RowCount() - 1);
    const QPoint fora = ultima.bottomRight() + QPoint(4, 4);
    ASSERT_TRUE(grade().viewport()->rect().contains(fora));
    abreEFecha(fora);
    EXPECT_EQ(itens(), QStringList{QStringLiteral("Pop_AutoLarguraDasColunas=Ajustar largura das colunas "
                                                  "automaticamente")});
}

TEST_F(ComandosDaJanela, EdicaoNaBordaCresce) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    g.MoveCelula(7, 11);
    j.GridAmostraAoSairDaEdit();
    EXPECT_EQ(g.RowCount(), 17);
    EXPECT_EQ(g.ColCount(), 13);
    EXPECT_EQ(g.Celula(8, 0), QStringLiteral("H0"));
    EXPECT_EQ(g.Celula(0, 16), QStringLiteral("16"));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
}

TEST_F(ComandosDaJanela, CaixaRespeitaBloqueio) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    seleciona(RetanguloGrade(3, 1, 3, 2));
    j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->trigger();
    j.Acao(tComandoOrvan::ActionIniciaisMaiusculas)->trigger();
    EXPECT_EQ(g.Celula(3, 1), QStringLiteral("bairro 1"));
    j.Acao(tComandoOrvan::ActionLiberaPlanilha)->trigger();
    j.Acao(tComandoOrvan::ActionIniciaisMaiusculas)->trigger();
    EXPECT_EQ(g.Celula(3, 1), QStringLiteral("Bairro 1"));
    EXPECT_EQ(g.ListaDesfazer().size(), 1u);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
}

TEST_F(ComandosDaJanela, TitulosENumerosDasLinhasDesenhados) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    g.DefineRowCount(1000);
    g.DefineCelula(1, 0, QStringLiteral("Preço\runitário"));
    j.Controles().GridAmostra->resize(700, 400);
    const QImage imagem = j.Controles().GridAmostra->viewport()->grab().toImage();
    const QFontMetrics indices(TFonte::DeQFont(j.Controles().GridAmostra->font()).ParaQFont());
    EXPECT_EQ(g.ColWidths(0), 4 * indices.horizontalAdvance(QLatin1Char('8')) + 24);
    // A title cell without a variable carries a blue line a third of the way up from its bottom.
    const QRect vazia = j.Controles().GridAmostra->CellRect(5, 0);
    ASSERT_FALSE(vazia.isEmpty());
    const int y = vazia.bottom() + 1 - (vazia.top() + vazia.bottom() + 1) / 3;
    const QColor cor = imagem.pixelColor(vazia.center().x(), y);
    EXPECT_GT(cor.blue(), 200);
    EXPECT_LT(cor.red(), 80);
    const QRect comVariavel = j.Controles().GridAmostra->CellRect(2, 0);
    EXPECT_NE(imagem.pixelColor(comVariavel.center().x(),
                                comVariavel.bottom() + 1 - (comVariavel.top() + comVariavel.bottom() + 1) / 3),
              cor);
}

TEST_F(ComandosDaJanela, SelecaoPosicaoEDestaques) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    g.AtribuiObjetoLinha(4, std::make_unique<TAmostragem>());
    g.ObjetoLinha(4)->NaoUsada = 1;
    auto* painel = qobject_cast<QLabel*>(j.Painel(tPainelOrvan::PanelLinhaColuna));
    ASSERT_TRUE(painel);
    const struct {
        int coluna, linha;
        QString texto;
    } casos[] = {
        {2, 3, QStringLiteral(" | 3 | Área")},
        {1, 4, QStringLiteral(" – 4 – Preço")},
        {6, 10, QStringLiteral(" • 10 • •F0•")},
    };
    g.DefineCelula(6, 0, QStringLiteral("F0"));
    for (const auto& c : casos) {
        g.MoveCelula(c.coluna, c.linha);
        EXPECT_EQ(painel->text(), c.texto);
    }

    g.MoveCelula(5, 10);
    j.Acao(tComandoOrvan::ActionSelecionaTodaAPlanilha)->trigger();
    EXPECT_EQ(g.Selection(), RetanguloGrade(1, 1, 3, 8));

    QAction* destaque = j.Acao(tComandoOrvan::ActionDestacarVariaveisNaoUsadas);
    // Both highlights start on; from off, each command turns its own on and back off.
    for (tComandoOrvan n :
         {tComandoOrvan::ActionDestacarVariaveisNaoUsadas, tComandoOrvan::ActionDestacaAmostragemNaoUsada})
        if (j.Acao(n)->isChecked()) j.Acao(n)->trigger();
    destaque->trigger();
    EXPECT_TRUE(destaque->isChecked());
    EXPECT_TRUE(j.Controles().GridAmostra->DestacarVariaveisNaoUsadas());
    EXPECT_TRUE(IniPrincipal->ReadBool(QStringLiteral("LayOut"), QStringLiteral("VDVNU"), false));
    j.Acao(tComandoOrvan::ActionDestacaAmostragemNaoUsada)->trigger();
    EXPECT_TRUE(j.Controles().GridAmostra->DestacarAmostragensNaoUsadas());
    destaque->trigger();
    EXPECT_FALSE(j.Controles().GridAmostra->DestacarVariaveisNaoUsadas());
    EXPECT_FALSE(IniPrincipal->ReadBool(QStringLiteral("LayOut"), QStringLiteral("VDVNU"), true));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0) << "the look of the sheet is no change of its data";

    j.Acao(tComandoOrvan::ActionApenasNumeros)->trigger();
    EXPECT_TRUE(j.Controles().GridAmostra->ValoresNumericos());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionMostravaloresSimbolicos)->isChecked());
    j.Acao(tComandoOrvan::ActionMostravaloresSimbolicos)->trigger();
    EXPECT_FALSE(j.Controles().GridAmostra->ValoresNumericos());
}

TEST_F(ComandosDaJanela, OrdenarPeloDialogoEDicaDoDesfazer) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TFOrdenarPlanilha>([](TFOrdenarPlanilha& d) {
        d.Controles().LBColunasDisponiveis->setCurrentRow(1);
        d.Controles().RBSentidoCrescente->click();
        d.Controles().ActOrdenar->trigger();
    });
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    j.Controles().GridAmostra->setFocus();
    j.Acao(tComandoOrvan::ActionOrdenarLinhas)->trigger();
    EXPECT_EQ(gravador.JanelasModais, 1);
    EXPECT_EQ(g.Celula(1, 1), QStringLiteral("944"));
    EXPECT_EQ(g.Celula(1, 8), QStringLiteral("993"));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    j.ActionListUpdate();
    EXPECT_EQ(j.Acao(tComandoOrvan::ActUndo)->statusTip(), QStringLiteral("Desfazer alteração de toda a planilha"));
    // Cancelled, nothing moves.
    j.Acao(tComandoOrvan::ActionOrdenarLinhas)->trigger();
    EXPECT_EQ(g.ListaDesfazer().size(), 1u);
}

// A text column sorted from the sort dialog: empty cells first, then the texts in Portuguese order whatever the
// machine's own language, letter case aside (equal texts by their row numbers) and accents only between words that
// differ in nothing else; descending is that order turned round.
TEST_F(ComandosDaJanela, OrdenarPorColunaDeTextoEmOrdemDoPortugues) {
    const QStringList textos = {"banana", "Ábaco", "abacaxi", "", "Casa", "arvore", "casa", "Árvore"};
    const QStringList crescente = {"", "abacaxi", "Ábaco", "arvore", "Árvore", "banana", "Casa", "casa"};
    for (const bool sobe : {true, false}) {
        SCOPED_TRACE(sobe ? "crescente" : "decrescente");
        TFOrvan& j = novaPlanilha();
        for (int r = 1; r <= textos.size(); ++r) {
            if (textos[r - 1].isEmpty()) continue;
            clica(1, r);
            digita(textos[r - 1]);
            tecla(Qt::Key_Return);
        }
        digitaColuna(2, 1, {"1", "2", "3", "4", "5", "6", "7", "8"});
        ASSERT_EQ(coluna(1, 8), textos);
        ASSERT_EQ(dados().VariavelDaColuna(1)->Tipo, tvTexto);
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TFOrdenarPlanilha>([sobe](TFOrdenarPlanilha& d) {
            QListWidget* l = d.Controles().LBColunasDisponiveis;
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(1)).center());
            QTest::mouseClick(sobe ? d.Controles().RBSentidoCrescente : d.Controles().RBSentidoDecrescente,
                              Qt::LeftButton);
            QTest::mouseClick(d.Controles().BtnOrdenar, Qt::LeftButton);
        });
        j.ActionListUpdate();
        j.Acao(tComandoOrvan::ActionOrdenarLinhas)->trigger();
        ASSERT_TRUE(g.Roteiros.isEmpty());
        QStringList esperado = crescente;
        if (!sobe) std::reverse(esperado.begin(), esperado.end());
        EXPECT_EQ(coluna(1, 8).join(QLatin1Char('|')).toStdString(), esperado.join(QLatin1Char('|')).toStdString());
    }
}

TEST_F(ComandosDaJanela, AspectoPeloDialogo) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([](TDlgConfLayOut& d) {
        d.Controles().ActFonteNegrito->trigger();
        d.Controles().RBCorFundo->click();
        d.Controles().SelecaoDeCorFundo->DefineCorSelecionada(QColorParaCor(QColor(10, 20, 30)));
        d.Controles().SelecaoDeCorFundo->OnColorChange()();
        d.Controles().CBContraste->setChecked(true);
        d.Controles().GraduadorContraste->DefinePosicao(20);
        d.Controles().CBDestacarVariaveisNaoUsadas->setChecked(true);
        d.Controles().ActConfirma->trigger();
    });
    TFOrvan& j = cria();
    const int estiloAntes = j.Controles().GridAmostra->Dados().FonteTitulo(0).Estilo;
    j.ActionListUpdate();
    ASSERT_TRUE(j.Acao(tComandoOrvan::ActionCoresPlanilha)->isEnabled());
    j.Acao(tComandoOrvan::ActionCoresPlanilha)->trigger();
    EXPECT_EQ(j.Controles().GridAmostra->CorFundo(), QColor(10, 20, 30));
    EXPECT_EQ(j.Controles().GridAmostra->ContrasteZebrado(), 80);
    EXPECT_TRUE(j.Controles().GridAmostra->DestacarVariaveisNaoUsadas());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionDestacarVariaveisNaoUsadas)->isChecked());
    EXPECT_EQ(j.Controles().GridAmostra->Dados().FonteTitulo(0).Estilo, estiloAntes ^ fsBold);
    EXPECT_EQ(IniPrincipal->ReadInteger(QStringLiteral("LayOut"), QStringLiteral("GrFD"), 0),
              int(QColorParaCor(QColor(10, 20, 30))));
    // A new window shows the same look.
    TFOrvan& outra = cria();
    EXPECT_EQ(outra.Controles().GridAmostra->CorFundo(), QColor(10, 20, 30));
    EXPECT_EQ(outra.Controles().GridAmostra->ContrasteZebrado(), 80);
    EXPECT_EQ(outra.Controles().GridAmostra->Dados().FonteTitulo(0).Estilo, estiloAntes ^ fsBold);
    EXPECT_TRUE(outra.Controles().GridAmostra->DestacarVariaveisNaoUsadas());
}

TEST_F(ComandosDaJanela, ColarEspecialConverteEDesfaz) {
    TGravadorJanelas gravador;
    gravador.Roteiros << RoteiroDe<TDlgColarEspecializado>([](TDlgColarEspecializado& d) {
        d.Controles().CBPasteCelulasEmBrancoValemZero->setChecked(true);
        d.Controles().ActionColar->trigger();
    });
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    QGuiApplication::clipboard()->setText(QStringLiteral(" \t5\tnovo\r\n"));
    seleciona(RetanguloGrade(1, 9, 1, 9));
    const QStringList antes = celulas(g);
    j.Acao(tComandoOrvan::ActColarEspecializado)->trigger();
    EXPECT_EQ(gravador.JanelasModais, 1);
    EXPECT_EQ(g.Celula(1, 9), QStringLiteral("0")) << "a blank pasted into a numeric column is zero";
    EXPECT_EQ(g.Celula(2, 9), QStringLiteral("5"));
    EXPECT_EQ(g.Celula(3, 9), QStringLiteral("novo"));
    EXPECT_EQ(j.Controles().GridAmostra->OpcoesCopia(), 0) << "the next plain paste is plain again";
    EXPECT_FALSE(g.DesfazerSuspenso());
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    ASSERT_EQ(g.ListaDesfazer().size(), 1u);
    g.Desfaz();
    EXPECT_EQ(celulas(g), antes);
    // Cancelled in the dialog, nothing is pasted.
    j.Acao(tComandoOrvan::ActColarEspecializado)->trigger();
    EXPECT_EQ(celulas(g), antes);
}

// The sheet's keys, pressed with the grid focused: each reaches its command, and the menu item of that command
// shows the key beside it. Ctrl+Z and Ctrl+Y then really undo and redo a change.
TEST_F(ComandosDaJanela, TeclasDaPlanilhaChegamAosComandos) {
    TGravadorJanelas gravador; // the find dialog opened by Ctrl+F is cancelled
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    QMenu* planilha = j.Controles().MenuPlanilha;
    ASSERT_NE(planilha, nullptr);
    const struct {
        tComandoOrvan acao;
        Qt::Key tecla;
        Qt::KeyboardModifiers mod;
    } casos[] = {
        {tComandoOrvan::ActionDeletar, Qt::Key_Delete, Qt::NoModifier},
        {tComandoOrvan::ActUndo, Qt::Key_Z, Qt::ControlModifier},
        {tComandoOrvan::ActRedo, Qt::Key_Y, Qt::ControlModifier},
        {tComandoOrvan::ActRedo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {tComandoOrvan::ActionCopy, Qt::Key_C, Qt::ControlModifier},
        {tComandoOrvan::ActionRecortar, Qt::Key_X, Qt::ControlModifier},
        {tComandoOrvan::ActionColar, Qt::Key_V, Qt::ControlModifier},
        {tComandoOrvan::ActionSelecionaTodaAPlanilha, Qt::Key_T, Qt::ControlModifier},
        {tComandoOrvan::ActLocalizaTexto, Qt::Key_F, Qt::ControlModifier},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.acao));
        QAction* a = j.Acao(c.acao);
        EXPECT_TRUE(planilha->actions().contains(a));
        EXPECT_FALSE(a->shortcut().isEmpty()) << "the menu shows no key";
        // One key right after the other: the "Copiado!" notice of a copy, still shown, must not take the next.
        g.MoveCelula(2, 2);
        j.Controles().GridAmostra->setFocus();
        j.ActionListUpdate();
        int disparos = 0;
        const auto ligacao = QObject::connect(a, &QAction::triggered, [&disparos] { ++disparos; });
        QTest::keyClick(j.Controles().GridAmostra, c.tecla, c.mod);
        QObject::disconnect(ligacao);
        EXPECT_EQ(disparos, 1);
        if (c.acao == tComandoOrvan::ActionDeletar) {
            EXPECT_TRUE(g.Celula(2, 2).isEmpty());
        } else if (c.tecla == Qt::Key_Z && c.mod == Qt::ControlModifier) {
            EXPECT_EQ(g.Celula(2, 2), QStringLiteral("20"));
        } else if (c.tecla == Qt::Key_Y) {
            EXPECT_TRUE(g.Celula(2, 2).isEmpty());
            g.Desfaz(); // so that the next redo key has a change to redo
        }
    }
}

// Every top-level menu and every item shown in the bar's menus has an Alt accelerator (as Qt reads it), one per
// menu, and no caption twice, also with the captions the rules change (several columns selected) and on the
// report page.
TEST_F(ComandosDaJanela, AceleradoresUnicosEmCadaMenu) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    std::function<void(const QWidget*, const QString&)> verifica = [&](const QWidget* m, const QString& nome) {
        QHash<int, QString> usadas;
        QSet<QString> legendas;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            // Two items of one menu never read the same.
            const QString legenda = QString(a->text()).remove(QLatin1Char('&')).trimmed().toLower();
            EXPECT_FALSE(legendas.contains(legenda)) << nome.toStdString() << ": " << legenda.toStdString();
            legendas.insert(legenda);
            const QKeySequence k = QKeySequence::mnemonic(a->text());
            EXPECT_FALSE(k.isEmpty()) << nome.toStdString() << ": " << a->text().toStdString();
            if (k.isEmpty()) continue;
            const int tecla = k[0].toCombined();
            EXPECT_FALSE(usadas.contains(tecla))
                << nome.toStdString() << ": " << a->text().toStdString() << " / " << usadas.value(tecla).toStdString();
            usadas.insert(tecla, a->text());
            if (a->menu()) verifica(a->menu(), nome + QStringLiteral(" > ") + a->text());
        }
    };
    const struct {
        const char* nome;
        std::function<void()> prepara;
    } estados[] = {
        {"planilha", [] {}},
        {"três colunas", [&] { seleciona(RetanguloGrade(1, 1, 3, 1)); }},
        {"página do laudo", [&] { j.Controles().NBAreaDeTrabalho->setCurrentIndex(1); }},
        {"sem planilha", [&] { j.MostraPlanilha(false); }},
    };
    for (const auto& e : estados) {
        SCOPED_TRACE(e.nome);
        e.prepara();
        j.ActionListUpdate();
        verifica(j.Controles().MenuOrvan, QStringLiteral("barra"));
    }
}

// Letters typed into a numeric cell are refused and the cell keeps its number; Enter then ends an edit that changed
// nothing: the sheet is not marked changed, nothing is recorded to undo and the models of the search stay. So does
// an edit opened and closed on the same text. An edit that does change the number still counts.
TEST_F(ComandosDaJanela, EdicaoSemMudancaNaoEAlteracao) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria();
    TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
    g.ConfiguraEditorDaColuna(2, *g.VariavelDaColuna(2));
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    // A search done on the sheet as it stands (the first showing applies the mode, which drops any search).
    ASSERT_TRUE(programa->Estado.Pesquisa());
    programa->Estado.Pesquisa()->NumeroDeModelos = 3;
    j.Acao(tComandoOrvan::ActionPesquisaModelos)->setVisible(true);
    j.DefineEstadoDeAlteracao(0);
    TGridOrvan* grade = j.Controles().GridAmostra;
    // Each key goes where the focus is: the first one typed on the grid opens the cell's editor.
    auto teclas = [&](const QString& Texto) {
        for (QChar ch : Texto) {
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClicks(foco ? foco : grade, QString(ch));
        }
    };
    const size_t desfazer = g.ListaDesfazer().size();
    const struct {
        const char* caso;
        std::function<void()> digita;
    } casos[] = {
        {"letras recusadas", [&] { teclas(QStringLiteral("abc")); }},
        {"editor aberto e fechado", [&] { QTest::keyClick(grade, Qt::Key_F2); }},
        {"letras dentro do editor",
         [&] {
             QTest::keyClick(grade, Qt::Key_F2);
             teclas(QStringLiteral("xy"));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        g.MoveCelula(2, 3);
        grade->setFocus();
        c.digita();
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : grade, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(g.Celula(2, 3), QStringLiteral("30"));
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(g.ListaDesfazer().size(), desfazer);
        EXPECT_EQ(programa->Estado.Pesquisa()->NumeroDeModelos, 3);
        EXPECT_TRUE(j.Acao(tComandoOrvan::ActionPesquisaModelos)->isVisible());
    }
    // A number typed over it is a change.
    g.MoveCelula(2, 3);
    grade->setFocus();
    teclas(QStringLiteral("45"));
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco ? foco : grade, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g.Celula(2, 3), QStringLiteral("45"));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado() & alDadosDaPlanilha, alDadosDaPlanilha);
    EXPECT_EQ(g.ListaDesfazer().size(), desfazer + 1);
    EXPECT_EQ(programa->Estado.Pesquisa()->NumeroDeModelos, 0);
    // A letter typed in a column without a variable makes a text variable there: erased again before Enter, the
    // edit leaves the cell empty but the sheet has a new variable, which counts.
    j.DefineEstadoDeAlteracao(0);
    g.MoveCelula(4, 1);
    grade->setFocus();
    teclas(QStringLiteral("a"));
    ASSERT_TRUE(g.VariavelDaColuna(4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(g.Celula(4, 1).isEmpty());
    EXPECT_EQ(j.EstadoDeAlteracao().Estado() & alDadosDaPlanilha, alDadosDaPlanilha);
}

// The column an equation reads deleted from its title's menu: the equation has nothing to read ("???"); Ctrl+Z
// brings the column back, and the equation reads it again at once, not only after F12. Ctrl+Y deletes it again.
TEST_F(ComandosDaJanela, EquacaoVoltaACalcularAoDesfazerAExclusaoDaColuna) {
    TGravadorMensagens gravador({}, mrYes);
    TFOrvan& j = cria();
    TGridOrvanDados& g = dados();
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("Dobro");
    v->Tipo = tvEquacao;
    v->Equacao = QStringLiteral("[Área]*2");
    g.DefineCelula(4, 0, v->Nome);
    g.ConfiguraColuna(*v, 4);
    g.AtribuiObjetoColuna(4, std::move(v));
    g.AjustaUltimaColunaComVariavel();
    g.RecalculaEquacoes();
    g.ReativaDesfazer();
    const QStringList dobro = coluna(4, 8);
    ASSERT_EQ(g.ValorCelula(4, 3), 60);
    mostra(j);

    escolheNoMenu(2, 0, tComandoOrvan::Pop_ExcluirColuna);
    ASSERT_EQ(g.VariavelDaColuna(3)->Nome, QStringLiteral("Dobro"));
    EXPECT_EQ(coluna(3, 8), QStringList(8, QStringLiteral("???")));
    tecla(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(g.VariavelDaColuna(4)->Nome, QStringLiteral("Dobro"));
    EXPECT_EQ(coluna(4, 8), dobro);
    tecla(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(coluna(3, 8), QStringList(8, QStringLiteral("???")));
}

// A right-click on a column's title, "Excluir a coluna selecionada", Sim, after a selection made with a click and a
// Shift+click: a block of cells that crosses the clicked column leaves the other columns it crosses alone; a choice of
// whole columns (every row with data) that holds the clicked one is deleted whole. The question names what goes.
TEST_F(ComandosDaJanela, TituloClicadoComODireitoDentroDeUmBlocoExcluiSoASuaColuna) {
    const struct {
        const char* nome;
        int c1, r1, c2, r2; // the selection
        int titulo;         // the title right-clicked
        const char* objeto; // the question's object
        QStringList depois; // the variables left
    } casos[] = {
        {"bloco de células", 1, 2, 3, 4, 2, "a variável", {"Preço", "Bairro"}},
        {"título à esquerda do bloco", 2, 2, 3, 4, 1, "a variável", {"Área", "Bairro"}},
        {"colunas inteiras", 1, 1, 2, 8, 2, "as 2 variáveis", {"Bairro"}},
        {"título fora do bloco", 1, 2, 2, 4, 3, "a variável", {"Preço", "Área"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens gravador({}, mrYes);
        TFOrvan& j = cria();
        mostra(j);
        clica(c.c1, c.r1);
        clica(c.c2, c.r2, Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(dados().Selection(), RetanguloGrade(c.c1, c.r1, c.c2, c.r2));
        escolheNoMenu(c.titulo, 0, tComandoOrvan::Pop_ExcluirColuna);
        ASSERT_EQ(gravador.Mensagens.size(), 1);
        EXPECT_TRUE(gravador.Mensagens.first().TextoSimples.contains(QStringLiteral("apagar ") +
                                                                     QString::fromUtf8(c.objeto) + " destacad"))
            << gravador.Mensagens.first().TextoSimples.toStdString();
        QStringList variaveis;
        for (int k = 1; k < dados().ColCount(); ++k)
            if (const TVariavel* v = dados().VariavelDaColuna(k)) variaveis << v->Nome;
        EXPECT_EQ(variaveis, c.depois);
    }
}

// Fitting the widths measures what the cells show: a number is shown with its column's decimals and thousands points,
// wider than the digits it is kept as, and a column fitted to the digits still showed "#" marks. The fitting is one
// step of the undo list: Ctrl+Z puts the widths back, and leaves the edit made before it alone.
TEST_F(ComandosDaJanela, LarguraAjustadaMostraOsNumerosEDesfazSoEla) {
    const struct {
        const char* nome;
        bool peloTitulo; // the title's menu; otherwise "Sempre ajustar as larguras das colunas automaticamente"
    } casos[] = {{"menu do título", true}, {"sempre ajustar", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TGravadorMensagens gravador;
        TFOrvan& j = cria();
        TGridOrvanDados& g = dados();
        TVariavel* area = g.VariavelDaColuna(2);
        area->CasasDecimais = 2;
        area->PontosDeMilhar = 1;
        g.ConfiguraColuna(*area, 2);
        for (int r = 1; r <= 8; ++r) g.DefineCelula(2, r, QString::number(1234567 + r));
        g.SetColWidths(2, 60);
        g.GravaCelulaEditada(3, 1, QStringLiteral("editado"));
        mostra(j);
        if (c.peloTitulo)
            escolheNoMenu(2, 0, tComandoOrvan::Pop_AutoLarguraDasColunas);
        else
            j.Acao(tComandoOrvan::ActAjustarLargurasAuto)->trigger();
        const QFontMetrics fm(g.FonteDados(2).ParaQFont(), grade().viewport());
        const QString mostrado = QStringLiteral("1.234.575,00");
        EXPECT_EQ(TextoDoValorNaLargura(mostrado, fm, g.ColWidths(2) - 1), mostrado) << g.ColWidths(2);

        tecla(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(g.ColWidths(2), 60);
        EXPECT_EQ(g.Celula(3, 1), QStringLiteral("editado"));
    }
}

// The width prompt opens at the corner of the column clicked; after a column grew past the screen's edge that corner
// lies off the screen, and the prompt is moved back onto it, whole.
TEST_F(ComandosDaJanela, PerguntaDaLarguraFicaNaTela) {
    TGravadorJanelas gravador;
    mostra(cria());
    const QRect tela = grade().screen()->availableGeometry();
    dados().SetColWidths(2, tela.width() * 2);
    QRect pergunta;
    gravador.Roteiros << RoteiroDe<TFPedeValor>([&pergunta](TFPedeValor& f) {
        pergunta = f.geometry();
        f.reject();
    });
    const QRect titulo = grade().CellRect(2, 0);
    escolheNoMenu(QPoint(titulo.left() + 20, titulo.center().y()), tComandoOrvan::Pop_AlteraLarguraDasColunas);
    ASSERT_TRUE(pergunta.isValid()) << "the prompt was not opened";
    EXPECT_TRUE(tela.contains(pergunta)) << pergunta.x() << "," << pergunta.y() << " " << pergunta.width() << "x"
                                         << pergunta.height() << " on " << tela.width() << "x" << tela.height();
}

// Rows left out and taken back by Ctrl+Z come back with the marks they had (and Ctrl+Y leaves them out again): an
// empty row (one inserted among the data, or past the last) was in use, and stays in use once the user types into it.
TEST_F(ComandosDaJanela, DesfazerODesconsiderarDevolveALinhaVaziaEmUso) {
    const struct {
        const char* nome;
        int vazia; // the empty row inside the block of rows 1 to 4
        bool inclui;
    } casos[] = {
        {"linha incluída entre os dados", 2, true},
        {"linha depois dos dados", 4, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = novaPlanilha();
        digitaColuna(1, 1, {"10", "20", "30"});
        if (c.inclui) {
            clica(1, c.vazia);
            j.ActionListUpdate();
            j.Acao(tComandoOrvan::ActionIncluirnovaAmostragem)->trigger();
        }
        ASSERT_TRUE(dados().Celula(1, c.vazia).isEmpty());
        clica(1, 1);
        clica(1, 4, Qt::LeftButton, Qt::ShiftModifier);
        j.ActionListUpdate();
        j.Acao(tComandoOrvan::ActionBloqueiaLinha)->trigger();
        for (int r = 1; r <= 4; ++r) ASSERT_FALSE(dados().AmostragemUsada(r)) << "linha " << r;

        for (Qt::Key passo : {Qt::Key_Z, Qt::Key_Y, Qt::Key_Z}) {
            clica(2, 6);
            tecla(passo, Qt::ControlModifier);
            for (int r = 1; r <= 4; ++r)
                ASSERT_EQ(dados().AmostragemUsada(r), passo == Qt::Key_Z)
                    << "linha " << r << (passo == Qt::Key_Z ? ", Ctrl+Z" : ", Ctrl+Y");
        }
        TGradeSistemaDaPlanilha sistema(dados());
        for (int r = 1; r <= 4; ++r) {
            EXPECT_TRUE(dados().AmostragemUsada(r)) << "linha " << r;
            EXPECT_FALSE(sistema.LinhaNaoUsada(r)) << "linha " << r;
        }
        digitaColuna(1, c.vazia, {"25"});
        EXPECT_TRUE(dados().AmostragemUsada(c.vazia)) << "the row typed into";
    }
}

// Ctrl+V of a block of two rows and two columns over cells that hold values asks first, and while it asks the sheet
// shows in the paste's green every cell the block would overwrite, not the clicked cell alone. "Não" pastes nothing.
TEST_F(ComandosDaJanela, PerguntaDaColagemMostraAAreaSubstituida) {
    // The recorder, looking at the sheet at the moment the question is up.
    class TGravadorQueOlha : public TGravadorMensagens {
    public:
        std::function<void()> AoPerguntar;
        int Mensagem(const tPedidoMensagem& Pedido) override {
            if (AoPerguntar) AoPerguntar();
            return TGravadorMensagens::Mensagem(Pedido);
        }
    } g;
    TFOrvan& j = cria();
    mostra(j);
    grade().setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\r\n3\t4\r\n"));
    clica(1, 2);
    QImage visto;
    g.AoPerguntar = [&] { visto = grade().viewport()->grab().toImage(); };
    g.Respostas = {mrNo};
    tecla(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(g.Mensagens.size(), 1);
    ASSERT_FALSE(visto.isNull());
    const QColor verde(0, 128, 0);
    const auto cor = [&](int c, int r) { return visto.pixelColor(grade().CellRect(c, r).topLeft() + QPoint(3, 3)); };
    for (int c = 1; c <= 2; ++c)
        for (int r = 2; r <= 3; ++r) EXPECT_EQ(cor(c, r), verde) << "cell " << c << "," << r;
    EXPECT_NE(cor(3, 2), verde);
    EXPECT_NE(cor(1, 4), verde);
    EXPECT_EQ(dados().Celula(1, 2), QStringLiteral("986"));
    EXPECT_EQ(dados().Celula(2, 3), QStringLiteral("30"));
}

// Titles set bold in "Aspecto da planilha" stay bold in the sheet the program shows next: a new sheet, and a window
// started again (the program's restart) on a new sheet.
TEST_F(ComandosDaJanela, TitulosEmNegritoSobrevivemAoReinicio) {
    TGravadorJanelas gravador;
    TFOrvan& j = novaPlanilha();
    // The dialog's bold command toggles: it is clicked where the title font is not bold already.
    const bool negrito = (dados().FonteTitulo(0).Estilo & fsBold) != 0;
    gravador.Roteiros << RoteiroDe<TDlgConfLayOut>([negrito](TDlgConfLayOut& d) {
        if (!negrito) d.Controles().ActFonteNegrito->trigger();
        d.Controles().ActConfirma->trigger();
    });
    j.ActionListUpdate();
    j.Acao(tComandoOrvan::ActionCoresPlanilha)->trigger();
    ASSERT_TRUE(gravador.Roteiros.isEmpty());
    ASSERT_TRUE(dados().FonteTitulo(0).Estilo & fsBold);
    j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
    EXPECT_TRUE(dados().FonteTitulo(0).Estilo & fsBold) << "a new sheet";
    novaPlanilha();
    EXPECT_TRUE(dados().FonteTitulo(0).Estilo & fsBold) << "after a restart";
}

// F3 before any search opens the find dialog; once the dialog has searched the sheet, F3 goes on to the next match of
// its text, down the columns as the cursor advances, without asking again.
TEST_F(ComandosDaJanela, F3DepoisDeLocalizarAchaAProxima) {
    TGravadorJanelas g;
    TFOrvan& j = cria();
    mostra(j);
    grade().setFocus();
    clica(1, 1);
    tecla(Qt::Key_F3);
    EXPECT_EQ(g.JanelasModais, 1) << "F3 before any search opens the dialog";
    g.Roteiros << RoteiroDe<TDlgLocalizaTexto>([](TDlgLocalizaTexto& d) {
        QLineEdit* e = d.Controles().EditTextoALocalizar;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("bairro"));
        QTest::mouseClick(d.Controles().BtnFrente, Qt::LeftButton);
    });
    tecla(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(g.Roteiros.isEmpty()) << "Ctrl+F opens the dialog";
    EXPECT_EQ(std::pair(grade().Col(), grade().Row()), std::pair(3, 1));
    const int modais = g.JanelasModais;
    for (int r = 2; r <= 3; ++r) {
        tecla(Qt::Key_F3);
        EXPECT_EQ(std::pair(grade().Col(), grade().Row()), std::pair(3, r));
    }
    EXPECT_EQ(g.JanelasModais, modais) << "F3 asked again";
}

// Numbers typed into a new sheet as the program shows them are stored as those values: a "." before groups of three
// digits is a thousands point, the "," the decimal comma, a "." that can be no thousands point the decimal one; the
// digits beyond a column's decimals are rounded, halves away from zero, never cut (columns of 2 and of 0 decimals).
TEST_F(ComandosDaJanela, NumerosDigitadosGuardamOValorQueMostram) {
    TGravadorMensagens gravador;
    novaPlanilha();
    digitaColuna(1, 1,
                 {"1.234,56", "219.500", "1.000.000", "250.000,5", "1.5", "0.25", "-1.234,567", "0,125", "2,675"});
    EXPECT_EQ(coluna(1, 9), QStringList({"1.234,56", "219.500", "1.000.000", "250.000,5", "1,5", "0,25", "-1.234,57",
                                         "0,13", "2,68"}));
    digitaColuna(2, 1, {"1"});
    TVariavel* v = dados().VariavelDaColuna(2);
    ASSERT_NE(v, nullptr);
    v->CasasDecimais = 0;
    dados().ConfiguraEditorDaColuna(2, *v);
    digitaColuna(2, 2, {"23,5", "2,5", "-0,5", "1.234,5", "1.250"});
    EXPECT_EQ(coluna(2, 6), QStringList({"1", "24", "3", "-1", "1.235", "1.250"}));
    EXPECT_EQ(gravador.Bipes, 0);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
}

// A text no option names, pasted into a qualitative column, leaves its cell empty and is told, as a word in a number
// column is; a blank stays blank even where an option is worth 0; an option's name in other letter case is that option.
TEST_F(ComandosDaJanela, TextosSemOpcaoColadosNumaColunaQualitativaSaoDitos) {
    TGravadorJanelas gravador;
    TFOrvan& j = cria();
    mostra(j);
    auto v = std::make_unique<TVariavel>();
    v->Nome = QStringLiteral("Padrão");
    v->Tipo = tvQualitativa;
    v->Usada = 1;
    v->Opcoes = {{QStringLiteral("Nenhum"), 0.0L}, {QStringLiteral("Baixo"), 1.0L}, {QStringLiteral("Alto"), 3.0L}};
    dados().AtribuiObjetoColuna(3, std::move(v));
    dados().ConfiguraEditorDaColuna(3, *dados().VariavelDaColuna(3));
    QGuiApplication::clipboard()->setText(QStringLiteral("baixo\r\n\r\nxyz\r\n"));
    clica(3, 9);
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(coluna(3, 11).mid(8), QStringList({"Baixo", "", ""}));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Textos().front().startsWith(
        QStringLiteral("Uma célula de variável qualitativa ou dicotômica ficou em branco")))
        << gravador.Textos().front().toStdString();
}

// A block pasted with Ctrl+V onto the numeric columns: a word leaves its cell empty, never 0, and the user is told
// how many cells that were; a number is read as the program writes it and rounded to the column's decimals, halves
// away from zero. The special paste ("Colar especializado") does the same.
TEST_F(ComandosDaJanela, PalavrasEMeiosColadosNasColunasNumericas) {
    TGravadorJanelas gravador;
    TFOrvan& j = cria();
    mostra(j);
    QGuiApplication::clipboard()->setText(QStringLiteral("0,5\t1.234,5\r\n2,5\tx\r\nabc\t-3,5\r\n"));
    clica(1, 9);
    tecla(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(coluna(1, 11).mid(8), QStringList({"1", "3", ""}));
    EXPECT_EQ(coluna(2, 11).mid(8), QStringList({"1235", "", "-4"}));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(
        gravador.Textos().front().startsWith(QStringLiteral("2 células de variáveis numéricas ficaram em branco")))
        << gravador.Textos().front().toStdString();
    dados().Desfaz();
    EXPECT_EQ(coluna(1, 11).mid(8), QStringList({"", "", ""}));

    gravador.Mensagens.clear();
    gravador.Roteiros << RoteiroDe<TDlgColarEspecializado>(
        [](TDlgColarEspecializado& d) { d.Controles().ActionColar->trigger(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("1.234,5\tpalavra\r\n"));
    clica(1, 9);
    j.Acao(tComandoOrvan::ActColarEspecializado)->trigger();
    EXPECT_EQ(dados().Celula(1, 9), QStringLiteral("1235"));
    EXPECT_EQ(dados().Celula(2, 9), QString());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(
        gravador.Textos().front().startsWith(QStringLiteral("Uma célula de variável numérica ficou em branco")));
}
