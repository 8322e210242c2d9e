#pragma once
// The statistics program's start-up: the one place where the program installs what its layers leave to it (the
// services to the user, the report layer's hooks in the regression layer) and registers, by name, every
// interface and hook the program needs, so that the wiring test and the probe read the list from here.
#include "statistics_app/ui/ServicosDaJanela.h"

#include <functional>

class TFOrvan;

// The forms the program makes right after its main window, each reading its settings as it is created; Passo
// runs once per report item made (the splash window's load bar).
void CriaFormulariosDaPartida(const std::function<void()>& Passo = {});

class TInicioDoOrvan {
public:
    // Installs the services before any window and marks the program as running.
    TInicioDoOrvan();
    // Takes back what it installed.
    ~TInicioDoOrvan();
    TInicioDoOrvan(const TInicioDoOrvan&) = delete;
    TInicioDoOrvan& operator=(const TInicioDoOrvan&) = delete;

    // Once the main window and the report forms exist: connects the report layer to the layers below it.
    void LigaJanela(TFOrvan& Janela);

private:
    TServicosOrvan servicos_;
    TServicos* anteriores_ = nullptr;
};
