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

namespace {

// The field kinds by their letters; a group adds "+".
const std::pair<const char*, const char*> letrasDosCampos[] = {
    {"ActIncluiCampoTexto", "T"},
    {"ActIncluiGrupoTexto", "T+"},
    {"ActIncluiCampoInteiro", "1"},
    {"ActIncluiGrupoInteiros", "1+"},
    {"ActIncluiCampoReal", "R"},
    {"ActIncluiGrupoReais", "R+"},
    {"ActIncluiCampoData", "D"},
    {"ActIncluiGrupoData", "D+"},
    {"ActIncluiCampoLista", "L"},
    {"ActIncluiCampoRadio", "O"},
    {"ActIncluiGrupoSelecionavel", "V+"},
    {"ActincluiCampoEquacao", "="},
    {"ActIncluiCampoMemo", "M"},
    {"ActIncluiComentarios", "C"},
    {"ActAlinhaTitulos", "AT"},
    {"ActAlinhaCampos", "AC"},
    {"ActAlinhaTodosCampos", "A*"},
    {"ActNegrito", "N"},
    {"ActItalico", "I"},
    {"ActSublinhado", "S"},
    {"ActSetFonteColor", "Cr"},
    {"ActRenomearBDados", "Ab"},
    {"ActClonarbancoDeDados", "2x"},
    {"ActModificaAspectoCampo", "Aa"},
    {"ActModificaTabela", "Tb"},
};

const std::pair<const char*, QStyle::StandardPixmap> imagensPadrao[] = {
    {"ActCriarBD", QStyle::SP_FileIcon},
    {"ActAbrirBD", QStyle::SP_DialogOpenButton},
    {"ActFecharBanco", QStyle::SP_DialogCloseButton},
    {"ActGravarBD", QStyle::SP_DialogSaveButton},
    {"ActGravarBackup", QStyle::SP_DriveFDIcon},
    {"ActRestaurarBackup", QStyle::SP_BrowserReload},
    {"ActDatabaseInfo", QStyle::SP_MessageBoxInformation},
    {"ActReparar", QStyle::SP_DialogApplyButton},
    {"ActExcluirBancoDedados", QStyle::SP_TrashIcon},
    {"ActSair", QStyle::SP_DialogCancelButton},
    {"ActExcluiCampoAtual", QStyle::SP_DialogDiscardButton},
    {"ActModificaCampo", QStyle::SP_FileDialogDetailedView},
    {"ActHome", QStyle::SP_ArrowUp},
    {"ActUp", QStyle::SP_ArrowBack},
    {"ActDown", QStyle::SP_ArrowForward},
    {"ActEnd", QStyle::SP_ArrowDown},
    {"ActAtivaOrvan", QStyle::SP_ComputerIcon},
    {"ActAtivaKRQ", QStyle::SP_DriveHDIcon},
    {"ActSobreIQLM", QStyle::SP_MessageBoxQuestion},
    {"ActSobreaZuno", QStyle::SP_DialogHelpButton},
    {"ActAtualizar", QStyle::SP_ArrowDown},
};

} // namespace

void TFormQLM::preparaMenus() {
    for (const auto& [nome, letras] : letrasDosCampos)
        Acao(nome)->setIcon(IconeDeLetras(QLatin1String(nome), QString::fromUtf8(letras)));
    for (const auto& [nome, imagem] : imagensPadrao) Acao(nome)->setIcon(style()->standardIcon(imagem));
    // The menu's own option-table item shows the tool bar's picture.
    if (auto* tabela = findChild<QAction*>(QStringLiteral("Criarnovatabelaoumodificartabelaexistente1")))
        tabela->setIcon(Acao("ActModificaTabela")->icon());
    InstalaMenuDesenhado(menuBar(), &FImagens()->ImageListMenu, NomesDestacadosDoQLM());
    InstalaAceleradores(menuBar());
    connect(Acao("ActSobreIQLM"), &QAction::triggered, this, &TFormQLM::ActSobreIQLMExecute);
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
