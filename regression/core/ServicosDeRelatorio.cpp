#include "regression/core/ServicosDeRelatorio.h"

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
    if (servicos().DefineEstimativaNosItens) servicos().DefineEstimativaNosItens(Estatistica);
}

void PreparaItensDoRelatorio(uint8_t Modalidade) {
    if (servicos().PreparaItensDoRelatorio) servicos().PreparaItensDoRelatorio(Modalidade);
}

void ImprimeOuExportaItem(int Tipo) {
    if (servicos().ImprimeOuExportaItem) servicos().ImprimeOuExportaItem(Tipo);
}

void ImprimeOuExportaItem(int Tipo, uint8_t Modo) {
    if (servicosDeItens().ImprimeOuExportaItemNoModo) servicosDeItens().ImprimeOuExportaItemNoModo(Tipo, Modo);
}

bool ExisteItem(int Tipo) { return servicosDeItens().ExisteItem && servicosDeItens().ExisteItem(Tipo); }

tServicosDeItensDoRelatorio DefineServicosDeItensDoRelatorio(tServicosDeItensDoRelatorio Servicos) {
    return std::exchange(servicosDeItens(), std::move(Servicos));
}

tServicosDeRelatorio DefineServicosDeRelatorio(tServicosDeRelatorio Servicos) {
    return std::exchange(servicos(), std::move(Servicos));
}

} // namespace relatorio
