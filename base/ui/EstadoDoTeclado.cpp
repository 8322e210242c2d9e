#include "base/ui/EstadoDoTeclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TEstadoDoTeclado::TEstadoDoTeclado(QWidget* Janela) : QObject(Janela), janela_(Janela) {
    qApp->installEventFilter(this);
}

bool TEstadoDoTeclado::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    // A press the receiver ignores goes on to its parents, and the filter sees each delivery: only the first
    // receiver counts (the focus widget, or the window itself when the focus is elsewhere), and an auto-repeat
    // toggles nothing.
    const auto* k = static_cast<QKeyEvent*>(e);
    QWidget* foco = QApplication::focusWidget();
    const bool focoNaJanela = foco && (foco == janela_ || janela_->isAncestorOf(foco));
    if (k->isAutoRepeat() || o != (focoNaJanela ? foco : janela_)) return false;
    switch (k->key()) {
    case Qt::Key_CapsLock: CapsLock = !CapsLock; break;
    case Qt::Key_NumLock: NumLock = !NumLock; break;
    case Qt::Key_Insert:
        if (!(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) Insercao = !Insercao;
        break;
    default: break;
    }
    return false;
}
