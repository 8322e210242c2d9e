#pragma once
// The report configuration's database page draws its samples through the main window's record reports, over
// the records in view at that moment. Installed by the processor's main.
#include "report/core/RelatoriosDeRegistros.h"

class TFormKRQ;

class TRelatoriosDoKRQ : public IRelatoriosDeRegistros {
public:
    explicit TRelatoriosDoKRQ(TFormKRQ& Janela) : janela_(Janela) {}
    int VistaAtual() override;
    void GeraRelatorioTipoPlanilha(DocumentoRico& Documento, bool Previa, bool IncluirRodape, bool IncluirCabecalho,
                                   bool Bloco) override;
    void GeraRelatorioDeFichas(DocumentoRico& Documento, bool Previa, bool IncluirRodape, bool IncluirCabecalho,
                               bool Bloco) override;

private:
    TFormKRQ& janela_;
};
