/*
 * Builds the report configuration dialog, joins its pages to the options in force and runs its
 * modal uses. The constructor makes the pages and their workflow objects in dependency order, then
 * reads the stored options into the controls. From then on a changed option goes straight into
 * estado_.OpcoesRelatorio and marks dados_.Alteracoes, unless CarregandoOpcoes says the change
 * comes from loading. The three entry routines share one order: Inicia, LeDocumento, Alteracoes
 * cleared, Executa, Termina. They choose what the user sees by enabling and disabling pages, and
 * showEvent takes the window title from that.
 */
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorioArquivos.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"

#include "base/core/Ligacoes.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/Servicos.h"
#include "base/ui/QvImagens.h"
#include "platform/impressora/ui/Impressora.h"
#include "platform/processos/Sistema.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/ImpressoraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioBD.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorioItens.h"
#include "report/ui/QVConfiguraRelatorioOpcoes.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

// ---- margin edit

TEditMargem::TEditMargem(QWidget* pai) : QDoubleSpinBox(pai) {
    // The largest value typed, 99.99 cm, gives 56694 twips; the zero minimum keeps a minus sign
    // from being entered.
    setDecimals(2);
    setRange(0, 99.99);
    setSingleStep(0.1);
    setSuffix(QStringLiteral(" cm"));
    // Centimetres with the decimal comma, whatever the machine's locale.
    setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setFixedHeight(22);
    setFrame(false);
    // The typed centimetres become twips; a value set from code keeps its exact twips.
    connect(this, &QDoubleSpinBox::valueChanged, this,
            [this](double cm) { twips_ = static_cast<int>(std::lround(cm * 567.0)); });
}

// The blocker keeps setValue from running the handler that turns centimetres back into twips,
// which would lose the exact value: 283 twips show as 0.50 cm, and 0.50 cm would come back as 284.
// Listeners are not told either, so a caller updates whatever depends on the margin. Negative
// twips become 0; twips beyond the range are kept while the box shows 99.99.
void TEditMargem::DefineTwips(int Twips) {
    const QSignalBlocker b(this);
    twips_ = std::max(0, Twips);
    setValue(twips_ / 567.0);
}

// ---- the form

namespace {

// The status bar's last panel: the program's small logo.
class TPainelLogotipo : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {LarguraDoLogotipo(fontMetrics()), 18}; }
    // The same size as the hint, so the status bar's layout does not squeeze the logo when the
    // window narrows.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DesenhaLogotipo(p, rect());
    }
};

} // namespace

// Program 0 on the items' own state. With the context given, the items are made even when Fabrica
// is empty.
TFormConfiguraRelatorio::TFormConfiguraRelatorio(tContextoDosItens& Itens, QWidget* pai,
                                                 const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica,
                                                 const std::function<void()>& PassoDeCriacao)
    : TFormConfiguraRelatorio(Itens.Estado, 0, &Itens, nullptr, pai, Fabrica, PassoDeCriacao) {}

// No items' context: items are made just when Programa is 0 and a factory is given. The null
// layout makes the form create its own.
TFormConfiguraRelatorio::TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, uint8_t Programa, QWidget* pai,
                                                 const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica)
    : TFormConfiguraRelatorio(Estado, Programa, nullptr, nullptr, pai, Fabrica, {}) {}

// No context and no factory, so no items; the caller's layout is edited in place.
TFormConfiguraRelatorio::TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, TLayoutRelatorioBD& Layout,
                                                 uint8_t Programa, QWidget* pai)
    : TFormConfiguraRelatorio(Estado, Programa, nullptr, &Layout, pai, {}, {}) {}

