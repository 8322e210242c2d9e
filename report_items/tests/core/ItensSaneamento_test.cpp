/*
 * Checks the report items on residual normality, discrepant elements and unused sample elements,
 * along with the sanitation limits they rest on. A test loads a sample into the fixture's shared
 * sheet and system, through Monta for the regression samples or Descritiva for a single column,
 * then sets the criteria and report options in estado. It then creates an item by its type and
 * writes it, and reads back the named values, the tables and the text. Expected numbers are mostly
 * worked out here from the raw values or an independent fit, so that an error in the program's own
 * statistics is not repeated in the expectation. The last test skips the items and calls the limit
 * functions directly on the system.
 */
#include "AmostraDeAnalise.h"
#include "base/core/OpcoesRelatorio.h"
#include "regression/core/Distribuicoes.h"
#include "report_items/core/ItensSaneamento.h"

#include <QRegularExpression>

namespace {

class ItensSaneamento : public AmostraDeAnalise {
protected:
    // A descriptive sheet of one variable.
    void Descritiva(const std::vector<long double>& v) {
        // The order matters: the mode and the column must be in place before the fit, and the
        // residuals are computed before they are sorted. ASSERT_TRUE leaves only this helper when
        // the fit fails, so the residual steps are then skipped.
        modalidade.Modalidade = 1;
        Coluna(1, QStringLiteral("Valor"), v);
        ASSERT_TRUE(Ajusta({{1, 1}}));
        sistema.CalculaResiduos();
        sistema.OrdenaResiduos();
    }
};

// The normal distribution function, independently: 1/2 erfc(-x/√2).
long double Normal(long double x) { return 0.5L * std::erfc(-x / std::sqrt(2.0L)); }

// Rebuilds the whole Kolmogorov-Smirnov table from an independent fit and compares it row by row,
// for each analysis sample. The rows follow the residuals in ascending order, so row i is the i-th
// smallest residual and not element i.
TEST_F(ItensSaneamento, KolmogorovConfereLinhaALinhaEmOrdemDosResiduos) {
    for (const AmostraNomeada& a : AmostrasDeAnalise()) {
        SCOPED_TRACE(a.nome);
        Monta(a.x, a.y, a.codigos);
        auto item = CriaItem(TipoTesteKolmogorov, contexto);
        Escreve(*item);
        const AjusteIndependente r = Completo();
        const int n = int(Yt.size());
        // The residual comes first in the pair so that the sort orders by it, and equal residuals
        // fall back to the lower element number. The second part is the element's number counted
        // from 1, as the item reports it.
        std::vector<std::pair<long double, int>> e;
        for (int i = 0; i < n; ++i) e.push_back({Residuo(r, size_t(i)), i + 1});
        std::sort(e.begin(), e.end());
        const long double s = std::sqrt(r.s2);
        long double maior = 0;
        for (int i = 1; i <= n; ++i) {
            const long double F = Normal(e[size_t(i - 1)].first / s);
            EXPECT_EQ(Valor(*item, Nome("elem", i)), e[size_t(i - 1)].second);
            // The residual to 9 digits; F(z) to the accuracy the program's normal function promises (an
            // approximation with an error below 7.5e-8), and the differences with it.
            EXPECT_GE(Digitos(Valor(*item, Nome("residuo", i)), e[size_t(i - 1)].first), NoveDigitos) << i;
            EXPECT_NEAR(double(Valor(*item, Nome("f", i))), double(F), 7.5e-8) << i;
            EXPECT_EQ(Valor(*item, Nome("g", i)), static_cast<long double>(i) / n);
            EXPECT_NEAR(double(Valor(*item, Nome("esquerda", i))), double(std::fabs(F - (i - 1.0L) / n)), 7.5e-8) << i;
            EXPECT_NEAR(double(Valor(*item, Nome("direita", i))), double(std::fabs(F - 1.0L * i / n)), 7.5e-8) << i;
            // The empirical distribution jumps at each residual, so the largest gap may lie just
            // before the jump or at it, and both sides are needed. With n = 12 and i = 3, F is
            // compared with 2/12 and with 3/12. The factors 1.0L keep these divisions from being
            // done in integers, where 3/12 would give 0.
            maior = std::max({maior, std::fabs(F - (i - 1.0L) / n), std::fabs(F - 1.0L * i / n)});
        }
        // The maximum can take the same tolerance as the single differences: if no term is off by
        // more than 7.5e-8, the largest of them is not either.
        EXPECT_NEAR(double(Valor(*item, QStringLiteral("maior"))), double(maior), 7.5e-8);
        // The level is a whole percentage while the criterion holds a fraction: 0.05 becomes 5.
        // Rounding is used because a product such as 0.29 * 100 can fall just under the whole
        // number, and truncation would lose a unit.
        EXPECT_EQ(Valor(*item, QStringLiteral("nivel")), std::lround(estado.CriteriosAtivos.sk * 100));
        // Normality is kept only while the largest difference is strictly below the critical
        // value. The verdict is derived from the difference computed here, but against the item's
        // own critical value.
        EXPECT_EQ(Valor(*item, QStringLiteral("normal")), maior < Valor(*item, QStringLiteral("critico")) ? 1 : 0);
        EXPECT_EQ(Tabelas(item->Codigo)[0][0][0], QStringLiteral("Nº Am."));
    }
}

TEST_F(ItensSaneamento, KolmogorovNivelArredondadoEIgualdadeRejeita) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    estado.CriteriosAtivos.sk = 0.15;
    auto item = CriaItem(TipoTesteKolmogorov, contexto);
    // The factory returns the base type, and Nivel, ValorCriticoKS and MaiorDiferenca are reached
    // through the derived one. The cast has no run-time check, so the type constant given to
    // CriaItem and the class named here must agree.
    auto* k = static_cast<TIL_TesteKolmogorov*>(item.get());
    Escreve(*k);
    EXPECT_EQ(k->Nivel, 15);
    EXPECT_EQ(k->ValorCriticoKS, ValorCriticoKolmogorov(15, 12));
    EXPECT_TRUE(Texto(*k).contains(QStringLiteral("(para o nível de significância de 15%)")));

