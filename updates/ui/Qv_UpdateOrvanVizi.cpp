/*
 * Shows one update run and serves as its user interface. The constructor creates the controls,
 * most of them hidden, and the first show event queues the run, which dados_ carries out while
 * calling back the window's overridden methods to mark phases, report progress, ask questions and
 * show the closing panel. Phases are numbered 1 to 3 and share one bar, one bullet and one failure
 * cross, which move to the row concerned. Since the run does not return to the event loop between
 * steps, MostraProgresso and ProcessaMensagens process pending events, which also lets the stop
 * button work.
 */
#include "updates/ui/Qv_UpdateOrvanVizi.h"

#include "base/ui/BaseJanelas.h"
#include "base/ui/Construtores.h"
#include "base/ui/RTFDialogs.h"
#include "platform/processos/Sistema.h"
#include "base/core/Servicos.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// Top of each phase's row in pixels, indexed by phase minus 1. The other controls of a row are
// placed relative to it.
constexpr int TopoDaFase[3] = {18, 50, 82};

// Draws a green tick or a red cross. A QPixmap needs the application object, so the marks are
// drawn when the window is built and not kept as constants of the file.
QPixmap marca(bool ok) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(ok ? QColor(0, 150, 0) : QColor(200, 0, 0), 2.5));
    if (ok) {
        g.drawLine(3, 8, 7, 12);
        g.drawLine(7, 12, 13, 3);
    } else {
        g.drawLine(3, 3, 13, 13);
        g.drawLine(13, 3, 3, 13);
    }
    return p;
}

QPixmap ponto() {
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0, 63, 230));
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 8, 8);
    return p;
}


} // namespace

