/*
 * Checks the model search, TPesquisa, against fakes held in memory for the grid, the statistics
 * system, the messages and the progress window, so that the right list of models can be worked out
 * from the transformation codes alone. Ambiente joins these pieces; a test usually sets the search
 * type and filters, has DefineMascarasPeloTipo fill the masks from the grid, and then runs
 * Executa. The fake system notes the candidates in the order they are defined, and many tests
 * rebuild the expected result from that record with the same functions the fake used. Masks and
 * codes are tied by bit position: bit i of a mask permits code i.
 */
#include "regression/core/EstadoDaRegressao.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "tests/tools/MensagensCriticas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <stdexcept>

namespace {

// One column of the fake grid. The defaults describe an ordinary variable that takes part in the
// calculations and has no mask of its own.
struct Coluna {
    bool variavel = true;
    bool usada = true;
    // Type 2 is a dichotomous variable and type 5 a text one; the search narrows the first to two
    // codes and drops the second.
    int tipo = 1;
    // Bit i permits code i: 4 | 256 permits codes 2 and 8, and bit 0 stands for "not used".
    uint32_t mascara = 0;
    QString nome;
};

// The interface numbers columns from 1 and the vector from 0, so the accessors subtract 1; callers
// must stay within 1..NumeroDeColunas().
class GradeFalsa : public IGradeDaPesquisa {
public:
    std::vector<Coluna> colunas;
    // Number of the dependent's column, from 1; 0 means that the grid has none.
    int dependente = 1;
    int NumeroDeColunas() const override { return int(colunas.size()); }
    int ColunaDependente() const override { return dependente; }
    bool TemColunasUsadas() const override { return !colunas.empty(); }
    bool TemLinhasUsadas() const override { return true; }
    bool TemVariavel(int c) const override { return colunas[size_t(c - 1)].variavel; }
    bool UsadaNosCalculos(int c) const override { return colunas[size_t(c - 1)].usada; }
    // The change is kept, so a test can see after the search prepared its masks which columns it
    // took out.
    void MarcaNaoUsadaNosCalculos(int c) override { colunas[size_t(c - 1)].usada = false; }
    int Tipo(int c) const override { return colunas[size_t(c - 1)].tipo; }
    uint32_t Mascara(int c) const override { return colunas[size_t(c - 1)].mascara; }
    void DefineMascara(int c, uint32_t m) override { colunas[size_t(c - 1)].mascara = m; }
    QString Cabecalho(int c) const override { return colunas[size_t(c - 1)].nome; }

    // Column 1 is the dependent and the dichotomous regressors come first after it:
    // comRegressores(3, 1) gives four columns with type 2 in column 2. The dichotomous count must
    // not exceed the regressors.
    static GradeFalsa comRegressores(int regressores, int dicotomicos = 0) {
        GradeFalsa g;
        g.colunas.resize(size_t(1 + regressores));
        for (int i = 0; i < dicotomicos; ++i) g.colunas[size_t(1 + i)].tipo = 2;
        return g;
    }
};

// A model is written as its codes per grid column ("1,0,2"): the key of the fake statistics.
using Combinacao = std::vector<uint8_t>;

// Statistics computed from the combination of codes instead of from data. DefineModelo sets the
// combination and CalculaEstatisticas refreshes r, so R and the figures derived from it belong to
// the current model only after both calls.
class SistemaFalso : public ISistemaDaPesquisa {
public:
    int colunasDaGrade = 0;
    // Codes of the last model defined, one per grid column, with 0 where the column is not in the
    // model.
    Combinacao atual;
    // Grows at each DefineModelo, so models that later fail to build or throw are here too, in the
    // order of the search.
    std::vector<Combinacao> testadas;
    std::function<long double(const Combinacao&)> funcaoR = [](const Combinacao& c) {
        // Deterministic, spread, and different for most combinations.
        uint64_t h = 1469598103934665603ull;
        // Multiplying after each code makes the result depend on position as well: {1, 2} and {2,
        // 1} get different values.
        for (uint8_t x : c) h = (h ^ x) * 1099511628211ull;
        // The remainder gives R in steps of 0.000001, from 0 to 0.999999.
        return (long double)((h >> 11) % 1000000) / 1000000.0L;
    };
    std::function<int(const Combinacao&)> funcaoAprovados = [](const Combinacao& c) {
        int n = 0;
        // Starts at the second column because the dependent sits in the first here. Codes 1 and 2
        // pass and code 8 does not: {2, 1, 8} counts 1.
        for (size_t i = 1; i < c.size(); ++i) n += c[i] == 1 || c[i] == 2;
        return n;
    };
    // When left empty, the precision is 1 - R, so the model with the highest R also has the
    // smallest, and best, precision.
    std::function<long double(const Combinacao&)> funcaoPrecisao;
    // Combinations whose normal equations cannot be built: MontaEquacoesNormais returns false for
    // them.
    std::set<Combinacao> falhas;
    // Combinations that build and solve but throw when the statistics are computed.
    std::set<Combinacao> excecoes;
    std::set<int> colunasConstantes;
    int leituras = 0;

