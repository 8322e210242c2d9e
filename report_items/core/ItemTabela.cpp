/*
 * Turns the cells described by a derived item into a formatted table inside the report. Derived
 * classes supply text, format and sizes through virtual methods; EscreveTabela and
 * EscreveTabelaVisivel pick the rows and columns, and escreveLinhas asks for each cell, splits its
 * text with MarcacaoDeCelula and inserts the finished table at the table's bookmark.
 * CriaMarcadores must have placed that bookmark first. Escreve rewrites a whole item by composing
 * it in a hidden document and exchanging the result for the old block. The five cell formats are
 * shared by writing, copying and the stored settings.
 */
#include "report_items/core/ItemTabela.h"

#include "base/core/Conversoes.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <cmath>

namespace {

// Text colour of cells whose value is invalid, in place of the colour of their format.
constexpr TCor Vermelho = 255;
// Counted in characters after the markup has been removed, so marks do not use up the limit.
constexpr int LimiteDaCelula = 100;
// Lines of the table: half a point, black.
constexpr double LarguraDaBorda = 10 / TwipsPorPixel;
// Two characters open and one closes. MarcacaoDeCelula removes exactly two at the opener, so a
// change of length here needs a change there; items also type these characters directly into their
// cell texts.
const QString AbreSobrescrito = QStringLiteral("\u00AF\u00A8");
const QString FechaSobrescrito = QStringLiteral("\u00AC");

bool ehDigitoDeExpoente(QChar c) { return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'); }

// The cell's text as characters, each with its own look, so that markup found anywhere can change it.
struct Caractere {
    QChar c;
    bool simbolo = false;
    int maisPontos = 0;
    bool sobrescrito = false;
};

} // namespace

// Splits a cell's text into runs of equal look. The order matters: signs are replaced first, then
// the marks are removed, then exponents are raised, and the cut to the limit comes last. With
// Simbolo set, "ß>=0" becomes two runs: the beta and the relational sign share the Symbol look
// with one extra point and are merged, and "0" keeps the cell's font.
tCelulaMarcada MarcacaoDeCelula(const QString& Texto, bool Simbolo, bool ComparaAparado,
                                bool SobrescritoSoEntreMarcas) {
    tCelulaMarcada r;
    if (Texto.isEmpty()) return r;
    const QString infinito = TextoInfinito();
    // Applies when the whole text is the infinity text; inside a longer text it stays as it is.
    // ComparaAparado also accepts it with spaces around.
    if ((ComparaAparado ? Texto.trimmed() : Texto) == infinito) {
        r.Centralizar = true;
        if (Simbolo)
            r.Trechos = {{QStringLiteral(" "), true, 2, false},
                         {QString(QChar(165)), true, 2, false},
                         {QStringLiteral(" "), true, 2, false}};
        else
            r.Trechos = {{QStringLiteral(" infinito "), false, 0, false}};
        return r;
    }
    QList<Caractere> cs;
    for (QChar c : Texto) cs.append({c});
    // Compares characters and ignores their look. Returns the first match at or after de, or -1.
    auto acha = [&cs](const QString& m, int de = 0) {
        for (int i = de; i + m.size() <= cs.size(); ++i) {
            bool igual = true;
            for (int k = 0; k < m.size() && igual; ++k) igual = cs[i + k].c == m[k];
            if (igual) return i;
        }
        return -1;
    };
    if (Simbolo) {
        // The first of each relational sign becomes one Symbol character; every beta does.
        const struct {
            const char* marca;
            int codigo;
            int mais;
        } sinais[] = {{"<>", 185, 3}, {">=", 179, 1}, {"<=", 163, 1}};
        for (const auto& s : sinais) {
            const int i = acha(QLatin1String(s.marca));
            if (i < 0) continue;
            // The first character of the pair takes the Symbol code and the second is removed, so
            // the list gets one shorter and positions found earlier are no longer valid.
            cs[i] = {QChar(s.codigo), true, s.mais, false};
            cs.removeAt(i + 1);
        }
        for (Caractere& c : cs)
            if (c.c == QChar(0xDF) && !c.simbolo) c = {QLatin1Char('b'), true, 1, false};
    }
    // The first superscript marks go; what stands between them is raised.
    const int abre = acha(AbreSobrescrito);
    // In "Aceita (¯¨3¬)" the opener is at 8. Removing it leaves the closer at 9; removing that too
    // leaves "Aceita (3)", and the loop raises position 8 alone, the digit.
    if (abre >= 0) {
        cs.remove(abre, 2);
        // Searched from the opener onwards, so a closing character that stands earlier in the text
        // is not taken as its pair.
        int fecha = acha(FechaSobrescrito, abre);
        if (fecha >= 0) {
            cs.removeAt(fecha);
        } else {
            fecha = int(cs.size()) - 1; // without a closer, up to the character before the last one
        }
        for (int i = abre; i < fecha; ++i) cs[i].sobrescrito = true;
    }
    // For tables that write numbers with an exponent and no marks around it. EscreveTabela asks
    // for this; EscreveTabelaVisivel raises marked text alone.
    if (!SobrescritoSoEntreMarcas) {
        const int m = acha(TextoExpoente());
        if (m >= 0) {
            // The added space gives an exponent at the very end of the text a character after it.
            // The loop raises digits and signs and stops there, and the stopping character is
            // raised as well.
            cs.append({QLatin1Char(' ')});
            int f = m + int(TextoExpoente().size());
            while (f < cs.size() && ehDigitoDeExpoente(cs[f].c)) cs[f++].sobrescrito = true;
            if (f < cs.size()) cs[f].sobrescrito = true;
        }
    }
    if (cs.size() > LimiteDaCelula) cs.resize(LimiteDaCelula);
    // Neighbours with the same look join one run, so a plain cell needs a single insertion.
    for (const Caractere& c : cs) {
        if (!r.Trechos.isEmpty() && r.Trechos.last().Simbolo == c.simbolo &&
            r.Trechos.last().MaisPontos == c.maisPontos && r.Trechos.last().Sobrescrito == c.sobrescrito)
            r.Trechos.last().Texto += c.c;
        else
            r.Trechos.append({QString(c.c), c.simbolo, c.maisPontos, c.sobrescrito});
    }
    return r;
}

// ---- construction and defaults

tItemTabela::tItemTabela(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                         uint8_t Modos)
    : tItemLaudo(Contexto, Titulo, Tipo, Categoria, Modos) {}

// The base call comes first because it sets the emphasis and body styles read right after it. The
// heading, marked row, first and last column follow the emphasis style and the body cells follow
// the body style. Alignment 2 centres the table.
void tItemTabela::DefineFormatosPadrao() {
    tItemLaudo::DefineFormatosPadrao();
    const int32_t destaque = FormatoDestaques.Estilo, corpo = FormatoDoCorpo.Estilo;
    PreencheRegistroFonte(FormatoCelulaCabecalho, FontePadrao2, 10, 11, 1, 15326426, 0, 0);
    PreencheRegistroFonte(FormatoCelulaMarcada, FontePadrao2, 10, 11, 2, 15658703, 0, 0);
    PreencheRegistroFonte(FormatoCelulaInicial, FontePadrao2, 10, 11, 2, 15658703, 0, 0);
    PreencheRegistroFonte(FormatoCelulaFinal, FontePadrao2, 10, 11, 2, 15658703, 0, 0);
    PreencheRegistroFonte(FormatoCelulaCorpo, FontePadrao2, 10, 11, 2, SemCorDeFundo, 0, 0);
    FormatoCelulaCabecalho.Estilo = FormatoCelulaMarcada.Estilo = FormatoCelulaInicial.Estilo =
        FormatoCelulaFinal.Estilo = destaque;
    FormatoCelulaCorpo.Estilo = corpo;
    AlinhamentoTabela = 2;
}

// ---- slots

int32_t tItemTabela::LarguraColuna(int Coluna) {
    // A column beyond the measured ones has width 0, so asking before the layout has filled the
    // vector is harmless.
    return Coluna >= 0 && Coluna < int(LargurasColunas.size()) ? LargurasColunas[size_t(Coluna)] : 0;
}

// Default for items that do not compute a height from their fonts: 0.4 times 566.929 is 226.77,
// rounded to 227.
int32_t tItemTabela::AlturaLinha(int) { return int32_t(std::lround(0.4 * 566.929)); }
void tItemTabela::TextoCelula(int, int, QString& Texto) { Texto.clear(); }
// Asked by EscreveTabelaVisivel for the rows after the heading. EscreveTabela ignores it and uses
// the filter it receives.
bool tItemTabela::LinhaVisivel(int) { return true; }
bool tItemTabela::ColunaVisivel(int) { return true; }
// Qt's documents carry colours themselves: the colour is its own index.
TCor tItemTabela::CorCelula(const tFormatoCelula&, TCor Cor) { return Cor; }

// A cell can match several special formats and the first match wins: heading, marked row, first
// column, last column, then body. The top left cell therefore looks like a heading. LinhaMarcada
// and UltimaColuna count from 1 while the arguments count from 0, so with UltimaColuna 6 the final
// format goes to column 5.
void tItemTabela::FormatoCelula(int Coluna, int Linha, tFormatoCelula& F) {
    const tRegistroFonte* r = &FormatoCelulaCorpo;
    uint8_t classe = 2;
    if (UsaFormatoCabecalho && Linha == 0) {
        r = &FormatoCelulaCabecalho;
        classe = 1;
    } else if (UsaFormatoLinhaMarcada && Linha + 1 == LinhaMarcada) {
        r = &FormatoCelulaMarcada;
        classe = 1;
    } else if (UsaFormatoColunaInicial && Coluna == 0) {
        r = &FormatoCelulaInicial;
        classe = 0;
    } else if (UsaFormatoColunaFinal && Coluna + 1 == UltimaColuna) {
        r = &FormatoCelulaFinal;
        classe = 2;
    }
    F.Classe = classe;
    F.AlinhamentoVertical = 1;
    F.Largura = LarguraColuna(Coluna);
    F.Altura = AlturaLinha(Linha);
    for (int i = 0; i < 3; ++i) F.Espacamento[i] = Espacamento[i];
    F.Fonte = NomeDoRegistro(*r);
    F.Tamanho = r->Tamanho;
    F.Cor = CorCelula(F, r->Cor);
    F.Estilo = r->Estilo;
    F.CorDeFundo = CorCelula(F, r->CorDeFundo);
}

namespace {
// Copies name, size, colours and style; the record's alignment option and type are not passed on.
void atributos(const tRegistroFonte& r, tAtributosCelula& a) {
    a.Fonte = NomeDoRegistro(r);
    a.Tamanho = r.Tamanho;
    a.Cor = r.Cor;
    a.CorDeFundo = r.CorDeFundo;
    a.Estilo = r.Estilo;
}
} // namespace

void tItemTabela::FormatoCabecalho(tAtributosCelula& A) const { atributos(FormatoCelulaCabecalho, A); }
void tItemTabela::FormatoLinhaMarcada(tAtributosCelula& A) const { atributos(FormatoCelulaMarcada, A); }
void tItemTabela::FormatoColunaInicial(tAtributosCelula& A) const { atributos(FormatoCelulaInicial, A); }
void tItemTabela::FormatoColunaFinal(tAtributosCelula& A) const { atributos(FormatoCelulaFinal, A); }
void tItemTabela::FormatoCorpo(tAtributosCelula& A) const { atributos(FormatoCelulaCorpo, A); }

void tItemTabela::CriaMarcadores() {
    tItemLaudo::CriaMarcadores();
    // Without a content bookmark there is no place for the table, so no table bookmark is created
    // either.
    if (!Editor || !Editor->VaiParaMarcador(Codigo + SufixoConteudo)) return;
    // The paragraph end goes first and the table's bookmark in front of it, so the table stands inside
    // the content with a paragraph after it.
    const int inicio = Editor->Cursor().position();
    Editor->Escreve(QStringLiteral("\r"));
    // Starts and ends at the same position, as a child of the content bookmark; escreveLinhas
    // later looks it up by name and fills it.
    Editor->Documento()->insereMarcadorEm(Codigo + SufixoTabela, inicio, inicio, Codigo + SufixoConteudo);
}

// ---- writing

void tItemTabela::AjustaLargurasColunas(std::vector<int32_t>& Larguras, const std::vector<int>* Mapa, int Quantidade) {
    // Translates a place on the page into an index of Larguras; without a map the two are equal.
    auto indice = [&](int p) { return Mapa ? (*Mapa)[size_t(p)] : p; };
    long double soma = 0;
    for (int p = 0; p < Quantidade; ++p) {
        const int i = indice(p);
        if (i >= 0 && i < int(Larguras.size())) soma += Larguras[size_t(i)];
    }
    if (soma <= 0) return;
    // Narrower tables are left alone: the factor shrinks and does not stretch. A sum of zero has
    // returned above, which avoids the division.
    const long double f = LarguraUtil / soma;
    if (f >= 1) return;
    // One unit is taken off each width before scaling, to leave slack for rounding up. With 9000
    // usable and widths 6000 and 4000 the factor is 0.9 and the results are 5399 and 3599, 8998 in
    // all.
    for (int p = 0; p < Quantidade; ++p) {
        const int i = indice(p);
        if (i >= 0 && i < int(Larguras.size()))
            Larguras[size_t(i)] = int32_t(std::lround(f * (Larguras[size_t(i)] - 1)));
    }
}

// Common end of both table writers. The columns of the first row define the table's width, so the
// rows are expected to carry the same list. Linha is the item's row number and may differ from the
// position in the table when rows were skipped.
void tItemTabela::escreveLinhas(const std::vector<LinhaEscrita>& Linhas, int LinhaDaBorda, bool MarcaColunaFinal,
                                bool ComparaAparado, bool SobrescritoSoEntreMarcas, bool Ajusta) {
    if (Linhas.empty() || Linhas.front().Colunas.empty()) return;
    const std::vector<int>& colunas = Linhas.front().Colunas;
    // Changes LargurasColunas itself, so the default LarguraColuna returns the reduced widths when
    // the constraints are built below.
    if (Ajusta) AjustaLargurasColunas(LargurasColunas, &colunas, int(colunas.size()));

    // The cursor must be at the table's bookmark before the next line, which reads the
    // keep-with-next setting of the paragraph found there.
    Editor->VaiParaMarcador(Codigo + SufixoTabela);
    const bool manter = Editor->ManterComProximo();
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellSpacing(0);
    tf.setCellPadding(TwipsParaPixels(Espacamento[1]));
    QList<QTextLength> larguras;
    int32_t soma = 0;
    for (int c : colunas) {
        larguras.append(QTextLength(QTextLength::FixedLength, TwipsParaPixels(LarguraColuna(c))));
        soma += LarguraColuna(c);
    }
    tf.setColumnWidthConstraints(larguras);
    // Space left on the page becomes margins. With 9000 usable and a table of 6000, 3000 remain:
    // all on the right for alignment 0, all on the left for 1, and 1500 on each side otherwise. A
    // table that fills the page gets no margins.
    const int32_t resto = LarguraUtil - soma;
    if (resto > 0) {
        const int32_t esquerda = AlinhamentoTabela == 0 ? 0 : AlinhamentoTabela == 1 ? resto : resto / 2;
        tf.setLeftMargin(TwipsParaPixels(esquerda));
        tf.setRightMargin(TwipsParaPixels(resto - esquerda));
    }
    // The table is composed in a document of its own and put into the report at once: a document laid out
    // on screen lays the whole table out again after every change of a cell, which made writing a table of
    // a few dozen cells take most of a second.
    QTextDocument rascunho;
    // The draft does not inherit from the report, so it is given the same default font.
    rascunho.setDefaultFont(Editor->Documento()->corpo()->defaultFont());
    QTextCursor cursorRascunho(&rascunho);
    QTextTable* tabela = cursorRascunho.insertTable(int(Linhas.size()), int(colunas.size()), tf);

    // Without the Symbol font the relational signs, beta and infinity stay as ordinary text.
    const bool simbolo = Contexto.FonteSymbolDisponivel;
    for (int i = 0; i < int(Linhas.size()); ++i) {
        const LinhaEscrita& l = Linhas[size_t(i)];
        for (int p = 0; p < int(l.Colunas.size()); ++p) {
            // p is the place in the table and c the item's column; the item is asked with c and
            // the table is addressed with p. A column map makes the two differ.
            const int c = l.Colunas[size_t(p)];
            tFormatoCelula f;
            FormatoCelula(c, l.Linha, f);
            QString texto;
            TextoCelula(c, l.Linha, texto);
            const tCelulaMarcada m = MarcacaoDeCelula(texto, simbolo, ComparaAparado, SobrescritoSoEntreMarcas);

            QTextTableCell celula = tabela->cellAt(i, p);
            QTextTableCellFormat cf = celula.format().toTableCellFormat();
            cf.setVerticalAlignment(f.AlinhamentoVertical == 1   ? QTextCharFormat::AlignMiddle
                                    : f.AlinhamentoVertical == 2 ? QTextCharFormat::AlignBottom
                                                                 : QTextCharFormat::AlignTop);
            if (f.CorDeFundo != SemCorDeFundo) cf.setBackground(CorParaQColor(f.CorDeFundo));
            cf.setLeftPadding(TwipsParaPixels(f.Espacamento[0]));
            cf.setRightPadding(TwipsParaPixels(f.Espacamento[0]));
            cf.setTopPadding(TwipsParaPixels(f.Espacamento[1]));
            cf.setBottomPadding(TwipsParaPixels(f.Espacamento[2]));
            // Left and top lines are drawn on all cells and serve as the dividing lines. The
            // bottom line is added on the border row and the right line at the last place, which
            // closes the outer frame.
            int bordas = BordaCelula;
            if (l.Linha == LinhaDaBorda) bordas |= BordaInferior;
            if (p == int(l.Colunas.size()) - 1) bordas |= BordaDireita;
            const QBrush preto(Qt::black);
            cf.setLeftBorder(LarguraDaBorda);
            cf.setLeftBorderBrush(preto);
            cf.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setTopBorder(LarguraDaBorda);
            cf.setTopBorderBrush(preto);
            cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setBottomBorder(bordas & BordaInferior ? LarguraDaBorda : 0);
            cf.setBottomBorderBrush(preto);
            cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cf.setRightBorder(bordas & BordaDireita ? LarguraDaBorda : 0);
            cf.setRightBorderBrush(preto);
            cf.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            celula.setFormat(cf);

            QTextCursor cur = celula.firstCursorPosition();
            QTextBlockFormat bf = cur.blockFormat();
            // Infinity is centred whatever alignment the item chose for the cell.
            const int classe = m.Centralizar ? 1 : f.Classe;
            bf.setAlignment(classe == 1 ? Qt::AlignHCenter : classe == 2 ? Qt::AlignRight : Qt::AlignLeft);
            bf.setTopMargin(0);
            bf.setBottomMargin(0);
            bf.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
            // If the paragraph before was to stay with the next one, the first rows must stay with
            // it too. Rows whose number is up to 5 above the first are marked, so at most six
            // rows; later ones are left free, which lets a long table break across pages.
            if (manter && l.Linha - Linhas.front().Linha <= 5) {
                bf.setProperty(PropManterJunto, true);
                bf.setProperty(PropManterComProximo, true);
            } else {
                bf.clearProperty(PropManterJunto);
                bf.clearProperty(PropManterComProximo);
            }
            cur.setBlockFormat(bf);
            for (const tTrechoCelula& t : m.Trechos) {
                QTextCharFormat ch;
                ch.setFontFamilies({t.Simbolo ? QStringLiteral("Symbol") : f.Fonte});
                // Symbol characters are given extra points on top of the cell's size, in the
                // amount MarcacaoDeCelula chose for each sign.
                ch.setFontPointSize(f.Tamanho + t.MaisPontos);
                ch.setFontWeight(f.Estilo & 1 ? QFont::Bold : QFont::Normal);
                ch.setFontItalic(f.Estilo & 2);
                ch.setFontUnderline(f.Estilo & 512);
                ch.setFontStrikeOut(f.Estilo & 1024);
                // Compares the text as the item returned it, so the whole cell turns red when it
                // holds nothing but the invalid-value text.
                ch.setForeground(CorParaQColor(texto == TextoValorInvalido ? Vermelho : f.Cor));
                if (t.Sobrescrito) ch.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                cur.insertText(t.Texto, ch);
            }
        }
    }
    // The range ends just past the table's end, which takes in the complete table but not the
    // empty paragraph that a document keeps after it. It must run while the draft still exists.
    Editor->InsereTrecho(&rascunho, 0, tabela->lastPosition() + 1);
    if (manter) LiberaQuebraParagrafo();
}

// Writes rows Primeira to Ultima, both included, that pass the filter; an empty filter lets all
// through. Colunas is the number of printed places, which Mapa, if given, translates into the
// item's columns.
void tItemTabela::EscreveTabela(const QString&, const std::vector<int>* Mapa, const FiltroDeLinha& Filtro, int Ultima,
                                int Primeira, int Colunas) {
    if (!Editor || EscritaCancelada()) return;
    // Set before any cell is asked for, because FormatoCelula recognises the last column by this
    // count.
    UltimaColuna = Colunas;
    std::vector<int> colunas;
    for (int p = 0; p < Colunas; ++p) colunas.push_back(Mapa ? (*Mapa)[size_t(p)] : p);
    std::vector<LinhaEscrita> linhas;
    for (int r = Primeira; r <= Ultima; ++r) {
        if (Filtro && !Filtro(r)) continue;
        linhas.push_back({r, colunas});
        // A cancelled writing stops gathering rows; those gathered so far still go to
        // escreveLinhas.
        if (EscritaCancelada()) break;
    }
    // Asks for the trimmed comparison with infinity, for raised exponents without marks, and for
    // widths reduced to fit the page.
    escreveLinhas(linhas, Ultima - Primeira, true, true, false, true);
}

// Variant for a list of columns that ends at the first -1, so a fixed-length list with unused
// places can be passed. Widths are used as they stand, without fitting them to the page, which is
// left to the caller.
void tItemTabela::EscreveTabelaVisivel(const QString&, const std::vector<int>& Colunas, int Ultima, int Primeira) {
    if (!Editor || EscritaCancelada()) return;
    std::vector<int> colunas;
    for (int c : Colunas) {
        if (c == -1) break;
        colunas.push_back(c);
    }
    std::vector<LinhaEscrita> linhas;
    int ultimaVisivel = 0;
    for (int r = 0; r <= Ultima - Primeira; ++r) {
        // Row 0 is written without asking, so the heading stays even if the item hides it.
        if (r != 0 && !LinhaVisivel(r)) continue;
        linhas.push_back({r, colunas});
        // The closing line follows the last row really written: if rows 0 to 4 are requested and
        // row 4 is hidden, it is drawn beneath row 3.
        ultimaVisivel = r;
        if (EscritaCancelada()) break;
    }
    escreveLinhas(linhas, ultimaVisivel, false, false, true, false);
    Editor->DefineEspacoAntes(0);
    Editor->DefineEspacoDepois(0);
    // A paragraph after the table separates it from whatever is written next, such as another
    // block of columns.
    Editor->Escreve(QStringLiteral(" \r"));
}

// ---- rewrite through a hidden document

void tItemTabela::Escreve() {
    // Composes the item aside and puts it into the report in one exchange, so the report does not
    // go through the intermediate states. Editor points to the hidden editor during composition
    // and must be set back on each way out, because that editor is destroyed when the method
    // returns.
    if (!Editor) return;
    TEditorLaudo* relatorio = Editor;
    DocumentoRico oculto;
    // The same page settings apply, so the layout is computed for the page on which the result
    // will stand.
    oculto.pagina = relatorio->Documento()->pagina;
    TEditorLaudo editorOculto(&oculto);
    const auto marcas = MarcasDaEscrita();
    Contexto.Estado.NumeroDeErros = 0;
    relatorio->SomenteLeitura = false;
    auto restaura = [&] {
        editorOculto.MostraMarcadores = false;
        Editor = relatorio;
    };
    try {
        editorOculto.MostraMarcadores = true;
        Editor = &editorOculto;
        // The item's own bookmark comes first because CriaMarcadores places the inner ones within
        // it. The layout follows, since the content uses the measured widths, and finishing comes
        // last.
        oculto.insereMarcadorEm(Codigo, 0, 0, QString());
        CriaMarcadores();
        CalculaLayout();
        EscreveConteudo(2);
        FinalizaEscrita(Estado().OpcoesRelatorio.NumLinhasEntreItens);
        // The steps below act on the report through Editor, so it has to be switched back before
        // them.
        Editor = relatorio;

        // The block composed aside replaces the block in the report, with its bookmarks at the same offsets.
        const QTextCursor composto = oculto.selecionaMarcador(Codigo);
        struct Interno {
            QString nome, pai;
            int inicio, fim;
        };
        QList<Interno> internos;
        for (const Marcador& m : oculto.marcadores())
            if (m.nome != Codigo) internos.append({m.nome, m.pai, m.inicio, m.fim});
        DocumentoRico* doc = relatorio->Documento();
        // The old inner bookmarks have the same names as the new ones and are removed before the
        // new text arrives.
        for (const Interno& i : internos) doc->removeMarcador(i.nome);
        VaiParaMarcador(QString());
        // Read before the exchange, which can alter the paragraph right after the block, and
        // applied again once the bookmarks are in place.
        const QTextBlockFormat seguinte = FormatoDoParagrafoSeguinte();
        const int inicio = doc->selecionaMarcador(Codigo).selectionStart();
        relatorio->InsereTrecho(oculto.corpo(), composto.selectionStart(), composto.selectionEnd());
        // The hidden block starts at 0, so its positions serve as offsets: a bookmark from 12 to
        // 40 in a block that begins at 500 in the report goes to 512 to 540. The parent names are
        // kept, which preserves the nesting.
        for (const Interno& i : internos) doc->insereMarcadorEm(i.nome, inicio + i.inicio, inicio + i.fim, i.pai);
        RestauraParagrafoSeguinte(seguinte);
        relatorio->SaiDoMarcador(Codigo);
    } catch (...) {
        restaura();
        // An exception may skip the normal end of writing; clearing the flag keeps the item from
        // staying marked as being written. The exception then continues to the caller.
        Escrevendo = false;
        throw;
    }
    restaura();
}

// ---- settings

void tItemTabela::CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) {
    tItemLaudo::CopiaConfiguracoes(Outro, AplicaSomenteAparencia);
    const auto* t = dynamic_cast<const tItemTabela*>(&Outro);
    // An item that is not a table has no cell formats to give, so just the common settings copied
    // by the base apply.
    if (!t) return;
    FormatoCelulaCabecalho = t->FormatoCelulaCabecalho;
    FormatoCelulaMarcada = t->FormatoCelulaMarcada;
    FormatoCelulaInicial = t->FormatoCelulaInicial;
    FormatoCelulaFinal = t->FormatoCelulaFinal;
    FormatoCelulaCorpo = t->FormatoCelulaCorpo;
    AlinhamentoTabela = t->AlinhamentoTabela;
}

