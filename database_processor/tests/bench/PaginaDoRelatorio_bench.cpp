// The table report of 2,000 records on the report page of the processor's window: written, put on the page and laid
// out in its pages, as the user waits for it after "Visualizar relatório de tabela de dados".
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/tests/bench/FichaDoBenchmark.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

constexpr int Registros = 2000;

// The program folder, a user folder and the database "Ficha" (a structure of every panel kind) of 2,000 records.
struct Instalacao : FichaDoBenchmark {
    QTemporaryDir usuario;
    Instalacao() {
        TTabelaParadox tab;
        tab.Abre(tabela(), TModoDeAbertura::Exclusivo, nullptr, &IndiceDaSelecao);
        std::mt19937 g(11);
        const auto indice = [&](const char* n) { return size_t(tab.IndiceDoCampo(QLatin1String(n))); };
        for (int i = 0; i < Registros; ++i) {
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
};

// The benchmarks' main makes the application the window needs.
void BM_RelatorioDe2000RegistrosNaPagina(benchmark::State& s) {
    Instalacao inst;
    TGravadorJanelas servicos;
    TContextoDoKRQ contexto;
    auto j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j->FormActivate();
    if (!j->TabelaAberta()) {
        s.SkipWithError("o banco de dados não abriu");
        return;
    }
    bool primeira = true;
    for (auto _ : s) {
        if (primeira)
            j->MostraRelatorio(VistaTabela);
        else
            j->InvalidaRelatorio();
        primeira = false;
        const int paginas = j->Controles().AbaRelatorio->Controles().WPReport->numeroDePaginas();
        s.counters["paginas"] = paginas;
    }
    s.counters["registros"] = Registros;
    j.reset();
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}
BENCHMARK(BM_RelatorioDe2000RegistrosNaPagina)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
