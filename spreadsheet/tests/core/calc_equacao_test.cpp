#include "base/core/GravadorMensagens.h"
#include "spreadsheet/core/TCalcEquacao.h"

#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

struct Caso {
    const char* expressao;
    double valor;
    int erro;
};

// Variables answered by the callback: "[A]" is 4, "[Vazia]" has no value, "[Nome com brancos]" is 7.
bool obtem(const QString& nome, double& valor) {
    static const std::map<QString, double> valores = {{"[A]", 4}, {"[Nome com brancos]", 7}, {"[a]", -1}};
    auto it = valores.find(nome);
    if (it == valores.end()) return false;
    valor = it->second;
    return true;
}

double avalia(const QString& texto, int& erro, QString* termo = nullptr) {
    TCalcEquacao c;
    c.AoObterValor = obtem;
    int avisos = 0;
    c.AoOcorrerErro = [&](quint8) { ++avisos; };
    c.Expressao = texto;
    const double v = c.Calcula();
    erro = c.CodigoDeErro;
    EXPECT_EQ(avisos, erro ? 1 : 0) << texto.toStdString();
    if (termo) *termo = c.TermoComErro;
    return v;
}

} // namespace

TEST(TCalcEquacao, TabelaDeCasos) {
    const Caso casos[] = {
        // numbers
        {"1,5", 1.5, 0},
        {"1.5", 1.5, 0},
        {",5", 0.5, 0},
        {"12", 12, 0},
        {"1.234,5", 0, 4},
        {"1,2,3", 0, 4},
        // additive
        {"1+2", 3, 0},
        {"1-2-3", -4, 0},
        {"-3+1", -2, 0},
        {" 2 + 3 ", 5, 0},
        // precedence
        {"2*3+4", 10, 0},
        {"2+3*4", 14, 0},
        {"8/2/2", 2, 0},
        {"2*3^2", 18, 0},
        {"2^3^2", 0, 5},
        {"-2^2", -4, 0},
        {"2*(-3)", -6, 0},
        {"2*-3", 0, 5},
        {"2^-1", 0, 5},
        {"(2+3)*4", 20, 0},
        {"2*(3+4)*2", 28, 0},
        {"2^(1+1)", 4, 0},
        {"2×3", 6, 0},
        {"6÷4", 1.5, 0},
        // comparisons
        {"1+2>2", 1, 0},
        {"3>2", 1, 0},
        {"2>3", 0, 0},
        {"1<2<3", 1, 0},
        {"3<2<3", 1, 0},
        {"2=2", 1, 0},
        {"2=3", 0, 0},
        {"3>=3", 1, 0},
        {"3<=2", 0, 0},
        {"3<>2", 1, 0},
        {"3><3", 0, 0},
        {"2*2<5", 1, 0},
        {"2*3*4<5", 0, 5},
        {"5-1>3", 5, 0}, // the comparison takes the term -1>3 only
        {"(1<2)*5", 5, 0},
        // functions
        {"ABS(-2)", 2, 0},
        {"abs(-2)", 2, 0},
        {"SQRT(16)", 4, 0},
        {"SQR(16)", 4, 0},
        {"RAIZ(16)", 4, 0},
        {"SQRT(4)^2", 4, 0},
        {"SQRT(4)*3", 6, 0},
        {"INT(-2,7)", -2, 0},
        {"FRAC(2,75)", 0.75, 0},
        {"ROUND(2,5)", 2, 0},
        {"ROUND(3,5)", 4, 0},
        {"ARREDONDAR(-2,5)", -2, 0},
        {"SGN(-3)", -1, 0},
        {"SGN(0)", 0, 0},
        {"LOG(1000)", 3, 0},
        {"EXP(0)", 1, 0},
        {"COS(0)", 1, 0},
        {"SIN(0)", 0, 0},
        {"SENO(0)", 0, 0},
        {"TAN(0)", 0, 0},
        {"ATN(0)", 0, 0},
        {"SEC(0)", 1, 0},
        {"ARCSIN(1)", M_PI / 2, 0},
        {"ARCSENO(0)", 0, 0},
        {"ARCCOS(1)", 0, 0},
        {"ARCCOSSENO(1)", 0, 0},
        {"ARCCOTAN(0)", M_PI / 2, 0},
        {"ARCSEC(2)", std::atan(2 / std::sqrt(3.0)) + M_PI / 2, 0},
        {"ARCCOSEC(2)", std::atan(2 / std::sqrt(3.0)), 0},
        {"ARCCOSEC(-2)", std::atan(-2 / std::sqrt(3.0)) - M_PI, 0},
        {"HSIN(0)", 0, 0},
        {"HCOS(0)", 1, 0},
        {"HTAN(0)", 0, 0},
        {"HARCSIN(0)", 0, 0},
        {"HARCCOS(1)", 0, 0},
        {"HARCTAN(0)", 0, 0},
        {"HSEC(0)", 1, 0},
        {"HCOTAN(1)", std::cosh(1.0) / std::sinh(1.0), 0},
        {"HCOSEC(1)", 1 / std::sinh(1.0), 0},
        {"HARCSEC(1)", 0, 0},
        {"HARCCOSEC(1)", std::log(std::sqrt(2.0) + 1), 0},
        {"HARCCOTAN(3)", std::log(2.0) / 2, 0},
        {"COTAN(1)", 1 / std::tan(1.0), 0},
        {"COSEC(1)", 1 / std::sin(1.0), 0},
        {"RANDOM(1)", 0, 0},
        {"PI(7)", 3.14159265358979, 0},
        // constants
        {"PI", 3.14159265358979, 0},
        {"pi*2", 2 * 3.14159265358979, 0},
        {"E", 2.71828182845905, 0},
        {"ZERO", 0, 0},
        {"PI^2", 3.14159265358979 * 3.14159265358979, 0},
        // references
        {"[A]*2", 8, 0},
        {"[Nome com brancos]+1", 8, 0},
        {"[a]", -1, 0},
        {"[Vazia]", 0, 6},
        {"X", 0, 6},
        // errors
        {"", 0, 8},
        {"   ", 0, 8},
        {"(2+3", 0, 7},
        {"2+3)", 0, 7},
        {")2+3(", 0, 7},
        {"SQRT(-1)", 0, 3},
        {"LOG(0)", 0, 1},
        {"HCOSEC(0)", 0, 1},
        {"EXP(1000)", 0, 2},
        {"1/0", 0, 1},
        {"0/0", 0, 9},
        {"1E308*10", 0, 5},
        {"10^200*10^200", 0, 2},
        {"10^400", 0, 2},
        {"(0-8)^0,5", 0, 9},
        {"2+", 0, 5},
        {"*", 0, 5},
        {"2 3", 23, 0},
        {"2$3", 0, 5},
        {"2[A]", 0, 6}, // the operand after the bad operator is read first
        {"2(3)", 0, 5},
        {"SQRT", 0, 9},
        {"SQRT()", 0, 8},
    };
    for (const auto& c : casos) {
        int erro = -1;
        const double v = avalia(QString::fromUtf8(c.expressao), erro);
        EXPECT_EQ(erro, c.erro) << c.expressao;
        if (c.erro == 0)
            EXPECT_NEAR(v, c.valor, 1e-12 * std::max(1.0, std::fabs(c.valor))) << c.expressao;
        else
            EXPECT_EQ(v, 0) << c.expressao;
    }
}

