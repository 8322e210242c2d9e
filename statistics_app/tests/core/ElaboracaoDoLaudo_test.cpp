/*
 * Follows a report from a data file to a written file, after two table tests of the helpers that
 * name reports and format numbers. The fixture writes a sample sheet, ElaboraLaudoDoArquivo turns
 * it into a report, and the result is read back from disk. While a test runs, the global
 * configuration pointers lead to the fixture's own files. The expected coefficients come from a
 * separate least squares fit on whatever transformations were picked, so no test fixes the chosen
 * model in advance.
 */
#include "base/core/GravadorMensagens.h"
#include "base/core/OpcoesRelatorio.h"
#include "base/core/QvBase.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/BlocoDaPesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report_items/core/Qv_ItensLaudo.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "statistics_app/core/ElaboracaoDoLaudo.h"
#include "statistics_app/core/GravacaoDaPlanilha.h"
#include "regression/tests/RelatorioDeTeste.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Numbering starts at the count of tabs, whatever they are called. Three tabs try 3, which is
// taken in the fourth row, so 4 is used; "Meu laudo" is no numbered report but still counts as a
// tab, giving 2.
TEST(ElaboracaoDoLaudo, NomeDoNovoLaudo) {
    struct Caso {
        QStringList abas;
        QString nome;
    } casos[] = {
        {{QStringLiteral("Planilha")}, QStringLiteral("Laudo 1")},
        {{QStringLiteral("Planilha"), QStringLiteral("Laudo 1")}, QStringLiteral("Laudo 2")},
        // A name taken further on is skipped; a gap before the tab count is not filled.
        {{QStringLiteral("Planilha"), QStringLiteral("Laudo 2")}, QStringLiteral("Laudo 3")},
        {{QStringLiteral("Planilha"), QStringLiteral("Laudo 3"), QStringLiteral("Laudo 2")}, QStringLiteral("Laudo 4")},
        {{QStringLiteral("Planilha"), QStringLiteral("Meu laudo")}, QStringLiteral("Laudo 2")},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeNovoLaudo(c.abas), c.nome) << c.abas.join(QLatin1Char('|')).toStdString();
}

TEST(ElaboracaoDoLaudo, FormataPrecisao) {
    // The expected texts hold at most five significant digits, use a decimal comma and drop
    // trailing zeros. 12.34567 goes up to 12,346, yet 0.123456789 ends in 5 where plain rounding
    // would give 6, so replacing the formatter with ordinary rounding breaks the rows below one.
    struct Caso {
        long double valor;
        const char* texto;
    } casos[] = {
        {12.34567L, "12,346"},
        {10, "10"},
        {1.5L, "1,5"},
        {9.87654L, "9,8765"},
        {0.5L, "0,5"},
        {0.123456789L, "0,12345"},
        {0.000123456789L, "0,00012345"},
        {0, "0"},
    };
    for (const Caso& c : casos) EXPECT_EQ(FormataPrecisao(c.valor), QString::fromUtf8(c.texto)) << double(c.valor);
}

