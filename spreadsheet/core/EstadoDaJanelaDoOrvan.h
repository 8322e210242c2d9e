#pragma once
// What the statistics program's main window states about itself that the dialogs and the file writer below it
// read. The program's context holds the one instance and the window keeps it current; the layers below take it from
// their caller, and the database programs, which have no such window, hand them none: none reads as the values
// here, the window's at start.
#include <cstdint>

class TCustomIniFile;

struct tEstadoDaJanelaDoOrvan {
    // 1 while the open spreadsheet may be changed; the lock command clears it with the grid's Editavel.
    uint8_t PlanilhaEditavel = 1;
    // Create the homogenised-value column automatically (section "OrvanVIZI", key "CrVH", default true).
    bool CriarValorHomogeneizadoAutomaticamente = true;
    // Set while the main window saves a recovery copy after an unexpected error: the native writer then shows
    // no progress window and no creation-failure message.
    uint8_t GravandoCopiaDeRecuperacao = 0;

    // Reads "CrVH" of section "OrvanVIZI" (as the main window does when it is created).
    void LeCriarValorHomogeneizadoAutomaticamente(const TCustomIniFile& Ini);
};

// What a reader handed Janela reads: the window's state, or the values at start when it has no window.
const tEstadoDaJanelaDoOrvan& EstadoOuInicial(const tEstadoDaJanelaDoOrvan* Janela);
