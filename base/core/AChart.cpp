/*
 * Lays out and paints a two-axis chart, then offers the calls that put series on it. Desenha fixes
 * the order: the scale steps come first, the margins are measured from the labels those steps
 * give, and the frame, titles and scales are placed from the margins. It ends with the canvas
 * clipped to the plot, so series calls belong after it; they turn values into pixels with
 * XParaPixel and YParaPixel. Canvas is shared working state: measuring or drawing text changes its
 * font, and some steps rely on the font, pen or clip an earlier one left. Tick loops run through
 * percorre, which bounds their length.
 */
#include "base/core/AChart.h"

#include "base/core/Expoentes.h"
#include "base/core/Troca.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

int arredonda(long double v) { return ArredondaPixel(v); }

QString fixo(long double valor, int casas) {
    // The platform's plain fixed-point conversion: "." and no thousands separator; -0 reads as 0.
    QString t = QString::number(double(valor), 'f', casas);
    // Drops the sign only when nothing but zeros and the point follow it: -0.004 with two places
    // becomes "-0.00" and then "0.00", while "-0.01" still has its 1 and stays negative.
    if (t.startsWith(QLatin1Char('-')) && t.mid(1).remove(QLatin1Char('0')).remove(QLatin1Char('.')).isEmpty())
        t.remove(0, 1);
    return t;
}

// A program without a GUI application object, or one with no screen, gets 96, so a chart can still
// be built and measured there.
int resolucaoDaTela() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* tela = QGuiApplication::primaryScreen()) return int(std::lround(tela->logicalDotsPerInch()));
    return 96;
}

// 32-bit dash masks of the function plot, read from the most significant bit.
uint32_t mascaraDoEstilo(TPenStyle estilo) {
    // DesenhaFuncao spends one bit for each pixel column. With psDash the columns run twelve
    // drawn, four blank, twelve drawn, four blank, and then the mask starts again.
    switch (estilo) {
    case psSolid: return 0xFFFFFFFFu;
    case psDash: return 0xFFF0FFF0u;
    case psDot: return 0xF0F0F0F0u;
    case psDashDot: return 0xFFFF0FF0u;
    case psDashDotDot: return 0x00003BC4u;
    case psClear: return 0;
    default: return 0xFFFFFFFFu;
    }
}

} // namespace

void RotuloDuasCasas(QString& Texto, long double Valor) { Texto = fixo(Valor, 2); }
void RotuloUmaCasa(QString& Texto, long double Valor) { Texto = fixo(Valor, 1); }
void RotuloSemCasas(QString& Texto, long double Valor) { Texto = fixo(Valor, 0); }

bool ValoresProximos(long double V, long double R) {
    if (R == 0) return V == 0;
    return std::fabs((V - R) / R) <= 0.01L;
}

TEscalaChart::TEscalaChart() {
    CanetaGrade.SetColor(0xFFFFFF);
    CanetaEixo.SetColor(0);
    CanetaEixo.SetStyle(psSolid);
    CanetaEixo.SetWidth(2);
}

// ---------------------------------------------------------------------------------------------------------------
TAChart::TAChart() {
    Resolucao = resolucaoDaTela();
    MolduraChart.OnChange = [] {};
    // The whole control may be painted until CortaNoGrafico narrows the clip to the plot.
    Canvas.Corte = QRect(0, 0, Width(), Height());
    PreencheRegistroFonte(FonteMarcador, QStringLiteral("Arial"), 8, 0, 0, 0xFFFFFF, 0, 0);
}

// Leaves Fonte selected on the canvas, as LarguraTexto does. Code that measures or writes
// afterwards must select its own font unless it wants this one.
int TAChart::AlturaTexto(const QString& Texto, const TFonte& Fonte) {
    Canvas.Font = Fonte;
    return TextHeight(Texto);
}

int TAChart::LarguraTexto(const QString& Texto, const TFonte& Fonte) {
    Canvas.Font = Fonte;
    return TextWidth(Texto);
}

