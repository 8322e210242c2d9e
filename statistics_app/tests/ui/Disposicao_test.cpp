/*
 * Puts real windows on screen and measures them, collecting the texts that do not fit and
 * comparing the widths of a status panel and a tab with what their fonts need. The main window
 * lives in an inner scope between InicializaUnidadeBase and FinalizaUnidadeBase, so it is
 * destroyed before the base unit is closed. The two about boxes come afterwards, one driven by a
 * script queued in advance and one shown directly.
 */
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/BarraDeStatus.h"
#include "base/ui/QvImagens.h"
#include "base/ui/Qv_SobreZuno.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/QvSplash.h"
#include "tests/tools/TextosCortados.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosCortados;

namespace {

std::string lista(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

} // namespace

// The main window with a sheet, its status bar and its tabs (while a project is read too), and the two about
// boxes: every text whole, at 100 % and at 150 %.
TEST(Disposicao, JanelaPrincipalESobreComTextosInteiros) {
    TGravadorJanelas gravador;
    QTemporaryDir dir;
    DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
    DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
    InicializaUnidadeBase();
    {
        // The context keeps a plain pointer to the project file, and the file one to the window.
        // Declared in this order, the window is destroyed first, while both are still alive.
        TContextoDoOrvanDeTeste contexto;
        TAberturaRegistrada arquivo;
        const std::unique_ptr<TFOrvan> janela = JanelaComArquivo(contexto, arquivo);
        TFOrvan& j = *janela;
        j.MostraPlanilha(true);
        TGridOrvanDados& g = j.Controles().GridAmostra->Dados();
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("Preço");
        // The name is read from v before the next line moves v into the grid; swapped, this would
        // dereference a null pointer.
        g.DefineCelula(1, 0, v->Nome);
        g.AtribuiObjetoColuna(1, std::move(v));
        g.DefineCelula(1, 1, QStringLiteral("1000"));
        g.AjustaUltimaColunaComVariavel();
        g.AtualizaUltimaLinhaUsada();
        j.resize(1280, 800);
        j.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
        j.ActionListUpdate();
        QApplication::processEvents();
        // The scale is part of the capture's name, so runs at different scales get different
        // names.
        GuardaCaptura(j, QStringLiteral("principal-%1").arg(EscalaDaTela()));
        const QStringList cortados = TextosCortados(j);
        EXPECT_TRUE(cortados.isEmpty()) << lista(cortados);
        // The maker's panel of the status bar shows its whole text.
        EXPECT_GE(j.Controles().StatusBar->LarguraDoPainel(8),
                  LarguraDoLogotipo(j.Controles().StatusBar->fontMetrics()));
        const QFontMetrics fm = j.Controles().TabSetOrvan->fontMetrics();
        j.DefineLeitura(true);
        // The mode keeps its value, but setting it makes Qt lay the tabs out again, so the width
        // measured next belongs to the reading state.
        j.Controles().TabSetOrvan->setElideMode(j.Controles().TabSetOrvan->elideMode()); // as the file reading does
        // The tab needs 20 pixels beyond its text: a text 60 wide asks for at least 80.
        EXPECT_GE(j.Controles().TabSetOrvan->tabRect(0).width(), fm.horizontalAdvance(j.AbasDaJanela().Texto(0)) + 20)
            << "the sheet's tab while a project is read";
        j.DefineLeitura(false);
        j.hide();
        RemoveArquivoDeBloqueio();
    }
    FinalizaUnidadeBase(ModuloDoOrvan);
    DefinePastaDoPrograma(QString());

    // Queued before the box opens, because the call that opens it hands the test no window; accept
    // closes the box from inside the script.
    gravador.Roteiros << RoteiroDe<TFSplaShOrvan>([](TFSplaShOrvan& s) {
        QApplication::processEvents();
        GuardaCaptura(s, QStringLiteral("sobre-orvan-%1").arg(EscalaDaTela()));
        const QStringList cortados = TextosCortados(s);
        EXPECT_TRUE(cortados.isEmpty()) << lista(cortados);
        s.accept();
    });
    MostraSplashComoSobre();

    TFormSobreaZuno zuno;
    ASSERT_TRUE(zuno.PreparaModulo(0));
    zuno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&zuno));
    GuardaCaptura(zuno, QStringLiteral("sobre-zuno-%1").arg(EscalaDaTela()));
    const QStringList cortados = TextosCortados(zuno);
    EXPECT_TRUE(cortados.isEmpty()) << lista(cortados);
    zuno.hide();
    RepeteA150PorCento();
}
