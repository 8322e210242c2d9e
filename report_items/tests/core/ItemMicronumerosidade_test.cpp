/*
 * Tests the count of how often each option of the qualitative and dichotomic variables occurs in a
 * sample, and the report text and tables built from it. The fixture sets criteria, an item and a
 * mixed sample; a test then fits a model, changes a criterion or option and writes the item with
 * EscreveNoLaudo. Results are read back as named values through Mapa, or as tables and text from
 * the written document. The later tests call the counting and option lookup directly, on the same
 * sample and without writing the item.
 */
#include "AmostraMista.h"
#include "regression/core/Qv_Significancias.h"
#include "report_items/core/ItemMicronumerosidade.h"

namespace {

// The fixture is built afresh for each test, so criteria and options changed in one test do not
// reach the next. The second unnamed namespace further down is the same one within this source,
// which is why its tests can still use this class.
class ItemMicronumerosidade : public AmostraMista {
protected:
    void SetUp() override {
        // The base set-up comes first because the criteria, the item and the sample all use
        // objects inherited from it.
        AmostraMista::SetUp();
        CriteriosPadrao(estado.CriteriosAtivos);
        item = NovoItem<TIL_Micronumerosidade>(contexto);
        MontaAmostra();
        AvaliandoPadrao();
    }
    // Tables and running text come from the same bookmark; they are split so that a sentence can
    // be checked without matching a table cell.
    QList<QList<QStringList>> TabelasDoItem() const { return Tabelas(QStringLiteral("LMNM~CT")); }
    QString Texto() const { return TextoSemTabelas(QStringLiteral("LMNM~CT")); }
    std::unique_ptr<TIL_Micronumerosidade> item;
};

// The fourteen rows in use only: the row marked not used and the sanitised one count nowhere, the cell that is
// neither "TRUE" nor "FALSE" counts apart. The thresholds are a percentage of n rounded half to even, between
// a floor and a ceiling.
TEST_F(ItemMicronumerosidade, ContagensELimites) {
    ASSERT_TRUE(AjustaModelo());
    // With n = 14, 10% is 1.4, rounds to 1 and is lifted to the floor of 3; 25% is 3.5 and gives
    // 4; 75% is 10.5 and gives 10, under a psq of 20; 100% is 14 and is cut to the psq of 5. In
    // the third row mq is 10 and Baixo, Médio and Alto all fall short, yet nqf is 1: it counts
    // variables that fail, not options.
    const struct {
        const char* nome;
        int pmq, psq, pmd;
        int mq, md, nqf, ndf;
    } casos[] = {
        {"padrão: 1,4 fica abaixo do piso", 10, 10, 10, 3, 3, 0, 0},
        {"3,5 sobe para 4", 25, 10, 25, 4, 4, 1, 1},
        {"10,5 desce para 10, o par", 75, 20, 10, 10, 3, 1, 0},
        {"teto", 100, 5, 10, 5, 3, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        estado.CriteriosAtivos.Mcn_PMQ = int16_t(c.pmq);
        estado.CriteriosAtivos.Mcn_PSQ = int16_t(c.psq);
        estado.CriteriosAtivos.Mcn_PMD = int16_t(c.pmd);
        // The item is written again after each change of criteria, and only then are its values
        // read, so that they belong to the current case.
        EscreveNoLaudo(*item);
        auto f = Mapa(*item);
        // The minimum sample size comes from the number of independent variables, 1×(3 + 5) = 8,
        // and stays the same while the percentages vary.
        EXPECT_EQ(f["nmin"], 8);
        EXPECT_EQ(f["mq"], c.mq);
        EXPECT_EQ(f["md"], c.md);
        EXPECT_EQ(f["NQ"], 1);
        EXPECT_EQ(f["ND"], 1);
        EXPECT_EQ(f["NQF"], c.nqf);
        EXPECT_EQ(f["NDF"], c.ndf);
        EXPECT_EQ(f["freq.Padrao.Baixo"], 5);
        EXPECT_EQ(f["freq.Padrao.Médio"], 6);
        EXPECT_EQ(f["freq.Padrao.Alto"], 3);
        // An option that never occurs is counted as 0 but does not make its variable fail: in the
        // first case nqf is 0 although Luxo is below the minimum of 3.
        EXPECT_EQ(f["freq.Padrao.Luxo"], 0);
        EXPECT_EQ(f["freq.Esquina.Sim"], 10);
        EXPECT_EQ(f["freq.Esquina.Não"], 3);
        // The invalid cell completes the total: 10 + 3 + 1 = 14. Padrao has none, and 5 + 6 + 3
        // already makes 14.
        EXPECT_EQ(f["invalidas.Esquina"], 1);
        EXPECT_EQ(f["invalidas.Padrao"], 0);
        EXPECT_EQ(estado.NumeroDeErros, 0);
    }
}

TEST_F(ItemMicronumerosidade, TabelasEComentarios) {
    ASSERT_TRUE(AjustaModelo());
    EscreveNoLaudo(*item);
    auto t = TabelasDoItem();
    // The qualitative variable's table comes first and the dichotomic one's second. The size is
    // asserted because the indexing below would go out of range on a shorter list.
    ASSERT_EQ(t.size(), 2);
    // The option that never occurs is not listed.
    ASSERT_EQ(t[0].size(), 4);
    EXPECT_TRUE(t[0][0][0].startsWith(QStringLiteral("Informações"))) << t[0][0][0].toStdString();
    // Alto occurs exactly 3 times, the minimum itself, and still gets "Sim": reaching the limit is
    // enough.
    EXPECT_EQ(t[0][3], (QStringList{QStringLiteral("Alto"), QStringLiteral("3"), QStringLiteral("Sim")}));
    EXPECT_EQ(t[1][1], (QStringList{QStringLiteral("[×] Sim"), QStringLiteral("10"), QStringLiteral("Sim")}));
    EXPECT_EQ(t[1][2], (QStringList{QStringLiteral("[  ] Não"), QStringLiteral("3"), QStringLiteral("Sim")}));
    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("Número de elementos da amostra = 14 \r")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Número mínimo de elementos da amostra: 1×(Número de variáveis "
                                              "independentes + 5) = 8 \r")));
    EXPECT_TRUE(texto.contains(QStringLiteral("A amostra tem número de elementos suficiente. \r")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Há uma variável qualitativa e uma variável dicotômica em uso no "
                                              "modelo e todas elas atendem aos limites. \r")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Existe uma célula com valores inválidos para esta variável nesta "
                                              "amostra.")));
    for (const char* m : {"LMNM~TBQ", "LMNM~TBQ3", "LMNM~TBFQ", "LMNM~TBD", "LMNM~TBD4", "LMNM~TBFD"})
        EXPECT_FALSE(doc.selecionaMarcador(QString::fromLatin1(m)).isNull()) << m;

    // With this option on, Luxo gets a fifth row. Its last cell is neither yes nor no, in keeping
    // with a zero count not being judged against the limit.
    item->ListaNaoOcorridas = true;
    EscreveNoLaudo(*item);
    t = TabelasDoItem();
    ASSERT_EQ(t[0].size(), 5);
    EXPECT_EQ(t[0][4], (QStringList{QStringLiteral("Luxo"), QStringLiteral("0"), QStringLiteral("Não se aplica")}));
}

