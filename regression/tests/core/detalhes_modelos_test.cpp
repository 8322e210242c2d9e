/*
 * Checks how the models found by a regression search are detailed in a grid, sorted, written as
 * formulas and loaded back into the system. Most tests build a PesquisaDeTeste, run its search or
 * fill in records by hand, then call the function under test and compare the grid, the system or
 * the recorded messages. Grid rows are tied to search records by a 1-based position, which has to
 * survive sorting and removal. The search, system, state and sheet of one PesquisaDeTeste are
 * shared by these calls, so a sheet change or an earlier load affects what follows.
 */
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "regression/tests/PesquisaDeTeste.h"

#include "base/core/Conversoes.h"
#include "base/core/QvBase.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using detalhes::Cabecalho;

// Details the models of the search and hands back the resulting grid. The reference is to the grid
// found through the search itself, so a later call on the same search may change what an earlier
// reference shows.
TGradeDeDetalhesDaPesquisa& detalha(PesquisaDeTeste& t, tOpcoesDeDetalhe o = {}, bool forcar = false) {
    DetalhaModelos(*t.pesquisa, *t.sistema, o, false, forcar);
    TGradeDeDetalhesDaPesquisa* g = GradeDeDetalhesDe(*t.pesquisa);
    EXPECT_NE(g, nullptr);
    return *g;
}

// Every row still describes the record it is bound to.
void confereVinculos(const PesquisaDeTeste& t, const TGradeDeDetalhesDaPesquisa& g) {
    // Row 0 holds the headings, so data rows run from 1 to RowCount() - 1.
    for (int r = 1; r < g.RowCount(); ++r) {
        // Positions are 1-based while Modelos is indexed from 0, hence the p - 1 below. The lower
        // bound is asserted first because a position of 0 would wrap to a huge index.
        const int p = g.PosicaoDaLinha(r);
        ASSERT_GE(p, 1);
        const RegistroDeModelo& m = t.pesquisa->Modelos[size_t(p - 1)];
        EXPECT_EQ(g.Celula(cdCorrelacao, r), RealParaTextoFixo(4, m.R)) << "linha " << r;
        EXPECT_EQ(g.Celula(cdR2, r), RealParaTextoFixo(4, m.R2Ajustado)) << "linha " << r;
    }
}

TEST(DetalhesDosModelos, UmaLinhaPorModeloComCabecalhosEValoresDoAvaliando) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    // Guards the row count below: with the record table full, the grid must have one row per
    // record plus the heading row.
    ASSERT_EQ(t.pesquisa->NumeroDeModelos, MaximoDeModelos);
    TGradeDeDetalhesDaPesquisa& g = detalha(t);
    ASSERT_EQ(g.RowCount(), MaximoDeModelos + 1);
    EXPECT_EQ(g.Celula(0, 0), QString());
    EXPECT_EQ(g.Celula(cdR2, 0), QStringLiteral("r² ajustado"));
    EXPECT_EQ(g.Celula(cdOutliers, 0), QStringLiteral("Nº de \"Outliers\""));
    confereVinculos(t, g);
    for (int r = 1; r < g.RowCount(); ++r) {
        SCOPED_TRACE(r);
        // In a freshly detailed grid with no model dropped, row number, displayed number and
        // record position coincide. Sorting or dropping a model breaks this, so other tests go
        // through PosicaoDaLinha.
        EXPECT_EQ(g.Celula(cdNumero, r), QString::number(r));
        EXPECT_EQ(g.PosicaoDaLinha(r), r);
        EXPECT_TRUE(g.Celula(cdRegressores, r).contains(QStringLiteral(" em ")));
        EXPECT_TRUE(g.Celula(cdNormalidade, r) == QStringLiteral("Sim") || g.Celula(cdNormalidade, r) == "Não");
        EXPECT_TRUE(g.Celula(cdPrecisao, r).endsWith(QStringLiteral(" %"))) << g.Celula(cdPrecisao, r).toStdString();
    }
    // The estimate of a row is that of its model loaded into the system.
    const int p = g.PosicaoDaLinha(5);
    ASSERT_TRUE(SelecionaModelo(*t.pesquisa, *t.sistema, p, false, 0, 0, 0));
    // The options were left at their defaults, which means the median estimate, so the cell is
    // compared with the median and not with the mean or mode.
    EXPECT_EQ(g.Celula(cdValorAvaliado, 5), RealParaTextoGeral(t.sistema->ValorEstimadoMediana(PosicaoDoAvaliando)));
    // Exact equality is intended: loading the model repeats the calculation on the same sample, so
    // R must come out identical to the one recorded by the search.
    EXPECT_EQ(t.sistema->R, t.pesquisa->Modelos[size_t(p - 1)].R);
}

