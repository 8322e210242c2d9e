#include "maintenance/ui/QVI_RemoverMain.h"

#include "base/core/Bloqueio.h"
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "base/ui/RTFDialogs.h"
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/processos/ProprioPrograma.h"
#include "platform/processos/Sistema.h"
#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {

const QColor Fundo(213, 228, 247);
const QString SiteDoFabricante = QStringLiteral("https://www.zuno.com.br");
const QString NomeCurtoDoFabricante = QStringLiteral("Zuno");
const QString EtiquetaDaVersao = QStringLiteral("RMV");
// The first page's sentence about the data files; the word "NÃO" is laid over the gap after its first 69
// characters. The examples the installation wrote are the exception, and it says so: those still as installed
// go, a changed one stays whole.
const QString TextoDosDados = QStringLiteral("Os arquivos de dados (planilhas, bancos de dados, laudos e back-ups)"
                                             "          serão apagados e permanecerão nas pastas onde se encontram "
                                             "agora. Só são apagados os exemplos que continuam como foram "
                                             "instalados; um exemplo alterado fica inteiro.");
constexpr int CaracteresAntesDoNao = 69;

QFont fonte(const QString& familia, int pixels, bool negrito = false) {
    QFont f(familia);
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

// One picture of the waiting animation: twelve dots around a circle, the current one dark.
QPixmap quadroDaAnimacao(int quadro) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const int d = (i - quadro + 12) % 12;
        p.setBrush(QColor(30, 60, 160, 255 - d * 18));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(16 + 11 * std::sin(a), 16 - 11 * std::cos(a)), 3, 3);
    }
    return pm;
}

// The confirmation's pictures: a red cross over a bin for the complete removal, a green tick for keeping the
// system (and, between them, a question mark the window does not use).
QPixmap figuraDoBotao(int qual) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPen caneta(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (qual) {
    case 12:
        p.setPen(QPen(QColor(90, 90, 90), 2));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(8, 9, 16, 19);
        p.drawLine(5, 7, 27, 7);
        caneta.setColor(QColor(200, 0, 0));
        p.setPen(caneta);
        p.drawLine(11, 13, 21, 24);
        p.drawLine(21, 13, 11, 24);
        break;
    case 14:
        caneta.setColor(QColor(0, 150, 0));
        p.setPen(caneta);
        p.drawPolyline(QPolygon({QPoint(6, 17), QPoint(13, 25), QPoint(26, 8)}));
        break;
    default: {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 160));
        p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
    }
    }
    return pm;
}

// The status bar's pictures: the product's small logo and the maker's name with its address.
QPixmap logoDoProduto() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("O"));
    return pm;
}

QPixmap faixaDoFabricante() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(12);
    f.setBold(true);
    const QString texto = NomeCurtoDoFabricante + QStringLiteral(" Sistemas  -  www.zuno.com.br");
    QPixmap pm(QFontMetrics(f).horizontalAdvance(texto) + 4, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(pm.rect().adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
    return pm;
}

const QColor CorDoLinkSobOMouse = Qt::blue;
const QColor CorDoLink(0, 0, 128); // navy

void pintaLink(QLabel* l, const QColor& cor) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, cor);
    l->setPalette(p);
}

} // namespace

QString TextoFinalDosDados(const QString& TextoInicial) {
    return TextoInicial.left(CaracteresAntesDoNao) +
           QStringLiteral("           foram apagados e permanecem nas pastas onde estavam antes da remoção.") +
           QStringLiteral(" Só foram apagados os exemplos que continuavam como foram instalados.");
}

TFormRemoverMain::TFormRemoverMain(const QStringList& Argumentos, bool ApagaAoFechar, QWidget* parent,
                                   const QString& VersaoDoExecutavel)
    : QWidget(parent), apagaAoFechar_(ApagaAoFechar) {
    FormCreate(Argumentos, VersaoDoExecutavel);
}

QString TFormRemoverMain::VersaoGuardada() { return VersaoDaRemocao(); }

TFormRemoverMain::~TFormRemoverMain() = default;

