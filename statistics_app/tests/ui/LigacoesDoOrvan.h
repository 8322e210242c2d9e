/*
 * Builds a table that pairs the name of each connection with a small check answering whether it is
 * in place. Building the table runs none of the checks: each one reads the live state when it is
 * called, so the same list can give different answers before and after a hook is set or a project
 * is opened. Some checks capture nothing and read services shared by the whole process; the others
 * go through the context they were built with, to its items, working state or report windows, and
 * one reads the main window.
 */
#pragma once
// Every interface and hook that the statistics program must have installed once it runs, read on its context and
// on the main window its start-up was linked to (TInicioDoOrvan::LigaJanela); both must outlive the list.
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/RTFDialogs.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "statistics_app/core/ContextoDoOrvan.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "tests/tools/LigacoesDoPrograma.h"

#include <QPointer>

inline QList<tLigacao> LigacoesDoOrvan(TContextoDoOrvan& Contexto, TFOrvan* Janela) {
    // The checks capture this by reference and so reach the context's own member, not a copy; they
    // stay usable after this function returns only while the context lives.
    tContextoDosItens& Itens = Contexto.Itens;
    // A QPointer turns null when the window is destroyed, and the check that uses it tests it
    // first, so a null or destroyed window gives false instead of a dangling access.
    const QPointer<TFOrvan> janela(Janela);
    // The report windows are the context's; a check never makes the item dialog.
    const auto dialogoDoItem = [&Contexto] { return JanelasDoRelatorio(Contexto).DialogoDoItemExistente(); };
    // The return type is written out because a deduced one would drop the reference and ask for a
    // copy of the dialogs' object, whose hooks must be read in place.
    const auto arquivos = [&Contexto]() -> TFArquivos& { return JanelasDoRelatorio(Contexto).Arquivos(); };
    // Checks that go through a pointer test it first, and the && stops there: with no search made,
    // Pesquisa() is null and the four pesquisa entries and itens.PesquisaDeModelos all give false
    // without touching it. Likewise, both itemDoRelatorio entries are false until the item dialog
    // exists.
    return {
        {QStringLiteral("servicos"), [] { return ServicosInstalados(); }},
        {QStringLiteral("relatorio.DefineEstimativaNosItens"),
         [] { return bool(relatorio::ServicosDeRelatorio().DefineEstimativaNosItens); }},
        {QStringLiteral("relatorio.PreparaItensDoRelatorio"),
         [] { return bool(relatorio::ServicosDeRelatorio().PreparaItensDoRelatorio); }},
        {QStringLiteral("relatorio.ImprimeOuExportaItem"),
         [] { return bool(relatorio::ServicosDeItensDoRelatorio().ImprimeOuExportaItem); }},
        {QStringLiteral("relatorio.ImprimeOuExportaItemNoModo"),
         [] { return bool(relatorio::ServicosDeItensDoRelatorio().ImprimeOuExportaItemNoModo); }},
        {QStringLiteral("relatorio.ExisteItem"),
         [] { return bool(relatorio::ServicosDeItensDoRelatorio().ExisteItem); }},
        {QStringLiteral("sistema.ComUsuario"),
         [&Itens] { return Itens.Estado.Sistema() && Itens.Estado.Sistema()->ComUsuario; }},
        {QStringLiteral("pesquisa.Mensagem"),
         [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->Mensagem); }},
        {QStringLiteral("pesquisa.CriaJanelaDeProgresso"),
         [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->CriaJanelaDeProgresso); }},
        {QStringLiteral("pesquisa.Modalidade"),
         [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->Modalidade); }},
        {QStringLiteral("pesquisa.DefineModalidade"),
         [&Itens] { return Itens.Estado.Pesquisa() && bool(Itens.Estado.Pesquisa()->DefineModalidade); }},
        {QStringLiteral("itens.TodosOsItens"), [&Itens] { return !Itens.TodosOsItens.empty(); }},
        // The summary, the file name and the search are the working state's, which the items read directly; these
        // three check what stands behind them: the form that edits the summary, a named file and a made search.
        {QStringLiteral("itens.ResumoTecnico"),
         [&Contexto] { return JanelasDoRelatorio(Contexto).FormularioExistente() != nullptr; }},
        {QStringLiteral("itens.FonteDosIndices"), [&Itens] { return bool(Itens.FonteDosIndices); }},
        {QStringLiteral("itens.NormaSelecionada"), [&Itens] { return bool(Itens.NormaSelecionada); }},
        {QStringLiteral("itens.ArquivoDeDados"), [&Itens] { return !Itens.Estado.NomeDoArquivoAtual.isEmpty(); }},
        {QStringLiteral("itens.NomeDoObjetoAvaliado"), [&Itens] { return bool(Itens.NomeDoObjetoAvaliado); }},
        {QStringLiteral("itens.GeneroDoObjetoAvaliado"), [&Itens] { return bool(Itens.GeneroDoObjetoAvaliado); }},
        {QStringLiteral("itens.PesquisaDeModelos"), [&Itens] { return Itens.Estado.Pesquisa() != nullptr; }},
        {QStringLiteral("itens.LayoutDosMelhoresModelos"), [&Itens] { return bool(Itens.LayoutDosMelhoresModelos); }},
        {QStringLiteral("mensagens.ManipuladorDeLinks"), [] { return bool(ManipuladorDeLinks()); }},
        {QStringLiteral("configuracao.JanelaPrincipal"),
         [&Contexto] { return JanelasDoRelatorio(Contexto).Formulario().JanelaPrincipalInstalada(); }},
        {QStringLiteral("itemDoRelatorio.NomeDoLaudoAtual"),
         [dialogoDoItem] { return dialogoDoItem() && dialogoDoItem()->TemNomeDoLaudoAtual(); }},
        {QStringLiteral("itemDoRelatorio.ImprimeAmostra"),
         [dialogoDoItem] { return dialogoDoItem() && dialogoDoItem()->TemImprimeAmostra(); }},
        {QStringLiteral("arquivos.GravaArquivo"), [arquivos] { return bool(arquivos().GravaArquivo); }},
        {QStringLiteral("arquivos.DefineArquivoAtual"), [arquivos] { return bool(arquivos().DefineArquivoAtual); }},
        {QStringLiteral("arquivos.GravacaoCancelada"), [arquivos] { return bool(arquivos().GravacaoCancelada); }},
        {QStringLiteral("arquivos.ExportaAmostra"), [arquivos] { return bool(arquivos().ExportaAmostra); }},
        {QStringLiteral("aplicacao.TratadorDeExcecao"), [] { return TratadorDeExcecaoDefinido(); }},
        {QStringLiteral("modalidade.AoMudarModalidade"),
         [janela] { return janela && bool(janela->Contexto().Modalidade.ModalidadeEstatistica.AoMudarModalidade); }},
        {QStringLiteral("criterios.ExecutaSaneamentoAutomatico"), [] { return bool(SaneamentoAutomatico()); }},
    };
}
