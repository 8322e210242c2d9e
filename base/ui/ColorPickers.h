#pragma once
// A self-drawn colour picker: a hue bar, a saturation-value square (or a palette of the hue's tints and
// shades), sixteen standard colours, the original and selected colours side by side, the red, green and blue
// values typed in, and an optional opacity bar.
#include "base/core/Cores.h"
#include "base/core/ModeloDeCores.h"

#include <QFrame>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The picker's typed values and mode button, owned by Qt's tree of widgets. The picker's code names them as its
// own (a private base); its hosts and tests reach them through Controles().
struct TControlesDoColorPicker {
    QLineEdit *EditR = nullptr, *EditG = nullptr, *EditB = nullptr, *EditHex = nullptr;
    QToolButton* BotaoModo = nullptr;
};

class tColorPicker : public QFrame, private TControlesDoColorPicker {
    Q_OBJECT
public:
    explicit tColorPicker(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoColorPicker& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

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

    // Told when the user changes the selected colour, and when he double-clicks the picker; empty: not told.
    std::function<void()>& OnColorChange() { return onColorChange_; }
    std::function<void()>& OnDblClick() { return onDblClick_; }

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
    std::function<void()> onColorChange_, onDblClick_;
};
