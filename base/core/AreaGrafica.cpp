/*
 * Paints lines, shapes and text onto an RGB16 QImage and maps chart values to its pixels. Size,
 * margins and value ranges meet in AtualizaEscalas, which recreates the bitmap when its size
 * changed and derives the two factors that XParaPixel and YParaPixel multiply by. SetBounds on its
 * own changes neither bitmap nor factors, so AtualizaEscalas has to follow it. Drawing goes
 * through Pinta, which opens a new painter per call and loads it from Canvas, so only what is
 * stored in Canvas lasts from one call to the next.
 */
#include "base/core/AreaGrafica.h"

#include "base/core/Expoentes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Far enough outside any picture, and far enough inside int that adding margins cannot overflow.
constexpr long double kLimitePixel = 1e9L;

QFont fonteQt(const TFonte& f, const QPaintDevice* dispositivo) {
    QFont q = f.ParaQFont();
    // Tied to the image, a size in points resolves at the image's resolution instead of the
    // screen's.
    if (dispositivo) q = QFont(q, dispositivo);
    return q;
}

} // namespace

int ArredondaPixel(long double v) {
    // std::clamp lets a NaN through, and converting it to int is undefined.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -kLimitePixel, kLimitePixel);
    // The default rounding mode sends halves to the even neighbour.
    return int(std::nearbyintl(v));
}

