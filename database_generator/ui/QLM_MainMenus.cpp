// The generator's owner-drawn main menu with the images of its commands, its about box and the keyboard panels
// of its status bar.
#include "base/ui/EstadoDoTeclado.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/QvImagens.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZQ_QLMSplash.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

void TFormQLM::preparaMenus() {
    // The menu's own option-table item shows the tool bar's picture.
    criaTabela_->setIcon(Acao(tComandoQLM::ActModificaTabela)->icon());
    InstalaMenuDesenhado(menuBar(), &FImagens()->ImageListMenu(), NomesDestacadosDoQLM());
    InstalaAceleradores(menuBar());
    teclado_ = new TEstadoDoTeclado(this);
    // The maker's small logo and mark in the last panel of the status bar.
    QPixmap logo(PainelStatus[6]->width(), 20);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setFont(PainelStatus[6]->font());
    DesenhaLogotipo(p, logo.rect());
    p.end();
    PainelStatus[6]->setPixmap(logo);
}

void TFormQLM::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The hint panel leaves room for the others (the version panel counted twice) and 300 pixels more.
    const int largura = width() - PainelStatus[1]->width() - PainelStatus[2]->width() - PainelStatus[3]->width() -
                        2 * PainelStatus[4]->width() - 300;
    PainelStatus[0]->setFixedWidth(std::max(0, largura));
}

void TFormQLM::ActSobreIQLMExecute() {
    TFQLMSplash sobre(this);
    MostraSobreOPrograma(sobre);
}

void TFormQLM::mostraTeclado() {
    PainelStatus[1]->setText(teclado_->TextoCaps());
    PainelStatus[2]->setText(teclado_->TextoNum());
    PainelStatus[3]->setText(teclado_->TextoIns());
}
