#include "base/core/OpcoesRelatorio.h"

tOpcoesRelatorio& OpcoesRelatorio() {
    static tOpcoesRelatorio opcoes;
    return opcoes;
}

void RestauraOpcoesRelatorio() { OpcoesRelatorio() = tOpcoesRelatorio{}; }
