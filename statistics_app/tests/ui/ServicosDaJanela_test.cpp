/*
 * Checks what the main window lends to its context, and what is left once the window is gone. Each
 * test starts with a window built on a test context in a temporary folder, with message boxes
 * recorded instead of waited for. Several tests then destroy the window halfway and look at the
 * context again: system and search objects go, the sheet stays, and borrowed pointers and hooks
 * must be empty. The others send messages, a question and a table through the window's services
 * and read the recorder, the grid or the folder.
 */
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/RTFDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/QVSistema.h"
#include "regression/core/Qv_Pesquisa.h"
#include "report/ui/JanelasDoRelatorio.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/core/TControleTabelas.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/ui/JanelasDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/ui/ServicosDaJanela.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared set-up: one live window per test. A test may reset janela itself, since TearDown's own
// reset does nothing on an empty pointer.
class Servicos : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once and the test body is skipped, but TearDown still
        // runs, then with janela null.
        ASSERT_TRUE(dir.isValid());
        // QTemporaryDir gives its path without a final separator, so one is added. Both folders
        // are set before the base unit and the window start, which keeps the test's files out of
        // the user's real folders.
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        janela = std::make_unique<TFOrvan>(contexto, QStringList{});
        gravador.Mensagens.clear(); // the version check of the test program, which carries no version
    }
    void TearDown() override {
        // The window goes first, while the context, the base unit and the folders it was built on
        // still stand.
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QTemporaryDir dir;
    // Built before SetUp runs, so it already catches messages raised by the window's constructor.
    // With no scripted answers, it falls back to mrOk.
    TGravadorMensagens gravador{{}, mrOk};
    TContextoDoOrvanDeTeste contexto;
    // Declared after contexto, so even without TearDown it would be destroyed before the context
    // it refers to.
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

TEST_F(Servicos, SistemaEPesquisaComSeusCaminhos) {
    ASSERT_NE(contexto.Estado.Sistema(), nullptr);
    ASSERT_NE(contexto.Estado.Pesquisa(), nullptr);
    EXPECT_TRUE(contexto.Estado.Sistema()->ComUsuario);
    EXPECT_TRUE(contexto.Estado.Pesquisa()->Mensagem && contexto.Estado.Pesquisa()->CriaJanelaDeProgresso &&
                contexto.Estado.Pesquisa()->Modalidade && contexto.Estado.Pesquisa()->DefineModalidade);
    EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, 0);
    // They go with the window.
    janela.reset();
    EXPECT_EQ(contexto.Estado.Sistema(), nullptr);
    EXPECT_EQ(contexto.Estado.Pesquisa(), nullptr);
}

TEST_F(Servicos, GraficosDoLaudoDesenhamNoHospedeiroEnquantoAJanelaVive) {
    TAChart& hospedeiro = JanelasDoRelatorio(contexto).HospedeiroDoGrafico().ChartOrvan();
    // Addresses are compared, not contents: both must be the very same chart object.
    EXPECT_EQ(&contexto.Itens.Chart(), &hospedeiro);
    // Once the window is gone its items draw on a control of their own, never through what it lent.
    janela.reset();
    EXPECT_EQ(contexto.Itens.ChartEmprestado, nullptr);
    EXPECT_NE(&contexto.Itens.Chart(), &hospedeiro);
}

// The chart host is the context's: another program's window draws on a host of its own, and a host that goes with
// its context's report windows lends nothing any more, while the window still stands.
TEST_F(Servicos, HospedeiroDoGraficoEhDoContexto) {
    TContextoDoOrvanDeTeste outro;
    auto outraJanela = std::make_unique<TFOrvan>(outro, QStringList{});
    TAChart* doOutro = outro.Itens.ChartEmprestado;
    ASSERT_NE(doOutro, nullptr);
    EXPECT_NE(doOutro, contexto.Itens.ChartEmprestado);
    EXPECT_EQ(doOutro, &JanelasDoRelatorio(outro).HospedeiroDoGrafico().ChartOrvan());

    // A QPointer turns null when its object is destroyed, so it can be tested after the reset
    // below, where a plain pointer would dangle.
    const QPointer<TFormChart> hospedeiro = &JanelasDoRelatorio(outro).HospedeiroDoGrafico();
    outro.Janelas.reset();
    EXPECT_TRUE(hospedeiro.isNull());
    EXPECT_EQ(outro.Itens.ChartEmprestado, nullptr);
    EXPECT_NE(contexto.Itens.ChartEmprestado, nullptr);
    // The window is destroyed after its chart host, the reverse of the usual order, and must get
    // through it.
    outraJanela.reset();
}

