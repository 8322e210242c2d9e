#include "statistics_app/core/ModoEstatistico.h"
#include "statistics_app/core/ComandosDoOrvan.h"
#include "statistics_app/core/SeletorDeNormas.h"
#include "statistics_app/core/VistaDaJanela.h"

#include <gtest/gtest.h>

namespace {

tVariavelDaReferencia var(const char* nome, bool usada, bool fator = false, bool homog = false) {
    return {QString::fromUtf8(nome), usada, fator, homog};
}

} // namespace

TEST(ReferenciaCircular, TituloPorCaso) {
    const struct {
        const char* caso;
        tVariavelDaReferencia v1, v2;
        const char* dependente;
        bool marcada;
        uint8_t modo;
        const char* titulo;
    } casos[] = {
        {"a si mesma", var("A", true), var("A", true), "D", true, 0,
         "  Variável tem equação que faz referência a si mesma"},
        {"fator a si mesmo", var("F", true, true), var("F", true, true), "D", true, 1,
         "  Fator de homogeneização tem equação que faz referência a si mesmo"},
        // Only the descriptive mode knows factors; an undefined mode names a variable.
        {"fator a si mesmo, modo indefinido", var("F", true, true), var("F", true, true), "D", true, 2,
         "  Variável tem equação que faz referência a si mesma"},
        {"duas variáveis", var("A", true), var("B", true), "D", true, 0,
         "  Há referência circular nas equações de duas variáveis"},
        {"fatores na inferência contam como variáveis", var("A", true, true), var("B", true, true), "D", true, 0,
         "  Há referência circular nas equações de duas variáveis"},
        {"dois fatores", var("A", true, true), var("B", true, true), "D", true, 1,
         "  Há referência circular nas equações de dois fatores de homogeneização"},
        {"variável e fator", var("A", true), var("B", true, true), "D", true, 1,
         "  Há referência circular nas equações de variável e fator de homogeneização"},
        {"fator não usado", var("A", false, true), var("B", true), "D", true, 1,
         "  Há referência circular nas equações de variável e fator de homogeneização"},
        {"não usada, sem fatores", var("A", false), var("B", true), "D", true, 1,
         "  Há referência circular nas equações de duas variáveis"},
        {"valor homogeneizado em fator", var("D", true, false, true), var("F", true, true), "D", true, 1,
         "  Há referência do valor homogeneizado em um fator de homogeneização "},
        {"valor homogeneizado em variável", var("D", true, false, true), var("X", true), "D", true, 1,
         "  Há referência do valor homogeneizado em uma variável "},
        {"valor a avaliar em fator", var("D", true), var("F", true, true), "D", true, 1,
         "  Há referência do valor a avaliar em um fator de homogeneização "},
        {"valor a avaliar em variável", var("D", true), var("X", true), "D", true, 1,
         "  Há referência do valor a avaliar em uma variável "},
        {"dependente em independente", var("D", true), var("X", true), "D", true, 0,
         "  Há referência da variável dependente em equação da variável independente"},
        {"homogeneizado e fator não usado", var("D", true, false, true), var("F", false, true), "D", true, 1,
         "  Há referência circular do valor homogeneizado e fator de homogeneização"},
        {"homogeneizado e variável não usada", var("D", true, false, true), var("X", false), "D", true, 1,
         "  Há referência circular do valor homogeneizado com outra variável"},
        {"valor a avaliar e fator não usado", var("D", true), var("F", false, true), "D", true, 1,
         "  Há referência circular do valor a avaliar com fator de homogeneização"},
        {"valor a avaliar e variável não usada", var("D", true), var("X", false), "D", true, 1,
         "  Há referência do valor a avaliar em uma variável "},
        {"dependente e independente não usada", var("D", true), var("X", false), "D", true, 0,
         "  Há referência circular da variável dependente com variável independente"},
        // The dependent column is found by its name whatever the letter case.
        {"dependente com outra caixa", var("d", true), var("X", true), "D", true, 0,
         "  Há referência da variável dependente em equação da variável independente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        tReferenciaCircular r{c.v1, c.v2, QString::fromUtf8(c.dependente), c.marcada, c.modo};
        const tMensagemDaReferencia m = MensagemDaReferenciaCircular(r);
        EXPECT_EQ(m.Titulo, QString::fromUtf8(c.titulo));
        // Every field the text asks for is given, and each names a variable of the cycle.
        EXPECT_EQ(m.Texto.count(QStringLiteral("[xx_CAMPO_xx]")), m.Campos.size());
        for (const QString& campo : m.Campos)
            EXPECT_TRUE(campo == c.v1.Nome || campo == c.v2.Nome) << qPrintable(campo);
        EXPECT_GE(m.Largura, 750);
        EXPECT_LE(m.Largura, 900);
    }
}

TEST(ReferenciaCircular, TextoDizQuemNaoEstaEmUsoEQueDependenteFoiTomada) {
    tReferenciaCircular r{var("A", false), var("B", true), QStringLiteral("Z"), true, 0};
    tMensagemDaReferencia m = MensagemDaReferenciaCircular(r);
    EXPECT_TRUE(m.Texto.contains(QStringLiteral("como n\\u227?o usado"))) << qPrintable(m.Texto);
    EXPECT_TRUE(m.Campos.contains(QStringLiteral("A")));

    r = {var("D", true), var("X", true), QStringLiteral("D"), false, 0};
    m = MensagemDaReferenciaCircular(r);
    EXPECT_TRUE(m.Texto.contains(QStringLiteral("foi tomada como vari\\u225?vel dependente")));
    r.DependenteMarcada = true;
    EXPECT_FALSE(MensagemDaReferenciaCircular(r).Texto.contains(QStringLiteral("foi tomada")));
}

TEST(OpcoesDeAvaliacao, ChavePorModo) {
    using enum tComandoOrvan;
    const struct {
        tComandoOrvan comando;
        const char* inferencial;
        const char* descritiva;
    } casos[] = {
        {ActConfirmarVarDependente, "CFVD", "CFVD"},     {ActCriarValorHomogAuto, "CrVH", "CrVH"},
        {ActSeprePedirDadosObjAval, "PdOA", "PdOA"},     {ActSaneamentoAutomatico, "SnAuI", "SnAuD"},
        {ActInfoSaneamentoAutomatico, "ISAuI", "ISAuD"}, {ActionSair, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.comando));
        EXPECT_EQ(ChaveDaOpcaoDeAvaliacao(c.comando, 0), QLatin1String(c.inferencial));
        EXPECT_EQ(ChaveDaOpcaoDeAvaliacao(c.comando, 1), QLatin1String(c.descritiva));
        // The undefined mode keeps the descriptive keys, as the sanitation values do.
        EXPECT_EQ(ChaveDaOpcaoDeAvaliacao(c.comando, 2), QLatin1String(c.descritiva));
    }
}

