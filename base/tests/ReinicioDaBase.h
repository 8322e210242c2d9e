#pragma once
// The state at start of the base units, put back before every test of a binary that reads them.
#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"

inline void ReiniciaEstadoDaBase() {
    ReiniciaUnidadeBase();
    ReiniciaConversoes();
}
