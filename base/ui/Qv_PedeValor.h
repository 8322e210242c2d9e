#pragma once
// The prompt for one real or integer number.
#include <QDialog>
#include <QIcon>
#include "base/ui/SoParaTestes.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class TEditInteiro;
class tEdit_Real;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoPedeValor {
    QLabel* LPedeValor = nullptr;
    tEdit_Real* EdtReal = nullptr;
    TEditInteiro* EdtInteiro = nullptr;
    QFrame* PainelBotoes = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TFPedeValor : public QDialog, private TControlesDoPedeValor {
    Q_OBJECT
public:
    explicit TFPedeValor(QWidget* pai = nullptr);
    // Lays out the prompt and the edit (real or integer) as the callers want it.
    template <class Chave = TChaveDosTestes> const TControlesDoPedeValor& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    void Monta(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, const QIcon& Icone, bool Real,
               int Casas);
    // The value in the edit that Monta showed.
    long double ValorReal() const;
    void DefineValorReal(long double Valor);
    int ValorInteiro() const;
    void DefineValorInteiro(int Valor);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
};

long double PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, const QIcon& Icone,
                          long double ValorInicial, int Casas, int Topo);
int PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, const QIcon& Icone,
                     int ValorInicial, int Topo);
