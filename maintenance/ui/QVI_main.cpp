/*
 * Runs the installation wizard in one window: a welcome screen that opens in timed steps, then a
 * panel that leads through the licence, the choices, the work and the end page. VaiParaEtapa is
 * the hub: it records the step and calls its method, which sets the page, the hint and the
 * buttons. Steps 4 to 7 go on to the next one themselves, so the whole work runs nested inside one
 * click, and Abortar is what stops that chain. The three command buttons have no fixed meaning:
 * acoes_ holds what each does at the moment, for mouse and keyboard alike. The work on files and
 * system is handed to etapas_, which receives this window with its choices, log and progress bar.
 */
#include "maintenance/ui/QVI_main.h"

#include "base/core/Bloqueio.h"
#include "base/core/Embaralhador.h"
#include "base/core/Servicos.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "maintenance/core/Instalacao.h"
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "maintenance/ui/AberturaDoAssistente.h"
#include "maintenance/ui/EtapasDaInstalacao.h"
#include "maintenance/ui/QVI_confirmaCancelar.h"
#include "platform/processos/Processos.h"
#include "platform/processos/Sistema.h"
#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

const QColor Fundo(205, 226, 247);
const QColor FundoDaFaixa(255, 255, 198);
const QString Fabricante = QStringLiteral("Zuno Sistemas");
const QString SiteDoFabricante = QStringLiteral("https://www.zuno.com.br");
const QString Agradecimento =
    QStringLiteral("A Zuno agradece a sua confiança e deseja bons trabalhos com o Orvan Vivo.");
const QString EtiquetaDaVersao = QStringLiteral("IOV");
// The version of this program, scrambled once by CodificaTexto ("1.0.0"), so that it never stands in the clear
// in the executable; it is the version its file carries.
const QString VersaoDoAssistente = QStringLiteral("?LOdxV_Sn3Kz495?2cgAcC");

// The welcome screen: the window opens 130 pixels high and grows to 260 before its contents appear.
constexpr int LarguraDaJanela = 636;
constexpr int AlturaInicial = 130;
constexpr int AlturaDasBoasVindas = 260;
// The wizard's size with the right bar included; the panel of steps is narrower by the bar's
// width.
constexpr int LarguraDoAssistente = 1100;
constexpr int AlturaDoAssistente = 600;
// The right bar is as wide as a window caption and 2 pixels more.
int LarguraDaBarra() { return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2; }

// Steps of the opening sequence.
enum PassoDeAbertura {
    // PassoDaAbertura goes through these in the order they stand; once paTerminada is reached,
    // further calls do nothing and return -1.
    paCrescendo,
    paRotulos,
    paEsmaecendo,
    paFim,
    paTerminada
};
constexpr int DesenhosDoEsmaecimento = 21; // opacity 10 to 30 of 255

// The suite's fonts run wider here than the ones the window was drawn for: a label that does not fit its width
// takes a smaller size, down to 8 points, rather than lose its end.
void AjustaFonteALargura(QLabel* l) {
    // The text is measured again after each point taken off, and the loop stops at 8 points even
    // if it is still too wide. A font sized in pixels reports a point size of -1 and is left as it
    // is.
    QFont f = l->font();
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width())
        f.setPointSize(f.pointSize() - 1);
    l->setFont(f);
}

// Indexed by step number. Step 8 has no name because VaiParaEtapa goes from it straight to the end
// page; its empty label still takes a row in the list.
const char* const NomesDasEtapas[10] = {"Apresentação do Orvan Vivo",
                                        "1) Licença de uso ",
                                        "2) Aplicativos a serem instalados ",
                                        "3) Confirmar instalação do sistema",
                                        "4) Verificando instalações anteriores ",
                                        "5) Copiando arquivos de programa ",
                                        "6) Copiando arquivos exemplo e bancos de dados",
                                        "7) Registrando Orvan Vivo no sistema ",
                                        "",
                                        "   Instalação concluída! "};

const char* const TextoDeApresentacao =
    "<h2>Bem-vindo ao Orvan Vivo</h2>"
    "<p>O <b>Orvan Vivo</b> é um sistema de estatística para a engenharia de avaliações de imóveis pelo método "
    "comparativo, tanto por fatores de homogeneização quanto por regressão, com pesquisa de modelos e laudos "
    "técnicos completos que podem ser exportados para editores de texto.</p>"
    "<p>Acompanham o sistema dois programas de bancos de dados: o <b>Q.L.M. Vivo</b>, gerador de bancos de dados, "
    "e o <b>K.R.Q. Vivo</b>, processador de bancos de dados, que entrega os dados diretamente ao Orvan Vivo.</p>"
    "<p>A Zuno agradece a escolha do Orvan Vivo e está à disposição para o suporte que for necessário.</p>";

const char* const TextoDosTermos =
    "<h3>Orvan Vivo - Termos gerais da licença de uso</h3>"
    "<p>Este contrato de licença de uso estabelece as regras de utilização do %1, concedido ao usuário em %2.</p>"
    "<p>1. O programa é licenciado, não vendido. O usuário pode instalá-lo e usá-lo nos computadores sob sua "
    "responsabilidade.</p>"
    "<p>2. É vedado ao usuário distribuir, alugar ou modificar o programa.</p>"
    "<p>3. Os resultados obtidos com o programa são de responsabilidade do profissional que o utiliza.</p>"
    "<p>4. O suporte técnico é prestado pela Zuno nos termos divulgados em seu site.</p>";

} // namespace

TFormInstalacao::TFormInstalacao(TEtapasDaInstalacao& Trabalho, QWidget* parent, const QString& VersaoDoExecutavel)
    : QWidget(parent), etapas_(Trabalho), versaoDoExecutavel_(VersaoDoExecutavel) {
    FormCreate();
}

// Unscrambled anew at each call; the clear text is not kept in the window.
QString TFormInstalacao::VersaoGuardada() { return DecodificaTexto(VersaoDoAssistente); }

TFormInstalacao::~TFormInstalacao() = default;

