#pragma once
// The option pages of the items that test the model and its sample: partial correlations and their t test
// (kinds 16, 17), the one-tailed test of the regressors (20), the deleted residuals (22), the elements not used
// (26), the outliers (27), the Kolmogorov-Smirnov test (29) and Cook's distance (32). The pages own their
// controls; the dialog holds them and gives them its preview and shared groups.
#include "report/ui/CaixasDoItem.h"

#include <cstdint>
#include <span>
#include "base/ui/SoParaTestes.h"

class QPushButton;
class QRadioButton;
class QWidget;
class IDialogoDasPaginasDoItem;
class tMontadorPagina;
class tItemTabela;

class tPaginasTestes {
public:
    // The page controls, named as the options they show.
    struct tControles {
        QCheckBox* CBColocarColunasIguais = nullptr; // kind 16
        QCheckBox *CBColunasDemesmaLarturaTesteT = nullptr, *CBDestacarValoresCalculadosTesteT = nullptr;
        QPushButton* BtnCNFEstatisticaTCorrParc = nullptr;
        QCheckBox *CBDestacarValCacRegUni = nullptr, *CBIncluirDescricaoTesteUnicaudal = nullptr,
                  *CBIncluirColunaResultadoUnicaudal = nullptr, *CBIncluirJustificativasResultados = nullptr;
        QPushButton* btnConSigTesteUni = nullptr;
        QCheckBox *CBDestavaValCalcuResiduosD = nullptr, *CBColResiduosMMLarguraD = nullptr,
                  *CBMostrarResiduoNormalizadoD = nullptr, *CBMostrarResiduoStudentizadoD = nullptr;
        QCheckBox *CBfDestacarResultadosSaneamento = nullptr, *CBMostrarAmostrNaoUsadas = nullptr,
                  *CBMostrarSaneamento = nullptr;
        QPushButton* BtnSetSaneamento = nullptr;
        QCheckBox* CBDestacarValCalcOutliers = nullptr;
        QPushButton* BtnConSigOutliers = nullptr;
        QCheckBox* CBDestacarValoresKS = nullptr;
        QPushButton* SBAjustaSigKolmogorov = nullptr;
        QCheckBox *CBDestavarRsultadosCook = nullptr, *CBIncluiTesteEmpiricoCook = nullptr, *CBAjustarDcrit = nullptr;
        QRadioButton *TesteDI_4_n = nullptr, *TesteDI_4_n_k_1 = nullptr, *TesteDI_1 = nullptr;
        QWidget *PanelFracao4n = nullptr, *PanelFracao4nk1 = nullptr;
        QPushButton* SBConfigTesteDeCook = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the eight kinds and the box that shows it.
    static std::span<const tLinha> Caixas();

    explicit tPaginasTestes(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the eight pages in the dialog's notebook and connects their controls; run once by the dialog, after
    // the correlation page (kind 16 shares its highlight box).
    void Monta();
    // Loads the working copy of one of the eight kinds into its page and the dialog's shared panels.
    void Carrega(tItemTabela* Item, uint8_t Modo);
    // The one-tailed test's justifications need the result column and the comments.
    void HabilitaJustificativasUnicaudal();
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

private:
    // The steps of Monta, one per page.
    void montaCorrelacoesParciais();
    void montaTesteCorrelacoesParciais();
    void montaUnicaudal();
    void montaResiduosDeletados();
    void montaEliminadas();
    void montaOutliers();
    void montaKolmogorov();
    void montaCook();
    // Fixes a laid page's height and gives its panel to the dialog's notebook.
    void fecha(tMontadorPagina& m);
    // The box's kind writes its options and asks for the preview.
    void CaixaClick(int Tipo);
    // The sanitation criteria of kinds 26 and 27: a changed rule recomputes the model's statistics.
    void BtnConSigOutliersClick();
    void CBDestavarRsultadosCookClick();
    void ClickLabelsCook_4_1();
    void ClickLabelsCook_4_n_k_1();

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
