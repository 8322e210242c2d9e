#include "database_processor/core/RegrasDoKRQ.h"

#include <initializer_list>

namespace {

class Regras {
public:
    tEstadoDosItens r;
    void habilita(const QString& nome, bool sim) { r[nome].Habilitado = sim; }
    void mostra(const QString& nome, bool sim) { r[nome].Visivel = sim; }
    void marca(const QString& nome, bool sim) { r[nome].Marcado = sim; }
    void habilita(std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes) habilita(QLatin1String(n), sim);
    }
    void mostra(std::initializer_list<const char*> nomes, bool sim) {
        for (const char* n : nomes) mostra(QLatin1String(n), sim);
    }
};

} // namespace

tEstadoDosItens AplicaRegrasDoKRQ(const tEstadoDoKRQ& e) {
    Regras g;
    const bool aberta = e.Aberta;
    const bool relatorio = e.Pagina == pgRelatorio;
    const bool planilha = e.Pagina == pgPlanilha;
    const bool fichas = e.Pagina == pgFichas;

    // Keyboard indicators of the status bar.
    g.r[QStringLiteral("StatusBar.2")].Texto = e.CapsLock ? QStringLiteral("CAPS") : QString();
    g.r[QStringLiteral("StatusBar.3")].Texto = e.NumLock ? QStringLiteral("NUM") : QString();
    g.r[QStringLiteral("StatusBar.4")].Texto = e.Insercao ? QStringLiteral("INS") : QString();

    g.habilita(QStringLiteral("PageControlPrincipal"), aberta);
    g.mostra({"PanelInfoDados", "PanelNavegacao"}, aberta);

    g.mostra({"ActReguaRelatorio", "ActSelecionarTudo"}, relatorio);
    g.mostra(ItemMenuZoom, relatorio);

    g.mostra({"PanelAutoLargGrid", "ActAjustarLargurasAuto", "ActNaoAjustarLargAuto"}, aberta && planilha);

    g.habilita({"ActFecharBandoDeDados",
                "ActDatabaseInfo",
                "ActUpdaterelatorio",
                "ActCopiarRegistro",
                "ActDemoCopiarRegistro",
                "ActCortarRegistro",
                "ActReadonly",
                "ActGravaArquivoOrvan",
                "ActExportaDados",
                "ActExportaOrvan",
                "ActExportaPlanilhaTXT",
                "ActExportaFichaTXT",
                "ActImprimeFichaEmBranco",
                "ActMostraTodosRegistros",
                "ActMostraTodasColunas",
                "ActSelecionaCamposVisiveis",
                "ActOrdenaDados",
                "ActOrdenaChavePrimaria",
                "ActSelecionaRegistros",
                "ActLocalizaRegistro",
                "ActAvancoHorizontal",
                "ActAvancoVertical",
                "ActSemAvanco",
                "ActionConfiguraRelatorio",
                "ActHome",
                "ActUp",
                "ActDown",
                "ActEnd",
                "ActRecalculaTodosRegistros",
                "ActImprimir"},
               aberta);
    for (const QString& n : {ItemClonar, ItemRelatorioDeFichas, ItemRelatorioDeTabela, ItemImprimeRelatorio,
                             ItemImprimeTabela, ItemImprimeFichas})
        g.habilita(n, aberta);

    // Without a table there is nothing to copy from the grid or the sheets.
    g.habilita(ItemCopiar, relatorio ? e.SelecaoNoRelatorio : aberta);

    if (relatorio) {
        g.habilita(QStringLiteral("ActUndoWPT"), e.RelatorioPodeDesfazer);
        g.habilita(QStringLiteral("ActRedoWPT"), e.RelatorioPodeRefazer);
    }
    g.mostra(QStringLiteral("Actlimpar"), !relatorio);
    g.mostra(ItemRegistroInteiro, !relatorio);

    g.habilita(QStringLiteral("ActColar"), aberta && !relatorio && e.TextoNaAreaDeTransferencia);
    g.habilita({"ActColarRegistroSelecionado", "ActColarNovoRegistro", "ActDemoColarRegistroSelecionado",
                "ActDemoColarNovoRegistro"},
               aberta && !relatorio && e.RegistroNaAreaDeTransferencia);

    // The caption of the zebra buttons is greyed while there is no grid to contrast.
    g.habilita(QStringLiteral("LabelContraste"), aberta);
    g.mostra(QStringLiteral("BtnClearContrast"), aberta && e.Contraste != 100);
    g.habilita(QStringLiteral("BtnContrasteUp"), aberta && e.Contraste > 75);
    g.habilita(QStringLiteral("btnContrasteDn"), aberta && e.Contraste < 100);

    g.mostra(ItemImprimeFichaSelecionada, aberta && !relatorio);
    g.mostra(QStringLiteral("ToolButtonExport"), relatorio);
    g.mostra(ItemRelatorioDeTabela, !(relatorio && e.ModoRelatorio == 0));
    g.mostra(ItemRelatorioDeFichas, !(relatorio && e.ModoRelatorio == 1));
    for (const QString& n : {ItemExportaTabelaWord, ItemImprimeTabela}) g.mostra(n, relatorio && e.ModoRelatorio == 0);
    for (const QString& n : {ItemExportaFichasWord, ItemImprimeFichas}) g.mostra(n, relatorio && e.ModoRelatorio == 1);

    g.habilita({"ActNovoRegistro", "ActExcluiRegistro", "ActOcultaRegistro"}, aberta && !relatorio);

    // The record sheets have no rows to tell apart: the zebra buttons are put away there.
    g.mostra(QStringLiteral("PanelContraste"), !fichas);

    g.mostra({"ActSelecionaCamposVisiveis", "ActMostraTodasColunas"}, aberta && !fichas);
    g.habilita(QStringLiteral("ActOcultaCampo"), aberta && e.ColunasVisiveis > 1);

    g.habilita({"ActOrdenaSimplesCrescente", "ActOrdenaSimplesDecrescente"}, aberta && !e.CampoMemo);

    g.marca(QStringLiteral("ActAvancoHorizontal"), e.Avanco == 0);
    g.marca(QStringLiteral("ActAvancoVertical"), e.Avanco == 1);
    g.marca(QStringLiteral("ActSemAvanco"), e.Avanco == 2);

    const bool usarFontes = aberta && !fichas;
    g.habilita({"ActUsarFontesNaPlanilha", "ActAjustarLarguraDaColunaSelecionada"}, usarFontes);
    g.marca(QStringLiteral("ActUsarFontesNaPlanilha"), e.FormatoEspecial);
    g.habilita(QStringLiteral("ActConfiguraLayOut"), usarFontes && !e.FormatoEspecial);

    if (planilha && aberta) {
        g.marca(QStringLiteral("ActAlignEsquerda"), e.AlinhamentoDoCampo == 0);
        g.marca(QStringLiteral("ActAlignDireita"), e.AlinhamentoDoCampo == 1);
        g.marca(QStringLiteral("ActAlignCentro"), e.AlinhamentoDoCampo == 2);
    }

    g.habilita(QStringLiteral("AcGravarDados"), aberta && e.Estado != tEstadoDoConjunto::Navegacao);
    g.habilita(QStringLiteral("ActCancelaAlteracoes"), aberta && e.Estado == tEstadoDoConjunto::Edicao);

    if (relatorio && aberta) {
        g.mostra({"ActNovoRegistro", "ActExcluiRegistro", "ActReadonly", "ActCancelaAlteracoes",
                  "ActRecalculaRegistroAtual"},
                 false);
        g.habilita({"ActLocalizaTextoAdiante", "ActLocalizaTextoAnterior"}, e.TextoParaLocalizar);
    } else {
        g.mostra({"ActNovoRegistro", "ActExcluiRegistro", "ActReadonly", "ActCancelaAlteracoes",
                  "ActRecalculaRegistroAtual"},
                 true);
        g.habilita({"ActLocalizaRegistroAdiante", "ActLocalizaRegistroAnterior"}, aberta && e.CriteriosDeLocalizacao);
    }
    return g.r;
}