    void LimpaSaneamento() override {}
    bool LeDadosDaPlanilha() override {
        ++leituras;
        return true;
    }
    void DefineModelo(const std::vector<uint16_t>& colunas, const std::vector<uint8_t>& codigos) override {
        // Needs colunasDaGrade set beforehand. On a grid of three columns, columns {1, 3} with
        // codes {2, 8} become {2, 0, 8}.
        atual.assign(size_t(colunasDaGrade), 0);
        for (size_t i = 0; i < colunas.size(); ++i) atual[size_t(colunas[i] - 1)] = codigos[i];
        // Counts the dependent as well as the regressors.
        k = int(colunas.size());
        testadas.push_back(atual);
    }
    bool MontaEquacoesNormais() override { return !falhas.count(atual); }
    bool ResolveEquacoesNormais() override { return true; }
    bool CalculaEstatisticas() override {
        // Thrown before r is assigned, so r still holds the previous model's value afterwards.
        if (excecoes.count(atual)) throw std::runtime_error("falha");
        r = funcaoR(atual);
        return true;
    }
    // The fake's fits always leave residuals.
    bool AjusteDegenerado() override { return false; }
    bool ColunaConstante(int coluna) const override { return colunasConstantes.count(coluna) > 0; }
    void CalculaResiduos() override {}
    // The dependent's code doubles as the outlier count: x gives 1, ln x gives 2 and 1/x gives 8,
    // which makes the outlier filter predictable.
    int ContaOutliers() override { return atual.empty() ? 0 : atual[0]; }
    void OrdenaResiduos() override {}
    // Strictly above 0.5, whatever significance is asked for.
    bool TesteKolmogorov(long double) override { return r > 0.5L; }
    int RegressoresSignificativos(long double) override { return funcaoAprovados(atual); }
    long double R() const override { return r; }
    long double FCalculado() const override { return r * 100; }
    // As F is 100 times R, the regression test passes from R = 0.40 upwards.
    long double FCritico() const override { return 40; }
    long double R2Ajustado() override { return r * r; }
    long double AmplitudeRelativaMediana() override { return funcaoPrecisao ? funcaoPrecisao(atual) : 1 - r; }
    long double CalculaAmplitudeRelativaMediana(long double& e, long double& s, long double& i) override {
        // Median, mode and mean return different figures (100, 99 and 101 for the estimate), so a
        // record that mixed them up would show it.
        e = 100, s = 110, i = 90;
        return AmplitudeRelativaMediana();
    }
    long double CalculaAmplitudeRelativaModa(long double& e, long double& s, long double& i) override {
        e = 99, s = 109, i = 89;
        return 0.2L;
    }
    long double CalculaAmplitudeRelativaMedia(long double& e, long double& s, long double& i) override {
        e = 101, s = 111, i = 91;
        return 0.2L;
    }
    long double Variancia() override { return 0.5L; }
    int NumeroDeVariaveis() const override { return k; }
    // Odd coefficients are positive and even ones negative: 1, -2, 3. The value tells which
    // coefficient was read, and the sign lets the sign query be checked.
    long double Coeficiente(int d) const override { return d % 2 ? d : -d; }
    // Failures reach the search only through falhas and excecoes, never through this flag.
    bool ErroMatematico() const override { return false; }
    void LimpaErroMatematico() override {}

