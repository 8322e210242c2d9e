#pragma once
// The processor window's commands and the other parts of it that the command rules and the page switch set, each
// by a typed id: a misspelt command is a compile error, never an item quietly left alone. The ids are the
// actions' names; a command that has no action name of its own is named after its handler and keeps its caption
// as the name the window gives its action.
#include <QString>
#include <cstdint>
#include <variant>

enum class tComandoKRQ : uint8_t {
    // the database
    ActAbrirBD,
    ActFecharBandoDeDados,
    ActDatabaseInfo,
    ActClonarBancodeDados, // "Clonar banco de dados (criar cópia com outro nome) "
    ActGravarBackup,
    ActRestauraBackup,
    ActExportaOrvan,
    ActGravaArquivoOrvan,
    ActExportaPlanilhaTXT,
    ActExportaFichaTXT,
    ActSair,
    // editing and searching
    ActCancelaAlteracoes,
    ActUndoWPT,
    ActRedoWPT,
    ActSelecionarTudo,
    ActCopiar, // "Copiar"
    ActColar,
    ActCut,
    Actlimpar,
    ActCopiarRegistro,
    ActColarRegistroSelecionado,
    ActColarNovoRegistro,
    ActCortarRegistro,
    ActDemoCopiarRegistro,
    ActDemoColarRegistroSelecionado,
    ActDemoColarNovoRegistro,
    ActExcluiRegistro,
    ActLocalizaTexto,
    ActLocalizaTextoAdiante,
    ActLocalizaTextoAnterior,
    ActLocalizaRegistro,
    ActLocalizaRegistroAdiante,
    ActLocalizaRegistroAnterior,
    // columns, records and their order
    ActMostraTodasColunas,
    ActOcultaCampo,
    ActSelecionaCamposVisiveis,
    ActMostraTodosRegistros,
    ActOcultaRegistro,
    ActNovoRegistro,
    ActSelecionaRegistros,
    ActOrdenaChavePrimaria,
    ActOrdenaSimplesCrescente,
    ActOrdenaSimplesDecrescente,
    ActOrdenaDados,
    ActCancelaOrdenacao,
    ActTabelasDeVariaveis,
    AcGravarDados,
    // the report's zoom
    ActMaisZoom,
    ActMenosZoom,
    ActSetZoom100,
    ActSetZoomLargPag,
    ActSetZoomPag,
    // the grid's look
    ActConfiguraLayOut,
    ActAlignEsquerda,
    ActAlignCentro,
    ActAlignDireita,
    ActUsarFontesNaPlanilha,
    ActAjustarLarguraDaColunaSelecionada,
    ActAjustarLargurasAuto,
    ActNaoAjustarLargAuto,
    // the report, printing and the Word exports
    ItemVisualizarRelFichas,  // "Visualizar relatório de fichas de dados"
    ItemVisualizarRelTabelas, // "Visualizar relatório de tabela de dados"
    ActUpdaterelatorio,
    ActImprimeTabela,      // "Imprimir &Tabela de dados"
    ActImprimirFichaAtual, // "Imprimir ficha selecionada"
    ActImprimeFichas,      // "Imprimir &Fichas de dados"
    ActImprimeFichaEmBranco,
    ActImprimeRelatorio,  // "Imprimir relatório"
    ActExportaTabelaWord, // "Exportar tabela para arquivo Word"
    ActExportaFichasWord, // "Exportar fichas para arquivo Word"
    ActionConfiguraRelatorio,
    ActConfiguraCabecalhoERodape,
    ActReguaRelatorio,
    ActConfiguraImpressora,
    // the other programs, the about boxes, the update
    ActAtivaOrvan,
    ActAtivaQLM,
    ActSobreKRQ,
    ActSobreaZuno,
    ActAtualizar,
    // moving through the records and the record sheets
    ActHome,
    ActUp,
    ActDown,
    ActEnd,
    ActFormUp,
    ActFormDn,
    ActFormPgUp,
    ActFormPgDn,
    ActInfoPainel,
    ActAvancoHorizontal,
    ActAvancoVertical,
    ActSemAvanco,
    ActReadonly,
    ActRecalculaRegistroAtual,
    ActRecalculaTodosRegistros,
    ActExportaDados,
    ActImprimir,
    // the grid page's column width and margins
    ActlarguraColuna,
    ActMargemTopoEdit,
    ActMargemTopoOcultar,
    ActMargemEsqEdit,
    ActMargemEsqOcultar,
    ActMargemCentralizar,
    ActMargemEsqFichasEdit,
    ActMargemEsqFichasOcultar,
    ActMargemFichasCentralizar,
    Total
};
inline constexpr int NumeroDeComandosKRQ = int(tComandoKRQ::Total);

// The window's parts other than its commands that the rules or the page switch show, hide, enable or name: panels,
// tool bars and buttons, separators, menu entries. A few are named by the tables but not built by this window
// (the report editor's own tool panels, the data menu's entries by their old names): they are set on nothing.
enum class tParteKRQ : uint8_t {
    PageControlPrincipal,
    PanelInfoDados,
    PanelNavegacao,
    PanelAutoLargGrid,
    MenuZoom,            // the main menu's entry "    Zoom    "
    MenuRegistroInteiro, // the sub-menus "Copiar/colar registro inteiro (todos os campos)"
    LabelContraste,
    BtnClearContrast,
    BtnContrasteUp,
    btnContrasteDn,
    PanelContraste,
    ToolButtonExport,
    ToolBarMovimentaFormulario,
    SeparadorPostRegistro,
    TollBtnRestaurarRegistro,
    SeparadorUndoRedo,
    ActQuebraPagina,
    ActJuntaParagrafos,
    PanelPropriedadesFonte,
    PaneFundolComandosEditor,
    ToolBarOcultaMostra,
    BotaoFantasmaOcultaMostra,
    PanelAutomove,
    ItemMneuDados_Campo,
    ItemMneuDados_Registro,
    ItemMenuCopiarColarRegistro,
    PanelAlinhamento,
    TotalDePartes
};
inline constexpr int NumeroDePartesKRQ = int(tParteKRQ::TotalDePartes);

// A command or another part, as the rules and the page tables name an item.
using tItemKRQ = std::variant<tComandoKRQ, tParteKRQ>;

// The name the window gives the command's action or the part's widget (its object name), and the name the probe
// writes for it.
QString NomeDoComando(tComandoKRQ c);
QString NomeDaParte(tParteKRQ p);
QString NomeDoItem(const tItemKRQ& item);
