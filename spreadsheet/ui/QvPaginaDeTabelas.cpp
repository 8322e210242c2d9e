/*
 * Shows the tables of one kind, qualitative or dichotomic, as a list of names beside a two-column
 * grid, and turns clicks, keys and menu choices into calls on pagina_, which holds the selected
 * name and the Modificada flag and reaches the grid through celulas_. A command usually ends or
 * cancels the open cell edit, calls pagina_, and finishes with mudou(), which refreshes the
 * commands and notifies the owner. After a load, mostraCarregada() makes the list follow pagina_.
 * ocupado_ keeps those updates from being taken for the user's choice, and a typed name waits in
 * nomePendente_ until the list's editor has closed.
 */
#include "spreadsheet/ui/QvPaginaDeTabelas.h"

#include "base/core/Servicos.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvImagens.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

// ---- the grid's cells -------------------------------------------------------------------------------------------

int TGradeDeTabelaVisual::RowCount() const { return grade_.RowCount(); }

void TGradeDeTabelaVisual::DefineRowCount(int n) {
    grade_.SetRowCount(n);
    grade_.viewport()->update();
}

// Reading past the last column or row gives an empty text. The lower bounds are not checked, so
// the indices must not be negative.
QString TGradeDeTabelaVisual::Celula(int col, int row) const {
    return col < grade_.ColCount() && row < grade_.RowCount() ? grade_.Cells(col, row) : QString();
}

// Writing past the last column or row is dropped and does not make the grid grow: the row count
// has to be set first, as cola() does before it writes rows 1 and 2.
void TGradeDeTabelaVisual::DefineCelula(int col, int row, const QString& texto) {
    if (col < grade_.ColCount() && row < grade_.RowCount()) grade_.SetCells(col, row, texto);
}

namespace {

// The name typed over a list entry goes to the page's rename, which decides what the entry shows; the view
// never writes the typed text itself, so a refused name cannot stay on screen.
class TDelegadoDeNome : public QStyledItemDelegate {
public:
    // Called while the editor is still open, so the function set here must only keep the name and
    // leave the list alone.
    std::function<void(const QString&)> AoRenomear;
    using QStyledItemDelegate::QStyledItemDelegate;
    // Runs when the editor commits. Escape closes the editor without passing here, so no name is
    // handed on then.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
        if (auto* e = qobject_cast<QLineEdit*>(editor); e && AoRenomear) AoRenomear(e->text());
    }
};

// The option texts are edited in a plain line edit: the grid's text editor would cut a longer text to the
// stored length without a word, and the page refuses such a text with a message instead.
class TGradeDeOpcoes : public TEditGrid {
public:
    using TEditGrid::TEditGrid;
    QWidget* CriaControleEditor(tTipoEditor Tipo) override {
        // The line edit is a child of the viewport, to lie over the cells. Other kinds, such as
        // the real-number editor of the value column, still come from the base class.
        if (Tipo == tTipoEditor::Texto) return new QLineEdit(viewport());
        return TEditGrid::CriaControleEditor(Tipo);
    }
};

} // namespace

// ---- building ---------------------------------------------------------------------------------------------------

