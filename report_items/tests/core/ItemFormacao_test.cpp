/*
 * Fits regression models on a ten-row sample, has the item write its estimates into a report
 * document, and compares the text and tables read back with expected wording or with independently
 * computed figures. The flow is the same in nearly all the tests: set the property's description,
 * fit a model, write the item, then read it back through the report's bookmarks. The fit has to
 * come before the write, because the printed figures are those of the current model. Model,
 * property, criteria and document are shared through the fixture, so a test that loops over cases
 * sets again whatever a case changes.
 */
#include "AmbienteValor.h"
#include "base/core/Conversoes.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemModeloRegressao.h"

#include <QRegularExpression>

namespace {

// The three vectors are parallel: position i in each belongs to the same sample row. They must
// keep equal lengths, because the tests index all three with the size of one.
const std::vector<long double> area{50, 62, 75, 80, 95, 110, 120, 140, 58, 101};
const std::vector<long double> idade{30, 12, 25, 8, 15, 4, 20, 6, 18, 10};
const std::vector<long double> valor{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000, 190000, 340000};

// Columns: 1 Area, 2 Idade, 3 Padrao (qualitative), 4 Garagem (dichotomic), 5 Andar (not used), 6 Valor.
class ItemFormacao : public AmbienteValor {
protected:
    // The base environment is prepared first, then the sheet and the property, and the item is
    // created last from the shared context. A test that rebuilds the sheet has to clear the
    // property's characteristics as well.
    void SetUp() override {
        AmbienteValor::SetUp();
        Coluna(1, QStringLiteral("Area"), area);
        Coluna(2, QStringLiteral("Idade"), idade);
        TVariavel* padrao = Coluna(
            3, QStringLiteral("Padrao"),
            {"Baixo", "Medio", "Baixo", "Alto", "Medio", "Alto", "Medio", "Alto", "Baixo", "Medio"}, tvQualitativa);
        // The keys must match the cell texts above, since a text is turned into its number through
        // them: the property's "Medio" is printed as "Medio ( = 2 )".
        padrao->Opcoes = {{"Baixo", 1}, {"Medio", 2}, {"Alto", 3}};
        TVariavel* garagem =
            Coluna(4, QStringLiteral("Garagem"),
                   {"TRUE", "FALSE", "TRUE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE"}, tvDicotomica);
        // The cells hold TRUE and FALSE while the report shows these labels, so a property with
        // "TRUE" is printed as "Tem ( = 1 )".
        garagem->Opcoes = {{"Tem", 1}, {"Não tem", 0}};
        // Marked as not used, yet it still has to appear in the report's list of variables outside
        // the model.
        Coluna(5, QStringLiteral("Andar"), std::vector<long double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})->Usada = 0;
        // Rounding at six decimals is off by at most 0.0000005, which for a value near 151000 is
        // about 3e-12 in relative terms, well inside the 1e-9 tolerance of the numeric checks.
        Coluna(6, QStringLiteral("Valor"), valor)->CasasDecimais = 6;
        // The independent fit repeats 90 and 14 as plain numbers, so a change to Area or Idade
        // here must be made there too.
        Avaliando(QStringLiteral("Area"), QStringLiteral("90"));
        Avaliando(QStringLiteral("Idade"), QStringLiteral("14"));
        Avaliando(QStringLiteral("Padrao"), QStringLiteral("Medio"));
        Avaliando(QStringLiteral("Garagem"), QStringLiteral("TRUE"));
        Avaliando(QStringLiteral("Andar"), QStringLiteral("3"));
        item = NovoItem<TIL_FormacaoValores>(contexto);
    }
    // Starts from an empty document and a new editor, so a test can write several times and read
    // only the latest result. The mode given here has to agree with modalidade.Modalidade, which
    // the caller sets before fitting.
    void Escreve(uint8_t modo = 0) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(*item, 1, 0, modo);
    }
    // The content without its tables, the dots of the lists as one "…".
    QString Texto() const {
        // The pattern asks for a blank before the dots and a tab after them, so full stops in
        // sentences and numbers are left as they are. Without this the expected texts would depend
        // on how many dots fill a line.
        return TextoSemTabelas(QStringLiteral("LFMV~CT"))
            .replace(QRegularExpression(QStringLiteral(" \\.+\t")), QStringLiteral(" …\t"));
    }
    // Indexed by table, row and cell. Row 0 is the header, so the estimates start at row 1; where
    // both tables are written, the unit table is 0 and the total table is 1.
    QList<QList<QStringList>> TabelasDoItem() const { return Tabelas(QStringLiteral("LFMV~CT")); }
    // Owned by the fixture. Tests that vary the options replace it with a new one to get back to
    // the default settings.
    std::unique_ptr<TIL_FormacaoValores> item;
};

