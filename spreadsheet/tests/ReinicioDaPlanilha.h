#pragma once
// The state at start of the base and spreadsheet units.
#include "base/tests/ReinicioDaBase.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"

inline void ReiniciaEstadoDaPlanilha() {
    ReiniciaEstadoDaBase();
    ReiniciaLeituraGravacaoDados();
}
