#pragma once
// What the processor keeps for its whole run beyond any one database: made once by main and handed to the window,
// so that each test makes its own instead of resetting shared state.
#include "database_model/core/ContextoDosBancos.h"
#include "database_processor/core/Vz_ord.h"
#include "report_items/core/EstadoDoRelatorio.h"
#include "report/core/LayoutRelatorioBD.h"

#include <memory>

class TJanelasDoRelatorio;

struct TContextoDoKRQ {
    // What the processor shares with the generator through the database layer.
    TContextoDosBancos Bancos;
    // The sort dialog's last criteria: they come back while the titles of the database hold every one of them.
    TCriteriosDoDialogo CriteriosDeOrdenacao;
    // The report configuration (page, header and footer) the record reports take and the configuration form
    // edits, with its options.
    tEstadoDoRelatorio Relatorio;
    // The layout of the record reports (table and cards): the configuration form's database page loads it from the
    // settings file and edits it, and the writer and the print dialogs read it.
    TLayoutRelatorioBD LayoutDosRelatorios;
    // The report configuration form, the item dialog and the file dialogs, made on first use (JanelasDoRelatorio)
    // on the members above; last, so that they go before what they edit. Shared, not unique: the windows are a
    // type this header does not complete.
    std::shared_ptr<TJanelasDoRelatorio> Janelas;
};
