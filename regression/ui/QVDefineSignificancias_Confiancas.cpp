/*
 * Modal dialog that edits one criteria table: significances, confidences, sanitation, sample
 * minimums and extrapolation limits. MostraCriterios copies a record into the controls and
 * LeCriteriosDoFormulario copies the controls back; between the two, control changes go through
 * mudou to AtualizaSituacaoDaNorma, which works on a draft and picks the picture, the state text
 * and the notice. Entradas and the combo box are parallel lists in the same order, so one index
 * serves both and the code that changes one must change the other. A deleted table is set aside
 * until the dialog ends: confirming drops the copies, other exits through done put them back.
 * AbreTabelaDeCriterios is the entry that builds the dialog, runs it and reads the result.
 */
#include "regression/ui/QVDefineSignificancias_Confiancas.h"

#include "base/core/Embaralhador.h"
#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "base/ui/Edits.h"
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/GerenciaCriterios.h"
#include "regression/ui/QVNovaTabelaSignficancias.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/ui/AvisosDeBloqueio.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The slot is a local static, so it is built on first use and does not depend on the order in
// which other globals are initialised. The public functions below all reach the hook through it.
TSaneamentoAutomatico& saneamentoAutomatico() {
    static TSaneamentoAutomatico s;
    return s;
}

} // namespace

// There is one slot for the whole process, so a hook installed here serves any dialog opened
// afterwards. The object that Troca returns is handed straight to the caller.
TTroca<TSaneamentoAutomatico> InstalaSaneamentoAutomatico(TSaneamentoAutomatico Saneamento) {
    return Troca(saneamentoAutomatico(), std::move(Saneamento));
}
// This is a reference to the live slot, not a copy. A caller that runs the hook should copy it
// first, as the sanitation box's handler does, because the hook may be replaced while it is
// running.
const TSaneamentoAutomatico& SaneamentoAutomatico() { return saneamentoAutomatico(); }

// An empty hook tests as false, which sends the sanitation box to its own fallback of flipping the
// stored option.
void ReiniciaDefineSignificancias() { saneamentoAutomatico() = nullptr; }

namespace {

// The answers of the question asked on confirming without a criteria table selected.
enum : int {
    // These values go through the same switch in Confirmar as mrYes, so they must differ from it;
    // they must also differ from mrCancel, which has to fall to the default branch and leave the
    // dialog open.
    ctTabelaPadrao = 0, // write the dialog's values as a table of no norm
    ctCriarTabela = 1,
    ctSelecionarTabela = 8,
};

// The selector reaches the title alone, so the controls inside the group keep their colours.
// Setting an empty style sheet on the group undoes it, which is how the blinking and DestacaGrupo
// switch it off.
const QString kGrupoAceso = QStringLiteral("QGroupBox::title { color: blue; }");

// Items of the list are 20 pixels high, with the state picture in front of the text.
class DelegadoDaLista : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(20);
        return s;
    }
};

// The order of the tests matters: an outdated table is also marked Valida, so its version has to
// be compared before the plain valid case. A table that is not Valida gets the inactive picture
// whatever its version number.
QPixmap imagemDoEstado(const TObjetoInfoCriterios& o) {
    TFImagens* imagens = FImagens();
    if (o.Valida && o.VersaoDaValidacao < VersaoDeValidacao) return imagens->ImageLaudoOutdate();
    if (o.Valida) return imagens->ImgNormaAtiva16x16();
    return imagens->ImgNormaInativa16x16();
}

// Sets a real edit's value only when it differs, so that a value shown as stored keeps its text.
void mostra(tEdit_Real* e, double v) { e->DefineValor(static_cast<long double>(v)); }
double le(const tEdit_Real* e) { return static_cast<double>(e->Valor()); }
// The value is clamped before the cast because the record's integers have 16 bits. An entry of
// 40000 is read as 32767, where a bare cast would wrap it to -25536.
int16_t leInteiro(const TEditInteiro* e) { return int16_t(std::clamp(e->Valor(), -32768, 32767)); }

// The tolerance is absolute and is meant for numbers on the scale of the screen. Fractions are
// multiplied by 100 before they come here, so the rounding left by dividing 5 by 100 and
// multiplying back does not count as a change.
bool quase(double a, double b) { return std::fabs(a - b) <= 0.00001; }

