/*
 * Checks the report items that print tables from the fitted sample: residuals, their classes and
 * distribution, estimated against observed values, sums of products, and the appraised object
 * against the limits of the sample. Columns are filled in the sheet, Ajusta fits the model, and
 * Escreve writes the item into a cleared document, from which the tests read figures by name,
 * tables by code, and text. Expected values are worked out again from the same data, for the
 * regressions through AjusteIndependente. The order matters: a change to a column has no effect on
 * the items' source until Ajusta runs again, and the item must be written before its figures are
 * read.
 */
#include "AmbienteValor.h"
#include "report_items/core/ItensTabelasResiduos.h"
#include "spreadsheet/core/ConversoesPlanilha.h"

#include <map>

namespace {

// The three series run in parallel: position i is sheet row i + 1 and element 101 + i. The limits
// test depends on their extremes, 50 and 140 for the area and 4 and 30 for the age.
const std::vector<long double> area{50, 62, 75, 80, 95, 110, 120, 140, 58, 101};
const std::vector<long double> idade{30, 12, 25, 8, 15, 4, 20, 6, 18, 10};
const std::vector<long double> valor{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000, 190000, 340000};

// Holds the sample, the writing of an item and the reading of its figures. Document, editor, sheet
// and mode belong to the fixture, so what one step of a test leaves there is seen by the next.
class ItensTabelasResiduos : public AmbienteValor {
protected:
    // Columns 1 Area, 2 Idade, 3 Valor; the sheet numbers its elements from 101.
    void Amostra() {
        Coluna(1, QStringLiteral("Area"), area);
        Coluna(2, QStringLiteral("Idade"), idade);
        Coluna(3, QStringLiteral("Valor"), valor);
        // Column 0 carries the element numbers. Being different from the row numbers, they show
        // whether a table prints the element or merely its position.
        for (int r = 1; r <= 10; ++r) planilha.DefineCelula(0, r, QString::number(100 + r));
    }
    // Values of the descriptive mode in column 1: the system then holds them as residuals.
    void Valores(const std::vector<long double>& y) {
        // Nothing here puts the mode back, so a test that also needs a regression has to do that
        // part before calling this.
        modalidade.Modalidade = 1;
        Coluna(1, QStringLiteral("Valor"), y);
        // The single variable is the dependent one, so the fit is the mean. A failed ASSERT leaves
        // just this helper, and the calling test goes on.
        ASSERT_TRUE(Ajusta({{1, 1}}));
    }
    void Escreve(tItemLaudo& item, uint8_t modo = 0, int margemDireita = -1) {
        // Clearing comes first so that tables of an earlier writing are not counted again, and the
        // margin is set before the item is written because the layout depends on the page width. A
        // negative margin leaves the page as it is; 0 is a real margin.
        doc.limpa();
        if (margemDireita >= 0) doc.pagina.margemDireita = margemDireita;
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(item, 1, 0, modo);
    }
    static std::map<QString, long double> Figuras(const tItemLaudo& item) {
        tFigurasDoItem f;
        item.Figuras(f);
        // Keeps the first field of each figure, or NaN for one without numbers. Reading a name the
        // item did not give, through operator[], inserts it with 0.
        std::map<QString, long double> m;
        for (const tFiguraDoItem& x : f) m[x.Nome] = x.Campos.empty() ? NAN : x.Campos[0];
        return m;
    }
    static QString F(const char* nome, int i) {
        return QString::fromLatin1(nome) + QLatin1Char('_') + QString::number(i);
    }
    // Agreement to 9 significant digits, figures near zero measured against the scale of their column.
    static bool Confere(long double obtido, long double esperado, long double escala) {
        // With an expected residual of 0.0001 and a scale of 0.05 the tolerance is 5e-11 instead
        // of 1e-13, so rounding in the large values it was subtracted from does not fail the test.
        // A scale of 0 makes the comparison purely relative, and a NaN on either side never
        // agrees.
        return std::fabs(obtido - esperado) <= 1e-9L * std::max(std::fabs(esperado), escala);
    }
};

TEST_F(ItensTabelasResiduos, TabelaDeResiduosConfereComAjusteIndependente) {
    struct Caso {
        const char* nome;
        int codigoY, codigoArea, codigoIdade;
    } casos[] = {{"Ln(y), x, x", 2, 1, 1}, {"y, Ln(x), 1/x", 1, 2, 8}};
    Amostra();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The pairs are sheet column and transformation code, the dependent variable first even
        // though it is the last column of the sheet.
        ASSERT_TRUE(Ajusta({{3, c.codigoY}, {1, c.codigoArea}, {2, c.codigoIdade}}));
        std::vector<long double> y, x1, x2;
        for (size_t i = 0; i < valor.size(); ++i) {
            y.push_back(Transforma(uint8_t(c.codigoY), valor[i]));
            x1.push_back(Transforma(uint8_t(c.codigoArea), area[i]));
            x2.push_back(Transforma(uint8_t(c.codigoIdade), idade[i]));
        }
        // The reference is fitted on transformed values, so estimates and residuals below are on
        // the scale of the model, not in money.
        const AjusteIndependente ref({x1, x2}, y);
        const long double s = std::sqrt(ref.s2);
        auto item = CriaItem(21, contexto);
        Escreve(*item);
        auto f = Figuras(*item);
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE(i);
            const size_t r = size_t(i - 1);
            const long double est = ref.Estimativa({x1[r], x2[r]}), e = y[r] - est;
            // The influence h of the element on its own estimate separates the two scaled
            // residuals. With e = 0.04, s = 0.05 and h = 0.36 the normalized one is 0.8 and the
            // studentized one 0.8 / sqrt(0.64) = 1.
            const long double h = ref.Influencia({x1[r], x2[r]});
            EXPECT_EQ(f[F("elem", i)], 100 + i);
            EXPECT_TRUE(Confere(f[F("observado", i)], y[r], 0));
            EXPECT_TRUE(Confere(f[F("estimado", i)], est, 0));
            // A residual can be close to zero, so it is measured against s; its scaled forms are
            // measured against 1 and its square against s².
            EXPECT_TRUE(Confere(f[F("residuo", i)], e, s));
            EXPECT_TRUE(Confere(f[F("normalizado", i)], e / s, 1));
            EXPECT_TRUE(Confere(f[F("studentizado", i)], e / (s * std::sqrt(1 - h)), 1));
            EXPECT_TRUE(Confere(f[F("quadratico", i)], e * e, s * s));
        }
        const auto tabelas = Tabelas(QStringLiteral("LTRS~CT"));
        ASSERT_EQ(tabelas.size(), 1);
        EXPECT_EQ(tabelas[0].size(), 11);
        // Row 0 is the heading, so row 3 is the third element, numbered 103.
        EXPECT_EQ(tabelas[0][3][0], QStringLiteral("103"));
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItensTabelasResiduos, ColunasDaTabelaDeResiduos) {
    struct Caso {
        bool normalizado, studentizado, quadratico;
        // Columns 0 to 3 are fixed; 4, 5 and 6 are the normalized, studentized and squared
        // residuals. A column left out does not renumber the next ones: without 4 and 5 the map
        // still ends in 6.
        std::vector<int> colunas;
    } casos[] = {{true, true, true, {0, 1, 2, 3, 4, 5, 6}},
                 {false, false, true, {0, 1, 2, 3, 6}},
                 {false, false, false, {0, 1, 2, 3}},
                 {true, false, true, {0, 1, 2, 3, 4, 6}},
                 {false, true, false, {0, 1, 2, 3, 5}}};
    Amostra();
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    // Made directly and not through CriaItem, to reach the options. They are set after Inicializa,
    // and the one object serves all the cases, so its column map must be built anew at each
    // writing.
    TIL_TabResiduos item{contexto};
    item.Inicializa();
    for (const Caso& c : casos) {
        item.Normalizado = c.normalizado;
        item.Studentizado = c.studentizado;
        item.Quadratico = c.quadratico;
        Escreve(item);
        EXPECT_EQ(item.MapaColunas, c.colunas);
        const auto t = Tabelas(QStringLiteral("LTRS~CT"));
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0][0].size(), qsizetype(c.colunas.size()));
        const QString texto = TextoDe(QStringLiteral("LTRS~"));
        EXPECT_EQ(texto.contains(QStringLiteral("Resíduo normalizado é")), c.normalizado);
        EXPECT_EQ(texto.contains(QStringLiteral("Resíduo \"Studentizado\" é")), c.studentizado);
        // The columns are those of the full fit, not of the fit without the element.
        EXPECT_FALSE(texto.contains(QStringLiteral("quando se retira o elemento")));
    }
    // All value columns share the widest width, or each keeps its own plus three times the cell spacings.
    item.ColunasIguais = true;
    item.CalculaLayout();
    // A copy, because the next CalculaLayout writes over the widths it is compared with.
    const auto iguais = item.LargurasColunas;
    for (int c = 2; c <= 6; ++c) EXPECT_EQ(iguais[size_t(c)], iguais[1]);
    item.ColunasIguais = false;
    item.CalculaLayout();
    // The search starts at column 1 because the element column has a width of its own, outside the
    // rule. The arithmetic makes the widest column 186 units wider in this layout than in the
    // shared one.
    EXPECT_EQ(*std::max_element(item.LargurasColunas.begin() + 1, item.LargurasColunas.end()) + 114 - 300, iguais[1]);

    // Comes after the regression cases since it changes the mode. The same item now has to name
    // the estimate as the mean and the residuals as deviations, in headings, text and title alike.
    Valores({10, 12, 11, 14, 13});
    Escreve(item, 1);
    const auto d = Tabelas(QStringLiteral("LTRS~CT"));
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(d[0][0][2], QStringLiteral("Valor Médio"));
    EXPECT_EQ(d[0][0][3], QStringLiteral("Desvio"));
    EXPECT_TRUE(TextoSemTabelas(QStringLiteral("LTRS~CT")).contains(QStringLiteral("Desvios em torno da média \r")));
    EXPECT_EQ(item.Titulo(), QStringLiteral("Tabela de desvios"));
}

