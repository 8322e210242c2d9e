/*
 * Draws a measuring ruler and lets the mouse move the edges of its usable range and place, drag or
 * remove marks. Values, held in the current unit, become pixels through one factor built from
 * screen resolution, unit size and zoom percentage, which painting and mouse handling share, so
 * what is drawn is also what is hit. The ranges, marks, scroll position and drag flags are the
 * shared state: setters and mouse events change them, then ask for a repaint, and many also call
 * the change handler. A drag runs in order from hover, which sets the cursor, to press, which
 * reads that cursor, to move and release.
 */
#include "base/ui/Regua.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

// Milimetros is the unit's length and Subdivisoes its number of smallest steps. DivisorMedio
// places the medium ticks (2 gives halves, 4 gives quarters, 0 gives none), and MultiplicadorMaior
// scales the fraction tested for a long tick.
struct tDadosUnidade {
    long double Milimetros;
    int Subdivisoes;
    int DivisorMedio;
    int MultiplicadorMaior;
};

// The enum value indexes the table directly, so the rows must stay in the order of ctUnidade:
// units of 1 mm, 10 mm and 25.4 mm.
const tDadosUnidade& dados(ctUnidade u) {
    static const tDadosUnidade tabela[] = {{1, 1, 0, 10}, {10, 10, 2, 1}, {25.4L, 16, 4, 1}};
    return tabela[u];
}

// Both tolerances are in pixels, so the grab areas keep their size on screen at any zoom.
constexpr int kToleranciaBorda = 4;
constexpr int kToleranciaMarca = 2;

bool quaseInteiro(long double v) { return std::fabs(v) < 0.000001L || std::fabs(v - 1) < 0.000001L; }

} // namespace

// Rounds to hundredths and then drops the fraction with an integer division, so the result is a
// whole number: 2.999 gives 300 / 100 = 3, but 2.99 gives 299 / 100 = 2. This absorbs small
// floating-point errors that a plain truncation would turn into a full step. Negative values go
// towards zero.
long double TruncaCentesimos(long double x) {
    const long double r = std::nearbyintl(x * 100);
    // Beyond about 9.2e18 the conversion to long long would be undefined, so such values,
    // infinities and NaN give 0.
    if (!std::isfinite(r) || std::fabs(r) > 9e18L) return 0;
    return (long double)((long long)r / 100);
}

TRegua::TRegua(QWidget* Pai) : QFrame(Pai), FMarcas(std::make_unique<std::array<tMarcaRegua, NumeroDeMarcas>>()) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without tracking, Qt sends move events only while a button is down, and the resize cursor
    // that mousePressEvent depends on would not appear on hover.
    setMouseTracking(true);
    FCorFundoForaDasEscalas = palette().color(QPalette::Button);
    for (tMarcaRegua& m : *FMarcas) {
        m.Formato = FFormatoMarcas;
        m.Cor = FCorMarcas;
    }
    setAutoFillBackground(false);
}

int TRegua::dpi() const { return FDirecao == rHorizontal ? logicalDpiX() : logicalDpiY(); }

long double TRegua::PixelsPorUnidade() const { return dpi() * dados(FUnidade).Milimetros / 25.4L * FFatorEscala / 100; }

// The handler runs before the repaint is requested, so what it changes in the ruler is already in
// the next painting.
void TRegua::AvisaAlteracao() {
    if (FOnAlteraRegua) FOnAlteraRegua();
    update();
}

void TRegua::SetCorEscala(const QColor& c) {
    FCorEscala = c;
    update();
}

void TRegua::SetCorEscalaExtra(const QColor& c) {
    FCorEscalaExtra = c;
    update();
}

void TRegua::SetCorFundoEscalaExtra(const QColor& c) {
    FCorFundoEscalaExtra = c;
    update();
}

void TRegua::SetCorFundoForaDasEscalas(const QColor& c) {
    FCorFundoForaDasEscalas = c;
    update();
}

void TRegua::SetUsarMarcas(bool v) {
    FUsarMarcas = v;
    update();
}

