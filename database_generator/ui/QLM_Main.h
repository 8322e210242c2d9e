#pragma once
// The generator's main window: the design surface of the open database's record sheet between its menus and
// tool bars, the database commands (create, open, save, repair, delete, clone, rename, backup, restore) and the
// design commands (delete, move, align fields, font tools, the design pop-up menu). Panels report to it as
// their owner; it saves the structure for the screen's question and handles the surface's drags and clicks.
#include "database_generator/core/ContextoDoQLM.h"
#include "database_generator/core/RegrasDoQLM.h"
#include "database_generator/ui/ComandosDoQLM.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/ZqTela.h"
#include "database_model/ui/Zq_ctrl.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include "base/ui/SoParaTestes.h"

class QAction;
class QComboBox;
class QFrame;
class QHeaderView;
class QLabel;
class QMenu;
class QScrollArea;
class QStandardItemModel;
class QTimer;
class QToolButton;
class TCustomIniFile;
class TEstrutBancoDeDados;
class TFormCriarNovobancoDeDados;
class TEstadoDoTeclado;
class TStretchHandle;
class TSuperficieBD;

// Where the window finds its files: the settings file, the database registry, the program folder (the other
// programs and the option-table store) and the data folder; the command line it was started with.
struct TAmbienteQLM {
    TCustomIniFile* Configuracao = nullptr;
    TCustomIniFile* Registro = nullptr;
    QString PastaDoPrograma;
    QString DiretorioDeDados;
    QString ArquivoDeTabelas;
    QStringList Argumentos;
    // The version the executable file carries; empty: the running executable's own.
    QString VersaoDoExecutavel;
};

// The area the panels lie on: it paints the surface and the red line of a panel being dragged.
class TAreaDeDados : public QWidget {
    Q_OBJECT
public:
    explicit TAreaDeDados(QWidget* pai = nullptr);
    // The red line where a dragged panel would go: -1 hides it. The caller repaints.
    void DefineLinhaDeDestino(int Linha) { LinhaDeDestino = Linha; }
    void DefineLarguraDaLinha(int Largura) { LarguraDaLinha = Largura; }

signals:
    void Clicada();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int LinhaDeDestino = -1;
    int LarguraDaLinha = 2;
};

// The main window's controls, owned by Qt's tree of widgets; its tests reach them through Controles().
struct TControlesDoQLM {
    QLabel* LabelNomeBanco = nullptr;
    QLabel* PainelModificado = nullptr;
    QScrollArea* SBAreaDeTrabalho = nullptr;
    TAreaDeDados* CanvasAreaDeDados = nullptr;
    QFrame* QuadroPainelAtivo = nullptr;
    TStretchHandle* SHandle = nullptr;
    QTimer* TimerCursor = nullptr;
    QHeaderView* HRegua = nullptr;
    QComboBox* ComboFonteName = nullptr;
    QComboBox* ComboFonteSize = nullptr;
    QLabel* ShapeCorFonte = nullptr;
    QLabel* ImageOndeInserir = nullptr;
    QMenu* PMenuDeskTop = nullptr;
    QMenu* MenuRecentes = nullptr;
    QMenu* MenuCampos = nullptr;
    QAction* ItemMenuItemPainel = nullptr;
    std::array<QLabel*, 7> PainelStatus{};
};

