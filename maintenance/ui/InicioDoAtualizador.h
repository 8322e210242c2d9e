#pragma once
// The updater program's start-up: the one place where it installs what the layers below leave to it (the
// services to the user: its messages and the confirmation before it stops), owned by it.
#include "base/ui/ServicosJanelas.h"

class TInicioDoAtualizador {
public:
    TInicioDoAtualizador();
    ~TInicioDoAtualizador();
    TInicioDoAtualizador(const TInicioDoAtualizador&) = delete;
    TInicioDoAtualizador& operator=(const TInicioDoAtualizador&) = delete;

private:
    TServicosJanelas servicos_;
    TTroca<TServicos*> servicosInstalados_;
};
