#include "base/core/ModeloDeCores.h"

#include <algorithm>
#include <cstdlib>

int MultiplicaDivide(int Numero, int Numerador, int Denominador) {
    if (Denominador == 0) return 0;
    const long long p = static_cast<long long>(Numero) * Numerador;
    const long long d = Denominador;
    const long long q = (std::llabs(p) * 2 + std::llabs(d)) / (std::llabs(d) * 2);
    return static_cast<int>(((p < 0) != (d < 0)) ? -q : q);
}

tHSV RGBParaHSV(const tRGB& c) {
    tHSV r;
    const int maximo = std::max({c.R, c.G, c.B});
    const int minimo = std::min({c.R, c.G, c.B});
    r.V = maximo;
    r.S = maximo == 0 ? 0 : (maximo - minimo) * 255 / maximo;
    if (r.S > 0) {
        const int d = maximo - minimo;
        if (c.R == maximo)
            r.H = (c.G - c.B) * 60 / d;
        else if (c.G == maximo)
            r.H = (c.B - c.R) * 60 / d + 120;
        else
            r.H = (c.R - c.G) * 60 / d + 240;
        if (r.H < 0) r.H += 360;
    }
    return r;
}

tRGB HSVParaRGB(const tHSV& c) {
    if (c.S == 0) return {c.V, c.V, c.V};
    const int h = c.H >= 360 ? 0 : std::max(0, c.H);
    const int f = h % 60;
    const int p = c.V - c.V * c.S / 255;
    const int q = c.V - c.V * c.S * f / 15300;
    const int t = c.V - c.V * c.S * (60 - f) / 15300;
    switch (h / 60) {
    case 0: return {c.V, t, p};
    case 1: return {q, c.V, p};
    case 2: return {p, c.V, t};
    case 3: return {p, q, c.V};
    case 4: return {t, p, c.V};
    default: return {c.V, p, q};
    }
}

int PosicaoDaSaturacao(int S) { return MultiplicaDivide(137, S, 255); }
int PosicaoDoValor(int V) { return 137 - MultiplicaDivide(137, V, 255); }
int PosicaoDoMatiz(int H) { return MultiplicaDivide(192, H, 360); }
int PosicaoDoAlfa(int Alfa) { return MultiplicaDivide(137, Alfa, 255); }
int ValorDaPosicao(int P) { return std::clamp(MultiplicaDivide(255, P, 137), 0, 255); }
int MatizDaPosicao(int P) { return std::clamp(MultiplicaDivide(360, P, 192), 0, 360); }

tRGB CorDaPaleta(int Matiz, int Celula) {
    Celula = std::clamp(Celula, 0, 15);
    if (Celula < 8) return HSVParaRGB({Matiz, Celula * 255 / 7, 255});
    // Shades: full saturation, the value falling from full towards black.
    const int passo = 15 - Celula;
    return HSVParaRGB({Matiz, 255, passo * 255 / 7});
}
