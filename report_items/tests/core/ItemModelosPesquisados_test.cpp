/*
 * Checks the report item that lists the models found by a search, comparing what it writes with
 * figures worked out here by another route. A small search over two regressors is run, detailed
 * and given to the report state; the item is then written and its tables, paragraphs and figures
 * are read back. The first test refits each permitted combination of codes and matches
 * correlations and constants. The others cover which columns are shown, how tables split into
 * blocks, how models are labelled and which search filters the text mentions. The search object
 * must outlive the writes, since the state receives plain pointers to its system and search.
 */
#include "AmostraAjustada.h"
#include "base/core/Conversoes.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/tests/PesquisaDeTeste.h"
#include "report_items/core/ItemModelosPesquisados.h"

#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace {

// The correlation and the constant of a model fitted by modified Gram-Schmidt on its transformed columns,
// never through the normal equations the search solves.
struct Ajuste {
    long double R = 0, b0 = 0;
};
// A code without a case gives NaN, which spreads through the whole fit to R and b0, so an
// unsupported code cannot pass as a plausible result.
long double transforma(int codigo, long double x) {
    switch (codigo) {
    case 1: return x;
    case 2: return std::log(x);
    case 8: return 1 / x;
    default: return NAN;
    }
}
// Column 1 of the sheet is the dependent and the rest are regressors; codes are stored from index
// 0, so column c uses codigos[c - 1]. Code 0 leaves a regressor out. The columns kept must be
// linearly independent, because each one is divided by what remains of its norm.
Ajuste ajusta(const GradeMemoria& g, const std::array<uint8_t, MaximoDeColunas>& codigos, int colunas, int linhas) {
    // The column of ones comes first, so b[0] is the constant of the model.
    std::vector<std::vector<long double>> q{std::vector<long double>(size_t(linhas), 1)};
    for (int c = 2; c <= colunas; ++c) {
        if (codigos[size_t(c - 1)] == 0) continue;
        std::vector<long double> x;
        for (int r = 1; r <= linhas; ++r) x.push_back(transforma(codigos[size_t(c - 1)], g.ValorDaCelula(c, r)));
        q.push_back(x);
    }
    std::vector<long double> y, y0;
    for (int r = 1; r <= linhas; ++r) y.push_back(transforma(codigos[0], g.ValorDaCelula(1, r)));
    y0 = y;
    const size_t p = q.size(), n = size_t(linhas);
    std::vector<std::vector<long double>> rr(p, std::vector<long double>(p, 0));
    for (size_t j = 0; j < p; ++j) {
        for (size_t a = 0; a < j; ++a) {
            // The projection is taken from q[j] as already reduced by the earlier columns, not
            // from the original column; this is what makes the method the modified one and limits
            // rounding error.
            long double d = 0;
            for (size_t i = 0; i < n; ++i) d += q[a][i] * q[j][i];
            rr[a][j] = d;
            for (size_t i = 0; i < n; ++i) q[j][i] -= d * q[a][i];
        }
        long double norma = 0;
        for (size_t i = 0; i < n; ++i) norma += q[j][i] * q[j][i];
        rr[j][j] = std::sqrt(norma);
        for (size_t i = 0; i < n; ++i) q[j][i] /= rr[j][j];
    }
    std::vector<long double> qy(p, 0), b(p, 0);
    for (size_t j = 0; j < p; ++j)
        for (size_t i = 0; i < n; ++i) qy[j] += q[j][i] * y[i];
    // Back substitution on the upper triangular rr: the last coefficient comes first, as each one
    // needs those after it. The index is tested before it is decremented, so the unsigned j stops
    // after 0.
    for (size_t j = p; j-- > 0;) {
        long double v = qy[j];
        for (size_t a = j + 1; a < p; ++a) v -= rr[j][a] * b[a];
        b[j] = v / rr[j][j];
    }
    long double media = 0, sqTot = 0, sqRes = 0;
    for (long double v : y0) media += v;
    media /= n;
    long double explicada = 0;
    // Starts at 1 because the component along the column of ones is only the mean, which sqTot
    // also leaves out. The columns are orthonormal, so the squares of the other components add up
    // to the explained variation.
    for (size_t j = 1; j < p; ++j) explicada += qy[j] * qy[j];
    for (long double v : y0) sqTot += (v - media) * (v - media);
    sqRes = sqTot - explicada;
    return {std::sqrt(1 - sqRes / sqTot), b[0]};
}

