/*
 * Runs the modal dialog that configures, prints or exports one report item, with its settings
 * beside a live preview. The user edits a working copy, ItemCopia, while ItemOriginal keeps the
 * item it came from. An entry routine calls preparaConfiguracaoDoItem, which drops the previous
 * copy, loads the item by family (chart, table or text) and rewrites the preview; it then runs the
 * dialog modally and discards the copy. The property column is stacked by hand from fixed-height
 * panels, so code that shows, hides or resizes one must also recompute the column's height.
 */
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorioAmostra.h"
#include "report/ui/QVConfiguraItemRelatorioFormacao.h"
#include "report/ui/QVConfiguraItemRelatorioModelosFatores.h"
#include "report/ui/QVConfiguraItemRelatorioOpcoes.h"
#include "report/ui/QVConfiguraItemRelatorioTabelas.h"
#include "report/ui/QVConfiguraItemRelatorioTestes.h"
#include "report/ui/QVConfiguraItemRelatorioTextos.h"
#include "report/ui/QVConfiguraItemRelatorioVerificacoes.h"

#include "base/core/QvBase.h"
#include "base/core/Ligacoes.h"
#include "base/core/Servicos.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItemTabela.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The option page of each kind 1 to 38 (kinds 39 and 40 have no class); every other kind uses the charts' page.
const char* const NomesDasPaginas[] = {
    "TIL_InfoUsuario",
    "TIL_ResumoTecnico",
    "TIL_TabelaAmostragem",
    "TIL_DescricaoVariaveisD",
    "TIL_DescricaoVariaveisI",
    "TIL_ModelosPesquisados",
    "TIL_EstatisticasBasicas",
    "TIL_Micronumerosidade",
    "TIL_EstatNaoTransformadas",
    "TIL_TabValorEst",
    "TIL_Modelo",
    "TIL_EquacaoValHomog",
    "TIL_Regressores",
    "TIL_ANOVA",
    "TIL_Correlacao",
    "TIL_CorrelacoesParciais",
    "TIL_TesteCorrelacoesParciais",
    "TIL_Somatorios",
    "TIL_SigRegrBicaudal",
    "TIL_SigRegrUnicaudal",
    "TIL_TabResiduos",
    "TIL_TabResiduosDeletados",
    "TIL_EstatResiduos",
    "TIL_MomentosCentrais",
    "TIL_IntervalosClasse",
    "TIL_Eliminadas",
    "TIL_Outliers",
    "TIL_DistrResiduos",
    "TIL_TesteKolmogorov",
    "TIL_TesteSequencias",
    "TIL_AutoCorrelacao",
    "TIL_TesteCook",
    "TIL_FormacaoValores",
    "TIL_Extrapolacao",
    "TIL_ExtrapolacoesFatores",
    "TIl_IntervalosdeConfianca",
    "TIl_Derivadas",
    "TIL_Avaliando_x_Amostra",
};
// Object name of the page added after the 38 kind pages. Lookup goes by place and not by this
// name: the page stands at index 38.
const QString PaginaDosGraficos = QStringLiteral("TIL_Graficos");
// Serves both as the number of kind pages and as the zero-based index of the charts' page. With 38
// names, kind 1 gives index 0, kind 38 gives 37, and kind 0, 39 or 45 gives 38. A name added to or
// removed from the table shifts both meanings together.
constexpr int PaginasDosTipos = int(std::size(NomesDasPaginas));
// The place of a kind's page in the notebook: the kinds in order, every other kind on the charts' page after them.
int indiceDaPagina(int Tipo) { return Tipo >= 1 && Tipo <= PaginasDosTipos ? Tipo - 1 : PaginasDosTipos; }
// Appends a bare page, so the order of the calls fixes its index. The page gets no layout: its
// panel is placed at its origin by DefinePainelDaPagina and its height is set by code. The
// notebook becomes the page's owner.
void novaPagina(QStackedWidget* Notebook, const QString& Nome) {
    auto* pg = new QWidget;
    pg->setObjectName(Nome);
    Notebook->addWidget(pg);
}
// Dynamic property on a notebook page that points to the panel it holds: written by
// DefinePainelDaPagina, read by PaginaDoTipo.
constexpr char PropriedadePainel[] = "painelDaPagina";
// Dynamic property on a control lent to the comments group: MontaComentarios stores its geometry
// there, and DevolveControlesComentarios reads it to put the control back where it was.
constexpr char PropriedadeGeometria[] = "geometriaOriginal";

// The title of a mode, whatever mode the item last wrote in.
QString tituloNoModo(const tItemLaudo* Item, uint8_t Modo) {
    // A two-way choice: whatever is not ModalidadeDescritiva takes TituloI, including a mode of 0.
    return Modo == ModalidadeDescritiva ? Item->TituloD : Item->TituloI;
}
// The default title for the mode asked for, read without touching Item->Modo, so window titles and
// captions agree with the mode the dialog was opened in.
QString tituloPadraoNoModo(const tItemLaudo* Item, uint8_t Modo) {
    return Modo == ModalidadeDescritiva ? Item->TituloPadraoD : Item->TituloPadraoI;
}

// Tests an inclusive range of kind numbers, so it holds only while the kinds between
// TipoMulticolinearidade and TipoCurvaNivel stay contiguous. A null item gives false.
bool ehMultiGrafico(const tItemLaudo* Item) {
    return Item && Item->Tipo >= TipoMulticolinearidade && Item->Tipo <= TipoCurvaNivel;
}
// Goes by category, not by kind, and is also true for the multi-chart items.
// preparaConfiguracaoDoItem therefore asks this first and uses ehMultiGrafico to choose the loader
// inside that branch.
bool ehGrafico(const tItemLaudo* Item) {
    return Item && (Item->Categoria == CategoriaGrafico || Item->Categoria == CategoriaMultiGrafico);
}

// Panels get a fixed height because the column's total is the sum of their heights, worked out in
// AjustaAlturaDaColuna and MostraPaineis, and not left to the layout.
QWidget* painelFixo(QWidget* Pai, int Altura) {
    auto* p = new QWidget(Pai);
    p->setFixedHeight(Altura);
    return p;
}

// Starts hidden, since a bevel is wanted only when a lent box stands beside it; MontaComentarios
// shows the ones it needs.
QFrame* chanfro(QWidget* Pai, QFrame::Shape Forma) {
    auto* f = new QFrame(Pai);
    f->setFrameShape(Forma);
    f->setFrameShadow(QFrame::Sunken);
    f->hide();
    return f;
}

} // namespace

// Builds the dialog in dependent steps: the frame and its controls, then captions, connections and
// kept settings, and last the option pages, which build on notebook pages that criaPropriedades
// has made. Moving a step up would have it use controls that have not been created yet.
TFConfiguraItemRelatorio::TFConfiguraItemRelatorio(QWidget* pai, const tContextoDosItens* Itens)
    : QDialog(pai), itens_(Itens) {
    setObjectName(QStringLiteral("FConfiguraItemRelatorio"));
    setWindowTitle(QStringLiteral("Configurar item "));
    resize(1180, 760);
    // Gives an empty report name until the owner of the dialog sets its own function.
    NomeDoLaudoAtual = [] { return QString(); };
    // Both helpers receive the dialog through its narrower bases at a moment when the controls
    // created further down do not exist, so what they do with those controls has to wait for later
    // calls.
    fontes_ = std::make_unique<TFontesDoItem>(static_cast<IDialogoDasFontes&>(*this),
                                              static_cast<const tControlesDoConfiguraItem&>(*this));
    cores_ = std::make_unique<TCoresDoGrafico>(static_cast<IDialogoDasCoresDoGrafico&>(*this),
                                               static_cast<const tControlesDosGraficos&>(*this));

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);
    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(2);
    raiz->addLayout(centro, 1);

    // Both halves must be built before they are added to the row: ScrollPropriedades comes from
    // criaPropriedades and PanelExemplo from criaExemplo. The stretch of 1 gives extra width to
    // the preview, as the property column has a fixed width.
    criaPropriedades();
    criaExemplo();
    centro->addWidget(ScrollPropriedades);
    centro->addWidget(PanelExemplo, 1);
    criaBarraDeBotoes();
    raiz->addWidget(PanelBase);
    raiz->addWidget(StatusBar);

    // The captions need the actions and buttons from criaBarraDeBotoes, and the connections need
    // those plus the preview's toolbar. The kept settings come last of the three because they
    // write into the header and footer boxes and the zoom field.
    defineLegendasEDicas();
    ligaComandos();
    LeConfiguracoes();

    // The option pages see the dialog only through this interface. They are made after the
    // notebook exists and before MontaPaginasDeOpcoes, the step that has them built.
    IDialogoDasPaginasDoItem& paginas = *this;
    verificacoes_ = std::make_unique<tPaginasVerificacoes>(paginas);
    testes_ = std::make_unique<tPaginasTestes>(paginas);
    modelosEFatores_ = std::make_unique<tPaginasModelosEFatores>(paginas);
    tabelas_ = std::make_unique<tPaginasTabelas>(paginas);
    textos_ = std::make_unique<tPaginasTextos>(paginas);
    formacao_ = std::make_unique<tPaginaFormacao>(paginas);
    amostra_ = std::make_unique<tPaginaAmostra>(paginas);
    MontaPaginasDeOpcoes();
    MontaComandosDeFonte();
    MontaPaginaGraficos();
    MontaPaginaMultiGraficos();
}

TFConfiguraItemRelatorio::~TFConfiguraItemRelatorio() {
    DesligaPaginaGraficos();
    // The preview editor shows a document the dialog owns: it goes before its children are taken down.
    DevolveControlesComentarios();
    // Dropped in the body and not left to member destruction, so the copy goes while the page
    // helpers and the controls are still alive.
    ItemCopia.reset();
}

// Finds the report configuration in order: the form set directly, then the one the window provider
// gives. With neither it reports the missing link and returns null. MontaAvisoTitulos, which runs
// at each show, uses the result directly, so one of the two sources has to be in place before the
// dialog is shown.
TFormConfiguraRelatorio* TFConfiguraItemRelatorio::FormRelatorio() const {
    if (FormDoRelatorio) return FormDoRelatorio;
    if (janelas_) return &janelas_->Formulario();
    LigacaoAusente("configuracao.Formulario");
    return nullptr;
}

// The file dialog shared by the report's windows, or one of the dialog's own made at the first
// request and kept until the dialog goes. Callers get a reference and do not own it.
TFArquivos& TFConfiguraItemRelatorio::arquivos() {
    if (janelas_) return janelas_->Arquivos();
    if (!arquivosProprios_) arquivosProprios_ = std::make_unique<TFArquivos>();
    return *arquivosProprios_;
}

