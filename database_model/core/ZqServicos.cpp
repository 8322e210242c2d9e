/*
 * Passes messages and pauses on to the object that Servicos() returns, and escapes plain text as
 * RTF.
 */
#include "database_model/core/ZqServicos.h"

#include "platform/richtext/Rtf.h"

int MensagemDoBanco(const QString& texto, TMsgDlgType tipo, int botoes) {
    return Servicos().MensagemDlg(texto, tipo, botoes);
}

void PausaDoBanco(int ms) { Servicos().Pausa(ms); }

QString TextoEmRtf(const QString& texto) { return QString::fromLatin1(EscapaTextoRtf(texto)); }
