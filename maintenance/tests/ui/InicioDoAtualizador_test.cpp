// The updater's real start-up, run without its window: its messages and its confirmation before it stops reach
// the user in windows instead of vanishing.
#include "base/core/Ligacoes.h"
#include "base/ui/ServicosJanelas.h"
#include "maintenance/tests/ui/LigacoesDoAtualizador.h"
#include "maintenance/ui/InicioDoAtualizador.h"

#include <gtest/gtest.h>

namespace {

TEST(PartidaDoAtualizador, InstalaOsServicosEmJanelas) {
    auto instalados = InstalaServicos(nullptr);
    {
        TInicioDoAtualizador inicio;
        EXPECT_EQ(LigacoesAusentes(LigacoesDoAtualizador()), QStringList{});
        EXPECT_NE(dynamic_cast<TServicosJanelas*>(&Servicos()), nullptr);
    }
    EXPECT_FALSE(ServicosInstalados());
    EXPECT_FALSE(ProgramaEmExecucao());
    instalados.Restaura();
}

} // namespace
