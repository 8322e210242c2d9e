// Data tables built from the column list: creation, restructuring with the copy of the records, the questions
// on a damaged or half-copied table, column counts, and the save of a database through its table.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

using T = TTipoCampoParadox;

// Scripted answers, the texts asked kept.
struct Respostas : TGravadorMensagens {
    // Answers are taken from the front, one for each message; once the list is empty every message
    // gets mrOk. The tests hand this object to nobody: declaring it is enough, so it must exist
    // before the call whose messages are to be caught.
    std::deque<int> respostas;
    QStringList textos;
    int Mensagem(const tPedidoMensagem& p) override {
        // The base class still receives the message, but its return value is dropped in favour of
        // the scripted answer.
        TGravadorMensagens::Mensagem(p);
        textos << p.TextoSimples;
        if (respostas.empty()) return int(mrOk);
        const int r = respostas.front();
        respostas.pop_front();
        return r;
    }
};

// gtest builds a new fixture for each test, so each works in a temporary folder of its own and the
// fixed names, such as DADOS.DB, cannot collide between tests.
class TabelaDoBancoTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // QTemporaryDir gives the path without a final slash; adding it here lets the tests append a
    // file name directly.
    QString pasta() const { return tmp.path() + QLatin1Char('/'); }

    // A data table made directly, with the records given (REG_NUM included).
    void criaDados(const std::vector<TCampoParadox>& campos, const std::vector<TRegistroParadox>& registros) {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper is void. A
        // failure here ends the helper, not the test that called it.
        QString erro;
        ASSERT_TRUE(TTabelaParadox::Cria(pasta() + "DADOS.DB", campos, 1, &erro)) << erro.toStdString();
        // The exclusive opening lasts only as long as this local table, so the file is free again
        // when the helper returns and the code under test can open it.
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Exclusivo, &erro));
        for (const auto& r : registros) ASSERT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
        ASSERT_TRUE(t.Grava(&erro));
    }
};

TEST_F(TabelaDoBancoTest, CreationTakesTheColumnsByTheirPrefix) {
    T_DBF dbf;
    QString erro;
    // Thirteen entries give ten fields: BLOB0001 and XXXX0001 have prefixes that produce none, and
    // REG_NUM is not repeated, since it is already the first field. With REG_NUM and SELECIONADO,
    // which come first whatever the list says, the table has twelve.
    const std::vector<TColunaDaTabela> lista = {{"ALFA00001", 30}, {"TAB_0001", 7}, {"INTG0002", 0}, {"REAL0003", 0},
                                                {"CALC0004", 0},   {"DATA0005", 0}, {"HORA0001", 0}, {"MEMO0006", 0},
                                                {"GRAF0007", 0},   {"BOOL0008", 0}, {"BLOB0001", 0}, {"REG_NUM", 0},
                                                {"XXXX0001", 0}};
    ASSERT_TRUE(dbf.CriaTabela(pasta() + "NOVA.DB", lista, &erro)) << erro.toStdString();
    EXPECT_EQ(dbf.CaminhoDaTabelaNova(), pasta() + "NOVA.DB");
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(pasta() + "NOVA.DB", TModoDeAbertura::Compartilhado, &erro));
    // The names are cut to eight characters, so ALFA00001 becomes ALFA0000. Only the ALFA width is
    // taken from the list: TAB_0001 asks for 7 and gets 50, while the memo and graphic fields ask
    // for 0 and get 200.
    const std::vector<std::tuple<const char*, T, int>> esperado = {
        {"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0000", T::Alfa, 30},
        {"TAB_0001", T::Alfa, 50},         {"INTG0002", T::Longo, 0},     {"REAL0003", T::Numero, 0},
        {"CALC0004", T::Moeda, 0},         {"DATA0005", T::Data, 0},      {"HORA0001", T::Hora, 0},
        {"MEMO0006", T::Memo, 200},        {"GRAF0007", T::Grafico, 200}, {"BOOL0008", T::Logico, 0}};
    // This must stop the test on a mismatch, because the loop below indexes the table's fields by
    // the expected count.
    ASSERT_EQ(t.Campos().size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(t.Campos()[i].Nome, QLatin1String(std::get<0>(esperado[i])));
        EXPECT_EQ(t.Campos()[i].Tipo, std::get<1>(esperado[i])) << i;
        EXPECT_EQ(t.Campos()[i].Tamanho, std::get<2>(esperado[i])) << i;
    }
    EXPECT_EQ(t.CamposDaChave(), 1);
    EXPECT_TRUE(QFile::exists(pasta() + "NOVA.PX"));
    EXPECT_TRUE(QFile::exists(pasta() + "NOVA.MB"));
    // IX_Sel is in the files, found by an opening that is not told about it.
    ASSERT_TRUE(t.IndiceSecundario().has_value());
    EXPECT_EQ(t.IndiceSecundario()->Nome, QStringLiteral("IX_Sel"));
    EXPECT_EQ(t.IndiceSecundario()->Campo, QStringLiteral("SELECIONADO"));
    EXPECT_TRUE(t.AvisoDoIndice().isEmpty()) << t.AvisoDoIndice().toStdString();

    // The empty table takes the file name and the folder separately, and its path is then read
    // from CaminhoDaTabela, not from CaminhoDaTabelaNova as above. With no column list it still
    // has two fields and its secondary index files.
    ASSERT_TRUE(dbf.CriaTabelaVazia("VAZIA.DB", pasta(), &erro));
    EXPECT_EQ(dbf.CaminhoDaTabela(), pasta() + "VAZIA.DB");
    TTabelaParadox v;
    ASSERT_TRUE(v.Abre(pasta() + "VAZIA.DB", TModoDeAbertura::Compartilhado, &erro));
    EXPECT_EQ(v.Campos().size(), 2u);
    EXPECT_TRUE(QFile::exists(pasta() + "VAZIA.XG0"));
    EXPECT_TRUE(QFile::exists(pasta() + "VAZIA.YG0"));
    EXPECT_TRUE(v.IndiceSecundario().has_value());
}

