#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

#include "platform/tests/core/DocumentoExemplo.h"

namespace {

QString textoEntre(const DocumentoRico& d, const QString& nome) { return d.selecionaMarcador(nome).selectedText(); }

QTextTable* primeiraTabela(QTextDocument* d) {
    for (QTextFrame* f : d->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) return t;
    return nullptr;
}

} // namespace

TEST(RtfTexto, EscapaTextoLiteral) {
    const struct {
        QString texto;
        QByteArray esperado;
    } casos[] = {
        {QStringLiteral("C:\\Dados\\a.Qv3"), "C:\\\\Dados\\\\a.Qv3"},
        {QStringLiteral("{x}"), "\\{x\\}"},
        {QStringLiteral("Avaliação"), "Avalia\\'e7\\'e3o"},
        {QStringLiteral("€ – “x”"), "\\'80 \\'96 \\'93x\\'94"},
        {QStringLiteral("α≥"), "\\u945?\\u8805?"},
        {QStringLiteral("a\tb\r\nc"), "a\\tab b\\line c"},
        {QString(QChar(0xFFFF)), "\\u-1?"},
    };
    for (const auto& c : casos) EXPECT_EQ(EscapaTextoRtf(c.texto), c.esperado) << c.texto.toStdString();
}

TEST(RtfTexto, Cp1252IdaEVolta) {
    for (int b = 0; b < 256; ++b) {
        const QChar c = CaractereCp1252(static_cast<unsigned char>(b));
        EXPECT_EQ(CodigoCp1252(c), b) << b;
    }
    EXPECT_EQ(CodigoCp1252(QChar(0x3B1)), -1);
    EXPECT_EQ(TextoParaCp1252(QStringLiteral("ção€α")), QByteArray("\xe7\xe3o\x80?"));
    EXPECT_EQ(Cp1252ParaTexto(QByteArray("\xe7\xe3o\x80")), QStringLiteral("ção€"));
}

