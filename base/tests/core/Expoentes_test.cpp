#include "base/core/Expoentes.h"

#include <gtest/gtest.h>

TEST(Expoentes, SeparaExpoente) {
    struct Caso {
        QString palavra, base, expoente, resto;
        bool tem;
    } casos[] = {
        {QStringLiteral("1,5###-3%"), QStringLiteral("1,5×10"), QStringLiteral("-3"), QString(), true},
        {QStringLiteral("1,5###-3"), QStringLiteral("1,5×10"), QStringLiteral("-3"), QString(), true},
        {QStringLiteral("m¯¨2¬"), QStringLiteral("m"), QStringLiteral("2"), QString(), true},
        {QStringLiteral("m¯¨2¬/s"), QStringLiteral("m"), QStringLiteral("2"), QStringLiteral("/s"), true},
        {QStringLiteral("2###4%,"), QStringLiteral("2×10"), QStringLiteral("4"), QStringLiteral(","), true},
        // Both forms: the superscript decides.
        {QStringLiteral("a###2%¯¨b¬"), QStringLiteral("a###2%"), QStringLiteral("b"), QString(), true},
        // A number the report's writers give with its power inline: the power is raised, a blank after it stays.
        {QStringLiteral("4,30×105"), QStringLiteral("4,30×10"), QStringLiteral("5"), QString(), true},
        {QStringLiteral("-2,00×10-7 "), QStringLiteral("-2,00×10"), QStringLiteral("-7"), QStringLiteral(" "), true},
        {QStringLiteral("(3×1012),"), QStringLiteral("(3×10"), QStringLiteral("12"), QStringLiteral("),"), true},
        // Not a power: five hundred, a word, no mantissa.
        {QStringLiteral("5×100"), QStringLiteral("5×100"), QString(), QString(), false},
        {QStringLiteral("Área×105"), QStringLiteral("Área×105"), QString(), QString(), false},
        {QStringLiteral("×105"), QStringLiteral("×105"), QString(), QString(), false},
        {QStringLiteral("palavra"), QStringLiteral("palavra"), QString(), QString(), false},
        {QString(), QString(), QString(), QString(), false},
    };
    for (const Caso& c : casos) {
        const tPalavraExpoente p = SeparaExpoente(c.palavra);
        EXPECT_EQ(p.Base, c.base) << c.palavra.toStdString();
        EXPECT_EQ(p.Expoente, c.expoente) << c.palavra.toStdString();
        EXPECT_EQ(p.Resto, c.resto) << c.palavra.toStdString();
        EXPECT_EQ(p.TemExpoente, c.tem) << c.palavra.toStdString();
    }
}

namespace {
// Each character 10 wide, space 5.
int largura(const QString& p) { return int(p.size()) * 10; }
QList<QStringList> palavras(const QList<tLinhaExpoente>& linhas) {
    QList<QStringList> r;
    for (const auto& l : linhas) r.append(l.Palavras);
    return r;
}
} // namespace

TEST(Expoentes, QuebraLinhas) {
    // Everything fits with spaces: one line.
    auto l = QuebraLinhas(QStringLiteral("ab cd"), largura, 100, 5);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Largura, 50);

    // "ab cd ef" in 74: "ab cd " takes 50, "ef" fits only without its space (50 + 20 + 5 > 74 >= 70).
    l = QuebraLinhas(QStringLiteral("ab cd ef gh"), largura, 74, 5);
    EXPECT_EQ(palavras(l), (QList<QStringList>{{"ab", "cd", "ef"}, {"gh"}}));
    EXPECT_EQ(l[0].Largura, 70);
    EXPECT_EQ(l[1].Largura, 20); // opened by the word taken at once: its own width, no space

    // A word that does not fit closes the line and opens the next.
    l = QuebraLinhas(QStringLiteral("abc defgh ij"), largura, 60, 5);
    EXPECT_EQ(palavras(l), (QList<QStringList>{{"abc"}, {"defgh"}, {"ij"}}));

    // A word wider than the space stands alone; no empty line is left before it.
    l = QuebraLinhas(QStringLiteral("abcdefghij k"), largura, 50, 5);
    EXPECT_EQ(palavras(l), (QList<QStringList>{{"abcdefghij"}, {"k"}}));
}