TEST_F(TabelaDoBancoTest, RestructuringRenumbersCutsTextsAndSelectsEveryRecord) {
    // The records are given out of order, with REG_NUM 9, 2 and 5, and with SELECIONADO false,
    // null and true. The result must follow the old key order, so 2, 5, 9 become 1, 2, 3, and all
    // three must end up selected.
    criaDados({{"REG_NUM", T::AutoIncremento, 0},
               {"SELECIONADO", T::Logico, 0},
               {"ALFA0000", T::Alfa, 50},
               {"INTG0001", T::Longo, 0},
               {"REAL0002", T::Numero, 0},
               {"MEMO0003", T::Memo, 200}},
              {{9, false, "terceiro registro longo", 3, 3.5, QString(5000, 'm')},
               {2, QVariant(), "primeiro registro longo", 1, 1.5, QVariant()},
               {5, true, "curto", QVariant(), 2.5, "memo"}});
    T_DBF dbf;
    dbf.AssociaTabela("DADOS.DB", pasta());
    // The restructuring works in three steps that must keep this order: build DB_TEMP.DB with the
    // new columns, copy the old records into it, then put its files in the place of DADOS.DB. Here
    // ALFA0000 shrinks from 50 to 10, REAL0002 is dropped and DATA0004 is new.
    ASSERT_TRUE(
        dbf.ReestruturaTabela(pasta(), {{"ALFA0000", 10}, {"INTG0001", 0}, {"DATA0004", 0}, {"MEMO0003", 0}}, 1));
    EXPECT_EQ(dbf.CaminhoDaTabelaNova(), pasta() + "DB_TEMP.DB");
    Respostas r;
    ASSERT_TRUE(CopiaRegistrosDaTabela(dbf));
    EXPECT_TRUE(r.textos.isEmpty());
    ASSERT_TRUE(dbf.SubstituiArquivosDaTabela());

    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    ASSERT_EQ(t.NumeroDeRegistros(), 3);
    EXPECT_EQ(t.IndiceDoCampo("REAL0002"), -1); // a column without a panel goes with its values
    const int alfa = t.IndiceDoCampo("ALFA0000"), intg = t.IndiceDoCampo("INTG0001"),
              data = t.IndiceDoCampo("DATA0004"), memo = t.IndiceDoCampo("MEMO0003");
    // Ten characters are kept: "primeiro registro longo" becomes "primeiro r", the space counting
    // as the ninth. "curto" fits and is unchanged.
    const QStringList textos = {"primeiro r", "curto", "terceiro r"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.Registro(i)[0], i + 1);
        EXPECT_EQ(t.Registro(i)[1], true);
        EXPECT_EQ(t.Registro(i)[static_cast<size_t>(alfa)].toString(), textos[i]);
        // DATA0004 has no source in the old table, so it stays null in every record.
        EXPECT_FALSE(t.Registro(i)[static_cast<size_t>(data)].isValid());
    }
    EXPECT_EQ(t.Registro(0)[static_cast<size_t>(intg)], 1);
    // A null number must be copied as null, not as 0.
    EXPECT_FALSE(t.Registro(1)[static_cast<size_t>(intg)].isValid());
    // The long memo belonged to the record numbered 9, which is now the last. Its 5000 characters
    // go far beyond the field size of 200 and must still arrive whole.
    EXPECT_EQ(t.Registro(2)[static_cast<size_t>(memo)].toString(), QString(5000, 'm'));
    EXPECT_TRUE(ConfereIndicePrimario(pasta() + "DADOS.PX", t, &erro)) << erro.toStdString();
    // The old table had no secondary index; the new family brings IX_Sel with it, matching its records.
    ASSERT_TRUE(t.IndiceSecundario().has_value());
    EXPECT_TRUE(t.AvisoDoIndice().isEmpty()) << t.AvisoDoIndice().toStdString();
    std::vector<int> selecionados;
    // The filter has to be prepared against the table's own fields before Visao can use it. Visao
    // returns zero-based record positions, so 0, 1, 2 means that every record is selected.
    auto filtro = TFiltroParadox::Compara(ColunaSelecionado, TFiltroParadox::Operador::Igual, true);
    ASSERT_TRUE(filtro->Prepara(t.Campos(), &erro));
    ASSERT_TRUE(t.Visao(filtro.get(), {}, selecionados, &erro));
    EXPECT_EQ(selecionados, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(QFile::exists(pasta() + "DB_TEMP.XG0"));
    EXPECT_FALSE(QFile::exists(pasta() + "DB_TEMP.YG0"));
}

