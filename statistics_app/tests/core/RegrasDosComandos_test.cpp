/*
 * Feeds hand-built window states to AplicaRegrasDosComandos and checks which commands and images
 * come back enabled, visible or checked, and with what captions and hints. The builders in the
 * anonymous namespace derive one state from another, with planilha() as the root of all the states
 * that show a sheet, so a change there reaches every test. The tests copy such a state, alter a
 * few fields and apply the rules again. Results are optionals: an explicit false and no value at
 * all mean different things, and several expectations depend on that difference.
 */
#include "statistics_app/core/RegrasDosComandos.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using enum tComandoOrvan;
using enum tImagemOrvan;

// The targets whose Habilitado the first test reads. A name added to an expected set but not here
// is reported as missing. ActionLiberaColuna is in no expected set, so listing it checks that it
// stays disabled in every one of those states.
const QList<tAlvoDaRegra> Habilitaveis = {
    ActionGravar,
    ActionGravarComo,
    ActFecharPlanilha,
    ActionIncluirNovaVariavel,
    ActionExcluirVariavelAtual,
    ActionDefinirVariavelAtual,
    ActionExportarPlanilha,
    ActImprimr,
    ActionAlturaDasLinhas,
    ActionVarDependente,
    ActionBloqueiaColuna,
    ActionLiberaColuna,
    ActionConverterParaEstatisticaDesacritiva,
    ActionPesquisaModelos,
    ActLocalizaTexto,
    ActionCopy,
    ActionColar,
    ActionSelecionaTodaAPlanilha,
    ActUndo,
    ActVisualizarLaudo,
    ActReescreverRelatorio,
    ActExportarRelatorio,
    ActionConfiguraItemRelatorio,
    ActionExcluirAmostragensSelecionadas,
};
// The same for Visivel. Commands and images share the target type, so one list can hold both
// ActionRecortar and the two padlock images.
const QList<tAlvoDaRegra> Visiveis = {
    ActionConfiguraPesquisa, ActionSelecionaModelo, ActionPesquisaModelos,     ActionLiberaPlanilha,
    ActionBloqueiaPlanilha,  ActVisualizarLaudo,    ActionVisualizarRelatorio, MenuZoom,
    ActionRecortar,          ImageCadeadoFechado1,  ImageCadeadoAberto1,
};

// Value-initialised, so each field holds the default of its declaration. planilha() starts from
// the same defaults and names only what it changes.
tEstadoDaJanela semPlanilha() { return {}; }

// Pagina, Modalidade, TipoDaVariavel and the selection counts stay at their defaults here; a test
// about one of them sets it on its own copy.
tEstadoDaJanela planilha() {
    tEstadoDaJanela e;
    e.PlanilhaVisivel = true;
    e.Colunas = 3;
    e.Linhas = 5;
    e.VariavelAtual = true;
    e.VariavelUsada = true;
    e.LinhaComDados = true;
    e.LinhaUsada = true;
    e.Foco = tFocoDaJanela::GradeAmostra;
    e.GradePodeDesfazer = true;
    return e;
}

// Differs from planilha() in one field, so the difference between their expected sets is due to
// the lock alone: ActionGravar, ActionGravarComo, ActionExportarPlanilha and ActionAlturaDasLinhas
// become disabled.
tEstadoDaJanela bloqueada() {
    tEstadoDaJanela e = planilha();
    e.PlanilhaBloqueada = true;
    return e;
}

tEstadoDaJanela pesquisada() {
    tEstadoDaJanela e = planilha();
    e.ModelosNaPesquisa = true;
    return e;
}

// Built on pesquisada(), so the sheet stays visible and its own undo flag stays set while the
// page, the focus and the editor's undo describe the report. TituloDoItem and NomeDoLaudo reappear
// literally in the captions checked further down, so changing them breaks those strings.
tEstadoDaJanela laudo() {
    tEstadoDaJanela e = pesquisada();
    e.Pagina = 1;
    e.LaudoMostrado = true;
    e.LaudoAtualizado = true;
    e.Foco = tFocoDaJanela::RicoComSelecao;
    e.EditorPodeDesfazer = true;
    e.ItemDaListaSelecionado = true;
    e.TipoDoItem = 11;
    e.ItemEncontrado = true;
    e.TituloDoItem = QStringLiteral("Modelo");
    e.NomeDoLaudo = QStringLiteral("Laudo 1");
    return e;
}

