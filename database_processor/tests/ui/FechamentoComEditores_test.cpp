// Closing the processor's window while a value is still being typed: closed by the window system (its close box,
// or Alt+F4 when the window manager takes the key), by Alt+F4 as the program's own key, from the menu and from the
// tool bar, with each of the grid's editors and each kind of record-sheet control holding a new value. The value is
// stored and the window closes; a value its field refuses keeps the window open, as the record commands do. A
// window destroyed with an editor still open ends without touching the data it held.
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/Edits.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

using namespace krqteste;

namespace {

struct Janela {
    InstalacaoDoKRQ inst{2};
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;

    Janela() {
        j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j->FormActivate();
        EXPECT_TRUE(j->TabelaAberta());
        j->resize(1200, 800);
        j->show();
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j.get()));
    }
    TDBPlanilha& grade() { return *j->Controles().GridDados; }
    void pagina(int p) {
        MostraPagina(*j, p);
        ASSERT_EQ(j->Controles().PageControlPrincipal->currentIndex(), p);
    }
    QPoint centroDaCelula(int linha, const char* campo) {
        const QModelIndex i = grade().model()->index(linha, grade().Dados().IndiceDoCampo(QLatin1String(campo)));
        grade().scrollTo(i);
        return grade().visualRect(i).center();
    }
    void clicaNaCelula(int linha, const char* campo) {
        QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, centroDaCelula(linha, campo));
    }
    // The grid's own in-place editor of the cell, opened by a double click.
    QWidget* abreEditorDaCelula(int linha, const char* campo) {
        const QPoint p = centroDaCelula(linha, campo);
        QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(grade().viewport(), Qt::LeftButton, {}, p);
        return QApplication::focusWidget();
    }
    // A record-sheet control clicked (it takes the focus).
    QWidget* clicaNaFicha(const char* campo) {
        QWidget* c = j->ControldoField(QLatin1String(campo));
        if (!c) return nullptr;
        QWidget* alvo = c;
        if (auto* m = qobject_cast<QPlainTextEdit*>(c)) alvo = m->viewport();
        QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(5, 5));
        return c;
    }
    // The records as the files hold them, the window gone: REG_NUM -> the column's text.
    std::map<int, QString> gravados(const char* coluna) {
        j.reset();
        return inst.pasta.gravados(coluna);
    }
};