// Members are initialised in the order the class declares them, so layoutProprio_ must stay
// declared before layoutBD_: the reference binds to the object it owns when Layout is null. cfg_
// is a reference into Estado, so edits made through it act on the caller's configuration at once.
TFormConfiguraRelatorio::TFormConfiguraRelatorio(tEstadoDoRelatorio& Estado, uint8_t Programa, tContextoDosItens* Itens,
                                                 TLayoutRelatorioBD* Layout, QWidget* pai,
                                                 const TFormConfiguraRelatorioDados::FabricaDeItens& Fabrica,
                                                 const std::function<void()>& PassoDeCriacao)
    : QDialog(pai), itens_(Itens), estado_(Estado), dados_(Estado, Programa), cfg_(Estado.ConfiguracaoRelatorio),
      layoutProprio_(Layout ? nullptr : std::make_unique<TLayoutRelatorioBD>()),
      layoutBD_(Layout ? *Layout : *layoutProprio_) {
    setObjectName(QStringLiteral("FormConfiguraRelatorio"));
    setWindowTitle(QStringLiteral(" Configurar relatório"));
    // Gives restauraJanelaConfiguracao a title to put back even before any single-page use has set
    // one.
    legendaGuardada_ = windowTitle();

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    PageControl = new QTabWidget(this);
    raiz->addWidget(PageControl, 1);
    TabPagina = new QWidget;
    TabResumoTecnico = new QWidget;
    TabItens = new QWidget;
    Tabconfiguracoes = new QWidget;
    TabConfPBD = new QWidget;
    // The order of these calls fixes the page numbers used as plain integers in the rest of the
    // form: 0 page setup, 1 summary, 2 items, 3 general options, 4 database. A page put in between
    // would shift them all.
    PageControl->addTab(TabPagina, QStringLiteral(" Configuração da página, cabeçalho e rodapé  "));
    PageControl->addTab(TabResumoTecnico, QStringLiteral("  Resumo técnico  "));
    PageControl->addTab(TabItens, QStringLiteral("  Configuração dos itens do relatório  "));
    PageControl->addTab(Tabconfiguracoes, QStringLiteral("  Configurações gerais  "));
    PageControl->addTab(TabConfPBD, QStringLiteral(" Configurações gerais "));

    auto* inferior = LayoutInferior = new QHBoxLayout;
    inferior->setObjectName(QStringLiteral("LayoutInferior"));
    inferior->setContentsMargins(8, 4, 8, 4);
    inferior->addStretch(1);
    ActConfirmar = new QAction(QStringLiteral("Confirmar"), this);
    ActCancelar = new QAction(QStringLiteral("Cancelar"), this);
    SBConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    SBCancela = new QPushButton(QStringLiteral("Cancelar"), this);
    // Push buttons in a QDialog are auto-default, so Enter in a margin box could press one of
    // them; both opt out.
    SBConfirma->setAutoDefault(false);
    SBCancela->setAutoDefault(false);
    inferior->addWidget(SBConfirma);
    inferior->addWidget(SBCancela);
    raiz->addLayout(inferior);
    StatusBar = new QStatusBar(this);
    PainelDica = new QLabel(StatusBar);
    PainelVersao = new QLabel(StatusBar);
    StatusBar->addWidget(PainelDica, 1);
    StatusBar->addPermanentWidget(PainelVersao);
    StatusBar->addPermanentWidget(new TPainelLogotipo(StatusBar));
    raiz->addWidget(StatusBar);
    // These handlers look up confirmacao_ when they run, so they can be connected here although
    // the object is made further down.
    connect(SBConfirma, &QPushButton::clicked, this, [this] { confirmacao_->Confirma(); });
    connect(ActConfirmar, &QAction::triggered, this, [this] { confirmacao_->Confirma(); });
    connect(SBCancela, &QPushButton::clicked, this, [this] { confirmacao_->Cancela(); });
    connect(ActCancelar, &QAction::triggered, this, [this] { confirmacao_->Cancela(); });

    // papel_, ajuste_ and resumo_ must exist once these three calls return: the confirmation is
    // built on *ajuste_, and ligaOpcoes connects to signals of the other two.
    criaComandosDeTexto();
    criaPaginaDoPapel();
    criaPaginaDoResumo();
    ActCancelar->setShortcut(Qt::Key_Escape);
    ActCopy = new QAction(QStringLiteral("Copiar"), this);
    ActPaste = new QAction(QStringLiteral("Colar"), this);
    ActCut = new QAction(QStringLiteral("Recortar"), this);
    // The order matters from here: the list takes the item page, and the confirmation takes both
    // by reference. The casts are written out because the interfaces are private bases, a
    // conversion allowed inside this class but not inside make_unique.
    paginaItens_ = std::make_unique<tPaginaItens>(static_cast<IFormDaPaginaItens&>(*this), dados_, TabItens);
    lista_ = std::make_unique<TListaDeItensDoRelatorio>(static_cast<IFormDaListaDeItens&>(*this), *paginaItens_, dados_,
                                                        estado_, itens_);
    confirmacao_ = std::make_unique<TConfirmacaoDoRelatorio>(static_cast<IFormDaConfirmacao&>(*this), dados_, cfg_,
                                                             Previa, *ajuste_, *paginaItens_, *lista_);
    ligaOpcoes();
    bd_ = std::make_unique<tPaginaBD>(*this, layoutBD_, dados_, TabConfPBD);
    criaComandosDaAreaDeTransferencia();
    modelos_ = std::make_unique<tComandosDeModelo>(static_cast<IFormDosModelos&>(*this));
    poeModelosNaBarraInferior();
    defineDicas();
    // Connected after the pages are made: adding the first tab already changes the current page,
    // and PageControlChange would then have run on a half-built form.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });

    // Creation: page 0 current; the grid stays empty until the main window picks a mode.
    PageControl->setCurrentIndex(0);
    // DefineTwips sends no signal, so the sample page gets the same 283 twips by hand below;
    // otherwise edits and sample would start out different.
    papel_->EditDaMargem(&ConfiguracaoPagina::distanciaCabecalho)->DefineTwips(283);
    papel_->EditDaMargem(&ConfiguracaoPagina::distanciaRodape)->DefineTwips(283);
    Previa.pagina.distanciaCabecalho = Previa.pagina.distanciaRodape = 283;
    EstilosIniciais = 1;
    // A given factory wins over the program's own kinds. With neither a factory nor an items'
    // context the form simply has no items.
    if (!dados_.ProgramaDeBancos()) {
        if (Fabrica)
            dados_.CriaItens(Fabrica, PassoDeCriacao);
        else if (itens_)
            dados_.CriaItens([this](int Tipo) { return CriaItem(Tipo, *itens_); }, PassoDeCriacao);
        PageControl->setTabVisible(4, false);
    } else {
        // Hidden, not removed, so page 4 keeps its index. Pages 0 and 4 are what these programs
        // show.
        for (int i : {1, 2, 3}) PageControl->setTabVisible(i, false);
        layoutBD_.EscolheFontesPadrao(QFontDatabase::families(), TabConfPBD->font().family());
    }
    // Filling the controls fires their change signals; while this is set they do not count as
    // changes of the configuration.
    CarregandoOpcoes = true;
    // An exception while reading ends the reading, not the construction, and CarregandoOpcoes is
    // cleared below in both cases.
    try {
        // The project the program starts with is a new one: it takes the user's templates.
        if (!dados_.ProgramaDeBancos()) dados_.CarregaModelosDeTexto(cfg_);
        LeOpcoes();
    } catch (...) {
    }
    CarregandoOpcoes = false;
    DesabilitaComandosDeTexto();
    resize(1000, 640);
}

