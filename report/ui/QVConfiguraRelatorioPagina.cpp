// Page 0 of the report configuration: paper, printer, orientation, the six margins and the first page number,
// the header and footer editors and the sample page; and the transfer of the page, header and footer between
// the form and a report document.
#include "report/ui/QVConfiguraRelatorioPagina.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/Servicos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/ui/ImpressoraRelatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {
using C = tPaginaPapel::tControles;
using P = ConfiguracaoPagina;

// Each row joins one margin edit to its caption, its field in the page and its help text through
// member pointers, so the code that builds, wires, shows and reads the margins loops over this
// table instead of naming six edits. The order of the rows is also the order of the grid rows:
// monta puts the captions there and RecebeComandos puts the edits back by the same count, so
// "Superior" is row 0 and "Rodapé" row 5 in both.
constexpr std::array<tPaginaPapel::tMargem, 6> margens{{
    {&C::EditMargemSuperior, "Superior", &P::margemSuperior,
     "\r\nDistância da borda superior do papel até o início do cabeçalho\r\nInclui espaço para o cabeçalho\r\n"},
    {&C::EditMargemInferior, "Inferior", &P::margemInferior,
     "\r\nDistância do fim do texto até a borda inferior do papel\r\nInclui espaço para o rodapé\r\n"},
    {&C::EditMargemEsquerda, "Esquerda", &P::margemEsquerda,
     "\r\nDistância da borda esquerda do papel até o início do texto\r\n"},
    {&C::EditMargemDireita, "Direita", &P::margemDireita,
     "\r\nDistância da borda direita do papel até fim do texto\r\n"},
    {&C::EditMargemCabecalho, "Cabeçalho", &P::distanciaCabecalho,
     "\r\nDistância da borda superior do papel até o início do cabeçalho\r\n"},
    {&C::EditMargemRodape, "Rodapé", &P::distanciaRodape,
     "\r\nDistância do fim do rodapé até a borda inferior do papel\r\n"},
}};
} // namespace

std::span<const tPaginaPapel::tMargem> tPaginaPapel::Margens() { return margens; }

tPaginaPapel::tPaginaPapel(QObject& Filtro, QWidget* PainelDeComandos, QWidget* Aba, DocumentoRico& CabecalhoERodape,
                           DocumentoRico& Previa) {
    // The controls must exist before liga runs, since it connects and filters them without
    // checking for null.
    monta(Aba, PainelDeComandos, CabecalhoERodape, Previa);
    liga(Filtro);
}

