/*
 * Shows the charts of a multi-chart item as grid rows and lets the user include, exclude and
 * reorder them before the item is changed. Inclusion flags are written at once to the dialog's
 * copy of the list, but a new order lives only in the grid: each row carries the index of its
 * chart in that copy, and the copy itself is not reordered. Buttons, menu, double clicks and keys
 * end in the same few methods, which also note whether the selection or the order changed. The
 * item must be set before the grid is filled, and only after mrOk are order and flags merged back
 * into it.
 */
#include "report/ui/QVSelecionaMultiGraficos.h"

#include "base/core/Servicos.h"
#include "base/ui/QvImagens.h"
#include "platform/processos/Sistema.h"
#include "regression/core/GradeSistema.h"
#include "regression/core/QVSistema.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These texts are also the state of a row: the toggle, the menu and the inclusion picture compare
// the cell with them, so cells must be written with these constants.
const QString TextoSim = QStringLiteral("SIM");
const QString TextoNao = QStringLiteral("NÃO");

// The kind of the variable of a sample column, -1 without one: the spreadsheet's, else the fitted system's grid.
int tipoDaColuna(const tContextoDosItens& Contexto, int Coluna) {
    const TGridOrvanDados* p = Contexto.PlanilhaComVariaveis();
    // Column 0 and columns past the last one are left to the fitted system's grid.
    if (p && Coluna >= 1 && Coluna < p->ColCount()) {
        const TVariavel* v = p->VariavelDaColuna(Coluna);
        // A spreadsheet column in range settles the answer: without a variable it gives -1 and the
        // system's grid isn't asked.
        return v ? v->Tipo : -1;
    }
    const TSistema* s = Contexto.Estado.Sistema();
    if (s && s->Grade && Coluna >= 1 && s->Grade->TemVariavel(Coluna)) return s->Grade->TipoDaVariavel(Coluna);
    return -1;
}

// figuraDoTipo matches these exact texts, so a caption changed here must change there too. Kinds
// not listed, -1 among them, give an empty text.
QString textoDoTipo(int Tipo) {
    switch (Tipo) {
    case tvNumerica: return QStringLiteral("Numérica");
    case tvQualitativa: return QStringLiteral("Qualitativa");
    case tvDicotomica: return QStringLiteral("Dicotômica");
    case tvEquacao: return QStringLiteral("Equação");
    case tvData: return QStringLiteral("Data");
    case tvTexto: return QStringLiteral("Texto");
    case 6: return QStringLiteral("?");
    default: return {};
    }
}

// The picture of a variable kind beside the names; none for a pair of kinds or a kind without one.
int figuraDoTipo(const QString& Tipo) {
    if (Tipo == QLatin1String("Numérica")) return 209;
    if (Tipo == QLatin1String("Qualitativa")) return 211;
    if (Tipo == QLatin1String("Dicotômica")) return 212;
    if (Tipo == QLatin1String("Equação")) return 213;
    if (Tipo == QLatin1String("Data")) return 210;
    return -1;
}

// An index outside the picture list, such as the -1 of figuraDoTipo, gives an empty icon, which
// clears the cell's picture.
QIcon figura(int Indice) {
    const QList<QPixmap>& bmps = FImagens()->bmps();
    return Indice >= 0 && Indice < bmps.size() ? QIcon(bmps[Indice]) : QIcon();
}

// Three of the four numbers are shown: 4, 2, 7 and 15 give "4.2.7". When the version can't be read
// the text is empty and the window title shows empty brackets.
QString versao() {
    uint16_t maior = 0, menor = 0, revisao = 0, compilacao = 0;
    if (!VersaoDoPrograma(maior, menor, revisao, compilacao)) return {};
    return QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(revisao);
}

} // namespace