TFormConfiguraRelatorio::~TFormConfiguraRelatorio() {
    // The item dialog of a form made by itself follows this form: it goes first.
    janelasProprias_.reset();
    // The editors show documents that are members of this form (the sample page): they go before the members do,
    // not later with the other child widgets.
    papel_->LiberaEditores();
    // Deleting a child widget also takes it off its parent, so Qt does not delete it a second
    // time; a null editor is accepted.
    delete editorDoResumo();
    // Members go in reverse order of declaration, and bd_ is declared before dados_ and
    // layoutProprio_. Left to that order, both would be gone while the page made on them still
    // stood.
    bd_.reset();
}

// Null when the program has no printer object, so callers must test the result, as LeOpcoes does.
QPrinter* IJanelaPrincipalDoRelatorio::ImpressoraAtual() { return Impressora ? Impressora->Impressora() : nullptr; }

void TFormConfiguraRelatorio::DefineJanelaPrincipal(IJanelaPrincipalDoRelatorio* Janela) { janelaPrincipal_ = Janela; }

// The options are first read while the main window is still being made, before it installs itself: the page
// then comes from the stored options alone, without a printer.
QPrinter* TFormConfiguraRelatorio::ImpressoraDaJanela() {
    // Tests the pointer itself instead of calling JanelaPrincipal(), which would report the
    // missing window as an absent link.
    return janelaPrincipal_ ? janelaPrincipal_->ImpressoraAtual() : nullptr;
}

