/*
 * Turns the text of an equation into a tree of nodes and evaluates that tree to a double. Parsing
 * normalises the text, splits it at + and -, splits those terms at a comparison or at * and /,
 * then reads factors of one or two primaries, going back to CompilaExpressao for what lies in
 * parentheses. Parts that depend only on the text are folded to a number or an error on the way. A
 * parse fault is not raised at once: it becomes a Falha node, and Avalia reports it on reaching
 * it, from left to right. CodigoDeErro is the state evaluation shares: the first error stays and
 * makes the remaining steps return 0. Calcula clears it and reuses the tree until Expressao
 * changes.
 */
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
    // The generator is seeded on the first call only. Mixing the clock into the seed lets runs
    // differ even where random_device is deterministic.
    static std::mt19937_64 gerador(std::random_device{}() ^
                                   quint64(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gerador;
}

// Plain 0 to 9 only: QChar::isDigit would also accept the digits of other scripts.
bool ehDigito(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
bool ehComparacao(QChar c) { return c == QLatin1Char('<') || c == QLatin1Char('=') || c == QLatin1Char('>'); }

constexpr double kH = 1.5707963267948966; // 2 * arctan 1

// Zero gives 0, and so does NaN, since both comparisons are false for it.
double sinal(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Floating-point faults are read from the status flags, as the hardware exceptions would have told them. Only the
// three faults watched are cleared, and only when set: clearing the flags costs more than the operation itself,
// and a sheet evaluates millions of operations.
constexpr int FalhasVigiadas = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
// Declare one after the operands have been evaluated and right before the operation it watches.
// Evaluating an operand raises and clears the same flags, so an object created earlier would mix
// the faults of the operand with those of the operation.
struct Falhas {
    Falhas() {
        if (std::fetestexcept(FalhasVigiadas)) std::feclearexcept(FalhasVigiadas);
    }
    // read once, after the operation
    bool divisaoPorZero() { return lidas() & FE_DIVBYZERO; }
    bool estouro() { return lidas() & FE_OVERFLOW; }
    bool invalida() { return lidas() & FE_INVALID; }

private:
    // -1 means the flags have not been read yet. The first query stores them and later queries
    // answer from that copy, so asking about three faults costs one fetestexcept.
    int lidas_ = -1;
    int lidas() {
        if (lidas_ < 0) lidas_ = std::fetestexcept(FalhasVigiadas);
        return lidas_;
    }
};

} // namespace

// Only the first error of an evaluation is kept, and AoOcorrerErro is told of that one alone. The
// fault nearest the cause is therefore the one shown, not those that follow from it.
void TCalcEquacao::Erro(quint8 codigo, const QString& termo) {
    if (CodigoDeErro != 0) return;
    CodigoDeErro = codigo;
    TermoComErro = termo;
    if (AoOcorrerErro) AoOcorrerErro(codigo);
}

// ---------------------------------------------------------------------------------------------------------------
// Parsed form

namespace {

// The text with its spaces dropped, "." outside brackets, quotes and parentheses read as the decimal comma, and
// names in capitals; `desequilibrado` when the parentheses do not pair.
QString normaliza(const QString& texto, bool& desequilibrado) {
    // Only the outermost level is rewritten; text in parentheses is copied as typed and gets its
    // turn when CompilaExpressao is called on it. "a.5+(b.5)" becomes "A,5+(b.5)" here. This is
    // also what keeps the spaces and small letters of a MSGBOX text.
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
        // A closing parenthesis that brings the count back to 0 misses this test and is copied by
        // the last branch instead.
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
            // Capitals are made for a to z only; accented letters keep the case they were typed
            // in.
            r += QLatin1Char('/');
        } else if (c.unicode() >= u'a' && c.unicode() <= u'z') {
            r += QChar(c.unicode() - 32);
        } else {
            r += c;
        }
    }
    // This compares totals, not order: ")(" ends at 0 and passes. The negative depth test in
    // divide catches that case.
    desequilibrado = parenteses != 0;
    return r;
}

// The pieces of the text split before each a or b outside parentheses; `erro` when a ")" closes nothing.
QStringList divide(const QString& texto, QChar a, QChar b, bool& erro) {
    // The separator stays at the head of the piece it starts: "A-B+C" gives "A", "-B" and "+C".
    // CompilaFator later reads the sign or operator from there.
    QStringList pecas;
    int profundidade = 0;
    qsizetype inicio = 0;
    erro = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')')) {
            if (--profundidade < 0) {
                erro = true;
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

// What lies inside the leading parentheses, taken off the text; `erro` (and the text emptied) when they do not
// close.
QString extraiParenteses(QString& texto, bool& erro) {
    // The text must begin with "(", as both callers make sure. "(2+3)*4" returns "2+3" and leaves
    // "*4" for the caller to go on with.
    erro = false;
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
    erro = true;
    texto.clear();
    return QString();
}

using Funcao = double (*)(double);

// Looks for an exact match in a fixed table; nullptr tells CompilaFuncao that the name is a
// constant, a clock value or an outside name. Names must come in capitals, as normaliza leaves
// them.
Funcao funcaoDeNome(const QString& nome) {
    // Some names need care: SQR is the square root, not the square, and LOG is base 10. ROUND
    // follows the current rounding mode, by default halves to even, so 2,5 gives 2 and 3,5 gives
    // 4. INT cuts toward zero, so -2,7 gives -2 and FRAC of it gives about -0,7.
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
             // Draws a whole number from 0 to n - 1: RANDOM(6,9) cuts to 6 and gives 0 to 5.
             const double n = std::trunc(x);
             // Written as a negation so that NaN also ends here; below 1 the distribution would
             // have an empty range.
             if (!(n >= 1)) return 0.0;
             // The cap is 2^53, up to which a double holds every whole number exactly. It also
             // keeps the conversion to long long in range.
             std::uniform_int_distribution<long long> d(0, (long long)std::min(n, 9007199254740992.0) - 1);
             return double(d(geradorAleatorio()));
         }},
        {"SGN", [](double x) { return sinal(x); }},
        {"SQR", [](double x) { return std::sqrt(x); }},
        {"SQRT", [](double x) { return std::sqrt(x); }},
        {"RAIZ", [](double x) { return std::sqrt(x); }},
    };

    for (const auto& f : funcoes)
        if (nome == QLatin1String(f.nome)) return f.f;
    return nullptr;
}

