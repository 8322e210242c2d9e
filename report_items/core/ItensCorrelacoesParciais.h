#pragma once
// The partial correlations of the model's variables, each pair given all the other variables of the model, and
// their t test: the matrix cut into tables that fit the page, the effect of every independent variable on the
// dependent one, the residual collinearity among the independent ones and the pairs strongly correlated.
#include "report_items/core/ItemTabelaCalculada.h"

#include <vector>

class TIL_CorrelacoesParciais : public tItemTabelaCalculada {
public:
    explicit TIL_CorrelacoesParciais(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    void MontaMatriz();
    void DivideColunas();
    void EscreveSubtabelas();
    // The partial correlation of model variables a and b (1..k): 1 on the diagonal, NAN when it cannot be had.
    long double Correlacao(int a, int b) const;

    bool ColunasIguais = true; // RCPCI
    // Correlacoes[(a - 1) * k + (b - 1)].
    std::vector<long double> Correlacoes;
    int Variaveis = 0;
    // The matrix columns of each table written, each list beginning with the names' column 0.
    std::vector<std::vector<int>> Subtabelas;

protected:
    TIL_CorrelacoesParciais(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo);
    QString Nome(int j) const;
    QString NomeNoModelo(int j) const;

private:
    void escreveEfeitos();
    void escreveColinearidade();
    void escreveCriterios();
    // Counts of the pairs of independent variables by |r|, of the last analysis.
    int indefinidas_ = 0, classes_[5] = {};
    bool generalizada_ = false;
};

class TIL_TesteCorrelacoesParciais : public TIL_CorrelacoesParciais {
public:
    explicit TIL_TesteCorrelacoesParciais(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void EscreveConteudo(int Argumento) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    // t of the partial correlation of a and b on n - k degrees of freedom: 0 when a or b is 0, 1e308 on the
    // diagonal and for a correlation that cannot be had, NAN without degrees of freedom.
    long double EstatisticaT(int a, int b) const;
    void EscreveIntroducaoConclusoes(const QString& S);

    long double TCritico = 0;
};

// t of a correlation r on n - k degrees of freedom; 1e308 when |r| is within 1e-10 of 1.
long double TDaCorrelacao(long double r, int GrausDeLiberdade);
// The longest blank-separated word of a text (with its following blank), the first of equally long ones.
QString MaiorPalavra(const QString& Texto);
