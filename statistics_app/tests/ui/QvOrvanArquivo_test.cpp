// The file commands of the main window walked as a user does: a new sheet typed in, saved, reopened, saved
// again with its backup, a save that fails, closing with unsaved data, the recent files, import and export.
#include "base/core/Bloqueio.h"
#include "base/core/QvBase.h"
#include "base/ui/PopMessageDialogs.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "regression/core/Qv_Pesquisa.h"
#include "spreadsheet/core/Qv_Variaveis.h"
#include "spreadsheet/core/TLeituraGravacaoDados.h"
#include "spreadsheet/tests/PlanilhaAntigaDeTeste.h"
#include "statistics_app/core/GradeSistemaDaPlanilha.h"
#include "statistics_app/core/VistaDaJanela.h"
#include "spreadsheet/ui/QvDialogArquivos.h"
#include "spreadsheet/ui/QvGrid.h"
#include "spreadsheet/ui/Qv_ImportaArquivoTXT_CSV.h"
#include "statistics_app/tests/ui/ArquivoDoProjetoDeTeste.h"
#include "statistics_app/tests/ui/GanchosDosArquivosDeTeste.h"
#include "statistics_app/ui/ArquivoDoOrvan.h"
#include "statistics_app/ui/LaudoGuardado.h"
#include "statistics_app/ui/QvOrvan.h"
#include "statistics_app/tests/ContextoDeTesteDoOrvan.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The project file with a writer that can be made to fail, as a full disk does, and report pages that a test sets.
class TDiscoQueFalha : public TArquivoDoProjetoDeTeste {
public:
    bool Escreve(const QString& Nome, const TListaDeLaudos& Laudos, int LaudoAtivo, QString& Motivo) override {
        ++Escritas;
        if (Falhas > 0) {
            --Falhas;
            Motivo = QStringLiteral("Não há espaço disponível no dispositivo");
            return false;
        }
        return TArquivoDoProjetoDeTeste::Escreve(Nome, Laudos, LaudoAtivo, Motivo);
    }
    int Paginas(int Aba) override { return PaginasPorAba.value(Aba, 1); }
    int Falhas = 0;
    int Escritas = 0;
    QHash<int, int> PaginasPorAba;
};

// The services of a test that also keep the reports a file brings, as the program's own do.
class TGravadorComLaudos : public TGravadorJanelas {
public:
    using TGravadorJanelas::TGravadorJanelas;
    TLaudoDoArquivo* CriaLaudo(const QString&) override { return new TLaudoGuardado(); }
};

QByteArray conteudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// A script for the next file dialog: the name typed and confirmed; Proposto receives the name it offered.
std::function<void(QDialog&)> escolhe(const QString& Nome, QString* Proposto = nullptr) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        if (Proposto) *Proposto = QFileInfo(d.selectedFiles().value(0)).fileName();
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

