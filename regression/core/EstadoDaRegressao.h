#pragma once
// What the regression layer reads and writes of the statistics program's working state: the criteria table in
// force, the model chosen last and the count of listed tables whose validation is out of date. The program's
// state (report_items/core/EstadoDoOrvan.h) is made of this part and the layers above hand it to the search and to
// the criteria dialog; the regression system only reads the criteria, and takes them alone.
#include "regression/core/Qv_Significancias.h"

#include <cstdint>

struct tEstadoDaRegressao {
    // The active table of the current statistical mode; the defaults until a table is read.
    tRegCriterios CriteriosAtivos = CriteriosIniciais();
    // Position of the model selected last; every search sets it to 1 (0: none selected yet).
    uint16_t ModeloSelecionado = 0;
    // Valid tables of the last listing whose validation version is below VersaoDeValidacao.
    int TabelasComValidacaoDesatualizada = 0;
};
