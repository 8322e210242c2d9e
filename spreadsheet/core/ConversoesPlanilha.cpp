#include "spreadsheet/core/ConversoesPlanilha.h"

#include <QDate>
#include <charconv>
#include <cmath>
#include <string>

namespace planilha {

namespace {

const QDate kBaseDatas(1899, 12, 30);

QString agrupaMilhares(const QString& inteiro) {
    QString sinal, dig = inteiro;
    if (dig.startsWith(QLatin1Char('-'))) {
        sinal = QStringLiteral("-");
        dig = dig.mid(1);
    }
    QString r;
    const qsizetype n = dig.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r += QLatin1Char('.');
        r += dig[i];
    }
    return sinal + r;
}

bool leNumeroC(const std::string& s, long double& valor) {
    if (s.empty())
        return false;
    const char* ini = s.data();
    const char* fim = s.data() + s.size();
    if (*ini == '+')
        ++ini;
    if (ini == fim)
        return false;
    auto [p, ec] = std::from_chars(ini, fim, valor, std::chars_format::general);
    return ec == std::errc() && p == fim;
}

} // namespace

QString RealParaTexto(bool pontosDeMilhar, int casas, long double valor) {
    if (casas < 0)
        casas = 0;
    char buf[128];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, casas);
    if (ec != std::errc())
        return QString();
    QString t = QString::fromLatin1(buf, p - buf);
    if (t == QLatin1String("-0") || (t.startsWith(QLatin1String("-0.")) && t.mid(3).count(QLatin1Char('0')) == casas))
        t = t.mid(1);
    QString inteiro = t, decimais;
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    if (ponto >= 0) {
        inteiro = t.left(ponto);
        decimais = t.mid(ponto + 1);
    }
    if (pontosDeMilhar)
        inteiro = agrupaMilhares(inteiro);
    return decimais.isEmpty() ? inteiro : inteiro + QLatin1Char(',') + decimais;
}

long double TextoParaReal(const QString& texto) {
    QString t = texto;
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char('%'));
    const struct {
        const char16_t* de;
        const char* para;
    } trocas[] = {{u"###+", "e+"}, {u"###-", "e-"}, {u"###", "e+"},
                  {u"\u00D710-", "e-"}, {u"\u00D710+", "e+"}, {u"\u00D710", "e+"}};
    for (const auto& tr : trocas)
        t.replace(QString::fromUtf16(tr.de), QLatin1String(tr.para), Qt::CaseInsensitive);
    t = t.trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("+"))
        return 0;
    long double v = 0;
    return LeRealComVirgula(t, v) ? v : 0;
}

int TextoParaInteiro(const QString& texto) {
    QString t = texto;
    t.remove(QLatin1Char('.'));
    t = t.trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    return ok ? v : 0;
}

bool LeRealComVirgula(const QString& texto, long double& valor) {
    const QString t = texto.trimmed();
    if (t.contains(QLatin1Char('.')))
        return false;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    if (c.count(QLatin1Char('.')) > 1)
        return false;
    for (QChar ch : c)
        if (ch.unicode() > 127)
            return false;
    return leNumeroC(c.toStdString(), valor);
}

bool LeRealComPonto(const QString& texto, long double& valor) {
    const QString t = texto.trimmed();
    for (QChar ch : t)
        if (ch.unicode() > 127)
            return false;
    return leNumeroC(t.toStdString(), valor);
}

QString TextoGeralDoReal(long double valor) {
    if (valor == 0 || !std::isfinite(valor))
        return QStringLiteral("0");
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
    std::string s(buf, p);
    bool negativo = false;
    if (s[0] == '-') {
        negativo = true;
        s.erase(0, 1);
    }
    const auto posE = s.find('e');
    int expoente = std::stoi(s.substr(posE + 1));
    std::string digitos = s.substr(0, 1) + s.substr(2, posE - 2);
    while (digitos.size() > 1 && digitos.back() == '0')
        digitos.pop_back();
    std::string r;
    if (expoente >= -5 && expoente < 15) {
        if (expoente < 0) {
            r = "0," + std::string(-expoente - 1, '0') + digitos;
        } else {
            std::string inteiro = digitos.substr(0, std::min<size_t>(digitos.size(), expoente + 1));
            inteiro.append(expoente + 1 - inteiro.size(), '0');
            const std::string frac = digitos.size() > size_t(expoente + 1) ? digitos.substr(expoente + 1) : "";
            r = frac.empty() ? inteiro : inteiro + "," + frac;
        }
    } else {
        r = digitos.substr(0, 1);
        if (digitos.size() > 1)
            r += "," + digitos.substr(1);
        r += "E" + std::to_string(expoente);
    }
    if (negativo)
        r.insert(0, "-");
    return QString::fromLatin1(r.c_str());
}

