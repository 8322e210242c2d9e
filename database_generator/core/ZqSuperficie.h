#pragma once
// The layout rules of the generator's design surface: panels stacked in tab order at one left position and
// width, placed, moved, deleted and re-stacked. The rules work on surface positions (a control's top plus the
// area's vertical scroll), so a scrolled surface lays out as an unscrolled one; the area the panels lie on is
// reached through IAreaDaSuperficie, which the widget surface implements and tests replace.

// The panels of the area in child order, addressed by their index in that order.
class IAreaDaSuperficie {
public:
    virtual int NumeroDePaineis() const = 0;
    // Top of a panel in the area's own coordinates (scroll not added).
    virtual int TopoNaArea(int painel) const = 0;
    virtual void PoeTopoNaArea(int painel, int topo) = 0;
    virtual int Altura(int painel) const = 0;
    virtual void PoeEsquerda(int painel, int esquerda) = 0;
    virtual int Largura(int painel) const = 0;
    virtual void PoeLargura(int painel, int largura) = 0;
    virtual int Ordem(int painel) const = 0;
    virtual void PoeOrdem(int painel, int ordem) = 0;
    virtual void AjustaComponentes(int painel) = 0;
    virtual void FocaEntrada(int painel) = 0;
    virtual void AlinhaMoldura(int painel, int esquerda) = 0;
    virtual int RolagemVertical() const = 0;
    virtual void RolaAoTopo() = 0;
    // The selected panel, or −1; the selection follows the panel (not its index) and is lost when it goes.
    virtual int Selecionado() const = 0;
    virtual void Seleciona(int painel) = 0;
    virtual void CancelaSelecao() = 0;
    // Frees the panel; the indexes after it move down by one.
    virtual void LiberaPainel(int painel) = 0;

protected:
    ~IAreaDaSuperficie() = default;
};

// Where a new panel goes.
enum TModoDeInsercao : int {
    miNoFim = -1,
    miNoInicio = 1,
    miAcimaDoSelecionado = 2,
    miAbaixoDoSelecionado = 3,
};

class TSuperficie {
public:
    static constexpr int TopoDaPilha = 10;

    explicit TSuperficie(IAreaDaSuperficie& area) : area_(area) {}

    int Esquerda = 2;    // left of every panel
    int Largura = 580;   // width of every panel
    int Espacamento = 2; // gap between consecutive panels
    bool Modificado = false;

    int Posicao(int painel) const;
    void PoePosicao(int painel, int posicao);
    // The panel with that tab position, or −1.
    int PainelNaOrdem(int ordem) const;

    // Places the panel last in child order (already parented and laid out) by the mode.
    void InserePainel(int painel, int modo);
    void MovePainel(int painel, int y);
    void ExcluiPainel(int painel);
    void DeslocaPaineis(int acima, int delta);
    // controle: the panel whose parts are laid out again, or −1 for every panel. A panel whose width the stack
    // changes is laid out again too; any other keeps its parts where they are, even where the user put them.
    void ReposicionaPaineis(int controle);
    void OrdenaTabPelaPosicao();
    // Puts every panel's frame, and with it its data column, at that left position.
    void AlinhaMolduras(int esquerda);
    // A panel's height changed: the panels below its top move by the change.
    void AlturaDoPainelMudou(int topo, int variacao) { DeslocaPaineis(topo, variacao); }

private:
    // Gives the panel a tab position, the others keeping their relative order.
    void poeOrdemDeslocando(int painel, int ordem);

    IAreaDaSuperficie& area_;
};
