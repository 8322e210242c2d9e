// The record commands over a small table in a temporary folder: hiding moves the cursor and clears only the
// hidden record's mark, showing all brings every record back in order, a new record is selected and numbered on
// posting, and a delete asks by page and deletes only after yes. The files are read back by a second table.
#include "database_processor/core/EdicaoDeRegistros.h"

#include "base/core/GravadorMensagens.h"
#include "database_model/core/T_DBF.h"
#include "database_processor/tests/TabelaDeTeste.h"

#include <gtest/gtest.h>

namespace {

// The records as the files hold them, read by a second table; the fixture's table is closed first.
std::vector<TRegistroParadox> gravados(TTabelaParadox& aberta, const QString& arquivo) {
    aberta.Fecha();
    TTabelaParadox outra;
    QString erro;
    EXPECT_TRUE(outra.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    std::vector<TRegistroParadox> r;
    for (int i = 0; i < outra.NumeroDeRegistros(); ++i) r.push_back(outra.Registro(i));
    return r;
}

class EdicaoDeRegistros : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.Prepara(d)); }
    // REG_NUMs of the records in view.
    std::vector<int> numerosEmVista() const {
        std::vector<int> r;
        for (int i = 0; i < dados.NumeroDeRegistros(); ++i) r.push_back(dados.Valor(i, ColunaRegNum).toInt());
        return r;
    }
    // The table as its files hold it: REG_NUM -> SELECIONADO.
    std::map<int, bool> selecaoGravada() {
        std::map<int, bool> r;
        for (const TRegistroParadox& g : gravados(t.tabela, t.arquivo)) r[g[0].toInt()] = g[1].toBool();
        return r;
    }

    TabelaDeTeste t;
    TConjuntoDeDados& dados = t.conjunto;
    TDBPlanilhaDados d;
    TOrdemDosRegistros ordem;
};

