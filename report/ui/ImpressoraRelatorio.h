#pragma once
// What the report's page setup needs of a real printer, read through Qt's printing layer. On a machine without
// printers the program prints through the PDF printer, whose page then serves the same way.
#include "report/core/PaginaRelatorio.h"

class QPrinter;

// The printer's paper, orientation, resolution, unprintable border and physical page; not readable without a
// printer.
DadosImpressora LeDadosDaImpressora(const QPrinter* impressora);
