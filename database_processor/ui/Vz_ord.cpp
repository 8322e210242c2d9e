/*
 * Runs the modal dialog that composes sort criteria and hands the resulting order to its caller.
 * The criteria live in dados_, not in the widgets: an add or a remove goes there first, and the
 * list is then rebuilt from dados_.Criterios(). AtualizaBotoes afterwards derives the enabled
 * commands and the message from the list's selection and the field box. The box and the list are
 * rival sources for a command, so picking in one drops the choice in the other.
 */
#include "database_processor/ui/Vz_ord.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/QvImagens.h"
#include "base/ui/ServicosJanelas.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TDlgOrdenabancoDeDados::TDlgOrdenabancoDeDados(const QStringList& titulos, const QStringList& nomes,
                                               TCriteriosDoDialogo& lembrados, QWidget* pai)
    : QDialog(pai), dados_(titulos, nomes, lembrados) {
    setWindowTitle(QStringLiteral(" Ordenar banco de dados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LabelMessage = new QLabel(QStringLiteral("Critério ordenação"), this);
    raiz->addWidget(LabelMessage);
    auto* grupo = new QGroupBox(QStringLiteral(" Critérios de ordenação  "), this);
    auto* lg = new QHBoxLayout(grupo);
    lg->addWidget(new QLabel(QStringLiteral("Campo:"), grupo));
    CBCamposExistentes = new QComboBox(grupo);
    // Typed text is accepted but NoInsert keeps it from becoming an item, so the box goes on
    // offering just the given titles.
    CBCamposExistentes->setEditable(true);
    CBCamposExistentes->setInsertPolicy(QComboBox::NoInsert);
    CBCamposExistentes->addItems(dados_.Titulos());
    // Index -1 means no field picked; AtualizaBotoes and remove() both test for it.
    CBCamposExistentes->setCurrentIndex(-1);
    lg->addWidget(CBCamposExistentes, 1);

    ActOrdenar = new QAction(QStringLiteral("Ordenar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActOrdenaCrescente = new QAction(QStringLiteral("Ordenar de forma crescente"), this);
    ActOrdenaDerescente = new QAction(QStringLiteral("Ordena de forma decrescente"), this);
    ActRemoveOrdenacao = new QAction(QStringLiteral("Remove critério ordenação"), this);
    ActOrdenaCrescente->setIcon(QIcon(FImagens()->ImgCrescente()));
    ActOrdenaDerescente->setIcon(QIcon(FImagens()->ImgDecrescente()));
    ActRemoveOrdenacao->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    // A default action lends its button the icon and the enabled state, so AtualizaBotoes switches
    // the action alone for these three.
    auto ferramenta = [&](QAction* a) {
        auto* b = new QToolButton(grupo);
        b->setDefaultAction(a);
        lg->addWidget(b);
        return b;
    };
    SBOrdenaCrescente = ferramenta(ActOrdenaCrescente);
    SBOrdenaDecrescente = ferramenta(ActOrdenaDerescente);
    SBRemoveOrdenacao = ferramenta(ActRemoveOrdenacao);
    LBCriterioOrdenacao = new QListWidget(grupo);
    LBCriterioOrdenacao->setFrameShape(QFrame::Box);
    lg->addWidget(LBCriterioOrdenacao, 1);
    raiz->addWidget(grupo);

    SBConfirmar = new QPushButton(ActOrdenar->text(), this);
    SBCancelar = new QPushButton(ActCancelar->text(), this);
    SBConfirmar->setDefault(true);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(SBConfirmar);
    lb->addWidget(SBCancelar);
    raiz->addLayout(lb);

    connect(ActOrdenar, &QAction::triggered, this, [this] {
        if (!dados_.Criterios().empty()) accept();
    });
    connect(ActCancelar, &QAction::triggered, this, &QDialog::reject);
    // The push buttons merely trigger their actions and don't follow the enabled state, which is
    // why AtualizaBotoes sets SBConfirmar separately.
    connect(SBConfirmar, &QPushButton::clicked, ActOrdenar, &QAction::trigger);
    connect(SBCancelar, &QPushButton::clicked, ActCancelar, &QAction::trigger);
    connect(ActOrdenaCrescente, &QAction::triggered, this, [this] { adiciona(MarcaCrescente); });
    connect(ActOrdenaDerescente, &QAction::triggered, this, [this] { adiciona(MarcaDecrescente); });
    connect(ActRemoveOrdenacao, &QAction::triggered, this, [this] { remove(); });
    connect(CBCamposExistentes, &QComboBox::currentTextChanged, this, [this] { AtualizaBotoes(); });
    // Qt emits activated for a user's choice only, so the setCurrentIndex(-1) made by a click in
    // the list does not come back here and clear the list.
    connect(CBCamposExistentes, &QComboBox::activated, this, [this] {
        // Both are cleared because AtualizaBotoes asks for the selection while remove() passes on
        // the current row.
        LBCriterioOrdenacao->clearSelection();
        LBCriterioOrdenacao->setCurrentRow(-1);
        AtualizaBotoes();
    });
    connect(LBCriterioOrdenacao, &QListWidget::itemClicked, this, [this] {
        CBCamposExistentes->setCurrentIndex(-1);
        AtualizaBotoes();
    });
    connect(LBCriterioOrdenacao, &QListWidget::currentRowChanged, this, [this] { AtualizaBotoes(); });
    LBCriterioOrdenacao->installEventFilter(this);
    mostraCriterios(-1);
    FixaTamanhoCliente(this, 690, 215);
}

// The message depends on whether the list has the focus, and keys can move its selection, so these
// events refresh the state. They are observed, not consumed.
bool TDlgOrdenabancoDeDados::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == LBCriterioOrdenacao && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut ||
                                          evento->type() == QEvent::KeyRelease))
        AtualizaBotoes();
    return QDialog::eventFilter(objeto, evento);
}

// Rows are added in the order of Criterios(), so a row number is also the criterion's index, as
// remove() relies on. The closing update is explicit because setCurrentRow signals nothing when
// the row stays the same, as with -1 on an empty list.
void TDlgOrdenabancoDeDados::mostraCriterios(int selecionado) {
    LBCriterioOrdenacao->clear();
    for (const auto& c : dados_.Criterios()) {
        auto* item = new QListWidgetItem(c.Titulo, LBCriterioOrdenacao);
        item->setIcon(QIcon(c.Marca == MarcaDecrescente ? FImagens()->ImgDecrescente() : FImagens()->ImgCrescente()));
        item->setData(Qt::UserRole, c.Marca);
    }
    LBCriterioOrdenacao->setCurrentRow(selecionado);
    AtualizaBotoes();
}

void TDlgOrdenabancoDeDados::adiciona(int marca) {
    // A negative result leaves the list as it stands; a result of 2 rebuilds it with the third row
    // current.
    const int i = dados_.Adiciona(CBCamposExistentes->currentText(), marca);
    if (i >= 0) mostraCriterios(i);
    AtualizaBotoes();
}

void TDlgOrdenabancoDeDados::remove() {
    // The box's text counts only while the box has a current item.
    const bool daCaixa = CBCamposExistentes->currentIndex() >= 0;
    const int ultimo =
        dados_.Remove(LBCriterioOrdenacao->currentRow(), daCaixa ? CBCamposExistentes->currentText() : QString());
    mostraCriterios(ultimo);
}

void TDlgOrdenabancoDeDados::AtualizaBotoes() {
    // A current row that is not highlighted counts as no selection, hence -1.
    const int selecionado = LBCriterioOrdenacao->currentItem() && LBCriterioOrdenacao->currentItem()->isSelected()
                                ? LBCriterioOrdenacao->currentRow()
                                : -1;
    const auto e = dados_.EstadosDosBotoes(selecionado, CBCamposExistentes->currentIndex() >= 0,
                                           CBCamposExistentes->currentText());
    ActRemoveOrdenacao->setEnabled(e.Remove);
    ActOrdenaCrescente->setEnabled(e.Crescente);
    ActOrdenaDerescente->setEnabled(e.Decrescente);
    ActOrdenar->setEnabled(e.Ordenar);
    SBConfirmar->setEnabled(e.Ordenar);
    LabelMessage->setText(dados_.Mensagem(LBCriterioOrdenacao->hasFocus(), selecionado));
}

bool DialogoOrdenaBancoDeDados(const QStringList& titulos, const QStringList& nomes, TCriteriosDoDialogo& lembrados,
                               TOrdemDosRegistros& ordem) {
    TDlgOrdenabancoDeDados d(titulos, nomes, lembrados);
    const bool ok = ExecutaModal(d) == QDialog::Accepted && !d.Dados().Criterios().empty();
    // After a cancel the caller's `ordem` keeps its earlier value.
    if (ok) ordem = d.Dados().Ordem();
    d.Dados().Lembra();
    return ok;
}
