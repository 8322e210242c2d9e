/*
 * Compares the items on regression coefficients (type 13), analysis of variance (14) and the
 * two-tailed t test (19) with a least squares fit computed independently. Ajusta fits a sample in
 * the system under test and fills ref with the reference figures; an item is then created and
 * written, and its table cells and sentences are read back as text. Ajusta has to run before the
 * write, since the items take their numbers from the fitted model. Further tests cover models
 * without regressors, perfect fits, fits with no degrees of freedom left, saved options and
 * rewriting in place.
 */
#include "AmostraAjustada.h"
#include "base/core/Conversoes.h"
#include "report_items/core/ItensRegressores.h"

#include <specialfunctions.h>

namespace {

// Adds to the shared fitting fixture a tolerance for figures that are printed with few digits;
// figures printed at length are compared by Digitos instead.
class ItensRegressores : public AmostraAjustada {
protected:
    // A figure written with four significant digits (three below one) agrees with the reference to the
    // rounding of its last digit.
    static bool Arredondado(long double obtido, long double esperado) {
        // The step is the unit of the third significant digit of the expected value. For 0.0456
        // the logarithm is about -1.34, its floor -2, so the step is 0.0001 and the tolerance
        // 0.000051. The factor 0.51 instead of 0.5 leaves room for binary rounding at an exact
        // half. An expected zero gives a zero step, so nothing but zero is accepted.
        const long double passo = std::pow(10.0L, std::floor(std::log10(std::fabs(esperado))) - 2);
        return std::fabs(obtido - esperado) <= 0.51L * passo;
    }
};

TEST_F(ItensRegressores, CoeficientesDesviosELimitesConferemComAjusteIndependente) {
    // The checks below ask for nine matching digits, which figures printed at the usual length
    // could not supply.
    NumerosLongos();
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(13, contexto);
        ASSERT_NE(item, nullptr);
        Escreve(*item);
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        // k counts the regressors plus one, so n - k is the residual degrees of freedom. It is
        // also the number of table rows, as the heading takes row 0 and the regressors take rows 1
        // to k - 1.
        const int k = int(a.x.size()) + 1, n = int(a.y.size());
        ASSERT_EQ(t->rows(), k);
        ASSERT_EQ(t->columns(), 5);
        EXPECT_EQ(Celula(t, 0, 2), QStringLiteral("Desvio Padrão "));
        // The interval has 80% confidence with the rest split between both tails, so the quantile
        // is 1 - 0.2 / 2 = 0.9.
        const long double tt = alglib::invstudenttdistribution(n - k, 1 - (1 - 0.8) / 2);
        for (int i = 1; i < k; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Celula(t, i, 0), QStringLiteral("V") + QString::number(i));
            const QString b = Celula(t, i, 1);
            ASSERT_TRUE(b.startsWith(QStringLiteral("b") + QString::number(i) + QStringLiteral(" = ")))
                << b.toStdString();
            // Skips the five characters of "b1 = " to reach the number. This holds while the index
            // has a single digit.
            EXPECT_GE(Digitos(Numero(b.mid(5)), ref.b[size_t(i)]), 9) << b.toStdString();
            EXPECT_GE(Digitos(Numero(Celula(t, i, 2)), ref.desvio[size_t(i)]), 9);
            // The lower and upper limits are the coefficient minus and plus t times its standard
            // deviation.
            EXPECT_GE(Digitos(Numero(Celula(t, i, 3)), ref.b[size_t(i)] - tt * ref.desvio[size_t(i)]), 9);
            EXPECT_GE(Digitos(Numero(Celula(t, i, 4)), ref.b[size_t(i)] + tt * ref.desvio[size_t(i)]), 9);
        }
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItensRegressores, LinhasDoIntervaloEDoTTabelado) {
    Ajusta(Amostras()[0].x, Amostras()[0].y);
    // Built as its concrete type instead of through CriaItem, because the test changes options
    // that belong to this type. Inicializa then has to be called by hand.
    TIL_Regressores item{contexto};
    item.Inicializa();
    // Gives the four decimals of the tabulated t in the expected line.
    estado.OpcoesRelatorio.NumDecimais = 4;
    Escreve(item);
    const QString t = TextoDe(QStringLiteral("LREG~CT"));
    // The lines stand above the table: the table's bookmark comes after them.
    EXPECT_TRUE(t.startsWith(QStringLiteral("\rIntervalo de confiança de 80,00%. \rt tabelado = 1,4758. \r")))
        << t.toStdString();
    // The two lines and their paragraph marks take 58 characters, so a gap of more than 40 cannot
    // be met by the first line alone.
    EXPECT_LT(doc.selecionaMarcador(QStringLiteral("LREG~CT")).selectionStart() + 40,
              doc.selecionaMarcador(QStringLiteral("LREG~TB")).selectionStart());

    // Without the two lines the table must remain: the options govern the text above it and not
    // the table itself.
    item.MostraConfianca = false;
    item.MostraTTabelado = false;
    Escreve(item);
    EXPECT_FALSE(TextoDe(QStringLiteral("LREG~CT")).contains(QStringLiteral("tabelado")));
    EXPECT_FALSE(TextoDe(QStringLiteral("LREG~CT")).contains(QStringLiteral("Intervalo")));
    ASSERT_NE(Tabela(item), nullptr);
}

