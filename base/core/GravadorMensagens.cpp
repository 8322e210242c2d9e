#include "base/core/GravadorMensagens.h"

TGravadorMensagens::TGravadorMensagens(QList<int> respostas, int respostaPadrao)
    : Respostas(std::move(respostas)), RespostaPadrao(respostaPadrao), instalados_(InstalaServicos(this)) {}

// Recorders nest: the innermost one answers, and each one gives back exactly what it replaced (its guard).
TGravadorMensagens::~TGravadorMensagens() = default;

int TGravadorMensagens::Responde(const tPedidoMensagem& p) {
    Mensagens.append(p);
    return Respostas.isEmpty() ? RespostaPadrao : Respostas.takeFirst();
}

QStringList TGravadorMensagens::Textos() const {
    QStringList t;
    for (const tPedidoMensagem& p : Mensagens) t << p.TextoSimples;
    return t;
}

int TGravadorMensagens::Mensagem(const tPedidoMensagem& Pedido) { return Responde(Pedido); }

void TGravadorMensagens::IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool) {
    ProgressosIniciados << Mensagem;
    MaximoDoProgresso = Maximo;
    PosicaoDoProgresso = 0;
}

void TGravadorMensagens::AtualizaProgresso(qint64 Posicao) { PosicaoDoProgresso = Posicao; }
void TGravadorMensagens::InformaProgresso(const QString& Texto) { InformacoesDeProgresso << Texto; }
void TGravadorMensagens::FinalizaProgresso() { ++ProgressosFinalizados; }
bool TGravadorMensagens::ProgressoInterrompido() { return Interromper; }
void TGravadorMensagens::DefineProgressoInterrompido(bool Sim) { Interromper = Sim; }

int TGravadorMensagens::PedeSenha(const QString& Finalidade, const QString&, QString& Senha, bool) {
    Perguntas << Finalidade;
    if (Senhas.isEmpty()) return mrCancel;
    Senha = Senhas.takeFirst();
    return mrOk;
}

int TGravadorMensagens::PedeValorReal(const QString&, const QString& Pergunta, int, int, long double& Valor, int) {
    Perguntas << Pergunta;
    if (ValoresReais.isEmpty()) return mrCancel;
    Valor = ValoresReais.takeFirst();
    return mrOk;
}

int TGravadorMensagens::PedeValorInteiro(const QString&, const QString& Pergunta, int, int, int& Valor) {
    Perguntas << Pergunta;
    if (ValoresInteiros.isEmpty()) return mrCancel;
    Valor = ValoresInteiros.takeFirst();
    return mrOk;
}

void TGravadorMensagens::Pausa(int Ms) { Pausas << Ms; }
void TGravadorMensagens::AbreEndereco(const QUrl& Endereco) { Enderecos << Endereco; }
int TGravadorMensagens::LarguraDaTela() { return Largura; }

int TGravadorMensagens::ExecutaModal(QDialog&) {
    ++JanelasModais;
    return mrCancel;
}
