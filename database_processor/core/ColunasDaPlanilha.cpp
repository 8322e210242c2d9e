/*
 * Works out column widths, margins and zebra contrast for the grid as plain arithmetic with no
 * state of its own. The automatic width measures a sample text chosen by the field's kind and then
 * bounds it; the other functions convert units or keep a value inside its range.
 */
#include "database_processor/core/ColunasDaPlanilha.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

// Negative sizes and decimal counts are taken as 0. A real with two decimals and thousands points
// is measured as "1.000.000,00".
TAmostraDaColuna AmostraDaColuna(const TDadosDaAmostra& d) {
    const QString milhao = d.PontosMilhar ? QStringLiteral("1.000.000") : QStringLiteral("1000000");
    switch (d.Tipo) {
    case teTexto: return {QString(std::max(d.Tamanho, 0), QLatin1Char('A')), 2};
    case teInteiro: return {milhao, 2};
    case teReal:
    case teEquacao: return {milhao + QLatin1Char(',') + QString(std::max(d.CasasDecimais, 0), QLatin1Char('0')), 2};
    case teCaixaDeSelecao: return {d.Legenda, 2};
    case teMemo: return {QString(20, QLatin1Char('M')), 2};
    case teData:
        return {d.TipoData == 0   ? QStringLiteral("!99/MMM/0000")
                : d.TipoData == 2 ? QStringLiteral("MM/0000")
                                  : QStringLiteral("MM/00"),
                2};
    case teTabelaDeOpcoes: return {QString(), 12};
    default:
        // The record number: as wide as the count of records, or a million when it is not known.
        return {QString::number(d.Registros < 0 ? 1000000 : d.Registros), 6};
    }
}

int LarguraAutomatica(const QString& titulo, const QFont& fonteDoTitulo, const QFont& fonteDaCelula,
                      const TDadosDaAmostra& dados, int larguraDaAreaDeTrabalho) {
    const QFontMetrics mt(fonteDoTitulo), mc(fonteDaCelula);
    int largura = mt.horizontalAdvance(titulo) + 12;
    const TAmostraDaColuna a = AmostraDaColuna(dados);
    if (dados.Tipo == teTabelaDeOpcoes) {
        for (const QString& item : dados.Itens) largura = std::max(largura, mc.horizontalAdvance(item) + 12);
    } else {
        largura = std::max(largura, mc.horizontalAdvance(a.Texto) + a.Margem);
    }
    largura = std::max(largura, LarguraMinimaDaColuna);
    // The minimum is applied last and so beats the screen limit: on a work area of 220 the limit
    // is 20, yet the column gets 50.
    return std::max(LarguraMinimaDaColuna, std::min(largura, larguraDaAreaDeTrabalho - 200));
}

int CentimetrosParaPixels(double centimetros, int pixelsPorPolegada) {
    return static_cast<int>(std::lround(centimetros / 2.54 * pixelsPorPolegada));
}

// A resolution of zero or less gives 0 instead of a division by zero.
double PixelsParaCentimetros(int pixels, int pixelsPorPolegada) {
    return pixelsPorPolegada > 0 ? pixels * 2.54 / pixelsPorPolegada : 0.0;
}

int MilimetrosParaPixels(double milimetros, int pixelsPorPolegada) {
    return static_cast<int>(std::lround(milimetros / 25.4 * pixelsPorPolegada));
}

// A smaller number is a stronger contrast, so 90 becomes 89, and 75 stays.
int AumentaContraste(int contraste) { return contraste > ContrasteMinimo ? contraste - 1 : contraste; }

int ReduzContraste(int contraste) { return contraste < ContrasteSemZebra ? contraste + 1 : contraste; }

int AlternaMargem(int atual, int aberta) { return atual > MargemMinima ? MargemMinima : aberta; }

// The minimum wins even when limite is below it.
int LimitaMargemDaGrade(int pedida, int limite) { return std::max(MargemMinima, std::min(pedida, limite)); }

// Each half is truncated separately: a window of 1000 and content of 601 give 500 - 300 = 200.
// Content wider than the window gives a negative result and so the smallest margin.
int MargemCentralizada(int larguraDaJanela, int larguraDoConteudo, int deslocamento) {
    const int m = larguraDaJanela / 2 - larguraDoConteudo / 2 - deslocamento;
    return m < 3 ? MargemMinima : m;
}

// Rounding to whole millimetres loses pixels on the way back: at 96 per inch, 96 pixels become 25
// mm, which converts to 94 pixels.
int PixelsParaMilimetros(int pixels, int pixelsPorPolegada) {
    return pixelsPorPolegada > 0 ? static_cast<int>(std::lround(pixels * 25.4 / pixelsPorPolegada)) : 0;
}
