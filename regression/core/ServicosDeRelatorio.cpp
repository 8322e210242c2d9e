/*
 * Passes calls of the regression layer on to hooks held in two process-wide tables, one for the
 * report items and one for the item dialog. A call whose hook is empty goes to LigacaoAusente with
 * the hook's name instead. The two Define functions swap a whole table and hand back a guard,
 * which the caller must keep for as long as the new hooks are to stay.
 */
#include "regression/core/ServicosDeRelatorio.h"

#include "base/core/Ligacoes.h"

#include <utility>

namespace relatorio {

namespace {
tServicosDeRelatorio& servicos() {
    static tServicosDeRelatorio s;
    return s;
}
tServicosDeItensDoRelatorio& servicosDeItens() {
    static tServicosDeItensDoRelatorio s;
    return s;
}
} // namespace

void DefineEstimativaNosItens(uint8_t Estatistica) {
    if (servicos().DefineEstimativaNosItens)
        servicos().DefineEstimativaNosItens(Estatistica);
    else
        LigacaoAusente("relatorio.DefineEstimativaNosItens");
}

void PreparaItensDoRelatorio(uint8_t Modalidade) {
    if (servicos().PreparaItensDoRelatorio)
        servicos().PreparaItensDoRelatorio(Modalidade);
    else
        LigacaoAusente("relatorio.PreparaItensDoRelatorio");
}

void ImprimeOuExportaItem(int Tipo) {
    if (servicosDeItens().ImprimeOuExportaItem)
        servicosDeItens().ImprimeOuExportaItem(Tipo);
    else
        LigacaoAusente("relatorio.ImprimeOuExportaItem");
}

// Looks at the one-argument hook alone: a table with only ImprimeOuExportaItemNoModo filled still
// answers false.
bool ImprimeOuExportaItemDisponivel() { return bool(servicosDeItens().ImprimeOuExportaItem); }
void ImprimeOuExportaItem(int Tipo, uint8_t Modo) {
    if (servicosDeItens().ImprimeOuExportaItemNoModo)
        servicosDeItens().ImprimeOuExportaItemNoModo(Tipo, Modo);
    else
        LigacaoAusente("relatorio.ImprimeOuExportaItemNoModo");
}

bool ExisteItem(int Tipo) {
    if (servicosDeItens().ExisteItem) return servicosDeItens().ExisteItem(Tipo);
    LigacaoAusente("relatorio.ExisteItem");
    return false;
}

const tServicosDeRelatorio& ServicosDeRelatorio() { return servicos(); }
const tServicosDeItensDoRelatorio& ServicosDeItensDoRelatorio() { return servicosDeItens(); }

// The table is exchanged as a unit, so a hook left empty in Servicos does not inherit the one
// installed before.
TTroca<tServicosDeItensDoRelatorio> DefineServicosDeItensDoRelatorio(tServicosDeItensDoRelatorio Servicos) {
    return Troca(servicosDeItens(), std::move(Servicos));
}

TTroca<tServicosDeRelatorio> DefineServicosDeRelatorio(tServicosDeRelatorio Servicos) {
    return Troca(servicos(), std::move(Servicos));
}

} // namespace relatorio
