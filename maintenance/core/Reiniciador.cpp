#include "maintenance/core/Reiniciador.h"

#include "base/core/MarcasDeReinicio.h"

std::optional<tPedidoDeReinicio> PedidoDeReinicio(const QStringList& Argumentos) {
    QStringList args;
    for (const QString& a : Argumentos)
        if (!a.isEmpty()) args << a;
    if (args.size() != 3) return std::nullopt;
    const QString& marca = args[2];
    if (marca != MarcaDeReinicioEstatistica && marca != MarcaDeReinicioGerador && marca != MarcaDeReinicioProcessador)
        return std::nullopt;
    return tPedidoDeReinicio{args[0], {args[1], marca}};
}