TEST_F(TabelaDoBancoTest, AnErrorHalfWayAsksWhetherToKeepTheRecordsCopied) {
    // INTG0001 holds texts in this old table: the 4th cannot become a number.
    std::vector<TRegistroParadox> regs;
    // Positions 0 to 2 convert, and "abc" at position 3 does not. The copy stops there: 4 to 9 are
    // valid numbers but are not copied, hence the 3 out of 10 in the question.
    for (int i = 0; i < 10; ++i)
        regs.push_back({QVariant(), QVariant(), i == 3 ? QStringLiteral("abc") : QString::number(i)});
    criaDados({{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"INTG0001", T::Alfa, 5}}, regs);
    struct Caso {
        int resposta;
        bool resultado;
    };
    // All three answers run on the same old table. This works because the files are never
    // substituted here, so DADOS.DB keeps its ten records and each pass builds DB_TEMP.DB again.
    for (const Caso c : {Caso{mrYes, true}, Caso{mrNo, false}, Caso{mrCancel, false}}) {
        T_DBF dbf;
        dbf.AssociaTabela("DADOS.DB", pasta());
        ASSERT_TRUE(dbf.ReestruturaTabela(pasta(), {{"INTG0001", 0}}, 1));
        Respostas r;
        r.respostas = {c.resposta};
        EXPECT_EQ(CopiaRegistrosDaTabela(dbf), c.resultado);
        ASSERT_EQ(r.textos.size(), 1);
        EXPECT_EQ(r.textos[0], QString::fromUtf8(" ATENÇÃO\r\n¯¯¯¯¯¯¯¯¯¯\r\nApenas 3 registros ( de um total de 10 ) "
                                                 "puderam ser recuperados. Deseja restaurar o banco de dados com "
                                                 "apenas estes registros ?"));
        TTabelaParadox t;
        // The answer decides only the returned value: the three records already copied are in
        // DB_TEMP.DB even after a no or a cancel.
        ASSERT_TRUE(t.Abre(pasta() + "DB_TEMP.DB", TModoDeAbertura::Compartilhado, nullptr));
        EXPECT_EQ(t.NumeroDeRegistros(), 3);
    }
    // The first record failing: the other question.
    criaDados({{"REG_NUM", T::AutoIncremento, 0}, {"INTG0001", T::Alfa, 5}}, {{QVariant(), "x"}, {QVariant(), "1"}});
    T_DBF dbf;
    dbf.AssociaTabela("DADOS.DB", pasta());
    ASSERT_TRUE(dbf.ReestruturaTabela(pasta(), {{"INTG0001", 0}}, 1));
    Respostas r;
    r.respostas = {mrYes};
    EXPECT_TRUE(CopiaRegistrosDaTabela(dbf));
    ASSERT_EQ(r.textos.size(), 1);
    EXPECT_EQ(r.textos[0], QString::fromUtf8(" ATENÇÃO\r\n¯¯¯¯¯¯¯¯¯¯\r\nNenhum registro ( de um total de 2 ) pôde ser "
                                             "recuperado. Deseja restaurar o banco de dados sem os dados ?"));
}

