// The default search over a generated sample of 100 rows: 8 regressors (196,608 candidates) with the normal
// equations rebuilt from the rows for every candidate and with them assembled from the search's sums, on 1, 2, 4
// and 8 threads; 10 regressors (3,145,728 candidates) on the same thread counts. And the search's speed as a ratio
// against a yardstick run in the same process: the same search with each candidate fitted from the plain sums.
#include "regression/core/Distribuicoes.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/InterfacesDaPesquisa.h"
#include "regression/core/Matrizes.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

void pesquisaPadrao(benchmark::State& estado, bool rapido, int regressores) {
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, regressores, 2024);
    tEstadoDaRegressao programa;
    TSistema sistema(&memoria, nullptr, programa.CriteriosAtivos);
    TSistemaDaPesquisa adaptador(sistema, rapido);
    GradeMemoriaDaPesquisa grade(memoria);
    const int nucleos = int(estado.range(0));
    int64_t candidatos = 0;
    for (auto _ : estado) {
        TPesquisa pesquisa(&grade, &adaptador, programa);
        pesquisa.Modalidade = [] { return 0; };
        // The window that follows the search in the program; here one that shows nothing.
        pesquisa.CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        pesquisa.NucleosDeCalculo = nucleos;
        pesquisa.DefineMascarasPeloTipo(&grade);
        pesquisa.Executa();
        candidatos += pesquisa.ModelosTestados;
        benchmark::DoNotOptimize(pesquisa.Modelos[0].R);
    }
    estado.counters["threads"] = nucleos;
    estado.counters["candidatos"] = benchmark::Counter(double(candidatos) / double(estado.iterations()));
    estado.counters["candidatos/s"] = benchmark::Counter(double(candidatos), benchmark::Counter::kIsRate);
}

// The yardstick: each candidate fitted from the plain sums, as a search did before its sums were centred. XtX with
// the constant column is assembled from the search's plain sums, its elimination kept while the regressors stay,
// and R and F come from n Σy² - (Σy)² and the coefficients: no more work per candidate than a k x k solve. Its
// speed depends on the machine as the search's does, so their ratio does not.
class SistemaDasSomasPlanas : public TSistemaDaPesquisa {
public:
    explicit SistemaDasSomasPlanas(TSistema& s) : TSistemaDaPesquisa(s, true), s(s) {}

    bool LeDadosDaPlanilha() override {
        const bool ok = TSistemaDaPesquisa::LeDadosDaPlanilha();
        planas.Inicia(s.NumeroDeAmostragens, [this](int coluna, int codigo, std::vector<long double>& valores) {
            ::LimpaErroMatematico();
            s.TransformaColuna(coluna, codigo);
            const uint8_t erro = ::ErroMatematico;
            ::LimpaErroMatematico();
            valores.resize(size_t(s.NumeroDeAmostragens));
            for (int i = 1; i <= s.NumeroDeAmostragens; ++i)
                valores[size_t(i - 1)] = s.DadosTransformados(coluna, s.LinhasUsadas[i]);
            return erro;
        });
        regressores.clear();
        return ok;
    }
    bool MontaEquacoesNormais() override {
        int k = 0;
        while (k < MaximoDeColunas && s.Modelo.Colunas[k + 1] != 0) ++k;
        s.NumeroDeVariaveis = uint16_t(k);
        if (k == 0) return false;
        if (s.XtX.Linhas != k) {
            CriaMatriz(uint16_t(k), uint16_t(k), s.XtX);
            regressores.clear();
            eliminada = false;
        }
        if (s.XtY.Tamanho != k) CriaVetor(uint16_t(k), s.XtY);
        if (s.Modelo.Coeficientes.Tamanho != k) CriaVetor(uint16_t(k), s.Modelo.Coeficientes);
        long double sq = 0;
        if (planas.Monta(&s.Modelo.Colunas[1], &s.Modelo.Transformacoes[1], k, s.XtX.Linha, xty, sq)) return false;
        for (int a = 1; a <= k; ++a) s.XtY[a] = xty[size_t(a - 1)];
        s.SomaDosQuadradosY = sq;
        std::vector<int> atuais;
        for (int j = 2; j <= k; ++j) atuais.push_back(s.Modelo.Colunas[j] * 16 + s.Modelo.Transformacoes[j]);
        if (atuais != regressores) {
            regressores = atuais;
            eliminada = false;
        }
        return sq != 0;
    }
    bool ResolveEquacoesNormais() override {
        if (!eliminada) eliminada = eliminacao.Elimina(s.XtX);
        return eliminada && eliminacao.Resolve(s.XtY.Valores, s.Modelo.Coeficientes);
    }
    bool CalculaEstatisticas() override {
        const int n = s.NumeroDeAmostragens, k = s.NumeroDeVariaveis, gl = n - k;
        const long double S = s.XtY[1];
        long double E = 0;
        for (int j = 2; j <= k; ++j) E += s.Modelo.Coeficientes[j] * (n * s.XtY[j] - S * s.XtX(1, j));
        const long double T = n * s.SomaDosQuadradosY - S * S;
        s.SQExplicadaN = std::fabs(E);
        s.SQTotalN = std::fabs(T);
        s.SQResidualN = s.SQTotalN - s.SQExplicadaN;
        if (gl <= 0 || k < 2 || T == 0) return false;
        s.VarianciaResidualN = std::fabs(T - E) / gl;
        s.R = std::sqrt(s.SQExplicadaN / s.SQTotalN);
        if (criticos.size() <= size_t(k)) criticos.resize(size_t(k) + 1, -1);
        if (criticos[size_t(k)] < 0) criticos[size_t(k)] = ValorCriticoF(k - 1, gl, s.Criterios().sfm);
        s.FCritico = criticos[size_t(k)];
        s.FCalculado = s.VarianciaResidualN == 0 ? 1e308L : E / ((k - 1) * s.VarianciaResidualN);
        return s.R <= 1 && std::isfinite(s.R) && std::isfinite(s.FCalculado);
    }

private:
    TSistema& s;
    TSomasDaPesquisa planas;
    std::vector<long double> xty;
    std::vector<int> regressores;
    tEliminacaoGauss eliminacao;
    bool eliminada = false;
    std::vector<long double> criticos;
};

