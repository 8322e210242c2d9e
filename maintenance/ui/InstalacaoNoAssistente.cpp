/*
 * Runs one installation object through the wizard's steps and carries its reports back to the
 * window. Valida discards any earlier object and builds a new one from the current choices, which
 * the later steps reuse. The reports use the window and object that instalacao() stored, so every
 * step goes through it.
 */
#include "maintenance/ui/InstalacaoNoAssistente.h"

#include "base/core/Servicos.h"
#include "maintenance/ui/QVI_main.h"

TInstalacao& TInstalacaoNoAssistente::instalacao(TFormInstalacao& Janela) {
    janela_ = &Janela;
    // Choices and folders are read only at creation: a later change in the window counts after the
    // next Valida.
    if (!instalacao_)
        instalacao_ = std::make_unique<TInstalacao>(Janela.EscolhasDaInstalacao(), PastasXdgDoAmbiente(),
                                                    static_cast<IAcompanhamentoDaInstalacao&>(*this));
    return *instalacao_;
}

bool TInstalacaoNoAssistente::Valida(TFormInstalacao& Janela, QString& Erro) {
    // The summary can be left and entered again with other choices: each check starts from the window.
    instalacao_.reset();
    return instalacao(Janela).Valida(Erro);
}

void TInstalacaoNoAssistente::CopiaProgramas(TFormInstalacao& Janela) {
    // The installation keeps its own log from here on.
    Janela.Ocorrencias().Limpa();
    instalacao(Janela).EtapaCopiaProgramas();
}

void TInstalacaoNoAssistente::ExemplosEConfiguracao(TFormInstalacao& Janela) {
    instalacao(Janela).EtapaExemplosEConfiguracao();
}

void TInstalacaoNoAssistente::RegistraNoSistema(TFormInstalacao& Janela) {
    instalacao(Janela).EtapaRegistroNoDesktop();
}

void TInstalacaoNoAssistente::LinhaDoRegistro(int Linha, const TLinhaDoRegistro& c) {
    tLinhaDoRegistro l;
    l.Texto = c.Texto;
    l.Destaque = c.Destaque;
    l.Recuada = c.Forma == FormaDaLinha::Recuada;
    // The line's own mark wins over its form: a notice marked Erro shows as an error, and only an
    // unmarked one gets the Aviso mark.
    switch (c.Marca) {
    case MarcaDaLinha::Concluida: l.Marca = MarcaNoRegistro::Concluida; break;
    case MarcaDaLinha::Erro: l.Marca = MarcaNoRegistro::Erro; break;
    case MarcaDaLinha::Nenhuma:
        l.Marca = c.Forma == FormaDaLinha::Aviso ? MarcaNoRegistro::Aviso : MarcaNoRegistro::Nenhuma;
        break;
    }
    janela_->Ocorrencias().DefineLinha(Linha, l);
    // The count is refreshed with every line, so it keeps up with the marks on display.
    janela_->Ocorrencias().DefineErros(instalacao_->NumeroDeErros());
    janela_->RolaRegistro();
}

void TInstalacaoNoAssistente::Progresso(double Fracao) { janela_->DefineProgresso(Fracao); }

void TInstalacaoNoAssistente::Mensagem(LocalDaMensagem Local, const QString& Texto) {
    switch (Local) {
    case LocalDaMensagem::Aguarde: janela_->MostraAguarde(Texto); break;
    case LocalDaMensagem::Complementar: janela_->MostraComplemento(Texto); break;
    case LocalDaMensagem::Faixa: janela_->MostraMensagem(Texto); break;
    case LocalDaMensagem::Mensagem: janela_->MostraNaLinhaDeMensagem(Texto); break;
    }
}

void TInstalacaoNoAssistente::Espera(int Milissegundos) {
    // The window runs during the pause: its cancel button may have stopped the installation.
    Servicos().Pausa(Milissegundos);
    // The window only raises a flag; it reaches the installation here, after each pause.
    if (janela_->Estado().Abortar) instalacao_->Interrompe();
}
