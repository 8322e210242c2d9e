/*
 * Tests the statistics window as a user sees it: the change between inferential (mode 0) and
 * descriptive (mode 1), evaluation options, panels, margins, tabs, criteria tables and the
 * homogenised value column. The fixture's cria() builds a window around a project file that counts
 * saves, and small helpers fill the sheet and add report tabs. A test queues its replies in a
 * recorder, triggers a command, then compares the recorded messages, the window state and the
 * settings keys. Tables of cases build one window per case on a shared context, so each round ends
 * by destroying the window and removing the lock file.
 */
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "platform/arquivos/Arquivos.h"
#include "regression/core/Qv_Pesquisa.h"
#include "regression/core/Qv_Significancias.h"
#include "report/ui/Qv_Laudo.h"
#include "spreadsheet/ui/QvDefineVariavel.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/ModoEstatistico.h"
#include "statistics_app/core/VistaDaJanela.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/QvEstiloDoMenu.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/ui/Qv_UpdateComponentesOrvan.h"
#include "base/ui/ServicosJanelas.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QListWidget>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// The project file with its save recorded: the file commands give it its body.
class TGravacaoRegistrada : public TArquivoDoProjetoDeTeste {
public:
    // The attempt is counted before it can fail, so a save that throws still shows as one. A good
    // save clears the window's change state; with GravacaoBemSucedida false the state stays
    // changed, which is how the conversion can tell that the data did not reach the disk.
    void Grava() override {
        ++Gravacoes;
        if (GravacaoLevantaExcecao) throw std::runtime_error("disco");
        if (GravacaoBemSucedida) Janela->DefineEstadoDeAlteracao(0);
    }
    // The counter belongs to the file object, and cria() makes a new one, so it starts at zero
    // with each window. Two conversions in the same window add up to 2.
    int Gravacoes = 0;
    bool GravacaoBemSucedida = true;
    // Takes precedence over GravacaoBemSucedida: the exception leaves Grava before that flag is
    // looked at.
    bool GravacaoLevantaExcecao = false;
};

class ModoDaJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
    }
    // The window goes first, while the system, the search and the grid they read still exist. The
    // folders are emptied last, after the base unit has been closed with them in place.
    void TearDown() override {
        janela.reset();
        contexto.Estado.LiberaSistemaEPesquisa();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    // A shown window with the sheet visible, in mode Modo; nothing is counted as changed.
    // Modo -1 keeps the mode stored in the configuration.
    TFOrvan& cria(int Modo = 0) {
        auto novo = std::make_unique<TGravacaoRegistrada>();
        // The window receives a reference to the file, and moving the unique_ptr into arquivo
        // afterwards does not move the object, so the reference stays good. On a second call the
        // old window is destroyed here, while its old file is still alive.
        janela = JanelaComArquivo(contexto, *novo);
        arquivo = std::move(novo);
        TFOrvan& j = *janela;
        j.DefinePrimeiraAtivacao(false);
        j.MostraPlanilha(true);
        // As a sheet that was opened: recording undo steps.
        j.Controles().GridAmostra->Dados().DefineDesfazerSuspenso(false);
        j.show();
        // The mode is changed before the change state is zeroed, so whatever the change itself
        // marks is not taken for a user's edit. The cast to uint8_t is reached with values from 0
        // up; -1 skips the line.
        if (Modo >= 0) contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(uint8_t(Modo));
        j.DefineEstadoDeAlteracao(0);
        return j;
    }
    TGridOrvanDados& dados() { return janela->Controles().GridAmostra->Dados(); }
    // A cell clicked with the mouse: it becomes current and the sheet takes the keys.
    void clica(int c, int r) {
        TGridOrvan& g = *janela->Controles().GridAmostra;
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(c, r).center());
    }
    // The homogenised value of rows 1 to 3 as the sheet shows it.
    QStringList homogeneizados() {
        QStringList l;
        for (int r = 1; r <= 3; ++r) l << dados().Celula(4, r);
        return l;
    }
    // Sets up one column as the sheet would hold it: the variable object, its settings and its
    // name in row 0, which is the heading. Values start in row 1 and are written by the caller.
    void variavel(int c, const QString& Nome, quint8 Tipo, bool Usada, const QString& Equacao = {}, quint8 Casas = 0) {
        auto v = std::make_unique<TVariavel>();
        v->Nome = Nome;
        v->Tipo = Tipo;
        v->Usada = Usada;
        v->Equacao = Equacao;
        v->CasasDecimais = Casas;
        // The column is configured while v still owns the variable. The next line hands the object
        // to the sheet and leaves v empty, so swapping the two would dereference a null pointer.
        dados().ConfiguraColuna(*v, c);
        dados().AtribuiObjetoColuna(c, std::move(v));
        dados().DefineCelula(c, 0, Nome);
        // The last used column only grows here. Defining column 1 after column 3 keeps it at 3, so
        // columns can be defined in any order.
        if (c > dados().UltimaColunaUsada()) dados().DefineUltimaColunaUsada(c);
    }
    // Three numeric columns with two rows.
    void amostra() {
        for (int c = 1; c <= 3; ++c) {
            variavel(c, QStringLiteral("V%1").arg(c), tvNumerica, true);
            // Each value tells its place: column 1 holds 11 and 12, column 3 holds 31 and 32.
            for (int r = 1; r <= 2; ++r) dados().DefineCelula(c, r, QString::number(c * 10 + r));
        }
        dados().DefineUltimaLinhaUsada(2);
    }
    // The reports are bare QObjects owned by the window, enough for tests that look at tabs and
    // not at the contents. Tab 0 is the sheet, so report n sits on tab n. The numbering starts at
    // 1 on each call, whatever tabs exist already.
    void laudos(int n) {
        for (int i = 0; i < n; ++i) {
            janela->AbasDaJanela().Inclui(new QObject(janela.get()), QStringLiteral("Laudo %1").arg(i + 1));
        }
    }
    // The default text tells a missing key from one that was stored, even if it was stored empty.
    QString ini(const QString& Secao, const QString& Chave) {
        return IniPrincipal->ReadString(Secao, Chave, QStringLiteral("ausente"));
    }
    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TGravacaoRegistrada> arquivo;
    // Members are destroyed from the last to the first, which would free the grid below before
    // this window. TearDown therefore resets the window explicitly, and the grid goes after the
    // system that reads it.
    std::unique_ptr<TFOrvan> janela;
    // The sample grid as a test's own system reads it; the window frees that system when it goes.
    std::unique_ptr<TGradeSistemaDaPlanilha> gradeDoSistema;
};

// Titles are trimmed because several of them carry leading spaces for their layout. Tests that
// care about those spaces compare Titulo directly.
QStringList titulos(const TGravadorMensagens& g) {
    QStringList t;
    for (const tPedidoMensagem& m : g.Mensagens) t << m.Titulo.trimmed();
    return t;
}

// Puts each message on one line as routine, title and text, so a failed comparison shows which
// notices really came up and from where.
QString depura(const TGravadorMensagens& g) {
    QString t;
    for (const tPedidoMensagem& m : g.Mensagens) t += m.Rotina + " / " + m.Titulo + " / " + m.Texto + "\n";
    return t;
}

} // namespace

