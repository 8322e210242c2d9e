// The item page of the report configuration: the grid of the current mode's items in report order, with
// inclusion, titles, order, filters and hints; and the Confirm and Cancel that end every use of the dialog.
#include "report/ui/QVConfiguraRelatorio.h"

#include "base/core/Atalhos.h"
#include "base/core/Servicos.h"
#include "base/ui/QvImagens.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/ConfiguracaoRelatorio.h"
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
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Paints the cells the way the list reads: number, kind icon with the norm mark, inclusion box with the mark
// of a title of the user's, and the two titles coloured by inclusion.
class TDesenhoGradeItens : public QStyledItemDelegate {
public:
    TDesenhoGradeItens(TFormConfiguraRelatorio* f) : QStyledItemDelegate(f), f_(f) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override {
        const int linha = i.row() + 1, coluna = i.column();
        const TFormConfiguraRelatorioDados& d = f_->Dados();
        tItemLaudo* item = d.ItemDaLinha(linha);
        const QRect r = opcao.rect;
        const bool foco = opcao.state & QStyle::State_HasFocus;
        const bool selecionada = opcao.state & QStyle::State_Selected;
        p->fillRect(r, foco ? QColor(166, 202, 240) : selecionada ? opcao.palette.highlight().color() : Qt::white);
        if (!item) return;
        const QString texto = d.Celula(coluna, linha);
        const bool incluido = d.Celula(ColIncluir, linha) == QLatin1String("1");
        const bool alterado = d.Celula(ColTitulo, linha) != d.Celula(ColTituloPadrao, linha);
        switch (coluna) {
        case ColItem: p->drawText(r.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, texto); break;
        case ColTipo: {
            const QList<QPixmap>& bmps = FImagens()->bmps();
            const int k = IndiceImagemItemLaudo(item->Icone);
            if (k >= 0 && k < bmps.size()) p->drawPixmap(r.center().x() - 8 - 10, r.center().y() - 8, 16, 16, bmps[k]);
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
    TFormConfiguraRelatorio* f_;
};

} // namespace

void TFormConfiguraRelatorio::criaPaginaDosItens() {
    auto* l = new QVBoxLayout(TabItens);
    auto* topo = new QHBoxLayout;
    LabelQualModalidade = new QLabel(TabItens);
    topo->addWidget(LabelQualModalidade);
    topo->addStretch(1);
    LTotal = new QLabel(QStringLiteral("0"), TabItens);
    LTabs = new QLabel(QStringLiteral("0"), TabItens);
    Lgraficos = new QLabel(QStringLiteral("0"), TabItens);
    LOutros = new QLabel(QStringLiteral("0"), TabItens);
    const std::pair<const char*, QLabel*> contadores[] = {
        {"Itens selecionados:", LTotal}, {"Tabelas:", LTabs}, {"Gráficos:", Lgraficos}, {"Outros:", LOutros}};
    for (auto [nome, rotulo] : contadores) {
        topo->addWidget(new QLabel(QString::fromUtf8(nome), TabItens));
        topo->addWidget(rotulo);
    }
    l->addLayout(topo);

    GridItens = new TGradeItens(0, ColunasDaGrade, TabItens);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Tipo"), QStringLiteral("Incluir"),
                                          QStringLiteral("Título padrão do Orvan Vivo"),
                                          QStringLiteral("Título definido pelo usuário")});
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(15);
    GridItens->setFont(fonte);
    GridItens->horizontalHeader()->setFixedHeight(35);
    GridItens->verticalHeader()->setDefaultSectionSize(24);
    GridItens->verticalHeader()->setFixedWidth(14);
    GridItens->setColumnWidth(ColItem, 40);
    GridItens->setColumnWidth(ColTipo, 50);
    GridItens->setColumnWidth(ColIncluir, 50);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->setItemDelegate(new TDesenhoGradeItens(this));
    GridItens->setMouseTracking(true);
    GridItens->installEventFilter(this);
    GridItens->viewport()->installEventFilter(this);
    GridItens->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(GridItens, 1);

