// Every test of this binary starts from the base units' state at start.
#include "base/tests/ReinicioDaBase.h"
#include "tests/tools/AjudaDeTeste.h"

namespace {
const bool registrado = ajuda_de_teste::RegistraReinicio(ReiniciaEstadoDaBase);
} // namespace
