#pragma once
// The exchange file read by the native reader into a sheet.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QByteArray>

// Reads Arquivo into Grade, the reports into Laudos, the search block into Bloco (sized to the block by the
// call, empty when the file carries no search) and the property under appraisal, when the file has one, into
// Avaliando; LaudoAtivo is the report that was current. False when the reader failed (it has said why).
bool LeArquivoDeTroca(const QString& Arquivo, TGridOrvanDados& Grade, int& LaudoAtivo, TListaDeLaudos& Laudos,
                      QByteArray& Bloco, tAvaliando& Avaliando);
