#pragma once
// The main window of the statistics program. One class; its members are defined by command group in the
// QvOrvan*.cpp files beside this one.
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RegrasDosComandos.h"
#include "base/core/TEditGridDados.h"

#include <QHash>
#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>

class EditorRico;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTabBar;
class QTimer;
class TControleTabelas;
class TGridOrvan;
class TStatusBar;


class QFrame;
class QToolBar;
class QMenuBar;

// Results of the main window's questions and file operations.
enum : int {
    rjFeito = 1,
    rjCancelado = 2,
    rjRepetir = 4,
    rjSim = 6,
    rjNao = 7,
    rjGravarAntes = 8,
    rjOutroArquivo = -307,
    rjRetirarDosRecentes = -308,
};

class TFOrvan : public QMainWindow {
    Q_OBJECT
public:
    // FormCreate; Argumentos is the command line without the program.
    explicit TFOrvan(const QStringList& Argumentos, QWidget* pai = nullptr);
    ~TFOrvan() override; // FormDestroy

    // ---- state (start-up and lifecycle)
    QStringList Argumentos;
    bool LinhaDeComandoPendente = true;
    bool PrimeiraAtivacao = true;
    bool ProximaExcecaoPrincipal = true;
    bool DadosRecuperados = false;
    bool AvisoDeModoPendente = false;
    bool Lendo = false;
    bool AtualizandoPrograma = false;
    bool AtualizandoNormas = false;
    bool RecebendoDados = false;
    QObject* LaudoAtual = nullptr;
    QStringList ListaRecentes;
    TEstadoDeAlteracao Alteracoes;
    bool InsercaoAtiva = true;
    bool CapsLock = false, NumLock = false;
    double FracaoDoProgresso = 0;
    // The newest version of the program known from the update service, scrambled; empty while unknown.
    QString VersaoDisponivel;

    // ---- controls
    QMenuBar* MenuOrvan = nullptr;
    QToolBar* ToolBarPrincipal = nullptr;
    QStackedWidget* NBAreaDeTrabalho = nullptr;
    QWidget* PainelPlanilha = nullptr;
    QWidget* PainelCabecalho = nullptr;
    QWidget* PainelLateralPlanilha = nullptr;
    QWidget* PanelLateralListaItensRelatorio = nullptr;
    QWidget* PanelTabSetOrvan = nullptr;
    TGridOrvan* GridAmostra = nullptr;
    QTabBar* TabSetOrvan = nullptr;
    TStatusBar* StatusBar = nullptr;
    QLineEdit* EditNomeDoLaudo = nullptr;
    QMenu* PopBackup = nullptr;
    QMenu* PopProtecao = nullptr;
    QMenu* PopupMenuEstatistica = nullptr;
    QMenu* PopupMenuImprimir = nullptr;
    QMenu* PopArquivosRecentes = nullptr;
    QMenu* MenuRelatorios = nullptr;
    QMenu* MenuConfiguracoes = nullptr;
    QMenu* MenuArquivos = nullptr;
    // Pictures with their hints and clicks, by name (ImageBackupAuto, ImageCadeadoFechado1, ...).
    QHash<QString, QLabel*> Imagens;
    QHash<QString, QWidget*> Paineis;

    // The value tables of the qualitative and dichotomic variables ("Tabela_Variaveis.QvT").
    std::unique_ptr<TControleTabelas> ControleTabelas;

    // Every command by its name.
    QAction* Acao(const QString& Nome) const;
    QHash<QString, QAction*> Acoes;

    // ---- start-up and lifecycle
    void InicializaJanela();
    void FormShow();
    void FormActivate();
    bool FormClose();
    // The question about unsaved data before Proposito: 6 go on, 8 save first, 2 cancel.
    int PerguntaSeGravaAntes(const QString& Proposito);
    void AoAtivarAplicacao();
    bool TrataLinhaDeComando();
    int OfereceDialogoInicial(int Anterior);
    int MostraDialogoInicial();
    // The opening of a spreadsheet file; the file commands give it its body. Answers 1 when the file opened.
    virtual int AbreArquivo(const QString& Nome);
    int AbreArquivoComRepeticao(const QString& Nome);
    int ArquivoNaoEncontrado(const QString& Nome);
    // The reception of the database processor's exchange file; false when nothing arrived.
    virtual bool RecebeDadosDoProcessador();
    void AoClicarLink(EditorRico* Editor, const QString& Link);
    void ActionAtivarKRQExecute();
    void ActionAtivarQLMExecute();
    void RetiraDosRecentes(const QString& Nome);
    void GravaListaRecentes();
    void LeListaRecentes();
    void AtualizaMenuRecentes();
    bool PlanilhaVisivel() const;
    void MostraPlanilha(bool Mostrar);

    // ---- command and change state, status bar
    void ActionListUpdate();
    tEstadoDaJanela EstadoDaJanela() const;
    void AplicaEstadoDosComandos(const tEstadoDosComandos& Estados);
    void DefineEstadoDeAlteracao(uint8_t Bits);
    void RegistraAlteracao(uint8_t Bits);
    void ListaAlteracoes(int& Contagem, QString& Texto) const;
    void AtualizaBarraDeStatus();
    void IniciaProgressoNaBarraDeStatus();
    void MostraProgressoNaBarraDeStatus(double Fracao);
    void TerminaProgressoNaBarraDeStatus();
    void StatusBarDrawPanel(TStatusBar* Barra, int Indice, QPainter& Canvas, const QRect& Retangulo);
    void ApplicationEventsHint(const QString& Dica);
    QString DicaDaAba(int Indice) const;
    void ReabreMenuPrincipal(QMenu* Item);
    void ActionSelecionaItemRelatorioExecute(bool DoMenu);
    void ActFechaSelectExecute(bool DoMenu);
    void GravaEstadoListaItens();
    void ActionMostraReguasExecute(bool DoMenu);
    void ActVisualizarLaudoExecute();
    void ActionVisualizarPlanilhaExecute();

