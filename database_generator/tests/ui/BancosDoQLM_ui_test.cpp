// The database commands of the generator's window on real folders: a database installed with files of another
// letter case ("Casas.db", "Casas.Tab", "Casas.px") changed, repaired and deleted with every record kept; a new
// name that differs from a registered one only in case refused; a new database that is closed unsaved leaving
// nothing behind; the new-database dialog's names and comments; and the sequence save, close, open again from
// the recent list.
#include "base/core/GravadorMensagens.h"
#include "base/core/ConfiguracaoDaInstalacao.h"
#include "base/ui/ServicosJanelas.h"
#include "database_generator/core/ZqListaDeCampos.h"
#include "database_generator/tests/ui/CliqueDoSistema.h"
#include "database_generator/ui/Handles.h"
#include "database_generator/ui/QLM_Main.h"
#include "database_generator/ui/ZqNovoBanco.h"
#include "database_generator/ui/ZqPainelDaLista.h"
#include "database_generator/ui/ZqTelaProjeto.h"
#include "base/ui/EdtGrid.h"
#include "spreadsheet/ui/ZQ_EditorTabelas.h"
#include "spreadsheet/ui/QvPaginaDeTabelas.h"
#include "database_model/ui/ZqNovoCampo.h"
#include "database_generator/ui/ZQ_EntraCampoTabelado_Combo_Radio.h"
#include "database_model/core/BancosRecentes.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "database_model/core/T_DBF.h"
#include "database_model/core/ZqFontesPadrao.h"
#include "database_model/core/ZqTextoEstrutura.h"
#include "database_model/ui/ZQSelecionaBancoDeDados.h"
#include "database_model/ui/ZQ_NovoNomeBD.h"
#include "database_model/ui/Zq_ctrl.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList nomesRepetidos(const QString& pasta) {
    QSet<QString> vistos;
    QStringList repetidos;
    for (const QString& n : QDir(pasta).entryList(QDir::Files)) {
        if (vistos.contains(n.toCaseFolded())) repetidos << n;
        vistos.insert(n.toCaseFolded());
    }
    return repetidos;
}

// Typed key by key as a keyboard with that character would send it: QTest's own typing knows only Latin-1.
void Digita(QWidget* w, const QString& texto) {
    for (const QChar c : texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &aperta);
        QApplication::sendEvent(w, &solta);
    }
}

// The labels of a window that do not show their whole text in the room the window gives them (cut at the right,
// or wrapped into more lines than they are tall).
QStringList rotulosCortados(QWidget& janela) {
    QApplication::processEvents();
    QStringList r;
    for (QLabel* l : janela.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&janela) || l->text().isEmpty()) continue;
        const bool cortado =
            l->wordWrap() ? l->heightForWidth(l->width()) > l->height() : l->sizeHint().width() > l->width();
        if (cortado || l->mapTo(&janela, QPoint(l->width(), 0)).x() > janela.width()) r << l->text();
    }
    return r;
}

struct BancosDoQLM : ::testing::Test {
    QTemporaryDir pasta, programa;
    std::unique_ptr<TIniFile> registro, configuracao;
    TContextoDoQLM contexto;
    std::unique_ptr<TFormQLM> janela;
    TGravadorJanelas gravador{{}, mrYes};

    QString dados() const { return pasta.path() + QLatin1Char('/'); }

