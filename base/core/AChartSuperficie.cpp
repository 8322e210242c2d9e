// The contour map and the surface of the chart: a function of two variables as coloured cells with a legend,
// or as coloured patches in an oblique projection with three labelled axes.
#include "base/core/AChart.h"

#include "base/core/Expoentes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Start value for the searches of a smallest and a largest value. If no finite sample turns up,
// the minimum stays above the maximum, and that is how both drawings detect that there is nothing
// to show.
constexpr long double kInicioMinimo = 1e38L;
// Sampling loops stop after this many steps whatever the arithmetic does with the increments.
constexpr int kMaximoDeAmostras = 100000;

uint8_t canal(TCor cor, int deslocamento) { return uint8_t((cor >> deslocamento) & 0xFF); }

struct tPonto3D {
    long double X, Y, Z;
};

// Ranges of the box plus the sines and cosines of the three angles, worked out once because
// Projeta runs for every corner of every patch. It is filled by position, so the order of the
// fields must match the initialiser in DesenhaSuperficie3D.
struct tProjecao {
    long double X1, Y1, X2, Y2, ZMin, ZMax;
    long double SenX, CosX, SenY, CosY, SenZ, CosZ;

    // Normalised box, turned about X, then Y, then Z, seen in perspective from far away.
    QPointF Projeta(long double x, long double y, long double z) const {
        constexpr long double D = 1000000.0L, centro = -1000000.0L;
        // Brings the data to a box of fixed size whatever its units: X runs from -100 to 100, Y
        // from -500 to -400 and Z from -100 to 0. The X and Y ranges must not be empty, which the
        // caller checks before building the projection.
        long double X = (x - X1) * 200 / (X2 - X1) - 100;
        long double Y = (y - Y1) * 100 / (Y2 - Y1) - 500;
        // A flat function has no height to normalise: it lies on the floor of the box.
        long double Z = ZMax != ZMin ? (z - ZMin) * 100 / (ZMax - ZMin) - 100 : -100;
        const long double Y1r = Y * CosX - Z * SenX;
        const long double Z1r = Y * SenX + Z * CosX;
        const long double X2r = X * CosY - Z1r * SenY;
        const long double Z2r = X * SenY + Z1r * CosY;
        const long double X3r = X2r * CosZ - Y1r * SenZ;
        const long double Y3r = X2r * SenZ + Y1r * CosZ;
        // The eye is so distant that the scaling stays close to 1: a depth of -500 gives 1000000 /
        // 999500, about 1.0005. Coordinates of the box stay in the hundreds after turning, so the
        // divisor does not come near zero.
        const long double f = D / (Y3r - centro);
        return QPointF(double(centro + f * (X3r - centro)), double(centro + f * (Z2r - centro)));
    }
};

} // namespace

TCor TAChart::CorDaRampa(long double V, long double VMin, long double VMax) const {
    const long double faixa = VMax - VMin;
    // A constant function sits at the low end of the ramp instead of dividing by a zero range.
    const long double fracao = (faixa != 0 && std::isfinite(faixa)) ? (V - VMin) / faixa : 0;
    TCor cor = 0;
    // Each byte of the colour is interpolated on its own. From 0xFF0000 to 0x0000FF at a fraction
    // of 0.2, the low byte rises from 0 to 51, the high byte falls from 255 to 204, and the result
    // is 0xCC0033.
    for (int d : {0, 8, 16}) {
        const int cmin = canal(CorMinima, d), cmax = canal(CorMaxima, d);
        const int c = cmin + ArredondaPixel((cmax - cmin) * fracao);
        cor |= TCor(c & 0xFF) << d;
    }
    return cor;
}

