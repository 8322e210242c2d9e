#pragma once
// The dialog that defines a group of fields (integers, reals, texts, dates or check boxes): the group's title
// and comment, its item names one per line, the columns they are laid out in and the settings of the kind.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TComandosDeEdicao;
class TEditInteiro;
class TPainelGrupo;

// The multiple-field dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDosMultiplos {
    QLineEdit* EditNomeCampo = nullptr;
    QLineEdit* EditComentarioDoCampo = nullptr;
    QPlainTextEdit* MemoOpcoes = nullptr;
    QSpinBox* ContCol = nullptr;
    QLabel* LTamanhoMaximo = nullptr;
    TEditInteiro* EdtTamanhoMaximo = nullptr;
    QLabel* LNumDecimais = nullptr;
    QSpinBox* EdtNumDecimais = nullptr;
    QCheckBox* CBPontosMilhar = nullptr;
    QGroupBox* GBApresentacaoData = nullptr;
    QRadioButton* RBData[3] = {}; // by the date kind's number
    QAction* ActAspecto = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnAspecto = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    TComandosDeEdicao* Comandos = nullptr;
};

class TDialogMultiplosCampos : public QDialog, private TControlesDosMultiplos {
    Q_OBJECT
public:
    explicit TDialogMultiplosCampos(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDosMultiplos& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    int Tipo() const { return tipo_; }
    void PreparaParaTipo(int tipo);
    void LeDoPainel(TPainelGrupo* painel);
    void GravaNoPainel(TPainelGrupo* painel) const;
    // The memo's lines as the panel receives them.
    QStringList Itens() const;
    bool HaNomesRepetidos() const;
    void MostraAspecto(bool visivel);
    // The field's name as typed; a name proposed for a new field, selected so that typing replaces it.
    QString NomeDoCampo() const;
    void PropoeNome(const QString& Nome);
    void AtualizaAcoes();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void confirma();
    IDonoDosPaineis* dono_;
    int tipo_ = 0;
};
