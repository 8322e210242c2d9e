// The multi-chart items on a model of four regressors (one dichotomic, one under Ln, one under 1/x) of the
// logarithm of a price: each kind's list, ranges and points, the projection point, its constant and the curve or
// surface values checked against a fit worked out here on the normal equations by elimination; the filters, a model
// of one regressor, a property the model cannot take, and the copies of formats between items.
#include "report_items/core/EstadoDoOrvan.h"
#include "../core/AmostraAjustada.h"
#include "base/core/AChart.h"
#include "base/core/GravadorMensagens.h"
#include "report_items/core/ItensMultiGraficos.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "tests/tools/ContextoDosItensDeTeste.h"

#include <cmath>
#include <numeric>

namespace {

const std::vector<long double> X1{120, 95, 210, 150, 80, 175, 60, 240, 130, 105};
const std::vector<long double> X2{0, 1, 1, 0, 1, 0, 0, 1, 1, 0};
const std::vector<long double> X3{3, 2, 5, 3, 1, 4, 2, 6, 3, 4};
const std::vector<long double> X4{10, 25, 8, 15, 30, 12, 40, 6, 20, 18};
const std::vector<long double> Y{350000, 280000, 610000, 420000, 210000, 505000, 190000, 700000, 380000, 330000};

long double media(const std::vector<long double>& v) { return std::accumulate(v.begin(), v.end(), 0.0L) / v.size(); }

bool proximo(long double a, long double b, long double tol = 1e-9L) {
    return std::fabs(a - b) <= tol * std::max<long double>(1, std::fabs(b));
}

// Least squares of ln(Y) on X1, X2, ln(X3), 1/X4 by Gaussian elimination with partial pivoting.
std::vector<long double> ajusteIndependente() {
    const size_t n = Y.size(), p = 5;
    std::vector<std::vector<long double>> a(p, std::vector<long double>(p + 1, 0));
    for (size_t i = 0; i < n; ++i) {
        const long double linha[5] = {1, X1[i], X2[i], std::log(X3[i]), 1 / X4[i]};
        for (size_t r = 0; r < p; ++r) {
            for (size_t c = 0; c < p; ++c) a[r][c] += linha[r] * linha[c];
            a[r][p] += linha[r] * std::log(Y[i]);
        }
    }
    for (size_t c = 0; c < p; ++c) {
        size_t m = c;
        for (size_t r = c + 1; r < p; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[m][c])) m = r;
        std::swap(a[c], a[m]);
        for (size_t r = 0; r < p; ++r) {
            if (r == c) continue;
            const long double f = a[r][c] / a[c][c];
            for (size_t k = c; k <= p; ++k) a[r][k] -= f * a[c][k];
        }
    }
    std::vector<long double> b(p);
    for (size_t r = 0; r < p; ++r) b[r] = a[r][p] / a[r][r];
    return b;
}

class MultiGraficos : public AmostraAjustada {
protected:
    void AjustaQuatro() {
        Ajusta({X1, X2, X3, X4}, Y, {2, 1, 1, 2, 8});
        grade.variaveis[1].tipo = tvDicotomica;
        sistema.OrdenaResiduos();
        sistema.CalculaAlavancagens();
        b = ajusteIndependente();
    }
    // The item of the kind with its list built, written alone into an empty report.
    std::unique_ptr<tItemMultiGraficos> Item(int tipo, const std::function<void(tItemMultiGraficos&)>& ajuste = {}) {
        std::unique_ptr<tItemLaudo> i = CriaItem(tipo, contexto);
        auto* m = dynamic_cast<tItemMultiGraficos*>(i.get());
        EXPECT_TRUE(m) << tipo;
        if (!m) return nullptr;
        i.release();
        std::unique_ptr<tItemMultiGraficos> r(m);
        r->LeConfiguracoes();
        if (ajuste) ajuste(*r);
        r->MontaListaGraficos();
        Escreve(*r);
        return r;
    }
    const tDesenhoDaLista* Desenho(const tItemMultiGraficos& item, int j) {
        for (const tDesenhoDaLista& d : item.DesenhosDaLista)
            if (d.Grafico == j) return &d;
        return nullptr;
    }
    // The transformed estimate from the independent fit at raw values of X1..X4.
    long double estimativa(long double x1, long double x2, long double x3, long double x4) const {
        return std::exp(b[0] + b[1] * x1 + b[2] * x2 + b[3] * std::log(x3) + b[4] / x4);
    }
    std::vector<long double> b;
};

