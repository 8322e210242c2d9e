#pragma once
// How far the property under appraisal and its estimate lie beyond the sample: each characteristic against
// the sample limits of its variable, the estimate against the dependent's limits, and the estimates with
// each variable at its sample extremes against the estimate at the property's own point, all judged by the
// extrapolation rules of the active criteria table.
#include "report_items/core/EstimativasDoAvaliando.h"
#include "report_items/core/estatisticas/EstatisticasExtrapolacao.h"

#include <vector>

class TIL_Extrapolacao : public tItemTabelaNoTexto {
public:
    explicit TIL_Extrapolacao(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    bool DefineEstimativaDoItem(int Estimativa) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // --- options
    int32_t Estatistica = 0;            // TEXQA: 0 median, 1 mean, 2 mode
    bool DestacaAvaliando = true;       // TFVDD
    bool DestacaLimites = true;         // TFLEX
    bool IncluiDescricao = true;        // TEXDT
    bool IncluiAnalise = true;          // TEXCC
    bool IncluiCaracteristicas = true;  // TEXEC
    bool IncluiDependente = true;       // TEXES
    bool IncluiExtremos = false;        // TEXEE
    bool ComentaCaracteristicas = true; // TEXLO
    bool ComentaDependente = true;      // TEXVD
    bool ComentaExtremos = true;        // TEXVI

    // --- the checks of the last layout, which the tables and texts format
    tAvaliacaoDasExtrapolacoes Avaliacao;

private:
    void CalculaLarguras();
    QString TextoVariacaoEmY(long double Variacao) const;
    bool ExcessoDeExtrapolacoes() const;
    bool CaracteristicasReprovadas() const;

    void EscreveDescricaoDosTestes();
    void escreveLimitesDasCaracteristicas();
    void escreveExtrapolacoesQualitativas();
    void escreveLimitesDoValor(long double Pv, long double Iv, bool Plural);
    void EscreveAnalise();
    void EscreveTabelaCaracteristicas();
    void escreveRegraDasCaracteristicas();
    void escreveComentarioDasCaracteristicas();
    void EscreveTabelaVariavelDependente();
    void EscreveTabelaExtremos();

    void escreve(const QString& Texto);
    void norma();
    void comNorma(const QString& Antes, const QString& Depois);
    void conformeNorma(bool DaNorma, const QString& ComNorma, const QString& SemNorma);
    void subtitulo(int Antes, int Depois, const QString& Texto);
    QString textoNaColuna(int Coluna, long double Valor) const;
    QString nomeDaEstatistica() const;
    int regra() const;

    bool calculado_ = false;
    int tabela_ = 1;
    std::vector<int32_t> larguras12_, larguras3_;
};