void TFormRemoverMain::FormCreate(const QStringList& Argumentos, const QString& VersaoDoExecutavel) {
    setWindowTitle(QStringLiteral("Programa de remoção do Orvan Vivo"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    FixaTamanhoCliente(this, 890, 430);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Fundo);
    pal.setColor(QPalette::Base, Fundo);
    setPalette(pal);

    PastaDoPrograma = Argumentos.value(0);
    // An error nobody handled ends the program: what is removed stays removed, the rest is for a new run.
    tratadorDeExcecao_ = DefineTratadorDeExcecao([this](std::exception_ptr) {
        Servicos().MensagemDlg(QStringLiteral("\r\n   Um erro inesperado ocorreu.  Se este problema persistir, entre "
                                              "em contato com a ") +
                                   NomeCurtoDoFabricante +
                                   QStringLiteral(".   \r\n    Este programa será fechado "
                                                  "agora.\r\n"),
                               mtError, mbOK);
        PodeFechar = true;
        close();
    });
    if (!PastaDoPrograma.isEmpty() && !PastaDoPrograma.endsWith(u'/')) PastaDoPrograma += u'/';

    criaPergunta();

    for (int i = 0; i < 12; ++i) ImageList << quadroDaAnimacao(i);
    for (int i = 12; i <= 14; ++i) ImageList << figuraDoBotao(i);
    img0 = faixaDoFabricante();
    Img1 = logoDoProduto();
    StatusBar = new TStatusBar(this);
    // The maker's strip takes the room its picture needs (drawn 8 pixels in) and the message panel the rest of
    // the window's width, so that the strip is not cut at the window's edge.
    const int larguraDaFaixa = img0.width() + 12;
    for (int w : {890 - 50 - 80 - 25 - larguraDaFaixa, 50, 80, 25, larguraDaFaixa}) StatusBar->AdicionaPainel(w);
    StatusBar->OnDrawPanel() = [this](TStatusBar*, int i, QPainter& c, const QRect& r) { StatusBarDrawPanel(i, c, r); };
    StatusBar->setGeometry(0, 430 - StatusBar->sizeHint().height(), 890, StatusBar->sizeHint().height());

    criaPainelDeRemocao(pal);
    criaTextosFinais();
    criaPainelDoFim();

    TimerAnimacao = new QTimer(this);
    TimerAnimacao->setInterval(100);
    TimerAnimacao->setSingleShot(true);
    connect(TimerAnimacao, &QTimer::timeout, this, [this] { TimerAnimacaoTimer(); });

    // Without the marker from the launcher, or without a folder, nothing may be removed: the window closes
    // unseen.
    if (Argumentos.value(1) != MarcaDeRemocao || PastaDoPrograma.trimmed().isEmpty()) {
        EncerrarSemMostrar = true;
        return;
    }
    // The version held in the program must be its file's own; a difference is reported and the removal goes on.
    // A start without the launcher's marker shows nothing at all, so the check waits until the window is to be seen.
    ConfereVersaoDoExecutavel(VersaoGuardada(), VersaoDoExecutavel);
    StatusBar->DefineTextoDoPainel(0, QStringLiteral(" Confirme se deseja fazer a remoção do Orvan Vivo deste "
                                                     "computador."));
    StatusBar->DefineTextoDoPainel(1, QStringLiteral("1.1.4"));
    // Only a folder with our manifest is an installation; anything else is refused before the first question.
    if (!Remocao.Prepara(PastaDoPrograma, erroDePreparo_)) return;
    uint16_t a = 0, b = 0, c = 0, d = 0;
    VersaoDoPrograma(a, b, c, d);
    StatusBar->DefineTextoDoPainel(
        2, TextoDeVersaoComPrefixo(EtiquetaDaVersao, QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d)));
}

