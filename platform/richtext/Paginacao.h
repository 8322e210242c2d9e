#pragma once
// Pages decided when a document is written, the same on screen at every zoom and on paper. Qt lays a document out
// again for each device and rounds every table row to that device's pixels, so the rows that fit a page change
// with the zoom and with the printer; and it breaks a table between the lines of a cell, leaving a row on two
// pages. A writer that composes a whole document measures it once at 96 per inch (the screen at 100 %) and ends
// each page with a break of its own, before the row or paragraph that would not fit. Laid out with the body
// reaching into the bottom margin (DocumentoRico::paginasProprias), no device then breaks a page on its own.
#include <functional>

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
// of a large document is made. Documento's margins become 0, and the layout made for the measure is let go.
int QuebraEmPaginasSemCopia(QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo);

// The pages QuebraEmPaginas would give, the document left as it is.
int ContaPaginas(const QTextDocument& Documento, double LarguraDoCorpo, double AlturaDoCorpo);

// Lays Documento out for display to its end, in Passos steps, telling Passo(k) after the k-th (k from 1 to Passos);
// the steps share out the Paginas pages the document is expected to hold. Qt lays a document that an editor shows
// out a piece at a time while events run, and the first move of the editor's cursor waits for all of it: a writer
// that shows its progress lays it out while the user watches the bar. A document that is not laid out in pages (no
// editor shows it) is left as it is, and no step is told.
void DispoeParaExibicao(QTextDocument& Documento, int Paginas, int Passos, const std::function<void(int)>& Passo);
