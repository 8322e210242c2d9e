#pragma once
// The state at start of the units the statistics program's core reads, its own included.
#include "regression/tests/ReinicioDaRegressao.h"
#include "report_items/core/ContextoDosItens.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"

inline void ReiniciaEstadoDoOrvan() {
    ReiniciaEstadoDaRegressao();
    static_cast<tEstadoDaRegressao&>(EstadoDoProgramaProvisorio()) = tEstadoDaRegressao{};
    // Each test's items live on its own context, gone with the test: none is left that could keep the pair.
    tContextoDosItens semItens;
    LiberaSistemaEPesquisa(semItens);
    ReiniciaModoEstatistico();
}
