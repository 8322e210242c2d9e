#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/GradeDaPesquisa.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeDaPesquisa, MascarasDoTipoManualVemDasVariaveisEVoltamParaElas) {
    TGridOrvanDados g;
    g.DefineColCount(5); // columns 1..4
    for (int c = 1; c <= 3; ++c) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("V%1").arg(c);
        v->Usada = 1;
        v->MascaraDeTransformacoes = c == 1 ? 2 | 4 : 1 | 256;
        v->Tipo = c == 3 ? tvDicotomica : tvNumerica;
        v->Dependente = c == 1;
        g.AtribuiObjetoColuna(c, std::move(v));
        g.DefineCelula(c, 0, QStringLiteral("V%1").arg(c));
    }
    g.DefineUltimaColunaUsada(3);
    g.DefineUltimaLinhaUsada(2);
    TGradeDaPesquisa grade(g);
    EXPECT_EQ(grade.NumeroDeColunas(), 4);
    EXPECT_EQ(grade.ColunaDependente(), 1);
    EXPECT_TRUE(grade.TemVariavel(3));
    EXPECT_FALSE(grade.TemVariavel(4));
    EXPECT_EQ(grade.Cabecalho(2), QStringLiteral("V2"));

    tEstadoDaRegressao estado;
    TPesquisa pesquisa(&grade, nullptr, estado);
    pesquisa.Modalidade = [] { return 0; };
    pesquisa.TipoDePesquisa = 4;
    pesquisa.DefineMascarasPeloTipo(&grade);
    pesquisa.PreparaMascaras();
    EXPECT_EQ(pesquisa.Mascaras[0], 6u);
    EXPECT_EQ(pesquisa.Mascaras[1], 257u);
    EXPECT_EQ(pesquisa.Mascaras[2], 1u); // dichotomic: mask AND 3
    EXPECT_EQ(pesquisa.Mascaras[3], 1u);
    pesquisa.CalculaTotalDeModelos();
    EXPECT_EQ(pesquisa.TotalDeModelos, 2 * 2);
    pesquisa.GravaMascarasNasVariaveis(&grade);
    EXPECT_EQ(g.ObjetoColuna(3)->MascaraDeTransformacoes, 1);
}

} // namespace