    void SetUp() override {
        registro = std::make_unique<TIniFile>(pasta.filePath(QStringLiteral("BDADOS.INI")));
        configuracao = std::make_unique<TIniFile>(programa.filePath(QStringLiteral("c.cnf")));
        janela = std::make_unique<TFormQLM>(ambiente(), contexto);
        janela->resize(1000, 700);
    }
    void TearDown() override {
        if (janela) janela->Tela().Modificado = false;
        janela.reset();
    }
    TAmbienteQLM ambiente() const {
        TAmbienteQLM a;
        a.Configuracao = configuracao.get();
        a.Registro = registro.get();
        a.PastaDoPrograma = programa.path() + QLatin1Char('/');
        a.DiretorioDeDados = dados();
        a.ArquivoDeTabelas = programa.filePath(QStringLiteral("Tabela_Variaveis.QvT"));
        return a;
    }
    TPainel* insere(const QString& linha) {
        QString erro;
        auto campo = LeLinhaDaListaDeCampos(linha, &erro);
        EXPECT_TRUE(campo) << erro.toStdString();
        return InserePainelDaLista(janela->Superficie(), *campo, janela.get(), janela->Controles().PMenuDeskTop,
                                   miNoFim, &erro);
    }
    // The new-database dialog answered by typing a name and clicking "Criar novo banco de dados" until it closes.
    std::function<void(QDialog&)> criaComNome(const QString& nome, const QString& comentario = {}) {
        return RoteiroDe<TFormCriarNovobancoDeDados>([nome, comentario](TFormCriarNovobancoDeDados& f) {
            f.Controles().EditNome->setText(nome);
            if (!comentario.isNull()) f.Controles().MemoComentarios->setPlainText(comentario);
            for (int i = 0; i < 5 && f.isVisible(); ++i) clique::Clica(f.Controles().BtnCriar);
        });
    }
    // A database made through the window with an integer, a text and a memo field and three records, saved and
    // closed; its data file.
    QString criaBanco(const QString& nome) {
        gravador.Roteiros << criaComNome(nome);
        EXPECT_TRUE(janela->NovoBancoDeDados());
        for (const char* l : {"INTEIRO\tQuartos", "TEXTO\tRua\t\ttamanho=20", "MEMO\tNotas"})
            EXPECT_TRUE(insere(QString::fromUtf8(l)));
        janela->GravaBancoDeDados(false);
        EXPECT_FALSE(janela->Tela().Modificado);
        EXPECT_TRUE(janela->FechaBancoDeDados());
        const QString arquivo = dados() + registro->ReadString(nome, ChaveArquivoDeDados, {});
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) << erro.toStdString();
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(t.Insere(
                {QVariant(), true, i * 2, QStringLiteral("rua %1").arg(i), QString(400 + i, QChar(u'm' + i))}, &erro));
        EXPECT_TRUE(t.Grava(&erro));
        t.Fecha();
        gravador.Mensagens.clear();
        return arquivo;
    }
    // The three records, read back from the table wherever it lies.
    void confereRegistros(const QString& tabela) {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(tabela, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        ASSERT_EQ(t.NumeroDeRegistros(), 3);
        const int inteiro = t.IndiceDoCampo(QStringLiteral("INTG0000"));
        const int texto = t.IndiceDoCampo(QStringLiteral("ALFA0001"));
        const int memo = t.IndiceDoCampo(QStringLiteral("MEMO0002"));
        ASSERT_TRUE(inteiro >= 0 && texto >= 0 && memo >= 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.Registro(i)[size_t(inteiro)].toInt(), i * 2);
            EXPECT_EQ(t.Registro(i)[size_t(texto)].toString(), QStringLiteral("rua %1").arg(i));
            EXPECT_EQ(t.Registro(i)[size_t(memo)].toString(), QString(400 + i, QChar(u'm' + i)));
        }
    }
    QStringList textos() const { return gravador.Textos(); }
    // A command's tool button clicked with the mouse, once the window has enabled it.
    void clicaNoBotao(tComandoQLM acao) {
        janela->AtualizaComandos();
        QWidget* botao = nullptr;
        for (QToolBar* barra : janela->findChildren<QToolBar*>())
            if (QWidget* w = barra->widgetForAction(janela->Acao(acao))) botao = w;
        ASSERT_TRUE(botao) << TFormQLM::NomeDoComando(acao).toStdString();
        ASSERT_TRUE(botao->isEnabled()) << TFormQLM::NomeDoComando(acao).toStdString();
        clique::Clica(botao);
    }
};

// The files of a database as an installation leaves them: another case than the programs write.
TEST_F(BancosDoQLM, BancoInstaladoComOutraCaixaMudaReparaEApagaComTodosOsRegistros) {
    const QString arquivo = criaBanco(QStringLiteral("Casas"));
    const QString base = QFileInfo(arquivo).completeBaseName();
    const std::pair<const char*, const char*> grafias[] = {
        {".DB", ".db"}, {".TAB", ".Tab"}, {".PX", ".px"}, {".MB", ".mb"}};
    for (const auto& [de, para] : grafias)
        ASSERT_TRUE(QFile::rename(LocalizaArquivo(dados() + base + de), dados() + base + para)) << de;
    registro->WriteString(QStringLiteral("Casas"), ChaveArquivoDeDados, base + QStringLiteral(".db"));
    const QString tabela = dados() + base + QStringLiteral(".db");

    // The design changes: one more field, saved.
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    ASSERT_TRUE(insere(QStringLiteral("REAL\tÁrea")));
    janela->GravaBancoDeDados(false);
    EXPECT_FALSE(janela->Tela().Modificado) << textos().join(" | ").toStdString();
    EXPECT_TRUE(textos().filter(QStringLiteral("apagar o banco de dados")).isEmpty());
    confereRegistros(tabela);
    EXPECT_TRUE(QFile(dados() + base + QStringLiteral(".Tab")).exists());
    EXPECT_EQ(nomesRepetidos(dados()), QStringList());

    // The repair keeps every record too, and leaves nothing of its own.
    gravador.Mensagens.clear();
    EXPECT_EQ(janela->ReparaBancoDeDados({}), 3) << textos().join(" | ").toStdString();
    confereRegistros(tabela);
    EXPECT_EQ(nomesRepetidos(dados()), QStringList());
    for (const char* sobra : {"BD_TMP.TAB", "DB_TEMP.DB", "DB_TEMP.PX"}) EXPECT_FALSE(ArquivoExiste(dados() + sobra));

    // Deleting it deletes its files, whatever their case.
    gravador.Respostas = {mrYes};
    EXPECT_TRUE(janela->ApagaBancoDeDados(QStringLiteral("Casas")));
    QStringList restantes = QDir(dados()).entryList(QDir::Files);
    restantes.removeAll(QStringLiteral("BDADOS.INI"));
    EXPECT_EQ(restantes, QStringList());
}

