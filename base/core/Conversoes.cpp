/*
 * Converts numbers, dates and times to text and back, following the separators and names held in
 * the shared object that FormatoRegional() returns. Most formatters turn a value into plain digit
 * strings, do rounding and carries on those strings, and only then add sign, separators and
 * exponent mark. The readers first reduce the typed forms to one spelling and leave the value
 * itself to LeTextoReal or leInteiro. Dates travel as a TDateTime day count, built by CodificaData
 * and taken apart by DecodificaDataHora. AjustaIdioma fills the shared names, captions and
 * separators during static initialisation, so they are set before main runs.
 */
#include "base/core/Conversoes.h"
#include "base/core/LeituraDeNumeros.h"

#include "platform/texto/Regional.h"
#include "platform/texto/TextoNumerico.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// Points are dropped wherever they stand, with no check of the groups: "1.234,5" gives 1234.5, but
// "1.5" gives 15. The comma is the decimal sign whatever the regional settings say.
// LeNumeroDigitado is the reader that weighs what a point means.
bool LeNumeroComMilhar(const QString& Texto, long double& Valor) {
    QString t = Texto;
    t.remove(QLatin1Char('.'));
    return LeTextoReal(t, QLatin1Char(','), Valor);
}

long double NumeroComMilhar(const QString& Texto, long double Padrao) {
    long double v = 0;
    return LeNumeroComMilhar(Texto, v) ? v : Padrao;
}

namespace {

// An empty text passes, which LeNumeroDigitado relies on for ",5" and "5,"; a caller that needs a
// digit must test for emptiness itself. Only the ASCII digits count, not those of other scripts.
bool soAlgarismos(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// True for "12" and "1.234.567", false for "1234", whose first group is longer than three digits.
// split gives at least one piece even for an empty text, so front() is valid and the emptiness
// test below it refuses that case.
bool InteiroComPontosDeMilhar(const QString& Texto) {
    const QStringList grupos = Texto.split(QLatin1Char('.'));
    const QString& primeiro = grupos.front();
    if (primeiro.isEmpty() || primeiro.size() > 3 || !soAlgarismos(primeiro)) return false;
    // No thousands point follows a zero: "0.250" is a quarter, not two hundred and fifty. Zeros typed before other
    // digits are no part of the number ("041.939", as an edit groups "041939").
    if (grupos.size() > 1 && std::all_of(primeiro.begin(), primeiro.end(), [](QChar c) { return c == u'0'; }))
        return false;
    for (qsizetype i = 1; i < grupos.size(); ++i)
        if (grupos[i].size() != 3 || !soAlgarismos(grupos[i])) return false;
    return true;
}

// Reads a number as a person types it: the comma is the decimal sign, and a point is a thousands
// point when the grouping fits and a decimal point otherwise. "1.234" gives 1234, "1.23" gives
// 1.23 and "1.234.56" gives 1234.56. Valor is written only on success.
bool LeNumeroDigitado(const QString& Texto, long double& Valor) {
    QString t = Texto.trimmed();
    // Both exponent marks become "E", so that one search below finds any of them: "2,5###3" is
    // read as "2,5E3".
    t.replace(QStringLiteral("###"), QStringLiteral("E"));
    t.replace(TextoExpoente(), QStringLiteral("E"));
    QString expoente;
    // The exponent is cut off before the separators are examined, because the rules on points and
    // commas concern the mantissa alone. It is joined again, unchecked here, for LeTextoReal to
    // judge.
    if (const qsizetype e = t.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive); e >= 0) {
        expoente = t.mid(e);
        t.truncate(e);
    }
    // One sign is set aside so that the digit tests see only digits; a second one, as in "--5",
    // stays in the text and fails them.
    QString sinal;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        sinal = t.left(1);
        t.remove(0, 1);
    }
    if (t.count(QLatin1Char(',')) > 1) return false;
    const qsizetype virgula = t.indexOf(QLatin1Char(','));
    QString inteiro = virgula < 0 ? t : t.left(virgula);
    QString decimais = virgula < 0 ? QString() : t.mid(virgula + 1);
    if (inteiro.contains(QLatin1Char('.'))) {
        if (virgula >= 0 || InteiroComPontosDeMilhar(inteiro)) {
            // Once a comma marks the decimals, points can only be thousands points: "1.234,5"
            // passes and "12.34,5" is refused.
            if (!InteiroComPontosDeMilhar(inteiro)) return false;
            inteiro.remove(QLatin1Char('.'));
        } else {
            // The last point is the decimal point, where those before it are thousands points.
            const qsizetype ponto = inteiro.lastIndexOf(QLatin1Char('.'));
            QString antes = inteiro.left(ponto);
            // Without earlier points the digits before the decimal point need no grouping, so
            // "1234.5" is accepted. With them the grouping must fit: "1.234.56" passes and
            // "12.34.5" does not.
            if (antes.contains(QLatin1Char('.')) && !InteiroComPontosDeMilhar(antes)) return false;
            // The decimals must be taken before inteiro is overwritten on the next line, since
            // ponto is a position in the old text.
            decimais = inteiro.mid(ponto + 1);
            inteiro = antes.remove(QLatin1Char('.'));
        }
    }
    // One side of the comma may be empty, but not both, so "," or a lone sign is no number.
    if (!soAlgarismos(inteiro) || !soAlgarismos(decimais) || (inteiro.isEmpty() && decimais.isEmpty())) return false;
    long double v = 0;
    // The parts are joined with a comma, not the regional separator, to match the separator passed
    // along. The finite test refuses an exponent so large that the value reads as infinity, and
    // the local v keeps Valor untouched until then.
    if (!LeTextoReal(sinal + inteiro + QLatin1Char(',') + decimais + expoente, QLatin1Char(','), v) ||
        !std::isfinite(v))
        return false;
    Valor = v;
    return true;
}

// Rounds by writing the value with Casas decimals and reading that text back, so the result is
// exactly what the user would see: 2.675 with two places becomes "2,68" and then 2.68. No
// thousands points are written, as the reading passes only a decimal separator.
long double ArredondaParaCasas(long double Valor, int Casas) {
    if (!std::isfinite(Valor)) return Valor;
    long double v = Valor;
    return LeTextoReal(RealParaTexto(false, Casas, Valor), SeparadorDecimal(), v) ? v : Valor;
}

namespace {
// An invalid date means that the real clock is used. Being local to a function, the variable is
// constructed at first use, so code that runs during the static initialisation of another unit can
// also call it.
QDate& dataFixa() {
    static QDate d;
    return d;
}
} // namespace

QDate DataDeHoje() { return dataFixa().isValid() ? dataFixa() : QDate::currentDate(); }
// Passing an invalid date gives the clock back, which is how ReiniciaConversoes undoes a fixed
// date.
void DefineDataDeHoje(const QDate& Data) { dataFixa() = Data; }

void ReiniciaConversoes() { DefineDataDeHoje(QDate()); }

tMarcasDeExpoente MarcasDeExpoenteDoTexto() { return {TextoExpoente(), QStringLiteral(" ")}; }

// The separators are looked up at every call and never kept, so a change to the regional settings
// takes effect at once.
QChar SeparadorDecimal() { return FormatoRegional().SeparadorDecimal; }
QChar SeparadorMilhar() { return FormatoRegional().SeparadorMilhar; }
QChar SeparadorData() { return FormatoRegional().SeparadorData; }

