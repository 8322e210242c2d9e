#pragma once
// The chart items' base: the chart format every chart keeps (size, resolution, colours, pens, markers, fonts and
// two axes) with its settings keys, the drawing on the one chart control the report items share, the picture put
// into the report at the item's GR bookmark, the scatter of the sample elements with automatic ranges, and the
// formatters of axis labels and point descriptions. The chart control is headless: the chart host of the
// program lends its own, and without a host (tests, the probe) the items draw on one of their own.
#include "base/core/AChart.h"
#include "report_items/core/Qv_ItensLaudo.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// The bookmark of the chart's picture inside the item's block.
inline const QString SufixoGrafico = QStringLiteral("GR");

// One axis of a chart format.
struct tEixoGrafico {
    tRegistroFonte FonteNumeros{}; // kind byte 7
    long double Minimo = -1e308L;
    long double Maximo = 1e308L;
    // The range last computed from the data (kept for the multi-chart items).
    long double MinimoAutomatico = 0;
    long double MaximoAutomatico = 0;
    uint8_t Decimais = 2;
    // 0 automatic scale shown, 1 fixed scale shown, 2 automatic scale hidden, 3 fixed scale hidden.
    uint8_t Modo = 0;
    bool SemNotacaoCientifica = false;
    uint8_t EstiloGrade = 0;
    TCor CorGrade = 8421504;
    int32_t Divisoes = 10;
    int32_t LarguraGrade = 1;
    bool AlinhaGrade = true;
    bool EscalaSimbolica = false;

    bool Fixa() const { return (Modo & 1) != 0; }
    bool Visivel() const { return Modo < 2; }
};

// Kind bytes of the colour, line and font entries of a chart format.
enum : uint8_t {
    TipoByteCorFundo = 15,
    TipoByteLinha = 12,
    TipoByteCorLinha = 17,
    TipoByteCorBarras = 9,
    TipoByteMarcador = 13,
    TipoByteFonteMarcador = 8,
    TipoByteFonteEixo = 7,
    TipoByteFonteTitulo = 10,
};

// The chart format: everything a chart is drawn with, apart from its data.
struct tRegistroGrafico {
    bool MostraEquacao = true;
    bool DestacaVariaveis = true;
    bool DestacaCoeficientes = false;
    // The name of the picture last inserted for this chart (the report document owns the picture).
    QString NomeDaImagem;
    double Largura = 12; // cm
    double Altura = 10;  // cm
    int32_t Resolucao = 150;
    uint8_t Subtipo = 0;
    // 1 at the property under appraisal, 2 at the mean of the values in use, 3 at the mean of the extremes.
    uint8_t PlanoDeCorte = 2;
    // Paragraph alignment of the picture: 0 left, 1 centre, 2 right, 3 justified.
    uint8_t Alinhamento = 1;
    uint8_t TipoCorFundoGrafico = TipoByteCorFundo;
    TCor CorFundoGrafico = 13828095;
    uint8_t TipoCorFundoLegendas = TipoByteCorFundo;
    TCor CorFundoLegendas = 16772581;
    uint8_t TipoLinha = TipoByteLinha;
    uint8_t EstiloLinha = 0; // the chart control's pen styles
    uint8_t LarguraLinha = 2;
    uint8_t TipoCorLinha = TipoByteCorLinha;
    TCor CorLinha = 255;
    uint8_t TipoCorBarras = TipoByteCorBarras;
    TCor CorBarras = 16289102;
    uint8_t TipoMarcador = TipoByteMarcador;
    uint8_t FormaMarcador = 3; // the chart control's marker shapes
    TCor CorMarcador = 255;
    bool RotulosMarcadores = true;
    tRegistroFonte FonteMarcadores{};
    int32_t Reservados[4] = {};
    tEixoGrafico EixoX, EixoY;
    tRegistroFonte FonteTitulo{};
    tRegistroFonte FonteTituloX{}, FonteTituloY{}, FonteTituloZ{};
    // Compute the range from the data at the next layout.
    bool FaixaXPendente = true;
    bool FaixaYPendente = true;
    // A chart of a multi-chart item: its title font is FonteTitulo of the format itself (a single chart's title
    // takes the item's subtitle format), whether it is written into the report, and its variables with their
    // grid columns as the item's kind reads them.
    uint8_t FormatoMultiGrafico = 0;
    bool Selecionado = false;
    int32_t VariavelX = 0, VariavelY = 0, ColunaX = 0, ColunaY = 0;
};

// What the last layout and write of a chart drew, in value coordinates and in drawing order, so that a chart can
// be checked against an independent computation without reading its pixels.
struct tPontoDesenhado {
    long double X, Y;
    QString Rotulo;
};
struct tLinhaDesenhada {
    long double X1, Y1, X2, Y2;
};
struct tClasseDesenhada {
    long double Inferior, Superior, Valor;
};
struct tBarraDesenhada {
    long double Valor;
    QString Rotulo;
};
struct tDesenhoDoGrafico {
    QString Titulo, TituloX, TituloY;
    int DivisoesX = 0, DivisoesY = 0;
    long double PassoX = 0, PassoY = 0;
    long double XMinimo = 0, XMaximo = 0, YMinimo = 0, YMaximo = 0;
    std::vector<tPontoDesenhado> Pontos;
    std::vector<tLinhaDesenhada> Linhas;
    bool TemCurva = false;
    long double CurvaX1 = 0, CurvaX2 = 0;
    std::vector<tClasseDesenhada> Classes;
    std::vector<tBarraDesenhada> Barras;
    int Imagens = 0;
    // The scale labels of each picture put into the report, as the chart control laid them out.
    std::vector<std::vector<tLayoutRotulo>> RotulosDasImagens;
};

