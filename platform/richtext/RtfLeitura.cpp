// The RTF reader: what our writer writes and what word processors write (fonts, colours, paragraphs, lists,
// tables, pictures, fields, bookmarks, header and footer). Unknown destinations are skipped whole.
//
// Stored reports come from files that anyone may hand us, so the reader bounds what a document may cost: positions
// are checked against the data in 64 bits, numbers are clamped to what a page can hold, groups and bookmarks nest
// only so deep, pictures are decoded only within a pixel budget, and the document as a whole stays within a memory
// budget. Beyond a bound the reading stops with a message, never with a crash or a hang.
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/Rtf.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The largest length on a page, in twips: 22 inches, the largest paper a word processor offers.
constexpr int MaiorMedida = 31680;
// Word processors keep at most 64 tab stops per paragraph, 9 list levels and 63 cells per row; we take more
// cells but not without end.
constexpr int MaisTabulacoes = 64;
// Used in two places: \listlevel stops adding levels at nine, and \ilvl is clamped to 0..8. The
// second keeps ilvl below the 16 that aplicaParagrafo multiplies by when it builds a list's key.
constexpr int MaisNiveisDeLista = 9;
// A \cellx beyond this count is dropped, so linhaDef_, and with it the column count of a table,
// stays bounded. At 360 bytes a cell, one row of 1000 cells is charged 360,000 bytes.
constexpr int MaisCelulasPorLinha = 1000;
// Bounds \ls, so the list key ls * 16 + ilvl stays small: 32767 * 16 + 8 = 524,280, far inside an
// int.
constexpr int MaiorIndiceDeLista = 32767;

// For measures that may be negative, such as a hanging first line or a table that starts left of
// the margin. \li99999 becomes 31680 and \fi-99999 becomes -31680.
int medida(int n) { return std::clamp(n, -MaiorMedida, MaiorMedida); }
// For measures where a negative value has no meaning (spacing, border width, tab position): a
// negative number becomes 0, not its absolute value.
int medidaPositiva(int n) { return std::clamp(n, 0, MaiorMedida); }

// What one piece of a document costs in memory, in bytes, as Qt keeps it (measured with the real layout).
constexpr qint64 CustoCaractere = 8;
// Charged for each paragraph mark before the block is inserted, and once more for each picture on
// top of its pixels.
constexpr qint64 CustoParagrafo = 320;
// Multiplied by rows and columns when a table is made, and again for the cells that later rows or
// columns add.
constexpr qint64 CustoCelula = 360;
// Charged when a named \bkmkstart group closes; the matching \bkmkend costs nothing.
constexpr qint64 CustoMarcador = 400;
// One sixteenth of this, 25 bytes, is charged at each opening brace and not given back at the
// closing one, so a long run of small groups also counts against the budget.
constexpr qint64 CustoGrupo = 400;

// Where the characters of the current group go and which word tables apply to it. A nested group
// inherits the value from its parent, and closing a group brings the parent's value back, because
// it is stored in Estado.
enum class Destino {
    Texto,
    // Characters are dropped and palavra returns before any lookup, so nothing inside has an
    // effect. Nested groups inherit it, which is how a destination is skipped whole.
    Ignorar,
    Fontes,
    Cores,
    InstrucaoCampo,
    InicioMarcador,
    FimMarcador,
    Imagem,
    PropriedadesImagem,
    NomePropriedade,
    ValorPropriedade,
    TabelaListas,
    TextoNivel,
    TabelaSubstituicoes,
};

// Paragraph properties as the words give them, in twips. They are only gathered here;
// aplicaParagrafo turns them into a Qt block format when the paragraph or cell ends, so the values
// in force at the end are the ones that count.
struct Paragrafo {
    int alinhamento = 0; // 0 left, 1 centre, 2 right, 3 justified
    // A zero sl means that no line height is set. slmult tells whether sl is a multiple of a line
    // or a measure.
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0, slmult = 0;
    QList<QTextOption::Tab> tabs;
    // Set by \tqr, \tqc or \tqdec for the next \tx only, which puts it back to a left tab.
    QTextOption::TabType proximoTab = QTextOption::LeftTab;
    // intbl is what garanteContexto looks at to open a table row or to close the table.
    bool keep = false, keepn = false, pagebb = false, intbl = false;
    // Sides run top, left, bottom, right in these three arrays, the order that \brdrt, \brdrl,
    // \brdrb and \brdrr use. A width of 0 means no border on that side.
    int bordaLargura[4] = {0, 0, 0, 0};
    int bordaCor[4] = {0, 0, 0, 0};
    bool bordaPontilhada[4] = {false, false, false, false};
    int cbpat = 0;
    // ls 0 means not in a list; any other value is looked up in lsParaId_. ilvl counts levels from
    // 0.
    int ls = 0, ilvl = 0;
};

// Everything that a group may change and that must be undone at its closing brace. leGrupos pushes
// a copy at each opening brace and fimDeGrupo pops it, so \b inside a group ends with the group
// without any word to turn it off.
struct Estado {
    Destino destino = Destino::Texto;
    bool raiz = false; // the group that opened its destination
    QTextCharFormat car;
    Paragrafo par;
    int uc = 1;
    // Index into alvos_: 0 body, 1 header, 2 footer. When it differs between a closing group and
    // its parent, fimDeGrupo knows that a header or footer has ended.
    int alvo = 0;
    // Index into campos_, or -1 outside a field. It is an index and not a pointer because campos_
    // may move its elements when it grows.
    int campo = -1;         // field whose result this group is in
    bool raizCampo = false; // the {\field ...} group itself
    // Marks the \sp group of a picture property. When that group closes, its name and value have
    // both been read.
    bool raizSp = false;
    // Which border the next \brdr* words describe: 0..3 paragraph sides, 10..13 cell sides, -1 none.
    int borda = -1;
};

// One \field. The instruction is collected from \fldinst and interpreted when \fldrslt opens; text
// and pictures read afterwards find the outcome through Estado::campo.
struct Campo {
    QString instrucao;
    // Set once text or a picture has been read for the field. A typed field that closes without it
    // gets a text from DocumentoRico::textoDoCampo instead.
    bool temResultado = false;
    TipoCampo tipo = TipoCampo::Nenhum;
    QString endereco;
    QString arquivoImagem; // INCLUDEPICTURE: the file the picture in its result came from
};

// One cell of the row definition. The words before a \cellx fill celulaPendente_, and \cellx files
// it in linhaDef_.
struct DefCelula {
    // The cell's right edge in twips, not its width: the width is the distance from the edge of
    // the cell before it, or from trleft_ for the first.
    int cellx = 0;
    // \clftsWidth and \clwWidth: a type 2 is a share of the text's width in fiftieths of a percent.
    int tipoDaLargura = 0, largura = 0;
    QTextTableCellFormat formato;
    // mgf begins a merge and mrg continues it; H is along the row, V is down the column.
    bool mrgH = false, mgfH = false, mrgV = false, mgfV = false;
    // False while no word has touched formato, so that abreLinha can leave the cell's own format
    // alone.
    bool temFormato = false;
};

// The writing state of one layer: its cursor, the table it is in and what was written last. Body,
// header and footer each have their own, so a header group read in the middle of the body leaves
// the body's cursor and table untouched.
struct Alvo {
    QTextDocument* doc = nullptr;
    QTextCursor c;
    // The table being filled, or null outside one. It stays set between rows, and fechaTabela
    // clears it.
    QTextTable* tabela = nullptr;
    int linha = -1, coluna = 0;
    // True from abreLinha to \row. With tabela set and this false, the reader is between two rows
    // of the same table.
    bool linhaAberta = false;
    // The cursor stands for a cell that a merge has swallowed, or for one beyond the last column.
    // Text, pictures and paragraph marks read while it is true are dropped.
    bool coberta = false;
    // The last thing written was a paragraph mark, so the cursor is in a fresh paragraph that may
    // have to be removed before a table or at the end of the layer.
    bool ultimoFoiPar = false;
    // Set by \page and consumed by the next aplicaParagrafo, which puts the break before the
    // paragraph that follows.
    bool quebraPendente = false;
    // Lists already made in this layer, by ls * 16 + ilvl. The pointers are guarded because Qt
    // deletes a list when its last paragraph leaves it.
    QMap<int, QPointer<QTextList>> listas;
    // For each column, the row where the vertical merge now running down it began.
    QList<int> inicioVertical;
};

// The \pict being read. A new \pict replaces it whole, so nothing is carried over from the picture
// before.
struct Imagem {
    // Hexadecimal digits, whichever way the picture was written: \bin data is turned into digits
    // too, so that insereImagem has one form to decode.
    QByteArray dados;
    bool suportada = false;
    // Goal sizes are in twips, with 0 for not given; scales are in percent.
    int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
    QString nome;
    int tag = 0;
    // Name and value of the picture property being read; they are combined when its \sp group
    // closes.
    QString sn, sv;
};

// One level of a list definition. The defaults serve a level whose words leave something out:
// decimal numbers, one 360-twip step of indent and a full stop after the number.
struct DefLista {
    int nfc = 0;
    int li = 360;
    QChar marca;
    int fonte = -1; // the level's own font (a bullet drawn in a symbol font)
    QString prefixo, sufixo = QStringLiteral(".");
};

// Maps a level's number format to a Qt list style. For 23 and 255 the mark itself decides between
// circle, square and disc, so the mark must have been read first; a format not named here is
// numbered in decimal.
QTextListFormat::Style estiloLista(const DefLista& d) {
    switch (d.nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        if (d.marca == QChar(0x25E6) || d.marca == QChar('o')) return QTextListFormat::ListCircle;
        if (d.marca == QChar(0x25AA) || d.marca == QChar(0x25A0) || d.marca == QChar(0xA7))
            return QTextListFormat::ListSquare;
        return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
    }
}

} // namespace

// Reads in one pass. leGrupos splits the bytes into braces, words and characters; controle parses
// a word and palavra finds its action by destination; caractere gathers text and descarrega writes
// it with the format of the group. Properties live in the stack of Estado, and writing positions
// in the three Alvo. Bookmarks are only recorded on the way and inserted at the end.
class LeitorRtf {
public:
    // Keeps references to the data and the document, so both must outlive the reader.
    LeitorRtf(const QByteArray& dados, DocumentoRico& doc, GruposAbertosRtf abertos)
        : d_(dados), doc_(doc), abertos_(abertos) {}

    QString erro() const { return erro_; }