TEST(DetalhesDosModelos, SemDadosDoAvaliandoEComR2) {
    // The last argument leaves the evaluated item without data, so the value and its limits have
    // nothing to be computed from.
    PesquisaDeTeste t(7, 30, 3, false);
    ASSERT_TRUE(t.Executa());
    tOpcoesDeDetalhe o;
    o.R2Ajustado = false;
    TGradeDeDetalhesDaPesquisa& g = detalha(t, o);
    ASSERT_GT(g.RowCount(), 1);
    EXPECT_EQ(g.Celula(cdR2, 0), QStringLiteral("r²"));
    const RegistroDeModelo& m = t.pesquisa->Modelos[0];
    // With R2Ajustado off, the column changes both its heading and its content: it shows the plain
    // square of R instead of the adjusted figure kept in the record.
    EXPECT_EQ(g.Celula(cdR2, 1), RealParaTextoFixo(4, m.R * m.R));
    for (int c : {cdValorAvaliado, cdLimiteInferior, cdLimiteSuperior})
        EXPECT_EQ(g.Celula(c, 1), QStringLiteral("« sem dados »"));
    // The precision cell is left empty, unlike the value and limit cells, which carry an explicit
    // text.
    EXPECT_EQ(g.Celula(cdPrecisao, 1), QString());
}

// Whether a model has too few rows is decided by its own variables, whatever model was fitted before it.
TEST(DetalhesDosModelos, ModeloComVariaveisDemaisSaiEOsOutrosFechamAFila) {
    // No search is run here. Three records are filled in by hand over a sheet of four rows, so
    // that the number of variables in each model is known exactly.
    PesquisaDeTeste t(3, 4, 3);
    TPesquisa& p = *t.pesquisa;
    p.ColunaDependente = 1;
    p.NumeroDeColunas = 4;
    p.NumeroDeModelos = 3;
    // There is one code per column, the dependent's first, and 0 leaves a column out. This model
    // therefore has two variables, the dependent and one regressor.
    p.Modelos[0].Codigos = {1, 1, 0, 0};
    p.Modelos[1].Codigos = {1, 1, 1, 1}; // four variables over four rows: dropped
    p.Modelos[2].Codigos = {1, 0, 2, 0};
    // Since Executa is not called, the sheet has to be read explicitly before the models can be
    // detailed.
    ASSERT_TRUE(t.sistema->LeDadosDaPlanilha());
    TGradeDeDetalhesDaPesquisa& g = detalha(t);
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.PosicaoDaLinha(1), 1);
    // The displayed number and the record position part ways here: record 2 is gone, so record 3
    // moves up to row 2 and shows "2", yet still points to position 3.
    EXPECT_EQ(g.PosicaoDaLinha(2), 3);
    EXPECT_EQ(g.Celula(cdNumero, 2), QStringLiteral("2"));
    // The text after " em " is the model's total of regressors. Codes {1, 0, 2, 0} leave one
    // besides the dependent.
    EXPECT_EQ(g.Celula(cdRegressores, 2).section(QStringLiteral(" em "), 1), QStringLiteral("1"));
}

TEST(DetalhesDosModelos, SaneamentoAnteriorNaoReduzAsLinhasDosDetalhes) {
    PesquisaDeTeste limpo, saneado;
    ASSERT_TRUE(limpo.Executa());
    ASSERT_TRUE(saneado.Executa());
    // Loads a model with sanitation at half a standard deviation, which removes elements and
    // leaves the system working on a reduced sample. The assertion after it makes sure there
    // really is a reduction to undo.
    ASSERT_TRUE(SelecionaModelo(*saneado.pesquisa, *saneado.sistema, 1, true, 0, 0.5L, 0));
    ASSERT_LT(saneado.sistema->NumeroDeAmostragens, 30);
    TGradeDeDetalhesDaPesquisa& a = detalha(limpo);
    TGradeDeDetalhesDaPesquisa& b = detalha(saneado);
    // Detailing must go back to the full sample of 30, otherwise each model would be recalculated
    // on the elements that survived the sanitation of model 1.
    EXPECT_EQ(saneado.sistema->NumeroDeAmostragens, 30);
    ASSERT_EQ(a.RowCount(), b.RowCount());
    for (int r = 1; r < a.RowCount(); ++r)
        for (int c = 0; c < ColunasDeDetalhe; ++c) EXPECT_EQ(a.Celula(c, r), b.Celula(c, r)) << r << "," << c;
}