class ComandosDeArquivo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        QDir().mkpath(dir.filePath(QStringLiteral("Planilhas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        InicializaUnidadeBase();
    }
    void TearDown() override {
        fecha();
        FinalizaUnidadeBase(ModuloDoOrvan);
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    TFOrvan& cria() {
        fecha();
        auto novo = std::make_unique<TDiscoQueFalha>();
        janela = JanelaComArquivo(contexto, *novo);
        arquivo = std::move(novo);
        return *janela;
    }
    void fecha() {
        janela.reset();
        RemoveArquivoDeBloqueio();
    }
    QString planilha(const QString& nome) const { return dir.filePath(QStringLiteral("Planilhas/") + nome); }
    static QString painel(TFOrvan& j, tPainelOrvan Id) {
        const auto* l = qobject_cast<QLabel*>(j.Painel(Id));
        return l ? l->text() : QStringLiteral("<sem painel>");
    }

    // What the user typed: two variables and three rows.
    static void digita(TFOrvan& j, const QString& primeiro = QStringLiteral("120000")) {
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        const QString nomes[] = {QStringLiteral("Preço"), QStringLiteral("Área")};
        for (int c = 1; c <= 2; ++c) {
            auto v = std::make_unique<TVariavel>();
            v->Nome = nomes[c - 1];
            v->Usada = 1;
            v->Tipo = tvNumerica;
            d.DefineCelula(c, 0, nomes[c - 1]);
            d.AtribuiObjetoColuna(c, std::move(v));
        }
        const char* valores[3][2] = {{"", "80"}, {"95000", "61"}, {"143500", "102"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 2; ++c) d.DefineCelula(c, r, QString::fromLatin1(valores[r - 1][c - 1]));
        d.DefineCelula(1, 1, primeiro);
        d.AjustaUltimaColunaComVariavel();
        d.AtualizaUltimaLinhaUsada();
        j.RegistraAlteracao(alDadosDaPlanilha);
    }
    static void anexaLaudo(TFOrvan& j, int i) {
        auto* laudo = new TLaudoGuardado(&j);
        laudo->editor.documento = QByteArray("{\\rtf1 laudo ") + QByteArray::number(i) + '}';
        j.AbasDaJanela().Inclui(laudo, QStringLiteral("Laudo %1").arg(i));
    }
    static QStringList celulas(TFOrvan& j) {
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        QStringList t;
        for (int r = 0; r <= d.UltimaLinhaUsada(); ++r)
            for (int c = 1; c <= d.UltimaColunaUsada(); ++c) t << d.Celula(c, r);
        return t;
    }
    // A new sheet, typed in and saved as Nome through the save-as dialog.
    void criaEGrava(TFOrvan& j, const QString& Nome) {
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        digita(j);
        g.Roteiros << escolhe(Nome);
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
    }

    QTemporaryDir dir;
    TContextoDoOrvanDeTeste contexto;
    std::unique_ptr<TDiscoQueFalha> arquivo;
    std::unique_ptr<TFOrvan> janela;
};

} // namespace

// The holder of the file dialogs is the context's and may go before the window that hooked into it, or after it: once
// the window is gone, a holder that lived on has the hooks it had before the window, and one freed first is left alone
// by the window's going (a sanitizer run shows any write into it).
TEST_F(ComandosDeArquivo, GanchosDosArquivosVoltamAoQueEramEmQualquerOrdem) {
    for (const bool arquivosAntes : {false, true}) {
        SCOPED_TRACE(arquivosAntes ? "holder freed before the window" : "window gone before the holder");
        contexto.Janelas.reset();
        QStringList chamados;
        TFArquivos* arquivos = &JanelasDoRelatorio(contexto).Arquivos();
        TTrocas anteriores;
        AnotaGanchosDosArquivos(anteriores, *arquivos, chamados);
        cria();
        arquivos->GravacaoCancelada();
        EXPECT_EQ(chamados, QStringList{}) << "the window's hooks are in place";
        if (arquivosAntes) {
            contexto.Janelas.reset();
            fecha();
            EXPECT_FALSE(JanelasDoRelatorio(contexto).Arquivos().GravaArquivo)
                << "a holder made anew knows no window that is gone";
            continue;
        }
        fecha();
        ASSERT_TRUE(arquivos->GravaArquivo && arquivos->DefineArquivoAtual && arquivos->GravacaoCancelada &&
                    arquivos->ExportaAmostra);
        arquivos->GravaArquivo(QString());
        arquivos->DefineArquivoAtual(QString());
        arquivos->GravacaoCancelada();
        arquivos->ExportaAmostra(QString());
        EXPECT_EQ(chamados, (QStringList{"grava", "arquivo atual", "cancelada", "exporta"}));
    }
}

TEST_F(ComandosDeArquivo, NovaDigitadaGravadaReabertaEGravadaDeNovo) {
    TFOrvan& j = cria();
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    {
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        EXPECT_TRUE(j.PlanilhaVisivel());
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual,
                  QStringLiteral("Planilha") + QChar(0xA0) + QStringLiteral(".Qv3"));
        digita(j);
        EXPECT_NE(j.EstadoDeAlteracao().Estado(), 0);
        // A sheet never saved is saved through the save-as dialog, which offers the name without its mark.
        QString proposto;
        g.Roteiros << escolhe(f, &proposto);
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        EXPECT_EQ(proposto, QStringLiteral("Planilha.Qv3"));
        EXPECT_EQ(g.JanelasModais, 1);
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_EQ(j.Arquivo().Recentes().value(0), f);
    EXPECT_TRUE(j.windowTitle().contains(QStringLiteral("[amostra]"))) << j.windowTitle().toStdString();
    const QByteArray primeira = conteudo(f);
    const QStringList digitadas = celulas(j);

    // Reopened in a new window: the same sheet, its name in the caption, nothing to save.
    TFOrvan& k = cria();
    {
        TGravadorJanelas g;
        k.MostraPlanilha(false);
        k.setWindowTitle(QString());
        EXPECT_EQ(k.Arquivo().AbreComRepeticao(f), rjFeito);
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_TRUE(k.PlanilhaVisivel());
    EXPECT_EQ(celulas(k), digitadas);
    EXPECT_EQ(k.Controles().GridAmostra->Dados().VariavelDaColuna(2)->Nome, QStringLiteral("Área"));
    EXPECT_EQ(k.EstadoDeAlteracao().Estado(), 0);
    EXPECT_EQ(k.windowTitle(), QStringLiteral("   Orvan Vivo  - [amostra]"));
    EXPECT_EQ(k.Controles().TabSetOrvan->tabText(0), QStringLiteral("amostra"));

    // Saving again keeps the first version as the backup and writes the same sheet.
    {
        TGravadorJanelas g;
        k.Controles().GridAmostra->Dados().DefineCelula(1, 1, QStringLiteral("121000"));
        k.RegistraAlteracao(alDadosDaPlanilha);
        k.Acao(tComandoOrvan::ActionGravar)->trigger();
        EXPECT_EQ(g.JanelasModais, 0) << "a saved sheet is saved under its name";
    }
    EXPECT_EQ(conteudo(planilha(QStringLiteral("amostra.Qvb"))), primeira);
    EXPECT_NE(conteudo(f), primeira);
    EXPECT_FALSE(QFile::exists(planilha(QStringLiteral("amostra.QBS"))));
    EXPECT_EQ(k.EstadoDeAlteracao().Estado(), 0);
}

TEST_F(ComandosDeArquivo, BackupDeTresGravacoes) {
    // With the backup on, three saves leave F and B, B holding the second version; with it off, F alone.
    for (bool backup : {true, false}) {
        SCOPED_TRACE(backup);
        TFOrvan& j = cria();
        const QString f = planilha(backup ? QStringLiteral("com.Qv3") : QStringLiteral("sem.Qv3"));
        j.Acao(tComandoOrvan::ActFazerBackup)->setChecked(backup);
        criaEGrava(j, f);
        QByteArray segunda;
        for (const char* valor : {"2", "3"}) {
            TGravadorJanelas g;
            segunda = conteudo(f);
            j.Controles().GridAmostra->Dados().DefineCelula(2, 1, QString::fromLatin1(valor));
            j.Acao(tComandoOrvan::ActionGravar)->trigger();
        }
        const QStringList arquivos = QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files);
        if (backup) {
            EXPECT_EQ(conteudo(planilha(QStringLiteral("com.Qvb"))), segunda);
            EXPECT_EQ(arquivos.filter(QStringLiteral("com.")).size(), 2) << arquivos.join(' ').toStdString();
        } else {
            EXPECT_EQ(arquivos.filter(QStringLiteral("sem.")), QStringList{QStringLiteral("sem.Qv3")});
        }
        EXPECT_EQ(arquivos.filter(QStringLiteral(".QBS")), QStringList{});
    }
}

TEST_F(ComandosDeArquivo, GravacaoQueFalhaDeixaOArquivoAnterior) {
    TFOrvan& j = cria();
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    criaEGrava(j, f);
    digita(j, QStringLiteral("1"));
    j.Acao(tComandoOrvan::ActionGravar)->trigger(); // a backup to keep
    const QByteArray antes = conteudo(f), backup = conteudo(planilha(QStringLiteral("amostra.Qvb")));
    digita(j, QStringLiteral("999"));
    const uint8_t alteracoes = j.EstadoDeAlteracao().Estado();

    // The disk is full: the user is asked to retry, says no, and is told the data were not saved.
    arquivo->Falhas = 1;
    TGravadorJanelas g({mrNo});
    j.Acao(tComandoOrvan::ActionGravar)->trigger();
    EXPECT_EQ(conteudo(f), antes);
    EXPECT_EQ(conteudo(planilha(QStringLiteral("amostra.Qvb"))), backup);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alteracoes);
    ASSERT_EQ(g.Mensagens.size(), 2);
    EXPECT_TRUE(
        g.Mensagens[0].TextoSimples.startsWith(QStringLiteral("Não está sendo possível gravar o arquivo\r\n") + f));
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("Não há espaço disponível no dispositivo")))
        << "says why";
    EXPECT_EQ(g.Mensagens[0].Legendas.size(), 3);
    EXPECT_EQ(g.Mensagens[1].TextoSimples,
              QStringLiteral("Ocorreu um erro durante a gravação do arquivo. Os dados não foram salvos,\r\nPor favor, "
                             "tente novamente. Se este problema persistir, experimente gravar em outro local (use a "
                             "opção \"Gravar como...\""));

    // Retrying once the disk has room writes the file.
    arquivo->Falhas = 1;
    TGravadorJanelas g2({mrYes});
    j.Acao(tComandoOrvan::ActionGravar)->trigger();
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_EQ(conteudo(planilha(QStringLiteral("amostra.Qvb"))), antes);
    EXPECT_EQ(g2.Mensagens.size(), 1);
}