// Deleting a field that equations use marks its references in them and says which equations to correct, as a
// group item that goes does: an equation never goes on naming a field that is no longer there.
TEST_F(BancosDoQLM, ExcluirCampoUsadoEmEquacoesMarcaAsEquacoesEAvisa) {
    gravador.Roteiros << criaComNome(QStringLiteral("Lotes"));
    ASSERT_TRUE(janela->NovoBancoDeDados());
    const QString sep = SeparadorDeItem;
    for (const QString& l : {QStringLiteral("REAL\tÁrea"), QStringLiteral("GINTEIRO\tCômodos\t\titens=Sala,Quarto"),
                             QStringLiteral("REAL\tPreço"), QStringLiteral("EQUACAO\tTotal\t\tequacao=[Área]*[Preço]"),
                             "EQUACAO\tMédia\t\tequacao=[Área]/2+[Cômodos" + sep + "Sala]",
                             QStringLiteral("EQUACAO\tTaxa\t\tequacao=[Preço]/100")})
        ASSERT_TRUE(insere(l)) << l.toStdString();
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const auto painel = [&](const QString& titulo) -> TPainel* {
        for (int i = 0; TPainel* p = janela->Superficie().PainelNaOrdem(i); ++i)
            if (p->Titulo()->text() == titulo) return p;
        return nullptr;
    };
    const auto equacao = [&](const QString& titulo) {
        auto* e = qobject_cast<TPainelEquacao*>(painel(titulo));
        return e ? e->Equacao() : QStringLiteral("<sem painel>");
    };
    const struct {
        const char* campo;
        const char* aviso; // the message's title; empty: none
        QString total, media, taxa;
    } casos[] = {
        {"Área", " Há equações com variáveis não identificadas", "[Área???]*[Preço]",
         "[Área???]/2+[Cômodos" + sep + "Sala]", "[Preço]/100"},
        // A group: the references to its items.
        {"Cômodos", " Há uma equação com variáveis não identificadas", "[Área???]*[Preço]",
         "[Área???]/2+[Cômodos" + sep + "Sala???]", "[Preço]/100"},
        // An equation field that no equation uses.
        {"Taxa", "", "[Área???]*[Preço]", "[Área???]/2+[Cômodos" + sep + "Sala???]", "<sem painel>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        TPainel* p = painel(QString::fromUtf8(c.campo));
        ASSERT_TRUE(p);
        clique::Clica(p->Titulo(), QPoint(3, 3));
        ASSERT_EQ(janela->Superficie().PainelSelecionado(), p);
        gravador.Mensagens.clear();
        gravador.Respostas = {mrYes}; // "Sim, elimine o campo"
        clicaNoBotao(tComandoQLM::ActExcluiCampoAtual);
        EXPECT_FALSE(painel(QString::fromUtf8(c.campo)));
        ASSERT_EQ(gravador.Mensagens.size(), *c.aviso ? 2 : 1) << textos().join('|').toStdString();
        if (*c.aviso) {
            EXPECT_EQ(gravador.Mensagens[1].Titulo, QString::fromUtf8(c.aviso));
            EXPECT_TRUE(gravador.Mensagens[1].TextoSimples.contains(QString::fromUtf8(c.campo)))
                << gravador.Mensagens[1].TextoSimples.toStdString();
        }
        EXPECT_EQ(equacao(QStringLiteral("Total")), c.total);
        EXPECT_EQ(equacao(QStringLiteral("Média")), c.media);
        EXPECT_EQ(equacao(QStringLiteral("Taxa")), c.taxa);
    }
    // The marks reach the structure file with the save.
    janela->GravaBancoDeDados(false);
    EXPECT_FALSE(janela->Tela().Modificado) << textos().join('|').toStdString();
    ASSERT_TRUE(janela->FechaBancoDeDados());
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Lotes")));
    EXPECT_EQ(equacao(QStringLiteral("Total")), QStringLiteral("[Área???]*[Preço]"));
}

// A rename that must move the data file while the processor has the table open is refused, and the message says
// that another program has it open.
TEST_F(BancosDoQLM, RenomearComATabelaAbertaEmOutroProgramaDizPorque) {
    const QString arquivo = criaBanco(QStringLiteral("Casas"));
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    const QByteArray trava = QFile::encodeName(QFileInfo(arquivo).path() + u'/' +
                                               QFileInfo(arquivo).completeBaseName() + QStringLiteral(".LCK"));
    const int fd = ::open(trava.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
    gravador.Roteiros << RoteiroDe<TFormNovoNomeBD>([&](TFormNovoNomeBD& f) {
        f.Controles().EditNovoNome->setText(QStringLiteral("Lotes"));
        ASSERT_TRUE(f.Controles().ActRenomeia->isEnabled());
        f.Controles().BtnRenomeia->click();
    });
    gravador.Mensagens.clear();
    janela->ActRenomearBDadosExecute();
    ::close(fd);
    ASSERT_EQ(textos().size(), 1) << textos().join('|').toStdString();
    EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("        Não foi possível renomear o banco de dados       ")));
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("O banco de dados [Casas] está em uso por outro programa.")))
        << textos()[0].toStdString();
    EXPECT_EQ(registro->ReadSection(SecaoNomesDosBancos), QStringList{QStringLiteral("Casas")});
    EXPECT_EQ(janela->Estrutura().Cabecalho.NomeBanco, QStringLiteral("Casas"));
    confereRegistros(arquivo);
}

