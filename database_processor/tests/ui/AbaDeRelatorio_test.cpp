// The report page: written when shown and stale, again on each mode change, stale kept stale after an editor
// that changed nothing; the zoom box, the left margin and undo of a page break.
#include "database_processor/ui/AbaDeRelatorio.h"

#include "../core/BancoDeTeste.h"
#include "base/core/MarcasDeReinicio.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/Edits.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/core/ContextoDoKRQ.h"
#include "database_processor/core/EdicaoDeRegistros.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/ui/Qv_LocalizaTexto.h"

#include "base/core/GravadorMensagens.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "database_processor/tests/ui/DocumentoDeTeste.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report_items/core/ConfiguracaoRelatorio.h"
#include "report/core/LayoutRelatorioBD.h"
#include "report/ui/JanelasDoRelatorio.h"

#include <QAction>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QLineEdit>
#include <QToolButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTabWidget>
#include <QTextTable>

namespace {

class AbaDeRelatorio : public ::testing::Test {
protected:
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    // The processor's report configuration and record-report layout, the test's own.
    TConfiguracaoRelatorio configuracao;
    TLayoutRelatorioBD layout;
    TRelatorioDeRegistros relatorio{configuracao, layout};
    // The report windows of a context of the test's own, which the page's configuration commands open.
    TContextoDoKRQ contexto;
    TJanelasDoRelatorio& janelas() { return JanelasDoRelatorio(contexto); }
    void SetUp() override { relatorio.Visao = &banco.visao; }
};

TEST_F(AbaDeRelatorio, EscritoAoMostrarEAcadaTrocaDeModo) {
    TAbaDeRelatorio aba(relatorio, janelas());
    EXPECT_EQ(aba.Modo(), VistaFichas);
    aba.InvalidaRelatorio(); // hidden: nothing written
    EXPECT_TRUE(gravador.ProgressosIniciados.isEmpty());
    aba.DefinePaginaAtiva(true);
    EXPECT_EQ(TabelasDe(aba.Documento()).size(), 3); // three cards
    EXPECT_TRUE(aba.RelatorioAtualizado());
    aba.DefineModo(VistaTabela);
    EXPECT_EQ(gravador.ProgressosIniciados.last(), "Gerando relatório tipo planilha  ...");
    aba.DefineModo(VistaFichas);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 3);
    EXPECT_EQ(TabelasDe(aba.Documento()).size(), 3);
    aba.DefinePaginaAtiva(false);
    aba.DefinePaginaAtiva(true); // still current: not written again
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 3);
}

TEST_F(AbaDeRelatorio, EditorSemAlteracaoNaoDaPorAtualRelatorioObsoleto) {
    TAbaDeRelatorio aba(relatorio, janelas());
    aba.InvalidaRelatorio();
    aba.ConfiguracaoEncerrada(false);
    EXPECT_FALSE(aba.RelatorioAtualizado());
    aba.DefinePaginaAtiva(true);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    aba.ConfiguracaoEncerrada(false);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    aba.ConfiguracaoEncerrada(true);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 2);
}

TEST_F(AbaDeRelatorio, PaginaCartaAntesDoPrimeiroRelatorio) {
    TAbaDeRelatorio aba(relatorio, janelas());
    const ConfiguracaoPagina& p = aba.Documento().pagina;
    EXPECT_EQ(p.larguraPapel, 12240);
    EXPECT_EQ(p.alturaPapel, 15840);
    EXPECT_FALSE(p.paisagem);
    EXPECT_EQ(p.margemSuperior, 1440);
    EXPECT_EQ(p.margemInferior, 1440);
    EXPECT_EQ(p.margemDireita, 1880);
    EXPECT_EQ(p.distanciaCabecalho, 720);
    EXPECT_EQ(p.distanciaRodape, 720);
}