namespace {

// ---- digit helpers

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }
// Accented letters do not count. The month tests still work: "março" leaves M, A, R, O, and the
// third letter is the R that MesDoTexto looks for.
bool ehLetra(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Thousands separators into a string of digits, every three from the right.
QString comMilhar(const QString& digitos, QChar separador) {
    // The text must hold digits only. A sign would count as a digit and "-123" would become
    // "-.123", so callers take it off first. For "1234567" a separator goes in where 6 and 3
    // digits remain, giving "1.234.567".
    QString r;
    const qsizetype n = digitos.size();
    r.reserve(n + n / 3);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += separador;
        r += digitos.at(i);
    }
    return r;
}

// Adds one unit at the last digit of a string of digits; true when it carries out of the first digit.
bool somaUm(QString& digitos) {
    // The length never changes: "199" becomes "200" and returns false, while "99" becomes "00" and
    // returns true, leaving the caller to put the "1" in front.
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        if (digitos[i] == u'9') {
            digitos[i] = u'0';
        } else {
            digitos[i] = QChar(digitos[i].unicode() + 1);
            return false;
        }
    }
    return true;
}

// Adds `unidades` units of the last place of the decimals; the carry runs into the integer digits and a
// carry out of those puts "1" in front.
void somaUnidades(QString& inteiro, QString& decimais, int unidades) {
    // With "0" and "99" and two units, the first turns the decimals into "00" and carries, and the
    // second gives "1" and "01".
    for (int u = 0; u < unidades; ++u) {
        if (decimais.isEmpty() || somaUm(decimais)) {
            if (somaUm(inteiro)) inteiro.prepend(u'1');
        }
    }
}

// Keeps the first `casas` decimals; with arredondar, a first dropped digit of 5 or more adds one unit to the
// last kept digit, carrying into the integer digits.
void limitaDecimais(QString& inteiro, QString& decimais, int casas, tmLimitarDecimais limite) {
    if (limite == tmNaoLimitarDecimais) return;
    const int manter = casas < 1 ? 0 : casas;
    if (decimais.size() <= manter) return;
    // This digit must be read before the truncation removes it. It alone decides the rounding: "9"
    // and "96" kept to one decimal see the 6, turn "9" into "0" with a carry, and end as "10" and
    // "0".
    const QChar primeiroCortado = decimais.at(manter);
    decimais.truncate(manter);
    if (limite == tmArredondarCasasDecimais && primeiroCortado >= u'5') {
        if (decimais.isEmpty() || somaUm(decimais)) {
            if (somaUm(inteiro)) inteiro.prepend(u'1');
        }
    }
}

// Not-a-number is tested first because every comparison with it is false, and it would otherwise
// be written as "INF".
QString naoFinito(long double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// Infinity in the report formatters: the mark that the report writer draws as the infinity sign.
QString naoFinitoRelatorio(long double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    return v < 0 ? u'-' + TextoInfinito() : TextoInfinito();
}

// value x 10^k without overflow in the middle: exact powers up to 10^27, split halves beyond 10^4900.
long double vezesPotencia10(long double v, int k) {
    if (k == 0) return v;
    // A single power this large could leave the range of long double although the product fits, so
    // k = 4940 is applied as 2470 twice.
    if (k > 4900 || k < -4900) return vezesPotencia10(vezesPotencia10(v, k / 2), k - k / 2);
    // A negative k divides by the positive power instead of multiplying by the negative one: 10^3
    // is exact in binary while 10^-3 is not, so the division rounds only once.
    return k > 0 ? v * std::pow(10.0L, k) : v / std::pow(10.0L, -k);
}

// The decimal digits of a magnitude, the fewest that read back as it at the precision it came with: a value that
// a double holds exactly is written as that double's shortest text, so that a double's 2,675 is rounded as 2,675
// and not as the 2,67499... it is in binary. Digits without a point, and the power of ten of the first one.
void digitosMaisCurtos(long double a, std::string& digitos, int& expoente) {
    // The value must be finite and not negative, since the parsing below expects digits followed
    // by an "e". 2.675 gives "2.675e+00", thus digits "2675" and exponent 0; 0.00125 gives "125"
    // and -3.
    char buf[64];
    const double d = static_cast<double>(a);
    char* fim = static_cast<long double>(d) == a
                    ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr
                    : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific).ptr;
    const std::string s(static_cast<const char*>(buf), static_cast<const char*>(fim));
    const size_t e = s.find('e');
    digitos.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digitos += s[i];
    expoente = std::stoi(s.substr(e + 1));
}

// A magnitude rounded to `casas` decimals, halves away from zero (2,5 gives 3 and 0,125 gives 0,13, as a person
// rounds the digits shown, where the binary rounding of the library would give 2 and 0,12): its digits, at least
// one before the last `casas`.
std::string arredondaEmCasas(long double a, int casas) {
    std::string digitos;
    int expoente = 0;
    digitosMaisCurtos(a, digitos, expoente);
    // The number of digits to keep: those before the point, expoente + 1, plus the decimals. For
    // 2.675 with two places it is 3, so "267" is kept and the next digit, 5, raises it to "268".
    // It is zero or negative when the first digit lies beyond the last place kept.
    const long long manter = static_cast<long long>(expoente) + casas + 1;
    std::string r;
    bool sobe = false;
    if (manter >= static_cast<long long>(digitos.size())) {
        // The value has fewer digits than wanted, so zeros fill the places and nothing is rounded:
        // 1200 has the digits "12" and needs four.
        r = digitos + std::string(static_cast<size_t>(manter) - digitos.size(), '0');
    } else if (manter >= 0) {
        r = digitos.substr(0, static_cast<size_t>(manter));
        // When manter is 0, r is empty but the first digit still decides: 0.006 with two places
        // rounds up to a lone "1", and 0.004 stays empty. With manter below 0 the value is under a
        // tenth of the last place and gives zero.
        sobe = digitos[static_cast<size_t>(manter)] >= '5';
    }
    if (sobe) {
        // Nines turn to zeros from the right. If all were nines, or r is empty, a "1" goes in
        // front: 9.99 with one place keeps "99", which becomes "100", that is 10.0.
        size_t i = r.size();
        while (i > 0 && r[i - 1] == '9') r[--i] = '0';
        if (i == 0)
            r.insert(r.begin(), '1');
        else
            ++r[i - 1];
    }
    // Zeros on the left guarantee one integer digit, which fixo needs to split the text: the "1"
    // from 0.006 becomes "001", that is 0 and 01.
    if (r.size() < static_cast<size_t>(casas) + 1) r.insert(0, static_cast<size_t>(casas) + 1 - r.size(), '0');
    // Leading zeros of the integer part go, one is kept.
    size_t zeros = 0;
    while (zeros + 1 < r.size() - static_cast<size_t>(casas) && r[zeros] == '0') ++zeros;
    return r.substr(zeros);
}

// Fixed-point text with '.' and `casas` decimals (0 or more), rounded to the nearest, with at most
// `maxSignificativos` significant digits (the rest written as zeros). No sign on a result that is all zeros.
struct TextoFixo {
    // Sign and separators are kept out of the digits until montaFixo, so that the carry and
    // grouping helpers can work on them directly.
    bool negativo = false;
    QString inteiro;
    QString decimais;
};

