#pragma once
// The links the statistics program installs on its report items' context, answered as the program answers them
// with a spreadsheet never saved, no model search, no criteria table chosen and no technical summary. A test that
// makes items installs these on its own context and then sets the ones it reads; a link it leaves unset fails it.
#include "report_items/core/ContextoDosItens.h"

#include <QString>

inline void LigaContextoDosItensDeTeste(tContextoDosItens& Contexto) {
    Contexto.NormaSelecionada = [] { return QString(); };
    Contexto.ArquivoDeDados = [] { return QString(); };
    Contexto.ResumoTecnico = [] { return static_cast<DocumentoRico*>(nullptr); };
    Contexto.PesquisaDeModelos = [] { return static_cast<TPesquisa*>(nullptr); };
    Contexto.LayoutDosMelhoresModelos = [](tLayoutDosMelhoresModelos&) { return false; };
}
