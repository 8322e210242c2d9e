#pragma once
// The value-formation page (kind 33). The page owns its controls; the dialog holds it and gives it its preview,
// its notebook and its shared groups.
#include "report/ui/CaixasDoItem.h"

#include <cstdint>
#include <span>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class TEditNumeroOpcao;
class IDialogoDasPaginasDoItem;
class tItemLaudo;
class tItemTabela;

class tPaginaFormacao {
public:
    // The page controls, named as the options they show.
    struct tControles {
        // The three highlight boxes live in the highlights group.
        QCheckBox *CBDestacarValCalcAvaliacao = nullptr, *CBDestacarDadosAvaliando = nullptr,
                  *CBDestacarValoresAvaliando = nullptr;
        QGroupBox* GBVarFuncEst = nullptr;
        QCheckBox *CBIncluirDescricaoAvaliacao = nullptr, *CBIncluirDadosVarUsadaAvaliacao = nullptr,
                  *CBMostraValorVarSimbolica = nullptr, *CBIncluirDadosVarnUsadaAvaliacao = nullptr;
        QCheckBox *CBMostrarEstimativaUnitaria = nullptr, *CBMostrarEstUnitariaMediana = nullptr,
                  *CBMostrarEstUnitariaMedia = nullptr, *CBMostrarEstUnitariaModa = nullptr,
                  *CBIncluirUndadesUnitaria = nullptr;
        QCheckBox *CBMostrarEstimativaTotal = nullptr, *CBMostrarEstimativaMediana = nullptr,
                  *CBMostrarEstimativaMedia = nullptr, *CBMostrarEstimativaModa = nullptr,
                  *CBIncluirUndadesTot = nullptr;
        QLabel *LabelColcoarUnidadesUnit = nullptr, *LabelColcoarUnidadesTot = nullptr, *LabelRequerMultAval = nullptr;
        QWidget* PNLApresentCoefic = nullptr;
        QWidget *PanelEstimativaUnitaria = nullptr, *PanelEstimativaTotal = nullptr, *PanelBotoesFormacao = nullptr;
        QCheckBox *CBIncluirModeloAvaliacao = nullptr, *CBEquacaoEstimativaUnitExp = nullptr;
        QFrame* BevelEqEstUnitEX = nullptr;
        QCheckBox *CBNaoCoverterNotCientFuncEst = nullptr, *CBUsarMaxDecimaisFuncEst = nullptr;
        QLabel* LblNumDecFuncEst = nullptr;
        TEditNumeroOpcao* SENumDecimaisFuncEst = nullptr;
        QCheckBox *CbCompletarZerosDecFuncEst = nullptr, *CbUsarPtosMilharFuncEst = nullptr;
        QPushButton *SBDefnirObjetoSobAvaliacao = nullptr, *BtnSetConfiancaValEst = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the kind and the box that shows it.
    static std::span<const tLinha> Caixas();

    explicit tPaginaFormacao(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the page in the dialog's notebook and connects its controls; run once by the dialog.
    void Monta();
    // Lays the page out for the working copy's mode; run before the notebook takes the page's height.
    void Ajusta();
    // Loads the working copy into the page and the dialog's shared panels.
    void Carrega(tItemTabela* Item, uint8_t Modo);
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

    // The estimate equation's number format (scientific notation, decimals, thousands separators) is one setting
    // of the model item and its value-formation item: the working copy of either, on being applied, gives it to the
    // partner of the item under configuration (Original; none: the copy's own partner), which keeps it.
    static void SincronizaFormatoDaEquacao(tItemLaudo* Copia, const tItemLaudo* Original);

private:
    // Sender: the control clicked (none when the page's rules run after loading or after the property's data
    // were edited).
    void OpcoesFormacaoValoresClick(QObject* Sender);
    // Destacar: the field of the property form to highlight (0 none, 2 unit of the dependent variable, 6 unit of
    // the final value, 7 multiplicative value).
    void SBDefnirObjetoSobAvaliacaoClick(int Destacar);

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