// v must be finite, which the callers check first. When all the places asked for lie within
// maxSignificativos digits, arredondaEmCasas rounds at the last decimal; otherwise the value is
// cut to that many digits and the rest is filled with zeros. With the default 18, 3.14 to 16
// places takes the first way (17 digits) and 1234.5 the second (20 digits).
TextoFixo fixo(long double v, int casas, int maxSignificativos = 18) {
    TextoFixo r;
    if (casas < 0) casas = 0;
    const long double a = std::fabs(v);
    char buf[64];
    int exp10 = 0;
    if (a != 0) {
        // Only the exponent of this text is used. It is taken after rounding to maxSignificativos
        // digits, so a value that rounds up to the next power of ten is counted with its extra
        // integer digit.
        auto fim = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, maxSignificativos - 1).ptr;
        std::string s(buf, fim);
        exp10 = std::stoi(s.substr(s.find('e') + 1));
    }
    if (a == 0 || exp10 + 1 + casas <= maxSignificativos) {
        const std::string digitos = arredondaEmCasas(a, casas);
        r.inteiro = QString::fromLatin1(digitos.substr(0, digitos.size() - static_cast<size_t>(casas)));
        r.decimais = QString::fromLatin1(digitos.substr(digitos.size() - static_cast<size_t>(casas)));
    } else {
        const DigitosDecimais d = DecompoeReal(a, maxSignificativos);
        QString dig = d.digitos;
        const int inteiros = d.expoente;
        // DecompoeReal places the point before the first digit: 1234.5 is "12345" with exponent 4,
        // so four digits go to the integer part. With an exponent of 0 or less, as -2 for 0.00123,
        // that many zeros precede the digits.
        if (inteiros > 0) {
            if (dig.size() < inteiros) dig += QString(inteiros - dig.size(), u'0');
            r.inteiro = dig.left(inteiros);
            r.decimais = dig.mid(inteiros);
        } else {
            r.inteiro = QStringLiteral("0");
            r.decimais = QString(-inteiros, u'0') + dig;
        }
        if (r.decimais.size() < casas) r.decimais += QString(casas - r.decimais.size(), u'0');
        r.decimais.truncate(casas);
    }
    bool tudoZero = true;
    for (QChar c : r.inteiro + r.decimais) tudoZero = tudoZero && c == u'0';
    r.negativo = v < 0 && !tudoZero;
    return r;
}

QString montaFixo(const TextoFixo& f, bool pontosDeMilhar, QChar separadorDecimal, QChar separadorMilhar) {
    QString t;
    if (f.negativo) t += u'-';
    t += pontosDeMilhar ? comMilhar(f.inteiro, separadorMilhar) : f.inteiro;
    if (!f.decimais.isEmpty()) t += separadorDecimal + f.decimais;
    return t;
}

// Reads an optionally signed decimal integer; false when the text is not one or is out of range.
bool leInteiro(const QString& texto, qint64 limite, qint64& valor) {
    // Accepts from -limite - 1 to limite, the range of a signed integer, and leaves valor
    // untouched on failure.
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (!t.isEmpty() && (t[0] == u'-' || t[0] == u'+')) negativo = t[i++] == u'-';
    if (i >= t.size()) return false;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (!ehDigito(t[i])) return false;
        v = v * 10 + (t[i].unicode() - u'0');
        // Stopping here keeps v from overflowing on a long text. One more than limite is let
        // through because it is valid with a minus sign: with 2147483647, "-2147483648" passes,
        // while "2147483648" is refused by the final test.
        if (v > limite + 1) return false;
    }
    if (negativo) v = -v;
    if (v > limite || v < -limite - 1) return false;
    valor = v;
    return true;
}

QString doisDigitos(int v) { return v < 10 ? u'0' + QString::number(v) : QString::number(v); }

const QDate& dataBase() {
    // Day 0 of a TDateTime is 30 December 1899, so day 2 is 1 January 1900 and day 36526 is 1
    // January 2000.
    static const QDate base(1899, 12, 30);
    return base;
}

} // namespace

// ---- numbers to text

void RealParaTexto(bool PontosDeMilhar, int Casas, QString& Texto, long double Valor) {
    // Infinity and not-a-number must leave here, because their text has no exponent for fixo to
    // find.
    if (!std::isfinite(Valor)) {
        Texto = naoFinito(Valor);
        return;
    }
    Texto = montaFixo(fixo(Valor, Casas), PontosDeMilhar, SeparadorDecimal(), SeparadorMilhar());
}

QString RealParaTexto(bool PontosDeMilhar, int Casas, long double Valor) {
    QString t;
    RealParaTexto(PontosDeMilhar, Casas, t, Valor);
    return t;
}

void RealParaTextoMascara(bool, int, QString& Texto, long double Valor) {
    if (!std::isfinite(Valor)) {
        Texto = naoFinito(Valor);
        return;
    }
    // Beyond 18 integer digits the mask gives way to the general form, as the platform's formatter does.
    if (std::fabs(Valor) >= 1e18L) {
        Texto = TextoGeralDoReal(Valor, u',', 18);
        return;
    }
    TextoFixo f = fixo(Valor, 4);
    while (f.decimais.endsWith(u'0')) f.decimais.chop(1);
    f.negativo = f.negativo && (f.inteiro != u"0" || !f.decimais.isEmpty());
    Texto = montaFixo(f, true, u',', u'.');
}

void NormalizaMantissa(long double Valor, long double& Mantissa, int& Expoente) {
    Expoente = 0;
    Mantissa = Valor;
    // Without this test infinity would be divided by ten forever and not-a-number never settle.
    if (!std::isfinite(Valor) || Valor == 0) return;
    const long double a = std::fabs(Valor);
    // The logarithm is rounded to the nearest integer, so it may be one too high: 5000 gives 4 and
    // a mantissa of 0.5, which the first loop turns into 5 with exponent 3.
    Expoente = static_cast<int>(std::lround(std::log10(a)));
    long double m = vezesPotencia10(a, -Expoente);
    // The logarithm is off by one at most; the bounds only guard against a rounding surprise.
    for (int i = 0; i < 4 && m < 1; ++i) {
        m *= 10;
        --Expoente;
    }
    for (int i = 0; i < 4 && m >= 10; ++i) {
        m /= 10;
        ++Expoente;
    }
    // A product such as 0.001 x 1000 may land a hair below 1 and be pushed to 9.99999...; that is 10 at every
    // digit the texts show, so it counts as the next power.
    if (m >= 10 - 5e-17L) {
        m = 1;
        ++Expoente;
    }
    Mantissa = Valor < 0 ? -m : m;
}

