/*
 * Pins down, character by character, the equation text that the report writers put into an item's
 * content. The fixture builds a small in-memory grid, a system over it and a test item whose
 * writing stays open for the whole test; Escrito then empties the marker, runs one writer and
 * reads the formatted runs back as plain text. The models come in two layouts, one code per grid
 * column or one code per model variable, and a test has to hand each writer the layout it reads.
 * The last tests leave the text aside and probe a fitted model and the property under appraisal.
 */
#include "report_items/core/EstadoDoOrvan.h"
#include "AmbienteItens.h"
#include "base/core/Conversoes.h"
#include "regression/tests/GradeMemoria.h"
#include "report_items/core/EquacoesLaudo.h"
#include "tests/tools/ContextoDosItensDeTeste.h"

namespace {

// For each code, pre and suf wrap the variable's name, while preInv and sufInv wrap the right-hand
// side when the equation is solved for the variable. Code 2 gives Ln(Y) one way and EXP{ ... } the
// other.
TEST(PecasDeTransformacao, TabelaDosCodigos) {
    struct Caso {
        uint8_t codigo;
        // The characters U+00AF U+00A8 open an exponent and U+00AC closes it, so code 5 reads as
        // the variable to the power 1/2 and its inverse as { } to the power 2.
        const char *pre, *suf, *preInv, *sufInv;
    } casos[] = {
        {0, "0", "", "0", ""},
        {1, "", "", "", ""},
        {2, "Ln(", ")", "EXP{ ", " }"},
        {3, "e\u00AF\u00A8", "\u00AC", "Ln{", " }"},
        {5, "", "\u00AF\u00A81/2\u00AC", "{", " }\u00AF\u00A82 \u00AC"},
        {9, "1/Ln(", ")", "EXP{ 1/( ", " ) }"},
        {11, "1/", "\u00AF\u00A82\u00AC", "1/{", " }\u00AF\u00A81/2 \u00AC"},
        {14, "1/", "\u00AF\u00A81/3\u00AC", "1/{", " }\u00AF\u00A83\u00AC"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.codigo));
        QString t;
        // The same string goes through all four calls without being cleared, so each function has
        // to replace the text and not append to it: for code 2, t goes from "Ln(" to ")". For code
        // 1 the result must be an empty string.
        PrefixoTransformacao(c.codigo, t);
        EXPECT_EQ(t, QString::fromUtf8(c.pre));
        SufixoTransformacao(c.codigo, t);
        EXPECT_EQ(t, QString::fromUtf8(c.suf));
        PrefixoTransformacaoInversa(c.codigo, t);
        EXPECT_EQ(t, QString::fromUtf8(c.preInv));
        SufixoTransformacaoInversa(c.codigo, t);
        EXPECT_EQ(t, QString::fromUtf8(c.sufInv));
    }
    // A code outside the table leaves the caller's string as it was, which is why the string
    // starts with a visible word and not empty.
    QString dado = QStringLiteral("fica");
    PrefixoTransformacao(15, dado);
    SufixoTransformacaoInversa(200, dado);
    EXPECT_EQ(dado, QStringLiteral("fica"));
}

