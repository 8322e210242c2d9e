// The search and the model choice without the main window: a sheet of the program's context, a window that answers
// from a script and keeps what it was asked, the messages in the recorder.
#include "statistics_app/ui/PesquisaDoOrvan.h"

#include "base/core/QvBase.h"
#include "base/ui/EdtGrid.h"
#include "base/ui/ServicosJanelas.h"
#include "regression/core/LayoutMelhoresModelos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/QVSistema.h"
#include "regression/tests/RelatorioDeTeste.h"
#include "regression/ui/QVShowMelhoresModelos.h"
#include "regression/ui/Qv_ProgressaoPesquisa.h"
#include "spreadsheet/core/DefinicaoDeVariavel.h"
#include "spreadsheet/core/ImportacaoTexto.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "tests/tools/ImprimeQt.h"

#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class JanelaDeTeste final : public IJanelaDaPesquisa {
public:
    // What the window was asked, in order.
    QStringList Pedidos;
    bool ConfirmarDependente = false;
    bool ReferenciaCircular = false;
    bool Bloqueada = false;
    int Bloqueios = 0;
    // Whether the window was locked when the search asked about circular references, just before it runs.
    bool BloqueadaNaPesquisa = false;
    tSituacaoDoLaudo Situacao;
    QString NomeDoLaudo = QStringLiteral("Laudo 3");

    void EncerraEdicao() override { Pedidos << QStringLiteral("encerra edição"); }
    void CompactaColunas() override { Pedidos << QStringLiteral("compacta"); }
    bool OpcaoMarcada(tComandoOrvan Opcao) const override {
        return Opcao == tComandoOrvan::ActConfirmarVarDependente && ConfirmarDependente;
    }
    void DesmarcaOpcao(tComandoOrvan) override { Pedidos << QStringLiteral("desmarca"); }
    void AlternaOpcaoDeAvaliacao(tComandoOrvan) override { Pedidos << QStringLiteral("opção"); }
    bool AvisaReferenciaCircular() override {
        BloqueadaNaPesquisa = Bloqueada;
        return ReferenciaCircular;
    }
    void RegistraAlteracao(uint8_t Bits) override { Pedidos << QStringLiteral("alteração %1").arg(Bits); }
    void AtualizaTitulo() override { Pedidos << QStringLiteral("título"); }
    void BloqueiaInterface() override {
        EXPECT_FALSE(Bloqueada) << "locked twice";
        Bloqueada = true;
        ++Bloqueios;
    }
    void LiberaInterface() override {
        EXPECT_TRUE(Bloqueada) << "released without a lock";
        Bloqueada = false;
    }
    TFormConfiguraRelatorio& FormularioDoRelatorio() override {
        ADD_FAILURE() << "the report configuration is not part of these tests";
        std::abort();
    }
    void AjustaConfiguracaoDoRelatorio() override { Pedidos << QStringLiteral("configuração"); }
    tSituacaoDoLaudo SituacaoDoLaudoAtual() const override { return Situacao; }
    QString NomeDoLaudoAtual() const override { return NomeDoLaudo; }
    DocumentoRico* DocumentoDoLaudoAtual() const override { return nullptr; }
    tOrigemDasFiguras OrigemDoLaudoAtual() const override { return {}; }
    void EsqueceLaudoAtual() override { Pedidos << QStringLiteral("esquece"); }
    void EsvaziaLaudoAtual() override { Pedidos << QStringLiteral("esvazia"); }
    void NovoLaudo() override { Pedidos << QStringLiteral("novo"); }
    void ReescreveLaudoAtual() override { Pedidos << QStringLiteral("reescreve"); }
};