    auto* filtros = new QGridLayout;
    CBOcultarNaoUsadas = new QCheckBox(
        QStringLiteral("Mostrar apenas os itens selecionados (abaixo) para serem incluídos no relatório"), TabItens);
    CBMostrarApensaNormatizadas = new QCheckBox(
        QStringLiteral("Mostrar apenas os itens normatizados    (referenciados na norma em uso no momento)"), TabItens);
    EditFiltro = new QLineEdit(TabItens);
    EditFiltro->installEventFilter(this);
    SBAplicarFiltro = new QToolButton(TabItens);
    SBAplicarFiltro->setText(QStringLiteral("Aplicar filtro"));
    filtros->addWidget(CBOcultarNaoUsadas, 0, 0, 1, 3);
    filtros->addWidget(CBMostrarApensaNormatizadas, 1, 0, 1, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Filtro:"), TabItens), 2, 0);
    filtros->addWidget(EditFiltro, 2, 1);
    filtros->addWidget(SBAplicarFiltro, 2, 2);
    l->addLayout(filtros);

    ActIncluir = new QAction(QStringLiteral("Incluir no relatório   + "), this);
    ActRetirar = new QAction(QStringLiteral(" Retirar do relatório  - "), this);
    ActIncluirTodos = new QAction(QStringLiteral("Incluir todos    Ctrl + "), this);
    ActRetirarTodos = new QAction(QStringLiteral("Retirar todos    Ctrl - "), this);
    ActRestauraNome = new QAction(QStringLiteral("Restaurar título original"), this);
    ActOrdemPadrao = new QAction(QStringLiteral("Itens em ordem padrão"), this);
    ActConfItem = new QAction(QStringLiteral("Configurar item  F10 "), this);
    ActConfItem->setShortcut(Qt::Key_F10);
    ActConfItem->setShortcutContext(Qt::WindowShortcut);
    addAction(ActConfItem);
    ActCancelar->setShortcut(Qt::Key_Escape);
    ActCopy = new QAction(QStringLiteral("Copiar"), this);
    ActPaste = new QAction(QStringLiteral("Colar"), this);
    ActCut = new QAction(QStringLiteral("Recortar"), this);
    auto* botoes = new QHBoxLayout;
    for (QAction* a : {ActIncluir, ActRetirar, ActIncluirTodos, ActRetirarTodos, ActConfItem}) {
        auto* b = new QToolButton(TabItens);
        b->setDefaultAction(a);
        botoes->addWidget(b);
    }
    BotaoRestauraNome = new QPushButton(TabItens);
    BotaoOrdemPadrao = new QPushButton(TabItens);
    BotaoRestauraNome->setAutoDefault(false);
    BotaoOrdemPadrao->setAutoDefault(false);
    botoes->addWidget(BotaoRestauraNome);
    botoes->addWidget(BotaoOrdemPadrao);
    botoes->addStretch(1);
    l->addLayout(botoes);
    ligaPaginaDosItens();
}

void TFormConfiguraRelatorio::ligaPaginaDosItens() {
    connect(ActIncluir, &QAction::triggered, this, [this] { ActIncluirExecute(); });
    connect(ActRetirar, &QAction::triggered, this, [this] { ActRetirarExecute(); });
    connect(ActIncluirTodos, &QAction::triggered, this, [this] { ActIncluirTodosExecute(); });
    connect(ActRetirarTodos, &QAction::triggered, this, [this] { ActRetirarTodosExecute(); });
    connect(ActRestauraNome, &QAction::triggered, this, [this] { ActRestauraNomeExecute(); });
    connect(ActOrdemPadrao, &QAction::triggered, this, [this] { ActOrdemPadraoExecute(); });
    connect(ActConfItem, &QAction::triggered, this, [this] { ActConfItemExecute(); });
    connect(BotaoRestauraNome, &QPushButton::clicked, this, [this] { ActRestauraNomeExecute(); });
    connect(BotaoOrdemPadrao, &QPushButton::clicked, this, [this] { ActOrdemPadraoExecute(); });
    connect(CBOcultarNaoUsadas, &QCheckBox::clicked, this, [this] { AplicaFiltros(); });
    connect(CBMostrarApensaNormatizadas, &QCheckBox::clicked, this, [this] { AplicaFiltros(); });
    connect(SBAplicarFiltro, &QToolButton::clicked, this, [this] { AplicaFiltros(); });
    connect(EditFiltro, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty()) AplicaFiltros();
    });
    connect(GridItens, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (montando_ || i->column() != ColTitulo) return;
        dados_.DefineTituloNaGrade(i->row() + 1, i->text());
        GridItens->viewport()->update();
        AtualizaComandosDosItens();
    });
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this](int, int coluna) {
        if (!RelatorioEditavel) return;
        GridItens->setEditTriggers(coluna == ColTitulo
                                       ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
        AtualizaComandosDosItens();
    });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int coluna) {
        SelecionaLinha(linha + 1);
        if (coluna == ColIncluir) {
            if (!RelatorioEditavel) return;
            if (dados_.Celula(ColIncluir, linha + 1) != QLatin1String("1"))
                ActIncluirExecute();
            else
                ActRetirarExecute();
        } else if (coluna != ColTitulo && ActConfItem->isEnabled()) {
            ActConfItemExecute();
        }
    });
    connect(GridItens, &QTableWidget::cellEntered, this, [this](int linha, int coluna) {
        if (linha + 1 == linhaDaDica_ && coluna == colunaDaDica_) return;
        linhaDaDica_ = linha + 1;
        colunaDaDica_ = coluna;
        QToolTip::hideText();
        const QString dica = dados_.DicaDaCelula(coluna, linha + 1);
        GridItens->setToolTip(dica);
        PainelDica->setText(
            PainelDica->fontMetrics().elidedText(dica, Qt::ElideRight, PainelDica->contentsRect().width()));
        PainelDica->setToolTip(dica);
    });
    connect(GridItens->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int de, int para) {
        // The header only reports the drag; the rows themselves move in the data, and the header is put back.
        QHeaderView* h = GridItens->verticalHeader();
        const QSignalBlocker b(h);
        h->moveSection(para, de);
        if (!RelatorioEditavel) return;
        dados_.MoveLinha(de + 1, para + 1);
        AtualizaGrade();
        SelecionaLinha(para + 1);
    });
    connect(GridItens, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        const int linha = GridItens->rowAt(p.y());
        if (linha >= 0) SelecionaLinha(linha + 1);
        QMenu m(this);
        if (EditorDaGradeAtivo()) {
            m.addAction(ActCopy);
            m.addAction(ActPaste);
            m.addAction(ActCut);
            m.addSeparator();
        }
        m.addAction(ActConfItem);
        m.addSeparator();
        AtualizaComandosDosItens();
        m.addAction(ActIncluir);
        m.addAction(ActRetirar);
        m.addSeparator();
        m.addAction(ActIncluirTodos);
        m.addAction(ActRetirarTodos);
        m.addSeparator();
        m.addAction(ActRestauraNome);
        m.exec(GridItens->viewport()->mapToGlobal(p));
    });
}

