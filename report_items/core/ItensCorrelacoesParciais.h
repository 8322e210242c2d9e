#pragma once
// The partial correlations of the model's variables, each pair given all the other variables of the model, and
// their t test: the matrix cut into tables that fit the page, the effect of every independent variable on the
// dependent one, the residual collinearity among the independent ones and the pairs strongly correlated.
#include "report_items/core/ItemTabelaCalculada.h"
#include "report_items/core/estatisticas/EstatisticasCorrelacoesParciais.h"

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

    void DivideColunas();
    void EscreveSubtabelas();

    bool ColunasIguais = true; // RCPCI
    // The matrix of the last layout, which the write formats.
    tCorrelacoesParciais Parciais;
    // The matrix columns of each table written, each list beginning with the names' column 0.
    std::vector<std::vector<int>> Subtabelas;

protected:
    TIL_CorrelacoesParciais(tContextoDosItens& Contexto, const QString& Titulo, int32_t Tipo);
    QString Nome(int j) const;
    QString NomeNoModelo(int j) const;

private:
    void escreveEfeitos();
    void escreveColinearidade(const tColinearidadeResidual& Colinearidade);
    void escreveCriterios(const tColinearidadeResidual& Colinearidade);
};

class TIL_TesteCorrelacoesParciais : public TIL_CorrelacoesParciais {
public:
    explicit TIL_TesteCorrelacoesParciais(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void EscreveConteudo(int Argumento) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    // t of the partial correlation of a and b on n - k degrees of freedom (TDaCorrelacaoParcial).
    long double EstatisticaT(int a, int b) const;
    void EscreveIntroducaoConclusoes(const QString& S);
};

// The longest blank-separated word of a text (with its following blank), the first of equally long ones.
QString MaiorPalavra(const QString& Texto);
