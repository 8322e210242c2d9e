#pragma once
// The small builders that the forms share. Each makes one control on its parent and sets only what its
// arguments name, so a form written with them keeps the texts, names, places and sizes it states, and a
// form that lays out by position reads as a list of its controls.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <utility>

class QFrame;
class QLabel;
class QWidget;

// A control or a command named, so tests and the window's own code find it by name.
template <class Objeto> Objeto* Nomeia(Objeto* O, const char* Nome) {
    O->setObjectName(QString::fromLatin1(Nome));
    return O;
}

// A control made with the given arguments and named.
template <class Controle, class... Argumentos> Controle* Nomeado(const char* Nome, Argumentos&&... Args) {
    return Nomeia(new Controle(std::forward<Argumentos>(Args)...), Nome);
}

// A control's font at a point size (kept when Pontos is zero or less) and a weight. The font is always set,
// so the control no longer follows its parent's.
template <class Controle> Controle* ComFonte(Controle* C, int Pontos, bool Negrito) {
    QFont f = C->font();
    if (Pontos > 0) f.setPointSize(Pontos);
    f.setBold(Negrito);
    C->setFont(f);
    return C;
}

// A control sized to what its text and font need.
template <class Controle> Controle* Ajustado(Controle* C) {
    C->adjustSize();
    return C;
}

// A label with its text, named when a name is given.
QLabel* Rotulo(QWidget* Pai, const QString& Texto, const char* Nome = nullptr);
// A label whose top left corner is at (X, Y), as large as its text needs.
QLabel* RotuloEm(QWidget* Pai, const QString& Texto, int X, int Y);
// A label in a fixed area.
QLabel* RotuloNaArea(QWidget* Pai, const QString& Texto, const QRect& Area);
// A label in a fixed area, in a font and a colour of its own.
QLabel* RotuloPosicionado(QWidget* Pai, const QString& Texto, const QRect& Area, const QFont& Fonte,
                          const QColor& Cor = Qt::black);
// The same in the parent's font at a point size and a weight.
QLabel* RotuloPosicionado(QWidget* Pai, const QString& Texto, const QRect& Area, int Pontos, bool Negrito = false,
                          const QColor& Cor = Qt::black);
// A plain box filled with one colour.
QFrame* CaixaColorida(QWidget* Pai, const QRect& Area, const QColor& Cor);
