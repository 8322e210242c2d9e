#include "base/core/TextoNumericoGrade.h"

#include <QDate>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace grade {
namespace {

const QChar kDecimal = QLatin1Char(',');
const QChar kMilhar = QLatin1Char('.');

// Inserts thousands points every three digits of the integer part, never right after a sign.
QString ComPontos(const QString& inteiro) {
    int inicio = (!inteiro.isEmpty() && (inteiro[0] == '-' || inteiro[0] == '+')) ? 1 : 0;
    QString r = inteiro;
    for (int p = r.size() - 3; p > inicio; p -= 3)
        r.insert(p, kMilhar);
    return r;
}

// Parses a C-locale number text completely; long double keeps the extended precision.
bool LeTextoC(const std::string& s, long double& v) {
    if (s.empty()) return false;
    const char* ini = s.data();
    if (*ini == '+') ++ini;
    if (ini == s.data() + s.size()) return false;
    auto r = std::from_chars(ini, s.data() + s.size(), v, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

} // namespace

QString TextoGeral(long double Valor) {
    if (std::isnan(Valor)) return QStringLiteral("NAN");
    if (std::isinf(Valor)) return Valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (Valor == 0) return QStringLiteral("0");
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, Valor, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);
    const bool negativo = s[0] == '-';
    if (negativo) s.erase(0, 1);
    const auto e = s.find('e');
    const int expoente = std::stoi(s.substr(e + 1));
    std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();
    QString texto;
    if (expoente >= -5 && expoente < 15) {
        std::string t;
        if (expoente < 0) {
            t = "0" + std::string(1, ',') + std::string(-expoente - 1, '0') + digitos;
        } else {
            if (digitos.size() <= static_cast<size_t>(expoente) + 1) {
                t = digitos + std::string(expoente + 1 - digitos.size(), '0');
            } else {
                t = digitos.substr(0, expoente + 1) + "," + digitos.substr(expoente + 1);
            }
        }
        texto = QString::fromLatin1(t);
    } else {
        texto = QString::fromLatin1(digitos.substr(0, 1));
        if (digitos.size() > 1) texto += kDecimal + QString::fromLatin1(digitos.substr(1));
        texto += QLatin1Char('E') + QString::number(expoente);
    }
    return negativo ? QLatin1Char('-') + texto : texto;
}

bool LeNumero(const QString& Texto, long double& Valor) {
    const QString t = Texto.trimmed();
    std::string s;
    s.reserve(t.size());
    for (QChar c : t) {
        if (c == kDecimal) s.push_back('.');
        else if (c == QLatin1Char('.')) return false;
        else if (c.unicode() < 128) s.push_back(static_cast<char>(c.unicode()));
        else return false;
    }
    for (char c : s)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    long double v = 0;
    if (!LeTextoC(s, v) || !std::isfinite(v)) return false;
    Valor = v;
    return true;
}

bool LeInteiroColado(const QString& Texto, int64_t& Valor) {
    QString t = Texto.trimmed();
    t.remove(kMilhar);
    if (t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
    if (t.isEmpty()) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok) return false;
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
    if (Casas < 0) Casas = 0;
    if (!std::isfinite(Valor)) return TextoGeral(Valor);
    char buf[128];
    auto r = std::to_chars(buf, buf + sizeof buf, Valor, std::chars_format::fixed, Casas);
    if (r.ec != std::errc()) return TextoGeral(Valor);
    QString s = QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
    const int ponto = s.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? s : s.left(ponto);
    QString decimais = ponto < 0 ? QString() : s.mid(ponto + 1);
    if (PontosDeMilhar) inteiro = ComPontos(inteiro);
    return decimais.isEmpty() ? inteiro : inteiro + kDecimal + decimais;
}

QString TextoInteiro(int64_t Valor, bool PontosDeMilhar) {
    const QString s = QString::number(static_cast<qlonglong>(Valor));
    return PontosDeMilhar ? ComPontos(s) : s;
}

namespace {
const char* const kMeses[12] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const QDate kBase(1899, 12, 30);

int MesDoNome(const QString& nome) {
    const QString n = nome.left(3).toLower();
    for (int i = 0; i < 12; ++i)
        if (n == QLatin1String(kMeses[i])) return i + 1;
    return 0;
}
} // namespace

bool LeData(const QString& Texto, uint8_t TipoData, double& Data) {
    QStringList partes;
    QString atual;
    bool temAlgo = false;
    for (QChar c : Texto) {
        if (c.isLetterOrNumber()) {
            temAlgo = true;
            if (!atual.isEmpty() && atual.back().isDigit() != c.isDigit()) {
                partes << atual;
                atual.clear();
            }
            atual += c;
        } else if (!atual.isEmpty()) {
            partes << atual;
            atual.clear();
        }
    }
    if (!atual.isEmpty()) partes << atual;
    if (!temAlgo) return false;
    const QDate hoje = QDate::currentDate();
    int dia = 1, mes = hoje.month(), ano = hoje.year();
    int i = 0;
    auto numero = [&](int padrao) {
        if (i >= partes.size()) return padrao;
        const QString p = partes[i++];
        if (!p[0].isDigit()) {
            const int m = MesDoNome(p);
            return m ? m : padrao;
        }
        return p.toInt();
    };
    if (TipoData != 2) dia = numero(1);
    mes = numero(mes);
    if (TipoData != 1) {
        if (i < partes.size()) {
            ano = partes[i].toInt();
            if (partes[i].size() <= 2) ano += ano > 30 ? 1900 : 2000;
        }
    } else {
        ano = 1;
    }
    if (mes > 12 && dia <= 12) std::swap(dia, mes);
    if (mes < 1 || mes > 12) mes = 1;
    if (ano < 1 || ano > 9999) ano = 1;
    const int ultimo = QDate(ano, mes, 1).daysInMonth();
    if (dia < 1 || dia > ultimo) dia = mes == 2 ? (dia < 1 ? 1 : ultimo) : 1;
    Data = static_cast<double>(kBase.daysTo(QDate(ano, mes, dia)));
    return true;
}

QString TextoData(uint8_t TipoData, double Data) {
    if (Data == 0) return QString();
    const QDate d = kBase.addDays(static_cast<qint64>(std::floor(Data)));
    QString t;
    if (TipoData != 2) t = QStringLiteral("%1/").arg(d.day(), 2, 10, QLatin1Char('0'));
    t += QLatin1String(kMeses[d.month() - 1]);
    if (TipoData != 1) t += QStringLiteral("/%1").arg(d.year());
    return t;
}

} // namespace grade
