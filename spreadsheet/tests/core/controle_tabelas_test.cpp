#include "base/core/QvBase.h"
#include "spreadsheet/core/ConversoesPlanilha.h"
#include "spreadsheet/core/TControleTabelas.h"

#include "tests/tools/ImprimeQt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Grade : public IGradeDeTabela {
public:
    std::vector<std::array<QString, 2>> linhas = std::vector<std::array<QString, 2>>(1);
    int RowCount() const override { return int(linhas.size()); }
    void DefineRowCount(int n) override { linhas.resize(size_t(n)); }
    QString Celula(int c, int r) const override { return linhas[size_t(r)][size_t(c)]; }
    void DefineCelula(int c, int r, const QString& t) override { linhas[size_t(r)][size_t(c)] = t; }
};

class Tabelas : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString arquivo() const { return dir.filePath("Tabela_Variaveis.QvT"); }
    QByteArray bytes() const {
        QFile f(arquivo());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void escreve(const QString& texto) {
        QFile f(arquivo());
        f.open(QIODevice::WriteOnly);
        f.write(planilha::ParaWindows1252(texto));
    }
    QStringList nomes(TControleTabelas& t, char tipo) {
        QStringList l;
        t.ListaTabelas(l, QLatin1Char(tipo));
        return l;
    }
};

} // namespace

TEST_F(Tabelas, CriaArquivoVazioEGravaNoFormatoDoDisco) {
    TControleTabelas t(arquivo());
    EXPECT_TRUE(QFile::exists(arquivo()));
    EXPECT_EQ(bytes(), QByteArray());
    ASSERT_TRUE(t.AdicionaTabela(QStringLiteral("Padrão"), {{"Bom", 1.5L}, {"Ruim", 0}}, 1));
    ASSERT_TRUE(t.AdicionaTabela("Piscina", TextoParaTabelaDicotomica(QStringLiteral("Tem|Não tem")), 2));
    const QByteArray esperado = "\xB1Padr\xE3o\xB2Q\r\nBom\xB2"
                                "1,5\r\nRuim\xB2"
                                "0\r\n\r\n"
                                "\xB1Piscina\xB2"
                                "D\r\nTem\r\nN\xE3o tem\r\n\r\n";
    EXPECT_EQ(bytes(), esperado);

    const tTabelaDeOpcoes q = t.LeTabelaQualitativa(QStringLiteral("Padrão"));
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].Texto, "Bom");
    EXPECT_EQ(q[0].Valor, 1.5L);
    EXPECT_EQ(q[1].Valor, 0);
    EXPECT_EQ(t.ValorDaOpcao(QStringLiteral("Padrão"), "Bom"), 1.5L);
    EXPECT_EQ(t.ValorDaOpcao(QStringLiteral("Padrão"), "bom"), -1e308L);
    EXPECT_EQ(t.ValorDaOpcao("Outra", "Bom"), -1e308L);
    EXPECT_EQ(t.LeTabelaDicotomica("Piscina"), TextoParaTabelaDicotomica(QStringLiteral("Tem|Não tem")));
    // A table is found under any letter case of its name, accented letters included.
    for (const QString& nome : {QStringLiteral("PADRÃO"), QStringLiteral("padrão")})
        EXPECT_TRUE(t.ExisteTabela(nome, 1)) << nome.toStdString();
    EXPECT_TRUE(t.ExisteTabela("piscina", 2));
    EXPECT_FALSE(t.ExisteTabela("piscina", 1));
    EXPECT_EQ(t.LeTabelaQualitativa(QStringLiteral("padrão")), tTabelaDeOpcoes());
}

