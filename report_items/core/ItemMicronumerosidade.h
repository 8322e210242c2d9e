#pragma once
// Whether the sample is large enough for the model, and whether each option of the model's qualitative and
// dichotomic variables occurs often enough in it, against the limits of the active criteria table; one
// frequency table per variable.
#include "report_items/core/EstimativasDoAvaliando.h"
#include "report_items/core/estatisticas/EstatisticasMicronumerosidade.h"

#include <array>
#include <vector>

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

    // --- counts of the last layout, which the tables and texts format
    tMicronumerosidade Contagem;

private:
    void EscreveVerificacao();
    void escreveAmostra();
    void escreveResumoDasVariaveis();
    void escreveAmbosOsTipos();
    void escreveTodasAtendem();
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
    tFigurasDoItem figuras_;
    int colunaAtual_ = 0;
    bool tabelaQualitativa_ = true;
};
