#pragma once
// Controls of the item dialog's chart page that other files (and the tests) reach: the size edit and the
// owner-drawn chart boxes.
#include "base/ui/Edits.h"

#include <QComboBox>

class TFConfiguraItemRelatorio;

// Rewrites the dialog's preview unless a rewrite is under way: a rewrite disables the properties column, a control
// that loses the focus then applies its value, and the rewrite under way already shows it.
void ReescreveForaDeOutra(TFConfiguraItemRelatorio& d);

// A chart size: typed and shown in centimetres with one decimal, held in twips, never negative.
class TEditMedida : public tEdit_Real {
public:
    static constexpr double TwipsPorCentimetro = 566.929;
    explicit TEditMedida(QWidget* pai = nullptr);
    double Twips() const { return double(Valor()) * TwipsPorCentimetro; }
    void DefineTwips(double Twips) { DefineValor((long double)(Twips / TwipsPorCentimetro)); }

protected:
    bool KeyPress(QChar& c) override;
};

// The line-style and marker-shape boxes: every entry, and the closed box, drawn by the dialog.
class TComboGrafico : public QComboBox {
public:
    enum tDesenho {
        DesenhoLinha,
        DesenhoMarca
    };
    TComboGrafico(TFConfiguraItemRelatorio* Dialogo, tDesenho Desenho, QWidget* pai);
    void DesenhaEntrada(class QPainter& Canvas, const QRect& Retangulo, int Indice);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TFConfiguraItemRelatorio* dialogo_;
    tDesenho desenho_;
};