TEST_F(Tabelas, LeituraDeBlocos) {
    const QString longo = QString(300, 'x');
    escreve(QStringLiteral("±Vazia²Q\r\n\r\n±Vazia²Q\r\n") + longo +
            "²2\r\nsem separador 3\r\n7\r\n\r\n"
            "±Dup²D\r\na\r\nb\r\n\r\n±Dup²D\r\nc\r\nd\r\n\r\n±Meio²D\r\n");
    TControleTabelas t(arquivo());
    EXPECT_EQ(nomes(t, 'Q'), QStringList({"Vazia", "Vazia"}));
    EXPECT_EQ(nomes(t, 'D'), QStringList({"Dup", "Dup", "Meio"}));
    const tTabelaDeOpcoes q = t.LeTabelaQualitativa("Vazia"); // the block without items is passed over
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].Texto, longo); // long lines are read whole
    EXPECT_EQ(q[0].Valor, 2);
    EXPECT_EQ(q[1].Texto, "");
    EXPECT_EQ(q[1].Valor, 0);
    EXPECT_EQ(q[2].Valor, 7);
    const tTabelaDeOpcoes d = t.LeTabelaDicotomica("Dup"); // the last block wins
    EXPECT_EQ(d[0].Texto, "c");
    EXPECT_EQ(d[1].Texto, "d");
    const tTabelaDeOpcoes ausente = t.LeTabelaDicotomica("Nenhuma");
    ASSERT_EQ(ausente.size(), 2u);
    EXPECT_EQ(ausente[0], tItemTabelado());
    EXPECT_EQ(ausente[1], tItemTabelado());

    QStandardItemModel arvore;
    arvore.appendRow(new QStandardItem("velho"));
    t.ListaTabelasDicotomicasNaArvore(&arvore);
    ASSERT_EQ(arvore.rowCount(), 3);
    EXPECT_EQ(arvore.item(2)->text(), "Meio");
}

