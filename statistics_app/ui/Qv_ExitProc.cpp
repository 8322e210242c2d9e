/*
 * Shows an unexpected error and returns the user's choice as a number. MostraErroInesperado turns
 * the exception into text, runs the dialog modally and returns its result. Each visible button
 * asks for confirmation first and calls done() with its answer only on Yes; otherwise the dialog
 * stays open. Since reject() and closeEvent() are blocked, the user has to pick one of the
 * buttons. The free functions at the top build the labels and buttons and ask the confirmations.
 */
#include "statistics_app/ui/Qv_ExitProc.h"

#include "base/core/Excecoes.h"
#include "base/ui/BaseJanelas.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "statistics_app/core/Recuperacao.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>

// Works on a copy, because replace() changes the string in place. "a\r\nb" becomes "a\nb"; a "\n"
// standing alone is left as it is.
QString QuebrasDeLinha(const QString& Texto) {
    QString t = Texto;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// No, Cancel and any other answer count as false, so only an explicit Yes lets a button end its
// dialog.
bool ConfirmaNoErro(const QString& Pergunta) {
    return MensagemDlg(Pergunta, mtConfirmation, mbYes | mbNo | mbCancel, 0) == mrYes;
}

// The parent owns the button, so nobody deletes it by hand. Caption and hint both pass through
// QuebrasDeLinha, and the minimum height leaves room for captions of two lines.
QPushButton* BotaoDoErro(QWidget* pai, const char* nome, const QString& legenda, const QString& dica) {
    auto* b = new QPushButton(QuebrasDeLinha(legenda), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(QuebrasDeLinha(dica));
    b->setMinimumHeight(44);
    return b;
}

QLabel* RotuloDoErro(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    return l;
}

TFExitProc::TFExitProc(QWidget* Pai, TArquivoDoOrvan* Arquivo) : QDialog(Pai), arquivo_(Arquivo) {
    setObjectName(QStringLiteral("FExitProc"));
    setWindowTitle(QStringLiteral("  Erro inesperado durante processamento dos dados"));
    setModal(true);
    ImageAlerta = new QLabel(this);
    ImageAlerta->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    L1 = RotuloDoErro(this, "L1", QStringLiteral("Falha de processamento!"));
    QFont negrito = L1->font();
    negrito.setBold(true);
    // Scales the heading from the label's current font, so it follows the system's size: 10 points
    // become 13.
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    L1->setFont(negrito);
    // RotuloDoErro turns wrapping on. The heading must stay on one line, because it shares its row
    // with Lerr, which takes the remaining width and wraps.
    L1->setWordWrap(false);
    Lerr = RotuloDoErro(this, "Lerr", QString());
    L2 = RotuloDoErro(
        this, "L2",
        QStringLiteral("O Orvan Vivo encontrou uma situação inesperada e interrompeu o processamento porque "
                       "não identificou adequadamente a razão do erro ocorrido."));
    L3 = RotuloDoErro(
        this, "L3",
        QStringLiteral("Pode ser que este problema não altere os cálculos ou a forma como os relatórios são "
                       "gerados a partir deste momento, mas é recomendável fechar o Orvan Vivo e iniciá-lo "
                       "novamente. "));
    L4 = RotuloDoErro(this, "L4", QStringLiteral("O que deseja fazer?"));

    BtnProsseguir =
        BotaoDoErro(this, "BtnProsseguir", QStringLiteral("Fechar esta janela e  \r\ncontinuar no Orvan Vivo"),
                    QStringLiteral("Ignorar este erro de processamento e continuar usando o Orvan Vivo.\r\n"
                                   "Pode ser que o programa apresente alguma instabilidade."));
    BtnRestart =
        BotaoDoErro(this, "BtnRestart", QStringLiteral("Tentar reiniciar Orvan\r\ncom dados atuais"),
                    QStringLiteral("Tentar preservar os dados atualmente na planilha e nos laudos (se houver) e\r\n"
                                   "reiniciar o Orvan Vivo e carregar os dados preservados.\r\n"
                                   "Atenção: pode ser que alguns dados não possam ser preservados."));
    BtnGravarSair =
        BotaoDoErro(this, "BtnGravarSair", QStringLiteral("Gravar dados atuais\r\ne fechar Orvan Vivo"),
                    QStringLiteral("Tentar gravar os dados atualmente na planilha e nos laudos (se houver) e\r\n"
                                   "fechar o Orvan Vivo.   "));
    BtnSairSemGravar =
        BotaoDoErro(this, "BtnSairSemGravar", QStringLiteral("Sair do Orvan Vivo  \r\nsem salvar dados  "),
                    QStringLiteral("Fechar o Orvan Vivo sem salvar os dados atuais.\r\n"
                                   "Atenção: os dados atuais serão perdidos."));
    BtnTeste = new QPushButton(QStringLiteral("Teste"), this);
    BtnTeste->setObjectName(QStringLiteral("BtnTeste"));
    BtnTeste->hide();

    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(ImageAlerta, 0, Qt::AlignTop);
    auto* titulos = new QVBoxLayout;
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(L1);
    // The error's own text stands 16 pixels right of the heading.
    linha1->addSpacing(16);
    linha1->addWidget(Lerr, 1);
    titulos->addLayout(linha1);
    titulos->addWidget(L2);
    titulos->addWidget(L3);
    cabeca->addLayout(titulos, 1);
    auto* botoes = new QGridLayout;
    botoes->addWidget(BtnProsseguir, 0, 0);
    botoes->addWidget(BtnRestart, 0, 1);
    botoes->addWidget(BtnGravarSair, 1, 0);
    botoes->addWidget(BtnSairSemGravar, 1, 1);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cabeca);
    tudo->addWidget(L4);
    tudo->addLayout(botoes);
    resize(620, 300);

    // done() closes the dialog and makes erPermanecer the result of the modal run. The handlers
    // for restarting and quitting work the same way with their own codes.
    connect(BtnProsseguir, &QPushButton::clicked, this, [this] {
        if (ConfirmaNoErro(QStringLiteral("Ignorar erro de processamento e continuar no Orvan?"))) done(erPermanecer);
    });
    connect(BtnRestart, &QPushButton::clicked, this, [this] {
        if (ConfirmaNoErro(
                QStringLiteral("Tentar reiniciar com dados atuais?\r\n(pode ser que alguns dados sejam perdidos "
                               "no processo)")))
            done(erReiniciar);
    });
    connect(BtnGravarSair, &QPushButton::clicked, this, [this] {
        MensagemDlg(QStringLiteral("   É altamente recomendável gravar os dados em arquivo com nome diferente "
                                   "daquele que\r\n   estava em uso para preservar os dados anteriores no caso dos "
                                   "dados atuais estarem corrompidos    "),
                    mtInformation, mbOK, 0);
        // Without a project file there is nothing to save and the step is skipped. The question
        // about leaving follows in either case, so a user who gave up on saving can still answer
        // No and return to the dialog.
        if (arquivo_) arquivo_->GravaComo();
        if (MensagemDlg(QStringLiteral("    Sair do Orvan Vivo?   "), mtInformation, mbYes | mbNo | mbCancel, 0) ==
            mrYes)
            done(erSair);
    });
    connect(BtnSairSemGravar, &QPushButton::clicked, this, [this] {
        if (ConfirmaNoErro(QStringLiteral("Abandonar os dados e fechar o Orvan Vivo?"))) done(erSair);
    });
    connect(BtnTeste, &QPushButton::clicked, this, [] { throw EAssertionFailed(QStringLiteral("Erro forçado")); });
}

void TFExitProc::DefineTextoDoErro(const QString& Texto) {
    // The parentheses are part of the label, so an empty text shows as "()".
    Lerr->setText(QStringLiteral("(") + Texto + QStringLiteral(")"));
}

// QDialog calls this for Escape, and the empty body keeps the dialog open. The buttons are not
// affected, because they call done() directly.
void TFExitProc::reject() {}

// Ignoring the event makes Qt keep the window open. The base class is not called, so its own
// closing steps do not run.
void TFExitProc::closeEvent(QCloseEvent* e) { e->ignore(); }

// The dialog lives on the stack and takes its child controls with it on return, so only the
// numeric answer leaves this function.
int MostraErroInesperado(QWidget* Pai, TArquivoDoOrvan* Arquivo, std::exception_ptr Excecao) {
    TFExitProc dialogo(Pai, Arquivo);
    QString texto;
    MensagemDaExcecao(Excecao, texto);
    dialogo.DefineTextoDoErro(texto);
    // Starts from a value that is none of the buttons' answers; done() in a button's handler
    // replaces it.
    dialogo.setResult(mrNone);
    return ExecutaModal(dialogo);
}