TEST_F(ItensRegressores, OpcoesNoArquivoDeConfiguracao) {
    TIL_Regressores r{contexto};
    r.Inicializa();
    // One option is turned off and its neighbour left on, so a value stored under the wrong key
    // would show.
    r.MostraTTabelado = false;
    r.GravaConfiguracoes();
    TIL_Regressores lido{contexto};
    lido.Inicializa();
    lido.LeConfiguracoes();
    EXPECT_FALSE(lido.MostraTTabelado);
    EXPECT_TRUE(lido.MostraConfianca);

    TIL_SigRegrBicaudal b{contexto};
    b.Inicializa();
    b.ColunaConclusiva = false;
    b.GravaConfiguracoes();
    TIL_SigRegrBicaudal c{contexto};
    c.Inicializa();
    c.LeConfiguracoes();
    EXPECT_FALSE(c.ColunaConclusiva);
    EXPECT_TRUE(c.HipoteseEmTexto);
    // The option also has to pass directly from item to item, here into one that has not been
    // through Inicializa.
    TIL_SigRegrBicaudal copia{contexto};
    copia.CopiaConfiguracoes(c, false);
    EXPECT_FALSE(copia.ColunaConclusiva);
}

TEST_F(ItensRegressores, ModeloSemRegressores) {
    // The model is valid but has no regressor, so k is 1 and the regression has k - 1 = 0 degrees
    // of freedom. This differs from having no model at all, which the last test covers.
    Ajusta({}, {3, 5, 4, 6});
    struct Caso {
        int tipo;
        const char* trecho;
    } casos[] = {
        {13, "\rNão há variáveis independentes no modelo selecionado \r"},
        {19, "Não existem variáveis independentes no modelo selecionado. \r"},
        {14, "F crítico:\t0 para o nível"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto item = CriaItem(c.tipo, contexto);
        Escreve(*item);
        EXPECT_TRUE(Texto(*item).contains(QString::fromUtf8(c.trecho))) << Texto(*item).toStdString();
        // The analysis of variance still has its rows to show; the other two items have nothing to
        // list and write just the sentence.
        EXPECT_EQ(Tabela(*item) != nullptr, c.tipo == 14);
    }
    // The analysis of variance: an infinite regression mean square, a model that explains nothing.
    auto anova = CriaItem(14, contexto);
    Escreve(*anova);
    // Row 1, column 3 is the regression mean square, whose divisor is zero here.
    EXPECT_EQ(Celula(Tabela(*anova), 1, 3).trimmed(), QStringLiteral("infinito"));
    const QString t = Texto(*anova);
    EXPECT_TRUE(t.contains(QStringLiteral("Significância do modelo igual a 0% \r")));
    EXPECT_TRUE(t.contains(QStringLiteral(" é menor que o valor crítico"))) << t.toStdString();
    // With zero degrees of freedom the F distribution has no quantile; the system holds 0 as the
    // critical value, and the item prints that 0.
    EXPECT_EQ(sistema.FCritico, 0);
}

// ---- two-tailed test

TEST_F(ItensRegressores, TesteBicaudalConfereComDistribuicaoT) {
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(19, contexto);
        Escreve(*item);
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        const int k = int(a.x.size()) + 1, n = int(a.y.size());
        ASSERT_EQ(t->rows(), k);
        ASSERT_EQ(t->columns(), 4);
        // A 5% significance split over two tails gives the 0.975 quantile of Student's t with n -
        // k degrees of freedom.
        const long double tc = alglib::invstudenttdistribution(n - k, 1 - 0.05 / 2);
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("(t crítico): ") + RealParaTextoFixo(4, tc) + " \r"));
        for (int i = 1; i < k; ++i) {
            SCOPED_TRACE(i);
            const long double ti = ref.b[size_t(i)] / ref.desvio[size_t(i)];
            EXPECT_TRUE(Arredondado(Numero(Celula(t, i, 1)), ti)) << Celula(t, i, 1).toStdString();
            // The p-value in percent: the area below -|t| is doubled for the two tails and
            // multiplied by 100. A tail of 0.01 therefore reads as 2%.
            const long double p = 200 * alglib::studenttdistribution(n - k, -double(std::fabs(ti)));
            EXPECT_TRUE(Arredondado(Numero(Celula(t, i, 2)), p)) << Celula(t, i, 2).toStdString();
            EXPECT_TRUE(Celula(t, i, 2).trimmed().endsWith(QLatin1Char('%')));
            // The verdict compares the absolute value of t, so a strongly negative coefficient is
            // significant too.
            EXPECT_EQ(Celula(t, i, 3), std::fabs(ti) > tc ? QStringLiteral("Sim") : QStringLiteral("Não"));
            EXPECT_TRUE(Celula(t, i, 0).endsWith(QStringLiteral(" b") + QString::number(i)));
        }
    }
}

