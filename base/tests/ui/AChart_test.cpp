#include "base/core/AChart.h"
#include "base/ui/ImagemGrafica.h"

#include <QImage>
#include <QSet>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

bool escuro(QRgb c) { return qGray(c) < 100; }

// Columns of a row that hold a dark pixel.
int pixelsEscurosNaLinha(const QImage& img, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += escuro(img.pixel(x, y));
    return n;
}

QRect caixaEscura(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (escuro(img.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// The colour as a 16-bit bitmap keeps it.
QRgb em16Bits(int r, int g, int b) {
    QImage i(1, 1, QImage::Format_RGB16);
    i.fill(QColor(r, g, b));
    return i.pixel(0, 0);
}

QSet<QRgb> cores(const QImage& img) {
    QSet<QRgb> r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) r.insert(img.pixel(x, y));
    return r;
}

TFonte fonteDeTeste(int tamanho = 8) {
    TFonte f;
    f.Nome = QStringLiteral("DejaVu Sans");
    f.Tamanho = tamanho;
    return f;
}

void limpa(TAreaGrafica& a) {
    a.DefinePincel(TPincel{0xFFFFFF, bsSolid});
    a.Canvas.Corte = QRect();
    a.Canvas.Pen = TLinha();
    a.Rectangle(-1, -1, a.Width() + 1, a.Height() + 1);
}

} // namespace

TEST(AreaGrafica, NovaAreaMapeiaComMargensDeDez) {
    TAreaGrafica a;
    EXPECT_EQ(a.Width(), 60);
    EXPECT_EQ(a.Height(), 60);
    EXPECT_EQ(a.Imagem().size(), QSize(60, 60));
    EXPECT_EQ(a.Imagem().format(), QImage::Format_RGB16);
    EXPECT_NEAR(double(a.FatorX()), 0.39, 1e-15);
    EXPECT_NEAR(double(a.FatorY()), -0.39, 1e-15);
    EXPECT_EQ(a.XParaPixel(0), 11);
    EXPECT_EQ(a.XParaPixel(100), 50);
    EXPECT_EQ(a.YParaPixel(0), 49);
    EXPECT_EQ(a.YParaPixel(100), 10);
    // Halves go to the even neighbour: 0.39 x 50 = 19.5 rounds to 20.
    EXPECT_EQ(a.XParaPixel(50), 11 + 20);
}

TEST(AreaGrafica, LimitesEscalasETrocas) {
    TAreaGrafica a;
    a.SetXMinimo(150);
    EXPECT_EQ(a.XMinimo(), 100);
    EXPECT_EQ(a.XMaximo(), 150);
    a.SetYMaximo(-5);
    EXPECT_EQ(a.YMinimo(), -5);
    EXPECT_EQ(a.YMaximo(), 0);

    a.DefineLimites(200, 300, 100, 50);
    EXPECT_EQ(a.Left, 100);
    EXPECT_EQ(a.Top, 50);
    EXPECT_EQ(a.Width(), 101);
    EXPECT_EQ(a.Height(), 251);
    EXPECT_EQ(a.Imagem().size(), QSize(101, 251));

    a.DefineEscalas(5, 8, 1, 2);
    EXPECT_EQ(a.XMinimo(), 1);
    EXPECT_EQ(a.XMaximo(), 5);
    EXPECT_EQ(a.YMinimo(), 2);
    EXPECT_EQ(a.YMaximo(), 8);
    EXPECT_EQ(a.XParaPixel(1), 11);
    EXPECT_EQ(a.XParaPixel(5), 101 - 10);
    EXPECT_EQ(a.YParaPixel(8), 10);
}

TEST(AreaGrafica, CasosDegeneradosNaoEspelhamNemTransbordam) {
    TAreaGrafica a;
    // Smaller than its margins: everything lands on the margin instead of being drawn mirrored.
    a.DefineLimites(0, 0, 9, 9);
    EXPECT_EQ(a.FatorX(), 0);
    EXPECT_EQ(a.FatorY(), 0);
    EXPECT_EQ(a.XParaPixel(0), a.XParaPixel(100));
    // An empty range.
    a.DefineLimites(0, 0, 199, 199);
    a.DefineEscalas(3, 0, 3, 10);
    EXPECT_EQ(a.FatorX(), 0);
    EXPECT_EQ(a.XParaPixel(-1e9L), 11);
    // Values far past int stay far outside the picture, on the right side.
    a.DefineEscalas(0, 0, 1, 1);
    EXPECT_GT(a.XParaPixel(1e300L), 100000);
    EXPECT_LT(a.XParaPixel(-1e300L), -100000);
    EXPECT_LT(a.YParaPixel(1e300L), -100000);
    EXPECT_EQ(a.XParaPixel(std::numeric_limits<long double>::quiet_NaN()), 11);
    a.LinhaValores(-1e300L, -1e300L, 1e300L, 1e300L); // draws across, without hanging
}

TEST(AreaGrafica, TextoVerticalSobeAPartirDoPonto) {
    TAreaGrafica a;
    a.DefineLimites(0, 0, 199, 199);
    limpa(a);
    a.EscreveTextoVertical(100, 150, QStringLiteral("Horizontal"), fonteDeTeste(12), false);
    const QRect r = caixaEscura(a.Imagem());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GT(r.height(), 3 * r.width());
    // Reads upwards from the point: it lies above it and to its right.
    EXPECT_LE(r.bottom(), 151);
    EXPECT_GE(r.left(), 99);

    limpa(a);
    a.EscreveTextoVertical(100, 100, QStringLiteral("Horizontal"), fonteDeTeste(12), true);
    const QRect c = caixaEscura(a.Imagem());
    EXPECT_NEAR((c.top() + c.bottom()) / 2.0, 100, 4);
}

TEST(AreaGrafica, TextoInclinadoEscreveBaseEExpoenteSemORestante) {
    TAreaGrafica a;
    a.DefineLimites(0, 0, 299, 99);
    limpa(a);
    a.EscreveTextoInclinado(20, 50, 200, 50, QStringLiteral("m\u00AF\u00A82\u00AC mais palavras"), fonteDeTeste(14),
                            false);
    const QImage comResto = a.Imagem().copy();
    limpa(a);
    a.EscreveTextoInclinado(20, 50, 200, 50, QStringLiteral("m\u00AF\u00A82\u00AC"), fonteDeTeste(14), false);
    EXPECT_EQ(comResto, a.Imagem());
    // The exponent stands higher than the base.
    const QImage img = a.Imagem();
    limpa(a);
    a.EscreveTextoInclinado(20, 50, 200, 50, QStringLiteral("m"), fonteDeTeste(14), false);
    const QRect base = caixaEscura(a.Imagem());
    const QRect tudo = caixaEscura(img);
    EXPECT_LT(tudo.top(), base.top());
    EXPECT_GT(tudo.right(), base.right());
}

TEST(AChart, EscalasAutomaticasDeDezPassos) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.Desenha();
    for (const TEscalaChart* e : {&c.EscalaX, &c.EscalaY}) {
        EXPECT_EQ(e->Passo, 10);
        EXPECT_EQ(e->Inicio, 0);
    }
    QString t;
    c.EscalaY.FormataRotulo(t, 0);
    EXPECT_EQ(t, QStringLiteral("0.00"));
    c.EscalaY.FormataRotulo(t, 100);
    EXPECT_EQ(t, QStringLiteral("100.00"));
    RotuloUmaCasa(t, 1234.56L);
    EXPECT_EQ(t, QStringLiteral("1234.6"));
    RotuloSemCasas(t, -0.4L);
    EXPECT_EQ(t, QStringLiteral("0"));
    // Margins made room for the Y labels on the left.
    EXPECT_GT(c.MargemEsquerda(), c.MargemDireita());
}