void TFormInstalacao::FormCreate() {
    // keyPressEvent drops every key while this is set; the last step of the opening clears it.
    Ocupado = true;
    // The log can be copied only once PaginaFinal has set this, when the list is complete.
    CopiaDoRegistroPermitida = false;
    setWindowTitle(QStringLiteral("    Orvan Vivo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Fundo);
    setPalette(pal);
    FixaTamanhoCliente(this, LarguraDaJanela, AlturaInicial);
    // The order matters: criaPainel reads the version text from the label criaBoasVindas makes,
    // and the two calls after it work on the step labels and buttons criaPainel makes.
    criaBoasVindas();
    criaPainel();
    ArrumaListaDeEtapas();
    EscondeBotoes();
    Abortar = false;
    // Ticks once a second for the blinking hint of the licence step. It already runs at the end of
    // the welcome screen, where the test of Assistente makes the ticks do nothing.
    Timer = new QTimer(this);
    Timer->setInterval(1000);
    connect(Timer, &QTimer::timeout, this, [this] {
        if (Assistente) TimerApontaCheck();
    });
    // A single-shot timer started again with the wait each step asks for, so that steps of 1, 20
    // or 800 milliseconds share it. A result of -1 leaves it stopped and ends the chain.
    timerDaAbertura_ = new QTimer(this);
    timerDaAbertura_->setSingleShot(true);
    connect(timerDaAbertura_, &QTimer::timeout, this, [this] {
        const int espera = PassoDaAbertura();
        if (espera >= 0) timerDaAbertura_->start(espera);
    });
}

void TFormInstalacao::criaBoasVindas() {
    // The panel has its final height of 260 from the start. While the window is lower, the rest is
    // merely cut off, so nothing in it has to move as the window grows.
    boasVindas_ = new QWidget(this);
    boasVindas_->setGeometry(0, 0, LarguraDaJanela, AlturaDasBoasVindas);
    RotuloPosicionado(boasVindas_, QStringLiteral("Zuno"), QRect(440, 12, 120, 30), 16, true, QColor(0, 0, 128));
    LabelInstalacaoDo = RotuloPosicionado(boasVindas_, QStringLiteral("Instalação do "), QRect(20, 12, 260, 36), 20);
    // The product's name in 80 points, the shadow 3 pixels behind and below.
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setPointSize(80);
    serif.setBold(true);
    // The labels are as tall as the font's lines, centred where the name was drawn.
    LabelOrvanSombra = RotuloPosicionado(boasVindas_, QStringLiteral("ORVAN"), QRect(21, 22, 440, 150), 80, true);
    LabelOrvanSombra->setFont(serif);
    LabelOrvanFrente =
        RotuloPosicionado(boasVindas_, QStringLiteral("ORVAN"), QRect(18, 19, 440, 150), 80, true, Qt::blue);
    LabelOrvanFrente->setFont(serif);
    // Both labels have the same text, font and width, so they shrink to the same size and the
    // shadow stays 3 pixels off.
    for (QLabel* l : {LabelOrvanSombra, LabelOrvanFrente}) AjustaFonteALargura(l);
    ImageVizi = new TImagemEsmaecida(FiguraVivo(50), boasVindas_);
    ImageVizi->move(458, 96);
    ShapeLine = CaixaColorida(boasVindas_, QRect(20, 156, 560, 2), QColor(0, 0, 128));
    LblEstEng = RotuloPosicionado(boasVindas_, QStringLiteral("Estatística para Engenharia de Avaliações"),
                                  QRect(20, 160, 400, 24), 12);
    // Cuts the label down to its text. The last opening step needs the real width to align its
    // right end with the line's.
    LblEstEng->adjustSize();
    // The version held in the program must be its file's own; a difference is reported and the wizard goes on.
    ConfereVersaoDoExecutavel(VersaoGuardada(), versaoDoExecutavel_);
    // VersaoDoPrograma fills the four numbers. The step panel and the licence text later read the
    // finished text back from LVersao, so all three places show the same version.
    uint16_t a = 0, b = 0, c = 0, d = 0;
    VersaoDoPrograma(a, b, c, d);
    LVersao = RotuloPosicionado(
        boasVindas_,
        TextoDeVersaoComPrefixo(EtiquetaDaVersao, QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d)),
        QRect(20, 234, 160, 20), 9);
    BtnProsseguir = new QPushButton(QStringLiteral("Prosseguir\ninstalação"), boasVindas_);
    BtnProsseguir->setGeometry(270, 192, 140, 46);
    BtnSair = new QPushButton(QStringLiteral("Desistir e sair\ndeste programa"), boasVindas_);
    BtnSair->setGeometry(420, 192, 160, 46);
    // Without focus the buttons take no keys, and these reach the window's keyPressEvent instead.
    for (QPushButton* b2 : {BtnProsseguir, BtnSair}) b2->setFocusPolicy(Qt::NoFocus);
    connect(BtnProsseguir, &QPushButton::clicked, this, [this] { EntraNoAssistente(); });
    connect(BtnSair, &QPushButton::clicked, this, [this] { Desistir(); });
    // Whether this account administers the machine and whether the wizard runs with the rights of the machine's
    // owner: the installation asks for neither (a user installs into his own folders), but support reads them.
    const auto indicador = [this](int x, bool aceso) {
        auto* f = new QFrame(boasVindas_);
        f->setGeometry(x, 234, 10, 16);
        f->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray; border-radius:5px;")
                             .arg(aceso ? QStringLiteral("lime") : QStringLiteral("red")));
        return f;
    };
    // Each lamp is 10 pixels wide and the two start 12 apart, which leaves a gap of 2 just left of
    // the right bar.
    ShUsuarioAdm = indicador(LarguraDaJanela - LarguraDaBarra() - 30, EhAdministrador());
    SHRunAsAdm = indicador(LarguraDaJanela - LarguraDaBarra() - 18, PodeGerenciarServicos());
    // Until the opening sequence brings them in.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelInstalacaoDo, LabelOrvanSombra, LabelOrvanFrente, ImageVizi,
                                                      ShapeLine, LblEstEng, BtnProsseguir, BtnSair})
        w->hide();

    PanelRight = new TBarraLateral(this);
    PanelRight->setGeometry(LarguraDaJanela - LarguraDaBarra(), 0, LarguraDaBarra(), AlturaDasBoasVindas);
}

void TFormInstalacao::criaPainel() {
    PanelInstalacao = new QWidget(this);
    PanelInstalacao->hide();
    // The right bar stays in sight beside the wizard.
    const int largura = LarguraDoAssistente - LarguraDaBarra();
    PanelInstalacao->setGeometry(0, 0, largura, AlturaDoAssistente);
    auto* esquerda = CaixaColorida(PanelInstalacao, QRect(0, 0, 360, 510), QColor(225, 236, 250));
    // The welcome screen's logo, title, version, line and subtitle in a smaller arrangement above the step list.
    RotuloPosicionado(esquerda, QStringLiteral("ORVAN"), QRect(14, 2, 170, 50), 30, true, Qt::blue);
    RotuloPosicionado(esquerda, QStringLiteral("Vivo"), QRect(180, 14, 100, 40), 20, true, QColor(0, 128, 0));
    RotuloPosicionado(esquerda, LVersao->text(), QRect(284, 30, 70, 16), 8);
    CaixaColorida(esquerda, QRect(14, 54, 336, 2), QColor(0, 0, 128));
    auto* subtitulo = RotuloPosicionado(esquerda, QStringLiteral("Estatística para Engenharia de Avaliações"),
                                        QRect(14, 58, 336, 22), 13);
    AjustaFonteALargura(subtitulo);
    RotuloPosicionado(esquerda, QStringLiteral("Zuno"), QRect(284, 8, 70, 20), 11, true, QColor(0, 0, 128));
    // Created without a place or size; ArrumaListaDeEtapas gives each label its row.
    for (int i = 0; i < 10; ++i)
        Etapas[i] = RotuloPosicionado(esquerda, QString::fromUtf8(NomesDasEtapas[i]), QRect(), 11);
    LMsgCompl = RotuloPosicionado(esquerda, QString(), QRect(10, 0, 344, 120), 9);
    LMsgCompl->setWordWrap(true);
    LMsgCompl->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LInstalacaoConcluida = RotuloPosicionado(esquerda, QStringLiteral("   Instalação concluída! "),
                                             QRect(10, 420, 344, 30), 16, true, Qt::blue);
    QFont fc = LInstalacaoConcluida->font();
    fc.setItalic(true);
    LInstalacaoConcluida->setFont(fc);
    LInstalacaoConcluida->hide();
    LOcorreramErros =
        RotuloPosicionado(esquerda, QStringLiteral("(ocorreram erros)"), QRect(14, 452, 340, 20), 10, true, Qt::red);
    LOcorreramErros->hide();

    TabEtapas = new QStackedWidget(PanelInstalacao);
    // With a right bar of 30 pixels, for example, largura is 1070 and the pages are 1070 - 372 =
    // 698 wide; starting at 366 they end at 1064, 6 pixels before the panel's edge.
    TabEtapas->setGeometry(366, 6, std::min(728, largura - 372), 498);
    // Must be set before criaPaginas, whose pages take the width of their controls from it.
    larguraUtil_ = TabEtapas->width() - 18;
    criaPaginas();

    // The bottom panel: the message strip, the progress bar, the agreement box and the three command buttons.
    auto* baixo = CaixaColorida(PanelInstalacao, QRect(0, 510, largura, 90), QColor(190, 210, 240));
    CaixaColorida(baixo, QRect(8, 6, 530, 26), FundoDaFaixa);
    // 8 points: the longest hint of the steps fits the strip whole.
    LMsg = RotuloPosicionado(baixo, QString(), QRect(12, 8, 522, 22), 8, true, QColor(0, 0, 128));
    // The white track is 300 pixels wide; the blue bar is its child, starts with width 0 and is
    // widened by the progress methods.
    fundoPorcento_ = CaixaColorida(baixo, QRect(8, 40, 300, 18), Qt::white);
    ShapePorcento = CaixaColorida(fundoPorcento_, QRect(0, 0, 0, 18), QColor(0, 0, 160));
    LabelPorcento = RotuloPosicionado(baixo, QStringLiteral("0%"), QRect(316, 38, 80, 22), 10, true);
    for (QWidget* w : std::initializer_list<QWidget*>{fundoPorcento_, LabelPorcento}) w->hide();
    seta_ = CaixaColorida(baixo, QRect(12, 44, 18, 18), Qt::red);
    seta_->hide();
    // 100 lets TimerApontaCheck show the arrow, 0 keeps it hidden. The licence step sets the one,
    // its neighbours the other.
    seta_->setProperty("tag", 0);
    CBCOncordo = new QCheckBox(QStringLiteral("Concordo com os termos da licença de uso"), baixo);
    CBCOncordo->setGeometry(36, 42, 380, 22);
    CBCOncordo->hide();
    CBCOncordo->installEventFilter(this);
    // Agreeing enables "Prosseguir"; the blinking strip and arrow are there only while the box is unchecked.
    connect(CBCOncordo, &QCheckBox::toggled, this, [this](bool marcado) {
        // Btn[2] is created only further down in this method, so the box must not be toggled
        // before the buttons exist.
        Btn[2]->setEnabled(marcado);
        LMsg->setVisible(!marcado);
        if (marcado) seta_->hide();
    });
    // The slots are laid from right to left, numbered 3 to 1. With largura 1070 they start at 889,
    // 708 and 527. Each frame stands 3 pixels outside its button on every side and serves as the
    // highlight DestacaBotao turns on and off.
    int x = largura - 11;
    for (int i = 3; i >= 1; --i) {
        x -= 170;
        ShBtn[i] = new QFrame(baixo);
        ShBtn[i]->setGeometry(x - 3, 14, 166, 62);
        ShBtn[i]->setFrameShape(QFrame::Box);
        ShBtn[i]->setLineWidth(2);
        Btn[i] = new QPushButton(baixo);
        Btn[i]->setGeometry(x, 17, 160, 56);
        Btn[i]->setFocusPolicy(Qt::NoFocus);
        // The action is looked up at the moment of the click, so ConfiguraBotao can change what a
        // button does without connecting it again.
        connect(Btn[i], &QPushButton::clicked, this, [this, i] { ExecutaAcao(acoes_[i]); });
        x -= 11;
    }
}

