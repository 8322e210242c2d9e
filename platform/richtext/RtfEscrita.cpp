// The RTF writer. Everything it writes, the reader takes back to the same document, so a document written,
// read and written again gives the same bytes.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"
#include "platform/texto/Windows1252.h"

#include <QBuffer>
#include <QMap>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <optional>

// RTF text goes through the suite's one Windows-1252 codec.
int CodigoCp1252(QChar c) {
    // The cast to unsigned char keeps bytes above 127 positive, so -1 stays free to mean "none".
    return ExisteEmWindows1252(c) ? static_cast<unsigned char>(CaractereParaWindows1252(c)) : -1;
}

QChar CaractereCp1252(unsigned char b) { return CaractereDeWindows1252(b); }

QByteArray TextoParaCp1252(const QString& texto) { return ParaWindows1252(texto); }

QString Cp1252ParaTexto(const QByteArray& dados) { return DeWindows1252(dados); }

QByteArray EscapaTextoRtf(const QString& texto) {
    QByteArray r;
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const char16_t u = c.unicode();
        // Tested before the printable range below, which also contains these three and would let
        // them through unescaped, where they would open or close groups.
        if (u == '\\' || u == '{' || u == '}') {
            r.append('\\');
            r.append(static_cast<char>(u));
        } else if (u == '\t') {
            // The space ends the control word and is not text; without it a letter that follows
            // would be read as part of the word.
            r.append("\\tab ");
        } else if (u == 0x2028 || u == '\n') {
            r.append("\\line ");
        } else if (u == '\r') {
            // a lone CR is a line end for the callers that build texts with CR LF
            if (i + 1 < texto.size() && texto.at(i + 1) == QChar('\n')) ++i;
            // The LF of a CR LF pair has been stepped over, so "a\r\nb" gives one \line and not
            // two.
            r.append("\\line ");
        } else if (u >= 0x20 && u < 0x80) {
            r.append(static_cast<char>(u));
        } else if (u < 0x20) {
            continue; // other control characters have no place in the text
        } else {
            const int b = CodigoCp1252(c);
            if (b >= 0) {
                // é (U+00E9) becomes \'e9 and € (U+20AC) becomes \'80: the byte is the code
                // page's, not the character's Unicode number.
                r.append(QByteArray("\\'") + QByteArray::number(b, 16).rightJustified(2, '0'));
            } else {
                r.append("\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(u))) + "?");
            }
        }
    }
    return r;
}

namespace {

QByteArray num(long long v) { return QByteArray::number(v); }
int tw(double px) { return PixelsParaTwips(px); }
// \'hh: one byte, also how a list level writes a length or a place
QByteArray byte(int v) { return "\\'" + QByteArray::number(v & 0xFF, 16).rightJustified(2, '0'); }

// Serves one writing of one document. Composing the layers hands out the numbers of fonts, colours
// and lists as they are met, and the tables are put together from what was collected.
class Escritor {
public:
    explicit Escritor(const DocumentoRico& d) : doc_(d) {}

