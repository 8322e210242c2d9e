#include "database_model/core/ZqServicos.h"

int MensagemDoBanco(const QString& texto, TMsgDlgType tipo, int botoes) {
    return Servicos().MensagemDlg(texto, tipo, botoes);
}

void PausaDoBanco(int ms) { Servicos().Pausa(ms); }
