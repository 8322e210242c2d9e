#pragma once
// The appraised value: the characteristics of the property used and not used by the model, the estimating
// function, what turns the estimate into the final value, the estimates with their confidence limits per unit
// and in total, and how wide the interval is against the criteria table.
#include "base/core/QvBase.h"
#include "report_items/core/EstimativasDoAvaliando.h"
#include "spreadsheet/core/Avaliando.h"

#include <memory>

class TIL_FormacaoValores : public tItemTabelaNoTexto {
public:
    explicit TIL_FormacaoValores(tContextoDosItens& Contexto);
    uint8_t SituacaoNaNorma() override;
    void CalculaLayout() override;
    void DefineOpcoesPadrao() override;
    void EscreveConteudo(int Argumento) override;
    void CopiaConfiguracoes(const tItemLaudo& Outro, bool AplicaSomenteAparencia) override;
    void LeConfiguracoes() override;
    void GravaConfiguracoes() override;
    int32_t AlturaLinha(int Linha) override;
    void TextoCelula(int Coluna, int Linha, QString& Texto) override;
    bool DefineEstimativaDoItem(int Estimativa) override;
    // Takes the model item of the same list as its associated item; any other item is ignored.
    void AssociaItem(tItemLaudo* Outro) override;

    void EscreveListaVariaveis(bool Usadas);
    void EscreveDescricaoAvaliando();
    // 3 median, 4 mean, 5 mode.
    void EscreveFuncaoEstimativa(int Estatistica);
    void EscreveConteudoModoI();
    void EscreveConteudoModoD();
    void EscreveTabelaUnitaria();
    void EscreveTabelaTotal();

    bool DestacaDados = true;            // TFVDD
    bool DestacaValores = true;          // TFVDV
    bool ListaUsadas = true;             // TFVVU
    bool ListaNaoUsadas = true;          // TTAVN
    bool FuncaoEstimativa = true;        // TFVIM
    bool DescreveObjeto = true;          // TFVDA
    bool UnidadeNaTabelaUnitaria = true; // TFVUU
    bool UnidadeNaTabelaTotal = true;    // TFVUT
    bool NumeroDaOpcao = true;           // TFVVS
    bool TabelaUnitaria = true;          // TFVEU
    bool UnitariaMediana = true;         // TFVUM
    bool UnitariaMedia = false;          // TFVUA
    bool UnitariaModa = false;           // TFVUO
    bool TabelaTotal = true;             // TFVET
    bool TotalMediana = true;            // TFVTM
    bool TotalMedia = false;             // TFVTA
    bool TotalModa = false;              // TFVTO
    bool ProdutoDeExponenciais = false;  // TFVEE
    bool SemNotacaoCientifica = false;   // MDCC
    bool SemLimiteDecimais = false;      // MDMD
    int32_t NumeroDeDecimais = 4;        // MDND
    bool CompletaDecimais = false;       // MDCZ
    bool PontosDeMilhar = true;          // MDPM

    // Working state of one write: by statistic (0 median, 1 mean, 2 mode) the estimate and its limits.
    tEstimativaAvaliando Estimativas[3];
    bool TabelaAtualUnitaria = true;
    int32_t LinhasUnitaria = 1, LinhasTotal = 1;
    int32_t LarguraPonto = 0, LarguraIgual = 0, LarguraUsadas = 0, LarguraNaoUsadas = 0;
    int32_t Encontradas = 0, EncontradasUsadas = 0, EncontradasNaoUsadas = 0, Faltantes = 0;
    bool DependenteLn = false;

    // The model item of the same list (not owned); it holds the reverse link.
    tItemLaudo* ItemAssociado = nullptr;
    // The description of the property as it was before the item dialog let the user edit it.
    std::unique_ptr<tDescricaoDoAvaliando> IdentificacaoSalva;

private:
    int linhaDaEstatistica(int Linha) const;
    QString textoDeValor(const tEstimativaAvaliando& e, long double tEstimativaAvaliando::*campo, bool valida);
    QString parteDoObjeto() const;
    int colunaDaLista(const QString& Nome) const;
    void escreveValorDaCaracteristica(int Coluna, const QString& Valor, bool Falta);
    void escreveComentarioDaAmplitude();
};

// Links the model item and the value formation item of a list of items to each other.
void AssociaItensDoModelo(const std::vector<tItemLaudo*>& Itens);
