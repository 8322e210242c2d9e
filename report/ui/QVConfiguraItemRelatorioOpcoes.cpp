// The option pages of the item kinds and their handlers.
#include "report/ui/QVConfiguraItemRelatorio.h"

void TFConfiguraItemRelatorio::MontaPaginasDeOpcoes() {}

void TFConfiguraItemRelatorio::CarregaItemTexto(tItemLaudo* Item, uint8_t Modo) { CriaItemCopia(Item, Modo); }

void TFConfiguraItemRelatorio::CarregaItemTabela(tItemLaudo* Item, uint8_t Modo) { CriaItemCopia(Item, Modo); }