void TFormInstalacao::criaPaginas() {
    // Makes an empty page and adds it to the stack, which becomes its owner.
    auto pagina = [this] {
        auto* w = new QWidget;
        TabEtapas->addWidget(w);
        return w;
    };
    TabApresentacao = pagina();
    wpMsg_ = new QTextBrowser(TabApresentacao);
    wpMsg_->setGeometry(0, 0, TabEtapas->width(), 498);
    wpMsg_->setHtml(QString::fromUtf8(TextoDeApresentacao));
    wpMsg_->document()->setDocumentMargin(40);

    TabContrato = pagina();
    wpContrato_ = new QTextBrowser(TabContrato);
    wpContrato_->setGeometry(0, 0, TabEtapas->width(), 498);
    QString hoje;
    const QDate d = QDate::currentDate();
    static const char* const meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // QDate counts months from 1 and the table from 0: March is month 3 and finds meses[2].
    hoje = QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(QString::fromUtf8(meses[d.month() - 1])).arg(d.year());
    // Both places in the text are filled by one call of arg, so a percent sign in the version text
    // could not be taken for the second place.
    wpContrato_->setHtml(
        QString::fromUtf8(TextoDosTermos).arg(QStringLiteral("Orvan Vivo versão [") + LVersao->text() + u']', hoje));

    TabComponentesAInstalar = pagina();
    criaComponentes(TabComponentesAInstalar);
    TabResumoInstalacao = pagina();
    criaResumo(TabResumoInstalacao);

    TabInstalacaoPrograma = pagina();
    LAguarde = RotuloPosicionado(TabInstalacaoPrograma, QString(), QRect(10, 4, larguraUtil_, 60), 11, true,
                                 QColor(0, 0, 128));
    LAguarde->setWordWrap(true);
    LMensagem = RotuloPosicionado(TabInstalacaoPrograma, QString(), QRect(10, 66, larguraUtil_, 22), 10);
    MemoLog = new QTextEdit(TabInstalacaoPrograma);
    MemoLog->setGeometry(10, 92, larguraUtil_, 400);
    MemoLog->setReadOnly(true);
    MemoLog->setLineWrapMode(QTextEdit::NoWrap);
    MemoLog->setFont(QFont(QStringLiteral("Tahoma"), 9));
    // Replaces the text view's own menu, so that the signal connected below decides whether a menu
    // appears at all.
    MemoLog->setContextMenuPolicy(Qt::CustomContextMenu);
    popLog_ = new QMenu(this);
    auto* copiar = popLog_->addAction(QStringLiteral("Copiar registro de ocorrências"));
    copiar->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(copiar, &QAction::triggered, this, [this] { CopiarRegistrodeOcorrncias1Click(); });
    connect(MemoLog, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (CopiaDoRegistroPermitida) popLog_->exec(MemoLog->mapToGlobal(p));
    });

    TabInstalacaoConcluida = pagina();
    criaFim(TabInstalacaoConcluida);
}

void TFormInstalacao::criaComponentes(QWidget* pg) {
    RotuloPosicionado(pg, QStringLiteral("Componentes do Sistema"), QRect(10, 4, 400, 30), 16, true, QColor(0, 0, 128));
    // Holds the addresses of the window's control pointers, so that one loop can create the
    // controls of all three programs and store each in its own member.
    struct Grupo {
        const char* titulo;
        // Must be the first check box created in its group: eventFilter toggles the first one it
        // finds there when the title is clicked.
        QCheckBox** instalar;
        QCheckBox** extra;
        const char* textoExtra;
        QCheckBox** atalho;
        QRadioButton** todos;
        QRadioButton** usuario;
    };
    // The order here is the order on the page. Q.L.M. has no extra component, and its null entries
    // make the loop leave that box out.
    const Grupo grupos[] = {
        {"Orvan Vivo - módulo de estatística", &CBInstalarOrvan, &CBInsPlanilhasEx, "Instalar planilhas exemplo",
         &CBCriaAtalhoOrvan, &RBOrvanTodos, &RBOrvanUser},
        {"Q.L.M. Vivo - Gerador de bancos de dados", &CBInstalarQLM, nullptr, nullptr, &CBCriaAtalhoQLM, &RBQLMTodos,
         &RBQLMUser},
        {"K.R.Q. Vivo - Processador de bancos de dados", &CBInstalarKRQ, &CBInstModelosBDados,
         "Instalar modelos de bancos de dados", &CBCriaAtalhoKRQ, &RBKRQTodos, &RBKRQUser},
    };
    int y = 44;
    for (const Grupo& g : grupos) {
        auto* caixaDoGrupo = new QGroupBox(QString::fromUtf8(g.titulo), pg);
        caixaDoGrupo->setGeometry(10, y, larguraUtil_, 100);
        // Clicking the program's name toggles its "Instalar" box.
        caixaDoGrupo->installEventFilter(this);
        *g.instalar = new QCheckBox(QStringLiteral("Instalar"), caixaDoGrupo);
        (*g.instalar)->setGeometry(14, 26, 200, 22);
        if (g.extra) {
            *g.extra = new QCheckBox(QString::fromUtf8(g.textoExtra), caixaDoGrupo);
            (*g.extra)->setGeometry(14, 50, 300, 22);
        }
        *g.atalho = new QCheckBox(QStringLiteral("Criar atalho na área de trabalho"), caixaDoGrupo);
        (*g.atalho)->setGeometry(340, 26, 260, 22);
        *g.todos = new QRadioButton(QStringLiteral("Para todos os usuários"), caixaDoGrupo);
        (*g.todos)->setGeometry(360, 50, 200, 22);
        *g.usuario = new QRadioButton(QStringLiteral("Apenas usuário atual"), caixaDoGrupo);
        (*g.usuario)->setGeometry(360, 72, 200, 22);
        // The desktop copy is the user's own: one for every user is not made on this system.
        (*g.todos)->setChecked(false);
        (*g.usuario)->setChecked(true);
        for (QCheckBox* cb : {*g.instalar, g.extra ? *g.extra : nullptr, *g.atalho})
            if (cb) {
                // Ticked before the signal is connected: otherwise atualizaComponentes would run
                // while the controls of the later groups do not exist yet.
                cb->setChecked(true);
                connect(cb, &QCheckBox::toggled, this, [this] { atualizaComponentes(); });
            }
        // The groups stand at 44, 154 and 264, so y is 374 after the loop and the folder's
        // controls follow from there.
        y += 110;
    }
    RotuloPosicionado(pg, QStringLiteral("Local da instalação do Orvan Vivo"), QRect(10, y + 4, 400, 24), 11, true);
    Pastas = new QComboBox(pg);
    Pastas->setEditable(true);
    Pastas->setGeometry(10, y + 32, larguraUtil_ - 230, 28);
    // The suggestion lies in the user's home folder. The box is editable, and PastaDaInstalacao
    // reads the text as it stands, whether typed or suggested.
    Pastas->addItem(QDir::homePath() + QStringLiteral("/Orvan Vivo"));
    Pastas->setCurrentIndex(0);
    auto* outro = new QPushButton(QStringLiteral("Instalar em outro local"), pg);
    outro->setGeometry(larguraUtil_ - 200, y + 30, 210, 32);
    outro->setFocusPolicy(Qt::NoFocus);
    connect(outro, &QPushButton::clicked, this, [this] { Pastas->showPopup(); });
    // The boxes were ticked before their signals were connected, so the enabled states are worked
    // out once here.
    atualizaComponentes();
}

// Turns each program's ticks into the enabled state of its dependent controls, by the rules of
// EstadoDoPrograma. It runs after every change of a box and touches only the enabled state, never
// the ticks: a box that is disabled and enabled again comes back as the user left it.
void TFormInstalacao::atualizaComponentes() {
    const auto aplica = [](const tEscolhaDoPrograma& e, QCheckBox* extra, QCheckBox* atalho, QRadioButton* r1,
                           QRadioButton* r2) {
        const tEstadoDoPrograma s = EstadoDoPrograma(e);
        if (extra) extra->setEnabled(s.ExtraHabilitado);
        atalho->setEnabled(s.AtalhoHabilitado);
        r1->setEnabled(false); // no shortcut for every user here
        r2->setEnabled(s.RadiosHabilitados);
    };
    if (!CBInstalarOrvan) return;
    aplica(EscolhaOrvan(), CBInsPlanilhasEx, CBCriaAtalhoOrvan, RBOrvanTodos, RBOrvanUser);
    aplica(EscolhaQlm(), nullptr, CBCriaAtalhoQLM, RBQLMTodos, RBQLMUser);
    aplica(EscolhaKrq(), CBInstModelosBDados, CBCriaAtalhoKRQ, RBKRQTodos, RBKRQUser);
}

