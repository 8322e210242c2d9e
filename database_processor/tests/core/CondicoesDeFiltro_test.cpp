// Conditions typed by the user: the texts accepted with the records each one selects in every filter mode, the
// texts refused with the fault and its place, a bounded fuzz, and the locate with its occurrence counts.
#include "database_processor/core/ZQ_Filtrar_E_Localizar.h"
#include "database_processor/tests/core/ImoveisDeTeste.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace b = banco_de_teste;

// The fixture gives each test its own folder with a newly made table, open for exclusive use. Its
// helpers turn a set of records into a text of comma-joined record numbers, such as "1,2,5", so
// the marks in memory, the marks in the file and the records a filter accepts can be compared
// directly.
class CondicoesDeFiltro : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so with tmp declared before tabela the table object
    // goes first and the folder is removed after it.
    QTemporaryDir tmp;
    QString arquivo;
    TTabelaParadox tabela;

    void SetUp() override {
        arquivo = tmp.path() + "/IMOVEIS.DB";
        reinicia();
    }
    // Brings back the starting marks. The table is closed first because Cria writes to the same
    // path that tabela has open; the tests go on using the same tabela object afterwards.
    void reinicia() {
        tabela.Fecha();
        b::Cria(arquivo);
        abre();
    }
    // ASSERT_TRUE returns only from this helper. When SetUp led here, googletest then skips the
    // test body, but a test that calls reinicia or naDisco itself runs on after a failed open.
    void abre() {
        QString erro;
        ASSERT_TRUE(tabela.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    }
    // Resolves names and titles against the test database and the columns of the open table, so
    // tabela must be open. semCaixa true ignores letter case: "Centro" then selects 1,2,5, and
    // with false only 1,5.
    TCondicaoTraduzida traduz(const QString& texto, bool semCaixa = true) {
        return TraduzCondicao(texto, b::Nomes, b::Titulos, tabela.Campos(), semCaixa);
    }
    // Reads the marks through the table object given, in table order. It lists record numbers and
    // not positions, which start at 0.
    QString selecionados(const TTabelaParadox& t) const {
        QStringList r;
        for (int i = 0; i < t.NumeroDeRegistros(); ++i)
            if (RegistroSelecionado(t, i)) r << QString::number(NumeroDoRegistro(t, i));
        return r.join(',');
    }
    // The marks as the file holds them.
    QString naDisco() {
        // The exclusive table is closed so that a second one can open the file, and is opened
        // again before returning. The caller therefore gets tabela back as read from the file,
        // without anything that was held only in memory.
        tabela.Fecha();
        TTabelaParadox lida;
        QString erro;
        EXPECT_TRUE(lida.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        const QString r = selecionados(lida);
        lida.Fecha();
        abre();
        return r;
    }
    // Asks the filter about each record directly and pays no heed to the marks, so the hidden
    // record 5 can appear. It is the reference against which AplicaFiltro is checked.
    QString satisfazem(const TFiltroParadox& f) const {
        QStringList r;
        for (int i = 0; i < tabela.NumeroDeRegistros(); ++i)
            if (f.Aceita(tabela.Registro(i))) r << QString::number(NumeroDoRegistro(tabela, i));
        return r.join(',');
    }
};

// Record 5 starts hidden: the current selection is 1,2,3,4,6.
TEST_F(CondicoesDeFiltro, AcceptedTextsSelectTheirRecordsInEveryMode) {
    // For "[Bairro] = Centro" ignoring case the filter accepts 1,2,5. Within the current selection
    // that leaves 1,2, as 5 is hidden; over the whole database it is 1,2,5; added to the
    // selection, 5 joins the five visible records and gives 1,2,3,4,5,6.
    struct Caso {
        const char* texto;
        bool semCaixa;
        const char *satisfazem, *naSelecao, *emTodo, *adicionando;
    } casos[] = {
        {"[Bairro] = Centro", true, "1,2,5", "1,2", "1,2,5", "1,2,3,4,5,6"},
        {"[Bairro] = Centro", false, "1,5", "1", "1,5", "1,2,3,4,5,6"},
        // The unquoted value runs up to the connector, blank included; trailing blanks do not count.
        {"[Bairro] = Centro _E_ [Tipo] = Casa", true, "1", "1", "1", "1,2,3,4,6"},
        {"[Área (m²)] > 150,5", true, "3,5", "3", "3,5", "1,2,3,4,5,6"},
        {"[Área (m²)] >= 1.500,25 _OU_ [Quartos] < 2", true, "3,4,5", "3,4", "3,4,5", "1,2,3,4,5,6"},
        // _E_ binds before _OU_.
        {"[Tipo] = Casa _OU_ [Tipo] = Sala _E_ [Garagem] = 0", true, "1,3,4", "1,3,4", "1,3,4", "1,2,3,4,6"},
        {"[Garagem] = 0", true, "2,6", "2,6", "2,6", "1,2,3,4,6"},
        {"[Garagem] = Sim", true, "1,3,5", "1,3", "1,3,5", "1,2,3,4,5,6"},
        {"[Garagem] =", true, "1,3,5", "1,3", "1,3,5", "1,2,3,4,5,6"},
        {"[Data] = 10/01/2024", true, "1", "1", "1", "1,2,3,4,6"},
        {"[Data] < 1/1/2023", true, "4,6", "4,6", "4,6", "1,2,3,4,6"},
        {"[Bairro] = \"\"", true, "4", "4", "4", "1,2,3,4,6"},
        {"[Bairro] = ''", true, "4", "4", "4", "1,2,3,4,6"},
        {"[Bairro] <> \"\"", true, "1,2,3,5,6", "1,2,3,6", "1,2,3,5,6", "1,2,3,4,5,6"},
        // An empty field satisfies no comparison: record 4 leaves the selection.
        {"[Bairro] <> Centro", true, "3,6", "3,6", "3,6", "1,2,3,4,6"},
        {"[Quartos] > -1", true, "1,2,3,4,5,6", "1,2,3,4,6", "1,2,3,4,5,6", "1,2,3,4,5,6"},
        {"[Bairro] = \"Jardim_América\"", true, "3", "3", "3", "1,2,3,4,6"},
        {"[Bairro] = \"jardim_américa   \"", true, "3", "3", "3", "1,2,3,4,6"},
        {"[Bairro] = são joão", true, "6", "6", "6", "1,2,3,4,6"},
        {"[Bairro] = são joão", false, "", "", "", "1,2,3,4,6"},
        {"[Área (m²)] = [Preço m2]", true, "6", "6", "6", "1,2,3,4,6"},
        {"[Área (m²)] > [Preço m2]", true, "3,5", "3", "3,5", "1,2,3,4,5,6"},
        {"[Área (m²)] > CALC0007", true, "3,5", "3", "3,5", "1,2,3,4,5,6"},
        {"[Tipo] = TAB_0002", true, "1,2,3,4,5,6", "1,2,3,4,6", "1,2,3,4,5,6", "1,2,3,4,5,6"},
        {"  [Quartos]>=3\n_E_\r\n[Tipo]=casa  ", true, "1,3", "1,3", "1,3", "1,2,3,4,6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto t = traduz(QString::fromUtf8(c.texto), c.semCaixa);
        ASSERT_TRUE(t.Aceita()) << t.Erro.toStdString();
        EXPECT_EQ(satisfazem(*t.Filtro), c.satisfazem);
        // One translated filter serves the three modes, so a difference between their results
        // comes from the mode and not from the translation.
        const std::pair<TModoDoFiltro, const char*> modos[] = {{TModoDoFiltro::SelecaoAtual, c.naSelecao},
                                                               {TModoDoFiltro::TodoBanco, c.emTodo},
                                                               {TModoDoFiltro::AdicionaASelecao, c.adicionando}};
        for (const auto& [modo, esperado] : modos) {
            SCOPED_TRACE(static_cast<int>(modo));
            // Without a new start the modes would feed one another: after the whole-database mode
            // leaves 1,2,5, adding the same condition would give 1,2,5 again and not all six
            // records.
            reinicia();
            QString erro;
            ASSERT_TRUE(AplicaFiltro(tabela, modo, t.Filtro.get(), &erro)) << erro.toStdString();
            EXPECT_EQ(selecionados(tabela), esperado);
            // Memory is compared first, because naDisco closes and reopens the table; after it,
            // selecionados would be reading the file's marks as well.
            EXPECT_EQ(naDisco(), esperado);
        }
    }
}

TEST_F(CondicoesDeFiltro, RefusedTextsNameTheFaultAndWhere) {
    struct Caso {
        QString texto;
        const char* mensagem;
        // Places count from 1, in characters and not UTF-8 bytes. A bad number or date is placed
        // right after the operator: in "[Área (m²)] > abc" the title ends at 11 and ">" is 13, so
        // the fault is at 14, the blank before "abc". Something missing at the end is placed one
        // past the text, as 9 for the eight characters of "[Bairro]". In the last case 11 + 245 =
        // 256 characters, and the first one over the limit is named.
        int posicao;
    } casos[] = {
        {"", "vazia", 1},
        {" \n ", "vazia", 1},
        {"Bairro = Centro", "esperado o título", 1},
        {"[Bairr] = Centro", "campo desconhecido [Bairr]", 1},
        {"[Bairro = Centro", "falta o \"]\"", 1},
        {"[Bairro] Centro", "falta o operador", 10},
        {"[Bairro]", "falta o operador", 9},
        {"[Bairro] =< Centro", "operador inválido \"=<\"", 10},
        {"[Bairro] == Centro", "operador inválido \"==\"", 10},
        {"[Bairro] >< Centro", "operador inválido", 10},
        {"[Bairro] = Centro _OU", "conector sem o \"_\" final", 19},
        {"[Bairro] = Centro _Y_ [Tipo] = Casa", "conector desconhecido \"_Y_\"", 19},
        {"[Bairro] = Centro _e_ [Tipo] = Casa", "conector desconhecido \"_e_\"", 19},
        {"[Bairro] = Centro _E_", "falta uma comparação depois do conector _E_", 19},
        {"[Bairro] = Centro _OU_  \n", "falta uma comparação depois do conector _OU_", 19},
        {"[Bairro] = Centro _E_ Tipo = Casa", "esperado o título", 23},
        {"[Bairro] = \"Centro", "falta a aspa", 12},
        {"[Bairro] = \"Centro\" Sul", "texto depois da aspa", 21},
        {"[Área (m²)] > abc", "\"abc\" não é um número", 14},
        {"[Área (m²)] > 1.50", "não é um número", 14},
        {"[Área (m²)] > 1,5,3", "não é um número", 14},
        {"[Área (m²)] > 150.5", "não é um número", 14},
        {"[Área (m²)] >", "não é um número", 14},
        {"[Data] = 31/02/2024", "não é uma data", 9},
        {"[Data] = 2024-01-10", "não é uma data", 9},
        {"[Data] =", "não é uma data", 9},
        {"[Área (m²)] = [Bairro]", "não são do mesmo tipo", 14},
        {"[Área (m²)] = [Nada]", "campo desconhecido [Nada]", 15},
        {"[Área (m²)] = [Preço m2", "falta o \"]\"", 15},
        {"[Obs] = a", "não pode ser usado", 1},
        {"[Tipo] = Casa _E_ [Quartos] > x _OU_ [Bairro] = Centro", "\"x\" não é um número", 30},
        {"[Bairro] = " + QString(245, 'x'), "mais de 255", 256},
    };
    const QStringList titulos = b::Titulos;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const auto t = traduz(c.texto);
        EXPECT_FALSE(t.Aceita());
        EXPECT_TRUE(t.Erro.contains(QString::fromUtf8(c.mensagem))) << t.Erro.toStdString();
        // The number is compared exactly because the search in the message below is looser:
        // "posição 1" is also found within "posição 14".
        EXPECT_EQ(t.Posicao, c.posicao);
        EXPECT_TRUE(t.Erro.contains(QStringLiteral("posição %1").arg(c.posicao))) << t.Erro.toStdString();
    }
    // 255 characters are still a condition.
    EXPECT_TRUE(traduz("[Bairro] = " + QString(244, 'x')).Aceita());
}

TEST_F(CondicoesDeFiltro, TextOfAnyLengthIsRefusedAtOnce) {
    // 22 characters repeated 200,000 times make 4,400,000. The text also ends in a connector with
    // no comparison after it, so the expected place, just past the limit, shows that the length is
    // refused ahead of that fault.
    const QString enorme = QString("[Bairro] = Centro _E_ ").repeated(200000);
    const auto t = traduz(enorme);
    EXPECT_FALSE(t.Aceita());
    EXPECT_EQ(t.Posicao, TamanhoMaximoDaCondicao + 1);
}

// Random texts and mutations of good ones: no crash, a refusal always says where, and an accepted text selects
// in the whole-database mode exactly the records its filter accepts (never a part of it).
TEST_F(CondicoesDeFiltro, FuzzNeverCrashesNorFiltersPartly) {
    // Converted from UTF-8 first, so that an index picks a whole accented letter and not one of
    // its bytes. The set holds the brackets, quotes, operator signs and connector letters that
    // bring random texts close to the grammar.
    const QString alfabeto = QString::fromUtf8("[]\"'_<>= EOUe,./-0123456789abcÁãç\n");
    const QStringList sementes = {"[Bairro] = Centro _E_ [Tipo] = Casa", "[Área (m²)] >= 1.500,25 _OU_ [Quartos] < 2",
                                  "[Data] < 1/1/2023 _E_ [Garagem] = 0", "[Bairro] = \"Jardim_América\"",
                                  "[Área (m²)] > [Preço m2] _OU_ [Tipo] = TAB_0002"};
    // A fixed seed makes the same 3000 texts on each run, so a failure can be repeated; adding or
    // reordering calls to qualquer changes all the texts that follow.
    std::mt19937 gerador(20261214);
    // Gives 0 to n - 1. n must be above zero, since it is the divisor.
    auto qualquer = [&](int n) { return static_cast<int>(gerador() % static_cast<unsigned>(n)); };
    const QString original = selecionados(tabela);
    int aceitos = 0;
    for (int k = 0; k < 3000; ++k) {
        QString texto;
        // One text in three is built from nothing, with 0 to 59 characters; the others are good
        // conditions with one to three small changes, which are far likelier to be accepted.
        if (k % 3 == 0) {
            for (int n = qualquer(60); n > 0; --n) texto += alfabeto[qualquer(int(alfabeto.size()))];
        } else {
            texto = sementes[qualquer(int(sementes.size()))];
            for (int m = 1 + qualquer(3); m > 0; --m) {
                // p may equal the length: an insertion then appends and a removal does nothing,
                // but writing to that place would be out of range, hence the test before the
                // replacement.
                const int p = qualquer(int(texto.size()) + 1);
                switch (qualquer(3)) {
                case 0: texto.insert(p, alfabeto[qualquer(int(alfabeto.size()))]); break;
                case 1: texto.remove(p, 1); break;
                default:
                    if (p < texto.size()) texto[p] = alfabeto[qualquer(int(alfabeto.size()))];
                }
            }
        }
        SCOPED_TRACE(texto.toStdString());
        const auto t = traduz(texto, k % 2 == 0);
        if (!t.Aceita()) {
            ASSERT_FALSE(t.Erro.isEmpty());
            ASSERT_GE(t.Posicao, 1);
            // One past the end is a valid place, so the bound adds 1. The texts made here are all
            // shorter than the limit, which makes the bound the limit plus 1 in this loop.
            ASSERT_LE(t.Posicao, std::max<int>(int(texto.size()), TamanhoMaximoDaCondicao) + 1);
            continue;
        }
        ++aceitos;
        // Only accepted texts whose k ends in 1 reach the table, at most 300 of the 3000. Those k
        // are odd, so their filters are the ones translated with letter case respected.
        if (k % 10 != 1) continue;
        QString erro;
        ASSERT_TRUE(AplicaFiltro(tabela, TModoDoFiltro::TodoBanco, t.Filtro.get(), &erro));
        ASSERT_EQ(selecionados(tabela), satisfazem(*t.Filtro));
        // Marks every record again, so the next filter applied does not start from what this one
        // left.
        ASSERT_TRUE(AplicaFiltro(tabela, TModoDoFiltro::Reexibir, nullptr, &erro));
    }
    EXPECT_GT(aceitos, 100); // the mutations do reach the evaluation
    EXPECT_NE(original, QString());
}

TEST_F(CondicoesDeFiltro, ShowAllAndInvertTakeNoCondition) {
    QString erro;
    // Only record 5 starts hidden, so inverting leaves it as the only one selected. Showing all
    // then starts from that single record and must bring back the other five.
    ASSERT_TRUE(AplicaFiltro(tabela, TModoDoFiltro::Inverter, nullptr, &erro));
    EXPECT_EQ(selecionados(tabela), "5");
    ASSERT_TRUE(AplicaFiltro(tabela, TModoDoFiltro::Reexibir, nullptr, &erro));
    EXPECT_EQ(selecionados(tabela), "1,2,3,4,5,6");
    // The modes that need a condition refuse to run without one, changing nothing.
    EXPECT_FALSE(AplicaFiltro(tabela, TModoDoFiltro::TodoBanco, nullptr, &erro));
    EXPECT_EQ(selecionados(tabela), "1,2,3,4,5,6");
}

TEST_F(CondicoesDeFiltro, AFailedWriteLeavesEveryMark) {
    const auto t = traduz("[Tipo] = Casa");
    ASSERT_TRUE(t.Aceita());
    // The primary index cannot be replaced: a folder with something inside stands where it goes.
    QFile::remove(tmp.path() + "/IMOVEIS.PX");
    // A folder that is not empty cannot be replaced by a file whatever the rights of the account
    // running the tests, whereas a read-only file might still be overwritten by an administrator.
    ASSERT_TRUE(QDir(tmp.path()).mkpath("IMOVEIS.PX/x"));
    QString erro;
    EXPECT_FALSE(AplicaFiltro(tabela, TModoDoFiltro::TodoBanco, t.Filtro.get(), &erro));
    EXPECT_FALSE(erro.isEmpty());
    // Had the filter been applied, the selection would be 1,3,4. The starting list shows that the
    // marks in memory were not left changed when the write failed.
    EXPECT_EQ(selecionados(tabela), "1,2,3,4,6");
}

TEST_F(CondicoesDeFiltro, OccurrencesCountInCreationOrderAmongTheVisible) {
    TLocalizadorDeRegistros l;
    const auto casa = traduz("[Tipo] = casa");
    ASSERT_TRUE(casa.Aceita());
    // The visible records that match are 1, 3 and 4. Ocorrencia counts them from 1, so it is 1
    // here, 2 at record 3 and 3 at record 4; the calls that follow depend on this running count,
    // and their order matters.
    EXPECT_EQ(l.Localiza(tabela, casa.Filtro, "[Tipo] = casa", false), 1);
    EXPECT_EQ(l.ProximaOcorrencia(tabela), 3);
    EXPECT_EQ(l.ProximaOcorrencia(tabela), 4);
    // Past the last: nothing, and the count stops at the last one, so "previous" finds the one before it.
    EXPECT_EQ(l.ProximaOcorrencia(tabela), -1);
    EXPECT_EQ(l.Ocorrencia(), 3);
    EXPECT_EQ(l.OcorrenciaAnterior(tabela), 3);
    EXPECT_EQ(l.OcorrenciaAnterior(tabela), 1);
    // Before the first: nothing, and "next" finds the first again.
    EXPECT_EQ(l.OcorrenciaAnterior(tabela), -1);
    EXPECT_EQ(l.Ocorrencia(), 0);
    EXPECT_EQ(l.ProximaOcorrencia(tabela), 1);

    // There are only three matches, so the fifth is not found and the count settles on the last,
    // 3, although it stood at 1 before the call.
    EXPECT_EQ(l.LocalizaOcorrencia(tabela, 5), -1);
    EXPECT_EQ(l.Ocorrencia(), 3);

    // A hidden record is not found among the visible ones.
    const auto sala = traduz("[Tipo] = Sala");
    // Record 5 is the only Sala and it is hidden. With the last argument false the search keeps to
    // the visible records, and a search without a match leaves the count at 0.
    EXPECT_EQ(l.Localiza(tabela, sala.Filtro, "[Tipo] = Sala", false), -1);
    EXPECT_EQ(l.Ocorrencia(), 0);
}

TEST_F(CondicoesDeFiltro, AWholeDatabaseLocateShowsTheRecordFound) {
    TLocalizadorDeRegistros l;
    const auto sala = traduz("[Tipo] = Sala");
    // With the last argument true the hidden records are searched too. Record 5 is the only hidden
    // one, so the full list below would result both from showing it alone and from showing all.
    EXPECT_EQ(l.Localiza(tabela, sala.Filtro, "[Tipo] = Sala", true), 5);
    EXPECT_EQ(selecionados(tabela), "1,2,3,4,5,6");
    EXPECT_EQ(naDisco(), "1,2,3,4,5,6");
}

TEST_F(CondicoesDeFiltro, ANewDatabaseForgetsTheLastLocate) {
    TLocalizadorDeRegistros l;
    const auto casa = traduz("[Tipo] = Casa");
    ASSERT_EQ(l.Localiza(tabela, casa.Filtro, "[Tipo] = Casa", false), 1);
    EXPECT_EQ(l.TextoDaCondicao(), "[Tipo] = Casa");

    // Another table: the last locate does not apply to it.
    QTemporaryDir outra;
    // The second table is made by the same function, so it too has Casa records. The -1 results
    // below therefore come from its being another table and not from a lack of matches.
    b::Cria(outra.path() + "/IMOVEIS.DB");
    // Declared after its folder, so it is destroyed before the folder is removed.
    TTabelaParadox segunda;
    QString erro;
    ASSERT_TRUE(segunda.Abre(outra.path() + "/IMOVEIS.DB", TModoDeAbertura::Exclusivo, &erro));
    EXPECT_EQ(l.ProximaOcorrencia(segunda), -1);
    EXPECT_EQ(l.OcorrenciaAnterior(segunda), -1);

    // After the reset even the first table, where the condition had matches, gives -1.
    l.Reinicia();
    EXPECT_FALSE(l.TemCondicao());
    EXPECT_EQ(l.TextoDaCondicao(), "");
    EXPECT_EQ(l.ProximaOcorrencia(tabela), -1);
}

} // namespace
