#include "platform/richtext/ui/EditorRico.h"

#include "platform/richtext/Paginacao.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <algorithm>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <QTextTable>
#include <cmath>

namespace {
// A header or footer copied to be laid out alone on a page whose text is LarguraNaTela wide (pixels at 96 per
// inch), its tables kept inside that width.
std::unique_ptr<QTextDocument> copiaDaCamada(const QTextDocument* Camada, double LarguraNaTela);
// Height of a header or footer laid out at the text's width (on the device, or on screen without one).
double alturaDaCamada(const QTextDocument* Camada, double LarguraDoTexto, double LarguraNaTela,
                      QPaintDevice* Dispositivo);
// The body's margin on one side: the page's, or the header's (footer's) distance and height when larger. A
// header and footer that would leave less than half the page to the body keep the page's margins.
double margemDoCorpo(double Margem, double Distancia, double Altura, double OutraMargem, double AlturaDaFolha);
} // namespace

EditorRico::EditorRico(QWidget* pai) : QTextEdit(pai), proprio_(std::make_unique<DocumentoRico>()) {
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    defineDocumento(proprio_.get());
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &EditorRico::ajustaRolagem);
}

EditorRico::~EditorRico() {
    // A document given to the editor outlives the editor's view of it; one that went first has nothing to reset.
    QTextDocument* d = document();
    if (d) disconnect(d, &QObject::destroyed, this, nullptr);
    if (d && d->documentLayout()) d->documentLayout()->setPaintDevice(nullptr);
}

void EditorRico::defineDocumento(DocumentoRico* doc) {
    if (QTextDocument* velho = document()) {
        disconnect(velho, &QObject::destroyed, this, nullptr);
        disconnect(velho, &QTextDocument::documentLayoutChanged, this, nullptr);
        if (velho->documentLayout()) velho->documentLayout()->setPaintDevice(nullptr);
    }
    doc_ = doc ? doc : proprio_.get();
    QTextDocument* camada = doc_->camada(camada_);
    setDocument(camada);
    aplicaDispositivo();
    // A writer that measures a long text where it stands gives the document a new layout: the new one lays the text
    // out at the zoom's scale and brings the page back, as the old one did.
    connect(camada, &QTextDocument::documentLayoutChanged, this, [this] {
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        layout->setPaintDevice(zoom_ == 100 ? nullptr : &dispositivo_);
        if (vistaDePagina_)
            connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &EditorRico::conferePagina,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        voltaAoInicioSemDispor();
    });
    // A document destroyed while the editor still shows it would leave the editor reading freed memory at its
    // next paint or at its own end: the editor goes back to its own empty document instead.
    if (doc_ != proprio_.get())
        connect(camada, &QObject::destroyed, this, [this] {
            doc_ = proprio_.get();
            setDocument(doc_->camada(camada_));
            aplicaDispositivo();
        });
}

void EditorRico::voltaAoInicioSemDispor() {
    // The text written pushed the cursor to its end. Qt finds a cursor's place by laying the document out down to it,
    // so the first move, click or page number asked of a long text would wait for all of it: the cursor goes back to
    // the start before the new layout lays anything out, the page size meanwhile empty (not merely unset), on which
    // Qt's layout answers every place asked without laying anything out.
    const QTextCursor cursor = textCursor();
    if (cursor.position() == 0 && !cursor.hasSelection()) return;
    QTextDocument* d = document();
    const QSizeF pagina = d->pageSize();
    d->setPageSize(QSizeF(0, 0));
    setTextCursor(QTextCursor(d));
    d->setPageSize(pagina);
}

void EditorRico::defineCamada(Camada c) {
    camada_ = c;
    defineDocumento(doc_);
}

void EditorRico::defineZoom(int porcento) {
    zoom_ = std::clamp(porcento, 10, 500);
    aplicaDispositivo();
}

void EditorRico::defineZoomAutomatico(ZoomAutomatico modo) {
    zoomAutomatico_ = modo;
    ajustaZoom();
}

int EditorRico::zoomQueCabe(ZoomAutomatico modo) const {
    const ConfiguracaoPagina& p = doc_->pagina;
    const double largura = TwipsParaPixels(p.larguraEfetiva());
    const double altura = TwipsParaPixels(p.alturaEfetiva());
    const QSize area = viewport()->size();
    if (modo == ZoomAutomatico::Nenhum || largura <= 0 || altura <= 0) return zoom_;
    double z = (area.width() - 20) * 100.0 / largura;
    if (modo == ZoomAutomatico::PaginaInteira) z = std::min(z, (area.height() - 20) * 100.0 / altura);
    return std::clamp(static_cast<int>(z), 10, 500);
}