TEST(DetalhesDosModelos, OrdenarPorQualquerColunaMantemCadaLinhaNoSeuModelo) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    TGradeDeDetalhesDaPesquisa& g = detalha(t);
    for (int c = 0; c < ColunasDeDetalhe; ++c)
        for (bool crescente : {true, false}) {
            SCOPED_TRACE(testing::Message() << "coluna " << c << (crescente ? " crescente" : " decrescente"));
            g.Ordena(c, crescente);
            // A set drops duplicates, so its size equals the number of data rows only if sorting
            // neither repeated nor lost a record.
            std::set<int> posicoes;
            for (int r = 1; r < g.RowCount(); ++r) posicoes.insert(g.PosicaoDaLinha(r));
            EXPECT_EQ(int(posicoes.size()), g.RowCount() - 1);
            for (int r = 2; r < g.RowCount(); ++r) {
                // The heading is passed along because the comparison rule depends on the column.
                // Equal neighbours are accepted in both directions, as many columns repeat values.
                const int cmp = ComparaCelulasDeDetalhe(g.Celula(c, 0), g.Celula(c, r - 1), g.Celula(c, r));
                EXPECT_TRUE(crescente ? cmp <= 0 : cmp >= 0) << "linha " << r;
            }
            confereVinculos(t, g);
        }
    // Detailing again (another statistic) rebuilds the rows in record order.
    tOpcoesDeDetalhe media;
    media.Estatistica = 1;
    TGradeDeDetalhesDaPesquisa& h = detalha(t, media, true);
    // The last sort left the grid in descending order of the last column; none of that order may
    // remain after the rebuild.
    for (int r = 1; r < h.RowCount(); ++r) EXPECT_EQ(h.PosicaoDaLinha(r), r);
}

TEST(DetalhesDosModelos, ComparacaoPorCabecalho) {
    const QString num = Cabecalho(cdCorrelacao, true);
    const QString imp = QStringLiteral("Impossível calcular");
    // The expected result is exactly -1, 0 or 1. Numbers are read in Brazilian notation: "1.234,5"
    // is 1234.5 and beats 999, and "1,5×10-3 " is 0.0015, below 0.01. Text that is not a number
    // ranks below the numbers, even -1000. "2 em 3" ranks below "1 em 1", as two thirds is less
    // than one. Autocorrelation follows a fixed ranking, from lowest to highest: Negativa,
    // Positiva, Inconclusivo, Não há.
    struct Caso {
        QString cabecalho, a, b;
        int esperado;
    } casos[] = {
        {num, "0,5000", "0,7000", -1},
        {num, "10", "9", 1},
        {num, imp, "-1000", -1},
        {num, "-1000", imp, 1},
        {num, imp, imp, 0},
        {num, "abc", "1", -1},
        {num, "1", "abc", 1},
        {num, "1,5×10-3 ", "0,01", -1},
        {Cabecalho(cdValorAvaliado, true), "1.234,5", "999", 1},
        {Cabecalho(cdPrecisao, true), "12,5 %", "9 %", 1},
        {Cabecalho(cdPrecisao, true), "Valor infinito", "9 %", -1},
        {Cabecalho(cdRegressores, true), "2 em 3", "1 em 1", -1},
        {Cabecalho(cdRegressores, true), "0 em 0", "x", 1},
        {Cabecalho(cdNormalidade, true), "Sim", "Não", 1},
        {Cabecalho(cdAutocorrelacao, true), "Não há", "Inconclusivo", 1},
        {Cabecalho(cdAutocorrelacao, true), "Inconclusivo", "Positiva", 1},
        {Cabecalho(cdAutocorrelacao, true), "Positiva", "Negativa", 1},
        {Cabecalho(cdAutocorrelacao, true), "Negativa", "Negativa", 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ComparaCelulasDeDetalhe(c.cabecalho, c.a, c.b), c.esperado)
            << c.cabecalho.toStdString() << ": " << c.a.toStdString() << " x " << c.b.toStdString();
}

TEST(DetalhesDosModelos, RetirarLinhas) {
    TGradeDeDetalhesDaPesquisa g;
    for (int i = 1; i <= 5; ++i) {
        tLinhaDeDetalhe L;
        L.Posicao = i;
        g.Linhas.push_back(L);
    }
    // The numbers refer to the rows as they were before the call, in whatever order they come. The
    // repeated 2 removes one row, and 9 and 0 match none. Removing rows 2 and 4 of five leaves
    // positions 1, 3 and 5.
    g.RetiraLinhas({4, 2, 2, 9, 0});
    ASSERT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.PosicaoDaLinha(1), 1);
    EXPECT_EQ(g.PosicaoDaLinha(2), 3);
    EXPECT_EQ(g.PosicaoDaLinha(3), 5);
    EXPECT_EQ(g.LinhaDaPosicao(5), 3);
    // LinhaDaPosicao is the inverse of PosicaoDaLinha and answers 0, the heading row, for a
    // position no longer in the grid.
    EXPECT_EQ(g.LinhaDaPosicao(2), 0);
}

