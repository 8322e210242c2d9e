#pragma once
// Controls of the item dialog's chart page that other files (and the tests) reach: the size edit and the
// owner-drawn chart boxes.
#include "base/ui/Edits.h"

#include <QComboBox>

class TFConfiguraItemRelatorio;

// Rewrites the dialog's preview unless a rewrite is under way: a rewrite disables the properties column, a control
// that loses the focus then applies its value, and the rewrite under way already shows it.
void ReescreveForaDeOutra(TFConfiguraItemRelatorio& d);

// The line-style boxes list "[Nenhuma]" (style 5, no line) first, then styles 0 to 4: the entry of a stored style
// (the first for any other style), and the style of an entry (5 for the first entry or none).
int IndiceTipoLinha(int Estilo);
int TipoLinhaDoIndice(int Indice);

// A chart size held in twips, never negative, typed and shown with one decimal in centimetres, inches or points
// (chosen from the edit's context menu).
class TEditMedida : public tEdit_Real {
    Q_OBJECT
public:
    enum tUnidade {
        Centimetro,
        Polegada,
        Ponto
    };
    static constexpr double TwipsPorCentimetro = 566.929;
    static constexpr double TwipsPorPolegada = 1440;
    static constexpr double TwipsPorPonto = 20;
    static double TwipsDaUnidade(tUnidade Unidade);
    // The unit's short name, as written beside the edits: "cm", "pol", "pt".
    static QString NomeDaUnidade(tUnidade Unidade);

    explicit TEditMedida(QWidget* pai = nullptr);
    // The size shown; while the text is the one a size was shown with, that size itself (a unit change rounds
    // only what is shown, never the size).
    double Twips() const;
    // The value the edit shows for a size (in its unit).
    long double ValorDosTwips(double Twips) const { return (long double)(Twips / TwipsDaUnidade(unidade_)); }
    // Shows a size without the change event.
    void MostraTwips(double Twips);
    tUnidade Unidade() const { return unidade_; }
    // Shows the same size in another unit, without the change event.
    void DefineUnidade(tUnidade Unidade);

signals:
    // The user chose another unit from the context menu.
    void UnidadeEscolhida(int Unidade);

protected:
    bool KeyPress(QChar& c) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    tUnidade unidade_ = Centimetro;
    double twips_ = 0;
    QString textoDosTwips_;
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