IJanelaPrincipalDoRelatorio& TFormConfiguraRelatorio::JanelaPrincipal() {
    static IJanelaPrincipalDoRelatorio semJanela;
    if (!janelaPrincipal_) LigacaoAusente("configuracao.JanelaPrincipal");
    return janelaPrincipal_ ? *janelaPrincipal_ : semJanela;
}

TJanelasDoRelatorio& TFormConfiguraRelatorio::Janelas() {
    if (janelas_) return *janelas_;
    // Made on demand, so a form that is given its holder after construction, but before the first
    // dialog, does not build a second set of windows.
    if (!janelasProprias_) janelasProprias_ = std::make_unique<TJanelasDoRelatorio>(*this);
    return *janelasProprias_;
}

TFArquivos& TFormConfiguraRelatorio::ArquivosDoPrograma() { return Janelas().Arquivos(); }

// ---- page 3: general options, and the options that other pages show

void TFormConfiguraRelatorio::ligaOpcoes() {
    // Every option writes straight into the options in force, which the report items read while they write.
    const auto marca = [this] {
        // The test guards the mark alone: while loading, the handlers still write their fields,
        // which is why mostraOpcoes restores the options afterwards.
        if (!CarregandoOpcoes) dados_.Alteracoes |= AlteracaoConfiguracao;
    };
    // The general options page binds its own controls; the page number and the grid switches sit on the other
    // pages and are bound here.
    opcoes_ = std::make_unique<tPaginaOpcoesGerais>(Tabconfiguracoes, estado_.OpcoesRelatorio, marca);
    // Binds one yes/no signal of the paper page to one bool field. The field is captured as a
    // pointer to member, so one handler serves several options.
    const auto caixa = [this, marca](auto Sinal, bool tOpcoesRelatorio::*campo) {
        connect(papel_.get(), Sinal, this, [this, campo, marca](bool v) {
            estado_.OpcoesRelatorio.*campo = v;
            marca();
        });
    };
    // Bound separately because the first page number is an int, which the helper's bool field
    // pointer cannot take.
    connect(papel_.get(), &tPaginaPapel::PrimeiraPaginaMudou, this, [this, marca](int v) {
        estado_.OpcoesRelatorio.PrimeiraPagina = v;
        marca();
    });
    caixa(&tPaginaPapel::GradeDoCabecalhoMudou, &tOpcoesRelatorio::GradeNoCabecalho);
    caixa(&tPaginaPapel::GradeDoRodapeMudou, &tOpcoesRelatorio::GradeNoRodape);
    connect(resumo_.get(), &tPaginaResumoTecnico::GradeMudou, this, [this, marca](bool v) {
        estado_.OpcoesRelatorio.GradeNoResumoTecnico = v;
        marca();
    });
}

void TFormConfiguraRelatorio::mostraOpcoes() {
    // LeOpcoes calls this with the flag already set. Putting back the earlier value, not false,
    // keeps the outer load protected until it ends.
    const bool antes = CarregandoOpcoes;
    CarregandoOpcoes = true;
    // A copy, because each control set below may fire a handler that writes into the options in
    // force. Reading from those directly could show values already altered halfway through.
    const tOpcoesRelatorio o = estado_.OpcoesRelatorio;
    opcoes_->Mostra(o);
    papel_->MostraOpcoes(o.PrimeiraPagina, o.GradeNoCabecalho, o.GradeNoRodape);
    resumo_->MostraGrade(o.GradeNoResumoTecnico);
    // The toggles above do not fire for a box already in that state; the options are taken as read.
    estado_.OpcoesRelatorio = o;
    MostraMargens();
    CarregandoOpcoes = antes;
}

