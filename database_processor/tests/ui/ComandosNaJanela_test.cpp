// The window tests' way to the commands: a command is found where the user finds it on the page shown (a shown
// button, a menu entry he can open), never behind a hidden entry or on another page's menu, and one he cannot
// reach fails the test that gives it and is not run.
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"

#include <QFileDialog>
#include <gtest/gtest-spi.h>

using namespace krqteste;

namespace {

enum class tAlcance {
    Nenhum,
    Botao,
    Menu
};

tAlcance AlcanceDe(const TEntradaDoComando& e) {
    if (e.Botao) return tAlcance::Botao;
    return e.ItemDeMenu ? tAlcance::Menu : tAlcance::Nenhum;
}

} // namespace

TEST(ComandosNaJanela, CadaComandoOndeOUsuarioOAcha) {
    JanelaNaFicha w;
    using C = tComandoKRQ;
    struct Caso {
        int pagina;
        C comando;
        tAlcance alcance;
    };
    // The report page's cases in table mode.
    const Caso casos[] = {
        {pgPlanilha, C::ActNovoRegistro, tAlcance::Botao},            // the left panel's button
        {pgPlanilha, C::ActExportaPlanilhaTXT, tAlcance::Menu},       // the export button's drop-down, the main menu
        {pgPlanilha, C::ActExportaTabelaWord, tAlcance::Nenhum},      // hidden away from the report page
        {pgPlanilha, C::ActMargemEsqFichasOcultar, tAlcance::Nenhum}, // the record sheets' margin is not shown
        {pgPlanilha, C::ActMargemEsqOcultar, tAlcance::Menu},
        {pgFichas, C::ActMargemEsqFichasOcultar, tAlcance::Menu},
        {pgFichas, C::ActSetZoom100, tAlcance::Nenhum}, // the zoom menu is the report page's
        {pgRelatorio, C::ActSetZoom100, tAlcance::Menu},
        {pgRelatorio, C::ActExportaTabelaWord, tAlcance::Botao}, // the page's export button, in table mode
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.comando).toStdString() + " na página " + std::to_string(c.pagina));
        w.pagina(c.pagina);
        if (c.pagina == pgRelatorio) {
            w.j->Controles().AbaRelatorio->Controles().TabControlModoRelatorio->setCurrentIndex(VistaTabela);
            w.ocioso();
        }
        EXPECT_EQ(AlcanceDe(EntradaDoComando(*w.j, c.comando)), c.alcance);
    }
}

// The Word export of the table, out of reach on the grid page: the test that gives it fails, and no file dialog
// opens. The same command on the report page runs.
TEST(ComandosNaJanela, ComandoForaDoAlcanceFalhaENaoRoda) {
    JanelaNaFicha w;
    int dialogos = 0;
    const auto conta = [&] {
        w.g.Roteiros << RoteiroDe<QFileDialog>([&dialogos](QFileDialog& d) {
            ++dialogos;
            d.reject();
        });
    };
    conta();
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter intercepta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        Executa(*w.j, tComandoKRQ::ActExportaTabelaWord);
    }
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed());
    const std::string mensagem = falhas.GetTestPartResult(0).message();
    EXPECT_NE(mensagem.find(NomeDoComando(tComandoKRQ::ActExportaTabelaWord).toStdString()), std::string::npos)
        << mensagem;
    EXPECT_EQ(dialogos, 0);

    w.pagina(pgRelatorio);
    w.j->Controles().AbaRelatorio->Controles().TabControlModoRelatorio->setCurrentIndex(VistaTabela);
    w.ocioso();
    Executa(*w.j, tComandoKRQ::ActExportaTabelaWord);
    EXPECT_EQ(dialogos, 1);
}
