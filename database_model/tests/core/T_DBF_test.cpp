// Column names by kind, the column list as panels use it, and the swap of a table's file family.
#include "base/core/GravadorMensagens.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqServicos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

TEST(NomesDeCampo, PrefixosEPrimeiroNomeLivre) {
    const char* prefixos[] = {"XXXX", "ALFA", "CALC", "INTG", "TAB_", "REAL", "DATA",
                              "HORA", "MEMO", "GRAF", "BOOL", "BLOB", "XXXX"};
    for (int c = 0; c <= 12; ++c) EXPECT_EQ(PrefixoDoTipoDeCampo(c), QLatin1String(prefixos[c])) << c;

    const QStringList cinco = {"REG_NUM", "INTG0000", "x", "y", "z"};
    EXPECT_EQ(NomeDeCampoLivre(cinco, ccAlfa), QLatin1String("ALFA0005"));
    EXPECT_EQ(NomeDeCampoLivre(cinco + QStringList{"alfa0006", "ALFA0007"}, ccAlfa), QLatin1String("ALFA0008"));
    EXPECT_EQ(NomeDeCampoLivre({}, 99), QLatin1String("XXXX0000"));
}

TEST(NomesDeCampo, SemNumeroLivreOCampoEhRecusado) {
    // Past 9999 the name keeps four digits, so from there on every number repeats a listed name.
    QStringList cheia;
    for (int i = 0; i < 10000; ++i) cheia << QStringLiteral("ALFA%1").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(NomeDeCampoLivre(cheia, ccAlfa), QString());

    T_DBF t;
    for (int i = 0; i < 3; ++i) t.NovoCampo(ccInteiro);
    EXPECT_EQ(t.NomesDosCampos(), (QStringList{"INTG0000", "INTG0001", "INTG0002"}));

    TGravadorMensagens gravador({}, mrOk);
    T_DBF u;
    for (int i = 0; i < 10000; ++i) u.NovoCampo(ccAlfa);
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(u.NovoCampo(ccAlfa), QString());
    EXPECT_EQ(u.Campos().size(), 10000u); // nothing added without a column
    EXPECT_EQ(gravador.Mensagens.size(), 1);
}

TEST(NomesDeCampo, RenomearETamanho) {
    T_DBF t;
    const QString a = t.NovoCampo(ccAlfa), i = t.NovoCampo(ccInteiro);
    EXPECT_EQ(t.Campos()[0].Dados.TipoDado, TTipoDado::Texto);
    EXPECT_EQ(t.Campos()[0].Dados.Tamanho, 50);

    t.RenomeiaCampo(a, "intg0001"); // a listed name, in any case, is taken
    t.RenomeiaCampo(a, "INTG0001");
    t.RenomeiaCampo("NAO0001", "ALFA0009");
    EXPECT_EQ(t.NomesDosCampos(), (QStringList{"ALFA0000", "INTG0001"}));
    t.RenomeiaCampo(a, "ALFA0007");
    EXPECT_EQ(t.NomesDosCampos(), (QStringList{"ALFA0007", "INTG0001"}));
    EXPECT_EQ(t.Campos()[0].Dados.Tamanho, 50); // the entry keeps its data

    t.DefineTamanhoDoCampo("alfa0007", 120);
    t.DefineTamanhoDoCampo(i, 120);
    t.DefineTamanhoDoCampo("NAO", 120);
    EXPECT_EQ(t.Campos()[0].Dados.Tamanho, 120);
    EXPECT_EQ(t.Campos()[1].Dados.Tamanho, 0);

    // A table that is not there leaves no field.
    QTemporaryDir vazia;
    t.AssociaTabela("X.DB", vazia.path() + "/");
    EXPECT_TRUE(t.Campos().empty());
}

TEST(NomesDeCampo, ColunaCriadaPeloPrefixo) {
    struct {
        const char* nome;
        TTipoDado tipo;
        int tamanho;
    } casos[] = {
        {"ALFA0001", TTipoDado::Texto, 30},   {"TAB_0002", TTipoDado::Texto, 50}, {"INTG0003", TTipoDado::Inteiro, 0},
        {"REAL0004", TTipoDado::Real, 0},     {"CALC0005", TTipoDado::Moeda, 0},  {"DATA0006", TTipoDado::Data, 0},
        {"HORA0001", TTipoDado::Hora, 0},     {"MEMO0007", TTipoDado::Memo, 200}, {"GRAF0008", TTipoDado::Grafico, 200},
        {"BOOL0009", TTipoDado::Booleano, 0}, {"BLOB0001", TTipoDado::Nenhum, 0}, {"REG_NUM", TTipoDado::Nenhum, 0},
        {"alfa0001", TTipoDado::Nenhum, 0},
    };
    for (const auto& c : casos) {
        const auto d = DefinicaoDaColuna(QLatin1String(c.nome), 30);
        EXPECT_EQ(d.Tipo, c.tipo) << c.nome;
        EXPECT_EQ(d.Tamanho, c.tamanho) << c.nome;
    }
}

