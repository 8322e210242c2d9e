// Recovery after an unexpected error: the two alternating error dialogs, the recovery copy, the restart through
// the restarter and the notice shown by the restarted program.
#include "base/ui/QvImagens.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "statistics_app/core/LinhaDeComando.h"
#include "statistics_app/core/Recuperacao.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvReset.h"
#include "statistics_app/ui/Qv_ExitProc.h"
#include "statistics_app/ui/Qv_ExitProcAlternativa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThread>

void TFOrvan::TrataExcecao(std::exception_ptr Excecao) {
    if (ProximaExcecaoPrincipal) {
        ProximaExcecaoPrincipal = false;
        // The dialog comes back until the user stays or the window really closed: a failed copy or a refused
        // close leaves every choice open again.
        for (;;) {
            const int r = MostraErroInesperado(this, arquivo_.get(), Excecao);
            if (r == erReiniciar) {
                if (GravaCopiaDeRecuperacao() && FechaEReinicia(CopiaDeRecuperacao)) return;
            } else if (r == erSair) {
                if (close()) return;
            } else {
                return;
            }
        }
    }
    ProximaExcecaoPrincipal = true;
    const int r = MostraErroDeRecuperacao(this, Excecao);
    if (r == erReiniciar) {
        FechaEReinicia(ArquivoNenhum);
    } else if (r == erSair) {
        close();
    }
}

bool TFOrvan::GravaCopiaDeRecuperacao() {
    CopiaDeRecuperacao.clear();
    const QString nome = NomeDaCopiaDeRecuperacao(PastaDeRecuperacao(), Estado().NomeDoArquivoAtual,
                                                  [](const QString& n) { return ArquivoExiste(n); });
    bool gravou = false;
    Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao = 1;
    try {
        gravou = arquivo_->GravaArquivo(nome);
    } catch (...) {
        // This runs inside the error handler: a save that raises is a copy that could not be made, and the
        // dialog offers the other choices again.
        gravou = false;
    }
    Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao = 0;
    if (!gravou) return false;
    // A restarter that cannot run is found out before the window closes: the copy stays where it is and the
    // dialog offers the other choices again.
    if (MostraReiniciadorIndisponivel(this)) return false;
    CopiaDeRecuperacao = nome;
    return true;
}

bool TFOrvan::FechaEReinicia(const QString& Arquivo) {
    // The program must not end between the close and the restart window: the restarter is started from that
    // window once the main window is gone.
    const bool sairAoFechar = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const bool fechou = close();
    if (fechou) ReiniciaComArquivo(this, Arquivo);
    QGuiApplication::setQuitOnLastWindowClosed(sairAoFechar);
    // The program ends here, even when the restart window had to say why the restarter did not start.
    if (fechou && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
    return fechou;
}

void TFOrvan::MostraAvisoDeDadosRecuperados() {
    if (!DadosRecuperados) return;
    // Cleared first: the command-state update runs again while the notice waits for its button.
    DadosRecuperados = false;
    const QString pasta = QDir::toNativeSeparators(QFileInfo(Argumentos.value(0).trimmed()).absolutePath());
    MensagemFormatadaComCampos(
        QStringLiteral("   Planilha com dados recuperados"),
        QStringLiteral("{\\rtf1\\ansi Os dados desta planilha foram recuperados após reiniciar o {\\b Orvan Vivo}."
                       "\\par\\par As planilhas com dados recuperados são guardadas na pasta\\par "
                       "{\\b [xx_CAMPO_xx]}\\par\\par É recomendável gravar esta planilha com outro nome para "
                       "preservar estes dados.\\par}"),
        800, tiInfo, {QStringLiteral("Ok, compreendido")}, 0, {mrOk}, &FImagens()->bmps(), {504}, true, {pasta});
}