void TAChart::UsaFonteDoMarcador() {
    TFonte fonte;
    RegistroParaFonte(fonte, FonteMarcador);
    Canvas.Font = fonte;
}

void TAChart::CortaNoGrafico() {
    // Both corners belong to a QRect built from two points, hence the 1 and the 2. With a width of
    // 400 and side margins of 50 and 20, the frame is drawn from 50 to 380 and the clip keeps
    // columns 51 to 378, so series do not paint over the frame.
    Canvas.Corte = QRect(QPoint(MargemEsquerda() + 1, MargemTopo() + 1),
                         QPoint(Width() - MargemDireita() - 2, Height() - MargemBase() - 2));
}

void TAChart::EscreveComExpoente(const QRect& Retangulo, const TFonte& Fonte, const QString& Texto,
                                 uint8_t Alinhamento) {
    Canvas.Font = Fonte;
    Pinta([&](QPainter& p) { EscreveTextoComExpoente(p, Retangulo, Fonte, Texto, Alinhamento); });
}

void TAChart::EscreveRotulo(int X, int Y, int Direita, const TFonte& Fonte, const QString& Texto, uint8_t Alinhamento) {
    Canvas.Font = Fonte;
    Pinta([&](QPainter& p) {
        // The layout is stored inside the paint callback, in the order the labels are drawn, which
        // is what lets RotulosDasEscalas be read as Y labels first and X labels after.
        RotulosDasEscalas.push_back(DesenhaRotuloComExpoente(p, {X, Y, Direita}, Fonte, Texto, Alinhamento));
    });
}

// ---------------------------------------------------------------------------------------------------------------
void TAChart::Desenha() {
    // Without this the list would grow with each redraw and mix old label positions with new ones.
    RotulosDasEscalas.clear();
    // The previous run ended with the clip on the plot; titles and labels lie outside it and would
    // be cut away on a redraw.
    Canvas.Corte = QRect(0, 0, Width(), Height());
    // Must come before the margins: CalculaMargens walks the scales by Passo, and the two tests on
    // Passo below read what is set here.
    AjustaEscalas();
    // A zero step on either axis leaves the margins as they were and, further down, skips both
    // scales, not just the one without a step.
    if (EscalaX.Passo != 0 && EscalaY.Passo != 0) CalculaMargens();
    DefinePincel(FundoLegendas);
    Canvas.Pen.SetColor(0);
    Canvas.Pen.SetStyle(psSolid);
    Rectangle(0, 0, Width(), Height());
    DesenhaFundo();
    DesenhaTitulos();
    if (EscalaX.Passo != 0 && EscalaY.Passo != 0) DesenhaEscalas();
    // The handler runs after the scales and before the clip narrows, so it can still draw in the
    // margins.
    if (AoDesenhar) AoDesenhar(*this);
    CortaNoGrafico();
}

// Settles one scale before drawing. An automatic scale from 0 to 50 with 10 divisions gets Passo 5
// and Inicio 0; a manual one keeps the caller's Passo. A scale left without a usable step loses
// its marks, labels and grid, and those flags stay off on later drawings until the caller sets
// them again.
void TAChart::AjustaEscala(TEscalaChart& Escala, long double Min, long double Max, uint16_t Teto) {
    // A manual step that is not positive, or so small that the range would take more ticks than any chart can
    // show, is treated as no step: drawing its ticks would only take time.
    const bool passoInutil =
        !Escala.Automatica && Escala.Passo != 0 && !(Escala.Passo > 0 && (Max - Min) / Escala.Passo <= MaximoDePassos);
    if (passoInutil) Escala.Passo = 0;
    if ((!Escala.Automatica && Escala.Passo == 0) || (Escala.Automatica && Escala.Divisoes == 0)) {
        Escala.MostraMarcas = Escala.MostraRotulos = Escala.MostraGrade = false;
        return;
    }
    // The ceiling also applies to a manual scale, where Divisoes no longer sets the step but still
    // feeds the crowding test of DesenhaEscalaX.
    Escala.Divisoes = std::min(Escala.Divisoes, Teto);
    if (Escala.Automatica) Escala.Passo = (Max - Min) / Escala.Divisoes;
    // When the range crosses zero, the start moves to a multiple of the step inside the range, so
    // that one tick falls on zero. From -7 to 13 in 10 divisions the step is 2; -7 / 2 + 0.5 is
    // -3, and the ticks start at -6 instead of -7, passing -4, -2 and 0.
    if (Escala.ZeroExato && Min * Max < 0 && Escala.Passo != 0)
        Escala.Inicio = std::nearbyintl(Min / Escala.Passo + 0.5L) * Escala.Passo;
    else
        Escala.Inicio = Min;
}

