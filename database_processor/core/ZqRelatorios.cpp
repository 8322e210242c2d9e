/*
 * Writes the records of a view into a rich text document, as tables split by page width or as one
 * two-column card per record, and breaks the result into pages. Both generators set the page, open
 * a TComposicao over the document's body, write an optional header block and the tables, then call
 * concluiDocumento, which measures, paginates and hands the body over. Each cell goes from
 * attributes (fonts, colours, borders) to cached Qt formats to text. The table writers read
 * UltimaLarguraUtil for their indents, so it must be set before them. TPaginaDoRelatorio
 * regenerates the report when its page is active and the report is out of date.
 */
#include "database_processor/core/ZqRelatorios.h"

#include "base/core/Conversoes.h"
#include "base/core/Fonte.h"
#include "base/core/Servicos.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Paginacao.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/core/PaginaRelatorio.h"

#include <QFont>
#include <QFontMetrics>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

constexpr TCor CorBranca = 0xFFFFFF;
constexpr TCor CorPreta = 0;

// A negative n counts as 0, so the result is at least 1: 0 gives 1, 99 gives 2 and 100 gives 3.
int Digitos(int n) { return int(QString::number(std::max(0, n)).size()); }

// Sample text whose measured width reserves room for record numbers: an underscore of slack, then
// one zero per digit of n. For n = 2000 it is _0000.
QString ReservaDeNumeros(int n) { return QStringLiteral("_") + QString(Digitos(n), QChar('0')); }

// An empty name falls back to Arial and a size that is not positive to 10 points.
// LarguraDoTextoEmTwips uses the same fallbacks; change both together, or the widths measured will
// no longer be those of the text written.
QTextCharFormat FormatoDaFonte(const tFonteComFundo& f, bool comFundo) {
    QTextCharFormat c;
    c.setFontFamilies({f.Nome.isEmpty() ? QStringLiteral("Arial") : f.Nome});
    c.setFontPointSize(f.Tamanho > 0 ? f.Tamanho : 10);
    c.setFontWeight(f.Estilo & fsBold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(f.Estilo & fsItalic);
    c.setFontUnderline(f.Estilo & fsUnderline);
    c.setFontStrikeOut(f.Estilo & fsStrikeOut);
    c.setForeground(CorParaQColor(f.Cor));
    if (comFundo) c.setBackground(CorParaQColor(f.CorDeFundo));
    return c;
}

// The grid's alignment (0 left, 1 right, 2 centre) as a paragraph's (0 left, 1 centre, 2 right).
int AlinhamentoDoParagrafo(uint8_t daGrade) { return daGrade == 1 ? 2 : daGrade == 2 ? 1 : 0; }

// Where a table of width T stands on a usable width W: its left and right indents.
std::pair<int, int> Recuos(int alinhamento, int W, int T) {
    // With W = 10000 and T = 7000 the rest is 3000: right alignment gives {3000, 0}, centre {1500,
    // 1500} and left {0, 3000}. A table as wide as the page or wider gets no indents, so a
    // negative margin can never come out of here.
    const int resto = W - T;
    if (resto <= 0) return {0, 0};
    if (alinhamento == AlinhaDireita) return {resto, 0};
    if (alinhamento == AlinhaCentro) return {resto / 2, resto / 2};
    return {0, resto};
}

// Widths and W come in twips. The total is summed in twips and only the finished indents are
// converted, so the rounding of each column to pixels does not add up in the margins.
QTextTableFormat FormatoDaTabela(const QList<int>& larguras, int alinhamento, int W) {
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setCellPadding(0);
    QList<QTextLength> restricoes;
    int T = 0;
    for (int l : larguras) {
        restricoes.append(QTextLength(QTextLength::FixedLength, TwipsParaPixels(l)));
        T += l;
    }
    tf.setColumnWidthConstraints(restricoes);
    const auto [esquerda, direita] = Recuos(alinhamento, W, T);
    tf.setLeftMargin(TwipsParaPixels(esquerda));
    tf.setRightMargin(TwipsParaPixels(direita));
    return tf;
}

// A table written into a report's composition goes straight where it belongs: the composition is never laid out
// while it grows, and copying each table in would make Qt look through the whole composition for its tables once per
// table. Into any other document a table is composed in a document of its own, which has no layout, and put there at
// once: in a document laid out on screen every change of a cell lays the whole table out again.
class TRascunhoDeTabela {
public:
    TRascunhoDeTabela(QTextCursor& destino, bool direto) : destino_(destino), direto_(direto) {
        // The separate document starts with a default font of its own, so it takes the
        // destination's before anything is composed in it.
        if (!direto_) rascunho_.setDefaultFont(destino.document()->defaultFont());
    }
    QTextTable* Cria(int linhas, int colunas, const QTextTableFormat& formato) {
        // insertTable leaves the cursor inside the first cell. In the direct case that is the
        // caller's own cursor, which stays in the table until Insere moves it out; nothing else
        // may be written through it in between.
        if (direto_) return tabela_ = destino_.insertTable(linhas, colunas, formato);
        QTextCursor c(&rascunho_);
        return tabela_ = c.insertTable(linhas, colunas, formato);
    }
    // Puts the table at the cursor (or leaves the cursor after it) and, after it, white, no space around, and one
    // blank paragraph.
    void Insere(QTextCursor& cursor) {
        if (direto_) {
            // lastPosition is still inside the table's frame; one further is the paragraph that
            // follows the table.
            cursor.setPosition(tabela_->lastPosition() + 1);
        } else {
            QTextCursor todo(&rascunho_);
            todo.select(QTextCursor::Document);
            cursor.insertFragment(QTextDocumentFragment(todo));
        }
        // The paragraph after the table may carry the look of what was written before, so its
        // background and margins are set outright. insertBlock then copies this block format to
        // the new paragraph, where the caller goes on writing.
        QTextBlockFormat b = cursor.blockFormat();
        b.setBackground(Qt::white);
        b.setTopMargin(0);
        b.setBottomMargin(0);
        cursor.setBlockFormat(b);
        cursor.insertText(QStringLiteral(" "));
        cursor.insertBlock();
    }

private:
    // Only a reference is kept: the cursor has to outlive this object.
    QTextCursor& destino_;
    bool direto_;
    QTextTable* tabela_ = nullptr;
    QTextDocument rascunho_;
};

} // namespace