TQuadroDeTabelas::TQuadroDeTabelas(TControleTabelas& store, QChar tipo, bool doEditor, QWidget* pai)
    : QWidget(pai), store_(store), qualitativa_(tipo == QLatin1Char('Q')), doEditor_(doEditor) {
    // The letter Q picks the qualitative kind; another letter gives the dichotomic one. The parts
    // are then built in the order they need each other: the grid, celulas_ over it, pagina_ over
    // celulas_, the actions, and last the menus that show them.
    const bool q = tipo == QLatin1Char('Q');
    Lista = new QTreeWidget(this);
    Lista->setObjectName(q ? QStringLiteral("LTQualitativas") : QStringLiteral("LTDicotomicas"));
    Lista->setHeaderHidden(true);
    Lista->setRootIsDecorated(false);
    Lista->setSortingEnabled(false);
    Lista->setAllColumnsShowFocus(true);
    Lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // No click or key of the view's own opens a name editor. It opens through editItem(), called
    // by editaNome() and nova(), so the state of the commands decides when a name can be changed.
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* delegado = new TDelegadoDeNome(Lista);
    // The list is rebuilt after a rename, which the view must not see while it still holds the editor: the
    // name is applied once the view has let the editor go (this connection comes after the view's own).
    delegado->AoRenomear = [this](const QString& novo) { nomePendente_ = novo; };
    Lista->setItemDelegate(delegado);
    // closeEditor also comes after Escape. No name is pending then, and aplicaNomePendente() just
    // drops the proposed one.
    connect(delegado, &QAbstractItemDelegate::closeEditor, this, [this] { aplicaNomePendente(); });

    PanelNome = new QLabel(QStringLiteral("Nome da tabela"), this);
    PanelNome->setObjectName(q ? QStringLiteral("PanelNomeTabelaQualitativa")
                               : QStringLiteral("PanelNomeTabelaDicotomica"));
    PanelNome->setAlignment(Qt::AlignCenter);
    PanelNome->setFrameShape(QFrame::StyledPanel);

    Grade = new TGradeDeOpcoes(this);
    Grade->setObjectName(q ? QStringLiteral("GtabelaQualitativa") : QStringLiteral("GtabelaDicotomica"));
    Grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // In the stand-alone editor Tab goes from an option to its value and on, so a table is typed from the keys, and
    // Right at the end of a typed option goes on to its value as well.
    Grade->SetTabEntreCelulas(doEditor_);
    Grade->SetSetaSaiDaCelula(doEditor_);
    celulas_ = std::make_unique<TGradeDeTabelaVisual>(*Grade);
    TEditGridDados& d = Grade->Dados();
    d.SetColCount(2);
    // The titles take row 0. A qualitative table starts with one blank option, a dichotomic one
    // has exactly two, in rows 1 and 2.
    d.SetRowCount(q ? 2 : 3);
    d.SetFixedCols(0);
    d.SetFixedRows(1);
    d.SetColWidths(0, q ? 185 : 208);
    d.SetColWidths(1, q ? 68 : 65);
    d.DirecaoAvanco = dAvancoVertical;
    d.SetCorSombra(Qt::black);
    d.SetCorFundo(Qt::gray);
    d.SetCorSelecao(palette().color(QPalette::Highlight));
    d.SetContrasteZebrado(100);
    PreparaGrade();
    // Runs when a cell edit ends, not now, so it can use pagina_, which is made further down. A
    // text of exactly TamanhoMaximoDosTextos characters gives no warning, one more does.
    d.AoSairDaEdit = [this](QObject*) {
        if (Grade->Cells(Grade->Col(), Grade->Row()).size() > TamanhoMaximoDosTextos)
            Servicos().Mensagem(PedidoMensagemDlg(MensagemTextoLongo(QStringLiteral("Opções")), mtWarning, mbOK));
        // Every finished edit marks the table; the dialog also proposes the value of a new option.
        if (!doEditor_ && Qualitativa() && Grade->Col() == 0)
            pagina_->PropoeValor(Grade->Row());
        else
            pagina_->Modificada = true;
        mudou();
    };

    pagina_ = std::make_unique<TPaginaDeTabelas>(store_, *celulas_, tipo);
    pagina_->NumeroSemEspaco = doEditor_;
    pagina_->AvisoDeBrancoDoEditor = doEditor_;
    if (!q) {
        celulas_->DefineCelula(1, 1, QStringLiteral("1"));
        celulas_->DefineCelula(1, 2, QStringLiteral("0"));
    }

    Barra = new QToolBar(this);
    // The actions come first: montaMenus() puts these same objects in the pop-ups and on the tool
    // bar.
    montaAcoes();
    montaMenus();

    auto* direita = new QVBoxLayout;
    direita->addWidget(PanelNome);
    direita->addWidget(Barra);
    direita->addWidget(Grade, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Lista, 2);
    layout->addLayout(direita, 3);

    // This signal follows the mouse, the arrow keys and also setCurrentItem() called from the
    // code, so aoEscolher() has to tell a real choice from an update of the list.
    connect(Lista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* atual, QTreeWidgetItem*) { aoEscolher(atual); });
    // Clicking the list ends an edit left open in the grid, so the typed text is not lost unseen.
    connect(Lista, &QTreeWidget::itemPressed, this, [this] { Grade->EncerraEdicao(); });
    // For a scroll area the position comes in the viewport's coordinates, so it is the viewport
    // that maps it to the screen.
    connect(Lista, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuLista->popup(Lista->viewport()->mapToGlobal(p)); });
    connect(Grade, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuGrade->popup(Grade->viewport()->mapToGlobal(p)); });
    // As a filter, the panel sees the keys before the list and the grid do, and eventFilter() can
    // give Insert, Delete and F2 its own meaning.
    Lista->installEventFilter(this);
    Grade->installEventFilter(this);
    AtualizaLista();
    AtualizaComandos();
}

// The types held by the unique_ptr members are complete in this unit, as deleting them requires.
TQuadroDeTabelas::~TQuadroDeTabelas() = default;

// Runs at building and again after each paste, so it must bear repetition: an editor is made only
// when the column has none or one of another kind, and the one in place is kept otherwise.
void TQuadroDeTabelas::PreparaGrade() {
    TEditGridDados& d = Grade->Dados();
    d.SetCells(0, 0, QStringLiteral("Opções"));
    d.SetCells(1, 0, QStringLiteral("Valor"));
    d.SetEditavel(true);
    if (!d.EditorColuna(0) || d.EditorColuna(0)->Tipo != tTipoEditor::Texto) d.CriaEditorTexto(0);
    if (Qualitativa()) {
        if (!d.EditorColuna(1) || d.EditorColuna(1)->Tipo != tTipoEditor::Real) {
            tEditorCelula* e = d.CriaEditorReal(1);
            e->CasasDecimais = 3;
            e->PontosDeMilhar = true;
            e->AplicaAoControle();
        }
    } else {
        // A dichotomic table's values are fixed, 1 and 0: shown as the table viewer shows them, never edited.
        d.LiberaEditor(1);
        d.AtribuiTipoColuna(1, TipoDaColunaDicotomica);
    }
    d.AtribuiAlinhamentoColuna(0, 2);
    d.AtribuiAlinhamentoColuna(1, 2);
}

// The action belongs to the panel and can be found by its object name. With an empty dica Qt shows
// the caption as the tool tip, while the status tip stays empty.
QAction* TQuadroDeTabelas::acao(const QString& nome, const QString& legenda, const QString& dica) {
    auto* a = new QAction(legenda, this);
    a->setObjectName(nome);
    a->setToolTip(dica);
    a->setStatusTip(dica);
    return a;
}