TEST_F(ItensTabelasResiduos, IntervalosDeClasse) {
    // 16 is the last size that uses the square root and 17 the first that uses the logarithm.
    for (int n : {16, 17, 33}) {
        SCOPED_TRACE(n);
        std::vector<long double> y;
        for (int i = 1; i <= n; ++i) y.push_back(std::sin(1.7L * i) * 10 + i % 5);
        Valores(y);
        auto item = CriaItem(25, contexto);
        Escreve(*item, 1);
        auto f = Figuras(*item);
        // The cast drops the fraction: 16 gives 4 + 1 = 5 classes, 17 gives 5.09 and so 5, and 33
        // gives 6.04 and so 6.
        const int C = n <= 16 ? int(std::sqrt(n) + 1) : int(std::log(n) / 0.6931 + 1);
        ASSERT_EQ(f["classes"], C);
        const auto [mn, mx] = std::minmax_element(y.begin(), y.end());
        const long double w = (*mx - *mn) / C;
        int total = 0;
        const auto t = Tabelas(QStringLiteral("LIDC~CT"));
        ASSERT_EQ(t.size(), 1);
        ASSERT_EQ(t[0].size(), C + 1);
        for (int c = 1; c <= C; ++c) {
            const long double lo = *mn + (c - 1) * w, hi = *mn + c * w;
            int freq = 0;
            long double soma = 0;
            // A class takes its lower limit but not its upper one, except the last, which takes
            // both; otherwise the largest value would belong to no class. With limits 0, 2 and 4,
            // the value 2 falls in the second class and so does 4. The upper limit of a class and
            // the lower one of the next come from the same product, so no value slips between
            // them.
            for (long double v : y)
                if (v >= lo && (c == C || v < hi)) ++freq, soma += v;
            total += int(f[F("frequencia", c)]);
            EXPECT_EQ(f[F("frequencia", c)], freq) << c;
            EXPECT_TRUE(Confere(f[F("inferior", c)], lo, w));
            EXPECT_TRUE(Confere(f[F("superior", c)], hi, w));
            // An empty class has no mean, and the reference would divide 0 by 0.
            if (freq) {
                EXPECT_TRUE(Confere(f[F("media", c)], soma / freq, w));
            }
            // The percentage column has no percent sign.
            EXPECT_EQ(t[0][c][4], RealParaTextoFixo(2, 100.0L * freq / n));
        }
        // Adds up the item's own frequencies: a value counted twice, or in no class, would show
        // here.
        EXPECT_EQ(total, n);
    }
}