// Every estimate and limit of both tables against an independent fit of the transformed model; the total
// table is the unit table times the multiplier.
TEST_F(ItemFormacao, ValoresConferemComAjusteIndependente) {
    struct Caso {
        const char* nome;
        // Transformation codes, paired with the formulas in the case names: 1 leaves the value as
        // it is, 2 is the logarithm, 4 the square, 5 the square root and 8 the reciprocal.
        int codigoY, codigoArea, codigoIdade;
    };
    const Caso casos[] = {
        {"Ln(y), x, x", 2, 1, 1}, {"Ln(y), Ln(x), 1/x", 2, 2, 8}, {"y, x, x²", 1, 1, 4}, {"y½, 1/x, x", 5, 8, 1}};
    // A multiplier is needed for the second table to be written at all.
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área privativa");
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 2.5L;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each pair is a sheet column and its transformation code, and column 6 is the dependent.
        // A failed fit stops the test, as there would be nothing meaningful to compare.
        ASSERT_TRUE(Ajusta({{6, c.codigoY}, {1, c.codigoArea}, {2, c.codigoIdade}}));
        std::vector<long double> y, x1, x2;
        for (size_t i = 0; i < valor.size(); ++i) {
            y.push_back(Transforma(uint8_t(c.codigoY), valor[i]));
            x1.push_back(Transforma(uint8_t(c.codigoArea), area[i]));
            x2.push_back(Transforma(uint8_t(c.codigoIdade), idade[i]));
        }
        // The reference gets values that are already transformed, so it shares only the
        // transformation function with the model under test and not its fitting.
        const AjusteIndependente ref({x1, x2}, y);
        const std::vector<long double> x0{Transforma(uint8_t(c.codigoArea), 90),
                                          Transforma(uint8_t(c.codigoIdade), 14)};
        // An 80% interval leaves 0.1 in each tail. The model has a constant and two slopes, so 10
        // rows leave 10 - 3 = 7 degrees of freedom.
        const long double t = ValorCriticoT(int(valor.size()) - 3, 0.1L);
        // The half width belongs to the transformed scale. The limits are symmetric there and
        // generally become uneven once they are taken back to the original unit.
        const long double meia = t * std::sqrt(ref.s2 * ref.Influencia(x0)), yhat = ref.Estimativa(x0);
        // The median is on by default, so adding the mean and the mode gives three estimate rows,
        // four with the header.
        item->UnitariaMedia = item->UnitariaModa = item->TotalMedia = item->TotalModa = true;
        Escreve();
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), 2);
        for (int tabela = 0; tabela < 2; ++tabela) {
            ASSERT_EQ(tabelas[tabela].size(), 4);
            const long double m = tabela == 0 ? 1 : 2.5L;
            // The rows come in a fixed order: median, mean, mode. With the logarithm they are
            // shifted by 0, +s²/2 and -s² before the inverse is applied.
            for (int r = 1; r <= 3; ++r) {
                // The mean and the mode move the estimate of a dependent under the logarithm only.
                const long double desloca = c.codigoY != 2 ? 0 : r == 2 ? ref.s2 / 2 : r == 3 ? -ref.s2 : 0;
                // The multiplier is applied after the inverse transformation. Applying it before
                // would scale the logarithm or the root instead of the value.
                auto inv = [&](long double v) { return m * TransformaInversa(uint8_t(c.codigoY), v); };
                const long double e = inv(yhat + desloca), a = inv(yhat + desloca - meia),
                                  b = inv(yhat + desloca + meia);
                const QStringList& l = tabelas[tabela][r];
                SCOPED_TRACE(l.join(QLatin1Char('|')).toStdString());
                // Relative error is used because the unit and total tables differ in size by the
                // multiplier. The minimum and maximum below keep the check valid even for an
                // inverse that would swap the two limits.
                EXPECT_LE(Rel(Numero(l[1]), e), 1e-9L);
                EXPECT_LE(Rel(Numero(l[2]), std::min(a, b)), 1e-9L);
                EXPECT_LE(Rel(Numero(l[3]), std::max(a, b)), 1e-9L);
            }
        }
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItemFormacao, TextoDoItem) {
    // Padrao enters the model here and Garagem stays out, so an option text is checked both in the
    // list of used variables and in the list of unused ones.
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}, {3, 1}}));
    avaliando.DescricaoDoAvaliando.NomeDoObjeto = QStringLiteral("Apartamento");
    avaliando.DescricaoDoAvaliando.UnidadeDaDependente = QStringLiteral("R$/m²");
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área privativa");
    // Gender 1 is feminine and selects "da área" and "uma área" in the expected sentences; 0
    // selects the masculine forms.
    avaliando.DescricaoDoAvaliando.GeneroDoMultiplicador = 1;
    avaliando.DescricaoDoAvaliando.UnidadeDoMultiplicador = QStringLiteral("m²");
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 2.5L;
    avaliando.DescricaoDoAvaliando.NomeDoValorFinal = QStringLiteral("valor total");
    avaliando.DescricaoDoAvaliando.UnidadeDoValorFinal = QStringLiteral("R$");
    // The criterion is a fraction, so this allows a variation of 99.9% and leads to the sentence
    // saying the interval is within the limits.
    estado.CriteriosAtivos.cals = 0.999;
    Escreve();
    const QString t = Texto();
    const QStringList esperados{
        "\rVariáveis independentes usadas no modelo: \r• Area …\t90,00 \r• Idade …\t14,00 \r• Padrao …\tMedio ( = 2 ) "
        "\r\r",
        "Variáveis não usadas no modelo: \r• Garagem …\tTem ( = 1 ) \r• Andar …\t3,00 \r\r",
        "Função estimativa usada na avaliação: \rEstimativa pela mediana:\r[Valor] = EXP{ ",
        "Objeto sob avaliação: \rA formação de valores fornecerá Valor do Apartamento. \rValor foi informado em "
        "R$/m², que será multiplicado por 2,5 m² da área privativa, para se obter o valor total do Apartamento, em "
        "R$.\r\r",
        "Estimativas: \rIntervalo de confiança de 80% para o valor estimado:\r[tabela]\rPara uma área privativa de "
        "2,5 m², obtém-se: \r[tabela]",
        "\rO intervalo de confiança está dentro dos limites definidos para esta avaliação. \r",
    };
    // Each fragment is searched for on its own. Their order in the report is not checked here, and
    // the whole text is printed when one is absent.
    for (const QString& e : esperados) EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\nem\n" << t.toStdString();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 2);
    // One header and one data row, because only the median is on by default.
    ASSERT_EQ(tabelas[0].size(), 2);
    EXPECT_EQ(tabelas[0][0][0], QStringLiteral("Valor do Apartamento "));
    EXPECT_EQ(tabelas[0][0][1], QStringLiteral("Valor estimado "));
    EXPECT_TRUE(tabelas[0][0][2].startsWith(QStringLiteral("Valor mínimo")));
    // In this one-row unit table the variations stand in the header cells, whereas the header of
    // the total table is compared below as a bare label.
    EXPECT_TRUE(tabelas[0][0][2].contains(QStringLiteral("(variação: -")));
    EXPECT_TRUE(tabelas[0][0][3].contains(QStringLiteral("(variação: +")));
    EXPECT_EQ(tabelas[0][1][0], QStringLiteral(" Avaliação pela mediana "));
    EXPECT_TRUE(tabelas[0][1][1].startsWith(QStringLiteral("R$/m² "))) << tabelas[0][1][1].toStdString();
    EXPECT_EQ(tabelas[1][0][0], QStringLiteral(" valor total do Apartamento "));
    EXPECT_EQ(tabelas[1][0][1], QStringLiteral("Estimativa "));
    EXPECT_EQ(tabelas[1][0][2], QStringLiteral("Valor mínimo "));
    EXPECT_TRUE(tabelas[1][1][1].startsWith(QStringLiteral("R$ ")));
    // The unit on the other side; without the unit options, none.
    avaliando.DescricaoDoAvaliando.PosicaoDaUnidadeDependente = 1;
    Escreve();
    EXPECT_TRUE(TabelasDoItem()[0][1][1].endsWith(QStringLiteral(" R$/m² ")));
    // This switch concerns the unit table, so only a cell of that table is read again.
    item->UnidadeNaTabelaUnitaria = false;
    Escreve();
    EXPECT_FALSE(TabelasDoItem()[0][1][1].contains(QStringLiteral("R$")));
}