// Only the up-to-date flag differs from laudo(); the expected sets then lose
// ActReescreverRelatorio and ActionConfiguraItemRelatorio and nothing else.
tEstadoDaJanela laudoDesatualizado() {
    tEstadoDaJanela e = laudo();
    e.LaudoAtualizado = false;
    return e;
}

tEstadoDaJanela descritiva() {
    tEstadoDaJanela e = planilha();
    e.Modalidade = 1;
    return e;
}

// Needed as a combined state: ActionPesquisaModelos is enabled with the lock alone and with
// Modalidade 1 alone, but disabled when both hold. It stays visible in all three.
tEstadoDaJanela descritivaBloqueada() {
    tEstadoDaJanela e = descritiva();
    e.PlanilhaBloqueada = true;
    return e;
}

// Gives a braced list the set type, so that it can stand as an operand in sums such as planilhaVis
// + conjunto({...}), where a bare list is not allowed.
QSet<tAlvoDaRegra> conjunto(std::initializer_list<tAlvoDaRegra> alvos) { return QSet<tAlvoDaRegra>(alvos); }

// QSet has no fixed iteration order; sorting keeps the failure message the same from run to run.
// An empty set gives an empty string.
std::string nomes(const QSet<tAlvoDaRegra>& alvos) {
    QStringList l;
    for (const tAlvoDaRegra& a : alvos) l << NomeDoAlvo(a);
    l.sort();
    return l.join(' ').toStdString();
}

} // namespace

