#pragma once
// The items made of several charts: one chart per variable (residuals against each regressor or each omitted
// variable, the regression against each regressor) or per pair of regressors (the regression as a surface and
// as contour curves). The list of chart formats is built from the chosen model every time the report is
// prepared and is never stored: only the item's own format and the five filters by variable kind are kept in
// the settings. Each chosen chart is drawn on the shared chart control and pasted into the report as a picture.
#include "report_items/core/ItemGrafico.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

using tArrayGraficos = std::vector<tRegistroGrafico>;

// The projection point of the chart being drawn: one raw value per model variable, ValoresPorVariavel[v] for
// variable v (index 0 unused). The estimate functions vary one or two of them and leave the rest.
extern std::vector<long double> ValoresPorVariavel;
// The model variables EstimativaNoPonto and EstimativaNoPlano vary.
void DefineVariaveisVariadas(int VariavelX, int VariavelY);
// The estimate of the dependent, in its own scale, with the varied variable at X (and the second at Y) and
// every other variable at the projection point; NAN where the model cannot be evaluated there.
long double EstimativaNoPonto(long double X);
long double EstimativaNoPlano(long double X, long double Y);

// What the last write drew of one chart of the list, kept so that it can be checked without reading pixels.
struct tPontoDaSuperficie {
    long double X, Y, Z;
};
struct tDesenhoDaLista {
    int Grafico = -1;
    QString Titulo;
    std::vector<tPontoDesenhado> Pontos;
    // The projection point, model variables 2..k.
    std::vector<long double> Projecao;
    bool TemConstante = false;
    long double Constante = 0;
    std::vector<std::pair<long double, long double>> Curva;
    std::vector<tPontoDaSuperficie> Superficie;
    bool TemAvaliando = false;
    long double XAvaliando = 0, YAvaliando = 0;
    bool Falhou = false;
};

class tItemMultiGraficos : public tItemGraficoXYAmostragem {
public:
    tItemMultiGraficos(const QString& Titulo, int32_t Tipo, uint8_t Categoria, uint8_t Subtipo, uint8_t Modos);

    // --- slots of the multi-chart family
    virtual void NomeVariavelX(int Variavel, QString& Texto);
    virtual void NomeVariavelY(int Variavel, QString& Texto);
    // Model variable of a chart's axes.
    virtual int32_t VariavelX(int Grafico);
    virtual int32_t VariavelY(int Grafico);
    // Chart -1, or an index outside the list, makes the item's own format current.
    virtual void SelecionaGrafico(int Grafico);
    virtual void DescrevePontosGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                                       long double Y, long double DY);
    // The point of sample element I (1-based, in the order of the rows in use) on the chart being drawn.
    virtual long double ValorXGrafico(int Elemento);
    virtual long double ValorYGrafico(int Elemento);
    // The ranges of one chart, into its data and fixed ranges.
    virtual void CalculaEscalas(tRegistroGrafico& Formato);
    // The ranges of a chart of the list computed again from the data: the data ranges follow it, and so does
    // the fixed range of an automatic axis; an axis the user fixed keeps the limits typed for it.
    void RecalculaEscalas(tRegistroGrafico& Formato);
    // The edited format back into the current chart of the list.
    virtual void GravaFormatoGraficoAtual(const tRegistroGrafico& Formato);

    // A point of the preview is described by the current chart, never by the scatter of the single charts.
    void DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                              long double Y, long double DY) override;
    void MontaListaGraficos() override;
    void CalculaLayout() override;
    void DefineFormatosPadrao() override;
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // --- the list
    bool MesmaFamilia(const tItemLaudo& Outro) const;
    // The appearance of the format into every chart of the list.
    void AplicaFormatoATodos(const tRegistroGrafico& Formato);
    // The source's list, whole, into the target; the target's count follows the list's length.
    static void CopiaListaGraficos(const tItemMultiGraficos& Origem, tItemMultiGraficos& Destino);
    // A single chart's format into every chart of the target, its title font from the source's subtitle.
    static void CopiaFormatoDeGrafico(const tItemLaudo& Origem, tItemMultiGraficos& Destino);
    // The shared chart control made ready for one chart of the list.
    void ConfiguraGraficoDaLista(const tRegistroGrafico& Formato);

    // The filters on a variable kind (text variables never pass), on a grid column and on a model variable.
    bool FiltroAdmite(int TipoDaVariavel) const;
    bool ColunaAdmitida(int Coluna) const;
    bool VariavelDoModeloAdmitida(int Variavel) const;
    // Whether a chart of the list would be written (selected and with its variables).
    bool GraficoEscrito(int Grafico) const;
    bool AlgumGraficoEscrito() const;

    // The property under appraisal has a value for every model variable.
    static bool AvaliandoTemValores();
    // The projection point a chart's setting stands for: 1 only when the property has values, 3, else 2.
    static int PontoDeProjecaoEfetivo(int PontoProjecao);
    // ValoresPorVariavel at that point.
    static void PreencheProjecao(int Ponto);
    // The code, "GR" and a random number: the name of a chart's picture.
    QString NovoNomeDeImagem() const;

    // --- fields
    bool FiltroNumericas = true, FiltroEquacoes = true, FiltroQualitativas = true, FiltroDicotomicas = true,
         FiltroDatas = true;
    int32_t NumeroGraficos = 0;
    // -1: the item's own format is current.
    int32_t GraficoAtual = -1;
    tArrayGraficos Graficos;
    int32_t VariavelEmDesenho = 0;
    int32_t VariavelYEmDesenho = 0;
    // The points at which the figures report the surface (kinds of pairs).
    std::vector<std::pair<long double, long double>> PontosDaSuperficie;
    // What the last write drew, chart by chart.
    std::vector<tDesenhoDaLista> DesenhosDaLista;

