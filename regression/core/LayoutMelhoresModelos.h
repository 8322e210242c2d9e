#pragma once
// How the best-models window lays its table out: which detail column stands at each place, the widths of the
// columns and the heights of the rows in screen pixels. The window keeps each column's place and width in the
// main settings; what prints the table takes the layout from the window while it is open and from the kept
// settings otherwise, so the printed table looks as the user left it.
#include <QString>
#include <array>
#include <utility>
#include <vector>

class TCustomIniFile;
class TGradeDeDetalhesDaPesquisa;

struct tLayoutDosMelhoresModelos {
    // The detail column (ColunaDeDetalhe) at each place; place 0 holds the model numbers.
    std::vector<int> Colunas;
    // Pixels, per place.
    std::vector<int> Larguras;
    // Pixels, per row; row 0 the headers.
    std::vector<int> Alturas;
    int PixelsPorPolegada = 96;
};

// The settings section of the window's layout, and the key of each column's place by its header (its width is
// "W" + the key). The plain coefficient "r²" has no key: it keeps its place among the free ones.
inline const QString SecaoDosMelhoresModelos = QStringLiteral("MMods");
extern const std::array<std::pair<const char*, const char*>, 12> ChavesDasColunasDosMelhoresModelos;

// Widths and heights the window starts with, in pixels.
inline constexpr int LarguraPadraoDosMelhoresModelos = 110;
inline constexpr int LarguraDoNumeroDosMelhoresModelos = 36;
inline constexpr int LarguraDosRegressoresDosMelhoresModelos = 130;
inline constexpr int AlturaDoCabecalhoDosMelhoresModelos = 70;
// A column of estimates that holds "Impossível calcular" is widened to show the words.
inline constexpr int LarguraDeImpossivelCalcular = 140;

// The layout the window would show for the detail grid: its starting widths, then each column's kept place
// and width (Ini may be null: the starting layout).
tLayoutDosMelhoresModelos LayoutGuardadoDosMelhoresModelos(const TGradeDeDetalhesDaPesquisa& Grade,
                                                           const TCustomIniFile* Ini);