void tPaginaPapel::monta(QWidget* Aba, QWidget* PainelDeComandos, DocumentoRico& CabecalhoERodape,
                         DocumentoRico& Previa) {
    auto* l = new QHBoxLayout(Aba);
    auto* esquerda = new QVBoxLayout;
    // With the factor 2 of the right column, spare width is shared three to two in favour of the
    // editors.
    l->addLayout(esquerda, 3);

    c_.PanelTopoCabecalhoRodape = new QWidget(Aba);
    auto* topo = new QVBoxLayout(c_.PanelTopoCabecalhoRodape);
    topo->setContentsMargins(0, 0, 0, 0);
    esquerda->addWidget(c_.PanelTopoCabecalhoRodape);
    QWidget* comandos = PainelDeComandos;
    // The panel's parent records which page holds it: RecebeComandos compares that parent with
    // PanelTopoCabecalhoRodape to know whether there is anything to move.
    comandos->setParent(c_.PanelTopoCabecalhoRodape);
    topo->addWidget(comandos);

    c_.BGCabecalho = new QGroupBox(QStringLiteral(" Cabeçalho "), Aba);
    c_.BGCabecalho->setAutoFillBackground(true);
    auto* lc = new QVBoxLayout(c_.BGCabecalho);
    c_.WPCabecalho = new EditorRico(c_.BGCabecalho);
    c_.WPCabecalho->setObjectName(QStringLiteral("WPCabecalho"));
    // Both editors show one and the same document; the layer set on the next line makes this one
    // work on the header and WPRodape on the footer.
    c_.WPCabecalho->defineDocumento(&CabecalhoERodape);
    c_.WPCabecalho->defineCamada(Camada::Cabecalho);
    c_.CBShowGridHeader = new QCheckBox(QStringLiteral("Mostrar linhas de grade das tabelas"), c_.BGCabecalho);
    lc->addWidget(c_.WPCabecalho);
    lc->addWidget(c_.CBShowGridHeader);
    c_.GBRodape = new QGroupBox(QStringLiteral(" Rodapé "), Aba);
    c_.GBRodape->setAutoFillBackground(true);
    auto* lr = new QVBoxLayout(c_.GBRodape);
    c_.WPRodape = new EditorRico(c_.GBRodape);
    c_.WPRodape->setObjectName(QStringLiteral("WPRodape"));
    c_.WPRodape->defineDocumento(&CabecalhoERodape);
    c_.WPRodape->defineCamada(Camada::Rodape);
    c_.CBShowGridFooter = new QCheckBox(QStringLiteral("Mostrar linhas de grade das tabelas"), c_.GBRodape);
    lr->addWidget(c_.WPRodape);
    lr->addWidget(c_.CBShowGridFooter);
    esquerda->addWidget(c_.BGCabecalho, 1);
    esquerda->addWidget(c_.GBRodape, 1);

    auto* direita = new QVBoxLayout;
    l->addLayout(direita, 2);
    auto* papel = new QGroupBox(QStringLiteral(" Papel e impressora "), Aba);
    auto* gp = new QGridLayout(papel);
    c_.LabelImpressora = new QLabel(papel);
    c_.LabelDimensoesPapel = new QLabel(papel);
    c_.cbxPaperSize = new QComboBox(papel);
    c_.SBRetrato = new QToolButton(papel);
    c_.SBRetrato->setText(QStringLiteral("Retrato"));
    c_.SBRetrato->setCheckable(true);
    c_.SBPaisagem = new QToolButton(papel);
    c_.SBPaisagem->setText(QStringLiteral("Paisagem"));
    c_.SBPaisagem->setCheckable(true);
    c_.SBConfiguraImpressora = new QToolButton(papel);
    c_.SBConfiguraImpressora->setText(QStringLiteral("Impressora..."));
    gp->addWidget(c_.LabelImpressora, 0, 0, 1, 3);
    gp->addWidget(c_.cbxPaperSize, 1, 0, 1, 3);
    gp->addWidget(c_.LabelDimensoesPapel, 2, 0, 1, 3);
    gp->addWidget(c_.SBRetrato, 3, 0);
    gp->addWidget(c_.SBPaisagem, 3, 1);
    gp->addWidget(c_.SBConfiguraImpressora, 3, 2);
    direita->addWidget(papel);

    c_.PanelMargensCR = new QGroupBox(QStringLiteral(" Margens "), Aba);
    auto* gm = new QGridLayout(c_.PanelMargensCR);
    // The edits are created without a parent; adding them to the grid below makes them children of
    // the margins panel, which then owns them.
    for (const tMargem& m : margens) c_.*m.Edit = new TEditMargem;
    c_.EditNoPrimPagina = new QSpinBox;
    c_.EditNoPrimPagina->setRange(0, 99999);
    // The counter advances only after the edit is placed, so caption and edit share a row. After
    // the six margins it stands at 6, the row of the first page number.
    int linha = 0;
    for (const tMargem& m : margens) {
        gm->addWidget(new QLabel(QString::fromUtf8(m.Rotulo)), linha, 0);
        gm->addWidget(c_.*m.Edit, linha++, 1);
    }
    gm->addWidget(new QLabel(QStringLiteral("Nº da primeira página")), linha, 0);
    gm->addWidget(c_.EditNoPrimPagina, linha, 1);
    direita->addWidget(c_.PanelMargensCR);

    c_.WPRichPreview = new EditorRico(Aba);
    c_.WPRichPreview->setObjectName(QStringLiteral("WPRichPreview"));
    c_.WPRichPreview->defineDocumento(&Previa);
    c_.WPRichPreview->setReadOnly(true);
    direita->addWidget(c_.WPRichPreview, 1);
}

