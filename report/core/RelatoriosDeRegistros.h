#pragma once
// What the report configuration's database page asks of the database processor, which lies above the report
// layer: the view in force (which chooses the report style) and the two record-report writers that draw the
// page's sample. The processor installs its implementation at start-up; a test installs a recorder.
#include "base/core/Troca.h"

class DocumentoRico;

class IRelatoriosDeRegistros {
public:
    virtual ~IRelatoriosDeRegistros() = default;
    // The tab of the processor's main window: 0 the data table, 1 the record cards.
    virtual int VistaAtual() = 0;
    // The data-table report of the selected records into Documento (in a preview only a few records), with the
    // page footer and header when asked and the report's header block when Bloco; the layout is read from the
    // report configuration.
    virtual void GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Previa, bool IncluirRodape,
                                           bool IncluirCabecalho, bool Bloco) = 0;
    // The same for the record-card report.
    virtual void GeraRelatorioDeFichas(DocumentoRico& Documento, bool Previa, bool IncluirRodape, bool IncluirCabecalho,
                                       bool Bloco) = 0;
};

// The installed implementation, or none (then the database page shows no sample and reports the missing link).
IRelatoriosDeRegistros* RelatoriosDeRegistros();
// Whether a program installed its writers (the wiring check asks without reporting a missing link).
bool RelatoriosDeRegistrosInstalados();
// Installs Novo (null: none) until the returned guard goes; then the one it replaced is back.
TTroca<IRelatoriosDeRegistros*> InstalaRelatoriosDeRegistros(IRelatoriosDeRegistros* Novo);

class TLayoutRelatorioBD;
// Rebuilds the database page's sample: the view's report (0 table, 1 cards, any other none) written in preview
// mode into Exemplo with the layout's page footer, page header and header-block flags. False without a writer.
bool MontaExemploBD(const TLayoutRelatorioBD& Layout, int Vista, DocumentoRico& Exemplo);
