#pragma once
// The statistics program's start-up: the one place where the program installs what its layers leave to it (the
// services to the user, the report layer's hooks in the regression layer), each built whole from the program's
// context when the start-up is made and owned by it.
#include "base/core/Troca.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "statistics_app/ui/ServicosDaJanela.h"

#include <functional>

class TFOrvan;
struct TContextoDoOrvan;

// The forms the program makes right after its main window, each reading its settings as it is created; the report
// configuration makes its items on the context's. Passo runs once per report item made (the splash window's load
// bar).
void CriaFormulariosDaPartida(TContextoDoOrvan& Contexto, const std::function<void()>& Passo = {});

class TInicioDoOrvan {
public:
    // Installs the services before any window, connects the report layer to the layers below it on Contexto
    // (which outlives it) and marks the program as running.
    explicit TInicioDoOrvan(TContextoDoOrvan& Contexto);
    // Takes back what it installed.
    ~TInicioDoOrvan();
    TInicioDoOrvan(const TInicioDoOrvan&) = delete;
    TInicioDoOrvan& operator=(const TInicioDoOrvan&) = delete;

    // Once the main window exists: the services show their windows over it.
    void LigaJanela(TFOrvan& Janela);

private:
    TServicosOrvan servicos_;
    TTroca<TServicos*> servicosInstalados_;
    TTroca<relatorio::tServicosDeRelatorio> relatorio_;
};