// Equations of a sample of columns A, B, C and the dependent Y (column 4), written into an item's content.
class Equacoes : public AmbienteItens {
protected:
    // The base is set up first, since the lines after it use its state, context and editor. The
    // grid and the number of decimals come before any writing, and IniciaEscrita comes last, its
    // result held in marcas until the fixture is destroyed.
    void SetUp() override {
        AmbienteItens::SetUp();
        grade.defineColunas({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("Y")},
                            {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, {5, 3, 1, 2, 2}, {10, 11, 15, 14, 20}});
        // The grid's list counts from 0 and the column numbers of the context from 1, so index 3
        // here and the 4 returned below are the same column, Y.
        grade.variaveis[3].dependente = true;
        estado.UsaSistemaEPesquisa(&sistema);
        contexto.ColunaDependenteDaPesquisa = [] { return 4; };
        estado.OpcoesRelatorio.NumDecimais = 4;
        item.Inicializa();
        IniciaLaudo();
        marcas = item.IniciaEscrita(editor.get(), 0);
    }
    // Undoes SetUp in reverse: the item's writing is closed while the base's objects are still
    // there.
    void TearDown() override {
        item.FinalizaEscrita(0);
        AmbienteItens::TearDown();
    }
    // The content written by f, superscripts in "^( )".
    template <class F> QString Escrito(F f) {
        // Emptied before each run, because several tests call Escrito more than once and would
        // otherwise read the earlier equations too.
        editor->EsvaziaMarcador(QStringLiteral("LANV~CT"));
        f();
        QString r;
        // The text comes back as runs of one format each. A superscript run is wrapped, so an
        // exponent 2 appears as "^(2)" and an expected string can tell it from an ordinary digit.
        for (const Trecho& t : TrechosDe(QStringLiteral("LANV~CT")))
            r += t.formato.verticalAlignment() == QTextCharFormat::AlignSuperScript
                     ? QStringLiteral("^(") + t.texto + QLatin1Char(')')
                     : t.texto;
        return r;
    }
    // The system's model Y = f(A, B) with Y in Ln, A as it is and B inverted, as the multiplicative form reads it.
    tRegistroModelo Multiplicativo() {
        // Colunas counts from 1 and starts with the dependent, while Codigos counts from 0 in the
        // same order: Codigos[0] = 2 belongs to column 4, Codigos[1] = 1 to column 1 and
        // Codigos[2] = 8 to column 2. The coefficients stay empty, and each test has to fill them
        // before writing.
        sistema.Modelo.Colunas[1] = 4;
        sistema.Modelo.Colunas[2] = 1;
        sistema.Modelo.Colunas[3] = 2;
        tRegistroModelo m;
        m.Codigos = {2, 1, 8};
        return m;
    }
    // Grid layout: a code per column, the dependent's in column 4.
    tRegistroModelo Grade(std::vector<uint8_t> codigos, std::vector<long double> b) {
        // The coefficients start with b0 and then follow only the columns that enter the equation,
        // so their count may be smaller than that of the codes.
        tRegistroModelo m;
        m.Codigos = std::move(codigos);
        m.Coeficientes = std::move(b);
        return m;
    }
    GradeMemoria grade;
    // Members are built in the order of declaration, so the grid whose address is passed here has
    // to stay above this line.
    TSistema sistema{&grade, &modalidade, estado.CriteriosAtivos};
    ItemDeTeste item{contexto};
    // The text's exponent marks while the item writes, for every test of the fixture.
    TTroca<tMarcasDeExpoente> marcas;
};