void TRegua::SetDirecao(trDirecao v) {
    FDirecao = v;
    AvisaAlteracao();
}
void TRegua::SetUnidade(ctUnidade v) {
    FUnidade = v;
    AvisaAlteracao();
}
void TRegua::SetModoFonte(tModoFonte v) {
    FModoFonte = v;
    AvisaAlteracao();
}
void TRegua::SetPosition(int v) {
    FPosition = v;
    AvisaAlteracao();
}
void TRegua::SetMostrarNumeros(bool v) {
    FMostrarNumeros = v;
    AvisaAlteracao();
}
// The two "After" handlers run before the general change handler, with the new zoom already in
// place.
void TRegua::SetFatorEscala(long double v) {
    FFatorEscala = v;
    if (FAfterAlteraRegua) FAfterAlteraRegua();
    if (FAfterAlteraEscala) FAfterAlteraEscala();
    AvisaAlteracao();
}
void TRegua::SetCorFundoEscala(const QColor& c) {
    FCorFundoEscala = c;
    update();
}
void TRegua::SetMargemAntes(int v) {
    FMargemAntes = v;
    update();
}
// Overwrites the format of all marks, including one set individually through DefineMarca.
void TRegua::SetFormatoDefautltMarcas(tfmMarca v) {
    FFormatoMarcas = v;
    for (tMarcaRegua& m : *FMarcas) m.Formato = v;
    AvisaAlteracao();
}
void TRegua::SetCorDefautltMarcas(const QColor& c) {
    FCorMarcas = c;
    for (tMarcaRegua& m : *FMarcas) m.Cor = c;
    AvisaAlteracao();
}

// Snaps the value down to a subdivision: with 10 per unit, 2.37 becomes 23 / 10 = 2.3. A value at
// or past the end moves the end instead, so the scale does not turn around.
void TRegua::SetInicioEscala(long double v) {
    const int sub = dados(FUnidade).Subdivisoes;
    v = TruncaCentesimos(v * sub) / sub;
    if (v < FFimEscala)
        FInicioEscala = v;
    else
        FFimEscala = v;
    // The scale has to cover the usable range, so its start is pulled back to the usable start.
    if (FInicioEscalaUtil < FInicioEscala) FInicioEscala = FInicioEscalaUtil;
    AvisaAlteracao();
}

// A value at or below the start moves the start instead. Unlike SetInicioEscala, the value is not
// snapped to a subdivision.
void TRegua::SetFimEscala(long double v) {
    if (!(v > FInicioEscala))
        FInicioEscala = v;
    else
        FFimEscala = v;
    // Here the usable range gives way: with a usable end of 18, a scale end of 15 brings both to
    // 15.
    if (FFimEscalaUtil > FFimEscala) FFimEscalaUtil = FFimEscala;
    AvisaAlteracao();
}

// A start beyond the usable end becomes the new end: for a range of 2 to 10, the value 12 gives 2
// to 12. The scale is widened when the usable range grows out of it, and no change handler is
// called from here.
void TRegua::SetInicioEscalaUtil(long double v) {
    if (!(v > FFimEscalaUtil))
        FInicioEscalaUtil = v;
    else {
        SetFimEscalaUtil(v);
        return;
    }
    if (FInicioEscalaUtil < FInicioEscala) FInicioEscala = FInicioEscalaUtil;
    update();
}

void TRegua::SetFimEscalaUtil(long double v) {
    if (v < FInicioEscalaUtil) {
        SetInicioEscalaUtil(v);
        return;
    }
    FFimEscalaUtil = v;
    if (FFimEscalaUtil > FFimEscala) FFimEscala = FFimEscalaUtil;
    update();
}

// Indices start at 1 and are clamped, so 0 gives the first mark. The reference allows direct
// edits, but those do not repaint the ruler.
tMarcaRegua& TRegua::Marca(int Indice) { return (*FMarcas)[std::clamp(Indice, 1, NumeroDeMarcas) - 1]; }

