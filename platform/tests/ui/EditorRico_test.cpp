#include "platform/richtext/ui/EditorRico.h"

#include "platform/richtext/Paginacao.h"

#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QElapsedTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "platform/tests/core/DocumentoExemplo.h"
#include "platform/tests/ui/MarcaContada.h"

TEST(EditorRico, ZoomEscalaTudoPorIgual) {
    EditorRico ed;
    ed.resize(600, 400);
    QTextCursor c(ed.documento()->corpo());
    c.insertText(QStringLiteral("Texto do laudo"));
    QImage img(50, 20, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    DocumentoRico::insereImagem(c, img, "x", 1);
    ed.document()->setTextWidth(-1);
    const QSizeF normal = ed.document()->documentLayout()->documentSize();
    ed.defineZoom(200);
    const QSizeF dobro = ed.document()->documentLayout()->documentSize();
    EXPECT_NEAR(dobro.width() / normal.width(), 2.0, 0.15);
    EXPECT_NEAR(dobro.height() / normal.height(), 2.0, 0.15);
    ed.defineZoom(0);
    EXPECT_EQ(ed.zoom(), 10);
    ed.defineZoom(100);
    EXPECT_NEAR(ed.document()->documentLayout()->documentSize().width(), normal.width(), 0.5);
}

TEST(EditorRico, LinkSegueNoCliqueSoEmLeitura) {
    EditorRico ed;
    ed.resize(400, 200);
    QTextCursor c(ed.documento()->corpo());
    DocumentoRico::insereHyperlink(c, QStringLiteral("mailto:a@b.c"), QStringLiteral("escreva-nos aqui"));
    ed.show();
    QStringList recebidos;
    ed.defineManipuladorLink([&](EditorRico* e, const QString& l) {
        EXPECT_EQ(e, &ed);
        recebidos << l;
    });
    QTextCursor meio(ed.document());
    meio.setPosition(3);
    const QPoint ponto = ed.cursorRect(meio).center();
    ed.setReadOnly(false);
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_TRUE(recebidos.isEmpty()) << "editing: a plain click places the cursor";
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, Qt::ControlModifier, ponto);
    ed.setReadOnly(true);
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_EQ(recebidos, QStringList({"mailto:a@b.c", "mailto:a@b.c"}));
}

TEST(EditorRico, CamadasEDocumentoDeFora) {
    DocumentoRico d;
    MontaDocumentoExemplo(d);
    EditorRico ed;
    ed.defineDocumento(&d);
    EXPECT_EQ(ed.document(), d.corpo());
    ed.defineCamada(Camada::Rodape);
    EXPECT_EQ(ed.document(), d.rodape());
    ed.defineMostraMarcadores(true);
    ed.defineCamada(Camada::Corpo);
    ed.show();
    ed.repaint();
    EXPECT_TRUE(ed.carregaRtf(d.rtf()));
    EXPECT_GT(ed.alturaDoConteudo(60), ed.alturaDoConteudo(3000));
}

TEST(EditorRico, PdfComCabecalhoRodapeECamposPorPagina) {
    DocumentoRico d;
    MontaDocumentoExemplo(d);
    QTextCursor c(d.corpo());
    c.movePosition(QTextCursor::End);
    DocumentoRico::insereQuebraDePagina(c);
    c.insertText(QStringLiteral("Terceira página"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("laudo.pdf");
    EXPECT_EQ(GravaPdf(d, pdf), 3);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext ausente";
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1 de 3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 3 de 3")));
    EXPECT_EQ(texto.count(QStringLiteral("Cabeçalho do laudo")), 3);
    EXPECT_TRUE(texto.contains(QStringLiteral("Terceira página")));
    EXPECT_LT(texto.indexOf(QStringLiteral("Depois da quebra")), texto.indexOf(QStringLiteral("Terceira")));
}

TEST(EditorRico, CliqueNaImagemDaNomeETag) {
    EditorRico ed;
    ed.resize(400, 200);
    QTextCursor c(ed.documento()->corpo());
    c.insertText(QStringLiteral("Gráfico: "));
    QImage img(60, 40, QImage::Format_ARGB32);
    img.fill(Qt::green);
    DocumentoRico::insereImagem(c, img, QStringLiteral("LGRF~GR1"), 4);
    ed.show();
    QList<std::pair<QString, int>> cliques;
    ed.defineManipuladorImagem([&](EditorRico*, const QString& n, int t) { cliques.append({n, t}); });
    QTextCursor antes(ed.document());
    antes.setPosition(9);
    const QRect r = ed.cursorRect(antes);
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.x() + 30, r.bottom() - 10));
    ASSERT_EQ(cliques.size(), 1);
    EXPECT_EQ(cliques[0].first, QStringLiteral("LGRF~GR1"));
    EXPECT_EQ(cliques[0].second, 4);
    QTest::mouseClick(ed.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, r.bottom() - 3));
    EXPECT_EQ(cliques.size(), 1) << "a click on text is no image click";
}