TEST_F(ComandosDeArquivo, FecharComDadosNaoGravados) {
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    const struct {
        const char* nome;
        int resposta;
        int falhas;
        bool fecha, gravou;
    } casos[] = {
        {"cancelar", rjCancelado, 0, false, false},
        {"não gravar", rjSim, 0, true, false},
        {"gravar", rjGravarAntes, 0, true, true},
        {"gravar e falhar", rjGravarAntes, 1, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFOrvan& j = cria();
        criaEGrava(j, f);
        const QByteArray antes = conteudo(f);
        digita(j, QStringLiteral("777"));
        arquivo->Falhas = c.falhas;
        TGravadorJanelas g({c.resposta, mrNo});
        EXPECT_EQ(j.FormClose(), c.fecha);
        ASSERT_FALSE(g.Mensagens.isEmpty());
        EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Dados foram alterados e não foram salvos"));
        EXPECT_EQ(g.Mensagens[0].Legendas.value(0), QStringLiteral("Gravar dados atuais e fechar o Orvan Vivo"));
        EXPECT_EQ(conteudo(f) != antes, c.gravou);
        EXPECT_TRUE(j.Arquivo().PopupsAtivos());
        QFile::remove(f);
        QFile::remove(planilha(QStringLiteral("amostra.Qvb")));
    }
    // Nothing unsaved: no question.
    TFOrvan& j = cria();
    TGravadorJanelas g;
    EXPECT_TRUE(j.FormClose());
    EXPECT_TRUE(g.Mensagens.isEmpty());
}

TEST_F(ComandosDeArquivo, ListaDeRecentesOrdenadaELimitada) {
    TFOrvan& j = cria();
    for (int i = 1; i <= 31; ++i)
        j.Arquivo().IncluiNosRecentes(planilha(QStringLiteral("p%1.Qv3").arg(i, 2, 10, QLatin1Char('0'))));
    // The same file under other letter case is one entry, moved to the top.
    j.Arquivo().IncluiNosRecentes(planilha(QStringLiteral("P05.QV3")));
    ASSERT_EQ(j.Arquivo().Recentes().size(), 31) << "the list in memory is not shortened";
    EXPECT_EQ(j.Arquivo().Recentes()[0], planilha(QStringLiteral("P05.QV3")));
    EXPECT_EQ(j.Arquivo().Recentes()[1], planilha(QStringLiteral("p31.Qv3")));
    EXPECT_EQ(j.Arquivo().Recentes().filter(QStringLiteral("05"), Qt::CaseInsensitive).size(), 1);
    EXPECT_EQ(j.Acao(tComandoOrvan::ItemArquivo2)->text(),
              QStringLiteral("&2) ") + planilha(QStringLiteral("p31.Qv3")));
    EXPECT_EQ(j.Acao(tComandoOrvan::PopRecentes9)->statusTip(),
              QStringLiteral("  Ler arquivo ") + planilha(QStringLiteral("p24.Qv3")));

    // A restart keeps the 30 newest, in order.
    const QStringList antes = j.Arquivo().Recentes().mid(0, 30);
    TFOrvan& k = cria();
    EXPECT_EQ(k.Arquivo().Recentes(), antes);
    EXPECT_EQ(IniPrincipal->ReadString(QStringLiteral("CNF_Recentes"), QStringLiteral("ItMn30"), QString()),
              planilha(QStringLiteral("p02.Qv3")));

    // A short list hides the menu items past its end.
    k.Arquivo().DefineRecentes({planilha(QStringLiteral("a.Qv3"))});
    EXPECT_TRUE(k.Acao(tComandoOrvan::ItemArquivo1)->isVisible());
    EXPECT_FALSE(k.Acao(tComandoOrvan::ItemArquivo2)->isVisible());
    EXPECT_TRUE(k.Acao(tComandoOrvan::ItemArquivo2)->text().isEmpty());
}

TEST_F(ComandosDeArquivo, ArquivoAusenteOuInacessivel) {
    TFOrvan& j = cria();
    const QString ausente = planilha(QStringLiteral("sumiu.Qv3"));
    for (int resposta : {rjOutroArquivo, rjRetirarDosRecentes, rjCancelado}) {
        SCOPED_TRACE(resposta);
        j.Arquivo().IncluiNosRecentes(ausente);
        TGravadorJanelas g({resposta});
        EXPECT_EQ(j.Arquivo().Abre(ausente), resposta == rjCancelado ? rjCancelado : rjOutroArquivo);
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Arquivo não encontrado "));
        EXPECT_EQ(j.Arquivo().Recentes().contains(ausente), resposta != rjRetirarDosRecentes);
        EXPECT_FALSE(j.AbrindoArquivo());
    }
    // An empty file is read as no sheet at all: the reader says so and nothing half loaded is shown.
    const QString vazio = planilha(QStringLiteral("vazio.Qv3"));
    QFile(vazio).open(QIODevice::WriteOnly);
    j.MostraPlanilha(false);
    TGravadorJanelas g;
    EXPECT_EQ(j.Arquivo().AbreComRepeticao(vazio), rjCancelado);
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("vazio.Qv3"), Qt::CaseInsensitive))
        << g.Mensagens[0].TextoSimples.toStdString();
    EXPECT_FALSE(j.PlanilhaVisivel());
    EXPECT_FALSE(j.Arquivo().Recentes().contains(vazio));
}