// Makes the commands and ties them to their routines; names, captions and tips vary with the kind
// of table and with doEditor_. Commands that use what was typed call EncerraEdicao() first, so
// that the open cell's text counts. Those that discard contents, such as restoring, clearing or
// deleting, call CancelaEdicao(), so that the typed text does not come back into a cell
// afterwards.
void TQuadroDeTabelas::montaAcoes() {
    const bool q = Qualitativa();
    const bool e = doEditor_;
    ActionNova = acao(q ? "ActionNovatabelaQualitativa" : "ActionNovaTabelaDicotomica", "Cria nova tabela",
                      q ? "Cria uma nova tabela qualitativa, em branco" : "Cria nova tabela dicotômica em branco");
    ActionExclui = acao(q ? "ActionExcluirTabelaQualitativa" : "ActionExcluiTabelaDicotomica", "Exclui tabela",
                        q ? "Excluir tabela da relação de tabelas qualitativas gravadas"
                          : "Excluir tabela da relação de tabelas dicotômicas gravadas");
    ActionGrava = acao(q ? "ActionGravaTabelaQualitativa" : "ActionGravaTabelaDicotomica", "Grava tabela",
                       "Grava tabela com os dados atuais");
    ActionRestaura = acao(q ? "ActionRestauraTabelaQulitativa" : "ActionRestauraTabelaDicotomica",
                          q && !e ? "Restaura tabela " : "Restaura tabela",
                          "Restaura a tabela com os valores gravados antes da alteração");
    ActionRenomeia =
        acao(q ? "ActionRenomearTabelaQualitativa" : "ActionRenomearTabelaDicotomica",
             e ? "Renomeia tabela" : (q ? "Renomear Tabela" : "Renomear tabela"),
             q ? "Permite mudar o nome da tabela qualitativa" : "Permite mudar o nome da tabela dicotômica");
    ActionLimpa = acao(q ? "ActionLimpaTabelaQualitativa" : "ActionLimpaTabelaDicotomica",
                       e && q ? "Limpa tabela qualitativa" : "Limpa tabela",
                       e && !q ? "Limpa todos os dados da tabela dicotômica selecionada"
                               : "Limpa todos os dados da tabela selecionada");
    ActionMaiusculas = acao(q ? "ActionMaiusculasQualitativa" : "ActionMaiusculasDicotomica",
                            "Converte para maiúsculas", "Coloca todas as letras dos valores simbólicos em maiúsculas");
    ActionMinusculas = acao(q ? "ActionMinusculasQualitativa" : "ActionMinusculasDicotomica",
                            "Converte para minúsculas", "Coloca todas as letras dos valores simbólicos em minúsculas");
    ActionPrimeiraLetraMaiuscula =
        acao(q ? "ActionPrimeiraLetraMaiusculaQualitativa" : "ActionPrimeiraLetraMaiusculaDicotomica",
             e && !q ? "Colocar primeira letra maiúscula" : "Colocar primeira letra maiúscula",
             "Coloca a primeira letra dos valores simbólicos em maiúscula e as demais em minúsculas");
    ActionPrimeirasLetrasMaiusculas =
        acao(q ? "ActionPrimeirasLetrasMaiusculasQualitativas" : "ActionPrimeirasLetrasMaiusculasDicotomica",
             "Colocar primeiras letras maiúsculas",
             "Coloca a primeira letra de cada palavra dos valores simbólicos em maiúscula e as demais em minúsculas");
    ActTabelaCopy = acao(q ? "ActTabelaCopyQualitativa" : "ActTabelaCopyDicotomica", "Copiar",
                         e ? "Copia seleção para a área de transferência" : QString());
    ActTabelaPaste = acao(q ? "ActTabelaPasteQualitativa" : "ActTabelaPasteDicotomica", "Colar",
                          e ? "Cola dados da área de transferência na tabela selecionada" : QString());
    ActTabelaCut =
        acao(q ? "ActTabelaCutQualitativa" : "ActTabelaCutDicotomica", "Recortar",
             e ? "Copia seleção para a área de transferência e apaga o conteúdo selecionado na tabela" : QString());
    ActTabelaDelete = acao(q ? "ActTabelaDeleteQualitativa" : "ActTabelaDeleteDicotomica", "Apagar",
                           e ? "Apaga o conteúdo selecionado na tabela" : QString());
    ActTabelaCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    ActTabelaPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    ActTabelaCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    // The qualitative grid takes Shift+Del because Ctrl+Del deletes whole rows there, in
    // eventFilter(). In the stand-alone editor this command has no shortcut.
    if (!e) ActTabelaDelete->setShortcut(QKeySequence(q ? QStringLiteral("Shift+Del") : QStringLiteral("Ctrl+Del")));
    for (QAction* a : {ActTabelaCopy, ActTabelaPaste, ActTabelaCut, ActTabelaDelete}) {
        // The shortcut works only while the grid itself has the focus, for which the action must
        // also be added to it. In an open cell editor or in the list, Ctrl+C, Ctrl+V and Ctrl+X
        // keep their usual meaning.
        a->setShortcutContext(Qt::WidgetShortcut);
        Grade->addAction(a);
    }

    connect(ActionNova, &QAction::triggered, this, [this] { nova(); });
    connect(ActionExclui, &QAction::triggered, this, [this] { exclui(); });
    connect(ActionGrava, &QAction::triggered, this, [this] {
        Grade->EncerraEdicao();
        // "gravando..." only once the table is to be written: a refused one is not, and its box says so.
        if (pagina_->PodeSalvar()) {
            if (MostraStatus) MostraStatus(1, QStringLiteral("gravando..."));
            pagina_->Salva();
        }
        // mudou() writes status panel 1 again, so "gravando..." stays there only while the table
        // is being written.
        mudou();
    });
    connect(ActionRestaura, &QAction::triggered, this, [this] {
        Grade->CancelaEdicao();
        pagina_->Restaura();
        mostraCarregada();
        mudou();
    });
    connect(ActionRenomeia, &QAction::triggered, this, [this] { editaNome(); });
    connect(ActionLimpa, &QAction::triggered, this, [this] {
        Grade->CancelaEdicao();
        pagina_->Limpa(!doEditor_);
        mudou();
    });
    const QList<QAction*> caixas = {ActionMaiusculas, ActionMinusculas, ActionPrimeiraLetraMaiuscula,
                                    ActionPrimeirasLetrasMaiusculas};
    // The position in caixas is the mode handed to MudaCaixa(): 0 all capitals, 1 all small, 2
    // first letter, 3 first letter of each word. Reordering the list would change what the
    // commands do.
    for (int modo = 0; modo < 4; ++modo)
        connect(caixas[modo], &QAction::triggered, this, [this, modo] {
            Grade->EncerraEdicao();
            pagina_->MudaCaixa(modo);
            mudou();
        });
    connect(ActTabelaCopy, &QAction::triggered, this, [this] { copia(); });
    connect(ActTabelaPaste, &QAction::triggered, this, [this] { cola(); });
    // The order matters: the text has to be on the clipboard before the cells are emptied. copia()
    // has also ended any open edit, so the cancelling in apaga() loses nothing.
    connect(ActTabelaCut, &QAction::triggered, this, [this] {
        copia();
        apaga();
    });
    connect(ActTabelaDelete, &QAction::triggered, this, [this] { apaga(); });

    // Each kind makes its own extra commands and leaves the other kind's pointers unset, which is
    // why AtualizaComandos() tests each pointer before using it.
    if (q) {
        ActinsereAbaixo = acao("ActinsereAbaixo", "Insere linha abaixo",
                               "Insere linha(s) em branco abaixo da linha corrente na tabela");
        ActinsereAcima =
            acao("ActinsereAcima", "Insere linha acima", "Insere linha(s) em branco acima da linha corrente na tabela");
        ActionDeletaLinha = acao("ActionDeletaLinha", "Deleta Linha", "Apaga linha(s) de opções da tabela qualitativa");
        ActionOrdenaCrescente = acao("ActionOrdenaCrescente", "Colocar em ordem crescente",
                                     "Ordena de forma crescente a tabela qualitativa");
        ActionOrdenaDecrescente = acao("ActionOrdenaDecrescente", "Colocar em ordem decrescente",
                                       "Ordena de forma decrescente a tabela qualitativa");
        ActRecalculaPlanilha = acao("ActRecalculaPlanilhaQualitativa", "Renumera valores qualitativos",
                                    e ? "Busca na planilha de amostragem todas as opções disponíveis e cria uma "
                                        "tabela contendo as opções da amostra"
                                      : "Preenche tabela qualitativa com valores sequenciais");
        connect(ActinsereAbaixo, &QAction::triggered, this, [this] { insere(false); });
        connect(ActinsereAcima, &QAction::triggered, this, [this] { insere(true); });
        connect(ActionDeletaLinha, &QAction::triggered, this, [this] { excluiLinhas(); });
        connect(ActionOrdenaCrescente, &QAction::triggered, this, [this] {
            Grade->EncerraEdicao();
            // The current column is the sort key: 0 sorts by the option texts, 1 by the values.
            // The edit is ended first so that the text just typed is sorted too.
            pagina_->Ordena(Grade->Col(), true);
            mudou();
        });
        connect(ActionOrdenaDecrescente, &QAction::triggered, this, [this] {
            Grade->EncerraEdicao();
            pagina_->Ordena(Grade->Col(), false);
            mudou();
        });
        connect(ActRecalculaPlanilha, &QAction::triggered, this, [this] {
            Grade->EncerraEdicao();
            pagina_->Renumera();
            mudou();
        });
    } else {
        ActionInverteItens = acao("ActionInverteItensDicotomica", "Inverte itens da tabela",
                                  "Inverter posição dos elementos da tabela dicotômica");
        connect(ActionInverteItens, &QAction::triggered, this, [this] {
            Grade->EncerraEdicao();
            pagina_->Inverte();
            mudou();
        });
    }
}

