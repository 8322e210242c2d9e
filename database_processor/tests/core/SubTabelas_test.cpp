// How the visible columns of a table report are split into sub-tables that fit the page.
#include "database_processor/core/ZqRelatorios.h"

#include <gtest/gtest.h>

namespace {

// Strips each entry to its column numbers, so the cases below can give plain lists; the spare
// entry comes out as an empty list.
std::vector<std::vector<int>> Colunas(const tSubTabelasDinamica& s) {
    std::vector<std::vector<int>> r;
    for (const tSubTabela& e : s) r.push_back(ColunasDaSubTabela(e));
    return r;
}

TEST(RelatoriosDoBanco, SubTabelasPelaLarguraDaPagina) {
    struct tCaso {
        const char* nome;
        // Column numbers in the results are 1-based positions in this list; 0 stands for the
        // number column.
        std::vector<int> larguras;
        int W;
        bool numerar;
        int reserva;
        std::vector<std::vector<int>> esperado; // the spare entry last, empty
    };
    // A column joins the current sub-table only while the total stays strictly below W. In the
    // fourth case 500 * 2 + 4000 + 4000 = 9000 is not below 9000, so the second column moves on;
    // counting the reserve once would give 8500 and keep both.
    const tCaso casos[] = {
        {"todas cabem", {1000, 2000, 3000}, 9000, false, 0, {{1, 2, 3}, {}}},
        {"soma igual à página não cabe", {3000, 3000, 3000}, 9000, false, 0, {{1, 2}, {3}, {}}},
        {"numeração na frente de cada uma", {3000, 3000, 3000}, 9000, true, 500, {{0, 1, 2}, {0, 3}, {}}},
        {"a reserva conta duas vezes", {4000, 4000}, 9000, true, 500, {{0, 1}, {0, 2}, {}}},
        {"coluna mais larga que a página fica só", {1000, 20000, 1000}, 9000, false, 0, {{1}, {2}, {3}, {}}},
        {"última mais larga que a página", {1000, 1000, 9000}, 9000, true, 100, {{0, 1, 2}, {0, 3}, {}}},
        {"nenhuma coluna visível", {}, 9000, true, 100, {{}}},
    };
    for (const tCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const tSubTabelasDinamica s = DivideEmSubTabelas(c.larguras, c.W, c.numerar, c.reserva);
        EXPECT_EQ(Colunas(s), c.esperado);
        // Even the empty spare entry must end in -1.
        for (const tSubTabela& e : s) EXPECT_EQ(e.back(), -1);
    }
}

TEST(RelatoriosDoBanco, SubTabelaGuardaNoMaximoCinquentaColunas) {
    const std::vector<int> estreitas(120, 10);
    // The widths total only 1200, so the entry's capacity forces the splits: 49 + 49 + 22 fields,
    // then the spare.
    const tSubTabelasDinamica s = DivideEmSubTabelas(estreitas, 100000, true, 50);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(ColunasDaSubTabela(s[0]).size(), 50u); // the number column and 49 fields
    EXPECT_EQ(ColunasDaSubTabela(s[1]).front(), 0);
    EXPECT_EQ(ColunasDaSubTabela(s[1])[1], 50);
    EXPECT_EQ(ColunasDaSubTabela(s[2]).back(), 120);
}

} // namespace
