// The tests' own reading of a project file, over an example sheet of the installation medium: it must give back the
// names and values of the text the sheet was made from, or the sequence tests that rely on it compare nothing.
#include "statistics_app/tests/ui/BytesDoProjeto.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cmath>

using orvanteste::LeBytesDoProjeto;

namespace {

QByteArray conteudo(const QString& Nome) {
    QFile f(Nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Every variable and cell of each example against its text source (";" between fields, names on the first line, the
// comma as the decimal mark): regression sheets explain their last column, the factor sheet appraises its first.
TEST(BytesDoProjeto, ExemplosInstaladosTemOsDadosDoTextoDeOrigem) {
    const struct {
        const char* nome;
        int dependente;
    } casos[] = {
        {"Terrenos - regressão", -1}, {"Apartamentos - regressão", -1}, {"Terrenos - fatores de homogeneização", 0}};
    for (const auto& caso : casos) {
        const QString nome = QString::fromUtf8(caso.nome);
        SCOPED_TRACE(caso.nome);
        const QStringList texto =
            QString::fromUtf8(conteudo(QStringLiteral(ORVAN_FONTES_DE_EXEMPLO "/") + nome + QStringLiteral(".csv")))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GT(texto.size(), 2);
        const QByteArray bytes =
            conteudo(QStringLiteral(ORVAN_PLANILHAS_DE_EXEMPLO "/") + nome + QStringLiteral(".Qv3"));
        const auto p = LeBytesDoProjeto(bytes);
        ASSERT_TRUE(p.Erro.isEmpty()) << p.Erro.toStdString();
        const QStringList nomes = texto[0].trimmed().split(QLatin1Char(';'));
        ASSERT_EQ(p.Variaveis.size(), size_t(nomes.size()));
        const int linhas = int(texto.size()) - 1;
        ASSERT_EQ(p.NumerosDasLinhas.size(), size_t(linhas));
        const int dependente = caso.dependente < 0 ? int(nomes.size()) - 1 : caso.dependente;
        for (int c = 0; c < nomes.size(); ++c) {
            const auto& v = p.Variaveis[size_t(c)];
            EXPECT_EQ(v.Nome.toStdString(), nomes[c].toStdString());
            EXPECT_EQ(v.Tipo, 0) << "numeric";
            EXPECT_EQ(v.Usada, 1);
            EXPECT_EQ(v.Dependente, c == dependente ? 1 : 0) << v.Nome.toStdString();
            ASSERT_EQ(v.Valores.size(), size_t(linhas));
            int casas = 0;
            for (int r = 0; r < linhas; ++r) {
                const QString celula = texto[r + 1].trimmed().split(QLatin1Char(';')).value(c);
                if (celula.contains(QLatin1Char(',')))
                    casas = std::max(casas, int(celula.size() - celula.indexOf(QLatin1Char(',')) - 1));
                bool ok = false;
                const double esperado = QString(celula).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                ASSERT_TRUE(ok) << celula.toStdString();
                ASSERT_TRUE(v.Valores[size_t(r)].has_value()) << "row " << r + 1;
                // The 6-byte real keeps 40 bits.
                EXPECT_NEAR(*v.Valores[size_t(r)], esperado, std::abs(esperado) * 0x1p-39)
                    << v.Nome.toStdString() << ", row " << r + 1;
            }
            EXPECT_EQ(v.CasasDecimais, casas) << v.Nome.toStdString();
        }
        for (int r = 0; r < linhas; ++r) {
            EXPECT_EQ(p.NumerosDasLinhas[size_t(r)], r + 1);
            EXPECT_EQ(p.LinhasNaoUsadas[size_t(r)], 0);
        }
        EXPECT_EQ(p.Modo, caso.dependente < 0 ? 0xFF : 0xDD) << "the mode byte";
        EXPECT_TRUE(p.Laudos.empty());
        EXPECT_FALSE(p.TemPesquisa);
        EXPECT_TRUE(p.ResumoCurto.isEmpty());
        EXPECT_TRUE(p.Resumo.Documento.isEmpty());
    }
}

// A file cut anywhere is an error of the reading, never a shorter project taken as whole: the trailer and the
// offsets are checked against each other.
TEST(BytesDoProjeto, ArquivoCortadoEmQualquerPontoEErro) {
    const QByteArray bytes =
        conteudo(QStringLiteral(ORVAN_PLANILHAS_DE_EXEMPLO "/") + QStringLiteral("Terrenos - regressão.Qv3"));
    ASSERT_TRUE(LeBytesDoProjeto(bytes).Erro.isEmpty());
    for (qsizetype n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(LeBytesDoProjeto(bytes.left(n)).Erro.isEmpty()) << "cut at " << n;
}
