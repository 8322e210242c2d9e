#pragma once
#include "regression/core/ServicosDeRelatorio.h"

#include <vector>

// The report items sit above the regression layer: while this lives, the hooks a program installs for them and
// that the test did not install itself only keep what they were asked, and no item exists. The hooks in place
// before come back afterwards.
struct RelatorioDeTeste {
    RelatorioDeTeste() {
        relatorio::tServicosDeRelatorio s = relatorio::ServicosDeRelatorio();
        if (!s.DefineEstimativaNosItens) s.DefineEstimativaNosItens = [this](uint8_t e) { estimativas.push_back(e); };
        if (!s.PreparaItensDoRelatorio) s.PreparaItensDoRelatorio = [this](uint8_t m) { preparacoes.push_back(m); };
        ligacao = relatorio::DefineServicosDeRelatorio(s);
        relatorio::tServicosDeItensDoRelatorio i = relatorio::ServicosDeItensDoRelatorio();
        if (!i.ExisteItem) i.ExisteItem = [](int) { return false; };
        ligacaoDosItens = relatorio::DefineServicosDeItensDoRelatorio(i);
    }
    RelatorioDeTeste(const RelatorioDeTeste&) = delete;
    RelatorioDeTeste& operator=(const RelatorioDeTeste&) = delete;

    std::vector<int> estimativas;
    std::vector<int> preparacoes;
    TTroca<relatorio::tServicosDeRelatorio> ligacao;
    TTroca<relatorio::tServicosDeItensDoRelatorio> ligacaoDosItens;
};