void TAChart::AjustaEscalas() {
    AjustaEscala(EscalaY, YMinimo(), YMaximo(), 500);
    AjustaEscala(EscalaX, XMinimo(), XMaximo(), 100);
}

// Measures the label in two parts, because an exponent takes less room than the base: with a font
// of size 10 it is measured at size 8. An empty FormataRotulo leaves the text empty.
int TAChart::LarguraRotulo(const TEscalaChart& Escala, long double Valor) {
    QString texto;
    if (Escala.FormataRotulo) Escala.FormataRotulo(texto, Valor);
    const tPalavraExpoente partes = SeparaExpoente(texto);
    int w = LarguraTexto(partes.Base, Escala.Fonte);
    if (partes.TemExpoente) {
        TFonte pequena = Escala.Fonte;
        pequena.Tamanho = int(std::nearbyint(Escala.Fonte.Tamanho * 0.8));
        w += LarguraTexto(partes.Expoente, pequena);
    }
    return w;
}

namespace {
// The values from Inicio in steps of Passo while they stay within the test, at most MaximoDePassos of them; a
// step that is not positive, or too small to move the value, gives none.
template <typename Teste, typename Acao>
void percorre(long double inicio, long double passo, Teste continua, Acao acao) {
    // Written as a negation so that a NaN step is refused as well.
    if (!(passo > 0) || !std::isfinite(inicio)) return;
    long double v = inicio;
    // The count starts at 0 and includes the limit, so a range of exactly 1000 steps, which
    // AjustaEscala still accepts, gets the ticks at both of its ends.
    for (int n = 0; n <= TAChart::MaximoDePassos && continua(v); ++n) {
        acao(v);
        const long double proximo = v + passo;
        // Far from zero a small step is lost in rounding: 1e30 + 1 is still 1e30. Going on would
        // only repeat the same tick.
        if (proximo == v) return;
        v = proximo;
    }
}
} // namespace

