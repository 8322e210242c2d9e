#pragma once
// The pieces of the wizard's welcome screen that are drawn by the program: the right bar's gradient with the
// small logo and the vertical name, the window's outline with its top right corner cut off, and the "Vivo"
// picture that fades in by being drawn again and again at a low opacity.
#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QWidget>

// Each of red, green and blue is (p × first + (100 − p) × second) / 100, rounded; p from 0 to 100.
QColor MisturaCores(const QColor& Primeira, const QColor& Segunda, int Porcentagem);
// The colour of pixel row i of a bar of height h: the mix with weight i / h × 100, rounded.
QColor CorDaLinhaDaBarra(const QColor& Primeira, const QColor& Segunda, int Linha, int Altura);
// The window's outline: (0, 0), (w − 64, 0), (w, 48), (w, h), (0, h).
QPolygon PoligonoDaJanela(int Largura, int Altura);

// The two colours of the bar. The welcome screen has no foreground window caption to read them from here: they
// come from the application's palette, the selection colour (the caption's own on the desktops that colour it)
// below and the base colour above.
void CoresDaBarraDeTitulo(QColor& Primeira, QColor& Segunda);

class TBarraLateral : public QWidget {
public:
    explicit TBarraLateral(QWidget* Pai);
    // The gradient's colours: the first at the bottom, the second at the top.
    const QColor& Primeira() const { return primeira_; }
    const QColor& Segunda() const { return segunda_; }
    // Draws the gradient, the logo 20 pixels above the bottom and " Orvan Vivo" turned upwards above it.
    void PintaBarraLateral();
    // The bar as last painted.
    const QImage& Imagem() const { return imagem_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QColor primeira_, segunda_;
    QImage imagem_;
};

// A picture drawn onto the window several times with a constant opacity each time, so that it appears by
// degrees; until the first draw nothing of it shows.
class TImagemEsmaecida : public QWidget {
public:
    TImagemEsmaecida(const QImage& Figura, QWidget* Pai);
    void DesenhaTransparente(int Opacidade); // 0 to 255
    // The whole picture, as it is shown once the welcome screen is left.
    void MostraInteira();
    int Desenhos() const { return desenhos_; }
    const QImage& Imagem() const { return acumulada_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage figura_, acumulada_;
    int desenhos_ = 0;
};

// The "Vivo" picture of the product's logo.
QImage FiguraVivo(int Altura);
