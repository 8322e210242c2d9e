/*
 * Joins folder and name directly, so the folder must end with its separator.
 */
#include "base/core/ArquivoDeTroca.h"

#include "platform/arquivos/Arquivos.h"

QString ArquivoDeTroca() {
    const QString pasta = PastaPrivadaDoUsuario();
    return pasta.isEmpty() ? QString() : pasta + NomeDoArquivoDeTroca;
}
