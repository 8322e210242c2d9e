// The processor's main window: its layout, actions, menus and the idle cycle that applies the command rules.
#include "database_processor/ui/TFormKRQ.h"

#include "base/core/Embaralhador.h"
#include "base/core/QvBase.h"
#include "base/core/ReinicioDoPrograma.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/AtalhosDoTecladoNumerico.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Construtores.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/ZqServicos.h"
#include "database_processor/core/ColunasDaPlanilha.h"
#include "database_processor/core/TextosDoKRQ.h"
#include "database_processor/core/VisaoDosRegistros.h"
#include "database_processor/core/ZqRelatorios.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/BancosRecentesDoKRQ.h"
#include "database_processor/ui/DBPlanilhas.h"
#include "database_processor/ui/RelogioDoKRQ.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "updates/core/Qv_VersionControl.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands for a row without a shortcut: criaAcoes compares each row's combination with it and
// leaves the action without a key when they match.
constexpr QKeyCombination semAtalho{};
// None of the style's named pictures has this value, so it can mark a row without one. criaAcoes
// tests for it before asking the style for an icon, so it does not reach standardIcon.
constexpr auto semImagem = QStyle::StandardPixmap(-1);

using C = tComandoKRQ;

// One row for each command, in the order of the ids: a command is found by its id alone.
template <class Definicao, std::size_t N> constexpr bool definicoesNaOrdem(const Definicao (&definicoes)[N]) {
    // The count is tested first, so a table that lost or gained a row fails before its rows are
    // looked at. A command added to the enumeration therefore needs its row in the table as well,
    // at the same position.
    if (N != std::size_t(NumeroDeComandosKRQ)) return false;
    // Row i must hold id i. If the rows of ids 3 and 4 changed places, the test would find id 4 at
    // i = 3 and the answer would be false, which stops the build at the static_assert in
    // AcaoConstruida.
    for (std::size_t i = 0; i < N; ++i)
        if (std::size_t(definicoes[i].Id) != i) return false;
    return true;
}

} // namespace

// A command of the window: its caption, its hint (none: the caption serves), its shortcut and picture, whether it
// is ticked, and what it does. A command without a handler is not built: its action stays disabled whatever the
// rules say.
struct TFormKRQ::TDefinicaoDeComando {
    // Equal to the row's index in definicoes, which is what lets AcaoConstruida read a command's
    // row as definicoes[id] without a search.
    tComandoKRQ Id;
    // UTF-8 text. It may carry an ampersand for the menu's accelerator and spaces at its ends that
    // pad the entry; criaAcoes takes both out of the status-bar text but leaves them in the
    // caption.
    const char* Legenda;
    const char* Dica;
    // The same key may stand in two rows, as F3 does for the report's text search and for the
    // record search. Qt runs neither action when two enabled ones share a key in the same window,
    // so the rules have to leave at most one of such a pair enabled.
    QKeyCombination Atalho;
    QStyle::StandardPixmap Imagem;
    // A command that can be ticked flips its own tick when the user picks it, before its handler
    // runs. The pass of the rules that follows the handler may then set the tick again from the
    // window's state.
    bool Marcavel;
    // A plain function pointer, which keeps the table constexpr: the rows' lambdas capture nothing
    // and reach the window through the argument. Null marks a command that AcaoConstruida reports
    // as not built.
    void (*Executa)(TFormKRQ&);
};