TEST(AChart, ZeroExatoComecaNumMultiploDoPasso) {
    struct Caso {
        long double min, max, inicio;
    };
    for (const Caso& k : {Caso{-3.7L, 6, -3}, Caso{-3, 6, -2}, Caso{-4, 6, -4}, Caso{1, 6, 1}}) {
        SCOPED_TRACE(double(k.min));
        TAChart c;
        c.DefineLimites(0, 0, 399, 299);
        c.DefineEscalas(0, k.min, 10, k.max);
        c.EscalaY.Automatica = false;
        c.EscalaY.Passo = 1;
        c.EscalaY.ZeroExato = true;
        c.Desenha();
        EXPECT_EQ(c.EscalaY.Inicio, k.inicio);
    }
}

TEST(AChart, DivisoesLimitadasEEscalasOcultas) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.EscalaY.Divisoes = 800;
    c.EscalaX.Divisoes = 800;
    c.Desenha();
    EXPECT_EQ(c.EscalaY.Divisoes, 500);
    EXPECT_EQ(c.EscalaX.Divisoes, 100);

    TAChart d;
    d.DefineLimites(0, 0, 399, 299);
    d.EscalaX.Automatica = false;
    d.EscalaX.Passo = 0;
    d.Desenha();
    EXPECT_FALSE(d.EscalaX.MostraMarcas || d.EscalaX.MostraRotulos || d.EscalaX.MostraGrade);
}

