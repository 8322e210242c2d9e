#pragma once
// The option pages of the items that check the sample and the property against the criteria table: the
// micronumerosity check (kind 8), the extrapolations (kind 34) and the variation of the estimate function
// (kind 37). The pages own their controls; the dialog holds them and gives them its preview and shared groups.
#include "report/ui/CaixasDoItem.h"

#include <cstdint>
#include <span>
#include "base/ui/SoParaTestes.h"

class QPushButton;
class QRadioButton;
class IDialogoDasPaginasDoItem;
class TRadioGroup;
class tItemTabela;

class tPaginasVerificacoes {
public:
    // The page controls, named as the options they show.
    struct tControles {
        // Kind 8.
        QPushButton* BtnSetNumerosidade = nullptr;
        QCheckBox *CBVerificarNumeroAmostragens = nullptr, *CBVerificarVariaveisQualitativas = nullptr,
                  *CBVerificarVariaveisDicotomicas = nullptr, *CBDestacarValoresAmostra = nullptr,
                  *CBDestacarResultadosDosTestes = nullptr, *CBIncluiTabelaQualitativas = nullptr,
                  *CBIncluirOpcQualitativasNaoUsadas = nullptr, *CBIncluiTabelaDicotomicas = nullptr,
                  *CBIncluirObsTabQualMicron = nullptr, *CBIncluirObsTabDicMicron = nullptr;
        // Kind 34.
        QPushButton* BtnConfiguraExxtrapolacao = nullptr;
        TRadioGroup* RGModoAvaliacaoParaTesteExtr = nullptr;
        QCheckBox *CBDestacarValoresCalculados = nullptr, *CBDestacarDadosAvaliandoExtr = nullptr,
                  *CBDestacarLimExtr = nullptr, *CBiIncluiDescricaoTesteExtr = nullptr,
                  *CBIncluiConclusoesExtr = nullptr, *CBIncluiTabExtrapCarac = nullptr,
                  *CBIncluiTabExtrapEstimativa = nullptr, *CBIncluiTabExtrapLimites = nullptr,
                  *CBObsLimitesObjetoExtr = nullptr, *CBObsLimitesVarDepExtr = nullptr,
                  *CBObsLimitesVarsIndepExtr = nullptr;
        // Kind 37.
        TRadioGroup* RGTipoCalcDerivadas = nullptr;
        QCheckBox *CBDestacarVarCalcDerivadas = nullptr, *CBMostrarPontoAvaliacao = nullptr,
                  *CBMostrarValorVarSimbolicas = nullptr;
        QRadioButton *RBPontoDeCalculoEstimativa = nullptr, *RBPontoDeCalculoMediaAmostra = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the three kinds and the box that shows it.
    static std::span<const tLinha> Caixas();

    explicit tPaginasVerificacoes(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the three pages in the dialog's notebook and connects their controls; run once by the dialog.
    void Monta();
    // Loads the working copy of one of the three kinds into its page and the dialog's shared panels.
    void Carrega(tItemTabela* Item, uint8_t Modo);
    // The extrapolation's comment lists need the comments and the table they comment.
    void HabilitaComentariosExtrapolacao();
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

private:
    void ConfigMicronumerosidadeClick();
    void TIL_ExtrapolacaoClick();
    void TIl_DerivadasClick();

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
