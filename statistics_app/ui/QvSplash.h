#pragma once
// The splash window of the statistics program, which is also its about box, with the load bar that the
// report configuration drives while it creates the report items.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TRotuloClicavel;

class TFSplaShOrvan : public QDialog {
    Q_OBJECT
public:
    explicit TFSplaShOrvan(QWidget* pai = nullptr);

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

    // Enter, Esc and space close the window while it is the about box.
    bool TeclasFecham = false;

    // Load bar.
    int TotalDeCarga = 0;
    int CargaFeita = 0;

    void PosicionaLogoNoAviso();
    void AbreEndereco();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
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
