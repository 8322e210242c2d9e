#pragma once
// What the regression layer asks of the report items and the report configuration, which sit above it: hooks
// that the program's start-up installs. An unset hook does nothing in tests and tools, where the regression
// layer runs alone; under a running program it is an error of the start-up (base/core/Ligacoes.h).
#include "base/core/Troca.h"

#include <cstdint>
#include <functional>

namespace relatorio {

// Kind numbers of the report items the best-models window prints.
inline constexpr int ItemMelhoresModelos = 6;
inline constexpr int ItemModelo = 11;
// Kind number of the sample data table, which the main window prints from the whole sheet.
inline constexpr int ItemTabelaDaAmostra = 3;

// Sets the estimate statistic (0 median, 1 mean, 2 mode) of every model and value-formation item and stores
// their settings.
void DefineEstimativaNosItens(uint8_t Estatistica);
// Prepares the included report items of the statistical mode.
void PreparaItensDoRelatorio(uint8_t Modalidade);
// Opens the item dialog in its print-or-export mode for the item of that kind; nothing when there is none.
void ImprimeOuExportaItem(int Tipo);
// The item dialog's print-or-export entry is registered: the commands that lead to it are offered only then.
bool ImprimeOuExportaItemDisponivel();
// The same in the given statistical mode (0 inferential, 1 descriptive) instead of the current one.
void ImprimeOuExportaItem(int Tipo, uint8_t Modo);
// Whether the report configuration has an item of that kind (false without a report layer).
bool ExisteItem(int Tipo);

// The hooks that reach the report items through the program's working state (its start-up installs them).
struct tServicosDeRelatorio {
    std::function<void(uint8_t)> DefineEstimativaNosItens;
    std::function<void(uint8_t)> PreparaItensDoRelatorio;
};
// Replaces the hooks (the report layer at start-up; tests record the calls) until the returned guard goes, which
// puts the previous ones back.
TTroca<tServicosDeRelatorio> DefineServicosDeRelatorio(tServicosDeRelatorio Servicos);
const tServicosDeRelatorio& ServicosDeRelatorio();

// The hooks that reach the item dialog (the main window installs them): the dialog's print-or-export entry in the
// current mode or in the one given, and whether a kind has an item. Kept apart from the hooks above, which have
// another owner.
struct tServicosDeItensDoRelatorio {
    std::function<void(int Tipo, uint8_t Modo)> ImprimeOuExportaItemNoModo;
    std::function<bool(int Tipo)> ExisteItem;
    std::function<void(int Tipo)> ImprimeOuExportaItem;
};
TTroca<tServicosDeItensDoRelatorio> DefineServicosDeItensDoRelatorio(tServicosDeItensDoRelatorio Servicos);
const tServicosDeItensDoRelatorio& ServicosDeItensDoRelatorio();

} // namespace relatorio