TFUp::TFUp(QWidget* pai) : QWidget(pai) {
    setWindowTitle(QStringLiteral("     Atualização de módulo do sistema Orvan Vivo"));
    FixaTamanhoCliente(this, 590, 170);
    const QString fases[3] = {QStringLiteral("Verificar ambiente:"), QStringLiteral("Obter atualização:"),
                              QStringLiteral("Substituir módulos:")};
    for (int i = 0; i < 3; ++i) {
        LFase[i] = RotuloNaArea(this, fases[i], QRect(30, TopoDaFase[i], 150, 18));
        LFase[i]->setStyleSheet(QStringLiteral("color: grey"));
        ImgOk[i] = RotuloNaArea(this, QString(), QRect(180, TopoDaFase[i], 16, 16));
        ImgOk[i]->hide();
        ImgOk[i]->setPixmap(marca(true));
    }
    // A single cross serves the three phases; MarcaFalhaNaFase moves it to the right row.
    ImgFalha = RotuloNaArea(this, QString(), QRect(180, TopoDaFase[0], 16, 16));
    ImgFalha->hide();
    ImgFalha->setPixmap(marca(false));
    ImgStatus = RotuloNaArea(this, QString(), QRect(14, TopoDaFase[0] + 4, 10, 10));
    ImgStatus->hide();
    ImgStatus->setPixmap(ponto());
    ShapeFase = new QFrame(this);
    ShapeFase->setFrameShape(QFrame::Box);
    ShapeFase->setGeometry(205, TopoDaFase[0], 300, 16);
    ShapeFase->hide();
    BarraFase = new QFrame(ShapeFase);
    BarraFase->setStyleSheet(QStringLiteral("background: rgb(0, 63, 230)"));
    BarraFase->setGeometry(1, 1, 0, 14);
    LPercentual = RotuloNaArea(this, QString(), QRect(512, TopoDaFase[0] + 2, 70, 16));
    LPercentual->hide();
    LEtapa = RotuloNaArea(this, QString(), QRect(30, 112, 530, 18));
    LEtapa->hide();
    LVersao = RotuloNaArea(this, QString(), QRect(6, 150, 120, 16));
    uint16_t v[4];
    // The four numbers are set only when the call answers true; otherwise the label stays empty.
    // They are joined without separators: 2, 1, 0 and 35 read "AQV21035".
    if (VersaoDoPrograma(v[0], v[1], v[2], v[3]))
        LVersao->setText(QStringLiteral("AQV%1%2%3%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
    ImgZuno = RotuloNaArea(this, QStringLiteral("Zuno Rovurivazur"), QRect(470, 150, 115, 16));
    ImgZuno->hide();

    PanelMensagem = new QFrame(this);
    PanelMensagem->setFrameShape(QFrame::StyledPanel);
    // The panel lies over the phases at the end: it paints its own background, or their labels and ticks would
    // show through its message.
    PanelMensagem->setAutoFillBackground(true);
    PanelMensagem->setGeometry(20, 30, 550, 80);
    PanelMensagem->hide();
    LMensagem = RotuloNaArea(PanelMensagem, QString(), QRect(5, 5, 540, 20));
    LMensagem->setAlignment(Qt::AlignCenter);
    LAguarde = RotuloNaArea(PanelMensagem, QStringLiteral("Por favor, aguarde."), QRect(10, 8, 530, 18));
    LAguarde->hide();
    LFinalizando =
        RotuloNaArea(PanelMensagem, QStringLiteral("Finalizando o processo de atualização..."), QRect(10, 28, 530, 18));
    LFinalizando->hide();
    LO = RotuloNaArea(PanelMensagem, QStringLiteral("O"), QRect(10, 48, 14, 18));
    LO->hide();
    LModulo = RotuloNaArea(PanelMensagem, QString(), QRect(26, 48, 150, 18));
    LModulo->hide();
    LReiniciado = RotuloNaArea(PanelMensagem, QStringLiteral("será reiniciado em seguida."), QRect(180, 48, 300, 18));
    LReiniciado->hide();
    LAbortado = RotuloNaArea(PanelMensagem, QString(), QRect(10, 60, 530, 16));
    LAbortado->hide();
    LAbortado->setAlignment(Qt::AlignCenter);

    BtnStop = new QPushButton(QStringLiteral("Interromper atualização"), this);
    BtnStop->setGeometry(420, 136, 160, 26);
    connect(BtnStop, &QPushButton::clicked, this, &TFUp::BtnStopClick);
}

// The flag keeps a later show event from starting a second run. The first command-line argument,
// the program's own path, is not passed on.
void TFUp::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (ativado_) return;
    ativado_ = true;
    // After the window is on screen, as its activation.
    QTimer::singleShot(0, this, [this] { ExecutaAtualizacao(QCoreApplication::arguments().mid(1)); });
}

// The flag spans the whole call, and closeEvent refuses to close the window while it is set,
// unless Fecha has allowed it.
void TFUp::ExecutaAtualizacao(const QStringList& Argumentos) {
    executando_ = true;
    dados_.Executa(Argumentos);
    executando_ = false;
}

void TFUp::closeEvent(QCloseEvent* e) {
    // Closed in the middle of replacing files, the program would end with the update half done: only the
    // run itself closes the window, and the stop button is the way to end it early.
    if (executando_ && !podeFechar_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// Only a Yes stops the run; any other answer leaves it going.
void TFUp::BtnStopClick() {
    if (MensagemDlg(QStringLiteral("\r\n    Tem certeza de que deseja interromper a atualização?  "), mtConfirmation,
                    mbYes | mbNo | mbCancel, 0) == mrYes)
        dados_.Interrompe();
}


void TFUp::ProcessaMensagens() { QCoreApplication::processEvents(); }

void TFUp::IniciaFase(int Fase) {
    // Keeps the array indexes in range: 0 is treated as phase 1 and 5 as phase 3. Phase 2 puts the
    // row at 50, the bullet at 54 and the percentage at 52.
    fase_ = qBound(1, Fase, 3);
    const int topo = TopoDaFase[fase_ - 1];
    LFase[fase_ - 1]->setStyleSheet(QStringLiteral("color: black"));
    ImgStatus->move(14, topo + 4);
    ImgStatus->show();
    ShapeFase->move(ShapeFase->x(), topo);
    LPercentual->move(LPercentual->x(), topo + 2);
    ShapeFase->show();
    LPercentual->show();
    // The bar still has the width the previous phase left, so it is emptied here; the call also
    // paints the new row.
    MostraProgresso(0);
}

// The label stays black, so finished phases remain distinct from the grey ones not yet started.
void TFUp::TerminaFase(int Fase) {
    ShapeFase->hide();
    LPercentual->hide();
    ImgOk[qBound(1, Fase, 3) - 1]->show();
    ImgStatus->hide();
}

// The cross takes the exact place of the tick, which is hidden first in case the phase had already
// been ticked.
void TFUp::MarcaFalhaNaFase(int Fase) {
    const int i = qBound(1, Fase, 3) - 1;
    ImgOk[i]->hide();
    ImgFalha->move(ImgOk[i]->pos());
    ImgFalha->show();
}

void TFUp::MostraProgresso(double Fracao) {
    const double f = qBound(0.0, Fracao, 1.0);
    // Measured from the frame, 300 wide and 16 high: half progress gives int(299 * 0.5) = 149
    // pixels, 14 high.
    BarraFase->setGeometry(1, 1, int((ShapeFase->width() - 1) * f), ShapeFase->height() - 2);
    // Tenths of a percent, rounded: 0.0666 becomes 67 and reads "6,7%". The comma is written by
    // hand, whatever the system's locale.
    const long decimos = qRound(f * 1000.0);
    LPercentual->setText(QString::number(decimos / 10) + QLatin1Char(',') + QString::number(decimos % 10) +
                         QLatin1Char('%'));
    // Clicks are delivered here as well as repaints, so BtnStopClick can run inside this call, in
    // the middle of a step of the run.
    QCoreApplication::processEvents();
}

void TFUp::MostraEtapa(const QString& Texto) {
    LEtapa->setText(Texto);
    LEtapa->setVisible(!Texto.isEmpty());
}

void TFUp::DefineTitulo(const QString& Titulo) { setWindowTitle(Titulo); }

void TFUp::OcultaBotaoParar() { BtnStop->hide(); }

void TFUp::MostraMensagem(const QString& Texto) { MensagemDlg(Texto, mtInformation, mbOK, 0); }

void TFUp::MostraErro(const QString& Texto) { MensagemDlg(Texto, mtError, mbOK, 0); }

// Answers 1 for OK and 2 for any other outcome of the box.
int TFUp::PerguntaFechamento(const QString& Texto) {
    return MensagemDlg(Texto, mtInformation, mbOK | mbCancel, 0) == mrOk ? 1 : 2;
}

// Builds the closing panel from the state of the run. When concluded, it holds only the sentence
// saying that the module will be restarted, at height 30; otherwise that sentence goes down to 48,
// below the two waiting lines.
void TFUp::MostraResultado() {
    ShapeFase->hide();
    LPercentual->hide();
    BtnStop->hide();
    ImgZuno->move(width() - ImgZuno->width() - 5, ImgZuno->y());
    ImgZuno->show();
    LModulo->setText(dados_.NomeDoChamador());
    // The sentence is made of three labels side by side, so the name must take its real width
    // before the next one is placed: a name starting at 24 and 60 wide puts LReiniciado at 88.
    LModulo->adjustSize();
    LMensagem->hide();
    if (dados_.Estado() == euConcluido) {
        LAguarde->hide();
        LFinalizando->hide();
        LAbortado->hide();
        LO->move(10, 30);
        LModulo->move(LO->x() + LO->width(), 30);
        LReiniciado->move(LModulo->x() + LModulo->width() + 4, 30);
    } else {
        // Only a run that ended while replacing modules is reported as a failure; in other
        // unfinished states the label is shown empty.
        LAbortado->setText(dados_.Estado() == euSubstituindo ? QStringLiteral("Falha durante atualização dos módulos")
                                                             : QString());
        LAbortado->move(LAbortado->x(), PanelMensagem->height() - LAbortado->height() - 5);
        LAbortado->show();
        LAguarde->show();
        LFinalizando->show();
        LO->move(10, 48);
        LModulo->move(LO->x() + LO->width(), 48);
        LReiniciado->move(LModulo->x() + LModulo->width() + 4, 48);
    }
    LO->show();
    LModulo->show();
    LReiniciado->show();
    PanelMensagem->raise();
    PanelMensagem->show();
}

// Reuses the panel for a single message, so the labels MostraResultado may have shown are hidden
// first. Encontrado selects the panel's place and height: top 30 and height 80, or top 25 and
// height 90.
void TFUp::MostraReinicio(const QString& Texto, bool Encontrado) {
    ShapeFase->hide();
    LPercentual->hide();
    BtnStop->hide();
    LFase[0]->hide();
    ImgFalha->hide();
    ImgOk[0]->hide();
    for (QLabel* l : {LAguarde, LFinalizando, LO, LModulo, LReiniciado}) l->hide();
    PanelMensagem->setGeometry((width() - PanelMensagem->width()) / 2, Encontrado ? 30 : 25, PanelMensagem->width(),
                               Encontrado ? 80 : 90);
    LMensagem->setGeometry(5, 20, PanelMensagem->width() - 10, 20);
    LMensagem->setText(Texto);
    LMensagem->show();
    // Kept 5 pixels above the bottom edge, since the height has just changed: 59 in a panel of 80,
    // 69 in one of 90. Its text is whatever MostraResultado last set.
    LAbortado->move(LAbortado->x(), PanelMensagem->height() - LAbortado->height() - 5);
    LAbortado->show();
    PanelMensagem->raise();
    PanelMensagem->show();
    // Paints the message at once, without waiting for the run to return to the event loop.
    QCoreApplication::processEvents();
}

// The permission must come before close(), which calls closeEvent immediately: during the run
// executando_ is still true and the event would be ignored.
void TFUp::Fecha() {
    podeFechar_ = true;
    close();
}
