#pragma once
// The window shown while a restructure copies the records into the new table: the counts, the percentage and a
// bar. The copy reports after every record, so the window repaints only when the percentage changes.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;

// The conversion window's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaConversao {
    QLabel* LabelRegistros = nullptr;
    QLabel* LabelCampos = nullptr;
    QLabel* LabelPercentual = nullptr;
    QFrame* Barra = nullptr;
};

class TDlgAguardeFimConversao : public QDialog, private TControlesDaConversao {
    Q_OBJECT
public:
    explicit TDlgAguardeFimConversao(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaConversao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The percentage shown and the bar, repainted at once; the same percentage again changes nothing.
    void MostraPercentual(int Percentual);
    // The records to convert and the field counts before and after, as the window says them.
    void MostraTamanho(int Registros, int CamposOrigem, int CamposDestino);
    // Repaints done by MostraPercentual.
    int Repinturas() const { return repinturas_; }

private:
    int UltimoPercentual = 100;
    int repinturas_ = 0;
};

// The one window while it exists.
TDlgAguardeFimConversao* JanelaDeConversao();
void IniciaConversao(int registros, int camposOrigem, int camposDestino);
void AtualizaConversao(int percentual);
void FinalizaConversao();
