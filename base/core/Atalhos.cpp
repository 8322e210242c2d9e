/*
 * Turns packed shortcut codes into menu text and report item kinds into icon indices, keeping no
 * state between calls.
 */
#include "base/core/Atalhos.h"

void TextoDoAtalho(uint16_t Atalho, QString& Texto) {
    Texto.clear();
    if (Atalho == 0) return;
    // The whole high byte must match, so any other bit set in it drops the prefix.
    switch (Atalho >> 8) {
    case 0x20: Texto = QStringLiteral("Shift+"); break;
    case 0x40: Texto = QStringLiteral("Ctrl+"); break;
    case 0x60: Texto = QStringLiteral("Shift+Ctrl+"); break;
    case 0x80: Texto = QStringLiteral("Alt+"); break;
    case 0xA0: Texto = QStringLiteral("Shift+Alt+"); break;
    case 0xC0: Texto = QStringLiteral("Ctrl+Alt+"); break;
    case 0xE0: Texto = QStringLiteral("Shift+Ctrl+Alt+"); break;
    default: break;
    }
    // For 0x4043 the prefix is "Ctrl+" and the key 67, giving "Ctrl+C".
    const int tecla = Atalho & 0xFF;
    if (tecla == 45)
        Texto += QStringLiteral("Ins");
    else if (tecla == 46)
        Texto += QStringLiteral("Del");
    else if (tecla >= 65 && tecla <= 90)
        Texto += QChar(tecla);
    else if (tecla >= 112 && tecla <= 123)
        Texto += QLatin1Char('F') + QString::number(tecla - 111);
}

QString TextoDoAtalho(uint16_t Atalho) {
    QString t;
    TextoDoAtalho(Atalho, t);
    return t;
}

int IndiceImagemItemLaudo(uint8_t Tipo) {
    static const int kIndices[15] = {412, 413, 553, 552, 555, 554, 566, 557, 558, 559, 560, 561, 562, 563, 564};
    // 0x82 becomes 2 and yields 553; kinds from 15 up share 113.
    const int tipo = Tipo & 0x7F;
    return tipo < 15 ? kIndices[tipo] : 113;
}