// An index out of range is ignored here, not clamped as in Marca, so a wrong index does not
// overwrite the first or last mark.
void TRegua::DefineMarca(int Indice, const tMarcaRegua& M) {
    if (Indice < 1 || Indice > NumeroDeMarcas) return;
    (*FMarcas)[Indice - 1] = M;
    update();
}

int TRegua::QuantidadeMarcas() const {
    int n = 0;
    for (const tMarcaRegua& m : *FMarcas) n += m.Ativa;
    return n;
}

void TRegua::LimpaMarcas() {
    for (tMarcaRegua& m : *FMarcas) m.Ativa = false;
    update();
}

// Turns a window of 2 pixels on each side of the point into units and returns the 1-based number
// of the first active mark inside it, or -1. When marks overlap, the lowest number wins. Mark
// positions count from FMargemAntes, not from FInicioEscala, and this formula must agree with the
// ones that place, drag and paint marks.
int TRegua::marcaProxima(int p) const {
    const long double ppu = PixelsPorUnidade();
    if (!(ppu > 0)) return -1;
    const long double de = (p + FPosition - FMargemAntes - kToleranciaMarca) / ppu;
    const long double ate = (p + FPosition - FMargemAntes + kToleranciaMarca) / ppu;
    for (int i = 0; i < NumeroDeMarcas; ++i) {
        const tMarcaRegua& m = (*FMarcas)[i];
        if (m.Ativa && m.Posicao >= de && m.Posicao <= ate) return i + 1;
    }
    return -1;
}

int TRegua::MarcaNoPonto(const QPoint& Ponto) const { return marcaProxima(ao(Ponto)); }

// A mark under the point is switched off; otherwise the first inactive mark that is available is
// placed there. With none available no mark changes, yet the change handler still runs.
void TRegua::AlternaMarca(const QPoint& Ponto) {
    if (!FUsarMarcas) return;
    const long double ppu = PixelsPorUnidade();
    if (!(ppu > 0)) return;
    const int p = ao(Ponto);
    const int achada = marcaProxima(p);
    if (achada > 0)
        (*FMarcas)[achada - 1].Ativa = false;
    else
        for (tMarcaRegua& m : *FMarcas)
            if (!m.Ativa && m.Disponivel) {
                m.Posicao = (p + FPosition - FMargemAntes) / ppu;
                m.Ativa = true;
                break;
            }
    AvisaAlteracao();
}

// Spreads the ticks out when units are small on screen: at 37.8 pixels per unit with 10
// subdivisions, the step is 2 / 10 = 0.2 unit.
long double TRegua::PassoDosTracos() const {
    const long double ppu = PixelsPorUnidade();
    const int sub = dados(FUnidade).Subdivisoes;
    if (ppu < 20) return 4.0L / sub;
    if (ppu < 40) return 2.0L / sub;
    return 1.0L / sub;
}

int TRegua::UnidadesParaPixels(long double Valor) const { return int(std::nearbyintl(Valor * PixelsPorUnidade())); }

// Truncates to a subdivision, so it is not an exact inverse of UnidadesParaPixels: 100 pixels at
// 37.8 per unit are 2.65 units, which gives 2.6 with 10 subdivisions.
long double TRegua::PixelsParaUnidades(long double Pixels) const {
    const long double ppu = PixelsPorUnidade();
    if (!(ppu > 0)) return 0;
    const int sub = dados(FUnidade).Subdivisoes;
    return TruncaCentesimos(Pixels / ppu * sub) / sub;
}

// The scale start sits after the margin and the border, and scrolling by FPosition shifts
// everything back. The result may lie outside the widget, so painting clips it.
int TRegua::PixelDoValor(long double Valor) const {
    return FMargemAntes + borda() + int(std::nearbyintl((Valor - FInicioEscala) * PixelsPorUnidade())) - FPosition;
}
int TRegua::TamanhoEscalaPx() const { return UnidadesParaPixels(FFimEscala - FInicioEscala); }
int TRegua::InicioUtilPx() const { return PixelDoValor(FInicioEscalaUtil); }
int TRegua::TamanhoUtilPx() const { return UnidadesParaPixels(FFimEscalaUtil - FInicioEscalaUtil); }