// Every command of the window, in the order of its ids. The table is the class's own, so its rows reach the
// handlers, which nothing outside the window calls.
constexpr TFormKRQ::TDefinicaoDeComando TFormKRQ::definicoes[] = {
    {C::ActAbrirBD, "Abrir banco de dados existente", nullptr, Qt::CTRL | Qt::Key_A, QStyle::SP_DialogOpenButton, false,
     [](TFormKRQ& j) { j.ActAbrirBDExecute(); }},
    {C::ActFecharBandoDeDados, "Fechar banco de dados atual", nullptr, Qt::CTRL | Qt::Key_F4,
     QStyle::SP_DialogCloseButton, false, [](TFormKRQ& j) { j.ActFecharBandoDeDadosExecute(); }},
    {C::ActDatabaseInfo, "Fornecer informações deste banco de dados", "Mostra informações sobre este banco de dados",
     QKeyCombination(Qt::Key_F1), QStyle::SP_MessageBoxInformation, false,
     [](TFormKRQ& j) { j.ActDatabaseInfoExecute(); }},
    {C::ActClonarBancodeDados, "Clonar banco de dados (criar cópia com outro nome) ",
     "Comando para que seja criado outro banco de dados, idêntico a um banco de dados existente", semAtalho, semImagem,
     false, [](TFormKRQ& j) { j.ActClonarBancodeDadosExecute(); }},
    {C::ActGravarBackup, "Gravar cópia de segurança (\"backup\")",
     "Grava dados de um banco de dados existente em um arquivo cópia de segurança (\"backup\") ", semAtalho, semImagem,
     false, [](TFormKRQ& j) { j.copias_->GravaCopiaDeSeguranca(); }},
    {C::ActRestauraBackup, "Restaurar dados da cópia de segurança (\"backup\")",
     "Restaura os dados de um banco de dados existente com os dados de um arquivo cópia de segurança (\"backup\") ",
     semAtalho, semImagem, false, [](TFormKRQ& j) { j.copias_->RestauraCopiaDeSeguranca(); }},
    {C::ActExportaOrvan, "Enviar dados para Orvan Vivo", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActExportaOrvanExecute(); }},
    {C::ActGravaArquivoOrvan, "Gravar dados em arquivo Orvan Vivo", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActGravaArquivoOrvanExecute(); }},
    {C::ActExportaPlanilhaTXT, "Exportar tabela para arquivo texto", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActExportaPlanilhaTXTExecute(); }},
    {C::ActExportaFichaTXT, "Exportar fichas para arquivo texto", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActExportaFichaTXTExecute(); }},
    {C::ActSair, "Sair", "Fechar KRQ Vivo", Qt::ALT | Qt::Key_F4, semImagem, false,
     [](TFormKRQ& j) { j.ActSairExecute(); }},
    {C::ActCancelaAlteracoes, "Cancelar alterações do registro",
     " Restaurar os valores do registro atual para o que havia antes da última gravação no banco de dados.\r\n"
     " Sempre que se muda de registro ativo (mudamos de linha na planilha ou carregamos registro novo nas "
     "fichas),\r\n automaticamente o registro é gravado no banco de dados e não é mais possível retornar os "
     "valores anteriores.",
     Qt::CTRL | Qt::Key_Z, QStyle::SP_DialogResetButton, false, [](TFormKRQ& j) { j.ActCancelaAlteracoesExecute(); }},
    {C::ActUndoWPT, "Desfazer (voltar alteração anterior)", "Desfaz a última alteração realizada no relatório",
     semAtalho, QStyle::SP_ArrowBack, false,
     [](TFormKRQ& j) {
         // Undo, redo and select-all ask RelatorioMostrado before they touch the report's page,
         // and do nothing when it says no.
         if (j.RelatorioMostrado()) j.PaginaDoRelatorio().Desfaz();
     }},
    {C::ActRedoWPT, "Refazer (a alteração que foi desfeita)", "Refaz a última alteração que foi desfeita no relatório",
     semAtalho, QStyle::SP_ArrowForward, false,
     [](TFormKRQ& j) {
         if (j.RelatorioMostrado()) j.PaginaDoRelatorio().Refaz();
     }},
    {C::ActSelecionarTudo, "Selecionar tudo", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) {
         if (j.RelatorioMostrado()) j.PaginaDoRelatorio().SelecionaTudo();
     }},
    {C::ActCopiar, "Copiar", nullptr, Qt::CTRL | Qt::Key_C, QStyle::SP_FileLinkIcon, false,
     [](TFormKRQ& j) { j.transferencia_->ActCopiarExecute(); }},
    {C::ActColar, "Colar ", "Colocar texto área de transferência no local selecionado", Qt::CTRL | Qt::Key_V,
     QStyle::SP_DirLinkIcon, false, [](TFormKRQ& j) { j.transferencia_->ActColarExecute(); }},
    {C::ActCut, "Recortar", nullptr, Qt::CTRL | Qt::Key_X, semImagem, false,
     [](TFormKRQ& j) { j.transferencia_->ActCutExecute(); }},
    {C::Actlimpar, "Limpar conteúdo selecionado", nullptr, QKeyCombination(Qt::Key_Delete), semImagem, false,
     [](TFormKRQ& j) { j.transferencia_->ActlimparExecute(); }},
    {C::ActCopiarRegistro, "Copiar registro selecionado (todos os campos)  ", nullptr, Qt::ALT | Qt::Key_C, semImagem,
     false, [](TFormKRQ& j) { j.transferencia_->ActCopiarRegistroExecute(); }},
    {C::ActColarRegistroSelecionado, "Colar registro inteiro (todos os campos)", nullptr, Qt::ALT | Qt::Key_V,
     semImagem, false, [](TFormKRQ& j) { j.transferencia_->ActColarRegistroExecute(); }},
    {C::ActColarNovoRegistro, "Colar como novo registro (todos os campos)", nullptr, Qt::SHIFT | Qt::ALT | Qt::Key_V,
     semImagem, false, [](TFormKRQ& j) { j.transferencia_->ActColarNovoRegistroExecute(); }},
    {C::ActCortarRegistro, "Recortar registro selecionado", nullptr, Qt::ALT | Qt::Key_X, semImagem, false,
     [](TFormKRQ& j) { j.transferencia_->ActCortarRegistroExecute(); }},
    // The tool bar's record copy and pastes: on the grid page they take the visible fields only, and say so.
    {C::ActDemoCopiarRegistro, "Copiar registro selecionado (apenas campos visíveis)", nullptr, semAtalho, semImagem,
     false, [](TFormKRQ& j) { j.transferencia_->ActDemoCopiarRegistroExecute(); }},
    {C::ActDemoColarRegistroSelecionado, "Colar registro inteiro (apenas campos visíveis)", nullptr, semAtalho,
     semImagem, false, [](TFormKRQ& j) { j.transferencia_->ActDemoColarRegistroExecute(); }},
    {C::ActDemoColarNovoRegistro, "Colar como novo registro (apenas campos visíveis)", nullptr, semAtalho, semImagem,
     false, [](TFormKRQ& j) { j.transferencia_->ActDemoColarNovoRegistroExecute(); }},
    {C::ActExcluiRegistro, "Excluir registro (linha da planilha ou ficha)", "Exclui registro selecionado",
     Qt::CTRL | Qt::Key_Delete, QStyle::SP_TrashIcon, false, [](TFormKRQ& j) { j.ActExcluiRegistroExecute(); }},
    {C::ActLocalizaTexto, "Localizar texto", "Localiza texto no relatório", QKeyCombination(Qt::Key_F3), semImagem,
     false, [](TFormKRQ& j) { j.ActLocalizaTextoExecute(); }},
    {C::ActLocalizaTextoAdiante, "Localizar texto adiante", "Localiza próxima ocorrência do texto procurado ",
     Qt::CTRL | Qt::Key_F3, semImagem, false, [](TFormKRQ& j) { j.ActLocalizaTextoAdianteExecute(); }},
    {C::ActLocalizaTextoAnterior, "Localizar texto atrás", "Localiza ocorrência anterior do texto procurado ",
     Qt::SHIFT | Qt::Key_F3, semImagem, false, [](TFormKRQ& j) { j.ActLocalizaTextoAnteriorExecute(); }},
    {C::ActLocalizaRegistro, "Localizar registro ...", "Localizar registro segundo critérios a definir",
     QKeyCombination(Qt::Key_F3), QStyle::SP_FileDialogContentsView, false,
     [](TFormKRQ& j) { j.localizacao_->LocalizaRegistro(); }},
    {C::ActLocalizaRegistroAdiante, "Localizar próximo registro ",
     "Localiza próximo registro no banco de dados que satisfaça os critérios de localização", Qt::CTRL | Qt::Key_F3,
     QStyle::SP_MediaSeekForward, false, [](TFormKRQ& j) { j.localizacao_->LocalizaRegistroAdiante(); }},
    {C::ActLocalizaRegistroAnterior, "Localizar registro anterior",
     "Localiza registro anterior no banco de dados que satisfaça os critérios de localização", Qt::SHIFT | Qt::Key_F3,
     QStyle::SP_MediaSeekBackward, false, [](TFormKRQ& j) { j.localizacao_->LocalizaRegistroAnterior(); }},
    {C::ActMostraTodasColunas, "Mostrar todas as colunas da tabela de dados",
     "Torna visíveis todas as colunas da planilha", semAtalho, QStyle::SP_FileDialogDetailedView, false,
     [](TFormKRQ& j) { j.colunasDaGrade_->ActMostraTodasColunasExecute(); }},
    {C::ActOcultaCampo, "Ocultar coluna da planilha de dados", "Oculta coluna (campo) da planilha de dados", semAtalho,
     QStyle::SP_FileDialogListView, false, [](TFormKRQ& j) { j.colunasDaGrade_->ActOcultaCampoExecute(); }},
    {C::ActSelecionaCamposVisiveis, "Selecionar campos visíveis", nullptr, semAtalho, QStyle::SP_FileDialogContentsView,
     false, [](TFormKRQ& j) { j.colunasDaGrade_->ActSelecionaCamposVisiveisExecute(); }},
    {C::ActMostraTodosRegistros, "Mostrar todos os registros (as linhas) do banco de dados",
     "Faz com que os registros ocultados voltem a ser mostrados nas tabelas e fichas", semAtalho,
     QStyle::SP_DialogYesButton, false, [](TFormKRQ& j) { j.ActMostraTodosRegistrosExecute(); }},
    {C::ActOcultaRegistro, "Ocultar registro (linha da planilha ou ficha) atual",
     "Ocultar registro (ficha) atualmente selecionado", Qt::CTRL | Qt::Key_O, QStyle::SP_DialogNoButton, false,
     [](TFormKRQ& j) { j.ActOcultaRegistroExecute(); }},
    {C::ActNovoRegistro, "Inserir registro (linha da planilha ou ficha) em branco", "Cria um novo registro em branco ",
     QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus), QStyle::SP_FileIcon, false,
     [](TFormKRQ& j) { j.ActNovoRegistroExecute(); }},
    {C::ActSelecionaRegistros, "Selecionar registros (fichas) visíveis",
     "Selecionar (filtrar) registros segundo critérios a definir", Qt::CTRL | Qt::Key_R, semImagem, false,
     [](TFormKRQ& j) { j.localizacao_->ActSelecionaRegistrosExecute(); }},
    {C::ActOrdenaChavePrimaria, "Ordenar dados na ordem em que registros foram criados",
     "Ordena dados de forma crescente, na ordem em que os registros foram criados no banco de dados", semAtalho,
     QStyle::SP_ArrowRight, false, [](TFormKRQ& j) { j.localizacao_->ActOrdenaChavePrimariaExecute(); }},
    {C::ActOrdenaSimplesCrescente, "Ordenar dados de forma crescente segundo campo atual",
     "Ordena dados de forma crescente, usando campo atual", semAtalho, QStyle::SP_ArrowUp, false,
     [](TFormKRQ& j) { j.localizacao_->ActOrdenaSimplesCrescenteExecute(); }},
    {C::ActOrdenaSimplesDecrescente, "Ordenar dados de forma decrescente segundo campo atual",
     "Ordena dados de forma decrescente, usando campo atual", semAtalho, QStyle::SP_ArrowDown, false,
     [](TFormKRQ& j) { j.localizacao_->ActOrdenaSimplesDecrescenteExecute(); }},
    {C::ActOrdenaDados, "Definir critério de ordenação de dados", "Define critérios para ordenação de dados", semAtalho,
     QStyle::SP_FileDialogInfoView, false, [](TFormKRQ& j) { j.localizacao_->ActOrdenaDadosExecute(); }},
    // The item names the command but has no handler of its own: it does nothing.
    {C::ActCancelaOrdenacao, "Cancelar ordenação de dados", nullptr, semAtalho, semImagem, false, [](TFormKRQ&) {}},
    {C::ActTabelasDeVariaveis, "Modificar tabela de variáveis qualitativas ou dicotômicas", nullptr, semAtalho,
     QStyle::SP_FileDialogListView, false, [](TFormKRQ& j) { j.ActTabelasDeVariaveisExecute(); }},
    {C::AcGravarDados, "Gravar dados",
     " Gravar no banco de dados as modificações que foram feitas no registro atual até o momento. \r\n Sempre "
     "que se muda de registro ativo (mudamos de linha na planilha ou carregamos registro novo nas fichas),\r\n "
     "o "
     "registro automaticamente é gravado no banco de dados.",
     semAtalho, QStyle::SP_DialogSaveButton, false, [](TFormKRQ& j) { j.AcGravarDadosExecute(); }},
    {C::ActMaisZoom, "Mais zoom ", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.PaginaDoRelatorio().MaisZoom(); }},
    {C::ActMenosZoom, "Menos zoom", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.PaginaDoRelatorio().MenosZoom(); }},
    {C::ActSetZoom100, "Ajustar zoom para tamanho real", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.PaginaDoRelatorio().DefineZoom(100); }},
    {C::ActSetZoomLargPag, "Ajustar zoom para largura da página", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.PaginaDoRelatorio().ZoomLarguraDaPagina(); }},
    {C::ActSetZoomPag, "Ajustar zoom para tamanho da página", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.PaginaDoRelatorio().ZoomPaginaInteira(); }},
    {C::ActConfiguraLayOut, "Alterar aspecto da tabela (cores e fontes)",
     "Permite configurar cores e letras na tela da planilha de dados", semAtalho, QStyle::SP_DesktopIcon, false,
     [](TFormKRQ& j) { j.colunasDaGrade_->ActConfiguraLayOutExecute(); }},
    // The alignments take their menu captions and pictures with the grid's commands (criaComandosDaGrade).
    {C::ActAlignEsquerda, "Alinhar à esquerda", nullptr, semAtalho, semImagem, true,
     [](TFormKRQ& j) { j.colunasDaGrade_->AlinhaCampoAtual(alEsquerda); }},
    {C::ActAlignCentro, "Centralizar", nullptr, semAtalho, semImagem, true,
     [](TFormKRQ& j) { j.colunasDaGrade_->AlinhaCampoAtual(alCentro); }},
    {C::ActAlignDireita, "Alinhar à direita", nullptr, semAtalho, semImagem, true,
     [](TFormKRQ& j) { j.colunasDaGrade_->AlinhaCampoAtual(alDireita); }},
    {C::ActUsarFontesNaPlanilha, "      Usar cores e fontes das fichas na planilha", nullptr, semAtalho,
     QStyle::SP_FileDialogDetailedView, true, [](TFormKRQ& j) { j.colunasDaGrade_->ActUsarFontesNaPlanilhaExecute(); }},
    {C::ActAjustarLarguraDaColunaSelecionada, "Ajustar automaticamente a largura da coluna selecionada", nullptr,
     semAtalho, semImagem, false, [](TFormKRQ& j) { j.colunasDaGrade_->AjustaLarguraDaColunaSelecionada(); }},
    {C::ActAjustarLargurasAuto, "      Ajustar as larguras das colunas automaticamente",
     "Se estiver ativo, a planilha ajusta a largura das colunas para ter no mínimo o necessário para conter todo "
     "o conteúdo do título",
     semAtalho, semImagem, true, [](TFormKRQ& j) { j.colunasDaGrade_->DefineLargurasAutomaticas(true); }},
    {C::ActNaoAjustarLargAuto, "      Não ajustar larguras das colunas automaticamente",
     "Selecione este item para que as colunas não tenham suas larguras alteradas automaticamente", semAtalho, semImagem,
     true, [](TFormKRQ& j) { j.colunasDaGrade_->DefineLargurasAutomaticas(false); }},
    {C::ItemVisualizarRelFichas, "Visualizar relatório de fichas de dados", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.mostraRelatorio(VistaFichas); }},
    {C::ItemVisualizarRelTabelas, "Visualizar relatório de tabela de dados", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.mostraRelatorio(VistaTabela); }},
    {C::ActUpdaterelatorio, "Reescreve relatório", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.ActUpdaterelatorioExecute(); }},
    {C::ActImprimeTabela, "Imprimir &Tabela de dados", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActImprimeTabelaExecute(); }},
    {C::ActImprimirFichaAtual, "Imprimir ficha selecionada", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActImprimirFichaAtualExecute(); }},
    {C::ActImprimeFichas, "Imprimir &Fichas de dados", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActImprimeFichasExecute(); }},
    {C::ActImprimeFichaEmBranco, "Imprimir fichas em &Branco", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.exportacoes_->ActImprimeFichaEmBrancoExecute(); }},
    {C::ActImprimeRelatorio, "Imprimir relatório", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.ActImprimeRelatorioExecute(); }},
    {C::ActExportaTabelaWord, "Exportar tabela para arquivo Word", nullptr, semAtalho, QStyle::SP_FileDialogEnd, false,
     [](TFormKRQ& j) { j.exportacoes_->ActExportaTabelaWordExecute(); }},
    {C::ActExportaFichasWord, "Exportar fichas para arquivo Word", nullptr, semAtalho, QStyle::SP_FileDialogEnd, false,
     [](TFormKRQ& j) { j.exportacoes_->ActExportaFichasWordExecute(); }},
    {C::ActionConfiguraRelatorio, "Configurar &Relatório", nullptr, QKeyCombination(Qt::Key_F11),
     QStyle::SP_FileDialogStart, false, [](TFormKRQ& j) { j.ActionConfiguraRelatorioExecute(); }},
    {C::ActConfiguraCabecalhoERodape, "Configurar cabeçalho e rodapé", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.ActConfiguraCabecalhoERodapeExecute(); }},
    // The ruler's caption and hint follow the report page's own ruler command.
    {C::ActReguaRelatorio, "      Mostrar/ocultar régua do relatório", nullptr, semAtalho, semImagem, true,
     [](TFormKRQ& j) {
         // Qt has already flipped the tick of a checkable action when triggered arrives, so
         // isChecked gives the wanted state and not the former one.
         QAction* regua = j.acao(C::ActReguaRelatorio);
         j.PaginaDoRelatorio().DefineReguas(regua->isChecked());
         // Read after DefineReguas has run, so that the page answers for the ruler's new state;
         // asked earlier, it would give the caption of the state just left.
         regua->setText(j.PaginaDoRelatorio().LegendaDaRegua());
         regua->setToolTip(j.PaginaDoRelatorio().DicaDaRegua());
     }},
    {C::ActConfiguraImpressora, "Configurar impressora", nullptr, Qt::ALT | Qt::Key_P, semImagem, false,
     [](TFormKRQ& j) { j.ActConfiguraImpressoraExecute(); }},
    {C::ActAtivaOrvan, "Ativar o módulo de estatística do Orvan Vivo", nullptr, semAtalho, QStyle::SP_ComputerIcon,
     false, [](TFormKRQ& j) { j.ActAtivaOrvanExecute(); }},
    {C::ActAtivaQLM, "Ativar o Gerador de Bancos de Dados", "Ativar o QLM Vivo - Gerador de Bancos de Dados ",
     semAtalho, QStyle::SP_DriveHDIcon, false, [](TFormKRQ& j) { j.ActAtivaQLMExecute(); }},
    {C::ActSobreKRQ, "Sobre o K.R.Q. Vivo", nullptr, Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_P,
     QStyle::SP_MessageBoxQuestion, false, [](TFormKRQ& j) { j.ActSobreKRQExecute(); }},
    {C::ActSobreaZuno, "Sobre a Zuno Rovurivazur", "Mostra informações sobre a Zuno Informática",
     Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_A, QStyle::SP_DialogHelpButton, false,
     [](TFormKRQ& j) { j.ActSobreaZunoExecute(); }},
    {C::ActAtualizar, "Atualizar para versão mais recente do K.R.Q. Vivo",
     "Selecione esta opção para que seja obtido nos servidores da Zuno Rovurivazur a versão mais atual do K.R.Q. "
     "Vivo",
     semAtalho, semImagem, false, [](TFormKRQ& j) { j.ActAtualizarExecute(); }},
    {C::ActHome, "Posicionar no primeiro registro", nullptr, Qt::CTRL | Qt::Key_Home, QStyle::SP_MediaSkipBackward,
     false, [](TFormKRQ& j) { j.ActHomeExecute(); }},
    {C::ActUp, "Posicionar no registro anterior", nullptr, Qt::CTRL | Qt::Key_Up, QStyle::SP_MediaSeekBackward, false,
     [](TFormKRQ& j) { j.ActUpExecute(); }},
    {C::ActDown, "Posicionar no próximo registro", nullptr, Qt::CTRL | Qt::Key_Down, QStyle::SP_MediaSeekForward, false,
     [](TFormKRQ& j) { j.ActDownExecute(); }},
    {C::ActEnd, "Posicionar no último registro", nullptr, Qt::CTRL | Qt::Key_End, QStyle::SP_MediaSkipForward, false,
     [](TFormKRQ& j) { j.ActEndExecute(); }},
    {C::ActFormUp, "Mover formulário para cima", nullptr, QKeyCombination(Qt::Key_Up), QStyle::SP_ArrowUp, false,
     [](TFormKRQ& j) { j.ActFormUpExecute(); }},
    {C::ActFormDn, "Mover formulário para baixo", nullptr, QKeyCombination(Qt::Key_Down), QStyle::SP_ArrowDown, false,
     [](TFormKRQ& j) { j.ActFormDnExecute(); }},
    {C::ActFormPgUp, "Mover formulário uma página acima", nullptr, QKeyCombination(Qt::Key_PageUp),
     QStyle::SP_MediaSkipBackward, false, [](TFormKRQ& j) { j.ActFormPgUpExecute(); }},
    {C::ActFormPgDn, "Mover formulário uma página abaixo", nullptr, QKeyCombination(Qt::Key_PageDown),
     QStyle::SP_MediaSkipForward, false, [](TFormKRQ& j) { j.ActFormPgDnExecute(); }},
    {C::ActInfoPainel, "Informações sobre este painel", nullptr, semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.ActInfoPainelExecute(); }},
    {C::ActAvancoHorizontal, "Avançar para a direita ao teclar Enter", nullptr, semAtalho, QStyle::SP_ArrowRight, true,
     [](TFormKRQ& j) { j.DefineMovimentoAutomatico(0); }},
    {C::ActAvancoVertical, "Avançar para baixo ao teclar Enter", nullptr, semAtalho, QStyle::SP_ArrowDown, true,
     [](TFormKRQ& j) { j.DefineMovimentoAutomatico(1); }},
    {C::ActSemAvanco, "Não avançar ao teclar Enter", nullptr, semAtalho, QStyle::SP_MediaStop, true,
     [](TFormKRQ& j) { j.DefineMovimentoAutomatico(2); }},
    // The read-only switch: the rules enable it with a database open, but nothing here makes the data read-only,
    // so it is never built (it stays disabled) and shows the ticked state of its picture.
    {C::ActReadonly, "Somente leitura", nullptr, semAtalho, semImagem, true, nullptr},
    {C::ActRecalculaRegistroAtual, "Recalcular registro atual", "Recalcula campos tipo equação do registro selecionado",
     semAtalho, QStyle::SP_BrowserReload, false, [](TFormKRQ& j) { j.equacoes_->ActRecalculaRegistroAtualExecute(); }},
    {C::ActRecalculaTodosRegistros, "Recalcular todos os registros",
     "Recalcular campos equação de todo o banco de dados", semAtalho, QStyle::SP_BrowserReload, false,
     [](TFormKRQ& j) { j.equacoes_->ActRecalculaTodosRegistrosExecute(); }},
    {C::ActExportaDados, "Exportar dados", "Grava dados e campos visíveis em arquivos de outros programas", semAtalho,
     QStyle::SP_DriveNetIcon, false, [](TFormKRQ& j) { j.exportacoes_->ActExportaDadosExecute(); }},
    // The print button of the window: what it prints follows the page. Its picture is drawn (the style has none).
    {C::ActImprimir, "Imprimir relatório", "Botão para impressão dos dados ", Qt::CTRL | Qt::Key_P, semImagem, false,
     [](TFormKRQ& j) { j.ActImprimirExecute(); }},
    {C::ActlarguraColuna, "Alterar largura da coluna", "Permite ajustar a largura da coluna selecionada", semAtalho,
     semImagem, false, [](TFormKRQ& j) { j.colunasDaGrade_->ActlarguraColunaExecute(); }},
    {C::ActMargemTopoEdit, "Selecionar altura da margem (em mm)",
     "Permite definir altura em mm da margem acima da planilha", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->ActMargemTopoEditExecute(); }},
    {C::ActMargemTopoOcultar, "Retirar margem superior", "Coloca a margem acima da planilha com altura mínima",
     semAtalho, semImagem, false, [](TFormKRQ& j) { j.margens_->DefineMargemAcima(MargemMinima, true); }},
    {C::ActMargemEsqEdit, "Selecionar largura da margem (em mm)",
     "Permite definir largura em mm da margem à esquerda da planilha", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->ActMargemEsqEditExecute(); }},
    {C::ActMargemEsqOcultar, "Retirar margem esquerda", "Coloca a margem à esquerda da planilha com largura mínima",
     semAtalho, semImagem, false, [](TFormKRQ& j) { j.margens_->DefineMargemEsquerda(MargemMinima, true); }},
    {C::ActMargemCentralizar, "Centralizar planilha na tela",
     "Ajustar a margem esquerda para que a planilha fique no centro da tela", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->ActMargemCentralizarExecute(); }},
    {C::ActMargemEsqFichasEdit, "Selecionar largura da margem (em mm)",
     "Permite definir largura em mm da margem à esquerda dos campos", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->ActMargemEsqFichasEditExecute(); }},
    {C::ActMargemEsqFichasOcultar, "Retirar margem esquerda",
     "Coloca a margem à esquerda da planilha com largura mínima", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->DefineMargemFichas(MargemMinima, false); }},
    {C::ActMargemFichasCentralizar, "Centralizar campos na tela",
     "Ajustar a margem esquerda para que os campos fiquem no centro da tela", semAtalho, semImagem, false,
     [](TFormKRQ& j) { j.margens_->ActMargemFichasCentralizarExecute(); }},
};

