// Every text of the processor's windows is shown whole: the main window on each page with a database open, and
// every dialog its commands open, at 100 % and at 150 % screen scale.
#include "../core/BancoDeTeste.h"
#include "base/ui/ServicosJanelas.h"
#include "database_model/ui/ZQClonarBancoAtual.h"
#include "database_processor/core/RegrasDoKRQ.h"
#include "platform/ini/TIniFile.h"
#include "database_processor/ui/TFormKRQ.h"
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "tests/tools/TextosCortados.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace krqteste;
using ajuda_de_teste::EscalaDaTela;
using ajuda_de_teste::GuardaCaptura;
using ajuda_de_teste::RepeteA150PorCento;
using ajuda_de_teste::TextosCortados;

namespace {

void confere(QWidget& w, const QString& nome) {
    SCOPED_TRACE(nome.toStdString());
    // Nested layouts settle one level per turn of the event loop.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    GuardaCaptura(w, nome + QStringLiteral("-") + QString::fromLatin1(EscalaDaTela()));
    const QStringList falhas = TextosCortados(w);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QLatin1Char('\n')).toStdString();
}

TEST(TextosDasJanelasKRQ, JanelaPrincipalEPaginas) {
    InstalacaoDoKRQ inst(3);
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    j.resize(1280, 800);
    j.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&j));
    // The first activation and the opening maximise the window on the test's small screen: it gets back the
    // size of a common screen each time.
    const auto tamanhoComum = [&j] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        j.showNormal();
        j.resize(1280, 800);
        ASSERT_EQ(j.width(), 1280);
    };
    tamanhoComum();
    confere(j, QStringLiteral("krq-sem-banco"));
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    tamanhoComum();
    for (int pagina : {0, 1, 2}) {
        MostraPagina(j, pagina);
        j.ActionListMainBDUpdate();
        if (pagina != 1) {
            confere(j, QStringLiteral("krq-pagina-%1").arg(pagina));
            continue;
        }
        // The record sheets scroll and keep the places their structure file gives them (the generator's own test
        // looks at panels as it lays them out): the window around them is looked at without them.
        j.Controles().AreaDasFichas->hide();
        confere(j, QStringLiteral("krq-pagina-1"));
        j.Controles().AreaDasFichas->show();
    }
    RepeteA150PorCento();
}

// Each dialog as its command opens it, looked at and cancelled.
TEST(TextosDasJanelasKRQ, DialogosDosComandos) {
    InstalacaoDoKRQ inst(3);
    TGravadorJanelas g;
    TContextoDoKRQ contexto;
    TFormKRQ j(contexto, {});
    j.resize(1280, 800);
    j.show();
    AbrePelaSelecao(j, g, QStringLiteral("Ficha"));
    ASSERT_TRUE(j.TabelaAberta());
    const struct {
        int pagina;
        tComandoKRQ comando;
    } comandos[] = {
        {0, tComandoKRQ::ActDatabaseInfo},
        {0, tComandoKRQ::ActOrdenaDados},
        {0, tComandoKRQ::ActSelecionaCamposVisiveis},
        {0, tComandoKRQ::ActSelecionaRegistros},
        {0, tComandoKRQ::ActLocalizaRegistro},
        {0, tComandoKRQ::ActTabelasDeVariaveis},
        {0, tComandoKRQ::ActConfiguraLayOut},
        {0, tComandoKRQ::ActImprimeTabela},
        {1, tComandoKRQ::ActImprimeFichas},
        {1, tComandoKRQ::ActImprimirFichaAtual},
        {1, tComandoKRQ::ActImprimeFichaEmBranco},
        {0, tComandoKRQ::ActSobreKRQ},
        // Last: these close the database.
        {0, tComandoKRQ::ActGravarBackup},
        {0, tComandoKRQ::ActRestauraBackup},
        {0, tComandoKRQ::ActAbrirBD},
    };
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(); // the first activation
    for (const auto& c : comandos) {
        SCOPED_TRACE(NomeDoComando(c.comando).toStdString());
        // Once the database is closed its pages are hidden: the page shown stays the one left.
        if (j.Controles().PageControlPrincipal->currentIndex() != c.pagina) MostraPagina(j, c.pagina);
        j.ActionListMainBDUpdate();
        QAction* a = AcaoDoComando(j, c.comando);
        ASSERT_TRUE(a);
        bool visto = false;
        g.Roteiros = {[&](QDialog& d) {
            visto = true;
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            confere(d, QStringLiteral("krq-") + NomeDoComando(c.comando).remove(QLatin1Char('&')).simplified());
            d.reject();
        }};
        a->setEnabled(true);
        a->trigger();
        EXPECT_TRUE(visto);
        g.Roteiros.clear();
        g.Mensagens.clear();
    }
    RepeteA150PorCento();
}

// The clone dialog, whose command first checks the structure of the open database.
TEST(TextosDasJanelasKRQ, DialogoDeClonagem) {
    QTemporaryDir pasta;
    TMemIniFile cnf(pasta.filePath(QStringLiteral("c.cnf")));
    TFClonaBancoAtual d(cnf, false);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    confere(d, QStringLiteral("krq-clonar"));
    RepeteA150PorCento();
}

} // namespace
