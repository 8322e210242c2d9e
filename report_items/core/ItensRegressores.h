#pragma once
// The fitted regression's coefficients and overall significance: the regressors with their deviations and
// confidence limits, the two-tailed t test of each coefficient with its conclusion, and the analysis of
// variance with the F test of the model.
#include "report_items/core/ItemTabelaCalculada.h"

#include <vector>

class TIL_Regressores : public tItemTabelaCalculada {
public:
    explicit TIL_Regressores(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;

    bool MostraTTabelado = true; // TRRMT
    bool MostraConfianca = true; // TRRMR

private:
    void calculaT();
    long double t_ = 0;
    bool tFalhou_ = false;
};

class TIL_ANOVA : public tItemTabelaCalculada {
public:
    explicit TIL_ANOVA(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;

private:
    void escreveConclusao(long double F, long double Fc);
    void escreveExplicacao();
};

class TIL_SigRegrBicaudal : public tItemTabelaCalculada {
public:
    explicit TIL_SigRegrBicaudal(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    int32_t AlturaLinha(int Linha) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;

    // Regressor i's name with the blanks that end every "b" + i at the same place.
    QString RotuloRegressor(int i) const;

    bool HipoteseEmTexto = true;  // THID
    bool ColunaConclusiva = true; // THICR

private:
    // Every figure of the test, worked out once per write so that the count and the flags the conclusion
    // reads cover all regressors whether or not their column is shown.
    struct Regressor {
        long double t = 0;
        bool tFalhou = false;
        long double p = 0; // percent
        bool pFalhou = false;
        bool falhaAteAqui = false; // the row's t or any significance so far failed
    };
    void calcula();
    void escreveConclusao();
    std::vector<Regressor> regressores_;
    long double tc_ = 0;
    bool tcFalhou_ = false;
    bool falhaT_ = false;
    bool falhaSignificancia_ = false;
    int naoSignificativos_ = 0;
    int32_t larguraRotulo_ = 0;
};
