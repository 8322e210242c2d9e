#pragma once
// The dialog "Tabela de critérios, significâncias, confianças e extrapolações": the user chooses the criteria
// table of the current statistical mode, edits its values, creates, renames and deletes tables and restores
// validated values. It works on the program's criteria table in force; the table files change only through its
// commands.
#include "base/core/Troca.h"
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/ModalidadeDoOrvan.h"
#include "regression/core/Qv_MarcasCriterios.h"
#include "regression/core/Qv_Significancias.h"

#include <QDialog>
#include <optional>
#include <QLabel>
#include <functional>
#include <vector>
#include "base/ui/SoParaTestes.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TEditBase;
class TEditInteiro;
class tEdit_Real;
struct tEstadoDaJanelaDoOrvan;

// The picture beside a "Normatizado" box: the active-norm picture while the box is enabled and checked;
// clicking it toggles the box.
class TImagemNorma : public QLabel {
    Q_OBJECT
public:
    TImagemNorma(QCheckBox* Caixa, QWidget* pai);
    void Atualiza();
    bool Ativa() const { return ativa_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QCheckBox* Caixa;
    bool ativa_ = false;
};

// The dialog's controls and commands, built by it and owned by Qt's tree of objects.
struct TControlesDosCriterios {
    // --- top
    QComboBox* ComboCriterios;
    QToolButton *SBCriarNovo, *SBExcluir, *SBRenomear;
    QLabel* PanelSituacaoNorma;
    QLabel* ImgEstadoNorma;
    QTabWidget* NotebookPaginas;
    QWidget *PaginaSignificancias, *PaginaConfiancas, *PaginaCriterios, *PaginaExtrapolacoes;

    // --- page 0
    QGroupBox *GBTesteTCoefCor, *GBTesteTRegUni, *GBDurbinWatson, *GBTesteZSeq, *GBTesteFModelo, *GBTesteTRegBi,
        *GBTesteFCook, *GBKolmogorov;
    tEdit_Real *EditTCoefCor, *EditTRegrUni, *EditSigSequencias, *EditFModelo, *EditTRegrBi, *EditSigFOutliers;
    QCheckBox *CBtcorrelacao, *CBtRegrUni, *CBDurbin, *CBzSeq, *CBFModelo, *CBtRegrBi, *CBOutCook, *CBkolmogorov;
    QRadioButton *RBDW1, *RBDW2_5, *RBDW5;
    QRadioButton *RBKS1, *RBKS5, *RBKS10, *RBKS15, *RBKS20;

    // --- page 1
    QGroupBox *GBIntervaloRegressores, *GBIntervaloValorEstimado, *GBAmplitudeConficanca;
    tEdit_Real *EditConftRegr, *EditTValorEstimado, *EditTAmplitudeLimSuperior;
    QLabel* LabelAmplitude;
    QCheckBox *CBConfRegr, *CBConfEst, *CBAmplitudeSemLimite, *CBAmplitudePrecisao;

    // --- page 2
    QGroupBox *GBSaneamento, *GBMicronumerosidade;
    QRadioButton *RBDesvioPadrao, *RBMedia, *RBChauvenet, *RBArley;
    QStackedWidget* NBCritSaneamento;
    tEdit_Real *EditSaneaDesvio, *EditSaneaMedia;
    QComboBox* ComboSigArley;
    QCheckBox *CBSaneaNormatizado, *CBSaneamentoAutomatico;
    QLabel* MemoInfoSaneamento;
    QLabel *LabelNumeroMinimo, *LabelVezesK, *LabelMinimoDescritivo, *Label_NxK, *LabelExplicacaoK;
    TEditInteiro *EditMultNAmostragens, *EditSomaNAmostragens;
    QCheckBox* CBNAmostragens;
    QWidget* PainelQualitativasDicotomicas;
    TEditInteiro *EditNumMinElQualitativas, *EditPorcentoMinElQualitativas, *EditNumSufElQualitativas;
    QCheckBox *CBNMinQualitativas, *CBNPorcentoQualitativas;
    TEditInteiro *EditNumMinElDicotomicas, *EditPorcentoMinElDicotomicas, *EditNumSufElDicotomicas;
    QCheckBox *CBNMinDicotomicas, *CBNPorcentoDicotomicas;
    QCheckBox* CBCopiarConfQualitivas;

