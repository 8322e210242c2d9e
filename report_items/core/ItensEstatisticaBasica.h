#pragma once
// The sample before and after the fit: its counts, the regression's deviation and the minimum sample size of
// the criteria table, with the mean, deviation and variation of every model variable in its transformed
// scale; the same for the raw values; and the central moments of the residuals with their skewness and
// excess kurtosis beside those of the normal and Student distributions.
#include "report_items/core/ItemTabelaCalculada.h"

#include <vector>

class TIL_EstatisticasBasicas : public tItemTabelaCalculada {
public:
    TIL_EstatisticasBasicas();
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
    TIL_EstatNaoTransformadas();
    int32_t AlturaLinha(int Linha) override;
    void CalculaLayout() override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void EscreveConteudo(int Argumento) override;

    // Over the elements in use whose cell holds a number: blank cells and cells that are no number are
    // left out, as they carry no value of the variable.
    long double MediaBrutaDaColuna(int Coluna) const;
    long double DesvioPadraoBrutoDaColuna(int Coluna) const;

private:
    std::vector<long double> valoresDaColuna(int Coluna) const;
    struct Estatistica {
        int valores = 0;
        long double media = 0, desvio = 0, minimo = 0, maximo = 0;
    };
    std::vector<Estatistica> colunas_; // by model variable, 1-based
};

class TIL_MomentosCentrais : public tItemTabelaCalculada {
public:
    TIL_MomentosCentrais();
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
