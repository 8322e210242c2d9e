#pragma once
// The exchange file: the database processor writes the records it hands to the statistics program there, as a
// native spreadsheet file, and the statistics program takes it at its next activation. Both reach it through
// this one routine, in the user's private folder, so no other user can read the records or plant a file.
#include <QString>

inline const QString NomeDoArquivoDeTroca = QStringLiteral("~~ORVAN~.~~~");

// Full path of the exchange file; empty when the user's private folder cannot be had.
QString ArquivoDeTroca();
