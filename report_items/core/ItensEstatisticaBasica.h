#pragma once
// The sample before and after the fit: its counts, the regression's deviation and the minimum sample size of
// the criteria table, with the mean, deviation and variation of every model variable in its transformed
// scale; the same for the raw values; and the central moments of the residuals with their skewness and
// excess kurtosis beside those of the normal and Student distributions.
#include "report_items/core/ItemTabelaCalculada.h"
#include "report_items/core/estatisticas/EstatisticasBasicas.h"

#include <vector>

class TSistema;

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

    // The figures of the last layout or write, which the table and the texts format.
    tEstatisticasBasicas Estatisticas;

private:
    int linhas() const;
    void calcula();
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

    // The figures of the last layout, which the table formats.
    std::vector<tEstatisticaBruta> Estatisticas;
};

class TIL_MomentosCentrais : public tItemTabelaCalculada {
public:
    explicit TIL_MomentosCentrais(tContextoDosItens& Contexto);
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;

    // The figures of the last layout or write, which the table and the texts format.
    tMomentosCentrais Momentos;

private:
    void escreveMomentos();
    void escreveComentario();
};
