// The processor's command rules as a table of window states, and the start-up's small decisions: the restart
// command line, the caption, the clock and the counters.
#include "base/core/MarcasDeReinicio.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/core/TextosDoKRQ.h"

#include <gtest/gtest.h>

namespace {

struct Esperado {
    const char* item;
    int habilitado; // -1: the rules leave it alone
    int visivel;
    int marcado;
};

void confere(const tEstadoDosItens& r, const Esperado& e) {
    SCOPED_TRACE(e.item);
    const tEstadoDoItem s = r.value(QString::fromUtf8(e.item));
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

tEstadoDoKRQ aberto(int pagina = pgPlanilha) {
    tEstadoDoKRQ e;
    e.Aberta = true;
    e.Pagina = pagina;
    e.ColunasVisiveis = 5;
    return e;
}

} // namespace

TEST(RegrasDoKRQ, TabelaDeEstados) {
    struct Caso {
        const char* nome;
        tEstadoDoKRQ estado;
        std::vector<Esperado> itens;
    };
    tEstadoDoKRQ fechado;
    tEstadoDoKRQ edicao = aberto();
    edicao.Estado = tEstadoDoConjunto::Edicao;
    tEstadoDoKRQ insercao = aberto();
    insercao.Estado = tEstadoDoConjunto::Insercao;
    tEstadoDoKRQ relTabela = aberto(pgRelatorio);
    tEstadoDoKRQ relFichas = aberto(pgRelatorio);
    relFichas.ModoRelatorio = 1;
    relFichas.TextoParaLocalizar = true;
    relFichas.SelecaoNoRelatorio = true;
    tEstadoDoKRQ especial = aberto();
    especial.FormatoEspecial = true;
    tEstadoDoKRQ memo = aberto();
    memo.CampoMemo = true;
    memo.ColunasVisiveis = 1;
    memo.Contraste = 75;
    memo.Avanco = 2;
    memo.AlinhamentoDoCampo = 1;
    tEstadoDoKRQ area = aberto(pgFichas);
    area.RegistroNaAreaDeTransferencia = true;
    area.CriteriosDeLocalizacao = true;
    tEstadoDoKRQ areaRel = relTabela;
    areaRel.RegistroNaAreaDeTransferencia = true;
    areaRel.TextoNaAreaDeTransferencia = true;
    tEstadoDoKRQ fechadoComRegistro = fechado;
    fechadoComRegistro.RegistroNaAreaDeTransferencia = true;

    const Caso casos[] = {
        {"sem banco de dados: só o que não depende da tabela",
         fechado,
         {{"PageControlPrincipal", 0, -1, -1},
          {"PanelNavegacao", -1, 0, -1},
          {"PanelInfoDados", -1, 0, -1},
          {"ActFecharBandoDeDados", 0, -1, -1},
          {"ActDatabaseInfo", 0, -1, -1},
          {"Clonar banco de dados (criar cópia com outro nome) ", 0, -1, -1},
          {"ActNovoRegistro", 0, 1, -1},
          {"ActOcultaCampo", 0, -1, -1},
          {"ActUsarFontesNaPlanilha", 0, -1, 0},
          {"ActConfiguraLayOut", 0, -1, -1},
          {"Copiar", 0, -1, -1},
          {"AcGravarDados", 0, -1, -1},
          {"ActHome", 0, -1, -1},
          {"ActAvancoHorizontal", 0, -1, 1},
          {"BtnClearContrast", -1, 0, -1},
          {"BtnContrasteUp", 0, -1, -1},
          {"LabelContraste", 0, -1, -1},
          {"PanelContraste", -1, 1, -1},
          {"ActImprimir", 0, -1, -1},
          {"PanelAutoLargGrid", -1, 0, -1},
          {"ActLocalizaRegistroAdiante", 0, -1, -1}}},
        {"aberto na planilha",
         aberto(),
         {{"PageControlPrincipal", 1, -1, -1},
          {"PanelNavegacao", -1, 1, -1},
          {"ActFecharBandoDeDados", 1, -1, -1},
          {"ActNovoRegistro", 1, 1, -1},
          {"ActOcultaCampo", 1, -1, -1},
          {"ActOrdenaSimplesCrescente", 1, -1, -1},
          {"ActSelecionaCamposVisiveis", 1, 1, -1},
          {"PanelAutoLargGrid", -1, 1, -1},
          {"ActAjustarLargurasAuto", -1, 1, -1},
          {"ActReguaRelatorio", -1, 0, -1},
          {"    Zoom    ", -1, 0, -1},
          {"Actlimpar", -1, 1, -1},
          {"ActAlignEsquerda", -1, -1, 1},
          {"ActAlignDireita", -1, -1, 0},
          {"Imprimir ficha selecionada", -1, 1, -1},
          {"Imprimir &Tabela de dados", 1, 0, -1},
          {"ActUsarFontesNaPlanilha", 1, -1, 0},
          {"ActConfiguraLayOut", 1, -1, -1},
          {"AcGravarDados", 0, -1, -1},
          {"ActCancelaAlteracoes", 0, 1, -1},
          {"ActColar", 0, -1, -1},
          {"BtnContrasteUp", 1, -1, -1},
          {"btnContrasteDn", 0, -1, -1},
          {"BtnClearContrast", -1, 0, -1},
          {"LabelContraste", 1, -1, -1},
          {"PanelContraste", -1, 1, -1},
          {"ActImprimir", 1, -1, -1}}},
        {"editando: gravar e cancelar", edicao, {{"AcGravarDados", 1, -1, -1}, {"ActCancelaAlteracoes", 1, 1, -1}}},
        {"inserindo: gravar, não cancelar",
         insercao,
         {{"AcGravarDados", 1, -1, -1}, {"ActCancelaAlteracoes", 0, 1, -1}}},
        {"relatório em modo tabela",
         relTabela,
         {{"Imprimir &Tabela de dados", 1, 1, -1},
          {"Imprimir &Fichas de dados", 1, 0, -1},
          {"Exportar tabela para arquivo Word", -1, 1, -1},
          {"Exportar fichas para arquivo Word", -1, 0, -1},
          {"Visualizar relatório de tabela de dados", 1, 0, -1},
          {"Visualizar relatório de fichas de dados", 1, 1, -1},
          {"Imprimir ficha selecionada", -1, 0, -1},
          {"ToolButtonExport", -1, 1, -1},
          {"PanelContraste", -1, 1, -1},
          {"ActImprimir", 1, -1, -1},
          {"ActNovoRegistro", 0, 0, -1},
          {"ActCancelaAlteracoes", 0, 0, -1},
          {"ActRecalculaRegistroAtual", -1, 0, -1},
          {"Actlimpar", -1, 0, -1},
          {"Copiar/colar registro inteiro (todos os campos)", -1, 0, -1},
          {"Copiar", 0, -1, -1},
          {"ActLocalizaTextoAdiante", 0, -1, -1},
          {"ActReguaRelatorio", -1, 1, -1},
          {"ActSelecionarTudo", -1, 1, -1},
          {"PanelAutoLargGrid", -1, 0, -1}}},
        {"relatório em modo fichas, com seleção e texto a localizar",
         relFichas,
         {{"Imprimir &Fichas de dados", 1, 1, -1},
          {"Imprimir &Tabela de dados", 1, 0, -1},
          {"Visualizar relatório de fichas de dados", 1, 0, -1},
          {"Visualizar relatório de tabela de dados", 1, 1, -1},
          {"Copiar", 1, -1, -1},
          {"ActLocalizaTextoAdiante", 1, -1, -1},
          {"ActLocalizaTextoAnterior", 1, -1, -1}}},
        {"cores das fichas na planilha: aparência desabilitada",
         especial,
         {{"ActUsarFontesNaPlanilha", 1, -1, 1}, {"ActConfiguraLayOut", 0, -1, -1}}},
        {"campo memo, uma coluna, contraste no mínimo, sem avanço, alinhado à direita",
         memo,
         {{"ActOrdenaSimplesCrescente", 0, -1, -1},
          {"ActOrdenaSimplesDecrescente", 0, -1, -1},
          {"ActOcultaCampo", 0, -1, -1},
          {"BtnContrasteUp", 0, -1, -1},
          {"btnContrasteDn", 1, -1, -1},
          {"BtnClearContrast", -1, 1, -1},
          {"ActAvancoHorizontal", 1, -1, 0},
          {"ActSemAvanco", 1, -1, 1},
          {"ActAlignDireita", -1, -1, 1},
          {"ActAlignEsquerda", -1, -1, 0}}},
        {"fichas com registro copiado e critérios de localização",
         area,
         {{"ActColarRegistroSelecionado", 1, -1, -1},
          {"ActColarNovoRegistro", 1, -1, -1},
          {"ActColar", 0, -1, -1},
          {"ActSelecionaCamposVisiveis", 1, 0, -1},
          {"ActMostraTodasColunas", 1, 0, -1},
          {"ActUsarFontesNaPlanilha", 0, -1, 0},
          {"ActAjustarLarguraDaColunaSelecionada", 0, -1, -1},
          {"ActLocalizaRegistroAdiante", 1, -1, -1},
          {"ActLocalizaRegistroAnterior", 1, -1, -1},
          {"PanelContraste", -1, 0, -1},
          {"PanelAutoLargGrid", -1, 0, -1},
          {"ActAlignEsquerda", -1, -1, -1}}},
        {"relatório não cola", areaRel, {{"ActColar", 0, -1, -1}, {"ActColarRegistroSelecionado", 0, -1, -1}}},
        {"registro copiado sem banco aberto não cola",
         fechadoComRegistro,
         {{"ActColarRegistroSelecionado", 0, -1, -1}, {"ActColarNovoRegistro", 0, -1, -1}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const tEstadoDosItens r = AplicaRegrasDoKRQ(c.estado);
        for (const Esperado& e : c.itens) confere(r, e);
    }
}

TEST(RegrasDoKRQ, IndicadoresDoTeclado) {
    tEstadoDoKRQ e;
    e.CapsLock = true;
    e.Insercao = false;
    const tEstadoDosItens r = AplicaRegrasDoKRQ(e);
    EXPECT_EQ(r.value("StatusBar.2").Texto.value_or("?"), QStringLiteral("CAPS"));
    EXPECT_EQ(r.value("StatusBar.3").Texto.value_or("?"), QString());
    EXPECT_EQ(r.value("StatusBar.4").Texto.value_or("?"), QString());
    e.Insercao = true;
    e.NumLock = true;
    EXPECT_EQ(AplicaRegrasDoKRQ(e).value("StatusBar.3").Texto.value_or("?"), QStringLiteral("NUM"));
    EXPECT_EQ(AplicaRegrasDoKRQ(e).value("StatusBar.4").Texto.value_or("?"), QStringLiteral("INS"));
}

// Exactly two arguments with the processor's own marker second; "Nenhum banco de dados" reopens nothing.
TEST(InicioDoKRQ, LinhaDeComandoDoReinicio) {
    struct Caso {
        QStringList args;
        bool reinicio;
        bool reabre;
        QString nome;
    };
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
        QString nome = "lixo";
        EXPECT_EQ(BancoDeDadosDoReinicio(c.args, nome), c.reabre);
        EXPECT_EQ(nome, c.nome);
    }
}

TEST(InicioDoKRQ, TituloRelogioEContadores) {
    EXPECT_EQ(TituloComBancoDeDados("Nenhum banco de dados"),
              QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados"));
    EXPECT_EQ(TituloComBancoDeDados("Casas"),
              QStringLiteral("   K.R.Q. Vivo -  Processador e Banco de Dados -  [Casas]"));
    // 9:05 is a blank, 9, the two blanks the colon covers and 05; the colon shows on even seconds only.
    EXPECT_EQ(TextoDaHora(9, 5), QStringLiteral(" 9  05"));
    EXPECT_EQ(TextoDaHora(23, 59), QStringLiteral("23  59"));
    EXPECT_EQ(TextoDaHora(21, 0), QStringLiteral("21  00"));
    EXPECT_EQ(TextoDaHora(0, 0), QStringLiteral(" 0  00"));
    EXPECT_FALSE(PontosDoRelogioVisiveis(7));
    EXPECT_TRUE(PontosDoRelogioVisiveis(0));
    EXPECT_EQ(TextoDaDataDoRelogio(QDate(2020, 9, 1)), QStringLiteral("Ter - 01/set/2020"));
    EXPECT_EQ(TextoDaDataDoRelogio(QDate(2026, 12, 13)), QStringLiteral("Dom - 13/dez/2026"));
    EXPECT_EQ(TextoDaContagemDeRegistros(false, 5), QString());
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 0), QStringLiteral("Nenhum registro"));
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 1), QStringLiteral("1 registro selecionado. "));
    EXPECT_EQ(TextoDaContagemDeRegistros(true, 2), QStringLiteral("2 registros selecionados"));
    EXPECT_EQ(TextoDaContagemDeCampos(0), QString());
    EXPECT_EQ(TextoDaContagemDeCampos(1), QStringLiteral("1 campo"));
    EXPECT_EQ(TextoDaContagemDeCampos(12), QStringLiteral("12 campos"));
}