// Compares whole sets and not single commands, so a target that becomes enabled or visible by
// mistake fails just as a lost one does.
TEST(RegrasDosComandos, EstadosDoPrograma) {
    // Shared by four cases: the plain sheet, the sheet after a search, and both unlocked modality
    // cases. An edit here changes what all four expect.
    const QSet<tAlvoDaRegra> planilhaHab = {ActionGravar,
                                            ActionGravarComo,
                                            ActFecharPlanilha,
                                            ActionIncluirNovaVariavel,
                                            ActionExcluirVariavelAtual,
                                            ActionDefinirVariavelAtual,
                                            ActionExportarPlanilha,
                                            ActImprimr,
                                            ActionAlturaDasLinhas,
                                            ActionVarDependente,
                                            ActionBloqueiaColuna,
                                            ActionConverterParaEstatisticaDesacritiva,
                                            ActionPesquisaModelos,
                                            ActLocalizaTexto,
                                            ActionCopy,
                                            ActionColar,
                                            ActionSelecionaTodaAPlanilha,
                                            ActUndo,
                                            ActionExcluirAmostragensSelecionadas};
    const QSet<tAlvoDaRegra> planilhaVis = {ActionConfiguraPesquisa, ActionPesquisaModelos,     ActionBloqueiaPlanilha,
                                            ActVisualizarLaudo,      ActionVisualizarRelatorio, ActionRecortar,
                                            ImageCadeadoAberto1};
    // Against planilhaHab, the report page gives up ActionSelecionaTodaAPlanilha and
    // ActionExcluirAmostragensSelecionadas and gains ActVisualizarLaudo and ActExportarRelatorio.
    const QSet<tAlvoDaRegra> laudoHab = {ActionGravar,
                                         ActionGravarComo,
                                         ActFecharPlanilha,
                                         ActionIncluirNovaVariavel,
                                         ActionExcluirVariavelAtual,
                                         ActionDefinirVariavelAtual,
                                         ActionExportarPlanilha,
                                         ActImprimr,
                                         ActionAlturaDasLinhas,
                                         ActionVarDependente,
                                         ActionBloqueiaColuna,
                                         ActionConverterParaEstatisticaDesacritiva,
                                         ActionPesquisaModelos,
                                         ActLocalizaTexto,
                                         ActionCopy,
                                         ActionColar,
                                         ActUndo,
                                         ActVisualizarLaudo,
                                         ActExportarRelatorio};
    // Enabled and visible are independent here. ActVisualizarLaudo is visible but disabled with a
    // plain sheet, and enabled but not visible once the report is shown. The "modalidade I" case
    // passes the same state as "planilha", because the default Modalidade is the one meant.
    const struct {
        const char* nome;
        tEstadoDaJanela estado;
        QSet<tAlvoDaRegra> habilitados, visiveis;
    } casos[] = {
        {"sem planilha", semPlanilha(), conjunto({ActionPesquisaModelos}),
         conjunto({ActVisualizarLaudo, ActionVisualizarRelatorio, ActionRecortar})},
        {"planilha", planilha(), planilhaHab, planilhaVis},
        {"planilha bloqueada", bloqueada(),
         conjunto({ActFecharPlanilha, ActionIncluirNovaVariavel, ActionExcluirVariavelAtual, ActionDefinirVariavelAtual,
                   ActImprimr, ActionVarDependente, ActionBloqueiaColuna, ActionConverterParaEstatisticaDesacritiva,
                   ActionPesquisaModelos, ActLocalizaTexto, ActionCopy, ActionColar, ActionSelecionaTodaAPlanilha,
                   ActUndo, ActionExcluirAmostragensSelecionadas}),
         conjunto({ActionConfiguraPesquisa, ActionPesquisaModelos, ActionLiberaPlanilha, ActVisualizarLaudo,
                   ActionVisualizarRelatorio, ActionRecortar, ImageCadeadoFechado1})},
        {"pesquisa feita", pesquisada(), planilhaHab, planilhaVis + conjunto({ActionSelecionaModelo})},
        {"laudo mostrado", laudo(), laudoHab + conjunto({ActReescreverRelatorio, ActionConfiguraItemRelatorio}),
         conjunto({ActionConfiguraPesquisa, ActionSelecionaModelo, ActionPesquisaModelos, ActionBloqueiaPlanilha,
                   MenuZoom, ImageCadeadoAberto1})},
        {"laudo desatualizado", laudoDesatualizado(), laudoHab,
         conjunto({ActionConfiguraPesquisa, ActionSelecionaModelo, ActionPesquisaModelos, ActionBloqueiaPlanilha,
                   MenuZoom, ImageCadeadoAberto1})},
        {"modalidade I", planilha(), planilhaHab, planilhaVis},
        {"modalidade D", descritiva(), planilhaHab,
         conjunto({ActionPesquisaModelos, ActionBloqueiaPlanilha, ActVisualizarLaudo, ActionVisualizarRelatorio,
                   ActionRecortar, ImageCadeadoAberto1})},
        {"modalidade D bloqueada", descritivaBloqueada(),
         conjunto({ActFecharPlanilha, ActionIncluirNovaVariavel, ActionExcluirVariavelAtual, ActionDefinirVariavelAtual,
                   ActImprimr, ActionVarDependente, ActionBloqueiaColuna, ActionConverterParaEstatisticaDesacritiva,
                   ActLocalizaTexto, ActionCopy, ActionColar, ActionSelecionaTodaAPlanilha, ActUndo,
                   ActionExcluirAmostragensSelecionadas}),
         conjunto({ActionPesquisaModelos, ActionLiberaPlanilha, ActVisualizarLaudo, ActionVisualizarRelatorio,
                   ActionRecortar, ImageCadeadoFechado1})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const tEstadoDosComandos s = AplicaRegrasDosComandos(c.estado);
        QSet<tAlvoDaRegra> habilitados, visiveis;
        // value() gives a default entry for a target the rules did not touch and inserts nothing,
        // which the const result requires. value_or(false) then counts "no value" as disabled, so
        // this test does not tell a command left alone from one switched off.
        for (const tAlvoDaRegra& n : Habilitaveis)
            if (s.value(n).Habilitado.value_or(false)) habilitados.insert(n);
        for (const tAlvoDaRegra& n : Visiveis)
            if (s.value(n).Visivel.value_or(false)) visiveis.insert(n);
        // The two differences split a failure: names before the bar came back enabled without
        // being expected, names after "faltam" were expected and did not come back.
        EXPECT_EQ(habilitados, c.habilitados)
            << nomes(habilitados - c.habilitados) << " | faltam: " << nomes(c.habilitados - habilitados);
        EXPECT_EQ(visiveis, c.visiveis) << nomes(visiveis - c.visiveis)
                                        << " | faltam: " << nomes(c.visiveis - visiveis);
    }
}

// One state goes through three column selections' worth of captions, so each step must reassign
// the whole result before reading it.
TEST(RegrasDosComandos, LegendasPorColunasSelecionadas) {
    tEstadoDaJanela e = planilha();
    // The selected count goes into the wording itself: 3 gives "Incluir 3 colunas em branco",
    // while 1 switches to a singular sentence without a number.
    e.ColunasSelecionadas = 3;
    tEstadoDosComandos s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActionIncluirNovaVariavel].Legenda, QStringLiteral("Incluir 3 colunas em branco"));
    EXPECT_EQ(s[ActionExcluirVariavelAtual].Legenda, QStringLiteral("Excluir as 3 colunas selecionadas"));
    EXPECT_EQ(s[ActionIncluirNovaVariavel].Dica, QStringLiteral("Cria 3 colunas em branco no local selecionado"));
    EXPECT_EQ(s[ActionExcluirVariavelAtual].Dica,
              QStringLiteral("Apaga as 3 colunas selecionadas e todo o conteúdo delas"));
    // Several columns: neither column lock acts, no alignment is checked and the definition waits for one column.
    EXPECT_EQ(s[ActionBloqueiaColuna].Habilitado, false);
    EXPECT_EQ(s[ActionLiberaColuna].Habilitado, false);
    // Marcado must hold an explicit false; an empty optional would not equal it and the check
    // would fail.
    EXPECT_EQ(s[ActionAlignEsq].Marcado, false);
    EXPECT_EQ(s[ActionDefinirVariavelAtual].Habilitado, false);

    e.ColunasSelecionadas = 1;
    s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActionIncluirNovaVariavel].Legenda, QStringLiteral("Incluir nova coluna em branco"));
    EXPECT_EQ(s[ActionExcluirVariavelAtual].Legenda, QStringLiteral("Excluir a coluna selecionada"));
    // planilha() sets no alignment, so with one column the default one checks ActionAlignEsq. The
    // next test sets 2, which checks the centre instead.
    EXPECT_EQ(s[ActionAlignEsq].Marcado, true);

    // Without a sheet the captions keep what they had.
    s = AplicaRegrasDosComandos(semPlanilha());
    EXPECT_FALSE(s[ActionIncluirNovaVariavel].Legenda.has_value());
    // The caption is left without a value but the enabled state is still decided, so the command
    // is switched off without its text changing.
    EXPECT_EQ(s[ActionIncluirNovaVariavel].Habilitado, false);
}

