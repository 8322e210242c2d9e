// Page 0 of the report configuration: paper, printer, orientation, the six margins and the first page number,
// the header and footer editors and the sample page; and the transfer of the page, header and footer between
// the form and a report document.
#include "report/ui/QVConfiguraRelatorio.h"
#include "report/ui/QVConfiguraRelatorioResumo.h"

#include "base/core/OpcoesRelatorio.h"
#include "base/core/Servicos.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/ConfiguracaoRelatorio.h"
#include "report/ui/ImpressoraRelatorio.h"

#include <QCheckBox>
#include <QComboBox>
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

#include <cmath>

void TFormConfiguraRelatorio::criaPaginaDoPapel() {
    auto* l = new QHBoxLayout(TabPagina);
    auto* esquerda = new QVBoxLayout;
    l->addLayout(esquerda, 3);

    PanelTopoCabecalhoRodape = new QWidget(TabPagina);
    auto* topo = new QVBoxLayout(PanelTopoCabecalhoRodape);
    topo->setContentsMargins(0, 0, 0, 0);
    esquerda->addWidget(PanelTopoCabecalhoRodape);
    PanelComandos->setParent(PanelTopoCabecalhoRodape);
    topo->addWidget(PanelComandos);

    BGCabecalho = new QGroupBox(QStringLiteral(" Cabeçalho "), TabPagina);
    BGCabecalho->setAutoFillBackground(true);
    auto* lc = new QVBoxLayout(BGCabecalho);
    WPCabecalho = new EditorRico(BGCabecalho);
    WPCabecalho->setObjectName(QStringLiteral("WPCabecalho"));
    WPCabecalho->defineDocumento(&cfg_.CabecalhoERodape);
    WPCabecalho->defineCamada(Camada::Cabecalho);
    CBShowGridHeader = new QCheckBox(QStringLiteral("Mostrar linhas de grade das tabelas"), BGCabecalho);
    lc->addWidget(WPCabecalho);
    lc->addWidget(CBShowGridHeader);
    GBRodape = new QGroupBox(QStringLiteral(" Rodapé "), TabPagina);
    GBRodape->setAutoFillBackground(true);
    auto* lr = new QVBoxLayout(GBRodape);
    WPRodape = new EditorRico(GBRodape);
    WPRodape->setObjectName(QStringLiteral("WPRodape"));
    WPRodape->defineDocumento(&cfg_.CabecalhoERodape);
    WPRodape->defineCamada(Camada::Rodape);
    CBShowGridFooter = new QCheckBox(QStringLiteral("Mostrar linhas de grade das tabelas"), GBRodape);
    lr->addWidget(WPRodape);
    lr->addWidget(CBShowGridFooter);
    esquerda->addWidget(BGCabecalho, 1);
    esquerda->addWidget(GBRodape, 1);

    auto* direita = new QVBoxLayout;
    l->addLayout(direita, 2);
    auto* papel = new QGroupBox(QStringLiteral(" Papel e impressora "), TabPagina);
    auto* gp = new QGridLayout(papel);
    LabelImpressora = new QLabel(papel);
    LabelDimensoesPapel = new QLabel(papel);
    cbxPaperSize = new QComboBox(papel);
    SBRetrato = new QToolButton(papel);
    SBRetrato->setText(QStringLiteral("Retrato"));
    SBRetrato->setCheckable(true);
    SBPaisagem = new QToolButton(papel);
    SBPaisagem->setText(QStringLiteral("Paisagem"));
    SBPaisagem->setCheckable(true);
    SBConfiguraImpressora = new QToolButton(papel);
    SBConfiguraImpressora->setText(QStringLiteral("Impressora..."));
    gp->addWidget(LabelImpressora, 0, 0, 1, 3);
    gp->addWidget(cbxPaperSize, 1, 0, 1, 3);
    gp->addWidget(LabelDimensoesPapel, 2, 0, 1, 3);
    gp->addWidget(SBRetrato, 3, 0);
    gp->addWidget(SBPaisagem, 3, 1);
    gp->addWidget(SBConfiguraImpressora, 3, 2);
    direita->addWidget(papel);

    PanelMargensCR = new QGroupBox(QStringLiteral(" Margens "), TabPagina);
    auto* gm = new QGridLayout(PanelMargensCR);
    EditMargemSuperior = new TEditMargem;
    EditMargemInferior = new TEditMargem;
    EditMargemEsquerda = new TEditMargem;
    EditMargemDireita = new TEditMargem;
    EditMargemCabecalho = new TEditMargem;
    EditMargemRodape = new TEditMargem;
    EditNoPrimPagina = new QSpinBox;
    EditNoPrimPagina->setRange(0, 99999);
    const std::pair<const char*, TEditMargem*> margens[] = {
        {"Superior", EditMargemSuperior}, {"Inferior", EditMargemInferior},   {"Esquerda", EditMargemEsquerda},
        {"Direita", EditMargemDireita},   {"Cabeçalho", EditMargemCabecalho}, {"Rodapé", EditMargemRodape}};
    int linha = 0;
    for (auto [nome, edit] : margens) {
        gm->addWidget(new QLabel(QString::fromUtf8(nome)), linha, 0);
        gm->addWidget(edit, linha++, 1);
        connect(edit, &QDoubleSpinBox::valueChanged, this, [this, e = edit] { MargemMudou(e); });
        edit->installEventFilter(this);
    }
    gm->addWidget(new QLabel(QStringLiteral("Nº da primeira página")), linha, 0);
    gm->addWidget(EditNoPrimPagina, linha, 1);
    direita->addWidget(PanelMargensCR);

    WPRichPreview = new EditorRico(TabPagina);
    WPRichPreview->setObjectName(QStringLiteral("WPRichPreview"));
    WPRichPreview->defineDocumento(&Previa);
    WPRichPreview->setReadOnly(true);
    direita->addWidget(WPRichPreview, 1);

    connect(cbxPaperSize, &QComboBox::activated, this, [this](int i) { cbxPaperSizeSelect(i); });
    // The paper label opens the list; the printer label opens the printer's setup.
    LabelDimensoesPapel->installEventFilter(this);
    LabelImpressora->installEventFilter(this);
    LabelDimensoesPapel->setCursor(Qt::PointingHandCursor);
    LabelImpressora->setCursor(Qt::PointingHandCursor);
    connect(SBRetrato, &QToolButton::clicked, this, [this] { SBRetratoClick(); });
    connect(SBPaisagem, &QToolButton::clicked, this, [this] { SBPaisagemClick(); });
    connect(SBConfiguraImpressora, &QToolButton::clicked, this, [this] {
        QPrinter* p = ImpressoraDaJanela();
        if (!p) return;
        AplicaPapelAoExemplo();
        QPrintDialog d(p, this);
        if (Servicos().ExecutaModal(d) != QDialog::Accepted) return;
        LeImpressora();
        AjustaZoomDosEditores();
        AtualizaPagina();
    });
}

