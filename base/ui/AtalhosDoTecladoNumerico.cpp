#include "base/ui/AtalhosDoTecladoNumerico.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

bool temTecladoNumerico(const QKeySequence& s) {
    return s.count() == 1 && (s[0].keyboardModifiers() & Qt::KeypadModifier);
}

} // namespace

TAtalhosDoTecladoNumerico::TAtalhosDoTecladoNumerico(QAction* acao) : QObject(acao), acao_(acao) {
    qApp->installEventFilter(this);
}

bool TAtalhosDoTecladoNumerico::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if (!(k->modifiers() & Qt::KeypadModifier)) return false;
    // The shortcut's own rule: the action acts while it is enabled and shown, for the keys of its window.
    auto* dono = qobject_cast<QWidget*>(acao_->parent());
    auto* alvo = qobject_cast<QWidget*>(o);
    if (!dono || !alvo || alvo->window() != dono->window() || !acao_->isEnabled() || !acao_->isVisible()) return false;
    const QKeyCombination tecla(k->modifiers() & ~Qt::GroupSwitchModifier, Qt::Key(k->key()));
    for (const QKeySequence& s : acao_->shortcuts())
        if (temTecladoNumerico(s) && s[0] == tecla) {
            // Where the platform matched the shortcut this press never arrives: the action runs once either way.
            acao_->trigger();
            return true;
        }
    return false;
}

void LigaAtalhosDoTecladoNumerico(QAction* acao) {
    for (const QKeySequence& s : acao->shortcuts())
        if (temTecladoNumerico(s)) {
            new TAtalhosDoTecladoNumerico(acao);
            return;
        }
}
