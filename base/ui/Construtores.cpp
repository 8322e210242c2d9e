/*
 * Makes labels and coloured boxes as children of Pai, so Qt deletes each one together with its
 * parent. None of the builders calls show(), so a control added to a parent that is already
 * visible stays hidden until the caller shows it.
 */
#include "base/ui/Construtores.h"

#include <QFrame>
#include <QLabel>

QLabel* Rotulo(QWidget* Pai, const QString& Texto, const char* Nome) {
    auto* l = new QLabel(Texto, Pai);
    if (Nome) l->setObjectName(QString::fromLatin1(Nome));
    return l;
}

QLabel* RotuloEm(QWidget* Pai, const QString& Texto, int X, int Y) {
    auto* l = new QLabel(Texto, Pai);
    l->move(X, Y);
    l->adjustSize();
    return l;
}

QLabel* RotuloNaArea(QWidget* Pai, const QString& Texto, const QRect& Area) {
    auto* l = new QLabel(Texto, Pai);
    l->setGeometry(Area);
    return l;
}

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

QLabel* RotuloPosicionado(QWidget* Pai, const QString& Texto, const QRect& Area, int Pontos, bool Negrito,
                          const QColor& Cor) {
    // Pai is dereferenced here, so it may not be null. Family and other traits come from its font
    // as it is now.
    QFont f = Pai->font();
    f.setPointSize(Pontos);
    f.setBold(Negrito);
    return RotuloPosicionado(Pai, Texto, Area, f, Cor);
}

QFrame* CaixaColorida(QWidget* Pai, const QRect& Area, const QColor& Cor) {
    auto* f = new QFrame(Pai);
    f->setGeometry(Area);
    // A plain QFrame child does not fill its background by itself; without this the Window colour
    // set below would not appear.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, Cor);
    f->setPalette(p);
    return f;
}