void TFormRemoverMain::criaPergunta() {
    // Title
    // The title's words are a little wider and taller in the fonts found here than in the ones they were laid out
    // for: each label has the room of its text, the words staying where they were.
    RotuloPosicionado(this, QStringLiteral("Remoção do "), QRect(12, 18, 160, 40), fonte(QStringLiteral("Tahoma"), 24));
    RotuloPosicionado(this, QStringLiteral("ORVAN"), QRect(161, 2, 190, 64),
                      fonte(QStringLiteral("Times New Roman"), 43, true), QColor(135, 206, 235));
    RotuloPosicionado(this, QStringLiteral("ORVAN"), QRect(160, 1, 190, 64),
                      fonte(QStringLiteral("Times New Roman"), 43, true), Qt::blue);
    QFont vivo = fonte(QStringLiteral("Times New Roman"), 30, true);
    vivo.setItalic(true);
    RotuloPosicionado(this, QStringLiteral("Vivo"), QRect(345, 20, 90, 40), vivo, QColor(0, 128, 0));
    RotuloPosicionado(this, NomeCurtoDoFabricante, QRect(760, 14, 120, 44), fonte(QStringLiteral("Tahoma"), 28, true),
                      QColor(0, 0, 128));
    auto* linha = CaixaColorida(this, QRect(10, 66, 870, 2), QColor(0, 0, 128));
    Q_UNUSED(linha);

    lblEstEng_ = RotuloPosicionado(
        this,
        QStringLiteral("Este programa apagará todos os programas executáveis e arquivos auxiliares que "
                       "compõem o sistema."),
        QRect(12, 80, 870, 26), fonte(QStringLiteral("Tahoma"), 17));
    // Where the font runs wider than the one the window was drawn for, the sentence takes a smaller size rather
    // than lose its end.
    for (QFont f = lblEstEng_->font();
         f.pixelSize() > 12 && QFontMetrics(f).horizontalAdvance(lblEstEng_->text()) > lblEstEng_->width();) {
        f.setPixelSize(f.pixelSize() - 1);
        lblEstEng_->setFont(f);
    }
    LabelInfoDados =
        RotuloPosicionado(this, TextoDosDados, QRect(12, 112, 870, 66), fonte(QStringLiteral("Tahoma"), 17));
    LabelInfoDados->setTextFormat(Qt::PlainText);
    LabelInfoDados->setWordWrap(true);
    LabelInfoDados->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblNao =
        RotuloPosicionado(this, QStringLiteral("NÃO"), QRect(0, 0, 60, 22), fonte(QStringLiteral("Tahoma"), 17, true));
    PosicionaLblNao();

    auto* pergunta = RotuloPosicionado(this, QStringLiteral("Deseja realizar a remoção (desinstalação)?"),
                                       QRect(12, 200, 500, 34), fonte(QStringLiteral("Tahoma"), 21));
    pergunta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    ShapeSeecao = new QFrame(this);
    ShapeSeecao->setFrameShape(QFrame::Box);
    ShapeSeecao->setLineWidth(2);
    CaixaColorida(this, QRect(530, 180, 170, 70), QColor(255, 200, 200));
    CaixaColorida(this, QRect(710, 180, 170, 70), QColor(200, 220, 255));
    BtnSim = new QPushButton(QStringLiteral("Sim, quero Remover.\nDesinstale o Orvan Vivo."), this);
    BtnSim->setGeometry(535, 185, 160, 60);
    BtnSim->setFlat(true);
    BtnNao = new QPushButton(QStringLiteral("Não desinstalar!\nSair deste programa."), this);
    BtnNao->setGeometry(715, 185, 160, 60);
    BtnNao->setFlat(true);
    // Enter and Space belong to the selection frame, not to whichever button has the focus.
    for (QPushButton* b : {BtnSim, BtnNao}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    connect(BtnSim, &QPushButton::clicked, this, [this] { BtnSimClick(); });
    connect(BtnNao, &QPushButton::clicked, this, [this] { BtnNaoClick(); });
    SelecionaBotao(BtnNao);
}

void TFormRemoverMain::criaPainelDeRemocao(const QPalette& pal) {
    // Removal panel
    PanelRemocao = new QWidget(this);
    PanelRemocao->hide();
    PanelRemocao->setAutoFillBackground(true);
    PanelRemocao->setPalette(pal);
    lbl0_ = RotuloPosicionado(PanelRemocao,
                              QStringLiteral("Verificando componentes a serem removidos.   Por favor aguarde...."),
                              QRect(50, 8, 700, 22), fonte(QStringLiteral("Tahoma"), 14, true));
    lbl1_ =
        RotuloPosicionado(PanelRemocao, QStringLiteral("Realizando a remoção do Orvan Vivo.   Por favor aguarde...."),
                          QRect(50, 8, 500, 22), fonte(QStringLiteral("Tahoma"), 14));
    lbl1_->hide();
    ImgAnimacao = new QLabel(PanelRemocao);
    ImgAnimacao->setGeometry(10, 4, 32, 32);
    ImgAnimacao->hide();
    shFundoPorc = CaixaColorida(PanelRemocao, QRect(560, 10, 240, 20), Qt::white);
    shFundoPorc->setFrameShape(QFrame::Box);
    SHPorcentoPronto = CaixaColorida(shFundoPorc, QRect(1, 1, 0, 18), QColor(0, 0, 160));
    LPorcentoPronto = RotuloPosicionado(PanelRemocao, QStringLiteral("0 %"), QRect(808, 8, 60, 22),
                                        fonte(QStringLiteral("Tahoma"), 14, true));
    for (QWidget* w : std::initializer_list<QWidget*>{shFundoPorc, LPorcentoPronto}) w->hide();
    MemoLog = new QPlainTextEdit(PanelRemocao);
    MemoLog->setReadOnly(true);
    MemoLog->setFrameShape(QFrame::NoFrame);
    MemoLog->setPalette(pal);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoLog->hide();
}

void TFormRemoverMain::criaTextosFinais() {
    // End texts
    const QFont t = fonte(QStringLiteral("Tahoma"), 15);
    QFont tl = fonte(QStringLiteral("Tahoma"), 15, true);
    tl.setUnderline(true);
    textosFinais_
        << RotuloPosicionado(PanelRemocao,
                             QStringLiteral("Para voltar a usar o Orvan Vivo neste ou em outro computador, execute o "
                                            "programa de instalação. "),
                             QRect(10, 60, 850, 22), t)
        << RotuloPosicionado(PanelRemocao,
                             QStringLiteral("Procure sempre no site da %1 qualquer ").arg(NomeCurtoDoFabricante),
                             QRect(10, 86, 400, 22), t)
        << RotuloPosicionado(PanelRemocao, QStringLiteral("atualização do Orvan Vivo."), QRect(310, 86, 300, 22), tl,
                             Qt::blue)
        << RotuloPosicionado(PanelRemocao,
                             QStringLiteral("Apenas o site                                         pode fornecer o "
                                            "Orvan Vivo"),
                             QRect(10, 112, 850, 22), t)
        << RotuloPosicionado(PanelRemocao, QStringLiteral("www.zuno.com.br"), QRect(110, 112, 230, 22), tl, Qt::blue)
        << RotuloPosicionado(PanelRemocao, QStringLiteral("Nunca obtenha o Orvan Vivo de outros sites de internet ."),
                             QRect(10, 138, 850, 22), t)
        << RotuloPosicionado(PanelRemocao,
                             QStringLiteral("A                          agradece o interesse pelos nossos sistemas."),
                             QRect(10, 164, 850, 22), t)
        << RotuloPosicionado(PanelRemocao, NomeCurtoDoFabricante, QRect(26, 164, 100, 22),
                             fonte(QStringLiteral("Tahoma"), 15, true), Qt::blue);
    // The words in the gaps of a sentence start where the text before them ends.
    const auto depoisDe = [](QLabel* antes, QLabel* depois, const QString& prefixo) {
        depois->move(antes->x() + QFontMetrics(antes->font()).horizontalAdvance(prefixo), depois->y());
    };
    depoisDe(textosFinais_[1], textosFinais_[2], textosFinais_[1]->text());
    depoisDe(textosFinais_[3], textosFinais_[4], QStringLiteral("Apenas o site  "));
    depoisDe(textosFinais_[6], textosFinais_[7], QStringLiteral("A  "));
    Lbl5 = textosFinais_[2];
    LblZuno = textosFinais_[4];
    // The links turn blue under the mouse and back to navy when it moves on over the panel.
    for (QLabel* l : {Lbl5, LblZuno}) {
        l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        pintaLink(l, CorDoLink);
    }
    PanelRemocao->setMouseTracking(true);
    PanelRemocao->installEventFilter(this);
    for (QLabel* l : textosFinais_) l->hide();
}

void TFormRemoverMain::criaPainelDoFim() {
    Panel_Fim = new QWidget(PanelRemocao);
    Panel_Fim->hide();
    RotuloPosicionado(Panel_Fim, QStringLiteral("   Processo de remoção concluído."), QRect(0, 10, 400, 24),
                      fonte(QStringLiteral("Tahoma"), 16, true), Qt::blue);
    BtnFecharPrograma = new QPushButton(QStringLiteral("Fechar este programa"), Panel_Fim);
    BtnFecharPrograma->setGeometry(430, 0, 190, 46);
    BtnMostrarLog = new QPushButton(QStringLiteral("Mostrar relatório\n de remoção"), Panel_Fim);
    BtnMostrarLog->setGeometry(630, 0, 190, 46);
    Panel_Fim->setGeometry(10, 200, 850, 50);
    connect(BtnFecharPrograma, &QPushButton::clicked, this, [this] { BtnFecharProgramaClick(); });
    connect(BtnMostrarLog, &QPushButton::clicked, this, [this] {
        if (mostrandoLog_)
            OcultaRelatorio();
        else
            BtnMostrarLogClick();
    });
}

void TFormRemoverMain::PosicionaLblNao() {
    const QFontMetrics fm(LabelInfoDados->font());
    const QString texto = LabelInfoDados->text();
    const int x = LabelInfoDados->x() + fm.horizontalAdvance(texto.left(CaracteresAntesDoNao));
    // Centred over the blanks that follow, so the word reads as part of the sentence.
    qsizetype fim = CaracteresAntesDoNao;
    while (fim < texto.size() && texto.at(fim) == u' ') ++fim;
    const int lacuna = fm.horizontalAdvance(texto.mid(CaracteresAntesDoNao, fim - CaracteresAntesDoNao));
    LblNao->adjustSize();
    LblNao->move(x + std::max(0, (lacuna - LblNao->width()) / 2), LabelInfoDados->y() + 1);
    LblNao->raise();
}

void TFormRemoverMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (const QScreen* tela = screen(); tela && !EncerrarSemMostrar)
        move(tela->availableGeometry().center() - rect().center());
    if (EncerrarSemMostrar) {
        move(100000, y());
        QTimer::singleShot(0, this, [this] {
            PodeFechar = true;
            apagaAoFechar_ = false;
            close();
        });
    } else if (!erroDePreparo_.isEmpty()) {
        QTimer::singleShot(0, this, [this] {
            Servicos().MensagemDlg(QStringLiteral("\r\n   ") + erroDePreparo_ +
                                       QStringLiteral("   \r\n\r\n   Nada foi removido.\r\n"),
                                   mtError, mbOK);
            PodeFechar = true;
            close();
        });
    }
}

