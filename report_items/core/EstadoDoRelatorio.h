#pragma once
// The report's part of a program's working state, shared by the statistics program and the database processor
// (whose report configuration has a database mode): the live configuration (items in report order, header and
// footer, technical summary, page), the options in force and whether the configuration may be changed.
#include "base/core/OpcoesRelatorio.h"
#include "report_items/core/ConfiguracaoRelatorio.h"

struct tEstadoDoRelatorio {
    tEstadoDoRelatorio() = default;
    tEstadoDoRelatorio(const tEstadoDoRelatorio&) = delete;
    tEstadoDoRelatorio& operator=(const tEstadoDoRelatorio&) = delete;

    TConfiguracaoRelatorio ConfiguracaoRelatorio;
    tOpcoesRelatorio OpcoesRelatorio;
    // Whether the report configuration may be changed (false while the sample spreadsheet is locked).
    bool RelatorioEditavel = true;
};
