#pragma once
// The number and date conversions the sample sheet uses, gathered behind one narrow interface so the
// spreadsheet code has a single place that talks to the program's conversion routines.
#include <QString>
#include <QtGlobal>

namespace planilha {

// Fixed-point text with exactly `casas` decimals, decimal comma, thousands points when asked.
QString RealParaTexto(bool pontosDeMilhar, int casas, long double valor);
// Tolerant reading: 0 for an empty, sign-only or unreadable text.
long double TextoParaReal(const QString& texto);
// Tolerant integer reading: 0 for an empty or unreadable text.
int TextoParaInteiro(const QString& texto);
// Strict reading of a number written with the decimal comma (blanks around it allowed, an exponent with
// "E" allowed, no thousands points); false when the text is not a number.
bool LeRealComVirgula(const QString& texto, long double& valor);
// Strict reading of a number written with "." as decimal point, independent of the locale.
bool LeRealComPonto(const QString& texto, long double& valor);
// Shortest general text: at most 15 significant digits, fixed or scientific, decimal comma.
QString TextoGeralDoReal(long double valor);

// Dates are day counts from 30 December 1899 (fraction = time of day). Formats: 0 day/month/year,
// 1 day/month, 2 month/year.
QString DataParaTexto(quint8 formato, double data);
double TextoParaData(const QString& texto, quint8 formato);
double CodificaData(int dia, int mes, int ano);
void DecodificaData(double data, int& dia, int& mes, int& ano);
double Hoje();

} // namespace planilha
