// The report page of the main window: the report tabs (creation, showing, state images, dragging, renaming,
// locking, deleting), the list of the shown report's items kept in line with the editor's cursor, and the
// commands that act on the shown report (remove an item, zoom, print, header, footer and summary).
#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/ui/QV_ComandosAtributos.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItensInformacao.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/DesfazerPlanilha.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/QvOrvan.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const QString SecaoOrvan = QStringLiteral("OrvanVIZI");

// Gives null for a null pointer or for an object of another class, so the callers test the result
// instead of testing the tab first.
TFormLaudo* comoLaudo(QObject* o) { return qobject_cast<TFormLaudo*>(o); }

// Finds the first item of the given type, passing over null entries. The pointer is borrowed from
// the context's list, and null means the type is not there.
tItemLaudo* itemDoTipo(const tContextoDosItens& Itens, int Tipo) {
    for (tItemLaudo* i : Itens.TodosOsItens)
        if (i && i->Tipo == Tipo) return i;
    return nullptr;
}

} // namespace

// Enter on the zoom box applies the zoom without a beep.
class TFOrvan::TFiltroDoZoom : public QObject {
public:
    explicit TFiltroDoZoom(TFOrvan& j) : QObject(&j), j_(j) {}

protected:
    // Returning true keeps the key from the line edit. Otherwise the edit would also emit
    // editingFinished on Enter, and EditZoomExit would run a second time.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                j_.EditZoomExit();
                return true;
            }
        }
        return false;
    }

private:
    TFOrvan& j_;
};

namespace {

// Keys of the item search box: Enter searches forward (backward with Shift, Ctrl or Alt); the paging keys move
// the list's selection.
class TFiltroDaBusca : public QObject {
public:
    TFiltroDaBusca(TFOrvan& j, const TControlesDoOrvan& Controles) : QObject(&j), j_(j), c_(Controles) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        QTableWidget* g = c_.GridItensLaudo;
        const int ultima = g->rowCount() - 1;
        const int atual = g->currentRow();
        // Moves to a row clamped to the list, in the title column. From row 3, PageUp asks for -2
        // and gets 0. With no current row (-1), Down gives row 0. An empty list moves nothing, yet
        // the key still counts as handled and does not reach the text box.
        auto vai = [&](int Linha) {
            if (ultima >= 0) g->setCurrentCell(std::clamp(Linha, 0, ultima), 2);
            return true;
        };
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            j_.LocalizaItemNaLista(!(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)));
            return true;
        case Qt::Key_Escape: return true;
        case Qt::Key_PageUp: return vai(atual - 5);
        case Qt::Key_PageDown: return vai(atual + 5);
        case Qt::Key_Home: return vai(0);
        case Qt::Key_End: return vai(ultima);
        case Qt::Key_Up: return vai(atual - 1);
        case Qt::Key_Down: return vai(atual + 1);
        default: return false;
        }
    }

private:
    TFOrvan& j_;
    // Held as a reference and read at each key: the filter is installed before the grid is
    // created, so a grid pointer copied in the constructor would not be the real one.
    const TControlesDoOrvan& c_;
};

// Enter on the item list gives the focus to the report; entering the list refreshes the lock commands.
class TFiltroDaLista : public QObject {
public:
    explicit TFiltroDaLista(TFOrvan& j) : QObject(&j), j_(j) {}

protected:
    // FocusIn is observed and passed on, so the grid still takes the focus normally; Enter is
    // consumed, even when no report is in view.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            j_.AtualizaBloqueioDoLaudo();
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (auto* l = qobject_cast<TFormLaudo*>(j_.LaudoEmVista())) l->Foca();
                return true;
            }
        }
        return false;
    }

private:
    TFOrvan& j_;
};

} // namespace

// ---------------------------------------------------------------- set-up

