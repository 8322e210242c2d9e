#pragma once
// How wide the confidence interval of the estimate is: for each regressor, the range of the property's
// estimate while its coefficient runs over its own interval, and the interval of the estimate itself, each
// with its amplitude and whether its precision meets the criteria table.
#include "report_items/core/EstimativasDoAvaliando.h"
#include "report_items/core/estatisticas/EstatisticasIntervaloConfianca.h"

#include <vector>

struct tVariaveis_Precisao {
    QString Nome;
    long double Inferior = 0;
    long double Superior = 0;
    long double Amplitude = 0; // relative: (upper - lower) / centre
};

class TIl_IntervalosdeConfianca : public tItemTabelaNoTexto {
public:
    explicit TIl_IntervalosdeConfianca(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void DefineOpcoesPadrao() override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    bool DefineEstimativaDoItem(int Estimativa) override;

    // Ordered so that Inferior <= Superior.
    void IntervaloOrdenadoDoRegressor(int Variavel, long double& Inferior, long double& Superior,
                                      long double Confianca);
    // False when the interval cannot be computed (a math error, a characteristic that does not convert).
    bool IntervaloOrdenadoDaEstimativa(long double& Inferior, long double& Superior, long double Confianca);

    int32_t Estatistica = 0;   // TEPQT: 0 median, 1 mean, 2 mode
    bool ValorEsperado = true; // TEPEY: stored and copied; every layout switches it off

    // The intervals of the last layout, which the table and the texts format.
    tIntervalosDeConfianca Intervalos;
    // The regressors whose precision exceeds the limit, in model order, and their count.
    std::vector<tVariaveis_Precisao> Precisoes;
    int32_t Excedentes = 0;
    bool EstimativaExcede = false;
    int Colunas = 6;

private:
    int k() const;
    QString textoDaAmplitude(long double Amplitude);
};