TEST_F(ItemFormacao, LinhasDasTabelasPelasEstatisticas) {
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}}));
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área");
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 3;
    struct Caso {
        const char* nome;
        std::function<void(TIL_FormacaoValores&)> opcoes;
        QStringList unitaria, total; // the first column of the data rows
        // The functions printed are those needed by either table. With the mean in the unit table
        // and the median still in the total one, both functions are expected, the median's first.
        QStringList funcoes;
    };
    const QString med = " Avaliação pela mediana ", mea = " Avaliação pela média ", mod = " Avaliação pela moda ";
    const std::vector<Caso> casos = {
        {"só a média na unitária",
         [](TIL_FormacaoValores& i) {
             i.UnitariaMediana = false;
             i.UnitariaMedia = true;
         },
         {mea},
         {med},
         {"Estimativa pela mediana:", "Estimativa pela média:"}},
        {"média e moda na unitária",
         [](TIL_FormacaoValores& i) {
             i.UnitariaMediana = false;
             i.UnitariaMedia = i.UnitariaModa = true;
         },
         {mea, mod},
         {med},
         {"Estimativa pela mediana:", "Estimativa pela média:", "Estimativa pela moda:"}},
        {"a moda escolhida na janela",
         [](TIL_FormacaoValores& i) {
             // The choice is applied to the items listed in the context, so this item has to be in
             // the list before the call.
             i.Contexto.TodosOsItens = {&i};
             // The value 2 selects the mode. It replaces the estimates of both tables at once,
             // unlike the two cases above, which leave the total table on its median.
             DefineEstimativaNosItens(i.Contexto, 2);
         },
         {mod},
         {mod},
         {"Estimativa pela moda:"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new item for each case, so that options switched by the previous one do not carry
        // over.
        item = NovoItem<TIL_FormacaoValores>(contexto);
        c.opcoes(*item);
        Escreve();
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), 2);
        QStringList u, t;
        // Starts at 1 to skip the header row.
        for (int r = 1; r < tabelas[0].size(); ++r) u << tabelas[0][r][0];
        for (int r = 1; r < tabelas[1].size(); ++r) t << tabelas[1][r][0];
        EXPECT_EQ(u.join('|').toStdString(), c.unitaria.join('|').toStdString());
        EXPECT_EQ(t.join('|').toStdString(), c.total.join('|').toStdString());
        // Paragraphs end in a carriage return, so splitting there yields whole lines, and the
        // prefix keeps just the headings of the functions.
        QStringList f;
        for (const QString& l : Texto().split(QLatin1Char('\r')))
            if (l.startsWith(QStringLiteral("Estimativa pela "))) f << l;
        EXPECT_EQ(f.join('|').toStdString(), c.funcoes.join('|').toStdString());
    }
    // The mode's function moves b0 by -s².
    QString b0;
    // This relies on the document left by the last case, the one with the mode. A case added after
    // it would make the check below read another function. The constant b0 is at index 1 of the
    // coefficients.
    item->FormataNumeroComOpcoes(sistema.Modelo.Coeficientes[1] - sistema.Variancia(), 30, 4, true, false, false, false,
                                 b0);
    EXPECT_TRUE(Texto().contains(QStringLiteral("[Valor] = EXP{ ") + b0 + QLatin1Char(' '))) << Texto().toStdString();
    // The fallback is false, so the check passes only if the choice of the mode was actually saved
    // in the settings.
    EXPECT_EQ(ini->ReadBool(QStringLiteral("LFMV~I"), QStringLiteral("TFVTO"), false), true);
}