void habilitaReal(tEdit_Real* e, bool h) {
    if (h)
        HabilitaEditReal(e);
    else
        DesabilitaEditReal(e);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------

TImagemNorma::TImagemNorma(QCheckBox* caixa, QWidget* pai) : QLabel(pai), Caixa(caixa) {
    setFixedSize(18, 18);
    setCursor(Qt::PointingHandCursor);
    // Atualiza reads the check box at once, so the box has to exist before its picture is built;
    // normatizado creates them in that order.
    Atualiza();
}

// The active picture needs a box that is both enabled and checked, so a ticked box in a disabled
// group shows as inactive while keeping its tick. Enabling or disabling a box emits no toggled
// signal, so code that does it must call atualizaImagensNorma afterwards or the picture stays
// stale.
void TImagemNorma::Atualiza() {
    ativa_ = Caixa->isEnabled() && Caixa->isChecked();
    setPixmap(ativa_ ? FImagens()->ImgNormaAtiva16x16() : FImagens()->ImgNormaInativa16x16());
    setEnabled(Caixa->isEnabled());
}

void TImagemNorma::mousePressEvent(QMouseEvent* e) {
    // toggle() would also change a disabled box, hence the test. It emits toggled just as a click
    // on the box does, so the picture is redrawn and the change is reported by the handler that
    // ligaMudancas connects.
    if (e->button() == Qt::LeftButton && Caixa->isEnabled()) Caixa->toggle();
    QLabel::mousePressEvent(e);
}

// ---------------------------------------------------------------------------------------------------------------

tEdit_Real* TFSignificancias::real(const char* nome, QWidget* pai, int casas) {
    auto* e = new tEdit_Real(pai);
    Nomeia(e, nome);
    e->DefinePontosDeMilhar(false);
    e->DefineCasasDecimais(casas);
    e->setFixedWidth(70);
    // ligaMudancas walks this list to connect the change handler and install the key filter. A
    // value edit made without being added here, or made after ligaMudancas has run, would change
    // without the dialog noticing.
    editsDeValor_ << e;
    return e;
}

// The integer counterpart of real, with the same registration in editsDeValor_. The width follows
// the digit limit: three digits give 50 pixels and the nine of the variable count give 90. What is
// typed is still cut to 16 bits when leInteiro reads it.
TEditInteiro* TFSignificancias::inteiro(const char* nome, QWidget* pai, int digitos) {
    auto* e = new TEditInteiro(pai);
    Nomeia(e, nome);
    e->DefinePontosDeMilhar(false);
    e->DefineLimiteDeCaracteres(digitos);
    e->setFixedWidth(digitos > 3 ? 90 : 50);
    editsDeValor_ << e;
    return e;
}

// A "Normatizado" box with its picture, laid out side by side.
QWidget* TFSignificancias::normatizado(const char* nome, const char* imagem, QWidget* pai, QCheckBox*& destino) {
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // The box is stored through the reference before the picture is made, because TImagemNorma
    // keeps the pointer and reads it in its constructor. Both are children of the small container,
    // so they are destroyed with it.
    destino = Nomeado<QCheckBox>(nome, QStringLiteral("Normatizado"), w);
    auto* img = new TImagemNorma(destino, w);
    Nomeia(img, imagem);
    // The list holds plain pointers that Qt's object tree owns. atualizaImagensNorma goes through
    // it to redraw the pictures after a tick or an enabled state has changed.
    ImagensNorma.push_back(img);
    l->addWidget(img);
    l->addWidget(destino);
    l->addStretch();
    return w;
}

QLabel* TFSignificancias::info(const char* nome, QWidget* pai, const QString& dica) {
    auto* l = new QLabel(pai);
    Nomeia(l, nome);
    l->setPixmap(FImagens()->IconeInfoBalao());
    l->setToolTip(dica);
    // A click on the icon is turned into a tooltip by eventFilter, which recognises the icons by
    // their pointers. Another icon made here also needs its pointer added to that test, or a click
    // on it does nothing.
    l->installEventFilter(this);
    return l;
}

// A group of one percentage with its "Normatizado" box: the significances and the confidences.
void TFSignificancias::grupoPercentualEm(QWidget* pagina, const QString& rotuloDoValor, QGroupBox*& g,
                                         const char* nomeGrupo, const QString& titulo, tEdit_Real*& e,
                                         const char* nomeEdit, QCheckBox*& c, const char* nomeCaixa,
                                         const char* nomeImg) {
    // The group, the edit and the box come back through the reference parameters, so the caller's
    // members are filled by this call. The group is created on the page but not placed in its
    // layout; that is left to the caller, since one page uses a grid and the other a column.
    g = Nomeado<QGroupBox>(nomeGrupo, titulo, pagina);
    auto* l = new QHBoxLayout(g);
    l->addWidget(Rotulo(g, rotuloDoValor));
    e = real(nomeEdit, g, 2);
    l->addWidget(e);
    l->addWidget(Rotulo(g, QStringLiteral("%")));
    l->addStretch();
    l->addWidget(normatizado(nomeCaixa, nomeImg, g, c));
}

// The constructor builds and wires the controls but loads no record. Values arrive through
// MostraCriterios, which AbreTabelaDeCriterios calls before showing the dialog and showEvent calls
// again on the first show. The three references to outside state are kept and not owned, so they
// must outlive the dialog.
TFSignificancias::TFSignificancias(tEstadoDaRegressao& Estado, tModalidadeDoOrvan* Modalidade,
                                   const tEstadoDaJanelaDoOrvan* Janela, QWidget* pai)
    : QDialog(pai), estado_(Estado), modalidade_(Modalidade), janela_(Janela) {
    setObjectName(QStringLiteral("FSignificancias"));
    // The title is kept apart in tituloBase_ so that showEvent can build the locked title from it
    // by appending the notice of blocked changes.
    tituloBase_ = QStringLiteral("Tabela de critérios, significâncias, confianças e extrapolações") +
                  QStringLiteral("                 [") + DecodificaTexto(VersaoOrvan) + QStringLiteral("]");
    setWindowTitle(tituloBase_);

    // The parts are made in the order of the tab chain.
    auto* raiz = new QVBoxLayout(this);
    criaTopo(raiz);

    NotebookPaginas = new QTabWidget(this);
    Nomeia(NotebookPaginas, "NotebookPaginas");
    raiz->addWidget(NotebookPaginas, 1);
    criaPaginaSignificancias();
    criaPaginaConfiancas();
    criaPaginaCriterios();
    criaPaginaExtrapolacoes();
    criaRodape(raiz);
    // The actions are tied to buttons of the top row and of the footer, so both have to be built
    // before this call.
    criaAcoesEMenus();
    // This comes after the controls are built because it finds the check boxes and radio buttons
    // with findChildren: one created later would not be connected. It also means that the default
    // choices set during construction fire no change handler.
    ligaMudancas();

    NotebookPaginas->setCurrentIndex(0);
    NBCritSaneamento->setCurrentIndex(0);
    mostraAviso(avOculto);
    // Filling the list leaves nothing selected. The selection is made by MostraCriterios, which
    // looks up the table named in the record.
    PreencheLista();
}

void TFSignificancias::criaTopo(QVBoxLayout* raiz) {
    // --- top: the list and its commands
    auto* topo = new QHBoxLayout;
    topo->addWidget(Rotulo(this, QStringLiteral("Nome da tabela de critérios:")));
    ComboCriterios = new QComboBox(this);
    Nomeia(ComboCriterios, "ComboCriterios");
    ComboCriterios->setItemDelegate(new DelegadoDaLista(ComboCriterios));
    ComboCriterios->setIconSize(QSize(16, 16));
    ComboCriterios->setMinimumWidth(380);
    topo->addWidget(ComboCriterios, 1);
    // The lambda appends each button to the top row as it makes it, so the order of the calls is
    // the order on the screen.
    auto botao = [&](const char* nome, const QString& texto, const QPixmap& img) {
        auto* b = new QToolButton(this);
        Nomeia(b, nome);
        b->setText(texto);
        b->setIcon(img);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        topo->addWidget(b);
        return b;
    };
    SBCriarNovo =
        botao("SBCriarNovo", QStringLiteral("Criar nova tabela de critérios"), FImagens()->IconeNovaTabelaCriterios());
    SBCriarNovo->setToolTip(QStringLiteral("Criar uma nova tabela com critérios de significâncias, confianças e "
                                           "extrapolações"));
    SBExcluir = botao("SBExcluir", QStringLiteral("Excluir"), FImagens()->IconeTabelaCriterios());
    SBExcluir->setToolTip(QStringLiteral("Apagar uma tabela de critérios existente.\r\nSerá mostrada a lista de "
                                         "tabelas existentes\r\npara ser selecionada qual será apagada"));
    SBRenomear = botao("SBRenomear", QStringLiteral("Renomear"), FImagens()->IconeRenomeaTabelaCriterios());
    SBRenomear->setToolTip(QStringLiteral("Permite mudar o nome de uma tabela de critérios existente.\r\nSerá "
                                          "mostrada a lista de tabelas existentes para ser selecionada\r\nqual será "
                                          "renomeada"));
    raiz->addLayout(topo);

    auto* situacao = new QHBoxLayout;
    ImgEstadoNorma = new QLabel(this);
    Nomeia(ImgEstadoNorma, "ImgEstadoNorma");
    ImgEstadoNorma->setFixedSize(18, 18);
    // The picture and the text beside it share one behaviour: eventFilter opens the restore menu
    // where either is pressed.
    ImgEstadoNorma->installEventFilter(this);
    PanelSituacaoNorma = new QLabel(this);
    Nomeia(PanelSituacaoNorma, "PanelSituacaoNorma");
    PanelSituacaoNorma->installEventFilter(this);
    situacao->addWidget(ImgEstadoNorma);
    situacao->addWidget(PanelSituacaoNorma, 1);
    raiz->addLayout(situacao);
}

void TFSignificancias::criaPaginaSignificancias() {
    // --- page 0: significances
    PaginaSignificancias = new QWidget;
    Nomeia(PaginaSignificancias, "PaginaSignificancias");
    NotebookPaginas->addTab(PaginaSignificancias, QStringLiteral("Significâncias"));
    auto* g0 = new QGridLayout(PaginaSignificancias);
    // A group of one percentage with its "Normatizado" box: the significances and the confidences.
    auto grupoPercentual = [&](QGroupBox*& g, const char* nomeGrupo, const QString& titulo, tEdit_Real*& e,
                               const char* nomeEdit, QCheckBox*& c, const char* nomeCaixa, const char* nomeImg) {
        grupoPercentualEm(PaginaSignificancias, QStringLiteral("Significância:"), g, nomeGrupo, titulo, e, nomeEdit, c,
                          nomeCaixa, nomeImg);
    };
    grupoPercentual(GBTesteTCoefCor, "GBTesteTCoefCor", QStringLiteral(" Teste t, Correlações parciais "), EditTCoefCor,
                    "EditTCoefCor", CBtcorrelacao, "CBtcorrelacao", "ImgTcorrelacao");
    grupoPercentual(GBTesteTRegUni, "GBTesteTRegUni", QStringLiteral(" Teste t, regressores (unicaudal) "),
                    EditTRegrUni, "EditTRegrUni", CBtRegrUni, "CBtRegrUni", "ImgtRegrUni");
    grupoPercentual(GBTesteZSeq, "GBTesteZSeq", QStringLiteral(" Teste z de sequências "), EditSigSequencias,
                    "EditSigSequencias", CBzSeq, "CBzSeq", "IMGzSeq");
    grupoPercentual(GBTesteFModelo, "GBTesteFModelo", QStringLiteral(" Teste F, significância do modelo "), EditFModelo,
                    "EditFModelo", CBFModelo, "CBFModelo", "ImgFModelo");
    grupoPercentual(GBTesteTRegBi, "GBTesteTRegBi", QStringLiteral(" Teste t, regressores (bicaudal) "), EditTRegrBi,
                    "EditTRegrBi", CBtRegrBi, "CBtRegrBi", "ImgtRegrBi");
    grupoPercentual(GBTesteFCook, "GBTesteFCook", QStringLiteral(" Teste F, distância de Cook "), EditSigFOutliers,
                    "EditSigFOutliers", CBOutCook, "CBOutCook", "ImgOutCook");
    GBDurbinWatson =
        Nomeado<QGroupBox>("GBDurbinWatson", QStringLiteral(" Autocorrelação, Durbin-Watson "), PaginaSignificancias);
    {
        auto* l = new QHBoxLayout(GBDurbinWatson);
        // Qt makes radio buttons exclusive among those that share a parent, so the group box must
        // be their parent. With the page as parent, choosing a Kolmogorov-Smirnov level would
        // clear the Durbin-Watson one.
        RBDW1 = Nomeado<QRadioButton>("RBDW1", QStringLiteral("1,0 %"), GBDurbinWatson);
        RBDW2_5 = Nomeado<QRadioButton>("RBDW2_5", QStringLiteral("2,5 %"), GBDurbinWatson);
        RBDW5 = Nomeado<QRadioButton>("RBDW5", QStringLiteral("5,0 %"), GBDurbinWatson);
        // This default matters: MostraCriterios leaves the Durbin-Watson choice alone when the
        // record holds a level with no button, so 2,5 % is what shows if that happens with the
        // first record loaded.
        RBDW2_5->setChecked(true);
        l->addWidget(RBDW1);
        l->addWidget(RBDW2_5);
        l->addWidget(RBDW5);
        l->addStretch();
        l->addWidget(normatizado("CBDurbin", "IMGDurbin", GBDurbinWatson, CBDurbin));
    }
    GBKolmogorov =
        Nomeado<QGroupBox>("GBKolmogorov", QStringLiteral(" Normalidade, Kolmogorov-Smirnov "), PaginaSignificancias);
    {
        auto* l = new QHBoxLayout(GBKolmogorov);
        RBKS1 = Nomeado<QRadioButton>("RBKS1", QStringLiteral("1 %"), GBKolmogorov);
        RBKS5 = Nomeado<QRadioButton>("RBKS5", QStringLiteral("5 %"), GBKolmogorov);
        RBKS10 = Nomeado<QRadioButton>("RBKS10", QStringLiteral("10 %"), GBKolmogorov);
        RBKS15 = Nomeado<QRadioButton>("RBKS15", QStringLiteral("15 %"), GBKolmogorov);
        RBKS20 = Nomeado<QRadioButton>("RBKS20", QStringLiteral("20 %"), GBKolmogorov);
        for (auto* r : {RBKS1, RBKS5, RBKS10, RBKS15, RBKS20}) l->addWidget(r);
        // The same level is the fallback in MostraCriterios and in LeCriteriosDoFormulario, so the
        // three places have to agree.
        RBKS20->setChecked(true);
        l->addStretch();
        l->addWidget(normatizado("CBkolmogorov", "ImgKolmogorov", GBKolmogorov, CBkolmogorov));
    }
    g0->addWidget(GBTesteTCoefCor, 0, 0);
    g0->addWidget(GBTesteTRegUni, 1, 0);
    g0->addWidget(GBDurbinWatson, 2, 0);
    // This group and the Kolmogorov-Smirnov one are the two that stay visible in descriptive mode.
    // AjustaModalidade takes them out of row 3 and puts them in row 0, or back, so their positions
    // here must match the ones it uses.
    g0->addWidget(GBTesteZSeq, 3, 0);
    g0->addWidget(GBTesteFModelo, 0, 1);
    g0->addWidget(GBTesteTRegBi, 1, 1);
    g0->addWidget(GBTesteFCook, 2, 1);
    g0->addWidget(GBKolmogorov, 3, 1);
    // Row 4 is empty and takes the spare height, which keeps the groups packed at the top of the
    // page.
    g0->setRowStretch(4, 1);
}

void TFSignificancias::criaPaginaConfiancas() {
    // --- page 1: confidences
    PaginaConfiancas = new QWidget;
    Nomeia(PaginaConfiancas, "PaginaConfiancas");
    NotebookPaginas->addTab(PaginaConfiancas, QStringLiteral("Confianças"));
    auto* g1 = new QVBoxLayout(PaginaConfiancas);
    auto grupoConfianca = [&](QGroupBox*& g, const char* nomeGrupo, const QString& titulo, tEdit_Real*& e,
                              const char* nomeEdit, QCheckBox*& c, const char* nomeCaixa, const char* nomeImg) {
        grupoPercentualEm(PaginaConfiancas, QStringLiteral("Confiança:"), g, nomeGrupo, titulo, e, nomeEdit, c,
                          nomeCaixa, nomeImg);
        // Unlike the significances, which go into a grid after they are all made, each confidence
        // group is placed as soon as it is built, so the calls below set the order from top to
        // bottom.
        g1->addWidget(g);
    };
    grupoConfianca(GBIntervaloRegressores, "GBIntervaloRegressores",
                   QStringLiteral(" Intervalo de confiança dos regressores "), EditConftRegr, "EditConftRegr",
                   CBConfRegr, "CBConfRegr", "ImgConfRegr");
    grupoConfianca(GBIntervaloValorEstimado, "GBIntervaloValorEstimado",
                   QStringLiteral(" Intervalo de confiança do valor estimado "), EditTValorEstimado,
                   "EditTValorEstimado", CBConfEst, "CBConfEst", "ImgConfEst");
    GBAmplitudeConficanca = Nomeado<QGroupBox>(
        "GBAmplitudeConficanca", QStringLiteral(" Amplitude do intervalo de confiança "), PaginaConfiancas);
    {
        auto* l = new QHBoxLayout(GBAmplitudeConficanca);
        LabelAmplitude = Rotulo(GBAmplitudeConficanca, QStringLiteral("Amplitude máxima:"));
        l->addWidget(LabelAmplitude);
        EditTAmplitudeLimSuperior = real("EditTAmplitudeLimSuperior", GBAmplitudeConficanca, 2);
        l->addWidget(EditTAmplitudeLimSuperior);
        // Ticking this hides the amplitude edit and its label, which is why the label is kept as a
        // member, and makes ValidaValores skip the range check. The number in the hidden edit is
        // still read into the record.
        CBAmplitudeSemLimite =
            Nomeado<QCheckBox>("CBAmplitudeSemLimite", QStringLiteral("Sem limite"), GBAmplitudeConficanca);
        l->addWidget(CBAmplitudeSemLimite);
        l->addStretch();
        l->addWidget(normatizado("CBAmplitudePrecisao", "ImgAmplitude", GBAmplitudeConficanca, CBAmplitudePrecisao));
        g1->addWidget(GBAmplitudeConficanca);
    }
    g1->addStretch();
}

void TFSignificancias::criaPaginaCriterios() {
    // --- page 2: criteria
    PaginaCriterios = new QWidget;
    Nomeia(PaginaCriterios, "PaginaCriterios");
    NotebookPaginas->addTab(PaginaCriterios, QStringLiteral("Critérios"));
    auto* g2 = new QHBoxLayout(PaginaCriterios);
    criaGrupoSaneamento();
    g2->addWidget(GBSaneamento, 2);
    criaGrupoMicronumerosidade();
    g2->addWidget(GBMicronumerosidade, 3);
}

void TFSignificancias::criaGrupoSaneamento() {
    GBSaneamento = Nomeado<QGroupBox>("GBSaneamento", QStringLiteral(" Saneamento amostral "), PaginaCriterios);
    {
        auto* l = new QVBoxLayout(GBSaneamento);
        RBDesvioPadrao = Nomeado<QRadioButton>("RBDesvioPadrao", QStringLiteral("Desvio padrão"), GBSaneamento);
        RBMedia = Nomeado<QRadioButton>("RBMedia", QStringLiteral("Média"), GBSaneamento);
        RBChauvenet = Nomeado<QRadioButton>("RBChauvenet", QStringLiteral("Chauvenet"), GBSaneamento);
        RBArley = Nomeado<QRadioButton>("RBArley", QStringLiteral("Arley"), GBSaneamento);
        RBDesvioPadrao->setChecked(true);
        auto* linhaRadios = new QHBoxLayout;
        for (auto* r : {RBDesvioPadrao, RBMedia, RBChauvenet, RBArley}) linhaRadios->addWidget(r);
        l->addLayout(linhaRadios);
        // The page numbers of this stack are the values of critSan: 0 standard deviation, 1 mean,
        // 2 Chauvenet, 3 Arley. MostraCriterios uses the stored value directly as the page index,
        // so the pages must be added in that order.
        NBCritSaneamento = new QStackedWidget(GBSaneamento);
        Nomeia(NBCritSaneamento, "NBCritSaneamento");
        // Makes one page holding the given widget, if there is one, followed by a stretch. It
        // returns the page's layout so that the caller can insert the edit at index 1, between the
        // caption and the stretch; a plain addWidget would put it after the stretch, at the far
        // right.
        auto pagina = [&](QWidget* w) {
            auto* p = new QWidget;
            auto* pl = new QHBoxLayout(p);
            pl->setContentsMargins(0, 0, 0, 0);
            if (w) pl->addWidget(w);
            pl->addStretch();
            NBCritSaneamento->addWidget(p);
            return pl;
        };
        EditSaneaDesvio = real("EditSaneaDesvio", GBSaneamento, 2);
        pagina(Rotulo(nullptr, QStringLiteral("Limite:")))->insertWidget(1, EditSaneaDesvio);
        // The unit goes in at index 2, after the caption at 0 and the edit at 1, and still before
        // the stretch. The cast holds because the pagina lambda gives each page a QHBoxLayout.
        static_cast<QHBoxLayout*>(NBCritSaneamento->widget(0)->layout())
            ->insertWidget(2, Rotulo(nullptr, QStringLiteral("× Desvio padrão")));
        EditSaneaMedia = real("EditSaneaMedia", GBSaneamento, 1);
        pagina(Rotulo(nullptr, QStringLiteral("Limite:")))->insertWidget(1, EditSaneaMedia);
        static_cast<QHBoxLayout*>(NBCritSaneamento->widget(1)->layout())
            ->insertWidget(2, Rotulo(nullptr, QStringLiteral("% da média")));
        // Chauvenet has no parameter to fill in, but its empty page must stay: without it Arley's
        // page would move from index 3 to 2 and no longer match critSan.
        pagina(nullptr);
        ComboSigArley = new QComboBox(GBSaneamento);
        Nomeia(ComboSigArley, "ComboSigArley");
        // The positions in this list carry meaning: 0 to 3 stand for 10, 5, 1 and 0.1 percent.
        // MostraCriterios, LeCriteriosDoFormulario and FormularioIgualAoRegistro each map the
        // index on their own, so a change of order or a new item has to reach all three.
        ComboSigArley->addItems(
            {QStringLiteral("10 %"), QStringLiteral("  5 %"), QStringLiteral("  1 %"), QStringLiteral("0,1%")});
        pagina(Rotulo(nullptr, QStringLiteral("Significância:")))->insertWidget(1, ComboSigArley);
        l->addWidget(NBCritSaneamento);
        l->addWidget(normatizado("CBSaneaNormatizado", "ImgSaneaNormatizado", GBSaneamento, CBSaneaNormatizado));
        MemoInfoSaneamento = new QLabel(GBSaneamento);
        Nomeia(MemoInfoSaneamento, "MemoInfoSaneamento");
        MemoInfoSaneamento->setWordWrap(true);
        l->addWidget(MemoInfoSaneamento);
        // This box shows an option of the program's statistical mode and is not a field of the
        // criteria record. That is why ligaMudancas leaves it out of the general handler: ticking
        // it must not mark the table as modified.
        CBSaneamentoAutomatico = Nomeado<QCheckBox>("CBSaneamentoAutomatico",
                                                    QStringLiteral(" Sanear amostra automaticamente "), GBSaneamento);
        l->addWidget(CBSaneamentoAutomatico);
        l->addStretch();
    }
}

void TFSignificancias::criaGrupoMicronumerosidade() {
    GBMicronumerosidade =
        Nomeado<QGroupBox>("GBMicronumerosidade", QStringLiteral("  Micronumerosidade "), PaginaCriterios);
    {
        auto* l = new QGridLayout(GBMicronumerosidade);
        LabelNumeroMinimo = Rotulo(GBMicronumerosidade, QStringLiteral("Número mínimo de elementos na amostra:"));
        EditMultNAmostragens = inteiro("EditMultNAmostragens", GBMicronumerosidade, 3);
        LabelVezesK = Rotulo(GBMicronumerosidade, QStringLiteral("× Nº de variáveis independentes + "));
        LabelMinimoDescritivo = Rotulo(GBMicronumerosidade, QStringLiteral("Número mínimo de elementos da amostra = "));
        EditSomaNAmostragens = inteiro("EditSomaNAmostragens", GBMicronumerosidade, 3);
        auto* linha = new QHBoxLayout;
        // One row serves both modes. Inferential mode shows the multiplier and the text that makes
        // it a multiple of the independent variables plus a constant; descriptive mode hides those
        // two and shows the other caption in front of the constant alone.
        linha->addWidget(EditMultNAmostragens);
        linha->addWidget(LabelVezesK);
        linha->addWidget(LabelMinimoDescritivo);
        linha->addWidget(EditSomaNAmostragens);
        linha->addStretch();
        l->addWidget(LabelNumeroMinimo, 0, 0, 1, 4);
        l->addLayout(linha, 1, 0, 1, 3);
        l->addWidget(normatizado("CBNAmostragens", "ImgNAmostragens", GBMicronumerosidade, CBNAmostragens), 1, 3);
        Label_NxK = Rotulo(GBMicronumerosidade, QString());
        Nomeia(Label_NxK, "Label_NxK");
        LabelExplicacaoK = Rotulo(GBMicronumerosidade, QStringLiteral("onde K = número de variáveis independentes"));
        l->addWidget(Label_NxK, 2, 0, 1, 4);
        l->addWidget(LabelExplicacaoK, 3, 0, 1, 4);

        PainelQualitativasDicotomicas = new QWidget(GBMicronumerosidade);
        auto* q = new QGridLayout(PainelQualitativasDicotomicas);
        q->setContentsMargins(0, 0, 0, 0);
        q->addWidget(Rotulo(PainelQualitativasDicotomicas, QStringLiteral("Variáveis qualitativas")), 0, 1);
        q->addWidget(Rotulo(PainelQualitativasDicotomicas, QStringLiteral("Variáveis dicotômicas")), 0, 3);
        q->addWidget(Rotulo(PainelQualitativasDicotomicas, QStringLiteral("Número mínimo de elementos por opção:")), 1,
                     0);
        q->addWidget(
            Rotulo(PainelQualitativasDicotomicas, QStringLiteral("Porcentagem mínima de elementos por opção (%):")), 3,
            0);
        q->addWidget(Rotulo(PainelQualitativasDicotomicas, QStringLiteral("Número de elementos suficiente por opção:")),
                     4, 0);
        // Fills one column of the grid from top to bottom: minimum count, its box, percentage,
        // sufficient count, and one box that covers the last two. The rows must line up with the
        // captions placed in column 0. It is called for column 1, the qualitative variables, and
        // for column 3, the dichotomous ones.
        auto coluna = [&](int c, TEditInteiro*& minimo, const char* nMin, QCheckBox*& nrmMin, const char* cMin,
                          const char* iMin, TEditInteiro*& porcento, const char* nPor, TEditInteiro*& suficiente,
                          const char* nSuf, QCheckBox*& nrmPor, const char* cPor, const char* iPor) {
            minimo = inteiro(nMin, PainelQualitativasDicotomicas, 3);
            q->addWidget(minimo, 1, c);
            q->addWidget(normatizado(cMin, iMin, PainelQualitativasDicotomicas, nrmMin), 2, c);
            porcento = inteiro(nPor, PainelQualitativasDicotomicas, 3);
            q->addWidget(porcento, 3, c);
            suficiente = inteiro(nSuf, PainelQualitativasDicotomicas, 3);
            q->addWidget(suficiente, 4, c);
            q->addWidget(normatizado(cPor, iPor, PainelQualitativasDicotomicas, nrmPor), 5, c);
        };
        coluna(1, EditNumMinElQualitativas, "EditNumMinElQualitativas", CBNMinQualitativas, "CBNMinQualitativas",
               "ImgNMinQualitativas", EditPorcentoMinElQualitativas, "EditPorcentoMinElQualitativas",
               EditNumSufElQualitativas, "EditNumSufElQualitativas", CBNPorcentoQualitativas, "CBNPorcentoQualitativas",
               "ImgNPorcentoQualitativas");
        coluna(3, EditNumMinElDicotomicas, "EditNumMinElDicotomicas", CBNMinDicotomicas, "CBNMinDicotomicas",
               "ImgNMinDicotomicas", EditPorcentoMinElDicotomicas, "EditPorcentoMinElDicotomicas",
               EditNumSufElDicotomicas, "EditNumSufElDicotomicas", CBNPorcentoDicotomicas, "CBNPorcentoDicotomicas",
               "ImgNPorcentoDicotomicas");
        // While this is ticked the right-hand column is a read-only copy of the left-hand one;
        // copiaQualitativasParaDicotomicas does the copying and the disabling.
        CBCopiarConfQualitivas =
            Nomeado<QCheckBox>("CBCopiarConfQualitivas", QStringLiteral("Dicotômicas iguais às qualitativas"),
                               PainelQualitativasDicotomicas);
        q->addWidget(CBCopiarConfQualitivas, 6, 3);
        for (QLabel* r : PainelQualitativasDicotomicas->findChildren<QLabel*>()) r->setWordWrap(true);
        q->setColumnStretch(0, 1);
        l->addWidget(PainelQualitativasDicotomicas, 4, 0, 1, 4);
        l->setRowStretch(5, 1);
    }
}

void TFSignificancias::criaPaginaExtrapolacoes() {
    // --- page 3: extrapolations
    PaginaExtrapolacoes = new QWidget;
    Nomeia(PaginaExtrapolacoes, "PaginaExtrapolacoes");
    NotebookPaginas->addTab(PaginaExtrapolacoes, QStringLiteral("Extrapolações"));
    auto* g3 = new QVBoxLayout(PaginaExtrapolacoes);
    // The page holds a panel for each mode, and AjustaModalidade shows one and hides the other.
    // Both exist in either mode, so the record can be loaded and read back whole without asking
    // which is visible.
    criaExtrapolacaoInferencial();
    g3->addWidget(PanelExtrapolacaoInferencial, 1);

    criaExtrapolacaoDescritiva();
    g3->addWidget(PanelExtrapolacaoDescritiva, 1);
}

void TFSignificancias::criaExtrapolacaoInferencial() {
    PanelExtrapolacaoInferencial = new QWidget(PaginaExtrapolacoes);
    Nomeia(PanelExtrapolacaoInferencial, "PanelExtrapolacaoInferencial");
    auto* pi = new QGridLayout(PanelExtrapolacaoInferencial);
    pi->setContentsMargins(0, 0, 0, 0);
    PanelSelecaoExtrapolacao = new QWidget(PanelExtrapolacaoInferencial);
    Nomeia(PanelSelecaoExtrapolacao, "PanelSelecaoExtrapolacao");
    {
        auto* l = new QHBoxLayout(PanelSelecaoExtrapolacao);
        // None of the three choices is ticked here; MostraCriterios ticks one when it loads a
        // record. In the record cena is 0 for not admitted, 1 for admitted with limits and 2 for
        // admitted, which is not the order of the buttons on the screen.
        RBExtrapolacaoAdmitida =
            Nomeado<QRadioButton>("RBExtrapolacaoAdmitida", QStringLiteral("Admitidas"), PanelSelecaoExtrapolacao);
        RBExtrapolacaoAdmitidaComLimites = Nomeado<QRadioButton>(
            "RBExtrapolacaoAdmitidaComLimites", QStringLiteral("Admitidas com limites"), PanelSelecaoExtrapolacao);
        RBExtrapolacaoNaoAdmitida = Nomeado<QRadioButton>("RBExtrapolacaoNaoAdmitida", QStringLiteral("Não Admitidas"),
                                                          PanelSelecaoExtrapolacao);
        l->addWidget(Rotulo(PanelSelecaoExtrapolacao, QStringLiteral("Extrapolações:")));
        l->addWidget(RBExtrapolacaoAdmitida);
        l->addWidget(RBExtrapolacaoAdmitidaComLimites);
        l->addWidget(RBExtrapolacaoNaoAdmitida);
        l->addStretch();
        l->addWidget(
            normatizado("CBExtrapolacaoNRM", "ImgExtrapolacaoNRM", PanelSelecaoExtrapolacao, CBExtrapolacaoNRM));
    }
    pi->addWidget(PanelSelecaoExtrapolacao, 0, 0, 1, 2);
    GBExtrapolacaoAvaliando =
        Nomeado<QGroupBox>("GBExtrapolacaoAvaliando", QStringLiteral(" Características do objeto sob avaliação "),
                           PanelExtrapolacaoInferencial);
    {
        const QString dica = QStringLiteral("  Define os limites permitidos para as características (variáveis "
                                            "independentes) do  \r\n  objeto sob avaliação em relação aos limites "
                                            "destas variáveis na amostra  ");
        GBExtrapolacaoAvaliando->setToolTip(dica);
        auto* l = new QGridLayout(GBExtrapolacaoAvaliando);
        ShInfoExpAvaliando = info("ShInfoExpAvaliando", GBExtrapolacaoAvaliando, dica);
        l->addWidget(ShInfoExpAvaliando, 0, 3, Qt::AlignRight);
        LabelNumVariaveisPodemExtrapolar =
            Rotulo(GBExtrapolacaoAvaliando, QStringLiteral("Até variáveis podem extrapolar"));
        EditNumVariaveisPodemExtrapolar = inteiro("EditNumVariaveisPodemExtrapolar", GBExtrapolacaoAvaliando, 9);
        // The count is typed in the gap the label leaves after "Até".
        EditNumVariaveisPodemExtrapolar->setParent(LabelNumVariaveisPodemExtrapolar);
        {
            const QFontMetrics fm(LabelNumVariaveisPodemExtrapolar->font());
            // Width and offset are measured in the label's own font so that the edit falls on the
            // blank run inside the sentence. The blanks come from the texts that ligaMudancas
            // sets, so those texts and these two measures have to change together.
            EditNumVariaveisPodemExtrapolar->setFixedWidth(fm.horizontalAdvance(QString(14, u' ')));
            EditNumVariaveisPodemExtrapolar->move(fm.horizontalAdvance(QStringLiteral("Até  ")), 0);
            // A child is clipped to its parent, and a label with one line of text may be lower
            // than an edit. The minimum height keeps the edit wholly visible.
            LabelNumVariaveisPodemExtrapolar->setMinimumHeight(EditNumVariaveisPodemExtrapolar->sizeHint().height());
        }
        l->addWidget(LabelNumVariaveisPodemExtrapolar, 0, 0, 1, 2);
        CBTodasVarPodemExtrapolar =
            Nomeado<QCheckBox>("CBTodasVarPodemExtrapolar", QStringLiteral("Todas as variáveis podem extrapolar"),
                               GBExtrapolacaoAvaliando);
        l->addWidget(CBTodasVarPodemExtrapolar, 1, 0, 1, 2);
        l->addWidget(normatizado("CBQuantasVariaveisPodemExtrapolarNRM", "ImgQuantasVariaveisPodemExtrapolarNRM",
                                 GBExtrapolacaoAvaliando, CBQuantasVariaveisPodemExtrapolarNRM),
                     1, 2);
        LabelLimAvaliandoSup = Rotulo(GBExtrapolacaoAvaliando, QStringLiteral("% acima do limite superior:"));
        EditLimExtrapolacaoAvaliandoSup = real("EditLimExtrapolacaoAvaliandoSup", GBExtrapolacaoAvaliando, 1);
        LabelLimAvaliandoInf = Rotulo(GBExtrapolacaoAvaliando, QStringLiteral("% abaixo do limite inferior:"));
        EditLimExtrapolacaoAvaliandoInf = real("EditLimExtrapolacaoAvaliandoInf", GBExtrapolacaoAvaliando, 1);
        l->addWidget(LabelLimAvaliandoSup, 2, 0);
        l->addWidget(EditLimExtrapolacaoAvaliandoSup, 2, 1);
        l->addWidget(LabelLimAvaliandoInf, 3, 0);
        l->addWidget(EditLimExtrapolacaoAvaliandoInf, 3, 1);
        // One box spans the rows of the upper and the lower limit because the record has a single
        // flag, ceba, for the pair. The estimated-value groups below follow the same pattern with
        // nela and neel.
        l->addWidget(normatizado("CBLimitesExtrapolacaoIndepNRM", "ImgLimitesExtrapolacaoIndepNRM",
                                 GBExtrapolacaoAvaliando, CBLimitesExtrapolacaoIndepNRM),
                     2, 2, 2, 1);
        CbNaoExtrapolarQualitativas =
            Nomeado<QCheckBox>("CbNaoExtrapolarQualitativas", QStringLiteral("Não extrapolar variáveis qualitativas"),
                               GBExtrapolacaoAvaliando);
        CbNaoExtrapolarDicotomicas =
            Nomeado<QCheckBox>("CbNaoExtrapolarDicotomicas", QStringLiteral("Não extrapolar variáveis dicotômicas"),
                               GBExtrapolacaoAvaliando);
        l->addWidget(CbNaoExtrapolarQualitativas, 4, 0, 1, 2);
        l->addWidget(normatizado("CbNaoExtrapolarQualitativasNRM", "ImgNaoExtrapolarQualitativasNRM",
                                 GBExtrapolacaoAvaliando, CbNaoExtrapolarQualitativasNRM),
                     4, 2);
        l->addWidget(CbNaoExtrapolarDicotomicas, 5, 0, 1, 2);
        l->addWidget(normatizado("CbNaoExtrapolarDicotomicasNRM", "ImgNaoExtrapolarDicotomicasNRM",
                                 GBExtrapolacaoAvaliando, CbNaoExtrapolarDicotomicasNRM),
                     5, 2);
    }
    pi->addWidget(GBExtrapolacaoAvaliando, 1, 0, 2, 1);
    GBExtrapolacaoValorEstimado = Nomeado<QGroupBox>("GBExtrapolacaoValorEstimado", QStringLiteral(" Valor estimado "),
                                                     PanelExtrapolacaoInferencial);
    {
        const QString dica = QStringLiteral("  Define os limites permitidos para extrapolações do valor estimado em "
                                            "relação  \r\n  aos limites da variável dependente na amostra  ");
        GBExtrapolacaoValorEstimado->setToolTip(dica);
        auto* l = new QGridLayout(GBExtrapolacaoValorEstimado);
        SHExpValEstimado = info("SHExpValEstimado", GBExtrapolacaoValorEstimado, dica);
        l->addWidget(SHExpValEstimado, 0, 3, Qt::AlignRight);
        LabelLimYEstimadoSup = Rotulo(GBExtrapolacaoValorEstimado, QStringLiteral("% acima do limite superior:"));
        EditLimExtrapolacaoYEstimadoSup = real("EditLimExtrapolacaoYEstimadoSup", GBExtrapolacaoValorEstimado, 1);
        LabelLimYEstimadoInf = Rotulo(GBExtrapolacaoValorEstimado, QStringLiteral("% abaixo do limite inferior:"));
        EditLimExtrapolacaoYEstimadoInf = real("EditLimExtrapolacaoYEstimadoInf", GBExtrapolacaoValorEstimado, 1);
        l->addWidget(LabelLimYEstimadoSup, 0, 0);
        l->addWidget(EditLimExtrapolacaoYEstimadoSup, 0, 1);
        l->addWidget(LabelLimYEstimadoInf, 1, 0);
        l->addWidget(EditLimExtrapolacaoYEstimadoInf, 1, 1);
        l->addWidget(normatizado("CBExtLimitesAmostraisNRM", "ImgExtLimitesAmostraisNRM", GBExtrapolacaoValorEstimado,
                                 CBExtLimitesAmostraisNRM),
                     0, 2, 2, 1);
    }
    pi->addWidget(GBExtrapolacaoValorEstimado, 1, 1);
    GBExtrYEstimadoLimAmost =
        Nomeado<QGroupBox>("GBExtrYEstimadoLimAmost", QStringLiteral(" Valor estimado nos limites amostrais "),
                           PanelExtrapolacaoInferencial);
    {
        const QString dica = QStringLiteral(
            "  Para cada variável independente, calcula-se o valor estimado usando os valores mínimo e máximo desta "
            "variável  \r\n  encontrados na amostra, mantendo-se os valores do objeto avaliando para as demais "
            "variáveis independentes.  \r\n  Compara-se cada resultado com o valor estimado do objeto sob "
            "avaliação. A diferença percentual entre os valores   \r\n  calculados e o valor estimado do objeto sob "
            "avaliação deve estar dentro dos limites percentuais informados.  \r\n\r\n  Esta análise de "
            "extrapolações sempre estará habilitada, uma vez que o valor calculado nos limites das variáveis  \r\n  "
            "independentes sempre resultará em um valor inferior ou superior ao valor estimado. \r\n  Caso não deseje "
            "incluir no relatório, use a configuração do item para ocultá-lo.  ");
        GBExtrYEstimadoLimAmost->setToolTip(dica);
        auto* l = new QGridLayout(GBExtrYEstimadoLimAmost);
        ShExpLimAmostrais = info("ShExpLimAmostrais", GBExtrYEstimadoLimAmost, dica);
        l->addWidget(ShExpLimAmostrais, 0, 3, Qt::AlignRight);
        // These two limits do not depend on the choice made at the top of the page:
        // AjustaExtrapolacoes leaves them enabled, and ValidaValores checks the lower one in
        // inferential mode whichever option is ticked.
        EditLimiteSupLimitesAmostrais = real("EditLimiteSupLimitesAmostrais", GBExtrYEstimadoLimAmost, 1);
        EditValorInfLimitesAmostrais = real("EditValorInfLimitesAmostrais", GBExtrYEstimadoLimAmost, 1);
        l->addWidget(Rotulo(GBExtrYEstimadoLimAmost, QStringLiteral("% acima do valor estimado:")), 0, 0);
        l->addWidget(EditLimiteSupLimitesAmostrais, 0, 1);
        l->addWidget(Rotulo(GBExtrYEstimadoLimAmost, QStringLiteral("% abaixo do valor estimado:")), 1, 0);
        l->addWidget(EditValorInfLimitesAmostrais, 1, 1);
        l->addWidget(normatizado("CBExtValorYLimitesAmostraisNRM", "ImgExtValorYLimitesAmostraisNRM",
                                 GBExtrYEstimadoLimAmost, CBExtValorYLimitesAmostraisNRM),
                     0, 2, 2, 1);
    }
    pi->addWidget(GBExtrYEstimadoLimAmost, 2, 1);
    pi->setColumnStretch(0, 3);
    pi->setColumnStretch(1, 2);
    pi->setRowStretch(3, 1);
    // With a fixed vertical policy the row of choices stays at its natural height, and the spare
    // space goes to the stretch row below the groups.
    PanelSelecaoExtrapolacao->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TFSignificancias::criaExtrapolacaoDescritiva() {
    PanelExtrapolacaoDescritiva = new QWidget(PaginaExtrapolacoes);
    Nomeia(PanelExtrapolacaoDescritiva, "PanelExtrapolacaoDescritiva");
    {
        auto* pd = new QVBoxLayout(PanelExtrapolacaoDescritiva);
        pd->setContentsMargins(0, 0, 0, 0);
        GroupBoxIntervaloAdmissivel = Nomeado<QGroupBox>("GroupBoxIntervaloAdmissivel",
                                                         QStringLiteral(" Intervalo admissível de ajuste dos fatores "),
                                                         PanelExtrapolacaoDescritiva);
        auto* l = new QGridLayout(GroupBoxIntervaloAdmissivel);
        LabelIntervaloPorFator = Rotulo(GroupBoxIntervaloAdmissivel, QStringLiteral("Por fator, entre:"));
        // The factor limits are plain numbers, not percentages. They go to and from the record
        // without the division by 100 that the other limits have, so an interval from 0.5 to 2 is
        // stored as 0.5 and 2.
        EditIntervaloAjusteLimInferior = real("EditIntervaloAjusteLimInferior", GroupBoxIntervaloAdmissivel, 2);
        EditIntervaloAjusteLimSuperior = real("EditIntervaloAjusteLimSuperior", GroupBoxIntervaloAdmissivel, 2);
        LabelIntervaloPorConjunto =
            Rotulo(GroupBoxIntervaloAdmissivel, QStringLiteral("Pelo conjunto dos fatores, entre:"));
        EditIntervaloAjusteLimInferiorConj = real("EditIntervaloAjusteLimInferiorConj", GroupBoxIntervaloAdmissivel, 2);
        EditIntervaloAjusteLimSuperiorConj = real("EditIntervaloAjusteLimSuperiorConj", GroupBoxIntervaloAdmissivel, 2);
        l->addWidget(LabelIntervaloPorFator, 0, 0);
        l->addWidget(EditIntervaloAjusteLimInferior, 0, 1);
        l->addWidget(Rotulo(GroupBoxIntervaloAdmissivel, QStringLiteral("e")), 0, 2);
        l->addWidget(EditIntervaloAjusteLimSuperior, 0, 3);
        l->addWidget(normatizado("CBIntervaloAjustePorFatorNRM", "ImgIntervaloAjustePorFatorNRM",
                                 GroupBoxIntervaloAdmissivel, CBIntervaloAjustePorFatorNRM),
                     0, 4);
        l->addWidget(LabelIntervaloPorConjunto, 1, 0);
        l->addWidget(EditIntervaloAjusteLimInferiorConj, 1, 1);
        l->addWidget(Rotulo(GroupBoxIntervaloAdmissivel, QStringLiteral("e")), 1, 2);
        l->addWidget(EditIntervaloAjusteLimSuperiorConj, 1, 3);
        l->addWidget(normatizado("CBIntervaloAjustePorConjFatoresNRM", "ImgIntervaloAjustePorConjFatoresNRM",
                                 GroupBoxIntervaloAdmissivel, CBIntervaloAjustePorConjFatoresNRM),
                     1, 4);
        CBPermiteFatoresQQValor =
            Nomeado<QCheckBox>("CBPermiteFatoresQQValor", QStringLiteral("Permitir fatores de qualquer valor"),
                               GroupBoxIntervaloAdmissivel);
        l->addWidget(CBPermiteFatoresQQValor, 2, 0, 1, 4);
        l->addWidget(normatizado("CBFatoresDeQQValorNRM", "ImgFatoresDeQQValorNRM", GroupBoxIntervaloAdmissivel,
                                 CBFatoresDeQQValorNRM),
                     2, 4);
        pd->addWidget(GroupBoxIntervaloAdmissivel);
        pd->addStretch();
    }
}

void TFSignificancias::criaRodape(QVBoxLayout* raiz) {
    // --- bottom: the notice and the two commands
    auto* baixo = new QHBoxLayout;
    // The notice and its two buttons sit in one panel so that mostraAviso can hide them together.
    PanelMensagemAlerta = new QWidget(this);
    Nomeia(PanelMensagemAlerta, "PanelMensagemAlerta");
    {
        auto* l = new QHBoxLayout(PanelMensagemAlerta);
        l->setContentsMargins(0, 0, 0, 0);
        LabelMensagemAlerta = new QLabel(PanelMensagemAlerta);
        Nomeia(LabelMensagemAlerta, "LabelMensagemAlerta");
        // The notice answers the mouse through eventFilter, and does so while it says that the
        // validation is outdated; the modified notice has no click of its own.
        LabelMensagemAlerta->installEventFilter(this);
        l->addWidget(LabelMensagemAlerta, 1);
        BtnGravaCriterios = new QPushButton(QStringLiteral("Grava tabela atual com os\r\ncritérios aqui selecionados")
                                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                            PanelMensagemAlerta);
        Nomeia(BtnGravaCriterios, "BtnGravaCriterios");
        BtnGravaCriterios->setToolTip(QStringLiteral("Grava TODOS os valores de significâncias, confianças e demais "
                                                     "limites de testes\r\nna tabela de critérios atualmente "
                                                     "selecionada."));
        BtnRestauraCriterios = new QPushButton(
            QStringLiteral("Restaura os valores anteriores\n(quando esta janela foi ativada)"), PanelMensagemAlerta);
        Nomeia(BtnRestauraCriterios, "BtnRestauraCriterios");
        BtnRestauraCriterios->setToolTip(QStringLiteral(
            "Restaura os valores de significâncias, confianças e demais limites de testes que\r\nhavia na tabela de "
            "critérios atualmente selecionada, quando esta janela foi ativada.\r\nAtenção: se os valores tiverem "
            "sido previamente gravados, (pressionando o botão\r\n             [Gravar tabela atual com os "
            "critérios aqui selecionados]), apenas os valores\r\n             alterados depois disso serão "
            "restaurados"));
        l->addWidget(BtnGravaCriterios);
        l->addWidget(BtnRestauraCriterios);
    }
    baixo->addWidget(PanelMensagemAlerta, 1);
    SBSelecionar = new QPushButton(QStringLiteral("Usar valores selecionados\nnos cálculos estatísticos  "), this);
    Nomeia(SBSelecionar, "SBSelecionar");
    SBSelecionar->setToolTip(QStringLiteral("   Confirma os valores informados para as significâncias, confianças e "
                                            "demais limites de testes.  \r\n   Estes valores serão automaticamente "
                                            "gravados na tabela de critérios atualmente selecionada."));
    SBCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Nomeia(SBCancelar, "SBCancelar");
    SBCancelar->setToolTip(QStringLiteral(
        "Cancela todas as alterações na tabela de critérios selecionada e restaura os valores anteriores antes de "
        "fechar a janela.\r\nAtenção: se os valores tiverem sido previamente gravados, (pressionando o botão "
        "[Gravar critérios modificados]),\r\n         apenas os valores alterados depois disso serão restaurados "
        "com o botão [cancelar]"));
    // Push buttons in a QDialog are auto-default, so Enter typed in a field would press one of
    // them. Switching that off works together with keyPressEvent, which swallows Enter, to keep a
    // table from being confirmed or saved by accident.
    for (auto* b : {SBSelecionar, SBCancelar, BtnGravaCriterios, BtnRestauraCriterios}) b->setAutoDefault(false);
    baixo->addWidget(SBSelecionar);
    baixo->addWidget(SBCancelar);
    raiz->addLayout(baixo);
}

void TFSignificancias::criaAcoesEMenus() {
    // --- actions and menus
    auto acao = [&](const char* nome, std::function<void()> f) {
        auto* a = new QAction(this);
        Nomeia(a, nome);
        connect(a, &QAction::triggered, this, [f] { f(); });
        addAction(a);
        return a;
    };
    actConfirmar = acao("actConfirmar", [this] { Confirmar(); });
    ActCancelar = acao("ActCancelar", [this] { done(mrCancel); });
    ActGravarCritModif = acao("ActGravarCritModif", [this] { GravarCriteriosModificados(); });
    ActRestauraCriterios = acao("ActRestauraCriterios", [this] { RestauraCriterios(); });
    ActCriarnovo = acao("ActCriarnovo", [this] { CriarNovaTabela(); });
    ActRenomearRegras = acao("ActRenomearRegras", [this] { RenomearTabela(); });
    ActExcuirRegras = acao("ActExcuirRegras", [this] { MostraMenuExcluir(); });
    // Clicking the button triggers the action, and the button's enabled state follows the
    // action's. Code that has to block a command therefore disables the action, as showEvent does
    // for a locked sheet, and the button follows by itself.
    auto liga = [](QAbstractButton* b, QAction* a) {
        QObject::connect(b, &QAbstractButton::clicked, a, &QAction::trigger);
        QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    };
    liga(SBSelecionar, actConfirmar);
    liga(SBCancelar, ActCancelar);
    liga(BtnGravaCriterios, ActGravarCritModif);
    liga(BtnRestauraCriterios, ActRestauraCriterios);
    liga(SBCriarNovo, ActCriarnovo);
    liga(SBRenomear, ActRenomearRegras);
    liga(SBExcluir, ActExcuirRegras);

    PopUpListaExcluir = new QMenu(this);
    Nomeia(PopUpListaExcluir, "PopUpListaExcluir");
    PopMenuRestaurar = new QMenu(this);
    Nomeia(PopMenuRestaurar, "PopMenuRestaurar");
    RestaurarValoresCertificados_ = PopMenuRestaurar->addAction(
        QStringLiteral("Restaurar valores validados de significâncias/confianças/critérios"));
    Nomeia(RestaurarValoresCertificados_, "RestaurarValoresCertificados_");
    NoHaValoresCertificados_ =
        PopMenuRestaurar->addAction(QStringLiteral("Não há valores validados disponíveis para esta tabela"));
    Nomeia(NoHaValoresCertificados_, "NoHaValoresCertificados_");
    // Disabled items serve as plain information: MostraMenuRestaurar shows one of them when there
    // is nothing to restore.
    NoHaValoresCertificados_->setEnabled(false);
    SignificanciasAtualizadasMenu = PopMenuRestaurar->addAction(
        QStringLiteral("Significâncias/confianças/critérios estão de acordo com valores validados disponíveis"));
    Nomeia(SignificanciasAtualizadasMenu, "SignificanciasAtualizadasMenu");
    SignificanciasAtualizadasMenu->setEnabled(false);
    ItemMenuAtualizarTabelas = PopMenuRestaurar->addAction(
        QStringLiteral("Atualizar as tabelas de significâncias, confianças e critérios para a versão mais recente"));
    Nomeia(ItemMenuAtualizarTabelas, "ItemMenuAtualizarTabelas");
    connect(RestaurarValoresCertificados_, &QAction::triggered, this, [this] { RestaurarValoresCertificados(); });
    // Result 8 closes the dialog asking for the tables to be updated. AbreTabelaDeCriterios passes
    // it on unchanged, and done treats it as not confirmed, so pending deletions are undone.
    connect(ItemMenuAtualizarTabelas, &QAction::triggered, this, [this] { done(8); });

    TimerBlink = new QTimer(this);
    // The title colour changes once a second, a full cycle taking two. The timer is only created
    // here; showEvent starts it if a group was chosen, done stops it, and it stops itself when no
    // group is highlighted any more.
    TimerBlink->setInterval(1000);
    connect(TimerBlink, &QTimer::timeout, this, [this] {
        if (!GrupoDestacado) {
            TimerBlink->stop();
            return;
        }
        piscaAceso_ = !piscaAceso_;
        GrupoDestacado->setStyleSheet(piscaAceso_ ? kGrupoAceso : QString());
    });
}

void TFSignificancias::ligaMudancas() {
    // --- change handlers
    for (QWidget* w : editsDeValor_) {
        // The cast holds because real and inteiro are the two places that add to the list, and
        // what they create are line edits.
        auto* e = static_cast<QLineEdit*>(w);
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            if (e != EditIntervaloAjusteLimInferior && e != EditIntervaloAjusteLimSuperior &&
                e != EditIntervaloAjusteLimInferiorConj && e != EditIntervaloAjusteLimSuperiorConj) {
                // The sentence agrees with the number typed in its gap: a count of 1 gives the
                // singular, anything else, zero included, gives the plural.
                LabelNumVariaveisPodemExtrapolar->setText(
                    EditNumVariaveisPodemExtrapolar->Valor() == 1
                        ? QStringLiteral("Até                variável pode extrapolar")
                        : QStringLiteral("Até                variáveis podem extrapolar"));
                if (e == EditMultNAmostragens || e == EditSomaNAmostragens) AtualizaTextoMinimoDeAmostra();
                // While the copy box is ticked, a change in a qualitative field has to reach the
                // dichotomous column at once; with it unticked the call copies nothing and just
                // sets the enabled states again.
                if (e == EditNumMinElQualitativas || e == EditPorcentoMinElQualitativas ||
                    e == EditNumSufElQualitativas)
                    copiaQualitativasParaDicotomicas();
            }
            mudou();
        });
        // The filter is what stops plus and minus signs typed in these fields.
        w->installEventFilter(this);
    }
    // The general handler is connected before the specific ones further down, and Qt runs slots in
    // the order they were connected. For a box that has both, the comparison with the record runs
    // first and the dependent controls are adjusted afterwards.
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        if (c == CBSaneamentoAutomatico) continue;
        connect(c, &QCheckBox::toggled, this, [this] {
            atualizaImagensNorma();
            mudou();
        });
    }
    // When a choice moves, toggled fires twice, once for the button that is cleared and once for
    // the one that is set. Reacting to the set one gives one comparison for each change, made with
    // a button already down.
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) mudou();
        });
    connect(ComboSigArley, &QComboBox::currentIndexChanged, this, [this] { mudou(); });
    connect(CBAmplitudeSemLimite, &QCheckBox::toggled, this, [this](bool m) {
        EditTAmplitudeLimSuperior->setVisible(!m);
        LabelAmplitude->setVisible(!m);
    });
    // These handlers change which controls are enabled, so the functions they call end by
    // redrawing the norm pictures; the redraw made earlier by the general handler came too soon
    // for that.
    connect(CBTodasVarPodemExtrapolar, &QCheckBox::toggled, this, [this] { AjustaExtrapolacoes(); });
    connect(CBCopiarConfQualitivas, &QCheckBox::toggled, this, [this] { copiaQualitativasParaDicotomicas(); });
    connect(CBNMinQualitativas, &QCheckBox::toggled, this, [this] { copiaQualitativasParaDicotomicas(); });
    connect(CBNPorcentoQualitativas, &QCheckBox::toggled, this, [this] { copiaQualitativasParaDicotomicas(); });
    connect(CBPermiteFatoresQQValor, &QCheckBox::toggled, this, [this] { ajustaPermiteFatores(); });
    for (auto* r : {RBExtrapolacaoAdmitida, RBExtrapolacaoAdmitidaComLimites, RBExtrapolacaoNaoAdmitida})
        connect(r, &QRadioButton::toggled, this, [this] { AjustaExtrapolacoes(); });
    auto paginaDoSaneamento = [this] {
        // The page is worked out from the buttons and not from the signal, so it does not matter
        // which of the two toggles arrives last. Page 0 also covers a moment when no button is
        // down.
        const int p = RBMedia->isChecked() ? 1 : RBChauvenet->isChecked() ? 2 : RBArley->isChecked() ? 3 : 0;
        NBCritSaneamento->setCurrentIndex(p);
    };
    for (auto* r : {RBDesvioPadrao, RBMedia, RBChauvenet, RBArley})
        connect(r, &QRadioButton::toggled, this, paginaDoSaneamento);
    // The signal is clicked and not toggled, so that setting the box from code, as
    // AjustaModalidade and the end of this handler do, does not run the sanitation command.
    connect(CBSaneamentoAutomatico, &QCheckBox::clicked, this, [this] {
        // A copy: the command may take the hook out while it runs.
        if (const TSaneamentoAutomatico saneamento = SaneamentoAutomatico()) {
            saneamento();
        } else {
            // With no hook installed the absence is reported and the handler just flips the stored
            // option. Modality 0 uses SaneamentoAutomaticoI and the key SnAuI, the other modes use
            // SaneamentoAutomaticoD and SnAuD; the value goes to the configuration file if one is
            // open.
            LigacaoAusente("criterios.ExecutaSaneamentoAutomatico");
            if (modalidade_) {
                uint8_t& opcao =
                    modalidade() == 0 ? modalidade_->SaneamentoAutomaticoI : modalidade_->SaneamentoAutomaticoD;
                opcao = opcao ? 0 : 1;
                if (IniPrincipal)
                    IniPrincipal->WriteBool(QStringLiteral("OrvanVIZI"),
                                            modalidade() == 0 ? QStringLiteral("SnAuI") : QStringLiteral("SnAuD"),
                                            opcao != 0);
            }
        }
        // The box is set again from the state in force instead of trusting the click. If the
        // command was refused, or there is no mode record to change, the tick returns to what is
        // really active.
        CBSaneamentoAutomatico->setChecked(saneamentoAutomaticoAtivo() != 0);
    });
    // activated fires when the user picks an item, not when code changes the index, so selecting a
    // row from code does not reload a table.
    connect(ComboCriterios, &QComboBox::activated, this, [this](int i) { ComboCriteriosSelecionado(i); });
}