// A manual step that cannot walk the range within the chart's bound of ticks is no step: the scale draws no mark,
// label or grid line instead of stepping through the range (or never leaving its start).
TEST(AChart, PassosQueNaoAvancamNaoMarcamAEscala) {
    struct Caso {
        long double passo, min, max;
    };
    for (const Caso& k : {Caso{1e-30L, 0, 100}, Caso{-5, 0, 100}, Caso{1, 1e30L, 1e30L + 1e16L},
                          Caso{std::numeric_limits<long double>::quiet_NaN(), 0, 1}}) {
        SCOPED_TRACE(double(k.passo));
        TAChart c;
        c.DefineLimites(0, 0, 399, 299);
        c.DefineEscalas(0, k.min, 10, k.max);
        c.EscalaY.Automatica = false;
        c.EscalaY.Passo = k.passo;
        c.Desenha();
        EXPECT_EQ(c.EscalaY.Passo, 0);
        EXPECT_FALSE(c.EscalaY.MostraMarcas || c.EscalaY.MostraRotulos || c.EscalaY.MostraGrade);
        EXPECT_TRUE(c.RotulosDasEscalas.empty());
    }
}

TEST(AChart, EscalaXApertadaMarcaPassosAlternados) {
    // Twenty steps whose labels cannot all fit: ticks and labels at every second step, or further apart where
    // labels at every second step would still run into each other; grid lines at all steps. The X labels, the
    // lowest of the picture, never overlap.
    const struct { int largura, marcas; } casos[] = {{400, 6}, {560, 9}, {1600, 19}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.largura);
        TAChart c;
        c.DefineLimites(0, 0, k.largura - 1, 299);
        c.EscalaX.Divisoes = 20;
        c.EscalaX.MostraGrade = false;
        c.EscalaY.MostraGrade = false;
        c.MolduraChart.SetColor(0);
        c.Desenha();
        const int yMin = c.YParaPixel(c.YMinimo());
        const int marcas =
            pixelsEscurosNaLinha(c.Imagem(), yMin + 2, c.XParaPixel(c.XMinimo()) + 1, c.XParaPixel(c.XMaximo()));
        EXPECT_EQ(marcas, k.marcas);
        int base = 0;
        for (const tLayoutRotulo& r : c.RotulosDasEscalas) base = std::max(base, r.Base.top());
        std::vector<QRect> x;
        for (const tLayoutRotulo& r : c.RotulosDasEscalas)
            if (r.Base.top() == base) x.push_back(r.Base.united(r.Expoente).united(r.Resto));
        EXPECT_GE(int(x.size()), k.marcas + 1) << "a label at each tick and at the start";
        for (size_t i = 1; i < x.size(); ++i) EXPECT_LT(x[i - 1].right(), x[i].left()) << i;
    }
}