namespace {

// What the road needs around it: configuration files in a temporary folder, the mode object, the default
// criteria and services that make the reports a file brings.
class Estrada : public ::testing::Test, public TGravadorMensagens {
protected:
    RelatorioDeTeste ganchosDoRelatorio;
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        principal = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("OrvanVizi.cnf")));
        relatorio = std::make_unique<TMemIniFile>(pasta.filePath(QStringLiteral("Relatorio Orvan.CNO")));
        principalAntes = IniPrincipal;
        relatorioAntes = IniRelatorio;
        // The globals now point at objects the fixture owns, which is why the earlier pointers are
        // kept first and put back in TearDown, before those objects are destroyed.
        IniPrincipal = principal.get();
        IniRelatorio = relatorio.get();
        modo.Modalidade = 0;
        CriteriosPadrao(estado.CriteriosAtivos);
        EscolheFontesPadrao(QStringList{QStringLiteral("Arial")});
    }
    void TearDown() override {
        IniPrincipal = principalAntes;
        IniRelatorio = relatorioAntes;
    }
    // Hands over a bare new object and keeps no pointer to it, so the receiver has to delete it.
    TLaudoDoArquivo* CriaLaudo(const QString&) override { return new TLaudoDeDocumento(); }

    // A sample of n rows with k regressors X1..Xk (all positive) and the dependent Y last, written to a file
    // with the property's characteristics.
    QString gravaAmostra(const QString& nome, const std::vector<std::vector<long double>>& xs,
                         const std::vector<long double>& y, const std::vector<long double>& avaliando) {
        TGridOrvanDados g;
        g.DefineDesfazerSuspenso(true);
        const int k = int(xs.size());
        tAvaliando propriedade;
        // Sheet columns count from 1 and row 0 holds the names, while the vectors count from 0.
        // With k = 2, columns 1 and 2 are X1 and X2, and column 3 is the dependent Y.
        for (int c = 1; c <= k + 1; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = c <= k ? QStringLiteral("X") + QString::number(c) : QStringLiteral("Y");
            v->Tipo = tvNumerica;
            v->Usada = true;
            v->CasasDecimais = 2;
            v->Dependente = c == k + 1;
            g.DefineCelula(c, 0, v->Nome);
            // Only regressors go into the property's characteristics; its Y is the value the model
            // has to estimate.
            if (c <= k)
                AtribuiValorNaLista(&propriedade.CaracteristicasDoAvaliando, v->Nome, texto(avaliando[size_t(c - 1)]));
            // The grid takes the variable here and v is left empty, so the name must be used
            // before this line and the next one asks the grid for the variable.
            g.AtribuiObjetoColuna(c, std::move(v));
            g.ConfiguraEditorDaColuna(c, *g.VariavelDaColuna(c));
        }
        for (size_t r = 0; r < y.size(); ++r) {
            for (int c = 1; c <= k; ++c) g.DefineCelula(c, int(r) + 1, texto(xs[size_t(c - 1)][r]));
            g.DefineCelula(k + 1, int(r) + 1, texto(y[r]));
        }
        // The used range is settled once all cells are in and before the file is written; the
        // read-back test compares the last used row with n.
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        TEditorEmMemoria resumo, rodape, cabecalho;
        QString motivo;
        const QString arquivo = pasta.filePath(nome);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is
        // recorded and the path is returned all the same.
        EXPECT_TRUE(GravaPlanilhaNativa(arquivo, g, 0, {}, QString(), &resumo, &rodape, &cabecalho, QByteArray(),
                                        propriedade, &modo, nullptr, motivo))
            << motivo.toStdString();
        return arquivo;
    }

    // The sheet's cells take the decimal comma.
    static QString texto(long double v) {
        // Seventeen significant digits are enough to get the same double back from the text: 2.5
        // becomes "2,5" and 5.1 becomes "5,0999999999999996".
        return QString::number(double(v), 'g', 17).replace(QLatin1Char('.'), QLatin1Char(','));
    }

    // Declared before the configuration files, so it is destroyed after them and the folder
    // outlasts the objects built on its paths.
    QTemporaryDir pasta;
    std::unique_ptr<TMemIniFile> principal, relatorio;
    TCustomIniFile *principalAntes = nullptr, *relatorioAntes = nullptr;
    tObjModalidadeEstatistica modo;
    // The working state the road runs in, the test's own.
    tEstadoDoOrvan estado;
};

// Independent least squares by modified Gram-Schmidt on the transformed design matrix (never the normal
// equations): the coefficients b0, b1, ... of the terms after the dependent.
std::vector<long double> minimosQuadrados(const std::vector<std::vector<long double>>& colunas,
                                          const std::vector<long double>& y) {
    // One column more than the regressors: column 0 of q stays all ones and gives the intercept
    // b0.
    const size_t n = y.size(), p = colunas.size() + 1;
    std::vector<std::vector<long double>> q(p, std::vector<long double>(n, 1));
    for (size_t j = 1; j < p; ++j) q[j] = colunas[j - 1];
    std::vector<std::vector<long double>> r(p, std::vector<long double>(p, 0));
    for (size_t j = 0; j < p; ++j) {
        for (size_t a = 0; a < j; ++a) {
            long double d = 0;
            // The product uses column j as already reduced by the earlier columns, not the
            // original one. That is what makes the method the modified form, which loses less
            // precision when columns are nearly dependent.
            for (size_t i = 0; i < n; ++i) d += q[a][i] * q[j][i];
            r[a][j] = d;
            for (size_t i = 0; i < n; ++i) q[j][i] -= d * q[a][i];
        }
        long double norma = 0;
        for (size_t i = 0; i < n; ++i) norma += q[j][i] * q[j][i];
        r[j][j] = std::sqrt(norma);
        // Needs independent columns: a constant regressor, or one that combines the others, leaves
        // a norm at or near zero and the division gives useless numbers.
        for (size_t i = 0; i < n; ++i) q[j][i] /= r[j][j];
    }
    std::vector<long double> qy(p, 0), b(p, 0);
    for (size_t j = 0; j < p; ++j)
        for (size_t i = 0; i < n; ++i) qy[j] += q[j][i] * y[i];
    // Back substitution from the last coefficient, since each row of r needs those after it. The
    // test decrements before the body runs, so the unsigned j goes from p - 1 down to 0 without
    // wrapping.
    for (size_t j = p; j-- > 0;) {
        long double s = qy[j];
        for (size_t a = j + 1; a < p; ++a) s -= r[j][a] * b[a];
        b[j] = s / r[j][j];
    }
    return b;
}

