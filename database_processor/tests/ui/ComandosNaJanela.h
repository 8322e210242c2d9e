#pragma once
// The processor window's commands as its user reaches them: a shown button that runs the command is clicked, else
// the command's entry is taken from a menu the user can open (the main menu, a shown button's drop-down, the
// pop-up menu of a shown part). A command that no shown button and no such menu offers fails the test that runs
// it, so that a test cannot pass on a command the user has no way to give. Pages are shown by a click on their tab
// and databases opened through the open command's selection dialog, on the same terms.
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace krqteste {

// The command's action, named as the window names it. Every menu entry and button of the command shows its state
// (enabled, checked, shown, caption).
inline QAction* AcaoDoComando(const TFormKRQ& j, tComandoKRQ c) {
    QAction* a = j.findChild<QAction*>(NomeDoComando(c), Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(a) << "a janela não tem o comando " << NomeDoComando(c).toStdString();
    return a;
}

// Where the user finds the command now: a button, or an entry of a menu he can open; none of them when neither.
struct TEntradaDoComando {
    QToolButton* Botao = nullptr;
    QAction* ItemDeMenu = nullptr;
};

namespace detalhe {

// A menu's entry runs the command when it is the command's action, or an item of the grid's menu standing for it.
inline bool DaOComando(const QAction* a, const QAction* alvo, tComandoKRQ c) {
    if (a == alvo) return true;
    const QVariant comando = a->property("comando");
    return comando.isValid() && comando.value<tComandoKRQ>() == c;
}

// The shown entry of the menu (its sub-menus too) that runs the command.
inline QAction* ItemNoMenu(const QWidget& menu, const QAction* alvo, tComandoKRQ c) {
    for (QAction* a : menu.actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu()) {
            if (QAction* r = ItemNoMenu(*a->menu(), alvo, c)) return r;
        } else if (DaOComando(a, alvo, c)) {
            return a;
        }
    }
    return nullptr;
}

} // namespace detalhe

inline TEntradaDoComando EntradaDoComando(const TFormKRQ& j, tComandoKRQ c) {
    TEntradaDoComando e;
    const QAction* alvo = AcaoDoComando(j, c);
    if (!alvo) return e;
    const TControlesDoKRQ& k = j.Controles();
    auto aVista = [&j](const QWidget* w) { return w && w->isVisibleTo(&j); };
    // Buttons first: the tool bars' own and the window's, each shown with its drop-down.
    for (QToolButton* b : j.findChildren<QToolButton*>()) {
        if (!aVista(b)) continue;
        if (b->defaultAction() == alvo) {
            e.Botao = b;
            return e;
        }
        if (b->menu() && !e.ItemDeMenu) e.ItemDeMenu = detalhe::ItemNoMenu(*b->menu(), alvo, c);
    }
    if (e.ItemDeMenu) return e;
    if (aVista(k.MainMenuKRQ) && (e.ItemDeMenu = detalhe::ItemNoMenu(*k.MainMenuKRQ, alvo, c))) return e;
    // The pop-up menus, each opened from its own part of the window (the grid's menu prepares its items for the
    // column under the mouse as it opens, so it is reached by opening it: ClicaNoMenuDaGrade).
    const std::pair<const QMenu*, const QWidget*> popups[] = {
        {k.PopFichas, k.SBAreaDeTrabalho},
        {k.PopMenuAutoCol, k.PanelAutoLargGrid},
        {k.PopMargemTopoPlanilha, k.PanelMargemAcima},
        {k.PopMargemEsqPlanilha, k.PanelMargemEsquerda},
        {k.PopMargemEsqFichas, k.ScrollBoxMargemFichas},
    };
    for (const auto& [menu, origem] : popups)
        if (menu && aVista(origem) && (e.ItemDeMenu = detalhe::ItemNoMenu(*menu, alvo, c))) return e;
    return e;
}

// Runs the command as the user does: a click on its shown button (on the button, not on its drop-down's arrow),
// else its menu entry chosen. A disabled command does nothing, as its greyed entry does.
inline void Executa(TFormKRQ& j, tComandoKRQ c) {
    const TEntradaDoComando e = EntradaDoComando(j, c);
    if (e.Botao && e.Botao->isVisible()) {
        QStyleOptionToolButton opcao;
        opcao.initFrom(e.Botao);
        QPoint ponto = e.Botao->rect().center();
        if (e.Botao->popupMode() == QToolButton::MenuButtonPopup && e.Botao->menu()) {
            opcao.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
            opcao.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
            ponto = e.Botao->style()
                        ->subControlRect(QStyle::CC_ToolButton, &opcao, QStyle::SC_ToolButton, e.Botao)
                        .center();
        }
        QTest::mouseClick(e.Botao, Qt::LeftButton, {}, ponto);
    } else if (e.Botao) {
        // The window is not on the screen: the button's own action, as its click gives it.
        e.Botao->defaultAction()->trigger();
    } else if (e.ItemDeMenu) {
        e.ItemDeMenu->trigger();
    } else {
        ADD_FAILURE() << "nenhum botão ou menu à vista dá o comando " << NomeDoComando(c).toStdString();
    }
}

// Runs a command of the grid's menu as the user does: the menu opened by the right button over the current cell,
// which prepares it for that column, and the command's item chosen.
inline void ExecutaPeloMenuDaGrade(TFormKRQ& j, tComandoKRQ c) {
    const TControlesDoKRQ& k = j.Controles();
    QWidget* celulas = k.GridDados->viewport();
    const QModelIndex atual = k.GridDados->currentIndex();
    const QPoint ponto = atual.isValid() ? k.GridDados->visualRect(atual).center() : QPoint(1, 1);
    QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, celulas->mapToGlobal(ponto));
    QCoreApplication::sendEvent(celulas, &clique);
    const bool aberto = k.PopGridPlanilha->isVisible();
    QAction* item = aberto ? detalhe::ItemNoMenu(*k.PopGridPlanilha, AcaoDoComando(j, c), c) : nullptr;
    k.PopGridPlanilha->hide();
    if (!item) {
        ADD_FAILURE() << "o menu da planilha " << (aberto ? "não dá o comando " : "não abriu para o comando ")
                      << NomeDoComando(c).toStdString();
        return;
    }
    item->trigger();
}