void EditorRico::ajustaZoom() {
    if (zoomAutomatico_ == ZoomAutomatico::Nenhum || ajustandoZoom_) return;
    // laying out again may show or hide a scroll bar and so resize the view once more
    ajustandoZoom_ = true;
    const int z = zoomQueCabe(zoomAutomatico_);
    if (z != zoom_) defineZoom(z);
    ajustandoZoom_ = false;
    emit zoomAjustado(zoom_);
}

void EditorRico::resizeEvent(QResizeEvent* e) {
    QTextEdit::resizeEvent(e);
    ajustaZoom();
    // the editor lays the text out again on a resize, forgetting the page height
    if (vistaDePagina_) aplicaPagina();
}

void EditorRico::defineVistaDePagina(bool sim) {
    if (sim == vistaDePagina_) return;
    vistaDePagina_ = sim;
    if (sim) {
        // A scroll bar that came and went would change the view's width, and the editor would then lay the
        // text out again without pages.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        aplicaPagina();
    } else {
        defineMargensDoQuadro(0, 0, 0, 0);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
    viewport()->update();
}

void EditorRico::defineCabecalhoRodapeCinza(bool sim) {
    cabecalhoRodapeCinza_ = sim;
    viewport()->update();
}

double EditorRico::alturaDaPaginaNaTela() const {
    return vistaDePagina_ ? TwipsParaPixels(doc_->pagina.alturaEfetiva()) * escala_ : 0;
}

int EditorRico::numeroDePaginas() const {
    if (!vistaDePagina_ || camada_ != Camada::Corpo || alturaDaPaginaNaTela() <= 0) return 1;
    // Counted by Qt, the whole body would be laid out first; a body still as its writer broke it into pages has
    // that many, whatever the zoom.
    if (doc_->paginasProprias() && doc_->paginasDoEscritor() > 0) return doc_->paginasDoEscritor();
    return std::max(1, document()->pageCount());
}

int EditorRico::paginaDoCursor() const {
    const double altura = alturaDaPaginaNaTela();
    if (!vistaDePagina_ || camada_ != Camada::Corpo || altura <= 0) return 0;
    // The cursor's place in the whole laid-out body, not in the part scrolled into view.
    const double y = cursorRect().center().y() + verticalScrollBar()->value();
    return std::clamp(static_cast<int>(y / altura), 0, numeroDePaginas() - 1);
}

int EditorRico::paginaNaTela() const {
    const double altura = alturaDaPaginaNaTela();
    if (!vistaDePagina_ || camada_ != Camada::Corpo || altura <= 0) return 0;
    if (viewport()->rect().intersects(cursorRect())) return paginaDoCursor();
    const double y = verticalScrollBar()->value() + viewport()->height() / 2.0;
    return std::clamp(static_cast<int>(y / altura), 0, numeroDePaginas() - 1);
}

int EditorRico::posicaoDaPagina(int pagina) const {
    const double altura = alturaDaPaginaNaTela();
    if (!vistaDePagina_ || camada_ != Camada::Corpo || altura <= 0) return 0;
    pagina = std::clamp(pagina, 0, numeroDePaginas() - 1);
    // The body's first line on that sheet: just inside its top and left margins, where the layout puts it.
    double topo = 0, base = 0;
    margensDoCorpo(topo, base);
    const QPointF ponto(TwipsParaPixels(doc_->pagina.margemEsquerda) * escala_ + 1,
                        pagina * altura + topo * escala_ + 1);
    const int posicao = document()->documentLayout()->hitTest(ponto, Qt::FuzzyHit);
    return posicao < 0 ? 0 : posicao;
}

void EditorRico::defineMargensDoQuadro(double esquerda, double topo, double direita, double base) {
    // The page margins are the margins of the body's root frame, which Qt keeps on every page of a paged
    // layout. They are a view setting: kept out of the change signals and the modified flag.
    QTextDocument* d = document();
    QTextFrameFormat f = d->rootFrame()->frameFormat();
    if (f.leftMargin() == esquerda && f.topMargin() == topo && f.rightMargin() == direita && f.bottomMargin() == base)
        return;
    f.setLeftMargin(esquerda);
    f.setTopMargin(topo);
    f.setRightMargin(direita);
    f.setBottomMargin(base);
    // Undo could otherwise take the page away instead of an edit; a new page setup starts a new history.
    const bool desfazer = d->isUndoRedoEnabled(), modificado = d->isModified();
    {
        const QSignalBlocker bloqueio(d);
        d->setUndoRedoEnabled(false);
        d->rootFrame()->setFrameFormat(f);
        d->setUndoRedoEnabled(desfazer);
    }
    d->setModified(modificado);
}

void EditorRico::aplicaPagina() {
    if (!vistaDePagina_ || aplicandoPagina_ || camada_ != Camada::Corpo) return;
    aplicandoPagina_ = true;
    const ConfiguracaoPagina& pg = doc_->pagina;
    double topo = 0, base = 0;
    margensDoCorpo(topo, base);
    defineMargensDoQuadro(TwipsParaPixels(pg.margemEsquerda), topo, TwipsParaPixels(pg.margemDireita), base);
    // the paper in the layout's own pixels, which the zoom makes finer
    const double largura = TwipsParaPixels(pg.larguraEfetiva()) * escala_;
    const int colunas = static_cast<int>(std::lround(largura));
    if (lineWrapColumnOrWidth() != colunas) setLineWrapColumnOrWidth(colunas);
    // Qt lays the whole document out again on every page size given, even the same one.
    const QSizeF folha(colunas, alturaDaPaginaNaTela());
    if (document()->pageSize() != folha) document()->setPageSize(folha);
    // whatever else makes the editor lay the text out again, the pages come back once events run
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &EditorRico::conferePagina, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    aplicandoPagina_ = false;
    viewport()->update();
}

void EditorRico::margensDoCorpo(double& topo, double& base) const {
    doc_->margensDoCorpo(topo, base);
    // The writer ended each page with a break of its own: the body may run into the bottom margin by what this
    // device's rounding adds, rather than end a page before the writer's break.
    if (doc_->paginasProprias()) base = 0;
}

void EditorRico::conferePagina() {
    if (!vistaDePagina_ || camada_ != Camada::Corpo) return;
    // a document emptied and written again gets a new root frame, without the page's margins
    const ConfiguracaoPagina& pg = doc_->pagina;
    const QTextFrameFormat f = document()->rootFrame()->frameFormat();
    double topo = 0, base = 0;
    margensDoCorpo(topo, base);
    if (std::abs(document()->pageSize().height() - alturaDaPaginaNaTela()) > 0.5 ||
        std::abs(f.topMargin() - topo) > 0.01 || std::abs(f.bottomMargin() - base) > 0.01 ||
        std::abs(f.leftMargin() - TwipsParaPixels(pg.margemEsquerda)) > 0.01)
        aplicaPagina();
}

void EditorRico::aplicaDispositivo() {
    // A device of zoom x 96 dots per inch makes Qt's layout scale fonts, margins, widths and pictures alike,
    // and keeps clicks and the cursor in step with what is drawn.
    QTextDocument* d = document();
    if (!d) return;
    if (zoom_ == 100) {
        d->documentLayout()->setPaintDevice(nullptr);
        escala_ = 1;
    } else {
        // A device has whole dots per inch: the page is drawn and laid out at that device's scale, not at the
        // zoom's, or the page would hold more or less than the text laid out on it.
        const int pontosPorPolegada = std::max(1, static_cast<int>(std::lround(96.0 * zoom_ / 100.0)));
        dispositivo_ = QImage(1, 1, QImage::Format_ARGB32);
        const int pontosPorMetro = static_cast<int>(std::lround(pontosPorPolegada / 0.0254));
        dispositivo_.setDotsPerMeterX(pontosPorMetro);
        dispositivo_.setDotsPerMeterY(pontosPorMetro);
        d->documentLayout()->setPaintDevice(&dispositivo_);
        escala_ = dispositivo_.logicalDpiY() / 96.0;
    }
    // What was laid out on the old device goes. A page size given, even the same one, has Qt lay the text out again
    // from the top a piece at a time, where marking it all changed would lay a long text out at once; a text its
    // writer paged is laid out in the background after the pages shown.
    d->setPageSize(d->pageSize());
    if (vistaDePagina_) aplicaPagina();
    if (vistaDePagina_ && camada_ == Camada::Corpo && doc_->paginasProprias() && doc_->paginasDoEscritor() > 0)
        DispoeAosPoucos(*d, 3);
    viewport()->update();
}

void EditorRico::defineMostraMarcadores(bool sim) {
    mostraMarcadores_ = sim;
    viewport()->update();
}

void EditorRico::defineLinhasDeGrade(bool sim) {
    linhasDeGrade_ = sim;
    viewport()->update();
}

bool EditorRico::carregaRtf(const QByteArray& rtf) {
    const bool ok = doc_->defineRtf(rtf);
    aplicaDispositivo();
    return ok;
}

int EditorRico::alturaDoConteudo(int largura) const {
    QTextDocument* d = document();
    const qreal antes = d->textWidth();
    d->setTextWidth(largura);
    const int h = static_cast<int>(std::ceil(d->size().height()));
    d->setTextWidth(antes);
    return h;
}

void EditorRico::mouseMoveEvent(QMouseEvent* e) {
    const bool sobreLink = !anchorAt(e->position().toPoint()).isEmpty();
    viewport()->setCursor(sobreLink && (isReadOnly() || (e->modifiers() & Qt::ControlModifier))
                              ? Qt::PointingHandCursor
                              : (isReadOnly() ? Qt::ArrowCursor : Qt::IBeamCursor));
    QTextEdit::mouseMoveEvent(e);
}

void EditorRico::mouseReleaseEvent(QMouseEvent* e) {
    const QString link = anchorAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && !link.isEmpty() && (isReadOnly() || (e->modifiers() & Qt::ControlModifier))) {
        emit linkClicado(link);
        if (manipulador_) manipulador_(this, link);
        e->accept();
        return;
    }
    if (e->button() == Qt::LeftButton) {
        // an image object under the click: the character at the hit position or just before it
        const QPoint ponto = e->position().toPoint();
        const int p = document()->documentLayout()->hitTest(
            ponto + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), Qt::ExactHit);
        // the characters on either side of the hit; an image counts only when the click falls on it
        for (int k : {p, p - 1}) {
            if (k < 0 || k + 1 >= document()->characterCount()) continue;
            QTextCursor c(document());
            c.setPosition(k + 1); // the format of the character before the cursor
            const QTextCharFormat f = c.charFormat();
            if (!f.isImageFormat()) continue;
            QTextCursor esq(document());
            esq.setPosition(k);
            const QRect a = cursorRect(esq), b = cursorRect(c);
            if (ponto.x() < a.left() || ponto.x() > b.left() || ponto.y() > b.bottom() || ponto.y() < b.top()) continue;
            emit imagemClicada(f.stringProperty(PropNomeImagem), f.intProperty(PropTagImagem));
            if (manipuladorImagem_)
                manipuladorImagem_(this, f.stringProperty(PropNomeImagem), f.intProperty(PropTagImagem));
            break;
        }
    }
    QTextEdit::mouseReleaseEvent(e);
}