TFSignificancias::~TFSignificancias() = default;

// ---------------------------------------------------------------------------------------------------------------
// The list of tables

void TFSignificancias::PreencheLista() {
    ListaTabelasDeCriterios(modalidade(), Entradas, estado_.TabelasComValidacaoDesatualizada);
    // insereEntrada looks for its place with the same comparison, so the order made here is a
    // precondition for it. Entries with equal names keep the order in which they were listed.
    std::stable_sort(Entradas.begin(), Entradas.end(), [](const TItemDeCriterios& a, const TItemDeCriterios& b) {
        return QString::localeAwareCompare(a.Texto, b.Texto) < 0;
    });
    ComboCriterios->blockSignals(true);
    ComboCriterios->clear();
    for (const TItemDeCriterios& item : Entradas) ComboCriterios->addItem(imagemDoEstado(item.Objeto), item.Texto);
    // A combo box selects the first item by itself when items are added to an empty list. Clearing
    // the index avoids showing a table that was not loaded.
    ComboCriterios->setCurrentIndex(-1);
    ComboCriterios->setMaxVisibleItems(Entradas.size() < 4 ? 4 : 8);
    ComboCriterios->blockSignals(false);
    alargaLista();
}

void TFSignificancias::alargaLista() {
    // The drop-down shows whole names even when the box is narrower than the longest one.
    const QFontMetrics fm(ComboCriterios->font());
    int largura = ComboCriterios->width();
    // The width starts from the box itself, so the list is not asked to be narrower than it. A
    // name of 400 pixels asks for 460, the extra 60 leaving room for the state picture and the
    // margins.
    for (const TItemDeCriterios& item : Entradas) largura = std::max(largura, fm.horizontalAdvance(item.Texto) + 60);
    ComboCriterios->view()->setMinimumWidth(largura);
}