TEST(DocumentoRico, IdaEVoltaDoRtfDaOsMesmosBytesEOMesmoConteudo) {
    DocumentoRico d;
    MontaDocumentoExemplo(d);
    const QByteArray w1 = d.rtf();
    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(w1));
    const QByteArray w2 = lido.rtf();
    EXPECT_EQ(w1.toStdString(), w2.toStdString());

    // content survives, not just bytes
    EXPECT_EQ(lido.corpo()->toPlainText(), d.corpo()->toPlainText());
    EXPECT_EQ(lido.cabecalho()->toPlainText(), d.cabecalho()->toPlainText());
    EXPECT_EQ(lido.rodape()->toPlainText(), d.rodape()->toPlainText());
    EXPECT_EQ(lido.pagina, d.pagina);
    const auto m1 = d.marcadores();
    const auto m2 = lido.marcadores();
    ASSERT_EQ(m1.size(), m2.size());
    for (int i = 0; i < m1.size(); ++i) {
        EXPECT_EQ(m1[i].nome, m2[i].nome);
        EXPECT_EQ(m1[i].inicio, m2[i].inicio) << m1[i].nome.toStdString();
        EXPECT_EQ(m1[i].fim, m2[i].fim) << m1[i].nome.toStdString();
    }
    EXPECT_EQ(textoEntre(lido, "LANV~CT"), QStringLiteral("Conteúdo com ênfase"));
    EXPECT_EQ(textoEntre(lido, "VAZIO"), QString());

    const auto imgs = lido.imagens();
    ASSERT_EQ(imgs.size(), 1);
    EXPECT_EQ(imgs[0].nome, QStringLiteral("LGRF~GR1"));
    EXPECT_EQ(imgs[0].tag, 33);
    EXPECT_EQ(imgs[0].imagem.size(), QSize(24, 16));
    EXPECT_EQ(imgs[0].imagem.pixelColor(1, 1), QColor(Qt::red));

    QTextTable* t = primeiraTabela(lido.corpo());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows(), 3);
    EXPECT_EQ(t->columns(), 3);
    EXPECT_EQ(t->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("c12"));
    const QTextTableCellFormat cf = t->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(cf.topBorder(), 2.0);
    EXPECT_EQ(cf.background().color(), QColor(200, 220, 255));
    EXPECT_EQ(cf.bottomBorderBrush().color(), QColor(Qt::blue));
    const auto larguras = t->format().columnWidthConstraints();
    ASSERT_EQ(larguras.size(), 3);
    EXPECT_DOUBLE_EQ(larguras[0].rawValue(), 100);
    EXPECT_DOUBLE_EQ(larguras[2].rawValue(), 60);

    // character and paragraph attributes
    bool achouNegrito = false, achouSobrescrito = false, achouLink = false, achouPagina = false;
    bool achouQuebra = false, achouLista = false;
    for (QTextBlock b = lido.corpo()->begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            achouQuebra = b.text() == QStringLiteral("Depois da quebra");
        if (b.textList() && b.textList()->format().style() == QTextListFormat::ListDecimal) achouLista = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (it.fragment().text() == QStringLiteral("ênfase"))
                achouNegrito =
                    f.fontWeight() == QFont::Bold && f.fontItalic() && f.foreground().color() == QColor(0, 128, 0);
            if (it.fragment().text() == QStringLiteral("2"))
                achouSobrescrito = f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
            if (f.isAnchor()) achouLink = f.anchorHref() == QStringLiteral("https://exemplo.com.br/a?b=1");
        }
    }
    for (QTextBlock b = lido.rodape()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (DocumentoRico::campoDe(it.fragment().charFormat()) == TipoCampo::Paginas) achouPagina = true;
    EXPECT_TRUE(achouNegrito);
    EXPECT_TRUE(achouSobrescrito);
    EXPECT_TRUE(achouLink);
    EXPECT_TRUE(achouPagina);
    EXPECT_TRUE(achouQuebra);
    EXPECT_TRUE(achouLista);
    const QTextBlockFormat centrado = lido.corpo()->begin().blockFormat();
    EXPECT_EQ(centrado.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(centrado.intProperty(PropBordaParagrafoLargura + int(LadoBorda::Base)), 30);
}

// What Qt's formats cannot say on their own: a dotted paragraph frame, a bullet's own character and font, a
// number's prefix and suffix, a picture kept with the file it came from. Each must come back from the saved text.
TEST(DocumentoRico, FormatosProprioSobrevivemAoRtf) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    QTextBlockFormat pontilhado;
    for (int lado = 0; lado < 4; ++lado) pontilhado.setProperty(PropBordaParagrafoLargura + lado, 20);
    pontilhado.setProperty(PropBordaParagrafoPontilhada, true);
    c.setBlockFormat(pontilhado);
    c.insertText(QStringLiteral("pontilhado"));
    c.insertBlock();
    QTextBlockFormat cheio;
    for (int lado = 0; lado < 4; ++lado) cheio.setProperty(PropBordaParagrafoLargura + lado, 60);
    c.setBlockFormat(cheio);
    c.insertText(QStringLiteral("cheio"));
    c.insertBlock(QTextBlockFormat());
    QTextListFormat marcador;
    marcador.setStyle(QTextListFormat::ListDisc);
    marcador.setProperty(PropListaCaractere, QString(QChar(0x9F))); // a byte a symbol font draws
    marcador.setProperty(PropListaFonte, QStringLiteral("Wingdings"));
    c.createList(marcador);
    c.insertText(QStringLiteral("item"));
    c.insertBlock(QTextBlockFormat());
    QTextListFormat numeros;
    numeros.setStyle(QTextListFormat::ListLowerAlpha);
    numeros.setNumberPrefix(QStringLiteral("("));
    numeros.setNumberSuffix(QStringLiteral(")"));
    c.createList(numeros);
    c.insertText(QStringLiteral("letra"));
    c.insertBlock(QTextBlockFormat());
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    DocumentoRico::insereImagem(c, img, QStringLiteral("fig"), 0, 0, 0, QStringLiteral("C:\\Figuras\\fig.bmp"));

    const QByteArray rtf = d.rtf();
    EXPECT_TRUE(rtf.contains("\\brdrt\\brdrdot\\brdrw20")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\brdrt\\brdrs\\brdrw60"));
    EXPECT_TRUE(rtf.contains("{\\leveltext\\'01\\'9f;}"));
    EXPECT_TRUE(rtf.contains("{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}"));
    EXPECT_TRUE(rtf.contains("INCLUDEPICTURE \"C:\\\\\\\\Figuras\\\\\\\\fig.bmp\" \\\\d}{\\fldrslt {\\*\\shppict"));

    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(rtf));
    EXPECT_EQ(lido.rtf().toStdString(), rtf.toStdString());
    QTextBlock b = lido.corpo()->begin();
    EXPECT_TRUE(b.blockFormat().boolProperty(PropBordaParagrafoPontilhada));
    b = b.next();
    EXPECT_FALSE(b.blockFormat().boolProperty(PropBordaParagrafoPontilhada));
    b = b.next();
    ASSERT_TRUE(b.textList());
    EXPECT_EQ(b.textList()->format().stringProperty(PropListaCaractere), QString(QChar(0x9F)));
    EXPECT_EQ(b.textList()->format().stringProperty(PropListaFonte), QStringLiteral("Wingdings"));
    b = b.next();
    ASSERT_TRUE(b.textList());
    EXPECT_EQ(b.textList()->format().numberPrefix(), QStringLiteral("("));
    EXPECT_EQ(b.textList()->format().numberSuffix(), QStringLiteral(")"));
    b = b.next();
    bool achou = false;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        achou = true;
        EXPECT_EQ(f.stringProperty(PropArquivoImagem), QStringLiteral("C:\\Figuras\\fig.bmp"));
        EXPECT_DOUBLE_EQ(f.toImageFormat().width(), 4);
    }
    EXPECT_TRUE(achou);
}