TEST_F(MultiGraficos, ResiduosPorRegressor) {
    AjustaQuatro();
    auto item = Item(TipoMulticolinearidade);
    ASSERT_EQ(item->NumeroGraficos, 4);
    ASSERT_EQ(item->DesenhosDaLista.size(), 4u);
    const std::vector<long double>* xs[] = {&X1, &X2, &X3, &X4};
    const char* titulos[] = {"Resíduos x V1", "Resíduos x V2", "Resíduos x Ln(V3)", "Resíduos x 1/V4"};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        const tRegistroGrafico& g = item->Graficos[size_t(j)];
        EXPECT_EQ(g.VariavelX, j + 2);
        EXPECT_EQ(g.ColunaX, j + 1);
        EXPECT_TRUE(g.Selecionado);
        const tDesenhoDaLista* d = Desenho(*item, j);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Titulo, QString::fromUtf8(titulos[j]));
        ASSERT_EQ(d->Pontos.size(), Y.size());
        for (size_t i = 0; i < Y.size(); ++i) {
            const long double x = (*xs[j])[i];
            const long double t = j == 2 ? std::log(x) : j == 3 ? 1 / x : x;
            const long double e = std::log(Y[i]) - std::log(estimativa(X1[i], X2[i], X3[i], X4[i]));
            EXPECT_TRUE(proximo(d->Pontos[i].X, t));
            // The residuals of a fit with a constant have mean 0, so the centred ones are the residuals.
            EXPECT_TRUE(proximo(d->Pontos[i].Y, e, 1e-7L)) << double(d->Pontos[i].Y) << " " << double(e);
            EXPECT_EQ(d->Pontos[i].Rotulo, QString::number(i + 1));
        }
    }
    // The dichotomic regressor's axis.
    EXPECT_TRUE(proximo(item->Graficos[1].EixoX.Minimo, -0.1L));
    EXPECT_TRUE(proximo(item->Graficos[1].EixoX.Maximo, 1.2L));
    EXPECT_EQ(int(doc.imagens().size()), 4);
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("permite identificar se há multicolinearidade")));
}