class ItemModelosPesquisados : public AmostraAjustada {
protected:
    // A search of every code the standard search allows over two regressors, detailed, model 1 chosen.
    void Pesquisa(PesquisaDeTeste& t) {
        // The details are built before model 1 is selected, and the state gets the system and
        // search last, once both are ready to be written from.
        ASSERT_TRUE(t.Executa(1));
        DetalhaModelos(*t.pesquisa, *t.sistema, {}, false, false);
        ASSERT_NE(GradeDeDetalhesDe(*t.pesquisa), nullptr);
        ASSERT_TRUE(SelecionaModelo(*t.pesquisa, *t.sistema, 1, false, 0, 0, 0));
        estado.UsaSistemaEPesquisa(t.sistema.get(), t.pesquisa.get());
        contexto.Avaliando = t.avaliando;
    }
    // Gives the first field of the named figure, or -1 when the item has no such figure, so that a
    // missing figure differs from a count of 0.
    int Figura(const tItemLaudo& item, const char* nome) const {
        tFigurasDoItem f;
        item.Figuras(f);
        for (const tFiguraDoItem& x : f)
            if (x.Nome == QLatin1String(nome)) return int(x.Campos.at(0));
        return -1;
    }
};

// A number as the report writes it ("1.234,5678", "2,6640×10-6").
long double numero(QString t) {
    // For "2,6640×10-6" the exponent -6 is read from after the three characters "×10", and the
    // rest becomes 2.6640. For "1.234,5678" the thousands point goes first and then the comma
    // turns into a point, giving 1234.5678; the reverse order would lose the decimal mark.
    // Unreadable text gives NaN, which fails any less-than check.
    t = t.trimmed();
    long double expoente = 0;
    const qsizetype x = t.indexOf(QStringLiteral("\u00D710"));
    if (x >= 0) {
        expoente = t.mid(x + 3).trimmed().toDouble();
        t = t.left(x);
    }
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const long double v = t.toDouble(&ok);
    return ok ? v * std::pow(10.0L, expoente) : NAN;
}