bool TFormRemoverMain::SelecaoNoSim() const { return ShapeSeecao->geometry().contains(BtnSim->geometry()); }

void TFormRemoverMain::SelecionaBotao(QPushButton* Botao) {
    ShapeSeecao->setGeometry(Botao->geometry().adjusted(-4, -4, 4, 4));
    // Between the coloured rectangle and the button, so neither hides it and the button still takes the clicks.
    ShapeSeecao->stackUnder(Botao);
}

void TFormRemoverMain::keyPressEvent(QKeyEvent* e) {
    // Keys act only on the first page; during the removal and on the end page every key is swallowed.
    if (PanelRemocao->isVisible()) return;
    switch (e->key()) {
    case Qt::Key_Left: SelecionaBotao(BtnSim); break;
    case Qt::Key_Right: SelecionaBotao(BtnNao); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The key acts on the button the frame surrounds when it is pressed: after the questions of "Sim" the
        // frame is back on "Não", and that must not close the program the user just chose to keep.
        if (SelecaoNoSim())
            ConfirmaRemocao();
        else
            BtnNaoClick();
        break;
    case Qt::Key_Escape: BtnNaoClick(); break;
    default: break;
    }
}

void TFormRemoverMain::closeEvent(QCloseEvent* e) {
    if (!PodeFechar) {
        e->ignore();
        return;
    }
    if (apagaAoFechar_) ApagaProprioPrograma();
    e->accept();
}

