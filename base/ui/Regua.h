#pragma once
// A ruler in millimetres, centimetres or inches with a zoom, a useful part whose ends the user drags, and up to
// 1,000 marks that a double click adds or removes and a drag moves. The import wizard marks the column breaks of
// fixed-width text with it.
#include <QColor>
#include <QFrame>
#include <array>
#include <functional>
#include <memory>

enum trDirecao {
    rHorizontal,
    rVertical
};
enum tModoFonte {
    mfAuto,
    MfManual
};
enum ctUnidade {
    Unmm,
    UnCm,
    UnPol
};
enum tfmMarca {
    fmTriangulo,
    fmTrianguloInvertido,
    fmNenhum
};

struct tMarcaRegua {
    long double Posicao = 0;
    bool Ativa = false;
    bool Disponivel = true;
    tfmMarca Formato = fmTriangulo;
    QColor Cor = Qt::red;
};

// The integer quotient of round(x x 100) by 100: values cut to whole units after rounding to hundredths.
long double TruncaCentesimos(long double x);

class TRegua : public QFrame {
public:
    static constexpr int NumeroDeMarcas = 1000;

    explicit TRegua(QWidget* Pai = nullptr);

    using TAviso = std::function<void()>;
    using TAvisoDeMarca = std::function<void(int MarcaNum)>;
    using TAvisoDeMargem = std::function<void(long double Margem)>;
    // Told when the ruler changes, after the user's drags (of the scale, the useful ends) and while a mark or an
    // end is dragged; an empty one is not told.
    TAviso& OnAlteraRegua() { return FOnAlteraRegua; }
    TAviso& AfterAlteraRegua() { return FAfterAlteraRegua; }
    TAviso& AfterAlteraMargens() { return FAfterAlteraMargens; }
    TAviso& AfterAlteraEscala() { return FAfterAlteraEscala; }
    TAvisoDeMarca& OnAlteraMarca() { return FOnAlteraMarca; }
    TAvisoDeMargem& OnAlteraMargemInicio() { return FOnAlteraMargemInicio; }
    TAvisoDeMargem& OnAlteraMargemFim() { return FOnAlteraMargemFim; }

    trDirecao Direcao() const { return FDirecao; }
    void SetDirecao(trDirecao v);
    ctUnidade Unidade() const { return FUnidade; }
    void SetUnidade(ctUnidade v);
    tModoFonte ModoFonte() const { return FModoFonte; }
    void SetModoFonte(tModoFonte v);
    long double FatorEscala() const { return FFatorEscala; }
    void SetFatorEscala(long double v);
    QColor CorEscala() const { return FCorEscala; }
    void SetCorEscala(const QColor& c);
    QColor CorEscalaExtra() const { return FCorEscalaExtra; }
    void SetCorEscalaExtra(const QColor& c);
    QColor CorFundoEscalaExtra() const { return FCorFundoEscalaExtra; }
    void SetCorFundoEscalaExtra(const QColor& c);
    QColor CorFundoForaDasEscalas() const { return FCorFundoForaDasEscalas; }
    void SetCorFundoForaDasEscalas(const QColor& c);
    QColor CorFundoEscala() const { return FCorFundoEscala; }
    void SetCorFundoEscala(const QColor& c);
    long double InicioEscala() const { return FInicioEscala; }
    long double FimEscala() const { return FFimEscala; }
    long double InicioEscalaUtil() const { return FInicioEscalaUtil; }
    long double FimEscalaUtil() const { return FFimEscalaUtil; }
    void SetInicioEscala(long double v);
    void SetFimEscala(long double v);
    void SetInicioEscalaUtil(long double v);
    void SetFimEscalaUtil(long double v);
    int MargemAntes() const { return FMargemAntes; }
    void SetMargemAntes(int v);
    int MargemDepois() const { return FMargemDepois; }
    void SetMargemDepois(int v) { FMargemDepois = v; }
    int Position() const { return FPosition; }
    void SetPosition(int v);
    bool UsarMarcas() const { return FUsarMarcas; }
    void SetUsarMarcas(bool v);
    tfmMarca FormatoDefautltMarcas() const { return FFormatoMarcas; }
    void SetFormatoDefautltMarcas(tfmMarca v);
    QColor CorDefautltMarcas() const { return FCorMarcas; }
    void SetCorDefautltMarcas(const QColor& c);
    bool MostrarNumeros() const { return FMostrarNumeros; }
    void SetMostrarNumeros(bool v);

    // Marks are numbered from 1.
    tMarcaRegua& Marca(int Indice);
    void DefineMarca(int Indice, const tMarcaRegua& Marca);
    int QuantidadeMarcas() const;
    void LimpaMarcas();
    // Point in the ruler's client coordinates. -1 when no active mark lies within 2 pixels.
    int MarcaNoPonto(const QPoint& Ponto) const;
    void AlternaMarca(const QPoint& Ponto);
    int UnidadesParaPixels(long double Valor) const;
    long double PixelsParaUnidades(long double Pixels) const;
    long double PixelsPorUnidade() const;
    // The value step between two ticks: one subdivision, or two or four where the scale is too dense.
    long double PassoDosTracos() const;
    int TamanhoEscalaPx() const;
    int InicioUtilPx() const;
    int TamanhoUtilPx() const;
    // Client pixel of a value along the ruler.
    int PixelDoValor(long double Valor) const;
    void AvisaAlteracao();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    trDirecao FDirecao = rHorizontal;
    ctUnidade FUnidade = UnCm;
    tModoFonte FModoFonte = mfAuto;
    long double FFatorEscala = 100;
    QColor FCorFundoEscala = Qt::white;
    QColor FCorEscala = Qt::black, FCorEscalaExtra = Qt::gray, FCorFundoEscalaExtra = Qt::yellow;
    QColor FCorFundoForaDasEscalas;
    int FMargemDepois = 0;
    bool FUsarMarcas = true;
    TAviso FOnAlteraRegua, FAfterAlteraRegua, FAfterAlteraMargens, FAfterAlteraEscala;
    TAvisoDeMarca FOnAlteraMarca;
    TAvisoDeMargem FOnAlteraMargemInicio, FOnAlteraMargemFim;
    long double FInicioEscala = 0, FFimEscala = 500, FInicioEscalaUtil = 0, FFimEscalaUtil = 500;
    int FMargemAntes = 0;
    int FPosition = 0;
    tfmMarca FFormatoMarcas = fmTriangulo;
    QColor FCorMarcas = Qt::red;
    bool FMostrarNumeros = true;
    std::unique_ptr<std::array<tMarcaRegua, NumeroDeMarcas>> FMarcas;
    int FMarcaArrastada = 0;
    bool FArrastaInicio = false, FArrastaFim = false;

    int ao(const QPoint& p) const { return FDirecao == rHorizontal ? p.x() : p.y(); }
    int espessura() const { return FDirecao == rHorizontal ? height() : width(); }
    int comprimento() const { return FDirecao == rHorizontal ? width() : height(); }
    int dpi() const;
    int borda() const { return frameWidth(); }
    int marcaProxima(int p) const;
    void arrastaBordaUtil(int p);
    void desenhaMarca(QPainter& c, int Pixel, const QColor& Cor);
};
