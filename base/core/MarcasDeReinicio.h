#pragma once
// The restart markers: the second argument with which the restarter starts a program again after an unexpected
// error. Each program writes its own when it asks for a restart and recognises it at start-up; the restarter
// accepts only these three, compared exactly.
#include <QString>

inline const QString MarcaDeReinicioEstatistica = QStringLiteral("/ReiniciarOrvanVivo");
inline const QString MarcaDeReinicioGerador = QStringLiteral("/ReiniciarQLMVivo");
inline const QString MarcaDeReinicioProcessador = QStringLiteral("/ReiniciarKRQVivo");