TEST(TCalcEquacao, TermoComErroDaReferenciaSemValor) {
    int erro = 0;
    QString termo;
    avalia("2*[Vazia]+1", erro, &termo);
    EXPECT_EQ(erro, 6);
    EXPECT_EQ(termo, "[Vazia]");
}

TEST(TCalcEquacao, NomeDesconhecidoSemCallbackEhErroDeSintaxe) {
    TCalcEquacao c;
    c.Expressao = "[A]+1";
    EXPECT_EQ(c.Calcula(), 0);
    EXPECT_EQ(c.CodigoDeErro, 5);
    c.Expressao = "1+1";
    EXPECT_EQ(c.Calcula(), 2);
    EXPECT_EQ(c.CodigoDeErro, 0);
}

TEST(TCalcEquacao, MesComAcentoSoEmMaiuscula) {
    int erro = 0;
    const double mes = avalia("MÊS", erro);
    EXPECT_EQ(erro, 0);
    EXPECT_GE(mes, 1);
    EXPECT_LE(mes, 12);
    EXPECT_EQ(avalia("MES", erro), mes);
    avalia("mês", erro);
    EXPECT_EQ(erro, 6);
    const double dia = avalia("DIASEMANA", erro);
    EXPECT_GE(dia, 1);
    EXPECT_LE(dia, 7);
}

TEST(TCalcEquacao, RandomVariaEntreAvaliacoes) {
    TCalcEquacao c;
    c.Expressao = "RANDOM(1000000)";
    std::set<double> vistos;
    for (int i = 0; i < 20; ++i) {
        const double v = c.Calcula();
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 1000000);
        EXPECT_EQ(v, std::trunc(v));
        vistos.insert(v);
    }
    EXPECT_GT(vistos.size(), 15u);
}

TEST(TCalcEquacao, MsgBoxMostraTextoCruOuValor) {
    TGravadorMensagens gravador;
    TCalcEquacao c;
    c.Expressao = "MSGBOX(Olá 1+1)+MSGBOXCALC(1/4)+2";
    EXPECT_EQ(c.Calcula(), 2);
    EXPECT_EQ(gravador.Textos(), QStringList({"Olá 1+1", "0,25"}));
    for (const tPedidoMensagem& p : gravador.Mensagens) {
        EXPECT_EQ(p.Titulo, "Message Box");
        EXPECT_EQ(p.TipoIcone, mtInformation);
        EXPECT_EQ(p.Resultados, QList<int>{mrOk});
    }
}

