// The project file's workflow driven without the main window: a window of the test's own stands for it through
// the narrow interface and records what the workflow asked of it.
#include "statistics_app/ui/ArquivoDoOrvan.h"

#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "statistics_app/core/EstadoDeAlteracao.h"
#include "statistics_app/core/RespostasDoOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"
#include "statistics_app/tests/ui/GanchosDosArquivosDeTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TJanelaDeTeste : public IJanelaDoArquivo {
public:
    explicit TJanelaDeTeste(TContextoDoOrvan& Contexto) : contexto(Contexto) {}
    TContextoDoOrvan& Contexto() override { return contexto; }
    QWidget* PaiDosAvisos() override { return &pai; }
    int AbreProjeto(const QString& Nome) override {
        Chamadas << QStringLiteral("abre ") + Nome;
        return rjFeito;
    }
    TListaDeLaudos LaudosDasAbas() const override { return {}; }
    int AbaAtual() const override { return 0; }
    int PaginasDoLaudo(int) const override { return 1; }
    bool FazerBackup() const override { return false; }
    bool PlanilhaVisivel() const override { return Visivel; }
    uint8_t EstadoDeAlteracao() const override { return Alteracoes; }
    void DefineEstadoDeAlteracao(uint8_t Bits) override { Alteracoes = Bits; }
    void PreparaGravacao() override { Chamadas << QStringLiteral("prepara"); }
    void ArquivoGravado() override { Chamadas << QStringLiteral("gravado ") + contexto.Estado.NomeDoArquivoAtual; }
    void AtualizaNome() override { Chamadas << QStringLiteral("nome"); }
    void DevolveFoco() override { Chamadas << QStringLiteral("foco"); }
    void MostraRecentes(const QStringList& Nomes) override { Menu = Nomes; }
    TCustomIniFile* Configuracao() const override { return Ini; }

    TContextoDoOrvan& contexto;
    QWidget pai;
    QStringList Chamadas;
    QStringList Menu;
    uint8_t Alteracoes = 0;
    bool Visivel = true;
    TCustomIniFile* Ini = nullptr;
};

QByteArray conteudo(const QString& Nome) {
    QFile f(Nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// The next file dialog: Nome confirmed, or, with an empty one, the dialog cancelled.
std::function<void(QDialog&)> dialogoDeArquivo(const QString& Nome, bool* Mostrado = nullptr) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        if (Mostrado) *Mostrado = true;
        if (!Nome.isEmpty()) d.selectFile(Nome);
        Nome.isEmpty() ? static_cast<QDialog&>(d).reject() : static_cast<QDialog&>(d).accept();
    });
}

class ArquivoDoOrvan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        DefinePastaDoPrograma(dir.path() + QLatin1Char('/'));
        DefinePastaDeConfiguracaoDoUsuario(dir.path() + QLatin1Char('/'));
        InicializaUnidadeBase();
        LiberaFArquivos();
        // One variable with one value, so that the file written holds a sheet.
        auto v = std::make_unique<TVariavel>();
        v->Nome = QStringLiteral("Preço");
        v->Usada = 1;
        v->Tipo = tvNumerica;
        contexto.Planilha.DefineCelula(1, 0, v->Nome);
        contexto.Planilha.AtribuiObjetoColuna(1, std::move(v));
        contexto.Planilha.DefineCelula(1, 1, QStringLiteral("95000"));
        contexto.Planilha.AjustaUltimaColunaComVariavel();
        contexto.Planilha.AtualizaUltimaLinhaUsada();
    }
    void TearDown() override {
        arquivo.reset();
        LiberaFArquivos();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    TArquivoDoOrvan& cria() {
        arquivo.reset();
        arquivo = std::make_unique<TArquivoDoOrvan>(janela);
        return *arquivo;
    }
    QString nome(const char* Arquivo) const { return dir.filePath(QString::fromUtf8(Arquivo)); }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    TJanelaDeTeste janela{contexto};
    std::unique_ptr<TArquivoDoOrvan> arquivo;
};

} // namespace

