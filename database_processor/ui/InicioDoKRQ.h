#pragma once
// The processor's start-up: the one place where it installs what the layers below leave to it (the services to
// the user) and registers, by name, every interface it needs, so that the wiring test and the probe read the
// list from here.
#include "base/ui/ServicosJanelas.h"

class TFormKRQ;

// Names the running application as the processor: the name its settings folder is kept under.
void NomeiaAplicacaoKRQ();

class TInicioDoKRQ {
public:
    // Installs the services before any window and marks the program as running.
    TInicioDoKRQ();
    ~TInicioDoKRQ();
    TInicioDoKRQ(const TInicioDoKRQ&) = delete;
    TInicioDoKRQ& operator=(const TInicioDoKRQ&) = delete;

private:
    TServicosJanelas servicos_;
    TServicos* anteriores_ = nullptr;
};
