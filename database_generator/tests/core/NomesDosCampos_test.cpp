#include "database_generator/core/ZqNomesDosCampos.h"
#include "database_model/core/CamposDosPaineis.h"
#include "database_model/core/ZqRotinasBancos.h"

#include <gtest/gtest.h>

namespace {

TEST(NomesDosCampos, NomeUnico) {
    const QStringList titulos = {"Área total", "Valor", "  Preço  ", QString(45, 'x')};
    struct Caso {
        const char* nome;
        int exceto;
        bool unico;
    };
    const Caso casos[] = {
        {"VALOR", -1, false},     {" valor ", -1, false},   {"valor", 1, true},        {"preço", -1, false},
        {"PREÇO", -1, true}, // accented letters compare exactly
        {"Area total", -1, true}, {"área total", -1, true}, {"Área Total", -1, false}, {"Valores", -1, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeUnico(QString::fromUtf8(c.nome), titulos, c.exceto), c.unico) << c.nome;
    // The name is cut to 40 characters before it is compared; the titles are taken whole.
    EXPECT_TRUE(NomeUnico(QString(45, 'x'), titulos));
    EXPECT_FALSE(NomeUnico(QString(45, 'y'), {QString(40, 'y')}));
}

TEST(NomesDosCampos, NomesPropostos) {
    QStringList titulos;
    for (int i = 0; i < 3; ++i) titulos << ProximoNomeProposto(1, titulos);
    EXPECT_EQ(titulos, QStringList({"Info valor 1", "Info valor 2", "Info valor 3"}));
    titulos[1] = "Outro";
    EXPECT_EQ(ProximoNomeProposto(1, titulos), "Info valor 2");
    EXPECT_EQ(ProximoNomeProposto(273, titulos), QString::fromUtf8("Multi-opções 1"));
    EXPECT_EQ(ProximoNomeProposto(8, {"OPÇÃO tabela 1"}), QString::fromUtf8("Opção tabela 1")); // "Ç" is not "ç"
    EXPECT_EQ(ProximoNomeProposto(8, {"opção TABELA 1"}), QString::fromUtf8("Opção tabela 2"));
    EXPECT_EQ(ProximoNomeProposto(7, {"Opção tabela 1"}), QString::fromUtf8("Opção tabela 2"));
}

TEST(NomesDosCampos, RenomeiaReferencias) {
    EXPECT_EQ(RenomeiaReferencias("[Area]*2+[Area]-[area]+[Area" + SeparadorDeItem + "x]", "Area", "Lote"),
              "[Lote]*2+[Lote]-[area]+[Area" + SeparadorDeItem + "x]");
    const QString longa = "[A]" + QString(252, '+');
    EXPECT_EQ(RenomeiaReferencias(longa, "A", "BB").size(), 255);
}

TEST(NomesDosCampos, ItensEReferenciasDoGrupo) {
    const QString sep = SeparadorDeItem;
    const TItensDoGrupo antigos = {{"Sala", "INTG0001"}, {"Quarto", "INTG0002"}, {"Banho", "INTG0003"}};
    EXPECT_FALSE(ItensDiferentes(antigos, antigos));
    EXPECT_TRUE(ItensDiferentes(antigos, {{"Sala", "INTG0001"}, {"Quarto", "INTG0002"}}));
    EXPECT_TRUE(ItensDiferentes(antigos, {{"Sala", "INTG0001"}, {"Quarto", "INTG0009"}, {"Banho", "INTG0003"}}));
    EXPECT_EQ(PosicaoDoItem({"Banho", "X"}, antigos), 2);
    EXPECT_EQ(PosicaoDoItem({"Suite", "INTG0002"}, antigos), 1);
    EXPECT_EQ(PosicaoDoItem({"Suite", "X"}, antigos), -1);
    EXPECT_EQ(PosicaoDoItem({"Sala", "INTG0001"}, {}), -1);

    const QString eq = "[Comodos" + sep + "Sala]+[Comodos" + sep + "Quarto]*[Comodos]+[Comodos" + sep + "Banho]";
    struct Caso {
        const char* nome;
        QString titulo;
        TItensDoGrupo novos;
        QString esperado;
        bool naoIdentificada;
    };
    const Caso casos[] = {
        {"item renomeado",
         "Comodos",
         {{"Sala", "INTG0001"}, {"Dormitorio", "INTG0002"}, {"Banho", "INTG0003"}},
         "[Comodos" + sep + "Sala]+[Comodos" + sep + "Dormitorio]*[Comodos]+[Comodos" + sep + "Banho]",
         false},
        {"titulo mudado, itens iguais", "Peças", antigos,
         "[Peças" + sep + "Sala]+[Peças" + sep + "Quarto]*[Comodos]+[Peças" + sep + "Banho]", false},
        {"item excluido",
         "Comodos",
         {{"Sala", "INTG0001"}, {"Banho", "INTG0003"}},
         "[Comodos" + sep + "Sala]+[Comodos" + sep + "???]*[Comodos]+[Comodos" + sep + "Banho]",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool nao = !c.naoIdentificada;
        EXPECT_EQ(AtualizaReferenciasDoGrupo(eq, "Comodos", c.titulo, antigos, c.novos, nao), c.esperado);
        EXPECT_EQ(nao, c.naoIdentificada);
    }
    // An equation that never used the vanished item has nothing to correct.
    bool nao = true;
    EXPECT_EQ(AtualizaReferenciasDoGrupo("[Comodos" + sep + "Sala]*2", "Comodos", "Comodos", antigos,
                                         {{"Sala", "INTG0001"}}, nao),
              "[Comodos" + sep + "Sala]*2");
    EXPECT_FALSE(nao);
}

// References that name no variable are closed by the marker once, and listed as typed; a reference already
// marked stays as it is.
TEST(NomesDosCampos, ReferenciasNaoIdentificadasSaoMarcadas) {
    const QStringList variaveis{"Área", "Preço total"};
    struct Caso {
        const char* equacao;
        const char* esperada;
        QStringList naoIdentificadas;
    } casos[] = {
        {"[Área]*2", "[Área]*2", {}},
        {"[Preço]/[Frente]+[Área]", "[Preço???]/[Frente???]+[Área]", {"Preço", "Frente"}},
        {"[área]+[Preço]*[Preço]", "[área???]+[Preço???]*[Preço???]", {"área", "Preço"}},
        {"[Preço???]+1", "[Preço???]+1", {"Preço???"}},
        {"2*(3+4)", "2*(3+4)", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.equacao);
        QStringList nao;
        EXPECT_EQ(MarcaReferenciasNaoIdentificadas(QString::fromUtf8(c.equacao), variaveis, nao),
                  QString::fromUtf8(c.esperada));
        EXPECT_EQ(nao, c.naoIdentificadas);
    }
}

// The path by which an equation would read its own value; none when its references end elsewhere.
// A deleted field's references are marked, the field's own and those to its items as a group; a field whose title
// only begins the same, another letter case, and a reference already marked are left alone.
TEST(NomesDosCampos, ReferenciasAoCampoExcluidoSaoMarcadas) {
    const QString sep = SeparadorDeItem;
    const struct {
        QString equacao, esperada;
        bool usava;
    } casos[] = {
        {"[Área]*2+[Área]", "[Área???]*2+[Área???]", true},
        {"[Área" + sep + "Sala]+[Área" + sep + "Quarto]", "[Área" + sep + "Sala???]+[Área" + sep + "Quarto???]", true},
        {"[Área total]+[área]+[Áreas" + sep + "x]", "[Área total]+[área]+[Áreas" + sep + "x]", false},
        {"[Área???]+1", "[Área???]+1", false},
        {"", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equacao.toStdString());
        bool usava = !c.usava;
        EXPECT_EQ(MarcaReferenciasAoCampo(c.equacao, "Área", usava), c.esperada);
        EXPECT_EQ(usava, c.usava);
    }
    // The mark never makes an equation longer than a panel keeps.
    bool usava = false;
    EXPECT_EQ(MarcaReferenciasAoCampo("[Área]+" + QString(250, '1'), "Área", usava).size(), TamanhoMaximoDaEquacao);
}

TEST(NomesDosCampos, CicloDaEquacao) {
    const std::map<QString, QString> equacoes{
        {"A", "[B]+[Área]"}, {"B", "[C]*2"}, {"C", "[A]-1"}, {"D", "[D]"}, {"E", "[Área]+[B]"}};
    EXPECT_EQ(CicloDaEquacao("A", equacoes), (QStringList{"A", "B", "C", "A"}));
    EXPECT_EQ(CicloDaEquacao("D", equacoes), (QStringList{"D", "D"}));
    // E reads a circle it is not part of: E itself is no circle.
    EXPECT_EQ(CicloDaEquacao("E", equacoes), QStringList());
    EXPECT_EQ(CicloDaEquacao("A", {{"A", "[Área]"}}), QStringList());
}

} // namespace
