#pragma once
// The report layer's hook that the statistics program's start-up installs, installed the same way while a probe
// command chooses a model: the choice prepares the report's items through it.
#include "regression/core/ServicosDeRelatorio.h"
#include "report/core/QVGeraLaudo.h"

#include <utility>

namespace probe {

class LigacaoDosItensDoRelatorio {
public:
    // Configuracao: the report configuration whose items are prepared; it outlives this object.
    explicit LigacaoDosItensDoRelatorio(const TConfiguracaoRelatorio& Configuracao) {
        relatorio::tServicosDeRelatorio s = relatorio::ServicosDeRelatorio();
        s.PreparaItensDoRelatorio = [&Configuracao](uint8_t Modalidade) {
            ::PreparaItensDoRelatorio(Configuracao, Modalidade);
        };
        ligacao_ = relatorio::DefineServicosDeRelatorio(std::move(s));
    }
    LigacaoDosItensDoRelatorio(const LigacaoDosItensDoRelatorio&) = delete;
    LigacaoDosItensDoRelatorio& operator=(const LigacaoDosItensDoRelatorio&) = delete;

private:
    TTroca<relatorio::tServicosDeRelatorio> ligacao_;
};

} // namespace probe
