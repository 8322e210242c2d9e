/*
 * Shows a database's record report in a read-only rich-text editor, with page tabs, zoom box, tool
 * bar, rulers and an adjustable left margin. The constructor builds it in steps that lean on each
 * other: widgets, then actions, connections, menus and saved settings. Whatever rewrites the
 * report passes through escreve to pagina_, which fills documento_; the report calls back through
 * DocumentoPreparado, and aplicaPagina then lays the editor out again. Edits by the user's
 * commands lift the read-only state only for the length of one action. Grey header, rulers and
 * margin width are saved as they change, if a settings file is open.
 */
#include "database_processor/ui/AbaDeRelatorio.h"

#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/QV_ComandosAtributos.h"
#include "base/ui/Regua.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "spreadsheet/core/ConfiguracaoBancos.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QScreen>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Section of the settings file that holds this page's keys: RACC (grey header and footer), MORL
// (rulers shown) and MGER (left margin width in pixels).
const QString SecaoGeral = QStringLiteral("Geral");

// The action is a child of the widget, which deletes it, and is also added to the widget's own
// action list, which is separate from any menu or tool bar that shows it later.
QAction* Comando(QWidget* dono, const QString& legenda, const QString& dica) {
    auto* a = new QAction(legenda, dono);
    a->setToolTip(dica);
    a->setStatusTip(dica);
    dono->addAction(a);
    return a;
}

} // namespace

namespace {

// Besides creating the form, this sets the paper size in the context's report configuration to
// letter, replacing whatever size was there before.
TFormConfiguraRelatorio* criaFormularioDoKRQ(TContextoDoKRQ& Contexto) {
    auto* form = new TFormConfiguraRelatorio(Contexto.Relatorio, Contexto.LayoutDosRelatorios, ModuloDoProcessador);
    ConfiguracaoPagina& pagina = Contexto.Relatorio.ConfiguracaoRelatorio.Pagina;
    pagina.larguraPapel = LarguraDaPaginaCarta;
    pagina.alturaPapel = AlturaDaPaginaCarta;
    // The processor holds no statistics report: the form's questions of a main window take the plain answers
    // (the report may be changed, no report tab of the statistics program, the default printer).
    static IJanelaPrincipalDoRelatorio janelaDoProcessador;
    // The form receives an address, so the object must outlive this call: being static it does,
    // and each form created here shares it.
    form->DefineJanelaPrincipal(&janelaDoProcessador);
    return form;
}

} // namespace

// Created at the first request and kept in the context for later ones. The factory holds the
// context by reference, so the windows object must not be used to create a form after its context
// is gone.
TJanelasDoRelatorio& JanelasDoRelatorio(TContextoDoKRQ& Contexto) {
    if (!Contexto.Janelas)
        Contexto.Janelas = std::make_shared<TJanelasDoRelatorio>(
            [&Contexto](const std::function<void()>&) { return criaFormularioDoKRQ(Contexto); });
    return *Contexto.Janelas;
}

// Called for its effect alone; the form returned is not needed here.
void CriaConfiguracaoDoRelatorioKRQ(TJanelasDoRelatorio& Janelas) { Janelas.Formulario(); }

// Uses the lookup that may return null, so asking does not bring a form into being. A form counts
// only once a main window is installed in it, as criaFormularioDoKRQ does with
// DefineJanelaPrincipal.
bool ConfiguracaoDoRelatorioKRQCriada(const TJanelasDoRelatorio& Janelas) {
    const TFormConfiguraRelatorio* form = Janelas.FormularioExistente();
    return form && form->JanelaPrincipalInstalada();
}

// The order of the calls in the body matters: criaControles makes the widgets that the connections
// need, criaComandos the actions that go into the bar and menus, and leConfiguracao comes after
// ligaComandos because checking the grey action relies on its connection. The report must outlive
// this page, whose destructor still writes to it.
TAbaDeRelatorio::TAbaDeRelatorio(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas, QWidget* pai)
    : QWidget(pai), relatorio_(Relatorio), janelas_(Janelas), documento_(new DocumentoRico) {
    // The page the editor shows until the first report applies the configuration's own: a letter sheet.
    ConfiguracaoPagina& pagina = documento_->pagina;
    pagina.larguraPapel = LarguraDaPaginaCarta;
    pagina.alturaPapel = AlturaDaPaginaCarta;
    // Measures are in twips, 1440 to the inch, the same divisor that CentralizaPagina uses: one
    // inch above and below, about 1.31 inches on the right, half an inch for header and footer.
    pagina.margemSuperior = 1440;
    pagina.margemInferior = 1440;
    pagina.margemDireita = 1880;
    pagina.distanciaCabecalho = 720;
    pagina.distanciaRodape = 720;
    // The record reports end every page with a break of their own.
    documento_->definePaginasProprias(true);
    QToolBar* barra = criaControles();
    // The tab bar was put on VistaFichas before any connection existed, so no signal carried the
    // mode to the report; it is set here to agree with the tab.
    relatorio_.ModoDaPagina = VistaFichas;
    pagina_.Relatorio = &relatorio_;
    pagina_.Documento = documento_;
    // Runs inside escreve, when the report has its document ready for writing. Calls about a
    // document other than this page's are ignored. The function captures this, so the destructor
    // has to clear it.
    relatorio_.DocumentoPreparado = [this](DocumentoRico& Documento) {
        if (&Documento != documento_) return;
        // The report grows at the end of the body, and an insertion point standing there moves with it: the status
        // bar, asking for the insertion point's page while the progress lets events run, would read the last page
        // and have the whole report laid out at once to find it.
        QTextCursor inicio(WPReport->document());
        inicio.setKeepPositionOnInsert(true);
        WPReport->setTextCursor(inicio);
        // Tells the guard in escreve that this document was written, so that it swaps the pinned
        // insertion point for a plain one at the end.
        escrito_ = true;
        if (pagina_.PaginaAtiva) WPReport->aplicaPagina();
    };
    criaComandos();
    criaBarra(barra);
    ligaComandos();
    criaMenus();
    leConfiguracao();
    repassaSinais();
}