void TFSignificancias::insereEntrada(const TItemDeCriterios& item) {
    // Finds the first entry that sorts after the new one; a name equal to an existing one goes
    // behind it, and with no later entry the new one goes to the end. The same position is then
    // used in Entradas and in the combo box, which keeps the two lists aligned.
    auto pos = std::find_if(Entradas.begin(), Entradas.end(), [&](const TItemDeCriterios& e) {
        return QString::localeAwareCompare(item.Texto, e.Texto) < 0;
    });
    const int indice = int(pos - Entradas.begin());
    Entradas.insert(pos, item);
    ComboCriterios->blockSignals(true);
    ComboCriterios->insertItem(indice, imagemDoEstado(item.Objeto), item.Texto);
    ComboCriterios->setMaxVisibleItems(Entradas.size() < 4 ? 4 : 8);
    ComboCriterios->blockSignals(false);
    alargaLista();
    selecionaItem(indice);
}

// Changes the selected row without emitting signals and without loading anything. With index -1
// nothing is selected, and the state text and picture are hidden because there is no table for
// them to describe.
void TFSignificancias::selecionaItem(int indice) {
    ComboCriterios->blockSignals(true);
    ComboCriterios->setCurrentIndex(indice);
    ComboCriterios->blockSignals(false);
    const bool selecionado = indice >= 0;
    PanelSituacaoNorma->setVisible(selecionado);
    ImgEstadoNorma->setVisible(selecionado);
}

// The match is exact, capitals included, and the first entry with that text wins. The -1 returned
// when there is none can be passed on to selecionaItem, which then clears the selection.
int TFSignificancias::IndiceDoTexto(const QString& texto) const {
    for (size_t i = 0; i < Entradas.size(); ++i)
        if (Entradas[i].Texto == texto) return int(i);
    return -1;
}

// An index outside the list gives an empty path, so callers have to check the index before they
// write to the result.
QString TFSignificancias::ArquivoDaTabela(int indice) const {
    if (indice < 0 || indice >= int(Entradas.size())) return {};
    return criterios::PastaDasTabelas() + Entradas[size_t(indice)].Objeto.Arquivo;
}

void TFSignificancias::ComboCriteriosSelecionado(int indice) {
    if (indice < 0 || indice >= int(Entradas.size())) return;
    // By now the combo box already shows the new row, so the previous table is found through the
    // name in the active record. Picking that same table again returns early and leaves unsaved
    // edits on the screen.
    const int atual = IndiceDoTexto(estado_.CriteriosAtivos.Dcr);
    if (indice == atual) return;
    // The file is read into a copy, so a failed read leaves the active record as it was, and the
    // selection goes back to the table that record belongs to.
    tRegCriterios lido = estado_.CriteriosAtivos;
    if (!LeTabelaDeCriterios(lido, Entradas[size_t(indice)].Objeto.Arquivo)) {
        Servicos().MostraErro(QStringLiteral("Ocorreu um erro durante a leitura dos critérios definidos em \"") +
                              Entradas[size_t(indice)].Texto + QStringLiteral("\".\r\n\r\n") +
                              QStringLiteral("Por favor, feche a janela de seleção de critérios e abra novamente antes "
                                             "para selecionar uma nova tabela de critérios"));
        selecionaItem(atual);
        return;
    }
    // The active record is replaced before the controls are filled because MostraCriterios ends by
    // comparing the two; in the other order the fresh values would be held against the old table.
    estado_.CriteriosAtivos = lido;
    MostraCriterios(estado_.CriteriosAtivos);
    selecionaItem(indice);
    AtualizaSituacaoDaNorma();
}

