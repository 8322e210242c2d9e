#pragma once
// The chart every report chart is drawn on: titles, two scales with automatic steps, a plot frame, margins that
// make room for titles and labels, and drawing in value coordinates (markers, lines, bars, areas, texts,
// function plots, a contour map and a surface). Callers set ranges, scales, titles and pens, call Desenha, then
// draw their series; the result stays in the bitmap of the drawing area.
#include "base/core/AreaGrafica.h"
#include "base/core/Expoentes.h"
#include "base/core/RegistroFonte.h"

#include <functional>
#include <vector>

using TFormataRotulo = std::function<void(QString& Texto, long double Valor)>;
// Axis labels are written with "." and no thousands separator, whatever the program's own separators.
void RotuloDuasCasas(QString& Texto, long double Valor);
void RotuloUmaCasa(QString& Texto, long double Valor);
void RotuloSemCasas(QString& Texto, long double Valor);

struct TEscalaChart {
    TEscalaChart();
    TFonte Fonte;
    TLinha CanetaGrade;
    TLinha CanetaEixo;
    uint16_t Divisoes = 10;
    long double Passo = 0;
    long double Inicio = 0;
    bool Automatica = true;
    bool ZeroExato = false;
    bool MostraRotulos = true;
    bool MostraMarcas = true;
    bool MostraGrade = true;
    TFormataRotulo FormataRotulo = RotuloDuasCasas;
};

// True when V lies within 1 % of R (relative to R); with R = 0, only when V is 0 too.
bool ValoresProximos(long double V, long double R);

using TFuncaoChart = std::function<long double(long double X)>;
using TFuncaoChart2 = std::function<long double(long double X, long double Y)>;
using TFormatadorLegenda = std::function<void(void* Item, QString& Texto, long double Valor)>;

class TAChart : public TAreaGrafica {
public:
    // Nested: the record-sheet title label of the database programs is also a TTitulo, and both are linked into
    // those programs, where two classes of one name would be one class to the linker.
    struct TTitulo {
        QString Texto;
        TFonte Fonte;
        // 0 left, 1 centred, 2 right, 3 justified; read for the main title and the subtitle only.
        uint8_t Alinhamento = 1;
        // Copies the text and the font; each title keeps its own alignment.
        void Assign(const TTitulo& Outro) {
            Texto = Outro.Texto;
            Fonte = Outro.Fonte;
        }
    };

    TAChart();

    TTitulo Titulo, Subtitulo, TituloX, TituloY, TituloDireita;
    TPincel FundoChart;
    TPincel FundoLegendas;
    TBorda MolduraChart;
    TEscalaChart EscalaX, EscalaY;
    std::function<void(TAChart& Sender)> AoDesenhar;
    int LarguraRotuloX = 0;
    int Resolucao = 96;
    // The number labels of both scales as the last Desenha laid them out, in drawing order (Y first): where a
    // label's exponent went can be read without reading pixels.
    std::vector<tLayoutRotulo> RotulosDasEscalas;

    uint8_t TipoMarcador = 0;
    TCor CorMarcador = 0xFF0000;
    bool MostraRotuloMarcador = false;
    tRegistroFonte FonteMarcador;

    TPincel PincelBarras;
    TLinha CanetaFuncao;
    int MargemExtraTopo = 10, MargemExtraBase = 10, MargemExtraDireita = 10, MargemExtraEsquerda = 10;
    TCor CorMinima = 0xFF0000;
    TCor CorMaxima = 0x0000FF;

    // The canvas clipping, under the name the charts use.
    const QRect& RegiaoCorte() const { return Canvas.Corte; }

    void Desenha();
    void DesenhaMarcador(const QString& Texto, long double X, long double Y);
    void DesenhaLinha(TCor Cor, int Largura, long double X1, long double Y1, long double X2, long double Y2,
                      TPenStyle Estilo);
    void DesenhaBarraVertical(long double X, long double Y, long double Largura);
    void DesenhaBarraHorizontal(long double X, long double Y, long double Largura);
    void DesenhaArea(long double X1, long double Y1, long double X2, long double Y2);
    void DesenhaFuncao(const TFuncaoChart& Funcao, long double X1, long double X2);
    void EscreveTextoCentrado(const QString& Texto, int Deslocamento, long double X, long double Y);
    void EscreveTextoAcima(const QString& Texto, int Deslocamento, long double X, long double Y);
    void EscreveTexto(const QString& Texto, int DeslocamentoX, long double X, long double Y, int DeslocamentoY);
    void EscreveTextoAEsquerda(const QString& Texto, int Deslocamento, long double X, long double Y);

    // Refuse (draw nothing, give false) what cannot be drawn: an empty rectangle, a control too small for one
    // cell, a function with no finite value over the rectangle.
    bool DesenhaCurvasDeNivel(const TFuncaoChart2& Funcao, const QString& TituloDoMapa, long double X1, long double Y1,
                              long double X2, long double Y2, void* Item, const TFormatadorLegenda& Formatador,
                              const TFonte& FonteTitulo, const TFonte& FonteLegenda);
    bool DesenhaSuperficie3D(const TFuncaoChart2& Funcao, bool MostraEixos, long double X1, long double Y1,
                             long double X2, long double Y2, long double AnguloX, long double AnguloY,
                             long double AnguloZ, const QString& RotuloX, const QString& RotuloY,
                             const QString& TituloZ, const TFonte& Fonte);

    // The colour of V on the ramp from CorMinima (at VMin) to CorMaxima (at VMax).
    TCor CorDaRampa(long double V, long double VMin, long double VMax) const;

    // A manual step that would give more ticks than this is taken as no step, and no scale loop turns more
    // often: a step that is tiny against the range would otherwise take for ever.
    static constexpr int MaximoDePassos = 1000;

private:
    void AjustaEscalas();
    void AjustaEscala(TEscalaChart& Escala, long double Min, long double Max, uint16_t Teto);
    void CalculaMargens();
    void DesenhaFundo();
    void DesenhaTitulos();
    void DesenhaEscalas();
    void DesenhaEscalaY();
    void DesenhaEscalaX();
    int LarguraRotulo(const TEscalaChart& Escala, long double Valor);
    int AlturaTexto(const QString& Texto, const TFonte& Fonte);
    int LarguraTexto(const QString& Texto, const TFonte& Fonte);
    void CortaNoGrafico();
    // Sets the canvas font from the marker settings.
    void UsaFonteDoMarcador();
    void EscreveComExpoente(const QRect& Retangulo, const TFonte& Fonte, const QString& Texto, uint8_t Alinhamento);
    void EscreveRotulo(int X, int Y, int Direita, const TFonte& Fonte, const QString& Texto, uint8_t Alinhamento);
};