// The clock values an equation may name, in the order of their codes.
const char16_t* const NomesDoRelogio[] = {u"ANO",  u"MES",    u"MÊS",     u"DIA",        u"DIASEMANA",
                                          u"HORA", u"MINUTO", u"SEGUNDO", u"MILISEGUNDO"};

} // namespace

// A node of the parsed equation. The children depend on the type: a Soma holds terms, a Termo
// holds factors, a Fator holds one or two primaries, and a Funcao or MsgBoxCalc holds its argument
// as one expression. The other types are leaves.
struct TCalcEquacao::No {
    enum Tipo : quint8 {
        Falha,
        Soma,
        Termo,
        Fator,
        Numero,
        Funcao,
        Nome,
        MsgBox,
        MsgBoxCalc,
        Relogio
    };
    // Falha is the default, which is why falha() below sets only the code and the text.
    Tipo tipo = Falha;
    quint8 codigo = 0;          // Falha: the error; Relogio: which clock value
    char16_t operador = opSoma; // how a factor joins the ones before it in its term
    char16_t interno = 0;       // a factor's operator between its two primaries
    // True exactly when a factor has a second child, so Avalia may read filhos[1] only after
    // testing it.
    bool temDireita = false;
    bool negativo = false;
    bool restoSobra = false; // text left after a factor's second primary
    double valor = 0;
    QString texto; // Falha: the term shown; the name of a function or value; the text of MSGBOX
    QString parte; // a factor's own text, named by the faults of its term
    ::Funcao funcao = nullptr;
    std::vector<No> filhos;