protected:
    // The chart whose drawing is being recorded (nullptr outside a drawing).
    tDesenhoDaLista* DesenhoAtual = nullptr;
    tDesenhoDaLista& IniciaDesenho(int Grafico);
    // The chart of the list that F is (-1 for a format outside the list).
    tDesenhoDaLista& IniciaDesenho(const tRegistroGrafico& F);
    // The chart's resolution over the screen's, which every font and pen of the chart is scaled by.
    void DefineEscalaResolucao(const tRegistroGrafico& F);
    TFonte FonteEscalada(const tRegistroFonte& Registro) const;
    // The format in use while chart J is drawn; the current one is put back by the guard's end.
    struct tFormatoEmUso {
        tItemMultiGraficos& Item;
        tRegistroGrafico* Anterior;
        tFormatoEmUso(tItemMultiGraficos& I, tRegistroGrafico& F) : Item(I), Anterior(I.FormatoAtual) {
            I.FormatoAtual = &F;
        }
        ~tFormatoEmUso() { Item.FormatoAtual = Anterior; }
    };
    void MarcaPonto(TAChart& Chart, const QString& Rotulo, long double X, long double Y);
    void InformaProgressoDoGrafico(int Grafico);
    // The red sentence in place of a chart that could not be drawn.
    void EscreveFalhaDoGrafico(const QString& Texto);
    // The list emptied and sized to N, the first chart current (or the own format without charts).
    void IniciaLista(int N);
    // A step from the format's data or fixed range over its divisions, 0 without divisions.
    static long double PassoDoEixo(const tEixoGrafico& Eixo);
};

// ---- residuals against each regressor (58) and against each omitted variable (59)

class TIL_Multicolinearidade : public tItemMultiGraficos {
public:
    TIL_Multicolinearidade();
    void MontaListaGraficos() override;
    void EscreveConteudo(int Argumento) override;
    void NomeVariavelX(int Variavel, QString& Texto) override;
    void NomeVariavelY(int Variavel, QString& Texto) override;
    int32_t VariavelX(int Grafico) override;
    long double ValorXGrafico(int Elemento) override;
    long double ValorYGrafico(int Elemento) override;
    void CalculaEscalas(tRegistroGrafico& Formato) override;
    void FormataEixoXSimbolico(QString& Texto, long double Valor) const;

private:
    void DesenhaGrafico(tRegistroGrafico& F);
};