namespace {

// The print button's picture: the style has none for printing, so the window draws a small printer.
QIcon iconeDeImpressora() {
    QPixmap img(16, 16);
    // A new pixmap's contents are undefined until it is filled; without this the icon could show
    // arbitrary pixels around the drawing.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5); // the sheet going in
    p.setBrush(QColor(0x90, 0x90, 0x98));
    // The order of the three boxes makes the picture. An outlined drawRect reaches one pixel past
    // its size, so the first sheet covers y 1 to 6 and the body, y 6 to 12, is painted over its
    // lower edge, while the last sheet, y 10 to 15, is painted over the body and still fits the 16
    // pixels.
    p.drawRect(1, 6, 13, 6); // the body
    p.setBrush(Qt::white);
    p.drawRect(4, 10, 7, 5); // the sheet coming out
    p.setPen(QColor(0x20, 0xa0, 0x20));
    // A green dot on the body, clear of the lower sheet, which spans x 4 to 11.
    p.drawPoint(12, 8);
    return QIcon(img);
}

// The read-only switch's two pictures: a padlock shut while it is ticked, open otherwise.
QIcon iconeDeCadeado(bool fechado) {
    QPixmap img(16, 16);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    p.setBrush(Qt::NoBrush);
    // The shackle: closed into the body, or lifted to one side.
    p.drawArc(QRectF(fechado ? 4.5 : 7.5, 1.5, 7, 8), 0, 180 * 16);
    // The arc covers the upper half of its box (angles count in sixteenths of a degree, so 180 *
    // 16 is half a turn) and ends at y 5.5, the middle of 1.5 to 9.5, where both legs start. Shut,
    // the left leg goes down to 8, past the body's top at 7.5; open, it stops at 6.5 and leaves a
    // gap.
    p.drawLine(QPointF(fechado ? 4.5 : 7.5, 5.5), QPointF(fechado ? 4.5 : 7.5, fechado ? 8 : 6.5));
    // The x is the left of the arc's box plus its width of 7: 4.5 gives 11.5 when shut, and 7.5
    // gives 14.5 when open. Both pictures bring this leg down to y 8.
    p.drawLine(QPointF(fechado ? 11.5 : 14.5, 5.5), QPointF(fechado ? 11.5 : 14.5, 8));
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.setBrush(fechado ? QColor(0xd0, 0xa0, 0x20) : QColor(0xa0, 0xa0, 0xa8));
    // Drawn last, so that the filled body covers the end of a leg that runs below its top edge.
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
    return QIcon(img);
}

QWidget* painel(QWidget* pai, const char* nome) {
    // The parent owns the panel, so callers keep the pointer for use and not to free it. The name
    // is what a search by object name finds the panel by.
    auto* w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A layout of the window's panels: no margins of its own.
template <class L> L* disposicao(QWidget* pai) {
    // Building the layout on the panel installs it there, so this is for a panel that has none
    // yet: Qt refuses a second layout on the same widget. The zero margins replace the style's
    // default ones, which would add up from a panel to the panels nested in it.
    auto* l = new L(pai);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// The upper row holds some thirty buttons beside the clock: at the pictures' own size they fit a screen 1280
// pixels wide without folding into the tool bars' extension menus.
const QSize IconesDaBarraSuperior(16, 16);

// A button of the upper tool bars: its command, its name and its drop-down. A row without a command is a
// separator of that name.
struct TBotaoDaBarra {
    // Empty makes the row a separator. poeBotoes tests this before it looks at Menu, so a
    // separator's Menu has no effect.
    std::optional<tComandoKRQ> Comando;
    const char* Nome;
    // Null leaves a plain button. The menus are children of the window made by criaMenus, which
    // has to run before the bars are built, because the rows copy these pointers as they are at
    // that moment.
    QMenu* Menu;
};

// acoes: the window's commands' actions, by command.
template <std::size_t N>
void poeBotoes(const std::array<QAction*, NumeroDeComandosKRQ>& acoes, QToolBar* barra,
               const TBotaoDaBarra (&botoes)[N]) {
    for (const TBotaoDaBarra& b : botoes) {
        if (!b.Comando) {
            // A separator has no command to be known by, so its action gets the row's name;
            // criaBarraSuperior finds the separators it registers by it. A row with an empty name
            // gives a separator which that search passes over.
            barra->addSeparator()->setObjectName(QLatin1String(b.Nome));
            continue;
        }
        QAction* a = acoes[size_t(*b.Comando)];
        barra->addAction(a);
        // A tool bar makes a QToolButton for a plain QAction, and criaAcoes makes no other kind,
        // so the cast gives a button; an action that brings its own widget could give null here.
        // The button comes into being when the action is added to the bar, hence the order.
        auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(a));
        botao->setObjectName(QLatin1String(b.Nome));
        DefineMenuDoBotao(botao, b.Menu);
    }
}

} // namespace

void DefineMenuDoBotao(QToolButton* botao, QMenu* menu) {
    // The drop-down is the button's, never its command's: a command that carries a menu turns into a sub-menu
    // wherever a menu holds it, and could no longer be chosen there.
    botao->setMenu(menu);
    // With a menu the button is split: its main part runs the command and the arrow beside it
    // opens the menu. Without one it has the mode Qt gives a new button. The button does not take
    // ownership of the menu.
    botao->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

// The id is the index. The answer is valid from the end of criaAcoes on, which fills the array; in
// the constructor the menus, the bars and the parts that are handed actions come after it.
QAction* TFormKRQ::acao(tComandoKRQ c) const { return acoes_[size_t(c)]; }

bool TFormKRQ::AcaoConstruida(tComandoKRQ c) {
    // Checked while compiling, and done inside a member because the table belongs to the class. It
    // is what the direct index in the next line rests on.
    static_assert(definicoesNaOrdem(definicoes));
    return definicoes[size_t(c)].Executa != nullptr;
}

// Makes one action for each row of definicoes, owned by the window, and files it in acoes_ under
// its id. The menus and tool bars are then filled with these same objects, so a state that
// aplicaEstado sets once shows wherever the command appears.
void TFormKRQ::criaAcoes() {
    for (const TDefinicaoDeComando& d : definicoes) {
        const QString legenda = QString::fromUtf8(d.Legenda);
        auto* a = new QAction(legenda, this);
        a->setObjectName(NomeDoComando(d.Id));
        if (d.Atalho != semAtalho) a->setShortcut(QKeySequence(d.Atalho));
        LigaAtalhosDoTecladoNumerico(a);
        // The status bar shows the hint as it stands: an accelerator mark is no part of it.
        a->setStatusTip(QString(legenda).remove(QLatin1Char('&')).trimmed());
        if (d.Dica) a->setToolTip(QString::fromUtf8(d.Dica));
        if (d.Imagem != semImagem) a->setIcon(style()->standardIcon(d.Imagem));
        a->setCheckable(d.Marcavel);
        // Just the starting state: the rules set it again at their first pass, and aplicaEstado
        // keeps a command without a handler disabled there too.
        a->setEnabled(d.Executa != nullptr);
        // The commands' states follow at once, as the idle moment after a command gives them: a key pressed right
        // after this command finds the command it enabled (Ctrl+F3 after F3) enabled.
        if (d.Executa)
            connect(a, &QAction::triggered, this, [this, executa = d.Executa] {
                // The function pointer is copied into the connection, so the call does not depend
                // on the loop variable, which is gone by then. The rules come after the handler
                // because they have to see the state it leaves.
                executa(*this);
                // The handler may have begun to close the window, as the exit command does; the
                // state must then no longer be gathered from controls and data on their way out.
                if (!fechando_) aplicaRegras();
            });
        acoes_[size_t(d.Id)] = a;
    }
    // Set after the loop, since the row is marked semImagem and the loop gives it no picture.
    acao(tComandoKRQ::ActImprimir)->setIcon(iconeDeImpressora());
    QAction* somenteLeitura = acao(tComandoKRQ::ActReadonly);
    connect(somenteLeitura, &QAction::toggled, somenteLeitura,
            [somenteLeitura](bool marcado) { somenteLeitura->setIcon(iconeDeCadeado(marcado)); });
    somenteLeitura->setIcon(iconeDeCadeado(false));
    // Ticked after the connection is made, so that the toggled signal runs and swaps the open
    // padlock set just above for the shut one. The loop has already made the action checkable; on
    // one that is not, setChecked would send no signal.
    somenteLeitura->setChecked(true);
    // Ctrl+L repeats the record search forwards once there is one, else opens it.
    auto* localizar = new QAction(this);
    // Made outside the table, so it has no id, no place in acoes_ and no rule: aplicaEstado does
    // not touch it, and ActLocalizarExecute decides by itself what the key means.
    localizar->setObjectName(QStringLiteral("ActLocalizar"));
    localizar->setShortcut(Qt::CTRL | Qt::Key_L);
    localizar->setToolTip(QStringLiteral("Permite localizar palavras ou expressões"));
    // A shortcut works through a widget that holds its action. No menu or bar is given this one,
    // so the window itself holds it; without this line the key would do nothing.
    addAction(localizar);
    connect(localizar, &QAction::triggered, this, [this] { ActLocalizarExecute(); });
}

// Chooses the search by the page in front: the report page gets the text search, while the grid
// and the record sheets get the search among the records.
void TFormKRQ::ActLocalizarExecute() {
    if (PageControlPrincipal->currentIndex() == pgRelatorio)
        ActLocalizarNoRelatorio(); // the report's text search
    else
        localizacao_->Localiza();
}

// Fills the menu bar and makes the drop-downs that criaBarraSuperior hangs on its buttons, which
// is why it runs between criaAcoes and criaLayout. The rows hold ids that acao turns into the
// actions; a command listed twice, such as ActExcluiRegistro under Editar and under Dados, is one
// action with one state.
void TFormKRQ::criaMenus() {
    using enum tComandoKRQ;
    // A menu's rows: a command, or a separator.
    using Linha = std::optional<tComandoKRQ>;
    // Converts to an empty Linha, so it can stand among the ids in a braced list; adiciona tells
    // it from a command by the missing value.
    constexpr std::nullopt_t separador = std::nullopt;
    // QMainWindow makes the bar at the first call and owns it.
    MainMenuKRQ = menuBar();
    MainMenuKRQ->setObjectName(QStringLiteral("MainMenuKRQ"));
    // Appends to what the menu already holds, so the rows of one menu can be split around a
    // sub-menu, as is done for bancos and editar. The order of the calls is the order on the
    // screen.
    auto adiciona = [this](QMenu* m, std::initializer_list<Linha> linhas) {
        for (const Linha& l : linhas) {
            if (!l)
                m->addSeparator();
            else
                m->addAction(acao(*l));
        }
    };
    auto submenu = [](QMenu* m, const QString& titulo) {
        QMenu* s = m->addMenu(titulo);
        // The name goes on the entry and not on the menu, because the entry is the object the
        // parent menu holds and the one a rule hides.
        s->menuAction()->setObjectName(titulo);
        return s;
    };

    QMenu* bancos = MainMenuKRQ->addMenu(QStringLiteral("    &Bancos de dados   "));
    adiciona(bancos, {ActAbrirBD, ActFecharBandoDeDados, separador, ActDatabaseInfo, ActClonarBancodeDados, separador});
    QMenu* backup = submenu(bancos, QStringLiteral("Gravar ou restaurar cópia de segurança (\"Backup\")"));
    adiciona(backup, {ActGravarBackup, ActRestauraBackup});
    adiciona(bancos, {separador, ActExportaOrvan, ActGravaArquivoOrvan, ActExportaPlanilhaTXT, ActExportaFichaTXT,
                      separador, ActSair});

    QMenu* editar = MainMenuKRQ->addMenu(QStringLiteral("    Editar    "));
    adiciona(editar, {ActCancelaAlteracoes, ActUndoWPT, ActRedoWPT, separador, ActSelecionarTudo, ActCopiar, ActColar,
                      ActCut, Actlimpar, separador});
    QMenu* inteiro = submenu(editar, NomeDaParte(tParteKRQ::MenuRegistroInteiro));
    // Registers the entry so that aplicaEstado can show or hide the whole sub-menu through it.
    // Hiding the entry leaves the visibility of the commands inside as it was, so they can still
    // appear elsewhere.
    registraParte(tParteKRQ::MenuRegistroInteiro, inteiro->menuAction());
    adiciona(inteiro, {ActCopiarRegistro, ActColarRegistroSelecionado, ActColarNovoRegistro, ActCortarRegistro});
    adiciona(editar, {ActExcluiRegistro, separador, ActLocalizaTexto, ActLocalizaTextoAdiante, ActLocalizaTextoAnterior,
                      ActLocalizaRegistro, ActLocalizaRegistroAdiante, ActLocalizaRegistroAnterior});

    QMenu* dados = MainMenuKRQ->addMenu(QStringLiteral("    Dados      "));
    QMenu* coluna = submenu(dados, QStringLiteral("Coluna (campo)"));
    adiciona(coluna, {ActMostraTodasColunas, ActOcultaCampo, ActSelecionaCamposVisiveis});
    QMenu* registro = submenu(dados, QStringLiteral("Registro ( ficha )"));
    adiciona(registro,
             {ActMostraTodosRegistros, ActOcultaRegistro, ActNovoRegistro, ActExcluiRegistro, ActSelecionaRegistros});
    QMenu* ordenar = submenu(dados, QStringLiteral("Ordenar registros (fichas)"));
    adiciona(ordenar, {ActOrdenaChavePrimaria, ActOrdenaSimplesCrescente, ActOrdenaSimplesDecrescente, ActOrdenaDados,
                       ActCancelaOrdenacao});
    adiciona(dados, {separador, ActTabelasDeVariaveis, separador, ActLocalizaRegistro, ActLocalizaRegistroAdiante,
                     ActLocalizaRegistroAnterior, separador, AcGravarDados});

    // Built without the submenu helper, which adds to a QMenu and not to the menu bar. The same
    // text serves as title and as object name, and registering the entry lets a rule take the menu
    // off the bar.
    QMenu* zoom = MainMenuKRQ->addMenu(NomeDaParte(tParteKRQ::MenuZoom));
    zoom->menuAction()->setObjectName(NomeDaParte(tParteKRQ::MenuZoom));
    registraParte(tParteKRQ::MenuZoom, zoom->menuAction());
    adiciona(zoom, {ActMaisZoom, ActMenosZoom, ActSetZoom100, ActSetZoomLargPag, ActSetZoomPag});

    QMenu* layout = MainMenuKRQ->addMenu(QStringLiteral("     Layout     "));
    adiciona(layout, {ActConfiguraLayOut, separador, ActAlignEsquerda, ActAlignCentro, ActAlignDireita, separador,
                      ActUsarFontesNaPlanilha, separador, ActAjustarLarguraDaColunaSelecionada, ActAjustarLargurasAuto,
                      ActNaoAjustarLargAuto});

    QMenu* relatorio = MainMenuKRQ->addMenu(QStringLiteral("     Relatório     "));
    adiciona(relatorio, {ItemVisualizarRelFichas, ItemVisualizarRelTabelas, ActUpdaterelatorio, separador,
                         ActImprimeTabela, ActImprimirFichaAtual, ActImprimeFichas, ActImprimeFichaEmBranco, separador,
                         ActExportaTabelaWord, ActExportaFichasWord, separador, ActionConfiguraRelatorio,
                         ActConfiguraCabecalhoERodape, ActReguaRelatorio, separador, ActConfiguraImpressora});

    QMenu* krq = MainMenuKRQ->addMenu(QStringLiteral("    K.R.Q. Vivo    "));
    adiciona(krq, {ActAtivaOrvan, ActAtivaQLM, separador, ActSobreKRQ, ActSobreaZuno, separador, ActAtualizar});

    // The drop-downs of the upper tool bars' buttons, each the rest of its button's family of commands.
    auto suspenso = [this, &adiciona](const char* nome, std::initializer_list<Linha> linhas) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(nome));
        adiciona(m, linhas);
        return m;
    };
    PopMenuCopy = suspenso("PopMenuCopy", {ActCopiar, ActDemoCopiarRegistro, ActCortarRegistro});
    PopupMenuPaste = suspenso("PopupMenuPaste", {ActColar, ActDemoColarRegistroSelecionado, ActDemoColarNovoRegistro});
    PopupMenuExport =
        suspenso("PopupMenuExport", {ActExportaOrvan, separador, ActGravaArquivoOrvan, ActExportaTabelaWord,
                                     ActExportaPlanilhaTXT, separador, ActExportaFichasWord, ActExportaFichaTXT});
    PopRelatorio =
        suspenso("PopRelatorio", {ActionConfiguraRelatorio, ActConfiguraCabecalhoERodape, ActReguaRelatorio});
    PopupMenuImpressao = suspenso("PopupMenuImpressao",
                                  {ActImprimeFichas, ActImprimeTabela, ActImprimirFichaAtual, ActImprimeFichaEmBranco});

