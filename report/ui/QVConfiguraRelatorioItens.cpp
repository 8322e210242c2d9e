// The item page of the report configuration: the grid of the current mode's items in report order, with
// inclusion, titles, order, filters and hints; and the keys the dialog takes.
#include "report/ui/QVConfiguraRelatorioItens.h"

#include "report/ui/QVConfiguraRelatorio.h"

#include "base/core/Atalhos.h"
#include "base/core/Servicos.h"
#include "base/ui/QvImagens.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <array>

namespace {

// Paints the cells the way the list reads: number, kind icon with the norm mark, inclusion box with the mark
// of a title of the user's, and the two titles coloured by inclusion.
class TDesenhoGradeItens : public QStyledItemDelegate {
public:
    TDesenhoGradeItens(QObject* Pai, const TFormConfiguraRelatorioDados& Dados) : QStyledItemDelegate(Pai), d_(Dados) {}

    // Grid rows count from 0 and the data's lines from 1, hence the added 1. Everything drawn is
    // read from the data and not from the table's own items, so a change in the data shows after
    // the viewport is repainted, even when no cell text changed.
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override {
        const int linha = i.row() + 1, coluna = i.column();
        const TFormConfiguraRelatorioDados& d = d_;
        tItemLaudo* item = d.ItemDaLinha(linha);
        const QRect r = opcao.rect;
        const bool foco = opcao.state & QStyle::State_HasFocus;
        const bool selecionada = opcao.state & QStyle::State_Selected;
        // The background goes first, so a line without an item ends as a plain filled cell. Focus
        // is tested before selection: the focused cell of a selected row gets the light blue, its
        // neighbours the highlight colour.
        p->fillRect(r, foco ? QColor(166, 202, 240) : selecionada ? opcao.palette.highlight().color() : Qt::white);
        if (!item) return;
        const QString texto = d.Celula(coluna, linha);
        const bool incluido = d.Celula(ColIncluir, linha) == QLatin1String("1");
        const bool alterado = d.Celula(ColTitulo, linha) != d.Celula(ColTituloPadrao, linha);
        switch (coluna) {
        case ColItem:
            // The painter comes with the pen of the cell painted before (white over a selection, grey after an
            // excluded row): the number sets its own.
            p->setPen(selecionada && !foco ? opcao.palette.highlightedText().color() : QColor(Qt::black));
            p->drawText(r.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, texto);
            break;
        case ColTipo: {
            const QList<QPixmap>& bmps = FImagens()->bmps();
            const int k = IndiceImagemItemLaudo(item->Icone);
            // The icon is centred (8 is half of its 16 pixels) and then moved 10 to the left to
            // leave room for the norm mark. In a cell spanning x 0 to 49 the centre is 24, so the
            // icon takes 6 to 21 and the mark starts at 29. An index outside the image list draws
            // no icon.
            if (k >= 0 && k < bmps.size()) p->drawPixmap(r.center().x() - 8 - 10, r.center().y() - 8, 16, 16, bmps[k]);
            // State 2 gets the active mark and 1 the inactive one; any other value draws no mark.
            const uint8_t norma = item->SituacaoNaNorma();
            if (norma == 1 || norma == 2)
                p->drawPixmap(r.right() - 20, r.top() + 2,
                              norma == 2 ? FImagens()->ImgNormaAtiva16x16() : FImagens()->ImgNormaInativa16x16());
            break;
        }
        case ColIncluir: {
            QStyleOptionButton caixa;
            caixa.rect = QRect(r.center().x() - 7, r.center().y() - 7, 14, 14);
            caixa.state = QStyle::State_Enabled | (incluido ? QStyle::State_On : QStyle::State_Off);
            QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, p);
            if (alterado) p->drawPixmap(r.left() + 1, r.top() + 1, FImagens()->ImageDestaque());
            break;
        }
        // Both title columns come here. Unselected, an included row is black and an excluded one
        // grey; a title that differs from the default turns blue or light blue, in the user's
        // column alone. Selection overrides all four colours.
        default: {
            QColor cor = Qt::black;
            if (!selecionada) {
                if (incluido)
                    cor = coluna == ColTitulo && alterado ? QColor(Qt::blue) : QColor(Qt::black);
                else
                    cor = coluna == ColTitulo && alterado ? QColor(3, 186, 239) : QColor(Qt::gray);
            } else {
                cor = opcao.palette.highlightedText().color();
            }
            p->setPen(cor);
            p->drawText(r.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
        }
        }
    }

private:
    // Held by reference: the data must outlive this delegate, which reads it at each paint.
    const TFormConfiguraRelatorioDados& d_;
};

using C = tPaginaItens::tControles;
using D = TFormConfiguraRelatorioDados;

// Pairs a label, as a pointer to member, with the function that reads its number from the data.
// ContaItensSelecionados walks this table, so a new counter needs an entry here, the array size
// raised to match, and a label created in monta.
constexpr std::array<tPaginaItens::tContador, 4> contadores{{
    {&C::LTotal, [](const D& d) { return d.TotalSelecionados; }},
    {&C::LTabs, [](const D& d) { return d.TabelasSelecionadas; }},
    {&C::Lgraficos, [](const D& d) { return d.GraficosSelecionados; }},
    {&C::LOutros, [](const D& d) { return d.OutrosSelecionados(); }},
}};

} // namespace