    // The largest difference equal to the critical value rejects normality.
    estado.CriteriosAtivos.sk = 0.05;
    const auto marcas = k->IniciaEscrita(editor.get(), 0);
    k->CalculaLayout();
    doc.limpa();
    editor = std::make_unique<TEditorLaudo>(&doc);
    IniciaLaudo();
    const auto marcasDaSegunda = k->IniciaEscrita(editor.get(), 0);
    k->CalculaLayout();
    // The stages of the writing are called one by one here instead of through Escreve, because the
    // test has to step in between the layout and the final content. This first pass is followed by
    // reading the largest difference.
    k->EscreveConteudo(2);
    const long double maior = k->MaiorDiferenca;
    // Copying the item's own difference into its critical value gives exact equality, which no
    // sample could be counted on to produce. It has to happen after CalculaLayout and before the
    // second EscreveConteudo, so that the verdict is written from the replaced value.
    k->ValorCriticoKS = maior;
    k->EscreveConteudo(2);
    k->FinalizaEscrita(0);
    EXPECT_EQ(Valor(*k, QStringLiteral("normal")), 0);
    EXPECT_TRUE(Texto(*k).contains(QStringLiteral("rejeita-se a hipótese de que os resíduos possuam distribuição "
                                                  "normal (rejeita-se a hipótese nula)")));
}

