#pragma once
// The links the statistics program installs on its report items' context, answered as the program answers them
// with no criteria table chosen and the best-models window closed. A test that makes items installs these on its
// own context and then sets the ones it reads; a link it leaves unset fails it.
#include "report_items/core/ContextoDosItens.h"

#include <QString>

inline void LigaContextoDosItensDeTeste(tContextoDosItens& Contexto) {
    Contexto.NormaSelecionada = [] { return QString(); };
    Contexto.LayoutDosMelhoresModelos = [](tLayoutDosMelhoresModelos&) { return false; };
}