TEST_F(ItensTabelasResiduos, DistribuicaoDosNormalizados) {
    // Deviations +1, -1, 0 over a deviation of exactly 1: the limits themselves are inside.
    Valores({2, 0, 1});
    TIL_DistrResiduos item{contexto};
    item.Inicializa();
    EXPECT_EQ(item.PercentualNoIntervalo(1), 100);
    // Just below 1 the two outer values drop out and one of three remains.
    EXPECT_EQ(item.PercentualNoIntervalo(0.999L), 100.0L / 3);
    Escreve(item, 1);
    auto t = Tabelas(QStringLiteral("LDRS~CT"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][0][2], QStringLiteral("% de elementos da amostra no Intervalo"));
    EXPECT_EQ(t[0][1][2], QStringLiteral("100,00%"));
    EXPECT_EQ(item.Titulo(), QStringLiteral("Distribuição dos desvios normalizados"));

    std::vector<long double> y{3, 9, 4, 12, 5, 7, 1, 8, 6, 20};
    Valores(y);
    long double media = 0, s2 = 0;
    for (long double v : y) media += v;
    media /= y.size();
    // Divides by n - 1, as the fit does with the mean as its one coefficient. Here the mean is 7.5
    // and the variance 262.5 / 9, a deviation of about 5.4.
    for (long double v : y) s2 += (v - media) * (v - media) / (y.size() - 1);
    Escreve(item, 1);
    auto f = Figuras(item);
    const std::pair<const char*, double> limites[] = {
        {"no_intervalo_1", 1}, {"no_intervalo_164", 1.64}, {"no_intervalo_196", 1.96}};
    // The limit 1 leaves out the values 1 and 20 (about -1.20 and 2.31 deviations), which gives
    // 80%; the two wider limits leave out just 20 and give 90%.
    for (const auto& [nome, x] : limites) {
        int dentro = 0;
        for (long double v : y) dentro += std::fabs(double((v - media) / std::sqrt(s2))) <= x;
        EXPECT_EQ(f[QString::fromLatin1(nome)], 100.0L * dentro / y.size()) << nome;
    }
}