// Called last in the constructor: Qt runs slots in the order they were connected, so whoever
// listens to ModoMudou or ReguaAlternada finds the report's mode and the rulers already changed.
void TAbaDeRelatorio::repassaSinais() {
    for (QAction* a : {ActMostraReguaRelat, ActOcultaReguaRelat, ActReguaRelatorio})
        connect(a, &QAction::triggered, this, &TAbaDeRelatorio::ReguaAlternada);
    connect(WPReport, &QWidget::customContextMenuRequested, this, &TAbaDeRelatorio::MenuDoRelatorioPedido);
    connect(TabControlModoRelatorio, &QTabBar::currentChanged, this, &TAbaDeRelatorio::ModoMudou);
}

bool TAbaDeRelatorio::EhOEditor(const QWidget* Widget) const { return Widget == WPReport; }

QPoint TAbaDeRelatorio::CentroDoEditor() const { return WPReport->mapToGlobal(WPReport->rect().center()); }

void TAbaDeRelatorio::SelecionaTudo() { WPReport->selectAll(); }
void TAbaDeRelatorio::CursorNoInicio() { vaiParaOInicio(); }
void TAbaDeRelatorio::CursorNoFim() { WPReport->moveCursor(QTextCursor::End); }
void TAbaDeRelatorio::AplicaPagina() { WPReport->aplicaPagina(); }
bool TAbaDeRelatorio::TemSelecao() const { return WPReport->textCursor().hasSelection(); }
bool TAbaDeRelatorio::PodeDesfazer() const { return WPReport->document()->isUndoAvailable(); }
bool TAbaDeRelatorio::PodeRefazer() const { return WPReport->document()->isRedoAvailable(); }
bool TAbaDeRelatorio::ReguaMarcada() const { return ActReguaRelatorio->isChecked(); }
QString TAbaDeRelatorio::LegendaDaRegua() const { return ActReguaRelatorio->text(); }
QString TAbaDeRelatorio::DicaDaRegua() const { return ActReguaRelatorio->toolTip(); }

// Fills the context menu that criaMenus left empty. The entries are appended without clearing, so
// this is meant to run once: a second call would add another "Imprimir" submenu. The menu does not
// take ownership of the actions received.
void TAbaDeRelatorio::MontaMenuDoRelatorio(QAction* SelecionarTudo, const QList<QAction*>& Relatorio,
                                           const QList<QAction*>& Impressao, const QList<QAction*>& Exportacao) {
    QMenu* menu = PopMenuWPReport;
    menu->addAction(SelecionarTudo);
    menu->addAction(ActCopiarRelatorio);
    for (QAction* a : Relatorio) menu->addAction(a);
    QMenu* impressao = menu->addMenu(QStringLiteral("Imprimir"));
    for (QAction* a : Impressao) impressao->addAction(a);
    for (QAction* a : Exportacao) menu->addAction(a);
}

// Returns the tool bar still empty, because its actions do not exist yet; criaBarra fills it after
// criaComandos.
QToolBar* TAbaDeRelatorio::criaControles() {
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    auto* topo = new QHBoxLayout;
    TabControlModoRelatorio = new QTabBar(this);
    // A tab's index is used directly as the report's mode, both here and in ligaComandos, so the
    // order of the tabs must follow the values of VistaTabela (0) and VistaFichas (1).
    TabControlModoRelatorio->addTab(QStringLiteral(" Mostrar Planilha "));
    TabControlModoRelatorio->addTab(QStringLiteral(" Mostrar fichas "));
    TabControlModoRelatorio->setCurrentIndex(VistaFichas);
    topo->addWidget(TabControlModoRelatorio);
    topo->addStretch();
    topo->addWidget(new QLabel(QStringLiteral("Zoom : "), this));
    EditZoom = new QLineEdit(this);
    EditZoom->setValidator(new QIntValidator(-99999, 99999, EditZoom));
    EditZoom->setFixedWidth(50);
    topo->addWidget(EditZoom);
    topo->addWidget(new QLabel(QStringLiteral("% "), this));
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBarRelatorio"));
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra->setIconSize(QSize(16, 16));
    topo->addWidget(barra);
    principal->addLayout(topo);

    auto* corpo = new QHBoxLayout;
    PanelMargemRelatorio = new QWidget(this);
    corpo->addWidget(PanelMargemRelatorio);
    auto* grade = new QGridLayout;
    WPHRuler = new TRegua(this);
    WPVRuler = new TRegua(this);
    WPReport = new EditorRico(this);
    WPReport->defineDocumento(documento_);
    WPReport->defineVistaDePagina(true);
    WPReport->setReadOnly(true);
    // Must follow setReadOnly, which resets the interaction flags. Keyboard selection keeps the
    // insertion point movable, and the page number is read from it.
    WPReport->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    grade->addWidget(WPHRuler, 0, 1);
    grade->addWidget(WPVRuler, 1, 0);
    grade->addWidget(WPReport, 1, 1);
    corpo->addLayout(grade, 1);
    principal->addLayout(corpo, 1);
    return barra;
}

