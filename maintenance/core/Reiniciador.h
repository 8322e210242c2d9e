#pragma once
// The restarter's whole decision: from its own arguments, which program to start again and with what.
#include <QString>
#include <QStringList>
#include <optional>

struct tPedidoDeReinicio {
    QString Programa;       // full path of the program to start
    QStringList Argumentos; // what to reopen, then the marker
};

// Argumentos excludes the restarter itself. Empty arguments do not count (an empty quoted argument is no
// argument); exactly three must remain and the third must be one of the known markers, else nothing is to be
// started.
std::optional<tPedidoDeReinicio> PedidoDeReinicio(const QStringList& Argumentos);