    static No falha(quint8 codigo, const QString& termo) {
        No n;
        n.codigo = codigo;
        n.texto = termo;
        return n;
    }
};

namespace {

// The deepest nesting of parentheses in the text, counted as the normalisation counts them.
int profundidadeDeParenteses(const QString& texto) {
    // Parentheses within quotes or brackets count too, since normaliza and divide also count them
    // there.
    int profundidade = 0, maior = 0;
    for (QChar c : texto) {
        if (c == QLatin1Char('('))
            maior = std::max(maior, ++profundidade);
        else if (c == QLatin1Char(')'))
            --profundidade;
    }
    return maior;
}

} // namespace

// Parsing and evaluation recurse once per level of parentheses, so this limit also bounds how deep
// the call stack grows.
bool TCalcEquacao::AninhamentoExcessivo(const QString& texto) {
    return profundidadeDeParenteses(texto) > ProfundidadeMaximaDeParenteses;
}

// The whole text: refused at once when nested too deep, before any recursion over it.
TCalcEquacao::No TCalcEquacao::CompilaRaiz(const QString& texto) {
    if (AninhamentoExcessivo(texto)) return No::falha(ceAninhamento, texto);
    return CompilaExpressao(texto);
}

// Addition is split first, so a comparison covers only the term it stands in: "1+2<3" is 1 +
// (2<3), which gives 2. An empty text, such as the argument of "SIN()", becomes a ceVazia fault.
TCalcEquacao::No TCalcEquacao::CompilaExpressao(const QString& texto) {
    bool erro = false;
    const QString t = normaliza(texto, erro);
    if (erro) return No::falha(ceParenteses, texto);
    if (t.isEmpty()) return No::falha(ceVazia, texto);
    const QStringList pecas = divide(t, QLatin1Char('+'), QLatin1Char('-'), erro);
    if (erro) return No::falha(ceParenteses, t);
    No n;
    n.tipo = No::Soma;
    n.filhos.reserve(size_t(pecas.size()));
    for (const QString& peca : pecas) n.filhos.push_back(CompilaTermo(peca));
    Simplifica(n);
    return n;
}

// True when the result follows from the text alone. A Falha counts as constant because its error
// is fixed by the text. Names, clock values and message boxes do not: folding them would freeze a
// value, or show the box at parsing instead of at each evaluation.
bool TCalcEquacao::Constante(const No& no) {
    switch (no.tipo) {
    case No::Falha:
    case No::Numero: return true;
    case No::Nome:
    case No::Relogio:
    case No::MsgBox:
    case No::MsgBoxCalc: return false;
    case No::Funcao:
        // RANDOM(5) has a constant argument but must draw a new number at each evaluation.
        if (no.texto == QLatin1String("RANDOM")) return false;
        break;
    default: break;
    }
    for (const No& f : no.filhos)
        if (!Constante(f)) return false;
    return true;
}

// Done on every parenthesised expression as it is parsed, inner ones first, so the work stays in proportion to
// the text. Both changes give the same values and the same errors, at the same step, as the tree they replace:
// - an expression that depends on nothing outside the text is evaluated once, here, and becomes its value or
//   the error it raises;
// - parentheses around parentheses: the outer pair adds 0 to a value the inner pair has already checked and
//   made finite, so only the inner pair is kept, with the texts its errors name.
void TCalcEquacao::Simplifica(No& n) {
    if (n.tipo != No::Soma) return;
    if (Constante(n)) {
        // A separate evaluator takes any error, so parsing leaves this object's CodigoDeErro alone
        // and the fault surfaces only when the tree is evaluated.
        TCalcEquacao avaliador;
        const double valor = avaliador.Avalia(n);
        No r;
        if (avaliador.CodigoDeErro) {
            r = No::falha(avaliador.CodigoDeErro, avaliador.TermoComErro);
        } else {
            r.tipo = No::Numero;
            r.valor = valor;
        }
        n = std::move(r);
        return;
    }
    if (EhParenteses(n)) {
        No& dentro = n.filhos[0].filhos[0].filhos[0];
        if (EhParenteses(dentro)) {
            // Moved out to a local first: assigning to n destroys its old children, and `dentro`
            // lives inside them. For "((A))" the node of "(A)" takes the place of the whole, and
            // repeating this at each level brings a long run of pairs down to one.
            No r = std::move(dentro);
            n = std::move(r);
        }
    }
}

