#pragma once
// The state at start of the base, spreadsheet and regression units, their windows included.
#include "regression/tests/ReinicioDaRegressao.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "spreadsheet/tests/ReinicioDasJanelasDaPlanilha.h"

// Only the windows' own globals, for the binaries of the layers above that reset the core units themselves.
inline void ReiniciaJanelasDaRegressao() { ReiniciaDefineSignificancias(); }

inline void ReiniciaEstadoDasJanelasDaRegressao() {
    ReiniciaEstadoDaRegressao();
    ReiniciaJanelasDaRegressao();
}
