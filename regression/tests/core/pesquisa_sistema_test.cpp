#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Busca {
    Busca(unsigned semente, bool rapido, int linhas = 30, int regressores = 4)
    {
        GradeMemoriaDaPesquisa::Gera(memoria, linhas, regressores, semente);
        sistema = std::make_unique<TSistema>(&memoria);
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, rapido);
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get());
        pesquisa->Modalidade = [] { return 0; };
        pesquisa->Mensagem = [](const MensagemDaPesquisa&) { return 1; };
    }
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
};

// The whole block, fifty records included, byte for byte: the quick build must change nothing.
TEST(PesquisaComSistema, ListasIguaisBitABitNasDuasFormas)
{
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

TEST(PesquisaComSistema, InterrompidaERetomadaPeloBlocoIgualAUmaSo)
{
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