TEST_F(TabelaDoBancoTest, AnUnreadableTableIsRecreatedEmptyOnlyAfterTwoYes) {
    struct Caso {
        std::deque<int> respostas;
        bool resultado;
        int perguntas;
    };
    // A no or a cancel at the first question ends the matter, so the second is not asked; only two
    // yes answers give true.
    for (const Caso& c : {Caso{{mrYes, mrYes}, true, 2}, Caso{{mrYes, mrNo}, false, 2}, Caso{{mrNo}, false, 1},
                          Caso{{mrCancel}, false, 1}}) {
        {
            // The file is spoiled again in every pass, since the case with two yes answers leaves
            // a good table behind. The inner block closes it before the code under test opens it.
            QFile f(pasta() + "DADOS.DB");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("isto não é uma tabela");
        }
        T_DBF dbf;
        dbf.AssociaTabela("DADOS.DB", pasta());
        // Building the new table does not depend on reading the old one, so this step succeeds;
        // the damage shows up only in the copy.
        ASSERT_TRUE(dbf.ReestruturaTabela(pasta(), {{"ALFA0000", 20}}, 0));
        Respostas r;
        r.respostas = c.respostas;
        EXPECT_EQ(CopiaRegistrosDaTabela(dbf), c.resultado);
        EXPECT_EQ(r.textos.size(), c.perguntas);
        TTabelaParadox t;
        // DADOS.DB itself is opened, with no substitution step before it: after two yes answers
        // the copy has already recreated it, and otherwise it remains unreadable.
        EXPECT_EQ(t.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Compartilhado, nullptr), c.resultado);
    }
}

TEST_F(TabelaDoBancoTest, ATableHeldByAnotherIsNotOfferedForErasure) {
    criaDados({{"REG_NUM", T::AutoIncremento, 0}, {"ALFA0000", T::Alfa, 5}}, {{QVariant(), "x"}});
    TTabelaParadox outro;
    // The exclusive hold stands for another user of the table. It makes the old table impossible
    // to open although its contents are sound, which must not be confused with damage.
    ASSERT_TRUE(outro.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Exclusivo, nullptr));
    T_DBF dbf;
    dbf.AssociaTabela("DADOS.DB", pasta());
    ASSERT_TRUE(dbf.ReestruturaTabela(pasta(), {{"ALFA0000", 5}}, 1));
    Respostas r;
    // Two yes answers are ready, enough to accept an erasure if one were offered. A single message
    // about the table being in use shows that it was not.
    r.respostas = {mrYes, mrYes};
    EXPECT_FALSE(CopiaRegistrosDaTabela(dbf));
    ASSERT_EQ(r.textos.size(), 1);
    EXPECT_TRUE(r.textos[0].contains(QStringLiteral("em uso")));
    // The hold must be released before the table can be opened again to check that its record is
    // still there.
    outro.Fecha();
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Compartilhado, nullptr));
    EXPECT_EQ(t.NumeroDeRegistros(), 1);
}

