#include "spreadsheet/ui/QvDialogArquivos.h"

#include "base/core/QvBase.h"
#include "base/ui/ServicosJanelas.h"
#include "base/ui/ZunoDialogs.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/ini/TIniFile.h"
#include "platform/richtext/ui/EditorRico.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A folder of its own as the program's, and the configuration kept in memory.
class DialogosDeArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(dir.filePath(QStringLiteral("Programas")));
        QDir().mkpath(dir.filePath(QStringLiteral("Planilhas")));
        DefinePastaDoPrograma(dir.filePath(QStringLiteral("Programas/")));
        DefinePastaDeConfiguracaoDoUsuario(dir.filePath(QStringLiteral("Programas/")));
        ini = std::make_unique<TMemIniFile>(dir.filePath(QStringLiteral("Programas/OrvanVizi.cnf")));
        anterior = IniPrincipal;
        IniPrincipal = ini.get();
        arquivos = std::make_unique<TFArquivos>();
        arquivos->GravaArquivo = [this](const QString& n) {
            gravados << n;
            return gravacaoFunciona;
        };
        arquivos->DefineArquivoAtual = [this](const QString& n) { atuais << n; };
        arquivos->GravacaoCancelada = [] { return false; };
        arquivos->ExportaAmostra = [this](const QString& n) {
            exportados << n;
            return true;
        };
    }
    void TearDown() override {
        arquivos.reset();
        IniPrincipal = anterior;
        DefinePastaDoPrograma(QString());
        DefinePastaDeConfiguracaoDoUsuario(QString());
    }
    QString caminho(const QString& nome) const { return dir.filePath(QStringLiteral("Planilhas/") + nome); }
    QString escreve(const QString& nome, const QByteArray& conteudo) const {
        QFile f(caminho(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return f.fileName();
    }
    QString pasta(const QString& chave) const {
        return ini->ReadString(QStringLiteral("OrvanVIZI"), chave, QStringLiteral("<nada>"));
    }

    QTemporaryDir dir;
    // The file dialogs of the test's own, as a program's context holds them.
    std::unique_ptr<TFArquivos> arquivos;
    std::unique_ptr<TMemIniFile> ini;
    TCustomIniFile* anterior = nullptr;
    QStringList gravados, atuais, exportados;
    bool gravacaoFunciona = true;
    // The sheet's notes the save dialog edits.
    QString notas;
};

// The save dialog takes Nome (typed in its name box) and is confirmed; Visto receives what it proposed.
std::function<void(QDialog&)> escolhe(const QString& Nome, QString* Visto = nullptr, const QString& Notas = {}) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        if (Visto) *Visto = d.selectedFiles().value(0);
        if (!Notas.isNull()) d.Controles().EditorComentario->setPlainText(Notas);
        d.selectFile(Nome);
        static_cast<QDialog&>(d).accept();
    });
}

std::function<void(QDialog&)> cancela(const QString& Notas = {}) {
    return RoteiroDe<TDialogAbrirArquivo>([=](TDialogAbrirArquivo& d) {
        if (!Notas.isNull()) d.Controles().EditorComentario->setPlainText(Notas);
        static_cast<QDialog&>(d).reject();
    });
}

} // namespace

TEST_F(DialogosDeArquivos, FiltrosComoODialogoOsLe) {
    EXPECT_EQ(TFArquivos::FiltroWindows(false),
              QStringLiteral("Arquivos texto  (*.txt)|*.txt|Arquivo csv (colunas separadas por ;  (*.csv)|*.csv|"));
    const QStringList planilhas = TFArquivos::FiltrosDoDialogo(TFArquivos::FiltroWindows(true));
    ASSERT_EQ(planilhas.size(), 5);
    EXPECT_EQ(planilhas[0], QStringLiteral("Arquivos do Orvan 3 Orvan 32 e Orvan Vivo  (*.Qv3)"));
    EXPECT_EQ(planilhas[1], QStringLiteral("Todos os arquivos do Orvan  (*.Qv3 *.INF *.DCR)"));
    EXPECT_EQ(TFArquivos::FiltrosDoDialogo(QStringLiteral("Arquivos DOC (*.doc;*.rtf)|*.DOC;*.RTF")),
              QStringList{QStringLiteral("Arquivos DOC  (*.DOC *.RTF)")});
}

