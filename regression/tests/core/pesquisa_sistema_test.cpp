#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

struct Busca {
    // The criteria the search filters with and where it notes the chosen model: the search's own.
    tEstadoDaRegressao estado;
    Busca(unsigned semente, bool rapido, int linhas = 30, int regressores = 4) {
        GradeMemoriaDaPesquisa::Gera(memoria, linhas, regressores, semente);
        sistema = std::make_unique<TSistema>(&memoria, nullptr, estado.CriteriosAtivos);
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, rapido);
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get(), estado);
        pesquisa->Modalidade = [] { return 0; };
        pesquisa->Mensagem = [](const MensagemDaPesquisa&) { return 1; };
        pesquisa->CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
    }
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
};

// The whole block, fifty records included, byte for byte: the quick build must change nothing.
TEST(PesquisaComSistema, ListasIguaisBitABitNasDuasFormas) {
    struct Caso {
        int criterio, tipo;
        std::function<void(TPesquisa&)> filtros;
    } casos[] = {
        {0, 1, [](TPesquisa&) {}},
        {1, 1, [](TPesquisa& p) { p.ExigirRegressao = 1; }},
        {2, 1, [](TPesquisa& p) { p.ExigirNormalidade = 1; }},
        {3, 2, [](TPesquisa& p) { p.ExigirRMinimo = 1, p.RMinimo = 0.5L; }},
        {4, 1, [](TPesquisa& p) { p.LimitarOutliers = 1, p.MaximoDeOutliers = 2; }},
        {0, 1, [](TPesquisa& p) { p.ExigirRegressores = 1; }},
    };
    for (const Caso& c : casos) {
        Busca lenta(11, false, 30, c.tipo == 2 ? 2 : 4), rapida(11, true, 30, c.tipo == 2 ? 2 : 4);
        for (Busca* b : {&lenta, &rapida}) {
            b->pesquisa->Criterio = uint8_t(c.criterio);
            b->pesquisa->TipoDePesquisa = uint8_t(c.tipo);
            b->pesquisa->DefineMascarasPeloTipo(b->grade.get());
            c.filtros(*b->pesquisa);
            b->pesquisa->Executa();
        }
        EXPECT_GT(rapida.pesquisa->NumeroDeModelos, 0) << c.criterio;
        EXPECT_GT(rapida.pesquisa->ModelosViaveis, 0);
        EXPECT_EQ(lenta.pesquisa->ModelosTestados, rapida.pesquisa->ModelosTestados);
        EXPECT_EQ(lenta.pesquisa->ModelosViaveis, rapida.pesquisa->ModelosViaveis);
        EXPECT_TRUE(lenta.pesquisa->GravaBloco() == rapida.pesquisa->GravaBloco()) << "criterio " << c.criterio;
    }
}

TEST(PesquisaComSistema, InterrompidaERetomadaPeloBlocoIgualAUmaSo) {
    Busca inteira(5, true);
    inteira.pesquisa->DefineMascarasPeloTipo(inteira.grade.get());
    ASSERT_TRUE(inteira.pesquisa->Executa());

    Busca parte(5, true);
    parte.pesquisa->DefineMascarasPeloTipo(parte.grade.get());
    struct Parar : IJanelaDeProgressoDaPesquisa {
        explicit Parar(tBlocoDaPesquisa* b) : b(b) {}
        void Inicia() override {}
        void Atualiza() override { b->Interrompida = b->ModelosTestados >= 300; }
        void DefineCriterio(const QString&, const QString&) override {}
        void DefineMetodo(const QString&) override {}
        void Mostra() override {}
        void Fecha() override {}
        tBlocoDaPesquisa* b;
    };
    parte.pesquisa->CriaJanelaDeProgresso = [](tBlocoDaPesquisa* b) { return std::make_unique<Parar>(b); };
    parte.pesquisa->Executa();
    ASSERT_EQ(parte.pesquisa->ModelosTestados, 300);

    Busca resto(5, true);
    resto.pesquisa->LeBloco(parte.pesquisa->GravaBloco());
    EXPECT_TRUE(resto.pesquisa->Executa());
    EXPECT_EQ(resto.pesquisa->ModelosTestados, inteira.pesquisa->ModelosTestados);
    for (int p = 0; p < 50; ++p) {
        EXPECT_EQ(resto.pesquisa->Modelos[size_t(p)].Codigos, inteira.pesquisa->Modelos[size_t(p)].Codigos) << p;
        EXPECT_EQ(resto.pesquisa->Modelos[size_t(p)].R, inteira.pesquisa->Modelos[size_t(p)].R) << p;
    }
}

} // namespace