// Decides first between plain and exponent form from the size of the value, then builds integer
// and fraction digits separately and joins them. Separate conversion gives each part its own
// allowance of digits in fixo.
void RealParaTextoCientifico(int Digitos, int Casas, QChar SeparadorMilhar, long double Valor, bool UsaSeparadorMilhar,
                             QChar SeparadorDecimal, tmLimitarDecimais Limite, tmNotacaoCientifica Notacao,
                             bool Engenharia, bool CompletarCasas, QString& Texto) {
    if (!std::isfinite(Valor)) {
        Texto = naoFinitoRelatorio(Valor);
        return;
    }
    const bool negativo = Valor < 0;
    const long double a = std::fabs(Valor);
    long double m = 0;
    int e = 0;
    NormalizaMantissa(a, m, e);

    // e is the power of ten of the first digit. With Digitos 10 and Casas 2, values from 10^9 on
    // count as large; with Casas 4, those below 0.0001 count as small and those below 0.01 as
    // having few significant decimals.
    const bool grande = (Digitos - Casas < e) || e > 15;
    const bool pequeno = e < -Casas;
    const bool poucoSignificativo = e < -(Casas / 2);
    // Engineering form implies an exponent in every mode, tncNaoConverter included; the cases
    // below can only add reasons for one, never take it away.
    bool expoente = Engenharia;
    switch (Notacao) {
    case tncNaoConverter: break;
    case tncSempreConverter: expoente = true; break;
    case tncConverterValoresPequenos: expoente = expoente || pequeno; break;
    case tncConverterValoresPoucoSignificativos: expoente = expoente || poucoSignificativo; break;
    case tncConverterValoresGrandes: expoente = expoente || grande; break;
    case tncConverterValoresGrandes_e_Pequenos: expoente = expoente || grande || pequeno; break;
    case tncConverterValoresGrandes_e_poucoSignificativo: expoente = expoente || grande || poucoSignificativo; break;
    }
    if (!expoente) {
        // The value itself, rather than the mantissa multiplied back, so no rounding piles up.
        m = a;
        e = 0;
    }
    // Moves the point right until the exponent is a multiple of three, in two steps at most:
    // 1.2345 with exponent 4 becomes 12.345 with 3, and exponent -4 goes down to -6.
    if (Engenharia)
        while (e % 3 != 0) {
            m *= 10;
            --e;
        }

    const long double parteInteira = std::trunc(m);
    TextoFixo fi = fixo(parteInteira, 0);
    QString inteiro = fi.inteiro;
    TextoFixo fr = fixo(m - parteInteira, 16);
    QString fracao = fr.decimais;
    // A fraction that rounds up to a whole unit carries into the integer digits.
    if (fr.inteiro != u"0" && somaUm(inteiro)) inteiro.prepend(u'1');

    // Counter the binary representation of values such as x.xx4999...: nudge the last places up.
    const qsizetype t = inteiro.size() + fracao.size();
    // The fraction has 16 digits here, so t = 18 means two integer digits, and 111 units of the
    // sixteenth decimal are added; three integer digits get 11 and four get 1. This has to come
    // before the decimals are limited, or the first dropped digit would still be the 4 of such a
    // value.
    if (t >= 18 && t <= 20) somaUnidades(inteiro, fracao, t == 18 ? 111 : t == 19 ? 11 : 1);

    limitaDecimais(inteiro, fracao, Casas, Limite);
    if (CompletarCasas && fracao.size() < Casas) fracao += QString(Casas - fracao.size(), u'0');
    // Grouping comes last because the carries above work on digits only.
    if (UsaSeparadorMilhar) inteiro = comMilhar(inteiro, SeparadorMilhar);

    Texto = inteiro;
    if (!fracao.isEmpty()) Texto += SeparadorDecimal + fracao;
    if (e != 0) Texto += TextoExpoente() + QString::number(e);
    if (negativo) Texto.prepend(u'-');
}

// Reformats a number that is already text, moving and cutting its characters without going through
// a binary value, so no digit changes by conversion. Texto must use the given separators and the
// exponent mark of TextoExpoente(). Resultado gets the sign, digits and exponent.
void FormataTextoReal(const QString& Texto, int Digitos, int Casas, QChar SeparadorMilhar, bool UsaSeparadorMilhar,
                      QChar SeparadorDecimal, tmLimitarDecimais Limite, tmNotacaoCientifica Notacao, bool Engenharia,
                      bool RemoverZeros, bool CompletarCasas, QString& Resultado) {
    // 1. integer part, decimals, exponent
    const qsizetype posExp = Texto.indexOf(TextoExpoente());
    qsizetype posSep = Texto.indexOf(SeparadorDecimal);
    // A separator found after the exponent mark does not belong to the mantissa.
    if (posExp >= 0 && posSep > posExp) posSep = -1;
    QString inteiro, decimais;
    if (posSep >= 0) {
        inteiro = Texto.left(posSep);
        decimais = posExp >= 0 ? Texto.mid(posSep + 1, posExp - posSep - 1) : Texto.mid(posSep + 1);
    } else {
        inteiro = posExp >= 0 ? Texto.left(posExp) : Texto;
    }
    qint64 exp64 = 0;
    // An exponent that cannot be read, or one beyond the limit, counts as zero.
    if (posExp >= 0 && !leInteiro(Texto.mid(posExp + TextoExpoente().size()), 100000, exp64)) exp64 = 0;
    int expoente = static_cast<int>(exp64);
    inteiro.remove(SeparadorMilhar);

    // 2. sign apart; no leading zeros, at least one digit
    QString sinal;
    // Records a minus sign and strips leading zeros: "-007" leaves "7", and an empty part becomes
    // "0". The engineering loop calls it again to turn "05" into "5" after a digit has moved in.
    auto normaliza = [&sinal](QString& parte) {
        if (parte.startsWith(u'-')) {
            sinal = QStringLiteral("-");
            parte.remove(0, 1);
        }
        qsizetype zeros = 0;
        while (zeros < parte.size() - 1 && parte[zeros] == u'0') ++zeros;
        parte.remove(0, zeros);
        if (parte.isEmpty()) parte = QStringLiteral("0");
    };
    normaliza(inteiro);

    // 3. position of the leading digit
    const bool inteiroZero = inteiro == u"0";
    // p is the power of ten of the first digit that is not zero: 2 for "123" and -3 for "0,0045".
    // With Casas 2 and no exponent, 0,5 (p = -1) is not small and 0,05 (p = -2) is.
    int p;
    if (!inteiroZero) {
        p = static_cast<int>(inteiro.size()) - 1;
    } else {
        int zeros = 0;
        while (zeros < decimais.size() && decimais[zeros] == u'0') ++zeros;
        p = -1 - zeros;
    }
    const bool pequeno = p + expoente <= -Casas;
    const bool grande = static_cast<int>(inteiro.size()) - 1 > Digitos;

    // 4. exponent form
    bool formaExpoente = Engenharia;
    switch (Notacao) {
    case tncSempreConverter: formaExpoente = true; break;
    // A text that arrives with an exponent keeps the exponent form in this mode and the next two,
    // whatever its size.
    case tncConverterValoresPequenos: formaExpoente = formaExpoente || pequeno || expoente != 0; break;
    case tncConverterValoresGrandes: formaExpoente = formaExpoente || grande || expoente != 0; break;
    case tncConverterValoresGrandes_e_Pequenos:
        formaExpoente = formaExpoente || grande || pequeno || expoente != 0;
        break;
    // These modes add no reason for an exponent, so Engenharia alone decides; without it the point
    // stays where the text had it.
    case tncNaoConverter:
    case tncConverterValoresPoucoSignificativos:
    case tncConverterValoresGrandes_e_poucoSignificativo: break;
    }

    // 5. one integer digit, not zero while decimals remain; engineering exponents in steps of three
    if (formaExpoente) {
        // Each digit moved behind the point raises the exponent by one: "123" and "45" become "1"
        // and "2345" with the exponent two higher.
        while (inteiro.size() > 1) {
            decimais.prepend(inteiro.back());
            inteiro.chop(1);
            ++expoente;
        }
        // The opposite move for values below one: "0" and "0045" take three steps to "4" and "5"
        // with the exponent three lower. A number that is all zeros stops when its decimals run
        // out.
        while (inteiro == u"0" && !decimais.isEmpty()) {
            inteiro = decimais.left(1);
            decimais.remove(0, 1);
            --expoente;
        }
        if (Engenharia)
            while (expoente % 3 != 0) {
                // With no decimal left a zero is appended, which keeps the value: 5 with exponent
                // 4 becomes 50 with 3.
                if (decimais.isEmpty()) {
                    inteiro += u'0';
                } else {
                    inteiro += decimais.at(0);
                    decimais.remove(0, 1);
                }
                --expoente;
                normaliza(inteiro);
            }
    }

    // 6. decimals
    limitaDecimais(inteiro, decimais, Casas, Limite);
    if (RemoverZeros)
        while (decimais.endsWith(u'0')) decimais.chop(1);
    // Runs after the removal of zeros, so when both options are set the decimals end up filled to
    // Casas.
    if (CompletarCasas && decimais.size() < Casas) decimais += QString(Casas - decimais.size(), u'0');
    const bool zeroNoFim = inteiro == u"0";
    if (UsaSeparadorMilhar) inteiro = comMilhar(inteiro, SeparadorMilhar);

    // 7. result
    Resultado = sinal + inteiro;
    if (!decimais.isEmpty()) Resultado += SeparadorDecimal + decimais;
    if (expoente != 0 && !zeroNoFim) Resultado += TextoExpoente() + QString::number(expoente);
}