// Adds up the room needed on each side from the fonts and the widest labels. It needs the steps
// from AjustaEscalas, and DesenhaFundo, DesenhaTitulos and the scales all place themselves by the
// margins it sets.
void TAChart::CalculaMargens() {
    int mt = AlturaTexto(Titulo.Texto, Titulo.Fonte) + 10;
    mt += AlturaTexto(Subtitulo.Texto, Subtitulo.Fonte) + 10;
    int mb = TituloX.Texto.isEmpty() ? 10 : AlturaTexto(QStringLiteral("Ap"), TituloX.Fonte) + 10;
    // This title is written vertically, so its text height, not its width, is what it takes from
    // the left side. The same holds for the title on the right.
    int me = AlturaTexto(TituloY.Texto, TituloY.Fonte) + 10;
    const int md = AlturaTexto(TituloDireita.Texto, TituloDireita.Fonte) + 10;
    if (EscalaX.MostraMarcas) me += 1;
    if (EscalaY.MostraMarcas) mb += 2;
    if (EscalaY.MostraRotulos) {
        int maior = 0;
        // Labels are formatted and measured one by one, since the widest need not be the last:
        // "-10.00" may take more room than "10.00".
        percorre(
            YMinimo(), EscalaY.Passo, [&](long double v) { return v <= YMaximo(); },
            [&](long double v) { maior = std::max(maior, LarguraRotulo(EscalaY, v)); });
        me += maior + 10;
    }
    if (EscalaX.MostraRotulos) {
        mb += AlturaTexto(QStringLiteral("Ag"), EscalaX.Fonte) + 10;
        int maior = 0;
        percorre(
            XMinimo(), EscalaX.Passo, [&](long double v) { return v <= XMaximo(); },
            [&](long double v) { maior = std::max(maior, LarguraRotulo(EscalaX, v)); });
        // Kept for DesenhaEscalaX, which decides from it whether the labels are crowded. It is
        // renewed only while the X labels are shown.
        LarguraRotuloX = maior;
    }
    // The extra margins are signed and may pull a sum below zero. Converted directly, -5 would
    // become 65531 as a uint16_t; clamped first, it becomes 0.
    auto margem = [](int v) { return uint16_t(std::clamp(v, 0, 0xFFFF)); };
    SetMargemTopo(margem(mt + MargemExtraTopo));
    SetMargemBase(margem(mb + MargemExtraBase));
    SetMargemEsquerda(margem(me + MargemExtraEsquerda));
    SetMargemDireita(margem(md + MargemExtraDireita));
}

void TAChart::DesenhaFundo() {
    DefinePincel(FundoChart);
    Canvas.Pen = MolduraChart;
    Rectangle(MargemEsquerda(), MargemTopo(), Width() - MargemDireita(), Height() - MargemBase());
}

void TAChart::DesenhaTitulos() {
    const int W = Width(), H = Height();
    DefinePincel(FundoLegendas);
    EscreveComExpoente(QRect(QPoint(3, 10), QPoint(W, H)), Titulo.Fonte, Titulo.Texto, Titulo.Alinhamento);
    Canvas.ModoDeFundo = ModoFundoTransparente;
    // Measures with the title font that EscreveComExpoente has just left on the canvas, so this
    // line must stay between the two titles. The title starts at 10; if its text is 15 high, the
    // subtitle starts at 35, leaving 10 pixels between them.
    const int topo = TextHeight(QStringLiteral("Ag")) + 20;
    EscreveComExpoente(QRect(QPoint(3, topo), QPoint(W, H)), Subtitulo.Fonte, Subtitulo.Texto, Subtitulo.Alinhamento);
    const auto titulosTransparentes = Troca(ModoFundoTextoRotacionado, int(ModoFundoTransparente));
    // Counts from the bottom of the plot. The 10 matches the offset at which DesenhaEscalaX writes
    // its labels; with labels 14 high the title starts 10 + 14 + 5 = 29 pixels below the plot.
    int topoX = YParaPixel(YMinimo()) + 10;
    if (EscalaX.MostraRotulos) topoX += AlturaTexto(QStringLiteral("Ap"), EscalaX.Fonte) + 5;
    EscreveComExpoente(QRect(QPoint(MargemEsquerda(), topoX), QPoint(W - MargemDireita(), H)), TituloX.Fonte,
                       TituloX.Texto, 1);
    EscreveTextoVertical(MargemExtraEsquerda + 5, H / 2, TituloY.Texto, TituloY.Fonte, true);
    EscreveTextoVertical(W - AlturaTexto(QStringLiteral("Ap"), TituloDireita.Fonte) - 10, H / 2, TituloDireita.Texto,
                         TituloDireita.Fonte, true);
}

void TAChart::DesenhaEscalas() {
    DesenhaEscalaY();
    DesenhaEscalaX();
}

