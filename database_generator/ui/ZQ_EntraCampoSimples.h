#pragma once
// The dialog that defines a field holding one value (integer, real, text, memo or date): its title, the
// comment shown to whoever types the data, and the settings of its kind.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TComandosDeEdicao;
class TEditInteiro;
class TPainel;

// The single-field dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoCampoSimples {
    QLineEdit* EditNomeCampo = nullptr;
    QLineEdit* EditComentarioDoCampo = nullptr;
    QLabel* LTamanhoMaximo = nullptr;
    TEditInteiro* EdtTamanhoMaximo = nullptr;
    QLabel* LNDecimais_NLinhasMemo = nullptr;
    QSpinBox* EdtNumDecimais_NumLinhasMemo = nullptr;
    QCheckBox* CBPontosMilhar = nullptr;
    QGroupBox* GBApresentacaoData = nullptr;
    // By the date kind's number: 0 "dia/mês/&ano", 1 "&dia/mês", 2 "&mês/ano".
    QRadioButton* RBData[3] = {};
    QAction* ActAspecto = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnAspecto = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
    TComandosDeEdicao* Comandos = nullptr;
};

class TDialogEntraDadosInput : public QDialog, private TControlesDoCampoSimples {
    Q_OBJECT
public:
    // dono: the main window that the "Aspecto do campo" request goes to.
    explicit TDialogEntraDadosInput(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoCampoSimples& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    int Tipo() const { return tipo_; }
    void PreparaParaTipo(int tipo);
    void LeDoPainel(TPainel* painel);
    void GravaNoPainel(TPainel* painel) const;
    // Hides or shows the "Aspecto do campo" command (hidden while a field is being created).
    void MostraAspecto(bool visivel);
    // The field's name as typed; a name proposed for a new field, selected so that typing replaces it.
    QString NomeDoCampo() const;
    void PropoeNome(const QString& Nome);
    void AtualizaAcoes();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void confirma();
    int tipoDeData() const;
    IDonoDosPaineis* dono_;
    int tipo_ = 0;
};