// Writes Valor with Digitos + 1 significant digits and at most Limite decimals, switching to the
// exponent form for values too large or too small. The fds options in Opcoes lift the limits,
// force or forbid the exponent, or keep zeros.
void FormataDigitosSignificativos(int Digitos, int Limite, int Opcoes, long double Valor, QString& Texto,
                                  const tMarcasDeExpoente& Marcas) {
    if (!std::isfinite(Valor)) {
        Texto = naoFinitoRelatorio(Valor);
        return;
    }
    // 1. sign, digits, exponent: value = 0.d1d2d3... x 10^X
    const DigitosDecimais d = DecompoeReal(Valor, 18);
    QString dig = d.digitos;
    int x = d.expoente;
    const bool semLimite = Opcoes & fdsSemLimiteDeDigitos;

    // 2. rounding to Digitos + 1 significant digits, ties to even on the first dropped digit
    if (semLimite) Digitos = 30;
    // One or two digits are never rounded, even when Digitos asks for fewer.
    if (!semLimite && dig.size() > 2) {
        const int manter = std::max(Digitos + 1, 1);
        if (dig.size() > manter) {
            const QChar cortado = dig.at(manter);
            dig.truncate(manter);
            // Only the first dropped digit is looked at. Keeping three digits, "1225" stays "122"
            // because its last digit is even, and "1235" becomes "124".
            const bool sobe = cortado > u'5' || (cortado == u'5' && (dig.back().unicode() - u'0') % 2 == 1);
            if (sobe && somaUm(dig)) {
                // A carry out of the first digit leaves only zeros: "999" becomes "000", then
                // "1000", and is shortened to "100" with the exponent one higher, so the number of
                // digits stays the same.
                dig.prepend(u'1');
                dig.chop(1);
                ++x;
            }
        }
    }
    // 3. trailing zeros
    if (!(Opcoes & fdsCompletarZeros))
        while (dig.endsWith(u'0')) dig.chop(1);

    QString inteiro, decimais;
    bool formaExpoente = false;
    int expoente = 0;
    const int limiteDecimais = std::max(Limite, 0);
    // The digits stand for 0.d1d2..., so moving the first one before the point lowers the exponent
    // by one: "12345" with x = 5 becomes 1,2345 with exponent 4. Decimals beyond the limit are cut
    // here without another rounding.
    auto montaExpoente = [&] {
        formaExpoente = true;
        inteiro = dig.left(1);
        decimais = dig.mid(1);
        if (!semLimite) decimais.truncate(limiteDecimais);
        expoente = x - 1;
    };
    if (dig.isEmpty()) {
        // 4. zero
        inteiro = QStringLiteral("0");
    } else if (x < 1) {
        // 5. below one
        if ((std::abs(x) >= Limite - 2 && !(Opcoes & fdsNuncaExpoenteAutomatico)) || (Opcoes & fdsSempreExpoente)) {
            // With Limite 6 this is reached from four zeros after the point on: 0,00001234 has x =
            // -4, and 4 >= 6 - 2.
            montaExpoente();
        } else {
            inteiro = QStringLiteral("0");
            decimais = QString(-x, u'0') + dig;
            if (!semLimite) decimais.truncate(limiteDecimais);
        }
    } else {
        // 6. one or more
        if (dig.size() < x) dig += QString(x - dig.size(), u'0');
        // Above 17 integer digits the exponent form is used even under fdsNuncaExpoenteAutomatico.
        // Below that, Digitos 4 writes 1234 in full and 12345 with an exponent.
        if ((Digitos < x && !(Opcoes & fdsNuncaExpoenteAutomatico)) || (Opcoes & fdsSempreExpoente) || x > 17) {
            montaExpoente();
        } else {
            inteiro = dig.left(x);
            if (Opcoes & fdsPontosDeMilhar) inteiro = comMilhar(inteiro, SeparadorMilhar());
            decimais = dig.mid(x);
            if (!semLimite) decimais.truncate(limiteDecimais);
        }
    }

    // 7. result
    if ((Opcoes & fdsVazioParaZero) && dig.isEmpty()) {
        Texto.clear();
        return;
    }
    if ((Opcoes & fdsCompletarZeros) && decimais.size() < Limite) decimais += QString(Limite - decimais.size(), u'0');
    Texto = d.negativo ? QStringLiteral("-") : QString();
    Texto += inteiro;
    if (!decimais.isEmpty()) Texto += SeparadorDecimal() + decimais;
    if (formaExpoente) {
        Texto += Marcas.Abertura + QString::number(expoente);
        if (Opcoes & fdsFecharExpoente) Texto += Marcas.Fechamento;
    }
}

void RealParaTextoFixo(int Casas, QString& Texto, long double Valor) {
    if (!std::isfinite(Valor)) {
        Texto = naoFinito(Valor);
        return;
    }
    // More than 18 integer digits do not fit the fixed form: the general form takes over.
    if (DecompoeReal(Valor, 18).expoente > 18) {
        Texto = TextoGeralDoReal(Valor, SeparadorDecimal(), 18);
        return;
    }
    // A negative Casas counts as zero. FormataSignificativos depends on it, since its Digitos - d
    // - 1 can go down to -2 when the integer part has more digits than asked for.
    Texto = montaFixo(fixo(Valor, std::max(Casas, 0)), false, SeparadorDecimal(), SeparadorMilhar());
}

QString RealParaTextoFixo(int Casas, long double Valor) {
    QString t;
    RealParaTextoFixo(Casas, t, Valor);
    return t;
}

void RealParaTextoExpoente(int Casas, QString& Texto, long double Valor, const tMarcasDeExpoente& Marcas) {
    // Zero has no logarithm, so it must leave before the exponent is computed.
    if (Valor == 0) {
        Texto = QStringLiteral("0");
        return;
    }
    if (!std::isfinite(Valor)) {
        Texto = naoFinitoRelatorio(Valor);
        return;
    }
    // The divisor is the natural logarithm of 10. trunc goes towards zero, so a value below one
    // comes out with a mantissa under 1, corrected below: 0.005 gives e = -2 and m = 0.5, then 5
    // and -3.
    int e = static_cast<int>(std::trunc(std::log(std::fabs(Valor)) / 2.302585092994L));
    long double m = vezesPotencia10(Valor, -e);
    if (std::fabs(m) < 1) {
        m *= 10;
        --e;
    } else if (std::fabs(m) >= 10) {
        m /= 10;
        ++e;
    }
    RealParaTextoFixo(Casas, Texto, m);
    Texto += Marcas.Abertura + QString::number(e) + Marcas.Fechamento;
}

