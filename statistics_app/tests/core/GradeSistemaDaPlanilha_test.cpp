#include "base/core/QvBase.h"
#include "regression/core/GradeDaPesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/Avaliando.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "report_items/core/ContextoDosItens.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>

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
    TGradeSistemaDaPlanilha grade(a.g);
    estado.CriaSistemaEPesquisa(a.g, grade, nullptr, false, avaliando, {});
    // The pair is made in the working state: the report items read the live system.
    ASSERT_NE(estado.Sistema(), nullptr);
    ASSERT_NE(estado.Pesquisa(), nullptr);
    EXPECT_EQ(estado.Pesquisa()->NumeroDeModelos, 0);
    ASSERT_TRUE(estado.Sistema()->LeDadosDaPlanilha());
    EXPECT_EQ(estado.Sistema()->NumeroDeAmostragens, 4);
    // A new spreadsheet gets a new pair; the old one is freed, and the state never keeps it.
    estado.CriaSistemaEPesquisa(a.g, grade, nullptr, false, avaliando, {});
    EXPECT_NE(estado.Sistema(), nullptr);
    EXPECT_EQ(estado.Sistema()->NumeroDeAmostragens, 0);
    estado.LiberaSistemaEPesquisa();
    EXPECT_EQ(estado.Sistema(), nullptr);
    EXPECT_EQ(estado.Pesquisa(), nullptr);
}

// The best-models window writes the estimate for the property and its limits as the sheet writes the dependent's
// values: decimals and thousands points of its variable, the option's text of a qualitative one.
TEST(GradeSistemaDaPlanilha, DetalhesEscrevemOValorAvaliadoComoAPlanilha) {
    // Area and total value of apartments; the qualitative column ranks them by area.
    const int areas[] = {62, 75, 58, 90, 110, 48, 70, 84, 95, 120, 66, 72, 105, 55, 80};
    const int valores[] = {298000, 365000, 255000, 498000, 640000, 212000, 338000, 395000,
                           548000, 735000, 281000, 372000, 602000, 228000, 379000};
    const QStringList opcoes = {QStringLiteral("Baixo"), QStringLiteral("Médio"), QStringLiteral("Alto")};
    const struct Caso {
        const char* nome;
        quint8 tipo, casas, milhar;
        const char* formato; // the text of a number in the column; empty: one of the options
    } casos[] = {
        {"inteiros com pontos de milhar", tvNumerica, 0, 1, R"(^\d{1,3}(\.\d{3})+$)"},
        {"duas casas", tvNumerica, 2, 0, R"(^\d{4,},\d{2}$)"},
        {"duas casas com pontos de milhar", tvNumerica, 2, 1, R"(^\d{1,3}(\.\d{3})+,\d{2}$)"},
        {"qualitativa", tvQualitativa, 0, 0, ""},
    };
    // The criteria the system and the search read, the test's own.
    tEstadoDaRegressao estado;
    CriteriosPadrao(estado.CriteriosAtivos);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TGridOrvanDados g;
        g.DefineDesfazerSuspenso(true);
        for (int col = 1; col <= 2; ++col) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = col == 1 ? QStringLiteral("Área") : QStringLiteral("Valor");
            v->Usada = 1;
            if (col == 2) {
                v->Dependente = 1;
                v->Tipo = c.tipo;
                v->CasasDecimais = c.casas;
                v->PontosDeMilhar = c.milhar;
                if (c.tipo == tvQualitativa)
                    for (int i = 0; i < opcoes.size(); ++i)
                        v->Opcoes.push_back({opcoes[i], static_cast<long double>(i + 1)});
            }
            g.DefineCelula(col, 0, v->Nome);
            g.AtribuiObjetoColuna(col, std::move(v));
            g.ConfiguraEditorDaColuna(col, *g.VariavelDaColuna(col));
        }
        for (int r = 1; r <= int(std::size(areas)); ++r) {
            const int a = areas[r - 1];
            g.DefineCelula(1, r, QString::number(a));
            g.DefineCelula(2, r,
                           c.tipo == tvQualitativa ? opcoes[a < 65   ? 0
                                                            : a < 95 ? 1
                                                                     : 2]
                                                   : QString::number(valores[r - 1]));
        }
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();

        tObjModalidadeEstatistica modo;
        modo.Modalidade = 0;
        tAvaliando avaliando;
        AtribuiValorNaLista(&avaliando.CaracteristicasDoAvaliando, QStringLiteral("Área"), QStringLiteral("70"));
        TGradeSistemaDaPlanilha gradeDoSistema(g);
        TSistema sistema(&gradeDoSistema, &modo, estado.CriteriosAtivos);
        sistema.CaracteristicasDoAvaliando = &avaliando.CaracteristicasDoAvaliando;
        TSistemaDaPesquisa adaptador(sistema);
        TGradeDaPesquisa gradeDaPesquisa(g);
        TPesquisa pesquisa(&gradeDaPesquisa, &adaptador, estado, &modo);
        pesquisa.Modalidade = [] { return 0; };
        pesquisa.ColunaDependente = 2;
        pesquisa.NumeroDeColunas = 2;
        pesquisa.NumeroDeModelos = 1;
        pesquisa.Modelos[0].Codigos[0] = 1;
        pesquisa.Modelos[0].Codigos[1] = 1;
        ASSERT_TRUE(sistema.LeDadosDaPlanilha());
        DetalhaModelos(pesquisa, sistema, {}, false, false);
        const TGradeDeDetalhesDaPesquisa* d = GradeDeDetalhesDe(pesquisa);
        ASSERT_TRUE(d && d->RowCount() == 2);
        const tLinhaDeDetalhe& L = d->Linhas[0];
        for (int coluna : {cdValorAvaliado, cdLimiteInferior, cdLimiteSuperior}) {
            const QString texto = L.Celulas[size_t(coluna)];
            const long double valor = L.Valores[size_t(coluna)];
            SCOPED_TRACE(texto.toStdString());
            ASSERT_FALSE(std::isnan(valor));
            if (c.tipo == tvQualitativa) {
                EXPECT_TRUE(opcoes.contains(texto));
                continue;
            }
            EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.formato)).match(texto).hasMatch());
            // The text reads back as the value rounded to the column's decimals.
            EXPECT_LE(std::fabs(g.ValorDoTexto(texto, 2) - valor), 0.5L * std::pow(10.0L, -c.casas) * (1 + 1e-12L));
        }
    }
}
