// The record reports of some 2,000 records, in both views: on the report page of the processor's window (written,
// put on the page and laid out in its pages, as the user waits for it after "Visualizar relatório de tabela de
// dados" or "... de fichas de dados"), and written without the page into a file, as the headless reports write
// them; and the page as the user waits for it in the window, from the menu command to the first page shown. Two
// databases: "Ficha" (a structure of every panel kind, many columns) and a copy of the example "Casas"
// grown to 2,017 records (seven fields: a table of one sub-table, a card per record).
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/tests/core/CasasDeTeste.h"
#include "database_processor/tests/bench/FichaDoBenchmark.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int RegistrosDaFicha = 2000;
constexpr int RegistrosDeCasas = 2017;

// The program folder, a user folder and the database "Ficha" of 2,000 records.
struct InstalacaoDaFicha : FichaDoBenchmark {
    QTemporaryDir usuario;
    InstalacaoDaFicha() {
        TTabelaParadox tab;
        tab.Abre(tabela(), TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
        std::mt19937 g(11);
        const auto indice = [&](const char* n) { return size_t(tab.IndiceDoCampo(QLatin1String(n))); };
        for (int i = 0; i < RegistrosDaFicha; ++i) {
            TRegistroParadox r(tab.Campos().size());
            r[1] = true;
            r[indice("ALFA0000")] = QStringLiteral("Rua %1, %2").arg(g() % 900).arg(g() % 2000);
            r[indice("INTG0001")] = int(g() % 6);
            r[indice("REAL0002")] = (g() % 100000) / 7.0;
            r[indice("DATA0004")] = QDate(2000, 1, 1).addDays(g() % 9000);
            r[indice("MEMO0005")] = g() % 5 ? QStringLiteral("nota %1").arg(i) : QStringLiteral("linha 1\r\nlinha 2");
            r[indice("TAB_0006")] = g() % 2 ? QStringLiteral("Alto") : QStringLiteral("Baixo");
            tab.Insere(std::move(r), nullptr);
        }
        tab.Grava(nullptr);
        DefinePastaDoPrograma(programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~InstalacaoDaFicha() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    static QString Banco() { return QStringLiteral("Ficha"); }
};

// The same folders with the example "Casas" of the installation medium, its 18 records repeated to 2,017.
struct InstalacaoDeCasas : FichaDoBenchmark {
    QTemporaryDir usuario;
    InstalacaoDeCasas() {
        TIniFile registro(programa + "BDADOS.INI");
        GravaCasasRepetidas(registro, dados, RegistrosDeCasas);
        DefinePastaDoPrograma(programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    ~InstalacaoDeCasas() {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    static QString Banco() { return QStringLiteral("Casas"); }
};

// The processor's window on the installation's database, as the user opens it.
template <class Instalacao> struct JanelaDoBenchmark {
    Instalacao inst;
    TGravadorJanelas servicos;
    TContextoDoKRQ contexto;
    std::unique_ptr<TFormKRQ> j;
    bool Abre(benchmark::State& s) {
        j = std::make_unique<TFormKRQ>(contexto, QStringList{Instalacao::Banco(), MarcaDeReinicioProcessador});
        j->FormActivate();
        if (!j->TabelaAberta()) s.SkipWithError("o banco de dados não abriu");
        return j->TabelaAberta();
    }
};

// The report page of the window, in the view of the benchmark's argument (0 table, 1 cards), written again at each
// iteration; the pages the page holds. Either laid out on the page to its end, or as far as the user waits for: page 1
// shown with its page count in the status, the rest of the layout left to the background.
template <class Instalacao, bool SoAPrimeiraPagina> void BM_RelatorioNaPagina(benchmark::State& s) {
    JanelaDoBenchmark<Instalacao> w;
    if (!w.Abre(s)) return;
    std::unique_ptr<TFormKRQ>& j = w.j;
    const int vista = int(s.range(0));
    bool primeira = true;
    for (auto _ : s) {
        if (primeira)
            j->MostraRelatorio(vista);
        else
            j->InvalidaRelatorio();
        primeira = false;
        EditorRico* editor = j->Controles().AbaRelatorio->Controles().WPReport;
        if (SoAPrimeiraPagina) {
            benchmark::DoNotOptimize(j->Controles().AbaRelatorio->TextoDaPagina());
            benchmark::DoNotOptimize(editor->viewport()->grab());
        } else {
            // The editor would finish the layout a piece at a time once events run: the time to the whole page
            // counts.
            editor->document()->documentLayout()->documentSize();
        }
        s.counters["paginas"] = editor->numeroDePaginas();
    }
    s.counters["registros"] = j->Dados().NumeroDeRegistros();
    j.reset();
}

// The program's own progress: its window, its pause before writing and the events it lets run at each step (the main
// window's idle passes among them). Every question still goes to the recorder.
struct ProgressoDaJanela : TGravadorJanelas {
    TServicosJanelas janelas;
    void IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper) override {
        janelas.IniciaProgresso(Mensagem, Maximo, PermiteInterromper);
    }
    void AtualizaProgresso(qint64 Posicao) override { janelas.AtualizaProgresso(Posicao); }
    void InformaProgresso(const QString& Texto) override { janelas.InformaProgresso(Texto); }
    void MostraProgresso(bool Visivel) override { janelas.MostraProgresso(Visivel); }
    void FinalizaProgresso() override { janelas.FinalizaProgresso(); }
    bool ProgressoInterrompido() override { return janelas.ProgressoInterrompido(); }
    void DefineProgressoInterrompido(bool Sim) override { janelas.DefineProgressoInterrompido(Sim); }
    void ProcessaMensagens() override { janelas.ProcessaMensagens(); }
    void Pausa(int Ms) override { janelas.Pausa(Ms); }
};

// The report page as the user waits for it in the window: the window shown, from the menu command on the grid page
// to the status bar's "Página 1 de N" with the first page painted, the program's progress on the way. The benchmark
// above is this without the progress: its 600 ms pause before writing (a wait, left out of the CPU column) and the
// events it lets run.
template <class Instalacao> void BM_RelatorioNaJanela(benchmark::State& s) {
    JanelaDoBenchmark<Instalacao> w;
    if (!w.Abre(s)) return;
    TFormKRQ& j = *w.j;
    ProgressoDaJanela progresso;
    j.show();
    j.ActionListMainBDUpdate();
    QCoreApplication::processEvents();
    QAction* comando = j.Acao(s.range(0) == VistaTabela ? tComandoKRQ::ItemVisualizarRelTabelas
                                                        : tComandoKRQ::ItemVisualizarRelFichas);
    for (auto _ : s) {
        s.PauseTiming();
        // Back on the grid page, the report stale, as after an edit there.
        j.Controles().PageControlPrincipal->setCurrentIndex(pgPlanilha);
        j.DescartaRelatorio();
        QCoreApplication::processEvents();
        s.ResumeTiming();
        comando->trigger();
        QCoreApplication::processEvents();
    }
    j.ActionListMainBDUpdate();
    const QString status = j.Controles().StatusBar->TextoDoPainel(1);
    if (!status.startsWith(QStringLiteral("Página 1 de "))) s.SkipWithError(qPrintable(status));
    s.counters["paginas"] = j.Controles().AbaRelatorio->Controles().WPReport->numeroDePaginas();
    s.counters["registros"] = j.Dados().NumeroDeRegistros();
    w.j.reset();
}

// The report written without the page, into a document of its own saved as a file, as the headless reports do.
template <class Instalacao> void BM_RelatorioSemPagina(benchmark::State& s) {
    JanelaDoBenchmark<Instalacao> w;
    if (!w.Abre(s)) return;
    std::unique_ptr<TFormKRQ>& j = w.j;
    TRelatorioDeRegistros& relatorio = j->RelatorioDeRegistros();
    const TLayoutRelatorioBD& L = relatorio.Layout();
    const bool tabela = s.range(0) == VistaTabela;
    QTemporaryDir saida;
    for (auto _ : s) {
        DocumentoRico d;
        if (tabela)
            relatorio.GeraRelatorioTipoPlanilha(d, false, false, L.Tabela.IncluirCabecalho, L.IncluirCabecalho,
                                                L.IncluirRodape);
        else
            relatorio.GeraRelatorioDeFichas(d, false, false, L.Fichas.IncluirCabecalho, L.IncluirCabecalho,
                                            L.IncluirRodape);
        d.gravaArquivo(saida.filePath(QStringLiteral("relatorio.rtf")));
    }
    s.counters["registros"] = j->Dados().NumeroDeRegistros();
    j.reset();
}

// Each report in the table view and as record sheets, three times.
void NasDuasVistas(benchmark::internal::Benchmark* b) {
    b->ArgName("vista")->Arg(VistaTabela)->Arg(VistaFichas)->Unit(benchmark::kMillisecond)->Iterations(3);
}

// The benchmarks' main makes the application the window needs.
void BM_RelatorioDe2000RegistrosNaPagina(benchmark::State& s) { BM_RelatorioNaPagina<InstalacaoDaFicha, false>(s); }
BENCHMARK(BM_RelatorioDe2000RegistrosNaPagina)->Apply(NasDuasVistas);
void BM_RelatorioDeCasasNaPagina(benchmark::State& s) { BM_RelatorioNaPagina<InstalacaoDeCasas, false>(s); }
BENCHMARK(BM_RelatorioDeCasasNaPagina)->Apply(NasDuasVistas);
void BM_RelatorioDeCasasNaJanela(benchmark::State& s) { BM_RelatorioNaJanela<InstalacaoDeCasas>(s); }
BENCHMARK(BM_RelatorioDeCasasNaJanela)->Apply(NasDuasVistas);
void BM_PrimeiraPaginaDe2000Registros(benchmark::State& s) { BM_RelatorioNaPagina<InstalacaoDaFicha, true>(s); }
BENCHMARK(BM_PrimeiraPaginaDe2000Registros)->Apply(NasDuasVistas);
void BM_PrimeiraPaginaDeCasas(benchmark::State& s) { BM_RelatorioNaPagina<InstalacaoDeCasas, true>(s); }
BENCHMARK(BM_PrimeiraPaginaDeCasas)->Apply(NasDuasVistas);
void BM_RelatorioDeCasasSemPagina(benchmark::State& s) { BM_RelatorioSemPagina<InstalacaoDeCasas>(s); }
BENCHMARK(BM_RelatorioDeCasasSemPagina)->Apply(NasDuasVistas);

} // namespace