// A sum of one term of one factor with no sign, operator or second operand, around a parenthesised expression.
// Evaluating it adds that expression's value to 0 and checks the result.
bool TCalcEquacao::EhParenteses(const No& n) {
    // The sizes are tested before each index, so a node of any shape may be passed in.
    if (n.tipo != No::Soma || n.filhos.size() != 1) return false;
    const No& termo = n.filhos[0];
    if (termo.tipo != No::Termo || termo.filhos.size() != 1) return false;
    const No& fator = termo.filhos[0];
    return fator.tipo == No::Fator && fator.operador == u'+' && !fator.negativo && !fator.temDireita &&
           !fator.restoSobra && fator.filhos.size() == 1 && fator.filhos[0].tipo == No::Soma;
}

// A term is split either at a comparison or at * and /, never both. Whichever of > and < comes
// first decides, and = is used only when neither appears. In "2*3<7" the pieces are "2*3" and
// "<7", and the product is left to the inner operator of the first factor.
TCalcEquacao::No TCalcEquacao::CompilaTermo(const QString& parte) {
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
    bool erro = false;
    const QStringList partes = divide(parte, a, b, erro);
    if (erro) return No::falha(ceParenteses, parte);
    No n;
    n.tipo = No::Termo;
    n.filhos.reserve(size_t(partes.size()));
    for (const QString& p : partes) {
        No f = CompilaFator(p);
        // Kept with the operator at its head, for instance "/0" for the second factor of "1/0",
        // since this is the text shown when joining that factor fails.
        f.parte = p;
        n.filhos.push_back(std::move(f));
    }
    return n;
}

namespace {

// A leading two-character comparison, coded; 0 when the text does not start with one.
char16_t comparacaoDupla(const QString& t) {
    // Two characters are coded as one, so an operator fits in a char16_t: "{" is less or equal,
    // "}" greater or equal and "#" different. Both switches in Avalia depend on this coding.
    if (t.size() < 2) return 0;
    const QString d = t.left(2);
    if (d == QLatin1String("<=") || d == QLatin1String("=<")) return u'{';
    if (d == QLatin1String("<>") || d == QLatin1String("><")) return u'#';
    if (d == QLatin1String(">=") || d == QLatin1String("=>")) return u'}';
    if (d == QLatin1String("==")) return u'=';
    return 0;
}

} // namespace

// Reads in order the operator that joins the factor to those before it, an optional minus, a
// primary and, if text remains, an inner operator with a second primary. Without a leading
// operator the factor is added, which suits the first one, as Avalia starts a term at 0.
TCalcEquacao::No TCalcEquacao::CompilaFator(const QString& parte) {
    char16_t operador = opSoma;
    QString t = parte;
    bool negativo = false;
    // The double form has to be tried first; otherwise "<=5" would be read as "<" followed by
    // "=5".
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
    if (t.isEmpty()) return No::falha(ceSintaxe, parte);
    No esquerda = CompilaPrimario(t);
    // a left side that cannot be evaluated ends the factor there
    if (esquerda.tipo == No::Falha) return esquerda;
    // The minus belongs to the whole factor and is applied last, so "-2^2" is -(2^2), that is -4.
    No n;
    n.tipo = No::Fator;
    n.operador = operador;
    n.negativo = negativo;
    n.filhos.push_back(std::move(esquerda));
    if (!t.isEmpty()) {
        char16_t interno = t[0].unicode();
        qsizetype tamanho = 1;
        if (t.size() >= 2 && ehComparacao(t[0]) && ehComparacao(t[1])) {
            const char16_t dupla = comparacaoDupla(t);
            interno = dupla ? dupla : t[0].unicode(); // "<<" and ">>" stay "<" and ">"
            tamanho = 2;
        }
        t.remove(0, tamanho);
        // CompilaPrimario takes what it reads off the text, so anything left means a third
        // operand. "2^3^2" leaves "^2", and Avalia turns that into ceSintaxe.
        n.filhos.push_back(CompilaPrimario(t));
        n.temDireita = true;
        n.interno = interno;
        n.restoSobra = !t.isEmpty();
    }
    return n;
}