int TFormConfiguraRelatorio::LinhaAtual() const {
    const int r = GridItens->currentRow();
    return r >= 0 && r < int(dados_.Linhas.size()) ? r + 1 : 0;
}

void TFormConfiguraRelatorio::SelecionaLinha(int Linha) {
    if (Linha < 1 || Linha > int(dados_.Linhas.size())) return;
    GridItens->setCurrentCell(Linha - 1, std::max(0, GridItens->currentColumn()));
}

void TFormConfiguraRelatorio::AtualizaGrade() {
    montando_ = true;
    const int n = int(dados_.Linhas.size());
    if (GridItens->rowCount() != n) GridItens->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const tLinhaGradeItens& L = dados_.Linhas[size_t(r)];
        for (int c = 0; c < ColunasDaGrade; ++c) {
            QTableWidgetItem* i = GridItens->item(r, c);
            if (!i) {
                i = new QTableWidgetItem;
                GridItens->setItem(r, c, i);
            }
            if (i->text() != L.Celulas[size_t(c)]) i->setText(L.Celulas[size_t(c)]);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (c == ColTitulo && RelatorioEditavel) f |= Qt::ItemIsEditable;
            i->setFlags(f);
        }
        GridItens->setRowHidden(r, L.Oculta);
    }
    montando_ = false;
    ContaItensSelecionados();
    AtualizaComandosDosItens();
    GridItens->viewport()->update();
}

