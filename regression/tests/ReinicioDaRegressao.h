#pragma once
// The state at start of the base, spreadsheet and regression units.
#include "regression/core/Transformacoes.h"
#include "spreadsheet/tests/ReinicioDaPlanilha.h"

inline void ReiniciaEstadoDaRegressao() {
    ReiniciaEstadoDaPlanilha();
    LimpaErroMatematico();
}
