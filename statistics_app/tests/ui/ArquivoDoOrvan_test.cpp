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
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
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
#include <stdexcept>

namespace {

class TJanelaDeTeste : public IJanelaDoArquivo {
public:
    explicit TJanelaDeTeste(TContextoDoOrvan& Contexto) : contexto(Contexto) {}
    TContextoDoOrvan& Contexto() override { return contexto; }
    QWidget* PaiDosAvisos() override { return &pai; }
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
    void MostraPlanilha(bool Mostrar) override {
        Visivel = Mostrar;
        Chamadas << (Mostrar ? QStringLiteral("mostra") : QStringLiteral("esconde"));
    }
    void RedesenhaPlanilha() override { Chamadas << QStringLiteral("redesenha"); }
    void LargaOProjeto() override { Chamadas << QStringLiteral("larga"); }
    void EsvaziaVista() override { Chamadas << QStringLiteral("vazia"); }
    void RecriaSistemaEPesquisa() override { Chamadas << QStringLiteral("sistema"); }
    void MostraAbertura(bool Abrindo) override { Chamadas << QStringLiteral("abrindo %1").arg(Abrindo); }
    void MostraLeitura(bool Lendo) override { Chamadas << QStringLiteral("lendo %1").arg(Lendo); }
    void IncluiLaudos(const TListaDeLaudos& Laudos) override {
        for (const TEntradaDeLaudo& e : Laudos) Chamadas << QStringLiteral("laudo ") + e.nome;
    }
    TControleTabelas* TabelasDeVariaveis() override { return nullptr; }
    int ConfirmaModalidade(int Modo) override {
        Chamadas << QStringLiteral("modo %1").arg(Modo);
        if (FalhaNoModo) throw std::runtime_error("a pergunta falhou");
        return RespostaDoModo;
    }
    void MostraProjetoLido(int Aba, uint8_t Bits) override {
        Chamadas << QStringLiteral("lido %1").arg(Aba);
        Alteracoes = Bits;
    }
    void AjustaPlanilhaAberta(bool Lida) override { Chamadas << QStringLiteral("ajusta %1").arg(Lida); }
    void AvisaReferenciaCircular() override { Chamadas << QStringLiteral("circular"); }
    void PlanilhaAlterada() override { Chamadas << QStringLiteral("planilha alterada"); }
    void OfereceDialogoInicial() override { Chamadas << QStringLiteral("dialogo"); }