class tItemGrafico : public tItemLaudo {
public:
    tItemGrafico(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria, uint8_t Subtipo,
                 uint8_t Modos);

    // --- slots of the chart family
    virtual void TituloEixoX(QString& Texto) { Texto.clear(); }
    virtual void TituloEixoY(QString& Texto) { Texto.clear(); }
    virtual void CompletaGrafico() {}
    // The curve the kind draws, at X (52 and 56); false for the kinds that draw none.
    virtual bool ValorDaCurva(long double X, long double& Y) const;

    void CriaMarcadores() override;
    void CalculaLayout() override;
    void DefineFormatosPadrao() override;
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // --- drawing and the picture
    // Text on a chart needs the fonts of a GUI application (offscreen is enough); a tool that runs without one
    // writes the chart items' texts and no picture, rather than stop in the font database.
    static bool PodeDesenhar();
    void ConfiguraGrafico(TAChart& Chart);
    void InsereGrafico(TAChart& Chart);
    void InsereImagemGrafico(TAChart& Chart, const QString& NomeDoObjeto);

    // --- rules of the format
    static double LimitaTamanho(double Tamanho);
    static int ResolucaoValida(int Dpi);
    static int PlanoDeCorteValido(int Valor);
    // Widens (optionally) and rounds a range outward to a unit one decimal below its largest magnitude.
    static void ArredondaLimitesEscala(long double& Minimo, long double& Maximo, bool Alarga);
    // The look of a format into another that keeps its data: variables, ranges, scale modes, and the divisions of
    // a fixed scale (see CopiaAparenciaEixo).
    static void CopiaAparenciaGrafico(const tRegistroGrafico& Origem, tRegistroGrafico& Destino);
    static void CopiaAparenciaEixo(const tEixoGrafico& Origem, tEixoGrafico& Destino);
    // Pixels of the chart at its size and resolution, and of the picture in twips.
    static int PixelsDoTamanho(double Centimetros, int Dpi);
    static int TwipsDoTamanho(double Centimetros);

    // --- formatters
    void FormataEscalaX(QString& Texto, long double Valor) const;
    void FormataEscalaY(QString& Texto, long double Valor) const;
    void NomeDaVariavelNoEixo(QString& Texto, long double Valor) const;
    void NomeTransformadoNoEixo(QString& Texto, long double Valor) const;
    bool VariavelAdmitida(int Variavel, bool Numerica, bool Equacao, bool Qualitativa, bool Data,
                          bool Dicotomica) const;
    void FormataValorEixoX(QString& Texto, long double Valor) const;
    void FormataValorEixoY(QString& Texto, long double Valor) const;
    void FormataValorVariavelX(QString& Texto, long double Valor) const;
    void FormataValorVariavelY(QString& Texto, long double Valor) const;
    void FormataValorTransformadoX(QString& Texto, long double Valor) const;
    void FormataValorDependente(QString& Texto, long double Valor) const;

    // --- fields
    long double EscalaResolucao = 1;
    tRegistroGrafico FormatoGrafico;
    tRegistroGrafico* FormatoAtual = &FormatoGrafico;
    // The picture last placed into the report, at its pixel size.
    QImage UltimaImagem;
    tDesenhoDoGrafico Desenho;
    // The points at which the figures report the kind's curve.
    std::vector<long double> ValoresDaCurva;

protected:
    // The system with the residuals, their order and the leverages of the model as it is now: a chart can be
    // written before anything else has asked for them.
    TSistema* SistemaPronto() const;
    // Drawing through these keeps the record of what was drawn.
    void Marca(TAChart& Chart, const QString& Rotulo, long double X, long double Y);
    void Linha(TAChart& Chart, long double X1, long double Y1, long double X2, long double Y2);
    void Curva(TAChart& Chart, long double X1, long double X2);
    // The ranges, divisions and steps the chart control holds, and its titles, into the record.
    void RegistraEscalas(const TAChart& Chart);
    void LeEixo(const QString& Secao, char Letra, tEixoGrafico& Eixo);
    void GravaEixo(const QString& Secao, char Letra, const tEixoGrafico& Eixo);

private:
    void formataEixo(QString& Texto, long double Valor, const tEixoGrafico& Eixo) const;
    void formataValorEixo(QString& Texto, long double Valor, int Digitos, int Decimais, bool SemNotacao) const;
    void formataValorVariavel(QString& Texto, long double Valor, int Variavel, bool X) const;
};

// The scatter of the sample elements: a point per element in use, with ranges from the points.
class tItemGraficoXYAmostragem : public tItemGrafico {
public:
    tItemGraficoXYAmostragem(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Categoria,
                             uint8_t Subtipo, uint8_t Modos);

    virtual void DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                                long double Y, long double DY);
    virtual long double ValorX(int) { return 0; }
    virtual long double ValorY(int) { return 0; }

    void DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                              long double Y, long double DY) override;
    void CalculaLayout() override;

    long double XInicial = 0, XFinal = 1, YInicial = 0, YFinal = 1;
    long double Reservado1 = 1.0L, Reservado2 = 1.0L;
    QString NomeEixoX, NomeEixoY;
    // Formatters of the point descriptions and of the scale labels the kind hands to the chart.
    TFormataRotulo FormataX, FormataY;

protected:
    // Number of elements the scatter runs over.
    int NumeroDePontos() const;
};

// The element's number in the sample on the X axis.
class tItemGraficoXAmostragem : public tItemGraficoXYAmostragem {
public:
    using tItemGraficoXYAmostragem::tItemGraficoXYAmostragem;
    void DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX, long double Y,
                        long double DY) override;
    long double ValorX(int Elemento) override;
};