    // Left empty here: the list object made next gets the menu by reference, and an entry chosen
    // from it goes to PopSelecionaBancoRecente. Both are children of the window, and the menu must
    // exist before criaBarraSuperior gives it to the open button.
    PopBancosRecentes = new QMenu(this);
    PopBancosRecentes->setObjectName(QStringLiteral("PopBancosRecentes"));
    bancosRecentes_ = new TBancosRecentesDoKRQ(
        *PopBancosRecentes, [this](const QString& entrada) { PopSelecionaBancoRecente(entrada); }, this);
}

// Stacks three rows in the central widget: the upper bar, the middle row with the command panel
// and the pages, and the status bar. The helpers make their panels and leave the placing to this
// method, so the order of the addWidget calls is the order from top to bottom and, in the middle
// row, from left to right.
void TFormKRQ::criaLayout() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* v = disposicao<QVBoxLayout>(central);
    v->setSpacing(0);

    criaBarraSuperior(central);
    // The helper called just before sets the member that is placed here. The same pairing holds
    // for the three helpers that follow, so a helper and its addWidget have to stay in this order.
    v->addWidget(PanelSuperior);

    auto* meio = new QWidget(central);
    auto* hm = disposicao<QHBoxLayout>(meio);
    hm->setSpacing(0);
    criaPainelDeComandos(meio);
    hm->addWidget(PanelComandosEsq);

    criaPaginas(meio);
    // The stretch of 1 gives the pages the width left beside the command panel, whose own width is
    // fixed. The stretch in the next line does the same for the height left between the two bars.
    hm->addWidget(PainelDesktop, 1);
    v->addWidget(meio, 1);

    // A bar of the program's own kind laid out in the central widget, and not the one QMainWindow
    // offers. Qt's status tips therefore do not reach it by themselves: eventFilter writes them
    // into panel 0.
    criaBarraDeEstado(central);
    v->addWidget(StatusBar);
    StatusBar->installEventFilter(this);
}

