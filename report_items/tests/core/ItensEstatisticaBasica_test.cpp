/*
 * Checks three statistics items, created by the type numbers 7, 9 and 24, against figures worked
 * out here: means, deviations and variation in the model's scale, the same for raw values, and the
 * central moments of the residuals. Most tests fit a sample with Ajusta, write the item and parse
 * the numbers back from the table cells or the text between labels and tabs. Computed values are
 * compared by the number of agreeing digits, while formatted cells, sentences and error counts
 * must match exactly. The remaining tests cover samples too small for a deviation, zero means,
 * number formats and the absence of a model.
 */
#include "AmostraAjustada.h"
#include "base/core/Conversoes.h"
#include "report_items/core/ItensEstatisticaBasica.h"

namespace {

// Reference figures computed here, apart from the code under test.
struct Descricao {
    long double media = 0, desvio = 0, minimo = 0, maximo = 0;
};
// Two passes: the mean, then the squares of the deviations from it.
Descricao Descreve(const std::vector<long double>& v) {
    Descricao d;
    for (long double x : v) d.media += x;
    d.media /= v.size();
    long double q = 0;
    for (long double x : v) q += (x - d.media) * (x - d.media);
    // Sample deviation with divisor n - 1, so at least two values are needed: {1, 3} has mean 2
    // and squares adding up to 2, which gives sqrt(2).
    d.desvio = std::sqrt(q / (v.size() - 1));
    d.minimo = *std::min_element(v.begin(), v.end());
    d.maximo = *std::max_element(v.begin(), v.end());
    return d;
}

class ItensEstatisticaBasica : public AmostraAjustada {
protected:
    // Column j of the model (1 the dependent) in its transformed scale.
    std::vector<long double> Transformada(const Amostra& a, int j) const {
        // The dependent lies apart from the regressors, so column 2 is a.x[0]. The codes do
        // include the dependent, hence j - 1 there; an empty list stands for code 1 in every
        // column.
        std::vector<long double> v = j == 1 ? a.y : a.x[size_t(j - 2)];
        const uint8_t codigo = a.codigos.empty() ? 1 : a.codigos[size_t(j - 1)];
        for (long double& x : v) x = transforma(codigo, x);
        return v;
    }
    // The raw statistics written alone: the table they leave in the report.
    QTextTable* TabelaDasNaoTransformadas() {
        // The item is gone on return, but the table belongs to the document, so the pointer stays
        // valid until the document's content is replaced.
        TIL_EstatNaoTransformadas item{contexto};
        item.Inicializa();
        Escreve(item);
        return Tabela(item);
    }
};

TEST_F(ItensEstatisticaBasica, MediasDesviosEVariacaoConferemComCalculoIndependente) {
    NumerosLongos();
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(7, contexto);
        ASSERT_NE(item, nullptr);
        Escreve(*item);
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        // k counts the dependent together with the regressors, so the table has k rows under its
        // header and the text states k - 1 independent variables.
        const int k = int(a.x.size()) + 1, n = int(a.y.size());
        ASSERT_EQ(t->rows(), k + 1);
        for (int r = 1; r <= k; ++r) {
            SCOPED_TRACE(r);
            const Descricao d = Descreve(Transformada(a, r));
            EXPECT_GE(Digitos(Numero(Celula(t, r, 1)), d.media), 9) << Celula(t, r, 1).toStdString();
            EXPECT_GE(Digitos(Numero(Celula(t, r, 2)), d.desvio), 9) << Celula(t, r, 2).toStdString();
            // Coefficient of variation, 100 x deviation / mean. The absolute value keeps it
            // positive when the mean is negative, as a logarithmic scale can make it.
            EXPECT_EQ(Celula(t, r, 3), RealParaTextoFixo(2, std::fabs(d.desvio * 100 / d.media)) + QLatin1Char('%'));
        }
        EXPECT_EQ(Celula(t, 1, 0), a.codigos.empty() ? QStringLiteral("Y") : QStringLiteral("Ln(Y)"));
        const QString texto = TextoDe(item->Codigo + SufixoConteudo);
        EXPECT_TRUE(texto.contains(QStringLiteral("\t") + QString::number(n) + QStringLiteral(" \r")));
        EXPECT_TRUE(texto.contains(QStringLiteral("\t") + QString::number(k - 1) + QStringLiteral(" \r")));
        const qsizetype i = texto.indexOf(QStringLiteral("Desvio padrão da regressão: "));
        ASSERT_GE(i, 0);
        // The number sits between the tab that follows the label's dots and the next \r; the
        // search for the tab starts at the label, so the tabs of the counts above are passed over.
        const qsizetype tab = texto.indexOf(QLatin1Char('\t'), i) + 1;
        EXPECT_GE(Digitos(Numero(texto.mid(tab, texto.indexOf(QLatin1Char('\r'), tab) - tab)), ref.s), 9);
        EXPECT_EQ(estado.NumeroDeErros, 0);
        // The counts stand above the table.
        EXPECT_LT(texto.indexOf(QStringLiteral("Nº de elementos da amostra")), texto.indexOf(QStringLiteral("Média")));
    }
}

