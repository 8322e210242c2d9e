/*
 * Offers a reduced choice when an error strikes during recovery: stay, restart or quit, with no
 * saving. MostraErroDeRecuperacao fills in the exception's text, runs the dialog modally and
 * returns the code that a button passed to done(). The controls come from the helper functions of
 * the main error dialog, and so do the confirmations. Unlike that dialog, this one can be
 * dismissed without a button, through reject().
 */
#include "statistics_app/ui/Qv_ExitProcAlternativa.h"

#include "base/core/Excecoes.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "statistics_app/core/Recuperacao.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/Qv_ExitProc.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFExitProcAlternativa::TFExitProcAlternativa(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FExitProcAlternativa"));
    setWindowTitle(QStringLiteral("   Erro durante processamento de recuperação do Orvan Vivo"));
    setModal(true);
    ImageAlerta = new QLabel(this);
    ImageAlerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    L1 = RotuloDoErro(this, "L1", QStringLiteral("Não foi possível executar o comando solicitado"));
    QFont negrito = L1->font();
    negrito.setBold(true);
    L1->setFont(negrito);
    Lerr = RotuloDoErro(this, "Lerr", QString());
    L2 = RotuloDoErro(
        this, "L2",
        QStringLiteral("Pode ser que o Orvan Vivo esteja com estrutura de dados interna comprometida e não "
                       "possa continuar.  "));
    L4 = RotuloDoErro(this, "L4", QStringLiteral("O que deseja fazer?"));
    BtnProsseguir =
        BotaoDoErro(this, "BtnProsseguir", QStringLiteral("Fechar esta janela e  \r\ncontinuar no Orvan Vivo"),
                    QStringLiteral("Ignorar este erro de processamento e continuar usando o Orvan Vivo.\r\n"
                                   "Pode ser que o programa apresente alguma instabilidade."));
    BtnRestart = BotaoDoErro(this, "BtnRestart", QStringLiteral("Tentar reiniciar Orvan"),
                             QStringLiteral("Reiniciar o Orvan Vivo\r\nAtenção: os dados atuais serão perdidos."));
    BtnSairSemGravar = BotaoDoErro(this, "BtnSairSemGravar", QStringLiteral("Sair do Orvan Vivo  "),
                                   QStringLiteral("Fechar o Orvan Vivo.\r\nAtenção: os dados atuais serão perdidos."));

    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(ImageAlerta, 0, Qt::AlignTop);
    auto* titulos = new QVBoxLayout;
    titulos->addWidget(L1);
    titulos->addWidget(Lerr);
    titulos->addWidget(L2);
    cabeca->addLayout(titulos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnProsseguir);
    botoes->addWidget(BtnRestart);
    botoes->addWidget(BtnSairSemGravar);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cabeca);
    tudo->addWidget(L4);
    tudo->addLayout(botoes);
    resize(620, 240);

    // A No or Cancel leaves the dialog open with its result untouched, so the user can still
    // choose another way out.
    connect(BtnProsseguir, &QPushButton::clicked, this, [this] {
        if (ConfirmaNoErro(QStringLiteral("Ignorar erro de processamento e continuar no Orvan?"))) done(erPermanecer);
    });
    connect(BtnRestart, &QPushButton::clicked, this, [this] {
        // The restart depends on a separate program, so its presence is checked before the user is
        // asked to give up the data. If the path is missing or names a folder, the message is
        // shown and the dialog stays open for another choice.
        if (!QFileInfo(ProgramaReiniciador()).isFile()) {
            MensagemDlg(QStringLiteral(" Não foi possível encontrar o programa \"ReiniciarOrvanVizi.exe\" na pasta de "
                                       " \r\n programas do Orvan Vivo. Sem este programa, não é possível reiniciar o "
                                       "Orvan.  \r\n"),
                        mtError, mbOK, 0);
            return;
        }
        if (ConfirmaNoErro(QStringLiteral("Tentar reiniciar com dados atuais?\r\n(os dados atuais serão perdidos)")))
            done(erReiniciar);
    });
    connect(BtnSairSemGravar, &QPushButton::clicked, this, [this] {
        // Quitting loses the data, hence the confirmation; no save is tried at this point.
        if (ConfirmaNoErro(QStringLiteral("Abandonar os dados e fechar o Orvan Vivo?"))) done(erSair);
    });
}

void TFExitProcAlternativa::DefineTextoDoErro(const QString& Texto) {
    Lerr->setText(QStringLiteral("(") + Texto + QStringLiteral(")"));
}

// QDialog sends both Escape and the close box here. Its own version would answer 0; done(mrCancel)
// gives callers a distinct value, which they have to treat as staying.
void TFExitProcAlternativa::reject() { done(mrCancel); }

int MostraErroDeRecuperacao(QWidget* Janela, std::exception_ptr Excecao) {
    TFExitProcAlternativa dialogo(Janela);
    QString texto;
    // The text must be set before the modal run, which does not return until the dialog has been
    // answered.
    MensagemDaExcecao(Excecao, texto);
    dialogo.DefineTextoDoErro(texto);
    dialogo.setResult(mrNone);
    return ExecutaModal(dialogo);
}