class TFormQLM : public QMainWindow,
                 public IDonoDosPaineis,
                 public IGravacaoDaEstrutura,
                 public IEventosDaSuperficie,
                 public IConversaoDeRegistros,
                 private TControlesDoQLM {
    Q_OBJECT
public:
    TFormQLM(const TAmbienteQLM& ambiente, TContextoDoQLM& contexto, QWidget* pai = nullptr);
    ~TFormQLM() override;
    template <class Chave = TChaveDosTestes> const TControlesDoQLM& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    bool BancoAberto() const { return bancoAberto_; }
    // What the update service learned of the newest versions.
    void DefineVersoesDisponiveis(const tVersoesDisponiveis& Disponiveis) { versoesDisponiveis_ = Disponiveis; }
    // Where a dragged panel would be dropped; -1 while no panel is dragged over the area.
    int LinhaDeDestino() const { return linhaDeDestino_; }


    // The command's action, made from the window's table of commands.
    QAction* Acao(tComandoQLM c) const;
    // The name of the command's action.
    static QString NomeDoComando(tComandoQLM c);
    // Applies the enabling rules now (the window also does it whenever it is idle).
    void AtualizaComandos();

    // ---- the database
    TEstrutBancoDeDados& Estrutura() { return *estrutura_; }
    // The surface the panels are laid on, for the window's tests and the probe.
    template <class Chave = TChaveDosTestes> QWidget* Area() const {
        SoParaTestes<Chave>(*this);
        return area();
    }
    TSuperficieBD& Superficie() { return *superficie_; }
    TTelaBD& Tela() { return tela_; }
    QString NomeDoBancoAtual() const;
    void MostraNomeDoBanco(const QString& nome);
    void MontaMenuDeRecentes();
    void RegistraBancoRecente(const QString& nome);
    void RetiraDoMenuDeRecentes(const QString& nome);
    bool LimpaAreaDeTrabalho();
    void LeFontesPadrao();
    void GravaFontesPadrao();
    int NumeroDePaineis() const;

    bool CriaBancoDeDados(const QString& nome, const QString& arquivoDeDados);
    bool NovoBancoDeDados();
    bool FechaBancoDeDados();
    int SelecionaBancoDeDados(int modo, QString& nome);
    bool AbreBancoDeDados(const QString& nome);
    int ConfereTabelasDosCampos();
    int ConfereTabelaDoCampo(TPainelSelecaoTabela* painel);
    bool ApagaBancoDeDados(const QString& nome);
    void ListaCamposDosPaineis();
    // The save; the success pop-up only when the command itself asked (porComando).
    void GravaBancoDeDados(bool porComando);
    // The repair of the named database, or of the open one when the name is empty; the records it recovered.
    int ReparaBancoDeDados(const QString& nome);

    // ---- commands (the menu's and tool bars' handlers)
    void ActCriarBDExecute();
    void ActAbrirBDExecute();
    void ActFecharBancoExecute();
    void ActGravarBDExecute();
    void ActRenomearBDadosExecute();
    void ActClonarbancoDeDadosExecute();
    void ActGravarBackupExecute();
    void ActRestaurarBackupExecute();
    void ActDatabaseInfoExecute();
    void ActRepararExecute();
    void ActExcluirBancoDedadosExecute();
    void ActAtualizarExecute();
    void ActSairExecute() { close(); }
    void ActModificaTabelaExecute();
    void ActAtivaOrvanExecute();
    void ActAtivaKRQExecute();
    void ActSobreaZunoExecute();
    void ActExcluiCampoAtualExecute();
    void ActAlinhaTitulosExecute();
    void ActAlinhaCamposExecute();
    void ActAlinhaTodosCamposExecute();
    // The four insertion positions: the chosen one ticked, the others not, and its picture shown.
    void ActPosicaoExecute(tComandoQLM posicao);
    void ActNegritoExecute() { estiloDaFonte(fsBold); }
    void ActItalicoExecute() { estiloDaFonte(fsItalic); }
    void ActSublinhadoExecute() { estiloDaFonte(fsUnderline); }
    void ActSetFonteNameExecute();
    void ActSetFonteSizeExecute();
    void ActSetFonteColorExecute();
    void ActMostraInfoCampoExecute();
    void ActSobreIQLMExecute();

    // ---- design
    int PosicaoDeInsercao() const;
    void MostraPosicaoDeInsercao();
    void SelecionaControle(QWidget* controle);
    void ExcluiCampoAtual();
    // Surface position of the insertion line for a vertical surface position.
    int PainelMaisProximo(int y) const;
    // The element font (index into FontesDaTela) that a control's font tools change, or -1.
    static int FonteDoElemento(const QWidget* controle, bool paraEstilo);
    // A drop on the line: the question, then the move.
    void SoltaPainel(TPainel* painel);
    // ---- field commands (QLM_MainCampos.cpp): the insert commands by kind, modify field and modify aspect
    void ActIncluiCampoExecute(int tipo);
    void ActModificaCampoExecute();
    void ActModificaAspectoCampoExecute();

    // ---- IDonoDosPaineis
    void MensagemDoPainel(TMensagemDoPainel& mensagem) override;
    T_DBF& TabelaDosPaineis() override { return tabela_; }
    TControleTabelas& TabelasDeOpcoes() override { return *tabelas_; }
    const TContextoDosBancos& ContextoDosBancos() override { return contexto_.Bancos; }
    // ---- IGravacaoDaEstrutura
    void GravaEstruturaDaTela() override { GravaBancoDeDados(false); }
    // ---- IEventosDaSuperficie
    void AoArrastarSobre(QWidget* alvo, TPainel* arrastado, const QPoint& ponto) override;
    void AoSoltar(QWidget* alvo, TPainel* arrastado, const QPoint& ponto) override;
    void AoClicarControle(QWidget* controle) override { SelecionaControle(controle); }
    void PainelClick(QWidget* painel) override;
    // ---- IConversaoDeRegistros: the conversion window
    void Inicia(int registros, int camposOrigem, int camposDestino) override;
    void Atualiza(int percentual) override;
    void Finaliza() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // A pop-up notice that closes by itself.
    virtual void Aviso(const QString& titulo, const QString& texto, int duracao);

private:
    QWidget* area() const;
    QWidget* ControlByTab(int ordem) const;
    // Esc and the click on the empty surface: the sizing handle let go and no panel selected.
    void cancelaSelecaoDaSuperficie();
    // After a save: the option renames of the panels are done in the records.
    void esqueceTrocasDeTexto();
    // Tells the user of the table's columns that the structure just read does not describe.
    void avisaColunasSemCampo();

    bool bancoAberto_ = false;
    // Off while the database closes for an update: its save says nothing.
    bool popupsAtivos_ = true;
    tVersoesDisponiveis versoesDisponiveis_; // what the update service learned of the newest versions
    int linhaDeDestino_ = -1;
    // The sizing handle's edges when the mouse took it: a drag that moved them changes the database's screen.
    std::array<int, 4> AlcaAntes{};
    void criaAcoes();
    void criaMenus();
    void criaBarras();
    void criaSuperficie();
    void criaStatus();
    void inicializa();
    void primeiraAtivacao();
    void programaAtivado(Qt::ApplicationState estado);
    void estiloDaFonte(uint8_t bits);
    // A label that took another font takes the size of its text (a title as the panels measure it).
    static void ajustaRotulo(QWidget* controle);
    void menuDeskTopAbrindo();
    void menuCamposAbrindo();
    void reguaMudou();
    void rolagem(int delta);
    void ajustaArea();
    void painelNoFimDaArea();
    // A database created here and closed before it was ever saved: the message at its creation said its structure
    // is made at the first save, so its empty table, structure file and registry entry go with it.
    void abandonaBancoNovo();
    bool bancoNovo_ = false;
    QWidget* controleNaAlca() const;
    TPainel* painelSelecionado() const;
    // Ctrl+Z on the sizing handle: the control it last moved or resized with the mouse goes back where it was.
    void desfazMovimentoDaAlca();
    // The owner-drawn menu, the commands' images, the keyboard panels (QLM_MainMenus.cpp).
    void preparaMenus();
    void mostraTeclado();
    TEstadoDoTeclado* teclado_ = nullptr;
    // The control under the handle when a drag began and its place then; after a drag that moved it, the one
    // move that Ctrl+Z takes back.
    QPointer<QWidget> controleNaPressao_, controleMovido_;
    QRect lugarNaPressao_, lugarAntes_;

    TAmbienteQLM ambiente_;
    TContextoDoQLM& contexto_;
    std::unique_ptr<TEstrutBancoDeDados> estrutura_;
    T_DBF tabela_;
    std::unique_ptr<TControleTabelas> tabelas_;
    TTelaBD tela_;
    std::unique_ptr<TSuperficieBD> superficie_;
    TFormCriarNovobancoDeDados* dialogoNovo_ = nullptr;
    std::array<QAction*, NumeroDeComandosQLM> acoes_{};
    QAction* criaTabela_ = nullptr; // the option-table menu's own item
    QStandardItemModel* modeloRegua_ = nullptr;
    QTimer* ocioso_ = nullptr;
    bool primeiraAtivacao_ = true;
    bool abrindo_ = false;
    bool ajustandoRegua_ = false;
    tRegua regua_;
};
