// The chart items: the chart format's settings and clamps, the scale rounding, the picture's size, and each single
// chart's points, ranges, lines and classes on a small sample with a row not used and element numbers that are not
// positions, checked against a fit worked out here by the closed formulas of one regressor.
#include "../core/AmostraAjustada.h"
#include "../core/AmostraDeAnalise.h"
#include "base/core/AChart.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/EstadoDoOrvan.h"
#include "report_items/core/ItemGrafico.h"
#include "report_items/core/ItensGraficos.h"
#include "report_items/core/ItensSaneamento.h"

#include <QTextImageFormat>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Used by proximo and as the slack of range checks, for values reached by two different
// calculations.
constexpr long double Tol = 1e-9L;

// The tolerance is absolute up to 1 and relative to b beyond it: 1e-9 for an expected 0.5, 5e-8
// for an expected 50. The expected value goes second, and a not-a-number on either side gives
// false.
bool proximo(long double a, long double b) { return std::fabs(a - b) <= Tol * std::max<long double>(1, std::fabs(b)); }

// The least-squares line of y on x, its residuals, leverages and the standard error, by the closed formulas.
struct Reta {
    // The five vectors share one index: entry i of each belongs to the i-th element given, counted
    // from 0. The system under test counts its elements from 1.
    std::vector<long double> x, y, e, h, estimado;
    long double b0 = 0, b1 = 0, s = 0, mx = 0, my = 0;
    // Needs at least three points, as s divides by n - 2, and x values that are not all equal, as
    // sxx divides the slope and the leverages.
    Reta(std::vector<long double> xs, std::vector<long double> ys) : x(std::move(xs)), y(std::move(ys)) {
        const size_t n = x.size();
        mx = std::accumulate(x.begin(), x.end(), 0.0L) / n;
        my = std::accumulate(y.begin(), y.end(), 0.0L) / n;
        long double sxx = 0, sxy = 0;
        for (size_t i = 0; i < n; ++i) {
            sxx += (x[i] - mx) * (x[i] - mx);
            sxy += (x[i] - mx) * (y[i] - my);
        }
        b1 = sxy / sxx;
        b0 = my - b1 * mx;
        long double sse = 0;
        for (size_t i = 0; i < n; ++i) {
            estimado.push_back(b0 + b1 * x[i]);
            e.push_back(y[i] - estimado.back());
            // The leverage grows with the distance from the mean of x: an element exactly at the
            // mean has 1/n, the least possible.
            h.push_back(1.0L / n + (x[i] - mx) * (x[i] - mx) / sxx);
            sse += e.back() * e.back();
        }
        // Two coefficients were estimated, so two degrees of freedom are gone: the seven used rows
        // leave 5.
        s = std::sqrt(sse / (n - 2));
    }
};

