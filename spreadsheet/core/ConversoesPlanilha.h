#pragma once
// The program's conversions as the sample sheet uses them: date formats kept as the byte the variable stores,
// and the strict number readings that decide whether a cell text is a number at all.
#include "base/core/Conversoes.h"
#include "platform/texto/TextoNumerico.h"
#include "platform/texto/Windows1252.h"

#include <QDate>
#include <QtGlobal>

namespace planilha {

using ::CodificaData;
using ::RealParaTexto;
using ::TextoParaInteiro;
using ::TextoParaReal;

// Strict reading of a number written with the decimal comma (blanks around it and an exponent allowed, no
// thousands points); false when the text is not a number.
inline bool LeRealComVirgula(const QString& texto, long double& valor) {
    return LeTextoReal(texto, QLatin1Char(','), valor);
}
// The same with "." as decimal point, whatever the regional settings.
inline bool LeRealComPonto(const QString& texto, long double& valor) {
    return LeTextoReal(texto, QLatin1Char('.'), valor);
}
// Shortest general text with the program's decimal comma.
inline QString TextoGeralDoReal(long double valor) { return RealParaTextoGeral(valor); }

// Formats: 0 day/month/year, 1 day/month, 2 month/year.
inline QString DataParaTexto(quint8 formato, double data) { return ::DataParaTexto(tTipoData(formato), data); }
inline double TextoParaData(const QString& texto, quint8 formato) { return ::TextoParaData(texto, tTipoData(formato)); }
inline void DecodificaData(double data, int& dia, int& mes, int& ano) {
    tDataHoraDecodificada d;
    DecodificaDataHora(d, data);
    dia = d.Dia;
    mes = d.Mes;
    ano = d.Ano;
}
inline double Hoje() { return QDateParaData(DataDeHoje()); }

using ::DeWindows1252;
using ::ParaWindows1252;

} // namespace planilha