    // Empties the document, reads into its three layers and returns true only if no message was
    // recorded. On failure the document keeps what was read up to that point.
    bool le() {
        doc_.limpa();
        doc_.pagina = ConfiguracaoPagina();
        alvos_[0].doc = doc_.corpo();
        alvos_[1].doc = doc_.cabecalho();
        alvos_[2].doc = doc_.rodape();
        // No undo history while reading, one edit block per layer, and no page size: Qt lays a document out again
        // at each insertion (a long paragraph or table laid out at every run is quadratic) and, at the end of an
        // edit block, lays out all that changed at once. A document shown in an editor gets its page size back,
        // and with it one layout of the whole; one that no editor shows yet stays without a page size, so that the
        // editor that shows it, or the printing, lays it out once at the size it needs.
        QTextCursor blocos[3];
        bool desfazer[3];
        QSizeF paginas[3];
        // Each layer's undo setting and page size are saved here, to be put back after the reading
        // whether it succeeds or not.
        for (int a = 0; a < 3; ++a) {
            QTextDocument* d = alvos_[a].doc;
            alvos_[a].c = QTextCursor(d);
            desfazer[a] = d->isUndoRedoEnabled();
            d->setUndoRedoEnabled(false);
            paginas[a] = d->pageSize();
            d->setPageSize(QSizeF(0, 0));
            // A separate cursor holds the edit block open, while the cursor in alvos_ does the
            // writing.
            blocos[a] = QTextCursor(d);
            blocos[a].beginEditBlock();
        }
        const bool fechou = leGrupos();
        // The edit blocks end before the undo setting returns, so the reading itself is not
        // recorded as steps to undo.
        for (int a = 0; a < 3; ++a) {
            blocos[a].endEditBlock();
            alvos_[a].doc->setUndoRedoEnabled(desfazer[a]);
            if (paginas[a].width() > 0) alvos_[a].doc->setPageSize(paginas[a]);
        }
        // Bookmarks wait until the text is complete, since they are placed by position. A document
        // that only lacks closing braces still gets them, as erro_ is empty until the next line.
        if (erro_.isEmpty()) insereMarcadores();
        // falha keeps the first message, so this general one shows only when the reading did not
        // already stop for a more precise reason.
        if (!fechou) falha(QStringLiteral("O documento termina antes de fechar todos os seus grupos."));
        return erro_.isEmpty();
    }

private:
    const QByteArray& d_;
    DocumentoRico& doc_;
    const GruposAbertosRtf abertos_;
    QString erro_;
    // The current group is the last entry. The first entry is a base state below the document's
    // outer group, so there is a parent to look at when that group closes.
    QList<Estado> pilha_;
    Alvo alvos_[3];
    // Holds for one word only: palavra copies and clears it at once.
    bool ignoravel_ = false; // last word was \*
    int pular_ = 0;          // characters to skip after \uN
    // Characters gather here while the format stays the same, so that a run goes into the document
    // with one insertion.
    QString texto_;          // text waiting to go into the document
    // Shared by the small destinations (names, bookmarks, level texts). abreDestino empties it, so
    // one must be used up before another opens.
    QString coletado_;       // text of the current small destination
    QMap<int, QString> fonteDoIndice_;
    // The font number that the name being collected belongs to; -1 until the first \f of the font
    // table.
    int fonteAtual_ = -1;
    int deff_ = 0;
    QList<QColor> cores_;
    // Components of the colour entry being read, with -1 for not given. All three at -1 make an
    // entry without a colour.
    int r_ = -1, g_ = -1, b_ = -1;
    QList<Campo> campos_;
    // A bookmark as read. The order numbers tell which edge came first even when several edges
    // share one text position, which the positions alone could not.
    struct MarcaLida {
        QString nome;
        int inicio, fim;
        int ordemInicio, ordemFim; // places in the sequence of edges (-1: never closed)
        int abertaAntes;           // the latest bookmark still open when this one began (-1: none)
    };
    QList<MarcaLida> ordemMarcadores_;
    // Indexes into ordemMarcadores_, not copies, because the end of a bookmark is written into its
    // record there.
    QList<int> abertas_; // bookmarks begun and not yet ended, by start
    int ordemMarca_ = 0;
    Imagem imagem_;
    // The row definition stays until the next \trowd, so rows that follow without one of their own
    // use it again.
    QList<DefCelula> linhaDef_;
    DefCelula celulaPendente_;
    int trgaph_ = 0, trleft_ = 0;
    int trrh_ = 0; // the row's least height, twips (an exact height counts as its least)
    // lists
    QMap<int, QList<DefLista>> listasPorId_;
    QList<DefLista> listaAtual_;
    // From the \ls number that paragraphs carry to the \listid under which listasPorId_ keeps the
    // levels.
    QMap<int, int> lsParaId_;
    int overrideId_ = 0;
    // what the document costs so far, in bytes
    qint64 gasto_ = 0;
    // Kept so that abreLinha knows where to start counting the rows ahead.
    qsizetype pos_ = 0; // the byte being read

    // A reference into pilha_, valid only until the next push or pop, and only while the stack is
    // not empty.
    Estado& e() { return pilha_.last(); }
    Alvo& alvo() { return alvos_[e().alvo]; }

    // Only the first message is kept. Recording one is also what stops the reading, since the loop
    // in leGrupos tests erro_ before each byte.
    void falha(const QString& texto) {
        if (erro_.isEmpty()) erro_ = texto;
    }

    // False once the document would cost more than its budget.
    bool consome(qint64 bytes) {
        // The charge is added even when it is refused and the total is not lowered again, so after
        // one refusal the later charges fail as well. Callers must charge before they build.
        gasto_ += bytes;
        if (gasto_ <= OrcamentoDeMemoriaRtf) return true;
        falha(QStringLiteral("O documento ocupa mais memória do que o permitido (%1 MB).")
                  .arg(OrcamentoDeMemoriaRtf / (1024 * 1024)));
        return false;
    }

    // The main loop. Returns true when the outer group was closed, by its brace or, with
    // GruposAbertosRtf::Fecha, by the reader itself. False with erro_ still empty means that the
    // data ended first, and le turns that into a message.
    bool leGrupos() {
        const qsizetype n = d_.size();
        qsizetype i = 0;
        while (i < n && d_[i] != '{') ++i;
        // Bytes before the first brace are skipped. Data with no brace leaves i at the end, where
        // mid gives an empty piece and the test fails as it should.
        if (!d_.mid(i, 5).startsWith("{\\rtf")) {
            falha(QStringLiteral("O documento não está no formato RTF."));
            return false;
        }
        pilha_.append(Estado());
        for (; i < n && erro_.isEmpty(); ++i) {
            pos_ = i;
            const char ch = d_[i];
            if (ch == '{') {
                // Waiting text belongs to the format in force before the brace, so it goes out
                // before the stack changes.
                descarrega();
                pular_ = 0;
                // The base state counts as one entry, so the groups themselves can nest one level
                // less than the constant.
                if (pilha_.size() >= MaiorProfundidadeRtf) {
                    falha(QStringLiteral("O documento tem grupos aninhados em mais de %1 níveis.")
                              .arg(MaiorProfundidadeRtf));
                    break;
                }
                if (!consome(CustoGrupo / 16)) break;
                // The child starts as a copy of its parent, except for the marks of the group that
                // opened something. Without clearing them, each inner group would do the closing
                // work of its destination, field or property again.
                Estado s = pilha_.last();
                s.raiz = false;
                s.raizCampo = false;
                s.raizSp = false;
                pilha_.append(s);
                continue;
            }
            if (ch == '}') {
                // Written before the pop, while the closing group's format and field are still on
                // top of the stack.
                descarrega();
                pular_ = 0;
                fimDeGrupo();
                // Only the base state is left: the outer group has closed. What follows in the
                // data is not read.
                if (pilha_.size() <= 1) {
                    descarrega();
                    for (int a = 0; a < 3; ++a) terminaCamada(a);
                    return erro_.isEmpty();
                }
                continue;
            }
            if (ch == '\\') {
                // controle returns the index of the last byte it used, and the loop's own
                // increment moves past it.
                i = controle(i);
                continue;
            }
            if (ch == '\r' || ch == '\n') continue;
            caractere(CaractereCp1252(static_cast<unsigned char>(ch)));
        }
        // With Fecha, the groups still open are closed one by one as if their braces stood at the
        // end of the data, so pending bookmarks, pictures, fields and headers are finished in the
        // usual way.
        const bool fecha = abertos_ == GruposAbertosRtf::Fecha && erro_.isEmpty();
        while (fecha && pilha_.size() > 1) {
            descarrega();
            pular_ = 0;
            fimDeGrupo();
        }
        // Runs also when the groups stay open or an error stopped the loop, so that tables are
        // closed and their spare rows removed.
        descarrega();
        for (int a = 0; a < 3; ++a) terminaCamada(a);
        return fecha && erro_.isEmpty();
    }

    // Bookmarks: positions were taken while the text grew at its end, so they still hold. A bookmark lies inside
    // the latest one begun before it and ended after it (or never ended); one never closed ends where it starts.
    void insereMarcadores() {
        // The last position a cursor may take in the body.
        const int ultimo = doc_.corpo()->characterCount() - 1;
        QList<int> pais(ordemMarcadores_.size(), -1);
        QList<int> profundidade(ordemMarcadores_.size(), 0);
        // Records are in the order of their starts, so a parent comes before its children and its
        // depth is already known here.
        for (int k = 0; k < ordemMarcadores_.size(); ++k) {
            const MarcaLida& m = ordemMarcadores_[k];
            // Only bookmarks still open when this one began can hold it; they are found, latest first, by
            // following each one's own "still open before me" link.
            int passos = 0;
            // Tries at most a fixed number of links per bookmark, which keeps the search from
            // growing with the square of their number.
            for (int q = m.abertaAntes; q >= 0 && passos <= MaiorProfundidadeMarcadores;
                 q = ordemMarcadores_[q].abertaAntes, ++passos) {
                const MarcaLida& o = ordemMarcadores_[q];
                // Edges numbered A1 B2 B3 A4 put B inside A, as 4 > 3. With A1 B2 A3 B4 the two
                // only overlap: 3 is not above 4, so A is passed over and the search goes on to
                // what was open before A.
                if (o.ordemFim > m.ordemFim || o.ordemFim < 0) {
                    pais[k] = q;
                    break;
                }
            }
            profundidade[k] = pais[k] >= 0 ? profundidade[pais[k]] + 1 : 0;
            if (profundidade[k] >= MaiorProfundidadeMarcadores) {
                falha(QStringLiteral("O documento tem marcadores aninhados em mais de %1 níveis.")
                          .arg(MaiorProfundidadeMarcadores));
                return;
            }
        }
        // A second pass, so that nothing is inserted when the nesting turns out too deep, and so
        // that a parent goes in before the bookmarks it holds.
        for (int k = 0; k < ordemMarcadores_.size(); ++k) {
            const MarcaLida& m = ordemMarcadores_[k];
            // terminaCamada may have removed the last paragraph mark after a position was taken,
            // which would leave that position beyond the end.
            const int ini = std::min(m.inicio, ultimo);
            const int fim = m.fim >= 0 ? std::min(m.fim, ultimo) : ini;
            const QString pai = pais[k] >= 0 ? ordemMarcadores_[pais[k]].nome : QString();
            doc_.insereMarcadorEm(m.nome, ini, std::max(ini, fim), pai, false);
        }
    }