void TFOrvan::CriaPaginaDoLaudo() {
    // The shown report's content panel sits beside the item list.
    QWidget* pagina = NBAreaDeTrabalho->widget(1);
    auto* linha = static_cast<QBoxLayout*>(pagina->layout());
    // Goes from the end to the start because takeAt shifts the later indexes, and deletes what it
    // takes because the layout gives up ownership. With the spacers gone, the report panel added
    // below with stretch 1 gets the free width.
    for (int i = linha->count() - 1; i >= 0; --i)
        if (linha->itemAt(i)->spacerItem()) delete linha->takeAt(i);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    PanelBaseLaudo = new QWidget(pagina);
    PanelBaseLaudo->setObjectName(QStringLiteral("PanelBaseLaudo"));
    auto* base = new QVBoxLayout(PanelBaseLaudo);
    base->setContentsMargins(0, 0, 0, 0);
    base->setSpacing(0);
    linha->addWidget(PanelBaseLaudo, 1);
    // The text-attribute commands head the report, acting on the shown report's editor.
    PanelComandosEditRelatorio = new QWidget(PanelBaseLaudo);
    PanelComandosEditRelatorio->setObjectName(QStringLiteral("PanelComandosEditRelatorio"));
    base->addWidget(PanelComandosEditRelatorio);
    // The attribute panel calls back into the window: one function records that something was
    // applied, the other says whether the shown report accepts it. DevolveComandosAtributos undoes
    // this attachment.
    AnexaComandosAtributos(
        PanelComandosEditRelatorio, [this] { AtributosAplicados(); }, [this] { return PodeAplicarAtributos(); });

    auto* lista = new QVBoxLayout(PanelLateralListaItensRelatorio);
    lista->setContentsMargins(2, 2, 2, 2);
    RBTitulosPadrao = new QRadioButton(QStringLiteral("Lista c/ títulos padrão"), PanelLateralListaItensRelatorio);
    RBTitulosUsuario =
        new QRadioButton(QStringLiteral("Lista c/ títulos definidos pelo usuário"), PanelLateralListaItensRelatorio);
    // Standard titles are the default, both when the setting is absent and when there is no
    // settings file. The button is checked before its signal is connected, so opening the page
    // does not write the setting back.
    const bool padrao = IniPrincipal ? IniPrincipal->ReadBool(SecaoOrvan, QStringLiteral("LSLTP"), true) : true;
    (padrao ? RBTitulosPadrao : RBTitulosUsuario)->setChecked(true);
    auto tituloEscolhido = [this] {
        for (QRadioButton* r : {RBTitulosPadrao, RBTitulosUsuario}) {
            QPalette p = r->palette();
            p.setColor(QPalette::WindowText, r->isChecked() ? Qt::blue : Qt::black);
            r->setPalette(p);
        }
    };
    tituloEscolhido();
    // One connection serves both buttons: as radio buttons of the same parent they exclude each
    // other, so choosing the other one also toggles this one. Marcado is true for standard titles,
    // which is the value saved.
    connect(RBTitulosPadrao, &QRadioButton::toggled, this, [this, tituloEscolhido](bool Marcado) {
        tituloEscolhido();
        if (IniPrincipal) {
            IniPrincipal->WriteBool(SecaoOrvan, QStringLiteral("LSLTP"), Marcado);
            IniPrincipal->UpdateFile();
        }
        // Only the list's texts change: the document keeps its titles.
        PreencheListaDeItens();
    });
    lista->addWidget(RBTitulosPadrao);
    lista->addWidget(RBTitulosUsuario);
    auto* busca = new QHBoxLayout();
    EditLocalizaItem = new QLineEdit(PanelLateralListaItensRelatorio);
    EditLocalizaItem->setObjectName(QStringLiteral("EditLocalizaItem"));
    BtnFindPrev = new QPushButton(QStringLiteral("<"), PanelLateralListaItensRelatorio);
    BtnFindPrev->setToolTip(QStringLiteral("Localizar item de relatório anterior, que contenha a palavra chave"));
    BtnFindNext = new QPushButton(QStringLiteral(">"), PanelLateralListaItensRelatorio);
    BtnFindNext->setToolTip(QStringLiteral("Localizar próximo item de relatório que contenha a palavra chave"));
    for (QAbstractButton* b : {BtnFindPrev, BtnFindNext}) b->setFixedWidth(24);
    busca->addWidget(EditLocalizaItem, 1);
    busca->addWidget(BtnFindPrev);
    busca->addWidget(BtnFindNext);
    lista->addLayout(busca);
    connect(BtnFindNext, &QAbstractButton::clicked, this, [this] { LocalizaItemNaLista(true); });
    connect(BtnFindPrev, &QAbstractButton::clicked, this, [this] { LocalizaItemNaLista(false); });
    EditLocalizaItem->installEventFilter(new TFiltroDaBusca(*this, *this));
    GridItensLaudo = new QTableWidget(PanelLateralListaItensRelatorio);
    GridItensLaudo->setObjectName(QStringLiteral("GridItensLaudo"));
    lista->addWidget(GridItensLaudo, 1);
    LabelSemItens =
        new QLabel(QStringLiteral("Nenhum item foi selecionado para este laudo"), PanelLateralListaItensRelatorio);
    LabelSemItens->setWordWrap(true);
    LabelSemItens->hide();
    lista->addWidget(LabelSemItens);
    BtnSelecionarItens =
        new QPushButton(QStringLiteral("Pressione aqui para selecionar itens"), PanelLateralListaItensRelatorio);
    BtnSelecionarItens->setObjectName(QStringLiteral("BtnNaoHAItens"));
    BtnSelecionarItens->setToolTip(
        QStringLiteral("Use este botão para selecionar itens para serem colocados no relatório"));
    BtnSelecionarItens->hide();
    connect(BtnSelecionarItens, &QAbstractButton::clicked, this, [this] { ActionConfigurarRelatorioExecute(); });
    lista->addWidget(BtnSelecionarItens);
    PreparaListaDeItens();

    // The signal's first argument is the new current row. It can be -1 when no cell is current,
    // and GridItensLaudoSelectCell accepts that.
    connect(GridItensLaudo, &QTableWidget::currentCellChanged, this,
            [this](int Linha, int, int, int) { GridItensLaudoSelectCell(Linha); });
    // The row is selected first and the command rules are run next, so that the enabled state
    // tested here belongs to the item just clicked. A disabled command makes the double click a
    // plain selection.
    connect(GridItensLaudo, &QTableWidget::cellDoubleClicked, this, [this](int Linha, int) {
        GridItensLaudoSelectCell(Linha);
        ActionListUpdate();
        if (Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->isEnabled()) ActionConfiguraItemRelatorioExecute();
    });
    connect(GridItensLaudo->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int De, int Para) { GridItensLaudoRowMoved(De, Para); });

    // The report tabs: double click renames.
    connect(TabSetOrvan, &QTabBar::tabBarDoubleClicked, this, [this](int i) {
        if (i >= 1) ActAlterarNomeLaudoExecute();
    });
    abas_.Liga(*TabSetOrvan, *this, *PanelBaseLaudo);

    QMenu* relatorios = MenuRelatorios;

    // The report tab's menu.
    PopTabSet = new QMenu(this);
    adiciona(PopTabSet,
             {tComandoOrvan::ActAlterarNomeLaudo, tComandoOrvan::ActBloquearLaudo, tComandoOrvan::ActDesbloquearLaudo,
              tComandoOrvan::ActExcluiLaudoAtual, Separador, tComandoOrvan::ActVoltarParaPlanilha});
    TabSetOrvan->setContextMenuPolicy(Qt::CustomContextMenu);
    // The clicked tab becomes the current one before the menu is prepared, because
    // PreparaMenuDaAba and the menu's commands work on the current tab. Tab 0 is still selected by
    // the click but opens no menu, and a click outside the tabs does nothing.
    connect(TabSetOrvan, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        const int aba = TabSetOrvan->tabAt(Ponto);
        if (aba < 0) return;
        TabSetOrvan->setCurrentIndex(aba);
        if (aba < 1) return;
        PreparaMenuDaAba();
        PopTabSet->popup(TabSetOrvan->mapToGlobal(Ponto));
    });
    adiciona(relatorios, {tComandoOrvan::ActAlterarNomeLaudo, tComandoOrvan::ActCopiarSelecaoLaudo,
                          tComandoOrvan::ActAlterarCabecalhoRodape, tComandoOrvan::ActAlterarResumoTecnico,
                          tComandoOrvan::ActVoltarParaPlanilha});
    // The item's and the zoom's commands join their own submenus.
    Acao(tComandoOrvan::MenuItemDoRelatorio)->menu()->addAction(Acao(tComandoOrvan::ActRetirarItemDoRelatorio));
    adiciona(Acao(tComandoOrvan::MenuZoom)->menu(),
             {Separador, tComandoOrvan::ActMenosZoom, tComandoOrvan::ActMaisZoom});

    EditZoom = new QLineEdit(PanelLateralListaItensRelatorio);
    EditZoom->setObjectName(QStringLiteral("EditZoom"));
    EditZoom->setFixedWidth(50);
    EditZoom->setText(QStringLiteral("100"));
    // Created last, but placed at position 0, above the title options.
    lista->insertWidget(0, EditZoom);
    EditZoom->installEventFilter(new TFiltroDoZoom(*this));
    GridItensLaudo->installEventFilter(new TFiltroDaLista(*this));
    // The chart items draw on the program's chart host, which goes with the context's report windows and may go
    // before the window does.
    TFormChart* hospedeiro = &JanelasDoRelatorio(Contexto()).HospedeiroDoGrafico();
    ligacoes_.Troca(Contexto().Itens.ChartEmprestado, &hospedeiro->ChartOrvan());
    connect(hospedeiro, &QObject::destroyed, this, [this] { Contexto().Itens.ChartEmprestado = nullptr; });
    // Serves the loss of focus; Enter goes through TFiltroDoZoom instead.
    connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
    CriaComandosDeVistaDoLaudo();
    CriaMenusDoLaudo();
}

