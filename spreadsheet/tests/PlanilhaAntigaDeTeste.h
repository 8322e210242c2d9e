#pragma once
// A sheet of the older record form (.INF, .DCR), laid out byte by byte, for the tests that read one.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QByteArray>

inline QByteArray Real48DeTeste(long double v) {
    uint8_t b[6];
    ExtendedParaReal48(v, b);
    return QByteArray(reinterpret_cast<char*>(b), 6);
}

// Two independent variables ("X1", "X2"; the dependent "Preço") and three elements, value (i, j) = 1000 i + j, one
// decimal each.
inline QByteArray PlanilhaAntigaDoisPorTres() {
    QByteArray f = QByteArray(18, '\0') + AssinaturaDoArquivoAntigo() + QByteArray("Pre\x87o       ") +
                   Real48DeTeste(2) + Real48DeTeste(3);
    f += QByteArray("X1          X2          ") + QByteArray(12, ' ');
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 2; ++j) f += Real48DeTeste(1000 * i + j);
    for (int j = 0; j <= 2; ++j) f += QByteArray(60, 'd') + Real48DeTeste(1);
    return f;
}
// Where its values and its descriptions begin.
inline constexpr qsizetype ValoresDaPlanilhaAntiga = 96, DescricoesDaPlanilhaAntiga = 96 + 9 * 6;