// Shows a page as the user does: a click on its tab. A tab he cannot click (its bar not shown, the tab hidden or
// disabled) fails the test, and the page shown stays as it was.
inline void MostraPagina(QTabBar& abas, int indice) {
    if (indice < 0 || indice >= abas.count()) {
        ADD_FAILURE() << "não há aba " << indice;
        return;
    }
    const std::string aba = abas.tabText(indice).trimmed().toStdString();
    if (!abas.isVisibleTo(abas.window()) || !abas.isTabVisible(indice)) {
        ADD_FAILURE() << "a aba \"" << aba << "\" não está à vista";
        return;
    }
    if (!abas.isEnabled() || !abas.isTabEnabled(indice)) {
        ADD_FAILURE() << "a aba \"" << aba << "\" está desabilitada";
        return;
    }
    QTest::mouseClick(&abas, Qt::LeftButton, {}, abas.tabRect(indice).center());
    EXPECT_EQ(abas.currentIndex(), indice) << "o clique na aba \"" << aba << "\" não mostrou a página";
}

inline void MostraPagina(QTabWidget& paginas, int indice) { MostraPagina(*paginas.tabBar(), indice); }

inline void MostraPagina(QTabWidget& paginas, const QWidget* pagina) {
    const int indice = paginas.indexOf(pagina);
    if (indice < 0) {
        ADD_FAILURE() << "a página não está entre as abas";
        return;
    }
    MostraPagina(paginas, indice);
}

// One of the window's pages (pgPlanilha, pgFichas, pgRelatorio).
inline void MostraPagina(TFormKRQ& j, int pagina) { MostraPagina(*j.Controles().PageControlPrincipal, pagina); }

inline void MostraPagina(TFormKRQ& j, const QWidget* pagina) {
    MostraPagina(*j.Controles().PageControlPrincipal, pagina);
}

