#pragma once
// The dialog "Configurar Pesquisa de Modelos": the kind of search, the transformations allowed for each
// variable, the quick search, the ordering criterion and the acceptance filters. It keeps its options in
// section "CNF_Pesquisa" of the program's configuration file.
#include "regression/core/OpcoesDaPesquisa.h"

#include <QDialog>
#include <array>
#include <vector>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class TGraduador;
class TPesquisa;
struct tEstadoDaRegressao;
struct tEstadoDaJanelaDoOrvan;
struct tModalidadeDoOrvan;
class TEditInteiro;
class tEdit_Real;

// The dialog's controls and commands, built by it and owned by Qt's tree of objects.
struct TControlesDaConfiguracaoDaPesquisa {
    // Kind buttons, in the order of the kinds.
    QToolButton *SBManual, *SBPadrao, *SBCompleta, *SBUsuario, *SBDirigida;
    QTabBar* TSVariaveis;
    QLabel* LMensagemVariaveis;
    QLabel* PanelE_varDep;
    QToolButton* ImageOQueENaUsada;
    // One box per transformation code; CBFuncoes[0] is CBNaoUsada.
    std::array<QCheckBox*, 15> CBFuncoes{};
    QLabel *LMarcarTodas, *LDesmarcarTodas;
    QCheckBox* CBPesquisaRapida;
    TGraduador* GraduadorPesquisaRapida;
    QRadioButton *RBCorrelacao, *RBSigModelo, *RBSigRegressores, *RBR2Ajustado, *RBPrecisao;
    QCheckBox *CBRmaiorque, *CBNumMaxOutliers, *CBNormalidadeOK, *CBSigMaiorQue, *CBSigRegressMelhorQue,
        *CBAceitarTodosOsModelos;
    tEdit_Real* EdiMinCoefCorrelacao;
    TEditInteiro* EditMaxOutliers;
    QGroupBox* GBPainelNormal;
    QLabel* PanelNorma;
    QPushButton* BtnNormaSelecionada;
    QMenu* PopMenuNorma;
    QAction *ItemMenuNormaEmUso, *ItemAlterarNorma;
    QPushButton *BtnConfirma, *btnExecutaPesquisa, *BtnCancelar;
    QAction *ActEnter, *ActExecutaPesq, *ActEsc;
};

// The controls are a private base: the dialog's code names them as its own, tests read them through Controles().
class TFSelecionaPesquisa : public QDialog, private TControlesDaConfiguracaoDaPesquisa {
    Q_OBJECT
public:
    // Estado: the program's regression state, whose criteria table the dialog names and opens. Modalidade: the
    // program's statistical mode, which the criteria table opened from here is of (none: inferential). Janela: the
    // statistics window, whose locked sheet locks that table (none: not locked).
    TFSelecionaPesquisa(tEstadoDaRegressao& Estado, tModalidadeDoOrvan* Modalidade,
                        const tEstadoDaJanelaDoOrvan* Janela, QWidget* pai = nullptr);
    ~TFSelecionaPesquisa() override;

    template <class Chave = TChaveDosTestes> const TControlesDaConfiguracaoDaPesquisa& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // Receives the filters when the user confirms or executes.
    void DefinePesquisa(TPesquisa* Destino) { Pesquisa = Destino; }
    // The tabs as the user left them, in the order of the tab bar.
    const std::vector<tAbaDaPesquisa>& AbasConfiguradas() const { return Abas; }

    void LimpaAbas();
    void AdicionaAbaDeVariavel(const QString& Nome, uint32_t Mascara, bool Dependente, bool Dicotomica);
    uint8_t Tipo() const;
    // Puts the kind's button down without applying the kind.
    void PressionaTipo(uint8_t Tipo);
    void SBPesquisaClick();
    void MostraMascaras();
    void VisibilidadePesquisaRapida();
    // The quick search: its levels run from 1 to the number of variables; the box and the level without the
    // box's handler; the box, and the level chosen (all levels without the box).
    void DefineNiveisDaPesquisaRapida(int Variaveis);
    void DefinePesquisaRapida(bool Rapida, int Nivel);
    bool PesquisaRapida() const;
    int NivelDaPesquisaRapida() const;
    int Criterio() const;
    void DefineCriterio(int Criterio);
    void DefineOpcoes(const tOpcoesDaPesquisa& Opcoes);
    tOpcoesDaPesquisa Opcoes() const;
    uint32_t MascaraDasCaixas() const;
    void MostraMascaraNasCaixas(uint32_t Mascara);
    void SelecionaAba(int Indice);
    void CBFuncaoClick(int Codigo);
    void MarcarTodas();
    void DesmarcarTodas();
    void AtualizaFiltros();
    bool MinimoDeRValido();
    void BtnConfirmaClick();
    void ExecutaPesquisaClick();
    void MostraNorma();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    // The parts of the window, from top to bottom.
    void criaTipos(QVBoxLayout* Raiz);
    void criaFuncoes(QVBoxLayout* Raiz);
    void criaPesquisaRapida(QVBoxLayout* Raiz);
    void criaCriterioEFiltros(QVBoxLayout* Raiz);
    void criaNorma(QVBoxLayout* Raiz);
    void criaBotoes(QVBoxLayout* Raiz);
    // The buttons' commands and the window's shortcuts.
    void criaAcoes();
    void TSVariaveisChange(int Novo);
    void AtualizaHabilitacao();
    void confirma(int resultado);
    QToolButton* botaoDoTipo(uint8_t t) const;

    // The tabs, one page object each, in the order of the tab bar.
    std::vector<tAbaDaPesquisa> Abas;
    TPesquisa* Pesquisa = nullptr;
    QList<QWidget*> rotulosDoGraduador_;
    bool ajustando_ = false;
    int abaAtual_ = -1;
    tEstadoDaRegressao& estado_;
    tModalidadeDoOrvan* modalidade_;
    const tEstadoDaJanelaDoOrvan* janela_;
};

// The search configuration's answer that also asks to run the search (mrOk confirms only).
enum : int {
    cpExecutarPesquisa = 315,
};

// Creates the dialog for one use, fills it from the search, shows it and stores the answer in the search and
// in the variables: mrOk confirmed, cpExecutarPesquisa confirmed and run the search, mrCancel cancelled or
// nothing to configure.
int ConfiguraPesquisa(TPesquisa& Pesquisa, tModalidadeDoOrvan* Modalidade, const tEstadoDaJanelaDoOrvan* Janela);