TEST_F(Tabelas, GravaTabelaSubstituiNoLugarERenomeia) {
    TControleTabelas t(arquivo());
    for (const char* n : {"A", "B", "C"}) t.AdicionaTabela(n, {{"x", 1}}, 1);
    Grade g;
    g.DefineRowCount(3);
    g.DefineCelula(0, 1, "um");
    g.DefineCelula(1, 1, "1");
    g.DefineCelula(0, 2, "dois");
    g.DefineCelula(1, 2, "2,5");
    ASSERT_TRUE(t.GravaTabela("B", "X", QLatin1Char('Q'), g));
    EXPECT_EQ(nomes(t, 'Q'), QStringList({"A", "X", "C"}));
    EXPECT_FALSE(t.ExisteTabela("B", 1));
    EXPECT_EQ(t.LeTabelaQualitativa("X"), tTabelaDeOpcoes({{"um", 1}, {"dois", 2.5L}}));
    EXPECT_EQ(t.LeTabelaQualitativa("C"), tTabelaDeOpcoes({{"x", 1}}));
    ASSERT_TRUE(t.GravaTabela("Nova", "Nova", QLatin1Char('Q'), g)); // absent: appended
    EXPECT_EQ(nomes(t, 'Q'), QStringList({"A", "X", "C", "Nova"}));

    Grade carregada;
    carregada.DefineRowCount(8);
    t.CarregaTabelaNoGrid("X", carregada, QLatin1Char('Q'));
    EXPECT_EQ(carregada.RowCount(), 3);
    EXPECT_EQ(carregada.Celula(0, 2), "dois");
    EXPECT_EQ(carregada.Celula(1, 2), "2,5");

    Grade dic;
    ASSERT_TRUE(t.GravaTabela("", "Vazia", QLatin1Char('D'), dic));
    EXPECT_EQ(dic.RowCount(), 3);
    EXPECT_EQ(t.LeTabelaDicotomica("Vazia"), TextoParaTabelaDicotomica("Positivo|Negativo"));
    Grade dic2;
    t.CarregaTabelaNoGrid("Vazia", dic2, QLatin1Char('D'));
    EXPECT_EQ(dic2.RowCount(), 3);
    EXPECT_EQ(dic2.Celula(0, 2), "Negativo");

    ASSERT_TRUE(t.ExcluiTabela("X", QLatin1Char('Q')));
    EXPECT_EQ(nomes(t, 'Q'), QStringList({"A", "C", "Nova"}));
    EXPECT_EQ(nomes(t, 'D'), QStringList({"Vazia"}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Tabela_Variaveis.QvT"}));
}

TEST_F(Tabelas, TextosComSeparadoresOuVaziosNaoEstragamOArquivo) {
    TControleTabelas t(arquivo());
    t.AdicionaTabela("Ok", {{"a", 1}}, 1);
    const QByteArray antes = bytes();
    EXPECT_FALSE(t.AdicionaTabela(QStringLiteral("m²"), {{"a", 1}}, 1));
    EXPECT_FALSE(t.AdicionaTabela("Q", {{QStringLiteral("±x²Q"), 1}}, 1));
    Grade g;
    g.DefineRowCount(2);
    g.DefineCelula(0, 1, QStringLiteral("10 m²"));
    EXPECT_FALSE(t.GravaTabela("Ok", "Ok", QLatin1Char('Q'), g));
    EXPECT_EQ(bytes(), antes);
    EXPECT_FALSE(TControleTabelas::TextoAceitoNaTabela(QStringLiteral("±")));
    EXPECT_TRUE(TControleTabelas::TextoAceitoNaTabela(QStringLiteral("Área útil")));

    // Empty dichotomic texts would end the block early: they are written as the defaults.
    ASSERT_TRUE(t.AdicionaTabela("D", {{"", 1}, {"", 0}}, 2));
    ASSERT_TRUE(t.AdicionaTabela("D1", {}, 2));
    EXPECT_EQ(t.LeTabelaDicotomica("D"), TextoParaTabelaDicotomica("Positivo|Negativo"));
    EXPECT_EQ(t.LeTabelaDicotomica("D1"), TextoParaTabelaDicotomica("Positivo|Negativo"));
}

TEST_F(Tabelas, ArquivoTravadoPorOutroProgramaNaoEhAlterado) {
    TControleTabelas t(arquivo());
    t.AdicionaTabela("A", {{"a", 1}}, 1);
    const QByteArray antes = bytes();
    QLockFile outro(arquivo() + ".lck");
    ASSERT_TRUE(outro.lock());
    t.EsperaPelaTravaMs = 50;
    EXPECT_FALSE(t.AdicionaTabela("B", {{"b", 1}}, 1));
    EXPECT_FALSE(t.ExcluiTabela("A", QLatin1Char('Q')));
    EXPECT_EQ(bytes(), antes);
    outro.unlock();
    EXPECT_TRUE(t.AdicionaTabela("B", {{"b", 1}}, 1));
}

TEST_F(Tabelas, NomeUnicoParaTabelaDeArquivoDeDados) {
    TControleTabelas t(arquivo());
    const tTabelaDeOpcoes padrao = {{"Bom", 2}, {"Ruim", 1}};
    t.AdicionaTabela("Estado2", padrao, 1);
    QString nome = "Estado2";
    t.GravaTabelaComNomeUnico(nome, {{"Bom", 2.0004L}, {"Ruim", 1}}, 1);
    EXPECT_EQ(nome, "Estado2");
    EXPECT_EQ(t.TabelasRenomeadas, 0);
    EXPECT_EQ(nomes(t, 'Q').size(), 1);

    // Different options: Estado2 is taken, then Estado1, Estado2 (taken), Estado3.
    t.AdicionaTabela("Estado", {{"z", 0}}, 1);
    t.AdicionaTabela("Estado1", {{"z", 0}}, 1);
    nome = "Estado2";
    t.GravaTabelaComNomeUnico(nome, {{"Novo", 5}}, 1);
    EXPECT_EQ(nome, "Estado3");
    EXPECT_EQ(t.TabelasRenomeadas, 1);
    EXPECT_EQ(t.LeTabelaQualitativa("Estado3"), tTabelaDeOpcoes({{"Novo", 5}}));

    // The trailing digits go and the numbers start at 1: the bare name is never taken, even when free.
    t.AdicionaTabela("Sim ou não d4", {{"x", 1}}, 1);
    nome = "Sim ou não d4";
    t.GravaTabelaComNomeUnico(nome, {{"y", 2}}, 1);
    EXPECT_EQ(nome, "Sim ou não d1");
    EXPECT_FALSE(t.ExisteTabela("Sim ou não d", 1));

    // The same name of the other kind is free.
    nome = "Estado";
    t.GravaTabelaComNomeUnico(nome, TextoParaTabelaDicotomica("s|n"), 2);
    EXPECT_EQ(nome, "Estado");
    EXPECT_TRUE(t.ExisteTabela("Estado", 2));
}

TEST(TabelasIguais, TextoExatoEValoresProximos) {
    EXPECT_TRUE(TabelasIguais({{"a", 1}}, {{"a", 1.0009L}}));
    EXPECT_FALSE(TabelasIguais({{"a", 1}}, {{"a", 1.001L}}));
    EXPECT_FALSE(TabelasIguais({{"a", 1}}, {{"A", 1}}));
    EXPECT_FALSE(TabelasIguais({{"a", 1}}, {{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(TabelasIguais({}, {}));
}

TEST(LiberaObjetosValor, LiberaSoValoresEEsvaziaALista) {
    struct Outro : TObject {
        bool* vivo;
        explicit Outro(bool* v) : vivo(v) {}
        ~Outro() override { *vivo = false; }
    };
    bool outroVivo = true;
    Outro outro(&outroVivo);
    TListaDeTextos lista{{"a", new TObjetoValor(1)}, {"b", nullptr}, {"c", &outro}};
    LiberaObjetosValor(lista);
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_TRUE(outroVivo);
}

TEST_F(Tabelas, ArquivoIlegivelNaoEhReescrito) {
    TControleTabelas t(arquivo());
    t.AdicionaTabela("A", {{"a", 1}}, 1);
    const QByteArray antes = bytes();
    QFile::setPermissions(arquivo(), QFileDevice::WriteOwner);
    if (QFile(arquivo()).open(QIODevice::ReadOnly)) {
        QFile::setPermissions(arquivo(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        GTEST_SKIP() << "file permissions do not apply to this user";
    }
    EXPECT_FALSE(t.AdicionaTabela("B", {{"b", 1}}, 1));
    QFile::setPermissions(arquivo(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(bytes(), antes);
}

namespace {
// A file whose reading fails after its first bytes.
class ArquivoQueFalha : public QBuffer {
public:
    ArquivoQueFalha(const QByteArray& dados, qint64 legiveis) : legiveis(legiveis) {
        setData(dados);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* destino, qint64 maximo) override {
        if (pos() >= legiveis) return -1;
        return QBuffer::readData(destino, std::min(maximo, legiveis - pos()));
    }

private:
    qint64 legiveis;
};
} // namespace

TEST(LeLinhasDasTabelas, ErroDeLeituraGuardaAsLinhasLidas) {
    const QByteArray dados =
        planilha::ParaWindows1252(QStringLiteral("±A²Q\r\num²1\r\n\r\n±B²D\r\nsim\r\nnão\r\n\r\n"));
    bool completo = false;
    ArquivoQueFalha inteiro(dados, dados.size() + 1);
    EXPECT_EQ(LeLinhasDasTabelas(inteiro, completo),
              (QStringList{QStringLiteral("±A²Q"), QStringLiteral("um²1"), "", QStringLiteral("±B²D"), "sim",
                           QStringLiteral("não"), ""}));
    EXPECT_TRUE(completo);
    // Cut inside the second table's header: the first table stays whole, the cut line is dropped.
    ArquivoQueFalha cortado(dados, 17);
    EXPECT_EQ(LeLinhasDasTabelas(cortado, completo), (QStringList{QStringLiteral("±A²Q"), QStringLiteral("um²1"), ""}));
    EXPECT_FALSE(completo);
    ArquivoQueFalha nada(dados, 0);
    EXPECT_TRUE(LeLinhasDasTabelas(nada, completo).isEmpty());
    EXPECT_FALSE(completo);
}

// A store whose last table lacks its closing empty line (written by hand or by another program): a table added or
// saved after it must stay a table of its own, and the last one must keep its options.
TEST_F(Tabelas, TabelaAcrescentadaAposUltimaSemLinhaVazia) {
    for (const char* fim : {"", "\r\n"}) {
        escreve(QStringLiteral("±Cores²Q\r\nazul²1\r\nverde²2") + fim);
        TControleTabelas t(arquivo());
        ASSERT_TRUE(t.AdicionaTabela("Piso", {{"taco", 3}}, 1));
        Grade g;
        g.DefineRowCount(2);
        g.DefineCelula(0, 1, "sim");
        ASSERT_TRUE(t.GravaTabela("Nova", "Nova", QLatin1Char('D'), g));
        EXPECT_EQ(nomes(t, 'Q'), QStringList({"Cores", "Piso"})) << fim;
        EXPECT_EQ(nomes(t, 'D'), QStringList({"Nova"})) << fim;
        EXPECT_EQ(t.LeTabelaQualitativa("Cores"), tTabelaDeOpcoes({{"azul", 1}, {"verde", 2}})) << fim;
        EXPECT_EQ(t.LeTabelaQualitativa("Piso"), tTabelaDeOpcoes({{"taco", 3}})) << fim;
        EXPECT_EQ(t.LeTabelaDicotomica("Nova")[0].Texto, "sim") << fim;
    }
}