TEST_F(ModoDaJanela, ConversaoParaDescritiva) {
    const QString conversao = QStringLiteral("Converter planilha para modo estatística de fatores");
    const QString gravar = QStringLiteral("Dados foram alterados e não foram salvos");
    // One row per way through the conversion. The column abas counts the sheet's tab too: two
    // reports give 3 tabs, and a conversion leaves 1. Replies are used in the order of the
    // questions, so {rjSim, rjGravarAntes} accepts the conversion and then asks for a save. In
    // "gravação falha" that save is attempted once, the data stay unsaved, and the mode and the 3
    // tabs are kept.
    const struct {
        const char* caso;
        bool conteudo;
        int laudos;
        bool alterada;
        bool bloqueada;
        uint8_t modo;
        QList<int> respostas;
        bool gravacaoBemSucedida;
        QStringList titulos;
        uint8_t modoFinal;
        int abas;
        int gravacoes;
    } casos[] = {
        {"planilha vazia converte sem perguntar", false, 0, false, false, 0, {}, true, {}, 1, 1, 0},
        {"planilha bloqueada",
         true,
         1,
         true,
         true,
         0,
         {},
         true,
         {QStringLiteral("Alteração no método de avaliação bloqueada")},
         0,
         2,
         0},
        {"já descritiva", true, 1, true, false, 1, {}, true, {}, 1, 2, 0},
        {"com laudos, grava antes",
         true,
         2,
         true,
         false,
         0,
         {rjSim, rjGravarAntes},
         true,
         {conversao, gravar},
         1,
         1,
         1},
        {"não converter", true, 2, true, false, 0, {rjNao}, true, {conversao}, 0, 3, 0},
        {"cancelar a pergunta", true, 2, true, false, 0, {rjCancelado}, true, {conversao}, 0, 3, 0},
        {"gravação falha", true, 2, true, false, 0, {rjSim, rjGravarAntes}, false, {conversao, gravar}, 0, 3, 1},
        {"cancela a gravação", true, 2, true, false, 0, {rjSim, rjCancelado}, true, {conversao, gravar}, 0, 3, 0},
        {"converte sem gravar", true, 2, true, false, 0, {rjSim, rjSim}, true, {conversao, gravar}, 1, 1, 0},
        {"nada a gravar", true, 0, false, false, 0, {rjSim}, true, {conversao}, 1, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvan& j = cria(c.modo);
        if (c.conteudo) amostra();
        laudos(c.laudos);
        arquivo->GravacaoBemSucedida = c.gravacaoBemSucedida;
        // The change is recorded after the sheet is filled and the reports are added. Rows with
        // alterada false go through without the question about unsaved data.
        if (c.alterada) j.RegistraAlteracao(alDadosDaPlanilha);
        j.Controles().GridAmostra->SetEditavel(!c.bloqueada);
        // Puts one step in the history before the command, so the later check that nothing can be
        // undone shows that the conversion emptied it.
        dados().RegistraUndoCelula(1, 1);
        // Drops whatever was recorded while the window was being set up, so the titles compared
        // below belong to the command.
        gravador.Mensagens.clear();
        gravador.Respostas = c.respostas;
        j.Acao(tComandoOrvan::ActionConverterParaEstatisticaDesacritiva)->trigger();
        EXPECT_EQ(titulos(gravador), c.titulos) << depura(gravador).toStdString();
        EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, c.modoFinal);
        EXPECT_EQ(j.Controles().TabSetOrvan->count(), c.abas);
        EXPECT_EQ(arquivo->Gravacoes, c.gravacoes);
        // These checks hold for each row that changes the mode, the empty sheet included: the
        // reports are flagged as changed there too, although it had none to lose.
        if (c.modoFinal != c.modo) {
            // The settings store the mode plus one: descriptive, mode 1, is written as 2, and
            // inferential, mode 0, as 1.
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("2"));
            EXPECT_EQ(j.Controles().NBAreaDeTrabalho->currentIndex(), 0);
            EXPECT_TRUE(j.EstadoDeAlteracao().Estado() & alLaudos);
            EXPECT_FALSE(j.EstadoDeAlteracao().Estado() & alPesquisa); // no search is kept in the descriptive mode
            EXPECT_EQ(j.LaudoEmVista(), nullptr);
            EXPECT_FALSE(j.AguardeNaMudancaDeModo());
            // The history starts empty and undo records again.
            EXPECT_FALSE(dados().PodeDesfazer());
            dados().RegistraUndoCelula(1, 1);
            EXPECT_TRUE(dados().PodeDesfazer());
        }
        if (c.titulos.contains(conversao)) {
            // The conversion question comes before the one about unsaved data, so it is the first
            // message of each case that expects it.
            const tPedidoMensagem& m = gravador.Mensagens.first();
            EXPECT_EQ(m.Largura, 650);
            EXPECT_EQ(m.Legendas,
                      (QStringList{QStringLiteral("Sim, converter para estatística de fatores"),
                                   QStringLiteral("Não converter. Deixar como está"), QStringLiteral("  Cancelar ")}));
            EXPECT_EQ(m.Imagens, (QList<int>{187, 138, 195}));
            EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("estatística de fatores (estatística descritiva)")));
            EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("A planilha será convertida")))
                << qPrintable(m.TextoSimples);
            // The warning names the loss of the reports only when there are some.
            EXPECT_EQ(m.TextoSimples.contains(QStringLiteral("laudos")), c.laudos > 0) << qPrintable(m.TextoSimples);
        }
        janela.reset();
        // The next window of the loop starts without the lock file of this one, as a newly started
        // program would.
        RemoveArquivoDeBloqueio();
    }
}

// Goes from inferential to descriptive and back in one window, with a search and reports to lose
// each way. It checks that both directions ask, save, close the report tabs and reset the number
// of models, and that captions, pictures and panels follow the mode.
TEST_F(ModoDaJanela, InferencialDescritivaInferencialComPesquisaELaudos) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    amostra();
    // The adapter lets the system read the sheet. It is a fixture member and not a local because
    // the system keeps using it until the window goes, which is after this test body ends.
    gradeDoSistema = std::make_unique<TGradeSistemaDaPlanilha>(dados());
    contexto.Estado.CriaSistemaEPesquisa(dados(), *gradeDoSistema, &contexto.Modalidade.ModalidadeEstatistica, false,
                                         j.Contexto().Avaliando, {});
    contexto.Estado.Pesquisa()->NumeroDeModelos = 5;
    laudos(2);
    j.RegistraAlteracao(alDadosDaPlanilha | alPesquisa);
    // Set again right before the command, so the 0 expected afterwards is the work of the
    // conversion and not of the steps in between.
    contexto.Estado.Pesquisa()->NumeroDeModelos = 5;
    gravador.Mensagens.clear();

    // The first reply accepts the conversion and the second one saves first. The save clears the
    // change state, and the conversion goes on from there.
    gravador.Respostas = {rjSim, rjGravarAntes};
    j.Acao(tComandoOrvan::ActionConverterParaEstatisticaDesacritiva)->trigger();
    EXPECT_EQ(titulos(gravador), (QStringList{QStringLiteral("Converter planilha para modo estatística de fatores"),
                                              QStringLiteral("Dados foram alterados e não foram salvos")}))
        << qPrintable(depura(gravador));
    EXPECT_EQ(gravador.Mensagens[1].Legendas.first(),
              QStringLiteral("Gravar dados atuais e mudar para estatística de fatores"));
    EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, 1);
    EXPECT_EQ(contexto.Estado.LetraDaModalidade, QStringLiteral("D"));
    EXPECT_EQ(arquivo->Gravacoes, 1);
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 1);
    EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, 0);
    // The automatic homogenised value joins a sheet of more than one used column.
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
    // The sample fills columns 1 to 3, so the new column comes right after them, with its heading
    // in row 0.
    EXPECT_EQ(dados().Celula(4, 0), QStringLiteral("Valor Homog."));
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImageModoDescritiva)->isVisibleTo(&j));
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImageModoInferencial)->isVisibleTo(&j));
    // The same command gets another caption in each mode. SemAcelerador takes out the shortcut
    // mark, so the comparison does not depend on which letter carries it.
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActionPesquisaModelos)->text()), QStringLiteral("Avaliar"));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActCriterios)->text()),
              QStringLiteral("Critérios de saneamento e tamanho da amostra"));
    EXPECT_EQ(qobject_cast<QLabel*>(j.Painel(tPainelOrvan::PanelEstatisticaSelecionada))->text(),
              QStringLiteral("  Estatística Descritiva  (Análise por Fatores)"));
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActCriarValorHomogAuto)->isVisible());
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("2"));

    // The way back needs something to lose again: the first conversion left no models and no
    // report tabs.
    contexto.Estado.Pesquisa()->NumeroDeModelos = 3;
    laudos(1);
    gravador.Mensagens.clear();
    gravador.Respostas = {rjSim, rjGravarAntes};
    j.Acao(tComandoOrvan::ActionConverterParaEstatisticaInferencial)->trigger();
    EXPECT_EQ(titulos(gravador), (QStringList{QStringLiteral("Converter planilha para modo estatística inferencial"),
                                              QStringLiteral("Dados foram alterados e não foram salvos")}));
    EXPECT_EQ(gravador.Mensagens[0].Imagens, (QList<int>{188, 138, 195}));
    EXPECT_EQ(gravador.Mensagens[1].Legendas.first(),
              QStringLiteral("Gravar dados atuais e mudar para estatística inferencial"));
    EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, 0);
    EXPECT_EQ(contexto.Estado.LetraDaModalidade, QStringLiteral("I"));
    // The total for both conversions, one save each, because the window and its file are the same.
    EXPECT_EQ(arquivo->Gravacoes, 2);
    EXPECT_EQ(j.Controles().TabSetOrvan->count(), 1);
    EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, 0);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    // On the way back the search is flagged as changed together with the reports. The conversion
    // to descriptive flags the reports alone.
    EXPECT_EQ(j.EstadoDeAlteracao().Estado() & (alPesquisa | alLaudos), alPesquisa | alLaudos);
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActionPesquisaModelos)->text()), QStringLiteral("Pesquisar modelos"));
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActCriarValorHomogAuto)->isVisible());
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.critSan, 0);
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("Modo")), QStringLiteral("1"));
    EXPECT_FALSE(dados().PodeDesfazer());
}

