#pragma once
// The state at start of every unit the statistics program reads, its windows included.
#include "regression/tests/ReinicioDasJanelasDaRegressao.h"
#include "statistics_app/tests/ReinicioDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

inline void ReiniciaEstadoDasJanelasDoOrvan() {
    ReiniciaEstadoDoOrvan();
    ReiniciaJanelasDaRegressao();
    ReiniciaUnidadeOrvan();
}
