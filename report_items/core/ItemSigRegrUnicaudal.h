#pragma once
// The one-tailed t test of each regressor, whose alternative hypothesis (beta > 0 or beta < 0) follows how the
// variable behaves in the model, against the trend the appraiser expected for it, with numbered
// justifications and a count of the important variables.
#include "report_items/core/ItemTabelaCalculada.h"
#include "report_items/core/estatisticas/EstatisticasUnicaudal.h"

#include <vector>

class TIL_SigRegrUnicaudal : public tItemTabelaCalculada {
public:
    explicit TIL_SigRegrUnicaudal(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;

    QString RotuloRegressor(int i) const;
    void EscreveNumeroJustificativa(int Numero);
    void EscreveJustificativa(int Numero);

    bool IncluiDescricao = true;       // THID
    bool IncluiColunaResultado = true; // THICR
    bool MostraJustificativas = true;  // THMJR

    int32_t LarguraRotulos = 0;
    std::vector<int> Comportamentos; // index i - 1 for regressor i: 0 not identified, 1 proportional, 2 inverse
    // The test of the last layout, which the table and the texts format.
    tSignificanciaUnicaudal Unicaudal;

private:
    void escreveComentarios();
    void escreveResumo();
};
