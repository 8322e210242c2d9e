#pragma once
// The option pages of the searched-models item (kind 6), the homogenised value equation (kind 12) and the factor
// extrapolation (kind 35). The pages own their controls; the dialog holds them and gives them its preview and
// shared groups.
#include "report/ui/CaixasDoItem.h"

#include <span>
#include "base/ui/SoParaTestes.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class IDialogoDasPaginasDoItem;
class tMontadorPagina;

class tPaginasModelosEFatores {
public:
    // The page controls, named as the options they show.
    struct tControles {
        // Kind 6.
        QRadioButton *RBTabelaDepoisMM = nullptr, *RBTabAntesMM = nullptr, *RBNmSeqMM = nullptr, *RBNmTabMM = nullptr;
        QRadioButton *RBApenasNumMM = nullptr, *RBNum_e_Marcador = nullptr, *RBNumEntreMarcadoresMM = nullptr;
        QLabel* LabelMarcadorMM = nullptr;
        QComboBox* ComboMarcadorMM = nullptr;
        QCheckBox *CBDestacarVarMM = nullptr, *CBDestacarCoefMM = nullptr, *CBDestacatTransf = nullptr,
                  *CBApresentarDepNaoTransfMM = nullptr;
        QRadioButton *RBSimbolosMM = nullptr, *RBValorCoefMM = nullptr, *RBVarSimbolicaMM = nullptr,
                     *RBColocarNomeVarMM = nullptr;
        // The columns of the models table, in the order of the item's options.
        QCheckBox *CBMMPrecisao = nullptr, *CBMMCorrelacao = nullptr, *CBMMNormalidade = nullptr,
                  *CBMMAutocorr = nullptr, *CBMMR2Ajust = nullptr, *CBMMFCalc = nullptr, *CBMMFTab = nullptr,
                  *CBMMRegressoes = nullptr, *CBMMOutLiers = nullptr, *CBMMValorAvaliado = nullptr,
                  *CBValorMin = nullptr, *CBMMValorMax = nullptr;
        // Kind 12.
        QCheckBox *CBEHDestacNomeaAvaliar = nullptr, *CBEHDestacNomeaAvaliarEq = nullptr,
                  *CBEHDestacNomeaAvaliarTexto = nullptr, *CBEHDestacOutrasVarFatores = nullptr,
                  *CBEHDestacOutrasVarFatoresEq = nullptr, *CBEHDestacOutrasVarFatoresTexto = nullptr,
                  *CBEHMostrarDescrValorAvaliar = nullptr, *CBEHMostrarDescrOutrasVarFatores = nullptr,
                  *CBEHMostrarVarNaoUsadas = nullptr, *CBEHMostrarDescrVarNaoUsadas = nullptr;
        // Kind 35.
        QCheckBox *CBDestacarLimitesFatores = nullptr, *GBIncluiDescricaoExtrapFat = nullptr,
                  *cbMostrarFatoresIndividuais = nullptr, *CBIncluiFatoresIndNUsados = nullptr,
                  *CBMostrarFatoresAgrupados = nullptr, *CBIncluiFatoresAgrupNUsados = nullptr,
                  *CBIncluiAmostraNUsadasAgn = nullptr;
        QRadioButton *RBIncluiSoLimitesFatoresAgr = nullptr, *RBIncluiAmostraFatoresAgr = nullptr;
        QLabel *LBLIndividuais = nullptr, *LBLEmConjunto = nullptr;
        QPushButton* BtnConfFatores = nullptr;
        QCheckBox *CBIncluiObsFatoresInd = nullptr, *CBIncluiObsFatoresAgr = nullptr,
                  *CBIncluiObsFatoresNUsados = nullptr, *cbIncluiObsAmostrNUsadas = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the three kinds and the box that shows it.
    static std::span<const tLinha> Caixas();

    explicit tPaginasModelosEFatores(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the three pages in the dialog's notebook and connects their controls; run once by the dialog.
    void Monta();
    // Loads the working copy of one of the three kinds into its page and the dialog's shared panels.
    void Carrega(tItemLaudo* Item);
    // The factor extrapolation's comment boxes need the comments.
    void HabilitaComentariosFatores();
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

private:
    // The steps of Monta, one per page.
    void montaModelosPesquisados();
    void montaEquacaoHomog();
    void montaExtrapolacaoFatores();
    // Fixes a laid page's height and gives its panel to the dialog's notebook.
    void fecha(tMontadorPagina& m);
    void ClickMelhoresModelos();
    void ConfigEgValHomogClick();
    // Where to highlight a name is asked only when the name is highlighted; the descriptions of the variables not
    // used only when they are listed.
    void RegrasEquacaoHomog(const class TIL_EquacaoHomog& Item);
    void CBExtrapolacaoFatoresClick();
    // The unused factors are offered with their table; the extremes-or-every-element choice with the grouped
    // table, and the unused elements with every element.
    void RegrasExtrapolacaoFatores(const class TIL_ExtrapolacaoFatores& Item);

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
