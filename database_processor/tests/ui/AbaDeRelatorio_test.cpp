// The report page: written when shown and stale, again on each mode change, stale kept stale after an editor
// that changed nothing; the zoom box, the left margin and undo of a page break.
#include "database_processor/ui/AbaDeRelatorio.h"

#include "base/core/GravadorMensagens.h"
#include "database_processor/tests/core/VisaoDeTeste.h"
#include "database_processor/tests/ui/DocumentoDeTeste.h"
#include "platform/richtext/DocumentoRico.h"
#include "platform/richtext/ui/EditorRico.h"
#include "report/core/LayoutRelatorioBD.h"

#include <QAction>
#include <QLineEdit>
#include <QTabBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

class AbaDeRelatorio : public ::testing::Test {
protected:
    TGravadorMensagens gravador;
    TBancoDeTeste banco;
    TRelatorioDeRegistros relatorio;
    void SetUp() override {
        LayoutRelatorioBD() = TLayoutRelatorioBD();
        relatorio.Visao = &banco.visao;
    }
};

TEST_F(AbaDeRelatorio, EscritoAoMostrarEAcadaTrocaDeModo) {
    TAbaDeRelatorio aba(relatorio);
    EXPECT_EQ(aba.Modo(), VistaFichas);
    aba.InvalidaRelatorio(); // hidden: nothing written
    EXPECT_TRUE(gravador.ProgressosIniciados.isEmpty());
    aba.DefinePaginaAtiva(true);
    EXPECT_EQ(TabelasDe(aba.Documento()).size(), 3); // three cards
    EXPECT_TRUE(aba.Pagina.RelatorioAtualizado);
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
    TAbaDeRelatorio aba(relatorio);
    aba.InvalidaRelatorio();
    aba.ConfiguracaoEncerrada(false);
    EXPECT_FALSE(aba.Pagina.RelatorioAtualizado);
    aba.DefinePaginaAtiva(true);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    aba.ConfiguracaoEncerrada(false);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 1);
    aba.ConfiguracaoEncerrada(true);
    EXPECT_EQ(gravador.ProgressosIniciados.size(), 2);
}

TEST_F(AbaDeRelatorio, CaixaDeZoom) {
    TAbaDeRelatorio aba(relatorio);
    aba.EditZoom->setText("2000");
    aba.AplicaZoomDigitado();
    EXPECT_LE(aba.WPReport->zoom(), 999);
    EXPECT_EQ(aba.EditZoom->text(), QString::number(aba.WPReport->zoom()));
    aba.EditZoom->setText("-80");
    aba.AplicaZoomDigitado();
    EXPECT_EQ(aba.WPReport->zoom(), 80);
    aba.ActZoom150->trigger();
    EXPECT_EQ(aba.EditZoom->text(), "150");
}

TEST_F(AbaDeRelatorio, MargemEsquerda) {
    TAbaDeRelatorio aba(relatorio);
    aba.resize(800, 600);
    aba.DefineLarguraDaMargem(700);
    EXPECT_EQ(aba.PanelMargemRelatorio->width(), 400);
    aba.ActMargemEsqRelatOcultar->trigger();
    EXPECT_EQ(aba.PanelMargemRelatorio->width(), 2);
    aba.CentralizaPagina(300, 40); // a page wider than the window
    EXPECT_EQ(aba.PanelMargemRelatorio->width(), 2);
}

TEST_F(AbaDeRelatorio, DesfazerRetiraQuebraDePaginaERelatorioContinuaSoLeitura) {
    TAbaDeRelatorio aba(relatorio);
    aba.DefinePaginaAtiva(true);
    const int blocos = aba.Documento().corpo()->blockCount();
    aba.ActQuebraPagina->trigger();
    EXPECT_EQ(aba.Documento().corpo()->blockCount(), blocos + 1);
    aba.ActUndoWPT->trigger();
    EXPECT_EQ(aba.Documento().corpo()->blockCount(), blocos);
    EXPECT_TRUE(aba.WPReport->isReadOnly());
}

} // namespace