TEST(AChart, LinhaLargaTracejadaViraLinhasFinas) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.Desenha();
    limpa(c);
    c.DesenhaLinha(0, 3, 10, 50, 90, 50, psDash);
    const int py = c.YParaPixel(50);
    const int x0 = c.XParaPixel(10), x1 = c.XParaPixel(90);
    for (int d : {-1, 0, 1}) {
        const int n = pixelsEscurosNaLinha(c.Imagem(), py + d, x0, x1);
        EXPECT_GT(n, (x1 - x0) / 3) << d;
        EXPECT_LT(n, x1 - x0 - 10) << d; // dashed: with gaps
    }
    EXPECT_EQ(pixelsEscurosNaLinha(c.Imagem(), py - 2, x0, x1), 0);
    EXPECT_EQ(pixelsEscurosNaLinha(c.Imagem(), py + 2, x0, x1), 0);

    limpa(c);
    c.DesenhaLinha(0, 3, 10, 50, 90, 50, psSolid);
    EXPECT_GE(pixelsEscurosNaLinha(c.Imagem(), py, x0, x1), x1 - x0 - 1);
    limpa(c);
    c.DesenhaLinha(0, 0, 10, 50, 90, 50, psSolid);
    c.DesenhaLinha(0, 2, 10, 50, 90, 50, psClear);
    EXPECT_TRUE(caixaEscura(c.Imagem()).isEmpty());
}

TEST(AChart, MarcadorSoRotuloECentrado) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.Desenha();
    limpa(c);
    c.TipoMarcador = 5;
    c.MostraRotuloMarcador = true;
    c.CorMarcador = 0x0000FF; // red: none of it may show
    c.DesenhaMarcador(QStringLiteral("Amostra"), 50, 50);
    const QRect r = caixaEscura(c.Imagem());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_NEAR((r.left() + r.right()) / 2.0, c.XParaPixel(50), 3);
    EXPECT_NEAR((r.top() + r.bottom()) / 2.0, c.YParaPixel(50), 4);
    for (QRgb cor : cores(c.Imagem())) EXPECT_FALSE(qRed(cor) > 200 && qGreen(cor) < 60) << std::hex << cor;

    limpa(c);
    c.TipoMarcador = 0;
    c.DesenhaMarcador(QStringLiteral("Amostra"), 50, 50);
    EXPECT_TRUE(cores(c.Imagem()).contains(em16Bits(255, 0, 0)));
}

TEST(AChart, FuncaoNumaSoColunaSoMoveACaneta) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.Desenha();
    limpa(c);
    c.DesenhaFuncao([](long double x) { return x; }, 50, 50.0001L);
    EXPECT_TRUE(caixaEscura(c.Imagem()).isEmpty());
    EXPECT_EQ(c.Canvas.Posicao, QPoint(c.XParaPixel(50), c.YParaPixel(50)));
}

TEST(AChart, FuncaoPulaValoresNaoFinitos) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.DefineEscalas(-1, -10, 1, 10);
    c.Desenha();
    limpa(c);
    c.DesenhaFuncao([](long double x) { return x < 0 ? std::numeric_limits<long double>::quiet_NaN() : x * 5; }, -1, 1);
    const QRect r = caixaEscura(c.Imagem());
    ASSERT_FALSE(r.isEmpty());
    // Nothing on the left half, where the function has no value.
    EXPECT_GE(r.left(), c.XParaPixel(0) - 1);
}