TEST_F(ItemFormacao, ObjetoNoCabecalhoEDescricao) {
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}}));
    struct Caso {
        const char* nome;
        QString objeto;
        int16_t genero;
        QString unidade;
        // A multiplier of 0 means there is none, and the sentence about multiplying is left out.
        // With no object name the header is just "Valor ", while the text falls back on "do bem"
        // and "do objeto sob avaliação".
        long double m;
        QString cabecalho, descricao;
    };
    const std::vector<Caso> casos = {
        {"masculino", "Lote", 0, "", 0, "Valor do Lote ", "A formação de valores fornecerá Valor do Lote. \r\r"},
        {"feminino", "Casa", 1, "R$", 0, "Valor da Casa ",
         "A formação de valores fornecerá Valor da Casa. \rValor foi informado em R$. O resultado será o valor "
         "estimado da Casa.\r\r"},
        {"sem nome", "", 0, "", 2, "Valor ",
         "A formação de valores fornecerá Valor do bem. \rValor será multiplicado por 2 para se obter o valor "
         "estimado do objeto sob avaliação.\r\r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The description is shared by the cases, so all four fields are set on each pass,
        // including the empty ones.
        avaliando.DescricaoDoAvaliando.NomeDoObjeto = c.objeto;
        avaliando.DescricaoDoAvaliando.GeneroDoObjeto = c.genero;
        avaliando.DescricaoDoAvaliando.UnidadeDaDependente = c.unidade;
        avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = c.m;
        Escreve();
        EXPECT_EQ(TabelasDoItem()[0][0][0], c.cabecalho);
        EXPECT_TRUE(Texto().contains(QStringLiteral("Objeto sob avaliação: \r") + c.descricao))
            << Texto().toStdString();
    }
}

