#include "base/core/Cores.h"

#include <algorithm>
#include <cmath>

namespace {

int canal(TCor cor, int deslocamento) { return int((cor >> deslocamento) & 0xFF); }

double matizParaRGB(double t, double m2, double m1) {
    if (t < 0) t += 240;
    if (t > 240) t -= 240;
    double v;
    if (t < 40)
        v = m1 + ((m2 - m1) * t + 20) / 40;
    else if (t < 120)
        v = m2;
    else if (t < 160)
        v = m1 + ((m2 - m1) * (160 - t) + 20) / 40;
    else
        v = m1;
    return std::nearbyint(v); // halves to even, as every float-to-integer rounding of the programs
}

int limitaCanal(double v) {
    const long r = std::lrint(v);
    return r > 255 ? 255 : (r < 0 ? 0 : int(r));
}

int misturaCanal(int c1, int c2, int peso) { return (peso * c2 + (255 - peso) * c1) / 256; }

} // namespace

void RGBParaHLS(TCor Cor, uint16_t& H, uint16_t& L, uint16_t& S) {
    const int r = canal(Cor, 0), g = canal(Cor, 8), b = canal(Cor, 16);
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    const int l = int(std::trunc(((mx + mn) * 240.0 + 255) / 510));
    int h, s;
    if (mx == mn) {
        s = 0;
        h = 160;
    } else {
        if (l <= 120)
            s = int(std::trunc(((mx - mn) * 240.0 + (mx + mn) / 2.0) / (mx + mn)));
        else
            s = int(std::trunc(((mx - mn) * 240.0 + (510 - mx - mn) / 2.0) / (510 - mx - mn)));
        const double d = mx - mn;
        const int rd = int(std::trunc(((mx - r) * 40.0 + d / 2) / d));
        const int gd = int(std::trunc(((mx - g) * 40.0 + d / 2) / d));
        const int bd = int(std::trunc(((mx - b) * 40.0 + d / 2) / d));
        if (r == mx)
            h = bd - gd;
        else if (g == mx)
            h = 80 + rd - bd;
        else
            h = 160 + gd - rd;
        if (h < 0) h += 240;
        if (h > 240) h -= 240;
    }
    H = uint16_t(h);
    L = uint16_t(l);
    S = uint16_t(s);
}

TCor HLSParaRGB(uint16_t H, uint16_t L, uint16_t S) {
    double r, g, b;
    if (S == 0) {
        r = g = b = L * 255.0 / 240;
    } else {
        const double m2 = L <= 120 ? (L * (S + 240.0) + 120) / 240 : L + S - (double(L) * S + 120) / 240;
        const double m1 = 2.0 * L - m2;
        r = (matizParaRGB(H + 80.0, m2, m1) * 255 + 120) / 240;
        g = (matizParaRGB(H, m2, m1) * 255 + 120) / 240;
        b = (matizParaRGB(H - 80.0, m2, m1) * 255 + 120) / 240;
    }
    return TCor(limitaCanal(r)) | TCor(limitaCanal(g)) << 8 | TCor(limitaCanal(b)) << 16;
}

TCor AjustaLuminosidade(TCor Cor, int Percentual) {
    uint16_t h, l, s;
    RGBParaHLS(Cor, h, l, s);
    l = uint16_t((int(l) * Percentual) / 100);
    return HLSParaRGB(h, l, s);
}

TCor MisturaCores(TCor Cor1, TCor Cor2, uint8_t Peso) {
    return TCor(misturaCanal(canal(Cor1, 0), canal(Cor2, 0), Peso)) |
           TCor(misturaCanal(canal(Cor1, 8), canal(Cor2, 8), Peso)) << 8 |
           TCor(misturaCanal(canal(Cor1, 16), canal(Cor2, 16), Peso)) << 16;
}

int Maior(int A, int B) { return A > B ? A : B; }
int Menor(int A, int B) { return A < B ? A : B; }
