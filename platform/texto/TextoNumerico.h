#pragma once
// Locale-free number texts shared by the file layers and the conversions of the programs. Nothing here goes
// through the C library's locale, which Qt switches when the application object is made.
#include <QChar>
#include <QString>

// The shortest general text of a number: at most 15 significant digits, trailing zeros and a needless decimal
// separator dropped; fixed point when the magnitude is at least 0.00001 and the integer part has at most 15
// digits, otherwise mantissa, "E", "-" for a negative exponent and the exponent without leading zeros.
// Not-a-number and the infinities read "NAN", "INF" and "-INF". With another number of digits (1 to 21) both
// the significant digits and the longest integer part follow it.
QString TextoGeralDoReal(long double valor, QChar separadorDecimal, int digitos = 15);

// Reads a plain decimal number: optional sign, digits with at most one separadorDecimal, optional exponent
// ("E" or "e", optional sign, digits); blanks around it are allowed. No thousands separators. False, and
// valor untouched, when the text is not such a number or is out of range.
bool LeTextoReal(const QString& texto, QChar separadorDecimal, long double& valor);

// Decimal digits of a number, for formatters that work digit by digit: the value rounded to at most
// `significativos` significant digits (1 to 21) with the exponent such that value = 0.d1d2d3... x 10^expoente.
// Trailing zeros are dropped; zero gives empty digits and expoente 0. Only for finite values.
struct DigitosDecimais {
    bool negativo = false;
    QString digitos;
    int expoente = 0;
};
DigitosDecimais DecompoeReal(long double valor, int significativos);