// Looks from the nearest source to the farthest: the open copy's own context, the form set
// directly, the context given at construction, then a form that already exists. The first result
// points inside ItemCopia, so it must not be kept past descartaItemCopia. The result can be null,
// which secaoDoDialogo accepts.
const tContextoDosItens* TFConfiguraItemRelatorio::ContextoDosItens() const {
    if (ItemCopia) return &ItemCopia->Contexto;
    // The kept settings are also read and written with no item open (at start and at the end): the form is not
    // made just for that.
    if (FormDoRelatorio) return FormDoRelatorio->Itens();
    if (itens_) return itens_;
    const TFormConfiguraRelatorio* f = janelas_ ? janelas_->FormularioExistente() : nullptr;
    return f ? f->Itens() : nullptr;
}

// ---------------------------------------------------------------- creation of the frame

void TFConfiguraItemRelatorio::criaPropriedades() {
    // The column is 620 wide inside a 640 viewport and is not resized by the scroll area: its
    // width is fixed, its height is what the visible panels add up to, and scrolling is vertical
    // alone.
    ScrollPropriedades = new QScrollArea(this);
    ScrollPropriedades->setWidgetResizable(false);
    ScrollPropriedades->setFrameShape(QFrame::NoFrame);
    ScrollPropriedades->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollPropriedades->setFixedWidth(640);
    PanelPropriedadesItem = new QWidget;
    PanelPropriedadesItem->setFixedWidth(620);
    auto* pilha = new QVBoxLayout(PanelPropriedadesItem);
    pilha->setContentsMargins(0, 0, 0, 0);
    pilha->setSpacing(0);
    ScrollPropriedades->setWidget(PanelPropriedadesItem);
    QWidget* p = PanelPropriedadesItem;

    PNL_MrgSup = painelFixo(p, 4);

    criaGrupoTitulo(p);
    criaGrupoComponentes(p);
    criaPaginasDosTipos(p);
    criaGruposComentariosEDestaques(p);
    criaPosicaoDoItem(p);

    // This order is the starting one; MostraPaineis rearranges it per item. The same eight panels
    // are listed again in AjustaAlturaDaColuna and MostraPaineis, so a new panel has to be added
    // in all three places or its height will not be counted.
    for (QWidget* w : {PNL_MrgSup, PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens, PNL_Comentarios,
                       PNL_ChecksDestaques, PNL_CorpoItem}) {
        pilha->addWidget(w);
        w->hide();
    }
    pilha->addStretch(1);
    // With the panels hidden the column has nothing to show, so its height starts at zero until a
    // loader shows panels.
    PanelPropriedadesItem->setFixedHeight(0);
}

// General group: the title line, its two buttons, the numbering box and the notice of shared title settings.
void TFConfiguraItemRelatorio::criaGrupoTitulo(QWidget* p) {
    // The panel is the group's 90 plus 2 above and 2 below. ImprimeOuExportaItem shrinks the pair
    // to 54 and 50 and afterwards puts back 94 and 90 as literal numbers, so a change here has to
    // be repeated there.
    PNL_ConfigTitulo = painelFixo(p, 94);
    GBPropTitulo = new QGroupBox(QStringLiteral(" Características gerais do item "), PNL_ConfigTitulo);
    GBPropTitulo->setGeometry(2, 2, 614, 90);
    EditTituloAlternativo = new QLineEdit(GBPropTitulo);
    EditTituloAlternativo->setFrame(false);
    EditTituloAlternativo->setGeometry(10, 22, 520, 22);
    SBTituloPadrao = new QToolButton(GBPropTitulo);
    SBTituloPadrao->setGeometry(536, 22, 30, 22);
    SBTituloPadrao->setText(QStringLiteral("P"));
    SBTituloPadrao->setToolTip(QStringLiteral("Usar o título padrão do item"));
    SBRestaruraTitulo = new QToolButton(GBPropTitulo);
    SBRestaruraTitulo->setGeometry(570, 22, 30, 22);
    SBRestaruraTitulo->setText(QStringLiteral("R"));
    SBRestaruraTitulo->setToolTip(QStringLiteral("Voltar ao título atual do item"));
    CBNumerarTitulosItens = new QCheckBox(QStringLiteral("Numerar o título do item "), GBPropTitulo);
    CBNumerarTitulosItens->setGeometry(10, 52, 200, 20);
    LConfiguracaoTitulos = new QLabel(GBPropTitulo);
    LConfiguracaoTitulos->setGeometry(214, 48, 392, 36);
    LConfiguracaoTitulos->setWordWrap(true);
    // The double click on the notice is caught in eventFilter, which opens the report's general
    // options from it.
    LConfiguracaoTitulos->installEventFilter(this);
    SBTituloPadrao->installEventFilter(this);
    SBRestaruraTitulo->installEventFilter(this);
    // Qt sends move events with no button pressed only to widgets that track the mouse;
    // eventFilter waits for such a move over these two buttons to switch the hints on.
    SBTituloPadrao->setMouseTracking(true);
    SBRestaruraTitulo->setMouseTracking(true);
}

// Component group: the font toolbar of text components, and the chart sub-panels.
void TFConfiguraItemRelatorio::criaGrupoComponentes(QWidget* p) {
    PNL_ConfigElementos = painelFixo(p, 78);
    GBFontesComponentes = new QGroupBox(QStringLiteral(" Selecionar fonte e cores "), PNL_ConfigElementos);
    GBFontesComponentes->setGeometry(2, 2, 614, 74);
    PNL_ConfigFontes = new QWidget(GBFontesComponentes);
    PNL_ConfigFontes->setGeometry(6, 18, 600, 50);
    ToolBarFonteAttr = new QToolBar(PNL_ConfigFontes);
    ToolBarFonteAttr->setGeometry(0, 0, 330, 26);
    ToolBarFonteAttr->setIconSize(QSize(16, 16));
    auto novaAcao = [this](const QString& Texto, bool Marcavel) {
        auto* a = new QAction(Texto, this);
        a->setCheckable(Marcavel);
        return a;
    };
    ActNegrito = novaAcao(QStringLiteral("N"), true);
    ActItalico = novaAcao(QStringLiteral("I"), true);
    ActSublinhado = novaAcao(QStringLiteral("S"), true);
    ActRiscado = novaAcao(QStringLiteral("R"), true);
    for (QAction* a : {ActNegrito, ActItalico, ActSublinhado, ActRiscado}) ToolBarFonteAttr->addAction(a);
    ActNegrito->setToolTip(QStringLiteral("Negrito"));
    ActItalico->setToolTip(QStringLiteral("Itálico"));
    ActSublinhado->setToolTip(QStringLiteral("Sublinhado"));
    ActRiscado->setToolTip(QStringLiteral("Riscado"));
    ToolBarFonteAttr->addSeparator();
    ActCorFonte = novaAcao(QStringLiteral("Cor da fonte"), false);
    ActCorFundo = novaAcao(QStringLiteral("Cor de fundo"), false);
    AcCorFundoTexto = novaAcao(QStringLiteral("Cor de fundo"), false);
    PopCorFonte = new QMenu(this);
    PopCorFundo = new QMenu(this);
    PopCorFundoTexto = new QMenu(this);
    ToolButtonCorFonte = new QToolButton(ToolBarFonteAttr);
    ToolButtonCorFonte->setDefaultAction(ActCorFonte);
    ToolButtonCorFonte->setMenu(PopCorFonte);
    // With this mode a click on the button triggers its default action, while the arrow beside it
    // opens the colour menu.
    ToolButtonCorFonte->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBarFonteAttr->addWidget(ToolButtonCorFonte);
    ImageCorFonte = new QLabel(ToolBarFonteAttr);
    ImageCorFonte->setFixedSize(14, 14);
    ToolBarFonteAttr->addWidget(ImageCorFonte);
    // This button takes the pair AcCorFundoTexto and PopCorFundoTexto. ActCorFundo has the same
    // caption but is not placed on this toolbar, so the two must not be swapped by their text.
    ToolButtonCorFundo = new QToolButton(ToolBarFonteAttr);
    ToolButtonCorFundo->setDefaultAction(AcCorFundoTexto);
    ToolButtonCorFundo->setMenu(PopCorFundoTexto);
    ToolButtonCorFundo->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBarFonteAttr->addWidget(ToolButtonCorFundo);
    ImageCorFundo = new QLabel(ToolBarFonteAttr);
    ImageCorFundo->setFixedSize(14, 14);
    ToolBarFonteAttr->addWidget(ImageCorFundo);
    ToolBarFonteAttr->addSeparator();
    ActLeftAlign = novaAcao(QStringLiteral("Esq."), true);
    ActCenterAlign = novaAcao(QStringLiteral("Centro"), true);
    ActRightAlign = novaAcao(QStringLiteral("Dir."), true);
    ActFullAlign = novaAcao(QStringLiteral("Just."), true);
    ActLeftAlign->setToolTip(QStringLiteral("Alinhar à esquerda"));
    ActCenterAlign->setToolTip(QStringLiteral("Centralizar"));
    ActRightAlign->setToolTip(QStringLiteral("Alinhar à direita"));
    ActFullAlign->setToolTip(QStringLiteral("Justificar"));
    for (QAction* a : {ActLeftAlign, ActCenterAlign, ActRightAlign, ActFullAlign}) ToolBarFonteAttr->addAction(a);
    // Starts 6 pixels after the toolbar's 330 and ends at 600, the width of PNL_ConfigFontes.
    PanelComboFontesItem = new QWidget(PNL_ConfigFontes);
    PanelComboFontesItem->setGeometry(336, 0, 264, 26);
    auto* combos = new QHBoxLayout(PanelComboFontesItem);
    combos->setContentsMargins(0, 0, 0, 0);
    ComboFontNomes = new QComboBox(PanelComboFontesItem);
    ComboFontNomes->setFrame(false);
    ComboFontSize = new QComboBox(PanelComboFontesItem);
    ComboFontSize->setFrame(false);
    combos->addWidget(ComboFontNomes, 1);
    combos->addWidget(ComboFontSize);
    // The chart sub-panels share the group with the font toolbar and are created empty and hidden;
    // a chart's page fills and shows them in place of PNL_ConfigFontes.
    PNL_ConfgiMarcas = new QWidget(GBFontesComponentes);
    PNL_ConfigCurva = new QWidget(GBFontesComponentes);
    PNL_ConfigBarras = new QWidget(GBFontesComponentes);
    for (QWidget* w : {PNL_ConfgiMarcas, PNL_ConfigCurva, PNL_ConfigBarras}) w->hide();

    // The three component tab rows; ArrumaAbas stacks the visible ones.
    PNL_Tabs = painelFixo(p, 0);
    // Goes through the addresses of the three members so that one loop both creates the bars and
    // fills the pointers. They start hidden and the panel has height 0, so the rows take no room
    // until DefineAbasComponentes gives one of them captions.
    for (QTabBar** t : {&TabSet_1, &TabSet_2, &TabSet_3}) {
        *t = new QTabBar(PNL_Tabs);
        (*t)->setExpanding(false);
        (*t)->setDrawBase(false);
        (*t)->setFixedWidth(614);
        (*t)->hide();
    }
    TabSet_1->setObjectName(QStringLiteral("TabSet_1"));
    TabSet_2->setObjectName(QStringLiteral("TabSet_2"));
    TabSet_3->setObjectName(QStringLiteral("TabSet_3"));
}