    void caractere(QChar c) {
        if (pular_ > 0) {
            --pular_;
            return;
        }
        switch (e().destino) {
        case Destino::Texto: texto_.append(c); break;
        case Destino::Fontes:
            if (c == QChar(';')) {
                // A semicolon ends a font entry. An entry that had no \f before it has no number
                // to be filed under and is dropped.
                if (fonteAtual_ >= 0) fonteDoIndice_.insert(fonteAtual_, coletado_.trimmed());
                coletado_.clear();
            } else {
                coletado_.append(c);
            }
            break;
        case Destino::Cores:
            if (c == QChar(';')) {
                // \red255; gives 255, 0, 0, as missing components count as 0. A bare semicolon
                // gives an invalid colour, which keeps its place in the table so that later
                // indexes stay right.
                cores_.append(r_ < 0 && g_ < 0 && b_ < 0 ? QColor()
                                                         : QColor(std::max(r_, 0), std::max(g_, 0), std::max(b_, 0)));
                r_ = g_ = b_ = -1;
            }
            break;
        case Destino::InstrucaoCampo:
            // The \fldinst group inherited the index from the \field group around it.
            if (e().campo >= 0) campos_[e().campo].instrucao.append(c);
            break;
        case Destino::InicioMarcador:
        case Destino::FimMarcador:
        case Destino::NomePropriedade:
        case Destino::ValorPropriedade:
        case Destino::TextoNivel: coletado_.append(c); break;
        case Destino::Imagem:
            // Spaces and any other character between the digits are dropped here, so dados holds
            // digits only.
            if (std::isxdigit(static_cast<unsigned char>(c.toLatin1()))) imagem_.dados.append(c.toLatin1());
            break;
        default: break;
        }
    }

    QTextCharFormat formatoAtual() {
        // The group's own character format plus what its field adds: a field type or a link, not
        // both. Only the innermost field is looked at.
        QTextCharFormat f = e().car;
        if (e().campo >= 0) {
            const Campo& c = campos_[e().campo];
            if (c.tipo != TipoCampo::Nenhum)
                f.setProperty(PropCampo, static_cast<int>(c.tipo));
            else if (!c.endereco.isEmpty()) {
                f.setAnchor(true);
                f.setAnchorHref(c.endereco);
            }
        }
        return f;
    }

    void descarrega() {
        // Writes the waiting text. It must run before anything that changes the format, the group,
        // the destination or the cursor, or the text would land with the wrong format or in the
        // wrong place.
        if (texto_.isEmpty()) return;
        if (e().destino == Destino::Texto && consome(texto_.size() * CustoCaractere)) {
            // May open a table row or close the table, and so move the cursor; hence it comes
            // before the insertion.
            garanteContexto();
            Alvo& a = alvo();
            if (!a.coberta) {
                a.c.insertText(texto_, formatoAtual());
                a.ultimoFoiPar = false;
            }
            // Set even if the cell is covered and the text was dropped: the field had a result, so
            // no substitute is due.
            if (e().campo >= 0) campos_[e().campo].temResultado = true;
        }
        texto_.clear();
    }

    // --- tables

    void garanteContexto() {
        // Brings the layer in line with the paragraph's \intbl before something is written: opens
        // a row if the paragraph lies in a table, or closes the table if it does not. Text that
        // comes between \row and the next row's cells is what ends a table.
        Alvo& a = alvo();
        if (e().par.intbl) {
            if (!a.linhaAberta) abreLinha();
        } else if (a.tabela) {
            fechaTabela(a);
        }
    }

    // Qt rebuilds a table's whole cell grid after each insertion of rows, and removes rows one cell at a time with
    // a search of all cells: a table grown row by row, or given spare rows to remove, costs time in the square of
    // its cells. So a table is made at once with the rows that the data ahead holds: its \row words up to the
    // first paragraph that is not in a table. Should that count fall short, rows are added one at a time.
    int linhasAdiante(qsizetype de, int limite) const {
        // A light scan that keeps no state of groups or formats. In \pard\intbl
        // a\cell\row\pard\intbl b\cell\row\pard end, each \intbl clears aposPard, both \row words
        // count, and the e of end stops the scan at 2.
        const qsizetype n = d_.size();
        int linhas = 0;
        bool aposPard = false; // a paragraph began and has not said it lies in a table
        for (qsizetype i = de; i < n && linhas < limite; ++i) {
            const char ch = d_[i];
            if (ch == '{' && i + 2 < n && d_[i + 1] == '\\' && d_[i + 2] == '*') {
                // an optional destination says nothing of the table: skip it whole
                int prof = 0;
                // Counts braces until the group's own closes. A backslash takes the next byte with
                // it, so \{ and \} are not counted.
                for (; i < n; ++i) {
                    if (d_[i] == '\\') {
                        ++i;
                    } else if (d_[i] == '{') {
                        ++prof;
                    } else if (d_[i] == '}' && --prof == 0) {
                        break;
                    }
                }
                continue;
            }
            if (ch == '{' || ch == '}' || ch == '\r' || ch == '\n' || ch == ' ') continue;
            if (ch != '\\') {
                // Text in a paragraph that did not say \intbl: the table is over. Before any
                // \pard, text is taken to be in a cell.
                if (aposPard) break;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && std::isalpha(static_cast<unsigned char>(d_[j])) && j - i < 40) ++j;
            const std::string_view w(d_.constData() + i + 1, size_t(j - i - 1));
            if (w.empty()) {
                // a symbol: \' and the other literal characters are text
                if (j < n && (d_[j] == '\'' || d_[j] == '\\' || d_[j] == '{' || d_[j] == '}') && aposPard) break;
                // The symbol's second byte is passed over too, so an escaped brace is not seen as
                // a real one.
                i = j;
                continue;
            }
            while (j < n && (d_[j] == '-' || std::isdigit(static_cast<unsigned char>(d_[j])))) ++j;
            // Brace and backslash bytes inside raw data would be taken for markup. Stopping early
            // is harmless, as abreLinha adds the rows still missing.
            if (w == "bin") break; // raw bytes: the count stops here
            if (w == "row") {
                ++linhas;
            } else if (w == "pard") {
                aposPard = true;
            } else if (w == "intbl") {
                aposPard = false;
            } else if (aposPard && (w == "par" || w == "cell" || w == "page" || w == "sect" || w == "tab")) {
                break;
            }
            i = j - 1;
        }
        return linhas;
    }