TEST_F(ItemMicronumerosidade, RegraDoTamanhoDaAmostra) {
    ASSERT_TRUE(AjustaModelo());
    // The model has 3 independent variables, so the minimum is mna × 3 + sna. The wording depends
    // on the numbers: mna 0 leaves the constant alone; 2 and 5 have no whole quotient and stay as
    // 2 × 3 + 5 = 11; 3 divides 6 and is taken out, 3×(3 + 2) = 15. The sample of 14 is enough for
    // 11 but not for 15.
    const struct {
        int mna, sna, nmin;
        const char* regra;
        const char* suficiencia;
    } casos[] = {
        {0, 5, 5, "=5 \r", "suficiente"},
        {2, 5, 11, "(2 × Número de variáveis independentes + 5) = 11 \r", "suficiente"},
        {3, 6, 15, "3×(Número de variáveis independentes + 2) = 15 \r", "insuficiente"},
        {0, 15, 15, "=15 \r", "insuficiente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regra);
        estado.CriteriosAtivos.mna = int16_t(c.mna);
        estado.CriteriosAtivos.sna = int16_t(c.sna);
        EscreveNoLaudo(*item);
        EXPECT_EQ(Mapa(*item)["nmin"], c.nmin);
        const QString texto = Texto();
        EXPECT_TRUE(
            texto.contains(QStringLiteral("Número mínimo de elementos da amostra: ") + QString::fromUtf8(c.regra)))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("A amostra tem número de elementos ") +
                                   QString::fromUtf8(c.suficiencia) + QStringLiteral(". \r")));
    }
}