// Fills the two pop-ups and the tool bar. Nearly all entries are the shared actions themselves, so
// enabling or disabling one in AtualizaComandos() shows everywhere at once.
void TQuadroDeTabelas::montaMenus() {
    const bool q = Qualitativa();
    MenuLista = new QMenu(this);
    MenuLista->setObjectName(QStringLiteral("PopupMenuTabelas"));
    MenuLista->addActions({ActionNova, ActionRestaura, ActionRenomeia, ActionGrava});
    MenuLista->addSeparator();
    MenuLista->addAction(ActionExclui);

    MenuGrade = new QMenu(this);
    MenuGrade->setObjectName(q ? QStringLiteral("PopupMenuTabelaQualitativa")
                               : QStringLiteral("PopupMenuTabelaDicotomica"));
    auto* texto = new QMenu(doEditor_ && !q ? QStringLiteral("Maiúsculas/Minúsculas") : QStringLiteral("Alterar texto"),
                            MenuGrade);
    const QList<QAction*> caixas = {ActionMaiusculas, ActionMinusculas, ActionPrimeiraLetraMaiuscula,
                                    ActionPrimeirasLetrasMaiusculas};
    if (doEditor_ && !q) {
        texto->addActions(caixas);
    } else {
        // The grid's submenu words the four commands its own way.
        const char* const legendas[] = {"Todo o texto em maiúsculas", "Todo o texto em minúsculas",
                                        "Apenas primeira letra em maiúscula",
                                        "Primeira letra de cada palavra em maiúsculas"};
        for (int i = 0; i < 4; ++i) {
            QAction* a = texto->addAction(QString::fromUtf8(legendas[i]));
            a->setToolTip(caixas[i]->toolTip());
            // The entry is an action of its own, because an action has one caption. It passes the
            // click on to the real command, so the work stays in one place.
            connect(a, &QAction::triggered, caixas[i], &QAction::trigger);
            // The entry does not follow the command's state by itself. changed also comes for
            // other changes, such as setIconText() below; setting the same state again then has no
            // effect.
            connect(caixas[i], &QAction::changed, a, [a, origem = caixas[i]] { a->setEnabled(origem->isEnabled()); });
        }
    }
    if (doEditor_ && !q) {
        MenuGrade->addActions({ActionNova, ActionGrava});
        MenuGrade->addMenu(texto);
        MenuGrade->addActions({ActionLimpa, ActionInverteItens, ActionRestaura, ActionExclui});
    } else {
        MenuGrade->addActions({ActionRestaura, ActionLimpa});
        MenuGrade->addSeparator();
        MenuGrade->addActions({ActTabelaCopy, ActTabelaPaste, ActTabelaCut, ActTabelaDelete});
        MenuGrade->addSeparator();
        if (q) {
            MenuGrade->addActions({ActinsereAcima, ActinsereAbaixo, ActionDeletaLinha, ActRecalculaPlanilha});
            auto* ordenar = MenuGrade->addMenu(QStringLiteral("Ordenar"));
            ordenar->addActions({ActionOrdenaCrescente, ActionOrdenaDecrescente});
        } else {
            MenuGrade->addAction(ActionInverteItens);
        }
        MenuGrade->addMenu(texto);
    }

    // Pictures for the tool bar, so that it shows every command at once; the menus keep the captions.
    const auto padrao = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    ActionNova->setIcon(padrao(QStyle::SP_FileIcon));
    ActionGrava->setIcon(padrao(QStyle::SP_DialogSaveButton));
    ActionRestaura->setIcon(padrao(QStyle::SP_BrowserReload));
    ActionRenomeia->setIcon(QIcon(FImagens()->IconRename()));
    ActionExclui->setIcon(padrao(QStyle::SP_TrashIcon));
    ActionLimpa->setIcon(padrao(QStyle::SP_DialogResetButton));
    // An action without a picture shows its icon text on the tool button, so these four read as
    // samples of their result.
    ActionMaiusculas->setIconText(QStringLiteral("ABC"));
    ActionMinusculas->setIconText(QStringLiteral("abc"));
    ActionPrimeiraLetraMaiuscula->setIconText(QStringLiteral("Abc"));
    ActionPrimeirasLetrasMaiusculas->setIconText(QStringLiteral("Ab Cd"));
    if (q) {
        ActinsereAcima->setIcon(padrao(QStyle::SP_ArrowUp));
        ActinsereAbaixo->setIcon(padrao(QStyle::SP_ArrowDown));
        ActionDeletaLinha->setIcon(padrao(QStyle::SP_DialogDiscardButton));
        ActionOrdenaCrescente->setIcon(QIcon(FImagens()->ImgCrescente()));
        ActionOrdenaDecrescente->setIcon(QIcon(FImagens()->ImgDecrescente()));
        ActRecalculaPlanilha->setIconText(QStringLiteral("1,2,3"));
    } else {
        ActionInverteItens->setIcon(padrao(QStyle::SP_BrowserReload));
    }
    Barra->setIconSize(QSize(16, 16));
    Barra->addActions({ActionNova, ActionGrava, ActionRestaura, ActionRenomeia, ActionExclui});
    Barra->addSeparator();
    Barra->addAction(ActionLimpa);
    if (q) {
        BotaoInsercao = new QToolButton(Barra);
        // The button repeats the last insertion used: it starts with the row above, and insere()
        // changes its default action. In the dialog an arrow beside it offers both directions; in
        // the stand-alone editor the button has no menu.
        BotaoInsercao->setDefaultAction(ActinsereAcima);
        if (!doEditor_) {
            auto* menu = new QMenu(BotaoInsercao);
            menu->addActions({ActinsereAbaixo, ActinsereAcima});
            BotaoInsercao->setMenu(menu);
            BotaoInsercao->setPopupMode(QToolButton::MenuButtonPopup);
        }
        Barra->addWidget(BotaoInsercao);
        Barra->addAction(ActionDeletaLinha);
        Barra->addActions({ActionOrdenaCrescente, ActionOrdenaDecrescente});
        // The editor keeps renumbering in the grid's pop-up only.
        if (!doEditor_) Barra->addAction(ActRecalculaPlanilha);
    } else {
        Barra->addAction(ActionInverteItens);
    }
    Barra->addSeparator();
    Barra->addActions(
        {ActionMaiusculas, ActionMinusculas, ActionPrimeiraLetraMaiuscula, ActionPrimeirasLetrasMaiusculas});
}