// The conclusion by the number of coefficients found not significant, through the significance of the test:
// tiny, every coefficient fails; large, every one passes.
TEST_F(ItensRegressores, ConclusaoPeloNumeroDeNaoSignificativos) {
    const Amostra& um = Amostras()[0];
    // V1 explains Y; V2 is noise beside it.
    const std::vector<std::vector<long double>> dois = {{1, 2, 3, 4, 5, 6, 7, 8}, {5, 3, 6, 2, 7, 4, 3, 5}};
    const std::vector<long double> y2 = {2.2L, 3.8L, 6.3L, 7.9L, 9.9L, 12.4L, 13.7L, 16.1L};
    // A sample of one or two regressors, the significance to test at, whether the verdict column
    // is shown, and a fragment that the conclusion has to contain.
    struct Caso {
        const char* nome;
        bool doisRegressores;
        double alfa;
        bool colunaConclusiva;
        const char* conclusao;
    } casos[] = {
        {"um significativo", false, 0.05, true,
         "A um nível de significância de 5%, A variável independente tem coeficiente estatisticamente "
         "significativo. "},
        {"um não significativo", false, 1e-12, true,
         "A um nível de significância de 1E-10%, a variável independente forneceu evidência insuficiente para "
         "concluir que seu coeficiente é diferente de zero"},
        {"dois significativos", true, 0.999, true,
         "A um nível de significância de 99,9%, Todas as 2 variáveis têm coeficientes estatisticamente "
         "significativos. "},
        {"nenhum de dois", true, 1e-12, true, "todas as 2 variáveis independentes forneceram evidências insuficientes"},
        {"um de dois", true, 0.05, true,
         "há uma variável independente cujo coeficiente é estatisticamente significativo e uma variável com "
         "evidência insuficiente para concluir que seu coeficiente é diferente de zero, de forma que não se pode "
         "afirmar que esta é importante no modelo. \r"},
        {"um de dois, sem a coluna", true, 0.05, false, "há uma variável independente cujo coeficiente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.doisRegressores)
            Ajusta(dois, y2);
        else
            Ajusta(um.x, um.y);
        // The significance is held as a fraction and printed as a percentage: 1e-12 reads 1E-10%
        // and 0.999 reads 99,9%. At 0.999 the critical t is close to zero, so even the noise
        // variable passes; at 1e-12 it is so large that even V1 fails.
        estado.CriteriosAtivos.strb = c.alfa;
        TIL_SigRegrBicaudal item{contexto};
        item.Inicializa();
        item.ColunaConclusiva = c.colunaConclusiva;
        Escreve(item);
        // Hiding the verdict column drops one table column, while the conclusion below must still
        // be written from the same counts.
        EXPECT_EQ(Tabela(item)->columns(), c.colunaConclusiva ? 4 : 3);
        const QString cc = TextoDe(QStringLiteral("LTRB~CC"));
        EXPECT_TRUE(cc.contains(QString::fromUtf8(c.conclusao))) << cc.toStdString();
    }
}

// The "b" of every label ends at the same place whatever the length of the name; the norm's name goes into
// the heading when the two-tailed test is one of its criteria.
TEST_F(ItensRegressores, RotulosAlinhadosENormaDoTeste) {
    Ajusta({{1, 2, 3, 4, 5, 6, 7, 8}, {5, 3, 6, 2, 7, 4, 3, 5}}, {2.2L, 3.8L, 6.3L, 7.9L, 9.9L, 12.4L, 13.7L, 16.1L});
    // The names have very different lengths, one character against a whole phrase, so that equal
    // label lengths can come only from the padding.
    grade.nomes[0] = QStringLiteral("A");
    grade.nomes[1] = QStringLiteral("Área privativa do imóvel em metros quadrados");
    estado.CriteriosAtivos.ntrb = true;
    TIL_SigRegrBicaudal item{contexto};
    item.Inicializa();
    // SituacaoNaNorma gives 2 when the active norm includes this test and 1 when it does not. The
    // coefficients item, checked at the end, has no such criterion and gives 0.
    EXPECT_EQ(item.SituacaoNaNorma(), 2);
    Escreve(item);
    QTextTable* t = Tabela(item);
    ASSERT_NE(t, nullptr);
    const QString a = Celula(t, 1, 0), b = Celula(t, 2, 0);
    EXPECT_TRUE(a.startsWith(QStringLiteral("A ")) && a.endsWith(QStringLiteral(" b1"))) << a.toStdString();
    EXPECT_TRUE(b.endsWith(QStringLiteral(" b2"))) << b.toStdString();
    // Headless, every character is as wide as any other.
    EXPECT_EQ(a.size(), b.size());
    // The norm's sentence is joined to the heading; it depends on the criterion that was switched
    // on before the write.
    EXPECT_TRUE(Texto(item).contains(QStringLiteral(
        "Teste bicaudal - significância 5%. Nível de significância se enquadra em Configuração Padrão. \r")));
    estado.CriteriosAtivos.ntrb = false;
    EXPECT_EQ(item.SituacaoNaNorma(), 1);
    EXPECT_EQ(TIL_Regressores(contexto).SituacaoNaNorma(), 0);
}

// Two different limits of the same formulas: a residual spread of zero, where t is infinite but
// the test still has an answer, and zero residual degrees of freedom, where it has none.
TEST_F(ItensRegressores, AjustePerfeitoEMesmoNumeroDeElementosEVariaveis) {
    // y = 1 + 2x exactly, with degrees of freedom left: every t infinite, every p-value 0%, every "Sim".
    Ajusta({{1, 2, 3, 4, 5}}, {3, 5, 7, 9, 11});
    auto item = CriaItem(19, contexto);
    Escreve(*item);
    QTextTable* t = Tabela(*item);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Celula(t, 1, 1).trimmed(), QStringLiteral("infinito"));
    EXPECT_EQ(Celula(t, 1, 2), QStringLiteral("0%"));
    EXPECT_EQ(Celula(t, 1, 3), QStringLiteral("Sim"));
    EXPECT_EQ(estado.NumeroDeErros, 0);

    // Two elements and two model variables: no residual degree of freedom. No item divides by zero; each
    // writes "«valor inválido»" where a figure cannot be had, and the test gives up in words.
    Ajusta({{1, 2}}, {3, 7});
    // The same item is written again after a new fit, so it must take its figures from the current
    // model and keep nothing from the previous one.
    Escreve(*item);
    t = Tabela(*item);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Celula(t, 1, 2), TextoValorInvalido);
    // Neither "Sim" nor "Não": without a critical value there is no verdict to give.
    EXPECT_EQ(Celula(t, 1, 3), QStringLiteral("???"));
    QString texto = Texto(*item);
    EXPECT_TRUE(texto.contains(QStringLiteral("(t crítico): ") + TextoValorInvalido)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Não foi possível calcular t crítico. \r")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Não foi possível calcular a significância de um ou mais regressores. \r")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Não é possível realizar o teste de hipóteses neste modelo. \r")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Ocorreu um erro durante a escrita deste item.")));

    auto regressores = CriaItem(13, contexto);
    Escreve(*regressores);
    t = Tabela(*regressores);
    // The deviation and both limits depend on the residual variance, which cannot be had with n -
    // k = 0; the coefficient in column 1 is not among the checked cells.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(Celula(t, 1, c), TextoValorInvalido) << c;
    texto = Texto(*regressores);
    EXPECT_TRUE(texto.contains(QStringLiteral("t tabelado = ") + TextoValorInvalido)) << texto.toStdString();
    // The count matches the four invalid figures checked here: columns 2 to 4 and the tabulated t.
    EXPECT_TRUE(texto.contains(QStringLiteral("Ocorreram 4 erros")));

    auto anova = CriaItem(14, contexto);
    Escreve(*anova);
    t = Tabela(*anova);
    // The zero degrees of freedom are themselves a valid figure and are printed; the mean square
    // that would divide by them is not.
    EXPECT_EQ(Celula(t, 2, 2), QStringLiteral(" 0 "));
    EXPECT_EQ(Celula(t, 2, 3), TextoValorInvalido);
    texto = Texto(*anova);
    EXPECT_TRUE(texto.contains(QStringLiteral("F crítico:\t") + TextoValorInvalido)) << texto.toStdString();
    // With no critical value there is nothing to compare F with, so the concluding sentence has to
    // be left out.
    EXPECT_FALSE(texto.contains(QStringLiteral("O valor calculado de F")));
}