class PesquisaDoOrvanSemJanela : public ::testing::Test {
protected:
    // 12 rows: a price explained by area and rooms, with some scatter; the price is the dependent.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        QFile csv(pasta.filePath(QStringLiteral("amostra.csv")));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("Y;X1;X2\n");
        for (int i = 0; i < 12; ++i) {
            const int area = 50 + 10 * i, quartos = 1 + i % 4;
            const int preco = 1000 * area + 5000 * quartos + ((i * 37) % 11 - 5) * 900;
            csv.write(QStringLiteral("%1;%2;%3\n").arg(preco).arg(area).arg(quartos).toUtf8());
        }
        csv.close();
        tOpcoesImportacao opcoes;
        opcoes.Separador = QLatin1Char(';');
        TGridOrvanDados& dados = contexto.Planilha;
        ASSERT_EQ(ImportaTexto(csv.fileName(), opcoes, dados).Resultado, riConcluida);
        for (int c = 1; c <= 3; ++c) {
            TRecVariavel v = *dados.VariavelDaColuna(c);
            v.Tipo = tvNumerica;
            v.Usada = 1;
            v.Dependente = c == 1;
            v.CasasDecimais = 0;
            AplicaDefinicaoDeVariavel(dados, c, v, tOpcoesDaDefinicao{});
        }
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(ModalidadeInferencial);
        contexto.Estado.CriaSistemaEPesquisa(dados, grade, &contexto.Modalidade.ModalidadeEstatistica, true,
                                             contexto.Avaliando, {{}, FabricaDaJanelaDeProgresso()});
    }
    void TearDown() override { contexto.Estado.LiberaSistemaEPesquisa(); }

    // The choice prepares the report's items through the report layer's hooks.
    RelatorioDeTeste ganchosDoRelatorio;
    QTemporaryDir pasta;
    TContextoDoOrvanDeTeste contexto;
    TGradeSistemaDaPlanilha grade{contexto.Planilha};
    JanelaDeTeste janela;
    TPesquisaDoOrvan pesquisa{contexto, janela};
};

// A locked sheet: each command gives its own notice before it touches the window or the search.
TEST_F(PesquisaDoOrvanSemJanela, PlanilhaBloqueadaRecusaCadaComandoAntesDeTocarNaJanela) {
    const struct {
        const char* titulo;
        void (TPesquisaDoOrvan::*comando)();
    } casos[] = {
        {"Alteração da configuração da pesquisa de modelos bloqueada", &TPesquisaDoOrvan::ConfiguraPesquisa},
        {"Alteração da pesquisa de modelos bloqueada", &TPesquisaDoOrvan::PesquisaEEscolhe},
        {"Alteração no modelo selecionado bloqueada", &TPesquisaDoOrvan::SelecionaModelo},
    };
    contexto.Planilha.SetEditavel(false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        TGravadorJanelas g;
        janela.Pedidos.clear();
        (pesquisa.*c.comando)();
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo.trimmed(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(janela.Pedidos, QStringList());
        EXPECT_EQ(janela.Bloqueios, 0);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, 0);
    }
}

// The search runs with the window locked and releases it however it ends; only a search that found models is a
// change of the project.
TEST_F(PesquisaDoOrvanSemJanela, PesquisaComAJanelaTravadaEAlteracaoSoQuandoAcha) {
    const struct {
        const char* caso;
        bool circular;
        bool achou;
    } casos[] = {{"acha modelos", false, true}, {"referência circular", true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorJanelas g;
        janela.Pedidos.clear();
        janela.Bloqueios = 0;
        janela.ReferenciaCircular = c.circular;
        contexto.Estado.Pesquisa()->NumeroDeModelos = 0;
        EXPECT_EQ(pesquisa.PesquisaModelos(), c.achou);
        EXPECT_EQ(janela.Bloqueios, 1);
        EXPECT_TRUE(janela.BloqueadaNaPesquisa);
        EXPECT_FALSE(janela.Bloqueada);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos > 0, c.achou);
        EXPECT_EQ(janela.Pedidos,
                  c.achou ? QStringList{QStringLiteral("alteração %1").arg(alPesquisa)} : QStringList());
    }
}