// The report is composed straight in the body of the page's document, which lays nothing out and keeps quiet while
// the report grows (EscritaNoLugar): a document shown on screen is laid out again after every change,
// and a report changes it once per row or card; and a report composed apart cost as much again to copy in.
//
// The whole composition is one edit: Qt looks through a document for its tables when an edit ends, all of it each
// time, and a report adds a table per card or sub-table part. The writer's tables go straight into it (compondo_).
struct TRelatorioDeRegistros::TComposicao {
    // Members are initialised in the order they are declared: the body first, then the in-place
    // writing over it, then the cursor whose edit block opens last. The flag is a reference to the
    // report's compondo_, so from here on the report's table writers insert straight into the
    // body.
    explicit TComposicao(DocumentoRico& Destino, bool& Compondo)
        : Documento(*Destino.corpo()), compondo_(Compondo), escrita_(std::in_place, Documento), edicao_(&Documento) {
        edicao_.beginEditBlock();
        compondo_ = true;
    }
    // Covers leaving the scope before concluiDocumento: the edit block is closed and the report's
    // flag lowered. The members are destroyed after this body, so the in-place writing ends after
    // the edit does, the same order as in Entrega.
    ~TComposicao() { Conclui(); }
    // The edit ended: the composition is complete and may be measured and broken into pages.
    void Conclui() {
        // May be called more than once, by concluiDocumento, by Entrega and by the destructor; the
        // flag makes sure endEditBlock runs once for the single beginEditBlock.
        if (!compondo_) return;
        compondo_ = false;
        edicao_.endEditBlock();
    }
    // Measured and broken into pages, the body goes to what shows it.
    void Entrega() {
        Conclui();
        escrita_.reset();
    }
    QTextDocument& Documento;

private:
    bool& compondo_;
    std::optional<EscritaNoLugar> escrita_;
    QTextCursor edicao_;
};

namespace {

void LinhaDeInterrupcao(QTextCursor& cursor) {
    QTextCharFormat f = cursor.charFormat();
    f.setFontWeight(QFont::Bold);
    f.setFontItalic(true);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("- - - - - - - Interrompido pelo usuário  - - - - - -"), f);
    cursor.insertBlock();
}

} // namespace

// A steady clock does not jump when the system time is changed. Its starting point is arbitrary,
// so only the difference between two readings means something.
qint64 MilissegundosDoRelogioMonotonico() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Fills sub-tables with columns from left to right, each entry holding 1-based column numbers, 0
// for the number column, and -1 for unused places. With four columns of 3000, W = 9000 and a
// Reserva of 600, 7800 are free; two columns leave 1800, so the third starts a new sub-table: {0,
// 1, 2} and {0, 3, 4}, if the column limit allows three entries. The limit counts the number
// column too. A last entry holding only -1 is always added, so callers take one off the size to
// get the number of sub-tables.
tSubTabelasDinamica DivideEmSubTabelas(const std::vector<int>& Larguras, int W, bool Numerar, int Reserva) {
    tSubTabelasDinamica r;
    const int V = int(Larguras.size());
    int proxima = 0;
    while (proxima < V) {
        tSubTabela e;
        e.fill(-1);
        int k = 0;
        if (Numerar) e[size_t(k++)] = 0;
        int A = W - (Numerar ? 2 * Reserva : 0);
        const int inicio = proxima;
        // The comparison is strict: a column that would use up exactly what is left goes to the
        // next sub-table. With W = 9000 and no numbering, columns of 5000 and 4000 end up apart.
        while (proxima < V && k < MaximoDeColunasNaSubTabela && A - Larguras[size_t(proxima)] > 0) {
            A -= Larguras[size_t(proxima)];
            e[size_t(k++)] = proxima + 1;
            ++proxima;
        }
        // A column wider than the page stands alone rather than never being placed.
        if (proxima == inicio) e[size_t(k++)] = ++proxima;
        r.push_back(e);
    }
    tSubTabela reserva;
    reserva.fill(-1);
    r.push_back(reserva);
    return r;
}

// Reads up to the first -1, or the whole entry when it is full. The closing entry of
// DivideEmSubTabelas therefore gives an empty list, which EscreveTabelaDeRegistros takes as
// nothing to write.
std::vector<int> ColunasDaSubTabela(const tSubTabela& Entrada) {
    std::vector<int> c;
    for (int32_t n : Entrada) {
        if (n == -1) break;
        c.push_back(n);
    }
    return c;
}

int TRelatorioDeRegistros::pixelsParaTwips(int Pixels) const {
    // An inch is 1440 twips, so 100 pixels at 96 per inch are 1500 twips. Without a view, or with
    // a resolution that is not positive, 96 is assumed. The product is made in 64 bits because
    // 1440 times a pixel count passes the range of int at about 1.49 million pixels; the division
    // drops the fraction.
    const int ppp = Visao && Visao->PixelsPorPolegada > 0 ? Visao->PixelsPorPolegada : 96;
    return int(int64_t(Pixels) * 1440 / ppp);
}

int TRelatorioDeRegistros::LarguraDaColunaEmTwips(int Coluna) const {
    // Columns count from 1 here while the vector counts from 0. Column 0, the number column, and
    // numbers out of range have no width in the view and give 0.
    if (!Visao || Coluna < 1 || Coluna > Visao->CamposVisiveis()) return 0;
    return pixelsParaTwips(Visao->Colunas[size_t(Coluna - 1)].Largura);
}

int TRelatorioDeRegistros::LarguraDoTextoEmTwips(const QString& Texto, const tFonteComFundo& Fonte) const {
    // A report measures every value of every card: the metrics of each font are made once.
    const auto chave = std::make_tuple(Fonte.Nome, Fonte.Tamanho, Fonte.Estilo & (fsBold | fsItalic));
    // The key holds only name, size, bold and italic: underline, strikeout and colours do not
    // change how far the text advances, so fonts that differ in those share one entry.
    auto m = metricas_.find(chave);
    if (m == metricas_.end()) {
        QFont f(Fonte.Nome.isEmpty() ? QStringLiteral("Arial") : Fonte.Nome);
        f.setPointSize(Fonte.Tamanho > 0 ? Fonte.Tamanho : 10);
        f.setBold(Fonte.Estilo & fsBold);
        f.setItalic(Fonte.Estilo & fsItalic);
        m = metricas_.emplace(chave, QFontMetrics(f)).first;
    }
    return pixelsParaTwips(m->second.horizontalAdvance(Texto));
}

// The width between the margins, compared by the callers with column widths in twips. It reads the
// document's page, so the report's page settings must have been applied to the document first.
int TRelatorioDeRegistros::LarguraUtilDaPagina(const DocumentoRico& Documento) {
    const ConfiguracaoPagina& p = Documento.pagina;
    return p.larguraEfetiva() - p.margemEsquerda - p.margemDireita;
}

