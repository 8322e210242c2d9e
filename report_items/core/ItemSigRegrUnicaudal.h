#pragma once
// The one-tailed t test of each regressor, whose alternative hypothesis (beta > 0 or beta < 0) follows how the
// variable behaves in the model, against the trend the appraiser expected for it, with numbered
// justifications and a count of the important variables.
#include "report_items/core/ItemTabelaCalculada.h"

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

    // Verdicts.
    enum : int {
        Rejeitada = 0,
        Aceita = 1,
        Inconclusivo = 2
    };
    // Reasons, in the order of their slots.
    enum : int {
        MotivoTAbaixo = 0,
        MotivoSemComportamento,
        MotivoSemTendencia,
        MotivoTendenciaDiferente,
        MotivoAceita,
        MotivoSinalTrocado,
        NumeroDeMotivos
    };

    bool IncluiDescricao = true;       // THID
    bool IncluiColunaResultado = true; // THICR
    bool MostraJustificativas = true;  // THMJR

    long double TCritico = 0;
    int32_t LarguraRotulos = 0;
    std::vector<int> Comportamentos; // index i - 1 for regressor i: 0 not identified, 1 proportional, 2 inverse
    int NumeroJustificativas = 0;
    int Motivos[NumeroDeMotivos] = {};
    bool TNegativoProporcional = false;
    bool TPositivoInverso = false;
    int Rejeitadas = 0, Aceitas = 0, Inconclusivas = 0;

private:
    struct Regressor {
        long double t = 0;
        bool tFalhou = false;
        long double p = 0; // percent
        bool pFalhou = false;
        int tendencia = 0;
        int veredito = Rejeitada;
        int motivo = MotivoTAbaixo;
    };
    void calcula();
    void registraResultado(Regressor& r, int Veredito, int Motivo);
    void escreveComentarios();
    void escreveResumo();
    std::vector<Regressor> regressores_; // index i for regressor i
    bool tcFalhou_ = false;
};