// The save before a conversion runs with the notices off; a save that raises leaves them on again, so the
// program's later notices are still shown.
TEST_F(ModoDaJanela, GravacaoQueFalhaAntesDaConversaoDevolveOsAvisos) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    amostra();
    j.RegistraAlteracao(alDadosDaPlanilha);
    arquivo->GravacaoLevantaExcecao = true;
    gravador.Respostas = {rjSim, rjGravarAntes};
    // The notices have to be on before the command; otherwise finding them on afterwards would
    // prove nothing about their return.
    ASSERT_TRUE(j.Arquivo().PopupsAtivos());
    EXPECT_THROW(j.Acao(tComandoOrvan::ActionConverterParaEstatisticaDesacritiva)->trigger(), std::runtime_error);
    // One attempt shows that the exception came from the save itself. The mode is then still 0, so
    // the conversion stopped before it touched anything.
    EXPECT_EQ(arquivo->Gravacoes, 1);
    EXPECT_TRUE(j.Arquivo().PopupsAtivos());
    EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, 0);
}

TEST_F(ModoDaJanela, ValorHomogeneizadoSoComDuasColunas) {
    TGravadorMensagens gravador;
    // The mode is switched three times on one sheet. With a single column the change to
    // descriptive adds nothing; with three columns it does.
    cria(0);
    variavel(1, QStringLiteral("Preço"), tvNumerica, true);
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    // Back to inferential before the other columns are added, because the homogenised value is
    // made when the mode changes.
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(0);
    variavel(2, QStringLiteral("Bairro"), tvTexto, true);
    variavel(3, QStringLiteral("Venda"), tvData, true);
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
    // Text and date variables take no part in a factor analysis.
    EXPECT_FALSE(dados().VariavelDaColuna(2)->Usada);
    EXPECT_FALSE(dados().VariavelDaColuna(3)->Usada);
    EXPECT_TRUE(dados().VariavelDaColuna(1)->Usada);
    // The column is made although only Preço is still in use after the change: the text and the
    // date variable lost their use mark in the same step.
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
}

TEST_F(ModoDaJanela, OpcoesDaAvaliacao) {
    const struct {
        tComandoOrvan comando;
        uint8_t modo;
        const char* chave;
        const char* outra; // the other mode's key, left alone
    } casos[] = {
        {tComandoOrvan::ActSaneamentoAutomatico, 1, "SnAuD", "SnAuI"},
        {tComandoOrvan::ActSaneamentoAutomatico, 0, "SnAuI", "SnAuD"},
        {tComandoOrvan::ActInfoSaneamentoAutomatico, 1, "ISAuD", "ISAuI"},
        {tComandoOrvan::ActInfoSaneamentoAutomatico, 0, "ISAuI", "ISAuD"},
        {tComandoOrvan::ActCriarValorHomogAuto, 1, "CrVH", nullptr},
        {tComandoOrvan::ActSeprePedirDadosObjAval, 0, "PdOA", nullptr},
        {tComandoOrvan::ActConfirmarVarDependente, 0, "CFVD", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NomeDoComando(c.comando));
        TGravadorMensagens gravador;
        TFOrvan& j = cria(c.modo);
        QAction* a = j.Acao(c.comando);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(a->isChecked()); // every option starts on
        // A marker that the program would not write goes into the four sanitation keys after the
        // window is built. If the command wrote the key of the wrong mode, its marker would be
        // gone.
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("SnAuI"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("SnAuD"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("ISAuI"), QStringLiteral("intacta"));
        IniPrincipal->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("ISAuD"), QStringLiteral("intacta"));
        a->trigger();
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.chave)), QStringLiteral("0"));
        if (c.outra) {
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.outra)), QStringLiteral("intacta"));
        }
        // The second trigger turns the option on again and checks the other value of the key. It
        // also leaves the shared context as the next case expects it, with the option on.
        a->trigger();
        EXPECT_TRUE(a->isChecked());
        EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QLatin1String(c.chave)), QStringLiteral("1"));
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, SaneamentoPorModo) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    QAction* automatico = j.Acao(tComandoOrvan::ActSaneamentoAutomatico);
    QAction* informa = j.Acao(tComandoOrvan::ActInfoSaneamentoAutomatico);
    // Switches off the sanitation of the current mode. The inferential flag goes to 0 while the
    // descriptive one stays at 1, so each mode keeps its own choice.
    j.ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActSaneamentoAutomatico, false);
    EXPECT_EQ(contexto.Modalidade.SaneamentoAutomaticoI, 0);
    EXPECT_EQ(contexto.Modalidade.SaneamentoAutomaticoD, 1);
    // The information on sanitation has no meaning while sanitation is off.
    EXPECT_FALSE(informa->isVisible());
    // The change of mode alone brings the commands in line with the descriptive flag, which is
    // still on. Going back to mode 0 finds the option off, as it was left.
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
    EXPECT_TRUE(automatico->isChecked());
    EXPECT_TRUE(informa->isVisible());
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(0);
    EXPECT_FALSE(automatico->isChecked());
    EXPECT_FALSE(informa->isVisible());
}

TEST_F(ModoDaJanela, ValorHomogeneizadoPelaOpcao) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(1);
    amostra();
    // The same call with false turns the option off here and on again below, so the second
    // argument is not the new state. Each call flips the current one.
    j.ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActCriarValorHomogAuto, false);
    EXPECT_FALSE(j.Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente);
    EXPECT_FALSE(dados().ExisteColunaValorHomogeneizado());
    // Turning the option on makes the column at once, without waiting for a change of mode, since
    // the sheet is already descriptive and has three used columns.
    j.ExecutaOpcaoDeAvaliacao(tComandoOrvan::ActCriarValorHomogAuto, false);
    EXPECT_TRUE(j.Contexto().EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente);
    EXPECT_TRUE(dados().ExisteColunaValorHomogeneizado());
}

TEST_F(ModoDaJanela, VariavelDependente) {
    // In a case that succeeds the mark moves from A to B and B also comes into use. In a refused
    // case A keeps the mark, B stays unused and the sheet does not count as changed.
    const struct {
        const char* caso;
        quint8 tipo;
        bool bloqueada;
        bool dependente;
    } casos[] = {
        {"numérica", tvNumerica, false, true},
        {"equação", tvEquacao, false, true},
        {"texto não pode", tvTexto, false, false},
        {"planilha bloqueada", tvNumerica, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvan& j = cria(0);
        variavel(1, QStringLiteral("A"), tvNumerica, true);
        dados().VariavelDaColuna(1)->Dependente = 1;
        // B starts out of use, so its use mark afterwards is the command's work. The equation text
        // is given to the equation case alone; the other kinds get an empty one.
        variavel(2, QStringLiteral("B"), c.tipo, false, c.tipo == tvEquacao ? QStringLiteral("[A]*2") : QString());
        j.Controles().GridAmostra->SetEditavel(!c.bloqueada);
        // The command works on the variable of the current column, so the cursor is put on B. The
        // row plays no part in what is checked.
        dados().DefineCelulaAtual(2, 1);
        j.Acao(tComandoOrvan::ActionVarDependente)->trigger();
        const TVariavel* b = dados().VariavelDaColuna(2);
        EXPECT_EQ(bool(b->Dependente), c.dependente);
        EXPECT_EQ(bool(b->Usada), c.dependente);
        EXPECT_EQ(bool(dados().VariavelDaColuna(1)->Dependente), !c.dependente);
        EXPECT_EQ(bool(j.EstadoDeAlteracao().Estado() & alDadosDaPlanilha), c.dependente);
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, ReferenciaCircular) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    variavel(1, QStringLiteral("A"), tvNumerica, true);
    // B reads itself, the shortest circle there is. A and C are plain numbers, free to be named in
    // the equation later on.
    variavel(2, QStringLiteral("B"), tvEquacao, true, QStringLiteral("[B]+1"));
    variavel(3, QStringLiteral("C"), tvNumerica, true);
    QLabel* figura = j.Imagem(tImagemOrvan::ImageRefCirc);
    gravador.Mensagens.clear();
    EXPECT_TRUE(j.AvisaReferenciaCircular());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral("  Variável tem equação que faz referência a si mesma"));
    EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{QStringLiteral("ok. Fechar esta janela")});
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("B")));
    EXPECT_TRUE(figura->isVisibleTo(&j));

    // C is neither B itself nor the dependent variable, so [C]+1 is allowed: the figure goes away
    // and the message count stays at 1.
    dados().VariavelDaColuna(2)->Equacao = QStringLiteral("[C]+1");
    EXPECT_FALSE(j.AvisaReferenciaCircular());
    EXPECT_FALSE(figura->isVisibleTo(&j));
    EXPECT_EQ(gravador.Mensagens.size(), 1) << qPrintable(depura(gravador));

    // An independent variable computed from the dependent one (here the first numeric column, not marked).
    dados().VariavelDaColuna(2)->Equacao = QStringLiteral("[A]+1");
    EXPECT_TRUE(j.AvisaReferenciaCircular());
    ASSERT_EQ(gravador.Mensagens.size(), 2);
    EXPECT_EQ(gravador.Mensagens[1].Titulo,
              QStringLiteral("  Há referência da variável dependente em equação da variável independente"));
    EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains(QStringLiteral("foi tomada como variável dependente")));
}

