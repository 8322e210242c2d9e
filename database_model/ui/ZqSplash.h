#pragma once
// The splash window of the database programs, shown while a program starts and again as its about box. Each
// program gives its own window (its names and how it lays its labels out); showing, filling and closing it are
// the same in both.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;

// The splash's controls, owned by Qt's tree of widgets; each program's splash lays them out, tests reach them
// through Controles().
struct TControlesDoSplash {
    QFrame* ShapeProgressao = nullptr; // the load bar
    QLabel* LAguarde = nullptr;
    QLabel* LVersaoNum = nullptr;
    QPushButton* btnFechar = nullptr;
    QLabel* ImgLogo = nullptr;
    QLabel* LabelAviso = nullptr; // the maker's notice
    QLabel* LabelWWW = nullptr;
    QLabel* LabelDuvidas = nullptr;
    QLabel* LabelWin = nullptr;
    QLabel* ImageBandeira = nullptr;
    QFrame* ShapeMoldura = nullptr;
    QFrame* Bevel = nullptr;
};

class TFSplashDosBancos : public QDialog, protected TControlesDoSplash {
    Q_OBJECT
public:
    // Versao: the running file's full version, shown in LVersaoNum.
    TFSplashDosBancos(const QString& Titulo, const QString& Versao, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoSplash& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // Enter, Esc and Space close it while it is the about box; the start-up splash ignores keys.
    void DefineTeclasFecham(bool Fecham) { TeclasFecham = Fecham; }
    // The window as the start-up splash (an empty load bar, the wait notice, no close button) or as the about box
    // (a full bar and the close button).
    void MostraComoSplash();
    void MostraComoSobre();
    // The load bar Passo pixels longer; whether it now spans the window.
    void AvancaCarga(int Passo);
    bool CargaCompleta() const;

protected:
    // Lays the labels out on the window's size, before it is first painted.
    virtual void Dispoe() = 0;
    // The parts both programs place alike: the close button 10 pixels from the right and bottom edges, the notice
    // and the flag 10 pixels above the bottom, the support line 65 pixels above it, the logo 8 pixels from the
    // right edge, the bevel 240 pixels narrower than the window with "Para ambientes Windows®" right-aligned to
    // it, the frame over the whole window and the load bar along its bottom.
    void DispoeRodape(int TopoDoBevel);

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    bool TeclasFecham = false;
};

// The start-up splash of one program's run: its main makes one, shows the program's window in it while the
// main window is built and closes it before showing that window; a splash still shown goes with the object.
class TSplashInicial {
public:
    TSplashInicial() = default;
    ~TSplashInicial();
    TSplashInicial(const TSplashInicial&) = delete;
    TSplashInicial& operator=(const TSplashInicial&) = delete;

    // Empty load bar, "Carregando configurações. Por favor, aguarde.", shown without waiting. Takes the window;
    // a splash still shown is closed first.
    void MostraSplashInicial(TFSplashDosBancos* Splash);
    // The load bar grows by 25 pixels a step, with the program's events running, until it spans the window (the
    // first step is always taken).
    void CompletaProgressoDoSplash();
    void FechaSplash();
    // The splash while it is shown.
    TFSplashDosBancos* SplashInicial() const { return splash_; }

private:
    TFSplashDosBancos* splash_ = nullptr;
};
// The splash as the about box: the close button shown, keys close it; shown modally.
void MostraSobreOPrograma(TFSplashDosBancos& Sobre);
