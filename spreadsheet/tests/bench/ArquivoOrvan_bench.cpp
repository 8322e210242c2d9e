// Writing and reading a sheet of 5,000 rows by 40 variables.
#include "spreadsheet/core/TArquivoOrvan.h"

#include <QFileInfo>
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

// The same through the sample grid, as the program opens and saves a sheet.
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TGridOrvanDados.h"

namespace {

void preencheGrade(TGridOrvanDados& g) {
    const int linhas = 5000, colunas = 40;
    g.DefineColCount(colunas + 2);
    g.DefineRowCount(linhas + 2);
    for (int c = 1; c <= colunas; ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("Variável %1").arg(c);
        v->Tipo = c % 10 == 0 ? tvTexto : tvNumerica;
        v->CasasDecimais = 2;
        v->PontosDeMilhar = 1;
        v->Usada = 1;
        const quint8 tipo = v->Tipo;
        g.AtribuiObjetoColuna(c, std::move(v));
        g.DefineCelula(c, 0, QStringLiteral("Variável %1").arg(c));
        for (int r = 1; r <= linhas; ++r)
            g.DefineCelula(c, r,
                           tipo == tvTexto ? QStringLiteral("Rua %1").arg(r)
                                           : planilha::RealParaTexto(true, 2, r * 1.25L + c));
    }
    for (int r = 1; r <= linhas; ++r) g.DefineCelula(0, r, QString::number(r));
    g.DefineUltimaColunaUsada(colunas);
    g.DefineUltimaLinhaUsada(linhas);
}

void BM_GravaGrade(benchmark::State& estado) {
    QTemporaryDir dir;
    TGridOrvanDados g;
    preencheGrade(g);
    for (auto _ : estado) {
        TArquivoOrvan a;
        benchmark::DoNotOptimize(a.GravaArquivo(dir.filePath("g.Qv3"), &g, 0, nullptr, QString(), nullptr, nullptr,
                                                nullptr, nullptr, tAvaliando()));
    }
}
BENCHMARK(BM_GravaGrade)->Unit(benchmark::kMillisecond);

void BM_LeGrade(benchmark::State& estado) {
    QTemporaryDir dir;
    {
        TGridOrvanDados g;
        preencheGrade(g);
        TArquivoOrvan a;
        a.GravaArquivo(dir.filePath("g.Qv3"), &g, 0, nullptr, QString(), nullptr, nullptr, nullptr, nullptr,
                       tAvaliando());
    }
    for (auto _ : estado) {
        TGridOrvanDados g;
        int ativo = 0;
        QString notas;
        tAvaliando avaliando;
        benchmark::DoNotOptimize(LeArquivoDeDados(&g, nullptr, dir.filePath("g.Qv3"), ativo, nullptr, nullptr, nullptr,
                                                  nullptr, notas, avaliando, nullptr));
    }
}
BENCHMARK(BM_LeGrade)->Unit(benchmark::kMillisecond);

} // namespace

// The largest sheet the format allows, all of it equations: 255 equation columns over 32,767 rows (the file holds
// no cells for them, so it is small), each column reading the one before it. Opening computes every cell.
namespace {

void BM_LeGradeDeEquacoes(benchmark::State& estado) {
    QTemporaryDir dir;
    {
        TPlanilhaDoArquivo p;
        const int linhas = 32767;
        for (int r = 0; r < linhas; ++r) p.linhas.push_back({int16_t(r + 1), 0});
        for (int c = 1; c <= 255; ++c) {
            TVariavelDoArquivo v;
            v.Nome = QStringLiteral("E%1").arg(c);
            v.Tipo = 3;
            v.Usada = 1;
            v.CasasDecimais = 2;
            v.Equacao = c == 1 ? QStringLiteral("ROUND(2,5)*3") : QStringLiteral("[E%1]*1,001+1").arg(c - 1);
            p.variaveis.push_back(v);
        }
        TArquivoOrvan a;
        a.GravaPlanilha(dir.filePath("e.Qv3"), p);
    }
    estado.counters["KB_arquivo"] = double(QFileInfo(dir.filePath("e.Qv3")).size()) / 1024.0;
    for (auto _ : estado) {
        TGridOrvanDados g;
        int ativo = 0;
        QString notas;
        tAvaliando avaliando;
        benchmark::DoNotOptimize(LeArquivoDeDados(&g, nullptr, dir.filePath("e.Qv3"), ativo, nullptr, nullptr, nullptr,
                                                  nullptr, notas, avaliando, nullptr));
    }
}
BENCHMARK(BM_LeGradeDeEquacoes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// A sheet built to hurt the equation parser (every row the format allows, 64 columns of parentheses nested to the
// limit of their text, most of them past the bound) opened as the program opens it: refused equations included, the
// read stays well under two seconds of processor time; a parser whose cost grows with the depth for each cell of
// each row takes many times that.
#include "spreadsheet/tests/PlanilhaDeEquacoesAninhadas.h"

namespace {

void BM_LeGradeDeEquacoesAninhadas(benchmark::State& estado) {
    QTemporaryDir dir;
    {
        TArquivoOrvan a;
        a.GravaPlanilha(dir.filePath("hostil.Qv3"), PlanilhaDeEquacoesAninhadas());
    }
    for (auto _ : estado) {
        TGridOrvanDados g;
        int ativo = 0;
        QString notas;
        tAvaliando avaliando;
        benchmark::DoNotOptimize(LeArquivoDeDados(&g, nullptr, dir.filePath("hostil.Qv3"), ativo, nullptr, nullptr,
                                                  nullptr, nullptr, notas, avaliando, nullptr));
    }
}
BENCHMARK(BM_LeGradeDeEquacoesAninhadas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
