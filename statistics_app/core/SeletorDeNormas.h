#pragma once
// What the criteria-table selector shows for each table: the picture that says whether it is validated and
// current, the hint of the chosen table and the hint of the norm-update command.
#include <QString>
#include <cstdint>

// Height in pixels of an entry of the selector.
inline constexpr int AlturaDaEntradaDeNorma = 22;
// The criteria record keeps the table's name in 70 characters.
inline constexpr int TamanhoDoNomeDaNorma = 70;

// Pictures of the shared glyph list.
enum : int {
    FiguraNormaDesatualizada = 522,
    FiguraNormaValidada = 382,
    FiguraNormaDoUsuario = 520,
};

int FiguraDaNorma(bool TemObjeto, bool Validada, uint16_t Versao, uint16_t VersaoAtual);
QString DicaDaNorma(bool Validada, uint16_t Versao, uint16_t VersaoAtual);
QString DicaDeNormasParaAtualizar(int Contagem);
QString NomeDaNormaNoRegistro(const QString& Nome);
