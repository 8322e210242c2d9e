// Models whose regressors are linearly dependent (a column constant in the sample, one column proportional to
// another under the same power or logarithm) and samples whose dependent never varies: neither is a model. The
// search skips them, counting them as not viable; a model chosen from the list or typed by hand is refused with a
// message that says why.
#include "regression/core/Matrizes.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/tests/PesquisaDeTeste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

constexpr int n = 20;

// Valor depends on X1 and X2; Constante is 5 in every row; Dobro is twice X1.
std::vector<std::vector<long double>> colunasDaAmostra() {
    std::vector<std::vector<long double>> c(5, std::vector<long double>(n));
    for (int i = 0; i < n; ++i) {
        const long double x1 = 10 + 1.7L * i + 0.37L * (i % 3);
        const long double x2 = 3 + 0.9L * ((7 * i) % 11);
        c[1][size_t(i)] = x1;
        c[2][size_t(i)] = x2;
        c[3][size_t(i)] = 5;
        c[4][size_t(i)] = 2 * x1;
        c[0][size_t(i)] = 100 + 3 * x1 + 8 * std::log(x2) + 1.3L * ((i * 5) % 7) - 4;
    }
    return c;
}

const QStringList Nomes{"Valor", "X1", "X2", "Constante", "Dobro"};

// The normal matrix of the intercept and the given columns.
void matrizNormal(const std::vector<std::vector<long double>>& colunas, tMatrizExt& A) {
    const int k = int(colunas.size()) + 1;
    CriaMatriz(uint16_t(k), uint16_t(k), A);
    auto valor = [&](int j, int i) { return j == 0 ? 1.0L : colunas[size_t(j - 1)][size_t(i)]; };
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b) {
            long double s = 0;
            for (int i = 0; i < int(colunas[0].size()); ++i) s += valor(a, i) * valor(b, i);
            A(a + 1, b + 1) = s;
        }
}