// The span points at a constant with static storage, so it stays valid however long the caller
// keeps it.
std::span<const tPaginaItens::tContador> tPaginaItens::Contadores() { return contadores; }

tPaginaItens::tPaginaItens(IFormDaPaginaItens& Form, TFormConfiguraRelatorioDados& Dados, QWidget* Aba)
    : f_(Form), dados_(Dados) {
    // The order matters: liga connects signals of widgets and actions that monta creates. It also
    // means nothing set while building reaches the handlers.
    monta(Aba);
    liga();
}

// A mode other than these two leaves the label's text and colour as they were.
void tPaginaItens::MostraModalidade(uint8_t Modo) {
    if (Modo == ModalidadeDescritiva) {
        c_.LabelQualModalidade->setText(QStringLiteral("Estatística descritiva (análise por fatores)"));
        c_.LabelQualModalidade->setStyleSheet(QStringLiteral("color: red"));
    } else if (Modo == ModalidadeInferencial) {
        c_.LabelQualModalidade->setText(QStringLiteral("Estatística inferencial (análise por regressão)"));
        c_.LabelQualModalidade->setStyleSheet(QStringLiteral("color: blue"));
    }
}

void tPaginaItens::DefineEditavel(bool Editavel, bool ImpressaoPermitida) {
    // Kept because AtualizaComandosDosItens works out ActConfItem again whenever the current row
    // changes, and needs the permission then.
    impressaoPermitida_ = ImpressaoPermitida;
    for (QWidget* w : {static_cast<QWidget*>(c_.BotaoOrdemPadrao), static_cast<QWidget*>(c_.BotaoRestauraNome)})
        w->setEnabled(Editavel);
    for (QAction* a : {c_.ActIncluir, c_.ActRetirar, c_.ActIncluirTodos, c_.ActRetirarTodos, c_.ActOrdemPadrao})
        a->setEnabled(Editavel);
    c_.ActConfItem->setEnabled(Editavel && impressaoPermitida_);
    // These triggers hold until the current cell changes, when the handler in liga sets them again
    // by column. Which cells accept an editor at all is decided by the item flags that
    // AtualizaGrade writes.
    c_.GridItens->setEditTriggers(Editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    c_.GridItens->verticalHeader()->setSectionsMovable(Editavel);
}

void tPaginaItens::ContaItensSelecionados() {
    // The data must recount before the labels are read from it, or they would show the previous
    // totals.
    dados_.ContaItensSelecionados();
    for (const tContador& k : contadores) (c_.*k.Rotulo)->setText(QString::number(k.Conta(dados_)));
}

// Drops the typed text and writes the stored values back into the grid. The result is false when
// no editor was open, so the caller can tell whether there was an edit to cancel.
bool tPaginaItens::CancelaEdicaoDoTitulo() {
    if (!EditorDaGradeAtivo()) return false;
    c_.GridItens->FechaEditor(false);
    AtualizaGrade();
    return true;
}

// True for the grid itself as well as for its children, such as an open cell editor, because
// isAncestorOf starts its walk at the widget it is given. With no focus widget the answer is
// false.
bool tPaginaItens::GradeComFoco() const { return c_.GridItens->isAncestorOf(QApplication::focusWidget()); }

// Handles events of the grid, its viewport and the filter field, for which monta installs the
// window as event filter. True means the event is consumed; false lets the widget handle it as
// usual. The resize branch does not return, so it ends in false and the table still does its own
// layout.
bool tPaginaItens::EventoDaGrade(QObject* Objeto, QEvent* Evento) {
    QTableWidget* g = c_.GridItens;
    if (Objeto == static_cast<QObject*>(g->viewport()) && Evento->type() == QEvent::Resize) {
        // The two titles share what the three narrow columns leave. The view's own size is the one that counts:
        // when the grid itself is resized its view still has the size it had before, and a scroll bar that comes
        // or goes changes the view alone.
        const int resto = static_cast<QResizeEvent*>(Evento)->size().width() - 140;
        // The 140 taken off above is the 40 + 50 + 50 that monta gives the narrow columns. A view
        // 641 wide leaves 501, split into 250 and 251, so the odd pixel is not lost. Below a width
        // of 300 both titles stop at 80 and the grid scrolls sideways.
        g->setColumnWidth(ColTituloPadrao, std::max(80, resto / 2));
        g->setColumnWidth(ColTitulo, std::max(80, resto - resto / 2));
    }
    if (Objeto == static_cast<QObject*>(c_.EditFiltro) && Evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(Evento)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        AplicaFiltros();
        return true;
    }
    if (Objeto != static_cast<QObject*>(g) && Objeto != g->viewport()) return false;
    if (Evento->type() == QEvent::KeyPress) return teclaDaGrade(static_cast<QKeyEvent*>(Evento));
    if (Evento->type() == QEvent::Wheel) {
        const auto* w = static_cast<QWheelEvent*>(Evento);
        // The wheel moves the current row instead of scrolling: one visible line per event,
        // whatever the size of the delta. A purely horizontal movement does nothing but is
        // consumed too.
        if (w->angleDelta().y() < 0)
            LinhaVisivelSeguinte();
        else if (w->angleDelta().y() > 0)
            LinhaVisivelAnterior();
        return true;
    }
    return false;
}

void tPaginaItens::monta(QWidget* Aba) {
    auto* l = new QVBoxLayout(Aba);
    auto* topo = new QHBoxLayout;
    c_.LabelQualModalidade = new QLabel(Aba);
    topo->addWidget(c_.LabelQualModalidade);
    topo->addStretch(1);
    c_.LTotal = new QLabel(QStringLiteral("0"), Aba);
    c_.LTabs = new QLabel(QStringLiteral("0"), Aba);
    c_.Lgraficos = new QLabel(QStringLiteral("0"), Aba);
    c_.LOutros = new QLabel(QStringLiteral("0"), Aba);
    // This local array hides the file-level table of the same name; it just pairs captions with
    // labels for the layout.
    const std::pair<const char*, QLabel*> contadores[] = {{"Itens selecionados:", c_.LTotal},
                                                          {"Tabelas:", c_.LTabs},
                                                          {"Gráficos:", c_.Lgraficos},
                                                          {"Outros:", c_.LOutros}};
    for (auto [nome, rotulo] : contadores) {
        topo->addWidget(new QLabel(QString::fromUtf8(nome), Aba));
        topo->addWidget(rotulo);
    }
    l->addLayout(topo);

    c_.GridItens = new TGradeItens(0, ColunasDaGradeDeItens, Aba);
    c_.GridItens->setObjectName(QStringLiteral("c_.GridItens"));
    c_.GridItens->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Tipo"), QStringLiteral("Incluir"),
                                             QStringLiteral("Título padrão do Orvan Vivo"),
                                             QStringLiteral("Título definido pelo usuário")});
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(15);
    c_.GridItens->setFont(fonte);
    c_.GridItens->horizontalHeader()->setFixedHeight(35);
    c_.GridItens->verticalHeader()->setDefaultSectionSize(24);
    // The row header is the handle rows are dragged by; it takes the width of its widest number, or two-digit rows
    // would show a single digit.
    c_.GridItens->verticalHeader()->setMinimumWidth(14);
    c_.GridItens->setColumnWidth(ColItem, 40);
    c_.GridItens->setColumnWidth(ColTipo, 50);
    c_.GridItens->setColumnWidth(ColIncluir, 50);
    c_.GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not take ownership of its delegate, so the window is given as the parent that
    // deletes it.
    c_.GridItens->setItemDelegate(new TDesenhoGradeItens(&f_.Janela(), dados_));
    // Without mouse tracking cellEntered would come only with a button pressed, and the hints
    // depend on it.
    c_.GridItens->setMouseTracking(true);
    // Both filters are needed: keys arrive at the grid, while resize and wheel events are taken at
    // its viewport.
    c_.GridItens->installEventFilter(&f_.Janela());
    c_.GridItens->viewport()->installEventFilter(&f_.Janela());
    c_.GridItens->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(c_.GridItens, 1);

    auto* filtros = new QGridLayout;
    c_.CBOcultarNaoUsadas = new QCheckBox(
        QStringLiteral("Mostrar apenas os itens selecionados (abaixo) para serem incluídos no relatório"), Aba);
    c_.CBMostrarApensaNormatizadas = new QCheckBox(
        QStringLiteral("Mostrar apenas os itens normatizados    (referenciados na norma em uso no momento)"), Aba);
    c_.EditFiltro = new QLineEdit(Aba);
    c_.EditFiltro->installEventFilter(&f_.Janela());
    c_.SBAplicarFiltro = new QToolButton(Aba);
    c_.SBAplicarFiltro->setText(QStringLiteral("Aplicar filtro"));
    filtros->addWidget(c_.CBOcultarNaoUsadas, 0, 0, 1, 3);
    filtros->addWidget(c_.CBMostrarApensaNormatizadas, 1, 0, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Filtro:"), Aba), 2, 0);
    filtros->addWidget(c_.EditFiltro, 2, 1);
    filtros->addWidget(c_.SBAplicarFiltro, 2, 2);
    l->addLayout(filtros);

    // The keys named in these captions are plain text, handled in teclaDaGrade. F10 is the
    // exception: it is a real shortcut, set on ActConfItem below.
    c_.ActIncluir = new QAction(QStringLiteral("Incluir no relatório   + "), &f_.Janela());
    c_.ActRetirar = new QAction(QStringLiteral(" Retirar do relatório  - "), &f_.Janela());
    c_.ActIncluirTodos = new QAction(QStringLiteral("Incluir todos    Ctrl + "), &f_.Janela());
    c_.ActRetirarTodos = new QAction(QStringLiteral("Retirar todos    Ctrl - "), &f_.Janela());
    c_.ActRestauraNome = new QAction(QStringLiteral("Restaurar título original"), &f_.Janela());
    c_.ActOrdemPadrao = new QAction(QStringLiteral("Itens em ordem padrão"), &f_.Janela());
    c_.ActConfItem = new QAction(QStringLiteral("Configurar item  F10 "), &f_.Janela());
    c_.ActConfItem->setShortcut(Qt::Key_F10);
    c_.ActConfItem->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only if its action belongs to a widget; adding it to the window makes F10
    // answer wherever the focus is inside it.
    f_.Janela().addAction(c_.ActConfItem);
    auto* botoes = new QHBoxLayout;
    for (QAction* a : {c_.ActIncluir, c_.ActRetirar, c_.ActIncluirTodos, c_.ActRetirarTodos, c_.ActConfItem}) {
        auto* b = new QToolButton(Aba);
        b->setDefaultAction(a);
        botoes->addWidget(b);
        // These two buttons are remembered because AtualizaComandosDosItens shows and hides them
        // by the state of the current row.
        if (a == c_.ActIncluir) c_.BotaoIncluir = b;
        if (a == c_.ActRetirar) c_.BotaoRetirar = b;
    }
    c_.BotaoRestauraNome = new QPushButton(Aba);
    c_.BotaoOrdemPadrao = new QPushButton(Aba);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them and
    // rename or reorder items.
    c_.BotaoRestauraNome->setAutoDefault(false);
    c_.BotaoOrdemPadrao->setAutoDefault(false);
    botoes->addWidget(c_.BotaoRestauraNome);
    botoes->addWidget(c_.BotaoOrdemPadrao);
    botoes->addStretch(1);
    l->addLayout(botoes);
}

