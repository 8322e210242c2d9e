// Opening a database in the processor: the option tables of its list fields, the exclusive table with every
// record selected again, the grid's columns by field kind, and what the user is told when it does not open.
#include "BancoDeTeste.h"
#include "database_processor/core/AberturaDoBanco.h"

#include <QFile>

using namespace krqteste;

namespace {

// The editor the missing-table question opens: remembers the name it was opened on and answers as scripted.
struct Editor : IEditorDeTabelasDoBanco {
    bool Confirma = true;
    QString AbertoEm;
    int Tipo = -1;
    bool EscolheTabela(QString& nome, int tipo, tTabelaDeOpcoes& opcoes) override {
        AbertoEm = nome;
        Tipo = tipo;
        if (!Confirma) return false;
        opcoes = {{"Azul", 1}, {"Verde", 2}};
        return true;
    }
};

// The database "Ficha" opened without record sheets over the folder's store, with every message kept.
struct Abertura {
    TControleTabelas loja;
    TGravadorMensagens mensagens;
    std::unique_ptr<TEstrutBancoDeDados> estrutura;
    T_DBF dbf;
    TTabelaParadox tabela;
    TBancoAbertoKRQ banco;
    explicit Abertura(Pasta& p, QList<int> respostas = {})
        : loja(p.programa + "Tabela_Variaveis.QvT"), mensagens(std::move(respostas)), estrutura(p.estrutura()) {}
    bool abre(const QString& nome = "Ficha") {
        return AbreBancoSemFichas(*estrutura, dbf, loja, tabela, nome, nullptr, banco);
    }
};

TCampoDoPainel campoCores(const QString& tipo = "Qualitativa") {
    TCampoDoPainel c("Cor", "TAB_0001", {});
    c.Estrutura.TipoEstrutura = TEstruturaDoCampo::teTabela;
    c.Estrutura.TipoTabela = tipo;
    c.Estrutura.NomeTabela = "Cores";
    c.Opcoes = {{"Azul", 1}, {"Verde", 2}};
    return c;
}

} // namespace

