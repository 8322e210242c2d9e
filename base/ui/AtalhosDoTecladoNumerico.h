#pragma once
// A command's shortcut on the numeric keypad (Ctrl and the keypad's plus) taken on every platform. The X11
// keyboard layer leaves the keypad out of the keys it offers for shortcut matching, so a shortcut that names the
// keypad never matches there and its key reaches the control with the focus instead (a memo takes the "+").
#include <QObject>

class QAction;

class TAtalhosDoTecladoNumerico : public QObject {
public:
    // Watches the keys typed in the action's window; the action (its parent is a widget) owns the watcher.
    explicit TAtalhosDoTecladoNumerico(QAction* acao);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QAction* acao_;
};

// Gives the action the watcher when one of its shortcuts names the keypad; nothing otherwise.
void LigaAtalhosDoTecladoNumerico(QAction* acao);
