// Pages decided by the writer: a document of paragraphs and long tables whose rows differ in height, broken into
// pages once, gives the same pages on every device (screen zooms, a printer's resolution), none of its rows on two
// pages, every row and text kept.
#include "platform/richtext/Paginacao.h"
#include "platform/tests/ui/MarcaContada.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QThread>
#include <QUrl>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double Largura = 600, Altura = 700;
// The room the layouts leave below the body for a device's rounding (the page's bottom margin).
constexpr double Folga = 90;

void escreveTabela(QTextCursor& c, int linhas, const QString& prefixo) {
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    f.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 40), QTextLength(QTextLength::FixedLength, 90),
                                 QTextLength(QTextLength::FixedLength, 160)});
    QTextTable* t = c.insertTable(linhas, 3, f);
    for (int l = 0; l < linhas; ++l)
        for (int k = 0; k < 3; ++k) {
            QTextTableCell cel = t->cellAt(l, k);
            QTextTableCellFormat cf = cel.format().toTableCellFormat();
            cf.setTopPadding(1.87);
            cf.setBottomPadding(1.87);
            cf.setLeftPadding(3.3);
            cf.setRightPadding(3.3);
            cf.setTopBorder(1);
            cf.setLeftBorder(1);
            cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cel.setFormat(cf);
            QTextCharFormat letra;
            letra.setFontPointSize(k == 0 ? 8 : 10);
            QString texto = k == 0 ? QString::number(l + 1) : QStringLiteral("%1 %2").arg(prefixo).arg(l);
            // Every seventh row holds a text its column wraps, every eleventh one with line breaks of its own.
            if (k == 2 && l % 7 == 0) texto = QStringLiteral("Rua São João da Boa Vista, %1, fundos, casa %1").arg(l);
            if (k == 1 && l % 11 == 0) texto = QStringLiteral("um") + QChar::LineSeparator + QStringLiteral("dois");
            cel.firstCursorPosition().insertText(texto, letra);
        }
    c.movePosition(QTextCursor::End);
}

std::unique_ptr<QTextDocument> relatorio() {
    auto d = std::make_unique<QTextDocument>();
    d->setUndoRedoEnabled(false);
    QTextCursor c(d.get());
    QTextCharFormat titulo;
    titulo.setFontPointSize(14);
    c.insertText(QStringLiteral("Banco de dados: Casas"), titulo);
    c.insertBlock();
    escreveTabela(c, 180, QStringLiteral("Casa"));
    c.insertText(QStringLiteral(" "));
    c.insertBlock();
    escreveTabela(c, 90, QStringLiteral("Lote"));
    return d;
}

// The document laid out as a page view or a printer does, at `escala` times 96 per inch.
struct Paginado {
    std::unique_ptr<QTextDocument> d;
    QImage dispositivo{1, 1, QImage::Format_ARGB32};
    double altura = 0;
    Paginado(const QTextDocument& origem, double escala) : d(origem.clone()) {
        const int dpi = int(std::lround(96 * escala));
        const int ppm = int(std::lround(dpi / 0.0254));
        dispositivo.setDotsPerMeterX(ppm);
        dispositivo.setDotsPerMeterY(ppm);
        d->documentLayout()->setPaintDevice(&dispositivo);
        d->setDocumentMargin(0);
        QTextFrameFormat raiz = d->rootFrame()->frameFormat();
        raiz.setMargin(0);
        d->rootFrame()->setFrameFormat(raiz);
        const double s = dpi / 96.0;
        altura = (Altura + Folga) * s;
        d->setPageSize(QSizeF(Largura * s, altura));
    }
    int paginas() const { return d->pageCount(); }
    // Rows whose lines stand on more than one page.
    int linhasPartidas() const {
        int r = 0;
        for (QTextFrame* f : d->rootFrame()->childFrames()) {
            auto* t = qobject_cast<QTextTable*>(f);
            for (int l = 0; t && l < t->rows(); ++l) {
                int primeira = INT_MAX, ultima = -1;
                for (int k = 0; k < t->columns(); ++k) {
                    const QTextBlock b = t->cellAt(l, k).firstCursorPosition().block();
                    const double topo = d->documentLayout()->blockBoundingRect(b).top();
                    for (int i = 0; i < b.layout()->lineCount(); ++i) {
                        const QTextLine linha = b.layout()->lineAt(i);
                        const int p = int((topo + linha.y() + linha.height() / 2) / altura);
                        primeira = std::min(primeira, p);
                        ultima = std::max(ultima, p);
                    }
                }
                if (ultima > primeira) ++r;
            }
        }
        return r;
    }
};

int linhasDasTabelas(const QTextDocument& d) {
    int n = 0;
    for (QTextFrame* f : d.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) n += t->rows();
    return n;
}

