#include "maintenance/ui/InicioDoAtualizador.h"

#include "base/core/Ligacoes.h"
#include "base/ui/BaseJanelas.h"

TInicioDoAtualizador::TInicioDoAtualizador() {
    InicializaInterfaceBase();
    servicosInstalados_ = InstalaServicos(&servicos_);
    RegistraLigacao(QStringLiteral("servicos"), [] { return ServicosInstalados(); });
    MarcaProgramaEmExecucao(true);
}

TInicioDoAtualizador::~TInicioDoAtualizador() { MarcaProgramaEmExecucao(false); }
