// Every activation of the main window looks for the exchange file in the user's private folder: the tests of
// this binary use a folder of their own, emptied before each test, so that no test takes records that a real
// database processor (or another test) left there.
#include "base/core/ArquivoDeTroca.h"
#include "platform/arquivos/Arquivos.h"
#include "tests/tools/AjudaDeTeste.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const bool registrado = ajuda_de_teste::RegistraReinicio([] {
    static QTemporaryDir pasta;
    DefinePastaPrivadaDoUsuario(pasta.filePath(QStringLiteral("privada")));
    QFile::remove(ArquivoDeTroca());
});

} // namespace