// The upper row: the database's name and commands, the report's, the alignment, the system's and the clock.
void TFormKRQ::criaBarraSuperior(QWidget* central) {
    PanelSuperior = painel(central, "PanelSuperior");
    auto* hs = new QHBoxLayout(PanelSuperior);
    hs->setContentsMargins(4, 2, 4, 2);
    PanelIdBancoDeDados = painel(PanelSuperior, "PanelIdBancoDeDados");
    auto* hid = disposicao<QHBoxLayout>(PanelIdBancoDeDados);
    // More than a caption: nomeDoBancoAberto reads the name back from this label, so whatever is
    // written here counts as the open database's name. It starts with the text that stands for no
    // database.
    LNomebancoDeDados = Rotulo(PanelIdBancoDeDados, NenhumBancoDeDados, "LNomebancoDeDados");
    QFont f = LNomebancoDeDados->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LNomebancoDeDados->setFont(f);
    LNomebancoDeDados->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches for the mouse button released over the
    // name and opens a database then; the hand cursor set above announces it.
    LNomebancoDeDados->installEventFilter(this);
    hid->addWidget(LNomebancoDeDados);
    // The database's own commands, each button with its command's picture; a button with a drop-down runs its
    // command when pressed and offers the rest of the command's family beside it.
    ToolBarArquivo = new QToolBar(PanelIdBancoDeDados);
    ToolBarArquivo->setObjectName(QStringLiteral("ToolBarArquivo"));
    ToolBarArquivo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBarArquivo->setIconSize(IconesDaBarraSuperior);
    using C = tComandoKRQ;
    // The order of the rows is the order of the buttons. The separators with a name are registered
    // below, so the rules can hide them along with the buttons they divide; a row with an empty
    // name is a fixed divider.
    const TBotaoDaBarra botoesDoArquivo[] = {
        {C::ActDatabaseInfo, "BtnInfoDados", nullptr},
        {C::ActAbrirBD, "ToolButtonAbrir", PopBancosRecentes},
        {C::ActFecharBandoDeDados, "ToolButtonFechar", nullptr},
        {std::nullopt, "", nullptr},
        {C::ActCopiar, "ToolButtonCopiar", PopMenuCopy},
        {C::ActColar, "ToolButtonColar", PopupMenuPaste},
        {std::nullopt, "SeparadorUndoRedo", nullptr},
        {C::ActUndoWPT, "ToolButtonDesfazer", nullptr},
        {C::ActRedoWPT, "ToolButtonRefazer", nullptr},
        {std::nullopt, "SeparadorPostRegistro", nullptr},
        {C::AcGravarDados, "TollBtnPost", nullptr},
        {C::ActCancelaAlteracoes, "TollBtnRestaurarRegistro", nullptr},
        {std::nullopt, "", nullptr},
        {C::ActExportaDados, "ToolButtonExportar", PopupMenuExport},
        {C::ActTabelasDeVariaveis, "ToolButtonTabelas", nullptr},
    };
    poeBotoes(acoes_, ToolBarArquivo, botoesDoArquivo);
    // poeBotoes returns nothing, so the two separators are looked up again by the names it gave
    // them. Renaming one in the table without changing it here would leave its part with no
    // object, and a rule for it would have no effect.
    for (QAction* a : ToolBarArquivo->actions()) {
        if (a->objectName() == QLatin1String("SeparadorUndoRedo")) registraParte(tParteKRQ::SeparadorUndoRedo, a);
        if (a->objectName() == QLatin1String("SeparadorPostRegistro"))
            registraParte(tParteKRQ::SeparadorPostRegistro, a);
    }
    // The part is this one button and not its command: a rule can then hide or disable the button
    // while the entry in the Editar menu follows the command's own state.
    registraParte(tParteKRQ::TollBtnRestaurarRegistro, ToolBarArquivo->widgetForAction(acao(C::ActCancelaAlteracoes)));
    hid->addWidget(ToolBarArquivo);
    hs->addWidget(PanelIdBancoDeDados);

    PanelBtnRelatorio = painel(PanelSuperior, "PanelBtnRelatorio");
    auto* hr = disposicao<QHBoxLayout>(PanelBtnRelatorio);
    auto botao = [this](QWidget* pai, const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(pai);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        // The contrast buttons are no commands of the table, so the loop over the commands does
        // not reach them. They start disabled, and the rules change them through the parts
        // registered below.
        b->setEnabled(false);
        return b;
    };
    auto* contraste = painel(PanelBtnRelatorio, "PanelContraste");
    registraParte(tParteKRQ::PanelContraste, contraste);
    auto* hc = disposicao<QHBoxLayout>(contraste);
    QLabel* labelContraste = Rotulo(contraste, QStringLiteral("Contraste das\nlinhas da planilha"), "LabelContraste");
    registraParte(tParteKRQ::LabelContraste, labelContraste);
    hc->addWidget(labelContraste);
    BtnContrasteUp = botao(contraste, "BtnContrasteUp", QStringLiteral("+"),
                           QStringLiteral("Aumenta o contraste de cores entre linhas (zebra) da tabela, para facilitar "
                                          "leitura"));
    btnContrasteDn = botao(contraste, "btnContrasteDn", QStringLiteral("-"), QString());
    BtnClearContrast = botao(contraste, "BtnClearContrast", QStringLiteral("0"), QString());
    for (QToolButton* b : {BtnContrasteUp, btnContrasteDn, BtnClearContrast}) hc->addWidget(b);
    registraParte(tParteKRQ::BtnContrasteUp, BtnContrasteUp);
    registraParte(tParteKRQ::btnContrasteDn, btnContrasteDn);
    registraParte(tParteKRQ::BtnClearContrast, BtnClearContrast);
    hr->addWidget(contraste);
    auto* relatorio = new QToolBar(PanelBtnRelatorio);
    relatorio->setObjectName(QStringLiteral("ToolBarRelatorio"));
    relatorio->setToolButtonStyle(Qt::ToolButtonIconOnly);
    relatorio->setIconSize(IconesDaBarraSuperior);
    const TBotaoDaBarra botoesDoRelatorio[] = {
        {C::ActUsarFontesNaPlanilha, "ToolButtonUsarFontesEspeciais", nullptr},
        {C::ActConfiguraLayOut, "ToolButtonAspecto", nullptr},
        {C::ActionConfiguraRelatorio, "ToolButtonConfiguraRelatorio", PopRelatorio},
        {C::ActImprimir, "ToolButtonImprimir", PopupMenuImpressao},
    };
    poeBotoes(acoes_, relatorio, botoesDoRelatorio);
    hr->addWidget(relatorio);
    // The report page's own export button: its command follows the report's mode (AjustaBarraSuperior).
    ToolButtonExport = new QToolButton(PanelBtnRelatorio);
    ToolButtonExport->setObjectName(QStringLiteral("ToolButtonExport"));
    ToolButtonExport->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolButtonExport->setAutoRaise(true);
    ToolButtonExport->setIconSize(IconesDaBarraSuperior);
    // Starts hidden and without a command. It is registered as a part, so a rule can bring it into
    // view.
    ToolButtonExport->hide();
    registraParte(tParteKRQ::ToolButtonExport, ToolButtonExport);
    hr->addWidget(ToolButtonExport);
    hs->addWidget(PanelBtnRelatorio);

    auto* alinhamento = new QToolBar(PanelSuperior);
    alinhamento->setObjectName(QStringLiteral("PanelAlinhamento"));
    alinhamento->setToolButtonStyle(Qt::ToolButtonIconOnly);
    alinhamento->setIconSize(IconesDaBarraSuperior);
    // None of the three has a drop-down, so the actions are added directly and poeBotoes is not
    // needed. The bar is registered as one part, so a rule can show or hide the three together.
    for (C c : {C::ActAlignEsquerda, C::ActAlignCentro, C::ActAlignDireita}) alinhamento->addAction(acao(c));
    registraParte(tParteKRQ::PanelAlinhamento, alinhamento);
    hs->addWidget(alinhamento);
    // The stretch takes the spare width here, which keeps the system buttons, the clock and the
    // exit button at the right edge however wide the window is.
    hs->addStretch(1);

    auto* sistema = new QToolBar(PanelSuperior);
    sistema->setObjectName(QStringLiteral("PanelSistema"));
    sistema->setToolButtonStyle(Qt::ToolButtonIconOnly);
    sistema->setIconSize(IconesDaBarraSuperior);
    for (C c : {C::ActAtivaQLM, C::ActAtivaOrvan, C::ActSobreKRQ, C::ActSobreaZuno}) sistema->addAction(acao(c));
    hs->addWidget(sistema);
    // The date and the hour stay empty until the clock writes them; the constructor asks it to
    // show the time as soon as it is made.
    LabelData = Rotulo(PanelSuperior, QString(), "LabelData");
    LabelHora = Rotulo(PanelSuperior, QString(), "LabelHora");
    LabelPontos = Rotulo(PanelSuperior, QStringLiteral(":"), "LabelPontos");
    QFont fh = LabelHora->font();
    fh.setPointSize(fh.pointSize() + 4);
    fh.setBold(true);
    LabelHora->setFont(fh);
    // The colon gets the hour's font, or it would differ in height and weight from the digits it
    // stands between.
    LabelPontos->setFont(fh);
    hs->addWidget(LabelData);
    // The colon blinks over the middle of the hour label.
    auto* relogio = new QWidget(PanelSuperior);
    auto* hh = disposicao<QHBoxLayout>(relogio);
    hh->addWidget(LabelHora);
    // Given the hour label's parent but left out of the layout: the clock places it with move(),
    // from the hour label's own x and y, so both must share a parent, and a layout would put it
    // somewhere else at its next pass. As it comes in after the hour label, it also lies above it.
    LabelPontos->setParent(relogio);
    hs->addWidget(relogio);
    auto* sair = new QToolButton(PanelSuperior);
    sair->setObjectName(QStringLiteral("SBSair"));
    // The button takes its caption, hint, enabled state and trigger from the command, so it needs
    // no handler of its own.
    sair->setDefaultAction(acao(C::ActSair));
    hs->addWidget(sair);
}