TEST_F(ItensSaneamento, KolmogorovDescritivoTomaOsDesviosDaMedia) {
    // The descriptive mode keeps the values themselves as its residuals: the column shows their deviations.
    const std::vector<long double> v{100, 102, 98, 101, 99, 100, 103, 97, 100, 101};
    // The values add up to 1001, so the mean is 100.1. The smallest, 97, is element 8 with a
    // deviation of -3.1 and heads the sorted rows; the largest, 103, closes them with 2.9. Had the
    // raw values been shown, row 1 would read 97.
    Descritiva(v);
    auto item = CriaItem(TipoTesteKolmogorov, contexto);
    item->Modo = 1;
    Escreve(*item, 1);
    EXPECT_EQ(Tabelas(item->Codigo)[0][0][1], QStringLiteral("Desvio"));
    EXPECT_GE(Digitos(Valor(*item, Nome("residuo", 1)), 97 - 100.1L), NoveDigitos);
    EXPECT_GE(Digitos(Valor(*item, Nome("residuo", 10)), 103 - 100.1L), NoveDigitos);
    EXPECT_EQ(Valor(*item, Nome("elem", 1)), 8);
}

TEST_F(ItensSaneamento, OutliersPeloLimiteEstrito) {
    // Deviations of exactly 50 from a mean of exactly 100: 50 % of the mean is the limit itself.
    Descritiva({50, 150, 100, 100});
    estado.CriteriosAtivos.critSan = 1;
    // With 50 % the limit is 50 and the deviations -50 and 50 only reach it, so none is listed.
    // With 49 % the limit is 49 and both are beyond it. The values and their mean are exact in
    // binary, so the equality is not blurred by rounding.
    for (const double percentual : {50.0, 49.0}) {
        estado.CriteriosAtivos.parmSanMedia = percentual;
        auto item = CriaItem(TipoOutliers, contexto);
        item->Modo = 1;
        Escreve(*item, 1);
        EXPECT_EQ(Valor(*item, QStringLiteral("outliers")), percentual == 50 ? 0 : 2);
        if (percentual == 50) {
            EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Não foram encontrados elementos discrepantes")));
        }
    }
}

TEST_F(ItensSaneamento, OutliersNoModoInferencialPeloDesvioPadrao) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    const AjusteIndependente r = Completo();
    const long double s = std::sqrt(r.s2);
    // The inferential mode uses a multiple of the deviation whatever method the table stores.
    estado.CriteriosAtivos.critSan = 2;
    estado.CriteriosAtivos.parmSanDPadrao = 1;
    auto item = CriaItem(TipoOutliers, contexto);
    Escreve(*item);
    EXPECT_GE(Digitos(Valor(*item, QStringLiteral("limite")), s), NoveDigitos);
    int fora = 0;
    for (size_t i = 0; i < Yt.size(); ++i) fora += std::fabs(Residuo(r, i)) > s;
    // The checks below read the first listed element, which exists only if at least one residual
    // is beyond the limit.
    ASSERT_GT(fora, 0);
    EXPECT_EQ(Valor(*item, QStringLiteral("outliers")), fora);
    // The item lists elements by number from 1, while the residuals of the independent fit are
    // indexed from 0.
    const int j = int(Valor(*item, Nome("elem", 1)));
    EXPECT_GE(Digitos(Valor(*item, Nome("coluna3", 1)), Residuo(r, size_t(j - 1)) / s), NoveDigitos);
    EXPECT_EQ(Tabelas(item->Codigo)[0][0][3], QStringLiteral("Resíduo/Desvio Padrão"));
}