// ---------------------------------------------------------------------------------------------------------------
// The record and the controls

void TFSignificancias::MostraCriterios(const tRegCriterios& c) {
    // Filling the controls fires their change handlers one after the other. While this flag is up
    // mudou returns at once, so a form that is half old and half new is not compared with the
    // record.
    Carregando = true;
    selecionaItem(IndiceDoTexto(c.Dcr));
    // The record keeps fractions and the screen shows percentages: 0.05 is shown as 5.
    // LeCriteriosDoFormulario divides by 100 on the way back, and the two lists of fields have to
    // stay in step.
    mostra(EditTCoefCor, c.stcc * 100);
    mostra(EditFModelo, c.sfm * 100);
    mostra(EditTRegrUni, c.stru * 100);
    mostra(EditTRegrBi, c.strb * 100);
    mostra(EditSigSequencias, c.sseq * 100);
    mostra(EditSigFOutliers, c.sfo * 100);
    mostra(EditConftRegr, c.ctr * 100);
    mostra(EditTValorEstimado, c.ctve * 100);
    mostra(EditTAmplitudeLimSuperior, c.cals * 100);
    // The level is rounded to a whole percent before it is matched, since 0.15 times 100 need not
    // be exactly 15 in floating point. A level with no button of its own shows as 20 %.
    switch (int(std::lround(c.sk * 100))) {
    case 1: RBKS1->setChecked(true); break;
    case 5: RBKS5->setChecked(true); break;
    case 10: RBKS10->setChecked(true); break;
    case 15: RBKS15->setChecked(true); break;
    default: RBKS20->setChecked(true);
    }
    // A level that is none of the three leaves the choice as it was.
    switch (int(std::lround(c.sdw * 1000))) {
    case 10: RBDW1->setChecked(true); break;
    case 25: RBDW2_5->setChecked(true); break;
    case 50: RBDW5->setChecked(true); break;
    default: break;
    }
    // The stored percentage is placed in a band rather than matched: below 1 selects 0,1 %, from 1
    // to below 5 selects 1 %, from 5 to below 10 selects 5 %, and 10 or more selects 10 %. A
    // stored 7 is thus shown as 5 %.
    ComboSigArley->setCurrentIndex(c.parmSanArley < 1 ? 3 : c.parmSanArley < 5 ? 2 : c.parmSanArley >= 10 ? 0 : 1);
    switch (c.critSan) {
    case 1: RBMedia->setChecked(true); break;
    case 2: RBChauvenet->setChecked(true); break;
    case 3: RBArley->setChecked(true); break;
    default: RBDesvioPadrao->setChecked(true);
    }
    // A value outside 0 to 3 opens page 0, in agreement with the default branch above, which ticks
    // the standard deviation.
    NBCritSaneamento->setCurrentIndex(c.critSan >= 0 && c.critSan <= 3 ? c.critSan : 0);
    mostra(EditSaneaDesvio, c.parmSanDPadrao);
    mostra(EditSaneaMedia, c.parmSanMedia);

    CBtcorrelacao->setChecked(c.ntcc);
    CBtRegrUni->setChecked(c.ntru);
    CBDurbin->setChecked(c.ndw);
    CBzSeq->setChecked(c.nseq);
    CBFModelo->setChecked(c.nfm);
    CBtRegrBi->setChecked(c.ntrb);
    CBOutCook->setChecked(c.nfo);
    CBkolmogorov->setChecked(c.nk);
    CBConfRegr->setChecked(c.nctr);
    CBConfEst->setChecked(c.ncve);
    CBAmplitudeSemLimite->setChecked(c.nasl);
    CBAmplitudePrecisao->setChecked(c.namp);
    CBSaneaNormatizado->setChecked(c.nsan);

    EditMultNAmostragens->DefineValor(c.mna);
    EditSomaNAmostragens->DefineValor(c.sna);
    CBNAmostragens->setChecked(c.nnam);
    EditNumMinElQualitativas->DefineValor(c.Mcn_NMQ);
    CBNMinQualitativas->setChecked(c.Mcn_MQN);
    EditPorcentoMinElQualitativas->DefineValor(c.Mcn_PMQ);
    EditNumSufElQualitativas->DefineValor(c.Mcn_PSQ);
    CBNPorcentoQualitativas->setChecked(c.Mcn_PQN);
    CBCopiarConfQualitivas->setChecked(c.Mcn_CCQ);
    EditNumMinElDicotomicas->DefineValor(c.Mcn_NMD);
    CBNMinDicotomicas->setChecked(c.Mcn_MDN);
    EditPorcentoMinElDicotomicas->DefineValor(c.Mcn_PMD);
    EditNumSufElDicotomicas->DefineValor(c.Mcn_NSD);
    CBNPorcentoDicotomicas->setChecked(c.Mcn_PDN);

    (c.cena == 0   ? RBExtrapolacaoNaoAdmitida
     : c.cena == 1 ? RBExtrapolacaoAdmitidaComLimites
                   : RBExtrapolacaoAdmitida)
        ->setChecked(true);
    CBExtrapolacaoNRM->setChecked(c.cext);
    EditNumVariaveisPodemExtrapolar->DefineValor(c.neav);
    CBTodasVarPodemExtrapolar->setChecked(c.ctvpe);
    CBQuantasVariaveisPodemExtrapolarNRM->setChecked(c.ceav);
    mostra(EditLimExtrapolacaoAvaliandoSup, c.neva * 100);
    mostra(EditLimExtrapolacaoAvaliandoInf, c.nevainf * 100);
    CBLimitesExtrapolacaoIndepNRM->setChecked(c.ceba);
    CbNaoExtrapolarQualitativas->setChecked(c.cneq);
    CbNaoExtrapolarDicotomicas->setChecked(c.cned);
    CbNaoExtrapolarQualitativasNRM->setChecked(c.cneqN);
    CbNaoExtrapolarDicotomicasNRM->setChecked(c.cnedN);
    mostra(EditLimExtrapolacaoYEstimadoSup, c.nelavs * 100);
    mostra(EditLimExtrapolacaoYEstimadoInf, c.nelavi * 100);
    CBExtLimitesAmostraisNRM->setChecked(c.nela);
    mostra(EditLimiteSupLimitesAmostrais, c.neelvs * 100);
    mostra(EditValorInfLimitesAmostrais, c.neelvI * 100);
    CBExtValorYLimitesAmostraisNRM->setChecked(c.neel);
    mostra(EditIntervaloAjusteLimInferior, c.ciai);
    mostra(EditIntervaloAjusteLimSuperior, c.cias);
    CBIntervaloAjustePorFatorNRM->setChecked(c.niaj);
    mostra(EditIntervaloAjusteLimInferiorConj, c.evaic);
    mostra(EditIntervaloAjusteLimSuperiorConj, c.evasc);
    CBIntervaloAjustePorConjFatoresNRM->setChecked(c.nvia);
    CBPermiteFatoresQQValor->setChecked(c.nfqqv);
    CBFatoresDeQQValorNRM->setChecked(c.npef);

    // The dependent controls are set explicitly here and in the calls below because toggled fires
    // just when a box changes. If the new record has the same tick as the previous one, no handler
    // has run.
    EditTAmplitudeLimSuperior->setVisible(!c.nasl);
    LabelAmplitude->setVisible(!c.nasl);
    AjustaExtrapolacoes();
    ajustaPermiteFatores();
    // The dichotomous fields were just loaded from their own stored values. With the copy box
    // ticked this call overwrites them with the qualitative ones: stored minimums of 3 and 5 end
    // up as 3 and 3 on the screen.
    copiaQualitativasParaDicotomicas();
    AtualizaTextoMinimoDeAmostra();
    atualizaImagensNorma();
    mostraAviso(avOculto);
    // The flag has to come down before the next call, because AtualizaSituacaoDaNorma returns
    // without doing anything while it is up.
    Carregando = false;
    AtualizaSituacaoDaNorma();
}

// Writes the fields that have a control and leaves the rest of the record alone, among them the
// marks K1, K2 and K3 and the validation version. Callers therefore pass a record that already
// holds those, normally a copy of the active one or the active one itself.
void TFSignificancias::LeCriteriosDoFormulario(tRegCriterios& c) const {
    // The name comes from the selected row, cut to 70 characters. With no row selected it is
    // empty, so a caller that is creating a table must set Dcr after this call.
    c.Dcr = ComboCriterios->currentText().left(70);
    c.stcc = le(EditTCoefCor) / 100;
    c.sfm = le(EditFModelo) / 100;
    c.stru = le(EditTRegrUni) / 100;
    c.strb = le(EditTRegrBi) / 100;
    c.sseq = le(EditSigSequencias) / 100;
    c.sfo = le(EditSigFOutliers) / 100;
    c.ctr = le(EditConftRegr) / 100;
    c.ctve = le(EditTValorEstimado) / 100;
    c.cals = le(EditTAmplitudeLimSuperior) / 100;
    // The last alternative stands for the 20 % button, so that level is also the answer if no
    // button were down. The Durbin-Watson line below falls back to 5 % in the same way.
    c.sk = RBKS1->isChecked()    ? 0.01
           : RBKS5->isChecked()  ? 0.05
           : RBKS10->isChecked() ? 0.10
           : RBKS15->isChecked() ? 0.15
                                 : 0.20;
    c.sdw = RBDW1->isChecked() ? 0.01 : RBDW2_5->isChecked() ? 0.025 : 0.05;
    c.critSan = RBDesvioPadrao->isChecked() ? 0
                : RBMedia->isChecked()      ? 1
                : RBArley->isChecked()      ? 3
                : RBChauvenet->isChecked()  ? 2
                                            : 0;
    // The reverse of the bands used when loading: index 1 gives 5, 2 gives 1, 3 gives 0.1. Index
    // 0, and no selection at all, gives 10.
    switch (ComboSigArley->currentIndex()) {
    case 1: c.parmSanArley = 5; break;
    case 2: c.parmSanArley = 1; break;
    case 3: c.parmSanArley = 0.1; break;
    default: c.parmSanArley = 10;
    }
    c.parmSanDPadrao = le(EditSaneaDesvio);
    c.parmSanMedia = le(EditSaneaMedia);
    c.ntcc = CBtcorrelacao->isChecked();
    c.ntru = CBtRegrUni->isChecked();
    c.ndw = CBDurbin->isChecked();
    c.nseq = CBzSeq->isChecked();
    c.nfm = CBFModelo->isChecked();
    c.ntrb = CBtRegrBi->isChecked();
    c.nfo = CBOutCook->isChecked();
    c.nk = CBkolmogorov->isChecked();
    c.nctr = CBConfRegr->isChecked();
    c.ncve = CBConfEst->isChecked();
    c.nasl = CBAmplitudeSemLimite->isChecked();
    c.namp = CBAmplitudePrecisao->isChecked();
    c.nsan = CBSaneaNormatizado->isChecked();
    c.mna = leInteiro(EditMultNAmostragens);
    c.sna = leInteiro(EditSomaNAmostragens);
    c.nnam = CBNAmostragens->isChecked();
    c.Mcn_NMQ = leInteiro(EditNumMinElQualitativas);
    c.Mcn_MQN = CBNMinQualitativas->isChecked();
    c.Mcn_PMQ = leInteiro(EditPorcentoMinElQualitativas);
    c.Mcn_PSQ = leInteiro(EditNumSufElQualitativas);
    c.Mcn_PQN = CBNPorcentoQualitativas->isChecked();
    c.Mcn_NMD = leInteiro(EditNumMinElDicotomicas);
    c.Mcn_MDN = CBNMinDicotomicas->isChecked();
    c.Mcn_PMD = leInteiro(EditPorcentoMinElDicotomicas);
    c.Mcn_NSD = leInteiro(EditNumSufElDicotomicas);
    c.Mcn_PDN = CBNPorcentoDicotomicas->isChecked();
    c.Mcn_CCQ = CBCopiarConfQualitivas->isChecked();
    // The three buttons become 0 for not admitted, 1 for admitted with limits and 2 for admitted.
    // On loading, a value other than 0 and 1 shows as admitted, so it is read back as 2.
    c.cena = RBExtrapolacaoNaoAdmitida->isChecked() ? 0 : RBExtrapolacaoAdmitidaComLimites->isChecked() ? 1 : 2;
    c.cext = CBExtrapolacaoNRM->isChecked();
    c.neav = leInteiro(EditNumVariaveisPodemExtrapolar);
    c.ctvpe = CBTodasVarPodemExtrapolar->isChecked();
    c.ceav = CBQuantasVariaveisPodemExtrapolarNRM->isChecked();
    c.neva = le(EditLimExtrapolacaoAvaliandoSup) / 100;
    c.nevainf = le(EditLimExtrapolacaoAvaliandoInf) / 100;
    c.ceba = CBLimitesExtrapolacaoIndepNRM->isChecked();
    c.cneq = CbNaoExtrapolarQualitativas->isChecked();
    c.cned = CbNaoExtrapolarDicotomicas->isChecked();
    c.cneqN = CbNaoExtrapolarQualitativasNRM->isChecked();
    c.cnedN = CbNaoExtrapolarDicotomicasNRM->isChecked();
    c.nelavs = le(EditLimExtrapolacaoYEstimadoSup) / 100;
    c.nelavi = le(EditLimExtrapolacaoYEstimadoInf) / 100;
    c.nela = CBExtLimitesAmostraisNRM->isChecked();
    c.neelvs = le(EditLimiteSupLimitesAmostrais) / 100;
    c.neelvI = le(EditValorInfLimitesAmostrais) / 100;
    c.neel = CBExtValorYLimitesAmostraisNRM->isChecked();
    c.ciai = le(EditIntervaloAjusteLimInferior);
    c.cias = le(EditIntervaloAjusteLimSuperior);
    c.niaj = CBIntervaloAjustePorFatorNRM->isChecked();
    c.evaic = le(EditIntervaloAjusteLimInferiorConj);
    c.evasc = le(EditIntervaloAjusteLimSuperiorConj);
    c.nvia = CBIntervaloAjustePorConjFatoresNRM->isChecked();
    c.nfqqv = CBPermiteFatoresQQValor->isChecked();
    c.npef = CBFatoresDeQQValorNRM->isChecked();
}

bool TFSignificancias::FormularioIgualAoRegistro(const tRegCriterios& r) const {
    // The copy starts from the record itself, so fields without a control are equal from the
    // outset. The name is not among the values compared below: a different description does not
    // make the form count as modified.
    tRegCriterios f = r;
    LeCriteriosDoFormulario(f);
    const double reais[][2] = {{f.stcc * 100, r.stcc * 100},
                               {f.sfm * 100, r.sfm * 100},
                               {f.stru * 100, r.stru * 100},
                               {f.strb * 100, r.strb * 100},
                               {f.sseq * 100, r.sseq * 100},
                               {f.sfo * 100, r.sfo * 100},
                               {f.ctr * 100, r.ctr * 100},
                               {f.ctve * 100, r.ctve * 100},
                               {f.cals * 100, r.cals * 100},
                               {f.parmSanDPadrao, r.parmSanDPadrao},
                               {f.parmSanMedia, r.parmSanMedia},
                               {f.neva * 100, r.neva * 100},
                               {f.nevainf * 100, r.nevainf * 100},
                               {f.nelavs * 100, r.nelavs * 100},
                               {f.nelavi * 100, r.nelavi * 100},
                               {f.neelvs * 100, r.neelvs * 100},
                               {f.neelvI * 100, r.neelvI * 100},
                               {f.ciai, r.ciai},
                               {f.cias, r.cias},
                               {f.evaic, r.evaic},
                               {f.evasc, r.evasc}};
    for (const auto& par : reais)
        if (!quase(par[0], par[1])) return false;
    // The buttons are compared with the stored level and not with the level read back. A stored 3
    // % gives 30 and matches no button, so the form counts as different while a button is down.
    const long dw = std::lround(r.sdw * 1000);
    if (RBDW1->isChecked() != (dw == 10) || RBDW2_5->isChecked() != (dw == 25) || RBDW5->isChecked() != (dw == 50))
        return false;
    // A stored 12 % is shown as 20 % because that is the fallback; here it gives 12, which does
    // not agree with the 20 % button, so the difference is noticed.
    const long ks = std::lround(r.sk * 100);
    if (RBKS1->isChecked() != (ks == 1) || RBKS5->isChecked() != (ks == 5) || RBKS10->isChecked() != (ks == 10) ||
        RBKS15->isChecked() != (ks == 15) || RBKS20->isChecked() != (ks == 20))
        return false;
    // The values follow the order of the items in the combo box. A stored 7 is shown as 5 %, and
    // the difference of 2 is above the 0.01 allowed, so it counts as a change; so does a box with
    // nothing selected.
    static const double arley[] = {10, 5, 1, 0.1};
    const int ia = ComboSigArley->currentIndex();
    if (ia < 0 || std::fabs(arley[ia] - r.parmSanArley) > 0.01) return false;
    if (f.critSan != r.critSan) return false;
    const int inteiros[][2] = {{f.mna, r.mna},         {f.sna, r.sna},         {f.Mcn_NMQ, r.Mcn_NMQ},
                               {f.Mcn_PMQ, r.Mcn_PMQ}, {f.Mcn_PSQ, r.Mcn_PSQ}, {f.Mcn_NMD, r.Mcn_NMD},
                               {f.Mcn_PMD, r.Mcn_PMD}, {f.Mcn_NSD, r.Mcn_NSD}, {f.cena, r.cena},
                               {f.neav, r.neav}};
    for (const auto& par : inteiros)
        if (par[0] != par[1]) return false;
    const bool flags[][2] = {
        {f.ntcc, r.ntcc},       {f.nfm, r.nfm},         {f.ntru, r.ntru},       {f.ntrb, r.ntrb},
        {f.nseq, r.nseq},       {f.ndw, r.ndw},         {f.nk, r.nk},           {f.nfo, r.nfo},
        {f.nsan, r.nsan},       {f.nctr, r.nctr},       {f.ncve, r.ncve},       {f.nnam, r.nnam},
        {f.ceav, r.ceav},       {f.ceba, r.ceba},       {f.cext, r.cext},       {f.namp, r.namp},
        {f.nasl, r.nasl},       {f.nfqqv, r.nfqqv},     {f.npef, r.npef},       {f.niaj, r.niaj},
        {f.nvia, r.nvia},       {f.ctvpe, r.ctvpe},     {f.cneqN, r.cneqN},     {f.cnedN, r.cnedN},
        {f.cneq, r.cneq},       {f.cned, r.cned},       {f.nela, r.nela},       {f.neel, r.neel},
        {f.Mcn_MQN, r.Mcn_MQN}, {f.Mcn_PQN, r.Mcn_PQN}, {f.Mcn_MDN, r.Mcn_MDN}, {f.Mcn_PDN, r.Mcn_PDN},
        {f.Mcn_CCQ, r.Mcn_CCQ}};
    for (const auto& par : flags)
        if (par[0] != par[1]) return false;
    return true;
}

