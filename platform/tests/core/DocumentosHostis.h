#pragma once
// Rich text built to stress the reader: huge tables, long runs, many bookmarks and pictures, deep nesting and
// extreme numbers. Shared by the reader's tests and its benchmarks.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace hostil {

inline QByteArray doc(const QByteArray& corpo) { return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}" + corpo + "}"; }

// One row definition of `colunas` cells, then `linhas` rows that use it.
inline QByteArray tabela(int linhas, int colunas) {
    QByteArray r = "\\trowd";
    for (int j = 1; j <= colunas; ++j) r += "\\cellx" + QByteArray::number(j * 20);
    for (int i = 0; i < linhas; ++i) r += "\\intbl x\\row ";
    return doc(r + "\\pard");
}

// One paragraph whose runs alternate bold and plain.
inline QByteArray trechos(int quantos) {
    QByteArray r;
    r.reserve(quantos * 8);
    for (int i = 0; i < quantos; ++i) r += i % 2 ? "\\b0 ab" : "\\b ab";
    return doc(r + "\\par");
}

// Bookmarks one after another.
inline QByteArray marcadoresEmSequencia(int quantos) {
    QByteArray r;
    for (int i = 0; i < quantos; ++i) {
        const QByteArray n = "m" + QByteArray::number(i);
        r += "{\\*\\bkmkstart " + n + "}x{\\*\\bkmkend " + n + "}";
    }
    return doc(r);
}

// Bookmarks each inside the one before.
inline QByteArray marcadoresAninhados(int quantos) {
    QByteArray r;
    for (int i = 0; i < quantos; ++i) r += "{\\*\\bkmkstart m" + QByteArray::number(i) + "}x";
    for (int i = quantos - 1; i >= 0; --i) r += "{\\*\\bkmkend m" + QByteArray::number(i) + "}";
    return doc(r);
}

inline QByteArray pngPequeno() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

inline QByteArray imagens(int quantas) {
    const QByteArray pict = "{\\pict\\pngblip\\picw2\\pich2 " + pngPequeno().toHex() + "}";
    QByteArray r;
    for (int i = 0; i < quantas; ++i) r += pict;
    return doc(r);
}

// The start of a baseline JPEG that declares a large picture and ends before its data.
inline QByteArray jpegTruncado(int largura, int altura) {
    QByteArray j = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000");
    // quantisation table
    j += QByteArray::fromHex("ffdb004300");
    j += QByteArray(64, '\x01');
    // frame header: 8 bits, height, width, 1 component
    j += QByteArray::fromHex("ffc0000b08");
    j += char(altura >> 8);
    j += char(altura & 0xff);
    j += char(largura >> 8);
    j += char(largura & 0xff);
    j += QByteArray::fromHex("01011100");
    // a Huffman table and the scan header, then nothing
    j += QByteArray::fromHex("ffc40014000100000000000000000000000000000000");
    j += QByteArray::fromHex("ffda0008010100003f00");
    return j;
}

inline QByteArray imagensGrandesTruncadas(int quantas) {
    const QByteArray pict = "{\\pict\\jpegblip\\picw5000\\pich5000 " + jpegTruncado(5000, 5000).toHex() + "}";
    QByteArray r;
    for (int i = 0; i < quantas; ++i) r += pict;
    return doc(r);
}

inline QByteArray chavesAbertas(int quantas) { return "{\\rtf1 " + QByteArray(quantas, '{'); }

inline QByteArray paragrafosVazios(int quantos) {
    QByteArray r;
    r.reserve(quantos * 5);
    for (int i = 0; i < quantos; ++i) r += "\\par ";
    return doc(r);
}

} // namespace hostil