    // Starts the next row with the current definition: makes the table or moves down one row,
    // formats the cells, merges and puts the cursor in the first cell. If the budget refuses, it
    // returns with linhaAberta still false, which fimDeCelula checks.
    void abreLinha() {
        Alvo& a = alvo();
        // A row without any \cellx still gets one column, so that its text has a cell to go to.
        const int colunas = std::max<int>(1, linhaDef_.size());
        if (!a.tabela) {
            // what the budget could hold bounds the count ahead
            const qint64 cabem = (OrcamentoDeMemoriaRtf - gasto_) / (qint64(colunas) * CustoCelula) + 1;
            // At least one row, the one being opened, even if its \row is missing from the data.
            const int linhas = std::max(1, linhasAdiante(pos_, int(std::clamp<qint64>(cabem, 1, 1 << 24))));
            if (!consome(qint64(linhas) * colunas * CustoCelula)) return;
            QTextTableFormat tf;
            tf.setBorder(0);
            tf.setBorderCollapse(true);
            tf.setCellSpacing(0);
            tf.setCellPadding(TwipsParaPixels(trgaph_));
            tf.setLeftMargin(TwipsParaPixels(trleft_));
            QList<QTextLength> larguras;
            // Runs along the right edges. With trleft 0 and \cellx2000 \cellx5000 the columns are
            // 2000 and 3000 twips wide.
            int x = trleft_;
            // Columns that are shares of the text's width follow the page's margins, whatever page the text
            // was written on; the others keep their measure.
            double percentual = 0;
            bool todasPercentuais = true;
            for (const auto& dc : linhaDef_) {
                // 2500 fiftieths are 50 percent. A type 2 width of zero is not a usable share, so
                // that column falls back to its measure.
                const int cinquentesimos = dc.tipoDaLargura == 2 && dc.largura > 0 ? dc.largura : -1;
                if (cinquentesimos > 0) {
                    larguras.append(QTextLength(QTextLength::PercentageLength, cinquentesimos / 50.0));
                    percentual += cinquentesimos / 50.0;
                } else {
                    larguras.append(QTextLength(QTextLength::FixedLength, TwipsParaPixels(dc.cellx - x)));
                    todasPercentuais = false;
                }
                x = dc.cellx;
            }
            tf.setColumnWidthConstraints(larguras);
            // Only when each column is a share does the table itself get one: the sum of the
            // columns, held to 100. Two columns of 2500 give a table of the full width.
            if (todasPercentuais && !linhaDef_.isEmpty())
                tf.setWidth(QTextLength(QTextLength::PercentageLength, std::min(100.0, percentual)));
            // Qt keeps the paragraph it inserts a table in before the table: the fresh paragraph that the
            // last mark opened gives way, so the table follows the paragraph written before it.
            if (a.ultimoFoiPar && a.c.block().length() == 1 && a.c.block().previous().isValid() &&
                !a.c.block().previous().textList()) {
                // Deleting the mark joins the empty paragraph to the one before it. The condition
                // spares a paragraph that follows a list item, which would otherwise draw the
                // table into the list.
                a.c.deletePreviousChar();
                a.ultimoFoiPar = false;
            }
            a.tabela = a.c.insertTable(linhas, colunas, tf);
            a.linha = 0;
            a.inicioVertical = QList<int>(colunas, 0);
        } else {
            // The table is already there: the row before it ended with \row and no paragraph
            // outside the table came in between.
            ++a.linha;
            // The count ahead fell short, so this row is added and paid for on its own.
            if (a.linha >= a.tabela->rows()) {
                if (!consome(qint64(colunas) * CustoCelula)) return;
                a.tabela->appendRows(1);
            }
            if (colunas > a.tabela->columns()) {
                // New columns run through each row of the table, so the charge is columns times
                // rows: going from 3 to 5 columns in a table of 10 rows adds 20 cells, 7200 bytes.
                if (!consome(qint64(colunas - a.tabela->columns()) * a.tabela->rows() * CustoCelula)) return;
                a.tabela->appendColumns(colunas - a.tabela->columns());
                a.inicioVertical.resize(colunas);
            }
        }
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            if (linhaDef_[j].temFormato) a.tabela->cellAt(a.linha, j).setFormat(linhaDef_[j].formato);
        }
        if (trrh_ > 0) DocumentoRico::defineAlturaMinimaDaLinha(a.tabela, a.linha, trrh_);
        // merges: horizontal runs of \clmrg join the cell before them; \clvmrg joins the cell above
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            // A cell that does not continue a merge, or that begins one, becomes the start for the
            // rows below it.
            if (linhaDef_[j].mgfV || !linhaDef_[j].mrgV) a.inicioVertical[j] = a.linha;
            // In the first row there is nothing above to join, and the start equals the row, so a
            // \clvmrg there does nothing.
            if (linhaDef_[j].mrgV && a.inicioVertical[j] < a.linha) {
                int largura = 1;
                while (j + largura < linhaDef_.size() && linhaDef_[j + largura].mrgH) ++largura;
                // The merge is made again from its first row each time it grows: with a start at
                // row 1 and the current row 3, it covers 3 rows. The width takes in the \clmrg
                // cells to the right, so the area stays a rectangle.
                a.tabela->mergeCells(a.inicioVertical[j], j, a.linha - a.inicioVertical[j] + 1, largura);
            }
        }
        for (int j = 0; j < linhaDef_.size() && j < a.tabela->columns(); ++j) {
            // Only the first cell of a horizontal run does the joining.
            if (linhaDef_[j].mrgH || !(linhaDef_[j].mgfH)) continue;
            int largura = 1;
            while (j + largura < linhaDef_.size() && linhaDef_[j + largura].mrgH) ++largura;
            // A run that also continues a vertical merge was already joined above, with its full
            // width.
            if (largura > 1 && !linhaDef_[j].mrgV) a.tabela->mergeCells(a.linha, j, 1, largura);
        }
        a.coluna = 0;
        a.linhaAberta = true;
        // Comes after the merges, because they decide which cell each row and column belongs to.
        posicionaNaCelula();
    }

    void posicionaNaCelula() {
        Alvo& a = alvo();
        // For a spot inside a merge, cellAt gives the merged cell, whose row and column are those
        // of its first corner. If these differ from the spot asked for, the spot is covered by a
        // cell that began earlier.
        const QTextTableCell cel = a.tabela->cellAt(a.linha, std::min(a.coluna, a.tabela->columns() - 1));
        a.coberta = a.coluna >= a.tabela->columns() || cel.row() != a.linha || cel.column() != a.coluna;
        // In a covered cell the cursor still needs a valid place, so it waits at the end of the
        // cell that covers it.
        a.c = a.coberta ? cel.lastCursorPosition() : cel.firstCursorPosition();
    }

    void fechaTabela(Alvo& a) {
        // Rows that linhasAdiante counted but that were not filled are removed, so the table ends
        // at the last row read.
        if (a.linha + 1 < a.tabela->rows()) a.tabela->removeRows(a.linha + 1, a.tabela->rows() - a.linha - 1);
        // The position right after the table, where Qt keeps a paragraph to go on writing in.
        a.c.setPosition(a.tabela->lastPosition() + 1);
        a.tabela = nullptr;
        a.linhaAberta = false;
        a.coberta = false;
        a.linha = -1;
    }

    // Finishes a cell at \cell. Its last paragraph gets its format but no new block, because the
    // cell's own end closes the paragraph.
    void fimDeCelula() {
        Alvo& a = alvo();
        // An empty first cell has written no text, so nothing has opened the row yet; it is opened
        // here. This also takes in a \cell whose paragraph did not say \intbl.
        if (!a.linhaAberta) {
            e().par.intbl = true;
            abreLinha();
            if (!a.linhaAberta) return;
        }
        // A covered cell has no paragraph of its own, and formatting would fall on the cell that
        // covers it.
        if (!a.coberta) aplicaParagrafo();
        a.coluna++;
        // Beyond the last column, whatever comes before \row is treated as covered and dropped.
        if (a.coluna < a.tabela->columns())
            posicionaNaCelula();
        else
            a.coberta = true;
        a.ultimoFoiPar = false;
    }

    // Closes the row only. The table stays open, because the next words may bring another row;
    // garanteContexto, or the end of the layer, closes it.
    void fimDeLinha() {
        Alvo& a = alvo();
        if (a.linhaAberta) {
            a.linhaAberta = false;
            a.coberta = false;
        }
    }

    // --- paragraphs

    void aplicaParagrafo() {
        // Turns the Paragrafo in force into the block format of the cursor's paragraph and puts
        // the paragraph in its list. Called when a paragraph ends, as its words may come at any
        // point before the mark.
        Alvo& a = alvo();
        const Paragrafo& p = e().par;
        // Built from nothing, so that no property of the paragraph before it remains.
        QTextBlockFormat f;
        switch (p.alinhamento) {
        case 1: f.setAlignment(Qt::AlignHCenter); break;
        case 2: f.setAlignment(Qt::AlignRight); break;
        case 3: f.setAlignment(Qt::AlignJustify); break;
        default: f.setAlignment(Qt::AlignLeft); break;
        }
        DefLista dl;
        // An \ls number with no entry in the override table is treated as no list at all.
        const bool lista = p.ls > 0 && lsParaId_.contains(p.ls);
        if (lista) {
            const QList<DefLista>& niveis = listasPorId_.value(lsParaId_.value(p.ls));
            // A level deeper than those defined takes the deepest one: ilvl 5 in a list of 3
            // levels uses the third.
            if (!niveis.isEmpty()) dl = niveis.value(std::min<int>(p.ilvl, niveis.size() - 1));
        }
        // Qt indents a list by its own level, so the level's share is taken off the paragraph's
        // margin. With \li1080 in a level at 720, a margin of 360 twips is left.
        const int li = lista ? std::max(0, p.li - dl.li) : p.li;
        if (li) f.setLeftMargin(TwipsParaPixels(li));
        if (p.ri) f.setRightMargin(TwipsParaPixels(p.ri));
        // The usual hanging indent of 360 only makes room for the mark, which Qt draws outside the
        // text by itself. Other values are kept.
        const int fi = lista && p.fi == -360 ? 0 : p.fi;
        if (fi) f.setTextIndent(TwipsParaPixels(fi));
        if (p.sb) f.setTopMargin(TwipsParaPixels(p.sb));
        if (p.sa) f.setBottomMargin(TwipsParaPixels(p.sa));
        // A single line is 240: \sl360 with \slmult1 gives 150 percent. Without the multiple, a
        // negative value is an exact height and a positive one the least height.
        if (p.sl != 0) {
            if (p.slmult)
                f.setLineHeight(std::round(p.sl * 100.0 / 240.0), QTextBlockFormat::ProportionalHeight);
            else if (p.sl < 0)
                f.setLineHeight(TwipsParaPixels(-p.sl), QTextBlockFormat::FixedHeight);
            else
                f.setLineHeight(TwipsParaPixels(p.sl), QTextBlockFormat::MinimumHeight);
        }
        if (!p.tabs.isEmpty()) f.setTabPositions(p.tabs);
        if (p.keep) f.setProperty(PropManterJunto, true);
        if (p.keepn) f.setProperty(PropManterComProximo, true);
        if (p.pagebb || a.quebraPendente) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Cleared here and nowhere else, so the break falls on one paragraph. \page therefore sets
        // it after it has closed the paragraph before.
        a.quebraPendente = false;
        // Width and colour have one property per side, found by adding the side's index to the
        // first; the dotted line is a single property for the whole paragraph.
        for (int i = 0; i < 4; ++i) {
            if (p.bordaLargura[i] > 0) {
                f.setProperty(PropBordaParagrafoLargura + i, p.bordaLargura[i]);
                if (p.bordaPontilhada[i]) f.setProperty(PropBordaParagrafoPontilhada, true);
                if (cor(p.bordaCor[i]).isValid()) f.setProperty(PropBordaParagrafoCor + i, cor(p.bordaCor[i]));
            }
        }
        if (cor(p.cbpat).isValid()) f.setBackground(cor(p.cbpat));
        const QTextBlock bloco = a.c.block();
        // A new block starts in the same list as the one before it. It leaves that list first, and
        // the format's link to a list is cleared below, so that a plain paragraph after a list
        // does not remain an item.
        if (QTextList* velha = bloco.textList()) velha->remove(bloco);
        f.setObjectIndex(-1);
        // a new paragraph starts with the format of the one before it: most need no change
        if (bloco.blockFormat() != f) a.c.setBlockFormat(f);
        if (lista) {
            // Levels are below 16, so each pair of list and level has its own key: ls 2 with ilvl
            // 1 gives 33.
            const int chave = p.ls * 16 + p.ilvl;
            QPointer<QTextList> l = a.listas.value(chave);
            // Using the same QTextList again lets the numbering go on after paragraphs that are
            // not in the list.
            if (l) {
                l->add(a.c.block());
            } else {
                QTextListFormat lf;
                lf.setStyle(estiloLista(dl));
                // One Qt indent step for each 360 twips, and at least one: a level at 720 gets
                // indent 2.
                lf.setIndent(std::max(1, dl.li / 360));
                // Only numbered styles get a prefix and suffix; a bullet with a font of its own
                // gets that font and its mark as properties instead.
                if (lf.style() == QTextListFormat::ListDecimal || dl.nfc == 1 || dl.nfc == 2 || dl.nfc == 3 ||
                    dl.nfc == 4) {
                    lf.setNumberPrefix(dl.prefixo);
                    lf.setNumberSuffix(dl.sufixo);
                } else if (dl.fonte >= 0 && !dl.marca.isNull()) {
                    // a symbol font draws by byte: the mark is kept as the byte it was written as
                    const int b = CodigoCp1252(dl.marca);
                    lf.setProperty(PropListaCaractere, QString(b >= 0 ? QChar(ushort(b)) : dl.marca));
                    lf.setProperty(PropListaFonte, fonteDoIndice_.value(dl.fonte));
                }
                // createList also puts the current paragraph in the new list, so no add is needed
                // here.
                a.listas.insert(chave, a.c.createList(lf));
            }
        }
    }

    // Ends a paragraph at \par or \sect. The format goes on before the new block is inserted,
    // because it belongs to the paragraph that ends, not to the one that begins.
    void fimDeParagrafo() {
        if (!consome(CustoParagrafo)) return;
        garanteContexto();
        Alvo& a = alvo();
        // A mark in a covered cell would otherwise add paragraphs to the cell that covers it.
        if (a.coberta) return;
        aplicaParagrafo();
        a.c.insertBlock();
        a.ultimoFoiPar = true;
    }


    // An index without a colour, such as 0 for automatic, removes the background, so \highlight0
    // ends a highlight.
    void fundoDoCaractere(Estado& s, int n) {
        if (cor(n).isValid())
            s.car.setBackground(cor(n));
        else
            s.car.clearBackground();
    }

    // Finishes a layer at the end of the data or of a header or footer group. The open table is
    // closed first, since that moves the cursor to the paragraph after it.
    void terminaCamada(int indice) {
        Alvo& a = alvos_[indice];
        if (a.tabela) fechaTabela(a);
        // The last paragraph mark of a layer closes its last paragraph; it does not open an empty one.
        if (a.ultimoFoiPar && a.c.block().length() == 1 && a.c.atEnd() && a.c.block().previous().isValid()) {
            QTextCursor c(a.c);
            // Removes the mark itself, which joins the empty paragraph to the one before. The
            // tests above leave alone a layer whose only paragraph is empty.
            c.deletePreviousChar();
        }
        a.ultimoFoiPar = false;
    }

    // --- groups

    void fimDeGrupo() {
        // Pops first and then acts: s is the group that ended and e() is already its parent, so
        // whatever is inserted from here lands in the text around the group with that text's
        // state.
        Estado s = pilha_.takeLast();
        if (pilha_.isEmpty()) return;
        if (s.raiz) {
            switch (s.destino) {
            // Waiting text was written out before this group began, so the body's cursor stands
            // exactly where the bookmark does.
            case Destino::InicioMarcador: {
                const QString nome = coletado_.trimmed();
                // A bookmark without a name is ignored. Its end then finds no match and does
                // nothing either.
                if (nome.isEmpty() || !consome(CustoMarcador)) break;
                const int k = ordemMarcadores_.size();
                ordemMarcadores_.append(
                    {nome, alvos_[0].c.position(), -1, ++ordemMarca_, -1, abertas_.isEmpty() ? -1 : abertas_.last()});
                abertas_.append(k);
                break;
            }
            case Destino::FimMarcador: {
                // the latest open bookmark of that name; those still open are few next to all bookmarks read
                const QString nome = coletado_.trimmed();
                for (qsizetype j = abertas_.size() - 1; j >= 0; --j) {
                    MarcaLida& m = ordemMarcadores_[abertas_[j]];
                    if (m.nome != nome) continue;
                    // Both the position and the order number are set: the position places the
                    // bookmark, and the number decides its nesting.
                    m.fim = alvos_[0].c.position();
                    m.ordemFim = ++ordemMarca_;
                    abertas_.remove(j);
                    break;
                }
                break;
            }
            case Destino::Imagem: insereImagem(); break;
            case Destino::NomePropriedade: imagem_.sn = coletado_.trimmed(); break;
            case Destino::ValorPropriedade: imagem_.sv = coletado_.trimmed(); break;
            case Destino::TextoNivel:
                if (!listaAtual_.isEmpty() && coletado_.size() > 1) {
                    // the first character is the text's length; a character below 9 stands for a level's number
                    DefLista& d = listaAtual_.last();
                    // The length cuts off the semicolon that closes the level text. A length of 3
                    // followed by an open parenthesis, the level's number and a close parenthesis
                    // gives a t of three characters.
                    const QString t = coletado_.mid(1, coletado_.at(0).unicode());
                    // The first character serves as the mark when the level turns out to be a
                    // bullet; numbered styles do not use it.
                    d.marca = t.isEmpty() ? QChar() : t.at(0);
                    qsizetype k = 0;
                    while (k < t.size() && t.at(k).unicode() >= 9) ++k;
                    // Text on either side of the number becomes prefix and suffix, so a number in
                    // parentheses keeps both. With no number in the text, the defaults stay.
                    if (k < t.size()) {
                        d.prefixo = t.left(k);
                        d.sufixo = t.mid(k + 1);
                    }
                }
                break;
            default: break;
            }
        }
        // The \sn and \sv groups inside have closed by now and left the pair in imagem_; only the
        // two names below are used.
        if (s.raizSp) {
            if (imagem_.sn == QLatin1String("wzName"))
                imagem_.nome = imagem_.sv;
            else if (imagem_.sn == QLatin1String("wzDescription"))
                imagem_.tag = imagem_.sv.toInt();
        }
        if (s.raizCampo && s.campo >= 0) {
            Campo& c = campos_[s.campo];
            // A field such as PAGE that came with no result still has to appear, so it gets its
            // text here. The last test keeps a field in a skipped destination from writing into
            // the document.
            if (!c.temResultado && c.tipo != TipoCampo::Nenhum && e().destino == Destino::Texto) {
                garanteContexto();
                QTextCharFormat f = e().car;
                f.setProperty(PropCampo, static_cast<int>(c.tipo));
                alvo().c.insertText(DocumentoRico::textoDoCampo(c.tipo), f);
            }
        }
        // The stack's layer has changed, so the header or footer is complete and its last
        // paragraph must be settled before the body goes on.
        if (s.alvo != e().alvo) {
            // leaving a header or footer
            Alvo& a = alvos_[s.alvo];
            if (!a.ultimoFoiPar && !a.tabela) {
                // aplicaParagrafo works on the top of the stack, which is now the body's group.
                // The closed state goes back for one call, so that the header's own properties are
                // applied to the header's paragraph.
                pilha_.append(s);
                aplicaParagrafo();
                pilha_.removeLast();
            }
            terminaCamada(s.alvo);
        }
    }

    // The picture, decoded only when its declared size fits the pixel budget and what is left of the document's.
    // One that does not is left out; one that would overrun the document's budget stops the reading.
    void insereImagem() {
        if (!imagem_.suportada) return;
        QByteArray bytes = QByteArray::fromHex(imagem_.dados);
        // The digits take twice the room of the bytes and are no longer needed once decoded.
        imagem_.dados.clear();
        QBuffer fonte(&bytes);
        fonte.open(QIODevice::ReadOnly);
        QImageReader leitor(&fonte);
        // Reads the size the picture declares without decoding its pixels, so that the checks
        // below come before the large allocation.
        const QSize declarado = leitor.size();
        if (!declarado.isValid() || declarado.isEmpty()) return;
        const qint64 pixels = qint64(declarado.width()) * declarado.height();
        if (pixels > MaisPixelsPorImagem) return;
        // Four bytes a pixel plus the encoded bytes: a picture of 1000 by 1000 is charged
        // 4,000,000 bytes and a little more.
        if (!consome(pixels * 4 + bytes.size() + CustoParagrafo)) return;
        // The limit is given in megabytes and the division rounds down, hence the one added.
        leitor.setAllocationLimit(int(MaisPixelsPorImagem * 4 / (1024 * 1024)) + 1);
        const QImage img = leitor.read();
        if (img.isNull()) return;
        // The goal size in twips wins over the size in pixels. The scale comes after it: a goal of
        // 2880 at 50 percent is drawn 1440 twips wide.
        double w = imagem_.goalw > 0 ? TwipsParaPixels(imagem_.goalw) : img.width();
        double h = imagem_.goalh > 0 ? TwipsParaPixels(imagem_.goalh) : img.height();
        // Goal and scale are each bounded, but their product may still be larger than a page.
        w = std::min(w * imagem_.scalex / 100.0, TwipsParaPixels(MaiorMedida));
        h = std::min(h * imagem_.scaley / 100.0, TwipsParaPixels(MaiorMedida));
        // back in the text group that holds the picture
        Estado s = pilha_.last();
        garanteContexto();
        Alvo& a = alvo();
        if (a.coberta) return;
        DocumentoRico::insereImagem(a.c, img, imagem_.nome, imagem_.tag, w, h,
                                    s.campo >= 0 ? campos_[s.campo].arquivoImagem : QString());
        a.ultimoFoiPar = false;
        // The picture is the field's result, so no substitute text is added when the field closes.
        if (s.campo >= 0) campos_[s.campo].temResultado = true;
    }

    // Marks the current group as the one that opened the destination, so fimDeGrupo does its
    // closing work once, at this group's brace. Closing the group also brings back the destination
    // around it.
    void abreDestino(Destino d) {
        e().destino = d;
        e().raiz = true;
        coletado_.clear();
    }

    // Runs when \fldrslt opens, with the instruction complete and before any of the result is
    // read, so that the result's text gets the link or field type. A kind not named here leaves
    // the field as it is, and its result is read as plain text.
    void interpretaCampo(Campo& c) {
        const QString t = c.instrucao.trimmed();
        const QString palavra = t.section(QChar(' '), 0, 0).toUpper();
        if (palavra == QLatin1String("INCLUDEPICTURE")) {
            const int a = t.indexOf(QChar('"'));
            const int b = t.indexOf(QChar('"'), a + 1);
            // The name is what stands between the first two quotes, spaces included; without
            // quotes it is the second word. INCLUDEPICTURE "my photo.png" gives my photo.png.
            c.arquivoImagem = a >= 0 && b > a ? t.mid(a + 1, b - a - 1) : t.section(QChar(' '), 1, 1);
            // Field instructions write a backslash in a path twice, so each pair becomes one.
            c.arquivoImagem.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        } else if (palavra == QLatin1String("HYPERLINK")) {
            const int a = t.indexOf(QChar('"'));
            const int b = t.indexOf(QChar('"'), a + 1);
            c.endereco = a >= 0 && b > a ? t.mid(a + 1, b - a - 1) : t.section(QChar(' '), 1, 1);
        } else if (palavra == QLatin1String("PAGE")) {
            c.tipo = TipoCampo::Pagina;
        } else if (palavra == QLatin1String("NUMPAGES") || palavra == QLatin1String("SECTIONPAGES")) {
            c.tipo = TipoCampo::Paginas;
        } else if (palavra == QLatin1String("DATE") || palavra == QLatin1String("CREATEDATE") ||
                   palavra == QLatin1String("SAVEDATE") || palavra == QLatin1String("PRINTDATE")) {
            c.tipo = TipoCampo::Data;
        } else if (palavra == QLatin1String("TIME")) {
            c.tipo = TipoCampo::Hora;
        }
    }

    // Entry 0 of the colour table is the automatic colour.
    QColor cor(int n) const { return n > 0 && n < cores_.size() ? cores_[n] : QColor(); }

    // Applies a \brdr* word to the border chosen last by a word such as \brdrt or \clbrdrt; with
    // none chosen it does nothing. Below 10 it goes to the paragraph, otherwise to the cell now
    // being defined, with b - 10 as the side.
    void aplicaBorda(std::string_view w, int n) {
        const int b = e().borda;
        if (b < 0) return;
        auto largura = [&](int v) {
            if (b < 10) {
                e().par.bordaLargura[b] = v;
            } else {
                // Without this mark abreLinha would not apply the format to the cell.
                celulaPendente_.temFormato = true;
                const double px = TwipsParaPixels(v);
                switch (b - 10) {
                case 0: celulaPendente_.formato.setTopBorder(px); break;
                case 1: celulaPendente_.formato.setLeftBorder(px); break;
                case 2: celulaPendente_.formato.setBottomBorder(px); break;
                default: celulaPendente_.formato.setRightBorder(px); break;
                }
            }
        };
        auto estilo = [&](QTextFrameFormat::BorderStyle s) {
            if (b < 10) {
                // For a paragraph only the difference between dotted and not dotted is kept.
                e().par.bordaPontilhada[b] = s == QTextFrameFormat::BorderStyle_Dotted;
                return;
            }
            celulaPendente_.temFormato = true;
            switch (b - 10) {
            case 0: celulaPendente_.formato.setTopBorderStyle(s); break;
            case 1: celulaPendente_.formato.setLeftBorderStyle(s); break;
            case 2: celulaPendente_.formato.setBottomBorderStyle(s); break;
            default: celulaPendente_.formato.setRightBorderStyle(s); break;
            }
        };
        if (w == "brdrw") {
            largura(medidaPositiva(n));
        } else if (w == "brdrcf") {
            // The paragraph keeps the index, which aplicaParagrafo resolves later; the cell's
            // colour is looked up at once because its format holds the brush itself.
            if (b < 10) {
                e().par.bordaCor[b] = n;
            } else {
                celulaPendente_.temFormato = true;
                const QBrush br(cor(n));
                switch (b - 10) {
                case 0: celulaPendente_.formato.setTopBorderBrush(br); break;
                case 1: celulaPendente_.formato.setLeftBorderBrush(br); break;
                case 2: celulaPendente_.formato.setBottomBorderBrush(br); break;
                default: celulaPendente_.formato.setRightBorderBrush(br); break;
                }
            }
        } else if (w == "brdrnone" || w == "brdrnil") {
            // The width goes to zero as well, since choosing a paragraph side had already given it
            // a line of 15 twips.
            largura(0);
            estilo(QTextFrameFormat::BorderStyle_None);
        } else if (w == "brdrdb") {
            estilo(QTextFrameFormat::BorderStyle_Double);
        } else if (w == "brdrdot") {
            estilo(QTextFrameFormat::BorderStyle_Dotted);
        } else if (w == "brdrdash" || w == "brdrdashsm") {
            estilo(QTextFrameFormat::BorderStyle_Dashed);
        } else {
            estilo(QTextFrameFormat::BorderStyle_Solid); // \brdrs, \brdrth and the other plain lines
        }
    }

    // Reads one control word or symbol starting at the backslash; returns the index of its last byte.
    qsizetype controle(qsizetype i) {
        const qsizetype n = d_.size();
        // A backslash as the very last byte has nothing to introduce.
        if (i + 1 >= n) return i;
        const char s = d_[i + 1];
        if (!std::isalpha(static_cast<unsigned char>(s))) {
            descarrega();
            switch (s) {
            case '\'': {
                // Needs both digits within the data. Digits that are not hexadecimal add no
                // character, but their bytes are still passed over.
                if (i + 3 < n) {
                    bool ok = false;
                    const int v = d_.mid(i + 2, 2).toInt(&ok, 16);
                    if (ok) caractere(CaractereCp1252(static_cast<unsigned char>(v)));
                }
                return std::min(i + 3, n - 1);
            }
            // Only notes the mark; the next word decides. palavra skips the group if it does not
            // know that word as a destination.
            case '*': ignoravel_ = true; return i + 1;
            case '\\':
            case '{':
            case '}': caractere(QChar(s)); return i + 1;
            case '~': caractere(QChar(0xA0)); return i + 1;
            case '_': caractere(QChar(0x2011)); return i + 1;
            case '-': return i + 1;
            case '\r':
            case '\n':
                // A backslash at the end of a line means the same as \par, but only in text; in
                // other destinations it is ignored.
                if (e().destino == Destino::Texto) palavra("par", false, 0);
                return i + 1;
            case '\t': caractere(QChar('\t')); return i + 1;
            default: return i + 1;
            }
        }
        qsizetype j = i + 1;
        while (j < n && std::isalpha(static_cast<unsigned char>(d_[j])) && j - i < 40) ++j;
        // A view into the data, without a copy, good for as long as the data is.
        const std::string_view nome(d_.constData() + i + 1, size_t(j - i - 1));
        bool temN = false;
        int valor = 0;
        qsizetype k = j;
        if (k < n && (d_[k] == '-' || std::isdigit(static_cast<unsigned char>(d_[k])))) {
            // Eleven characters hold a sign and ten digits, enough for any int; what goes beyond
            // the range is clamped below.
            qsizetype fimNum = k + 1;
            while (fimNum < n && std::isdigit(static_cast<unsigned char>(d_[fimNum])) && fimNum - k < 11) ++fimNum;
            bool ok = false;
            const long long v = d_.mid(k, fimNum - k).toLongLong(&ok);
            if (ok) {
                temN = true;
                valor = static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
            }
            k = fimNum;
        }
        // One space after a word is part of the word, so a\b  b keeps just one of its two spaces.
        // Any other byte is left for the loop to read.
        if (k < n && d_[k] == ' ')
            ; // the delimiting space belongs to the word
        else
            --k;
        if (nome == "bin" && temN) {
            // raw bytes, counted from after the word; a count beyond the data is a damaged document
            const qsizetype inicio = k + 1;
            // A negative count is taken as zero, and the sum is made in 64 bits so that it cannot
            // overflow before it is compared with the size of the data.
            const qint64 fim = qint64(inicio) + std::max(0, valor);
            if (fim > n) {
                falha(QStringLiteral("Dados binários além do fim do documento."));
                return n - 1;
            }
            // Raw bytes join the picture as hexadecimal digits. In any other destination they are
            // passed over, so that their braces and backslashes are not read as markup.
            if (e().destino == Destino::Imagem) imagem_.dados.append(d_.mid(inicio, fim - inicio).toHex());
            return qsizetype(fim) - 1;
        }
        if (pular_ > 0 && nome != "u") {
            --pular_;
            return k;
        }
        // The word may change the format, so the text before it goes out first with the old one.
        descarrega();
        palavra(nome, temN, valor);
        return k;
    }

    // --- control words, by group. Each group's words are looked up only where the group applies: a word
    // means one thing in the font table, another in the list table, another in the text.
    using Acao = void (*)(LeitorRtf& l, Estado& s, bool temN, int n);
    using Grupo = std::unordered_map<std::string_view, Acao>;

    // Each table is built at its first use and shared by all readers. The keys are views of string
    // literals, which last as long as the program, and the actions capture nothing: the reader and
    // its state reach them as arguments.
    static const Grupo& destinos();
    static const Grupo& documento();
    static const Grupo& tabelaDeListas();
    static const Grupo& substituicoesDeListas();
    static const Grupo& fontes();
    static const Grupo& cores();
    static const Grupo& imagem();
    static const Grupo& texto();

    // Tells whether the word was found, not whether it changed anything, so a word listed with an
    // empty action still ends the search.
    static bool executa(const Grupo& g, std::string_view w, LeitorRtf& l, Estado& s, bool temN, int n) {
        const auto it = g.find(w);
        if (it == g.end()) return false;
        it->second(l, s, temN, n);
        return true;
    }

    // Finds a word's meaning in a fixed order: destinations, words of the current special group,
    // skipped destinations, document words, then the table of the destination. The order matters,
    // since \f, \li and \listid mean different things in different tables.
    void palavra(std::string_view w, bool temN, int n) {
        Estado& s = e();
        const bool ignoravel = ignoravel_;
        // Cleared before any return, so that \* does not reach beyond the word right after it.
        ignoravel_ = false;
        if (s.destino == Destino::Ignorar) return;
        // Before the test for \*, because known destinations such as \bkmkstart or \listtable are
        // usually written with it and must not be skipped.
        if (executa(destinos(), w, *this, s, temN, n)) return;
        if (s.destino == Destino::PropriedadesImagem) {
            if (w == "sp") {
                s.raizSp = true;
                // Emptied so that a property without a value does not take that of the one before.
                imagem_.sn.clear();
                imagem_.sv.clear();
                return;
            }
            if (w == "sn") return abreDestino(Destino::NomePropriedade);
            if (w == "sv") return abreDestino(Destino::ValorPropriedade);
        }
        if (s.destino == Destino::TabelaListas) {
            // Whatever the list table does not know ends here. Its paragraph words must not reach
            // the tables for the text.
            executa(tabelaDeListas(), w, *this, s, temN, n);
            return;
        }
        if (s.destino == Destino::TabelaSubstituicoes) {
            executa(substituicoesDeListas(), w, *this, s, temN, n);
            return;
        }
        if (destinosIgnorados().count(w) || ignoravel) {
            // one we skip whole, or an optional destination we do not know
            return abreDestino(Destino::Ignorar);
        }
        if (executa(documento(), w, *this, s, temN, n)) return;
        switch (s.destino) {
        case Destino::Fontes: executa(fontes(), w, *this, s, temN, n); return;
        case Destino::Cores: executa(cores(), w, *this, s, temN, n); return;
        case Destino::Imagem: executa(imagem(), w, *this, s, temN, n); return;
        case Destino::Texto: break;
        default: return;
        }
        if (executa(texto(), w, *this, s, temN, n)) return;
        // Reached after the lookup above, so \brdrt and the other words that choose a side are not
        // taken for line styles.
        if (w.substr(0, 4) == "brdr") aplicaBorda(w, n);
    }

    static const std::unordered_map<std::string_view, bool>& destinosIgnorados() {
        // Built once, at the first word that gets this far; only the presence of a key matters,
        // not its value.
        static const std::unordered_map<std::string_view, bool> g = [] {
            std::unordered_map<std::string_view, bool> m;
            for (const char* p : {"info",         "stylesheet", "listtext",  "pntext",
                                  "pn",           "nonshppict", "object",    "shp",
                                  "footnote",     "annotation", "xe",        "tc",
                                  "headerf",      "footerf",    "themedata", "colorschememapping",
                                  "latentstyles", "datastore",  "xmlnstbl",  "rsidtbl",
                                  "generator",    "pgdsctbl",   "fldtype",   "author",
                                  "operator",     "title",      "company",   "userprops",
                                  "do",           "background", "mmathPr",   "ftnsep",
                                  "ftnsepc",      "aftnsep",    "aftnsepc",  "revtbl",
                                  "filetbl",      "pnseclvl",   "falt",      "panose",
                                  "template"})
                m.emplace(p, true);
            return m;
        }();
        return g;
    }

    void cabecalhoOuRodape(Estado& s, int a) {
        // A header that held only a paragraph mark still counts as read, which isEmpty alone would
        // not show.
        if (!alvos_[a].doc->isEmpty() || alvos_[a].ultimoFoiPar) {
            s.destino = Destino::Ignorar; // the first one of a kind is the one shown on every page
            return;
        }
        s.alvo = a;
        // The group was copied from the body, so its paragraph properties, \intbl among them,
        // would otherwise carry into the header.
        s.par = Paragrafo();
    }

    // Goes through caractere, so special characters obey the current destination just as plain
    // ones do.
    void caractereEspecial(char16_t c) { caractere(QChar(c)); }
    void bordaDoParagrafo(Estado& s, int lado) {
        s.borda = lado;
        // A line of 15 twips, three quarters of a point, unless a \brdrw or \brdrnone after it
        // says otherwise.
        s.par.bordaLargura[lado] = 15;
    }
};