TEST_F(ItemFormacao, ComentarioDaAmplitude) {
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}}));
    // The name comes from a callback, and the expected comments quote it only in the cases judged
    // by the standard.
    contexto.NomeDaNorma = [] { return QStringLiteral("NBR de teste"); };
    // This first write only serves to measure the interval; the limits of the cases are then
    // derived from it.
    Escreve();
    // The variations of the limits, to place the limit around them (with Ln(y) the upper one is the larger).
    const QStringList linha = TabelasDoItem()[0][1];
    // Variations are fractions of the estimate. For an estimate of 100 with limits 90 and 112, dL
    // is 0.10 and dU is 0.12.
    const long double e = Numero(linha[1]), dL = std::fabs(Numero(linha[2]) / e - 1),
                      dU = std::fabs(Numero(linha[3]) / e - 1);
    // The middle limit exceeds one variation and not the other only if the two differ in this
    // order.
    ASSERT_LT(dL, dU);
    struct Caso {
        const char* nome;
        double limite;
        // nasl means that no limit applies, and namp that the standard is the source of the
        // requirement, which changes the wording.
        bool nasl, namp;
        QString comentario;
    };
    // The criterion is kept as a fraction but printed as a percentage with one decimal, so 0.11
    // becomes 11,0.
    const auto l = [](double v) { return RealParaTextoFixo(1, (long double)v * 100); };
    // With variations of 0.10 and 0.12 these give 0.24, 0.11 and 0.05: neither limit exceeded,
    // only the upper one, and both. The cases without limits use the smallest, which would be
    // exceeded if it were not ignored.
    const double acima = double(dU) * 2, entre = double(dL + dU) / 2, abaixo = double(dL) / 2;
    const std::vector<Caso> casos = {
        {"dentro", acima, false, false,
         "O intervalo de confiança está dentro dos limites definidos para esta avaliação. \r"},
        {"dentro, pela norma", acima, false, true,
         "O intervalo de confiança está dentro dos limites definidos em NBR de teste. \r"},
        {"só o máximo", entre, false, false,
         "A variação do valor máximo excede o limite de " + l(entre) +
             "% para a amplitude do intervalo de confiança definidos como critério para esta avaliação. \r"},
        {"os dois, pela norma", abaixo, false, true,
         "Tanto o limite inferior quanto o limite superior excedem o limite de " + l(abaixo) +
             "% para a amplitude do intervalo de confiança, em desacordo com este requisito definido em NBR de teste. "
             "\r"},
        {"sem limites", abaixo, true, false, "Não há limites definidos para o intervalo de confiança. \r"},
        {"sem limites, pela norma", abaixo, true, true,
         "Conforme NBR de teste, não há limites para a amplitude do intervalo de confiança. \r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        estado.CriteriosAtivos.cals = c.limite;
        estado.CriteriosAtivos.nasl = c.nasl;
        estado.CriteriosAtivos.namp = c.namp;
        Escreve();
        EXPECT_TRUE(Texto().endsWith(QStringLiteral("[tabela]\r") + c.comentario)) << Texto().toStdString();
        // The status depends on whether the standard is applied, not on the outcome: it is 2 even
        // in the case where both limits are exceeded.
        EXPECT_EQ(item->SituacaoNaNorma(), c.namp ? 2 : 1);
    }
    // With the analysis off, the text has to end at the table, with no comment after it.
    item->IncluirAnalise = false;
    Escreve();
    EXPECT_TRUE(Texto().endsWith(QStringLiteral("[tabela]"))) << Texto().toStdString();
}