// The option pages of the kinds.
void TFConfiguraItemRelatorio::criaPaginasDosTipos(QWidget* p) {
    PNL_NBItens = painelFixo(p, 410);
    auto* nb = new QVBoxLayout(PNL_NBItens);
    nb->setContentsMargins(0, 0, 0, 0);
    ScrollBoxNBItens = new QScrollArea(PNL_NBItens);
    ScrollBoxNBItens->setFrameShape(QFrame::NoFrame);
    // Unlike the outer column, this scroll area does resize its content in width; the notebook's
    // height is fixed by MostraPaginaDoTipo and AjustaAlturaPaginas.
    ScrollBoxNBItens->setWidgetResizable(true);
    NBItens = new QStackedWidget;
    NBItens->setObjectName(QStringLiteral("NBItens"));
    ScrollBoxNBItens->setWidget(NBItens);
    nb->addWidget(ScrollBoxNBItens);
    // One page per kind 1 to 38 in the order of the kinds, then the charts' page: a kind finds its page by place.
    for (const char* nome : NomesDasPaginas) novaPagina(NBItens, QLatin1String(nome));
    novaPagina(NBItens, PaginaDosGraficos);
    // The page of kind 9 has its panel although it is never shown; the page exists so the kind has a page.
    auto* oculto = new QWidget;
    oculto->setObjectName(QStringLiteral("PanelEstatNaoTransformadas"));
    // Zero height makes MostraPaginaDoTipo give this kind's notebook just its 5 pixels of margin.
    oculto->setFixedHeight(0);
    oculto->setToolTip(QStringLiteral("Este painel não será mostrado mas deve existir"));
    DefinePainelDaPagina(paginaDeOpcoes(TipoEstatNaoTransformadas), oculto);
}

// Comments group.
void TFConfiguraItemRelatorio::criaGruposComentariosEDestaques(QWidget* p) {
    PNL_Comentarios = painelFixo(p, 48);
    GBComentarios = new QGroupBox(QStringLiteral(" Comentários e ressalvas  "), PNL_Comentarios);
    GBComentarios->setGeometry(2, 2, 614, 44);
    CBIncluirObservacoes = new QCheckBox(QStringLiteral("Incluir comentários no relatório"), GBComentarios);
    CBIncluirObservacoes->setGeometry(16, 20, 580, 18);
    // Has the same place as the comments box above it. The two never overlap on screen because
    // MontaComentarios moves the comments box down to 42 when it shows this one, and back to 20
    // when it hides it.
    CBIncluirAnaliseResultados = new QCheckBox(QStringLiteral("Incluir análise dos resultados"), GBComentarios);
    CBIncluirAnaliseResultados->setGeometry(16, 20, 580, 18);
    CBIncluirAnaliseResultados->hide();
    BevelObsV = chanfro(GBComentarios, QFrame::VLine);
    BevelObsV->setGeometry(24, 25, 2, 25);
    // Only the left edge and the width of the horizontal bevels count here; MontaComentarios sets
    // their height on the page once it knows the row of the box each one leads to.
    for (QFrame*& b : BevelObsH) {
        b = chanfro(GBComentarios, QFrame::HLine);
        b->setGeometry(24, 0, 12, 2);
    }

    // Highlights group.
    PNL_ChecksDestaques = painelFixo(p, 50);
    GB_ChecksDestacarValorCalculado = new QGroupBox(QStringLiteral(" Destaques "), PNL_ChecksDestaques);
    GB_ChecksDestacarValorCalculado->setGeometry(2, 2, 614, 46);
    CBMostrarDestaques = new QCheckBox(QStringLiteral("Mostrar destaques"), GB_ChecksDestacarValorCalculado);
    CBDestacarVariaveis = new QCheckBox(QStringLiteral("Destacar variáveis"), GB_ChecksDestacarValorCalculado);
    // The blanks at the start of the caption leave room for the 16 by 16 picture of
    // PanelDestaqueNorma, which MontaDestaques lays over the box 16 pixels from its left edge.
    // Trimming the caption would put text under the picture.
    CBDestacarNormaAssociada =
        new QCheckBox(QStringLiteral("     Destacar norma associada"), GB_ChecksDestacarValorCalculado);
    CheckOculto = new QCheckBox(QStringLiteral("CheckBox sempre Oculto"), GB_ChecksDestacarValorCalculado);
    PanelDestaqueNorma = new QWidget(GB_ChecksDestacarValorCalculado);
    PanelDestaqueNorma->setFixedSize(16, 16);
    ImgNorma = new QLabel(PanelDestaqueNorma);
    ImgNorma->setGeometry(0, 0, 16, 16);
    for (QWidget* w :
         {static_cast<QWidget*>(CBMostrarDestaques), static_cast<QWidget*>(CBDestacarVariaveis),
          static_cast<QWidget*>(CBDestacarNormaAssociada), static_cast<QWidget*>(CheckOculto), PanelDestaqueNorma}) {
        // At 290 wide two boxes fit in a row: MontaDestaques places them at 20 and 320, so the
        // first ends at 310 and the second at 610, inside the group's 614. The norm picture's
        // panel is not a box and keeps its own size.
        if (auto* c = qobject_cast<QCheckBox*>(w)) c->resize(290, 18);
        w->hide();
    }
}

// Position of the table or the chart on the page.
void TFConfiguraItemRelatorio::criaPosicaoDoItem(QWidget* p) {
    PNL_CorpoItem = painelFixo(p, 40);
    NBTipoItem = new QStackedWidget(PNL_CorpoItem);
    NBTipoItem->setGeometry(2, 2, 614, 36);
    // Writes one button per caption into Botoes, which must have room for as many entries as
    // Legendas. The text page passes no captions, so its null array is never touched. Pages are
    // added in the order text, table, chart, which fixes their indexes as 0, 1 and 2.
    auto novaPaginaDePosicao = [this](const QString& Nome, const QStringList& Legendas, QPushButton** Botoes) {
        auto* pg = new QWidget;
        pg->setObjectName(Nome);
        auto* l = new QHBoxLayout(pg);
        l->setContentsMargins(4, 2, 4, 2);
        for (int i = 0; i < Legendas.size(); ++i) {
            Botoes[i] = new QPushButton(Legendas[i], pg);
            Botoes[i]->setAutoDefault(false);
            l->addWidget(Botoes[i]);
        }
        NBTipoItem->addWidget(pg);
        return pg;
    };
    ItemTexto = novaPaginaDePosicao(QStringLiteral("ItemTexto"), {}, nullptr);
    QPushButton* tabela[3];
    ItemTabela = novaPaginaDePosicao(
        QStringLiteral("ItemTabela"),
        {QStringLiteral("Tabela à esquerda"), QStringLiteral("Tabela no centro"), QStringLiteral("Tabela à direita")},
        tabela);
    BtnTabelaAEsquerda = tabela[0];
    BtnTabelaCentro = tabela[1];
    BtnTabelaADireita = tabela[2];
    QPushButton* grafico[3];
    ItemGrafico = novaPaginaDePosicao(QStringLiteral("ItemGrafico"),
                                      {QStringLiteral("Gráfico à esquerda"), QStringLiteral("Gráfico no centro"),
                                       QStringLiteral("Gráfico à direita")},
                                      grafico);
    BtnGraficoAEsquerda = grafico[0];
    BtnGraficoCentro = grafico[1];
    BtnGraficoADireita = grafico[2];
}