TEST_F(ItemMicronumerosidade, FrasesDeSituacao) {
    // One qualitative variable that fails and no dichotomic one.
    ASSERT_TRUE(Ajusta({{1, 2}, {2, 1}, {3, 1}}));
    // Raising the floor from 3 to 4 makes Alto, with 3 occurrences, the one option that falls
    // short, hence the singular phrases below.
    estado.CriteriosAtivos.Mcn_NMQ = 4;
    EscreveNoLaudo(*item);
    QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("Há uma variável qualitativa em uso no modelo e ela não atende aos "
                                              "limites. \r")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("A variável qualitativa tem frequência insuficiente para atender aos "
                                              "limites definidos, em pelo menos uma das informações características")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Uma das informações características desta variável qualitativa teve "
                                              "ocorrências em número insuficiente na amostra. \r")));
    // The dichotomic alternative that fails, with both kinds in the model.
    ASSERT_TRUE(AjustaModelo());
    // Restores the criteria first, so that the floor of 4 set above no longer fails the
    // qualitative variable. Then only Não, with 3 occurrences, misses the dichotomic floor of 4.
    CriteriosPadrao(estado.CriteriosAtivos);
    estado.CriteriosAtivos.Mcn_NMD = 4;
    EscreveNoLaudo(*item);
    texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("; a variável qualitativa atende aos limites, mas a variável dicotômica "
                                              "em uso no modelo não atende aos limites. \r")))
        << texto.toStdString();
    // A model without either kind.
    ASSERT_TRUE(Ajusta({{1, 2}, {2, 1}}));
    EscreveNoLaudo(*item);
    EXPECT_TRUE(Texto().contains(QStringLiteral("Não há variáveis qualitativas nem variáveis dicotômicas nesta "
                                                "amostra. \r")));
    EXPECT_TRUE(TabelasDoItem().isEmpty());
}

TEST_F(ItemMicronumerosidade, OpcoesGravadasELidas) {
    item->Modo = 0;
    EXPECT_FALSE(item->ListaNaoOcorridas);
    item->ListaNaoOcorridas = true;
    item->ComentaDicotomicas = false;
    item->GravaConfiguracoes();
    // A second item made from the same context must find the values the first one stored; the
    // third never reads the settings and takes them from the second.
    auto outro = NovoItem<TIL_Micronumerosidade>(contexto);
    outro->Modo = 0;
    outro->LeConfiguracoes();
    EXPECT_TRUE(outro->ListaNaoOcorridas);
    EXPECT_FALSE(outro->ComentaDicotomicas);
    auto terceiro = NovoItem<TIL_Micronumerosidade>(contexto);
    terceiro->CopiaConfiguracoes(*outro, false);
    EXPECT_TRUE(terceiro->ListaNaoOcorridas);
    EXPECT_FALSE(terceiro->ComentaDicotomicas);
}

} // namespace