void TFOrvan::CriaMenusDoLaudo() {
    using enum tComandoOrvan;
    PopLaudo = new QMenu(this);
    PopLaudo->setObjectName(QStringLiteral("PopLaudo"));
    adiciona(PopLaudo, {ActCopiarSelecaoLaudo, Separador, ActSelecionarTodoOLaudo, ActSelecionItem, Separador,
                        ActionConfiguraItemRelatorio, ActImprimeItem, ActExportaItem, ActRetirarItemDoRelatorio,
                        Separador, ActMenosZoom, ActMaisZoom, Separador, ActImprimirRelatorio, ActExportarRelatorio});
    PopItensLaudo = new QMenu(this);
    PopItensLaudo->setObjectName(QStringLiteral("PopItensLaudo"));
    adiciona(PopItensLaudo, {ActionConfiguraItemRelatorio, ActImprimeItem, ActExportaItem, Separador,
                             ActRetirarItemDoRelatorio, Separador, ActSelecionItem});
    // The item commands take the selected item's title, and their state, when a menu opens.
    for (QMenu* m : {PopLaudo, PopItensLaudo})
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            ActionListUpdate();
            AtualizaAcoesDoItemDoLaudo();
            QAction* selecionar = Acao(tComandoOrvan::ActSelecionItem);
            const int r = GridItensLaudo->currentRow();
            const tItemLaudo* item =
                r >= 0 && GridItensLaudo->item(r, 0)
                    ? itemDoTipo(Contexto().Itens, GridItensLaudo->item(r, 0)->data(Qt::UserRole).toInt())
                    : nullptr;
            if (m == PopLaudo && item)
                selecionar->setText(QStringLiteral("Selecionar todo o item [") + item->TituloPadrao() + "]");
        });
    // The rules give the command its usual caption back.
    connect(PopLaudo, &QMenu::aboutToHide, this, [this] { ActionListUpdate(); });
    GridItensLaudo->setContextMenuPolicy(Qt::CustomContextMenu);
    // Selects the row under the pointer, so the menu acts on what was clicked. The current column
    // is kept, or column 2 is used when there is none. Below the last row rowAt gives -1 and the
    // earlier selection stands.
    connect(GridItensLaudo, &QWidget::customContextMenuRequested, this, [this](const QPoint& Ponto) {
        const int r = GridItensLaudo->rowAt(Ponto.y());
        if (r >= 0)
            GridItensLaudo->setCurrentCell(r,
                                           GridItensLaudo->currentColumn() < 0 ? 2 : GridItensLaudo->currentColumn());
        PopItensLaudo->popup(GridItensLaudo->viewport()->mapToGlobal(Ponto));
    });
}

// A scroll area reports the point in its viewport's coordinates.
void TFOrvan::MostraMenuDoLaudo(QWidget* Origem, const QPoint& Ponto) {
    auto* area = qobject_cast<QAbstractScrollArea*>(Origem);
    PopLaudo->popup((area ? area->viewport() : Origem)->mapToGlobal(Ponto));
}

void TFOrvan::DevolveComandosAtributos() {
    // The panel is the program's one; it outlives this window.
    FComandosAttr()->DevolveDe(PanelComandosEditRelatorio);
}

// No report on the current tab, or a locked one, means the attribute commands may not be applied.
bool TFOrvan::PodeAplicarAtributos() const {
    const auto* l = comoLaudo(abas_.Laudo(TabSetOrvan->currentIndex()));
    return l && !l->Bloqueado();
}

// The caption is left alone: the attributes change at every keystroke of the panel.
void TFOrvan::AtributosAplicados() { Alteracoes.Define(Alteracoes.Estado() | alLaudos); }

