/*
 * Composes a report of records into a rich text document, shows it as a read-only page preview,
 * and prints or exports it. The constructor takes the starting options from the report's layout
 * and fills the preview; a click on an option or an accepted configuration composes the whole
 * document again through PreencheVisualizacao. Printing reads that document and exporting reads
 * the editor that shows it, so both deliver what the preview holds. The editor only borrows the
 * document, which the window frees itself. The public openers all pass through Abre, which checks
 * for records before it builds the window.
 */
#include "database_processor/ui/ZQImprimeItem.h"

#include "base/core/Servicos.h"
#include "database_model/ui/ZqRotinasJanelas.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/PaginaRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Enter in the zoom box applies it and goes no further (the window's Enter prints).
class TFiltroDoZoom : public QObject {
public:
    // The window is the filter's parent, so it frees the filter and outlives its use of janela_.
    TFiltroDoZoom(TFormImprimeItem* janela) : QObject(janela), janela_(janela) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                janela_->AplicaZoomDigitado();
                // Consuming the key also keeps it from the line edit, which would otherwise emit
                // editingFinished and apply the zoom a second time.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    TFormImprimeItem* janela_;
};

// The button is created but not placed: the constructor adds the zoom controls to the row later,
// in their display order.
QToolButton* BotaoDeZoom(QWidget* pai, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// A blank sheet exists only in ModoFicha; with any other mode EmBranco is dropped, so emBranco_
// can be tested without looking at the mode again.
TFormImprimeItem::TFormImprimeItem(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas, int Modo,
                                   bool EmBranco, QWidget* pai)
    : QDialog(pai), relatorio_(Relatorio), janelas_(Janelas), modo_(Modo), emBranco_(Modo == ModoFicha && EmBranco) {
    setMinimumSize(710, 350);
    auto* principal = new QVBoxLayout(this);

    GBOpcoesImpressaoItem = new QGroupBox(this);
    auto* opcoes = new QHBoxLayout(GBOpcoesImpressaoItem);
    CBIncluirTitulo = new QCheckBox(QStringLiteral("Incluir informações do banco de dados"), GBOpcoesImpressaoItem);
    CBIncluirTitulo->setToolTip(QStringLiteral("Incluir informações do banco de dados no início do relatório"));
    CBIncluirTitulo->setFixedWidth(280);
    CBIncluirCabecalho = new QCheckBox(QStringLiteral("Incluir cabeçalho"), GBOpcoesImpressaoItem);
    CBIncluirCabecalho->setToolTip(QStringLiteral("Incluir cabeçalho em todas as páginas do relatório"));
    CBIncluirRodape = new QCheckBox(QStringLiteral("Incluir rodapé "), GBOpcoesImpressaoItem);
    CBIncluirRodape->setToolTip(QStringLiteral("Incluir rodapé em todas as páginas do relatório"));
    BtnConfigRelatorio = new QPushButton(QStringLiteral("Configurar relatório"), GBOpcoesImpressaoItem);
    BtnConfigRelatorio->setToolTip(QStringLiteral("Permite configurar conteúdo e/ou aspecto do relatório"));
    opcoes->addWidget(CBIncluirTitulo);
    opcoes->addSpacing(20);
    opcoes->addWidget(CBIncluirCabecalho);
    opcoes->addSpacing(15);
    opcoes->addWidget(CBIncluirRodape);
    opcoes->addSpacing(15);
    opcoes->addWidget(BtnConfigRelatorio);
    opcoes->addStretch();
    opcoes->addWidget(new QLabel(QStringLiteral("Zoom : "), GBOpcoesImpressaoItem));
    QToolButton* zoom100 = BotaoDeZoom(GBOpcoesImpressaoItem, QStringLiteral("100"),
                                       QStringLiteral("Ajusta zoom para que o texto tenha aproximadamente o tamanho "
                                                      "igual ao que seria impresso."));
    QToolButton* largura =
        BotaoDeZoom(GBOpcoesImpressaoItem, QStringLiteral("↔"), QStringLiteral("Zoom até a largura da página "));
    QToolButton* pagina = BotaoDeZoom(GBOpcoesImpressaoItem, QStringLiteral("▭"),
                                      QStringLiteral("Afasta ou aproxima imagem para que a página de relatório caiba "
                                                     "inteira na tela"));
    QToolButton* menos = BotaoDeZoom(GBOpcoesImpressaoItem, QStringLiteral("−"),
                                     QStringLiteral("Diminui (afasta) visualização do relatório"));
    EditZoom = new QLineEdit(GBOpcoesImpressaoItem);
    // Negative numbers may be typed because AplicaZoomDigitado takes the absolute value.
    EditZoom->setValidator(new QIntValidator(-9999, 9999, EditZoom));
    EditZoom->setFixedWidth(50);
    QToolButton* mais = BotaoDeZoom(GBOpcoesImpressaoItem, QStringLiteral("+"),
                                    QStringLiteral("Aumenta (aproxima) visualização do relatório"));
    for (QWidget* w : std::initializer_list<QWidget*>{zoom100, largura, pagina, menos, EditZoom}) opcoes->addWidget(w);
    opcoes->addWidget(new QLabel(QStringLiteral("% "), GBOpcoesImpressaoItem));
    opcoes->addWidget(mais);
    principal->addWidget(GBOpcoesImpressaoItem);

    // Created without a parent, so no Qt owner deletes it; the destructor does.
    documento_ = new DocumentoRico;
    WPItem = new EditorRico(this);
    WPItem->defineDocumento(documento_);
    WPItem->setReadOnly(true);
    // Must follow setReadOnly, which resets the interaction flags. With the keyboard flag the
    // cursor can still be moved, and the page indicator follows it.
    WPItem->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    WPItem->defineVistaDePagina(true);
    principal->addWidget(WPItem, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnExporta = new QPushButton(QStringLiteral("Exportar"), this);
    BtnExporta->setToolTip(QStringLiteral("Exporta o item  para arquivo de texto"));
    SBImprime = new QPushButton(QStringLiteral("Imprimir"), this);
    SBImprime->setToolTip(QStringLiteral("Imprime o item do relatório selecionado"));
    SBCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    SBCancelar->setToolTip(QStringLiteral("Fechar esta janela "));
    for (QPushButton* b : {BtnExporta, SBImprime, SBCancelar}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of these three.
        b->setAutoDefault(false);
        botoes->addWidget(b);
        botoes->addSpacing(4);
    }
    principal->addLayout(botoes);
    BarraDeStatus = new QStatusBar(this);
    PainelPagina = new QLabel(BarraDeStatus);
    BarraDeStatus->addPermanentWidget(PainelPagina);
    principal->addWidget(BarraDeStatus);
    // The options row is wider than the designed minimum in the fonts found here: the window never gets narrower
    // than that row, so no option is cut or laid over its neighbour.
    setMinimumWidth(std::max(minimumWidth(), principal->minimumSize().width()));

    // The layout supplies only the starting ticks. Later clicks travel as arguments of the
    // composing calls and are not written back to the layout here.
    const TLayoutRelatorioBD& L = relatorio_.Layout();
    CBIncluirTitulo->setChecked(L.BlocoDeCabecalhoDaVista(modo_ == ModoPlanilha ? VistaTabela : VistaFichas));
    CBIncluirCabecalho->setChecked(L.IncluirCabecalho);
    CBIncluirRodape->setChecked(L.IncluirRodape);

    switch (modo_) {
    case ModoFicha:
        GBOpcoesImpressaoItem->setTitle(QStringLiteral(" Opções de impressão da ficha") +
                                        (emBranco_ ? QStringLiteral(" em branco") : QString()));
        setWindowTitle(emBranco_ ? QStringLiteral(" Imprimir ficha em branco")
                                 : QStringLiteral(" Imprimir ficha atual"));
        break;
    case ModoFichas:
        GBOpcoesImpressaoItem->setTitle(QStringLiteral(" Opções de impressão das fichas de dados "));
        setWindowTitle(QStringLiteral(" Imprimir fichas de dados"));
        break;
    default:
        GBOpcoesImpressaoItem->setTitle(QStringLiteral(" Opções de impressão da planilha de dados "));
        setWindowTitle(QStringLiteral(" Imprimir planilha de dados"));
        break;
    }

    for (QCheckBox* c : {CBIncluirTitulo, CBIncluirCabecalho, CBIncluirRodape})
        connect(c, &QCheckBox::clicked, this, [this] { PreencheVisualizacao(); });
    connect(BtnConfigRelatorio, &QPushButton::clicked, this, [this] { configuraRelatorio(); });
    connect(zoom100, &QToolButton::clicked, this, [this] {
        // The automatic mode is switched off before the fixed percentage is set, as in
        // AplicaZoomDigitado.
        WPItem->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPItem->defineZoom(100);
        mostraZoom();
    });
    connect(largura, &QToolButton::clicked, this, [this] {
        WPItem->defineZoomAutomatico(EditorRico::ZoomAutomatico::LarguraDaPagina);
        mostraZoom();
    });
    connect(pagina, &QToolButton::clicked, this, [this] {
        WPItem->defineZoomAutomatico(EditorRico::ZoomAutomatico::PaginaInteira);
        mostraZoom();
    });
    connect(menos, &QToolButton::clicked, this, [this] {
        // A step is 5 percentage points, so 100 asks for 95. mostraZoom then reads the zoom back
        // from the preview, so the box shows what was taken and not what was asked.
        WPItem->defineZoom(WPItem->zoom() - 5);
        mostraZoom();
    });
    connect(mais, &QToolButton::clicked, this, [this] {
        WPItem->defineZoom(WPItem->zoom() + 5);
        mostraZoom();
    });
    // The signal's own number is ignored; the box is filled from the preview's zoom() as
    // everywhere else.
    connect(WPItem, &EditorRico::zoomAjustado, this, [this](int) { mostraZoom(); });
    EditZoom->installEventFilter(new TFiltroDoZoom(this));
    // Covers leaving the box by focus; Enter is handled by the filter above.
    connect(EditZoom, &QLineEdit::editingFinished, this, &TFormImprimeItem::AplicaZoomDigitado);
    connect(SBImprime, &QPushButton::clicked, this, &TFormImprimeItem::ImprimeItem);
    connect(BtnExporta, &QPushButton::clicked, this, &TFormImprimeItem::ExportaItem);
    connect(SBCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The page shown is the one holding the text cursor, so scrolling alone does not change it.
    connect(WPItem, &QTextEdit::cursorPositionChanged, this, &TFormImprimeItem::atualizaPagina);
    auto* imprimir = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    connect(imprimir, &QShortcut::activated, this, &TFormImprimeItem::ImprimeItem);

    // Comes after the ticks are set, since it reads them, and before the first mostraZoom, so the
    // box shows the zoom of a composed preview.
    PreencheVisualizacao();
    mostraZoom();
}

TFormImprimeItem::~TFormImprimeItem() {
    // The editor is a child widget and is destroyed only after this body, by the base class. It
    // has to let go of the document first, or it would still point to a deleted one.
    WPItem->defineDocumento(nullptr);
    delete documento_;
}

// The document is reused, so each call replaces its content completely. Painting is held off
// meanwhile, so that no half-composed page is shown; every path must reach the line that turns it
// on again.
void TFormImprimeItem::PreencheVisualizacao() {
    WPItem->setUpdatesEnabled(false);
    const bool titulo = CBIncluirTitulo->isChecked(), cabecalho = CBIncluirCabecalho->isChecked(),
               rodape = CBIncluirRodape->isChecked();
    if (modo_ == ModoFicha) {
        // Without this, each click on an option would add another sheet after the previous one.
        documento_->limpa();
        relatorio_.Configuracao().CopiaCabecalhoERodapeParaDocumento(*documento_, cabecalho, rodape);
        AplicaMargensAoDocumento(relatorio_.Configuracao().Pagina, documento_);
        // One cursor writes both the database information and the sheet, so the sheet follows
        // wherever the information ended.
        QTextCursor c(documento_->corpo());
        if (titulo) relatorio_.EscreveCabecalhoDoRelatorio(c, false);
        // The new paragraph is inserted even without the database information.
        c.insertBlock();
        relatorio_.EscreveFichaAtual(*documento_, c, emBranco_);
        // The composing steps are not kept as undo history.
        documento_->corpo()->clearUndoRedoStacks();
    } else if (modo_ == ModoFichas) {
        relatorio_.GeraRelatorioDeFichas(*documento_, false, false, titulo, cabecalho, rodape);
    } else {
        relatorio_.GeraRelatorioTipoPlanilha(*documento_, false, false, titulo, cabecalho, rodape);
    }
    // The page is applied once the content and its margins are in place, and before the page
    // numbers are read below.
    WPItem->aplicaPagina();
    WPItem->setUpdatesEnabled(true);
    // Brings the preview back to its beginning. atualizaPagina is still called by hand, because a
    // cursor already at the start emits no signal although the number of pages may have changed.
    WPItem->moveCursor(QTextCursor::Start);
    atualizaPagina();
}

void TFormImprimeItem::configuraRelatorio() {
    // A result of zero leaves the preview as it was; any other composes it again.
    if (janelas_.Formulario().ConfiguraRelatorio(documento_) != 0) PreencheVisualizacao();
}

void TFormImprimeItem::mostraZoom() { EditZoom->setText(QString::number(WPItem->zoom())); }

void TFormImprimeItem::AplicaZoomDigitado() {
    // Text that is no number reads as 0, and "-80" becomes 80.
    const int valor = std::abs(EditZoom->text().toInt());
    // An unchanged number touches nothing, so merely leaving the box keeps an automatic zoom. If
    // fitting the width gave 87 and the box still says 87, the fit stays on; typing 90 ends it.
    if (valor != WPItem->zoom()) {
        WPItem->defineZoomAutomatico(EditorRico::ZoomAutomatico::Nenhum);
        WPItem->defineZoom(valor);
    }
    // Runs even when nothing changed, so that "-80" at a zoom of 80 is rewritten as "80".
    mostraZoom();
}

void TFormImprimeItem::atualizaPagina() {
    // Both numbers are held to at least 1, so a preview reporting no pages reads "Página 1 de 1".
    const QString texto = QStringLiteral("Página ") + QString::number(std::max(1, WPItem->paginaDoCursor())) +
                          QStringLiteral(" de ") + QString::number(std::max(1, WPItem->numeroDePaginas()));
    // This runs at every cursor movement; the label and its width are touched only when the text
    // differs.
    if (PainelPagina->text() != texto) {
        PainelPagina->setText(texto);
        PainelPagina->setMinimumWidth(PainelPagina->fontMetrics().horizontalAdvance(texto) + 20);
    }
}

// Printing or cancelling leaves the window open, since neither path closes it.
void TFormImprimeItem::ImprimeItem() {
    QPrinter impressora;
    // The job, and the file a print to PDF proposes, take the database's name.
    if (relatorio_.Visao) impressora.setDocName(relatorio_.Visao->NomeDoBanco);
    QPrintDialog dialogo(&impressora, this);
    // The upper limit is at least 1, which keeps the range valid when the preview reports no
    // pages.
    dialogo.setMinMax(1, std::max(1, WPItem->numeroDePaginas()));
    // These are starting values: the dialog works on this same printer object, so they must be set
    // before it opens, and the user's choices there replace them.
    impressora.setCopyCount(1);
    impressora.setCollateCopies(true);
    if (Servicos().ExecutaModal(dialogo) == mrOk) ImprimeDocumento(*documento_, impressora);
}

void TFormImprimeItem::ExportaItem() {
    static const char* const nomes[] = {"Ficha", "Fichas", "Planilha"};
    static const char* const frases[] = {"a ficha", "as fichas", "a planilha"};
    // The modes start at 1 and the arrays at 0: ModoFichas (2) gives index 1, "Fichas" and "as
    // fichas". The clamp keeps any other number inside the arrays, so 7 would give index 2. A new
    // mode needs an entry in both arrays and a wider clamp.
    const int i = std::clamp(modo_, 1, 3) - 1;
    GravaDocumentoComoEscolhido(janelas_.Arquivos(), QString::fromUtf8(nomes[i]),
                                QStringLiteral("Exportar item de relatório "),
                                QStringLiteral("Arquivos MS-Word (*.DOC)|*.doc| Rich Text Format (*.RTF)|*.rtf "
                                               "|Arquivos Texto (*.TXT)|*.txt"),
                                QString::fromUtf8(frases[i]), WPItem);
}

namespace {
int Abre(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas, int Modo, bool EmBranco) {
    const TVisaoDosRegistros* v = Relatorio.Visao;
    // The order of the tests matters: the view is checked before its table, and the records are
    // counted only when there is a table.
    if (!v || !v->Tabela || v->NumeroDeRegistros() == 0) return mrNone;
    // The window lives on the stack without a parent, so it and its document are gone when this
    // returns; Relatorio and Janelas are held by reference and must outlast the modal run.
    TFormImprimeItem janela(Relatorio, Janelas, Modo, EmBranco);
    return Servicos().ExecutaModal(janela);
}
} // namespace

// A blank sheet goes through the same check, so it too needs a table with at least one record.
int ImprimeFicha(bool EmBranco, TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas) {
    return Abre(Relatorio, Janelas, TFormImprimeItem::ModoFicha, EmBranco);
}
int ImprimeFichas(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas) {
    // The false is only a filler: the constructor disregards EmBranco outside ModoFicha.
    return Abre(Relatorio, Janelas, TFormImprimeItem::ModoFichas, false);
}
int ImprimePlanilha(TRelatorioDeRegistros& Relatorio, TJanelasDoRelatorio& Janelas) {
    return Abre(Relatorio, Janelas, TFormImprimeItem::ModoPlanilha, false);
}
