#include "platform/richtext/ui/EditorRico.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/tests/core/DocumentoExemplo.h"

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