TEST_F(MultiGraficos, ResiduosPorVariavelOmitidaEDesviosNoDescritivo) {
    Ajusta({X1, X2, X3}, Y, {2, 1, 1, 1});
    // A column the sample does not use is left out of the model: its chart plots the grid's values.
    grade.variaveis[2].usada = false;
    auto omitidas = Item(TipoResxNUsadas_DesvxVar);
    ASSERT_EQ(omitidas->NumeroGraficos, 1);
    EXPECT_EQ(omitidas->Graficos[0].ColunaX, 3);
    const tDesenhoDaLista* d = Desenho(*omitidas, 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Titulo, QStringLiteral("Resíduos x V3"));
    ASSERT_EQ(d->Pontos.size(), Y.size());
    for (size_t i = 0; i < Y.size(); ++i) {
        EXPECT_EQ(d->Pontos[i].X, X3[i]);
        EXPECT_EQ(d->Pontos[i].Y, sistema.Residuos[int(i) + 1]);
        EXPECT_EQ(d->Pontos[i].Rotulo, QString::number(sistema.LinhaDaAmostragem(int(i) + 1)));
    }
    EXPECT_TRUE(Texto(*omitidas).contains(QStringLiteral("Este gráfico mostra os valores dos resíduos em relação à "
                                                         "variável que não foi usada no modelo.")));

    // The descriptive mode: every variable in use but the one appraised.
    std::unique_ptr<tItemLaudo> i = CriaItem(TipoResxNUsadas_DesvxVar, contexto);
    auto* desvios = dynamic_cast<tItemMultiGraficos*>(i.get());
    ASSERT_TRUE(desvios);
    modalidade.Modalidade = 1;
    desvios->Modo = 1;
    desvios->MontaListaGraficos();
    Escreve(*desvios, 1);
    ASSERT_EQ(desvios->NumeroGraficos, 2);
    EXPECT_EQ(desvios->Graficos[1].ColunaX, 2);
    EXPECT_EQ(desvios->Graficos[1].ColunaY, 4);
    EXPECT_EQ(Desenho(*desvios, 1)->Titulo, QStringLiteral("Desvios x V2"));
    const QString t = Texto(*desvios);
    EXPECT_TRUE(t.contains(QStringLiteral("Desvios x Variáveis"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Estes gráficos mostram os desvios das variáveis")));
}

TEST_F(MultiGraficos, RegressaoNoPlanoDeCadaRegressor) {
    AjustaQuatro();
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("V1\u00A8130"), QStringLiteral("V2\u00A81"),
                                            QStringLiteral("V3\u00A83"), QStringLiteral("V4\u00A820")};
    const long double m1 = media(X1), m2 = media(X2), m3 = media(X3), m4 = media(X4);
    const struct {
        int ponto;
        long double p1, p2, p3, p4;
        const char* cabecalho;
    } casos[] = {
        {2, m1, m2, m3, m4, "ponto médio da amostra"},
        {3, 150, 0.5L, 3.5L, 23, "ponto médio dos valores extremos da amostra"},
        {1, 130, 1, 3, 20, "ponto de estimativa"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ponto);
        auto item = Item(TipoRegressao2D, [&](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = c.ponto; });
        item->ValoresDaCurva = {2, 5};
        Escreve(*item);
        ASSERT_EQ(item->NumeroGraficos, 4);
        EXPECT_TRUE(Texto(*item).contains(QString::fromUtf8(c.cabecalho)));
        // The chart of Ln(X3): the others held at the point.
        const tDesenhoDaLista* d = Desenho(*item, 2);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Titulo, QStringLiteral("Y \u00D7 V3"));
        ASSERT_EQ(d->Projecao.size(), 4u);
        EXPECT_TRUE(proximo(d->Projecao[0], c.p1));
        EXPECT_TRUE(proximo(d->Projecao[1], c.p2));
        EXPECT_TRUE(proximo(d->Projecao[3], c.p4));
        const long double constante = b[0] + b[1] * c.p1 + b[2] * c.p2 + b[4] / c.p4;
        EXPECT_TRUE(proximo(d->Constante, constante, 1e-7L)) << double(d->Constante) << " " << double(constante);
        ASSERT_EQ(d->Curva.size(), 2u);
        for (const auto& [x, fx] : d->Curva)
            EXPECT_TRUE(proximo(fx, estimativa(c.p1, c.p2, x, c.p4), 1e-7L)) << double(x);
        // Sample points on the raw scale; the property's marker where its values put it.
        ASSERT_EQ(d->Pontos.size(), Y.size());
        EXPECT_EQ(d->Pontos[4].X, X3[4]);
        EXPECT_EQ(d->Pontos[4].Y, Y[4]);
        EXPECT_TRUE(d->TemAvaliando);
        EXPECT_TRUE(proximo(d->YAvaliando, estimativa(130, 1, 3, 20), 1e-7L));
        EXPECT_TRUE(proximo(item->Graficos[1].EixoX.Minimo, -0.1L));
        EXPECT_TRUE(proximo(item->Graficos[1].EixoX.Maximo, 1.2L));
    }
}

TEST_F(MultiGraficos, EquacaoDaProjecaoEPrevia) {
    AjustaQuatro();
    auto item = Item(TipoRegressao2D,
                     [](tItemMultiGraficos& i) { static_cast<TIl_Regressao2D&>(i).IncluiEquacaoProjecao = true; });
    const QString t = Texto(*item);
    // The reciprocal reads as a division by the bracketed name, inside the dependent's inverse.
    EXPECT_TRUE(t.contains(QStringLiteral("Equação de projeção: Y = EXP{ ")));
    EXPECT_TRUE(t.contains(QStringLiteral("/[V4]")));
    EXPECT_TRUE(t.contains(QStringLiteral("\u00D7Ln([V3])")));
    EXPECT_FALSE(t.contains(QStringLiteral("\u00D71/")));

    // The preview writes the current chart alone.
    item->SelecionaGrafico(2);
    Escreve(*item);
    doc.limpa();
    editor = std::make_unique<TEditorLaudo>(&doc);
    IniciaLaudo();
    const auto marcas = item->IniciaEscrita(editor.get(), 0);
    item->CalculaLayout();
    item->EscreveConteudo(1);
    item->FinalizaEscrita(0);
    ASSERT_EQ(item->DesenhosDaLista.size(), 1u);
    EXPECT_EQ(item->DesenhosDaLista[0].Grafico, 2);
    EXPECT_EQ(int(doc.imagens().size()), 1);
}

TEST_F(MultiGraficos, SuperficiesECurvasDeNivelDosPares) {
    AjustaQuatro();
    for (int tipo : {int(TipoRegressao3D), int(TipoCurvaNivel)}) {
        SCOPED_TRACE(tipo);
        std::unique_ptr<tItemLaudo> i = CriaItem(tipo, contexto);
        auto* item = dynamic_cast<tItemMultiGraficos*>(i.get());
        ASSERT_TRUE(item);
        item->PontosDaSuperficie = {{3, 12}, {5, 30}};
        item->MontaListaGraficos();
        Escreve(*item);
        const std::pair<int, int> pares[] = {{2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
        ASSERT_EQ(item->NumeroGraficos, 6);
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(item->Graficos[size_t(j)].VariavelX, pares[j].first);
            EXPECT_EQ(item->Graficos[size_t(j)].VariavelY, pares[j].second);
        }
        // The pair (Ln X3, 1/X4): its ranges are the data's extremes, unrounded.
        const tRegistroGrafico& g = item->Graficos[5];
        EXPECT_EQ(g.EixoX.Minimo, 1);
        EXPECT_EQ(g.EixoX.Maximo, 6);
        EXPECT_EQ(g.EixoY.Minimo, 6);
        EXPECT_EQ(g.EixoY.Maximo, 40);
        EXPECT_EQ(item->Graficos[0].EixoY.Minimo, 0);
        EXPECT_EQ(item->Graficos[0].EixoY.Maximo, 1);
        const tDesenhoDaLista* d = Desenho(*item, 5);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Titulo, QStringLiteral("Y \u00D7 V3 \u00D7 V4"));
        EXPECT_TRUE(proximo(d->Constante, b[0] + b[1] * media(X1) + b[2] * media(X2), 1e-7L));
        ASSERT_EQ(d->Superficie.size(), 2u);
        for (const tPontoDaSuperficie& p : d->Superficie)
            EXPECT_TRUE(proximo(p.Z, estimativa(media(X1), media(X2), p.X, p.Y), 1e-7L));
        // No pile of sample markers at one point of the surface.
        EXPECT_TRUE(d->Pontos.empty());
        EXPECT_EQ(int(doc.imagens().size()), 6);
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Limites:")));
    }
}

TEST_F(MultiGraficos, FiltroDicotomicoDeixaDeForaSeusGraficosEPares) {
    AjustaQuatro();
    const auto semDicotomicas = [](tItemMultiGraficos& i) { i.FiltroDicotomicas = false; };
    for (int tipo : {int(TipoMulticolinearidade), int(TipoRegressao2D), int(TipoRegressao3D), int(TipoCurvaNivel)}) {
        SCOPED_TRACE(tipo);
        auto item = Item(tipo, semDicotomicas);
        int escritos = 0;
        for (int j = 0; j < item->NumeroGraficos; ++j) {
            const tRegistroGrafico& g = item->Graficos[size_t(j)];
            const bool temDicotomica = g.VariavelX == 3 || g.VariavelY == 3;
            EXPECT_EQ(g.Selecionado, !temDicotomica) << j;
            escritos += g.Selecionado;
        }
        EXPECT_EQ(int(item->DesenhosDaLista.size()), escritos);
        EXPECT_EQ(int(doc.imagens().size()), escritos);
    }
    // Every filter off: the charts stay in the list, none is written.
    auto item = Item(TipoRegressao2D, [](tItemMultiGraficos& i) {
        i.FiltroNumericas = i.FiltroEquacoes = i.FiltroQualitativas = i.FiltroDicotomicas = i.FiltroDatas = false;
    });
    EXPECT_EQ(item->NumeroGraficos, 4);
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Nenhum gráfico de regressão 2D foi selecionado")));
    EXPECT_EQ(int(doc.imagens().size()), 0);
}

TEST(FiltrosDosMultiGraficos, TextoNuncaPassa) {
    tEstadoDoOrvan estado;
    tContextoDosItensDeTeste programa(estado);
    const TIl_Regressao2D item{programa.Itens};
    const struct {
        int tipo;
        bool esperado;
    } casos[] = {{tvNumerica, true}, {tvEquacao, true}, {tvQualitativa, true}, {tvDicotomica, true}, {tvData, true},
                 {tvTexto, false},   {9, false}};
    for (const auto& c : casos) EXPECT_EQ(item.FiltroAdmite(c.tipo), c.esperado) << c.tipo;
}

TEST_F(MultiGraficos, UmRegressorSemPares) {
    Ajusta({X1}, Y);
    const struct {
        int tipo, graficos;
        const char* frase;
    } casos[] = {
        {TipoMulticolinearidade, 1, nullptr},
        {TipoRegressao2D, 1, nullptr},
        {TipoRegressao3D, 0, "Nenhum gráfico foi selecionado para ser mostrado. "},
        {TipoCurvaNivel, 0, "Nenhum gráfico de curvas de nível foi selecionado para ser mostrado. "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto item = Item(c.tipo);
        EXPECT_EQ(item->NumeroGraficos, c.graficos);
        EXPECT_EQ(item->GraficoAtual, c.graficos ? 0 : -1);
        EXPECT_EQ(item->FormatoAtual, c.graficos ? &item->Graficos[0] : &item->FormatoGrafico);
        if (c.frase) {
            EXPECT_TRUE(Texto(*item).contains(QString::fromUtf8(c.frase)));
        }
        EXPECT_EQ(int(doc.imagens().size()), c.graficos);
    }
}

TEST_F(MultiGraficos, AvaliandoForaDoDominioOuSemValores) {
    AjustaQuatro();
    // 1/x at a distance of 0: the charts whose constant needs it cannot be drawn; the others are.
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("V1\u00A8130"), QStringLiteral("V2\u00A81"),
                                            QStringLiteral("V3\u00A83"), QStringLiteral("V4\u00A80")};
    auto plano = Item(TipoRegressao2D, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 1; });
    const QString falha = QStringLiteral("Ocorreu erro na geração do gráfico Y \u00D7 V1. \rVerifique se os valores");
    EXPECT_TRUE(Texto(*plano).contains(falha)) << Texto(*plano).toStdString();
    EXPECT_EQ(int(doc.imagens().size()), 1); // the chart of V4 itself
    auto pares = Item(TipoCurvaNivel, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 1; });
    EXPECT_TRUE(Texto(*pares).contains(QStringLiteral("Ocorreu erro na geração do gráfico Y \u00D7 V1 \u00D7 V2")));
    EXPECT_EQ(int(doc.imagens().size()), 3); // the pairs with V4

    // A point setting outside 1..3 stands for the means, whatever the property holds.
    for (int tipo : {int(TipoRegressao2D), int(TipoCurvaNivel)}) {
        SCOPED_TRACE(tipo);
        auto item = Item(tipo, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 0; });
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("ponto médio da amostra")));
        EXPECT_TRUE(proximo(item->DesenhosDaLista.at(0).Projecao.at(3), media(X4)));
    }

    // Names without values: the means, said so in the header; the surface stores the point it used.
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("V1\u00A8"), QStringLiteral("V2\u00A8"),
                                            QStringLiteral("V3\u00A8"), QStringLiteral("V4\u00A8")};
    for (int tipo : {int(TipoRegressao2D), int(TipoRegressao3D), int(TipoCurvaNivel)}) {
        SCOPED_TRACE(tipo);
        auto item = Item(tipo, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 1; });
        const QString t = Texto(*item);
        EXPECT_TRUE(t.contains(QStringLiteral("ponto médio da amostra")));
        EXPECT_FALSE(t.contains(QStringLiteral("ponto de estimativa")));
        EXPECT_FALSE(t.contains(QStringLiteral("Ocorreu erro")));
        EXPECT_TRUE(proximo(item->DesenhosDaLista.at(0).Projecao.at(3), media(X4)));
        EXPECT_FALSE(item->DesenhosDaLista.at(0).TemAvaliando);
        EXPECT_EQ(item->Graficos[0].PlanoDeCorte, tipo == TipoRegressao3D ? 2 : 1);
    }
}