// ---- analysis of variance

TEST_F(ItensRegressores, AnovaConfereComAjusteIndependente) {
    NumerosLongos();
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(14, contexto);
        Escreve(*item);
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->rows(), 4);
        const int k = int(a.x.size()) + 1, n = int(a.y.size());
        // Both arrays follow the table rows: regression, residual, total. The degrees of freedom
        // add up in the same way as the sums of squares: 8 elements and 2 regressors give k = 3,
        // hence 2 + 5 = 7.
        const long double sq[] = {ref.sqReg, ref.sqRes, ref.sqTot};
        const int graus[] = {k - 1, n - k, n - 1};
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            EXPECT_GE(Digitos(Numero(Celula(t, r, 1)), sq[r - 1]), 9) << Celula(t, r, 1).toStdString();
            EXPECT_EQ(Celula(t, r, 2), QLatin1Char(' ') + QString::number(graus[r - 1]) + QLatin1Char(' '));
            EXPECT_GE(Digitos(Numero(Celula(t, r, 3)), sq[r - 1] / graus[r - 1]), 9);
        }
        // F belongs to the regression row; the residual row leaves the cell empty.
        EXPECT_TRUE(Arredondado(Numero(Celula(t, 1, 4)), ref.F));
        EXPECT_EQ(Celula(t, 2, 4), QString());
        // The ALGLIB function takes the area of the upper tail, so 0.05 is passed as it is and not
        // as 0.95.
        const long double fc = alglib::invfdistribution(k - 1, n - k, 0.05);
        // The critical value comes from the regression's own F solver, which stops short of 9 digits.
        EXPECT_GE(Digitos(sistema.FCritico, fc), 7);
        const QString texto = Texto(*item);
        EXPECT_TRUE(texto.contains(QStringLiteral("F crítico:\t") + FormataSignificativos(4, fc)));
        // The significance of the model is the area above F, in percent.
        const long double p = 100 * alglib::fcdistribution(k - 1, n - k, double(ref.F));
        // Moves past the eight characters of "igual a " and takes the text up to the next percent
        // sign as the number.
        const qsizetype i = texto.indexOf(QStringLiteral("igual a ")) + 8;
        EXPECT_TRUE(Arredondado(Numero(texto.mid(i, texto.indexOf(QLatin1Char('%'), i) - i)), p))
            << texto.toStdString();
    }
}

