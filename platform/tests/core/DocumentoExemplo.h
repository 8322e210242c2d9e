#pragma once
// One document holding every kind of content the layer writes; shared by the RTF tests.
#include "platform/richtext/DocumentoRico.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

inline void MontaDocumentoExemplo(DocumentoRico& d) {
    d.pagina.margemEsquerda = 1701;
    d.pagina.margemSuperior = 1417;
    d.pagina.distanciaRodape = 500;
    QTextCursor c(d.corpo());
    QTextCharFormat normal;
    normal.setFontFamilies(QStringList{QStringLiteral("Arial")});
    normal.setFontPointSize(10);

    QTextBlockFormat titulo;
    titulo.setAlignment(Qt::AlignHCenter);
    titulo.setBottomMargin(8);
    titulo.setProperty(PropBordaParagrafoLargura + int(LadoBorda::Base), 30);
    titulo.setProperty(PropBordaParagrafoCor + int(LadoBorda::Base), QColor(Qt::darkBlue));
    c.setBlockFormat(titulo);
    QTextCharFormat grande = normal;
    grande.setFontPointSize(14);
    grande.setFontUnderline(true);
    const int inicioItem = c.position();
    c.insertText(QStringLiteral("Avaliação do imóvel"), grande);
    d.insereMarcador("LANV~TT", inicioItem, c.position());

    c.insertBlock(QTextBlockFormat());
    const int inicioCt = c.position();
    c.insertText(QStringLiteral("Conteúdo com "), normal);
    QTextCharFormat enfase = normal;
    enfase.setFontWeight(QFont::Bold);
    enfase.setFontItalic(true);
    enfase.setForeground(QColor(0, 128, 0));
    c.insertText(QStringLiteral("ênfase"), enfase);
    d.insereMarcador("LANV~CT", inicioCt, c.position());
    d.insereMarcador("LANV~", inicioItem, c.position());
    d.insereMarcador("VAZIO", c.position(), c.position());

    QTextBlockFormat recuado;
    recuado.setLeftMargin(20);
    recuado.setTextIndent(-10);
    recuado.setTopMargin(4);
    recuado.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    recuado.setTabPositions({QTextOption::Tab(100, QTextOption::RightTab)});
    recuado.setProperty(PropManterComProximo, true);
    recuado.setBackground(QColor(240, 240, 200));
    c.insertBlock(recuado);
    c.insertText(QStringLiteral("R² = 0,95\tm"), normal);
    QTextCharFormat sup = normal;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), sup);
    QTextCharFormat riscado = normal;
    riscado.setFontStrikeOut(true);
    riscado.setBackground(QColor(Qt::yellow));
    riscado.setFontFamilies(QStringList{QStringLiteral("Times New Roman")});
    c.insertText(QStringLiteral(" α≥β "), riscado);
    c.setCharFormat(normal);
    DocumentoRico::insereHyperlink(c, QStringLiteral("https://exemplo.com.br/a?b=1"), QStringLiteral("sítio"), normal);

    c.insertBlock(QTextBlockFormat());
    c.setCharFormat(normal);
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(4);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 80),
                                  QTextLength(QTextLength::FixedLength, 60)});
    QTextTable* t = c.insertTable(3, 3, tf);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            QTextTableCell cel = t->cellAt(i, j);
            QTextTableCellFormat cf = cel.format().toTableCellFormat();
            cf.setBorder(1);
            cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setBorderBrush(QColor(Qt::black));
            if (i == 0) {
                cf.setTopBorder(2);
                cf.setBackground(QColor(200, 220, 255));
                cf.setBottomBorderBrush(QColor(Qt::blue));
            }
            cel.setFormat(cf);
            QTextCursor cc = cel.firstCursorPosition();
            cc.insertText(QStringLiteral("c%1%2").arg(i).arg(j), normal);
        }
    }
    c = QTextCursor(d.corpo());
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("Depois da tabela "), normal);
    QImage img(24, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    DocumentoRico::insereImagem(c, img, QStringLiteral("LGRF~GR1"), 33, 48, 32);

    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDecimal);
    lf.setIndent(1);
    c.insertBlock(QTextBlockFormat());
    c.createList(lf);
    c.insertText(QStringLiteral("primeiro"), normal);
    c.insertBlock();
    c.insertText(QStringLiteral("segundo"), normal);
    QTextBlockFormat semLista;
    c.insertBlock(semLista);
    if (QTextList* l = c.block().textList()) l->remove(c.block());
    c.setBlockFormat(semLista);
    DocumentoRico::insereQuebraDePagina(c);
    c.insertText(QStringLiteral("Depois da quebra"), normal);

    QTextCursor h(d.cabecalho());
    h.insertText(QStringLiteral("Cabeçalho do laudo"), normal);
    QTextCursor r(d.rodape());
    QTextBlockFormat dir;
    dir.setAlignment(Qt::AlignRight);
    r.setBlockFormat(dir);
    r.insertText(QStringLiteral("Página "), normal);
    DocumentoRico::insereCampo(r, TipoCampo::Pagina, normal);
    r.insertText(QStringLiteral(" de "), normal);
    DocumentoRico::insereCampo(r, TipoCampo::Paginas, normal);
}