// Column 0 takes LarguraDoNumero as it stands because the caller has already added the padding of
// both sides; the other columns get theirs here.
int TRelatorioDeRegistros::larguraDaColunaComEspaco(int Coluna, int LarguraDoNumero) const {
    return Coluna == 0 ? LarguraDoNumero : LarguraDaColunaEmTwips(Coluna) + 2 * EspacoHorizontalDaCelula;
}

// ---------------------------------------------------------------------------------------------------------------
// Cell attributes

tAtributosDaCelulaBD TRelatorioDeRegistros::AtributosCelulaTabela(int c, int r) const {
    const TLayoutRelatorioBD& L = layout_;
    const tLayoutTabelaBD& T = L.Tabela;
    tAtributosDaCelulaBD a;
    const TColunaDaVisao* col =
        Visao && c >= 1 && c <= Visao->CamposVisiveis() ? &Visao->Colunas[size_t(c - 1)] : nullptr;
    // Row 0 is the title row and col is null for the number column, so the corner cell takes the
    // view's index font and fixed colour when the grid's colours are used. TextoEmPreto comes
    // after the font is chosen, since copying a font would bring its own colour back. Alinhamento
    // holds paragraph codes here: 1 is centre and 2 is right.
    if (r == 0) {
        if (T.CoresFundoPlanilha)
            a.Fonte = col ? col->FonteTitulo : Visao ? Visao->FonteIndices : tFonteComFundo();
        else
            a.Fonte = ModoDaPagina == VistaTabela ? T.FonteTitulos : L.Fichas.FonteNomes;
        if (T.CoresFundoPlanilha && !col && Visao) a.Fonte.CorDeFundo = Visao->CorFixa;
        if (T.TextoEmPreto) a.Fonte.Cor = CorPreta;
        a.Alinhamento = 1;
    } else if (col) {
        a.Fonte = col->FonteDados;
        if (T.TextoEmPreto) a.Fonte.Cor = CorPreta;
        if (T.CoresFundoPlanilha) {
            a.Fonte.CorDeFundo = col->FonteDados.CorDeFundo;
            // Odd records (1, 3, 5...) get the adjusted background and even ones keep the column's
            // own. A contrast of 100 means no banding and skips the adjustment.
            if (r % 2 == 1 && Visao->ContrasteZebrado != 100)
                a.Fonte.CorDeFundo = AjustaLuminosidade(a.Fonte.CorDeFundo, Visao->ContrasteZebrado);
        } else {
            a.Fonte.CorDeFundo = CorBranca;
        }
        a.Alinhamento = AlinhamentoDoParagrafo(col->Alinhamento);
    } else {
        a.Fonte = T.FonteNumeracao;
        a.Alinhamento = 2;
    }
    if (Visao) a.AlturaMinima = pixelsParaTwips(r == 0 ? Visao->AlturaDoTitulo : Visao->AlturaDaLinha);
    // Only the colour is decided here. Which sides are drawn depends on the cell's place in its
    // table, so the writers set Bordas themselves.
    a.CorDaBorda = T.Bordas ? T.CorLinhas : CorBranca;
    return a;
}

tAtributosDaCelulaBD TRelatorioDeRegistros::AtributosCelulaFicha(int c, bool Titulo) const {
    const TLayoutRelatorioBD& L = layout_;
    const tLayoutFichasBD& F = L.Fichas;
    tAtributosDaCelulaBD a;
    const TColunaDaVisao* col =
        Visao && c >= 1 && c <= Visao->CamposVisiveis() ? &Visao->Colunas[size_t(c - 1)] : nullptr;
    // The writer passes -1 for the row that carries the card's number; a column outside the
    // visible ones is given the same numbering font.
    if (c == -1 || !col) {
        a.Fonte = F.FonteNumeracao;
    } else if (Titulo) {
        a.Fonte =
            F.CoresPlanilha ? col->FonteTitulo : (ModoDaPagina == VistaTabela ? L.Tabela.FonteTitulos : F.FonteNomes);
        if (F.TextoEmPreto) a.Fonte.Cor = CorPreta;
    } else {
        a.Fonte = col->FonteDados;
        if (F.TextoEmPreto) a.Fonte.Cor = CorPreta;
        // Cards have no banding.
        a.Fonte.CorDeFundo = F.CoresPlanilha ? col->FonteDados.CorDeFundo : CorBranca;
    }
    if (Visao) a.AlturaMinima = pixelsParaTwips(Titulo ? Visao->AlturaDoTitulo : Visao->AlturaDaLinha);
    a.CorDaBorda = F.Bordas ? F.CorLinhas : CorBranca;
    return a;
}

