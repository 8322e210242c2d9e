#pragma once
// The database units reach the user through the program's services (base/core/Servicos.h), as every other
// layer does: a message of the plain dialog, with its result code.
#include "base/core/Servicos.h"

int MensagemDoBanco(const QString& texto, TMsgDlgType tipo, int botoes = mbOK);
// Lets the progress window paint and its interrupt button work between two steps.
void PausaDoBanco(int ms);
// A plain text made literal rich text, for the messages the database units compose.
QString TextoEmRtf(const QString& texto);
