// The handler of the tools that are no test binary (the probe, the benchmarks): it counts only our critical
// messages, and a run that had one ends with the failure code whatever its own work said.
#include "tests/tools/MensagemCritica.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

namespace {
Q_LOGGING_CATEGORY(categoriaDoQt, "qt.teste.ferramenta")
Q_LOGGING_CATEGORY(categoriaNossa, "orvan.teste.ferramenta")
} // namespace

TEST(MensagensCriticasDaFerramenta, SoAsCriticasNossasContamEFazemAFerramentaFalhar) {
    // Installed over the test binary's own handler, which gets everything this one lets through: a critical
    // message passed on to it would fail this test.
    InstalaContagemDeMensagensCriticas();
    const int antes = MensagensCriticasRecebidas();
    EXPECT_EQ(CodigoDeSaidaComMensagensCriticas("teste", 3), antes == 0 ? 3 : CodigoDeFalhaPorMensagemCritica);
    qWarning("um aviso não é uma falha");
    qCCritical(categoriaDoQt, "o Qt fala da plataforma");
    EXPECT_EQ(MensagensCriticasRecebidas(), antes);
    qCritical("Interface usada sem estar instalada: teste");
    qCCritical(categoriaNossa, "outra falha nossa");
    const int recebidas = MensagensCriticasRecebidas() - antes;
    qInstallMessageHandler(mensagens_criticas_da_ferramenta::Estado().anterior);
    EXPECT_EQ(recebidas, 2);
    for (int codigo : {0, 2})
        EXPECT_EQ(CodigoDeSaidaComMensagensCriticas("teste", codigo), CodigoDeFalhaPorMensagemCritica);
}