// Fits a sample in the regression system and writes single charts over it. A test calls
// AjustaPadrao or AjustaAmostra first, then Grafico, and compares the chart's Desenho with a Reta
// built from the same used rows. The fitted system, the settings and the document are shared with
// the base fixture, so changes to estado must come before the chart they should affect.
class Graficos : public AmostraAjustada {
protected:
    // x and y of eight rows, row 5 not used (its y would pull any line), element numbers 21..28.
    const std::vector<long double> X{1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<long double> Y{2.3L, 3.9L, 6.4L, 7.7L, 50, 12.1L, 13.6L, 16.4L};
    const std::vector<int> numeros{21, 22, 23, 24, 25, 26, 27, 28};
    const int naoUsada = 5;

    // Fills the sheet with the regressors V1, V2 and so on followed by Y, marks the rows not used
    // and runs the fit. Row numbers in naoUsadas count from 1. An empty xs leaves Y alone. The
    // assertions inside return from this helper only; the calling test carries on.
    void AjustaAmostra(const std::vector<std::vector<long double>>& xs, const std::vector<long double>& y,
                       const std::vector<int>& naoUsadas, const std::vector<int>& nums) {
        QStringList nomes;
        std::vector<std::vector<long double>> colunas = xs;
        for (size_t j = 0; j < xs.size(); ++j) nomes << QStringLiteral("V") + QString::number(j + 1);
        nomes << QStringLiteral("Y");
        colunas.push_back(y);
        grade.defineColunas(nomes, colunas);
        // Y was pushed last, so the last variable is the dependent one whatever the number of
        // regressors.
        grade.variaveis.back().dependente = true;
        for (int r : naoUsadas) grade.estados[size_t(r - 1)] = {true, true, false};
        grade.numeros.clear();
        for (int v : nums) grade.numeros.push_back(QString::number(v));
        ASSERT_TRUE(sistema.LeDadosDaPlanilha());
        const int k = int(colunas.size());
        // Slots left from an earlier model are cleared first. Slot 1 then takes the dependent
        // variable, which is the last sheet column, and the others follow: with one regressor,
        // slot 1 holds column 2 and slot 2 holds column 1. Transformation 1 keeps the values as
        // they are in the sheet.
        for (int j = 1; j <= MaximoDeColunas; ++j) sistema.Modelo.Colunas[j] = 0;
        sistema.Modelo.Colunas[1] = uint16_t(k);
        sistema.Modelo.Transformacoes[1] = 1;
        for (int j = 2; j <= k; ++j) {
            sistema.Modelo.Colunas[j] = uint16_t(j - 1);
            sistema.Modelo.Transformacoes[j] = 1;
        }
        // The order matters: the coefficients come from the assembled equations, the residuals
        // from the coefficients, their ordering from the residuals, and the leverages from the
        // inverted matrix.
        ASSERT_TRUE(sistema.MontaEquacoesNormais(true));
        sistema.ResolveEquacoesNormais();
        sistema.CalculaEstatisticas();
        sistema.InverteMatriz();
        sistema.CalculaResiduos();
        sistema.OrdenaResiduos();
        sistema.CalculaAlavancagens();
    }
    void AjustaPadrao() { AjustaAmostra({X}, Y, {naoUsada}, numeros); }

    // The used rows of the sample and the line through them.
    Reta RetaDosUsados() const {
        std::vector<long double> x, y;
        // i counts from 0 and naoUsada from 1, so row 5 is index 4: the pair (5, 50) is left out
        // and seven pairs remain.
        for (size_t i = 0; i < X.size(); ++i)
            if (int(i) + 1 != naoUsada) {
                x.push_back(X[i]);
                y.push_back(Y[i]);
            }
        return Reta(x, y);
    }
    // Gives 21, 22, 23, 24, 26, 27 and 28, in step with the vectors of RetaDosUsados, so one index
    // serves both.
    std::vector<int> numerosUsados() const {
        std::vector<int> r;
        for (size_t i = 0; i < numeros.size(); ++i)
            if (int(i) + 1 != naoUsada) r.push_back(numeros[i]);
        return r;
    }

    // Creates the item of a type, reads its settings from the ini, writes it in the given mode and
    // hands it over with its Desenho filled. Settings must therefore be in the ini beforehand; a
    // test that changes FormatoGrafico in memory creates and writes the item itself. A type that
    // is not a chart fails the test and gives null.
    std::unique_ptr<tItemGrafico> Grafico(int tipo, uint8_t modo = 0) {
        std::unique_ptr<tItemLaudo> item = CriaItem(tipo, contexto);
        EXPECT_TRUE(item) << tipo;
        auto* g = dynamic_cast<tItemGrafico*>(item.get());
        EXPECT_TRUE(g) << tipo;
        if (!g) return nullptr;
        // Ownership is released only once the cast is known to have worked, as g and item point to
        // the same object; on the early return above, item still deletes it.
        item.release();
        std::unique_ptr<tItemGrafico> r(g);
        // The mode of the fixture has to agree with the one passed to the writing, since titles
        // and criteria depend on it.
        modalidade.Modalidade = modo;
        r->LeConfiguracoes();
        Escreve(*r, modo);
        return r;
    }
    int ImagensNoDocumento() const { return int(doc.imagens().size()); }
};

// ---------------------------------------------------------------------------------------------------------------
// Rules of the format

TEST(RegrasDoGrafico, ArredondaLimitesDaEscala) {
    // alarga first widens each limit outward by a tenth of itself; the limit is then cut to whole
    // steps and moved one step out. For 12 and 87 in units: 11 and 88 without widening; with it,
    // 10.8 and 95.7 give 9 and 96. For -250 and -20 in tens: -275 and -18 give -280 and 0. Equal
    // limits still end up apart, as 0.5 gives 0.4 to 0.6.
    struct Caso {
        long double min, max;
        bool alarga;
        long double emin, emax;
    } casos[] = {
        {12, 87, false, 11, 88},    {12, 87, true, 9, 96},           {0, 1, true, -0.1L, 1.2L},
        {0, 0, true, -0.1L, 0.1L},  {-3.7L, 2, false, -3.8L, 2.1L},  {0.5L, 0.5L, false, 0.4L, 0.6L},
        {-250, -20, true, -280, 0}, {1e-5L, 3e-5L, false, 0, 4e-5L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(double(c.min));
        SCOPED_TRACE(double(c.max));
        long double a = c.min, b = c.max;
        tItemGrafico::ArredondaLimitesEscala(a, b, c.alarga);
        EXPECT_TRUE(proximo(a, c.emin)) << double(a);
        EXPECT_TRUE(proximo(b, c.emax)) << double(b);
    }
    // Limits that are not finite must come out as a finite, strictly increasing pair, as an axis
    // divides by its length.
    long double a = NAN, b = INFINITY;
    tItemGrafico::ArredondaLimitesEscala(a, b, true);
    EXPECT_TRUE(std::isfinite(a) && std::isfinite(b) && a < b);
}

TEST(RegrasDoGrafico, ResolucaoTamanhoEPlano) {
    // A resolution goes down to the nearest one allowed, so 149 gives 90 and 599 gives 300. Below
    // 90 or above 600 there is no such neighbour to keep, and 150 is taken.
    const std::pair<int, int> resolucoes[] = {{90, 90},   {149, 90},  {89, 150},  {150, 150}, {199, 150},
                                              {200, 200}, {249, 200}, {275, 250}, {300, 300}, {599, 300},
                                              {600, 600}, {601, 150}, {-5, 150}};
    for (auto [dpi, esperado] : resolucoes) EXPECT_EQ(tItemGrafico::ResolucaoValida(dpi), esperado) << dpi;
    // Sizes are in centimetres, held between 2.5 and 25; not-a-number takes the lower limit.
    EXPECT_EQ(tItemGrafico::LimitaTamanho(30), 25);
    EXPECT_EQ(tItemGrafico::LimitaTamanho(1), 2.5);
    EXPECT_EQ(tItemGrafico::LimitaTamanho(NAN), 2.5);
    EXPECT_EQ(tItemGrafico::LimitaTamanho(7.3), 7.3);
    EXPECT_EQ(tItemGrafico::PlanoDeCorteValido(3), 3);
    EXPECT_EQ(tItemGrafico::PlanoDeCorteValido(0), 2);
    // A centimetre is 1440 / 2.54 twips, so 12 cm are 6803.1 and 10 cm are 5669.3, rounded to
    // whole twips.
    EXPECT_EQ(tItemGrafico::TwipsDoTamanho(12), 6803);
    EXPECT_EQ(tItemGrafico::TwipsDoTamanho(10), 5669);
}

// Adds nothing to the fixture; it only gives the settings tests a suite name of their own.
class ConfiguracoesDoGrafico : public Graficos {};

TEST_F(ConfiguracoesDoGrafico, ChavesLidasSaoLimitadas) {
    auto item = CriaItem(TipoDispersao, contexto);
    auto* g = dynamic_cast<tItemGrafico*>(item.get());
    ASSERT_TRUE(g);
    // Settings live in a section named by the item's code plus a letter, which for this type is
    // LDIS~I.
    const QString s = item->Codigo + QLatin1Char('I');
    // Most values lie outside their ranges: the width 30 comes back as 25, the height 1 as 2.5,
    // the resolution 275 as 250, and the divisions 55 and 0 as 40 and 1. The limits -3 and 9 of
    // the Y axis are valid and must survive the writing further down.
    const std::pair<const char*, const char*> chaves[] = {
        {"GGTGX", "30"}, {"GGTGY", "1"}, {"GGTG", "275"}, {"GGXFG", "55"}, {"GGYFG", "0"},
        {"GGXME", "4"},  {"GGYME", "1"}, {"GGYVN", "-3"}, {"GGYVM", "9"},  {"GGNNX", "1"},
        {"GGNNY", "0"},  {"GGTM", "0"},  {"GGPR", "7"},   {"GGEG", "9"},
    };
    for (auto [k, v] : chaves) ini->WriteString(s, QLatin1String(k), QLatin1String(v));
    item->LeConfiguracoes();
    const tRegistroGrafico& f = g->FormatoGrafico;
    EXPECT_EQ(f.Largura, 25);
    EXPECT_EQ(f.Altura, 2.5);
    EXPECT_EQ(f.Resolucao, 250);
    EXPECT_EQ(f.EixoX.Divisoes, 40);
    EXPECT_EQ(f.EixoY.Divisoes, 1);
    // The 4 stored for the X axis reads as mode 0, and mode 0 goes back to the ini as 4: the
    // stored number and the one in memory differ.
    EXPECT_EQ(f.EixoX.Modo, 0);
    EXPECT_EQ(f.EixoY.Modo, 1);
    EXPECT_EQ(f.FormaMarcador, 5);
    EXPECT_EQ(f.PlanoDeCorte, 2);
    EXPECT_EQ(f.EstiloLinha, 0);
    EXPECT_TRUE(f.EixoX.SemNotacaoCientifica);
    EXPECT_FALSE(f.EixoY.SemNotacaoCientifica);
    // A fixed range holds from the first layout: nothing is pending on that axis.
    EXPECT_TRUE(f.FaixaXPendente);
    EXPECT_FALSE(f.FaixaYPendente);
    EXPECT_EQ(f.FonteTituloX.Tipo, TipoByteFonteEixo);
    EXPECT_EQ(f.FonteMarcadores.Tipo, TipoByteFonteMarcador);

    // Written and read again, every setting comes back, each key written once.
    ini->EraseSection(s);
    item->GravaConfiguracoes();
    const QStringList chavesGravadas = ini->ReadSection(s);
    // The set drops repeated names, so equal sizes mean that no key occurs twice.
    EXPECT_EQ(chavesGravadas.size(), QSet<QString>(chavesGravadas.begin(), chavesGravadas.end()).size());
    EXPECT_EQ(ini->ReadString(s, QStringLiteral("GGXME"), QString()), QStringLiteral("4"));
    // A new item starts from its own defaults, so what it shows after reading can only have come
    // from the ini.
    auto outro = CriaItem(TipoDispersao, contexto);
    outro->LeConfiguracoes();
    const tRegistroGrafico& o = dynamic_cast<tItemGrafico*>(outro.get())->FormatoGrafico;
    EXPECT_EQ(o.Largura, 25);
    EXPECT_EQ(o.Resolucao, 250);
    EXPECT_EQ(o.FormaMarcador, 5);
    EXPECT_EQ(o.EixoY.Modo, 1);
    EXPECT_EQ(o.EixoY.Minimo, -3);
    EXPECT_EQ(o.EixoY.Maximo, 9);
    EXPECT_TRUE(o.EixoX.SemNotacaoCientifica);
    EXPECT_FALSE(o.EixoY.SemNotacaoCientifica);
}

TEST_F(ConfiguracoesDoGrafico, FaixaFixaValeNoPrimeiroLaudo) {
    AjustaPadrao();
    const QString s = QStringLiteral("LDIS~I");
    // Mode 1 fixes the Y axis, and the limits are taken exactly. The automatic scale for the same
    // data would run from 1 to 19, so -10 and 40 on the first writing show that no automatic range
    // replaced them.
    ini->WriteInteger(s, QStringLiteral("GGYME"), 1);
    ini->WriteFloat(s, QStringLiteral("GGYVN"), -10);
    ini->WriteFloat(s, QStringLiteral("GGYVM"), 40);
    auto g = Grafico(TipoDispersao);
    EXPECT_EQ(g->Desenho.YMinimo, -10);
    EXPECT_EQ(g->Desenho.YMaximo, 40);
}

TEST_F(ConfiguracoesDoGrafico, CopiaSomenteAparencia) {
    auto a = CriaItem(TipoDispersao, contexto), b = CriaItem(TipoResiduos, contexto);
    auto& fa = dynamic_cast<tItemGrafico*>(a.get())->FormatoGrafico;
    auto& fb = dynamic_cast<tItemGrafico*>(b.get())->FormatoGrafico;
    fa.Largura = 20;
    fa.CorLinha = 123;
    fa.EixoX.Divisoes = 7;
    fa.EixoX.Minimo = -5;
    fa.EixoX.Modo = 1;
    fb.EixoX.Minimo = 3;
    // With true only the look is copied: width, colour and divisions follow the source, while
    // limits, mode and the target's own Subtipo stay.
    b->CopiaConfiguracoes(*a, true);
    EXPECT_EQ(fb.Largura, 20);
    EXPECT_EQ(fb.CorLinha, 123u);
    EXPECT_EQ(fb.EixoX.Divisoes, 7);
    EXPECT_EQ(fb.EixoX.Minimo, 3);
    EXPECT_EQ(fb.EixoX.Modo, 0);
    EXPECT_EQ(fb.Subtipo, 1);
    // With false the limits and the mode of the axis come along too.
    b->CopiaConfiguracoes(*a, false);
    EXPECT_EQ(fb.EixoX.Minimo, -5);
    EXPECT_EQ(fb.EixoX.Modo, 1);

    // A target whose scale is fixed keeps the divisions that go with its limits; its automatic axis takes the look.
    fb.EixoX = tEixoGrafico{};
    fb.EixoX.Modo = 3;
    fb.EixoX.Minimo = 0;
    fb.EixoX.Maximo = 1.5;
    // Five divisions of 0 to 1.5 give steps of 0.3; the 7 of the source would break them into
    // uneven numbers, so they must not be copied. The decimals change no step and do follow.
    fb.EixoX.Divisoes = 5;
    fa.EixoY.Divisoes = 4;
    fa.EixoX.Decimais = 3;
    b->CopiaConfiguracoes(*a, true);
    EXPECT_EQ(fb.EixoX.Divisoes, 5);
    EXPECT_EQ(fb.EixoX.Maximo, 1.5L);
    EXPECT_EQ(fb.EixoX.Decimais, 3);
    EXPECT_EQ(fb.EixoY.Divisoes, 4);
}

// ---------------------------------------------------------------------------------------------------------------
// The picture

TEST_F(Graficos, ImagemNoTamanhoENaResolucao) {
    AjustaPadrao();
    // Pixels are centimetres / 2.54 times the resolution: 12 cm at 150 dpi give 708.7, so 709.
    // Twips depend on the size alone. The third case is held to 25 by 2.5 cm, and in the last one
    // 201 dpi falls to 200, so 7 cm give 551 pixels.
    struct Caso {
        double largura, altura;
        int dpi;
        int pixelsX, pixelsY, twipsX, twipsY;
    } casos[] = {
        {12, 10, 150, 709, 591, 6803, 5669},
        {25, 2.5, 300, 2953, 295, 14173, 1417},
        {999, 0.1, 600, 5906, 591, 14173, 1417},
        {7, 7, 201, 551, 551, 3969, 3969},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.largura);
        auto item = CriaItem(TipoResiduos, contexto);
        auto* g = dynamic_cast<tItemGrafico*>(item.get());
        // Written straight into the format, past the limits applied when settings are read, so the
        // 999 and 0.1 cases show that the drawing applies them as well.
        g->FormatoGrafico.Largura = c.largura;
        g->FormatoGrafico.Altura = c.altura;
        g->FormatoGrafico.Resolucao = c.dpi;
        Escreve(*item);
        const auto imagens = doc.imagens();
        ASSERT_EQ(imagens.size(), 1);
        EXPECT_EQ(imagens[0].imagem.width(), c.pixelsX);
        EXPECT_EQ(imagens[0].imagem.height(), c.pixelsY);
        EXPECT_EQ(imagens[0].tag, TipoResiduos);
        EXPECT_TRUE(imagens[0].nome.startsWith(QStringLiteral("LRES~")));
        QTextCursor cur(doc.corpo());
        // A picture takes one character in the text, and a cursor's charFormat is that of the
        // character before it, hence the position after the picture.
        cur.setPosition(imagens[0].posicao + 1);
        const QTextImageFormat f = cur.charFormat().toImageFormat();
        EXPECT_EQ(PixelsParaTwips(f.width()), c.twipsX);
        EXPECT_EQ(PixelsParaTwips(f.height()), c.twipsY);
        // The picture is in its own bookmark, between the content and the comments.
        EXPECT_FALSE(doc.selecionaMarcador(item->Codigo + SufixoGrafico).isNull());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The scatters

TEST_F(Graficos, DispersaoUsaOsElementosEmUsoESeusNumeros) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    const auto nums = numerosUsados();
    auto g = Grafico(TipoDispersao);
    const tDesenhoDoGrafico& d = g->Desenho;
    ASSERT_EQ(d.Pontos.size(), r.y.size());
    for (size_t i = 0; i < d.Pontos.size(); ++i) {
        // X is the number of the element and not its position: the fifth point stands at 26, since
        // 25 is the row not used.
        EXPECT_EQ(d.Pontos[i].X, nums[i]);
        EXPECT_TRUE(proximo(d.Pontos[i].Y, r.y[i]));
        EXPECT_EQ(d.Pontos[i].Rotulo, QString::number(nums[i]));
    }
    // 21..28 widened by a tenth (18.9..30.8) and rounded outward to units: 17..31; 2.3..16.4 likewise: 1..19.
    EXPECT_TRUE(proximo(d.XMinimo, 17));
    EXPECT_TRUE(proximo(d.XMaximo, 31));
    EXPECT_TRUE(proximo(d.YMinimo, 1));
    EXPECT_TRUE(proximo(d.YMaximo, 19));
    EXPECT_EQ(d.DivisoesY, 10);
    // The step is the range over the divisions: (19 - 1) / 10.
    EXPECT_TRUE(proximo(d.PassoY, 1.8L));
    EXPECT_EQ(d.Titulo, QStringLiteral("Dispersão"));
    EXPECT_EQ(d.TituloX, QStringLiteral("Amostragem"));
    EXPECT_EQ(d.TituloY, QStringLiteral("Y"));
    EXPECT_EQ(ImagensNoDocumento(), 1);
}

TEST_F(Graficos, PontosDosResiduosContraUmAjusteIndependente) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    const size_t n = r.x.size();
    // The standard error without element i.
    auto semI = [&](size_t i) {
        // The sum of squares is recovered from s. Leaving out element i takes e² / (1 - h) from
        // it, which gives the error of the smaller fit without fitting again, and costs one more
        // degree of freedom: n - 3, here 4.
        const long double sse = r.s * r.s * (n - 2);
        return std::sqrt((sse - r.e[i] * r.e[i] / (1 - r.h[i])) / (n - 3));
    };
    // Each case gives the expected coordinates as functions of the element's index, so a single
    // loop checks all the charts. The autocorrelation chart sets each residual against the one
    // before it; the first has none and takes 0.
    struct Caso {
        int tipo;
        std::function<long double(size_t)> x, y;
    } casos[] = {
        {TipoResiduos, [&](size_t i) { return r.estimado[i]; }, [&](size_t i) { return r.e[i]; }},
        {TipoResiduosQuadraticos, [&](size_t i) { return r.estimado[i]; }, [&](size_t i) { return r.e[i] * r.e[i]; }},
        {TipoGrafValEst_x_ValObserv, [&](size_t i) { return r.y[i]; }, [&](size_t i) { return r.estimado[i]; }},
        {TipoGrafResiduosDeletados, [&](size_t i) { return r.e[i] / (1 - r.h[i]); }, [&](size_t i) { return r.e[i]; }},
        {TipoGrafResiduosNormalizados, [&](size_t i) { return r.e[i] / semI(i); },
         [&](size_t i) { return r.e[i] / r.s; }},
        {TipoGrafResiduosStudentizados, [&](size_t i) { return r.e[i] / (semI(i) * std::sqrt(1 - r.h[i])); },
         [&](size_t i) { return r.e[i] / (r.s * std::sqrt(1 - r.h[i])); }},
        {TipoGrafHiiRi2, [&](size_t i) { return (r.e[i] / r.s) * (r.e[i] / r.s); }, [&](size_t i) { return r.h[i]; }},
        {TipoGrafAutoCorrelacao, [&](size_t i) { return i == 0 ? 0 : r.e[i - 1]; }, [&](size_t i) { return r.e[i]; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto g = Grafico(c.tipo);
        const tDesenhoDoGrafico& d = g->Desenho;
        ASSERT_EQ(d.Pontos.size(), n);
        for (size_t i = 0; i < n; ++i) {
            EXPECT_TRUE(proximo(d.Pontos[i].X, c.x(i))) << i << " " << double(d.Pontos[i].X) << " " << double(c.x(i));
            EXPECT_TRUE(proximo(d.Pontos[i].Y, c.y(i))) << i;
            EXPECT_EQ(d.Pontos[i].Rotulo, QString::number(numerosUsados()[i]));
            // No point may fall outside the horizontal range; Tol allows for a limit and a point
            // reached by different roundings.
            EXPECT_TRUE(d.XMinimo <= c.x(i) + Tol && c.x(i) <= d.XMaximo + Tol);
        }
        EXPECT_TRUE(std::isfinite(d.XMinimo) && std::isfinite(d.YMaximo));
    }
}

TEST_F(Graficos, RetaIdentidadeDoMaiorMinimoAoMenorMaximo) {
    AjustaPadrao();
    for (int tipo : {TipoGrafValEst_x_ValObserv, TipoGrafResiduosNormalizados, TipoGrafResiduosStudentizados}) {
        SCOPED_TRACE(tipo);
        auto g = Grafico(tipo);
        const tDesenhoDoGrafico& d = g->Desenho;
        ASSERT_EQ(d.Linhas.size(), 1u);
        // The line y = x is inside the picture only where both ranges overlap, so it goes from the
        // larger minimum to the smaller maximum. With X from 1 to 19 and Y from 2 to 18 it would
        // run from (2, 2) to (18, 18).
        const long double a = std::max(d.XMinimo, d.YMinimo), b = std::min(d.XMaximo, d.YMaximo);
        EXPECT_EQ(d.Linhas[0].X1, a);
        EXPECT_EQ(d.Linhas[0].Y1, a);
        EXPECT_EQ(d.Linhas[0].X2, b);
        EXPECT_EQ(d.Linhas[0].Y2, b);
    }
    // These charts do not compare two estimates of the same value, and must have no line at all.
    for (int tipo : {TipoGrafResiduosDeletados, TipoGrafHiiRi2, TipoGrafAutoCorrelacao, TipoDispersao}) {
        auto g = Grafico(tipo);
        EXPECT_TRUE(g->Desenho.Linhas.empty()) << tipo;
    }
}

// Prices in the hundreds of thousands on the X axis, the chart at widths of its format from narrow to wide: the X
// labels of the picture stand apart, each clear of the next, and at least two of them mark the range.
TEST_F(Graficos, RotulosDoEixoXNaoSeSobrepoem) {
    const std::vector<long double> area{62, 75, 88, 96, 110, 124, 139, 151, 168, 185};
    const std::vector<long double> preco{182500, 214300, 251900, 268400, 317700,
                                         342100, 398600, 421800, 466300, 512900};
    AjustaAmostra({area}, preco, {}, {});
    for (const int tipo : {TipoGrafValEst_x_ValObserv, TipoResiduos}) {
        for (const double largura : {12.0, 8.0, 25.0}) {
            SCOPED_TRACE(QStringLiteral("tipo %1, %2 cm").arg(tipo).arg(largura).toStdString());
            auto item = CriaItem(tipo, contexto);
            auto* g = dynamic_cast<tItemGrafico*>(item.get());
            ASSERT_TRUE(g);
            // The settings are read before the width is changed, as a later reading would put the
            // stored width back.
            g->LeConfiguracoes();
            g->FormatoGrafico.Largura = largura;
            Escreve(*item);
            ASSERT_EQ(g->Desenho.RotulosDasImagens.size(), 1u);
            // The X labels stand below the plot, all at one height, under every Y label.
            const std::vector<tLayoutRotulo>& todos = g->Desenho.RotulosDasImagens[0];
            // Vertical coordinates grow downward, so the largest top belongs to the lowest row of
            // labels.
            int base = 0;
            for (const tLayoutRotulo& r : todos) base = std::max(base, r.Base.top());
            std::vector<QRect> x;
            QStringList textos;
            for (const tLayoutRotulo& r : todos) {
                if (r.Base.top() != base) continue;
                // The room a label takes is that of its base, exponent and rest together; the base
                // alone would hide an exponent running into the next label.
                x.push_back(r.Base.united(r.Expoente).united(r.Resto));
                textos << r.Partes.Base + r.Partes.Expoente + r.Partes.Resto;
            }
            SCOPED_TRACE(textos.join(QLatin1Char('|')).toStdString());
            EXPECT_GE(x.size(), 2u);
            // Sorted by the left edge so that the neighbours compared below are neighbours in the
            // picture, whatever the drawing order.
            std::sort(x.begin(), x.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
            // QRect::right() is the last pixel inside the box, so boxes that merely touch pass and
            // a single shared pixel column fails.
            for (size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1].right(), x[i].left()) << i;
        }
    }
}

TEST_F(Graficos, DispersaoTransformadaComALinhaDaMedia) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    auto g = Grafico(TipoDispTransformada);
    const tDesenhoDoGrafico& d = g->Desenho;
    ASSERT_EQ(d.Linhas.size(), 1u);
    // The mean is that of the used rows, 62.4 / 7 or about 8.91; with the row not used it would be
    // 14.05. The line crosses the whole horizontal range.
    EXPECT_TRUE(proximo(d.Linhas[0].Y1, r.my));
    EXPECT_EQ(d.Linhas[0].X1, d.XMinimo);
    EXPECT_EQ(d.Linhas[0].X2, d.XMaximo);
    EXPECT_TRUE(Texto(*g).contains(QStringLiteral("Valor médio de [Y] = ")));
    EXPECT_EQ(d.Titulo, QStringLiteral("Dispersão em torno do valor médio"));
}

TEST_F(Graficos, NormalidadeEKolmogorovPelaOrdemDosResiduos) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    const size_t n = r.e.size();
    // ordem[p] is the index, in the sample, of the p-th smallest residual; it leads from a point
    // of the ordered charts back to its residual and to its number.
    std::vector<size_t> ordem(n);
    std::iota(ordem.begin(), ordem.end(), 0);
    std::sort(ordem.begin(), ordem.end(), [&](size_t a, size_t b) { return r.e[a] < r.e[b]; });
    const auto nums = numerosUsados();

    auto normal = Grafico(TipoGrafNormalidade);
    const tDesenhoDoGrafico& d = normal->Desenho;
    ASSERT_EQ(d.Pontos.size(), n);
    for (size_t p = 0; p < n; ++p) {
        // The p-th smallest residual stands at the middle of its share of the proportions: with
        // seven elements, from 0.5 / 7 to 6.5 / 7, so neither 0 nor 1 is reached.
        EXPECT_TRUE(proximo(d.Pontos[p].X, (p + 0.5L) / n));
        EXPECT_TRUE(proximo(d.Pontos[p].Y, r.e[ordem[p]]));
        EXPECT_EQ(d.Pontos[p].Rotulo, QString::number(nums[ordem[p]]));
    }
    // The proportions 0..1 widen to -0.1..1.2: 1.1 / 0.1 is 11 whole.
    EXPECT_TRUE(proximo(d.XMinimo, -0.1L));
    EXPECT_TRUE(proximo(d.XMaximo, 1.2L));
    ASSERT_EQ(d.Linhas.size(), 1u);
    // The line joins the first and the last points, the smallest and the largest residuals.
    EXPECT_TRUE(proximo(d.Linhas[0].X1, 0.5L / n));
    EXPECT_TRUE(proximo(d.Linhas[0].Y2, r.e[ordem[n - 1]]));

    auto ks = Grafico(TipoGrafKolmogorov);
    const tDesenhoDoGrafico& k = ks->Desenho;
    EXPECT_EQ(k.YMinimo, 0);
    EXPECT_EQ(k.YMaximo, 1);
    ASSERT_EQ(k.Pontos.size(), n);
    // The cumulative frequency reaches exactly 1 at the largest residual, so the vertical range is
    // fixed at 0 to 1 without widening.
    EXPECT_EQ(k.Pontos.back().Y, 1);
    // The horizontal scale is in standard deviations, so each residual is divided by s.
    EXPECT_TRUE(proximo(k.Pontos.front().X, r.e[ordem[0]] / r.s));
    EXPECT_EQ(k.Pontos.front().Rotulo, QString::number(nums[ordem[0]]));
    ASSERT_TRUE(k.TemCurva);
    // The curve is drawn over the whole horizontal axis and not just between the extreme points.
    EXPECT_EQ(k.CurvaX1, ks->FormatoGrafico.EixoX.Minimo);
    EXPECT_EQ(k.CurvaX2, ks->FormatoGrafico.EixoX.Maximo);
    long double y = 0;
    ASSERT_TRUE(ks->ValorDaCurva(0, y));
    // The curve is the cumulative standard normal: one half at 0 and about 0.975 at 1.96. The
    // second tolerance is wider because the expected number is written with seven decimals.
    EXPECT_TRUE(proximo(y, 0.5L));
    ASSERT_TRUE(ks->ValorDaCurva(1.96L, y));
    EXPECT_NEAR(double(y), 0.9750021, 1e-6);
}

TEST_F(Graficos, DescricaoDoPontoSobOCursor) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    auto g = Grafico(TipoDispersao);
    QString l1, l2, l3;
    // The second element in use carries the number 22; the first one that fits the tolerance is described.
    g->DescrevePontoGrafico(l1, l2, l3, 22.2L, 0.5L, r.y[1] + 0.01L, 0.1L);
    EXPECT_EQ(l1, QStringLiteral("Observação nº 22"));
    EXPECT_TRUE(l2.startsWith(QStringLiteral("Y = "))) << l2.toStdString();
    EXPECT_TRUE(l3.isEmpty());
    // Emptied first, so that it staying empty shows that nothing was described. At 25 the nearest
    // points, 24 and 26, are 1 away and the tolerance is 0.4.
    l1.clear();
    g->DescrevePontoGrafico(l1, l2, l3, 25, 0.4L, 30, 0.1L);
    EXPECT_TRUE(l1.isEmpty());