// The sheet is the program's: the window's grid and the report items work on it, it stays whole when the window
// goes and calls nothing of the window any more, and a window made after works on it again.
TEST_F(Servicos, PlanilhaDoProgramaFicaQuandoAJanelaVai) {
    const TGridOrvan* grade = janela->Controles().GridAmostra;
    ASSERT_EQ(&grade->Dados(), &contexto.Planilha);
    EXPECT_EQ(&contexto.Itens.Planilha, &contexto.Planilha);
    TGridOrvanDados& p = contexto.Planilha;
    p.DefineCelula(1, 1, QStringLiteral("12"));
    EXPECT_EQ(grade->Cells(1, 1), QStringLiteral("12"));
    // True if at least one of the seven hooks is set. Its negation after the reset therefore
    // proves that all seven are empty, not just one.
    const auto algumGancho = [&p] {
        return p.AoSelecionarCelula || p.AoMoverColuna || p.AoSairDaEdit || p.OnChangePlanilha || p.onChangeEditavel ||
               p.OnErroClipBoard || p.OnBeforePaste;
    };
    EXPECT_TRUE(algumGancho());

    janela.reset();
    EXPECT_EQ(p.Celula(1, 1), QStringLiteral("12"));
    // A hook left behind would call into the destroyed window on the changes below, which have no
    // expectations of their own.
    EXPECT_FALSE(algumGancho());
    // Changes of the sheet reach no window.
    p.SetEditavel(false);
    p.SetEditavel(true);
    p.DefineCelula(2, 1, QStringLiteral("3"));

    // Clears the first window's lock file before a second window is made in the same folder, as
    // TearDown does after the last.
    RemoveArquivoDeBloqueio();
    janela = std::make_unique<TFOrvan>(contexto, QStringList{});
    EXPECT_EQ(&janela->Controles().GridAmostra->Dados(), &p);
    EXPECT_TRUE(algumGancho());
}

TEST_F(Servicos, MensagensChegamAoUsuario) {
    MensagemDaPesquisa m;
    m.Tipo = 2;
    m.Titulo = QStringLiteral("Nenhum modelo válido foi encontrado.");
    m.Texto = QStringLiteral("Foram testados [xx_CAMPO_xx] modelos");
    // The field replaces the placeholder in Texto, giving "Foram testados 12 modelos".
    m.Campos = {QStringLiteral("12")};
    m.Botoes = {{QStringLiteral("OK"), 1}};
    EXPECT_EQ(contexto.Estado.Pesquisa()->Mensagem(m), mrOk);
    // The same request is reused: title, fields and buttons stay, and only type and text change.
    m.Tipo = 1;
    m.Texto = QStringLiteral("Ocorreu um erro matemático durante a pesquisa de modelos.");
    contexto.Estado.Pesquisa()->Mensagem(m);
    janela->GridAmostraErroClipBoard(3);
    janela->GridAmostraErroClipBoard(9);
    ASSERT_EQ(gravador.Mensagens.size(), 3) << "one message per call, none for an unknown clipboard code";
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral("Nenhum modelo válido foi encontrado."));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("Foram testados 12 modelos")));
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains(QStringLiteral("erro matemático")));
    EXPECT_TRUE(gravador.Mensagens[2].TextoSimples.contains(QStringLiteral("Marque uma área igual")));
}

TEST_F(Servicos, PerguntaDoSistemaDestacaACelula) {
    TGridOrvan* g = janela->Controles().GridAmostra;
    g->Dados().DefineDesfazerSuspenso(false);
    // Four columns and rows give indices 0 to 3, so cell (2, 3) exists, in the last row.
    g->SetColCount(4);
    g->SetRowCount(4);
    // Read before the highlight, to compare with the colour after it is restored.
    const QColor cor = g->CorSelecao();
    TGradeSistemaDaJanela grade(*g);
    grade.DestacaCelula(2, 3);
    EXPECT_EQ(std::pair(g->Col(), g->Row()), std::pair(2, 3));
    EXPECT_EQ(g->CorSelecao(), QColor(Qt::red));
    grade.RestauraDestaque();
    EXPECT_EQ(g->CorSelecao(), cor);

    tPerguntaSistema p = PerguntaCelulaVazia(0, true, false, false);
    // This recorder takes over from the fixture's for the question and answers with
    // rpCorrigirCelula, which must come back as the result.
    TGravadorMensagens respostas({rpCorrigirCelula});
    // The leading :: is needed: inside a TEST_F body, plain Servicos names the fixture class, not
    // the global function.
    EXPECT_EQ(::Servicos().Mensagem(PedidoDaPergunta(p, {QStringLiteral("7"), QStringLiteral("Preço")})),
              rpCorrigirCelula);
    ASSERT_EQ(respostas.Mensagens.size(), 1);
    const tPedidoMensagem& m = respostas.Mensagens[0];
    EXPECT_EQ(m.Titulo, p.Titulo);
    EXPECT_TRUE(m.TemFigura);
    EXPECT_TRUE(m.BotoesPlanos);
    EXPECT_EQ(m.Legendas.size(), p.Botoes.size());
    // The two fields land in order, 7 as the row and Preço as the variable. The space before the
    // closing bracket is part of the expected text.
    EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("linha 7 da variável [Preço ]")))
        << m.TextoSimples.toStdString();
}

TEST_F(Servicos, TabelaQueVemNoArquivoVaiParaOArmazem) {
    TServicosOrvan servicos;
    servicos.LigaJanela(janela.get());
    QString nome = QStringLiteral("Padrão");
    servicos.GravaTabelaComNomeUnico(nome, {{QStringLiteral("Alto"), 3}, {QStringLiteral("Baixo"), 1}}, 1);
    EXPECT_FALSE(nome.isEmpty());
    // SetUp gave one folder for both program and configuration, so this shows that the table was
    // written, not which of the two was chosen.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Tabela_Variaveis.QvT"))));
}
