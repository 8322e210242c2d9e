#include "regression/core/Transformacoes.h"

#include <cmath>

thread_local std::uint8_t ErroMatematico = 0;

namespace {

constexpr long double UmTerco = 1.0L / 3.0L;
constexpr long double MenosUmTerco = -1.0L / 3.0L;
constexpr long double MenosDoisTercos = -2.0L / 3.0L;
constexpr long double MenosQuatroTercos = -4.0L / 3.0L;

// A kernel's failure leaves its code and its fixed result; the code of an earlier failure is overwritten,
// never cleared, so that the caller sees that something in its unit of work went wrong.
long double falha(std::uint8_t codigo, long double resultado) {
    ErroMatematico = codigo;
    return resultado;
}

bool finito(long double v) { return std::isfinite(v); }

} // namespace

void LimpaErroMatematico() { ErroMatematico = 0; }

long double DeslocamentoDaEstatistica(int CodigoDoDependente, int Estatistica, long double Variancia) {
    if (CodigoDoDependente != CodigoLogaritmo) return 0;
    return Estatistica == 1 ? Variancia / 2 : Estatistica == 2 ? -Variancia : 0;
}

long double Exponencial(long double x) {
    const long double r = std::exp(x);
    if (!finito(r)) return falha(2, ValorGrande);
    return r;
}

long double Logaritmo(long double x) {
    if (!(x > 0)) return falha(6, -ValorGrande);
    const long double r = std::log(x);
    if (!finito(r)) return falha(6, -ValorGrande);
    return r;
}

long double Inverso(long double x) {
    if (x == 0) return falha(4, ValorGrande);
    const long double r = 1.0L / x;
    if (!finito(r)) return falha(4, ValorGrande);
    return r;
}

long double Potencia(long double x, long double a) {
    if (x > 0) return Exponencial(a * std::log(x));
    if (x == 0) {
        if (a > 0) return 0;
        return falha(4, ValorGrande);
    }
    if (a != std::trunc(a)) return falha(7, ValorGrande);
    const long double r = Exponencial(a * std::log(-x));
    // An odd integer exponent keeps the sign of the base.
    if (std::fmod(std::trunc(a), 2.0L) != 0) return -r;
    return r;
}

long double Transforma(int codigo, long double x) {
    switch (codigo) {
    case 0: return 0;
    case 1: return x;
    case 2: return Logaritmo(x);
    case 3: return Exponencial(x);
    case 4: {
        const long double r = x * x;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 5:
        if (x < 0) return falha(7, -ValorGrande);
        return std::sqrt(x);
    case 6: {
        const long double r = x * x * x;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 7: return Potencia(x, UmTerco);
    case 8: return Inverso(x);
    case 9: return Inverso(Logaritmo(x));
    case 10: return Exponencial(-x);
    case 11: {
        const long double q = x * x;
        if (!finito(q)) return falha(1, 0);
        return Inverso(q);
    }
    case 12:
        if (x < 0) return falha(7, 0);
        return Inverso(std::sqrt(x));
    case 13: {
        const long double c = x * x * x;
        if (!finito(c)) return falha(3, 0);
        return Inverso(c);
    }
    case 14: return Potencia(x, MenosUmTerco);
    default: return 0;
    }
}

long double TransformaInversa(int codigo, long double y) {
    switch (codigo) {
    case 1: return y;
    case 2: return Exponencial(y);
    case 3: return Logaritmo(y);
    case 4:
        if (y < 0) return falha(7, -ValorGrande);
        return std::sqrt(y);
    case 5: {
        const long double r = y * y;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 6: return Potencia(y, UmTerco);
    case 7: {
        const long double r = y * y * y;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 8: return Inverso(y);
    case 9: return Exponencial(Inverso(y));
    case 10: return Logaritmo(Inverso(y));
    case 11: {
        const long double i = Inverso(y);
        if (i < 0) return falha(3, 0);
        return std::sqrt(i);
    }
    case 12: {
        const long double i = Inverso(y);
        const long double r = i * i;
        return finito(r) ? r : falha(1, 0);
    }
    case 13: return Potencia(y, MenosUmTerco);
    case 14: {
        const long double c = y * y * y;
        if (!finito(c)) return falha(1, 0);
        return Inverso(c);
    }
    default: return 0;
    }
}

long double DerivadaDaTransformacao(int codigo, long double x) {
    switch (codigo) {
    case 1: return 1;
    case 2: return Inverso(x);
    case 3: return Exponencial(x);
    case 4: {
        const long double r = 2 * x;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 5:
        if (x < 0) return falha(4, 0);
        return Inverso(2 * std::sqrt(x));
    case 6: {
        const long double r = 3 * x * x;
        return finito(r) ? r : falha(2, ValorGrande);
    }
    case 7: return Potencia(x, MenosDoisTercos) / 3;
    case 8: {
        const long double q = x * x;
        if (!finito(q)) return falha(1, 0);
        return -Inverso(q);
    }
    case 9: {
        const long double l = Logaritmo(x);
        const long double p = x * l * l;
        if (!finito(p)) return falha(1, 0);
        return -Inverso(p);
    }
    case 10: return -Exponencial(-x);
    case 11: {
        const long double c = x * x * x;
        if (!finito(c)) return falha(1, 0);
        return -2 * Inverso(c);
    }
    case 12: return -Potencia(x, -1.5L) / 2;
    case 13: {
        const long double q = x * x * x * x;
        if (!finito(q)) return falha(1, 0);
        return -3 * Inverso(q);
    }
    case 14: return -Potencia(x, MenosQuatroTercos) / 3;
    default: return 0;
    }
}

QString NomeTransformado(const QString& nome, int codigo) {
    // "¯¨" opens and "¬" closes a superscript in the formula markup of the reports.
    static const QString abre = QStringLiteral("¯¨");
    static const QString fecha = QStringLiteral("¬");
    QString r;
    switch (codigo) {
    case 0: r = QStringLiteral("0"); break;
    case 1: r = nome; break;
    case 2: r = QStringLiteral("Ln(") + nome + QStringLiteral(")"); break;
    case 3: r = QStringLiteral("e") + abre + QStringLiteral("(") + nome + QStringLiteral(")") + fecha; break;
    case 4: r = nome + abre + QStringLiteral("2") + fecha; break;
    case 5: r = nome + abre + QStringLiteral("1/2") + fecha; break;
    case 6: r = nome + abre + QStringLiteral("3") + fecha; break;
    case 7: r = nome + abre + QStringLiteral("1/3") + fecha; break;
    case 8: r = QStringLiteral("1/") + nome; break;
    case 9: r = QStringLiteral("1/Ln(") + nome + QStringLiteral(")"); break;
    case 10: r = QStringLiteral("e") + abre + QStringLiteral("(-") + nome + QStringLiteral(")") + fecha; break;
    case 11: r = QStringLiteral("1/") + nome + abre + QStringLiteral("2") + fecha; break;
    case 12: r = QStringLiteral("1/") + nome + abre + QStringLiteral("1/2") + fecha; break;
    case 13: r = QStringLiteral("1/") + nome + abre + QStringLiteral("3") + fecha; break;
    case 14: r = QStringLiteral("1/") + nome + abre + QStringLiteral("1/3") + fecha; break;
    default: break;
    }
    // Display names live in short strings.
    return r.left(255);
}

std::uint16_t TransformacaoPreferida(std::uint16_t mascara) {
    static const int ordem[] = {1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6, 13, 7, 14};
    for (int c : ordem)
        if (mascara & (1u << c)) return static_cast<std::uint16_t>(1u << c);
    return 1;
}