// The lambdas capture this, so contexto_ is given as the receiver: once it is destroyed the
// connections go with it and no signal can call into a dead page.
void tPaginaItens::liga() {
    QObject::connect(c_.ActIncluir, &QAction::triggered, &contexto_, [this] { ActIncluirExecute(); });
    QObject::connect(c_.ActRetirar, &QAction::triggered, &contexto_, [this] { ActRetirarExecute(); });
    QObject::connect(c_.ActIncluirTodos, &QAction::triggered, &contexto_, [this] { ActIncluirTodosExecute(); });
    QObject::connect(c_.ActRetirarTodos, &QAction::triggered, &contexto_, [this] { ActRetirarTodosExecute(); });
    QObject::connect(c_.ActRestauraNome, &QAction::triggered, &contexto_, [this] { ActRestauraNomeExecute(); });
    QObject::connect(c_.ActOrdemPadrao, &QAction::triggered, &contexto_, [this] { ActOrdemPadraoExecute(); });
    QObject::connect(c_.ActConfItem, &QAction::triggered, &contexto_, [this] { ActConfItemExecute(); });
    QObject::connect(c_.BotaoRestauraNome, &QPushButton::clicked, &contexto_, [this] { ActRestauraNomeExecute(); });
    QObject::connect(c_.BotaoOrdemPadrao, &QPushButton::clicked, &contexto_, [this] { ActOrdemPadraoExecute(); });
    // The clicked signal answers the user alone; a setChecked from code does not apply the
    // filters.
    QObject::connect(c_.CBOcultarNaoUsadas, &QCheckBox::clicked, &contexto_, [this] { AplicaFiltros(); });
    QObject::connect(c_.CBMostrarApensaNormatizadas, &QCheckBox::clicked, &contexto_, [this] { AplicaFiltros(); });
    QObject::connect(c_.SBAplicarFiltro, &QToolButton::clicked, &contexto_, [this] { AplicaFiltros(); });
    QObject::connect(c_.EditFiltro, &QLineEdit::textChanged, &contexto_, [this](const QString& t) {
        // Emptying the field, or leaving just spaces, lifts the text filter at once. Any other
        // text waits for Enter or the button, so the list does not jump about during typing.
        if (t.trimmed().isEmpty()) AplicaFiltros();
    });
    QObject::connect(c_.GridItens, &QTableWidget::itemChanged, &contexto_, [this](QTableWidgetItem* i) {
        // AtualizaGrade raises montando_ while it fills the cells; without this test its own
        // writes would come back as titles typed by the user.
        if (montando_ || i->column() != ColTitulo) return;
        dados_.DefineTituloNaGrade(i->row() + 1, i->text());
        // The title decides the mark drawn in the inclusion column too, so more than the edited
        // cell has to be repainted.
        c_.GridItens->viewport()->update();
        AtualizaComandosDosItens();
    });
    QObject::connect(c_.GridItens, &QTableWidget::currentCellChanged, &contexto_, [this](int, int coluna) {
        // In a read-only report the triggers stay as DefineEditavel left them; setting them here
        // by column would turn editing on again.
        if (!dados_.Estado().RelatorioEditavel) return;
        c_.GridItens->setEditTriggers(coluna == ColTitulo
                                          ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                                QAbstractItemView::AnyKeyPressed
                                          : QAbstractItemView::NoEditTriggers);
        AtualizaComandosDosItens();
    });
    QObject::connect(c_.GridItens, &QTableWidget::cellDoubleClicked, &contexto_, [this](int linha, int coluna) {
        // The commands below act on the current line, so the row that was clicked must become it
        // first.
        SelecionaLinha(linha + 1);
        if (coluna == ColIncluir) {
            if (!dados_.Estado().RelatorioEditavel) return;
            if (dados_.Celula(ColIncluir, linha + 1) != QLatin1String("1"))
                ActIncluirExecute();
            else
                ActRetirarExecute();
        } else if (coluna != ColTitulo && c_.ActConfItem->isEnabled()) {
            // Double-clicking the user's title is left to the edit triggers, which open the
            // editor; the remaining columns configure the item.
            ActConfItemExecute();
        }
    });
    QObject::connect(c_.GridItens, &QTableWidget::cellEntered, &contexto_, [this](int linha, int coluna) {
        // The last cell is remembered so that moving inside it does not hide and set the hint
        // again. The line kept is 1-based, like the data's.
        if (linha + 1 == linhaDaDica_ && coluna == colunaDaDica_) return;
        linhaDaDica_ = linha + 1;
        colunaDaDica_ = coluna;
        QToolTip::hideText();
        const QString dica = dados_.DicaDaCelula(coluna, linha + 1);
        c_.GridItens->setToolTip(dica);
        f_.MostraDica(dica);
    });
    QObject::connect(c_.GridItens->verticalHeader(), &QHeaderView::sectionMoved, &contexto_,
                     [this](int, int de, int para) {
                         // The header only reports the drag; the rows themselves move in the data, and the header is
                         // put back.
                         QHeaderView* h = c_.GridItens->verticalHeader();
                         // moveSection emits sectionMoved again, which would run this handler in a
                         // loop without the blocker.
                         const QSignalBlocker b(h);
                         h->moveSection(para, de);
                         if (!dados_.Estado().RelatorioEditavel) return;
                         dados_.MoveLinha(de + 1, para + 1);
                         AtualizaGrade();
                         SelecionaLinha(para + 1);
                     });
    QObject::connect(c_.GridItens, &QWidget::customContextMenuRequested, &contexto_, [this](const QPoint& p) {
        const int linha = c_.GridItens->rowAt(p.y());
        // The row under the pointer becomes current, so the menu acts on what was clicked. Below
        // the last row the selection stays as it was.
        if (linha >= 0) SelecionaLinha(linha + 1);
        QMenu m(&f_.Janela());
        if (EditorDaGradeAtivo()) {
            f_.PoeComandosDaAreaDeTransferencia(m);
            m.addSeparator();
        }
        m.addAction(c_.ActConfItem);
        m.addSeparator();
        // Brings the include, remove and restore actions up to date with the line just selected
        // before the menu opens.
        AtualizaComandosDosItens();
        m.addAction(c_.ActIncluir);
        m.addAction(c_.ActRetirar);
        m.addSeparator();
        m.addAction(c_.ActIncluirTodos);
        m.addAction(c_.ActRetirarTodos);
        m.addSeparator();
        m.addAction(c_.ActRestauraNome);
        // The point comes in viewport coordinates, not the grid's, because the grid is a scroll
        // area. The actions belong to the window, so they outlive this local menu.
        m.exec(c_.GridItens->viewport()->mapToGlobal(p));
    });
}