    auto m = Grafico(TipoDispTransformada);
    l1.clear();
    // 100 lies far to the right of every point, so only the line of the mean can match, and it
    // does by its height alone.
    m->DescrevePontoGrafico(l1, l2, l3, 100, 0.1L, r.my, 0.01L);
    EXPECT_EQ(l1, QStringLiteral("Valor Médio"));

    auto ks = Grafico(TipoGrafKolmogorov);
    const tPontoDesenhado& p = ks->Desenho.Pontos.front();
    l1.clear();
    ks->DescrevePontoGrafico(l1, l2, l3, p.X, 0.001L, p.Y, 0.001L);
    EXPECT_EQ(l1, QStringLiteral("Amostragem nº ") + p.Rotulo);
    EXPECT_TRUE(l2.startsWith(QStringLiteral("z = ")));
    EXPECT_TRUE(l3.startsWith(QStringLiteral("Prob(z) = ")));
}

TEST_F(Graficos, TitulosDoModoDescritivo) {
    AjustaPadrao();
    auto g = Grafico(TipoResiduosQuadraticos, 1);
    // Mode 1 speaks of deviations where mode 0 speaks of residuals. The item keeps both titles,
    // TituloD and TituloI, and the drawing takes the one of its mode.
    EXPECT_EQ(g->Desenho.Titulo, QStringLiteral("Desvios quadráticos"));
    EXPECT_EQ(g->Desenho.TituloY, QStringLiteral("Desvio quadrático"));
    EXPECT_EQ(g->TituloD, QStringLiteral("Desvios Quadráticos"));
    EXPECT_EQ(g->TituloI, QStringLiteral("Resíduos quadráticos"));
    auto s = Grafico(TipoGrafResiduosStudentizados, 1);
    EXPECT_EQ(s->Desenho.TituloX, QStringLiteral("Desvio deletado \"Studentizado\""));
    EXPECT_EQ(s->Desenho.Titulo, QStringLiteral("t[i] x t[-i]"));
}

