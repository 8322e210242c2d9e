/*
 * Tests the report item that writes a regression model as equations, a list of symbols and remarks
 * on its coefficients. The fixture loads eight rows; a test fits a model with Ajusta, sets options
 * on the item, writes it with Escreve and reads the content or the comments back as text. Where
 * the remarks or the sign of b0 matter, the fitted coefficients are overwritten between the fit
 * and the writing, so that the expected text follows from chosen numbers. Loops over cases clear
 * the document and make a new editor and item each time, to keep text and options from carrying
 * over.
 */
#include "AmbienteValor.h"
#include "report_items/core/ItemModeloRegressao.h"

#include <QRegularExpression>

namespace {

// The four lists are parallel: the same index in each gives one row of the sample, so they must
// keep the same length and order.
const std::vector<long double> area{50, 62, 75, 80, 95, 110, 120, 140};
const std::vector<long double> idade{30, 12, 25, 8, 15, 4, 20, 6};
const std::vector<long double> quartos{1, 2, 2, 3, 2, 4, 3, 4};
const std::vector<long double> valor{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000};

class ItemModelo : public AmbienteValor {
protected:
    // The dependent variable sits in column 4. The calls to Ajusta name it in their first pair,
    // column then transformation code, and the regressors follow.
    void SetUp() override {
        AmbienteValor::SetUp();
        Coluna(1, QStringLiteral("Area"), area);
        Coluna(2, QStringLiteral("Idade"), idade);
        Coluna(3, QStringLiteral("Quartos"), quartos);
        Coluna(4, QStringLiteral("Valor"), valor);
        item = NovoItem<TIL_Modelo>(contexto);
    }
    // The report is started anew before the item is written, so the text read back comes from this
    // writing.
    void Escreve() {
        IniciaLaudo();
        EscreveItem(*item, 1, 0);
    }
    QString Conteudo() const { return TextoDe(QStringLiteral("LMOD~CT")); }
    QString Comentarios() const { return TextoDe(QStringLiteral("LMOD~CC")); }
    // The headings of the equation blocks, in order.
    QStringList Blocos() const {
        static const QStringList titulos{
            "Equação da regressão",     "Função estimativa",      "Função estimativa (equação da regressão)",
            "Estimativa pela mediana:", "Estimativa pela média:", "Estimativa pela moda:"};
        QStringList r;
        // Only a line equal to a whole heading counts; the equations and lists in between are
        // skipped. Repeated headings are kept, since the same estimate may appear under both
        // parts.
        for (const QString& l : Conteudo().split(QLatin1Char('\r')))
            if (titulos.contains(l)) r << l;
        return r;
    }
    std::unique_ptr<TIL_Modelo> item;
};

TEST_F(ItemModelo, BlocosDeEquacoesPelasOpcoes) {
    struct Caso {
        const char* nome;
        int codigoDependente;
        std::function<void(TIL_Modelo&)> opcoes;
        QStringList blocos;
    };
    // The expected lists are the headings in the order written: a part's title, then one line per
    // estimate shown in it.
    const QString ER = "Equação da regressão", FE = "Função estimativa",
                  MED = "Estimativa pela mediana:", MEA = "Estimativa pela média:", MOD = "Estimativa pela moda:";
    // The flags starting with Regressao choose the estimates under the regression equation, those
    // starting with Estimativa the ones under the estimating function. A part shown with no
    // estimate falls back to the median. With an untransformed dependent the two parts become one
    // block, and it follows the Regressao flags: the last case turns the function's median on, yet
    // only mean and mode appear.
    const std::vector<Caso> casos = {
        {"padrão", 2, [](TIL_Modelo&) {}, {ER, MED, FE, MED}},
        {"sem equação nem função: a equação volta",
         2,
         [](TIL_Modelo& i) {
             i.MostraFuncaoEstimativa = i.MostraEquacaoRegressao = false;
             i.EstimativaMediana = i.RegressaoMediana = false;
         },
         {ER, MED}},
        {"só a função pela mediana", 2, [](TIL_Modelo& i) { i.MostraEquacaoRegressao = false; }, {FE, MED}},
        {"função sem estatística: a mediana",
         2,
         [](TIL_Modelo& i) {
             i.MostraEquacaoRegressao = false;
             i.EstimativaMediana = false;
         },
         {FE, MED}},
        {"equação pela mediana e moda, função pela média",
         2,
         [](TIL_Modelo& i) {
             i.RegressaoModa = true;
             i.EstimativaMediana = false;
             i.EstimativaMedia = true;
         },
         {ER, MED, MOD, FE, MEA}},
        {"dependente sem transformação: um bloco só",
         1,
         [](TIL_Modelo& i) {
             i.MostraEquacaoRegressao = false;
             i.RegressaoMediana = false;
             i.RegressaoMedia = i.RegressaoModa = true;
             i.EstimativaMediana = true;
         },
         {"Função estimativa (equação da regressão)", MEA, MOD}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The text of the previous case must go before the new editor is bound to the document, or
        // its headings would be found again by Blocos.
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        ASSERT_TRUE(Ajusta({{4, c.codigoDependente}, {1, 1}, {2, 1}}));
        item = NovoItem<TIL_Modelo>(contexto);
        c.opcoes(*item);
        Escreve();
        EXPECT_EQ(Blocos(), c.blocos);
    }
    // Switching MDTT on when neither part is shown stays in the item.
    EXPECT_TRUE(item->MostraEquacaoRegressao);
}

// The coefficients written with every digit agree with an independent fit of the transformed model, and the
// mean's and the mode's constants move b0 by s²/2 and -s² when the dependent is under the logarithm.
TEST_F(ItemModelo, CoeficientesConferemComAjusteIndependente) {
    struct Caso {
        const char* nome;
        int codigoY, codigoArea, codigoIdade;
    };
    // The codes work alike for the dependent and the regressors: 1 leaves the value as it is, 2
    // takes the logarithm, 4 squares, 5 takes the square root and 8 the reciprocal.
    const Caso casos[] = {{"Ln(y), x, x", 2, 1, 1}, {"1/y, Ln(x), x²", 8, 2, 4}, {"y, 1/x, x½", 1, 8, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        ASSERT_TRUE(Ajusta({{4, c.codigoY}, {1, c.codigoArea}, {2, c.codigoIdade}}));
        std::vector<long double> y, x1, x2;
        // The reference fit receives columns that are already transformed, so it needs to know
        // nothing of the codes and only solves a linear model.
        for (size_t i = 0; i < valor.size(); ++i) {
            y.push_back(Transforma(uint8_t(c.codigoY), valor[i]));
            x1.push_back(Transforma(uint8_t(c.codigoArea), area[i]));
            x2.push_back(Transforma(uint8_t(c.codigoIdade), idade[i]));
        }
        const AjusteIndependente ref({x1, x2}, y);
        item = NovoItem<TIL_Modelo>(contexto);
        // Full digits are needed for the 1e-9 comparison below. An exponent or a thousands
        // separator would break a number up under the pattern used here: 1.234,5 would be read as
        // 1 and 234,5.
        item->SemLimiteDecimais = item->SemNotacaoCientifica = true;
        item->PontosDeMilhar = false;
        // Leaves the regression equation alone, so that exactly three lines hold an equals sign:
        // median, mean and mode.
        item->MostraFuncaoEstimativa = false;
        item->RegressaoMedia = item->RegressaoModa = true;
        Escreve();
        // One equation per statistic: b0 (with its constant), then |b1| and |b2| after their signs.
        const QRegularExpression numero(QStringLiteral("(-?[0-9]+(?:,[0-9]+)?)"));
        const QStringList linhas = Conteudo().split(QLatin1Char('\r'));
        // The constants of the mean and the mode are a dependent's under the logarithm only.
        const bool ln = c.codigoY == 2;
        // The constants stand in the order in which the equations are written, because the number
        // of equations found so far is the index into them.
        const long double constantes[] = {0, ln ? ref.s2 / 2 : 0, ln ? -ref.s2 : 0};
        int achadas = 0;
        for (const QString& l : linhas) {
            if (!l.contains(QStringLiteral(" = "))) continue;
            // Only the right side is searched, so a digit in the transformed dependent on the left
            // is not taken for b0.
            const QString direita = l.mid(l.indexOf(QStringLiteral(" = ")) + 3);
            QList<long double> v;
            for (auto it = numero.globalMatch(direita); it.hasNext();) {
                const QString t = it.next().captured(1);
                v << Numero(t);
            }
            // The first three numbers are b0, b1 and b2; more may follow, and they are ignored.
            ASSERT_GE(v.size(), 3) << l.toStdString();
            EXPECT_LE(Rel(v[0], ref.b[0] + constantes[achadas]), 1e-9L) << l.toStdString();
            EXPECT_LE(Rel(v[1], ref.b[1]), 1e-9L) << l.toStdString();
            EXPECT_LE(Rel(v[2], ref.b[2]), 1e-9L) << l.toStdString();
            ++achadas;
        }
        EXPECT_EQ(achadas, 3);
    }
}

TEST_F(ItemModelo, ListaDeSimbolos) {
    ASSERT_TRUE(Ajusta({{4, 2}, {1, 1}, {2, 1}}));
    // The coefficient array is read from 1: b0 is at 1, b1 at 2 and b2 at 3.
    const long double b0 = sistema.Modelo.Coeficientes[1], s2 = sistema.Variancia();
    // Expected numbers go through the item's own formatter, so the test checks which value is
    // listed and not how its digits are laid out.
    auto texto = [&](long double v) {
        QString t;
        item->FormataNumeroComOpcoes(v, 30, 4, true, false, false, true, t);
        return t;
    };
    struct Caso {
        const char* nome;
        std::function<void(TIL_Modelo&)> opcoes;
        QStringList linhas; // the lines of the list, up to the first equation heading
    };
    // The list gives b1 and b2 without their sign, because the sign is written in the equation, as
    // in "- b2×V2" at the end of this test.
    const QString b1 = texto(std::fabs(sistema.Modelo.Coeficientes[2]));
    const QString b2 = texto(std::fabs(sistema.Modelo.Coeficientes[3]));
    // A single estimate needs one b0 and no label. With median and mode there are two values under
    // the same symbol, b0 and b0 - s², and each line names its estimate; b1 and b2 are common to
    // both and listed once.
    const std::vector<Caso> casos = {
        {"coeficientes, só a mediana: b0 sem nome",
         [](TIL_Modelo& i) {
             i.CoeficientesSimbolicos = true;
             i.MostraFuncaoEstimativa = false;
         },
         {"Coeficientes usadas no modelo: ", "\tb0 = " + texto(b0), "\tb1 = " + b1, "\tb2 = " + b2}},
        {"mediana e moda: cada b0 com o seu nome",
         [](TIL_Modelo& i) {
             i.CoeficientesSimbolicos = true;
             i.RegressaoModa = true;
         },
         {"Coeficientes usadas no modelo: ", "\tb0 = " + texto(b0) + "\t (para estimativa pela mediana)",
          "\tb0 = " + texto(b0 - s2) + "\t (para estimativa pela moda)", "\tb1 = " + b1, "\tb2 = " + b2}},
        {"variáveis",
         [](TIL_Modelo& i) { i.VariaveisSimbolicas = true; },
         {"Variáveis usadas no modelo: ", "\t Variável dependente: Y = Valor", "\t\tV1 = Area", "\t\tV2 = Idade"}},
        {"variáveis e coeficientes",
         [](TIL_Modelo& i) { i.VariaveisSimbolicas = i.CoeficientesSimbolicos = i.MostraFuncaoEstimativa = true; },
         {"Variáveis e coeficientes usadas no modelo: ", "\t\t Variável dependente: Y = Valor", "\tb0 = " + texto(b0),
          "\tb1 = " + b1 + "\tV1 = Area", "\tb2 = " + b2 + "\tV2 = Idade"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        item = NovoItem<TIL_Modelo>(contexto);
        item->SemNotacaoCientifica = true;
        c.opcoes(*item);
        Escreve();
        QStringList linhas = Conteudo().split(QLatin1Char('\r'));
        // Empty lines are dropped so that the expected lists can be compared by position, and the
        // line right after them must be the equation heading.
        linhas.removeAll(QString());
        EXPECT_EQ(linhas.mid(0, c.linhas.size()), c.linhas);
        EXPECT_TRUE(linhas.value(c.linhas.size()).startsWith(QStringLiteral("Equação")))
            << linhas.join("|").toStdString();
    }
    // The equations then use the symbols.
    EXPECT_TRUE(Conteudo().contains(QStringLiteral("Ln(Y) = b0 + b1×V1 - b2×V2 "))) << Conteudo().toStdString();
}

// A reader puts the listed b0 in place of the symbol: the sign written before the symbol and the listed value come
// from the same b0 with its estimate's constant, here negative for the median and positive for the mean.
TEST_F(ItemModelo, SinalDoB0SimbolicoEValorListadoConcordam) {
    ASSERT_TRUE(Ajusta({{4, 2}, {1, 1}, {2, 1}}));
    const long double s2 = sistema.Variancia();
    // With no variance the median's and the mean's b0 would both be 0 and have no opposite signs
    // to check.
    ASSERT_GT(s2, 0);
    // Puts b0 at -s²/4, so that the mean's constant of s²/2 brings it to +s²/4. With s² = 0.04 the
    // two are -0.01 and 0.01: the listed value is the same for both, and only the sign in the
    // equation tells them apart.
    sistema.Modelo.Coeficientes[1] = -s2 / 4;
    item->CoeficientesSimbolicos = true;
    item->SemNotacaoCientifica = true;
    item->RegressaoMedia = item->EstimativaMedia = true;
    Escreve();
    QString quarto;
    item->FormataNumeroComOpcoes(s2 / 4, 30, 4, true, false, false, true, quarto);
    const QStringList linhas = Conteudo().split(QLatin1Char('\r'));
    EXPECT_TRUE(linhas.contains("\tb0 = " + quarto + "\t (para estimativa pela mediana)"))
        << linhas.join("|").toStdString();
    EXPECT_TRUE(linhas.contains("\tb0 = " + quarto + "\t (para estimativa pela média)"))
        << linhas.join("|").toStdString();
    int mediana = 0, media = 0;
    // The equation is the line after its heading, so the loop stops one short of the end to keep i
    // + 1 in range.
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
        const QString& equacao = linhas[i + 1];
        if (linhas[i] == QStringLiteral("Estimativa pela mediana:")) {
            ++mediana;
            EXPECT_TRUE(equacao.contains(QStringLiteral(" -b0 "))) << equacao.toStdString();
        } else if (linhas[i] == QStringLiteral("Estimativa pela média:")) {
            ++media;
            EXPECT_TRUE(equacao.contains(QStringLiteral(" b0 ")) && !equacao.contains(QStringLiteral("-b0")))
                << equacao.toStdString();
        }
    }
    EXPECT_EQ(mediana, 2); // the regression equation and the estimating function
    EXPECT_EQ(media, 2);
}

TEST_F(ItemModelo, ComentariosDosCoeficientes) {
    const QString inviavel = QStringLiteral(
        " que o modelo é matematicamente viável, mas talvez não seja adequado como instrumento de avaliação. \r");
    const QString recomenda = QStringLiteral(
        "Recomenda-se analisar os dados da amostra e as transformações aplicadas para verificar se o modelo faz "
        "sentido. \r");
    // The largest value in the dependent column. The coefficients are set as multiples of it,
    // since the remarks judge their size relative to that maximum.
    const long double Y = 455000;
    struct Caso {
        const char* nome;
        int codigoY;
        long double b0;
        std::vector<long double> razoes; // |b| / Y of the three regressors
        QString esperado;
    };
    // The ratios step through the grades: 2e5 is high, 1e7 very high and 1e60 extremely high; 1e-6
    // is low and 1e-60 extremely low. A count includes the stronger grades, so 1e6 and 1e7 make
    // two high, one of them very high, and the strongest grade found chooses the sentence that
    // follows. A b0 of 1 draws no remark, although 1/455000 is only about 2e-6.
    const std::vector<Caso> casos = {
        {"um extremamente alto",
         1,
         1,
         {1e60L, 1, 1},
         "Há um coeficiente de variável com valor  extremamente alto. \r"
         "Coeficientes com valores extremamente altos são sinal forte de" +
             inviavel + recomenda},
        {"dois altos, um muito alto",
         1,
         1,
         {1e6L, 1e7L, 1},
         "Há 2 coeficientes com valores altos, dos quais 1 coeficiente tem valor muito alto. \r"
         "Coeficientes com valores muito altos sugerem" +
             inviavel + recomenda},
        {"três aparentemente altos",
         1,
         1,
         {2e5L, 3e5L, 4e5L},
         "Há 3 coeficientes com valores aparentemente altos. \r"
         "Coeficientes com valores altos podem indicar" +
             inviavel + recomenda},
        {"dois extremamente baixos, com um alto",
         1,
         1,
         {1e-60L, 1e-70L, 2e5L},
         "Há um coeficiente de variável com valor  alto. \r"
         "Há 2 coeficientes com valores baixos, dos quais 2 coeficientes são extremamente baixos. \r"
         "Coeficientes com valores altos podem indicar" +
             inviavel +
             "Coeficientes com valores extremamente baixos também são sinal forte de problemas no modelo tanto "
             "quanto os coeficientes altos. \r" +
             recomenda},
        {"b0 muito alto e nada mais",
         1,
         1e7L * Y,
         {1, 1, 1},
         "O coeficiente independente parece ter valor muito alto. \r"},
        {"um baixo em modelo exponencial",
         2,
         1,
         {1e-6L, 1, 1},
         "Há um coeficiente de variável com valor baixo. \r"
         "Coeficientes com valores baixos podem indicar" +
             inviavel + recomenda +
             "Transformações exponenciais ( e x, Ln(x) e suas funções inversas ) devem ser usadas com critério porque "
             "podem produzir modelos com coeficientes de valor alto (ou baixo, próximo de zero), o que pode indicar "
             "que o modelo deve ser revisto. \r"},
        {"nada a comentar", 1, 1, {1, 1, 1}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        ASSERT_TRUE(Ajusta({{4, c.codigoY}, {1, 1}, {2, 1}, {3, 1}}));
        // The coefficients are replaced after the fit, since a new fit would overwrite them.
        sistema.Modelo.Coeficientes[1] = c.b0;
        // The regressors start at index 2, after b0. The second one is made negative, so the
        // grades must come from the magnitude and not from the signed value.
        for (int i = 0; i < 3; ++i) sistema.Modelo.Coeficientes[i + 2] = c.razoes[size_t(i)] * Y * (i % 2 ? -1 : 1);
        item = NovoItem<TIL_Modelo>(contexto);
        Escreve();
        EXPECT_EQ(Comentarios().toStdString(), c.esperado.toStdString());
    }
    // Without comments the analysis is not written.
    doc.limpa();
    editor = std::make_unique<TEditorLaudo>(&doc);
    item = NovoItem<TIL_Modelo>(contexto);
    item->IncluirComentarios = false;
    Escreve();
    EXPECT_TRUE(Comentarios().isEmpty());
}

// A dependent whose largest value is 0 leaves no ratio to judge b0 by: the item says b0 is very high instead of
// failing; a cell that does not convert is no value of the dependent.
TEST_F(ItemModelo, MaiorValorDaDependenteNuloOuCelulaNaoNumerica) {
    struct Caso {
        const char* nome;
        QStringList dependente;
        QString esperado;
    };
    // In the first case the maximum is 0 and 50 cannot be divided by it. In the second "abc"
    // stands where the 0 was: left out, the maximum is -1 and a b0 of 50 is unremarkable; read as
    // 0, it would bring back the first case's sentence.
    const Caso casos[] = {
        {"maior valor 0",
         {"-5", "-3", "0", "-4", "-2", "-6", "-1", "-7"},
         "O coeficiente independente parece ter valor muito alto. \r"},
        {"célula de texto entre valores negativos", {"-5", "-3", "abc", "-4", "-2", "-6", "-1", "-7"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        Coluna(4, QStringLiteral("Valor"), c.dependente);
        ASSERT_TRUE(Ajusta({{4, 1}, {1, 1}}));
        // Fixed coefficients keep the outcome independent of the fit; 50 and 2 are small enough to
        // draw no remark when a ratio can be formed.
        sistema.Modelo.Coeficientes[1] = 50;
        sistema.Modelo.Coeficientes[2] = 2;
        item = NovoItem<TIL_Modelo>(contexto);
        Escreve();
        EXPECT_EQ(Comentarios().toStdString(), c.esperado.toStdString());
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

// As many elements as model variables: no residual variance, the mean's and the mode's b0 are the median's.
TEST_F(ItemModelo, TantosElementosQuantoVariaveis) {
    // The eight-row columns from the set-up are discarded first, so that the sample has just the
    // three rows given here.
    planilha.Reinicia();
    Coluna(1, QStringLiteral("Area"), std::vector<long double>{50, 62, 75});
    Coluna(2, QStringLiteral("Idade"), std::vector<long double>{30, 12, 25});
    Coluna(4, QStringLiteral("Valor"), std::vector<long double>{151000, 212000, 219000});
    // Two regressors and b0 use three coefficients on three rows, which leaves 3 - 3 = 0 degrees
    // of freedom for a variance.
    Ajusta({{4, 1}, {1, 1}, {2, 1}});
    item->CoeficientesSimbolicos = true;
    item->RegressaoMedia = item->RegressaoModa = true;
    Escreve();
    const QStringList linhas = Conteudo().split(QLatin1Char('\r'));
    QStringList b0;
    // Each listed line is a tab, the value, and a tab with the name of the estimate. Field 1
    // between the tabs keeps "b0 = ..." alone, so that the three can be compared without their
    // names.
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("\tb0 = "))) b0 << l.section(QLatin1Char('\t'), 1, 1);
    ASSERT_EQ(b0.size(), 3);
    EXPECT_EQ(b0[0], b0[1]);
    EXPECT_EQ(b0[0], b0[2]);
    EXPECT_EQ(estado.NumeroDeErros, 0);
}

TEST_F(ItemModelo, ConfiguracoesEEstimativa) {
    // A section without the equation key leaves it off, though a new item shows it.
    EXPECT_TRUE(item->MostraEquacaoRegressao);
    // Creates the section with one key and nothing else, to see what each missing key gives: the
    // equation goes off, while the thousands separator stays on and the decimals stay at 4.
    ini->WriteBool(QStringLiteral("LMOD~I"), QStringLiteral("MDVR"), false);
    item->LeConfiguracoes();
    EXPECT_FALSE(item->MostraEquacaoRegressao);
    EXPECT_FALSE(item->DestacaVariaveis);
    EXPECT_TRUE(item->PontosDeMilhar);
    EXPECT_EQ(item->NumeroDeDecimais, 4);

    item->NumeroDeDecimais = 7;
    item->ProdutoDeExponenciais = item->VariaveisSimbolicas = true;
    // One call selects the mode for both the estimating function and the regression equation, and
    // switches median and mean off in both; the checks on the second item confirm all six flags.
    item->DefineEstimativaDoItem(2);
    // Without this the key written above would already stand in the section, and the order checked
    // below would not be the one in which the item writes its keys.
    ini->EraseSection(QStringLiteral("LMOD~I"));
    item->GravaConfiguracoes();
    auto outro = NovoItem<TIL_Modelo>(contexto);
    outro->LeConfiguracoes();
    EXPECT_EQ(outro->NumeroDeDecimais, 7);
    EXPECT_TRUE(outro->ProdutoDeExponenciais && outro->VariaveisSimbolicas);
    EXPECT_TRUE(outro->EstimativaModa && outro->RegressaoModa);
    EXPECT_FALSE(outro->EstimativaMediana || outro->RegressaoMediana || outro->EstimativaMedia ||
                 outro->RegressaoMedia);
    const QStringList chaves = ini->ReadSection(QStringLiteral("LMOD~I"));
    const QStringList proprias{"MDVR", "MDCF", "MDFT", "MCFS", "MVRS", "MDNT", "MDTT", "MDEM", "MDEA", "MDED",
                               "MDRM", "MDRA", "MDRD", "MDCC", "MDMD", "MDCZ", "MDPM", "MDEE", "MDND"};
    // Compares from MDVR on, leaving aside whatever keys stand before it. Both the names and the
    // order of these keys are fixed by this check, so a renamed, added or moved key fails here.
    EXPECT_EQ(chaves.mid(chaves.indexOf(QStringLiteral("MDVR"))), proprias);

    TIL_Modelo copia{contexto};
    // The item is associated with itself to have a pointer that can be recognised. The copy must
    // hold that same pointer and not one to itself; ownership stays with the fixture's unique_ptr.
    item->ItemAssociado = item.get();
    copia.CopiaConfiguracoes(*item, false);
    EXPECT_EQ(copia.NumeroDeDecimais, 7);
    EXPECT_EQ(copia.ItemAssociado, item.get());
}

} // namespace