TEST_F(DialogosDeArquivos, PerguntaAntesDeEscreverPorCima) {
    const struct { int resposta, resultado; } casos[] = {{6, 6}, {4, 4}, {2, 2}, {mrCancel, 2}, {99, 2}};
    for (const auto& c : casos) {
        TGravadorMensagens g({c.resposta});
        EXPECT_EQ(ConfirmaSobrescreverArquivo(QStringLiteral("/x/a.Qv3"), QStringLiteral("do projeto atual")),
                  c.resultado);
        ASSERT_EQ(g.Mensagens.size(), 1);
        const tPedidoMensagem& m = g.Mensagens[0];
        EXPECT_EQ(m.Titulo, QStringLiteral("Escrever dados sobre arquivo já existente"));
        EXPECT_TRUE(m.TextoSimples.contains(QStringLiteral("/x/a.Qv3 já existe.")));
        EXPECT_TRUE(
            m.TextoSimples.contains(QStringLiteral("Deseja regravar este arquivo com os dados do projeto atual?")));
        EXPECT_EQ(m.Legendas,
                  (QStringList{QStringLiteral("Sim, escrever por cima"),
                               QStringLiteral("Não, vou selecionar outro nome"), QStringLiteral(" Cancelar ")}));
        EXPECT_EQ(m.Resultados, (QList<int>{6, 4, 2}));
    }
}

