#pragma once
// The drop-down arrow of a tool button, clicked as a user clicks it. The colour buttons' arrows open a menu that
// closes at once and queue the colour window after it: the click returns once every step it queued has run, so a
// test may then look for what the window did, or did not do.
#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace ajuda_de_teste {

// False when the button shows no arrow or what the click queued did not run within the deadline.
inline bool ClicaNaSetaDoBotao(QToolButton* Botao) {
    if (!Botao || Botao->popupMode() != QToolButton::MenuButtonPopup || !Botao->menu()) return false;
    QStyleOptionToolButton opcao;
    opcao.initFrom(Botao);
    opcao.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
    opcao.features = QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu;
    const QRect seta = Botao->style()->subControlRect(QStyle::CC_ToolButton, &opcao, QStyle::SC_ToolButtonMenu, Botao);
    if (seta.isEmpty()) return false;
    QTest::mouseClick(Botao, Qt::LeftButton, {}, seta.center());
    // Posted after everything the click queued, so it runs after it.
    auto seguiu = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [seguiu] { *seguiu = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([seguiu] { return *seguiu; }, 5000);
}

} // namespace ajuda_de_teste
