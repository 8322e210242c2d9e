#pragma once
// The statistics program's context for one test: its report windows (JanelasDoRelatorio) go with it, before the
// items they were made on.
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/ui/JanelasDoOrvan.h"

using TContextoDoOrvanDeTeste = TContextoDoOrvan;
