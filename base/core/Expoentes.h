#pragma once
// Texts with exponents drawn on a painter: word-wrapped paragraphs inside a rectangle and one-line labels.
// Inside a word, "###" + exponent (+ "%") is drawn as "×10" with the exponent raised, and "¯¨" + text (+ "¬")
// raises the text. A number already written as a mantissa, "×10" and its power (the form the report writers
// give, as "4,3×105") has its power raised too. Whatever a word holds after the end of its exponent is drawn
// after it at the normal size.
#include "base/core/Fonte.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

struct tPalavraExpoente {
    QString Base;
    QString Expoente;
    QString Resto;
    bool TemExpoente = false;
};
tPalavraExpoente SeparaExpoente(const QString& Palavra);

// One line of a wrapped paragraph: its words and its width as the wrapping counted it.
struct tLinhaExpoente {
    QStringList Palavras;
    int Largura = 0;
};
// Word wrap over the words of Texto (split at blanks), Largura giving the drawn width of a word.
QList<tLinhaExpoente> QuebraLinhas(const QString& Texto, const std::function<int(const QString&)>& Largura,
                                   int Disponivel, int Espaco);

// Width of a word as drawn with the font: base at its size, exponent at 80 % of it, then the rest.
int LarguraPalavra(QPainter& Canvas, const TFonte& Fonte, const QString& Palavra);

// Alinhamento: 0 left, 1 centred, 2 right, 3 justified (the last line stays left).
void EscreveTextoComExpoente(QPainter& Canvas, const QRect& Retangulo, const TFonte& Fonte, const QString& Texto,
                             uint8_t Alinhamento);

struct tPontoRotulo {
    int X = 0;
    int Y = 0;
    int Direita = 0;
};
// Where the pieces of one label go: the box of each piece (from the top of its font to the bottom), the
// baselines of the base and of the exponent, and the width the label takes.
struct tLayoutRotulo {
    tPalavraExpoente Partes;
    QRect Base, Expoente, Resto;
    int LinhaDeBase = 0;
    int LinhaDeBaseExpoente = 0;
    int Largura = 0;
};
// One label at the point: Alinhamento 1 centres it on X, 2 ends it at Direita, 0 and 3 start it at X, any
// other value starts it at 0.
tLayoutRotulo LayoutRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte,
                                      const QString& Texto, uint8_t Alinhamento);
// Draws the label as its layout places it and gives the layout.
tLayoutRotulo DesenhaRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte,
                                       const QString& Texto, uint8_t Alinhamento);
// The same, giving the label's width.
int EscreveRotuloComExpoente(QPainter& Canvas, const tPontoRotulo& Ponto, const TFonte& Fonte, const QString& Texto,
                             uint8_t Alinhamento);