TEST_F(ItensSaneamento, OutliersPorMetodoNoModoDescritivo) {
    // The mean is 102.5, the squared deviations add up to 855 and s = √(855/11), about 8.82.
    // Element 12 deviates by 27.5 and the next largest deviation is 5.5, so the limits of 2s,
    // about 17.63, and of 10 % of the mean, 10.25, both single out element 12.
    const std::vector<long double> v{100, 102, 98, 101, 99, 100, 103, 97, 100, 101, 99, 130};
    Descritiva(v);
    long double m = 0;
    for (long double x : v) m += x;
    m /= v.size();
    long double sq = 0;
    for (long double x : v) sq += (x - m) * (x - m);
    const long double s = std::sqrt(sq / (v.size() - 1));
    struct Caso {
        int metodo;
        double parametro;
        long double limite;
        const char* cabecalho3;
    };
    const Caso casos[] = {
        {0, 2, 2 * s, "Erro/Desvio Padrão"},
        {1, 10, 0.1L * m, "Erro/média"},
        {2, 0, CoeficienteChauvenet(12) * s, ""},
        {3, 5, CoeficienteArley(12, 5) * s, "Erro/Desvio Padrão"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        // Each case sets the parameter of its own method; the parameters of the other methods hold
        // fixed values, so that a limit taken from the wrong one would not match c.limite.
        estado.CriteriosAtivos.critSan = int16_t(c.metodo);
        estado.CriteriosAtivos.parmSanDPadrao = c.metodo == 0 ? c.parametro : 2;
        estado.CriteriosAtivos.parmSanMedia = c.metodo == 1 ? c.parametro : 10;
        estado.CriteriosAtivos.parmSanArley = c.metodo == 3 ? c.parametro : 5;
        auto item = CriaItem(TipoOutliers, contexto);
        item->Modo = 1;
        Escreve(*item, 1);
        EXPECT_GE(Digitos(Valor(*item, QStringLiteral("limite")), c.limite), NoveDigitos);
        ASSERT_EQ(Valor(*item, QStringLiteral("outliers")), 1);
        EXPECT_EQ(Valor(*item, Nome("elem", 1)), 12);
        EXPECT_GE(Digitos(Valor(*item, Nome("residuo", 1)), 130 - m), NoveDigitos);
        const auto t = Tabelas(item->Codigo);
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0][0][3], QString::fromUtf8(c.cabecalho3));
        if (c.metodo == 1) {
            // The third column depends on the method. For the percentage of the mean it is the
            // deviation relative to the mean, 27.5/102.5, shown as 26.83 with the percent sign and
            // a trailing space that is part of the cell.
            EXPECT_EQ(t[0][1][3], QString::number(double((130 - m) / m * 100), 'f', 2) + "% ");
        }
        if (c.metodo == 3) {
            EXPECT_GE(Digitos(Valor(*item, Nome("coluna3", 1)), (130 - m) / s), NoveDigitos);
        }
        if (c.metodo == 2) {
            // Chauvenet's criterion has no ratio to show: its heading is empty and the named value
            // is NaN, which has to be tested with isnan because NaN compares unequal even to
            // itself.
            EXPECT_TRUE(std::isnan(Valor(*item, Nome("coluna3", 1))));
        }
    }
}