// The solver and the kept elimination refuse a normal matrix whose column is a combination of the others to
// working precision, whatever rounding left of its pivot, and solve one that is merely ill-conditioned.
TEST(RegressoresDependentes, PivoComToleranciaRelativaAColuna) {
    const auto c = colunasDaAmostra();
    std::vector<long double> ln5(n, std::log(5.0L)), lnX1(n), lnDobro(n), inv(n), invDobro(n), quase(n);
    for (int i = 0; i < n; ++i) {
        lnX1[size_t(i)] = std::log(c[1][size_t(i)]);
        lnDobro[size_t(i)] = std::log(c[4][size_t(i)]);
        inv[size_t(i)] = 1 / c[1][size_t(i)];
        invDobro[size_t(i)] = 1 / c[4][size_t(i)];
        // X1 plus a part of its own a thousandth of a percent of its size: ill-conditioned, not singular.
        quase[size_t(i)] = c[1][size_t(i)] * (1 + 1e-5L * ((i % 4) - 1.5L));
    }
    struct Caso {
        const char* nome;
        std::vector<std::vector<long double>> colunas;
        bool resolve;
    } casos[] = {
        {"x1 e x2", {c[1], c[2]}, true},
        {"Ln da constante", {c[1], ln5}, false},
        {"constante no meio", {ln5, c[2]}, false},
        {"x1 e o dobro", {c[1], c[4], c[2]}, false},
        {"Ln de x1 e do dobro", {lnX1, c[2], lnDobro}, false},
        {"1/x1 e 1/dobro", {inv, invDobro}, false},
        {"quase colineares", {c[1], quase}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        tMatrizExt A, copia;
        matrizNormal(caso.colunas, A);
        const int k = A.Linhas;
        tVetorExt b, x;
        CriaVetor(uint16_t(k), b);
        CriaVetor(uint16_t(k), x);
        for (int i = 1; i <= k; ++i) b[i] = i;
        tEliminacaoGauss e;
        ASSERT_TRUE(e.Elimina(A));
        long double bs[tEliminacaoGauss::Maximo];
        for (int i = 0; i < k; ++i) bs[i] = b[i + 1];
        EXPECT_EQ(e.Resolve(bs, x), caso.resolve);
        CopiaMatriz(A, copia);
        EXPECT_EQ(ResolveSistemaGauss(copia, b, x), caso.resolve);
    }
}

// The search over a sample with a constant column and a proportional pair, in both forms of the build and on one
// thread or several: no model kept uses the constant, nor X1 and Dobro under one power or logarithm together, and
// every such candidate counts as tested and not viable.
TEST(RegressoresDependentes, PesquisaPulaOsCandidatosSingulares) {
    const std::set<int> potenciasELogaritmo{1, 2, 4, 5, 6, 7, 8, 11, 12, 13, 14};
    for (bool rapido : {true, false})
        for (int nucleos : {1, 3}) {
            SCOPED_TRACE(std::string(rapido ? "rapida" : "das linhas") + " " + std::to_string(nucleos));
            PesquisaDeTeste t(7, n, 4);
            t.memoria.defineColunas(Nomes, colunasDaAmostra());
            t.memoria.variaveis[0].dependente = true;
            t.adaptador = std::make_unique<TSistemaDaPesquisa>(*t.sistema, rapido);
            t.pesquisa->Sistema = t.adaptador.get();
            t.pesquisa->NucleosDeCalculo = nucleos;
            ASSERT_TRUE(t.Executa());
            // 3 codes of the dependent times 4 of each regressor; a model of the dependent alone is no model, a
            // model with the constant (3 codes x 64) or with X1 and Dobro under one code (3 x 4) is singular.
            EXPECT_EQ(t.pesquisa->ModelosTestados, 768);
            EXPECT_EQ(t.pesquisa->ModelosViaveis, 768 - 3 - 3 * 3 * 64 - 3 * 3 * 4);
            ASSERT_EQ(t.pesquisa->NumeroDeModelos, 50);
            for (int p = 0; p < 50; ++p) {
                const RegistroDeModelo& m = t.pesquisa->Modelos[size_t(p)];
                EXPECT_EQ(m.Codigos[3], 0) << "posição " << p + 1;
                EXPECT_FALSE(m.Codigos[1] == m.Codigos[4] && potenciasELogaritmo.count(m.Codigos[1]))
                    << "posição " << p + 1;
                EXPECT_LT(m.R, 1) << "posição " << p + 1;
            }
        }
}

// A model taken from the list or typed by hand whose regressors are linearly dependent is refused with a
// message, and no report is prepared for it.
TEST(RegressoresDependentes, ModeloEscolhidoOuDigitadoERecusado) {
    PesquisaDeTeste t(7, n, 4);
    t.memoria.defineColunas(Nomes, colunasDaAmostra());
    t.memoria.variaveis[0].dependente = true;
    int preparados = 0;
    relatorio::tServicosDeRelatorio servicos = relatorio::ServicosDeRelatorio();
    servicos.PreparaItensDoRelatorio = [&](uint8_t) { ++preparados; };
    const auto ligacao = relatorio::DefineServicosDeRelatorio(servicos);
    struct Caso {
        const char* nome;
        std::array<uint8_t, 5> codigos;
    } casos[] = {{"Ln da constante", {1, 1, 1, 2, 0}}, {"X1 e Dobro", {2, 2, 8, 0, 2}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RegistroDeModelo m;
        for (size_t i = 0; i < c.codigos.size(); ++i) m.Codigos[i] = c.codigos[i];
        t.pesquisa->Modelos[0] = m;
        t.pesquisa->NumeroDeModelos = 1;
        t.mensagens.clear();
        EXPECT_FALSE(SelecionaModelo(*t.pesquisa, *t.sistema, 1, false, 0, 0, 0));
        ASSERT_EQ(t.mensagens.size(), 1u);
        EXPECT_EQ(t.mensagens[0].Titulo,
                  QStringLiteral(" As variáveis independentes do modelo selecionado são linearmente dependentes. "));
        EXPECT_EQ(t.mensagens[0].Texto, MensagemRegressoresDependentes());

        // The same model typed by hand: a manual search of its one combination.
        t.mensagens.clear();
        for (int col = 1; col <= 5; ++col) t.grade->DefineMascara(col, 1u << c.codigos[size_t(col - 1)]);
        EXPECT_FALSE(t.Executa(0));
        EXPECT_EQ(t.pesquisa->ModelosTestados, 1);
        EXPECT_EQ(t.pesquisa->NumeroDeModelos, 0);
        ASSERT_EQ(t.mensagens.size(), 1u);
        EXPECT_EQ(t.mensagens[0].Titulo, QStringLiteral("As variáveis independentes do modelo são linearmente "
                                                        "dependentes."));
    }
    EXPECT_EQ(preparados, 0);
}

// A dependent with one value in every element in use has nothing to explain: the search finds no model and says
// why, a model chosen or typed by hand is refused; the descriptive mode still describes such a sample.
TEST(RegressoresDependentes, DependenteConstanteNaoTemModelo) {
    PesquisaDeTeste t(7, n, 4);
    auto colunas = colunasDaAmostra();
    for (long double& v : colunas[0]) v = 1234.5L;
    t.memoria.defineColunas(Nomes, colunas);
    t.memoria.variaveis[0].dependente = true;
    EXPECT_FALSE(t.Executa());
    EXPECT_EQ(t.pesquisa->NumeroDeModelos, 0);
    EXPECT_EQ(t.pesquisa->ModelosTestados, 0) << "nothing is fitted";
    ASSERT_EQ(t.mensagens.size(), 1u);
    EXPECT_EQ(t.mensagens[0].Titulo, QStringLiteral("A variável dependente é constante."));
    EXPECT_EQ(t.mensagens[0].Campos, QStringList{QStringLiteral("Valor")});
    EXPECT_EQ(t.mensagens[0].Texto, MensagemDependenteConstante());

    RegistroDeModelo m;
    m.Codigos[0] = 2;
    m.Codigos[1] = 1;
    m.Codigos[2] = 8;
    t.pesquisa->Modelos[0] = m;
    t.pesquisa->NumeroDeModelos = 1;
    t.mensagens.clear();
    EXPECT_FALSE(SelecionaModelo(*t.pesquisa, *t.sistema, 1, false, 0, 0, 0));
    ASSERT_EQ(t.mensagens.size(), 1u);
    EXPECT_EQ(t.mensagens[0].Titulo, QStringLiteral(" A variável dependente é constante. "));
    EXPECT_EQ(t.mensagens[0].Campos, QStringList{QStringLiteral("Valor")});
    EXPECT_EQ(t.sistema->R, 0);
    EXPECT_EQ(t.sistema->FCalculado, 0);

    // The descriptive mode: the value to appraise alone, all its values equal, R = 1 as a perfect description.
    t.modo.Modalidade = 1;
    ASSERT_TRUE(t.sistema->LeDadosDaPlanilha());
    t.sistema->Modelo.Colunas[1] = 1;
    t.sistema->Modelo.Transformacoes[1] = 1;
    t.sistema->Modelo.Colunas[2] = 0;
    ASSERT_TRUE(t.sistema->MontaEquacoesNormais(false));
    ASSERT_TRUE(t.sistema->ResolveEquacoesNormais());
    EXPECT_TRUE(t.sistema->CalculaEstatisticas());
    EXPECT_EQ(t.sistema->R, 1);
    t.modo.Modalidade = 0;
}

} // namespace