QString semQuebras(QString texto) { return texto.remove(QChar::LineSeparator).remove(QLatin1Char('\n')).simplified(); }

// Record sheets as a record report writes them: a table of two columns per record, a mark in each cell, a blank
// paragraph after each.
std::unique_ptr<QTextDocument> fichas(int registros, int& celulas) {
    auto d = std::make_unique<QTextDocument>();
    d->setUndoRedoEnabled(false);
    QTextCursor c(d.get());
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    f.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::FixedLength, 200)});
    QTextCharFormat marca;
    marca.setObjectType(TMarcaContada::Tipo);
    celulas = 0;
    for (int r = 0; r < registros; ++r) {
        QTextTable* t = c.insertTable(4, 2, f);
        for (int l = 0; l < 4; ++l)
            for (int k = 0; k < 2; ++k) {
                QTextCursor cel = t->cellAt(l, k).firstCursorPosition();
                cel.insertText(k == 0 ? QStringLiteral("Campo %1").arg(l) : QStringLiteral("Rua %1, %2").arg(r).arg(l));
                cel.insertText(QString(QChar::ObjectReplacementCharacter), marca);
                ++celulas;
            }
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" "));
        c.insertBlock();
    }
    return d;
}

// A body of every kind of piece: a titled text with margins, sheets whose cells have borders, paddings that no
// pixel divides, wrapped texts and pictures, paragraphs between them that wrap or keep a margin.
std::unique_ptr<QTextDocument> misto() {
    auto d = std::make_unique<QTextDocument>();
    d->setUndoRedoEnabled(false);
    QImage foto(37, 23, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    d->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("foto")), foto);
    QTextCursor c(d.get());
    QTextBlockFormat comMargem;
    comMargem.setTopMargin(7.3);
    comMargem.setBottomMargin(3.1);
    QTextCharFormat titulo;
    titulo.setFontPointSize(14);
    c.setBlockFormat(comMargem);
    c.insertText(QStringLiteral("Banco de dados: Fichas"), titulo);
    c.insertBlock(QTextBlockFormat());
    for (int r = 0; r < 160; ++r) {
        escreveTabela(c, 1 + r % 4, QStringLiteral("Ficha %1").arg(r));
        if (r % 9 == 0) {
            QTextImageFormat imagem;
            imagem.setName(QStringLiteral("foto"));
            imagem.setHeight(23 + r % 5);
            c.insertImage(imagem);
        }
        c.insertText(QStringLiteral(" "));
        c.insertBlock(r % 13 == 0 ? comMargem : QTextBlockFormat());
        if (r % 7 == 0) {
            c.insertText(QStringLiteral("Observação da ficha %1: ").arg(r) +
                         QStringLiteral("texto longo ").repeated(20));
            c.insertBlock(QTextBlockFormat());
        }
    }
    return d;
}

// The pieces of the body in order, each with what starts a page: a paragraph's text or a table's row count.
std::vector<std::string> quebras(const QTextDocument& d) {
    std::vector<std::string> r;
    for (auto it = d.rootFrame()->begin(); !it.atEnd(); ++it) {
        const bool quebra =
            it.currentFrame() ? it.currentFrame()->frameFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore
                              : it.currentBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        const auto* t = qobject_cast<const QTextTable*>(it.currentFrame());
        r.push_back((quebra ? "| " : "") + (t ? std::to_string(t->rows()) : it.currentBlock().text().toStdString()));
    }
    return r;
}

} // namespace

TEST(Paginacao, AsMesmasPaginasEmTodoDispositivoSemLinhaPartida) {
    auto d = relatorio();
    const QString texto = semQuebras(d->toPlainText());
    // Laid out by Qt alone the pages follow the device, and rows break between their lines.
    bool diferem = false;
    {
        const int referencia = Paginado(*d, 1).paginas();
        for (double escala : {0.5, 1.21, 12.5}) diferem = diferem || Paginado(*d, escala).paginas() != referencia;
    }

    FixaAlturasDasLinhas(*d);
    const int contadas = ContaPaginas(*d, Largura, Altura);
    const int paginas = QuebraEmPaginas(*d, Largura, Altura);
    EXPECT_EQ(contadas, paginas);
    EXPECT_GT(paginas, 4);
    EXPECT_EQ(linhasDasTabelas(*d), 270);
    EXPECT_EQ(semQuebras(d->toPlainText()), texto);
    // The paragraphs of the text keep their own heights; only the empty ones Qt puts before a table part shrink.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        if (b.length() > 1) {
            EXPECT_GT(b.blockFormat().lineHeight(), 1.0) << b.text().toStdString();
        }
    }
    for (double escala : {0.25, 0.5, 0.75, 1.0, 1.21, 1.5, 3.0, 12.5}) {
        SCOPED_TRACE(escala);
        const Paginado p(*d, escala);
        EXPECT_EQ(p.paginas(), paginas);
        EXPECT_EQ(p.linhasPartidas(), 0);
    }
    // What these pages mend is there to mend.
    EXPECT_TRUE(diferem || Paginado(*relatorio(), 1).linhasPartidas() > 0);
}