// The half-width of the interval the criterion states is a statistic, in the report's digits; the limits are values
// of the dependent, in its display decimals (none here).
TEST_F(ItensSaneamento, OutliersMeiaAmplitudeNaFormaDoRelatorio) {
    const std::vector<long double> v{100.37L, 102.11L, 98.52L, 101.06L, 99.81L, 100.44L, 103.2L, 97.65L, 130.3L};
    Descritiva(v);
    // Zero decimals on the column and 14 digits in the report pull the two formats far apart, so a
    // number written in the wrong one is noticed. For the 10 % case the mean is 103.7177..., the
    // half-width 10.3717... needs its digits, and the upper limit 114.0895... is shown as 114.
    planilha.VariavelDaColuna(1)->CasasDecimais = 0;
    estado.OpcoesRelatorio.NumDigitos = 14;
    estado.OpcoesRelatorio.NumDecimais = 14;
    estado.OpcoesRelatorio.NaoLimitarDecimais = true;
    estado.OpcoesRelatorio.ColocarPontosDeMilhar = false;
    long double m = 0;
    for (long double x : v) m += x;
    m /= v.size();
    long double sq = 0;
    for (long double x : v) sq += (x - m) * (x - m);
    const long double s = std::sqrt(sq / (v.size() - 1));
    const int n = int(v.size());
    const struct {
        int metodo;
        long double meia;
        const char* antes;
    } casos[] = {{1, 0.1L * m, "que excedam ±"},
                 {2, CoeficienteChauvenet(n) * s, "(desvio padrão) (= ±"},
                 {3, CoeficienteArley(n, 5) * s, "(desvio padrão) (= ±"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        estado.CriteriosAtivos.critSan = int16_t(c.metodo);
        estado.CriteriosAtivos.parmSanMedia = 10;
        estado.CriteriosAtivos.parmSanArley = 5;
        auto item = CriaItem(TipoOutliers, contexto);
        item->Modo = 1;
        Escreve(*item, 1);
        const QString t = Texto(*item);
        const QString antes = QString::fromUtf8(c.antes);
        // The half-width has no named value to read, so it is cut out of the sentence: it starts
        // right after the phrase that introduces it and runs to the next space or closing
        // parenthesis. The assertion stops the test if the phrase is absent, before the position
        // is used.
        const qsizetype i = t.indexOf(antes);
        ASSERT_GE(i, 0) << t.toStdString();
        const qsizetype fim = t.indexOf(QRegularExpression(QStringLiteral("[ )]")), i + antes.size());
        const QString meia = t.mid(i + antes.size(), fim - i - antes.size());
        EXPECT_GE(Digitos(Numero(meia), c.meia), NoveDigitos) << meia.toStdString();
        // The upper limit, a value of the dependent, keeps the column's form.
        EXPECT_TRUE(t.contains(QStringLiteral("superiores a ") + RealParaTextoFixo(0, m + c.meia))) << t.toStdString();
    }
}

// The percentage of a negative mean is a limit on the deviations' size; a method the program does not know lists
// no element and states no criterion.
TEST_F(ItensSaneamento, OutliersComMediaNegativaOuMetodoDesconhecido) {
    const std::vector<long double> v{-100, -102, -98, -101, -99, -100, -103, -97, -100, -101, -99, -130};
    Descritiva(v);
    long double m = 0;
    for (long double x : v) m += x;
    m /= v.size();
    // The mean is -102.5, so 10 % of it is -10.25. Used with its sign as a limit, it would be
    // exceeded by the size of every deviation; as 10.25 it leaves only element 12 outside.
    estado.CriteriosAtivos.parmSanMedia = 10;
    estado.CriteriosAtivos.critSan = 1;
    auto item = CriaItem(TipoOutliers, contexto);
    item->Modo = 1;
    Escreve(*item, 1);
    EXPECT_GE(Digitos(Valor(*item, QStringLiteral("limite")), 0.1L * std::fabs(m)), NoveDigitos);
    ASSERT_EQ(Valor(*item, QStringLiteral("outliers")), 1);
    EXPECT_EQ(Valor(*item, Nome("elem", 1)), 12);

    // Methods 0 to 3 are the known ones, so 4 is the first value past them. The same item is
    // written again on purpose: its earlier count of 1 must give way to 0, and the changed
    // criterion must be picked up at writing time.
    for (const int metodo : {4, 9}) {
        SCOPED_TRACE(metodo);
        estado.CriteriosAtivos.critSan = int16_t(metodo);
        Escreve(*item, 1);
        EXPECT_EQ(Valor(*item, QStringLiteral("outliers")), 0);
        EXPECT_TRUE(Tabelas(item->Codigo).isEmpty());
        const QString t = Texto(*item);
        EXPECT_FALSE(t.contains(QStringLiteral("O critério selecionado"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("são considerados discrepantes"))) << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("Foram encontrados"))) << t.toStdString();
    }
}