class TIL_ResxNUsadas_DesvxVar : public tItemMultiGraficos {
public:
    TIL_ResxNUsadas_DesvxVar();
    void MontaListaGraficos() override;
    void EscreveConteudo(int Argumento) override;
    void NomeVariavelX(int Variavel, QString& Texto) override;
    void NomeVariavelY(int Variavel, QString& Texto) override;
    int32_t VariavelX(int Grafico) override;
    void CalculaEscalas(tRegistroGrafico& Formato) override;
    bool EhVariavelOmitida(int Coluna) const;
    bool EhVariavelDescritiva(int Coluna) const;

private:
    // The point of element I: the column's value in the element's row, and its residual as the system keeps it.
    long double ValorDaColuna(int Coluna, int Elemento) const;
    long double ResiduoNaoCentrado(int Elemento) const;
    void DesenhaGrafico(tRegistroGrafico& F);
};

// ---- the regression against each regressor (60)

class TIl_Regressao2D : public tItemMultiGraficos {
public:
    TIl_Regressao2D();
    void MontaListaGraficos() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaFormatoComentarios(const tItemLaudo& Outro) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void NomeVariavelX(int Variavel, QString& Texto) override;
    void NomeVariavelY(int Variavel, QString& Texto) override;
    int32_t VariavelX(int Grafico) override;
    long double ValorXGrafico(int Elemento) override;
    long double ValorYGrafico(int Elemento) override;
    void CalculaEscalas(tRegistroGrafico& Formato) override;

    // The regression through the projection point ValoresPorVariavel, as a function of variable X alone: the
    // transformed dependent is Constante + CoeficienteX × T(x). False when a transformation failed at the point.
    bool ConstanteDaProjecao(int VariavelX, long double& CoeficienteX, long double& Constante) const;
    void EscreveModeloProjecao(const tRegistroGrafico& F);
    void EscreveEquacaoProjecao(const tRegistroGrafico& F);
    void DesenhaGrafico(tRegistroGrafico& F);

    bool IncluiEquacaoProjecao = false;
    bool IncluiValoresProjecao = true;
    bool IncluiComportamento = true;
    long double XInicialCurva = 0, XFinalCurva = 0;

private:
    void escreveEquacao(const tRegistroGrafico& F, bool Destaques);
    void escreveValoresDaProjecao(const tRegistroGrafico& F);
    void escreveComportamento(const tRegistroGrafico& F);
};

// ---- the regression over each pair of regressors: surfaces (61) and contour curves (62)

class TIl_Graficos3D : public tItemMultiGraficos {
public:
    TIl_Graficos3D(const QString& Titulo, int32_t Tipo, uint8_t Categoria, uint8_t Subtipo, uint8_t Modos);
    void MontaListaGraficos() override;
    void CopiaFormatoComentarios(const tItemLaudo& Outro) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void NomeVariavelX(int Variavel, QString& Texto) override;
    void NomeVariavelY(int Variavel, QString& Texto) override;
    int32_t VariavelX(int Grafico) override;
    int32_t VariavelY(int Grafico) override;
    void CalculaEscalas(tRegistroGrafico& Formato) override;
    virtual void DesenhaGrafico(tRegistroGrafico& Formato);

    // The constant of the regression through ValoresPorVariavel on the plane of the chart's two variables. A
    // transformation that cannot take the point stops the sum there; *Calculada, when given, says whether it did.
    long double ConstanteDaProjecao3D(const tRegistroGrafico& F, bool* Calculada = nullptr) const;
    void EscreveModeloProjecao3D(const tRegistroGrafico& F);
    void EscreveEquacaoProjecao3D(const tRegistroGrafico& F);

    bool IncluiEquacaoProjecao = true;
    bool IncluiValoresProjecao = true;

protected:
    // The writing both kinds share; the contour map's texts differ in a few places.
    void EscreveGraficosDosPares(int Argumento, bool CurvasDeNivel);
    // The surface or map values at the figures' points, with the chart's projection point in place.
    void RegistraSuperficie();

private:
    void escreveEquacao3D(const tRegistroGrafico& F, bool Destaques);
    bool escreveValores(const tRegistroGrafico& F, bool CurvasDeNivel);
};

class TIl_Regressao3D : public TIl_Graficos3D {
public:
    TIl_Regressao3D();
    void EscreveConteudo(int Argumento) override;
    void DesenhaGrafico(tRegistroGrafico& Formato) override;
};

class TIl_CurvaNivel : public TIl_Graficos3D {
public:
    TIl_CurvaNivel();
    void EscreveConteudo(int Argumento) override;
    void DesenhaGrafico(tRegistroGrafico& Formato) override;
};