// The left command panel: the vertical tool bars and the automatic-advance buttons.
void TFormKRQ::criaPainelDeComandos(QWidget* meio) {
    using C = tComandoKRQ;
    PanelComandosEsq = painel(meio, "PanelComandosEsq");
    // A fixed width, so that the stretch given to the pages takes the rest. The margins of 2 on
    // both sides leave 46 of the 50 pixels for the bars' 20-pixel pictures and the frames around
    // them.
    PanelComandosEsq->setFixedWidth(50);
    auto* ve = new QVBoxLayout(PanelComandosEsq);
    ve->setContentsMargins(2, 2, 2, 2);
    // Makes a vertical bar, puts it below the earlier ones and returns it for the callers that
    // register or keep it. The panel owns the bar, so a result left unused is not lost.
    auto barra = [&](const char* nome, std::initializer_list<C> acoes) {
        auto* t = new QToolBar(PanelComandosEsq);
        t->setObjectName(QLatin1String(nome));
        t->setOrientation(Qt::Vertical);
        t->setIconSize(QSize(20, 20));
        for (C c : acoes) t->addAction(acao(c));
        ve->addWidget(t);
        return t;
    };
    // Registered as one part, so a rule can show or hide the whole bar besides what it says of the
    // single commands in it.
    registraParte(tParteKRQ::ToolBarOcultaMostra,
                  barra("ToolBarOcultaMostra",
                        {C::ActNovoRegistro, C::ActExcluiRegistro, C::ActMostraTodasColunas, C::ActOcultaCampo,
                         C::ActMostraTodosRegistros, C::ActOcultaRegistro, C::ActSelecionaCamposVisiveis}));
    barra("ToolBarRecalculo", {C::ActRecalculaRegistroAtual, C::ActRecalculaTodosRegistros});
    barra("ToolBarOrndenaRegistros",
          {C::ActOrdenaSimplesCrescente, C::ActOrdenaSimplesDecrescente, C::ActOrdenaDados, C::ActOrdenaChavePrimaria});
    barraDeLocalizacao_ =
        barra("ToolBar8", {C::ActLocalizaRegistro, C::ActLocalizaRegistroAdiante, C::ActLocalizaRegistroAnterior});
    registraParte(tParteKRQ::ToolBarMovimentaFormulario,
                  barra("ToolBarMovimentaFormulario", {C::ActFormPgUp, C::ActFormUp, C::ActFormPgDn, C::ActFormDn}));
    PanelAutomove = painel(PanelComandosEsq, "PanelAutomove");
    registraParte(tParteKRQ::PanelAutomove, PanelAutomove);
    auto* va = disposicao<QVBoxLayout>(PanelAutomove);
    const std::pair<const char*, C> botoesAvanco[] = {{"BtnAutoMoveDir", C::ActAvancoHorizontal},
                                                      {"BtnAutoMoveDown", C::ActAvancoVertical},
                                                      {"BtnAutoMoveNao", C::ActSemAvanco}};
    for (const auto& [nome, comando] : botoesAvanco) {
        auto* t = new QToolButton(PanelAutomove);
        t->setObjectName(QLatin1String(nome));
        // As default action the command also passes its tick to the button, so the setChecked in
        // aplicaEstado is enough to press or release it.
        t->setDefaultAction(acao(comando));
        t->setToolButtonStyle(Qt::ToolButtonIconOnly);
        t->setAutoRaise(true);
        va->addWidget(t);
    }
    ve->addWidget(PanelAutomove);
    // Keeps the bars together at the top; without it the spare height would be shared out between
    // them.
    ve->addStretch(1);
}

// The three pages (grid, record sheets, report), the message line and the navigation and count row.
void TFormKRQ::criaPaginas(QWidget* meio) {
    using C = tComandoKRQ;
    PainelDesktop = painel(meio, "PainelDesktop");
    // mostraPaginas changes the Window colour in this panel's palette, and a plain child widget
    // does not paint that background unless told to.
    PainelDesktop->setAutoFillBackground(true);
    auto* vd = disposicao<QVBoxLayout>(PainelDesktop);
    vd->setSpacing(0);
    PageControlPrincipal = new QTabWidget(PainelDesktop);
    PageControlPrincipal->setObjectName(QStringLiteral("PageControlPrincipal"));
    TabPlanilha = painel(PageControlPrincipal, "TabPlanilha");
    auto* vp = disposicao<QVBoxLayout>(TabPlanilha);
    PanelGrid = painel(TabPlanilha, "PanelGrid");
    auto* vg = disposicao<QVBoxLayout>(PanelGrid);
    GridDados = new TDBPlanilha(PanelGrid);
    GridDados->setObjectName(QStringLiteral("GridDados"));
    vg->addWidget(GridDados);
    // The column number alone does not name a field, since columns can be hidden, so the field is
    // looked up each time a column is entered. PainelMensagens is made further down; the handler
    // reads the member when the signal comes, with the layout finished.
    connect(GridDados, &TDBPlanilha::ColunaEntrou, this, [this](int coluna) {
        PainelMensagens->setText(GridDados->Dados().ComentarioDoCampo(GridDados->Dados().CampoDaColuna(coluna)));
    });
    // The grid's own Ctrl+V reaches it only while the paste command is disabled, as it is when another program
    // filled the clipboard and the window was not told: the window looks at the clipboard again and pastes.
    connect(GridDados, &TDBPlanilha::AposColar, this, [this] { transferencia_->ActColarExecute(); });
    vp->addWidget(PanelGrid);
    TabFichas = painel(PageControlPrincipal, "TabFichas");
    auto* vf = disposicao<QVBoxLayout>(TabFichas);
    SBAreaDeTrabalho = new QScrollArea(TabFichas);
    SBAreaDeTrabalho->setObjectName(QStringLiteral("SBAreaDeTrabalho"));
    // Made without a parent because setWidget hands it to the scroll area, which owns it from then
    // on. The destructor takes it back in order to free it earlier than the area.
    AreaDasFichas = new QWidget;
    AreaDasFichas->setObjectName(QStringLiteral("AreaDasFichas"));
    // The scroll area leaves its widget's size alone, as widgetResizable is off by default, so the
    // sheet's area needs a size of its own from the start.
    AreaDasFichas->resize(800, 600);
    SBAreaDeTrabalho->setWidget(AreaDasFichas);
    vf->addWidget(SBAreaDeTrabalho);
    TabRelatorio = painel(PageControlPrincipal, "TabRelatorio");
    // The order of the tabs is a contract: EstadoDoKRQ passes currentIndex to the rules as the
    // page, and other methods compare it with pgRelatorio. The report is the third tab, index 2; a
    // tab put in before it would shift that number.
    PageControlPrincipal->addTab(TabPlanilha, QStringLiteral("      Planilha de dados "));
    PageControlPrincipal->addTab(TabFichas, QStringLiteral(" Fichas de dados "));
    PageControlPrincipal->addTab(TabRelatorio, QStringLiteral(" Relatório com dados "));
    vd->addWidget(PageControlPrincipal, 1);
    registraParte(tParteKRQ::PageControlPrincipal, PageControlPrincipal);
    PainelMensagens = Rotulo(PainelDesktop, QString(), "PainelMensagens");
    vd->addWidget(PainelMensagens);
    PanelTabs = painel(PainelDesktop, "PanelTabs");
    auto* ht = new QHBoxLayout(PanelTabs);
    ht->setContentsMargins(4, 1, 4, 1);
    PanelNavegacao = painel(PanelTabs, "PanelNavegacao");
    auto* hn = disposicao<QHBoxLayout>(PanelNavegacao);
    auto* nav = new QToolBar(PanelNavegacao);
    nav->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (C c : {C::ActHome, C::ActUp, C::ActDown, C::ActEnd}) nav->addAction(acao(c));
    hn->addWidget(nav);
    ht->addWidget(PanelNavegacao);
    registraParte(tParteKRQ::PanelNavegacao, PanelNavegacao);
    PanelInfoDados = painel(PanelTabs, "PanelInfoDados");
    auto* hi = disposicao<QHBoxLayout>(PanelInfoDados);
    LQuantosRegistros = Rotulo(PanelInfoDados, QString(), "LQuantosRegistros");
    LContadorDeCampos = Rotulo(PanelInfoDados, QString(), "LContadorDeCampos");
    LQuantosCamposVisiveis = Rotulo(PanelInfoDados, QString(), "LQuantosCamposVisiveis");
    for (QLabel* l : {LQuantosRegistros, LContadorDeCampos, LQuantosCamposVisiveis}) hi->addWidget(l);
    ht->addWidget(PanelInfoDados);
    registraParte(tParteKRQ::PanelInfoDados, PanelInfoDados);
    ht->addStretch(1);
    PanelAutoLargGrid = painel(PanelTabs, "PanelAutoLargGrid");
    registraParte(tParteKRQ::PanelAutoLargGrid, PanelAutoLargGrid);
    // Placed while still empty, at the right end of the row because of the stretch before it.
    // Being registered as a part, it can be shown and hidden by the rules with whatever it comes
    // to hold.
    ht->addWidget(PanelAutoLargGrid);
    vd->addWidget(PanelTabs);
}

