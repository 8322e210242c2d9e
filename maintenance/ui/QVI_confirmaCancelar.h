#pragma once
// The question before the installation is left unfinished: "Não" (the default) keeps the wizard, "Sim" stops
// it, "Cancelar" keeps it too.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QPushButton;

// The dialog's buttons, owned by Qt's tree of widgets. The dialog's code names them as its own (a private base);
// tests reach them through Controles().
struct TControlesDaConfirmacao {
    QPushButton* BtnNao = nullptr;
    QPushButton* BtnSim = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TFConfirmaCancelar : public QDialog, private TControlesDaConfirmacao {
public:
    explicit TFConfirmaCancelar(QWidget* parent = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaConfirmacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
};

// Shows a new dialog modally and gives its result: mrYes, mrNo or mrCancel.
int PerguntaCancelamento(QWidget* Dono);