// The text is built from the active record, so edits in the fields that were not yet saved or
// confirmed do not appear in it. The leading colons call the free function of the same name;
// without them the member would be found instead.
void TFSignificancias::TextoDoCriterioDeSaneamento(QString& texto) const {
    ::TextoDoCriterioDeSaneamento(estado_.CriteriosAtivos, modalidade(), texto);
}

// ---------------------------------------------------------------------------------------------------------------
// Validation

void TFSignificancias::mostraFalhaDeValidacao(QWidget* edit, int pagina, const QString& sujeito, const QString& razao,
                                              const QString& faixa) {
    // The message is one sentence assembled from three parts: the subject follows "O valor", the
    // reason follows "não pode" and the range follows "coloque um valor". Texts passed in have to
    // fit those places, articles included.
    Servicos().MostraInformacao(QStringLiteral("     O valor ") + sujeito + QStringLiteral(" não pode ") + razao +
                                QStringLiteral(".     \r\n\r\n") + QStringLiteral("     Por favor, coloque um valor ") +
                                faixa + QStringLiteral(".\r\n"));
    // The page comes to the front first, because a field on a hidden page cannot visibly take the
    // focus. Its text is then selected so that typing replaces the refused value.
    NotebookPaginas->setCurrentIndex(pagina);
    auto* e = static_cast<QLineEdit*>(edit);
    e->selectAll();
    e->setFocus();
}

// Checks the fields, not the record, and stops at the first value out of range after showing the
// message and taking the user to it. A false result means the user has already been told, so the
// callers just return.
bool TFSignificancias::ValidaValores() {
    // Limits are in percent, as on the screen, and both ends are accepted. There is a separate
    // reason for each end because the message says which one was passed.
    struct Faixa {
        tEdit_Real* edit;
        int pagina;
        double minimo, maximo;
        const char* sujeito;
        const char* razaoMin;
        const char* razaoMax;
        const char* faixa;
    };
    const char* abaixo01 = "ser menor que 0,1 (%)";
    const char* acima999 = "ser superior a 99,9 (%)";
    const char* entre01 = "entre 0,1 (%) e 99,9 (%)";
    const Faixa significancias[] = {
        {EditTCoefCor, 0, 0.1, 99.9, "da significância do Teste t para Coeficiente de correlação", abaixo01, acima999,
         entre01},
        {EditFModelo, 0, 0.1, 99.9, "da significância do teste F, (Significância do Modelo)", abaixo01, acima999,
         entre01},
        {EditTRegrUni, 0, 0.1, 99.9, "da significância do teste t, (significância dos regressores Unicaudal)", abaixo01,
         acima999, entre01},
        {EditTRegrBi, 0, 0.1, 99.9, "da significância do teste t, (significância dos regressores bicaudal)", abaixo01,
         acima999, entre01},
        {EditSigSequencias, 0, 0.1, 99.9, "da significância do teste z de sequências", abaixo01, acima999, entre01},
        {EditSigFOutliers, 0, 0.1, 99.9, "da significância do teste F da distância de Cook", abaixo01, acima999,
         entre01},
        {EditConftRegr, 1, 25, 99.9, "do intervalo de confiança dos regressores", "ser menor que 25,0 (%)", acima999,
         "entre 25,0 (%) e 99,9 (%)"},
        {EditTValorEstimado, 1, 50, 99.9, "do intervalo de confiança do valor estimado", "ser menor que 50,0 (%)",
         acima999, "entre 50,0 (%) e 99,9 (%)"},
    };
    auto confere = [&](const Faixa& f) {
        // With the range 25 to 99.9, an entry of 24.9 fails with the reason for the minimum, 25
        // passes, and 100 fails with the reason for the maximum.
        const double v = le(f.edit);
        if (v < f.minimo || v > f.maximo) {
            mostraFalhaDeValidacao(f.edit, f.pagina, QString::fromUtf8(f.sujeito),
                                   QString::fromUtf8(v < f.minimo ? f.razaoMin : f.razaoMax),
                                   QString::fromUtf8(f.faixa));
            return false;
        }
        return true;
    };
    for (const Faixa& f : significancias)
        if (!confere(f)) return false;
    // The amplitude is checked only when it has a limit; with "Sem limite" ticked its edit is
    // hidden, and a message about it would point to a field the user cannot see.
    if (!CBAmplitudeSemLimite->isChecked() &&
        !confere({EditTAmplitudeLimSuperior, 1, 0.1, 99.9, "da amplitude do intervalo de confiança", abaixo01, acima999,
                  entre01}))
        return false;
    // Only the parameter of the chosen method is checked. Chauvenet has none and Arley's comes
    // from a fixed list, so neither has a test here.
    if (RBDesvioPadrao->isChecked() && le(EditSaneaDesvio) < 0.1) {
        mostraFalhaDeValidacao(EditSaneaDesvio, 2,
                               QStringLiteral("dos limites para saneamento amostral pelo desvio padrão"),
                               QStringLiteral("ser menor que 0,1 (× Desvio Padrão)"),
                               QStringLiteral("maior ou igual a 0,1 (× Desvio Padrão)"));
        // The criteria page holds a stack inside it, so besides the tab the right sanitation page
        // must be in front for the refused edit to show.
        NBCritSaneamento->setCurrentIndex(0);
        return false;
    }
    if (RBMedia->isChecked() && le(EditSaneaMedia) < 0.1) {
        mostraFalhaDeValidacao(EditSaneaMedia, 2, QStringLiteral("dos limites para saneamento amostral pela média"),
                               QStringLiteral("ser menor que 0,1 (%)"), QStringLiteral("maior ou igual a 0,1 (%)"));
        NBCritSaneamento->setCurrentIndex(1);
        return false;
    }
    const bool inferencial = !modoDescritivo();
    // Checks the percentages below a limit, which are held to 99.9. The percentages above a limit
    // have no maximum here.
    auto acima = [&](tEdit_Real* e, const QString& sujeito) {
        if (le(e) <= 99.9) return true;
        mostraFalhaDeValidacao(e, 3, sujeito, QStringLiteral("ser maior que 99,9 (%)"),
                               QStringLiteral("menor ou igual a 99,9 (%)"));
        return false;
    };
    // These limits apply when extrapolation is admitted with limits; under the other two options
    // their edits are disabled, so their contents are not checked.
    if (inferencial && RBExtrapolacaoAdmitidaComLimites->isChecked()) {
        if (!acima(EditLimExtrapolacaoAvaliandoInf,
                   QStringLiteral("do % abaixo do limite inferior amostral da extrapolação das características do "
                                  "objeto sob avaliação")))
            return false;
        if (!acima(EditLimExtrapolacaoYEstimadoInf,
                   QStringLiteral("do % abaixo do limite inferior da variável dependente na amostra na extrapolação "
                                  "do valor estimado")))
            return false;
    }
    if (inferencial && !acima(EditValorInfLimitesAmostrais,
                              QStringLiteral("do % abaixo do valor estimado nos limites de cada variável, na "
                                             "extrapolação do valor estimado nos limites amostrais")))
        return false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The validation state and the notice

void TFSignificancias::mostraAviso(tAviso aviso) {
    aviso_ = aviso;
    // A copy of the state that MostraMenuRestaurar reads to decide whether to offer the update of
    // the tables. aviso_ is what eventFilter looks at before it reacts to clicks on the notice.
    AvisoDesatualizado = aviso == avDesatualizado;
    switch (aviso) {
    case avOculto:
        PanelMensagemAlerta->setVisible(false);
        LabelMensagemAlerta->setToolTip(QString());
        break;
    case avModificado:
        PanelMensagemAlerta->setVisible(true);
        LabelMensagemAlerta->setText(QStringLiteral("        Critérios modificados"));
        LabelMensagemAlerta->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        BtnGravaCriterios->setVisible(true);
        BtnRestauraCriterios->setVisible(true);
        LabelMensagemAlerta->setToolTip(QStringLiteral(
            "   As configurações selecionadas nesta janela estão diferentes daquelas armazenadas no arquivo da norma "
            "   \r\n   selecionada. Para gravar as alterações, use o botão [Gravar critérios modificados] se desejar "
            "restaurar   \r\n   as configurações anteriores, selecione [restaurar critérios anteriores] ou, "
            "simplesmente [Cancelar].   \r\n   Se o botão [Confirmar] for selecionado, a configuração será "
            "automaticamente gravada antes de fechar    \r\n   esta janela.\r\n"));
        break;
    // The text is styled like a link because a double click on it closes the dialog with the
    // request to update. The save and restore buttons are hidden, as this notice is about the
    // table's version and not about edited fields.
    case avDesatualizado:
        PanelMensagemAlerta->setVisible(true);
        LabelMensagemAlerta->setText(QStringLiteral("        Norma com validação desatualizada. Duplo clique aqui para "
                                                    "obter as normas atualizadas"));
        LabelMensagemAlerta->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        BtnGravaCriterios->setVisible(false);
        BtnRestauraCriterios->setVisible(false);
        LabelMensagemAlerta->setToolTip(QStringLiteral(
            "   As configurações selecionadas nesta tabela de critérios podem não corresponder adequadamente à norma "
            "selecionada.   \r\n   A Zuno Rovurivazur analisou a norma e recomenda uma configuração um pouco "
            "diferente para atender aos requisitos.    \r\n   Pode ser, porém, que exista alguma divergência de "
            "interpretação. Caso deseje manter as configurações correntes,  \r\n   sugerimos que sejam revisadas as "
            "significâncias, confianças e critérios e seja feita a verificação se cada item \r\n   é citado na "
            "norma ou não. Os itens citados na norma devem ter marcados os quadros \"[x] Normatizada\"; os itens  "
            "\r\n   não citados na norma devem ter os quadros desmarcados (\"[ ] Normatizada\"). \r\n   Para "
            "atualizar a norma conforme critérios selecionados pela Zuno Rovurivazur, dê um duplo clique nesta "
            "mensagem.  \r\n   Como opção, pode ser solicitada a atualização das normas no botão de [Atualizar "
            "normas] no menu [Orvan Vivo]  "));
        break;
    }
}

void TFSignificancias::AtualizaSituacaoDaNorma() {
    if (Carregando) return;
    // The fields are read into a draft, so typing does not alter the active record; that changes
    // when a table is chosen, created, saved, restored or confirmed.
    tRegCriterios rascunho = estado_.CriteriosAtivos;
    LeCriteriosDoFormulario(rascunho);
    const int indice = ComboCriterios->currentIndex();
    QString dica;
    if (indice >= 0 && indice < int(Entradas.size())) {
        TObjetoInfoCriterios& o = Entradas[size_t(indice)].Objeto;
        QString versao;
        // The three marks of the entry are checked against the draft. If they agree, the values on
        // the screen are the validated ones, whatever the file holds at the moment; editing a
        // field makes them disagree, and typing the old value again brings the agreement back.
        if (ConfereMarcas(rascunho, o.K1, o.K2, o.K3)) {
            NumeroParaVersao(o.VersaoDaValidacao, versao);
            if (o.VersaoDaValidacao < VersaoDeValidacao) {
                QString atual;
                NumeroParaVersao(VersaoDeValidacao, atual);
                ImgEstadoNorma->setPixmap(FImagens()->ImageLaudoOutdate());
                PanelSituacaoNorma->setText(QStringLiteral("      Validação obsoleta"));
                dica = QStringLiteral("\r\n  · Versão de validação desta tabela: ") + versao +
                       QStringLiteral("\r\n  · Versão de validação atualizada: ") + atual + QStringLiteral("\r\n") +
                       QStringLiteral("\r\n   A tabela de critérios selecionada contém valores    \r\n   de "
                                      "significâncias, confianças e demais informações   \r\n   validadas pela Zuno "
                                      "Rovurivazur, mas seu conteúdo \r\n   está desatualizado.                    "
                                      "      \r\n\r\n   Recomenda-se que seja feita a atualização desta \r\n   "
                                      "tabela de critérios.\r\n   Dê um clique nesta imagem e selecione a opção de "
                                      "\r\n   atualização das tabelas. \r\n") +
                       QStringLiteral("\r\n");
                mostraAviso(avDesatualizado);
            } else {
                ImgEstadoNorma->setPixmap(FImagens()->ImgNormaAtiva16x16());
                PanelSituacaoNorma->setText(QStringLiteral("       Valores validados"));
                dica = QStringLiteral("\r\n   A tabela de critérios selecionada contém valores de  \r\n   "
                                      "significâncias, confianças e demais informações que  \r\n   foram validadas "
                                      "pela Zuno Rovurivazur. \r\n\r\n    Versão de validação atual: ") +
                       versao + QStringLiteral("\r\n");
                mostraAviso(avOculto);
            }
            // Valida follows the fields on the screen from one edit to the next. The row's icon
            // below and the choices in MostraMenuRestaurar depend on it, so it is set in both
            // branches.
            o.Valida = true;
        } else {
            // With the marks in disagreement, the notice depends on the active record: a user's
            // own table that was loaded and not touched shows none, and one with an edited field
            // shows as modified.
            mostraAviso(FormularioIgualAoRegistro(estado_.CriteriosAtivos) ? avOculto : avModificado);
            ImgEstadoNorma->setPixmap(FImagens()->ImgNormaInativa16x16());
            // A version other than zero in the second mark tells a validated table that was
            // changed, which can go back to its validated values, from a table that the user made.
            PanelSituacaoNorma->setText(VersaoDaMarca(o.K2) != 0 ? QStringLiteral("      Voltar valores validados")
                                                                 : QStringLiteral("      Critérios do usuário"));
            dica = QStringLiteral("\r\n   A tabela de critérios selecionada foi criada ou alterada pelo  \r\n   e os "
                                  "valores de significâncias, confianças e demais \r\n   informações não foram "
                                  "validadas pela Zuno Rovurivazur.\r\n");
            dica.replace(QStringLiteral("pelo  \r\n   e os"), QStringLiteral("pelo  \r\n   usuário e os"));
            o.Valida = false;
        }
        ComboCriterios->setItemIcon(indice, imagemDoEstado(o));
    } else {
        // With no table selected there are no marks to check and no row to redraw, so just the
        // modified notice is decided here. The hint stays empty, which clears the three tooltips
        // below.
        mostraAviso(FormularioIgualAoRegistro(estado_.CriteriosAtivos) ? avOculto : avModificado);
    }
    PanelSituacaoNorma->setToolTip(dica);
    ImgEstadoNorma->setToolTip(dica);
    ComboCriterios->setToolTip(dica);
}

void TFSignificancias::mudou() {
    // Change handlers arrive here during loading as well, and they are ignored then;
    // MostraCriterios makes the comparison once by itself when it has finished.
    if (Carregando) return;
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::atualizaImagensNorma() {
    for (TImagemNorma* i : ImagensNorma) i->Atualiza();
}

// ---------------------------------------------------------------------------------------------------------------
// Layout by mode and the dependent controls

void TFSignificancias::AjustaModalidade() {
    // Adapts the controls to the statistical mode. It runs after the record is loaded, since it
    // may override the sanitation method that was read, and it hides controls without clearing
    // them, so their values go back to the record unchanged.
    const bool descritivo = modoDescritivo();
    FixaTamanhoCliente(this, 930, descritivo ? 380 : 550);
    for (QGroupBox* g : {GBTesteTCoefCor, GBTesteTRegUni, GBDurbinWatson, GBTesteFModelo, GBTesteTRegBi, GBTesteFCook})
        g->setVisible(!descritivo);
    auto* grade = static_cast<QGridLayout*>(PaginaSignificancias->layout());
    // With the other six groups hidden in descriptive mode, these two move up from row 3 to row 0.
    // They are taken out of the grid first so that neither is left with two positions in it.
    grade->removeWidget(GBTesteZSeq);
    grade->removeWidget(GBKolmogorov);
    grade->addWidget(GBTesteZSeq, descritivo ? 0 : 3, 0);
    grade->addWidget(GBKolmogorov, descritivo ? 0 : 3, 1);
    GBIntervaloRegressores->setVisible(!descritivo);
    // The inferential sanitation always counts in standard deviations of the residuals.
    for (QRadioButton* r : {RBMedia, RBChauvenet, RBArley}) r->setEnabled(descritivo);
    if (!descritivo) {
        // The flag keeps this forced choice from starting a comparison in the middle of the
        // adjustment. showEvent makes the comparison when the layout is ready, so a record that
        // had another method does show as modified then.
        Carregando = true;
        RBDesvioPadrao->setChecked(true);
        Carregando = false;
    }
    GBMicronumerosidade->setTitle(descritivo ? QString() : QStringLiteral("  Micronumerosidade "));
    LabelNumeroMinimo->setText(descritivo ? QStringLiteral("Número de elementos na amostra:")
                                          : QStringLiteral("Número mínimo de elementos na amostra:"));
    EditMultNAmostragens->setVisible(!descritivo);
    LabelVezesK->setVisible(!descritivo);
    LabelMinimoDescritivo->setVisible(descritivo);
    Label_NxK->setVisible(!descritivo);
    PainelQualitativasDicotomicas->setVisible(!descritivo);
    // In inferential mode the explanation of K is left to AtualizaTextoMinimoDeAmostra, which
    // shows or hides it according to the formula; in descriptive mode that function returns early,
    // so the label has to be hidden here.
    if (descritivo) LabelExplicacaoK->setVisible(false);
    PanelExtrapolacaoInferencial->setVisible(!descritivo);
    PanelExtrapolacaoDescritiva->setVisible(descritivo);
    MemoInfoSaneamento->setText(
        descritivo
            ? QStringLiteral(
                  "O saneamento automático é feito de forma iterativa: Uma vez calculada a média da amostra, "
                  "calculam-se os desvios e seleciona-se o maior deles. Se o maior desvio exceder os "
                  "limites definidos no critério de saneamento, o elemento da amostra correspondente é "
                  "retirado. Em seguida, a média e os desvios são recalculados para a amostra sem o "
                  "elemento que foi retirado. Esse processo é repetido até que o maior desvio esteja "
                  "dentro dos limites permitidos. ")
            : QStringLiteral("O saneamento automático é feito de forma iterativa: A partir do modelo selecionado, "
                             "calculam-se os resíduos e seleciona-se o maior deles. Se o maior resíduo exceder os "
                             "limites definidos no critério de saneamento, o elemento da amostra correspondente é "
                             "retirado. Em seguida, mantendo-se as transformações das variáveis, um novo modelo é "
                             "obtido e os resíduos são recalculados para a amostra sem o elemento que foi retirado. "
                             "Esse processo é repetido até que o maior resíduo esteja dentro dos limites "
                             "permitidos."));
    CBSaneamentoAutomatico->setChecked(saneamentoAutomaticoAtivo() != 0);
    AtualizaTextoMinimoDeAmostra();
    AjustaExtrapolacoes();
    atualizaImagensNorma();
}

void TFSignificancias::AjustaExtrapolacoes() {
    // The limits can be edited when extrapolation is admitted with limits and the mode is
    // inferential. Otherwise they are disabled but keep their values and ticks, so going back to
    // that option brings them back.
    const bool e = RBExtrapolacaoAdmitidaComLimites->isChecked() && !modoDescritivo();
    for (tEdit_Real* ed : {EditLimExtrapolacaoAvaliandoSup, EditLimExtrapolacaoAvaliandoInf,
                           EditLimExtrapolacaoYEstimadoSup, EditLimExtrapolacaoYEstimadoInf})
        habilitaReal(ed, e);
    for (QWidget* w : std::initializer_list<QWidget*>{
             LabelLimAvaliandoSup, LabelLimAvaliandoInf, LabelLimYEstimadoSup, LabelLimYEstimadoInf,
             CbNaoExtrapolarQualitativas, CbNaoExtrapolarDicotomicas, LabelNumVariaveisPodemExtrapolar,
             CBTodasVarPodemExtrapolar, CBQuantasVariaveisPodemExtrapolarNRM, CBLimitesExtrapolacaoIndepNRM,
             CbNaoExtrapolarQualitativasNRM, CbNaoExtrapolarDicotomicasNRM, CBExtLimitesAmostraisNRM})
        w->setEnabled(e);
    // The number of variables needs one condition more: with all variables allowed to extrapolate,
    // a count has no use. The label was enabled with the rest in the loop above, so its state is
    // set again here to agree with the edit inside it.
    HabilitaEdit(EditNumVariaveisPodemExtrapolar, e && !CBTodasVarPodemExtrapolar->isChecked());
    LabelNumVariaveisPodemExtrapolar->setEnabled(e && !CBTodasVarPodemExtrapolar->isChecked());
    atualizaImagensNorma();
}

void TFSignificancias::AtualizaTextoMinimoDeAmostra() {
    if (modoDescritivo()) return;
    bool explicacao = false;
    // The function returns the text and, through the last argument, whether the line that explains
    // K should be shown; the flag starts as false in case it is not set.
    Label_NxK->setText(
        criterios::TextoMinimoDeAmostra(EditMultNAmostragens->Valor(), EditSomaNAmostragens->Valor(), explicacao));
    LabelExplicacaoK->setVisible(explicacao);
}

void TFSignificancias::copiaQualitativasParaDicotomicas() {
    // Setting the values below fires their own change handlers. The guard keeps a nested call from
    // starting a second copy in the middle of the first.
    if (copiando_) return;
    copiando_ = true;
    const bool copiar = CBCopiarConfQualitivas->isChecked();
    if (copiar) {
        EditNumMinElDicotomicas->DefineValor(EditNumMinElQualitativas->Valor());
        EditPorcentoMinElDicotomicas->DefineValor(EditPorcentoMinElQualitativas->Valor());
        EditNumSufElDicotomicas->DefineValor(EditNumSufElQualitativas->Valor());
        CBNMinDicotomicas->setChecked(CBNMinQualitativas->isChecked());
        CBNPorcentoDicotomicas->setChecked(CBNPorcentoQualitativas->isChecked());
    }
    // The dichotomous column is locked while it mirrors the other one and released when the box is
    // cleared. The copied numbers stay there as a starting point, since the values held before the
    // copy are not kept.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(EditNumMinElDicotomicas), static_cast<QLineEdit*>(EditPorcentoMinElDicotomicas),
          static_cast<QLineEdit*>(EditNumSufElDicotomicas)})
        HabilitaEdit(e, !copiar);
    CBNMinDicotomicas->setEnabled(!copiar);
    CBNPorcentoDicotomicas->setEnabled(!copiar);
    atualizaImagensNorma();
    copiando_ = false;
}

