#pragma once
// The statistics program's context for one test. The report configuration's form that a window makes on its
// items goes with it, before those items lose the context they were made on.
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/core/ContextoDoOrvan.h"

struct TContextoDoOrvanDeTeste : TContextoDoOrvan {
    TContextoDoOrvanDeTeste() = default;
    ~TContextoDoOrvanDeTeste() { ReiniciaConfiguraRelatorio(); }
    TContextoDoOrvanDeTeste(const TContextoDoOrvanDeTeste&) = delete;
    TContextoDoOrvanDeTeste& operator=(const TContextoDoOrvanDeTeste&) = delete;
};