TEST_F(ItensSaneamento, OutliersRemovidosPeloSaneamento) {
    const AmostraNomeada& a = AmostrasDeAnalise()[0];
    Monta(a.x, a.y, a.codigos);
    // The mark is set after the sample has been assembled, and no new fit is asked for. The limit
    // of 50 standard deviations below keeps ordinary residuals out of the list, so the expected
    // sentence speaks of the element marked as removed and not of one found by its residual.
    planilha.MarcaAmostragemSaneada(3);
    modoDoPrograma.SaneamentoAutomaticoI = 1;
    estado.CriteriosAtivos.parmSanDPadrao = 50;
    estado.OpcoesRelatorio.UmUma = true;
    auto item = CriaItem(TipoOutliers, contexto);
    Escreve(*item);
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Foi encontrado e retirado um elemento discrepante. \r")))
        << Texto(*item).toStdString();
}

TEST_F(ItensSaneamento, ElementosNaoUsadosPelasMarcasDaPlanilha) {
    const AmostraNomeada& a = AmostrasDeAnalise()[2];
    Monta(a.x, a.y, a.codigos);
    // Element 9 is deactivated before element 4, yet 4 is expected first: the list follows the
    // order of the sheet and not that of the calls. Element 11 is marked as removed by the
    // sanitation and must be counted apart, not among the two disregarded ones.
    planilha.DesativaAmostragem(9);
    planilha.DesativaAmostragem(4);
    planilha.MarcaAmostragemSaneada(11);
    modoDoPrograma.SaneamentoAutomaticoI = 1;
    estado.OpcoesRelatorio.UmUma = true;
    auto item = CriaItem(TipoEliminadas, contexto);
    Escreve(*item);
    EXPECT_EQ(Valor(*item, QStringLiteral("desconsiderados")), 2);
    EXPECT_EQ(Valor(*item, Nome("desconsiderado", 1)), 4);
    EXPECT_EQ(Valor(*item, Nome("desconsiderado", 2)), 9);
    EXPECT_EQ(Valor(*item, QStringLiteral("saneados")), 1);
    EXPECT_EQ(Valor(*item, Nome("saneado", 1)), 11);
    const QString t = Texto(*item);
    EXPECT_TRUE(t.contains(QStringLiteral("2 elementos da amostra estão marcados na planilha para serem "
                                          "desconsiderados: \r")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("O saneamento amostral automático retirou dos cálculos do modelo um "
                                          "elemento da amostra: \r")));
    // The part of the disregarded elements comes before the sanitation's.
    EXPECT_LT(t.indexOf(QStringLiteral("marcados na planilha")), t.indexOf(QStringLiteral("Saneamento amostral")));
    const auto tabelas = Tabelas(item->Codigo);
    ASSERT_EQ(tabelas.size(), 2);
    EXPECT_EQ(tabelas[0][0], (QStringList{"N° Elem.", "Y"}));
    EXPECT_EQ(tabelas[0][1][0], QStringLiteral("4"));
    EXPECT_EQ(tabelas[0][2][0], QStringLiteral("9"));
    EXPECT_EQ(tabelas[1][1][0], QStringLiteral("11"));
    // The dependent's value is compared with the sheet's own cell text, so the table must show it
    // in the form the sheet does.
    EXPECT_EQ(tabelas[1][1][1], planilha.Celula(4, 11));

    // Without the sanitation part the count stands alone, "Um" or "1" by the report's option.
    auto* e = static_cast<TIL_Eliminadas*>(item.get());
    e->MostraSaneamento = false;
    for (const bool palavra : {true, false}) {
        estado.OpcoesRelatorio.UmUma = palavra;
        Escreve(*e);
        EXPECT_TRUE(Texto(*e).contains((palavra ? QStringLiteral("Um") : QStringLiteral("1")) +
                                       QStringLiteral(" elemento da amostra foi saneado automaticamente. \r")));
    }
    // Rows marked but their part switched off: no part and no sentence that all were used.
    e->MostraNaoUsadas = false;
    Escreve(*e);
    EXPECT_FALSE(Texto(*e).contains(QStringLiteral("marcados na planilha")));
    EXPECT_FALSE(Texto(*e).contains(QStringLiteral("Todos os elementos da amostra presentes")));
}