// ---------------------------------------------------------------------------------------------------------------
void TRegua::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter c(this);
    const bool h = FDirecao == rHorizontal;
    const int t = espessura(), L = comprimento(), b = borda();
    // Empty or inverted stretches are skipped, which lets the calls below clip their ends without
    // checking whether anything is left to see.
    auto faixa = [&](int de, int ate, const QColor& cor) {
        if (ate <= de) return;
        c.fillRect(h ? QRect(de, b, ate - de, t - 2 * b) : QRect(b, de, t - 2 * b, ate - de), cor);
    };
    auto linhaDoMeio = [&](int de, int ate, const QColor& cor) {
        if (ate <= de) return;
        const int m = t / 2 + (h ? 2 : 4);
        c.fillRect(h ? QRect(de, m, ate - de, 2) : QRect(m, de, 2, ate - de), cor);
    };
    const int inicio = PixelDoValor(FInicioEscala), fim = PixelDoValor(FFimEscala);
    const int utilIni = PixelDoValor(FInicioEscalaUtil), utilFim = PixelDoValor(FFimEscalaUtil);
    faixa(b, std::min(inicio, L - b), FCorFundoForaDasEscalas);
    faixa(std::max(fim, b), L - b, FCorFundoForaDasEscalas);
    faixa(std::max(inicio, b), std::min(utilIni, L - b), FCorFundoEscalaExtra);
    faixa(std::max(utilFim, b), std::min(fim, L - b), FCorFundoEscalaExtra);
    linhaDoMeio(std::max(inicio, b), std::min(utilIni, L - b), FCorEscalaExtra);
    linhaDoMeio(std::max(utilFim, b), std::min(fim, L - b), FCorEscalaExtra);
    faixa(std::max(utilIni, b), std::min(utilFim, L - b), FCorFundoEscala);
    linhaDoMeio(std::max(utilIni, b), std::min(utilFim, L - b), FCorEscala);

    QFont f = font();
    if (FModoFonte == mfAuto) {
        // Tries one size above the current one until it no longer fits, leaving the last that did.
        // The size stays at 4 even if 5 is already too big, and the 72 limit ends the search on a
        // very large widget.
        int tamanho = 4;
        for (;; ++tamanho) {
            QFont g = f;
            g.setPointSize(tamanho + 1);
            const QFontMetrics fm(g, this);
            const bool cabe = h ? fm.height() < height() / 2 && fm.horizontalAdvance(QStringLiteral("10")) < width()
                                : fm.horizontalAdvance(QStringLiteral("90")) < width() / 2 && fm.height() < height();
            if (!cabe || tamanho > 72) break;
        }
        f.setPointSize(tamanho);
    }
    c.setFont(f);
    // A zoom of 0 has no scale to draw: the backgrounds are all there is.
    if (FFatorEscala == 0) return;
    const long double ppu = PixelsPorUnidade();
    if (!(ppu > 0)) return;
    const tDadosUnidade& u = dados(FUnidade);
    const long double q = PassoDosTracos();
    const long double tt = (FPosition - FMargemAntes - b) / ppu;
    // Starts at a multiple of the step at or just before the visible edge, so a scrolled ruler
    // does not walk through hidden ticks. With 37.8 pixels per unit, step 0.2, scale start 0, no
    // margin, border 2 and position 100, 98 / 37.8 = 2.59 units are hidden, so the loop starts at
    // 2.4, skips it at pixel -7 and draws 2.6 at pixel 0.
    long double s = tt >= 0 ? TruncaCentesimos((FInicioEscala + tt) / q) * q : TruncaCentesimos(FInicioEscala / q) * q;
    const QFontMetrics fm(f, this);
    // The counter bounds the loop when the step is too small to advance the value or the pixels.
    for (int guarda = 0; guarda < 100000; ++guarda) {
        const int v = PixelDoValor(s);
        if (v > L) break;
        if (v >= 0) {
            // Adding the step repeatedly builds up error; since 2.9999999 counts as 3 here, the
            // fraction stays near 0 and the tick is still seen as whole.
            const long double fr = s - TruncaCentesimos(s);
            const QColor cor = (FInicioEscalaUtil <= s && s <= FFimEscalaUtil) ? FCorEscala : FCorEscalaExtra;
            auto traco = [&](int largura, int de, int ate) {
                c.setPen(QPen(cor, largura, Qt::SolidLine, Qt::FlatCap));
                if (h)
                    c.drawLine(v, de, v, ate);
                else
                    c.drawLine(de, v, ate, v);
            };
            if (quaseInteiro(fr * u.MultiplicadorMaior)) {
                traco(2, 4, t - 4);
                if (FMostrarNumeros) {
                    const QString n = QString::number((long long)std::nearbyintl(s));
                    c.setPen(cor);
                    if (h)
                        c.drawText(v - 2 - fm.horizontalAdvance(n), b + fm.ascent(), n);
                    else
                        c.drawText(2 * b, v - 1 - fm.descent(), n);
                }
            } else {
                // With a divisor of 4, fractions of 0.25, 0.5 and 0.75 give whole numbers and so
                // medium ticks. With a divisor of 2 only 0.5 does, and a step of 0.2 never lands
                // on it.
                const long double g = fr * u.DivisorMedio;
                if (u.DivisorMedio && quaseInteiro(g - TruncaCentesimos(g)))
                    traco(1, 6, t - 6);
                else
                    traco(1, t / 2 + 2, t - 6);
            }
        }
        if (s + q > FFimEscala) break;
        s += q;
    }
    for (const tMarcaRegua& m : *FMarcas)
        if (m.Ativa) desenhaMarca(c, int(std::nearbyintl(m.Posicao * ppu + FMargemAntes)) - FPosition, m.Cor);
}

