#pragma once
// The generator's start-up: the one place where the program installs what its layers leave to it (the services
// to the user, the screen's save and design-surface handlers, the handler of unexpected errors), owned by it.
#include "base/ui/Aplicacao.h"
#include "base/ui/ServicosJanelas.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFormQLM;
struct TContextoDoQLM;
class TCustomIniFile;

class TInicioDoQLM {
public:
    // Installs the services before any window and marks the program as running.
    TInicioDoQLM();
    ~TInicioDoQLM();
    TInicioDoQLM(const TInicioDoQLM&) = delete;
    TInicioDoQLM& operator=(const TInicioDoQLM&) = delete;

    // Opens the configuration files of the generator and makes the main window over them (not shown), handing it
    // the program's context, which outlives it.
    TFormQLM& CriaJanela(TContextoDoQLM& contexto, const QStringList& argumentos);

private:
    TServicosJanelas servicos_;
    TTroca<TServicos*> servicosInstalados_;
    std::unique_ptr<TFormQLM> janela_;
    // The application's exception handler bound for the window, and the one found, bound again at the end.
    TTroca<TTratadorDeExcecao> tratadorDeExcecao_;
};