void TFormConfiguraRelatorio::MostraMargens() {
    const ConfiguracaoPagina& p = cfg_.Pagina;
    EditMargemSuperior->DefineTwips(p.margemSuperior);
    EditMargemInferior->DefineTwips(p.margemInferior);
    EditMargemEsquerda->DefineTwips(p.margemEsquerda);
    EditMargemDireita->DefineTwips(p.margemDireita);
    EditMargemCabecalho->DefineTwips(p.distanciaCabecalho);
    EditMargemRodape->DefineTwips(p.distanciaRodape);
    SBRetrato->setChecked(!p.paisagem);
    SBPaisagem->setChecked(p.paisagem);
}

void TFormConfiguraRelatorio::LeMargensDosEdits() {
    ConfiguracaoPagina& p = cfg_.Pagina;
    p.margemSuperior = EditMargemSuperior->Twips();
    p.margemInferior = EditMargemInferior->Twips();
    p.margemEsquerda = EditMargemEsquerda->Twips();
    p.margemDireita = EditMargemDireita->Twips();
    p.distanciaCabecalho = EditMargemCabecalho->Twips();
    p.distanciaRodape = EditMargemRodape->Twips();
    p.paisagem = SBPaisagem->isChecked();
}

void TFormConfiguraRelatorio::LeImpressora() {
    Papeis = MontaListaDePapeis(DefinicoesDePapel(), 0, 0);
    QPrinter* p = ImpressoraDaJanela();
    if (p) {
        LeMargensDosEdits();
        LeConfiguracaoDaImpressora(cfg_.Pagina, Papeis, LeDadosDaImpressora(p));
        MostraMargens();
    }
    LarguraPagina = cfg_.Pagina.larguraPapel;
    AlturaPagina = cfg_.Pagina.alturaPapel;
    Papeis.selecionaPorTamanho(LarguraPagina, AlturaPagina);
    const QSignalBlocker b(cbxPaperSize);
    cbxPaperSize->clear();
    for (const ListaDePapeis::Entrada& e : Papeis.entradas) cbxPaperSize->addItem(e.texto);
    cbxPaperSize->setCurrentIndex(Papeis.selecionada);
    // The list opens as wide as its widest paper name, whatever the box's own width.
    int larga = 0;
    for (const ListaDePapeis::Entrada& e : Papeis.entradas)
        larga = std::max(larga, cbxPaperSize->fontMetrics().horizontalAdvance(e.texto));
    cbxPaperSize->view()->setMinimumWidth(larga + 40);
}