QWidget* TGradeItens::EditorAberto() const {
    if (!EmEdicao()) return nullptr;
    for (QLineEdit* e : viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

void TGradeItens::FechaEditor(bool MantemTexto) {
    QWidget* editor = EditorAberto();
    if (!editor) return;
    if (MantemTexto) commitData(editor);
    closeEditor(editor, MantemTexto ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
    setFocus();
}

bool TFormConfiguraRelatorio::EditorDaGradeAtivo() const { return GridItens->EmEdicao(); }

void TFormConfiguraRelatorio::FechaEditorDaGrade() {
    // Keeps what was typed: the editor's text goes into the cell as it closes.
    if (EditorDaGradeAtivo()) GridItens->FechaEditor(true);
}

void TFormConfiguraRelatorio::ActIncluirExecute() {
    FechaEditorDaGrade();
    if (dados_.Incluir(LinhaAtual())) AtualizaGrade();
}

void TFormConfiguraRelatorio::ActRetirarExecute() {
    FechaEditorDaGrade();
    if (dados_.Retirar(LinhaAtual())) AtualizaGrade();
}

void TFormConfiguraRelatorio::ActIncluirTodosExecute() {
    FechaEditorDaGrade();
    dados_.IncluirTodos(LinhaAtual());
    AtualizaGrade();
}

void TFormConfiguraRelatorio::ActRetirarTodosExecute() {
    FechaEditorDaGrade();
    dados_.RetirarTodos(LinhaAtual());
    AtualizaGrade();
}

void TFormConfiguraRelatorio::ActRestauraNomeExecute() {
    FechaEditorDaGrade();
    dados_.RestauraNome(LinhaAtual());
    AtualizaGrade();
}

void TFormConfiguraRelatorio::ActOrdemPadraoExecute() {
    FechaEditorDaGrade();
    dados_.OrdemPadrao();
    AtualizaGrade();
}

void TFormConfiguraRelatorio::ActConfItemExecute() {
    FechaEditorDaGrade();
    tItemLaudo* item = dados_.ItemDaLinha(LinhaAtual());
    if (!item) return;
    // A report kept while the sheet is in view is configured for later: it is not rewritten now.
    const bool foraDeVista = JanelaPrincipal().DocumentoDoLaudoAtual() && JanelaPrincipal().PlanilhaEmVista();
    ConfiguraItem(item, foraDeVista);
}

void TFormConfiguraRelatorio::AtualizaComandosDosItens() {
    const int r = LinhaAtual();
    const QString incluir = dados_.Celula(ColIncluir, r);
    ActRestauraNome->setEnabled(r > 0 && RelatorioEditavel &&
                                dados_.Celula(ColTitulo, r) != dados_.Celula(ColTituloPadrao, r));
    BotaoRestauraNome->setEnabled(ActRestauraNome->isEnabled());
    ActIncluir->setVisible(incluir == QLatin1String("0"));
    ActRetirar->setVisible(incluir == QLatin1String("1"));
    ActConfItem->setEnabled(r > 0 && RelatorioEditavel && ImpressaoPermitida);
}

void TFormConfiguraRelatorio::AplicaFiltros() {
    dados_.AplicaFiltros(CBOcultarNaoUsadas->isChecked(), CBMostrarApensaNormatizadas->isChecked(), EditFiltro->text());
    AtualizaGrade();
}

void TFormConfiguraRelatorio::LinhaVisivelAnterior() {
    for (int r = LinhaAtual() - 1; r >= 1; --r)
        if (!dados_.Linhas[size_t(r - 1)].Oculta) return SelecionaLinha(r);
}

void TFormConfiguraRelatorio::LinhaVisivelSeguinte() {
    for (int r = LinhaAtual() + 1; r <= int(dados_.Linhas.size()); ++r)
        if (!dados_.Linhas[size_t(r - 1)].Oculta) return SelecionaLinha(r);
}

bool TFormConfiguraRelatorio::teclaDaGrade(QKeyEvent* e) {
    if (EditorDaGradeAtivo()) return false;
    if (!RelatorioEditavel) return true;
    if (PageControl->currentWidget() != TabItens) return false;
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
        if (!teclado) return false;
        (ctrl ? ActIncluirTodosExecute() : ActIncluirExecute());
        return true;
    case Qt::Key_Minus:
        if (!teclado) return false;
        (ctrl ? ActRetirarTodosExecute() : ActRetirarExecute());
        return true;
    case Qt::Key_F4:
        if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
        ActRestauraNomeExecute();
        return true;
    default: return false;
    }
}

void TFormConfiguraRelatorio::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        ActCancelarExecute();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return; // no default button closes the form
    if (!RelatorioEditavel) return;                                      // every other key is swallowed
    QDialog::keyPressEvent(e);
}

void TFormConfiguraRelatorio::ActConfirmarExecute() {
    FechaEditorDaGrade();
    // The dialog's page is every editor's page; the fields show the page they stand on again.
    LeMargensDosEdits();
    for (DocumentoRico* d : {&cfg_.CabecalhoERodape, &cfg_.ResumoTecnico, &Previa}) cfg_.AplicaPaginaAoDocumento(*d);
    for (QTextDocument* d :
         {cfg_.CabecalhoERodape.cabecalho(), cfg_.CabecalhoERodape.rodape(), cfg_.ResumoTecnico.corpo()})
        d->markContentsDirty(0, d->characterCount());
    if (TipoDoModulo != 1 && (dados_.Alteracoes & AlteracaoConfiguracao)) dados_.AplicaGradeAosItens();
    GravaOpcoes();
    dados_.DescartaTextosGuardados();
    done(QDialog::Accepted);
    QApplication::processEvents();
    JanelaPrincipal().DefineEstadoDeAlteracao(dados_.Alteracoes);
}

void TFormConfiguraRelatorio::ActCancelarExecute() {
    if (EditorDaGradeAtivo()) {
        // Esc in the title editor undoes the typing only; the dialog stays.
        GridItens->FechaEditor(false);
        AtualizaGrade();
        return;
    }
    done(mrCancel);
    QApplication::processEvents();
    if (dados_.GradeAlterada) {
        dados_.MontaGridItens(dados_.Modalidade.Modalidade, false, true);
        AtualizaGrade();
    }
    LeOpcoes();
}