TEST_F(ComandosDeArquivo, ImportarTextoLimpaAPlanilhaEMarcaAlterada) {
    TFOrvan& j = cria();
    criaEGrava(j, planilha(QStringLiteral("antiga.Qv3")));
    const QStringList recentes = j.Arquivo().Recentes();
    const QString csv = planilha(QStringLiteral("dados.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Bairro;Valor\r\nCentro;100\r\nNorte;80\r\n");
    }
    TGravadorJanelas g;
    g.Roteiros << escolhe(csv) << RoteiroDe<TF_ImportaArquivoTexto>([](TF_ImportaArquivoTexto& f) {
        f.Controles().Actimportar->trigger();
    });
    j.Acao(tComandoOrvan::ActionImportar)->trigger();
    EXPECT_EQ(g.JanelasModais, 2);
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 0), QStringLiteral("Bairro"));
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(2, 2), QStringLiteral("80"));
    EXPECT_EQ(j.Controles().GridAmostra->Dados().UltimaLinhaUsada(), 2) << "the old sheet was cleared";
    // The user gets the sheet the import made: its variables by name and every row, inside the sheet's extent.
    {
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        ASSERT_EQ(d.UltimaColunaUsada(), 2);
        ASSERT_TRUE(d.VariavelDaColuna(1) && d.VariavelDaColuna(2));
        EXPECT_EQ(d.VariavelDaColuna(1)->Nome, QStringLiteral("Bairro"));
        EXPECT_EQ(d.VariavelDaColuna(2)->Nome, QStringLiteral("Valor"));
        EXPECT_EQ((QStringList{d.Celula(1, 1), d.Celula(2, 1), d.Celula(1, 2), d.Celula(2, 2)}),
                  (QStringList{"Centro", "100", "Norte", "80"}));
    }
    EXPECT_TRUE(j.PlanilhaVisivel());
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
    EXPECT_EQ(j.Arquivo().Recentes(), recentes);
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, QStringLiteral("dados") + QChar(0xA0) + QStringLiteral(".Qv3"));
    EXPECT_EQ(IniPrincipal->ReadString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), QString()),
              dir.filePath(QStringLiteral("Planilhas")));

    // Saving the imported sheet asks for a name.
    TGravadorJanelas g2;
    QString proposto;
    g2.Roteiros << escolhe(planilha(QStringLiteral("dados.Qv3")), &proposto);
    j.Acao(tComandoOrvan::ActionGravar)->trigger();
    EXPECT_EQ(proposto, QStringLiteral("dados.Qv3"));
    EXPECT_TRUE(QFile::exists(planilha(QStringLiteral("dados.Qv3"))));
}