// Save as takes the chosen name only once the file is written: the project, its sheet, the recent files (menus
// and configuration) and the window hear of it; a cancelled dialog leaves all of them as they were.
TEST_F(ArquivoDoOrvan, GravarComoSoMudaONomeDepoisDeGravar) {
    TMemIniFile ini(nome("orvan.cnf"));
    janela.Ini = &ini;
    TArquivoDoOrvan& a = cria();
    const QString novo = contexto.Estado.NomeDoArquivoAtual;
    ASSERT_TRUE(novo.contains(EspacoDeNomeNaoGravado)) << "a project not yet saved";
    const QString f = nome("amostra.Qv3");
    for (const bool grava : {false, true}) {
        SCOPED_TRACE(grava ? "saved" : "cancelled");
        janela.Chamadas.clear();
        janela.Alteracoes = alDadosDaPlanilha;
        TGravadorJanelas g;
        bool mostrado = false;
        g.Roteiros << dialogoDeArquivo(grava ? f : QString(), &mostrado);
        a.GravaComo();
        EXPECT_TRUE(mostrado);
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        if (!grava) {
            EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, novo);
            EXPECT_FALSE(QFile::exists(f));
            EXPECT_TRUE(a.Recentes().isEmpty());
            EXPECT_TRUE(janela.Chamadas.isEmpty()) << janela.Chamadas.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(janela.Alteracoes, alDadosDaPlanilha);
            continue;
        }
        EXPECT_TRUE(QFile::exists(f));
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
        EXPECT_EQ(contexto.Planilha.NomeDoArquivo, f);
        EXPECT_EQ(a.Recentes(), QStringList{f});
        EXPECT_EQ(janela.Menu, QStringList{f});
        EXPECT_EQ(ini.ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn1"), QString()), f);
        EXPECT_EQ(janela.Chamadas, QStringList{QStringLiteral("gravado ") + f});
        EXPECT_EQ(janela.Alteracoes, 0);
    }
}

// A file read cut short is not written over without the question; each answer does what it says, and once the
// sheet was written over, or a whole file was read, the save asks no more.
TEST_F(ArquivoDoOrvan, GravarSobreArquivoIncompletoPerguntaAntes) {
    const QString f = nome("cortado.Qv3");
    const QByteArray original("o que restou dos laudos");
    const struct {
        int resposta;
        bool dialogo; // the save-as dialog (cancelled by the test) is offered
        bool escreve; // the file is written over
    } casos[] = {
        {rjCancelado, false, false},
        {rjOutroArquivo, true, false},
        {rjSim, false, true},
    };
    TArquivoDoOrvan& a = cria();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        {
            QFile arquivo(f);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(original);
        }
        a.ProjetoLido(f, true);
        janela.Chamadas.clear();
        TGravadorJanelas g({c.resposta});
        bool dialogo = false;
        g.Roteiros << dialogoDeArquivo(QString(), &dialogo);
        a.Grava();
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Arquivo incompleto "));
        EXPECT_EQ(dialogo, c.dialogo);
        EXPECT_EQ(conteudo(f) != original, c.escreve);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
        if (c.escreve) {
            EXPECT_EQ(janela.Chamadas,
                      (QStringList{QStringLiteral("prepara"), QStringLiteral("gravado ") + f, QStringLiteral("foco")}));
            TGravadorJanelas semPergunta;
            a.Grava();
            EXPECT_TRUE(semPergunta.Mensagens.isEmpty()) << "the sheet written over is the file now";
        }
    }
    a.ProjetoLido(f, false);
    TGravadorJanelas g;
    a.Grava();
    EXPECT_TRUE(g.Mensagens.isEmpty());
}

