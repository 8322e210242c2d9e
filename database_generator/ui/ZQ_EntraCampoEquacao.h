#pragma once
// The dialog that defines an equation field: name, comment, decimals, thousands separators and the equation,
// typed or assembled from operator buttons and references to the sheet's other fields.
#include <QDialog>
#include "base/ui/SoParaTestes.h"

class IDonoDosPaineis;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TEditInteiro;
class TPainelEquacao;

// The equation dialog's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDaEquacao {
    QLineEdit* EditNomeCampo = nullptr;
    TEditInteiro* EdtNumCasasDecimais = nullptr;
    QLineEdit* EditComentarioDoCampo = nullptr;
    QCheckBox* CBPontosMilhar = nullptr;
    QPlainTextEdit* EdtEquacao = nullptr;
    QComboBox* LBVariaveis = nullptr;
    QPushButton* BtnVariavel = nullptr;
    QList<QPushButton*> BotoesDeOperador;
    QAction* ActAspecto = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnAspecto = nullptr;
    QPushButton* BtnConfirmar = nullptr;
};

class TDlgEditaEquacao : public QDialog, private TControlesDaEquacao {
    Q_OBJECT
public:
    explicit TDlgEditaEquacao(IDonoDosPaineis* dono, QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDaEquacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    void Limpa();
    void LeDoPainel(TPainelEquacao* painel);
    void GravaNoPainel(TPainelEquacao* painel) const;
    void InsereNaEquacao(const QString& texto);
    // The selected variable as a reference, at the caret; nothing without a selection.
    void InsereVariavel();
    void MostraAspecto(bool visivel);
    // The field's name as typed; a name proposed for a new field, selected so that typing replaces it.
    QString NomeDoCampo() const;
    void PropoeNome(const QString& Nome);
    // The variables the equation may name, offered in the list; the equation as typed, and written back.
    void OfereceVariaveis(const QStringList& Variaveis);
    QString Equacao() const;
    void DefineEquacao(const QString& Texto);
    void AtualizaAcoes();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    IDonoDosPaineis* dono_;
};