void EditorRico::ajustaRolagem() {
    // Qt sizes the scroll bar from the part of the body laid out so far, and a long report is laid out in the
    // background after its first pages are shown: a body still as its writer paged it has that many sheets from
    // the start, and the scroll bar does not grow under the user's hand.
    if (!vistaDePagina_ || camada_ != Camada::Corpo || !doc_->paginasProprias() || doc_->paginasDoEscritor() <= 0)
        return;
    const int maximo = std::max(0, static_cast<int>(std::ceil(doc_->paginasDoEscritor() * alturaDaPaginaNaTela())) -
                                       viewport()->height());
    if (verticalScrollBar()->maximum() != maximo) verticalScrollBar()->setRange(0, maximo);
}

void EditorRico::paintEvent(QPaintEvent* e) {
    // The writer's count may come after Qt last sized the scroll bar: the page shown first shows it.
    ajustaRolagem();
    QTextEdit::paintEvent(e);
    if (vistaDePagina_ && camada_ == Camada::Corpo) {
        QPainter p(viewport());
        desenhaPaginas(p);
    }
    if (linhasDeGrade_) {
        QPainter p(viewport());
        desenhaLinhasDeGrade(p);
    }
    if (!mostraMarcadores_ || camada_ != Camada::Corpo) return;
    // the codes of the bookmarks, as small tags at their edges
    QPainter p(viewport());
    QFont f = font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.7));
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    for (const Marcador& m : doc_->marcadores()) {
        QTextCursor c(document());
        c.setPosition(m.inicio);
        const QRect ri = cursorRect(c);
        c.setPosition(m.fim);
        const QRect rf = cursorRect(c);
        p.drawText(ri.topLeft() + QPoint(0, -1), QStringLiteral("[") + m.nome);
        p.drawText(rf.topLeft() + QPoint(0, -1), QStringLiteral("]"));
    }
}

