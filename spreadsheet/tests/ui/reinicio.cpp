// Every test of this binary starts from the state at start of the units it reads.
#include "spreadsheet/tests/ReinicioDasJanelasDaPlanilha.h"
#include "tests/tools/AjudaDeTeste.h"

namespace {
const bool registrado = ajuda_de_teste::RegistraReinicio(ReiniciaEstadoDasJanelasDaPlanilha);
} // namespace