// While another program holds the table (the processor has it open), saving a changed design and repairing are
// refused with the one message that says so: nothing failed besides, so no second error follows.
TEST_F(BancosDoQLM, TabelaAbertaEmOutroProgramaDaUmaSoMensagem) {
    const QString arquivo = criaBanco(QStringLiteral("Casas"));
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    ASSERT_TRUE(insere(QStringLiteral("REAL\tÁrea")));
    // Another program's hold: a shared lock on the table's lock file, through a descriptor of its own.
    const QByteArray trava = QFile::encodeName(QFileInfo(arquivo).path() + u'/' +
                                               QFileInfo(arquivo).completeBaseName() + QStringLiteral(".LCK"));
    const int fd = ::open(trava.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH | LOCK_NB), 0);
    const QString emUso = QStringLiteral("O banco de dados [Casas] está aberto em outro programa e não pode ser "
                                         "alterado agora.\r\nFeche-o no outro programa e tente novamente.");
    gravador.Mensagens.clear();
    janela->GravaBancoDeDados(true);
    EXPECT_EQ(textos(), QStringList{emUso});
    EXPECT_TRUE(janela->Tela().Modificado);
    gravador.Mensagens.clear();
    gravador.Respostas = {mrYes}; // "Sim, processar recuperação"
    EXPECT_EQ(janela->ReparaBancoDeDados({}), -1);
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_EQ(textos().last(), emUso);
    EXPECT_TRUE(textos().filter(QStringLiteral("Não foi possível restaurar")).isEmpty())
        << textos().join('|').toStdString();
    ::close(fd);
    // Let go, the same save goes through.
    gravador.Mensagens.clear();
    janela->GravaBancoDeDados(false);
    EXPECT_FALSE(janela->Tela().Modificado) << textos().join('|').toStdString();
    confereRegistros(arquivo);
}

// A database made while another installation's data folder was in use keeps that folder in its registration:
// it opens, saves and goes from there, while a new database goes to the data folder in use.
TEST_F(BancosDoQLM, BancoDeOutraPastaDeDados) {
    const QString arquivo = QFileInfo(criaBanco(QStringLiteral("Minha"))).fileName();
    const QString base = QFileInfo(arquivo).completeBaseName();
    QTemporaryDir outra;
    const QString pastaOutra = outra.path() + u'/';
    for (const QString& n : QDir(dados()).entryList(QDir::Files))
        if (n.startsWith(base, Qt::CaseInsensitive)) {
            ASSERT_TRUE(QFile::rename(dados() + n, pastaOutra + n)) << n.toStdString();
        }
    registro->WriteString(QStringLiteral("Minha"), ChaveDaPastaDoBanco, pastaOutra);

    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Minha"))) << textos().join('|').toStdString();
    EXPECT_EQ(janela->NumeroDePaineis(), 3);
    ASSERT_TRUE(insere(QStringLiteral("REAL\tÁrea")));
    janela->GravaBancoDeDados(false);
    EXPECT_FALSE(janela->Tela().Modificado) << textos().join('|').toStdString();
    EXPECT_EQ(registro->ReadString(QStringLiteral("Minha"), ChaveDaPastaDoBanco, {}), pastaOutra);
    confereRegistros(pastaOutra + arquivo);
    EXPECT_FALSE(QFile::exists(dados() + arquivo));

    // A new database, with that one still open: in the data folder in use.
    gravador.Roteiros << criaComNome(QStringLiteral("Nova"));
    ASSERT_TRUE(janela->NovoBancoDeDados());
    const QString nova = registro->ReadString(QStringLiteral("Nova"), ChaveArquivoDeDados, {});
    EXPECT_TRUE(QFile::exists(dados() + nova)) << nova.toStdString();
    EXPECT_FALSE(registro->ValueExists(QStringLiteral("Nova"), ChaveDaPastaDoBanco));
    ASSERT_TRUE(janela->FechaBancoDeDados());

    // Deleted from where its files lie.
    gravador.Respostas = {mrYes};
    EXPECT_TRUE(janela->ApagaBancoDeDados(QStringLiteral("Minha"))) << textos().join('|').toStdString();
    EXPECT_EQ(QDir(outra.path()).entryList(QDir::Files), QStringList());
}

