#include "platform/texto/TextoNumerico.h"

#include <charconv>
#include <cmath>
#include <string>

DigitosDecimais DecompoeReal(long double valor, int significativos) {
    DigitosDecimais r;
    if (!std::isfinite(valor) || valor == 0) return r;
    if (significativos < 1) significativos = 1;
    if (significativos > 21) significativos = 21;
    r.negativo = valor < 0;
    char buf[64];
    auto fim =
        std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, significativos - 1).ptr;
    std::string s(buf, fim);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    int expoente = std::stoi(s.substr(e + 1));
    std::string dig;
    for (char c : mantissa)
        if (c >= '0' && c <= '9') dig += c;
    while (!dig.empty() && dig.back() == '0') dig.pop_back();
    r.digitos = QString::fromLatin1(dig.data(), static_cast<qsizetype>(dig.size()));
    r.expoente = expoente + 1;
    return r;
}

QString TextoGeralDoReal(long double valor, QChar separadorDecimal, int digitos) {
    if (std::isnan(valor)) return QStringLiteral("NAN");
    if (std::isinf(valor)) return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (digitos < 1) digitos = 1;
    if (digitos > 21) digitos = 21;
    const DigitosDecimais d = DecompoeReal(valor, digitos);
    if (d.digitos.isEmpty()) return QStringLiteral("0");
    QString r;
    if (d.negativo) r += u'-';
    const int n = static_cast<int>(d.digitos.size());
    // Fixed point while the value is at least 0.00001 and has at most `digitos` integer digits.
    if (d.expoente >= -4 && d.expoente <= digitos) {
        if (d.expoente <= 0) {
            r += u'0';
            r += separadorDecimal;
            r += QString(-d.expoente, u'0');
            r += d.digitos;
        } else if (n <= d.expoente) {
            r += d.digitos;
            r += QString(d.expoente - n, u'0');
        } else {
            r += d.digitos.left(d.expoente);
            r += separadorDecimal;
            r += d.digitos.mid(d.expoente);
        }
        return r;
    }
    r += d.digitos.at(0);
    if (n > 1) {
        r += separadorDecimal;
        r += d.digitos.mid(1);
    }
    r += u'E';
    r += QString::number(d.expoente - 1);
    return r;
}

bool LeTextoReal(const QString& texto, QChar separadorDecimal, long double& valor) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    std::string s;
    s.reserve(static_cast<size_t>(t.size()));
    qsizetype i = 0;
    if (t.at(0) == u'+' || t.at(0) == u'-') {
        if (t.at(0) == u'-') s += '-';
        ++i;
    }
    bool digitos = false, separador = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            s += static_cast<char>(c.unicode());
            digitos = true;
        } else if (c == separadorDecimal && !separador) {
            s += '.';
            separador = true;
        } else {
            break;
        }
    }
    if (!digitos) return false;
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        s += 'e';
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-')) s += static_cast<char>(t.at(i++).unicode());
        bool exp = false;
        for (; i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; ++i) {
            s += static_cast<char>(t.at(i).unicode());
            exp = true;
        }
        if (!exp) return false;
    }
    if (i != t.size()) return false;
    long double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    valor = v;
    return true;
}
