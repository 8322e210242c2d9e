// Every test of this binary starts from the base units' state at start.
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"
#include "base/core/ServicosOrvan.h"
#include "tests/tools/AjudaDeTeste.h"

namespace {
const bool registrado = ajuda_de_teste::RegistraReinicio([] {
    ReiniciaUnidadeBase();
    ReiniciaConversoes();
    ReiniciaServicosOrvan();
});
} // namespace
