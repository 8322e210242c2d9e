#pragma once
// The state at start of every unit the statistics program reads, its windows included.
#include "base/core/OpcoesRelatorio.h"
#include "regression/tests/ReinicioDasJanelasDaRegressao.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "statistics_app/tests/ReinicioDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"

inline void ReiniciaEstadoDasJanelasDoOrvan() {
    ReiniciaEstadoDoOrvan();
    ReiniciaJanelasDaRegressao();
}
