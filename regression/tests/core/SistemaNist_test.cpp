// Certified reference fits (the linear-regression reference data sets published for checking least-squares
// software): the system must reach them through its own road, the uncentred normal equations in extended
// precision without pivoting.
#include "regression/core/Qv_Significancias.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/GradeMemoria.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

namespace {

// The bar: at least this many significant digits where the method allows.
constexpr long double DigitosExigidos = 9;

long double digitos(long double obtido, long double certificado) {
    if (obtido == certificado) return 30;
    if (certificado == 0) return -std::log10(std::fabs(obtido));
    return -std::log10(std::fabs(obtido - certificado) / std::fabs(certificado));
}

GradeMemoria leCsv(const QString& caminho) {
    GradeMemoria g;
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList nomes = linhas[0].trimmed().split(QLatin1Char(';'));
    std::vector<std::vector<long double>> colunas(nomes.size());
    for (int i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(QLatin1Char(';'));
        for (int c = 0; c < nomes.size(); ++c) {
            long double v = 0;
            GradeMemoria::leNumero(campos[c], v);
            colunas[c].push_back(v);
        }
    }
    g.defineColunas(nomes, colunas);
    g.variaveis[0].dependente = true;
    return g;
}

struct Certificado {
    std::vector<long double> b, ep;
    long double r2, F, desvioResidual;
};

void confere(GradeMemoria& g, const Certificado& cert, long double digitosB, long double digitosEp,
             std::vector<int> codigos = {}) {
    const tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    const int k = static_cast<int>(cert.b.size());
    for (int j = 1; j <= k; ++j) {
        s.Modelo.Colunas[j] = static_cast<std::uint16_t>(j);
        s.Modelo.Transformacoes[j] = static_cast<std::uint8_t>(codigos.empty() ? 1 : codigos[j - 1]);
    }
    ASSERT_TRUE(s.MontaEquacoesNormais(true));
    ASSERT_TRUE(s.ResolveEquacoesNormais());
    s.CalculaEstatisticas();
    s.InverteMatriz();
    s.CalculaResiduos();
    const long double n = s.NumeroDeAmostragens;
    const long double s2 = n * s.VarianciaDosResiduos / (n - k);
    for (int j = 1; j <= k; ++j) {
        EXPECT_GE(digitos(s.Modelo.Coeficientes[j], cert.b[j - 1]), digitosB) << "b" << j;
        if (cert.ep[j - 1] != 0) {
            EXPECT_GE(digitos(std::sqrt(s2 * s.InversaXtX(j, j)), cert.ep[j - 1]), digitosEp) << "ep" << j;
        }
    }
    if (cert.r2 != 1) {
        EXPECT_GE(digitos(s.R * s.R, cert.r2), digitosB);
        if (!std::isnan(cert.F)) {
            EXPECT_GE(digitos(s.FCalculado, cert.F), digitosB);
        }
        EXPECT_GE(digitos(std::sqrt(s2), cert.desvioResidual), digitosEp);
    } else {
        EXPECT_GE(digitos(s.R * s.R, 1), digitosB);
    }
}

TEST(SistemaReferenciasCertificadas, Longley) {
    GradeMemoria g = leCsv(QStringLiteral(ORVAN_DADOS_TESTE "/Longley.csv"));
    const Certificado cert{{-3482258.63459582L, 15.0618722713733L, -0.358191792925910E-01L, -2.02022980381683L,
                            -1.03322686717359L, -0.511041056535807E-01L, 1829.15146461355L},
                           {890420.383607373L, 84.9149257747669L, 0.334910077722432E-01L, 0.488399681651699L,
                            0.214274163161675L, 0.226073200069370L, 455.478499142212L},
                           0.995479004577296L,
                           330.285339234588L,
                           304.854073561965L};
    confere(g, cert, DigitosExigidos, DigitosExigidos);
}

// The Wampler sets 1 and 2 are defined by a formula: y is a fifth-degree polynomial of x = 0..20 with known
// coefficients and no error, so the certified coefficients are the polynomial's own and the residuals are zero.
GradeMemoria wampler(long double base) {
    std::vector<std::vector<long double>> col(6);
    for (int x = 0; x <= 20; ++x) {
        long double y = 0, p = 1, cb = 1;
        for (int e = 0; e <= 5; ++e) {
            y += cb * p;
            if (e >= 1) col[e].push_back(p);
            p *= x;
            cb *= base;
        }
        col[0].push_back(y);
    }
    GradeMemoria g;
    g.defineColunas({"y", "x", "x2", "x3", "x4", "x5"}, col);
    g.variaveis[0].dependente = true;
    return g;
}

TEST(SistemaReferenciasCertificadas, Wampler1e2) {
    GradeMemoria w1 = wampler(1);
    confere(w1, {{1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, 1, 0, 0}, DigitosExigidos, 0);
    GradeMemoria w2 = wampler(0.1L);
    confere(w2, {{1, 0.1L, 0.01L, 0.001L, 0.0001L, 0.00001L}, {0, 0, 0, 0, 0, 0}, 1, 0, 0}, DigitosExigidos, 0);
}

} // namespace

namespace {
TEST(SistemaReferenciasCertificadas, Norris) {
    GradeMemoria g = leCsv(QStringLiteral(ORVAN_DADOS_TESTE "/Norris.csv"));
    confere(g,
            {{-0.262323073774029L, 1.00211681802045L},
             {0.232818234301152L, 0.429796848199937E-03L},
             0.999993745883712L,
             5436385.54079785L,
             0.884796396144373L},
            DigitosExigidos, DigitosExigidos);
}
} // namespace

namespace {
// Quadratic in x through the transformation x² of a second copy of the column.
TEST(SistemaReferenciasCertificadas, Pontius) {
    GradeMemoria g = leCsv(QStringLiteral(ORVAN_DADOS_TESTE "/Pontius.csv"));
    confere(g,
            {{0.673565789473684E-03L, 0.732059160401003E-06L, -0.316081871345029E-14L},
             {0.107938612033077E-03L, 0.157817399981659E-09L, 0.486652849992036E-16L},
             0.999999900178537L,
             NAN,
             0.205177424076185E-03L},
            DigitosExigidos, DigitosExigidos, {1, 1, 4});
}
} // namespace

namespace {
// Tenth-degree polynomial (the powers of x are columns of the sample: the transformations stop at the cube). Its
// normal matrix is conditioned far beyond what uncentred normal equations without pivoting can carry even in
// extended precision, so the certified values are out of reach by this road; what the fit must still do is end
// with finite numbers or a declared failure, never a crash or a non-finite statistic.
TEST(SistemaReferenciasCertificadas, FilipTerminaSemValoresNaoFinitos) {
    GradeMemoria base = leCsv(QStringLiteral(ORVAN_DADOS_TESTE "/Filip.csv"));
    std::vector<std::vector<long double>> colunas(11);
    QStringList nomes{"y"};
    for (size_t r = 0; r < base.celulas[0].size(); ++r) {
        long double y = 0, x = 0;
        GradeMemoria::leNumero(base.celulas[0][r], y);
        GradeMemoria::leNumero(base.celulas[1][r], x);
        colunas[0].push_back(y);
        long double p = 1;
        for (int e = 1; e <= 10; ++e) {
            p *= x;
            colunas[e].push_back(p);
        }
    }
    for (int e = 1; e <= 10; ++e) nomes << QString("x%1").arg(e);
    GradeMemoria g;
    g.defineColunas(nomes, colunas);
    g.variaveis[0].dependente = true;
    const tRegCriterios criterios = CriteriosIniciais();
    TSistema s(&g, nullptr, criterios);
    ASSERT_TRUE(s.LeDadosDaPlanilha());
    for (int j = 1; j <= 11; ++j) {
        s.Modelo.Colunas[j] = static_cast<std::uint16_t>(j);
        s.Modelo.Transformacoes[j] = 1;
    }
    ASSERT_TRUE(s.MontaEquacoesNormais(true));
    if (s.ResolveEquacoesNormais()) {
        for (int j = 1; j <= 11; ++j) EXPECT_TRUE(std::isfinite(s.Modelo.Coeficientes[j]));
        s.CalculaEstatisticas();
        for (long double v : {s.R, s.FCalculado, s.FCritico, s.VarianciaResidualN}) EXPECT_TRUE(std::isfinite(v));
    }
}
} // namespace
