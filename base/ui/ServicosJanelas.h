#pragma once
// The services shown in windows: what each program installs in its main (see base/core/Servicos.h), and the
// recorder that widget tests use to run modal forms by script.
#include "base/core/GravadorMensagens.h"
#include "base/core/Servicos.h"

#include <functional>

class TServicosJanelas : public TServicos {
public:
    int Mensagem(const tPedidoMensagem& Pedido) override;
    void IniciaProgresso(const QString& Mensagem, qint64 Maximo, bool PermiteInterromper) override;
    void AtualizaProgresso(qint64 Posicao) override;
    void InformaProgresso(const QString& Texto) override;
    void MostraProgresso(bool Visivel) override;
    void FinalizaProgresso() override;
    bool ProgressoInterrompido() override;
    void DefineProgressoInterrompido(bool Sim) override;
    void CursorOcupado(bool Ocupado) override;
    void ProcessaMensagens() override;
    void Pausa(int Ms) override;
    int PedeSenha(const QString& Finalidade, const QString& Rotulo, QString& Senha, bool ComConfirmacao) override;
    int PedeValorReal(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, long double& Valor,
                      int Casas) override;
    int PedeValorInteiro(const QString& Legenda, const QString& Pergunta, int Esquerda, int Topo, int& Valor) override;
    void AbreEndereco(const QUrl& Endereco) override;
    void Bipe() override;
    int LarguraDaTela() override;
    int ExecutaModal(QDialog& Janela) override;

private:
    // The progress window counts in int: a larger maximum is shown in steps of this size.
    qint64 escala_ = 1;
    bool ocupado_ = false;
};

// Runs a form modally through the installed services.
int ExecutaModal(QDialog& Janela);

// The recorder of widget tests: each modal form is shown (not modally), the next script is run against its real
// controls, and the result is the one the form's own done() gave. A form still open after its script did not
// accept the script's answer: it is hidden and answers mrNone. With no script left a form is not shown and
// answers mrCancel.
class TGravadorJanelas : public TGravadorMensagens {
public:
    using TGravadorMensagens::TGravadorMensagens;
    QList<std::function<void(QDialog&)>> Roteiros;
    int ExecutaModal(QDialog& Janela) override;
};

// Runs Roteiro on the next modal form of type F.
template <class F> std::function<void(QDialog&)> RoteiroDe(std::function<void(F&)> Roteiro) {
    return [Roteiro](QDialog& d) {
        if (auto* f = dynamic_cast<F*>(&d)) Roteiro(*f);
    };
}
