#pragma once
// The removal's window: the question, the check for running programs, the removal with its log and
// percentage, and the end page. The work itself is TRemocaoDaInstalacao's.
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RemocaoDaInstalacao.h"
#include "base/ui/Aplicacao.h"

#include <QPixmap>
#include <QWidget>
#include "base/ui/SoParaTestes.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TStatusBar;

// Where the removal stands, as the window keeps it.
struct TEstadoDaRemocao {
    QString PastaDoPrograma;
    bool EncerrarSemMostrar = false;
    bool PodeFechar = false;
    int QuadroDaAnimacao = 0;
};

// The window's controls and pictures, owned by the window. Its code names them as its own (a private base);
// tests and the screenshots reach them through Controles().
struct TControlesDaRemocao {
    QPushButton* BtnSim = nullptr;
    QPushButton* BtnNao = nullptr;
    QPushButton* BtnFecharPrograma = nullptr;
    QPushButton* BtnMostrarLog = nullptr;
    QFrame* ShapeSeecao = nullptr;
    QWidget* PanelRemocao = nullptr;
    QWidget* Panel_Fim = nullptr;
    QPlainTextEdit* MemoLog = nullptr;
    QLabel* LPorcentoPronto = nullptr;
    QFrame* SHPorcentoPronto = nullptr;
    QFrame* shFundoPorc = nullptr;
    QLabel* LabelInfoDados = nullptr;
    QLabel* LblNao = nullptr;
    TStatusBar* StatusBar = nullptr;
    QTimer* TimerAnimacao = nullptr;
    QLabel* ImgAnimacao = nullptr;
    QLabel* LblZuno = nullptr; // the maker's address in the end texts, a link
    QLabel* Lbl5 = nullptr;    // "atualização do Orvan Vivo.", a link
    // Pictures 0 to 11: the frames of the waiting animation; 12 and 14: the confirmation's two buttons.
    QList<QPixmap> ImageList;
    QPixmap img0, Img1; // the status bar's two pictures
};

class TFormRemoverMain : public QWidget,
                         private TObservadorDaRemocao,
                         private TControlesDaRemocao,
                         private TEstadoDaRemocao {
    Q_OBJECT
public:
    // Argumentos: the program folder and the removal marker, as the launcher gives them. ApagaAoFechar: the
    // window deletes its own program file when it closes (the launcher unpacked it for this run only).
    // VersaoDoExecutavel: the running file's version as the start-up check compares it ("major.minor.build");
    // empty reads it from the file.
    TFormRemoverMain(const QStringList& Argumentos, bool ApagaAoFechar, QWidget* parent = nullptr,
                     const QString& VersaoDoExecutavel = QString());
    ~TFormRemoverMain() override;
    // The version this program holds (scrambled in the executable): the build's version of its file.
    static QString VersaoGuardada();

    const TEstadoDaRemocao& Estado() const { return *this; }
    template <class Chave = TChaveDosTestes> const TControlesDaRemocao& Controles() const {
        return SoParaTestes<Chave>(*this);
    }
    // The running programs the check looks at: those started from the program folder (this program and its
    // launcher left out).
    void DefineListaDeProgramas(QStringList (*Lista)(const QString& Pasta)) { ListaProgramas = Lista; }

    void ConfirmaRemocao();
    void ExecutaRemocao();
    void MostraPainelFinal();
    void AtualizaPorcentagem();
    void OcultaRelatorio();

    bool SelecaoNoSim() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void RemocaoMudou() override;
    void FormCreate(const QStringList& Argumentos, const QString& VersaoDoExecutavel);
    // The parts of the window: the question with its two choices, then the removal's panel, its closing texts
    // and its last commands (hidden until the removal starts).
    void criaPergunta();
    void criaPainelDeRemocao(const QPalette& Paleta);
    void criaTextosFinais();
    void criaPainelDoFim();
    void BtnSimClick();
    void BtnNaoClick();
    void BtnFecharProgramaClick();
    void BtnMostrarLogClick();
    void TimerAnimacaoTimer();
    void AbreSite();
    void StatusBarDrawPanel(int Indice, QPainter& Canvas, const QRect& Retangulo);
    void LinkMouseMove(QLabel* Link);
    void PanelRemocaoMouseMove();
    void SelecionaBotao(QPushButton* Botao);
    void PosicionaLblNao();

    TRemocaoDaInstalacao Remocao;
    QStringList (*ListaProgramas)(const QString& Pasta) = ProgramasEmExecucaoNaPasta;
    bool apagaAoFechar_ = false;
    // The application's exception handler this window bound, and the one it found, bound again when it goes.
    TTroca<TTratadorDeExcecao> tratadorDeExcecao_;
    bool mostrandoLog_ = false;
    QString erroDePreparo_;
    QLabel* lblEstEng_ = nullptr;
    QLabel* lbl0_ = nullptr;
    QLabel* lbl1_ = nullptr;
    QList<QLabel*> textosFinais_;
};

// The end page's words about the data files, as the removal rewrites the first page's sentence.
QString TextoFinalDosDados(const QString& TextoInicial);
