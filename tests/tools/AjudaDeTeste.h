#pragma once
// Helpers shared by the test binaries.
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace ajuda_de_teste {

// Runs a reset before every test, so that no test reads what another one left in program-wide state and the
// binaries pass in any order (--gtest_shuffle).
class TReinicioAntesDeCadaTeste : public ::testing::EmptyTestEventListener {
public:
    explicit TReinicioAntesDeCadaTeste(std::function<void()> reinicia) : reinicia_(std::move(reinicia)) {}
    void OnTestStart(const ::testing::TestInfo&) override { reinicia_(); }

private:
    std::function<void()> reinicia_;
};

// Registers the reset of a test binary; call once from a namespace-scope initializer.
inline bool RegistraReinicio(std::function<void()> reinicia) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TReinicioAntesDeCadaTeste(std::move(reinicia)));
    return true;
}

} // namespace ajuda_de_teste

// The user's configuration folder of a test binary: a fresh temporary folder for the whole run (and for every
// program the tests start), so that no test reads the settings of the user running it nor leaves settings
// behind, in his folder or in the build's installed tree.
class PastasDoUsuarioDoTeste {
public:
    PastasDoUsuarioDoTeste() {
        if (pasta_.isValid()) qputenv("XDG_CONFIG_HOME", pasta_.path().toLocal8Bit());
    }

private:
    QTemporaryDir pasta_;
};