tAtributosDaCelulaBD TRelatorioDeRegistros::AtributosDaCelulaDaGrade(int c, int r) const {
    const tLayoutTabelaBD& T = layout_.Tabela;
    tAtributosDaCelulaBD a;
    const TColunaDaVisao* col =
        Visao && c >= 1 && c <= Visao->CamposVisiveis() ? &Visao->Colunas[size_t(c - 1)] : nullptr;
    // Titles and numbers are worked out here, but a data cell is handed to AtributosCelulaTabela,
    // so the grid shows the same fonts and banding as the report. Only that path fills in the
    // least height and the border colour; the other cells keep the defaults of the structure.
    if (r == 0) {
        if (col) a.Fonte = col->FonteTitulo;
        if (T.TextoEmPreto) a.Fonte.Cor = CorPreta;
        a.Fonte.CorDeFundo = T.CoresFundoPlanilha && col ? col->FonteTitulo.CorDeFundo : CorBranca;
        a.Alinhamento = 1;
    } else if (col) {
        a = AtributosCelulaTabela(c, r);
    } else if (Visao) {
        a.Fonte = Visao->FonteIndices;
        a.Fonte.CorDeFundo = !T.CoresFundoPlanilha    ? CorBranca
                             : Visao->FormatoEspecial ? layout_.Fichas.FonteNumeracao.CorDeFundo
                                                      : Visao->CorFixa;
        a.Alinhamento = 2;
    }
    return a;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

namespace {

// The formats of a report's cells, made once for each look a cell takes in a table: a table of 2,000 records has a
// few looks and tens of thousands of cells, and setting a cell's formats property by property, for every cell, cost
// about as much as putting the formats into the table.
struct TFormatosDaCelula {
    QTextTableCellFormat celula;
    QTextBlockFormat paragrafo;
    QTextCharFormat letra;
};

TFormatosDaCelula CriaFormatosDaCelula(const tAtributosDaCelulaBD& A, const QTextCursor& InicioDaCelula,
                                       const QTextTableCell& Celula) {
    TFormatosDaCelula r;
    QTextTableCellFormat& cf = r.celula;
    cf = Celula.format().toTableCellFormat();
    // The cell's own place in its table is no part of its look; setting the format keeps the place.
    cf.clearProperty(QTextFormat::ObjectIndex);
    cf.setBackground(CorParaQColor(A.Fonte.CorDeFundo));
    cf.setLeftPadding(TwipsParaPixels(EspacoHorizontalDaCelula));
    cf.setRightPadding(TwipsParaPixels(EspacoHorizontalDaCelula));
    cf.setTopPadding(TwipsParaPixels(EspacoVerticalDaCelula));
    cf.setBottomPadding(TwipsParaPixels(EspacoVerticalDaCelula));
    // Only a side drawn carries a border: a side left unset has none (the table has no border of its own), and
    // Qt copies every property of a cell's format each time its layout asks for it, several times per cell.
    const QBrush borda(CorParaQColor(A.CorDaBorda));
    // BordaLigada is a switch for the whole cell: without it no side is drawn, whatever the other
    // bits say, and with it alone no side is drawn either. The writers use the second case for
    // cells that should stay without lines.
    const bool ligadas = A.Bordas & BordaLigada;
    using P = QTextFormat;
    static const struct {
        int bit;
        P::Property largura, pincel, estilo;
    } lados[] = {
        {BordaEsquerda, P::TableCellLeftBorder, P::TableCellLeftBorderBrush, P::TableCellLeftBorderStyle},
        {BordaSuperior, P::TableCellTopBorder, P::TableCellTopBorderBrush, P::TableCellTopBorderStyle},
        {BordaInferiorBD, P::TableCellBottomBorder, P::TableCellBottomBorderBrush, P::TableCellBottomBorderStyle},
        {BordaDireitaBD, P::TableCellRightBorder, P::TableCellRightBorderBrush, P::TableCellRightBorderStyle},
    };
    for (const auto& l : lados) {
        if (!ligadas || !(A.Bordas & l.bit)) continue;
        cf.setProperty(l.largura, 1.0);
        cf.setProperty(l.pincel, borda);
        cf.setProperty(l.estilo, int(QTextFrameFormat::BorderStyle_Solid));
    }
    // The row takes the largest least height of its cells.
    if (A.AlturaMinima > 0) cf.setProperty(PropAlturaMinimaDaLinha, A.AlturaMinima);

    r.paragrafo = InicioDaCelula.blockFormat();
    r.paragrafo.setAlignment(A.Alinhamento == 1   ? Qt::AlignHCenter
                             : A.Alinhamento == 2 ? Qt::AlignRight
                                                  : Qt::AlignLeft);
    r.paragrafo.setTopMargin(0);
    r.paragrafo.setBottomMargin(0);
    // The letters get no background of their own, as the colour already fills the whole cell.
    r.letra = FormatoDaFonte(A.Fonte, false);
    return r;
}

// Keeps the formats made so far, one per distinct set of attributes, and serves a single table.
// The key must list every attribute CriaFormatosDaCelula reads: one left out would make cells of
// different looks share the first one's format. References returned stay valid while entries are
// added, as a map does not move its elements.
class TFormatosDasCelulas {
public:
    const TFormatosDaCelula& Para(const tAtributosDaCelulaBD& A, const QTextCursor& InicioDaCelula,
                                  const QTextTableCell& Celula) {
        const auto chave = std::make_tuple(A.Fonte.Nome, A.Fonte.Tamanho, A.Fonte.Estilo, A.Fonte.Cor,
                                           A.Fonte.CorDeFundo, A.Alinhamento, A.AlturaMinima, A.CorDaBorda, A.Bordas);
        auto it = formatos_.find(chave);
        if (it == formatos_.end()) it = formatos_.emplace(chave, CriaFormatosDaCelula(A, InicioDaCelula, Celula)).first;
        return it->second;
    }

private:
    std::map<std::tuple<QString, int, uint8_t, TCor, TCor, int, int, TCor, int>, TFormatosDaCelula> formatos_;
};

void EscreveNaCelula(QTextTable* Tabela, int Linha, int Coluna, QString Texto, const tAtributosDaCelulaBD& A,
                     const TMarcasDasCaixas& Marcas, TFormatosDasCelulas& Formatos) {
    QTextTableCell celula = Tabela->cellAt(Linha, Coluna);
    QTextCursor cur = celula.firstCursorPosition();
    const TFormatosDaCelula& f = Formatos.Para(A, cur, celula);
    celula.setFormat(f.celula);

    // The pair goes first: replacing lone carriage returns before it would turn each \r\n into two
    // line breaks.
    Texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Texto.replace(QChar('\r'), QChar('\n'));
    const bool marcado = Texto.startsWith(CodigoMarcado), desmarcado = Texto.startsWith(CodigoDesmarcado);
    // A cell beginning with one of the check box codes has that one character exchanged for the
    // mark. This comes before the cut to 256 characters, so the mark counts towards the limit.
    if (marcado || desmarcado) Texto.replace(0, 1, marcado ? Marcas.MarcaMarcada : Marcas.MarcaDesmarcada);
    Texto = Texto.left(256);
    // insertText starts a new paragraph at a line feed. A line separator breaks the line inside
    // the same paragraph, so the cell keeps a single block and the format set just below covers
    // all of it.
    Texto.replace(QChar('\n'), QChar::LineSeparator);

    cur.setBlockFormat(f.paragrafo);
    const QTextCharFormat& formato = f.letra;
    // Only the first character is written in the marks' font, the rest of the text in the cell's
    // own. With no font named for the marks, everything goes in the cell's font.
    if ((marcado || desmarcado) && !Marcas.FonteDasMarcas.isEmpty() && !Texto.isEmpty()) {
        QTextCharFormat simbolo = formato;
        simbolo.setFontFamilies({Marcas.FonteDasMarcas});
        cur.insertText(Texto.left(1), simbolo);
        cur.insertText(Texto.mid(1), formato);
    } else {
        cur.insertText(Texto, formato);
    }
}

} // namespace

// Writes the title row and records 1 to n for the columns of one sub-table, so the table has n + 1
// rows and row r is record r. An empty entry or a missing view writes nothing, not even the blank
// paragraph after the table.
void TRelatorioDeRegistros::EscreveTabelaDeRegistros(QTextCursor& Cursor, int Alinhamento, int n,
                                                     const tSubTabela& Entrada) {
    const std::vector<int> colunas = ColunasDaSubTabela(Entrada);
    if (colunas.empty() || !Visao) return;
    const tLayoutTabelaBD& T = layout_.Tabela;
    const int k = int(colunas.size());
    // DivideEmSubTabelas puts column 0 first or not at all, so the first entry tells whether the
    // rows are numbered.
    const bool numerada = colunas.front() == 0;
    const int larguraDoNumero =
        numerada ? LarguraDoTextoEmTwips(ReservaDeNumeros(n + 1), T.FonteNumeracao) + 2 * EspacoHorizontalDaCelula : 0;
    QList<int> larguras;
    for (int c : colunas) larguras.append(larguraDaColunaComEspaco(c, larguraDoNumero));
    TRascunhoDeTabela rascunho(Cursor, compondo_);
    QTextTable* tabela = rascunho.Cria(n + 1, k, FormatoDaTabela(larguras, Alinhamento, UltimaLarguraUtil));
    TFormatosDasCelulas formatos;
    TServicos& s = Servicos();
    for (int r = 0; r <= n; ++r) {
        for (int p = 0; p < k; ++p) {
            const int c = colunas[size_t(p)];
            tAtributosDaCelulaBD a = AtributosCelulaTabela(c, r);
            // The bottom side is added only in the last row and the right side only in the last
            // column, so that the inner lines are not asked for by both neighbours. The corner
            // above the numbers is assigned last because it replaces what was gathered and is left
            // with no side drawn.
            if (T.Bordas) {
                a.Bordas = BordasDaCelula;
                if (r == n) a.Bordas |= BordaInferiorBD;
                if (p == k - 1) a.Bordas |= BordaDireitaBD;
                if (numerada && r == 0 && c == 0) a.Bordas = BordaLigada;
            }
            EscreveNaCelula(tabela, r, p, TextoDaCelulaDaTabela(*Visao, c, r), a, Marcas, formatos);
        }
        // The count runs on through all sub-tables, title rows included, and only a third of it is
        // shown. With 900 records in 2 sub-tables the total is 1800 steps; writing reaches 1802 /
        // 3 = 600 and concluiDocumento takes the bar to 1800 after pagination.
        s.AtualizaProgresso(++progresso_ / 3);
    }
    rascunho.Insere(Cursor);
}

// Writes one record as a table of two columns, title and value, with one row per field and, if
// cards are numbered, a row for the number on top. F is the number of fields, held within the
// visible columns. Numero is what is printed, Registro the record read.
void TRelatorioDeRegistros::EscreveFichaDoRegistro(QTextCursor& Cursor, int Alinhamento, bool EmBranco, int F,
                                                   int Numero, int Registro) {
    if (!Visao) return;
    const tLayoutFichasBD& L = layout_.Fichas;
    F = std::clamp(F, 0, Visao->CamposVisiveis());
    auto titulo = [&](int i) {
        QString t = Visao->Colunas[size_t(i - 1)].Titulo;
        return t.replace(QChar('\r'), QStringLiteral(" ··· "));
    };
    // Least widths in twips; each column grows to its longest text with two underscores of slack.
    // The record's values are measured even when EmBranco is set, so a blank card comes out as
    // wide as the filled one.
    int larguraTitulo = 1700, larguraValor = 2840;
    for (int i = 1; i <= F; ++i) {
        larguraTitulo = std::max(larguraTitulo, LarguraDoTextoEmTwips(titulo(i) + QStringLiteral("__"),
                                                                      AtributosCelulaFicha(i, true).Fonte));
        larguraValor = std::max(larguraValor,
                                LarguraDoTextoEmTwips(TextoDaCelulaDaTabela(*Visao, i, Registro) + QStringLiteral("__"),
                                                      AtributosCelulaFicha(i, false).Fonte));
    }
    const int primeira = L.NumerarFichas ? 1 : 0;
    const int linhas = primeira + F;
    // With no fields and no number row there is nothing to write, and a table cannot be made with
    // zero rows.
    if (linhas == 0) return;
    TRascunhoDeTabela rascunho(Cursor, compondo_);
    QTextTable* tabela =
        rascunho.Cria(linhas, 2, FormatoDaTabela({larguraTitulo, larguraValor}, Alinhamento, UltimaLarguraUtil));
    TFormatosDasCelulas formatos;
    const int ultima = linhas - 1;
    if (L.NumerarFichas) {
        // The number sits in the left or right cell. The other cell of the row is white and has no
        // top or sides, so the number looks like a tab above the card. If the card has no fields
        // this row is also the last, and both cells get the bottom line.
        const int colunaDoNumero = L.NumeroADireita ? 1 : 0;
        for (int p = 0; p < 2; ++p) {
            tAtributosDaCelulaBD a = AtributosCelulaFicha(-1, false);
            const bool doNumero = p == colunaDoNumero;
            if (!doNumero) a.Fonte.CorDeFundo = CorBranca;
            if (L.Bordas) {
                a.Bordas = doNumero ? BordasDaCelula | BordaDireitaBD : BordaLigada;
                if (ultima == 0) a.Bordas |= BordaInferiorBD;
            }
            // A Numero of 0 leaves the cell empty, which is how EscreveFichaAtual writes a card
            // without a number.
            EscreveNaCelula(tabela, 0, p, doNumero && Numero > 0 ? QString::number(Numero) : QString(), a, Marcas,
                            formatos);
        }
    }
    for (int i = 1; i <= F; ++i) {
        const int linha = primeira + i - 1;
        for (int p = 0; p < 2; ++p) {
            tAtributosDaCelulaBD a = AtributosCelulaFicha(i, p == 0);
            if (L.Bordas) {
                a.Bordas = BordasDaCelula;
                if (linha == ultima) a.Bordas |= BordaInferiorBD;
                if (p == 1) a.Bordas |= BordaDireitaBD;
            }
            const QString texto = p == 0     ? titulo(i)
                                  : EmBranco ? QString()
                                             : TextoDaCelulaDaTabela(*Visao, i, Registro);
            EscreveNaCelula(tabela, linha, p, texto, a, Marcas, formatos);
        }
    }
    rascunho.Insere(Cursor);
}

void TRelatorioDeRegistros::EscreveFichaAtual(const DocumentoRico& Documento, QTextCursor& Cursor, bool EmBranco) {
    // Returning when there are no records also protects the clamp below, whose result is undefined
    // if its upper bound, then 0, were under 1.
    if (!Visao || !Visao->Tabela || Visao->NumeroDeRegistros() == 0) return;
    // The card's indents come from this width, which may still be that of another document's
    // report.
    UltimaLarguraUtil = LarguraUtilDaPagina(Documento);
    EscreveFichaDoRegistro(Cursor, layout_.Fichas.Alinhamento, EmBranco, Visao->CamposVisiveis(), 0,
                           std::clamp(RegistroAtual, 1, Visao->NumeroDeRegistros()));
}

void TRelatorioDeRegistros::EscreveCabecalhoDoRelatorio(QTextCursor& Cursor, bool Tabela) {
    const TLayoutRelatorioBD& L = layout_;
    const bool nome = Tabela ? L.Tabela.NomeBD : L.Fichas.NomeBD;
    const bool numero = Tabela ? L.Tabela.NumeroRegistros : L.Fichas.NumeroRegistros;
    const bool data = Tabela ? L.Tabela.DataHora : L.Fichas.DataHora;
    const bool soData = Tabela ? L.Tabela.ApenasData : L.Fichas.ApenasData;
    const bool usuario = Tabela ? L.Tabela.NomeUsuario : L.Fichas.NomeUsuario;
    const QTextCharFormat rotulo = FormatoDaFonte(Tabela ? L.Tabela.FonteCabecalho : L.Fichas.FonteCabecalho, true);
    const QTextCharFormat valor = FormatoDaFonte(Tabela ? L.Tabela.FonteDestaques : L.Fichas.FonteDestaques, true);
    QTextBlockFormat b = Cursor.blockFormat();
    b.setAlignment(Qt::AlignLeft);
    b.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    b.setBottomMargin(TwipsParaPixels(28));
    Cursor.setBlockFormat(b);
    Cursor.setCharFormat(rotulo);
    // Writes a label and its value and opens the next paragraph. The label's format is set again
    // before insertBlock, so the new line does not start with the value's look.
    auto linha = [&](const QString& r, const QString& v) {
        Cursor.insertText(r, rotulo);
        Cursor.insertText(v, valor);
        Cursor.setCharFormat(rotulo);
        Cursor.insertBlock();
    };
    if (nome) linha(QStringLiteral("Banco de dados: "), (Visao ? Visao->NomeDoBanco : QString()) + QChar(' '));
    if (numero)
        linha(QStringLiteral("Número de registros selecionados: "),
              QString::number(Visao ? Visao->NumeroDeRegistros() : 0) + QChar(' '));
    if (data) {
        const double agora = Visao ? Visao->Agora : 0.0;
        const QString dia = DataParaQDate(agora).toString(QStringLiteral("dd/MM/yyyy"));
        if (soData) {
            linha(QStringLiteral("Relatório gerado em: "), dia + QChar(' '));
        } else {
            // Date and time share one line: the label and the day are inserted without a paragraph
            // break, and the call for the hour ends the line.
            QString hora;
            HoraParaTexto(2, hora, agora);
            Cursor.insertText(QStringLiteral("Relatório gerado em: "), rotulo);
            Cursor.insertText(dia, valor);
            linha(QStringLiteral(" às "), hora + QChar(' '));
        }
    }
    if (usuario) linha(QStringLiteral("Operador: "), (Visao ? Visao->Usuario : QString()) + QChar(' '));
    // Each new paragraph inherited the 28 twips below it; the one left open after the last line is
    // not part of the header and goes back to 0.
    b = Cursor.blockFormat();
    b.setBottomMargin(0);
    Cursor.setBlockFormat(b);
}

void AplicaPaginaDoRelatorioDeRegistros(const TConfiguracaoRelatorio& Configuracao, DocumentoRico& Documento) {
    const ConfiguracaoPagina& p = Configuracao.Pagina;
    AplicaMargensAoDocumento(p, &Documento);
    Documento.pagina.larguraPapel = p.larguraPapel;
    Documento.pagina.alturaPapel = p.alturaPapel;
}

void TRelatorioDeRegistros::preparaDocumento(DocumentoRico& Documento, bool CabecalhoDaPagina, bool RodapeDaPagina) {
    // Clearing comes first, so that the header, footer and page settings are put into the emptied
    // document. The callback comes last: it finds the page fully set and none of the report
    // written yet.
    Documento.limpa();
    configuracao_.CopiaCabecalhoERodapeParaDocumento(Documento, CabecalhoDaPagina, RodapeDaPagina);
    AplicaPaginaDoRelatorioDeRegistros(configuracao_, Documento);
    // Text measured without hinting wraps the same way at every zoom and on paper; the pages are the writer's
    // from the start, so that an editor showing the document lays it out once it is written.
    Documento.corpo()->setUseDesignMetrics(true);
    Documento.definePaginasProprias(true);
    if (DocumentoPreparado) DocumentoPreparado(Documento);
}

// The order matters: the edit must end before the body is measured, and the body must be paginated
// before it is handed over. The page count is kept aside across Entrega and set again after it.
void TRelatorioDeRegistros::concluiDocumento(DocumentoRico& Documento, TComposicao& Composicao) {
    Composicao.Conclui();
    concluiDocumento(Documento, Composicao.Documento);
    // The body goes to what shows it, which lays it out from the top as it is asked for (the page shown, the pages
    // counted): a report written to a file is never laid out. Handed over, the body tells its change, which clears
    // the pages counted.
    const int paginas = Documento.paginasDoEscritor();
    Composicao.Entrega();
    Documento.definePaginasDoEscritor(paginas);
    // On the page the user waits only for the pages shown at once; the rest is laid out in the background, and
    // whatever needs a page further down lays out as far as it first.
    constexpr int PaginasAVista = 3;
    DispoeAosPoucos(Composicao.Documento, std::min(paginas, PaginasAVista));
    // Samples set the step count to 0 and so leave the progress bar alone. For full reports this
    // fills the bar, which writing took to about a third.
    if (passosDaEscrita_ > 0) Servicos().AtualizaProgresso(passosDaEscrita_);
    passosDaEscrita_ = 0;
}

void TRelatorioDeRegistros::concluiDocumento(DocumentoRico& Documento, QTextDocument& Composicao) {
    // Where a page breaks depends on how tall the rows are, so their heights are fixed before the
    // body is broken into pages.
    FixaAlturasDasLinhas(Composicao);
    Documento.definePaginasDoEscritor(
        QuebraEmPaginasSemCopia(Composicao, Documento.larguraDoCorpo(), Documento.alturaDoCorpo()));
}

// Returns true only if the user confirms; the report then ends with the interruption line and the
// caller leaves its loop. With any other answer the request is cleared, or the next check would
// ask the same question again.
bool TRelatorioDeRegistros::interrompe(const QString& Texto, QTextCursor& Cursor) {
    TServicos& s = Servicos();
    if (s.MensagemDlg(Texto, mtConfirmation, mbYes | mbNo | mbCancel) == mrYes) {
        LinhaDeInterrupcao(Cursor);
        return true;
    }
    s.DefineProgressoInterrompido(false);
    return false;
}

void TRelatorioDeRegistros::mensagemSemRegistros() {
    const QString texto = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;"
        "\\red75\\green98\\blue227;}\\viewkind4\\uc1\\pard\\sb114\\sa114\\cf1\\lang1046\\b\\fs22 N\\'e3o h\\'e1 "
        "registros para serem mostrados no relat\\'f3rio\\b0 . \\par \\pard\\sa114 O banco de dados pode estar vazio "
        "(sem dados) ou pode ter sido aplicado um filtro que ocultou todos os registros. \\par \\pard\\sl252\\slmult0 "
        "Se o banco de dados n\\'e3o estiver vazio (se o banco de dados possuir registros, mesmo que estejam "
        "ocultos), recomenda-se retirar os filtros usando a \\b op\\'e7\\'e3o de menu: \\par "
        "\\pard\\sl252\\slmult0\\qc\\cf2 [Dados]\\b0  \\b [[xx_CAMPO_xx]] \\par \\pard\\cf1\\b0 antes de aplicar um "
        "novo "
        "filtro de dados. \\par }");
    tPedidoMensagem p =
        PedidoMensagemFormatada(QStringLiteral(" Não há dados selecionados para mostrar no relatório "), texto, 740, 6,
                                {QStringLiteral("Fechar esta mensagem")}, 0, {mrOk}, true, {LegendaMostraTodos});
    // A glyph of the shared list: the button list holds only 32.
    p.GlifosDoPrograma = gpGlifos;
    p.Imagens = {547};
    Servicos().Mensagem(p);
}

