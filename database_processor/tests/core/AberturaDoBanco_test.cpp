// Opening a database in the processor: the option tables of its list fields, the exclusive table with every
// record selected again, the grid's columns by field kind, and what the user is told when it does not open.
#include "BancoDeTeste.h"
#include "database_processor/core/AberturaDoBanco.h"

#include <QFile>
#include <algorithm>
#include <functional>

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

namespace {

// Six records of "Ficha" with a memo each: two kept in the record itself, two sharing a block of the memo file,
// two in blocks of their own; the first record hidden, so that opening writes the table (every record selected).
std::vector<QString> gravaMemos(Pasta& p) {
    const std::vector<QString> memos = {QString(100, 'a'),  QString(300, 'b'),  QString(400, 'c'),
                                        QString(2500, 'd'), QString(3000, 'e'), QString(150, 'f')};
    TTabelaParadox tab;
    QString erro;
    EXPECT_TRUE(tab.Abre(p.dados + "FICHA.DB", TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao));
    for (size_t i = 0; i < memos.size(); ++i) {
        TRegistroParadox r(tab.Campos().size());
        r[1] = i != 0;
        r[size_t(tab.IndiceDoCampo("ALFA0000"))] = QStringLiteral("Rua %1").arg(i);
        r[size_t(tab.IndiceDoCampo("REAL0002"))] = 1000.25 * double(i + 1);
        r[size_t(tab.IndiceDoCampo("MEMO0005"))] = memos[i];
        EXPECT_TRUE(tab.Insere(r, &erro)) << erro.toStdString();
    }
    EXPECT_TRUE(tab.Grava(&erro)) << erro.toStdString();
    return memos;
}

QByteArray conteudoDe(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravaConteudo(const QString& arquivo, const QByteArray& bytes) {
    QFile::remove(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// A memo file cut or overwritten in places costs the memos it can no longer give, never their records: the
// database opens with every record whole but those memos, the user is told which memos are lost (by the record's
// number and the field's title), and the damaged files are kept beside the table before opening writes it.
TEST(AberturaDoBanco, MemosDanificadosNaoCustamOsRegistros) {
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> estraga;
        std::vector<int> perdidos; // REG_NUM of the records whose memo is lost
        const char* dito;
    };
    const Caso casos[] = {
        {"arquivo de memorandos cortado à metade",
         [](QByteArray& mb) { mb.truncate(mb.size() / 2); },
         {4, 5},
         "2 memorandos não puderam ser lidos"},
        {"uma entrada do bloco compartilhado com 0xFF",
         [](QByteArray& mb) { mb.replace(4096 + 12 + 5, 5, QByteArray(5, '\xFF')); },
         {3},
         "1 memorando não pôde ser lido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        p.gravaLojaCompleta();
        const std::vector<QString> memos = gravaMemos(p);
        const QString arquivoMB = p.dados + "FICHA.MB";
        QByteArray mb = conteudoDe(arquivoMB);
        ASSERT_EQ(mb.size(), 4 * 4096);
        c.estraga(mb);
        gravaConteudo(arquivoMB, mb);
        const QByteArray db = conteudoDe(p.dados + "FICHA.DB");

        Abertura a(p);
        ASSERT_TRUE(a.abre());
        ASSERT_EQ(a.tabela.NumeroDeRegistros(), 6);
        EXPECT_EQ(a.banco.Visao.size(), size_t(6));
        const int memo = a.tabela.IndiceDoCampo("MEMO0005");
        for (int i = 0; i < 6; ++i) {
            const TRegistroParadox& r = a.tabela.Registro(i);
            const bool perdido = std::count(c.perdidos.begin(), c.perdidos.end(), r[0].toInt()) > 0;
            EXPECT_EQ(r[size_t(a.tabela.IndiceDoCampo("ALFA0000"))].toString(), QStringLiteral("Rua %1").arg(i));
            EXPECT_EQ(r[size_t(a.tabela.IndiceDoCampo("REAL0002"))].toDouble(), 1000.25 * double(i + 1));
            EXPECT_EQ(r[size_t(memo)].toString(), perdido ? QString() : memos[size_t(i)]) << i;
        }
        ASSERT_EQ(a.mensagens.Mensagens.size(), 1);
        const tPedidoMensagem& m = a.mensagens.Mensagens[0];
        EXPECT_EQ(m.TipoIcone, int(mtWarning));
        EXPECT_TRUE(m.TextoSimples.contains(QString::fromUtf8(c.dito))) << m.TextoSimples.toStdString();
        for (int n : c.perdidos)
            EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("registro %1: Notas").arg(n)))
                << m.TextoSimples.toStdString();
        // The files as they were before the opening selected every record and wrote the table.
        EXPECT_TRUE(m.TextoSimples.contains("FICHA_danificado.DB")) << m.TextoSimples.toStdString();
        EXPECT_EQ(conteudoDe(p.dados + "FICHA_danificado.DB"), db);
        EXPECT_EQ(conteudoDe(p.dados + "FICHA_danificado.MB"), mb);
        EXPECT_NE(conteudoDe(p.dados + "FICHA.DB"), db);
    }
}

// A structure file that is empty or cut before its end describes no database, or part of one: nothing is opened
// and the user is told so, instead of a table shown under a structure made up from what is left.
TEST(AberturaDoBanco, EstruturaVaziaOuCortadaNaoAbre) {
    struct Caso {
        const char* nome;
        std::function<QByteArray(const QByteArray&)> estrutura;
        const char* dito;
    };
    const Caso casos[] = {
        {"vazia", [](const QByteArray&) { return QByteArray(); }, "está vazio"},
        {"só linhas em branco", [](const QByteArray&) { return QByteArray("\r\n\r\n"); }, "está vazio"},
        {"cortada depois de dois campos",
         [](const QByteArray& t) { return t.left(t.indexOf("FIM_CAMPO  INTEIRO") + 20); }, "está incompleto"},
        {"cortada no meio de um campo", [](const QByteArray& t) { return t.left(t.size() / 2); }, "está incompleto"},
        {"sem a linha final", [](const QByteArray& t) { return t.left(t.indexOf("FIM_B._DADOS")); }, "está incompleto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        p.gravaLojaCompleta();
        p.gravaRegistros(2);
        const QByteArray db = conteudoDe(p.dados + "FICHA.DB");
        gravaConteudo(p.dados + "FICHA.TAB", c.estrutura(conteudoDe(p.dados + "FICHA.TAB")));
        Abertura a(p);
        EXPECT_FALSE(a.abre());
        EXPECT_FALSE(a.tabela.Aberta());
        ASSERT_FALSE(a.mensagens.Mensagens.isEmpty());
        EXPECT_TRUE(a.mensagens.Mensagens[0].TextoSimples.contains(QString::fromUtf8(c.dito)))
            << a.mensagens.Mensagens[0].TextoSimples.toStdString();
        EXPECT_TRUE(a.mensagens.Mensagens[0].TextoSimples.contains("FICHA.TAB"));
        EXPECT_EQ(conteudoDe(p.dados + "FICHA.DB"), db);
    }
}

// Records whose bytes were all zeroed inside a block are damage, not records with an empty number: the database
// opens with the others, the user is told how many could not be read, and the damaged files are kept before the
// opening writes the table (it selects every record again), which then never numbers an empty record anew.
TEST(AberturaDoBanco, RegistrosZeradosSaoDanoDito) {
    Pasta p;
    p.gravaLojaCompleta();
    p.gravaRegistros(10, {0});
    QByteArray db = conteudoDe(p.dados + "FICHA.DB");
    const int tamanhoRegistro = uint8_t(db[0]) | uint8_t(db[1]) << 8;
    const int cabecalho = uint8_t(db[2]) | uint8_t(db[3]) << 8;
    ASSERT_GE((uint8_t(db[5]) * 1024 - 6) / tamanhoRegistro, 4);
    // The second, third and fourth records of the first block.
    db.replace(cabecalho + 6 + tamanhoRegistro, 3 * tamanhoRegistro, QByteArray(3 * tamanhoRegistro, '\0'));
    gravaConteudo(p.dados + "FICHA.DB", db);

    Abertura a(p);
    ASSERT_TRUE(a.abre());
    std::vector<int> numeros;
    for (int i = 0; i < a.tabela.NumeroDeRegistros(); ++i) numeros.push_back(a.tabela.Registro(i)[0].toInt());
    EXPECT_EQ(numeros, (std::vector<int>{1, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(a.banco.Visao.size(), size_t(7));
    ASSERT_EQ(a.mensagens.Mensagens.size(), 1);
    const tPedidoMensagem& m = a.mensagens.Mensagens[0];
    EXPECT_EQ(m.TipoIcone, int(mtWarning));
    EXPECT_TRUE(m.TextoSimples.contains("3 registros não puderam ser lidos")) << m.TextoSimples.toStdString();
    EXPECT_TRUE(m.TextoSimples.contains("FICHA_danificado.DB")) << m.TextoSimples.toStdString();
    EXPECT_EQ(conteudoDe(p.dados + "FICHA_danificado.DB"), db);
    a.tabela.Fecha();
    std::vector<int> gravados;
    for (const auto& [n, texto] : p.gravados("ALFA0000")) gravados.push_back(n);
    EXPECT_EQ(gravados, numeros);
}