TEST(VariavelAAvaliar, PrimeiraUsadaUltimaDependenteEValorHomogeneizado) {
    auto col = [](bool usada, bool dep, const char* eq = nullptr) {
        tColunaParaAvaliar c;
        c.TemVariavel = true;
        c.Usada = usada;
        c.Dependente = dep;
        c.Equacao = eq != nullptr;
        c.Equacao_ = eq ? QString::fromUtf8(eq) : QString();
        return c;
    };
    const QString h = QStringLiteral("Valor Homogeneizado");
    EXPECT_EQ(LocalizaVariavelAAvaliar({}, h).U, 0);
    tVariavelAAvaliar a = LocalizaVariavelAAvaliar({tColunaParaAvaliar{}, col(false, false), col(true, false)}, h);
    EXPECT_EQ(a.U, 3);
    EXPECT_EQ(a.A, 0);
    a = LocalizaVariavelAAvaliar({col(true, true), col(true, true, "[Valor Homogeneizado]"),
                                  col(true, false, "[valor homogeneizado]"), col(true, false, "[Valor Homogeneizado]")},
                                 h);
    EXPECT_EQ(a.U, 1);
    EXPECT_EQ(a.A, 2);
    // The formula is compared exactly: another letter case is an ordinary equation.
    EXPECT_EQ(a.H, 4);
}

TEST(SeletorDeNormas, FiguraEDicas) {
    EXPECT_EQ(FiguraDaNorma(true, true, 102, 103), FiguraNormaDesatualizada);
    EXPECT_EQ(FiguraDaNorma(true, true, 103, 103), FiguraNormaValidada);
    EXPECT_EQ(FiguraDaNorma(true, true, 104, 103), FiguraNormaValidada);
    EXPECT_EQ(FiguraDaNorma(true, false, 103, 103), FiguraNormaDoUsuario);
    EXPECT_EQ(FiguraDaNorma(false, true, 103, 103), FiguraNormaDoUsuario);
    EXPECT_TRUE(DicaDaNorma(true, 102, 103).contains(QStringLiteral("está desatualizado")));
    EXPECT_TRUE(DicaDaNorma(true, 103, 103).contains(QStringLiteral("foram validadas pela Zuno Rovurivazur")));
    EXPECT_TRUE(DicaDaNorma(false, 103, 103).contains(QStringLiteral("criada ou alterada pelo")));
    EXPECT_EQ(DicaDeNormasParaAtualizar(1), QStringLiteral(" Foi verificado que há 1 norma do Orvan Vivo com "
                                                           "configuração diferente da \r\nrecomendada pela Zuno "
                                                           "Rovurivazur.  Selecione esta opção para atualizar as "
                                                           "normas"));
    EXPECT_TRUE(DicaDeNormasParaAtualizar(2).startsWith(QStringLiteral(" Foi verificado que há 2 normas do")));
    EXPECT_EQ(NomeDaNormaNoRegistro(QString(90, QLatin1Char('n'))).size(), 70);
}