TEST_F(ModoDaJanela, ConfirmacaoDaModalidadeDoArquivo) {
    // Mode values other than 0 and 1 count as not given: 2 and 7 both bring up the question. Its
    // replies are 313 for inference and 314 for factors. A descriptive answer leads on to the
    // second question, about the variable to evaluate, so the result then is the reply to that
    // one. Cancelling the first question returns rjCancelado and stays in mode 0.
    const struct {
        const char* caso;
        int modoDoArquivo;
        QList<int> respostas;
        int resultado;
        uint8_t modo;
        QStringList titulos;
        bool dependente;
        bool confirmar;
    } casos[] = {
        {"inferencial", 0, {}, rjFeito, 0, {}, false, true},
        {"sem modo, cancelar",
         7,
         {rjCancelado},
         rjCancelado,
         0,
         {QStringLiteral("Modalidade estatística não informada")},
         false,
         true},
        {"sem modo, inferência",
         2,
         {313},
         rjFeito,
         0,
         {QStringLiteral("Modalidade estatística não informada")},
         false,
         true},
        {"descritiva sem variável a avaliar, usar",
         1,
         {rjSim},
         rjSim,
         1,
         {QStringLiteral("Variável a avaliar não informada")},
         true,
         true},
        {"sem modo, fatores, sempre a primeira",
         2,
         {314, rjGravarAntes},
         rjGravarAntes,
         1,
         {QStringLiteral("Modalidade estatística não informada"), QStringLiteral("Variável a avaliar não informada")},
         false,
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvan& j = cria(0);
        // One numeric variable: too few columns for the automatic homogenised value.
        variavel(1, QStringLiteral("Preço"), tvNumerica, true);
        gravador.Mensagens.clear();
        gravador.Respostas = c.respostas;
        EXPECT_EQ(j.ConfirmaModalidade(c.modoDoArquivo), c.resultado);
        EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, c.modo);
        EXPECT_EQ(titulos(gravador), c.titulos);
        // Answering rjSim marks the first numeric column as dependent. rjGravarAntes accepts the
        // descriptive mode as well but leaves the column unmarked and turns the confirmation off.
        EXPECT_EQ(bool(dados().VariavelDaColuna(1)->Dependente), c.dependente);
        EXPECT_EQ(j.Acao(tComandoOrvan::ActConfirmarVarDependente)->isChecked(), c.confirmar);
        if (!c.confirmar) {
            EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("CFVD")), QStringLiteral("0"));
            // Not asked again.
            gravador.Mensagens.clear();
            // The return of 0 means that no question was put; the empty message list confirms it.
            EXPECT_EQ(j.ConfirmaVariavelAAvaliar(), 0);
            EXPECT_TRUE(gravador.Mensagens.isEmpty());
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, ObjetoSobAvaliacao) {
    // The count of numeric columns decides the path. With one in inferential mode, that column
    // would be the dependent variable and nothing is left to explain it, so the notice ends the
    // command. With two, the first is taken as dependent, the second is independent, and the
    // property form opens after the notice.
    const struct {
        const char* caso;
        uint8_t modo;
        int variaveis; // numeric used columns
        QStringList titulos;
        int janelas;
    } casos[] = {
        {"descritiva sem variável a avaliar", 1, 0, {QStringLiteral("Variável a avaliar não foi definida")}, 0},
        {"inferencial sem independentes", 0, 1, {QStringLiteral("Não há variáveis independentes definidas")}, 0},
        {"inferencial, dependente tomada", 0, 2, {QStringLiteral("Variável dependente não foi especificada")}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorMensagens gravador;
        TFOrvan& j = cria(c.modo);
        variavel(1, QStringLiteral("Bairro"), tvTexto, false);
        // Column 1 is an unused text, so the numeric ones start at 2. The search for a dependent
        // variable has to pass over the text column.
        for (int i = 0; i < c.variaveis; ++i) variavel(2 + i, QStringLiteral("N%1").arg(i), tvNumerica, true);
        gravador.Mensagens.clear();
        j.Acao(tComandoOrvan::ActionDefinirObjetoSobAvaliacao)->trigger();
        EXPECT_EQ(titulos(gravador), c.titulos);
        if (!gravador.Mensagens.isEmpty()) {
            EXPECT_EQ(gravador.Mensagens[0].Legendas, QStringList{QStringLiteral("Ok, compreendido")});
            EXPECT_EQ(gravador.Mensagens[0].Largura, 750);
        }
        // Counts the dialogs opened apart from the messages. Only the case with an independent
        // variable gets as far as the form.
        EXPECT_EQ(gravador.JanelasModais, c.janelas);
        // The property form was not confirmed: nothing changed.
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

// ---------------------------------------------------------------- the window's view

TEST_F(ModoDaJanela, TituloEPaineisDaPlanilha) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    auto painel = [&j](tPainelOrvan p) { return qobject_cast<QLabel*>(j.Painel(p)); };
    j.AtualizaTitulo();
    // A sheet without a file name is called Planilha followed by a no-break space, in both the
    // title and the tab. Once a file is set, both show its name without folder and extension, so
    // Casas.Qv3 becomes Casas.
    EXPECT_EQ(j.windowTitle(), QStringLiteral("   Orvan Vivo  - [Planilha\u00A0]"));
    EXPECT_EQ(j.Controles().TabSetOrvan->tabText(0), QStringLiteral("Planilha\u00A0"));
    EXPECT_EQ(painel(tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("----------------"));
    EXPECT_EQ(painel(tPainelOrvan::PanelEstadoPlanilha)->text(), QStringLiteral("------------------  "));
    EXPECT_EQ(painel(tPainelOrvan::PanelEstadoPlanilha)->toolTip(),
              QStringLiteral("A planilha está com todos os dados gravados em disco"));

    amostra();
    dados().NomeDoArquivo = dir.filePath(QStringLiteral("Casas.Qv3"));
    // A password for changes is set and none for opening the file, so the padlock of the sheet
    // shows and the one of the file stays hidden.
    dados().SenhaDeAlteracao = QStringLiteral("x");
    gradeDoSistema = std::make_unique<TGradeSistemaDaPlanilha>(dados());
    contexto.Estado.CriaSistemaEPesquisa(dados(), *gradeDoSistema, &contexto.Modalidade.ModalidadeEstatistica, false,
                                         j.Contexto().Avaliando, {});
    // Zeroed right before the change is recorded, so the 1 read below comes from the change and
    // the title update that follow.
    contexto.Estado.Pesquisa()->Recontar = 0;
    j.RegistraAlteracao(alDadosDaPlanilha);
    j.AtualizaTitulo();
    EXPECT_EQ(contexto.Estado.Pesquisa()->Recontar, 1); // the search learns that the sheet changed since it ran
    EXPECT_EQ(j.windowTitle(), QStringLiteral("   Orvan Vivo  - [Casas]"));
    EXPECT_EQ(j.Controles().TabSetOrvan->tabText(0), QStringLiteral("Casas"));
    // The counts come from the last used row and column of the sample: 2 rows of values and 3
    // variables, with the heading row left out.
    EXPECT_EQ(painel(tPainelOrvan::PainelNLinhas)->text(), QStringLiteral("2 elementos"));
    EXPECT_EQ(painel(tPainelOrvan::PainelNColunas)->text(), QStringLiteral("3 variáveis"));
    EXPECT_EQ(painel(tPainelOrvan::PanelEstadoPlanilha)->text(), QStringLiteral("Modificado  "));
    EXPECT_EQ(painel(tPainelOrvan::PanelEstadoPlanilha)->toolTip(),
              QStringLiteral("Foi alterado:\r\n  • Dados da planilha"));
    EXPECT_TRUE(painel(tPainelOrvan::PanelEstadoPlanilha)->font().bold());
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImgSenhaPlanilha)->isVisibleTo(&j));
    EXPECT_FALSE(j.Imagem(tImagemOrvan::imgSenhaArquivo)->isVisibleTo(&j));

    // Without a sheet shown nothing counts as changed and nothing is said about the disk.
    j.MostraPlanilha(false);
    j.AtualizaTitulo();
    EXPECT_EQ(painel(tPainelOrvan::PanelEstadoPlanilha)->text(), QStringLiteral("------------------  "));
    EXPECT_TRUE(painel(tPainelOrvan::PanelEstadoPlanilha)->toolTip().isEmpty());
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImgSenhaPlanilha)->isVisibleTo(&j));
}

