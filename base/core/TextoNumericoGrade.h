#pragma once
// Number and date texts the grid needs: the shortest general text of a number, the strict reading of a
// cell's number, and the formats of the typed editors used when a pasted value is stored.
#include <QString>
#include <cstdint>

namespace grade {

// At most 15 significant digits, trailing zeros and a needless separator dropped; fixed-point when the
// magnitude is at least 0.00001 and the integer part has at most 15 digits, otherwise mantissa, "E", the
// exponent without leading zeros. The decimal separator is the program's ",".
QString TextoGeral(long double Valor);

// Reads a cell's number as the grid's own conversion does: blanks around it, an optional sign, digits with
// "," as decimal separator, an optional exponent. No thousands separators. False when it does not convert.
bool LeNumero(const QString& Texto, long double& Valor);

// Strict readings for the paste, by the rule with which the program writes numbers (LeNumeroDigitado: "." before
// groups of three digits is a thousands point); false when the text is not a number.
bool LeInteiroColado(const QString& Texto, int64_t& Valor);
bool LeRealColado(const QString& Texto, long double& Valor);

// Fixed-point text with Casas decimals, with thousands points when asked.
QString TextoReal(bool PontosDeMilhar, int Casas, long double Valor);
QString TextoInteiro(int64_t Valor, bool PontosDeMilhar);

// Dates are day counts from 30/12/1899, as the files keep them; TipoData is a tTipoData. LeData is false when
// the text holds neither a digit nor a letter.
bool LeData(const QString& Texto, uint8_t TipoData, double& Data);
QString TextoData(uint8_t TipoData, double Data);

} // namespace grade
