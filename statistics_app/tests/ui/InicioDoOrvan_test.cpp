// The statistics program's real start-up, run without showing a window: everything it needs is installed,
// and what the layers below ask through their hooks reaches the report items.
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/Ligacoes.h"
#include "base/core/QvBase.h"
#include "base/core/Troca.h"
#include "base/core/TrocaNoObjeto.h"
#include "base/ui/Aplicacao.h"
#include "base/ui/RTFDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/ServicosDeRelatorio.h"
#include "platform/richtext/DocumentoRico.h"
#include "report/core/QVGeraLaudo.h"
#include "report/ui/QVConfiguraItemRelatorio.h"
#include "report/ui/QVConfiguraRelatorio.h"
#include "report_items/core/EditorLaudo.h"
#include "report_items/core/ItemDerivadas.h"
#include "report_items/core/ItemExtrapolacao.h"
#include "report_items/core/ItemFormacaoValor.h"
#include "report_items/core/ItemModeloRegressao.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "regression/ui/QVDefineSignificancias_Confiancas.h"
#include "statistics_app/ui/InicioDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ui/GanchosDosArquivosDeTeste.h"
#include "statistics_app/tests/ui/LigacoesDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "tests/tools/ContextoDosItensDeTeste.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

class PartidaDoOrvan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        inicio = std::make_unique<TInicioDoOrvan>(contexto);
        InicializaUnidadeBase();
        {
            // What the windows say while they are made (an empty program folder) is kept, not shown.
            TGravadorJanelas semJanelas;
            janela = std::make_unique<TFOrvan>(contexto, QStringList{});
            CriaFormulariosDaPartida(contexto);
        }
        inicio->LigaJanela(*janela);
    }
    void TearDown() override {
        {
            TGravadorJanelas semJanelas;
            janela.reset();
        }
        inicio.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
    }
    QTemporaryDir dir;
    std::unique_ptr<TInicioDoOrvan> inicio;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TFOrvan> janela;
};

TEST_F(PartidaDoOrvan, NadaFicaSemInstalar) {
    const QList<tLigacao> ligacoes = LigacoesDoOrvan(contexto, janela.get());
    QStringList nomes;
    for (const tLigacao& l : ligacoes) nomes << l.Nome;
    for (const char* esperada : {"servicos", "relatorio.DefineEstimativaNosItens", "relatorio.PreparaItensDoRelatorio",
                                 "relatorio.ImprimeOuExportaItem", "configuracao.JanelaPrincipal"})
        EXPECT_TRUE(nomes.contains(QLatin1String(esperada))) << esperada;
    EXPECT_EQ(LigacoesAusentes(ligacoes), QStringList{});
    EXPECT_TRUE(ProgramaEmExecucao());
    // Messages are shown in windows, not dropped.
    EXPECT_NE(dynamic_cast<TServicosJanelas*>(&Servicos()), nullptr);
}

// The statistic the user chooses in the best-models window reaches the model and value-formation items of the
// report configuration, and their stored settings, through the hooks the start-up installed.
TEST_F(PartidaDoOrvan, EstimativaEscolhidaChegaAosItensDoRelatorio) {
    auto* modelo = dynamic_cast<TIL_Modelo*>(JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(11));
    auto* formacao =
        dynamic_cast<TIL_FormacaoValores*>(JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(33));
    ASSERT_NE(modelo, nullptr);
    ASSERT_NE(formacao, nullptr);
    // The inferential mode's settings are the ones stored.
    contexto.Modalidade.ModalidadeEstatistica.TrocaModalidade(0);
    for (uint8_t estatistica : {uint8_t(1), uint8_t(2), uint8_t(0)}) {
        SCOPED_TRACE(int(estatistica));
        relatorio::DefineEstimativaNosItens(estatistica);
        EXPECT_EQ(modelo->EstimativaMediana, estatistica == 0);
        EXPECT_EQ(modelo->EstimativaMedia, estatistica == 1);
        EXPECT_EQ(modelo->EstimativaModa, estatistica == 2);
        EXPECT_EQ(formacao->UnitariaMedia, estatistica == 1);
        EXPECT_EQ(formacao->TotalModa, estatistica == 2);
        ASSERT_NE(IniRelatorio, nullptr);
        EXPECT_EQ(IniRelatorio->ReadBool(modelo->Codigo + QLatin1Char('I'), QStringLiteral("MDEA"), false),
                  estatistica == 1);
        // The extrapolations and the estimate variation take the same statistic.
        auto* extrapolacao =
            dynamic_cast<TIL_Extrapolacao*>(JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(34));
        auto* derivadas =
            dynamic_cast<TIl_Derivadas*>(JanelasDoRelatorio(contexto).Formulario().ListaDeItens().LocalizaItem(37));
        ASSERT_NE(extrapolacao, nullptr);
        ASSERT_NE(derivadas, nullptr);
        EXPECT_EQ(extrapolacao->Estatistica, estatistica);
        EXPECT_EQ(derivadas->Estatistica, estatistica);
        EXPECT_EQ(IniRelatorio->ReadInteger(QStringLiteral("LEXT~I"), QStringLiteral("TEXQA"), -1), estatistica);
        EXPECT_EQ(IniRelatorio->ReadInteger(QStringLiteral("LDER~I"), QStringLiteral("TEPQT"), -1), estatistica);
    }
}