// A table split at its page breaks: each part is a table of the same columns, widths and borders that starts a page,
// the paragraph before the table keeps its format, the one that followed it comes after the first part and after the
// last with its own, and the parts between are set apart by paragraphs one twip high.
TEST(Paginacao, TabelaDivididaGuardaFormatosEVizinhos) {
    auto d = relatorio();
    FixaAlturasDasLinhas(*d);
    const auto* tabela = qobject_cast<const QTextTable*>(d->rootFrame()->childFrames().constFirst());
    ASSERT_TRUE(tabela);
    const QTextTableFormat original = tabela->format();
    const QTextBlock antes = d->findBlock(tabela->firstPosition() - 1);
    const QString textoAntes = antes.text();
    const double alturaAntes = antes.blockFormat().lineHeight();
    const double alturaDepois = d->findBlock(tabela->lastPosition() + 1).blockFormat().lineHeight();
    EXPECT_GT(QuebraEmPaginas(*d, Largura, Altura), 4);
    EXPECT_EQ(linhasDasTabelas(*d), 270);

    // The parts of the first table: the tables before the paragraph of a single space that followed it.
    std::vector<const QTextTable*> partes;
    QTextBlock seguinte;
    for (auto it = d->rootFrame()->begin(); !it.atEnd() && !seguinte.isValid(); ++it) {
        if (auto* t = qobject_cast<const QTextTable*>(it.currentFrame()))
            partes.push_back(t);
        else if (!partes.empty() && it.currentBlock().text() == QStringLiteral(" "))
            seguinte = it.currentBlock();
    }
    ASSERT_GT(partes.size(), 2u);
    ASSERT_TRUE(seguinte.isValid());
    // The paragraphs on either side keep their formats; the one after the first part is the table's old neighbour.
    const QTextBlock antesDaPrimeira = d->findBlock(partes.front()->firstPosition() - 1);
    EXPECT_EQ(antesDaPrimeira.text(), textoAntes);
    EXPECT_EQ(antesDaPrimeira.blockFormat().lineHeight(), alturaAntes);
    EXPECT_EQ(d->findBlock(partes.front()->lastPosition() + 1).blockFormat().lineHeight(), alturaDepois);
    EXPECT_EQ(seguinte.blockFormat().lineHeight(), alturaDepois);
    for (size_t k = 1; k < partes.size(); ++k) {
        SCOPED_TRACE(k);
        QTextTableFormat esperado = original;
        esperado.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        EXPECT_EQ(partes[k]->format(), esperado);
        EXPECT_EQ(partes[k]->cellAt(0, 1).format().toTableCellFormat().leftPadding(), 3.3);
        if (k > 1) {
            EXPECT_EQ(d->findBlock(partes[k]->firstPosition() - 1).blockFormat().lineHeight(), 1.0 / 15);
        }
    }
    EXPECT_EQ(partes.front()->format(), original);
}

// A page break of the writer's own starts a page; pieces already at a page's top add none.
TEST(Paginacao, QuebraPropriaComecaPagina) {
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("primeira"));
    QTextBlockFormat quebra;
    quebra.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(quebra);
    c.insertText(QStringLiteral("segunda"));
    c.insertBlock(quebra);
    c.insertText(QStringLiteral("terceira"));
    FixaAlturasDasLinhas(d);
    EXPECT_EQ(ContaPaginas(d, Largura, Altura), 3);
    EXPECT_EQ(QuebraEmPaginas(d, Largura, Altura), 3);
    EXPECT_EQ(Paginado(d, 1).paginas(), 3);
}

// Laid out for display, its first pages at once and the rest in the background, a long report of record sheets has
// each cell laid out about as often as Qt needs to lay a table out once (at an unbounded width to find its columns,
// then at its column's width), and no more than a page's worth again at each of the layout's steps. Taken a thousand
// characters at a time, Qt laid every sheet out twice.
TEST(Paginacao, ExibicaoDispoeCadaFichaUmaVez) {
    int celulas = 0;
    auto d = fichas(600, celulas);
    // As a writer hands its report to the page: the layout off while it is put there and paged.
    d->setLayoutEnabled(false);
    TMarcaContada marcas;
    d->documentLayout()->registerHandler(TMarcaContada::Tipo, &marcas);
    FixaAlturasDasLinhas(*d);
    const int paginas = QuebraEmPaginas(*d, Largura, Altura);
    EXPECT_GT(paginas, 50);
    d->setDocumentMargin(0);
    d->setPageSize(QSizeF(Largura, Altura + Folga));
    marcas.vezes = 0;
    d->setLayoutEnabled(true);
    DispoeAosPoucos(*d, 3);
    QElapsedTimer relogio;
    relogio.start();
    while (DispondoAoFundo(*d) && relogio.elapsed() < 60000) QCoreApplication::processEvents();
    EXPECT_FALSE(DispondoAoFundo(*d));
    EXPECT_EQ(d->pageCount(), paginas);
    EXPECT_LE(marcas.vezes, 2 * celulas * 13 / 10);
}