void FormataSignificativos(int Digitos, QString& Texto, long double Valor, const tMarcasDeExpoente& Marcas) {
    if (Digitos < 1) Digitos = 1;
    if (Valor == 0) {
        Texto = QStringLiteral("0");
        return;
    }
    // 1e308 is the programs' infinite result; a true infinity reads the same.
    if (Valor == 1e308L || Valor == static_cast<long double>(1e308) || std::isinf(Valor)) {
        Texto = Valor < 0 ? u'-' + TextoInfinito() : TextoInfinito();
        return;
    }
    if (std::isnan(Valor)) {
        Texto = naoFinitoRelatorio(Valor);
        return;
    }
    // Up to two integer digits more than the ones asked for are still written in full before the
    // exponent form takes over.
    const int c = Digitos + 2;
    const long double a = std::fabs(Valor);
    if (a > 1) {
        // The divisor is slightly below ln 10, so an exact power such as 1000 gives 3 and not 2
        // through a rounding error. With Digitos 5, 1234.5 has d = 3 and gets one decimal; with
        // Digitos 3 the exponent form starts at 100000.
        const int d = static_cast<int>(std::trunc(std::log(a) / 2.302585L));
        if (d < c)
            RealParaTextoFixo(Digitos - d - 1, Texto, Valor);
        else
            RealParaTextoExpoente(Digitos - 1, Texto, Valor, Marcas);
    } else {
        const int d = static_cast<int>(std::trunc((std::log(a) - 1) / 2.302585L));
        // This comes down to d > -2 for any Digitos. With the 1 subtracted above, 0.05 has d = -1
        // and stays fixed, while 0.02 has d = -2 and takes an exponent; the change lies near
        // 0.027.
        if (d - Digitos > -c)
            RealParaTextoFixo(Digitos - d - 1, Texto, Valor);
        else
            RealParaTextoExpoente(Digitos - 1, Texto, Valor, Marcas);
    }
}

QString FormataSignificativos(int Digitos, long double Valor, const tMarcasDeExpoente& Marcas) {
    QString t;
    FormataSignificativos(Digitos, t, Valor, Marcas);
    return t;
}

void InteiroParaTexto(int Valor, bool PontosDeMilhar, QString& Texto) {
    Inteiro64ParaTexto(PontosDeMilhar, Texto, Valor);
}

QString InteiroParaTexto(int Valor, bool PontosDeMilhar) {
    QString t;
    InteiroParaTexto(Valor, PontosDeMilhar, t);
    return t;
}

void Inteiro64ParaTexto(bool PontosDeMilhar, QString& Texto, std::int64_t Valor) {
    // The sign is taken from the text rather than by negating Valor, which would overflow for the
    // smallest 64-bit integer.
    QString digitos = QString::number(Valor);
    QString sinal;
    if (digitos.startsWith(u'-')) {
        sinal = QStringLiteral("-");
        digitos.remove(0, 1);
    }
    Texto = sinal + (PontosDeMilhar ? comMilhar(digitos, SeparadorMilhar()) : digitos);
}

QString RealParaTextoGeral(long double Valor) { return TextoGeralDoReal(Valor, SeparadorDecimal()); }

// ---- text to numbers

long double TextoParaReal(const QString& Texto) {
    long double v = 0;
    return LeTextoParaReal(Texto, v) ? v : 0;
}