// Sets several unrelated fields in one state, since each group of expectations below reads a
// different one.
TEST(RegrasDosComandos, LinhasSenhasEVariavelDependente) {
    tEstadoDaJanela e = planilha();
    e.LinhasSelecionadas = 4;
    e.SenhaDeAbertura = true;
    e.TipoDaVariavel = 3;
    e.AlinhamentoDaVariavel = 2;
    tEstadoDosComandos s = AplicaRegrasDosComandos(e);
    // Four selected rows leave both row locks enabled, unlike the columns, where a selection of
    // three disables both column locks.
    EXPECT_EQ(s[ActionBloqueiaLinha].Habilitado, true);
    EXPECT_EQ(s[ActionLiberaLinha].Habilitado, true);
    // Only the opening password is set, so its caption says "Alterar" while the one for changing
    // the sheet still says "Definir". This shows that each caption follows its own flag.
    EXPECT_EQ(s[ActionSenhaArquivo].Legenda, QStringLiteral("Alterar senha para abrir planilha"));
    EXPECT_EQ(s[ActionSenhaAlteracaoPlanilha].Legenda, QStringLiteral("Definir senha para alterar planilha"));
    EXPECT_EQ(s[ActCancelaCadeado].Visivel, true);
    EXPECT_EQ(s[ActionVarDependente].Habilitado, true);
    EXPECT_EQ(s[ActionAlignCentro].Marcado, true);
    EXPECT_EQ(s[ActionAlignDir].Marcado, false);

    // Kinds 0 and 3 can become the dependent variable, kinds 1 and 4 cannot. The last row repeats
    // kind 0 with the variable already dependent, and there the command is disabled.
    const struct {
        uint8_t tipo;
        bool dependente;
        bool habilitado;
    } dependentes[] = {{0, false, true}, {3, false, true}, {1, false, false}, {4, false, false}, {0, true, false}};
    for (const auto& d : dependentes) {
        e.TipoDaVariavel = d.tipo;
        e.VariavelDependente = d.dependente;
        // The cast makes the message print a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(AplicaRegrasDosComandos(e)[ActionVarDependente].Habilitado, d.habilitado) << int(d.tipo);
    }
}