// Gives the current line counted from 1, or 0 when there is none or the grid's row lies beyond the
// data. Callers must be ready for the 0.
int tPaginaItens::LinhaAtual() const {
    const int r = c_.GridItens->currentRow();
    return r >= 0 && r < int(dados_.Linhas.size()) ? r + 1 : 0;
}

void tPaginaItens::SelecionaLinha(int Linha) {
    if (Linha < 1 || Linha > int(dados_.Linhas.size())) return;
    // The current column is kept, so moving between lines does not leave the title column; with no
    // current cell, column 0 is used.
    c_.GridItens->setCurrentCell(Linha - 1, std::max(0, c_.GridItens->currentColumn()));
}

// Copies the data into the grid, and is the step that makes a change in the lines visible. Cell
// items are created once and reused, and the text is set only where it differs.
void tPaginaItens::AtualizaGrade() {
    montando_ = true;
    const int n = int(dados_.Linhas.size());
    if (c_.GridItens->rowCount() != n) c_.GridItens->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const tLinhaGradeItens& L = dados_.Linhas[size_t(r)];
        for (int c = 0; c < ColunasDaGradeDeItens; ++c) {
            QTableWidgetItem* i = c_.GridItens->item(r, c);
            if (!i) {
                i = new QTableWidgetItem;
                c_.GridItens->setItem(r, c, i);
            }
            if (i->text() != L.Celulas[size_t(c)]) i->setText(L.Celulas[size_t(c)]);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == ColTitulo && dados_.Estado().RelatorioEditavel) f |= Qt::ItemIsEditable;
            // Changing the flags also emits itemChanged, so this must stay inside the montando_
            // stretch.
            i->setFlags(f);
        }
        // Filtered lines are hidden, not removed, so grid row r keeps matching data line r + 1.
        c_.GridItens->setRowHidden(r, L.Oculta);
    }
    montando_ = false;
    ContaItensSelecionados();
    AtualizaComandosDosItens();
    // The delegate draws icons and marks straight from the data, so a repaint is asked for even if
    // no text changed.
    c_.GridItens->viewport()->update();
}

