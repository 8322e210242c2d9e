#include "spreadsheet/core/TCalcEquacao.h"

#include "base/core/Servicos.h"

#include "spreadsheet/core/ConversoesPlanilha.h"

#include <QDateTime>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <random>

namespace {
// MSGBOX and MSGBOXCALC show a box with the information icon and one OK button (style 64) under a fixed caption.
void mostraCaixa(const QString& texto) {
    tPedidoMensagem p = PedidoMensagemDlg(texto, mtInformation, mbOK);
    p.Rotina = QStringLiteral("MessageBox");
    p.Titulo = CaptionMessageBox;
    Servicos().Mensagem(p);
}
} // namespace

namespace {

// One generator for the whole run: seeding it again at every evaluation gave every row of a sheet the
// same number within one clock tick.
std::mt19937_64& geradorAleatorio() {
    static std::mt19937_64 gerador(std::random_device{}() ^
                                   quint64(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gerador;
}

bool ehDigito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool ehComparacao(QChar c) { return c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>'); }

constexpr double kH = 1.5707963267948966; // 2 * arctan 1

double sinal(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Floating-point faults are read from the status flags, as the hardware exceptions would have told them.
struct Falhas {
    Falhas() { std::feclearexcept(FE_ALL_EXCEPT); }
    static bool divisaoPorZero() { return std::fetestexcept(FE_DIVBYZERO); }
    static bool estouro() { return std::fetestexcept(FE_OVERFLOW); }
    static bool invalida() { return std::fetestexcept(FE_INVALID); }
};

} // namespace

void TCalcEquacao::Erro(quint8 codigo, const QString& termo) {
    if (CodigoDeErro != 0) return;
    CodigoDeErro = codigo;
    TermoComErro = termo;
    if (AoOcorrerErro) AoOcorrerErro(codigo);
}

double TCalcEquacao::Calcula() {
    CodigoDeErro = 0;
    TermoComErro.clear();
    const double r = AvaliaExpressao(Expressao);
    return CodigoDeErro ? 0.0 : r;
}

QString TCalcEquacao::NormalizaExpressao(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    int parenteses = 0, colchetes = 0;
    bool aspas = false;
    for (QChar c : texto) {
        if (c == QLatin1Char('('))
            ++parenteses;
        else if (c == QLatin1Char(')'))
            --parenteses;
        else if (c == QLatin1Char('['))
            ++colchetes;
        else if (c == QLatin1Char(']'))
            --colchetes;
        else if (c == QLatin1Char('"'))
            aspas = !aspas;
        if (parenteses > 0 || c == QLatin1Char('(')) {
            r += c;
        } else if (colchetes > 0 || aspas || c == QLatin1Char('[') || c == QLatin1Char('"')) {
            r += c;
        } else if (c == QLatin1Char('.')) {
            r += QLatin1Char(',');
        } else if (c == QLatin1Char(' ')) {
        } else if (c.unicode() == 215) {
            r += QLatin1Char('*');
        } else if (c.unicode() == 247) {
            r += QLatin1Char('/');
        } else if (c.unicode() >= u'a' && c.unicode() <= u'z') {
            r += QChar(c.unicode() - 32);
        } else {
            r += c;
        }
    }
    if (parenteses != 0) Erro(ceParenteses, texto);
    return r;
}

double TCalcEquacao::AvaliaExpressao(const QString& texto) {
    if (CodigoDeErro) return 0;
    const QString t = NormalizaExpressao(texto);
    if (CodigoDeErro) return 0;
    if (t.isEmpty()) {
        Erro(ceVazia, texto);
        return 0;
    }
    const QStringList pecas = DivideNosOperadores(t, QLatin1Char('+'), QLatin1Char('-'));
    double resultado = 0;
    for (const QString& peca : pecas) {
        if (CodigoDeErro) return 0;
        resultado += AvaliaTermo(peca);
    }
    return CodigoDeErro ? 0 : resultado;
}

QStringList TCalcEquacao::DivideNosOperadores(const QString& texto, QChar a, QChar b) {
    QStringList pecas;
    int profundidade = 0;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')')) {
            if (--profundidade < 0) {
                Erro(ceParenteses, texto);
                break;
            }
        } else if (i >= 1 && profundidade == 0 && (c == a || c == b)) {
            pecas.append(texto.mid(inicio, i - inicio));
            inicio = i;
        }
    }
    pecas.append(texto.mid(inicio));
    return pecas;
}

double TCalcEquacao::AvaliaTermo(const QString& parte) {
    if (CodigoDeErro) return 0;
    const qsizetype maior = parte.indexOf(QLatin1Char('>'));
    const qsizetype menor = parte.indexOf(QLatin1Char('<'));
    QChar a, b;
    if (maior >= 0 && (menor < 0 || maior < menor))
        a = b = QLatin1Char('>');
    else if (menor >= 0)
        a = b = QLatin1Char('<');
    else if (parte.contains(QLatin1Char('=')))
        a = b = QLatin1Char('=');
    else {
        a = QLatin1Char('*');
        b = QLatin1Char('/');
    }
    const QStringList partes = DivideNosOperadores(parte, a, b);
    double acc = 0;
    for (const QString& p : partes) {
        if (CodigoDeErro) return 0;
        char16_t op = opSoma;
        const double v = AvaliaFator(p, op);
        if (CodigoDeErro) return 0;
        Falhas falhas;
        switch (op) {
        case opSoma: acc = acc + v; break;
        case opMult: acc = acc * v; break;
        case opDiv: acc = acc / v; break;
        case opPot: acc = std::pow(acc, v); break;
        case opMenor: acc = acc < v ? 1 : 0; break;
        case opIgual: acc = acc == v ? 1 : 0; break;
        case opMaior: acc = acc > v ? 1 : 0; break;
        case opDiferente: acc = acc != v ? 1 : 0; break;
        case opMenorIgual: acc = acc <= v ? 1 : 0; break;
        case opMaiorIgual: acc = acc >= v ? 1 : 0; break;
        }
        if (Falhas::divisaoPorZero())
            Erro(ceDivisaoPorZero, p);
        else if (Falhas::estouro() || std::isinf(acc))
            Erro(ceEstouro, p);
        else if (Falhas::invalida() || std::isnan(acc))
            Erro(ceOutro, p);
    }
    return CodigoDeErro ? 0 : acc;
}

namespace {

// A leading two-character comparison, coded; 0 when the text does not start with one.
char16_t comparacaoDupla(const QString& t) {
    if (t.size() < 2) return 0;
    const QString d = t.left(2);
    if (d == QLatin1String("<=") || d == QLatin1String("=<")) return u'{';
    if (d == QLatin1String("<>") || d == QLatin1String("><")) return u'#';
    if (d == QLatin1String(">=") || d == QLatin1String("=>")) return u'}';
    if (d == QLatin1String("==")) return u'=';
    return 0;
}

} // namespace

double TCalcEquacao::AvaliaFator(const QString& parte, char16_t& operador) {
    operador = opSoma;
    if (CodigoDeErro) return 0;
    QString t = parte;
    bool negativo = false;
    if (const char16_t dupla = comparacaoDupla(t)) {
        operador = dupla;
        t.remove(0, 2);
    } else if (!t.isEmpty() && QStringLiteral("*+/<=>").contains(t[0])) {
        operador = t[0].unicode();
        t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t.remove(0, 1);
    }
    if (t.isEmpty()) {
        Erro(ceSintaxe, parte);
        return 0;
    }
    const double esquerda = AvaliaPrimario(t);
    if (CodigoDeErro) return 0;
    double valor = esquerda;
    if (!t.isEmpty()) {
        char16_t interno = t[0].unicode();
        qsizetype tamanho = 1;
        if (t.size() >= 2 && ehComparacao(t[0]) && ehComparacao(t[1])) {
            const char16_t dupla = comparacaoDupla(t);
            interno = dupla ? dupla : t[0].unicode(); // "<<" and ">>" stay "<" and ">"
            tamanho = 2;
        }
        t.remove(0, tamanho);
        const double direita = AvaliaPrimario(t);
        if (CodigoDeErro) return 0;
        if (!t.isEmpty()) {
            Erro(ceSintaxe, parte);
            return 0;
        }
        Falhas falhas;
        switch (interno) {
        case u'*':
        case 215: valor = esquerda * direita; break;
        case u'/':
        case 247: valor = esquerda / direita; break;
        case u'^': valor = std::pow(esquerda, direita); break;
        case u'<': valor = esquerda < direita ? 1 : 0; break;
        case u'=': valor = esquerda == direita ? 1 : 0; break;
        case u'>': valor = esquerda > direita ? 1 : 0; break;
        case u'#': valor = esquerda != direita ? 1 : 0; break;
        case u'{': valor = esquerda <= direita ? 1 : 0; break;
        case u'}': valor = esquerda >= direita ? 1 : 0; break;
        default: Erro(ceSintaxe, parte); return 0;
        }
        if (Falhas::estouro() || std::isinf(valor))
            Erro(ceEstouro, parte);
        else if (Falhas::divisaoPorZero() || Falhas::invalida() || std::isnan(valor))
            Erro(ceOutro, parte);
        if (CodigoDeErro) return 0;
    }
    return negativo ? -valor : valor;
}

QString TCalcEquacao::ExtraiParenteses(QString& texto) {
    int profundidade = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('('))
            ++profundidade;
        else if (texto[i] == QLatin1Char(')') && --profundidade == 0) {
            const QString dentro = texto.mid(1, i - 1);
            texto.remove(0, i + 1);
            return dentro;
        }
    }
    Erro(ceParenteses, texto);
    texto.clear();
    return QString();
}