void TAChart::DesenhaEscalaY() {
    TEscalaChart& e = EscalaY;
    if (e.Passo == 0 || !(e.MostraMarcas || e.MostraRotulos || e.MostraGrade)) return;
    long double inicio = e.Inicio;
    // The first tick inside the range; a step that would take too many turns to get there draws no scale.
    if (!(e.Passo > 0)) return;
    // The jump is counted before it is made, and the negated test also turns away a NaN count.
    if (inicio < YMinimo()) {
        const long double passos = std::ceil((YMinimo() - inicio) / e.Passo);
        if (!(passos <= MaximoDePassos)) return;
        for (int n = 0; n <= MaximoDePassos && inicio < YMinimo(); ++n) inicio += e.Passo;
    }
    const long double faixa = YMaximo() - YMinimo();
    const int xMin = XParaPixel(XMinimo()), xMax = XParaPixel(XMaximo());
    const int alturaZero = AlturaTexto(QStringLiteral("0"), e.Fonte);
    // Repeated addition can carry the last tick slightly past the maximum. The closeness test
    // keeps that tick, which a plain comparison would drop.
    percorre(
        inicio, e.Passo, [&](long double v) { return v < YMaximo() || ValoresProximos(v, YMaximo()); },
        [&](long double v) {
            // Adding 0.1 three times to -0.3 may leave a tiny remainder instead of 0. Snapping it
            // lets the tests against 0 below choose the axis pen and gives the label a true zero.
            // Only this call's copy of v changes; percorre goes on from its own value.
            if (e.ZeroExato && std::fabs(v) < faixa * 1e-10L) v = 0;
            const int py = YParaPixel(v);
            // A mark exactly on an end of the range would fall on the corner of the frame. Labels
            // have no such test, so the ends are still labelled.
            if (e.MostraMarcas && v != YMinimo() && v != YMaximo()) {
                // The cast reads the frame pen as a plain TLinha, which gives both arms of the
                // choice one type.
                Canvas.Pen = v == 0 ? e.CanetaEixo : static_cast<const TLinha&>(MolduraChart);
                TracaLinha(xMin - 3, py, xMin, py);
            }
            // Grid lines at the ends would run along the frame. The comparison is relative because
            // an accumulated value may miss the end by a rounding error.
            if (e.MostraGrade && !ValoresProximos(v, YMinimo()) && !ValoresProximos(v, YMaximo())) {
                Canvas.ModoDeFundo = ModoFundoTransparente;
                Canvas.Pen = v == 0 ? e.CanetaEixo : e.CanetaGrade;
                // The zero line is solid whatever style CanetaEixo has.
                if (v == 0) Canvas.Pen.SetStyle(psSolid);
                TracaLinha(xMin + 1, py, xMax - 1, py);
            }
            if (e.MostraRotulos) {
                DefinePincel(FundoLegendas);
                QString texto;
                if (e.FormataRotulo) e.FormataRotulo(texto, v);
                // Alignment 2 sets the text against the right edge, 4 pixels short of the plot,
                // and half the height of a digit centres it on its tick.
                EscreveRotulo(0, py - alturaZero / 2, xMin - 4, e.Fonte, texto, 2);
            }
        });
}

