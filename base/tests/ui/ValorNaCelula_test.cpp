// How a number or date too wide for its cell shows in the grids.
#include "base/ui/ValorNaCelula.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// A text that fits stays whole, also at exactly its own width. Otherwise it gives way to as many
// marks as fit, never fewer than one, even at zero or negative width; an empty text stays empty.
TEST(ValorNaCelula, ValorQueNaoCabeViraMarcas) {
    const QFont fonte(QStringLiteral("Arial"), 10);
    const QFontMetrics fm(fonte);
    const QString numero = QStringLiteral("1.350.000,00");
    const int cabe = fm.horizontalAdvance(numero), marca = fm.horizontalAdvance(QLatin1Char('#'));
    struct Caso {
        QString texto;
        int largura;
        QString esperado;
    };
    // With a text of 80 pixels and marks of 8, a width of 79 gives 79 / 8 = 9 marks.
    const Caso casos[] = {
        {numero, cabe + 10, numero},
        {numero, cabe, numero},
        {numero, cabe - 1, QString((cabe - 1) / marca, QLatin1Char('#'))},
        {numero, marca * 3, QStringLiteral("###")},
        {numero, 0, QStringLiteral("#")},
        {numero, -4, QStringLiteral("#")},
        {QString(), 0, QString()},
        {QStringLiteral("09/03/2024"), 5, QStringLiteral("#")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoDoValorNaLargura(c.texto, fm, c.largura), c.esperado)
            << c.texto.toStdString() << " " << c.largura;
}

} // namespace
