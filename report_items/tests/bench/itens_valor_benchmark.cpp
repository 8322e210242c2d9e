// The model, value formation and confidence interval items written for a generated sample of 100 rows with 8
// regressors (Ln of the dependent), one write cycle each into a fresh report, as the report writer runs them.
#include "base/core/QvBase.h"
#include "platform/richtext/DocumentoRico.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The fit, the appraised property and the items are made once before the loop and serve every
// iteration, so their cost stays out of the measure.
void BM_ItensDoValor(benchmark::State& estado) {
    QTemporaryDir pasta;
    TMemIniFile ini(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
    IniRelatorio = &ini;
    tModalidadeDoOrvan modo;
    tObjModalidadeEstatistica& modalidade = modo.ModalidadeEstatistica;
    modalidade.Modalidade = 0;
    tEstadoDoOrvan programa;
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, 8, 2024);
    TSistema sistema(&memoria, &modalidade, programa.CriteriosAtivos);
    sistema.LeDadosDaPlanilha();
    for (int j = 1; j <= 9; ++j) {
        sistema.Modelo.Colunas[j] = uint16_t(j);
        // Code 2 puts the dependent, in column 1, on Ln; the eight regressors in columns 2 to 9
        // take code 1.
        sistema.Modelo.Transformacoes[j] = j == 1 ? 2 : 1;
    }
    sistema.Modelo.Colunas[10] = 0;
    // The order matters: the coefficients come from solving the equations built here, and the
    // residuals need those coefficients.
    sistema.MontaEquacoesNormais(true);
    sistema.ResolveEquacoesNormais();
    sistema.CalculaEstatisticas();
    sistema.CalculaResiduos();
    tAvaliando avaliando;
    // The names count from 0 and the model's columns from 1, so column 2 takes nomes[1]. The
    // dependent gets no value, being what is estimated.
    for (int c = 2; c <= 9; ++c)
        AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, memoria.nomes[c - 1], QStringLiteral("50"));
    sistema.CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados semPlanilha;
    tContextoDosItens contexto{programa, avaliando, modo, estadoDaJanela, semPlanilha};
    programa.UsaSistemaEPesquisa(&sistema);
    std::vector<std::unique_ptr<tItemLaudo>> itens;
    for (int tipo : {11, 33, 36}) itens.push_back(CriaItem(tipo, contexto));
    for (auto _ : estado) {
        // A fresh document keeps the report from growing across iterations; building it counts in
        // the measured time.
        DocumentoRico doc;
        TEditorLaudo editor(&doc);
        doc.insereMarcador(MarcadorDoLaudo, 0, 0);
        editor.VaiParaMarcador(MarcadorDoLaudo);
        for (auto& item : itens) {
            // Held until the end of the loop body, so it outlives the item's FinalizaEscrita.
            const auto marcas = item->IniciaEscrita(&editor, 0);
            item->CalculaLayout();
            item->EscreveConteudo(2);
            item->FinalizaEscrita(2);
        }
        benchmark::DoNotOptimize(doc.corpo()->characterCount());
    }
    // The global still points at the local ini, which is destroyed on return.
    IniRelatorio = nullptr;
}

BENCHMARK(BM_ItensDoValor)->Unit(benchmark::kMillisecond);

} // namespace
