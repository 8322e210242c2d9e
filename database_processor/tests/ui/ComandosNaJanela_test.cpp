// The window tests' way to the commands: a command is found where the user finds it on the page shown (a shown
// button, a menu entry he can open), never behind a hidden entry or on another page's menu, and one he cannot
// reach fails the test that gives it and is not run. Pages and databases are reached on the same terms: a tab
// that cannot be clicked, a database the selection does not list, fail the test and change nothing.
#include "database_processor/tests/ui/ComandosNaJanela.h"
#include "database_processor/tests/ui/JanelaNaFicha.h"

#include <QComboBox>
#include <QFileDialog>
#include <functional>
#include <gtest/gtest-spi.h>
#include <string>
#include <vector>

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

// The failures a step reports, caught so that the test can look at them.
std::vector<std::string> FalhasDe(const std::function<void()>& passo) {
    ::testing::TestPartResultArray falhas;
    {
        ::testing::ScopedFakeTestPartResultReporter intercepta(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        passo();
    }
    std::vector<std::string> r;
    for (int i = 0; i < falhas.size(); ++i) {
        EXPECT_TRUE(falhas.GetTestPartResult(i).nonfatally_failed());
        r.push_back(falhas.GetTestPartResult(i).message());
    }
    return r;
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
            MostraPagina(*w.j->Controles().AbaRelatorio->Controles().TabControlModoRelatorio, VistaTabela);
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
    MostraPagina(*w.j->Controles().AbaRelatorio->Controles().TabControlModoRelatorio, VistaTabela);
    w.ocioso();
    Executa(*w.j, tComandoKRQ::ActExportaTabelaWord);
    EXPECT_EQ(dialogos, 1);
}

// A tab hidden, a tab disabled, the report's modes while the report page is not shown: each asked for fails the
// test once, saying why, and the page shown stays as it was. The same tabs in reach show their pages.
TEST(ComandosNaJanela, PaginaForaDoAlcanceFalhaENaoMuda) {
    JanelaNaFicha w;
    QTabWidget& paginas = *w.c().PageControlPrincipal;
    QTabBar& modos = *w.c().AbaRelatorio->Controles().TabControlModoRelatorio;
    ASSERT_EQ(paginas.currentIndex(), pgPlanilha);
    const int modo = modos.currentIndex();
    const int outroModo = modo == VistaTabela ? VistaFichas : VistaTabela;
    const struct {
        const char* nome;
        std::function<void(bool)> foraDoAlcance;
        std::function<void()> mostra;
        const char* motivo;
    } casos[] = {
        {"aba oculta", [&](bool sim) { paginas.setTabVisible(pgFichas, !sim); }, [&] { MostraPagina(*w.j, pgFichas); },
         "não está à vista"},
        {"aba desabilitada", [&](bool sim) { paginas.setTabEnabled(pgRelatorio, !sim); },
         [&] { MostraPagina(*w.j, pgRelatorio); }, "está desabilitada"},
        {"barra de outra página", [&](bool sim) { MostraPagina(*w.j, sim ? pgPlanilha : pgRelatorio); },
         [&] { MostraPagina(modos, outroModo); }, "não está à vista"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.foraDoAlcance(true);
        const int pagina = paginas.currentIndex();
        const std::vector<std::string> falhas = FalhasDe(c.mostra);
        ASSERT_EQ(falhas.size(), 1u);
        EXPECT_NE(falhas[0].find(c.motivo), std::string::npos) << falhas[0];
        EXPECT_EQ(paginas.currentIndex(), pagina);
        EXPECT_EQ(modos.currentIndex(), modo);
        // In reach again, the same click shows its page.
        c.foraDoAlcance(false);
        EXPECT_EQ(FalhasDe(c.mostra), std::vector<std::string>{});
    }
    EXPECT_EQ(paginas.currentIndex(), pgRelatorio);
    EXPECT_EQ(modos.currentIndex(), outroModo);
}

// A list of the record sheets while the grid page is shown: choosing in it fails the test and keeps its option.
// On its page it opens, and the option clicked is taken.
TEST(ComandosNaJanela, ListaForaDoAlcanceFalhaENaoMuda) {
    JanelaNaFicha w;
    QComboBox* lista = nullptr;
    for (QComboBox* l : w.c().AreaDasFichas->findChildren<QComboBox*>())
        if (l->count() >= 2) lista = l;
    ASSERT_TRUE(lista);
    const int antes = lista->currentIndex();
    const int outra = antes == 1 ? 0 : 1;
    const std::vector<std::string> falhas = FalhasDe([&] { EscolheNaLista(*lista, outra); });
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_NE(falhas[0].find("não está à vista"), std::string::npos) << falhas[0];
    EXPECT_EQ(lista->currentIndex(), antes);

    w.pagina(pgFichas);
    EscolheNaLista(*lista, outra);
    EXPECT_EQ(lista->currentIndex(), outra);
    EXPECT_FALSE(lista->view()->isVisible());
}

// A database the selection dialog does not list: opening it fails the test once and answers nothing, so the open
// database stays open and no script is left for a later dialog. A listed one opens through the dialog.
TEST(ComandosNaJanela, BancoForaDaSelecaoFalhaENaoAbre) {
    JanelaNaFicha w;
    const int dialogos = w.g.JanelasModais;
    const std::vector<std::string> falhas = FalhasDe([&] { AbrePelaSelecao(*w.j, w.g, QStringLiteral("Nenhum")); });
    ASSERT_EQ(falhas.size(), 1u);
    EXPECT_NE(falhas[0].find("não lista o banco de dados Nenhum"), std::string::npos) << falhas[0];
    EXPECT_EQ(w.g.JanelasModais, dialogos + 1);
    EXPECT_TRUE(w.g.Roteiros.isEmpty());
    EXPECT_TRUE(w.j->TabelaAberta());
    EXPECT_EQ(w.j->NomeDoBancoAberto(), QStringLiteral("Ficha"));

    Executa(*w.j, tComandoKRQ::ActFecharBandoDeDados);
    ASSERT_FALSE(w.j->TabelaAberta());
    AbrePelaSelecao(*w.j, w.g, QStringLiteral("Ficha"));
    EXPECT_EQ(w.g.JanelasModais, dialogos + 2);
    EXPECT_TRUE(w.j->TabelaAberta());
}