QWidget* TGradeItens::EditorAberto() const {
    if (!EmEdicao()) return nullptr;
    // An editor that was closed can remain for a while as a hidden child awaiting deletion, hence
    // the visibility test.
    for (QLineEdit* e : viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

void TGradeItens::FechaEditor(bool MantemTexto) {
    QWidget* editor = EditorAberto();
    if (!editor) return;
    // Committing writes the text to the cell, which emits itemChanged, and the handler in liga
    // stores the title in the data. It has to come before closeEditor, which disposes of the
    // editor.
    if (MantemTexto) commitData(editor);
    closeEditor(editor, MantemTexto ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    // Returns the focus to the grid, so its keys keep working after the edit.
    setFocus();
}

bool tPaginaItens::EditorDaGradeAtivo() const { return c_.GridItens->EmEdicao(); }

void tPaginaItens::FechaEditorDaGrade() {
    // Keeps what was typed: the editor's text goes into the cell as it closes.
    if (EditorDaGradeAtivo()) c_.GridItens->FechaEditor(true);
}

void tPaginaItens::ActIncluirExecute() {
    // The item commands start by closing the editor, so a title still being typed is stored before
    // the data changes and AtualizaGrade rewrites the cells.
    FechaEditorDaGrade();
    // A false result skips the refresh, as it does in ActRetirarExecute.
    if (dados_.Incluir(LinhaAtual())) AtualizaGrade();
}

void tPaginaItens::ActRetirarExecute() {
    FechaEditorDaGrade();
    if (dados_.Retirar(LinhaAtual())) AtualizaGrade();
}

void tPaginaItens::ActIncluirTodosExecute() {
    FechaEditorDaGrade();
    dados_.IncluirTodos(LinhaAtual());
    AtualizaGrade();
}

void tPaginaItens::ActRetirarTodosExecute() {
    FechaEditorDaGrade();
    dados_.RetirarTodos(LinhaAtual());
    AtualizaGrade();
}

void tPaginaItens::ActRestauraNomeExecute() {
    FechaEditorDaGrade();
    // If the title was being edited, the typed text has just been stored and is replaced here, so
    // restoring wins over it.
    dados_.RestauraNome(LinhaAtual());
    AtualizaGrade();
}

void tPaginaItens::ActOrdemPadraoExecute() {
    FechaEditorDaGrade();
    dados_.OrdemPadrao();
    AtualizaGrade();
}

void tPaginaItens::ActConfItemExecute() {
    FechaEditorDaGrade();
    tItemLaudo* item = dados_.ItemDaLinha(LinhaAtual());
    if (!item) return;
    f_.ConfiguraItemDaLinha(item);
}

void tPaginaItens::AtualizaComandosDosItens() {
    const int r = LinhaAtual();
    const QString incluir = dados_.Celula(ColIncluir, r);
    c_.ActRestauraNome->setEnabled(r > 0 && dados_.Estado().RelatorioEditavel &&
                                   dados_.Celula(ColTitulo, r) != dados_.Celula(ColTituloPadrao, r));
    c_.BotaoRestauraNome->setEnabled(c_.ActRestauraNome->isEnabled());
    // The two actions exclude each other: "0" shows include and "1" shows remove. Any other cell
    // text hides both.
    c_.ActIncluir->setVisible(incluir == QLatin1String("0"));
    c_.ActRetirar->setVisible(incluir == QLatin1String("1"));
    // A button does not follow its action's visibility (a hidden action is only disabled): each goes with its own.
    c_.BotaoIncluir->setVisible(c_.ActIncluir->isVisible());
    c_.BotaoRetirar->setVisible(c_.ActRetirar->isVisible());
    // Repeats the conditions of DefineEditavel and adds that a line must be current; a change to
    // one place has to be made in both.
    c_.ActConfItem->setEnabled(r > 0 && dados_.Estado().RelatorioEditavel && impressaoPermitida_);
}

void tPaginaItens::AplicaFiltros() {
    // The data decides which lines are hidden; AtualizaGrade then carries that to the rows.
    dados_.AplicaFiltros(c_.CBOcultarNaoUsadas->isChecked(), c_.CBMostrarApensaNormatizadas->isChecked(),
                         c_.EditFiltro->text());
    AtualizaGrade();
}

void tPaginaItens::LinhaVisivelAnterior() {
    for (int r = LinhaAtual() - 1; r >= 1; --r)
        if (!dados_.Linhas[size_t(r - 1)].Oculta) return SelecionaLinha(r);
}

void tPaginaItens::LinhaVisivelSeguinte() {
    // With no current line the search starts at 1, so the first wheel step down picks the first
    // visible line.
    for (int r = LinhaAtual() + 1; r <= int(dados_.Linhas.size()); ++r)
        if (!dados_.Linhas[size_t(r - 1)].Oculta) return SelecionaLinha(r);
}

bool tPaginaItens::teclaDaGrade(QKeyEvent* e) {
    // While a title is being edited the keys belong to the editor; otherwise Space or Delete would
    // change the inclusion instead of the text.
    if (EditorDaGradeAtivo()) return false;
    // In a read-only report the key is consumed here, arrows included.
    if (!dados_.Estado().RelatorioEditavel) return true;
    if (!f_.PaginaEmVista(prItens)) return false;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool teclado = e->modifiers() & Qt::KeypadModifier;
    switch (e->key()) {
    case Qt::Key_Space:
        if (dados_.Celula(ColIncluir, LinhaAtual()) != QLatin1String("1"))
            ActIncluirExecute();
        else
            ActRetirarExecute();
        return true;
    case Qt::Key_Insert: (ctrl ? ActIncluirTodosExecute() : ActIncluirExecute()); return true;
    case Qt::Key_Delete: (ctrl ? ActRetirarTodosExecute() : ActRetirarExecute()); return true;
    case Qt::Key_Plus:
        // Only the keypad's plus and minus are commands. Those of the main keyboard go on to the
        // grid, where they can start a title.
        if (!teclado) return false;
        (ctrl ? ActIncluirTodosExecute() : ActIncluirExecute());
        return true;
    case Qt::Key_Minus:
        if (!teclado) return false;
        (ctrl ? ActRetirarTodosExecute() : ActRetirarExecute());
        return true;
    case Qt::Key_F4:
        // With a modifier the key is passed on, so that Alt+F4 still reaches the window system's
        // usual handling.
        if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
        ActRestauraNomeExecute();
        return true;
    default: return false;
    }
}

void TFormConfiguraRelatorio::keyPressEvent(QKeyEvent* e) {
    // Tested before the read-only check, so Escape works in both states. It goes through
    // confirmacao_ instead of QDialog's own handling, which would reject the dialog directly.
    if (e->key() == Qt::Key_Escape) {
        confirmacao_->Cancela();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return; // no default button closes the form
    if (!dados_.Estado().RelatorioEditavel) return;                      // every other key is swallowed
    QDialog::keyPressEvent(e);
}
