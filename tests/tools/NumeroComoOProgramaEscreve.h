#pragma once
// A number typed or pasted as the program writes it, drawn in parts so that a sequence test's model knows what the
// keys mean without reading them: an integer part written with thousands points or without, a sign sometimes,
// decimals after a comma (often more than a field's two), or after a point; and the value a field of two decimals
// keeps, worked out here from the parts in cents, halves away from zero. A point after one to three digits that do not
// start with 0 and before exactly three is a thousands point (219.500); any other point is the decimal one (1.5,
// 0.25, 12345.67).
#include <QString>

struct TNumeroDigitadoDeTeste {
    QString teclas;
    qint64 centavos = 0; // signed
};

// `Sorteio` draws with sorteia(min, max), both ends included; the draws are always made in the same order, so that a
// seed gives the same keys.
template <class Sorteio> TNumeroDigitadoDeTeste NumeroComoOProgramaEscreve(Sorteio& p) {
    const qint64 inteiro = p.sorteia(0, 2) == 0 ? p.sorteia(0, 999) : p.sorteia(1000, 9999999);
    QString decimais;
    for (int k = int(p.sorteia(0, 4)); k > 0; --k) decimais += QChar(u'0' + int(p.sorteia(0, 9)));
    const QString digitos = QString::number(inteiro);
    QString comPontos = digitos;
    for (qsizetype i = comPontos.size() - 3; i > 0; i -= 3) comPontos.insert(i, QLatin1Char('.'));
    qint64 parteInteira = inteiro;
    QString teclas;
    switch (p.sorteia(0, 2)) {
    case 0: teclas = comPontos + (decimais.isEmpty() ? QString() : QLatin1Char(',') + decimais); break;
    case 1: teclas = digitos + (decimais.isEmpty() ? QString() : QLatin1Char(',') + decimais); break;
    default:
        if (decimais.isEmpty()) decimais = QStringLiteral("5");
        teclas = digitos + QLatin1Char('.') + decimais;
        if (inteiro >= 1 && inteiro <= 999 && decimais.size() == 3) {
            parteInteira = inteiro * 1000 + decimais.toLongLong();
            decimais.clear();
        }
        break;
    }
    qint64 centavos = parteInteira * 100 + (decimais + QStringLiteral("00")).left(2).toLongLong();
    if (decimais.size() > 2 && decimais[2] >= u'5') ++centavos;
    const qint64 sinal = p.sorteia(0, 5);
    if (sinal == 0) teclas.prepend(QLatin1Char('-'));
    if (sinal == 1) teclas.prepend(QLatin1Char('+'));
    return {teclas, sinal == 0 ? -centavos : centavos};
}
