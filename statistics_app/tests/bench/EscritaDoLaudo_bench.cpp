// Writing the default report of the inferential mode for a 100-row sample with 8 regressors, the model fitted.
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "report/core/FormConfiguraRelatorioDados.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "tests/tools/LigacoesDosItens.h"
#include "spreadsheet/core/EstadoDaJanelaDoOrvan.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int kLinhas = 100, kRegressores = 8;

void BM_EscreveLaudoPadrao(benchmark::State& state) {
    QTemporaryDir pasta;
    TMemIniFile principal(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
    TMemIniFile relatorio(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
    IniPrincipal = &principal;
    IniRelatorio = &relatorio;
    tModalidadeDoOrvan programa;
    programa.ModalidadeEstatistica.Modalidade = 0;
    tEstadoDoOrvan estado;
    CriteriosPadrao(estado.CriteriosAtivos);
    EscolheFontesPadrao(QStringList{QStringLiteral("Arial")});

    tAvaliando avaliando;
    tEstadoDaJanelaDoOrvan estadoDaJanela;
    TGridOrvanDados g;
    tContextoDosItens itens(estado, avaliando, programa, estadoDaJanela, g);
    LigaContextoDosItensDeTeste(itens);
    g.DefineDesfazerSuspenso(true);
    uint32_t semente = 7;
    auto aleatorio = [&] {
        semente = semente * 1103515245u + 12345u;
        return static_cast<long double>((semente >> 8) % 10000) / 10000.0L;
    };
    for (int c = 1; c <= kRegressores + 1; ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = c <= kRegressores ? QStringLiteral("X%1").arg(c) : QStringLiteral("Y");
        v->Tipo = tvNumerica;
        v->Usada = true;
        v->CasasDecimais = 2;
        v->Dependente = c == kRegressores + 1;
        g.DefineCelula(c, 0, v->Nome);
        if (c <= kRegressores) AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, v->Nome, QStringLiteral("5"));
        g.AtribuiObjetoColuna(c, std::move(v));
        g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
    }
    for (int r = 1; r <= kLinhas; ++r) {
        long double y = 10;
        for (int c = 1; c <= kRegressores; ++c) {
            const long double x = std::round((1 + 9 * aleatorio()) * 100) / 100;
            y += c * x;
            g.DefineCelula(c, r, QString::number(double(x), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
        y += aleatorio();
        g.DefineCelula(kRegressores + 1, r,
                       QString::number(double(y), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    g.AjustaUltimaColunaComVariavel();
    g.AtualizaUltimaLinhaUsada();
    TGradeSistemaDaPlanilha gradeDoSistema(g);
    itens.Estado.CriaSistemaEPesquisa(g, gradeDoSistema, &programa.ModalidadeEstatistica, false, avaliando, {});
    TSistema& s = *itens.Estado.Sistema();
    s.LeDadosDaPlanilha();
    s.Modelo.Colunas[1] = kRegressores + 1;
    s.Modelo.Transformacoes[1] = 1;
    for (int k = 2; k <= kRegressores + 1; ++k) {
        s.Modelo.Colunas[k] = uint16_t(k - 1);
        s.Modelo.Transformacoes[k] = 1;
    }
    s.Modelo.Colunas[kRegressores + 2] = 0;
    s.ColunaDependente = kRegressores + 1;
    if (!s.MontaEquacoesNormais(true) || !s.ResolveEquacoesNormais()) {
        state.SkipWithError("modelo");
        return;
    }
    s.CalculaEstatisticas();
    s.InverteMatriz();
    s.CalculaResiduos();

    TFormConfiguraRelatorioDados dados(itens.Estado, 0);
    PreparaItensDoLaudo(itens, dados, 0);
    for (auto _ : state) {
        TLaudoDeDocumento laudo;
        if (!EscreveLaudo(itens, laudo, 0)) state.SkipWithError("laudo");
    }
    itens.Estado.LiberaSistemaEPesquisa();
    IniPrincipal = nullptr;
    IniRelatorio = nullptr;
}
BENCHMARK(BM_EscreveLaudoPadrao)->Unit(benchmark::kMillisecond);

} // namespace
