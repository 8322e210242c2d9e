#pragma once
// The processor's splash window, shown while the program starts, which is also its about box.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TFKRQSplash : public QDialog {
    Q_OBJECT
public:
    explicit TFKRQSplash(QWidget* pai = nullptr);

    QFrame* ShapeProgressao = nullptr; // the load bar
    QLabel* LAguarde = nullptr;
    QLabel* LVersaoNum = nullptr;
    QPushButton* btnFechar = nullptr;
    QLabel* ImgLogo = nullptr;
    QLabel* LabelAviso = nullptr;
    QLabel* LabelWWW = nullptr;
    QLabel* LabelDuvidas = nullptr;
    QLabel* LabelWin = nullptr;
    QFrame* ShapeMoldura = nullptr;
    QFrame* Bevel = nullptr;
    // Enter, Esc and Space close it while it is the about box; the start-up splash ignores keys.
    bool TeclasFecham = false;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;
};

// The start-up splash: empty load bar, "Carregando configurações. Por favor, aguarde.", shown without waiting.
void MostraSplashInicial();
// The load bar grows by 25 pixels a step, with the window's events running, until it spans the window.
void CompletaProgressoDoSplash();
void FechaSplash();
// The splash as the about box, shown modally.
void MostraSobreOPrograma();
// The splash while it is shown.
TFKRQSplash* SplashDoKRQ();
