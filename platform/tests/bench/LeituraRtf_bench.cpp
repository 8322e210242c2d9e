// Load time of large and hostile rich text. Run one case per process to read its peak memory:
//   platform_benchmarks --benchmark_filter=BM_Tabela/1000/1000/
// "pico_MB" is the process's peak resident size after the case. The documents are read under the application the
// benchmarks' main makes, as the program reads them: it gives each document its real layout.
#include "platform/richtext/DocumentoRico.h"
#include "platform/tests/core/DocumentosHostis.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double picoMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void carrega(benchmark::State& estado, const QByteArray& rtf) {
    for (auto _ : estado) {
        DocumentoRico d;
        benchmark::DoNotOptimize(d.defineRtf(rtf));
    }
    estado.counters["pico_MB"] = picoMB();
    estado.counters["KB_rtf"] = double(rtf.size()) / 1024.0;
}

// Sizes come in pairs, a tenth and the whole, so the growth shows next to the time.
void BM_Tabela(benchmark::State& s) { carrega(s, hostil::tabela(int(s.range(0)), int(s.range(1)))); }
void BM_ParagrafoDeTrechos(benchmark::State& s) { carrega(s, hostil::trechos(int(s.range(0)))); }
void BM_Marcadores(benchmark::State& s) { carrega(s, hostil::marcadoresEmSequencia(int(s.range(0)))); }
void BM_MarcadoresAninhados(benchmark::State& s) { carrega(s, hostil::marcadoresAninhados(int(s.range(0)))); }
void BM_Imagens(benchmark::State& s) { carrega(s, hostil::imagens(int(s.range(0)))); }
void BM_JpegTruncado5000x5000(benchmark::State& s) { carrega(s, hostil::imagensGrandesTruncadas(int(s.range(0)))); }
void BM_ChavesAbertas(benchmark::State& s) { carrega(s, hostil::chavesAbertas(int(s.range(0)))); }
void BM_ParagrafosVazios(benchmark::State& s) { carrega(s, hostil::paragrafosVazios(int(s.range(0)))); }

BENCHMARK(BM_Tabela)->Args({100, 1000})->Args({1000, 1000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ParagrafoDeTrechos)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Marcadores)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MarcadoresAninhados)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Imagens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_JpegTruncado5000x5000)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ChavesAbertas)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ParagrafosVazios)->Arg(80000)->Arg(800000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