namespace {

void juntaTabelas(QTextFrame* f, QList<QTextTable*>& tabelas) {
    for (QTextFrame* filho : f->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(filho)) tabelas << t;
        juntaTabelas(filho, tabelas);
    }
}

// A cell side has a line of its own when its width is above zero and its style draws something.
bool ladoComBorda(const QTextTable* t, const QTextTableCell& c, LadoBorda lado) {
    const QTextTableFormat tf = t->format();
    if (tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None) return true;
    if (!c.isValid()) return false;
    const QTextTableCellFormat f = c.format().toTableCellFormat();
    switch (lado) {
    case LadoBorda::Topo: return f.topBorder() > 0 && f.topBorderStyle() != QTextFrameFormat::BorderStyle_None;
    case LadoBorda::Esquerda: return f.leftBorder() > 0 && f.leftBorderStyle() != QTextFrameFormat::BorderStyle_None;
    case LadoBorda::Base: return f.bottomBorder() > 0 && f.bottomBorderStyle() != QTextFrameFormat::BorderStyle_None;
    case LadoBorda::Direita: return f.rightBorder() > 0 && f.rightBorderStyle() != QTextFrameFormat::BorderStyle_None;
    }
    return false;
}

// The padding Qt lays out on one side of a cell: the cell's own when it has one, else the table's.
qreal recuoDaCelula(const QTextTable* t, const QTextTableCell& c, QTextFormat::Property propriedade) {
    const QTextCharFormat f = c.format();
    return f.hasProperty(propriedade) ? f.doubleProperty(propriedade) : t->format().cellPadding();
}

} // namespace