void TFormKRQ::criaBarraDeEstado(QWidget* central) {
    StatusBar = new TStatusBar(central);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // Eight panels, numbered 0 to 7. Panel 0 holds the hint and gets its real width in
    // resizeEvent; panel 7, 200 pixels wide, is the one whose click eventFilter answers. Both
    // methods use the numbers, so a panel put in between would have to be followed there.
    for (int w : {300, 150, 47, 42, 42, 90, 20, 200}) StatusBar->AdicionaPainel(w);
    // The function takes the place of the bar's standard drawing, so the panels that need nothing
    // special are handed back to DesenhaPainelPadrao; leaving that out would leave them without
    // their text.
    StatusBar->OnDrawPanel() = [](TStatusBar* b, int i, QPainter& c, const QRect& r) {
        if (i != 0) {
            b->DesenhaPainelPadrao(i, c, r);
            return;
        }
        // The current hint, in blue bold type, whole however narrow the panel.
        QFont f = c.font();
        f.setBold(true);
        c.setPen(Qt::blue);
        // Keeps the text off the panel's edges: a panel of 300 by 20 at (0, 0) leaves a box that
        // starts at (10, 1) and is 288 wide and 18 high.
        DesenhaTextoInteiro(c, r.adjusted(10, 1, -2, -1), b->TextoDoPainel(0), f);
    };
}

// The order of the steps matters: the actions, then the menus that hold them, then the layout
// whose bars use both, then the parts that take references to those controls, and at the end the
// timers and the settings. A step moved up would follow pointers not yet set.
TFormKRQ::TFormKRQ(TContextoDoKRQ& contexto, const QStringList& argumentos, QWidget* pai)
    : QMainWindow(pai), contexto_(contexto), argumentos_(argumentos) {
    setObjectName(QStringLiteral("FormKRQ"));
    // Put in place before the other steps, so that an exception raised while the window is being
    // built can already be led to TrataExcecao.
    tratadorDeExcecao_ = DefineTratadorDeExcecao([this](std::exception_ptr e) { TrataExcecao(e); });
    AbreArquivosConfiguracao(ModuloDoProcessador);
    // The version held in the program must be the executable's own; a difference is reported and start-up goes
    // on. An executable without a version (a test) has nothing to compare.
    if (VersaoKRQ.isEmpty()) PreparaVersoesDosModulos();
    ConfereVersaoDoExecutavel(DecodificaTexto(VersaoKRQ));
    setMinimumSize(640, 200);
    criaAcoes();
    criaMenus();
    criaLayout();
    criaComandosDeRegistros();
    criaEditoresDeCelula();
    // Each part is given the window as the narrow interface it works through, and the data and the
    // controls as references. The pointers are followed here, so GridDados, the actions and the
    // scroll area must have been built by now.
    localizacao_ =
        std::make_unique<TLocalizacaoDoKRQ>(static_cast<IJanelaDaLocalizacao&>(*this), *this, tabelaDados_, DataSource,
                                            visao_, *GridDados, campos_, contexto_.CriteriosDeOrdenacao);
    copias_ =
        std::make_unique<TCopiasDeSegurancaDoKRQ>(static_cast<IJanelaDasCopias&>(*this), tabelaDados_, PastaDosDados);
    equacoes_ = std::make_unique<TEquacoesDoKRQ>(static_cast<IJanelaDasEquacoes&>(*this), *this,
                                                 *acao(tComandoKRQ::ActRecalculaTodosRegistros), tabelaDados_,
                                                 DataSource, campos_, *GridDados, *SBAreaDeTrabalho);
    // The cast hands over the window's own set of controls as a const view: the part can use the
    // widgets but cannot make the window's members point to others.
    margens_ = std::make_unique<TMargensDoKRQ>(*this, static_cast<const TControlesDoKRQ&>(*this), Configuracoes);
    exportacoes_ = std::make_unique<TExportacoesDoKRQ>(static_cast<IJanelaDasExportacoes&>(*this), *this,
                                                       static_cast<const TControlesDoKRQ&>(*this), acoes_, tabelaDados_,
                                                       PastaDosDados, PastaDoOrvan);
    // EstadoDoKRQ asks this part for the contrast without testing the pointer, so no pass of the
    // rules may come before this line. The idle timer, which brings the regular passes, is started
    // at the end for that reason too.
    colunasDaGrade_ = std::make_unique<TColunasDoKRQ>(static_cast<IJanelaDasColunas&>(*this), *this,
                                                      static_cast<const TControlesDoKRQ&>(*this), acoes_, Configuracoes,
                                                      estrutura_, tabelaDados_, DataSource, visao_, colunas_);
    transferencia_ = std::make_unique<TTransferenciaDoKRQ>(static_cast<IJanelaDaTransferencia&>(*this), *GridDados,
                                                           tabelaDados_, DataSource, registros_);
    PreparaMenus();
    criaComandosDaGrade();
    CriaAbaDeRelatorio();
    ligaFichasEEquacoes();
    TimerRelogio = new QTimer(this);
    TimerRelogio->setObjectName(QStringLiteral("TimerRelogio"));
    TimerRelogio->setInterval(1000);
    // The clock connects itself to the timer's timeout while it is being made, so the timer is
    // started after it without losing a tick. Both are children of the window and go with it.
    relogio_ = new TRelogioDoKRQ(*TimerRelogio, *LabelData, *LabelHora, *LabelPontos, this);
    TimerRelogio->start();
    // Shows the time at once; the first tick is still a second away and the labels would be empty
    // until then.
    relogio_->Mostra(QDateTime::currentDateTime());
    // A filter on the application, since a key press goes to whichever widget has the focus and
    // ApplicationActivate goes to qApp itself. From here on eventFilter is called for events all
    // over the program's interface, so it has to stay quick.
    qApp->installEventFilter(this);
    // Comes after the controls and the parts are built and before the idle timer starts, so the
    // first idle pass of the rules finds the settings in place.
    LeConfiguracoes();
    ociosidade_ = new QTimer(this);
    // A change that no command announces, such as a move to another column, shows in the commands'
    // states at the next tick, some 150 milliseconds later at most while the event loop is free.
    ociosidade_->setInterval(150);
    connect(ociosidade_, &QTimer::timeout, this, &TFormKRQ::actionListMainBDUpdate);
    ociosidade_->start();
}

