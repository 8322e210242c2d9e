#pragma once
// Which messages say that the program is broken, and how the tools built with the tests that are no test binary
// (the probe, the benchmarks, the record sheet host) treat them. A critical or fatal message of ours (an interface
// used while not installed, a rule without its command) is such a message; Qt's own messages (categories "qt.*")
// speak of the platform and keep their usual handling.
#include <QAtomicInt>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>

inline bool EhMensagemCriticaNossa(QtMsgType Tipo, const QMessageLogContext& Contexto) {
    if (Tipo != QtCriticalMsg && Tipo != QtFatalMsg) return false;
    return !(Contexto.category && qstrncmp(Contexto.category, "qt.", 3) == 0);
}

// How a test or a tool reports one; the probe tests look for these words on the probe's error channel.
inline const char* RotuloDaMensagemCritica(QtMsgType Tipo) {
    return Tipo == QtFatalMsg ? "mensagem fatal: " : "mensagem crítica: ";
}

// A tool's exit code after a critical message of ours, whatever its own work said: a fault of the software, apart
// from the codes its commands give for wrong input.
inline constexpr int CodigoDeFalhaPorMensagemCritica = 70;

namespace mensagens_criticas_da_ferramenta {

struct tEstado {
    QtMessageHandler anterior = nullptr;
    QAtomicInt recebidas;
};

inline tEstado& Estado() {
    static tEstado e;
    return e;
}

inline void Trata(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Mensagem) {
    if (!EhMensagemCriticaNossa(Tipo, Contexto)) {
        if (Estado().anterior) Estado().anterior(Tipo, Contexto, Mensagem);
        return;
    }
    // Printed at once and whole: after a fatal message Qt ends the program as soon as this returns.
    Estado().recebidas.ref();
    std::fprintf(stderr, "%s%s\n", RotuloDaMensagemCritica(Tipo), qUtf8Printable(Mensagem));
    std::fflush(stderr);
}

} // namespace mensagens_criticas_da_ferramenta

// Installed by the tool's main before anything of ours runs: from then on every critical message of ours is
// printed under its label and counted.
inline void InstalaContagemDeMensagensCriticas() {
    mensagens_criticas_da_ferramenta::Estado().anterior =
        qInstallMessageHandler(&mensagens_criticas_da_ferramenta::Trata);
}

inline int MensagensCriticasRecebidas() { return mensagens_criticas_da_ferramenta::Estado().recebidas.loadAcquire(); }

// The exit code of a tool whose own work ended with Codigo: a run in which a critical message of ours came failed,
// and says so on the error channel.
inline int CodigoDeSaidaComMensagensCriticas(const char* Ferramenta, int Codigo) {
    const int recebidas = MensagensCriticasRecebidas();
    if (recebidas == 0) return Codigo;
    std::fprintf(stderr, "%s: %d mensagem(ns) crítica(s): a execução falhou\n", Ferramenta, recebidas);
    return CodigoDeFalhaPorMensagemCritica;
}
