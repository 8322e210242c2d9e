#pragma once
// Every interface the processor must have installed once it runs: the services, the window's exception handler,
// the configuration files, its database structure's hooks, and what main installs around the window
// (TLigacoesDaJanelaKRQ): the record reports and the report configuration with the window as its main window. Read
// on the main window, which must outlive the list.
#include "base/core/QvBase.h"
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "report/core/RelatoriosDeRegistros.h"
#include "tests/tools/LigacoesDoPrograma.h"

inline QList<tLigacao> LigacoesDoKRQ(TFormKRQ& Janela) {
    const TEstrutBancoDeDados& estrutura = Janela.Estrutura();
    TJanelasDoRelatorio& janelas = Janela.JanelasDoRelatorio();
    return {
        {QStringLiteral("servicos"), [] { return ServicosInstalados(); }},
        {QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); }},
        {QStringLiteral("configuracao.IniPrincipal"), [] { return IniPrincipal != nullptr; }},
        {QStringLiteral("configuracao.IniBancosDeDados"), [] { return IniBancosDeDados != nullptr; }},
        {QStringLiteral("estrutura.CriaPainelDoBloco"), [&estrutura] { return bool(estrutura.CriaPainelDoBloco); }},
        {QStringLiteral("estrutura.ColunasDosPaineis"), [&estrutura] { return bool(estrutura.ColunasDosPaineis); }},
        {QStringLiteral("estrutura.ColunasDaTela"), [&estrutura] { return bool(estrutura.ColunasDaTela); }},
        {QStringLiteral("estrutura.Tabela"), [&estrutura] { return estrutura.Tabela != nullptr; }},
        {QStringLiteral("relatorio.RelatoriosDeRegistros"), [] { return RelatoriosDeRegistrosInstalados(); }},
        {QStringLiteral("configuracao.JanelaPrincipal"),
         [&janelas] { return ConfiguracaoDoRelatorioKRQCriada(janelas); }},
    };
}