// A cell of the grid made current as the user makes it: scrolled into view and clicked.
inline void ClicaNaCelula(QAbstractItemView& grade, const QModelIndex& celula) {
    grade.scrollTo(celula);
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(celula).center());
    EXPECT_EQ(grade.currentIndex(), celula) << "o clique não fez da célula a atual";
}

// An option of a list chosen as the user chooses it: the list opened by a click, the option clicked in it. A list
// out of reach (not shown, disabled), one that does not open or an option not taken fails the test.
inline void EscolheNaLista(QComboBox& lista, int indice) {
    if (!lista.isVisible() || !lista.isEnabled()) {
        ADD_FAILURE() << "a lista não está à vista e habilitada";
        return;
    }
    QTest::mouseClick(&lista, Qt::LeftButton);
    QAbstractItemView* opcoes = lista.view();
    if (!opcoes->isVisible()) {
        ADD_FAILURE() << "a lista não abriu";
        return;
    }
    const QModelIndex opcao = lista.model()->index(indice, lista.modelColumn(), lista.rootModelIndex());
    opcoes->scrollTo(opcao);
    const QPoint centro = opcoes->visualRect(opcao).center();
    // The open list takes no release close to the click that opened it, as a hand that has not moved yet: the
    // pointer goes over the list's far corners first, then comes to the option.
    QWidget* area = opcoes->viewport();
    QTest::mouseMove(area, QPoint(0, 0));
    QTest::mouseMove(area, area->rect().bottomRight());
    QTest::mouseMove(area, centro);
    QTest::mouseClick(area, Qt::LeftButton, {}, centro);
    if (opcoes->isVisible()) {
        lista.hidePopup();
        ADD_FAILURE() << "o clique na opção " << indice << " não fechou a lista";
    }
    EXPECT_EQ(lista.currentIndex(), indice) << "a lista não tomou a opção clicada";
}

// The selection dialog answered as the user answers it: the database's name clicked in the list of databases,
// then the open button. A name the list does not hold, or an open button out of reach, fails the test and the
// dialog is left unanswered.
inline std::function<void(QDialog&)> EscolheNaSelecao(const QString& nome, std::shared_ptr<bool> mostrada = {}) {
    return RoteiroDe<TDlgSelecionarBancoDeDados>([nome, mostrada](TDlgSelecionarBancoDeDados& d) {
        if (mostrada) *mostrada = true;
        QListWidget& lista = *d.Controles().ListaNomesBancosDeDados;
        const QList<QListWidgetItem*> itens = lista.findItems(nome, Qt::MatchExactly);
        if (itens.size() != 1) {
            ADD_FAILURE() << "a seleção não lista o banco de dados " << nome.toStdString();
            return;
        }
        lista.scrollToItem(itens[0]);
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, lista.visualItemRect(itens[0]).center());
        QPushButton* abrir = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == d.Controles().ActAbreBD->text() && b->isVisible() && b->isEnabled()) abrir = b;
        if (!abrir) {
            ADD_FAILURE() << "a seleção não oferece o botão de abrir para " << nome.toStdString();
            return;
        }
        QTest::mouseClick(abrir, Qt::LeftButton);
    });
}

// Opens a database as the user does: the open command, and the database chosen in the selection dialog it shows.
// A command out of reach, or a dialog that does not come, fails the test. Whether the database then opened is the
// caller's to check.
inline void AbrePelaSelecao(TFormKRQ& j, TGravadorJanelas& g, const QString& nome) {
    auto mostrada = std::make_shared<bool>(false);
    const int roteiros = int(g.Roteiros.size());
    g.Roteiros << EscolheNaSelecao(nome, mostrada);
    Executa(j, tComandoKRQ::ActAbrirBD);
    if (*mostrada) return;
    // Not taken: it would answer a later dialog.
    if (g.Roteiros.size() > roteiros) g.Roteiros.removeLast();
    ADD_FAILURE() << "o comando de abrir não mostrou a seleção de bancos de dados";
}

} // namespace krqteste
