// The processor's window around its work: the main menu drawn with the processor's names in bold blue, the
// options that open their menu again, the about box made of the splash, and hints that stay up.
#include "../core/BancoDeTeste.h"
#include "base/ui/PausaDasDicas.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "base/ui/ServicosJanelas.h"
#include "database_processor/ui/TFKRQSplash.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "platform/arquivos/Arquivos.h"
#include "tests/tools/AceleradoresDoMenu.h"
#include "tests/tools/TextosVisiveis.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>

using namespace krqteste;

namespace {

struct MenusDoKRQ : ::testing::Test {
    Pasta pasta;
    QTemporaryDir usuario;
    void SetUp() override {
        pasta.gravaLojaCompleta();
        DefinePastaDoPrograma(pasta.programa);
        DefinePastaDeConfiguracaoDoUsuario(usuario.path());
    }
    void TearDown() override {
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    static int azuis(const QImage& img, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - 0) <= 30 && std::abs(c.green() - 63) <= 30 && std::abs(c.blue() - 230) <= 30)
                    ++n;
            }
        return n;
    }
};

QMenu* menuDaBarra(QMenuBar* barra, const QString& titulo) {
    for (QAction* a : barra->actions())
        if (SemAcelerador(a->text()) == SemAcelerador(titulo)) return a->menu();
    return nullptr;
}

} // namespace

TEST_F(MenusDoKRQ, NomesDosProgramasEmAzul) {
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    j.ActionListMainBDUpdate();
    QMenu* krq = menuDaBarra(j.Controles().MainMenuKRQ, QStringLiteral("    K.R.Q. Vivo    "));
    ASSERT_TRUE(krq);
    krq->adjustSize();
    const QImage img = krq->grab().toImage();
    // "Sobre o K.R.Q. Vivo" and the maker's about box are enabled; the other programs are not installed here.
    EXPECT_GT(azuis(img, krq->actionGeometry(AcaoDoComando(j, tComandoKRQ::ActSobreKRQ))), 10);
    EXPECT_GT(azuis(img, krq->actionGeometry(AcaoDoComando(j, tComandoKRQ::ActSobreaZuno))), 10);
    EXPECT_GT(azuis(img, krq->actionGeometry(AcaoDoComando(j, tComandoKRQ::ActAtualizar))), 10);
    EXPECT_EQ(azuis(img, krq->actionGeometry(AcaoDoComando(j, tComandoKRQ::ActAtivaOrvan))), 0);
    QMenu* bancos = menuDaBarra(j.Controles().MainMenuKRQ, QStringLiteral("    &Bancos de dados   "));
    ASSERT_TRUE(bancos);
    bancos->adjustSize();
    EXPECT_EQ(azuis(bancos->grab().toImage(), bancos->actionGeometry(AcaoDoComando(j, tComandoKRQ::ActSair))), 0);
}

// A keyboard user reaches every menu and item with Alt and a letter of its own, whatever the page and the
// captions the pages give the record commands.
TEST_F(MenusDoKRQ, AceleradoresUnicosEmCadaMenu) {
    pasta.gravaRegistros(2);
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    j.ActionListMainBDUpdate();
    EXPECT_EQ(ajuda_de_teste::FalhasDosAceleradores(*j.Controles().MainMenuKRQ).join(QLatin1Char('\n')).toStdString(),
              "")
        << "sem banco de dados";
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    for (int pagina : {0, 1, 2, 0}) {
        SCOPED_TRACE(pagina);
        MostraPagina(j, pagina);
        j.ActionListMainBDUpdate();
        EXPECT_EQ(
            ajuda_de_teste::FalhasDosAceleradores(*j.Controles().MainMenuKRQ).join(QLatin1Char('\n')).toStdString(),
            "");
    }
}

