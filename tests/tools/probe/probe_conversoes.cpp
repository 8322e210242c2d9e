// Number and date conversions as the programs show and read them.
#include "Probe.h"

#include "base/core/Conversoes.h"

#include <QDate>

namespace {

int textoReal(const QStringList& args) {
    long double valor = 0;
    bool ok = false;
    const int casas = args.size() == 2 ? args[1].toInt(&ok) : 0;
    if (args.size() != 2 || !ok || !probe::leNumero(args[0], valor)) {
        probe::saida("erro", QStringLiteral("uso: texto-real VALOR DECIMAIS"));
        return 2;
    }
    probe::saida("texto", RealParaTexto(true, casas, valor));
    return 0;
}

int textoData(const QStringList& args) {
    if (args.size() != 1) {
        probe::saida("erro", QStringLiteral("uso: texto-data TEXTO"));
        return 2;
    }
    const TDateTime data = TextoParaData(args[0], tdDiaMesAno);
    if (data == 0) {
        probe::saida("erro", QStringLiteral("texto sem data"));
        return 0;
    }
    probe::saida("data", DataParaQDate(data).toString(Qt::ISODate));
    return 0;
}

} // namespace

PROBE_COMANDO("texto-real", "VALOR DECIMAIS", textoReal);
PROBE_COMANDO("texto-data", "TEXTO", textoData);