TEST(DocumentoRico, LeRtfEscritoAMao) {
    QFile f(QStringLiteral(ORVAN_DADOS_TESTE "/escrito_a_mao.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    DocumentoRico d;
    ASSERT_TRUE(d.carrega(f));
    const QString t = d.corpo()->toRawText();
    // \'hh in Windows-1252, \uN with its fallback skipped, escaped braces and backslash, \~ and \tab
    EXPECT_TRUE(t.startsWith(QStringLiteral("Laudo de avaliação – ≥\u00a05% {chave} C:\\dir\u00a0fim\tx")))
        << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("IGNORADO"))) << "optional destinations are skipped";
    EXPECT_FALSE(t.contains(QStringLiteral("1.\t"))) << "list text is not content";
    EXPECT_TRUE(t.contains(QStringLiteral("Item um")));
    EXPECT_EQ(d.cabecalho()->toPlainText(), QStringLiteral("Cabeçalho"));
    EXPECT_EQ(d.pagina.larguraPapel, 12240);
    EXPECT_EQ(d.pagina.margemEsquerda, 1800);
    EXPECT_TRUE(d.pagina.paisagem);
    EXPECT_EQ(textoEntre(d, "externo"), QStringLiteral("Texto marcado interno"));
    EXPECT_EQ(textoEntre(d, "interno"), QStringLiteral("interno"));
    QTextTable* tab = primeiraTabela(d.corpo());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->rows(), 2);
    EXPECT_EQ(tab->columns(), 2);
    EXPECT_EQ(tab->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("Área"));
    EXPECT_EQ(tab->cellAt(0, 0).format().toTableCellFormat().background().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(tab->format().columnWidthConstraints().value(1).rawValue(), (4000 - 1500) / 15.0);
    // the field's result shows; the hyperlink keeps its address
    bool link = false;
    for (QTextBlock b = d.corpo()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == QStringLiteral("http://x.org"))
                link = it.fragment().text() == QStringLiteral("sítio");
    EXPECT_TRUE(link);
    EXPECT_TRUE(t.endsWith(QStringLiteral("Última linha"))) << t.toStdString();
}

TEST(DocumentoRico, RtfMalFormadoNaoQuebra) {
    const QByteArray casos[] = {"",           "texto simples", "{\\rtf1 aberto",       "{\\rtf1 {\\b x}",
                                "{\\rtf1\\u", "{\\rtf1\\'",    "{\\rtf1 \\bin99999 }", "{\\rtf1 \\cell\\row\\cell x}",
                                "{\\rtf1}}}}"};
    for (const QByteArray& c : casos) {
        DocumentoRico d;
        const bool ok = d.defineRtf(c);
        EXPECT_EQ(ok, c == "{\\rtf1 \\cell\\row\\cell x}" || c == "{\\rtf1}}}}") << c.toStdString();
    }
}

