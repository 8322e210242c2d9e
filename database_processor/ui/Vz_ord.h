#pragma once
// The sort dialog: criteria composed from the offered titles, each with its direction, remembered for the
// next use while the database's titles hold them.
#include "database_processor/core/Vz_ord.h"

#include <QDialog>
#include <memory>
#include "base/ui/SoParaTestes.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;
class QPushButton;

// The sort dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles(). The name
// is the processor's own: the sheet's sort dialog is linked into the same program, and two classes of one name are
// one to the linker, which would build either dialog with the other's constructor.
struct TControlesDaOrdenacaoDoBanco {
    QLabel* LabelMessage = nullptr;
    QComboBox* CBCamposExistentes = nullptr;
    QToolButton *SBOrdenaCrescente = nullptr, *SBOrdenaDecrescente = nullptr, *SBRemoveOrdenacao = nullptr;
    QListWidget* LBCriterioOrdenacao = nullptr;
    QPushButton *SBConfirmar = nullptr, *SBCancelar = nullptr;
    QAction *ActOrdenar = nullptr, *ActCancelar = nullptr, *ActOrdenaCrescente = nullptr,
            *ActOrdenaDerescente = nullptr, *ActRemoveOrdenacao = nullptr;
};

class TDlgOrdenabancoDeDados : public QDialog, private TControlesDaOrdenacaoDoBanco {
    Q_OBJECT
public:
    TDlgOrdenabancoDeDados(const QStringList& titulos, const QStringList& nomes, TCriteriosDoDialogo& lembrados,
                           QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaOrdenacaoDoBanco& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    TCriteriosDeOrdenacaoDados& Dados() { return dados_; }
    void AtualizaBotoes();


protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void adiciona(int marca);
    void remove();
    void mostraCriterios(int selecionado);

    TCriteriosDeOrdenacaoDados dados_;
};

// Shows the dialog; on OK the order the criteria ask for (each in its direction) and true. The criteria are
// remembered in `lembrados` in both cases.
bool DialogoOrdenaBancoDeDados(const QStringList& titulos, const QStringList& nomes, TCriteriosDoDialogo& lembrados,
                               TOrdemDosRegistros& ordem);
