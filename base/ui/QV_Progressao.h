#pragma once
// The single stay-on-top progress window that long operations drive between their steps: a message, a
// percentage bar, optional extra information and an optional interrupt button.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private
// base); callers and tests reach them through Controles().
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
    const TControlesDaProgressao& Controles() const { return *this; }


    int Minimo = 0, Maximo = 0, Posicao = 0;
    int Percentual = 0; // the one shown
    bool Interrompido = false;

    void BtnInterromperClick();

protected:
    void closeEvent(QCloseEvent* e) override; // only FinalizaProgresso removes it
};

// The window while it exists (null otherwise).
TFProgressao* FProgressao();

void IniciaProgresso(const QString& Mensagem, int Minimo, int Maximo, bool PermiteInterromper);
bool AtualizaProgresso(int Posicao);
void AtualizaProgressoPercentual(int Percentual);
bool AvancaProgresso(int Incremento);
void InformaProgresso(const QString& Texto);
void FinalizaProgresso();