// What the property lacks or the sample cannot give: the item says so and goes on, never divides by zero.
TEST_F(ItemFormacao, CasosLimite) {
    struct Caso {
        const char* nome;
        // Number of sample rows kept, at most the ten of the vectors. With 3 rows and 3
        // coefficients no degrees of freedom remain, so there is an estimate but no valid limits.
        int linhas;
        std::vector<std::pair<int, int>> modelo;
        QString area, garagem;
        int tabelas;
        bool limitesInvalidos, estimativaInvalida;
        QString trecho;
    };
    // An empty characteristic of the model suppresses the tables, while a non-numeric one still
    // gives a table with invalid figures. The bad option belongs to Garagem, which is outside the
    // model, so the figures stay valid.
    const std::vector<Caso> casos = {
        {"característica não informada",
         10,
         {{6, 2}, {1, 1}, {2, 1}},
         "",
         "TRUE",
         0,
         false,
         false,
         "• Area …\t » valor não informado «  \r"},
        {"característica não numérica",
         10,
         {{6, 2}, {1, 1}, {2, 1}},
         "noventa",
         "TRUE",
         1,
         true,
         true,
         "• Area …\tnoventa \r"},
        {"opção inválida",
         10,
         {{6, 2}, {1, 1}, {2, 1}},
         "90",
         "TALVEZ",
         1,
         false,
         false,
         "• Garagem …\t«opção inválida na variável» ( = ? ) \r"},
        {"n = k", 3, {{6, 2}, {1, 1}, {2, 1}}, "90", "TRUE", 1, true, false, "Estimativas: \r"},
        {"n = k = 1", 1, {{6, 2}}, "90", "TRUE", 1, true, false, "Estimativas: \r"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The sheet is rebuilt because the row count changes between cases. Padrao and Andar are
        // not put back, as no case uses them.
        planilha.Reinicia();
        auto corta = [&](const std::vector<long double>& v) {
            return std::vector<long double>(v.begin(), v.begin() + c.linhas);
        };
        Coluna(1, QStringLiteral("Area"), corta(area));
        Coluna(2, QStringLiteral("Idade"), corta(idade));
        const QStringList garagem{"TRUE", "FALSE", "TRUE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE", "FALSE", "TRUE"};
        Coluna(4, QStringLiteral("Garagem"), garagem.mid(0, c.linhas), tvDicotomica)->Opcoes = {{"Tem", 1},
                                                                                                {"Não tem", 0}};
        Coluna(6, QStringLiteral("Valor"), corta(valor));
        // Cleared so that the values of the previous case, or of SetUp, do not remain beside the
        // new ones.
        avaliando.CaracteristicasDoAvaliando.clear();
        Avaliando(QStringLiteral("Area"), c.area);
        Avaliando(QStringLiteral("Idade"), QStringLiteral("14"));
        Avaliando(QStringLiteral("Garagem"), c.garagem);
        Ajusta(c.modelo);
        item = NovoItem<TIL_FormacaoValores>(contexto);
        Escreve();
        const QString t = Texto();
        EXPECT_TRUE(t.contains(c.trecho)) << t.toStdString();
        const auto tabelas = TabelasDoItem();
        ASSERT_EQ(tabelas.size(), c.tabelas);
        // Without a table there is no row to read, so the case ends here, before the cells below
        // are indexed.
        if (c.tabelas == 0) {
            EXPECT_TRUE(t.endsWith(QStringLiteral("Não é possível calcular os valores da avaliação. \r")));
            continue;
        }
        const QStringList& linha = tabelas[0][1];
        // The estimate and its limits are judged separately, because a sample with no degrees of
        // freedom loses only the limits.
        EXPECT_EQ(linha[1] == TextoValorInvalido, c.estimativaInvalida);
        EXPECT_EQ(linha[2] == TextoValorInvalido, c.limitesInvalidos);
        EXPECT_EQ(linha[3] == TextoValorInvalido, c.limitesInvalidos);
        // The notice about the writing must appear when some figure is invalid and be absent
        // otherwise, so both directions are checked.
        EXPECT_EQ(TextoDe(QStringLiteral("LFMV~ST")).contains(QStringLiteral("durante a escrita deste item")),
                  c.limitesInvalidos || c.estimativaInvalida);
        // Without valid limits there is no amplitude to judge.
        if (c.limitesInvalidos) {
            EXPECT_TRUE(t.endsWith(QStringLiteral("[tabela]"))) << t.toStdString();
        }
    }
}

TEST_F(ItemFormacao, ModoDescritivo) {
    modalidade.Modalidade = 1;
    // In the descriptive mode the model holds the dependent alone, with no independent variables.
    ASSERT_TRUE(Ajusta({{6, 1}}));
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área");
    avaliando.DescricaoDoAvaliando.UnidadeDoMultiplicador = QStringLiteral("m²");
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 2;
    estado.CriteriosAtivos.cals = 0.0001;
    Escreve(1);
    const QString t = Texto();
    // The masculine "um" appears because this test sets no gender for the multiplier, and the unit
    // comes before the number because no side is set either.
    EXPECT_TRUE(t.contains(QStringLiteral("Estimativas: \rIntervalo de confiança de 80% para o valor estimado: \r \r"
                                          "[tabela]\rPara um área de m² 2, obtém-se: \r \r[tabela]")))
        << t.toStdString();
    const auto tabelas = TabelasDoItem();
    ASSERT_EQ(tabelas.size(), 2);
    EXPECT_EQ(tabelas[0].size(), 2);
    EXPECT_EQ(tabelas[0][0][0], QStringLiteral(" "));
    EXPECT_EQ(tabelas[0][1][0], QStringLiteral("Valor "));
    EXPECT_EQ(tabelas[1][1][0], QStringLiteral(" Valor estimado "));
    // The total must be the unit value times the multiplier of 2, compared through the printed
    // figures of both tables.
    EXPECT_LE(Rel(Numero(tabelas[1][1][1]), 2 * Numero(tabelas[0][1][1])), 1e-9L);
    // Only the first 90 characters are compared, which ends right after "0,0". The limit of 0.0001
    // is 0.01%, and one decimal shows that as 0,0.
    EXPECT_EQ(TextoDe(QStringLiteral("LFMV~CC")).left(90).toStdString(),
              QStringLiteral("\rA amplitude do intervalo de confiança em torno do valor estimado não pode ultrapassar "
                             "0,0%. \r")
                  .left(90)
                  .toStdString());
}

// The multiplying characteristic's sentence in both modes: a unit on its side, and none at all, which leaves no
// blank before the comma.
TEST_F(ItemFormacao, FraseDoMultiplicadorComESemUnidade) {
    struct Caso {
        uint8_t modo;
        const char* unidade;
        // In mode 1, side 0 puts the unit before the number and side 1 after it. In mode 0 the
        // unit follows the number even with side 0, and a unit made of blanks counts as none.
        int16_t lado;
        const char* frase;
    } casos[] = {
        {0, "m²", 0, "Para uma área de 400 m², obtém-se: \r"}, {0, "", 0, "Para uma área de 400, obtém-se: \r"},
        {0, "  ", 1, "Para uma área de 400, obtém-se: \r"},    {1, "m²", 0, "Para uma área de m² 400, obtém-se: \r"},
        {1, "m²", 1, "Para uma área de 400 m², obtém-se: \r"}, {1, "", 1, "Para uma área de 400, obtém-se: \r"},
    };
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área");
    avaliando.DescricaoDoAvaliando.GeneroDoMultiplicador = 1;
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 400;
    // No decimals, so the multiplier is printed as 400 and not 400,00.
    estado.OpcoesRelatorio.NumDecimais = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.frase) + " / modo " + std::to_string(c.modo));
        // The mode is set before the fit, and the model changes with it: the dependent alone in
        // mode 1, two independents in mode 0.
        modalidade.Modalidade = c.modo;
        ASSERT_TRUE(Ajusta(c.modo == 1 ? std::vector<std::pair<int, int>>{{6, 1}}
                                       : std::vector<std::pair<int, int>>{{6, 2}, {1, 1}, {2, 1}}));
        avaliando.DescricaoDoAvaliando.UnidadeDoMultiplicador = QString::fromUtf8(c.unidade);
        avaliando.DescricaoDoAvaliando.PosicaoDaUnidadeMultiplicador = c.lado;
        Escreve(c.modo);
        const QString t = Texto();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.frase))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral(" , obtém-se"))) << t.toStdString();
    }
}