TEST_F(DialogosDeArquivos, GravarComoGravaQv3OuExportaTexto) {
    // Any other extension typed in the dialog is written as .Qv3; ".txt" and ".csv" (any case) export the sample
    // instead and leave the sheet unsaved under its name. The folder chosen becomes the one to read from.
    const struct {
        const char* digitado;
        const char* gravado;   // the project file written, or none
        const char* exportado; // the text file asked for, or none
    } casos[] = {
        {"amostra.doc", "amostra.Qv3", nullptr},
        {"amostra", "amostra.Qv3", nullptr},
        {"amostra.txt", nullptr, "amostra.txt"},
        {"AMOSTRA.CSV", nullptr, "AMOSTRA.CSV"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        gravados.clear();
        atuais.clear();
        exportados.clear();
        TGravadorJanelas g;
        QString proposto;
        g.Roteiros << escolhe(caminho(QString::fromLatin1(c.digitado)), &proposto);
        EXPECT_EQ(
            GravaPlanilhaComo(*arquivos, QStringLiteral("Planilha") + QChar(0xA0) + QStringLiteral(".Qv3"), notas),
            c.gravado != nullptr);
        EXPECT_EQ(QFileInfo(proposto).fileName(), QStringLiteral("Planilha.Qv3")) << "no blank before the extension";
        EXPECT_EQ(gravados, c.gravado ? QStringList{caminho(QString::fromLatin1(c.gravado))} : QStringList());
        EXPECT_EQ(atuais, gravados);
        EXPECT_EQ(exportados, c.exportado ? QStringList{caminho(QString::fromLatin1(c.exportado))} : QStringList());
        EXPECT_EQ(pasta(QStringLiteral("PathLer")), dir.filePath(QStringLiteral("Planilhas")));
        EXPECT_TRUE(g.Mensagens.isEmpty());
    }
}

TEST(NomeSugerido, MarcaDePlanilhaNaoGravadaSaiDoNome) {
    const QChar nb(0xA0);
    const struct {
        QString nome, sugerido;
    } casos[] = {
        {QStringLiteral("amostra") + nb + QStringLiteral(".Qv3"), QStringLiteral("amostra.Qv3")},
        {QStringLiteral("/p/casas de ") + nb + QStringLiteral("praia") + nb + QStringLiteral(".Qv3"),
         QStringLiteral("/p/casas de  praia.Qv3")},
        {QStringLiteral("/p.d/sem extensao") + nb, QStringLiteral("/p.d/sem extensao ")},
        {QStringLiteral("/p/velho.Qv3"), QStringLiteral("/p/velho.Qv3")},
    };
    for (const auto& c : casos) EXPECT_EQ(NomeSugeridoParaGravar(c.nome), c.sugerido) << c.nome.toStdString();
}

TEST_F(DialogosDeArquivos, GravarComoSobreArquivoExistente) {
    const QString existente = escreve(QStringLiteral("velho.Qv3"), "velho");
    const QString outro = caminho(QStringLiteral("novo.Qv3"));
    {
        // "Não, vou selecionar outro nome" opens the dialog again.
        TGravadorJanelas g({soOutroNome});
        g.Roteiros << escolhe(existente) << escolhe(outro);
        EXPECT_TRUE(GravaPlanilhaComo(*arquivos, existente, notas));
        EXPECT_EQ(g.JanelasModais, 2);
        EXPECT_EQ(gravados, QStringList{outro});
    }
    gravados.clear();
    {
        // " Cancelar " ends without saving; the notes typed go back to the sheet's.
        notas = QStringLiteral("antes");
        TGravadorJanelas g({soCancelar});
        g.Roteiros << escolhe(existente, nullptr, QStringLiteral("digitadas"));
        EXPECT_FALSE(GravaPlanilhaComo(*arquivos, existente, notas));
        EXPECT_TRUE(gravados.isEmpty());
        EXPECT_EQ(notas, QStringLiteral("antes"));
    }
    {
        TGravadorJanelas g({soEscreverPorCima});
        g.Roteiros << escolhe(existente, nullptr, QStringLiteral("novas notas"));
        EXPECT_TRUE(GravaPlanilhaComo(*arquivos, existente, notas));
        EXPECT_EQ(gravados, QStringList{existente});
        EXPECT_EQ(notas, QStringLiteral("novas notas"));
    }
}

TEST_F(DialogosDeArquivos, GravarComoCanceladoOuQueFalha) {
    notas = QStringLiteral("notas da amostra");
    {
        TGravadorJanelas g;
        g.Roteiros << cancela(QStringLiteral("outra coisa"));
        EXPECT_FALSE(GravaPlanilhaComo(*arquivos, caminho(QStringLiteral("a.Qv3")), notas));
        EXPECT_EQ(notas, QStringLiteral("notas da amostra"));
        EXPECT_TRUE(gravados.isEmpty());
        EXPECT_EQ(pasta(QStringLiteral("PathLer")), QStringLiteral("<nada>")) << "a cancel writes no folder";
    }
    {
        // The notes are limited to what the file's record holds.
        gravacaoFunciona = false;
        TGravadorJanelas g;
        g.Roteiros << escolhe(caminho(QStringLiteral("b.Qv3")), nullptr, QString(300, QLatin1Char('n')));
        EXPECT_FALSE(GravaPlanilhaComo(*arquivos, caminho(QStringLiteral("b.Qv3")), notas));
        EXPECT_EQ(notas.size(), TamanhoMaximoDasNotas);
        EXPECT_TRUE(atuais.isEmpty());
        ASSERT_EQ(g.Mensagens.size(), 1);
        EXPECT_EQ(g.Mensagens[0].TextoSimples, QStringLiteral("   Não foi possível gravar o arquivo:\r\n[") +
                                                   caminho(QStringLiteral("b.Qv3")) +
                                                   QStringLiteral("]\r\n\r\n   Verifique se o arquivo está sendo "
                                                                  "usado por outro programa ou se o diretório está "
                                                                  "protegido  "));
        EXPECT_EQ(pasta(QStringLiteral("PathLer")), dir.filePath(QStringLiteral("Planilhas")));
    }
    {
        // A save the user gave up (a question of the writer's answered Cancelar) is not reported as a failure.
        arquivos->GravacaoCancelada = [] { return true; };
        TGravadorJanelas g;
        g.Roteiros << escolhe(caminho(QStringLiteral("c.Qv3")));
        EXPECT_FALSE(GravaPlanilhaComo(*arquivos, caminho(QStringLiteral("c.Qv3")), notas));
        EXPECT_TRUE(g.Mensagens.isEmpty());
    }
}

TEST_F(DialogosDeArquivos, PastasLembradas) {
    ini->WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("PathImp"), dir.filePath(QStringLiteral("Planilhas")));
    const QString texto = escreve(QStringLiteral("dados.csv"), "a;b\r\n1;2\r\n");
    {
        // Importing: the folder is written before the dialog, cancelled or not.
        ini->EraseSection(QStringLiteral("OrvanVIZI"));
        TGravadorJanelas g;
        g.Roteiros << cancela();
        QString nome = QStringLiteral("x");
        SelecionaArquivoParaImportar(*arquivos, nome);
        EXPECT_TRUE(nome.isEmpty());
        EXPECT_EQ(QDir(pasta(QStringLiteral("PathImp"))).absolutePath(), QDir(PastaDeDados("../")).absolutePath());
    }
    {
        TGravadorJanelas g;
        g.Roteiros << escolhe(texto);
        QString nome;
        SelecionaArquivoParaImportar(*arquivos, nome);
        EXPECT_EQ(nome, texto);
    }
    {
        TGravadorJanelas g;
        QString titulo;
        g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& d) {
            titulo = d.windowTitle();
            static_cast<QDialog&>(d).reject();
        });
        QString nome = QStringLiteral("x");
        SelecionaPlanilhaParaLer(*arquivos, nome);
        EXPECT_TRUE(nome.isEmpty());
        EXPECT_EQ(titulo, QStringLiteral("Ler planilha do Orvan"));
        EXPECT_EQ(pasta(QStringLiteral("PathLer")), QStringLiteral("<nada>"));
    }
    arquivos->GuardaPastaGravar(dir.filePath(QStringLiteral("Planilhas")));
    EXPECT_EQ(pasta(QStringLiteral("PathGravar")), dir.filePath(QStringLiteral("Planilhas")));
    EXPECT_EQ(arquivos->DlgSalvarArquivo->directory().absolutePath(), dir.filePath(QStringLiteral("Planilhas")));
}

