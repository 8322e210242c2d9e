#pragma once
// The statistics program's statistical mode and the automatic sanitation chosen for each mode. The program's
// context holds the one instance; the layers below read it through what the program hands them, and the database
// programs, which have no mode, hand them none.
#include "base/core/QvBase.h"

#include <cstdint>

struct tModalidadeDoOrvan {
    tObjModalidadeEstatistica ModalidadeEstatistica;
    // Sanitation of the inferential (I) and the descriptive (D) mode: done by itself, and told to the user.
    uint8_t SaneamentoAutomaticoI = 0, SaneamentoAutomaticoD = 0;
    uint8_t InformaSaneamentoI = 0, InformaSaneamentoD = 0;

    // The current mode's choices: the inferential mode's under it, the descriptive mode's otherwise.
    uint8_t SaneamentoAutomaticoAtivo() const;
    uint8_t InformaSaneamentoAutomatico() const;
};
