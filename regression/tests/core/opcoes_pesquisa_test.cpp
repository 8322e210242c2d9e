#include "base/core/Conversoes.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/OpcoesDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(OpcoesDaPesquisa, PadroesEGravacaoSobrevivemANovaLeitura) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("OrvanVizi.cnf");
    const tOpcoesDaPesquisa padrao = LeOpcoesDaPesquisa(TMemIniFile(arquivo));
    EXPECT_EQ(padrao.Tipo, PesquisaPadrao);
    EXPECT_FALSE(padrao.PesquisaRapida);
    EXPECT_EQ(padrao.Criterio, -1);
    EXPECT_TRUE(padrao.AceitarTodos);
    EXPECT_FALSE(padrao.ExigirRMinimo || padrao.LimitarOutliers || padrao.ExigirNormalidade || padrao.ExigirRegressao ||
                 padrao.ExigirRegressores);
    EXPECT_EQ(padrao.RMinimoPercentual, 70);
    EXPECT_EQ(padrao.MaximoDeOutliers, 10);

    tOpcoesDaPesquisa o;
    o.Tipo = PesquisaDirigida;
    o.PesquisaRapida = true;
    o.Criterio = 3;
    o.AceitarTodos = false;
    o.ExigirRMinimo = o.ExigirRegressores = true;
    o.RMinimoPercentual = 85.5L;
    o.MaximoDeOutliers = 4;
    {
        TIniFile ini(arquivo);
        ASSERT_TRUE(GravaOpcoesDaPesquisa(ini, o));
    }
    const TMemIniFile ini(arquivo);
    // Every button and radio is written, so an earlier choice does not linger beside the new one.
    EXPECT_FALSE(ini.ReadBool("CNF_Pesquisa", "CSPP", true));
    EXPECT_TRUE(ini.ReadBool("CNF_Pesquisa", "CSPD", false));
    EXPECT_TRUE(ini.ReadBool("CNF_Pesquisa", "CSCOR2", false));
    const tOpcoesDaPesquisa lido = LeOpcoesDaPesquisa(ini);
    EXPECT_EQ(lido.Tipo, PesquisaDirigida);
    EXPECT_TRUE(lido.PesquisaRapida);
    EXPECT_EQ(lido.Criterio, 3);
    EXPECT_FALSE(lido.AceitarTodos);
    EXPECT_TRUE(lido.ExigirRMinimo);
    EXPECT_TRUE(lido.ExigirRegressores);
    EXPECT_FALSE(lido.LimitarOutliers);
    EXPECT_EQ(double(lido.RMinimoPercentual), 85.5);
    EXPECT_EQ(lido.MaximoDeOutliers, 4);
}

TEST(OpcoesDaPesquisa, FiltrosDesmarcadosNaoLimitam) {
    tEstadoDaRegressao estado;
    TPesquisa p(nullptr, nullptr, estado);
    tOpcoesDaPesquisa o;
    o.AceitarTodos = false;
    o.ExigirRMinimo = o.LimitarOutliers = true;
    PassaFiltros(o, p);
    EXPECT_EQ(double(p.RMinimo), 0.7);
    EXPECT_EQ(p.MaximoDeOutliers, 10);
    EXPECT_FALSE(p.AceitarTodos);
    o.ExigirRMinimo = o.LimitarOutliers = false;
    PassaFiltros(o, p);
    EXPECT_EQ(double(p.RMinimo), 0);
    EXPECT_EQ(p.MaximoDeOutliers, 6500);
}

TEST(OpcoesDaPesquisa, MinimoDeRAceitaVazioEZeroACem) {
    const QString d(SeparadorDecimal());
    const struct {
        QString texto;
        bool valido;
    } casos[] = {{"", true},    {"  ", true},           {"0", true},
                 {"100", true}, {"99" + d + "9", true}, {"100" + d + "01", false},
                 {"-1", false}, {"abc", false},         {"1e5", false}};
    for (const auto& c : casos) EXPECT_EQ(MinimoDeRValido(c.texto), c.valido) << c.texto.toStdString();
}

TEST(OpcoesDaPesquisa, MascarasDasAbas) {
    // Manual keeps the preferred code; x when only "not used" is allowed.
    EXPECT_EQ(MascaraManual(MascaraPadrao), MascaraX);
    EXPECT_EQ(MascaraManual((1u << 8) | (1u << 2)), 1u << 8);
    EXPECT_EQ(MascaraManual(MascaraNaoUsada), MascaraX);
    EXPECT_EQ(MascaraManual(0), MascaraX);
    // Dichotomic variables keep at most "not used" and x; an empty mask becomes x.
    EXPECT_EQ(MascaraFinal(MascaraCompleta, true), 3u);
    EXPECT_EQ(MascaraFinal(1u << 8, true), MascaraX);
    EXPECT_EQ(MascaraFinal(0, false), MascaraX);
    EXPECT_EQ(MascaraFinal(1u << 5, false), 1u << 5);
}

namespace {
struct Amostra {
    GradeMemoria memoria;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    Amostra() {
        memoria.defineColunas({"Preço", "Área", "Esquina", "Idade"}, {{1, 2, 3}, {4, 5, 7}, {0, 1, 0}, {9, 3, 1}});
        memoria.variaveis[0].dependente = true;
        memoria.variaveis[2].tipo = 2;
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
    }
};
} // namespace

TEST(OpcoesDaPesquisa, AplicaConfiguracaoPorTipo) {
    Amostra a;
    tEstadoDaRegressao estado;
    TPesquisa p(a.grade.get(), nullptr, estado);
    std::vector<tAbaDaPesquisa> abas = AbasDaPesquisa(p);
    ASSERT_EQ(abas.size(), 4u);
    EXPECT_TRUE(abas[0].Dependente);
    EXPECT_TRUE(abas[2].Dicotomica);
    // Idade is left out of the answer: it keeps "not used" only.
    abas.pop_back();
    abas[0].Mascara = (1u << 2);
    abas[1].Mascara = 0;
    abas[2].Mascara = MascaraCompleta;

    AplicaConfiguracao(p, abas, PesquisaDirigida, 2, false, 3);
    EXPECT_EQ(a.grade->Mascara(1), 1u << 2);
    EXPECT_EQ(a.grade->Mascara(2), MascaraX);
    EXPECT_EQ(a.grade->Mascara(3), 3u);
    EXPECT_EQ(p.Mascaras[3], MascaraNaoUsada);
    EXPECT_EQ(p.TipoDePesquisa, PesquisaDirigida);
    EXPECT_EQ(p.Criterio, 2);
    EXPECT_EQ(p.NivelDaPesquisaRapida, 3);
    EXPECT_EQ(p.Recontar, 1);

    // Kinds without tabs take the first tab's mask for every variable; no criterion chosen means precision.
    AplicaConfiguracao(p, abas, PesquisaUsuario, -1, true, 2);
    EXPECT_EQ(p.Mascaras[0], 1u << 2);
    EXPECT_EQ(p.Mascaras[1], 1u << 2);
    EXPECT_EQ(p.Mascaras[2], MascaraX);
    EXPECT_EQ(p.Criterio, 4);
    EXPECT_EQ(p.PesquisaRapida, 1);
}
