/*
 * Builds the start-up window and turns the same window into the about box, with a thin load bar
 * along its bottom edge. The free functions at the end create, reuse and delete one instance
 * through splash_. The constructor places the controls for a width of 630; MostraComoAbertura or
 * PreparaComoSobre then sets the height, the keyboard behaviour and which controls show. Progress
 * passes through IniciaCarga, which sets the total, before PosicionaCarga turns a count into a bar
 * width. No layout manager is used, so each position relies on sizes settled before it.
 */
#include "statistics_app/ui/QvSplash.h"

#include "base/ui/Construtores.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/ServicosJanelas.h"
#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

// Serves both as the link's visible text and as the address AbreEndereco opens, so the two cannot
// differ.
const QString EnderecoDoFabricante = QStringLiteral("https://www.zunorovurivazur.com.br");

namespace {

// Null while there is no window. The functions that delete the window also clear this pointer,
// since FSplaShOrvan hands it out and the progress functions test it.
TFSplaShOrvan* splash_ = nullptr;

// Lets queued paints and input run while the caller still holds the thread. Other handlers can
// therefore run in the middle of the routines that call this.
void processaMensagens() { QApplication::processEvents(); }

void espera(int ms) {
    // The pending messages run before the pause so the window is painted in the state it waits in.
    processaMensagens();
    Servicos().Pausa(ms);
}

QPixmap figuraGauss() {
    // The bell curve of the program's picture, drawn here rather than shipped.
    QPixmap p(440, 150);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    QPainterPath curva;
    for (int x = 0; x <= 440; ++x) {
        const double t = (x - 220) / 70.0;
        // Height falls from the peak as exp(-t²/2), and y grows downwards. At x = 220, t is 0 and
        // y is 140 - 120 = 20, the top; at x = 290, t is 1 and y is about 67; at x = 0 it is about
        // 139, almost on the base line at 140.
        const double y = 140 - 120 * std::exp(-t * t / 2);
        if (x == 0)
            curva.moveTo(x, y);
        else
            curva.lineTo(x, y);
    }
    c.setPen(QPen(QColor(0, 63, 230), 3));
    c.drawPath(curva);
    c.setPen(QPen(QColor(110, 110, 110), 1));
    c.drawLine(0, 140, 440, 140);
    return p;
}

QPixmap figuraLogo() {
    QPixmap p(120, 40);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setBrush(QColor(0, 63, 230));
    c.setPen(Qt::NoPen);
    c.drawRoundedRect(QRect(0, 4, 32, 32), 6, 6);
    QFont f = c.font();
    f.setBold(true);
    f.setPointSize(11);
    c.setFont(f);
    c.setPen(QColor(0, 63, 230));
    c.drawText(QRect(38, 0, 82, 40), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zuno"));
    return p;
}

// Keeps y and changes only x, so the widget needs a parent and its final width first. In a parent
// 630 wide, a label 100 wide with margin 12 goes to x = 518.
void alinhaADireita(QWidget* w, int margem) { w->move(w->parentWidget()->width() - margem - w->width(), w->y()); }

// Uses the area left free by task bars and docks. Without a primary screen the window stays where
// it is. The size must be set before the call.
void centraNaTela(QWidget& w) {
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

} // namespace

TFSplaShOrvan* FSplaShOrvan() { return splash_; }

TFSplaShOrvan::TFSplaShOrvan(QWidget* pai) : QDialog(pai, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FSplaShOrvan"));
    setWindowTitle(QStringLiteral("Orvan Vivo"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(630, 350);

    ShapeMoldura = new QFrame(this);
    ShapeMoldura->setFrameShape(QFrame::Box);
    ShapeMoldura->setStyleSheet(QStringLiteral("QFrame{border:1px solid rgb(0,63,230);}"));
    ShapeTopo = new QFrame(this);
    ShapeTopo->setGeometry(1, 1, 628, 46);
    ShapeTopo->setStyleSheet(QStringLiteral("background: rgb(0,63,230);"));
    Painel = new QFrame(this);
    Painel->setGeometry(0, 0, 0, 0);
    Painel->setMouseTracking(true);

    QFont titulo = font();
    titulo.setPointSize(titulo.pointSize() + 8);
    titulo.setBold(true);
    auto* nome = Ajustado(Rotulo(ShapeTopo, QStringLiteral("Orvan Vivo")));
    nome->setFont(titulo);
    nome->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    nome->adjustSize();
    nome->move(14, (46 - nome->height()) / 2);

    LVersaoNum = Ajustado(Rotulo(this, VersaoCompletaDoExecutavel()));
    LVersao = Ajustado(Rotulo(this, QStringLiteral("Versão")));
    LTagLine1 = Ajustado(Rotulo(this, QStringLiteral("Estatística aplicada à engenharia de avaliações")));
    LTagLine2 = Ajustado(Rotulo(this, QStringLiteral("Inferência por regressão e homogeneização por fatores")));
    ImageGauss = new QLabel(this);
    ImageGauss->setPixmap(figuraGauss());
    ImageGauss->adjustSize();
    LNotice = Ajustado(Rotulo(this, QString()));
    LCarregaConfig = Ajustado(Rotulo(this, QStringLiteral("Carregando configurações...")));
    ImgLogo = new QLabel(this);
    ImgLogo->setPixmap(figuraLogo());
    ImgLogo->adjustSize();
    LabelDuvidas = new TRotuloClicavel(QStringLiteral("Dúvidas e sugestões:"), this);
    LabelDuvidas->adjustSize();
    Labelwww = new TRotuloClicavel(EnderecoDoFabricante, this);
    Labelwww->setStyleSheet(QStringLiteral("color: rgb(0,63,230);"));
    Labelwww->adjustSize();
    Labelwww->setMouseTracking(true);
    Labelwww->installEventFilter(this);
    Painel->installEventFilter(this);
    connect(LabelDuvidas, &TRotuloClicavel::Clicado, this, [this] { AbreEndereco(); });
    connect(Labelwww, &TRotuloClicavel::Clicado, this, [this] { AbreEndereco(); });
    btnFechar = new QPushButton(QStringLiteral("Fechar "), this);
    // At least 90 by 30, wider and taller where the font asks for it (a screen at 150 %).
    btnFechar->resize(btnFechar->sizeHint().expandedTo(QSize(90, 30)));
    btnFechar->hide();
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    BevelRegistro = new QFrame(this);
    BevelRegistro->setFrameShape(QFrame::StyledPanel);
    BevelRegistro->setFrameShadow(QFrame::Sunken);
    BevelRegistro->hide();
    ShapeLoad = new QFrame(this);
    ShapeLoad->setStyleSheet(QStringLiteral("background: rgb(135,206,235);"));
    ShapeLoad->hide();

    // The layout of the creation, for a client width of 630.
    LVersaoNum->move(0, 10 + 46);
    alinhaADireita(LVersaoNum, 12);
    LVersao->move(LVersaoNum->x() - 6 - LVersao->width(), LVersaoNum->y());
    LTagLine1->move(0, 90);
    alinhaADireita(LTagLine1, 12);
    LTagLine2->move(0, 90 + LTagLine1->height() + 2);
    alinhaADireita(LTagLine2, 12);
    ImageGauss->move((width() - 440) / 2 + 40, 60);
    // 276 is the start-up height, not the 350 set above, so the notice ends 8 pixels above the
    // bottom of the splash. With a height of 16 it stands at y = 252, and the load message is
    // stacked 3 pixels above it.
    LNotice->move(12, 276 - 8 - LNotice->height());
    LCarregaConfig->move(0, LNotice->y() - 3 - LCarregaConfig->height());
    alinhaADireita(LCarregaConfig, 12);
    PosicionaLogoNoAviso();
}

void TFSplaShOrvan::PosicionaLogoNoAviso() {
    // Lines up the logo's bottom with the notice's bottom, so the notice must be placed first. For
    // a notice at y = 252 with height 16, the logo, 40 high, goes to y = 228; its x is 630 - 16 -
    // 120 = 494.
    ImgLogo->move(width() - 16 - ImgLogo->width(), LNotice->y() + LNotice->height() - ImgLogo->height());
}

void TFSplaShOrvan::AbreEndereco() { Servicos().AbreEndereco(QUrl(EnderecoDoFabricante)); }

void TFSplaShOrvan::keyPressEvent(QKeyEvent* e) {
    if (TeclasFecham && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape ||
                         e->key() == Qt::Key_Space)) {
        accept();
        return;
    }
    // QDialog would turn Escape into reject() and hide the window, so the key is swallowed here.
    // In the about box the test above has already accepted it.
    if (e->key() == Qt::Key_Escape) return; // the splash window is not closed by the keyboard
    QDialog::keyPressEvent(e);
}

void TFSplaShOrvan::closeEvent(QCloseEvent* e) {
    // Closed by any other way than the routines below: the window takes its full height.
    resize(width(), 350);
    QDialog::closeEvent(e);
}

void TFSplaShOrvan::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Labelwww->raise();
    // The label stands in no layout, so new text does not resize it; without adjustSize the notice
    // would be cut off.
    LNotice->setText(QStringLiteral("© Zuno Rovurivazur - todos os direitos reservados"));
    LNotice->adjustSize();
}

bool TFSplaShOrvan::eventFilter(QObject* o, QEvent* e) {
    if (o == Labelwww && e->type() == QEvent::Enter) Labelwww->setCursor(Qt::PointingHandCursor);
    if (o == Labelwww && e->type() == QEvent::Leave) Labelwww->setCursor(Qt::ArrowCursor);
    if (o == Painel && e->type() == QEvent::MouseMove) Labelwww->setCursor(Qt::ArrowCursor);
    // The filter only changes the cursor; the event goes on to the base class and is not consumed.
    return QDialog::eventFilter(o, e);
}

void TFSplaShOrvan::MostraComoAbertura() {
    resize(630, 276);
    TeclasFecham = false;
    // At y = 335 both links lie below the window's 276 pixels, so they are out of sight without
    // being hidden.
    LabelDuvidas->move(12, 335);
    Labelwww->move(LabelDuvidas->x() + LabelDuvidas->width() + 6, 335);
    btnFechar->hide();
    BevelRegistro->hide();
    ShapeMoldura->setGeometry(0, 0, width(), height());
    ImageGauss->move(ImageGauss->x(), ShapeTopo->y() + ShapeTopo->height());
    LCarregaConfig->hide();
    centraNaTela(*this);
    show();
    // show() returns at once and the caller is still busy, so the window is painted only when
    // events are processed here. The pause holds this first picture before the load message
    // appears.
    espera(600);
    // The logo and the load message share the right-hand side, so the logo moves up, ending 4
    // pixels above the message, before the message is shown.
    ImgLogo->move(ImgLogo->x(), LCarregaConfig->y() - 4 - ImgLogo->height());
    processaMensagens();
    espera(100);
    LCarregaConfig->show();
    processaMensagens();
}

// Undoes the last step of MostraComoAbertura: the message goes, then the logo drops back beside
// the notice. isVisible() is also false when the whole window is hidden, and then the 700 ms of
// pauses are skipped.
void TFSplaShOrvan::EncerraAbertura() {
    if (LCarregaConfig->isVisible()) {
        LCarregaConfig->hide();
        espera(100);
        PosicionaLogoNoAviso();
        espera(600);
    }
}

void TFSplaShOrvan::PreparaComoSobre() {
    TeclasFecham = true;
    resize(630, 400);
    // A frame not yet placed has x = 0 and gets a margin of 8; a later call finds 8 and keeps it.
    // At 630 by 400 the frame is 614 wide and runs from y = 300 to 390.
    const int margem = BevelRegistro->x() > 0 ? BevelRegistro->x() : 8;
    BevelRegistro->setGeometry(margem, 300, width() - 2 * margem, height() - 310);
    btnFechar->move(width() - 2 * margem - btnFechar->width(), height() - 5 - btnFechar->height());
    btnFechar->show();
    BevelRegistro->show();
    // The frame is only drawn around the contact block: the button and the links above it take the clicks.
    BevelRegistro->lower();
    // Lowered after BevelRegistro, so the outer frame ends up at the very bottom of the stack,
    // beneath the contact block's frame.
    ShapeMoldura->lower();
    LVersao->move(12, 275);
    LVersaoNum->move(LVersao->x() + LVersao->width() + 6, 275);
    // Brings the links back inside the window, whose height of 400 is already set;
    // MostraComoAbertura may have left them at y = 335.
    LabelDuvidas->move(12, height() - 30 - LabelDuvidas->height());
    Labelwww->move(LabelDuvidas->x() + LabelDuvidas->width() + 6, LabelDuvidas->y());
    ShapeMoldura->setGeometry(0, 0, width(), height());
    LCarregaConfig->hide();
    ShapeLoad->hide();
    PosicionaLogoNoAviso();
    btnFechar->setFocus();
    centraNaTela(*this);
}

void TFSplaShOrvan::IniciaCarga(int Total) {
    TotalDeCarga = Total;
    CargaFeita = 0;
    ShapeLoad->setGeometry(0, height() - 4, 0, 4);
    ShapeLoad->show();
}

void TFSplaShOrvan::PosicionaCarga(int Feitos) {
    CargaFeita = Feitos;
    // The product comes before the integer division, which would otherwise give 0 until the end:
    // 50 of 200 steps in a width of 630 gives 31500 / 200 = 157. A total of zero or less fills the
    // whole width and avoids dividing by zero.
    const int largura = (TotalDeCarga <= 0 || Feitos == TotalDeCarga) ? width() : Feitos * width() / TotalDeCarga;
    ShapeLoad->setGeometry(0, height() - 4, largura, 4);
    processaMensagens();
}

void AbreSplash() {
    if (!splash_) splash_ = new TFSplaShOrvan;
    splash_->MostraComoAbertura();
}

void EncerraSplash() {
    if (!splash_) return;
    TFSplaShOrvan* s = splash_;
    // splash_ stays set during these pauses, so code run by the processed events still finds the
    // window. It is cleared before the delete, so nobody is handed a deleted window.
    s->EncerraAbertura();
    splash_ = nullptr;
    s->hide();
    delete s;
}

// An open start-up window is reused and changed into the about box. Either way the window is
// deleted once the modal run ends, and a later EncerraSplash then finds no window and returns.
void MostraSplashComoSobre() {
    if (!splash_) splash_ = new TFSplaShOrvan;
    TFSplaShOrvan* s = splash_;
    s->PreparaComoSobre();
    ExecutaModal(*s);
    if (splash_ == s) splash_ = nullptr;
    delete s;
}

void MostraProgressoDeCarga(int Total) {
    // Loading can report progress whether or not a splash is on screen; without a visible one the
    // call does nothing.
    if (!splash_ || !splash_->isVisible()) return;
    splash_->IniciaCarga(Total);
}

void PosicionaProgressoDeCarga(int Feitos) {
    if (!splash_ || !splash_->isVisible()) return;
    splash_->PosicionaCarga(Feitos);
}

void AvancaProgressoDeCarga(int Passos) {
    if (!splash_ || !splash_->isVisible()) return;
    splash_->AvancaCarga(Passos);
}