namespace {
// One row for each stored cell format. The member pointer lets loading and saving walk the same
// list, so a format added here is handled by both. corpo tells whether missing values come from
// the body format or from the emphasis format.
struct ChavesCelula {
    const char* prefixo;
    tRegistroFonte tItemTabela::*formato;
    bool corpo;
    TCor fundo;
    int alinhamento; // 0 left, 1 centre, 2 right
};
const ChavesCelula chavesCelula[] = {
    {"TGF1", &tItemTabela::FormatoCelulaCabecalho, false, 15326426, 1},
    {"TGFU", &tItemTabela::FormatoCelulaMarcada, false, 15326426, 2},
    {"TGFK", &tItemTabela::FormatoCelulaInicial, false, 15326426, 2},
    {"TGFC", &tItemTabela::FormatoCelulaFinal, false, 15326426, 2},
    {"TGFB", &tItemTabela::FormatoCelulaCorpo, true, SemCorDeFundo, 2},
};
// Joins a format's prefix and the letter of the attribute: "TGF1" with 'N' gives "TGF1N", the font
// name of the heading.
QString chave(const char* prefixo, char sufixo) { return QLatin1String(prefixo) + QLatin1Char(sufixo); }
} // namespace

// The base must load first, because its body and emphasis formats provide the defaults for style
// and size. An absent key therefore gives that default and does not keep the present value of the
// cell format.
void tItemTabela::LeConfiguracoes() {
    tItemLaudo::LeConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    for (const ChavesCelula& k : chavesCelula) {
        tRegistroFonte& f = this->*k.formato;
        const tRegistroFonte& base = k.corpo ? FormatoDoCorpo : FormatoDestaques;
        DefineNomeDoRegistro(f, ini->ReadString(s, chave(k.prefixo, 'N'), FontePadrao2).left(50));
        f.Cor = TCor(ini->ReadInteger(s, chave(k.prefixo, 'C'), 0));
        // The default goes through the same conversion to an integer as a saved style, so both can
        // be decoded in one way.
        f.Estilo = EstiloFonteParaRegistro(InteiroParaEstiloFonte(
            ini->ReadInteger(s, chave(k.prefixo, 'S'), EstiloFonteParaInteiro(EstiloRegistroParaFonte(base.Estilo)))));
        f.Tamanho = ini->ReadInteger(s, chave(k.prefixo, 'Z'), base.Tamanho);
        f.CorDeFundo = TCor(ini->ReadInteger(s, chave(k.prefixo, 'B'), int(k.fundo)));
        f.Opcao = uint8_t(IniParaAlinhamentoTexto(
            ini->ReadInteger(s, chave(k.prefixo, 'A'), AlinhamentoTextoParaIni(k.alinhamento))));
        // Not stored in the file, so it is set to a fixed value after each load.
        f.Tipo = 11;
    }
    // The default 1 is in the file's numbering and is translated like a stored value; it is not
    // the field's own code for right alignment.
    AlinhamentoTabela = uint8_t(IniParaAlinhamento(ini->ReadInteger(s, QStringLiteral("TGATA"), 1)));
}