TEST_F(TabelaDoBancoTest, ARestructuringThatCannotBuildTheTableSaysSoAndBuildsNothing) {
    criaDados({{"REG_NUM", T::AutoIncremento, 0}, {"ALFA0000", T::Alfa, 5}}, {{QVariant(), "x"}});
    T_DBF dbf;
    dbf.AssociaTabela("DADOS.DB", pasta());
    // Declared before the restructuring this time, because the message expected comes from that
    // call and not from the copy.
    Respostas r;
    EXPECT_FALSE(dbf.ReestruturaTabela(pasta(), {{"ALFA0000", 0}}, 1)); // a text column without width
    ASSERT_EQ(r.textos.size(), 1);
    EXPECT_EQ(r.textos[0], QString::fromUtf8("Não foi possível criar um banco de dados com as alterações feitas. O "
                                             "banco de dados permanecerá como antes."));
    // With no new table built, the copy has nowhere to write and must return false, and the old
    // table keeps its one record.
    EXPECT_FALSE(dbf.TemTabelaNova());
    EXPECT_FALSE(CopiaRegistrosDaTabela(dbf));
    EXPECT_EQ(ContaCamposDoArquivo(pasta() + "DADOS.DB").Registros, 1);
}

TEST_F(TabelaDoBancoTest, ColumnCountsByKind) {
    T_DBF dbf;
    QString erro;
    // One column for each prefix, except INTG, which comes twice so that Inteiros has to reach 2.
    // TAB_0002 is counted under Tabelas.
    ASSERT_TRUE(dbf.CriaTabela(pasta() + "C.DB",
                               {{"ALFA0000", 10},
                                {"MEMO0001", 0},
                                {"TAB_0002", 0},
                                {"INTG0003", 0},
                                {"INTG0004", 0},
                                {"REAL0005", 0},
                                {"CALC0006", 0},
                                {"DATA0007", 0},
                                {"BOOL0008", 0},
                                {"HORA0009", 0},
                                {"GRAF0010", 0}},
                               &erro));
    const TContagemDeCampos c = ContaCamposDoArquivo(pasta() + "C.DB");
    EXPECT_EQ(c.Resultado, 6);
    EXPECT_EQ(c.Registros, 0);
    EXPECT_EQ(c.Textos, 2);
    EXPECT_EQ(c.Tabelas, 1);
    EXPECT_EQ(c.Inteiros, 2);
    EXPECT_EQ(c.Reais, 1);
    EXPECT_EQ(c.Calculados, 1);
    EXPECT_EQ(c.Datas, 1);
    EXPECT_EQ(c.Booleanos, 1);
    // The first hit in the fixed order decides.
    const TContagemDeCampos n = ContaCamposDosNomes({"REALDATA", "TAB_BOOL"}, 4);
    EXPECT_EQ(n.Reais, 1);
    EXPECT_EQ(n.Booleanos, 1);
    EXPECT_EQ(n.Datas + n.Tabelas, 0);
    // A missing file is reported through Resultado, 7 in place of the 6 of a successful count.
    EXPECT_EQ(ContaCamposDoArquivo(pasta() + "FALTA.DB").Resultado, 7);
}