void TFOrvan::PreparaListaDeItens() {
    // Column 0 holds the check mark and, as user data, the item's type; column 1 the picture over
    // the item's code; column 2 the title. Other methods read type and code back from these cells,
    // so the columns are data as well as display.
    GridItensLaudo->setColumnCount(3);
    GridItensLaudo->setFrameShape(QFrame::NoFrame);
    GridItensLaudo->setHorizontalHeaderLabels({QString(), QStringLiteral("Tipo"), QStringLiteral(" Título")});
    GridItensLaudo->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    GridItensLaudo->horizontalHeader()->setFixedHeight(24);
    GridItensLaudo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    GridItensLaudo->setColumnWidth(0, 16);
    GridItensLaudo->setColumnWidth(1, 36);
    // A narrow row header is the handle by which a row is dragged to another place.
    GridItensLaudo->verticalHeader()->setFixedWidth(8);
    // Fixed stops the user from resizing rows; whether they can be dragged is decided separately,
    // by setSectionsMovable, when the list is filled and when the report is locked or unlocked.
    GridItensLaudo->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridItensLaudo->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItensLaudo->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItensLaudo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItensLaudo->setIconSize(QSize(16, 16));
    QPalette p = GridItensLaudo->palette();
    p.setColor(QPalette::Highlight, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    p.setColor(QPalette::HighlightedText, Qt::black);
    GridItensLaudo->setPalette(p);
}

// ---------------------------------------------------------------- tabs

int TFOrvan::PosicaoDaAba(int n) const {
    if (n < 0 || n >= TabSetOrvan->count()) return 0;
    int soma = 0;
    const QFontMetrics fm(TabSetOrvan->font());
    for (int i = 0; i < n; ++i) soma += fm.horizontalAdvance(TabSetOrvan->tabText(i)) + 2 * 5 + 6;
    return soma;
}

// Rewrites the data-file lines in the unlocked reports where they are out of date. One information
// item serves all the reports in turn, each through a temporary editor lent to it for that pass.
void TFOrvan::AtualizaArquivoNosLaudos() {
    auto* info = dynamic_cast<TIL_InfoUsuario*>(itemDoTipo(Contexto().Itens, TipoInfoUsuario));
    if (!info) return;
    // Any mode other than the descriptive one is treated as inferential here.
    info->Modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade == ModalidadeDescritiva ? ModalidadeDescritiva
                                                                                                : ModalidadeInferencial;
    // The item outlives the editors made in the loop, so its pointer is cleared on leaving the
    // method, also when an exception is thrown.
    const auto solta = qScopeGuard([info] { info->Editor = nullptr; });
    // Starts at 1 because tab 0 is not a report.
    for (int i = 1; i < abas_.NumeroDeAbas(); ++i) {
        TFormLaudo* laudo = comoLaudo(abas_.Laudo(i));
        // A locked report stays as it was made, its file lines included.
        if (!laudo || laudo->Bloqueado()) continue;
        TEditorLaudo editor(&laudo->Documento());
        info->Editor = &editor;
        if (!info->EstaDesatualizado()) continue;
        AtivaMarcadores(&editor);
        // Declared after the editor and therefore destroyed before it: the markers are turned off
        // while the editor still exists.
        const auto volta = qScopeGuard([&editor] { DesativaMarcadores(&editor); });
        info->ReescreveArquivoDeDados();
        // An undo must not bring the old lines back beside the new ones.
        laudo->Documento().corpo()->clearUndoRedoStacks();
    }
}

// Shows one of the two lock commands according to the report's state. It reads the current tab, so
// that tab must already be the clicked one.
void TFOrvan::PreparaMenuDaAba() {
    auto* l = comoLaudo(abas_.Laudo(TabSetOrvan->currentIndex()));
    if (!l) return;
    AtualizaComandosDoLaudo(l);
    Acao(tComandoOrvan::ActDesbloquearLaudo)->setVisible(l->Bloqueado());
    Acao(tComandoOrvan::ActBloquearLaudo)->setVisible(!l->Bloqueado());
}

void TFOrvan::ActBloquearLaudoExecute() {
    abas_.Bloqueia(TabSetOrvan->currentIndex(), true);
    AtualizaBloqueioDoLaudo();
    GridItensLaudo->verticalHeader()->setSectionsMovable(false);
}

// Unlocking needs an editable spreadsheet, while locking does not. Row dragging follows the lock,
// since dragging a row rewrites the document.
void TFOrvan::ActDesbloquearLaudoExecute() {
    if (!GridAmostra->Editavel()) return;
    abas_.Bloqueia(TabSetOrvan->currentIndex(), false);
    AtualizaBloqueioDoLaudo();
    GridItensLaudo->verticalHeader()->setSectionsMovable(true);
}

// ---------------------------------------------------------------- renaming and deleting

void TFOrvan::ActAlterarNomeLaudoExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("laudo"));
        return;
    }
    abas_.ComecaANomear(TabSetOrvan->currentIndex(), *EditNomeDoLaudo);
}

// Asks for confirmation beside the tab, 200 pixels above it, and deletes only on the first
// button's answer. Afterwards it either activates the report now current or goes back to the
// spreadsheet page.
void TFOrvan::ActExcluiLaudoAtualExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("laudo"));
        return;
    }
    const int aba = TabSetOrvan->currentIndex();
    if (!abas_.Laudo(aba)) return;
    const QString nome = abas_.Nome(aba);
    const QPoint canto = TabSetOrvan->mapToGlobal(QPoint(PosicaoDaAba(aba), 0));
    // The name is passed twice because the message has two fields to fill.
    const int r = MensagemFormatadaComCamposPosicionada(
        QStringLiteral(" Exclusão de laudo"),
        QStringLiteral(
            "{\\rtf1\\ansi {\\b Atenção!}\\par\\par O conteúdo de \"[xx_CAMPO_xx]\" será apagado e será "
            "retirado deste projeto.\\par Não é possível restaurar o laudo depois dele ser apagado.\\par\\par "
            "Confirma a exclusão de [xx_CAMPO_xx]?\\par}"),
        480, tiPergunta,
        {QStringLiteral("Sim, apagar o laudo"), QStringLiteral(" Não apagar "), QStringLiteral("Cancelar")}, 1,
        {rjSim, rjNao, rjCancelado}, nullptr, {}, false, {nome, nome}, canto.x(), canto.y() - 200);
    if (r != rjSim) return;
    abas_.Exclui(aba);
    abas_.AtualizaSetas();
    RegistraAlteracao(alLaudos);
    // Read again after the deletion, which changes the tabs: the earlier index may now belong to
    // another report or to none.
    const int atual = TabSetOrvan->currentIndex();
    if (atual < 1) {
        abas_.DefineAtual(nullptr);
        NBAreaDeTrabalho->setCurrentIndex(0);
        Acao(tComandoOrvan::ActExcluiLaudoAtual)->setVisible(false);
    } else if (auto* l = comoLaudo(abas_.Laudo(atual))) {
        abas_.Ativa(l);
    }
}

