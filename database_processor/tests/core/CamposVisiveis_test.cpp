// The visible-fields dialog's rows and keys, and the visibility kept so that a search does not bring hidden
// fields back.
#include "database_processor/core/Zqshwcp.h"

#include <gtest/gtest.h>

namespace {

// Both lists and the visibility flags run in parallel by column index. SELECIONADO, at index 1,
// gets no row, so row 0 is column 0 and a later row r is column r + 1.
const QStringList nomes = {"REG_NUM", "SELECIONADO", "ALFA0001", "INTG0002", "BOOL0003"};
const QStringList titulos = {"REG_NUM", "SELECIONADO", "Bairro", "Área\r\ntotal", "Garagem"};

TEST(CamposVisiveis, RowsLeaveOutTheSelectionMarkAndJoinTwoLineTitles) {
    TCamposVisiveisDados d(nomes, titulos, {true, false, true, false, true});
    ASSERT_EQ(d.Linhas(), 4);
    EXPECT_EQ(d.Titulo(0), "REG_NUM");
    // Row 2 is column 3, whose line break is shown as " | ".
    EXPECT_EQ(d.Titulo(2), "Área | total");
    // Cell column 1 marks a visible field and column 2 a hidden one; the flag of column 3 is
    // false, hence "0" and "1".
    EXPECT_EQ(d.Celula(2, 1), "0");
    EXPECT_EQ(d.Celula(2, 2), "1");
    EXPECT_EQ(d.TextoDoTotal(), "Total de campos : 4");
    EXPECT_EQ(d.TextoDosVisiveis(), "Campos visíveis : 3");
}

TEST(CamposVisiveis, KeysAndClicksByColumn) {
    struct Caso {
        int coluna;
        QChar tecla;
        bool visivelAntes, visivelDepois;
    } casos[] = {
        {0, ' ', true, false}, {0, ' ', false, true}, {1, ' ', false, true}, {2, ' ', true, false},
        {0, '+', true, false}, {1, '-', false, true}, {1, 'x', false, true}, {2, 'X', true, false},
        {2, ',', true, false}, {1, '.', false, true}, {0, 'x', true, true},  {1, 'a', true, true},
    };
    // Space toggles in each grid column, while 'x' acts only on the two mark columns: in column 0
    // it changes nothing.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.coluna << " '" << c.tecla.toLatin1() << "'");
        // Row 1 is ALFA0001, index 2 of the flags, so the state under test goes third.
        TCamposVisiveisDados d(nomes, titulos, {true, false, c.visivelAntes, true, true});
        EXPECT_EQ(d.Tecla(1, c.coluna, c.tecla), c.visivelAntes != c.visivelDepois);
        EXPECT_EQ(!d.Oculto(1), c.visivelDepois);
        // The 3 are REG_NUM, INTG0002 and BOOL0003, which stay visible throughout.
        EXPECT_EQ(d.ContaVisiveis(), 3 + (c.visivelDepois ? 1 : 0));
    }
    TCamposVisiveisDados d(nomes, titulos, {true, false, true, true, true});
    EXPECT_TRUE(d.Clique(3, 2));
    // Clicking a mark already set reports no change.
    EXPECT_FALSE(d.Clique(3, 2));
    EXPECT_FALSE(d.Clique(3, 0));
    EXPECT_TRUE(d.Clique(3, 1));
}

TEST(CamposVisiveis, NoFieldVisibleCannotBeConfirmed) {
    TCamposVisiveisDados d(nomes, titulos, {true, false, true, true, true});
    d.OcultaTodos();
    EXPECT_FALSE(d.PodeConfirmar());
    d.MostraTodos();
    EXPECT_TRUE(d.PodeConfirmar());
    EXPECT_EQ(d.ContaVisiveis(), 4);
}

TEST(CamposVisiveis, TheChoiceSurvivesASearch) {
    TVisibilidadeDosCampos visibilidade;
    TCamposVisiveisDados d(nomes, titulos, {true, false, true, true, true});
    d.Tecla(0, 0, ' '); // REG_NUM can be hidden
    d.Tecla(2, 2, ' ');
    std::vector<bool> visiveis;
    d.Aplica(nomes, visiveis, visibilidade);
    // Rows 0 and 2 clear flags 0 and 3, and Aplica sizes the empty vector to the five names.
    EXPECT_EQ(visiveis, (std::vector<bool>{false, false, true, false, true}));
    // A search makes every field visible; the kept visibility puts the choice back.
    visiveis.assign(5, true);
    OcultaCampos(visibilidade, nomes, visiveis);
    EXPECT_EQ(visiveis, (std::vector<bool>{false, false, true, false, true}));
    // A database opened again shows every field but the selection mark.
    visibilidade.Reinicia();
    // The flags still hold the earlier choice here, so OcultaCampos must also set fields visible,
    // not just clear them.
    OcultaCampos(visibilidade, nomes, visiveis);
    EXPECT_EQ(visiveis, (std::vector<bool>{true, false, true, true, true}));
}

} // namespace