// A record written by hand: Ln of the dependent, x, 1/x and x² regressors.
struct Formula : testing::Test {
    Formula() {
        TPesquisa& p = *t.pesquisa;
        p.ColunaDependente = 1;
        p.NumeroDeColunas = 4;
        p.NumeroDeModelos = 1;
        RegistroDeModelo& m = p.Modelos[0];
        // The codes index the table in the PrefixosESufixos test: 2 is Ln, 1 the plain variable, 8
        // the inverse and 4 the square. Coeficientes[0] is the constant, and the others follow the
        // regressors.
        m.Codigos = {2, 1, 8, 4};
        m.Coeficientes[0] = 0;
        m.Coeficientes[1] = 2.5L;
        m.Coeficientes[2] = -0.000015L;
        m.Coeficientes[3] = 4;
        m.Variancia = 0.5L;
    }
    // The member initializer runs before the constructor body, so the search already exists when
    // the record is filled in.
    PesquisaDeTeste t{1, 10, 3};
};

TEST_F(Formula, SimbolicaENumerica) {
    // Signs come from the coefficients even when only symbols are written: b2 is negative and gets
    // a minus. A constant of zero is written as -b0.
    EXPECT_EQ(FormulaDoModelo(*t.pesquisa, 1, 0, false, {}),
              QStringLiteral("Ln([Valor]) = -b0 +  b1×[X1] -  b2/[X2] +  b3×[X3]¯¨2¬"));
    t.pesquisa->Modelos[0].Coeficientes[0] = 1;
    // Under a logarithm the choice of estimate shifts the constant. The mean adds half the
    // variance, 1 + 0.5/2 = 1.25; the mode below subtracts all of it, 1 - 0.5 = 0.5, written as
    // 5×10-1.
    const QString media = FormulaDoModelo(*t.pesquisa, 1, 1, true, {});
    EXPECT_TRUE(media.startsWith(QStringLiteral("Ln([Valor]) = ") + FormataValorDoRelatorio(1.25L, {})))
        << media.toStdString();
    const QString moda = FormulaDoModelo(*t.pesquisa, 1, 2, true, {});
    // Written with the exponent marks of the rich text.
    EXPECT_TRUE(moda.startsWith(QStringLiteral("Ln([Valor]) = 5×10-1  + "))) << moda.toStdString();
    EXPECT_TRUE(media.contains(QStringLiteral("×10"))) << media.toStdString();
    // Only one record exists, so position 2 gives an empty formula instead of reading past the
    // records in use.
    EXPECT_EQ(FormulaDoModelo(*t.pesquisa, 2, 0, false, {}), QString());
    // The formulas' marks are their own: the number formatter's callers keep the plain ones.
    EXPECT_EQ(FormataSignificativos(3, 123456789.0L), QStringLiteral("1,23###8%"));
}

TEST(Formulas, PrefixosESufixos) {
    // The index is the transformation code, so the order of the pairs matters. ¯¨ opens a
    // superscript and ¬ closes it. A new code needs both a pair here and a higher loop limit
    // below.
    const char* esperado[][2] = {{"0", ""},       {"", ""},       {"Ln(", ")"},     {"e¯¨(", ")¬"}, {"", "¯¨2¬"},
                                 {"", "¯¨1/2¬"},  {"", "¯¨3¬"},   {"", "¯¨1/3¬"},   {"1/", ""},     {"1/Ln(", ")"},
                                 {"e¯¨(-", ")¬"}, {"1/", "¯¨2¬"}, {"1/", "¯¨1/2¬"}, {"1/", "¯¨3¬"}, {"1/", "¯¨1/3¬"}};
    for (int c = 0; c <= 14; ++c) {
        EXPECT_EQ(PrefixoDaTransformacao(c), QString::fromUtf8(esperado[c][0])) << c;
        EXPECT_EQ(SufixoDaTransformacao(c), QString::fromUtf8(esperado[c][1])) << c;
    }
}