TEST_F(MultiGraficos, CopiasDeFormatosEListas) {
    AjustaQuatro();
    auto origem = Item(TipoRegressao2D);
    auto destino = Item(TipoRegressao2D);
    // An index outside the list makes the own format current instead of reading past the list.
    for (int j : {-1, 4, 99}) {
        destino->SelecionaGrafico(j);
        EXPECT_EQ(destino->GraficoAtual, -1);
        EXPECT_EQ(destino->FormatoAtual, &destino->FormatoGrafico);
    }
    // A fresh copy takes the whole list and its count.
    auto copia = NovoItem<TIl_Regressao2D>(contexto);
    tItemMultiGraficos::CopiaListaGraficos(*origem, *copia);
    EXPECT_EQ(copia->NumeroGraficos, 4);
    ASSERT_EQ(copia->Graficos.size(), 4u);
    EXPECT_EQ(copia->Graficos[3].VariavelX, 5);

    // The same family: the source's chart in use spreads its look, every chart keeps its own variables.
    origem->SelecionaGrafico(1);
    origem->Graficos[1].CorLinha = 12345;
    origem->Graficos[1].Largura = 7;
    destino->CopiaConfiguracoes(*origem, false);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(destino->Graficos[size_t(j)].CorLinha, 12345u);
        EXPECT_EQ(destino->Graficos[size_t(j)].Largura, 7);
        EXPECT_EQ(destino->Graficos[size_t(j)].VariavelX, j + 2);
    }
    // Without a format in use the charts keep what they hold.
    destino->Graficos[2].CorLinha = 777;
    origem->FormatoAtual = nullptr;
    destino->CopiaConfiguracoes(*origem, false);
    EXPECT_EQ(destino->Graficos[2].CorLinha, 777u);
    origem->SelecionaGrafico(0);

    // Another family: the count and list stay, each chart takes the source's current format.
    auto residuos = Item(TipoMulticolinearidade);
    residuos->Graficos[0].CorLinha = 4242;
    auto curvas = NovoItem<TIl_CurvaNivel>(contexto);
    curvas->MontaListaGraficos();
    curvas->CopiaConfiguracoes(*residuos, false);
    EXPECT_EQ(curvas->NumeroGraficos, 6);
    for (const tRegistroGrafico& g : curvas->Graficos) EXPECT_EQ(g.CorLinha, 4242u);

    // A list grown by a copy from a longer one: the new charts have no variables and are never written.
    auto curta = NovoItem<TIl_Regressao2D>(contexto);
    curta->CopiaConfiguracoes(*origem, false);
    EXPECT_EQ(curta->NumeroGraficos, 4);
    EXPECT_FALSE(curta->AlgumGraficoEscrito());
    Escreve(*curta);
    EXPECT_EQ(int(doc.imagens().size()), 0);
}