void tPaginaPapel::liga(QObject& Filtro) {
    for (const tMargem& m : margens) {
        TEditMargem* edit = c_.*m.Edit;
        // The edit is captured by value, so each connection reports its own edit and the form
        // needs no sender lookup.
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this, edit] { emit MargemMudou(edit); });
        // The form's filter takes Enter in the edits.
        edit->installEventFilter(&Filtro);
    }
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so showing a
    // paper from code isn't reported as a choice.
    connect(c_.cbxPaperSize, &QComboBox::activated, this, &tPaginaPapel::PapelEscolhido);
    // The paper label opens the list; the printer label opens the printer's setup.
    c_.LabelDimensoesPapel->installEventFilter(this);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on either label into
    // the action.
    c_.LabelImpressora->installEventFilter(this);
    c_.LabelDimensoesPapel->setCursor(Qt::PointingHandCursor);
    c_.LabelImpressora->setCursor(Qt::PointingHandCursor);
    // The clicked signal isn't emitted by setChecked, so showing a page's orientation doesn't
    // report a change. The two buttons are in no exclusive group: a click toggles only the button
    // pressed, and MostraOrientacao or MostraMargens sets them as a pair.
    connect(c_.SBRetrato, &QToolButton::clicked, this, [this] { emit OrientacaoEscolhida(false); });
    connect(c_.SBPaisagem, &QToolButton::clicked, this, [this] { emit OrientacaoEscolhida(true); });
    connect(c_.SBConfiguraImpressora, &QToolButton::clicked, this, &tPaginaPapel::ImpressoraAConfigurar);
    // This signal also follows a setValue that changes the number, which is how MostraOpcoes
    // reaches the listeners.
    connect(c_.EditNoPrimPagina, &QSpinBox::valueChanged, this, &tPaginaPapel::PrimeiraPaginaMudou);
    // Cell edges without a line of their own, drawn while editing only.
    connect(c_.CBShowGridHeader, &QCheckBox::toggled, this, [this](bool v) {
        c_.WPCabecalho->defineLinhasDeGrade(v);
        emit GradeDoCabecalhoMudou(v);
    });
    connect(c_.CBShowGridFooter, &QCheckBox::toggled, this, [this](bool v) {
        c_.WPRodape->defineLinhasDeGrade(v);
        emit GradeDoRodapeMudou(v);
    });
}

// Handles only releases on the two labels and consumes them by returning true; every other event
// goes on to the base class and its target.
bool tPaginaPapel::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::MouseButtonRelease) {
        if (Objeto == c_.LabelDimensoesPapel) {
            c_.cbxPaperSize->showPopup();
            return true;
        }
        if (Objeto == c_.LabelImpressora) {
            // Going through the button gives the label the same path as the button itself, and
            // click() does nothing while the button is disabled.
            c_.SBConfiguraImpressora->click();
            return true;
        }
    }
    return QObject::eventFilter(Objeto, Evento);
}

void tPaginaPapel::MostraMargens(const ConfiguracaoPagina& Pagina) {
    // The row supplies both ends of the transfer: one member pointer picks the edit from c_, the
    // other the field from the page, in twips.
    for (const tMargem& m : margens) (c_.*m.Edit)->DefineTwips(Pagina.*m.Campo);
    c_.SBRetrato->setChecked(!Pagina.paisagem);
    c_.SBPaisagem->setChecked(Pagina.paisagem);
}

void tPaginaPapel::MostraOrientacao(bool Paisagem) {
    c_.SBRetrato->setChecked(!Paisagem);
    c_.SBPaisagem->setChecked(Paisagem);
}

// Writes the six margins and the orientation and leaves the page's other fields as they were. The
// orientation is read from SBPaisagem alone, so the page is portrait whenever that button is up.
void tPaginaPapel::LeMargens(ConfiguracaoPagina& Pagina) const {
    for (const tMargem& m : margens) Pagina.*m.Campo = (c_.*m.Edit)->Twips();
    Pagina.paisagem = c_.SBPaisagem->isChecked();
}

void tPaginaPapel::MostraMargensLaterais(int Esquerda, int Direita) {
    c_.EditMargemEsquerda->DefineTwips(Esquerda);
    c_.EditMargemDireita->DefineTwips(Direita);
}

bool tPaginaPapel::EhMargemLateral(const TEditMargem* Edit) const {
    return Edit == c_.EditMargemEsquerda || Edit == c_.EditMargemDireita;
}

// Searches the table by member pointer: the field margemEsquerda, for instance, gives
// EditMargemEsquerda. A page field that has no row gives null, so callers must allow for it.
TEditMargem* tPaginaPapel::EditDaMargem(int ConfiguracaoPagina::*Campo) const {
    for (const tMargem& m : margens)
        if (m.Campo == Campo) return c_.*m.Edit;
    return nullptr;
}

void tPaginaPapel::MostraPapeis(const QStringList& Papeis, int Selecionado) {
    // Clearing, filling and selecting each can change the current index; the blocker keeps these
    // passing states from the listeners until the method returns.
    const QSignalBlocker b(c_.cbxPaperSize);
    c_.cbxPaperSize->clear();
    c_.cbxPaperSize->addItems(Papeis);
    c_.cbxPaperSize->setCurrentIndex(Selecionado);
    // The list opens as wide as its widest paper name, whatever the box's own width.
    int larga = 0;
    // With a widest name of 180 pixels the list gets a minimum width of 220; an empty list gets
    // 40.
    for (const QString& p : Papeis) larga = std::max(larga, c_.cbxPaperSize->fontMetrics().horizontalAdvance(p));
    c_.cbxPaperSize->view()->setMinimumWidth(larga + 40);
}