// Text and superscript flag of every fragment of the document.
std::vector<std::pair<QString, bool>> fragmentos(const QTextDocument& d) {
    std::vector<std::pair<QString, bool>> r;
    // Qt splits a block into fragments where the character format changes, so a superscript always
    // starts a fragment of its own.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            r.emplace_back(it.fragment().text(),
                           it.fragment().charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript);
    return r;
}

TEST_F(Formula, RicaComSobrescritosDestaquesERecuo) {
    QTextDocument d;
    tOpcoesDaFormula o;
    o.CoeficientesNumericos = false;
    // A fixed width of 7 per character replaces real font metrics, so the expected margins do not
    // depend on the fonts installed.
    o.LarguraDoTexto = [](const QString& t) { return 7.0 * t.size(); };
    EscreveFormulaNoTexto(*t.pesquisa, 1, d, o);
    // Plain text loses the raised position, so the square of X3 reads as a trailing 2. The
    // fragment check below is what proves it is a superscript.
    EXPECT_EQ(d.toPlainText(), QStringLiteral("Ln([Valor]) = -b0 +  b1×[X1] -  b2/[X2] +  b3×[X3]2"));
    const auto f = fragmentos(d);
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back(), std::make_pair(QStringLiteral("2"), true));
    const QTextBlockFormat bloco = d.begin().blockFormat();
    // A hanging indent: wrapped lines start under the first term. "Ln([Valor]) = " has 14
    // characters, so the margin is 98, and the first line's indent of -98 brings it back to the
    // edge.
    EXPECT_EQ(bloco.leftMargin(), 7.0 * QStringLiteral("Ln([Valor]) = ").size());
    EXPECT_EQ(bloco.textIndent(), -bloco.leftMargin());
    // Variables in bold blue.
    QTextCursor c(&d);
    // A cursor reports the format of the character before it, so it is placed one past the X to
    // read the format of that X.
    c.setPosition(int(d.toPlainText().indexOf(QStringLiteral("X1"))) + 1);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);

    // Numeric coefficients in the highlight colour; e raised to the dependent.
    t.pesquisa->Modelos[0].Codigos[0] = 3;
    o.CoeficientesNumericos = true;
    // Writing to the same document replaces its earlier content; the checks that follow rely on
    // the new formula starting at the very beginning.
    EscreveFormulaNoTexto(*t.pesquisa, 1, d, o);
    const auto g = fragmentos(d);
    ASSERT_GE(g.size(), 2u);
    EXPECT_EQ(g[0], std::make_pair(QStringLiteral("e"), false));
    EXPECT_TRUE(g[1].second);
    EXPECT_TRUE(d.toPlainText().startsWith(QStringLiteral("e([Valor])  = "))) << d.toPlainText().toStdString();
    // The first character of the constant is 3 places after the start of " = ". The cursor goes
    // one further, since it reads the format of the character before it.
    c.setPosition(int(d.toPlainText().indexOf(QStringLiteral(" = "))) + 4);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(205, 54, 193));
}

TEST(Formulas, MarcasEmTextoRico) {
    // sobrescrito joins all the raised pieces of the result. The exponent in "×10-5" is raised
    // without marks and ends at the space. comSimbolo decides whether infinity is spelled out or
    // drawn, and whether <>, >=, <= and ß become symbols.
    struct Caso {
        QString entrada, texto, sobrescrito;
        bool comSimbolo;
    } casos[] = {
        {"1,5×10-5 m", "1,5×10-5 m", "-5", false},           {"a¯¨1/3¬b", "a1/3b", "1/3", false},
        {"x ¨oo¨", "x (valor infinito)", "", false},         {"x ¨oo¨", "x ∞", "", true},
        {"a <> b >= c <= d ß", "a ≠ b ≥ c ≤ d β", "", true}, {"a <> b", "a <> b", "", false},
    };
    for (const Caso& k : casos) {
        QTextDocument d;
        QTextCursor c(&d);
        EscreveTextoComMarcas(c, k.entrada, k.comSimbolo);
        EXPECT_EQ(d.toPlainText(), k.texto) << k.entrada.toStdString();
        QString sobrescrito;
        for (const auto& [texto, alto] : fragmentos(d))
            if (alto) sobrescrito += texto;
        EXPECT_EQ(sobrescrito, k.sobrescrito) << k.entrada.toStdString();
    }
}

