#pragma once
// The processor's main window on the database "Ficha", driven as a user drives it (the mouse on the real tool
// buttons, menus, tabs and cells; keys to whatever has the focus), and the table read back from its files. Shared
// by the window's sequence tests.
#include "base/ui/QvEstiloDoMenu.h"
#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/Edits.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/VisaoDoBanco.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/texto/Windows1252.h"
#include "report/core/LayoutRelatorioBD.h"
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace krqteste {

// The window on the database "Ficha" (its records "Rua 0", "Rua 1", ... in ALFA0000), shown and active.
struct Janela {
    InstalacaoDoKRQ inst;
    QTemporaryDir saida;
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;

    explicit Janela(int registros = 3, const QString& estrutura = fichaDeTodosOsTipos()) : inst(registros, estrutura) {}
    ~Janela() {
        if (j) PopMsgDialog().Menu()->hide();
    }
    TFormKRQ& abre(QSize tamanho = QSize(1200, 800)) {
        j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
        j->FormActivate();
        EXPECT_TRUE(j->TabelaAberta());
        j->resize(tamanho);
        j->show();
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j.get()));
        return *j;
    }
    TDBPlanilha& grade() { return *j->Controles().GridDados; }
    // The idle moment after a command: the command states applied and the tool bars laid out again.
    void assenta() {
        j->ActionListMainBDUpdate();
        QCoreApplication::processEvents();
    }
    // The visible tool button of a command, clicked. A button the narrow test screen folds into its tool bar's
    // extension is chosen from the extension's menu, as the user does there.
    void clica(tComandoKRQ comando) {
        QAction* a = j->Acao(comando);
        ASSERT_NE(a, nullptr) << NomeDoComando(comando).toStdString();
        assenta();
        for (QToolButton* b : j->findChildren<QToolButton*>())
            if (b->defaultAction() == a && b->isVisible()) {
                ASSERT_TRUE(b->isEnabled()) << NomeDoComando(comando).toStdString();
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        for (QToolBar* barra : j->findChildren<QToolBar*>()) {
            auto* extensao = barra->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            if (!barra->actions().contains(a) || !barra->isVisible() || !extensao || !extensao->isVisible()) continue;
            ASSERT_TRUE(a->isEnabled()) << NomeDoComando(comando).toStdString();
            bool escolhido = false;
            // The extension's menu runs its own loop: the item is clicked from inside it.
            QTimer::singleShot(0, [a, &escolhido] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu || !menu->actions().contains(a)) return;
                escolhido = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            });
            QTest::mouseClick(extensao, Qt::LeftButton);
            ASSERT_TRUE(escolhido) << NomeDoComando(comando).toStdString();
            reativa();
            return;
        }
        FAIL() << "nenhum botão visível para " << NomeDoComando(comando).toStdString();
    }
    // The offscreen platform leaves a closed menu or notice as the active window; a desktop gives the activation
    // back to the window.
    void reativa() {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() == j.get()) return;
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == j.get(); }));
    }
    // A command of a drop-down menu (or a sub-menu), chosen with the mouse.
    void escolhe(QMenu* menu, tComandoKRQ comando) {
        QAction* a = j->Acao(comando);
        ASSERT_NE(a, nullptr) << NomeDoComando(comando).toStdString();
        j->ActionListMainBDUpdate();
        menu->popup(j->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(menu->actions().contains(a)) << NomeDoComando(comando).toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
    // A main-menu entry and the path of sub-menus to the command, each clicked: the menu takes the focus from
    // the control being edited as a real menu does.
    void escolheNoMenuPrincipal(const QStringList& caminho, tComandoKRQ comando) {
        QAction* a = j->Acao(comando);
        j->ActionListMainBDUpdate();
        QMenuBar* barra = j->menuBar();
        QMenu* menu = nullptr;
        for (QAction* m : barra->actions())
            if (m->menu() && SemAcelerador(m->text()).trimmed() == caminho.first()) menu = m->menu();
        ASSERT_NE(menu, nullptr) << caminho.first().toStdString();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (qsizetype k = 1; k < caminho.size(); ++k) {
            QMenu* sub = nullptr;
            for (QAction* m : menu->actions())
                if (m->menu() && SemAcelerador(m->text()).trimmed() == caminho[k]) sub = m->menu();
            ASSERT_NE(sub, nullptr) << caminho[k].toStdString();
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(sub->menuAction()).center());
            ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }));
            menu = sub;
        }
        ASSERT_TRUE(menu->actions().contains(a));
        // A hidden item has no place in the menu: the click would leave the menus open over the window.
        ASSERT_TRUE(a->isVisible()) << NomeDoComando(comando).toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }
    void pagina(int p) {
        QTabBar* abas = j->Controles().PageControlPrincipal->tabBar();
        QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(p).center());
        ASSERT_EQ(j->Controles().PageControlPrincipal->currentIndex(), p);
    }
    QPoint centroDaCelula(int linha, const QString& campo) {
        const int coluna = grade().Dados().IndiceDoCampo(campo);
        grade().scrollTo(grade().model()->index(linha, coluna));
        return grade().visualRect(grade().model()->index(linha, coluna)).center();
    }
    void clicaNaCelula(int linha, const QString& campo) {
        QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, centroDaCelula(linha, campo));
    }
    // Double click, type, Enter: the grid's own editor of the cell.
    void digitaNaCelula(int linha, const QString& campo, const QString& texto) {
        const QPoint p = centroDaCelula(linha, campo);
        QTest::mouseClick(grade().viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(grade().viewport(), Qt::LeftButton, {}, p);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor, &grade());
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // A record-sheet control clicked (it takes the focus) and the text typed into it.
    void digitaNaFicha(const QString& campo, const QString& texto) {
        QWidget* c = j->ControldoField(campo);
        ASSERT_NE(c, nullptr) << campo.toStdString();
        QWidget* alvo = c;
        if (auto* m = qobject_cast<QPlainTextEdit*>(c)) alvo = m->viewport();
        QTest::mouseClick(alvo, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(c->hasFocus()) << campo.toStdString();
        QTest::keyClicks(c, texto);
    }
    // The grid's cursor and the data set's current record are the same row.
    void confereCursor() {
        EXPECT_EQ(grade().currentIndex().row(), j->Dados().RegistroAtual());
        EXPECT_EQ(grade().LinhaAtual(), j->Dados().RegistroAtual());
    }
    // The records as the files hold them: REG_NUM -> the column's text. The database is closed first.
    std::map<int, QString> gravados(const char* coluna = "ALFA0000") {
        if (j && j->TabelaAberta()) j->Acao(tComandoKRQ::ActFecharBandoDeDados)->trigger();
        return inst.pasta.gravados(coluna);
    }
    // The rows the grid shows, by the text column.
    QStringList linhasDaGrade() {
        QStringList r;
        const int coluna = grade().Dados().IndiceDoCampo("ALFA0000");
        for (int i = 0; i < grade().model()->rowCount(); ++i) r << grade().model()->index(i, coluna).data().toString();
        return r;
    }
};

// A file dialog answered with a name and a type (from 1).
inline std::function<void(QDialog&)> Escolhe(const QString& Nome, int Tipo = 1) {
    return RoteiroDe<QFileDialog>([Nome, Tipo](QFileDialog& d) {
        if (QWidget* f = d.focusWidget()) f->clearFocus();
        d.selectNameFilter(d.nameFilters().value(Tipo - 1));
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

inline QString texto(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? DeWindows1252(f.readAll()) : QString();
}

// Keys typed one by one into whatever has the focus, as a user types: the first character on the grid opens the
// cell's editor, and the next ones go to that editor. An accented letter comes with its own key, as a Portuguese
// keyboard gives it.
inline void digitaEm(QWidget* alvo, const QString& texto) {
    for (QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClicks(alvo, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}
inline void digita(const QString& texto) {
    for (QChar c : texto) digitaEm(QApplication::focusWidget(), QString(c));
}

inline void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }

// A click at a point of the screen, received by what lies there (a notice floating over the window, when one
// does), as the windowing system gives it.
inline void clicaNaTela(const QPoint& global) {
    QWidget* alvo = QApplication::widgetAt(global);
    ASSERT_NE(alvo, nullptr);
    QTest::mouseClick(alvo, Qt::LeftButton, {}, alvo->mapFromGlobal(global));
}

} // namespace krqteste
