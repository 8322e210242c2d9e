#pragma once
// The plain pieces that the installation and removal windows lay out by position: a label in a font and
// colour, and a box filled with one colour.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

QLabel* RotuloPosicionado(QWidget* Pai, const QString& Texto, const QRect& Area, const QFont& Fonte,
                          const QColor& Cor = Qt::black);
QFrame* CaixaColorida(QWidget* Pai, const QRect& Area, const QColor& Cor);
