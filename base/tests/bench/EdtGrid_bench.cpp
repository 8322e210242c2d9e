// Painting a full screen of cells of a 10,000 x 30 grid, and filling such a grid.
#include "base/ui/EdtGrid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLinhas = 10000, kColunas = 30;

void Preenche(TEditGridDados& g) {
    g.SetRowCount(kLinhas + 1);
    g.SetColCount(kColunas + 1);
    for (int r = 1; r <= kLinhas; ++r)
        for (int c = 1; c <= kColunas; ++c) g.AtribuiValorCelula(c, r, r * 1.25L + c / 7.0L);
}

// A grid on a 1280 x 1024 screen, its columns typed as the sample grid's are.
std::unique_ptr<TEditGrid> GradeCheia() {
    auto grade = std::make_unique<TEditGrid>();
    grade->resize(1280, 1024);
    Preenche(grade->Dados());
    for (int c = 1; c <= kColunas; ++c) {
        grade->CriaEditorReal(c);
        grade->AtribuiTipoColuna(c, c % 3 == 0 ? 6 : 1);
        grade->SetCells(c, 0, QStringLiteral("Variável %1").arg(c));
    }
    grade->SetContrasteZebrado(90);
    grade->show(); // lays the viewport out at the control's size
    QApplication::processEvents();
    return grade;
}

void BM_PintaTelaCheia(benchmark::State& state) {
    auto grade = GradeCheia();
    grade->SetTopRow(state.range(0));
    QImage img(grade->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        grade->Paint(p);
    }
    int colunas = 0, linhas = 0;
    for (int c = 0; c <= kColunas; ++c) colunas += !grade->CellRect(c, 0).isNull();
    for (int r = 0; r <= kLinhas; ++r) linhas += !grade->CellRect(0, r).isNull();
    state.counters["celulas"] = colunas * linhas;
    state.counters["largura"] = grade->viewport()->width();
    state.counters["altura"] = grade->viewport()->height();
}
BENCHMARK(BM_PintaTelaCheia)->Arg(1)->Arg(5000)->Arg(9990)->Unit(benchmark::kMillisecond);

// Scrolling: each paint starts at another row, as a drag of the scroll bar does.
void BM_RolaEPinta(benchmark::State& state) {
    auto grade = GradeCheia();
    QImage img(grade->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    int topo = 1;
    for (auto _ : state) {
        topo = (topo + 397) % kLinhas + 1;
        grade->SetTopRow(topo);
        QPainter p(&img);
        grade->Paint(p);
    }
}
BENCHMARK(BM_RolaEPinta)->Unit(benchmark::kMillisecond);

void BM_PreencheGrade(benchmark::State& state) {
    for (auto _ : state) {
        TEditGridDados g;
        Preenche(g);
        benchmark::DoNotOptimize(g.Cells(kColunas, kLinhas));
    }
    state.SetItemsProcessed(state.iterations() * kLinhas * kColunas);
}
BENCHMARK(BM_PreencheGrade)->Unit(benchmark::kMillisecond);

// The same through the control, which is told of every change.
void BM_PreencheGradeNoControle(benchmark::State& state) {
    for (auto _ : state) {
        TEditGrid grade;
        grade.resize(1280, 1024);
        grade.SuspendePintura(true);
        Preenche(grade.Dados());
        grade.SuspendePintura(false);
        benchmark::DoNotOptimize(grade.Cells(kColunas, kLinhas));
    }
    state.SetItemsProcessed(state.iterations() * kLinhas * kColunas);
}
BENCHMARK(BM_PreencheGradeNoControle)->Unit(benchmark::kMillisecond);

} // namespace