TEST_F(ModoDaJanela, ConfiguracoesLidasNaCriacao) {
    // Written after the units are initialised but before the window exists, because the settings
    // are read while the window is being built. Most values differ from the starting state, so a
    // key that is ignored shows up.
    QFile cnf(dir.filePath(QStringLiteral("OrvanVizi.cnf")));
    ASSERT_TRUE(cnf.open(QIODevice::WriteOnly));
    cnf.write("[OrvanVIZI]\r\nMEPL=130\r\nMSPL=3\r\nModo=2\r\nCrVH=0\r\nSnAuD=0\r\nCFVD=0\r\nBAKA=0\r\nPdOA=0\r\n"
              "[LayOut]\r\nVDACW=1\r\nLocIt=0\r\nLSLIR=250\r\nVDVNU=0\r\n");
    cnf.close();
    TGravadorMensagens gravador;
    // -1 leaves the mode as the file has it. The stored 2 means descriptive, mode 1, which also
    // makes SnAuD the sanitation key that counts here.
    TFOrvan& j = cria(-1);
    EXPECT_EQ(j.Controles().PanelMargemEsqPlanilha->width(), 130);
    EXPECT_EQ(j.Controles().PanelMargemTopPlanilha->height(), 3);
    EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, 1);
    EXPECT_FALSE(contexto.EstadoDaJanela.CriarValorHomogeneizadoAutomaticamente);
    EXPECT_FALSE(contexto.Estado.PedirDadosDoAvaliando);
    for (tComandoOrvan n : {tComandoOrvan::ActCriarValorHomogAuto, tComandoOrvan::ActSaneamentoAutomatico,
                            tComandoOrvan::ActConfirmarVarDependente, tComandoOrvan::ActFazerBackup,
                            tComandoOrvan::ActionSelecionaItemRelatorio,
                            tComandoOrvan::ActionDestacarVariaveisNaoUsadas, tComandoOrvan::ActSeprePedirDadosObjAval})
        EXPECT_FALSE(j.Acao(n)->isChecked()) << NomeDoComando(n);
    // The first command follows VDACW=1. No key in the file switches the second one on, so it
    // shows the state used when the key is absent.
    for (tComandoOrvan n : {tComandoOrvan::ActAutoColWidth, tComandoOrvan::ActionDestacaAmostragemNaoUsada})
        EXPECT_TRUE(j.Acao(n)->isChecked()) << NomeDoComando(n);
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActInfoSaneamentoAutomatico)->isVisible());
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImgAutoCol)->isVisibleTo(&j));
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImageNaoAutoCol)->isVisibleTo(&j));
    EXPECT_FALSE(j.Controles().GridAmostra->DestacarVariaveisNaoUsadas());
    // The width of 250 is applied although LocIt=0 keeps the panel hidden, so it opens at the
    // stored size when it is shown later.
    EXPECT_EQ(j.Controles().PanelLateralListaItensRelatorio->width(), 250);
    EXPECT_FALSE(j.Controles().PanelLateralListaItensRelatorio->isVisibleTo(&j));
}

TEST_F(ModoDaJanela, LargurasAutomaticas) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    variavel(1, QStringLiteral("X"), tvTexto, false);
    // Sixty wide letters need more room than the starting width, so the fitted column must grow.
    // Row 1 is declared as used because the text is written straight into the data.
    dados().DefineCelula(1, 1, QString(60, QLatin1Char('W')));
    dados().DefineUltimaLinhaUsada(1);
    const int antes = dados().ColWidths(1);
    // The option starts off here. The first trigger turns it on, fits the columns at once and
    // stores 1; the next one turns it off and stores 0.
    j.Acao(tComandoOrvan::ActAutoColWidth)->trigger();
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActAutoColWidth)->isChecked());
    EXPECT_GT(dados().ColWidths(1), antes);
    EXPECT_EQ(ini(QStringLiteral("LayOut"), QStringLiteral("VDACW")), QStringLiteral("1"));
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImgAutoCol)->isVisibleTo(&j));
    j.Acao(tComandoOrvan::ActAutoColWidth)->trigger();
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActAutoColWidth)->isChecked());
    EXPECT_EQ(ini(QStringLiteral("LayOut"), QStringLiteral("VDACW")), QStringLiteral("0"));
    EXPECT_TRUE(j.Imagem(tImagemOrvan::ImageNaoAutoCol)->isVisibleTo(&j));
    EXPECT_FALSE(j.Imagem(tImagemOrvan::ImgAutoCol)->isVisibleTo(&j));

    // The selected columns are fitted even with the automatic widths off.
    dados().DefineLarguraColuna(1, 20);
    dados().DefineCelulaAtual(1, 1);
    j.Acao(tComandoOrvan::ActAjustarLarguraDasColunasSelecionadas)->trigger();
    EXPECT_GT(dados().ColWidths(1), 20);
}

TEST_F(ModoDaJanela, Margens) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    j.resize(1000, 700);
    QWidget* esq = j.Controles().PanelMargemEsqPlanilha;
    // Half the width of the parent is the largest margin. The request for 5000 is cut to it, and
    // the settings store the cut value, not the one asked for.
    const int metade = esq->parentWidget()->width() / 2;
    j.DefineMargem(esq, 5000);
    EXPECT_EQ(esq->width(), metade);
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("MEPL")), QString::number(metade));
    // A margin of 5 counts as closed for the double click: the first one opens it to 25 and the
    // second closes it to 2, not back to 5.
    j.DefineMargem(esq, 5);
    // A double click on the margin opens it, another closes it.
    QTest::mouseDClick(esq, Qt::LeftButton);
    EXPECT_EQ(esq->width(), 25);
    QTest::mouseDClick(esq, Qt::LeftButton);
    EXPECT_EQ(esq->width(), 2);
    j.Acao(tComandoOrvan::ActMargemTopoOcultar)->trigger();
    EXPECT_EQ(j.Controles().PanelMargemTopPlanilha->height(), 2);
    EXPECT_EQ(ini(QStringLiteral("OrvanVIZI"), QStringLiteral("MSPL")), QStringLiteral("2"));

    // One number for two questions. The first edit takes the 10; the second finds nothing left,
    // which counts as cancelling.
    gravador.ValoresInteiros = {10};
    j.Acao(tComandoOrvan::ActMargemEsqEdit)->trigger();
    EXPECT_EQ(gravador.Perguntas, QStringList{QStringLiteral("Informe a margem em mm")});
    // The answer is in millimetres and the panel in pixels, so the expected width is derived from
    // the horizontal resolution of the screen in use.
    EXPECT_EQ(esq->width(), PixelsDaMargem(10, j.logicalDpiX()));
    // Cancelled: the margin stays.
    j.Acao(tComandoOrvan::ActMargemEsqEdit)->trigger();
    EXPECT_EQ(esq->width(), PixelsDaMargem(10, j.logicalDpiX()));
}

TEST_F(ModoDaJanela, SetasDasAbas) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    // With the sheet's tab alone there is nothing to scroll, so both arrows are hidden.
    j.AbasDaJanela().AtualizaSetas();
    EXPECT_FALSE(j.Controles().PanelTabSetaEsq->isVisibleTo(&j));
    EXPECT_FALSE(j.Controles().PanelTabSetaDir->isVisibleTo(&j));
    // Far more tabs than any screen holds.
    laudos(40);
    j.AbasDaJanela().AtualizaSetas();
    EXPECT_TRUE(j.Controles().PanelTabSetaEsq->isVisibleTo(&j));
    // The current tab is 0, the first one, so there is nowhere to go to the left and the button
    // for the sheet has nothing to do.
    EXPECT_FALSE(j.Controles().BtnTabSetaEsq->isEnabled());
    EXPECT_FALSE(j.Controles().BtnVaParaAbaPlanilha->isEnabled());
    EXPECT_TRUE(j.Controles().BtnTabSetaDir->isEnabled());
    // From tab 0, 39 clicks reach tab 39 of the 41, whose last index is 40. The two clicks after
    // that move to 40 and then stay there.
    for (int i = 0; i < 39; ++i) j.Controles().BtnTabSetaDir->click();
    EXPECT_EQ(j.Controles().TabSetOrvan->currentIndex(), 39);
    // Tabs are scrolled by hiding those on the left. PrimeiraAbaMostrada is the first one still
    // visible, which is why tab 0 is no longer shown.
    EXPECT_GT(j.PrimeiraAbaMostrada(), 0);
    EXPECT_FALSE(j.Controles().TabSetOrvan->isTabVisible(0));
    EXPECT_TRUE(j.Controles().BtnVaParaAbaPlanilha->isEnabled());
    EXPECT_TRUE(j.Controles().BtnTabSetaEsq->isEnabled());
    j.Controles().BtnTabSetaDir->click();
    j.Controles().BtnTabSetaDir->click();
    EXPECT_EQ(j.Controles().TabSetOrvan->currentIndex(), 40); // never past the end
    EXPECT_FALSE(j.Controles().BtnTabSetaDir->isEnabled());
    j.Controles().BtnTabSetaEsq->click();
    EXPECT_EQ(j.Controles().TabSetOrvan->currentIndex(), 39);
    // The jump to the sheet resets the scroll as well: the first shown tab is 0 again and the work
    // area is on the sheet's page.
    j.Controles().BtnVaParaAbaPlanilha->click();
    EXPECT_EQ(j.Controles().TabSetOrvan->currentIndex(), 0);
    EXPECT_EQ(j.PrimeiraAbaMostrada(), 0);
    EXPECT_TRUE(j.Controles().TabSetOrvan->isTabVisible(0));
    EXPECT_EQ(j.Controles().NBAreaDeTrabalho->currentIndex(), 0);
}

