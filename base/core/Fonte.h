#pragma once
// A font as the settings and the drawing code pass it around: name, size in points, colour and the platform's
// style set (bold 1, italic 2, underline 4, strike-out 8). QFont carries no colour, so it travels beside it.
#include "base/core/Cores.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

constexpr uint8_t fsBold = 1;
constexpr uint8_t fsItalic = 2;
constexpr uint8_t fsUnderline = 4;
constexpr uint8_t fsStrikeOut = 8;

struct TFonte {
    QString Nome = QStringLiteral("Arial");
    int Tamanho = 8;
    TCor Cor = 0;
    uint8_t Estilo = 0;

    QFont ParaQFont() const {
        QFont f(Nome);
        f.setPointSize(Tamanho > 0 ? Tamanho : 1);
        f.setBold(Estilo & fsBold);
        f.setItalic(Estilo & fsItalic);
        f.setUnderline(Estilo & fsUnderline);
        f.setStrikeOut(Estilo & fsStrikeOut);
        return f;
    }
    static TFonte DeQFont(const QFont& f, TCor cor = 0) {
        TFonte r;
        r.Nome = f.family();
        r.Tamanho = f.pointSize();
        r.Cor = cor;
        r.Estilo = uint8_t((f.bold() ? fsBold : 0) | (f.italic() ? fsItalic : 0) | (f.underline() ? fsUnderline : 0) |
                           (f.strikeOut() ? fsStrikeOut : 0));
        return r;
    }
    bool operator==(const TFonte&) const = default;
};

// The platform's colour value (0x00BBGGRR) as a QColor and back.
inline QColor CorParaQColor(TCor cor) {
    return QColor(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}
inline TCor QColorParaCor(const QColor& c) { return TCor(c.red()) | TCor(c.green()) << 8 | TCor(c.blue()) << 16; }
