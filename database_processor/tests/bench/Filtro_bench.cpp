// Filter, sort and locate over a table of 100,000 records: one condition applied to the whole database (the
// marks written), a sort by two keys in opposite directions, and a locate-next far into the table.
#include "database_processor/core/Vz_ord.h"
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/tests/core/ImoveisDeTeste.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

namespace b = banco_de_teste;
// The fill loop multiplies a record's index by 7919 in int arithmetic. At this size the largest
// product is 99999 * 7919 = 791,892,081, which fits in 32 bits; above 271,182 records it would
// overflow.
constexpr int Registros = 100000;

// The folder is declared before the table, so on destruction the table goes first and its file's
// folder after it.
struct Tabela {
    QTemporaryDir tmp;
    TTabelaParadox t;
    Tabela() {
        const QString arquivo = tmp.path() + "/GRANDE.DB";
        QString erro;
        TTabelaParadox::Cria(arquivo, b::Campos(), 1, &erro, &IndiceDaSelecao);
        t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro);
        static const char* const bairros[] = {"Centro", "Jardim América", "São João", "Vila Nova", "Batel"};
        static const char* const tipos[] = {"Casa", "Apto", "Sala", "Terreno"};
        // Values depend on the index alone, so every run measures the same data. Record 7 gets
        // "São João7", "Apto", 50 + 55433 % 1000 = 483, 1, 2000-01-08, false and 7. As 7919 shares
        // no factor with 1000, each thousand consecutive records take every area from 50 to 1049
        // once.
        for (int i = 0; i < Registros; ++i) {
            const QVariant n;
            t.Insere({n, true, QString::fromUtf8(bairros[i % 5]) + QString::number(i % 97),
                      QString::fromUtf8(tipos[(i / 5) % 4]), 50.0 + (i * 7919 % 1000), i % 6,
                      QDate(2000, 1, 1).addDays(i % 9000), i % 2 == 0, double(i % 313), n},
                     &erro);
        }
        t.Grava(&erro);
    }
};

// Built on the first call and shared by the benchmarks after it. Each calls this before its timed
// loop, so filling the table is not measured.
Tabela& tabela() {
    static Tabela t;
    return t;
}

void FiltroDeUmaCondicao(benchmark::State& s) {
    auto& t = tabela().t;
    int k = 0;
    for (auto _ : s) {
        // Alternate conditions, so every run turns about half of the marks over and writes the table.
        const auto c = TraduzCondicao(k++ % 2 ? "[Área (m²)] > 500" : "[Área (m²)] <= 500", b::Nomes, b::Titulos,
                                      t.Campos(), true);
        QString erro;
        if (!AplicaFiltro(t, TModoDoFiltro::TodoBanco, c.Filtro.get(), &erro)) s.SkipWithError("filtro");
    }
    // Outside the timed loop: the table is shared, so the marks written here must not carry over
    // into the benchmarks that follow.
    QString erro;
    AplicaFiltro(t, TModoDoFiltro::Reexibir, nullptr, &erro);
}
// Ten iterations give each of the two conditions five runs.
BENCHMARK(FiltroDeUmaCondicao)->Unit(benchmark::kMillisecond)->Iterations(10);

// The condition is translated once, before timing, so only the test of each record counts.
// "Centro1" is stored at index 195 and every 485 records after it.
void FiltroSemGravar(benchmark::State& s) {
    auto& t = tabela().t;
    const auto c = TraduzCondicao("[Bairro] = centro1", b::Nomes, b::Titulos, t.Campos(), true);
    for (auto _ : s) {
        int n = 0;
        for (int i = 0; i < t.NumeroDeRegistros(); ++i) n += c.Filtro->Aceita(t.Registro(i)) ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(FiltroSemGravar)->Unit(benchmark::kMillisecond);

void OrdenacaoPorDuasChaves(benchmark::State& s) {
    auto& t = tabela().t;
    std::vector<int> p;
    for (auto _ : s) {
        QString erro;
        RegistrosEmVista(t, {{"ALFA0001", false}, {"REAL0003", true}}, p, &erro);
    }
}
BENCHMARK(OrdenacaoPorDuasChaves)->Unit(benchmark::kMillisecond);

void LocalizaProxima(benchmark::State& s) {
    auto& t = tabela().t;
    const auto c = TraduzCondicao("[Tipo] = terreno _E_ [Quartos] = 5", b::Nomes, b::Titulos, t.Campos(), true);
    TLocalizadorDeRegistros l;
    l.Localiza(t, c.Filtro, "", false);
    // Far into the table: every next counts the occurrences from the first record.
    l.LocalizaOcorrencia(t, 8000);
    for (auto _ : s) {
        const int r = l.ProximaOcorrencia(t);
        benchmark::DoNotOptimize(r);
        s.PauseTiming();
        l.LocalizaOcorrencia(t, 8000);
        s.ResumeTiming();
    }
}
BENCHMARK(LocalizaProxima)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// Times Grava alone on the filled table, with no record changed between calls.
void SoGravar(benchmark::State& s) {
    auto& t = tabela().t;
    for (auto _ : s) {
        QString erro;
        t.Grava(&erro);
    }
}
BENCHMARK(SoGravar)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
