/*
 * Derives the state of the main window's commands, pictures and panels from one snapshot of the
 * window. AplicaRegrasDosComandos starts with an empty map and hands it, through the tRegras
 * writer, to five groups of rules: sheet, mode, clipboard, search and report. The groups read the
 * snapshot and write only to the map, so equal snapshots give equal answers. A field that no rule
 * writes stays empty and the control keeps what it had, which is how some captions and hints
 * survive a change of focus or page.
 */
#include "statistics_app/core/RegrasDosComandos.h"

#include "base/core/Modalidade.h"

#include <initializer_list>

namespace {

using enum tComandoOrvan;
using enum tImagemOrvan;
using enum tPainelOrvan;

// Thin writer over the caller's map, held by reference, so the map must outlive it. The first
// write to a target creates its entry through operator[]; a later write to the same field replaces
// the earlier one. Check marks, captions and hints accept commands only, while pictures and panels
// can just be enabled and shown.
class tRegras {
public:
    explicit tRegras(tEstadoDosComandos& s) : s_(s) {}
    void habilita(std::initializer_list<tAlvoDaRegra> alvos, bool v) {
        for (const tAlvoDaRegra& a : alvos) s_[a].Habilitado = v;
    }
    void mostra(std::initializer_list<tAlvoDaRegra> alvos, bool v) {
        for (const tAlvoDaRegra& a : alvos) s_[a].Visivel = v;
    }
    void marca(tComandoOrvan c, bool v) { s_[c].Marcado = v; }
    void legenda(tComandoOrvan c, const QString& t) { s_[c].Legenda = t; }
    void dica(tComandoOrvan c, const QString& t) { s_[c].Dica = t; }

private:
    tEstadoDosComandos& s_;
};

// An edit box or rich-text editor counts only while it has a selection. The three grid kinds count
// by focus alone, with no look at what is selected in them.
bool focoCopiavel(tFocoDaJanela f) {
    switch (f) {
    case tFocoDaJanela::GradeAmostra:
    case tFocoDaJanela::OutraGradeEdit:
    case tFocoDaJanela::GradeDeTexto:
    case tFocoDaJanela::EditComSelecao:
    case tFocoDaJanela::RicoComSelecao: return true;
    default: return false;
    }
}

bool focoColavel(tFocoDaJanela f) { return f != tFocoDaJanela::Nenhum; }

// Three situations matter here: no sheet (pv and ed false), a locked sheet (pv alone) and an
// editable one (both). ed is never true without pv, so a rule that tests ed need not test pv
// again.
void regrasDaPlanilha(tRegras& r, const tEstadoDaJanela& e) {
    const bool pv = e.PlanilhaVisivel;
    const bool ed = e.Editavel();
    r.mostra({ImageBackupAuto}, pv && e.FazerBackup);
    // Exact complement of the rule above, so one of the two backup pictures is always shown;
    // without a sheet it is this one, even when FazerBackup is on.
    r.mostra({ImageBackupNaoAuto}, !(pv && e.FazerBackup));
    r.mostra({ImageCadeadoAberto1, ImageCadeadoAberto2}, ed);
    // pv is needed because !ed is also true without a sheet; then neither pair of padlocks shows.
    r.mostra({ImageCadeadoFechado1, ImageCadeadoFechado2}, pv && !ed);
    r.habilita({ActDesbloquearLaudo, ActBloquearLaudo, ActionAlturaDasLinhas, ActionLarguraColuna,
                ActAjustarLarguraDasColunasSelecionadas},
               ed);
    r.habilita({ActImprimr}, pv);
    r.habilita({ActionImprimirAmostra, PopImprimirPlanilha},
               pv && e.ImpressaoDeItens && e.TabelaDaAmostraNaConfiguracao);
    // One used column or one used row is enough to export, whereas ToolBtnImpressora below needs
    // both: with Colunas 3 and Linhas 0 export is enabled and the printer button is not.
    r.habilita({ActionExportarPlanilha, ActExportarAmostra}, ed && (e.Colunas > 0 || e.Linhas >= 1));

    r.mostra({BtnClearContrast}, e.Contraste != 100);
    r.habilita({BtnClearContrast}, pv);
    // The limits are 75 and 100: at 100 only BtnContrasteUp is enabled, at 75 only btnContrasteDn,
    // at 80 both.
    r.habilita({BtnContrasteUp}, pv && e.Contraste > 75);
    r.habilita({btnContrasteDn}, pv && e.Contraste < 100);

    // VariavelUsada describes the current column, so it can choose between the two commands only
    // when exactly one column is selected. Without a variable in that column both are disabled.
    if (e.ColunasSelecionadas == 1) {
        r.habilita({ActionBloqueiaColuna}, e.VariavelAtual && e.VariavelUsada);
        r.habilita({ActionLiberaColuna}, e.VariavelAtual && !e.VariavelUsada);
    } else {
        r.habilita({ActionBloqueiaColuna, ActionLiberaColuna}, false);
    }
    if (e.LinhasSelecionadas == 1) {
        r.habilita({ActionBloqueiaLinha}, e.LinhaComDados && e.LinhaUsada);
        r.habilita({ActionLiberaLinha}, e.LinhaComDados && !e.LinhaUsada);
    } else {
        // Unlike columns, a selection of several rows enables both commands, because LinhaUsada
        // tells only about the current row and cannot choose for the whole selection.
        r.habilita({ActionBloqueiaLinha, ActionLiberaLinha}, true);
    }

    r.mostra({ActionLiberaPlanilha}, pv && e.PlanilhaBloqueada);
    r.mostra({ActionBloqueiaPlanilha}, ed);
    // Either password is enough to show the command, but the next line enables it only on an
    // editable sheet, so on a locked one it can be seen and not used.
    r.mostra({ActCancelaCadeado}, e.SenhaDeAbertura || e.SenhaDeAlteracao);
    r.habilita({ActCancelaCadeado, PanelNormaSelecionada}, ed);
    r.mostra({PanelLinhaColuna, PanelStatusPlanilha, PanelIconeEstatistico, PanelEstatisticaSelecionada}, pv);
    r.habilita({ToolBtnImpressora}, pv && e.Linhas > 0 && e.Colunas > 0);

    r.habilita({ActionSenhaAlteracaoPlanilha, ActionSenhaArquivo, ActionGravar, ActionGravarComo}, ed);
    r.legenda(ActionSenhaAlteracaoPlanilha, e.SenhaDeAlteracao ? QStringLiteral("Alterar senha para alterar planilha")
                                                               : QStringLiteral("Definir senha para alterar planilha"));
    r.legenda(ActionSenhaArquivo, e.SenhaDeAbertura ? QStringLiteral("Alterar senha para abrir planilha")
                                                    : QStringLiteral("Definir senha para abrir planilha"));

    r.habilita({ActFecharPlanilha, ActionRecalculaPlanilha, ActionCoresPlanilha, ActionDefinirObjetoSobAvaliacao,
                ActionIncluirnovaAmostragem, ActionRenumerarLinhas, ActionOrdenarLinhas,
                ActionConverterParaEstatisticaDesacritiva, ActionConverterParaEstatisticaInferencial},
               pv);
    r.habilita({ActionExcluirAmostragensSelecionadas}, pv && e.Pagina == 0);
    r.habilita({ActionDefinirVariavelAtual}, pv && e.ColunasSelecionadas == 1);

    r.habilita({ActionIncluirNovaVariavel, ActionExcluirVariavelAtual}, pv);
    // Without a sheet the captions and hints are not written and keep their last text. With n = 3
    // the delete command reads "Excluir as 3 colunas selecionadas"; n of 1 or less takes the
    // singular texts, which must be written again to replace an earlier plural.
    if (pv) {
        const int n = e.ColunasSelecionadas;
        if (n > 1) {
            const QString nt = QString::number(n);
            r.legenda(ActionIncluirNovaVariavel,
                      QStringLiteral("Incluir ") + nt + QStringLiteral(" colunas em branco"));
            r.legenda(ActionExcluirVariavelAtual,
                      QStringLiteral("Excluir as ") + nt + QStringLiteral(" colunas selecionadas"));
            r.dica(ActionIncluirNovaVariavel,
                   QStringLiteral("Cria ") + nt + QStringLiteral(" colunas em branco no local selecionado"));
            r.dica(ActionExcluirVariavelAtual,
                   QStringLiteral("Apaga as ") + nt + QStringLiteral(" colunas selecionadas e todo o conteúdo delas"));
        } else {
            r.legenda(ActionIncluirNovaVariavel, QStringLiteral("Incluir nova coluna em branco"));
            r.legenda(ActionExcluirVariavelAtual, QStringLiteral("Excluir a coluna selecionada"));
            r.dica(ActionIncluirNovaVariavel, QStringLiteral("Cria uma coluna em branco no local selecionado"));
            r.dica(ActionExcluirVariavelAtual, QStringLiteral("Apaga a coluna selecionada e todo o seu conteúdo"));
        }
    }

    const bool umaColunaComVariavel = e.ColunasSelecionadas == 1 && e.VariavelAtual;
    if (umaColunaComVariavel) {
        r.habilita({ActionAlignEsq, ActionAlignCentro, ActionAlignDir}, true);
    }
    // The three marks are written on every pass, so they are all cleared when there is no single
    // column with a variable. The codes do not follow the order left, centre, right: 1 is right
    // and 2 is centre.
    r.marca(ActionAlignEsq, umaColunaComVariavel && e.AlinhamentoDaVariavel == 0);
    r.marca(ActionAlignDir, umaColunaComVariavel && e.AlinhamentoDaVariavel == 1);
    r.marca(ActionAlignCentro, umaColunaComVariavel && e.AlinhamentoDaVariavel == 2);
    r.habilita({ActionVarDependente},
               umaColunaComVariavel && (e.TipoDaVariavel == 0 || e.TipoDaVariavel == 3) && !e.VariavelDependente);
}

// The descriptive mode hides the search set-up and the model choice, whatever the data. In the
// other mode they appear once there is at least one used row and column, and the model choice also
// needs models in the search. ActionPesquisaModelos is shown by the data alone, and the mode
// decides only when it is enabled: the descriptive mode asks for an editable sheet.
void regrasDaModalidade(tRegras& r, const tEstadoDaJanela& e) {
    const bool temDados = e.Colunas > 0 && e.Linhas > 0;
    const bool descritiva = e.Modalidade == ModalidadeDescritiva;
    if (descritiva) {
        r.mostra({ActionConfiguraPesquisa, ActionSelecionaModelo}, false);
        r.habilita({ActionPesquisaModelos}, e.Editavel());
    } else {
        r.mostra({ActionConfiguraPesquisa}, temDados);
        r.mostra({ActionSelecionaModelo}, temDados && e.ModelosNaPesquisa);
        r.habilita({ActionPesquisaModelos}, true);
    }
    r.mostra({ActionPesquisaModelos}, temDados);
}

// The focus moves under the user's feet (a dialog that closes leaves it nowhere), so what the focus allows only
// enables or disables the sheet's items: were they hidden, the Planilha menu would change length between two
// openings and the item under the pointer would be another command. Only the page, which the user chooses,
// decides what is shown.
void regrasDaAreaDeTransferencia(tRegras& r, const tEstadoDaJanela& e) {
    const bool pg0 = e.Pagina == 0;
    const bool copia = focoCopiavel(e.Foco);
    const bool cola = focoColavel(e.Foco);
    const bool gradeAmostra = e.Foco == tFocoDaJanela::GradeAmostra;
    r.habilita({ActionCopy, ActionRecortar, ActionDeletar}, copia);
    r.mostra({ActionRecortar, ActionDeletar, ActionColar}, pg0);
    r.habilita({ActionColar}, cola);
    r.habilita({ActionSelecionaTodaAPlanilha}, gradeAmostra);
    r.mostra({ActColarEspecializado, ActCopiarEspecializado}, pg0);
    // pg0 is tested here as well as in the visibility rule, so these two are disabled on the
    // report page even if the sample grid still holds the focus.
    r.habilita({ActCopiarEspecializado, ActColarEspecializado}, gradeAmostra && pg0);
    r.mostra({Maiusculas_Minusculas}, true);
    r.habilita({Maiusculas_Minusculas}, gradeAmostra && e.ColunaDeTextoSelecionada);
}

// Searching works in the sample grid, another editable grid or a rich-text editor, with or without
// a selection. With any other focus the commands are disabled and the hint is not written, so it
// keeps the wording of the last place searched.
void regrasDaLocalizacao(tRegras& r, const tEstadoDaJanela& e) {
    bool localiza = false;
    if (e.Foco == tFocoDaJanela::GradeAmostra || e.Foco == tFocoDaJanela::OutraGradeEdit) {
        localiza = true;
        r.dica(ActLocalizaTexto, QStringLiteral("Procurar palavra ou expressão na planilha"));
    } else if (e.Foco == tFocoDaJanela::Rico || e.Foco == tFocoDaJanela::RicoComSelecao) {
        localiza = true;
        r.dica(ActLocalizaTexto, QStringLiteral("Procurar palavra ou expressão no texto"));
    }
    r.habilita({ActLocalizaTexto}, localiza);
    // Next and previous also need a text already given to the find dialog; the plain search does
    // not, since it is enabled by focus alone.
    r.habilita({ActLocalizaTextoAdiante, ActLocalizaTextoAnterior}, localiza && e.TextoParaLocalizar);
}

// LaudoMostrado gates most commands here, and the page decides which are shown. The order inside
// matters to a reader: the general rules come first, then the page 1 branch adds what depends on
// the selected item, and the other branch gives undo and redo to the grid.
void regrasDoLaudo(tRegras& r, const tEstadoDaJanela& e) {
    const bool pg0 = e.Pagina == 0;
    const bool pg1 = e.Pagina == 1;
    r.habilita({ActExportarRelatorio, ActImprimirRelatorio}, e.LaudoMostrado);
    r.habilita({ActReescreverRelatorio}, e.LaudoMostrado && e.LaudoAtualizado);
    // The view command of the report exists on the sheet page only.
    r.mostra({ActionVisualizarRelatorio}, pg0);
    r.habilita({ActionVisualizarRelatorio}, pg0 && e.LaudoMostrado);
    // On page 1 exactly one of this pair shows: the command that opens the item list while it is
    // hidden, the one that closes it while it is visible.
    r.mostra({ActionSelecionaItemRelatorio}, pg1 && !e.ListaDeItensVisivel);
    r.mostra({ActFechaSelect}, pg1 && e.ListaDeItensVisivel);
    r.mostra({ActVisualizarLaudo}, pg0);
    r.habilita({ActVisualizarLaudo}, e.LaudoMostrado);
    r.mostra({MenuZoom, MenuItemDoRelatorio}, pg1);

    r.mostra({ActExportaItem, ActImprimeItem, ActionConfiguraItemRelatorio}, pg1);
    // A row whose first cell is no kind number, or whose item the configuration lacks, has nothing to print.
    r.habilita({ActExportaItem, ActImprimeItem}, e.ImpressaoDeItens && e.ItemDaListaSelecionado &&
                                                     e.TipoDoItem.has_value() && e.ItemDaListaNaConfiguracao);
    if (pg0) r.mostra({ActSelecionarTodoOLaudo, ActSelecionItem}, false);

    // These two follow the report editor on either page. ActUndo and ActRedo below are shared:
    // they serve the editor on page 1 and the sample grid elsewhere.
    r.habilita({ActUndoWPT}, e.LaudoMostrado && e.EditorPodeDesfazer);
    r.habilita({ActRedoWPT}, e.LaudoMostrado && e.EditorPodeRefazer);
    if (pg1) {
        r.habilita({ActUndo}, e.LaudoMostrado && e.EditorPodeDesfazer);
        r.habilita({ActRedo}, e.LaudoMostrado && e.EditorPodeRefazer);
        // The item's captions are rewritten only when the report is shown, is up to date and has
        // the selected item. Otherwise they keep the previous item's title, and the two selection
        // commands keep their visibility, since nothing else on page 1 sets it.
        if (e.ItemDaListaSelecionado && e.LaudoMostrado && e.LaudoAtualizado) {
            const bool achou = e.TipoDoItem.has_value() && e.ItemEncontrado;
            r.habilita({ActionConfiguraItemRelatorio}, achou);
            if (achou) {
                const QString t = e.TituloDoItem;
                r.legenda(ActExportaItem, QStringLiteral("Exportar item [ ") + t + QStringLiteral(" ]"));
                r.legenda(ActImprimeItem, QStringLiteral("Imprimir item [ ") + t + QStringLiteral(" ]"));
                r.legenda(ActSelecionarTodoOLaudo,
                          QStringLiteral("Selecionar todo o  [ ") + e.NomeDoLaudo + QStringLiteral(" ]"));
                r.legenda(ActSelecionItem, QStringLiteral("Selecionar conteúdo do item [ ") + t + QStringLiteral(" ]"));
                r.mostra({ActExportaItem, ActImprimeItem, ActSelecionarTodoOLaudo, ActSelecionItem}, true);
            }
        }
    } else {
        // Outside the report page undo belongs to the sample grid, so a focus in any other control
        // disables it even when the grid has steps to undo.
        const bool podeGrade = e.PlanilhaVisivel && e.Foco == tFocoDaJanela::GradeAmostra;
        r.habilita({ActUndo}, podeGrade && e.GradePodeDesfazer);
        r.habilita({ActRedo}, podeGrade && e.GradePodeRefazer);
        // Only this branch writes these hints, so on page 1 they still carry the grid's last
        // descriptions.
        r.dica(ActUndo, e.DescricaoDesfazer);
        r.dica(ActRedo, e.DescricaoRefazer);
    }
}

} // namespace

// No two groups write the same field of the same target, so the order of the five calls does not
// affect the result. A new rule that touches a field already set by another group would make the
// order count.
tEstadoDosComandos AplicaRegrasDosComandos(const tEstadoDaJanela& e) {
    tEstadoDosComandos s;
    tRegras r(s);
    regrasDaPlanilha(r, e);
    regrasDaModalidade(r, e);
    regrasDaAreaDeTransferencia(r, e);
    regrasDaLocalizacao(r, e);
    regrasDoLaudo(r, e);
    return s;
}