TEST_F(EdicaoDeRegistros, OcultarMoveOCursorEGravaAMarca) {
    struct Caso {
        const char* nome;
        std::vector<int> antes; // REG_NUMs hidden first
        int atual;              // REG_NUM made current, then hidden
        int depois;             // REG_NUM current afterwards (0: none)
        std::vector<int> vista;
    } casos[] = {
        {"the first goes to the next", {}, 1, 2, {2, 3, 4}},
        {"a middle one goes to the next", {}, 2, 3, {1, 3, 4}},
        {"the last goes to the one before", {}, 4, 3, {1, 2, 3}},
        {"the only one leaves an empty view", {1, 2, 3}, 4, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabelaDeTeste f;
        TDBPlanilhaDados g;
        ASSERT_TRUE(f.Prepara(g));
        for (int n : c.antes) {
            ASSERT_TRUE(LocalizaNumero(f.conjunto, n));
            ASSERT_TRUE(OcultaRegistroAtual(f.tabela, f.conjunto));
        }
        ASSERT_TRUE(LocalizaNumero(f.conjunto, c.atual));
        ASSERT_TRUE(OcultaRegistroAtual(f.tabela, f.conjunto));
        EXPECT_EQ(NumeroDoRegistroAtual(f.conjunto), c.depois);
        std::vector<int> vista;
        for (int i = 0; i < f.conjunto.NumeroDeRegistros(); ++i)
            vista.push_back(f.conjunto.Valor(i, ColunaRegNum).toInt());
        EXPECT_EQ(vista, c.vista);
        EXPECT_EQ(LinhaDoNumero(f.conjunto, c.atual), -1);
        // Only the hidden records lost their mark in the files.
        for (const TRegistroParadox& r : gravados(f.tabela, f.arquivo)) {
            const int n = r[0].toInt();
            const bool oculto = n == c.atual || std::find(c.antes.begin(), c.antes.end(), n) != c.antes.end();
            EXPECT_EQ(r[1].toBool(), !oculto) << "REG_NUM " << n;
        }
    }
}

TEST_F(EdicaoDeRegistros, OcultarGravaAntesOQueFoiDigitado) {
    ASSERT_TRUE(LocalizaNumero(dados, 2));
    ASSERT_TRUE(dados.DefineTexto("ALFA0000", "Mudou"));
    ASSERT_TRUE(OcultaRegistroAtual(t.tabela, dados));
    EXPECT_EQ(t.ValorGravado(1, 2).toString(), "Mudou");
}

TEST_F(EdicaoDeRegistros, MostrarTodosTrazDeVoltaNaOrdemEMantemOAtual) {
    for (int n : {3, 1}) {
        ASSERT_TRUE(LocalizaNumero(dados, n));
        ASSERT_TRUE(OcultaRegistroAtual(t.tabela, dados));
    }
    ASSERT_TRUE(LocalizaNumero(dados, 4));
    ASSERT_TRUE(MostraTodosOsRegistros(t.tabela, dados, ordem));
    EXPECT_EQ(numerosEmVista(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(NumeroDoRegistroAtual(dados), 4);
    for (const auto& [n, selecionado] : selecaoGravada()) EXPECT_TRUE(selecionado) << "REG_NUM " << n;
}

TEST_F(EdicaoDeRegistros, NovoRegistroVazioSelecionadoENumeradoAoGravar) {
    ASSERT_TRUE(InsereRegistroNovo(dados));
    const int linha = dados.RegistroAtual();
    EXPECT_EQ(NumeroDoRegistroAtual(dados), 0);
    for (const QString& c : TabelaDeTeste::Colunas()) {
        const QVariant v = dados.Valor(linha, c);
        if (c == ColunaSelecionado)
            EXPECT_TRUE(v.toBool());
        else
            EXPECT_FALSE(v.isValid()) << c.toStdString();
    }
    ASSERT_TRUE(dados.Grava());
    EXPECT_EQ(NumeroDoRegistroAtual(dados), 5);
    EXPECT_TRUE(selecaoGravada().at(5));
}

TEST_F(EdicaoDeRegistros, ExclusaoPerguntaPorPaginaEExcluiSoComSim) {
    struct Caso {
        const char* nome;
        TPaginaDaExclusao pagina;
        bool cortando;
        int resposta;
        bool pergunta;
        const char* onde; // the page's words in the question
        bool exclui;
    } casos[] = {
        {"grid page, yes", TPaginaDaExclusao::Planilha, false, mrYes, true, "em destaque na planilha de dados", true},
        {"grid page, no", TPaginaDaExclusao::Planilha, false, mrNo, true, "em destaque na planilha de dados", false},
        {"record sheets, cancel", TPaginaDaExclusao::Fichas, false, mrCancel, true, "mostrado nesta tela", false},
        {"record sheets, yes", TPaginaDaExclusao::Fichas, false, mrYes, true, "mostrado nesta tela", true},
        {"report page asks nothing", TPaginaDaExclusao::Relatorio, false, mrNo, false, "", true},
        {"a cut asks nothing", TPaginaDaExclusao::Planilha, true, mrNo, false, "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabelaDeTeste f;
        TDBPlanilhaDados g;
        ASSERT_TRUE(f.Prepara(g));
        ASSERT_TRUE(LocalizaNumero(f.conjunto, 2));
        TGravadorMensagens m({c.resposta});
        const bool sim = ConfirmaExclusaoDoRegistro(c.pagina, true, c.cortando);
        ASSERT_EQ(m.Mensagens.size(), c.pergunta ? 1 : 0);
        if (c.pergunta) {
            EXPECT_EQ(m.Mensagens[0].Titulo, " Confirmar exclusão de registro ");
            EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.onde)));
            EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("Confirma a exclusão do registro?"));
        }
        EXPECT_EQ(sim, c.exclui);
        if (sim) {
            ASSERT_TRUE(ExcluiRegistroAtual(f.tabela, f.conjunto, ordem));
        }
        EXPECT_EQ(f.conjunto.NumeroDeRegistros(), c.exclui ? 3 : 4);
        // The cursor stays on the row: the record after the deleted one.
        EXPECT_EQ(NumeroDoRegistroAtual(f.conjunto), c.exclui ? 3 : 2);
        EXPECT_EQ(gravados(f.tabela, f.arquivo).size(), c.exclui ? 3u : 4u);
    }
}

