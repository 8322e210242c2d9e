#pragma once
// What a program hands the restarter when it asks to be started again after an unexpected error, and the texts
// that name the program by its module kind. The restarter gets each piece as an argument of its own, so a path
// or a database name with blanks arrives whole.
#include <QString>
#include <QStringList>
#include <cstdint>

inline const QString NomeDoReiniciador = QStringLiteral("ReiniciarOrvanVizi");
// What the processor's database label reads while no database is open; passed as the name to reopen, it
// means none.
inline const QString NenhumBancoDeDados = QStringLiteral("Nenhum banco de dados");

// "K.R.Q. Vivo" for 1, "Q.L.M. Vivo" for 2, "Orvan Vivo" otherwise.
QString NomeDoProgramaDoModulo(uint8_t tipoDoModulo);
// The restart marker the module writes and recognises.
QString MarcaDeReinicioDoModulo(uint8_t tipoDoModulo);
// The restarter's arguments: the program's full path, the name to reopen (NenhumBancoDeDados when empty) and
// the module's marker.
QStringList ArgumentosDoReinicioDoBanco(const QString& programa, const QString& banco, uint8_t tipoDoModulo);
