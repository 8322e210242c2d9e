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
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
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

using Peca = PecaDoCorpo;
using QuebrasDeLinha = LinhasQuebradas;

// Where a row begins: Qt places a cell's text below its top border and padding. The cell's paragraph is found by
// its position: a cursor made in the cell would measure its place in the line, shaping the text again. Cells of a
// row whose text stands at the top below the same border and padding give the same figure to the last bit, so one
// of them is asked: asking Qt where a paragraph in a table stands copies each cell's format several times, and a
// table report has many columns. Borders collapsed into their neighbours' take each cell's own measure.
class TopoDaLinha {
public:
    TopoDaLinha(const QTextTable* t, QAbstractTextDocumentLayout* layout, double y0)
        : t_(t), layout_(layout), y0_(y0), margemDaTabela_(t->format().cellPadding()),
          proprias_(!t->format().borderCollapse()) {}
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
        return y0_ + layout_->blockBoundingRect(t_->document()->findBlock(c.firstPosition())).top() - margem - borda;
    }

private:
    const QTextTable* t_;
    QAbstractTextDocumentLayout* layout_;
    double y0_;
    double margemDaTabela_;
    bool proprias_;
    std::vector<std::pair<double, double>> vistas_;
};

// The pieces of a body laid out whole, or of a stretch of it laid out apart from its top, y0 in the body: y0 is
// added before a cell's padding and border are taken away, as the body's own layout would have it. Qt keeps every
// position in sixty-fourths of a pixel, so a stretch's positions moved by y0 are the body's to the last bit.
std::vector<Peca> pecasDoCorpo(QTextDocument& medida, double y0, double& fim) {
    QAbstractTextDocumentLayout* layout = medida.documentLayout();
    std::vector<Peca> r;
    int tabelas = 0;
    double fundoDaTabela = -1;
    for (auto it = medida.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            auto* t = qobject_cast<QTextTable*>(f);
            if (!t) {
                Peca p;
                p.topo = y0 + layout->frameBoundingRect(f).top();
                p.divisivel = false;
                r.push_back(p);
                continue;
            }
            const int indice = tabelas++;
            TopoDaLinha topo(t, layout, y0);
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
            fundoDaTabela = y0 + layout->frameBoundingRect(t).bottom();
            continue;
        }
        const QTextBlock b = it.currentBlock();
        Peca p;
        p.bloco = b.blockNumber();
        p.topo = y0 + layout->blockBoundingRect(b).top();
        // The paragraph after a table begins below it (an empty one is drawn inside the table's last row).
        if (fundoDaTabela >= 0) p.topo = std::max(p.topo, fundoDaTabela);
        fundoDaTabela = -1;
        p.quebraPropria = b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        r.push_back(p);
    }
    for (size_t i = 1; i < r.size(); ++i) r[i].topo = std::max(r[i].topo, r[i - 1].topo);
    fim = std::max(y0 + layout->documentSize().height(), r.empty() ? 0.0 : r.back().topo);
    return r;
}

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

void preparaMedida(QTextDocument& medida, double largura) {
    medida.setDocumentMargin(0);
    QTextFrameFormat raiz = medida.rootFrame()->frameFormat();
    raiz.setMargin(0);
    medida.rootFrame()->setFrameFormat(raiz);
    medida.setPageSize(QSizeF(largura, -1));
}

// The document laid out once on an endless page of the body's width, at 96 per inch.
MedidaDoCorpo medeInteiro(QTextDocument& medida, double largura) {
    preparaMedida(medida, largura);
    disponhaAte(medida.documentLayout(), std::numeric_limits<double>::max());
    MedidaDoCorpo r;
    r.pecas = pecasDoCorpo(medida, 0, r.fim);
    r.linhas = quebrasDeLinha(medida);
    return r;
}

