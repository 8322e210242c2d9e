#pragma once
// A self-drawn colour picker: a hue bar, a saturation-value square (or a palette of the hue's tints and
// shades), sixteen standard colours, the original and selected colours side by side, the red, green and blue
// values typed in, and an optional opacity bar.
#include "base/core/Cores.h"
#include "base/core/ModeloDeCores.h"

#include <QFrame>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

class tColorPicker : public QFrame {
    Q_OBJECT
public:
    explicit tColorPicker(QWidget* pai = nullptr);

    bool AlphaMode() const { return alfaVisivel_; }
    void DefineAlphaMode(bool Visivel);
    TCor CorOriginal() const;
    void DefineCorOriginal(TCor Cor);
    TCor CorSelecionada() const;
    // Sets the selected colour and keeps the original.
    void DefineCorSelecionada(TCor Cor);
    int Alfa() const { return alfa_; }
    void AtribuiCorComAlfa(TCor Cor, int Alfa, bool ManterOriginal);
    bool ModoPaleta() const { return paleta_; }
    void DefineModoPaleta(bool Paleta);

    std::function<void()> OnColorChange;
    std::function<void()> OnDblClick;

    QLineEdit *EditR, *EditG, *EditB, *EditHex;
    QToolButton* BotaoModo;

    // The places of the parts, for drawing and for the mouse (and for tests that click on them).
    QRect Quadrado() const;
    QRect BarraDeMatiz() const;
    QRect BarraDeAlfa() const;
    QRect Previa() const;
    QRect CorPadrao(int Indice) const; // 0 to 15: black, white, grey, silver, maroon, red ...
    static TCor CorPadraoDoIndice(int Indice);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum tArrasto {
        arNenhum,
        arQuadrado,
        arMatiz,
        arAlfa
    };
    void posiciona();
    void defineRGB(const tRGB& Cor, bool AtualizaHSV = true);
    void atualizaEdits();
    void arrasta(const QPoint& Ponto);
    void aplicaEdit(QLineEdit* Edit);
    void mudou();

    tRGB rgb_;
    tHSV hsv_;
    int alfa_ = 255;
    tRGB original_;
    int alfaOriginal_ = 255;
    bool alfaVisivel_ = false;
    bool paleta_ = false;
    tArrasto arrasto_ = arNenhum;
    bool digitando_ = false;
    bool botaoPressionado_ = false;
    QLabel *rotuloR_, *rotuloG_, *rotuloB_;
};