TEST_F(ItemFormacao, ConfiguracoesELigacaoComOModelo) {
    // The settings are saved by one item and read by another, so the values checked can only have
    // come through the stored settings.
    item->TabelaTotal = false;
    item->NumeroDeDecimais = 6;
    item->UnitariaModa = true;
    item->GravaConfiguracoes();
    auto outro = NovoItem<TIL_FormacaoValores>(contexto);
    outro->LeConfiguracoes();
    EXPECT_FALSE(outro->TabelaTotal);
    EXPECT_TRUE(outro->UnitariaModa);
    EXPECT_EQ(outro->NumeroDeDecimais, 6);
    const QStringList chaves = ini->ReadSection(QStringLiteral("LFMV~I"));
    const QStringList proprias{"TFVDD", "TFVDV", "TFVVU", "TTAVN", "TFVIM", "TFVDA", "TFVUU", "TFVUT",
                               "TFVVS", "TFVEU", "TFVUM", "TFVUA", "TFVUO", "TFVET", "TFVTM", "TFVTA",
                               "TFVTO", "TFVEE", "MDCC",  "MDMD",  "MDND",  "MDCZ",  "MDPM"};
    // From TFVDD on, the saved keys must match this list exactly and in order. A setting added,
    // renamed or moved in the item therefore needs the same change here.
    EXPECT_EQ(chaves.mid(chaves.indexOf(QStringLiteral("TFVDD"))).join(',').toStdString(),
              proprias.join(',').toStdString());

    auto modelo = CriaItem(11, contexto);
    auto formacao = CriaItem(33, contexto);
    auto intervalo = CriaItem(36, contexto);
    ASSERT_TRUE(modelo && formacao && intervalo);
    // The interval item comes first on purpose: the model and the value formation must find each
    // other wherever they stand in the list, and the link is made on both sides.
    AssociaItensDoModelo({intervalo.get(), modelo.get(), formacao.get()});
    EXPECT_EQ(static_cast<TIL_Modelo*>(modelo.get())->ItemAssociado, formacao.get());
    EXPECT_EQ(static_cast<TIL_FormacaoValores*>(formacao.get())->ItemAssociado, modelo.get());
    // Only the partner kind is taken.
    static_cast<TIL_Modelo*>(modelo.get())->AssociaItem(intervalo.get());
    EXPECT_EQ(static_cast<TIL_Modelo*>(modelo.get())->ItemAssociado, formacao.get());
    TIL_FormacaoValores copia{contexto};
    // The copy points to the same model item as the source; no second model is created for it.
    copia.CopiaConfiguracoes(*formacao, false);
    EXPECT_EQ(copia.ItemAssociado, modelo.get());
}

} // namespace

