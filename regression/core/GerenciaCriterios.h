#pragma once
// The file work behind the criteria-table dialog: the file name a description gets, deletions kept pending as
// ".NR-" copies until the dialog is confirmed, renaming a table, and the text of the minimum sample size.
#include <QString>

namespace criterios {

// The file name (without extension) for a table described so: the description trimmed, with the characters
// a file name cannot hold replaced by look-alikes; while a table (".NRM") or a pending deleted table (".NR-")
// of that name exists in the folder, a counter 1, 2, 3 ... is put behind the trimmed base. A pending copy keeps
// its name, so that cancelling the dialog can always put it back.
QString NomeArquivoDaTabela(const QString& Descricao, const QString& Pasta);

// Turns the table's file into a pending deleted copy (same name, extension ".NR-"). An older pending copy of
// the same name goes to the trash first. False when the file could not be set aside (it is then unchanged).
bool GuardaCopiaDoArquivo(const QString& Caminho);
// Deletes every pending copy of the folder (read-only ones too): the deletions become final.
void ApagaCopiasPendentes(const QString& Pasta);
// Puts every pending copy back under ".NRM" unless a table of that name exists again.
void RestauraCopiasPendentes(const QString& Pasta);

// Renames the table file Antigo (file name with extension, in Pasta) to NovoNome + ".NRM" and writes the new
// description into it. False, with nothing changed, when the file cannot be renamed or described.
bool RenomeiaArquivoDaTabela(const QString& Pasta, const QString& Antigo, const QString& NovoNome,
                             const QString& Descricao);

// The line under the minimum sample size of the inferential mode, for the multiple M of the number of
// independent variables plus S. Explicacao tells whether the line "onde K = ..." goes with it; with M = S = 0
// there is no minimum and the text says so.
QString TextoMinimoDeAmostra(int M, int S, bool& Explicacao);

} // namespace criterios
