#pragma once
// The roads from the database core to the user: message boxes and the progress window (its pauses go through
// the services of base/core/Servicos.h). Each program installs its widgets here in main; tests install recorders. Until
// then messages answer as if confirmed with the first button and progress is silent.
#include <QString>
#include <functional>

enum TTipoMensagem {
    tmAviso = 0,
    tmErro = 1,
    tmInformacao = 2,
    tmConfirmacao = 3,
};
enum TBotoesMensagem {
    bmOk,
    bmSimNao,
    bmSimNaoCancelar,
};
// Results of a message box.
enum TRespostaMensagem {
    rmOk = 1,
    rmCancelar = 2,
    rmSim = 6,
    rmNao = 7,
};

struct TServicosDoBanco {
    std::function<int(const QString& texto, TTipoMensagem tipo, TBotoesMensagem botoes)> mensagem;
    std::function<void(const QString& mensagem, qint64 minimo, qint64 maximo, bool interrompivel)> iniciaProgresso;
    // False once the user asked to interrupt.
    std::function<bool(qint64 posicao)> atualizaProgresso;
    std::function<void(const QString& texto)> informaProgresso;
    std::function<void()> finalizaProgresso;
};

TServicosDoBanco& ServicosDoBanco();

int MensagemDoBanco(const QString& texto, TTipoMensagem tipo, TBotoesMensagem botoes = bmOk);
void PausaDoBanco(int ms);