TEST(AChart, CurvasDeNivelLegendaDoMenorAoMaior) {
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.DefineEscalas(0, 0, 10, 10);
    c.Desenha();
    QList<long double> valores;
    int chamadas = 0;
    auto f = [&](long double x, long double y) {
        ++chamadas;
        return 3 + x * 2 + y;
    };
    ASSERT_TRUE(c.DesenhaCurvasDeNivel(
        f, QStringLiteral("Valor"), 0, 0, 10, 10, nullptr,
        [&](void*, QString& t, long double v) {
            valores.append(v);
            t = QString::number(double(v), 'f', 1);
        },
        fonteDeTeste(), fonteDeTeste()));
    // 400 x 300: a grid of 20 x 15 steps sampled at its 21 x 16 corners first.
    EXPECT_GE(chamadas, 21 * 16);
    // Twenty legend steps, then the ten ticks of the scale from 3 to 33, then the last one.
    ASSERT_EQ(valores.size(), 20 + 10 + 1);
    EXPECT_EQ(valores[20], 3);     // first tick: the smallest sample
    EXPECT_EQ(valores.last(), 33); // last tick: the largest
    // Both ends of the ramp appear: the smallest value's blue and the largest one's red.
    const QSet<QRgb> c2 = cores(c.Imagem());
    EXPECT_TRUE(c2.contains(em16Bits(0, 0, 255)));
    EXPECT_TRUE(c2.contains(em16Bits(255, 0, 0)));
}

TEST(AChart, EntradasDegeneradasVoltamLogo) {
    auto nan = [](long double, long double) { return std::numeric_limits<long double>::quiet_NaN(); };
    auto constante = [](long double, long double) { return 7.0L; };
    TAChart c;
    c.DefineLimites(0, 0, 399, 299);
    c.Desenha();
    const TFormatadorLegenda formata = [](void*, QString& t, long double v) { t = QString::number(double(v)); };
    EXPECT_FALSE(c.DesenhaCurvasDeNivel(nan, QString(), 0, 0, 1, 1, nullptr, formata, fonteDeTeste(), fonteDeTeste()));
    EXPECT_FALSE(
        c.DesenhaCurvasDeNivel(constante, QString(), 1, 0, 1, 1, nullptr, formata, fonteDeTeste(), fonteDeTeste()));
    EXPECT_TRUE(
        c.DesenhaCurvasDeNivel(constante, QString(), 0, 0, 1, 1, nullptr, formata, fonteDeTeste(), fonteDeTeste()));
    EXPECT_EQ(c.CorDaRampa(7, 7, 7), c.CorMinima);
    EXPECT_FALSE(c.DesenhaSuperficie3D(nan, true, 0, 0, 1, 1, 0, 0, 0, "x", "y", "z", fonteDeTeste()));
    EXPECT_TRUE(c.DesenhaSuperficie3D(constante, true, 0, 0, 1, 1, 0, 0, 0, "x", "y", "z", fonteDeTeste()));

    TAChart pequeno;
    pequeno.DefineLimites(0, 0, 9, 9);
    pequeno.Desenha();
    EXPECT_FALSE(pequeno.DesenhaCurvasDeNivel(constante, QString(), 0, 0, 1, 1, nullptr, formata, fonteDeTeste(),
                                              fonteDeTeste()));
    EXPECT_TRUE(pequeno.DesenhaSuperficie3D(constante, false, 0, 0, 1, 1, 0, 0, 0, "", "", "", fonteDeTeste()));
}

TEST(AChart, RampaDeCores) {
    TAChart c;
    EXPECT_EQ(c.CorDaRampa(0, 0, 10), 0xFF0000u);  // blue
    EXPECT_EQ(c.CorDaRampa(10, 0, 10), 0x0000FFu); // red
    // Halfway: red 0 + 127.5 rounds to 128, blue 255 - 127.5 to 255 - 128.
    EXPECT_EQ(c.CorDaRampa(5, 0, 10), 0x7F0080u);
}

