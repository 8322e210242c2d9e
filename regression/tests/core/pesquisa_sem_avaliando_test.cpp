// The fit of a model owes nothing to the property under appraisal: a search run before the property is given
// stores the same residual variance, coefficients and statistics as one run after, and the mean and mode formulas
// of the best-models window read the same constants. The estimate for a property without data raises a math error
// (ln 0, 1/0), which must stay the estimate's.
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/PesquisaDeTeste.h"

#include "base/core/Conversoes.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>

namespace {

// Significant digits of agreement with a reference.
long double digitos(long double obtido, long double referencia) {
    if (obtido == referencia) return 30;
    if (referencia == 0) return -std::log10(std::fabs(obtido));
    const long double d = -std::log10(std::fabs(obtido - referencia) / std::fabs(referencia));
    return std::isnan(d) ? -30 : d;
}

// Independent least squares: modified Gram-Schmidt on the design matrix (no normal equations), in extended
// precision. The covariance of the coefficients from the triangular factor: (XᵀX)⁻¹ = R⁻¹R⁻ᵀ.
struct MinimosQuadradosMGS {
    std::vector<long double> b, ep;
    long double s2 = 0;
    MinimosQuadradosMGS(std::vector<std::vector<long double>> q, std::vector<long double> y) {
        const size_t k = q.size(), n = y.size();
        std::vector<std::vector<long double>> R(k, std::vector<long double>(k, 0));
        for (size_t j = 0; j < k; ++j) {
            long double norma = 0;
            for (long double v : q[j]) norma += v * v;
            R[j][j] = std::sqrt(norma);
            for (long double& v : q[j]) v /= R[j][j];
            for (size_t l = j + 1; l < k; ++l) {
                long double p = 0;
                for (size_t i = 0; i < n; ++i) p += q[j][i] * q[l][i];
                R[j][l] = p;
                for (size_t i = 0; i < n; ++i) q[l][i] -= p * q[j][i];
            }
        }
        // Qᵀy with the residual left in y, column by column as the factor was made.
        std::vector<long double> qy(k);
        for (size_t j = 0; j < k; ++j) {
            long double p = 0;
            for (size_t i = 0; i < n; ++i) p += q[j][i] * y[i];
            qy[j] = p;
            for (size_t i = 0; i < n; ++i) y[i] -= p * q[j][i];
        }
        b.assign(k, 0);
        for (size_t j = k; j-- > 0;) {
            long double s = qy[j];
            for (size_t l = j + 1; l < k; ++l) s -= R[j][l] * b[l];
            b[j] = s / R[j][j];
        }
        long double sqr = 0;
        for (long double e : y) sqr += e * e;
        s2 = sqr / static_cast<long double>(n - k);
        // R⁻¹, upper triangular.
        std::vector<std::vector<long double>> Ri(k, std::vector<long double>(k, 0));
        for (size_t c = 0; c < k; ++c)
            for (size_t j = c + 1; j-- > 0;) {
                long double s = j == c ? 1 : 0;
                for (size_t l = j + 1; l <= c; ++l) s -= R[j][l] * Ri[l][c];
                Ri[j][c] = s / R[j][j];
            }
        ep.assign(k, 0);
        for (size_t j = 0; j < k; ++j) {
            long double d = 0;
            for (size_t c = j; c < k; ++c) d += Ri[j][c] * Ri[j][c];
            ep[j] = std::sqrt(s2 * d);
        }
    }
};

struct Caso {
    const char* nome;
    // Codes of Valor, X1, X2, X3; the property's blank values make ln and 1/x of a regressor fail.
    std::array<int, 4> codigos;
};
const Caso casos[] = {
    {"ln Y", {2, 2, 1, 8}},
    {"Y", {1, 1, 2, 8}},
    {"1/Y", {8, 1, 2, 1}},
};

// The reference fit of a case over the generated sample.
MinimosQuadradosMGS referencia(const PesquisaDeTeste& t, const Caso& caso) {
    const int n = t.memoria.UltimaLinhaUsada();
    std::vector<std::vector<long double>> X(1, std::vector<long double>(size_t(n), 1));
    std::vector<long double> y(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) y[size_t(i - 1)] = Transforma(caso.codigos[0], t.memoria.ValorDaCelula(1, i));
    for (int c = 2; c <= 4; ++c) {
        std::vector<long double> x(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i)
            x[size_t(i - 1)] = Transforma(caso.codigos[size_t(c - 1)], t.memoria.ValorDaCelula(c, i));
        X.push_back(std::move(x));
    }
    LimpaErroMatematico();
    return MinimosQuadradosMGS(X, y);
}

// The search of the one model of a case.
void pesquisaOModelo(PesquisaDeTeste& t, const Caso& caso) {
    for (int c = 1; c <= 4; ++c) t.grade->DefineMascara(c, 1u << caso.codigos[size_t(c - 1)]);
    ASSERT_TRUE(t.Executa(0));
    ASSERT_EQ(t.pesquisa->NumeroDeModelos, 1);
}

// The constant of a numeric formula, as the model panel writes it: the text between " = " and the first term.
long double constanteDaFormula(const QString& formula) {
    QString t = formula.mid(formula.indexOf(QStringLiteral(" = ")) + 3);
    qsizetype fim = -1;
    for (const QString& sinal : {QStringLiteral(" + "), QStringLiteral(" - ")}) {
        const qsizetype p = t.indexOf(sinal, 1);
        if (p > 0 && (fim < 0 || p < fim)) fim = p;
    }
    t = t.left(fim).trimmed();
    t.remove(SeparadorMilhar());
    t.replace(TextoExpoente(), QStringLiteral("e"));
    t.replace(SeparadorDecimal(), u'.');
    const QByteArray b = t.toLatin1();
    long double v = NAN;
    const auto r = std::from_chars(b.constData(), b.constData() + b.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == b.constData() + b.size()) << formula.toStdString();
    return v;
}

TEST(PesquisaSemAvaliando, VarianciaEConstantesDaMediaEDaModaSaoAsDoAjuste) {
    tFormatoDoRelatorio formato;
    formato.Digitos = 15;
    formato.Decimais = 15;
    formato.NaoLimitarDecimais = true;
    for (const Caso& caso : casos)
        for (int nucleos : {1, 3}) {
            PesquisaDeTeste com(7, 30, 3, true), sem(7, 30, 3, false);
            const MinimosQuadradosMGS ref = referencia(com, caso);
            const long double b0 = ref.b[0];
            for (PesquisaDeTeste* t : {&com, &sem}) {
                SCOPED_TRACE(testing::Message() << caso.nome << ", " << nucleos << " núcleo(s), "
                                                << (t == &com ? "com" : "sem") << " dados do avaliando");
                t->pesquisa->NucleosDeCalculo = nucleos;
                pesquisaOModelo(*t, caso);
                const RegistroDeModelo& m = t->pesquisa->Modelos[0];
                EXPECT_GE(digitos(m.Variancia, ref.s2), 9) << double(m.Variancia) << " / " << double(ref.s2);
                for (size_t j = 0; j < ref.b.size(); ++j) EXPECT_GE(digitos(m.Coeficientes[j], ref.b[j]), 9) << j;
                const QString media = FormulaDoModelo(*t->pesquisa, 1, 1, true, formato);
                const QString moda = FormulaDoModelo(*t->pesquisa, 1, 2, true, formato);
                // The mean and the mode move the constant of a dependent under the logarithm only.
                const bool ln = caso.codigos[0] == 2;
                EXPECT_GE(digitos(constanteDaFormula(media), b0 + (ln ? ref.s2 / 2 : 0)), 9) << media.toStdString();
                EXPECT_GE(digitos(constanteDaFormula(moda), b0 - (ln ? ref.s2 : 0)), 9) << moda.toStdString();
            }
            // Every figure of the record that does not need the property is the same, digit for digit.
            const RegistroDeModelo &a = com.pesquisa->Modelos[0], &b = sem.pesquisa->Modelos[0];
            SCOPED_TRACE(testing::Message() << caso.nome << ", " << nucleos << " núcleo(s)");
            EXPECT_EQ(a.Codigos, b.Codigos);
            EXPECT_EQ(a.R, b.R);
            EXPECT_EQ(a.F, b.F);
            EXPECT_EQ(a.FCritico, b.FCritico);
            EXPECT_EQ(a.R2Ajustado, b.R2Ajustado);
            EXPECT_EQ(a.Variancia, b.Variancia);
            for (size_t j = 0; j < ref.b.size(); ++j) EXPECT_EQ(a.Coeficientes[j], b.Coeficientes[j]) << j;
        }
}

// What the program computes after an estimate for a property without data: the report's residuals and leverages,
// the regressors that pass, the standard errors, the estimate of a sample element and the estimates by the mean
// and the mode, whose shift is the residual variance under the logarithm.
TEST(PesquisaSemAvaliando, EstimativaQueFalhaNaoAlteraOAjusteNemAsEstimativasSeguintes) {
    struct Estimativa {
        const char* nome;
        long double (*calcula)(TSistema&);
    };
    const Estimativa estimativas[] = {
        {"valor pela média", [](TSistema& s) { return s.ValorEstimadoMedia(PosicaoDoAvaliando); }},
        {"limite inferior pela mediana",
         [](TSistema& s) { return s.LimiteInferiorMediana(PosicaoDoAvaliando, s.Criterios().ctve); }},
        {"precisão pela moda", [](TSistema& s) { return s.AmplitudeRelativaModa(); }},
    };
    for (const Caso& caso : casos)
        for (const Estimativa& e : estimativas) {
            SCOPED_TRACE(testing::Message() << caso.nome << ", " << e.nome);
            PesquisaDeTeste t(7, 30, 3, false);
            const MinimosQuadradosMGS ref = referencia(t, caso);
            TSistema& s = *t.sistema;
            ASSERT_TRUE(s.LeDadosDaPlanilha());
            for (int j = 1; j <= 4; ++j) {
                s.Modelo.Colunas[j] = uint16_t(j);
                s.Modelo.Transformacoes[j] = uint8_t(caso.codigos[size_t(j - 1)]);
            }
            s.Modelo.Colunas[5] = 0;
            ASSERT_TRUE(s.MontaEquacoesNormais(true) && s.ResolveEquacoesNormais() && s.CalculaEstatisticas());
            s.InverteMatriz();
            s.CalculaResiduos();
            s.OrdenaResiduos();
            s.CalculaAlavancagens();
            const int aprovados = s.RegressoresSignificativos(s.Criterios().strb);
            std::vector<long double> alavancagens(s.Alavancagens.Valores, s.Alavancagens.Valores + 30);
            LimpaErroMatematico();
            const long double mediaDoElemento = s.ValorEstimadoMedia(1), modaDoElemento = s.ValorEstimadoModa(1);

            e.calcula(s);
            ASSERT_NE(ErroMatematico, 0) << "the property's blank values are outside the model's transformations";
            // The error stays for whoever asked for the estimate; the computations after it are their own.
            s.InverteMatriz();
            s.CalculaResiduos();
            s.OrdenaResiduos();
            s.CalculaAlavancagens();
            EXPECT_GE(digitos(s.Variancia(), ref.s2), 9) << double(s.Variancia());
            for (int j = 1; j <= 4; ++j)
                EXPECT_GE(digitos(std::sqrt(s.Covariancia(j, j)), ref.ep[size_t(j - 1)]), 9) << j;
            for (int i = 1; i <= 30; ++i) EXPECT_EQ(s.Alavancagens[i], alavancagens[size_t(i - 1)]) << i;
            EXPECT_EQ(s.RegressoresSignificativos(s.Criterios().strb), aprovados);
            // The sample's first element: the fitted value from the reference, shifted as each statistic asks.
            long double ajustado = ref.b[0];
            for (int j = 2; j <= 4; ++j)
                ajustado +=
                    ref.b[size_t(j - 1)] * Transforma(caso.codigos[size_t(j - 1)], t.memoria.ValorDaCelula(j, 1));
            EXPECT_GE(digitos(s.EstimativaTransformada(1), ajustado), 9);
            const long double s2 = caso.codigos[0] == 2 ? ref.s2 : 0;
            EXPECT_GE(digitos(s.ValorEstimadoMedia(1), TransformaInversa(caso.codigos[0], ajustado + s2 / 2)), 9);
            EXPECT_GE(digitos(s.ValorEstimadoModa(1), TransformaInversa(caso.codigos[0], ajustado - s2)), 9);
            EXPECT_EQ(s.ValorEstimadoMedia(1), mediaDoElemento);
            EXPECT_EQ(s.ValorEstimadoModa(1), modaDoElemento);
        }
}

} // namespace
