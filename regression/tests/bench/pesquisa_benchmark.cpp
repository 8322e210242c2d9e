// The default search over a generated sample of 100 rows and 8 regressors (196,608 candidates), with the normal
// equations rebuilt from the rows for every candidate and with them assembled from the search's sums.
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <benchmark/benchmark.h>

namespace {

void pesquisaPadrao(benchmark::State& estado, bool rapido) {
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, 8, 2024);
    TSistema sistema(&memoria);
    TSistemaDaPesquisa adaptador(sistema, rapido);
    GradeMemoriaDaPesquisa grade(memoria);
    int64_t candidatos = 0;
    for (auto _ : estado) {
        TPesquisa pesquisa(&grade, &adaptador);
        pesquisa.Modalidade = [] { return 0; };
        pesquisa.DefineMascarasPeloTipo(&grade);
        pesquisa.Executa();
        candidatos += pesquisa.ModelosTestados;
        benchmark::DoNotOptimize(pesquisa.Modelos[0].R);
    }
    estado.counters["candidatos"] = benchmark::Counter(double(candidatos) / double(estado.iterations()));
    estado.counters["candidatos/s"] = benchmark::Counter(double(candidatos), benchmark::Counter::kIsRate);
}

void BM_PesquisaPadraoPelasLinhas(benchmark::State& estado) { pesquisaPadrao(estado, false); }
void BM_PesquisaPadraoPelasSomas(benchmark::State& estado) { pesquisaPadrao(estado, true); }

BENCHMARK(BM_PesquisaPadraoPelasLinhas)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PesquisaPadraoPelasSomas)->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
