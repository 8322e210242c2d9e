#pragma once
// What the generator keeps for its whole run beyond any one database: made once by main and handed to the window,
// so that each test makes its own instead of resetting shared state.
#include "database_model/core/ContextoDosBancos.h"

struct TContextoDoQLM {
    // What the generator shares with the processor through the database layer; the layout dialog changes its
    // fonts and margins.
    TContextoDosBancos Bancos;
};
