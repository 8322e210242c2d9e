/*
 * Gives the text name of each command and part of the program from two constant tables. A lookup
 * uses the id's number directly as the row index, with no search, and this holds only because
 * compile-time checks force each table into the order of its enumeration. An item that may be
 * either kind is sent to the table of the kind it holds.
 */
#include "database_processor/core/ComandosDoKRQ.h"

#include <array>

namespace {

template <class Id> struct TNome {
    // Not read by the lookups; it is there so that naOrdem can compare the row's place with its
    // id.
    Id Item;
    // Points to a string literal, so the tables own no memory and can be built at compile time.
    const char* Nome;
};

// A table of names is in the order of its ids and has one row for each, so a lookup is an index.
template <class Id, std::size_t N> constexpr bool naOrdem(const TNome<Id> (&t)[N], int ids) {
    // N is the number of rows written and ids the number the enumeration is said to have. Without
    // this test a table missing its last rows would still be in order, and a lookup of one of
    // those ids would read past its end.
    if (N != std::size_t(ids)) return false;
    // Swapping the first two rows puts id 1 at index 0, and the check fails there. A repeated id
    // fails as well, since it cannot equal two indexes.
    for (std::size_t i = 0; i < N; ++i)
        if (std::size_t(t[i].Item) != i) return false;
    return true;
}

using C = tComandoKRQ;
// A new command needs its row at the same place as in the enumeration, with NumeroDeComandosKRQ
// raised to match. Most rows repeat the identifier, but some hold a caption instead, with its
// accents, ampersand or trailing space. These texts are returned exactly as written, so code that
// compares names has to use the same characters, and tidying a row changes the name.
constexpr TNome<C> nomesDosComandos[] = {
    {C::ActAbrirBD, "ActAbrirBD"},
    {C::ActFecharBandoDeDados, "ActFecharBandoDeDados"},
    {C::ActDatabaseInfo, "ActDatabaseInfo"},
    {C::ActClonarBancodeDados, "Clonar banco de dados (criar cópia com outro nome) "},
    {C::ActGravarBackup, "ActGravarBackup"},
    {C::ActRestauraBackup, "ActRestauraBackup"},
    {C::ActExportaOrvan, "ActExportaOrvan"},
    {C::ActGravaArquivoOrvan, "ActGravaArquivoOrvan"},
    {C::ActExportaPlanilhaTXT, "ActExportaPlanilhaTXT"},
    {C::ActExportaFichaTXT, "ActExportaFichaTXT"},
    {C::ActSair, "ActSair"},
    {C::ActCancelaAlteracoes, "ActCancelaAlteracoes"},
    {C::ActUndoWPT, "ActUndoWPT"},
    {C::ActRedoWPT, "ActRedoWPT"},
    {C::ActSelecionarTudo, "ActSelecionarTudo"},
    {C::ActCopiar, "Copiar"},
    {C::ActColar, "ActColar"},
    {C::ActCut, "ActCut"},
    {C::Actlimpar, "Actlimpar"},
    {C::ActCopiarRegistro, "ActCopiarRegistro"},
    {C::ActColarRegistroSelecionado, "ActColarRegistroSelecionado"},
    {C::ActColarNovoRegistro, "ActColarNovoRegistro"},
    {C::ActCortarRegistro, "ActCortarRegistro"},
    {C::ActDemoCopiarRegistro, "ActDemoCopiarRegistro"},
    {C::ActDemoColarRegistroSelecionado, "ActDemoColarRegistroSelecionado"},
    {C::ActDemoColarNovoRegistro, "ActDemoColarNovoRegistro"},
    {C::ActExcluiRegistro, "ActExcluiRegistro"},
    {C::ActLocalizaTexto, "ActLocalizaTexto"},
    {C::ActLocalizaTextoAdiante, "ActLocalizaTextoAdiante"},
    {C::ActLocalizaTextoAnterior, "ActLocalizaTextoAnterior"},
    {C::ActLocalizaRegistro, "ActLocalizaRegistro"},
    {C::ActLocalizaRegistroAdiante, "ActLocalizaRegistroAdiante"},
    {C::ActLocalizaRegistroAnterior, "ActLocalizaRegistroAnterior"},
    {C::ActMostraTodasColunas, "ActMostraTodasColunas"},
    {C::ActOcultaCampo, "ActOcultaCampo"},
    {C::ActSelecionaCamposVisiveis, "ActSelecionaCamposVisiveis"},
    {C::ActMostraTodosRegistros, "ActMostraTodosRegistros"},
    {C::ActOcultaRegistro, "ActOcultaRegistro"},
    {C::ActNovoRegistro, "ActNovoRegistro"},
    {C::ActSelecionaRegistros, "ActSelecionaRegistros"},
    {C::ActOrdenaChavePrimaria, "ActOrdenaChavePrimaria"},
    {C::ActOrdenaSimplesCrescente, "ActOrdenaSimplesCrescente"},
    {C::ActOrdenaSimplesDecrescente, "ActOrdenaSimplesDecrescente"},
    {C::ActOrdenaDados, "ActOrdenaDados"},
    {C::ActCancelaOrdenacao, "ActCancelaOrdenacao"},
    {C::ActTabelasDeVariaveis, "ActTabelasDeVariaveis"},
    {C::AcGravarDados, "AcGravarDados"},
    {C::ActMaisZoom, "ActMaisZoom"},
    {C::ActMenosZoom, "ActMenosZoom"},
    {C::ActSetZoom100, "ActSetZoom100"},
    {C::ActSetZoomLargPag, "ActSetZoomLargPag"},
    {C::ActSetZoomPag, "ActSetZoomPag"},
    {C::ActConfiguraLayOut, "ActConfiguraLayOut"},
    {C::ActAlignEsquerda, "ActAlignEsquerda"},
    {C::ActAlignCentro, "ActAlignCentro"},
    {C::ActAlignDireita, "ActAlignDireita"},
    {C::ActUsarFontesNaPlanilha, "ActUsarFontesNaPlanilha"},
    {C::ActAjustarLarguraDaColunaSelecionada, "ActAjustarLarguraDaColunaSelecionada"},
    {C::ActAjustarLargurasAuto, "ActAjustarLargurasAuto"},
    {C::ActNaoAjustarLargAuto, "ActNaoAjustarLargAuto"},
    {C::ItemVisualizarRelFichas, "Visualizar relatório de fichas de dados"},
    {C::ItemVisualizarRelTabelas, "Visualizar relatório de tabela de dados"},
    {C::ActUpdaterelatorio, "ActUpdaterelatorio"},
    {C::ActImprimeTabela, "Imprimir &Tabela de dados"},
    {C::ActImprimirFichaAtual, "Imprimir ficha selecionada"},
    {C::ActImprimeFichas, "Imprimir &Fichas de dados"},
    {C::ActImprimeFichaEmBranco, "ActImprimeFichaEmBranco"},
    {C::ActImprimeRelatorio, "Imprimir relatório"},
    {C::ActExportaTabelaWord, "Exportar tabela para arquivo Word"},
    {C::ActExportaFichasWord, "Exportar fichas para arquivo Word"},
    {C::ActionConfiguraRelatorio, "ActionConfiguraRelatorio"},
    {C::ActConfiguraCabecalhoERodape, "ActConfiguraCabecalhoERodape"},
    {C::ActReguaRelatorio, "ActReguaRelatorio"},
    {C::ActConfiguraImpressora, "ActConfiguraImpressora"},
    {C::ActAtivaOrvan, "ActAtivaOrvan"},
    {C::ActAtivaQLM, "ActAtivaQLM"},
    {C::ActSobreKRQ, "ActSobreKRQ"},
    {C::ActSobreaZuno, "ActSobreaZuno"},
    {C::ActAtualizar, "ActAtualizar"},
    {C::ActHome, "ActHome"},
    {C::ActUp, "ActUp"},
    {C::ActDown, "ActDown"},
    {C::ActEnd, "ActEnd"},
    {C::ActFormUp, "ActFormUp"},
    {C::ActFormDn, "ActFormDn"},
    {C::ActFormPgUp, "ActFormPgUp"},
    {C::ActFormPgDn, "ActFormPgDn"},
    {C::ActInfoPainel, "ActInfoPainel"},
    {C::ActAvancoHorizontal, "ActAvancoHorizontal"},
    {C::ActAvancoVertical, "ActAvancoVertical"},
    {C::ActSemAvanco, "ActSemAvanco"},
    {C::ActReadonly, "ActReadonly"},
    {C::ActRecalculaRegistroAtual, "ActRecalculaRegistroAtual"},
    {C::ActRecalculaTodosRegistros, "ActRecalculaTodosRegistros"},
    {C::ActExportaDados, "ActExportaDados"},
    {C::ActImprimir, "ActImprimir"},
    {C::ActlarguraColuna, "ActlarguraColuna"},
    {C::ActMargemTopoEdit, "ActMargemTopoEdit"},
    {C::ActMargemTopoOcultar, "ActMargemTopoOcultar"},
    {C::ActMargemEsqEdit, "ActMargemEsqEdit"},
    {C::ActMargemEsqOcultar, "ActMargemEsqOcultar"},
    {C::ActMargemCentralizar, "ActMargemCentralizar"},
    {C::ActMargemEsqFichasEdit, "ActMargemEsqFichasEdit"},
    {C::ActMargemEsqFichasOcultar, "ActMargemEsqFichasOcultar"},
    {C::ActMargemFichasCentralizar, "ActMargemFichasCentralizar"},
};
// Stops the build when a row is missing, added or out of place. It checks only ids and count: a
// misspelt name still compiles.
static_assert(naOrdem(nomesDosComandos, NumeroDeComandosKRQ));

using P = tParteKRQ;
// Follows the same rules as the command table, with ids of its own: the numbers of both
// enumerations start at 0, so a part's number means something else in the other table. Spaces
// around a caption, as in the zoom menu's, belong to the name.
constexpr TNome<P> nomesDasPartes[] = {
    {P::PageControlPrincipal, "PageControlPrincipal"},
    {P::PanelInfoDados, "PanelInfoDados"},
    {P::PanelNavegacao, "PanelNavegacao"},
    {P::PanelAutoLargGrid, "PanelAutoLargGrid"},
    {P::MenuZoom, "    Zoom    "},
    {P::MenuRegistroInteiro, "Copiar/colar registro inteiro (todos os campos)"},
    {P::LabelContraste, "LabelContraste"},
    {P::BtnClearContrast, "BtnClearContrast"},
    {P::BtnContrasteUp, "BtnContrasteUp"},
    {P::btnContrasteDn, "btnContrasteDn"},
    {P::PanelContraste, "PanelContraste"},
    {P::ToolButtonExport, "ToolButtonExport"},
    {P::ToolBarMovimentaFormulario, "ToolBarMovimentaFormulario"},
    {P::SeparadorPostRegistro, "SeparadorPostRegistro"},
    {P::TollBtnRestaurarRegistro, "TollBtnRestaurarRegistro"},
    {P::SeparadorUndoRedo, "SeparadorUndoRedo"},
    {P::ActQuebraPagina, "ActQuebraPagina"},
    {P::ActJuntaParagrafos, "ActJuntaParagrafos"},
    {P::PanelPropriedadesFonte, "PanelPropriedadesFonte"},
    {P::PaneFundolComandosEditor, "PaneFundolComandosEditor"},
    {P::ToolBarOcultaMostra, "ToolBarOcultaMostra"},
    {P::BotaoFantasmaOcultaMostra, "BotaoFantasmaOcultaMostra"},
    {P::PanelAutomove, "PanelAutomove"},
    {P::ItemMneuDados_Campo, "ItemMneuDados_Campo"},
    {P::ItemMneuDados_Registro, "ItemMneuDados_Registro"},
    {P::ItemMenuCopiarColarRegistro, "ItemMenuCopiarColarRegistro"},
    {P::PanelAlinhamento, "PanelAlinhamento"},
};
// Each table is checked against its own count, so a new part needs its row and a higher
// NumeroDePartesKRQ together.
static_assert(naOrdem(nomesDasPartes, NumeroDePartesKRQ));

} // namespace

// The id is not checked at run time: it must be one of the enumeration's values, since a number
// cast from elsewhere could index outside the table. The literals are decoded as UTF-8, which the
// accented captions depend on, and each call builds a new string.
QString NomeDoComando(tComandoKRQ c) { return QString::fromUtf8(nomesDosComandos[std::size_t(c)].Nome); }

// The same precondition holds here, against the table of parts.
QString NomeDaParte(tParteKRQ p) { return QString::fromUtf8(nomesDasPartes[std::size_t(p)].Nome); }

// Lets a caller keep commands and parts in one list and name them without knowing which kind each
// entry is.
QString NomeDoItem(const tItemKRQ& item) {
    // get_if answers null instead of throwing when the item holds the other kind, so it serves as
    // the test.
    if (const auto* c = std::get_if<tComandoKRQ>(&item)) return NomeDoComando(*c);
    // Reached only when the item is no command. std::get throws if it holds no part either, so a
    // further kind added to tItemKRQ needs its own branch before this line.
    return NomeDaParte(std::get<tParteKRQ>(item));
}