// Builds the controls and connects them; the grid has no rows until MontaGrade. Signals of the
// table count rows from 0 while this class's methods count from 1, hence the + 1 in the handlers.
TFSelecionaMultiGraficos::TFSelecionaMultiGraficos(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FSelecionaMultiGraficos"));
    setWindowTitle(QStringLiteral("Selecionar gráficos a incluir no laudo") + QStringLiteral("      [") + versao() +
                   QLatin1Char(']'));
    resize(560, 180);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    GridGraficosDisponiveis = new QTableWidget(0, 4, this);
    GridGraficosDisponiveis->setObjectName(QStringLiteral("GridGraficosDisponiveis"));
    GridGraficosDisponiveis->setHorizontalHeaderLabels({QString(), QStringLiteral("Variáveis deste gráfico"),
                                                        QStringLiteral("Tipo da\nvariável"),
                                                        QStringLiteral("Incluir\nno laudo")});
    QFont negrito = GridGraficosDisponiveis->horizontalHeader()->font();
    negrito.setBold(true);
    GridGraficosDisponiveis->horizontalHeader()->setFont(negrito);
    GridGraficosDisponiveis->horizontalHeader()->setFixedHeight(35);
    GridGraficosDisponiveis->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridGraficosDisponiveis->setColumnWidth(0, 24);
    GridGraficosDisponiveis->setColumnWidth(2, 120);
    GridGraficosDisponiveis->setColumnWidth(3, 70);
    GridGraficosDisponiveis->verticalHeader()->hide();
    GridGraficosDisponiveis->verticalHeader()->setSectionsMovable(true);
    GridGraficosDisponiveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridGraficosDisponiveis->setSelectionMode(QAbstractItemView::SingleSelection);
    // No typing in the cells: the SIM/NÃO text must change only together with the flag in
    // GraficosDoItem.
    GridGraficosDisponiveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGraficosDisponiveis->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees key presses before the table does, so Enter, Space, Insert and Delete can
    // act on the chart of the current row.
    GridGraficosDisponiveis->installEventFilter(this);
    raiz->addWidget(GridGraficosDisponiveis, 1);

    auto* linha = new QHBoxLayout;
    BtnMoveUp = new QPushButton(QStringLiteral("▲"), this);
    BtnMoveUp->setToolTip(QStringLiteral("Coloca gráfico selecionado uma posição acima na lista de gráficos"));
    btnMoveDown = new QPushButton(QStringLiteral("▼"), this);
    btnMoveDown->setToolTip(QStringLiteral("Coloca gráfico selecionado uma posição abaixo na lista de gráficos"));
    LabelOrdem = new QLabel(QStringLiteral("Mova as linhas p/ definir a ordem dos gráficos"), this);
    BtnIncluirTodos = new QPushButton(QStringLiteral("Incluir todos os gráficos"), this);
    BtnRetirarTodos = new QPushButton(QStringLiteral("Retirar todos os gráficos"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirma seleção"), this);
    // Push buttons in a QDialog are auto-default, so Enter could press one of them; in this dialog
    // Enter toggles a chart.
    for (QPushButton* b : {BtnMoveUp, btnMoveDown, BtnIncluirTodos, BtnRetirarTodos, BtnCancelar, BtnConfirmar})
        b->setAutoDefault(false);
    BtnMoveUp->setFixedWidth(28);
    btnMoveDown->setFixedWidth(28);
    linha->addWidget(BtnMoveUp);
    linha->addWidget(btnMoveDown);
    linha->addWidget(LabelOrdem, 1);
    linha->addWidget(BtnIncluirTodos);
    linha->addWidget(BtnRetirarTodos);
    linha->addWidget(BtnCancelar);
    linha->addWidget(BtnConfirmar);
    raiz->addLayout(linha);

    Actcancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActConfirmar = new QAction(QStringLiteral("Confirma seleção"), this);
    ActIncluirGrafico = new QAction(QStringLiteral("Incluir este gráfico no laudo"), this);
    ActNaoIncluirGrafico = new QAction(QStringLiteral("Não mostrar este gráfico no laudo"), this);
    PopSelecaoVariavel = new QMenu(this);
    PopSelecaoVariavel->addAction(ActIncluirGrafico);
    // A separate entry, as one action can't have two captions. ActNaoIncluirGrafico isn't in the
    // menu itself; hiding or showing it hides or shows this entry through its changed signal.
    QAction* retirar = PopSelecaoVariavel->addAction(QStringLiteral("Retirar este gráfico do laudo"));
    PopSelecaoVariavel->addSeparator();
    QAction* todos = PopSelecaoVariavel->addAction(QStringLiteral("Incluir todos os gráficos"));
    QAction* nenhum = PopSelecaoVariavel->addAction(QStringLiteral("Retirar todos os gráficos"));

    // The two closing actions, and the buttons that trigger them, close at once; the question
    // about pending changes is asked only for the keys, in TeclaDaGrade.
    connect(Actcancelar, &QAction::triggered, this, [this] { done(mrCancel); });
    connect(ActConfirmar, &QAction::triggered, this, [this] { done(mrOk); });
    connect(BtnCancelar, &QPushButton::clicked, Actcancelar, &QAction::trigger);
    connect(BtnConfirmar, &QPushButton::clicked, ActConfirmar, &QAction::trigger);
    connect(ActIncluirGrafico, &QAction::triggered, this, [this] { IncluiGrafico(LinhaAtual(), true); });
    connect(ActNaoIncluirGrafico, &QAction::triggered, this, [this] { IncluiGrafico(LinhaAtual(), false); });
    connect(retirar, &QAction::triggered, this, [this] { IncluiGrafico(LinhaAtual(), false); });
    connect(todos, &QAction::triggered, this, [this] { BtnIncluirTodosClick(); });
    connect(nenhum, &QAction::triggered, this, [this] { BtnRetirarTodosClick(); });
    // The menu's own entry stands for the command, under the caption the menu gives it.
    connect(ActNaoIncluirGrafico, &QAction::changed, retirar,
            [this, retirar] { retirar->setVisible(ActNaoIncluirGrafico->isVisible()); });
    ActNaoIncluirGrafico->setVisible(true);
    connect(BtnMoveUp, &QPushButton::clicked, this, [this] { BtnMoveUpClick(); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { btnMoveDownClick(); });
    connect(BtnIncluirTodos, &QPushButton::clicked, this, [this] { BtnIncluirTodosClick(); });
    connect(BtnRetirarTodos, &QPushButton::clicked, this, [this] { BtnRetirarTodosClick(); });
    connect(GridGraficosDisponiveis, &QTableWidget::cellDoubleClicked, this,
            [this](int l, int) { AlternaGrafico(l + 1); });
    connect(GridGraficosDisponiveis, &QTableWidget::currentCellChanged, this, [this] { atualizaBotoes(); });
    connect(GridGraficosDisponiveis, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int l = GridGraficosDisponiveis->rowAt(p.y());
        // The row under the mouse becomes current before the menu is prepared, because the menu's
        // entries are chosen and carried out for the current row. Below the last row rowAt gives
        // -1 and the current row stays.
        if (l >= 0) DefineLinhaAtual(l + 1);
        PopSelecaoVariavelPopup();
        PopSelecaoVariavel->popup(GridGraficosDisponiveis->viewport()->mapToGlobal(p));
    });
    // A row dragged by the mouse moves its chart: the header's own move is undone and the rows are exchanged.
    connect(GridGraficosDisponiveis->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int De, int Para) {
        QHeaderView* h = GridGraficosDisponiveis->verticalHeader();
        {
            // Moving the section back emits sectionMoved again; without the blocker this handler
            // would call itself.
            const QSignalBlocker b(h);
            h->moveSection(Para, De);
        }
        // As every move of the header is undone, its visual positions stay equal to the row
        // indexes, so De and Para only need the + 1.
        MoveLinhaGrade(De + 1, Para + 1);
    });
}

int TFSelecionaMultiGraficos::NumeroDeLinhas() const { return GridGraficosDisponiveis->rowCount(); }
// 0 when no row is current, since currentRow is then -1; the methods that take a row ignore 0.
int TFSelecionaMultiGraficos::LinhaAtual() const { return GridGraficosDisponiveis->currentRow() + 1; }
// A row out of range is ignored and the current one stays.
void TFSelecionaMultiGraficos::DefineLinhaAtual(int Linha) {
    if (Linha >= 1 && Linha <= NumeroDeLinhas()) GridGraficosDisponiveis->setCurrentCell(Linha - 1, 1);
}

// The index sits in the first cell's UserRole and travels with the row when it moves, so row 1 may
// well carry index 2. A row out of range gives -1.
int TFSelecionaMultiGraficos::GraficoDaLinha(int Linha) const {
    const QTableWidgetItem* i = Linha >= 1 ? GridGraficosDisponiveis->item(Linha - 1, 0) : nullptr;
    return i ? i->data(Qt::UserRole).toInt() : -1;
}

// Empty for a row or column without a cell, which equals neither SIM nor NÃO.
QString TFSelecionaMultiGraficos::TextoDaCelula(int Linha, int Coluna) const {
    const QTableWidgetItem* i = Linha >= 1 ? GridGraficosDisponiveis->item(Linha - 1, Coluna) : nullptr;
    return i ? i->text() : QString();
}

// Makes one row per chart of GraficosDoItem, so DefineItem must have run before. Item must not be
// null: it supplies the variables' names and the context in which their kinds are looked up.
void TFSelecionaMultiGraficos::MontaGrade(tItemMultiGraficos* Item, bool Pares) {
    const int n = int(GraficosDoItem.size());
    QString dica = QStringLiteral("Duplo clique para selecionar mostrar SIM/NÃO");
    if (n > 1)
        dica += QStringLiteral("\r\nMova as linhas para colocar os gráficos na ordem em que aparecerão no laudo");
    GridGraficosDisponiveis->setToolTip(dica);
    GridGraficosDisponiveis->setRowCount(n);
    const int alturaLinha = GridGraficosDisponiveis->verticalHeader()->defaultSectionSize();
    // Up to 3 charts take 180 pixels, 4 to 10 grow by a row each, and more get 350 and scroll: 6
    // charts with rows of 30 give 210 + 2 * 30 = 270. Equal minimum and maximum fix the height
    // while the width stays free.
    const int altura = n <= 3 ? 180 : n <= 10 ? 210 + (n - 4) * alturaLinha : 350;
    setMinimumHeight(altura);
    setMaximumHeight(altura);
    resize(width(), altura);
    const TSistema* s = Item->Contexto.Estado.Sistema();
    for (int i = 0; i < n; ++i) {
        const tRegistroGrafico& g = GraficosDoItem[size_t(i)];
        QString nomes, tipo;
        // A chart whose column has no variable keeps its row and its chart, without texts.
        if (const int t = tipoDaColuna(Item->Contexto, g.ColunaX); t >= 0) {
            tipo = textoDoTipo(t);
            // A pair shows both kinds, as in "Numérica/Data"; no picture matches such a text.
            if (Pares) tipo += QLatin1Char('/') + textoDoTipo(tipoDaColuna(Item->Contexto, g.ColunaY));
            QString a, b;
            if (Item && !Pares) {
                Item->NomeVariavelY(g.VariavelY, a);
                Item->NomeVariavelX(g.VariavelX, b);
                // The range test comes before the lookup in Transformacoes. An X variable whose
                // entry there isn't 1 is shown in brackets, as in "Y × (X)", otherwise as "Y × X".
                const bool transformada = s && g.VariavelX >= 1 && g.VariavelX <= s->NumeroDeVariaveis &&
                                          s->Modelo.Transformacoes[g.VariavelX] != 1;
                nomes =
                    transformada ? a + QStringLiteral(" × (") + b + QLatin1Char(')') : a + QStringLiteral(" × ") + b;
            } else if (Item) {
                QString c;
                // A pair shows three names: those for VariavelX and VariavelY, in this order, then
                // the one NomeVariavelY gives for 1.
                Item->NomeVariavelY(g.VariavelX, a);
                Item->NomeVariavelX(g.VariavelY, b);
                Item->NomeVariavelY(1, c);
                nomes = a + QStringLiteral(" × ") + b + QStringLiteral(" × ") + c;
            }
        }
        auto* referencia = new QTableWidgetItem;
        // The row's link to its chart, set while rows and list still have the same order.
        referencia->setData(Qt::UserRole, i);
        GridGraficosDisponiveis->setItem(i, 0, referencia);
        auto* celulaNomes = new QTableWidgetItem(nomes);
        celulaNomes->setIcon(figura(figuraDoTipo(tipo)));
        GridGraficosDisponiveis->setItem(i, 1, celulaNomes);
        auto* celulaTipo = new QTableWidgetItem(tipo);
        celulaTipo->setTextAlignment(Qt::AlignCenter);
        GridGraficosDisponiveis->setItem(i, 2, celulaTipo);
        auto* celulaSim = new QTableWidgetItem(g.Selecionado ? TextoSim : TextoNao);
        celulaSim->setTextAlignment(Qt::AlignCenter);
        GridGraficosDisponiveis->setItem(i, 3, celulaSim);
        // Only after the last cell is in place, because the picture is chosen from its text.
        mostraInclusao(i + 1);
    }
    if (n > 0) DefineLinhaAtual(1);
    // Called directly because an empty grid sets no current cell, and so no signal would switch
    // the move buttons off.
    atualizaBotoes();
}

// Reads the inclusion from the cell's text, so callers must set that text first.
void TFSelecionaMultiGraficos::mostraInclusao(int Linha) {
    if (QTableWidgetItem* i = GridGraficosDisponiveis->item(Linha - 1, 0))
        i->setIcon(figura(TextoDaCelula(Linha, 3) == TextoSim ? 199 : 208));
}

// With no current row, or with a single row, both buttons are off.
void TFSelecionaMultiGraficos::atualizaBotoes() {
    const int l = LinhaAtual();
    BtnMoveUp->setEnabled(l > 1);
    btnMoveDown->setEnabled(l >= 1 && l < NumeroDeLinhas());
}

// Para is the row's final position in either direction, with no correction for the removed row.
// With A B C D, moving 1 to 3 leaves B C D, opens a gap at 3 and gives B C A D; moving 4 to 2
// gives A D B C. GraficosDoItem isn't touched.
void TFSelecionaMultiGraficos::MoveLinhaGrade(int De, int Para) {
    const int n = NumeroDeLinhas();
    if (De < 1 || De > n || Para < 1 || Para > n || De == Para) return;
    QList<QTableWidgetItem*> linha;
    // takeItem hands the cells over to this method; left in the table, they would be deleted by
    // removeRow.
    for (int c = 0; c < 4; ++c) linha << GridGraficosDisponiveis->takeItem(De - 1, c);
    GridGraficosDisponiveis->removeRow(De - 1);
    GridGraficosDisponiveis->insertRow(Para - 1);
    for (int c = 0; c < 4; ++c) GridGraficosDisponiveis->setItem(Para - 1, c, linha[c]);
    // Stays set even if the row is later moved back to where it was.
    OrdemMudou = true;
    // Keeps the moved chart current, so that pressing the same button again carries it further.
    DefineLinhaAtual(Para);
    atualizaBotoes();
}

// Keeps the cell's text, the flag in the list and the picture in step, so changes of inclusion
// should go through here. A row without a chart, such as 0 when none is current, is ignored.
void TFSelecionaMultiGraficos::IncluiGrafico(int Linha, bool Incluir) {
    const int j = GraficoDaLinha(Linha);
    if (j < 0 || j >= int(GraficosDoItem.size())) return;
    const QString texto = Incluir ? TextoSim : TextoNao;
    // Compared before the text is overwritten, so including a chart already included doesn't count
    // as a change. Once set, the mark stays even if the choice is reversed.
    if (TextoDaCelula(Linha, 3) != texto) SelecaoMudou = true;
    GridGraficosDisponiveis->item(Linha - 1, 3)->setText(texto);
    GraficosDoItem[size_t(j)].Selecionado = Incluir;
    mostraInclusao(Linha);
}

// SIM becomes NÃO and the reverse; without a current row the text is empty and IncluiGrafico
// ignores the call.
void TFSelecionaMultiGraficos::AlternaGrafico(int Linha) { IncluiGrafico(Linha, TextoDaCelula(Linha, 3) == TextoNao); }

void TFSelecionaMultiGraficos::BtnMoveUpClick() {
    if (LinhaAtual() > 1) MoveLinhaGrade(LinhaAtual(), LinhaAtual() - 1);
}

void TFSelecionaMultiGraficos::btnMoveDownClick() {
    if (LinhaAtual() >= 1 && LinhaAtual() < NumeroDeLinhas()) MoveLinhaGrade(LinhaAtual(), LinhaAtual() + 1);
}

// Goes through IncluiGrafico row by row, so texts, pictures and the change mark follow; charts
// already included are skipped.
void TFSelecionaMultiGraficos::BtnIncluirTodosClick() {
    for (int l = 1; l <= NumeroDeLinhas(); ++l) {
        const int j = GraficoDaLinha(l);
        if (j >= 0 && !GraficosDoItem[size_t(j)].Selecionado) IncluiGrafico(l, true);
    }
}

void TFSelecionaMultiGraficos::BtnRetirarTodosClick() {
    for (int l = 1; l <= NumeroDeLinhas(); ++l) {
        const int j = GraficoDaLinha(l);
        if (j >= 0 && GraficosDoItem[size_t(j)].Selecionado) IncluiGrafico(l, false);
    }
}

// Offers only the command that would change the current row. With no row the text is empty and
// both commands are hidden.
void TFSelecionaMultiGraficos::PopSelecaoVariavelPopup() {
    const QString t = TextoDaCelula(LinhaAtual(), 3);
    ActIncluirGrafico->setVisible(t == TextoNao);
    ActNaoIncluirGrafico->setVisible(t == TextoSim);
}

// The tail of a question whose opening words the caller adds, hence the leading space. A change of
// order alone gives " as mudanças na ordem dos gráficos?  \r\n"; an empty result tells
// TeclaDaGrade that nothing needs asking.
QString TFSelecionaMultiGraficos::TextoDasMudancas() const {
    if (!SelecaoMudou && !OrdemMudou) return {};
    QString t = QStringLiteral(" as mudanças ");
    if (SelecaoMudou) t += QStringLiteral("na seleção");
    if (SelecaoMudou && OrdemMudou) t += QStringLiteral(" e ");
    if (OrdemMudou) t += QStringLiteral("na ordem");
    return t + QStringLiteral(" dos gráficos?  \r\n");
}

bool TFSelecionaMultiGraficos::TeclaDaGrade(int Tecla, Qt::KeyboardModifiers Modificadores) {
    const QString mudancas = TextoDasMudancas();
    const bool enter = Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter;
    // Without changes Escape closes at once; with changes only Yes discards them, while No and
    // Cancel return to the grid. The key is taken in each case, so QDialog's own Escape doesn't
    // close the window after a No.
    if (Tecla == Qt::Key_Escape) {
        if (mudancas.isEmpty() || Servicos().MensagemDlg(QStringLiteral("\r\nDeseja desconsiderar") + mudancas,
                                                         mtConfirmation, mbYes | mbNo | mbCancel) == mrYes)
            done(mrCancel);
        return true;
    }
    // Tested before the plain Enter below, which would toggle the chart instead. With nothing
    // changed it closes with mrCancel, as there is nothing to write back to the item.
    if (enter && (Modificadores & Qt::ControlModifier)) {
        if (mudancas.isEmpty())
            done(mrCancel);
        else if (Servicos().MensagemDlg(QStringLiteral("\r\nConfirma ") + mudancas, mtConfirmation,
                                        mbYes | mbNo | mbCancel) == mrYes)
            done(mrOk);
        return true;
    }
    if (Tecla == Qt::Key_Insert)
        IncluiGrafico(LinhaAtual(), true);
    else if (Tecla == Qt::Key_Delete)
        IncluiGrafico(LinhaAtual(), false);
    else if (enter || Tecla == Qt::Key_Space)
        AlternaGrafico(LinhaAtual());
    else if (Tecla == Qt::Key_Plus)
        IncluiGrafico(LinhaAtual(), true);
    else if (Tecla == Qt::Key_Minus)
        IncluiGrafico(LinhaAtual(), false);
    else
        return false;
    return true;
}

bool TFSelecionaMultiGraficos::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == GridGraficosDisponiveis && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // Keys that TeclaDaGrade refuses, such as the arrows, return false and go on to the table,
        // which moves the current row with them.
        return TeclaDaGrade(k->key(), k->modifiers());
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Runs the picker on a copy and writes the item only after mrOk. A null item counts as a
// cancellation.
int SelecionaGraficosMultiGrafico(int X, int Y, tItemMultiGraficos* Item) {
    if (!Item) return mrCancel;
    TFSelecionaMultiGraficos f;
    // The copy must be made first, since MontaGrade counts its rows from it.
    f.DefineItem(Item);
    const bool pares = Item->Tipo == TipoRegressao3D || Item->Tipo == TipoCurvaNivel;
    f.MontaGrade(Item, pares);
    // Placed after MontaGrade, which sets the height: for (900, 700) and a window of 560 by 180
    // the top left corner goes to (340, 520).
    f.move(X - f.width(), Y - f.height());
    const int r = Servicos().ExecutaModal(f);
    if (r == mrOk) {
        // The list keeps its length; the item takes the grid's order and the flags set here, in one pass.
        tArrayGraficos nova = Item->Graficos;
        // Row l fills place l - 1 from the picker's list: rows carrying the indexes 1, 2, 0 give
        // the second, third and first chart. Reading from that list and not from nova keeps an
        // overwritten entry from being read later.
        for (int l = 1; l <= f.NumeroDeLinhas() && l <= int(nova.size()); ++l) {
            const int j = f.GraficoDaLinha(l);
            if (j >= 0 && j < int(f.Graficos().size())) nova[size_t(l - 1)] = f.Graficos()[size_t(j)];
        }
        Item->Graficos = std::move(nova);
        Item->NumeroGraficos = int32_t(Item->Graficos.size());
        // Selected again only once the new list and its count are in place, so that the selection
        // works on the new order.
        Item->SelecionaGrafico(Item->GraficoAtual);
    }
    // Any other way of closing, such as QDialog's Rejected code, is reported as mrCancel.
    return r == mrOk ? mrOk : mrCancel;
}