TEST(DocumentoRicoUi, ParagrafosVaziosNoFimSaem) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    c.insertText("a");
    c.insertBlock();
    c.insertBlock();
    c.insertBlock();
    d.removeParagrafosVaziosNoFim();
    EXPECT_EQ(d.corpo()->blockCount(), 1);
    EXPECT_EQ(d.corpo()->toPlainText(), QStringLiteral("a"));
}

namespace {

// A 2 x 2 table without borders but for a red line on the right of the first cell; blue text, so that only
// the grid lines can leave neutral grey pixels on the page.
QTextTable* tabelaDeGrade(DocumentoRico& d) {
    QTextCursor c(d.corpo());
    QTextCharFormat azul;
    azul.setForeground(Qt::blue);
    c.insertText(QStringLiteral("Antes"), azul);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(4);
    tf.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, 120), QTextLength(QTextLength::FixedLength, 120)});
    QTextTable* t = c.insertTable(2, 2, tf);
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 2; ++col)
            t->cellAt(r, col).firstCursorPosition().insertText(QStringLiteral("Cel"), azul);
    QTextTableCellFormat cf = t->cellAt(0, 0).format().toTableCellFormat();
    cf.setRightBorder(1);
    cf.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cf.setRightBorderBrush(Qt::red);
    t->cellAt(0, 0).setFormat(cf);
    return t;
}

bool cinzaNeutro(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 90 && qRed(p) < 235; }

// Neutral grey pixels in the column band [x0, x1] between rows y0 and y1.
int cinzasNaFaixa(const QImage& img, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x)
        for (int y = std::max(0, y0); y <= std::min(img.height() - 1, y1); ++y) n += cinzaNeutro(img.pixel(x, y));
    return n;
}

} // namespace

TEST(EditorRico, LinhasDeGradeNasBordasSemLinhaSoNaTela) {
    for (const int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        DocumentoRico d;
        QTextTable* t = tabelaDeGrade(d);
        EditorRico ed;
        ed.defineDocumento(&d);
        ed.resize(700, 400);
        ed.defineZoom(zoom);
        ed.show();
        const double k = zoom / 100.0;
        QAbstractTextDocumentLayout* l = ed.document()->documentLayout();
        const QRectF a = l->blockBoundingRect(t->cellAt(0, 0).firstCursorPosition().block());
        const QRectF b = l->blockBoundingRect(t->cellAt(1, 1).firstCursorPosition().block());
        // the edge between the columns, and the middle of each row
        const int entreColunas = int(std::lround(b.left() - 4 * k));
        const int linha0 = int(a.center().y()), linha1 = int(b.center().y());
        const int esquerda = int(std::lround(a.left() - 4 * k));

        const QImage sem = ed.viewport()->grab().toImage();
        EXPECT_EQ(cinzasNaFaixa(sem, 0, sem.width() - 1, 0, sem.height() - 1), 0) << "off by default";
        ed.defineLinhasDeGrade(true);
        const QImage com = ed.viewport()->grab().toImage();
        EXPECT_GT(cinzasNaFaixa(com, entreColunas - 1, entreColunas + 1, linha1 - 3, linha1 + 3), 0)
            << "edge without a border in the second row";
        EXPECT_GT(cinzasNaFaixa(com, esquerda - 1, esquerda + 1, linha0 - 3, linha0 + 3), 0) << "the table's left";
        EXPECT_EQ(cinzasNaFaixa(com, entreColunas - 2, entreColunas + 2, linha0 - 3, linha0 + 3), 0)
            << "the first cell's red line is left alone";
        EXPECT_EQ(cinzasNaFaixa(com, 0, com.width() - 1, 0, int(a.top() - 6 * k)), 0) << "nothing above the table";
        ed.defineLinhasDeGrade(false);
        const QImage outraVez = ed.viewport()->grab().toImage();
        EXPECT_EQ(cinzasNaFaixa(outraVez, 0, outraVez.width() - 1, 0, outraVez.height() - 1), 0);
    }
}

