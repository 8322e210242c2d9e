// A data table of 100,000 records with a memo column: opened with every selected record in view and the first
// screen of the data grid drawn. Setting ORVAN_CAPTURA_PLANILHA to a file name saves that screen as a picture.
#include "database_model/core/T_DBF.h"
#include "database_processor/ui/DBPlanilhas.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

#ifdef ORVAN_COM_PXLIB
#include <QFile>
extern "C" {
#include <paradox.h>
}
#endif

namespace {

constexpr int Registros = 100000;

// Creates and fills the table, then returns the grid's fields: ColunaRegNum first, then the
// columns of the list in order. The mark at position 1 is not among them. A column at position i
// of the list is therefore at i + 2 in a record and at i + 1 in the returned names.
QStringList criaTabela(const QString& arquivo) {
    std::vector<TColunaDaTabela> l{{"ALFA0000", 40}, {"INTG0001", 0}, {"REAL0002", 0}, {"REAL0003", 0},
                                   {"DATA0004", 0},  {"BOOL0005", 0}, {"MEMO0006", 0}, {"CALC0007", 0}};
    T_DBF dbf;
    dbf.CriaTabela(arquivo, l, nullptr);
    TTabelaParadox t;
    t.Abre(arquivo, TModoDeAbertura::Exclusivo, nullptr);
    // A fixed seed repeats the same records in every run. All fields draw from this one sequence,
    // so adding, removing or moving a draw changes the values that come after it.
    std::mt19937 g(11);
    for (int r = 0; r < Registros; ++r) {
        TRegistroParadox reg(t.Campos().size());
        // About nine records in ten are marked, so the view opened by the benchmark holds some
        // 90,000 of the 100,000.
        reg[1] = g() % 10 != 0;
        reg[2] = QStringLiteral("Rua das Palmeiras, %1").arg(g() % 5000);
        reg[3] = static_cast<int>(g() % 1000000);
        reg[4] = (g() % 10000000) / 7.0;
        reg[5] = (g() % 100000) / 3.0;
        reg[6] = QDate(1990, 1, 1).addDays(g() % 12000);
        reg[7] = g() % 2 == 0;
        // Memos run from 0 to 399 characters, so about one in 400 is empty.
        reg[8] = QString(static_cast<int>(g() % 400), QLatin1Char('m'));
        reg[9] = (g() % 1000) / 9.0;
        t.Insere(std::move(reg), nullptr);
    }
    t.Grava(nullptr);
    QStringList campos{ColunaRegNum};
    for (const TColunaDaTabela& c : l) campos << c.Nome;
    return campos;
}

// The table, made once for the run by the first benchmark that reads it.
struct Tabela {
    QTemporaryDir pasta;
    QString arquivo = pasta.filePath(QStringLiteral("BENCH.DB"));
    // Members are initialised in the order they are declared, and each of these needs the one
    // before: the folder, the path in it, then the table written to that path.
    QStringList campos = criaTabela(arquivo);
};

const Tabela& tabelaDaPlanilha() {
    static const Tabela t;
    return t;
}

// The kinds follow the column order of criaTabela and must change with it. The + 1 skips
// ColunaRegNum: kind 0 goes to ALFA0000 and kind 7 to CALC0007. The attributes are applied to the
// columns last, once all are defined.
void tipos(TDBPlanilha& grade, const QStringList& camposDaGrade) {
    const int t[] = {teTexto, teInteiro, teReal, teReal, teData, teCaixaDeSelecao, teMemo, teEquacao};
    for (int i = 0; i < 8; ++i) grade.Dados().DefineTipoDoCampo(camposDaGrade[i + 1], t[i]);
    grade.Dados().DefineTituloDoCampo("ALFA0000", "Endereço do imóvel");
    grade.Dados().DefineTituloDoCampo("REAL0002", "Valor\rtotal");
    grade.Dados().DefineTituloDoCampo("BOOL0005", "Lazer\rPiscina");
    grade.Dados().DefinePontosMilharDoCampo("INTG0001", true);
    grade.Dados().DefinePontosMilharDoCampo("REAL0002", true);
    grade.Dados().DefineFormatoDataDoCampo("DATA0004", 0);
    grade.AplicaAtributosNasColunas();
}

void BM_TabelaAbreEDesenhaPrimeiraTela(benchmark::State& s) {
    const Tabela& dados = tabelaDaPlanilha();
    // Kept outside the loop so that the last iteration's picture is still there to be saved.
    QImage tela;
    for (auto _ : s) {
        QElapsedTimer relogio;
        relogio.start();
        // The data set points to this table and the grid to the data set. Declared in this order,
        // they are destroyed in reverse, so neither pointer outlives its target.
        TTabelaParadox tabela;
        QString erro;
        if (!tabela.Abre(dados.arquivo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) {
            s.SkipWithError(erro.toUtf8().constData());
            return;
        }
        const qint64 aberta = relogio.elapsed();
        std::vector<int> posicoes;
        // The filter is prepared with the table's fields before the view uses it. The empty list
        // passes no sort keys.
        const auto filtro = TFiltroParadox::Compara(ColunaSelecionado, TFiltroParadox::Operador::Igual, true);
        filtro->Prepara(tabela.Campos(), &erro);
        tabela.Visao(filtro.get(), {}, posicoes, &erro);
        const qint64 emVisao = relogio.elapsed();
        TConjuntoDeDados conjunto;
        conjunto.Associa(&tabela, std::move(posicoes));
        TDBPlanilha grade;
        grade.resize(1200, 700);
        grade.DefineConjunto(&conjunto, dados.campos);
        tipos(grade, dados.campos);
        grade.DefineContrasteZebrado(90);
        grade.show();
        // Grabbing renders the widget at once, without waiting for the event loop, so the drawing
        // falls inside the measured time.
        tela = grade.grab().toImage();
        benchmark::DoNotOptimize(tela.constBits());
        // The clock is never restarted, so each stage is a difference: readings of 120 and 150 ms
        // give 120 for opening and 30 for the view. Every iteration overwrites the counters,
        // leaving those of the last.
        s.counters["abertura_ms"] = double(aberta);
        s.counters["visao_ms"] = double(emVisao - aberta);
        s.counters["grade_ms"] = double(relogio.elapsed() - emVisao);
        s.counters["registros"] = conjunto.NumeroDeRegistros();
    }
    const QByteArray captura = qgetenv("ORVAN_CAPTURA_PLANILHA");
    if (!captura.isEmpty()) tela.save(QString::fromLocal8Bit(captura));
}
BENCHMARK(BM_TabelaAbreEDesenhaPrimeiraTela)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ORVAN_COM_PXLIB
// The same records read by Debian's pxlib, as an outside measure of what reading the table costs. It reads the
// records file only: pxlib cannot be given this table's memo file without crashing.
void BM_PxlibLeOsRegistrosDaTabela(benchmark::State& s) {
    const Tabela& dados = tabelaDaPlanilha();
    for (auto _ : s) {
        // The library is started and shut down in each iteration, so that cost is measured too.
        // The failure path deletes the document and shuts down as well, but has no open file to
        // close.
        PX_boot();
        pxdoc_t* px = PX_new();
        if (PX_open_file(px, QFile::encodeName(dados.arquivo).constData()) != 0) {
            s.SkipWithError("pxlib não abriu a tabela");
            PX_delete(px);
            PX_shutdown();
            return;
        }
        const int n = PX_get_num_records(px);
        // From here to the end of the iteration this one-record buffer hides the outer variable of
        // the same name.
        std::vector<char> dados(static_cast<size_t>(PX_get_recordsize(px)));
        long soma = 0;
        for (int r = 0; r < n; ++r)
            if (PX_get_record(px, r, dados.data())) soma += dados[0];
        // The sum of first bytes has no meaning; using it keeps the compiler from dropping the
        // work as unused.
        benchmark::DoNotOptimize(soma);
        s.counters["registros"] = n;
        PX_close(px);
        PX_delete(px);
        PX_shutdown();
    }
}
BENCHMARK(BM_PxlibLeOsRegistrosDaTabela)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace
