#pragma once
// The single stay-on-top progress window that long operations drive between their steps: a message, a
// percentage bar, optional extra information and an optional interrupt button.
#include <QWidget>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDaProgressao {
    QLabel* LExecutando = nullptr;
    QLabel* LabelInfoAdicional = nullptr;
    QFrame* BevelInfo = nullptr;
    QFrame* ShapeProgressao = nullptr;
    QFrame* BarraEvolucao = nullptr;
    QLabel* LPPronto = nullptr;
    QPushButton* BtnInterromper = nullptr;
};

class TFProgressao : public QWidget, private TControlesDaProgressao {
    Q_OBJECT
public:
    explicit TFProgressao(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaProgressao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    int Minimo() const { return minimo_; }
    int Maximo() const { return maximo_; }
    int Posicao() const { return posicao_; }
    int Percentual() const { return percentual_; } // the one shown
    bool Interrompido() const { return interrompido_; }
    void DefineInterrompido(bool Sim) { interrompido_ = Sim; }

    void BtnInterromperClick();

    // The steps the module's functions below drive the one window through: a new operation (its message, its
    // range, whether it may be interrupted), its position (false once interrupted) and its extra information.
    void Inicia(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper);
    bool Atualiza(int Posicao);
    void Informa(const QString& Texto);

protected:
    void closeEvent(QCloseEvent* e) override; // only FinalizaProgresso removes it

private:
    int minimo_ = 0, maximo_ = 0, posicao_ = 0;
    int percentual_ = 0;
    bool interrompido_ = false;
};

// The window while it exists (null otherwise).
TFProgressao* FProgressao();

void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper);
bool AtualizaProgresso(int Posicao);
void AtualizaProgressoPercentual(int Percentual);
bool AvancaProgresso(int Incremento);
void InformaProgresso(const QString& Texto);
void FinalizaProgresso();
