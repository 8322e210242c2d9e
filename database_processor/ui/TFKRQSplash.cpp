#include "database_processor/ui/TFKRQSplash.h"

#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"
#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
TFKRQSplash* splash = nullptr;
constexpr int passoDaCarga = 25;
} // namespace

TFKRQSplash::TFKRQSplash(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FKRQSplash"));
    setWindowTitle(QStringLiteral("Sistema  ORVAN Vivo   //  K.R.Q."));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setFixedSize(560, 300);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    ShapeMoldura = new QFrame(this);
    ShapeMoldura->setObjectName(QStringLiteral("ShapeMoldura"));
    ShapeMoldura->setFrameShape(QFrame::Box);
    ShapeMoldura->setGeometry(rect());
    auto* titulo = new QLabel(QStringLiteral("K.R.Q. Vivo"), this);
    QFont f = titulo->font();
    f.setPointSize(26);
    f.setBold(true);
    titulo->setFont(f);
    titulo->setStyleSheet(QStringLiteral("color: rgb(0,63,230)"));
    titulo->move(24, 30);
    auto* sub = new QLabel(QStringLiteral("Processador de Bancos de Dados"), this);
    QFont fs = sub->font();
    fs.setPointSize(13);
    sub->setFont(fs);
    sub->move(26, 80);
    ImgLogo = new QLabel(QStringLiteral("Zuno Rovurivazur"), this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    QFont fl = ImgLogo->font();
    fl.setBold(true);
    fl.setItalic(true);
    ImgLogo->setFont(fl);
    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setFrameShape(QFrame::HLine);
    LabelWin = new QLabel(QStringLiteral("Para ambientes Windows®"), this);
    LabelWin->setObjectName(QStringLiteral("LabelWin"));
    LVersaoNum = new QLabel(QStringLiteral("Versão ") + VersaoCompletaDoExecutavel(), this);
    LVersaoNum->setObjectName(QStringLiteral("LVersaoNum"));
    LVersaoNum->move(26, 110);
    LAguarde = new QLabel(QStringLiteral("Carregando configurações. Por favor, aguarde."), this);
    LAguarde->setObjectName(QStringLiteral("LAguarde"));
    LAguarde->move(26, 150);
    LabelAviso = new QLabel(QStringLiteral("© Zuno Rovurivazur. Todos os direitos reservados."), this);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelWWW = new QLabel(QStringLiteral("www.zunorovurivazur.com.br"), this);
    LabelWWW->setObjectName(QStringLiteral("LabelWWW"));
    LabelDuvidas = new QLabel(QStringLiteral("Dúvidas e sugestões:"), this);
    LabelDuvidas->setObjectName(QStringLiteral("LabelDuvidas"));
    btnFechar = new QPushButton(QStringLiteral("Fechar "), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    ShapeProgressao = new QFrame(this);
    ShapeProgressao->setObjectName(QStringLiteral("ShapeProgressao"));
    ShapeProgressao->setAutoFillBackground(true);
    QPalette pb = ShapeProgressao->palette();
    pb.setColor(QPalette::Window, QColor(0, 63, 230));
    ShapeProgressao->setPalette(pb);
    ShapeProgressao->setGeometry(0, height() - 6, 0, 6);
}

void TFKRQSplash::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const int w = width(), h = height();
    btnFechar->adjustSize();
    btnFechar->move(w - 10 - btnFechar->width(), h - 10 - btnFechar->height());
    LabelAviso->adjustSize();
    LabelAviso->move(10, h - 10 - LabelAviso->height());
    LabelDuvidas->adjustSize();
    LabelDuvidas->move(10, h - 65);
    LabelWWW->adjustSize();
    LabelWWW->move(LabelDuvidas->x() + LabelDuvidas->width() + 8, h - 65);
    ImgLogo->adjustSize();
    ImgLogo->move(w - 8 - ImgLogo->width(), 8);
    Bevel->setGeometry(10, 135, w - 240, 2);
    LabelWin->adjustSize();
    LabelWin->move(Bevel->x() + Bevel->width() - LabelWin->width(), Bevel->y() + 4);
}

void TFKRQSplash::keyPressEvent(QKeyEvent* e) {
    if (!TeclasFecham) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape ||
        e->key() == Qt::Key_Space)
        accept();
}

void TFKRQSplash::reject() {
    if (TeclasFecham) QDialog::reject();
}

TFKRQSplash* SplashDoKRQ() { return splash; }

void MostraSplashInicial() {
    delete splash;
    splash = new TFKRQSplash;
    splash->ShapeProgressao->resize(0, splash->ShapeProgressao->height());
    splash->btnFechar->hide();
    splash->LAguarde->show();
    splash->TeclasFecham = false;
    splash->show();
    Servicos().ProcessaMensagens();
}

void CompletaProgressoDoSplash() {
    if (!splash) return;
    do {
        QFrame* barra = splash->ShapeProgressao;
        barra->resize(barra->width() + passoDaCarga, barra->height());
        Servicos().ProcessaMensagens();
        Servicos().Pausa(1);
    } while (splash->ShapeProgressao->width() < splash->width());
}

void FechaSplash() {
    if (!splash) return;
    splash->close();
    delete splash;
    splash = nullptr;
}

void MostraSobreOPrograma() {
    TFKRQSplash sobre(QApplication::activeWindow());
    sobre.TeclasFecham = true;
    sobre.btnFechar->show();
    sobre.LAguarde->hide();
    sobre.ShapeProgressao->resize(sobre.width(), sobre.ShapeProgressao->height());
    ExecutaModal(sobre);
}