void TFormInstalacao::criaResumo(QWidget* pg) {
    RotuloPosicionado(pg, QStringLiteral("Tudo pronto para instalar o Orvan Vivo"), QRect(10, 4, 600, 30), 16, true,
                      QColor(0, 0, 128));
    RotuloPosicionado(pg, QStringLiteral("O Sistema Orvan será instalado em"), QRect(10, 50, 400, 24), 11);
    pastaDoResumo_ = RotuloPosicionado(pg, QString(), QRect(30, 76, larguraUtil_ - 20, 24), 11, true);
    // Each row is a component's name and the ending of its sentence. The words between them depend
    // on the choices and are known only when the step is shown.
    const char* const linhas[5][2] = {{"Módulo de estatística do Orvan ", " instalado"},
                                      {"Exemplos de planilhas de dados", " instalados."},
                                      {"Q.L.M. - Gerador de bancos de dados", " instalado"},
                                      {"K.R.Q. - processador de bancos de dados", "instalado"},
                                      {"Exemplos de bancos de dados", " instalados."}};
    for (int i = 0; i < 5; ++i) {
        RotulosDoResumo[i] =
            RotuloPosicionado(pg, QString::fromUtf8(linhas[i][0]), QRect(30, 120 + 30 * i, 360, 24), 11);
        palavrasDoResumo_[i] = RotuloPosicionado(pg, QString(), QRect(400, 120 + 30 * i, 90, 24), 11, true);
        // The ending waits in a property of the label until atualizaResumo joins it to the words
        // in front, as often as the step is entered.
        palavrasDoResumo_[i]->setProperty("fim", QString::fromUtf8(linhas[i][1]));
    }
    MolduraDoLink = new QFrame(pg);
    // 4 pixels larger than the button on every side (96 against 100, 268 against 260), so the
    // white frame shows around it while the mouse is over it.
    MolduraDoLink->setGeometry(96, 296, 268, 48);
    MolduraDoLink->setFrameShape(QFrame::Box);
    MolduraDoLink->setLineWidth(2);
    QPalette branca = MolduraDoLink->palette();
    branca.setColor(QPalette::WindowText, Qt::white);
    MolduraDoLink->setPalette(branca);
    MolduraDoLink->hide();
    auto* link = LinkInstalar = new QPushButton(QStringLiteral("        Instalar Orvan Vivo"), pg);
    link->setGeometry(100, 300, 260, 40);
    link->setFlat(true);
    link->setFocusPolicy(Qt::NoFocus);
    link->setCursor(Qt::PointingHandCursor);
    link->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    link->setIconSize(QSize(24, 24));
    QFont fl = link->font();
    fl.setPointSize(12);
    fl.setBold(true);
    link->setFont(fl);
    // eventFilter uses the mouse entering and leaving the button to show and hide the frame.
    link->installEventFilter(this);
    RotuloPosicionado(pg, QStringLiteral("Selecione"), QRect(10, 308, 90, 24), 11);
    RotuloPosicionado(pg, QStringLiteral(" para processar a instalação."), QRect(362, 308, 300, 24), 11);
    connect(link, &QPushButton::clicked, this, [this] { ClickInstalar(); });
}

// Called each time the summary step is entered, since the user can go back and change the folder
// or the ticks.
void TFormInstalacao::atualizaResumo() {
    pastaDoResumo_->setText(PastaDaInstalacao());
    // Both tables must keep the order of the rows in criaResumo, because the index alone ties a
    // tick to its sentence.
    const bool marcados[5] = {CBInstalarOrvan->isChecked(), CBInsPlanilhasEx->isChecked(), CBInstalarQLM->isChecked(),
                              CBInstalarKRQ->isChecked(), CBInstModelosBDados->isChecked()};
    const bool plural[5] = {false, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        QLabel* l = palavrasDoResumo_[i];
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, marcados[i] ? Qt::blue : Qt::red);
        l->setPalette(p);
        // Trimming makes the five endings alike, as one of them is written without a leading
        // blank.
        l->setText(TextoSeraNaoSera(marcados[i], plural[i]) + l->property("fim").toString().trimmed());
        // The words vary in length with the choice, so the label takes the width of its new text.
        l->adjustSize();
    }
}

void TFormInstalacao::criaFim(QWidget* pg) {
    LInstalado = RotuloPosicionado(pg, QStringLiteral("O Orvan Vivo está instalado"), QRect(10, 10, larguraUtil_, 40),
                                   18, true, QColor(0, 0, 128));
    LMensagemConclusao = RotuloPosicionado(pg, QString(), QRect(10, 60, larguraUtil_, 180), 12);
    LMensagemConclusao->setWordWrap(true);
    LMensagemConclusao->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* www = RotuloPosicionado(pg, QString(), QRect(10, 260, larguraUtil_, 24), 11);
    www->setText(
        QStringLiteral("Versões mais novas do Orvan Vivo estão sempre em <a href=\"%1\">%1</a>").arg(SiteDoFabricante));
    www->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The link is not opened by the label itself; the click is passed on to Servicos(), through
    // which the window's messages go too.
    connect(www, &QLabel::linkActivated, this, [](const QString& s) { Servicos().AbreEndereco(QUrl(s)); });
    BtnConcuida = new QPushButton(QStringLiteral("Instalação concluída\nFechar este programa de instalação"), pg);
    BtnConcuida->setGeometry(10, 310, 300, 56);
    BtnConcuida->setFocusPolicy(Qt::NoFocus);
    // Closes without the question about cancelling, which makes no sense once the work is done.
    connect(BtnConcuida, &QPushButton::clicked, this, [this] { FecharSemConfirmar(); });
    BtnAtivaOrvan = new QPushButton(QStringLiteral("Ativar  ORVAN Vivo"), pg);
    BtnAtivaOrvan->setGeometry(330, 310, 200, 56);
    BtnAtivaOrvan->setFocusPolicy(Qt::NoFocus);
    connect(BtnAtivaOrvan, &QPushButton::clicked, this, [this] { BtnAtivaOrvanClick(); });
}

// --- choices

QString TFormInstalacao::PastaDaInstalacao() const { return QDir::cleanPath(Pastas->currentText().trimmed()); }

// This and the two methods below give the ticks as they stand, even of disabled boxes, because
// atualizaComponentes works out from them what is to be enabled.
tEscolhaDoPrograma TFormInstalacao::EscolhaOrvan() const {
    return {CBInstalarOrvan->isChecked(), CBInsPlanilhasEx->isChecked(), CBCriaAtalhoOrvan->isChecked(),
            RBOrvanTodos->isChecked()};
}
tEscolhaDoPrograma TFormInstalacao::EscolhaQlm() const {
    // The false stands for the extra component, which this program does not have.
    return {CBInstalarQLM->isChecked(), false, CBCriaAtalhoQLM->isChecked(), RBQLMTodos->isChecked()};
}
tEscolhaDoPrograma TFormInstalacao::EscolhaKrq() const {
    return {CBInstalarKRQ->isChecked(), CBInstModelosBDados->isChecked(), CBCriaAtalhoKRQ->isChecked(),
            RBKRQTodos->isChecked()};
}
// A disabled box keeps its tick, so both states are asked: ticked but disabled counts as not
// wanted. ExemplosDeBancos follows the same rule.
bool TFormInstalacao::ExemplosDePlanilhas() const {
    return CBInsPlanilhasEx->isEnabled() && CBInsPlanilhasEx->isChecked();
}
bool TFormInstalacao::ExemplosDeBancos() const {
    return CBInstModelosBDados->isEnabled() && CBInstModelosBDados->isChecked();
}
// Built from the folder as it reads at the moment of the call. The end page uses it to decide
// whether to offer the program, and BtnAtivaOrvanClick to start it.
QString TFormInstalacao::ProgramaOrvan() const { return PastaDaInstalacao() + QStringLiteral("/Programas/Orvan Vivo"); }

// Copies the choices out of the controls into plain values, so that their user needs to know
// nothing of check boxes. The example files go through the methods that also ask whether the box
// is enabled.
TEscolhasDaInstalacao TFormInstalacao::EscolhasDaInstalacao() const {
    TEscolhasDaInstalacao e;
    e.Pasta = PastaDaInstalacao();
    e.InstalarOrvan = CBInstalarOrvan->isChecked();
    e.PlanilhasExemplo = ExemplosDePlanilhas();
    e.InstalarQLM = CBInstalarQLM->isChecked();
    e.InstalarKRQ = CBInstalarKRQ->isChecked();
    e.BancosExemplo = ExemplosDeBancos();
    e.AtalhoOrvan = CBCriaAtalhoOrvan->isChecked();
    e.AtalhoQLM = CBCriaAtalhoQLM->isChecked();
    e.AtalhoKRQ = CBCriaAtalhoKRQ->isChecked();
    // atualizaComponentes keeps the three radio buttons for every user disabled, so these three
    // values come out false.
    e.TodosOrvan = RBOrvanTodos->isEnabled() && RBOrvanTodos->isChecked();
    e.TodosQLM = RBQLMTodos->isEnabled() && RBQLMTodos->isChecked();
    e.TodosKRQ = RBKRQTodos->isEnabled() && RBKRQTodos->isChecked();
    return e;
}