// ---------------------------------------------------------------- item list

void TFOrvan::PreencheListaDeItens() {
    auto* l = comoLaudo(abas_.Atual());
    QStringList codigos;
    if (l) ListaMarcadoresDeItens(l->Documento(), codigos);
    const bool vazio = codigos.isEmpty();
    LabelSemItens->setVisible(vazio);
    BtnSelecionarItens->setVisible(vazio);
    GridItensLaudo->setVisible(!vazio);
    RBTitulosPadrao->setVisible(!vazio);
    RBTitulosUsuario->setVisible(!vazio);
    // Filling the grid changes the current cell; with the signals blocked this does not move the
    // report's cursor.
    const QSignalBlocker bloqueio(GridItensLaudo);
    GridItensLaudo->setRowCount(vazio ? 0 : int(codigos.size()));
    const bool padrao = RBTitulosPadrao->isChecked();
    for (int r = 0; r < codigos.size(); ++r) {
        const int tipo = NumeroDoTipoDeItem(codigos[r]);
        auto* numero = new QTableWidgetItem();
        // The type is stored as user data so that the item can be found again with itemDoTipo,
        // without parsing the code.
        numero->setData(Qt::UserRole, tipo);
        GridItensLaudo->setItem(r, 0, numero);
        auto* codigo = new QTableWidgetItem(codigos[r]);
        // The code must stay in the cell, since it is the marker name used to find the item in the
        // document. Transparent text leaves just the picture visible.
        codigo->setForeground(Qt::transparent);
        const int imagem = IndiceImagemItemLaudo(uint8_t(tipo));
        if (imagem >= 0 && imagem < FImagens()->bmps().size()) codigo->setIcon(QIcon(FImagens()->bmps().at(imagem)));
        GridItensLaudo->setItem(r, 1, codigo);
        auto* titulo = new QTableWidgetItem();
        if (const tItemLaudo* item = itemDoTipo(Contexto().Itens, tipo)) {
            titulo->setText(padrao ? item->TituloPadrao() : item->Titulo());
            // Blue marks a title that differs from the standard one; it is used only in the list
            // of the user's titles.
            if (!padrao && item->Titulo() != item->TituloPadrao()) titulo->setForeground(Qt::blue);
            if (const uint8_t s = const_cast<tItemLaudo*>(item)->SituacaoNaNorma(); s == 1 || s == 2)
                codigo->setToolTip(s == 2 ? QStringLiteral("Critério ativo") : QStringLiteral("Critério inativo"));
        }
        GridItensLaudo->setItem(r, 2, titulo);
        GridItensLaudo->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    }
    // Rows can be dragged only with a report in view that is not locked and a spreadsheet that can
    // be edited.
    GridItensLaudo->verticalHeader()->setSectionsMovable(l && !l->Bloqueado() && GridAmostra->Editavel());
}

// Follows the list's current row: moves the check mark, then takes the report's cursor to the
// item. The mark comes before the synchronising test, so it is also right when the row was chosen
// from the editor's cursor.
void TFOrvan::GridItensLaudoSelectCell(int Linha) {
    for (int r = 0; r < GridItensLaudo->rowCount(); ++r)
        if (QTableWidgetItem* i = GridItensLaudo->item(r, 0))
            i->setIcon(r == Linha ? QIcon(FImagens()->ImageCheck()) : QIcon());
    if (SincronizandoLista) return;
    // While this flag is set, SelecionaItemDoLaudoNoCursor returns at once. Without it, moving the
    // cursor here could select a row again and start a loop between list and editor.
    SincronizandoLista = true;
    auto* l = comoLaudo(abas_.Atual());
    QTableWidgetItem* codigo = Linha >= 0 ? GridItensLaudo->item(Linha, 1) : nullptr;
    if (l && codigo && !codigo->text().isEmpty()) {
        QTextCursor c = l->Documento().selecionaMarcador(codigo->text());
        if (!c.isNull()) {
            // Reduces the selection to its start, so the item is brought into view without being
            // selected.
            c.setPosition(c.selectionStart());
            // The item's first line stands at a third of the editor's height.
            l->DefineCursor(c, true);
        }
    }
    AtualizaAcoesDoItemDoLaudo();
    SincronizandoLista = false;
}

// The opposite direction to GridItensLaudoSelectCell: finds the marker under the cursor and
// selects its row. It stops on the spreadsheet page, during a synchronisation and where the cursor
// is in no marker.
void TFOrvan::SelecionaItemDoLaudoNoCursor() {
    if (NBAreaDeTrabalho->currentIndex() == 0 || SincronizandoLista) return;
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    const QString nome = l->Documento().marcadorEm(l->PosicaoDoCursor());
    if (nome.isEmpty()) return;
    // Keeps the name up to and including its first '~', the part that the list shows as the item's
    // code. A name such as "12~3" gives "12~". Without a '~', indexOf is -1 and the result is
    // empty.
    const QString codigo = nome.left(nome.indexOf(QLatin1Char('~')) + 1);
    for (int r = 0; r < GridItensLaudo->rowCount(); ++r) {
        if (GridItensLaudo->item(r, 1) && GridItensLaudo->item(r, 1)->text() == codigo) {
            // Selecting the row fires the grid's signal; the flag lets the check mark move but
            // keeps the cursor where the user put it.
            SincronizandoLista = true;
            GridItensLaudo->setCurrentCell(r, 2);
            SincronizandoLista = false;
            break;
        }
    }
    AtualizaAcoesDoItemDoLaudo();
}

