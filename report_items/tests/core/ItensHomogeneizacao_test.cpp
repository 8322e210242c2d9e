/*
 * Checks two report items about homogenisation factors, the tables of factors against their limits
 * and the text on the equation behind the appraised value, using one five-row sample worked out by
 * hand. AmostraHomogeneizacao sets the criteria and, through Amostra, fills the grid; a test then
 * initialises an item, changes options where needed, writes it, and reads back named figures,
 * table cells or plain text. Grid, criteria and mode are fixture state that an item reaches
 * through contexto, so a change to them shows after the next write. The options test writes no
 * report and goes through the ini instead.
 */
#include "AmostraAjustada.h"
#include "base/core/Modalidade.h"
#include "report_items/core/ItensHomogeneizacao.h"

#include <QTextFrame>
#include <QTextTable>

namespace {

// A sample of the descriptive mode: factors A and B marked for use, factor C not, a plain variable D and the
// value to appraise Y. Row 5 is marked not used; the figures were worked out by hand with the limits 0,5 and 2
// for the individual factors and for the factors in set:
//   row   A     B    C    product   note
//   1     1     1    9    1
//   2     0,5   2    0,1  1         A and B on the limits: inside
//   3     0,25  2    1    0,5       A below; the product on the set's lower limit: inside
//   4     2,5   1    1    2,5       A above; the product above
//   5     0,1   0,2  1    0,02      not used: only the extremes of A, B and C see it
class AmostraHomogeneizacao : public AmostraAjustada {
protected:
    // The base SetUp runs first, so that the values set here have the last word. The limits 0,5
    // and 2 must agree with the table above: moving one of them changes the counts and verdicts
    // expected below.
    void SetUp() override {
        AmostraAjustada::SetUp();
        modalidade.Modalidade = ModalidadeDescritiva;
        estado.CriteriosAtivos.nfqqv = false;
        estado.CriteriosAtivos.ciai = 0.5;
        estado.CriteriosAtivos.cias = 2;
        estado.CriteriosAtivos.evaic = 0.5;
        estado.CriteriosAtivos.evasc = 2;
        estado.CriteriosAtivos.niaj = estado.CriteriosAtivos.nvia = false;
    }
    // Fills the grid column by column, five values each, and may be called again within a test to
    // swap the sample. With fatores false, A, B and C become plain variables while A and B keep
    // their usada mark; with algumUsado false, the three stay factors and none is used. The
    // criteria are left alone.
    void Amostra(bool fatores = true, bool algumUsado = true) {
        grade.defineColunas(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("Y")},
            {{1, 0.5L, 0.25L, 2.5L, 0.1L},
             {1, 2, 2, 1, 0.2L},
             {9, 0.1L, 1, 1, 1},
             {10, 20, 30, 40, 50},
             {100, 200, 300, 400, 500}});
        for (int c = 0; c < 3; ++c) grade.variaveis[size_t(c)].fator = fatores;
        grade.variaveis[0].usada = grade.variaveis[1].usada = algumUsado;
        // C goes outside both limits, with 9 and 0,1, but being unused it must add nothing to the
        // counts or to the products.
        grade.variaveis[2].usada = false;
        grade.variaveis[4].dependente = true;
        grade.variaveis[4].tipo = 3;
        grade.variaveis[4].equacao = FormulaValorHomogeneizadoPadrao;
        // Grid rows count from zero here, so index 4 is row 5.
        grade.estados[4].existe = grade.estados[4].naoUsada = true;
        // Modelo.Colunas counts columns from one, unlike grade.variaveis: 5 here and index 4 above
        // are the same column Y.
        sistema.Modelo.Colunas[1] = 5;
    }
    // Flattens the figures into text keyed by name, so that one table of cases can hold names,
    // counts and measures. Only the first number of a figure is kept, or its first text when it
    // has no numbers. Seventeen significant digits identify a double exactly, which is why 0,1
    // reads 0.10000000000000001.
    std::map<std::string, std::string> Figuras(const tItemLaudo& item) const {
        tFigurasDoItem f;
        item.Figuras(f);
        std::map<std::string, std::string> m;
        for (const tFiguraDoItem& x : f)
            m[x.Nome.toStdString()] = x.Campos.empty() ? x.Textos.value(0).toStdString()
                                                       : QString::number(double(x.Campos[0]), 'g', 17).toStdString();
        return m;
    }
};