TEST(Formulas, ValorDoRelatorio) {
    // 1e308 is still a finite number, even in a double, so infinity is recognised here by
    // magnitude and not by an infinite value.
    EXPECT_EQ(FormataValorDoRelatorio(1e308L, {}), QStringLiteral("¨oo¨"));
    EXPECT_EQ(FormataValorDoRelatorio(std::numeric_limits<long double>::quiet_NaN(), {}),
              QStringLiteral("[erro de cálculo]"));
    EXPECT_FALSE(FormataValorDoRelatorio(2.5L, {}).isEmpty());
}

TEST(SelecaoDeModelo, CarregaOModeloEPreparaOsItens) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    std::vector<int> preparados;
    // Starts from a copy of the current services and replaces a single hook, so the others keep
    // working. The returned ligacao is held until the end of the test.
    relatorio::tServicosDeRelatorio servicos = relatorio::ServicosDeRelatorio();
    servicos.PreparaItensDoRelatorio = [&](uint8_t m) { preparados.push_back(m); };
    const auto ligacao = relatorio::DefineServicosDeRelatorio(servicos);
    for (int p : {1, 17, 50}) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(SelecionaModelo(*t.pesquisa, *t.sistema, p, false, 0, 0, 0));
        EXPECT_EQ(t.estado.ModeloSelecionado, p);
        EXPECT_EQ(t.sistema->Modelo.NumeroDoModelo, p);
        EXPECT_EQ(t.sistema->R, t.pesquisa->Modelos[size_t(p - 1)].R);
    }
    // One call for each of the three loads, each with 0. This is checked before the load with
    // sanitation below, which could add to the list.
    EXPECT_EQ(preparados, (std::vector<int>{0, 0, 0}));
    // With sanitation the record's statistics are kept for the report first.
    ASSERT_TRUE(SelecionaModelo(*t.pesquisa, *t.sistema, 2, true, 0, 0.5L, 1));
    EXPECT_EQ(t.sistema->NumeroDeAmostragensAnterior, 30);
    EXPECT_EQ(t.sistema->RAnterior, t.pesquisa->Modelos[1].R);
    // The last argument of the load above is 1, the mean, so the precision kept is PrecisaoMedia
    // and not the median's.
    EXPECT_EQ(t.sistema->PrecisaoAnterior, t.pesquisa->Modelos[1].PrecisaoMedia);
    EXPECT_FALSE(SelecionaModelo(*t.pesquisa, *t.sistema, 51, false, 0, 0, 0));
}

// After a sanitation that removed elements but changed none of the model's figures, the precision is compared for
// the estimate chosen in the best-models window, the one whose precision was kept: the mean's and the mode's
// differ from the median's, so comparing against the median would call every such sanitation a change.
TEST(SelecaoDeModelo, SaneamentoComparaAPrecisaoDaEstimativaEscolhida) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    TSistema& s = *t.sistema;
    for (int estatistica : {0, 1, 2}) {
        SCOPED_TRACE(estatistica);
        ASSERT_TRUE(SelecionaModelo(*t.pesquisa, s, 2, false, 0, 0, estatistica));
        // The figures are stored by hand after a load without sanitation, so stored and current
        // figures start out equal and each can then be altered on its own.
        GuardaEstatisticasDoModelo(*t.pesquisa, s, 2, estatistica);
        EXPECT_EQ(s.EstatisticaAnterior, estatistica);
        EXPECT_EQ(s.AmplitudeRelativaDaEstatistica(estatistica), s.PrecisaoAnterior);
        EXPECT_FALSE(SaneamentoAlterouResultado(s, false, t.estado.CriteriosAtivos.strb)) << "nothing was removed";
        // Elements removed, the other figures as they are now: only the precision can tell a change.
        s.NumeroDeAmostragensAnterior = s.NumeroDeLinhas + 1;
        s.RAnterior = s.R;
        s.OutliersAnterior = s.NumeroDeOutliers;
        s.RegressoresAprovadosAnterior = s.RegressoresSignificativos(t.estado.CriteriosAtivos.strb);
        // NumeroDeVariaveis counts the dependent too, so the regressors are one fewer.
        s.RegressoresAnterior = s.NumeroDeVariaveis - 1;
        EXPECT_FALSE(SaneamentoAlterouResultado(s, false, t.estado.CriteriosAtivos.strb));
        EXPECT_TRUE(SaneamentoAlterouResultado(s, true, t.estado.CriteriosAtivos.strb))
            << "the descriptive mode says so";
        // Doubling the stored precision makes it the one figure that differs, which must be enough
        // to report a change outside descriptive mode.
        s.PrecisaoAnterior *= 2;
        EXPECT_TRUE(SaneamentoAlterouResultado(s, false, t.estado.CriteriosAtivos.strb));
    }
    // A dependent not under the logarithm has one estimate whatever the statistic, and so one precision.
    ASSERT_NE(t.pesquisa->Modelos[1].Codigos[0], 2);
    EXPECT_EQ(t.pesquisa->Modelos[1].PrecisaoMedia, t.pesquisa->Modelos[1].PrecisaoMediana);
    EXPECT_EQ(t.pesquisa->Modelos[1].PrecisaoModa, t.pesquisa->Modelos[1].PrecisaoMediana);
}

