/*
 * Asks for one number in a modal dialog and gives back what was typed, or the initial value when
 * the user does not confirm. Each entry function puts the dialog on the stack, calls Monta, loads
 * the initial value and runs it through ExecutaModal. Monta creates either the real or the integer
 * edit, so it must run before the value accessors, and the accessor used must match its Real
 * argument.
 */
#include "base/ui/Qv_PedeValor.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"

#include <algorithm>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

TFPedeValor::TFPedeValor(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Informe o valor desejado "));
    resize(585, 92);
    LPedeValor = new QLabel(this);
    PainelBotoes = new QFrame(this);
    PainelBotoes->setFixedHeight(26);
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    // Return is the main key and Enter the keypad's; both confirm. The buttons trigger the same
    // actions, so keyboard and mouse end in the same done().
    ActConfirmar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(ActConfirmar);
    addAction(ActCancelar);
    connect(ActConfirmar, &QAction::triggered, this, [this] { done(mrOk); });
    connect(ActCancelar, &QAction::triggered, this, [this] { done(mrCancel); });
    BtnConfirmar = new QPushButton(ActConfirmar->text(), PainelBotoes);
    BtnCancelar = new QPushButton(ActCancelar->text(), PainelBotoes);
    for (auto* b : {BtnConfirmar, BtnCancelar}) b->setFixedSize(100, 24);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
}

void TFPedeValor::Monta(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, const QIcon& Icone,
                        bool Real, int Casas) {
    setWindowTitle(Legenda);
    move(Esquerda, Topo);
    if (Icone.isNull())
        setWindowFlag(Qt::Tool, true);
    else
        setWindowIcon(Icone);
    LPedeValor->setText(Pergunta);
    LPedeValor->adjustSize();
    LPedeValor->move(8, 7);
    QWidget* edit = nullptr;
    if (Real) {
        EdtReal = new tEdit_Real(this);
        EdtReal->DefinePontosDeMilhar(false);
        EdtReal->DefineCasasDecimais(Casas);
        edit = EdtReal;
    } else {
        EdtInteiro = new TEditInteiro(this);
        EdtInteiro->DefinePontosDeMilhar(false);
        edit = EdtInteiro;
    }
    // The label was fitted to its text just above, so its width is final here. A question 120
    // pixels wide puts the edit at 8 + 120 + 20 = 148.
    edit->move(LPedeValor->x() + LPedeValor->width() + 20, 4);
    setMinimumSize(edit->x() + edit->width() + 40, 100);
    resize(std::max(width(), minimumWidth()), Real ? 85 : 100);
    MantemNaTela(this);
    edit->setFocus();
}

void TFPedeValor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    MantemNaTela(this);
}

void TFPedeValor::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The buttons are placed from the right edge: in a 585 pixel window Cancelar goes to 585 - 102
    // = 483 and Confirmar to 483 - 102 = 381.
    PainelBotoes->setGeometry(0, height() - 26, width(), 26);
    BtnCancelar->move(PainelBotoes->width() - 2 - 100, 0);
    BtnConfirmar->move(BtnCancelar->x() - 2 - 100, 0);
}

// Precondition for these four: EdtReal exists only after Monta with Real true, EdtInteiro only
// after Monta with Real false. The other pointer stays null and is not checked.
long double TFPedeValor::ValorReal() const { return EdtReal->Valor(); }
void TFPedeValor::DefineValorReal(long double Valor) { EdtReal->DefineValor(Valor); }
int TFPedeValor::ValorInteiro() const { return EdtInteiro->Valor(); }
void TFPedeValor::DefineValorInteiro(int Valor) { EdtInteiro->DefineValor(Valor); }

long double PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, const QIcon& Icone,
                          long double ValorInicial, int Casas, int Topo) {
    TFPedeValor f;
    f.Monta(Legenda, Pergunta, Esquerda, Topo, Icone, true, Casas);
    f.DefineValorReal(ValorInicial);
    // Any result but mrOk returns the initial value, so the caller cannot tell a cancel from a
    // confirmed but unchanged number.
    return ExecutaModal(f) == mrOk ? f.ValorReal() : ValorInicial;
}

int PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, const QIcon& Icone,
                     int ValorInicial, int Topo) {
    TFPedeValor f;
    f.Monta(Legenda, Pergunta, Esquerda, Topo, Icone, false, 0);
    f.DefineValorInteiro(ValorInicial);
    return ExecutaModal(f) == mrOk ? f.ValorInteiro() : ValorInicial;
}
