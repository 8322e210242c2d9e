#pragma once
// The installation wizard: a welcome screen, then presentation, terms of use, components and folder, summary,
// and the installation itself as one chain of steps whose every action goes into the log of occurrences, and
// an end page that reports the errors, shows or saves the log and can start the statistics program.
#include "maintenance/core/AssistenteDeInstalacao.h"
#include "maintenance/core/Lancadores.h"

#include <QWidget>
#include <array>
#include "base/ui/SoParaTestes.h"

struct TEscolhasDaInstalacao;

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QTextEdit;
class QTimer;
class TBarraLateral;
class TEtapasDaInstalacao;
class TImagemEsmaecida;

// Where the installation stands, as the window's steps keep it.
struct TEstadoDaInstalacao {
    int EtapaAtual = 0;
    int BotaoDestacado = 2;
    bool Ocupado = true;
    bool Abortar = false;
    bool CopiaDoRegistroPermitida = false;
    bool Assistente = false; // the welcome screen was left
};

// The window's controls, owned by Qt's tree of widgets. The window's code names them as its own (a private base);
// tests and the screenshots reach them through Controles().
struct TControlesDaInstalacao {
    std::array<QPushButton*, 4> Btn{};
    std::array<QFrame*, 4> ShBtn{};
    std::array<QLabel*, 10> Etapas{};
    QStackedWidget* TabEtapas = nullptr;
    QWidget* PanelInstalacao = nullptr;
    QWidget *TabApresentacao = nullptr, *TabContrato = nullptr, *TabComponentesAInstalar = nullptr,
            *TabResumoInstalacao = nullptr, *TabInstalacaoPrograma = nullptr, *TabInstalacaoConcluida = nullptr;
    QCheckBox* CBCOncordo = nullptr;
    QCheckBox *CBInstalarOrvan = nullptr, *CBInsPlanilhasEx = nullptr, *CBCriaAtalhoOrvan = nullptr;
    QCheckBox *CBInstalarQLM = nullptr, *CBCriaAtalhoQLM = nullptr;
    QCheckBox *CBInstalarKRQ = nullptr, *CBInstModelosBDados = nullptr, *CBCriaAtalhoKRQ = nullptr;
    QRadioButton *RBOrvanTodos = nullptr, *RBOrvanUser = nullptr, *RBQLMTodos = nullptr, *RBQLMUser = nullptr,
                 *RBKRQTodos = nullptr, *RBKRQUser = nullptr;
    QComboBox* Pastas = nullptr;
    QTextEdit* MemoLog = nullptr;
    QLabel *LMsg = nullptr, *LMsgCompl = nullptr, *LAguarde = nullptr, *LMensagem = nullptr,
           *LInstalacaoConcluida = nullptr, *LInstalado = nullptr, *LMensagemConclusao = nullptr,
           *LOcorreramErros = nullptr, *LabelPorcento = nullptr, *LVersao = nullptr;
    QFrame* ShapePorcento = nullptr;
    QPushButton* BtnProsseguir = nullptr;
    QPushButton* BtnSair = nullptr;
    QPushButton* BtnAtivaOrvan = nullptr;
    QPushButton* BtnConcuida = nullptr;
    QPushButton* LinkInstalar = nullptr; // the summary's "Instalar Orvan Vivo"
    QFrame* MolduraDoLink = nullptr;     // the white frame around it while the mouse is over it
    TBarraLateral* PanelRight = nullptr;
    TImagemEsmaecida* ImageVizi = nullptr;
    QLabel *LabelInstalacaoDo = nullptr, *LabelOrvanSombra = nullptr, *LabelOrvanFrente = nullptr, *LblEstEng = nullptr;
    QFrame* ShapeLine = nullptr;
    QFrame *ShUsuarioAdm = nullptr, *SHRunAsAdm = nullptr;
    std::array<QLabel*, 5> RotulosDoResumo{};
    QTimer* Timer = nullptr;
};