bool TFormConfiguraRelatorio::NumeracaoIgualATodos() const { return opcoes_->NumeracaoIgualATodos(); }
bool TFormConfiguraRelatorio::AlinhamentoIgualATodos() const { return opcoes_->AlinhamentoIgualATodos(); }
bool TFormConfiguraRelatorio::AtributosIgualATodos() const { return opcoes_->AtributosIgualATodos(); }

void TFormConfiguraRelatorio::LeOpcoes() {
    // The printer is read before the stored options, because its physical page size is handed to
    // dados_.LeOpcoes below.
    ajuste_->LeImpressora();
    ajuste_->AplicaPapelAoExemplo();
    std::optional<QSize> fisica;
    if (QPrinter* p = ImpressoraDaJanela()) fisica = PaginaFisicaEmTwips(LeDadosDaImpressora(p));
    // The constructor calls this with the flag set, so the earlier value is restored at the end
    // instead of clearing it.
    const bool antes = CarregandoOpcoes;
    CarregandoOpcoes = true;
    AtualizandoPagina = true;
    dados_.LeOpcoes(cfg_, fisica);
    AtualizandoPagina = false;
    // The stored orientation is pressed like the buttons do: the printer takes it too.
    if (QPrinter* p = ImpressoraDaJanela())
        p->setPageOrientation(cfg_.Pagina.paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Comes after dados_.LeOpcoes, since the controls are filled from the options in force, not
    // from the stored ones.
    mostraOpcoes();
    CarregandoOpcoes = antes;
    ajuste_->AtualizaPagina();
    if (dados_.ProgramaDeBancos()) bd_->LeOpcoesBD();
}

void TFormConfiguraRelatorio::GravaOpcoes() {
    // The margins still in the edits are taken in first, so that what is stored matches what the
    // page shows.
    LeMargensDosEdits();
    dados_.GravaOpcoes(cfg_);
    if (dados_.ProgramaDeBancos()) bd_->GravaOpcoesBD();
}

// ---- the item list

void TFormConfiguraRelatorio::ConfiguraItemDaLinha(tItemLaudo* Item) { lista_->ConfiguraItemDaLinha(Item); }

int TFormConfiguraRelatorio::AbreDialogoDoItem(tItemLaudo* Item, uint8_t Modo, const std::vector<tItemLaudo*>& Lista,
                                               bool RelatorioNaoVisivel) {
    // The dialog follows this configuration's page, header, footer and title options while it is open.
    TFConfiguraItemRelatorio& dialogo = Janelas().DialogoDoItem();
    // The guard needs a name to live through the return expression, where the dialog runs. An
    // unnamed result would be destroyed at the end of this line, before the dialog opened.
    const auto segue = dialogo.TrocaFormDoRelatorio(this);
    // Relies on the numeric order of the kinds: those from TipoMulticolinearidade to
    // TipoCurvaNivel, both ends included, open the multi-chart configuration. A new kind numbered
    // inside that range would go there too.
    return Item->Tipo >= TipoMulticolinearidade && Item->Tipo <= TipoCurvaNivel
               ? ConfiguraCaracteristicasDoItemMultiGrafico(dialogo, Item, Modo, Lista, RelatorioNaoVisivel)
               : ConfiguraCaracteristicasDoItem(dialogo, Item, Modo, Lista, RelatorioNaoVisivel);
}

// One of the three options is enough to give true.
bool TFormConfiguraRelatorio::TituloIgualATodos() const {
    return NumeracaoIgualATodos() || AtributosIgualATodos() || AlinhamentoIgualATodos();
}

// ---- showing and the entry routines

void TFormConfiguraRelatorio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    dados_.GradeAlterada = false;
    // Asked at each showing, because the sheet may have been locked or released since the last
    // one; the enabling below follows the fresh answer.
    estado_.RelatorioEditavel = JanelaPrincipal().PlanilhaEditavel();
    const bool editavel = estado_.RelatorioEditavel;
    papel_->DefineEditavel(editavel);
    // Read-only, not disabled, so the text of a locked report can still be selected.
    editorDoResumo()->setReadOnly(!editavel);
    PanelComandos->setEnabled(editavel);
    resumo_->DefineEditavel(editavel);
    // Both the confirm button and its action are switched off for a locked report. The cancel pair
    // is left alone, so the dialog can still be closed.
    SBConfirma->setEnabled(editavel);
    opcoes_->DefineEditavel(editavel);
    ActConfirmar->setEnabled(editavel);
    paginaItens_->DefineEditavel(editavel, JanelaPrincipal().ImpressaoHabilitada());

    QString legenda;
    // The enabled pages tell which use is running. EditaResumoTecnico, for instance, leaves page 1
    // enabled with 0 and 2 disabled, which gives the summary title; with all of them enabled the
    // general title is used.
    const bool itens = PageControl->widget(2)->isEnabled(), pagina = PageControl->widget(0)->isEnabled(),
               resumo = PageControl->widget(1)->isEnabled();
    if (!itens && !pagina && resumo)
        legenda = QStringLiteral(" Alterar resumo técnico ");
    else if (!itens && !resumo && pagina)
        legenda = QStringLiteral(" Alterar cabeçalho e rodapé ");
    else
        legenda = QStringLiteral(" Configurar relatório");
    // Program 1 replaces the title chosen above with one for its current view; program 2 keeps it.
    if (dados_.Programa() == 1)
        legenda = tPaginaBD::VistaBD() == VistaFichas
                      ? QStringLiteral(" Configura relatório no formato de fichas de dados")
                      : QStringLiteral(" Configura relatório no formato de tabela");
    if (!editavel) legenda += TextoAlteracoesBloqueadas;
    setWindowTitle(legenda);
    if (dados_.Programa() == 1) bd_->MostraATabelaDeDados();

    uint16_t maior = 0, menor = 0, revisao = 0, compilacao = 0;
    if (VersaoDoPrograma(maior, menor, revisao, compilacao))
        PainelVersao->setText(QStringLiteral("%1.%2.%3.%4").arg(maior).arg(menor).arg(revisao).arg(compilacao));

    // Activation: the printer's paper may have changed while the form was hidden.
    ajuste_->LeImpressoraAoMostrar();
    ajuste_->AtualizaPagina();
    // Called directly because currentChanged fires just when the index changes: opening again on
    // the page already current would otherwise leave its set-up undone.
    PageControlChange();
    DesabilitaComandosDeTexto();
}

