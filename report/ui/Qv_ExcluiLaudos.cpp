/*
 * Lets the user tick entries in a list, with buttons that tick, clear or flip all of them, and
 * closes with mrYes or mrCancel as its result. PreencheLista has to run before the dialog is
 * shown, because showEvent takes the height from the number of entries. The caller then reads the
 * ticks with Marcados, whose indices follow the order of the names it passed in.
 */
#include "report/ui/Qv_ExcluiLaudos.h"

#include "base/core/Servicos.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// Ten entries, for example, give 210 + 18 * 4 = 282 pixels.
int AlturaExcluiLaudos(int Entradas) {
    if (Entradas <= 5) return 210;
    if (Entradas <= 15) return 210 + 18 * (Entradas - 6);
    return 370;
}

QRect GeometriaExcluiLaudos(QPoint Canto, QSize Dialogo, QSize Tela) {
    QRect r(Canto, Dialogo);
    if (Tela.isValid()) {
        // QRect::bottom() is top + height - 1, hence the + 1. A dialog 282 high at y 600 on a
        // screen 800 high would end at 882, so its top goes to 800 - 282 - 40 = 478.
        if (r.bottom() + 1 > Tela.height()) r.moveTop(Tela.height() - Dialogo.height() - 40);
        if (r.right() + 1 > Tela.width()) r.moveLeft(Tela.width() - Dialogo.width() - 6);
    }
    return r;
}

TfExcluiLaudos::TfExcluiLaudos(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("fExcluiLaudos"));
    setWindowTitle(QStringLiteral("Excluir laudos"));
    setMinimumSize(300, 210);
    auto* l = new QHBoxLayout(this);
    ListaTabs = new QListWidget(this);
    ListaTabs->setObjectName(QStringLiteral("ListaTabs"));
    ListaTabs->setFrameShape(QFrame::NoFrame);
    ListaTabs->clear();
    l->addWidget(ListaTabs, 1);
    auto* botoes = new QVBoxLayout;
    const auto botao = [this, botoes](const char* nome, const QString& legenda) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Buttons in a QDialog are auto-default unless told otherwise; with this off, the Enter
        // key presses none of them, the deletion button included.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnSelecionarTodos = botao("btnSelecionarTodos", QStringLiteral("Selecionar todos"));
    BtnDesmarcarTodos = botao("BtnDesmarcarTodos", QStringLiteral("Desmarcar todos"));
    BtnInverterMarcacao = botao("BtnInverterMarcacao", QStringLiteral("Inverter marcados"));
    botoes->addStretch(1);
    BtnConfirmaExclusao = botao("BtnConfirmaExclusao", QStringLiteral(" Excluir laudos\r\nselecionados"));
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"));
    l->addLayout(botoes);
    connect(btnSelecionarTodos, &QPushButton::clicked, this, [this] { btnSelecionarTodosClick(); });
    connect(BtnDesmarcarTodos, &QPushButton::clicked, this, [this] { BtnDesmarcarTodosClick(); });
    connect(BtnInverterMarcacao, &QPushButton::clicked, this, [this] { BtnInverterMarcacaoClick(); });
    connect(BtnConfirmaExclusao, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(300, 210);
}

void TfExcluiLaudos::PreencheLista(const QStringList& Nomes) {
    ListaTabs->clear();
    for (const QString& n : Nomes) {
        auto* item = new QListWidgetItem(n, ListaTabs);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item already belongs to the list, which deletes it on clear(); its check box appears
        // only once a check state is set.
        item->setCheckState(Qt::Unchecked);
    }
}

int TfExcluiLaudos::NumeroDeEntradas() const { return ListaTabs->count(); }

QList<int> TfExcluiLaudos::Marcados() const {
    QList<int> r;
    for (int i = 0; i < ListaTabs->count(); ++i)
        if (ListaTabs->item(i)->checkState() == Qt::Checked) r << i;
    return r;
}

void TfExcluiLaudos::btnSelecionarTodosClick() {
    for (int i = 0; i < ListaTabs->count(); ++i) ListaTabs->item(i)->setCheckState(Qt::Checked);
}

void TfExcluiLaudos::BtnDesmarcarTodosClick() {
    for (int i = 0; i < ListaTabs->count(); ++i) ListaTabs->item(i)->setCheckState(Qt::Unchecked);
}

void TfExcluiLaudos::BtnInverterMarcacaoClick() {
    for (int i = 0; i < ListaTabs->count(); ++i) {
        QListWidgetItem* item = ListaTabs->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TfExcluiLaudos::AjustaTamanhoEPosicao(QSize Tela) {
    if (!Tela.isValid()) {
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) Tela = s->geometry().size();
    }
    // A width above 300 is kept, while the height is worked out again from the list at each call.
    const QSize tamanho(std::max(300, width()), AlturaExcluiLaudos(ListaTabs->count()));
    resize(tamanho);
    // size() is read after the resize, so the position is worked out from the size the dialog
    // really took, its minimum size included.
    move(GeometriaExcluiLaudos(pos(), size(), Tela).topLeft());
}

void TfExcluiLaudos::showEvent(QShowEvent* e) {
    AjustaTamanhoEPosicao();
    QDialog::showEvent(e);
}
