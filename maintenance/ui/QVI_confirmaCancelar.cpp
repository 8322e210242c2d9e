/*
 * Asks in a fixed-size modal dialog whether an unfinished installation should be stopped, each
 * button ending it with its own result code.
 */
#include "maintenance/ui/QVI_confirmaCancelar.h"

#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/ServicosJanelas.h"

#include <QLabel>
#include <QPushButton>

TFConfirmaCancelar::TFConfirmaCancelar(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("  Confirmar cancelamento da instalação"));
    // CustomizeWindowHint drops the default title-bar buttons, so the frame offers no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FixaTamanhoCliente(this, 800, 190);
    auto* texto = new QLabel(this);
    texto->setGeometry(20, 16, 760, 110);
    texto->setWordWrap(true);
    texto->setTextFormat(Qt::RichText);
    texto->setText(QStringLiteral(
        "<p style=\"font-size:14pt\">A instalação do <b><span style=\"color:blue\">ORVAN</span> "
        "<i><span style=\"color:green\">Vivo</span></i></b> ainda não está completa.</p>"
        "<p>O sistema pode não ficar completamente operacional se o processo de instalação for interrompido agora. "
        "Tem certeza de que deseja <b>interromper a instalação</b>? </p>"));
    BtnNao = new QPushButton(QStringLiteral("Não"), this);
    BtnSim = new QPushButton(QStringLiteral("Sim"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    // 800 - 390 - 20 - 20 gives 370: the buttons start at 370, 510 and 650, and the last ends at
    // 780, 20 pixels from the edge.
    int x = 800 - 3 * 130 - 2 * 10 - 20;
    for (QPushButton* b : {BtnNao, BtnSim, BtnCancelar}) {
        b->setGeometry(x, 140, 130, 34);
        x += 140;
    }
    BtnNao->setDefault(true);
    BtnNao->setFocus();
    connect(BtnNao, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BtnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int PerguntaCancelamento(QWidget* Dono) {
    TFConfirmaCancelar dialogo(Dono);
    const int r = ExecutaModal(dialogo);
    // Any other result becomes mrCancel, so a caller that tests for mrYes does not stop the
    // installation because the dialog ended without an answer.
    return r == mrYes || r == mrNo ? r : mrCancel;
}