// Only creates the actions; ligaComandos gives them their effect. They must all exist before
// criaBarra, ligaComandos and criaMenus run, since these use the pointers without testing them.
void TAbaDeRelatorio::criaComandos() {
    ActUpdaterelatorio =
        Comando(this, QStringLiteral("Reescreve relatório"), QStringLiteral("Reescreve o relatório atual"));
    // F11 is the main window's key for the same command: given here as well, the key would match two commands
    // while the page shows, and run neither.
    ActionConfiguraRelatorio =
        Comando(this, QStringLiteral("Configurar &Relatório"),
                QStringLiteral("Permite alterar a forma como o relatório do banco de dados é gerado"));
    ActConfiguraCabecalhoERodape = Comando(this, QStringLiteral("Configurar cabeçalho e rodapé"),
                                           QStringLiteral("Permite alterar o cabeçalho e o rodapé do banco de dados"));
    ActCinzaRodapeCabecalho = Comando(this, QString(),
                                      QStringLiteral("Quando selecionado, os textos do cabeçalho e do rodapé são "
                                                     "apresentados acinzentados"));
    ActCinzaRodapeCabecalho->setCheckable(true);
    ActMaisZoom = Comando(this, QStringLiteral("Mais zoom "),
                          QStringLiteral("Aumentar (aproximar) o tamanho da página impressa na tela"));
    ActMenosZoom = Comando(this, QStringLiteral("Menos zoom"),
                           QStringLiteral("Reduzir (afastar) o tamanho da página impressa na tela"));
    ActSetZoom100 =
        Comando(this, QStringLiteral("Ajustar zoom para tamanho real"),
                QStringLiteral("Ajusta imagem do relatório para que tenha o tamanho de uma folha de papel"));
    ActZoom50 = Comando(this, QStringLiteral("Zoom a 50%"), QStringLiteral("Mostra página com metade do tamanho real"));
    ActZoom150 =
        Comando(this, QStringLiteral("Zoom a 150%"), QStringLiteral("Mostra página com uma vez e meia o tamanho real"));
    ActSetZoomLargPag = Comando(this, QStringLiteral("Ajustar zoom para largura da página"),
                                QStringLiteral("Ajusta zoom para que a imagem tenha o maior tamanho que mostre toda a "
                                               "largura do papel"));
    ActSetZoomPag = Comando(this, QStringLiteral("Ajustar zoom para tamanho da página"),
                            QStringLiteral("Ajustar a imagem para que caiba toda a página na tela"));
    // This caption and tool tip last only until leConfiguracao calls MostraReguas, which replaces
    // both according to the state of the rulers. The status tip stays.
    ActReguaRelatorio = Comando(this, QStringLiteral("Mostrar/ocultar régua do relatório"),
                                QStringLiteral("Ocultar/mostrar a régua da página do relatório"));
    ActReguaRelatorio->setCheckable(true);
    ActMargemEsqRelatOcultar = Comando(this, QStringLiteral("Retirar margem esquerda"),
                                       QStringLiteral("Coloca a margem à esquerda da página de relatório com largura "
                                                      "mínima"));
    ActUndoWPT = Comando(this, QStringLiteral("Desfazer (voltar alteração anterior)"),
                         QStringLiteral("Desfaz a última alteração realizada no relatório"));
    ActRedoWPT = Comando(this, QStringLiteral("Refazer (a alteração que foi desfeita)"),
                         QStringLiteral("Refaz a última alteração que foi desfeita no relatório"));
    ActQuebraPagina = Comando(this, QString(), QString());
    ActJuntaParagrafos = Comando(this, QString(), QString());
    ActSelecionarTudo =
        Comando(this, QStringLiteral("Selecionar tudo"), QStringLiteral("Seleciona todo o conteúdo do relatório"));

    ActMostraReguaRelat = Comando(this, QStringLiteral("Mostrar régua do relatório"),
                                  QStringLiteral("Mostrar a régua da página do relatório"));
    ActOcultaReguaRelat = Comando(this, QStringLiteral("Ocultar régua do relatório"),
                                  QStringLiteral("Ocultar a régua da página do relatório"));
    ActMargemEsqRelat =
        Comando(this, QStringLiteral("Selecionar largura da margem (em mm)"),
                QStringLiteral("Permite definir largura em mm da margem à esquerda da página de relatório"));
    ActCentralizarRelat =
        Comando(this, QStringLiteral("Centralizar página na tela"),
                QStringLiteral("Ajustar a margem esquerda para que a página de relatório fique no centro da tela"));
    ActCopiarRelatorio =
        Comando(this, QStringLiteral("Copiar"), QStringLiteral("Copiar texto selecionado para área de transferência"));
}

