#pragma once
// The error dialog for the error after the one the main dialog showed: the program may be past saving, so it
// offers only to stay, to restart empty or to quit.
#include <QDialog>
#include <exception>

class QLabel;
class QPushButton;

class TFExitProcAlternativa : public QDialog {
    Q_OBJECT
public:
    explicit TFExitProcAlternativa(QWidget* pai = nullptr);

    // The error's own text, beside the title.
    void DefineTextoDoErro(const QString& Texto);

    // Its close box and Escape answer 2, which counts as staying.
    void reject() override;

private:
    QLabel* ImageAlerta = nullptr;
    QLabel* L1 = nullptr;
    QLabel* L2 = nullptr;
    QLabel* L4 = nullptr;
    QLabel* Lerr = nullptr;
    QPushButton* BtnProsseguir = nullptr;
    QPushButton* BtnRestart = nullptr;
    QPushButton* BtnSairSemGravar = nullptr;
};

// Shows the dialog modally for Excecao; 100 restart empty, 200 or 2 (its close box) stay, 300 leave.
int MostraErroDeRecuperacao(QWidget* Janela, std::exception_ptr Excecao);
