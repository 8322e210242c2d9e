/*
 * Keeps the panels in a gapless stack by moving them in surface positions and renumbering their
 * tab positions. The panels' data stays in the area; this class adds only the common left, width
 * and gap and the Modificado flag. Insertion and deletion open or close a gap with DeslocaPaineis
 * and adjust the tab sequence. MovePainel changes positions only, so OrdenaTabPelaPosicao has to
 * run before ReposicionaPaineis, which stacks by tab position and would otherwise put the moved
 * panel back.
 */
#include "database_generator/core/ZqSuperficie.h"

#include <algorithm>
#include <numeric>
#include <vector>

// With the area scrolled by 100, a panel whose top is at -40 has position 60.
int TSuperficie::Posicao(int painel) const { return area_.TopoNaArea(painel) + area_.RolagemVertical(); }

void TSuperficie::PoePosicao(int painel, int posicao) {
    area_.PoeTopoNaArea(painel, posicao - area_.RolagemVertical());
}

int TSuperficie::PainelNaOrdem(int ordem) const {
    for (int i = 0; i < area_.NumeroDePaineis(); ++i)
        if (area_.Ordem(i) == ordem) return i;
    return -1;
}

void TSuperficie::poeOrdemDeslocando(int painel, int ordem) {
    const int n = area_.NumeroDePaineis();
    // Needs at least one panel, since the upper limit would otherwise fall below the lower one.
    ordem = std::clamp(ordem, 0, n - 1);
    const int antiga = area_.Ordem(painel);
    for (int i = 0; i < n; ++i) {
        if (i == painel) continue;
        const int o = area_.Ordem(i);
        // Only the panels between the old and the new tab position move, by one, towards the place
        // left free. Taking the panel at 3 to 1 turns the others' 1 and 2 into 2 and 3.
        if (antiga < ordem && o > antiga && o <= ordem)
            area_.PoeOrdem(i, o - 1);
        else if (antiga > ordem && o >= ordem && o < antiga)
            area_.PoeOrdem(i, o + 1);
    }
    area_.PoeOrdem(painel, ordem);
}

void TSuperficie::DeslocaPaineis(int acima, int delta) {
    for (int i = 0; i < area_.NumeroDePaineis(); ++i)
        if (Posicao(i) > acima) PoePosicao(i, Posicao(i) + delta);
    Modificado = true;
}

void TSuperficie::InserePainel(int painel, int modo) {
    area_.PoeEsquerda(painel, Esquerda);
    area_.PoeLargura(painel, Largura);
    area_.AjustaComponentes(painel);

    // Read after the width is set and the parts laid out, so that the gap opened fits the panel as
    // it will stand.
    const int h = area_.Altura(painel);
    const int s = Espacamento;
    int selecionado = area_.Selecionado();
    // A new panel that is itself selected cannot be its own reference, so it counts as no
    // selection.
    if (selecionado == painel) selecionado = -1;

    // A new panel goes immediately above whichever panel is selected, the first and second included; with
    // nothing selected it goes first.
    const auto primeiro = [&] {
        // The shift may move the new panel as well; its own position is therefore set afterwards.
        DeslocaPaineis(TopoDaPilha - 1, s + h);
        PoePosicao(painel, TopoDaPilha);
        poeOrdemDeslocando(painel, 0);
    };
    const auto ultimo = [&] {
        int posicao = TopoDaPilha;
        // A provisional place, below the previous panel in child order; the restacking by tab
        // position at the end settles it.
        if (painel > 0) posicao = Posicao(painel - 1) + area_.Altura(painel - 1) + s;
        PoePosicao(painel, posicao);
        poeOrdemDeslocando(painel, area_.NumeroDePaineis() - 1);
        // Only the new panel is laid out again: the others were not changed, and a new field must not undo the
        // place the user gave their titles and frames.
        ReposicionaPaineis(painel);
    };

    switch (modo) {
    case miNoInicio:
        area_.RolaAoTopo();
        primeiro();
        break;
    case miAcimaDoSelecionado:
        if (selecionado >= 0) {
            // Position and tab position are read before the shift, which moves the selected panel
            // down.
            const int p = Posicao(selecionado);
            const int ordem = area_.Ordem(selecionado);
            DeslocaPaineis(p - 1, s + h);
            PoePosicao(painel, p);
            poeOrdemDeslocando(painel, ordem);
        } else {
            primeiro();
        }
        break;
    case miAbaixoDoSelecionado:
        if (selecionado >= 0) {
            const int q = Posicao(selecionado) + area_.Altura(selecionado) + s;
            const int ordem = area_.Ordem(selecionado) + 1;
            DeslocaPaineis(q - 1, s + h);
            PoePosicao(painel, q);
            poeOrdemDeslocando(painel, ordem);
        } else {
            ultimo();
        }
        break;
    case miNoFim: ultimo(); break;
    default: break;
    }
    area_.FocaEntrada(painel);
    Modificado = true;
}

