#pragma once
// The report configuration's database page draws its samples through the main window's record reports, over
// the records in view at that moment. Installed by the processor's main.
#include "database_processor/core/ZqRelatorios.h"

class TFormKRQ;

class TRelatoriosDoKRQ : public TRelatoriosDoProcessador {
public:
    explicit TRelatoriosDoKRQ(TFormKRQ& Janela) : janela_(Janela) {}

protected:
    TRelatorioDeRegistros& Relatorio() override;

private:
    TFormKRQ& janela_;
};