// Puts the selected item's standard title into the captions of the item commands. With no item the
// removal command is hidden and the other captions are left as they are.
void TFOrvan::AtualizaAcoesDoItemDoLaudo() {
    QAction* retirar = Acao(tComandoOrvan::ActRetirarItemDoRelatorio);
    const int r = GridItensLaudo->currentRow();
    const tItemLaudo* item = nullptr;
    if (r >= 0 && GridItensLaudo->item(r, 0))
        item = itemDoTipo(Contexto().Itens, GridItensLaudo->item(r, 0)->data(Qt::UserRole).toInt());
    if (!item) {
        retirar->setVisible(false);
        return;
    }
    const QString t = item->TituloPadrao();
    Acao(tComandoOrvan::ActionConfiguraItemRelatorio)->setText(QStringLiteral("Configurar item [") + t + "]");
    Acao(tComandoOrvan::ActImprimeItem)->setText(QStringLiteral("Imprimir item [") + t + "]");
    Acao(tComandoOrvan::ActExportaItem)->setText(QStringLiteral("Exportar item [") + t + "]");
    retirar->setText(QStringLiteral("Retirar [") + t + QStringLiteral("] do relatório"));
    retirar->setVisible(true);
}

// Carries a dragged row into the document, then brings the inclusion list and the grid back into
// line with it. Dropping the row at its own place changes nothing.
void TFOrvan::GridItensLaudoRowMoved(int De, int Para) {
    auto* l = comoLaudo(abas_.Atual());
    if (!l || De == Para) return;
    // The document follows the list's visual order: the moved item goes before the item now after it.
    QHeaderView* h = GridItensLaudo->verticalHeader();
    // A drag changes visual positions, not logical rows. With A, B, C, D and A dropped at position
    // 2, the view is B, C, A, D: logicalIndex(2) is 0, which is A, and logicalIndex(3) is 3, which
    // is D, so A goes before D. For a row dropped last, the following item is null.
    const int logico = h->logicalIndex(Para);
    const int seguinte = Para + 1 < GridItensLaudo->rowCount() ? h->logicalIndex(Para + 1) : -1;
    tItemLaudo* item = itemDoTipo(Contexto().Itens, GridItensLaudo->item(logico, 0)->data(Qt::UserRole).toInt());
    tItemLaudo* depois =
        seguinte >= 0 ? itemDoTipo(Contexto().Itens, GridItensLaudo->item(seguinte, 0)->data(Qt::UserRole).toInt())
                      : nullptr;
    TEditorLaudo editor(&l->Documento());
    MoveItemNoDocumento(item, depois, &editor);
    std::vector<tLinhaListaDeItens> lista;
    QStringList codigos;
    ListaMarcadoresDeItens(l->Documento(), codigos);
    for (const QString& c : codigos) lista.push_back({c, QStringLiteral("1")});
    FormularioDoRelatorio()->ListaDeItens().SincronizaInclusaoDosItens(lista);
    RegistraAlteracao(alLaudos);
    const QSignalBlocker b(h);
    // Returns the header to its natural order before the refill, because the rows are about to be
    // written in the document's new order. Keeping the dragged order would apply the move twice:
    // B, C, A, D would appear as C, A, B, D. The blocker keeps these moves from calling this
    // method again.
    for (int v = 0; v < h->count(); ++v) h->moveSection(h->visualIndex(v), v);
    PreencheListaDeItens();
}

// Removes the selected item from the shown report, after checking that both the spreadsheet and
// the report accept changes. It takes out the text, its markers and the list row, in that order,
// then updates the inclusion list.
void TFOrvan::ActRetirarItemDoRelatorioExecute() {
    if (!GridAmostra->Editavel()) {
        MostraAlteracaoBloqueada(QStringLiteral("no"), QStringLiteral("laudo"));
        return;
    }
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    if (l->Bloqueado()) {
        MostraLaudoBloqueado();
        return;
    }
    const int r = GridItensLaudo->currentRow();
    if (r < 0 || !GridItensLaudo->item(r, 1)) return;
    const QString codigo = GridItensLaudo->item(r, 1)->text();
    tItemLaudo* item = itemDoTipo(Contexto().Itens, NumeroDoTipoDeItem(codigo));
    const QString t = item ? item->TituloPadrao() : codigo;
    // Removing the last item would leave an empty report, so the user is asked whether to delete
    // the whole report instead. Answering anything but yes leaves it untouched.
    if (GridItensLaudo->rowCount() < 2) {
        const int resposta =
            Servicos().MensagemDlg(QStringLiteral("Há apenas [") + t + QStringLiteral("] no ") + l->Nome() +
                                       QStringLiteral(".\r\nDeseja eliminar ") + l->Nome() + QStringLiteral("?"),
                                   mtConfirmation, mbYes | mbNo | mbCancel);
        if (resposta != mrYes) return;
        abas_.Exclui(abas_.AbaDoLaudo(l));
        abas_.AtualizaSetas();
        RegistraAlteracao(alLaudos);
        if (auto* outro = comoLaudo(abas_.Laudo(TabSetOrvan->currentIndex()))) {
            abas_.Ativa(outro);
            outro->EsqueceDesfazer();
        } else {
            abas_.DefineAtual(nullptr);
            TabSetOrvan->setCurrentIndex(0);
            NBAreaDeTrabalho->setCurrentIndex(0);
        }
        return;
    }
    const int resposta =
        Servicos().MensagemDlg(QStringLiteral("Deseja retirar ") + t + QStringLiteral(" do ") + l->Nome() +
                                   QStringLiteral("?\r\n(Não será possível retornar o item sem gerar um novo laudo)"),
                               mtConfirmation, mbYes | mbNo | mbCancel);
    if (resposta != mrYes) return;
    RegistraAlteracao(alLaudos);
    // Drawing is suspended while text and markers go, and must be turned on again below.
    l->DefineDesenho(false);
    QTextCursor c = l->Documento().selecionaMarcador(codigo);
    if (!c.isNull()) {
        c.removeSelectedText();
        // The item's bookmarks go with its text, so that the list does not find an empty item again.
        QStringList dentro{codigo};
        // Gathers the markers nested in the item: one is added when its parent is already in the
        // list, and it can then bring in its own children. This is a single pass, so a parent has
        // to come before its children to be followed.
        for (const Marcador& m : l->Documento().marcadores())
            if (dentro.contains(m.pai)) dentro.append(m.nome);
        for (const QString& nome : dentro) l->Documento().removeMarcador(nome);
    }
    if (item) item->DefineIncluidoNoRelatorio(false);
    l->DefineDesenho(true);
    GridItensLaudo->removeRow(r);
    // Built from the rows that remain, so it must come after removeRow.
    std::vector<tLinhaListaDeItens> lista;
    for (int i = 0; i < GridItensLaudo->rowCount(); ++i)
        lista.push_back({GridItensLaudo->item(i, 1)->text(), QStringLiteral("1")});
    if (!Contexto().Itens.TodosOsItens.empty())
        FormularioDoRelatorio()->ListaDeItens().SincronizaInclusaoDosItens(lista);
    // The removal cannot be undone, as the question told the user: the undo history would bring
    // back text whose markers are gone.
    l->EsqueceDesfazer();
    AtualizaAcoesDoItemDoLaudo();
}

