#pragma once
// State of the statistics main window that the lower layers read. The main window sets it; until the main
// window exists these are the values at start.
#include <cstdint>

class TCustomIniFile;

// 1 while the open spreadsheet may be changed; the lock command clears it with the grid's Editavel.
extern uint8_t PlanilhaEditavel;
// Create the homogenised-value column automatically (section "OrvanVIZI", key "CrVH", default true).
extern bool CriarValorHomogeneizadoAutomaticamente;
// Set while the main window saves a recovery copy after an unexpected error: the native writer then shows
// no progress window and no creation-failure message.
extern uint8_t GravandoCopiaDeRecuperacao;

// Puts the three values above back to their values at start.
void ReiniciaServicosOrvan();

// Reads "CrVH" of section "OrvanVIZI" (as the main window does when it is created).
void LeCriarValorHomogeneizadoAutomaticamente(const TCustomIniFile& Ini);
