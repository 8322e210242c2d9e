// Headless tests run under a QCoreApplication, as the programs do: Qt switches the C locale when the
// application object is made, and code under test must not depend on it.
#include "tests/tools/AjudaDeTeste.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const PastasDoUsuarioDoTeste pastas;
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