class TFormInstalacao : public QWidget, private TControlesDaInstalacao, private TEstadoDaInstalacao {
    Q_OBJECT
public:
    // Trabalho does the installation's work (folders, files, configuration, desktop entries) into this window's
    // log; the window owns nothing of it. VersaoDoExecutavel: the running file's version as the start-up check
    // compares it ("major.minor.build"); empty reads it from the file.
    explicit TFormInstalacao(TEtapasDaInstalacao& Trabalho, QWidget* parent = nullptr,
                             const QString& VersaoDoExecutavel = QString());
    ~TFormInstalacao() override;
    // The version this program holds (scrambled in the executable): the build's version of its file.
    static QString VersaoGuardada();
    template <class Chave = TChaveDosTestes> const TControlesDaInstalacao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }

    enum TAcao {
        acNenhuma,
        acProsseguir,
        acRetornar,
        acDesistir,
        acImprimirTermos,
        acCancelarInstalacao,
        acFecharSemConfirmar,
        acMostraRelatorio,
        acAtivaOrvan,
        acExportaLog,
        acRetornaAoFim
    };

    // --- state
    const TEstadoDaInstalacao& Estado() const { return *this; }
    // The log the window shows; the installation's work writes it.
    TRegistroDeOcorrencias& Ocorrencias() { return Registro; }
    const TRegistroDeOcorrencias& Ocorrencias() const { return Registro; }
    // The running programs the summary's check looks at: those started from the chosen folder's program folder
    // (this program and its launcher left out).
    void DefineListaDeProgramas(QStringList (*Lista)(const QString& Pasta)) { ListaProgramas = Lista; }

    // --- the opening sequence, once, when the window is first shown
    enum TModoDaAbertura {
        AberturaTemporizada, // as the user sees it, each step after its wait
        AberturaImediata,    // every step at once, without the waits
        AberturaManual       // nothing until PassoDaAbertura is called
    };
    void DefineModoDaAbertura(TModoDaAbertura Modo) { ModoDaAbertura = Modo; }
    // Runs the next step of the opening; the wait in milliseconds before the step after it, or -1 once the
    // opening has ended.
    int PassoDaAbertura();
    void RecortaJanela();
    void PintaBarraLateral();

    // --- navigation
    void VaiParaEtapa(int n);
    void ConfiguraBotao(int Slot, int Imagem, TAcao Acao, const QString& Legenda);
    void DestacaBotao(int Slot);
    void BotoesPadrao();
    void EscondeBotoes();
    void ArrumaListaDeEtapas();
    void DestacaEtapa(int i);
    void Prosseguir();
    void Retornar();
    void Desistir();
    void CancelarInstalacao();
    void FecharSemConfirmar();
    void ImprimirTermos();
    void EntraNoAssistente();
    void ExecutaAcao(TAcao Acao);

    // --- the steps
    void EtapaApresentacao();
    void EtapaTermos();
    void EtapaComponentes();
    void EtapaResumo();
    void EtapaInstalacoesAnteriores();
    void EtapaCopiaProgramas();
    void EtapaExemplosEConfiguracao();
    void EtapaRegistroNoSistema();
    void PaginaFinal();
    void ClickInstalar();
    void MouseSobreComandoInstalar();
    void MouseForaComandoInstalar();
    bool PodeInstalar();
    // The check for running programs of the chosen folder, with the cancel question when the user gives up;
    // true when none runs (any more).
    bool NenhumProgramaDaPasta();

    // --- the log and the progress bar
    void RolaRegistro();
    void IniciaProgresso(double Total);
    void AvancaProgresso(double Unidades);
    void DefineProgresso(double Fracao);
    void EscondeProgresso();
    void MostraAguarde(const QString& Texto);
    void MostraMensagem(const QString& Texto);
    void MostraComplemento(const QString& Texto);
    // The message line under the log.
    void MostraNaLinhaDeMensagem(const QString& Texto);

    // --- the end page's commands
    void BtnMostraInstRelatClick();
    void BtnExportaLogClick();
    void CopiarRegistrodeOcorrncias1Click();
    void BtnAtivaOrvanClick();

    // What the choices of the components page say.
    QString PastaDaInstalacao() const;
    tEscolhaDoPrograma EscolhaOrvan() const;
    tEscolhaDoPrograma EscolhaQlm() const;
    tEscolhaDoPrograma EscolhaKrq() const;
    bool ExemplosDePlanilhas() const; // enabled and checked
    bool ExemplosDeBancos() const;
    QString ProgramaOrvan() const; // the statistics program in the chosen folder
    // The choices of the components page as the installation takes them (an "all users" option that is disabled
    // is not chosen).
    TEscolhasDaInstalacao EscolhasDaInstalacao() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool focusNextPrevChild(bool next) override;

private:
    void FormCreate();
    void criaBoasVindas();
    void criaPainel();
    void criaPaginas();
    void criaComponentes(QWidget* Pagina);
    void criaResumo(QWidget* Pagina);
    void criaFim(QWidget* Pagina);
    void atualizaComponentes();
    void atualizaResumo();
    void mostraRegistro();
    void TimerApontaCheck();

    TRegistroDeOcorrencias Registro;
    TProgressoDaInstalacao Progresso;
    QStringList (*ListaProgramas)(const QString& Pasta) = ProgramasEmExecucaoNaPasta;
    TModoDaAbertura ModoDaAbertura = AberturaTemporizada;
    TEtapasDaInstalacao& etapas_;
    QString versaoDoExecutavel_;
    std::array<TAcao, 4> acoes_{};
    bool semConfirmar_ = false; // the close handler is removed
    bool aberturaFeita_ = false;
    int passoDaAbertura_ = 0;
    int larguraUtil_ = 710; // the width of a page's contents
    QTimer* timerDaAbertura_ = nullptr;
    bool tiqueDaSeta_ = false;
    QFrame* seta_ = nullptr;
    QWidget* boasVindas_ = nullptr;
    QTextBrowser* wpMsg_ = nullptr;
    QTextBrowser* wpContrato_ = nullptr;
    QLabel* pastaDoResumo_ = nullptr;
    std::array<QLabel*, 5> palavrasDoResumo_{};
    QMenu* popLog_ = nullptr;
    QFrame* fundoPorcento_ = nullptr;
    QStringList linhasMostradas_; // the log as drawn, one piece of rich text per line
};
