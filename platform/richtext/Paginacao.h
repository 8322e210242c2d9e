#pragma once
// Pages decided when a document is written, the same on screen at every zoom and on paper. Qt lays a document out
// again for each device and rounds every table row to that device's pixels, so the rows that fit a page change
// with the zoom and with the printer; and it breaks a table between the lines of a cell, leaving a row on two
// pages. A writer that composes a whole document measures it once at 96 per inch (the screen at 100 %) and ends
// each page with a break of its own, before the row or paragraph that would not fit. Laid out with the body
// reaching into the bottom margin (DocumentoRico::paginasProprias), no device then breaks a page on its own.
#include <QTextOption>
#include <vector>

class QTextDocument;

// Every paragraph's lines take a fixed height, that of its tallest font at 96 per inch, and text is measured
// without hinting: the layout then scales with the device instead of following each device's rounded font
// metrics. A paragraph that already has a fixed height keeps it.
void FixaAlturasDasLinhas(QTextDocument& Documento);

// Puts the page breaks into Documento, a body LarguraDoCorpo wide and AlturaDoCorpo tall (pixels at 96 per inch):
// a table row or a paragraph that would reach the body's end starts the next page, a table being split into two
// tables there. Documento is measured on a copy, so it may be large and is best without a layout of its own.
// Returns the number of pages.
int QuebraEmPaginas(QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo);

// The same measured on Documento itself, for a document composed by a writer that has not been laid out: no copy
// of a large document is made. The measure takes a layout of its own at 96 per inch, whatever layout Documento had
// (an editor's, at its zoom), and lets it go: Documento is left without a layout, its margins and page as they were.
int QuebraEmPaginasSemCopia(QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo);

// The pages QuebraEmPaginas would give, the document left as it is.
int ContaPaginas(const QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo);

// A piece of the body that a page break may precede: a paragraph of the root frame or a row of one of its tables.
// Pieces follow each other down the body; each ends where the next begins.
struct PecaDoCorpo {
    double topo = 0;
    int bloco = -1;  // the paragraph's number
    int tabela = -1; // the table's index among the root frame's tables
    int linha = -1;
    bool quebraPropria = false; // it starts a page of its own accord
    bool divisivel = true;      // a break may be put before it
    bool operator==(const PecaDoCorpo&) const = default;
};

// Where a laid-out paragraph's lines were wrapped (the text positions of its later lines), by paragraph number.
struct LinhasQuebradas {
    int bloco;
    std::vector<int> inicios;
    bool operator==(const LinhasQuebradas&) const = default;
};

// What the measure at 96 per inch finds in a body LarguraDoCorpo wide: its pieces, the paragraphs whose lines were
// wrapped, where the body ends, and in how many parts it was measured.
struct MedidaDoCorpo {
    std::vector<PecaDoCorpo> pecas;
    std::vector<LinhasQuebradas> linhas;
    double fim = 0;
    int partes = 1;
};

// The measure of Documento in up to Partes parts, each laid out on a thread of its own; one part lays Documento
// itself out (its margins set to none, its page endless). Parts measure the same as the whole, to the last bit.
MedidaDoCorpo MedeOCorpo(QTextDocument& Documento, double LarguraDoCorpo, int Partes);

// Lays Documento out for display as far as its first PaginasLogo pages, what an editor shows of it at once, and the
// rest in the background, in slices of a few milliseconds while events run, until its end. Whatever asks for a place
// further down meanwhile (a page gone to, the end, a search) lays out what it needs at once. The background stops
// with the document's layout: a document written anew, or destroyed, leaves nothing behind. A document that no editor
// lays out in pages is left as it is.
void DispoeAosPoucos(QTextDocument& Documento, int PaginasLogo);
// Whether Documento is still being laid out in the background.
bool DispondoAoFundo(const QTextDocument& Documento);

// Gives Documento the layout it has when nothing is being written into it: Qt's own under a GUI application; without
// one (headless tools), a layout that lays nothing out, so that Documento still tells its changes (Qt tells them only
// from a document that has a layout) without touching fonts.
void DaLayoutAoDocumento(QTextDocument& Documento);

// Held by a writer that composes a long text straight into a document an editor may show, and breaks it into pages
// where it stands (QuebraEmPaginasSemCopia): a report composed apart cost as much again to be copied in. Meanwhile the
// document lays nothing out and tells nothing of its changes (an editor showing it would lay it out at every change,
// take the measure's layout for its own, and paint half a table while the writer's progress lets events run), keeps
// no undo history, and wraps text as a new document does, as the measure assumes. When it goes, the document gets a
// new layout, which an editor showing it takes up as it took the old one, and tells that its whole text changed, as
// a text put into it in one piece would. Whatever follows the document's changes through its signals (bookmarks)
// must not be set while it lives.
class EscritaNoLugar {
public:
    explicit EscritaNoLugar(QTextDocument& Documento);
    ~EscritaNoLugar();
    EscritaNoLugar(const EscritaNoLugar&) = delete;
    EscritaNoLugar& operator=(const EscritaNoLugar&) = delete;

private:
    QTextDocument& documento_;
    bool desfazer_;
    QTextOption opcoes_;
};
