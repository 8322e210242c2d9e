#include "platform/richtext/Paginacao.h"

#include <QAbstractTextDocumentLayout>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTimerEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A page's last piece ends at least this far above the body's end: the measure and Qt's own layout at 96 per inch
// differ by fractions of a pixel (cell borders, rounded paddings).
constexpr double Folga = 1.5;
// Each device rounds every table row to its own pixels, up to half of one, and the bottom margin takes what that
// adds to a page; at small zooms half a pixel of the device is several of the page, so every piece keeps a little
// more room.
constexpr double FolgaPorLinha = 0.5;

// A piece of the body that a page break may precede: a paragraph of the root frame or a row of one of its tables.
// Pieces follow each other down the body; each ends where the next begins.
struct Peca {
    double topo = 0;
    int bloco = -1;  // the paragraph's number
    int tabela = -1; // the table's index among the root frame's tables
    int linha = -1;
    bool quebraPropria = false; // it starts a page of its own accord
    bool divisivel = true;      // a break may be put before it
};

// Where a row begins: Qt places a cell's text below its top border and padding. The cell's paragraph is found by
// its position: a cursor made in the cell would measure its place in the line, shaping the text again. Cells of a
// row whose text stands at the top below the same border and padding give the same figure to the last bit, so one
// of them is asked: asking Qt where a paragraph in a table stands copies each cell's format several times, and a
// table report has many columns. Borders collapsed into their neighbours' take each cell's own measure.
class TopoDaLinha {
public:
    TopoDaLinha(const QTextTable* t, QAbstractTextDocumentLayout* layout)
        : t_(t), layout_(layout), margemDaTabela_(t->format().cellPadding()), proprias_(!t->format().borderCollapse()) {
    }
    void novaLinha() { vistas_.clear(); }
    // The row's top as the cell c gives it, or nothing when a cell before it in the row gave the same.
    std::optional<double> daCelula(const QTextTableCell& c) {
        const QTextTableCellFormat f = c.format().toTableCellFormat();
        const double margem = f.hasProperty(QTextFormat::TableCellTopPadding) ? f.topPadding() : margemDaTabela_;
        const double borda = f.topBorder();
        const bool noTopo =
            f.verticalAlignment() == QTextCharFormat::AlignNormal || f.verticalAlignment() == QTextCharFormat::AlignTop;
        if (noTopo && proprias_) {
            for (const auto& [m, b] : vistas_)
                if (m == margem && b == borda) return std::nullopt;
            vistas_.emplace_back(margem, borda);
        }
        return layout_->blockBoundingRect(t_->document()->findBlock(c.firstPosition())).top() - margem - borda;
    }

private:
    const QTextTable* t_;
    QAbstractTextDocumentLayout* layout_;
    double margemDaTabela_;
    bool proprias_;
    std::vector<std::pair<double, double>> vistas_;
};

std::vector<Peca> pecasDoCorpo(QTextDocument& medida, double& fim) {
    QAbstractTextDocumentLayout* layout = medida.documentLayout();
    std::vector<Peca> r;
    int tabelas = 0;
    double fundoDaTabela = -1;
    for (auto it = medida.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            auto* t = qobject_cast<QTextTable*>(f);
            if (!t) {
                Peca p;
                p.topo = layout->frameBoundingRect(f).top();
                p.divisivel = false;
                r.push_back(p);
                continue;
            }
            const int indice = tabelas++;
            TopoDaLinha topo(t, layout);
            const bool quebraAntes = t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
            for (int l = 0; l < t->rows(); ++l) {
                Peca p;
                p.tabela = indice;
                p.linha = l;
                p.topo = std::numeric_limits<double>::max();
                topo.novaLinha();
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cel = t->cellAt(l, c);
                    // A cell coming down from a row above binds this row to that one.
                    if (cel.row() != l) p.divisivel = false;
                    if (cel.row() == l && cel.column() == c)
                        if (const std::optional<double> y = topo.daCelula(cel)) p.topo = std::min(p.topo, *y);
                }
                if (p.topo == std::numeric_limits<double>::max()) p.topo = r.empty() ? 0 : r.back().topo;
                p.quebraPropria = l == 0 && quebraAntes;
                r.push_back(p);
            }
            fundoDaTabela = layout->frameBoundingRect(t).bottom();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        Peca p;
        p.bloco = b.blockNumber();
        p.topo = layout->blockBoundingRect(b).top();
        // The paragraph after a table begins below it (an empty one is drawn inside the table's last row).
        if (fundoDaTabela >= 0) p.topo = std::max(p.topo, fundoDaTabela);
        fundoDaTabela = -1;
        p.quebraPropria = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        r.push_back(p);
    }
    for (size_t i = 1; i < r.size(); ++i) r[i].topo = std::max(r[i].topo, r[i - 1].topo);
    fim = std::max(layout->documentSize().height(), r.empty() ? 0.0 : r.back().topo);
    return r;
}

