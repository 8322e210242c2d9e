#include "base/ui/ValorNaCelula.h"

#include <QFontMetrics>
#include <algorithm>

QString TextoDoValorNaLargura(const QString& texto, const QFontMetrics& fm, int largura) {
    if (fm.horizontalAdvance(texto) <= largura) return texto;
    const int marca = std::max(1, fm.horizontalAdvance(QLatin1Char('#')));
    return QString(std::max(1, largura / marca), QLatin1Char('#'));
}
