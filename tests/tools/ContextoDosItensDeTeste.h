#pragma once
// A report items' context made whole for a test or a tool that runs no statistics program: a property under
// appraisal, a mode, a window state and a sheet of its own beside the working state it is given. The mode starts
// undefined (no mode's settings section, no automatic sanitation), the window's state as the window has it at start
// and the sheet empty, until the caller sets them.
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/ContextoDosItens.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

struct tContextoDosItensDeTeste {
    explicit tContextoDosItensDeTeste(tEstadoDoOrvan& Estado)
        : Itens(Estado, Avaliando, Modalidade, EstadoDaJanela, Planilha) {}

    tAvaliando Avaliando;
    tModalidadeDoOrvan Modalidade;
    tEstadoDaJanelaDoOrvan EstadoDaJanela;
    TGridOrvanDados Planilha;
    tContextoDosItens Itens;
};
