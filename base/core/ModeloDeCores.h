#pragma once
// The colour model of the colour picker: red, green and blue against hue (0 to 359), saturation and value
// (0 to 255) in whole numbers, and the places of the picker's markers for each.
#include <cstdint>

struct tRGB {
    int R = 0, G = 0, B = 0;
    bool operator==(const tRGB&) const = default;
};
struct tHSV {
    int H = 0, S = 0, V = 0;
    bool operator==(const tHSV&) const = default;
};

// Number x Numerador / Denominador rounded half away from zero, as the platform's multiply-divide; 0 when the
// denominator is 0.
int MultiplicaDivide(int Numero, int Numerador, int Denominador);

tHSV RGBParaHSV(const tRGB& Cor);
tRGB HSVParaRGB(const tHSV& Cor);

// Marker places: on the 138-pixel square (saturation across, value down) and alpha bar, on the 192-pixel hue
// bar; and back from a place to the value.
int PosicaoDaSaturacao(int S);
int PosicaoDoValor(int V);
int PosicaoDoMatiz(int H);
int PosicaoDoAlfa(int Alfa);
int ValorDaPosicao(int P); // square and alpha bar: 0 to 255
int MatizDaPosicao(int P); // hue bar: 0 to 360

// The palette of a hue: 16 cells, row by row in a 4 x 4 square; eight tints (saturation 0 to 255 in equal steps
// at full value) then eight shades in reverse order.
tRGB CorDaPaleta(int Matiz, int Celula);
