#pragma once
// Every interface the generator must have installed once it runs: the services, the exception handler bound for
// it, and the handlers its main window builds its screen with (its save and its surface handlers) and binds its
// table to (its conversion window). The compiler checks that the screen gets its handlers; the list checks that
// they are this window's. Read on the main window, which must outlive the list.
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/ZqTela.h"
#include "tests/tools/LigacoesDoPrograma.h"

template <> struct tPorDentro<TChaveDosTestes, TTelaBD> {
    static const IGravacaoDaEstrutura* Gravacao(const TTelaBD& Tela) { return &Tela.gravacao_; }
    static const IEventosDaSuperficie* Eventos(const TTelaBD& Tela) { return &Tela.eventos_; }
};

inline QList<tLigacao> LigacoesDoQLM(TFormQLM& Janela) {
    using Tela = tPorDentro<TChaveDosTestes, TTelaBD>;
    return {
        {QStringLiteral("servicos"), [] { return ServicosInstalados(); }},
        {QStringLiteral("tela.Gravacao"),
         [&Janela] { return Tela::Gravacao(Janela.Tela()) == static_cast<IGravacaoDaEstrutura*>(&Janela); }},
        {QStringLiteral("tela.Eventos"),
         [&Janela] { return Tela::Eventos(Janela.Tela()) == static_cast<IEventosDaSuperficie*>(&Janela); }},
        {QStringLiteral("tabela.ConversaoDeRegistros"),
         [&Janela] { return Janela.TabelaDosPaineis().Conversao() == static_cast<IConversaoDeRegistros*>(&Janela); }},
        {QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); }},
    };
}