void TAChart::DesenhaEscalaX() {
    TEscalaChart& e = EscalaX;
    if (e.Passo == 0 || !(e.MostraMarcas || e.MostraRotulos || e.MostraGrade)) return;
    long double inicio = e.Inicio;
    if (!(e.Passo > 0)) return;
    if (inicio < XMinimo()) {
        const long double passos = std::ceil((XMinimo() - inicio) / e.Passo);
        if (!(passos <= MaximoDePassos)) return;
        for (int n = 0; n <= MaximoDePassos && inicio < XMinimo(); ++n) inicio += e.Passo;
    }
    // Compares the room all labels would take side by side with the plot width: 10 divisions with
    // labels of 40 pixels ask for 400 and are crowded on a plot of 380.
    const bool apertada = long(e.Divisoes) * LarguraRotuloX >= Width() - MargemEsquerda() - MargemDireita();
    const long double faixa = XMaximo() - XMinimo();
    const int yMin = YParaPixel(YMinimo()), yMax = YParaPixel(YMaximo());
    // A crowded scale labels every second step. Labels wider than two steps (large values on a narrow chart) would
    // still run into each other: then the fewest steps that hold the widest label and a blank lie between labels.
    int salto = apertada ? 2 : 1;
    if (apertada && faixa > 0) {
        // Example on a plot 380 pixels wide, range 100 and step 10: a step is 38 pixels. A widest
        // label of 100 plus a blank of 4 exceeds two steps (76), and 104 / 38 rounded up puts a
        // label on every third tick. A label of 60 would fit and keep every second one.
        const long double pixelsPorPasso = (XParaPixel(XMaximo()) - XParaPixel(XMinimo())) * e.Passo / faixa;
        const long double necessario = LarguraRotuloX + LarguraTexto(QStringLiteral(" "), e.Fonte);
        if (pixelsPorPasso > 0 && necessario > 2 * pixelsPorPasso)
            salto = int(std::min<long double>(std::ceil(necessario / pixelsPorPasso), MaximoDePassos));
    }
    int k = 0;
    percorre(
        inicio, e.Passo, [&](long double v) { return v < XMaximo() || ValoresProximos(v, XMaximo()); },
        [&](long double v) {
            if (e.ZeroExato && std::fabs(v) < faixa * 1e-10L) v = 0;
            const int px = XParaPixel(v);
            // Counting from the first tick means that one is always eligible for a label. Marks
            // and labels follow salto, while grid lines are drawn for the skipped ticks too.
            const bool marca = k % salto == 0;
            if (marca && e.MostraMarcas && v != XMinimo() && v != XMaximo()) {
                Canvas.Pen = v == 0 ? e.CanetaEixo : static_cast<const TLinha&>(MolduraChart);
                TracaLinha(px, yMin, px, yMin + 3);
            }
            if (e.MostraGrade && !ValoresProximos(v, XMinimo()) && !ValoresProximos(v, XMaximo())) {
                Canvas.ModoDeFundo = ModoFundoTransparente;
                Canvas.Pen = v == 0 ? e.CanetaEixo : e.CanetaGrade;
                if (v == 0) Canvas.Pen.SetStyle(psSolid);
                TracaLinha(px, yMin - 1, px, yMax + 1);
            }
            if (marca && e.MostraRotulos) {
                DefinePincel(FundoLegendas);
                QString texto;
                if (e.FormataRotulo) e.FormataRotulo(texto, v);
                // Left and right are the same pixel, so alignment 1 centres the label on its tick.
                EscreveRotulo(px, yMin + 10, px, e.Fonte, texto, 1);
            }
            ++k;
        });
}

// ---------------------------------------------------------------------------------------------------------------
void TAChart::DesenhaMarcador(const QString& Texto, long double X, long double Y) {
    UsaFonteDoMarcador();
    const TFonte fonte = Canvas.Font;
    // The marker grows with its font: a text height of 15 gives s = 5, a shape 10 pixels across.
    const int s = TextHeight(QStringLiteral("Ap")) / 3;
    const int px = XParaPixel(X), py = YParaPixel(Y);
    DefinePincel(TPincel{CorMarcador, bsSolid});
    Canvas.Pen = TLinha();
    // The clip stays on the plot after the call, so a marker near the frame is cut at it, and so
    // is its label.
    CortaNoGrafico();
    switch (TipoMarcador) {
    case 0: Ellipse(px - s, py - s, px + s, py + s); break;
    case 1: Rectangle(px - s, py - s, px + s, py + s); break;
    case 2: Polygon({QPoint(px - s, py + s), QPoint(px + s, py + s), QPoint(px, py - s)}); break;
    case 3: {
        Ellipse(px - s, py - s, px + s, py + s);
        // A white spot without outline, up and to the right of the centre, makes the disc look
        // like a lit ball. For s = 5 it is 4 pixels wide.
        const int t = int(std::lround(s * 3.0 / 4.0));
        Canvas.Pen.SetStyle(psClear);
        DefinePincel(TPincel{0xFFFFFF, bsSolid});
        Ellipse(px, py, px + t, py - t);
        break;
    }
    case 4:
        Canvas.Pen.SetColor(CorMarcador);
        Canvas.Pen.SetWidth(1);
        TracaLinha(px, py - s - 1, px, py + s + 1);
        TracaLinha(px - s - 1, py, px + s + 1, py);
        TracaLinha(px - s, py - s, px + s, py + s);
        TracaLinha(px + s, py - s, px - s, py + s);
        break;
    // Other types draw no shape. With type 5 the label itself, centred on the point, stands for
    // the marker.
    default: break;
    }
    if (MostraRotuloMarcador) {
        DefinePincel(FundoChart);
        Canvas.Font = fonte;
        const int w = TextWidth(Texto), h = TextHeight(Texto);
        if (TipoMarcador == 5)
            TextOut(px - w / 2, py - h / 2, Texto);
        else
            TextOut(px - w - 3, py - h - 3, Texto);
    }
}

