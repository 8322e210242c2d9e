#pragma once
// The option pages of the text items: the user information (kind 1), the technical summary (2), the variable
// descriptions (4, 5), the regression model (11), the correlation (15), the residual statistics (23), the runs
// and signs tests (30) and the Durbin-Watson test (31). The pages own their controls; the dialog holds them and
// gives them its preview and shared groups.
#include "report/ui/CaixasDoItem.h"
#include "report/ui/PartesDoDialogoDoItem.h"

#include <cstdint>
#include <functional>
#include <span>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TEditNumeroOpcao;
class IDialogoDasPaginasDoItem;
class tMontadorPagina;

class tPaginasTextos {
public:
    // The page controls, named as the options they show.
    struct tControles {
        // Kind 1.
        QCheckBox *CBIncluirNomeOrvan = nullptr, *CBIncluirNomeUsuario = nullptr, *CBIncluiNomeComputador = nullptr;
        QCheckBox *CBIncluirNomeDoArquivo = nullptr, *CBDataArquivo = nullptr, *CBIncluirDataRelatorio = nullptr;
        QCheckBox *CBIncluiDiaSemana = nullptr, *CBDestacarInformacoes = nullptr;
        QRadioButton *RB_dd_mm_aa = nullptr, *RB_dd_mm = nullptr, *RB_mm_aa = nullptr;
        // Kind 2.
        QPushButton* BtnAtivaResumoTecnico = nullptr;
        // Kind 11.
        QCheckBox *CBDestacarVarModelo = nullptr, *CBDestacarFuncoesModelo = nullptr, *CBDestacarCoef = nullptr;
        QRadioButton *RBColocarNomeVarModelo = nullptr, *RBVarSimbolicasModelo = nullptr;
        QRadioButton *RBCoefsValor = nullptr, *RBCoefsSimbolicos = nullptr;
        QCheckBox *CBFuncaoEstimativa = nullptr, *CBFuncEstMediana = nullptr, *CBFuncEstMedia = nullptr,
                  *CBFuncEstModa = nullptr;
        QCheckBox *CBMostrarEquacaoRegressao = nullptr, *CBEquacaoRegrMediana = nullptr, *CBEquacaoRegrMedia = nullptr,
                  *CBEquacaoRegrModa = nullptr;
        QCheckBox *CBNaoCoverterNotCientModelo = nullptr, *CBUsarMaxDecimaisModelo = nullptr;
        QCheckBox *CbCompletarZerosDecModelo = nullptr, *CbUsarPtosMilharModelo = nullptr, *CBEquacoesExp = nullptr;
        TEditNumeroOpcao* SENumDecimaisModelo = nullptr;
        QLabel *LabelEqEstimativaIgualRegressao = nullptr, *LabelVarDepNaoTransf = nullptr;
        QWidget* PanelVarDepNTransf = nullptr;
        QLabel* LabelNaoTRansf = nullptr;
        QFrame* BevelEqExp = nullptr;
        // Kinds 4 and 5.
        QCheckBox *CBIncluirNaoUsadasD = nullptr, *CBNaoUsadasAntesD = nullptr, *CBIncluirDescricaoVarD = nullptr,
                  *CBIncDescrValorAAvaliDescrD = nullptr, *CBDestacarVarEqDVD = nullptr, *CBDestacarVarsDVD = nullptr;
        QCheckBox *CBIncluirNaoUsadasI = nullptr, *CBMostrarNaoUsadasAntesI = nullptr,
                  *CBIncluirDescricaoVarI = nullptr, *CBIncluirTendenciaVar = nullptr, *CBDestacarVarEqDVI = nullptr,
                  *CBDestacarVarsDVI = nullptr;
        // Kind 15 (its highlight box serves the partial correlations too).
        QCheckBox *CBDestacarValoresReg = nullptr, *CBIncluirCoefDeterminacao = nullptr,
                  *CBIncluiEstatisticaT = nullptr, *CBIncluirClassCorrelacao = nullptr;
        QPushButton* btnCnfSigEstatisticaT = nullptr;
        // Kind 23.
        QCheckBox* CBDestavaValCalcuEstResiduos = nullptr;
        // Kind 30.
        QCheckBox *CBDestavaValCalcSinais = nullptr, *CBIncluiTesteSequencias = nullptr, *CBIncluiTesteSinais = nullptr,
                  *CBIncluiObsSequencias = nullptr, *CBIncluiObsSinais = nullptr;
        QPushButton* BtnSetTesteSinais = nullptr;
        // Kind 31.
        QCheckBox* CBDestavaValCalcDurbinW = nullptr;
        QPushButton* BtnSetDurbinWatson = nullptr;
    };
    using tLinha = tCaixaDoCampo<tControles>;
    // Every yes/no option of the nine kinds and the box that shows it.
    static std::span<const tLinha> Caixas();
    // Whether a kind's page is one of these.
    static bool EhDestaPagina(int Tipo);

    explicit tPaginasTextos(IDialogoDasPaginasDoItem& Dialogo) : d_(Dialogo) {}
    // Builds the pages in the dialog's notebook and connects their controls; run once by the dialog.
    void Monta();
    // Loads the working copy of one of the kinds into its page and the dialog's shared panels. Original: the
    // item under configuration, whose last layout tells the model's page what its dependent variable was.
    void Carrega(tItemLaudo* Item, const tItemLaudo& Original, uint8_t Modo);
    // The comment boxes of the runs and signs tests need their test and the comments.
    void HabilitaComentariosSequencias();
    // The correlation's box of highlighted values, which the partial correlations' page shares: a handler of its
    // click (given the box), the item's option shown in it without the handlers, and the box in the highlights group.
    void AoClicarNoDestaqueDosValores(std::function<void(QCheckBox* Caixa)> Acao);
    void MarcaDestaqueDosValores(bool Marcada);
    tCaixaDeDestaque DestaqueDosValores() const { return c_.CBDestacarValoresReg; }
    template <class Chave = TChaveDosTestes> const tControles& Controles() const { return SoParaTestes<Chave>(c_); }

private:
    // The steps of Monta and Carrega, one per page (kinds 4 and 5 share theirs).
    void montaInfoUsuario();
    void montaModelo();
    void montaDescricoes();
    void montaResiduos();
    void carregaModelo(tItemLaudo* Item, const tItemLaudo& Original);
    void carregaDescricao(tItemLaudo* Item);
    // Fixes a laid page's height and gives its panel to the dialog's notebook.
    void fecha(tMontadorPagina& m);
    // The box's kind writes its options, applies its page's rules and asks for the preview. Sender: the control
    // clicked (the model's rules keep an equation the user did not just switch off).
    void CaixaClick(QObject* Sender);
    void RegrasInfoUsuario();
    void RegrasModelo(QObject* Sender);
    void RegrasDescricao();

    IDialogoDasPaginasDoItem& d_;
    tControles c_;
};