// The figures kept before a sanitation are the ones the best-models window showed for the chosen row: the property
// is given after the search (so the records' estimates come from a search without it), and the user picks an
// estimate in the window, which details the models again for it, instead of the median the window opened with.
TEST(SelecaoDeModelo, EstatisticasAntesDoSaneamentoSaoAsDaJanela) {
    for (int estatistica : {0, 1, 2}) {
        SCOPED_TRACE(estatistica);
        PesquisaDeTeste t(7, 30, 3, false);
        ASSERT_TRUE(t.Executa());
        t.DefineAvaliandoNasMedias();
        tLinhaDeDetalhe mostrada;
        // The lambda stands in for the window: it receives the row to open on, writes the chosen
        // record into posicao and returns the user's action. Sanitation is on, so the choice is
        // loaded with elements removed.
        const int r = MostraResultados(*t.pesquisa, *t.sistema, true, 0, 0.5L, {}, [&](int linha, int& posicao) {
            tOpcoesDeDetalhe o;
            o.Estatistica = estatistica;
            DetalhaModelos(*t.pesquisa, *t.sistema, o, false, true);
            const TGradeDeDetalhesDaPesquisa* g = GradeDeDetalhesDe(*t.pesquisa);
            // The row is copied, not referenced, so the comparison below uses what was displayed
            // at the moment of choice whatever happens to the grid during the load.
            mostrada = g->Linhas[size_t(linha - 1)];
            posicao = mostrada.Posicao;
            return int(mmSelecionar);
        });
        ASSERT_EQ(r, mmSelecionar);
        const TSistema& s = *t.sistema;
        ASSERT_LT(s.NumeroDeAmostragens, s.NumeroDeAmostragensAnterior) << "the sanitation removed elements";
        EXPECT_EQ(s.EstatisticaAnterior, estatistica);
        ASSERT_FALSE(std::isnan(mostrada.Valores[cdPrecisao])) << mostrada.Celulas[cdPrecisao].toStdString();
        // The stored precision is a fraction and the cell a percentage, hence the factor of 100.
        // For nearly equal values the logarithm of their ratio is close to the relative
        // difference, so the tolerance is relative and works for any magnitude.
        EXPECT_LT(std::fabs(std::log(s.PrecisaoAnterior * 100 / mostrada.Valores[cdPrecisao])), 1e-12L)
            << double(s.PrecisaoAnterior * 100) << " / " << mostrada.Celulas[cdPrecisao].toStdString();
        EXPECT_EQ(RealParaTextoFixo(4, s.RAnterior), mostrada.Celulas[cdCorrelacao]);
        EXPECT_EQ(QString::number(s.RegressoresAprovadosAnterior) + detalhes::Separador +
                      QString::number(s.RegressoresAnterior),
                  mostrada.Celulas[cdRegressores]);
        EXPECT_EQ(QString::number(s.OutliersAnterior), mostrada.Celulas[cdOutliers]);
    }
}