void TAbaDeRelatorio::criaBarra(QToolBar* barra) {
    // The page's tool bar: zoom, rulers and the grey header and footer.
    const std::pair<QAction*, QStyle::StandardPixmap> botoes[] = {
        {ActMenosZoom, QStyle::SP_ArrowDown},
        {ActMaisZoom, QStyle::SP_ArrowUp},
        {ActZoom50, QStyle::SP_MediaSeekBackward},
        {ActSetZoom100, QStyle::SP_TitleBarNormalButton},
        {ActZoom150, QStyle::SP_MediaSeekForward},
        {ActSetZoomLargPag, QStyle::SP_TitleBarMaxButton},
        {ActSetZoomPag, QStyle::SP_TitleBarMinButton},
        {ActReguaRelatorio, QStyle::SP_FileDialogDetailedView},
        {ActCinzaRodapeCabecalho, QStyle::SP_DialogResetButton},
    };
    for (const auto& [a, figura] : botoes) {
        a->setIcon(style()->standardIcon(figura));
        barra->addAction(a);
    }
    // The bar makes the button when the action is added, so it can be named only after the loop.
    barra->widgetForAction(ActReguaRelatorio)->setObjectName(QStringLiteral("BtnMostraRegua"));
}

void TAbaDeRelatorio::ligaComandos() {
    // The mode is stored before the report is invalidated, because a visible page may be rewritten
    // within that call and must already see the new mode.
    connect(TabControlModoRelatorio, &QTabBar::currentChanged, this, [this](int m) {
        relatorio_.ModoDaPagina = m;
        InvalidaRelatorio();
        vaiParaOInicio();
    });
    connect(ActUpdaterelatorio, &QAction::triggered, this, &TAbaDeRelatorio::Reescreve);
    connect(ActionConfiguraRelatorio, &QAction::triggered, this, &TAbaDeRelatorio::ConfiguraRelatorio);
    connect(ActConfiguraCabecalhoERodape, &QAction::triggered, this, &TAbaDeRelatorio::ConfiguraCabecalhoERodape);
    // Bound to toggled, not triggered, so that a setChecked from code also takes effect. The ruler
    // action below uses triggered instead, which setChecked does not emit; DefineReguas can
    // therefore set the check without calling itself.
    connect(ActCinzaRodapeCabecalho, &QAction::toggled, this, &TAbaDeRelatorio::DefineCabecalhoERodapeCinza);
    connect(ActMaisZoom, &QAction::triggered, this, &TAbaDeRelatorio::MaisZoom);
    connect(ActMenosZoom, &QAction::triggered, this, &TAbaDeRelatorio::MenosZoom);
    connect(ActSetZoom100, &QAction::triggered, this, [this] { DefineZoom(100); });
    connect(ActZoom50, &QAction::triggered, this, [this] { DefineZoom(50); });
    connect(ActZoom150, &QAction::triggered, this, [this] { DefineZoom(150); });
    connect(ActSetZoomLargPag, &QAction::triggered, this, &TAbaDeRelatorio::ZoomLarguraDaPagina);
    connect(ActSetZoomPag, &QAction::triggered, this, &TAbaDeRelatorio::ZoomPaginaInteira);
    // An automatic zoom changes without any command from this page, so the box follows the
    // editor's signal and reads the value from the editor.
    connect(WPReport, &EditorRico::zoomAjustado, this, [this](int) { mostraZoom(); });
    // A checkable action flips its state before it emits triggered, so the argument is already the
    // state wanted.
    connect(ActReguaRelatorio, &QAction::triggered, this, [this](bool mostrar) { DefineReguas(mostrar); });
    connect(ActMostraReguaRelat, &QAction::triggered, this, [this] { DefineReguas(true); });
    connect(ActOcultaReguaRelat, &QAction::triggered, this, [this] { DefineReguas(false); });
    connect(ActMargemEsqRelat, &QAction::triggered, this, &TAbaDeRelatorio::PedeLarguraDaMargem);
    // 2 pixels is the narrowest margin that DefineLarguraDaMargem accepts: the panel stays there
    // to be double-clicked or right-clicked.
    connect(ActMargemEsqRelatOcultar, &QAction::triggered, this, [this] { DefineLarguraDaMargem(2); });
    connect(ActCentralizarRelat, &QAction::triggered, this, &TAbaDeRelatorio::CentralizaNaJanela);
    connect(ActUndoWPT, &QAction::triggered, this, &TAbaDeRelatorio::Desfaz);
    connect(ActRedoWPT, &QAction::triggered, this, &TAbaDeRelatorio::Refaz);
    connect(ActQuebraPagina, &QAction::triggered, this, &TAbaDeRelatorio::QuebraPagina);
    connect(ActJuntaParagrafos, &QAction::triggered, this, &TAbaDeRelatorio::JuntaParagrafos);
    connect(ActSelecionarTudo, &QAction::triggered, WPReport, &QTextEdit::selectAll);
    connect(ActCopiarRelatorio, &QAction::triggered, WPReport, &QTextEdit::copy);
}