class ItemExtrapolacaoFatores : public AmostraHomogeneizacao {};

TEST_F(ItemExtrapolacaoFatores, ExtremosContagensEProdutosDaAmostraCalculadaAMao) {
    Amostra();
    TIL_ExtrapolacaoFatores item{contexto};
    item.Inicializa();
    Escreve(item, ModalidadeDescritiva);
    auto f = Figuras(item);
    struct Caso {
        const char* chave;
        const char* esperado;
    };
    // Extremes and counts look at different rows. The smallest A is 0,1, from row 5, but only the
    // 0,25 of row 3 counts as below, since row 5 is not used; likewise the smallest B is 0,2 with
    // a count of zero. Products take A and B alone, so row 1 gives 1 and not 9. Row 5 has its own
    // product, 0,02, yet the smallest in set is the 0,5 of row 3.
    const Caso casos[] = {
        {"fatores", "3"},
        {"usados", "2"},
        {"fator.1.nome", "A"},
        {"fator.1.usado", "1"},
        {"fator.1.menor", "0.10000000000000001"},
        {"fator.1.maior", "2.5"},
        {"fator.1.abaixo", "1"},
        {"fator.1.acima", "1"},
        {"fator.2.nome", "B"},
        {"fator.2.menor", "0.20000000000000001"},
        {"fator.2.maior", "2"},
        {"fator.2.abaixo", "0"},
        {"fator.2.acima", "0"},
        {"fator.3.nome", "C"},
        {"fator.3.usado", "0"},
        {"fator.3.menor", "0.10000000000000001"},
        {"fator.3.maior", "9"},
        {"fator.3.abaixo", "0"},
        {"fator.3.acima", "0"},
        {"elemento.1.produto", "1"},
        {"elemento.2.produto", "1"},
        {"elemento.3.produto", "0.5"},
        {"elemento.4.produto", "2.5"},
        {"elemento.5.produto", "0.020000000000000004"},
        {"conjunto.menor", "0.5"},
        {"conjunto.maior", "2.5"},
        {"conjunto.abaixo", "0"},
        {"conjunto.acima", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        // This check has to be fatal: operator[] on a missing key would insert an empty text, and
        // std::stod would throw on it.
        ASSERT_TRUE(f.count(c.chave));
        // A point in the expected text marks a fraction, compared with a tolerance because the
        // last digit of a product such as 0,1 × 0,2 depends on rounding. Names and whole numbers
        // must match exactly.
        if (std::string(c.esperado).find('.') != std::string::npos)
            EXPECT_NEAR(std::stod(f[c.chave]), std::stod(c.esperado), 1e-15);
        else
            EXPECT_EQ(f[c.chave], c.esperado);
    }

    // The individual table lists the used factors first, then the one not used; the set table reads "SIM" for
    // a smallest product on the lower limit.
    const QList<QTextTable*> t = TabelasDe(item);
    // The indexing below needs both tables. After its heading, t[0] has one row per factor, while
    // t[1] has the smallest product in row 1 and the largest in row 2.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]->columns(), 5);
    EXPECT_EQ(Celula(t[0], 1, 0), QStringLiteral("A"));
    // A breaks both limits, with 0,25 in row 3 and 2,5 in row 4, so one cell carries both
    // messages.
    EXPECT_EQ(Celula(t[0], 1, 3), QStringLiteral("Menor que mínimo\nMaior que máximo"));
    EXPECT_EQ(Celula(t[0], 1, 4), QStringLiteral("  < mínimo:\t1\n  > máximo:\t1"));
    EXPECT_EQ(Celula(t[0], 2, 3), QStringLiteral("Dentro dos limites"));
    EXPECT_EQ(Celula(t[0], 2, 4), QString());
    EXPECT_EQ(Celula(t[0], 3, 3), QStringLiteral("Fator não usado"));
    EXPECT_EQ(Celula(t[0], 3, 4), QStringLiteral("(não se aplica)"));
    EXPECT_EQ(Celula(t[1], 1, 2), QStringLiteral("SIM"));
    EXPECT_EQ(Celula(t[1], 2, 2), QStringLiteral("NÃO"));
    EXPECT_EQ(Celula(t[1], 1, 3), QStringLiteral("Nenhuma ocorrência abaixo do mínimo"));
    EXPECT_EQ(Celula(t[1], 2, 3), QStringLiteral("1 ocorrência\nacima do máximo"));
    const QString texto = Texto(item);
    EXPECT_TRUE(texto.contains(QStringLiteral(" dos fatores de homogeneização há pelo menos um valor individual abaixo "
                                              "do limite mínimo e em ")));
    EXPECT_TRUE(
        texto.contains(QStringLiteral("Esta amostra tem um elemento marcado para não ser usado nos cálculos.")));
}

TEST_F(ItemExtrapolacaoFatores, TabelaPorElementoComEsemOsNaoUsados) {
    Amostra();
    for (const bool incluir : {false, true}) {
        SCOPED_TRACE(incluir);
        TIL_ExtrapolacaoFatores item{contexto};
        item.Inicializa();
        item.ApenasExtremos = false;
        item.ElementosNaoUsados = incluir;
        Escreve(item, ModalidadeDescritiva);
        const QList<QTextTable*> t = TabelasDe(item);
        ASSERT_EQ(t.size(), 2);
        QTextTable* e = t[1];
        // One heading row plus the four used rows, or plus all five. Row 5 is the last of the
        // sample, so table row and element number agree in both cases.
        EXPECT_EQ(e->rows(), incluir ? 6 : 5);
        EXPECT_EQ(e->columns(), incluir ? 4 : 3);
        // Without the not-used elements the status column is left out and the condition follows the product.
        const int condicao = incluir ? 3 : 2;
        EXPECT_EQ(Celula(e, 0, condicao), QStringLiteral("Condição se fator exceder limites"));
        EXPECT_EQ(Celula(e, 3, condicao), QString()); // product on the lower limit
        EXPECT_EQ(Celula(e, 4, condicao), QStringLiteral("Acima do máximo"));
        // The product of row 5, 0,02, is under the lower limit, but the row must read as
        // disregarded and not as below the minimum.
        if (incluir) {
            EXPECT_EQ(Celula(e, 5, 2), QStringLiteral("Não usado"));
            EXPECT_EQ(Celula(e, 5, 3), QStringLiteral("•desconsiderada•"));
        }
    }
}

TEST_F(ItemExtrapolacaoFatores, SemFatorOuSemFatorUsado) {
    // No factor: the set tables stay empty rather than show an earlier write's figures.
    Amostra();
    // One item serves every write of this test, so figures kept from an earlier sample would show.
    // The 2.5 asserted after the first write proves that there was something to keep.
    TIL_ExtrapolacaoFatores item{contexto};
    item.Inicializa();
    Escreve(item, ModalidadeDescritiva);
    ASSERT_EQ(Figuras(item)["conjunto.maior"], "2.5");
    Amostra(false);
    Escreve(item, ModalidadeDescritiva);
    auto f = Figuras(item);
    EXPECT_EQ(f["fatores"], "0");
    EXPECT_EQ(f["conjunto.menor"], "");
    EXPECT_EQ(f["conjunto.maior"], "");
    // Looked up with count, because operator[] gives the same empty text for a missing key as for
    // an empty figure.
    EXPECT_EQ(f.count("elemento.1.produto"), 0u);
    QList<QTextTable*> t = TabelasDe(item);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0]->rows(), 1);
    EXPECT_EQ(Celula(t[1], 1, 1), QString());
    EXPECT_EQ(Celula(t[1], 2, 1), QString());
    EXPECT_TRUE(Texto(item).contains(QStringLiteral("Não há fatores de homogeneização nesta amostra.")));

    // Factors without any used: no factor is multiplied in set, so no element is listed or counted there, in
    // either form of the set block; the individual factors are still shown.
    Amostra(true, false);
    // ApenasExtremos picks the form of the set block. The extremes form keeps its two rows with
    // blank values; the form by element shrinks to its heading.
    for (const bool extremos : {true, false}) {
        SCOPED_TRACE(extremos);
        item.ApenasExtremos = extremos;
        Escreve(item, ModalidadeDescritiva);
        f = Figuras(item);
        EXPECT_EQ(f["usados"], "0");
        EXPECT_EQ(f["fator.1.maior"], "2.5");
        EXPECT_EQ(f.count("elemento.1.produto"), 0u);
        EXPECT_EQ(f["conjunto.menor"], "");
        EXPECT_EQ(f["conjunto.maior"], "");
        EXPECT_EQ(f["conjunto.abaixo"], "0");
        EXPECT_EQ(f["conjunto.acima"], "0");
        t = TabelasDe(item);
        ASSERT_EQ(t.size(), 2);
        if (extremos) {
            EXPECT_EQ(Celula(t[1], 1, 1), QString());
            EXPECT_EQ(Celula(t[1], 2, 1), QString());
        } else {
            EXPECT_EQ(t[1]->rows(), 1);
        }
        EXPECT_TRUE(Texto(item).contains(QStringLiteral("Nenhum fator de homogeneização foi usado nos cálculos.")));
        EXPECT_FALSE(Texto(item).contains(QStringLiteral("em desacordo")));
    }
}

