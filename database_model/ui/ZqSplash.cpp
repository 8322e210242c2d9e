#include "database_model/ui/ZqSplash.h"

#include "base/core/Servicos.h"
#include "base/ui/Construtores.h"
#include "base/ui/ServicosJanelas.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int passoDaCarga = 25;

} // namespace

TFSplashDosBancos::TFSplashDosBancos(const QString& Titulo, const QString& Versao, QWidget* pai) : QDialog(pai) {
    setWindowTitle(Titulo);
    // The splash stays over every window while the program loads.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    ShapeMoldura = new QFrame(this);
    ShapeMoldura->setObjectName(QStringLiteral("ShapeMoldura"));
    ShapeMoldura->setFrameShape(QFrame::Box);
    ImgLogo = Rotulo(this, QStringLiteral("Zuno Rovurivazur"), "ImgLogo");
    QFont fl = ImgLogo->font();
    fl.setBold(true);
    fl.setItalic(true);
    ImgLogo->setFont(fl);
    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setFrameShape(QFrame::HLine);
    LabelWin = Rotulo(this, QStringLiteral("Para ambientes Windows®"), "LabelWin");
    LVersaoNum = Rotulo(this, Versao, "LVersaoNum");
    LAguarde = Rotulo(this, QStringLiteral("Carregando configurações. Por favor, aguarde."), "LAguarde");
    LabelAviso = Rotulo(this, QStringLiteral("© Zuno Rovurivazur. Todos os direitos reservados."), "LabelAviso");
    ImageBandeira = Rotulo(this, QString(), "ImageBandeira");
    ImageBandeira->setFixedSize(24, 16);
    ImageBandeira->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #009c3b, "
                                                "stop:0.5 #ffdf00, stop:1 #009c3b)"));
    LabelWWW = Rotulo(this, QStringLiteral("www.zunorovurivazur.com.br"), "LabelWWW");
    LabelDuvidas = Rotulo(this, QStringLiteral("Dúvidas e sugestões:"), "LabelDuvidas");
    btnFechar = new QPushButton(QStringLiteral("Fechar "), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    ShapeProgressao = new QFrame(this);
    ShapeProgressao->setObjectName(QStringLiteral("ShapeProgressao"));
    ShapeProgressao->setAutoFillBackground(true);
    QPalette pb = ShapeProgressao->palette();
    pb.setColor(QPalette::Window, QColor(0, 63, 230));
    ShapeProgressao->setPalette(pb);
    ShapeProgressao->resize(0, 6);
}

void TFSplashDosBancos::DispoeRodape(int TopoDoBevel) {
    const int w = width(), h = height();
    ShapeMoldura->setGeometry(rect());
    ShapeProgressao->setGeometry(0, h - 6, TeclasFecham ? w : ShapeProgressao->width(), 6);
    btnFechar->adjustSize();
    btnFechar->move(w - 10 - btnFechar->width(), h - 10 - btnFechar->height());
    ImageBandeira->move(10, h - 10 - ImageBandeira->height());
    LabelAviso->adjustSize();
    LabelAviso->move(ImageBandeira->x() + ImageBandeira->width() + 6, h - 10 - LabelAviso->height());
    LabelDuvidas->adjustSize();
    LabelDuvidas->move(10, h - 65);
    LabelWWW->adjustSize();
    LabelWWW->move(LabelDuvidas->x() + LabelDuvidas->width() + 8, h - 65);
    ImgLogo->adjustSize();
    ImgLogo->move(w - 8 - ImgLogo->width(), 8);
    Bevel->setGeometry(10, TopoDoBevel, w - 240, 2);
    LabelWin->adjustSize();
    LabelWin->move(Bevel->x() + Bevel->width() - LabelWin->width(), Bevel->y() + 4);
}

void TFSplashDosBancos::showEvent(QShowEvent* e) {
    Dispoe();
    QDialog::showEvent(e);
}

void TFSplashDosBancos::keyPressEvent(QKeyEvent* e) {
    if (!TeclasFecham) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape ||
        e->key() == Qt::Key_Space)
        accept();
}

void TFSplashDosBancos::MostraComoSplash() {
    ShapeProgressao->resize(0, ShapeProgressao->height());
    btnFechar->hide();
    LAguarde->show();
}

void TFSplashDosBancos::MostraComoSobre() {
    btnFechar->show();
    LAguarde->hide();
    ShapeProgressao->resize(width(), ShapeProgressao->height());
}

void TFSplashDosBancos::AvancaCarga(int Passo) {
    ShapeProgressao->resize(ShapeProgressao->width() + Passo, ShapeProgressao->height());
}

bool TFSplashDosBancos::CargaCompleta() const { return ShapeProgressao->width() >= width(); }

void TFSplashDosBancos::reject() {
    if (TeclasFecham) QDialog::reject();
}

TSplashInicial::~TSplashInicial() { FechaSplash(); }

void TSplashInicial::MostraSplashInicial(TFSplashDosBancos* Splash) {
    FechaSplash();
    splash_ = Splash;
    splash_->MostraComoSplash();
    splash_->DefineTeclasFecham(false);
    splash_->show();
    Servicos().ProcessaMensagens();
}

void TSplashInicial::CompletaProgressoDoSplash() {
    if (!splash_) return;
    do {
        splash_->AvancaCarga(passoDaCarga);
        Servicos().ProcessaMensagens();
        Servicos().Pausa(1);
    } while (splash_ && !splash_->CargaCompleta());
}

void TSplashInicial::FechaSplash() {
    if (!splash_) return;
    TFSplashDosBancos* s = splash_;
    splash_ = nullptr;
    s->close();
    delete s;
}

void MostraSobreOPrograma(TFSplashDosBancos& Sobre) {
    Sobre.DefineTeclasFecham(true);
    Sobre.MostraComoSobre();
    ExecutaModal(Sobre);
}
