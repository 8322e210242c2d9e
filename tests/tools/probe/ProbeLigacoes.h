#pragma once
// The start-ups' sub-command of the probe: one line per link of a program's list, "1" when it is installed now.
#include "tests/tools/LigacoesDoPrograma.h"

void ImprimeLigacoes(const QList<tLigacao>& Ligacoes);
// Runs the statistics program's start-up (windows built, never shown) and prints its links.
void LigacoesDaPartidaDoOrvan();