void TFSignificancias::ajustaPermiteFatores() {
    // The two groups are opposites: with any value allowed, the four limits, their captions and
    // their boxes are disabled and the box for free factors is enabled; otherwise it is the
    // reverse.
    const bool qualquer = CBPermiteFatoresQQValor->isChecked();
    for (tEdit_Real* e : {EditIntervaloAjusteLimInferior, EditIntervaloAjusteLimSuperior,
                          EditIntervaloAjusteLimInferiorConj, EditIntervaloAjusteLimSuperiorConj})
        habilitaReal(e, !qualquer);
    CBFatoresDeQQValorNRM->setEnabled(qualquer);
    LabelIntervaloPorFator->setEnabled(!qualquer);
    LabelIntervaloPorConjunto->setEnabled(!qualquer);
    CBIntervaloAjustePorFatorNRM->setEnabled(!qualquer);
    CBIntervaloAjustePorConjFatoresNRM->setEnabled(!qualquer);
    atualizaImagensNorma();
}

QGroupBox* TFSignificancias::grupoDoCodigo(int codigo) const {
    // The codes follow the pages: 1 to 8 are significances, 9 to 11 confidences, 12 and 13
    // criteria, 14 to 17 extrapolations. A code does not bring its page to the front, so the
    // caller chooses the page separately. Other codes give null, which means no highlight.
    switch (codigo) {
    case 1: return GBTesteTCoefCor;
    case 2: return GBTesteFModelo;
    case 3: return GBTesteTRegUni;
    case 4: return GBTesteTRegBi;
    case 5: return GBTesteZSeq;
    case 6: return GBTesteFCook;
    case 7: return GBDurbinWatson;
    case 8: return GBKolmogorov;
    case 9: return GBIntervaloRegressores;
    case 10: return GBIntervaloValorEstimado;
    case 11: return GBAmplitudeConficanca;
    case 12: return GBSaneamento;
    case 13: return GBMicronumerosidade;
    case 14: return GBExtrapolacaoAvaliando;
    case 15: return GBExtrapolacaoValorEstimado;
    case 16: return GBExtrYEstimadoLimAmost;
    case 17: return GroupBoxIntervaloAdmissivel;
    default: return nullptr;
    }
}

void TFSignificancias::DestacaGrupo(int codigo) {
    // The old group loses its colour before the pointer changes, otherwise it could be left lit
    // with no timer to clear it. The timer is not started here, so the group has to be chosen
    // before the dialog is first shown.
    if (GrupoDestacado) GrupoDestacado->setStyleSheet(QString());
    GrupoDestacado = grupoDoCodigo(codigo);
    piscaAceso_ = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Showing and closing

void TFSignificancias::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog can be shown again after being hidden. Loading the record a second time would throw
    // away what the user had typed, so the rest runs once.
    if (mostrado_) return;
    mostrado_ = true;
    MostraCriterios(estado_.CriteriosAtivos);
    // With the sheet locked the table can be looked at but not changed. The pages are disabled one
    // by one and not the notebook, so the user can still move between the tabs, and cancelling
    // stays possible.
    if (EstadoOuInicial(janela_).PlanilhaEditavel == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{ComboCriterios, SBCriarNovo, SBExcluir, SBRenomear,
                                                          PaginaSignificancias, PaginaConfiancas, PaginaCriterios,
                                                          PanelExtrapolacaoInferencial, PanelExtrapolacaoDescritiva})
            w->setEnabled(false);
        for (QAction* a : {actConfirmar, ActCriarnovo, ActExcuirRegras, ActRenomearRegras}) a->setEnabled(false);
        MostraBloqueadaParaAlteracoes(QStringLiteral("as configurações das"),
                                      QStringLiteral("significâncias confianças e critérios"));
        setWindowTitle(tituloBase_ + TextoAlteracoesBloqueadas);
    }
    // This comes after the record is loaded, because it replaces the loaded sanitation method in
    // inferential mode, and before the last comparison, which must see the fields in their final
    // state.
    AjustaModalidade();
    if (GrupoDestacado) TimerBlink->start();
    atualizaImagensNorma();
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::done(int r) {
    TimerBlink->stop();
    // Tables deleted in this session come back here unless the confirming code has already dropped
    // their copies. That is why Confirmar calls ApagaCopiasPendentes before it calls done; in the
    // other order the deletions would be undone.
    RestauraCopiasPendentes();
    // Deleting the active table puts another one in force. ativaExcluida_ holds the record from
    // before the first such deletion, so leaving with anything but mrYes returns to it even after
    // several tables were deleted in a row.
    if (r != mrYes && ativaExcluida_) estado_.CriteriosAtivos = *ativaExcluida_;
    ativaExcluida_.reset();
    QDialog::done(r);
}

void TFSignificancias::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        done(mrCancel);
        return;
    }
    // Enter is swallowed, so finishing a value with it does not close the dialog. Escape goes
    // through done with mrCancel, which undoes the pending deletions.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