TEST(EditorRico, LinhasDeGradeNuncaImpressas) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm ausente";
    DocumentoRico d;
    tabelaDeGrade(d);
    EditorRico ed;
    ed.defineDocumento(&d);
    ed.defineLinhasDeGrade(true);
    ed.show();
    ed.repaint();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("grade.pdf");
    ASSERT_EQ(GravaPdf(d, pdf), 1);
    QProcess p;
    p.start(pdftoppm, {"-r", "96", "-png", "-singlefile", pdf, dir.filePath("grade")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage pagina(dir.filePath("grade.png"));
    ASSERT_FALSE(pagina.isNull());
    EXPECT_EQ(cinzasNaFaixa(pagina, 0, pagina.width() - 1, 0, pagina.height() - 1), 0);
    // the red line of the first cell is printed
    int vermelhos = 0;
    for (int x = 0; x < pagina.width(); ++x)
        for (int y = 0; y < pagina.height(); ++y) {
            const QRgb c = pagina.pixel(x, y);
            vermelhos += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
        }
    EXPECT_GT(vermelhos, 5);
}

namespace {

// Two pages: a black header, a footer with the page fields, a page break in the body.
void documentoDeDuasPaginas(DocumentoRico& d) {
    d.pagina = ConfiguracaoPagina();
    QTextCursor cab(d.cabecalho());
    cab.insertText(QStringLiteral("CABEÇALHO MMMM WWWW"));
    QTextCursor rod(d.rodape());
    rod.insertText(QStringLiteral("Página "));
    DocumentoRico::insereCampo(rod, TipoCampo::Pagina);
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral("Primeira"));
    DocumentoRico::insereQuebraDePagina(c);
    c.insertText(QStringLiteral("Segunda"));
}

// The darkest grey level in a rectangle of the image.
int maisEscuro(const QImage& img, const QRect& r) {
    int m = 255;
    for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            m = std::min(m, qGray(img.pixel(x, y)));
    return m;
}

} // namespace

TEST(EditorRico, VistaDePaginaComCabecalhoERodapeNasMargens) {
    for (const int zoom : {100, 50}) {
        SCOPED_TRACE(zoom);
        DocumentoRico d;
        documentoDeDuasPaginas(d);
        const QByteArray antes = d.rtf();
        const bool modificado = d.corpo()->isModified();
        EditorRico ed;
        ed.defineDocumento(&d);
        ed.resize(900, 700);
        ed.defineZoom(zoom);
        ed.show();
        ed.defineVistaDePagina(true);
        const double z = zoom / 100.0;
        const ConfiguracaoPagina& pg = d.pagina;
        EXPECT_NEAR(ed.alturaDaPaginaNaTela(), TwipsParaPixels(pg.alturaEfetiva()) * z, 0.01);
        // each page's body starts below its top margin, the second after the break on the second sheet
        QAbstractTextDocumentLayout* l = ed.document()->documentLayout();
        EXPECT_GT(l->documentSize().height(), ed.alturaDaPaginaNaTela()) << "a second sheet";
        EXPECT_EQ(ed.numeroDePaginas(), 2);
        ed.moveCursor(QTextCursor::Start);
        EXPECT_EQ(ed.paginaDoCursor(), 0);
        ed.moveCursor(QTextCursor::End);
        EXPECT_EQ(ed.paginaDoCursor(), 1) << "the cursor on the second sheet, scrolled into view";
        EXPECT_EQ(ed.paginaNaTela(), 1);
        // A report just written: the cursor stays on the last page while the view goes back to the first
        // (at full size the second page is out of view).
        ed.verticalScrollBar()->setValue(0);
        EXPECT_EQ(ed.paginaDoCursor(), 1);
        if (zoom == 100) {
            EXPECT_EQ(ed.paginaNaTela(), 0);
        }
        ed.moveCursor(QTextCursor::Start);
        ed.verticalScrollBar()->setValue(0);
        const QRectF primeira = l->blockBoundingRect(ed.document()->begin());
        const QRectF segunda = l->blockBoundingRect(ed.document()->lastBlock());
        EXPECT_NEAR(primeira.top(), TwipsParaPixels(pg.margemSuperior) * z, 2);
        EXPECT_NEAR(primeira.left(), TwipsParaPixels(pg.margemEsquerda) * z, 2);
        EXPECT_NEAR(segunda.top(), ed.alturaDaPaginaNaTela() + TwipsParaPixels(pg.margemSuperior) * z, 2);
        // the header is drawn black in the top margin, and grey when asked
        const QRect cabecalho(int(TwipsParaPixels(pg.margemEsquerda) * z),
                              int(TwipsParaPixels(pg.distanciaCabecalho) * z), int(150 * z), int(16 * z));
        EXPECT_LT(maisEscuro(ed.viewport()->grab().toImage(), cabecalho), 70);
        ed.defineCabecalhoRodapeCinza(true);
        const int cinza = maisEscuro(ed.viewport()->grab().toImage(), cabecalho);
        EXPECT_GT(cinza, 100);
        EXPECT_LT(cinza, 230) << "still to be seen";
        // a view setting only: the document, its history and its printing stay as they were
        EXPECT_EQ(d.rtf(), antes);
        EXPECT_EQ(d.corpo()->isModified(), modificado);
        QTemporaryDir dir;
        EXPECT_EQ(GravaPdf(d, dir.filePath("a.pdf")), 2);
        // a report written again from scratch gets its pages back once events run
        d.corpo()->clear();
        QTextCursor(d.corpo()).insertText(QStringLiteral("Reescrito"));
        QApplication::processEvents();
        EXPECT_NEAR(l->blockBoundingRect(ed.document()->begin()).top(), TwipsParaPixels(pg.margemSuperior) * z, 2);
        ed.defineVistaDePagina(false);
        EXPECT_NEAR(l->blockBoundingRect(ed.document()->begin()).top(), 0, 0.5);
        EXPECT_EQ(ed.numeroDePaginas(), 1);
        EXPECT_EQ(ed.paginaDoCursor(), 0);
    }
}