double TCalcEquacao::AvaliaPrimario(QString& texto) {
    if (CodigoDeErro) return 0;
    if (texto.isEmpty()) {
        Erro(ceSintaxe, texto);
        return 0;
    }
    if (texto[0] == QLatin1Char('(')) {
        const QString dentro = ExtraiParenteses(texto);
        if (CodigoDeErro) return 0;
        return AvaliaExpressao(dentro);
    }
    if (texto[0] == QLatin1Char(',') || ehDigito(texto[0])) return LeNumero(texto);

    // A name, with an argument in parentheses unless a "^" comes first.
    const qsizetype abre = texto.indexOf(QLatin1Char('('));
    const qsizetype potencia = texto.indexOf(QLatin1Char('^'));
    if (abre >= 0 && (potencia < 0 || potencia > abre)) {
        const QString nome = texto.left(abre);
        QString resto = texto.mid(abre);
        const QString argumento = ExtraiParenteses(resto);
        if (CodigoDeErro) return 0;
        texto = resto;
        return AvaliaFuncao(nome, argumento, true);
    }
    if (potencia >= 0) {
        const QString nome = texto.left(potencia);
        texto.remove(0, potencia);
        return AvaliaFuncao(nome, QString(), false);
    }
    const QString nome = texto;
    texto.clear();
    return AvaliaFuncao(nome, QString(), false);
}