// The triangle's point and base swap places between the middle line and the far edge according to
// the format. The grey and white lines along one slanted side give it a raised look.
void TRegua::desenhaMarca(QPainter& c, int Pixel, const QColor& Cor) {
    if (FFormatoMarcas == fmNenhum) return;
    const bool h = FDirecao == rHorizontal;
    const int t = espessura();
    const int meio = t / 2 + (h ? 3 : 1), longe = t - 2, meiaBase = t / 4;
    const int ponta = FFormatoMarcas == fmTriangulo ? meio : longe;
    const int base = FFormatoMarcas == fmTriangulo ? longe : meio;
    // Takes the coordinate along the ruler first and the one across it second, so one set of
    // points serves both directions.
    auto pt = [&](int ao, int atravessado) { return h ? QPoint(ao, atravessado) : QPoint(atravessado, ao); };
    const QPoint tri[3] = {pt(Pixel, ponta), pt(Pixel - meiaBase, base), pt(Pixel + meiaBase, base)};
    c.setPen(QPen(Qt::black, 1));
    c.setBrush(Cor);
    c.drawPolygon(tri, 3);
    c.setPen(QColor(Qt::lightGray));
    c.drawLine(pt(Pixel, ponta + (ponta < base ? 1 : -1)), pt(Pixel - meiaBase + 1, base + (ponta < base ? -1 : 1)));
    c.setPen(Qt::white);
    c.drawLine(pt(Pixel, ponta + (ponta < base ? 2 : -2)), pt(Pixel - meiaBase + 2, base + (ponta < base ? -1 : 1)));
    c.setBrush(Qt::NoBrush);
}

// ---------------------------------------------------------------------------------------------------------------
void TRegua::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool h = FDirecao == rHorizontal;
    const bool metade = h ? p.y() < height() / 2 : p.x() < width() / 2;
    const int a = ao(p);
    const bool naBorda = std::abs(a - InicioUtilPx()) <= kToleranciaBorda ||
                         std::abs(a - (InicioUtilPx() + TamanhoUtilPx())) <= kToleranciaBorda;
    // The cursor is left alone during a drag. Edges respond only in the upper half, or the left
    // half when vertical, which leaves the other half free for grabbing marks even where one lies
    // on an edge.
    if (!FArrastaInicio && !FArrastaFim && FMarcaArrastada == 0)
        setCursor(metade && naBorda ? (h ? Qt::SizeHorCursor : Qt::SizeVerCursor) : Qt::ArrowCursor);
    if (FArrastaInicio || FArrastaFim)
        arrastaBordaUtil(a);
    else if (FMarcaArrastada > 0) {
        const long double ppu = PixelsPorUnidade();
        if (ppu > 0) (*FMarcas)[FMarcaArrastada - 1].Posicao = (a + FPosition - FMargemAntes) / ppu;
        if (FOnAlteraMarca) FOnAlteraMarca(FMarcaArrastada);
        update();
    }
}

