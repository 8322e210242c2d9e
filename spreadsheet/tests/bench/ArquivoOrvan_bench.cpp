// Writing and reading a sheet of 5,000 rows by 40 variables.
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TPlanilhaDoArquivo planilhaGrande() {
    TPlanilhaDoArquivo p;
    const int linhas = 5000;
    for (int r = 0; r < linhas; ++r) p.linhas.push_back({int16_t(r + 1), 0});
    for (int c = 0; c < 40; ++c) {
        TVariavelDoArquivo v;
        v.Nome = QStringLiteral("Variável %1").arg(c);
        v.Tipo = c % 10 == 9 ? 5 : 0;
        v.CasasDecimais = 2;
        for (int r = 0; r < linhas; ++r) {
            if (v.Tipo == 0)
                v.Valores.push_back(r * 1.25L + c);
            else
                v.Textos << QStringLiteral("Rua %1").arg(r);
        }
        p.variaveis.push_back(v);
    }
    return p;
}

void BM_GravaPlanilhaDoArquivo(benchmark::State& estado) {
    QTemporaryDir dir;
    const TPlanilhaDoArquivo p = planilhaGrande();
    for (auto _ : estado) {
        TArquivoOrvan a;
        benchmark::DoNotOptimize(a.GravaPlanilha(dir.filePath("g.Qv3"), p));
    }
}
BENCHMARK(BM_GravaPlanilhaDoArquivo)->Unit(benchmark::kMillisecond);

void BM_LePlanilhaDoArquivo(benchmark::State& estado) {
    QTemporaryDir dir;
    {
        TArquivoOrvan a;
        a.GravaPlanilha(dir.filePath("g.Qv3"), planilhaGrande());
    }
    for (auto _ : estado) {
        TArquivoOrvan a;
        TPlanilhaDoArquivo p;
        benchmark::DoNotOptimize(a.LePlanilha(dir.filePath("g.Qv3"), p));
    }
}
BENCHMARK(BM_LePlanilhaDoArquivo)->Unit(benchmark::kMillisecond);

} // namespace