// Measured where it stands, a document shown by an editor is measured at 96 per inch whatever the editor's zoom, gets
// the breaks a copy would get, and is left with the editor's page and margins (the editor would otherwise lay it out
// on an endless page without margins).
TEST(Paginacao, MedidoNoLugarComoNumaCopiaEComAPaginaQueTinha) {
    auto referencia = relatorio();
    FixaAlturasDasLinhas(*referencia);
    const int paginas = QuebraEmPaginas(*referencia, Largura, Altura);
    for (double escala : {1.0, 1.5, 0.5}) {
        SCOPED_TRACE(escala);
        auto d = relatorio();
        FixaAlturasDasLinhas(*d);
        Paginado vista(*d, escala);
        QTextFrameFormat raiz = vista.d->rootFrame()->frameFormat();
        raiz.setLeftMargin(75);
        raiz.setTopMargin(60);
        vista.d->rootFrame()->setFrameFormat(raiz);
        const QSizeF pagina = vista.d->pageSize();
        vista.d->documentLayout()->documentSize();
        EXPECT_EQ(QuebraEmPaginasSemCopia(*vista.d, Largura, Altura), paginas);
        EXPECT_EQ(quebras(*vista.d), quebras(*referencia));
        EXPECT_EQ(vista.d->pageSize(), pagina);
        EXPECT_EQ(vista.d->rootFrame()->frameFormat(), raiz);
    }
}

// Measured in parts, each on a thread of its own, a body has every piece at the top, every paragraph with the lines
// and the end it has when measured whole, to the last bit: the parts are joined where Qt's sums in sixty-fourths of a
// pixel are exact.
TEST(Paginacao, MedidoEmPartesComoInteiro) {
    int celulas = 0;
    const std::pair<const char*, std::function<std::unique_ptr<QTextDocument>()>> corpos[] = {
        {"relatorio", relatorio}, {"misto", misto}, {"fichas", [&] { return fichas(300, celulas); }}};
    for (const auto& [nome, corpo] : corpos) {
        auto inteiro = corpo();
        FixaAlturasDasLinhas(*inteiro);
        const MedidaDoCorpo referencia = MedeOCorpo(*inteiro, Largura, 1);
        EXPECT_EQ(referencia.partes, 1);
        for (int partes : {2, 3, 8}) {
            SCOPED_TRACE(std::string(nome) + " em " + std::to_string(partes));
            auto d = corpo();
            FixaAlturasDasLinhas(*d);
            const MedidaDoCorpo m = MedeOCorpo(*d, Largura, partes);
            EXPECT_GT(m.partes, 1);
            EXPECT_LE(m.partes, partes);
            ASSERT_EQ(m.pecas.size(), referencia.pecas.size());
            for (size_t i = 0; i < m.pecas.size(); ++i) {
                const PecaDoCorpo &a = m.pecas[i], &b = referencia.pecas[i];
                ASSERT_TRUE(a == b) << "peça " << i << ": " << a.topo << " / " << b.topo << ", bloco " << a.bloco
                                    << " / " << b.bloco << ", tabela " << a.tabela << " / " << b.tabela;
            }
            EXPECT_TRUE(m.linhas == referencia.linhas);
            EXPECT_EQ(m.fim, referencia.fim);
        }
        EXPECT_FALSE(referencia.linhas.empty() && std::string(nome) == "misto");
    }
}

// A long body is measured in parts on worker threads: the thread that puts its page breaks in never lays it out (Qt
// tells a document's new layout), and every page after the first begins at a break.
TEST(Paginacao, CorpoLongoMedidoForaDoFioQueOPagina) {
    if (QThread::idealThreadCount() < 2) GTEST_SKIP() << "uma só linha de execução";
    int celulas = 0;
    auto d = fichas(1500, celulas);
    FixaAlturasDasLinhas(*d);
    int layouts = 0;
    QObject::connect(d.get(), &QTextDocument::documentLayoutChanged, [&] { ++layouts; });
    const int paginas = QuebraEmPaginasSemCopia(*d, Largura, Altura);
    EXPECT_EQ(layouts, 0);
    EXPECT_GT(paginas, 100);
    int quebradas = 0;
    for (const std::string& q : quebras(*d)) quebradas += q.rfind("| ", 0) == 0;
    EXPECT_EQ(quebradas + 1, paginas);
}
