/*
 * Checks how a TSuperficie stacks panels held by a TAreaDeTeste: inserting, moving, deleting and
 * restacking them, with and without scrolling. The fixture shares one area and one surface; a test
 * changes them and then compares the whole stack as text. The first panel lies at 10 and each next
 * one starts 2 below the end of the one before, so heights 20, 30 and 40 give 10, 10+20+2=32 and
 * 32+30+2=64. These positions count from the top of the surface, so scrolling must not alter them.
 * A second group of tests counts how often each panel's parts are laid out, since needless layouts
 * would undo the user's arrangement.
 */
#include "AreaDeTeste.h"
#include "database_generator/core/ZqSuperficie.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Ids of the panels in tab order with their surface positions: "1@10 2@32".
std::string Pilha(const TAreaDeTeste& area, const TSuperficie& s) {
    std::string r;
    for (int ordem = 0; ordem < area.NumeroDePaineis(); ++ordem) {
        const int p = s.PainelNaOrdem(ordem);
        // A negative index means that no panel has this place in the tab order. Stopping here
        // avoids indexing with it and leaves a mark that makes the comparison fail.
        if (p < 0) return r + " <buraco>";
        r += (r.empty() ? "" : " ") + std::to_string(area.Paineis[p].Id) + "@" + std::to_string(s.Posicao(p));
    }
    return r;
}

// The area is declared before the surface because members are built in that order and the surface
// is built on it. Tests that loop over cases assign a fresh area to the same member, so the
// surface goes on working with it.
struct Superficie : ::testing::Test {
    TAreaDeTeste area;
    TSuperficie sup{area};
    // Three panels of heights 20, 30 and 40 inserted at the end: 1@10 2@32 3@64.
    void TresPaineis() {
        for (int h : {20, 30, 40}) sup.InserePainel(area.Acrescenta(h), miNoFim);
    }
};

