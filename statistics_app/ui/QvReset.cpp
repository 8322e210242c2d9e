#include "statistics_app/ui/QvReset.h"

#include "base/core/Servicos.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/processos/Processos.h"
#include "statistics_app/core/Recuperacao.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/Qv_ExitProc.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

const QString NomeDoReiniciador = QStringLiteral("ReiniciarOrvanVizi.exe");

QString textoDeFalha(const QString& Motivo) {
    return QStringLiteral("Não é possível reiniciar o Orvan Vivo.") + Motivo + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Pressione qualquer tecla para fechar esta janela");
}

QString textoDeExecucao(int Codigo) {
    return textoDeFalha(QStringLiteral("\r\nAplicativo [") + NomeDoReiniciador +
                        QStringLiteral("] não pôde ser executado [") + QString::number(Codigo) + QStringLiteral("]"));
}

} // namespace

TFReset::TFReset(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FReset"));
    setWindowTitle(QStringLiteral("Orvan Vivo"));
    setModal(true);
    resize(460, 130);
    LabelMsg = new QLabel(QStringLiteral("Reiniciando Orvan Vivo...."), this);
    LabelMsg->setObjectName(QStringLiteral("LabelMsg"));
    LabelMsg->setGeometry(12, 50, 436, 24);
}

void TFReset::MostraErro(const QString& Texto) {
    Erro = true;
    LabelMsg->setText(QuebrasDeLinha(Texto));
    LabelMsg->setGeometry(LabelMsg->x(), 6, LabelMsg->width(), height() - 12);
    LabelMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TFReset::ImpedimentoDoReiniciador() const {
    const QFileInfo reiniciador(ProgramaReiniciador());
    if (!reiniciador.isFile())
        return textoDeFalha(QStringLiteral("\r\nNão foi encontrado o aplicativo [") + NomeDoReiniciador +
                            QStringLiteral("]"));
    // The system's code for a file it may not run.
    if (!reiniciador.isExecutable()) return textoDeExecucao(5);
    return {};
}

void TFReset::Reinicia() {
    Erro = false;
    Servicos().ProcessaMensagens();
    if (const QString impedimento = ImpedimentoDoReiniciador(); !impedimento.isEmpty()) {
        MostraErro(impedimento);
        return;
    }
    const QFileInfo reiniciador(ProgramaReiniciador());
    tInformacaoProcesso info;
    // The program and the file travel as arguments of their own: a path with blanks arrives whole and no shell
    // ever reads them.
    if (!ExecutaProgramaDesacoplado(reiniciador.fileName(), reiniciador.absolutePath(),
                                    ArgumentosDoReiniciador(QCoreApplication::applicationFilePath(), Arquivo), info)) {
        // Nothing finer than the failure itself is known here.
        MostraErro(textoDeExecucao(0));
        return;
    }
    Iniciado = true;
    done(mrCancel);
}

void TFReset::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The start waits for the window to be up, so that its text is seen and a failure can be read.
    if (ModoReinicio)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && ModoReinicio) Reinicia();
        });
}

void TFReset::keyPressEvent(QKeyEvent* e) {
    if (Erro) {
        done(mrOk);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Escape counts as any other key; without an error the window waits for the restarter.
void TFReset::reject() {
    if (Erro) done(mrOk);
}

bool ReiniciaComArquivo(QWidget* Janela, const QString& Arquivo) {
    TFReset janela(Janela);
    janela.DefineReinicio(Arquivo);
    ExecutaModal(janela);
    return janela.ReiniciadorIniciado();
}

bool MostraReiniciadorIndisponivel(QWidget* Janela) {
    TFReset janela(Janela);
    const QString impedimento = janela.ImpedimentoDoReiniciador();
    if (impedimento.isEmpty()) return false;
    janela.MostraErro(impedimento);
    ExecutaModal(janela);
    return true;
}
