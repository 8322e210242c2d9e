// A sample whose area in square feet is its area in square metres to about 1e-8 (data/quase_dependentes.py), read
// as the file holds it: every model whose regressors R's lm finds aliased is refused, by the system's build from
// the rows and by the search's from its sums, and the search keeps none of them; every other model has lm's R and F.
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/tests/AjustesDoLm.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"
#include "tests/tools/probe/AmostraCsv.h"

#include <gtest/gtest.h>

namespace {

GradeMemoria amostra() {
    GradeMemoria g;
    EXPECT_TRUE(probe::leCsvAmostra(QStringLiteral(ORVAN_DADOS_TESTE "/QuaseDependentes.csv"), g));
    if (!g.variaveis.empty()) g.variaveis[0].dependente = true;
    return g;
}

TEST(QuaseDependentes, ComoOLmDoRNasDuasEstradas) {
    GradeMemoria g = amostra();
    ASSERT_EQ(g.estados.size(), 45u);
    const tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    ajustesDoLm::Confere(s, ajustesDoLm::Referencias(QStringLiteral(ORVAN_DADOS_TESTE "/QuaseDependentes-lm.csv"),
                                                     QStringLiteral("4casas")));
}

// The standard search (x, ln x, 1/x or left out) on one thread and on several: area and area_pes under one code are
// aliased in lm, and so is the constant fixo; no model kept holds either.
TEST(QuaseDependentes, PesquisaNaoGuardaRegressoresDependentes) {
    for (int nucleos : {1, 3}) {
        SCOPED_TRACE(nucleos);
        GradeMemoria g = amostra();
        tEstadoDaRegressao estado;
        TSistema s(&g, nullptr, estado.CriteriosAtivos);
        TSistemaDaPesquisa adaptador(s, true);
        GradeMemoriaDaPesquisa grade(g);
        TPesquisa p(&grade, &adaptador, estado);
        p.Modalidade = [] { return 0; };
        p.Mensagem = [](const MensagemDaPesquisa&) { return 1; };
        p.CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        p.NucleosDeCalculo = nucleos;
        p.TipoDePesquisa = 1;
        p.DefineMascarasPeloTipo(&grade);
        ASSERT_TRUE(p.Executa());
        // 3 codes of the dependent times 4 of each of the other five columns; a model without regressors, one with
        // fixo (3 of its 4 codes) and one with the pair under one code is not viable.
        EXPECT_EQ(p.ModelosTestados, 3 * 1024);
        const int64_t semRegressor = 3, comFixo = 3 * 3 * 256, comOPar = 3 * 3 * 16;
        EXPECT_EQ(p.ModelosViaveis, 3 * 1024 - semRegressor - comFixo - comOPar);
        ASSERT_EQ(p.NumeroDeModelos, 50);
        for (int m = 0; m < 50; ++m) {
            const RegistroDeModelo& r = p.Modelos[size_t(m)];
            EXPECT_EQ(r.Codigos[4], 0) << "posição " << m + 1;
            EXPECT_FALSE(r.Codigos[1] != 0 && r.Codigos[1] == r.Codigos[5]) << "posição " << m + 1;
        }
    }
}

} // namespace