bool LeTextoParaReal(const QString& Texto, long double& Valor) {
    // Uses the regional separators, unlike LeNumeroDigitado, and drops thousands separators
    // without checking the groups. A percent sign is dropped too, with no division: "50%" reads as
    // 50.
    QString t = Texto;
    t.remove(SeparadorMilhar());
    t.remove(u'%');
    // The signed marks must be replaced before the bare one; otherwise "###-3" would become
    // "e+-3". The three lines for TextoExpoente() keep the same order for the same reason.
    t.replace(QStringLiteral("###+"), QStringLiteral("e+"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("###-"), QStringLiteral("e-"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("###"), QStringLiteral("e+"), Qt::CaseInsensitive);
    t.replace(TextoExpoente() + u'-', QStringLiteral("e-"), Qt::CaseInsensitive);
    t.replace(TextoExpoente() + u'+', QStringLiteral("e+"), Qt::CaseInsensitive);
    t.replace(TextoExpoente(), QStringLiteral("e+"), Qt::CaseInsensitive);
    t = t.trimmed();
    if (t.isEmpty() || t == u"-" || t == u"+") return false;
    return LeTextoReal(t, SeparadorDecimal(), Valor);
}

// Gives 0 both for "0" and for a text that is no integer; LeTextoParaInteiro tells them apart. Its
// limit is the 32-bit range, so the cast loses nothing.
int TextoParaInteiro(const QString& Texto) {
    qint64 v = 0;
    return LeTextoParaInteiro(Texto, v) ? static_cast<int>(v) : 0;
}

bool LeTextoParaInteiro(const QString& Texto, qint64& Valor) {
    QString t = Texto;
    t.remove(SeparadorMilhar());
    return !t.trimmed().isEmpty() && leInteiro(t, 0x7FFFFFFF, Valor);
}

// ---- dates and times

QDate DataParaQDate(TDateTime Data) { return dataBase().addDays(static_cast<qint64>(std::trunc(Data))); }

// Gives whole days, with no time of day. An invalid date yields 0, which DataParaTexto writes as
// an empty text.
TDateTime QDateParaData(const QDate& Data) { return static_cast<TDateTime>(dataBase().daysTo(Data)); }

bool AnoBissexto(int Ano) { return (Ano % 4 == 0 && Ano % 100 != 0) || Ano % 400 == 0; }

// Always returns a valid date by replacing what is out of range. A wrong month or year becomes 1;
// a day too high for February becomes its last day, while in other months it becomes 1, so 31
// April gives 1 April. Month and year are settled first because the length of February depends on
// them.
TDateTime CodificaData(int Dia, int Mes, int Ano) {
    if (Mes < 1 || Mes > 12) Mes = 1;
    if (Ano < 1 || Ano > 9999) Ano = 1;
    switch (Mes) {
    case 2: {
        const int ultimo = AnoBissexto(Ano) ? 29 : 28;
        if (Dia < 1) Dia = 1;
        if (Dia > ultimo) Dia = ultimo;
        break;
    }
    case 4:
    case 6:
    case 9:
    case 11:
        if (Dia < 1 || Dia > 30) Dia = 1;
        break;
    default:
        if (Dia < 1 || Dia > 31) Dia = 1;
        break;
    }
    return QDateParaData(QDate(Ano, Mes, Dia));
}

void DecodificaDataHora(tDataHoraDecodificada& Resultado, TDateTime Data) {
    const QDate d = DataParaQDate(Data);
    Resultado.Dia = static_cast<std::uint16_t>(d.day());
    Resultado.Mes = static_cast<std::uint16_t>(d.month());
    Resultado.Ano = static_cast<std::uint16_t>(d.year());
    // The fraction counts forward in time even for negative dates, so -1.25 is 6:00 on the day
    // before day 0; hence the absolute value. A day has 86400000 milliseconds: 0.75 gives
    // 64800000, which is 18:00.
    long long ms = std::llround(std::fabs(Data - std::trunc(Data)) * 86400000.0);
    // A time that rounds up to midnight stays in its own day.
    if (ms > 86399999) ms = 86399999;
    Resultado.Hora = static_cast<std::uint16_t>(ms / 3600000);
    Resultado.Minuto = static_cast<std::uint16_t>(ms / 60000 % 60);
    Resultado.Segundo = static_cast<std::uint16_t>(ms / 1000 % 60);
    Resultado.MiliSegundo = static_cast<std::uint16_t>(ms % 1000);
}

void DataParaTexto(tTipoData TipoData, QString& Texto, TDateTime Data) {
    // Zero stands for no date, matching TextoParaData, which returns 0 when it finds nothing to
    // read.
    if (Data == 0) {
        Texto.clear();
        return;
    }
    tDataHoraDecodificada d;
    DecodificaDataHora(d, Data);
    const tFormatoRegional& f = FormatoRegional();
    Texto.clear();
    if (TipoData != tdMesAno) Texto += doisDigitos(d.Dia) + f.SeparadorData;
    // The list starts at January with index 0; value() gives an empty text instead of failing when
    // the index is outside it.
    Texto += f.NomesMesesCurtos.value(d.Mes - 1);
    if (TipoData != tdDiaMes) Texto += f.SeparadorData + QString::number(d.Ano);
}

QString DataParaTexto(tTipoData TipoData, TDateTime Data) {
    QString t;
    DataParaTexto(TipoData, t, Data);
    return t;
}

void DataPorExtenso(QString& Texto, TDateTime Data) {
    tDataHoraDecodificada d;
    DecodificaDataHora(d, Data);
    Texto = QString::number(d.Dia) + QStringLiteral(" de ") + FormatoRegional().NomesMesesLongos.value(d.Mes - 1) +
            QStringLiteral(" de ") + QString::number(d.Ano);
}

void HoraParaTexto(int Tipo, QString& Texto, TDateTime Hora) {
    tDataHoraDecodificada d;
    DecodificaDataHora(d, Hora);
    // Type 1 drops the hours, so 1:30:00 is written "30:00"; any type other than 1 and 2 gives all
    // three parts.
    if (Tipo == 1)
        Texto = doisDigitos(d.Minuto) + u':' + doisDigitos(d.Segundo);
    else if (Tipo == 2)
        Texto = doisDigitos(d.Hora) + u':' + doisDigitos(d.Minuto);
    else
        Texto = doisDigitos(d.Hora) + u':' + doisDigitos(d.Minuto) + u':' + doisDigitos(d.Segundo);
}

int DiaDoTexto(const QString& Texto) {
    QString dig;
    for (QChar c : Texto)
        if (ehDigito(c) && dig.size() < 2) dig += c;
    if (dig.isEmpty()) return 1;
    // "00" becomes 1 and "45" becomes 31; whether the month has that day is left to CodificaData.
    return std::clamp(dig.toInt(), 1, 31);
}

int MesDoTexto(const QString& Texto) {
    QString dig, letras;
    for (QChar c : Texto) {
        if (ehDigito(c)) {
            if (dig.size() < 3) dig += c;
        } else if (ehLetra(c)) {
            letras += c.toUpper();
        }
    }
    // Digits win over letters when the text has both. With neither, the month of DataDeHoje() is
    // used.
    if (!dig.isEmpty()) return std::clamp(dig.toInt(), 1, 12);
    if (letras.isEmpty()) return DataDeHoje().month();
    const QChar l1 = letras.at(0);
    const QChar l2 = letras.size() > 1 ? letras.at(1) : QChar();
    const QChar l3 = letras.size() > 2 ? letras.at(2) : QChar();
    // Just enough letters are compared to tell the Portuguese and Spanish names apart: "mar" from
    // "mai" or "may" by the third, "jan" from "jun" by the second. Missing letters are null
    // characters and match nothing, so "M" alone is May. January is also the default, which covers
    // "ene".
    switch (l1.unicode()) {
    case u'D': return 12;
    case u'F': return 2;
    case u'N': return 11;
    case u'O': return 10;
    case u'S': return 9;
    case u'M': return l3 == u'R' ? 3 : 5;
    case u'J':
        if (l2 == u'U') return l3 == u'L' ? 7 : 6;
        return 1;
    case u'A':
        if (l2 == u'B') return 4;
        if (l2 == u'G') return 8;
        return l3 == u'O' ? 8 : 4;
    default: return 1;
    }
}

int AnoDoTexto(const QString& Texto) {
    QString dig;
    for (QChar c : Texto)
        if (ehDigito(c) && dig.size() < 4) dig += c;
    const int v = dig.toInt();
    switch (dig.size()) {
    case 0: return DataDeHoje().year();
    case 1: return 2000 + v;
    // Two digits turn at 30: "30" is 2030 and "31" is 1931.
    case 2: return v > 30 ? 1900 + v : 2000 + v;
    case 3:
        // Three digits are taken as a year with one missing: "024" gives 2024, "199" gives 1990
        // and "850" gives 1850.
        if (dig.at(0) == u'0') return 2000 + v;
        if (dig.at(0) == u'1' || dig.at(0) == u'2') return v * 10;
        return 1000 + v;
    default: return v;
    }
}

// Shares the characters out to day, month and year in one pass. It moves to the next part at "/",
// when a part is full, or when letters and digits change over, so "5/3/2024", "050324" and
// "5mar24" are all understood. Other signs are skipped without moving on, so "05-03-24" reads as
// "050324".
TDateTime TextoParaData(const QString& Texto, tTipoData TipoData) {
    enum {
        Dia,
        Mes,
        Ano
    };
    QString partes[3];
    int atual = TipoData == tdMesAno ? Mes : Dia;
    for (QChar c : Texto) {
        const bool digito = ehDigito(c);
        const bool letra = ehLetra(c);
        if (letra && atual == Dia) atual = Mes;
        // A digit after a month name, or a letter after a month number, starts the year: in
        // "5mar24" the 2 goes to the year.
        if (atual == Mes && !partes[Mes].isEmpty()) {
            const QChar ultimo = partes[Mes].back();
            if ((digito && ehLetra(ultimo)) || (letra && ehDigito(ultimo))) atual = Ano;
        }
        if (c == u'/') {
            if (atual < Ano) ++atual;
            continue;
        }
        if (!digito) {
            // Three letters are enough for MesDoTexto; the rest of a long month name is passed
            // over.
            if (letra && atual == Mes && partes[Mes].size() <= 2) partes[Mes] += c;
            continue;
        }
        if (atual == Dia) {
            if (partes[Dia].size() < 2) {
                partes[Dia] += c;
                continue;
            }
            // There is no continue here: the third digit has not been stored yet and falls through
            // to the month test below. The month hands its overflow to the year in the same way.
            atual = Mes;
        }
        if (atual == Mes) {
            if (partes[Mes].size() < 2) {
                partes[Mes] += c;
                continue;
            }
            atual = Ano;
        }
        if (partes[Ano].size() < 4)
            partes[Ano] += c;
        else
            break;
    }
    if (partes[Dia].isEmpty() && partes[Mes].isEmpty() && partes[Ano].isEmpty()) return 0;
    // Missing parts are filled before the month's first character is examined, as at(0) needs a
    // text that is not empty. "5/3" becomes 5 March of the current year.
    if (partes[Dia].isEmpty()) partes[Dia] = QStringLiteral("1");
    if (partes[Mes].isEmpty()) partes[Mes] = QStringLiteral("1");
    if (partes[Ano].isEmpty()) partes[Ano] = QString::number(DataDeHoje().year());

    bool mesNumerico = ehDigito(partes[Mes].at(0));
    // A month above 12 beside a day that could be a month is taken as month-first order:
    // "03/25/2024" gives 25 March.
    if (mesNumerico && partes[Mes].toInt() > 12 && partes[Dia].toInt() <= 12) std::swap(partes[Dia], partes[Mes]);

    const int dia = TipoData == tdMesAno ? 1 : DiaDoTexto(partes[Dia]);
    const int mes = MesDoTexto(partes[Mes]);
    const int ano = TipoData == tdDiaMes ? 1 : AnoDoTexto(partes[Ano]);
    return CodificaData(dia, mes, ano);
}

// ---- texts

void TextoParaNomeArquivo(const QString& Texto, QString& Resultado) {
    // Works on a copy, so Texto and Resultado may be the same variable. Characters that Windows
    // file names do not allow are replaced one for one, keeping the length: a/b:c becomes a_b c.
    QString r = Texto;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u <= 26 || u == u':')
            c = u' ';
        else if (u == u'"')
            c = u'\'';
        else if (u == u'*')
            c = QChar(0x2022);
        else if (u == u'/' || u == u'<' || u == u'>' || u == u'?' || u == u'\\' || u == u'|')
            c = u'_';
    }
    Resultado = r;
}