TEST_F(Graficos, ComentariosSoComXOINC) {
    AjustaPadrao();
    auto g = Grafico(TipoResiduos);
    EXPECT_TRUE(Texto(*g).contains(QStringLiteral("homocedasticidade")));
    // Without the key the comment is written; the key has to be in the ini before the second chart
    // is created, as Grafico reads the settings before writing.
    ini->WriteBool(QStringLiteral("LRES~I"), QStringLiteral("XOINC"), false);
    auto h = Grafico(TipoResiduos);
    EXPECT_FALSE(Texto(*h).contains(QStringLiteral("homocedasticidade")));
}

// ---------------------------------------------------------------------------------------------------------------
// Coefficients of variation

TEST_F(Graficos, CoeficientesDeVariacaoDosValoresEmUso) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    // The sample standard deviation, with n - 1, as a percentage of the mean. The absolute value
    // keeps a negative mean from giving a negative bar.
    auto cv = [](const std::vector<long double>& v) {
        const long double n = v.size(), m = std::accumulate(v.begin(), v.end(), 0.0L) / n;
        long double q = 0;
        for (long double x : v) q += (x - m) * (x - m);
        return std::fabs(std::sqrt(q / (n - 1)) * 100 / m);
    };
    // The model transforms nothing, so the chart of transformed values and that of raw ones must
    // agree.
    for (int tipo : {TipoGraficoDistrVariaveis, TipoGrafDistrVariaveisNaoT}) {
        SCOPED_TRACE(tipo);
        auto g = Grafico(tipo);
        const tDesenhoDoGrafico& d = g->Desenho;
        ASSERT_EQ(d.Barras.size(), 2u);
        // The dependent variable is the lowest bar.
        EXPECT_TRUE(proximo(d.Barras[0].Valor, cv(r.y))) << double(d.Barras[0].Valor) << " " << double(cv(r.y));
        EXPECT_TRUE(proximo(d.Barras[1].Valor, cv(r.x)));
        EXPECT_EQ(d.Barras[0].Rotulo, QStringLiteral("Y"));
        const long double maior = std::max(cv(r.y), cv(r.x));
        // The axis ends at the next multiple of 10 strictly above the longest bar: about 59.5 here
        // gives 60, and a bar of exactly 60 would give 70.
        EXPECT_EQ(d.XMaximo, (std::trunc(maior / 10) + 1) * 10);
        EXPECT_EQ(d.YMaximo, 3);
    }
}

