// The default search over a generated sample of 100 rows: 8 regressors (196,608 candidates) with the normal
// equations rebuilt from the rows for every candidate and with them assembled from the search's sums, on 1, 2, 4
// and 8 threads; 10 regressors (3,145,728 candidates) on the same thread counts.
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/InterfacesDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <benchmark/benchmark.h>

namespace {

void pesquisaPadrao(benchmark::State& estado, bool rapido, int regressores) {
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, regressores, 2024);
    tEstadoDaRegressao programa;
    TSistema sistema(&memoria, nullptr, programa.CriteriosAtivos);
    TSistemaDaPesquisa adaptador(sistema, rapido);
    GradeMemoriaDaPesquisa grade(memoria);
    const int nucleos = int(estado.range(0));
    int64_t candidatos = 0;
    for (auto _ : estado) {
        TPesquisa pesquisa(&grade, &adaptador, programa);
        pesquisa.Modalidade = [] { return 0; };
        // The window that follows the search in the program; here one that shows nothing.
        pesquisa.CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        pesquisa.NucleosDeCalculo = nucleos;
        pesquisa.DefineMascarasPeloTipo(&grade);
        pesquisa.Executa();
        candidatos += pesquisa.ModelosTestados;
        benchmark::DoNotOptimize(pesquisa.Modelos[0].R);
    }
    estado.counters["threads"] = nucleos;
    estado.counters["candidatos"] = benchmark::Counter(double(candidatos) / double(estado.iterations()));
    estado.counters["candidatos/s"] = benchmark::Counter(double(candidatos), benchmark::Counter::kIsRate);
}

void BM_PesquisaPadraoPelasLinhas(benchmark::State& estado) { pesquisaPadrao(estado, false, 8); }
void BM_PesquisaPadraoPelasSomas(benchmark::State& estado) { pesquisaPadrao(estado, true, 8); }
void BM_PesquisaPadrao10Regressores(benchmark::State& estado) { pesquisaPadrao(estado, true, 10); }

// The argument is the number of threads. Wall-clock time: the work is done by the search's own threads.
BENCHMARK(BM_PesquisaPadraoPelasLinhas)->Arg(1)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PesquisaPadraoPelasSomas)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_PesquisaPadrao10Regressores)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
