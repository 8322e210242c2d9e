/*
 * Checks the text that describes a model's variables: the headings for used and unused ones, the
 * remark on how each behaves towards the dependent, and the wording for each variable type. Tests
 * fill the sheet with Coluna, set the variable's properties, fit with Ajusta and then write the
 * item. The text follows the model and options as they stand at that moment, so one item is
 * written several times with options changed in between.
 */
#include "AmbienteValor.h"
#include "report_items/core/ItensDescricaoVariaveis.h"

namespace {

class DescricaoVariaveis : public AmbienteValor {
protected:
    // Starts from an empty document and a new editor on each call, so Conteudo sees only the
    // latest writing and one item can be written again after its options change.
    void Escreve(tItemLaudo& item, uint8_t modo = 0) {
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        EscreveItem(item, 1, 0, modo);
    }
    QString Conteudo(const tItemLaudo& item) const { return TextoDe(item.Codigo); }
};

// Area grows with the value, Idade falls with it; Andar is not in the model.
TEST_F(DescricaoVariaveis, ModoIComportamentosEListas) {
    Coluna(1, QStringLiteral("Area"), std::vector<long double>{50, 62, 75, 80, 95, 110, 120, 140});
    // Idade is declared with the behaviour opposite to the one it shows: its values tend to fall
    // as Valor rises, which brings out the sentence about the unexpected direction.
    Coluna(2, QStringLiteral("Idade"), std::vector<long double>{30, 12, 25, 8, 15, 4, 20, 6})->Comportamento = 1;
    Coluna(3, QStringLiteral("Andar"), std::vector<long double>{1, 2, 3, 4, 5, 6, 7, 8})->Descricao =
        QStringLiteral("Andar do\napartamento");
    Coluna(4, QStringLiteral("Valor"),
           std::vector<long double>{151000, 212000, 219000, 281000, 300000, 392000, 350000, 455000});
    // The first number of each pair is a column: 4 (Valor, the dependent) comes first, then 1 and
    // 2. Leaving out column 3 is what sends Andar to the unused list.
    ASSERT_TRUE(Ajusta({{4, 2}, {1, 1}, {2, 1}}));
    TIL_DescricaoVariaveisI item{contexto};
    item.Inicializa();
    Escreve(item);
    const QString t = Conteudo(item);
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis independentes presentes no modelo: \r• Area \r")))
        << t.toStdString();
    // Expected to grow with the value, the model makes it fall.
    EXPECT_TRUE(t.contains(QStringLiteral("• Idade \rNeste modelo, esta variável se comporta inversamente à variável "
                                          "dependente, ao contrário do que era esperado. \r")));
    EXPECT_TRUE(t.contains(QStringLiteral("Neste modelo, esta variável se comporta proporcionalmente à variável "
                                          "dependente. \r")));
    // The line break inside the description is dropped without a blank in its place, hence
    // "doapartamento".
    EXPECT_TRUE(t.contains(QStringLiteral("Variável não usada no modelo: \r• Andar \rAndar doapartamento \r")));
    EXPECT_LT(t.indexOf(QStringLiteral("presentes no modelo")), t.indexOf(QStringLiteral("não usada no modelo")));
    tFigurasDoItem f;
    item.Figuras(f);
    // Asserted rather than expected, because the lines below index four entries.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].Nome, QStringLiteral("comportamento_2"));
    EXPECT_EQ(f[0].Campos[0], 1);
    EXPECT_EQ(f[1].Campos[0], 2);
    EXPECT_EQ(f[2].Campos[0], 2);
    EXPECT_EQ(f[3].Campos[0], 1);

    item.NaoUsadasAntes = true;
    Escreve(item);
    const QString antes = Conteudo(item);
    EXPECT_GT(antes.indexOf(QStringLiteral("presentes no modelo")),
              antes.indexOf(QStringLiteral("não usada no modelo")));
    // Leaving the unused variables out wins over NaoUsadasAntes, which is still true here.
    item.IncluiNaoUsadas = false;
    Escreve(item);
    EXPECT_FALSE(Conteudo(item).contains(QStringLiteral("Andar")));

    // One independent: the singular heading.
    ASSERT_TRUE(Ajusta({{4, 2}, {1, 1}}));
    // The same item is written after a new fit, without another Inicializa; the heading turns
    // singular because the number of independents is taken from the current model.
    Escreve(item);
    EXPECT_TRUE(Conteudo(item).contains(QStringLiteral("Variável independente presente no modelo: \r")));
}

TEST_F(DescricaoVariaveis, DescricaoPorTipo) {
    Coluna(1, QStringLiteral("Area"), std::vector<long double>{50, 62, 75, 80, 95});
    TVariavel* data = Coluna(2, QStringLiteral("Data"), std::vector<long double>{3, 5, 2, 7, 1});
    data->Tipo = tvData;
    // With this date format the description counts in months from the starting date.
    data->FormatoDaData = 2;
    TVariavel* dic = Coluna(3, QStringLiteral("Garagem"), QStringList{"Sim", "Não", "Sim", "Sim", "Não"}, tvDicotomica);
    // The options tie each text of the column to its number; the description lists them in this
    // order, 1 as true and 0 as false.
    dic->Opcoes = {{"Sim", 1}, {"Não", 0}};
    Coluna(4, QStringLiteral("Valor"), std::vector<long double>{100, 130, 150, 170, 180});
    // Only Area enters the model. Data and Garagem are described all the same, among the unused
    // variables.
    ASSERT_TRUE(Ajusta({{4, 1}, {1, 1}}));
    TIL_DescricaoVariaveisI item{contexto};
    item.Inicializa();
    Escreve(item);
    const QString t = Conteudo(item);
    EXPECT_TRUE(t.contains(QStringLiteral("Variável numérica \r"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Variável tipo data. Equivale ao número de meses contados a partir de ")));
    EXPECT_TRUE(t.contains(QStringLiteral("Variável dicotômica \rOpções desta variável: \r•  Sim = 1 (Verdadeiro) \r•  "
                                          "Não = 0 (Falso) \r")));
    item.IncluirComentarios = false;
    Escreve(item);
    EXPECT_FALSE(Conteudo(item).contains(QStringLiteral("Variável numérica")));
}

TEST_F(DescricaoVariaveis, ModoDComVariavelSimples) {
    modalidade.Modalidade = 1;
    Coluna(1, QStringLiteral("Fator"), std::vector<long double>{1, 1.1L, 0.9L})->FatorDeHomogeneizacao = 1;
    Coluna(2, QStringLiteral("Valor"), std::vector<long double>{100, 130, 150});
    // Only the dependent is passed, so the model has no independent variable: the text must call
    // Valor the only variable used and list Fator, flagged as a homogenization factor, as unused.
    ASSERT_TRUE(Ajusta({{2, 1}}));
    TIL_DescricaoVariaveisD item{contexto};
    item.Inicializa();
    Escreve(item, 1);
    const QString t = Conteudo(item);
    EXPECT_TRUE(t.contains(QStringLiteral("Valor a avaliar: Valor\r"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("A única variável usada nos cálculos é a variável a avaliar [Valor]. \r")));
    EXPECT_TRUE(t.contains(QStringLiteral("Variáveis e coeficientes de homogeneização não usadas nos cálculos: \r• "
                                          "Fator  ( fator de homogeneização ) \r")));
}

} // namespace