// Reads one operand from the front of the text and removes it, leaving the operator that follows
// for CompilaFator.
TCalcEquacao::No TCalcEquacao::CompilaPrimario(QString& texto) {
    if (texto.isEmpty()) return No::falha(ceSintaxe, texto);
    bool erro = false;
    if (texto[0] == QLatin1Char('(')) {
        const QString antes = texto;
        const QString dentro = extraiParenteses(texto, erro);
        if (erro) return No::falha(ceParenteses, antes);
        return CompilaExpressao(dentro);
    }
    if (texto[0] == QLatin1Char(',') || ehDigito(texto[0])) return CompilaNumero(texto);

    // A name, with an argument in parentheses unless a "^" comes first.
    const qsizetype abre = texto.indexOf(QLatin1Char('('));
    const qsizetype potencia = texto.indexOf(QLatin1Char('^'));
    // The first of "(" and "^" decides: in "SIN(1)^2" the parenthesis opens an argument, while in
    // "A^SIN(1)" it belongs to the exponent and the name ends at "^".
    if (abre >= 0 && (potencia < 0 || potencia > abre)) {
        const QString nome = texto.left(abre);
        QString resto = texto.mid(abre);
        const QString antes = resto;
        const QString argumento = extraiParenteses(resto, erro);
        if (erro) return No::falha(ceParenteses, antes);
        texto = resto;
        return CompilaFuncao(nome, argumento, true);
    }
    if (potencia >= 0) {
        const QString nome = texto.left(potencia);
        texto.remove(0, potencia);
        return CompilaFuncao(nome, QString(), false);
    }
    // With neither sign present, the whole remaining text is the name.
    const QString nome = texto;
    texto.clear();
    return CompilaFuncao(nome, QString(), false);
}

TCalcEquacao::No TCalcEquacao::CompilaNumero(QString& texto) {
    qsizetype i = 0;
    int virgulas = 0;
    while (i < texto.size() && (ehDigito(texto[i]) || texto[i] == QLatin1Char(','))) {
        // The fault names the whole remaining text, such as "1,2,3", because nothing has been
        // taken off it yet.
        if (texto[i] == QLatin1Char(',') && ++virgulas > 1) return No::falha(ceDuasVirgulas, texto);
        ++i;
    }
    QString numero = texto.left(i);
    texto.remove(0, i);
    // Bare commas are completed before conversion: ",5" becomes "0,5" and "5," becomes "5". A lone
    // "," passes through both steps and becomes "0".
    if (numero.startsWith(QLatin1Char(','))) numero.prepend(QLatin1Char('0'));
    if (numero.endsWith(QLatin1Char(','))) numero.chop(1);
    long double valor = 0;
    if (!planilha::LeRealComVirgula(numero, valor)) return No::falha(ceOutro, numero);
    No n;
    n.tipo = No::Numero;
    n.valor = double(valor);
    return n;
}

