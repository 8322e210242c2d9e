#pragma once
// Every interface the generator must have installed once it runs: the services, and what its main window installs
// once it stands (the screen's save and surface handlers, the conversion window of its table, the exception
// handler bound for it). Read on the main window, which must outlive the list.
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_model/core/T_DBF.h"
#include "database_model/ui/ZqTela.h"
#include "tests/tools/LigacoesDoPrograma.h"

inline QList<tLigacao> LigacoesDoQLM(TFormQLM& Janela) {
    return {
        {QStringLiteral("servicos"), [] { return ServicosInstalados(); }},
        {QStringLiteral("tela.Gravacao"), [&Janela] { return Janela.Tela().Gravacao != nullptr; }},
        {QStringLiteral("tela.Eventos"), [&Janela] { return Janela.Tela().Eventos != nullptr; }},
        {QStringLiteral("tabela.ConversaoDeRegistros"),
         [&Janela] { return Janela.TabelaDosPaineis().Conversao != nullptr; }},
        {QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); }},
    };
}
