// Database files seen from the shell: LZHUF streams, structure files, backups and restores.
#include "Probe.h"

#include "database_model/core/Lzhuf.h"

namespace {

int lzhuf(const QStringList& args) {
    if (args.size() != 3 || (args[0] != QLatin1String("comprime") && args[0] != QLatin1String("expande"))) {
        probe::saida("erro", QStringLiteral("uso: lzhuf comprime|expande ORIGEM DESTINO"));
        return 2;
    }
    const ResultadoLzhuf r =
        args[0] == QLatin1String("comprime") ? CompactaArquivo(args[1], args[2]) : DescompactaArquivo(args[1], args[2]);
    if (r != ResultadoLzhuf::Ok) {
        probe::saida("erro", DescricaoDoResultadoLzhuf(r));
        return 1;
    }
    probe::saida("resultado", QStringLiteral("ok"));
    return 0;
}
PROBE_COMANDO("lzhuf", "comprime|expande ORIGEM DESTINO", lzhuf);

} // namespace
