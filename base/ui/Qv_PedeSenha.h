#pragma once
// The prompt for the spreadsheet's own passwords (edit and read), with or without a confirmation field.
#include <QDialog>
#include <QIcon>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog's controls, owned by Qt's tree of widgets. The dialog's code names them as its own (a private
// base); its tests reach them through Controles().
struct TControlesDoPedeSenha {
    QFrame* PainelSenha = nullptr;
    QLabel* LblSenha = nullptr;
    QLineEdit* EdtSenha = nullptr;
    QLabel* LblConfirmacao = nullptr;
    QLineEdit* EdtConfirmacao = nullptr;
    QLabel* ImgDiferentes = nullptr;
    QLabel* LblDiferentes = nullptr;
    QCheckBox* CBMascarar = nullptr;
    QAction* ActConfirmar = nullptr;
    QAction* ActCancelar = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnCancelar = nullptr;
};

class TFormPedeSenha : public QDialog, private TControlesDoPedeSenha {
    Q_OBJECT
public:
    explicit TFormPedeSenha(QWidget* pai = nullptr);
    template <class Chave = TChaveDosTestes> const TControlesDoPedeSenha& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    void Monta(const QIcon& Icone, const QString& Finalidade, const QString& Rotulo, bool Confirmacao);
    QString SenhaDigitada() const;
    // Shows or hides the mismatch marker as the two entries stand.
    void VerificaDiferenca();
    void done(int r) override;
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mascara(bool sim);
    bool ComConfirmacao = false;
};

int PedeSenha(const QIcon& Icone, const QString& Finalidade, const QString& Rotulo, QString& Senha,
              bool ComConfirmacao);