void TFormRemoverMain::BtnSimClick() {
    QDir::setCurrent(PastaDoPrograma);
    SelecionaBotao(BtnSim);
    ConfirmaRemocao();
}

void TFormRemoverMain::BtnNaoClick() {
    PodeFechar = true;
    close();
}

void TFormRemoverMain::BtnFecharProgramaClick() {
    PodeFechar = true;
    close();
}

void TFormRemoverMain::ConfirmaRemocao() {
    static const QString texto = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
        "A {\\b remo\\'e7\\'e3o completa} apaga todos os programas do sistema Orvan Vivo deste computador, "
        "liberando o espa\\'e7o que eles ocupam no disco.\\par\\par "
        "Para voltar a usar o sistema neste computador ser\\'e1 necess\\'e1rio fazer uma nova instala\\'e7\\'e3o."
        "\\par\\par Como deseja que seja feita a remo\\'e7\\'e3o ({\\i desinstala\\'e7\\'e3o})?\\par}");
    const int r = MensagemFormatada(QStringLiteral(" Remoção do Orvan Vivo "), texto, 950, 2,
                                    {QStringLiteral(" Remoção Completa "), QStringLiteral(" Não remover ")}, 0,
                                    {mrAll, mrCancel}, &ImageList, {12, 14}, true);
    if (r == mrAll && VerificaModulosEmExecucao([this] { return ListaProgramas(PastaDoPrograma); })) {
        ExecutaRemocao();
        Remocao.Porcentagem = 100;
        AtualizaPorcentagem();
        Servicos().Pausa(200);
        // The end page comes with the animation's next tick, unless a tick during the pause brought it.
        if (!Panel_Fim->isVisible() && !TimerAnimacao->isActive()) TimerAnimacao->start();
        return;
    }
    SelecionaBotao(BtnNao);
    if (Servicos().MensagemDlg(QStringLiteral("     Deseja cancelar a desinstalação do Orvan Vivo?       "),
                               mtConfirmation, mbYes | mbNo | mbCancel) == mrYes) {
        PodeFechar = true;
        close();
    }
}

