#pragma once
// The installation's own steps behind the wizard's window: the window's choices become the installation's, and
// the installation's log, marks, error count, progress and texts are shown in the window as they come. The
// only place where the wizard calls the installation.
#include "maintenance/core/Instalacao.h"
#include "maintenance/ui/EtapasDaInstalacao.h"

#include <memory>

class TInstalacaoNoAssistente : public TEtapasDaInstalacao, private IAcompanhamentoDaInstalacao {
public:
    bool Valida(TFormInstalacao& Janela, QString& Erro) override;
    void CopiaProgramas(TFormInstalacao& Janela) override;
    void ExemplosEConfiguracao(TFormInstalacao& Janela) override;
    void RegistraNoSistema(TFormInstalacao& Janela) override;

private:
    void LinhaDoRegistro(int Linha, const TLinhaDoRegistro& Conteudo) override;
    void Progresso(double Fracao) override;
    void Mensagem(LocalDaMensagem Local, const QString& Texto) override;
    void Espera(int Milissegundos) override;
    // The installation of the choices made, from the summary on; the same object runs every step.
    TInstalacao& instalacao(TFormInstalacao& Janela);

    std::unique_ptr<TInstalacao> instalacao_;
    TFormInstalacao* janela_ = nullptr;
};
