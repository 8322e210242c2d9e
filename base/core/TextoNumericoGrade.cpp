#include "base/core/TextoNumericoGrade.h"

#include "base/core/Conversoes.h"
#include "platform/texto/TextoNumerico.h"

#include <cstdint>

namespace grade {
namespace {

const QChar kDecimal = QLatin1Char(',');
const QChar kMilhar = QLatin1Char('.');

} // namespace

QString TextoGeral(long double Valor) { return TextoGeralDoReal(Valor, kDecimal); }

bool LeNumero(const QString& Texto, long double& Valor) { return LeTextoReal(Texto, kDecimal, Valor); }

bool LeInteiroColado(const QString& Texto, int64_t& Valor) {
    QString t = Texto.trimmed();
    t.remove(kMilhar);
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    if (t.isEmpty()) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    // the integer editor holds a 32-bit value
    if (!ok || v < INT32_MIN || v > INT32_MAX) return false;
    Valor = v;
    return true;
}

bool LeRealColado(const QString& Texto, long double& Valor) {
    QString t = Texto.trimmed();
    t.remove(kMilhar);
    t.replace(QString(QChar(0xD7)) + QStringLiteral("10"), QStringLiteral("E"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("###"), QStringLiteral("E"));
    t.remove(QLatin1Char('%'));
    return LeNumero(t, Valor);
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