TEST_F(MultiGraficos, PassoFixoEAssinaturaDeCadaGrafico) {
    AjustaQuatro();
    auto p = NovoItem<TIl_Regressao2D>(contexto);
    TIl_Regressao2D& item = *p;
    item.MontaListaGraficos();
    TAChart& chart = contexto.Chart();
    tRegistroGrafico antes = item.Graficos[0];
    antes.EixoY.Modo = 1;
    antes.EixoY.Divisoes = 7;
    antes.EixoY.Minimo = 0;
    antes.EixoY.Maximo = 3;
    item.ConfiguraGraficoDaLista(antes);
    tRegistroGrafico f = item.Graficos[1];
    f.EixoY.Modo = 1;
    f.EixoY.Divisoes = 4;
    f.EixoY.Minimo = 0;
    f.EixoY.Maximo = 100;
    chart.TituloDireita.Texto.clear();
    item.ConfiguraGraficoDaLista(f);
    EXPECT_EQ(chart.EscalaY.Passo, 25);
    EXPECT_FALSE(chart.EscalaY.Automatica);
    EXPECT_EQ(chart.TituloDireita.Texto, QStringLiteral("Orvan® Vivo"));
    EXPECT_EQ(chart.Width(), tItemGrafico::PixelsDoTamanho(f.Largura, f.Resolucao));
}

