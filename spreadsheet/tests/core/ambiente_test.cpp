// The sheet's tests read and write dates with the Portuguese month names, whatever the machine's language.
#include "base/core/Conversoes.h"

#include <gtest/gtest.h>

namespace {
class AmbientePortugues : public ::testing::Environment {
public:
    void SetUp() override { AjustaIdioma(22); }
};
[[maybe_unused]] ::testing::Environment* const ambiente = ::testing::AddGlobalTestEnvironment(new AmbientePortugues);
} // namespace