TEST_F(ItemModelosPesquisados, ModelosEstatisticasEEquacoesConferemComBuscaExaustiva) {
    PesquisaDeTeste t(11, 14, 2);
    Pesquisa(t);
    TGradeDeDetalhesDaPesquisa& g = *GradeDeDetalhesDe(*t.pesquisa);
    const int colunas = 3, linhas = 14;

    // Every combination of the codes each column allows, the dependent always in the model and at least one
    // regressor, ranked by correlation.
    std::vector<long double> exaustiva;
    std::array<uint8_t, MaximoDeColunas> c{};
    for (int d = 1; d < 16; ++d)
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < 16; ++b) {
                // Each column has a mask with one bit per code: a mask of 6 (binary 110) permits
                // codes 1 and 2. Leaving a regressor out is code 0, so it needs bit 0.
                auto permite = [&](int coluna, int codigo) {
                    return (t.pesquisa->Mascaras[size_t(coluna - 1)] >> codigo) & 1;
                };
                if (!permite(1, d) || !permite(2, a) || !permite(3, b) || (a == 0 && b == 0)) continue;
                c[0] = uint8_t(d), c[1] = uint8_t(a), c[2] = uint8_t(b);
                exaustiva.push_back(ajusta(t.memoria, c, colunas, linhas).R);
            }
    std::sort(exaustiva.begin(), exaustiva.end(), std::greater<>());
    // Row 0 of the grid is the header. The cap applies when there are more combinations than the
    // search keeps, and this equality also keeps the index into exaustiva below within range.
    ASSERT_EQ(g.RowCount() - 1, int(std::min<size_t>(exaustiva.size(), MaximoDeModelos)));

    // The window sorted its rows: the table and the list follow the rows, each row its own model.
    g.Ordena(cdR2, true);
    auto item = NovoItem<TIL_ModelosPesquisados>(contexto);
    item->DependenteNaoTransformada = false;
    Escreve(*item);
    const QList<QTextTable*> tabelas = TabelasDe(*item);
    ASSERT_FALSE(tabelas.isEmpty());
    QTextTable* tab = tabelas[0];
    ASSERT_EQ(tab->rows(), g.RowCount());
    EXPECT_EQ(Figura(*item, "modelos"), g.RowCount() - 1);
    // The column is found by its title, so the test does not depend on where the table places it.
    int correlacao = -1;
    for (int col = 0; col < tab->columns(); ++col)
        if (Celula(tab, 0, col) == QStringLiteral("Correlação")) correlacao = col;
    ASSERT_GE(correlacao, 0);

    std::vector<QString> listadas, esperadas;
    const QStringList paragrafos = TextoDe(item->Codigo).split(QLatin1Char('\r'));
    for (int p = 1; p < g.RowCount(); ++p) {
        SCOPED_TRACE(p);
        // The row gives the model's position counted from 1, while Modelos counts from 0. After
        // the sort, row p need not hold model p.
        const Ajuste a =
            ajusta(t.memoria, t.pesquisa->Modelos[size_t(g.PosicaoDaLinha(p) - 1)].Codigos, colunas, linhas);
        EXPECT_EQ(Celula(tab, p, correlacao), RealParaTextoFixo(4, a.R));
        listadas.push_back(Celula(tab, p, correlacao));
        esperadas.push_back(RealParaTextoFixo(4, exaustiva[size_t(p - 1)]));
        // The equation of label p: its constant is the one of the row's model.
        const QString rotulo = item->RotuloDoModelo(QString::number(p));
        const auto it =
            std::find_if(paragrafos.begin(), paragrafos.end(), [&](const QString& l) { return l.startsWith(rotulo); });
        ASSERT_NE(it, paragrafos.end());
        // The constant runs from after " = " to the first " +" or " -". In "12,5 -3×a +2×b" the
        // minus at 4 comes before the plus at 9, so "12,5" is taken. A negative constant keeps its
        // sign, as no space is left before it.
        const QString eq = it->mid(it->indexOf(QStringLiteral(" = ")) + 3);
        qsizetype fim = eq.indexOf(QStringLiteral(" +"));
        const qsizetype menos = eq.indexOf(QStringLiteral(" -"));
        if (fim < 0 || (menos >= 0 && menos < fim)) fim = menos;
        const long double b0 = numero(eq.left(fim));
        // The tolerance is relative because the constant is read back from rounded text.
        EXPECT_LT(std::fabs(b0 - a.b0), 1e-3L * std::fabs(a.b0)) << it->toStdString();
    }
    // Both lists are sorted as text, so the check is that the same correlations were kept,
    // whatever order the rows have.
    std::sort(listadas.begin(), listadas.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(listadas, esperadas);
}

