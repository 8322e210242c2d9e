#pragma once
// Decisions of the statistics main window that need no widget: the column description of the title hints,
// the text of the status-bar progress, the spreadsheet search's cell order and the width a fitted column
// may take.
#include <QString>
#include <functional>
#include <optional>

struct TRecVariavel;

// The hint of a column title: name, kind with its details, role in the current mode; at most 255 characters.
// Sem variable: no description (empty).
QString DescreveColuna(const TRecVariavel* Variavel, uint8_t Modalidade, bool CriarValorHomogeneizado);

// The progress fraction as the status bar shows it: percent with two significant digits and one decimal,
// decimal comma, then "%" ("50,0%").
QString TextoDoProgresso(double Fracao);

// Directions of the find dialog's answer.
enum : int {
    dlAdiante = 1,
    dlCancela = 2,
    dlAtras = 4,
    dlDoInicio = 8,
};

struct tCelula {
    int Coluna = 1;
    int Linha = 1;
    bool operator==(const tCelula&) const = default;
};

// Searches the data cells (rows 1..Linhas, columns 1..Colunas) for Texto, row by row when PorLinha (the
// cursor moves right on Enter) and column by column otherwise. Forward and backward start one step away from
// Atual; from the start the first cell itself is tested. TextoDaCelula gives the displayed text.
std::optional<tCelula> LocalizaTextoNaPlanilha(const QString& Texto, int Direcao, bool DistinguirMaiusculas,
                                               int Colunas, int Linhas, tCelula Atual, bool PorLinha,
                                               const std::function<QString(int Coluna, int Linha)>& TextoDaCelula);

// The width of a fitted column: at least 50 pixels and at most the work area's width less 200.
int LimitaLarguraDaColuna(int Largura, int LarguraDaAreaDeTrabalho);