    long double r = 0;
    int k = 0;
};

// A progress window that stops the search after a number of candidates.
class JanelaFalsa : public IJanelaDeProgressoDaPesquisa {
public:
    // The window writes into counters and labels that belong to the Ambiente, so they can still be
    // read after the search has freed the window.
    JanelaFalsa(tBlocoDaPesquisa* b, int64_t pararApos, QStringList* rotulos, int* abertas)
        : bloco(b), pararApos(pararApos), rotulos(rotulos), abertas(abertas) {
        ++*abertas;
    }
    ~JanelaFalsa() override { --*abertas; }
    void Inicia() override {}
    void Atualiza() override {
        // Compares with the running total of the block, not with the candidates of this run: a
        // search resumed at 20 with a limit of 45 tests 25 more. A limit of 0 never stops it.
        if (pararApos > 0 && bloco->ModelosTestados >= pararApos) bloco->Interrompida = 1;
    }
    void DefineCriterio(const QString& c, const QString& i) override { *rotulos << c << i; }
    void DefineMetodo(const QString& m) override { *rotulos << m; }
    void Mostra() override {}
    void Fecha() override {}
    tBlocoDaPesquisa* bloco;
    int64_t pararApos;
    QStringList* rotulos;
    int* abertas;
};

// A search wired to its fakes. The callbacks capture this and the search receives the addresses of
// grade and sistema, so an Ambiente has to stay where it was built and must not be moved.
struct Ambiente {
    explicit Ambiente(GradeFalsa g, int modo = 0) : grade(std::move(g)), modo(modo) {
        // Reads the member and not g, which has already been moved from at this point.
        sistema.colunasDaGrade = grade.NumeroDeColunas();
        pesquisa = std::make_unique<TPesquisa>(&grade, &sistema, estado);
        // Goes through this because the plain name would mean the constructor's parameter, which
        // the lambda does not capture.
        pesquisa->Modalidade = [this] { return this->modo; };
        pesquisa->Mensagem = [this](const MensagemDaPesquisa& m) {
            mensagens.push_back(m);
            // Read when the message is shown, so a test can choose the answer after construction.
            return resposta;
        };
        pesquisa->CriaJanelaDeProgresso = [this](tBlocoDaPesquisa* b) {
            ++janelasCriadas;
            // Keeps only the labels of the latest window.
            rotulos.clear();
            auto j = std::make_unique<JanelaFalsa>(b, pararApos, &rotulos, &janelasAbertas);
            return std::unique_ptr<IJanelaDeProgressoDaPesquisa>(std::move(j));
        };
        // Mode 0 is the inferential search by regression; mode 1 is the descriptive one.
        pesquisa->PorRegressao = modo == 0;
    }
    // The kept models from best to worst. The codes are cut to the width of the grid, because
    // vectors of different lengths would never compare equal to those in testadas.
    std::vector<Combinacao> lista() const {
        std::vector<Combinacao> l;
        for (int p = 0; p < pesquisa->NumeroDeModelos; ++p)
            l.emplace_back(pesquisa->Modelos[size_t(p)].Codigos.begin(),
                           pesquisa->Modelos[size_t(p)].Codigos.begin() + grade.NumeroDeColunas());
        return l;
    }
    // A copy of the grid the test prepared; whatever the search changes has to be read here.
    GradeFalsa grade;
    int modo;
    tEstadoDaRegressao estado;
    SistemaFalso sistema;
    // Declared after grade, estado and sistema so that it is destroyed before them.
    std::unique_ptr<TPesquisa> pesquisa;
    std::vector<MensagemDaPesquisa> mensagens;
    int resposta = 1;
    // Number of tested candidates at which the window interrupts the search; 0 lets it run to the
    // end.
    int64_t pararApos = 0;
    int janelasCriadas = 0;
    int janelasAbertas = 0;
    QStringList rotulos;
};

// Integer power by repeated multiplication, 1 when e is 0. It does not check for overflow, so the
// table below uses it only for small results.
int64_t potencia(int64_t b, int e) {
    int64_t r = 1;
    while (e-- > 0) r *= b;
    return r;
}

// The total is the product of the permitted codes. Type 1 gives a regressor four (0, 1, 2, 8) and
// type 2 fifteen (0 to 14); the dependent has one fewer because it cannot be left out, and a
// dichotomous regressor has two. Two regressors of type 2 give 14 * 15 * 15 = 3150.
TEST(Pesquisa, ContagemDeCandidatos) {
    struct Caso {
        int tipo, regressores, dicotomicos;
        // -1 stands for a total that does not fit in 64 bits.
        int64_t esperado;
    } casos[] = {{1, 8, 0, 3 * potencia(4, 8)}, // 196,608
                 {1, 3, 1, 3 * potencia(4, 2) * 2},
                 {2, 2, 0, 14 * 15 * 15},
                 {2, 3, 2, 14 * 15 * 2 * 2},
                 {1, 0, 0, 3},
                 {2, 20, 0, -1}}; // 14 * 15^20 passes 2^63
    for (const Caso& c : casos) {
        Ambiente a(GradeFalsa::comRegressores(c.regressores, c.dicotomicos));
        a.pesquisa->TipoDePesquisa = uint8_t(c.tipo);
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        // The total is taken from the masks, so they are first set by type, then prepared, and
        // only then counted.
        a.pesquisa->PreparaMascaras();
        a.pesquisa->CalculaTotalDeModelos();
        EXPECT_EQ(a.pesquisa->TotalDeModelos, c.esperado) << c.tipo << " " << c.regressores;
    }
}

// Type 4 takes the masks stored in the grid, and a column without a variable, without a valid code
// or beyond the grid falls back to 1, "not used". Type 2 ignores the stored masks and permits
// codes 0 to 14, which is 32767. Mascaras counts from 0, so index 2 is column 3.
TEST(Pesquisa, MascarasPeloTipoEPreparacao) {
    GradeFalsa g = GradeFalsa::comRegressores(5);
    g.colunas[1].mascara = 0x8000; // no code among 0..14
    g.colunas[2].mascara = 4 | 256;
    g.colunas[3].variavel = false;
    g.colunas[4].tipo = 5;
    g.colunas[5].tipo = 2;
    g.colunas[5].mascara = 263;
    Ambiente a(g);
    a.pesquisa->TipoDePesquisa = 4;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    EXPECT_EQ(a.pesquisa->Mascaras[1], 1u);
    EXPECT_EQ(a.pesquisa->Mascaras[2], 260u);
    EXPECT_EQ(a.pesquisa->Mascaras[3], 1u);
    EXPECT_EQ(a.pesquisa->Mascaras[199], 1u);
    a.pesquisa->TipoDePesquisa = 2;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    EXPECT_EQ(a.pesquisa->Mascaras[0], 32767u);
    EXPECT_EQ(a.pesquisa->Mascaras[3], 1u);
    a.pesquisa->PreparaMascaras();
    EXPECT_FALSE(a.grade.colunas[4].usada); // text variables never take part
    EXPECT_EQ(a.pesquisa->Mascaras[4], 1u);
    // Only "not used" and x remain, bits 0 and 1. A variable with two values gives the same fit
    // under any transformation that keeps them distinct, so other codes would only repeat models.
    EXPECT_EQ(a.pesquisa->Mascaras[5], 3u);
    EXPECT_EQ(a.pesquisa->ContaCodigosPermitidos(1), 14); // the dependent is never "not used"
    EXPECT_EQ(a.pesquisa->PrimeiroCodigo(1), 1);
    a.pesquisa->GravaMascarasNasVariaveis(&a.grade);
    // The prepared mask replaces the 263 the grid held.
    EXPECT_EQ(a.grade.colunas[5].mascara, 3u);
}

// Two, two and three codes make 12 candidates, which begin {1,0,0}, {2,0,0}, {1,8,0}: column 1
// changes at every step and column 3 only after four.
TEST(Pesquisa, OdometroPercorreCadaCombinacaoUmaVezComAColuna1MaisRapida) {
    GradeFalsa g = GradeFalsa::comRegressores(2);
    g.colunas[0].mascara = 2 | 4;      // dependent: x, ln x
    g.colunas[1].mascara = 1 | 256;    // not used, 1/x
    g.colunas[2].mascara = 1 | 2 | 16; // not used, x, x²
    Ambiente a(g);
    a.pesquisa->TipoDePesquisa = 4;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    // Turns the filters aside, so that all 12 candidates reach the list.
    a.pesquisa->AceitarTodos = 1;
    ASSERT_TRUE(a.pesquisa->Executa());
    std::vector<Combinacao> esperado;
    for (uint8_t c3 : {0, 1, 4})
        for (uint8_t c2 : {0, 8})
            for (uint8_t c1 : {1, 2}) esperado.push_back({c1, c2, c3});
    EXPECT_EQ(a.sistema.testadas, esperado);
    EXPECT_EQ(a.pesquisa->TotalDeModelos, 12);
    EXPECT_EQ(a.pesquisa->ModelosTestados, 12);
    EXPECT_EQ(a.pesquisa->NumeroDeModelos, 12);
    EXPECT_EQ(a.estado.ModeloSelecionado, 1);
    EXPECT_EQ(a.pesquisa->Recontar, 0);
    EXPECT_EQ(a.pesquisa->EmExecucao, 0);
    EXPECT_EQ(a.janelasCriadas, 1);
    EXPECT_EQ(a.janelasAbertas, 0); // freed at the end
}

// The quick search covers the columns window by window instead of crossing all of them. Level L
// sets how many usable columns a window spans, and the last column caps it: from column 5 at level
// 2 the end is 6, not 7.
TEST(Pesquisa, JanelasDaPesquisaRapida) {
    GradeFalsa g = GradeFalsa::comRegressores(5);
    g.colunas[2].usada = false; // mask 1: not usable
    Ambiente a(g);
    a.pesquisa->PesquisaRapida = 1;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->PreparaMascaras();
    a.pesquisa->CalculaTotalDeModelos();
    // Level L: a window runs to the column after the L-th usable one.
    struct Caso {
        int inicio, nivel, fim;
    } casos[] = {{1, 1, 2}, {1, 2, 3}, {1, 3, 5}, {1, 5, 6}, {4, 1, 5}, {5, 2, 6}, {6, 3, 6}};
    for (const Caso& c : casos)
        EXPECT_EQ(a.pesquisa->FimDaJanela(c.inicio, c.nivel), c.fim) << c.inicio << " " << c.nivel;
    // Only a mask of exactly 1 makes a column unusable, whatever other bits a stored mask carries.
    const uint32_t antes = a.pesquisa->Mascaras[2];
    // The extra bit makes the mask differ from 1, so column 3 counts as usable. The third usable
    // column from 1 is then 3 instead of 4, and the window ends at 4 instead of 5.
    a.pesquisa->Mascaras[2] = MascaraNaoUsada | (1u << 20);
    EXPECT_EQ(a.pesquisa->FimDaJanela(1, 3), 4);
    a.pesquisa->Mascaras[2] = antes;

    a.pesquisa->NivelDaPesquisaRapida = 2;
    a.pesquisa->CalculaTotalDeModelos();
    // Windows 1..3 (3 * 4, column 3 not used) and 4..6 (4 * 4 * 4).
    EXPECT_EQ(a.pesquisa->TotalDeModelos, 3 * 4 + 4 * 4 * 4);
    a.pesquisa->AceitarTodos = 1;
    ASSERT_TRUE(a.pesquisa->Executa());
    // 12 candidates in the first window plus 64 in the second, against 12 * 64 = 768 for the full
    // crossing.
    EXPECT_EQ(a.pesquisa->ModelosTestados, 76);
    // In the second window the first columns stay at the best model of the first window.
    const Combinacao melhorDaPrimeira = [&] {
        Combinacao melhor;
        long double r = -1;
        // The first 12 candidates are exactly the first window, so the best of them is the model
        // the second window must build on.
        for (size_t i = 0; i < 12; ++i)
            if (a.sistema.funcaoR(a.sistema.testadas[i]) > r) {
                r = a.sistema.funcaoR(a.sistema.testadas[i]);
                melhor = a.sistema.testadas[i];
            }
        return melhor;
    }();
    for (size_t i = 12; i < 76; ++i)
        EXPECT_EQ(Combinacao(a.sistema.testadas[i].begin(), a.sistema.testadas[i].begin() + 3),
                  Combinacao(melhorDaPrimeira.begin(), melhorDaPrimeira.begin() + 3));
    // Columns after the first window kept their starting codes during it.
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(Combinacao(a.sistema.testadas[i].begin() + 3, a.sistema.testadas[i].end()), Combinacao(3, 0));
}

// A dependent whose mask permits only "not used" leaves nothing to search: the total is -1, and
// Executa gives one message and returns false before any model is defined.
TEST(Pesquisa, DependenteSemCodigoPermitidoNaoPesquisa) {
    GradeFalsa g = GradeFalsa::comRegressores(2);
    g.colunas[0].mascara = 1;
    Ambiente a(g);
    a.pesquisa->TipoDePesquisa = 4;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->PreparaMascaras();
    a.pesquisa->CalculaTotalDeModelos();
    EXPECT_EQ(a.pesquisa->TotalDeModelos, -1);
    EXPECT_FALSE(a.pesquisa->Executa());
    EXPECT_TRUE(a.sistema.testadas.empty());
    ASSERT_EQ(a.mensagens.size(), 1u);
    EXPECT_EQ(a.mensagens[0].Texto, QStringLiteral("Não existem modelos a pesquisar.\r\n Verifique se existem "
                                                   "variáveis ativas."));
    // A grid without a dependent column must end the same way.
    a.grade.dependente = 0;
    a.mensagens.clear();
    EXPECT_FALSE(a.pesquisa->Executa());
    EXPECT_EQ(a.mensagens.size(), 1u);
}

// Fills the list through a search in which R is taken from a table of combinations.
struct ListaPorTabela {
    // Four regressors give 3 * 4^4 = 768 candidates, many more than the fifty the list holds, so
    // it fills up and has to push models out.
    explicit ListaPorTabela(int criterio, int regressores = 4) : a(GradeFalsa::comRegressores(regressores)) {
        a.pesquisa->Criterio = uint8_t(criterio);
        a.pesquisa->TipoDePesquisa = 1;
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        a.pesquisa->AceitarTodos = 1;
    }
    Ambiente a;
};

TEST(Pesquisa, ListaCheiaCriterio0EmpateEntraAntesEOUltimoSai) {
    // Every candidate gets R = 0.5 except one: the first fifty fill the list, later equal ones go in front.
    ListaPorTabela t(0);
    t.a.sistema.funcaoR = [](const Combinacao&) { return 0.5L; };
    ASSERT_TRUE(t.a.pesquisa->Executa());
    ASSERT_EQ(t.a.pesquisa->NumeroDeModelos, 50);
    // The most recent candidates sit at the top.
    const Combinacao ultimo = t.a.sistema.testadas.back();
    // Each later candidate with an equal R enters at the top and pushes the last one out. Of the
    // 768, the list ends with the newest first and the one at index 718 last.
    EXPECT_EQ(t.a.lista().front(), ultimo);
    EXPECT_EQ(t.a.lista().back(), t.a.sistema.testadas[t.a.sistema.testadas.size() - 50]);
}

// Ranks all 768 candidates outside the search and compares the first fifty for each criterion: R,
// F, approved regressors, adjusted R² and precision.
TEST(Pesquisa, CriteriosDeOrdenacaoEMelhorPrimeiro) {
    for (int criterio = 0; criterio <= 4; ++criterio) {
        ListaPorTabela t(criterio);
        ASSERT_TRUE(t.a.pesquisa->Executa()) << criterio;
        ASSERT_EQ(t.a.pesquisa->NumeroDeModelos, 50);
        // Reference: every tested combination ranked by the criterion, ties by arrival (later first).
        struct Entrada {
            long double chave, r;
            int ordem;
        };
        std::vector<Entrada> todas;
        int ordem = 0;
        for (const Combinacao& c : t.a.sistema.testadas) {
            const long double r = t.a.sistema.funcaoR(c);
            // Criterion 0 orders by R itself; the other criteria replace the key with the figure
            // the fake would return for them.
            long double chave = r;
            switch (criterio) {
            case 1: chave = r * 100; break;
            case 2: chave = t.a.sistema.funcaoAprovados(c); break;
            case 3: chave = r * r; break;
            case 4: chave = 1 - r; break;
            }
            todas.push_back({chave, r, ordem++});
        }
        std::stable_sort(todas.begin(), todas.end(), [criterio](const Entrada& x, const Entrada& y) {
            // Only the precision is better when smaller, so criterion 4 sorts upwards.
            if (criterio == 4) return x.chave < y.chave || (x.chave == y.chave && x.ordem < y.ordem);
            if (x.chave != y.chave) return x.chave > y.chave;
            // At most four regressors can pass, so equal counts are common and R decides between
            // them.
            if (criterio == 2 && x.r != y.r) return x.r > y.r;
            return x.ordem > y.ordem;
        });
        for (int p = 0; p < 50; ++p) {
            const RegistroDeModelo& m = t.a.pesquisa->Modelos[size_t(p)];
            // Only R is compared, so models with the same key and the same R may change places
            // without failing here.
            EXPECT_EQ(m.R, todas[size_t(p)].r) << "criterio " << criterio << " posicao " << p + 1;
        }
    }
}

// With equal precisions a candidate enters in front while the list has room, but not once it is
// full.
TEST(Pesquisa, Criterio4EmpateNaoEntraEPrecisaoFalhaNaoLidera) {
    ListaPorTabela t(4);
    int n = 0;
    // The seventh call stands for a precision that failed; as a plain number it would be the
    // smallest and would lead the list. The expectation below leaves out the seventh candidate, so
    // it relies on the precision being asked once per candidate up to there.
    t.a.sistema.funcaoPrecisao = [&n](const Combinacao&) { return ++n == 7 ? -1e308L : 0.25L; };
    ASSERT_TRUE(t.a.pesquisa->Executa());
    ASSERT_EQ(t.a.pesquisa->NumeroDeModelos, 50);
    // Equal precisions never displace the full list: the first fifty stay, in arrival order reversed.
    for (int p = 0; p < 50; ++p) EXPECT_EQ(t.a.pesquisa->Modelos[size_t(p)].PrecisaoMediana, 0.25L);
    std::vector<Combinacao> primeiras;
    // The first 51 candidates without the seventh are the fifty that stay, the first of them at
    // the bottom.
    for (int i = 0; i < 51; ++i)
        if (i != 6) primeiras.push_back(t.a.sistema.testadas[size_t(i)]);
    EXPECT_EQ(t.a.lista().back(), primeiras.front());
    EXPECT_EQ(t.a.lista().front(), primeiras.back());
}

// A count equal to that of the fiftieth model is not enough to enter a full list: R must be at
// least as good too. Here it drops by 0.000001 per candidate, so the first fifty stay in the order
// they came.
TEST(Pesquisa, Criterio2EmpateComRMenorNaoSubstituiOUltimo) {
    ListaPorTabela t(2);
    // Every candidate passes the same count; R decreases, so no later candidate is as good as model 50.
    int n = 0;
    t.a.sistema.funcaoR = [&n](const Combinacao&) { return 1.0L - (++n) * 1e-6L; };
    t.a.sistema.funcaoAprovados = [](const Combinacao&) { return 2; };
    ASSERT_TRUE(t.a.pesquisa->Executa());
    ASSERT_EQ(t.a.pesquisa->NumeroDeModelos, 50);
    for (int p = 0; p < 50; ++p) {
        EXPECT_EQ(t.a.lista()[size_t(p)], t.a.sistema.testadas[size_t(p)]) << p;
        EXPECT_EQ(t.a.pesquisa->Modelos[size_t(p)].RegressoresAprovados, 2);
        // The codes other than 0, less one for the dependent: {2, 1, 0, 8, 0} has 5 - 2 - 1 = 2
        // regressors.
        EXPECT_EQ(t.a.pesquisa->Modelos[size_t(p)].Regressores,
                  t.a.sistema.testadas[size_t(p)].size() -
                      std::count(t.a.sistema.testadas[size_t(p)].begin(), t.a.sistema.testadas[size_t(p)].end(), 0) -
                      1);
    }
}

// Twelve candidates leave the list short of fifty, so every one is kept even though all share the
// same R.
TEST(Pesquisa, ModeloRepetidoEListaIncompleta) {
    GradeFalsa g = GradeFalsa::comRegressores(1);
    Ambiente a(g);
    a.pesquisa->TipoDePesquisa = 1;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->AceitarTodos = 1;
    a.sistema.funcaoR = [](const Combinacao&) { return 0.9L; };
    ASSERT_TRUE(a.pesquisa->Executa());
    EXPECT_EQ(a.pesquisa->NumeroDeModelos, 12);
    // The same combination with the same R is not kept twice.
    a.pesquisa->Codigos = a.pesquisa->Modelos[0].Codigos;
    // The model is applied again and its statistics recomputed, so that the system holds the
    // repeated model when the list is asked about it.
    a.pesquisa->AplicaModelo(a.pesquisa->Codigos);
    a.sistema.CalculaEstatisticas();
    EXPECT_TRUE(a.pesquisa->ModeloRepetido(a.pesquisa->InserePorCorrelacao(0.9L)));

    // The record holds what the system gave.
    const RegistroDeModelo& m = a.pesquisa->Modelos[0];
    EXPECT_EQ(m.EstimativaMediana, 100);
    EXPECT_EQ(m.LimiteInferiorModa, 89);
    EXPECT_EQ(m.PrecisaoMedia, 0.2L);
    EXPECT_EQ(m.Variancia, 0.5L);
    // The record counts coefficients from 0 while the system counts them from 1.
    EXPECT_EQ(m.Coeficientes[0], 1);
    EXPECT_TRUE(m.SinalNaoNegativo(1));
}

// Two regressors give 48 candidates, fewer than fifty, so a model missing from the list was
// rejected by the filter and not pushed out by better ones.
TEST(Pesquisa, Filtros) {
    struct Caso {
        const char* nome;
        std::function<void(TPesquisa&)> configura;
        std::function<bool(const SistemaFalso&, const Combinacao&)> aceito;
    } casos[] = {
        {"R mínimo (igual passa)",
         [](TPesquisa& p) {
             // The minimum is inclusive: a model with R of exactly 0.5 is kept.
             p.ExigirRMinimo = 1;
             p.RMinimo = 0.5L;
         },
         [](const SistemaFalso& s, const Combinacao& c) { return s.funcaoR(c) >= 0.5L; }},
        {"regressão", [](TPesquisa& p) { p.ExigirRegressao = 1; },
         [](const SistemaFalso& s, const Combinacao& c) { return s.funcaoR(c) * 100 >= 40; }},
        {"normalidade", [](TPesquisa& p) { p.ExigirNormalidade = 1; },
         [](const SistemaFalso& s, const Combinacao& c) { return s.funcaoR(c) > 0.5L; }},
        {"outliers",
         [](TPesquisa& p) {
             // The fake's outlier count is the dependent's code, so a limit of 1 leaves only the
             // models whose dependent is x.
             p.LimitarOutliers = 1;
             p.MaximoDeOutliers = 1;
         },
         [](const SistemaFalso&, const Combinacao& c) { return c[0] <= 1; }},
        {"todos os regressores", [](TPesquisa& p) { p.ExigirRegressores = 1; },
         [](const SistemaFalso& s, const Combinacao& c) {
             // Size less zeros less the dependent is the number of regressors. {1, 2, 8} has two
             // and only one passes, so it is rejected; {1, 0, 0} needs none and is kept.
             return s.funcaoAprovados(c) >= int(c.size() - std::count(c.begin(), c.end(), 0)) - 1;
         }},
    };
    for (const Caso& caso : casos) {
        Ambiente a(GradeFalsa::comRegressores(2));
        a.pesquisa->TipoDePesquisa = 1;
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        caso.configura(*a.pesquisa);
        a.pesquisa->Executa();
        // Sets, because only membership matters here and not the order of the list.
        std::set<Combinacao> esperado, obtido;
        for (const Combinacao& c : a.sistema.testadas)
            if (caso.aceito(a.sistema, c)) esperado.insert(c);
        for (const Combinacao& c : a.lista()) obtido.insert(c);
        EXPECT_EQ(obtido, esperado) << caso.nome;
        // A model the filters reject still counts as viable.
        EXPECT_EQ(a.pesquisa->ModelosViaveis, 48) << caso.nome;
    }
    // A model of the dependent alone passes the all-regressors filter.
    Ambiente a(GradeFalsa::comRegressores(0));
    // With no regressors there are none to approve, and all three forms of the dependent are kept.
    a.pesquisa->ExigirRegressores = 1;
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    EXPECT_TRUE(a.pesquisa->Executa());
    EXPECT_EQ(a.pesquisa->NumeroDeModelos, 3);
}

// An R of 0 means the regression explains nothing, so the inferential search rejects it even when
// accepting all models. A descriptive model has only the dependent, where 0 is to be expected, and
// must be kept.
TEST(Pesquisa, RZeroRejeitadoSoNoModoInferencial) {
    for (int modo : {0, 1}) {
        Ambiente a(GradeFalsa::comRegressores(2), modo);
        a.sistema.funcaoR = [](const Combinacao&) { return 0.0L; };
        a.pesquisa->AceitarTodos = 1;
        const bool achou = a.pesquisa->Executa();
        EXPECT_EQ(achou, modo == 1) << modo;
        if (modo == 1) {
            // The descriptive model: the dependent alone with code x, no progress window.
            ASSERT_EQ(a.sistema.testadas.size(), 1u);
            EXPECT_EQ(a.sistema.testadas[0], (Combinacao{1, 0, 0}));
            EXPECT_EQ(a.janelasCriadas, 0);
        } else {
            ASSERT_EQ(a.mensagens.size(), 1u);
            EXPECT_EQ(a.mensagens[0].Titulo, QStringLiteral("Nenhum modelo passou nos critérios de seleção."));
            // All 48 count as viable although none was kept.
            EXPECT_EQ(a.mensagens[0].Campos, QStringList{QStringLiteral("48 modelos viáveis")});
        }
    }
    // The descriptive model wherever the dependent column is.
    for (int dependente : {2, 3}) {
        Ambiente a(GradeFalsa::comRegressores(2), 1);
        a.grade.dependente = dependente;
        a.sistema.funcaoR = [](const Combinacao&) { return 0.0L; };
        EXPECT_TRUE(a.pesquisa->Executa()) << dependente;
        EXPECT_EQ(a.pesquisa->ModelosTestados, 1) << dependente;
        EXPECT_EQ(a.pesquisa->NumeroDeModelos, 1) << dependente;
        ASSERT_EQ(a.sistema.testadas.size(), 1u);
        Combinacao esperada{0, 0, 0};
        // Expects code x in the dependent's own column and 0 in the others, wherever that column
        // is.
        esperada[size_t(dependente - 1)] = 1;
        EXPECT_EQ(a.sistema.testadas[0], esperada) << dependente;
    }
    Ambiente a(GradeFalsa::comRegressores(2));
    a.sistema.funcaoR = [](const Combinacao&) { return 0.0L; };
    // Answering 4 to the message that no model was found asks for the search to be set up again,
    // which the flag reports to the caller.
    a.resposta = 4;
    a.pesquisa->Executa();
    EXPECT_EQ(a.pesquisa->ReconfigurarPesquisa, 1);
}

// Three combinations throw and one cannot be built. The search carries on past them, tests all 48,
// and gives a single message instead of one per failure.
TEST(Pesquisa, AvisoDeErroUmaVezPorExecucaoComAContagem) {
    Ambiente a(GradeFalsa::comRegressores(2));
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->AceitarTodos = 1;
    a.sistema.excecoes = {{1, 0, 0}, {2, 1, 0}, {8, 2, 8}};
    a.sistema.falhas = {{1, 1, 0}};
    ASSERT_TRUE(a.pesquisa->Executa());
    ASSERT_EQ(a.mensagens.size(), 1u);
    EXPECT_TRUE(a.mensagens[0].Texto.startsWith(QStringLiteral(
        "Ocorreu um erro matemático durante a pesquisa de modelos.\r\n\r\nPor favor, verifique se na planilha não há "
        "algum valor inválido em alguma célula.")));
    // Counts the three that threw; the combination that could not be built is not included.
    EXPECT_TRUE(a.mensagens[0].Texto.endsWith(QStringLiteral("3")));
    EXPECT_EQ(a.pesquisa->ModelosTestados, 48);
    EXPECT_EQ(a.pesquisa->ModelosViaveis, 47 - 3 + 0); // failures to build are not viable; exceptions came after
    // 48 less the one that was not built and the three that threw.
    EXPECT_EQ(a.pesquisa->NumeroDeModelos, 44);
}

// A service of the program left unset is a fault of the program, named when the search first needs it; the
// search still ends as it would with a service that shows nothing.
TEST(Pesquisa, ServicoDoProgramaSemInstalarENomeado) {
    struct Caso {
        const char* ligacao;
        std::function<void(TPesquisa&)> retira;
    } casos[] = {
        {"pesquisa.CriaJanelaDeProgresso", [](TPesquisa& p) { p.CriaJanelaDeProgresso = nullptr; }},
        {"pesquisa.Mensagem", [](TPesquisa& p) { p.Mensagem = nullptr; }},
        {"pesquisa.Modalidade", [](TPesquisa& p) { p.Modalidade = nullptr; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ligacao);
        Ambiente a(GradeFalsa::comRegressores(2));
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        // One failure gives the search a message to show; without it the missing Mensagem would
        // never be needed.
        a.sistema.excecoes = {{1, 0, 0}};
        c.retira(*a.pesquisa);
        // Has to exist before Executa runs, since the critical message it waits for is given
        // during the search.
        EsperaMensagemCritica esperada(QString::fromLatin1(c.ligacao));
        EXPECT_TRUE(a.pesquisa->Executa());
        EXPECT_GT(a.pesquisa->NumeroDeModelos, 0);
    }
}

// The list of an uninterrupted search, used as the reference for the resumed ones. A quick of 0
// turns the quick search off and any other value is its level.
std::vector<Combinacao> buscaCompleta(int criterio, int quick) {
    Ambiente a(GradeFalsa::comRegressores(4));
    a.pesquisa->Criterio = uint8_t(criterio);
    a.pesquisa->PesquisaRapida = uint8_t(quick > 0);
    a.pesquisa->NivelDaPesquisaRapida = uint16_t(quick);
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->AceitarTodos = 1;
    EXPECT_TRUE(a.pesquisa->Executa());
    return a.lista();
}

// Stops at 20, resumes from the stored block up to 45, then finishes. At level 2 the five columns
// make windows of 3 * 4 * 4 = 48 and 4 * 4 = 16 candidates, so both stops fall in the first window
// and the last run must still cross into the second.
TEST(Pesquisa, InterrupcaoERetomadaDaoAMesmaLista) {
    for (int quick : {0, 2}) {
        const std::vector<Combinacao> inteira = buscaCompleta(0, quick);
        Ambiente a(GradeFalsa::comRegressores(4));
        a.pesquisa->PesquisaRapida = uint8_t(quick > 0);
        a.pesquisa->NivelDaPesquisaRapida = uint16_t(quick);
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        a.pesquisa->AceitarTodos = 1;
        a.pararApos = 20;
        a.pesquisa->Executa();
        EXPECT_EQ(a.pesquisa->ModelosTestados, 20);
        EXPECT_EQ(a.pesquisa->Interrompida, 1);
        const int64_t total = a.pesquisa->TotalDeModelos;

        // Resume from the stored block in a new search object, as after reopening the spreadsheet.
        const QByteArray bloco = a.pesquisa->GravaBloco();
        Ambiente b(GradeFalsa::comRegressores(4));
        // Neither the masks nor the quick search settings are given to b; they must come from the
        // block along with the position and the list.
        b.pesquisa->LeBloco(bloco);
        b.pesquisa->AceitarTodos = 1;
        b.pararApos = 45;
        b.pesquisa->Executa();
        EXPECT_EQ(b.pesquisa->ModelosTestados, 45);
        b.pararApos = 0;
        EXPECT_TRUE(b.pesquisa->Executa());
        EXPECT_EQ(b.pesquisa->ModelosTestados, total);
        EXPECT_EQ(b.pesquisa->Interrompida, 0);
        EXPECT_EQ(b.lista(), inteira) << quick;

        // No combination was tested twice over the three runs (without quick search every one is distinct).
        if (quick == 0) {
            std::set<Combinacao> todas(a.sistema.testadas.begin(), a.sistema.testadas.end());
            for (const Combinacao& c : b.sistema.testadas) EXPECT_TRUE(todas.insert(c).second);
            EXPECT_EQ(int64_t(todas.size()), total);
        }
        // A new search after a complete one starts afresh.
        b.sistema.testadas.clear();
        // A finished search leaves nothing to resume, so the next Executa tests the whole total
        // again.
        EXPECT_TRUE(b.pesquisa->Executa());
        EXPECT_EQ(int64_t(b.sistema.testadas.size()), total);
    }
}

TEST(Pesquisa, RecontarDescartaARetomada) {
    Ambiente a(GradeFalsa::comRegressores(3));
    a.pesquisa->DefineMascarasPeloTipo(&a.grade);
    a.pesquisa->AceitarTodos = 1;
    a.pararApos = 10;
    a.pesquisa->Executa();
    // Set between the two runs, it makes the second one ignore the ten candidates already tested
    // and go through all 3 * 4^3 = 192.
    a.pesquisa->Recontar = 1;
    a.pararApos = 0;
    a.sistema.testadas.clear();
    a.pesquisa->Executa();
    EXPECT_EQ(int64_t(a.sistema.testadas.size()), a.pesquisa->TotalDeModelos);
    EXPECT_EQ(a.pesquisa->ModelosTestados, a.pesquisa->TotalDeModelos);
}

// The boolean asks for a capital first letter, and the text comes back through the last argument.
TEST(Pesquisa, Textos) {
    Ambiente a(GradeFalsa::comRegressores(1));
    TPesquisa& p = *a.pesquisa;
    QString t;
    const char* nomes[] = {"manual", "padrão", "completa", "definida pelo usuário", "orientada por seleção do usuário"};
    for (int i = 0; i <= 4; ++i) {
        p.TipoDePesquisa = uint8_t(i);
        p.NomeDoTipo(false, t);
        EXPECT_EQ(t, QString::fromUtf8(nomes[i]));
    }
    p.TipoDePesquisa = 1;
    p.NomeDoTipo(true, t);
    EXPECT_EQ(t, QStringLiteral("Padrão"));
    p.Criterio = 3;
    p.TextoDoCriterio(true, t);
    EXPECT_EQ(t, QStringLiteral("Maior coeficiente de determinação (R²) ajustado"));
    p.Criterio = 4;
    p.TextoDoCriterio(false, t);
    EXPECT_EQ(t, QStringLiteral("menor precisão da estimativa (amplitude da estimativa/média)"));
    // A criterion outside 0 to 4 has a text of its own.
    p.Criterio = 9;
    p.TextoDoCriterio(true, t);
    EXPECT_EQ(t, QStringLiteral("Sem critério de seleção de melhor modelo"));
    // With the quick search off the function must empty t, which still holds the previous text.
    p.TextoPesquisaRapida(t);
    EXPECT_TRUE(t.isEmpty());
    p.PesquisaRapida = 1;
    p.NivelDaPesquisaRapida = 3;
    p.TextoPesquisaRapida(t);
    EXPECT_EQ(t, QStringLiteral("Pesquisa rápida nível 3"));

    p.Criterio = 2;
    p.DefineMascarasPeloTipo(&a.grade);
    p.AceitarTodos = 1;
    p.Executa();
    // The window receives the criterion and its caption first and the method afterwards; the
    // method joins the type with the quick search level set above.
    EXPECT_EQ(a.rotulos, (QStringList{QStringLiteral("N° de regressores que passam no teste bicaudal"),
                                      QStringLiteral("Maior significância dos regressores encontrada :"),
                                      QStringLiteral("Padrão (Pesquisa rápida nível 3)")}));
}

// The search's block is kept in a .psq file beside the spreadsheet, with the same base name. What
// happens depends on whether that file is missing, too short or whole, and on the spreadsheet's
// extension.
TEST(Pesquisa, ArquivoLateralEValoresPadrao) {
    QTemporaryDir pasta;
    GradeFalsa g = GradeFalsa::comRegressores(3);
    g.dependente = 2;
    Ambiente a(g);
    // -1 shows that the callback was not called, as both modes are 0 or above.
    int modoDefinido = -1;
    a.pesquisa->DefineModalidade = [&modoDefinido](int m) { modoDefinido = m; };

    // Missing side file: defaults, nothing else.
    a.pesquisa->Criterio = 3;
    a.pesquisa->LeArquivoDePesquisa(pasta.path() + QStringLiteral("/a.Qv3"));
    EXPECT_EQ(a.pesquisa->Criterio, 0);
    EXPECT_EQ(a.pesquisa->TipoDePesquisa, 1);
    EXPECT_EQ(a.pesquisa->NumeroDeColunas, 4);
    // 263 = 1 + 2 + 4 + 256, codes 0, 1, 2 and 8; the default also fills masks beyond the grid's
    // four columns.
    EXPECT_EQ(a.pesquisa->Mascaras[150], 263u);
    EXPECT_EQ(modoDefinido, -1);

    // Unreadable (short) side file of a descriptive spreadsheet: descriptive defaults and mode.
    QFile curto(pasta.path() + QStringLiteral("/b.psq"));
    ASSERT_TRUE(curto.open(QIODevice::WriteOnly));
    curto.write(QByteArray(1000, '\1'));
    curto.close();
    // The .dcr extension marks the descriptive spreadsheet. Its defaults leave one model: the
    // dependent, column 2 here, may only take x, and every other mask checked is "not used".
    a.pesquisa->LeArquivoDePesquisa(pasta.path() + QStringLiteral("/b.dcr"));
    EXPECT_EQ(a.pesquisa->PorRegressao, 0);
    EXPECT_EQ(a.pesquisa->NumeroDeColunas, 1);
    EXPECT_EQ(a.pesquisa->Mascaras[1], 2u);
    EXPECT_EQ(a.pesquisa->Mascaras[0], 1u);
    EXPECT_EQ(modoDefinido, 1);

    // A whole block replaces the search's state.
    auto outro = std::make_unique<tBlocoDaPesquisa>();
    outro->PorRegressao = 1;
    outro->Criterio = 2;
    outro->NumeroDeModelos = 3;
    QFile inteiro(pasta.path() + QStringLiteral("/c.PSQ")); // found whatever the letter case
    ASSERT_TRUE(inteiro.open(QIODevice::WriteOnly));
    inteiro.write(outro->GravaBloco());
    inteiro.close();
    a.pesquisa->LeArquivoDePesquisa(pasta.path() + QStringLiteral("/c.Qv3"));
    EXPECT_EQ(a.pesquisa->Criterio, 2);
    EXPECT_EQ(a.pesquisa->NumeroDeModelos, 3);
    // PorRegressao is 1 in the stored block, so the mode goes back from descriptive to
    // inferential.
    EXPECT_EQ(modoDefinido, 0);

    // The unsaved spreadsheet's name is left alone.
    a.pesquisa->Criterio = 4;
    // Had the name been treated like the others, the missing side file would have reset Criterio
    // to 0 as in the first case.
    a.pesquisa->LeArquivoDePesquisa(pasta.path() + QStringLiteral("/Planilha\u00A0.Qv3"));
    EXPECT_EQ(a.pesquisa->Criterio, 4);
}

} // namespace

namespace {

TEST(Pesquisa, ModeloDe200VariaveisNaoEGuardado) {
    // One model per run: every column with code x only. 200 variables would put the last coefficient over the
    // variance; 199 fit.
    for (int colunas : {199, 200}) {
        GradeFalsa g = GradeFalsa::comRegressores(colunas - 1);
        // With x as the only permitted code no column can be left out, so there is exactly one
        // candidate and it uses all the columns.
        for (Coluna& c : g.colunas) c.mascara = MascaraX;
        Ambiente a(g);
        a.pesquisa->TipoDePesquisa = 0;
        a.pesquisa->AceitarTodos = 1;
        a.pesquisa->DefineMascarasPeloTipo(&a.grade);
        // The model of 200 variables is tested but not kept, so the search ends without a model
        // and returns false.
        EXPECT_EQ(a.pesquisa->Executa(), colunas == 199) << colunas;
        EXPECT_EQ(a.pesquisa->ModelosTestados, 1);
        if (colunas == 199) {
            EXPECT_EQ(a.pesquisa->Modelos[0].Coeficientes[198], 199); // coefficient 199 (odd: positive)
            // Checked beside the last coefficient because that is the field one more coefficient
            // would overwrite.
            EXPECT_EQ(a.pesquisa->Modelos[0].Variancia, 0.5L);
        }
    }
}

} // namespace

// Counts destructions to show that the search owns its details grid: it frees the grid at the end
// of Executa, and frees one given afterwards when it is itself destroyed.
TEST(Pesquisa, GradeDeDetalhesLiberadaAoFimDaPesquisaENoFim) {
    struct GradeContada : IGradeDeDetalhes {
        explicit GradeContada(int& liberadas) : liberadas(liberadas) {}
        ~GradeContada() override { ++liberadas; }
        int& liberadas;
    };
    // Declared outside the block because the second grid adds to it while the Ambiente is being
    // destroyed.
    int liberadas = 0;
    {
        Ambiente a(GradeFalsa::comRegressores(1));
        a.pesquisa->AceitarTodos = 1;
        a.pesquisa->GradeDeDetalhes = std::make_unique<GradeContada>(liberadas);
        a.pesquisa->Executa();
        EXPECT_EQ(liberadas, 1);
        EXPECT_EQ(a.pesquisa->GradeDeDetalhes, nullptr);
        a.pesquisa->GradeDeDetalhes = std::make_unique<GradeContada>(liberadas);
    }
    EXPECT_EQ(liberadas, 2);
}