TEST_F(ItensTabelasResiduos, EstimadosEObservados) {
    Amostra();
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    std::vector<long double> y;
    for (long double v : valor) y.push_back(std::log(v));
    const AjusteIndependente ref({area, idade}, y);
    // Goes into contexto before the item is made from it. The expected values below take no
    // account of this choice.
    DefineEstimativaNosItens(contexto, 1);
    auto item = CriaItem(10, contexto);
    Escreve(*item);
    auto f = Figuras(*item);
    for (int i = 1; i <= 10; ++i) {
        const size_t r = size_t(i - 1);
        // The median estimate, the inverse of the transformed estimate, whatever the statistic chosen.
        const long double e = std::exp(ref.Estimativa({area[r], idade[r]}));
        EXPECT_EQ(f[F("elem", i)], 100 + i);
        EXPECT_EQ(f[F("observado", i)], valor[r]);
        EXPECT_TRUE(Confere(f[F("estimado", i)], e, 0));
        // Estimated minus observed, the opposite sign of the residuals table. For 151000 observed
        // and 154020 estimated the difference is 3020 and the variation 2%.
        EXPECT_TRUE(Confere(f[F("diferenca", i)], e - valor[r], 1));
        EXPECT_TRUE(Confere(f[F("variacao", i)], (e - valor[r]) * 100 / valor[r], 1e-6L));
    }
    const auto t = Tabelas(QStringLiteral("LTVE~CT"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][0], (QStringList{"N° Elem.", "Valor observado", "Valor estimado", "Diferença", "Variação %"}));
    EXPECT_EQ(t[0][1][1], QStringLiteral("151.000,00"));
    EXPECT_TRUE(t[0][1][4].endsWith(QLatin1Char('%')));

    // An observed value of 0 or less has no variation in percent.
    Coluna(3, QStringLiteral("Valor"), std::vector<long double>{0, 20, 31, 39, 52, 61, 68, 80, 90, 104});
    // The new column counts once the model is fitted again. The dependent variable enters as it
    // is, since the first value, 0, has no logarithm; that value is also the divisor of the
    // variation, which is therefore given as 0.
    ASSERT_TRUE(Ajusta({{3, 1}, {1, 1}}));
    Escreve(*item);
    EXPECT_EQ(Figuras(*item)[F("variacao", 1)], 0);
    EXPECT_EQ(Tabelas(QStringLiteral("LTVE~CT"))[0][1][4], QStringLiteral("0,0000%"));
}