// The order of the tests sets precedence: boxes, functions, constants and clock values win over
// outside names, so AoObterValor is never asked for a name such as PI or ANO.
TCalcEquacao::No TCalcEquacao::CompilaFuncao(const QString& nome, const QString& argumento, bool temArgumento) {
    No n;
    n.texto = nome;
    if (nome == QLatin1String("MSGBOX")) {
        n.tipo = No::MsgBox;
        // The argument is stored as plain text, without parsing, because it is shown and not
        // calculated.
        n.texto = argumento;
        return n;
    }
    if (nome == QLatin1String("MSGBOXCALC")) {
        n.tipo = No::MsgBoxCalc;
        n.filhos.push_back(CompilaExpressao(argumento));
        return n;
    }
    if (const ::Funcao f = funcaoDeNome(nome)) {
        if (!temArgumento) return No::falha(ceOutro, nome); // a function needs its argument
        n.tipo = No::Funcao;
        n.funcao = f;
        n.filhos.push_back(CompilaExpressao(argumento));
        return n;
    }
    n.tipo = No::Numero;
    if (nome == QLatin1String("PI")) {
        n.valor = 3.14159265358979;
        return n;
    }
    if (nome == QLatin1String("E")) {
        n.valor = 2.71828182845905;
        return n;
    }
    // A new node already holds the value 0.
    if (nome == QLatin1String("ZERO")) return n;
    for (size_t k = 0; k < std::size(NomesDoRelogio); ++k) {
        if (nome == QString::fromUtf16(NomesDoRelogio[k])) {
            n.tipo = No::Relogio;
            // The code is the position in NomesDoRelogio, and the switch in Avalia relies on it.
            // Inserting a name in that list shifts the codes after it, so both must change
            // together.
            n.codigo = quint8(k);
            return n;
        }
    }
    n.tipo = No::Nome;
    return n;
}

// ---------------------------------------------------------------------------------------------------------------
// Evaluation

double TCalcEquacao::Calcula() {
    // The error of the previous run has to go first, since Avalia returns 0 straight away while a
    // code is set.
    CodigoDeErro = 0;
    TermoComErro.clear();
    // The text is parsed again only when it differs from the one the tree was built from, so
    // repeated evaluations with new values for the names skip the parsing.
    if (!arvore_ || expressaoCompilada_ != Expressao) {
        arvore_ = std::make_shared<const No>(CompilaRaiz(Expressao));
        expressaoCompilada_ = Expressao;
    }
    const double r = Avalia(*arvore_);
    return CodigoDeErro ? 0.0 : r;
}

// True when the tree has collapsed into a single number or fault, so evaluating again gives the
// same outcome. It is false until Calcula has parsed the current Expressao.
bool TCalcEquacao::ResultadoConstante() const {
    return arvore_ && expressaoCompilada_ == Expressao && (arvore_->tipo == No::Numero || arvore_->tipo == No::Falha);
}

// An imbalance is recorded through Erro, but the normalised text is returned all the same; the
// caller has to look at CodigoDeErro.
QString TCalcEquacao::NormalizaExpressao(const QString& texto) {
    bool desequilibrado = false;
    const QString r = normaliza(texto, desequilibrado);
    if (desequilibrado) Erro(ceParenteses, texto);
    return r;
}

// Unlike Calcula, this does not clear an earlier error but returns 0 because of it, and it parses
// the text at each call without touching the stored tree.
double TCalcEquacao::AvaliaExpressao(const QString& texto) {
    if (CodigoDeErro) return 0;
    return Avalia(CompilaRaiz(texto));
}