void TSuperficie::MovePainel(int painel, int y) {
    if (painel < 0 || painel >= area_.NumeroDePaineis()) return;
    area_.CancelaSelecao();
    int p = Posicao(painel);
    const int h = area_.Altura(painel);
    const int s = Espacamento;
    DeslocaPaineis(y - 1, s + h);
    // The first shift carried the panel's old place down as well when it lay at or below y, so the
    // place where the gap is closed follows it. With panels 20 high at 10, 32 and 54 and a gap of
    // 2, moving the first to y = 54 sends the third to 76 and the first to 55; closing the gap
    // above 10 leaves the second at 10, the moved one at 33 and the third at 54.
    if (p > y - 1) p += h;
    PoePosicao(painel, y + s - 1);
    DeslocaPaineis(p, -(s + h));
    Modificado = true;
    area_.Seleciona(painel);
}

void TSuperficie::ExcluiPainel(int painel) {
    if (painel < 0 || painel >= area_.NumeroDePaineis()) return;
    area_.CancelaSelecao();
    // Everything needed of the panel is read before it is freed, because its index then belongs to
    // the next one.
    const int p = Posicao(painel);
    const int h = area_.Altura(painel);
    const int ordem = area_.Ordem(painel);
    area_.LiberaPainel(painel);
    // The tab positions stay a sequence without a hole.
    for (int i = 0; i < area_.NumeroDePaineis(); ++i)
        if (area_.Ordem(i) > ordem) area_.PoeOrdem(i, area_.Ordem(i) - 1);
    DeslocaPaineis(p, -(h + Espacamento));
    Modificado = true;
}

void TSuperficie::ReposicionaPaineis(int controle) {
    int y = TopoDaPilha;
    const int n = area_.NumeroDePaineis();
    for (int ordem = 0; ordem < n; ++ordem) {
        const int painel = PainelNaOrdem(ordem);
        if (painel < 0) continue;
        if (Posicao(painel) != y) PoePosicao(painel, y);
        // Compared before the width is set, or the difference would be lost.
        const bool outraLargura = area_.Largura(painel) != Largura;
        area_.PoeLargura(painel, Largura);
        if (controle < 0 || controle == painel || outraLargura) area_.AjustaComponentes(painel);
        // The height is read again here, as laying out the parts may have changed it.
        y = Posicao(painel) + area_.Altura(painel) + Espacamento;
    }
    Modificado = true;
}

void TSuperficie::OrdenaTabPelaPosicao() {
    // Stacked panels never share a position; a stable sort still gives every panel its own tab position
    // should two meet, in child order.
    std::vector<int> paineis(area_.NumeroDePaineis());
    std::iota(paineis.begin(), paineis.end(), 0);
    std::stable_sort(paineis.begin(), paineis.end(), [this](int a, int b) { return Posicao(a) < Posicao(b); });
    // Children at positions 54, 10 and 32 get tab positions 2, 0 and 1.
    for (int ordem = 0; ordem < static_cast<int>(paineis.size()); ++ordem) area_.PoeOrdem(paineis[ordem], ordem);
    Modificado = true;
}

void TSuperficie::AlinhaMolduras(int esquerda) {
    for (int ordem = 0;; ++ordem) {
        const int painel = PainelNaOrdem(ordem);
        // The first tab position without a panel ends the loop, which relies on the sequence
        // having no holes.
        if (painel < 0) break;
        area_.AlinhaMoldura(painel, esquerda);
    }
    Modificado = true;
}
