#pragma once
// A status bar made of panels of given widths, as the programs' windows use it: each panel has a width and a
// text, and may be drawn by the owner through OnDrawPanel.
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    struct TPainel {
        int Width = 50;
        QString Text;
    };
    using TDesenhaPainel = std::function<void(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo)>;

    explicit TStatusBar(QWidget* parent = nullptr);

    int NumeroDePaineis() const { return int(paineis_.size()); }
    void AdicionaPainel(int Largura, const QString& Texto = {});
    int LarguraDoPainel(int Indice) const { return paineis_.at(Indice).Width; }
    void DefineLarguraDoPainel(int Indice, int Largura);
    QString TextoDoPainel(int Indice) const { return paineis_.at(Indice).Text; }
    void DefineTextoDoPainel(int Indice, const QString& Texto);
    QRect RetanguloDoPainel(int Indice) const;
    // The panel as the bar draws it by itself: its text, left-aligned with a small margin.
    void DesenhaPainelPadrao(int Indice, QPainter& Canvas, const QRect& Retangulo);

    using TRedimensiona = std::function<void(TStatusBar*)>;
    // Draws a panel in place of the bar's own drawing; empty: the bar draws it.
    TDesenhaPainel& OnDrawPanel() { return onDrawPanel_; }
    const TDesenhaPainel& OnDrawPanel() const { return onDrawPanel_; }
    TRedimensiona& OnResize() { return onResize_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QList<TPainel> paineis_;
    TDesenhaPainel onDrawPanel_;
    TRedimensiona onResize_;
};

// Draws a text whole inside the rectangle, left-aligned: on one line at the font's own size when it fits, else at
// the largest smaller size (down to a legible least) at which it fits on one line, or word-wrapped on lines that
// fit the rectangle's height. A hint is read whole or not at all: cut at the panel's edge it reads as another.
void DesenhaTextoInteiro(QPainter& Canvas, const QRect& Retangulo, const QString& Texto, const QFont& Fonte);

// Index of the first panel whose right edge (widths added from the left) is at or right of Ponto's x; -1 past
// the last panel.
int PainelDaBarraDeStatus(const QPoint& Ponto, const TStatusBar& Barra);

// A progress bar drawn inside one panel of a status bar, for the length of one operation.
class tProgressaoStatusBar {
public:
    // Largura -1 keeps the panel's width; any other value replaces it until the object is destroyed.
    tProgressaoStatusBar(TStatusBar* Barra, int Painel, int Largura);
    ~tProgressaoStatusBar();
    tProgressaoStatusBar(const tProgressaoStatusBar&) = delete;
    tProgressaoStatusBar& operator=(const tProgressaoStatusBar&) = delete;

    // Fraction 0..1; the panel shows it as a percentage with one decimal followed by " %".
    void DefineProgresso(double Fracao);
    double Progresso() const { return fracao_; }
    void DesenhaPainel(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo);

private:
    double fracao_ = 0;
    TStatusBar* barra_;
    int painel_;
    int larguraAnterior_ = -1;
    TStatusBar::TDesenhaPainel desenhoAnterior_;
};