QPen CanetaQt(const TLinha& Caneta) {
    // Returning here keeps psClear out of the switch below, whose default would draw it solid.
    if (Caneta.Style() == psClear) return QPen(Qt::NoPen);
    QPen p(CorParaQColor(Caneta.Color()));
    p.setWidth(std::max(Caneta.Width(), 0));
    // A thin line leaves out its last pixel, as the charts' ticks and frames expect; wide ones end round.
    p.setCapStyle(Caneta.Width() <= 1 ? Qt::FlatCap : Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    switch (Caneta.Style()) {
    case psDash: p.setStyle(Qt::DashLine); break;
    case psDot: p.setStyle(Qt::DotLine); break;
    case psDashDot: p.setStyle(Qt::DashDotLine); break;
    case psDashDotDot: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

// ---------------------------------------------------------------------------------------------------------------
TLinha& TLinha::operator=(const TLinha& outra) {
    // The four fields are in place before the single notification, so a listener sees the finished
    // pen; self-assignment notifies nobody.
    if (this != &outra) {
        FColor = outra.FColor;
        FMode = outra.FMode;
        FStyle = outra.FStyle;
        FWidth = outra.FWidth;
        Changed();
    }
    return *this;
}

// Like the other setters, this notifies even when the value is unchanged, so a listener that sets
// the same pen again would recurse.
void TLinha::SetColor(TCor valor) {
    FColor = valor;
    Changed();
}
void TLinha::SetMode(TPenMode valor) {
    FMode = valor;
    Changed();
}
void TLinha::SetStyle(TPenStyle valor) {
    FStyle = valor;
    Changed();
}
void TLinha::SetWidth(int valor) {
    FWidth = valor;
    Changed();
}

// ---------------------------------------------------------------------------------------------------------------
TAreaGrafica::TAreaGrafica() {
    Borda.OnChange = [] {};
    // The size comes before the margins because the first margin setter already builds the bitmap
    // from it.
    FWidth = 60;
    FHeight = 60;
    DefinePincel(TPincel{0xFFFFFF, bsSolid});
    FXMinimo = FYMinimo = 0;
    FXMaximo = FYMaximo = 100;
    SetMargemEsquerda(10);
    SetMargemDireita(10);
    SetMargemTopo(10);
    SetMargemBase(10);
    AtualizaEscalas();
}

TAreaGrafica::~TAreaGrafica() = default;

void TAreaGrafica::SetBounds(int Esquerda, int Topo, int Largura, int Altura) {
    Left = Esquerda;
    Top = Topo;
    // A negative size becomes 0, which yields a null image that Pinta refuses to draw on.
    FWidth = std::max(Largura, 0);
    FHeight = std::max(Altura, 0);
}

void TAreaGrafica::SetDpi(int Dpi) {
    FDpi = Dpi > 0 ? Dpi : 96;
    // QImage stores dots per metre: 96 per inch is 96 / 0.0254, rounded to 3780.
    const int pontosPorMetro = int(std::lround(FDpi / 0.0254));
    FImagem.setDotsPerMeterX(pontosPorMetro);
    FImagem.setDotsPerMeterY(pontosPorMetro);
}

void TAreaGrafica::SetMargemEsquerda(uint16_t v) {
    FMargemEsquerda = v;
    AtualizaEscalas();
}
void TAreaGrafica::SetMargemDireita(uint16_t v) {
    FMargemDireita = v;
    AtualizaEscalas();
}
void TAreaGrafica::SetMargemTopo(uint16_t v) {
    FMargemTopo = v;
    AtualizaEscalas();
}
void TAreaGrafica::SetMargemBase(uint16_t v) {
    FMargemBase = v;
    AtualizaEscalas();
}

void TAreaGrafica::SetXMinimo(long double v) {
    FXMinimo = v;
    // The negated test is also true for a NaN. With a range of 0..100, writing 150 here leaves
    // 100..150. To move both ends use DefineEscalas: setting 200 and then 300 one at a time would
    // end at 100..300.
    if (!(FXMinimo <= FXMaximo)) std::swap(FXMinimo, FXMaximo);
    AtualizaEscalas();
}
void TAreaGrafica::SetXMaximo(long double v) {
    FXMaximo = v;
    if (!(FXMinimo <= FXMaximo)) std::swap(FXMinimo, FXMaximo);
    AtualizaEscalas();
}
void TAreaGrafica::SetYMinimo(long double v) {
    FYMinimo = v;
    if (!(FYMinimo <= FYMaximo)) std::swap(FYMinimo, FYMaximo);
    AtualizaEscalas();
}
void TAreaGrafica::SetYMaximo(long double v) {
    FYMaximo = v;
    if (!(FYMinimo <= FYMaximo)) std::swap(FYMinimo, FYMaximo);
    AtualizaEscalas();
}

void TAreaGrafica::AtualizaEscalas() {
    // A change of margin or range alone keeps the picture already drawn; a change of size discards
    // it.
    if (FImagem.width() != FWidth || FImagem.height() != FHeight) {
        FImagem = QImage(FWidth, FHeight, QImage::Format_RGB16);
        // A new QImage holds uninitialised pixels and the default resolution, hence the fill and
        // the SetDpi call.
        FImagem.fill(Qt::white);
        SetDpi(FDpi);
    }
    // An area smaller than its margins would give a factor of the wrong sign and draw the chart mirrored: it
    // maps every value onto the margin instead, as an empty range does.
    const long double largura = (long double)FWidth - FMargemEsquerda - FMargemDireita - 1;
    // Negative on purpose, because pixel rows grow downwards while values grow upwards. The
    // constructor's 60 x 60 area with margins of 10 and range 0..100 gives factors 0.39 and -0.39:
    // X runs from pixel 11 to 50, Y from 49 up to 10.
    const long double altura = (long double)FMargemTopo + FMargemBase - FHeight + 1;
    const long double faixaX = FXMaximo - FXMinimo;
    const long double faixaY = FYMaximo - FYMinimo;
    FFatorX = (faixaX != 0 && largura >= 0) ? largura / faixaX : 0;
    FFatorY = (faixaY != 0 && altura <= 0) ? altura / faixaY : 0;
    // A NaN limit, or a range so small that the quotient overflows, ends up as factor 0 too.
    if (!std::isfinite(FFatorX)) FFatorX = 0;
    if (!std::isfinite(FFatorY)) FFatorY = 0;
}

int TAreaGrafica::XParaPixel(long double X) const {
    return ArredondaPixel((X - FXMinimo) * FFatorX) + FMargemEsquerda + 1;
}

int TAreaGrafica::YParaPixel(long double Y) const {
    // The height is added before rounding, so ties depend on the parity of the sum: -0.5 with
    // height 61 gives 60, while rounding first would give 61.
    return ArredondaPixel((Y - FYMinimo) * FFatorY + FHeight) - FMargemBase - 1;
}

void TAreaGrafica::DefineLimites(int X1, int Y1, int X2, int Y2) {
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    // Both corners belong to the area, hence the + 1: 10 to 19 is 10 pixels wide.
    SetBounds(X1, Y1, X2 - X1 + 1, Y2 - Y1 + 1);
    AtualizaEscalas();
}

void TAreaGrafica::DefineEscalas(long double X1, long double Y1, long double X2, long double Y2) {
    if (!(X1 <= X2)) std::swap(X1, X2);
    if (!(Y1 <= Y2)) std::swap(Y1, Y2);
    FXMinimo = X1;
    FYMinimo = Y1;
    FXMaximo = X2;
    FYMaximo = Y2;
    AtualizaEscalas();
}

// ---------------------------------------------------------------------------------------------------------------
void TAreaGrafica::DefinePincel(const TPincel& Pincel) {
    Canvas.Brush = Pincel;
    Canvas.ModoDeFundo = Pincel.Style == bsClear ? ModoFundoTransparente : ModoFundoOpaco;
}

// Desenho may change the painter freely, since it is discarded afterwards, but must not call Pinta
// or a drawing method again: an image accepts one active painter at a time.
void TAreaGrafica::Pinta(const std::function<void(QPainter&)>& Desenho) {
    if (FImagem.isNull()) return;
    QPainter p(&FImagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (!Canvas.Corte.isEmpty()) p.setClipRect(Canvas.Corte);
    p.setPen(CanetaQt(Canvas.Pen));
    p.setBrush(Canvas.Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(CorParaQColor(Canvas.Brush.Color)));
    p.setBackground(QBrush(CorParaQColor(Canvas.Brush.Color)));
    p.setBackgroundMode(Canvas.ModoDeFundo == ModoFundoOpaco ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setFont(fonteQt(Canvas.Font, &FImagem));
    Desenho(p);
}

void TAreaGrafica::LineTo(int X, int Y) {
    const QPoint de = Canvas.Posicao;
    const QPoint ate(X, Y);
    // The position moves even when nothing is drawn, so a following LineTo starts from the right
    // point.
    Canvas.Posicao = ate;
    if (Canvas.Pen.Style() == psClear || de == ate) return;
    Pinta([&](QPainter& p) {
        // An opaque background would fill the gaps of a dashed line with the brush colour.
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawLine(de, ate);
    });
}

void TAreaGrafica::Rectangle(int X1, int Y1, int X2, int Y2) {
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
    Pinta([&](QPainter& p) {
        if (Canvas.Brush.Style != bsClear) p.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), p.brush());
        if (Canvas.Pen.Style() != psClear) {
            p.setBrush(Qt::NoBrush);
            p.setBackgroundMode(Qt::TransparentMode);
            // drawRect with a one-pixel pen covers one pixel more than its width. For 0 to 10 the
            // fill takes pixels 0..9, and a width of 9 puts the outline on those same pixels.
            p.drawRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
        }
    });
}

void TAreaGrafica::FillRect(int X1, int Y1, int X2, int Y2) {
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    if (X2 == X1 || Y2 == Y1 || Canvas.Brush.Style == bsClear) return;
    Pinta([&](QPainter& p) { p.fillRect(QRect(X1, Y1, X2 - X1, Y2 - Y1), p.brush()); });
}

void TAreaGrafica::Ellipse(int X1, int Y1, int X2, int Y2) {
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    Pinta([&](QPainter& p) {
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawEllipse(QRect(X1, Y1, std::max(X2 - X1 - 1, 0), std::max(Y2 - Y1 - 1, 0)));
    });
}

void TAreaGrafica::Polygon(const QList<QPoint>& Pontos) {
    if (Pontos.size() < 2) return;
    Pinta([&](QPainter& p) {
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawPolygon(Pontos.data(), int(Pontos.size()));
    });
}

void TAreaGrafica::TextOut(int X, int Y, const QString& Texto) {
    if (Texto.isEmpty()) return;
    Pinta([&](QPainter& p) {
        p.setPen(CorParaQColor(Canvas.Font.Cor));
        // drawText places the baseline, so the ascent is added to make Y the top of the text.
        p.drawText(X, Y + QFontMetrics(p.font(), &FImagem).ascent(), Texto);
    });
}

int TAreaGrafica::TextWidth(const QString& Texto) const {
    // Measured with the same font and device that Pinta uses, so the width agrees with what is
    // drawn.
    return QFontMetrics(fonteQt(Canvas.Font, &FImagem), &FImagem).horizontalAdvance(Texto);
}

// An empty text takes no height, so a title that is not there leaves only its gap.
int TAreaGrafica::TextHeight(const QString& Texto) const {
    if (Texto.isEmpty()) return 0;
    return QFontMetrics(fonteQt(Canvas.Font, &FImagem), &FImagem).height();
}

// ---------------------------------------------------------------------------------------------------------------
void TAreaGrafica::LinhaValores(long double X1, long double Y1, long double X2, long double Y2) {
    MoveTo(XParaPixel(X1), YParaPixel(Y1));
    LineTo(XParaPixel(X2), YParaPixel(Y2));
}

void TAreaGrafica::TracaLinha(int X1, int Y1, int X2, int Y2) {
    MoveTo(X1, Y1);
    LineTo(X2, Y2);
}

// The second point gives only the direction; its distance is ignored. Text starts at (X1, Y1), or
// has its middle there along that direction when Centrado. On return Canvas.Font is left as Fonte.
void TAreaGrafica::EscreveTextoInclinado(int X1, int Y1, int X2, int Y2, const QString& Texto, const TFonte& Fonte,
                                         bool Centrado) {
    const long double pi = std::numbers::pi_v<long double>;
    long double a;
    if (X1 == X2)
        a = Y2 < Y1 ? -pi / 2 : pi / 2;
    else {
        a = std::atan((long double)(Y2 - Y1) / (long double)(X2 - X1));
        // atan covers only half a turn, so leftward directions need the other half added.
        if (X2 < X1) a += pi;
    }
    const long double C = std::cos(a), S = std::sin(a);
    const tPalavraExpoente partes = SeparaExpoente(Texto);

    // TextHeight and TextWidth measure with Canvas.Font, so it has to be switched before each
    // measurement.
    Canvas.Font = Fonte;
    const int s = Fonte.Tamanho;
    const int sup = int(std::nearbyint(s * 0.8));
    // Serves to raise the exponent by a third of it: a font height of 15 gives 18, a shift of 6
    // pixels.
    const int t = int(std::nearbyint(1.2 * TextHeight(QStringLiteral("Ag"))));
    const int b = TextWidth(partes.Base);
    int w = b;
    TFonte pequena = Fonte;
    pequena.Tamanho = sup;
    if (partes.TemExpoente) {
        Canvas.Font = pequena;
        w += TextWidth(partes.Expoente);
        Canvas.Font = Fonte;
    }
    long double px = X1, py = Y1;
    if (Centrado) {
        px = X1 - w * C / 2;
        py = Y1 - w * S / 2;
    }
    // The angle a grows clockwise because Y points down, while the escapement grows anticlockwise:
    // -pi / 2 becomes 90.
    const int e = -ArredondaPixel(a * 180 / pi);
    EscreveTextoRotacionado(ArredondaPixel(px), ArredondaPixel(py), partes.Base, Fonte, e);
    if (partes.TemExpoente) {
        px += b * C;
        py += b * S;
        Canvas.Font = pequena;
        // (S, -C) is perpendicular to the text, towards its top: straight up for horizontal text,
        // to the left for text reading upwards.
        EscreveTextoRotacionado(ArredondaPixel(px + t / 3.0L * S), ArredondaPixel(py - t / 3.0L * C), partes.Expoente,
                                pequena, e);
        Canvas.Font = Fonte;
    }
}

void TAreaGrafica::EscreveTextoVertical(int X, int Y, const QString& Texto, const TFonte& Fonte, bool Centrado) {
    // The 100 only has to put the second point above the first, which makes the text read from
    // bottom to top.
    EscreveTextoInclinado(X, Y, X, Y - 100, Texto, Fonte, Centrado);
}

void TAreaGrafica::EscreveTextoRotacionado(int X, int Y, const QString& Texto, const TFonte& Fonte, int Escapamento) {
    if (Texto.isEmpty()) return;
    Pinta([&](QPainter& p) {
        const QFont f = fonteQt(Fonte, &FImagem);
        const QFontMetrics fm(f, &FImagem);
        p.setFont(f);
        p.setPen(CorParaQColor(Fonte.Cor));
        // Moving the origin first makes the text's top-left corner the pivot of the rotation.
        p.translate(X, Y);
        // The escapement turns the text anticlockwise on the screen; QPainter turns clockwise.
        p.rotate(-Escapamento);
        if (ModoFundoTextoRotacionado == ModoFundoOpaco)
            p.fillRect(QRect(0, 0, fm.horizontalAdvance(Texto), fm.height()), CorParaQColor(Canvas.Brush.Color));
        // The background was decided just above; the mode Pinta took from Canvas must not paint a
        // second one.
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(0, fm.ascent(), Texto);
    });
}
