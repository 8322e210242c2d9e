/*
 * Turns one snapshot of the window's state into the enabled, visible and ticked settings of its
 * commands and parts. The snapshot is read from top to bottom, and each rule writes into a result
 * that starts empty. An item no rule touches stays unset, which tells the window to leave it as it
 * was. Where two rules write the same setting of one item, the later one wins, so their order
 * matters.
 */
#include "database_processor/core/RegrasDoKRQ.h"

#include <initializer_list>

namespace {

// Collects the settings while the rules run. A call writes a single setting for a whole list of
// items and leaves their other two untouched, so an item may be enabled by one rule and hidden by
// another.
class Regras {
public:
    tEstadoDosItens r;
    void habilita(std::initializer_list<tItemKRQ> itens, bool sim) {
        for (const tItemKRQ& i : itens) item(i).Habilitado = sim;
    }
    void mostra(std::initializer_list<tItemKRQ> itens, bool sim) {
        for (const tItemKRQ& i : itens) item(i).Visivel = sim;
    }
    void marca(std::initializer_list<tItemKRQ> itens, bool sim) {
        for (const tItemKRQ& i : itens) item(i).Marcado = sim;
    }

private:
    tEstadoDoItem& item(const tItemKRQ& i) {
        // The variant holds either a command id or a part id, and its type picks the overload of
        // operator[], and so the array that is indexed.
        return std::visit([this](auto id) -> tEstadoDoItem& { return r[id]; }, i);
    }
};

} // namespace

