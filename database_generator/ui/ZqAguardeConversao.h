#pragma once
// The window shown while a restructure copies the records into the new table: the counts, the percentage and a
// bar. The copy reports after every record, so the window repaints only when the percentage changes.
#include <QDialog>

class QFrame;
class QLabel;

class TDlgAguardeFimConversao : public QDialog {
    Q_OBJECT
public:
    explicit TDlgAguardeFimConversao(QWidget* pai = nullptr);
    QLabel* LabelRegistros = nullptr;
    QLabel* LabelCampos = nullptr;
    QLabel* LabelPercentual = nullptr;
    QFrame* Barra = nullptr;
    int UltimoPercentual = 100;
    int Repinturas = 0; // repaints done by AtualizaConversao
};

// The one window while it exists.
TDlgAguardeFimConversao* JanelaDeConversao();
void IniciaConversao(int registros, int camposOrigem, int camposDestino);
void AtualizaConversao(int percentual);
void FinalizaConversao();
