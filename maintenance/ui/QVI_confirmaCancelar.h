#pragma once
// The question before the installation is left unfinished: "Não" (the default) keeps the wizard, "Sim" stops
// it, "Cancelar" keeps it too.
#include <QDialog>

class QPushButton;

class TFConfirmaCancelar : public QDialog {
public:
    explicit TFConfirmaCancelar(QWidget* parent = nullptr);
    QPushButton* BtnNao = nullptr;
    QPushButton* BtnSim = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

// Shows a new dialog modally and gives its result: mrYes, mrNo or mrCancel.
int PerguntaCancelamento(QWidget* Dono);