// A CSV wider than the sheet is imported with the notice "Importação incompleta…"; once it is closed the window and its
// sheet take the keys again: a value typed and Ctrl+Z, without a click.
TEST_F(ComandosDeArquivo, ImportacaoIncompletaDevolveAsTeclasAPlanilha) {
    const QString csv = planilha(QStringLiteral("larga.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList titulos, valores;
        for (int c = 1; c <= MaximoDeColunas + 3; ++c) titulos << QStringLiteral("V%1").arg(c), valores << "1";
        f.write((titulos.join(QLatin1Char(';')) + "\r\n" + valores.join(QLatin1Char(';')) + "\r\n").toLatin1());
    }
    TFOrvan& j = cria();
    j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    TGravadorJanelas g;
    g.Roteiros << escolhe(csv) << RoteiroDe<TF_ImportaArquivoTexto>([](TF_ImportaArquivoTexto& f) {
        f.Controles().Actimportar->trigger();
    });
    j.Acao(tComandoOrvan::ActionImportar)->trigger();
    ASSERT_TRUE(g.Textos().join(QLatin1Char('|')).contains(QStringLiteral("Importação incompleta")))
        << g.Textos().join(QLatin1Char('|')).toStdString();
    // Activation reaches the window through the window system's events.
    EXPECT_TRUE(QTest::qWaitFor([&j] { return QApplication::activeWindow() == &j; }, 2000)) << "the window is active";
    ASSERT_EQ(QApplication::focusWidget(), j.Controles().GridAmostra);
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    d.MoveCelula(1, 1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(d.Celula(1, 1), QStringLiteral("5"));
    j.ActionListUpdate();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.Celula(1, 1), QStringLiteral("1")) << "Ctrl+Z without a click";
}

// Cancelling the wizard, by its button or by Esc, or going back and choosing no other file, leaves the sheet that
// was open as it was: its cells, name, unchanged state and undo history.
TEST_F(ComandosDeArquivo, ImportacaoCanceladaDeixaAPlanilhaAberta) {
    const QString csv = planilha(QStringLiteral("dados.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Bairro;Valor\r\nCentro;100\r\n");
    }
    auto clicaEm = [](QDialog& d, const QString& legenda) {
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().trimmed() == legenda) return QTest::mouseClick(b, Qt::LeftButton);
        ADD_FAILURE() << "sem o botão " << legenda.toStdString();
    };
    const struct {
        const char* caso;
        std::function<void(TF_ImportaArquivoTexto&)> assistente;
        int janelas; // file dialogs and wizards shown
    } casos[] = {
        {"Cancelar", [&](TF_ImportaArquivoTexto& f) { clicaEm(f, QStringLiteral("Cancelar importação")); }, 2},
        {"Esc", [](TF_ImportaArquivoTexto& f) { QTest::keyClick(&f, Qt::Key_Escape); }, 2},
        {"Voltar",
         [&](TF_ImportaArquivoTexto& f) { clicaEm(f, QStringLiteral("<<    Voltar e selecionar outro arquivo")); }, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFOrvan& j = cria();
        const QString aberta = planilha(QString::fromLatin1(c.caso) + QStringLiteral(".Qv3"));
        criaEGrava(j, aberta);
        // A change made and saved, that the user can still undo.
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        d.MoveCelula(2, 1);
        d.ApagaSelecao();
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_TRUE(d.PodeDesfazer());
        ASSERT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        const QStringList gravadas = celulas(j);
        TGravadorJanelas g;
        g.Roteiros << escolhe(csv)
                   << RoteiroDe<TF_ImportaArquivoTexto>([&](TF_ImportaArquivoTexto& f) { c.assistente(f); })
                   << RoteiroDe<TDialogAbrirArquivo>([](TDialogAbrirArquivo& d) { static_cast<QDialog&>(d).reject(); });
        j.Acao(tComandoOrvan::ActionImportar)->trigger();
        EXPECT_EQ(g.JanelasModais, c.janelas);
        EXPECT_EQ(celulas(j), gravadas);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, aberta);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_TRUE(j.PlanilhaVisivel());
        EXPECT_TRUE(d.PodeDesfazer());
    }
}

// A protected sheet that is not opened (a wrong password given up, the password prompt cancelled, a protected file
// cut short) leaves the fresh sheet the open command started: no variable, no element, nothing to save.
TEST_F(ComandosDeArquivo, AberturaRecusadaDeixaPlanilhaVaziaSemAlteracao) {
    const QString protegida = planilha(QStringLiteral("protegida.Qv3"));
    {
        TFOrvan& j = cria();
        criaEGrava(j, protegida);
        j.Controles().GridAmostra->Dados().SenhaDeLeitura = QStringLiteral("segredo");
        j.RegistraAlteracao(alDadosDaPlanilha);
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    }
    const QByteArray inteiro = conteudo(protegida);
    const QString cortada = planilha(QStringLiteral("cortada.Qv3"));
    {
        QFile a(cortada);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
        a.write(inteiro.left(inteiro.size() - 1));
    }
    const struct {
        const char* caso;
        QString arquivo;
        QStringList senhas;
        QList<int> respostas; // to "A senha fornecida não está correta", or to the refusal
    } casos[] = {
        {"senha errada", protegida, {QStringLiteral("errada")}, {mrNo}},
        {"pedido de senha cancelado", protegida, {}, {}},
        {"protegida e cortada", cortada, {}, {mrOk}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFOrvan& j = cria();
        j.show();
        j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        digita(j);
        ASSERT_EQ(painel(j, tPainelOrvan::PainelNColunas), QStringLiteral("2 variáveis"));
        j.DefineEstadoDeAlteracao(0);
        QApplication::setActiveWindow(&j);
        j.Controles().GridAmostra->setFocus();
        if (QApplication::activeWindow() != &j) GTEST_SKIP() << "sem janela ativa nesta plataforma";
        TGravadorJanelas g(c.respostas);
        g.Senhas = c.senhas;
        g.Roteiros << escolhe(c.arquivo);
        QTest::keyClick(j.Controles().GridAmostra, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(g.JanelasModais, 1) << "the file dialog";
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNColunas), QStringLiteral("----------------"));
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas), QStringLiteral("----------------"));
        EXPECT_EQ(j.Controles().GridAmostra->Dados().UltimaColunaUsada(), 0);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, NomeDePlanilhaNova());
        // Nothing typed before is left, neither in the cells nor as a variable over their columns: the titles are a
        // new sheet's column letters.
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        const char* titulos[] = {"A", "B"};
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(d.VariavelDaColuna(c), nullptr) << c;
            EXPECT_EQ(d.Celula(c, 0), QString::fromLatin1(titulos[c - 1])) << c;
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(d.Celula(c, r), QString()) << c << ", " << r;
        }
        // Nothing to save: a new sheet asks no question.
        TGravadorJanelas nova;
        j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
        EXPECT_TRUE(nova.Mensagens.isEmpty()) << nova.Textos().join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(ComandosDeArquivo, LaudosAnexadosEAPerguntaDosGrandes) {
    const struct {
        int n, k;
        const char* inicio;
    } textos[] = {
        {3, 0, nullptr},
        {4, 0, "\r\nHá 4 laudos anexados a esta planilha de dados e isso pode"},
        {5, 1, "\r\nHá 5 laudos anexados a esta planilha de dados e um deles é muito grande (mais de 100 páginas)."},
        {6, 2, "\r\nHá 6 laudos anexados a esta planilha de dados, dos quais 2 são muito grandes"},
        {1, 1, "\r\nHá um laudo muito grande (mais de 100 páginas) anexado a esta planilha.\r\n"},
        {3, 2, "\r\nHá 2 laudos muito grandes (mais de 100 páginas) anexados a esta planilha.\r\n"},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.n * 10 + t.k);
        const QString texto = TextoDosLaudosGrandes(t.n, t.k);
        if (!t.inicio) {
            EXPECT_TRUE(texto.isEmpty());
            continue;
        }
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8(t.inicio))) << texto.toStdString();
    }
    EXPECT_TRUE(TextoDosLaudosGrandes(1, 1).endsWith(
        QStringLiteral("Deseja gravar o laudo junto com a planilha mesmo assim?")));
    EXPECT_TRUE(TextoDosLaudosGrandes(3, 2).endsWith(
        QStringLiteral("Deseja gravar os laudos juntos com a planilha mesmo assim?")));

    // Three reports are written without a question and come back whole; a fourth brings the question, and
    // "Não, grave apenas a planilha" writes the sheet alone.
    const QString f = planilha(QStringLiteral("laudos.Qv3"));
    {
        TFOrvan& j = cria();
        criaEGrava(j, f);
        for (int i = 1; i <= 3; ++i) anexaLaudo(j, i);
        j.RegistraAlteracao(alLaudos);
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        EXPECT_TRUE(g.Mensagens.isEmpty());
    }
    TFOrvan& k = cria();
    {
        TGravadorComLaudos g;
        EXPECT_EQ(k.Arquivo().AbreComRepeticao(f), rjFeito);
    }
    ASSERT_EQ(k.Controles().TabSetOrvan->count(), 4);
    EXPECT_EQ(k.Controles().TabSetOrvan->tabText(2), QStringLiteral("Laudo 2"));
    auto* lido = dynamic_cast<TLaudoGuardado*>(k.Abas().Laudo(3));
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->editor.documento, QByteArray("{\\rtf1 laudo 3}"));

    anexaLaudo(k, 4);
    arquivo->PaginasPorAba[4] = 101;
    k.RegistraAlteracao(alLaudos);
    {
        TGravadorJanelas g({rjNao});
        k.Acao(tComandoOrvan::ActionGravar)->trigger();
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral("Laudos anexados a esta planilha."));
        EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("e um deles é muito grande")));
        EXPECT_EQ(g.Mensagens[0].Legendas.value(1), QStringLiteral("Não, grave apenas a planilha"));
    }
    {
        // Cancelling the question saves nothing and reports no error.
        TGravadorJanelas g({rjCancelado});
        k.RegistraAlteracao(alLaudos);
        k.Acao(tComandoOrvan::ActionGravar)->trigger();
        EXPECT_EQ(g.Mensagens.size(), 1);
        EXPECT_NE(k.EstadoDeAlteracao().Estado(), 0);
    }
    TFOrvan& sem = cria();
    TGravadorComLaudos g;
    EXPECT_EQ(sem.Arquivo().AbreComRepeticao(f), rjFeito);
    EXPECT_EQ(sem.Controles().TabSetOrvan->count(), 1);
}