void tPaginaPapel::SelecionaPapel(int Indice) {
    const QSignalBlocker b(c_.cbxPaperSize);
    c_.cbxPaperSize->setCurrentIndex(Indice);
}

// Gives -1 when no paper is selected, as in an empty list.
int tPaginaPapel::PapelSelecionado() const { return c_.cbxPaperSize->currentIndex(); }

void tPaginaPapel::MostraImpressora(const QString& Impressora, const QString& Papel) {
    c_.LabelImpressora->setText(Impressora);
    c_.LabelDimensoesPapel->setText(Papel);
}

bool tPaginaPapel::EhEditorDaPagina(const QObject* Objeto) const {
    // The null test matters after LiberaEditores, when both editor pointers are null and a null
    // Objeto would otherwise match them.
    return Objeto && (Objeto == c_.WPCabecalho || Objeto == c_.WPRodape);
}

void tPaginaPapel::DestacaEditor(const EditorRico* Editor, bool Destaca) {
    // Editors of other pages, the sample page's and null are ignored, so the choice of group below
    // is only between header and footer. An empty style sheet takes the highlight off again.
    if (!EhEditorDaPagina(Editor)) return;
    (Editor == c_.WPCabecalho ? c_.BGCabecalho : c_.GBRodape)
        ->setStyleSheet(Destaca ? QStringLiteral("QGroupBox { background: rgb(166, 202, 240) }") : QString());
}

void tPaginaPapel::DefineEditavel(bool Editavel) {
    for (EditorRico* e : {c_.WPCabecalho, c_.WPRodape}) e->setReadOnly(!Editavel);
    // The sample page is read-only in either case; here only its enabled state changes.
    c_.WPRichPreview->setEnabled(Editavel);
}

// Deleting an editor also takes it out of its Qt parent, so it isn't freed twice. The pointers are
// set to null because AjustaZoomDosEditores and the rulers test them; DefineEditavel doesn't, and
// must not be called after this.
void tPaginaPapel::LiberaEditores() {
    for (EditorRico** e : {&c_.WPRichPreview, &c_.WPCabecalho, &c_.WPRodape}) {
        delete *e;
        *e = nullptr;
    }
}

bool tPaginaPapel::RecebeComandos(QWidget* Painel) {
    if (Painel->parentWidget() == c_.PanelTopoCabecalhoRodape) return false;
    // Adding a widget to a layout takes it out of the one that held it and gives it a new parent,
    // so neither the panel nor the edits need to be removed from the summary page first.
    c_.PanelTopoCabecalhoRodape->layout()->addWidget(Painel);
    auto* g = static_cast<QGridLayout*>(c_.PanelMargensCR->layout());
    int linha = 0;
    // Only column 1 is filled: the captions never left column 0.
    for (const tMargem& m : margens) g->addWidget(c_.*m.Edit, linha++, 1);
    return true;
}

void tPaginaPapel::MostraOpcoes(int PrimeiraPagina, bool GradeNoCabecalho, bool GradeNoRodape) {
    // Qt signals only real changes, so a value equal to the one already shown emits nothing. The
    // spin box also holds the number within 0 to 99999.
    c_.EditNoPrimPagina->setValue(PrimeiraPagina);
    c_.CBShowGridHeader->setChecked(GradeNoCabecalho);
    c_.CBShowGridFooter->setChecked(GradeNoRodape);
}

void TFormConfiguraRelatorio::criaPaginaDoPapel() {
    // The page comes first because the adjuster made next keeps to it by reference.
    papel_ = std::make_unique<tPaginaPapel>(*this, PanelComandos, TabPagina, cfg_.CabecalhoERodape, Previa);
    IFormDoAjusteDaPagina& comoForm = *this;
    ajuste_ = std::make_unique<TAjusteDaPagina>(comoForm, *papel_, cfg_, Previa, dados_.Alteracoes);
    connect(papel_.get(), &tPaginaPapel::MargemMudou, this, [this](TEditMargem* Edit) { ajuste_->MargemMudou(Edit); });
    connect(papel_.get(), &tPaginaPapel::PapelEscolhido, this, [this](int Indice) { ajuste_->EscolhePapel(Indice); });
    connect(papel_.get(), &tPaginaPapel::OrientacaoEscolhida, this,
            [this](bool Paisagem) { ajuste_->DefineOrientacao(Paisagem); });
    connect(papel_.get(), &tPaginaPapel::ImpressoraAConfigurar, this, [this] { configuraImpressora(); });
}

