/*
 * Prepares the interface and services, then marks the program as running until the object is
 * destroyed.
 */
#include "maintenance/ui/InicioDoAtualizador.h"

#include "base/core/Ligacoes.h"
#include "base/ui/BaseJanelas.h"

TInicioDoAtualizador::TInicioDoAtualizador() {
    InicializaInterfaceBase();
    servicosInstalados_ = InstalaServicos(&servicos_);
    MarcaProgramaEmExecucao(true);
}

TInicioDoAtualizador::~TInicioDoAtualizador() { MarcaProgramaEmExecucao(false); }