// Prices in the hundreds of thousands read in scientific notation on the dependent's axis: in every picture of
// every kind, a label with a power of ten has its exponent's box above the base's baseline.
TEST_F(MultiGraficos, ExpoentesElevadosEmTodosOsGraficos) {
    AjustaQuatro();
    for (int tipo : {int(TipoMulticolinearidade), int(TipoRegressao2D)}) {
        SCOPED_TRACE(tipo);
        auto item = Item(tipo);
        ASSERT_EQ(item->Desenho.RotulosDasImagens.size(), 4u);
        for (size_t j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            int comExpoente = 0;
            for (const tLayoutRotulo& r : item->Desenho.RotulosDasImagens[j]) {
                const QString texto = r.Partes.Base + r.Partes.Expoente + r.Partes.Resto;
                SCOPED_TRACE(texto.toStdString());
                if (!texto.contains(QStringLiteral("\u00D710"))) continue;
                ++comExpoente;
                ASSERT_TRUE(r.Partes.TemExpoente);
                EXPECT_LT(r.Expoente.bottom(), r.LinhaDeBase);
                EXPECT_LT(r.LinhaDeBaseExpoente, r.LinhaDeBase);
            }
            // The regression's Y axis runs over the prices: its labels are all powers of ten.
            if (tipo == TipoRegressao2D) {
                EXPECT_GT(comExpoente, 3);
            }
        }
    }
}