// Once a model is chosen, the decision about the reports is carried out on the window's tabs: a new report, the
// current one forgotten or emptied, or the user's answer between a rewrite of the report the question names and a
// new one.
TEST_F(PesquisaDoOrvanSemJanela, EscolhaLevaADecisaoDoLaudoAsAbasDaJanela) {
    {
        TGravadorJanelas g;
        ASSERT_TRUE(pesquisa.PesquisaModelos());
    }
    contexto.Estado.ModeloSelecionado = 1;
    const struct {
        const char* caso;
        tSituacaoDoLaudo situacao;
        QList<int> respostas;
        int retorno;
        QStringList pedidos;
    } casos[] = {
        {"sem laudo", {}, {}, rjNovoLaudo, {"novo"}},
        {"desatualizado", {.TemLaudoAtual = true}, {}, rjNovoLaudo, {"esquece", "novo"}},
        {"bloqueado", {.TemLaudoAtual = true, .Gerado = true, .Bloqueado = true}, {}, rjNovoLaudo, {"novo"}},
        {"vazio", {.TemLaudoAtual = true, .Gerado = true, .Vazio = true}, {}, rjCancelado, {"esvazia"}},
        {"reescreve", {.TemLaudoAtual = true, .Gerado = true}, {rjSim}, rjSim, {"reescreve"}},
        {"mantém e cria", {.TemLaudoAtual = true, .Gerado = true}, {rjNovoLaudo}, rjNovoLaudo, {"novo"}},
        {"cancela", {.TemLaudoAtual = true, .Gerado = true}, {rjCancelado}, rjCancelado, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorJanelas g(c.respostas);
        janela.Pedidos.clear();
        janela.Situacao = c.situacao;
        EXPECT_EQ(pesquisa.ElaboraLaudoDoModelo(true), c.retorno);
        EXPECT_EQ(janela.Pedidos, c.pedidos);
        ASSERT_EQ(g.Mensagens.size(), c.respostas.size());
        if (!c.respostas.isEmpty()) {
            EXPECT_EQ(g.Mensagens[0].Titulo.trimmed(), QStringLiteral("Elaboração do laudo."));
            EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("reescrever o laudo Laudo 3?")))
                << g.Mensagens[0].TextoSimples.toStdString();
        }
    }
}

// The best-models window is the workflow's: none before a search; the choice shows the program's search in it; the
// searched-models item gets its layout only while it is shown; closed, it keeps the search for the next choice, and
// when the project's search is forgotten it holds nothing of it.
TEST_F(PesquisaDoOrvanSemJanela, JanelaDosMelhoresModelosGuardaSoAUltimaPesquisa) {
    tLayoutDosMelhoresModelos layout;
    pesquisa.EsqueceAPesquisa();
    EXPECT_EQ(pesquisa.JanelaDosMelhoresModelos(), nullptr);
    EXPECT_FALSE(pesquisa.LayoutDosMelhoresModelos(layout));
    {
        TGravadorJanelas g;
        ASSERT_TRUE(pesquisa.PesquisaModelos());
    }
    TFMostraMelhoresModelos* m = pesquisa.JanelaDosMelhoresModelos();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->PesquisaMostrada(), nullptr) << "shown before any choice";
    // With the property's data the choice goes straight to the window.
    AtribuiValorNaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X1"), QStringLiteral("130"));
    AtribuiValorNaLista(&contexto.Avaliando.CaracteristicasDoAvaliando, QStringLiteral("X2"), QStringLiteral("3"));

    int vistas = 0;
    const TPesquisa* mostrada = nullptr;
    bool temLayout = false;
    tLayoutDosMelhoresModelos daJanela;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!m->isVisible() || vistas++ > 0) return;
        mostrada = m->PesquisaMostrada();
        temLayout = pesquisa.LayoutDosMelhoresModelos(layout);
        daJanela = m->Layout();
        QTest::mouseClick(m->Controles().SBCancelar, Qt::LeftButton);
    });
    vigia.start(20);
    {
        TGravadorJanelas g;
        EXPECT_FALSE(pesquisa.EscolheModelo());
    }
    vigia.stop();
    ASSERT_EQ(vistas, 1);
    EXPECT_EQ(mostrada, contexto.Estado.Pesquisa());
    ASSERT_TRUE(temLayout);
    EXPECT_EQ(layout.Colunas, daJanela.Colunas);
    EXPECT_EQ(layout.Larguras, daJanela.Larguras);
    EXPECT_EQ(layout.Alturas.size(), size_t(contexto.Estado.Pesquisa()->NumeroDeModelos + 1));
    EXPECT_FALSE(pesquisa.LayoutDosMelhoresModelos(layout)) << "closed";
    EXPECT_EQ(m->PesquisaMostrada(), contexto.Estado.Pesquisa());
    EXPECT_FALSE(m->Controles().SGMelhoresModelos->Cells(1, 1).isEmpty());

    pesquisa.EsqueceAPesquisa();
    EXPECT_EQ(pesquisa.JanelaDosMelhoresModelos(), m) << "its layout and options last as long as the program";
    EXPECT_EQ(m->PesquisaMostrada(), nullptr);
    EXPECT_EQ(m->Controles().SGMelhoresModelos->Cells(1, 1), QString());
    EXPECT_EQ(m->ModelosValidos() + m->ModelosInvalidos(), 0);
}

} // namespace