TEST(DocumentoRico, MarcadoresSeguemAsEdicoes) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral("antes [meio] depois"));
    ASSERT_TRUE(d.insereMarcador("ext", 6, 12));
    ASSERT_TRUE(d.insereMarcador("int", 7, 11));
    EXPECT_FALSE(d.insereMarcador("fora", 0, 999));

    c.setPosition(0);
    c.insertText(QStringLiteral(">>"));
    EXPECT_EQ(textoEntre(d, "ext"), QStringLiteral("[meio]"));
    EXPECT_EQ(textoEntre(d, "int"), QStringLiteral("meio"));

    // rewriting the inner one in place keeps the outer one around it
    d.reescreveMarcador("int", QStringLiteral("novo texto"));
    EXPECT_EQ(textoEntre(d, "int"), QStringLiteral("novo texto"));
    EXPECT_EQ(textoEntre(d, "ext"), QStringLiteral("[novo texto]"));

    // rewriting the outer one drops the inner one's text; the inner one stays, empty, inside it
    d.reescreveMarcador("ext", QStringLiteral("X"));
    EXPECT_EQ(textoEntre(d, "ext"), QStringLiteral("X"));
    EXPECT_EQ(d.corpo()->toPlainText(), QStringLiteral(">>antes X depois"));
    EXPECT_TRUE(d.reescreveMarcador("nenhum", "x").isNull());

    // an empty bookmark made while another is active lies inside it and can be written into; a neighbour
    // ending where it starts does not grow
    DocumentoRico e;
    QTextCursor ce(e.corpo());
    ce.insertText(QStringLiteral("AB"));
    e.insereMarcador("TUDO", 0, 2);
    e.insereMarcador("A", 0, 2);
    e.vaiParaMarcador("TUDO");
    e.insereMarcador("B", 2, 2);
    EXPECT_EQ(e.marcadores().value(1).pai, QStringLiteral("TUDO"));
    EXPECT_EQ(e.marcadores().value(2).pai, QStringLiteral("TUDO"));
    QTextCursor w = e.vaiParaMarcador("B");
    w.insertText(QStringLiteral("cd"));
    EXPECT_EQ(textoEntre(e, "B"), QStringLiteral("cd"));
    EXPECT_EQ(textoEntre(e, "A"), QStringLiteral("AB"));
    EXPECT_EQ(textoEntre(e, "TUDO"), QStringLiteral("ABcd"));
    // writing at the end of A while A is active does not push into B
    w = e.vaiParaMarcador("A");
    w.insertText(QStringLiteral("+"));
    EXPECT_EQ(textoEntre(e, "A"), QStringLiteral("AB+"));
    EXPECT_EQ(textoEntre(e, "B"), QStringLiteral("cd"));
    EXPECT_EQ(textoEntre(e, "TUDO"), QStringLiteral("AB+cd"));
    EXPECT_EQ(e.marcadorEm(1), QStringLiteral("A"));
    // with no bookmark active, text typed at an edge stays outside
    e.defineMarcadorAtivo(QString());
    QTextCursor fora(e.corpo());
    fora.insertText(QStringLiteral("<"));
    fora.movePosition(QTextCursor::End);
    fora.insertText(QStringLiteral(">"));
    EXPECT_EQ(textoEntre(e, "TUDO"), QStringLiteral("AB+cd"));
    EXPECT_EQ(e.corpo()->toPlainText(), QStringLiteral("<AB+cd>"));
    // the nesting survives RTF
    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(e.rtf()));
    ASSERT_EQ(lido.marcadores().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lido.marcadores()[i].nome, e.marcadores()[i].nome);
        EXPECT_EQ(lido.marcadores()[i].pai, e.marcadores()[i].pai);
    }

    // deleting a bookmark's text leaves it empty where the text was
    QTextCursor s = e.selecionaMarcador("B");
    s.removeSelectedText();
    EXPECT_TRUE(e.existeMarcador("B"));
    EXPECT_EQ(e.selecionaMarcador("B").selectionStart(), 4);
    EXPECT_TRUE(e.removeMarcador("B"));
    EXPECT_FALSE(e.existeMarcador("B"));
}

// Several empty bookmarks at one place keep their order while one of them is written into, and an empty
// bookmark at the end of a finished stretch stays inside it when text is written right after the stretch.
TEST(DocumentoRico, MarcadoresVaziosNoMesmoLugarGuardamAOrdem) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral("ab"));
    d.insereMarcador(QStringLiteral("A"), 0, 2);
    d.insereMarcadorEm(QStringLiteral("A1"), 2, 2, QStringLiteral("A"));
    d.insereMarcadorEm(QStringLiteral("B"), 2, 2, QString());
    for (const char* n : {"B1", "B2", "B3"}) d.insereMarcadorEm(QLatin1String(n), 2, 2, QStringLiteral("B"));
    auto escreve = [&d](const QString& nome, const QString& texto) {
        QTextCursor e = d.vaiParaMarcador(nome);
        e.insertText(texto);
    };
    escreve(QStringLiteral("B2"), QStringLiteral("meio"));
    escreve(QStringLiteral("B1"), QStringLiteral("um"));
    escreve(QStringLiteral("B3"), QStringLiteral("fim"));
    EXPECT_EQ(textoEntre(d, QStringLiteral("A")), QStringLiteral("ab"));
    EXPECT_EQ(textoEntre(d, QStringLiteral("A1")), QString());
    EXPECT_EQ(d.selecionaMarcador(QStringLiteral("A1")).selectionStart(), 2);
    EXPECT_EQ(textoEntre(d, QStringLiteral("B")), QStringLiteral("ummeiofim"));
    EXPECT_EQ(textoEntre(d, QStringLiteral("B1")), QStringLiteral("um"));
    EXPECT_EQ(textoEntre(d, QStringLiteral("B2")), QStringLiteral("meio"));
    EXPECT_EQ(textoEntre(d, QStringLiteral("B3")), QStringLiteral("fim"));
}