// Words that open a destination or a field; they count wherever they appear.
const LeitorRtf::Grupo& LeitorRtf::destinos() {
    static const Grupo g = {
        {"fonttbl", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::Fontes); }},
        {"colortbl", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::Cores); }},
        {"field",
         [](LeitorRtf& l, Estado& s, bool, int) {
             // The groups inside inherit this index, which is how the instruction and the result
             // find the same field.
             l.campos_.append(Campo());
             s.campo = int(l.campos_.size()) - 1;
             s.raizCampo = true;
         }},
        {"fldinst", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::InstrucaoCampo); }},
        {"fldrslt",
         [](LeitorRtf& l, Estado& s, bool, int) {
             // Taken here because \fldinst comes before the result. The destination below is set
             // without raiz, as a result has no closing work of its own.
             if (s.campo >= 0) l.interpretaCampo(l.campos_[s.campo]);
             s.destino = Destino::Texto;
         }},
        {"bkmkstart", [](LeitorRtf& l, Estado& s, bool,
                         int) { l.abreDestino(s.alvo == 0 ? Destino::InicioMarcador : Destino::Ignorar); }},
        {"bkmkend", [](LeitorRtf& l, Estado& s, bool,
                       int) { l.abreDestino(s.alvo == 0 ? Destino::FimMarcador : Destino::Ignorar); }},
        {"pict",
         [](LeitorRtf& l, Estado&, bool, int) {
             // Started afresh, so that size, scale and name are not those of the picture before.
             l.imagem_ = Imagem();
             l.abreDestino(Destino::Imagem);
         }},
        {"shppict", [](LeitorRtf&, Estado&, bool, int) {}}, // its \pict is the picture
        {"picprop", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::PropriedadesImagem); }},
        {"header", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 1); }},
        {"headerr", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 1); }},
        {"headerl", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 1); }},
        {"footer", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 2); }},
        {"footerr", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 2); }},
        {"footerl", [](LeitorRtf& l, Estado& s, bool, int) { l.cabecalhoOuRodape(s, 2); }},
        {"listtable", [](LeitorRtf&, Estado& s, bool, int) { s.destino = Destino::TabelaListas; }},
        {"listoverridetable", [](LeitorRtf&, Estado& s, bool, int) { s.destino = Destino::TabelaSubstituicoes; }},
    };
    return g;
}

