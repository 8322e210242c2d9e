/*
 * Asks for a password, with or without a confirmation field, in a modal dialog laid out by hand.
 * The constructor creates and connects the controls; Monta then sets the captions, the layout and
 * ComConfirmacao, and has to run before the dialog is shown. That flag decides whether a mismatch
 * counts: VerificaDiferenca shows it while the user types, and done refuses to confirm on it. Both
 * buttons, Escape and the window frame all end in done, and PedeSenha reads the password once the
 * dialog has closed.
 */
#include "base/ui/Qv_PedeSenha.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFormPedeSenha::TFormPedeSenha(QWidget* pai) : QDialog(pai) {
    PainelSenha = new QFrame(this);
    PainelSenha->setGeometry(8, 70, 554, 65);
    LblSenha = new QLabel(PainelSenha);
    LblSenha->setGeometry(4, 8, 220, 20);
    EdtSenha = new QLineEdit(PainelSenha);
    EdtSenha->setGeometry(230, 6, 230, 22);
    EdtSenha->setToolTip(QStringLiteral("Senha para que os dados possam ser acessados ou alterados"));
    LblConfirmacao = new QLabel(PainelSenha);
    LblConfirmacao->setGeometry(4, 38, 220, 20);
    EdtConfirmacao = new QLineEdit(PainelSenha);
    EdtConfirmacao->setGeometry(230, 36, 230, 22);
    EdtConfirmacao->setToolTip(QStringLiteral("Confirmação da senha.\r\nTem que ser igual à senha informada acima"));
    ImgDiferentes = new QLabel(QStringLiteral("≠"), PainelSenha);
    ImgDiferentes->setGeometry(464, 36, 16, 22);
    LblDiferentes = new QLabel(QStringLiteral("Senhas são diferentes"), PainelSenha);
    LblDiferentes->setGeometry(482, 36, 140, 22);
    CBMascarar = new QCheckBox(QStringLiteral("Mascarar senhas"), this);
    CBMascarar->setToolTip(QStringLiteral("Quando este quadro está marcado, os valores digitados na senha e na\r\n"
                                          "confirmação da senha não são mostrados"));
    CBMascarar->setChecked(true);
    auto* aviso = new QLabel(this);
    aviso->setText(QStringLiteral("ATENÇÃO") + "\n" +
                   QStringLiteral("Na senha, letras maiúsculas são consideradas diferentes das minúsculas") + "\n" +
                   QStringLiteral("O espaço pode ser usado na senha, inclusive espaços no início e/ou no final da "
                                  "senha"));
    aviso->setGeometry(8, 4, 554, 60);
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActConfirmar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ActConfirmar, &QAction::triggered, this, [this] { done(mrOk); });
    connect(ActCancelar, &QAction::triggered, this, [this] { done(mrCancel); });
    BtnConfirmar = new QPushButton(ActConfirmar->text(), this);
    BtnCancelar = new QPushButton(ActCancelar->text(), this);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    // A shortcut works only for an action added to a widget. Just the cancel action is added, so
    // Escape closes the dialog while Return and Enter stay free for the event filter to move the
    // focus.
    addAction(ActCancelar);

    connect(CBMascarar, &QCheckBox::toggled, this, [this](bool v) { mascara(v); });
    connect(EdtSenha, &QLineEdit::textChanged, this, [this](const QString& t) {
        // With the password readable, typing it twice proves nothing, so the confirmation follows
        // it. The copy happens only on an edit of the first field; clearing the check box alone
        // leaves the confirmation as it was.
        if (!CBMascarar->isChecked() && ComConfirmacao) EdtConfirmacao->setText(t);
        VerificaDiferenca();
    });
    connect(EdtConfirmacao, &QLineEdit::textChanged, this, [this] { VerificaDiferenca(); });
    // Enter in a field or on the check box moves to the next control.
    for (QWidget* w :
         {static_cast<QWidget*>(EdtSenha), static_cast<QWidget*>(EdtConfirmacao), static_cast<QWidget*>(CBMascarar)})
        w->installEventFilter(this);
    // The box was ticked before its signal was connected, so the fields have to be masked here by
    // hand.
    mascara(true);
}