void TFOrvan::LocalizaItemNaLista(bool Adiante) {
    const QString chave = EditLocalizaItem->text().toUpper();
    const int n = GridItensLaudo->rowCount();
    const int atual = GridItensLaudo->currentRow();
    // The titles as the list shows them; with no match the selection stays.
    for (int r = Adiante ? atual + 1 : atual - 1; r >= 0 && r < n; r += Adiante ? 1 : -1) {
        const QTableWidgetItem* t = GridItensLaudo->item(r, 2);
        if (t && t->text().toUpper().contains(chave)) {
            GridItensLaudo->setCurrentCell(r, 2);
            return;
        }
    }
}

// The focus decides what is undone: the report when its editor has it, the spreadsheet when the
// grid has it, otherwise nothing. The undo hints are refreshed in each of these cases.
void TFOrvan::DesfazNoLaudoOuNaPlanilha(bool Desfazer) {
    if (!GridAmostra->Editavel()) return;
    QWidget* foco = QApplication::focusWidget();
    auto* l = comoLaudo(abas_.Atual());
    // An undone or redone step is a change like any other: a project saved before it is no longer saved.
    if (l && l->EhOEditor(foco)) {
        if (Desfazer ? l->PodeDesfazer() : l->PodeRefazer()) {
            if (Desfazer)
                l->Desfaz();
            else
                l->Refaz();
            RegistraAlteracao(alLaudos);
        }
    } else if (foco == GridAmostra) {
        TGridOrvanDados& dados = GridAmostra->Dados();
        if (Desfazer ? dados.PodeDesfazer() : dados.PodeRefazer()) {
            // A step on cells selects the cells it changed, with the cursor on them, so the user sees what came
            // back. Any other selects whole rows or columns, with the cursor in their far corner (column U of a
            // new sheet, or the last row), or leaves it where a deletion put it: the next keys typed landed far
            // from where the user was. The cursor goes back to the user's cell (in a deletion redone, the row
            // now in its place) and the view stays.
            const tObjectUndo& passo = *(Desfazer ? dados.ListaDesfazer() : dados.ListaRefazer()).back();
            const bool deCelulas =
                passo.Tipo == tdCelula || passo.Tipo == tdCelulas || passo.Tipo == tdCelulasComCreate;
            GuardaSelecao();
            if (Desfazer)
                dados.Desfaz();
            else
                dados.Refaz();
            // The step put back cells, columns, variables and use marks that the equation columns (the homogenised
            // value among them) were computed from: they are computed again before anything reads them.
            dados.AjustaUltimaColunaComVariavel();
            dados.RecalculaEquacoes();
            // A row typed and undone (or redone) changes how many elements the sheet holds.
            dados.AtualizaUltimaLinhaUsada();
            GridAmostraGridModificado();
            if (!deCelulas) {
                // The saved range is reduced to the user's single cell before it is restored,
                // since the old range may no longer cover the same rows or columns.
                SelecaoGuardada.Retangulo = RetanguloGrade(SelecaoGuardada.Coluna, SelecaoGuardada.Linha,
                                                           SelecaoGuardada.Coluna, SelecaoGuardada.Linha);
                RestauraSelecao();
            }
        }
    }
    AtualizaDicasDesfazer();
}

// ---------------------------------------------------------------- zoom, print, summary

void TFOrvan::DefineZoomDoLaudo(int Zoom) {
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    l->DefineZoomFixo(Zoom);
    l->AcompanhaZoom();
    EditZoom->setText(QString::number(l->Zoom()));
}

// The step is relative and may be negative: at 100, a step of -10 asks for 90.
void TFOrvan::MudaZoomDoLaudo(int Passo) {
    if (auto* l = comoLaudo(abas_.Atual())) DefineZoomDoLaudo(l->Zoom() + Passo);
}

void TFOrvan::AjustaZoomAPagina(bool Inteira) {
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    // The fitting zoom is kept while the window changes size.
    l->AjustaZoom(Inteira);
    l->AcompanhaZoom();
    EditZoom->setText(QString::number(l->Zoom()));
}

void TFOrvan::ActSelecionarTodoOLaudoExecute() {
    if (auto* l = comoLaudo(abas_.Atual())) l->SelecionaTudo();
}

// Selects the whole item, unlike choosing its row, which places the cursor at its start.
void TFOrvan::ActSelecionItemExecute() {
    auto* l = comoLaudo(abas_.Atual());
    const int r = GridItensLaudo->currentRow();
    if (!l || r < 0 || !GridItensLaudo->item(r, 1)) return;
    const QTextCursor c = l->Documento().selecionaMarcador(GridItensLaudo->item(r, 1)->text());
    if (!c.isNull()) l->DefineCursor(c);
}

void TFOrvan::ActCopiarSelecaoLaudoExecute() {
    if (auto* l = comoLaudo(abas_.Atual())) l->Copia();
}

void TFOrvan::ActAlterarCabecalhoRodapeExecute() {
    if (FormularioDoRelatorio()->EditaCabecalhoERodape() == 1)
        if (auto* l = comoLaudo(abas_.Atual())) l->AplicaPagina();
}