// Builds the right half: toolbar, rulers and the preview editor. The actions made here are
// connected later in ligaComandos, so this must run before it, and before LeConfiguracoes, which
// fills the zoom field and the header and footer boxes.
void TFConfiguraItemRelatorio::criaExemplo() {
    PanelExemplo = new QWidget(this);
    auto* l = new QVBoxLayout(PanelExemplo);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    ToolBarExemplo = new QToolBar(PanelExemplo);
    l->addWidget(ToolBarExemplo);

    Act7 = new QAction(QIcon(FImagens()->IconeImprimeItem()), QStringLiteral("Imprimir item"), this);
    Act7->setToolTip(QStringLiteral("Imprime este item de relatório"));
    Act7->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Act10 = new QAction(QIcon(FImagens()->IconeExportaItem()), QStringLiteral("Exporta item"), this);
    Act10->setToolTip(QStringLiteral("Grava um arquivo contendo este item de relatório"));
    Act8 = new QAction(QStringLiteral("Copiar"), this);
    Act8->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ActCtrlIns = new QAction(this);
    ActCtrlIns->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ActSelecionaTudo = new QAction(QStringLiteral("Selecionar todo o item"), this);
    ActCopyItem = new QAction(this);
    // The shortcuts act through the dialog, never through the preview, which takes navigation keys alone.
    for (QAction* a : {Act7, Act8, ActCtrlIns}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    ActZoom100 = new QAction(QStringLiteral("100%"), this);
    ActZoomLarguraPagina = new QAction(QStringLiteral("Largura da página"), this);
    ActZoomPaginaCompleta = new QAction(QStringLiteral("Página inteira"), this);
    ActMenosZoom = new QAction(QStringLiteral("-"), this);
    ActMisZoom = new QAction(QStringLiteral("+"), this);
    ActMenosZoom->setToolTip(QStringLiteral("Diminuir zoom"));
    ActMisZoom->setToolTip(QStringLiteral("Aumentar zoom"));
    ToolBarExemplo->addAction(Act7);
    ToolBarExemplo->addAction(Act10);
    ToolBarExemplo->addSeparator();
    ToolBarExemplo->addAction(ActMenosZoom);
    EditZoom = new TEditInteiro(ToolBarExemplo);
    EditZoom->setFixedWidth(50);
    // A value to start from: LeConfiguracoes replaces it with the kept zoom when there is a
    // settings file, again with 100 as the default.
    EditZoom->DefineValor(100);
    ToolBarExemplo->addWidget(EditZoom);
    ToolBarExemplo->addAction(ActMisZoom);
    ToolBarExemplo->addAction(ActZoom100);
    ToolBarExemplo->addAction(ActZoomLarguraPagina);
    ToolBarExemplo->addAction(ActZoomPaginaCompleta);
    ToolBarExemplo->addSeparator();
    CBIncluirCabecalho = new QCheckBox(QStringLiteral("Incluir Cabeçalho"), ToolBarExemplo);
    CBIncluirRodape = new QCheckBox(QStringLiteral("Incluir Rodapé"), ToolBarExemplo);
    ToolBarExemplo->addWidget(CBIncluirCabecalho);
    ToolBarExemplo->addWidget(CBIncluirRodape);

    auto* area = new QWidget(PanelExemplo);
    auto* grade = new QGridLayout(area);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    // The rulers take the top row and the left column of the grid, leaving the corner cell empty,
    // so each one lines up with the edge of the preview it measures.
    Hruler = new TReguaPagina(Qt::Horizontal, area);
    VRuler = new TReguaPagina(Qt::Vertical, area);
    WPExemplo = new EditorRico(area);
    WPExemplo->setObjectName(QStringLiteral("WPExemplo"));
    // The preview's text is produced by rewriting it from the working copy, so there is no typing
    // to undo and no reason to store each rewrite.
    WPExemplo->setUndoRedoEnabled(false);
    WPExemplo->setAcceptDrops(false);
    grade->addWidget(Hruler, 0, 1);
    grade->addWidget(VRuler, 1, 0);
    grade->addWidget(WPExemplo, 1, 1);
    l->addWidget(area, 1);
    // The preview's page: half a centimetre of margin all round until a report's page is applied.
    ConfiguracaoPagina& pg = WPExemplo->documento()->pagina;
    pg.margemSuperior = pg.margemInferior = pg.margemEsquerda = pg.margemDireita = 283;
    pg.distanciaCabecalho = pg.distanciaRodape = 283;
    // The rulers show the page without letting the user drag its margins: the page belongs to the report.
    for (TReguaPagina* r : {Hruler, VRuler}) {
        r->DefinePagina(&WPExemplo->documento()->pagina);
        r->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    PopSelecionaLaudo = new QMenu(this);
    PopSelecionaLaudo->addAction(ActSelecionaTudo);
    PopSelecionaLaudo->addAction(Act8);
    // Second names for the same two actions, not copies: disabling Act8 also disables the menu
    // entry and the Ctrl+C shortcut.
    SelecionaTodoLaudo1 = ActSelecionaTudo;
    Copiar1 = Act8;

    // The filter goes on both objects because in a Qt scroll area the mouse events arrive at the
    // viewport and the keys at the editor itself. eventFilter hands both to
    // TrataMensagemDoExemplo.
    WPExemplo->installEventFilter(this);
    WPExemplo->viewport()->installEventFilter(this);
}

// Creates the lower bar without a layout: PanelBaseResize places the buttons by hand, from the
// right edge. The apply buttons are made with no caption and receive it, together with their
// action's text, in defineLegendasEDicas.
void TFConfiguraItemRelatorio::criaBarraDeBotoes() {
    PanelBase = new QWidget(this);
    PanelBase->setObjectName(QStringLiteral("PanelBase"));
    PanelBase->setFixedHeight(46);
    auto novoBotao = [this](const QString& Nome, const QString& Legenda) {
        auto* b = new QPushButton(Legenda, PanelBase);
        b->setObjectName(Nome);
        // In a QDialog a push button is otherwise an automatic default, and Enter typed in a field
        // such as the zoom could press it and apply or close.
        b->setAutoDefault(false);
        b->resize(150, 38);
        return b;
    };
    BtnAplicaraoItem = novoBotao(QStringLiteral("BtnAplicaraoItem"), {});
    BtnAplicarATodos = novoBotao(QStringLiteral("BtnAplicarATodos"), {});
    BtnAplicarTodosTexto = novoBotao(QStringLiteral("BtnAplicarTodosTexto"), {});
    BtnAplicaTodosTabela = novoBotao(QStringLiteral("BtnAplicaTodosTabela"), {});
    BtnAplicaTodosGrafico = novoBotao(QStringLiteral("BtnAplicaTodosGrafico"), {});
    BtnAplicarAEsteGraficoDoItem = novoBotao(QStringLiteral("BtnAplicarAEsteGraficoDoItem"), {});
    BtnCarregaCoreseAlinhamentosPadrao = novoBotao(QStringLiteral("BtnCarregaCoreseAlinhamentosPadrao"), {});
    BtnImprimirItem = novoBotao(QStringLiteral("BtnImprimirItem"), QStringLiteral("Imprimir item"));
    BtnExportarItem = novoBotao(QStringLiteral("BtnExportarItem"), QStringLiteral("Exportar item"));
    BtnCancelar = novoBotao(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    BtnImprimirItem->setIcon(QIcon(FImagens()->IconeImprimeItem()));
    BtnExportarItem->setIcon(QIcon(FImagens()->IconeExportaItem()));
    BtnImprimirItem->resize(120, 38);
    BtnExportarItem->resize(120, 38);
    BtnCancelar->resize(100, 38);
    // The bar's own resize is watched because the buttons are placed from its width; eventFilter
    // answers it with PanelBaseResize.
    PanelBase->installEventFilter(this);

    ActAplicarAoItem = new QAction(this);
    ActAplicarNesteEspecificoGrafico = new QAction(this);
    ActAplicarTodosTexto = new QAction(this);
    ActAplicarTodosTabela = new QAction(this);
    ActAplicarTodosGrafico = new QAction(this);
    ActAplicarTodos = new QAction(this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    ActCarregaCoresPadrao = new QAction(this);

    // The panels are addressed by index from here on: 0 takes the width left over in
    // StatusBarResize, 2 shows the version text, and 4 is drawn by the handler below, with a width
    // taken from the font. Inserting a panel shifts these numbers.
    StatusBar = new TStatusBar(this);
    StatusBar->AdicionaPainel(400);
    StatusBar->AdicionaPainel(80);
    StatusBar->AdicionaPainel(200);
    StatusBar->AdicionaPainel(80);
    StatusBar->AdicionaPainel(LarguraDoLogotipo(StatusBar->fontMetrics()));
    StatusBar->OnResize() = [this](TStatusBar*) { StatusBarResize(); };
    StatusBar->OnDrawPanel() = [](TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo) {
        if (Indice == 4)
            DesenhaLogotipo(Canvas, Retangulo);
        else
            Barra->DesenhaPainelPadrao(Indice, Canvas, Retangulo);
    };
}

// Keeps each apply action and its button in one row of a table, so that both receive the same text
// and hint. Cancel is set apart at the end because its button already has a caption.
void TFConfiguraItemRelatorio::defineLegendasEDicas() {
    struct Legenda {
        QAction* Acao;
        QPushButton* Botao;
        const char* Texto;
        const char* Dica;
    };
    // The captions break in two lines and carry trailing blanks that keep the buttons' texts in line.
    const Legenda legendas[] = {
        {ActAplicarAoItem, BtnAplicaraoItem, "Aplicar configuração\r\na este item            ",
         " Aplicar apenas no item atual as configurações de cores, alinhamentos, \r\n fontes e demais opções "
         "selecionadas aqui "},
        {ActAplicarTodos, BtnAplicarATodos, "Aplicar configuração\r\na todos os itens     ",
         " Aplicar em todos os itens do relatório as configurações de cores, alinhamentos, \r\n fontes e demais "
         "opções selecionadas aqui "},
        {ActAplicarTodosTexto, BtnAplicarTodosTexto, "Aplicar configuração a\r\ntodos os itens de texto",
         " Aplicar apenas nos itens texto (que não tenham tabelas ou gráficos) as configurações de \r\n cores, "
         "alinhamentos, fontes e demais opções selecionadas aqui  "},
        {ActAplicarTodosTabela, BtnAplicaTodosTabela, "Aplicar configuração a   \r\ntodos itens com tabelas",
         "  Aplicar apenas nos itens que contenham tabelas as configurações de cores, alinhamentos,\r\n fontes e "
         "demais opções selecionadas aqui "},
        {ActAplicarTodosGrafico, BtnAplicaTodosGrafico, "Aplicar configuração a\r\ntodos itens com gráficos",
         "  Aplicar apenas nos itens que contenham gráficos as configurações de cores, alinhamentos,\r\n fontes e "
         "demais opções selecionadas aqui "},
        {ActAplicarNesteEspecificoGrafico, BtnAplicarAEsteGraficoDoItem,
         "Aplicar as configurações\r\nindividuais dos gráficos",
         "As seleções de cores e outras características de cada gráfico serão aplicadas\r\nem cada um, tal como "
         "foram configuradas nesta janela"},
        {ActCarregaCoresPadrao, BtnCarregaCoreseAlinhamentosPadrao, "Carrega cores, fontes\r\ne alinhamentos padrão",
         "Aplica as cores padrão do Orvan Vivo no item de relatório."},
    };
    for (const Legenda& l : legendas) {
        // The literals are plain char strings with accented letters, hence the explicit UTF-8
        // conversion. The action keeps the carriage return, and the button's copy loses it below.
        const QString texto = QString::fromUtf8(l.Texto);
        l.Acao->setText(texto);
        l.Acao->setToolTip(QString::fromUtf8(l.Dica));
        // A button's caption takes only the line feed; the carriage return would show as a box.
        l.Botao->setText(QString(texto).remove(QLatin1Char('\r')));
        l.Botao->setToolTip(l.Acao->toolTip());
    }
    ActCancelar->setToolTip(QStringLiteral(" Fechar esta tela sem fazer qualquer modificação no relatório  "));
    BtnCancelar->setToolTip(ActCancelar->toolTip());
}

// Connects commands to their handlers. The bar's buttons trigger the actions and do not call the
// handlers, so button and action share one path; printing and exporting from the bar have their
// own click handlers.
void TFConfiguraItemRelatorio::ligaComandos() {
    auto liga = [this](QAction* Acao, auto Funcao) { connect(Acao, &QAction::triggered, this, Funcao); };
    liga(Act7, [this] { ActImprimirItemExecute(); });
    liga(Act10, [this] { ActSalvarItemExecute(); });
    liga(Act8, [this] { ActCopyItemExecute(); });
    // Ctrl+Ins copies as Ctrl+C does, when copying is available.
    liga(ActCtrlIns, [this] {
        if (Act8->isEnabled()) ActCopyItemExecute();
    });
    liga(ActSelecionaTudo, [this] { ActSelecionaTudoExecute(); });
    liga(ActCopyItem, [this] { ActCopyItemExecute(); });
    liga(ActZoom100, [this] { ActZoom100Execute(); });
    liga(ActZoomLarguraPagina, [this] { ActZoomLarguraPaginaExecute(); });
    liga(ActZoomPaginaCompleta, [this] { ActZoomPaginaCompletaExecute(); });
    liga(ActMenosZoom, [this] { ActMenosZoomExecute(); });
    liga(ActMisZoom, [this] { ActMisZoomExecute(); });
    liga(ActAplicarAoItem, [this] { ActAplicarAoItemExecute(); });
    liga(ActAplicarNesteEspecificoGrafico, [this] { ActAplicarNesteEspecificoGraficoExecute(); });
    // The three family actions share one handler. preparaConfiguracaoDoItem leaves at most one of
    // their buttons visible, the one of the item's own family.
    liga(ActAplicarTodosTexto, [this] { ActAplicarTodosDoTipoExecute(); });
    liga(ActAplicarTodosTabela, [this] { ActAplicarTodosDoTipoExecute(); });
    liga(ActAplicarTodosGrafico, [this] { ActAplicarTodosDoTipoExecute(); });
    liga(ActAplicarTodos, [this] { ActAplicarTodosExecute(); });
    liga(ActCancelar, [this] { ActCancelarExecute(); });
    liga(ActCarregaCoresPadrao, [this] { ActCarregaCoresPadraoExecute(); });
    const std::pair<QPushButton*, QAction*> botoes[] = {
        {BtnAplicaraoItem, ActAplicarAoItem},
        {BtnAplicarATodos, ActAplicarTodos},
        {BtnAplicarTodosTexto, ActAplicarTodosTexto},
        {BtnAplicaTodosTabela, ActAplicarTodosTabela},
        {BtnAplicaTodosGrafico, ActAplicarTodosGrafico},
        {BtnAplicarAEsteGraficoDoItem, ActAplicarNesteEspecificoGrafico},
        {BtnCarregaCoreseAlinhamentosPadrao, ActCarregaCoresPadrao},
        {BtnCancelar, ActCancelar},
    };
    for (auto [b, a] : botoes) connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(BtnImprimirItem, &QPushButton::clicked, this, [this] { BtnImprimirItemClick(); });
    connect(BtnExportarItem, &QPushButton::clicked, this, [this] { BtnExportarItemClick(); });
    // The clicked signal is sent for the user's clicks but not for setChecked, so restoring the
    // two boxes in LeConfiguracoes does not run their handlers.
    connect(CBIncluirCabecalho, &QCheckBox::clicked, this, [this] { CBIncluirCabecalhoClick(); });
    connect(CBIncluirRodape, &QCheckBox::clicked, this, [this] { CBIncluirRodapeClick(); });
    EditZoom->OnExit() = [this](QWidget*) { EditZoomExit(); };
    EditZoom->OnKeyDown() = [this](QWidget*, int& Tecla, Qt::KeyboardModifiers) {
        if (Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter) AplicaZoomDigitado();
    };
    connect(EditZoom, &QLineEdit::returnPressed, this, [this] { AplicaZoomDigitado(); });
}

// ---------------------------------------------------------------- kept settings (report settings file)

namespace {
QString secaoDoDialogo(const tContextoDosItens* Itens) {
    const uint8_t m = Itens ? Itens->ModoAtual() : 0;
    return QStringLiteral("OpcoesRelatorio") + (m == 1 ? QLatin1Char('D') : QLatin1Char('I'));
}
} // namespace

// Restores position, size, header and footer boxes and zoom. Each missing key falls back to a
// default, the present geometry for the window, and without a settings file the dialog stays as
// built. It runs in the constructor, before there is an item, so the mode comes from the context
// known at that moment.
void TFConfiguraItemRelatorio::LeConfiguracoes() {
    TCustomIniFile* ini = IniRelatorio;
    if (!ini) return;
    const QString s = secaoDoDialogo(ContextoDosItens());
    QRect g = geometry();
    g = QRect(ini->ReadInteger(s, QStringLiteral("CNIL"), g.left()),
              ini->ReadInteger(s, QStringLiteral("CNIT"), g.top()),
              ini->ReadInteger(s, QStringLiteral("CNIW"), g.width()),
              ini->ReadInteger(s, QStringLiteral("CNIH"), g.height()));
    // A dialog kept on a wider or taller screen than this one is brought back onto it.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize t = tela ? tela->size() : QSize(1920, 1080);
    // Moving an edge keeps the size. A kept left of 1500 with a width of 1180 reaches 2680 on a
    // screen 1920 wide, so the window goes to left 0. A top of 1200 on a height of 1080 becomes
    // 1050, which leaves a strip of 30 to drag it by.
    if (g.left() + g.width() > t.width()) g.moveLeft(0);
    if (g.top() < 0) g.moveTop(0);
    if (g.top() > t.height()) g.moveTop(t.height() - 30);
    setGeometry(g);
    CBIncluirCabecalho->setChecked(ini->ReadBool(s, QStringLiteral("CNIC"), false));
    CBIncluirRodape->setChecked(ini->ReadBool(s, QStringLiteral("CNIR"), false));
    // Setting the field alone does not change the preview; the zoom takes effect when it is
    // applied in the next step.
    EditZoom->DefineValor(ini->ReadInteger(s, QStringLiteral("CNIZ"), 100));
    AplicaZoomDigitado();
}

// Writes the same keys that LeConfiguracoes reads, so a key renamed in one must be renamed in the
// other. The section follows the context in force at the time of writing, which is the copy's own
// while an item is open.
void TFConfiguraItemRelatorio::GravaConfiguracoes() {
    TCustomIniFile* ini = IniRelatorio;
    if (!ini) return;
    const QString s = secaoDoDialogo(ContextoDosItens());
    const QRect g = geometry();
    ini->WriteInteger(s, QStringLiteral("CNIL"), g.left());
    ini->WriteInteger(s, QStringLiteral("CNIT"), g.top());
    ini->WriteInteger(s, QStringLiteral("CNIW"), g.width());
    ini->WriteInteger(s, QStringLiteral("CNIH"), g.height());
    ini->WriteBool(s, QStringLiteral("CNIC"), CBIncluirCabecalho->isChecked());
    ini->WriteBool(s, QStringLiteral("CNIR"), CBIncluirRodape->isChecked());
    ini->WriteInteger(s, QStringLiteral("CNIZ"), EditZoom->Valor());
}

// ---------------------------------------------------------------- layout machinery of the property panels

QWidget* TFConfiguraItemRelatorio::paginaDeOpcoes(int Tipo) const { return NBItens->widget(indiceDaPagina(Tipo)); }

// Index 38, the page added after the kinds' pages.
QWidget* TFConfiguraItemRelatorio::paginaDeGraficos() const { return NBItens->widget(PaginasDosTipos); }

// Records which panel a page holds and, when needed, moves the panel onto the page. Pages outside
// the notebook are ignored. A null panel clears the record, after which PaginaDoTipo reports none.
void TFConfiguraItemRelatorio::DefinePainelDaPagina(QWidget* Pagina, QWidget* Painel) {
    if (!Pagina || NBItens->indexOf(Pagina) < 0) return;
    if (Painel && Painel->parentWidget() != Pagina) {
        Painel->setParent(Pagina);
        Painel->move(0, 0);
        // Changing a widget's parent hides it in Qt, so it has to be shown again.
        Painel->show();
    }
    // Stored as a QObject pointer because PaginaDoTipo reads it back as that exact type; storing
    // it as QWidget would make the reading yield null.
    Pagina->setProperty(PropriedadePainel, QVariant::fromValue<QObject*>(Painel));
}

// Gives the page's index and, on request, its panel. For the charts' page the panel is reported as
// null even if one was recorded, which tells MostraPaginaDoTipo to leave the heights alone.
int TFConfiguraItemRelatorio::PaginaDoTipo(int Tipo, QWidget** Painel) const {
    const int i = indiceDaPagina(Tipo);
    if (Painel)
        *Painel = i < PaginasDosTipos
                      ? qobject_cast<QWidget*>(NBItens->widget(i)->property(PropriedadePainel).value<QObject*>())
                      : nullptr;
    return i;
}

// Brings the kind's page to the front and fits the notebook to its panel: a panel 200 high gives
// 205 to both the notebook and the panel around it, and then the column is summed again. On the
// charts' page only the page changes.
void TFConfiguraItemRelatorio::MostraPaginaDoTipo(int Tipo) {
    QWidget* painel = nullptr;
    const int i = PaginaDoTipo(Tipo, &painel);
    if (i >= 0) NBItens->setCurrentIndex(i);
    if (painel) {
        PNL_NBItens->setFixedHeight(painel->height() + 5);
        NBItens->setFixedHeight(painel->height() + 5);
        AjustaAlturaDaColuna();
    }
}

// Adds up the panels that are not hidden. It asks isHidden and not isVisible because the column is
// prepared before the dialog is on screen, when isVisible would be false for each of them and the
// sum would be 0.
void TFConfiguraItemRelatorio::AjustaAlturaDaColuna() {
    int altura = 0;
    for (QWidget* w : {PNL_MrgSup, PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs, PNL_NBItens, PNL_Comentarios,
                       PNL_ChecksDestaques, PNL_CorpoItem})
        if (!w->isHidden()) altura += w->height();
    PanelPropriedadesItem->setFixedHeight(altura);
}

// Rebuilds the column from scratch: the panels given go on top in their order, the rest stay
// hidden beneath. For the title panel of 94 followed by an options panel of 205, the column
// becomes 299 high.
void TFConfiguraItemRelatorio::MostraPaineis(const QList<QWidget*>& Paineis) {
    auto* pilha = static_cast<QVBoxLayout*>(PanelPropriedadesItem->layout());
    const QList<QWidget*> todos = {PNL_MrgSup,  PNL_ConfigTitulo, PNL_ConfigElementos, PNL_Tabs,
                                   PNL_NBItens, PNL_Comentarios,  PNL_ChecksDestaques, PNL_CorpoItem};
    // Taking the panels out of the stack first is what lets the next loop use indexOf to recognise
    // a panel already placed.
    for (QWidget* w : todos) {
        w->hide();
        pilha->removeWidget(w);
    }
    // The given panels first, in their order; the others wait hidden below them.
    int altura = 0, pos = 0;
    // A null, a widget that is not one of the eight, or a panel listed twice is skipped, so its
    // height is not added again.
    for (QWidget* w : Paineis) {
        if (!w || !todos.contains(w) || pilha->indexOf(w) >= 0) continue;
        pilha->insertWidget(pos++, w);
        w->show();
        altura += w->height();
    }
    // Put back so that the layout still manages them, after the shown panels and before the
    // stretch at the end.
    for (QWidget* w : todos)
        if (pilha->indexOf(w) < 0) pilha->insertWidget(pos++, w);
    PanelPropriedadesItem->setFixedHeight(altura);
}

// Translates the names the option pages use into panels. The highlights panel has no name here and
// is hidden by this call, so MontaDestaques has to come after it for the highlights to remain in
// view.
void TFConfiguraItemRelatorio::MostraPaineisDoItem(const QList<tPainelDoItem>& Paineis) {
    QList<QWidget*> w;
    for (tPainelDoItem p : Paineis) w << painelNomeado(p);
    MostraPaineis(w);
}

// A value outside the enumeration gives null, which MostraPaineis skips.
QWidget* TFConfiguraItemRelatorio::painelNomeado(tPainelDoItem Painel) const {
    switch (Painel) {
    case tPainelDoItem::Titulo: return PNL_ConfigTitulo;
    case tPainelDoItem::Elementos: return PNL_ConfigElementos;
    case tPainelDoItem::Abas: return PNL_Tabs;
    case tPainelDoItem::Corpo: return PNL_CorpoItem;
    case tPainelDoItem::Opcoes: return PNL_NBItens;
    case tPainelDoItem::Comentarios: return PNL_Comentarios;
    }
    return nullptr;
}

QTabBar* TFConfiguraItemRelatorio::abasNomeadas(tAbasDoItem Linha) const {
    switch (Linha) {
    case tAbasDoItem::Primeira: return TabSet_1;
    case tAbasDoItem::Segunda: return TabSet_2;
    case tAbasDoItem::Terceira: return TabSet_3;
    }
    return nullptr;
}

// Each name of tCaixaDoItem has its box here. A name added to the enumeration needs a case too,
// because CaixaMarcada uses the result without testing it.
QCheckBox* TFConfiguraItemRelatorio::caixaNomeada(tCaixaDoItem Caixa) const {
    switch (Caixa) {
    case tCaixaDoItem::DestacarNorma: return CBDestacarNormaAssociada;
    case tCaixaDoItem::Oculta: return CheckOculto;
    case tCaixaDoItem::IncluirObservacoes: return CBIncluirObservacoes;
    case tCaixaDoItem::MostrarDestaques: return CBMostrarDestaques;
    case tCaixaDoItem::DestacarVariaveis: return CBDestacarVariaveis;
    }
    return nullptr;
}

bool TFConfiguraItemRelatorio::CaixaMarcada(tCaixaDoItem Caixa) const { return caixaNomeada(Caixa)->isChecked(); }

void TFConfiguraItemRelatorio::MarcaCaixa(tCaixaDoItem Caixa, bool Marcada) {
    MarcaCaixaSemEvento(caixaNomeada(Caixa), Marcada);
}

void TFConfiguraItemRelatorio::HabilitaCaixa(tCaixaDoItem Caixa, bool Habilita) {
    HabilitaCaixaDeOpcao(caixaNomeada(Caixa), Habilita);
}

void TFConfiguraItemRelatorio::DefineAbasComponentes(tAbasDoItem Linha, const QStringList& Legendas,
                                                     const QList<void*>& Formatos) {
    DefineAbasComponentes(abasNomeadas(Linha), Legendas, Formatos);
}

// Merges captions into a bar instead of replacing its tabs. A bar with A and B that receives B and
// C ends with A, B and C, and B takes the new format. To start over, LimpaAbas must be called
// first. An empty list of captions only hides the bar and leaves its tabs, and a caption without a
// matching format gets null.
void TFConfiguraItemRelatorio::DefineAbasComponentes(QTabBar* Aba, const QStringList& Legendas,
                                                     const QList<void*>& Formatos) {
    if (!Aba) return;
    const bool visivelAntes = !Aba->isHidden();
    if (Legendas.isEmpty()) {
        Aba->hide();
    } else {
        // Adding the first tab to an empty bar makes it current and sends a change signal; blocked
        // here, since the formats are still being filled in.
        const QSignalBlocker b(Aba);
        for (int i = 0; i < Legendas.size(); ++i) {
            void* formato = i < Formatos.size() ? Formatos[i] : nullptr;
            int existente = -1;
            for (int t = 0; t < Aba->count(); ++t)
                if (Aba->tabText(t) == Legendas[i]) existente = t;
            if (existente < 0) existente = Aba->addTab(Legendas[i]);
            // The tab holds the bare address of the format as an integer and does not own it. The
            // format must outlive the tab, or the tab must be cleared or given another format
            // before it goes.
            Aba->setTabData(existente, QVariant::fromValue(reinterpret_cast<quintptr>(formato)));
        }
        Aba->show();
    }
    // A bar takes one row however many tabs it has, so the stack changes only when the bar appears
    // or disappears.
    if (visivelAntes != !Aba->isHidden()) ArrumaAbas();
}

// The reverse of the storing in DefineAbasComponentes. A missing bar or an index out of range,
// such as the -1 of a bar with no current tab, gives null. The caller has to know the real type of
// the format.
void* TFConfiguraItemRelatorio::RegistroDaAba(const QTabBar* Aba, int Indice) {
    if (!Aba || Indice < 0 || Indice >= Aba->count()) return nullptr;
    return reinterpret_cast<void*>(Aba->tabData(Indice).value<quintptr>());
}

// Empties and hides the three bars, dropping the format addresses they held. Signals are blocked
// because removing the current tab would announce a new one, whose format may already be on its
// way out.
void TFConfiguraItemRelatorio::LimpaAbas() {
    for (QTabBar* t : {TabSet_1, TabSet_2, TabSet_3}) {
        const QSignalBlocker b(t);
        while (t->count() > 0) t->removeTab(0);
        t->hide();
    }
    ArrumaAbas();
}

// Stacks the visible rows from the top, skipping hidden ones so that no gap stays in their place,
// and then has the column summed again, since the panel's height changed.
void TFConfiguraItemRelatorio::ArrumaAbas() {
    int topo = 0, altura = 0;
    for (QTabBar* t : {TabSet_1, TabSet_2, TabSet_3}) {
        if (t->isHidden()) continue;
        const int h = t->sizeHint().height();
        t->setGeometry(2, topo, 614, h);
        topo += h + 1;
        altura += h;
    }
    PNL_Tabs->setFixedHeight(altura);
    AjustaAlturaDaColuna();
}

// Lays out the highlight boxes two per row in the order given. Three boxes land at (20, 20), (320,
// 20) and (20, 40), and the panel grows from 50 to 70. Boxes that belong to a page are moved into
// this group, and what an earlier item showed is hidden first.
void TFConfiguraItemRelatorio::MontaDestaques(const QList<tCaixaDeDestaque>& Caixas) {
    int altura = 50;
    for (QObject* o : GB_ChecksDestacarValorCalculado->children())
        if (auto* w = qobject_cast<QWidget*>(o)) w->hide();
    int n = 0;
    for (const tCaixaDeDestaque& qual : Caixas) {
        QCheckBox* c = std::holds_alternative<QCheckBox*>(qual) ? std::get<QCheckBox*>(qual)
                                                                : caixaNomeada(std::get<tCaixaDoItem>(qual));
        // A null box takes no cell, so the next one moves into its place. To leave a cell empty on
        // purpose, a page passes the hidden box.
        if (!c) continue;
        if (c->parentWidget() != GB_ChecksDestacarValorCalculado) c->setParent(GB_ChecksDestacarValorCalculado);
        // Two per row; a row after a complete pair makes the group taller.
        if (n % 2 == 0 && n > 0) altura += 20;
        c->move(n % 2 == 0 ? 20 : 320, 20 + (n / 2) * 20);
        // CheckOculto takes its cell like the others but stays out of sight, which gives the
        // layout its blank position.
        c->setVisible(c != CheckOculto);
        if (c == CBDestacarNormaAssociada) {
            PanelDestaqueNorma->move(c->x() + 16, c->y() + 1);
            PanelDestaqueNorma->raise();
            PanelDestaqueNorma->show();
            // The norm box can be used only when the copy reports this situation; without a copy
            // it is disabled. Enabling comes before the picture is chosen, because the picture
            // depends on the box's final state.
            const bool referido = ItemCopia && ItemCopia->SituacaoNaNorma() == 2;
            HabilitaCaixaDeOpcao(c, referido);
            const bool ativa = c->isEnabled() && c->isChecked();
            ImgNorma->setPixmap(ativa ? FImagens()->ImgNormaAtiva16x16() : FImagens()->ImgNormaInativa16x16());
        }
        ++n;
    }
    // The group stays 4 pixels shorter than its panel, 46 for 50, as when both were created.
    GB_ChecksDestacarValorCalculado->resize(GB_ChecksDestacarValorCalculado->width(), altura - 4);
    PNL_ChecksDestaques->setFixedHeight(altura);
    if (n > 0) {
        PNL_ChecksDestaques->show();
        AjustaAlturaDaColuna();
    } else {
        OcultaDestaques();
    }
}

void TFConfiguraItemRelatorio::OcultaDestaques() {
    PNL_ChecksDestaques->hide();
    AjustaAlturaDaColuna();
}

// Gives the lent controls back to their pages, with the geometry they had there, and brings the
// group down to its bare size. It runs before each new arrangement and at destruction; otherwise a
// page's control would stay in, and die with, the comments group. Calling it twice does no harm,
// since the slots are emptied as it goes.
void TFConfiguraItemRelatorio::DevolveControlesComentarios() {
    for (size_t i = 0; i < ControlesNosComentarios.size(); ++i) {
        QWidget* c = ControlesNosComentarios[i];
        QWidget* pai = PaisDosControlesNosComentarios[i];
        if (c && pai) {
            c->setParent(pai);
            const QRect g = c->property(PropriedadeGeometria).toRect();
            if (g.isValid()) c->setGeometry(g);
            // The change of parent hid the control, so it is shown again on its own page.
            c->show();
        }
        ControlesNosComentarios[i] = nullptr;
        PaisDosControlesNosComentarios[i] = nullptr;
    }
    if (!PNL_Comentarios) return;
    PNL_Comentarios->setFixedHeight(48);
    BevelObsV->hide();
    for (QFrame* b : BevelObsH) b->hide();
}

// Arranges the comments group for an item: the analysis box, the comments box and up to four boxes
// borrowed from the option page, listed under the comments box. With analysis, comments and two
// borrowed boxes, the height is 75 plus twice 18, that is 111, and the boxes stand at 64 and 82.
void TFConfiguraItemRelatorio::MontaComentarios(bool ComAnalise, bool MostraComentarios, QWidget* Primeiro,
                                                QWidget* Segundo, QWidget* Terceiro, QWidget* Quarto) {
    DevolveControlesComentarios();
    // An option page may have taken this box into another group, so it is brought home before
    // being placed.
    if (CBIncluirObservacoes->parentWidget() != GBComentarios) CBIncluirObservacoes->setParent(GBComentarios);
    // The boxes are about to be set from the copy; their signals are blocked so that this is not
    // taken for a choice of the user.
    const QSignalBlocker b1(CBIncluirObservacoes), b2(CBIncluirAnaliseResultados);
    if (ComAnalise) {
        GBComentarios->setTitle(QStringLiteral(" Análises dos resultados, comentários e ressalvas  "));
        CBIncluirAnaliseResultados->setChecked(ItemCopia && ItemCopia->IncluirAnalise);
        CBIncluirAnaliseResultados->show();
        CBIncluirObservacoes->move(CBIncluirObservacoes->x(), 42);
    } else {
        GBComentarios->setTitle(QStringLiteral(" Comentários e ressalvas  "));
        CBIncluirAnaliseResultados->hide();
        CBIncluirObservacoes->move(CBIncluirObservacoes->x(), 20);
    }
    // Without a copy the box is left unchecked; preparaConfiguracaoDoItem calls this in that
    // state, right after discarding the previous copy.
    CBIncluirObservacoes->setChecked(ItemCopia && ItemCopia->IncluirComentarios);
    CBIncluirObservacoes->setVisible(MostraComentarios);
    int altura = ComAnalise && MostraComentarios ? 75 : 55;
    if (MostraComentarios) {
        const int topo = CBIncluirObservacoes->y();
        static constexpr int Deslocamentos[] = {22, 40, 58, 74};
        static constexpr int AlturasDoChanfro[] = {25, 43, 61, 79};
        const QWidget* caixas[] = {Primeiro, Segundo, Terceiro, Quarto};
        int n = 0;
        // The counter n advances only for boxes actually given, so gaps close up: with the first
        // and the third given, they take rows 0 and 1.
        for (size_t i = 0; i < 4; ++i) {
            QWidget* c = const_cast<QWidget*>(caixas[i]);
            if (!c) continue;
            // Saved before the box is moved, because after setGeometry the place it had on its own
            // page would be lost to DevolveControlesComentarios.
            c->setProperty(PropriedadeGeometria, c->geometry());
            ControlesNosComentarios[n] = c;
            PaisDosControlesNosComentarios[n] = c->parentWidget();
            c->setParent(GBComentarios);
            QFont f = c->font();
            f.setPointSize(10);
            c->setFont(f);
            c->setGeometry(36, topo + Deslocamentos[n], std::max(c->width(), 400), 14);
            c->show();
            BevelObsH[n]->move(BevelObsH[n]->x(), c->y() + 6);
            BevelObsH[n]->show();
            // Lengthened at each box so that it ends level with the newest horizontal bevel: for
            // the first box it runs from 5 to 30 below the top of the comments box, and the
            // horizontal one lies from 28 to 30.
            BevelObsV->setGeometry(BevelObsV->x(), topo + 5, 2, AlturasDoChanfro[n]);
            BevelObsV->show();
            altura += 18;
            ++n;
        }
    }
    GBComentarios->resize(GBComentarios->width(), altura - 4);
    PNL_Comentarios->setFixedHeight(altura);
    AjustaAlturaDaColuna();
}

// ---------------------------------------------------------------- the working copy and the preparation

void TFConfiguraItemRelatorio::DefineCopia(std::unique_ptr<tItemLaudo> Copia) { ItemCopia = std::move(Copia); }

// Makes the working copy with the item's kind and context, then its formats in the dialog's mode.
// A null item, or a kind that CriaItem does not build, leaves no copy, which the caller has to
// test.
void TFConfiguraItemRelatorio::CriaItemCopia(tItemLaudo* Item, uint8_t Modo) {
    ItemCopia.reset();
    if (!Item) return;
    std::unique_ptr<tItemLaudo> copia = CriaItem(Item->Tipo, Item->Contexto);
    if (!copia) return;
    // The mode first: the copy of the formats takes the title of the copy's mode.
    copia->Modo = Modo;
    copia->DefineTituloPadrao(tituloPadraoNoModo(Item, Modo));
    const uint8_t modoDoItem = Item->Modo;
    // The item is put in the dialog's mode just while its formats are read, so both sides speak of
    // the same title. The guard puts its own mode back even if the copying throws.
    Item->Modo = Modo;
    const auto volta = qScopeGuard([&] { Item->Modo = modoDoItem; });
    copia->CopiaFormatos(*Item, false);
    // Handed over only once complete, so ItemCopia is never seen half filled.
    ItemCopia = std::move(copia);
}

void TFConfiguraItemRelatorio::descartaItemCopia() {
    // The grid groups of the surfaces and contour curves come back to their full layout for the next item.
    if (ItemCopia && (ItemCopia->Tipo == TipoRegressao3D || ItemCopia->Tipo == TipoCurvaNivel)) cores_->ExpandeGrades();
    // Comes after the grids are expanded, because that decision reads the kind from the copy.
    ItemCopia.reset();
    ListaDoExemplo = nullptr;
}

// Lets go of what points into the project: the copy, the original item and the item list, and
// empties the preview, so that nothing here refers to items that are about to disappear.
void TFConfiguraItemRelatorio::EsqueceOProjeto() {
    descartaItemCopia();
    ItemOriginal = nullptr;
    ListaItens.clear();
    WPExemplo->documento()->limpa();
}

// Gets the dialog ready for one item: clears what the last one left, sets title and buttons, runs
// the loader of the item's family and writes the preview. Returns false, with nothing to
// configure, for a null item or one that cannot be copied. The entry routines call it before
// changing the window further.
bool TFConfiguraItemRelatorio::preparaConfiguracaoDoItem(tItemLaudo* Item, uint8_t Modo) {
    if (!Item) return false;
    // Marks that the controls are being filled by code. The guard clears it on each way out,
    // including the early return when there is no copy.
    CarregandoItem = true;
    const auto fimDaCarga = qScopeGuard([this] { CarregandoItem = false; });
    ItemOriginal = Item;
    descartaItemCopia();
    // Returns the boxes borrowed for the previous item before a loader arranges its own page and
    // perhaps borrows others.
    MontaComentarios(false, false);
    {
        // Shows the item's present title and numbering without running the handlers of an edit.
        const QSignalBlocker b1(EditTituloAlternativo), b2(CBNumerarTitulosItens);
        EditTituloAlternativo->setText(tituloNoModo(Item, Modo));
        CBNumerarTitulosItens->setChecked(Item->TituloNumerado);
    }
    // The technical summary is configured on its own: the buttons that apply to all items, to the
    // text items, or load the standard colours stay hidden for it.
    const bool resumo = Item->Tipo == TipoResumoTecnico;
    BtnAplicaraoItem->show();
    BtnAplicarATodos->setVisible(!resumo);
    BtnCarregaCoreseAlinhamentosPadrao->setVisible(!resumo);
    BtnCancelar->setText(QStringLiteral("Cancelar"));
    const bool multi = ehMultiGrafico(Item);
    // Decides the family in order: category for charts, then class for tables, and what remains is
    // text. Each branch sets the family buttons explicitly, because the dialog is reused and still
    // has the last item's.
    if (ehGrafico(Item)) {
        BtnAplicaTodosGrafico->show();
        BtnAplicaTodosTabela->hide();
        BtnAplicarTodosTexto->hide();
        BtnAplicarAEsteGraficoDoItem->setVisible(multi);
        setWindowIcon(QIcon(FImagens()->IconeGrafico()));
        ListaDoExemplo = nullptr;
        if (multi) {
            CarregaItemMultiGrafico(Item, Modo);
            MostraBotoesReplicar();
        } else {
            CarregaItemGrafico(Item, Modo);
            OcultaBotoesReplicar();
        }
    } else if (dynamic_cast<tItemTabela*>(Item)) {
        OcultaBotoesReplicar();
        BtnAplicaTodosTabela->show();
        BtnAplicaTodosGrafico->hide();
        BtnAplicarTodosTexto->hide();
        BtnAplicarAEsteGraficoDoItem->hide();
        setWindowIcon(QIcon(FImagens()->IconeTabela()));
        CarregaItemTabela(Item, Modo);
    } else {
        OcultaBotoesReplicar();
        BtnAplicarTodosTexto->setVisible(!resumo);
        BtnAplicaTodosTabela->hide();
        BtnAplicaTodosGrafico->hide();
        BtnAplicarAEsteGraficoDoItem->hide();
        setWindowIcon(QIcon(FImagens()->IconeTexto()));
        CarregaItemTexto(Item, Modo);
    }
    // A loader may have made the copy already; a second one would throw away what it set up.
    if (!ItemCopia) CriaItemCopia(Item, Modo);
    // A kind whose class is not built cannot be copied: there is nothing to configure.
    if (!ItemCopia) {
        ItemOriginal = nullptr;
        return false;
    }
    // Ended before the preview is written, so that ReescreveExemplo finds the loading over. The
    // guard repeats it without effect.
    CarregandoItem = false;
    ReescreveExemplo();

    const QString padrao = tituloPadraoNoModo(Item, Modo);
    // The letter d joins the item's article to form the contraction: an article a gives da, and o
    // gives do.
    GBPropTitulo->setTitle(QStringLiteral("  Características gerais d") + Item->Artigo + QLatin1Char(' ') + padrao +
                           QStringLiteral("  "));
    CBIncluirObservacoes->setText(QStringLiteral("Incluir comentários sobre ") + Item->Artigo + QLatin1Char(' ') +
                                  padrao + QStringLiteral("  "));
    // The correlation item's loader decides whether its comments may be included.
    if (Item->Tipo != TipoCorrelacao) CBIncluirObservacoes->setEnabled(true);
    // Left for last because it measures what the loaders left showing on the page.
    AjustaAlturaPaginas();
    return true;
}

// ---------------------------------------------------------------- entry routines

namespace {
QString entreAspas(const QString& Texto) { return QLatin1Char('"') + Texto + QLatin1Char('"'); }
} // namespace

// Configures one item and returns the dialog's result, or mrCancel when there is no item or it
// could not be prepared. The copy is discarded as soon as the dialog closes, so whatever is to be
// applied must reach the item before then.
int ConfiguraCaracteristicasDoItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo,
                                   const std::vector<tItemLaudo*>& Lista, bool RelatorioNaoVisivel) {
    if (!Item) return mrCancel;
    TFConfiguraItemRelatorio* f = &Dialogo;
    if (RelatorioNaoVisivel && Item->Tipo == TipoTabelaAmostragem) {
        // The sample table with the report out of view is printed, not configured.
        if (f->ImprimeAmostra)
            f->ImprimeAmostra();
        else
            LigacaoAusente("itemDoRelatorio.ImprimeAmostra");
        return mrCancel;
    }
    if (!f->preparaConfiguracaoDoItem(Item, Modo)) return mrCancel;
    f->BtnImprimirItem->setVisible(!RelatorioNaoVisivel);
    f->BtnExportarItem->setVisible(!RelatorioNaoVisivel);
    f->setWindowTitle(QStringLiteral(" Configurar características do item ") +
                      entreAspas(tituloPadraoNoModo(Item, Modo)));
    f->ModoImprimirExportar = false;
    // The buttons have no layout, so they are placed again after their visibility changes.
    f->PanelBaseResize();
    f->DefineListaItens(Lista);
    // The preview takes the report's margins before it is seen, so lines and tables break in it as
    // on the report's page.
    f->FormRelatorio()->AplicaMargensAoDocumento(f->WPExemplo->documento());
    const int r = Servicos().ExecutaModal(*f);
    f->descartaItemCopia();
    return r;
}

// The multi-chart counterpart of the routine above, with the same result and the same life of the
// copy. It has no special case for the sample table and does not apply the report's margins.
int ConfiguraCaracteristicasDoItemMultiGrafico(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo,
                                               const std::vector<tItemLaudo*>& Lista, bool RelatorioNaoVisivel) {
    if (!Item) return mrCancel;
    TFConfiguraItemRelatorio* f = &Dialogo;
    if (!f->preparaConfiguracaoDoItem(Item, Modo)) return mrCancel;
    f->setWindowTitle(QStringLiteral(" Configurar características do item ") +
                      entreAspas(tituloPadraoNoModo(Item, Modo)));
    f->ModoImprimirExportar = false;
    f->BtnImprimirItem->setVisible(!RelatorioNaoVisivel);
    f->BtnExportarItem->setVisible(!RelatorioNaoVisivel);
    f->PanelBaseResize();
    f->DefineListaItens(Lista);
    // The preview keeps the page it last received.
    const int r = Servicos().ExecutaModal(*f);
    f->descartaItemCopia();
    return r;
}

// Opens the same dialog with printing and exporting in place of applying. It changes the height of
// the title group, which must be put back after the modal run because the dialog is used again for
// configuring.
void ImprimeOuExportaItem(TFConfiguraItemRelatorio& Dialogo, tItemLaudo* Item, uint8_t Modo) {
    if (!Item) return;
    TFConfiguraItemRelatorio* f = &Dialogo;
    if (!f->preparaConfiguracaoDoItem(Item, Modo)) return;
    f->setWindowTitle(QStringLiteral(" Imprimir ou exportar item ") + entreAspas(tituloPadraoNoModo(Item, Modo)));
    // Read by PanelBaseResize, which then places only the print and export buttons beside Cancel.
    // It stays set after this routine ends; the two configuring routines turn it off themselves.
    f->ModoImprimirExportar = true;
    for (QPushButton* b : {f->BtnAplicaraoItem, f->BtnAplicarATodos, f->BtnAplicarTodosTexto, f->BtnAplicaTodosTabela,
                           f->BtnAplicaTodosGrafico, f->BtnAplicarAEsteGraficoDoItem})
        b->hide();
    f->BtnImprimirItem->show();
    f->BtnExportarItem->show();
    f->PanelBaseResize();
    // Only the title line shows; a printed or exported item never carries its number.
    f->GBPropTitulo->setFixedHeight(50);
    f->PNL_ConfigTitulo->setFixedHeight(54);
    f->AjustaAlturaDaColuna();
    // A click and not setChecked, so the box's handler runs as for the user. The copy is then
    // checked too, and the preview rewritten if it was still numbered.
    if (f->CBNumerarTitulosItens->isChecked()) f->CBNumerarTitulosItens->click();
    if (f->Copia()->TituloNumerado) {
        f->Copia()->TituloNumerado = false;
        f->ReescreveExemplo();
    }
    f->FormRelatorio()->AplicaMargensAoDocumento(f->WPExemplo->documento());
    Servicos().ExecutaModal(*f);
    f->GBPropTitulo->setFixedHeight(90);
    f->PNL_ConfigTitulo->setFixedHeight(94);
    f->AjustaAlturaDaColuna();
    f->descartaItemCopia();
}

// ---------------------------------------------------------------- button bar, closing and chrome

void TFConfiguraItemRelatorio::PanelBaseResize() {
    // Places the buttons from right to left. On a bar 1180 wide, Cancel, 100 wide, goes to 1076,
    // and the 150 wide button for all items to 924.
    const int largura = PanelBase->width();
    const int topo = 4;
    BtnCancelar->move(largura - 4 - BtnCancelar->width(), topo);
    int pos = BtnCancelar->x();
    // Puts a button 2 pixels left of the last one and adds Folga as extra space before the next. A
    // hidden button is skipped and its place closed up, unless Sempre is set, in which case its
    // place stays reserved.
    auto coloca = [&](QPushButton* b, int Folga, bool Sempre) {
        if (!Sempre && b->isHidden()) return;
        b->move(pos - 2 - b->width(), topo);
        pos = b->x() - Folga;
    };
    if (ModoImprimirExportar) {
        coloca(BtnExportarItem, 0, false);
        coloca(BtnImprimirItem, 0, false);
        return;
    }
    coloca(BtnAplicarATodos, 0, true);
    coloca(BtnAplicaTodosGrafico, 2, false);
    coloca(BtnAplicarTodosTexto, 2, false);
    coloca(BtnAplicaTodosTabela, 2, false);
    coloca(BtnAplicaraoItem, 0, true);
    coloca(BtnAplicarAEsteGraficoDoItem, 2, false);
    coloca(BtnCarregaCoreseAlinhamentosPadrao, 10, false);
    coloca(BtnExportarItem, 10, false);
    coloca(BtnImprimirItem, 0, false);
}

// Accepts a cancel or one of the apply results, tested as a range, so the constants from
// ResultadoAplicadoAoItem to ResultadoAplicadoATodos have to stay consecutive.
bool TFConfiguraItemRelatorio::podeFechar(int Resultado) const {
    return Resultado == mrCancel || (Resultado >= ResultadoAplicadoAoItem && Resultado <= ResultadoAplicadoATodos);
}

void TFConfiguraItemRelatorio::fecha(int Resultado) { done(Resultado); }

void TFConfiguraItemRelatorio::closeEvent(QCloseEvent* e) {
    // The window's close box cancels, as the Cancel button does (a property edited from the value-formation page
    // comes back); a close asked for with any other result is refused.
    if (result() == mrNone && isVisible()) {
        e->ignore();
        ActCancelarExecute();
        return;
    }
    if (!podeFechar(result())) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// Qt calls this when Escape is pressed, so that key follows the same path as the Cancel button.
// For this reason ActCancelarExecute must not end by calling reject, which would lead back here.
void TFConfiguraItemRelatorio::reject() { ActCancelarExecute(); }

// Refreshes what may have changed since the dialog was last on screen: the notice about titles,
// which depends on the report's options, and the places of the buttons. If the program's version
// cannot be read, the name appears without numbers.
void TFConfiguraItemRelatorio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    MontaAvisoTitulos();
    uint16_t maior = 0, menor = 0, revisao = 0, compilacao = 0;
    QString versao = QStringLiteral("Orvan Vivo");
    if (VersaoDoPrograma(maior, menor, revisao, compilacao))
        versao += QStringLiteral(" %1.%2.%3").arg(maior).arg(menor).arg(revisao);
    StatusBar->DefineTextoDoPainel(2, versao);
    PanelBaseResize();
}

// Gives the first panel the width that remains. With the widths set at creation and a window 1180
// wide, that is 1180 less 80, 200, 80 and 280, so 540; in a narrow window it stops at 0 and does
// not go negative.
void TFConfiguraItemRelatorio::StatusBarResize() {
    const int resto =
        width() - StatusBar->LarguraDoPainel(1) - StatusBar->LarguraDoPainel(2) - StatusBar->LarguraDoPainel(3) - 280;
    StatusBar->DefineLarguraDoPainel(0, std::max(0, resto));
}

void TFConfiguraItemRelatorio::MontaAvisoTitulos() {
    TFormConfiguraRelatorio* f = FormRelatorio();
    QString legenda;
    QChar genero;
    if (f->NumeracaoIgualATodos()) {
        legenda = QStringLiteral("A Numeração");
        genero = QLatin1Char('a');
    }
    if (f->AlinhamentoIgualATodos()) {
        if (!legenda.isEmpty())
            legenda += f->AtributosIgualATodos() ? QStringLiteral(", o") : QStringLiteral(" e o");
        else
            legenda = QStringLiteral("O");
        legenda += QStringLiteral(" Alinhamento");
        genero = QLatin1Char('o');
    }
    if (f->AtributosIgualATodos()) {
        if (!legenda.isEmpty())
            legenda += QStringLiteral(" e a");
        else
            legenda = QStringLiteral("A");
        legenda += QStringLiteral(" Fonte");
        genero = QLatin1Char('a');
    }
    if (!legenda.isEmpty()) {
        legenda += QStringLiteral(" do título ");
        // The plural is recognised by the joining word between blanks, which is present exactly
        // when two or more settings were listed. A new setting whose own name contained it would
        // turn the singular into a plural. The gender matters only in the singular.
        if (legenda.contains(QStringLiteral(" e ")))
            legenda += QStringLiteral("selecionados aqui serão aplicados");
        else
            legenda += QStringLiteral("selecionad") + genero + QStringLiteral(" aqui será aplicad") + genero;
        legenda += QStringLiteral(" a todos os itens.");
    }
    LConfiguracaoTitulos->setText(legenda);
    LConfiguracaoTitulos->setToolTip(
        QStringLiteral("  ") + legenda + QStringLiteral("  \r\n") +
        QStringLiteral("  Dê duplo clique para alterar a forma como a configuração dos títulos se comporta.  "));
}

// Opens the report's general options, where the sharing of title settings is chosen, and rebuilds
// the notice afterwards even if the form was not opened.
void TFConfiguraItemRelatorio::LConfiguracaoTitulosDblClick() {
    TFormConfiguraRelatorio* f = FormRelatorio();
    // Opened from the report configuration itself, that form is already on screen under this dialog.
    if (!f->isVisible()) {
        DocumentoRico* laudo = f->JanelaPrincipal().DocumentoDoLaudoAtual();
        // A result of 0 means nothing changed, and the main window's state of alteration is left
        // as it was; otherwise the result is passed on to it.
        const uint8_t alteracoes = f->ConfiguraRelatorio(laudo, prOpcoesGerais);
        if (alteracoes) f->JanelaPrincipal().DefineEstadoDeAlteracao(alteracoes);
    }
    MontaAvisoTitulos();
}

// Fits the notebook to the lowest control not hidden on the current page, plus 4: one ending at
// 200 gives 204, one ending at 60 gives the minimum of 80. With no current page it is 410. The
// panel around the notebook keeps its height, and the scroll area makes up for a difference.
void TFConfiguraItemRelatorio::AjustaAlturaPaginas() {
    if (!NBItens) return;
    QWidget* pg = NBItens->currentWidget();
    int altura = 410;
    if (pg) {
        altura = 80;
        for (QObject* o : pg->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden())
                altura = std::max(altura, w->y() + w->height() + 4);
    }
    NBItens->setFixedHeight(altura);
}

// Gathers the events of the watched controls. Returning false lets the control handle the event as
// usual, and true stops it there. The preview and the chart tabs have their own routines, whose
// answer is passed on.
bool TFConfiguraItemRelatorio::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == PanelBase && Evento->type() == QEvent::Resize) {
        PanelBaseResize();
        return false;
    }
    if (Objeto == LConfiguracaoTitulos && Evento->type() == QEvent::MouseButtonDblClick) {
        LConfiguracaoTitulosDblClick();
        return true;
    }
    if ((Objeto == SBTituloPadrao || Objeto == SBRestaruraTitulo) && Evento->type() == QEvent::MouseMove) {
        // The title buttons switch the dialog's hints on; nothing switches them off.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        return false;
    }
    // The title controls get this filter before criaExemplo makes the preview, so an event can
    // arrive while there is no WPExemplo to ask for its viewport.
    if (WPExemplo && (Objeto == WPExemplo || Objeto == WPExemplo->viewport())) return TrataMensagemDoExemplo(Evento);
    if (Objeto == TabSetMultiGraficos) {
        if (Evento->type() == QEvent::MouseButtonPress || Evento->type() == QEvent::MouseButtonDblClick)
            return TabSetMultiGraficosMouseDown(static_cast<QMouseEvent*>(Evento));
        if (Evento->type() == QEvent::MouseMove) return TabSetMultiGraficosMouseMove(static_cast<QMouseEvent*>(Evento));
        // Without mouse tracking no move follows the release: the release itself ends a drag.
        if (Evento->type() == QEvent::MouseButtonRelease) ArrastandoAba = false;
        return false;
    }
    return QDialog::eventFilter(Objeto, Evento);
}
