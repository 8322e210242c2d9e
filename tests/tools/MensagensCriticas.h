#pragma once
// A critical or fatal message of ours fails the running test: such a message says that the program is broken
// (an interface used while not installed, a rule without its command), and in the build CI runs it would
// otherwise only be printed. Qt's own messages (categories "qt.*") keep their usual handling.
#include "tests/tools/MensagemCritica.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <utility>

class EsperaMensagemCritica;

namespace mensagens_criticas {

struct tEstado {
    QMutex trava;
    QtMessageHandler anterior = nullptr;
    // The innermost guard that expects a critical message, or none.
    EsperaMensagemCritica* esperada = nullptr;
};

inline tEstado& Estado() {
    static tEstado e;
    return e;
}

} // namespace mensagens_criticas

// While it lives, the critical messages that contain Trecho are the behaviour under test: they are kept, not
// failures. At its end, a test in which none came fails; any other critical message still fails the test.
class EsperaMensagemCritica {
public:
    explicit EsperaMensagemCritica(QString Trecho) : trecho_(std::move(Trecho)) {
        QMutexLocker l(&mensagens_criticas::Estado().trava);
        externa_ = mensagens_criticas::Estado().esperada;
        mensagens_criticas::Estado().esperada = this;
    }
    ~EsperaMensagemCritica() {
        {
            QMutexLocker l(&mensagens_criticas::Estado().trava);
            mensagens_criticas::Estado().esperada = externa_;
        }
        if (recebidas_.isEmpty()) ADD_FAILURE() << "nenhuma mensagem crítica com: " << trecho_.toStdString();
    }
    EsperaMensagemCritica(const EsperaMensagemCritica&) = delete;
    EsperaMensagemCritica& operator=(const EsperaMensagemCritica&) = delete;

    const QStringList& Recebidas() const { return recebidas_; }

    // Takes Mensagem if it is the one expected here (called under the lock).
    bool Aceita(const QString& Mensagem) {
        if (!Mensagem.contains(trecho_)) return false;
        recebidas_ << Mensagem;
        return true;
    }

private:
    QString trecho_;
    QStringList recebidas_;
    EsperaMensagemCritica* externa_ = nullptr;
};

namespace mensagens_criticas {

inline void Trata(QtMsgType Tipo, const QMessageLogContext& Contexto, const QString& Mensagem) {
    tEstado& e = Estado();
    if (EhMensagemCriticaNossa(Tipo, Contexto)) {
        bool esperada = false;
        if (Tipo == QtCriticalMsg) {
            QMutexLocker l(&e.trava);
            if (e.esperada) esperada = e.esperada->Aceita(Mensagem);
        }
        if (!esperada) ADD_FAILURE() << RotuloDaMensagemCritica(Tipo) << Mensagem.toStdString();
    }
    // Printed as always; after a fatal message Qt still ends the program.
    if (e.anterior) e.anterior(Tipo, Contexto, Mensagem);
}

} // namespace mensagens_criticas

// Installed by the main of every test binary, before any test runs.
inline void InstalaFalhaPorMensagemCritica() {
    mensagens_criticas::Estado().anterior = qInstallMessageHandler(&mensagens_criticas::Trata);
}
