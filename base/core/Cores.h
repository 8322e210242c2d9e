#pragma once
// Colours as the platform's 32-bit values (red in the low byte, then green, then blue) and their HLS form on
// a 0..240 scale.
#include <cstdint>

using TCor = uint32_t;

void RGBParaHLS(TCor Cor, uint16_t& H, uint16_t& L, uint16_t& S);
TCor HLSParaRGB(uint16_t H, uint16_t L, uint16_t S);
// Luminance scaled by Percentual (100 keeps the colour).
TCor AjustaLuminosidade(TCor Cor, int Percentual);
// Each channel (Peso x Cor2 + (255 - Peso) x Cor1) div 256; the fourth byte is 0.
TCor MisturaCores(TCor Cor1, TCor Cor2, uint8_t Peso);

int Maior(int A, int B);
int Menor(int A, int B);