void TAbaDeRelatorio::criaMenus() {
    PopMenuWPReport = new QMenu(this);
    PopMenuWPReport->setObjectName(QStringLiteral("PopMenuWPReport"));
    WPReport->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WPReport, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Set at each opening of the menu, since nothing here follows the selection as it changes.
        ActCopiarRelatorio->setEnabled(WPReport->textCursor().hasSelection());
        // For a scroll area the position of this signal is relative to the viewport, not to the
        // outer widget, so it is mapped from there.
        PopMenuWPReport->popup(WPReport->viewport()->mapToGlobal(p));
    });
    PopMenuMargemRelat = new QMenu(this);
    PopMenuMargemRelat->setObjectName(QStringLiteral("PopMenuMargemRelat"));
    PopMenuMargemRelat->addActions(
        {ActMostraReguaRelat, ActOcultaReguaRelat, ActMargemEsqRelat, ActMargemEsqRelatOcultar, ActCentralizarRelat});
    PanelMargemRelatorio->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PanelMargemRelatorio, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Only the one of show and hide that applies.
        ActMostraReguaRelat->setVisible(!WPVRuler->isVisible());
        ActOcultaReguaRelat->setVisible(WPVRuler->isVisible());
        PopMenuMargemRelat->popup(PanelMargemRelatorio->mapToGlobal(p));
    });
    // Applies the number when the box loses the focus; Enter is taken earlier, by eventFilter.
    connect(EditZoom, &QLineEdit::editingFinished, this, &TAbaDeRelatorio::AplicaZoomDigitado);
    EditZoom->installEventFilter(this);
    WPReport->installEventFilter(this);
    // The editor and its viewport are both watched: keys and focus reach the editor itself, mouse
    // clicks reach the viewport.
    WPReport->viewport()->installEventFilter(this);
    PanelMargemRelatorio->installEventFilter(this);
}

// Restores the saved state, with grey off, rulers shown and a margin of 2 pixels for keys not
// found. Without a settings file the first two keep those values and larguraDaMargem_ keeps its
// initial one.
void TAbaDeRelatorio::leConfiguracao() {
    bool cinza = false, reguas = true;
    if (ArquivoConfiguracaoBancos) {
        cinza = ArquivoConfiguracaoBancos->ReadBool(SecaoGeral, QStringLiteral("RACC"), false);
        reguas = ArquivoConfiguracaoBancos->ReadBool(SecaoGeral, QStringLiteral("MORL"), true);
        larguraDaMargem_ = ArquivoConfiguracaoBancos->ReadInteger(SecaoGeral, QStringLiteral("MGER"), 2);
    }
    // When true, this emits toggled and so runs DefineCabecalhoERodapeCinza. When false, the
    // action is already unchecked and nothing is emitted, which is why the editor is also told
    // directly below.
    ActCinzaRodapeCabecalho->setChecked(cinza);
    WPReport->defineCabecalhoRodapeCinza(cinza);
    ActReguaRelatorio->setChecked(reguas);
    MostraReguas();
    // Set directly, not through DefineLarguraDaMargem, which would limit the width to half of a
    // page not yet laid out and save that smaller value. The upper limit is applied later, by
    // resizeEvent.
    PanelMargemRelatorio->setFixedWidth(std::max(2, larguraDaMargem_));
    mostraZoom();
}

// The callback goes first because it captures this. The editor is a child widget and is destroyed
// only after this body, so it must let go of the document before the document is deleted.
TAbaDeRelatorio::~TAbaDeRelatorio() {
    relatorio_.DocumentoPreparado = nullptr;
    WPReport->defineDocumento(nullptr);
    delete documento_;
}

void TAbaDeRelatorio::DefinePaginaAtiva(bool Ativa) {
    // Set before the writing starts: the DocumentoPreparado callback reads it to decide whether
    // the editor should apply the page.
    pagina_.PaginaAtiva = Ativa;
    // A report still up to date is left alone, so returning to the page keeps the insertion point
    // where the reader had it.
    if (Ativa && !pagina_.RelatorioAtualizado) {
        escreve([this] { pagina_.AtualizaRelatorio(); });
        WPReport->aplicaPagina();
        vaiParaOInicio();
    }
}

void TAbaDeRelatorio::InvalidaRelatorio() {
    escreve([this] { pagina_.InvalidaRelatorio(); });
    // Laying out a page that does not show is skipped; DefinePaginaAtiva does it when it rewrites
    // the report on activation.
    if (pagina_.PaginaAtiva) WPReport->aplicaPagina();
}

void TAbaDeRelatorio::GaranteRelatorio() {
    escreve([this] { pagina_.GaranteRelatorio(); });
}