    QByteArray escreve() {
        // The layers are composed before any table is written, since only then are all their
        // fonts, colours and lists known. The first font met gets number 0, the one \deff0 names.
        const QByteArray corpo = camada(doc_.corpo(), true);
        const QByteArray cab = doc_.cabecalho()->isEmpty() ? QByteArray() : camada(doc_.cabecalho(), false);
        const QByteArray rod = doc_.rodape()->isEmpty() ? QByteArray() : camada(doc_.rodape(), false);
        // before the font table: a bullet's own font joins it
        const QByteArray listas = listas_.isEmpty() ? QByteArray() : tabelaDeListas();
        QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < fontes_.size(); ++i)
            r += "{\\f" + num(i) + "\\fnil\\fcharset0 " + EscapaTextoRtf(fontes_[i]) + ";}";
        // The lone ";" is entry 0, the automatic colour; the document's own colours therefore
        // count from 1, as cor() returns them.
        r += "}\n{\\colortbl;";
        for (const QColor& c : cores_)
            r += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" + num(c.blue()) + ";";
        r += "}\n";
        r += listas;
        const ConfiguracaoPagina& p = doc_.pagina;
        // Page measures go out unconverted, being kept in twips already, unlike the pixel lengths
        // of the formats, which pass through tw().
        r += "\\paperw" + num(p.larguraPapel) + "\\paperh" + num(p.alturaPapel) + "\\margl" + num(p.margemEsquerda) +
             "\\margr" + num(p.margemDireita) + "\\margt" + num(p.margemSuperior) + "\\margb" + num(p.margemInferior) +
             (p.paisagem ? "\\landscape" : "") + "\n\\sectd\\headery" + num(p.distanciaCabecalho) + "\\footery" +
             num(p.distanciaRodape) + (p.paisagem ? "\\lndscpsxn" : "") + "\n";
        // Header and footer follow \sectd and precede the body, because they are destinations of
        // the section that starts there.
        if (!cab.isEmpty()) r += "{\\header " + cab + "}\n";
        if (!rod.isEmpty()) r += "{\\footer " + rod + "}\n";
        r += corpo;
        r += "}\n";
        return r;
    }

private:
    const DocumentoRico& doc_;
    QStringList fontes_;
    QList<QColor> cores_;
    // The list at index i is written as number i + 1, the value indiceLista_ holds for it.
    QList<QTextListFormat> listas_;
    QMap<const QTextList*, int> indiceLista_;
    // Bookmark edges of the body not yet written, by position.
    QList<std::pair<int, QByteArray>> marcas_;
    // Index of the first edge in marcas_ not yet written. It only moves forward, so each edge goes
    // out once.
    int proximaMarca_ = 0;
    bool comMarcas_ = false;
    // Default font of the layer being composed, for runs that name no family or size of their own.
    QFont padrao_;

    int fonte(const QString& nome) {
        const QString n = nome.isEmpty() ? QStringLiteral("Arial") : nome;
        int i = fontes_.indexOf(n);
        if (i < 0) {
            fontes_.append(n);
            i = fontes_.size() - 1;
        }
        return i;
    }
    // Gives the colour's number in the colour table, adding it if new. The first colour is 1,
    // since 0 is the automatic one.
    int cor(const QColor& c) {
        // Rebuilt from red, green and blue alone: QColor's equality also compares transparency and
        // colour model, which RTF does not carry, and would put the same colour in the table
        // twice.
        const QColor o = QColor(c.red(), c.green(), c.blue());
        int i = cores_.indexOf(o);
        if (i < 0) {
            cores_.append(o);
            i = cores_.size() - 1;
        }
        return i + 1;
    }