// --- opening

void TFormInstalacao::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The opening runs once: a window activated again (after any message) keeps its state.
    if (aberturaFeita_) return;
    aberturaFeita_ = true;
    // Taking half the window's size from the screen's centre gives the top left corner of a
    // centred window.
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    RecortaJanela();
    PintaBarraLateral();
    passoDaAbertura_ = paCrescendo;
    // Timed, the steps follow each other through timerDaAbertura_, the first after a second.
    // Immediate, they all run here without their waits, up to the -1. Manual, nothing runs until
    // PassoDaAbertura is called from outside.
    switch (ModoDaAbertura) {
    case AberturaTemporizada: timerDaAbertura_->start(1000); break;
    case AberturaImediata:
        while (PassoDaAbertura() >= 0) {
        }
        break;
    case AberturaManual: break;
    }
}

// Does one step of the opening and gives the milliseconds to wait before the next, or -1 when
// there is none. It never waits itself, which lets the same code serve a timer, a plain loop and
// calls made one by one.
int TFormInstalacao::PassoDaAbertura() {
    switch (passoDaAbertura_) {
    case paCrescendo: {
        const int h = height();
        // At full height the call only changes the phase and asks for the next step at once.
        if (h >= AlturaDasBoasVindas) {
            passoDaAbertura_ = paRotulos;
            return 0;
        }
        // From 130 to 260 takes 33 calls: 32 of 4 pixels reach 258, and min() cuts the last one to
        // 2 so that the window does not overshoot.
        FixaTamanhoCliente(this, LarguraDaJanela, std::min(h + 4, AlturaDasBoasVindas));
        // Moving up by half of the 4 pixels gained keeps the window centred while it grows.
        move(x(), y() - 2);
        PanelRight->resize(PanelRight->width(), height());
        // The mask is cut for one size; without a new one the strip just gained would stay
        // invisible.
        RecortaJanela();
        PintaBarraLateral();
        return 1;
    }
    case paRotulos:
        for (QWidget* w : std::initializer_list<QWidget*>{LabelInstalacaoDo, LabelOrvanSombra, LabelOrvanFrente,
                                                          LblEstEng, ShapeLine})
            w->show();
        // Puts the blue name above its shadow and above the picture, which was created after it.
        LabelOrvanFrente->raise();
        ImageVizi->show();
        passoDaAbertura_ = paEsmaecendo;
        return 800;
    case paEsmaecendo:
        // The opacity rises by one with each drawing: the first is drawn at 10, the twenty-first
        // at 30. With 20 milliseconds between them the fade takes about 400.
        ImageVizi->DesenhaTransparente(10 + ImageVizi->Desenhos());
        if (ImageVizi->Desenhos() < DesenhosDoEsmaecimento) return 20;
        passoDaAbertura_ = paFim;
        return 300;
    case paFim:
        // The subtitle ends where the line ends.
        LblEstEng->move(ShapeLine->geometry().right() + 1 - LblEstEng->width(), LblEstEng->y());
        BtnProsseguir->show();
        BtnSair->show();
        Timer->start();
        setWindowTitle(QStringLiteral("Bem-vindo ao programa de instalação do Orvan\u00a9 Vivo"));
        PintaBarraLateral();
        // From here on keys are accepted, and one that types a character enters the wizard.
        Ocupado = false;
        passoDaAbertura_ = paTerminada;
        return -1;
    default: return -1;
    }
}

// Qt does not adapt a mask to a new size, so this has to be called after every resize of the
// window.
void TFormInstalacao::RecortaJanela() { setMask(QRegion(PoligonoDaJanela(width(), height()))); }

// Puts the bar back at the right edge and at full height before painting it. It is raised because
// the welcome screen and the wizard's panel are its siblings and could cover it.
void TFormInstalacao::PintaBarraLateral() {
    PanelRight->setGeometry(width() - PanelRight->width(), 0, PanelRight->width(), height());
    PanelRight->raise();
    PanelRight->PintaBarraLateral();
}

void TFormInstalacao::EntraNoAssistente() {
    // A button and the keyboard both lead here; a second call would throw the user back to step 0.
    if (Assistente) return;
    Assistente = true;
    BtnSair->hide();
    Timer->stop();
    // Neither timer has anything left to do for the welcome screen; the licence step starts Timer
    // again for its hint.
    timerDaAbertura_->stop();
    boasVindas_->hide();
    // The size comes before the move, because centring reads the window's new size.
    FixaTamanhoCliente(this, LarguraDoAssistente, AlturaDoAssistente);
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
    PanelInstalacao->show();
    RecortaJanela();
    PintaBarraLateral();
    setWindowTitle(QStringLiteral("  Instalação do Orvan\u00a9 Vivo"));
    VaiParaEtapa(0);
}

// --- navigation

void TFormInstalacao::VaiParaEtapa(int n) {
    // Stops the chain of working steps. They are nested calls, and a cancel arrives through the
    // messages handled while one of them works; when that step returns and asks for the next, the
    // request ends here.
    if (Abortar) {
        EtapaAtual = 9;
        return;
    }
    // Set before the step's method runs, since the list of steps, the hint timer and the keys all
    // go by it.
    EtapaAtual = n;
    switch (n) {
    case 0: EtapaApresentacao(); break;
    case 1: EtapaTermos(); break;
    case 2: EtapaComponentes(); break;
    case 3: EtapaResumo(); break;
    case 4: EtapaInstalacoesAnteriores(); break;
    case 5: EtapaCopiaProgramas(); break;
    case 6: EtapaExemplosEConfiguracao(); break;
    case 7: EtapaRegistroNoSistema(); break;
    case 8: VaiParaEtapa(9); break;
    default: PaginaFinal(); break;
    }
}

// A negative Imagem empties the slot: button and frame are hidden and the action is cleared, so
// the keyboard finds nothing to run. Any other number only means that the button is shown. A shown
// button is also enabled, so a step that wants it disabled must do that after this call.
void TFormInstalacao::ConfiguraBotao(int Slot, int Imagem, TAcao Acao, const QString& Legenda) {
    QPushButton* b = Btn[Slot];
    if (Imagem < 0) {
        b->hide();
        ShBtn[Slot]->hide();
        acoes_[Slot] = acNenhuma;
        return;
    }
    b->setText(Legenda);
    b->setEnabled(true);
    b->show();
    ShBtn[Slot]->show();
    acoes_[Slot] = Acao;
}

// Only the chosen slot keeps its frame, and BotaoDestacado tells keyPressEvent which button Enter
// and Space stand for.
void TFormInstalacao::DestacaBotao(int Slot) {
    for (int i = 1; i <= 3; ++i) ShBtn[i]->setFrameShape(i == Slot ? QFrame::Box : QFrame::NoFrame);
    BotaoDestacado = Slot;
}

// The set for a step with a way back. Step 3 relies on slots 1 and 3 still being as step 2 left
// them.
void TFormInstalacao::BotoesPadrao() {
    ConfiguraBotao(1, 5, acRetornar, QStringLiteral(" Retornar"));
    ConfiguraBotao(2, 4, acProsseguir, QStringLiteral("Prosseguir"));
    ConfiguraBotao(3, 7, acDesistir, QStringLiteral("Desistir e sair"));
}

void TFormInstalacao::EscondeBotoes() {
    for (int i = 1; i <= 3; ++i) ConfiguraBotao(i, -1, acNenhuma, QString());
}

// Brings all labels back to the plain state: 11 points, no bold or underline, in their own rows,
// black for the steps before EtapaAtual and gray for the others. DestacaEtapa builds on this, so
// no trace of an earlier highlight remains.
void TFormInstalacao::ArrumaListaDeEtapas() {
    for (int i = 0; i < 10; ++i) {
        QLabel* l = Etapas[i];
        QFont f = l->font();
        f.setPointSize(11);
        f.setBold(false);
        f.setUnderline(false);
        l->setFont(f);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, i < EtapaAtual ? Qt::black : Qt::gray);
        l->setPalette(p);
        l->setGeometry(10, 95 + 30 * i, 344, 24);
        AjustaFonteALargura(l);
    }
    // Below the last label, which the end page lights up, down to the panel's bottom.
    const int topo = Etapas[9]->y() + Etapas[9]->height() + 8;
    // The last label stands at 95 + 270 = 365 and is 24 high, so topo is 397; in a panel 510
    // pixels high that leaves 111 for the text.
    LMsgCompl->setGeometry(10, topo, 344, LMsgCompl->parentWidget()->height() - topo - 2);
}