namespace {

// Rewriting the item in a written report (after its settings change) gives the same block, tables in place,
// and leaves the item before it alone.
TEST_F(ItemFormacao, ReescritaNoLaudo) {
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}}));
    avaliando.DescricaoDoAvaliando.NomeDoMultiplicador = QStringLiteral("área");
    avaliando.DescricaoDoAvaliando.ValorDoMultiplicador = 2;
    doc.limpa();
    editor = std::make_unique<TEditorLaudo>(&doc);
    IniciaLaudo();
    // A neighbour placed before the item, with its own bookmark, to show that the rewrite stays
    // within its own block.
    ItemDeTeste primeiro(contexto, 15, 0, QStringLiteral("antes\r"));
    primeiro.Inicializa();
    EscreveItem(primeiro, 1, 2);
    EscreveItem(*item, 2, estado.OpcoesRelatorio.NumLinhasEntreItens);
    // Text and tables are captured before the rewrite, since the second write replaces them in the
    // same document.
    const QString antes = TextoDe(QStringLiteral("LFMV~"));
    const auto tabelas = TabelasDoItem();
    // Here the item is told to write directly and not through EscreveItem, so its editor is
    // assigned first.
    item->Editor = editor.get();
    item->Escreve();
    EXPECT_EQ(TextoDe(QStringLiteral("LFMV~")).toStdString(), antes.toStdString());
    EXPECT_EQ(TabelasDoItem(), tabelas);
    // The bookmarks have to survive the rewrite, or the item's parts could no longer be found by
    // name.
    EXPECT_TRUE(doc.existeMarcador(QStringLiteral("LFMV~CC")));
    EXPECT_EQ(TextoDe(QStringLiteral("LCOR~")), QStringLiteral("Título de teste  \rantes\r\r\r"));
}

} // namespace

namespace {

// The list of variables left out follows the model written, not the one chosen before it.
TEST_F(ItemFormacao, VariaveisForaDoModeloDoModeloAtual) {
    // The sheet is reduced to the three columns of the first model, so that the report can say
    // that all the variables were used.
    planilha.Reinicia();
    Coluna(1, QStringLiteral("Area"), area);
    Coluna(2, QStringLiteral("Idade"), idade);
    Coluna(6, QStringLiteral("Valor"), valor);
    avaliando.CaracteristicasDoAvaliando.clear();
    Avaliando(QStringLiteral("Area"), QStringLiteral("90"));
    Avaliando(QStringLiteral("Idade"), QStringLiteral("14"));
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}, {2, 1}}));
    Escreve();
    EXPECT_TRUE(Texto().contains(
        QStringLiteral("Variáveis não usadas no modelo: \rTodas as variáveis da amostra foram usadas no modelo.\r\r")));
    // The same item is written again with Idade left out. A list kept from the first model would
    // still say that all the variables were used, so Idade must now be listed with the property's
    // value of 14.
    ASSERT_TRUE(Ajusta({{6, 2}, {1, 1}}));
    Escreve();
    EXPECT_TRUE(Texto().contains(QStringLiteral("Variáveis não usadas no modelo: \r• Idade …\t14,00 \r\r")))
        << Texto().toStdString();
}

} // namespace
