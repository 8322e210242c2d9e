#pragma once
// What the main window's sheet commands do to the sample grid, without widgets: growth of the sheet, use and
// alignment of rows and columns, name checks after a read, compaction before a save, case changes, the texts
// of the delete questions and the special paste's growth. The window asks the user and repaints; these
// routines change the sheet and keep its undo discipline (redo list cleared, one record, recording suspended
// during the change and resumed however it ends).
#include "base/core/QvBase.h"
#include "base/core/TEditGridDados.h"

#include <QString>
#include <array>
#include <cstdint>

class TGridOrvanDados;
struct tProgressoOrdenacao;

// The transformation masks of the model search, column c at index c - 1.
using tMascarasDaPesquisa = std::array<uint32_t, MaximoDeColunas>;

// Columns 0 .. MaximoDeColunas: the masks and the search's states hold no more.
constexpr int MaximoDeColunasDaGrade = MaximoDeColunas + 1;
// Rows and columns added when an edit ends in the last row or column.
constexpr int CrescimentoDaGrade = 5;

// Title of a column added at the end: a letter for (c - 1) mod 26, a digit-like character for (c - 1) div 26.
QString TituloDeColunaNova(int Coluna);

// Adds 5 numbered rows when Linha is the grid's last row and 5 titled columns (never past the limit) when
// Coluna is its last column; true when the grid grew. Nothing is recorded: the new cells are empty.
bool CresceAoEditarNaBorda(TGridOrvanDados& Grade, int Coluna, int Linha);

// Decimal digits of the row count (at least 1); the row-number column is that many "8"s plus 24 pixels wide.
int DigitosDoIndice(int Linhas);

// The text of the position panel for a cell.
QString TextoDaPosicao(TGridOrvanDados& Grade, int Coluna, int Linha);

// Marks the selected rows used or not used, with one undo record. False when the sheet is locked.
bool AlteraUsoDasLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Usar);

// Marks the selected columns' variables used or not used, with one undo record, and sets their search masks
// (Mascaras may be null when no search exists). Modalidade 1 is the descriptive mode; TipoDePesquisa the
// search kind (0 manual, 1 standard, 2 complete, 3 user-defined, 4 guided). False when the sheet is locked.
bool AlteraUsoDasColunas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Usar, uint8_t Modalidade,
                         uint8_t TipoDePesquisa, tMascarasDaPesquisa* Mascaras);

// Gives the selected columns' variables an alignment (0 left, 1 right, 2 centre), with one undo record when
// one of them changes; the number of columns changed, -1 when the sheet is locked.
int AlinhaColunas(TGridOrvanDados& Grade, const TGridRect& Selecao, uint8_t Alinhamento);

// After a file is read: empty and repeated names made unique, names and comments made safe, kinds, tendencies
// and alignments brought into range. Returns the columns whose title changed.
QList<int> VerificaNomesDasVariaveis(TGridOrvanDados& Grade);

// Moves every column with a variable to the left over the columns without one, keeping their order; widths
// and search masks travel with their columns. The last used column becomes the last with a variable. A column that
// moved empties the undo and redo lists: their records name columns by place.
void CompactaColunas(TGridOrvanDados& Grade, tMascarasDaPesquisa* Mascaras);

// The masks follow a column moved from De to Para: the columns in between shift by one place.
void MoveMascaras(tMascarasDaPesquisa& Mascaras, int De, int Para);

// True when every cell of the area is empty.
bool AreaVazia(TGridOrvanDados& Grade, const TGridRect& Area);
// The fields of the row-deletion question: article and object.
void TextosDaExclusaoDeLinhas(int Linhas, QString& Artigo, QString& Objeto);
// The fields of the column-deletion question, from the selected columns with (v) and without (e) a variable.
void TextosDaExclusaoDeColunas(int ComVariavel, int SemVariavel, QString& Artigo, QString& Objeto);

// The used area: first to last column with a variable, first to last row with a non-empty cell in them; an
// empty rectangle (Left = -1) when a bound is missing.
TGridRect AreaUsadaDaPlanilha(TGridOrvanDados& Grade);

// Case of the selected cells of text columns: 1 upper, 2 lower, 3 first letter upper, 4 every word's first
// letter upper. Records one undo record when a cell changes; the number of cells changed, -1 when locked.
int ConverteCaixa(TGridOrvanDados& Grade, const TGridRect& Selecao, int Modo);

// Before a paste into Alvo from the clipboard's block: records the target cells (with the grid's size) and
// suspends recording; grows the rows to the selection's first row + the target's height + 1, numbering the
// new rows after the highest number, and the columns to fit the target (never past the limit), each new one
// with a generated name. The caller resumes recording after the paste.
void PreparaColagem(TGridOrvanDados& Grade, const TGridRect& Selecao, TGridRect& Alvo);

// Contrast of the banding: one step up (down to 75) or down (up to 100).
int ContrasteMaior(int Contraste);
int ContrasteMenor(int Contraste);

// ---- Rows and columns as wholes, each with one undo record (false or 0 when the sheet is locked) ----
// One blank numbered row before the selection's first row per selected row.
bool InsereLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao);
// One blank column with a generated name before the selection's first column per selected column, as many as
// the column limit leaves room for; the number inserted.
int InsereColunas(TGridOrvanDados& Grade, const TGridRect& Selecao);
// Deletes the selected rows; Registra false deletes them without a record (rows that hold nothing), and then the
// undo and redo lists are emptied, since the rows below moved.
bool ExcluiLinhas(TGridOrvanDados& Grade, const TGridRect& Selecao, bool Registra);
// Deletes the selected columns with their variables; the equations are recomputed.
bool ExcluiColunas(TGridOrvanDados& Grade, const TGridRect& Selecao);
// Numbers the rows 1 to n and trims the row count to the used rows + 2, never below 41 rows.
bool RenumeraLinhas(TGridOrvanDados& Grade);
// Sorts the used rows by a column, with one record of the whole sheet.
bool OrdenaLinhas(TGridOrvanDados& Grade, int Coluna, bool Crescente, const tProgressoOrdenacao* Progresso = nullptr);
