/*
 * Asks for a column and a direction to sort by and writes both into the caller's
 * tEscolhaDeOrdenacao by reference. PreencheColunas() fills the list and shows the stored
 * direction, so it has to run before the dialog is shown. The direction is stored at the click of
 * a radio button, the column at closing, in done(), whatever the result code.
 */
#include "spreadsheet/ui/QvOrdenacaoPlanilha.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/RTFDialogs.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

TFOrdenarPlanilha::TFOrdenarPlanilha(tEscolhaDeOrdenacao& Escolha, QWidget* pai) : QDialog(pai), escolha_(Escolha) {
    setWindowTitle(QStringLiteral(" Ordenar a planilha"));
    LBColunasDisponiveis = new QListWidget(this);
    LBColunasDisponiveis->setGeometry(8, 8, 240, 209);
    RBSentidoCrescente = new QRadioButton(QStringLiteral("&Crescente"), this);
    RBSentidoCrescente->setGeometry(260, 16, 120, 22);
    RBSentidoDecrescente = new QRadioButton(QStringLiteral("&Decrescente"), this);
    RBSentidoDecrescente->setGeometry(260, 42, 120, 22);
    ActOrdenar = new QAction(QStringLiteral("Ordena planilha"), this);
    ActOrdenar->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    ActCancelar = new QAction(QStringLiteral("Desistir            "), this);
    ActCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(ActOrdenar);
    addAction(ActCancelar);
    connect(ActOrdenar, &QAction::triggered, this, [this] {
        if (ActOrdenar->isEnabled()) done(mrOk);
    });
    connect(ActCancelar, &QAction::triggered, this, [this] { done(mrCancel); });
    BtnOrdenar = new QPushButton(ActOrdenar->text(), this);
    BtnOrdenar->setGeometry(260, 150, 122, 28);
    BtnCancelar = new QPushButton(ActCancelar->text(), this);
    BtnCancelar->setGeometry(260, 186, 122, 28);
    connect(BtnOrdenar, &QPushButton::clicked, ActOrdenar, &QAction::trigger);
    connect(BtnCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    // clicked comes from the user and not from setChecked(), so PreencheColunas() can show the
    // stored direction without writing to it.
    connect(RBSentidoCrescente, &QRadioButton::clicked, this, [this] { escolha_.OrdemCrescente = true; });
    connect(RBSentidoDecrescente, &QRadioButton::clicked, this, [this] { escolha_.OrdemCrescente = false; });
    connect(LBColunasDisponiveis, &QListWidget::currentRowChanged, this, [this] { habilita(); });
    FixaTamanhoCliente(this, 390, 225);
    habilita();
}

void TFOrdenarPlanilha::habilita() {
    // currentRow() is -1 with nothing chosen, as after clear(), and then there is no column to
    // sort by.
    bool sel = LBColunasDisponiveis->currentRow() >= 0;
    ActOrdenar->setEnabled(sel);
    BtnOrdenar->setEnabled(sel);
}

void TFOrdenarPlanilha::PreencheColunas(const QStringList& Nomes, int Quantidade) {
    LBColunasDisponiveis->clear();
    LBColunasDisponiveis->addItem(QStringLiteral("Número das linhas"));
    // Nomes[0] is skipped, so that row k stays column k. With Quantidade 3 and three names, column
    // 3 gets an empty entry.
    for (int c = 1; c <= Quantidade; ++c) LBColunasDisponiveis->addItem(c < Nomes.size() ? Nomes[c] : QString());
    (escolha_.OrdemCrescente ? RBSentidoCrescente : RBSentidoDecrescente)->setChecked(true);
    habilita();
}

void TFOrdenarPlanilha::done(int r) {
    escolha_.ColunaParaOrdenar = LBColunasDisponiveis->currentRow();
    QDialog::done(r);
}