// After a search or a model choice the items are prepared under the progress window.
TEST_F(PartidaDoOrvan, PreparacaoDosItensChegaAoRelatorio) {
    TGravadorJanelas gravador;
    std::vector<std::pair<tItemLaudo*, bool>> incluidos;
    for (tItemLaudo* i : contexto.Itens.TodosOsItens) {
        incluidos.emplace_back(i, i->IncluirI);
        i->IncluirI = false;
    }
    relatorio::PreparaItensDoRelatorio(0);
    for (auto& [i, incluido] : incluidos) i->IncluirI = incluido;
    EXPECT_EQ(gravador.ProgressosIniciados, QStringList{QStringLiteral("Preparando itens de relatório...")});
    EXPECT_EQ(gravador.ProgressosFinalizados, 1);
}

// The report writer tells the user through the program's services: without a model the notice is shown, not
// dropped.
TEST_F(PartidaDoOrvan, LaudoSemModeloAvisaOUsuario) {
    TGravadorJanelas gravador;
    tEstadoDoOrvan semSistema;
    tContextoDosItensDeTeste programa(semSistema);
    tContextoDosItens& itens = programa.Itens;
    DocumentoRico documento;
    TEditorLaudo editor(&documento);
    EXPECT_FALSE(GeraLaudo(itens, &editor, 0));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.startsWith(QStringLiteral("Para que seja gerado um laudo")));
}

#ifdef QT_NO_DEBUG
// Under the running program a hook left out is an error in the log, not a silent nothing (a debug build stops
// at the assertion instead).
TEST_F(PartidaDoOrvan, HookAusenteComOProgramaEmExecucaoFicaNoRegistro) {
    static QStringList registradas;
    registradas.clear();
    const QtMessageHandler antes =
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& m) {
            if (tipo == QtCriticalMsg) registradas << m;
        });
    const auto semGanchos = relatorio::DefineServicosDeRelatorio({});
    relatorio::PreparaItensDoRelatorio(0);
    {
        auto servicos = InstalaServicos(nullptr);
        Servicos();
        servicos.Restaura();
    }
    qInstallMessageHandler(antes);
    ASSERT_EQ(registradas.size(), 2);
    EXPECT_TRUE(registradas[0].contains(QStringLiteral("relatorio.PreparaItensDoRelatorio")));
    EXPECT_TRUE(registradas[1].contains(QStringLiteral("servicos")));
    EXPECT_TRUE(LigacoesAusentes(LigacoesDoOrvan(contexto, janela.get()))
                    .contains(QStringLiteral("relatorio.PreparaItensDoRelatorio")));
}
#endif

// The report layer's hooks are built on the context with the start-up itself: the regression layer reaches the
// items' preparation before any window stands, and the hooks go with the start-up.
TEST(GanchosDaPartida, OsDoRelatorioValemDesdeAPartida) {
    TContextoDoOrvanDeTeste contexto;
    {
        TInicioDoOrvan inicio(contexto);
        TGravadorJanelas gravador;
        relatorio::PreparaItensDoRelatorio(0);
        EXPECT_EQ(gravador.ProgressosIniciados, QStringList{QStringLiteral("Preparando itens de relatório...")});
        EXPECT_EQ(gravador.ProgressosFinalizados, 1);
    }
    EXPECT_FALSE(relatorio::ServicosDeRelatorio().PreparaItensDoRelatorio);
    EXPECT_FALSE(ProgramaEmExecucao());
}

