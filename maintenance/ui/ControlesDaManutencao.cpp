/*
 * Creates labels and filled boxes at fixed positions; the parent widget owns and deletes them.
 */
#include "maintenance/ui/ControlesDaManutencao.h"

#include <QFrame>
#include <QLabel>

QLabel* RotuloPosicionado(QWidget* Pai, const QString& Texto, const QRect& Area, const QFont& Fonte,
                          const QColor& Cor) {
    auto* l = new QLabel(Texto, Pai);
    l->setFont(Fonte);
    l->setGeometry(Area);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Cor);
    l->setPalette(p);
    return l;
}

QFrame* CaixaColorida(QWidget* Pai, const QRect& Area, const QColor& Cor) {
    auto* f = new QFrame(Pai);
    f->setGeometry(Area);
    // Without this the frame would not fill its background, and the Window colour set below would
    // not show.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Cor);
    f->setPalette(p);
    return f;
}