void TRelatorioDeRegistros::escreveBlocoDeCabecalho(QTextCursor& Cursor, bool Tabela) {
    EscreveCabecalhoDoRelatorio(Cursor, Tabela);
    // The header's formats carry a background of their own. White is set before the empty
    // paragraph so that the colour does not run on into what follows.
    QTextCharFormat branco = Cursor.charFormat();
    branco.setBackground(Qt::white);
    Cursor.setCharFormat(branco);
    Cursor.insertBlock();
}

bool TRelatorioDeRegistros::GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Amostra, bool JaEscrito,
                                                      bool Cabecalho, bool CabecalhoDaPagina, bool RodapeDaPagina) {
    // A report already up to date is left untouched. True is returned on every path, also after an
    // interruption or with no records, so the caller then regards the report as written.
    if (JaEscrito) return true;
    const tLayoutTabelaBD& T = layout_.Tabela;
    TServicos& s = Servicos();
    const int R = Visao && Visao->Tabela ? Visao->NumeroDeRegistros() : 0;
    const int V = Visao ? Visao->CamposVisiveis() : 0;

    // The columns are split by the page's usable width, so the page is applied before measuring.
    // preparaDocumento applies it once more after clearing the document.
    AplicaPaginaDoRelatorioDeRegistros(configuracao_, Documento);
    UltimaLarguraUtil = LarguraUtilDaPagina(Documento);
    UltimaReserva = 0;
    if (T.NumerarRegistros && Visao)
        UltimaReserva =
            LarguraDoTextoEmTwips(ReservaDeNumeros(R) + QChar('_'), Visao->FonteIndices) + 2 * EspacoHorizontalDaCelula;
    std::vector<int> larguras;
    for (int c = 1; c <= V; ++c) larguras.push_back(LarguraDaColunaEmTwips(c));
    UltimasSubTabelas = DivideEmSubTabelas(larguras, UltimaLarguraUtil, T.NumerarRegistros, UltimaReserva);
    // The closing entry of -1 is not a sub-table. With no visible columns this is 0 and the loop
    // below does not run.
    const int subTabelas = int(UltimasSubTabelas.size()) - 1;

    preparaDocumento(Documento, CabecalhoDaPagina, RodapeDaPagina);
    TComposicao composicao(Documento, compondo_);
    QTextCursor cursor(&composicao.Documento);
    progresso_ = 0;
    passosDaEscrita_ = Amostra ? 0 : qint64(R) * subTabelas;
    if (!Amostra) {
        s.IniciaProgresso(QStringLiteral("Gerando relatório tipo planilha  ..."), passosDaEscrita_, true);
        s.InformaProgresso(QStringLiteral("Imprimir ") + QString::number(R) + QStringLiteral(" registros"));
        s.Pausa(600);
    }
    if (Cabecalho) escreveBlocoDeCabecalho(cursor, true);
    if (R > 0) {
        // A sample shows at most 15 records and the first two sub-tables. It opens no progress
        // bar, cannot be interrupted and shows no message.
        const int n = Amostra ? std::min(15, R) : R;
        for (int t = 0; t < subTabelas; ++t) {
            EscreveTabelaDeRegistros(cursor, T.Alinhamento, n, UltimasSubTabelas[size_t(t)]);
            if (Amostra && t >= 1) break;
            const bool ultima = t == subTabelas - 1;
            // Interruption is looked at between sub-tables, not within one, and not after the
            // last, when nothing is left to stop. After the first of 4 sub-tables the question
            // says 25%.
            if (!Amostra && !ultima && s.ProgressoInterrompido()) {
                const QString feito = RealParaTexto(true, 1, (t + 1) * 100.0L / subTabelas);
                if (interrompe(QStringLiteral("\r\n\tGeração do relatório tipo planilha interrompida pelo usuário.\r\n"
                                              "\r\n\tForam incluídas no relatório ") +
                                   feito +
                                   QStringLiteral("% do total de informações a incluir no relatório.          "
                                                  "      \r\n\r\nDeseja mesmo interromper a geração do relatório?"),
                               cursor))
                    break;
            }
            if (!ultima && T.NovaPagina) DocumentoRico::insereQuebraDePagina(cursor);
        }
    }
    concluiDocumento(Documento, composicao);
    // Without this the user could undo the generated report itself, as though it had been typed.
    Documento.corpo()->clearUndoRedoStacks();
    if (!Amostra) s.FinalizaProgresso();
    if (!Amostra && R == 0) mensagemSemRegistros();
    return true;
}

