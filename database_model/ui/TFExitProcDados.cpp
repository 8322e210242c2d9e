/*
 * Builds the dialog shown after an unexpected error and turns the user's choice into a result
 * code. MostraFalhaDeProcessamento takes the message from the exception, hands it to the dialog
 * and runs it modally. Each button asks for confirmation through pergunta, and only a Yes stores
 * the button's code with done(). closeEvent and reject read or guard that same result, so the
 * window stays until a choice is confirmed. Nothing here closes or restarts the program: the
 * dialog only yields the code.
 */
#include "database_model/ui/TFExitProcDados.h"

#include "base/core/Excecoes.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFExitProcDados::TFExitProcDados(uint8_t Programa, QWidget* pai) : QDialog(pai) {
    setWindowTitle(QStringLiteral("  Erro inesperado durante processamento dos dados"));
    // setWindowFlags replaces the whole set of flags, so Qt::Dialog is repeated to keep this a
    // dialog window. The title bar has a close button, but closeEvent refuses it while no choice
    // is confirmed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Set before any text is built, because the labels, the tooltips and later the confirmation
    // questions all read it.
    NomeDoPrograma = NomeDoProgramaDoModulo(Programa);
    // Works on its own copy of the text and replaces every [XXX]: with the name "K.R.Q. Vivo", "O
    // [XXX] encontrou" becomes "O K.R.Q. Vivo encontrou".
    auto nome = [this](QString t) { return t.replace(QStringLiteral("[XXX]"), NomeDoPrograma); };

    ImageAlerta = new QLabel(this);
    ImageAlerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    L1 = new QLabel(QStringLiteral("Falha de processamento!"), this);
    QFont negrito = L1->font();
    negrito.setBold(true);
    negrito.setPointSize(negrito.pointSize() + 2);
    L1->setFont(negrito);
    // Placeholder until DefineErro puts the real message here; it wraps because a message can be
    // of any length.
    Lerr = new QLabel(QStringLiteral("(erro encontrado)"), this);
    Lerr->setWordWrap(true);
    LTxt1 = new QLabel(nome(QStringLiteral("O [XXX] encontrou uma situação inesperada e interrompeu o processamento "
                                           "porque não identificou adequadamente a razão do erro de processamento.")),
                       this);
    Ltxt2 = new QLabel(nome(QStringLiteral("Pode ser que este problema não prejudique os dados ou a forma como os "
                                           "relatórios são gerados a partir deste momento, mas é recomendável fechar "
                                           "o [XXX] e iniciá-lo novamente. ")),
                       this);
    LTxt1->setWordWrap(true);
    Ltxt2->setWordWrap(true);
    L4 = new QLabel(QStringLiteral("O que deseja fazer?"), this);

    BtnProsseguir =
        new QPushButton(QStringLiteral("Fechar esta janela e       \r\ncontinuar no ") + NomeDoPrograma, this);
    BtnProsseguir->setToolTip(QStringLiteral("Ignorar este erro de processamento e continuar usando o ") +
                              NomeDoPrograma +
                              QStringLiteral("\r\nPode ser que o programa apresente alguma instabilidade."));
    BtnRestart = new QPushButton(QStringLiteral("Tentar reiniciar o \r\n") + NomeDoPrograma, this);
    BtnRestart->setToolTip(QStringLiteral("  Fechar o banco de dados em uso e \r\n  reiniciar o ") + NomeDoPrograma +
                           QStringLiteral("\r\nAtenção: pode ser que alguns dados não possam ser preservados."));
    BtnSairSemGravar = new QPushButton(QStringLiteral("  Sair do ") + NomeDoPrograma, this);
    BtnSairSemGravar->setToolTip(
        QStringLiteral("Fechar o ") + NomeDoPrograma +
        QStringLiteral(" sem salvar os dados atuais.\r\nAtenção: os dados que não foram salvos "
                       "serão perdidos."));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then click
    // one the user did not pick.
    for (QPushButton* b : {BtnProsseguir, BtnRestart, BtnSairSemGravar}) b->setAutoDefault(false);

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(ImageAlerta, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(L1);
    linha1->addSpacing(16);
    linha1->addWidget(Lerr, 1);
    textos->addLayout(linha1);
    textos->addWidget(LTxt1);
    textos->addWidget(Ltxt2);
    textos->addWidget(L4);
    topo->addLayout(textos, 1);
    raiz->addLayout(topo);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtnProsseguir);
    botoes->addWidget(BtnRestart);
    botoes->addWidget(BtnSairSemGravar);
    raiz->addLayout(botoes);
    // With the width fixed, longer wrapped texts can only make the dialog taller.
    setFixedWidth(620);

    // Any value other than ModuloDoGerador gets the processor's restart code. The lambda below
    // copies the number, since this local ends with the constructor.
    const int reinicio = Programa == ModuloDoGerador ? rfReiniciarGerador : rfReiniciarProcessador;
    connect(BtnProsseguir, &QPushButton::clicked, this, [this] {
        pergunta(QStringLiteral("Ignorar erro de processamento e continuar no ") + NomeDoPrograma + QStringLiteral("?"),
                 rfProsseguir);
    });
    connect(BtnRestart, &QPushButton::clicked, this, [this, reinicio] {
        pergunta(QStringLiteral("Tentar reiniciar o ") + NomeDoPrograma +
                     QStringLiteral("?\r\n(pode ser que alguns dados sejam perdidos no processo)"),
                 reinicio);
    });
    connect(BtnSairSemGravar, &QPushButton::clicked, this, [this] {
        pergunta(QStringLiteral("Abandonar os dados e fechar o ") + NomeDoPrograma + QStringLiteral("?"), rfSair);
    });
}

// Replaces the earlier text, adding the parentheses itself: "falha de teste" is shown as "(falha
// de teste)", and an empty message as "()".
void TFExitProcDados::DefineErro(const QString& texto) {
    Lerr->setText(QStringLiteral("(") + texto + QStringLiteral(")"));
}

// Any answer but Yes leaves the dialog open and its result untouched, so the user can pick another
// button.
void TFExitProcDados::pergunta(const QString& texto, int resultado) {
    if (Servicos().MensagemDlg(texto, mtConfirmation, mbYes | mbNo | mbCancel) == mrYes) done(resultado);
}

// mrNone and mrCancel both count as no choice made, so a code passed to pergunta must differ from
// them.
void TFExitProcDados::closeEvent(QCloseEvent* e) {
    // Only the three buttons end the dialog: the user must say how the program goes on.
    if (result() == mrNone || result() == mrCancel)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

// QDialog calls this for Escape; the empty body keeps that key from ending the dialog without a
// choice.
void TFExitProcDados::reject() {}

int MostraFalhaDeProcessamento(uint8_t Programa, const std::exception& excecao) {
    QString texto;
    MensagemDaExcecao(excecao, texto);
    // The active window may be null, in which case the dialog simply has no parent.
    TFExitProcDados d(Programa, QApplication::activeWindow());
    d.DefineErro(texto);
    // Starts from the value closeEvent treats as unanswered.
    d.setResult(mrNone);
    return ExecutaModal(d);
}