// The new panel has height 10 and id 4. Above the second it takes position 32 and pushes that one
// to 32+10+2=44 and the third to 76. Without a selection, "above" means first and "below" means
// last. Only insertion at the start brings the scroll back to 0; the other modes keep it.
TEST_F(Superficie, InsercaoPorModo) {
    struct Caso {
        const char* nome;
        int modo;
        int selecionadoId; // -1 none
        int rolagem;
        const char* esperado;
        int rolagemDepois;
    };
    const Caso casos[] = {
        {"fim", miNoFim, -1, 0, "1@10 2@32 3@64 4@106", 0},
        {"inicio rola ao topo", miNoInicio, 2, 50, "4@10 1@22 2@44 3@76", 0},
        {"acima sem selecao: primeiro, sem rolar", miAcimaDoSelecionado, -1, 50, "4@10 1@22 2@44 3@76", 50},
        {"acima do primeiro", miAcimaDoSelecionado, 1, 0, "4@10 1@22 2@44 3@76", 0},
        // The second panel selected: the new one goes between the first and the second.
        {"acima do segundo", miAcimaDoSelecionado, 2, 0, "1@10 4@32 2@44 3@76", 0},
        {"acima do terceiro, rolado", miAcimaDoSelecionado, 3, 30, "1@10 2@32 4@64 3@76", 30},
        {"abaixo do primeiro", miAbaixoDoSelecionado, 1, 0, "1@10 4@32 2@44 3@76", 0},
        {"abaixo do ultimo", miAbaixoDoSelecionado, 3, 0, "1@10 2@32 3@64 4@106", 0},
        {"abaixo sem selecao: fim", miAbaixoDoSelecionado, -1, 0, "1@10 2@32 3@64 4@106", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        area = TAreaDeTeste();
        TresPaineis();
        area.Rola(c.rolagem);
        area.IdSelecionado = c.selecionadoId;
        // Building the three panels also goes through InserePainel, so the flag is cleared for the
        // check below to prove that this insertion sets it.
        sup.Modificado = false;
        sup.InserePainel(area.Acrescenta(10), c.modo);
        EXPECT_EQ(Pilha(area, sup), c.esperado);
        EXPECT_EQ(area.Rolagem, c.rolagemDepois);
        EXPECT_TRUE(sup.Modificado);
        // The newest panel is last in child order wherever it landed in the tab order.
        const TPainelDeTeste& novo = area.Paineis.back();
        EXPECT_EQ(novo.Esquerda, sup.Esquerda);
        EXPECT_EQ(novo.Largura, sup.Largura);
    }
}

// With no panel above to measure from, the first position must still be 10 on the surface, not 10
// within the scrolled view.
TEST_F(Superficie, InsercaoNoFimDeSuperficieVaziaRolada) {
    area.Rola(40);
    sup.InserePainel(area.Acrescenta(25), miNoFim);
    EXPECT_EQ(Pilha(area, sup), "1@10");
}

// The target heights are edges of the original stack: 62 is the end of the second panel (32+30)
// and 104 the end of the third (64+40). Dropping the third at 32, exactly where the second starts,
// puts it above the second.
TEST_F(Superficie, MoverParaBaixoEParaCimaSemBuracoNemSobreposicao) {
    struct Caso {
        const char* nome;
        int id;
        int y; // surface position of the insertion line
        const char* esperado;
    };
    const Caso casos[] = {
        {"primeiro para o fim", 1, 104, "2@10 3@42 1@84"},
        {"primeiro entre segundo e terceiro", 1, 62, "2@10 1@42 3@64"},
        {"ultimo para o inicio", 3, 10, "3@10 1@52 2@74"},
        {"terceiro acima do segundo", 3, 32, "1@10 3@32 2@74"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The same surface height must lead to the same stack whether or not the area is scrolled.
        for (int rolagem : {0, 25}) {
            area = TAreaDeTeste();
            TresPaineis();
            area.Rola(rolagem);
            const int p = area.IndiceDe(c.id);
            sup.MovePainel(p, c.y);
            EXPECT_EQ(area.IdSelecionado, c.id);
            // The tab order is taken from the positions, so sorting has to come before the
            // restack, which replaces those positions with the final ones.
            sup.OrdenaTabPelaPosicao();
            sup.ReposicionaPaineis(p);
            EXPECT_EQ(Pilha(area, sup), c.esperado);
        }
    }
}

// With three panels the valid indices are 0 to 2; an index on either side of that range must leave
// the stack untouched.
TEST_F(Superficie, MoverIgnoraOQueNaoEPainel) {
    TresPaineis();
    sup.MovePainel(7, 50);
    sup.MovePainel(-1, 50);
    EXPECT_EQ(Pilha(area, sup), "1@10 2@32 3@64");
}

// Deleting the second panel moves the third from 64 to 10+20+2=32. As the deleted panel was the
// selected one, no selection may remain.
TEST_F(Superficie, ExcluirFechaOEspaco) {
    TresPaineis();
    area.IdSelecionado = 2;
    sup.ExcluiPainel(area.IndiceDe(2));
    EXPECT_EQ(Pilha(area, sup), "1@10 3@32");
    EXPECT_EQ(area.Selecionado(), -1);
    sup.ExcluiPainel(area.IndiceDe(1));
    EXPECT_EQ(Pilha(area, sup), "3@10");
}

TEST_F(Superficie, ReposicionarComRolagemDaAsMesmasPosicoes) {
    TresPaineis();
    area.Paineis[1].Altura = 50; // a panel that grew without telling
    area.Rola(37);
    sup.ReposicionaPaineis(-1);
    EXPECT_EQ(Pilha(area, sup), "1@10 2@32 3@84");
    // Topo is relative to the scrolled view: the surface position less the scroll, here 84-37=47.
    // The 84 itself comes from the new height, 32+50+2.
    EXPECT_EQ(area.Paineis[2].Topo, 84 - 37);
}

// How many times each panel's parts were laid out, in child order: "0 0 1 1".
std::string Ajustes(const TAreaDeTeste& area) {
    std::string r;
    for (const TPainelDeTeste& p : area.Paineis) r += (r.empty() ? "" : " ") + std::to_string(p.Ajustes);
    return r;
}

// A new field lays out its own panel and no other: the parts of the others stay where the user put them.
TEST_F(Superficie, InsercaoReajustaSoOPainelNovo) {
    struct Caso {
        const char* nome;
        int modo;
        int selecionadoId; // -1 none
    };
    const Caso casos[] = {
        {"fim sem selecao", miNoFim, -1},
        {"fim com selecao", miNoFim, 2},
        {"abaixo sem selecao", miAbaixoDoSelecionado, -1},
        {"abaixo do ultimo", miAbaixoDoSelecionado, 3},
        {"abaixo do primeiro", miAbaixoDoSelecionado, 1},
        {"acima do segundo", miAcimaDoSelecionado, 2},
        {"inicio", miNoInicio, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        area = TAreaDeTeste();
        TresPaineis();
        // The insertions of the setup have already laid these panels out, so the counts start
        // again from zero.
        for (TPainelDeTeste& p : area.Paineis) p.Ajustes = 0;
        area.IdSelecionado = c.selecionadoId;
        sup.InserePainel(area.Acrescenta(10), c.modo);
        // The first six characters are the counts of the three older panels in child order. The
        // new panel's count is checked apart, because it may be laid out more than once.
        EXPECT_EQ(Ajustes(area).substr(0, 6), "0 0 0 ");
        EXPECT_GE(area.Paineis.back().Ajustes, 1);
    }
}

// Re-stacking lays out the panel it is given (every panel for −1) and any panel whose width it changes.
TEST_F(Superficie, ReposicionarReajustaOIndicadoEOsDeOutraLargura) {
    struct Caso {
        const char* nome;
        int controleId;       // -1 every panel
        // Zero can stand for none because panel ids start at 1.
        int idDeOutraLargura; // 0 none
        const char* esperado;
    };
    const Caso casos[] = {
        {"todos", -1, 0, "1 1 1"},
        {"so o indicado", 2, 0, "0 1 0"},
        {"indicado e o de outra largura", 1, 3, "1 0 1"},
        {"indicado e o de outra largura, acima dele", 3, 2, "0 1 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        area = TAreaDeTeste();
        TresPaineis();
        for (TPainelDeTeste& p : area.Paineis) p.Ajustes = 0;
        // The width is changed behind the surface's back, so only the restack can notice it and
        // put it right.
        if (c.idDeOutraLargura) area.Paineis[area.IndiceDe(c.idDeOutraLargura)].Largura = sup.Largura - 40;
        sup.ReposicionaPaineis(c.controleId < 0 ? -1 : area.IndiceDe(c.controleId));
        EXPECT_EQ(Ajustes(area), c.esperado);
        for (const TPainelDeTeste& p : area.Paineis) EXPECT_EQ(p.Largura, sup.Largura);
    }
}

// The first argument is the position of the panel that changed and the second the difference in
// height. Only panels below that position move, 64+15=79, while the one at 32 stays.
TEST_F(Superficie, AlturaMudadaDeslocaOsDeBaixo) {
    TresPaineis();
    sup.AlturaDoPainelMudou(32, 15);
    EXPECT_EQ(Pilha(area, sup), "1@10 2@32 3@79");
}

} // namespace
