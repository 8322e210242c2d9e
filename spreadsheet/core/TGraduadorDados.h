#pragma once
// Rules of the slider control: its limits, position, label and the geometry of its ticks and thumb, kept
// apart from the widget so that they can be checked without a window.
#include <QString>
#include <functional>
#include <vector>

enum tIndicacao {
    tiAbsoluta,
    tiPercentual
};

class TGraduadorDados {
public:
    int ValorMinimo() const { return minimo_; }
    int ValorMaximo() const { return maximo_; }
    int Posicao() const { return posicao_; }
    // A minimum not below the maximum swaps the roles: the old maximum becomes the minimum.
    void DefineValorMinimo(int v);
    // A maximum not above the minimum swaps the roles: the old minimum becomes the maximum.
    void DefineValorMaximo(int v);
    // Stored unchanged; limited only when drawn.
    void DefinePosicao(int v);

    tIndicacao Indicacao = tiPercentual;
    bool PorcentoBaseZero = false;
    std::function<void()> OnChange;

    // The position limited to the range.
    int PosicaoLimitada() const;
    // Keeps the position inside the range from now on (as drawing does); no OnChange, the value shown
    // does not move.
    int LimitaPosicao() { return posicao_ = PosicaoLimitada(); }
    // The label of a position: its digits, or its percentage of the range.
    QString TextoDoRotulo(int p) const;

    // Geometry for a control Largura wide with m pixels of label room.
    int NumeroDePosicoes() const { return maximo_ - minimo_ + 1; }
    int Passo(int Largura, int m) const;
    int PrimeiraMarca(int Largura, int m) const;
    // x of every tick, left to right.
    std::vector<int> Marcas(int Largura, int m) const;
    int XDaPosicao(int p, int Largura, int m) const;
    // The position under a click at x (not limited).
    int PosicaoDoX(int x, int Largura, int m) const;

private:
    void muda() {
        if (OnChange) OnChange();
    }
    int minimo_ = 1;
    int maximo_ = 10;
    int posicao_ = 0;
};
