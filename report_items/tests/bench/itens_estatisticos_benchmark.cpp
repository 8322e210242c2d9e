// The six statistical table items written one after the other into a report, for a generated sample of 100
// rows and 8 regressors fitted as the model search leaves a chosen model.
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/richtext/DocumentoRico.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <QAbstractTextDocumentLayout>
#include <benchmark/benchmark.h>

namespace {

// A layout that lays out nothing: the same writing without Qt laying the document out after every change.
class SemLayout : public QAbstractTextDocumentLayout {
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return {}; }
    QRectF frameBoundingRect(QTextFrame*) const override { return {}; }
    QRectF blockBoundingRect(const QTextBlock&) const override { return {}; }

protected:
    void documentChanged(int, int, int) override {}
};

void BM_ItensEstatisticos(benchmark::State& estado) {
    // The first measure of a text loads the font database, which is no part of writing a report.
    MedeTextoTwips(QStringLiteral("Áp"), FontePadrao2, 10, 0);
    tModalidadeDoOrvan modo;
    tObjModalidadeEstatistica& modalidade = modo.ModalidadeEstatistica;
    modalidade.Modalidade = 0;
    tEstadoDoOrvan programa;
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, 8, 2024);
    TSistema sistema(&memoria, &modalidade, programa.CriteriosAtivos);
    sistema.LeDadosDaPlanilha();
    sistema.Modelo.Colunas[1] = 1;
    sistema.Modelo.Transformacoes[1] = 1;
    for (int j = 2; j <= 9; ++j) {
        sistema.Modelo.Colunas[j] = uint16_t(j);
        sistema.Modelo.Transformacoes[j] = 1;
    }
    sistema.MontaEquacoesNormais(true);
    sistema.ResolveEquacoesNormais();
    sistema.CalculaEstatisticas();
    sistema.InverteMatriz();
    sistema.CalculaResiduos();
    tAvaliando avaliando;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados semPlanilha;
    tContextoDosItens contexto{programa, avaliando, modo, estadoDaJanela, semPlanilha};
    programa.UsaSistemaEPesquisa(&sistema);
    std::vector<std::unique_ptr<tItemLaudo>> itens;
    if (estado.range(0) == 0)
        for (int tipo : {7, 9, 13, 14, 19, 24}) itens.push_back(CriaItem(tipo, contexto));
    else
        itens.push_back(CriaItem(int(estado.range(0)), contexto));
    for (auto _ : estado) {
        DocumentoRico doc;
        if (estado.range(1)) doc.corpo()->setDocumentLayout(new SemLayout(doc.corpo()));
        TEditorLaudo editor(&doc);
        doc.insereMarcador(MarcadorDoLaudo, 0, 0);
        editor.VaiParaMarcador(MarcadorDoLaudo);
        for (auto& item : itens) {
            const auto marcas = item->IniciaEscrita(&editor, 0);
            item->CalculaLayout();
            item->EscreveConteudo(2);
            item->FinalizaEscrita(programa.OpcoesRelatorio.NumLinhasEntreItens);
        }
        benchmark::DoNotOptimize(doc.corpo()->characterCount());
    }
}

// First argument 0: the six items, otherwise the kind written alone; second argument 1: into a document
// without Qt's layout.
BENCHMARK(BM_ItensEstatisticos)
    ->ArgsProduct({{0, 7, 9, 13, 14, 19, 24}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