TEST_F(ModoDaJanela, TrocaEntrePlanilhaELaudo) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    laudos(2);
    QObject* laudo = j.Abas().Laudo(1);
    // Changing the tab is enough to switch the page, the report in view and the texts of the
    // commands. None of them is updated by hand here.
    j.Controles().TabSetOrvan->setCurrentIndex(1);
    EXPECT_EQ(j.Controles().NBAreaDeTrabalho->currentIndex(), 1);
    EXPECT_EQ(j.LaudoEmVista(), laudo);
    EXPECT_TRUE(j.Painel(tPainelOrvan::PanelNormaSelecionada)->isVisibleTo(&j));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActUndo)->text()),
              QStringLiteral("Desfazer (voltar alteração anterior)"));
    EXPECT_EQ(j.Acao(tComandoOrvan::ActRedo)->statusTip(),
              QStringLiteral("Refaz a última alteração que foi desfeita no laudo"));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActExcluiLaudoAtual)->text()),
              QStringLiteral(" Retirar o laudo [Laudo 1] deste projeto "));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActImprimirRelatorio)->text()), QStringLiteral("Imprimir [Laudo 1]"));
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActQuebrarPagina)->isVisible());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActionImportar)->isVisible());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActEscluirVarioslaudos)->isVisible()); // two reports or more
    j.Controles().TabSetOrvan->setCurrentIndex(0);
    EXPECT_EQ(j.Controles().NBAreaDeTrabalho->currentIndex(), 0);
    // The report in view is kept while the sheet is shown. What tells the two apart is the page of
    // the work area, 0 for the sheet and 1 for a report.
    EXPECT_EQ(j.LaudoEmVista(), laudo);
    EXPECT_FALSE(j.Painel(tPainelOrvan::PanelNormaSelecionada)->isVisibleTo(&j));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActUndo)->text()),
              QStringLiteral("Desfazer (voltar operação anterior)"));
    EXPECT_EQ(SemAcelerador(j.Acao(tComandoOrvan::ActImprimirRelatorio)->text()), QStringLiteral("Imprimir relatório"));
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActExcluiLaudoAtual)->isVisible());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActQuebrarPagina)->isVisible());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActionImportar)->isVisible());

    // The lock commands follow the current report's lock.
    auto* bloqueado = new TFormLaudo(&j);
    bloqueado->DefineBloqueado(1);
    const int aba = j.AbasDaJanela().Inclui(bloqueado, QStringLiteral("Bloqueado"));
    j.Controles().TabSetOrvan->setCurrentIndex(aba);
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActDesbloquearLaudo)->isVisible());
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActBloquearLaudo)->isVisible());
    bloqueado->DefineBloqueado(0);
    // The commands are brought up to date when the tab changes, so the test leaves the report and
    // comes back after unlocking it.
    j.Controles().TabSetOrvan->setCurrentIndex(0);
    j.Controles().TabSetOrvan->setCurrentIndex(aba);
    EXPECT_FALSE(j.Acao(tComandoOrvan::ActDesbloquearLaudo)->isVisible());
    EXPECT_TRUE(j.Acao(tComandoOrvan::ActBloquearLaudo)->isVisible());
}

