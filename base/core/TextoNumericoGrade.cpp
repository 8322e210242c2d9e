#include "base/core/TextoNumericoGrade.h"

#include "base/core/Conversoes.h"
#include "platform/texto/TextoNumerico.h"

#include <cmath>
#include <cstdint>

namespace grade {
namespace {

const QChar kDecimal = QLatin1Char(',');

} // namespace

QString TextoGeral(long double Valor) { return TextoGeralDoReal(Valor, kDecimal); }

bool LeNumero(const QString& Texto, long double& Valor) { return LeTextoReal(Texto, kDecimal, Valor); }

bool LeInteiroColado(const QString& Texto, int64_t& Valor) {
    long double v = 0;
    // No power of ten: a whole number is written with digits and thousands points alone.
    if (Texto.contains(QLatin1Char('E'), Qt::CaseInsensitive) || !LeNumeroDigitado(Texto, v)) return false;
    // the integer editor holds a 32-bit value
    if (v != std::trunc(v) || v < INT32_MIN || v > INT32_MAX) return false;
    Valor = static_cast<int64_t>(v);
    return true;
}

bool LeRealColado(const QString& Texto, long double& Valor) {
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('%'));
    return LeNumeroDigitado(t, Valor);
}

QString TextoReal(bool PontosDeMilhar, int Casas, long double Valor) {
    return RealParaTexto(PontosDeMilhar, Casas, Valor);
}

QString TextoInteiro(int64_t Valor, bool PontosDeMilhar) {
    return InteiroParaTexto(static_cast<int>(Valor), PontosDeMilhar);
}

bool LeData(const QString& Texto, uint8_t TipoData, double& Data) {
    const TDateTime d = TextoParaData(Texto, static_cast<tTipoData>(TipoData));
    if (d == 0) return false;
    Data = d;
    return true;
}

QString TextoData(uint8_t TipoData, double Data) { return DataParaTexto(static_cast<tTipoData>(TipoData), Data); }

} // namespace grade
