#include "statistics_app/core/ListaDeRecentes.h"

#include "platform/ini/TIniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList nomes(int De, int Ate) {
    QStringList l;
    for (int i = De; i <= Ate; ++i) l << QStringLiteral("/p/n%1.Qv3").arg(i);
    return l;
}

} // namespace

TEST(ListaDeRecentes, InclusaoERetiradaIgnoramCaixa) {
    const struct {
        const char* caso;
        QStringList antes;
        const char* incluido; // nullptr: Retirado alone
        const char* retirado;
        QStringList depois;
    } casos[] = {
        {"a new file goes to the top", {"/a.Qv3", "/b.Qv3"}, "/c.Qv3", nullptr, {"/c.Qv3", "/a.Qv3", "/b.Qv3"}},
        {"the same file in other case moves up once, as last written",
         {"/a.Qv3", "/B.Qv3", "/c.Qv3"},
         "/b.qv3",
         nullptr,
         {"/b.qv3", "/a.Qv3", "/c.Qv3"}},
        {"an empty name is no file", {"/a.Qv3"}, "", nullptr, {"/a.Qv3"}},
        {"removal ignores case", {"/a.Qv3", "/B.Qv3"}, nullptr, "/b.QV3", {"/a.Qv3"}},
        {"removing an absent name changes nothing", {"/a.Qv3"}, nullptr, "/z.Qv3", {"/a.Qv3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaDeRecentes l;
        l.Define(c.antes);
        if (c.incluido) l.Inclui(QString::fromUtf8(c.incluido));
        if (c.retirado) {
            EXPECT_EQ(l.Retira(QString::fromUtf8(c.retirado)), c.depois.size() < c.antes.size());
        }
        EXPECT_EQ(l.Nomes(), c.depois);
    }
}

// The configuration keeps the 30 newest in order and nothing of a longer list written before; a list read back
// skips blank entries wherever they stand.
TEST(ListaDeRecentes, ConfiguracaoGuardaAsTrintaMaisNovas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TMemIniFile ini(dir.filePath(QStringLiteral("orvan.cnf")));
    const struct {
        const char* caso;
        QStringList gravada;
        QStringList lida;
    } casos[] = {
        {"longer than kept", nomes(1, 33), nomes(1, 30)},
        {"shorter after a longer one", nomes(40, 41), nomes(40, 41)},
        {"empty", {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TListaDeRecentes l;
        l.Define(c.gravada);
        l.Grava(&ini);
        EXPECT_EQ(l.Nomes(), c.gravada) << "the list in memory is not shortened";
        TListaDeRecentes lida;
        lida.Define({QStringLiteral("/velha.Qv3")});
        lida.Le(&ini);
        EXPECT_EQ(lida.Nomes(), c.lida);
    }
    ini.WriteString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn1"), QStringLiteral("  "));
    ini.WriteString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn3"), QStringLiteral("/c.Qv3"));
    TListaDeRecentes lida;
    lida.Le(&ini);
    EXPECT_EQ(lida.Nomes(), QStringList{QStringLiteral("/c.Qv3")});

    // Without a configuration the list read is empty and a write goes nowhere.
    lida.Le(nullptr);
    EXPECT_TRUE(lida.Nomes().isEmpty());
    lida.Define({QStringLiteral("/d.Qv3")});
    lida.Grava(nullptr);
    EXPECT_EQ(lida.Nomes(), QStringList{QStringLiteral("/d.Qv3")});
}