void EditorRico::desenhaLinhasDeGrade(QPainter& p) {
    QTextDocument* d = document();
    QAbstractTextDocumentLayout* layout = d->documentLayout();
    QList<QTextTable*> tabelas;
    juntaTabelas(d->rootFrame(), tabelas);
    if (tabelas.isEmpty()) return;
    // lengths of the formats are at 96 dots per inch; the layout draws them at the device's scale
    const double escala = escala_;
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QPen caneta(QColor(160, 160, 160), 0, Qt::DotLine);
    caneta.setCosmetic(true);
    p.setPen(caneta);
    const QRectF visivel(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                         viewport()->height());
    for (QTextTable* t : tabelas) {
        const int linhas = t->rows(), colunas = t->columns();
        if (linhas < 1 || colunas < 1 || !layout->frameBoundingRect(t).intersects(visivel)) continue;
        // Cell edges from where Qt laid out each cell's first paragraph, less the cell's padding.
        QList<double> x(colunas + 1, 1e18), y(linhas + 1, 1e18);
        double direita = -1e18, base = -1e18;
        for (int r = 0; r < linhas; ++r)
            for (int col = 0; col < colunas; ++col) {
                const QTextTableCell c = t->cellAt(r, col);
                if (c.row() != r || c.column() != col) continue;
                const QTextBlock primeiro = c.firstCursorPosition().block();
                const QTextBlock ultimo = c.lastCursorPosition().block();
                const QRectF a = layout->blockBoundingRect(primeiro);
                const QRectF b = layout->blockBoundingRect(ultimo);
                const QTextBlockFormat bf = primeiro.blockFormat();
                x[col] = std::min(x[col], a.left() - bf.leftMargin() * escala -
                                              recuoDaCelula(t, c, QTextFormat::TableCellLeftPadding) * escala);
                y[r] = std::min(y[r], a.top() - recuoDaCelula(t, c, QTextFormat::TableCellTopPadding) * escala);
                if (col + c.columnSpan() == colunas)
                    direita = std::max(direita, a.right() + bf.rightMargin() * escala +
                                                    recuoDaCelula(t, c, QTextFormat::TableCellRightPadding) * escala);
                base = std::max(base, b.bottom() + ultimo.blockFormat().bottomMargin() * escala +
                                          recuoDaCelula(t, c, QTextFormat::TableCellBottomPadding) * escala);
            }
        x[colunas] = direita;
        y[linhas] = base;
        // a column or row with no cell of its own starts where the next one does
        for (int i = colunas - 1; i >= 0; --i)
            if (x[i] > 1e17) x[i] = x[i + 1];
        for (int i = linhas - 1; i >= 0; --i)
            if (y[i] > 1e17) y[i] = y[i + 1];
        if (x[colunas] < -1e17 || y[linhas] < -1e17) continue;
        auto semBorda = [t](const QTextTableCell& c, LadoBorda lado, int rv, int cv, LadoBorda ladoVizinho) {
            if (ladoComBorda(t, c, lado)) return false;
            if (rv < 0 || cv < 0 || rv >= t->rows() || cv >= t->columns()) return true;
            return !ladoComBorda(t, t->cellAt(rv, cv), ladoVizinho);
        };
        for (int r = 0; r < linhas; ++r)
            for (int col = 0; col < colunas; ++col) {
                const QTextTableCell c = t->cellAt(r, col);
                if (c.row() != r || c.column() != col) continue;
                const int r2 = r + c.rowSpan(), c2 = col + c.columnSpan();
                const QPointF a(x[col], y[r]), b(x[c2], y[r]), cc(x[col], y[r2]), dd(x[c2], y[r2]);
                if (semBorda(c, LadoBorda::Topo, r - 1, col, LadoBorda::Base)) p.drawLine(a, b);
                if (semBorda(c, LadoBorda::Esquerda, r, col - 1, LadoBorda::Direita)) p.drawLine(a, cc);
                if (r2 == linhas && semBorda(c, LadoBorda::Base, -1, -1, LadoBorda::Topo)) p.drawLine(cc, dd);
                if (c2 == colunas && semBorda(c, LadoBorda::Direita, -1, -1, LadoBorda::Esquerda)) p.drawLine(b, dd);
            }
    }
}

