#pragma once
// A value inside an object that may go before the guard that replaced it: the forms and holders the process makes
// on first use are freed at its end or by a test starting over, in either order with the window that installed
// its hooks in them. While the object lives, the guard puts back the value it found when it goes; once the object
// is gone, there is nothing to put back.
#include "base/core/Troca.h"

#include <QObject>
#include <QPointer>
#include <utility>

template <class T> class [[nodiscard]] TTrocaNoObjeto {
public:
    // Guards nothing (a member not yet installed).
    TTrocaNoObjeto() = default;
    // Alvo is a member of Dono.
    TTrocaNoObjeto(QObject& Dono, T& Alvo, T Novo) : dono_(&Dono), troca_(Alvo, std::move(Novo)) {}
    TTrocaNoObjeto(TTrocaNoObjeto&&) = default;
    TTrocaNoObjeto& operator=(TTrocaNoObjeto&& Outra) {
        if (this != &Outra) {
            Restaura();
            dono_ = Outra.dono_;
            troca_ = std::move(Outra.troca_);
        }
        return *this;
    }
    ~TTrocaNoObjeto() { Restaura(); }

    // Puts the value found back now, if its object still lives; the guard then guards nothing.
    void Restaura() {
        if (dono_)
            troca_.Restaura();
        else
            troca_.Esquece();
    }

private:
    QPointer<QObject> dono_;
    TTroca<T> troca_;
};

// Replaces Alvo, a member of Dono, by Novo until the returned guard goes.
template <class T, class U> TTrocaNoObjeto<T> TrocaNoObjeto(QObject& Dono, T& Alvo, U&& Novo) {
    return TTrocaNoObjeto<T>(Dono, Alvo, T(std::forward<U>(Novo)));
}
