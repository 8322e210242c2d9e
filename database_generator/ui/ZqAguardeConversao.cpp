/*
 * Holds a single progress window in a file-level pointer that the free functions manage.
 * IniciaConversao creates and shows it, AtualizaConversao passes percentages to it, and
 * FinalizaConversao destroys it. An update that comes when there is no window is ignored.
 */
#include "database_generator/ui/ZqAguardeConversao.h"

#include <QFrame>
#include <QLabel>
#include <memory>

namespace {
// A pointer taken from JanelaDeConversao is valid only until the next IniciaConversao or
// FinalizaConversao, as both destroy the window held here.
std::unique_ptr<TDlgAguardeFimConversao> janela;
}

TDlgAguardeFimConversao::TDlgAguardeFimConversao(QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("Aguarde o final da conversão dos dados . . ."));
    // With only the title hint the title bar has no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(446, 145);
    auto* texto = new QLabel(QStringLiteral("Transferindo registros do banco de dados para a nova estrutura"), this);
    texto->move(12, 8);
    LabelRegistros = new QLabel(this);
    LabelRegistros->setGeometry(12, 34, 200, 18);
    LabelCampos = new QLabel(this);
    LabelCampos->setGeometry(230, 34, 200, 18);
    LabelPercentual = new QLabel(QStringLiteral("100"), this);
    LabelPercentual->setGeometry(12, 60, 40, 18);
    LabelPercentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QLabel(QStringLiteral("%"), this))->move(56, 61);
    (new QLabel(QStringLiteral("processado"), this))->move(72, 61);
    Barra = new QFrame(this);
    Barra->setStyleSheet(QStringLiteral("background: lime"));
    // The full 200 pixels stand for 100%, in step with the label's "100" and the initial
    // UltimoPercentual. A first report of 100 therefore returns early and still shows the right
    // state.
    Barra->setGeometry(120, 92, 200, 8);
    (new QLabel(QStringLiteral("0%"), this))->move(114, 104);
    (new QLabel(QStringLiteral("50%"), this))->move(210, 104);
    (new QLabel(QStringLiteral("100%"), this))->move(306, 104);
}

TDlgAguardeFimConversao* JanelaDeConversao() { return janela.get(); }

void IniciaConversao(int registros, int camposOrigem, int camposDestino) {
    janela = std::make_unique<TDlgAguardeFimConversao>();
    janela->MostraTamanho(registros, camposOrigem, camposDestino);
    janela->show();
}

void TDlgAguardeFimConversao::MostraTamanho(int Registros, int CamposOrigem, int CamposDestino) {
    LabelRegistros->setText(QString::number(Registros) + QStringLiteral(" Registros"));
    LabelCampos->setText(QStringLiteral("Campos ") + QString::number(CamposOrigem) + QStringLiteral(" >> ") +
                         QString::number(CamposDestino));
}

void TDlgAguardeFimConversao::MostraPercentual(int Percentual) {
    if (Percentual == UltimoPercentual) return;
    LabelPercentual->setText(QString::number(Percentual));
    // Two pixels for each percent: 37 gives 74 of the 200 pixels.
    Barra->resize(2 * Percentual, Barra->height());
    UltimoPercentual = Percentual;
    // repaint() draws at once, whereas update() would wait for the event loop, which may not run
    // while the caller is busy copying.
    LabelPercentual->repaint();
    Barra->repaint();
    ++repinturas_;
}

void AtualizaConversao(int percentual) {
    if (janela) janela->MostraPercentual(percentual);
}

void FinalizaConversao() { janela.reset(); }
