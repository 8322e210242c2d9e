#pragma once
// The processor window's commands as its user reaches them: a shown button that runs the command is clicked, else
// the command's entry is taken from a menu the user can open (the main menu, a shown button's drop-down, the
// pop-up menu of a shown part). A command that no shown button and no such menu offers fails the test that runs
// it, so that a test cannot pass on a command the user has no way to give.
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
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

} // namespace krqteste