TEST_F(DialogosDeArquivos, ExportarPerguntaAntesDeEscreverPorCima) {
    const QString existente = escreve(QStringLiteral("amostra.TXT"), "x");
    TGravadorJanelas g({soEscreverPorCima});
    QString proposto;
    g.Roteiros << escolhe(existente, &proposto);
    QString nome;
    SelecionaArquivoParaExportar(*arquivos, QStringLiteral("/outra/pasta/amostra.TXT"), QStringLiteral("a amostra"),
                                 nome);
    EXPECT_EQ(nome, existente);
    EXPECT_EQ(QFileInfo(proposto).fileName(), QStringLiteral("amostra.TXT"));
    ASSERT_EQ(g.Mensagens.size(), 1);
    EXPECT_TRUE(g.Mensagens[0].TextoSimples.contains(QStringLiteral("com os dados da amostra?")));
}

TEST_F(DialogosDeArquivos, DocumentoTomaAExtensaoPadrao) {
    // A name ending in .rtf chosen in the document dialog ends in .doc; the folder is remembered for reports.
    TGravadorJanelas g;
    g.Roteiros << escolhe(caminho(QStringLiteral("laudo.rtf")));
    arquivos->ConfiguraDialogoGravar(2);
    EXPECT_EQ(arquivos->DlgSalvarArquivo->windowTitle(), QStringLiteral("Gravar documento"));
    EXPECT_FALSE(arquivos->DlgSalvarArquivo->ExibirComentarios());
    QString nome;
    EXPECT_TRUE(arquivos->ExecutaDialogoGravar(nome));
    EXPECT_EQ(nome, caminho(QStringLiteral("laudo.doc")));
    EXPECT_EQ(pasta(QStringLiteral("PathLaudos")), dir.filePath(QStringLiteral("Planilhas")));

    const QString existente = escreve(QStringLiteral("velho.doc"), "x");
    TGravadorJanelas g2({soCancelar});
    g2.Roteiros << escolhe(existente);
    EXPECT_FALSE(arquivos->ExecutaDialogoGravar(nome));
}

