/*
 * Builds the dialog for a comment field and carries its text, alignment and aspect to and from a
 * comment panel. The radio buttons hold the choices, and a panel's number is the button's index
 * plus one in both directions. Prepara sets the defaults, LeDoPainel lays a panel's values over
 * them, and GravaNoPainel writes back what is checked. The dialog itself never touches a panel on
 * confirming: the caller does so after it closes.
 */
#include "database_generator/ui/Zq_comm.h"

#include "database_generator/ui/ZqComandosDosCampos.h"
#include "database_model/ui/Zq_ctrl.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Turns the checked button into the panel's number: the second of the three gives 2. Gives 0 when
// none is checked.
int marcado(QRadioButton* const (&botoes)[3]) {
    for (int i = 0; i < 3; ++i)
        if (botoes[i]->isChecked()) return i + 1;
    return 0;
}
} // namespace

TDlgEntraComentarios::TDlgEntraComentarios(IDonoDosPaineis* dono, QWidget* pai) : QDialog(pai), dono_(dono) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral(" Campo de Comentário"));
    setFixedSize(520, 295);

    auto* lTexto = new QLabel(QStringLiteral("Texto:"), this);
    lTexto->move(8, 6);
    EdtTextoDoComentario = new QPlainTextEdit(this);
    EdtTextoDoComentario->setGeometry(8, 24, 504, 80);

    auto* gAlinhamento = new QGroupBox(QStringLiteral(" Alinhamento "), this);
    gAlinhamento->setGeometry(8, 110, 120, 120);
    const char* alinhamentos[] = {"Esquerda", "Centro", "Direita"};
    for (int i = 0; i < 3; ++i) {
        // The group box is the parent, which makes the three buttons exclusive among themselves
        // only. With the dialog as common parent, choosing an aspect would uncheck the alignment.
        RBAlinhamento[i] = new QRadioButton(QString::fromUtf8(alinhamentos[i]), gAlinhamento);
        RBAlinhamento[i]->setGeometry(10, 24 + 30 * i, 100, 22);
    }

    auto* gAspecto = new QGroupBox(QStringLiteral("Aspecto"), this);
    gAspecto->setGeometry(136, 110, 376, 140);
    const char* aspectos[] = {"Saliente    »", "Rebaixado »", "Moldura    »"};
    for (int i = 0; i < 3; ++i) {
        // The captions hold a character outside ASCII, so they are decoded as UTF-8. Buttons fall
        // at y 24, 62 and 100, level with the samples at 22, 60 and 98.
        RBAspecto[i] = new QRadioButton(QString::fromUtf8(aspectos[i]), gAspecto);
        RBAspecto[i]->setGeometry(10, 24 + 38 * i, 110, 30);
        Amostra[i] = new QFrame(gAspecto);
        Amostra[i]->setGeometry(124, 22 + 38 * i, 244, 34);
        auto* texto = new QLabel(QStringLiteral("Comentário para auxiliar o preenchimento dos dados"), Amostra[i]);
        QFont negrito = texto->font();
        negrito.setBold(true);
        texto->setFont(negrito);
        texto->setWordWrap(true);
        texto->setAlignment(Qt::AlignCenter);
        texto->setGeometry(4, 2, 236, 30);
        // Both the frame and its label are watched, because the label covers nearly the whole
        // frame and receives the clicks made on it.
        Amostra[i]->installEventFilter(this);
        texto->installEventFilter(this);
    }
    // The bevels of the three aspects: raised; lowered inside without an outer bevel; lowered inside a raised one.
    Amostra[0]->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Amostra[1]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Amostra[2]->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Amostra[2]->setLineWidth(1);
    Amostra[2]->setMidLineWidth(1);

    ActAspecto = new QAction(QStringLiteral("Aspecto do campo"), this);
    ActAspecto->setToolTip(QStringLiteral("Configura as fontes e cores do campo "));
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    connect(ActAspecto, &QAction::triggered, this, [this] { PedeAspectoDoCampo(dono_); });
    connect(ActConfirmar, &QAction::triggered, this, &QDialog::accept);
    connect(ActCancelar, &QAction::triggered, this, &QDialog::reject);
    // The button copies the action's text once and isn't bound to it: later changes to the
    // action's text or visibility don't reach the button by themselves.
    BtnAspecto = new QPushButton(ActAspecto->text(), this);
    BtnAspecto->setToolTip(ActAspecto->toolTip());
    BtnAspecto->setGeometry(172, 258, 130, 28);
    auto* confirmar = new QPushButton(ActConfirmar->text(), this);
    confirmar->setGeometry(308, 258, 100, 28);
    confirmar->setDefault(true);
    auto* cancelar = new QPushButton(ActCancelar->text(), this);
    cancelar->setGeometry(412, 258, 100, 28);
    connect(BtnAspecto, &QPushButton::clicked, ActAspecto, &QAction::trigger);
    connect(confirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(cancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    // Must come last, since it uses the text box and both sets of radio buttons.
    Prepara();
}

// A click on a sample chooses the aspect beside it. A press on the second sample's label finds
// Amostra[1] as its parent and checks RBAspecto[1], which unchecks the other two. The event is
// then passed on, not consumed.
bool TDlgEntraComentarios::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 3; ++i)
            if (objeto == Amostra[i] || objeto->parent() == Amostra[i]) RBAspecto[i]->setChecked(true);
    return QDialog::eventFilter(objeto, e);
}

void TDlgEntraComentarios::Prepara() {
    EdtTextoDoComentario->clear();
    EdtTextoDoComentario->setFocus();
    // Index 1 is number 2 in both groups: centred text and the lowered aspect. With one button
    // checked in each group, GravaNoPainel has a number from 1 to 3 to write.
    RBAlinhamento[1]->setChecked(true);
    RBAspecto[1]->setChecked(true);
}

void TDlgEntraComentarios::LeDoPainel(TPainelComentario* painel) {
    EdtTextoDoComentario->setPlainText(painel->Hint());
    // A number outside 1 to 3 would index past the array, so it is skipped and the button already
    // checked stays, the default one after Prepara.
    if (painel->Alinhamento() >= 1 && painel->Alinhamento() <= 3)
        RBAlinhamento[painel->Alinhamento() - 1]->setChecked(true);
    if (painel->TipoMoldura() >= 1 && painel->TipoMoldura() <= 3)
        RBAspecto[painel->TipoMoldura() - 1]->setChecked(true);
}

void TDlgEntraComentarios::GravaNoPainel(TPainelComentario* painel) const {
    painel->DefineHint(EdtTextoDoComentario->toPlainText());
    painel->DefineAlinhamento(static_cast<uint8_t>(marcado(RBAlinhamento)));
    painel->DefineTipoMoldura(static_cast<uint8_t>(marcado(RBAspecto)));
}

// Action and button are hidden separately because nothing links their visibility.
void TDlgEntraComentarios::MostraAspecto(bool visivel) {
    ActAspecto->setVisible(visivel);
    BtnAspecto->setVisible(visivel);
}
