#pragma once
// The sample written as delimited text: ";" for a ".CSV" name, a tab for any other, one line per grid row
// from the header row to the last row with data, CR LF line ends, Windows-1252.
#include <QByteArray>
#include <QChar>
#include <QString>

class TGridOrvanDados;

// The name actually written (its extension made ".CSV" or ".TXT") and the separator that goes with it.
QString NomeDaExportacao(const QString& Nome, QChar& Separador);

// Columns 1 to the last one with data, rows 0 to the last one with data, disabled rows and unused variables
// included. A field that holds the separator, a double quote or a line break is put between double quotes
// (its quotes doubled), so that no text shifts the columns of the file.
QByteArray TextoDaAmostra(TGridOrvanDados& Grade, QChar Separador);

// Writes the sample under NomeDaExportacao(Nome); false on any input/output failure (an existing file is then
// left as it was). NomeGravado receives the name written.
bool ExportaAmostra(TGridOrvanDados& Grade, const QString& Nome, QString* NomeGravado = nullptr);
