/*
 * Shows the fields in a modal table and lets the user choose which stay visible. The choice lives
 * in dados_; clicks, keys and the two buttons for all fields change it there, and Atualiza then
 * redraws the table from it. Confirming closes with 1 and cancelling with 2, and
 * SelecionaCamposVisiveis copies the choice to the caller's data only after 1.
 */
#include "database_processor/ui/Zqshwcp.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/ServicosJanelas.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// dados_ is built before the body runs, because the table takes its number of rows from it.
TFSelecionaCamposVisiveis::TFSelecionaCamposVisiveis(const QStringList& nomes, const QStringList& titulos,
                                                     const std::vector<bool>& visiveis, QWidget* pai)
    : QDialog(pai), dados_(nomes, titulos, visiveis) {
    setWindowTitle(QStringLiteral("Seleciona campos visíveis"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral(" Campos existentes  "), this);
    auto* lg = new QVBoxLayout(grupo);
    ActConfirma = new QAction(QStringLiteral("Confirma seleção de campos"), this);
    ActCancela = new QAction(QStringLiteral("Cancelar"), this);
    ActOcultaTodos = new QAction(QStringLiteral("Todos ocultos"), this);
    ActOcultaTodos->setToolTip(QStringLiteral("Oculta todos os campos (colunas) da tabela"));
    ActMostraTodos = new QAction(QStringLiteral("Todos visíveis"), this);
    ActMostraTodos->setToolTip(QStringLiteral("Coloca visíveis todos os campos (colunas) da tabela"));
    // Text and tip are copied from the action, so the action must have both before this call. The
    // enabled state is not linked, which is why ContaVisiveis sets it on the button too. With
    // autoDefault off, Enter is not handed to one of these buttons as the dialog's default.
    auto botao = [this](QAction* a) {
        auto* b = new QPushButton(a->text(), this);
        b->setToolTip(a->toolTip());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        return b;
    };
    BtnMostraTodos = botao(ActMostraTodos);
    BtnOcultaTodos = botao(ActOcultaTodos);
    LabelNumCampos = new QLabel(grupo);
    LabelCamposVisiveis = new QLabel(grupo);
    auto* lt = new QHBoxLayout;
    lt->addWidget(BtnMostraTodos);
    lt->addWidget(BtnOcultaTodos);
    lt->addStretch();
    lt->addWidget(LabelNumCampos);
    lt->addWidget(LabelCamposVisiveis);
    lg->addLayout(lt);
    TabelaCampos = new QTableWidget(dados_.Linhas(), 3, grupo);
    TabelaCampos->horizontalHeader()->hide();
    TabelaCampos->verticalHeader()->hide();
    TabelaCampos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaCampos->setSelectionMode(QAbstractItemView::SingleSelection);
    TabelaCampos->setColumnWidth(0, 348);
    TabelaCampos->setColumnWidth(1, 111);
    TabelaCampos->setColumnWidth(2, 111);
    // The filter gets the keys before the table does; otherwise the table would use typed letters
    // for its own search among the cells.
    TabelaCampos->installEventFilter(this);
    lg->addWidget(TabelaCampos);
    raiz->addWidget(grupo);
    PanelAguarde = new QFrame(this);
    PanelAguarde->hide();
    BtnConfirma = botao(ActConfirma);
    BtnCancela = botao(ActCancela);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(BtnConfirma);
    lb->addWidget(BtnCancela);
    raiz->addLayout(lb);

    connect(ActConfirma, &QAction::triggered, this, [this] {
        if (dados_.PodeConfirmar()) done(1);
    });
    // Gives 2 instead of the 0 of a plain reject. Closing the window by its title bar still gives
    // 0, and SelecionaCamposVisiveis treats both as cancelled.
    connect(ActCancela, &QAction::triggered, this, [this] { done(2); });
    connect(ActMostraTodos, &QAction::triggered, this, [this] {
        dados_.MostraTodos();
        Atualiza();
    });
    connect(ActOcultaTodos, &QAction::triggered, this, [this] {
        dados_.OcultaTodos();
        Atualiza();
    });
    // Redraws only when dados_ reports that the click had an effect.
    connect(TabelaCampos, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (dados_.Clique(linha, coluna)) Atualiza();
    });
    LabelNumCampos->setText(dados_.TextoDoTotal());
    Atualiza();
    FixaTamanhoCliente(this, 610, 545);
}

bool TFSelecionaCamposVisiveis::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == TabelaCampos && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        // Enter confirms the choice as shown (never a rebuild that drops it).
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // While no confirmation is possible the action is disabled and the trigger does
            // nothing. The key is consumed all the same, so the dialog just stays open.
            ActConfirma->trigger();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            ActCancela->trigger();
            return true;
        }
        const QString t = k->text();
        // Arrow keys and lone modifiers carry no text, so they fall through and still move around
        // the table. A character that dados_ does not accept also goes on to the table.
        if (t.size() == 1 && dados_.Tecla(TabelaCampos->currentRow(), TabelaCampos->currentColumn(), t[0])) {
            Atualiza();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Creates the cells on the first call and reuses them afterwards, so the current cell and the
// scroll position survive a redraw.
void TFSelecionaCamposVisiveis::Atualiza() {
    for (int i = 0; i < dados_.Linhas(); ++i) {
        auto celula = [&](int coluna, const QString& texto, bool marcada) {
            auto* item = TabelaCampos->item(i, coluna);
            if (!item) {
                item = new QTableWidgetItem;
                TabelaCampos->setItem(i, coluna, item);
            }
            item->setText(texto);
            if (coluna > 0) {
                // Leaving out ItemIsUserCheckable stops Qt from flipping the box by itself. The
                // mark changes only through dados_, and the two boxes of a row cannot drift apart.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
                item->setData(Qt::UserRole, dados_.Celula(i, coluna));
            }
        };
        celula(0, dados_.Titulo(i), false);
        // The two boxes show one flag from opposite sides: a hidden field has "Visivel" clear and
        // "Oculto" ticked. Column 0 gets no check state, so the title has no box.
        celula(1, QStringLiteral("Visivel"), !dados_.Oculto(i));
        celula(2, QStringLiteral("Oculto"), dados_.Oculto(i));
    }
    ContaVisiveis();
}

// The action and its button are switched together, since Enter in the table goes through the
// action and a click starts at the button.
void TFSelecionaCamposVisiveis::ContaVisiveis() {
    LabelCamposVisiveis->setText(dados_.TextoDosVisiveis());
    ActConfirma->setEnabled(dados_.PodeConfirmar());
    BtnConfirma->setEnabled(dados_.PodeConfirmar());
}

void TFSelecionaCamposVisiveis::FocaListaDeCampos() { TabelaCampos->setFocus(); }

int SelecionaCamposVisiveis(const QStringList& nomes, const QStringList& titulos, std::vector<bool>& visiveis,
                            TVisibilidadeDosCampos& visibilidade, QWidget* pai) {
    TFSelecionaCamposVisiveis d(nomes, titulos, visiveis, pai);
    // Without the focus on the table, the first keys would not reach the event filter.
    d.FocaListaDeCampos();
    const int r = ExecutaModal(d);
    if (r != 1) return 2;
    // The dialog worked on its own data, so visiveis and visibilidade are untouched until this
    // call.
    d.Dados().Aplica(nomes, visiveis, visibilidade);
    return 1;
}