// Applies what was typed, or puts the current zoom back when it is not a whole number. A minus
// sign is dropped, so "-80" gives 80, while "80%" fails the conversion and changes nothing. The
// box is rewritten in both cases.
void TFOrvan::EditZoomExit() {
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    bool ok = false;
    const int valor = std::abs(EditZoom->text().trimmed().toInt(&ok));
    if (ok && valor != l->Zoom()) l->DefineZoomFixo(valor);
    l->AcompanhaZoom();
    EditZoom->setText(QString::number(l->Zoom()));
}

// A handler set in the context replaces the dialog altogether and gives the answer itself. Without
// one, the result is true only if the user accepts the print dialog.
bool TFOrvan::PreparaImpressora(QPrinter& Impressora, const QString& Titulo) {
    if (contexto_.PreparaImpressora) return contexto_.PreparaImpressora(Impressora, Titulo);
    Impressora.setDocName(Titulo);
    QPrintDialog dialogo(&Impressora, this);
    return Servicos().ExecutaModal(dialogo) == QDialog::Accepted;
}

// Refusing the printer ends the command quietly; a result of 0 from the printing itself is
// reported as an error.
void TFOrvan::ActImprimirRelatorioExecute() {
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    QPrinter impressora(QPrinter::HighResolution);
    const QString titulo = QStringLiteral("Orvan Vivo - ") + l->Nome();
    impressora.setDocName(titulo);
    if (!PreparaImpressora(impressora, titulo)) return;
    if (ImprimeDocumento(l->Documento(), impressora) == 0)
        Servicos().MostraErro(QStringLiteral("Não foi possível imprimir o laudo ") + l->Nome() + QStringLiteral("."));
}

// Edits the project's technical summary and, if it was accepted, carries the new text into the
// shown report. An edit still open in the grid is closed first.
void TFOrvan::ActAlterarResumoTecnicoExecute() {
    GridAmostra->EncerraEdicao();
    if (!GridAmostra->Editavel())
        MostraBloqueadaParaAlteracoes(QStringLiteral("o conteúdo do"), QStringLiteral("resumo técnico"));
    if (FormularioDoRelatorio()->EditaResumoTecnico() != 1) return;
    auto* l = comoLaudo(abas_.Atual());
    if (!l) return;
    // A locked report stays as it was made: the project keeps the new summary, the report its own, and the user is
    // told so, since the report in view does not change.
    if (l->Bloqueado()) {
        MensagemFormatadaComCampos(
            QStringLiteral(" Laudo protegido contra alterações "),
            QStringLiteral("{\\rtf1\\ansi O novo resumo t\\u233?cnico foi guardado no projeto e ser\\u225? usado nos "
                           "pr\\u243?ximos laudos.\\par\\par O laudo {\\b [xx_CAMPO_xx]} est\\u225? protegido contra "
                           "altera\\u231?\\u245?es e mant\\u233?m o resumo t\\u233?cnico com que foi elaborado.\\par}"),
            600, tiInfo, {QStringLiteral("Ok, compreendido")}, 0, {mrOk}, nullptr, {}, false, {l->Nome()});
        return;
    }
    tItemLaudo* item = itemDoTipo(Contexto().Itens, TipoResumoTecnico);
    // The summary is rewritten inside its own block: a report that holds none has no place for it, and writing it
    // at the cursor would put a second summary into the report.
    if (!item || !l->Documento().existeMarcador(item->Codigo)) return;
    // Looks for the summary's row and stops after the first one, so the block is written once.
    for (int r = 0; r < GridItensLaudo->rowCount(); ++r) {
        if (GridItensLaudo->item(r, 0)->data(Qt::UserRole).toInt() != TipoResumoTecnico) continue;
        {
            // The titles that quote the summary are rewritten with the progress in the status line, which lets
            // the user's commands through: nothing may replace the report while it is written.
            BloqueiaInterface();
            // Frees the interface when the inner block ends, also on an early exit, and before the
            // row is selected again below.
            const auto libera = qScopeGuard([this] { LiberaInterface(); });
            TEditorLaudo editor(&l->Documento());
            AtivaMarcadores(&editor);
            // The item borrows a local editor. It and the items whose titles were rewritten may
            // still point to it afterwards, so those pointers are cleared before the block ends.
            item->Editor = &editor;
            item->Modo = Contexto().Modalidade.ModalidadeEstatistica.Modalidade;
            // An exception stops here so that the steps after it still run: the markers are turned
            // off and no item keeps a pointer to an editor that is about to disappear.
            try {
                item->Escreve();
                // Items that quote the summary's title by name follow it.
                FormularioDoRelatorio()->ListaDeItens().ReescreveTitulosCitados(item);
            } catch (...) {
            }
            DesativaMarcadores(&editor);
            // The editor lives only for this rewrite.
            for (const auto& i : FormularioDoRelatorio()->Dados().ListaDeItens())
                if (i->Editor == &editor) i->Editor = nullptr;
            item->Editor = nullptr;
        }
        // An undo must not bring back a mixture of the old and the new summary.
        l->Documento().corpo()->clearUndoRedoStacks();
        GridItensLaudo->setCurrentCell(r, 2);
        break;
    }
}

// Fills in what the shown report contributes to the window's state. Each early return leaves the
// remaining fields as the caller set them, so the caller has to start from neutral values.
void TFOrvan::EstadoDaPaginaDoLaudo(tEstadoDaJanela& e) const {
    auto* l = qobject_cast<TFormLaudo*>(abas_.Atual());
    if (!l) return;
    e.LaudoAtualizado = l->Gerado() != 0;
    e.NomeDoLaudo = l->Nome();
    e.EditorPodeDesfazer = l->PodeDesfazer();
    e.EditorPodeRefazer = l->PodeRefazer();
    const int r = GridItensLaudo->currentRow();
    if (r < 0 || !GridItensLaudo->item(r, 0)) return;
    e.ItemDaListaSelecionado = true;
    // The type is given even when no item of that type exists; ItemEncontrado tells the two cases
    // apart, and the title is set only with it.
    e.TipoDoItem = GridItensLaudo->item(r, 0)->data(Qt::UserRole).toInt();
    if (const tItemLaudo* item = itemDoTipo(Contexto().Itens, *e.TipoDoItem)) {
        e.ItemEncontrado = true;
        e.TituloDoItem = item->TituloPadrao();
    }
}
