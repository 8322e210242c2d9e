#pragma once
// The single charts of the report: the sample and residual scatters, the coefficients of variation of the model
// variables, the histogram and ogive of the residuals and the outlier indication.
#include "report_items/core/ItemGrafico.h"

// ---- the sample scatters: a point per element (or per position of the residual order), the kind's captions and
// the lines or curve it adds

// The writing every scatter kind shares: title, chart texts and scales, the points, the kind's lines, the picture
// and the kind's tail.
template <class Base> class tGraficoDeAmostra : public Base {
public:
    using Base::Base;
    void EscreveConteudo(int Argumento) override;

protected:
    virtual QString TituloDoGrafico() = 0;
    virtual QString RotuloDoPonto(int Elemento);
    // Scales and chart texts beyond the shared ones.
    virtual void AjustaEscalas(TAChart& Chart) = 0;
    virtual void AntesDosPontos() {}
    virtual void LinhasAdicionais(TAChart&) {}
    virtual void EscreveCauda() = 0;
    // The closing comment at the comments bookmark, when the item includes comments.
    bool IniciaComentario();
};

class TIL_Dispersao : public tGraficoDeAmostra<tItemGraficoXAmostragem> {
public:
    explicit TIL_Dispersao(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_DispTransformada : public tGraficoDeAmostra<tItemGraficoXAmostragem> {
public:
    explicit TIL_DispTransformada(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorY(int Elemento) override;
    void DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX, long double Y,
                        long double DY) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void AntesDosPontos() override;
    void LinhasAdicionais(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_Residuos : public tGraficoDeAmostra<tItemGraficoXAmostragem> {
public:
    explicit TIL_Residuos(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    TIL_Residuos(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo, uint8_t Modos);
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_ResiduosQuadraticos : public TIL_Residuos {
public:
    explicit TIL_ResiduosQuadraticos(tContextoDosItens& Contexto);
    void TituloEixoY(QString& Texto) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void EscreveCauda() override;
};

// The kinds of the family whose points are two computed values.
class tGraficoXY : public tGraficoDeAmostra<tItemGraficoXYAmostragem> {
public:
    using tGraficoDeAmostra<tItemGraficoXYAmostragem>::tGraficoDeAmostra;

protected:
    // The identity line from the larger minimum to the smaller maximum.
    void Identidade(TAChart& Chart);
    // The comment of the kinds whose points gather along a reference line.
    void ComentarioDaReta();
};

class TIL_GrafValEst_x_ValObserv : public tGraficoXY {
public:
    explicit TIL_GrafValEst_x_ValObserv(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void LinhasAdicionais(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafResiduosDeletados : public tGraficoXY {
public:
    explicit TIL_GrafResiduosDeletados(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafResiduosNormalizados : public tGraficoXY {
public:
    explicit TIL_GrafResiduosNormalizados(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    TIL_GrafResiduosNormalizados(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo);
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void LinhasAdicionais(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafResiduosStudentizados : public TIL_GrafResiduosNormalizados {
public:
    explicit TIL_GrafResiduosStudentizados(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
};

class TIL_GrafHiiRi2 : public tGraficoXY {
public:
    explicit TIL_GrafHiiRi2(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafNormalidade : public tGraficoXY {
public:
    explicit TIL_GrafNormalidade(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    QString RotuloDoPonto(int Posicao) override;
    void AjustaEscalas(TAChart& Chart) override;
    void LinhasAdicionais(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafKolmogorov : public tGraficoXY {
public:
    explicit TIL_GrafKolmogorov(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;
    bool ValorDaCurva(long double X, long double& Y) const override;
    void DescrevePontos(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX, long double Y,
                        long double DY) override;
    static long double CurvaNormal(long double X);

protected:
    QString TituloDoGrafico() override;
    QString RotuloDoPonto(int Posicao) override;
    void AjustaEscalas(TAChart& Chart) override;
    void LinhasAdicionais(TAChart& Chart) override;
    void EscreveCauda() override;
};

class TIL_GrafAutoCorrelacao : public tGraficoXY {
public:
    explicit TIL_GrafAutoCorrelacao(tContextoDosItens& Contexto);
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorX(int Elemento) override;
    long double ValorY(int Elemento) override;

protected:
    QString TituloDoGrafico() override;
    void AjustaEscalas(TAChart& Chart) override;
    void EscreveCauda() override;
};

// ---- the outlier indication

class TIL_GrafOutliers : public tItemGraficoXAmostragem {
public:
    explicit TIL_GrafOutliers(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    long double ValorY(int Elemento) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    long double LimiteOutliers = 0;
    int32_t NumeroOutliers = 0;
    int32_t NumeroSaneados = 0;

private:
    // The percentage criterion divides by the mean; with a mean of 0, or 0 up to rounding, it cannot, and the
    // chart shows the normalised residuals without a limit, as the standard-deviation criteria do.
    bool PercentualSemMedia() const;
    int MetodoEfetivo() const;
    void EscreveCriterio();
    void EscreveContagem();
    void EscreveComentarios();
    void DesenhaGrafico();
};

// ---- coefficients of variation of the model variables

class TIL_GraficoDistrVariaveis : public tItemGrafico {
public:
    explicit TIL_GraficoDistrVariaveis(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;

    long double CoeficienteVariacao = 0;
    long double MinimoEscala = 0, MaximoEscala = 0;

protected:
    TIL_GraficoDistrVariaveis(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo);
    virtual long double Media(int Variavel) const;
    virtual long double DesvioPadrao(int Variavel) const;
    virtual bool NomesTransformados() const { return true; }
    long double CoeficienteDaVariavel(int Variavel) const;
    void DesenhaBarras(TAChart& Chart);
};

class TIL_GrafDistrVariaveisNaoT : public TIL_GraficoDistrVariaveis {
public:
    explicit TIL_GrafDistrVariaveisNaoT(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    long double MediaNaoTransformada(int Variavel) const;
    long double DesvioPadraoNaoTransformado(int Variavel) const;

protected:
    long double Media(int Variavel) const override { return MediaNaoTransformada(Variavel); }
    long double DesvioPadrao(int Variavel) const override { return DesvioPadraoNaoTransformado(Variavel); }
    bool NomesTransformados() const override { return false; }
};

// ---- histogram and ogive of the residuals

// The normal curve of the histogram (the program's state holds the one the histogram item laid out).
struct tCurvaNormalHistograma;
// The curve's height at X.
long double CurvaNormalHistograma(const tCurvaNormalHistograma& Curva, long double X);

class TIL_Histograma : public tItemGrafico {
public:
    explicit TIL_Histograma(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;
    bool ValorDaCurva(long double X, long double& Y) const override;
    void Figuras(tFigurasDoItem& Lista) const override;

    long double MinimoEscala = 0, MaximoEscala = 0;
};

class TIL_Ogiva : public tItemGrafico {
public:
    explicit TIL_Ogiva(tContextoDosItens& Contexto);
    void DescrevePontoGrafico(QString& Linha1, QString& Linha2, QString& Linha3, long double X, long double DX,
                              long double Y, long double DY) override;
    void EscreveConteudo(int Argumento) override;
    void TituloEixoX(QString& Texto) override;
    void TituloEixoY(QString& Texto) override;

    long double MinimoEscala = 0, MaximoEscala = 0;
};

// The Y step of the class charts: the range over the divisions, rounded half to even, never 0.
long double PassoDasClasses(long double Maximo, int Divisoes);
