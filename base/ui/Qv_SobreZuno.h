#pragma once
// The about box of the suite's programs.
#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <functional>
#include "base/ui/SoParaTestes.h"

class QPushButton;
class QFrame;

// A label that answers clicks, for the links and the logo pictures.
class TRotuloClicavel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Clicado();
    void ClicadoDuasVezes();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// The module the box describes; the e-mail links name it.
extern QString TextoDoModulo;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoSobre {
    QPushButton* btnFechar;
    TRotuloClicavel* LZuno;
    QLabel* LTelefone;
    TRotuloClicavel* LEmailVendas;
    TRotuloClicavel* LEmailSuporte;
    TRotuloClicavel* Labelwww;
    TRotuloClicavel* LabelCriticasESugestoes;
    TRotuloClicavel* LabelDownload;
    TRotuloClicavel* ImageDesde1990;
    TRotuloClicavel* ImageBandeira;
    TRotuloClicavel* ImgLogo;
    QFrame* PanelOrvanVizi;
    QFrame* PanelGeradorVizi;
    QFrame* PanelProcessadorVizi;
};

class TFormSobreaZuno : public QDialog, private TControlesDoSobre {
    Q_OBJECT
public:
    explicit TFormSobreaZuno(QWidget* parent = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSobre& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void btnFecharClick();
    void LEmailVendasClick();
    void LEmailSuporteClick();
    void LabelCriticasESugestoesClick();
    void LabelDownloadClick();
    void LogotipoZunoClick();

    // Shows the module's panel 10 pixels from the right edge and sets TextoDoModulo; false for an unknown
    // module (no panel, text unchanged).
    bool PreparaModulo(int Modulo);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QFrame* painelVisivel_ = nullptr;
};

// Modulo: 0 the statistics program, 1 the database generator, 2 the database processor.
void MostraSobre(int Modulo);