// Any value other than VistaTabela selects the record cards. Changing the tab sets off the
// rewriting through currentChanged; choosing the tab already current emits nothing and rewrites
// nothing.
void TAbaDeRelatorio::DefineModo(int Modo) { TabControlModoRelatorio->setCurrentIndex(Modo == VistaTabela ? 0 : 1); }

int TAbaDeRelatorio::Modo() const { return TabControlModoRelatorio->currentIndex(); }

// Common end of both configuration dialogs. pagina_ is told of either outcome, but only a real
// change reapplies the page and moves the insertion point to the start.
void TAbaDeRelatorio::ConfiguracaoEncerrada(bool Alterou) {
    escreve([this, Alterou] { pagina_.EdicaoEncerrada(Alterou); });
    if (Alterou) {
        WPReport->aplicaPagina();
        vaiParaOInicio();
    }
}

void TAbaDeRelatorio::AplicaZoomDigitado() {
    // Empty text converts to 0. A typed 1500 becomes 999 in the next step.
    int valor = EditZoom->text().toInt();
    if (valor >= 1000) valor = 999;
    valor = std::abs(valor);
    // Leaving the box without changing the number must not end an automatic zoom, so the mode is
    // dropped only for a different value.
    if (valor != WPReport->zoom()) {
        WPReport->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPReport->defineZoom(valor);
    }
    // Writes back what the editor really holds, which also tidies text such as "080".
    mostraZoom();
}

// Takes the state from the action's check, so callers set the check first. The caption names what
// the next click will do, not the current state.
void TAbaDeRelatorio::MostraReguas() {
    const bool mostra = ActReguaRelatorio->isChecked();
    WPHRuler->setVisible(mostra);
    WPVRuler->setVisible(mostra);
    ActReguaRelatorio->setText(mostra ? QStringLiteral("     Ocultar régua do relatório")
                                      : QStringLiteral("Mostrar régua do relatório"));
    ActReguaRelatorio->setToolTip(mostra ? QStringLiteral("Ocultar a régua da página do relatório")
                                         : QStringLiteral("Mostrar a régua da página do relatório"));
}

void TAbaDeRelatorio::DefineLarguraDaMargem(int Pixels) {
    const int metade = width() / 2;
    // The maximum is applied last, so 2 wins even on a very narrow page. With a page 800 pixels
    // wide, a request for 500 gives 400 and a request for 0 gives 2.
    larguraDaMargem_ = std::max(2, std::min(Pixels, metade));
    PanelMargemRelatorio->setFixedWidth(larguraDaMargem_);
    gravaGeral(QStringLiteral("MGER"), larguraDaMargem_);
}

// Finds the margin that puts the middle of the sheet at the middle of the window. For a sheet
// 12240 twips wide at 96 dots per inch and 50% zoom, the screen width is 408 pixels and its half
// 204; in a window of 1000 with no command panel and no ruler the margin is 500 - 204 = 296.
void TAbaDeRelatorio::CentralizaPagina(int LarguraDaJanela, int LarguraDoPainelDeComandos) {
    const ConfiguracaoPagina& p = documento_->pagina;
    const double ppp = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    // Twips become inches, then pixels, then are scaled by the zoom; the final division leaves
    // half the sheet, not all of it.
    const int naTela = int(std::lround(p.larguraEfetiva() / 1440.0 * ppp * WPReport->zoom() / 100.0)) / 2;
    int largura =
        LarguraDaJanela / 2 - naTela - LarguraDoPainelDeComandos - (WPVRuler->isVisible() ? WPVRuler->width() : 0);
    // A sheet wider than the room available gives a negative result, which falls back to the
    // minimum margin.
    if (largura < 3) largura = 2;
    DefineLarguraDaMargem(largura);
}

// The total is never shown below 1, so an editor that reports no pages still reads as one page.
QString TAbaDeRelatorio::TextoDaPagina() const {
    return QStringLiteral("Página ") + QString::number(PaginaDoCursor()) + QStringLiteral(" de ") +
           QString::number(std::max(1, WPReport->numeroDePaginas()));
}

void TAbaDeRelatorio::Reescreve() {
    InvalidaRelatorio();
    vaiParaOInicio();
}

void TAbaDeRelatorio::ConfiguraRelatorio() {
    // Any result other than 0 counts as a change here, whereas the header and footer dialog below
    // reports one only with 1.
    ConfiguracaoEncerrada(janelas_.Formulario().ConfiguraRelatorio(documento_) != 0);
}

void TAbaDeRelatorio::ConfiguraCabecalhoERodape() {
    ConfiguracaoEncerrada(janelas_.Formulario().EditaCabecalhoERodape() == 1);
}

void TAbaDeRelatorio::DefineCabecalhoERodapeCinza(bool Cinza) {
    // Setting the check emits toggled, which calls this method again; in that inner call the two
    // values agree, so it goes no deeper. Removing the comparison would hide that condition from
    // the reader.
    if (ActCinzaRodapeCabecalho->isChecked() != Cinza) ActCinzaRodapeCabecalho->setChecked(Cinza);
    WPReport->defineCabecalhoRodapeCinza(Cinza);
    WPReport->viewport()->update();
    gravaGeral(QStringLiteral("RACC"), Cinza ? 1 : 0);
}

