#include "base/core/Ligacoes.h"

#include <QtGlobal>

namespace {
bool executando = false;
} // namespace

void MarcaProgramaEmExecucao(bool Executando) { executando = Executando; }
bool ProgramaEmExecucao() { return executando; }

void LigacaoAusente(const char* Nome) {
    qCritical("Interface usada sem estar instalada: %s", Nome);
    if (executando) Q_ASSERT_X(false, "LigacaoAusente", Nome);
}
