#pragma once
// What the statistics program keeps while it runs, beside its windows: its main makes the one instance and hands it
// to the main window, which hands each part to the layers that read it. Tests make a context of their own, so no
// test inherits what another left behind.
#include "report_items/core/ContextoDosItens.h"
#include "spreadsheet/core/Avaliando.h"

struct TContextoDoOrvan {
    TContextoDoOrvan() = default;
    TContextoDoOrvan(const TContextoDoOrvan&) = delete;
    TContextoDoOrvan& operator=(const TContextoDoOrvan&) = delete;

    // ---- the property under appraisal

    // Read from and written to the spreadsheet file, edited in its window, handed to the regression system and to
    // the report items.
    tAvaliando Avaliando;

    // ---- the statistical mode and the automatic sanitation of each mode

    // ---- what the report items read of the running program

    // Filled by the start-up and the main window; the report configuration makes its items on it and the windows
    // and dialogs hand it to what they write.
    tContextoDosItens Itens;
};