const LeitorRtf::Grupo& LeitorRtf::tabelaDeListas() {
    // Counts on the order of the words: \list empties listaAtual_, each \listlevel adds a level
    // that the words after it fill, and \listid files a copy under its number.
    static const Grupo g = {
        {"list", [](LeitorRtf& l, Estado&, bool, int) { l.listaAtual_.clear(); }},
        {"listlevel",
         [](LeitorRtf& l, Estado&, bool, int) {
             if (l.listaAtual_.size() < MaisNiveisDeLista) l.listaAtual_.append(DefLista());
         }},
        {"levelnfc",
         [](LeitorRtf& l, Estado&, bool, int n) {
             // A level word before the first \listlevel has nothing to describe and is ignored.
             if (!l.listaAtual_.isEmpty()) l.listaAtual_.last().nfc = n;
         }},
        {"levelnfcn",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (!l.listaAtual_.isEmpty()) l.listaAtual_.last().nfc = n;
         }},
        {"li",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (!l.listaAtual_.isEmpty()) l.listaAtual_.last().li = medida(n);
         }},
        {"leveltext", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::TextoNivel); }},
        {"listid", [](LeitorRtf& l, Estado&, bool, int n) { l.listasPorId_.insert(n, l.listaAtual_); }},
        {"listname", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::Ignorar); }},
        {"levelnumbers", [](LeitorRtf& l, Estado&, bool, int) { l.abreDestino(Destino::Ignorar); }},
        {"f",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (!l.listaAtual_.isEmpty()) l.listaAtual_.last().fonte = n;
         }},
    };
    return g;
}