// "terrenos" names the registered "Terrenos" (the registry compares names without case): it is refused, and
// "Terrenos" keeps its data file.
TEST_F(BancosDoQLM, NomeQueSoDifereNaCaixaNaoTomaOBancoRegistrado) {
    const QString arquivo = criaBanco(QStringLiteral("Terrenos"));
    const QString antes = registro->ReadString(QStringLiteral("Terrenos"), ChaveArquivoDeDados, {});
    const QStringList arquivosAntes = QDir(dados()).entryList(QDir::Files);
    gravador.Roteiros << criaComNome(QStringLiteral("terrenos"));
    gravador.Respostas = {mrNo};
    EXPECT_FALSE(janela->NovoBancoDeDados());
    ASSERT_FALSE(gravador.Mensagens.isEmpty());
    EXPECT_EQ(gravador.Mensagens.last().TextoSimples,
              QStringLiteral("Já existe um banco de dados com o nome [terrenos]. Deseja escolher outro ?"));
    EXPECT_EQ(registro->ReadString(QStringLiteral("Terrenos"), ChaveArquivoDeDados, {}), antes);
    EXPECT_EQ(registro->ReadSection(SecaoNomesDosBancos), QStringList{QStringLiteral("Terrenos")});
    EXPECT_EQ(QDir(dados()).entryList(QDir::Files), arquivosAntes);
    EXPECT_FALSE(janela->BancoAberto());
    confereRegistros(arquivo);
}

