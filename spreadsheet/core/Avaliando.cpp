/*
 * Empties the appraised property's list of variable values, leaving its description untouched.
 */
#include "base/core/QvBase.h"
#include "spreadsheet/core/ConversoesPlanilha.h"

void planilha::EsvaziaCaracteristicasDoAvaliando() { CaracteristicasDoAvaliando.clear(); }