bool TFSignificancias::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        // The test applies to whatever widget the filter is installed on, but it is the value
        // edits that take typing. Returning true ends the event, so the sign never reaches the
        // field.
        if (t == QLatin1String("-") || t == QLatin1String("+")) return true;
    }
    if (o == PanelSituacaoNorma || o == ImgEstadoNorma) {
        if (e->type() == QEvent::MouseButtonPress) {
            MostraMenuRestaurar(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
            return true;
        }
    }
    // The clicks count while the outdated notice is up. A double click arrives as a press first,
    // so the explanation may appear for a moment before the dialog closes with result 8.
    if (o == LabelMensagemAlerta && aviso_ == avDesatualizado) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            done(8);
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            QToolTip::showText(LabelMensagemAlerta->mapToGlobal(QPoint(50, 30)), LabelMensagemAlerta->toolTip(),
                               LabelMensagemAlerta);
            return true;
        }
    }
    if ((o == ShInfoExpAvaliando || o == SHExpValEstimado || o == ShExpLimAmostrais) &&
        e->type() == QEvent::MouseButtonPress) {
        auto* w = static_cast<QWidget*>(o);
        QToolTip::showText(w->mapToGlobal(QPoint(0, w->height())), w->toolTip(), w);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------------------------
// Commands

void TFSignificancias::Confirmar() {
    // With a table selected no question is asked, and this initial value leads straight to the
    // branch that validates and saves.
    int saida = mrYes;
    if (ComboCriterios->currentIndex() < 0) {
        const bool haTabelas = !Entradas.empty();
        // The question is shown as RTF. The header opens a brace that each text built from it must
        // close at its end; the font size is counted in half points, so 20 is 10 points.
        const QString cab = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
        const QString segundo = TextoRtf(QStringLiteral(
            "Para permitir o processamento dos dados, é necessário que uma tabela de critérios esteja selecionada. "
            "Esta tabela contém as significâncias, confianças e demais aspectos necessários para que sejam aplicados "
            "os testes estatísticos."));
        const QString ultimo = TextoRtf(QStringLiteral(
            "Se preferir, o Orvan pode criar uma tabela com seleções padrão, que não estão associadas a nenhuma "
            "norma, mas que permitem que sejam feitos os cálculos estatísticos."));
        // The bold is opened inside its own braces and ends with them. The plain text goes through
        // TextoRtf first, so that it does not disturb the codes around it.
        auto negrito = [](const QString& t) { return QStringLiteral("{\\b ") + TextoRtf(t) + QStringLiteral("}"); };
        QString texto, titulo;
        QStringList legendas;
        QList<int> resultados;
        if (haTabelas) {
            titulo = QStringLiteral(" Nenhuma tabela de critérios está ativa ");
            texto = cab + negrito(QStringLiteral("Nenhuma tabela de critérios está selecionada.")) + "\\par " +
                    segundo + "\\par " +
                    TextoRtf(QStringLiteral("Para selecionar uma tabela de critérios já existente, selecione o "
                                            "campo \"")) +
                    negrito(QStringLiteral("Nome da tabela de critérios")) +
                    TextoRtf(QStringLiteral("\"; para criar uma tabela nova, com critérios personalizados, "
                                            "selecione \"")) +
                    negrito(QStringLiteral("Criar nova tabela de critérios")) + TextoRtf(QStringLiteral("\".")) +
                    "\\par " + ultimo + "}";
            legendas = {QStringLiteral("Desejo selecionar uma tabela existente"),
                        QStringLiteral("Crie uma tabela padrão"), QStringLiteral("Cancelar")};
            // Results and captions are matched by position: the first button answers with the
            // first value. The list in the other branch differs in its first entry, because with
            // no tables there is nothing to select.
            resultados = {ctSelecionarTabela, ctTabelaPadrao, mrCancel};
        } else {
            titulo = QStringLiteral(" Não há tabela de critérios disponível ");
            texto = cab + negrito(QStringLiteral("Não há tabelas de critérios disponíveis.")) + "\\par " + segundo +
                    "\\par " + TextoRtf(QStringLiteral("Para criar uma tabela de critérios selecione \"")) +
                    negrito(QStringLiteral("Criar nova tabela de critérios")) + TextoRtf(QStringLiteral("\".")) +
                    "\\par " + ultimo + "}";
            legendas = {QStringLiteral("Desejo criar uma nova tabela"), QStringLiteral("Crie uma tabela padrão"),
                        QStringLiteral("Cancelar")};
            resultados = {ctCriarTabela, ctTabelaPadrao, mrCancel};
        }
        saida = MensagemFormatada(titulo, texto, 750, tiAlertaPergunta, legendas, 0, resultados, nullptr, {}, false);
    }
    switch (saida) {
    case mrYes: {
        // The values are checked before the active record is touched, so a refused value leaves
        // the dialog open and the record as it was.
        if (!ValidaValores()) return;
        const int indice = ComboCriterios->currentIndex();
        LeCriteriosDoFormulario(estado_.CriteriosAtivos);
        const QString descricao = ComboCriterios->currentText();
        QString padrao;
        NomeTabelaPadraoDeCriterios(modalidade(), padrao);
        // A table that cannot be written keeps the dialog open, so that nothing the user set is lost.
        if (!GravaTabelaDeCriterios(modalidade(), ArquivoDaTabela(indice), descricao, estado_.CriteriosAtivos)) return;
        // The same values are written twice: first to the selected table's own file and then under
        // the mode's default name, which RestauraCriterios reads back. Both writes must succeed
        // before the dialog may close.
        if (!GravaTabelaDeCriterios(modalidade(), padrao, descricao, estado_.CriteriosAtivos)) return;
        ApagaCopiasPendentes();
        done(mrYes);
        return;
    }
    case ctCriarTabela: CriarNovaTabela(); return;
    // The dialog stays open with the list of tables dropped down, ready for the choice.
    case ctSelecionarTabela:
        ComboCriterios->setFocus();
        ComboCriterios->showPopup();
        return;
    case ctTabelaPadrao: {
        if (Servicos().PerguntaSimNaoCancela(
                QStringLiteral("  Criar uma tabela de critérios sem norma associada?  ")) != mrYes)
            return;
        LeCriteriosDoFormulario(estado_.CriteriosAtivos);
        QString semNorma, padrao;
        NomeTabelaSemNorma(modalidade(), semNorma);
        NomeTabelaPadraoDeCriterios(modalidade(), padrao);
        // The name is set after the fields are read, because with nothing selected
        // LeCriteriosDoFormulario has just stored an empty one.
        estado_.CriteriosAtivos.Dcr = semNorma;
        if (!GravaTabelaDeCriterios(modalidade(), semNorma + QStringLiteral(".NRM"), semNorma, estado_.CriteriosAtivos))
            return;
        if (!GravaTabelaDeCriterios(modalidade(), padrao, semNorma, estado_.CriteriosAtivos)) return;
        // The list shows the new table, so that the description read back from the dialog names it.
        if (IndiceDoTexto(semNorma) < 0) {
            TItemDeCriterios item;
            item.Texto = semNorma;
            item.Objeto.Arquivo = semNorma + QStringLiteral(".NRM");
            insereEntrada(item);
        }
        selecionaItem(IndiceDoTexto(semNorma));
        ApagaCopiasPendentes();
        done(mrYes);
        return;
    }
    // Cancelling the question goes back to the dialog with the fields as they were; it does not
    // close it.
    default: return;
    }
}

void TFSignificancias::GravarCriteriosModificados() {
    const int indice = ComboCriterios->currentIndex();
    // Without a selected row there is no file to write to: ArquivoDaTabela would give an empty
    // path for index -1.
    if (indice < 0) {
        Servicos().MostraInformacao(QStringLiteral("Selecione uma tabela de critérios (na lista \"Nome da tabela de "
                                                   "critérios\") para \r\nser possível gravar os critérios "
                                                   "selecionados"));
        return;
    }
    // Values out of range are never written, here as on confirming.
    if (!ValidaValores()) return;
    LeCriteriosDoFormulario(estado_.CriteriosAtivos);
    GravaTabelaDeCriterios(modalidade(), ArquivoDaTabela(indice), ComboCriterios->currentText(),
                           estado_.CriteriosAtivos);
    // The active record now holds the values on the screen, so this comparison finds no difference
    // between them and takes the modified notice away, unless the marks show an outdated table.
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::RestauraCriterios() {
    QString padrao;
    NomeTabelaPadraoDeCriterios(modalidade(), padrao);
    // Reading into a copy keeps both the active record and the fields intact when the default
    // table cannot be read.
    tRegCriterios lido = estado_.CriteriosAtivos;
    if (!LeTabelaDeCriterios(lido, padrao)) {
        Servicos().MostraInformacao(QStringLiteral(
            "     Não foi possível restaurar os critérios anteriores. As informações não estão disponíveis.    "
            "\r\n\r\n     Para voltar à configuração anterior, selecione o botão [Cancelar] para que as "
            "modificações   \r\n     não sejam gravadas e a configuração de critérios e significâncias volte aos "
            "valores anteriores"));
        return;
    }
    estado_.CriteriosAtivos = lido;
    // This also selects the row whose name is in the record that was read, which may be another
    // table than the one selected before the command.
    MostraCriterios(estado_.CriteriosAtivos);
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::CriarNovaTabela() {
    const QPoint p = SBCriarNovo->mapToGlobal(QPoint(0, SBCriarNovo->height() + 5));
    QString descricao;
    // The folder is passed so that the name can be asked for in relation to the tables in it.
    // Anything other than mrOk leaves list and record untouched.
    if (NovaTabelaDeCriterios(p.x(), p.y(), criterios::PastaDasTabelas(), descricao) != mrOk) return;
    const QString pasta = criterios::PastaDasTabelas();
    TItemDeCriterios item;
    item.Texto = descricao;
    item.Objeto.Arquivo = criterios::NomeArquivoDaTabela(descricao, pasta) + QStringLiteral(".NRM");
    LeCriteriosDoFormulario(estado_.CriteriosAtivos);
    // The new table takes the values on the screen but not the validation of the table they came
    // from. With empty marks and version 0 it starts as the user's own table.
    estado_.CriteriosAtivos.K1.clear();
    estado_.CriteriosAtivos.K2.clear();
    estado_.CriteriosAtivos.K3.clear();
    estado_.CriteriosAtivos.VersaoDaValidacao = 0;
    // LeCriteriosDoFormulario stored the name of the row still selected, so the new name has to be
    // set after it, with the same limit of 70 characters.
    estado_.CriteriosAtivos.Dcr = descricao.left(70);
    QString padrao;
    NomeTabelaPadraoDeCriterios(modalidade(), padrao);
    if (!GravaTabelaDeCriterios(modalidade(), pasta + item.Objeto.Arquivo, descricao, estado_.CriteriosAtivos)) return;
    GravaTabelaDeCriterios(modalidade(), padrao, descricao, estado_.CriteriosAtivos);
    // The row goes into the list after the file has been written, so a table that could not be
    // saved does not appear there. insereEntrada also selects it.
    insereEntrada(item);
    mostraAviso(avModificado);
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::RenomearTabela() {
    const int indice = ComboCriterios->currentIndex();
    if (indice < 0) return;
    const QPoint p = SBRenomear->mapToGlobal(QPoint(0, SBRenomear->height() + 5));
    QString nome = ComboCriterios->currentText();
    if (RenomeiaTabelaDeCriterios(p.x(), p.y(), criterios::PastaDasTabelas(), nome) != mrOk) return;
    // Names are compared without the blanks at their ends, so adding a space does not count as a
    // new name and no file is touched.
    if (nome.trimmed() == ComboCriterios->currentText().trimmed()) return;
    const QString pasta = criterios::PastaDasTabelas();
    TItemDeCriterios& item = Entradas[size_t(indice)];
    const QString novoArquivo = criterios::NomeArquivoDaTabela(nome, pasta);
    if (!criterios::RenomeiaArquivoDaTabela(pasta, item.Objeto.Arquivo, novoArquivo, nome)) {
        // Saying nothing would leave the list showing a name that no file carries.
        Servicos().MostraErro(QStringLiteral("  Não foi possível mudar o nome da tabela de critérios\r\n\r\n  [") +
                              item.Texto + QStringLiteral("]\r\n\r\n  Verifique se o diretório [") + pasta +
                              QStringLiteral("] existe e se não está bloqueado para escrita\r\n"));
        return;
    }
    // Both this test and the copy on the next line are made before the erase, since item is a
    // reference into Entradas and is no longer valid once its element is removed.
    const bool eraAtiva = estado_.CriteriosAtivos.Dcr == item.Texto;
    TItemDeCriterios renomeado = item;
    renomeado.Texto = nome;
    renomeado.Objeto.Arquivo = novoArquivo + QStringLiteral(".NRM");
    // The list is sorted by text: the renamed table takes its place under its new name, selected.
    Entradas.erase(Entradas.begin() + indice);
    ComboCriterios->blockSignals(true);
    ComboCriterios->removeItem(indice);
    ComboCriterios->blockSignals(false);
    insereEntrada(renomeado);
    // The active record follows the new name, otherwise IndiceDoTexto would no longer find its row
    // and the table in force would show as not selected.
    if (eraAtiva) estado_.CriteriosAtivos.Dcr = nome.left(70);
    mostraAviso(avModificado);
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::MostraMenuExcluir() {
    // The menu is built again each time it is opened, because its items carry list positions and
    // those shift when a table is created, renamed or deleted.
    PopUpListaExcluir->clear();
    auto* titulo = PopUpListaExcluir->addAction(FImagens()->IconeTabelaCriterios(),
                                                QStringLiteral("Selecione a tabela de critérios que deseja excluir:"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() + 1);
    titulo->setFont(f);
    titulo->setEnabled(false);
    PopUpListaExcluir->addSeparator();
    for (size_t i = 0; i < Entradas.size(); ++i) {
        auto* a = PopUpListaExcluir->addAction(Entradas[i].Texto);
        // The position is captured by value. A reference to the loop's variable would be dangling
        // when the user clicks, since popup returns before that.
        const int indice = int(i);
        connect(a, &QAction::triggered, this, [this, indice] { ExcluiTabela(indice); });
    }
    PopUpListaExcluir->popup(SBExcluir->mapToGlobal(QPoint(0, SBExcluir->height())));
}

void TFSignificancias::ExcluiTabela(int indice) {
    if (indice < 0 || indice >= int(Entradas.size())) return;
    const QString nome = Entradas[size_t(indice)].Texto;
    if (Servicos().MensagemDlg(QStringLiteral("Confirma a exclusão da tabela de critérios                          "
                                              "                 \r\n\"") +
                                   nome + QStringLiteral("\" ?\r\n"),
                               mtConfirmation, mbYes | mbNo | mbCancel) != mrYes)
        return;
    // The table in force needs a second confirmation with a warning. Anything but a yes in either
    // question leaves the file and the list as they are.
    if (nome == estado_.CriteriosAtivos.Dcr &&
        Servicos().MensagemDlg(QStringLiteral("A tabela de critérios a ser excluída está atualmente selecionada.      "
                                              "                               \r\n\r\n Mesmo assim, confirma a "
                                              "exclusão desta tabela de critérios\r\n\"") +
                                   nome + QStringLiteral("\" ?\r\n"),
                               mtWarning, mbYes | mbNo | mbCancel) != mrYes)
        return;
    const bool eraAtiva = nome == estado_.CriteriosAtivos.Dcr;
    // The path is worked out from the index, so this must come before the entry is erased;
    // afterwards the same index would mean the next table. The file is set aside rather than lost,
    // so that cancelling the dialog can bring it back.
    criterios::GuardaCopiaDoArquivo(ArquivoDaTabela(indice));
    Entradas.erase(Entradas.begin() + indice);
    ComboCriterios->blockSignals(true);
    ComboCriterios->removeItem(indice);
    ComboCriterios->blockSignals(false);
    // The index is for the list after the removal: deleting row 3 moves to row 2, and deleting row
    // 0 moves to the new row 0, which was row 1. With no tables left it is -1.
    const int seguinte = Entradas.empty() ? -1 : std::max(0, indice - 1);
    if (!eraAtiva) {
        // Another table went: the one in force stays selected, with the fields as the user left them.
        selecionaItem(IndiceDoTexto(estado_.CriteriosAtivos.Dcr));
    } else if (seguinte >= 0) {
        // The fields held the deleted table: the table now selected is read from its own file, as choosing it in
        // the list does, so that confirming writes that table's values and not the deleted one's into its file.
        if (!ativaExcluida_) ativaExcluida_ = estado_.CriteriosAtivos;
        // Removing the row may have made the combo box pick a neighbour by itself. Clearing the
        // selection first means that if the next table cannot be read, none is left selected.
        selecionaItem(-1);
        ComboCriteriosSelecionado(seguinte);
    } else {
        selecionaItem(-1);
    }
    mostraAviso(avOculto);
    AtualizaSituacaoDaNorma();
}

void TFSignificancias::MostraMenuRestaurar(const QPoint& ponto) {
    const int indice = ComboCriterios->currentIndex();
    const bool selecionado = indice >= 0 && indice < int(Entradas.size());
    // The three items are hidden first and then one of them is shown, according to the state of
    // the selected table. With no table selected none of them appears.
    RestaurarValoresCertificados_->setVisible(false);
    NoHaValoresCertificados_->setVisible(false);
    SignificanciasAtualizadasMenu->setVisible(false);
    if (selecionado) {
        const TObjetoInfoCriterios& o = Entradas[size_t(indice)].Objeto;
        if (o.Valida) {
            SignificanciasAtualizadasMenu->setVisible(true);
        } else {
            // The three marks are needed together to rebuild the validated values, so one empty
            // mark is enough to offer the information item in place of the command.
            const bool temMarcas = !o.K1.isEmpty() && !o.K2.isEmpty() && !o.K3.isEmpty();
            RestaurarValoresCertificados_->setVisible(temMarcas);
            NoHaValoresCertificados_->setVisible(!temMarcas);
        }
    }
    ItemMenuAtualizarTabelas->setVisible(AvisoDesatualizado);
    PopMenuRestaurar->popup(ponto);
}

void TFSignificancias::RestaurarValoresCertificados() {
    if (Servicos().MensagemDlg(QStringLiteral("  Deseja restaurar todos os valores de significâncias/confianças/"
                                              "critérios para  \r\n  os valores validados pela Zuno Rovurivazur?  "),
                               mtConfirmation, mbYes | mbNo | mbCancel) != mrYes)
        return;
    const QString falha =
        QStringLiteral("\r\n   Não foi possível restaurar valores de significâncias/confianças/critérios validados. "
                       "  \r\n");
    const int indice = ComboCriterios->currentIndex();
    if (indice < 0 || indice >= int(Entradas.size())) {
        Servicos().MostraErro(falha);
        return;
    }
    TObjetoInfoCriterios& o = Entradas[size_t(indice)].Objeto;
    tRegCriterios decodificado;
    // The record starts from the defaults so that a field which the marks do not carry still has a
    // defined value.
    CriteriosPadrao(decodificado);
    if (!DecodificaMarcas(o.K1, o.K2, o.K3, decodificado)) {
        Servicos().MostraErro(falha);
        return;
    }
    // The name is taken before the controls are filled: MostraCriterios selects by the name inside
    // the decoded record, which may match no row. The row is then selected again by its index.
    const QString texto = ComboCriterios->currentText();
    MostraCriterios(decodificado);
    selecionaItem(indice);
    // Decoded values go through the same range checks as typed ones before they are written to the
    // table's file.
    if (!ValidaValores()) {
        Servicos().MostraErro(falha);
        return;
    }
    // The copy brings the marks and the validation version from the decoded record, and the fields
    // are laid over it from the controls; that also stores the name of the selected row.
    tRegCriterios gravar = decodificado;
    LeCriteriosDoFormulario(gravar);
    if (!GravaTabelaDeCriterios(modalidade(), ArquivoDaTabela(indice), texto, gravar)) return;
    // The active record and the entry change once the file has been written. The entry's version
    // must be set before the comparison, which uses it to tell a valid table from an outdated one.
    estado_.CriteriosAtivos = gravar;
    o.VersaoDaValidacao = decodificado.VersaoDaValidacao;
    o.Valida = true;
    AtualizaSituacaoDaNorma();
    Servicos().MostraInformacao(QStringLiteral("\r\n   Valores de significâncias/confianças/critérios validados pela "
                                               "Zuno Rovurivazur foram restaurados.\r\n"));
}

// Dropping the copies makes the deletions of this session final, so it is called just before the
// dialog closes with mrYes.
void TFSignificancias::ApagaCopiasPendentes() { criterios::ApagaCopiasPendentes(criterios::PastaDasTabelas()); }

void TFSignificancias::RestauraCopiasPendentes() { criterios::RestauraCopiasPendentes(criterios::PastaDasTabelas()); }

// ---------------------------------------------------------------------------------------------------------------

int TFSignificancias::modalidade() const { return modalidade_ ? modalidade_->ModalidadeEstatistica.Modalidade : 0; }

// The page value is used directly as a tab index, so the order in which the constructor adds the
// pages must match the order of tPaginaDosCriterios.
void TFSignificancias::MostraPagina(tPaginaDosCriterios Pagina) { NotebookPaginas->setCurrentIndex(Pagina); }

// Runs the dialog and reduces its outcome to three answers: mrYes, 8 or mrCancel. The dialog lives
// on the stack, so its controls are still there to be read after it closes and are destroyed on
// return.
int AbreTabelaDeCriterios(tEstadoDaRegressao& Estado, int Pagina, int Grupo, tModalidadeDoOrvan* Modalidade,
                          const tEstadoDaJanelaDoOrvan* Janela) {
    TFSignificancias f(Estado, Modalidade, Janela);
    f.MostraCriterios(Estado.CriteriosAtivos);
    // A page number out of range goes to the nearest tab: a negative one opens the significances
    // and one past the end opens the extrapolations.
    f.MostraPagina(tPaginaDosCriterios(std::clamp<int>(Pagina, pcSignificancias, pcExtrapolacoes)));
    f.DestacaGrupo(Grupo);
    const int r = Servicos().ExecutaModal(f);
    if (r == mrYes) {
        // The controls keep their contents after the dialog closes, so the record is read from
        // them once more. Its name comes from the selected row, which is why confirming must leave
        // the right row selected.
        f.LeCriteriosDoFormulario(Estado.CriteriosAtivos);
        return mrYes;
    }
    // Any other result, such as the one from closing the window, counts as cancelled.
    return r == 8 ? 8 : mrCancel;
}