// A hook captures whoever installed it: once the main window and then the start-up are gone, each hook they
// installed is the one that was there before them again, not a call into a destroyed window.
TEST(GanchosDaPartida, VoltamAoQueEramQuandoQuemOsInstalouSai) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
    DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
    TContextoDoOrvanDeTeste contexto;
    QStringList chamados;
    auto anota = [&chamados](const char* Nome) { return [&chamados, Nome](auto&&...) { chamados << Nome; }; };
    TTrocas anteriores;
    anteriores.Guarda(relatorio::DefineServicosDeRelatorio({anota("estimativa"), anota("preparacao")}));
    anteriores.Guarda(relatorio::DefineServicosDeItensDoRelatorio({anota("item no modo"),
                                                                   [&chamados](int) {
                                                                       chamados << "existe item";
                                                                       return false;
                                                                   },
                                                                   anota("item")}));
    anteriores.Guarda(InstalaSaneamentoAutomatico(anota("saneamento")));
    anteriores.Guarda(InstalaManipuladorDeLinks(anota("link")));
    anteriores.Troca(contexto.Modalidade.ModalidadeEstatistica.AoMudarModalidade, anota("modalidade"));
    anteriores.Guarda(DefineTratadorDeExcecao(anota("excecao")));
    TFArquivos* arquivos = &JanelasDoRelatorio(contexto).Arquivos();
    AnotaGanchosDosArquivos(anteriores, *arquivos, chamados);
    // The report configuration and the item dialog the window finds, made before it and kept after it.
    TFormConfiguraRelatorio* configuracao = nullptr;
    {
        TGravadorJanelas semJanelas;
        configuracao = &JanelasDoRelatorio(contexto).Formulario();
    }
    IJanelaPrincipalDoRelatorio janelaAnterior;
    anteriores.Guarda(configuracao->InstalaJanelaPrincipal(janelaAnterior));
    TFConfiguraItemRelatorio* dialogo = &JanelasDoRelatorio(contexto).DialogoDoItem();
    anteriores.Guarda(dialogo->DefineImprimeAmostra(anota("imprime amostra")));

    struct tCaso {
        const char* Nome;
        std::function<void()> Chama;
    };
    const std::vector<tCaso> daJanela = {
        {"item no modo", [] { relatorio::ImprimeOuExportaItem(relatorio::ItemModelo, 0); }},
        {"existe item", [] { relatorio::ExisteItem(relatorio::ItemModelo); }},
        {"item", [] { relatorio::ImprimeOuExportaItem(relatorio::ItemModelo); }},
        {"saneamento", [] { SaneamentoAutomatico()(); }},
        {"link", [] { ManipuladorDeLinks()(nullptr, QStringLiteral("x")); }},
        {"modalidade", [&contexto] { contexto.Modalidade.ModalidadeEstatistica.AoMudarModalidade(0); }},
        {"excecao", [] { EntregaExcecao(std::make_exception_ptr(std::runtime_error("x"))); }},
        {"grava", [arquivos] { arquivos->GravaArquivo(QString()); }},
        {"arquivo atual", [arquivos] { arquivos->DefineArquivoAtual(QString()); }},
        {"cancelada", [arquivos] { arquivos->GravacaoCancelada(); }},
        {"exporta", [arquivos] { arquivos->ExportaAmostra(QString()); }},
    };
    const std::vector<tCaso> daPartida = {
        {"estimativa", [] { relatorio::DefineEstimativaNosItens(1); }},
        {"preparacao", [] { relatorio::PreparaItensDoRelatorio(0); }},
    };
    auto confere = [&chamados](const std::vector<tCaso>& Casos) {
        // What a hook left unset would show goes to the recorder, not to a window.
        TGravadorMensagens semJanelas;
        for (const tCaso& c : Casos) {
            SCOPED_TRACE(c.Nome);
            chamados.clear();
            try {
                c.Chama();
            } catch (const std::bad_function_call&) {
                chamados << "<nenhum>";
            }
            EXPECT_EQ(chamados, QStringList{QString::fromLatin1(c.Nome)});
        }
    };
    {
        auto inicio = std::make_unique<TInicioDoOrvan>(contexto);
        InicializaUnidadeBase();
        std::unique_ptr<TFOrvan> janela;
        {
            TGravadorJanelas semJanelas;
            janela = std::make_unique<TFOrvan>(contexto, QStringList{});
            CriaFormulariosDaPartida(contexto);
        }
        inicio->LigaJanela(*janela);
        chamados.clear();
        relatorio::PreparaItensDoRelatorio(0);
        EXPECT_EQ(chamados, QStringList{}) << "the start-up's own hook is in place";
        {
            TGravadorJanelas semJanelas;
            janela.reset();
        }
        confere(daJanela);
        ASSERT_TRUE(configuracao->JanelaPrincipalInstalada());
        EXPECT_EQ(&configuracao->JanelaPrincipal(), &janelaAnterior);
        EXPECT_TRUE(dialogo->TemImprimeAmostra());
        inicio.reset();
        confere(daPartida);
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
    }
    DefinePastaDoPrograma(QString());
    DefinePastaDeConfiguracaoDoUsuario(QString());
}

} // namespace