TEST(DocumentoRico, ArquivosPelaExtensao) {
    QTemporaryDir dir;
    DocumentoRico d;
    MontaDocumentoExemplo(d);
    const QString doc = dir.filePath("laudo.doc");
    const QString txt = dir.filePath("laudo.TXT");
    ASSERT_TRUE(d.gravaArquivo(doc));
    ASSERT_TRUE(d.gravaArquivo(txt));
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QFile t(txt);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray plano = t.readAll();
    EXPECT_TRUE(plano.contains("Conte\xfa"
                               "do com \xea"
                               "nfase\r\n"))
        << plano.toStdString();

    DocumentoRico lido;
    ASSERT_TRUE(lido.carregaArquivo(doc));
    EXPECT_EQ(lido.rtf(), d.rtf());
    EXPECT_FALSE(lido.carregaArquivo(dir.filePath("nao-existe.rtf")));
    // a file that cannot be written leaves the old one whole
    EXPECT_FALSE(d.gravaArquivo(dir.filePath("sem/pasta/x.rtf")));

    QByteArray memoria;
    QBuffer b(&memoria);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(d.grava(b));
    b.close();
    b.open(QIODevice::ReadOnly);
    DocumentoRico m;
    ASSERT_TRUE(m.carrega(b));
    EXPECT_EQ(m.rtf(), memoria);
}

TEST(DocumentoRico, AlturaMinimaDaLinhaIdaEVoltaPeloRtf) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    QTextTable* t = c.insertTable(3, 2);
    DocumentoRico::defineAlturaMinimaDaLinha(t, 0, 300);
    DocumentoRico::defineAlturaMinimaDaLinha(t, 2, 1440);
    t->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("sem altura"));
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(t, 1), 0);

    const QByteArray rtf = d.rtf();
    EXPECT_EQ(rtf.count("\\trrh"), 2) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\trrh300"));
    EXPECT_TRUE(rtf.contains("\\trrh1440"));

    DocumentoRico lido;
    ASSERT_TRUE(lido.defineRtf(rtf));
    QTextTable* l = primeiraTabela(lido.corpo());
    ASSERT_TRUE(l);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(l, 0), 300);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(l, 1), 0);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(l, 2), 1440);
    EXPECT_EQ(lido.rtf().toStdString(), rtf.toStdString());

    // A row of exact height, as other word processors write it, keeps that height as its least; a later row
    // without one has none.
    DocumentoRico exato;
    ASSERT_TRUE(exato.defineRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\trrh-400\\cellx2000\\pard\\intbl "
                                "a\\cell\\row\\trowd\\cellx2000\\pard\\intbl b\\cell\\row\\pard\\par}"));
    QTextTable* e = primeiraTabela(exato.corpo());
    ASSERT_TRUE(e);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(e, 0), 400);
    EXPECT_EQ(DocumentoRico::alturaMinimaDaLinha(e, 1), 0);
}

// The innermost bookmark at each position; of two as deep, the one that starts first, and of two that start together
// the one made first, whatever their names.
TEST(DocumentoRicoTest, MarcadorMaisInternoEmCadaPosicao) {
    DocumentoRico d;
    QTextCursor c(d.corpo());
    c.insertText(QStringLiteral("0123456789abcdefgh"));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("R1"), 0, 5, QString()));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("R2"), 5, 10, QString()));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("B"), 3, 5, QStringLiteral("R1")));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("A"), 1, 3, QStringLiteral("R1")));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("E"), 7, 7, QStringLiteral("R2")));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("Z"), 12, 14, QString()));
    ASSERT_TRUE(d.insereMarcadorEm(QStringLiteral("Y"), 12, 14, QString()));
    const struct {
        int posicao;
        const char* marcador;
    } casos[] = {{0, "R1"}, {1, "A"},   {2, "A"}, {3, "A"},  {4, "B"},  {5, "B"},  {6, "R2"}, {7, "E"},
                 {8, "R2"}, {10, "R2"}, {11, ""}, {12, "Z"}, {13, "Z"}, {14, "Z"}, {15, ""}};
    for (const auto& k : casos) EXPECT_EQ(d.marcadorEm(k.posicao), QString::fromUtf8(k.marcador)) << k.posicao;
}
