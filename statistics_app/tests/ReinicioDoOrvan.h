#pragma once
// The state at start of the units the statistics program's core reads, its own included.
#include "regression/tests/ReinicioDaRegressao.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"

inline void ReiniciaEstadoDoOrvan() { ReiniciaEstadoDaRegressao(); }
