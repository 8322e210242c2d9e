// A database of 100,000 records with memos opened as the processor opens it (registry, structure, option tables,
// the table held exclusively with every record selected, the view and the grid's columns) and the first screen
// of its grid drawn; beside it, the independent reader reading the same table's records, where it is installed.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/AberturaDoBanco.h"
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/tests/bench/FichaDoBenchmark.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/TControleTabelas.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

#ifdef ORVAN_COM_PXLIB
extern "C" {
#include <paradox.h>
}
#endif

namespace {

constexpr int Registros = 100000;

// The program folder and the database "Ficha" (a structure of every panel kind), made once for the run.
struct Banco : FichaDoBenchmark {
    Banco() {
        TTabelaParadox tab;
        tab.Abre(tabela(), TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
        for (const char* n : {"ALFA0000", "INTG0001", "REAL0002", "DATA0004", "MEMO0005", "TAB_0006", "BOOL0017"})
            if (tab.IndiceDoCampo(QLatin1String(n)) < 0) qFatal("a ficha não tem o campo %s", n);
        std::mt19937 g(11);
        const auto indice = [&](const char* n) { return size_t(tab.IndiceDoCampo(QLatin1String(n))); };
        for (int i = 0; i < Registros; ++i) {
            TRegistroParadox r(tab.Campos().size());
            r[1] = true;
            r[indice("ALFA0000")] = QStringLiteral("Rua %1, %2").arg(g() % 900).arg(g() % 2000);
            r[indice("INTG0001")] = int(g() % 6);
            r[indice("REAL0002")] = (g() % 100000) / 7.0;
            r[indice("DATA0004")] = QDate(2000, 1, 1).addDays(g() % 9000);
            r[indice("MEMO0005")] = QString(int(60 + g() % 500), QLatin1Char('m'));
            r[indice("TAB_0006")] = g() % 2 ? QStringLiteral("Alto") : QStringLiteral("Baixo");
            r[indice("BOOL0017")] = g() % 2 == 0;
            tab.Insere(std::move(r), nullptr);
        }
        tab.Grava(nullptr);
    }
};

Banco& banco() {
    static Banco b;
    return b;
}

void BM_AbreEDesenhaPrimeiraTela(benchmark::State& s) {
    Banco& b = banco();
    for (auto _ : s) {
        TGravadorMensagens m;
        TIniFile registro(b.programa + "BDADOS.INI");
        TEstrutBancoDeDados e(registro, b.dados);
        TControleTabelas loja(b.programa + "Tabela_Variaveis.QvT");
        T_DBF dbf;
        TTabelaParadox tabela;
        TBancoAbertoKRQ aberto;
        if (!AbreBancoSemFichas(e, dbf, loja, tabela, "Ficha", nullptr, aberto)) {
            s.SkipWithError("o banco de dados não abriu");
            break;
        }
        TConjuntoDeDados conjunto;
        conjunto.Associa(&tabela, aberto.Visao);
        QStringList campos;
        for (const TColunaDaGradeKRQ& c : aberto.Colunas) campos << c.Campo;
        TDBPlanilha grade;
        grade.resize(1280, 800);
        grade.DefineConjunto(&conjunto, campos);
        grade.AplicaCamposDosPaineis(aberto.Campos);
        grade.AplicaAtributosNasColunas();
        QImage tela(grade.size(), QImage::Format_RGB32);
        QPainter p(&tela);
        grade.render(&p);
        p.end();
        benchmark::DoNotOptimize(tela.constBits());
        s.counters["registros"] = double(aberto.Visao.size());
        grade.DefineConjunto(nullptr, {});
    }
}
BENCHMARK(BM_AbreEDesenhaPrimeiraTela)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ORVAN_COM_PXLIB
// The independent reader over the same records file (its memo file left aside: the reader cannot reopen one).
void BM_PxlibLeOsRegistros(benchmark::State& s) {
    Banco& b = banco();
    const QByteArray arquivo = QFile::encodeName(b.dados + "FICHA.DB");
    PX_boot();
    for (auto _ : s) {
        pxdoc_t* px = PX_new();
        if (!px || PX_open_file(px, arquivo.constData()) != 0) {
            s.SkipWithError("pxlib não abriu a tabela");
            break;
        }
        std::vector<char> dados(size_t(PX_get_recordsize(px)));
        int lidos = 0;
        for (int i = 0; i < PX_get_num_records(px); ++i)
            if (PX_get_record(px, i, dados.data())) ++lidos;
        s.counters["registros"] = lidos;
        PX_close(px);
        PX_delete(px);
    }
}
BENCHMARK(BM_PxlibLeOsRegistros)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

namespace {
// The parts of the opening alone: reading the table, and the view of the selected records.
void BM_SoATabela(benchmark::State& s) {
    Banco& b = banco();
    for (auto _ : s) {
        TTabelaParadox tabela;
        tabela.Abre(b.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
        benchmark::DoNotOptimize(tabela.NumeroDeRegistros());
    }
}
BENCHMARK(BM_SoATabela)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SoAVisao(benchmark::State& s) {
    Banco& b = banco();
    TTabelaParadox tabela;
    tabela.Abre(b.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
    for (auto _ : s) benchmark::DoNotOptimize(RegistrosSelecionados(tabela).size());
}
BENCHMARK(BM_SoAVisao)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
