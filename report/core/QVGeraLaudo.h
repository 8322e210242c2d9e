#pragma once
// The report writer: empties a report document, gives it the configured header, footer and page, and has
// every item included for the statistical mode write itself, in the configuration's order, inside the
// report's own bookmark. And the preparation of the items after a model is chosen.
#include <cstdint>

class TConfiguracaoRelatorio;
class TEditorLaudo;
struct tContextoDosItens;

// Modo: 0 inferential, 1 descriptive. False when the items' context has no fitted model (the document is
// untouched) or when the last item attempted failed; an item's failure never leaves the routine.
bool GeraLaudo(const tContextoDosItens& Contexto, TEditorLaudo* Editor, uint8_t Modo);
// Runs the preparation step of every item of Configuracao included for the mode; an error passes to the caller
// after the progress window is closed.
void PreparaItensDoRelatorio(const TConfiguracaoRelatorio& Configuracao, uint8_t Modo);