    // --- page 3
    QWidget *PanelExtrapolacaoInferencial, *PanelExtrapolacaoDescritiva, *PanelSelecaoExtrapolacao;
    QRadioButton *RBExtrapolacaoAdmitida, *RBExtrapolacaoAdmitidaComLimites, *RBExtrapolacaoNaoAdmitida;
    QCheckBox* CBExtrapolacaoNRM;
    QGroupBox *GBExtrapolacaoAvaliando, *GBExtrapolacaoValorEstimado, *GBExtrYEstimadoLimAmost,
        *GroupBoxIntervaloAdmissivel;
    TEditInteiro* EditNumVariaveisPodemExtrapolar;
    QLabel* LabelNumVariaveisPodemExtrapolar;
    QCheckBox *CBTodasVarPodemExtrapolar, *CBQuantasVariaveisPodemExtrapolarNRM;
    tEdit_Real *EditLimExtrapolacaoAvaliandoSup, *EditLimExtrapolacaoAvaliandoInf;
    QLabel *LabelLimAvaliandoSup, *LabelLimAvaliandoInf;
    QCheckBox *CBLimitesExtrapolacaoIndepNRM, *CbNaoExtrapolarQualitativas, *CbNaoExtrapolarDicotomicas,
        *CbNaoExtrapolarQualitativasNRM, *CbNaoExtrapolarDicotomicasNRM;
    tEdit_Real *EditLimExtrapolacaoYEstimadoSup, *EditLimExtrapolacaoYEstimadoInf;
    QLabel *LabelLimYEstimadoSup, *LabelLimYEstimadoInf;
    QCheckBox* CBExtLimitesAmostraisNRM;
    tEdit_Real *EditLimiteSupLimitesAmostrais, *EditValorInfLimitesAmostrais;
    QCheckBox* CBExtValorYLimitesAmostraisNRM;
    tEdit_Real *EditIntervaloAjusteLimInferior, *EditIntervaloAjusteLimSuperior, *EditIntervaloAjusteLimInferiorConj,
        *EditIntervaloAjusteLimSuperiorConj;
    QLabel *LabelIntervaloPorFator, *LabelIntervaloPorConjunto;
    QCheckBox *CBIntervaloAjustePorFatorNRM, *CBIntervaloAjustePorConjFatoresNRM, *CBPermiteFatoresQQValor,
        *CBFatoresDeQQValorNRM;
    QLabel *ShInfoExpAvaliando, *SHExpValEstimado, *ShExpLimAmostrais;

    // --- bottom
    QPushButton *SBSelecionar, *SBCancelar;
    QWidget* PanelMensagemAlerta;
    QLabel* LabelMensagemAlerta;
    QPushButton *BtnGravaCriterios, *BtnRestauraCriterios;
    QAction *actConfirmar, *ActCancelar, *ActGravarCritModif, *ActRestauraCriterios, *ActCriarnovo, *ActRenomearRegras,
        *ActExcuirRegras;
    QMenu* PopUpListaExcluir;
    QMenu* PopMenuRestaurar;
    QAction *RestaurarValoresCertificados_, *NoHaValoresCertificados_, *SignificanciasAtualizadasMenu,
        *ItemMenuAtualizarTabelas;
    QTimer* TimerBlink;
};

// The dialog's pages, in tab order.
enum tPaginaDosCriterios : int {
    pcSignificancias,
    pcConfiancas,
    pcCriterios,
    pcExtrapolacoes,
};

// The controls are a private base: the dialog's code names them as its own, tests read them through Controles().
class TFSignificancias : public QDialog, private TControlesDosCriterios {
    Q_OBJECT
public:
    // Estado: the program's regression state, whose criteria table the dialog edits and whose count of tables to
    // update its listing sets. Modalidade: the program's statistical mode and its sanitation choices (none:
    // inferential, no sanitation). Janela: the statistics window, whose locked sheet locks the tables here (none:
    // not locked).
    TFSignificancias(tEstadoDaRegressao& Estado, tModalidadeDoOrvan* Modalidade, const tEstadoDaJanelaDoOrvan* Janela,
                     QWidget* pai = nullptr);
    ~TFSignificancias() override;

    template <class Chave = TChaveDosTestes> const TControlesDosCriterios& Controles() const {
        return SoParaTestes<Chave>(*this);
    }


    // The group box that blinks (none: null).
    const QGroupBox* GrupoEmDestaque() const { return GrupoDestacado; }

    // Fills the list with the tables of the program folder, sorted by their text.
    void PreencheLista();
    void MostraCriterios(const tRegCriterios& Criterios);
    void LeCriteriosDoFormulario(tRegCriterios& Criterios) const;
    bool FormularioIgualAoRegistro(const tRegCriterios& Criterios) const;
    bool ValidaValores();
    void TextoDoCriterioDeSaneamento(QString& Texto) const;
    void AtualizaSituacaoDaNorma();
    // The group of this code (1 to 17) blinks; any other code: none.
    void DestacaGrupo(int Codigo);
    void MostraPagina(tPaginaDosCriterios Pagina);
    // Lays the dialog out for the current statistical mode.
    void AjustaModalidade();
    void AjustaExtrapolacoes();
    void AtualizaTextoMinimoDeAmostra();

