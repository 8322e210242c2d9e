#pragma once
// Helpers shared by the test binaries.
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