// Undoes what a single-page use did to the window: title, tab bar and disabled pages. Enabling a
// page does not show its tab, so tabs hidden for a kind of program stay hidden.
void TFormConfiguraRelatorio::restauraJanelaConfiguracao() {
    setWindowTitle(legendaGuardada_);
    PageControl->tabBar()->show();
    for (int i : {1, 2, 3}) PageControl->widget(i)->setEnabled(true);
    PageControl->widget(0)->setEnabled(true);
}

void TFormConfiguraRelatorio::escondeAbas() { PageControl->tabBar()->hide(); }

// The pages never leave the tab widget, so a page's tab index is its place in tPaginaDoRelatorio.
void TFormConfiguraRelatorio::MostraPagina(tPaginaDoRelatorio Pagina) { PageControl->setCurrentIndex(Pagina); }

bool TFormConfiguraRelatorio::PaginaEmVista(tPaginaDoRelatorio Pagina) const {
    // Must list the pages in the order of tPaginaDoRelatorio, whose value indexes it without a
    // range check.
    const QWidget* const paginas[] = {TabPagina, TabResumoTecnico, TabItens, Tabconfiguracoes, TabConfPBD};
    return PageControl->currentWidget() == paginas[Pagina];
}

void TFormConfiguraRelatorio::MostraDica(const QString& Dica) {
    // The hint is cut to the panel's width at this moment and is not cut again when the window is
    // resized; the tooltip carries the whole text.
    PainelDica->setText(PainelDica->fontMetrics().elidedText(Dica, Qt::ElideRight, PainelDica->contentsRect().width()));
    PainelDica->setToolTip(Dica);
}