void TFormInstalacao::DestacaEtapa(int i) {
    ArrumaListaDeEtapas();
    QLabel* l = Etapas[i];
    // The 4 pixels do not add up over the steps, because ArrumaListaDeEtapas has just put the
    // label back in its row.
    l->move(l->x(), l->y() - 4);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    // The larger size only where the label still fits in the panel.
    if (i != 3) {
        // 13 points are tried first and 11 taken if the bold text is too wide; AjustaFonteALargura
        // below goes on down to 8 if even that does not fit.
        f.setPointSize(13);
        if (QFontMetrics(f).horizontalAdvance(l->text()) > l->width()) f.setPointSize(11);
    }
    l->setFont(f);
    AjustaFonteALargura(l);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
}

// An empty text also hides the label, which is how steps without an explanation clear the one
// before.
void TFormInstalacao::MostraComplemento(const QString& Texto) {
    LMsgCompl->setText(Texto);
    LMsgCompl->setVisible(!Texto.isEmpty());
}
void TFormInstalacao::MostraAguarde(const QString& Texto) { LAguarde->setText(Texto); }
void TFormInstalacao::MostraMensagem(const QString& Texto) { LMsg->setText(Texto); }
void TFormInstalacao::MostraNaLinhaDeMensagem(const QString& Texto) { LMensagem->setText(Texto); }

// Clicks and keys both end here, so a button does the same whichever way it is used.
void TFormInstalacao::ExecutaAcao(TAcao Acao) {
    switch (Acao) {
    case acProsseguir: Prosseguir(); break;
    case acRetornar: Retornar(); break;
    case acDesistir: Desistir(); break;
    case acImprimirTermos: ImprimirTermos(); break;
    case acCancelarInstalacao: CancelarInstalacao(); break;
    case acFecharSemConfirmar: FecharSemConfirmar(); break;
    case acMostraRelatorio: BtnMostraInstRelatClick(); break;
    case acAtivaOrvan: BtnAtivaOrvanClick(); break;
    case acExportaLog: BtnExportaLogClick(); break;
    case acRetornaAoFim:
        ConfiguraBotao(1, -1, acNenhuma, QString());
        ConfiguraBotao(2, -1, acNenhuma, QString());
        PaginaFinal();
        break;
    case acNenhuma: break;
    }
}

void TFormInstalacao::Prosseguir() {
    if (EtapaAtual > 9) return;
    // Step 2 may be left only with at least one program ticked; the extras and shortcuts do not
    // count.
    if (EtapaAtual == 2) {
        if (!CBInstalarOrvan->isChecked() && !CBInstalarQLM->isChecked() && !CBInstalarKRQ->isChecked()) {
            Servicos().MensagemDlg(
                QStringLiteral("    Nenhum componente do Orvan foi selecionado para instalação.\r\n    Por favor "
                               "selecione pelo menos um dos componentes -     Orvan   Q.L.M.   K.R.Q.        \r\n    "
                               "para prosseguir a instalação"),
                mtInformation, mbOK);
            return;
        }
    } else if (EtapaAtual == 3) {
        // Leaving the summary starts the work, so the running programs and then the choices are
        // checked first. If either refuses, the user stays on step 3.
        if (!NenhumProgramaDaPasta() || !PodeInstalar()) return;
    }
    VaiParaEtapa(EtapaAtual + 1);
}

bool TFormInstalacao::NenhumProgramaDaPasta() {
    // Only the programs of the folder about to be written hold files the installation replaces.
    const QString programas = PastaDaInstalacao() + QStringLiteral("/Programas");
    // The check receives a function rather than a finished list, so it can ask again which
    // programs are running after the user has closed some.
    if (VerificaModulosEmExecucao([&] { return ListaProgramas(programas); })) return true;
    // Asked only when the check has failed. Yes leads to Desistir, whose close asks for
    // confirmation in turn; whatever the answer, the installation does not start now.
    if (Servicos().MensagemDlg(QStringLiteral("     Deseja cancelar a instalação do Orvan Vivo?       "),
                               mtConfirmation, mbYes | mbNo | mbCancel) == mrYes)
        Desistir();
    return false;
}

bool TFormInstalacao::PodeInstalar() {
    // A folder or a choice that cannot be installed is refused here, before anything is written.
    QString erro;
    // Valida gets this window to read the choices from and puts the reason for a refusal into
    // erro, which is shown as it is.
    if (etapas_.Valida(*this, erro)) return true;
    Servicos().MensagemDlg(erro, mtError, mbOK);
    return false;
}

void TFormInstalacao::Retornar() {
    // Step 1 is the earliest step that can be returned to. Entering it again clears the agreement,
    // which then has to be given anew.
    if (EtapaAtual > 1) VaiParaEtapa(EtapaAtual - 1);
}

// Goes through closeEvent, which asks before it lets the window go.
void TFormInstalacao::Desistir() { close(); }

// Abortar is set before the window closes, because this can run while a working step is still on
// the call stack; that step finds the flag when it goes on. The question has been asked here, so
// the close must not repeat it.
void TFormInstalacao::CancelarInstalacao() {
    if (PerguntaCancelamento(this) != mrYes) return;
    Abortar = true;
    FecharSemConfirmar();
}

void TFormInstalacao::FecharSemConfirmar() {
    // Read by closeEvent, so it must be set before close().
    semConfirmar_ = true;
    close();
}

void TFormInstalacao::ImprimirTermos() {
    QPrinter impressora;
    impressora.setDocName(QStringLiteral("Orvan Vivo - Termos gerais da licença de uso"));
    QPrintDialog dialogo(&impressora, this);
    if (ExecutaModal(dialogo) == QDialog::Accepted) wpContrato_->document()->print(&impressora);
}

// --- the steps

void TFormInstalacao::EtapaApresentacao() {
    seta_->setProperty("tag", 0);
    TabEtapas->setCurrentWidget(TabApresentacao);
    // Each pass through the wizard starts with an empty log; the errors counted in it later decide
    // what the end page says.
    Registro.Limpa();
    mostraRegistro();
    MostraComplemento(QString());
    ConfiguraBotao(1, -1, acNenhuma, QString());
    ConfiguraBotao(2, 8, acProsseguir, QStringLiteral("   Prosseguir\n  instalação"));
    ConfiguraBotao(3, 7, acDesistir, QStringLiteral("Desistir e sair"));
    LMsg->hide();
    Timer->stop();
    DestacaEtapa(0);
    DestacaBotao(2);
}

void TFormInstalacao::EtapaTermos() {
    seta_->setProperty("tag", 100);
    CBCOncordo->show();
    // Whoever comes back to this step has to agree again.
    CBCOncordo->setChecked(false);
    TabEtapas->setCurrentWidget(TabContrato);
    LMsg->setText(QStringLiteral(" "));
    MostraComplemento(QStringLiteral(
        "O contrato de licença de uso estabelece as regras de utilização\r\ndo Orvan Vivo e informa os direitos e "
        "deveres do usuário do sistema.\r\n\r\nÉ necessário ler e concordar com os termos da licença\r\npara que a "
        "instalação do programa possa ser realizada"));
    DestacaEtapa(1);
    ConfiguraBotao(1, 3, acImprimirTermos, QStringLiteral("   Imprimir termo \n  de licença de uso"));
    ConfiguraBotao(2, 2, acProsseguir, QStringLiteral("Concordo com licença\nProsseguir instalação"));
    ConfiguraBotao(3, 7, acDesistir, QStringLiteral("Desistir e sair"));
    // Needed on its own: ConfiguraBotao has just enabled the button, and a box that was already
    // unchecked sends no signal that would disable it.
    Btn[2]->setEnabled(false);
    Timer->start();
    LMsg->show();
    DestacaBotao(2);
}

void TFormInstalacao::TimerApontaCheck() {
    // Outside the licence step, or once the box is ticked, a tick only makes sure that the arrow
    // is gone.
    if (EtapaAtual != 1 || CBCOncordo->isChecked()) {
        seta_->hide();
        return;
    }
    // The hint and the arrow take turns, one second each, as one is shown when the flag is true
    // and the other when it is false.
    tiqueDaSeta_ = !tiqueDaSeta_;
    LMsg->setText(QStringLiteral(" Para prosseguir, leia os termos e marque a caixa abaixo."));
    LMsg->setVisible(tiqueDaSeta_);
    seta_->setVisible(seta_->property("tag").toInt() == 100 && !tiqueDaSeta_);
}

void TFormInstalacao::EtapaComponentes() {
    // The timer keeps running after the licence step; with 0 here and the step number changed, its
    // ticks cannot bring the arrow back.
    seta_->setProperty("tag", 0);
    seta_->hide();
    CBCOncordo->hide();
    TabEtapas->setCurrentWidget(TabComponentesAInstalar);
    LMsg->setText(QStringLiteral(" Verifique os componentes do Orvan Vivo e selecione quais itens deseja instalar."));
    LMsg->show();
    MostraComplemento(QString());
    DestacaEtapa(2);
    BotoesPadrao();
    ConfiguraBotao(2, 4, acProsseguir, QStringLiteral("Prosseguir"));
    DestacaBotao(2);
}

