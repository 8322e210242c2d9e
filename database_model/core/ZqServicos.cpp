#include "database_model/core/ZqServicos.h"

#include "base/core/Servicos.h"

TServicosDoBanco& ServicosDoBanco() {
    static TServicosDoBanco s;
    return s;
}

int MensagemDoBanco(const QString& texto, TTipoMensagem tipo, TBotoesMensagem botoes) {
    auto& s = ServicosDoBanco();
    if (s.mensagem) return s.mensagem(texto, tipo, botoes);
    return botoes == bmOk ? rmOk : rmSim;
}

void PausaDoBanco(int ms) { Servicos().Pausa(ms); }