TEST_F(ItensSaneamento, ElementosTodosUsadosECriterioDeArley) {
    const std::vector<long double> v{100, 102, 98, 101, 99, 100, 103, 97, 100, 101};
    Descritiva(v);
    modoDoPrograma.SaneamentoAutomaticoD = 1;
    estado.CriteriosAtivos.critSan = 3;
    // This parameter is already a percentage, unlike sk, which is a fraction: 0.1 here means 0.1
    // %, and the text states it with a decimal comma as 0,1%.
    estado.CriteriosAtivos.parmSanArley = 0.1;
    auto item = CriaItem(TipoEliminadas, contexto);
    item->Modo = 1;
    Escreve(*item, 1);
    const QString t = Texto(*item);
    EXPECT_TRUE(t.contains(QStringLiteral("\rTodos os elementos da amostra presentes na planilha foram utilizados nos "
                                          "cálculos. \r")));
    EXPECT_TRUE(t.contains(QStringLiteral("critério de Arley. \rValor crítico da tabela de Arley: Va = ")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral(" (para o nível de significância de 0,1%). \r")));
    EXPECT_TRUE(t.contains(QStringLiteral(" seriam saneadas automaticamente. \rTodos os elementos da amostra "
                                          "satisfazem o critério de saneamento. Nenhum elemento foi saneado.")));

    // The same item is rewritten with the automatic sanitation off, and the part must then state
    // that none was done instead of describing a criterion.
    modoDoPrograma.SaneamentoAutomaticoD = 0;
    Escreve(*item, 1);
    EXPECT_TRUE(Texto(*item).contains(QStringLiteral("Saneamento amostral automático: \rNão foi feito saneamento "
                                                     "amostral automático. \r")));
}

// The last sentence of the item ends its paragraph: the next item's heading starts a paragraph of its own on
// screen, in print and in the RTF, whichever sentence comes last.
TEST_F(ItensSaneamento, UltimaFraseTerminaOParagrafo) {
    const std::vector<long double> v{100, 102, 98, 101, 99, 100, 103, 97, 100, 101};
    struct Caso {
        const char* nome;
        bool automatico, mostraSaneamento, norma, comentarios;
        const char* ultima;
    } casos[] = {
        {"nenhum saneado", true, true, false, false, "Nenhum elemento foi saneado."},
        {"nenhum saneado, com a norma", true, true, true, false, "Nenhum elemento foi saneado."},
        {"sem saneamento automático", false, true, false, false, "Não foi feito saneamento amostral automático."},
        {"sem a parte do saneamento, com comentários", true, false, false, true,
         "Elementos ativos na planilha são aqueles não marcados para serem desconsiderados."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Descritiva(v);
        modoDoPrograma.SaneamentoAutomaticoD = c.automatico ? 1 : 0;
        estado.CriteriosAtivos.critSan = 2;
        estado.CriteriosAtivos.nsan = c.norma;
        auto item = CriaItem(TipoEliminadas, contexto);
        auto* e = static_cast<TIL_Eliminadas*>(item.get());
        e->MostraSaneamento = c.mostraSaneamento;
        e->IncluirComentarios = c.comentarios;
        auto seguinte = CriaItem(TipoOutliers, contexto);
        doc.limpa();
        editor = std::make_unique<TEditorLaudo>(&doc);
        IniciaLaudo();
        // Both items are written into one document, one straight after the other. Only with a
        // second item following can a missing paragraph end be seen, since its heading would then
        // run on in the same block.
        EscreveItem(*item, 35, 0, 1);
        EscreveItem(*seguinte, 36, 0, 1);
        const QString ultima = QString::fromUtf8(c.ultima);
        int blocos = 0;
        for (QTextBlock b = doc.corpo()->begin(); b.isValid(); b = b.next()) {
            if (!b.text().contains(ultima)) continue;
            ++blocos;
            // The block must end with the last sentence once outer spaces are trimmed. Text of the
            // next item in the same block would come after it and fail the check.
            EXPECT_TRUE(b.text().trimmed().endsWith(ultima)) << b.text().toStdString();
        }
        // Exactly one block is required: with none the loop would have checked nothing, and with
        // two the sentence would have been written twice.
        EXPECT_EQ(blocos, 1);
    }
}

} // namespace

