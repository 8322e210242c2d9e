#pragma once

#include <QString>
#include <QtGlobal>

// The number as the number edits write it (thousands points, the decimal comma, a sign, the power of ten after its
// marker with its own sign), read the way TextoParaReal and TextoParaInteiro read it; false where they give 0 for
// what is no number (an empty text, a lone sign, a comma alone, letters, an integer beyond 32 bits). The edits and
// the values typed into them are read by these two alone.
bool LeTextoParaReal(const QString& Texto, long double& Valor);
bool LeTextoParaInteiro(const QString& Texto, qint64& Valor);