namespace {

// The counts as a result, without an item: the least occurrences with whether the percentage of the sample set
// them, and the options in their own order or those that occur first.
TEST_F(ItemMicronumerosidade, ContagemSemItem) {
    ASSERT_TRUE(AjustaModelo());
    const struct {
        int pmq, pmd;
        int mq, md;
        bool pelaPercentagemQ, pelaPercentagemD;
    } casos[] = {
        {10, 10, 3, 3, false, false},
        {25, 25, 4, 4, true, true},
        {75, 10, 10, 3, true, false},
    };
    // A ceiling of 20 lies above the 10 that 75% gives, so the result counts as set by the
    // percentage.
    estado.CriteriosAtivos.Mcn_PSQ = 20;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.pmq) + " " + std::to_string(c.pmd));
        estado.CriteriosAtivos.Mcn_PMQ = int16_t(c.pmq);
        estado.CriteriosAtivos.Mcn_PMD = int16_t(c.pmd);
        const tMicronumerosidade m = ContaMicronumerosidade(sistema, planilha, estado.CriteriosAtivos, false);
        EXPECT_EQ(m.n, 14);
        EXPECT_EQ(m.mq, c.mq);
        EXPECT_EQ(m.md, c.md);
        EXPECT_EQ(m.mqPeloPercentual, c.pelaPercentagemQ);
        EXPECT_EQ(m.mdPeloPercentual, c.pelaPercentagemD);
        // Column numbers start at 1, while Frequencias is indexed from 0: column 3 is read below
        // as Frequencias[2].
        EXPECT_EQ(m.ColunasContadas, (std::vector<int>{3, 4}));
    }
    const auto textos = [](const std::vector<RecFrequenciaItemVariavelQD>& l) {
        QStringList t;
        for (const RecFrequenciaItemVariavelQD& f : l) t << f.Texto + QLatin1Char('=') + QString::number(f.Frequencia);
        return t.join(QLatin1Char(' '));
    };
    // An option that never occurs, first in the variable's own order.
    std::vector<tItemTabelado>& opcoes = planilha.VariavelDaColuna(3)->Opcoes;
    // Moves the last option, Luxo, to the front, in place in the sheet, so both counts below see
    // the new order. With true the count keeps Luxo=0 first; with false it goes behind those that
    // occur, which keep their own order.
    std::rotate(opcoes.begin(), opcoes.end() - 1, opcoes.end());
    const tMicronumerosidade todas = ContaMicronumerosidade(sistema, planilha, estado.CriteriosAtivos, true);
    const tMicronumerosidade ocorridas = ContaMicronumerosidade(sistema, planilha, estado.CriteriosAtivos, false);
    EXPECT_EQ(textos(todas.Frequencias[2]), QStringLiteral("Luxo=0 Baixo=5 Médio=6 Alto=3"));
    EXPECT_EQ(textos(ocorridas.Frequencias[2]), QStringLiteral("Baixo=5 Médio=6 Alto=3 Luxo=0"));
}

TEST_F(ItemMicronumerosidade, OpcaoPeloValorComTolerancia) {
    ASSERT_TRUE(AjustaModelo());
    const TVariavel* v = planilha.VariavelDaColuna(3);
    ASSERT_NE(v, nullptr);
    const struct {
        long double valor;
        const char* opcao;
    } casos[] = {{2, "Médio"}, {2.0009L, "Médio"}, {1.9991L, "Médio"}, {2.0011L, ""}, {5, ""}};
    for (const auto& c : casos) {
        const int o = IndiceDaOpcao(*v, c.valor);
        // A negative index means no option. It is tested before the conversion to size_t, which
        // would turn it into a huge index.
        EXPECT_EQ(o < 0 ? QString() : v->Opcoes[size_t(o)].Texto, QString::fromUtf8(c.opcao)) << double(c.valor);
    }
}

} // namespace
