/*
 * Decides from the environment whether a window can be opened, builds the text to show when it
 * can't, and lets a guard object turn a fatal Qt message into that text and a plain exit. The
 * guard hands its text and the previous handler to the handler function through two file-level
 * variables, so guards must not overlap.
 */
#include "maintenance/core/SemTela.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QString mensagemDaGuarda;
QtMessageHandler tratadorAnterior = nullptr;

void trataDuranteACriacao(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Texto) {
    // A fatal message never returns: Qt aborts right after it. This one is the platform that could not start.
    if (Tipo == QtFatalMsg) {
        EscreveMensagemSemTela(mensagemDaGuarda);
        // _Exit runs no destructors or exit handlers, so nothing touches the half-built
        // application; it need not flush streams either, hence the explicit flush in
        // EscreveMensagemSemTela.
        std::_Exit(SaidaSemTela);
    }
    if (tratadorAnterior) tratadorAnterior(Tipo, Contexto, Texto);
}

} // namespace

bool AmbienteComTela() {
    // A variable that is set but empty counts as absent; one non-empty name is enough.
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variavel)) return true;
    return false;
}

QString MensagemSemTela(const QString& Programa, const QString& LinhaSemJanela) {
    QString texto = Programa + QStringLiteral(" precisa de uma janela, e não há tela gráfica disponível "
                                              "(DISPLAY ou WAYLAND_DISPLAY).\n");
    if (!LinhaSemJanela.isEmpty()) texto += LinhaSemJanela + u'\n';
    return texto;
}

void EscreveMensagemSemTela(const QString& Mensagem) {
    std::fputs(Mensagem.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

TGuardaDaTela::TGuardaDaTela(const QString& Mensagem) {
    mensagemDaGuarda = Mensagem;
    tratadorAnterior = qInstallMessageHandler(trataDuranteACriacao);
}

TGuardaDaTela::~TGuardaDaTela() {
    qInstallMessageHandler(tratadorAnterior);
    tratadorAnterior = nullptr;
}