bool TRelatorioDeRegistros::GeraRelatorioDeFichas(DocumentoRico& Documento, bool Amostra, bool JaEscrito,
                                                  bool Cabecalho, bool CabecalhoDaPagina, bool RodapeDaPagina) {
    if (JaEscrito) return true;
    const tLayoutFichasBD& F = layout_.Fichas;
    TServicos& s = Servicos();
    const int R = Visao && Visao->Tabela ? Visao->NumeroDeRegistros() : 0;
    const int V = Visao ? Visao->CamposVisiveis() : 0;
    passosDaEscrita_ = Amostra ? 0 : R;
    if (!Amostra) {
        s.IniciaProgresso(QStringLiteral("Gerando relatório de fichas com os dados selecionados ..."), passosDaEscrita_,
                          true);
        s.InformaProgresso(QStringLiteral("Imprimir ") + QString::number(R) + QStringLiteral(" fichas"));
        s.ProcessaMensagens();
        s.Pausa(600);
    }
    preparaDocumento(Documento, CabecalhoDaPagina, RodapeDaPagina);
    UltimaLarguraUtil = LarguraUtilDaPagina(Documento);
    TComposicao composicao(Documento, compondo_);
    QTextCursor cursor(&composicao.Documento);
    if (Cabecalho) escreveBlocoDeCabecalho(cursor, false);
    // A sample is always two cards of at most 20 fields.
    const int fichas = Amostra ? 2 : R;
    const int campos = Amostra ? std::min(20, V) : V;
    if (R > 0) {
        qint64 desdeANota = Relogio();
        for (int c = 1; c <= fichas; ++c) {
            // The note depends on time and not on the number of cards, because counting the pages
            // is far dearer than writing a card.
            if (!Amostra && Relogio() - desdeANota > IntervaloDasNotasDeFichasMs) {
                s.InformaProgresso(
                    QString::number(c) + QStringLiteral(" fichas impressas de um total de ") + QString::number(fichas) +
                    QStringLiteral(" selecionadas para o relatório.\r\n") +
                    QString::number(
                        ContaPaginas(composicao.Documento, Documento.larguraDoCorpo(), Documento.alturaDoCorpo()) + 1) +
                    QStringLiteral(" páginas impressas..."));
                // Counting lays out all that was written: the clock starts again once it is done, or a count that took
                // the 4 s itself (a long report on a busy machine) would be followed by another after every card.
                desdeANota = Relogio();
            }
            // A sample of a single record shows that record twice.
            const int registro = std::min(c, R);
            EscreveFichaDoRegistro(cursor, F.Alinhamento, false, campos, c, registro);
            // A page break separates cards when asked for. After the last record two empty
            // paragraphs are written instead, so the report does not end by opening an empty page.
            if (c < R && F.NovaPagina) {
                DocumentoRico::insereQuebraDePagina(cursor);
            } else {
                cursor.insertBlock();
                cursor.insertBlock();
            }
            if (Amostra) continue;
            s.AtualizaProgresso(c / 3);
            // Checked after every card, so the count shown is exactly the number of cards already
            // in the document.
            if (s.ProgressoInterrompido() &&
                interrompe(QStringLiteral("\r\n\tGeração do relatório de fichas interrompida pelo usuário.\r\n\r\n\t"
                                          "Foram incluídas no relatório ") +
                               QString::number(c) + QStringLiteral(" fichas de um total de ") +
                               QString::number(fichas) +
                               QStringLiteral(" fichas selecionadas.                 \r\n\r\nDeseja mesmo interromper "
                                              "a geração do relatório ?"),
                           cursor))
                break;
        }
    }
    concluiDocumento(Documento, composicao);
    Documento.corpo()->clearUndoRedoStacks();
    if (!Amostra) s.FinalizaProgresso();
    if (!Amostra && R == 0) mensagemSemRegistros();
    return true;
}

