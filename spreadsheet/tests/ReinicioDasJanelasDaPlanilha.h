#pragma once
// The state at start of the base and spreadsheet units, their windows included.
#include "spreadsheet/tests/ReinicioDaPlanilha.h"
#include "spreadsheet/ui/QvDialogArquivos.h"

// Only the windows' own globals, for the binaries of the layers above that reset the core units themselves.
inline void ReiniciaJanelasDaPlanilha() { ReiniciaDialogArquivos(); }

inline void ReiniciaEstadoDasJanelasDaPlanilha() {
    ReiniciaEstadoDaPlanilha();
    ReiniciaJanelasDaPlanilha();
}