void TAChart::DesenhaLinha(TCor Cor, int Largura, long double X1, long double Y1, long double X2, long double Y2,
                           TPenStyle Estilo) {
    if (Largura == 0 || Estilo == psClear) return;
    Canvas.Pen.SetColor(Cor);
    Canvas.Pen.SetWidth(Largura);
    Canvas.Pen.SetStyle(Estilo);
    if (Largura == 1 || Estilo == psSolid) {
        LinhaValores(X1, Y1, X2, Y2);
        return;
    }
    // The platform draws a wide pen solid whatever its style, so a wide dashed line is laid as one-pixel lines.
    Canvas.Pen.SetWidth(1);
    const int x1 = XParaPixel(X1), y1 = YParaPixel(Y1), x2 = XParaPixel(X2), y2 = YParaPixel(Y2);
    // Spreads the copies around the true line: a width of 5 gives offsets -2 to 2, a width of 4
    // gives -2 to 1.
    const int meio = Largura / 2;
    // Equal columns are tested first, which keeps the division away from zero.
    const bool ingreme = x1 == x2 || (long double)(y2 - y1) / (x2 - x1) >= 1;
    for (int k = 0; k < Largura; ++k) {
        if (ingreme)
            TracaLinha(x1 + k - meio, y1, x2 + k - meio, y2);
        else
            TracaLinha(x1, y1 + k - meio, x2, y2 + k - meio);
    }
}

void TAChart::DesenhaBarraVertical(long double X, long double Y, long double Largura) {
    DefinePincel(PincelBarras);
    Canvas.Pen = TLinha();
    // Largura is in X units and FatorX turns it into pixels: 0.8 at 50 pixels per unit is 40, so
    // 20 on each side of the centre. The bar stands on the bottom of the range, not on zero, and
    // relies on the clip already set by the caller's Desenha.
    const int f = arredonda(Largura * FatorX() / 2);
    const int px = XParaPixel(X), py = YParaPixel(Y);
    Rectangle(px - f, YParaPixel(YMinimo()), px + f, py);
}

void TAChart::DesenhaBarraHorizontal(long double X, long double Y, long double Largura) {
    DefinePincel(PincelBarras);
    Canvas.Pen = TLinha();
    // As for vertical bars, but the thickness is in Y units and the bar grows from the left end of
    // the range.
    const int g = arredonda(Largura * FatorY() / 2);
    const int px = XParaPixel(X), py = YParaPixel(Y);
    Rectangle(XParaPixel(XMinimo()), py - g, px, py + g);
}