// The report takes the paper the configuration names (A4, the usual paper here, or the letter page), with its
// margins: the page shown is the page printed.
TEST_F(AbaDeRelatorio, PapelDaConfiguracao) {
    TAbaDeRelatorio aba(relatorio, janelas());
    aba.DefinePaginaAtiva(true);
    for (const QSize papel : {QSize(11906, 16838), QSize(12240, 15840)}) {
        SCOPED_TRACE(testing::Message() << papel.width() << "x" << papel.height());
        ConfiguracaoPagina& c = configuracao.Pagina;
        c.larguraPapel = papel.width();
        c.alturaPapel = papel.height();
        c.margemEsquerda = 1000;
        aba.InvalidaRelatorio();
        const ConfiguracaoPagina& p = aba.Documento().pagina;
        EXPECT_EQ(p.larguraPapel, papel.width());
        EXPECT_EQ(p.alturaPapel, papel.height());
        EXPECT_EQ(p.margemEsquerda, 1000);
    }
}

// The print dialog proposes the database's name for the job and for a print to a PDF file.
TEST_F(AbaDeRelatorio, ImpressaoComONomeDoBanco) {
    TGravadorJanelas janelas;
    TAbaDeRelatorio aba(relatorio, JanelasDoRelatorio(contexto));
    aba.DefinePaginaAtiva(true);
    QString nome;
    janelas.Roteiros << [&](QDialog& d) {
        if (auto* p = dynamic_cast<QPrintDialog*>(&d)) nome = p->printer()->docName();
        d.reject();
    };
    EXPECT_FALSE(aba.Imprime());
    EXPECT_EQ(nome, banco.visao.NomeDoBanco);
}

TEST_F(AbaDeRelatorio, CaixaDeZoom) {
    TAbaDeRelatorio aba(relatorio, janelas());
    aba.Controles().EditZoom->setText("2000");
    aba.AplicaZoomDigitado();
    EXPECT_LE(aba.Controles().WPReport->zoom(), 999);
    EXPECT_EQ(aba.Controles().EditZoom->text(), QString::number(aba.Controles().WPReport->zoom()));
    aba.Controles().EditZoom->setText("-80");
    aba.AplicaZoomDigitado();
    EXPECT_EQ(aba.Controles().WPReport->zoom(), 80);
    aba.Controles().ActZoom150->trigger();
    EXPECT_EQ(aba.Controles().EditZoom->text(), "150");
}

TEST_F(AbaDeRelatorio, MargemEsquerda) {
    TAbaDeRelatorio aba(relatorio, janelas());
    aba.resize(800, 600);
    aba.DefineLarguraDaMargem(700);
    EXPECT_EQ(aba.Controles().PanelMargemRelatorio->width(), 400);
    aba.Controles().ActMargemEsqRelatOcultar->trigger();
    EXPECT_EQ(aba.Controles().PanelMargemRelatorio->width(), 2);
    aba.CentralizaPagina(300, 40); // a page wider than the window
    EXPECT_EQ(aba.Controles().PanelMargemRelatorio->width(), 2);
}

TEST_F(AbaDeRelatorio, DesfazerRetiraQuebraDePaginaERelatorioContinuaSoLeitura) {
    TAbaDeRelatorio aba(relatorio, janelas());
    aba.DefinePaginaAtiva(true);
    const int blocos = aba.Documento().corpo()->blockCount();
    aba.Controles().ActQuebraPagina->trigger();
    EXPECT_EQ(aba.Documento().corpo()->blockCount(), blocos + 1);
    aba.Controles().ActUndoWPT->trigger();
    EXPECT_EQ(aba.Documento().corpo()->blockCount(), blocos);
    EXPECT_TRUE(aba.Controles().WPReport->isReadOnly());
}

using krqteste::InstalacaoDoKRQ;