// The field is bound to the first of the table and its numbered copies whose option texts are the field's, in
// order; only when none is, the user is asked, and creating the table opens the editor on the first free name.
TEST(AberturaDoBanco, TabelaDoCampoPelosCandidatosNumerados) {
    struct Caso {
        const char* nome;
        QString loja;
        QList<int> respostas;
        int esperado;
        const char* tabelaFinal;
        int perguntas;
        const char* editorEm; // "" when the editor is not opened
    };
    const QString azulVerde = "Azul\xb2"
                              "1\r\nVerde\xb2"
                              "2\r\n";
    const Caso casos[] = {
        {"a própria tabela", tabelaDaLoja("Cores", 'Q', {"Azul", "Verde"}), {}, ctTabelasConferidas, "Cores", 0, ""},
        {"cópia numerada, sem pergunta",
         tabelaDaLoja("Cores", 'Q', {"Verde", "Azul"}) + "\r\n" + tabelaDaLoja("Cores1", 'Q', {"Azul", "Verde"}),
         {},
         ctTabelasConferidas,
         "Cores1",
         0,
         ""},
        {"opções a mais não servem",
         tabelaDaLoja("Cores", 'Q', {"Azul", "Verde", "Rosa"}) + "\r\n" +
             tabelaDaLoja("Cores1", 'Q', {"Azul", "Verde"}),
         {},
         ctTabelasConferidas,
         "Cores1",
         0,
         ""},
        {"todas diferem: criar abre o editor no próximo número",
         tabelaDaLoja("Cores", 'Q', {"Verde"}) + "\r\n" + tabelaDaLoja("Cores1", 'Q', {"Rosa"}),
         {mrYes},
         ctTabelasConferidas,
         "Cores2",
         1,
         "Cores2"},
        {"ausente, não criar agora",
         tabelaDaLoja("Outra", 'Q', {"Azul", "Verde"}),
         {mrNo},
         ctTabelaAusente,
         "Cores",
         1,
         ""},
        {"ausente, cancelar a leitura", QString(), {mrCancel}, ctLeituraCancelada, "Cores", 1, ""},
        {"a tabela de outro tipo não conta",
         tabelaDaLoja("Cores", 'D', {"Azul", "Verde"}),
         {mrNo},
         ctTabelaAusente,
         "Cores",
         1,
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        p.gravaLoja(c.loja);
        TControleTabelas loja(p.programa + "Tabela_Variaveis.QvT");
        TGravadorMensagens m(c.respostas);
        Editor editor;
        TCampoDoPainel campo = campoCores();
        EXPECT_EQ(ConfereTabelasDosCampos(loja, "Ficha", campo, &editor), c.esperado);
        EXPECT_EQ(campo.Estrutura.NomeTabela, QString::fromUtf8(c.tabelaFinal));
        ASSERT_EQ(m.Mensagens.size(), c.perguntas);
        EXPECT_EQ(editor.AbertoEm, QString::fromUtf8(c.editorEm));
        if (c.perguntas) {
            const tPedidoMensagem& q = m.Mensagens[0];
            EXPECT_EQ(q.Titulo, QStringLiteral(" Campo tabelado usa uma tabela não encontrada"));
            EXPECT_EQ(q.Legendas, (QStringList{"Sim, criar tabela", "Não criar tabela agora",
                                               "Cancela leitura do banco de dados"}));
            EXPECT_EQ(q.Resultados, (QList<int>{mrYes, mrNo, mrCancel}));
            // The question names the field's own table, not the candidate.
            EXPECT_EQ(
                q.TextoSimples.simplified(),
                QStringLiteral("O campo Cor do banco de dados Ficha usa a tabela Cores, mas esta tabela não existe "
                               "ou não foi encontrada na lista de tabelas do K.R.Q. Vivo. É necessário criar esta "
                               "tabela para que o banco de dados possa ser usado. Deseja criar a tabela Cores "
                               "agora?"));
        }
    }
}

// The editor cancelled: the table is still missing. Without an editor the answer to create it cannot be kept.
TEST(AberturaDoBanco, EditorCanceladoDeixaATabelaAusente) {
    Pasta p;
    p.gravaLoja({});
    TControleTabelas loja(p.programa + "Tabela_Variaveis.QvT");
    TGravadorMensagens m({mrYes, mrYes});
    Editor editor;
    editor.Confirma = false;
    TCampoDoPainel campo = campoCores("Dicotômica");
    EXPECT_EQ(ConfereTabelasDosCampos(loja, "Ficha", campo, &editor), ctTabelaAusente);
    EXPECT_EQ(editor.Tipo, 2);
    EXPECT_EQ(ConfereTabelasDosCampos(loja, "Ficha", campo, nullptr), ctTabelaAusente);
}

// A dichotomic table that ends the store without a final line break still has its last option, so the field
// finds it and nobody is asked to create a table that exists.
TEST(AberturaDoBanco, TabelaDicotomicaNoFimDaLoja) {
    Pasta p;
    p.gravaLoja(tabelaDaLoja("Padrão", 'Q', {"Baixo", "Alto"}) + "\r\n" + MarcaDeTabela + "Garagem" + SeparadorDeValor +
                "D\r\nSim\r\nNão");
    Abertura a(p);
    ASSERT_TRUE(a.abre());
    const TBancoAbertoKRQ& banco = a.banco;
    EXPECT_EQ(banco.Conferencia, ctTabelasConferidas);
    EXPECT_TRUE(a.mensagens.Mensagens.isEmpty()) << a.mensagens.Textos().join('|').toStdString();
}

// Opening selects every record again, so records hidden in an earlier run are shown; the file keeps the marks.
// The view is in record-number order and the table stays held.
TEST(AberturaDoBanco, RegistrosOcultosVoltamAoAbrir) {
    Pasta p;
    p.gravaLojaCompleta();
    p.gravaRegistros(5, {1, 3});
    Abertura a(p);
    ASSERT_TRUE(a.abre());
    const TBancoAbertoKRQ& banco = a.banco;
    EXPECT_EQ(banco.Visao, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(a.mensagens.Mensagens.isEmpty());
    TTabelaParadox outra;
    QString erro;
    EXPECT_FALSE(outra.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro));
    a.tabela.Fecha();
    ASSERT_TRUE(outra.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro));
    for (int i = 0; i < outra.NumeroDeRegistros(); ++i) EXPECT_TRUE(outra.Registro(i)[1].toBool()) << i;
}