TEST_F(DialogosDeArquivos, GravaDocumentoSubstituiSemApagarAntes) {
    EditorRico editor;
    editor.setPlainText(QStringLiteral("Laudo de avaliação\nsegunda linha"));
    const QString filtro = QStringLiteral("Arquivos texto (*.txt)|*.txt|");
    {
        const QString velho = escreve(QStringLiteral("laudo.txt"), "velho");
        TGravadorJanelas g({soEscreverPorCima});
        g.Roteiros << escolhe(velho);
        EXPECT_TRUE(GravaDocumento(*arquivos, velho, QStringLiteral("Exportar"), filtro, QStringLiteral(" do laudo"),
                                   &editor, QString()));
        QFile f(velho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("Laudo de avalia\xe7\xe3o\r\nsegunda linha\r\n"));
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Planilhas"))).entryList(QDir::Files),
                  QStringList{QStringLiteral("laudo.txt")})
            << "no temporary file is left";
    }
    {
        // With an extension given, the chosen name takes it; any name but .TXT gets the document itself.
        TGravadorJanelas g;
        g.Roteiros << escolhe(caminho(QStringLiteral("laudo2.txt")));
        EXPECT_TRUE(GravaDocumento(*arquivos, QString(), QStringLiteral("Exportar"), filtro, QString(), &editor,
                                   QStringLiteral(".rtf")));
        EXPECT_TRUE(g.Mensagens.isEmpty());
        QFile f(caminho(QStringLiteral("laudo2.rtf")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("{\\rtf1"));
    }
    {
        // A folder that does not exist, and a name that cannot be replaced (a folder holds it): nothing written,
        // the reason given.
        QDir().mkpath(caminho(QStringLiteral("ocupado.txt")));
        const struct {
            QString nome, inicio;
        } casos[] = {
            {dir.filePath(QStringLiteral("nao/existe/laudo.txt")), QStringLiteral("Não foi possível gravar o arquivo")},
            {caminho(QStringLiteral("ocupado.txt")), QStringLiteral("Ocorreu uma falha durante a gravação do arquivo")},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome.toStdString());
            TGravadorJanelas g({soEscreverPorCima});
            g.Roteiros << RoteiroDe<TDialogAbrirArquivo>([&](TDialogAbrirArquivo& d) {
                d.selectFile(c.nome);
                static_cast<QDialog&>(d).done(QDialog::Accepted);
            });
            EXPECT_FALSE(
                GravaDocumento(*arquivos, c.nome, QStringLiteral("Exportar"), filtro, QString(), &editor, QString()));
            ASSERT_FALSE(g.Mensagens.isEmpty());
            EXPECT_TRUE(g.Mensagens.last().TextoSimples.startsWith(c.inicio))
                << g.Mensagens.last().TextoSimples.toStdString();
            EXPECT_TRUE(g.Mensagens.last().TextoSimples.contains(c.nome));
        }
        EXPECT_TRUE(QFileInfo(caminho(QStringLiteral("ocupado.txt"))).isDir());
    }
}
