#pragma once
// The statistical modes, apart from the mode object so that a header that only compares a mode stays light.
#include <cstdint>

// The byte is what settings, report settings and criteria tables keep, so the values stay.
enum tModalidade : uint8_t {
    ModalidadeInferencial = 0, // analysis by regression
    ModalidadeDescritiva = 1,  // analysis by homogenisation factors
    ModalidadeIndefinida = 2,
};
