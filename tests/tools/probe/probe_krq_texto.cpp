// The name and text routines the database programs share: a name's final number raised by one, a name cleaned
// of the characters a derived file name cannot hold, and the upper case with accents.
#include "Probe.h"

#include "database_model/core/RotinasDosBancos.h"

namespace {

int krqTexto(const QStringList& args) {
    if (args.size() != 2) {
        probe::saida("erro", QStringLiteral("uso: krq-texto incrementa|substitui|maiusculas TEXTO"));
        return 2;
    }
    const QString& texto = args[1];
    if (args[0] == QLatin1String("incrementa"))
        probe::saida("resultado", IncrementaNumeroFinal(texto));
    else if (args[0] == QLatin1String("substitui"))
        probe::saida("resultado", SubstituiCaracteresInvalidos(texto));
    else if (args[0] == QLatin1String("maiusculas"))
        probe::saida("resultado", MaiusculasAcentuadas(texto));
    else {
        probe::saida("erro", QStringLiteral("rotina desconhecida: ") + args[0]);
        return 2;
    }
    return 0;
}

} // namespace

PROBE_COMANDO("krq-texto", "incrementa|substitui|maiusculas TEXTO", krqTexto);
