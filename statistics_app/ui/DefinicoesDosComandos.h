#pragma once
// The one table of the statistics main window's commands: how each action reads, which keys run it, how it starts
// and what it does, by its typed id. The window makes its actions from it; menus, tool bars and pop-ups place them
// by id, and the command rules (RegrasDosComandos) enable, show and caption them by the same ids.
#include "statistics_app/core/ComandosDoOrvan.h"

#include <QKeyCombination>
#include <cstdint>
#include <optional>

class TFOrvan;

// Bits of tDefinicaoDeComando::Opcoes.
enum : uint8_t {
    ocMarcavel = 1,      // a check item
    ocOculto = 2,        // hidden until the window shows it
    ocAguardaRegras = 4, // its work is built but it starts disabled: the rules enable it once its object is there
    ocNaJanela = 8,      // its keys act anywhere in the window, also while no menu or bar shows it
    ocSubmenu = 16,      // the item of a submenu: the menus make it with the submenu; it runs nothing itself
    ocSemRotina = 32,    // works without a routine of its own (its check is its whole work)
};

struct tDefinicaoDeComando {
    tComandoOrvan Id;
    const char* Legenda = ""; // UTF-8, with its accelerator mark
    // Status tip and tool tip (UTF-8); none: no status tip, and the tool tip is the caption without its mark.
    const char* Dica = nullptr;
    QKeyCombination Atalho = {}, OutroAtalho = {};
    uint8_t Opcoes = 0;
    // What the command does. A command without one (and without ocSubmenu or ocSemRotina) is not built: it stays
    // disabled whatever the rules say.
    void (*Executa)(TFOrvan&) = nullptr;
    // An item of the cell menu that runs another command's routine is offered only while that command is built.
    std::optional<tComandoOrvan> Requer = std::nullopt;
};

// The table itself is TFOrvan::definicoes, the window's own (its rows name the window's private handlers), and
// TFOrvan::DefinicaoDoComando finds a row by its id.