    // Commands.
    void Confirmar();
    void GravarCriteriosModificados();
    void RestauraCriterios();
    void CriarNovaTabela();
    void RenomearTabela();
    void MostraMenuExcluir();
    void ExcluiTabela(int Indice);
    void MostraMenuRestaurar(const QPoint& Ponto);
    void RestaurarValoresCertificados();
    void ComboCriteriosSelecionado(int Indice);

    // The file of a listed table, with its folder.
    QString ArquivoDaTabela(int Indice) const;
    int IndiceDoTexto(const QString& Texto) const;
    void ApagaCopiasPendentes();
    void RestauraCopiasPendentes();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    enum tAviso {
        avOculto,
        avModificado,
        avDesatualizado
    };
    void mostraAviso(tAviso Aviso);
    void selecionaItem(int Indice);
    void insereEntrada(const TItemDeCriterios& Item);
    void alargaLista();
    void mudou();
    void copiaQualitativasParaDicotomicas();
    void ajustaPermiteFatores();
    void atualizaImagensNorma();
    void mostraFalhaDeValidacao(QWidget* Edit, int Pagina, const QString& Sujeito, const QString& Razao,
                                const QString& Faixa);
    QGroupBox* grupoDoCodigo(int Codigo) const;

    // The parts of the window, made in the order of its tab chain.
    void criaTopo(QVBoxLayout* Raiz);
    void criaPaginaSignificancias();
    void criaPaginaConfiancas();
    void criaPaginaCriterios();
    void criaGrupoSaneamento();
    void criaGrupoMicronumerosidade();
    void criaPaginaExtrapolacoes();
    void criaExtrapolacaoInferencial();
    void criaExtrapolacaoDescritiva();
    void criaRodape(QVBoxLayout* Raiz);
    void criaAcoesEMenus();
    void ligaMudancas();
    // Builders of the controls that repeat: every value edit made by them is kept in editsDeValor_, whose
    // changes ligaMudancas follows.
    tEdit_Real* real(const char* Nome, QWidget* Pai, int Casas);
    TEditInteiro* inteiro(const char* Nome, QWidget* Pai, int Digitos);
    QWidget* normatizado(const char* Nome, const char* Imagem, QWidget* Pai, QCheckBox*& Destino);
    QLabel* info(const char* Nome, QWidget* Pai, const QString& Dica);
    void grupoPercentualEm(QWidget* Pagina, const QString& RotuloDoValor, QGroupBox*& G, const char* NomeGrupo,
                           const QString& Titulo, tEdit_Real*& E, const char* NomeEdit, QCheckBox*& C,
                           const char* NomeCaixa, const char* NomeImg);
    QList<QWidget*> editsDeValor_;

    // The "Normatizado" pictures, one per box.
    std::vector<TImagemNorma*> ImagensNorma;
    // The listed tables, in the order of ComboCriterios.
    TListaDeCriterios Entradas;
    QGroupBox* GrupoDestacado = nullptr;
    bool Carregando = false;
    bool AvisoDesatualizado = false;

    bool mostrado_ = false;
    // The table in force when it was deleted: a close without confirming brings the table's file back, and with
    // it the table in force.
    std::optional<tRegCriterios> ativaExcluida_;
    bool copiando_ = false;
    bool piscaAceso_ = false;
    tAviso aviso_ = avOculto;
    QString tituloBase_;
    tEstadoDaRegressao& estado_;
    tModalidadeDoOrvan* modalidade_;
    const tEstadoDaJanelaDoOrvan* janela_;
    // The statistical mode the program works in; without one, the inferential mode.
    int modalidade() const;
    bool modoDescritivo() const { return modalidade() == ModalidadeDescritiva; }
    uint8_t saneamentoAutomaticoAtivo() const { return modalidade_ ? modalidade_->SaneamentoAutomaticoAtivo() : 0; }
};

// Opens the dialog on the criteria of Estado at the page (0 "Significâncias", 1 "Confianças", 2 "Critérios",
// 3 "Extrapolações") with the group of the code (1 to 17) blinking: 6 when confirmed (the criteria then hold the
// dialog's values), 8 when the user asked for the update of the validated tables, 2 otherwise.
int AbreTabelaDeCriterios(tEstadoDaRegressao& Estado, int Pagina, int Grupo, tModalidadeDoOrvan* Modalidade,
                          const tEstadoDaJanelaDoOrvan* Janela);

// The main window's command of automatic sanitation, run when the dialog's box changes: installed until the
// returned guard goes, which puts back the one it found. Without it the box is a missing link: reported, then the
// option of the current mode is toggled here and written to the configuration file.
using TSaneamentoAutomatico = std::function<void()>;
TTroca<TSaneamentoAutomatico> InstalaSaneamentoAutomatico(TSaneamentoAutomatico Saneamento);
const TSaneamentoAutomatico& SaneamentoAutomatico();
// Takes the main window's command out, as before any window set it.
void ReiniciaDefineSignificancias();
