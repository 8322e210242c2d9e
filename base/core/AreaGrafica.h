#pragma once
// The drawing area under every chart: a bitmap of the control's size onto which a rectangle of values is mapped
// inside four margins, with a canvas that keeps its pen, brush, font, clipping and pen position between calls as
// the charts expect. It draws on a QImage, so charts render without a display at any resolution; a widget only
// shows the image.
#include "base/core/Fonte.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;
class QPen;

enum TPenStyle : uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame
};
enum TPenMode : uint8_t {
    pmCopy,
    pmNot,
    pmXor
};
enum TBrushStyle : uint8_t {
    bsSolid,
    bsClear
};

// Background mode of text output: 1 transparent, 2 opaque (filled with the brush colour).
inline constexpr int ModoFundoTransparente = 1;
inline constexpr int ModoFundoOpaco = 2;

// A pen. Every change of colour, width, style or mode is notified, so a border can follow its pen.
class TLinha {
public:
    TLinha() = default;
    TLinha(const TLinha& outra)
        : FColor(outra.FColor), FMode(outra.FMode), FStyle(outra.FStyle), FWidth(outra.FWidth) {}
    TLinha& operator=(const TLinha& outra);
    virtual ~TLinha() = default;

    TCor Color() const { return FColor; }
    TPenMode Mode() const { return FMode; }
    TPenStyle Style() const { return FStyle; }
    int Width() const { return FWidth; }
    void SetColor(TCor valor);
    void SetMode(TPenMode valor);
    void SetStyle(TPenStyle valor);
    void SetWidth(int valor);

protected:
    virtual void Changed() {}

private:
    TCor FColor = 0;
    TPenMode FMode = pmCopy;
    TPenStyle FStyle = psSolid;
    int FWidth = 1;
};

enum fformato : uint8_t {
    fReto,
    fArredondado
};

class TBorda : public TLinha {
public:
    std::function<void()> OnChange;
    bool Visivel = true;
    int RaioBorda = 30;

    fformato Formato() const { return FFormato; }
    // Stored as it is: the shape of the corners changes nothing already drawn.
    void SetFormato(fformato valor) { FFormato = valor; }

protected:
    void Changed() override {
        if (OnChange) OnChange();
    }

private:
    fformato FFormato = fReto;
};

struct TPincel {
    TCor Color = 0xFFFFFF;
    TBrushStyle Style = bsSolid;
    bool operator==(const TPincel&) const = default;
};

// The canvas state that persists between drawing calls.
struct TCanvasGrafico {
    TLinha Pen;
    TPincel Brush;
    TFonte Font;
    int ModoDeFundo = ModoFundoOpaco;
    QRect Corte; // empty: no clipping
    QPoint Posicao;
};

class TAreaGrafica {
public:
    TAreaGrafica();
    virtual ~TAreaGrafica();
    TAreaGrafica(const TAreaGrafica&) = delete;
    TAreaGrafica& operator=(const TAreaGrafica&) = delete;

    // Placement and size of the control; a change of size takes effect on the bitmap at AtualizaEscalas.
    int Left = 0;
    int Top = 0;
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int Esquerda, int Topo, int Largura, int Altura);

    uint16_t MargemEsquerda() const { return FMargemEsquerda; }
    uint16_t MargemDireita() const { return FMargemDireita; }
    uint16_t MargemTopo() const { return FMargemTopo; }
    uint16_t MargemBase() const { return FMargemBase; }
    void SetMargemEsquerda(uint16_t v);
    void SetMargemDireita(uint16_t v);
    void SetMargemTopo(uint16_t v);
    void SetMargemBase(uint16_t v);

    long double XMinimo() const { return FXMinimo; }
    long double XMaximo() const { return FXMaximo; }
    long double YMinimo() const { return FYMinimo; }
    long double YMaximo() const { return FYMaximo; }
    // A limit written past the other end of its range swaps the pair.
    void SetXMinimo(long double v);
    void SetXMaximo(long double v);
    void SetYMinimo(long double v);
    void SetYMaximo(long double v);

    long double FatorX() const { return FFatorX; }
    long double FatorY() const { return FFatorY; }

    TBorda Borda;
    TCanvasGrafico Canvas;
    // Selecting a brush also sets the text background: opaque for a solid brush, transparent for a clear one.
    void DefinePincel(const TPincel& Pincel);
    const QImage& Imagem() const { return FImagem; }

    // Brush of the canvas, under the name the charts use for the control's background.
    const TPincel& Fundo() const { return Canvas.Brush; }
    void SetFundo(const TPincel& p) { DefinePincel(p); }

    void AtualizaEscalas();
    int XParaPixel(long double X) const;
    int YParaPixel(long double Y) const;
    void DefineLimites(int X1, int Y1, int X2, int Y2);
    virtual void DefineEscalas(long double X1, long double Y1, long double X2, long double Y2);

    void LinhaValores(long double X1, long double Y1, long double X2, long double Y2);
    void TracaLinha(int X1, int Y1, int X2, int Y2);
    void EscreveTextoInclinado(int X1, int Y1, int X2, int Y2, const QString& Texto, const TFonte& Fonte,
                               bool Centrado);
    void EscreveTextoVertical(int X, int Y, const QString& Texto, const TFonte& Fonte, bool Centrado);

    // Canvas primitives with the platform's conventions: lines leave out their last pixel, rectangles and
    // ellipses cover (X1, Y1) up to but not including (X2, Y2), texts are placed by their top-left corner.
    void MoveTo(int X, int Y) { Canvas.Posicao = QPoint(X, Y); }
    void LineTo(int X, int Y);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void FillRect(int X1, int Y1, int X2, int Y2);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Polygon(const QList<QPoint>& Pontos);
    void TextOut(int X, int Y, const QString& Texto);
    int TextWidth(const QString& Texto) const;
    int TextHeight(const QString& Texto) const;
    // Runs a painter over the bitmap with the canvas clipping applied.
    void Pinta(const std::function<void(QPainter&)>& Desenho);
    // The pixels per inch of the bitmap, that fonts given in points follow.
    int Dpi() const { return FDpi; }
    void SetDpi(int Dpi);

protected:
    void EscreveTextoRotacionado(int X, int Y, const QString& Texto, const TFonte& Fonte, int Escapamento);
    // Rotated texts take their background mode from here: a chart makes them transparent while it writes its
    // titles.
    int ModoFundoTextoRotacionado = ModoFundoOpaco;

private:
    int FWidth = 0;
    int FHeight = 0;
    uint16_t FMargemEsquerda = 0, FMargemDireita = 0, FMargemTopo = 0, FMargemBase = 0;
    long double FXMinimo = 0, FYMinimo = 0, FXMaximo = 100, FYMaximo = 100;
    long double FFatorX = 0, FFatorY = 0;
    int FDpi = 96;
    QImage FImagem;
};

// Nearest integer with halves to even, held within int: values far outside the picture stay far outside it
// without overflowing.
int ArredondaPixel(long double v);
// The pen as a QPen: width, colour and the platform's dash patterns.
QPen CanetaQt(const TLinha& Caneta);