TEST_F(TabelaDoBancoTest, GridCountsItsColumnsAndTheRecordsOfItsDataSet) {
    std::vector<TRegistroParadox> regs;
    // SELECIONADO is true for i = 0, 2 and 4, so the filter below leaves 3 of the 5 records.
    for (int i = 0; i < 5; ++i) regs.push_back({QVariant(), i % 2 == 0, QStringLiteral("x"), 1.5, i});
    criaDados({{"REG_NUM", T::AutoIncremento, 0},
               {"SELECIONADO", T::Logico, 0},
               {"ALFA0001", T::Alfa, 10},
               {"REAL0002", T::Numero, 0},
               {"INTG0003", T::Longo, 0}},
              regs);
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(pasta() + "DADOS.DB", TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    auto filtro = TFiltroParadox::Compara(ColunaSelecionado, TFiltroParadox::Operador::Igual, true);
    ASSERT_TRUE(filtro->Prepara(t.Campos(), &erro));
    TConjuntoDaGrade grade;
    // The grid data holds a pointer to the table, not a copy, so t must stay open for as long as
    // the grid is counted.
    grade.Tabela = &t;
    ASSERT_TRUE(t.Visao(filtro.get(), {}, grade.Posicoes, &erro));
    // REAL0002 is hidden: it has no column, so the grid and the file disagree, which is what the clone compares.
    grade.CamposDasColunas = QStringList{"REG_NUM", "ALFA0001", "INTG0003", "SELECIONADO"};
    const TContagemDeCampos g = ContaCamposDaPlanilha(grade);
    EXPECT_EQ(g.Resultado, 6);
    // The grid's record count comes from the filtered positions, 3, while the file's count below
    // gives all 5.
    EXPECT_EQ(g.Registros, 3);
    EXPECT_EQ(g.Textos, 1);
    EXPECT_EQ(g.Inteiros, 1);
    EXPECT_EQ(g.Reais, 0);
    const TContagemDeCampos f = ContaCamposDoArquivo(pasta() + "DADOS.DB");
    EXPECT_EQ(f.Registros, 5);
    EXPECT_EQ(f.Reais, 1);

    struct Caso {
        const char* nome;
        std::function<void(TConjuntoDaGrade&)> estraga;
    };
    // Each case breaks one thing that the count relies on. The valid positions are 0 to 4, so 5 is
    // the first one past the end, and DATA0009 is not a field of the table.
    const Caso casos[] = {
        {"no data set", [](TConjuntoDaGrade& c) { c.Tabela = nullptr; }},
        {"a column bound to no field", [](TConjuntoDaGrade& c) { c.CamposDasColunas << "DATA0009"; }},
        {"a record past the end", [](TConjuntoDaGrade& c) { c.Posicoes.push_back(5); }},
        {"a negative record", [](TConjuntoDaGrade& c) { c.Posicoes.push_back(-1); }},
    };
    for (const Caso& c : casos) {
        // A fresh copy for each case keeps the damage from adding up and leaves the original
        // intact for the last check.
        TConjuntoDaGrade g2 = grade;
        c.estraga(g2);
        EXPECT_EQ(ContaCamposDaPlanilha(g2).Resultado, 7) << c.nome;
    }
    // This comes last because every grid here shares t: once it is closed, any count gives 7, and
    // the cases above would pass for the wrong reason.
    t.Fecha();
    EXPECT_EQ(ContaCamposDaPlanilha(grade).Resultado, 7) << "closed data set";
}

// The database "Imóveis" created without fields, and the panel block of a save that gives it a text field.
class BancoImoveisTest : public TabelaDoBancoTest {
protected:
    // The order of these members matters: they are built from top to bottom, and e is constructed
    // from registro, so registro must come first. Being declared before e, dbf also outlives the
    // pointer that e keeps to it.
    TMemIniFile registro{pasta() + "BDADOS.INI"};
    T_DBF dbf;
    TEstrutBancoDeDados e{registro, pasta()};
    TBlocoDeCampo bloco;

    void SetUp() override {
        TabelaDoBancoTest::SetUp();
        // The table and the two header names must be set before CriaBancoVazio, which creates the
        // database from them. If that fails here, gtest does not run the test body.
        e.Tabela = &dbf;
        e.Cabecalho.NomeBanco = QStringLiteral("Imóveis");
        e.Cabecalho.ArquivoDados = QStringLiteral("IMOVEIS.DB");
        ASSERT_TRUE(e.CriaBancoVazio(pasta()));
        bloco.Linhas = QStringList{"CAMPO = TEXTO", "FIM_CAMPO"};
    }
};

TEST_F(BancoImoveisTest, NewEmptyDatabaseThenASaveWithAField) {
    EXPECT_EQ(registro.ReadString(QStringLiteral("Imóveis"), ChaveArquivoDeDados, QString()),
              QLatin1String("IMOVEIS.DB"));
    ASSERT_TRUE(QFile::exists(pasta() + "IMOVEIS.TAB"));
    EXPECT_EQ(ContaCamposDoArquivo(pasta() + "IMOVEIS.DB").Resultado, 6);

    // The save gets its input from two places: the columns of the table from this callback, and
    // the text of the structure file from the block. Both must describe the same field, or the
    // table and IMOVEIS.TAB would disagree.
    e.ColunasDaTela = [] { return std::vector<TColunaDaTabela>{{"ALFA0000", 15}}; };
    Respostas r;
    ASSERT_TRUE(e.GravaEstrutura({bloco}, 1));
    EXPECT_TRUE(r.textos.isEmpty());
    // After a successful save, neither the temporary table nor the file used while saving may
    // remain beside the database.
    EXPECT_FALSE(QFile::exists(pasta() + "DB_TEMP.DB"));
    EXPECT_FALSE(QFile::exists(pasta() + NomeDoArquivoDeGravacao));
    const TContagemDeCampos c = ContaCamposDoArquivo(pasta() + "IMOVEIS.DB");
    EXPECT_EQ(c.Textos, 1);
    QFile tab(pasta() + "IMOVEIS.TAB");
    ASSERT_TRUE(tab.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tab.readAll().contains("CAMPO = TEXTO"));
}

// A save whose table or structure cannot be put in place: the structure file and the table stay the old pair.
// The failures come from a folder standing where a rename must go.
TEST_F(BancoImoveisTest, AFailedSaveNeverPairsANewTableWithTheOldStructure) {
    e.ColunasDaTela = [] { return std::vector<TColunaDaTabela>{{"ALFA0000", 15}}; };
    // A file that cannot be opened reads as empty, so a lost structure file shows up as a
    // difference from the old bytes.
    const auto leTab = [&] {
        QFile f(pasta() + "IMOVEIS.TAB");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Taken before any save: these bytes are what a failed save must leave, and what is written
    // back after the case that removes the file.
    const QByteArray tabAntiga = leTab();

    struct Caso {
        const char* nome;
        QString bloqueio; // a folder put where a rename must go
        // False when the obstacle takes the name of the structure file itself, so that there is no
        // IMOVEIS.TAB to compare during the case.
        bool estruturaNoLugar;
    } casos[] = {
        {"the structure file's name is taken", "IMOVEIS.TAB", false},
        {"the table file cannot be set aside", "IMOVEIS.DB.ANT", true},
        {"a later table file cannot be set aside", "IMOVEIS.PX.ANT", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir dir(pasta());
        if (!c.estruturaNoLugar) {
            // A folder cannot be created under the name of an existing file, so the file goes
            // first.
            ASSERT_TRUE(QFile::remove(pasta() + "IMOVEIS.TAB"));
        }
        // The inner folder keeps the obstacle from being empty, so it cannot be removed or
        // replaced as an empty folder could.
        ASSERT_TRUE(dir.mkpath(c.bloqueio + "/ocupado"));
        Respostas r;
        EXPECT_FALSE(e.GravaEstrutura({bloco}, 1));
        EXPECT_EQ(r.textos.size(), 1);
        // The table must still be the old one, without a text field. In the .PX case this matters
        // most: the failure comes after an earlier table file could already be set aside, so that
        // file has to be back in its place.
        EXPECT_EQ(ContaCamposDoArquivo(pasta() + "IMOVEIS.DB").Textos, 0);
        if (c.estruturaNoLugar) {
            EXPECT_EQ(leTab(), tabAntiga);
        }
        // What the failed save made beside the database is gone with it.
        EXPECT_FALSE(QFile::exists(pasta() + NomeDoArquivoDeGravacao));
        // The new table is a family of files, so each extension is checked, along with the
        // .DB.novo name.
        for (const char* ext : {".DB", ".PX", ".XG0", ".YG0", ".DB.novo"})
            EXPECT_FALSE(QFile::exists(pasta() + "DB_TEMP" + ext)) << ext;
        ASSERT_TRUE(QDir(pasta() + c.bloqueio).removeRecursively());
        // Puts the old structure file back so that the next case starts from the same pair of
        // table and structure.
        if (!c.estruturaNoLugar) {
            QFile f(pasta() + "IMOVEIS.TAB");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(tabAntiga) == tabAntiga.size());
        }
        // The same dbf serves all the cases, so its new table is dropped before the next save
        // builds another.
        dbf.DescartaTabelaNova();
    }
    // With the obstacles gone the same save goes through and leaves nothing aside.
    Respostas r;
    // The same call with the same arguments now succeeds, which shows that the failures came from
    // the obstacles and that they left the database in a state that can still be saved.
    ASSERT_TRUE(e.GravaEstrutura({bloco}, 1));
    EXPECT_EQ(ContaCamposDoArquivo(pasta() + "IMOVEIS.DB").Textos, 1);
    EXPECT_TRUE(leTab().contains("CAMPO = TEXTO"));
    // The old files are renamed to .ANT while the new ones go in, so none may be left once the
    // save is complete.
    EXPECT_TRUE(QDir(pasta()).entryList({"*.ANT"}).isEmpty());
}

} // namespace
