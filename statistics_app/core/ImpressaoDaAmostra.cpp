#include "statistics_app/core/ImpressaoDaAmostra.h"

#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace {

constexpr uint8_t CodigoForaDoModelo = 0;
constexpr uint8_t CodigoSemTransformacao = 1;

void preparaParaAAmostra(TSistema& s, tBlocoDaPesquisa* Pesquisa, int UltimaColunaDaAmostra) {
    int n = s.Dados.Linhas > 0 && s.Grade ? s.Grade->UltimaColunaUsada() : UltimaColunaDaAmostra;
    // The model and the masks hold MaximoDeColunas columns; a sheet never reaches further.
    n = std::clamp(n, 0, int(MaximoDeColunas));
    int dependente = 0;
    for (int c = 1; c <= n; ++c) {
        if (Pesquisa) Pesquisa->Mascaras[size_t(c - 1)] = MascaraX;
        const bool temVariavel = s.Grade && s.Grade->TemVariavel(c);
        s.Modelo.Colunas[c] = uint16_t(c);
        s.Modelo.Transformacoes[c] =
            temVariavel && s.Grade->VariavelUsada(c) ? CodigoSemTransformacao : CodigoForaDoModelo;
        if (temVariavel && s.Grade->VariavelDependente(c)) dependente = c;
    }
    // The list of positions ends at its first zero: what an earlier, longer model left past the sheet goes.
    std::fill(std::begin(s.Modelo.Colunas) + n + 1, std::end(s.Modelo.Colunas), uint16_t(0));
    // The dependent column goes first and column 1 takes its place, each position keeping its own column's
    // code: overwriting position 1 alone would leave column 1 out of the model and give the dependent column
    // the code of column 1, and the table would mark used variables as not used.
    if (dependente > 1) {
        std::swap(s.Modelo.Colunas[1], s.Modelo.Colunas[dependente]);
        std::swap(s.Modelo.Transformacoes[1], s.Modelo.Transformacoes[dependente]);
    } else if (dependente == 0) {
        s.Modelo.Colunas[1] = 0;
    }
    s.LevantaStatusDasVariaveis();
    s.ColunaDependente = dependente;
}

} // namespace

void ImprimeAmostraComOSistema(TSistema& Sistema, tBlocoDaPesquisa* Pesquisa, int UltimaColunaDaAmostra,
                               const std::function<void()>& Imprime) {
    TSistema guardado(Sistema.Grade, Sistema.ModalidadeEstatistica, Sistema.Criterios(), Sistema.ComUsuario);
    guardado.CopiaDe(Sistema);
    std::array<uint32_t, MaximoDeColunas> mascaras{};
    if (Pesquisa) mascaras = Pesquisa->Mascaras;
    auto devolve = [&] {
        Sistema.CopiaDe(guardado);
        if (Pesquisa) Pesquisa->Mascaras = mascaras;
    };
    try {
        preparaParaAAmostra(Sistema, Pesquisa, UltimaColunaDaAmostra);
        if (Imprime) Imprime();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}