    TContextoDoOrvan& contexto;
    QWidget pai;
    QStringList Chamadas;
    QStringList Menu;
    uint8_t Alteracoes = 0;
    bool Visivel = true;
    int RespostaDoModo = rjSim;
    bool FalhaNoModo = false;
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
        preencheAPlanilha();
    }
    // One variable with one value, so that the file written holds a sheet.
    void preencheAPlanilha() {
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
            // The window only takes the keys back after the file dialog.
            EXPECT_EQ(janela.Chamadas, QStringList{QStringLiteral("foco")})
                << janela.Chamadas.join(QStringLiteral(" | ")).toStdString();
            EXPECT_EQ(janela.Alteracoes, alDadosDaPlanilha);
            continue;
        }
        EXPECT_TRUE(QFile::exists(f));
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
        EXPECT_EQ(contexto.Planilha.NomeDoArquivo, f);
        EXPECT_EQ(a.Recentes(), QStringList{f});
        EXPECT_EQ(janela.Menu, QStringList{f});
        EXPECT_EQ(ini.ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn1"), QString()), f);
        EXPECT_EQ(janela.Chamadas, (QStringList{QStringLiteral("gravado ") + f, QStringLiteral("foco")}));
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
    AnotaGanchosDosArquivos(anteriores, JanelasDoRelatorio(contexto).Arquivos(), chamados);
    TArquivoDoOrvan& a = cria();
    const QString f = nome("atual.Qv3");
    JanelasDoRelatorio(contexto).Arquivos().DefineArquivoAtual(f);
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
    EXPECT_EQ(a.Recentes(), QStringList{f});
    EXPECT_FALSE(JanelasDoRelatorio(contexto).Arquivos().GravacaoCancelada());
    EXPECT_TRUE(chamados.isEmpty());
    arquivo.reset();
    JanelasDoRelatorio(contexto).Arquivos().DefineArquivoAtual(f);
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

// A project file opened without the window: the sheet, the notes and the mode the file holds come in, the file is
// the current and newest recent one, and the window is asked in turn to mark the opening and the reading, to confirm
// the file's mode, to show the project read (on the sheet's tab, nothing unsaved) and its sheet, to put the sheet in
// line and to warn of circular references; the two marks are taken back last. A mode refused leaves the project
// unshown; a question of the window that fails still has both marks taken back.
TEST_F(ArquivoDoOrvan, AbreUmProjetoEDizOQueLeu) {
    TArquivoDoOrvan& a = cria();
    const QString f = nome("lido.Qv3");
    contexto.Estado.NotasDoArquivo = QStringLiteral("notas do projeto");
    contexto.Modalidade.ModalidadeEstatistica.Modalidade = ModalidadeDescritiva;
    QString motivo;
    ASSERT_TRUE(a.EscrevePlanilha(f, {}, 0, motivo)) << motivo.toStdString();
    const QStringList marcas{QStringLiteral("abrindo 1"), QStringLiteral("lendo 1"), QStringLiteral("modo 1")};
    const QStringList fim{QStringLiteral("ajusta 1"), QStringLiteral("circular"), QStringLiteral("lendo 0"),
                          QStringLiteral("abrindo 0")};
    const struct {
        const char* caso;
        int respostaDoModo;
        bool falha; // the window's mode question throws
        int resultado;
        QStringList chamadas;
    } casos[] = {
        {"read", rjSim, false, rjFeito, marcas + QStringList{"lido 0", "mostra"} + fim},
        {"mode refused", rjCancelado, false, rjCancelado, marcas + QStringList{"lendo 0", "abrindo 0"}},
        {"question fails", rjSim, true, rjCancelado, marcas + QStringList{"lendo 0", "abrindo 0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        a.Novo();
        ASSERT_TRUE(contexto.Planilha.Celula(1, 1).isEmpty());
        ASSERT_TRUE(contexto.Estado.NotasDoArquivo.isEmpty());
        contexto.Modalidade.ModalidadeEstatistica.Modalidade = ModalidadeInferencial;
        janela.Visivel = false;
        janela.Alteracoes = alDadosDaPlanilha;
        janela.RespostaDoModo = c.respostaDoModo;
        janela.FalhaNoModo = c.falha;
        janela.Chamadas.clear();
        TGravadorJanelas g;
        if (c.falha)
            EXPECT_THROW(a.Abre(f), std::runtime_error);
        else
            EXPECT_EQ(a.Abre(f), c.resultado);
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(janela.Chamadas, c.chamadas) << janela.Chamadas.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(contexto.Planilha.Celula(1, 0), QStringLiteral("Preço"));
        EXPECT_EQ(contexto.Planilha.Celula(1, 1), QStringLiteral("95000"));
        EXPECT_EQ(contexto.Estado.NotasDoArquivo, QStringLiteral("notas do projeto"));
        EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, ModalidadeDescritiva);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
        EXPECT_EQ(a.Recentes(), QStringList{f});
        EXPECT_EQ(janela.Alteracoes, c.resultado == rjFeito ? 0 : alDadosDaPlanilha);
    }
}

// The close command: the question about unsaved data comes first and each answer does what it says; a project
// closed is emptied (its sheet, its name) and hidden; kept, the window is asked for nothing but the start dialog,
// which the command offers whatever the answer.
TEST_F(ArquivoDoOrvan, FecharComAlteracoesPerguntaAntes) {
    const QString f = nome("aberto.Qv3");
    const QStringList esvazia{QStringLiteral("larga"), QStringLiteral("vazia"), QStringLiteral("sistema"),
                              QStringLiteral("esconde")};
    const struct {
        const char* caso;
        uint8_t alteracoes;
        QList<int> respostas;
        bool fecha;
        bool grava;
        QStringList chamadas;
    } casos[] = {
        {"nothing unsaved", 0, {}, true, false, esvazia + QStringList{"dialogo"}},
        {"cancel", alDadosDaPlanilha, {rjCancelado}, false, false, {"dialogo"}},
        {"close without saving", alDadosDaPlanilha, {rjSim}, true, false, esvazia + QStringList{"dialogo"}},
        {"save first",
         alDadosDaPlanilha,
         {rjGravarAntes},
         true,
         true,
         QStringList{"prepara", "gravado " + f, "foco"} + esvazia + QStringList{"dialogo"}},
    };
    TArquivoDoOrvan& a = cria();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        preencheAPlanilha();
        QFile::remove(f);
        a.ProjetoLido(f, false);
        janela.Visivel = true;
        janela.Alteracoes = c.alteracoes;
        janela.Chamadas.clear();
        TGravadorJanelas g(c.respostas);
        a.FechaProjeto();
        ASSERT_GE(g.Mensagens.size(), c.respostas.size());
        if (!c.respostas.isEmpty()) {
            EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Dados foram alterados e não foram salvos"));
        }
        EXPECT_EQ(janela.Chamadas, c.chamadas) << janela.Chamadas.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(QFile::exists(f), c.grava);
        EXPECT_EQ(janela.Visivel, !c.fecha);
        EXPECT_EQ(contexto.Planilha.Celula(1, 1), c.fecha ? QString() : QStringLiteral("95000"));
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual.contains(EspacoDeNomeNaoGravado), c.fecha);
        EXPECT_EQ(janela.Alteracoes, c.fecha ? 0 : c.alteracoes);
    }
}

// The import command without the window: the wizard's import replaces the project with the file's rows, named after
// the file and marked changed, and shown. A cancelled wizard empties nothing and reads nothing: the project, its name
// and its unsaved state stay. Either way the configuration keeps the file's folder for the next import.
TEST_F(ArquivoDoOrvan, ImportaUmArquivoDeTexto) {
    TMemIniFile ini(nome("orvan.cnf"));
    janela.Ini = &ini;
    const QString csv = nome("dados.csv");
    {
        QFile arquivo(csv);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("Bairro;Valor\r\nCentro;100\r\nNorte;80\r\n");
    }
    const QString aberto = nome("aberto.Qv3");
    const struct {
        const char* caso;
        bool importa;
        QStringList chamadas;
    } casos[] = {
        {"imported",
         true,
         {"abrindo 1", "lendo 1", "larga", "vazia", "sistema", "mostra", "nome", "ajusta 1", "circular", "lendo 0",
          "abrindo 0", "nome", "foco"}},
        {"wizard cancelled", false, {"abrindo 1", "abrindo 0", "nome", "foco"}},
    };
    TArquivoDoOrvan& a = cria();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        preencheAPlanilha();
        a.ProjetoLido(aberto, false);
        janela.Visivel = true;
        janela.Alteracoes = alResumoTecnico;
        janela.Chamadas.clear();
        ini.EraseSection(QStringLiteral("OrvanVIZI"));
        // The unsaved summary is not saved first.
        TGravadorJanelas g({rjSim});
        g.Roteiros << dialogoDeArquivo(csv) << RoteiroDe<TF_ImportaArquivoTexto>([&](TF_ImportaArquivoTexto& f) {
            if (c.importa)
                f.Controles().Actimportar->trigger();
            else
                static_cast<QDialog&>(f).reject();
        });
        a.Importa();
        EXPECT_EQ(g.JanelasModais, 2);
        ASSERT_FALSE(g.Mensagens.isEmpty());
        EXPECT_EQ(g.Mensagens[0].Legendas.value(0), QStringLiteral("Gravar dados atuais e importar os dados"));
        EXPECT_EQ(janela.Chamadas, c.chamadas) << janela.Chamadas.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(ini.ReadString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), QString()), dir.path());
        if (!c.importa) {
            EXPECT_EQ(contexto.Planilha.Celula(1, 1), QStringLiteral("95000"));
            EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, aberto);
            EXPECT_EQ(janela.Alteracoes, alResumoTecnico);
            continue;
        }
        EXPECT_EQ((QStringList{contexto.Planilha.Celula(1, 0), contexto.Planilha.Celula(2, 0),
                               contexto.Planilha.Celula(1, 2), contexto.Planilha.Celula(2, 2)}),
                  (QStringList{"Bairro", "Valor", "Norte", "80"}));
        EXPECT_EQ(contexto.Planilha.UltimaLinhaUsada(), 2);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, QStringLiteral("dados") + EspacoDeNomeNaoGravado + ".Qv3");
        EXPECT_EQ(janela.Alteracoes, alDadosDaPlanilha);
        EXPECT_TRUE(a.Recentes().isEmpty()) << "an imported file is no project of the recent list";
    }
}