TEST_F(ItensEstatisticaBasica, ContagensComPontosETabulacao) {
    const Amostra& a = Amostras()[0];
    Ajusta(a.x, a.y);
    TIL_EstatisticasBasicas item{contexto};
    item.Inicializa();
    Escreve(item);
    // Every label is filled up to 32 characters: "Nº de elementos da amostra: " has 28 and takes 4
    // dots, "Nº de variáveis independentes: " has 31 and takes 1. The degrees of freedom are 7
    // elements - 1 regressor - 1 = 5.
    const QString texto = TextoDe(item.Codigo + SufixoConteudo);
    // Headless, every character is as wide as any other: the labels end in dots at the same column.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("\rNº de elementos da amostra: ....\t7 \r"
                                                "Nº de variáveis independentes: .\t1 \r"
                                                "Nº de graus de liberdade: ......\t5 \r"
                                                "Desvio padrão da regressão: ....\t")))
        << texto.toStdString();
    for (int32_t l : item.LargurasColunas) EXPECT_GE(l, 1134);
}

TEST_F(ItensEstatisticaBasica, RegraDoNumeroMinimoDeElementos) {
    // Three regressors and ten elements.
    const Amostra& a = Amostras()[2];
    Ajusta(a.x, a.y, a.codigos);
    const QString onde = QStringLiteral(" (onde K é o número de variáveis independentes em uso na amostra). ");
    // The minimum is mna x K + sna, here with K = 3: 2/4 gives 10, 1/5 gives 8, 3/2 gives 11, 4/6
    // gives 18 and 0/12 gives 12. When mna and sna are both even and not zero, the sentence takes
    // out the factor 2, so 4/6 reads 2 × (2×K + 3). With 0/0 there is no minimum.
    struct Caso {
        int mna, sna;
        // Says whether the criteria count as the default configuration: the sentences then name it
        // and SituacaoNaNorma returns 2 instead of 1.
        bool norma;
        QString regra, veredito, comentario;
    } casos[] = {
        {2, 4, false,
         QStringLiteral("Deve haver um mínimo de 2 × (K + 2) elementos de amostra para aceitação da amostra") + onde +
             QStringLiteral("Número mínimo de elementos = 2 × (3 + 2) = 10 elementos. \r"),
         QStringLiteral("Os 10 elementos em uso da amostra atendem aos critérios definidos para aceitação da amostra. "
                        "\r"),
         QStringLiteral("A amostra contém 10 elementos e atende ao mínimo de 10 exigidos para 3 variáveis "
                        "independentes. \r")},
        {1, 5, true,
         QStringLiteral("Deve haver um mínimo de K + 5 elementos da amostra para aceitação da amostra") + onde +
             QStringLiteral("Número mínimo de elementos = (3+5) = 8 elementos. \r"),
         QStringLiteral("Os 10 elementos em uso da amostra atendem aos critérios definidos em Configuração Padrão para "
                        "aceitação da amostra. \r"),
         QStringLiteral("A amostra contém 10 elementos e atende ao mínimo de 8 exigidos para 3 variáveis "
                        "independentes, conforme Configuração Padrão. \r")},
        {3, 2, false,
         QStringLiteral("Deve haver um mínimo de 3×K + 2 elementos para aceitação da amostra") + onde +
             QStringLiteral("Número mínimo de elementos = (3×3 + 2) = 11 elementos. \r"),
         QStringLiteral("Os 10 elementos em uso da amostra não atendem aos critérios"),
         QStringLiteral("A amostra contém 10 elementos e não atende ao mínimo de 11 exigidos")},
        {4, 6, false,
         QStringLiteral("Deve haver um mínimo de 2 × (2×K + 3) elementos para aceitação da amostra") + onde +
             QStringLiteral("Número mínimo de elementos = 2 × (2×3 + 3) = 18 elementos. \r"),
         QStringLiteral("não atendem"), QStringLiteral("não atende ao mínimo de 18")},
        {2, 0, false,
         QStringLiteral("Deve haver um mínimo de 2×K elementos para aceitação da amostra. ") + onde +
             QStringLiteral("Número mínimo de elementos = (2×3) = 6 elementos. \r"),
         QStringLiteral("atendem"), QStringLiteral("atende ao mínimo de 6")},
        {1, 0, false,
         QStringLiteral("Deve haver pelo menos K elementos para aceitação da amostra. ") + onde +
             QStringLiteral("Número mínimo de elementos = 3 elementos. \r"),
         QStringLiteral("atendem"), QStringLiteral("atende ao mínimo de 3")},
        {0, 1, false, QStringLiteral("Deve haver pelo menos um elemento para aceitação da amostra. \r"),
         QStringLiteral("atendem"), QStringLiteral("atende ao mínimo de 1")},
        {0, 12, false, QStringLiteral("Deve haver um mínimo de 12 elementos para aceitação da amostra. \r"),
         QStringLiteral("não atendem"), QStringLiteral("não atende ao mínimo de 12")},
        {0, 0, true,
         QStringLiteral("Não há número mínimo de elementos para aceitação da amostra, de acordo com Configuração "
                        "Padrão. \r"),
         QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.mna) + "/" + std::to_string(c.sna));
        estado.CriteriosAtivos.mna = int16_t(c.mna);
        estado.CriteriosAtivos.sna = int16_t(c.sna);
        estado.CriteriosAtivos.nnam = c.norma;
        TIL_EstatisticasBasicas item{contexto};
        item.Inicializa();
        EXPECT_EQ(item.SituacaoNaNorma(), c.norma ? 2 : 1);
        Escreve(item);
        const QString texto = TextoDe(item.Codigo + SufixoConteudo);
        EXPECT_TRUE(texto.contains(c.regra)) << texto.toStdString();
        // The worked minimum is shown only when it depends on K. The search is case-sensitive, so
        // "Não há número mínimo" in the 0/0 case does not count as a match.
        EXPECT_EQ(texto.contains(QStringLiteral("Número mínimo")), c.mna != 0);
        const QString cc = TextoDe(item.Codigo + SufixoComentarios);
        // Without a minimum there is nothing to judge: neither the verdict in the content nor the
        // remark in the comments is written.
        if (c.veredito.isEmpty()) {
            EXPECT_FALSE(texto.contains(QStringLiteral("elementos em uso da amostra")));
            EXPECT_TRUE(cc.isEmpty());
        } else {
            EXPECT_TRUE(texto.contains(c.veredito)) << texto.toStdString();
            EXPECT_TRUE(cc.contains(c.comentario)) << cc.toStdString();
        }
    }
    // With this option off the number one is written as a digit: the same 0/1 criteria that gave
    // "pelo menos um elemento" above now give "pelo menos 1 elemento".
    estado.OpcoesRelatorio.UmUma = false;
    estado.CriteriosAtivos.mna = 0;
    estado.CriteriosAtivos.sna = 1;
    TIL_EstatisticasBasicas item{contexto};
    item.Inicializa();
    Escreve(item);
    EXPECT_TRUE(TextoDe(item.Codigo).contains(QStringLiteral("Deve haver pelo menos 1 elemento para aceitação")));
}

