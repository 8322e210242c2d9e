#pragma once
// Whether the sample is large enough for the model, and whether each option of the model's qualitative and
// dichotomic variables occurs often enough in it, against the limits of the active criteria table; one
// frequency table per variable.
#include "report_items/core/EstimativasDoAvaliando.h"

#include <array>
#include <vector>

struct RecFrequenciaItemVariavelQD {
    QString Texto;
    long double Valor = 0;
    int32_t Frequencia = 0;
};

class TIL_Micronumerosidade : public tItemTabelaNoTexto {
public:
    explicit TIL_Micronumerosidade(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void FinalizaEscrita(int32_t LinhasEmBranco) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    void FormatoCelula(int Coluna, int Linha, tFormatoCelula& Formato) override;
    void Figuras(tFigurasDoItem& Lista) const override;

    // Index of the first option of the current column whose value lies within 0.001 of Valor; -1 when none.
    int IndiceDaOpcao(long double Valor) const;

    // --- options
    bool VerificaAmostra = true;      // MNMNA
    bool VerificaQualitativas = true; // MNMVQ
    bool VerificaDicotomicas = true;  // MNMVD
    bool DestacaAmostra = true;       // MNMIA
    bool TabelaQualitativas = true;   // MNMTQ
    bool ComentaQualitativas = true;  // MNMCQ
    bool ListaNaoOcorridas = false;   // MNIF0
    bool TabelaDicotomicas = true;    // MNMTD
    bool ComentaDicotomicas = true;   // MNMCD

    // --- counts of the last layout, per grid column (index column - 1)
    std::vector<std::vector<RecFrequenciaItemVariavelQD>> Frequencias;
    std::vector<std::array<RecFrequenciaItemVariavelQD, 2>> Alternativas;
    std::vector<int32_t> Invalidas;
    int32_t mq = 0, md = 0, NQ = 0, ND = 0, NQF = 0, NDF = 0;
    int32_t n = 0, k = 0, MinimoDeElementos = 0;

private:
    void EscreveVerificacao();
    void EscreveTabelaQualitativa(int Coluna);
    void EscreveTabelaDicotomica(int Coluna);
    void FraseQuantidade(int Numero, bool Qualitativa);
    void escreveSecao(bool Qualitativa);
    void escreveTabelaDaVariavel(int Coluna, bool Qualitativa, int Ultima, bool Comenta, const QString& Frase);
    // Grid columns of the model's variables of a kind (used in calculations), in model order.
    std::vector<int> ColunasDoTipo(int Tipo) const;
    int listadas(int Coluna) const;
    void numero(int Valor);
    void norma();
    void escreve(const QString& Texto);

    void guardaFiguras();
    bool contado_ = false;
    std::vector<int> colunasContadas_;
    tFigurasDoItem figuras_;
    int colunaAtual_ = 0;
    bool tabelaQualitativa_ = true;
};
