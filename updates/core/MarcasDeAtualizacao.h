#pragma once
// The update markers: the only argument with which the updater starts a module again after an update run. The
// updater writes the module's own and the module recognises it at start-up, so both take it from here.
#include <QString>

inline const QString MarcaDeAtualizacaoEstatistica = QStringLiteral("/ATUALIZADO-ORVAN");
inline const QString MarcaDeAtualizacaoProcessador = QStringLiteral("/ATUALIZADO-KRQ");
inline const QString MarcaDeAtualizacaoGerador = QStringLiteral("/ATUALIZADO-QLM");