// Renames of options made one after another before a save: what the records hold is renamed to the last text that
// continues it, a text renamed back is no rename, and an option given a text the records hold under another rename
// leaves those records to that rename.
TEST(TrocasDeTexto, RenomeacoesSeguidas) {
    using P = std::vector<std::pair<QString, QString>>;
    struct Caso {
        const char* nome;
        P renomeacoes;
        TTrocasDeTexto esperadas;
    } casos[] = {
        {"uma", {{"Sim", "Com vista"}}, {{"Sim", "Com vista"}}},
        {"encadeadas", {{"Baixo", "Simples"}, {"Simples", "Econômico"}}, {{"Baixo", "Econômico"}}},
        {"de volta", {{"Baixo", "Simples"}, {"Simples", "Baixo"}}, {}},
        {"o mesmo texto", {{"Alto", "Alto"}}, {}},
        {"duas opções", {{"Baixo", "B"}, {"Alto", "A"}}, {{"Baixo", "B"}, {"Alto", "A"}}},
        {"texto antigo reusado", {{"Baixo", "Simples"}, {"Baixo", "Outro"}}, {{"Baixo", "Simples"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TTrocasDeTexto t;
        for (const auto& [de, para] : c.renomeacoes) AcrescentaTroca(t, de, para);
        EXPECT_EQ(t, c.esperadas);
    }
    const TTrocasDeTexto t{{"Sim", "Com vista"}};
    EXPECT_EQ(TextoTrocado(t, "Sim"), "Com vista");
    EXPECT_EQ(TextoTrocado(t, "Não"), "Não");
    EXPECT_EQ(TextoTrocado(t, ""), "");
}

TEST(FamiliaDeArquivos, TrocaTudoOuNada) {
    QTemporaryDir d;
    const QString p = d.path() + "/";
    for (const char* e : {".DB", ".MB", ".PX", ".XG0", ".YG0"}) grava(p + "IMOVEIS" + e, QByteArray("velho") + e);
    for (const char* e : {".DB", ".PX", ".XG0", ".YG0"}) grava(p + "DB_TEMP" + e, QByteArray("novo") + e);
    T_DBF t;
    t.AssociaTabela("IMOVEIS.DB", p);
    EXPECT_FALSE(t.SubstituiArquivosDaTabela()); // no new table yet
    t.AssociaTabelaNova("DB_TEMP.DB", p);
    ASSERT_TRUE(t.SubstituiArquivosDaTabela());
    EXPECT_EQ(le(p + "IMOVEIS.DB"), QByteArray("novo.DB"));
    EXPECT_EQ(le(p + "IMOVEIS.YG0"), QByteArray("novo.YG0"));
    EXPECT_EQ(le(p + "IMOVEIS.MB"), QByteArray("velho.MB")); // the new table had none
    EXPECT_EQ(QDir(p).entryList(QDir::Files).size(), 5);

    // A target that cannot be replaced (a folder in its place) undoes the files already swapped.
    for (const char* e : {".DB", ".PX", ".XG0", ".YG0"}) grava(p + "DB_TEMP" + e, QByteArray("outro") + e);
    QFile::remove(p + "IMOVEIS.XG0");
    QDir().mkpath(p + "IMOVEIS.XG0/ocupado");
    QDir().mkpath(p + "IMOVEIS.XG0.ANT/ocupado");
    EXPECT_FALSE(t.SubstituiArquivosDaTabela());
    EXPECT_EQ(le(p + "IMOVEIS.DB"), QByteArray("novo.DB"));
    EXPECT_EQ(le(p + "IMOVEIS.PX"), QByteArray("novo.PX"));
    EXPECT_EQ(le(p + "DB_TEMP.DB"), QByteArray("outro.DB"));

    EXPECT_FALSE(MoveArquivoSobre(p + "IMOVEIS.DB", p + "NAO.DB"));
    ASSERT_TRUE(MoveArquivoSobre(p + "IMOVEIS.DB", p + "DB_TEMP.DB"));
    EXPECT_EQ(le(p + "IMOVEIS.DB"), QByteArray("outro.DB"));
}

} // namespace