TEST_F(ModoDaJanela, ExclusaoDeVariosLaudos) {
    // Tab 3, that is Laudo 3, is current when the command starts. Deleting rows 0 and 2 takes away
    // Laudo 1 and Laudo 3, and Laudo 2 becomes current. Deleting row 4 leaves Laudo 3 in place.
    // The title of the question is singular for one report and plural for more; confirming with
    // nothing marked brings an information notice instead.
    const struct {
        const char* caso;
        QList<int> marcar; // list rows (report n is row n - 1)
        QList<int> respostas;
        QStringList titulos;
        QStringList restantes;
        const char* atual; // the current report afterwards, empty for none
    } casos[] = {
        {"o atual e outro entre cinco",
         {0, 2},
         {rjSim},
         {QStringLiteral("Exclusão de vários laudos")},
         {QStringLiteral("Laudo 2"), QStringLiteral("Laudo 4"), QStringLiteral("Laudo 5")},
         "Laudo 2"},
        {"um posterior",
         {4},
         {rjSim},
         {QStringLiteral("Exclusão de laudo")},
         {QStringLiteral("Laudo 1"), QStringLiteral("Laudo 2"), QStringLiteral("Laudo 3"), QStringLiteral("Laudo 4")},
         "Laudo 3"},
        {"todos", {0, 1, 2, 3, 4}, {rjSim}, {QStringLiteral("Exclusão de vários laudos")}, {}, ""},
        {"nenhum marcado",
         {},
         {},
         {QStringLiteral("Informação")},
         {"Laudo 1", "Laudo 2", "Laudo 3", "Laudo 4", "Laudo 5"},
         "Laudo 3"},
        {"não apagar",
         {1},
         {rjNao},
         {QStringLiteral("Exclusão de laudo")},
         {"Laudo 1", "Laudo 2", "Laudo 3", "Laudo 4", "Laudo 5"},
         "Laudo 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorJanelas gravador;
        TFOrvan& j = cria(0);
        laudos(5);
        j.Controles().TabSetOrvan->setCurrentIndex(3);
        ASSERT_EQ(j.LaudoEmVista(), j.Abas().Laudo(3));
        gravador.Mensagens.clear();
        gravador.Respostas = c.respostas;
        QStringList listados;
        const QList<int> marcar = c.marcar;
        // The script plays the user in the selection dialog: it notes the entries, ticks the rows
        // and confirms. An ASSERT inside it leaves the script alone, not the test, so the size of
        // listados is checked again after the command.
        gravador.Roteiros << [&listados, marcar](QDialog& d) {
            auto* lista = d.findChild<QListWidget*>(QStringLiteral("ListaTabs"));
            ASSERT_NE(lista, nullptr);
            for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
            for (int i : marcar) lista->item(i)->setCheckState(Qt::Checked);
            d.done(rjSim);
        };
        j.Acao(tComandoOrvan::ActEscluirVarioslaudos)->trigger();
        EXPECT_EQ(listados.size(), 5);
        QStringList t;
        for (const tPedidoMensagem& m : gravador.Mensagens) t << m.Titulo.trimmed();
        EXPECT_EQ(t, c.titulos);
        QStringList restantes;
        for (int i = 1; i < j.Controles().TabSetOrvan->count(); ++i) {
            restantes << j.Controles().TabSetOrvan->tabText(i);
            // An invalid colour means that the tab has no colour of its own. The marks have to go
            // after a refusal too, or the tabs would stay marked with the reports still there.
            EXPECT_EQ(j.Controles().TabSetOrvan->tabTextColor(i), QColor()); // marks cleared
            EXPECT_FALSE(j.Abas().Marcado(i));
        }
        EXPECT_EQ(restantes, c.restantes);
        QString atual;
        for (int i = 1; i < j.Controles().TabSetOrvan->count(); ++i)
            if (j.Abas().Laudo(i) == j.LaudoEmVista()) atual = j.Controles().TabSetOrvan->tabText(i);
        EXPECT_EQ(atual, QString::fromUtf8(c.atual));
        if (restantes.size() < 5) {
            EXPECT_TRUE(j.EstadoDeAlteracao().Estado() & alLaudos);
            // With reports left the work area stays on the report page; after the last one is gone
            // it returns to the sheet.
            EXPECT_EQ(j.Controles().NBAreaDeTrabalho->currentIndex(), restantes.isEmpty() ? 0 : 1);
            if (restantes.isEmpty()) {
                EXPECT_EQ(j.LaudoEmVista(), nullptr);
            }
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

TEST_F(ModoDaJanela, AtualizacaoDasNormas) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    // A default table whose description names a table of the folder takes that table's contents.
    tRegCriterios novos = contexto.Estado.CriteriosAtivos;
    novos.sk = 0.125;
    GravaTabelaDeCriterios(contexto.Modalidade.ModalidadeEstatistica.Modalidade, QStringLiteral("Revisada.NRM"),
                           QStringLiteral("Norma Revisada"), novos);
    const QString padrao = QStringLiteral("Significâncias, confianças e critérios (I).NRI");
    tRegCriterios antigos = contexto.Estado.CriteriosAtivos;
    antigos.sk = 0.5;
    GravaTabelaDeCriterios(contexto.Modalidade.ModalidadeEstatistica.Modalidade, padrao,
                           QStringLiteral("Norma Revisada"), antigos);
    // The download itself is replaced below; the command only needs an installation with an update address.
    tConfiguracaoDeAtualizacao config;
    config.Endereco = QStringLiteral("https://127.0.0.1/");
    // Kept in a variable for the whole test, so that both runs of the command see the replaced
    // configuration.
    const auto configuracao = tConfiguracaoDosTestes::Substitui(config);
    QString pacote;
    bool durante = false;
    int resultado = 1;
    // Stands in for the download window. It reads resultado by reference, so the same replacement
    // fails in the first run with 1 and succeeds in the second with 0, and it samples the busy
    // flag while the update is under way.
    auto janelaDeComponentes = tExecucaoDaJanelaDeComponentes::Substitui([&](TFUpdate& u) {
        pacote = u.Estado().NomeDoPacote;
        durante = j.NormasEmAtualizacao();
        u.DefineResultado(resultado);
        return 1;
    });
    gravador.Mensagens.clear();
    j.Acao(tComandoOrvan::ActAtualizarNormas)->trigger();
    EXPECT_EQ(pacote, QStringLiteral("AtualizaNRMs_103-.OPA"));
    EXPECT_TRUE(durante);
    // The flag has to fall after a failed update as well, or the window would go on as if the
    // tables were still being updated.
    EXPECT_FALSE(j.NormasEmAtualizacao());
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.contains(QStringLiteral("não foi concluído corretamente")));
    tRegCriterios lida;
    ASSERT_TRUE(LeTabelaDeCriterios(lida, criterios::CaminhoNaPasta(padrao)));
    EXPECT_EQ(lida.sk, 0.5); // a failed package touches no table

    resultado = 0;
    gravador.Mensagens.clear();
    j.Acao(tComandoOrvan::ActAtualizarNormas)->trigger();
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_FALSE(j.NormasEmAtualizacao());
    ASSERT_TRUE(LeTabelaDeCriterios(lida, criterios::CaminhoNaPasta(padrao)));
    // Both values are exact in binary, so they survive the trip through the file unrounded and can
    // be compared with plain equality.
    EXPECT_EQ(lida.sk, 0.125);
    // Put back while the local variables captured by the replacement still exist.
    janelaDeComponentes.Restaura();
}

// ---------------------------------------------------------------- criteria-table selector

TEST_F(ModoDaJanela, SeletorDeNormas) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    // Two copies of the active criteria that differ in sk, 0.25 for A and 0.75 for B. Reading sk
    // after a choice tells whether the values were really loaded or just the name changed.
    tRegCriterios a = contexto.Estado.CriteriosAtivos;
    a.sk = 0.25;
    GravaTabelaDeCriterios(contexto.Modalidade.ModalidadeEstatistica.Modalidade, QStringLiteral("Tabela A.NRM"),
                           QStringLiteral("Tabela A"), a);
    tRegCriterios b = contexto.Estado.CriteriosAtivos;
    b.sk = 0.75;
    GravaTabelaDeCriterios(contexto.Modalidade.ModalidadeEstatistica.Modalidade, QStringLiteral("Tabela B.NRM"),
                           QStringLiteral("Tabela B"), b);
    // Table A is loaded and named as the one in use before the combo is filled, because the combo
    // selects its entry by the active record.
    LeTabelaDeCriterios(contexto.Estado.CriteriosAtivos, criterios::CaminhoNaPasta(QStringLiteral("Tabela A.NRM")));
    contexto.Estado.CriteriosAtivos.Dcr = QStringLiteral("Tabela A");
    QComboBox* combo = j.Controles().ComboNormaSelecionada;
    j.PreencheComboDeNormas();
    ASSERT_GE(combo->findText(QStringLiteral("Tabela B")), 0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tabela A"));
    EXPECT_TRUE(combo->toolTip().contains(QStringLiteral("criada ou alterada pelo")));
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 22);
    // The list opened with the mouse is sized to its texts.
    QTest::mouseClick(combo, Qt::LeftButton);
    // The list opens and closes through window events, so its visibility is waited for and not
    // read right after the click.
    ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, 2000));
    EXPECT_EQ(combo->maxVisibleItems(), 8);
    EXPECT_GE(combo->view()->minimumWidth(), combo->width() + 50);
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }, 2000));
    // Enter on the closed box applies the entry in view.
    auto enter = [combo] { QTest::keyClick(combo, Qt::Key_Return); };
    // An entry chosen on the open list with the keys and Enter.
    auto escolheNaLista = [combo](const QString& Texto) {
        const int alvo = combo->findText(Texto);
        ASSERT_GE(alvo, 0);
        combo->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, 2000));
        QAbstractItemView* lista = combo->view();
        for (int i = 0; i < combo->count() && lista->currentIndex().row() < alvo; ++i)
            QTest::keyClick(lista, Qt::Key_Down);
        for (int i = 0; i < combo->count() && lista->currentIndex().row() > alvo; ++i)
            QTest::keyClick(lista, Qt::Key_Up);
        ASSERT_EQ(lista->currentIndex().row(), alvo);
        QTest::keyClick(lista, Qt::Key_Return);
    };

    // The table in use: nothing changes, nothing is asked.
    gravador.Mensagens.clear();
    enter();
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.sk, 0.25);

    // Another table without a report: its values come in at once.
    combo->setCurrentIndex(combo->findText(QStringLiteral("Tabela B")));
    enter();
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela B"));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.sk, 0.75);

    // With a report the user is asked; Cancel keeps the new values and leaves the report alone.
    laudos(1);
    j.Controles().TabSetOrvan->setCurrentIndex(1);
    // A reply is queued for each change made while a report exists, since each of them asks again
    // what to do with it.
    gravador.Respostas = {rjCancelado};
    combo->setCurrentIndex(combo->findText(QStringLiteral("Tabela A")));
    enter();
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].Titulo, QStringLiteral(" Elaboração do laudo."));
    EXPECT_EQ(gravador.Mensagens[0].Legendas,
              (QStringList{QStringLiteral("Reescrever laudo"), QStringLiteral("Manter laudo atual e criar novo"),
                           QStringLiteral("Cancelar")}));
    EXPECT_TRUE(gravador.Mensagens[0].TextoSimples.contains(QStringLiteral("Laudo 1")));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela A"));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.sk, 0.25);

    // The choice confirmed on the list: the combo shows the record's table afterwards.
    gravador.Respostas = {rjCancelado};
    escolheNaLista(QStringLiteral("Tabela B"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tabela B"));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela B"));

    // Enter on the combo applies the entry in view.
    gravador.Respostas = {rjCancelado};
    combo->setCurrentIndex(combo->findText(QStringLiteral("Tabela A")));
    enter();
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela A"));
    gravador.Respostas = {rjCancelado};
    escolheNaLista(QStringLiteral("Tabela B"));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela B"));

    // A table that cannot be read: the error, and the record stays on its table.
    QFile::remove(dir.filePath(QStringLiteral("Tabela A.NRM")));
    gravador.Mensagens.clear();
    escolheNaLista(QStringLiteral("Tabela A"));
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_TRUE(gravador.Mensagens[0].Texto.startsWith(QStringLiteral("Não foi possível obter os dados da tabela")));
    EXPECT_EQ(contexto.Estado.CriteriosAtivos.Dcr, QStringLiteral("Tabela B"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Tabela B"));
}

// The count changes the wording between one table and several, and zero hides the command. The
// calls on the same window show that a later count replaces the earlier text.
TEST_F(ModoDaJanela, NormasParaAtualizar) {
    TGravadorMensagens gravador;
    TFOrvan& j = cria(0);
    QAction* a = j.Acao(tComandoOrvan::ActAtualizarNormas);
    j.MostraNormasParaAtualizar(1);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->statusTip().startsWith(QStringLiteral(" Foi verificado que há 1 norma do Orvan Vivo")));
    j.MostraNormasParaAtualizar(3);
    EXPECT_TRUE(a->statusTip().startsWith(QStringLiteral(" Foi verificado que há 3 normas do Orvan Vivo")));
    j.MostraNormasParaAtualizar(0);
    EXPECT_FALSE(a->isVisible());
}