TEST_F(ItemModelosPesquisados, OpcoesDeColunaEBlocos) {
    PesquisaDeTeste t(11, 14, 2);
    Pesquisa(t);
    auto item = NovoItem<TIL_ModelosPesquisados>(contexto);

    // All columns: the page is split into blocks, each led by the number column.
    Escreve(*item);
    const QList<QTextTable*> todas = TabelasDe(*item);
    EXPECT_EQ(Figura(*item, "blocos"), int(todas.size()));
    ASSERT_GE(todas.size(), 2);
    int mostradas = 0;
    for (QTextTable* tb : todas) {
        EXPECT_EQ(Celula(tb, 1, 0), QStringLiteral("1"));
        // The leading number column repeats in each block and is not counted, so the blocks
        // together must show 12 data columns.
        mostradas += tb->columns() - 1;
    }
    EXPECT_EQ(mostradas, 12);

    // The plain coefficient answers to the adjusted coefficient's option.
    DetalhaModelos(*t.pesquisa, *t.sistema, tOpcoesDeDetalhe{0, false}, false, true);
    for (const bool r2 : {true, false}) {
        SCOPED_TRACE(r2);
        item->ColunasMostradas.fill(false);
        item->ColunasMostradas[4] = r2;
        // Option 1 stays on so that a table is still written when option 4 is off. The number
        // column adds one: 3 columns with both options, 2 with this one alone.
        item->ColunasMostradas[1] = true;
        Escreve(*item);
        const QList<QTextTable*> tb = TabelasDe(*item);
        ASSERT_EQ(tb.size(), 1);
        EXPECT_EQ(tb[0]->columns(), r2 ? 3 : 2);
        if (r2) {
            EXPECT_EQ(Celula(tb[0], 0, 2), QStringLiteral("r²"));
        }
    }

    // No column at all: no table, the rest of the content as before.
    item->ColunasMostradas.fill(false);
    Escreve(*item);
    EXPECT_TRUE(TabelasDe(*item).isEmpty());
    EXPECT_EQ(Figura(*item, "blocos"), 0);
    EXPECT_TRUE(TextoDe(item->Codigo).contains(QStringLiteral("Foram selecionados ")));
}

TEST_F(ItemModelosPesquisados, RotulosEFiltros) {
    TIL_ModelosPesquisados item{contexto};
    struct Caso {
        int numeracao, marcador;
        const char* numero;
        const char* rotulo;
    };
    // The label ends in a tab in each case, and with Numeracao 0 and MarcadorDaLista 4 the number
    // stands with no marks around it.
    const Caso casos[] = {
        {2, 5, "7", "« 7 »  \t"},
        {1, 2, "7", " 7 )  \t"},
        {0, 4, "12", "12\t"},
        {3, 9, "12", "<12>  \t"},
    };
    for (const Caso& c : casos) {
        item.Numeracao = c.numeracao;
        item.MarcadorDaLista = c.marcador;
        EXPECT_EQ(item.RotuloDoModelo(QString::fromUtf8(c.numero)), QString::fromUtf8(c.rotulo));
    }

    PesquisaDeTeste t(11, 14, 2);
    Pesquisa(t);
    auto m = NovoItem<TIL_ModelosPesquisados>(contexto);
    // The filters are changed after the search has run, so the models stay the same and only the
    // text that describes the filters is tested.
    t.pesquisa->LimitarOutliers = 1;
    t.pesquisa->MaximoDeOutliers = 2;
    Escreve(*m);
    EXPECT_TRUE(TextoDe(m->Codigo).contains(QStringLiteral("Foram aceitos apenas modelos que apresentaram no máximo 2 "
                                                           "outliers  \r")));
    // The outlier limit is turned off so that exactly two other criteria remain, which the text
    // gives as a bulleted list instead of one sentence.
    t.pesquisa->LimitarOutliers = 0;
    t.pesquisa->ExigirNormalidade = t.pesquisa->ExigirRegressao = 1;
    Escreve(*m);
    const QString texto = TextoDe(m->Codigo);
    EXPECT_TRUE(
        texto.contains(QStringLiteral("passaram nos seguintes critérios: \r  • Passaram no teste de normalidade")));
    EXPECT_TRUE(texto.contains(QStringLiteral("\r  • Passaram no teste F de Snedecor a uma significância de ")));
}

} // namespace