void TFormConfiguraRelatorio::configuraImpressora() {
    QPrinter* p = ImpressoraDaJanela();
    if (!p) return;
    // Runs before the dialog opens, so it takes effect even when the user then cancels; the steps
    // after the dialog run only on acceptance.
    ajuste_->AplicaPapelAoExemplo();
    QPrintDialog d(p, this);
    if (Servicos().ExecutaModal(d) != QDialog::Accepted) return;
    ajuste_->LeImpressora();
    // The zoom follows the paper width, so it is worked out only after the printer's choice has
    // been read.
    AjustaZoomDosEditores();
    ajuste_->AtualizaPagina();
}

EditorRico* TFormConfiguraRelatorio::EditorDoCabecalho() const { return papel_->Cabecalho(); }

EditorRico* TFormConfiguraRelatorio::EditorDoRodape() const { return papel_->Rodape(); }

void TFormConfiguraRelatorio::MostraMargens() { ajuste_->MostraMargens(); }

void TFormConfiguraRelatorio::LeMargensDosEdits() { ajuste_->LeMargens(); }

// Typed margins count only while the form is on screen and isn't loading its options, which also
// fill in the edits.
bool TFormConfiguraRelatorio::AceitaMargensDigitadas() const { return isVisible() && !CarregandoOpcoes; }

void TFormConfiguraRelatorio::AjustaZoomDosEditores() {
    // Header and footer lay their lines out at the page's writing width; where the editor is narrower than the
    // page the page is shown smaller, so that a whole line is in view and none of its start or end hides behind
    // a scroll. The scale follows the paper, not the margins, so that dragging a margin on the ruler keeps the
    // ruler's scale under the pointer. The sample page shows the whole page.
    const int largura = cfg_.Pagina.larguraEfetiva() - cfg_.Pagina.margemEsquerda - cfg_.Pagina.margemDireita;
    // 1440 twips are one inch: the floor keeps the widths positive when the margins take up the
    // whole paper.
    const double escrita = TwipsParaPixels(std::max(1440, largura));
    const double papel = TwipsParaPixels(std::max(1440, cfg_.Pagina.larguraEfetiva()));
    for (EditorRico* e : {papel_->Cabecalho(), papel_->Rodape()}) {
        if (!e) continue;
        // The room left for text: a viewport of 600 pixels with a document margin of 4 gives 600 -
        // 8 - 2 = 590.
        const int vista = e->viewport()->width() - 2 * int(std::ceil(e->document()->documentMargin())) - 2;
        // With 590 pixels of room and a paper of 800, the result is 73.75, cut to 73 so that the
        // line doesn't outgrow the view. The page is never enlarged past 100, and an editor with
        // no room yet stays at 100.
        const int zoom = vista > 0 ? std::clamp(int(vista * 100 / std::max(escrita, papel)), 10, 100) : 100;
        if (e->zoom() != zoom) e->defineZoom(zoom);
        // Set even when the zoom is unchanged, because a moved margin alters the writing width
        // alone. A width of 600 at zoom 73 becomes 438.
        e->document()->setTextWidth(escrita * zoom / 100.0);
        e->horizontalScrollBar()->setValue(e->horizontalScrollBar()->minimum());
    }
    if (EditorRico* resumo = editorDoResumo()) resumo->document()->setTextWidth(escrita);
    if (EditorRico* previa = papel_->Previa(); previa && previa->viewport()->width() > 0) {
        // Measured on the sample document's own page, not on cfg_. A page of 816 pixels in a view
        // of 400 gives zoom 49; the lower bound of 1.0 avoids a division by zero.
        const double pagina = TwipsParaPixels(Previa.pagina.larguraEfetiva());
        const int zoom = static_cast<int>(previa->viewport()->width() * 100 / std::max(1.0, pagina));
        previa->defineZoom(std::clamp(zoom, 10, 100));
    }
    // Comes last because the rulers copy the zoom the editors have just been given.
    AtualizaReguas();
}

void TFormConfiguraRelatorio::LeMargensDoDocumento(DocumentoRico* Documento) {
    if (Documento) ajuste_->LeMargensDoDocumento(*Documento);
}

void TFormConfiguraRelatorio::AplicaMargensAoDocumento(DocumentoRico* Documento) {
    ajuste_->AplicaMargensAoDocumento(Documento);
}

void TFormConfiguraRelatorio::LeCabecalhoERodapeDoDocumento(DocumentoRico* Documento) {
    if (!Documento) return;
    // The flag is up just while the header and footer are replaced, so code reached from the load
    // can tell that it runs inside one. It ends as false, whatever it was before.
    AtualizandoPagina = true;
    cfg_.LeCabecalhoERodapeDoDocumento(Documento);
    AtualizandoPagina = false;
}