TEST_F(ItensTabelasResiduos, SomatoriosConferemEDividemATabela) {
    Amostra();
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 2}, {2, 1}}));
    // The values as the model takes them, dependent variable first: the sums are of transformed
    // values although the headings carry the plain names.
    std::vector<std::vector<long double>> v(3);
    for (size_t i = 0; i < valor.size(); ++i) {
        v[0].push_back(std::log(valor[i]));
        v[1].push_back(std::log(area[i]));
        v[2].push_back(idade[i]);
    }
    // A negative index means the column of ones, so soma(a, -1) is the simple sum of variable a.
    auto soma = [&](int a, int b) {
        long double s = 0;
        for (size_t i = 0; i < valor.size(); ++i) s += (a < 0 ? 1 : v[size_t(a)][i]) * (b < 0 ? 1 : v[size_t(b)][i]);
        return s;
    };
    TIL_Somatorios item{contexto};
    item.Inicializa();
    Escreve(item);
    auto f = Figuras(item);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            // Table column 1 is the column of ones and column 2 the first variable. Cell (2, 3) is
            // thus soma(1, 1), the sum of the squares of Ln(area), while cell (2, 1) is soma(1,
            // -1), the plain sum of Ln(area).
            const long double esperado = soma(r - 1, c == 1 ? -1 : c - 2);
            EXPECT_TRUE(Confere(f[QStringLiteral("soma_%1_%2").arg(r).arg(c)], esperado, 0)) << r << "," << c;
        }
    auto t = Tabelas(QStringLiteral("LSUM~CT"));
    ASSERT_EQ(t.size(), 1);
    ASSERT_EQ(t[0].size(), 4);
    EXPECT_EQ(t[0][0], (QStringList{" ", "1", "Valor", "Area", "Idade"}));
    EXPECT_EQ(t[0][2][0], QStringLiteral("Area"));
    // Every column as wide as the widest cell of the table.
    for (size_t c = 1; c < item.LargurasColunas.size(); ++c)
        EXPECT_EQ(item.LargurasColunas[c], item.LargurasColunas[0]);

    // A page too narrow for the table: several tables, each beginning with the names' column.
    Escreve(item, 0, doc.pagina.larguraPapel - doc.pagina.margemEsquerda - 3 * item.LargurasColunas[0]);
    // The right margin just given leaves room for three columns, taken from the widths of the
    // previous writing, and the table needs five: the names and four of sums.
    ASSERT_GT(item.Blocos.size(), 1u);
    std::vector<int> todas;
    for (const auto& b : item.Blocos) {
        ASSERT_GE(b.size(), 2u);
        EXPECT_EQ(b[0], 0);
        // Gathers the columns without the repeated names, to see that none is lost, repeated or
        // out of order across the tables.
        todas.insert(todas.end(), b.begin() + 1, b.end());
    }
    EXPECT_EQ(todas, (std::vector<int>{1, 2, 3, 4}));
    t = Tabelas(QStringLiteral("LSUM~CT"));
    ASSERT_EQ(t.size(), qsizetype(item.Blocos.size()));
    for (const auto& tabela : t) EXPECT_EQ(tabela[1][0], QStringLiteral("Valor"));
}