TEST(RegrasDosComandos, LocalizarEItensDoLaudo) {
    tEstadoDaJanela e = planilha();
    tEstadoDosComandos s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActLocalizaTexto].Dica, QStringLiteral("Procurar palavra ou expressão na planilha"));
    // With no text to look for, searching onward is disabled although the search itself is
    // available. Setting TextoParaLocalizar is enough to enable the repeated search.
    EXPECT_EQ(s[ActLocalizaTextoAdiante].Habilitado, false);
    e.TextoParaLocalizar = true;
    EXPECT_EQ(AplicaRegrasDosComandos(e)[ActLocalizaTextoAnterior].Habilitado, true);
    // The search text is still set, so it is the focus in an edit box that disables the search
    // commands. Pasting needs no selection and stays enabled, while copying does not.
    e.Foco = tFocoDaJanela::Edit;
    s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActLocalizaTexto].Habilitado, false);
    EXPECT_EQ(s[ActLocalizaTextoAdiante].Habilitado, false);
    EXPECT_EQ(s[ActionCopy].Habilitado, false);
    EXPECT_EQ(s[ActionColar].Habilitado, true);

    e = laudo();
    s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActLocalizaTexto].Dica, QStringLiteral("Procurar palavra ou expressão no texto"));
    EXPECT_EQ(s[ActExportaItem].Legenda, QStringLiteral("Exportar item [ Modelo ]"));
    EXPECT_EQ(s[ActImprimeItem].Legenda, QStringLiteral("Imprimir item [ Modelo ]"));
    // The two spaces before the bracket belong to the caption and must match exactly.
    EXPECT_EQ(s[ActSelecionarTodoOLaudo].Legenda, QStringLiteral("Selecionar todo o  [ Laudo 1 ]"));
    EXPECT_EQ(s[ActSelecionItem].Legenda, QStringLiteral("Selecionar conteúdo do item [ Modelo ]"));
    EXPECT_EQ(s[ActSelecionItem].Visivel, true);

    // A cell that holds no number disables the item configuration and leaves the captions alone.
    e.TipoDoItem.reset();
    s = AplicaRegrasDosComandos(e);
    EXPECT_EQ(s[ActionConfiguraItemRelatorio].Habilitado, false);
    EXPECT_FALSE(s[ActExportaItem].Legenda.has_value());
}