    // ---- find, sizes, small commands
    void ActLocalizaTextoExecute();
    void ActLocalizaTextoAdianteExecute();
    void ActLocalizaTextoAnteriorExecute();
    void AcLocalizarExecute();
    bool LocalizaTextoNaPlanilha(const QString& Texto, int Direcao, bool DistinguirMaiusculas);
    void MostraTextoNaoEncontrado(bool PrimeiraBusca);
    void ActionAlturaDasLinhasExecute();
    void ActionLarguraColunaExecute();
    void ActAjustarAlturaAutoExecute();
    void ActFazerBackupExecute();
    void ActBackupAutomaticoExecute();
    void ActBackupNaoExecute();
    void ActionSobreZunoExecute();
    void AjustaLarguraDasColunas();
    void AjustaLarguraDaColuna(int Coluna, int Largura);
    int LarguraDoConteudo(int Coluna, int Linha) const;
    void StatusBarClick(const QPoint& Ponto);
    void GridAmostraErroClipBoard(int Codigo);

    // ---- sample grid handling (QvOrvanPlanilha.cpp)
    void ConectaGradeDaAmostra();
    void GridAmostraDrawCell(int ACol, int ARow, const QRect& Rect);
    void GridAmostraDblClick(int ACol, int ARow);
    void GridAmostraMouseDown(int ACol, int ARow);
    void GridAmostraMouseUp(int ACol, int ARow);
    void GridAmostraAoSairDaEdit();
    void GridAmostraGridModificado();
    void GridAmostraChangeEditavel();
    void GridAmostraColumnMoved(int De, int Para);
    void GridAmostraContextPopup(const QPoint& Ponto);
    // Rebuilds the cell menu for the cell under the pointer (a negative column: no cell).
    void PopupMenuCelulaPopup(int ACol, int ARow);
    void MostraPosicao(int ACol, int ARow);
    void AlteraUsoDasLinhas(bool Usar);
    void AlteraUsoDasColunas(bool Usar);
    void ActionBloqueiaPlanilhaExecute();
    void ActionLiberaPlanilhaExecute();
    void ActCancelaCadeadoExecute();
    void AlinhaColunasSelecionadas(uint8_t Alinhamento);
    void LeAspectoDaPlanilha();
    void GravaAspectoDaPlanilha();
    void ActRetornarLayOutPadraoExecute();
    void ConfiguraAspecto();
    void VerificaNomesDasVariaveis();
    void CompactaColunas();
    QMenu* PopupMenuCelula = nullptr;
    bool MenuPelaCelula = false;

    // ---- sheet editing commands (QvOrvanEdicao.cpp)
    void ConectaComandosDeEdicao();
    void GuardaSelecao();
    void RestauraSelecao();
    void AtualizaDicasDesfazer();
    void ActionIncluirnovaAmostragemExecute();
    void ActionIncluirNovaVariavelExecute();
    void ActionExcluirAmostragensSelecionadasExecute();
    void ActionExcluirVariavelAtualExecute();
    void ActionRenumerarLinhasExecute();
    void ActionOrdenarLinhasExecute();
    void DefineDirecaoAvanco(cdAvanco Direcao, bool Grava);
    void ActionCopyExecute();
    void ActionRecortarExecute();
    void ActionColarExecute();
    void ActionDeletarExecute();
    void ActCopiarEspecializadoExecute();
    void ActColarEspecializadoExecute();
    void GridAmostraBeforePaste(TGridRect& Alvo, const TGridRect& Bloco);
    void ActionSelecionaTodaAPlanilhaExecute();
    void MostraValoresNumericos(bool Numeros);
    void ConverteCaixa(int Modo);
    void ActionRecalculaPlanilhaExecute();
    void GridAmostraExit();
    void DestacaNaoUsados(bool Variaveis);
    void DefineContraste(int Contraste);
    struct tSelecaoGuardada {
        TGridRect Retangulo;
        int Coluna = 1, Linha = 1;
        QColor Cor;
    } SelecaoGuardada;
    // Set from the moment a paste into the sheet suspended recording until the paste command resumes it.
    bool ColagemPreparada = false;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void criaComandos();
    void criaMenus();
    void criaAreaDeTrabalho();
    void criaBarraDeStatus();
    void defineDicasFixas();
    QAction* novoComando(const char* Nome, const QString& Legenda, const QString& Dica = {}, bool Construido = false);
    QLabel* novaImagem(const char* Nome, QWidget* Pai, const QPixmap& Figura);
    QWidget* EditorComFoco() const;

    // Commands whose work is built; every other one stays disabled whatever the rules say.
    QSet<QString> construidos_;
    QTimer* ociosidade_ = nullptr;
    bool mostrado_ = false;
    bool fechando_ = false;
    QPoint ultimoMouseNaGrade_;
    bool temMouseNaGrade_ = false;
    QFont FonteIndices;
};

// The one main window while it exists.
TFOrvan* FOrvan();

// The change handler of the statistical mode: the mode's default criteria table becomes the active one.
void AoMudarModalidade(uint8_t Modo);

// The default look of the sheet, copies of the sample grid's design font (titles in bold); the command that
// restores the default look and the look dialog read them.
extern QFont FontePadraoDados;
extern QFont FontePadraoTitulos;
extern QFont FontePadraoIndices;
