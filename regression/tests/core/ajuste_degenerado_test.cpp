// Fits that the regression system computes but that are no model of the sample: one that leaves no residual to
// working precision (an exact relation, or rounding alone left over), and one whose dependent, transformed, spans
// so many orders of magnitude that distinct values of the sample become equal and a few elements decide the fit
// (e^Y of values in the hundreds). R of either is 1 or nearly so, above every sound model's. The search skips
// them, counting them as tested and not viable; a model chosen from the list or typed by hand is refused with a
// message. A model that is merely excellent stays.
#include "regression/core/Matrizes.h"
#include "regression/core/Qv_DetalhesModelos.h"
#include "regression/core/Transformacoes.h"
#include "regression/tests/PesquisaDeTeste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <set>

namespace {

const QStringList Nomes{"Valor", "X1", "X2"};

// Land values per m² in the hundreds, falling with the area (X1) and the distance (X2): e^Y spans some two hundred
// orders of magnitude and its largest value is the smallest lot's, which e^-X1 singles out as well; e^-Y is the
// largest lot's, 14,5 below the next value, which e^X1 singles out: an R that misses 1 by some 1e-10.
std::vector<std::vector<long double>> amostraExponencial() {
    constexpr int n = 15;
    std::vector<std::vector<long double>> c(3, std::vector<long double>(n));
    for (int i = 0; i < n; ++i) {
        const long double area = 250 + 40 * ((7 * i) % 15);
        const long double distancia = 1 + 0.5L * ((4 * i) % 9);
        c[1][size_t(i)] = area;
        c[2][size_t(i)] = distancia;
        c[0][size_t(i)] = 1300 - 0.6L * area - 35 * distancia + 9 * ((i * 2) % 7 - 3);
    }
    return c;
}

// Valor = 3 + 2·X1 plus a deviation of `desvio` times a fixed pattern; X2 unrelated. Without deviation the relation
// is exact; with 8e-5 the model of Valor on X1 leaves about 1e-10 of the variation unexplained.
std::vector<std::vector<long double>> amostraLinear(long double desvio) {
    constexpr int n = 12;
    std::vector<std::vector<long double>> c(3, std::vector<long double>(n));
    for (int i = 0; i < n; ++i) {
        c[1][size_t(i)] = i + 1;
        c[2][size_t(i)] = 5 + (5 * i) % 7;
        c[0][size_t(i)] = 3 + 2 * c[1][size_t(i)] + desvio * ((7 * i) % 5 - 2);
    }
    return c;
}

struct Amostra {
    const char* nome;
    std::vector<std::vector<long double>> colunas;
};

void preenche(PesquisaDeTeste& t, const Amostra& a) {
    t.memoria.defineColunas(Nomes, a.colunas);
    t.memoria.variaveis[0].dependente = true;
}

// Searched in full (e^Y) or by the standard kind (the linear samples), no model kept is exact: the e^Y sample keeps
// none of e^Y or e^-Y, the exact sample loses its four exact candidates (Valor and X1 under x, X2 under any code)
// and nothing else, the excellent model stays and comes first.
TEST(AjusteDegenerado, PesquisaPulaOsAjustesSemResiduosEOsDependentesConfundidos) {
    struct Caso {
        Amostra amostra;
        int tipo;
        int64_t viaveis; // -1: not counted here
        std::set<int> codigosDoDependenteAusentes;
        bool linearFica; // a model of Valor and X1 under x is kept
        bool linearPrimeiro;
    } casos[] = {
        {{"e^Y domina", amostraExponencial()}, 2, -1, {3, 10}, true, false},
        {{"linear exata", amostraLinear(0)}, 1, 45 - 4, {}, false, false},
        {{"excelente", amostraLinear(8e-5L)}, 1, 45, {}, true, true},
    };
    for (const Caso& c : casos)
        for (bool rapido : {true, false})
            for (int nucleos : {1, 3}) {
                SCOPED_TRACE(std::string(c.amostra.nome) + (rapido ? " rapida " : " das linhas ") +
                             std::to_string(nucleos));
                PesquisaDeTeste t(7, 12, 2, false);
                preenche(t, c.amostra);
                t.adaptador = std::make_unique<TSistemaDaPesquisa>(*t.sistema, rapido);
                t.pesquisa->Sistema = t.adaptador.get();
                t.pesquisa->NucleosDeCalculo = nucleos;
                ASSERT_TRUE(t.Executa(c.tipo));
                if (c.viaveis >= 0) {
                    EXPECT_EQ(t.pesquisa->ModelosViaveis, c.viaveis);
                    EXPECT_EQ(t.pesquisa->NumeroDeModelos, c.viaveis);
                }
                int linear = 0, exatos = 0, confundidos = 0;
                for (int p = 1; p <= t.pesquisa->NumeroDeModelos; ++p) {
                    const RegistroDeModelo& m = t.pesquisa->Modelos[size_t(p - 1)];
                    exatos += m.R >= 1;
                    confundidos += int(c.codigosDoDependenteAusentes.count(m.Codigos[0]));
                    if (m.Codigos[0] == 1 && m.Codigos[1] == 1 && linear == 0) linear = p;
                }
                EXPECT_EQ(exatos, 0) << "models with R = 1";
                EXPECT_EQ(confundidos, 0) << "models of e^Y or e^-Y";
                EXPECT_EQ(linear > 0, c.linearFica);
                if (c.linearPrimeiro) {
                    ASSERT_EQ(linear, 1);
                    const long double r = t.pesquisa->Modelos[0].R;
                    const long double naoExplicada = 1 - r * r;
                    EXPECT_GT(naoExplicada, 1e-11L);
                    EXPECT_LT(naoExplicada, 1e-9L);
                }
            }
}

// The comparison itself: only values that the sample tells apart and that the transformation makes equal to
// working precision count, on one side of zero; values equal in any arithmetic (x² of -2 and 2) or already equal to
// the precision of the originals do not.
TEST(AjusteDegenerado, TransformacaoQueConfundeValores) {
    struct Caso {
        const char* nome;
        int codigo;
        std::vector<long double> valores;
        bool confunde;
    } casos[] = {
        {"e^x de 560 a 1020", 3, {560, 575, 590, 615, 640, 820, 1020}, true},
        {"e^-x de 560 a 1020", 10, {560, 575, 590, 615, 640, 820, 1020}, true},
        {"e^x de 1 a 40", 3, {1, 2, 5, 13, 27, 40}, false},
        {"e^x de 1000 com variação de 1e-7", 3, {1000, 1000.0000001L, 1000.0000002L, 1000.0000004L}, false},
        {"valores repetidos", 3, {600, 600, 1020, 1020}, false},
        {"x² simétrico", 4, {-2, -1, 1, 2}, false},
        {"ln perto de 1", 2, {1, 1.000001L, 1.5L, 1000}, false},
        {"1/x de 1 a 1e25", 8, {1, 1e25L, 2e25L}, true},
        {"originais iguais na precisão", 3, {1000, 1000 + 6e-17L, 1100}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<long double> transformados;
        for (long double v : c.valores) transformados.push_back(Transforma(c.codigo, v));
        ASSERT_EQ(ErroMatematico, 0);
        EXPECT_EQ(ConfundeValores(int(c.valores.size()), c.valores.data(), transformados.data()), c.confunde);
    }
}

// A model of such a fit taken from the list (a search block saved before these fits were skipped) or typed by hand
// is refused with a message that says why, and no report is prepared; a manual search of it finds no model and says
// so as for any candidate that cannot be computed. The excellent model is taken.
TEST(AjusteDegenerado, ModeloEscolhidoOuDigitadoERecusado) {
    int preparados = 0;
    relatorio::tServicosDeRelatorio servicos = relatorio::ServicosDeRelatorio();
    servicos.PreparaItensDoRelatorio = [&](uint8_t) { ++preparados; };
    const auto ligacao = relatorio::DefineServicosDeRelatorio(servicos);
    struct Caso {
        Amostra amostra;
        std::array<uint8_t, 3> codigos;
        const char* titulo; // empty: the model is taken
    } casos[] = {
        {{"e^Y domina", amostraExponencial()},
         {3, 10, 0},
         " A transformação da variável dependente do modelo selecionado confunde valores da amostra. "},
        {{"e^-Y domina", amostraExponencial()},
         {10, 1, 2},
         " A transformação da variável dependente do modelo selecionado confunde valores da amostra. "},
        {{"linear exata", amostraLinear(0)}, {1, 1, 0}, " O modelo selecionado ajusta a amostra sem resíduos. "},
        {{"excelente", amostraLinear(8e-5L)}, {1, 1, 0}, ""},
    };
    int aceitos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.amostra.nome);
        PesquisaDeTeste t(7, 12, 2, false);
        preenche(t, c.amostra);
        RegistroDeModelo m;
        for (size_t i = 0; i < c.codigos.size(); ++i) m.Codigos[i] = c.codigos[i];
        t.pesquisa->Modelos[0] = m;
        t.pesquisa->NumeroDeModelos = 1;
        const bool recusa = *c.titulo != 0;
        EXPECT_EQ(SelecionaModelo(*t.pesquisa, *t.sistema, 1, false, 0, 0, 0), !recusa);
        if (recusa) {
            ASSERT_EQ(t.mensagens.size(), 1u);
            EXPECT_EQ(t.mensagens[0].Titulo, QString::fromUtf8(c.titulo));
            if (c.codigos[0] != 1) {
                EXPECT_EQ(t.mensagens[0].Texto, MensagemDependenteConfundido());
                EXPECT_EQ(t.mensagens[0].Campos, QStringList{QStringLiteral("Valor")});
            } else {
                EXPECT_EQ(t.mensagens[0].Texto, MensagemAjusteSemResiduos());
            }
        } else {
            EXPECT_TRUE(t.mensagens.empty());
            ++aceitos;
        }

        // The same model typed by hand: a manual search of its one combination.
        t.mensagens.clear();
        for (int col = 1; col <= 3; ++col) t.grade->DefineMascara(col, 1u << c.codigos[size_t(col - 1)]);
        EXPECT_EQ(t.Executa(0), !recusa);
        EXPECT_EQ(t.pesquisa->ModelosTestados, 1);
        EXPECT_EQ(t.pesquisa->ModelosViaveis, recusa ? 0 : 1);
        EXPECT_EQ(t.pesquisa->NumeroDeModelos, recusa ? 0 : 1);
        if (recusa) {
            ASSERT_EQ(t.mensagens.size(), 1u);
            EXPECT_EQ(t.mensagens[0].Titulo, QStringLiteral("Nenhum modelo válido foi encontrado."));
        }
    }
    EXPECT_EQ(preparados, aceitos);
}

