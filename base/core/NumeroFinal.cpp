#include "base/core/NumeroFinal.h"

QString IncrementaNumeroFinal(const QString& nome) {
    if (nome.isEmpty()) return QStringLiteral("1");
    qsizetype i = nome.size();
    while (i > 0 && nome[i - 1] >= QLatin1Char('0') && nome[i - 1] <= QLatin1Char('9')) --i;
    if (i == nome.size()) return nome + QLatin1Char('1');
    // Digits are added one at a time, so a run of any length gives its successor without overflow.
    QString digitos = nome.mid(i);
    qsizetype p = digitos.size() - 1;
    while (p >= 0 && digitos[p] == QLatin1Char('9')) digitos[p--] = QLatin1Char('0');
    if (p < 0)
        digitos.prepend(QLatin1Char('1'));
    else
        digitos[p] = QChar(digitos[p].unicode() + 1);
    while (digitos.size() > 1 && digitos[0] == QLatin1Char('0')) digitos.remove(0, 1);
    return nome.left(i) + digitos;
}