void TRegua::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const int a = ao(p);
    const Qt::CursorShape redim = FDirecao == rHorizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    // The cursor chosen by the last move tells whether the pointer is over an edge, so changing
    // the cursor elsewhere would affect dragging. If both edges are within reach, the start wins.
    if (cursor().shape() == redim) {
        if (std::abs(a - InicioUtilPx()) <= kToleranciaBorda)
            FArrastaInicio = true;
        else if (std::abs(a - (InicioUtilPx() + TamanhoUtilPx())) <= kToleranciaBorda)
            FArrastaFim = true;
    }
    if (!FArrastaInicio && !FArrastaFim) {
        const int m = marcaProxima(a);
        FMarcaArrastada = m > 0 ? m : 0;
    }
}

void TRegua::mouseReleaseEvent(QMouseEvent* e) {
    if (FArrastaInicio || FArrastaFim) {
        // The flags are cleared before the handlers run, so they find the drag already finished.
        FArrastaInicio = FArrastaFim = false;
        if (FAfterAlteraRegua) FAfterAlteraRegua();
        if (FAfterAlteraMargens) FAfterAlteraMargens();
    }
    if (FMarcaArrastada > 0) {
        const long double ppu = PixelsPorUnidade();
        if (ppu > 0)
            (*FMarcas)[FMarcaArrastada - 1].Posicao = (ao(e->position().toPoint()) + FPosition - FMargemAntes) / ppu;
        // Zero means that no mark is being dragged. While the mark moves only FOnAlteraMarca is
        // called; the general change handler waits for this release.
        FMarcaArrastada = 0;
        setCursor(Qt::ArrowCursor);
        AvisaAlteracao();
        return;
    }
    setCursor(Qt::ArrowCursor);
    update();
}

void TRegua::mouseDoubleClickEvent(QMouseEvent* e) { AlternaMarca(e->position().toPoint()); }

void TRegua::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    update();
}

void TRegua::arrastaBordaUtil(int p) {
    const long double ppu = PixelsPorUnidade();
    if (!(ppu > 0)) return;
    const int sub = dados(FUnidade).Subdivisoes;
    if (FArrastaInicio) {
        // The distance is measured from where the edge is now, so movement smaller than a
        // subdivision is not lost: it adds up until a whole step is reached.
        long double f = TruncaCentesimos((p - InicioUtilPx()) / ppu * sub) / sub;
        if (f < 0 && f < FInicioEscala) f = -FInicioEscalaUtil;
        if (f != 0) {
            // The usable start keeps its value and the rest of the scale slides under it. Dragging
            // right by 1 turns a scale of -3 to 18 with usable 0 to 15 into -4 to 17 with usable 0
            // to 14, which moves the edge one unit to the right on screen.
            FInicioEscala -= f;
            FFimEscala -= f;
            FFimEscalaUtil -= f;
            if (FOnAlteraMargemInicio) FOnAlteraMargemInicio(FInicioEscalaUtil);
        }
    } else if (FArrastaFim) {
        // Keeps the usable end within both the widget and the scale; the next line then undoes
        // PixelDoValor, without snapping to a subdivision.
        p = std::min({p, comprimento(), PixelDoValor(FFimEscala)});
        FFimEscalaUtil = FInicioEscala + (p + FPosition - FMargemAntes - borda()) / ppu;
        if (FOnAlteraMargemFim) FOnAlteraMargemFim(FFimEscalaUtil);
    }
    AvisaAlteracao();
}