// The installed example of land values, searched in full as a user would: e^Y and e^-Y of values from 560 to 1020
// ranked fifty exact fits first. The first model is now a fit of the values cubed, with R 0,99746.
TEST(AjusteDegenerado, TerrenosPesquisaCompletaComecaPorUmModeloSolido) {
    QFile f(QStringLiteral(ORVAN_EXEMPLOS "/Terrenos - regressão.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(linhas.size(), 10);
    PesquisaDeTeste t(7, 12, 2, false);
    GradeMemoria& g = t.memoria;
    g.nomes = linhas[0].trimmed().split(QLatin1Char(';'));
    g.celulas.assign(size_t(g.nomes.size()), {});
    g.variaveis.assign(size_t(g.nomes.size()), GradeMemoria::Variavel{});
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const QStringList campos = linhas[i].trimmed().split(QLatin1Char(';'));
        ASSERT_EQ(campos.size(), g.nomes.size());
        for (qsizetype c = 0; c < campos.size(); ++c) g.celulas[size_t(c)].push_back(campos[c]);
    }
    g.estados.assign(size_t(linhas.size() - 1), GradeMemoria::Estado{});
    const int dependente = int(g.nomes.indexOf(QStringLiteral("Valor unitário (R$/m²)"))) + 1;
    ASSERT_EQ(dependente, 5);
    g.variaveis[size_t(dependente - 1)].dependente = true;
    t.grade = std::make_unique<GradeMemoriaDaPesquisa>(g);
    t.pesquisa->Grade = t.grade.get();
    ASSERT_TRUE(t.Executa(2));
    ASSERT_EQ(t.pesquisa->NumeroDeModelos, 50);
    int quaseExatos = 0, confundidos = 0;
    for (int p = 1; p <= 50; ++p) {
        const RegistroDeModelo& m = t.pesquisa->Modelos[size_t(p - 1)];
        quaseExatos += m.R >= 0.999L;
        confundidos += m.Codigos[4] == 3 || m.Codigos[4] == 10;
    }
    EXPECT_EQ(quaseExatos, 0) << "models with R of 0,999 or more";
    EXPECT_EQ(confundidos, 0) << "models of e^Y or e^-Y";
    const RegistroDeModelo& primeiro = t.pesquisa->Modelos[0];
    const std::array<uint8_t, 5> codigos{10, 6, 8, 10, 6};
    for (size_t c = 0; c < codigos.size(); ++c) EXPECT_EQ(primeiro.Codigos[c], codigos[c]) << "coluna " << c + 1;
    EXPECT_NEAR(double(primeiro.R), 0.997459, 5e-7);
}

} // namespace
