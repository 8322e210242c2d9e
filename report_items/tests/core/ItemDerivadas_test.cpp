#include "AmostraMista.h"
#include "report_items/core/ItemDerivadas.h"

namespace {

class ItemDerivadas : public AmostraMista {
protected:
    void SetUp() override {
        AmostraMista::SetUp();
        item = NovoItem<TIl_Derivadas>(contexto);
    }
    QList<QList<QStringList>> TabelasDoItem() const { return Tabelas(QStringLiteral("LDER~CT")); }
    std::unique_ptr<TIl_Derivadas> item;
};

// With Ln(y) and regressors in x, dy/dx = b y and dy% = b x, at each analysis point and by each statistic.
// The statistic moves y only: the regressors stand at the property's values, at their sample means or at
// the midpoints of their sample extremes.
TEST_F(ItemDerivadas, PontosEEstatisticasConferemComAjusteIndependente) {
    using namespace amostra_mista;
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaModelo());
    const AjusteIndependente ref = Referencia();
    auto media = [](const std::vector<long double>& v) {
        long double s = 0;
        for (long double x : v) s += x;
        return s / v.size();
    };
    const std::vector<long double> pontos[] = {
        {},
        {260, 2, 1},
        {media(Area), media(Padrao), media(Esquina)},
        {(120 + 200) / 2.0L, (1 + 3) / 2.0L, 0.5L},
    };
    const struct { int ponto, estatistica; } casos[] = {{1, 0}, {1, 1}, {2, 0}, {2, 2}, {3, 1}, {3, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ponto * 10 + c.estatistica);
        item->Ponto = c.ponto;
        item->Estatistica = c.estatistica;
        EscreveNoLaudo(*item);
        auto f = Mapa(*item);
        const std::vector<long double>& x = pontos[c.ponto];
        const long double y = std::exp(ref.Estimativa(x) + Deslocamento(ref, c.estatistica));
        EXPECT_EQ(f["ponto"], c.ponto);
        Confere(f["y"], y, "y");
        for (int i = 1; i <= 3; ++i) {
            const QString p = QStringLiteral("var.%1.").arg(i);
            const long double b = ref.b[size_t(i)];
            Confere(f[p + QStringLiteral("x")], x[size_t(i - 1)], "x");
            Confere(f[p + QStringLiteral("dydx")], b * y, "dy/dx");
            Confere(f[p + QStringLiteral("dyp")], b * x[size_t(i - 1)], "dy%");
        }
        EXPECT_EQ(estado.NumeroDeErros, 0);
        const auto t = TabelasDoItem();
        ASSERT_EQ(t.size(), 1);
        ASSERT_EQ(t[0].size(), 4);
        EXPECT_EQ(t[0][0], (QStringList{QStringLiteral("Variável"), QStringLiteral("Ponto de análise"),
                                        QStringLiteral("dy/dx"), QStringLiteral("dy%")}));
        EXPECT_EQ(t[0][1][0], QStringLiteral("Area"));
    }
    // At the property's point the qualitative and dichotomic values read as the sheet shows them.
    item->Ponto = 1;
    EscreveNoLaudo(*item);
    auto t = TabelasDoItem();
    EXPECT_EQ(t[0][2][1], QStringLiteral("Médio"));
    EXPECT_EQ(t[0][3][1], QStringLiteral("Sim"));
    item->ValoresComoTexto = false;
    item->MostraPonto = false;
    EscreveNoLaudo(*item);
    t = TabelasDoItem();
    EXPECT_EQ(t[0][0], (QStringList{QStringLiteral("Variável"), QStringLiteral("dy/dx"), QStringLiteral("dy%")}));
}

