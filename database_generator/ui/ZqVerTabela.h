#pragma once
// The read-only view of an option table's options and values, with the way on to the option-table editor.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class QLabel;
class QPushButton;
class TControleTabelas;
class TEditGrid;

// The table viewer's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoVisor {
    QLabel* PanelNomeTabela = nullptr;
    TEditGrid* Gtabela = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnOk = nullptr;
};

class TfVertabela : public QDialog, private TControlesDoVisor {
    Q_OBJECT
public:
    explicit TfVertabela(TControleTabelas& tabelas, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoVisor& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void MostraTabelaQualitativa(const QString& nome);
    void MostraTabelaDicotomica(const QString& nome);
    bool Qualitativa() const { return qualitativa_; }

private:
    void alteraTabela();
    TControleTabelas& tabelas_;
    bool qualitativa_ = true;
};

// Shows the option-table editor on the page of the kind with the named table selected. The table of that kind
// selected when the editor was confirmed, or empty.
QString EditaTabelaDeOpcoes(TControleTabelas& tabelas, bool qualitativa, const QString& nome, QWidget* pai);