TEST_F(AbaDeRelatorio, NaJanelaEscritoAoMostrarEDeNovoQuandoObsoleto) {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    TAbaDeRelatorio& aba = *j.Controles().AbaRelatorio;
    EXPECT_TRUE(TabelasDe(aba.Documento()).isEmpty()); // not written while hidden

    krqteste::MostraPagina(j, j.Controles().TabRelatorio);
    EXPECT_EQ(TabelasDe(aba.Documento()).size(), 3); // one card per record
    EXPECT_TRUE(j.RelatorioEmDia());
    j.ActionListMainBDUpdate();
    EXPECT_EQ(j.Controles().StatusBar->TextoDoPainel(1),
              QStringLiteral("Página 1 de ") + QString::number(aba.Controles().WPReport->numeroDePaginas()));
    // F3 on this page is the text search, not the record search.
    EXPECT_TRUE(krqteste::AcaoDoComando(j, tComandoKRQ::ActLocalizaTexto)->isVisible());
    EXPECT_FALSE(krqteste::AcaoDoComando(j, tComandoKRQ::ActLocalizaRegistro)->isVisible());

    // The menu's table report rewrites in the other style; the menu then offers the cards.
    krqteste::Executa(j, tComandoKRQ::ItemVisualizarRelTabelas);
    EXPECT_EQ(aba.Modo(), VistaTabela);
    EXPECT_EQ(g.ProgressosIniciados.last(), QStringLiteral("Gerando relatório tipo planilha  ..."));
    const qsizetype escritos = g.ProgressosIniciados.size();
    j.ActionListMainBDUpdate();
    EXPECT_FALSE(krqteste::AcaoDoComando(j, tComandoKRQ::ItemVisualizarRelTabelas)->isVisible());
    EXPECT_TRUE(krqteste::AcaoDoComando(j, tComandoKRQ::ActExportaTabelaWord)->isVisible());

    // A command that only marks the report stale (here the order) has it written again by the idle cycle.
    krqteste::Executa(j, tComandoKRQ::ActOrdenaChavePrimaria);
    j.ActionListMainBDUpdate();
    EXPECT_EQ(g.ProgressosIniciados.size(), escritos + 1);
    EXPECT_TRUE(j.RelatorioEmDia());
    j.ActionListMainBDUpdate();
    EXPECT_EQ(g.ProgressosIniciados.size(), escritos + 1);

    // On another page a stale report waits until it is shown.
    krqteste::MostraPagina(j, j.Controles().TabPlanilha);
    j.InvalidaRelatorio();
    j.ActionListMainBDUpdate();
    EXPECT_EQ(g.ProgressosIniciados.size(), escritos + 1);
    EXPECT_FALSE(krqteste::AcaoDoComando(j, tComandoKRQ::ActLocalizaTexto)->isVisible());
    krqteste::MostraPagina(j, j.Controles().TabRelatorio);
    EXPECT_EQ(g.ProgressosIniciados.size(), escritos + 2);

    // Zoom from the main menu shows in the page's box (the idle cycle shows the menu on this page).
    j.ActionListMainBDUpdate();
    krqteste::Executa(j, tComandoKRQ::ActSetZoom100);
    EXPECT_EQ(aba.Controles().EditZoom->text(), QStringLiteral("100"));
    krqteste::Executa(j, tComandoKRQ::ActMaisZoom);
    EXPECT_EQ(aba.Controles().EditZoom->text(), QStringLiteral("105"));
}