// A stretch of the body measured apart: from the root paragraph numbered `bloco` to the next stretch, `blocos`
// paragraphs holding `tabelas` root tables, the first of them `tabela`. Its first paragraph's formats go with it: a
// copy of text from a paragraph's start leaves them behind.
struct Trecho {
    QTextCursor selecao;
    QTextBlockFormat formato;
    QTextCharFormat letra;
    int bloco = 0, blocos = 0, tabela = 0, tabelas = 0;
};

// The body cut into about `partes` stretches of like length, each cut before a root paragraph that follows another
// with no margin between them: laid out from its own top such a paragraph stands where it stood (the paragraph after
// a table is drawn into the table's last row, and margins of paragraphs side by side overlap). The tables are
// brought up to date here: the threads that copy the stretches only read the document.
std::vector<Trecho> trechos(QTextDocument& d, int partes) {
    struct Corte {
        int posicao, bloco, tabelas;
    };
    std::vector<Corte> cortes{{0, 0, 0}};
    const int total = d.characterCount();
    int tabelas = 0;
    bool depoisDeParagrafo = false;
    double margemAntes = 0;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            if (auto* t = qobject_cast<QTextTable*>(f)) {
                t->rows();
                ++tabelas;
            }
            depoisDeParagrafo = false;
            continue;
        }
        const QTextBlock b = it.currentBlock();
        const QTextBlockFormat f = b.blockFormat();
        const int proximo = int(total * qint64(cortes.size()) / partes);
        if (depoisDeParagrafo && margemAntes == 0 && f.topMargin() == 0 && b.position() >= proximo &&
            int(cortes.size()) < partes)
            cortes.push_back({b.position(), b.blockNumber(), tabelas});
        depoisDeParagrafo = true;
        margemAntes = f.bottomMargin();
    }
    std::vector<Trecho> r;
    for (size_t k = 0; k < cortes.size(); ++k) {
        const bool ultimo = k + 1 == cortes.size();
        Trecho t;
        const QTextBlock b = d.findBlockByNumber(cortes[k].bloco);
        t.formato = b.blockFormat();
        t.letra = b.charFormat();
        t.bloco = cortes[k].bloco;
        t.blocos = (ultimo ? d.blockCount() : cortes[k + 1].bloco) - t.bloco;
        t.tabela = cortes[k].tabelas;
        t.tabelas = (ultimo ? tabelas : cortes[k + 1].tabelas) - t.tabela;
        t.selecao = QTextCursor(&d);
        t.selecao.setPosition(cortes[k].posicao);
        t.selecao.setPosition(ultimo ? total - 1 : cortes[k + 1].posicao - 1, QTextCursor::KeepAnchor);
        r.push_back(std::move(t));
    }
    return r;
}

// What a stretch's document takes from the body's: what lays its text out as the body's is laid out.
struct AmbienteDaMedida {
    const QTextDocument* origem;
    QFont fonte;
    QTextOption opcoes;
    qreal recuo;
    QTextFrameFormat raiz;
    double largura;
};

struct MedidaDoTrecho {
    MedidaDoCorpo medida;
    bool inteiro = false; // the copy holds the stretch's paragraphs and tables, no more and no fewer
};

// The heights of the stretches, each told by its thread as soon as the stretch is laid out: a stretch stands below
// the ones before it, and its pieces are read once their heights are known.
class AlturasDosTrechos {
public:
    explicit AlturasDosTrechos(size_t n) : alturas_(n) {}
    void conta(size_t k, double altura) {
        {
            std::lock_guard<std::mutex> trava(mutex_);
            alturas_[k] = altura;
        }
        condicao_.notify_all();
    }
    double topo(size_t k) {
        std::unique_lock<std::mutex> trava(mutex_);
        const auto acima = alturas_.begin() + std::ptrdiff_t(k);
        condicao_.wait(trava,
                       [&] { return std::all_of(alturas_.begin(), acima, [](auto a) { return a.has_value(); }); });
        double y = 0;
        for (auto a = alturas_.begin(); a != acima; ++a) y += **a;
        return y;
    }

private:
    std::mutex mutex_;
    std::condition_variable condicao_;
    std::vector<std::optional<double>> alturas_;
};