// A new database closed before its first save: its empty table, structure file, registry entry and recent entry
// go; one saved stays.
TEST_F(BancosDoQLM, BancoNovoFechadoSemGravarNaoDeixaNada) {
    const auto arquivos = [this] {
        QStringList l = QDir(dados()).entryList(QDir::Files);
        l.removeAll(QStringLiteral("BDADOS.INI"));
        return l;
    };
    const QStringList vazia = arquivos();
    struct Caso {
        const char* nome;
        std::function<void(BancosDoQLM&)> fecha;
    } casos[] = {
        {"closed", [](BancosDoQLM& t) { EXPECT_TRUE(t.janela->FechaBancoDeDados()); }},
        {"another opened",
         [](BancosDoQLM& t) {
             t.gravador.Roteiros << t.criaComNome(QStringLiteral("Outro banco"));
             EXPECT_TRUE(t.janela->NovoBancoDeDados());
             EXPECT_TRUE(t.janela->FechaBancoDeDados());
         }},
        {"window closed",
         [](BancosDoQLM& t) {
             QCloseEvent e;
             QApplication::sendEvent(t.janela.get(), &e);
             EXPECT_TRUE(e.isAccepted());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravador.Roteiros << criaComNome(QStringLiteral("Lotes"), QStringLiteral("uma nota"));
        ASSERT_TRUE(janela->NovoBancoDeDados());
        EXPECT_TRUE(registro->ValueExists(SecaoNomesDosBancos, QStringLiteral("Lotes")));
        EXPECT_GE(arquivos().size(), vazia.size() + 2);
        c.fecha(*this);
        EXPECT_TRUE(registro->ReadSection(SecaoNomesDosBancos).isEmpty());
        EXPECT_EQ(arquivos(), vazia);
        EXPECT_FALSE(LeBancosRecentes(*configuracao, SecaoRecentesQLM).contains(QStringLiteral("Lotes")));
        janela = std::make_unique<TFormQLM>(ambiente(), contexto);
    }
    // Saved once, it is a database of the user's.
    gravador.Roteiros << criaComNome(QStringLiteral("Lotes"));
    ASSERT_TRUE(janela->NovoBancoDeDados());
    janela->GravaBancoDeDados(false);
    EXPECT_TRUE(janela->FechaBancoDeDados());
    EXPECT_EQ(registro->ReadSection(SecaoNomesDosBancos), QStringList{QStringLiteral("Lotes")});
}

// "Já existe… Deseja escolher outro?" → "Sim": the dialog comes back with the comment the user wrote.
TEST_F(BancosDoQLM, ComentarioFicaAoEscolherOutroNome) {
    criaBanco(QStringLiteral("Casas"));
    QString comentarioVisto;
    gravador.Roteiros << criaComNome(QStringLiteral("casas"), QStringLiteral("lotes da zona norte"))
                      << RoteiroDe<TFormCriarNovobancoDeDados>([&](TFormCriarNovobancoDeDados& f) {
                             comentarioVisto = f.Controles().MemoComentarios->toPlainText();
                             f.Controles().EditNome->setText(QStringLiteral("Lotes"));
                             clique::Clica(f.Controles().BtnCriar);
                         });
    gravador.Respostas = {mrYes};
    ASSERT_TRUE(janela->NovoBancoDeDados());
    EXPECT_EQ(comentarioVisto, QStringLiteral("lotes da zona norte"));
    EXPECT_EQ(janela->Estrutura().Cabecalho.Comentarios, QStringList{QStringLiteral("lotes da zona norte")});
    QStringList lidos;
    ASSERT_TRUE(
        LeComentariosDoBanco(registro->ReadString(QStringLiteral("Lotes"), ChaveArquivoDeDados, {}), dados(), lidos));
    EXPECT_EQ(lidos, QStringList{QStringLiteral("lotes da zona norte")});
}

// The red warning says what is wrong with the name, and the data-file name's characters decide.
TEST_F(BancosDoQLM, NomesRecusadosDizemPorque) {
    TCabecalho cabecalho;
    cabecalho.ArquivoDados = QStringLiteral("NOVO_BD.DB");
    TFormCriarNovobancoDeDados d(cabecalho, dados());
    d.show();
    const struct {
        const char* nome;
        const char* aviso;   // empty: accepted
        const char* arquivo; // the data file the label shows, when accepted
    } casos[] = {
        {".Lotes Norte", "O nome do banco de dados não pode começar com \".\"", ""},
        {"Lot", "O nome do banco de dados deve ter pelo menos 4 letras", ""},
        // A character a file name cannot hold is taken as "_" in the data file's name, and the name is accepted.
        {"Lotes/Sul", "", "Lotes_Sul"},
        {"Lotes\\Norte", "", "Lotes_Norte"},
        {"Avaliação Centro – lotes", "", "Avaliação Centro _ lotes"},
        {"Lotes: «Sul»", "", "Lotes_ _Sul_"},
        {"Lotes Norte", "", "Lotes Norte"},
        {"Lotes [Sul]", "O nome do banco de dados não pode conter os caracteres  =  [  ]  nem caracteres de controle",
         ""},
        {"Lotes=Sul", "O nome do banco de dados não pode conter os caracteres  =  [  ]  nem caracteres de controle",
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        d.Controles().EditNome->clear();
        Digita(d.Controles().EditNome, QString::fromUtf8(c.nome));
        EXPECT_EQ(d.Controles().BtnCriar->isEnabled(), !*c.aviso);
        EXPECT_EQ(d.Controles().LabelAviso->isVisibleTo(&d), bool(*c.aviso));
        // The warning and the note beside the comments show whole.
        EXPECT_EQ(rotulosCortados(d), QStringList());
        if (*c.aviso) {
            EXPECT_EQ(d.Controles().LabelAviso->text(), QString::fromUtf8(c.aviso));
        } else {
            EXPECT_EQ(d.Controles().LabelArquivo->text(), QString::fromUtf8(c.arquivo));
        }
        // A click on the disabled button creates nothing.
        clique::Clica(d.Controles().BtnCriar);
        EXPECT_EQ(d.isVisible(), bool(*c.aviso));
        d.show();
    }
}

// A name with an en dash, a slash and a colon makes its database: registered under the name as typed, its files
// under the name with "_", and it opens again.
TEST_F(BancosDoQLM, NomeComCaracteresQueArquivoNaoAceitaCriaOBanco) {
    const QString nome = QStringLiteral("Avaliação Centro – lotes/casas: 2024");
    gravador.Roteiros << criaComNome(nome);
    ASSERT_TRUE(janela->NovoBancoDeDados()) << textos().join('|').toStdString();
    EXPECT_EQ(registro->ReadSection(SecaoNomesDosBancos), QStringList{nome});
    const QString arquivo = registro->ReadString(nome, ChaveArquivoDeDados, {});
    EXPECT_EQ(arquivo, QStringLiteral("Avaliação Centro _ lotes_casas_ 2024.DB"));
    EXPECT_TRUE(QFile::exists(dados() + arquivo));
    EXPECT_TRUE(QFile::exists(dados() + QStringLiteral("Avaliação Centro _ lotes_casas_ 2024.TAB")));
    ASSERT_TRUE(insere(QStringLiteral("INTEIRO\tQuartos")));
    janela->GravaBancoDeDados(false);
    EXPECT_FALSE(janela->Tela().Modificado) << textos().join('|').toStdString();
    ASSERT_TRUE(janela->FechaBancoDeDados());
    ASSERT_TRUE(janela->AbreBancoDeDados(nome)) << textos().join('|').toStdString();
    EXPECT_EQ(janela->NumeroDePaineis(), 1);
}

// Save, close, Ctrl+A, and a double click on the database in the recent list: the database opens again.
TEST_F(BancosDoQLM, GravaFechaEReabreDosRecentes) {
    criaBanco(QStringLiteral("Casas"));
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Casas")));
    ASSERT_TRUE(insere(QStringLiteral("DATA\tVisita")));
    clicaNoBotao(tComandoQLM::ActGravarBD);
    EXPECT_FALSE(janela->Tela().Modificado);
    clicaNoBotao(tComandoQLM::ActFecharBanco);
    EXPECT_FALSE(janela->BancoAberto());
    bool clicado = false;
    gravador.Roteiros << RoteiroDe<TDlgSelecionarBancoDeDados>([&](TDlgSelecionarBancoDeDados& d) {
        QListWidget* recentes = d.Controles().ListBoxRecentes;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const QList<QListWidgetItem*> itens = recentes->findItems(QStringLiteral("Casas"), Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        const QPoint ponto = recentes->visualItemRect(itens.first()).center();
        clique::Clica(recentes->viewport(), ponto);
        clique::ClicaDuasVezes(recentes->viewport(), ponto);
        clicado = true;
    });
    // The save's notice may have taken the activation: the keys go to the window again.
    QApplication::setActiveWindow(janela.get());
    QTest::keyClick(janela.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(clicado);
    EXPECT_TRUE(janela->BancoAberto());
    EXPECT_EQ(janela->NomeDoBancoAtual(), QStringLiteral("Casas"));
    EXPECT_EQ(janela->NumeroDePaineis(), 4);
    janela->FechaBancoDeDados();
}

// An option given a new text and matched to its old one in the structure-change dialog takes its records with it
// when the database is saved: a dichotomic field's "Sim" become "Com vista" in its table, confirmed through the
// field's dialog, and a list's "Baixo" typed over with "Simples" in the value-table editor of the main window,
// which offers the changed table to the field that uses it.
TEST_F(BancosDoQLM, OpcaoRenomeadaECasadaLevaOsRegistros) {
    gravador.Roteiros << criaComNome(QStringLiteral("Vistas"));
    ASSERT_TRUE(janela->NovoBancoDeDados());
    ASSERT_TRUE(insere(QStringLiteral("BTN_EXCLUSIVO\tVista\t\ttipo=D\ttabela=Vista\titens=Sim,Não")));
    ASSERT_TRUE(insere(QStringLiteral("LISTA\tPadrão\t\ttipo=Q\ttabela=Padrão\titens=Baixo,Alto")));
    janela->GravaBancoDeDados(false);
    ASSERT_TRUE(janela->FechaBancoDeDados());
    const QString arquivo = dados() + registro->ReadString(QStringLiteral("Vistas"), ChaveArquivoDeDados, {});
    const auto colunas = [&](TTabelaParadox& t) {
        std::vector<int> r;
        for (size_t i = 0; i < t.Campos().size(); ++i)
            if (t.Campos()[i].Nome.startsWith(QLatin1String("TAB_"))) r.push_back(int(i));
        return r;
    };
    {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) << erro.toStdString();
        const std::vector<int> c = colunas(t);
        ASSERT_EQ(c.size(), 2u);
        const QStringList vistas{"Sim", "Não", ""}, padroes{"Baixo", "Alto", "Baixo"};
        for (int i = 0; i < 3; ++i) {
            TRegistroParadox r(t.Campos().size());
            r[1] = true;
            if (!vistas[i].isEmpty()) r[size_t(c[0])] = vistas[i];
            r[size_t(c[1])] = padroes[i];
            ASSERT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
        }
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Vistas")));
    gravador.Mensagens.clear();

    // The dichotomic table as the editor leaves it once "Sim" is typed over; the field's dialog confirmed, and
    // "Com vista" said to continue "Sim".
    TControleTabelas loja(programa.filePath(QStringLiteral("Tabela_Variaveis.QvT")));
    ASSERT_TRUE(loja.ExcluiTabela(QStringLiteral("Vista"), QLatin1Char('D')));
    ASSERT_TRUE(loja.AdicionaTabela(QStringLiteral("Vista"),
                                    {{QStringLiteral("Com vista"), 1}, {QStringLiteral("Não"), 0}}, 2));
    const auto casaCom = [](int entrada) {
        return RoteiroDe<TFNewField>([entrada](TFNewField& d) {
            d.Controles().CBCamposSobrando->setCurrentIndex(entrada);
            clique::Clica(d.Controles().BtnConfirma);
        });
    };
    janela->Tela().SelecionaPainel(janela->Superficie().PainelNaOrdem(0));
    janela->AtualizaComandos();
    gravador.Roteiros << RoteiroDe<TDlgEntraDadosTabelados>([](TDlgEntraDadosTabelados& d) {
        EXPECT_EQ(d.TabelaSelecionada(), QStringLiteral("Vista"));
        d.Controles().ActConfirmar->trigger();
    }) << casaCom(1);
    janela->Acao(tComandoQLM::ActModificaCampo)->trigger();
    ASSERT_TRUE(gravador.Roteiros.isEmpty()) << "the field's dialog and the matching dialog";

    // The list's table edited in the editor of the main window: the option's cell typed over and confirmed.
    gravador.Roteiros << RoteiroDe<TFTabelasParaVariaveis>([](TFTabelasParaVariaveis& e) {
        e.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
        TQuadroDeTabelas* q = e.Controles().TabQualitativa;
        QTreeWidget* lista = q->Controles().Lista;
        const QList<QTreeWidgetItem*> itens = lista->findItems(QStringLiteral("Padrão"), Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        clique::Clica(lista->viewport(), lista->visualItemRect(itens.first()).center());
        TEditGrid* grade = q->Controles().Grade;
        ASSERT_EQ(grade->Cells(0, 1), QStringLiteral("Baixo"));
        clique::Clica(grade->viewport(), grade->CellRect(0, 1).center());
        for (QChar c : QStringLiteral("Simples")) QTest::keyClick(e.windowHandle(), c.toLatin1());
        QTest::keyClick(e.windowHandle(), Qt::Key_Return);
        clique::Clica(e.Controles().SBConfirmar); // "foi modificada": the recorder's Yes saves it
    }) << casaCom(1);
    clicaNoBotao(tComandoQLM::ActModificaTabela);
    ASSERT_TRUE(gravador.Roteiros.isEmpty()) << textos().join('|').toStdString();
    const QString pergunta = textos().filter(QStringLiteral("Deseja aplicar")).value(0);
    EXPECT_TRUE(pergunta.contains(QStringLiteral("[Padrão]"))) << textos().join('|').toStdString();
    EXPECT_TRUE(janela->Tela().Modificado);

    clicaNoBotao(tComandoQLM::ActGravarBD);
    EXPECT_FALSE(janela->Tela().Modificado);
    ASSERT_TRUE(janela->FechaBancoDeDados());
    TTabelaParadox t;
    QString erro;
    ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    const std::vector<int> c = colunas(t);
    ASSERT_EQ(c.size(), 2u);
    QStringList vistas, padroes;
    for (int i = 0; i < t.NumeroDeRegistros(); ++i) {
        vistas << t.Registro(i)[size_t(c[0])].toString();
        padroes << t.Registro(i)[size_t(c[1])].toString();
    }
    EXPECT_EQ(vistas, (QStringList{"Com vista", "Não", ""}));
    EXPECT_EQ(padroes, (QStringList{"Simples", "Alto", "Simples"}));
}

// A structure whose text widths were damaged below the table's (a text field and a text group, 20 read as 2): the
// repair keeps the table's width, and the sheet it leaves open and the structure it writes take that width, so
// that the save the user clicks next, in the same session, keeps every text whole.
TEST_F(BancosDoQLM, ReparoDaLarguraDeTextoFicaNaGravacaoSeguinte) {
    gravador.Roteiros << criaComNome(QStringLiteral("Ruas"));
    ASSERT_TRUE(janela->NovoBancoDeDados());
    ASSERT_TRUE(insere(QStringLiteral("TEXTO\tRua\t\ttamanho=20")));
    ASSERT_TRUE(insere(QStringLiteral("GTEXTO\tVizinhos\t\titens=Esquerda,Direita\ttamanho=20")));
    janela->GravaBancoDeDados(false);
    ASSERT_TRUE(janela->FechaBancoDeDados());
    const QString arquivo = dados() + registro->ReadString(QStringLiteral("Ruas"), ChaveArquivoDeDados, {});
    const auto textosDaTabela = [&] {
        TTabelaParadox t;
        QString erro;
        EXPECT_TRUE(t.Abre(arquivo, TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        QStringList r;
        for (int i = 0; i < t.NumeroDeRegistros(); ++i)
            for (size_t c = 0; c < t.Campos().size(); ++c)
                if (t.Campos()[c].Nome.startsWith(QLatin1String("ALFA"))) r << t.Registro(i)[c].toString();
        return r;
    };
    QStringList escritos;
    {
        TTabelaParadox t;
        QString erro;
        ASSERT_TRUE(t.Abre(arquivo, TModoDeAbertura::Exclusivo, &erro, &IndiceDaSelecao)) << erro.toStdString();
        for (int i = 0; i < 3; ++i) {
            TRegistroParadox r(t.Campos().size());
            r[1] = true;
            for (size_t c = 0; c < t.Campos().size(); ++c)
                if (t.Campos()[c].Nome.startsWith(QLatin1String("ALFA")))
                    escritos << (r[c] = QStringLiteral("Rua %1, coluna %2").arg(i).arg(c)).toString();
            ASSERT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
        }
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    ASSERT_EQ(escritos.size(), 9);
    const QString tab = TrocaExtensao(arquivo, QStringLiteral(".TAB"));
    QByteArray estrutura = le(tab);
    ASSERT_EQ(estrutura.count("TAM_MAXIMO 20"), 3);
    estrutura.replace("TAM_MAXIMO 20", "TAM_MAXIMO 2");
    grava(tab, estrutura);

    ASSERT_TRUE(janela->AbreBancoDeDados(QStringLiteral("Ruas")));
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    gravador.Mensagens.clear();
    EXPECT_EQ(janela->ReparaBancoDeDados({}), 3);
    const QString aviso = gravador.Textos().join('|');
    EXPECT_FALSE(aviso.contains("sucesso")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("dava ao campo [Rua] 2 caracteres, mas a tabela guardava textos de até 20"))
        << aviso.toStdString();
    EXPECT_FALSE(janela->Tela().Modificado);
    EXPECT_EQ(le(tab).count("TAM_MAXIMO 20"), 3);
    EXPECT_EQ(textosDaTabela().join('|').toStdString(), escritos.join('|').toStdString());

    clicaNoBotao(tComandoQLM::ActGravarBD);
    EXPECT_FALSE(janela->Tela().Modificado);
    EXPECT_EQ(textosDaTabela().join('|').toStdString(), escritos.join('|').toStdString());
    EXPECT_EQ(le(tab).count("TAM_MAXIMO 20"), 3);
}

} // namespace