// ---- the list -----------------------------------------------------------------------------------------------------

void TQuadroDeTabelas::AtualizaLista() {
    // clear() and setCurrentItem() emit currentItemChanged. Without the flag, clear() would reach
    // aoEscolher() as the choice of no table and unload the one being shown.
    ocupado_ = true;
    pagina_->AtualizaLista();
    Lista->clear();
    for (const QString& n : pagina_->Lista()) {
        auto* i = new QTreeWidgetItem(Lista, {n});
        // editItem() opens an editor only on an entry with this flag, and a new item does not have
        // it.
        i->setFlags(i->flags() | Qt::ItemIsEditable);
        if (n == pagina_->Selecionada()) Lista->setCurrentItem(i);
    }
    if (pagina_->Selecionada().isEmpty()) Lista->setCurrentItem(nullptr);
    ocupado_ = false;
}

// Makes the list, the name panel and the status follow the table that pagina_ has loaded. When no
// entry bears that name, none is left current. It is also what puts the old entry back after a
// change of table was refused.
void TQuadroDeTabelas::mostraCarregada() {
    ocupado_ = true;
    QTreeWidgetItem* achado = nullptr;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->text(0) == pagina_->Selecionada()) achado = Lista->topLevelItem(i);
    Lista->setCurrentItem(achado);
    if (achado) Lista->scrollToItem(achado);
    ocupado_ = false;
    // With no table selected the panel keeps its last text, so exclui() resets it by hand. For a
    // qualitative table named Cor the status reads " Tab. Qualitativa [Cor]".
    if (!pagina_->Selecionada().isEmpty()) {
        PanelNome->setText(pagina_->Selecionada());
        if (MostraStatus)
            MostraStatus(
                0, (Qualitativa() ? QStringLiteral(" Tab. Qualitativa [") : QStringLiteral(" Tab. Dicotômica [")) +
                       pagina_->Selecionada() + QLatin1Char(']'));
    }
}

