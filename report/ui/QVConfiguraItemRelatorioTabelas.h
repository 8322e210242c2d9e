#pragma once
// The option pages of the table items of the regression and its sample: basic statistics (kind 7), the
// untransformed statistics (9), the estimated values (10), the regressors (13), the analysis of variance (14),
// the sums (18), the two-tailed test (19), the residuals (21), the central moments (24), the class intervals (25),
// the residual distribution (28), the confidence intervals (36) and the property against the sample (38). The
// pages own their controls; the dialog holds them and gives them its preview and shared groups.
#include "report/ui/CaixasDoItem.h"
#include "report/ui/PartesDoDialogoDoItem.h"

#include <cstdint>
#include <span>
#include "base/ui/SoParaTestes.h"

class QPushButton;
class IDialogoDasPaginasDoItem;
class TRadioGroup;
class tItemTabela;
class tMontadorPagina;

class tPaginasTabelas {
public:
    // The page controls, named as the options they show.
    struct tControles {
        QPushButton* SpeedButton1 = nullptr; // kind 7
        QCheckBox* CBDestVarDep = nullptr;   // kind 10
        QCheckBox *CBMostrarConfianca = nullptr, *cbMostrartTabelado = nullptr, *CBDestacarValCalcRegressores = nullptr;
        QPushButton* btnConSigEstatisticaT = nullptr;
        QCheckBox* CBDestacarValoresAnova = nullptr;
        QPushButton* btnConSigTesteF = nullptr;
        QCheckBox* CBTabSomatoriosColMesmaLarg = nullptr;
        QCheckBox *CBDestacarValCacRegBi = nullptr, *CBIncluirDescricaoTesteBicaudal = nullptr,
                  *CBIncluirColunaResultadoBicaudal = nullptr;
        QPushButton* btnConSigTesteBi = nullptr;
        QCheckBox *CBDestavaValCalcuResiduos = nullptr, *CBColResiduosMMLargura = nullptr,
                  *CBMostrarResiduoNormalizado = nullptr, *CBMostrarResiduoStudentizado = nullptr,
                  *CBMostrarResiduoQuadratico = nullptr;
        QCheckBox* CBDestacarValCacRegMom = nullptr;
        QCheckBox* CBColResiduosMMLarguraIC = nullptr;
        QCheckBox *cbDestacarValoresPrecisao = nullptr, *CBMostrarE_Y = nullptr;
        TRadioGroup* RGTipoCalcPrecisao = nullptr;
        QPushButton* BtnSigPrecisao = nullptr;
        QCheckBox* CBObjetoDentroLimites = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the thirteen kinds and the box that shows it.
    static std::span<const tLinha> Caixas();
    // Whether a kind's page is one of these.
    static bool EhDestaPagina(int Tipo);

    explicit tPaginasTabelas(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the pages in the dialog's notebook and connects their controls; run once by the dialog.
    void Monta();
    // Loads the working copy of one of the kinds into its page and the dialog's shared panels.
    void Carrega(tItemTabela* Item, uint8_t Modo);
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

private:
    // The steps of Monta: the pages of the regression's tables with their criteria buttons, then those of the
    // sample's elements.
    void montaRegressao();
    void montaElementos();
    // The steps of Carrega, for the same two groups.
    void carregaRegressao(tItemTabela* Item);
    void carregaElementos(tItemTabela* Item, uint8_t Modo);
    // Fixes a laid page's height and gives its panel to the dialog's notebook.
    void fecha(tMontadorPagina& m);
    // Lays the highlights group with these boxes; the norm box, when there, shows the item's option first.
    void destaques(tItemTabela* Item, const QList<tCaixaDeDestaque>& Caixas);
    // The box's kind writes its options (and the confidence intervals their statistic) and asks for the preview.
    void CaixaClick();

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