// One element of the sample to appraise: no deviation, no degree of freedom. The cells that would divide by
// zero read "«valor inválido»"; the rest of each item is written.
TEST_F(ItensEstatisticaBasica, UmElementoNoModoDescritivo) {
    modalidade.Modalidade = 1;
    // No regressors and a single value, so the table has just the row of the dependent under its
    // header.
    Ajusta({}, {250000});
    auto basicas = CriaItem(7, contexto);
    Escreve(*basicas, 1);
    QTextTable* t = Tabela(*basicas);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rows(), 2);
    // The deviation would be 0 / 0, and the coefficient of variation in the next cell is built on
    // it, so both are invalid.
    EXPECT_EQ(Celula(t, 1, 2), TextoValorInvalido);
    EXPECT_EQ(Celula(t, 1, 3), TextoValorInvalido);
    QString texto = Texto(*basicas);
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº de graus de liberdade: ")));
    // The descriptive mode has no regression, so this label must be missing and not merely empty.
    EXPECT_FALSE(texto.contains(QStringLiteral("Desvio padrão da regressão")));
    EXPECT_TRUE(texto.contains(QStringLiteral("O único elemento em uso da amostra não atendem aos critérios")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("A amostra contém 1 elemento e não atende à exigência de número mínimo de "
                                      "5 elementos. \r")))
        << texto.toStdString();
    // One error for each of the two invalid cells of the table.
    EXPECT_TRUE(texto.contains(QStringLiteral("Ocorreram 2 erros")));

    auto momentos = CriaItem(24, contexto);
    Escreve(*momentos, 1);
    t = Tabela(*momentos);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Celula(t, 0, 1), QStringLiteral(" Amostra "));
    // A single value has a second moment of 0, and both the asymmetry and the kurtosis divide by a
    // power of it.
    EXPECT_EQ(Celula(t, 1, 1), TextoValorInvalido);
    EXPECT_EQ(Celula(t, 2, 1), TextoValorInvalido);
    EXPECT_EQ(Celula(t, 2, 3), QStringLiteral(" Indefinido "));
    texto = Texto(*momentos);
    // With neither measure available, the sentence that classifies the distribution is left out,
    // but the remark on the t distribution still follows.
    EXPECT_FALSE(texto.contains(QStringLiteral("Distribuição ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("aderência dos dados da amostra à distribuição t. \r")));

    // The inferential mode with as many elements as model variables: the regression has no deviation.
    modalidade.Modalidade = 0;
    // Two elements and two coefficients, the constant and one slope, leave 2 - 2 = 0 degrees of
    // freedom: the line fits exactly and the deviation of the regression would be 0 / 0.
    Ajusta({{1, 2}}, {3, 7});
    Escreve(*basicas);
    texto = Texto(*basicas);
    EXPECT_TRUE(texto.contains(QStringLiteral("Desvio padrão da regressão: ....\t") + TextoValorInvalido))
        << texto.toStdString();
}

TEST_F(ItensEstatisticaBasica, MediaNulaNaoTemCoeficienteDeVariacao) {
    // The regressor's values add up to 0, so its coefficient of variation would divide by zero. It
    // stands in table row 2, below the dependent.
    Ajusta({{-2, -1, 0, 1, 2}}, {3, 5.5L, 6, 8.5L, 9});
    auto item = CriaItem(7, contexto);
    Escreve(*item);
    EXPECT_EQ(Celula(Tabela(*item), 2, 3), QStringLiteral("indefinido "));
    auto brutas = CriaItem(9, contexto);
    Escreve(*brutas);
    // The raw table gives the variation in column 6 and writes the word without the trailing blank
    // found in the other item.
    EXPECT_EQ(Celula(Tabela(*brutas), 2, 6), QStringLiteral("indefinido"));
    // An undefined coefficient is an expected result: unlike the «valor inválido» cells, it does
    // not add to the error count.
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

// ---- raw values

TEST_F(ItensEstatisticaBasica, ValoresBrutosConferemComCalculoIndependente) {
    NumerosLongos();
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(9, contexto);
        ASSERT_NE(item, nullptr);
        Escreve(*item);
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        const int k = int(a.x.size()) + 1;
        ASSERT_EQ(t->rows(), k + 1);
        ASSERT_EQ(t->columns(), 7);
        EXPECT_EQ(Celula(t, 0, 6), QStringLiteral("Coeficiente\nde variação"));
        for (int r = 1; r <= k; ++r) {
            SCOPED_TRACE(r);
            // Taken straight from the sample without applying the codes: the raw table must give
            // the same figures whether or not the model transforms its variables.
            const Descricao d = Descreve(r == 1 ? a.y : a.x[size_t(r - 2)]);
            EXPECT_EQ(Celula(t, r, 0), r == 1 ? QStringLiteral("Y") : QStringLiteral("V") + QString::number(r - 1));
            // Numeric variables of no decimals: the extremes and the range as whole numbers; the mean, a statistic,
            // with the report's digits (a mean of 1,5 never reads 2).
            EXPECT_GE(Digitos(Numero(Celula(t, r, 1)), d.media), 9) << Celula(t, r, 1).toStdString();
            EXPECT_GE(Digitos(Numero(Celula(t, r, 2)), d.desvio), 9) << Celula(t, r, 2).toStdString();
            EXPECT_EQ(Celula(t, r, 3), RealParaTextoFixo(0, d.minimo));
            EXPECT_EQ(Celula(t, r, 4), RealParaTextoFixo(0, d.maximo));
            EXPECT_EQ(Celula(t, r, 5), RealParaTextoFixo(0, d.maximo - d.minimo));
            // Unlike the table in the model's scale, this one writes the coefficient without a
            // percent sign and with the report's digits, so it is compared as a number.
            EXPECT_GE(Digitos(Numero(Celula(t, r, 6)), std::fabs(100 * d.desvio / d.media)), 9);
        }
        // Seven equal columns over the usable width.
        EXPECT_EQ(item->LarguraUtil / 7, static_cast<tItemTabela&>(*item).LargurasColunas[6]);
    }
}

// A blank and an invalid cell enter the model as 0 (the item's notice says so): the raw statistics describe those
// same values, not the cells that hold numbers only.
TEST_F(ItensEstatisticaBasica, ValoresBrutosSaoOsQueOModeloUsou) {
    // The first fit only lays out the sheet; the cells are overwritten afterwards, which is why
    // the fit is repeated by hand below.
    Ajusta({{10, 11, 14, 13, 12}}, {21, 22, 29, 25, 24});
    grade.celulas[0][1] = QStringLiteral("abc");
    grade.celulas[0][3] = QString();
    // Each step works on the result of the one before: read the sheet, build the normal equations,
    // solve them, then derive the statistics and the residuals. Without this run the model would
    // still hold the original numbers.
    ASSERT_TRUE(sistema.LeDadosDaPlanilha());
    ASSERT_TRUE(sistema.MontaEquacoesNormais(true));
    ASSERT_TRUE(sistema.ResolveEquacoesNormais());
    sistema.CalculaEstatisticas();
    sistema.CalculaResiduos();
    // The column's 2 decimals govern the minimum, maximum and range ("14,00"), while the report's
    // 3 govern the mean, deviation and variation ("7,200").
    grade.variaveis[0].casas = 2;
    grade.variaveis[1].tipo = 1; // a code of a qualitative variable: the report's own form
    estado.OpcoesRelatorio.NumDecimais = 3;
    TIL_EstatNaoTransformadas item{contexto};
    item.Inicializa();
    // The sum 36 over 5 gives a mean of 7.2; the squared deviations add up to 180.8, and
    // sqrt(180.8 / 4) = 6.723, which is 93.376% of the mean. Had the two bad cells been skipped,
    // the mean would be 12.
    const Descricao d = Descreve({10, 0, 14, 0, 12});
    EXPECT_EQ(item.MediaBrutaDaColuna(1), d.media);
    EXPECT_GE(Digitos(item.DesvioPadraoBrutoDaColuna(1), d.desvio), 15);
    Escreve(item);
    QTextTable* t = Tabela(item);
    ASSERT_NE(t, nullptr);
    const QString esperado[] = {QStringLiteral("V1"),    QStringLiteral("7,200"), QStringLiteral("6,723"),
                                QStringLiteral("0,00"),  QStringLiteral("14,00"), QStringLiteral("14,00"),
                                QStringLiteral("93,376")};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Celula(t, 2, c), esperado[c]) << c;
    // Y stands in row 1: 121 / 5 = 24.2, also filled up to the report's three decimals.
    EXPECT_EQ(Celula(t, 1, 1), QStringLiteral("24,200"));
    EXPECT_EQ(sistema.NumeroDeAmostragens, 5) << "no element was left out";
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

// The means of the raw values are statistics: an integer column's mean of 1,5 or 2,45 keeps its decimals, while
// the extremes and the range keep the column's own (none).
TEST_F(ItensEstatisticaBasica, MediaBrutaNaFormaDoRelatorio) {
    // The sums are 9 and 14.7 over six elements, hence means of 1.5 and 2.45. The 2.7 lies between
    // the extremes 2 and 3, so it changes the mean but not the range of 1.
    Ajusta({{1, 2, 1, 2, 1, 2}, {2, 3, 2, 3, 2, 2.7L}}, {100, 130, 104, 138, 99, 136});
    estado.OpcoesRelatorio.NumDecimais = 3;
    for (GradeMemoria::Variavel& v : grade.variaveis) v.casas = 0;
    QTextTable* t = TabelaDasNaoTransformadas();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Celula(t, 2, 1), QStringLiteral("1,500"));
    EXPECT_EQ(Celula(t, 3, 1), QStringLiteral("2,450"));
    EXPECT_EQ(Celula(t, 2, 3), QStringLiteral("1"));
    EXPECT_EQ(Celula(t, 3, 4), QStringLiteral("3"));
    EXPECT_EQ(Celula(t, 3, 5), QStringLiteral("1"));
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

// A row of the raw statistics groups its thousands one way: the extremes and the range with the points of the mean
// when the report places them, and none of them when it does not.
TEST_F(ItensEstatisticaBasica, ExtremosComOsPontosDeMilharDaMedia) {
    Ajusta({{10, 11, 14, 13, 12}}, {1609213, 1250000.5L, 1432100, 1399999.25L, 1500000});
    // The dependent is the last variable of the sheet although its row comes first in the table,
    // so back() sets the decimals of the row labelled Y.
    grade.variaveis.back().casas = 2;
    estado.OpcoesRelatorio.NumDigitos = 12;
    estado.OpcoesRelatorio.NumDecimais = 2;
    estado.OpcoesRelatorio.CompletarDecimais = true;
    const struct {
        bool pontos;
        QStringList celulas; // mean, minimum, maximum, range
    } casos[] = {
        {true,
         {QStringLiteral("1.438.262,55"), QStringLiteral("1.250.000,50"), QStringLiteral("1.609.213,00"),
          QStringLiteral("359.212,50")}},
        {false,
         {QStringLiteral("1438262,55"), QStringLiteral("1250000,50"), QStringLiteral("1609213,00"),
          QStringLiteral("359212,50")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pontos);
        estado.OpcoesRelatorio.ColocarPontosDeMilhar = c.pontos;
        // The table is written again after the option changes, since the separators are placed
        // while the cells are being written. The sum 7191312.75 over 5 gives the mean of
        // 1438262.55, and the range is 1609213 - 1250000.5 = 359212.5.
        QTextTable* t = TabelaDasNaoTransformadas();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Celula(t, 1, 0), QStringLiteral("Y"));
        EXPECT_EQ((QStringList{Celula(t, 1, 1), Celula(t, 1, 3), Celula(t, 1, 4), Celula(t, 1, 5)}), c.celulas);
    }
}

// ---- central moments

// The one routine of the raw values' deviation: none below two values, and no digit lost to values large beside
// their spread (2^40 and eighths: the naive sum of squares keeps none of them).
TEST(DesvioDosValores, DoisPassosENadaAbaixoDeDois) {
    // isnan is required because a NaN compares unequal even to itself. The mean exists from one
    // value on, the deviation only from two.
    EXPECT_TRUE(std::isnan(MediaDosValores({})));
    EXPECT_TRUE(std::isnan(DesvioPadraoDosValores({})));
    EXPECT_TRUE(std::isnan(DesvioPadraoDosValores({5})));
    EXPECT_EQ(MediaDosValores({5}), 5);
    EXPECT_EQ(DesvioPadraoDosValores({1, 3}), std::sqrt(2.0L));
    const long double base = std::ldexp(1.0L, 40);
    std::vector<long double> v;
    // Seven values at distances of k/8 from their mean: the squares add up to 28/64, and dividing
    // by 7 - 1 gives the expected figure below. A long double holds 2^40 plus eighths exactly, so
    // any error comes from the routine and not from the data.
    for (int k = -3; k <= 3; ++k) v.push_back(base + k / 8.0L);
    const long double desvio = std::sqrt(28.0L / 64 / 6);
    EXPECT_LE(std::fabs(DesvioPadraoDosValores(v) - desvio), 1e-15L * desvio);
}

TEST_F(ItensEstatisticaBasica, MomentosConferemComResiduosIndependentes) {
    NumerosLongos();
    for (const Amostra& a : Amostras()) {
        SCOPED_TRACE(a.nome);
        Ajusta(a.x, a.y, a.codigos);
        auto item = CriaItem(24, contexto);
        ASSERT_NE(item, nullptr);
        Escreve(*item);
        // Indexed by the order of the moment, so entries 0 and 1 stay at zero and unused.
        long double m[5] = {};
        for (long double e : ref.residuos)
            for (int o = 2; o <= 4; ++o) m[o] += std::pow(e, o);
        // Divided by n, not by the degrees of freedom. No mean is subtracted because the residuals
        // of a fit with a constant add up to zero, which is also why the first moment is expected
        // as a plain 0.
        for (int o = 2; o <= 4; ++o) m[o] /= ref.residuos.size();
        const QString texto = TextoDe(item->Codigo + SufixoConteudo);
        EXPECT_TRUE(texto.startsWith(QStringLiteral("\rMomento central de 1ª ordem:\t\t 0 \r")));
        for (int o = 2; o <= 4; ++o) {
            SCOPED_TRACE(o);
            const QString rotulo =
                QStringLiteral("Momento central de ") + QString::number(o) + QStringLiteral("ª ordem:\t\t ");
            const qsizetype i = texto.indexOf(rotulo) + rotulo.size();
            // The third moment of residuals that sum to zero is small beside its terms: compared to them.
            const long double d = Digitos(Numero(texto.mid(i, texto.indexOf(QLatin1Char('\r'), i) - i)), m[o]);
            EXPECT_GE(o == 3 ? d + std::log10(std::fabs(m[o]) / std::pow(m[2], 1.5L)) : d, 9);
        }
        // k includes the dependent, so n - k equals n - regressors - 1: ten elements with three
        // regressors leave 10 - 4 = 6.
        const int n = int(a.y.size()), k = int(a.x.size()) + 1;
        EXPECT_TRUE(
            texto.contains(QStringLiteral("Graus de liberdade:  ") + QString::number(n - k) + QStringLiteral(" \r")));
        QTextTable* t = Tabela(*item);
        ASSERT_NE(t, nullptr);
        // Asymmetry is m3 / m2^1.5, and excess kurtosis is m4 / m2² - 3, the 3 being the normal
        // distribution's own value. Their signs choose the words expected in the comments below.
        const long double assimetria = m[3] / std::pow(m[2], 1.5L), excesso = m[4] / (m[2] * m[2]) - 3;
        EXPECT_GE(Digitos(Numero(Celula(t, 1, 1)), assimetria) + std::log10(std::fabs(assimetria)), 9);
        EXPECT_GE(Digitos(Numero(Celula(t, 2, 1)), excesso), 9);
        // The excess kurtosis of a t distribution is 6 / (v - 4) and exists only above 4 degrees
        // of freedom: v = 6 gives 3, while v = 4 would divide by zero and reads " Indefinido ".
        if (n - k > 4)
            EXPECT_GE(Digitos(Numero(Celula(t, 2, 3)), 6.0L / (n - k - 4)), 9);
        else
            EXPECT_EQ(Celula(t, 2, 3), QStringLiteral(" Indefinido "));
        const QString cc = TextoDe(item->Codigo + SufixoComentarios);
        EXPECT_TRUE(cc.startsWith(
            QStringLiteral("Distribuição ") +
            (assimetria > 0 ? QStringLiteral("assimétrica à direita ") : QStringLiteral("assimétrica à esquerda ")) +
            (excesso > 0 ? QStringLiteral("e leptocúrtica. \r") : QStringLiteral("e platicúrtica. \r"))))
            << cc.toStdString();
        EXPECT_TRUE(cc.endsWith(QStringLiteral("aderência dos resíduos à distribuição t. \r")));
    }
}

TEST_F(ItensEstatisticaBasica, AmostraSimetricaNoModoDescritivo) {
    modalidade.Modalidade = 1;
    // The deviations from -2 to 2 cancel in the third power, so the asymmetry is 0 and the text
    // says symmetric. With m2 = 2 and m4 = 34 / 5 = 6.8 the excess is 6.8 / 4 - 3 = -1.3, hence
    // platykurtic. Five values leave 4 degrees of freedom, not enough for the t kurtosis.
    Ajusta({}, {1, 2, 3, 4, 5});
    auto item = CriaItem(24, contexto);
    Escreve(*item, 1);
    QTextTable* t = Tabela(*item);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Numero(Celula(t, 1, 1)), 0);
    EXPECT_EQ(Celula(t, 2, 3), QStringLiteral(" Indefinido "));
    EXPECT_TRUE(TextoDe(item->Codigo + SufixoComentarios)
                    .startsWith(QStringLiteral("Distribuição simétrica e platicúrtica. \r")));
}

TEST_F(ItensEstatisticaBasica, SemModeloSoOAviso) {
    // Ajusta is not called here, so no model exists: each of the three items must write its notice
    // and stop before creating a table.
    for (int tipo : {7, 9, 24}) {
        SCOPED_TRACE(tipo);
        auto item = CriaItem(tipo, contexto);
        Escreve(*item);
        EXPECT_TRUE(Texto(*item).contains(QStringLiteral("precisa de um modelo válido selecionado")));
        EXPECT_EQ(Tabela(*item), nullptr);
    }
}

} // namespace