void TFormPedeSenha::mascara(bool sim) {
    for (QLineEdit* e : {EdtSenha, EdtConfirmacao}) {
        e->setEchoMode(sim ? QLineEdit::Password : QLineEdit::Normal);
        // The bullet of the platform's single-byte code page.
        e->setStyleSheet(sim ? QStringLiteral("lineedit-password-character: 8226;") : QString());
    }
}

// Enter goes from the password to the confirmation, if shown, then to the check box and on to the
// next control in creation order, the confirm button. Returning true consumes the key; otherwise
// the dialog would press its default button from within a field.
bool TFormPedeSenha::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (o == EdtSenha && ComConfirmacao)
                EdtConfirmacao->setFocus();
            else if (o == CBMascarar)
                focusNextChild();
            else
                CBMascarar->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormPedeSenha::Monta(const QIcon& Icone, const QString& Finalidade, const QString& Rotulo, bool Confirmacao) {
    ComConfirmacao = Confirmacao;
    setWindowTitle("  Informe a senha para " + Finalidade);
    setWindowIcon(Icone);
    // The colon added here is cut off again by done, so the two must change together.
    LblSenha->setText(Rotulo + ":");
    LblConfirmacao->setText("Confirme " + LblSenha->text());
    CBMascarar->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(LblConfirmacao), static_cast<QWidget*>(EdtConfirmacao)})
        w->setVisible(Confirmacao);
    PainelSenha->setFixedHeight(Confirmacao ? 65 : 35);
    // Without the confirmation everything below moves up by one row of 30 pixels: the panel
    // shrinks from 65 to 35, the buttons go from 170 to 140 and the client height from 205 to 175.
    // Both layouts keep 9 pixels under the buttons.
    int topo = Confirmacao ? 170 : 140;
    CBMascarar->move(238, PainelSenha->y() + PainelSenha->height() + 2);
    BtnCancelar->setGeometry(570 - 8 - 100, topo, 100, 26);
    BtnConfirmar->setGeometry(BtnCancelar->x() - 4 - 100, topo, 100, 26);
    FixaTamanhoCliente(this, 570, Confirmacao ? 205 : 175);
    // Hides the mismatch sign and text before the first showing, as both fields start out empty
    // and equal.
    VerificaDiferenca();
    EdtSenha->setFocus();
}

void TFormPedeSenha::VerificaDiferenca() {
    // The comparison is exact: "Abc" differs from "abc", and a trailing space counts.
    bool diferentes = ComConfirmacao && EdtSenha->text() != EdtConfirmacao->text();
    ImgDiferentes->setVisible(diferentes);
    LblDiferentes->setVisible(diferentes);
}

// Closing the window by its frame (or any other rejection) is a cancel, which never meets the mismatch check.
void TFormPedeSenha::reject() { done(mrCancel); }

void TFormPedeSenha::done(int r) {
    // Any result but mrCancel is checked, so the user can leave in spite of a mismatch. Returning
    // without calling the base keeps the dialog open with the typed text in place. Two empty
    // fields are equal and pass.
    if (r != mrCancel && ComConfirmacao && EdtSenha->text() != EdtConfirmacao->text()) {
        QString rotulo = LblSenha->text().chopped(1);
        MensagemDlg(rotulo + "  não está igual à confirmação da " + rotulo + "\r\n\r\n" +
                        QStringLiteral("Estas senhas têm que ser iguais. São consideradas diferentes letras "
                                       "maiúsculas e minúsculas.\r\n\r\n") +
                        QStringLiteral("Por favor, digite as senhas novamente"),
                    mtError, mbOK, 0);
        return;
    }
    QDialog::done(r);
}

QString TFormPedeSenha::SenhaDigitada() const { return EdtSenha->text(); }

int PedeSenha(const QIcon& Icone, const QString& Finalidade, const QString& Rotulo, QString& Senha,
              bool ComConfirmacao) {
    TFormPedeSenha f;
    f.Monta(Icone, Finalidade, Rotulo, ComConfirmacao);
    const int r = ExecutaModal(f);
    // Senha is overwritten on cancel too. An empty password can also be confirmed, so callers must
    // go by the returned result, not by an empty Senha.
    Senha = r == mrOk ? f.SenhaDigitada() : QString();
    return r;
}
