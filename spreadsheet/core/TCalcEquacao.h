#pragma once
// Evaluator of the formulas of equation variables: numbers with a decimal comma, + - * / ^, comparisons,
// parentheses, functions and constants, and bracketed references answered by a callback.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

// Caption and style of the message box the MSGBOX functions show.
inline const QString CaptionMessageBox = QStringLiteral("Message Box");
inline constexpr int EstiloMessageBox = 64;

// The evaluator's error codes, as CodigoDeErro and AoOcorrerErro give them (and the grid keeps them).
enum TErroDaEquacao : quint8 {
    ceNenhum = 0,
    ceDivisaoPorZero = 1,
    ceEstouro = 2,
    ceOperacaoInvalida = 3,
    ceDuasVirgulas = 4,
    ceSintaxe = 5,
    ceNomeRecusado = 6, // AoObterValor answered false
    ceParenteses = 7,
    ceVazia = 8,
    ceOutro = 9,
    ceAninhamento = 10, // parentheses nested deeper than ProfundidadeMaximaDeParenteses
};

// The deepest nesting of parentheses an equation may have. Each level costs the parser a pass over what lies
// inside it, so without a bound a text of nested parentheses costs the square of its length, and its recursion
// the program's stack; no real equation comes near this depth.
inline constexpr int ProfundidadeMaximaDeParenteses = 32;

class TCalcEquacao {
public:
    using TObtemValor = std::function<bool(const QString& nome, double& valor)>;
    using TOcorreErro = std::function<void(quint8 codigo)>;

    TCalcEquacao() = default;

    QString Expressao;
    quint8 CodigoDeErro = 0;
    QString TermoComErro;
    TObtemValor AoObterValor;
    TOcorreErro AoOcorrerErro;

    // Evaluates Expressao. The text is parsed once and kept parsed until Expressao changes, so a column's
    // equation evaluated on every row is parsed once.
    double Calcula();
    // Whether the parsed Expressao gives the same value or the same error at every evaluation (it names no
    // variable, clock value, random number or message box): a column's rows can then take the first row's result.
    bool ResultadoConstante() const;
    // Whether the text nests parentheses deeper than ProfundidadeMaximaDeParenteses, and is refused for it.
    static bool AninhamentoExcessivo(const QString& texto);

    // Building blocks, public for the variable dialog and tests.
    QString NormalizaExpressao(const QString& texto);
    double AvaliaExpressao(const QString& texto);

private:
    enum Operador : char16_t {
        opSoma = u'+',
        opMult = u'*',
        opDiv = u'/',
        opPot = u'^',
        opMenor = u'<',
        opIgual = u'=',
        opMaior = u'>',
        opDiferente = u'#',
        opMenorIgual = u'{',
        opMaiorIgual = u'}',
    };

    // The parsed form mirrors the evaluation of the text step by step: a fault that the text alone shows is kept
    // as a node that raises it, at the place where evaluating the text would have found it, so errors come in the
    // same order as they would from the text.
    struct No;
    std::shared_ptr<const No> arvore_;
    QString expressaoCompilada_;

    static No CompilaRaiz(const QString& texto);
    static No CompilaExpressao(const QString& texto);
    static bool Constante(const No& no);
    static void Simplifica(No& no);
    static bool EhParenteses(const No& no);
    static No CompilaTermo(const QString& parte);
    static No CompilaFator(const QString& parte);
    static No CompilaPrimario(QString& texto);
    static No CompilaNumero(QString& texto);
    static No CompilaFuncao(const QString& nome, const QString& argumento, bool temArgumento);
    double Avalia(const No& no);
    void Erro(quint8 codigo, const QString& termo);
};
