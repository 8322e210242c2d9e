#pragma once
// A design surface without widgets: panels as rectangles in child order, a vertical scroll and a selection
// that follows its panel.
#include "database_generator/core/ZqSuperficie.h"

#include <vector>

struct TPainelDeTeste {
    int Id;
    int Topo; // in the area's coordinates
    int Altura;
    int Ordem;
    int Esquerda = 0;
    int Largura = 0;
    int Ajustes = 0; // how many times its parts were laid out
};

class TAreaDeTeste : public IAreaDaSuperficie {
public:
    std::vector<TPainelDeTeste> Paineis;
    int Rolagem = 0;
    int IdSelecionado = -1;
    int ProximoId = 1;

    // A new panel appended in child order, last in tab order, at the top of the visible area.
    int Acrescenta(int altura) {
        Paineis.push_back({ProximoId++, 0, altura, static_cast<int>(Paineis.size())});
        return static_cast<int>(Paineis.size()) - 1;
    }
    int IndiceDe(int id) const {
        for (int i = 0; i < static_cast<int>(Paineis.size()); ++i)
            if (Paineis[i].Id == id) return i;
        return -1;
    }

    int NumeroDePaineis() const override { return static_cast<int>(Paineis.size()); }
    int TopoNaArea(int p) const override { return Paineis[p].Topo; }
    void PoeTopoNaArea(int p, int topo) override { Paineis[p].Topo = topo; }
    int Altura(int p) const override { return Paineis[p].Altura; }
    void PoeEsquerda(int p, int e) override { Paineis[p].Esquerda = e; }
    int Largura(int p) const override { return Paineis[p].Largura; }
    void PoeLargura(int p, int l) override { Paineis[p].Largura = l; }
    int Ordem(int p) const override { return Paineis[p].Ordem; }
    void PoeOrdem(int p, int o) override { Paineis[p].Ordem = o; }
    void AjustaComponentes(int p) override { ++Paineis[p].Ajustes; }
    void FocaEntrada(int) override {}
    void AlinhaMoldura(int, int) override {}
    // Scrolling moves the controls, as a scroll box does.
    int RolagemVertical() const override { return Rolagem; }
    void RolaAoTopo() override { Rola(0); }
    void Rola(int y) {
        for (TPainelDeTeste& p : Paineis) p.Topo += Rolagem - y;
        Rolagem = y;
    }
    int Selecionado() const override { return IndiceDe(IdSelecionado); }
    void Seleciona(int p) override { IdSelecionado = Paineis[p].Id; }
    void CancelaSelecao() override { IdSelecionado = -1; }
    void LiberaPainel(int p) override { Paineis.erase(Paineis.begin() + p); }
};
