#pragma once
// The state at start of the base, spreadsheet and regression units.
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "spreadsheet/tests/ReinicioDaPlanilha.h"

inline void ReiniciaEstadoDaRegressao() {
    ReiniciaEstadoDaPlanilha();
    ReiniciaSignificancias();
    LimpaErroMatematico();
    ReiniciaUnidadePesquisa();
    ReiniciaMarcasCriterios();
}
