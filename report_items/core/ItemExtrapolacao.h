#pragma once
// How far the property under appraisal and its estimate lie beyond the sample: each characteristic against
// the sample limits of its variable, the estimate against the dependent's limits, and the estimates with
// each variable at its sample extremes against the estimate at the property's own point, all judged by the
// extrapolation rules of the active criteria table.
#include "report_items/core/EstimativasDoAvaliando.h"

#include <vector>

struct ResultadoAvaliacaoLimiteAmostral {
    uint16_t Coluna = 0;
    QString Nome;
    long double LimiteInferior = 0;
    long double LimiteSuperior = 0;
    long double ValorObjeto = 0;
    long double EstimativaNoMinimo = 0;
    long double EstimativaNoMaximo = 0;
    long double VariacaoCaracteristica = 0; // fraction; +-1e308 when no ratio applies
    long double VariacaoNoMinimo = 0;
    long double VariacaoNoMaximo = 0;
    long double VariacaoDecisiva = 0;
    bool CaracteristicaAprovada = false;
    bool ExtremosAprovados = false;
    bool AbaixoDoMinimo = false;
    bool AcimaDoMaximo = false;
    // An estimate at an extreme that raised a math error: its cells read «valor inválido».
    bool ExtremosValidos = true;
    uint8_t Erro = 0;
};
using ArrayResultadoAvaliacaoLimiteAmostral = std::vector<ResultadoAvaliacaoLimiteAmostral>;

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

    // --- figures of the last layout
    ArrayResultadoAvaliacaoLimiteAmostral Resultados;
    uint16_t Numericas = 0, Falhas = 0, Qualitativas = 0, Dicotomicas = 0, NaoAprovados = 0;
    int32_t VariaveisQualitativas = 0, VariaveisDicotomicas = 0;
    long double LimiteSuperiorCaracteristicas = 0, LimiteInferiorCaracteristicas = 0;
    long double Y = 0, LimiteInferiorY = 0, LimiteSuperiorY = 0;
    long double Ye = 0, Ymin = 0, Ymax = 0, q = 0, r = 0, d = 0;
    bool EstimativaValida = false;
    bool EstimadoAprovado = false;

private:
    void AvaliaVariavelDependente();
    void AvaliaCaracteristicas();
    void AvaliaExtremos();
    void CalculaLarguras();
    // The estimate by the chosen statistic with variable Posicao at Valor and the others at the property's
    // values; false when it raised a math error.
    bool EstimativaNoPonto(int Posicao, long double Valor, long double& Estimativa, uint8_t& Erro) const;
    static long double VariacaoRelativa(long double Estimativa, long double Referencia);
    QString TextoVariacaoEmY(long double Variacao) const;
    bool ExcessoDeExtrapolacoes() const;
    bool CaracteristicasReprovadas() const;

    void EscreveDescricaoDosTestes();
    void EscreveAnalise();
    void EscreveTabelaCaracteristicas();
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