// A typed factor and a factor's use mark, undone and redone with the keys, take the homogenised value with them:
// the column is computed again right after each step, so what the sheet shows (and a report then prints) is the
// product of the factors as they stand.
TEST_F(ModoDaJanela, ValorHomogeneizadoSegueDesfazerERefazer) {
    // Products by row: 600 × 0,90 × 1,00 = 540,00; 630 × 0,90 × 0,98 = 555,66; 550 × 0,90 × 1,02 =
    // 504,90. Typing 1,10 in the first row of the third column gives 594,00. Without that column
    // the rows are 540,00, 567,00 and 495,00.
    const QStringList original = {QStringLiteral("540,00"), QStringLiteral("555,66"), QStringLiteral("504,90")};
    const struct {
        const char* caso;
        std::function<void(TGravadorJanelas&)> altera;
        QStringList alterado;
    } casos[] = {
        {"fator digitado",
         [this](TGravadorJanelas&) {
             clica(3, 1);
             // The widget with the focus is looked up for each key, because the first key may open
             // an editor in the cell and the rest must go there.
             for (const QChar c : QStringLiteral("1,10")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         {QStringLiteral("594,00"), QStringLiteral("555,66"), QStringLiteral("504,90")}},
        {"uso do fator desmarcado",
         [this](TGravadorJanelas& g) {
             clica(3, 1);
             g.Roteiros << RoteiroDe<TFConfiguraVariaveis>([](TFConfiguraVariaveis& d) {
                 QCheckBox* usar = d.Controles().CB_UsarComo_Variavel;
                 ASSERT_TRUE(usar->isChecked());
                 QTest::mouseClick(usar, Qt::LeftButton, {}, QPoint(5, usar->height() / 2));
                 ASSERT_FALSE(usar->isChecked());
                 d.Controles().ActConfirmar->trigger();
             });
             // The cell click moved the current column, so the commands are refreshed before the
             // one for the current variable is triggered.
             janela->ActionListUpdate();
             janela->Acao(tComandoOrvan::ActionDefinirVariavelAtual)->trigger();
             ASSERT_FALSE(dados().VariavelDaColuna(3)->Usada);
             // The dialog took the activation, and the undo keys need an active window with the
             // sheet in focus. The window is activated again and the cell clicked once more.
             janela->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
             clica(3, 1);
         },
         {QStringLiteral("540,00"), QStringLiteral("567,00"), QStringLiteral("495,00")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TGravadorJanelas g({}, mrYes);
        TFOrvan& j = cria(0);
        const QStringList nomes = {QStringLiteral("Valor unitário"), QStringLiteral("Fator oferta"),
                                   QStringLiteral("Fator área")};
        const QStringList valores[] = {{"600", "630", "550"}, {"0,90", "0,90", "0,90"}, {"1,00", "0,98", "1,02"}};
        for (int col = 1; col <= 3; ++col) {
            variavel(col, nomes[col - 1], tvNumerica, true, {}, col == 1 ? 0 : 2);
            for (int r = 1; r <= 3; ++r) dados().DefineCelula(col, r, valores[col - 1][r - 1]);
        }
        dados().DefineUltimaLinhaUsada(3);
        // The mode is set after the columns are filled, since this change creates the fourth
        // column and computes it from the three factors.
        contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
        ASSERT_EQ(dados().Celula(4, 0), QStringLiteral("Valor Homog."));
        ASSERT_EQ(homogeneizados(), original);
        j.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&j));

        c.altera(g);
        EXPECT_EQ(homogeneizados(), c.alterado);
        // Undo, redo and undo again. The last step shows that the redo put its step back in the
        // history and did not use it up.
        for (const auto& [tecla, esperado] :
             {std::pair{Qt::Key_Z, original}, std::pair{Qt::Key_Y, c.alterado}, std::pair{Qt::Key_Z, original}}) {
            // Each key once its command is enabled, as the user sees it in the menu.
            const tComandoOrvan comando = tecla == Qt::Key_Z ? tComandoOrvan::ActUndo : tComandoOrvan::ActRedo;
            ASSERT_TRUE(QTest::qWaitFor([&] { return j.Acao(comando)->isEnabled(); }, 2000))
                << (tecla == Qt::Key_Z ? "undo" : "redo") << " stays disabled";
            ASSERT_EQ(QApplication::focusWidget(), j.Controles().GridAmostra);
            QTest::keyClick(QApplication::focusWidget(), tecla, Qt::ControlModifier);
            EXPECT_EQ(homogeneizados(), esperado) << (tecla == Qt::Key_Z ? "undone" : "redone");
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
}

// Descriptive mode: factors in A and C, the homogenised value in D (made when C came into use) and an equation column
// E = [A]*2+[C] right of it. The homogenised value multiplies the equation's results, so it is computed after them
// whatever its place: C deleted from the menu, then Ctrl+Z, Ctrl+Y, Ctrl+Z, each leaves the product of what the sheet
// then shows.
TEST_F(ModoDaJanela, ValorHomogeneizadoDepoisDasEquacoes) {
    TGravadorJanelas g({}, mrYes);
    TFOrvan& j = cria(0);
    // Columns are named by their letters, and column 2, B, stays empty. A gets 2 and 3 from r + 1,
    // and C gets 5 and 7 from 2r + 3.
    variavel(1, QStringLiteral("A"), tvNumerica, true, {}, 0);
    variavel(3, QStringLiteral("C"), tvNumerica, true, {}, 0);
    for (int r = 1; r <= 2; ++r) {
        dados().DefineCelula(1, r, QString::number(r + 1));
        dados().DefineCelula(3, r, QString::number(2 * r + 3));
    }
    dados().DefineUltimaLinhaUsada(2);
    contexto.Modalidade.ModalidadeEstatistica.DefineModalidade(1);
    ASSERT_EQ(dados().Celula(4, 0), QStringLiteral("Valor Homog."));
    // Added after the change of mode, so that it lands to the right of the homogenised value. A
    // plain pass from left to right would compute the product before the equation it reads.
    variavel(5, QStringLiteral("E"), tvEquacao, true, QStringLiteral("[A]*2+[C]"), 0);
    // Twice, as a file read computes them: the sheet starts right on any order of computing.
    dados().RecalculaEquacoes();
    dados().RecalculaEquacoes();
    const auto coluna = [this](int c) {
        return (dados().Celula(c, 1) + QLatin1Char('|') + dados().Celula(c, 2)).toStdString();
    };
    // A 2 and 3, C 5 and 7: E 9 and 13; the product 2 × 5 × 9 and 3 × 7 × 13.
    const std::string completo = "90,00|273,00", equacao = "9|13";
    ASSERT_EQ(coluna(5), equacao);
    ASSERT_EQ(coluna(4), completo);
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));

    clica(3, 1);
    j.ActionListUpdate();
    j.Acao(tComandoOrvan::ActionExcluirVariavelAtual)->trigger();
    // Without C the equation fails, and so does the product that reads it: it never keeps the old results.
    const std::string falha = "???|???";
    // The delete moves the columns after C one place to the left: the homogenised value goes from
    // 4 to 3 and the equation from 5 to 4. The heading confirms the move before the results are
    // read by position.
    ASSERT_EQ(dados().Celula(3, 0), QStringLiteral("Valor Homog."));
    EXPECT_EQ(coluna(4), falha) << "the equation, after the delete";
    EXPECT_EQ(coluna(3), falha) << "the homogenised value, after the delete";
    // semC says whether C is absent after the step, which decides both the columns to read and the
    // texts to expect. Undo brings C back, so the values are at 4 and 5 again with 90,00 and 9 in
    // the first row; redo removes it once more.
    for (const auto& [tecla, semC] :
         {std::pair{Qt::Key_Z, false}, std::pair{Qt::Key_Y, true}, std::pair{Qt::Key_Z, false}}) {
        const tComandoOrvan comando = tecla == Qt::Key_Z ? tComandoOrvan::ActUndo : tComandoOrvan::ActRedo;
        ASSERT_TRUE(QTest::qWaitFor([&] { return j.Acao(comando)->isEnabled(); }, 2000));
        QTest::keyClick(j.Controles().GridAmostra, tecla, Qt::ControlModifier);
        const char* passo = tecla == Qt::Key_Z ? "undone" : "redone";
        EXPECT_EQ(coluna(semC ? 3 : 4), semC ? falha : completo) << "the homogenised value, " << passo;
        EXPECT_EQ(coluna(semC ? 4 : 5), semC ? falha : equacao) << "the equation, " << passo;
    }
}