// A hint in the status bar reads as text: no accelerator mark of the caption shows in it.
TEST_F(MenusDoKRQ, DicasSemMarcaDeAcelerador) {
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    for (const QAction* a : j.findChildren<QAction*>())
        EXPECT_FALSE(QString(a->statusTip()).remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
            << a->objectName().toStdString() << ": " << a->statusTip().toStdString();
}

// The window's texts on every page are spelt right; a parenthesis opened in a caption is closed.
TEST_F(MenusDoKRQ, TextosSemErrosDeGrafia) {
    pasta.gravaRegistros(2);
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    const QStringList erros = {"visívies", "automaticamene", "tamaho",    "  registros",    "Informatica", "Colocat",
                               "atiual",   "primira",        "sequencia", "uma vez e meio", "incluidas"};
    for (int pagina : {0, 1, 2}) {
        SCOPED_TRACE(pagina);
        MostraPagina(j, pagina);
        j.ActionListMainBDUpdate();
        EXPECT_EQ(ajuda_de_teste::TextosComErros(j, erros).join(QLatin1Char('\n')).toStdString(), "");
        for (const QString& t : ajuda_de_teste::TextosVisiveis(j))
            EXPECT_EQ(t.count(QLatin1Char('(')), t.count(QLatin1Char(')'))) << t.toStdString();
    }
}

// The text exports offer each kind of file once, its pattern written once.
TEST_F(MenusDoKRQ, FiltrosDaExportacaoDeTexto) {
    pasta.gravaRegistros(2);
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    for (tComandoKRQ comando : {tComandoKRQ::ActExportaPlanilhaTXT, tComandoKRQ::ActExportaFichaTXT}) {
        SCOPED_TRACE(NomeDoComando(comando).toStdString());
        QStringList filtros;
        g.Roteiros = {RoteiroDe<QFileDialog>([&](QFileDialog& d) { filtros = d.nameFilters(); })};
        Executa(j, comando);
        EXPECT_EQ(filtros,
                  (QStringList{QStringLiteral("Arquivos Texto (*.txt)"), QStringLiteral("Arquivos CSV (*.csv)")}));
    }
}

TEST_F(MenusDoKRQ, OpcoesReabremOMenu) {
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    j.resize(900, 600);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    QMenu* layout = menuDaBarra(j.Controles().MainMenuKRQ, QStringLiteral("     Layout     "));
    ASSERT_TRUE(layout);
    EXPECT_TRUE(ItemDoMenuPrincipal(*j.Controles().MainMenuKRQ, layout->menuAction()));
    EXPECT_FALSE(
        ItemDoMenuPrincipal(*j.Controles().MainMenuKRQ, AcaoDoComando(j, tComandoKRQ::ActAjustarLargurasAuto)));
    // The column-width options are chosen from the menu: it opens again with the new marks.
    QAction* opcao = AcaoDoComando(j, tComandoKRQ::ActAjustarLargurasAuto);
    opcao->setEnabled(true);
    layout->popup(j.Controles().MainMenuKRQ->mapToGlobal(
        j.Controles().MainMenuKRQ->actionGeometry(layout->menuAction()).bottomLeft()));
    layout->setActiveAction(opcao);
    QTest::keyClick(layout, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(layout->isVisible());
    layout->hide();
    AbreMenuPrincipal(j.Controles().MainMenuKRQ, layout);
    QCoreApplication::processEvents();
    EXPECT_TRUE(layout->isVisible());
    layout->hide();
    j.close();
}

TEST_F(MenusDoKRQ, DicasFicamNaTela) {
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    EXPECT_EQ(PausaDasDicas(), 99999999);
    // A tool button made by the window, and one made after it, both keep their hint up.
    auto* sair = j.findChild<QToolButton*>(QStringLiteral("SBSair"));
    ASSERT_TRUE(sair);
    QToolButton depois(&j);
    depois.setToolTip(QStringLiteral("dica"));
    depois.setToolTipDuration(-1);
    for (QToolButton* b : {sair, &depois}) {
        QHelpEvent dica(QEvent::ToolTip, QPoint(2, 2), b->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(b, &dica);
        EXPECT_EQ(b->toolTipDuration(), 99999999);
    }
    // A control that chose its own duration keeps it.
    QToolButton proprio(&j);
    proprio.setToolTip(QStringLiteral("curta"));
    proprio.setToolTipDuration(500);
    QHelpEvent dica(QEvent::ToolTip, QPoint(2, 2), proprio.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&proprio, &dica);
    EXPECT_EQ(proprio.toolTipDuration(), 500);
}

TEST_F(MenusDoKRQ, SobreOKRQ) {
    TGravadorJanelas g;
    bool visto = false;
    g.Roteiros = {RoteiroDe<TFKRQSplash>([&](TFKRQSplash& s) {
        visto = true;
        s.show();
        EXPECT_TRUE(s.Controles().btnFechar->isVisible());
        EXPECT_FALSE(s.Controles().LAguarde->isVisible());
        EXPECT_EQ(s.Controles().btnFechar->geometry().bottomRight(), QPoint(s.width() - 10 - 1, s.height() - 10 - 1));
        QTest::keyClick(&s, Qt::Key_Space);
        EXPECT_FALSE(s.isVisible());
    })};
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    Executa(j, tComandoKRQ::ActSobreKRQ);
    EXPECT_TRUE(visto);
    // The start-up splash: no close button, and its bar fills the window.
    TSplashInicial inicial;
    MostraSplashInicial(inicial);
    ASSERT_TRUE(SplashDoKRQ(inicial));
    EXPECT_TRUE(SplashDoKRQ(inicial)->isVisible());
    EXPECT_FALSE(SplashDoKRQ(inicial)->Controles().btnFechar->isVisible());
    inicial.CompletaProgressoDoSplash();
    EXPECT_GE(SplashDoKRQ(inicial)->Controles().ShapeProgressao->width(), SplashDoKRQ(inicial)->width());
    inicial.FechaSplash();
    EXPECT_EQ(SplashDoKRQ(inicial), nullptr);
}