// Six points and one regressor leave 4 residual degrees of freedom, so the critical F at 5% is
// about 7.71. The four samples give F of about 2230, 14.6, 7.30 and 0.012, one for each wording:
// far above, above, below and far below.
TEST_F(ItensRegressores, ConclusaoDoTesteF) {
    const std::vector<std::vector<long double>> x = {{1, 2, 3, 4, 5, 6}};
    struct Caso {
        const char* nome;
        std::vector<long double> y;
        bool norma;
        const char* esperado;
    } casos[] = {
        {"muito maior",
         {2.1L, 3.9L, 6.2L, 7.8L, 10.1L, 12.2L},
         false,
         " é muito maior que o valor crítico da distribuição F desta amostra, indicando que se pode afirmar, com 95% "
         "de confiança, que o modelo de regressão explica significativamente a variabilidade da variável "
         "dependente Y. \r"},
        {"maior, com a norma",
         {2, 4, 3, 6, 5, 7},
         true,
         " é maior que o valor crítico da distribuição F desta amostra, indicando que se pode afirmar, com 95% de "
         "confiança, que o modelo de regressão explica significativamente a variabilidade da variável dependente Y, "
         "atendendo a um dos requisitos de Configuração Padrão. \r"},
        {"menor",
         {2, 4, 3, 6, 4, 7},
         false,
         " é menor que o valor crítico da distribuição F desta amostra, indicando que não se pode afirmar que o modelo "
         "de regressão explica significativamente a variabilidade da variável dependente Y. \r"},
        {"muito menor, com a norma",
         {5, 1, 6, 2, 5, 3},
         true,
         " é muito menor que o valor crítico da distribuição F desta amostra, indicando que não se pode afirmar que o "
         "modelo de regressão explica significativamente a variabilidade da variável dependente Y, descumprindo um "
         "dos requisitos de Configuração Padrão. \r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ajusta(x, c.y);
        // When the norm includes the F test, the sentence gains an ending that says whether the
        // requirement is met or not.
        estado.CriteriosAtivos.nfm = c.norma;
        TIL_ANOVA item{contexto};
        item.Inicializa();
        EXPECT_EQ(item.SituacaoNaNorma(), c.norma ? 2 : 1);
        Escreve(item);
        const QString t = Texto(item);
        EXPECT_TRUE(t.contains(QStringLiteral("O valor calculado de F ao nível de significância de 5%") +
                               QString::fromUtf8(c.esperado)))
            << t.toStdString();
        EXPECT_TRUE(TextoDe(QStringLiteral("LANV~CC"))
                        .startsWith(QStringLiteral(
                            "Considerando a significância selecionada, é feito o teste de hipótese Ho:\r")));
        // With the analysis and the comments both off, a second write has to remove what the first
        // one left, and the comments bookmark must come back empty.
        item.IncluirAnalise = item.IncluirComentarios = false;
        Escreve(item);
        EXPECT_FALSE(Texto(item).contains(QStringLiteral("O valor calculado")));
        EXPECT_TRUE(TextoDe(QStringLiteral("LANV~CC")).isEmpty());
    }
}

// An item written again in place (after a change of its settings) composes its block aside and puts it back:
// the same text, the lines still above the table.
TEST_F(ItensRegressores, ReescritaNoLugarDaOMesmoBloco) {
    const Amostra& a = Amostras()[1];
    Ajusta(a.x, a.y, a.codigos);
    const int linhas = estado.OpcoesRelatorio.NumLinhasEntreItens;
    for (bool primeiro : {true, false}) {
        // The types written here all have a table, which the last check of the loop needs.
        for (int tipo : {7, 9, 13, 14, 19, 24}) {
            SCOPED_TRACE(std::to_string(tipo) + (primeiro ? " primeiro no laudo" : " entre outros"));
            auto item = CriaItem(tipo, contexto);
            ASSERT_NE(item, nullptr);
            doc.limpa();
            // A new editor for every pass, so that nothing remembered about the previous report
            // reaches the next one.
            editor = std::make_unique<TEditorLaudo>(&doc);
            IniciaLaudo();
            // Neighbours on both sides show whether the rewrite spills over its block. In the
            // first round nothing is written before the item, so its block begins the report.
            ItemDeTeste antes(contexto, 15), depois(contexto, 16);
            antes.Inicializa();
            depois.Inicializa();
            if (!primeiro) EscreveItem(antes, 1, linhas);
            EscreveItem(*item, 2, linhas);
            EscreveItem(depois, 3, 0);
            // The item's own text and the whole report are both kept: the first could match while
            // a line between items was lost or doubled.
            const QString texto = Texto(*item), laudo = TextoDe(MarcadorDoLaudo);
            item->Escreve();
            EXPECT_EQ(Texto(*item), texto);
            EXPECT_EQ(TextoDe(MarcadorDoLaudo), laudo);
            EXPECT_NE(Tabela(*item), nullptr);
        }
    }
}

// Ajusta is not called, so there is no model selected. The items must write the notice and no
// table instead of reading missing figures.
TEST_F(ItensRegressores, SemModeloSoOAviso) {
    for (int tipo : {13, 14, 19}) {
        SCOPED_TRACE(tipo);
        auto item = CriaItem(tipo, contexto);
        Escreve(*item);
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("precisa de um modelo válido selecionado")));
        EXPECT_EQ(Tabela(*item), nullptr);
    }
}

} // namespace
