// Reception of the database processor's records: the exchange file in the user's private folder, the questions,
// the fresh sheet and what becomes of the file.
#include "base/core/ArquivoDeTroca.h"
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/QvBase.h"
#include "base/ui/PopMessageDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "spreadsheet/core/DocumentosEmMemoria.h"
#include "spreadsheet/core/TArquivoOrvan.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TGridOrvanDados.h"
#include "spreadsheet/ui/QvGrid.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/ui/LaudoDaJanela.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/PesquisaDoOrvan.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The project file with its opening recorded and its save on a disk that takes it or refuses it.
class TArquivoDoTeste : public TArquivoDoProjetoDeTeste {
public:
    int Abre(const QString& Nome) override {
        Abertos << Nome;
        return rjFeito;
    }
    bool Escreve(const QString&, const TListaDeLaudos&, int, QString& Motivo) override {
        if (Janela) PopupsNaGravacao = Janela->Arquivo().PopupsAtivos();
        if (!GravacaoFunciona) Motivo = QStringLiteral("disco cheio");
        return GravacaoFunciona;
    }
    const TFOrvan* Janela = nullptr;
    QStringList Abertos;
    bool GravacaoFunciona = false;
    bool PopupsNaGravacao = true;
};

const QString Titulo = QStringLiteral(" Recebendo dados do K.R.Q. Vivo ");

int perguntas(const TGravadorMensagens& g) {
    int n = 0;
    for (const tPedidoMensagem& m : g.Mensagens) n += m.Titulo == Titulo;
    return n;
}

class Recepcao : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Programas"))));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaPrivadaDoUsuario(dir.filePath(QStringLiteral("privada")));
        InicializaUnidadeBase();
        contexto.Estado.NomeDoArquivoAtual = dir.filePath(QStringLiteral("Atual.Qv3"));
    }
    void TearDown() override {
        janela.reset();
        RemoveArquivoDeBloqueio();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
        contexto.Estado.NomeDoArquivoAtual = QStringLiteral("Planilha\u00A0.Qv3");
    }
    TFOrvan& cria(const QStringList& argumentos = {}) {
        auto novo = std::make_unique<TArquivoDoTeste>();
        janela = JanelaComArquivo(contexto, *novo, argumentos);
        novo->Janela = &*janela;
        arquivo = std::move(novo);
        return *janela;
    }
    // The processor's hand-over: two records of one variable.
    void enviaRegistros() {
        TGravadorMensagens silencio;
        TGridOrvanDados g;
        g.DefineCelula(1, 0, QStringLiteral("Preço"));
        g.DefineCelula(1, 1, QStringLiteral("1500"));
        g.DefineCelula(1, 2, QStringLiteral("2300"));
        g.DefineUltimaColunaUsada(1);
        g.DefineUltimaLinhaUsada(2);
        TArquivoOrvan escritor;
        escritor.DefineSilencioso(true);
        ASSERT_FALSE(ArquivoDeTroca().isEmpty());
        ASSERT_TRUE(escritor.GravaArquivo(ArquivoDeTroca(), &g, 0, nullptr, QString(), nullptr, nullptr, nullptr,
                                          nullptr, tAvaliando()));
    }
    // A project of the user's own with unsaved changes.
    void projetoAlterado(TFOrvan& j) {
        j.MostraPlanilha(true);
        j.Controles().GridAmostra->Dados().DefineCelula(1, 0, QStringLiteral("Meu"));
        j.DefineEstadoDeAlteracao(1);
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TArquivoDoTeste> arquivo;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// The processor starts the statistics program to take its records: the program just shown has no project of its
// own to save, so it only asks whether to load them.
TEST_F(Recepcao, ProgramaRecemAbertoNaoTemAlteracoesAPerder) {
    enviaRegistros();
    TFOrvan& j = cria();
    TGravadorMensagens g({rjSim}, mrCancel);
    j.DefinePrimeiraAtivacao(false);
    j.show();
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_TRUE(j.RecebeDadosDoProcessador());
    ASSERT_EQ(perguntas(g), 1);
    EXPECT_EQ(g.Mensagens[0].Legendas, (QStringList{"Sim, carregar dados na planilha", "Não carregar dados"}));
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 0), QStringLiteral("Preço"));
}