TEST_F(ComandosDeArquivo, ExportaPeloNomeDaExtensao) {
    TFOrvan& j = cria();
    j.Acao(tComandoOrvan::ActionArquivosNovo)->trigger();
    digita(j);
    const struct {
        const char* escolhido;
        const char* gravado;
        QByteArray primeira;
    } casos[] = {
        {"amostra.csv", "amostra.CSV", "Pre\xe7o;\xc1rea\r\n"},
        {"amostra.dat", "amostra.TXT", "Pre\xe7o\t\xc1rea\r\n"},
    };
    for (const auto& c : casos) {
        TGravadorJanelas g;
        g.Roteiros << escolhe(planilha(QString::fromLatin1(c.escolhido)));
        j.Acao(tComandoOrvan::ActExportarAmostra)->trigger();
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(' ').toStdString();
        const QByteArray texto = conteudo(planilha(QString::fromLatin1(c.gravado)));
        EXPECT_TRUE(texto.startsWith(c.primeira)) << texto.toStdString();
        EXPECT_EQ(texto.count("\r\n"), 4) << "the header and three rows";
    }
}

TEST_F(ComandosDeArquivo, SenhasDaPlanilha) {
    TFOrvan& j = cria();
    j.MostraPlanilha(true);
    TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
    const struct {
        tComandoOrvan comando;
        QString* senha;
        const char* criar;
        const char* nova;
    } casos[] = {
        {tComandoOrvan::ActionSenhaArquivo, &d.SenhaDeLeitura, "Criar senha para leitura do arquivo",
         "Nova senha para leitura do arquivo"},
        {tComandoOrvan::ActionSenhaAlteracaoPlanilha, &d.SenhaDeAlteracao, "Criar senha para modificações na planilha",
         "Nova senha para modificações na planilha"},
    };
    for (const auto& c : casos) {
        j.DefineEstadoDeAlteracao(0);
        TGravadorMensagens g;
        g.Senhas = {QStringLiteral("segredo"), QString()};
        contexto.Estado.Pesquisa()->NumeroDeModelos = 3;
        j.Acao(c.comando)->trigger();
        EXPECT_EQ(*c.senha, QStringLiteral("segredo"));
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alDadosDaPlanilha);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, 3) << "the models found stay";
        j.Acao(c.comando)->trigger();
        EXPECT_TRUE(c.senha->isEmpty()) << "an empty password removes it";
        // A cancelled dialog changes nothing.
        j.DefineEstadoDeAlteracao(0);
        j.Acao(c.comando)->trigger();
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(g.Perguntas,
                  (QStringList{QString::fromUtf8(c.criar), QString::fromUtf8(c.nova), QString::fromUtf8(c.criar)}));
    }
}