// The elements a sanitation removed are those in use before it less those in use after it; a row the user left
// out is in neither count, and counts as no removal.
TEST(SelecaoDeModelo, SaneamentoContaOsElementosEmUsoNaoAsLinhas) {
    // A limit of 100 standard deviations removes nothing, while half of one does. Each is tried
    // with and without a row left out by the user, to keep the two kinds of exclusion apart.
    struct Caso {
        const char* nome;
        bool linhaDesativada;
        long double parametro; // multiples of the standard deviation
        bool alterou;
    } casos[] = {
        {"nada retirado, sem linha desativada", false, 100, false},
        {"nada retirado, com linha desativada", true, 100, false},
        {"retirados, sem linha desativada", false, 0.5L, true},
        {"retirados, com linha desativada", true, 0.5L, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PesquisaDeTeste t;
        ASSERT_TRUE(t.Executa());
        // The row is switched off after the search but before the load, so the load must take the
        // row states afresh. One of the 30 rows is then out of use, leaving 29.
        if (c.linhaDesativada) t.memoria.estados[4] = {true, true, false};
        TSistema& s = *t.sistema;
        ASSERT_TRUE(SelecionaModelo(*t.pesquisa, s, 2, true, 0, c.parametro, 0));
        const int emUso = c.linhaDesativada ? 29 : 30;
        EXPECT_EQ(s.NumeroDeAmostragensAnterior, emUso);
        const int retirados = s.NumeroDeAmostragensAnterior - s.NumeroDeAmostragens;
        EXPECT_EQ(retirados > 0, c.alterou) << retirados;
        EXPECT_GE(retirados, 0);
        // With elements removed every figure of the model changes; without, nothing is reported.
        EXPECT_EQ(SaneamentoAlterouResultado(s, false, t.estado.CriteriosAtivos.strb), c.alterou);
        // Descriptive mode reports a removal even when the figures agree, but it still needs one:
        // with nothing removed the answer stays false.
        EXPECT_EQ(SaneamentoAlterouResultado(s, true, t.estado.CriteriosAtivos.strb), c.alterou);
    }
}

TEST(SelecaoDeModelo, FalhaDeCalculoAvisaEDevolveFalso) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    // The sample changed after the search: a zero makes Ln of the dependent fail.
    t.pesquisa->Modelos[0].Codigos[0] = 2;
    // The logarithm of -5 has no real value, so the load, which uses the sheet as it is now,
    // cannot compute the model.
    t.memoria.celulas[0][3] = QStringLiteral("-5");
    EXPECT_FALSE(SelecionaModelo(*t.pesquisa, *t.sistema, 1, false, 0, 0, 0));
    ASSERT_FALSE(t.mensagens.empty());
    EXPECT_EQ(t.mensagens.back().Titulo, QStringLiteral(" Ocorreu um erro matemático no processo de cálculos "
                                                        "estatísticos do modelo selecionado. "));
    EXPECT_EQ(t.mensagens.back().Botoes.first().first, QStringLiteral(" OK, entendido "));
}

TEST(MostrarResultados, AJanelaEscolheOModeloDaLinhaQueMostra) {
    PesquisaDeTeste t;
    ASSERT_TRUE(t.Executa());
    struct Caso {
        int resultado;
        int posicao;
        int esperado;
    } casos[] = {{1, 12, 1}, {2, 12, 2}, {5, 3, 5}, {4, 3, 4}};
    for (const Caso& c : casos) {
        // Starts at an impossible row, so the check after the call also proves that the window was
        // opened.
        int linhaInicial = -1;
        const int r = MostraResultados(*t.pesquisa, *t.sistema, false, 0, 0, {}, [&](int linha, int& posicao) {
            linhaInicial = linha;
            posicao = c.posicao;
            return c.resultado;
        });
        EXPECT_EQ(r, c.esperado);
        // Only result 1 selects a model. The other results are just expected to come back
        // unchanged, whatever position the window wrote.
        if (c.resultado == 1) {
            EXPECT_EQ(t.estado.ModeloSelecionado, c.posicao);
            EXPECT_EQ(t.sistema->R, t.pesquisa->Modelos[size_t(c.posicao - 1)].R);
        }
        EXPECT_GE(linhaInicial, 1);
    }
}

TEST(MostrarResultados, SemModelosDetalhaveis) {
    PesquisaDeTeste t(3, 4, 3);
    TPesquisa& p = *t.pesquisa;
    p.ColunaDependente = 1;
    p.NumeroDeColunas = 4;
    p.NumeroDeModelos = 1;
    // The only model has four variables over four rows, so detailing drops it and no row is left
    // to show.
    p.Modelos[0].Codigos = {1, 1, 1, 1};
    bool abriu = false;
    // The comma expression records that the window was opened and returns 1. The expected 2
    // therefore cannot come from the callback: it is the answer given when there is nothing to
    // show.
    EXPECT_EQ(MostraResultados(p, *t.sistema, false, 0, 0, {}, [&](int, int&) { return abriu = true, 1; }), 2);
    EXPECT_FALSE(abriu);
    ASSERT_FALSE(t.mensagens.empty());
    EXPECT_TRUE(t.mensagens.back().Texto.startsWith(QStringLiteral("Não foram encontrados modelos válidos")));
}

} // namespace