void TFormConfiguraRelatorio::AplicaPapelAoExemplo() {
    const int i = cbxPaperSize->currentIndex();
    if (i < 0 || i >= Papeis.entradas.size() || SincronizandoMargens) return;
    SincronizandoMargens = true;
    const DefinicaoPapel& d = Papeis.entradas[i].definicao;
    if (d.largura > 0 && d.altura > 0) {
        LarguraPagina = d.largura;
        AlturaPagina = d.altura;
        cfg_.Pagina.larguraPapel = d.largura;
        cfg_.Pagina.alturaPapel = d.altura;
        Previa.pagina.larguraPapel = d.largura;
        Previa.pagina.alturaPapel = d.altura;
        if (QPrinter* p = ImpressoraDaJanela(); p && d.codigo > 0) p->setPageSize(QPageSize(QPageSize::id(d.codigo)));
    }
    SincronizandoMargens = false;
    AjustaZoomDosEditores();
}

void TFormConfiguraRelatorio::cbxPaperSizeSelect(int Indice) {
    if (Indice >= 0) {
        Papeis.selecionada = Indice;
        AplicaPapelAoExemplo();
        dados_.Alteracoes |= AlteracaoConfiguracao;
    }
    AtualizaPagina();
}

namespace {

void defineOrientacao(TFormConfiguraRelatorio& f, bool paisagem) {
    if (f.Cfg().Pagina.paisagem == paisagem) {
        // Already so: the buttons only show it again.
        f.Controles().SBRetrato->setChecked(!paisagem);
        f.Controles().SBPaisagem->setChecked(paisagem);
        return;
    }
    if (QPrinter* p = f.ImpressoraDaJanela())
        p->setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    f.Cfg().Pagina.paisagem = paisagem;
    f.Controles().SBRetrato->setChecked(!paisagem);
    f.Controles().SBPaisagem->setChecked(paisagem);
    f.AplicaPapelAoExemplo();
    f.AtualizaPagina();
    f.Dados().Alteracoes |= AlteracaoConfiguracao;
}

} // namespace

void TFormConfiguraRelatorio::SBRetratoClick() { defineOrientacao(*this, false); }
void TFormConfiguraRelatorio::SBPaisagemClick() { defineOrientacao(*this, true); }

void TFormConfiguraRelatorio::AtualizaPagina() {
    SBRetrato->setChecked(!cfg_.Pagina.paisagem);
    SBPaisagem->setChecked(cfg_.Pagina.paisagem);
    QPrinter* p = ImpressoraDaJanela();
    if (p) {
        const DadosImpressora d = LeDadosDaImpressora(p);
        LabelImpressora->setText(d.nome.isEmpty() ? QStringLiteral("Impressora PDF") : d.nome);
        LabelDimensoesPapel->setText(TextoDimensoesPapel(Papeis.textoSelecionado(), d));
    } else {
        LabelImpressora->clear();
        LabelDimensoesPapel->setText(Papeis.textoSelecionado());
    }
    AtualizandoPagina = true;
    LeMargensDosEdits();
    cfg_.Pagina.larguraPapel = LarguraPagina;
    cfg_.Pagina.alturaPapel = AlturaPagina;
    for (DocumentoRico* d : {&Previa, &cfg_.CabecalhoERodape, &cfg_.ResumoTecnico}) {
        d->pagina.larguraPapel = LarguraPagina;
        d->pagina.alturaPapel = AlturaPagina;
        d->pagina.paisagem = cfg_.Pagina.paisagem;
        d->pagina.margemSuperior = cfg_.Pagina.margemSuperior;
        d->pagina.margemInferior = cfg_.Pagina.margemInferior;
        d->pagina.margemEsquerda = cfg_.Pagina.margemEsquerda;
        d->pagina.margemDireita = cfg_.Pagina.margemDireita;
    }
    Previa.pagina.distanciaCabecalho = cfg_.Pagina.distanciaCabecalho;
    Previa.pagina.distanciaRodape = cfg_.Pagina.distanciaRodape;
    AtualizandoPagina = false;
    Previa.corpo()->clear();
    MontaExemploDoRelatorio(Previa);
    CopiaCabecalhoParaPreview();
    CopiaRodapeParaPreview();
    AjustaZoomDosEditores();
}