namespace {

// The limits as a result, without an item, against the mean and deviation of the values computed here: each
// method's limit, the bounds the criterion states and the one element beyond them; a negative mean states its
// percentage as negative and keeps its limit a size; an unknown method sets nothing.
TEST_F(ItensSaneamento, LimitesDeSaneamentoPorMetodo) {
    // Changing the sign mirrors the sample about zero: the mean goes from 102.5 to -102.5 while
    // the deviation s stays the same. Element 12 remains the only one outside in both passes.
    for (const long double sinal : {1.0L, -1.0L}) {
        std::vector<long double> v{100, 102, 98, 101, 99, 100, 103, 97, 100, 101, 99, 130};
        for (long double& x : v) x *= sinal;
        Descritiva(v);
        long double m = 0;
        for (long double x : v) m += x;
        m /= v.size();
        long double sq = 0;
        for (long double x : v) sq += (x - m) * (x - m);
        const long double s = std::sqrt(sq / (v.size() - 1));
        estado.CriteriosAtivos.parmSanDPadrao = 2;
        estado.CriteriosAtivos.parmSanMedia = 10;
        estado.CriteriosAtivos.parmSanArley = 5;
        // Method 0 leaves both bounds at 0, as it is a multiple of the deviation without a stated
        // interval. Method 1 takes its bounds as 0.9 and 1.1 of the signed mean: 92.25 and 112.75,
        // or -92.25 and -112.75 when negative, where Inferior is then the greater number.
        const struct {
            int metodo;
            long double limite, afastamento, inferior, superior;
        } casos[] = {
            {0, 2 * s, 2 * s, 0, 0},
            {1, 0.1L * std::fabs(m), 0.1L * m, 0.9L * m, 1.1L * m},
            {2, CoeficienteChauvenet(12) * s, CoeficienteChauvenet(12) * s, m - CoeficienteChauvenet(12) * s,
             m + CoeficienteChauvenet(12) * s},
            {3, CoeficienteArley(12, 5) * s, CoeficienteArley(12, 5) * s, m - CoeficienteArley(12, 5) * s,
             m + CoeficienteArley(12, 5) * s},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(c.metodo) + " " + std::to_string(double(sinal)));
            estado.CriteriosAtivos.critSan = int16_t(c.metodo);
            const tLimitesDeSaneamento l = LimitesDeSaneamento(sistema, c.metodo);
            EXPECT_TRUE(l.Conhecido);
            EXPECT_GE(Digitos(l.DesvioPadrao, s), NoveDigitos);
            EXPECT_GE(Digitos(l.Media, m), NoveDigitos);
            EXPECT_GE(Digitos(l.Limite, c.limite), NoveDigitos);
            EXPECT_GE(Digitos(l.Afastamento, c.afastamento), NoveDigitos);
            EXPECT_GE(Digitos(l.Inferior, c.inferior), NoveDigitos);
            EXPECT_GE(Digitos(l.Superior, c.superior), NoveDigitos);
            EXPECT_EQ(ElementosDiscrepantes(sistema, l), std::vector<int>{12});
        }
    }
    // The system still holds the negative sample of the last pass, whose deviations are all
    // different from zero. A limit of 0 applied as a real one would list all 12 elements, so the
    // empty result shows that an unknown method is not treated as a zero limit.
    const tLimitesDeSaneamento desconhecido = LimitesDeSaneamento(sistema, 7);
    EXPECT_FALSE(desconhecido.Conhecido);
    EXPECT_EQ(desconhecido.Limite, 0);
    EXPECT_TRUE(ElementosDiscrepantes(sistema, desconhecido).empty());
}

} // namespace