void TQuadroDeTabelas::aoEscolher(QTreeWidgetItem* atual) {
    if (ocupado_) return;
    const QString nome = atual ? atual->text(0) : QString();
    // Choosing the table already loaded does nothing, since loading it anew would put the stored
    // copy over unsaved changes.
    if (nome == pagina_->Selecionada()) return;
    // The edit ends before PodeSair() is asked, so that text still in the cell editor counts as a
    // change of the table being left.
    Grade->EncerraEdicao();
    if (!pagina_->PodeSair()) {
        mostraCarregada(); // the current table stays, and so does its entry
        mudou();
        return;
    }
    pagina_->Carrega(nome);
    mostraCarregada();
    mudou();
}

void TQuadroDeTabelas::SelecionaTabela(const QString& nome) {
    // An unknown name falls back to the first table, and with an empty list value(0) gives an
    // empty name. PodeSair() is not asked here, unlike in aoEscolher().
    pagina_->Carrega(pagina_->Lista().contains(nome) ? nome : pagina_->Lista().value(0));
    mostraCarregada();
    mudou();
}

void TQuadroDeTabelas::EscolheOuAdicionaTabela(const QString& nome) {
    if (Lista->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
        AdicionaTabela(nome);
        return;
    }
    for (QTreeWidgetItemIterator i(Lista); *i; ++i)
        if ((*i)->text(0) == nome) {
            // This goes through currentItemChanged and so through aoEscolher(), where PodeSair()
            // may still keep the present table. If the entry is already current, no signal comes
            // and nothing is reloaded.
            Lista->setCurrentItem(*i);
            return;
        }
}

QString TQuadroDeTabelas::NomeMostrado() const { return PanelNome->text(); }

void TQuadroDeTabelas::MostraEscolhidaNaLista() {
    if (QTreeWidgetItem* i = Lista->currentItem()) Lista->scrollToItem(i);
}

void TQuadroDeTabelas::DefineLinhasDaGrade(int Linhas) { Grade->SetRowCount(Linhas); }

// Counterpart of SaiDaPagina(), which loads the empty name after settling changes; here a table is
// loaded again when the page comes back.
void TQuadroDeTabelas::EntraNaPagina() {
    // A table added or changed before the page was shown is what the user is to see, not the store's copy.
    if (!pagina_->Modificada || pagina_->Selecionada().isEmpty()) pagina_->CarregaSelecionadaOuPrimeira();
    mostraCarregada();
    Lista->setFocus();
    mudou();
}

// False tells the caller to stay on the page. An unchanged table stays loaded; a changed one is
// unloaded once PodeSair() agrees.
bool TQuadroDeTabelas::SaiDaPagina() {
    Grade->EncerraEdicao();
    if (!pagina_->Modificada || pagina_->Selecionada().isEmpty()) return true;
    if (!pagina_->PodeSair()) return false;
    // The user's answer has been given by now. A flag left set would make EntraNaPagina() take the
    // table for one still being changed.
    pagina_->Modificada = false;
    pagina_->Carrega(QString());
    mostraCarregada();
    mudou();
    return true;
}

void TQuadroDeTabelas::aplicaNomePendente() {
    // Both names are taken out before anything else runs. renomeia() may show a message and
    // rebuilds the list, and a second call in the meantime must find nothing to do. The proposed
    // name goes even when none is pending: after Escape on a new table it must not affect a later
    // rename.
    const std::optional<QString> proposto = std::exchange(nomeProposto_, std::nullopt);
    if (!nomePendente_) return;
    const QString novo = *std::exchange(nomePendente_, std::nullopt);
    // A new table's name left as proposed is no rename: taken as one it would be refused as a name already in the
    // list (its own), and the refusal would take the keys the user goes on typing into the cells.
    if (proposto && novo == *proposto) return;
    renomeia(novo);
}

// Only opens the editor. The typed name comes back through the delegate into nomePendente_, and
// renomeia() runs once the editor has closed.
void TQuadroDeTabelas::editaNome() {
    if (QTreeWidgetItem* i = Lista->currentItem()) Lista->editItem(i);
}

void TQuadroDeTabelas::renomeia(const QString& novo) {
    const QString antigo = pagina_->Selecionada();
    if (antigo.isEmpty()) return;
    Grade->EncerraEdicao();
    // A refused name leaves the list as it was, for the delegate did not write the typed text into
    // the entry. Only an accepted one needs the list built again.
    if (pagina_->Renomeia(novo)) AtualizaLista();
    mostraCarregada();
    mudou();
}

void TQuadroDeTabelas::nova() {
    Grade->CancelaEdicao();
    if (!pagina_->PodeSair()) return;
    const QString nome = pagina_->NovaTabela();
    mostraNova();
    // Without a name there is no new entry to open for typing; the list has been refreshed all the
    // same.
    if (nome.isEmpty()) return;
    if (QTreeWidgetItem* i = Lista->currentItem()) {
        // Kept before the editor opens, so that aplicaNomePendente() can compare it with what the
        // editor returns.
        nomeProposto_ = nome;
        Lista->editItem(i);
    }
}

void TQuadroDeTabelas::mostraNova() {
    // The list is rebuilt first, because mostraCarregada() can only find the new table among
    // entries that exist.
    AtualizaLista();
    mostraCarregada();
    mudou();
}