namespace {

// A window destroyed without being closed asks nothing and stores nothing: the editor that still holds the focus
// would store its text as the window takes the focus from it, into a data set already freed by then. From the
// destructor on, the focus changes inside the window reach no one; the filter goes with the window.
class TFocoDaJanelaDestruida : public QObject {
public:
    explicit TFocoDaJanelaDestruida(QWidget& janela) : janela_(janela) {
        // Qt asks the application's filters in the reverse order of their installation, so this
        // one, being the newest, sees a focus event before the earlier ones and can stop it.
        qApp->installEventFilter(this);
        // The filter has no parent and is its own owner: it deletes itself when the window reports
        // its end. qApp is the context of the connection, so the call is not tied to the very
        // object it deletes.
        connect(&janela, &QObject::destroyed, qApp, [this] { delete this; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // False lets the event go on to its receiver, so painting, closing and whatever else is no
        // focus change work as usual.
        if (e->type() != QEvent::FocusOut && e->type() != QEvent::FocusIn) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // True swallows the event for the window and the widgets inside it. A receiver that is not
        // a widget gives a null w, and one in another window fails both tests, so their focus
        // changes go through.
        return w && (w == &janela_ || janela_.isAncestorOf(w));
    }

private:
    QWidget& janela_;
};

} // namespace

// C++ runs this body first, then destroys the members, and after that the base class frees the
// child widgets. Children that refer to members would outlive what they use, so the body frees or
// detaches them: the report page, the record sheets and the grid's data. A new child that refers
// to a member needs the same care.
TFormKRQ::~TFormKRQ() {
    // Comes before the first widget is freed, since freeing the one that has the focus sends the
    // very events it has to stop.
    new TFocoDaJanelaDestruida(*this);
    // The widgets freed below still cause events; left installed, the filter would have them
    // handled by a window already half taken apart.
    qApp->removeEventFilter(this);
    LiberaAbaDeRelatorio();
    // The report page clears its hook in the records' report as it goes: it goes before the report, a member.
    delete std::exchange(AbaRelatorio, nullptr);
    // The installed handler captures this window, so it must not stay in place once the window is
    // gone.
    tratadorDeExcecao_.Restaura();
    // The panels go before the table layer and the store they refer to.
    delete SBAreaDeTrabalho->takeWidget();
    // The area was deleted through the scroll area, so this member still held its old address;
    // cleared, it cannot lead the rest of the destruction to freed memory.
    AreaDasFichas = nullptr;
    // The grid, a child, goes after the records in view, a member, and still lays itself out as it goes.
    GridDados->Dados().DefineConjunto(nullptr);
}

QString TFormKRQ::nomeDoBancoAberto() const { return LNomebancoDeDados->text(); }

// The :: is needed: inside the class the bare name finds this method, which hides the free
// function. The arguments are those the constructor was given.
bool TFormKRQ::BancoDeDadosDoReinicio(QString& nome) const { return ::BancoDeDadosDoReinicio(argumentos_, nome); }

// Takes a snapshot of what the rules look at. AplicaRegrasDoKRQ turns it into the states of the
// items and aplicaEstado puts those into the controls, so a rule that needs a new fact needs it
// filled in here first.
tEstadoDoKRQ TFormKRQ::EstadoDoKRQ() const {
    tEstadoDoKRQ e;
    e.Aberta = TabelaAberta();
    e.Pagina = PageControlPrincipal->currentIndex();
    // With no table open the fields of this block keep the values tEstadoDoKRQ starts with, as the
    // grid has no current field and the data set no state worth asking for.
    if (e.Aberta) {
        const TDBPlanilhaDados& g = GridDados->Dados();
        e.ColunasVisiveis = g.CamposVisiveis();
        // Empty when the current column stands for no field; the alignment is then given as left
        // without asking the grid.
        const QString campo = g.CampoDaColuna(g.ColunaAtual());
        e.CampoMemo = g.TipoDoCampo(campo) == teMemo;
        e.AlinhamentoDoCampo = campo.isEmpty() ? uint8_t(alEsquerda) : g.AlinhamentoDoCampo(campo);
        e.FormatoEspecial = g.UsarFormatoEspecial;
        // Reduces the data set's states to the three the rules know: editing and inserting keep
        // their own, and whatever else it reports counts as navigation.
        e.Estado = DataSource.Estado() == TConjuntoDeDados::Edicao     ? tEstadoDoConjunto::Edicao
                   : DataSource.Estado() == TConjuntoDeDados::Insercao ? tEstadoDoConjunto::Insercao
                                                                       : tEstadoDoConjunto::Navegacao;
        e.ValorEmDigitacao = EdicaoEmCurso();
    }
    e.Contraste = colunasDaGrade_->Contraste();
    // Passed on as a number. The advance commands give DefineMovimentoAutomatico 0 for right, 1
    // for down and 2 for no advance.
    e.Avanco = uint8_t(MovimentoAutomatico);
    // The two locks and the insert mode are the window's own record, flipped by eventFilter at a
    // key press, and are not asked of the keyboard here.
    e.CapsLock = CapsLock;
    e.NumLock = NumLock;
    e.Insercao = InsercaoAtiva;
    e.CriteriosDeLocalizacao = localizacao_ && localizacao_->TemLocalizacao();
    e.RegistroNaAreaDeTransferencia = registros_.RegistroNaAreaDeTransferencia();
    e.TextoNaAreaDeTransferencia = registros_.TextoNaAreaDeTransferencia();
    // Filled in last: it gets the same snapshot, with the page and the database's state already in
    // it, and adds the report's side.
    PreencheEstadoDoRelatorio(e);
    return e;
}

// Appends and does not replace: one part may stand for several objects, and a rule for it then
// applies to them all. Nothing checks for duplicates, so an object is to be registered once.
void TFormKRQ::registraParte(tParteKRQ parte, QObject* objeto) { partes_[size_t(parte)] << objeto; }

// Gives the objects behind an item of the rules: the one action of a command, or the objects
// registered for a part.
QList<QObject*> TFormKRQ::objetosDoItem(const tItemKRQ& item) const {
    if (const auto* c = std::get_if<tComandoKRQ>(&item)) return {acao(*c)};
    QList<QObject*> r;
    // The entries are QPointers, which turn null when their object is freed; those are passed
    // over, so callers get live objects. A part with nothing registered gives an empty list, and a
    // rule for it has no effect.
    for (const QPointer<QObject>& o : partes_[size_t(std::get<tParteKRQ>(item))])
        if (o) r << o.data();
    return r;
}

// Puts the rules' answer into the controls. The fields of an item are optional: one that is not
// set means the rules have no say and the control keeps what it has, which is not the same as a
// field set to false.
void TFormKRQ::aplicaEstado(const tEstadoDosItens& itens) {
    for (int i = 0; i < int(itens.TextosDaBarraDeStatus.size()); ++i) {
        const std::optional<QString>& t = itens.TextosDaBarraDeStatus[size_t(i)];
        // Written when the text differs from the one shown, which spares the bar a needless write
        // at each idle tick. A panel without a value is left alone, whatever text it holds.
        if (t && StatusBar->TextoDoPainel(i) != *t) StatusBar->DefineTextoDoPainel(i, *t);
    }
    for (int i = 0; i < NumeroDeComandosKRQ; ++i) {
        const tEstadoDoItem& s = itens.Comandos[size_t(i)];
        QAction* a = acoes_[size_t(i)];
        // A rule can allow a command but cannot bring one without a handler to life: for
        // ActReadonly, whose handler is null, true && false keeps it disabled.
        if (s.Habilitado) a->setEnabled(*s.Habilitado && AcaoConstruida(tComandoKRQ(i)));
        if (s.Visivel) a->setVisible(*s.Visivel);
        // setChecked sends toggled and not triggered, and the commands' handlers hang on
        // triggered, so setting a tick here runs no command and starts no further pass of the
        // rules. The slot that criaAcoes ties to toggled, on ActReadonly, just changes the
        // picture.
        if (s.Marcado) a->setChecked(*s.Marcado);
    }
    for (int i = 0; i < NumeroDePartesKRQ; ++i) {
        const tEstadoDoItem& s = itens.Partes[size_t(i)];
        // Spares the search for the part's objects when the rules say nothing of it.
        if (!s.Definido()) continue;
        for (QObject* o : objetosDoItem(tParteKRQ(i))) {
            // Panels, bars and buttons take both fields. Registered actions, handled in the other
            // branch, take the visibility alone, so an enabled value given for such a part is
            // dropped.
            if (auto* w = qobject_cast<QWidget*>(o)) {
                if (s.Habilitado) w->setEnabled(*s.Habilitado);
                if (s.Visivel) w->setVisible(*s.Visivel);
            } else if (auto* a = qobject_cast<QAction*>(o)) {
                // A sub-menu's entry or a separator: shown or hidden with its menu or buttons.
                if (s.Visivel) a->setVisible(*s.Visivel);
            }
        }
    }
}

int TFormKRQ::PaginaAtual() const { return PageControlPrincipal->currentIndex(); }

void TFormKRQ::AreaDeTransferenciaMudou() {
    // Applies the rules at once, so the paste commands need not wait for the next idle tick,
    // unless the window has begun to close.
    if (!fechando_) aplicaRegras();
}

// Works in layers of which the later one wins: the rules' states, then the commands without a
// handler forced off, then the commands that need no table forced on, and at the end the two
// commands that start other programs. A new exception has to come after the aplicaEstado call, or
// the rules overwrite it.
void TFormKRQ::aplicaRegras() {
    aplicaEstado(AplicaRegrasDoKRQ(EstadoDoKRQ()));
    // A command not yet there stays disabled whatever the rules would allow.
    for (int i = 0; i < NumeroDeComandosKRQ; ++i)
        if (!AcaoConstruida(tComandoKRQ(i)) && acoes_[size_t(i)]->isEnabled()) acoes_[size_t(i)]->setEnabled(false);
    // The commands that need no open table.
    using C = tComandoKRQ;
    // If the rules have just disabled ActAbrirBD because no table is open, it is enabled again
    // here; otherwise the command could not be used to open the first database.
    for (C c : {C::ActAbrirBD, C::ActSair, C::ActTabelasDeVariaveis, C::ActConfiguraImpressora, C::ActSobreKRQ,
                C::ActSobreaZuno, C::ActAtualizar, C::ActCancelaOrdenacao})
        acao(c)->setEnabled(true);
    // The other programs as they were found at start-up.
    acao(C::ActAtivaOrvan)->setEnabled(orvanExiste_);
    // A plain assignment, which overrides the rules both ways: the command is off when the program
    // was not found, even with a database open, and on when it was found, even without one.
    acao(C::ActAtivaQLM)->setEnabled(qlmExiste_);
}

// The idle timer's slot, where changes made without a command are caught up with: first the
// commands' states, then the report page, then the number of the record.
void TFormKRQ::actionListMainBDUpdate() {
    // The timer can still fire while the window is closing, when the data and the controls are not
    // to be read.
    if (fechando_) return;
    aplicaRegras();
    AtualizaPaginaDoRelatorio();
    // Off the report page the number box shows the current record again (it showed the report's page there).
    if (TabelaAberta() && PageControlPrincipal->currentIndex() != pgRelatorio) MostraNumeroDoRegistro();
}

// Switches between the bare desktop, seen while no database is open, and the pages with the row
// below them. The upper bar and the command panel are not touched, so a database can be opened
// from there in either case.
void TFormKRQ::mostraPaginas(bool aberta) {
    PageControlPrincipal->setVisible(aberta);
    GridDados->setVisible(aberta);
    PanelTabs->setVisible(aberta);
    QPalette p = PainelDesktop->palette();
    // The panel itself stays visible while its contents are hidden, so its background is what the
    // user sees: the palette's shadow tone without a database and the button tone with one.
    p.setColor(QPalette::Window, aberta ? palette().color(QPalette::Button) : palette().color(QPalette::Shadow));
    PainelDesktop->setPalette(p);
}

void TFormKRQ::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // A resize can arrive before criaBarraDeEstado has made the bar, and there are then no panels
    // to size.
    if (!StatusBar) return;
    // Panels 1 to 6 take 150 + 47 + 42 + 42 + 90 + 20 = 391 pixels with the widths they are made
    // with. Panel 7 is left out of the sum, because the 280 taken off below covers its 200 pixels
    // and leaves 80 to spare.
    int outros = 0;
    for (int i = 1; i <= 6; ++i) outros += StatusBar->LarguraDoPainel(i);
    // The hint gets the rest: in a window 1280 pixels wide, 1280 - 391 - 280 = 609. At the minimum
    // width of 640 the sum is -31, which max turns into 0, as a panel cannot have a negative
    // width.
    StatusBar->DefineLarguraDoPainel(0, std::max(0, width() - outros - 280));
}

void TFormKRQ::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // A show event comes again whenever the window is shown after being hidden; the first
    // activation belongs to the first one.
    if (mostrado_) return;
    mostrado_ = true;
    // The first activation runs once the window is up and the message loop turns, whether or not the window
    // manager gives it the focus.
    QTimer::singleShot(0, this, [this] {
        // Tested when the timer fires and not when it is set, as in between the activation may
        // have run by another way or the window may have begun to close. The window is the timer's
        // context, so nothing is called once it is destroyed.
        if (PrimeiraAtivacao && !fechando_) formActivate();
    });
}

void TFormKRQ::changeEvent(QEvent* e) { QMainWindow::changeEvent(e); }

// Serves qApp as well as single controls, so it has to ask which object an event is meant for
// before acting on it. The click on the database's name ends here; the other events are looked at
// and go on to their receiver, as the base class's filter returns false.
bool TFormKRQ::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Keys typed in other windows of the program are let pass, and so are the repeats of a key
        // held down, which would flip the state back and forth. A receiver that is no widget gives
        // a null cast, for which isAncestorOf answers false.
        if ((o == this || isAncestorOf(qobject_cast<QWidget*>(o))) && !k->isAutoRepeat()) {
            // With Shift or Ctrl, the Insert key is the traditional paste or copy and must not
            // switch the insert mode.
            if (k->key() == Qt::Key_Insert && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
                InsercaoAtiva = !InsercaoAtiva;
            if (k->key() == Qt::Key_CapsLock) CapsLock = !CapsLock;
            if (k->key() == Qt::Key_NumLock) NumLock = !NumLock;
        }
    } else if (e->type() == QEvent::ApplicationActivate && o == qApp) {
        // Coming back from another program runs the activation steps again. The return from one of the
        // window's own dialogs does not: a cancelled selection dialog would otherwise come back at once, and the
        // window could never be left without a database.
        if (!PrimeiraAtivacao && !fechando_ && !QApplication::activeModalWidget())
            QTimer::singleShot(0, this, &TFormKRQ::formActivate);
    } else if (e->type() == QEvent::MouseButtonRelease && o == LNomebancoDeDados) {
        ActAbrirBDExecute();
        // Ends the event here. The label has this window as a filter of its own besides the one on
        // qApp, so a release that went on would come round again and ask for a database a second
        // time.
        return true;
    } else if (e->type() == QEvent::MouseButtonRelease && o == StatusBar) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Panel 7 is the last of the eight made in criaBarraDeEstado. The event's position is in
        // the bar's own coordinates, as the bar is its receiver, so it can be compared with the
        // panels directly.
        if (PainelDaBarraDeStatus(m->position().toPoint(), *StatusBar) == 7) ActSobreaZunoExecute();
    } else if (e->type() == QEvent::StatusTip && o == this) {
        // Tips from the menus and tool bars reach the window as events, and their text becomes the
        // hint in panel 0. An empty tip, which Qt sends when the pointer leaves, clears it.
        StatusBar->DefineTextoDoPainel(0, static_cast<QStatusTipEvent*>(e)->tip());
    }
    return QMainWindow::eventFilter(o, e);
}
