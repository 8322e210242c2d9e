#include "regression/core/GerenciaCriterios.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void cria(const QTemporaryDir& d, const QString& nome, const QByteArray& conteudo = "x") {
    QFile f(d.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QStringList arquivos(const QTemporaryDir& d) { return QDir(d.path()).entryList(QDir::Files, QDir::Name); }

} // namespace

TEST(GerenciaCriterios, NomeDoArquivoTrocaCaracteresEContaOsQueJaExistem) {
    QTemporaryDir d;
    struct Caso {
        QString descricao, esperado;
    } casos[] = {
        {"A/B: teste", "A¬B² teste"},
        {"  Grau 2.1  ", "Grau 2.1"},
        {"a*b?c\\d>e<f|g", "a§b°c_d»e«f~g"},
    };
    for (const Caso& c : casos) EXPECT_EQ(criterios::NomeArquivoDaTabela(c.descricao, d.path()), c.esperado);

    cria(d, "A¬B² teste.NRM");
    EXPECT_EQ(criterios::NomeArquivoDaTabela("A/B: teste", d.path()), "A¬B² teste1");
    // A table deleted but not yet confirmed keeps its name: cancelling must be able to bring it back.
    cria(d, "A¬B² teste1.NR-");
    cria(d, "Urbana.NR-");
    EXPECT_EQ(criterios::NomeArquivoDaTabela("A/B: teste", d.path()), "A¬B² teste2");
    EXPECT_EQ(criterios::NomeArquivoDaTabela("Urbana", d.path()), "Urbana1");
}

TEST(GerenciaCriterios, CopiasPendentesVoltamAoCancelarESomemAoConfirmar) {
    QTemporaryDir d;
    cria(d, "Urbana.NRM", "urbana");
    cria(d, "Rural.NRM", "rural");
    ASSERT_TRUE(criterios::GuardaCopiaDoArquivo(d.filePath("Urbana.NRM")));
    ASSERT_TRUE(criterios::GuardaCopiaDoArquivo(d.filePath("Rural.NRM")));
    EXPECT_EQ(arquivos(d), QStringList({"Rural.NR-", "Urbana.NR-"}));
    EXPECT_FALSE(criterios::GuardaCopiaDoArquivo(d.filePath("Inexistente.NRM")));

    // A table created again under a pending copy's name wins; the copy stays for a later close.
    cria(d, "Rural.NRM", "nova");
    criterios::RestauraCopiasPendentes(d.path());
    EXPECT_EQ(arquivos(d), QStringList({"Rural.NR-", "Rural.NRM", "Urbana.NRM"}));
    QFile urbana(d.filePath("Urbana.NRM"));
    ASSERT_TRUE(urbana.open(QIODevice::ReadOnly));
    EXPECT_EQ(urbana.readAll(), "urbana");

    QFile::setPermissions(d.filePath("Rural.NR-"), QFile::ReadOwner);
    criterios::ApagaCopiasPendentes(d.path());
    EXPECT_EQ(arquivos(d), QStringList({"Rural.NRM", "Urbana.NRM"}));
}

TEST(GerenciaCriterios, RenomearFalhoNaoMudaNada) {
    QTemporaryDir d;
    cria(d, "Velha.NRM", "[Geral]\r\nDcr=Velha\r\n");
    EXPECT_FALSE(criterios::RenomeiaArquivoDaTabela(d.path(), "Falta.NRM", "Nova", "Nova"));
    cria(d, "Ocupada.NRM");
    EXPECT_FALSE(criterios::RenomeiaArquivoDaTabela(d.path(), "Velha.NRM", "Ocupada", "Ocupada"));
    EXPECT_EQ(arquivos(d), QStringList({"Ocupada.NRM", "Velha.NRM"}));
    ASSERT_TRUE(criterios::RenomeiaArquivoDaTabela(d.path(), "Velha.NRM", "Nova", "Nova tabela"));
    EXPECT_EQ(arquivos(d), QStringList({"Nova.NRM", "Ocupada.NRM"}));
    QFile f(d.filePath("Nova.NRM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Dcr=Nova tabela"));
}

TEST(GerenciaCriterios, TextoDoMinimoDeAmostra) {
    struct Caso {
        int m, s;
        QString texto;
        bool explicacao;
    } casos[] = {
        {0, 0, "Não há número mínimo de elementos da amostra", false},
        {0, 5, "(mínimo de 5 elementos de amostra)", false},
        {1, 0, "Corresponde a K elementos de amostra", true},
        {3, 0, "Corresponde a 3 × K  elementos de amostra", true},
        {1, 5, "Corresponde a K + 5 elementos de amostra", true},
        {2, 5, "Corresponde a 2×K + 5 elementos de amostra", true},
        {6, 6, "Corresponde a 6 × ( K + 1 ) elementos de amostra", true},
        {4, 6, "Corresponde a 2 × ( 2×K + 3 ) elementos de amostra", true},
    };
    for (const Caso& c : casos) {
        bool explicacao = !c.explicacao;
        EXPECT_EQ(criterios::TextoMinimoDeAmostra(c.m, c.s, explicacao), c.texto) << c.m << " " << c.s;
        EXPECT_EQ(explicacao, c.explicacao) << c.m << " " << c.s;
    }
}