void TAbaDeRelatorio::MaisZoom() { DefineZoom(WPReport->zoom() + 5); }
void TAbaDeRelatorio::MenosZoom() { DefineZoom(WPReport->zoom() - 5); }

void TAbaDeRelatorio::DefineZoom(int Zoom) {
    // An automatic mode is ended before the fixed value is set, so that it cannot replace the zoom
    // just chosen.
    WPReport->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
    WPReport->defineZoom(Zoom);
    mostraZoom();
}

void TAbaDeRelatorio::ZoomLarguraDaPagina() {
    WPReport->defineZoomAutomatico(EditorRico::ZoomAutomatico::LarguraDaPagina);
    mostraZoom();
}

void TAbaDeRelatorio::ZoomPaginaInteira() {
    WPReport->defineZoomAutomatico(EditorRico::ZoomAutomatico::PaginaInteira);
    mostraZoom();
}

void TAbaDeRelatorio::DefineReguas(bool Mostrar) {
    // Has to come before MostraReguas, which reads this check to show or hide the rulers.
    ActReguaRelatorio->setChecked(Mostrar);
    MostraReguas();
    gravaGeral(QStringLiteral("MORL"), Mostrar ? 1 : 0);
}

void TAbaDeRelatorio::PedeLarguraDaMargem() {
    const double ppp = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const QPoint centro = PanelMargemRelatorio->mapToGlobal(QPoint(PanelMargemRelatorio->width() / 2, 0));
    // mm carries the proposal into the dialog and the answer out of it. At 96 dots per inch a
    // margin of 94 pixels is proposed as 25 mm, and an answer of 25 mm turns back into 94 pixels.
    int mm = int(std::lround(larguraDaMargem_ / ppp * 25.4));
    if (Servicos().PedeValorInteiro(QStringLiteral("Informe a margem desejada"),
                                    QStringLiteral("Informe a margem em mm"), centro.x(), QCursor::pos().y(),
                                    mm) != mrOk)
        return;
    DefineLarguraDaMargem(int(std::lround(mm / 25.4 * ppp)));
}

void TAbaDeRelatorio::CentralizaNaJanela() {
    // The command panel is optional; without one it takes no width from the calculation.
    CentralizaPagina(window()->width(), painelDeComandos_ ? painelDeComandos_->width() : 0);
}

void TAbaDeRelatorio::Desfaz() {
    if (WPReport->document()->isUndoAvailable()) editaSemSoLeitura([this] { WPReport->undo(); });
}

void TAbaDeRelatorio::Refaz() {
    if (WPReport->document()->isRedoAvailable()) editaSemSoLeitura([this] { WPReport->redo(); });
}

void TAbaDeRelatorio::QuebraPagina() {
    editaSemSoLeitura([this] {
        // One step of undo for the break.
        QTextCursor c = WPReport->textCursor();
        c.beginEditBlock();
        DocumentoRico::insereQuebraDePagina(c);
        c.endEditBlock();
        // textCursor() returns a copy, so the editor takes the position after the break only when
        // the cursor is handed back.
        WPReport->setTextCursor(c);
    });
}

void TAbaDeRelatorio::JuntaParagrafos() {
    editaSemSoLeitura([this] {
        QTextBlockFormat b;
        b.setProperty(PropManterJunto, true);
        b.setProperty(PropManterComProximo, true);
        // Merging changes just these two properties in the paragraphs touched by the selection, or
        // in the insertion point's own, and keeps the rest of their format.
        WPReport->textCursor().mergeBlockFormat(b);
    });
}

void TAbaDeRelatorio::Copia() { WPReport->copy(); }

void TAbaDeRelatorio::Recorta() {
    if (WPReport->textCursor().hasSelection()) editaSemSoLeitura([this] { WPReport->cut(); });
}

void TAbaDeRelatorio::Cola() {
    editaSemSoLeitura([this] { WPReport->paste(); });
}

void TAbaDeRelatorio::VaiParaPagina(int Pagina) {
    // The pages are the editor's sheets: the insertion point goes to the first text of the page asked (the first
    // page below 1, the last beyond the end).
    QTextCursor c = WPReport->textCursor();
    // Pages asked for count from 1 and the editor's sheets from 0: page 3 looks up sheet 2, and 0
    // or less looks up sheet 0.
    c.setPosition(WPReport->posicaoDaPagina(std::max(1, Pagina) - 1));
    WPReport->setTextCursor(c);
    // The insertion point a third of the editor's height below the top.
    QScrollBar* barra = WPReport->verticalScrollBar();
    // cursorRect is relative to the visible area, so it is added to the current scroll value. With
    // the bar at 1000, the insertion point at 500 and a height of 600, the bar goes to 1300 and
    // the insertion point ends 200 below the top. The bar limits values outside its range.
    barra->setValue(barra->value() + WPReport->cursorRect().top() - WPReport->viewport()->height() / 3);
}

