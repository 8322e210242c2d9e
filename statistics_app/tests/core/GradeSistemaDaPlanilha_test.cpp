#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "report_items/core/ContextoDosItens.h"

#include <gtest/gtest.h>

namespace {

// Price explained by area: three rows, the second one disabled by the user.
struct Amostra {
    TGridOrvanDados g;
    Amostra() {
        g.DefineDesfazerSuspenso(true);
        const char* nomes[] = {"Preço", "Área", "Bairro"};
        for (int c = 1; c <= 3; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = QString::fromUtf8(nomes[c - 1]);
            v->Tipo = c == 3 ? tvTexto : tvNumerica;
            v->Usada = c != 3;
            v->Dependente = c == 1;
            g.DefineCelula(c, 0, v->Nome);
            g.AtribuiObjetoColuna(c, std::move(v));
            g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
        }
        const char* linhas[][3] = {
            {"100", "10", "Centro"}, {"250", "20", "Sul"}, {"330", "30", "Norte"}, {"390", "40", "Leste"}};
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c) g.DefineCelula(c, r, QString::fromUtf8(linhas[r - 1][c - 1]));
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
    }
};

} // namespace

TEST(GradeSistemaDaPlanilha, LeAPlanilhaEOsEstadosDasLinhas) {
    Amostra a;
    TGradeSistemaDaPlanilha grade(a.g);
    EXPECT_EQ(grade.UltimaLinhaUsada(), 4);
    EXPECT_EQ(grade.UltimaColunaUsada(), 3);
    EXPECT_EQ(grade.NomeDaVariavel(2), QStringLiteral("Área"));
    EXPECT_EQ(grade.ValorDaCelula(2, 3), 30.0L);
    EXPECT_TRUE(grade.VariavelDependente(1));
    EXPECT_FALSE(grade.VariavelUsada(3));
    EXPECT_EQ(grade.TipoDaVariavel(3), int(tvTexto));
    EXPECT_EQ(grade.ColunaDaVariavelDependente(), 1);
    EXPECT_FALSE(grade.TemVariavel(4));
    EXPECT_TRUE(grade.TextoDaCelula(9, 9).isEmpty());

    // A row without a state is in use; the marks come and go, and a row left without marks has no state.
    EXPECT_FALSE(grade.TemEstadoDaLinha(2));
    grade.MarcaAmostragemSaneada(2);
    EXPECT_TRUE(grade.LinhaSaneada(2));
    grade.LimpaSaneamentoDaLinha(2);
    EXPECT_FALSE(grade.TemEstadoDaLinha(2));
    grade.DesativaAmostragem(2);
    grade.MarcaAmostragemSaneada(2);
    grade.LimpaSaneamentoDaLinha(2);
    EXPECT_TRUE(grade.TemEstadoDaLinha(2));
    EXPECT_TRUE(grade.LinhaNaoUsada(2));

    grade.DefineCelulasVazias(2, 3);
    EXPECT_EQ(a.g.VariavelDaColuna(2)->CelulasVazias, 3);
    grade.MarcaVariavelNaoUsada(2);
    EXPECT_FALSE(a.g.VariavelDaColuna(2)->Usada);
}

TEST(GradeSistemaDaPlanilha, SistemaEPesquisaNaPlanilha) {
    Amostra a;
    a.g.VariavelDaColuna(3)->Usada = 0;
    const tAvaliando avaliando;
    tEstadoDoOrvan estado;
    tContextoDosItens itens(estado);
    CriaSistemaEPesquisa(itens, a.g, std::make_unique<TGradeSistemaDaPlanilha>(a.g), nullptr, false, avaliando);
    // The pair is made in the items' working state: the report items read the live system.
    ASSERT_NE(estado.Sistema(), nullptr);
    ASSERT_NE(estado.Pesquisa(), nullptr);
    EXPECT_EQ(estado.Pesquisa()->NumeroDeModelos, 0);
    ASSERT_TRUE(estado.Sistema()->LeDadosDaPlanilha());
    EXPECT_EQ(estado.Sistema()->NumeroDeAmostragens, 4);
    // A new spreadsheet gets a new pair; the old one is freed, and the state never keeps it.
    CriaSistemaEPesquisa(itens, a.g, std::make_unique<TGradeSistemaDaPlanilha>(a.g), nullptr, false, avaliando);
    EXPECT_NE(estado.Sistema(), nullptr);
    EXPECT_EQ(estado.Sistema()->NumeroDeAmostragens, 0);
    LiberaSistemaEPesquisa(itens);
    EXPECT_EQ(estado.Sistema(), nullptr);
    EXPECT_EQ(estado.Pesquisa(), nullptr);
}