// The recent files live in the workflow and in the window's configuration, never in the window: removing one
// ignores its letter case and reaches the menus and the configuration; without a configuration the list is the
// session's alone.
TEST_F(ArquivoDoOrvan, RecentesNaConfiguracaoDaJanela) {
    TMemIniFile ini(nome("orvan.cnf"));
    janela.Ini = &ini;
    TArquivoDoOrvan& a = cria();
    a.IncluiNosRecentes(nome("a.Qv3"));
    a.IncluiNosRecentes(nome("b.Qv3"));
    a.RetiraDosRecentes(nome("A.QV3"));
    EXPECT_EQ(janela.Menu, QStringList{nome("b.Qv3")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn2"), QStringLiteral("?")), QString());
    TArquivoDoOrvan& outro = cria();
    outro.LeRecentes();
    EXPECT_EQ(outro.Recentes(), QStringList{nome("b.Qv3")});

    janela.Ini = nullptr;
    outro.LeRecentes();
    EXPECT_TRUE(janela.Menu.isEmpty());
    outro.IncluiNosRecentes(nome("c.Qv3"));
    EXPECT_EQ(janela.Menu, QStringList{nome("c.Qv3")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn1"), QString()), nome("b.Qv3"));
}

// The file dialogs' holder reaches the workflow while it lives (the save-as dialog's export and current file) and
// has its earlier hooks back once it goes.
TEST_F(ArquivoDoOrvan, GanchosDosDialogosSoEnquantoVive) {
    QStringList chamados;
    TTrocas anteriores;
    AnotaGanchosDosArquivos(anteriores, *FArquivos(), chamados);
    TArquivoDoOrvan& a = cria();
    const QString f = nome("atual.Qv3");
    FArquivos()->DefineArquivoAtual(f);
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
    EXPECT_EQ(a.Recentes(), QStringList{f});
    EXPECT_FALSE(FArquivos()->GravacaoCancelada());
    EXPECT_TRUE(chamados.isEmpty());
    arquivo.reset();
    FArquivos()->DefineArquivoAtual(f);
    EXPECT_EQ(chamados, QStringList{QStringLiteral("arquivo atual")});
}

// Before a command replaces the project: no question while the sheet is hidden or nothing is unsaved; otherwise
// each answer does what it says, and "save first" lets the command go on only when the save left nothing unsaved.
TEST_F(ArquivoDoOrvan, PerguntaAntesDePerderAlteracoes) {
    const QString f = nome("gravado.Qv3");
    const struct {
        const char* caso;
        bool visivel;
        uint8_t alteracoes;
        bool gravado; // the project already has a file (else the save goes through the save-as dialog, cancelled)
        QList<int> respostas;
        bool segue;
        bool escreveu;
    } casos[] = {
        {"hidden sheet", false, alDadosDaPlanilha, true, {}, true, false},
        {"nothing unsaved", true, 0, true, {}, true, false},
        {"cancel", true, alDadosDaPlanilha, true, {rjCancelado}, false, false},
        {"go on without saving", true, alDadosDaPlanilha, true, {rjSim}, true, false},
        {"save first", true, alDadosDaPlanilha | alResumoTecnico, true, {rjGravarAntes}, true, true},
        {"save first, save-as cancelled", true, alDadosDaPlanilha, false, {rjGravarAntes}, false, false},
    };
    TArquivoDoOrvan& a = cria();
    const QString novo = contexto.Estado.NomeDoArquivoAtual;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(f);
        if (c.gravado)
            a.ProjetoLido(f, false);
        else
            contexto.Estado.NomeDoArquivoAtual = novo;
        janela.Visivel = c.visivel;
        janela.Alteracoes = c.alteracoes;
        TGravadorJanelas g(c.respostas);
        g.Roteiros << dialogoDeArquivo(QString());
        EXPECT_EQ(a.PodeSeguirSemPerder(QStringLiteral("ler o arquivo"), true), c.segue);
        ASSERT_EQ(g.Mensagens.size(), c.respostas.size());
        if (!c.respostas.isEmpty()) {
            EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Dados foram alterados e não foram salvos"));
            EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("Resumo técnico")) ||
                        !(c.alteracoes & alResumoTecnico))
                << g.Mensagens[0].TextoSimples.toStdString();
            EXPECT_EQ(g.Mensagens[0].Legendas.value(0), QStringLiteral("Gravar dados atuais e ler o arquivo"));
        }
        EXPECT_EQ(QFile::exists(f), c.escreveu);
        EXPECT_TRUE(a.PopupsAtivos()) << "the save's notices are back on";
    }
}