// ---------------------------------------------------------------------------------------------------------------

void TPaginaDoRelatorio::InvalidaRelatorio() {
    // The flag is lowered even when the page is not active. The report is then rewritten later, by
    // the next AtualizaRelatorio on an active page or by GaranteRelatorio.
    RelatorioAtualizado = false;
    if (PaginaAtiva) AtualizaRelatorio();
}

void TPaginaDoRelatorio::AtualizaRelatorio() {
    // Does nothing unless the page is active and both report and document are set, and the flag
    // then keeps its value. The flag is also passed on as JaEscrito, so calling this with an
    // up-to-date report costs nothing.
    if (!PaginaAtiva || !Relatorio || !Documento) return;
    const TLayoutRelatorioBD& L = Relatorio->Layout();
    if (Relatorio->ModoDaPagina == VistaTabela)
        RelatorioAtualizado = Relatorio->GeraRelatorioTipoPlanilha(
            *Documento, false, RelatorioAtualizado, L.Tabela.IncluirCabecalho, L.IncluirCabecalho, L.IncluirRodape);
    else
        RelatorioAtualizado = Relatorio->GeraRelatorioDeFichas(
            *Documento, false, RelatorioAtualizado, L.Fichas.IncluirCabecalho, L.IncluirCabecalho, L.IncluirRodape);
}