namespace {

const char* const kMesesCurtos[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                      "jul", "ago", "set", "out", "nov", "dez"};

bool anoBissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int diaDoTexto(const QString& t) {
    QString d;
    for (QChar c : t)
        if (c.isDigit() && d.size() < 2)
            d += c;
    if (d.isEmpty())
        return 1;
    return std::clamp(d.toInt(), 1, 31);
}

int mesDoTexto(const QString& t) {
    QString d, l;
    for (QChar c : t) {
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            if (d.size() < 3)
                d += c;
        } else if ((c.unicode() | 0x20) >= 'a' && (c.unicode() | 0x20) <= 'z') {
            l += QChar(c.unicode() & ~0x20);
        }
    }
    if (!d.isEmpty())
        return std::clamp(d.toInt(), 1, 12);
    if (l.isEmpty())
        return QDate::currentDate().month();
    const auto ch = [&](int i) { return i < l.size() ? l[i].toLatin1() : '\0'; };
    switch (ch(0)) {
    case 'D': return 12;
    case 'F': return 2;
    case 'N': return 11;
    case 'O': return 10;
    case 'S': return 9;
    case 'M': return ch(2) == 'R' ? 3 : 5;
    case 'J':
        if (ch(1) == 'U' && ch(2) == 'L')
            return 7;
        return ch(1) == 'U' ? 6 : 1;
    case 'A':
        if (ch(1) == 'B')
            return 4;
        if (ch(1) == 'G')
            return 8;
        return ch(2) == 'O' ? 8 : 4;
    default: return 1;
    }
}

int anoDoTexto(const QString& t) {
    QString d;
    for (QChar c : t)
        if (c.unicode() >= '0' && c.unicode() <= '9' && d.size() < 4)
            d += c;
    switch (d.size()) {
    case 0: return QDate::currentDate().year();
    case 1: return 2000 + d.toInt();
    case 2: return d.toInt() > 30 ? 1900 + d.toInt() : 2000 + d.toInt();
    case 3:
        if (d[0] == QLatin1Char('0'))
            return 2000 + d.toInt();
        if (d[0] == QLatin1Char('1') || d[0] == QLatin1Char('2'))
            return d.toInt() * 10;
        return 1000 + d.toInt();
    default: return d.toInt();
    }
}

} // namespace

double CodificaData(int dia, int mes, int ano) {
    if (mes < 1 || mes > 12)
        mes = 1;
    if (ano < 1 || ano > 9999)
        ano = 1;
    if (mes == 2) {
        const int ultimo = anoBissexto(ano) ? 29 : 28;
        if (dia < 1)
            dia = 1;
        if (dia > ultimo)
            dia = ultimo;
    } else {
        const int ultimo = (mes == 4 || mes == 6 || mes == 9 || mes == 11) ? 30 : 31;
        if (dia < 1 || dia > ultimo)
            dia = 1;
    }
    return double(kBaseDatas.daysTo(QDate(ano, mes, dia)));
}

void DecodificaData(double data, int& dia, int& mes, int& ano) {
    const QDate d = kBaseDatas.addDays(qint64(std::floor(data)));
    dia = d.day();
    mes = d.month();
    ano = d.year();
}

double Hoje() { return double(kBaseDatas.daysTo(QDate::currentDate())); }

QString DataParaTexto(quint8 formato, double data) {
    if (data == 0)
        return QString();
    int d, m, a;
    DecodificaData(data, d, m, a);
    QString r;
    if (formato != 2)
        r = QStringLiteral("%1/").arg(d, 2, 10, QLatin1Char('0'));
    r += QLatin1String(kMesesCurtos[m - 1]);
    if (formato != 1)
        r += QStringLiteral("/%1").arg(a);
    return r;
}

double TextoParaData(const QString& texto, quint8 formato) {
    QString partes[3];
    int atual = formato == 2 ? 1 : 0;
    bool algum = false;
    const auto ehDigito = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    const auto ehLetra = [](QChar c) { return (c.unicode() | 0x20) >= 'a' && (c.unicode() | 0x20) <= 'z'; };
    QChar anterior;
    for (QChar c : texto) {
        if (atual > 2)
            break;
        if (ehLetra(c) && atual == 0)
            atual = 1;
        if (atual == 1 && !partes[1].isEmpty() && !anterior.isNull() &&
            ((ehDigito(c) && ehLetra(anterior)) || (ehLetra(c) && ehDigito(anterior))))
            atual = 2;
        if (c == QLatin1Char('/')) {
            ++atual;
            anterior = c;
            continue;
        }
        if (!ehDigito(c)) {
            if (ehLetra(c) && atual == 1 && partes[1].size() <= 2) {
                partes[1] += c;
                algum = true;
            }
            anterior = c;
            continue;
        }
        bool fim = false;
        for (;;) {
            if (atual == 0) {
                if (partes[0].size() < 2) {
                    partes[0] += c;
                    break;
                }
                atual = 1;
            } else if (atual == 1) {
                if (partes[1].size() < 2) {
                    partes[1] += c;
                    break;
                }
                atual = 2;
            } else if (atual == 2) {
                if (partes[2].size() < 4) {
                    partes[2] += c;
                    break;
                }
                fim = true;
                break;
            } else {
                fim = true;
                break;
            }
        }
        if (fim)
            break;
        algum = true;
        anterior = c;
    }
    if (!algum)
        return 0;
    QString dia = partes[0].isEmpty() ? QStringLiteral("1") : partes[0];
    QString mes = partes[1].isEmpty() ? QStringLiteral("1") : partes[1];
    const QString ano = partes[2];
    bool mesDigitos = false;
    const int mesNum = mes.toInt(&mesDigitos);
    if (mesDigitos && mesNum > 12 && diaDoTexto(dia) <= 12)
        std::swap(dia, mes);
    const int d = formato == 2 ? 1 : diaDoTexto(dia);
    const int a = formato == 1 ? 1 : anoDoTexto(ano);
    return CodificaData(d, mesDoTexto(mes), a);
}

} // namespace planilha
