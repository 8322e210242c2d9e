#pragma once
// The text of the chosen regression model: the symbols it uses, the regression equation and the estimating
// function by the median, the mean and the mode, and a warning about coefficients out of proportion with
// the dependent variable.
#include "report_items/core/Qv_ItensLaudo.h"

class TIL_Modelo : public tItemTexto {
public:
    explicit TIL_Modelo(tContextoDosItens& Contexto);
    void CalculaLayout() override;
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    bool DefineEstimativaDoItem(int Estimativa) override;
    // Takes the value formation item of the same list as its associated item; any other item is ignored.
    void AssociaItem(tItemLaudo* Outro) override;

    // Estimates 0 to 2 write the regression equation, 3 to 5 the estimating function, by the median, the
    // mean and the mode.
    void EscreveEquacaoEstimativa(int Estimativa);
    // Nome empty: the only b0 line, without the estimate it belongs to.
    void EscreveTermoB0(const QString& Nome, long double Valor);

    bool DestacaVariaveis = true;        // MDVR
    bool DestacaCoeficientes = false;    // MDCF
    bool DestacaFuncoes = false;         // MDFT
    bool CoeficientesSimbolicos = false; // MCFS
    bool VariaveisSimbolicas = false;    // MVRS
    bool MostraFuncaoEstimativa = true;  // MDNT
    bool EstimativaMediana = true;       // MDEM
    bool EstimativaMedia = false;        // MDEA
    bool EstimativaModa = false;         // MDED
    bool MostraEquacaoRegressao = true;  // MDTT
    bool RegressaoMediana = true;        // MDRM
    bool RegressaoMedia = false;         // MDRA
    bool RegressaoModa = false;          // MDRD
    bool SemNotacaoCientifica = false;   // MDCC
    bool SemLimiteDecimais = false;      // MDMD
    bool CompletaDecimais = false;       // MDCZ
    bool PontosDeMilhar = true;          // MDPM
    bool ProdutoDeExponenciais = false;  // MDEE
    int32_t NumeroDeDecimais = 4;        // MDND

    bool DependenteNaoTransformada = false;
    bool DependenteLogaritmica = false;
    // The value formation item of the same list (not owned); it holds the reverse link.
    tItemLaudo* ItemAssociado = nullptr;

private:
    void escreveSimbolos(int t1, int t2, int t3);
    void escreveComentarios();
    QString numero(long double Valor) const;
    bool algumaRegressao() const { return RegressaoMediana || RegressaoMedia || RegressaoModa; }
    int tab1_ = 283, tab2_ = -1; // tab stops of the symbol list
    bool algumaEstimativa() const { return EstimativaMediana || EstimativaMedia || EstimativaModa; }
};
