#pragma once
// The visible-fields dialog: one row per field with "Visivel" and "Oculto" boxes, keys and clicks to change
// them, the counts, and confirmation (also by Enter) only while some field stays visible.
#include "database_processor/core/Zqshwcp.h"

#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

// The visible-fields dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDosCamposVisiveis {
    QTableWidget* TabelaCampos = nullptr;
    QLabel *LabelNumCampos = nullptr, *LabelCamposVisiveis = nullptr;
    QFrame* PanelAguarde = nullptr;
    QAction *ActConfirma = nullptr, *ActCancela = nullptr, *ActOcultaTodos = nullptr, *ActMostraTodos = nullptr;
    QPushButton *BtnConfirma = nullptr, *BtnCancela = nullptr, *BtnOcultaTodos = nullptr, *BtnMostraTodos = nullptr;
};

class TFSelecionaCamposVisiveis : public QDialog, private TControlesDosCamposVisiveis {
    Q_OBJECT
public:
    TFSelecionaCamposVisiveis(const QStringList& nomes, const QStringList& titulos, const std::vector<bool>& visiveis,
                              QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDosCamposVisiveis& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    TCamposVisiveisDados& Dados() { return dados_; }
    void Atualiza();
    void ContaVisiveis();
    // The list of fields takes the focus (as the dialog opens).
    void FocaListaDeCampos();


protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TCamposVisiveisDados dados_;
};

// 1 confirmed (the fields' flags and the kept visibility take the choice), 2 cancelled (nothing changes).
int SelecionaCamposVisiveis(const QStringList& nomes, const QStringList& titulos, std::vector<bool>& visiveis,
                            TVisibilidadeDosCampos& visibilidade, QWidget* pai = nullptr);