TEST_F(Recepcao, RespostasEODestinoDoArquivo) {
    const struct {
        const char* nome;
        bool alterado;
        QList<int> respostas;
        bool salvarFunciona;
        bool carregou;
        bool arquivoFica;
        bool bloqueada = false;
    } casos[] = {
        {"sem alteracoes, carregar", false, {rjSim}, false, true, false},
        {"sem alteracoes, nao carregar", false, {rjCancelado}, false, false, false},
        {"nao salvar e carregar", true, {rjNao}, false, true, false},
        {"nao carregar", true, {rjCancelado}, false, false, false},
        {"salvar e carregar", true, {rjSim}, true, true, false},
        // A locked sheet has its save command disabled; the answer still saves it and loads the records.
        {"salvar planilha bloqueada e carregar", true, {rjSim}, true, true, false, true},
        // The project could not be saved: the records wait for the next activation.
        {"salvar que falha", true, {rjSim}, false, false, true},
        {"pergunta fechada sem botao", true, {mrNone}, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        enviaRegistros();
        TFOrvan& j = cria();
        // The user's project was saved before under a name of its own.
        contexto.Estado.NomeDoArquivoAtual = dir.filePath(QStringLiteral("Atual.Qv3"));
        const QString nomeAntes = contexto.Estado.NomeDoArquivoAtual;
        TGravadorMensagens g(c.respostas, mrCancel);
        j.DefinePrimeiraAtivacao(false);
        if (c.alterado) projetoAlterado(j);
        if (c.bloqueada) {
            j.Acao(tComandoOrvan::ActionBloqueiaPlanilha)->trigger();
            j.ActionListUpdate();
            ASSERT_FALSE(j.Acao(tComandoOrvan::ActionGravar)->isEnabled());
        }
        const QString tituloAntes = j.Controles().GridAmostra->Dados().Celula(1, 0);
        arquivo->GravacaoFunciona = c.salvarFunciona;
        EXPECT_EQ(j.RecebeDadosDoProcessador(), c.carregou);
        EXPECT_EQ(perguntas(g), 1);
        EXPECT_EQ(QFile::exists(ArquivoDeTroca()), c.arquivoFica);
        EXPECT_FALSE(j.RecebendoDoProcessador());
        EXPECT_TRUE(j.Arquivo().PopupsAtivos());
        const TGridOrvanDados& dados = j.Controles().GridAmostra->Dados();
        if (c.carregou) {
            EXPECT_EQ(dados.Celula(1, 0), QStringLiteral("Preço"));
            EXPECT_EQ(dados.Celula(1, 2), QStringLiteral("2300"));
            EXPECT_TRUE(j.PlanilhaVisivel());
            EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
            EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, QStringLiteral("Planilha\u00A0.Qv3"));
            // A fresh sheet: nothing to undo, and what the user types next can be undone.
            EXPECT_FALSE(j.Controles().GridAmostra->Dados().PodeDesfazer());
            EXPECT_FALSE(dados.DesfazerSuspenso());
        } else {
            EXPECT_EQ(dados.Celula(1, 0), tituloAntes);
            EXPECT_EQ(j.EstadoDeAlteracao().Estado(), c.alterado ? 1 : 0);
            EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, nomeAntes);
        }
        if (c.salvarFunciona) {
            EXPECT_FALSE(arquivo->PopupsNaGravacao);
        }
        if (c.alterado) {
            EXPECT_EQ(g.Mensagens[0].Legendas,
                      (QStringList{"Salvar planilha atual e carregar dados",
                                   "Não salvar planilha atual e carregar dados", "Não carregar dados"}));
            // The changes are listed in the question.
            EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("Dados da planilha")))
                << g.Mensagens[0].TextoSimples.toStdString();
        }
        janela.reset();
        RemoveArquivoDeBloqueio();
        QFile::remove(ArquivoDeTroca());
        contexto.Estado.NomeDoArquivoAtual = dir.filePath(QStringLiteral("Atual.Qv3"));
    }
}