// Both in Ln: the elasticity is the coefficient itself, and dy/dx = b y / x. The mean point of a Ln regressor
// is the exponential of its mean logarithm.
TEST_F(ItemDerivadas, ElasticidadeDoModeloLogLog) {
    const std::vector<long double> x{10, 20, 35, 50, 80, 120, 150, 200};
    const std::vector<long double> y{31, 44, 60, 69, 91, 110, 119, 140};
    Coluna(1, QStringLiteral("Y"), y);
    Coluna(2, QStringLiteral("X"), x);
    ASSERT_TRUE(Ajusta({{1, 2}, {2, 2}}));
    std::vector<long double> ly, lx;
    for (size_t i = 0; i < x.size(); ++i) {
        ly.push_back(std::log(y[i]));
        lx.push_back(std::log(x[i]));
    }
    const AjusteIndependente ref({lx}, ly);
    long double mlx = 0;
    for (long double v : lx) mlx += v;
    mlx /= lx.size();
    for (int estatistica : {0, 1, 2}) {
        SCOPED_TRACE(estatistica);
        item->Ponto = 2;
        item->Estatistica = estatistica;
        EscreveNoLaudo(*item);
        auto f = Mapa(*item);
        const long double x0 = std::exp(mlx);
        const long double y0 = std::exp(ref.b[0] + ref.b[1] * mlx + Deslocamento(ref, estatistica));
        Confere(f["var.1.x"], x0, "x");
        Confere(f["y"], y0, "y");
        Confere(f["var.1.dydx"], ref.b[1] * y0 / x0, "dy/dx");
        Confere(f["var.1.dyp"], ref.b[1], "dy%");
    }
}

// A point where the model cannot be evaluated (1/x at zero): each cell of the regressor reads «valor inválido»
// and counts one error; nothing divides by zero.
TEST_F(ItemDerivadas, PontoQueNaoSeAvalia) {
    Coluna(1, QStringLiteral("Y"), std::vector<long double>{12, 9, 7, 6, 5.5L, 5.2L});
    Coluna(2, QStringLiteral("X"), std::vector<long double>{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(Ajusta({{1, 2}, {2, 8}}));
    Avaliando(QStringLiteral("X"), QStringLiteral("0"));
    item->Ponto = 1;
    EscreveNoLaudo(*item);
    auto f = Mapa(*item);
    EXPECT_TRUE(std::isnan(f["y"]));
    EXPECT_TRUE(std::isnan(f["var.1.dydx"]));
    EXPECT_TRUE(std::isnan(f["var.1.dyp"]));
    const auto t = TabelasDoItem();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][1][2], TextoValorInvalido);
    EXPECT_EQ(t[0][1][3], TextoValorInvalido);
    EXPECT_EQ(estado.NumeroDeErros, 2);
}

TEST_F(ItemDerivadas, ModeloSemRegressores) {
    MontaAmostra();
    AvaliandoPadrao();
    ASSERT_TRUE(AjustaSoDependente());
    EscreveNoLaudo(*item);
    EXPECT_TRUE(TabelasDoItem().isEmpty());
    EXPECT_TRUE(TextoDe(QStringLiteral("LDER~CT"))
                    .contains(QStringLiteral("Não existem variáveis independentes. A análise da variação da função "
                                             "estimativa não pode ser feita.")));
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

// Missing characteristics: the notice, and the table still follows.
TEST_F(ItemDerivadas, AvaliandoSemValores) {
    MontaAmostra();
    ASSERT_TRUE(AjustaModelo());
    item->Ponto = 2;
    EscreveNoLaudo(*item);
    EXPECT_TRUE(TextoDe(QStringLiteral("LDER~CT")).contains(QStringLiteral("Não foram informadas")));
    EXPECT_EQ(TabelasDoItem().size(), 1);
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

TEST_F(ItemDerivadas, OpcoesEEstatisticaDifundida) {
    item->Modo = 0;
    EXPECT_EQ(item->Ponto, 2);
    EXPECT_TRUE(item->MostraPonto);
    EXPECT_TRUE(item->ValoresComoTexto);
    EXPECT_FALSE(item->UsaFormatoColunaFinal);
    contexto.TodosOsItens = {item.get()};
    DefineEstimativaNosItens(contexto, 2);
    EXPECT_EQ(item->Estatistica, 2);
    EXPECT_EQ(ini->ReadInteger(QStringLiteral("LDER~I"), QStringLiteral("TEPQT"), -1), 2);
    ini->WriteInteger(QStringLiteral("LDER~I"), QStringLiteral("TDPAD"), 1);
    ini->WriteBool(QStringLiteral("LDER~I"), QStringLiteral("TDMPD"), false);
    auto outro = NovoItem<TIl_Derivadas>(contexto);
    outro->Modo = 0;
    outro->LeConfiguracoes();
    EXPECT_EQ(outro->Ponto, 1);
    EXPECT_FALSE(outro->MostraPonto);
    EXPECT_EQ(outro->Estatistica, 2);
}

} // namespace
