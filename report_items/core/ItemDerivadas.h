#pragma once
// How the estimate responds to each regressor at one analysis point: the partial derivative dy/dx and the
// elasticity dy% (percent change of the estimate per percent change of the variable).
#include "report_items/core/EstimativasDoAvaliando.h"

#include <vector>

// Analysis points of the derivatives.
enum : int {
    PontoDaEstimativa = 1,
    PontoMedioDaAmostra = 2,
    PontoMedioDosExtremos = 3,
};

struct tDerivadaDoRegressor {
    long double x = 0;
    long double dydx = 0;
    long double dyp = 0; // 1e308 when y = 0 ("infinita")
    bool DerivadaValida = false;
    bool ElasticidadeValida = false;
    uint8_t Erro = 0;
};

class TIl_Derivadas : public tItemTabelaNoTexto {
public:
    explicit TIl_Derivadas(tContextoDosItens& Contexto);
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    bool DefineEstimativaDoItem(int Estimativa) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // Fills the point: the regressors at the point itself and y, the estimate there by the chosen statistic.
    // False when the estimate raised a math error.
    bool CalculaPonto();

    int32_t Estatistica = 0;      // TEPQT: 0 median, 1 mean, 2 mode
    int32_t Ponto = 2;            // TDPAD
    bool MostraPonto = true;      // TDMPD
    bool ValoresComoTexto = true; // TDVVS

    // Entry j - 1 for model variable j (entry 0 is y).
    std::vector<long double> PontoDeAnalise;
    bool PontoValido = false;
    uint8_t ErroDoPonto = 0;
    // Entry i - 2 for the regressor that is model variable i.
    std::vector<tDerivadaDoRegressor> Derivadas;

private:
    int colunas() const { return MostraPonto ? 4 : 3; }
    bool calculado_ = false;
};
