// A data table of 10,000 records, 30 columns and a memo: written, opened, ordered by two columns, filtered.
#include "database_model/core/T_DBF.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Times a table's creation, opening, ordering and filtering with Google Benchmark. Each benchmark
// gets its data from criaTabela, which builds the table from the layout in colunas and fills it
// with seeded pseudo-random records, so runs compare like with like. Apart from the creation
// benchmark, that setup stays outside the timed loop, and the work measured is Abre or Visao. Each
// table lives in a temporary folder that is deleted with its QTemporaryDir.
constexpr int Registros = 10000;

// The number runs on across the kinds instead of restarting, so the first real column is REAL0010
// and the first integer INTG0020, names the benchmarks below spell out.
std::vector<TColunaDaTabela> colunas() {
    std::vector<TColunaDaTabela> l;
    for (int i = 0; i < 10; ++i) l.push_back({QStringLiteral("ALFA%1").arg(i, 4, 10, QLatin1Char('0')), 30});
    for (int i = 10; i < 20; ++i) l.push_back({QStringLiteral("REAL%1").arg(i, 4, 10, QLatin1Char('0')), 0});
    for (int i = 20; i < 25; ++i) l.push_back({QStringLiteral("INTG%1").arg(i, 4, 10, QLatin1Char('0')), 0});
    for (int i = 25; i < 28; ++i) l.push_back({QStringLiteral("DATA%1").arg(i, 4, 10, QLatin1Char('0')), 0});
    l.push_back({QStringLiteral("BOOL0028"), 0});
    l.push_back({QStringLiteral("MEMO0029"), 0});
    return l;
}

QString criaTabela(const QTemporaryDir& d) {
    const QString arquivo = d.filePath(QStringLiteral("BENCH.DB"));
    T_DBF dbf;
    dbf.CriaTabela(arquivo, colunas(), nullptr);
    TTabelaParadox t;
    t.Abre(arquivo, TModoDeAbertura::Exclusivo, nullptr);
    // The fixed seed gives the same records on every run; adding or reordering a draw changes all
    // the values after it.
    std::mt19937 g(7);
    for (int r = 0; r < Registros; ++r) {
        // Two fields precede those of colunas, so column i sits at reg[i + 2]: MEMO0029 is
        // reg[31]. reg[0] is left null.
        TRegistroParadox reg(t.Campos().size());
        reg[1] = g() % 2 == 0;
        // Only 500 distinct texts over 10,000 records, about 20 records each, so ordering by
        // ALFA0000 leaves ties for the second column to settle.
        for (size_t c = 2; c < 12; ++c) reg[c] = QStringLiteral("Rua %1").arg(g() % 500);
        for (size_t c = 12; c < 22; ++c) reg[c] = (g() % 100000) / 7.0;
        for (size_t c = 22; c < 27; ++c) reg[c] = static_cast<int>(g() % 1000);
        for (size_t c = 27; c < 30; ++c) reg[c] = QDate(2000, 1, 1).addDays(g() % 9000);
        reg[30] = g() % 2 == 0;
        reg[31] = QString(static_cast<int>(g() % 600), QLatin1Char('m'));
        t.Insere(std::move(reg), nullptr);
    }
    t.Grava(nullptr);
    return arquivo;
}

void BM_CriaEGrava(benchmark::State& s) {
    for (auto _ : s) {
        // Inside the loop, so every round starts in an empty folder; making and deleting it is
        // timed too.
        QTemporaryDir d;
        benchmark::DoNotOptimize(criaTabela(d));
    }
}
BENCHMARK(BM_CriaEGrava)->Unit(benchmark::kMillisecond);

void BM_Abre(benchmark::State& s) {
    QTemporaryDir d;
    const QString arquivo = criaTabela(d);
    for (auto _ : s) {
        TTabelaParadox t;
        t.Abre(arquivo, TModoDeAbertura::Compartilhado, nullptr);
        benchmark::DoNotOptimize(t.NumeroDeRegistros());
    }
}
BENCHMARK(BM_Abre)->Unit(benchmark::kMillisecond);

// The same opening without the secondary index files: what checking IX_Sel costs an opening.
void BM_AbreSemIndiceSecundario(benchmark::State& s) {
    QTemporaryDir d;
    const QString arquivo = criaTabela(d);
    QFile::remove(d.filePath(QStringLiteral("BENCH.XG0")));
    QFile::remove(d.filePath(QStringLiteral("BENCH.YG0")));
    for (auto _ : s) {
        TTabelaParadox t;
        t.Abre(arquivo, TModoDeAbertura::Compartilhado, nullptr);
        benchmark::DoNotOptimize(t.NumeroDeRegistros());
    }
}
BENCHMARK(BM_AbreSemIndiceSecundario)->Unit(benchmark::kMillisecond);

void BM_OrdenaPorDuasColunas(benchmark::State& s) {
    QTemporaryDir d;
    // Declared after d so that it is destroyed first, before the folder holding its files is
    // removed.
    TTabelaParadox t;
    t.Abre(criaTabela(d), TModoDeAbertura::Compartilhado, nullptr);
    std::vector<int> pos;
    for (auto _ : s) t.Visao(nullptr, {QStringLiteral("ALFA0000"), QStringLiteral("REAL0010")}, pos, nullptr);
}
BENCHMARK(BM_OrdenaPorDuasColunas)->Unit(benchmark::kMillisecond);

void BM_Filtra(benchmark::State& s) {
    QTemporaryDir d;
    TTabelaParadox t;
    t.Abre(criaTabela(d), TModoDeAbertura::Compartilhado, nullptr);
    // Built once, after Abre because it needs the table's fields. Each condition holds for about
    // half the records, so roughly 2,500 match.
    const auto f = LeFiltro(QStringLiteral("SELECIONADO = TRUE AND INTG0020 < 500"), t.Campos(), nullptr);
    std::vector<int> pos;
    for (auto _ : s) t.Visao(f.get(), {}, pos, nullptr);
}
BENCHMARK(BM_Filtra)->Unit(benchmark::kMillisecond);

// The processor's selection filter alone: answered from the IX_Sel order instead of a scan.
void BM_FiltraSelecionados(benchmark::State& s) {
    QTemporaryDir d;
    TTabelaParadox t;
    t.Abre(criaTabela(d), TModoDeAbertura::Compartilhado, nullptr);
    const auto f = LeFiltro(QStringLiteral("SELECIONADO = TRUE"), t.Campos(), nullptr);
    std::vector<int> pos;
    for (auto _ : s) t.Visao(f.get(), {}, pos, nullptr);
}
BENCHMARK(BM_FiltraSelecionados)->Unit(benchmark::kMillisecond);

} // namespace
