// Headless tests run under a QCoreApplication, as the programs do: Qt switches the C locale when the
// application object is made, and code under test must not depend on it.
#include "tests/tools/AjudaDeTeste.h"
#include "tests/tools/MensagensCriticas.h"
#ifdef ORVAN_TESTE_COM_SERVICOS
#include "base/core/Servicos.h"
#endif

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const PastasDoUsuarioDoTeste pastas;
    ::testing::InitGoogleTest(&argc, argv);
    InstalaFalhaPorMensagemCritica();
#ifdef ORVAN_TESTE_COM_SERVICOS
    // The code under test asks the services for its messages and progress: a test that does not read them runs
    // with the plain services, which show nothing and cancel every question; one that reads them installs a
    // recorder over these. Other interfaces a test leaves out fail it.
    TServicos servicos;
    const auto instalados = InstalaServicos(&servicos);
#endif
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