TEST_F(Graficos, VariavelDeMediaZeroVaiAoLimiteDaBarra) {
    // The regressor's values add up to 0, so its coefficient would divide by zero. The bar is held
    // at the largest 32-bit integer, and the axis ends there too, without going up to a multiple
    // of 10.
    AjustaAmostra({{-2, -1, 0, 1, 2, 3, -3}}, {1.5L, 2.1L, 2.9L, 4.2L, 5.1L, 5.8L, 0.2L}, {}, {});
    auto g = Grafico(TipoGraficoDistrVariaveis);
    const tDesenhoDoGrafico& d = g->Desenho;
    ASSERT_EQ(d.Barras.size(), 2u);
    EXPECT_EQ(d.Barras[1].Valor, 2147483647.0L);
    EXPECT_EQ(d.XMaximo, 2147483647.0L);
}

// ---------------------------------------------------------------------------------------------------------------
// Histogram and ogive

TEST_F(Graficos, ClassesSomamNEOgivaTerminaEmCem) {
    // Residuals whose smallest value plus C class widths may round below the largest one.
    AjustaAmostra({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                  {0.1L, 2.2L, 2.9L, 4.4L, 4.6L, 6.3L, 6.6L, 8.1L, 9.4L, 9.7L, 11.3L}, {}, {});
    const int n = sistema.NumeroDeAmostragens;
    auto h = Grafico(TipoHistograma);
    const tDesenhoDoGrafico& d = h->Desenho;
    ASSERT_EQ(int(d.Classes.size()), sistema.NumeroDeClasses);
    long double soma = 0;
    for (const auto& c : d.Classes) soma += c.Valor;
    // Each residual must fall into a class, the largest included, even if rounding leaves it just
    // past the upper edge of the last one.
    EXPECT_EQ(soma, n);
    EXPECT_EQ(d.XMaximo, sistema.NumeroDeClasses + 0.8L);
    // The normal curve in class units, against the residuals' own moments.
    long double media = 0, m2 = 0;
    // The system counts its residuals from 1 to n.
    for (int i = 1; i <= n; ++i) media += sistema.Residuos[i];
    media /= n;
    for (int i = 1; i <= n; ++i) m2 += (sistema.Residuos[i] - media) * (sistema.Residuos[i] - media);
    m2 /= n;
    // Each class is w / C wide, so a residual v stands at (v - smallest) * C / w on the class
    // scale: with residuals from -1 to 1 in 4 classes, 0 stands at 2. The variance takes the
    // square of that factor.
    const long double C = sistema.NumeroDeClasses, w = sistema.MaiorResiduo - sistema.MenorResiduo;
    EXPECT_TRUE(proximo(estado.CurvaNormalDoHistograma.Media, (media - sistema.MenorResiduo) * C / w));
    EXPECT_TRUE(proximo(estado.CurvaNormalDoHistograma.Variancia, m2 * C * C / (w * w)));
    const long double maior =
        std::max_element(d.Classes.begin(), d.Classes.end(), [](auto& a, auto& b) { return a.Valor < b.Valor; })->Valor;
    // The vertical axis leaves 2 units above the tallest class or the curve's Fator, whichever is
    // greater.
    EXPECT_TRUE(proximo(d.YMaximo, std::max(maior, estado.CurvaNormalDoHistograma.Fator) + 2));
    EXPECT_TRUE(Texto(*h).contains(QStringLiteral("Ocorrências")));

    auto o = Grafico(TipoOgiva);
    ASSERT_FALSE(o->Desenho.Classes.empty());
    // The ogive accumulates percentages, so the last class must close at exactly 100 and the marks
    // go in tens.
    EXPECT_EQ(o->Desenho.Classes.back().Valor, 100);
    EXPECT_EQ(o->Desenho.XMaximo, sistema.NumeroDeClasses + 1);
    EXPECT_EQ(o->Desenho.PassoY, 10);
    QString l1, l2, l3;
    // Tolerances of 0 are enough here, as the position 1 falls in a class and does not have to
    // meet a point.
    o->DescrevePontoGrafico(l1, l2, l3, 1, 0, 0.5L, 0);
    EXPECT_TRUE(l1.startsWith(QStringLiteral("Freq. ac.(%)(Classe nº 1) = "))) << l1.toStdString();
}

TEST(PassoDasClasses, ArredondaMetadesAoParENuncaZero) {
    // 25 / 10 gives 2 and 35 / 10 gives 4, as halves go to the even number. 3 / 10 would round to
    // 0 and is raised to 1, as marks must advance. With no divisions the maximum itself is the
    // step.
    const std::tuple<long double, int, long double> casos[] = {{100, 10, 10}, {3, 10, 1}, {25, 10, 2}, {35, 10, 4},
                                                               {15, 10, 2},   {7, 0, 7},  {0, 10, 1}};
    for (auto [maximo, divisoes, passo] : casos) EXPECT_EQ(PassoDasClasses(maximo, divisoes), passo) << double(maximo);
}

// ---------------------------------------------------------------------------------------------------------------
// Outliers

TEST_F(Graficos, OutliersComparacaoEstritaELinhasDentroDaFaixa) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    long double maior = 0;
    for (int i = 1; i <= sistema.NumeroDeAmostragens; ++i)
        maior = std::max(maior, std::fabs(sistema.ResiduoPadronizado(i)));
    estado.CriteriosAtivos.critSan = 0;
    // The limit is set to the largest standardised residual of the sample, so that the comparison
    // is tested right at its edge.
    estado.CriteriosAtivos.parmSanDPadrao = double(maior);
    auto g = Grafico(TipoGrafOutliers);
    auto* o = dynamic_cast<TIL_GrafOutliers*>(g.get());
    ASSERT_TRUE(o);
    // The element exactly at the limit is not beyond it (the limit is rounded to a double: compare by it).
    int esperado = 0;
    for (int i = 1; i <= sistema.NumeroDeAmostragens; ++i)
        if (std::fabs(sistema.ResiduoPadronizado(i)) > (long double)estado.CriteriosAtivos.parmSanDPadrao) ++esperado;
    EXPECT_EQ(o->NumeroOutliers, esperado);
    // Rounding the limit down to a double can leave the largest element just beyond it, and no
    // other.
    EXPECT_LE(o->NumeroOutliers, 1);
    // A limit line on the border or outside the range is not drawn, so any line present lies
    // strictly inside.
    for (const auto& l : o->Desenho.Linhas) {
        EXPECT_GT(l.Y1, o->Desenho.YMinimo);
        EXPECT_LT(l.Y1, o->Desenho.YMaximo);
    }
    estado.CriteriosAtivos.parmSanDPadrao = 0.5;
    auto h = Grafico(TipoGrafOutliers);
    o = dynamic_cast<TIL_GrafOutliers*>(h.get());
    // Counted from the independent fit and not from the system, so that the chart's count is
    // checked against another calculation. Here the lines at 0.5 and -0.5 both fit in the range.
    int alem = 0;
    for (long double e : r.e) alem += std::fabs(e / r.s) > 0.5L;
    EXPECT_EQ(o->NumeroOutliers, alem);
    EXPECT_EQ(o->Desenho.Linhas.size(), 2u);
    EXPECT_TRUE(Texto(*o).contains(QStringLiteral("elementos discrepantes. ")));
}