TEST(EditorRico, CabecalhoCinzaSaiPretoNaImpressao) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm ausente";
    DocumentoRico d;
    documentoDeDuasPaginas(d);
    EditorRico ed;
    ed.defineDocumento(&d);
    ed.defineVistaDePagina(true);
    ed.defineCabecalhoRodapeCinza(true);
    ed.show();
    ed.repaint();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cinza.pdf");
    ASSERT_EQ(GravaPdf(d, pdf), 2);
    QProcess p;
    p.start(pdftoppm, {"-r", "96", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("cinza")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage pagina(dir.filePath("cinza.png"));
    ASSERT_FALSE(pagina.isNull());
    const ConfiguracaoPagina& pg = d.pagina;
    const QRect cabecalho(int(TwipsParaPixels(pg.margemEsquerda)), int(TwipsParaPixels(pg.distanciaCabecalho)), 150,
                          16);
    EXPECT_LT(maisEscuro(pagina, cabecalho), 70);
}

// A header or footer taller than its margin pushes the body away, on paper and on screen, instead of being
// drawn over it.
TEST(EditorRico, CabecalhoAltoEmpurraOCorpo) {
    DocumentoRico d;
    d.pagina = ConfiguracaoPagina();
    QTextCursor cab(d.cabecalho());
    cab.insertText(QStringLiteral("Cabeça1\nCabeça2\nCabeça3\nCabeça4\nCabeça5"));
    QTextCursor rod(d.rodape());
    rod.insertText(QStringLiteral("Pé1\nPé2\nPé3\nPé4\nPé5"));
    QTextCursor c(d.corpo());
    for (int i = 0; i < 80; ++i) c.insertText(QStringLiteral("Corpo%1\n").arg(i));
    const ConfiguracaoPagina& pg = d.pagina;

    EditorRico ed;
    ed.defineDocumento(&d);
    ed.resize(900, 700);
    ed.show();
    ed.defineVistaDePagina(true);
    QTextDocument cabecalho;
    cabecalho.setPlainText(d.cabecalho()->toPlainText());
    cabecalho.setDocumentMargin(0);
    cabecalho.setTextWidth(TwipsParaPixels(pg.larguraEfetiva() - pg.margemEsquerda - pg.margemDireita));
    const double abaixoDoCabecalho = TwipsParaPixels(pg.distanciaCabecalho) + cabecalho.size().height();
    ASSERT_GT(abaixoDoCabecalho, TwipsParaPixels(pg.margemSuperior)) << "the fixture's header must be tall";
    EXPECT_GE(ed.document()->documentLayout()->blockBoundingRect(ed.document()->begin()).top(), abaixoDoCabecalho - 1);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext ausente";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("alto.pdf");
    ASSERT_GE(GravaPdf(d, pdf), 2);
    QProcess p;
    p.start(pdftotext, {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // The lowest header word and the highest body word; the footer's top and the body words beside it. A line
    // of the next page may stand in the file just past the page's body, hidden by its clip: only lines that
    // start above the footer count.
    double fimCabecalho = 0, inicioCorpo = 1e9, inicioRodape = 1e9;
    QList<std::pair<double, double>> linhasDoCorpo;
    const QRegularExpression palavra(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]+)<"));
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double y0 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
        const QString w = m.captured(3);
        if (w.startsWith(QStringLiteral("Cabeça"))) fimCabecalho = std::max(fimCabecalho, y1);
        if (w.startsWith(QStringLiteral("Corpo"))) {
            inicioCorpo = std::min(inicioCorpo, y0);
            linhasDoCorpo.append({y0, y1});
        }
        if (w.startsWith(QStringLiteral("Pé"))) inicioRodape = std::min(inicioRodape, y0);
    }
    ASSERT_GT(fimCabecalho, 0);
    ASSERT_LT(inicioRodape, 1e9);
    EXPECT_LE(fimCabecalho, inicioCorpo);
    for (const auto& [y0, y1] : linhasDoCorpo) {
        if (y0 + 1 < inicioRodape) {
            EXPECT_LE(y1, inicioRodape + 0.5) << y0;
        }
    }
}

// Paragraphs that run over page breaks, numbered words so that every line is unique: the text extracted from
// each page of the PDF holds each word once, on one page only, and nothing hidden under another page's clip.
TEST(EditorRico, PdfSemTextoEscondidoNasQuebrasDePagina) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext ausente";
    DocumentoRico d;
    d.pagina = ConfiguracaoPagina();
    QTextCursor c(d.corpo());
    int n = 0;
    for (int paragrafo = 0; paragrafo < 12; ++paragrafo) {
        if (paragrafo) c.insertBlock();
        QStringList palavras;
        for (int i = 0; i < 90; ++i) palavras << QStringLiteral("p%1").arg(++n, 4, 10, QLatin1Char('0'));
        c.insertText(palavras.join(u' '));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("quebras.pdf");
    const int paginas = GravaPdf(d, pdf);
    ASSERT_GE(paginas, 2);
    QMap<QString, int> vistas;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        QProcess p;
        p.start(pdftotext, {"-f", QString::number(pagina), "-l", QString::number(pagina), "-layout", pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression palavra(QStringLiteral("p\\d{4}"));
        for (auto it = palavra.globalMatch(texto); it.hasNext();) ++vistas[it.next().captured()];
        EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("p\\d{4}p")))) << "texto sobreposto";
    }
    EXPECT_EQ(vistas.size(), n);
    for (auto it = vistas.cbegin(); it != vistas.cend(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

// A document that goes before the editor showing it leaves the editor on its own empty document: it paints, takes
// typing and ends without reaching the freed one.
TEST(EditorRico, DocumentoQueSaiAntesDeixaOEditorNoSeuProprio) {
    EditorRico ed;
    ed.resize(300, 200);
    DocumentoRico* proprio = ed.documento();
    {
        DocumentoRico d;
        ed.defineDocumento(&d);
        d.corpo()->setPlainText(QStringLiteral("Texto"));
        EXPECT_EQ(ed.documento(), &d);
    }
    EXPECT_EQ(ed.documento(), proprio);
    EXPECT_EQ(ed.document(), proprio->corpo());
    ed.show();
    QTest::keyClicks(&ed, QStringLiteral("abc"));
    ed.repaint();
    EXPECT_EQ(ed.toPlainText(), QStringLiteral("abc"));
}

// A header and a footer whose tables span the text of a page of 2 cm margins, measured in twips (as older
// templates keep them) or as halves of the text's width: on a page whose left margin is 4 cm their right-aligned
// words still end at the right margin, printed, instead of running on towards the paper's edge.
TEST(EditorRico, CabecalhoERodapeFicamDentroDaMargemDireita) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext ausente";
    const struct {
        const char* caso;
        const char* celula;
    } casos[] = {{"medidas fixas", ""}, {"frações da largura", "\\clftsWidth2\\clwWidth2500"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray linha = QByteArray("\\trowd\\trgaph30\\trleft0") + c.celula + "\\cellx4819" + c.celula +
                                 "\\cellx9638\\pard\\intbl ESQUERDA\\cell\\pard\\intbl\\qr ";
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134"
                               "\\margr1134{\\header " +
                               linha + "CABDIREITA\\cell\\row\\pard\\par}{\\footer " + linha +
                               "RODDIREITA\\cell\\row\\pard\\par}\\pard Corpo\\par}";
        DocumentoRico d;
        ASSERT_TRUE(d.defineRtf(rtf)) << d.erroDeLeitura().toStdString();
        d.pagina.margemEsquerda = 2268;
        QTemporaryDir dir;
        const QString pdf = dir.filePath("margens.pdf");
        ASSERT_EQ(GravaPdf(d, pdf), 1);
        QProcess p;
        p.start(pdftotext, {"-bbox", pdf, "-"});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const double margemDireita = (d.pagina.larguraPapel - d.pagina.margemDireita) / 20.0; // points
        QMap<QString, std::pair<double, double>> palavras;
        const QRegularExpression palavra(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]+)<"));
        for (auto it = palavra.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            palavras[m.captured(3)] = {m.captured(1).toDouble(), m.captured(2).toDouble()};
        }
        for (const char* w : {"CABDIREITA", "RODDIREITA"}) {
            ASSERT_TRUE(palavras.contains(QLatin1String(w))) << w << html.toStdString();
            const double fim = palavras[QLatin1String(w)].second;
            EXPECT_LE(fim, margemDireita + 0.5) << w;
            EXPECT_GE(fim, margemDireita - 12) << w << ": still right-aligned at the text's end";
        }
        EXPECT_GE(palavras[QStringLiteral("ESQUERDA")].first, d.pagina.margemEsquerda / 20.0 - 0.5);
    }
}

// A writer composes a long report straight into the body an editor shows, at 150 %, and breaks it into pages where
// it stands: the editor hears nothing of it until it is done, and then lays it out at its zoom on its page, with the
// writer's pages, its undo history on again.
TEST(EditorRico, CorpoEscritoNoLugarVoltaAoEditorNoSeuZoom) {
    EditorRico ed;
    ed.resize(700, 500);
    ed.defineVistaDePagina(true);
    ed.defineZoom(150);
    DocumentoRico& d = *ed.documento();
    QTextDocument& corpo = *d.corpo();
    const QPaintDevice* dispositivo = corpo.documentLayout()->paintDevice();
    ASSERT_NE(dispositivo, nullptr);
    d.limpa();
    d.definePaginasProprias(true);
    ed.aplicaPagina();
    const QSizeF pagina = corpo.pageSize();
    const QTextFrameFormat raiz = corpo.rootFrame()->frameFormat();
    int avisos = 0;
    QObject::connect(&corpo, &QTextDocument::contentsChange, &ed, [&] { ++avisos; });
    int paginas = 0;
    {
        EscritaNoLugar escrita(corpo);
        EXPECT_FALSE(corpo.isUndoRedoEnabled());
        QTextCursor c(&corpo);
        c.beginEditBlock();
        for (int i = 0; i < 60; ++i) {
            QTextTable* t = c.insertTable(6, 2);
            for (int l = 0; l < 6; ++l)
                t->cellAt(l, 1).firstCursorPosition().insertText(QStringLiteral("Registro %1, campo %2").arg(i).arg(l));
            c.movePosition(QTextCursor::End);
            c.insertBlock();
        }
        c.endEditBlock();
        paginas = QuebraEmPaginasSemCopia(corpo, d.larguraDoCorpo(), d.alturaDoCorpo());
        EXPECT_EQ(avisos, 0);
    }
    EXPECT_GT(paginas, 3);
    EXPECT_GE(avisos, 1);
    EXPECT_TRUE(corpo.isUndoRedoEnabled());
    EXPECT_EQ(corpo.documentLayout()->paintDevice(), dispositivo);
    EXPECT_EQ(corpo.pageSize(), pagina);
    EXPECT_EQ(corpo.rootFrame()->frameFormat(), raiz);
    EXPECT_EQ(ed.numeroDePaginas(), paginas);
    // The zoom goes on working on the new layout.
    ed.defineZoom(100);
    EXPECT_EQ(corpo.documentLayout()->paintDevice(), nullptr);
    EXPECT_EQ(ed.numeroDePaginas(), paginas);
}

namespace {

// A long text written where it stands into the body of an editor in page view, as a record report is: record sheets
// of six rows, broken into the writer's pages, and handed back to the editor at the zoom given. Its last paragraph
// holds a mark that tells whether anything laid the text out to its end.
struct TextoLongoNoEditor {
    DocumentoRico documento;
    TMarcaContada marca;
    EditorRico ed;
    int paginas = 0;
    explicit TextoLongoNoEditor(int registros = 1500, int zoom = 100) {
        // Every layout the editor's body is given counts the mark, before the editor itself hears of that layout.
        QObject::connect(documento.corpo(), &QTextDocument::documentLayoutChanged, &marca,
                         [this] { documento.corpo()->documentLayout()->registerHandler(TMarcaContada::Tipo, &marca); });
        ed.defineDocumento(&documento);
        ed.resize(700, 500);
        ed.defineVistaDePagina(true);
        ed.defineZoom(zoom);
        escreve(registros, QStringLiteral("Registro"));
    }
    void escreve(int registros, const QString& rotulo) {
        DocumentoRico& d = *ed.documento();
        QTextDocument& corpo = *d.corpo();
        d.limpa();
        d.definePaginasProprias(true);
        ed.aplicaPagina();
        {
            EscritaNoLugar escrita(corpo);
            QTextCursor c(&corpo);
            c.beginEditBlock();
            for (int i = 0; i < registros; ++i) {
                QTextTable* t = c.insertTable(6, 2);
                for (int l = 0; l < 6; ++l)
                    t->cellAt(l, 1).firstCursorPosition().insertText(
                        QStringLiteral("%1 %2, campo %3").arg(rotulo).arg(i).arg(l));
                c.movePosition(QTextCursor::End);
                c.insertBlock();
            }
            c.insertText(rotulo + QStringLiteral(" fim"));
            QTextCharFormat objeto;
            objeto.setObjectType(TMarcaContada::Tipo);
            c.insertText(QString(QChar::ObjectReplacementCharacter), objeto);
            c.endEditBlock();
            paginas = QuebraEmPaginasSemCopia(corpo, d.larguraDoCorpo(), d.alturaDoCorpo());
        }
        d.definePaginasDoEscritor(paginas);
    }
    QTextDocument& corpo() { return *ed.documento()->corpo(); }
    bool fimDisposto() { return marca.vezes > 0; }
    // The page (from 0) the layout put a position on.
    int paginaDe(int posicao) {
        const QTextBlock b = corpo().findBlock(posicao);
        return int(corpo().documentLayout()->blockBoundingRect(b).top() / ed.alturaDaPaginaNaTela());
    }
    // Events run until the background layout ends (a bound for a machine gone wrong, never reached).
    void terminaAoFundo() {
        QElapsedTimer relogio;
        relogio.start();
        while (DispondoAoFundo(corpo()) && relogio.elapsed() < 60000) QApplication::processEvents();
    }
};

} // namespace

// A long text handed back to the editor, before anything laid it out: the first move of the cursor, a click on the
// first page and the page of the cursor ask the layout only for the start of the text. The writing left the cursor
// at the text's end, where Qt would have laid all of it out to find the cursor's place.
TEST(EditorRico, TextoLongoEscritoNoLugarSeMoveNoInicioSemDisporOResto) {
    struct Caso {
        const char* nome;
        std::function<void(EditorRico&)> acao;
    };
    const Caso casos[] = {
        {"seta para baixo", [](EditorRico& e) { QTest::keyClick(&e, Qt::Key_Down); }},
        {"página abaixo", [](EditorRico& e) { QTest::keyClick(&e, Qt::Key_PageDown); }},
        {"clique na página 1",
         [](EditorRico& e) { QTest::mouseClick(e.viewport(), Qt::LeftButton, {}, QPoint(120, 150)); }},
        {"página do cursor", [](EditorRico& e) { EXPECT_EQ(e.paginaDoCursor(), 0); }},
        {"página na tela", [](EditorRico& e) { EXPECT_EQ(e.paginaNaTela(), 0); }},
        {"cursor ao início", [](EditorRico& e) { e.moveCursor(QTextCursor::Start); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TextoLongoNoEditor t(900);
        ASSERT_GT(t.paginas, 100);
        EXPECT_FALSE(t.fimDisposto());
        EXPECT_EQ(t.corpo().lastBlock().layout()->lineCount(), 0);
        caso.acao(t.ed);
        EXPECT_FALSE(t.fimDisposto());
        EXPECT_LT(t.ed.textCursor().position(), 2000);
    }
}

// Laid out a few pages at once and the rest in the background: the scroll bar reaches the writer's last page from the
// start and stays so; going to the last page, or to the end, meanwhile lays out what it needs; the background then
// finishes the layout, at 100 % as at another zoom.
TEST(EditorRico, TextoLongoDispostoAosPoucosAteOFim) {
    for (const int zoom : {100, 150}) {
        SCOPED_TRACE(zoom);
        TextoLongoNoEditor t(1500, zoom);
        DispoeAosPoucos(t.corpo(), 3);
        // The first page shown.
        t.ed.grab();
        EXPECT_TRUE(DispondoAoFundo(t.corpo()));
        EXPECT_FALSE(t.fimDisposto());
        QScrollBar* barra = t.ed.verticalScrollBar();
        const int alcance = barra->maximum();
        EXPECT_EQ(alcance, int(std::ceil(t.paginas * t.ed.alturaDaPaginaNaTela())) - t.ed.viewport()->height());
        // A few slices of the background.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_EQ(barra->maximum(), alcance);

        const int ultima = t.ed.posicaoDaPagina(t.paginas - 1);
        EXPECT_EQ(t.paginaDe(ultima), t.paginas - 1);
        t.terminaAoFundo();
        EXPECT_FALSE(DispondoAoFundo(t.corpo()));
        EXPECT_TRUE(t.fimDisposto());
        EXPECT_EQ(t.ed.numeroDePaginas(), t.paginas);
        EXPECT_EQ(t.corpo().pageCount(), t.paginas);
        QApplication::processEvents();
        EXPECT_EQ(barra->maximum(), alcance);
    }
    TextoLongoNoEditor t;
    DispoeAosPoucos(t.corpo(), 3);
    QTest::keyClick(&t.ed, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(t.fimDisposto());
    EXPECT_EQ(t.paginaDe(t.ed.textCursor().position()), t.paginas - 1);
    t.terminaAoFundo();
    EXPECT_FALSE(DispondoAoFundo(t.corpo()));
}

// The background stops with what it lays out: a text written anew in its place while it runs is laid out in the
// background of its own to its end, and a document destroyed while it runs leaves the editor on its own document.
TEST(EditorRico, DisposicaoAoFundoInterrompidaSemSobras) {
    TextoLongoNoEditor t;
    DispoeAosPoucos(t.corpo(), 3);
    QApplication::processEvents();
    ASSERT_TRUE(DispondoAoFundo(t.corpo()));
    t.escreve(900, QStringLiteral("Outro"));
    t.marca.vezes = 0;
    EXPECT_FALSE(DispondoAoFundo(t.corpo()));
    DispoeAosPoucos(t.corpo(), 3);
    EXPECT_TRUE(DispondoAoFundo(t.corpo()));
    t.terminaAoFundo();
    EXPECT_TRUE(t.fimDisposto());
    EXPECT_EQ(t.corpo().lastBlock().text(), QStringLiteral("Outro fim") + QChar::ObjectReplacementCharacter);
    EXPECT_EQ(t.corpo().pageCount(), t.paginas);

    TextoLongoNoEditor u;
    auto proprio = std::make_unique<DocumentoRico>();
    u.ed.defineDocumento(proprio.get());
    u.escreve(1500, QStringLiteral("Fechado"));
    DispoeAosPoucos(u.corpo(), 3);
    QApplication::processEvents();
    ASSERT_TRUE(DispondoAoFundo(u.corpo()));
    const DocumentoRico* fechado = proprio.get();
    proprio.reset();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_NE(u.ed.documento(), fechado);
    EXPECT_FALSE(u.ed.document()->toPlainText().contains(QStringLiteral("Fechado")));
    u.ed.grab();
}

// The zoom changed on a long text its writer paged, laid out to its end: the text is laid out again at the new zoom as
// far as the pages shown, and to its end in the background, with the writer's pages; marked changed as a whole, Qt
// had laid all of it out again at once.
TEST(EditorRico, ZoomDeUmTextoLongoDispoeOsPrimeirosEORestoAoFundo) {
    TextoLongoNoEditor t;
    DispoeAosPoucos(t.corpo(), 3);
    t.terminaAoFundo();
    ASSERT_TRUE(t.fimDisposto());
    t.marca.vezes = 0;
    t.ed.defineZoom(150);
    EXPECT_FALSE(t.fimDisposto());
    EXPECT_TRUE(DispondoAoFundo(t.corpo()));
    EXPECT_EQ(t.ed.numeroDePaginas(), t.paginas);
    t.terminaAoFundo();
    EXPECT_TRUE(t.fimDisposto());
    EXPECT_EQ(t.corpo().pageCount(), t.paginas);
}