void TQuadroDeTabelas::AdicionaTabela(const QString& nome) {
    Grade->CancelaEdicao();
    pagina_->AdicionaTabela(nome);
    mostraNova();
}

void TQuadroDeTabelas::exclui() {
    // Copied now, because once Exclui() has run Selecionada() names another table or none.
    const QString nome = pagina_->Selecionada();
    if (nome.isEmpty()) return;
    Grade->CancelaEdicao();
    if (!pagina_->ConfirmaExclusao()) return;
    if (MostraStatus) MostraStatus(0, "Apagando tabela [" + nome + "].");
    const bool apagou = pagina_->Exclui();
    // The panel names the table now loaded, or nothing once the last one is gone.
    if (MostraStatus) MostraStatus(0, QString());
    AtualizaLista();
    if (apagou && pagina_->Selecionada().isEmpty()) PanelNome->setText(QStringLiteral("Nome da tabela"));
    mostraCarregada();
    Lista->setFocus();
    mudou();
}

// ---- the grid -----------------------------------------------------------------------------------------------------

int TQuadroDeTabelas::primeiraLinhaSelecionada() const {
    // Top may lie below Bottom when the selection was drawn upwards: with Top 4 and Bottom 2 the
    // rows are 2 to 4. Row 0 holds the titles, so the first row is never less than 1. The last row
    // is not raised that way; a value below 1 means that no option row is selected, and loops from
    // first to last do not run.
    return std::max(1, std::min(Grade->Selection().Top, Grade->Selection().Bottom));
}

int TQuadroDeTabelas::ultimaLinhaSelecionada() const {
    return std::max(Grade->Selection().Top, Grade->Selection().Bottom);
}

void TQuadroDeTabelas::insere(bool acima) {
    Grade->EncerraEdicao();
    // A table loaded or made anew shows no selected cell until one is clicked: without a row to insert at, the row
    // goes at the end of the table.
    if (ultimaLinhaSelecionada() < 1) {
        // With four rows in the grid, titles included, this is row 3, and the new row goes below
        // it.
        const int ultima = Grade->RowCount() - 1;
        pagina_->InsereLinhas(ultima, ultima, false);
    } else {
        pagina_->InsereLinhas(primeiraLinhaSelecionada(), ultimaLinhaSelecionada(), acima);
    }
    if (BotaoInsercao) BotaoInsercao->setDefaultAction(acima ? ActinsereAcima : ActinsereAbaixo);
    mudou();
}

void TQuadroDeTabelas::excluiLinhas() {
    Grade->CancelaEdicao();
    pagina_->ExcluiLinhas(primeiraLinhaSelecionada(), ultimaLinhaSelecionada());
    // The current row may lie past the new end: if six rows become four, a current row of 5 moves
    // to row 3, the last one.
    Grade->MoveCelula(Grade->Col(), std::min(Grade->Row(), Grade->RowCount() - 1));
    mudou();
}

void TQuadroDeTabelas::copia() {
    Grade->EncerraEdicao();
    Grade->CopyToClipboard();
    const TGridRect s = Grade->Selection();
    // The notice appears just inside the top left cell of the selection, whichever way it was
    // drawn; in the stand-alone editor it appears at a fixed spot in the grid's corner.
    const QRect celula = Grade->CellRect(std::min(s.Left, s.Right), std::min(s.Top, s.Bottom));
    const QPoint canto = doEditor_ ? Grade->viewport()->mapToGlobal(QPoint(15, 15))
                                   : Grade->viewport()->mapToGlobal(celula.topLeft() + QPoint(20, 20));
    MostraMensagemPopupEm(canto, QString(), QStringLiteral("     Copiado!     \r\n"), 0, 12, 1500);
}

void TQuadroDeTabelas::cola() {
    Grade->EncerraEdicao();
    // Set before the attempt, since a paste that fails halfway may already have changed some
    // cells.
    pagina_->Modificada = true;
    bool falhou = false;
    try {
        Grade->PasteFromClipboard();
    } catch (...) {
        // Only noted here: the grid is put back in shape first and the message comes after, so
        // that the box does not open over a half-pasted grid.
        falhou = true;
    }
    // A paste may bring more columns, or change the fixed values of a dichotomic table: both go back.
    Grade->SetColCount(2);
    if (!Qualitativa()) {
        // The row count comes first, or the writes to rows 1 and 2 could be dropped. If a paste
        // leaves five rows, the grid goes back to three; option texts pasted into rows 1 and 2
        // stay.
        celulas_->DefineRowCount(3);
        celulas_->DefineCelula(1, 1, QStringLiteral("1"));
        celulas_->DefineCelula(1, 2, QStringLiteral("0"));
    }
    // A paste can also write over the titles in row 0 and change the columns, so titles, editors
    // and column types are set again.
    PreparaGrade();
    if (falhou)
        Servicos().Mensagem(PedidoMensagemDlg(
            QStringLiteral("Não foi possível colar os dados na tabela.\r\nVerifique se os dados são compatíveis: As "
                           "opções podem ser qualquer texto mas os valores são obrigatoriamente numéricos."),
            mtError, mbOK));
    mudou();
}

void TQuadroDeTabelas::apaga() {
    Grade->CancelaEdicao();
    const TGridRect s = Grade->Selection();
    // The selection may run from right to left: Left 1 and Right 0 give c0 = 0 and c1 = 1. A range
    // of -1 to -1, with no cell selected, empties nothing in the loop over the columns.
    const int c0 = std::min(s.Left, s.Right), c1 = std::max(s.Left, s.Right);
    for (int r = primeiraLinhaSelecionada(); r <= ultimaLinhaSelecionada() && r < Grade->RowCount(); ++r) {
        if (Qualitativa()) {
            for (int c = std::max(c0, 0); c <= std::min(c1, 1); ++c) celulas_->DefineCelula(c, r, QString());
        } else if (c0 == 0) {
            // The values of a dichotomic table are fixed: only the option texts are emptied.
            celulas_->DefineCelula(0, r, QString());
        }
    }
    pagina_->Modificada = true;
    mudou();
}