void TFormInstalacao::EtapaResumo() {
    TabEtapas->setCurrentWidget(TabResumoInstalacao);
    DestacaEtapa(3);
    LMsg->setText(QStringLiteral("Tudo pronto para instalar o Orvan Vivo"));
    atualizaResumo();
    // Only slot 2 changes its caption; the buttons for going back and leaving stay as step 2
    // configured them.
    ConfiguraBotao(2, 9, acProsseguir, QStringLiteral("   Instalar\n   Orvan Vivo"));
    DestacaBotao(2);
}

void TFormInstalacao::MouseSobreComandoInstalar() {
    MolduraDoLink->show();
    MolduraDoLink->raise();
    // The button is raised last: the frame's area covers it and would otherwise lie on top and
    // take the mouse.
    LinkInstalar->raise();
}

void TFormInstalacao::MouseForaComandoInstalar() { MolduraDoLink->hide(); }

void TFormInstalacao::ClickInstalar() {
    // The shortcut skips the step that looks for earlier installations, not the check that keeps a running
    // program's files from being replaced under it.
    if (!NenhumProgramaDaPasta() || !PodeInstalar()) return;
    EtapaAtual = 5;
    VaiParaEtapa(5);
}

void TFormInstalacao::EtapaInstalacoesAnteriores() {
    TabEtapas->setCurrentWidget(TabInstalacaoPrograma);
    ConfiguraBotao(1, -1, acNenhuma, QString());
    ConfiguraBotao(2, -1, acNenhuma, QString());
    // With slots 1 and 2 empty there is no way back from here; the one command left is the cancel,
    // which sets Abortar.
    ConfiguraBotao(3, 1, acCancelarInstalacao, QStringLiteral("  Cancelar\n  instalação"));
    DestacaBotao(3);
    DestacaEtapa(4);
    LMsg->setText(QStringLiteral("Procurando outras instalações do Orvan Vivo neste computador ..."));
    MostraAguarde(QStringLiteral(" Verificando outras instalações do Orvan Vivo ..."));
    Registro.AdicionaLinha(QStringLiteral("Procurando instalações anteriores do Orvan Vivo"));
    RolaRegistro();
    Servicos().Pausa(1000);
    VaiParaEtapa(5);
}

void TFormInstalacao::EtapaCopiaProgramas() {
    // The page and the buttons are set here again, although step 4 did the same, because
    // ClickInstalar comes straight to this step.
    TabEtapas->setCurrentWidget(TabInstalacaoPrograma);
    ConfiguraBotao(1, -1, acNenhuma, QString());
    ConfiguraBotao(2, -1, acNenhuma, QString());
    ConfiguraBotao(3, 1, acCancelarInstalacao, QStringLiteral("  Cancelar\n  instalação"));
    DestacaBotao(3);
    DestacaEtapa(5);
    fundoPorcento_->show();
    LabelPorcento->show();
    etapas_.CopiaProgramas(*this);
    // Called even after a cancel: VaiParaEtapa is where Abortar is tested, so the steps need no
    // test of their own.
    VaiParaEtapa(6);
}

// Page, cancel button and progress bar stay as the copying step left them.
void TFormInstalacao::EtapaExemplosEConfiguracao() {
    DestacaEtapa(6);
    etapas_.ExemplosEConfiguracao(*this);
    VaiParaEtapa(7);
}

void TFormInstalacao::EtapaRegistroNoSistema() {
    MostraMensagem(QStringLiteral(" Registrando Orvan Vivo no sistema ..."));
    LMensagem->setText(QStringLiteral(" Registrando Orvan Vivo no sistema ..."));
    DestacaEtapa(7);
    MostraComplemento(QStringLiteral("Escrevendo ícone, extensão .QV3, e outras informações \r\nno menu e na área de "
                                     "trabalho do sistema."));
    etapas_.RegistraNoSistema(*this);
    // The bar was shown by step 5 and is not wanted on the end page.
    EscondeProgresso();
    VaiParaEtapa(8);
}

// Reached at the end of the work and again from the report by "Retornar", so it sets every control
// it depends on instead of relying on what was there.
void TFormInstalacao::PaginaFinal() {
    CopiaDoRegistroPermitida = true;
    LMsg->hide();
    Timer->stop();
    LInstalacaoConcluida->show();
    LMsgCompl->hide();
    // With step 0 as the current one, ArrumaListaDeEtapas finds no step before it and paints all
    // the labels gray, so that the large caption stands out.
    EtapaAtual = 0;
    ArrumaListaDeEtapas();
    MostraMensagem(QStringLiteral("    \u00a9 ") + Fabricante);
    LMsg->show();
    // The number of errors in the log governs the page: with none the title shows and the text is
    // black; with one or more the title is hidden, the text turns red and the note about errors
    // appears.
    const int erros = Registro.Erros();
    LInstalado->setText(QStringLiteral("O Orvan Vivo está instalado em seu computador!"));
    LInstalado->setVisible(erros == 0);
    LMensagemConclusao->setText(MensagemDeConclusao(erros, Agradecimento));
    QPalette p = LMensagemConclusao->palette();
    p.setColor(QPalette::WindowText, erros > 0 ? Qt::red : Qt::black);
    LMensagemConclusao->setPalette(p);
    LOcorreramErros->setVisible(erros > 0);
    // The statistics program is offered only where it was installed.
    const bool temOrvan = QFileInfo(ProgramaOrvan()).isFile();
    BtnAtivaOrvan->setVisible(temOrvan);
    TabEtapas->setCurrentWidget(TabInstalacaoConcluida);
    // Slot 2 offers the report if there were errors, otherwise the installed program, and stays
    // empty if that program is not there.
    if (erros > 0)
        ConfiguraBotao(2, 15, acMostraRelatorio, QStringLiteral("  Mostrar relatório  \n da instalação     "));
    else if (temOrvan)
        ConfiguraBotao(2, 18, acAtivaOrvan, QStringLiteral("Ativar       \n ORVAN Vivo"));
    else
        ConfiguraBotao(2, -1, acNenhuma, QString());
    ConfiguraBotao(3, 7, acFecharSemConfirmar, QStringLiteral("Instalação concluída\n fechar este programa"));
    ConfiguraBotao(1, -1, acNenhuma, QString());
    DestacaBotao(3);
}

// --- the log

static QString htmlDaLinha(const tLinhaDoRegistro& l) {
    // Gives one line of the log as a piece of HTML. mostraRegistro compares these pieces as text,
    // so the same line must always give the same piece.
    QString marca;
    switch (l.Marca) {
    case MarcaNoRegistro::Nenhuma: marca = QStringLiteral("\u2022 "); break;
    case MarcaNoRegistro::Concluida: marca = QStringLiteral("<b style=\"color:blue\">\u2611</b> "); break;
    case MarcaNoRegistro::Erro: marca = QStringLiteral("<b style=\"color:red\">\u2612 Erro!</b> "); break;
    case MarcaNoRegistro::Aviso: marca = QStringLiteral("<b style=\"color:red\">\u26a0</b> "); break;
    }
    // The pre style keeps runs of blanks as they are, and the escaping makes a < or & in a file
    // name appear as a character instead of being read as markup.
    return QStringLiteral("<span style=\"white-space:pre\">") +
           (l.Recuada ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QString()) + marca + l.Texto.toHtmlEscaped() +
           (l.Destaque.isEmpty() ? QString() : QStringLiteral("<b>") + l.Destaque.toHtmlEscaped() + "</b>") +
           QStringLiteral("</span>");
}

// Brings the text view up to date with Registro. linhasMostradas_ holds the lines as they were
// last drawn and is what the new ones are compared with.
void TFormInstalacao::mostraRegistro() {
    QStringList linhas;
    for (const tLinhaDoRegistro& l : Registro.Linhas()) linhas << htmlDaLinha(l);
    // Counts the leading lines that are unchanged. With 5 shown and the fifth changed the count is
    // 4, and only that line and the ones after it are written; a change in the third gives 2 and
    // has the whole text set again.
    qsizetype comuns = 0;
    while (comuns < std::min(linhas.size(), linhasMostradas_.size()) && linhas[comuns] == linhasMostradas_[comuns])
        ++comuns;
    // An installation adds a line or changes its last one hundreds of times: only those are drawn again.
    if (linhasMostradas_.isEmpty() || linhas.isEmpty() || comuns + 1 < linhasMostradas_.size()) {
        MemoLog->setHtml(linhas.join(QStringLiteral("<br>")));
    } else {
        QTextCursor c(MemoLog->document());
        c.movePosition(QTextCursor::End);
        if (comuns < linhasMostradas_.size()) {
            c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            c.setCharFormat(QTextCharFormat());
            c.insertHtml(linhas[comuns++]);
        }
        for (qsizetype i = comuns; i < linhas.size(); ++i) {
            c.insertBlock(QTextBlockFormat(), QTextCharFormat());
            c.insertHtml(linhas[i]);
        }
    }
    linhasMostradas_ = linhas;
}