void PrimeiraMaiuscula(const QString& Texto, QString& Resultado) {
    // An empty Texto leaves Resultado as it was; it is not cleared. PalavrasMaiusculas does the
    // same.
    if (Texto.isEmpty()) return;
    QString r = Texto.toLower();
    for (QChar& c : r)
        if (c.unicode() > 32) {
            c = c.toUpper();
            break;
        }
    Resultado = r;
}

void PalavrasMaiusculas(const QString& Texto, QString& Resultado) {
    if (Texto.isEmpty()) return;
    QString r = Texto.toLower();
    bool inicio = true;
    for (QChar& c : r) {
        // Only spaces and control characters separate words, so "maria-clara" becomes
        // "Maria-clara".
        if (c.unicode() <= 32) {
            inicio = true;
        } else {
            if (inicio) c = c.toUpper();
            inicio = false;
        }
    }
    Resultado = r;
}

// ---- language

void AjustaIdioma(int IdiomaPrimario) {
    const bool portugues = IdiomaPrimario == 22;
    const bool espanhol = IdiomaPrimario == 10;
    // Any other language leaves names, captions and separators unchanged.
    if (!portugues && !espanhol) return;
    tFormatoRegional& f = FormatoRegional();
    tTextosPlataforma& t = TextosPlataforma();
    if (portugues) {
        DefineNomesEmPortugues(f);
        t.ErroAbrirAreaTransferencia = QStringLiteral("Não foi possível acessar a área de trabalho");
        t.FormatoAreaTransferenciaInvalido = QStringLiteral("Conteúdo da área de trabalho inválido");
        t.TituloAviso = QStringLiteral("Aviso");
        t.TituloErro = QStringLiteral("Erro");
        t.TituloInformacao = QStringLiteral("Informação");
        t.TituloConfirmacao = QStringLiteral(" Confirmar ");
        t.BotaoSim = QStringLiteral(" &Sim ");
        t.BotaoNao = QStringLiteral(" &Não ");
        t.BotaoOK = QStringLiteral(" OK ");
        t.BotaoCancelar = QStringLiteral(" Cancelar ");
        t.BotaoAjuda = QStringLiteral("Ajuda");
        t.SemAjudaDisponivel = QStringLiteral("Não há help disponível");
        t.BotaoAbortar = QStringLiteral("&Abortar");
        t.BotaoRepetir = QStringLiteral(" nova &Tentativa ");
        t.BotaoIgnorar = QStringLiteral(" &Ignorar ");
        t.BotaoTodos = QStringLiteral(" &Todas ");
        t.BotaoNaoParaTodos = QStringLiteral(" nã&O para todas ");
        t.BotaoSimParaTodos = QStringLiteral(" sim para @Todas ");
    } else {
        // The order of these lists matters: the date formatters index the months from January by
        // number.
        f.NomesMesesLongos = QStringLiteral("enero febrero marzo abril mayo junio julio agosto septiembre octubre "
                                            "noviembre diciembre")
                                 .split(u' ');
        f.NomesMesesCurtos = QStringLiteral("ene feb mar abr may jun jul ago sep oct nov dic").split(u' ');
        f.NomesDiasCurtos = QStringLiteral("dom lun mar mie jue vie sab").split(u' ');
        f.NomesDiasLongos = {QStringLiteral("domingo"),   QStringLiteral("lunes"),  QStringLiteral("martes"),
                             QStringLiteral("miércoles"), QStringLiteral("jueves"), QStringLiteral("viernes"),
                             QStringLiteral("sábado")};
        t.ErroAbrirAreaTransferencia = QStringLiteral("No es posible acesar la area de transferencia");
        t.FormatoAreaTransferenciaInvalido = QStringLiteral("Contenido de la area de transferencia inválido");
        t.TituloAviso = QStringLiteral("Aviso");
        t.TituloErro = QStringLiteral("Error");
        t.TituloInformacao = QStringLiteral("Información");
        t.TituloConfirmacao = QStringLiteral(" Confirmar ");
        t.BotaoSim = QStringLiteral(" &Si ");
        t.BotaoNao = QStringLiteral(" &No ");
        t.BotaoOK = QStringLiteral(" OK ");
        t.BotaoCancelar = QStringLiteral(" Cancelar ");
        t.BotaoAjuda = QStringLiteral("Ajuda");
        t.SemAjudaDisponivel = QStringLiteral("Não há help disponible");
        t.BotaoAbortar = QStringLiteral("&Abortar");
        t.BotaoRepetir = QStringLiteral(" nueva &Tentativa ");
        t.BotaoIgnorar = QStringLiteral(" &Ignorar ");
        t.BotaoTodos = QStringLiteral(" &Todas ");
        t.BotaoNaoParaTodos = QStringLiteral(" n&O para todo ");
        t.BotaoSimParaTodos = QStringLiteral(" si para @Todo ");
    }
    // Both languages share these separators. They agree with the "/" that TextoParaData looks for
    // and with the comma fixed in LeNumeroDigitado.
    f.SeparadorData = u'/';
    f.SeparadorDecimal = u',';
    f.SeparadorMilhar = u'.';
}

namespace {
// The language is set once, when the unit starts, before any window exists.
// The programs speak Portuguese on a machine in any language but Spanish, which has its own set of captions.
const bool idiomaAjustado = (AjustaIdioma(IdiomaPrimarioDoUsuario() == 10 ? 10 : 22), true);
} // namespace

QString TextoDoNumeroDigitado(const QString& Texto) {
    QString t = Texto.trimmed();
    // Tidies a number that may still be half typed: "12," becomes "12". The separator goes before
    // the sign test, so that "-," is first reduced to "-" and then to an empty text.
    if (t.endsWith(SeparadorDecimal())) t.chop(1);
    if (t == QLatin1String("-") || t == QLatin1String("+")) t.clear();
    return t;
}