// ---- state ----------------------------------------------------------------------------------------------------------

bool TQuadroDeTabelas::EditandoCelula() const { return Grade->EditorAtivo() != nullptr; }

// A name counts as being edited until it has been applied, even with its editor closed. Hidden
// line edits are passed over: the view hides a closed editor and deletes it later.
bool TQuadroDeTabelas::EditandoNome() const {
    if (nomePendente_) return true;
    for (const QLineEdit* e : Lista->findChildren<QLineEdit*>())
        if (e->isVisible()) return true;
    return false;
}

// Brings open edits of cell and name to their end, as a caller needs before it relies on what
// pagina_ holds.
void TQuadroDeTabelas::EncerraEdicoes() {
    Grade->EncerraEdicao();
    if (EditandoNome()) {
        // Moving the focus away commits the name as typed.
        Grade->setFocus();
        for (QLineEdit* editor : Lista->findChildren<QLineEdit*>())
            if (editor->isVisible()) {
                // If the window is not active, moving the focus sends no focus event and the
                // editor stays open. A Return key sent to it asks for the same commit.
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(editor, &enter);
            }
        Lista->setFocus();
    }
    // Covers a name already handed over whose editor has not yet reported closing. If it has been
    // applied, nomePendente_ is empty and nothing happens.
    aplicaNomePendente();
}

// The result tells whether an edit was open; on false the caller's key or command is still free
// for another use.
bool TQuadroDeTabelas::CancelaEdicaoDaGrade() {
    if (!EditandoCelula()) return false;
    Grade->CancelaEdicao();
    return true;
}

// The commands come first because AtualizaComandos() clears Modificada when no table is selected;
// the status text and the owner then see the settled flag.
void TQuadroDeTabelas::mudou() {
    AtualizaComandos();
    if (MostraStatus) MostraStatus(1, pagina_->Modificada ? QStringLiteral("Modificada") : QString());
    if (AoMudar) AoMudar();
}

void TQuadroDeTabelas::AtualizaComandos() {
    const bool tem = !pagina_->Selecionada().isEmpty();
    if (!tem) {
        pagina_->Modificada = false;
        // With no table the qualitative grid shows the titles and four blank rows. The count is
        // left alone while a cell editor is open, as its row might vanish under it.
        if (Qualitativa() && Grade->RowCount() != 5 && !EditandoCelula()) celulas_->DefineRowCount(5);
    }
    Grade->setEnabled(tem);
    const bool mod = pagina_->Modificada;
    ActionExclui->setEnabled(tem);
    // Saving and restoring need changes, renaming needs a table without them, so an edit turns the
    // first two on and the last one off. nova() opens its name editor directly and does not depend
    // on this.
    ActionGrava->setEnabled(tem && mod);
    ActionRestaura->setEnabled(tem && mod);
    ActionRenomeia->setEnabled(tem && !mod);
    for (QAction* a : {ActionLimpa, ActionMaiusculas, ActionMinusculas, ActionPrimeiraLetraMaiuscula,
                       ActionPrimeirasLetrasMaiusculas, ActionInverteItens, ActinsereAbaixo, ActinsereAcima,
                       ActionDeletaLinha, ActionOrdenaCrescente, ActionOrdenaDecrescente, ActRecalculaPlanilha,
                       ActTabelaCopy, ActTabelaPaste, ActTabelaCut, ActTabelaDelete})
        if (a) a->setEnabled(tem);
}

bool TQuadroDeTabelas::eventFilter(QObject* o, QEvent* e) {
    // Enter on a cell that cannot be edited (the fixed values of a dichotomic table) moves on in the grid, as
    // Enter does after an edit: it is not the window's confirmation, which would close it under the user.
    if (o == Grade && e->type() == QEvent::ShortcutOverride && !EditandoCelula()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !Grade->Dados().EditorColuna(Grade->Col())) {
            // Accepting a ShortcutOverride makes Qt deliver the key to the grid as an ordinary key
            // press instead of matching it against the window's shortcuts.
            e->accept();
            return true;
        }
    }
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Other modifiers are masked out, above all the keypad's, so that Delete on the numeric keypad
    // counts as a plain Delete.
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Keys that an open name editor does not use pass up to the list. They must not create or
    // delete a table while a name is being typed.
    if (o == Lista && !EditandoNome()) {
        // The keys act as their commands do when those are available, through the commands' routines.
        if (k->key() == Qt::Key_Insert && ActionNova->isEnabled()) {
            nova();
            return true;
        }
        if (k->key() == Qt::Key_Delete && ActionExclui->isEnabled()) {
            exclui();
            return true;
        }
        if (k->key() == Qt::Key_F2 && ActionRenomeia->isEnabled()) {
            editaNome();
            return true;
        }
    }
    // These keys serve the qualitative grid of the dialog only. Modifiers are compared exactly, so
    // Shift+Del is let through and reaches its own shortcut.
    if (o == Grade && Qualitativa() && !doEditor_ && !EditandoCelula() && Grade->isEnabled()) {
        if (k->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
            insere(true);
            return true;
        }
        if (k->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            // Plain Delete empties just the current cell, while apaga() empties the whole
            // selection.
            celulas_->DefineCelula(Grade->Col(), Grade->Row(), QString());
            pagina_->Modificada = true;
            mudou();
            return true;
        }
        if (k->key() == Qt::Key_Delete && mods == Qt::ControlModifier) {
            excluiLinhas();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}