const LeitorRtf::Grupo& LeitorRtf::substituicoesDeListas() {
    // \listid comes first and is held in overrideId_ until the \ls of the same entry ties the two
    // together.
    static const Grupo g = {
        {"listid", [](LeitorRtf& l, Estado&, bool, int n) { l.overrideId_ = n; }},
        {"ls", [](LeitorRtf& l, Estado&, bool, int n) { l.lsParaId_.insert(n, l.overrideId_); }},
    };
    return g;
}

// Document and section: they count in any destination that is not skipped.
const LeitorRtf::Grupo& LeitorRtf::documento() {
    static const Grupo g = {
        {"ansicpg", [](LeitorRtf&, Estado&, bool, int) {}},
        {"ansi", [](LeitorRtf&, Estado&, bool, int) {}},
        {"rtf", [](LeitorRtf&, Estado&, bool, int) {}},
        {"deff", [](LeitorRtf& l, Estado&, bool, int n) { l.deff_ = n; }},
        // more fallback characters than a character could need are not meant
        {"uc", [](LeitorRtf&, Estado& s, bool, int n) { s.uc = std::clamp(n, 0, 16); }},
        {"u",
         [](LeitorRtf& l, Estado& s, bool, int n) {
             l.caractere(QChar(static_cast<char16_t>(n < 0 ? n + 65536 : n)));
             // Set after the character has passed through caractere, which would otherwise drop it
             // as its own fallback.
             l.pular_ = s.uc;
         }},
        {"paperw",
         [](LeitorRtf& l, Estado&, bool, int n) {
             // Zero or less leaves the size the page already has. The section words below write
             // the same fields, so the last one read wins.
             if (n > 0) l.doc_.pagina.larguraPapel = medida(n);
         }},
        {"pgwsxn",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (n > 0) l.doc_.pagina.larguraPapel = medida(n);
         }},
        {"paperh",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (n > 0) l.doc_.pagina.alturaPapel = medida(n);
         }},
        {"pghsxn",
         [](LeitorRtf& l, Estado&, bool, int n) {
             if (n > 0) l.doc_.pagina.alturaPapel = medida(n);
         }},
        {"margl", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemEsquerda = medida(n); }},
        {"marglsxn", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemEsquerda = medida(n); }},
        {"margr", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemDireita = medida(n); }},
        {"margrsxn", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemDireita = medida(n); }},
        {"margt", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemSuperior = medida(n); }},
        {"margtsxn", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemSuperior = medida(n); }},
        {"margb", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemInferior = medida(n); }},
        {"margbsxn", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.margemInferior = medida(n); }},
        {"landscape", [](LeitorRtf& l, Estado&, bool, int) { l.doc_.pagina.paisagem = true; }},
        {"lndscpsxn", [](LeitorRtf& l, Estado&, bool, int) { l.doc_.pagina.paisagem = true; }},
        {"headery", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.distanciaCabecalho = medida(n); }},
        {"footery", [](LeitorRtf& l, Estado&, bool, int n) { l.doc_.pagina.distanciaRodape = medida(n); }},
    };
    return g;
}

const LeitorRtf::Grupo& LeitorRtf::fontes() {
    static const Grupo g = {
        {"f",
         [](LeitorRtf& l, Estado&, bool, int n) {
             // The number comes before the name, so collecting starts again here and the name is
             // filed when its semicolon arrives.
             l.fonteAtual_ = n;
             l.coletado_.clear();
         }},
    };
    return g;
}

const LeitorRtf::Grupo& LeitorRtf::cores() {
    // Components are only held here; the semicolon that ends the entry makes the colour in
    // caractere.
    static const Grupo g = {
        {"red", [](LeitorRtf& l, Estado&, bool, int n) { l.r_ = std::clamp(n, 0, 255); }},
        {"green", [](LeitorRtf& l, Estado&, bool, int n) { l.g_ = std::clamp(n, 0, 255); }},
        {"blue", [](LeitorRtf& l, Estado&, bool, int n) { l.b_ = std::clamp(n, 0, 255); }},
    };
    return g;
}

// Only PNG and JPEG set suportada; a picture in any other format is read through and left out by
// insereImagem. A scale of zero or less counts as 100 percent.
const LeitorRtf::Grupo& LeitorRtf::imagem() {
    // scale factors beyond 100 times are not meant; the final size is held to a page anyway
    static const Grupo g = {
        {"pngblip", [](LeitorRtf& l, Estado&, bool, int) { l.imagem_.suportada = true; }},
        {"jpegblip", [](LeitorRtf& l, Estado&, bool, int) { l.imagem_.suportada = true; }},
        {"picw", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.picw = n; }},
        {"pich", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.pich = n; }},
        {"picwgoal", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.goalw = medidaPositiva(n); }},
        {"pichgoal", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.goalh = medidaPositiva(n); }},
        {"picscalex", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.scalex = n > 0 ? std::min(n, 10000) : 100; }},
        {"picscaley", [](LeitorRtf& l, Estado&, bool, int n) { l.imagem_.scaley = n > 0 ? std::min(n, 10000) : 100; }},
    };
    return g;
}