// The inferential mode sanitises by a multiple of the standard deviation whatever method the table stores: the
// outlier chart states, draws and counts that criterion, as the outlier table and the sanitation do.
TEST_F(Graficos, OutliersNoModoInferencialPeloDesvioPadrao) {
    AjustaPadrao();
    const Reta r = RetaDosUsados();
    // The three parameters differ, so a chart using that of another method would show a different
    // limit.
    estado.CriteriosAtivos.parmSanDPadrao = 1;
    estado.CriteriosAtivos.parmSanMedia = 30;
    estado.CriteriosAtivos.parmSanArley = 5;
    int alem = 0;
    for (long double e : r.e) alem += std::fabs(e / r.s) > 1;
    // With no element beyond the limit, the equal counts below would prove nothing.
    ASSERT_GT(alem, 0);
    for (const int metodo : {1, 2, 3}) {
        SCOPED_TRACE(metodo);
        estado.CriteriosAtivos.critSan = int16_t(metodo);
        auto g = Grafico(TipoGrafOutliers);
        auto* o = dynamic_cast<TIL_GrafOutliers*>(g.get());
        ASSERT_TRUE(o);
        EXPECT_EQ(o->LimiteOutliers, 1);
        EXPECT_EQ(o->NumeroOutliers, alem);
        const tDesenhoDoGrafico& d = g->Desenho;
        for (size_t i = 0; i < d.Pontos.size(); ++i)
            EXPECT_TRUE(proximo(d.Pontos[i].Y, sistema.ResiduoPadronizado(int(i) + 1)));
        for (const auto& l : d.Linhas) EXPECT_TRUE(proximo(std::fabs(l.Y1), 1));
        // The chart's text is read before the table is written, as the next writing replaces the
        // content of the document.
        const QString t = Texto(*g);
        EXPECT_TRUE(t.contains(QStringLiteral("o erro/(desvio padrão) dos resíduos. "))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("percentual"))) << t.toStdString();
        auto tabela = CriaItem(TipoOutliers, contexto);
        Escreve(*tabela);
        EXPECT_EQ(dynamic_cast<TIL_Outliers&>(*tabela).NumeroOutliers, o->NumeroOutliers);
        // The system's own count, the table and the chart must agree, as they state the same
        // criterion.
        EXPECT_EQ(sistema.ElementosForaDoLimite(MetodoDeSaneamento(sistema.Criterios(), sistema.ModalidadeDoSistema()),
                                                ParametroDeSaneamento(sistema)),
                  alem);
    }
}

