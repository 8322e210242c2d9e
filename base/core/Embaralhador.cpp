#include "base/core/Embaralhador.h"

#include <QList>
#include <QRandomGenerator>

QString VersaoOrvan;
QString VersaoKRQ;
QString VersaoQLM;

namespace {

// Every program of the suite must use these same values: a text scrambled by one program is unscrambled by
// another (the run lock, the update client).
constexpr int kMinInicio = 2, kFaixaInicio = 11; // leading filler: 2..12 characters
constexpr int kMinFim = 1, kFaixaFim = 9;        // trailing filler: 1..9 characters
constexpr int kDeslocamentos[] = {3, 11, 5, 17, 2, 13, 7, 19, 1, 9};
constexpr int kPeriodo = sizeof(kDeslocamentos) / sizeof(kDeslocamentos[0]);
const char kEnchimento[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$&*+-=?@^_~";

// The shift stays inside the character's own class, so printable ASCII stays printable ASCII and the upper
// half of Latin-1 (identical in Windows-1252) stays there: the scrambled text survives every file codec.
// Other characters (controls, characters beyond Latin-1) pass unchanged.
QChar desloca(QChar c, int passo) {
    const ushort u = c.unicode();
    if (u >= 32 && u <= 126) return QChar(ushort(32 + ((u - 32 + passo) % 95 + 95) % 95));
    if (u >= 160 && u <= 255) return QChar(ushort(160 + ((u - 160 + passo) % 96 + 96) % 96));
    return c;
}

QChar caractereDeEnchimento() {
    const int n = int(sizeof(kEnchimento)) - 1;
    return QChar::fromLatin1(kEnchimento[QRandomGenerator::global()->bounded(n)]);
}

// A header character whose code, modulo the range, gives the wanted length; any character decodes.
QChar codificaComprimento(int valor, int minimo, int faixa) {
    QList<QChar> candidatos;
    for (ushort u = 33; u <= 126; ++u)
        if (u % faixa + minimo == valor) candidatos.append(QChar(u));
    return candidatos[QRandomGenerator::global()->bounded(int(candidatos.size()))];
}

int decodificaComprimento(QChar c, int minimo, int faixa) { return c.unicode() % faixa + minimo; }

} // namespace

QString CodificaTexto(const QString& Texto) {
    auto* aleatorio = QRandomGenerator::global();
    const int a = kMinInicio + aleatorio->bounded(kFaixaInicio);
    const int b = kMinFim + aleatorio->bounded(kFaixaFim);
    QString saida;
    saida.reserve(2 + a + Texto.size() + b);
    saida += codificaComprimento(a, kMinInicio, kFaixaInicio);
    saida += codificaComprimento(b, kMinFim, kFaixaFim);
    for (int i = 0; i < a; ++i) saida += caractereDeEnchimento();
    for (int i = 0; i < Texto.size(); ++i) saida += desloca(Texto[i], kDeslocamentos[i % kPeriodo]);
    for (int i = 0; i < b; ++i) saida += caractereDeEnchimento();
    return saida;
}

void DecodificaTexto(const QString& Texto, QString& Resultado) {
    Resultado.clear();
    if (Texto.size() < 2) return;
    const int a = decodificaComprimento(Texto[0], kMinInicio, kFaixaInicio);
    const int b = decodificaComprimento(Texto[1], kMinFim, kFaixaFim);
    const qsizetype n = Texto.size() - a - b - 2;
    if (n < 0) return;
    Resultado.reserve(n);
    for (qsizetype i = 0; i < n; ++i) Resultado += desloca(Texto[2 + a + i], -kDeslocamentos[i % kPeriodo]);
}

QString DecodificaTexto(const QString& Texto) {
    QString r;
    DecodificaTexto(Texto, r);
    return r;
}

void NumeroParaVersao(int Numero, QString& Texto) {
    // div and mod truncate towards zero, as the stored validation numbers were always written.
    const int maior = Numero / 100;
    const int menor = Numero % 100;
    Texto = QString::number(maior) + QLatin1Char('.') + (menor < 10 ? QStringLiteral("0") : QString()) +
            QString::number(menor);
}

QString CodigoDeVersao(int Maior, int Menor, int Compilacao) {
    for (int parte : {Maior, Menor, Compilacao})
        if (parte < 0 || parte > 999) return {};
    return QStringLiteral("%1%2%3")
        .arg(Maior, 3, 10, QLatin1Char('0'))
        .arg(Menor, 3, 10, QLatin1Char('0'))
        .arg(Compilacao, 3, 10, QLatin1Char('0'));
}

void PreparaVersoesDosModulos() {
    // Scrambled once by CodificaTexto ("1.1.12", "1.1.3", "1.1.3"), so the version texts never stand in the
    // clear in the executables.
    VersaoOrvan = QStringLiteral("h&9-Ck7$R496?3?4Bt");
    VersaoKRQ = QStringLiteral("H.@s7_FS7~496?5o6");
    VersaoQLM = QStringLiteral("H.@s7_FS7~496?5o6");
}