// Characters, paragraphs, special characters and tables: words of the text.
const LeitorRtf::Grupo& LeitorRtf::texto() {
    using L = LeitorRtf;
    using E = Estado;
    static const Grupo g = {
        // --- characters
        {"plain",
         [](L& l, E& s, bool, int) {
             // Back to the document's default font, the one \deff names, at 12 points. Bold,
             // colour and the rest go with the old format.
             s.car = QTextCharFormat();
             s.car.setFontFamilies(QStringList{l.fonteDoIndice_.value(l.deff_, QStringLiteral("Arial"))});
             s.car.setFontPointSize(12);
         }},
        {"f",
         [](L& l, E& s, bool, int n) {
             // A number missing from the font table gets the same fallback family as \plain.
             s.car.setFontFamilies(QStringList{l.fonteDoIndice_.value(n, QStringLiteral("Arial"))});
         }},
        // 1638 points is the largest size word processors offer
        {"fs",
         [](L&, E& s, bool, int n) {
             // The number is in half points: \fs24 is 12 points and \fs21 is 10.5. Zero or less is
             // ignored.
             if (n > 0) s.car.setFontPointSize(std::min(n, 3276) / 2.0);
         }},
        {"b", [](L&, E& s, bool temN, int n) { s.car.setFontWeight(!temN || n ? QFont::Bold : QFont::Normal); }},
        {"i", [](L&, E& s, bool temN, int n) { s.car.setFontItalic(!temN || n); }},
        {"ul", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"uld", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"uldb", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"ulw", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"uldash", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"ulth", [](L&, E& s, bool temN, int n) { s.car.setFontUnderline(!temN || n); }},
        {"ulnone", [](L&, E& s, bool, int) { s.car.setFontUnderline(false); }},
        {"strike", [](L&, E& s, bool temN, int n) { s.car.setFontStrikeOut(!temN || n); }},
        {"striked", [](L&, E& s, bool temN, int n) { s.car.setFontStrikeOut(!temN || n); }},
        {"super", [](L&, E& s, bool, int) { s.car.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }},
        {"sub", [](L&, E& s, bool, int) { s.car.setVerticalAlignment(QTextCharFormat::AlignSubScript); }},
        {"nosupersub", [](L&, E& s, bool, int) { s.car.setVerticalAlignment(QTextCharFormat::AlignNormal); }},
        {"cf",
         [](L& l, E& s, bool, int n) {
             if (l.cor(n).isValid())
                 s.car.setForeground(l.cor(n));
             else
                 s.car.clearForeground();
         }},
        {"chcbpat", [](L& l, E& s, bool, int n) { l.fundoDoCaractere(s, n); }},
        {"cb", [](L& l, E& s, bool, int n) { l.fundoDoCaractere(s, n); }},
        {"highlight", [](L& l, E& s, bool, int n) { l.fundoDoCaractere(s, n); }},

        // --- paragraphs
        {"pard",
         [](L&, E& s, bool, int) {
             // Resets the list, the tabs, the borders and \intbl together. A paragraph in a table
             // must therefore say \intbl again after it.
             s.par = Paragrafo();
             s.borda = -1;
         }},
        {"par", [](L& l, E&, bool, int) { l.fimDeParagrafo(); }},
        {"sect", [](L& l, E&, bool, int) { l.fimDeParagrafo(); }},
        {"page",
         [](L& l, E&, bool, int) {
             Alvo& a = l.alvo();
             // Ends the current paragraph unless a mark has just opened an empty one, so that
             // \par\page does not leave a blank paragraph behind.
             if (!a.c.block().text().isEmpty() || !a.ultimoFoiPar) l.fimDeParagrafo();
             // Set after fimDeParagrafo, which would have used it up on the paragraph before the
             // break.
             l.alvo().quebraPendente = true;
         }},
        {"ql", [](L&, E& s, bool, int) { s.par.alinhamento = 0; }},
        {"qc", [](L&, E& s, bool, int) { s.par.alinhamento = 1; }},
        {"qr", [](L&, E& s, bool, int) { s.par.alinhamento = 2; }},
        {"qj", [](L&, E& s, bool, int) { s.par.alinhamento = 3; }},
        {"li", [](L&, E& s, bool, int n) { s.par.li = medida(n); }},
        {"ri", [](L&, E& s, bool, int n) { s.par.ri = medida(n); }},
        {"fi", [](L&, E& s, bool, int n) { s.par.fi = medida(n); }},
        {"sb", [](L&, E& s, bool, int n) { s.par.sb = medidaPositiva(n); }},
        {"sa", [](L&, E& s, bool, int n) { s.par.sa = medidaPositiva(n); }},
        {"sl", [](L&, E& s, bool, int n) { s.par.sl = medida(n); }},
        {"slmult", [](L&, E& s, bool, int n) { s.par.slmult = n; }},
        {"tqr", [](L&, E& s, bool, int) { s.par.proximoTab = QTextOption::RightTab; }},
        {"tqc", [](L&, E& s, bool, int) { s.par.proximoTab = QTextOption::CenterTab; }},
        {"tqdec", [](L&, E& s, bool, int) { s.par.proximoTab = QTextOption::DelimiterTab; }},
        {"tx",
         [](L&, E& s, bool, int n) {
             Paragrafo& p = s.par;
             // Stops beyond the limit are dropped, but the kind still goes back to left below, so
             // it does not pass to a later stop.
             if (p.tabs.size() < MaisTabulacoes) {
                 QTextOption::Tab t(TwipsParaPixels(medidaPositiva(n)), p.proximoTab);
                 // A decimal tab aligns on the comma.
                 if (p.proximoTab == QTextOption::DelimiterTab) t.delimiter = QChar(',');
                 p.tabs.append(t);
             }
             p.proximoTab = QTextOption::LeftTab;
         }},
        {"keep", [](L&, E& s, bool, int) { s.par.keep = true; }},
        {"keepn", [](L&, E& s, bool, int) { s.par.keepn = true; }},
        {"pagebb", [](L&, E& s, bool, int) { s.par.pagebb = true; }},
        {"intbl", [](L&, E& s, bool, int) { s.par.intbl = true; }},
        {"ls", [](L&, E& s, bool, int n) { s.par.ls = std::clamp(n, 0, MaiorIndiceDeLista); }},
        {"ilvl", [](L&, E& s, bool, int n) { s.par.ilvl = std::clamp(n, 0, MaisNiveisDeLista - 1); }},
        {"cbpat", [](L&, E& s, bool, int n) { s.par.cbpat = n; }},
        {"brdrt", [](L& l, E& s, bool, int) { l.bordaDoParagrafo(s, 0); }},
        {"brdrl", [](L& l, E& s, bool, int) { l.bordaDoParagrafo(s, 1); }},
        {"brdrb", [](L& l, E& s, bool, int) { l.bordaDoParagrafo(s, 2); }},
        {"brdrr", [](L& l, E& s, bool, int) { l.bordaDoParagrafo(s, 3); }},
        {"box",
         [](L&, E& s, bool, int) {
             // No single side is chosen, so \brdr* words after it change nothing until a side is
             // named. All four sides get the line of 15 twips.
             s.borda = -1;
             for (int& largura : s.par.bordaLargura) largura = 15;
         }},

        // --- special characters
        {"tab", [](L& l, E&, bool, int) { l.caractereEspecial(u'\t'); }},
        {"line", [](L& l, E&, bool, int) { l.caractereEspecial(0x2028); }},
        {"emdash", [](L& l, E&, bool, int) { l.caractereEspecial(0x2014); }},
        {"endash", [](L& l, E&, bool, int) { l.caractereEspecial(0x2013); }},
        {"bullet", [](L& l, E&, bool, int) { l.caractereEspecial(0x2022); }},
        {"lquote", [](L& l, E&, bool, int) { l.caractereEspecial(0x2018); }},
        {"rquote", [](L& l, E&, bool, int) { l.caractereEspecial(0x2019); }},
        {"ldblquote", [](L& l, E&, bool, int) { l.caractereEspecial(0x201C); }},
        {"rdblquote", [](L& l, E&, bool, int) { l.caractereEspecial(0x201D); }},
        {"chpgn",
         [](L& l, E&, bool, int) {
             // The field is inserted directly at the cursor, without texto_, so the table context
             // has to be settled here first.
             l.garanteContexto();
             DocumentoRico::insereCampo(l.alvo().c, TipoCampo::Pagina, l.formatoAtual());
         }},

        // --- tables
        {"trowd",
         [](L& l, E&, bool, int) {
             // Starts a new row definition; the cells of the row before are forgotten along with
             // its spacing, left edge and height.
             l.linhaDef_.clear();
             l.celulaPendente_ = DefCelula();
             l.trgaph_ = 0;
             l.trleft_ = 0;
             l.trrh_ = 0;
         }},
        {"trrh", [](L& l, E&, bool, int n) { l.trrh_ = medidaPositiva(n < 0 ? -std::max(n, -MaiorMedida) : n); }},
        {"trgaph", [](L& l, E&, bool, int n) { l.trgaph_ = medidaPositiva(n); }},
        {"trleft", [](L& l, E&, bool, int n) { l.trleft_ = medida(n); }},
        {"clbrdrt", [](L&, E& s, bool, int) { s.borda = 10; }},
        {"clbrdrl", [](L&, E& s, bool, int) { s.borda = 11; }},
        {"clbrdrb", [](L&, E& s, bool, int) { s.borda = 12; }},
        {"clbrdrr", [](L&, E& s, bool, int) { s.borda = 13; }},
        {"clcbpat",
         [](L& l, E&, bool, int n) {
             if (l.cor(n).isValid()) {
                 l.celulaPendente_.formato.setBackground(l.cor(n));
                 l.celulaPendente_.temFormato = true;
             }
         }},
        {"clvertalc",
         [](L& l, E&, bool, int) {
             l.celulaPendente_.formato.setVerticalAlignment(QTextCharFormat::AlignMiddle);
             l.celulaPendente_.temFormato = true;
         }},
        {"clvertalb",
         [](L& l, E&, bool, int) {
             l.celulaPendente_.formato.setVerticalAlignment(QTextCharFormat::AlignBottom);
             l.celulaPendente_.temFormato = true;
         }},
        {"clftsWidth", [](L& l, E&, bool, int n) { l.celulaPendente_.tipoDaLargura = n; }},
        {"clwWidth", [](L& l, E&, bool, int n) { l.celulaPendente_.largura = std::clamp(n, 0, 5000); }},
        {"clmgf", [](L& l, E&, bool, int) { l.celulaPendente_.mgfH = true; }},
        {"clmrg", [](L& l, E&, bool, int) { l.celulaPendente_.mrgH = true; }},
        {"clvmgf", [](L& l, E&, bool, int) { l.celulaPendente_.mgfV = true; }},
        {"clvmrg", [](L& l, E&, bool, int) { l.celulaPendente_.mrgV = true; }},
        {"cellx",
         [](L& l, E& s, bool, int n) {
             // Ends the cell: the borders, merges and colours read since the last \cellx belong to
             // it, and the next cell starts clean.
             l.celulaPendente_.cellx = medida(n);
             if (l.linhaDef_.size() < MaisCelulasPorLinha) l.linhaDef_.append(l.celulaPendente_);
             l.celulaPendente_ = DefCelula();
             // A border word after the cell's end must not fall on the next cell before that cell
             // has named a side.
             s.borda = -1;
         }},
        {"cell", [](L& l, E&, bool, int) { l.fimDeCelula(); }},
        {"row", [](L& l, E&, bool, int) { l.fimDeLinha(); }},
    };
    return g;
}

// Reads rtf into doc, replacing what it held. erro may be null; otherwise it is emptied on success
// and holds the first message on failure. After a failure doc may hold part of the text, so the
// caller has to look at the result.
bool LeRtf(const QByteArray& rtf, DocumentoRico& doc, QString* erro, GruposAbertosRtf abertos) {
    LeitorRtf leitor(rtf, doc, abertos);
    const bool ok = leitor.le();
    if (erro) *erro = ok ? QString() : leitor.erro();
    return ok;
}