    void preparaMarcas() {
        // Each bookmark's start, the bookmarks inside it, then its end: the order of the edges keeps the
        // nesting where positions alone cannot (an empty bookmark at the edge of another).
        // The list comes depth first, each bookmark after its parent: a stack of the open ones gives the edges
        // without a call per level, however deep they nest.
        const QList<Marcador> todos = doc_.marcadores();
        QList<const Marcador*> abertos;
        auto fecha = [&] {
            const Marcador& m = *abertos.takeLast();
            marcas_.append({m.fim, "{\\*\\bkmkend " + EscapaTextoRtf(m.nome) + "}"});
        };
        // The open bookmarks that are not the new one's parent are closed first. With A (0 to 10),
        // B (2 to 2) inside A, and C (10 to 12) beside A, the edges come out as A start, B start,
        // B end, A end, C start, C end.
        for (const Marcador& m : todos) {
            while (!abertos.isEmpty() && abertos.last()->nome != m.pai) fecha();
            marcas_.append({m.inicio, "{\\*\\bkmkstart " + EscapaTextoRtf(m.nome) + "}"});
            abertos.append(&m);
        }
        while (!abertos.isEmpty()) fecha();
        // Must be a stable sort: edges at the same position keep the order built above. Otherwise
        // the end of an empty bookmark could come before its start, or a parent could close before
        // its child.
        std::stable_sort(marcas_.begin(), marcas_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    // Bookmark edges up to and including position p.
    QByteArray marcasAte(int p) {
        QByteArray r;
        // Header and footer are documents of their own whose positions also start at zero; the
        // body's edges must not be matched against them.
        if (!comMarcas_) return r;
        // Callers ask with rising positions as the text is written. An edge passed over is not
        // lost: the next call with a position at or beyond it writes it.
        while (proximaMarca_ < marcas_.size() && marcas_[proximaMarca_].first <= p)
            r += marcas_[proximaMarca_++].second;
        return r;
    }

    QByteArray camada(QTextDocument* d, bool corpo) {
        comMarcas_ = corpo;
        // Set before the frame is walked, as propriedadesCaractere falls back on it; each layer
        // may have a different default font.
        padrao_ = d->defaultFont();
        if (corpo) preparaMarcas();
        QByteArray r = quadro(d->rootFrame(), false);
        if (corpo) {
            // Writes out edges that lie beyond the last paragraph, so that each bookmark start
            // gets its end.
            r += marcasAte(INT32_MAX);
            comMarcas_ = false;
        }
        return r;
    }

    // A frame's blocks and tables; the last paragraph of the frame has no paragraph mark of its own.
    QByteArray quadro(QTextFrame* f, bool naCelula) {
        QByteArray r;
        QList<QTextBlock> blocos;
        for (auto it = f->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* filho = it.currentFrame()) {
                if (auto* t = qobject_cast<QTextTable*>(filho)) {
                    if (naCelula) {
                        // tables inside a cell are written as their cells' paragraphs
                        for (int i = 0; i < t->rows(); ++i)
                            for (int j = 0; j < t->columns(); ++j) r += celulaComoParagrafos(t->cellAt(i, j));
                    } else {
                        r += tabela(t);
                    }
                }
            } else {
                const QTextBlock b = it.currentBlock();
                // Looks ahead with a copy of the iterator, so the loop's own place does not move.
                const bool ultimo = [&] {
                    auto prox = it;
                    ++prox;
                    return prox.atEnd();
                }();
                r += paragrafo(b, naCelula);
                // Every paragraph of a layer ends with its mark, as word processors write it.
                if (!ultimo || !naCelula) r += "\\par\n";
            }
        }
        return r;
    }

    QByteArray celulaComoParagrafos(const QTextTableCell& cel) {
        QByteArray r;
        for (auto it = cel.begin(); !it.atEnd(); ++it)
            if (!it.currentFrame()) r += paragrafo(it.currentBlock(), true) + "\\par\n";
        return r;
    }

    // Styles without a counterpart here become a single line. BorderStyle_None would too, so the
    // caller leaves such sides out before asking.
    static QByteArray estiloBorda(QTextFrameFormat::BorderStyle s) {
        switch (s) {
        case QTextFrameFormat::BorderStyle_Dotted: return "\\brdrdot";
        case QTextFrameFormat::BorderStyle_Dashed: return "\\brdrdash";
        case QTextFrameFormat::BorderStyle_Double: return "\\brdrdb";
        default: return "\\brdrs";
        }
    }

    // RTF has no table object: each row repeats its full definition, from \trowd to the last
    // \cellx, followed by the contents of its cells and \row. Column widths are worked out once,
    // in twips, so the rows line up.
    QByteArray tabela(QTextTable* t) {
        QByteArray r;
        const QTextTableFormat tf = t->format();
        const auto restricoes = tf.columnWidthConstraints();
        const ConfiguracaoPagina& p = doc_.pagina;
        // Width of the text between the margins. The floor of 1440 twips, one inch, keeps columns
        // from getting zero or negative widths when the margins take up the whole paper.
        const int util = std::max(1440, p.larguraEfetiva() - p.margemEsquerda - p.margemDireita);
        QList<int> larguras;
        for (int j = 0; j < t->columns(); ++j) {
            // An equal share is the starting value, kept for columns with no constraint or a
            // variable one: 9000 twips in 4 columns give 2250 each. A fixed length or a percentage
            // replaces it; 25 % of 9000 is also 2250.
            int w = util / std::max(1, t->columns());
            if (j < restricoes.size()) {
                const QTextLength& l = restricoes[j];
                if (l.type() == QTextLength::FixedLength)
                    w = tw(l.rawValue());
                else if (l.type() == QTextLength::PercentageLength)
                    w = static_cast<int>(std::lround(util * l.rawValue() / 100.0));
            }
            larguras.append(w);
        }
        const int folga = tw(tf.cellPadding());
        for (int i = 0; i < t->rows(); ++i) {
            r += "\\trowd\\trgaph" + num(folga) + "\\trleft" + num(tw(tf.leftMargin()));
            // A least height ("at least", so a positive \trrh): the text still grows the row.
            if (const int altura = DocumentoRico::alturaMinimaDaLinha(t, i); altura > 0) r += "\\trrh" + num(altura);
            // \cellx takes the position of a cell's right edge, not its width, so the widths are
            // added up from the table's left margin: with margin 0 and widths 2000 and 3000, the
            // cells write \cellx2000 and \cellx5000.
            int x = tw(tf.leftMargin());
            for (int j = 0; j < t->columns(); ++j) {
                const QTextTableCell cel = t->cellAt(i, j);
                const QTextTableCellFormat cf = cel.format().toTableCellFormat();
                // cellAt returns the merged cell for every grid place it covers, so a row or
                // column other than the one asked for marks a covered place. A cell at column 0
                // spanning two columns writes \clmgf at column 0 and \clmrg at column 1. Rows work
                // alike with \clvmgf and \clvmrg, and a cell can span both ways.
                if (cel.row() != i)
                    r += "\\clvmrg";
                else if (cel.rowSpan() > 1)
                    r += "\\clvmgf";
                if (cel.column() != j)
                    r += "\\clmrg";
                else if (cel.columnSpan() > 1)
                    r += "\\clmgf";
                if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle)
                    r += "\\clvertalc";
                else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom)
                    r += "\\clvertalb";
                struct {
                    const char* nome;
                    double largura;
                    QBrush pincel;
                    QTextFrameFormat::BorderStyle estilo;
                } lados[4] = {
                    {"\\clbrdrt", cf.topBorder(), cf.topBorderBrush(), cf.topBorderStyle()},
                    {"\\clbrdrl", cf.leftBorder(), cf.leftBorderBrush(), cf.leftBorderStyle()},
                    {"\\clbrdrb", cf.bottomBorder(), cf.bottomBorderBrush(), cf.bottomBorderStyle()},
                    {"\\clbrdrr", cf.rightBorder(), cf.rightBorderBrush(), cf.rightBorderStyle()},
                };
                // A side the cell leaves unset takes the table's own border, as Qt draws it.
                const bool bordaDaTabela = tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None;
                // Same order as lados, top, left, bottom, right: the loop below pairs the two by
                // index.
                static const QTextFormat::Property propriedades[4] = {
                    QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                    QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder};
                for (int k = 0; k < 4; ++k) {
                    // Asks whether the property is present, not whether the width is zero: a cell
                    // that sets a border of 0 keeps that side bare even when the table has a
                    // border.
                    if (!cf.hasProperty(propriedades[k]) && bordaDaTabela) {
                        lados[k].largura = tf.border();
                        lados[k].pincel = tf.borderBrush();
                        lados[k].estilo = tf.borderStyle();
                    }
                }
                for (const auto& l : lados) {
                    if (l.largura > 0 && l.estilo != QTextFrameFormat::BorderStyle_None) {
                        // The side's word comes first, as the style, width and colour after it
                        // apply to the side named last.
                        r += QByteArray(l.nome) + estiloBorda(l.estilo) + "\\brdrw" + num(tw(l.largura));
                        if (l.pincel.style() != Qt::NoBrush) r += "\\brdrcf" + num(cor(l.pincel.color()));
                    }
                }
                if (cf.background().style() != Qt::NoBrush) r += "\\clcbpat" + num(cor(cf.background().color()));
                // A share of the text's width stays a share: the same text on a page of other margins spans it.
                if (j < restricoes.size() && restricoes[j].type() == QTextLength::PercentageLength)
                    r += "\\clftsWidth2\\clwWidth" + num(static_cast<int>(std::lround(restricoes[j].rawValue() * 50)));
                // \cellx closes the cell's definition, so the merge, alignment, border and shading
                // words must all be written before it.
                x += larguras[j];
                r += "\\cellx" + num(x);
            }
            r += "\n";
            // The second pass writes the contents. Each grid place gets its \cell, covered ones
            // with an empty paragraph, because contents are matched to the \cellx definitions by
            // order: a missing \cell would shift the rest of the row to the left.
            for (int j = 0; j < t->columns(); ++j) {
                const QTextTableCell cel = t->cellAt(i, j);
                if (cel.row() == i && cel.column() == j) {
                    QTextFrame::iterator it = cel.begin();
                    QByteArray conteudo;
                    bool primeiro = true;
                    for (; !it.atEnd(); ++it) {
                        if (it.currentFrame()) continue;
                        // \par stands between the paragraphs of a cell only; \cell ends the last
                        // one, and a \par there would add an empty paragraph.
                        if (!primeiro) conteudo += "\\par\n";
                        conteudo += paragrafo(it.currentBlock(), true);
                        primeiro = false;
                    }
                    r += conteudo;
                } else {
                    r += "\\pard\\plain\\intbl";
                }
                r += "\\cell\n";
            }
            r += "\\row\n";
        }
        // Clears \intbl, so that what follows the table is not taken as part of another row.
        r += "\\pard\\plain";
        return r;
    }

    QByteArray tabelaDeListas() {
        QByteArray r = "{\\*\\listtable";
        for (int i = 0; i < listas_.size(); ++i) {
            const QTextListFormat& f = listas_[i];
            int nfc = 0;
            // The number between its prefix and suffix; the level text starts with its own length in characters.
            const QString prefixo = f.numberPrefix();
            // A format that says nothing of a suffix gets the full stop, while one that sets an
            // empty suffix keeps it empty.
            const QString sufixo =
                f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral(".");
            // \'00 stands for the number of level 0, and \levelnumbers gives its place counted
            // from 1. Prefix "(" and suffix ")" give a length of 3 and a place of 2: \'03(\'00);
            // and \'02;. The length counts characters of the text, not the bytes of their escapes.
            QByteArray texto = "{\\leveltext" + byte(int(prefixo.size() + 1 + sufixo.size())) +
                               EscapaTextoRtf(prefixo) + "\\'00" + EscapaTextoRtf(sufixo) + ";}{\\levelnumbers" +
                               byte(int(prefixo.size() + 1)) + ";}";
            QByteArray fonteDoNivel;
            switch (f.style()) {
            case QTextListFormat::ListDisc:
                nfc = 23;
                // A bullet's level text is one character long, and \levelnumbers is empty because
                // no number stands in it.
                texto = "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
                break;
            case QTextListFormat::ListCircle:
                nfc = 23;
                texto = "{\\leveltext\\'01\\u9702 ?;}{\\levelnumbers;}";
                break;
            case QTextListFormat::ListSquare:
                nfc = 23;
                texto = "{\\leveltext\\'01\\u9642 ?;}{\\levelnumbers;}";
                break;
            case QTextListFormat::ListLowerAlpha: nfc = 4; break;
            case QTextListFormat::ListUpperAlpha: nfc = 3; break;
            case QTextListFormat::ListLowerRoman: nfc = 2; break;
            case QTextListFormat::ListUpperRoman: nfc = 1; break;
            default: nfc = 0; break;
            }
            const QString marca = f.stringProperty(PropListaCaractere);
            // Only bullet styles take a mark of their own; numbered lists keep the text built
            // above.
            if (!marca.isEmpty() && nfc == 23) {
                // A symbol font draws by byte: the mark goes out as the byte it is, in its own font.
                const char16_t u = marca.at(0).unicode();
                // Only the mark's first UTF-16 unit is used. EscapaTextoRtf will not do here: it
                // would translate the unit through Windows-1252 or leave it as a plain letter,
                // while a symbol font needs the byte itself, such as 0xB7 as \'b7.
                texto = "{\\leveltext\\'01" + (u < 256 ? byte(u) : "\\u" + num(static_cast<int16_t>(u)) + " ?") +
                        ";}{\\levelnumbers;}";
                const QString familia = f.stringProperty(PropListaFonte);
                if (!familia.isEmpty()) fonteDoNivel = "\\f" + num(fonte(familia));
            }
            // 360 twips, a quarter of an inch, for each indent step, and at least one step: an
            // indent of 2 gives \li720. propriedadesParagrafo adds the same amount to the
            // paragraphs of the list, and the two must agree.
            const int recuo = 360 * std::max(1, f.indent());
            r += "{\\list\\listtemplateid" + num(i + 1) + "\\listsimple{\\listlevel\\levelnfc" + num(nfc) +
                 "\\leveljc0\\levelfollow0\\levelstartat1" + texto + fonteDoNivel + "\\fi-360\\li" + num(recuo) +
                 "}\\listid" + num(i + 1) + "}";
        }
        // Paragraphs refer to an override by \ls, not to the list itself. Each list gets one
        // override with its own number and no changes, so \ls3 leads to \listid3.
        r += "}\n{\\*\\listoverridetable";
        for (int i = 0; i < listas_.size(); ++i)
            r += "{\\listoverride\\listid" + num(i + 1) + "\\listoverridecount0\\ls" + num(i + 1) + "}";
        r += "}\n";
        return r;
    }

    QByteArray propriedadesParagrafo(const QTextBlock& b, bool naCelula) {
        const QTextBlockFormat f = b.blockFormat();
        // \pard\plain puts everything back to its default, so each paragraph states its whole
        // format and properties at their default can be left out below.
        QByteArray r = "\\pard\\plain";
        if (naCelula) r += "\\intbl";
        switch (f.alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter: r += "\\qc"; break;
        case Qt::AlignRight: r += "\\qr"; break;
        case Qt::AlignJustify: r += "\\qj"; break;
        default: break;
        }
        // Sum of the paragraph's own margin and its list's indent, since one \li has to carry
        // both.
        int recuo = tw(f.leftMargin());
        if (QTextList* l = b.textList()) {
            // A list is entered the first time one of its paragraphs is written. The size after
            // appending serves as its number, so the first list is 1, and later paragraphs of the
            // same list find that number in the map.
            int idx = indiceLista_.value(l, -1);
            if (idx < 0) {
                listas_.append(l->format());
                idx = listas_.size();
                indiceLista_.insert(l, idx);
            }
            r += "\\ls" + num(idx) + "\\ilvl0";
            recuo += 360 * std::max(1, l->format().indent());
            // The first line hangs back by one step to make room for the mark. A paragraph with a
            // first-line indent of its own writes that instead, just below.
            if (f.textIndent() == 0) r += "\\fi-360";
        }
        if (f.textIndent() != 0) r += "\\fi" + num(tw(f.textIndent()));
        if (recuo) r += "\\li" + num(recuo);
        if (f.rightMargin()) r += "\\ri" + num(tw(f.rightMargin()));
        if (f.topMargin()) r += "\\sb" + num(tw(f.topMargin()));
        if (f.bottomMargin()) r += "\\sa" + num(tw(f.bottomMargin()));
        switch (f.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // With \slmult1 the value counts in 240ths of a single line: 150 % is written \sl360.
            // Single spacing is the default and is left out.
            if (f.lineHeight() != 100) r += "\\sl" + num(std::lround(f.lineHeight() * 240 / 100.0)) + "\\slmult1";
            break;
        // The sign tells the two kinds apart: a negative \sl is an exact height, a positive one a
        // least height that taller text may exceed.
        case QTextBlockFormat::FixedHeight: r += "\\sl-" + num(tw(f.lineHeight())) + "\\slmult0"; break;
        case QTextBlockFormat::MinimumHeight: r += "\\sl" + num(tw(f.lineHeight())) + "\\slmult0"; break;
        default: break;
        }
        // The kind of tab precedes the \tx it applies to; a left tab has no word, being the
        // default.
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (t.type == QTextOption::RightTab)
                r += "\\tqr";
            else if (t.type == QTextOption::CenterTab)
                r += "\\tqc";
            else if (t.type == QTextOption::DelimiterTab)
                r += "\\tqdec";
            r += "\\tx" + num(tw(t.position));
        }
        if (f.boolProperty(PropManterJunto)) r += "\\keep";
        if (f.boolProperty(PropManterComProximo)) r += "\\keepn";
        if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) r += "\\pagebb";
        static const char* const lados[4] = {"\\brdrt", "\\brdrl", "\\brdrb", "\\brdrr"};
        // The widths and colours of the four sides are properties with consecutive numbers in the
        // order of lados, so i selects the side. The width is written as stored, without tw(), and
        // one dotted flag serves all four sides.
        for (int i = 0; i < 4; ++i) {
            const int w = f.intProperty(PropBordaParagrafoLargura + i);
            if (w > 0) {
                r += QByteArray(lados[i]) + (f.boolProperty(PropBordaParagrafoPontilhada) ? "\\brdrdot" : "\\brdrs") +
                     "\\brdrw" + num(w);
                if (f.hasProperty(PropBordaParagrafoCor + i))
                    r += "\\brdrcf" + num(cor(f.colorProperty(PropBordaParagrafoCor + i)));
            }
        }
        if (f.background().style() != Qt::NoBrush) r += "\\cbpat" + num(cor(f.background().color()));
        return r + " ";
    }

    // The result is more than output: paragrafo compares these strings to decide whether
    // neighbouring runs can be joined, so two formats that differ only in something not written
    // here count as the same.
    QByteArray propriedadesCaractere(const QTextCharFormat& f) {
        const QStringList familias = f.fontFamilies().toStringList();
        const QString familia = familias.isEmpty() ? padrao_.family() : familias.first();
        QByteArray r = "\\f" + num(fonte(familia));
        double pt = f.fontPointSize();
        // A default font set in pixels reports a point size of -1, hence the last resort of 10
        // points.
        if (pt <= 0) pt = padrao_.pointSizeF() > 0 ? padrao_.pointSizeF() : 10;
        // \fs counts half points: 10.5 points is written \fs21.
        r += "\\fs" + num(std::lround(pt * 2));
        if (f.fontWeight() >= QFont::DemiBold) r += "\\b";
        if (f.fontItalic()) r += "\\i";
        if (f.fontUnderline()) r += "\\ul";
        if (f.fontStrikeOut()) r += "\\strike";
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            r += "\\super";
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            r += "\\sub";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            r += "\\cf" + num(cor(f.foreground().color()));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            r += "\\chcbpat" + num(cor(f.background().color()));
        return r + " ";
    }

    // Text of a run, with bookmark edges that fall inside it.
    QByteArray textoComMarcas(const QString& t, int posicao) {
        QByteArray r;
        int ini = 0;
        // Goes one step past the last character, so that edges right after the text are written
        // too. For "abcdef" at position 10 with an edge at 13, the loop writes "abc" and the edge
        // when i is 3, and "def" follows after the loop.
        for (int i = 0; i <= t.size(); ++i) {
            const QByteArray m = marcasAte(posicao + i);
            if (!m.isEmpty()) {
                r += EscapaTextoRtf(t.mid(ini, i - ini));
                r += m;
                ini = i;
            }
        }
        r += EscapaTextoRtf(t.mid(ini));
        return r;
    }

    QByteArray imagem(const QTextImageFormat& f, const QTextDocument* d) {
        const QImage img = d->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        // A picture the document cannot supply writes nothing, not even an empty group.
        if (img.isNull()) return {};
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        // The size shown, in pixels, which becomes \picwgoal and \pichgoal in twips; \picw and
        // \pich keep the picture's real pixels. A format without a size shows the picture at its
        // own.
        const double w = f.width() > 0 ? f.width() : img.width();
        const double h = f.height() > 0 ? f.height() : img.height();
        QByteArray r = "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv " +
                       EscapaTextoRtf(f.stringProperty(PropNomeImagem)) + "}}{\\sp{\\sn wzDescription}{\\sv " +
                       num(f.intProperty(PropTagImagem)) + "}}}\\picw" + num(img.width()) + "\\pich" +
                       num(img.height()) + "\\picwgoal" + num(tw(w)) + "\\pichgoal" + num(tw(h)) + "\\pngblip\n";
        const QByteArray hex = png.toHex();
        // Line breaks inside the hex data are ignored by readers; they keep the lines at 128
        // digits, 64 bytes each.
        for (int i = 0; i < hex.size(); i += 128) r += hex.mid(i, 128) + "\n";
        r += "}}";
        const QString arquivo = f.stringProperty(PropArquivoImagem);
        if (arquivo.isEmpty()) return r;
        // Linked and kept: the field names the file, its result holds the picture (\d), so the document shows it
        // without the file. A field instruction doubles the backslashes of a path.
        QString caminho = arquivo;
        // EscapaTextoRtf doubles them once more for RTF itself, so one backslash of the path ends
        // up as four in the file.
        caminho.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        return "{\\field{\\*\\fldinst INCLUDEPICTURE \"" + EscapaTextoRtf(caminho) + "\" \\\\d}{\\fldrslt " + r + "}}";
    }

    // A run of text held back until it is known whether the next one joins it. posicao is the
    // document position of its first character, which textoComMarcas needs to place the bookmark
    // edges.
    struct Trecho {
        QByteArray propriedades;
        TipoCampo campo;
        QString endereco;
        QString texto;
        int posicao;
    };

    void escreveTrecho(QByteArray& r, const Trecho& t) {
        const QByteArray corpo = "{" + t.propriedades + textoComMarcas(t.texto, t.posicao) + "}";
        if (t.campo != TipoCampo::Nenhum) {
            // Indexed by the value of TipoCampo, so the order here must follow that enumeration;
            // the first entry is for no field and is not reached.
            static const char* const nomes[] = {"", "PAGE", "NUMPAGES", "DATE \\\\@ \"dd/MM/yyyy\"",
                                                "TIME \\\\@ \"HH:mm:ss\""};
            r +=
                "{\\field{\\*\\fldinst " + QByteArray(nomes[static_cast<int>(t.campo)]) + "}{\\fldrslt " + corpo + "}}";
        } else if (!t.endereco.isEmpty()) {
            r += "{\\field{\\*\\fldinst HYPERLINK \"" + EscapaTextoRtf(t.endereco) + "\"}{\\fldrslt " + corpo + "}}";
        } else {
            r += corpo;
        }
    }

    QByteArray paragrafo(const QTextBlock& b, bool naCelula) {
        // Edges that lie before the paragraph go ahead of its properties. Those at its first
        // character are left for the first run, which writes them next to the text they belong to.
        QByteArray r = marcasAte(b.position() - 1);
        r += propriedadesParagrafo(b, naCelula);
        // Neighbouring runs that write the same become one, so a document read back writes the same bytes.
        std::optional<Trecho> atual;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                // Text still held back stands before the picture and must be written first, or the
                // two would change places and the edges with them.
                if (atual) escreveTrecho(r, *atual);
                atual.reset();
                // Qt keeps neighbouring pictures of the same format in one fragment, one character
                // for each, so the picture is written once per character.
                for (int i = 0; i < fr.length(); ++i) {
                    r += marcasAte(fr.position() + i);
                    r += imagem(f.toImageFormat(), b.document());
                }
                continue;
            }
            Trecho t{propriedadesCaractere(f), DocumentoRico::campoDe(f), f.isAnchor() ? f.anchorHref() : QString(),
                     fr.text(), fr.position()};
            // Fields are not joined, even when alike: two page numbers side by side must stay two
            // fields. Links to the same address do join. Joined runs are contiguous, so positions
            // still hold: "ab" at 5 and "cd" at 7 become "abcd" at 5.
            if (atual && atual->propriedades == t.propriedades && atual->campo == t.campo &&
                atual->endereco == t.endereco && t.campo == TipoCampo::Nenhum) {
                atual->texto += t.texto;
                continue;
            }
            if (atual) escreveTrecho(r, *atual);
            atual = t;
        }
        if (atual) escreveTrecho(r, *atual);
        // A block's length includes its separator: a block at 20 of length 6 has five characters
        // and its separator at 25, the position asked for here. This catches edges in a paragraph
        // that is empty or ends in a picture, before the caller writes \par or \cell.
        r += marcasAte(b.position() + b.length() - 1);
        return r;
    }
};

} // namespace

// A fresh Escritor for each call, since its tables and its place among the bookmark edges must
// start empty.
QByteArray EscreveRtf(const DocumentoRico& doc) { return Escritor(doc).escreve(); }
