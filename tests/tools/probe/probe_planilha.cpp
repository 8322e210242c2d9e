// Sub-commands over the sample sheet's core.
#include "Probe.h"

#include "spreadsheet/core/TCalcEquacao.h"

namespace {

// probe equacao "TEXTO": the formula evaluated without references; valor= or erro=CODIGO.
int equacao(const QStringList& args) {
    if (args.size() != 1) return 2;
    TCalcEquacao calc;
    calc.Expressao = args.first();
    const double valor = calc.Calcula();
    if (calc.CodigoDeErro)
        probe::saida("erro", std::to_string(calc.CodigoDeErro));
    else
        probe::saida("valor", (long double)valor);
    return 0;
}

} // namespace

PROBE_COMANDO("equacao", "\"TEXTO\"", equacao);