TEST_F(AbaDeRelatorio, NaJanelaBuscaDeTextoAvisaQuandoNaoAcha) {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    krqteste::MostraPagina(j, j.Controles().TabRelatorio);
    auto procura = [&](const QString& texto) {
        g.Roteiros << RoteiroDe<TDlgLocalizaTexto>([texto](TDlgLocalizaTexto& d) {
            d.Controles().EditTextoALocalizar->setText(texto);
            d.Controles().ActDesdeOInicio->trigger();
        });
        krqteste::Executa(j, tComandoKRQ::ActLocalizaTexto);
    };
    procura(QStringLiteral("Rua 2"));
    EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join('|').toStdString();
    EXPECT_EQ(j.Controles().AbaRelatorio->Controles().WPReport->textCursor().selectedText(), QStringLiteral("Rua 2"));
    j.ActionListMainBDUpdate();
    EXPECT_TRUE(krqteste::AcaoDoComando(j, tComandoKRQ::ActLocalizaTextoAdiante)->isEnabled());

    procura(QStringLiteral("Avenida"));
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Texto não encontrado"));
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("Não foram encontradas  ocorrências")))
        << g.Mensagens[0].TextoSimples.toStdString();
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("«Avenida»")));
    krqteste::Executa(j, tComandoKRQ::ActLocalizaTextoAdiante);
    ASSERT_EQ(g.Mensagens.size(), 2);
    EXPECT_TRUE(g.Mensagens[1].TextoSimples.contains(QStringLiteral("Não foram encontradas mais ocorrências")));
}

} // namespace

// On the report page the number box is the page of the insertion point, Enter goes to a page instead of looking
// for a record, and the arrows beside it move through the report.
// A window that goes with its record sheets and report page built: the page lets go of the records' report while
// the report is still there, and the sheets' controls going last reach no area that went before them (a fault
// only the sanitizers show: in a normal build it reads freed memory quietly).
TEST_F(AbaDeRelatorio, JanelaSaiComAPaginaEAsFichas) {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    auto j = std::make_unique<TFormKRQ>(contexto, QStringList{QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j->show();
    j->FormActivate();
    ASSERT_TRUE(j->TabelaAberta());
    krqteste::MostraPagina(*j, j->Controles().TabRelatorio);
    ASSERT_NE(j->Controles().AbaRelatorio, nullptr);
    const QPointer<TAbaDeRelatorio> aba = j->Controles().AbaRelatorio;
    j.reset();
    EXPECT_TRUE(aba.isNull());
}

TEST_F(AbaDeRelatorio, NaJanelaCaixaDoNumeroEhAPagina) {
    InstalacaoDoKRQ inst;
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {QStringLiteral("Ficha"), MarcaDeReinicioProcessador});
    j.FormActivate();
    ASSERT_TRUE(j.TabelaAberta());
    ASSERT_TRUE(LocalizaNumero(j.Dados(), 3));
    krqteste::MostraPagina(j, j.Controles().TabRelatorio);
    j.ActionListMainBDUpdate();
    EXPECT_EQ(j.Controles().EditINumControle->text(), QStringLiteral("1"));
    const int registro = NumeroDoRegistroAtual(j.Dados());
    // The number is a page: Enter takes the report's insertion point to the last page's first text.
    j.Controles().AbaRelatorio->Controles().WPReport->moveCursor(QTextCursor::End);
    krqteste::DigitaNoNumeroDoRegistro(j, QStringLiteral("99"));
    EXPECT_FALSE(j.Controles().AbaRelatorio->Controles().WPReport->textCursor().atEnd());
    EXPECT_TRUE(g.Mensagens.isEmpty()); // no "registro não encontrado"
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), registro);
    j.Controles().AbaRelatorio->Controles().WPReport->moveCursor(QTextCursor::End);
    j.Controles().SpeedButtonUp->click();
    EXPECT_EQ(j.Controles().AbaRelatorio->Controles().WPReport->textCursor().position(), 0);
    j.ActionListMainBDUpdate();
    EXPECT_EQ(j.Controles().EditINumControle->text(), QStringLiteral("1"));
    // The navigation commands move through the report, not through the records.
    krqteste::Executa(j, tComandoKRQ::ActEnd);
    EXPECT_TRUE(j.Controles().AbaRelatorio->Controles().WPReport->textCursor().atEnd());
    krqteste::Executa(j, tComandoKRQ::ActHome);
    EXPECT_EQ(j.Controles().AbaRelatorio->Controles().WPReport->textCursor().position(), 0);
    EXPECT_EQ(NumeroDoRegistroAtual(j.Dados()), registro);
}