// The pieces laid on pages from the top: a piece that would reach the body's end, and is not the first of its
// page, starts the next page (put into *quebras); one that starts a page of its own accord does so. A piece taller
// than the body runs over the pages it needs.
int simula(const std::vector<Peca>& pecas, double fim, double altura, std::vector<size_t>* quebras) {
    int paginas = 1;
    double inicio = pecas.empty() ? 0 : pecas.front().topo;
    int naPagina = 0;
    for (size_t i = 0; i < pecas.size(); ++i) {
        const Peca& p = pecas[i];
        const double fundo = i + 1 < pecas.size() ? pecas[i + 1].topo : fim;
        const bool primeiraDaPagina = p.topo <= inicio + 0.01;
        const bool cabe = fundo + (naPagina + 1) * FolgaPorLinha <= inicio + altura - Folga;
        if (!primeiraDaPagina && (p.quebraPropria || (p.divisivel && !cabe))) {
            if (!p.quebraPropria && quebras) quebras->push_back(i);
            inicio = p.topo;
            ++paginas;
            naPagina = 0;
        }
        if (fundo > p.topo) ++naPagina;
        while (fundo > inicio + altura + Folga) {
            inicio += altura;
            ++paginas;
        }
    }
    return paginas;
}

// Qt lays a document out a step at a time, each step from the checkpoint before the last one, and looks through all
// the tables after that point at each step; on a paged layout it lays every table of the stretch taken again out
// again. Asked where a paragraph stands, it takes steps of a fixed thousand characters, so a long report on the page
// was laid out twice over; asked what stands at a height, it doubles its step each time.
void disponhaAte(QAbstractTextDocumentLayout* layout, double Altura) {
    // Qt keeps heights in fixed point: the height asked stays well inside its range.
    constexpr double AlturaMaxima = 1e7;
    layout->hitTest(QPointF(0, std::min(Altura, AlturaMaxima)), Qt::FuzzyHit);
}

// The document laid out once on an endless page of the body's width, at 96 per inch.
int mede(QTextDocument& medida, double largura, double altura, std::vector<Peca>& pecas, std::vector<size_t>* quebras) {
    medida.setDocumentMargin(0);
    QTextFrameFormat raiz = medida.rootFrame()->frameFormat();
    raiz.setMargin(0);
    medida.rootFrame()->setFrameFormat(raiz);
    medida.setPageSize(QSizeF(largura, -1));
    disponhaAte(medida.documentLayout(), std::numeric_limits<double>::max());
    double fim = 0;
    pecas = pecasDoCorpo(medida, fim);
    return simula(pecas, fim, altura, quebras);
}

QList<QTextTable*> tabelasDaRaiz(const QTextDocument& d) {
    QList<QTextTable*> r;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) r << t;
    return r;
}

