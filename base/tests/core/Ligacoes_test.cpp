// An interface used while not installed fails the test that used it: a link a test forgot to install, or one a
// program's start-up left out, cannot pass unnoticed in the build CI runs, where assertions are compiled out.
#include "base/core/Ligacoes.h"
#include "base/core/Servicos.h"
#include "tests/tools/MensagensCriticas.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Leaves the services uninstalled for one test, as a test that forgot them would.
class SemServicos : public ::testing::Test {
protected:
    void SetUp() override { antes_ = InstalaServicos(nullptr); }
    void TearDown() override { antes_.Restaura(); }

private:
    TTroca<TServicos*> antes_;
};

TEST_F(SemServicos, UmTesteQueDeixaUmaLigacaoSemInstalarFalha) {
    ASSERT_FALSE(ProgramaEmExecucao());
    EXPECT_NONFATAL_FAILURE(Servicos(), "Interface usada sem estar instalada: servicos");
}

// A test whose subject is the missing link says so; the guard takes only the message it expects, and fails the
// test when that message never comes.
TEST_F(SemServicos, MensagemCriticaEsperadaSoPassaQuandoVem) {
    {
        EsperaMensagemCritica esperada(QStringLiteral("servicos"));
        Servicos();
        EXPECT_EQ(esperada.Recebidas(), QStringList{QStringLiteral("Interface usada sem estar instalada: servicos")});
    }
    EXPECT_NONFATAL_FAILURE(EsperaMensagemCritica esperada(QStringLiteral("servicos")),
                            "nenhuma mensagem crítica com: servicos");
    EXPECT_NONFATAL_FAILURE(
        {
            EsperaMensagemCritica esperada(QStringLiteral("servicos"));
            Servicos();
            qCritical("outra falha");
        },
        "mensagem crítica: outra falha");
}

} // namespace
