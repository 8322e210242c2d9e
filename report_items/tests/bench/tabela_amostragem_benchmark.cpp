// The sample data table written for a sheet of 500 rows and 20 variables (every tenth row marked not to be
// used, every seventh sanitised, every fifth variable not used), one write cycle into a fresh report.
#include "report_items/core/EstadoDoOrvan.h"
#include "base/core/QvBase.h"
#include "platform/richtext/DocumentoRico.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItemTabelaAmostragem.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_TabelaAmostragem(benchmark::State& estado) {
    QTemporaryDir pasta;
    TMemIniFile ini(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
    IniRelatorio = &ini;
    tModalidadeDoOrvan modo;
    tObjModalidadeEstatistica& modalidade = modo.ModalidadeEstatistica;
    modalidade.Modalidade = 0;
    const int linhas = int(estado.range(0)), colunas = int(estado.range(1));
    TGridOrvanDados planilha;
    // Index 0 of each axis holds the headings and the row numbers, so the data run from 1 to
    // colunas and from 1 to linhas, with one index to spare: 20 variables make 22 columns, 0 to
    // 21.
    planilha.DefineColCount(colunas + 2);
    planilha.DefineRowCount(linhas + 2);
    for (int c = 1; c <= colunas; ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("V") + QString::number(c);
        v->Usada = c % 5 != 0;
        v->Dependente = c == colunas;
        planilha.DefineCelula(c, 0, v->Nome);
        // Ownership leaves v here, so its name has to go into the heading cell first.
        planilha.AtribuiObjetoColuna(c, std::move(v));
    }
    planilha.DefineUltimaColunaUsada(colunas);
    for (int r = 1; r <= linhas; ++r) {
        planilha.DefineCelula(0, r, QString::number(r));
        // Varies the values without a random generator, the same in every run: row 30, column 4
        // gives 1110 % 1000 + 4, written 114,25.
        for (int c = 1; c <= colunas; ++c) planilha.DefineCelula(c, r, QString::number(r * 37 % 1000 + c) + ",25");
    }
    planilha.AtualizaUltimaLinhaUsada();
    // With 500 rows this loop reaches 50 of them and the next one 71; the seven multiples of 70
    // get both calls.
    for (int r = 10; r <= linhas; r += 10) planilha.DesativaAmostragem(r);
    for (int r = 7; r <= linhas; r += 7) planilha.MarcaAmostragemSaneada(r);
    tEstadoDoOrvan programa;
    tAvaliando avaliando;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    tContextoDosItens contexto(programa, avaliando, modo, estadoDaJanela, planilha);
    // Made once, after the sheet is filled, then written again in each iteration into a new
    // document.
    auto item = CriaItem(3, contexto);
    for (auto _ : estado) {
        DocumentoRico doc;
        TEditorLaudo editor(&doc);
        doc.insereMarcador(MarcadorDoLaudo, 0, 0);
        editor.VaiParaMarcador(MarcadorDoLaudo);
        const auto marcas = item->IniciaEscrita(&editor, 0);
        item->CalculaLayout();
        item->EscreveConteudo(2);
        item->FinalizaEscrita(2);
        benchmark::DoNotOptimize(doc.corpo()->characterCount());
    }
    // Cleared before ini goes out of scope, or the global would dangle.
    IniRelatorio = nullptr;
}

// 500 reaches the function as range(0), the rows, and 20 as range(1), the variables.
BENCHMARK(BM_TabelaAmostragem)->Args({500, 20})->Unit(benchmark::kMillisecond);

} // namespace