void TFormConfiguraRelatorio::AjustaZoomDosEditores() {
    // Header and footer lay their lines out at the page's writing width; where the editor is narrower than the
    // page the page is shown smaller, so that a whole line is in view and none of its start or end hides behind
    // a scroll. The scale follows the paper, not the margins, so that dragging a margin on the ruler keeps the
    // ruler's scale under the pointer. The sample page shows the whole page.
    const int largura = cfg_.Pagina.larguraEfetiva() - cfg_.Pagina.margemEsquerda - cfg_.Pagina.margemDireita;
    const double escrita = TwipsParaPixels(std::max(1440, largura));
    const double papel = TwipsParaPixels(std::max(1440, cfg_.Pagina.larguraEfetiva()));
    for (EditorRico* e : {WPCabecalho, WPRodape}) {
        if (!e) continue;
        const int vista = e->viewport()->width() - 2 * int(std::ceil(e->document()->documentMargin())) - 2;
        const int zoom = vista > 0 ? std::clamp(int(vista * 100 / std::max(escrita, papel)), 10, 100) : 100;
        if (e->zoom() != zoom) e->defineZoom(zoom);
        e->document()->setTextWidth(escrita * zoom / 100.0);
        e->horizontalScrollBar()->setValue(e->horizontalScrollBar()->minimum());
    }
    if (EditorRico* resumo = editorDoResumo()) resumo->document()->setTextWidth(escrita);
    if (WPRichPreview && WPRichPreview->viewport()->width() > 0) {
        const double pagina = TwipsParaPixels(Previa.pagina.larguraEfetiva());
        const int zoom = static_cast<int>(WPRichPreview->viewport()->width() * 100 / std::max(1.0, pagina));
        WPRichPreview->defineZoom(std::clamp(zoom, 10, 100));
    }
    AtualizaReguas();
}

void TFormConfiguraRelatorio::LeMargensDoDocumento(DocumentoRico* Documento) {
    if (!Documento) return;
    LeMargensDosEdits();
    ::LeMargensDoDocumento(cfg_.Pagina, Papeis, Documento);
    const QSignalBlocker b(cbxPaperSize);
    cbxPaperSize->setCurrentIndex(Papeis.selecionada);
    MostraMargens();
}

void TFormConfiguraRelatorio::AplicaMargensAoDocumento(DocumentoRico* Documento) {
    LeMargensDosEdits();
    ::AplicaMargensAoDocumento(cfg_.Pagina, Documento);
}

void TFormConfiguraRelatorio::LeCabecalhoERodapeDoDocumento(DocumentoRico* Documento) {
    if (!Documento) return;
    AtualizandoPagina = true;
    cfg_.LeCabecalhoERodapeDoDocumento(Documento);
    AtualizandoPagina = false;
}

void TFormConfiguraRelatorio::CopiaCabecalhoERodapeParaDocumento(DocumentoRico* Documento, bool Cabecalho,
                                                                 bool Rodape) {
    if (!Documento || (!Cabecalho && !Rodape)) return;
    cfg_.CopiaCabecalhoERodapeParaDocumento(*Documento, Cabecalho, Rodape);
}

void TFormConfiguraRelatorio::CopiaCabecalhoParaPreview() {
    CopiaCamada(cfg_.CabecalhoERodape.cabecalho(), Previa.cabecalho());
}

void TFormConfiguraRelatorio::CopiaRodapeParaPreview() { CopiaCamada(cfg_.CabecalhoERodape.rodape(), Previa.rodape()); }
