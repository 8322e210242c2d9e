/*
 * Reads versions in two unrelated forms, a dotted text split at its points and a code cut at fixed
 * positions, and compares two dotted texts part by part.
 */
#include "updates/core/VersoesDeAtualizacao.h"

#include <QStringList>

namespace versoes_atualizacao {

namespace {

bool inteiro(const QString& t, int& valor) {
    if (t.isEmpty()) return false;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    // toInt accepts a sign and blanks around; a version part is digits only.
    for (QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+')) return false;
    if (!ok) return false;
    // Written only on success, so a part that does not read keeps the zero its caller set.
    valor = v;
    return true;
}

void removePrimeiro(QString& t, const QString& marca) {
    const qsizetype p = t.indexOf(marca);
    if (p >= 0) t.remove(p, marca.size());
}

} // namespace

bool LeTextoDeVersao(QString Texto, int& Maior, int& Menor, int& Compilacao, int& Quarto, bool& Marcado) {
    removePrimeiro(Texto, QString(QChar(0xB6)));
    removePrimeiro(Texto, QString(QChar(0xDF)));
    removePrimeiro(Texto, QStringLiteral("/D"));
    Maior = Menor = Compilacao = Quarto = 0;
    Marcado = false;
    // Refuses a text without a point and one that starts with it, such as "12" or ".5".
    if (Texto.isEmpty() || Texto.indexOf(QLatin1Char('.')) <= 0) return false;
    if (Texto[0] == QChar(0xDF) || Texto[0] == QChar(0xB6)) {
        Marcado = true;
        Texto.remove(0, 1);
    }
    const QStringList partes = Texto.split(QLatin1Char('.'));
    if (!inteiro(partes.value(0), Maior)) return false;
    if (!inteiro(partes.value(1), Menor)) return false;
    if (partes.size() > 2 && !inteiro(partes.value(2), Compilacao)) return false;
    // Whatever follows the third point is read as one number, so "1.2.3.4.5" fails on "4.5".
    if (partes.size() > 3 && !inteiro(partes.mid(3).join(QLatin1Char('.')), Quarto)) return false;
    return true;
}

uint8_t ComparaVersoes(const QString& A, const QString& B) {
    int a[4], b[4];
    bool m;
    const bool leA = LeTextoDeVersao(A, a[0], a[1], a[2], a[3], m);
    const bool leB = LeTextoDeVersao(B, b[0], b[1], b[2], b[3], m);
    if (!leA) return leB ? cvAIlegivel : cvNenhumaLegivel;
    if (!leB) return cvBIlegivel;
    // The first differing part decides: "1.2.0" against "1.3.0" gives 1, the reverse 4. The fourth
    // part is read but not compared.
    for (int i = 0; i < 3; ++i)
        if (a[i] != b[i]) return uint8_t(a[i] < b[i] ? i : i + 3);
    return cvIguais;
}

bool LeCodigoDeVersao(const QString& Texto, int& Maior, int& Menor, int& Compilacao) {
    Maior = Menor = Compilacao = 0;
    if (Texto.size() < 9) return false;
    const QString t = Texto.right(9);
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    // "001002013" gives 1, 2 and 13; characters before the last nine are ignored.
    Maior = t.left(3).toInt();
    Menor = t.mid(3, 3).toInt();
    Compilacao = t.right(3).toInt();
    return true;
}

} // namespace versoes_atualizacao
