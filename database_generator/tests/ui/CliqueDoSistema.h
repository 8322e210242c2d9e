#pragma once
// Mouse clicks delivered as the window system delivers them: to the widget's window at the widget's place, so
// that whatever holds the mouse (a grab) or covers the widget takes them, as a user's click would be taken.
// QTest's widget overloads hand the event straight to the widget and never meet either.
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace clique {

inline QPoint ponto(QWidget* w, QPoint p) {
    if (p.isNull()) p = w->rect().center();
    QWindow* janela = w->window()->windowHandle();
    return janela ? janela->mapFromGlobal(w->mapToGlobal(p)) : p;
}

inline void Clica(QWidget* w, QPoint p = {}, Qt::MouseButton botao = Qt::LeftButton) {
    QTest::mouseClick(w->window()->windowHandle(), botao, {}, ponto(w, p));
}

inline void ClicaDuasVezes(QWidget* w, QPoint p = {}) {
    QTest::mouseDClick(w->window()->windowHandle(), Qt::LeftButton, {}, ponto(w, p));
}

} // namespace clique