// --- printing

namespace {

std::unique_ptr<QTextDocument> copia(const QTextDocument* d) {
    std::unique_ptr<QTextDocument> c(d->clone());
    c->setDocumentMargin(0);
    // the page layout of a report on screen keeps its margins in the root frame; the copy is laid out alone
    QTextFrameFormat f = c->rootFrame()->frameFormat();
    f.setMargin(0);
    c->rootFrame()->setFrameFormat(f);
    return c;
}

std::unique_ptr<QTextDocument> copiaDaCamada(const QTextDocument* Camada, double LarguraNaTela) {
    auto c = copia(Camada);
    DocumentoRico::estreitaTabelasALargura(c.get(), LarguraNaTela);
    return c;
}

double alturaDaCamada(const QTextDocument* Camada, double LarguraDoTexto, double LarguraNaTela,
                      QPaintDevice* Dispositivo) {
    if (!Camada || Camada->isEmpty() || LarguraDoTexto <= 0) return 0;
    auto c = copiaDaCamada(Camada, LarguraNaTela);
    if (Dispositivo) c->documentLayout()->setPaintDevice(Dispositivo);
    c->setTextWidth(LarguraDoTexto);
    return c->size().height();
}

double margemDoCorpo(double Margem, double Distancia, double Altura, double OutraMargem, double AlturaDaFolha) {
    const double margem = std::max(Margem, Distancia + Altura);
    return margem + OutraMargem > AlturaDaFolha / 2 ? Margem : margem;
}

void preencheCampos(QTextDocument* d, int pagina, int paginas) {
    struct Trecho {
        int posicao, tamanho;
        QTextCharFormat formato;
    };
    QList<Trecho> trechos;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (DocumentoRico::campoDe(it.fragment().charFormat()) != TipoCampo::Nenhum)
                trechos.append({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    // from the end, so earlier positions stay valid
    for (int i = trechos.size() - 1; i >= 0; --i) {
        QTextCursor c(d);
        c.setPosition(trechos[i].posicao);
        c.setPosition(trechos[i].posicao + trechos[i].tamanho, QTextCursor::KeepAnchor);
        c.insertText(DocumentoRico::textoDoCampo(DocumentoRico::campoDe(trechos[i].formato), pagina, paginas),
                     trechos[i].formato);
    }
}

} // namespace

void EditorRico::desenhaPaginas(QPainter& p) {
    const ConfiguracaoPagina& pg = doc_->pagina;
    const double z = escala_;
    const double altura = alturaDaPaginaNaTela();
    const double largura = TwipsParaPixels(pg.larguraEfetiva()) * z;
    if (altura <= 0 || largura <= 0) return;
    const int rolagemX = horizontalScrollBar()->value(), rolagemY = verticalScrollBar()->value();
    // The sheets drawn: the writer's pages while it is known, so that painting the first ones lays out only them.
    const int paginas = doc_->paginasProprias() && doc_->paginasDoEscritor() > 0
                            ? doc_->paginasDoEscritor()
                            : std::max(1, static_cast<int>(std::ceil(
                                              document()->documentLayout()->documentSize().height() / altura - 1e-6)));
    p.translate(-rolagemX, -rolagemY);
    // beside and below the paper, the desk
    const QColor mesa(128, 128, 128);
    const double alemDoPapel = viewport()->width() + rolagemX - largura + 1;
    if (alemDoPapel > 0) p.fillRect(QRectF(largura, rolagemY, alemDoPapel, viewport()->height() + 1), mesa);
    const double fim = paginas * altura;
    if (fim < rolagemY + viewport()->height())
        p.fillRect(QRectF(rolagemX, fim, viewport()->width(), rolagemY + viewport()->height() - fim + 1), mesa);
    const double larguraTexto = TwipsParaPixels(pg.larguraEfetiva() - pg.margemEsquerda - pg.margemDireita);
    const int primeira = std::max(0, static_cast<int>(rolagemY / altura));
    const int ultima = std::min(paginas - 1, static_cast<int>((rolagemY + viewport()->height()) / altura));
    for (int k = primeira; k <= ultima; ++k) {
        const double topo = k * altura;
        if (k > 0) {
            // the edge between two sheets
            p.fillRect(QRectF(0, topo - 2, largura, 4), mesa);
        }
        for (const bool cabecalho : {true, false}) {
            const QTextDocument* origem = cabecalho ? doc_->cabecalho() : doc_->rodape();
            if (origem->isEmpty() || larguraTexto <= 0) continue;
            auto c = copiaDaCamada(origem, larguraTexto);
            preencheCampos(c.get(), k + 1, paginas);
            c->setTextWidth(larguraTexto);
            const double h = c->size().height();
            const double y = cabecalho ? topo + TwipsParaPixels(pg.distanciaCabecalho) * z
                                       : topo + altura - (TwipsParaPixels(pg.distanciaRodape) + h) * z;
            p.save();
            p.translate(TwipsParaPixels(pg.margemEsquerda) * z, y);
            p.scale(z, z);
            // greyed, they read as the page's frame rather than as text being edited
            if (cabecalhoRodapeCinza_) p.setOpacity(0.4);
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, 0, larguraTexto, h);
            c->documentLayout()->draw(&p, ctx);
            p.restore();
        }
    }
}

namespace {

// A paragraph that runs over a page break is drawn on the later page together with its last line of the earlier
// page: the text layout draws, besides the lines inside the clip, the last line above it. Under the painter's
// clip that line cannot be seen, but a PDF keeps its text, so copying or searching finds it twice. While one
// page is drawn, the lines of earlier pages are moved far off the sheet and put back afterwards.
class LinhasForaDaPagina {
public:
    LinhasForaDaPagina(QTextDocument& doc, double topoDaPagina) {
        QAbstractTextDocumentLayout* layout = doc.documentLayout();
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            QTextLayout* l = b.layout();
            if (!l || l->lineCount() < 2) continue;
            const double origem = layout->blockBoundingRect(b).top() - l->boundingRect().top();
            for (int i = 0; i < l->lineCount(); ++i) {
                QTextLine linha = l->lineAt(i);
                if (origem + linha.y() + linha.height() > topoDaPagina) break;
                movidas_.push_back({linha, linha.position()});
                linha.setPosition(QPointF(linha.position().x(), -1e7));
            }
        }
    }
    ~LinhasForaDaPagina() {
        for (auto& [linha, posicao] : movidas_) linha.setPosition(posicao);
    }
    LinhasForaDaPagina(const LinhasForaDaPagina&) = delete;
    LinhasForaDaPagina& operator=(const LinhasForaDaPagina&) = delete;

private:
    std::vector<std::pair<QTextLine, QPointF>> movidas_;
};

} // namespace