// Walks the tree depth first, from left to right. A result of 0 may be a value or the sign of an
// error, so callers test CodigoDeErro after each operand before using it.
double TCalcEquacao::Avalia(const No& no) {
    if (CodigoDeErro) return 0;
    switch (no.tipo) {
    case No::Falha: Erro(no.codigo, no.texto); return 0;
    case No::Numero: return no.valor;
    case No::Soma: {
        double resultado = 0;
        for (const No& termo : no.filhos) {
            // Stops at the first error, so names and message boxes in later terms are not reached.
            if (CodigoDeErro) return 0;
            resultado += Avalia(termo);
        }
        return CodigoDeErro ? 0 : resultado;
    }
    case No::Termo: {
        // Factors are joined strictly from left to right: "6/2*3" goes 0+6, 6/2 and 3*3, giving 9.
        double acc = 0;
        for (const No& f : no.filhos) {
            if (CodigoDeErro) return 0;
            const double v = Avalia(f);
            if (CodigoDeErro) return 0;
            Falhas falhas;
            switch (f.operador) {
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
            // Division by zero is tested first because 1/0 also yields infinity, which the next
            // test would report as overflow. 0/0 raises only the invalid flag and ends as ceOutro.
            if (falhas.divisaoPorZero())
                Erro(ceDivisaoPorZero, f.parte);
            else if (falhas.estouro() || std::isinf(acc))
                Erro(ceEstouro, f.parte);
            else if (falhas.invalida() || std::isnan(acc))
                Erro(ceOutro, f.parte);
        }
        return CodigoDeErro ? 0 : acc;
    }
    case No::Fator: {
        const double esquerda = Avalia(no.filhos[0]);
        if (CodigoDeErro) return 0;
        double valor = esquerda;
        if (no.temDireita) {
            const double direita = Avalia(no.filhos[1]);
            if (CodigoDeErro) return 0;
            // Tested after the second operand has been evaluated, so an error inside that operand
            // is reported in preference to the leftover text.
            if (no.restoSobra) {
                Erro(ceSintaxe, no.parte);
                return 0;
            }
            Falhas falhas;
            switch (no.interno) {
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
            default: Erro(ceSintaxe, no.parte); return 0;
            }
            // Here infinity is tested before division by zero, unlike in a term. The left side of
            // "1/0<2" is one factor, so it reports ceEstouro, while "1/0" alone reports
            // ceDivisaoPorZero.
            if (falhas.estouro() || std::isinf(valor))
                Erro(ceEstouro, no.parte);
            else if (falhas.divisaoPorZero() || falhas.invalida() || std::isnan(valor))
                Erro(ceOutro, no.parte);
            if (CodigoDeErro) return 0;
        }
        return no.negativo ? -valor : valor;
    }
    // A message box counts as 0 in the sum or product around it.
    case No::MsgBox: mostraCaixa(no.texto); return 0;
    case No::MsgBoxCalc: {
        const double v = Avalia(no.filhos[0]);
        if (CodigoDeErro) return 0;
        mostraCaixa(planilha::TextoGeralDoReal(v));
        return 0;
    }
    case No::Funcao: {
        const double x = Avalia(no.filhos[0]);
        if (CodigoDeErro) return 0;
        Falhas falhas;
        const double valor = no.funcao(x);
        // The flags tell apart causes that the result alone would not: LOG(0) raises division by
        // zero, and SQRT(-1) raises invalid and gives ceOperacaoInvalida. An infinity that comes
        // without any flag is caught by the last test.
        if (falhas.estouro())
            Erro(ceEstouro, no.texto);
        else if (falhas.divisaoPorZero())
            Erro(ceDivisaoPorZero, no.texto);
        else if (falhas.invalida() || std::isnan(valor))
            Erro(ceOperacaoInvalida, no.texto);
        else if (std::isinf(valor))
            Erro(ceEstouro, no.texto);
        return CodigoDeErro ? 0 : valor;
    }
    case No::Relogio: {
        const QDateTime agora = QDateTime::currentDateTime();
        switch (no.codigo) {
        case 0: return agora.date().year();
        case 1:
        case 2: return agora.date().month();
        case 3: return agora.date().day();
        // Qt numbers the days from Monday 1 to Sunday 7; this turns them into Sunday 1 to Saturday
        // 7. Sunday gives 7 % 7 + 1 = 1, and Monday gives 2.
        case 4: return agora.date().dayOfWeek() % 7 + 1;
        case 5: return agora.time().hour();
        case 6: return agora.time().minute();
        case 7: return agora.time().second();
        default: return agora.time().msec();
        }
    }
    case No::Nome: {
        // Without a handler no name can have a value, so it counts as a syntax error; a handler
        // that returns false gives ceNomeRecusado instead.
        if (!AoObterValor) {
            Erro(ceSintaxe, no.texto);
            return 0;
        }
        // Starts at 0, so a handler that accepts the name without writing a value yields 0.
        double v = 0;
        if (!AoObterValor(no.texto, v)) {
            Erro(ceNomeRecusado, no.texto);
            return 0;
        }
        return v;
    }
    }
    return 0;
}