void TAbaDeRelatorio::UmaTelaAbaixo() {
    WPReport->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Scrolling alone leaves the insertion point behind. It is moved to the text near the top left
    // corner of the view, so that the page number follows what is on screen.
    WPReport->setTextCursor(WPReport->cursorForPosition(QPoint(4, 4)));
}

void TAbaDeRelatorio::UmaTelaAcima() {
    WPReport->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    WPReport->setTextCursor(WPReport->cursorForPosition(QPoint(4, 4)));
}

// The editor counts its sheets from 0.
int TAbaDeRelatorio::PaginaDoCursor() const { return WPReport->paginaDoCursor() + 1; }

// Returns false both when the dialog is cancelled and when ImprimeEm returns 0. The user's choices
// reach the printing through the printer object that the dialog edits.
bool TAbaDeRelatorio::Imprime() {
    QPrinter impressora;
    // The job, and the file a print to PDF proposes, take the database's name.
    if (relatorio_.Visao) impressora.setDocName(relatorio_.Visao->NomeDoBanco);
    QPrintDialog dialogo(&impressora, this);
    // The upper limit is kept at 1 or more, so the range stays valid when the editor reports no
    // pages.
    dialogo.setMinMax(1, std::max(1, WPReport->numeroDePaginas()));
    impressora.setCopyCount(1);
    impressora.setCollateCopies(true);
    if (Servicos().ExecutaModal(dialogo) != mrOk) return false;
    return ImprimeEm(impressora) != 0;
}

// Prints from the document, not from the editor's view, so zoom and scroll position play no part.
int TAbaDeRelatorio::ImprimeEm(QPrinter& Impressora) const { return ImprimeDocumento(*documento_, Impressora); }

void TAbaDeRelatorio::mostraZoom() { EditZoom->setText(QString::number(WPReport->zoom())); }

void TAbaDeRelatorio::vaiParaOInicio() { WPReport->moveCursor(QTextCursor::Start); }

// Without an open settings file the value still applies on screen but is not kept for the next
// run.
void TAbaDeRelatorio::gravaGeral(const QString& Chave, int Valor) {
    if (ArquivoConfiguracaoBancos) ArquivoConfiguracaoBancos->WriteInteger(SecaoGeral, Chave, Valor);
}

// Every edit made by the commands goes through here, since the editor ignores cut and paste while
// read-only. The flags are set again at the end because setReadOnly resets them and would take
// away keyboard selection.
void TAbaDeRelatorio::editaSemSoLeitura(const std::function<void()>& Acao) {
    WPReport->setReadOnly(false);
    Acao();
    WPReport->setReadOnly(true);
    WPReport->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TAbaDeRelatorio::escreve(const std::function<void()>& Escrita) {
    // Written, the report starts with a plain insertion point at its start: one kept in place would stay in front of
    // what a paste puts in. Also when the writing ends early (an error, a refusal).
    struct Fim {
        TAbaDeRelatorio& aba;
        ~Fim() {
            // If the writing never reached this document, the reader's insertion point and
            // selection stay as they were.
            if (!aba.escrito_) return;
            aba.escrito_ = false;
            aba.WPReport->setTextCursor(QTextCursor(aba.WPReport->document()));
        }
    } fim{*this};
    // Clears any mark left from an earlier writing, so that only a DocumentoPreparado call made
    // during this one counts.
    escrito_ = false;
    Escrita();
}

bool TAbaDeRelatorio::eventFilter(QObject* o, QEvent* e) {
    if (o == EditZoom && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            AplicaZoomDigitado();
            // Enter is consumed here, so the box does not handle it a second time through
            // editingFinished.
            return true;
        }
    }
    if (o == WPReport && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        static const int navegacao[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                                        Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,  Qt::Key_Down};
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Only the navigation keys go on to the editor, with or without modifiers, because just
        // the key code is compared.
        if (std::find(std::begin(navegacao), std::end(navegacao), k) == std::end(navegacao)) {
            // Typed keys are dropped. The editor would also claim its standard keys (Ctrl+C and the like) before
            // the window's shortcuts see them, and then drop them: they go to the window's commands.
            if (e->type() == QEvent::ShortcutOverride) e->ignore();
            return true;
        }
    }
    if (o == WPReport && e->type() == QEvent::FocusIn) {
        // The shared text-attribute commands act on the report while it has the focus.
        LigaComandosAtributos(WPReport);
    }
    if (o == WPReport->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        ConfiguraRelatorio();
        // Consumed, so the double click opens the configuration without also selecting a word.
        return true;
    }
    if (o == PanelMargemRelatorio && e->type() == QEvent::MouseButtonDblClick) {
        // Switches between the narrowest margin and 25 pixels. Any other width, such as 40, goes
        // back to 2 first.
        DefineLarguraDaMargem(larguraDaMargem_ == 2 ? 25 : 2);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TAbaDeRelatorio::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Acts only when the page has become too narrow for the margin. With a margin of 300 and a new
    // width of 500 it drops to 250, which is saved; widening the page again does not bring 300
    // back.
    if (larguraDaMargem_ > width() / 2 && width() > 0) DefineLarguraDaMargem(larguraDaMargem_);
}
