#pragma once
// What the updater must have installed once it runs: the services to the user.
#include "base/core/Servicos.h"
#include "tests/tools/LigacoesDoPrograma.h"

inline QList<tLigacao> LigacoesDoAtualizador() {
    return {{QStringLiteral("servicos"), [] { return ServicosInstalados(); }}};
}
