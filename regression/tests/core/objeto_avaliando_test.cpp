#include "base/core/QvBase.h"
#include "regression/core/ObjetoAvaliando.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/tests/GradeMemoria.h"
#include "spreadsheet/core/TGridOrvanDados.h"

#include <gtest/gtest.h>

namespace {
tDescricaoDoAvaliando descricao(QString objeto, int genObj, QString mult, int genMult, QString unMult, long double v,
                                QString final_, int genFinal, QString unFinal, QString unDep) {
    tDescricaoDoAvaliando d;
    d.NomeDoObjeto = objeto;
    d.GeneroDoObjeto = int16_t(genObj);
    d.NomeDoMultiplicador = mult;
    d.GeneroDoMultiplicador = int16_t(genMult);
    d.UnidadeDoMultiplicador = unMult;
    d.ValorDoMultiplicador = v;
    d.NomeDoValorFinal = final_;
    d.GeneroDoValorFinal = int16_t(genFinal);
    d.UnidadeDoValorFinal = unFinal;
    d.UnidadeDaDependente = unDep;
    return d;
}
} // namespace

TEST(ObjetoAvaliando, FraseERotuloDoMultiplicador) {
    struct Caso {
        tDescricaoDoAvaliando d;
        QString D, frase, rotulo;
    } casos[] = {
        {descricao("Casa", 1, "área", 1, "m²", 250, "Valor de mercado", 0, "R$ ", "R$/m²"), "Unitário",
         "Os cálculos estatísticos fornecerão Unitário da Casa.  Unitário foi informado em R$/m².\r\n"
         "O Unitário da Casa será multiplicado por 250m² da área da Casa. "
         "O resultado final será o Valor de mercado da Casa,em R$ .",
         "Valor da área da Casa (em m²)"},
        // No object name: "do bem" everywhere; a multiplier of 0 is still to be given; blank unit gives " ".
        {descricao("", 0, "Frente", 0, "  ", 0, "", 0, "", ""), "PU",
         "Os cálculos estatísticos fornecerão PU do bem.  \r\n"
         "O PU do bem será multiplicado por (valor a informar)  do Frente do bem. ",
         "Valor do Frente (em   )"},
        {descricao("Lote", 0, "", 0, "", 0, "Preço", 0, "", ""), "Valor",
         "Os cálculos estatísticos fornecerão Valor do Lote.  \r\nO resultado final será o Preço do Lote.",
         "Valor da característica multiplicativa"},
        {descricao("Lote", 0, "", 0, "", 0, "", 0, "", ""), "", "", "Valor da característica multiplicativa"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FraseDoAvaliando(c.d, c.D, 2), c.frase);
        EXPECT_EQ(RotuloDoMultiplicador(c.d), c.rotulo);
    }
    // Thousands and decimals of the multiplier follow the mask.
    auto d = descricao("Casa", 1, "área", 1, "m²", 1234.5L, "", 0, "", "");
    EXPECT_TRUE(FraseDoAvaliando(d, "U", 2).contains("por 1.234,5m² da área"));
}

TEST(ObjetoAvaliando, ArmazenaDescricaoContaMudancas) {
    tDescricaoDoAvaliando atual = descricao("Casa", 1, "área", 1, "m²", 100, "V", 0, "R$", "");
    tDescricaoDoAvaliando editada = atual;
    editada.ValorDoMultiplicador = 100 + 5e-9L;
    EXPECT_FALSE(ArmazenaDescricao(atual, editada));
    EXPECT_EQ(atual.ValorDoMultiplicador, editada.ValorDoMultiplicador);
    editada.NomeDoObjeto = "casa"; // letter case counts
    EXPECT_TRUE(ArmazenaDescricao(atual, editada));
    editada.PosicaoDaUnidadeValorFinal = 1;
    EXPECT_TRUE(ArmazenaDescricao(atual, editada));
    EXPECT_EQ(atual.PosicaoDaUnidadeValorFinal, 1);
    editada.NomeDoValorFinal = QString(300, u'x');
    EXPECT_TRUE(ArmazenaDescricao(atual, editada));
    EXPECT_EQ(atual.NomeDoValorFinal.size(), 255);
}