void TFormRemoverMain::ExecutaRemocao() {
    PanelRemocao->setGeometry(10, 130, 870, 260);
    // The question's buttons stay under the panel: hidden, so that nothing behind it can be clicked or reached.
    BtnSim->hide();
    BtnNao->hide();
    PanelRemocao->show();
    PanelRemocao->raise();
    StatusBar->DefineTextoDoPainel(0, QStringLiteral("  Processando a remoção do Orvan Vivo..."));
    Servicos().ProcessaMensagens();
    MemoLog->clear();
    lbl0_->hide();
    lbl1_->show();
    ImgAnimacao->show();
    shFundoPorc->show();
    LPorcentoPronto->show();
    MemoLog->setGeometry(10, 50, 856, 200);
    MemoLog->show();
    Remocao.Porcentagem = 0;
    AtualizaPorcentagem();
    QuadroDaAnimacao = 0;
    TimerAnimacao->start();
    PodeFechar = false;
    Remocao.Executa(*this);
}

void TFormRemoverMain::RemocaoMudou() {
    // A removal writes a few dozen lines: showing them all again is cheaper than tracking what changed.
    MemoLog->setPlainText(Remocao.Relatorio.join(u'\n'));
    MemoLog->verticalScrollBar()->setValue(MemoLog->verticalScrollBar()->maximum());
    AtualizaPorcentagem();
}

void TFormRemoverMain::AtualizaPorcentagem() {
    if (Remocao.Porcentagem > 100) Remocao.Porcentagem = 100;
    SHPorcentoPronto->setFixedWidth(std::max(0, LarguraPreenchida(Remocao.Porcentagem, shFundoPorc->width())));
    SHPorcentoPronto->resize(SHPorcentoPronto->width(), shFundoPorc->height() - 2);
    LPorcentoPronto->setText(QString::number(Remocao.Porcentagem) + QStringLiteral("%"));
}

void TFormRemoverMain::TimerAnimacaoTimer() {
    TimerAnimacao->stop();
    ImgAnimacao->setPixmap(ImageList.value(QuadroDaAnimacao));
    if (QuadroDaAnimacao > 10) {
        QuadroDaAnimacao = 0;
    } else {
        ++Remocao.Porcentagem;
        ++QuadroDaAnimacao;
        AtualizaPorcentagem();
    }
    if (Remocao.Porcentagem < 100)
        TimerAnimacao->start();
    else
        MostraPainelFinal();
}

