#pragma once
// The test implementation of the services: while one exists it is the installed services; it keeps every
// request and answers from its script, so no test ever opens a window or blocks on one.
#include "base/core/Servicos.h"

class TGravadorMensagens : public TServicos {
public:
    // Messages answer with the next scripted result, then with RespostaPadrao once the script runs out.
    explicit TGravadorMensagens(QList<int> Respostas = {}, int RespostaPadrao = mrCancel);
    ~TGravadorMensagens() override;
    TGravadorMensagens(const TGravadorMensagens&) = delete;
    TGravadorMensagens& operator=(const TGravadorMensagens&) = delete;

    QList<tPedidoMensagem> Mensagens;
    QList<int> Respostas;
    int RespostaPadrao;

    // Prompts take the next scripted value; with none left the user cancels. Each prompt's question is kept.
    QStringList Senhas;
    QList<long double> ValoresReais;
    QList<int> ValoresInteiros;
    QStringList Perguntas; // the password purpose, or the value prompt's question

    // Progress as the window would have shown it; the interrupt button counts as pressed while Interromper.
    QStringList ProgressosIniciados;
    QStringList InformacoesDeProgresso;
    qint64 MaximoDoProgresso = 0;
    qint64 PosicaoDoProgresso = 0;
    int ProgressosFinalizados = 0;
    bool Interromper = false;

    // Pauses are not waited: each one is kept, in milliseconds.
    QList<int> Pausas;

    QList<QUrl> Enderecos;
    // Keys refused with a beep.
    int Bipes = 0;
    int Largura = 1920;
    // Modal windows run by a headless test are not shown: each one counts and answers mrCancel.
    int JanelasModais = 0;

    int Responde(const tPedidoMensagem& p);
    // The plain text of every message so far, in order.
    QStringList Textos() const;

    int Mensagem(const tPedidoMensagem& Pedido) override;
    void IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper) override;
    void AtualizaProgresso(qint64 Posicao) override;
    void InformaProgresso(const QString& Texto) override;
    void FinalizaProgresso() override;
    bool ProgressoInterrompido() override;
    void Pausa(int Ms) override;
    void DefineProgressoInterrompido(bool Sim) override;
    int PedeSenha(const QString& Finalidade, const QString& Rotulo, QString& Senha, bool ComConfirmacao) override;
    int PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, long double& Valor,
                      int Casas) override;
    int PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, int& Valor) override;
    void AbreEndereco(const QUrl& Endereco) override;
    void Bipe() override { ++Bipes; }
    int LarguraDaTela() override;
    int ExecutaModal(QDialog& Janela) override;

private:
    TTroca<TServicos*> instalados_;
};
