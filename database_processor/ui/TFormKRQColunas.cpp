// The processor's main window: the grid page's parts (the column titles that drag, the zebra contrast buttons,
// the empty margins around the grid and their handles, the automatic-width pictures), its context menu, and
// placing the cursor back on a record. The columns and the grid's look are TColunasDoKRQ's.
#include "base/core/Fonte.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/Zq_ctrl.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/ColunasDaPlanilha.h"
#include "base/core/ReinicioDoPrograma.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/ui/Zqshwcp.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/ui/QvCnfLayOutPlanilha.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QString Geral = QStringLiteral("Geral");

} // namespace

// Mouse work on the grid page's small parts: dragging a margin's handle, double clicks and menus on the margins,
// clicks on the automatic-width pictures.
class TFormKRQ::TEventosDaGrade : public QObject {
public:
    // The window gives its controls with itself: the filter is its own part.
    TEventosDaGrade(TFormKRQ& j, const TControlesDoKRQ& Controles) : QObject(&j), j_(j), c_(Controles) {}

protected:
    // Sorts out the watched widget first, then the event. Returning true consumes the event; a
    // break leaves it to the base class, so the widget still handles it. Whatever is neither acima
    // nor fichas is taken as the left margin of the grid, which holds only behind the tests for a
    // handle or a margin.
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool acima = o == c_.PanelMargemAcima || o == c_.SplitterTop;
        const bool fichas = o == c_.ScrollBoxMargemFichas || o == c_.SplitMargemFichas;
        const bool alca = o == c_.SplitterTop || o == c_.SplitterEsq || o == c_.SplitMargemFichas;
        switch (e->type()) {
        // A double click hands the margin's present size to AlternaMargem, which gives the new
        // one. On other widgets, the handles included, it breaks out of the switch and is handled
        // normally.
        case QEvent::MouseButtonDblClick:
            if (o == c_.PanelMargemAcima)
                j_.margens_->DefineMargemAcima(AlternaMargem(c_.PanelMargemAcima->height(), 20), true);
            else if (o == c_.PanelMargemEsquerda)
                j_.margens_->DefineMargemEsquerda(AlternaMargem(c_.PanelMargemEsquerda->width(), 20), true);
            else if (o == c_.ScrollBoxMargemFichas)
                j_.margens_->DefineMargemFichas(AlternaMargem(c_.ScrollBoxMargemFichas->width(), 25), false);
            else
                break;
            return true;
        case QEvent::ContextMenu:
            if (o == c_.PanelMargemAcima || o == c_.PanelMargemEsquerda || o == c_.ScrollBoxMargemFichas) {
                (acima    ? c_.PopMargemTopoPlanilha
                 : fichas ? c_.PopMargemEsqFichas
                          : c_.PopMargemEsqPlanilha)
                    ->popup(QCursor::pos());
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            // A press on the titles may start dragging a column: its widths are taken first.
            if (o == c_.GridDados->horizontalHeader()->viewport()) {
                // The press is not consumed: the header needs it to start moving or resizing a
                // column.
                j_.GuardaLargurasDasColunas();
                break;
            }
            if (alca) {
                // Screen coordinates are used because the handle moves along with the margin it
                // changes; positions relative to the handle would shift under the pointer during
                // the drag.
                inicio_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                tamanhoInicial_ = acima    ? c_.PanelMargemAcima->height()
                                  : fichas ? c_.ScrollBoxMargemFichas->width()
                                           : c_.PanelMargemEsquerda->width();
                arrastando_ = true;
                return true;
            }
            break;
        case QEvent::MouseMove:
            // The new size is the size at the press plus the whole distance moved since then, not
            // the step from the last event. A margin of 40 pressed at y = 300 and dragged to y =
            // 310 becomes 40 + 310 - 300 = 50.
            if (arrastando_ && alca) {
                const QPoint p = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
                if (acima)
                    j_.margens_->DefineMargemAcima(tamanhoInicial_ + p.y() - inicio_.y(), false);
                else if (fichas)
                    j_.margens_->DefineMargemFichas(tamanhoInicial_ + p.x() - inicio_.x(), false);
                else
                    j_.margens_->DefineMargemEsquerda(tamanhoInicial_ + p.x() - inicio_.x(), false);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (arrastando_ && alca) {
                // Ends the drag, so later moves over the handle change nothing until it is pressed
                // again.
                arrastando_ = false;
                // The sizes are kept once the handle is let go.
                if (fichas)
                    j_.margens_->DefineMargemFichas(c_.ScrollBoxMargemFichas->width(), true);
                else
                    j_.margens_->DefineMargemAcima(c_.PanelMargemAcima->height(), true);
                return true;
            }
            // The pictures are plain labels without a click signal, so their menu is opened here,
            // when a mouse button is released on one of them.
            if (o == c_.ImgAutoCol || o == c_.ImageNaoAutoCol) {
                c_.PopMenuAutoCol->popup(QCursor::pos());
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFormKRQ& j_;
    // A reference to the window's controls, read when an event arrives. The filter can therefore
    // be created before the margins and pictures exist: the pointers assigned to them later are
    // the ones compared.
    const TControlesDoKRQ& c_;
    QPoint inicio_;
    // Height for the top margin, width for the other two, taken when the handle is pressed.
    int tamanhoInicial_ = 0;
    bool arrastando_ = false;
};

namespace {

// A picture of the automatic-width state: columns with a double arrow over them, or without.
QPixmap imagemDeLargura(bool automatica) {
    QPixmap img(22, 16);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(1, 6, 19, 8);
    p.drawLine(8, 6, 8, 14);
    p.drawLine(14, 6, 14, 14);
    // One horizontal line serves both states: green with arrow heads at x = 2 and x = 19 for
    // automatic widths, red with a cross in the middle for fixed ones.
    p.setPen(automatica ? QColor(0, 0x80, 0) : QColor(0xC0, 0, 0));
    p.drawLine(2, 2, 19, 2);
    if (automatica) {
        p.drawLine(2, 2, 4, 0);
        p.drawLine(2, 2, 4, 4);
        p.drawLine(19, 2, 17, 0);
        p.drawLine(19, 2, 17, 4);
    } else {
        p.drawLine(7, 0, 14, 5);
        p.drawLine(7, 5, 14, 0);
    }
    return img;
}

// A picture of an alignment: four lines of text set to one side or centred.
QIcon iconeDeAlinhamento(uint8_t alinhamento) {
    QPixmap img(16, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x20, 0x20, 0x20));
    const int larguras[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const int w = larguras[i];
        const int x = alinhamento == alEsquerda ? 2 : alinhamento == alDireita ? 14 - w : 8 - w / 2;
        p.drawLine(x, 3 + 3 * i, x + w - 1, 3 + 3 * i);
    }
    return QIcon(img);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Commands and parts of the grid page.

void TFormKRQ::criaComandosDaGrade() {
    using C = tComandoKRQ;
    const std::pair<C, const char*> alinhamentos[] = {
        {C::ActAlignEsquerda, "      Alinhar dados da coluna pela esquerda"},
        {C::ActAlignCentro, "      Alinhar dados no centro da coluna"},
        {C::ActAlignDireita, "      Alinhar dados da coluna pela direita"}};
    // An action group is exclusive by default, so checking one alignment unchecks the others.
    auto* grupo = new QActionGroup(this);
    uint8_t codigo = alEsquerda;
    for (const auto& [comando, legenda] : alinhamentos) {
        QAction* a = acao(comando);
        a->setIcon(iconeDeAlinhamento(codigo));
        // The code advances from left to centre to right in step with the table above. Changing
        // the order of its rows would give commands the wrong icon.
        codigo = codigo == alEsquerda ? alCentro : alDireita;
        a->setText(QString::fromUtf8(legenda));
        // The captions begin with spaces that suit the menu but not a hint, so the tool tip and
        // the status text are trimmed.
        a->setToolTip(QString::fromUtf8(legenda).trimmed());
        a->setStatusTip(QString::fromUtf8(legenda).trimmed());
        grupo->addAction(a);
    }

    // The zebra contrast: "up" darkens the bands, "down" lightens them, "clear" takes them away.
    connect(BtnContrasteUp, &QToolButton::clicked, this,
            [this] { colunasDaGrade_->DefineContraste(AumentaContraste(colunasDaGrade_->Contraste())); });
    connect(btnContrasteDn, &QToolButton::clicked, this,
            [this] { colunasDaGrade_->DefineContraste(ReduzContraste(colunasDaGrade_->Contraste())); });
    connect(BtnClearContrast, &QToolButton::clicked, this,
            [this] { colunasDaGrade_->DefineContraste(ContrasteSemZebra); });
    btnContrasteDn->setToolTip(QStringLiteral("Reduz o contraste entre as linhas (zebra) da tabela"));
    BtnClearContrast->setToolTip(QStringLiteral("Retira contraste \"zebra\" da planilha"));
    // Shown only while there is a contrast to take away.
    BtnClearContrast->setEnabled(true);

    // The window is passed twice, once for its methods and once as the holder of its controls. It
    // also becomes the filter's parent, so the filter is deleted with it.
    auto* eventos = new TEventosDaGrade(*this, *this);

    // Columns dragged to another place: the grid's column list takes the new order, and so do later rebuilds.
    QHeaderView* titulos = GridDados->horizontalHeader();
    titulos->setSectionsMovable(true);
    // Mouse events of a scrolling view such as the header arrive at its viewport, so the filter is
    // installed there and not on the header itself.
    titulos->viewport()->installEventFilter(eventos);
    connect(titulos, &QHeaderView::sectionMoved, this, [this, titulos](int, int de, int para) {
        // The header's own move is undone and the column list is moved instead, which keeps a
        // section's index equal to its column's place. With columns A, B, C, dragging A to the end
        // gives de = 0 and para = 2: moveSection(2, 0) restores A, B, C, then the list takes the
        // move. Unblocked, the undo would emit sectionMoved and enter this handler again.
        const QSignalBlocker bloqueio(titulos);
        titulos->moveSection(para, de);
        colunasDaGrade_->MoveColunaDaGrade(de, para);
    });

    criaMargensDaGrade(eventos);
    criaImagensDeLargura(eventos);
    criaMenuDaGrade();

    GridDados->setContextMenuPolicy(Qt::CustomContextMenu);
    GridDados->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    GridDados->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is prepared for the column first and then shown, if a table is open. A column of -1
    // means that the mouse is on none.
    auto abre = [this](int coluna) {
        PopGridPlanilhaPopup(coluna);
        if (TabelaAberta()) PopGridPlanilha->popup(QCursor::pos());
    };
    // columnAt gives -1 to the right of the last column, so a click on that empty space gets the
    // menu without its column items.
    connect(GridDados, &QWidget::customContextMenuRequested, this,
            [this, abre](const QPoint& p) { abre(GridDados->columnAt(p.x())); });
    connect(GridDados->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this, abre](const QPoint& p) { abre(GridDados->horizontalHeader()->logicalIndexAt(p.x())); });
    // Left of the cells (the record indicator) is no column.
    connect(GridDados->verticalHeader(), &QWidget::customContextMenuRequested, this, [abre] { abre(-1); });

    // A width the user changes makes the report stale; one the snapshot puts back does not.
    connect(GridDados, &TDBPlanilha::ColunasRedimensionadas, this, [this] {
        if (!colunasDaGrade_->Restaurando()) RelatorioAtualizado = false;
    });
}

void TFormKRQ::criaMargensDaGrade(QObject* eventos) {
    using C = tComandoKRQ;
    // The margins above and left of the grid, each with a handle to drag it.
    QLayout* vg = PanelGrid->layout();
    // This takes the grid out of the layout without deleting it; it is added again below, inside
    // the row that also holds the left margin.
    vg->removeWidget(GridDados);
    auto painel = [&](QWidget* pai, const char* nome) {
        auto* w = new QWidget(pai);
        w->setObjectName(QLatin1String(nome));
        w->setAutoFillBackground(true);
        w->installEventFilter(eventos);
        return w;
    };
    PanelMargemAcima = painel(PanelGrid, "PanelMargemAcima");
    SplitterTop = painel(PanelGrid, "SplitterTop");
    SplitterTop->setFixedHeight(3);
    SplitterTop->setCursor(Qt::SplitVCursor);
    auto* linha = new QWidget(PanelGrid);
    auto* hl = new QHBoxLayout(linha);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    PanelMargemEsquerda = painel(linha, "PanelMargemEsquerda");
    SplitterEsq = painel(linha, "SplitterEsq");
    SplitterEsq->setFixedWidth(3);
    SplitterEsq->setCursor(Qt::SplitHCursor);
    hl->addWidget(PanelMargemEsquerda);
    hl->addWidget(SplitterEsq);
    hl->addWidget(GridDados, 1);
    vg->addWidget(PanelMargemAcima);
    vg->addWidget(SplitterTop);
    vg->addWidget(linha);
    // Index 2 is the row with the grid, after the top margin and its handle, and it takes the
    // spare height. This counts on the layout being vertical and holding nothing else once the
    // grid has been taken out.
    static_cast<QVBoxLayout*>(vg)->setStretch(2, 1);
    vg->setContentsMargins(0, 0, 0, 0);
    vg->setSpacing(0);
    PopMargemTopoPlanilha = new QMenu(this);
    PopMargemTopoPlanilha->setObjectName(QStringLiteral("PopMargemTopoPlanilha"));
    PopMargemTopoPlanilha->addAction(acao(C::ActMargemTopoEdit));
    PopMargemTopoPlanilha->addAction(acao(C::ActMargemTopoOcultar));
    // The margin left of the record sheets, beside their scroll box.
    if (QLayout* lf = SBAreaDeTrabalho->parentWidget() ? SBAreaDeTrabalho->parentWidget()->layout() : nullptr) {
        auto* fichas = new QWidget(SBAreaDeTrabalho->parentWidget());
        auto* hf = new QHBoxLayout(fichas);
        hf->setContentsMargins(0, 0, 0, 0);
        hf->setSpacing(0);
        // replaceWidget returns the layout item of the widget replaced, which the caller must
        // delete. The scroll box itself survives and is placed in the new row below, to the right
        // of its margin.
        delete lf->replaceWidget(SBAreaDeTrabalho, fichas);
        ScrollBoxMargemFichas = painel(fichas, "ScrollBoxMargemFichas");
        SplitMargemFichas = painel(fichas, "SplitMargemFichas");
        SplitMargemFichas->setFixedWidth(3);
        SplitMargemFichas->setCursor(Qt::SplitHCursor);
        hf->addWidget(ScrollBoxMargemFichas);
        hf->addWidget(SplitMargemFichas);
        hf->addWidget(SBAreaDeTrabalho, 1);
    }
    PopMargemEsqFichas = new QMenu(this);
    PopMargemEsqFichas->setObjectName(QStringLiteral("PopMargemEsqFichas"));
    for (C c : {C::ActMargemEsqFichasEdit, C::ActMargemEsqFichasOcultar, C::ActMargemFichasCentralizar})
        PopMargemEsqFichas->addAction(acao(c));
    PopMargemEsqPlanilha = new QMenu(this);
    PopMargemEsqPlanilha->setObjectName(QStringLiteral("PopMargemEsqPlanilha"));
    for (C c : {C::ActMargemEsqEdit, C::ActMargemEsqOcultar, C::ActMargemCentralizar})
        PopMargemEsqPlanilha->addAction(acao(c));
}

void TFormKRQ::criaImagensDeLargura(QObject* eventos) {
    using C = tComandoKRQ;
    // The automatic-width pictures and their menu.
    auto* hw = new QHBoxLayout(PanelAutoLargGrid);
    hw->setContentsMargins(0, 0, 0, 0);
    ImgAutoCol = new QLabel(PanelAutoLargGrid);
    ImgAutoCol->setObjectName(QStringLiteral("ImgAutoCol"));
    ImgAutoCol->setPixmap(imagemDeLargura(true));
    ImgAutoCol->setToolTip(QStringLiteral("Este símbolo indica que a planilha ajustará a largura das colunas para ter "
                                          "o mínimo necessário para conter todo o conteúdo das células"));
    ImageNaoAutoCol = new QLabel(PanelAutoLargGrid);
    ImageNaoAutoCol->setObjectName(QStringLiteral("ImageNaoAutoCol"));
    ImageNaoAutoCol->setPixmap(imagemDeLargura(false));
    ImageNaoAutoCol->setToolTip(
        QStringLiteral("Este símbolo indica que a planilha NÃO ajustará a largura das colunas automaticamente"));
    // Both pictures sit in the same layout; LeConfiguracoes shows one and hides the other, so they
    // appear to share one place.
    for (QLabel* l : {ImgAutoCol, ImageNaoAutoCol}) {
        l->installEventFilter(eventos);
        hw->addWidget(l);
    }
    PopMenuAutoCol = new QMenu(this);
    PopMenuAutoCol->setObjectName(QStringLiteral("PopMenuAutoCol"));
    PopMenuAutoCol->addAction(acao(C::ActAjustarLarguraDaColunaSelecionada));
    PopMenuAutoCol->addSeparator();
    PopMenuAutoCol->addAction(acao(C::ActAjustarLargurasAuto));
    PopMenuAutoCol->addAction(acao(C::ActNaoAjustarLargAuto));
}

void TFormKRQ::criaMenuDaGrade() {
    using C = tComandoKRQ;
    // The grid's menu. Its items show the window's commands under the grid's own captions; some are hidden when
    // the mouse is on no column, which must not hide them in the main menu: each item stands for its command.
    PopGridPlanilha = new QMenu(this);
    PopGridPlanilha->setObjectName(QStringLiteral("PopGridPlanilha"));
    // Makes a menu item that stands for a window command without being it. The two properties
    // stored on it are what PopGridPlanilhaPopup later reads to find the command and to decide
    // whether the item needs a column.
    auto item = [this](QMenu* menu, C comando, const QString& legenda = {}, bool daColuna = false) {
        QAction* alvo = acao(comando);
        auto* a = new QAction(legenda.isEmpty() ? alvo->text() : legenda, menu);
        a->setCheckable(alvo->isCheckable());
        a->setProperty("daColuna", daColuna);
        a->setProperty("comando", QVariant::fromValue(comando));
        // Copies the enabled and checked states but not the visibility, which PopGridPlanilhaPopup
        // decides from the column as well.
        auto copia = [a, alvo] {
            a->setEnabled(alvo->isEnabled());
            a->setChecked(alvo->isChecked());
        };
        copia();
        // The item follows its command through this connection, which ends with the item because
        // it is the context object. In the other direction a click triggers the command, whose
        // change then brings the item's check mark back in line.
        connect(alvo, &QAction::changed, a, copia);
        connect(a, &QAction::triggered, alvo, [alvo] { alvo->trigger(); });
        menu->addAction(a);
        return a;
    };
    item(PopGridPlanilha, C::ActlarguraColuna, {}, true);
    item(PopGridPlanilha, C::ActAjustarLarguraDaColunaSelecionada);
    item(PopGridPlanilha, C::ActOcultaCampo, {}, true);
    PopGridPlanilha->addSeparator();
    item(PopGridPlanilha, C::ActCopiar);
    item(PopGridPlanilha, C::ActColar);
    item(PopGridPlanilha, C::ActCut);
    item(PopGridPlanilha, C::Actlimpar, QStringLiteral("Apagar campo (célula) aqui"));
    PopGridPlanilha->addSeparator();
    QMenu* inteiro = PopGridPlanilha->addMenu(NomeDaParte(tParteKRQ::MenuRegistroInteiro));
    // This submenu entry carries no command property, so PopGridPlanilhaPopup prepares the items
    // inside it and leaves the entry's own state alone.
    inteiro->menuAction()->setObjectName(NomeDaParte(tParteKRQ::MenuRegistroInteiro));
    registraParte(tParteKRQ::MenuRegistroInteiro, inteiro->menuAction());
    for (C c : {C::ActCopiarRegistro, C::ActColarRegistroSelecionado, C::ActColarNovoRegistro, C::ActCortarRegistro})
        item(inteiro, c);
    PopGridPlanilha->addSeparator();
    for (C c : {C::ActOcultaRegistro, C::ActNovoRegistro, C::ActExcluiRegistro}) item(PopGridPlanilha, c);
    PopGridPlanilha->addSeparator();
    for (C c : {C::ActOrdenaSimplesCrescente, C::ActOrdenaSimplesDecrescente, C::ActOrdenaDados})
        item(PopGridPlanilha, c, {}, true);
    PopGridPlanilha->addSeparator();
    // The items need a group of their own: they are separate actions from the alignment commands,
    // which already form another group.
    auto* grupoDoMenu = new QActionGroup(PopGridPlanilha);
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignEsquerda, QStringLiteral("Alinhar campo pela esquerda"), true));
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignCentro, QStringLiteral("Alinhar campo centralizado na coluna"), true));
    grupoDoMenu->addAction(
        item(PopGridPlanilha, C::ActAlignDireita, QStringLiteral("Alinhar campo pela direita"), true));
}