bool TAChart::DesenhaCurvasDeNivel(const TFuncaoChart2& Funcao, const QString& TituloDoMapa, long double X1,
                                   long double Y1, long double X2, long double Y2, void* Item,
                                   const TFormatadorLegenda& Formatador, const TFonte& FonteTitulo,
                                   const TFonte& FonteLegenda) {
    const int W = Width(), H = Height();
    // One cell for about 20 pixels of the control: a width of 400 gives 20 columns. A very small
    // control rounds to zero cells and is refused below, before dx and dy would divide by it.
    const int nx = ArredondaPixel(W / 20.0L), ny = ArredondaPixel(H / 20.0L);
    // The negated comparisons refuse NaN limits as well as empty or reversed ones, and the finite
    // tests refuse endless ranges.
    if (!Funcao || !(X1 < X2) || !(Y1 < Y2) || nx < 1 || ny < 1 || !std::isfinite(X2 - X1) || !std::isfinite(Y2 - Y1))
        return false;
    const long double dx = (X2 - X1) / nx, dy = (Y2 - Y1) / ny;

    // First pass: samples the cell corners, only to find the range of values. The colours depend
    // on it, so no cell can be painted before this pass is complete.
    long double vmin = kInicioMinimo, vmax = -kInicioMinimo;
    int n = 0;
    for (long double x = X1; x <= X2 && n < kMaximoDeAmostras; x += dx)
        for (long double y = Y1; y <= Y2 && n < kMaximoDeAmostras; y += dy, ++n) {
            const long double z = Funcao(x, y);
            if (!std::isfinite(z)) continue;
            vmin = std::min(vmin, z);
            vmax = std::max(vmax, z);
        }
    // Still ahead of any drawing, so a refused map leaves the picture as it was.
    if (vmin > vmax) return false;
    const long double faixa = vmax - vmin;

    // The start of the last cell is reached by repeated addition and may land just past the limit;
    // the closeness test keeps that cell from being lost.
    auto dentro = [](long double v, long double limite) { return v < limite || ValoresProximos(v, limite); };
    n = 0;
    for (long double x = X1; dentro(x, X2 - dx) && n < kMaximoDeAmostras; x += dx)
        for (long double y = Y1; dentro(y, Y2 - dy) && n < kMaximoDeAmostras; y += dy, ++n) {
            // The colour comes from the middle of the cell, while the range came from the corners.
            const long double z = Funcao(x + dx / 2, y + dy / 2);
            // The cell is left unpainted, and what was drawn there before shows through.
            if (!std::isfinite(z)) continue;
            DefinePincel(TPincel{CorDaRampa(z, vmin, vmax), bsSolid});
            FillRect(XParaPixel(x), YParaPixel(y), XParaPixel(x + dx), YParaPixel(y + dy) - 1);
        }

    // The cells are painted under the clip left by the caller's Desenha. Title and legend lie
    // below the plot, so the clip has to open first.
    Canvas.Corte = QRect(0, 0, W, H);
    DefinePincel(FundoLegendas);
    Canvas.Pen = MolduraChart;
    Canvas.Font = FonteTitulo;
    const int h = TextHeight(TituloDoMapa);
    // Pixels in a millimetre, from 25.4 mm to the inch: 96 / 25.4 rounds to 4.
    const int mm = ArredondaPixel(Resolucao / 25.4L);
    const int eb = MargemExtraBase;
    const int ME = MargemEsquerda(), MD = MargemDireita();
    EscreveComExpoente(QRect(QPoint(ME, H - eb - mm), QPoint(W, H)), FonteTitulo, TituloDoMapa, 0);

    // The legend hangs in the extra bottom margin, which the caller must make large enough before
    // Desenha. With a height of 400, a MargemExtraBase of 80 and a title 15 high, the strip runs
    // from 335 to 351 at 4 pixels per millimetre, and the numbers go below it.
    const int b0 = h + H - eb, b1 = h + H - eb + 4 * mm;
    DefinePincel(FundoLegendas);
    Canvas.Pen = MolduraChart;
    Rectangle(ME, b0, W - MD, b1);

    const long double passoValor = faixa / 20;
    // The 2 leaves out the border columns of the strip.
    const long double passoPixel = (W - MD - ME - 2) / 20.0L;
    long double x = ME + 1, v = vmin;
    int maisLargo = 0;
    auto formata = [&](long double valor) {
        QString texto;
        if (Formatador) Formatador(Item, texto, valor);
        return texto;
    };
    for (int i = 0; i < 20; ++i) {
        DefinePincel(TPincel{CorDaRampa(v + passoValor / 2, vmin, vmax), bsSolid});
        // Both edges are rounded from the same running position, so one band ends where the next
        // begins and no gap shows between them.
        FillRect(ArredondaPixel(x), b0 + 1, ArredondaPixel(x + passoPixel), b1 - 1);
        Canvas.Font = FonteLegenda;
        // Measured with the legend font while the bands are painted, because the number of labels
        // is chosen from the widest text.
        maisLargo = std::max(maisLargo, TextWidth(formata(v)));
        v += passoValor;
        x += passoPixel;
    }

    // Ten labels if they fit side by side, otherwise five: on a strip of 600 pixels a widest label
    // of 50 asks for 500 and gives ten, one of 70 asks for 700 and gives five.
    const int K = long(maisLargo) * 10 < W - ME - MD ? 10 : 5;
    const long double pixelK = (W - ME - MD) / (long double)K;
    const long double valorK = faixa / K;
    Canvas.Pen = MolduraChart;
    DefinePincel(FundoLegendas);
    x = ME;
    v = vmin;
    for (int i = 0; i < K; ++i) {
        const int R = ArredondaPixel(x);
        TracaLinha(R, b1, R, b1 + H / 32);
        // A box 200 pixels wide around the tick, with centred text, puts the number under its
        // mark.
        EscreveComExpoente(QRect(QPoint(R - 100, b1 + mm), QPoint(R + 100, H)), FonteLegenda, formata(v), 1);
        v += valorK;
        x += pixelK;
    }
    // After K steps x has reached the right edge of the strip; one pixel less puts the closing
    // mark on its last column.
    const int P = ArredondaPixel(x) - 1;
    Canvas.Pen = MolduraChart;
    TracaLinha(P, b1, P, b1 + mm);
    // The last label names the largest value sampled, whatever the steps added up to.
    EscreveComExpoente(QRect(QPoint(ArredondaPixel(x) - 100, b1 + mm), QPoint(ArredondaPixel(x) + 100, H)),
                       FonteLegenda, formata(vmax), 1);
    return true;
}

