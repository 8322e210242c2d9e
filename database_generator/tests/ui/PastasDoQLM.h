#pragma once
// A program folder and a user folder of their own for a test that starts the generator as its main does, set for
// as long as the object lives and thrown away with it.
#include "platform/arquivos/Arquivos.h"

#include <QTemporaryDir>

struct PastasDoQLM {
    QTemporaryDir programa, usuario;
    PastasDoQLM() {
        DefinePastaDoPrograma(programa.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(usuario.path() + QLatin1Char('/'));
    }
    ~PastasDoQLM() {
        DefinePastaDeConfiguracaoDoUsuario(QString());
        DefinePastaDoPrograma(QString());
    }
    PastasDoQLM(const PastasDoQLM&) = delete;
    PastasDoQLM& operator=(const PastasDoQLM&) = delete;
};
