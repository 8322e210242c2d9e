#pragma once
// How much each sample element steers the fitted model: Cook's distance of every element against a critical
// limit from the F distribution (and, when asked, an empirical limit), and the residuals and variance of the
// model fitted without each element.
#include "report_items/core/ItensTabelasResiduos.h"
#include "report_items/core/estatisticas/EstatisticasInfluencia.h"

class TIL_TesteCook : public tItemTabelaElementosAmostra {
public:
    explicit TIL_TesteCook(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;

    // Writes the empirical limit at the cursor ("4/n  (= 0,2)", "1,0").
    void EscreveLimiteEmpirico();
    // Di of element i (1..n) by its studentized residual; NAN when it cannot be had (a leverage of 1),
    // 1e308 when the studentized residual is infinite.
    long double DistanciaDeCook(int i) const;
    // The empirical limit of the chosen test (4/n, 4/(n-k) or 1).
    long double LimiteEmpirico() const;

    bool IncluiTesteEmpirico = false; // TCITE
    int TesteEmpirico = 1;            // TCQTE: 1 Di < 4/n, 2 Di < 4/(n-k-1), 3 Di < 1
    bool AjustaLimite = false;        // TCIAD

    // The distances and limits of the last layout, which the table and the texts format.
    tDistanciasDeCook Distancias;
    long double FCritico = 0;
    long double LimiteCritico = 0;
    int32_t InfluentesLc = 0;
    int32_t InfluentesEmpirico = 0;
    bool AbaixoDeLc = true;
    bool AbaixoDoEmpirico = true;

private:
    void escreveConclusoes(const QString& S);
    void escreveComentarios();
    void escreveComentarioEmpirico();
    QString contagem(int c, bool Maiuscula) const;
    bool diFalhou_ = false;
    bool fFalhou_ = false;
};

class TIL_TabResiduosDeletados : public tItemTabelaElementosAmostra {
public:
    explicit TIL_TabResiduosDeletados(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;

    // The figure of real column 1..4 of element i in the last layout: deleted residual, variance without the
    // element, normalised and studentized deleted residuals; NAN when it cannot be had, 1e308 when it is infinite.
    long double Valor(int Coluna, int i) const;
    tResiduosDeletados Residuos;

    bool Normalizado = true;  // TRMRN
    bool Studentizado = true; // TRMRS
};
