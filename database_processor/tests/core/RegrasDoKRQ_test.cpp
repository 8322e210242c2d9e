// The processor's command rules as a table of window states, and the start-up's small decisions: the restart
// command line, the caption, the clock and the counters.
#include "base/core/MarcasDeReinicio.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"

#include <gtest/gtest.h>

namespace {

using C = tComandoKRQ;
using P = tParteKRQ;

// One expected outcome for one command or window part. The three numbers are tri-state: 1 expects
// true, 0 expects false and a negative one expects the rule to have set no value at all. The
// tables fill it by position, so {C::ActNovoRegistro, 0, 1, -1} reads as disabled, visible, and
// check mark untouched. Changing the order of the members would silently change the meaning of
// every row.
struct Esperado {
    // Takes a C:: command or a P:: window part alike, so both kinds can stand in one list.
    tItemKRQ item;
    int habilitado; // -1: the rules leave it alone
    int visivel;
    int marcado;
};

// Looks the item up in the computed result and compares its three properties one by one. The trace
// carries the item's name and the last argument the property's, so a failure in a long table can
// be located.
void confere(const tEstadoDosItens& r, const Esperado& e) {
    SCOPED_TRACE(NomeDoItem(e.item).toStdString());
    const tEstadoDoItem s = r[e.item];
    auto compara = [](const std::optional<bool>& v, int esperado, const char* o) {
        if (esperado < 0)
            EXPECT_FALSE(v.has_value()) << o;
        else
            EXPECT_EQ(v.value_or(!esperado), bool(esperado)) << o;
    };
    compara(s.Habilitado, e.habilitado, "habilitado");
    compara(s.Visivel, e.visivel, "visível");
    compara(s.Marcado, e.marcado, "marcado");
}

// Baseline for the open-database cases: a fresh state with the database open on the given page,
// which each case then changes only where it matters.
tEstadoDoKRQ aberto(int pagina = pgPlanilha) {
    tEstadoDoKRQ e;
    e.Aberta = true;
    e.Pagina = pagina;
    // More than one column, so that hiding the current one is allowed. The memo case lowers this
    // to 1 and expects ActOcultaCampo disabled.
    e.ColunasVisiveis = 5;
    return e;
}

} // namespace