// The table is parted before each of `linhas` (ascending, none of them 0): every part after the first becomes a
// table of its own that starts a page, right after the part before it. The parts are gathered in a document of
// their own and put after the table in one piece, and the rows they took are removed at once: every change of a
// document makes Qt look through all of its text for its tables, and every change of a table rebuilds its cells.
void divideTabela(QTextTable* t, const std::vector<int>& linhas) {
    QTextDocument* d = t->document();
    const int total = t->rows(), colunas = t->columns();
    QTextTableFormat formato = t->format();
    formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextDocument partes;
    partes.setUndoRedoEnabled(false);
    partes.setDefaultFont(d->defaultFont());
    QTextCursor fim(&partes);
    for (size_t k = 0; k < linhas.size(); ++k) {
        const int ate = k + 1 < linhas.size() ? linhas[k + 1] : total;
        QTextCursor selecao = t->cellAt(linhas[k], 0).firstCursorPosition();
        selecao.setPosition(t->cellAt(ate - 1, colunas - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        fim.movePosition(QTextCursor::End);
        fim.insertFragment(QTextDocumentFragment(selecao));
        // The copy loses the table's own format (its column widths).
        if (auto* nova = qobject_cast<QTextTable*>(partes.rootFrame()->childFrames().constLast()))
            nova->setFormat(formato);
    }
    // Qt keeps a paragraph before each table: empty and plain, it takes no room here, and one twip high it sets the
    // parts together again in a word processor that reads the written file and breaks its pages its own way.
    QTextBlockFormat separador;
    separador.setLineHeight(1.0 / 15, QTextBlockFormat::FixedHeight);
    for (QTextBlock b = partes.begin(); b.isValid(); b = b.next())
        if (!QTextCursor(b).currentTable() && b.length() == 1) {
            QTextCursor c(b);
            c.setBlockFormat(separador);
            c.setBlockCharFormat(QTextCharFormat());
        }
    // The parts go before the paragraph after the table, which keeps its own format.
    QTextCursor c(d);
    c.setPosition(t->lastPosition() + 1);
    const QTextBlockFormat formatoDepois = c.blockFormat();
    const QTextCharFormat letraDepois = c.blockCharFormat();
    c.insertFragment(QTextDocumentFragment(&partes));
    c.setBlockFormat(formatoDepois);
    c.setBlockCharFormat(letraDepois);
    t->removeRows(linhas.front(), total - linhas.front());
}

} // namespace

void FixaAlturasDasLinhas(QTextDocument& Documento) {
    Documento.setUseDesignMetrics(true);
    QHash<QString, double> alturas;
    // A report has a few formats shared by thousands of cells: resolving the font of each piece of text to find its
    // height took some 4 % of a long report's time on the page.
    QHash<int, double> porFormato;
    const QFont padrao = Documento.defaultFont();
    auto altura = [&](int indice, const QTextCharFormat& f) {
        auto jaVisto = porFormato.constFind(indice);
        if (jaVisto != porFormato.constEnd()) return *jaVisto;
        const QFont fonte = f.font().resolve(padrao);
        const QString chave = fonte.key();
        auto it = alturas.constFind(chave);
        if (it == alturas.constEnd()) it = alturas.insert(chave, QFontMetricsF(fonte).lineSpacing());
        porFormato.insert(indice, *it);
        return *it;
    };
    QTextCursor edicao(&Documento);
    edicao.beginEditBlock();
    for (QTextBlock b = Documento.begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        if (f.lineHeightType() == QTextBlockFormat::FixedHeight) continue;
        // A picture sets its own line's height.
        if (b.text().contains(QChar::ObjectReplacementCharacter)) continue;
        double h = altura(b.charFormatIndex(), b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            h = std::max(h, altura(it.fragment().charFormatIndex(), it.fragment().charFormat()));
        f.setLineHeight(h, QTextBlockFormat::FixedHeight);
        QTextCursor(b).setBlockFormat(f);
    }
    edicao.endEditBlock();
}

namespace {

// Where each laid-out paragraph's lines were wrapped (the text positions of its later lines), by paragraph number;
// a paragraph that keeps its lines already is left out.
struct QuebrasDeLinha {
    int bloco;
    std::vector<int> inicios;
};

std::vector<QuebrasDeLinha> quebrasDeLinha(const QTextDocument& medida) {
    std::vector<QuebrasDeLinha> r;
    for (QTextBlock b = medida.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* linhas = b.layout();
        if (!linhas || linhas->lineCount() < 1 || b.blockFormat().nonBreakableLines()) continue;
        const QString texto = b.text();
        QuebrasDeLinha q{b.blockNumber(), {}};
        for (int k = 1; k < linhas->lineCount(); ++k) {
            const int inicio = linhas->lineAt(k).textStart();
            if (inicio <= 0 || inicio > texto.size() || texto.at(inicio - 1) == QChar::LineSeparator) continue;
            q.inicios.push_back(inicio);
        }
        r.push_back(std::move(q));
    }
    return r;
}

// The breaks put into Documento as the measure `medida` (Documento itself, or a copy of it) found them.
int quebra(QTextDocument& Documento, QTextDocument& medida, double LarguraDoCorpo, double AlturaDoCorpo) {
    std::vector<Peca> pecas;
    std::vector<size_t> quebras;
    const int paginas = mede(medida, LarguraDoCorpo, AlturaDoCorpo, pecas, &quebras);
    const std::vector<QuebrasDeLinha> linhas = quebrasDeLinha(medida);
    // Measured where it is, the document lets its layout go: every change below would lay it out again.
    if (&medida == &Documento) Documento.setDocumentLayout(nullptr);
    const QList<QTextTable*> tabelas = tabelasDaRaiz(Documento);
    const bool desfazer = Documento.isUndoRedoEnabled();
    Documento.setUndoRedoEnabled(false);
    // One edit for all the changes: Qt looks through the whole document for its tables when an edit ends, and a
    // report of many pages parts its tables many times. The tables are listed above, before any change; a table
    // parted is reached through its own cells, which do not need that look.
    QTextCursor edicao(&Documento);
    edicao.beginEditBlock();
    // Every paragraph keeps the lines it has here on every device: a column narrower by a rounded pixel would
    // otherwise wrap a text once more there, and its row would grow. The places where a line was wrapped become
    // line breaks of the paragraph, which is no longer wrapped.
    for (const QuebrasDeLinha& q : linhas) {
        const QTextBlock b = Documento.findBlockByNumber(q.bloco);
        if (!b.isValid()) continue;
        for (auto k = q.inicios.rbegin(); k != q.inicios.rend(); ++k) {
            QTextCursor c(b);
            c.setPosition(b.position() + *k);
            c.insertText(QString(QChar::LineSeparator));
        }
        QTextBlockFormat f = b.blockFormat();
        f.setNonBreakableLines(true);
        QTextCursor(b).setBlockFormat(f);
    }
    // The breaks before paragraphs and whole tables first: they change no paragraph's number. Then the tables
    // parted, from the last one, so that the tables before each stay where they were.
    std::map<int, std::vector<int>> partes;
    for (size_t i : quebras) {
        const Peca& p = pecas[i];
        if (p.bloco >= 0) {
            QTextCursor c(Documento.findBlockByNumber(p.bloco));
            QTextBlockFormat f = c.blockFormat();
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            c.setBlockFormat(f);
        } else if (p.tabela >= 0 && p.tabela < tabelas.size()) {
            if (p.linha > 0) {
                partes[p.tabela].push_back(p.linha);
                continue;
            }
            QTextTable* t = tabelas[p.tabela];
            QTextTableFormat f = t->format();
            f.setPageBreakPolicy(f.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            t->setFormat(f);
        }
    }
    for (auto i = partes.rbegin(); i != partes.rend(); ++i) divideTabela(tabelas[i->first], i->second);
    edicao.endEditBlock();
    Documento.setUndoRedoEnabled(desfazer);
    return paginas;
}

} // namespace

int QuebraEmPaginas(QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo) {
    std::unique_ptr<QTextDocument> medida(Documento.clone());
    return quebra(Documento, *medida, LarguraDoCorpo, AlturaDoCorpo);
}

int QuebraEmPaginasSemCopia(QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo) {
    const QSizeF pagina = Documento.pageSize();
    const qreal margem = Documento.documentMargin();
    const QTextFrameFormat raiz = Documento.rootFrame()->frameFormat();
    Documento.setDocumentLayout(nullptr);
    const int paginas = quebra(Documento, Documento, LarguraDoCorpo, AlturaDoCorpo);
    const bool desfazer = Documento.isUndoRedoEnabled();
    Documento.setUndoRedoEnabled(false);
    Documento.setDocumentMargin(margem);
    Documento.rootFrame()->setFrameFormat(raiz);
    Documento.setPageSize(pagina);
    Documento.setUndoRedoEnabled(desfazer);
    return paginas;
}

int ContaPaginas(const QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo) {
    std::unique_ptr<QTextDocument> medida(Documento.clone());
    FixaAlturasDasLinhas(*medida);
    std::vector<Peca> pecas;
    return mede(*medida, LarguraDoCorpo, AlturaDoCorpo, pecas, nullptr);
}

void DispoeParaExibicao(QTextDocument& Documento, int Paginas, int Passos, const std::function<void(int)>& Passo) {
    if (!Documento.isLayoutEnabled() || Documento.pageSize().height() <= 0) return;
    QAbstractTextDocumentLayout* layout = Documento.documentLayout();
    const double altura = Documento.pageSize().height() * std::max(1, Paginas);
    Passos = std::max(1, Passos);
    for (int k = 1; k <= Passos; ++k) {
        // Each step lays the document out down to its share of the pages; the last one finishes the layout.
        if (k < Passos)
            disponhaAte(layout, altura * k / Passos);
        else
            layout->documentSize();
        if (Passo) Passo(k);
    }
}

namespace {

class LayoutNulo : public QAbstractTextDocumentLayout {
public:
    explicit LayoutNulo(QTextDocument* d) : QAbstractTextDocumentLayout(d) {}
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

// Lays the rest of a document out a slice at a time while events run. Qt's own lazy layout steps double up to
// 200,000 characters, each of which blocks: they wait while this runs, and a slice asks Qt only as far as its own
// step, which Qt lays out without growing its step. A child of the document's layout, it goes with it: a report
// written anew in the same document gives the document another layout, and a document destroyed takes its layout.
class DisposicaoAoFundo : public QObject {
public:
    static constexpr const char* Nome = "DisposicaoAoFundo";
    explicit DisposicaoAoFundo(QAbstractTextDocumentLayout* Layout) : QObject(Layout), layout_(Layout) {
        setObjectName(QLatin1String(Nome));
        layout_->installEventFilter(this);
        // Whatever lays the document out again from a change (a zoom, a page size) may have moved Qt's lazy
        // position back: the steps start again from the top, those already laid out costing nothing.
        connect(layout_, &QAbstractTextDocumentLayout::update, this, [this] { proxima_ = 0; });
        relogio_.start(0, this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return o == layout_ && e->type() == QEvent::Timer; }

    void timerEvent(QTimerEvent* e) override {
        if (e->timerId() != relogio_.timerId()) {
            QObject::timerEvent(e);
            return;
        }
        QElapsedTimer fatia;
        fatia.start();
        const QTextDocument* d = layout_->document();
        const int fim = d->characterCount();
        while (proxima_ < fim) {
            proxima_ = std::min(fim, proxima_ + Passo);
            // A paragraph's place needs the layout down to its end, and no further than Qt's step beyond.
            layout_->blockBoundingRect(proxima_ >= fim ? d->lastBlock() : d->findBlock(proxima_));
            if (fatia.elapsed() >= FatiaMs) return;
        }
        // A hidden last paragraph is never laid out for its place: the end of the layout is asked outright.
        layout_->documentSize();
        relogio_.stop();
        // Qt's own timers go on: the size it tells at the end sets the editor's scroll bar.
        layout_->removeEventFilter(this);
        deleteLater();
    }

private:
    static constexpr int Passo = 4000;
    static constexpr qint64 FatiaMs = 12;
    QAbstractTextDocumentLayout* layout_;
    QBasicTimer relogio_;
    int proxima_ = 0;
};

DisposicaoAoFundo* disposicaoDe(const QTextDocument& Documento) {
    QAbstractTextDocumentLayout* layout = Documento.documentLayout();
    return static_cast<DisposicaoAoFundo*>(
        layout->findChild<QObject*>(QLatin1String(DisposicaoAoFundo::Nome), Qt::FindDirectChildrenOnly));
}

} // namespace

void DispoeAosPoucos(QTextDocument& Documento, int PaginasLogo) {
    if (!Documento.isLayoutEnabled() || Documento.pageSize().height() <= 0) return;
    QAbstractTextDocumentLayout* layout = Documento.documentLayout();
    if (dynamic_cast<LayoutNulo*>(layout)) return;
    if (!disposicaoDe(Documento)) new DisposicaoAoFundo(layout);
    disponhaAte(layout, Documento.pageSize().height() * std::max(1, PaginasLogo));
}

bool DispondoAoFundo(const QTextDocument& Documento) { return disposicaoDe(Documento) != nullptr; }

void DaLayoutAoDocumento(QTextDocument& Documento) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        Documento.documentLayout();
    else
        Documento.setDocumentLayout(new LayoutNulo(&Documento));
}

EscritaNoLugar::EscritaNoLugar(QTextDocument& Documento)
    : documento_(Documento), desfazer_(Documento.isUndoRedoEnabled()), opcoes_(Documento.defaultTextOption()) {
    documento_.blockSignals(true);
    documento_.setDocumentLayout(new LayoutNulo(&documento_));
    documento_.setUndoRedoEnabled(false);
    documento_.setDefaultTextOption(QTextDocument().defaultTextOption());
}

EscritaNoLugar::~EscritaNoLugar() {
    // Quietly whatever layout it has goes; the new one is told, once, with the whole text as changed, and an editor
    // showing the document takes it up before it lays anything out.
    documento_.setDocumentLayout(nullptr);
    documento_.setDefaultTextOption(opcoes_);
    documento_.setUndoRedoEnabled(desfazer_);
    documento_.blockSignals(false);
    DaLayoutAoDocumento(documento_);
}