namespace {
// A sample with a variable of every kind; column 1 is the dependent one.
struct Amostra {
    TGridOrvanDados g;
    Amostra() {
        g.DefineDesfazerSuspenso(true);
        struct V {
            const char* nome;
            quint8 tipo;
            bool usada;
        } vs[] = {{"Preço", tvNumerica, true},     {"Área", tvNumerica, true}, {"Padrão", tvQualitativa, true},
                  {"Esquina", tvDicotomica, true}, {"Bairro", tvTexto, false}, {"Data", tvData, true},
                  {"Fator", tvEquacao, true}};
        int c = 0;
        for (const auto& v : vs) {
            ++c;
            auto var = std::make_unique<TVariavel>();
            var->Nome = v.nome;
            var->Tipo = v.tipo;
            var->Usada = v.usada;
            var->Dependente = c == 1;
            if (v.tipo == tvQualitativa) var->Opcoes = {{"Alto", 3}, {"Baixo", 1}};
            if (v.tipo == tvDicotomica) var->Opcoes = {{"Sim", 1}, {"Não", 0}};
            if (v.tipo == tvEquacao) var->Equacao = "[Área]*2";
            g.DefineCelula(c, 0, v.nome);
            g.AtribuiObjetoColuna(c, std::move(var));
            g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
        }
        g.DefineCelula(1, 1, "100");
        g.AtualizaUltimaLinhaUsada();
        g.AjustaUltimaColunaComVariavel();
    }
};
QStringList titulos(TGridOrvanDados& g) {
    QStringList l;
    for (int c = 1; c < g.ColCount(); ++c) l << g.Celula(c, 0);
    return l;
}
} // namespace

TEST(ObjetoAvaliando, GradeComTodosOsTiposOrdemEOcultas) {
    Amostra a;
    const QStringList caracteristicas = {"área" + QString(SeparadorNomeValor) + "120",
                                         "Padrão" + QString(SeparadorNomeValor) + "Alto"};
    TGridOrvanDados av;
    av.DefineDesfazerSuspenso(true);
    EXPECT_EQ(MontaGradeDoAvaliando(a.g, av, caracteristicas, false, false), 6);
    EXPECT_EQ(titulos(av), (QStringList{"Área", "Padrão", "Esquina", "Bairro", "Data", "Fator"}));
    EXPECT_EQ(av.RowCount(), 2);
    EXPECT_EQ(av.LarguraColuna(0), 10);
    EXPECT_EQ(av.Celula(1, 1), "120");
    EXPECT_EQ(av.Celula(2, 1), "Alto");
    for (int c = 1; c <= 6; ++c) {
        ASSERT_NE(av.VariavelDaColuna(c), nullptr);
        EXPECT_NE(av.VariavelDaColuna(c), a.g.VariavelDaColuna(c + 1)); // a copy, never shared
        EXPECT_EQ(av.EditorColuna(c) == nullptr, c == 6) << c;          // equations get no editor
    }
    EXPECT_EQ(av.VariavelDaColuna(2)->Opcoes, a.g.VariavelDaColuna(3)->Opcoes);
    EXPECT_EQ(MontaGradeDoAvaliando(a.g, av, caracteristicas, true, true), 5);
    EXPECT_EQ(titulos(av), (QStringList{"Área", "Data", "Esquina", "Fator", "Padrão"}));
}

TEST(ObjetoAvaliando, ListaDoAvaliandoAlimentaAEstimativa) {
    Amostra a;
    TGridOrvanDados av;
    av.DefineDesfazerSuspenso(true);
    QStringList caracteristicas;
    MontaGradeDoAvaliando(a.g, av, caracteristicas, false, false);
    av.DefineCelula(1, 1, "4");
    av.DefineCelula(2, 1, "Baixo");
    ListaDoAvaliando(av, caracteristicas);
    ASSERT_EQ(caracteristicas.size(), 6);
    EXPECT_EQ(caracteristicas[0], "Área" + QString(SeparadorNomeValor) + "4");
    // An equation of the appraisal grid reads a name it does not hold from the list.
    double v = 0;
    EXPECT_TRUE(ValorDaVariavelDaEquacao(av, caracteristicas, "[Área]", v));
    EXPECT_EQ(v, 4);
    EXPECT_FALSE(ValorDaVariavelDaEquacao(av, caracteristicas, "[Padrão]", v)); // "Baixo" is no number

    // y = 2 + 3 x exactly: the property's estimate comes from the list the window wrote.
    GradeMemoria g;
    g.defineColunas({"Preço", "Área"}, {{5, 8, 11, 14, 17}, {1, 2, 3, 4, 5}});
    g.variaveis[0].dependente = true;
    const tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    s.CaracteristicasDoAvaliando = &caracteristicas;
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    s.Modelo.Colunas[1] = 1;
    s.Modelo.Transformacoes[1] = 1;
    s.Modelo.Colunas[2] = 2;
    s.Modelo.Transformacoes[2] = 1;
    s.Modelo.Colunas[3] = 0;
    ASSERT_TRUE(s.MontaEquacoesNormais(true) && s.ResolveEquacoesNormais() && s.CalculaEstatisticas());
    EXPECT_NEAR(double(s.Valor(2, PosicaoDoAvaliando)), 4, 0);
    EXPECT_NEAR(double(s.ValorEstimadoMediana(PosicaoDoAvaliando)), 14, 1e-9);
}