TEST_F(ItemExtrapolacaoFatores, QualquerValorAdmitido) {
    Amostra();
    estado.CriteriosAtivos.nfqqv = true;
    TIL_ExtrapolacaoFatores item{contexto};
    item.Inicializa();
    Escreve(item, ModalidadeDescritiva);
    const QList<QTextTable*> t = TabelasDe(item);
    ASSERT_EQ(t.size(), 2);
    // With any value admitted the limit verdicts go: the individual table drops from five columns
    // to four and says only whether a factor was used, although A still runs from 0,1 to 2,5.
    EXPECT_EQ(t[0]->columns(), 4);
    EXPECT_EQ(Celula(t[0], 1, 3), QStringLiteral("Usado nos cálculos"));
    EXPECT_EQ(Celula(t[0], 3, 3), QStringLiteral("Não usado nos cálculos"));
    EXPECT_EQ(t[1]->columns(), 2);
    const QString texto = Texto(item);
    EXPECT_TRUE(texto.contains(QStringLiteral("Admite-se que os fatores de homogeneização individuais e em conjunto "
                                              "tenham qualquer valor, sem limites superior ou inferior.")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Valor mínimo permitido")));
}

TEST_F(ItemExtrapolacaoFatores, OpcoesIdaEVolta) {
    TIL_ExtrapolacaoFatores a{contexto};
    a.Inicializa();
    a.IncluirD = true;
    modalidade.Modalidade = ModalidadeDescritiva;
    a.Individuais = false;
    a.TodosOsElementos = true;
    a.ComentaElementos = false;
    a.GravaConfiguracoes();
    // Reading the ini directly pins the section and key. The round trip alone would still pass if
    // writer and reader changed their names together.
    EXPECT_EQ(ini->ReadString(QStringLiteral("LEXF~D"), QStringLiteral("EFI"), QString()), QStringLiteral("0"));
    TIL_ExtrapolacaoFatores b{contexto};
    b.Inicializa();
    b.LeConfiguracoes();
    EXPECT_FALSE(b.Individuais);
    EXPECT_TRUE(b.TodosOsElementos);
    EXPECT_FALSE(b.ComentaElementos);
    EXPECT_TRUE(b.Conjunto);
}

// ---- the homogenised value equation

class ItemEquacaoHomog : public AmostraHomogeneizacao {
protected:
    // The type and equation are set after Amostra, which puts the product equation back on each
    // call, and before the write that reads them.
    QString Escrito(const QString& equacao, int tipo) {
        Amostra();
        grade.variaveis[4].tipo = tipo;
        grade.variaveis[4].equacao = equacao;
        item.Inicializa();
        Escreve(item, ModalidadeDescritiva);
        return Texto(item);
    }
    // Built with the fixture, before SetUp has run, so Inicializa is left to Escrito, once the
    // sample is in place.
    TIL_EquacaoHomog item{contexto};
};

TEST_F(ItemEquacaoHomog, EquacaoDeProduto) {
    const QString t = Escrito(FormulaValorHomogeneizadoPadrao, 3);
    EXPECT_TRUE(t.contains(QStringLiteral("Valor a avaliar = Y\r")));
    // C is missing from the product because it is a factor not marked for use; D takes part
    // although it is no factor. C is thus the one variable in Excluidas.
    EXPECT_TRUE(t.contains(QStringLiteral("[Y] = [A] × [B] × [D]\r"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis usadas no cálculo do valor homogeneizado ( Y ): \r• A  ( fator de "
                                          "homogeneização ) \r• B  ( fator de homogeneização ) \r• D\r")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis não usadas nos cálculos estatísticos: \r• C  ( fator de "
                                          "homogeneização ) \r")));
    EXPECT_TRUE(t.contains(QStringLiteral("O valor homogeneizado é calculado como o produto de todas as variáveis")));
    EXPECT_EQ(item.Excluidas, 1);
}

TEST_F(ItemEquacaoHomog, OutraEquacao) {
    // Here the names in the equation decide, not the usada marks: C is listed as used although
    // unmarked, and B as not used although marked. B and D make the two in Excluidas.
    const QString t = Escrito(QStringLiteral("[A]*[C]*2"), 3);
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis usadas no cálculo do valor a avaliar ( Y ): \r• A  ( fator de "
                                          "homogeneização ) \r• C  ( fator de homogeneização ) \r")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis não usadas nos cálculos estatísticos: \r• B  ( fator de "
                                          "homogeneização ) \r• D\r")));
    EXPECT_TRUE(t.contains(QStringLiteral("A variável a avaliar é uma equação que combina variáveis e coeficientes de "
                                          "homogeneização. \r")));
    EXPECT_EQ(item.Excluidas, 2);
}

TEST_F(ItemEquacaoHomog, ColunaSimplesESemListaDeNaoUsadas) {
    // With type 0 the value is a plain column, so the four others are listed as not used, and
    // without the factor label even though A, B and C are still marked as factors.
    QString t = Escrito(QString(), 0);
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis não usadas nos cálculos estatísticos: \r• A\r• B\r• C\r• D\r")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Apenas a variável [Y] foi usada nos cálculos estatísticos.")));
    EXPECT_FALSE(t.contains(QStringLiteral("fator de homogeneização )")));
    EXPECT_EQ(item.Excluidas, 4);
    item.ListaNaoUsadas = false;
    item.IncluirComentarios = false;
    // Written directly, since Escrito would run Inicializa again after these options were set.
    Escreve(item, ModalidadeDescritiva);
    t = Texto(item);
    EXPECT_FALSE(t.contains(QStringLiteral("não usadas nos cálculos")));
    EXPECT_FALSE(t.contains(QStringLiteral("Apenas a variável")));
}

} // namespace