// Each case feeds one window state to AplicaRegrasDoKRQ and checks only the items it lists. An
// item left out of a list is not checked, so a new rule needs its own row here.
TEST(RegrasDoKRQ, TabelaDeEstados) {
    struct Caso {
        const char* nome;
        tEstadoDoKRQ estado;
        std::vector<Esperado> itens;
    };
    // Relies on the default values of tEstadoDoKRQ meaning no open database. The defaults show in
    // the expectations too: with nothing set, ActAvancoHorizontal is already the checked movement.
    tEstadoDoKRQ fechado;
    tEstadoDoKRQ edicao = aberto();
    edicao.Estado = tEstadoDoConjunto::Edicao;
    tEstadoDoKRQ insercao = aberto();
    insercao.Estado = tEstadoDoConjunto::Insercao;
    // The data set's state stays at its default here. Typing alone must be enough to enable both
    // saving and cancelling, before any edit state is set.
    tEstadoDoKRQ digitando = aberto();
    digitando.ValorEmDigitacao = true;
    // Copied from insercao after its state was set, so it is a new record with typing in progress.
    // Saving is enabled, but cancelling stays disabled, as in a plain insertion.
    tEstadoDoKRQ digitandoNoNovo = insercao;
    digitandoNoNovo.ValorEmDigitacao = true;
    // Leaves ModoRelatorio at its default, which the rules treat as table mode. The sheets case
    // sets it to 1.
    tEstadoDoKRQ relTabela = aberto(pgRelatorio);
    tEstadoDoKRQ relFichas = aberto(pgRelatorio);
    relFichas.ModoRelatorio = 1;
    relFichas.TextoParaLocalizar = true;
    relFichas.SelecaoNoRelatorio = true;
    tEstadoDoKRQ especial = aberto();
    especial.FormatoEspecial = true;
    // Several settings share this state because their expectations fall on different items. The
    // contrast of 75 is the lower end, so BtnContrasteUp is disabled while btnContrasteDn and
    // BtnClearContrast become available. Avanco 2 moves the check mark to ActSemAvanco, and
    // alignment 1 moves it to ActAlignDireita.
    tEstadoDoKRQ memo = aberto();
    memo.CampoMemo = true;
    memo.ColunasVisiveis = 1;
    memo.Contraste = 75;
    memo.Avanco = 2;
    memo.AlinhamentoDoCampo = 1;
    // Only a record is on the clipboard, not text. The two record-paste commands are therefore
    // enabled while the plain ActColar stays disabled.
    tEstadoDoKRQ area = aberto(pgFichas);
    area.RegistroNaAreaDeTransferencia = true;
    area.CriteriosDeLocalizacao = true;
    // Both clipboard flags are set on purpose: the paste commands must be disabled because of the
    // report page, not because there is nothing to paste.
    tEstadoDoKRQ areaRel = relTabela;
    areaRel.RegistroNaAreaDeTransferencia = true;
    areaRel.TextoNaAreaDeTransferencia = true;
    // The same clipboard flag that enables pasting in the open sheets case must have no effect
    // while the database is closed.
    tEstadoDoKRQ fechadoComRegistro = fechado;
    fechadoComRegistro.RegistroNaAreaDeTransferencia = true;
    // Closed from the record-sheet page: the page control keeps that page while it is hidden.
    tEstadoDoKRQ fechadoNasFichas = fechado;
    // The open sheets case expects ToolBarMovimentaFormulario visible on this same page. Here it
    // must be hidden, so the rule has to test the open flag as well as the page.
    fechadoNasFichas.Pagina = pgFichas;

    const Caso casos[] = {
        {"sem banco de dados: só o que não depende da tabela",
         fechado,
         {{P::PageControlPrincipal, 0, -1, -1},
          {P::PanelNavegacao, -1, 0, -1},
          {P::PanelInfoDados, -1, 0, -1},
          {C::ActFecharBandoDeDados, 0, -1, -1},
          {C::ActDatabaseInfo, 0, -1, -1},
          {C::ActClonarBancodeDados, 0, -1, -1},
          {C::ActNovoRegistro, 0, 1, -1},
          {C::ActOcultaCampo, 0, -1, -1},
          {C::ActUsarFontesNaPlanilha, 0, -1, 0},
          {C::ActConfiguraLayOut, 0, -1, -1},
          {C::ActCopiar, 0, -1, -1},
          {C::AcGravarDados, 0, -1, -1},
          {C::ActHome, 0, -1, -1},
          {C::ActAvancoHorizontal, 0, -1, 1},
          {P::BtnClearContrast, -1, 0, -1},
          {P::BtnContrasteUp, 0, -1, -1},
          {P::LabelContraste, 0, -1, -1},
          {P::PanelContraste, -1, 1, -1},
          {C::ActImprimir, 0, -1, -1},
          {P::PanelAutoLargGrid, -1, 0, -1},
          {P::ToolBarMovimentaFormulario, -1, 0, -1},
          {C::ActLocalizaRegistroAdiante, 0, -1, -1}}},
        {"sem banco de dados, fechado na página das fichas",
         fechadoNasFichas,
         {{P::ToolBarMovimentaFormulario, -1, 0, -1}}},
        {"aberto na planilha",
         aberto(),
         {{P::PageControlPrincipal, 1, -1, -1},
          {P::PanelNavegacao, -1, 1, -1},
          {C::ActFecharBandoDeDados, 1, -1, -1},
          {C::ActNovoRegistro, 1, 1, -1},
          {C::ActOcultaCampo, 1, -1, -1},
          {C::ActOrdenaSimplesCrescente, 1, -1, -1},
          {C::ActSelecionaCamposVisiveis, 1, 1, -1},
          {P::PanelAutoLargGrid, -1, 1, -1},
          {C::ActAjustarLargurasAuto, -1, 1, -1},
          {C::ActReguaRelatorio, -1, 0, -1},
          {P::MenuZoom, -1, 0, -1},
          {C::Actlimpar, -1, 1, -1},
          {C::ActAlignEsquerda, -1, -1, 1},
          {C::ActAlignDireita, -1, -1, 0},
          {C::ActImprimirFichaAtual, -1, 1, -1},
          {C::ActImprimeTabela, 1, 0, -1},
          {C::ActUsarFontesNaPlanilha, 1, -1, 0},
          {C::ActConfiguraLayOut, 1, -1, -1},
          {C::AcGravarDados, 0, -1, -1},
          {C::ActCancelaAlteracoes, 0, 1, -1},
          {C::ActColar, 0, -1, -1},
          {P::BtnContrasteUp, 1, -1, -1},
          {P::btnContrasteDn, 0, -1, -1},
          {P::BtnClearContrast, -1, 0, -1},
          {P::LabelContraste, 1, -1, -1},
          {P::PanelContraste, -1, 1, -1},
          {P::ToolBarMovimentaFormulario, -1, 0, -1},
          {C::ActImprimir, 1, -1, -1}}},
        {"editando: gravar e cancelar", edicao, {{C::AcGravarDados, 1, -1, -1}, {C::ActCancelaAlteracoes, 1, 1, -1}}},
        {"inserindo: gravar, não cancelar",
         insercao,
         {{C::AcGravarDados, 1, -1, -1}, {C::ActCancelaAlteracoes, 0, 1, -1}}},
        {"digitando num registro gravado: gravar e cancelar",
         digitando,
         {{C::AcGravarDados, 1, -1, -1}, {C::ActCancelaAlteracoes, 1, 1, -1}}},
        {"digitando num registro novo: gravar, não cancelar",
         digitandoNoNovo,
         {{C::AcGravarDados, 1, -1, -1}, {C::ActCancelaAlteracoes, 0, 1, -1}}},
        {"relatório em modo tabela",
         relTabela,
         {{C::ActImprimeTabela, 1, 1, -1},
          {C::ActImprimeFichas, 1, 0, -1},
          {C::ActExportaTabelaWord, -1, 1, -1},
          {C::ActExportaFichasWord, -1, 0, -1},
          {C::ItemVisualizarRelTabelas, 1, 0, -1},
          {C::ItemVisualizarRelFichas, 1, 1, -1},
          {C::ActImprimirFichaAtual, -1, 0, -1},
          {P::ToolButtonExport, -1, 1, -1},
          {P::PanelContraste, -1, 1, -1},
          {C::ActImprimir, 1, -1, -1},
          {C::ActNovoRegistro, 0, 0, -1},
          {C::ActCancelaAlteracoes, 0, 0, -1},
          {C::ActRecalculaRegistroAtual, -1, 0, -1},
          {C::Actlimpar, -1, 0, -1},
          {P::MenuRegistroInteiro, -1, 0, -1},
          {C::ActCopiar, 0, -1, -1},
          {C::ActLocalizaTextoAdiante, 0, -1, -1},
          {C::ActReguaRelatorio, -1, 1, -1},
          {C::ActSelecionarTudo, -1, 1, -1},
          {P::PanelAutoLargGrid, -1, 0, -1}}},
        {"relatório em modo fichas, com seleção e texto a localizar",
         relFichas,
         {{C::ActImprimeFichas, 1, 1, -1},
          {C::ActImprimeTabela, 1, 0, -1},
          {C::ItemVisualizarRelFichas, 1, 0, -1},
          {C::ItemVisualizarRelTabelas, 1, 1, -1},
          {C::ActCopiar, 1, -1, -1},
          {C::ActLocalizaTextoAdiante, 1, -1, -1},
          {C::ActLocalizaTextoAnterior, 1, -1, -1}}},
        {"cores das fichas na planilha: aparência desabilitada",
         especial,
         {{C::ActUsarFontesNaPlanilha, 1, -1, 1}, {C::ActConfiguraLayOut, 0, -1, -1}}},
        {"campo memo, uma coluna, contraste no mínimo, sem avanço, alinhado à direita",
         memo,
         {{C::ActOrdenaSimplesCrescente, 0, -1, -1},
          {C::ActOrdenaSimplesDecrescente, 0, -1, -1},
          {C::ActOcultaCampo, 0, -1, -1},
          {P::BtnContrasteUp, 0, -1, -1},
          {P::btnContrasteDn, 1, -1, -1},
          {P::BtnClearContrast, -1, 1, -1},
          {C::ActAvancoHorizontal, 1, -1, 0},
          {C::ActSemAvanco, 1, -1, 1},
          {C::ActAlignDireita, -1, -1, 1},
          {C::ActAlignEsquerda, -1, -1, 0}}},
        {"fichas com registro copiado e critérios de localização",
         area,
         {{P::ToolBarMovimentaFormulario, -1, 1, -1},
          {C::ActColarRegistroSelecionado, 1, -1, -1},
          {C::ActColarNovoRegistro, 1, -1, -1},
          {C::ActColar, 0, -1, -1},
          {C::ActSelecionaCamposVisiveis, 1, 0, -1},
          {C::ActMostraTodasColunas, 1, 0, -1},
          {C::ActUsarFontesNaPlanilha, 0, -1, 0},
          {C::ActAjustarLarguraDaColunaSelecionada, 0, -1, -1},
          {C::ActLocalizaRegistroAdiante, 1, -1, -1},
          {C::ActLocalizaRegistroAnterior, 1, -1, -1},
          {P::PanelContraste, -1, 0, -1},
          {P::PanelAutoLargGrid, -1, 0, -1},
          {C::ActAlignEsquerda, -1, -1, -1}}},
        {"relatório não cola", areaRel, {{C::ActColar, 0, -1, -1}, {C::ActColarRegistroSelecionado, 0, -1, -1}}},
        {"registro copiado sem banco aberto não cola",
         fechadoComRegistro,
         {{C::ActColarRegistroSelecionado, 0, -1, -1}, {C::ActColarNovoRegistro, 0, -1, -1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rules run once per state, and all rows of the case read that single result.
        const tEstadoDosItens r = AplicaRegrasDoKRQ(c.estado);
        for (const Esperado& e : c.itens) confere(r, e);
    }
}

// Positions 2, 3 and 4 of the status bar hold CAPS, NUM and INS. An indicator that is off must be
// set to an empty text, not left unset: the "?" fallback would show up as a mismatch if the rules
// had skipped the position.
TEST(RegrasDoKRQ, IndicadoresDoTeclado) {
    tEstadoDoKRQ e;
    e.CapsLock = true;
    // This is the keyboard's insert mode, independent of the data set's Insercao state used in the
    // table above.
    e.Insercao = false;
    const tEstadoDosItens r = AplicaRegrasDoKRQ(e);
    EXPECT_EQ(r.TextosDaBarraDeStatus[2].value_or("?"), QStringLiteral("CAPS"));
    EXPECT_EQ(r.TextosDaBarraDeStatus[3].value_or("?"), QString());
    EXPECT_EQ(r.TextosDaBarraDeStatus[4].value_or("?"), QString());
    e.Insercao = true;
    e.NumLock = true;
    // The earlier result is a snapshot and does not follow changes to e, so the rules are applied
    // again.
    EXPECT_EQ(AplicaRegrasDoKRQ(e).TextosDaBarraDeStatus[3].value_or("?"), QStringLiteral("NUM"));
    EXPECT_EQ(AplicaRegrasDoKRQ(e).TextosDaBarraDeStatus[4].value_or("?"), QStringLiteral("INS"));
}

// Exactly two arguments with the processor's own marker second; "Nenhum banco de dados" reopens nothing.
TEST(InicioDoKRQ, LinhaDeComandoDoReinicio) {
    // The two flags differ for "Nenhum banco de dados": the command line is recognised as a
    // restart, yet there is no database to reopen.
    struct Caso {
        QStringList args;
        bool reinicio;
        bool reabre;
        QString nome;
    };
    // The marker must match exactly, including its case, and must come second. The generator's
    // marker, an upper-cased one, an extra argument or a marker without a name all count as an
    // ordinary start.
    const Caso casos[] = {
        {{}, false, false, {}},
        {{"Casas", MarcaDeReinicioProcessador}, true, true, "Casas"},
        {{"Casas de praia", MarcaDeReinicioProcessador}, true, true, "Casas de praia"},
        {{"Nenhum banco de dados", MarcaDeReinicioProcessador}, true, false, {}},
        {{"Casas", MarcaDeReinicioGerador}, false, false, {}},
        {{"Casas", MarcaDeReinicioProcessador.toUpper()}, false, false, {}},
        {{"Casas", MarcaDeReinicioProcessador, "x"}, false, false, {}},
        {{MarcaDeReinicioProcessador}, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        EXPECT_EQ(ModoDeReinicio(c.args), c.reinicio);
        // Filled with junk beforehand to prove that the function overwrites the name even when it
        // returns false. The cases that reopen nothing expect an empty name, not the old content.
        QString nome = "lixo";
        EXPECT_EQ(BancoDeDadosDoReinicio(c.args, nome), c.reabre);
        EXPECT_EQ(nome, c.nome);
    }
}

TEST(InicioDoKRQ, TituloRelogioEContadores) {
    // The phrase for no database is recognised by its text and leaves the plain title. Any other
    // name tested here is added in brackets.
    EXPECT_EQ(TituloComBancoDeDados("Nenhum banco de dados"),
              QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados"));
    EXPECT_EQ(TituloComBancoDeDados("Casas"),
              QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados -  [Casas]"));
    // 9:05 is a blank, 9, the two blanks the colon covers and 05; the colon shows on even seconds only.
    EXPECT_EQ(TextoDaHora(9, 5), QStringLiteral(" 9  05"));
    EXPECT_EQ(TextoDaHora(23, 59), QStringLiteral("23  59"));
    EXPECT_EQ(TextoDaHora(21, 0), QStringLiteral("21  00"));
    // Midnight is hour 0 with a leading blank, whereas minutes are padded with a zero.
    EXPECT_EQ(TextoDaHora(0, 0), QStringLiteral(" 0  00"));
    EXPECT_FALSE(PontosDoRelogioVisiveis(7));
    EXPECT_TRUE(PontosDoRelogioVisiveis(0));
    // The day is padded to two digits, and the weekday and month are Portuguese abbreviations: 1
    // September 2020 was a Tuesday, hence "Ter" and "set".
    EXPECT_EQ(TextoDaDataDoRelogio(QDate(2020, 9, 1)), QStringLiteral("Ter - 01/set/2020"));
    EXPECT_EQ(TextoDaDataDoRelogio(QDate(2026, 12, 13)), QStringLiteral("Dom - 13/dez/2026"));
    // When the first argument is false the text is empty whatever the count, here 5. When it is
    // true, a count of zero gets its own sentence.
    EXPECT_EQ(TextoDaContagemDeRegistros(false, 5), QString());
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 0), QStringLiteral("Nenhum registro"));
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 1), QStringLiteral("1 registro selecionado. "));
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 2), QStringLiteral("2 registros selecionados"));
    // Unlike the record count, zero fields gives an empty text rather than a sentence.
    EXPECT_EQ(TextoDaContagemDeCampos(0), QString());
    EXPECT_EQ(TextoDaContagemDeCampos(1), QStringLiteral("1 campo"));
    EXPECT_EQ(TextoDaContagemDeCampos(12), QStringLiteral("12 campos"));
}
