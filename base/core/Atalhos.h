#pragma once
// Text of a menu shortcut (the owner-drawn menus measure and draw it) and the glyph of a report item kind.
#include <QString>
#include <cstdint>

// High byte: Shift 0x20, Ctrl 0x40, Alt 0x80; low byte: the key code (45 Ins, 46 Del, 65..90 letters,
// 112..123 F1..F12). Other keys add nothing to the prefix.
void TextoDoAtalho(uint16_t Atalho, QString& Texto);
QString TextoDoAtalho(uint16_t Atalho);

// Index in the 16 x 16 glyph list of the icon of a report item kind (only the low seven bits count).
int IndiceImagemItemLaudo(uint8_t Tipo);