// Runs on a thread of its own: the stretch is copied into a document made here, whose layout and fonts this thread
// alone uses, and its positions are given as the body's.
MedidaDoTrecho medeTrecho(const Trecho& t, const AmbienteDaMedida& a, size_t k, AlturasDosTrechos& alturas) {
    QTextDocument d;
    d.setUndoRedoEnabled(false);
    // A font of this thread's own, alike: every format of the copy shares its default font's data, and Qt copies a
    // cell's format, font and all, each time it asks for it; threads counting the uses of one font's data wait on
    // each other at every count.
    QFont fonte = a.fonte;
    fonte.setStyleHint(fonte.styleHint(), fonte.styleStrategy());
    fonte.setResolveMask(a.fonte.resolveMask());
    d.setDefaultFont(fonte);
    d.setDefaultTextOption(a.opcoes);
    d.setIndentWidth(a.recuo);
    d.rootFrame()->setFrameFormat(a.raiz);
    QTextCursor(&d).insertFragment(QTextDocumentFragment(t.selecao));
    QTextCursor primeiro(&d);
    primeiro.setBlockFormat(t.formato);
    primeiro.setBlockCharFormat(t.letra);
    // Pictures stand as large as they are.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            const QUrl nome(f.toImageFormat().name());
            if (d.resource(QTextDocument::ImageResource, nome).isValid()) continue;
            const QVariant imagem = a.origem->resource(QTextDocument::ImageResource, nome);
            if (imagem.isValid()) d.addResource(QTextDocument::ImageResource, nome, imagem);
        }
    preparaMedida(d, a.largura);
    disponhaAte(d.documentLayout(), std::numeric_limits<double>::max());
    alturas.conta(k, d.documentLayout()->documentSize().height());
    MedidaDoTrecho r;
    r.medida.pecas = pecasDoCorpo(d, alturas.topo(k), r.medida.fim);
    r.medida.linhas = quebrasDeLinha(d);
    int tabelas = 0;
    for (const Peca& p : r.medida.pecas) tabelas = std::max(tabelas, p.tabela + 1);
    r.inteiro = d.blockCount() == t.blocos && tabelas == t.tabelas;
    for (Peca& p : r.medida.pecas) {
        if (p.bloco >= 0) p.bloco += t.bloco;
        if (p.tabela >= 0) p.tabela += t.tabela;
    }
    for (QuebrasDeLinha& q : r.medida.linhas) q.bloco += t.bloco;
    return r;
}

} // namespace

MedidaDoCorpo MedeOCorpo(QTextDocument& Documento, double LarguraDoCorpo, int Partes) {
    if (Partes <= 1) return medeInteiro(Documento, LarguraDoCorpo);
    const std::vector<Trecho> partes = trechos(Documento, Partes);
    if (partes.size() < 2) return medeInteiro(Documento, LarguraDoCorpo);
    QTextFrameFormat raiz = Documento.rootFrame()->frameFormat();
    raiz.setMargin(0);
    const AmbienteDaMedida ambiente{
        &Documento, Documento.defaultFont(), Documento.defaultTextOption(), Documento.indentWidth(),
        raiz,       LarguraDoCorpo};
    // The stretches are laid out all at once, each on a thread of its own that waits for the ones above it only to
    // read its pieces: the pool has a thread for every stretch. The threads read Documento through copies of the
    // stretches' cursors, which this thread keeps until they end: the last copy of a cursor, gone, takes itself off
    // its document's list.
    std::vector<MedidaDoTrecho> medidas(partes.size());
    {
        AlturasDosTrechos alturas(partes.size());
        QThreadPool fila;
        fila.setMaxThreadCount(int(partes.size()));
        for (size_t k = 0; k < partes.size(); ++k)
            fila.start([&, k] { medidas[k] = medeTrecho(partes[k], ambiente, k, alturas); });
        fila.waitForDone();
    }
    MedidaDoCorpo r;
    r.partes = int(partes.size());
    for (MedidaDoTrecho& m : medidas) {
        if (!m.inteiro) return medeInteiro(Documento, LarguraDoCorpo);
        r.pecas.insert(r.pecas.end(), m.medida.pecas.begin(), m.medida.pecas.end());
        r.linhas.insert(r.linhas.end(), std::make_move_iterator(m.medida.linhas.begin()),
                        std::make_move_iterator(m.medida.linhas.end()));
    }
    for (size_t i = 1; i < r.pecas.size(); ++i) r.pecas[i].topo = std::max(r.pecas[i].topo, r.pecas[i - 1].topo);
    r.fim = std::max(medidas.back().medida.fim, r.pecas.empty() ? 0.0 : r.pecas.back().topo);
    return r;
}