TEST_F(EdicaoDeRegistros, ExcluirORegistroNovoSoODescarta) {
    ASSERT_TRUE(InsereRegistroNovo(dados));
    ASSERT_TRUE(ExcluiRegistroAtual(t.tabela, dados, ordem));
    EXPECT_EQ(dados.NumeroDeRegistros(), 4);
    EXPECT_EQ(selecaoGravada().size(), 4u);
}

// In a sorted view with a record added at its end, deleting or hiding a record takes only its row out: the
// other records keep their rows (the added one stays last), every row still reads its own record, and the
// cursor stays on the row (the last one when the last was taken).
TEST_F(EdicaoDeRegistros, ExcluirEOcultarNaoMudamAsOutrasLinhas) {
    struct Caso {
        const char* nome;
        bool exclui;
        int linha;              // row taken out
        std::vector<int> vista; // REG_NUMs in view afterwards
        int atual;              // REG_NUM current afterwards
    } casos[] = {
        {"excluir a primeira", true, 0, {2, 1, 5}, 2}, {"excluir a do meio", true, 1, {3, 1, 5}, 1},
        {"excluir a nova", true, 3, {3, 2, 1}, 1},     {"ocultar a primeira", false, 0, {2, 1, 5}, 2},
        {"ocultar a do meio", false, 1, {3, 1, 5}, 1}, {"ocultar a nova", false, 3, {3, 2, 1}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TabelaDeTeste f;
        TDBPlanilhaDados g;
        ASSERT_TRUE(f.Prepara(g));
        TOrdemDosRegistros decrescente{{"ALFA0000", true}};
        // The record without text leaves the view by a filter on the text; the sort puts 3, 2, 1.
        ASSERT_TRUE(LocalizaNumero(f.conjunto, 4));
        ASSERT_TRUE(OcultaRegistroAtual(f.tabela, f.conjunto));
        RefazVisaoDoBanco(f.tabela, f.conjunto, decrescente);
        ASSERT_TRUE(InsereRegistroNovo(f.conjunto));
        ASSERT_TRUE(f.conjunto.DefineTexto("ALFA0000", "Aaa"));
        ASSERT_TRUE(f.conjunto.Grava());
        ASSERT_EQ(f.conjunto.Valor(3, "ALFA0000").toString(), "Aaa");
        ASSERT_TRUE(f.conjunto.Vai(c.linha));
        if (c.exclui)
            ASSERT_TRUE(ExcluiRegistroAtual(f.tabela, f.conjunto, decrescente));
        else
            ASSERT_TRUE(OcultaRegistroAtual(f.tabela, f.conjunto));
        std::vector<int> vista;
        for (int i = 0; i < f.conjunto.NumeroDeRegistros(); ++i) {
            vista.push_back(f.conjunto.Valor(i, ColunaRegNum).toInt());
            // Each row still reads its own record: its text is the one given to that number.
            const QString texto = f.conjunto.Valor(i, "ALFA0000").toString();
            EXPECT_EQ(texto, vista.back() == 5 ? "Aaa" : QStringLiteral("Casa %1").arg(vista.back() - 1));
        }
        EXPECT_EQ(vista, c.vista);
        EXPECT_EQ(NumeroDoRegistroAtual(f.conjunto), c.atual);
    }
}

TEST_F(EdicaoDeRegistros, NumeroOcultoOuAusenteNaoEhEncontrado) {
    ASSERT_TRUE(LocalizaNumero(dados, 3));
    ASSERT_TRUE(OcultaRegistroAtual(t.tabela, dados));
    const int atual = NumeroDoRegistroAtual(dados);
    for (int n : {3, 99, 0, -1}) {
        EXPECT_FALSE(LocalizaNumero(dados, n)) << n;
        EXPECT_EQ(NumeroDoRegistroAtual(dados), atual);
    }
    EXPECT_EQ(AvisoDeRegistroNaoEncontrado(3), "O registro com índice 3 não foi encontrado.");
}

} // namespace