tEstadoDosItens AplicaRegrasDoKRQ(const tEstadoDoKRQ& e) {
    using enum tComandoKRQ;
    using enum tParteKRQ;
    Regras g;
    const bool aberta = e.Aberta;
    const bool relatorio = e.Pagina == pgRelatorio;
    const bool planilha = e.Pagina == pgPlanilha;
    const bool fichas = e.Pagina == pgFichas;

    // Keyboard indicators of the status bar.
    g.r.TextosDaBarraDeStatus[2] = e.CapsLock ? QStringLiteral("CAPS") : QString();
    // A key that is off writes an empty text rather than leaving the panel unset, since an unset
    // panel would keep the old word.
    g.r.TextosDaBarraDeStatus[3] = e.NumLock ? QStringLiteral("NUM") : QString();
    g.r.TextosDaBarraDeStatus[4] = e.Insercao ? QStringLiteral("INS") : QString();

    g.habilita({PageControlPrincipal}, aberta);
    g.mostra({PanelInfoDados, PanelNavegacao}, aberta);

    g.mostra({ActReguaRelatorio, ActSelecionarTudo}, relatorio);
    g.mostra({MenuZoom}, relatorio);

    g.mostra({PanelAutoLargGrid, ActAjustarLargurasAuto, ActNaoAjustarLargAuto}, aberta && planilha);

    g.habilita({ActFecharBandoDeDados,
                ActDatabaseInfo,
                ActUpdaterelatorio,
                ActCopiarRegistro,
                ActDemoCopiarRegistro,
                ActCortarRegistro,
                ActReadonly,
                ActGravaArquivoOrvan,
                ActExportaDados,
                ActExportaOrvan,
                ActExportaPlanilhaTXT,
                ActExportaFichaTXT,
                ActImprimeFichaEmBranco,
                ActMostraTodosRegistros,
                ActMostraTodasColunas,
                ActSelecionaCamposVisiveis,
                ActOrdenaDados,
                ActOrdenaChavePrimaria,
                ActSelecionaRegistros,
                ActLocalizaRegistro,
                ActAvancoHorizontal,
                ActAvancoVertical,
                ActSemAvanco,
                ActionConfiguraRelatorio,
                ActHome,
                ActUp,
                ActDown,
                ActEnd,
                ActRecalculaTodosRegistros,
                ActImprimir},
               aberta);
    // Enabling is separate from showing: some of these items are hidden further down according to
    // the page and the report's mode.
    g.habilita({ActClonarBancodeDados, ItemVisualizarRelFichas, ItemVisualizarRelTabelas, ActImprimeRelatorio,
                ActImprimeTabela, ActImprimeFichas},
               aberta);

    // Without a table there is nothing to copy from the grid or the sheets.
    g.habilita({ActCopiar}, relatorio ? e.SelecaoNoRelatorio : aberta);

    // Set on the report page alone; on the other pages undo and redo stay unset and keep their
    // last state.
    if (relatorio) {
        g.habilita({ActUndoWPT}, e.RelatorioPodeDesfazer);
        g.habilita({ActRedoWPT}, e.RelatorioPodeRefazer);
    }
    g.mostra({Actlimpar}, !relatorio);
    g.mostra({MenuRegistroInteiro}, !relatorio);

    // Pasting needs matching clipboard content: text for the cell paste, a copied record for the
    // four record pastes. The report page takes neither.
    g.habilita({ActColar}, aberta && !relatorio && e.TextoNaAreaDeTransferencia);
    g.habilita(
        {ActColarRegistroSelecionado, ActColarNovoRegistro, ActDemoColarRegistroSelecionado, ActDemoColarNovoRegistro},
        aberta && !relatorio && e.RegistroNaAreaDeTransferencia);

    // The caption of the zebra buttons is greyed while there is no grid to contrast.
    g.habilita({LabelContraste}, aberta);
    // At a contrast of 100 the clear button is hidden, Up is enabled and Dn disabled. At 75 Up is
    // disabled, while Dn and the clear button are available.
    g.mostra({BtnClearContrast}, aberta && e.Contraste != 100);
    g.habilita({BtnContrasteUp}, aberta && e.Contraste > 75);
    g.habilita({btnContrasteDn}, aberta && e.Contraste < 100);

    g.mostra({ActImprimirFichaAtual}, aberta && !relatorio);
    g.mostra({ToolButtonExport}, relatorio);
    // The view items offer the mode that is not showing. On the report page in mode 0 the table
    // item is hidden and the record-sheet item visible, with the table's Word export and print;
    // mode 1 is the reverse. On the other pages both view items show and the exports and prints
    // are hidden.
    g.mostra({ItemVisualizarRelTabelas}, !(relatorio && e.ModoRelatorio == 0));
    g.mostra({ItemVisualizarRelFichas}, !(relatorio && e.ModoRelatorio == 1));
    g.mostra({ActExportaTabelaWord, ActImprimeTabela}, relatorio && e.ModoRelatorio == 0);
    g.mostra({ActExportaFichasWord, ActImprimeFichas}, relatorio && e.ModoRelatorio == 1);

    g.habilita({ActNovoRegistro, ActExcluiRegistro, ActOcultaRegistro}, aberta && !relatorio);

    // The record sheets' movement buttons belong to their page, and to an open database: closing it from that page
    // leaves the page control on it, hidden.
    g.mostra({ToolBarMovimentaFormulario}, aberta && fichas);

    // The record sheets have no rows to tell apart: the zebra buttons are put away there.
    g.mostra({PanelContraste}, !fichas);

    g.mostra({ActSelecionaCamposVisiveis, ActMostraTodasColunas}, aberta && !fichas);
    // The last visible column cannot be hidden, so the grid is not left without one.
    g.habilita({ActOcultaCampo}, aberta && e.ColunasVisiveis > 1);

    g.habilita({ActOrdenaSimplesCrescente, ActOrdenaSimplesDecrescente}, aberta && !e.CampoMemo);

    g.marca({ActAvancoHorizontal}, e.Avanco == 0);
    g.marca({ActAvancoVertical}, e.Avanco == 1);
    g.marca({ActSemAvanco}, e.Avanco == 2);

    const bool usarFontes = aberta && !fichas;
    g.habilita({ActUsarFontesNaPlanilha, ActAjustarLarguraDaColunaSelecionada}, usarFontes);
    g.marca({ActUsarFontesNaPlanilha}, e.FormatoEspecial);
    // The layout settings give way while the grid takes the record sheets' fonts and colours.
    g.habilita({ActConfiguraLayOut}, usarFontes && !e.FormatoEspecial);

    // Off the grid page the alignment ticks stay unset and keep what they showed.
    if (planilha && aberta) {
        g.marca({ActAlignEsquerda}, e.AlinhamentoDoCampo == 0);
        g.marca({ActAlignDireita}, e.AlinhamentoDoCampo == 1);
        g.marca({ActAlignCentro}, e.AlinhamentoDoCampo == 2);
    }

    // A value being typed is a change of the record too: saving stores it, cancelling drops it (a record being
    // inserted is not cancelled by these commands).
    g.habilita({AcGravarDados}, aberta && (e.Estado != tEstadoDoConjunto::Navegacao || e.ValorEmDigitacao));
    // With a record being inserted, saving is enabled and cancelling is not, even while a value is
    // being typed.
    g.habilita({ActCancelaAlteracoes}, aberta && (e.Estado == tEstadoDoConjunto::Edicao ||
                                                  (e.Estado == tEstadoDoConjunto::Navegacao && e.ValorEmDigitacao)));

    // Each branch sets the visibility of the same five items, so that leaving the report page
    // brings them back. With the table closed the second branch runs even on the report page. The
    // two pairs of locate commands are set one per branch, and the other pair keeps its state.
    if (relatorio && aberta) {
        g.mostra({ActNovoRegistro, ActExcluiRegistro, ActReadonly, ActCancelaAlteracoes, ActRecalculaRegistroAtual},
                 false);
        g.habilita({ActLocalizaTextoAdiante, ActLocalizaTextoAnterior}, e.TextoParaLocalizar);
    } else {
        g.mostra({ActNovoRegistro, ActExcluiRegistro, ActReadonly, ActCancelaAlteracoes, ActRecalculaRegistroAtual},
                 true);
        g.habilita({ActLocalizaRegistroAdiante, ActLocalizaRegistroAnterior}, aberta && e.CriteriosDeLocalizacao);
    }
    return g.r;
}
