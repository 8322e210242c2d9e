// The print window: its captions per mode, the preview it composes, the options that compose it again, the
// zoom box, and the openers that do nothing without records.
#include "database_processor/ui/ZQImprimeItem.h"

#include "../core/BancoDeTeste.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/ui/AbaDeRelatorio.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "database_processor/core/ZqRelatorios.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "database_processor/tests/ui/DocumentoDeTeste.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Runs the record print window over a small test view and checks what it shows and when it opens.
// The fixture ties a record report to its own configuration, layout and view. The first three
// tests build the window directly from that report and read its captions, composed document and
// zoom. The fourth calls the opening functions with an emptied view and counts modal windows. The
// last goes through the main window's print command, where scripts stand in for the user and
// reject each dialog.
class ImpressaoDeFichas : public ::testing::Test {
protected:
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    // The processor's report configuration and record-report layout, the test's own.
    TConfiguracaoRelatorio configuracao;
    TLayoutRelatorioBD layout;
    // Keeps hold of the two objects above rather than copies, so both must be declared before it
    // and outlive it.
    TRelatorioDeRegistros relatorio{configuracao, layout};
    // The report windows of a context of the test's own (the configuration form, the export's file dialogs).
    TContextoDoKRQ contexto;
    TJanelasDoRelatorio& janelas() { return JanelasDoRelatorio(contexto); }
    void SetUp() override {
        // The report only points at the view, so a test that changes banco.visao afterwards
        // changes what is printed.
        relatorio.Visao = &banco.visao;
        // A position counted from 1 in the view's order: 2 picks the second entry, whose
        // description is "Casa; térrea".
        relatorio.RegistroAtual = 2;
    }
};

TEST_F(ImpressaoDeFichas, TitulosEVisualizacaoPorModo) {
    struct tCaso {
        int modo;
        bool emBranco;
        const char* janela;
        const char* grupo;
        int tabelas;
    };
    // Captions are compared exactly, so the leading and trailing spaces count. The last number is
    // how many tables the preview must hold: one for a single sheet, three for the sheets of mode
    // 2.
    const tCaso casos[] = {
        {1, false, " Imprimir ficha atual", " Opções de impressão da ficha", 1},
        {1, true, " Imprimir ficha em branco", " Opções de impressão da ficha em branco", 1},
        {2, false, " Imprimir fichas de dados", " Opções de impressão das fichas de dados ", 3},
        {3, false, " Imprimir planilha de dados", " Opções de impressão da planilha de dados ", 2},
    };
    for (const tCaso& c : casos) {
        SCOPED_TRACE(c.janela);
        TFormImprimeItem janela(relatorio, janelas(), c.modo, c.emBranco);
        EXPECT_EQ(janela.windowTitle(), QString::fromUtf8(c.janela));
        EXPECT_EQ(janela.Controles().GBOpcoesImpressaoItem->title(), QString::fromUtf8(c.grupo));
        const QList<QTextTable*> t = TabelasDe(janela.Documento());
        // Must stop the test on a mismatch, since t[0] is read below.
        ASSERT_EQ(t.size(), c.tabelas);
        if (c.modo == 1) {
            // The current record (second in view order: record 1), or empty values; titles in both.
            EXPECT_EQ(TextoDe(t[0], 3, 0), QString::fromUtf8("Descrição"));
            EXPECT_EQ(TextoDe(t[0], 3, 1), c.emBranco ? QString() : QString::fromUtf8("Casa; térrea"));
            EXPECT_EQ(TextoDe(t[0], 0, 0), ""); // no sheet number
        }
        if (c.modo == 3) {
            EXPECT_EQ(t[0]->rows(), 4); // a table, not cards
        }
    }
}

TEST_F(ImpressaoDeFichas, OpcoesRecompoemAVisualizacao) {
    banco.visao.NomeDoBanco = "Casas";
    TFormImprimeItem janela(relatorio, janelas(), TFormImprimeItem::ModoFichas, false);
    EXPECT_TRUE(janela.Documento().textoPlano().contains("Banco de dados: Casas"));
    // The title is on at first, so one click turns it off; click() also emits clicked, which
    // setChecked would not.
    janela.Controles().CBIncluirTitulo->click();
    EXPECT_FALSE(janela.Documento().textoPlano().contains("Banco de dados: Casas"));
    // Still three tables: the new composition replaced the old one instead of being appended to
    // it.
    EXPECT_EQ(TabelasDe(janela.Documento()).size(), 3);
}

TEST_F(ImpressaoDeFichas, ZoomDigitadoTomaOValorAbsoluto) {
    TFormImprimeItem janela(relatorio, janelas(), TFormImprimeItem::ModoPlanilha, false);
    janela.Controles().EditZoom->setText("-80");
    // Called directly because setText does not count as the user finishing an edit. "-80" becomes
    // zoom 80, and the box is rewritten to match.
    janela.AplicaZoomDigitado();
    EXPECT_EQ(janela.Controles().WPItem->zoom(), 80);
    EXPECT_EQ(janela.Controles().EditZoom->text(), "80");
}

TEST_F(ImpressaoDeFichas, SemRegistrosNenhumaJanelaAbre) {
    banco.visao.Registros.clear();
    EXPECT_EQ(ImprimeFicha(true, relatorio, janelas()), mrNone);
    EXPECT_EQ(ImprimeFicha(false, relatorio, janelas()), mrNone);
    EXPECT_EQ(ImprimeFichas(relatorio, janelas()), mrNone);
    EXPECT_EQ(ImprimePlanilha(relatorio, janelas()), mrNone);
    // The return value alone could also come from a window that opened and closed; the count rules
    // that out.
    EXPECT_EQ(gravador.JanelasModais, 0);
    // The counterpart: a single record is enough for the same call to open its window.
    banco.visao.Registros = {0};
    ImprimePlanilha(relatorio, janelas());
    EXPECT_EQ(gravador.JanelasModais, 1);
}

TEST_F(ImpressaoDeFichas, BotaoDeImprimirSegueAPagina) {
    krqteste::InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    // Starts outside the modes 1 to 3, so a script that never runs cannot pass for a right answer.
    int modo = 0;
    bool impressao = false;
    auto janela = RoteiroDe<TFormImprimeItem>([&](TFormImprimeItem& f) {
        modo = f.Modo();
        f.reject();
    });
    auto dialogo = RoteiroDe<QPrintDialog>([&](QPrintDialog& d) {
        // The dialog must offer a page range starting at 1 with at least one page; rejecting it
        // prints nothing.
        impressao = d.minPage() == 1 && d.maxPage() >= 1;
        d.reject();
    });
    // The grid prints the table, the record sheets the current sheet, the report page its own document.
    g.Roteiros << janela;
    krqteste::Executa(j, tComandoKRQ::ActImprimir);
    EXPECT_EQ(modo, TFormImprimeItem::ModoPlanilha);
    krqteste::MostraPagina(j, j.Controles().TabFichas);
    // Queued again for the second window. Without it modo would keep the table's mode and the
    // check below would fail.
    g.Roteiros << janela;
    krqteste::Executa(j, tComandoKRQ::ActImprimir);
    EXPECT_EQ(modo, TFormImprimeItem::ModoFicha);
    krqteste::MostraPagina(j, j.Controles().TabRelatorio);
    // Counted here so that the check after the command measures only the print dialog, not the two
    // windows before it.
    const int modais = g.JanelasModais;
    g.Roteiros << dialogo;
    krqteste::Executa(j, tComandoKRQ::ActImprimir);
    EXPECT_EQ(g.JanelasModais, modais + 1);
    EXPECT_TRUE(impressao);
}

} // namespace