bool TAChart::DesenhaSuperficie3D(const TFuncaoChart2& Funcao, bool MostraEixos, long double X1, long double Y1,
                                  long double X2, long double Y2, long double AnguloX, long double AnguloY,
                                  long double AnguloZ, const QString& RotuloX, const QString& RotuloY,
                                  const QString& TituloZ, const TFonte& Fonte) {
    if (!Funcao || !(X1 < X2) || !(Y1 < Y2) || !std::isfinite(X2 - X1) || !std::isfinite(Y2 - Y1)) return false;
    // The surface is a net of 20 by 20 patches, whatever the size of the control.
    const long double dx = (X2 - X1) / 20, dy = (Y2 - Y1) / 20;
    long double zmin = kInicioMinimo, zmax = -kInicioMinimo;
    int n = 0;
    for (long double y = Y1; y < Y2 && n < kMaximoDeAmostras; y += dy)
        for (long double x = X1; x < X2 && n < kMaximoDeAmostras; x += dx, ++n) {
            const long double z = Funcao(x, y);
            if (!std::isfinite(z)) continue;
            zmin = std::min(zmin, z);
            zmax = std::max(zmax, z);
        }
    if (zmin > zmax) return false;

    // The angles are in radians, as std::sin and std::cos take them.
    const tProjecao proj{X1,
                         Y1,
                         X2,
                         Y2,
                         zmin,
                         zmax,
                         std::sin(AnguloX),
                         std::cos(AnguloX),
                         std::sin(AnguloY),
                         std::cos(AnguloY),
                         std::sin(AnguloZ),
                         std::cos(AnguloZ)};

    long double sxMin = kInicioMinimo, sxMax = -kInicioMinimo, syMin = kInicioMinimo, syMax = -kInicioMinimo;
    // The eight corners of the box are projected to learn how much room the turned box takes.
    for (long double x : {X1, X2})
        for (long double y : {Y1, Y2})
            for (long double z : {zmin, zmax}) {
                const QPointF s = proj.Projeta(x, y, z);
                sxMin = std::min<long double>(sxMin, s.x());
                sxMax = std::max<long double>(sxMax, s.x());
                syMin = std::min<long double>(syMin, s.y());
                syMax = std::max<long double>(syMax, s.y());
            }
    Canvas.Font = Fonte;
    const int h = TextHeight(QStringLiteral("Ag"));
    const long double Sx = sxMax - sxMin, Sy = syMax - syMin;
    // A factor of 0 (an empty range) leaves no room to keep for the labels.
    const long double folgaX = FatorX() != 0 ? std::fabs(h / FatorX()) : 0;
    const long double folgaY = FatorY() != 0 ? std::fabs(h / FatorY()) : 0;
    // From here on the chart's scale holds projected coordinates, not the caller's X and Y;
    // drawing by value afterwards needs its ranges set again. A box 200 wide gets 40 free on each
    // side, and the left and bottom get a text height more for the axis titles.
    DefineEscalas(sxMin - 0.2L * Sx - folgaX, syMin - 0.2L * Sy - folgaY, sxMax + 0.2L * Sx, syMax + 0.2L * Sy);

    const long double DX = (X2 - X1) / 10, DY = (Y2 - Y1) / 10, DZ = (zmax - zmin) / 10;
    // Valid only after DefineEscalas above, since it goes through the projection and then through
    // the new scale.
    auto pixel = [&](long double x, long double y, long double z) {
        const QPointF s = proj.Projeta(x, y, z);
        return QPoint(XParaPixel(s.x()), YParaPixel(s.y()));
    };
    Canvas.Pen = CanetaFuncao;
    Canvas.Pen.SetColor(0);
    Canvas.Pen.SetWidth(1);

    // Axes are painted before the patches, so the surface covers them where the two meet.
    if (MostraEixos) {
        Canvas.Font = Fonte;
        DefinePincel(FundoChart);
        // The axes stand a tenth of each range outside the box. A is the corner shared by the
        // height axis (to B) and the X axis (to C); the Y axis runs from C to E.
        const QPoint A = pixel(X1 - DX, Y2 + DY, zmin - DZ);
        const QPoint B = pixel(X1 - DX, Y2 + DY, zmax + DZ);
        const QPoint C = pixel(X2 + DX, Y2 + DY, zmin - DZ);
        const QPoint E = pixel(X2 + DX, Y1 - DY, zmin - DZ);
        auto marcas = [&](QPoint P, QPoint Q, int quantas) {
            const long double L = std::hypot((long double)(Q.x() - P.x()), (long double)(Q.y() - P.y()));
            // An axis seen end on shrinks to a point and has no direction for its marks; leaving
            // here also avoids dividing by zero.
            if (L == 0) return;
            // The axis direction turned by a right angle and cut to 3 pixels. A level axis from
            // (0, 0) to (100, 0) gives mx = 0 and my = -3, an upright mark 6 pixels long.
            const int mx = ArredondaPixel(3 * (Q.y() - P.y()) / L), my = -ArredondaPixel(3 * (Q.x() - P.x()) / L);
            // With five marks they fall at 0, 20, 40, 60 and 80 percent of the way from P; Q gets
            // none.
            for (int k = 0; k < quantas; ++k) {
                const int cx = P.x() + ArredondaPixel((long double)(Q.x() - P.x()) / quantas * k);
                const int cy = P.y() + ArredondaPixel((long double)(Q.y() - P.y()) / quantas * k);
                TracaLinha(cx - mx, cy - my, cx + mx, cy + my);
            }
        };
        TracaLinha(B.x(), B.y(), A.x(), A.y());
        marcas(B, A, 5);
        Canvas.Font = Fonte;
        EscreveTextoVertical(A.x() - 4 - TextWidth(TituloZ), (B.y() + A.y()) / 2, TituloZ, Fonte, true);

        TracaLinha(C.x(), C.y(), A.x(), A.y());
        marcas(C, A, 5);
        const int meioX = (C.x() + A.x()) / 2;
        EscreveComExpoente(QRect(QPoint(meioX - 100, A.y() + 4), QPoint(meioX + 100, Height())), Fonte, RotuloX, 1);

        TracaLinha(C.x(), C.y(), E.x(), E.y());
        marcas(E, C, 5);
        EscreveTextoInclinado((C.x() + E.x()) / 2 + 4, (C.y() + E.y()) / 2 + 4, E.x() + 4, E.y() + 4, RotuloY, Fonte,
                              true);
    }

    // Second pass. There is no depth test: patches are painted by rising y and, within that,
    // rising x, and a later one covers an earlier one. Changing the loop order changes which parts
    // of the surface are hidden.
    n = 0;
    for (long double y = Y1; y < Y2 && n < kMaximoDeAmostras; y += dy)
        for (long double x = X1; x < X2 && n < kMaximoDeAmostras; x += dx, ++n) {
            const long double z1 = Funcao(x, y), z2 = Funcao(x + dx, y), z3 = Funcao(x, y + dy),
                              z4 = Funcao(x + dx, y + dy);
            // One corner without a finite value drops the whole patch and leaves a hole there.
            if (!std::isfinite(z1) || !std::isfinite(z2) || !std::isfinite(z3) || !std::isfinite(z4)) continue;
            const QPoint P1 = pixel(x, y, z1), P2 = pixel(x + dx, y, z2), P3 = pixel(x, y + dy, z3),
                         P4 = pixel(x + dx, y + dy, z4);
            // The three parts run from 0 to 155, and the 100 added below keeps each within 100 to
            // 255, so no patch is too dark for its black outline. At 40 percent of the X range r
            // is 62 and the byte is 162. The third part follows the height and is fixed at 0 on a
            // flat function.
            const int r = ArredondaPixel((x - X1) * 155 / (X2 - X1));
            const int g = ArredondaPixel((y - Y1) * 155 / (Y2 - Y1));
            const int b = zmax != zmin ? ArredondaPixel((z1 - zmin) * 155 / (zmax - zmin)) : 0;
            Canvas.Pen.SetWidth(1);
            Canvas.Pen.SetColor(0);
            DefinePincel(TPincel{TCor(r + 100) | TCor(g + 100) << 8 | TCor(b + 100) << 16, bsSolid});
            // The corners go round the patch; with P3 before P4 the outline would cross itself.
            Polygon({P1, P2, P4, P3});
        }
    return true;
}
