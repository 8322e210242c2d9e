#pragma once
// The report options that report items and the report writer read while they write. The report
// configuration form shows and edits them; a program's report state holds the ones in force
// (report_items/core/EstadoDoRelatorio.h). Headless, so that items are written and tested without any window.
#include <cstdint>

struct tOpcoesRelatorio {
    int NumDigitos = 7;                   // significant digits before scientific notation
    int NumDecimais = 4;                  // decimals of computed results
    bool CompletarDecimais = true;        // pad decimals with zeros
    bool NaoLimitarDecimais = false;      // no limit on decimals
    bool NaoLimitarMantissa = false;      // never scientific notation
    bool ColocarPontosDeMilhar = true;    // thousands separators
    bool UmUma = true;                    // "um"/"uma" instead of the figure 1
    bool ManterTituloJuntoAoTexto = true; // keep an item's title with the start of its text
    int NumLinhasEntreItens = 2;          // blank lines after each item
    bool NovoItemNovaPagina = false;      // every item starts on a new page
    int PrimeiraPagina = 1;               // number of the report's first page
    bool NumeracaoIgualATodos = false;    // one title numbering for every item
    bool AlinhamentoIgualATodos = true;   // one title alignment for every item
    bool AtributosIgualATodos = true;     // one title font for every item
    bool GradeNoCabecalho = false;        // table cell outlines shown while editing the header
    bool GradeNoRodape = false;           // ... the footer
    bool GradeNoResumoTecnico = false;    // ... the technical summary

    bool operator==(const tOpcoesRelatorio&) const = default;
};
