#pragma once
// The splash window of the statistics program, which is also its about box, with the load bar that the
// report configuration drives while it creates the report items.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;
class TRotuloClicavel;

// The window's controls, built by the window and owned by Qt's tree of widgets.
struct TControlesDoSplashDoOrvan {
    QLabel* LVersao = nullptr;
    QLabel* LVersaoNum = nullptr;
    QLabel* LCarregaConfig = nullptr;
    QLabel* LNotice = nullptr;
    QLabel* LTagLine1 = nullptr;
    QLabel* LTagLine2 = nullptr;
    QLabel* ImgLogo = nullptr;
    QLabel* ImageGauss = nullptr;
    TRotuloClicavel* LabelDuvidas = nullptr;
    TRotuloClicavel* Labelwww = nullptr;
    QPushButton* btnFechar = nullptr;
    QFrame* BevelRegistro = nullptr;
    QFrame* ShapeMoldura = nullptr;
    QFrame* ShapeTopo = nullptr;
    QFrame* ShapeLoad = nullptr;
    QFrame* Painel = nullptr;
};

// The controls are a private base: the window's code names them as its own, tests read them through Controles().
class TFSplaShOrvan : public QDialog, private TControlesDoSplashDoOrvan {
    Q_OBJECT
public:
    explicit TFSplaShOrvan(QWidget* pai = nullptr);

    template <class Chave = TChaveDosTestes> const TControlesDoSplashDoOrvan& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    void PosicionaLogoNoAviso();
    void AbreEndereco();

    // The splash window's layout while the program starts, shown at once.
    void MostraComoAbertura();
    // The window leaves its load message before it is closed.
    void EncerraAbertura();
    // The about box's layout, with its close button; the caller shows it.
    void PreparaComoSobre();
    // The load bar: Total steps, none done yet; then Feitos of them; then Passos more.
    void IniciaCarga(int Total);
    void PosicionaCarga(int Feitos);
    void AvancaCarga(int Passos) { PosicionaCarga(CargaFeita + Passos); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Enter, Esc and space close the window while it is the about box.
    bool TeclasFecham = false;
    int TotalDeCarga = 0;
    int CargaFeita = 0;
};

// The window while it exists (between AbreSplash and EncerraSplash, or while the about box is open).
TFSplaShOrvan* FSplaShOrvan();

void AbreSplash();
void EncerraSplash();
void MostraSplashComoSobre();
void MostraProgressoDeCarga(int Total);
void PosicionaProgressoDeCarga(int Feitos);
void AvancaProgressoDeCarga(int Passos);

// The maker's web address on the about box.
extern const QString EnderecoDoFabricante;
