#pragma once
// The error dialog of the database programs: an unexpected error is shown and the user chooses to go on,
// restart the program or leave it. It ends only through its three buttons, each confirmed first.
#include <QDialog>
#include <cstdint>
#include <exception>
#include "base/ui/SoParaTestes.h"

class QLabel;
class QPushButton;

// Results of the dialog.
enum : int {
    rfProsseguir = 210,
    rfReiniciarProcessador = 110,
    rfReiniciarGerador = 120,
    rfSair = 310,
};

// The processing-error dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaSaida {
    QLabel* ImageAlerta = nullptr;
    QLabel* L1 = nullptr;
    QLabel* Lerr = nullptr;
    QLabel* LTxt1 = nullptr;
    QLabel* Ltxt2 = nullptr;
    QLabel* L4 = nullptr;
    QPushButton* BtnProsseguir = nullptr;
    QPushButton* BtnRestart = nullptr;
    QPushButton* BtnSairSemGravar = nullptr;
};

class TFExitProcDados : public QDialog, private TControlesDaSaida {
    Q_OBJECT
public:
    // Programa: the module kind of the database program whose error it shows, which it names and restarts.
    explicit TFExitProcDados(uint8_t Programa, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaSaida& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void DefineErro(const QString& texto);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QString NomeDoPrograma;
    void pergunta(const QString& texto, int resultado);
};

// Shows the error of the exception in the dialog of the program of module kind Programa, modally; its result.
int MostraFalhaDeProcessamento(uint8_t Programa, const std::exception& excecao);