TEST(VistaDaJanela, PaineisDeContagem) {
    const struct {
        int n;
        const char* elementos;
        const char* variaveis;
    } casos[] = {{-1, "----------------", "----------------"},
                 {0, "----------------", "----------------"},
                 {1, "1 elemento", "1 variável"},
                 {2, "2 elementos", "2 variáveis"}};
    for (const auto& c : casos) {
        EXPECT_EQ(TextoDeElementos(c.n), QString::fromUtf8(c.elementos));
        EXPECT_EQ(TextoDeVariaveis(c.n), QString::fromUtf8(c.variaveis));
    }
}

TEST(VistaDaJanela, LarguraDasAbas) {
    EXPECT_EQ(LarguraDaAbaPeloTexto(0, 40), 100);
    EXPECT_EQ(LarguraDaAbaPeloTexto(0, 99), 100);
    EXPECT_EQ(LarguraDaAbaPeloTexto(0, 100), 132);
    EXPECT_EQ(LarguraDaAbaPeloTexto(3, 40), 80);
}

TEST(VistaDaJanela, Margens) {
    // Two double clicks from the stored 5 pixels: wide, then back to the thin edge.
    EXPECT_EQ(MargemAposDuploClique(5), 25);
    EXPECT_EQ(MargemAposDuploClique(MargemAposDuploClique(5)), 2);
    EXPECT_EQ(LimitaMargem(900, 1000), 500);
    EXPECT_EQ(LimitaMargem(-4, 1000), 2);
    EXPECT_EQ(LimitaMargem(1, 1000), 2);
    EXPECT_EQ(LimitaMargem(40, 1000), 40);
    EXPECT_EQ(PixelsDaMargem(10, 96), 38);
    EXPECT_EQ(MilimetrosDaMargem(38, 96), 10);
    EXPECT_EQ(MargemCentralizada(1000, 400, 28, 0), 272);
    EXPECT_EQ(MargemCentralizada(1000, 1200, 28, 0), 2);
    EXPECT_EQ(MargemCentralizada(1000, 940, 28, 0), 2); // 2 left: below 3 counts as none
}

TEST(VistaDaJanela, SetasDasAbas) {
    EXPECT_EQ(AbasQueCabem({100, 80, 80, 80}, 0, 250), 2);
    EXPECT_EQ(AbasQueCabem({100, 80, 80, 80}, 2, 250), 2);
    EXPECT_EQ(AbasQueCabem({300}, 0, 250), 1);
    EXPECT_EQ(AbasQueCabem({}, 0, 250), 0);

    tSetasDasAbas s = SetasDasAbas(1, 1, 0, 0);
    EXPECT_FALSE(s.Mostrar);
    EXPECT_EQ(s.MargemInicial, 5);
    s = SetasDasAbas(4, 4, 0, 0);
    EXPECT_FALSE(s.Mostrar);
    s = SetasDasAbas(6, 3, 0, 0);
    EXPECT_TRUE(s.Mostrar);
    EXPECT_EQ(s.MargemInicial, 50);
    EXPECT_FALSE(s.Esquerda);
    EXPECT_FALSE(s.Planilha);
    EXPECT_TRUE(s.Direita);
    s = SetasDasAbas(6, 3, 3, 5);
    EXPECT_TRUE(s.Esquerda);
    EXPECT_TRUE(s.Planilha);
    EXPECT_FALSE(s.Direita);
}

TEST(VistaDaJanela, LaudoAtualAposExcluirVarios) {
    const struct {
        const char* caso;
        int abas, atual;
        QList<bool> marcados;
        int espera;
    } casos[] = {
        {"o atual e um anterior, entre cinco", 6, 3, {true, false, true, false, false}, 1},
        {"um posterior ao atual", 6, 3, {false, false, false, true, false}, 3},
        {"um anterior ao atual", 6, 4, {false, true, false, false, false}, 3},
        {"o atual e um posterior", 6, 3, {false, false, true, true, false}, 2},
        {"todos", 4, 2, {true, true, true}, 0},
        {"nenhum laudo atual", 4, 0, {false, true, false}, 1},
        {"o primeiro sendo o atual", 4, 1, {true, false, false}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(LaudoAposExclusao(c.abas, c.atual, c.marcados), c.espera);
    }
}