void TAChart::DesenhaArea(long double X1, long double Y1, long double X2, long double Y2) {
    DefinePincel(PincelBarras);
    Canvas.Pen = TLinha();
    // The piece is a four-cornered shape between two neighbouring points and the bottom of the
    // range; a whole area is laid by one call for each pair of points.
    const int yb = YParaPixel(YMinimo());
    const int x1 = XParaPixel(X1), x2 = XParaPixel(X2);
    Polygon({QPoint(x1, yb), QPoint(x1, YParaPixel(Y1)), QPoint(x2, YParaPixel(Y2)), QPoint(x2, yb)});
}

void TAChart::DesenhaFuncao(const TFuncaoChart& Funcao, long double X1, long double X2) {
    if (!Funcao) return;
    const int a = XParaPixel(X1), b = XParaPixel(X2);
    Canvas.Pen = CanetaFuncao;
    // A value the function cannot give breaks the curve: the pen moves on to the next point it can draw.
    bool temAnterior = false;
    const long double y0 = Funcao(X1);
    if (std::isfinite(y0)) {
        MoveTo(a, YParaPixel(y0));
        temAnterior = true;
    } else
        MoveTo(a, Canvas.Posicao.y());
    const uint32_t mascara = mascaraDoEstilo(CanetaFuncao.Style());
    CortaNoGrafico();
    // One point per pixel column: more columns than a picture can have would only take time.
    const long n = std::min<long>(long(b) - a, 1L << 20);
    if (n < 1) return;
    long double x = X1;
    // Dividing by n + 1 keeps the samples short of X2: from 0 to 10 with n = 99 the step is 0.1
    // and the last sample is 9.9.
    const long double passo = (X2 - X1) / (n + 1);
    for (long k = 1; k <= n; ++k) {
        x += passo;
        const long double y = Funcao(x);
        if (!std::isfinite(y)) {
            // k goes on counting through a gap, so the dashes keep their place after it.
            temAnterior = false;
            continue;
        }
        const int px = XParaPixel(x), py = YParaPixel(y);
        // Column 1 reads bit 31, column 32 reads bit 0, and column 33 starts again at bit 31.
        const bool liga = (mascara >> (31 - ((k - 1) % 32))) & 1u;
        if (liga && temAnterior)
            LineTo(px, py);
        else
            MoveTo(px, py);
        temAnterior = true;
    }
}

void TAChart::EscreveTextoCentrado(const QString& Texto, int Deslocamento, long double X, long double Y) {
    UsaFonteDoMarcador();
    // Measured only after the marker font is selected, because the size depends on the canvas
    // font. A positive Deslocamento raises the text.
    const int w = TextWidth(Texto), h = TextHeight(Texto);
    TextOut(XParaPixel(X) - w / 2, YParaPixel(Y) - h / 2 - Deslocamento, Texto);
}

void TAChart::EscreveTextoAcima(const QString& Texto, int Deslocamento, long double X, long double Y) {
    UsaFonteDoMarcador();
    const int w = TextWidth(Texto), h = TextHeight(Texto);
    // The full height is taken off, so with no Deslocamento the text box rests on the point
    // instead of being centred on it.
    TextOut(XParaPixel(X) - w / 2, YParaPixel(Y) - h - Deslocamento, Texto);
}

void TAChart::EscreveTexto(const QString& Texto, int DeslocamentoX, long double X, long double Y, int DeslocamentoY) {
    UsaFonteDoMarcador();
    // Positive offsets move the text right and up; pixel rows grow downwards, hence the minus.
    TextOut(XParaPixel(X) + DeslocamentoX, YParaPixel(Y) - DeslocamentoY, Texto);
}

void TAChart::EscreveTextoAEsquerda(const QString& Texto, int Deslocamento, long double X, long double Y) {
    UsaFonteDoMarcador();
    const int w = TextWidth(Texto), h = TextHeight(Texto);
    // The text ends at X. It is raised by 0.8 of its height, 12 pixels for a height of 15, which
    // leaves a small part of the box below the point.
    TextOut(XParaPixel(X) - w, YParaPixel(Y) - arredonda(0.8L * h) - Deslocamento, Texto);
}