bool proximos(long double a, long double b) {
    // The margin is relative above 1 and absolute below: a reference of 200 allows 2e-7, one of
    // 0.01 allows 1e-9. It scales with b alone, so the reference goes second. A NaN on either side
    // fails.
    return std::fabs(a - b) <= 1e-9L * std::max<long double>(1, std::fabs(b));
}

} // namespace

// Samples of growing size whose best model the search picks among transformations; whatever it picks, the
// report's value and the model's coefficients are those of an independent fit of that transformed model.
TEST_F(Estrada, OValorEOsCoeficientesConferemComUmAjusteIndependente) {
    struct Caso {
        int n, k;
        bool logaritmica;
    } casos[] = {{12, 1, false}, {20, 2, true}, {30, 3, false}};
    // Two decimals, as the sheet's numeric columns keep them.
    auto centesimos = [](long double v) { return std::round(v * 100) / 100; };
    uint32_t semente = 12345;
    auto aleatorio = [&] {
        // The fixed seed repeats the same samples on each run, and unsigned overflow wraps by
        // definition. The low eight bits are dropped because they repeat quickly in this kind of
        // generator; results run from 0 to 0.9999.
        semente = semente * 1103515245u + 12345u;
        return static_cast<long double>((semente >> 8) % 10000) / 10000.0L;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        std::vector<std::vector<long double>> xs(size_t(c.k), std::vector<long double>(size_t(c.n)));
        std::vector<long double> y(size_t(c.n)), avaliando(size_t(c.k));
        for (int i = 0; i < c.n; ++i) {
            long double s = 2;
            for (int j = 0; j < c.k; ++j) {
                // Regressors lie between 1 and 10, so logarithms and reciprocals are defined.
                // Rounding comes before the sum, so y is built from the same values the sheet
                // receives.
                xs[size_t(j)][size_t(i)] = centesimos(1 + 9 * aleatorio());
                s += (j + 1) * 0.3L * xs[size_t(j)][size_t(i)];
            }
            s += 0.2L * (aleatorio() - 0.5L);
            // In the logarithmic case s runs from about 2.8 to 11.1, so y goes from about 2 to 16
            // and its logarithm is close to linear in the regressors.
            y[size_t(i)] = centesimos(c.logaritmica ? std::exp(s / 4) : s);
        }
        // The property takes 5, 6 and 7, inside the range the regressors are drawn from.
        for (int j = 0; j < c.k; ++j) avaliando[size_t(j)] = 5 + j;
        const QString entrada = gravaAmostra(QStringLiteral("amostra.Qv3"), xs, y, avaliando);
        const QString saida = pasta.filePath(QStringLiteral("saida.Qv3"));
        const tResultadoDaElaboracao r = ElaboraLaudoDoArquivo(entrada, saida, 1, estado);
        ASSERT_TRUE(r.Erro.isEmpty()) << r.Erro.toStdString() << Textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.Modelo, 1);
        EXPECT_EQ(r.Laudo, QStringLiteral("Laudo 1"));
        EXPECT_FALSE(r.Itens.isEmpty());
        // Both lists have k + 1 entries, but index 0 differs: in Termos it is the dependent, in
        // Coeficientes the intercept. From index 1 on they match.
        ASSERT_EQ(r.Termos.size(), c.k + 1);
        ASSERT_EQ(r.Coeficientes.size(), c.k + 1);
        // The dependent comes first; the regressors follow in column order.
        const int codigoY = r.Termos[0].second;
        std::vector<long double> ty(size_t(c.n));
        for (int i = 0; i < c.n; ++i) ty[size_t(i)] = Transforma(codigoY, y[size_t(i)]);
        std::vector<std::vector<long double>> tx;
        long double previsto = 0;
        for (int t = 1; t <= c.k; ++t) {
            // A term pairs a sheet column, counted from 1, with a transformation code, hence the -
            // 1 when reading xs.
            const int coluna = r.Termos[t].first, codigo = r.Termos[t].second;
            std::vector<long double> col(size_t(c.n));
            for (int i = 0; i < c.n; ++i) col[size_t(i)] = Transforma(codigo, xs[size_t(coluna - 1)][size_t(i)]);
            tx.push_back(col);
        }
        const std::vector<long double> b = minimosQuadrados(tx, ty);
        // The prediction is summed on the transformed scale of Y; TransformaInversa brings it back
        // to Y's own unit before it is compared with the report's value.
        previsto = b[0];
        for (int t = 1; t <= c.k; ++t)
            previsto += b[size_t(t)] * Transforma(r.Termos[t].second, avaliando[size_t(r.Termos[t].first - 1)]);
        for (int t = 0; t <= c.k; ++t)
            EXPECT_TRUE(proximos(r.Coeficientes[t], b[size_t(t)]))
                << t << " " << double(r.Coeficientes[t]) << " " << double(b[size_t(t)]) << " col " << r.Termos[t].first
                << " cod " << r.Termos[t].second;
        ASSERT_TRUE(r.ValorValido);
        EXPECT_TRUE(proximos(r.Valor, TransformaInversa(codigoY, previsto)))
            << double(r.Valor) << " " << double(TransformaInversa(codigoY, previsto));

        // Read back: the new report is there, whole, beside the sheet and its search.
        TGridOrvanDados g;
        // The reader receives only a pointer and no length, so the buffer must already have its
        // full size.
        QByteArray bloco(TamanhoDoBlocoDaPesquisa, '\0');
        TListaDeLaudos laudos;
        TEditorEmMemoria resumo, rodape, cabecalho;
        QString notas;
        int ativo = 0;
        tAvaliando propriedade;
        ASSERT_TRUE(LeArquivoDeDados(&g, reinterpret_cast<uint8_t*>(bloco.data()), saida, ativo, &laudos, &resumo,
                                     &rodape, &cabecalho, notas, propriedade, &modo));
        // Every case writes to the same output name, so a count of one also shows that a report
        // from the previous case did not stay in the file.
        ASSERT_EQ(laudos.size(), 1);
        // Takes ownership before the next ASSERT, which could leave the test early and leak the
        // report.
        std::unique_ptr<TLaudoDoArquivo> dono(laudos[0].laudo);
        EXPECT_EQ(laudos[0].nome, QStringLiteral("Laudo 1"));
        auto* lido = dynamic_cast<TLaudoDeDocumento*>(laudos[0].laudo);
        ASSERT_NE(lido, nullptr);
        EXPECT_TRUE(lido->Elaborado);
        EXPECT_EQ(TiposDosItensEscritos(lido->Documento), r.Itens);
        // Samples fill rows 1 to n below the header, so the last used row equals n.
        EXPECT_EQ(g.UltimaLinhaUsada(), c.n);
    }
}

// A file that cannot be read or whose sample gives no model reports why, and writes nothing.
TEST_F(Estrada, FalhasNaoGravamNada) {
    const QString saida = pasta.filePath(QStringLiteral("saida.Qv3"));
    EXPECT_EQ(ElaboraLaudoDoArquivo(pasta.filePath(QStringLiteral("nao-existe.Qv3")), saida, 1, estado).Erro,
              QStringLiteral("arquivo"));
    const QString entrada = gravaAmostra(QStringLiteral("pequena.Qv3"), {{1, 2, 3, 4, 5}}, {2, 4, 6.5L, 8, 10}, {3});
    // This file can be read, so the failure comes from the model step: five rows, one regressor
    // and model 51 requested, where the other test asks for 1.
    EXPECT_EQ(ElaboraLaudoDoArquivo(entrada, saida, 51, estado).Erro, QStringLiteral("modelo"));
    // Checked after both calls, which share the output path, so it covers the two failures at
    // once.
    EXPECT_FALSE(QFile::exists(saida));
}