// Candidate after candidate, the quick build against the build from the rows: same answers, same failures and the
// same coefficients and statistics bit for bit. The sequence runs the dependent alone, one regressor, the size of
// the model, transformation failures, a zero sum of squares and a zero pivot, each followed by candidates that
// share what the failing one left behind.
TEST(PesquisaComSistema, CadaCandidatoIgualBitABitNasDuasFormas) {
    const int n = 12;
    std::vector<std::vector<long double>> colunas(7, std::vector<long double>(size_t(n)));
    for (int i = 0; i < n; ++i) {
        const long double x = i + 1;
        colunas[0][size_t(i)] = 40 + 3 * x + (i % 3) * 1.7L; // dependent
        colunas[1][size_t(i)] = x * 1.3L + (i % 2);          // X1
        colunas[2][size_t(i)] = i % 4 == 1 ? -2 : 5 + x / 3; // X2: a negative value breaks its logarithm
        colunas[3][size_t(i)] = 0;                           // X3: all zero, a zero pivot
        colunas[4][size_t(i)] = 100 - x * x / 7;             // X4
        colunas[5][size_t(i)] = 0;                           // Z: a dependent with a zero sum of squares
        colunas[6][size_t(i)] = 1e2470L * x;                 // W: its sum of squares overflows, its sums do not
    }
    const QStringList nomes{"Valor", "X1", "X2", "X3", "X4", "Z", "W"};
    GradeMemoria memorias[2];
    const tRegCriterios criterios = CriteriosIniciais();
    std::unique_ptr<TSistema> sistemas[2];
    std::unique_ptr<TSistemaDaPesquisa> formas[2];
    for (int f = 0; f < 2; ++f) {
        memorias[f].defineColunas(nomes, colunas);
        memorias[f].variaveis[0].dependente = true;
        sistemas[f] = std::make_unique<TSistema>(&memorias[f], nullptr, criterios);
        formas[f] = std::make_unique<TSistemaDaPesquisa>(*sistemas[f], f == 1);
        ASSERT_TRUE(formas[f]->LeDadosDaPlanilha());
    }
    struct Candidato {
        std::vector<uint16_t> colunas;
        std::vector<uint8_t> codigos;
    } candidatos[] = {
        // Codes: 1 x, 2 ln x, 8 1/x. Grid columns: 1 Valor, 2 X1, 3 X2, 4 X3, 5 X4, 6 Z, 7 W.
        {{1, 2, 5}, {1, 1, 1}},
        {{1, 2, 5}, {2, 1, 1}},
        {{1, 2, 5}, {8, 1, 1}}, // the dependent alone
        {{1, 2, 5}, {8, 2, 1}},
        {{1, 2, 5}, {1, 2, 1}}, // one regressor, then the dependent
        {{1, 2, 5}, {1, 8, 8}}, // two regressors
        {{1, 3, 5}, {1, 8, 8}}, // another column, same code
        {{1, 3, 5}, {1, 2, 8}},
        {{1, 3, 5}, {2, 8, 8}}, // ln of a negative, then back
        {{1, 3, 4, 5}, {1, 8, 1, 1}},
        {{1, 3, 4, 5}, {2, 8, 1, 1}}, // a zero pivot, twice
        {{6, 3, 4, 5}, {1, 8, 1, 1}}, // a zero sum of squares ...
        {{6, 3, 5}, {1, 8, 1}},
        {{1, 3, 5}, {1, 8, 1}}, // ... of a new size, then its XtX
        {{1, 3, 5}, {1, 8, 2}},
        {{1, 4, 5}, {1, 8, 1}},
        {{1, 4, 5}, {2, 1, 1}}, // 1/0, then a zero pivot
        {{7, 3, 5}, {1, 8, 1}},
        {{1, 3, 5}, {1, 8, 1}}, // an overflowing sum of squares
        {{1}, {1}},
        {{1}, {2}},
        {{1, 2}, {1, 1}},
    };
    auto bits = [](long double v) {
        uint64_t m = 0;
        uint16_t e = 0;
        std::memcpy(&m, &v, 8);
        std::memcpy(&e, reinterpret_cast<const char*>(&v) + 8, 2);
        return std::to_string(m) + ":" + std::to_string(e);
    };
    int resolvidos = 0, falhas = 0;
    for (size_t c = 0; c < std::size(candidatos); ++c) {
        SCOPED_TRACE(c);
        std::string resultado[2];
        for (int f = 0; f < 2; ++f) {
            TSistemaDaPesquisa& s = *formas[f];
            s.LimpaErroMatematico();
            s.DefineModelo(candidatos[c].colunas, candidatos[c].codigos);
            std::string& r = resultado[f];
            const bool montou = s.MontaEquacoesNormais() && !s.ErroMatematico();
            r += montou ? "M" : "m";
            if (!montou) continue;
            const bool resolveu = s.ResolveEquacoesNormais() && !s.ErroMatematico();
            r += resolveu ? "R" : "r";
            for (int d = 1; d <= s.NumeroDeVariaveis(); ++d) r.append(1, ' ').append(bits(s.Coeficiente(d)));
            if (!resolveu) continue;
            r += s.CalculaEstatisticas() ? " E " : " e ";
            for (long double v : {s.R(), s.FCalculado(), s.R2Ajustado()}) r.append(bits(v)).append(1, ' ');
        }
        EXPECT_EQ(resultado[0], resultado[1]);
        resolvidos += resultado[1].find('R') != std::string::npos;
        falhas += resultado[1].find_first_of("mr") != std::string::npos;
    }
    EXPECT_GE(resolvidos, 10);
    EXPECT_GE(falhas, 5);
}