TEST_F(Equacoes, FormaLinearPelasColunas) {
    // Y has code 9 and so becomes 1/Ln(Y). B with code 8 and C with code 11 are reciprocals,
    // written by putting the variable under its coefficient: -0.25 on B gives "-0,2500/[B]", with
    // no separate "1/".
    const tRegistroModelo m = Grade({1, 8, 11, 9}, {12.5L, 3, -0.25L, 2});
    struct Caso {
        const char* nome;
        // Options not named in an initializer keep their defaults, so each row changes one switch
        // against the first row and shows that switch alone.
        tOpcoesEquacao f;
        const char* esperado;
    } casos[] = {
        {"nomes e números", {}, "1/Ln([Y]) = 12,5000 +3,0000×[A] -0,2500/[B] +2,0000/[C]^(2) "},
        {"F1: função estimativa", {.F1 = true}, "[Y] = EXP{ 1/( 12,5000 +3,0000×[A] -0,2500/[B] +2,0000/[C]^(2) ) } "},
        {"F2: símbolos das variáveis", {.F2 = true}, "1/Ln(Y) = 12,5000 +3,0000×V1 -0,2500/V2 +2,0000/V3^(2) "},
        {"F3: símbolos dos coeficientes", {.F3 = true}, "1/Ln([Y]) = b0 + b1×[A] - b2/[B] + b3/[C]^(2) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Escrito([&] { EscreveEquacaoRegressaoPadrao(0, &item, m, c.f); }).toStdString(), c.esperado);
    }
}

TEST_F(Equacoes, BNegativoESimbolosNaOrdemDosCoeficientes) {
    // Code 0 takes column A out of the equation, so b1 = 1.5 belongs to B and b2 = -2 to C. With
    // symbols the value disappears but its sign stays: -4 gives "-b0" and -2 gives "- b2".
    const tRegistroModelo m = Grade({0, 2, 1, 1}, {-4, 1.5L, -2});
    EXPECT_EQ(Escrito([&] { EscreveEquacaoRegressaoPadrao(0, &item, m, {.F3 = true}); }).toStdString(),
              "[Y] = -b0 + b1×Ln([B]) - b2×[C] ");
    // Model-variable layout: position 1 the dependent, then the regressors in the system's order.
    sistema.Modelo.Colunas[1] = 4;
    // The regressors are deliberately not in grid order. V1 is then column 3 and V2 column 1, so a
    // writer that numbered the symbols by column would fail here.
    sistema.Modelo.Colunas[2] = 3;
    sistema.Modelo.Colunas[3] = 1;
    tRegistroModelo porVariavel;
    porVariavel.Codigos = {2, 1, 3};
    porVariavel.Coeficientes = {1, -2, 0.5L};
    // F7 goes with the layout by model variable: code 1 is read for C and code 3 for A, giving
    // "e^(V2 )" for the latter.
    EXPECT_EQ(
        Escrito([&] { EscreveEquacaoRegressaoPadrao(0, &item, porVariavel, {.F2 = true, .F7 = true}); }).toStdString(),
        "Ln(Y) = 1,0000 -2,0000×V1 +0,5000×e^(V2 ) ");
    EXPECT_EQ(Escrito([&] { EscreveEquacaoRegressaoPadrao(0, &item, porVariavel, {.F7 = true}); }).toStdString(),
              "Ln([Y]) = 1,0000 -2,0000×[C] +0,5000×e^([A] ) ");
}

TEST_F(Equacoes, FormaMultiplicativa) {
    tRegistroModelo m = Multiplicativo();
    struct Caso {
        const char* nome;
        std::vector<long double> b;
        // G1 writes V1 in place of [A], G2 writes b1 in place of its number, and G6 adds the
        // right-hand side; without G6 the text stops at the opening brace.
        tOpcoesExponencial g;
        // The sign of each coefficient picks the side of the quotient and the factor shows its
        // absolute value: 0.5 stays above and -1.25 goes below as Exp(1,2500/[B]). With nothing
        // below there is no quotient at all, and with nothing above the numerator is 1. For b0 = 1
        // the factor e is written 2,7182, not the rounded 2,7183.
        const char* esperado;
    } casos[] = {
        {"sinais trocados", {0, 0.5L, -1.25L}, {.G6 = true}, "[Y] = {Exp(0,5000×[A]) } ÷ {Exp(1,2500/[B]) } "},
        {"b0 positivo no numerador",
         {1, 0.5L, 0.25L},
         {.G6 = true},
         "[Y] = 2,7182 × Exp(0,5000×[A]) × Exp(0,2500/[B])  "},
        {"todos negativos com b0 positivo",
         {1, -0.5L, -0.25L},
         {.G6 = true},
         "[Y] = {2,7182 } ÷ {Exp(0,5000×[A]) × Exp(0,2500/[B]) } "},
        {"todos negativos com b0 nulo",
         {0, -0.5L, -0.25L},
         {.G6 = true},
         "[Y] = 1/ {Exp(0,5000×[A]) × Exp(0,2500/[B]) } "},
        {"b0 negativo no denominador",
         {-1, 0.5L, 0.25L},
         {.G6 = true},
         "[Y] = {Exp(0,5000×[A]) × Exp(0,2500/[B]) } ÷ {2,7182 } "},
        {"símbolos",
         {1, 0.5L, -0.25L},
         {.G1 = true, .G2 = true, .G6 = true},
         "[Y] = {Exp( b0) × Exp( b1×V1) } ÷ {Exp( b2/V2) } "},
        {"sem o lado direito", {1, 0.5L, -0.25L}, {}, "[Y] = {"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        m.Coeficientes = c.b;
        QString t =
            Escrito([&] { EscreveEquacaoRegressaoExponencial(0, &item, m, 0, 7, 4, true, true, false, false, c.g); });
        EXPECT_EQ(t.toStdString(), c.esperado);
    }
}

// The estimate's constant moves the factor e^(b0 + constant) across the quotient when it changes the sign of the
// exponent; an exponent of exactly 0 is a factor of 1 and the only case left out.
TEST_F(Equacoes, FatorConstanteDaFormaMultiplicativaPeloExpoenteComAConstante) {
    tRegistroModelo m = Multiplicativo();
    struct Caso {
        // The exponent of the constant factor is the sum of the two: 0 + 0.5 gives e^0.5 = 1.6487
        // above, and 0 - 0.5 gives the same number below. The pair 0.25 and -0.25 is exact in
        // binary, so its sum is exactly 0 and the factor disappears.
        long double b0, constante;
        bool simbolos;
        const char* esperado;
    } casos[] = {
        // The mode of b0 = 0.1 with s² = 0.3: e^-0.2, that is 1 / 1.2214.
        {0.1L, -0.3L, false, "[Y] = {Exp(0,5000×[A]) } ÷ {1,2214 × Exp(1,2500/[B]) } "},
        {-0.1L, 0.3L, false, "[Y] = {1,2214 × Exp(0,5000×[A]) } ÷ {Exp(1,2500/[B]) } "},
        {0, 0.5L, false, "[Y] = {1,6487 × Exp(0,5000×[A]) } ÷ {Exp(1,2500/[B]) } "},
        {0, -0.5L, false, "[Y] = {Exp(0,5000×[A]) } ÷ {1,6487 × Exp(1,2500/[B]) } "},
        {0.25L, -0.25L, false, "[Y] = {Exp(0,5000×[A]) } ÷ {Exp(1,2500/[B]) } "},
        {0.1L, -0.3L, true, "[Y] = {Exp( b1×[A]) } ÷ {Exp( b0) × Exp( b2/[B]) } "},
        {-0.1L, 0.3L, true, "[Y] = {Exp( b0) × Exp( b1×[A]) } ÷ {Exp( b2/[B]) } "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        m.Coeficientes = {c.b0, 0.5L, -1.25L};
        // With symbols only "b0" is printed, yet it has to stand on the side that the sum chooses:
        // b0 = 0.1 with -0.3 goes to the denominator.
        const tOpcoesExponencial g{.G2 = c.simbolos, .G6 = true};
        EXPECT_EQ(Escrito([&] {
                      EscreveEquacaoRegressaoExponencial(0, &item, m, c.constante, 7, 4, true, true, false, false, g);
                  }).toStdString(),
                  c.esperado);
    }
    // Every regressor negative and a positive exponent: the factor is the whole numerator.
    m.Coeficientes = {-0.1L, -0.5L, -1.25L};
    EXPECT_EQ(Escrito([&] {
                  EscreveEquacaoRegressaoExponencial(0, &item, m, 0.3L, 7, 4, true, true, false, false, {.G6 = true});
              }).toStdString(),
              "[Y] = {1,2214 } ÷ {Exp(0,5000×[A]) × Exp(1,2500/[B]) } ");
}

// The linear form's symbolic constant takes its sign from b0 with the estimate's constant, the value the symbol
// list shows.
TEST_F(Equacoes, SinalDoB0SimbolicoComAConstante) {
    // Only column B is a regressor. The sums with b0 = -2 are -2, 0.5 and -3, so the symbol loses
    // its minus sign only in the middle case.
    const tRegistroModelo m = Grade({0, 1, 0, 1}, {-2, 3});
    struct Caso {
        long double constante;
        const char* esperado;
    } casos[] = {
        {0, "[Y] = -b0 + b1×[B] "},
        {2.5L, "[Y] = b0 + b1×[B] "},
        {-1, "[Y] = -b0 + b1×[B] "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Escrito([&] {
                      EscreveEquacaoRegressao(0, &item, m, c.constante, 7, 4, true, true, false, false,
                                              {.F1 = true, .F3 = true});
                  }).toStdString(),
                  c.esperado);
    }
}

TEST_F(Equacoes, EquacaoDeVariavelEValorHomogeneizado) {
    // Marks Y as the dependent, which leaves A, B and C for the product expected below.
    sistema.ColunaDependente = 4;
    // An equation that is just the variable's own bracketed name is expanded into the product of
    // the columns; the second call shows any other expression copied as it stands after "[P] = ".
    EXPECT_EQ(Escrito([&] {
                  EscreveEquacaoDeVariavel(contexto, editor.get(), QStringLiteral("Valor Homogeneizado"),
                                           QStringLiteral("[Valor Homogeneizado]"), item.FormatoDestaques,
                                           item.FormatoDoCorpo, true);
              }),
              QStringLiteral("[Valor Homogeneizado] = [A] × [B] × [C]"));
    grade.variaveis[1].usada = false;
    EXPECT_EQ(Escrito([&] {
                  EscreveEquacaoDeVariavel(contexto, editor.get(), QStringLiteral("P"), QStringLiteral("[A]*12,5+[C]"),
                                           item.FormatoDestaques, item.FormatoDoCorpo, true);
              }),
              QStringLiteral("[P] = [A]*12,5+[C]"));
    // Names and numbers stand out: the run of digits with the character after it, and the last character.
    QStringList negritos;
    // Neighbouring characters of the same format come back as one run, so the bold name C and the
    // bold closing bracket appear together as "C]".
    for (const Trecho& t : TrechosDe(QStringLiteral("LANV~CT")))
        if (t.formato.fontWeight() >= QFont::Bold) negritos << t.texto;
    EXPECT_EQ(negritos,
              (QStringList{QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("12,5+"), QStringLiteral("C]")}));
}

// A fitted model: the trend of each regressor, the extremes of a column and the missing characteristics.
TEST_F(Equacoes, SondasDoModelo) {
    grade.defineColunas({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Y")},
                        {{1, 2, 3, 4, 5, 6}, {3, 1, 4, 1, 5, 9}, {0, 0, 0, 0, 0, 0}});
    // Y is an exact 10 + 2A - 0.5B, so the fit has to find a rising A and a falling B. The first
    // row is 10 + 2 - 1.5 = 10.5. The cells hold text, so B is converted on reading and Y on
    // writing.
    for (int i = 0; i < 6; ++i) {
        const long double a = i + 1, b = grade.celulas[1][size_t(i)].toDouble();
        grade.celulas[2][size_t(i)] = GradeMemoria::texto(10 + 2 * a - 0.5L * b);
    }
    grade.variaveis[2].dependente = true;
    // The steps depend on each other: the data are read once the grid is complete, then the
    // model's columns and codes are chosen, then the normal equations are assembled and solved.
    ASSERT_TRUE(sistema.LeDadosDaPlanilha());
    sistema.Modelo.Colunas[1] = 3;
    sistema.Modelo.Colunas[2] = 1;
    sistema.Modelo.Colunas[3] = 2;
    sistema.Modelo.Colunas[4] = 0;
    sistema.Modelo.Transformacoes[1] = sistema.Modelo.Transformacoes[2] = sistema.Modelo.Transformacoes[3] = 1;
    ASSERT_TRUE(sistema.MontaEquacoesNormais(true));
    ASSERT_TRUE(sistema.ResolveEquacoesNormais());
    EXPECT_EQ(MinimoDaVariavel(contexto, 2), 1);
    EXPECT_EQ(MaximoDaVariavel(contexto, 2), 9);
    // A trend of 1 means that the estimate rises with the variable, 2 that it falls and 0 that it
    // does not move.
    EXPECT_EQ(TendenciaDaVariavel(contexto, 1), 1);
    EXPECT_EQ(TendenciaDaVariavel(contexto, 2), 2);
    // A regressor whose coefficient is zero leaves the estimate as it is.
    sistema.Modelo.Coeficientes[3] = 0;
    EXPECT_EQ(TendenciaDaVariavel(contexto, 2), 0);
    EXPECT_TRUE(DentroDaTolerancia(0.1L, 1, 1.05L));
    EXPECT_FALSE(DentroDaTolerancia(0.1L, 1, 1.2L));

    // A is listed without a value and counts as missing, B has the value 3, and Z has no value but
    // is no column of the grid, so it is not counted. Once A is no longer used, nothing is
    // missing.
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("A") + SeparadorNomeValor,
                                            QStringLiteral("B") + SeparadorNomeValor + QStringLiteral("3"),
                                            QStringLiteral("Z") + SeparadorNomeValor};
    EXPECT_EQ(ContaCaracteristicasNaoInformadas(contexto), 1);
    grade.variaveis[0].usada = false;
    EXPECT_EQ(ContaCaracteristicasNaoInformadas(contexto), 0);
    avaliando.CaracteristicasDoAvaliando.clear();
}

// The items read the property under appraisal of their own context: another program's property, without
// characteristics, is not this one's.
TEST_F(Equacoes, AvaliandoDoContexto) {
    // Declared before the context built on it, so that it is also destroyed after it.
    tEstadoDoOrvan estadoDoOutro;
    tContextoDosItensDeTeste outro(estadoDoOutro);
    avaliando.CaracteristicasDoAvaliando = {QStringLiteral("A") + SeparadorNomeValor + QStringLiteral("1")};
    // Addresses are compared, not contents: a context holding a copy would pass a comparison of
    // values and then miss later changes.
    EXPECT_EQ(&contexto.Avaliando, &avaliando);
    EXPECT_EQ(&outro.Itens.Avaliando, &outro.Avaliando);
    EXPECT_TRUE(outro.Itens.Avaliando.CaracteristicasDoAvaliando.isEmpty());
}

} // namespace