// The print-sample, print-item and export-item commands lead to the item dialog: without its entry, or without
// the item in the report configuration, they stay disabled; a cell that holds no kind number disables the two
// item commands.
TEST(RegrasDosComandos, ImpressaoEExportacaoDeItens) {
    // Takes the state by value and returns the altered copy, which lets each table row set the
    // three flags inline. The arguments are positional: dialog entry, sample table, list item.
    auto com = [](tEstadoDaJanela e, bool Entrada, bool Tabela, bool Item) {
        e.ImpressaoDeItens = Entrada;
        e.TabelaDaAmostraNaConfiguracao = Tabela;
        e.ItemDaListaNaConfiguracao = Item;
        return e;
    };
    // Built outside the table because clearing the optional takes a statement. All three flags are
    // true, so the missing number is the only thing that can disable the item commands.
    tEstadoDaJanela semNumero = com(laudo(), true, true, true);
    semNumero.TipoDoItem.reset();
    tEstadoDaJanela semLinha = com(laudo(), true, true, true);
    semLinha.ItemDaListaSelecionado = false;
    // The two results fail separately: without the sample table only the sample commands go, and
    // with the item outside the configuration only the item ones go. Without the dialog entry both
    // go. A locked sheet still prints its sample, and an outdated report still prints and exports
    // its items.
    const struct {
        const char* nome;
        tEstadoDaJanela estado;
        bool amostra, item;
    } casos[] = {
        {"sem planilha", com(semPlanilha(), true, true, true), false, false},
        {"planilha, tudo presente", com(planilha(), true, true, false), true, false},
        {"planilha bloqueada", com(bloqueada(), true, true, false), true, false},
        {"sem a entrada do diálogo", com(laudo(), false, true, true), false, false},
        {"sem a tabela da amostra", com(laudo(), true, false, true), false, true},
        {"item fora da configuração", com(laudo(), true, true, false), true, false},
        {"laudo, tudo presente", com(laudo(), true, true, true), true, true},
        {"laudo desatualizado", com(laudoDesatualizado(), true, true, true), true, true},
        {"célula sem número", semNumero, true, false},
        {"nenhuma linha selecionada", semLinha, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tEstadoDosComandos s = AplicaRegrasDosComandos(c.estado);
        for (tComandoOrvan n : {ActionImprimirAmostra, PopImprimirPlanilha})
            EXPECT_EQ(s[n].Habilitado, c.amostra) << NomeDoComando(n);
        for (tComandoOrvan n : {ActExportaItem, ActImprimeItem}) EXPECT_EQ(s[n].Habilitado, c.item) << NomeDoComando(n);
        // ActImprimr follows the visible sheet alone, even in the row without the dialog entry.
        EXPECT_EQ(s[ActImprimr].Habilitado, c.estado.PlanilhaVisivel);
    }
}

// Wherever the focus is (a dialog that has just closed leaves it nowhere), the sheet's items stay in the menu:
// the ones that cannot act are disabled, so no item moves under the pointer between two openings.
TEST(RegrasDosComandos, FocoNaoMudaOTamanhoDoMenuDaPlanilha) {
    const tComandoOrvan itens[] = {ActionCopy,
                                   ActionRecortar,
                                   ActionColar,
                                   ActionDeletar,
                                   ActCopiarEspecializado,
                                   ActColarEspecializado,
                                   ActionSelecionaTodaAPlanilha,
                                   Maiusculas_Minusculas};
    // Each row lists what must be enabled; the items it leaves out must be explicitly disabled.
    // With no focus the list is empty, so all eight are off.
    const struct {
        const char* nome;
        tFocoDaJanela foco;
        QList<tComandoOrvan> habilitados;
    } casos[] = {
        {"grade da amostra",
         tFocoDaJanela::GradeAmostra,
         {ActionCopy, ActionRecortar, ActionColar, ActionDeletar, ActCopiarEspecializado, ActColarEspecializado,
          ActionSelecionaTodaAPlanilha, Maiusculas_Minusculas}},
        {"nenhum (diálogo fechado)", tFocoDaJanela::Nenhum, {}},
        {"edit sem seleção", tFocoDaJanela::Edit, {ActionColar}},
        {"edit com seleção", tFocoDaJanela::EditComSelecao, {ActionCopy, ActionRecortar, ActionColar, ActionDeletar}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        tEstadoDaJanela e = planilha();
        // Set alike for every row, so the focus is the only difference between them.
        e.ColunaDeTextoSelecionada = true;
        e.Foco = c.foco;
        tEstadoDosComandos s = AplicaRegrasDosComandos(e);
        for (tComandoOrvan n : itens) {
            const tEstadoDoComando& k = s[n];
            // Fails only on an explicit hide: both true and no value leave the item in the menu.
            // The next check is stricter, as an empty Habilitado equals neither true nor false.
            EXPECT_NE(k.Visivel, std::optional<bool>(false)) << NomeDoComando(n);
            EXPECT_EQ(k.Habilitado, c.habilitados.contains(n)) << NomeDoComando(n);
        }
    }
    // The report page has its own clipboard in the report editor: the sheet-only items leave there.
    tEstadoDaJanela e = planilha();
    // The focus is still on the sample grid, so the page alone must hide these items.
    e.Pagina = 1;
    tEstadoDosComandos s = AplicaRegrasDosComandos(e);
    for (tComandoOrvan n : {ActionRecortar, ActionDeletar, ActionColar, ActCopiarEspecializado})
        EXPECT_EQ(s[n].Visivel, false) << NomeDoComando(n);
}