// The default search of 8 regressors on one thread, by the search's own fit and by the yardstick's, alternately in
// the same run; "razao" is the search's time over the yardstick's. A change to the fit that costs more than a few
// percent shows in it whatever the machine.
void BM_PesquisaPadraoRazaoSobreSomasPlanas(benchmark::State& estado) {
    GradeMemoria memoria;
    GradeMemoriaDaPesquisa::Gera(memoria, 100, 8, 2024);
    tEstadoDaRegressao programa;
    TSistema sistema(&memoria, nullptr, programa.CriteriosAtivos),
        sistemaPlano(&memoria, nullptr, programa.CriteriosAtivos);
    TSistemaDaPesquisa adaptador(sistema, true);
    SistemaDasSomasPlanas plano(sistemaPlano);
    GradeMemoriaDaPesquisa grade(memoria);
    const auto roda = [&](ISistemaDaPesquisa& s) {
        TPesquisa pesquisa(&grade, &s, programa);
        pesquisa.Modalidade = [] { return 0; };
        pesquisa.CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        pesquisa.NucleosDeCalculo = 1;
        pesquisa.DefineMascarasPeloTipo(&grade);
        const auto inicio = std::chrono::steady_clock::now();
        pesquisa.Executa();
        const std::chrono::duration<double> gasto = std::chrono::steady_clock::now() - inicio;
        benchmark::DoNotOptimize(pesquisa.Modelos[0].R);
        return gasto.count();
    };
    double daPesquisa = 0, dasPlanas = 0;
    for (auto _ : estado) {
        dasPlanas += roda(plano);
        daPesquisa += roda(adaptador);
    }
    estado.counters["pesquisa_s"] = daPesquisa / double(estado.iterations());
    estado.counters["somas_planas_s"] = dasPlanas / double(estado.iterations());
    estado.counters["razao"] = daPesquisa / dasPlanas;
}

void BM_PesquisaPadraoPelasLinhas(benchmark::State& estado) { pesquisaPadrao(estado, false, 8); }
void BM_PesquisaPadraoPelasSomas(benchmark::State& estado) { pesquisaPadrao(estado, true, 8); }
void BM_PesquisaPadrao10Regressores(benchmark::State& estado) { pesquisaPadrao(estado, true, 10); }

BENCHMARK(BM_PesquisaPadraoRazaoSobreSomasPlanas)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();
// The argument is the number of threads. Wall-clock time: the work is done by the search's own threads.
BENCHMARK(BM_PesquisaPadraoPelasLinhas)->Arg(1)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PesquisaPadraoPelasSomas)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_PesquisaPadrao10Regressores)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