// The percentage of a mean of 0 (values spread evenly round zero in the descriptive mode) draws the deviations
// normalised by the standard deviation, in a finite range, and no limit lines.
TEST_F(Graficos, OutliersPercentualComMediaNula) {
    // Set before the fit, as the sample has no regressors and is treated as plain values in this
    // mode.
    modalidade.Modalidade = 1;
    AjustaAmostra({}, {-3, -2, -1, 0, 1, 2, 3}, {}, {});
    ASSERT_TRUE(proximo(sistema.MediaDosResiduos, 0)) << double(sistema.MediaDosResiduos);
    estado.CriteriosAtivos.critSan = 1;
    estado.CriteriosAtivos.parmSanMedia = 30;
    auto g = Grafico(TipoGrafOutliers, 1);
    const tDesenhoDoGrafico& d = g->Desenho;
    EXPECT_TRUE(std::isfinite(d.YMinimo) && std::isfinite(d.YMaximo));
    // The normalised deviations stay within 1.5 on either side; a division by the mean of nearly 0
    // would make the range enormous.
    EXPECT_LT(d.YMaximo - d.YMinimo, 100);
    EXPECT_TRUE(d.Linhas.empty());
    ASSERT_EQ(d.Pontos.size(), 7u);
    for (size_t i = 0; i < d.Pontos.size(); ++i)
        EXPECT_TRUE(proximo(d.Pontos[i].Y, sistema.ResiduoPadronizado(int(i) + 1)));
    EXPECT_TRUE(Texto(*g).contains(QStringLiteral("o percentual acima ou abaixo do valor médio da amostra.")));
}

TEST_F(Graficos, OutliersContaSaneados) {
    AjustaPadrao();
    // Index 1 is the second row. The state changes after the fit, so the sample in the system
    // stays as it was and only the count of sanitised rows is affected.
    grade.estados[1] = {true, false, true};
    estado.CriteriosAtivos.critSan = 0;
    // A limit of 100 deviations leaves no element beyond it, so the sentence can only come from
    // the row already removed.
    estado.CriteriosAtivos.parmSanDPadrao = 100;
    auto g = Grafico(TipoGrafOutliers);
    EXPECT_EQ(dynamic_cast<TIL_GrafOutliers*>(g.get())->NumeroSaneados, 1);
    EXPECT_TRUE(
        Texto(*g).contains(QStringLiteral("O elemento discrepante foi removido  pelo saneamento automático. ")));
}

// The chart of raw variations takes its deviation from the mean: a price of 2^40 spread by eighths keeps every
// digit (the naive sum of squares loses them all in the squares of 2^40).
TEST_F(Graficos, VariacaoDosValoresBrutosSemPerdaDeDigitos) {
    const std::vector<long double> k{-3, -2, -1, 0, 1, 2, 3};
    std::vector<long double> x, y;
    const long double base = std::ldexp(1.0L, 40);
    for (size_t i = 0; i < k.size(); ++i) {
        // The half added to every other value keeps x from being a straight line in y, so the fit
        // leaves residuals.
        x.push_back(static_cast<long double>(i + 1) + static_cast<long double>(i % 2) * 0.5L);
        // Eighths are exact in binary, so the sheet holds these values without rounding. The
        // deviations add up to 0, which makes the mean exactly base and lets the expected
        // coefficient be worked out from k alone.
        y.push_back(base + k[i] / 8);
    }
    AjustaAmostra({x}, y, {}, {});
    long double q = 0;
    for (long double v : k) q += (v / 8) * (v / 8);
    const long double cv = std::sqrt(q / (k.size() - 1)) * 100 / base;
    auto g = Grafico(TipoGrafDistrVariaveisNaoT);
    ASSERT_EQ(g->Desenho.Barras.size(), 2u);
    // Minus the logarithm of the relative error is the number of digits that agree; an exact match
    // gives infinity and passes.
    EXPECT_GE(-std::log10(std::fabs(g->Desenho.Barras[0].Valor - cv) / cv), 15) << double(g->Desenho.Barras[0].Valor);
}

// A 90 dpi picture is drawn at 90 dpi.
TEST_F(Graficos, ImagemANoventaPontos) {
    AjustaPadrao();
    auto item = CriaItem(TipoResiduos, contexto);
    auto* g = dynamic_cast<tItemGrafico*>(item.get());
    g->FormatoGrafico.Resolucao = 90;
    Escreve(*item);
    ASSERT_EQ(ImagensNoDocumento(), 1);
    EXPECT_EQ(doc.imagens()[0].imagem.width(), tItemGrafico::PixelsDoTamanho(12, 90));
    // The default width of 12 cm gives 12 / 2.54 * 90 = 425.2 pixels.
    EXPECT_EQ(doc.imagens()[0].imagem.width(), 425);
}