void TFormRemoverMain::MostraPainelFinal() {
    TimerAnimacao->stop();
    // Once: the end texts move up by a fixed amount.
    if (Panel_Fim->isVisible()) return;
    Panel_Fim->move(10, 200);
    lbl1_->hide();
    ImgAnimacao->hide();
    shFundoPorc->hide();
    LPorcentoPronto->hide();
    for (QLabel* l : textosFinais_) {
        l->move(l->x(), l->y() - 40);
        l->show();
    }
    Panel_Fim->show();
    Panel_Fim->raise();
    StatusBar->DefineTextoDoPainel(0, QStringLiteral("  Processo de remoção concluído"));
    LabelInfoDados->move(LabelInfoDados->x(), lblEstEng_->y());
    QFont f = LabelInfoDados->font();
    f.setBold(true);
    const QString texto = TextoFinalDosDados(TextoDosDados);
    // The bold sentence must end above the removal panel: where it would run under it, it takes a smaller size
    // rather than lose its last line, and the word laid over its gap follows.
    const int espaco = PanelRemocao->y() - LabelInfoDados->y();
    const auto altura = [&](const QFont& fonte) {
        return QFontMetrics(fonte)
            .boundingRect(QRect(0, 0, LabelInfoDados->width(), 10000), Qt::TextWordWrap, texto)
            .height();
    };
    while (f.pixelSize() > 12 && altura(f) > espaco) f.setPixelSize(f.pixelSize() - 1);
    LabelInfoDados->setFont(f);
    LabelInfoDados->resize(LabelInfoDados->width(), espaco);
    LabelInfoDados->setText(texto);
    QFont nao = LblNao->font();
    nao.setPixelSize(f.pixelSize());
    LblNao->setFont(nao);
    LblNao->setText(QStringLiteral(" NÃO "));
    LblNao->setAutoFillBackground(true);
    QPalette p = LblNao->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    p.setColor(QPalette::WindowText, Qt::blue);
    LblNao->setPalette(p);
    PosicionaLblNao();
    lblEstEng_->hide();
    MemoLog->hide();
    PodeFechar = true;
}

void TFormRemoverMain::BtnMostrarLogClick() {
    MemoLog->setGeometry(10, 6, 850, 160);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->moveCursor(QTextCursor::Start);
    MemoLog->show();
    MemoLog->raise();
    BtnMostrarLog->setText(QStringLiteral("Ocultar relatório\n de remoção"));
    mostrandoLog_ = true;
}

void TFormRemoverMain::OcultaRelatorio() {
    MemoLog->hide();
    BtnMostrarLog->setText(QStringLiteral("Mostrar relatório\n de remoção"));
    mostrandoLog_ = false;
}

void TFormRemoverMain::StatusBarDrawPanel(int Indice, QPainter& Canvas, const QRect& Retangulo) {
    if (EncerrarSemMostrar) return;
    if (Indice == 3)
        Canvas.drawPixmap(Retangulo.left() + 2, Retangulo.top(), Img1);
    else if (Indice == 4)
        Canvas.drawPixmap(Retangulo.left() + 8, Retangulo.top() + 1, img0);
    else
        StatusBar->DesenhaPainelPadrao(Indice, Canvas, Retangulo);
}

void TFormRemoverMain::LinkMouseMove(QLabel* Link) { pintaLink(Link, CorDoLinkSobOMouse); }

void TFormRemoverMain::PanelRemocaoMouseMove() {
    pintaLink(Lbl5, CorDoLink);
    pintaLink(LblZuno, CorDoLink);
}

bool TFormRemoverMain::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == Lbl5 || Objeto == LblZuno) {
        // A label passes the mouse on to the panel below it, which would take the colour back at once.
        auto* link = static_cast<QLabel*>(Objeto);
        if (Evento->type() == QEvent::MouseMove) {
            LinkMouseMove(link);
            return true;
        }
        if (Evento->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(Evento)->button() == Qt::LeftButton) {
            AbreSite();
            return true;
        }
    } else if (Objeto == PanelRemocao && Evento->type() == QEvent::MouseMove) {
        PanelRemocaoMouseMove();
    }
    return QWidget::eventFilter(Objeto, Evento);
}

void TFormRemoverMain::AbreSite() { Servicos().AbreEndereco(QUrl(SiteDoFabricante)); }