// Records received, the price marked as the dependent variable, the search run: it searches at once with the
// default configuration, as a new sheet does, rather than find no model until the configuration is reset.
TEST_F(Recepcao, PrimeiraPesquisaDosRegistrosRecebidos) {
    {
        TGravadorMensagens silencio;
        TGridOrvanDados g;
        // The processor hands over its numeric fields as numeric variables.
        for (int c = 1; c <= 2; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Tipo = tvNumerica;
            v->Usada = 1;
            g.AtribuiObjetoColuna(c, std::move(v));
        }
        g.DefineCelula(1, 0, QStringLiteral("Área"));
        g.DefineCelula(2, 0, QStringLiteral("Preço"));
        const int areas[] = {60, 75, 82, 90, 104, 118, 125, 140, 155, 170};
        for (int r = 1; r <= 10; ++r) {
            g.DefineCelula(1, r, QString::number(areas[r - 1]));
            g.DefineCelula(2, r, QString::number(2100 * areas[r - 1] + 7000 * (r % 3)));
        }
        g.DefineUltimaColunaUsada(2);
        g.DefineUltimaLinhaUsada(10);
        TArquivoOrvan escritor;
        escritor.DefineSilencioso(true);
        ASSERT_TRUE(escritor.GravaArquivo(ArquivoDeTroca(), &g, 0, nullptr, QString(), nullptr, nullptr, nullptr,
                                          nullptr, tAvaliando()));
    }
    TFOrvan& j = cria();
    TGravadorMensagens g({rjSim}, rjInferencia);
    j.DefinePrimeiraAtivacao(false);
    ASSERT_TRUE(j.RecebeDadosDoProcessador());
    j.Acao(tComandoOrvan::ActConfirmarVarDependente)->setChecked(false);
    j.Controles().GridAmostra->Dados().DefineCelulaAtual(2, 1);
    j.Acao(tComandoOrvan::ActionVarDependente)->trigger();
    ASSERT_TRUE(j.Controles().GridAmostra->Dados().VariavelDaColuna(2)->Dependente);
    g.Mensagens.clear();
    // The search says whether it found models.
    EXPECT_TRUE(j.PesquisaDoOrvan().PesquisaModelos());
    for (const tPedidoMensagem& m : g.Mensagens)
        EXPECT_FALSE(m.TextoSimples.contains(QStringLiteral("Não existem modelos a pesquisar")))
            << m.Texto.toStdString();
}

TEST_F(Recepcao, RegistrosGuardadosVoltamNaAtivacaoSeguinte) {
    enviaRegistros();
    TFOrvan& j = cria();
    j.DefinePrimeiraAtivacao(false);
    projetoAlterado(j);
    {
        TGravadorMensagens g({rjSim});
        j.AoAtivarAplicacao();
        EXPECT_TRUE(QFile::exists(ArquivoDeTroca()));
    }
    TGravadorMensagens g({rjNao});
    j.AoAtivarAplicacao();
    EXPECT_EQ(perguntas(g), 1);
    EXPECT_FALSE(QFile::exists(ArquivoDeTroca()));
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 1), QStringLiteral("1500"));
}

TEST_F(Recepcao, SemArquivoNadaAcontece) {
    TFOrvan& j = cria();
    TGravadorMensagens g;
    EXPECT_FALSE(j.RecebeDadosDoProcessador());
    EXPECT_TRUE(g.Mensagens.isEmpty());
    EXPECT_FALSE(j.RecebendoDoProcessador());
}

// The question's own message loop may deliver another activation: it finds the reception running.
TEST_F(Recepcao, AtivacaoDuranteAPerguntaNaoRecebeDeNovo) {
    enviaRegistros();
    struct Reentrante : TGravadorMensagens {
        TFOrvan* janela = nullptr;
        QList<bool> segundas;
        int Mensagem(const tPedidoMensagem& p) override {
            if (janela) {
                segundas << janela->RecebeDadosDoProcessador();
                janela->AoAtivarAplicacao();
            }
            return TGravadorMensagens::Mensagem(p);
        }
    } g;
    TFOrvan& j = cria();
    g.Mensagens.clear();
    g.Respostas = {rjSim};
    j.DefinePrimeiraAtivacao(false);
    g.janela = &j;
    EXPECT_TRUE(j.RecebeDadosDoProcessador());
    EXPECT_EQ(perguntas(g), 1);
    // Every message of the reception (its question, then the mode question of the received sheet) lets an
    // activation in; none of them receives again.
    ASSERT_FALSE(g.segundas.isEmpty());
    EXPECT_FALSE(g.segundas.contains(true));
}