// The grid shows every table field but SELECIONADO, in table order: REG_NUM titled "# Reg.", each field with its
// panel's title, the display kind of its panel kind, the date mask of its form and the comment as description.
TEST(AberturaDoBanco, ColunasDaGradePorTipoDeCampo) {
    Pasta p;
    p.gravaLojaCompleta();
    Abertura a(p);
    ASSERT_TRUE(a.abre());
    const TBancoAbertoKRQ& banco = a.banco;
    QStringList vistas;
    for (const TColunaDaGradeKRQ& c : banco.Colunas)
        vistas << c.Campo + "|" + QString(c.Titulo).replace('\r', "\\r") + "|" + QString::number(c.Tipo);
    const QStringList esperadas{"REG_NUM|# Reg.|16",
                                "ALFA0000|Endereço|256",
                                "INTG0001|Quartos|512",
                                "REAL0002|Área|768",
                                "CALC0003|Total|2048",
                                "DATA0004|Data|1792",
                                "MEMO0005|Notas|1536",
                                "TAB_0006|Padrão|1280",
                                "TAB_0007|Garagem|1280",
                                "INTG0008|Vagas\\rCoberta|512",
                                "INTG0009|Vagas\\rDescoberta|512"};
    ASSERT_GE(vistas.size(), esperadas.size());
    EXPECT_EQ(vistas.mid(0, esperadas.size()), esperadas);
    for (const TColunaDaGradeKRQ& c : banco.Colunas) EXPECT_NE(c.Campo, QStringLiteral("SELECIONADO"));
    // A check item is a check box; the date of form 1 takes the month/year mask.
    bool caixa = false;
    for (const TColunaDaGradeKRQ& c : banco.Colunas) {
        if (c.Campo.startsWith("BOOL")) caixa = c.Tipo == teCaixaDeSelecao;
        if (c.Campo == "DATA0004") {
            EXPECT_EQ(c.Mascara, QStringLiteral("!99/0000;1; "));
        }
        if (c.Campo == "ALFA0000") {
            EXPECT_EQ(c.Descricao, QStringLiteral("    Dica do endereço"));
        }
    }
    EXPECT_TRUE(caixa);
    EXPECT_EQ(MascaraDaData(0), QStringLiteral("!99/99/0000;1; "));
    EXPECT_EQ(MascaraDaData(2), QStringLiteral("!99/00;1; "));
}

// A table that does not open says why: held by another program, or damaged. Nothing is left half open.
TEST(AberturaDoBanco, FalhaDaAberturaDizPorque) {
    Pasta p;
    p.gravaRegistros(2);
    {
        TTabelaParadox dono;
        QString erro;
        ASSERT_TRUE(dono.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Compartilhado, &erro));
        TGravadorMensagens m;
        TTabelaParadox tabela;
        EXPECT_FALSE(AbreTabelaDeDados(tabela, p.dados + "FICHA.DB"));
        EXPECT_FALSE(tabela.Aberta());
        ASSERT_EQ(m.Mensagens.size(), 1);
        EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("outro programa ou usuário está usando este banco de dados"));
    }
    QFile f(p.dados + "FICHA.DB");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(40);
    f.close();
    TGravadorMensagens m;
    TTabelaParadox tabela;
    EXPECT_FALSE(AbreTabelaDeDados(tabela, p.dados + "FICHA.DB"));
    ASSERT_EQ(m.Mensagens.size(), 1);
    EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("têm algum defeito"));
    EXPECT_TRUE(m.Mensagens[0].TextoSimples.contains("ambulância"));
}

// A table whose REG_NUM the table does not number itself opens, with the warning to update it.
TEST(AberturaDoBanco, EstruturaAntigaAbreComAviso) {
    QTemporaryDir d;
    const QString arquivo = d.filePath("VELHA.DB");
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo,
                                     {{"REG_NUM", TTipoCampoParadox::Longo, 0},
                                      {"SELECIONADO", TTipoCampoParadox::Logico, 0},
                                      {"ALFA0000", TTipoCampoParadox::Alfa, 10}},
                                     1, &erro))
        << erro.toStdString();
    TGravadorMensagens m;
    TTabelaParadox tabela;
    ASSERT_TRUE(AbreTabelaDeDados(tabela, arquivo));
    EXPECT_TRUE(EstruturaAntiga(tabela));
    AvisaEstruturaAntiga(tabela);
    ASSERT_EQ(m.Mensagens.size(), 1);
    EXPECT_EQ(m.Mensagens[0].TipoIcone, int(mtWarning));
    EXPECT_TRUE(m.Mensagens[0].TextoSimples.startsWith(
        "Este banco de dados tem estrutura interna antiga e precisa ser atualizado."));
    Pasta p;
    TTabelaParadox nova;
    ASSERT_TRUE(AbreTabelaDeDados(nova, p.dados + "FICHA.DB"));
    EXPECT_FALSE(EstruturaAntiga(nova));
}

// The missing option table answered with "Cancela leitura do banco de dados": nothing is opened.
TEST(AberturaDoBanco, CancelarNaPerguntaNaoAbreATabela) {
    Pasta p;
    p.gravaLoja({});
    Abertura a(p, {mrCancel});
    EXPECT_FALSE(a.abre());
    EXPECT_EQ(a.banco.Conferencia, ctLeituraCancelada);
    EXPECT_FALSE(a.tabela.Aberta());
    EXPECT_EQ(a.mensagens.Mensagens.size(), 1);
    // An unregistered name says so and opens nothing.
    EXPECT_FALSE(a.abre("Nenhum"));
    EXPECT_EQ(a.mensagens.Mensagens.size(), 2);
}