TEST_F(ComandosDeArquivo, CopiaDeRecuperacaoEscritaUmaVezSemMoverNada) {
    TFOrvan& j = cria();
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    criaEGrava(j, f);
    digita(j, QStringLiteral("5"));
    const uint8_t alteracoes = j.EstadoDeAlteracao().Estado();
    const QString copia = planilha(QStringLiteral("amostra (recuperado).Qv3"));
    j.Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao = 1;
    TGravadorJanelas g;
    const int antes = arquivo->Escritas;
    EXPECT_TRUE(j.Arquivo().GravaArquivo(copia));
    j.Contexto().EstadoDaJanela.GravandoCopiaDeRecuperacao = 0;
    EXPECT_EQ(arquivo->Escritas, antes + 1);
    EXPECT_TRUE(QFile::exists(copia));
    EXPECT_FALSE(QFile::exists(planilha(QStringLiteral("amostra (recuperado).Qvb"))));
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), alteracoes) << "the sheet itself is still unsaved";
    EXPECT_TRUE(g.Mensagens.isEmpty());
}

TEST_F(ComandosDeArquivo, AbrirPeloMenuDeRecentesEFecharAPlanilha) {
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    {
        TFOrvan& j = cria();
        criaEGrava(j, f);
    }
    TFOrvan& j = cria();
    ASSERT_EQ(j.Arquivo().Recentes().value(0), f);
    {
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ItemArquivo1)->trigger();
        EXPECT_TRUE(g.Mensagens.isEmpty());
    }
    EXPECT_TRUE(j.PlanilhaVisivel());
    EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, f);
    EXPECT_EQ(j.Controles().GridAmostra->Dados().Celula(1, 1), QStringLiteral("120000"));

    // Closing asks about the change, empties and hides the sheet, then offers the recent sheets.
    digita(j, QStringLiteral("1"));
    {
        TGravadorJanelas g({rjSim});
        bool ofereceu = false;
        g.Roteiros << [&](QDialog& d) {
            ofereceu = d.windowTitle() == QStringLiteral("Selecionar planilha com amostra de dados");
            d.reject();
        };
        j.Acao(tComandoOrvan::ActFecharPlanilha)->trigger();
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].Legendas.value(1), QStringLiteral("Não gravar dados atuais e fechar a planilha"));
        EXPECT_TRUE(ofereceu);
    }
    EXPECT_FALSE(j.PlanilhaVisivel());
    EXPECT_EQ(j.Controles().GridAmostra->Dados().UltimaLinhaUsada(), 0);
    EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
    EXPECT_EQ(conteudo(f).isEmpty(), false);

    // With no recent sheet the open dialog is offered instead.
    j.Arquivo().DefineRecentes({});
    TGravadorJanelas g;
    QString titulo;
    g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& d) {
        titulo = d.windowTitle();
        static_cast<QDialog&>(d).reject();
    });
    j.Acao(tComandoOrvan::ActFecharPlanilha)->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Ler planilha do Orvan"));
}

// An older sheet (.INF, .DCR) opened by the open command while no sheet is shown: the sheet it became is shown, in
// the mode its extension gives, with nothing unsaved, and the file stays out of the recent list. The program does
// not write the older form: saving asks for a name, offering the same one as a .Qv3 in the file's folder, and the
// older file keeps its bytes.
TEST_F(ComandosDeArquivo, PlanilhaAntigaAbreVisivelEGravaSoComOutroNome) {
    const struct {
        const char* arquivo;
        int modo;
    } casos[] = {{"AMOSTRA.INF", ModalidadeInferencial}, {"FATORES.DCR", ModalidadeDescritiva}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString antiga = planilha(QString::fromLatin1(c.arquivo));
        {
            QFile f(antiga);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(PlanilhaAntigaDoisPorTres());
        }
        const QByteArray bytes = conteudo(antiga);
        TFOrvan& j = cria();
        ASSERT_FALSE(j.PlanilhaVisivel());
        const QStringList recentes = j.Arquivo().Recentes();
        {
            TGravadorJanelas g;
            g.Roteiros << escolhe(antiga);
            j.Acao(tComandoOrvan::ActionLerArquivo)->trigger();
            EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_TRUE(j.PlanilhaVisivel());
        TGridOrvanDados& d = j.Controles().GridAmostra->Dados();
        EXPECT_EQ(d.Celula(2, 0), QStringLiteral("X1"));
        EXPECT_TRUE(d.Celula(1, 3).startsWith(QStringLiteral("3000"))) << d.Celula(1, 3).toStdString();
        EXPECT_EQ(painel(j, tPainelOrvan::PainelNLinhas), QStringLiteral("3 elementos"));
        EXPECT_EQ(contexto.Modalidade.ModalidadeEstatistica.Modalidade, c.modo);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(j.Arquivo().Recentes(), recentes);

        // The user changes a value and saves.
        d.DefineCelula(1, 2, QStringLiteral("2500"));
        j.RegistraAlteracao(alDadosDaPlanilha);
        const QString nova = planilha(QFileInfo(antiga).completeBaseName() + QStringLiteral(".Qv3"));
        QString proposta;
        TGravadorJanelas g;
        g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& dlg) {
            proposta = QDir(dlg.directory()).filePath(QFileInfo(dlg.selectedFiles().value(0)).fileName());
            dlg.selectFile(nova);
            static_cast<QDialog&>(dlg).accept();
        });
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        EXPECT_EQ(g.JanelasModais, 1) << "the save-as dialog";
        EXPECT_EQ(proposta, nova);
        EXPECT_EQ(conteudo(antiga), bytes);
        EXPECT_EQ(IdentificaFormatoDoArquivo(nova), fmtOrvanAtual);
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, nova);
        EXPECT_EQ(j.EstadoDeAlteracao().Estado(), 0);
        EXPECT_EQ(j.Arquivo().Recentes().value(0), nova);
    }
}