// Keys typed one by one into whatever has the focus, as a user types: on the grid the first one opens the cell's
// editor, and the next ones go to that editor.
void digita(const QString& texto) {
    for (QChar c : texto) QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

// A value being typed in one of the editors: opened and typed as a user does, the field it goes to and the text
// the table holds for record 1 afterwards.
struct Edicao {
    const char* nome;
    const char* campo;
    const char* gravado;
    std::function<void(Janela&)> digita;
};

const Edicao edicoes[] = {
    {"célula: editor próprio, texto", "ALFA0000", "Rua Nova",
     [](Janela& w) {
         auto* e = qobject_cast<QLineEdit*>(w.abreEditorDaCelula(0, "ALFA0000"));
         ASSERT_NE(e, nullptr);
         e->selectAll();
         digita("Rua Nova");
     }},
    {"célula: lista de opções", "TAB_0006", "Alto",
     [](Janela& w) {
         auto* lista = qobject_cast<QComboBox*>(w.abreEditorDaCelula(0, "TAB_0006"));
         ASSERT_NE(lista, nullptr);
         EscolheNaLista(*lista, 0);
         QTest::keyClick(lista, Qt::Key_Down);
         ASSERT_EQ(lista->currentText(), "Alto");
     }},
    {"célula: texto", "ALFA0000", "Rua Z",
     [](Janela& w) {
         w.clicaNaCelula(0, "ALFA0000");
         digita("Rua Z");
         ASSERT_NE(w.j->EditorDaCelulaAberto(), nullptr);
     }},
    {"célula: inteiro", "INTG0001", "42",
     [](Janela& w) {
         w.clicaNaCelula(0, "INTG0001");
         digita("42");
         ASSERT_NE(w.j->EditorDaCelulaAberto(), nullptr);
     }},
    {"célula: real", "REAL0002", "75.5",
     [](Janela& w) {
         w.clicaNaCelula(0, "REAL0002");
         digita("75,5");
         ASSERT_NE(w.j->EditorDaCelulaAberto(), nullptr);
     }},
    {"célula: data", "DATA0015", "09/03/2024",
     [](Janela& w) {
         w.clicaNaCelula(0, "DATA0015");
         digita("09032024");
         ASSERT_NE(w.j->EditorDaCelulaAberto(), nullptr);
     }},
    {"célula: memo", "MEMO0005", "Memo novo",
     [](Janela& w) {
         w.clicaNaCelula(0, "MEMO0005");
         digita("Memo novo");
         ASSERT_TRUE(w.j->Controles().PanelMemo->isVisible());
     }},
    {"ficha: texto", "ALFA0000", "XRua 0",
     [](Janela& w) {
         w.pagina(pgFichas);
         ASSERT_NE(w.clicaNaFicha("ALFA0000"), nullptr);
         digita("X");
     }},
    {"ficha: inteiro", "INTG0001", "7",
     [](Janela& w) {
         w.pagina(pgFichas);
         ASSERT_NE(w.clicaNaFicha("INTG0001"), nullptr);
         digita("7");
     }},
    {"ficha: real", "REAL0002", "8",
     [](Janela& w) {
         w.pagina(pgFichas);
         ASSERT_NE(w.clicaNaFicha("REAL0002"), nullptr);
         digita("8");
     }},
    {"ficha: data", "DATA0015", "01/01/2020",
     [](Janela& w) {
         w.pagina(pgFichas);
         ASSERT_NE(w.clicaNaFicha("DATA0015"), nullptr);
         digita("01/01/2020");
     }},
    {"ficha: memo", "MEMO0005", "Nota",
     [](Janela& w) {
         w.pagina(pgFichas);
         ASSERT_NE(w.clicaNaFicha("MEMO0005"), nullptr);
         digita("Nota");
     }},
    {"ficha: lista", "TAB_0006", "Alto",
     [](Janela& w) {
         w.pagina(pgFichas);
         auto* lista = qobject_cast<QComboBox*>(w.j->ControldoField("TAB_0006"));
         ASSERT_NE(lista, nullptr);
         lista->setFocus(Qt::TabFocusReason);
         EscolheNaLista(*lista, 0);
         QTest::keyClick(lista, Qt::Key_Down);
         ASSERT_EQ(lista->currentText(), "Alto");
     }},
    {"ficha: caixa", "BOOL0017", "True",
     [](Janela& w) {
         w.pagina(pgFichas);
         auto* caixa = qobject_cast<QCheckBox*>(w.j->ControldoField("BOOL0017"));
         ASSERT_NE(caixa, nullptr);
         QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2));
         ASSERT_TRUE(caixa->isChecked());
     }},
};

// The ways a user closes the window.
struct Fechamento {
    const char* nome;
    std::function<void(Janela&)> fecha;
};

// The close box, and Alt+F4 where the window manager takes it: the window system asks the window to close.
void pedeDoSistemaDeJanelas(Janela& w) {
    QCloseEvent pedido;
    QApplication::sendEvent(w.j->windowHandle(), &pedido);
}

void escolheSairNoMenu(Janela& w) {
    QMenuBar* barra = w.j->menuBar();
    QMenu* menu = nullptr;
    for (QAction* m : barra->actions())
        if (m->menu() && SemAcelerador(m->text()).trimmed() == "Bancos de dados") menu = m->menu();
    ASSERT_NE(menu, nullptr);
    w.j->ActionListMainBDUpdate();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QAction* sair = nullptr;
    for (QAction* a : menu->actions())
        if (SemAcelerador(a->text()).trimmed() == "Sair") sair = a;
    ASSERT_NE(sair, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sair).center());
}

void clicaSairNaBarra(Janela& w) {
    auto* botao = w.j->findChild<QToolButton*>(QStringLiteral("SBSair"));
    ASSERT_NE(botao, nullptr);
    ASSERT_TRUE(botao->isVisible());
    QTest::mouseClick(botao, Qt::LeftButton);
}

void teclaAltF4(Janela&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier); }

void fechaComCadaEdicao(const Fechamento& f) {
    for (const Edicao& e : edicoes) {
        SCOPED_TRACE(e.nome);
        Janela w;
        TGravadorJanelas g;
        e.digita(w);
        if (::testing::Test::HasFatalFailure()) return;
        f.fecha(w);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w.j->isVisible()) << g.Textos().join('|').toStdString();
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
        EXPECT_EQ(w.gravados(e.campo).at(1), QString::fromUtf8(e.gravado));
    }
}

} // namespace

