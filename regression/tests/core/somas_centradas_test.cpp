// R, adjusted R² and F of samples whose dependent varies little around a large mean, against references computed
// apart (data/somas_centradas_referencias.py: exact rational arithmetic on the same values, logarithms and
// inverses to 70 digits; data/somas_centradas_lm.R: R's lm, which in double precision carries 8 to 10 digits on
// these samples). The samples hold values exact in binary, so the system reads the very data of the references.
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "regression/core/SistemaDaPesquisa.h"
#include "regression/tests/GradeMemoriaDaPesquisa.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <map>
#include <memory>

namespace {

long double digitos(long double obtido, long double referencia) {
    if (obtido == referencia) return 30;
    return -std::log10(std::fabs(obtido - referencia) / std::fabs(referencia));
}

QStringList linhasDe(const QString& arquivo) {
    QFile f(QStringLiteral(ORVAN_DADOS_TESTE "/") + arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!linhas.isEmpty()) linhas.removeFirst();
    return linhas;
}

// The sample as the sheet gives it: column 1 the dependent.
GradeMemoria amostra(const QString& nome) {
    QFile f(QStringLiteral(ORVAN_DADOS_TESTE "/") + nome + QStringLiteral(".csv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    GradeMemoria g;
    g.nomes = linhas[0].trimmed().split(QLatin1Char(';'));
    g.celulas.assign(size_t(g.nomes.size()), {});
    g.variaveis.assign(size_t(g.nomes.size()), GradeMemoria::Variavel{});
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(QLatin1Char(';'));
        for (qsizetype c = 0; c < g.nomes.size(); ++c) g.celulas[size_t(c)].push_back(campos[c]);
    }
    g.estados.assign(size_t(linhas.size() - 1), GradeMemoria::Estado{});
    g.variaveis[0].dependente = true;
    return g;
}

std::vector<int> codigosDe(const QString& texto) {
    std::vector<int> c;
    for (const QString& p : texto.split(QLatin1Char(','))) c.push_back(p.toInt());
    return c;
}

long double real(const QString& texto) {
    long double v = 0;
    EXPECT_TRUE(GradeMemoria::leNumero(texto, v)) << texto.toStdString();
    return v;
}

// Fits the model of the codes (one per column, 0 leaves the column out) through the system's own road.
void ajusta(TSistema& s, const std::vector<int>& codigos) {
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    int j = 0;
    for (size_t c = 0; c < codigos.size(); ++c) {
        if (codigos[c] == 0) continue;
        ++j;
        s.Modelo.Colunas[j] = uint16_t(c + 1);
        s.Modelo.Transformacoes[j] = uint8_t(codigos[c]);
    }
    s.Modelo.Colunas[j + 1] = 0;
    ASSERT_TRUE(s.MontaEquacoesNormais(false));
    ASSERT_TRUE(s.ResolveEquacoesNormais());
    ASSERT_TRUE(s.CalculaEstatisticas());
}

// The digits each sample's values allow. The prices are integers near 1e9, exact in extended precision, and the
// models of their logarithms or inverses keep what those transformed values carry of their variation, 11 to 13
// digits; near 1000 with a spread of 1e-7 the logarithm keeps about 8. R's lm, in double precision, carries
// about 8 on the prices.
const std::map<QString, long double> Exigidos{{QStringLiteral("Precos1e9/exata"), 10.5L},
                                              {QStringLiteral("Valores1000/exata"), 7.5L},
                                              {QStringLiteral("Precos1e9/lm"), 7.5L}};

TEST(SomasCentradas, RR2AjustadoEFConferemComReferenciasIndependentes) {
    std::map<QString, GradeMemoria> amostras;
    for (const QString& nome : {QStringLiteral("Precos1e9"), QStringLiteral("Valores1000")})
        amostras.emplace(nome, amostra(nome));
    int casos = 0;
    for (const QString& linha : linhasDe(QStringLiteral("SomasCentradas-referencias.csv"))) {
        const QStringList p = linha.trimmed().split(QLatin1Char(';'));
        ASSERT_EQ(p.size(), 6);
        SCOPED_TRACE((p[0] + QLatin1Char(' ') + p[1] + QLatin1Char(' ') + p[2]).toStdString());
        const long double exigido = Exigidos.at(p[0] + QLatin1Char('/') + p[2]);
        const tRegCriterios criterios = CriteriosIniciais();
        TSistema s(&amostras.at(p[0]), nullptr, criterios);
        ajusta(s, codigosDe(p[1]));
        EXPECT_GE(digitos(s.R, real(p[3])), exigido) << "R";
        EXPECT_GE(digitos(s.R2Ajustado(), real(p[4])), exigido) << "R² ajustado";
        EXPECT_GE(digitos(s.FCalculado, real(p[5])), exigido) << "F";
        ++casos;
    }
    EXPECT_EQ(casos, 19);
}

struct Busca {
    // The criteria the search filters with and where it notes the chosen model: the search's own.
    tEstadoDaRegressao estado;
    explicit Busca(const QString& nome) : memoria(amostra(nome)) {
        sistema = std::make_unique<TSistema>(&memoria, nullptr, estado.CriteriosAtivos);
        adaptador = std::make_unique<TSistemaDaPesquisa>(*sistema, true);
        grade = std::make_unique<GradeMemoriaDaPesquisa>(memoria);
        pesquisa = std::make_unique<TPesquisa>(grade.get(), adaptador.get(), estado);
        pesquisa->Modalidade = [] { return 0; };
        pesquisa->Mensagem = [this](const MensagemDaPesquisa& m) {
            mensagens.push_back(m);
            return 1;
        };
        pesquisa->CriaJanelaDeProgresso = &JanelaDeProgressoMuda::Cria;
        pesquisa->TipoDePesquisa = 1;
        pesquisa->DefineMascarasPeloTipo(grade.get());
    }
    GradeMemoria memoria;
    std::unique_ptr<TSistema> sistema;
    std::unique_ptr<TSistemaDaPesquisa> adaptador;
    std::unique_ptr<GradeMemoriaDaPesquisa> grade;
    std::unique_ptr<TPesquisa> pesquisa;
    std::vector<MensagemDaPesquisa> mensagens;
};

// The standard search over the prices near 1e9 (x, ln x and 1/x of each variable) keeps the fifty best models
// of the exact computation in their order, on one thread and on several: the candidates' R differ from their
// neighbours' by 1e-10 of their value, so the order holds only when R keeps ten digits.
TEST(SomasCentradas, PesquisaOrdenaComoAsReferenciasEMantemOsCandidatosDeLnY) {
    const QStringList melhores = linhasDe(QStringLiteral("Precos1e9-melhores.csv"));
    ASSERT_EQ(melhores.size(), 50);
    for (int nucleos : {1, 3}) {
        SCOPED_TRACE(nucleos);
        Busca b(QStringLiteral("Precos1e9"));
        b.pesquisa->NucleosDeCalculo = nucleos;
        ASSERT_TRUE(b.pesquisa->Executa());
        // Three codes of the dependent times four of each of three regressors; those without a regressor have
        // no model in the inferential mode, and every other one can be computed, ln Y among them.
        EXPECT_EQ(b.pesquisa->ModelosTestados, 192);
        EXPECT_EQ(b.pesquisa->ModelosViaveis, 189);
        ASSERT_EQ(b.pesquisa->NumeroDeModelos, 50);
        for (int p = 0; p < 50; ++p) {
            const QStringList campos = melhores[p].trimmed().split(QLatin1Char(';'));
            const RegistroDeModelo& m = b.pesquisa->Modelos[size_t(p)];
            QStringList codigos;
            for (int c = 0; c < 4; ++c) codigos << QString::number(m.Codigos[size_t(c)]);
            EXPECT_EQ(codigos.join(QLatin1Char(',')), campos[1]) << "posição " << p + 1;
            EXPECT_GE(digitos(m.R, real(campos[2])), 10) << "posição " << p + 1;
        }
    }
    // Near 1000 with a spread of 1e-7 the logarithm of the dependent keeps its candidates too.
    Busca mil(QStringLiteral("Valores1000"));
    ASSERT_TRUE(mil.pesquisa->Executa());
    EXPECT_EQ(mil.pesquisa->ModelosTestados, 48);
    EXPECT_EQ(mil.pesquisa->ModelosViaveis, 45);
}

} // namespace

namespace {
// The centred sums of products the report items read (standard deviations, partial correlations) keep their
// digits too: against exact integer arithmetic on the prices near 1e9 and their integer regressors.
TEST(SomasCentradas, SomasDosProdutosCentradosConferemComAritmeticaExata) {
    GradeMemoria g = amostra(QStringLiteral("Precos1e9"));
    const tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    ajusta(s, {1, 1, 1, 1});
    const int n = s.NumeroDeAmostragens;
    std::vector<std::vector<__int128>> v(4);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < n; ++r) v[size_t(c)].push_back(g.celulas[size_t(c)][size_t(r)].toLongLong());
    for (int a = 1; a <= 4; ++a)
        for (int b = a; b <= 4; ++b) {
            SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b));
            __int128 sa = 0, sb = 0, sab = 0;
            for (int r = 0; r < n; ++r) {
                sa += v[size_t(a - 1)][size_t(r)];
                sb += v[size_t(b - 1)][size_t(r)];
                sab += v[size_t(a - 1)][size_t(r)] * v[size_t(b - 1)][size_t(r)];
            }
            const long double exata = static_cast<long double>(n * sab - sa * sb);
            EXPECT_GE(digitos(s.SomaDosProdutosCentrados(a, b), exata), 17);
            if (a == b) {
                EXPECT_GE(digitos(s.DesvioPadrao(a), std::sqrt(exata / (n * (n - 1.0L)))), 17);
            }
        }
}
} // namespace