int ImprimeDocumento(const DocumentoRico& doc, QPrinter& impressora) {
    const ConfiguracaoPagina& pg = doc.pagina;
    // the paper upright, in points, turned when the setup says so
    const QSizeF papel(std::min(pg.larguraPapel, pg.alturaPapel) / 20.0,
                       std::max(pg.larguraPapel, pg.alturaPapel) / 20.0);
    const bool deitado = pg.paisagem || pg.larguraPapel > pg.alturaPapel;
    QPageLayout layout(QPageSize(papel, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       deitado ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    impressora.setFullPage(true);
    impressora.setPageLayout(layout);
    QPainter p;
    if (!p.begin(&impressora)) return 0;
    const double dpi = impressora.logicalDpiY();
    auto dev = [dpi](int twips) { return twips / 1440.0 * dpi; };
    const QRectF folha = impressora.paperRect(QPrinter::DevicePixel);
    const double largura = folha.width() - dev(pg.margemEsquerda) - dev(pg.margemDireita);
    const double larguraNaTela = TwipsParaPixels(pg.larguraEfetiva() - pg.margemEsquerda - pg.margemDireita);
    // A header or footer taller than its margin pushes the body away instead of printing over it.
    const double topo = margemDoCorpo(dev(pg.margemSuperior), dev(pg.distanciaCabecalho),
                                      alturaDaCamada(doc.cabecalho(), largura, larguraNaTela, &impressora),
                                      dev(pg.margemInferior), folha.height());
    const double base = margemDoCorpo(dev(pg.margemInferior), dev(pg.distanciaRodape),
                                      alturaDaCamada(doc.rodape(), largura, larguraNaTela, &impressora),
                                      dev(pg.margemSuperior), folha.height());
    // The writer's own pages (DocumentoRico::paginasProprias) may run into the bottom margin by what this
    // device's rounding adds, rather than end before the writer's break.
    const double alturaCorpo = folha.height() - topo - (doc.paginasProprias() ? 0 : base);

    auto corpo = copia(doc.corpo());
    corpo->documentLayout()->setPaintDevice(&impressora);
    corpo->setPageSize(QSizeF(largura, alturaCorpo));
    const int paginas = std::max(1, corpo->pageCount());

    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (pagina > 1) impressora.newPage();
        // body: the page's slice of the laid-out document
        p.save();
        p.translate(dev(pg.margemEsquerda), topo - (pagina - 1) * alturaCorpo);
        QAbstractTextDocumentLayout::PaintContext ctx;
        const QRectF fatia(0, (pagina - 1) * alturaCorpo, largura, alturaCorpo);
        p.setClipRect(fatia);
        // The next page's first line starts exactly on this page's bottom edge, and the layout draws a line
        // that touches its clip: a hair less keeps it to its own page.
        ctx.clip = fatia.adjusted(0, 0, 0, -0.5);
        {
            const LinhasForaDaPagina fora(*corpo, ctx.clip.top());
            corpo->documentLayout()->draw(&p, ctx);
        }
        p.restore();
        // header and footer with this page's fields
        for (const bool cabecalho : {true, false}) {
            const QTextDocument* origem = cabecalho ? doc.cabecalho() : doc.rodape();
            if (origem->isEmpty()) continue;
            auto c = copiaDaCamada(origem, larguraNaTela);
            preencheCampos(c.get(), pagina, paginas);
            c->documentLayout()->setPaintDevice(&impressora);
            c->setTextWidth(largura);
            const double h = c->size().height();
            const double y = cabecalho ? dev(pg.distanciaCabecalho) : folha.height() - dev(pg.distanciaRodape) - h;
            p.save();
            p.translate(dev(pg.margemEsquerda), y);
            QAbstractTextDocumentLayout::PaintContext ctx2;
            ctx2.clip = QRectF(0, 0, largura, h);
            c->documentLayout()->draw(&p, ctx2);
            p.restore();
        }
    }
    p.end();
    return paginas;
}

int GravaPdf(const DocumentoRico& doc, const QString& caminho) {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(caminho);
    return ImprimeDocumento(doc, impressora);
}