TEST(AChart, SuperficieCoresEEixos) {
    // A gentle slope along Y keeps every row of patches several pixels tall in the default view: on a steep one
    // (x + 2y) the rows shrink to a sliver of 2 pixels, all outline and no fill, or not, by how the font's height
    // moves the scale by a pixel; the colours would then depend on the fonts of the machine.
    auto f = [](long double x, long double y) { return x + y / 10; };
    for (const QSize tamanho : {QSize(500, 400), QSize(420, 330), QSize(640, 480)}) {
        SCOPED_TRACE(tamanho.width());
        TAChart c;
        c.DefineLimites(0, 0, tamanho.width() - 1, tamanho.height() - 1);
        c.Desenha();
        ASSERT_TRUE(c.DesenhaSuperficie3D(f, false, 0, 0, 20, 20, 0, 0, 0, "X", "Y", "Z", fonteDeTeste()));
        const QSet<QRgb> c1 = cores(c.Imagem());
        // The patch at X1, Y1 with the smallest value is grey; the last column's red and the last row's green are
        // 247.
        EXPECT_TRUE(c1.contains(em16Bits(100, 100, 100)));
        bool vermelho247 = false, verde247 = false;
        for (QRgb k : c1) {
            vermelho247 |= qRed(k) == qRed(em16Bits(247, 0, 0)) && qGreen(k) < qGreen(em16Bits(0, 200, 0));
            verde247 |= qGreen(k) == qGreen(em16Bits(0, 247, 0)) && qRed(k) < qRed(em16Bits(200, 0, 0));
        }
        EXPECT_TRUE(vermelho247);
        EXPECT_TRUE(verde247);
    }
    TAChart c;
    c.DefineLimites(0, 0, 499, 399);
    c.Desenha();
    ASSERT_TRUE(c.DesenhaSuperficie3D(f, false, 0, 0, 20, 20, 0, 0, 0, "X", "Y", "Z", fonteDeTeste()));

    // Without axes the titles are not written.
    TAChart d;
    d.DefineLimites(0, 0, 499, 399);
    d.Desenha();
    d.DesenhaSuperficie3D(f, false, 0, 0, 20, 20, 0, 0, 0, "Título X", "Título Y", "Título Z", fonteDeTeste());
    EXPECT_EQ(c.Imagem(), d.Imagem());
    TAChart e;
    e.DefineLimites(0, 0, 499, 399);
    e.Desenha();
    e.DesenhaSuperficie3D(f, true, 0, 0, 20, 20, 0, 0, 0, "Título X", "Título Y", "Título Z", fonteDeTeste());
    EXPECT_NE(c.Imagem(), e.Imagem());
}

TEST(AChart, BordaAvisaMudancasDaCaneta) {
    TBorda b;
    int avisos = 0;
    b.OnChange = [&] { ++avisos; };
    b.SetColor(0x123456);
    b.SetWidth(3);
    b.SetStyle(psDot);
    b.SetMode(pmCopy);
    b.SetFormato(fArredondado);
    EXPECT_EQ(avisos, 4);
    EXPECT_EQ(b.Formato(), fArredondado);
    TBorda nova;
    EXPECT_TRUE(nova.Visivel);
    EXPECT_EQ(nova.RaioBorda, 30);
    EXPECT_EQ(nova.Width(), 1);
    EXPECT_EQ(nova.Style(), psSolid);
}

TEST(AChart, JanelaMostraOBitmap) {
    TAChart c;
    c.DefineLimites(10, 20, 209, 119);
    c.Desenha();
    TImagemGrafica w(c);
    EXPECT_EQ(w.geometry(), QRect(10, 20, 200, 100));
    const QImage mostrada = w.grab().toImage().convertToFormat(QImage::Format_RGB16);
    EXPECT_EQ(mostrada, c.Imagem());
}
