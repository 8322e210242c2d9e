#pragma once
// The sort dialog of the spreadsheet: which column, which direction.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QListWidget;
class QPushButton;
class QRadioButton;

// What the dialog was last left with, kept by the window that sorts so that the next showing starts from it: the
// direction (ascending at first) and the entry chosen at the last closing (0 row numbers, k column k, -1 none).
struct tEscolhaDeOrdenacao {
    bool OrdemCrescente = true;
    int ColunaParaOrdenar = -1;
};

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDaOrdenacao {
    QListWidget* LBColunasDisponiveis = nullptr;
    QRadioButton* RBSentidoCrescente = nullptr;
    QRadioButton* RBSentidoDecrescente = nullptr;
    QAction* ActOrdenar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnOrdenar = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TFOrdenarPlanilha : public QDialog, private TControlesDaOrdenacao {
    Q_OBJECT
public:
    // The dialog shows Escolha and leaves its choice there.
    explicit TFOrdenarPlanilha(tEscolhaDeOrdenacao& Escolha, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaOrdenacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    // "Número das linhas", then the titles of columns 1 .. Quantidade.
    void PreencheColunas(const QStringList& Nomes, int Quantidade);
    void done(int r) override;

private:
    void habilita();

    tEscolhaDeOrdenacao& escolha_;
};