TEST_F(ItensTabelasResiduos, EstimativaForaOuDentroDaAmostra) {
    // The sample runs from 50 to 140 in area and 4 to 30 in age. 50 and 30 are limits and count as
    // inside; 150, 40 and 31 are outside. Gender 1 gives "da Casa" and 0 "do Apartamento", and
    // without a name the text speaks of "objeto". One characteristic outside is told in a
    // sentence, two in a list.
    struct Caso {
        const char* nome;
        const char* area;
        const char* idade;
        const char* objeto;
        int genero;
        std::vector<int> dentro;
        const char* comentario;
    } casos[] = {
        {"nos limites",
         "50",
         "30",
         "",
         0,
         {1, 1},
         "Todas as características do objeto sob avaliação encontram-se dentro"},
        {"uma acima",
         "150",
         "20",
         "Casa",
         1,
         {0, 1},
         "A característica \"Area\" da Casa sob avaliação é superior ao maior valor encontrado na amostra. \r"},
        {"duas",
         "40",
         "31",
         "Apartamento",
         0,
         {0, 0},
         "As seguintes características do Apartamento sob avaliação encontram-se fora do intervalo da amostra: \r"
         "  • \"Area\" tem valor inferior ao menor valor encontrado na amostra. \r"
         "  • \"Idade\" tem valor superior ao maior valor encontrado na amostra. \r"},
    };
    Amostra();
    ASSERT_TRUE(Ajusta({{3, 2}, {1, 1}, {2, 1}}));
    // The functions read the name and the gender when called, so the one item made below sees the
    // values that each case sets later.
    contexto.NomeDoObjetoAvaliado = [this] { return avaliando.DescricaoDoAvaliando.NomeDoObjeto; };
    contexto.GeneroDoObjetoAvaliado = [this] { return int(avaliando.DescricaoDoAvaliando.GeneroDoObjeto); };
    TIL_Avaliando_x_Amostra item{contexto};
    item.Inicializa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptied so that no characteristic of the previous case remains beside the new ones.
        avaliando.CaracteristicasDoAvaliando.clear();
        Avaliando(QStringLiteral("Area"), QString::fromUtf8(c.area));
        Avaliando(QStringLiteral("Idade"), QString::fromUtf8(c.idade));
        avaliando.DescricaoDoAvaliando.NomeDoObjeto = QString::fromUtf8(c.objeto);
        avaliando.DescricaoDoAvaliando.GeneroDoObjeto = int16_t(c.genero);
        // The option governs the fifth column alone: the figures and the comment on the limits
        // must come out the same with and without it.
        for (bool ivlo : {true, false}) {
            item.VerificaLimites = ivlo;
            Escreve(item);
            auto f = Figuras(item);
            EXPECT_EQ(f[F("minimo", 1)], 50);
            EXPECT_EQ(f[F("maximo", 1)], 140);
            EXPECT_EQ(f[F("dentro", 1)], c.dentro[0]);
            EXPECT_EQ(f[F("dentro", 2)], c.dentro[1]);
            EXPECT_EQ(f["fora"], 2 - c.dentro[0] - c.dentro[1]);
            const auto t = Tabelas(QStringLiteral("LAXA~CT"));
            ASSERT_EQ(t.size(), 1);
            EXPECT_EQ(t[0][0].size(), ivlo ? 5 : 4);
            if (ivlo) {
                EXPECT_EQ(t[0][1][4], c.dentro[0] ? QStringLiteral("Sim") : QStringLiteral("Não"));
            }
            EXPECT_TRUE(TextoDe(QStringLiteral("LAXA~")).contains(QString::fromUtf8(c.comentario)))
                << TextoDe(QStringLiteral("LAXA~")).toStdString();
        }
    }
}

} // namespace

namespace {

// A date holds the time up to its reference date: the earliest date is its largest value, and the minimum
// column shows it.
TEST_F(ItensTabelasResiduos, DataComOsLimitesTrocados) {
    TVariavel* data = Coluna(1, QStringLiteral("Data"),
                             QStringList{"01/01/2020", "01/06/2020", "01/03/2021", "01/09/2020", "01/12/2020"}, tvData);
    // Seen from 31/12/2021, 01/01/2020 lies 730 days back and 01/03/2021 lies 305, so the order of
    // the values is the reverse of that of the dates. It must be set before the fit, which takes
    // its values from it.
    data->DataDeReferencia = planilha::TextoParaData(QStringLiteral("31/12/2021"), 0);
    Coluna(2, QStringLiteral("Valor"), std::vector<long double>{100, 110, 125, 115, 120});
    ASSERT_TRUE(Ajusta({{2, 1}, {1, 1}}));
    Avaliando(QStringLiteral("Data"), QStringLiteral("01/03/2021"));
    auto item = CriaItem(38, contexto);
    Escreve(*item);
    const auto t = Tabelas(QStringLiteral("LAXA~CT"));
    ASSERT_EQ(t.size(), 1);
    // The limits are written back as dates, not as the times they are held in.
    EXPECT_EQ(t[0][1][1], QStringLiteral("01/jan/2020"));
    EXPECT_EQ(t[0][1][2], QStringLiteral("01/mar/2021"));
    // The latest date of the sample is a limit, and inside.
    EXPECT_EQ(t[0][1][4], QStringLiteral("Sim"));
}

} // namespace