// Writes the keys that LeConfiguracoes reads, with style and alignments converted back to the
// file's numbering. Saving the internal codes directly would make the next load misread them.
void tItemTabela::GravaConfiguracoes() {
    tItemLaudo::GravaConfiguracoes();
    const QString s = Secao();
    if (s.isEmpty() || !IniRelatorio) return;
    TCustomIniFile* ini = IniRelatorio;
    for (const ChavesCelula& k : chavesCelula) {
        const tRegistroFonte& f = this->*k.formato;
        ini->WriteString(s, chave(k.prefixo, 'N'), NomeDoRegistro(f));
        ini->WriteInteger(s, chave(k.prefixo, 'C'), int(f.Cor));
        ini->WriteInteger(s, chave(k.prefixo, 'S'), EstiloFonteParaInteiro(EstiloRegistroParaFonte(f.Estilo)));
        ini->WriteInteger(s, chave(k.prefixo, 'Z'), f.Tamanho);
        ini->WriteInteger(s, chave(k.prefixo, 'B'), int(f.CorDeFundo));
        ini->WriteInteger(s, chave(k.prefixo, 'A'), AlinhamentoTextoParaIni(f.Opcao));
    }
    ini->WriteInteger(s, QStringLiteral("TGATA"), AlinhamentoParaIni(AlinhamentoTabela));
}
