#pragma once
// Items a window test registers for itself, beside the report configuration's.
#include "report_items/core/Qv_ItensLaudo.h"

#include <algorithm>
#include <memory>
#include <vector>

// Takes the test's own items out of the context's list of every item. The report configuration's items stay: the
// configuration outlives the test and takes them out itself when it goes, and a later test reads them.
template <class T> void RetiraItensDeTeste(tContextoDosItens& Contexto, const std::vector<std::unique_ptr<T>>& Itens) {
    std::erase_if(Contexto.TodosOsItens, [&Itens](const tItemLaudo* i) {
        return std::any_of(Itens.begin(), Itens.end(), [i](const auto& p) { return p.get() == i; });
    });
}