// A range typed for one chart holds through the writes: the chart keeps it and its picture is drawn over it.
TEST_F(MultiGraficos, FaixaFixaDeUmGraficoFicaNaEscrita) {
    AjustaQuatro();
    auto item = Item(TipoRegressao2D);
    tEixoGrafico& x = item->Graficos[1].EixoX;
    x.Modo = 1;
    x.Minimo = 1;
    x.Maximo = 9;
    x.Divisoes = 4;
    Escreve(*item);
    EXPECT_EQ(x.Minimo, 1);
    EXPECT_EQ(x.Maximo, 9);
    EXPECT_TRUE(proximo(x.MinimoAutomatico, -0.1L));
    // The X labels of the second picture: 1, 3, 5, 7, 9 after the four Y labels and more.
    QStringList rotulos;
    for (const tLayoutRotulo& r : item->Desenho.RotulosDasImagens.at(1)) rotulos << r.Partes.Base;
    EXPECT_EQ(rotulos.mid(rotulos.size() - 5), (QStringList{"1,00", "3,00", "5,00", "7,00", "9,00"}));
    // The other charts keep the range of their data.
    EXPECT_TRUE(proximo(item->Graficos[2].EixoX.Minimo, item->Graficos[2].EixoX.MinimoAutomatico));
}

// A projection point the model cannot take writes the error alone in the chart's place: no header, no projection
// equation with a coefficient forced to 0.
TEST_F(MultiGraficos, ProjecaoForaDoDominioEscreveSoOErro) {
    AjustaQuatro();
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("V1\u00A8130"), QStringLiteral("V2\u00A81"),
                                            QStringLiteral("V3\u00A83"), QStringLiteral("V4\u00A80")};
    auto item = Item(TipoRegressao2D, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 1; });
    const QString t = Texto(*item);
    // Only the chart of V4 itself can be drawn: one header and one equation, three errors.
    EXPECT_EQ(t.count(QStringLiteral("Projeção no ")), 1) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Y = EXP{")), 1) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("Ocorreu erro na geração do gráfico")), 3);
    const qsizetype erro = t.indexOf(QStringLiteral("Ocorreu erro na geração do gráfico Y \u00D7 V1."));
    ASSERT_GE(erro, 0);
    EXPECT_FALSE(t.left(erro).contains(QStringLiteral("V1 ")));
    EXPECT_EQ(int(doc.imagens().size()), 1);
}