// A parsed equation evaluated on many rows answers each row's values; a new text is parsed again. Faults come in
// the order the text shows them: one met while evaluating comes before a fault of the text further on.
TEST(TCalcEquacao, EquacaoAnalisadaUmaVezAvaliadaPorLinha) {
    TCalcEquacao c;
    double x = 0;
    int chamadas = 0;
    c.AoObterValor = [&](const QString& nome, double& v) {
        ++chamadas;
        if (nome != QLatin1String("[x]")) return false; // names in brackets keep their case
        v = x;
        return true;
    };
    c.Expressao = "[x]*2+1";
    for (int linha = 0; linha < 5; ++linha) {
        x = linha;
        EXPECT_EQ(c.Calcula(), 2 * linha + 1);
    }
    EXPECT_EQ(chamadas, 5);
    c.Expressao = "[x]-1";
    EXPECT_EQ(c.Calcula(), 3);

    const struct {
        const char* expressao;
        int erro;
        const char* termo;
    } ordem[] = {
        {"1/0+2,,3", 1, "/0"}, {"2,,3+1/0", 4, "2,,3"},     {"[Y]+(1", 7, "[Y]+(1"},     {"[Y]+SQR", 6, "[Y]"},
        {"SQR+[Y]", 9, "SQR"}, {"1/[x]+(2,,3)", 1, "/[x]"}, {"(2,,3)+1/[x]", 4, "2,,3"},
    };
    x = 0;
    for (const auto& o : ordem) {
        c.Expressao = o.expressao;
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(c.Calcula(), 0) << o.expressao;
            EXPECT_EQ(c.CodigoDeErro, o.erro) << o.expressao;
            EXPECT_EQ(c.TermoComErro, QString::fromUtf8(o.termo)) << o.expressao;
        }
    }
}

// Parentheses nested deeper than the bound are refused as a whole, at once, whatever the length of the text; up to
// the bound the equation is evaluated as before.
TEST(TCalcEquacao, AninhamentoAlemDoLimiteEhRecusado) {
    const int n = ProfundidadeMaximaDeParenteses;
    int erro = -1;
    QString termo;
    EXPECT_EQ(avalia(QString(n, '(') + "[A]*2" + QString(n, ')'), erro), 8);
    EXPECT_EQ(erro, 0);
    const QString funda = QString(n + 1, '(') + "[A]*2" + QString(n + 1, ')');
    EXPECT_EQ(avalia(funda, erro, &termo), 0);
    EXPECT_EQ(erro, ceAninhamento);
    EXPECT_EQ(termo, funda);
    EXPECT_TRUE(TCalcEquacao::AninhamentoExcessivo(funda));
    EXPECT_FALSE(TCalcEquacao::AninhamentoExcessivo(QString(n, '(') + QString(n, ')')));
    // Nesting through function arguments counts the same.
    QString funcoes = "[A]";
    for (int i = 0; i <= n; ++i) funcoes = "ABS(" + funcoes + ")";
    avalia(funcoes, erro);
    EXPECT_EQ(erro, ceAninhamento);

    // A million levels: refused without a recursion as deep as the text.
    const QString enorme = QString(1000000, '(') + "1" + QString(1000000, ')');
    avalia(enorme, erro);
    EXPECT_EQ(erro, ceAninhamento);
}

// Parentheses around parentheses and parts that read no cell are simplified when parsed; values, error codes and
// the terms the errors name stay those of the text as written.
TEST(TCalcEquacao, ParentesesRedundantesEPartesConstantesDaoOMesmoResultado) {
    TCalcEquacao c;
    double x = 3;
    c.AoObterValor = [&](const QString& nome, double& v) {
        if (nome == QLatin1String("[x]"))
            v = x;
        else if (nome == QLatin1String("[inf]"))
            v = HUGE_VAL;
        else
            return false;
        return true;
    };
    const struct {
        const char* expressao;
        double valor;
        int erro;
        const char* termo;
        bool constante;
    } casos[] = {
        {"(((([x]))))", 3, 0, "", false},
        {"((((-[x]))))*2", -6, 0, "", false},
        {"((1+2))*((([x])))", 9, 0, "", false},
        {"(((2*3)))+(((1)))", 7, 0, "", true},
        {"((SQRT(((16)))))", 4, 0, "", true},
        {"((((1/0))))", 0, 1, "/0", true},
        {"((((1/([x]-3)))))", 0, 1, "/([x]-3)", false},
        {"(((([inf]))))", 0, 2, "[inf]", false},
        {"((((2,,3))))+[x]", 0, 4, "2,,3", false},
        {"((([y])))+(((1/0)))", 0, 6, "[y]", false},
        {"(((RANDOM(1))))", 0, 0, "", false},
        {"((((ANO*0))))", 0, 0, "", false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.expressao);
        c.Expressao = QString::fromUtf8(k.expressao);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(c.Calcula(), k.valor);
            EXPECT_EQ(c.CodigoDeErro, k.erro);
            EXPECT_EQ(c.TermoComErro, QString::fromUtf8(k.termo));
        }
        EXPECT_EQ(c.ResultadoConstante(), k.constante);
    }
    // A message box is shown at every evaluation, never folded away.
    TGravadorMensagens gravador;
    c.Expressao = "((MSGBOX(a)))+1";
    c.Calcula();
    c.Calcula();
    EXPECT_EQ(gravador.Textos().size(), 2);
    EXPECT_FALSE(c.ResultadoConstante());
}