void TPaginaDoRelatorio::GaranteRelatorio() {
    if (RelatorioAtualizado) return;
    // AtualizaRelatorio refuses to work on an inactive page, so the page is made active for the
    // call and then put back as it was. This gives a written report to whoever needs it while the
    // page is not shown.
    const bool ativa = PaginaAtiva;
    PaginaAtiva = true;
    AtualizaRelatorio();
    PaginaAtiva = ativa;
}

void TPaginaDoRelatorio::EdicaoEncerrada(bool Alterou) {
    if (Alterou) InvalidaRelatorio();
}

int TRelatoriosDoProcessador::VistaAtual() { return Relatorio().ModoDaPagina; }

// The flags arrive as footer, header, block and are passed on as block, header, footer. All are
// bool, so the compiler would not notice two of them swapped. JaEscrito is false: each call writes
// the document anew.
void TRelatoriosDoProcessador::GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Previa, bool IncluirRodape,
                                                         bool IncluirCabecalho, bool Bloco) {
    Relatorio().GeraRelatorioTipoPlanilha(Documento, Previa, false, Bloco, IncluirCabecalho, IncluirRodape);
}

// The same reordering of flags as for the table report, again with the document written anew each
// time.
void TRelatoriosDoProcessador::GeraRelatorioDeFichas(DocumentoRico& Documento, bool Previa, bool IncluirRodape,
                                                     bool IncluirCabecalho, bool Bloco) {
    Relatorio().GeraRelatorioDeFichas(Documento, Previa, false, Bloco, IncluirCabecalho, IncluirRodape);
}