// "Interromper" pressed while the first omitted variable's chart is drawn: the list stops there, with no closing
// sentence, as it stops every other chart list.
TEST_F(MultiGraficos, ResiduosPorVariavelOmitidaParaNaInterrupcao) {
    Ajusta({X1, X2, X3, X4}, Y, {2, 1, 1, 1, 1});
    grade.variaveis[2].usada = grade.variaveis[3].usada = false;
    struct Interrompe : TGravadorMensagens {
        const DocumentoRico* documento = nullptr;
        bool ProgressoInterrompido() override { return Interromper || (documento && !documento->imagens().empty()); }
    } interrompe;
    interrompe.documento = &doc;
    auto item = Item(TipoResxNUsadas_DesvxVar);
    ASSERT_EQ(item->NumeroGraficos, 2);
    EXPECT_EQ(int(doc.imagens().size()), 1);
    const QString t = Texto(*item);
    EXPECT_FALSE(t.contains(QStringLiteral("gráficos mostram"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Nenhum gráfico"))) << t.toStdString();
}

// The pairs of regressors the same way: a pair whose projection point the model cannot take writes the red error
// alone, neither the header nor an equation whose constant stopped at the variable that failed.
TEST_F(MultiGraficos, ParesComProjecaoForaDoDominioEscrevemSoOErro) {
    AjustaQuatro();
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("V1\u00A8130"), QStringLiteral("V2\u00A81"),
                                            QStringLiteral("V3\u00A83"), QStringLiteral("V4\u00A80")};
    for (int tipo : {int(TipoRegressao3D), int(TipoCurvaNivel)}) {
        SCOPED_TRACE(tipo);
        auto item = Item(tipo, [](tItemMultiGraficos& i) { i.FormatoGrafico.PlanoDeCorte = 1; });
        const QString t = Texto(*item);
        // Only the three pairs with V4 itself can be drawn: three headers, three errors.
        EXPECT_EQ(t.count(QStringLiteral("projeção no ")), 3) << t.toStdString();
        EXPECT_EQ(t.count(QStringLiteral("Ocorreu erro na geração do gráfico")), 3);
        EXPECT_EQ(int(doc.imagens().size()), 3);
        // Every equation written is one of a pair with V4.
        int equacoes = 0;
        for (const QString& paragrafo : t.split(QLatin1Char('\r'))) {
            if (!paragrafo.contains(QStringLiteral("Y = EXP{"))) continue;
            ++equacoes;
            EXPECT_TRUE(paragrafo.contains(QStringLiteral("[V4]"))) << paragrafo.toStdString();
        }
        EXPECT_GE(equacoes, 3);
        const qsizetype erro = t.indexOf(QStringLiteral("Ocorreu erro na geração do gráfico Y \u00D7 V1 \u00D7 V2."));
        ASSERT_GE(erro, 0);
        EXPECT_FALSE(t.left(erro).contains(QStringLiteral("projeção no ")));
    }
}

TEST_F(MultiGraficos, ChavesDasOpcoes) {
    auto item = NovoItem<TIl_Regressao2D>(contexto);
    item->FiltroDatas = false;
    item->IncluiEquacaoProjecao = true;
    item->IncluiComportamento = false;
    item->GravaConfiguracoes();
    auto lido = NovoItem<TIl_Regressao2D>(contexto);
    lido->LeConfiguracoes();
    EXPECT_FALSE(lido->FiltroDatas);
    EXPECT_TRUE(lido->FiltroNumericas);
    EXPECT_TRUE(lido->IncluiEquacaoProjecao);
    EXPECT_FALSE(lido->IncluiComportamento);
    EXPECT_EQ(ini->ReadBool(QStringLiteral("LR2D~I"), QStringLiteral("GMGVT"), true), false);
    EXPECT_EQ(lido->FormatoGrafico.FormatoMultiGrafico, 1);
}

} // namespace