// ---------------------------------------------------------------------------------------------------------------
// The grid's menu and the sorts by the current column.

void TFormKRQ::PopGridPlanilhaPopup(int coluna) {
    // Without a table there is nothing to prepare, and the caller shows no menu either.
    if (!TabelaAberta()) return;
    // Pending work is settled before the cursor may move: changes to an existing record are
    // stored, while a record still being inserted is cancelled, so opening this menu discards it.
    if (DataSource.Estado() == TConjuntoDeDados::Edicao) DataSource.Grava();
    if (DataSource.Estado() == TConjuntoDeDados::Insercao) DataSource.Cancela();
    GridDados->FechaEditorInterno();
    const bool temColuna = coluna >= 0 && coluna < GridDados->NumeroDeColunas();
    // The column under the mouse becomes the current one, so that commands acting on the current
    // column refer to the one clicked. With no column there, the current one stays.
    if (temColuna && coluna != GridDados->ColunaAtual()) {
        GridDados->Dados().DefineColunaAtual(coluna);
        GridDados->SincronizaCursor();
    }
    // The commands' states are brought up to date first, because prepara copies them to the items.
    actionListMainBDUpdate();
    // A std::function is used because the lambda calls itself for submenus, which it could not do
    // through a variable declared with auto.
    const std::function<void(QMenu*)> prepara = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu()) prepara(a->menu());
            const QVariant comando = a->property("comando");
            if (!comando.isValid()) continue;
            const QAction* alvo = acao(comando.value<tComandoKRQ>());
            // An item shows when its command is visible and, if it belongs to a column, the mouse
            // is on one. Over the record indicator, with coluna = -1, the sorts and alignments
            // disappear while copy and paste remain if their commands are visible.
            a->setVisible(alvo->isVisible() && (temColuna || !a->property("daColuna").toBool()));
            a->setEnabled(alvo->isEnabled());
            a->setChecked(alvo->isChecked());
        }
    };
    prepara(PopGridPlanilha);
}

void TFormKRQ::PosicionaNoRegistro(const QString& campo, int numero) {
    if (!TabelaAberta()) return;
    // The record is restored first, then the column, and the grid's cursor is synchronised after
    // both, so it moves to the final cell. A field that the grid does not show gives a negative
    // index and leaves the current column unchanged.
    registros_.VoltaAoRegistro(numero);
    const int k = GridDados->Dados().IndiceDoCampo(campo);
    if (k >= 0) GridDados->Dados().DefineColunaAtual(k);
    GridDados->SincronizaCursor();
    // The index can be invalid, for instance in a grid without rows, and then there is no cell to
    // scroll to.
    if (GridDados->currentIndex().isValid()) GridDados->scrollTo(GridDados->currentIndex());
}