// Shows the newest line during the work. Handling the waiting messages keeps the window painted
// and lets a click on the cancel button come through, so Abortar may have changed when this
// returns.
void TFormInstalacao::RolaRegistro() {
    mostraRegistro();
    MemoLog->verticalScrollBar()->setValue(MemoLog->verticalScrollBar()->maximum());
    Servicos().ProcessaMensagens();
}

// Total sets the scale for AvancaProgresso: both must count in the same unit.
void TFormInstalacao::IniciaProgresso(double Total) {
    Progresso.Inicia(Total);
    ShapePorcento->resize(0, ShapePorcento->height());
    LabelPorcento->setText(QStringLiteral("0%"));
    fundoPorcento_->show();
    LabelPorcento->show();
}

// Adds to what is done, and touches the bar and the label only when Progresso reports a change. At
// a fraction of 0.25 the bar is 0.25 * 300 = 75 pixels wide.
void TFormInstalacao::AvancaProgresso(double Unidades) {
    if (Progresso.Avanca(Unidades, fundoPorcento_->width())) {
        ShapePorcento->resize(static_cast<int>(std::lround(Progresso.Fracao() * fundoPorcento_->width())),
                              ShapePorcento->height());
        LabelPorcento->setText(Progresso.Rotulo());
    }
}

// The same drawing for a caller that knows the fraction done instead of the units added.
void TFormInstalacao::DefineProgresso(double Fracao) {
    if (Progresso.DefineFracao(Fracao, fundoPorcento_->width())) {
        ShapePorcento->resize(static_cast<int>(std::lround(Progresso.Fracao() * fundoPorcento_->width())),
                              ShapePorcento->height());
        LabelPorcento->setText(Progresso.Rotulo());
    }
}

void TFormInstalacao::EscondeProgresso() {
    fundoPorcento_->hide();
    LabelPorcento->hide();
}

// --- the end page's commands

void TFormInstalacao::BtnMostraInstRelatClick() {
    // The report reuses the working steps' page, so the log is brought up to date before that page
    // is shown.
    mostraRegistro();
    MostraAguarde(TextoDeErrosDaInstalacao(Registro.Erros()));
    LMensagem->setText(QStringLiteral("Veja abaixo a lista de tarefas executadas na instalação"));
    LMensagem->show();
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TabEtapas->setCurrentWidget(TabInstalacaoPrograma);
    // Slots 1 and 2 change for the report and "Retornar" gives them back through acRetornaAoFim;
    // slot 3 goes on closing the program.
    ConfiguraBotao(2, 16, acExportaLog, QStringLiteral(" Grava em arquivo   \nesta lista de tarefas"));
    ConfiguraBotao(1, 5, acRetornaAoFim, QStringLiteral("Retornar"));
}

void TFormInstalacao::BtnExportaLogClick() {
    QFileDialog dialogo(this);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("*.txt"));
    dialogo.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialogo.selectFile(NomeDoRelatorioExportado(QDateTime::currentDateTime()));
    if (ExecutaModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const QString arquivo = dialogo.selectedFiles().first();
    QSaveFile f(arquivo);
    // Opening, writing and committing are tried in this order and the first failure ends the
    // attempt. QSaveFile writes to a temporary file that only commit() puts in place, so after a
    // failure an earlier report of that name is still there unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(Registro.TextoSimples().toUtf8() + '\n') < 0 || !f.commit()) {
        Servicos().MensagemDlg(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo, mtError, mbOK);
        return;
    }
    MostraMensagemPopupEm(MemoLog->mapToGlobal(MemoLog->rect().center()), QStringLiteral("Gravação concluída"),
                          QStringLiteral(" Registro de ocorrências gravado no arquivo     \r\n ") + arquivo +
                              QStringLiteral("  \r\n"),
                          1, 0, 5000);
}

void TFormInstalacao::CopiarRegistrodeOcorrncias1Click() {
    // The menu makes the same test; repeated here, it holds for any other way of reaching the
    // action.
    if (!CopiaDoRegistroPermitida) return;
    QApplication::clipboard()->setText(Registro.TextoSimples());
    MostraMensagemPopupEm(MemoLog->mapToGlobal(MemoLog->rect().center()), QStringLiteral("Copiado!"),
                          QStringLiteral("     Conteúdo do registro de ocorrências     \r\n     copiado para a área de "
                                         "transferência     \r\n"),
                          1, 0, 5000);
}

void TFormInstalacao::BtnAtivaOrvanClick() {
    const QFileInfo programa(ProgramaOrvan());
    // Looked up again at the click, since the file may have gone since the end page was shown.
    if (!programa.isFile()) return;
    tInformacaoProcesso info;
    ExecutaProgramaDesacoplado(programa.fileName(), programa.absolutePath(), {}, info);
    FecharSemConfirmar();
}

// --- keys and closing

void TFormInstalacao::closeEvent(QCloseEvent* e) {
    // FecharSemConfirmar has set this, either because the work is done or because the question has
    // already been answered.
    if (semConfirmar_) {
        e->accept();
        return;
    }
    // Only a yes closes the window, and Abortar then stops a working step that is still running.
    // "Não" and "Cancelar" both leave everything as it was.
    if (PerguntaCancelamento(this) == mrYes) {
        Abortar = true;
        e->accept();
    } else {
        e->ignore();
    }
}

bool TFormInstalacao::focusNextPrevChild(bool next) {
    // Tab moves the focus only inside an edit control.
    if (qobject_cast<QComboBox*>(focusWidget())) return QWidget::focusNextPrevChild(next);
    // True tells Qt that the Tab key has been dealt with, so the focus stays where it is.
    return true;
}

bool TFormInstalacao::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == CBCOncordo && Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        // Space is the window's: the box must not toggle twice.
        keyPressEvent(k);
        // The box itself never sees a key: the window has handled it, and passing it on would tick
        // the box and untick it again.
        return true;
    }
    // The mouse is only watched here: these events go on to the button, which still needs them to
    // draw itself.
    if (Objeto == LinkInstalar && Evento->type() == QEvent::Enter) MouseSobreComandoInstalar();
    if (Objeto == LinkInstalar && Evento->type() == QEvent::Leave) MouseForaComandoInstalar();
    if (auto* g = qobject_cast<QGroupBox*>(Objeto); g && Evento->type() == QEvent::MouseButtonRelease) {
        const auto boxes = g->findChildren<QCheckBox*>();
        // The upper 20 pixels are the row of the title. The first check box found is "Instalar",
        // as it was the first one created in the group.
        if (!boxes.isEmpty() && static_cast<QMouseEvent*>(Evento)->position().y() < 20) boxes.first()->toggle();
    }
    return QWidget::eventFilter(Objeto, Evento);
}

void TFormInstalacao::keyPressEvent(QKeyEvent* e) {
    if (Ocupado) return;
    if (!Assistente) {
        // A key that gives text enters the wizard; Shift or an arrow alone gives none and does
        // nothing.
        if (!e->text().isEmpty()) EntraNoAssistente();
        return;
    }
    // While one of the texts has the focus, Enter and the arrows must not press or move the
    // command buttons.
    const bool noRegistro = MemoLog->hasFocus() || wpContrato_->hasFocus() || wpMsg_->hasFocus();
    // Index 0 stands for slot 1. ProximoDestaque gets these so that it can tell the shown slots
    // from the hidden ones.
    const bool visiveis[3] = {Btn[1]->isVisible(), Btn[2]->isVisible(), Btn[3]->isVisible()};
    const auto executaDestacado = [this] {
        QPushButton* b = Btn[BotaoDestacado];
        // A key does not go through the button, so its state is tested here. Without this, Enter
        // would pass the licence step while "Prosseguir" is still disabled.
        if (b->isVisible() && b->isEnabled() && acoes_[BotaoDestacado] != acNenhuma)
            ExecutaAcao(acoes_[BotaoDestacado]);
    };
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
        if (!noRegistro) executaDestacado();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!noRegistro) DestacaBotao(ProximoDestaque(BotaoDestacado, e->key() == Qt::Key_Right, visiveis));
        return;
    // Ends in closeEvent and so asks first, unless the window may close without the question.
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Space:
        // On the licence step the first Space ticks the box, which enables "Prosseguir"; the next
        // one runs the highlighted button.
        if (EtapaAtual == 1 && !CBCOncordo->isChecked())
            CBCOncordo->setChecked(true);
        else
            executaDestacado();
        return;
    case Qt::Key_P:
        // Ctrl+P prints the licence only while its text has the focus.
        if ((e->modifiers() & Qt::ControlModifier) && wpContrato_->hasFocus()) ImprimirTermos();
        return;
    default:
        // Other keys are passed on only when one of the texts has the focus; elsewhere they end
        // here.
        if (noRegistro) QWidget::keyPressEvent(e);
        return;
    }
}