// A scale in scientific notation (small residuals with no decimals) has its powers of ten raised: every label
// that holds one has its exponent's box above the base's baseline.
TEST_F(Graficos, ExpoentesDaEscalaElevados) {
    AjustaPadrao();
    auto item = CriaItem(TipoResiduos, contexto);
    auto* g = dynamic_cast<tItemGrafico*>(item.get());
    g->LeConfiguracoes();
    // Changed after the settings are read, which would otherwise restore the stored number of
    // decimals.
    g->FormatoGrafico.EixoY.Decimais = 0;
    Escreve(*item);
    ASSERT_EQ(g->Desenho.RotulosDasImagens.size(), 1u);
    int comExpoente = 0;
    for (const tLayoutRotulo& r : g->Desenho.RotulosDasImagens[0]) {
        const QString texto = r.Partes.Base + r.Partes.Expoente + r.Partes.Resto;
        SCOPED_TRACE(texto.toStdString());
        // Labels without a power of ten, such as a plain zero, have no exponent to check.
        if (!texto.contains(QStringLiteral("\u00D710"))) continue;
        ++comExpoente;
        ASSERT_TRUE(r.Partes.TemExpoente);
        EXPECT_FALSE(r.Partes.Expoente.isEmpty());
        // Vertical coordinates grow downward, so a smaller one is higher: the exponent's box ends
        // above the baseline of the base, and its own baseline is higher too.
        EXPECT_LT(r.Expoente.bottom(), r.LinhaDeBase);
        EXPECT_LT(r.LinhaDeBaseExpoente, r.LinhaDeBase);
    }
    // Makes sure that the loop did not pass merely by skipping every label.
    EXPECT_GT(comExpoente, 2);
}

// ---------------------------------------------------------------------------------------------------------------
// Degenerate samples

TEST_F(Graficos, SemModeloSoOAviso) {
    // Runs over the type numbers one by one, so the chart types have to remain consecutive between
    // these two.
    for (int tipo = TipoDispersao; tipo <= TipoGrafAutoCorrelacao; ++tipo) {
        SCOPED_TRACE(tipo);
        auto item = CriaItem(tipo, contexto);
        ASSERT_TRUE(item);
        // No sample was fitted. Each item is written in a mode it accepts, mode 0 if its Modos has
        // ModosI and mode 1 otherwise, so the notice comes from the absence of a model.
        Escreve(*item, (item->Modos & ModosI) ? 0 : 1);
        EXPECT_EQ(ImagensNoDocumento(), 0);
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Este item de relatório precisa")));
    }
}

TEST_F(Graficos, AmostraDeKMaisUmElementoDesenhaDepressa) {
    // Three elements and two coefficients leave one degree of freedom; without one element none is
    // left, so statistics that leave an element out divide by zero.
    AjustaAmostra({{1, 2, 4}}, {3, 5, 4}, {}, {});
    for (int tipo = TipoDispersao; tipo <= TipoGrafAutoCorrelacao; ++tipo) {
        SCOPED_TRACE(tipo);
        auto g = Grafico(tipo);
        // The count is 1 in every turn, as each writing starts from an emptied document.
        EXPECT_EQ(ImagensNoDocumento(), 1);
        const tDesenhoDoGrafico& d = g->Desenho;
        for (long double v : {d.XMinimo, d.XMaximo, d.YMinimo, d.YMaximo}) EXPECT_TRUE(std::isfinite(v));
        EXPECT_LT(d.XMaximo, 1e300L);
        EXPECT_LT(d.YMaximo, 1e300L);
    }
}

} // namespace

namespace {

// Charts over a sheet of the program's own (its variables keep 2 display decimals), where a value of a column is
// written as the sheet writes it: the statistics the charts state must not be.
class GraficosNaPlanilha : public AmostraDeAnalise {
protected:
    void SetUp() override {
        AmostraDeAnalise::SetUp();
        NumerosLongos();
    }
    // Fourteen digits leave room to ask for twelve correct ones, and without thousands dots a
    // number can be read back as it is written.
    void NumerosLongos() {
        estado.OpcoesRelatorio.NumDigitos = 14;
        estado.OpcoesRelatorio.NumDecimais = 14;
        estado.OpcoesRelatorio.NaoLimitarDecimais = true;
        estado.OpcoesRelatorio.ColocarPontosDeMilhar = false;
    }
    // Writes the item in the given mode and gives the text between antes and the next depois,
    // trimmed. If antes does not occur, the test fails and the result is empty.
    QString Escrito(int tipo, uint8_t modo, const QString& antes, QChar depois) {
        auto item = CriaItem(tipo, contexto);
        EXPECT_TRUE(item) << tipo;
        if (!item) return {};
        modalidade.Modalidade = modo;
        item->Modo = modo;
        item->LeConfiguracoes();
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(*item, 1, 0, modo);
        const QString t = TextoDe(item->Codigo);
        const qsizetype i = t.indexOf(antes);
        EXPECT_GE(i, 0) << t.toStdString();
        if (i < 0) return {};
        const qsizetype fim = t.indexOf(depois, i + antes.size());
        return t.mid(i + antes.size(), fim - i - antes.size()).trimmed();
    }
    // Dots are taken as thousands separators and removed. The value starts as not-a-number, which
    // fails any comparison of digits if nothing is read.
    static long double NumeroDoTexto(QString t) {
        t.remove(QLatin1Char('.'));
        long double v = NAN;
        GradeMemoria::leNumero(t, v);
        return v;
    }
    // Gives the number of digits that agree: 1.001 against 1 gives 3. Equal values return 99, as
    // the logarithm of 0 has no finite value, and esperado must not be 0.
    static long double Digitos(long double obtido, long double esperado) {
        if (obtido == esperado) return 99;
        return -std::log10(std::fabs(obtido - esperado) / std::fabs(esperado));
    }
};

// The mean of the transformed dependent is a statistic of its own scale: the mean of 1/Y, near 0,004, would read
// 0,00 in the dependent's display decimals; the sentence gives it by the report's digits.
TEST_F(GraficosNaPlanilha, MediaDaDependenteTransformadaNaFormaDoRelatorio) {
    const std::vector<long double> y{230, 390, 640, 770, 1210, 1360, 1640};
    // Transformation 8 of the dependent is the reciprocal, as the label [1/Y] shows; the regressor
    // keeps its values.
    Monta({{1, 2, 3, 4, 6, 7, 8}}, y, {8, 1});
    // The mean of the reciprocals, which is not the reciprocal of the mean, so the chart has to
    // average the transformed values.
    long double media = 0;
    for (long double v : y) media += 1 / v;
    media /= y.size();
    const QString valor =
        Escrito(TipoDispTransformada, 0, QStringLiteral("Valor médio de [1/Y] = "), QLatin1Char('\r'));
    EXPECT_GE(Digitos(NumeroDoTexto(valor), media), 12) << valor.toStdString();
}

// The half-width of the Chauvenet and Arley intervals of the outlier chart is a multiple of the standard deviation:
// the report's digits, not the dependent's display decimals.
TEST_F(GraficosNaPlanilha, OutliersIntervaloNaFormaDoRelatorio) {
    const std::vector<long double> y{10.213L, 11.744L, 9.402L, 12.937L, 10.118L, 8.861L, 11.359L};
    // Set before Monta, as this sample has no regressors either.
    modalidade.Modalidade = 1;
    Monta({}, y);
    for (const int metodo : {2, 3}) {
        SCOPED_TRACE(metodo);
        estado.CriteriosAtivos.critSan = int16_t(metodo);
        estado.CriteriosAtivos.parmSanArley = 5;
        const int n = sistema.NumeroDeAmostragens;
        // Both coefficients depend on the size of the sample, Arley's also on its parameter;
        // Chauvenet is method 2 and Arley method 3.
        const long double coeficiente =
            metodo == 2 ? CoeficienteChauvenet(n) : CoeficienteArley(n, estado.CriteriosAtivos.parmSanArley);
        const long double esperado = std::sqrt(sistema.Variancia()) * coeficiente;
        // The half-width stands between "±" and the closing parenthesis, so it is cut out by those
        // two marks and compared with the standard deviation times the coefficient.
        const QString valor = Escrito(TipoGrafOutliers, 1, QStringLiteral("(desvio padrão) (= ±"), QLatin1Char(')'));
        EXPECT_GE(Digitos(NumeroDoTexto(valor), esperado), 12) << valor.toStdString();
    }
}

} // namespace