// Returns the change set of a confirmed use. Zero means either that the user cancelled or that
// they confirmed without changing anything, so a caller cannot tell the two apart.
uint8_t TFormConfiguraRelatorio::ConfiguraRelatorio(DocumentoRico* Documento, int Pagina) {
    restauraJanelaConfiguracao();
    dados_.Alteracoes = 0;
    confirmacao_->Inicia(Documento);
    confirmacao_->LeDocumento(true);
    // A negative Pagina picks the default, page 4 for program 1 and page 2 otherwise; zero or more
    // is taken as the tab index itself.
    PageControl->setCurrentIndex(Pagina >= 0 ? Pagina : dados_.Programa() == 1 ? 4 : 2);
    if (dados_.Programa() == 1) bd_->PreparaPaginaBD();
    // Cleared again because reading the document and preparing the pages can mark changes too.
    // What is returned should come from the user's work in the dialog.
    dados_.Alteracoes = 0;
    const int r = confirmacao_->Executa();
    // Termina runs for both outcomes, before the result is tested; the options are stored just
    // after an accepted use.
    confirmacao_->Termina(r, true);
    if (r != QDialog::Accepted) return 0;
    GravaOpcoes();
    return dados_.Alteracoes;
}

int TFormConfiguraRelatorio::EditaResumoTecnico() {
    confirmacao_->Inicia(JanelaPrincipal().DocumentoDoLaudoAtual());
    // Must be done before Executa, since showEvent reads these states to choose the title.
    // restauraJanelaConfiguracao enables the pages again at the end.
    for (int i : {3, 2, 0}) PageControl->widget(i)->setEnabled(false);
    PageControl->widget(1)->setEnabled(true);
    PageControl->setCurrentIndex(1);
    escondeAbas();
    // If the summary page was already current, setCurrentIndex sent no signal, so its set-up is
    // run by hand.
    PageControlChange();
    // showEvent will replace the window title, so the one to put back afterwards is fixed here.
    legendaGuardada_ = QStringLiteral(" Configurar relatório");
    // The summary page shows the margins of the report in view, which the summary is written into.
    confirmacao_->LeDocumento(false);
    dados_.Alteracoes = 0;
    modelos_->HabilitaLeituraDoResumo(estado_.RelatorioEditavel);
    const int r = confirmacao_->Executa();
    // Cancel reads the options again, which loads the templates into the three editors: the project's texts kept
    // on entry come back, and the report's page.
    confirmacao_->Termina(r, false);
    restauraJanelaConfiguracao();
    return r;
}

int TFormConfiguraRelatorio::EditaCabecalhoERodape() {
    confirmacao_->Inicia(JanelaPrincipal().DocumentoDoLaudoAtual());
    for (int i : {3, 2, 1}) PageControl->widget(i)->setEnabled(false);
    PageControl->widget(0)->setEnabled(true);
    PageControl->setCurrentIndex(0);
    escondeAbas();
    legendaGuardada_ = QStringLiteral(" Configurar relatório");
    // showEvent refreshes this as well, but just once the dialog opens; the notice below needs the
    // answer earlier.
    estado_.RelatorioEditavel = JanelaPrincipal().PlanilhaEditavel();
    if (!estado_.RelatorioEditavel) {
        // The notice does not end the use: the dialog still opens for viewing, with reading a
        // header and footer template switched off.
        MostraBloqueadaParaAlteracoes(QStringLiteral("o conteúdo do"), QStringLiteral("cabeçalho e rodapé do laudo"));
        modelos_->HabilitaLeituraDoCabecalhoERodape(false);
    }
    confirmacao_->LeDocumento(true);
    // Cleared after the document is read, so that what the reading marked does not count as a
    // change.
    dados_.Alteracoes = 0;
    const int r = confirmacao_->Executa();
    // Events still queued when the dialog closed are handled before Termina ends the use.
    QApplication::processEvents();
    confirmacao_->Termina(r, true);
    restauraJanelaConfiguracao();
    return r;
}

// QDialog turns the window's close button into reject(), so closing the window takes the same path
// as the cancel button.
void TFormConfiguraRelatorio::reject() { confirmacao_->Cancela(); }