TEST_F(ComandosDeArquivo, ArquivoDePesquisaAoLado) {
    // The side file of the search is read only while the sheet's own block has no model, and dropped once it has.
    const QString f = planilha(QStringLiteral("amostra.Qv3"));
    const QString psq = planilha(QStringLiteral("amostra.psq"));
    for (bool comModelos : {false, true}) {
        SCOPED_TRACE(comModelos);
        {
            TFOrvan& j = cria();
            criaEGrava(j, f);
            if (comModelos) {
                // A search is kept in the file of an inferential sheet.
                contexto.Modalidade.ModalidadeEstatistica.Modalidade = 0;
                j.RegistraAlteracao(alDadosDaPlanilha);
                contexto.Estado.Pesquisa()->NumeroDeModelos = 1;
                TGravadorJanelas g;
                j.Acao(tComandoOrvan::ActionGravar)->trigger();
            }
        }
        QFile lado(psq);
        ASSERT_TRUE(lado.open(QIODevice::WriteOnly));
        lado.write("?");
        lado.close();
        TFOrvan& k = cria();
        TGravadorJanelas g;
        EXPECT_EQ(k.Arquivo().AbreComRepeticao(f), rjFeito);
        EXPECT_EQ(QFile::exists(psq), !comModelos);
        EXPECT_EQ(contexto.Estado.Pesquisa()->NumeroDeModelos, comModelos ? 1 : 0);
        fecha();
        QFile::remove(f);
        QFile::remove(planilha(QStringLiteral("amostra.Qvb")));
        QFile::remove(psq);
    }
}

// A project with three reports saved, then its file cut short (in its blocks, or without its very last byte) and
// opened: the sheet shows with the warning that the file is incomplete, no report comes in. Saving asks before
// writing over the cut file: "Cancelar" leaves it byte for byte, "Gravar com outro nome" writes elsewhere and
// leaves it too, "Gravar sobre o arquivo incompleto" writes the sheet over it, and the next save asks nothing.
TEST_F(ComandosDeArquivo, ArquivoCortadoAbreComAvisoENaoEhSobrescritoSemPergunta) {
    const QString f = planilha(QStringLiteral("completo.Qv3"));
    QStringList digitadas;
    {
        TFOrvan& j = cria();
        criaEGrava(j, f);
        for (int i = 1; i <= 3; ++i) anexaLaudo(j, i);
        j.RegistraAlteracao(alLaudos);
        TGravadorJanelas g;
        j.Acao(tComandoOrvan::ActionGravar)->trigger();
        digitadas = celulas(j);
    }
    const QByteArray inteiro = conteudo(f);
    for (const qsizetype corte : {inteiro.size() / 2, inteiro.size() - 1}) {
        SCOPED_TRACE(corte);
        const QString cortado = planilha(QStringLiteral("cortado.Qv3"));
        {
            QFile a(cortado);
            ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
            a.write(inteiro.left(corte));
        }
        const QByteArray antes = conteudo(cortado);
        TFOrvan& k = cria();
        {
            TGravadorComLaudos g;
            EXPECT_EQ(k.Arquivo().AbreComRepeticao(cortado), rjFeito);
            ASSERT_EQ(g.Mensagens.size(), 1) << g.Textos().join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(
                QStringLiteral("está incompleto: os laudos e a pesquisa não puderam ser lidos")));
        }
        EXPECT_TRUE(k.PlanilhaVisivel());
        EXPECT_EQ(celulas(k), digitadas);
        EXPECT_EQ(k.Controles().TabSetOrvan->count(), 1);
        // The user changes a value and saves.
        k.Controles().GridAmostra->Dados().DefineCelula(1, 2, QStringLiteral("96000"));
        k.RegistraAlteracao(alDadosDaPlanilha);
        {
            TGravadorJanelas g({rjCancelado});
            k.Acao(tComandoOrvan::ActionGravar)->trigger();
            ASSERT_EQ(g.Mensagens.size(), 1);
            EXPECT_EQ(g.Mensagens[0].Titulo, QStringLiteral(" Arquivo incompleto "));
            EXPECT_EQ(g.Mensagens[0].Legendas,
                      (QStringList{QStringLiteral("Gravar com outro nome"),
                                   QStringLiteral("Gravar sobre o arquivo incompleto"), QStringLiteral("Cancelar")}));
        }
        EXPECT_EQ(conteudo(cortado), antes);
        EXPECT_NE(k.EstadoDeAlteracao().Estado(), 0);
        const QString outro = planilha(QStringLiteral("outro.Qv3"));
        QFile::remove(outro);
        {
            TGravadorJanelas g({rjOutroArquivo});
            g.Roteiros << escolhe(outro);
            k.Acao(tComandoOrvan::ActionGravar)->trigger();
        }
        EXPECT_EQ(conteudo(cortado), antes);
        EXPECT_TRUE(QFile::exists(outro));
        EXPECT_EQ(contexto.Estado.NomeDoArquivoAtual, outro);
        // Back on the cut file: written over only when the user says so, and then it is whole again.
        TFOrvan& m = cria();
        {
            TGravadorComLaudos g;
            EXPECT_EQ(m.Arquivo().AbreComRepeticao(cortado), rjFeito);
        }
        m.RegistraAlteracao(alDadosDaPlanilha);
        {
            TGravadorJanelas g({rjSim});
            m.Acao(tComandoOrvan::ActionGravar)->trigger();
            EXPECT_EQ(g.Mensagens.size(), 1);
        }
        EXPECT_NE(conteudo(cortado), antes);
        EXPECT_EQ(m.EstadoDeAlteracao().Estado(), 0);
        {
            TGravadorJanelas g;
            m.RegistraAlteracao(alDadosDaPlanilha);
            m.Acao(tComandoOrvan::ActionGravar)->trigger();
            EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        }
        TFOrvan& n = cria();
        TGravadorComLaudos g;
        EXPECT_EQ(n.Arquivo().AbreComRepeticao(cortado), rjFeito);
        EXPECT_TRUE(g.Mensagens.isEmpty()) << g.Textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(celulas(n), digitadas);
    }
}
