#pragma once
// The small colour window shown beside the control that asked for a colour: a colour picker with the
// original and selected colours, in five presentations (a plain colour, a font's colour, a font's background,
// a vertical or a horizontal line's colour).
#include "base/core/Cores.h"
#include "base/core/Fonte.h"
#include "base/core/RegistroFonte.h"

#include <QDialog>
#include <QPen>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;
class tColorPicker;

enum tApresentacaoCor : int {
    acFonte = 0,
    acCor = 1,
    acFundoDaFonte = 2,
    acLinhaVertical = 3,
    acLinhaHorizontal = 4,
};

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoSelecionaCor {
    QFrame *ShapeSombra = nullptr, *ShapeMoldura = nullptr, *PanelSelColor = nullptr, *Panel1 = nullptr,
           *PanelInferior = nullptr;
    QFrame *ShOriginal = nullptr, *SHSelecionada = nullptr;
    QLabel *ImgOriginal = nullptr, *ImgSelecionada = nullptr;
    QLabel *LabelCorOriginal = nullptr, *LabelCorSelecionada = nullptr, *LabelFonte = nullptr;
    tColorPicker* ColorPicker = nullptr;
    QPushButton *SBConfirma = nullptr, *SBCancelar = nullptr;
};

class TFSelecionaCor : public QDialog, private TControlesDoSelecionaCor {
    Q_OBJECT
public:
    explicit TFSelecionaCor(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSelecionaCor& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // The colour the caller reads after a confirmation.
    TCor CorEscolhida() const { return corEscolhida_; }

    // Lays the window out for a presentation; the picker starts on Cor as both original and selected colour.
    void PreparaCor(TCor Cor);
    void PreparaFonte(const TFonte& Fonte, TCor CorFundo);
    void PreparaFundoDaFonte(const TFonte& Fonte, TCor CorFundo);
    void PreparaLinha(const QPen& Caneta, bool Vertical, TCor CorFundo);

    void ColorPickerColorChange();
    void SBConfirmaClick();
    void SBCancelarClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pintaFundo(QFrame* Forma, TCor Cor);
    void desenhaLinhas();
    int Apresentacao = acCor;
    TCor corEscolhida_ = 0;
    QPen caneta_;
    TCor fundoDaLinha_ = 0xFFFFFF;
};

// The one window, made on first use and kept for the program's life.
TFSelecionaCor* FSelecionaCor();

// Each shows the window modally with its top-left corner at (X, Y) of the screen; true when the user
// confirmed, the colour then being FSelecionaCor()->CorEscolhida().
bool SelecionaCor(int X, int Y, TCor Cor);
bool SelecionaCorFonte(int X, int Y, const TFonte& Fonte, TCor CorFundo);
bool SelecionaCorFonteRegistro(int X, int Y, tRegistroFonte& Reg);
bool SelecionaCorDoRegistroFonte(int X, int Y, tRegistroFonte& Reg);
bool SelecionaCorLinha(int X, int Y, const QPen& Caneta, bool Vertical, TCor CorFundo);
bool SelecionaCorLinhaSimples(int X, int Y, TCor Cor);