TEST(FechamentoComEditores, PelaCaixaDeFecharDoSistemaDeJanelas) {
    fechaComCadaEdicao({"sistema de janelas", pedeDoSistemaDeJanelas});
}

TEST(FechamentoComEditores, PelaTeclaAltF4DoPrograma) { fechaComCadaEdicao({"Alt+F4", teclaAltF4}); }

TEST(FechamentoComEditores, PeloMenuSair) { fechaComCadaEdicao({"menu Sair", escolheSairNoMenu}); }

TEST(FechamentoComEditores, PeloBotaoSair) { fechaComCadaEdicao({"botão Sair", clicaSairNaBarra}); }

// A value the field refuses, in the grid's editor or on a record sheet: the close is refused with the field's
// message, the window stays with the text in its editor, and nothing is stored.
TEST(FechamentoComEditores, ValorRecusadoMantemAJanela) {
    const Fechamento fechamentos[] = {{"sistema de janelas", pedeDoSistemaDeJanelas},
                                      {"Alt+F4", teclaAltF4},
                                      {"menu Sair", escolheSairNoMenu},
                                      {"botão Sair", clicaSairNaBarra}};
    struct Recusa {
        const char* nome;
        const char* campo;
        const char* texto;
        std::function<QLineEdit*(Janela&)> abre;
    } recusas[] = {
        {"célula", "INTG0001", "abc",
         [](Janela& w) { return qobject_cast<QLineEdit*>(w.abreEditorDaCelula(0, "INTG0001")); }},
        {"célula, editor de data", "DATA0015", "31022024",
         [](Janela& w) {
             w.clicaNaCelula(0, "DATA0015");
             return static_cast<QLineEdit*>(w.j->EditorDaCelulaAberto() ? nullptr : w.j->Controles().EditData);
         }},
        {"ficha", "DATA0015", "31/02/2024",
         [](Janela& w) {
             w.pagina(pgFichas);
             return qobject_cast<QLineEdit*>(w.clicaNaFicha("DATA0015"));
         }},
    };
    for (const Fechamento& f : fechamentos)
        for (const Recusa& r : recusas) {
            SCOPED_TRACE(std::string(f.nome) + " / " + r.nome);
            Janela w;
            TGravadorJanelas g;
            QLineEdit* editor = r.abre(w);
            ASSERT_NE(editor, nullptr);
            digita(QString::fromUtf8(r.texto));
            ASSERT_TRUE(editor->isVisible());
            f.fecha(w);
            QCoreApplication::processEvents();
            EXPECT_TRUE(w.j->isVisible());
            ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join('|').toStdString();
            EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(r.campo[0] == 'I' ? "números inteiros" : "dd/mm/aaaa"))
                << g.Textos().join('|').toStdString();
            EXPECT_EQ(editor->text().remove('/'), QString::fromUtf8(r.texto).remove('/'));
            EXPECT_EQ(w.gravados(r.campo).at(1), "");
        }
}

// A window destroyed without being closed, each editor still open with a value typed: nothing crashes, nothing is
// asked, and the table keeps its records.
TEST(FechamentoComEditores, JanelaDestruidaComEditorAberto) {
    for (const Edicao& e : edicoes) {
        SCOPED_TRACE(e.nome);
        Janela w;
        TGravadorJanelas g;
        e.digita(w);
        if (::testing::Test::HasFatalFailure()) return;
        w.j.reset();
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
        EXPECT_EQ(w.gravados(e.campo).size(), 2u);
    }
}

// A date typed into a cell's own editor, left with a click on another cell: the date is stored as typed (the
// masked editor rewrote it with the month's name, which its mask cannot hold, and the month was lost).
TEST(FechamentoComEditores, DataDaCelulaDeixadaComOMouse) {
    Janela w;
    TGravadorJanelas g;
    w.clicaNaCelula(0, "DATA0015");
    digita("09032024");
    ASSERT_EQ(w.j->EditorDaCelulaAberto(), static_cast<QWidget*>(w.j->Controles().EditData));
    w.clicaNaCelula(1, "ALFA0000");
    EXPECT_EQ(w.j->EditorDaCelulaAberto(), nullptr);
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(w.gravados("DATA0015").at(1), "09/03/2024");
}