TEST_F(Recepcao, ArquivoIlegivelDeixaPlanilhaVazia) {
    ASSERT_FALSE(ArquivoDeTroca().isEmpty());
    QFile f(ArquivoDeTroca());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e uma planilha");
    f.close();
    TFOrvan& j = cria();
    TGravadorMensagens g({rjSim});
    j.Controles().GridAmostra->Dados().DefineCelula(1, 1, QStringLiteral("Meu"));
    EXPECT_TRUE(j.RecebeDadosDoProcessador());
    EXPECT_FALSE(QFile::exists(ArquivoDeTroca()));
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 1), QString());
    EXPECT_TRUE(j.PlanilhaVisivel());
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_GE(g.Mensagens.size(), 2); // the question, then the reader's own error
}

TEST_F(Recepcao, PastaDeNomeLongo) {
    const QString longa =
        dir.filePath(QString(60, QLatin1Char('p')) + QStringLiteral("/") + QString(60, QLatin1Char('q')));
    ASSERT_GT(longa.size(), 100);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(longa).path()));
    DefinePastaPrivadaDoUsuario(longa);
    enviaRegistros();
    TFOrvan& j = cria();
    TGravadorMensagens g({rjSim});
    EXPECT_TRUE(j.RecebeDadosDoProcessador());
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 1), QStringLiteral("1500"));
}

// Records present when the program starts come first; the file named on the command line waits for the next
// activation that brings no records.
TEST_F(Recepcao, RegistrosAntesDaLinhaDeComando) {
    const QString planilha = dir.filePath(QStringLiteral("Outra.Qv3"));
    QFile f(planilha);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    enviaRegistros();
    TFOrvan& j = cria({planilha});
    TGravadorMensagens g({rjSim});
    j.FormActivate();
    EXPECT_TRUE(arquivo->Abertos.isEmpty());
    EXPECT_TRUE(j.LinhaDeComandoATratar());
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 2), QStringLiteral("2300"));
    j.FormActivate();
    EXPECT_EQ(arquivo->Abertos, QStringList{planilha});
}

namespace {

// The services that make the reports a file brings into report windows, as the program's own do.
class TGravadorComLaudos : public TGravadorMensagens {
public:
    using TGravadorMensagens::TGravadorMensagens;
    TLaudoDoArquivo* CriaLaudo(const QString& Nome) override {
        auto* l = new TLaudoDaJanela();
        l->DefineNome(Nome);
        return l;
    }
};

} // namespace

// Records handed over with two reports, the second one current when they were sent: that report's tab carries the
// current mark as soon as the records are in, without waiting for the tab set to be drawn again.
TEST_F(Recepcao, LaudoAtualRecebidoTemSuaMarca) {
    {
        TGravadorMensagens silencio;
        TGridOrvanDados g;
        g.DefineCelula(1, 0, QStringLiteral("Preço"));
        g.DefineCelula(1, 1, QStringLiteral("1500"));
        g.DefineUltimaColunaUsada(1);
        g.DefineUltimaLinhaUsada(1);
        TLaudoEmMemoria um, dois;
        const TListaDeLaudos laudos{{QStringLiteral("Laudo 1"), &um}, {QStringLiteral("Laudo 2"), &dois}};
        TArquivoOrvan escritor;
        escritor.DefineSilencioso(true);
        ASSERT_TRUE(escritor.GravaArquivo(ArquivoDeTroca(), &g, 2, &laudos, QString(), nullptr, nullptr, nullptr,
                                          nullptr, tAvaliando()));
    }
    TFOrvan& j = cria();
    TGravadorComLaudos g({rjSim}, mrCancel);
    j.DefinePrimeiraAtivacao(false);
    j.show();
    ASSERT_TRUE(j.RecebeDadosDoProcessador());
    QTabBar* abas = j.Controles().TabSetOrvan;
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(j.LaudoEmVista(), j.Abas().Laudo(2));
    EXPECT_TRUE(abas->tabIcon(1).isNull());
    EXPECT_FALSE(abas->tabIcon(2).isNull());
}