double TCalcEquacao::LeNumero(QString& texto) {
    if (CodigoDeErro) return 0;
    qsizetype i = 0;
    int virgulas = 0;
    while (i < texto.size() && (ehDigito(texto[i]) || texto[i] == QLatin1Char(','))) {
        if (texto[i] == QLatin1Char(',') && ++virgulas > 1) {
            Erro(ceDuasVirgulas, texto);
            return 0;
        }
        ++i;
    }
    QString numero = texto.left(i);
    texto.remove(0, i);
    if (numero.startsWith(QLatin1Char(','))) numero.prepend(QLatin1Char('0'));
    if (numero.endsWith(QLatin1Char(','))) numero.chop(1);
    long double valor = 0;
    if (!planilha::LeRealComVirgula(numero, valor)) {
        Erro(ceOutro, numero);
        return 0;
    }
    return double(valor);
}

double TCalcEquacao::AvaliaFuncao(const QString& nome, const QString& argumento, bool temArgumento) {
    if (CodigoDeErro) return 0;
    if (nome == QLatin1String("MSGBOX")) {
        mostraCaixa(argumento);
        return 0;
    }
    if (nome == QLatin1String("MSGBOXCALC")) {
        const double v = AvaliaExpressao(argumento);
        if (CodigoDeErro) return 0;
        mostraCaixa(planilha::TextoGeralDoReal(v));
        return 0;
    }

    using Funcao = double (*)(double);
    static const struct {
        const char* nome;
        Funcao f;
    } funcoes[] = {
        {"ABS", [](double x) { return std::fabs(x); }},
        {"ATN", [](double x) { return std::atan(x); }},
        {"COS", [](double x) { return std::cos(x); }},
        {"SIN", [](double x) { return std::sin(x); }},
        {"SENO", [](double x) { return std::sin(x); }},
        {"TAN", [](double x) { return std::tan(x); }},
        {"COTAN", [](double x) { return 1.0 / std::tan(x); }},
        {"SEC", [](double x) { return 1.0 / std::cos(x); }},
        {"COSEC", [](double x) { return 1.0 / std::sin(x); }},
        {"ARCSIN", [](double x) { return std::asin(x); }},
        {"ARCSENO", [](double x) { return std::asin(x); }},
        {"ARCCOS", [](double x) { return std::acos(x); }},
        {"ARCCOSSENO", [](double x) { return std::acos(x); }},
        {"ARCSEC", [](double x) { return std::atan(x / std::sqrt(x * x - 1)) + kH * sinal(x - 1); }},
        {"ARCCOSEC", [](double x) { return std::atan(x / std::sqrt(x * x - 1)) + kH * (sinal(x) - 1); }},
        {"ARCCOTAN", [](double x) { return std::atan(x) + kH; }},
        {"HSIN", [](double x) { return std::sinh(x); }},
        {"HCOS", [](double x) { return std::cosh(x); }},
        {"HTAN", [](double x) { return std::tanh(x); }},
        {"HARCSIN", [](double x) { return std::asinh(x); }},
        {"HARCCOS", [](double x) { return std::acosh(x); }},
        {"HARCTAN", [](double x) { return std::atanh(x); }},
        {"HSEC", [](double x) { return 2.0 / (std::exp(x) + std::exp(-x)); }},
        {"HCOSEC", [](double x) { return 2.0 / (std::exp(x) - std::exp(-x)); }},
        {"HCOTAN", [](double x) { return (std::exp(x) + std::exp(-x)) / (std::exp(x) - std::exp(-x)); }},
        {"HARCSEC", [](double x) { return std::log((std::sqrt(1 - x * x) + 1) / x); }},
        {"HARCCOSEC", [](double x) { return std::log((sinal(x) * std::sqrt(x * x + 1) + 1) / x); }},
        {"HARCCOTAN", [](double x) { return std::log((x + 1) / (x - 1)) / 2; }},
        {"EXP", [](double x) { return std::exp(x); }},
        {"LOG", [](double x) { return std::log10(x); }},
        {"ROUND", [](double x) { return std::nearbyint(x); }},
        {"ARREDONDAR", [](double x) { return std::nearbyint(x); }},
        {"INT", [](double x) { return std::trunc(x); }},
        {"FRAC", [](double x) { return x - std::trunc(x); }},
        {"RANDOM",
         [](double x) {
             const double n = std::trunc(x);
             if (!(n >= 1)) return 0.0;
             std::uniform_int_distribution<long long> d(0, (long long)std::min(n, 9007199254740992.0) - 1);
             return double(d(geradorAleatorio()));
         }},
        {"SGN", [](double x) { return sinal(x); }},
        {"SQR", [](double x) { return std::sqrt(x); }},
        {"SQRT", [](double x) { return std::sqrt(x); }},
        {"RAIZ", [](double x) { return std::sqrt(x); }},
    };

    Funcao funcao = nullptr;
    for (const auto& f : funcoes)
        if (nome == QLatin1String(f.nome)) funcao = f.f;

    double valor = 0;
    if (funcao && temArgumento) {
        const double x = AvaliaExpressao(argumento);
        if (CodigoDeErro) return 0;
        Falhas falhas;
        valor = funcao(x);
        if (Falhas::estouro())
            Erro(ceEstouro, nome);
        else if (Falhas::divisaoPorZero())
            Erro(ceDivisaoPorZero, nome);
        else if (Falhas::invalida() || std::isnan(valor))
            Erro(ceOperacaoInvalida, nome);
        else if (std::isinf(valor))
            Erro(ceEstouro, nome);
        return CodigoDeErro ? 0 : valor;
    }
    if (funcao) {
        Erro(ceOutro, nome); // a function needs its argument
        return 0;
    }

    const QDateTime agora = QDateTime::currentDateTime();
    if (nome == QLatin1String("PI")) return 3.14159265358979;
    if (nome == QLatin1String("E")) return 2.71828182845905;
    if (nome == QLatin1String("ZERO")) return 0;
    if (nome == QLatin1String("ANO")) return agora.date().year();
    if (nome == QLatin1String("MES") || nome == QStringLiteral("MÊS")) return agora.date().month();
    if (nome == QLatin1String("DIA")) return agora.date().day();
    if (nome == QLatin1String("DIASEMANA")) return agora.date().dayOfWeek() % 7 + 1;
    if (nome == QLatin1String("HORA")) return agora.time().hour();
    if (nome == QLatin1String("MINUTO")) return agora.time().minute();
    if (nome == QLatin1String("SEGUNDO")) return agora.time().second();
    if (nome == QLatin1String("MILISEGUNDO")) return agora.time().msec();

    if (!AoObterValor) {
        Erro(ceSintaxe, nome);
        return 0;
    }
    double v = 0;
    if (!AoObterValor(nome, v)) {
        Erro(ceNomeRecusado, nome);
        return 0;
    }
    return v;
}
