#pragma once
// How the grids show a number or a date that does not fit its cell.
#include <QString>

class QFontMetrics;

// What a number or date cell draws in a text rectangle that wide: the value when it fits, else "#" marks filling
// the width, as in a spreadsheet. Cut at either edge, "1.350.000,00" would read as "350.000,00" or "1.350.0".
QString TextoDoValorNaLargura(const QString& texto, const QFontMetrics& fm, int largura);
