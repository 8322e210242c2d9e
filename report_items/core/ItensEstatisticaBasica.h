#pragma once
// The sample before and after the fit: its counts, the regression's deviation and the minimum sample size of
// the criteria table, with the mean, deviation and variation of every model variable in its transformed
// scale; the same for the raw values; and the central moments of the residuals with their skewness and
// excess kurtosis beside those of the normal and Student distributions.
#include "report_items/core/ItemTabelaCalculada.h"

#include <vector>

class TSistema;

// The raw values of a grid column for the elements the model was fitted on, element by element: a blank or
// invalid cell counts as the 0 the regression read for it. The raw-value table and the chart of the raw
// variables' variation both take their figures from here, so they never disagree.
std::vector<long double> ValoresBrutosDaColuna(const TSistema& Sistema, int Coluna);
// The mean of the values (NaN without any) and their sample standard deviation (NaN below two values), the
// deviation taken from the mean rather than from the sums of x and x²: the same figure, without the
// cancellation that costs digits when the values are large beside their spread.
long double MediaDosValores(const std::vector<long double>& Valores);
long double DesvioPadraoDosValores(const std::vector<long double>& Valores);

class TIL_EstatisticasBasicas : public tItemTabelaCalculada {
public:
    explicit TIL_EstatisticasBasicas(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void EscreveConteudo(int Argumento) override;

    // "Número mínimo de elementos = " and the rule worked out for the model's regressors.
    void EscreveFormulaMinimo(int G, int A, int B);

private:
    int linhas() const;
    void escreveContagens();
    void escreveRegra(int Minimo);
    void escreveComentario(int Minimo);
    void numero(long double Valor);
};

class TIL_EstatNaoTransformadas : public tItemTabelaCalculada {
public:
    explicit TIL_EstatNaoTransformadas(tContextoDosItens& Contexto);
    int32_t AlturaLinha(int Linha) override;
    void CalculaLayout() override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void EscreveConteudo(int Argumento) override;

    // Over the elements in use whose cell holds a number: blank cells and cells that are no number are
    // left out, as they carry no value of the variable.
    long double MediaBrutaDaColuna(int Coluna) const;
    long double DesvioPadraoBrutoDaColuna(int Coluna) const;

private:
    struct Estatistica {
        int valores = 0;
        long double media = 0, desvio = 0, minimo = 0, maximo = 0;
    };
    std::vector<Estatistica> colunas_; // by model variable, 1-based
};

class TIL_MomentosCentrais : public tItemTabelaCalculada {
public:
    explicit TIL_MomentosCentrais(tContextoDosItens& Contexto);
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;

private:
    // Skewness and kurtosis are ratios to the second moment: residuals without any deviation have none.
    bool temForma() const;
    void escreveMomentos();
    void escreveComentario();
};
