#pragma once
// The state at start of the base and spreadsheet units, their windows included. The windows keep no state of their
// own: the file dialogs are a context's, made by each test that uses them.
#include "spreadsheet/tests/ReinicioDaPlanilha.h"

inline void ReiniciaEstadoDasJanelasDaPlanilha() { ReiniciaEstadoDaPlanilha(); }