namespace {

// A long document is measured in parts on the machine's threads, a few of them: each thread copies its part before
// laying it out, which a short document does not repay, and the parts take turns for the fonts.
int partesDaMedida(const QTextDocument& d) {
    constexpr int TextoPorParte = 40000, PartesNoMaximo = 4;
    return std::clamp(d.characterCount() / TextoPorParte, 1, std::min(QThread::idealThreadCount(), PartesNoMaximo));
}

int mede(QTextDocument& medida, double largura, double altura, MedidaDoCorpo& m, std::vector<size_t>* quebras) {
    m = MedeOCorpo(medida, largura, partesDaMedida(medida));
    return simula(m.pecas, m.fim, altura, quebras);
}

// A table split into parts, as its parts are to look.
struct Divisao {
    QTextTableFormat formato;
    QTextBlockFormat formatoDepois;
    QTextCharFormat letraDepois;
    int partes = 0;
};

QList<QTextTable*> tabelasDaRaiz(const QTextDocument& d) {
    QList<QTextTable*> r;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) r << t;
    return r;
}

// The table is parted before each of `linhas` (ascending, none of them 0): every part after the first becomes a
// table of its own that starts a page, right after the part before it. Each part, the first one too, is copied once
// straight after the table, and the table then goes whole: gathered in a document of their own first, the rows were
// copied four times, and the rows the parts took were removed from the table cell by cell, Qt looking through all of
// the table's cells for each (a fifth of a long table report's time on the page, all told). Qt knows the new tables
// only when the edit they were put in ends (it looks through the whole document for its tables then, once for all of
// them): until then a table copied in has not its own format, which formataPartes gives it with what `divisao` keeps.
void divideTabela(QTextTable* t, const std::vector<int>& linhas, Divisao& divisao) {
    QTextDocument* d = t->document();
    const int total = t->rows(), colunas = t->columns();
    divisao.formato = t->format();
    divisao.partes = int(linhas.size()) + 1;
    // The paragraphs on each side keep their formats: the table's end carries the format of the one after it, which
    // the paragraph after the first part takes, and the text after the table goes after the last part.
    QTextCursor antes(d);
    antes.setPosition(t->firstPosition() - 1);
    const QTextBlockFormat formatoAntes = antes.blockFormat();
    const QTextCharFormat letraAntes = antes.blockCharFormat();
    QTextCursor c(d);
    c.setPosition(t->lastPosition() + 1);
    divisao.formatoDepois = c.blockFormat();
    divisao.letraDepois = c.blockCharFormat();
    for (int k = 0; k < divisao.partes; ++k) {
        const int de = k == 0 ? 0 : linhas[size_t(k - 1)];
        const int ate = size_t(k) < linhas.size() ? linhas[size_t(k)] : total;
        QTextCursor selecao = t->cellAt(de, 0).firstCursorPosition();
        selecao.setPosition(t->cellAt(ate - 1, colunas - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        c.insertFragment(QTextDocumentFragment(selecao));
    }
    c.setBlockFormat(divisao.formatoDepois);
    c.setBlockCharFormat(divisao.letraDepois);
    t->removeRows(0, total);
    antes.setBlockFormat(formatoAntes);
    antes.setBlockCharFormat(letraAntes);
}

// The parts of a table, from quadros[primeira] on, put there by divideTabela: the first takes the table's format,
// the others the same starting a page (the copies lost their column widths). Qt keeps a paragraph before each table:
// the one after the first part is the paragraph that followed the table; the ones between the other parts, empty and
// plain, take no room here, and one twip high they set the parts together again in a word processor that reads the
// written file and breaks its pages its own way.
void formataPartes(const QList<QTextFrame*>& quadros, qsizetype primeira, const Divisao& divisao) {
    QTextTableFormat formato = divisao.formato;
    formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextBlockFormat separador;
    separador.setLineHeight(1.0 / 15, QTextBlockFormat::FixedHeight);
    for (int k = 0; k < divisao.partes && primeira + k < quadros.size(); ++k) {
        auto* parte = qobject_cast<QTextTable*>(quadros[primeira + k]);
        if (!parte) continue;
        parte->setFormat(k == 0 ? divisao.formato : formato);
        if (k == 0) continue;
        QTextCursor antes(parte->document());
        antes.setPosition(parte->firstPosition() - 1);
        antes.setBlockFormat(k == 1 ? divisao.formatoDepois : separador);
        antes.setBlockCharFormat(k == 1 ? divisao.letraDepois : QTextCharFormat());
    }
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

// The breaks put into Documento as the measure `medida` (Documento itself, or a copy of it) found them.
int quebra(QTextDocument& Documento, QTextDocument& medida, double LarguraDoCorpo, double AlturaDoCorpo) {
    MedidaDoCorpo medidaDoCorpo;
    std::vector<size_t> quebras;
    const int paginas = mede(medida, LarguraDoCorpo, AlturaDoCorpo, medidaDoCorpo, &quebras);
    const std::vector<PecaDoCorpo>& pecas = medidaDoCorpo.pecas;
    const std::vector<LinhasQuebradas>& linhas = medidaDoCorpo.linhas;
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
    // A table split takes its parts' place among the root frame's children: the parts are found there by the
    // table's place in this list, which no change above has touched, and the parts the tables before it became.
    const QList<QTextFrame*> quadrosAntes = Documento.rootFrame()->childFrames();
    std::map<qsizetype, Divisao> divididas;
    for (auto i = partes.rbegin(); i != partes.rend(); ++i)
        divideTabela(tabelas[i->first], i->second, divididas[quadrosAntes.indexOf(tabelas[i->first])]);
    edicao.endEditBlock();
    if (!divididas.empty()) {
        edicao.beginEditBlock();
        const QList<QTextFrame*> quadros = Documento.rootFrame()->childFrames();
        qsizetype desvio = 0;
        for (const auto& [k, divisao] : divididas) {
            formataPartes(quadros, k + desvio, divisao);
            desvio += divisao.partes - 1;
        }
        edicao.endEditBlock();
    }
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
    MedidaDoCorpo m;
    return mede(*medida, LarguraDoCorpo, AlturaDoCorpo, m, nullptr);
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
        // Steps down the page: asked what stands at a height, Qt lays out from its last checkpoint only as far as
        // that height, where asked for a paragraph's place it lays the stretch before again at every step.
        const double passo = std::max(1.0, d->pageSize().height()) * PaginasPorPasso;
        while (true) {
            proxima_ += passo;
            // Qt keeps heights in fixed point: past the range disponhaAte keeps to, the end is asked outright.
            if (proxima_ > 1e7 || layout_->hitTest(QPointF(0, proxima_), Qt::FuzzyHit) >= fim - 1) break;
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
    static constexpr int PaginasPorPasso = 2;
    static constexpr qint64 FatiaMs = 12;
    QAbstractTextDocumentLayout* layout_;
    QBasicTimer relogio_;
    double proxima_ = 0;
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
