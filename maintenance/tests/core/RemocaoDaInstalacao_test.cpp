// The removal deletes what the installation's manifest lists and nothing else: every case below is a file,
// entry or folder beside an installation, and whether it survives the removal.
#include "base/core/Bloqueio.h"
#include "base/core/GravadorMensagens.h"
#include "base/core/ManifestoDaInstalacao.h"
#include "maintenance/core/RemocaoDaInstalacao.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using C = ClasseDoManifesto;

// Creates the parent folders first, so a test can write to any path under the temporary folder. An
// existing file is replaced whole, which is how the tests turn an installed file into a changed
// one. The ASSERT leaves only this helper, not the test that called it.
void grava(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    f.write(bytes);
}

// A missing file reads as empty, so comparing the result with text that isn't empty also proves
// that the file is still there.
QByteArray le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stands in for a window that follows the removal: it only counts the notifications, so that
// remove() can check that progress was announced at least once.
class Nada : public TObservadorDaRemocao {
public:
    int vezes = 0;
    void RemocaoMudou() override { ++vezes; }
};

// An installation in a temporary folder, with the XDG folders of a private home beside it.
struct Instalacao {
    // Deletes the whole tree when the struct goes out of scope, whatever the removal left in it.
    // All the other paths lie inside it.
    QTemporaryDir tmp;
    QString pasta;  // the installation folder, with "/"
    QString dados;  // XDG_DATA_HOME
    QString config; // XDG_CONFIG_HOME
    QString mesa;   // the desktop folder
    Instalacao() {
        // The name carries a space and characters that shells and desktop entries treat specially,
        // so every path built on it has to be taken literally. The closing "/" lets relative
        // manifest paths be appended directly.
        pasta = tmp.filePath(QStringLiteral("Orvan Vivo $`\"%")) + u'/';
        dados = tmp.filePath(QStringLiteral("casa/.local/share"));
        config = tmp.filePath(QStringLiteral("casa/.config"));
        mesa = tmp.filePath(QStringLiteral("casa/Desktop"));
        QDir().mkpath(pasta + QStringLiteral("Programas"));
        QString erro;
        EXPECT_TRUE(IniciaManifesto(pasta, QStringLiteral("1.2.3.4"), erro)) << erro.toStdString();
    }
    // Writes the file as the installation would, and lists it.
    void instala(C classe, const QString& caminho, const QByteArray& bytes = "conteúdo instalado") {
        // Follows the manifest's own convention: a path inside the installation is relative, while
        // an entry outside it is absolute. The line is listed with the path as given, not with the
        // full one.
        const QString cheio = caminho.startsWith(u'/') ? caminho : pasta + caminho;
        grava(cheio, bytes);
        // The digest is taken from the file just written. A later grava() on the same path doesn't
        // list it again, so the file then counts as changed since the installation.
        lista(classe, caminho, Sha256DoArquivo(cheio));
    }
    // Adds a line without touching the disk, which lets a test list files that don't exist, wrong
    // digests and paths that must be refused. Folders carry "-" instead of a digest, and mimeapps
    // entries carry the association there.
    void lista(C classe, const QString& caminho, const QString& sha = QStringLiteral("-")) {
        QString erro;
        EXPECT_TRUE(AcrescentaAoManifesto(pasta, {classe, sha, caminho}, erro)) << erro.toStdString();
    }
    void pasta_(const QString& relativo) {
        QDir().mkpath(pasta + relativo);
        lista(C::Pasta, relativo);
    }
    // An empty path asks about the installation folder itself.
    bool existe(const QString& caminho) const {
        return QFileInfo::exists(caminho.startsWith(u'/') ? caminho : pasta + caminho);
    }
    // Runs the two steps in their required order: Prepara reads the manifest, starting from the
    // Programas folder and not from the installation folder, and Executa then deletes. The object
    // is returned so that a test can look at its error count, percentage and report afterwards.
    TRemocaoDaInstalacao remove() {
        TGravadorMensagens gravador;
        TRemocaoDaInstalacao r;
        QString erro;
        EXPECT_TRUE(r.Prepara(pasta + QStringLiteral("Programas"), erro)) << erro.toStdString();
        Nada nada;
        r.Executa(nada);
        EXPECT_GT(nada.vezes, 0);
        return r;
    }
};

// A work line is marked by swapping its bullet for the result and dropping the first three points
// found. That leaves the blank before them at the end of the line, which is why the report lines
// expected further down end in a space. A line with neither bullet nor points comes back
// unchanged.
TEST(RemocaoDaInstalacao, MarcasDoRelatorio) {
    struct Caso {
        const char* linha;
        const char* ok;
        const char* erro;
    };
    const Caso casos[] = {
        {"• Apagando arquivo [Orvan Vivo] ...", "[ok] Apagando arquivo [Orvan Vivo] ",
         "** ERRO ** Apagando arquivo [Orvan Vivo] "},
        // Three points in a file name go, the closing points stay.
        {"• Apagando arquivo [a...b.txt] ...", "[ok] Apagando arquivo [ab.txt] ...",
         "** ERRO ** Apagando arquivo [ab.txt] ..."},
        {"Início de remoção", "Início de remoção", "Início de remoção"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(MarcaLinhaOk(QString::fromUtf8(c.linha)), QString::fromUtf8(c.ok));
        EXPECT_EQ(MarcaLinhaComErro(QString::fromUtf8(c.linha)), QString::fromUtf8(c.erro));
    }
    // Builds the form that the two marking functions take apart: bullet in front, three points at
    // the end.
    EXPECT_EQ(LinhaDeTrabalho(QStringLiteral("x ...")), QStringLiteral("\u2022 x ..."));
}

TEST(RemocaoDaInstalacao, PorcentagemEBarra) {
    EXPECT_EQ(PorcentagemFeita(1, 8), 12); // 12.5: halves to even
    EXPECT_EQ(PorcentagemFeita(3, 8), 38); // 37.5
    EXPECT_EQ(PorcentagemFeita(2, 3), 67);
    // A total of zero gives 0 instead of a division by zero.
    EXPECT_EQ(PorcentagemFeita(5, 0), 0);
    EXPECT_EQ(PorcentagemFeita(9, 9), 100);
    EXPECT_EQ(LarguraPreenchida(0, 240), 0);
    EXPECT_EQ(LarguraPreenchida(-3, 240), 0);
    // The bar keeps two units of the width for itself: half of 240 - 2 is 119, and a full bar is
    // 238. Percentages outside 0 to 100 are brought back into that range, so 130 fills the same
    // 238.
    EXPECT_EQ(LarguraPreenchida(50, 240), 119);
    EXPECT_EQ(LarguraPreenchida(130, 240), 238);
}

TEST(RemocaoDaInstalacao, ApagaSoOQueOManifestoLista) {
    Instalacao i;
    for (const char* p : {"Programas", "Planilhas", "Planilhas/exemplos", "Bancos de dados", "Laudos", "Backup"})
        i.pasta_(QString::fromUtf8(p));
    // The "." line stands for the installation folder itself, which may go only if it ends up
    // empty.
    i.lista(C::Pasta, QStringLiteral("."));
    // The installation lists the manifest itself among the settings.
    i.lista(C::Configuracao, QStringLiteral("Programas/Manifesto.txt"), QString(64, u'a'));
    i.instala(C::Programa, QStringLiteral("Programas/Orvan Vivo"));
    i.instala(C::Programa, QStringLiteral("Programas/Remover Orvan Vivo"));
    i.instala(C::Configuracao, QStringLiteral("Programas/OrvanVizi.cnf"));
    i.instala(C::Modelo, QStringLiteral("Programas/Cabeçalho Orvan Vivo.ztx"));
    i.instala(C::Modelo, QStringLiteral("Programas/Expedito.NRM"));
    i.instala(C::Modelo, QStringLiteral("Programas/Tabela_Variaveis.QvT"));
    i.instala(C::Exemplo, QStringLiteral("Planilhas/exemplos/Casas.Qv3"));
    i.instala(C::Exemplo, QStringLiteral("Planilhas/exemplos/Lotes.Qv3"));
    i.instala(C::Exemplo, QStringLiteral("Bancos de dados/Casas.db"));
    // A later line for the same path replaces the earlier one: the file was written again, with other bytes.
    i.lista(C::Exemplo, QStringLiteral("Bancos de dados/Casas.db"), QStringLiteral("0000"));
    // Writes other bytes and lists their digest, so the path now has three lines. Only the last
    // one matches the file: if either earlier line counted, the example would pass for changed and
    // would stay.
    i.instala(C::Exemplo, QStringLiteral("Bancos de dados/Casas.db"), "segunda gravação");
    // Entries outside the folder: ours go, other programs' stay even when a manifest names them.
    const QString menu = i.dados + QStringLiteral("/applications/");
    i.instala(C::Entrada, menu + QStringLiteral("orvan-vivo.desktop"));
    i.instala(C::Entrada, menu + QStringLiteral("remover-orvan-vivo.desktop"));
    // Listed with the right digest, so nothing but its name can keep it from being deleted.
    i.instala(C::Entrada, menu + QStringLiteral("gimp.desktop"));
    i.instala(C::Entrada, i.dados + QStringLiteral("/mime/packages/orvan-vivo.xml"));
    i.instala(C::Entrada, i.dados + QStringLiteral("/icons/hicolor/48x48/apps/orvan-vivo.png"));
    i.instala(C::Entrada, i.mesa + QStringLiteral("/orvan-vivo.desktop"));
    grava(menu + QStringLiteral("libreoffice-calc.desktop"), "de outro programa");
    // Paths that would leave the folder, or put a file of the folder elsewhere, are never followed.
    grava(i.tmp.filePath(QStringLiteral("fora.txt")), "do usuário");
    // Three ways for a line to point where its class doesn't belong: climbing out with "..", an
    // absolute path for a program, and a relative path for an entry. They are passed over without
    // counting as errors.
    i.lista(C::Programa, QStringLiteral("../fora.txt"));
    i.lista(C::Programa, i.tmp.filePath(QStringLiteral("fora.txt")));
    i.lista(C::Entrada, QStringLiteral("Programas/relativo.desktop"));

    // The user's files beside the listed ones.
    const QByteArray alterado = "alterado pelo usuário";
    // The manifest still holds the digests of the installed bytes, so these three files now differ
    // from it. The class decides what follows: the changed template and the changed example stay,
    // the changed settings go.
    grava(i.pasta + QStringLiteral("Programas/Expedito.NRM"), alterado);
    grava(i.pasta + QStringLiteral("Planilhas/exemplos/Lotes.Qv3"), alterado);
    grava(i.pasta + QStringLiteral("Programas/OrvanVizi.cnf"), alterado);
    // Listed but already gone by the time the removal runs. This must not be counted as an error
    // either.
    QFile::remove(i.pasta + QStringLiteral("Programas/Tabela_Variaveis.QvT"));
    // These have the same kinds of names and suffixes as installed files, some in upper case, and
    // sit in the installation's own folders. None is listed, so neither suffix nor folder may be a
    // reason to delete them.
    const QStringList doUsuario{QStringLiteral("Programas/Notas.TXT"),
                                QStringLiteral("Programas/Meu.INI"),
                                QStringLiteral("Programas/Avaliação.NRM"),
                                QStringLiteral("Planilhas/minha.Qv3"),
                                QStringLiteral("Laudos/laudo.rtf"),
                                QStringLiteral("Backup/Casas.bck"),
                                QStringLiteral("Bancos de dados/Meu banco.DB")};
    for (const QString& f : doUsuario) grava(i.pasta + f, "do usuário");
    // The lock file is in no manifest line and is still expected to go, since it would otherwise
    // keep Programas from ever being empty.
    grava(i.pasta + QStringLiteral("Programas/") + NomeArquivoDeBloqueio, "trava");

    const TRemocaoDaInstalacao r = i.remove();

    struct Caso {
        QString caminho;
        bool fica;
    };
    // Relative paths are looked up in the installation folder and absolute ones as they are,
    // through existe(). The last row, with no path, is the installation folder.
    const std::vector<Caso> casos = {
        {QStringLiteral("Programas/Orvan Vivo"), false},
        {QStringLiteral("Programas/Remover Orvan Vivo"), false},
        {QStringLiteral("Programas/OrvanVizi.cnf"), false}, // settings go even when changed
        {QStringLiteral("Programas/Cabeçalho Orvan Vivo.ztx"), false},
        {QStringLiteral("Programas/Expedito.NRM"), true}, // changed template
        {QStringLiteral("Planilhas/exemplos/Casas.Qv3"), false},
        {QStringLiteral("Planilhas/exemplos/Lotes.Qv3"), true}, // changed example
        {QStringLiteral("Bancos de dados/Casas.db"), false},
        {QStringLiteral("Programas/") + NomeArquivoDeBloqueio, false},
        {QStringLiteral("Programas/Manifesto.txt"), false},
        {menu + QStringLiteral("orvan-vivo.desktop"), false},
        {menu + QStringLiteral("remover-orvan-vivo.desktop"), false},
        {menu + QStringLiteral("gimp.desktop"), true},
        {menu + QStringLiteral("libreoffice-calc.desktop"), true},
        {i.dados + QStringLiteral("/mime/packages/orvan-vivo.xml"), false},
        {i.dados + QStringLiteral("/icons/hicolor/48x48/apps/orvan-vivo.png"), false},
        {i.mesa + QStringLiteral("/orvan-vivo.desktop"), false},
        {i.tmp.filePath(QStringLiteral("fora.txt")), true},
        // Folders: the emptied one goes; one with the user's files stays, and so do its parents.
        {QStringLiteral("Bancos de dados"), true},
        {QStringLiteral("Planilhas/exemplos"), true},
        {QStringLiteral("Programas"), true},
        {QString(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        EXPECT_EQ(i.existe(c.caminho), c.fica);
    }
    for (const QString& f : doUsuario) {
        SCOPED_TRACE(f.toStdString());
        EXPECT_EQ(le(i.pasta + f), QByteArray("do usuário"));
    }
    EXPECT_EQ(le(i.pasta + QStringLiteral("Programas/Expedito.NRM")), alterado);
    // Kept files, the missing one and the refused paths are all part of a normal removal, so the
    // count stays at zero and the percentage still reaches its end.
    EXPECT_EQ(r.Erros, 0);
    EXPECT_EQ(r.Porcentagem, 100);
    // The removal program's own version, not the installer's that wrote the manifest (1.2.3.4 here).
    EXPECT_EQ(r.Relatorio.first(), QStringLiteral("Início de remoção de Orvan Vivo Beta 1.1.4"));
    EXPECT_EQ(r.Relatorio.last(), QStringLiteral("**  Remoção do Orvan Vivo concluída **"));
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("[ok] Apagando arquivo [Programas/Orvan Vivo] ")));
    // The manifest goes with the removal's own entries, after every other file.
    EXPECT_FALSE(r.Relatorio.join(u'\n').contains(QStringLiteral("Manifesto.txt")));
    // Here contains() compares whole lines of the report, so the blanks at the end count,
    // including the double one in this line.
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("[ok] Removendo vínculo do programa de remoção do OrvanVizi  ")));
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("[ok] Removendo vínculo do OrvanVizi com arquivos [.QV3] ")));
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("[ok] Removendo atalho do OrvanVizi na área de trabalho do "
                                                    "usuário ativo ")));
    // No shortcut of the generator was made: its line stays unmarked.
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("\u2022 Removendo atalho do Q.L.M. Vivo na área de trabalho do "
                                                    "usuário ativo ...")));
}

// Declared ahead for the next test; the definition is further down, beside the variant that
// reports open programs.
QStringList nenhumPrograma(const QString&);

// A database is its table, indexes and structure: one of them changed, gone or joined by a file of the user's
// keeps all of them, and the log says which were kept. An example as installed goes whole.
TEST(RemocaoDaInstalacao, ExemploAlteradoFicaInteiro) {
    // One example database is made of these five files, each listed on its own line. The removal
    // has to put them together again by folder and name.
    const QStringList extensoes{QStringLiteral(".db"), QStringLiteral(".PX"), QStringLiteral(".Tab"),
                                QStringLiteral(".XG0"), QStringLiteral(".YG0")};
    struct Caso {
        const char* banco;
        const char* mudanca; // what the user did to it after the installation
        int ficam;           // of its five installed files
    };
    // The steps below pick rows by index, so their order matters. Where 4 is expected, the test
    // itself took one of the five installed files away and the other four are kept.
    const Caso casos[] = {
        {"Lojas", "registros alterados", 5},
        {"Casas", "nada", 0},
        {"Terrenos", "visão guardada ao lado", 5},
        {"Imóveis", "índice apagado", 4},
        {"Escritórios", "índice recriado em outra caixa", 4},
        {"Armazém", "trava deixada por um programa encerrado", 0},
    };
    Instalacao i;
    for (const char* p : {"Programas", "Bancos de dados", "Planilhas", "Planilhas/exemplos"})
        i.pasta_(QString::fromUtf8(p));
    i.lista(C::Pasta, QStringLiteral("."));
    i.instala(C::Programa, QStringLiteral("Programas/Orvan Vivo"));
    i.instala(C::Exemplo, QStringLiteral("Planilhas/exemplos/Lojas.Qv3")); // same name, another folder
    const QString bancos = QStringLiteral("Bancos de dados/");
    for (const Caso& c : casos)
        for (const QString& ext : extensoes)
            i.instala(C::Exemplo, bancos + QString::fromUtf8(c.banco) + ext, "instalado " + ext.toUtf8());
    // Gives the absolute path of one file of a database, for changing it behind the manifest's
    // back and for looking for it afterwards.
    const auto arquivo = [&](const Caso& c, const QString& ext) {
        return i.pasta + bancos + QString::fromUtf8(c.banco) + ext;
    };
    grava(arquivo(casos[0], QStringLiteral(".db")), "registros do usuário");
    // None of the five listed files changes here. The unlisted file with the same base name is
    // enough to keep them all.
    grava(arquivo(casos[2], QStringLiteral(".ini")), "larguras das colunas");
    QFile::remove(arquivo(casos[3], QStringLiteral(".XG0")));
    // The index is deleted and made again under a lower-case suffix with other bytes. It has to be
    // recognised as the listed .PX, now changed, and so keeps the other four.
    QFile::remove(arquivo(casos[4], QStringLiteral(".PX")));
    grava(arquivo(casos[4], QStringLiteral(".px")), "índice recriado");
    // A lock left beside the database isn't the user's work, so unlike the .ini above it doesn't
    // keep the example.
    grava(arquivo(casos[5], QStringLiteral(".LCK")), "");

    QString saida, erro;
    QTextStream s(&saida), e(&erro);
    // Goes through the command without a window because its output is the log checked below. The
    // ASSERT stops here if the removal was refused, as the file counts would then mean nothing.
    ASSERT_EQ(RemocaoSemJanela({i.pasta + QStringLiteral("Programas"), MarcaDeRemocao}, s, e, nenhumPrograma), 0)
        << erro.toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + ": " + c.mudanca);
        int ficaram = 0;
        // Counts the exact installed spellings only, so the .px made again for the fifth database
        // isn't among the four.
        for (const QString& ext : extensoes) ficaram += QFileInfo::exists(arquivo(c, ext)) ? 1 : 0;
        EXPECT_EQ(ficaram, c.ficam);
        for (const QString& ext : extensoes) {
            const QString nome = bancos + QString::fromUtf8(c.banco) + ext;
            // An example goes whole or not at all, so the log must name all five files as deleted
            // or none of them. This includes the index that the test deleted itself: it must not
            // be reported as the removal's work.
            const bool apagado = saida.contains(QStringLiteral("[ok] Apagando arquivo [") + nome + u']');
            EXPECT_EQ(apagado, c.ficam == 0) << nome.toStdString();
        }
    }
    EXPECT_EQ(le(arquivo(casos[0], QStringLiteral(".db"))), QByteArray("registros do usuário"));
    EXPECT_TRUE(QFileInfo::exists(arquivo(casos[2], QStringLiteral(".ini"))));
    // What stays is reported: the changed file as changed, the others as kept with it.
    EXPECT_TRUE(saida.contains(
        QStringLiteral("[ok] Mantendo arquivo alterado depois da instalação [Bancos de dados/Lojas.db] \n")))
        << saida.toStdString();
    // The four untouched files are reported with the name of the example that holds them back, not
    // as changed themselves.
    for (const char* ext : {".PX", ".Tab", ".XG0", ".YG0"})
        EXPECT_TRUE(saida.contains(QStringLiteral("[ok] Mantendo arquivo [Bancos de dados/Lojas") +
                                   QString::fromUtf8(ext) +
                                   QStringLiteral("] com os demais do exemplo alterado [Lojas] \n")))
            << ext;
    // No listed file of this database was changed, so even its .db is reported as kept with the
    // others.
    EXPECT_TRUE(saida.contains(QStringLiteral("[ok] Mantendo arquivo [Bancos de dados/Terrenos.db] com os demais do "
                                              "exemplo alterado [Terrenos]")));
    // The example sheet of the same name in its own folder is a unit of its own.
    EXPECT_FALSE(i.existe(QStringLiteral("Planilhas/exemplos/Lojas.Qv3")));
    // Keeping files isn't a failure, so the closing count stays at zero.
    EXPECT_TRUE(saida.endsWith(QStringLiteral("erros=0\n")));
}

// A listed file found under another case of its name is the same file, as the programs find it: an example as
// installed goes whole, one changed under another case stays whole.
TEST(RemocaoDaInstalacao, ArquivoListadoAchadoEmOutraCaixa) {
    Instalacao i;
    i.pasta_(QStringLiteral("Bancos de dados"));
    // Two examples with the same pair of files, listed in this spelling. One is only renamed
    // below, the other is also rewritten, so the case of a name and a real change are told apart.
    for (const char* banco : {"Casas", "Lojas"}) {
        i.instala(C::Exemplo, QStringLiteral("Bancos de dados/%1.Tab").arg(QString::fromUtf8(banco)), "estrutura");
        i.instala(C::Exemplo, QStringLiteral("Bancos de dados/%1.px").arg(QString::fromUtf8(banco)), "índice");
    }
    const auto renomeia = [&](const char* de, const char* para) {
        ASSERT_TRUE(QFile::rename(i.pasta + QStringLiteral("Bancos de dados/") + QString::fromUtf8(de),
                                  i.pasta + QStringLiteral("Bancos de dados/") + QString::fromUtf8(para)));
    };
    renomeia("Casas.Tab", "Casas.TAB");
    renomeia("Casas.px", "CASAS.PX");
    // The two files of this example now differ from each other in the case of their base name as
    // well, so grouping them has to ignore case too.
    renomeia("Lojas.Tab", "LOJAS.TAB");
    renomeia("Lojas.px", "lojas.PX");
    // Changes the bytes under the new name. The file must be matched to the listed Lojas.px for
    // the difference to be noticed.
    grava(i.pasta + QStringLiteral("Bancos de dados/lojas.PX"), "índice refeito");
    const TRemocaoDaInstalacao r = i.remove();
    EXPECT_FALSE(i.existe(QStringLiteral("Bancos de dados/Casas.TAB")));
    EXPECT_FALSE(i.existe(QStringLiteral("Bancos de dados/CASAS.PX")));
    // This file still has its installed bytes and stays only because the index of the same example
    // was changed.
    EXPECT_TRUE(i.existe(QStringLiteral("Bancos de dados/LOJAS.TAB")));
    EXPECT_EQ(le(i.pasta + QStringLiteral("Bancos de dados/lojas.PX")), QByteArray("índice refeito"));
    EXPECT_EQ(r.Erros, 0);
}

TEST(RemocaoDaInstalacao, PastasVaziasSaemDaMaisFundaParaCima) {
    Instalacao i;
    // Parents are listed before their children, so following the manifest's order would find
    // Planilhas still holding exemplos. The folders have to be tried from the deepest up.
    for (const char* p : {"Programas", "Planilhas", "Planilhas/exemplos", "Laudos"}) i.pasta_(QString::fromUtf8(p));
    i.lista(C::Pasta, QStringLiteral("."));
    i.instala(C::Exemplo, QStringLiteral("Planilhas/exemplos/Casas.Qv3"));
    i.instala(C::Programa, QStringLiteral("Programas/Orvan Vivo"));
    // Not listed, and empty. Being empty must not be enough for a folder to be removed.
    QDir().mkpath(i.pasta + QStringLiteral("Laudos/meus"));
    i.remove();
    EXPECT_FALSE(i.existe(QStringLiteral("Planilhas")));
    // Programas holds the manifest, so it can only go once the manifest has been deleted.
    EXPECT_FALSE(i.existe(QStringLiteral("Programas")));
    EXPECT_TRUE(i.existe(QStringLiteral("Laudos/meus"))); // the user's folder keeps its parents
    EXPECT_TRUE(i.existe(QString()));
}

TEST(RemocaoDaInstalacao, ManifestoParcialDeInstalacaoCancelada) {
    // Cancelled right after the first program: only what was written is listed, and only that goes.
    Instalacao i;
    i.pasta_(QStringLiteral("Programas"));
    i.instala(C::Programa, QStringLiteral("Programas/Orvan Vivo"));
    // Has the name of one of the suite's programs but no line in this manifest, so the name alone
    // must not get it deleted.
    grava(i.pasta + QStringLiteral("Programas/Q.L.M. Vivo"), "de uma instalação anterior");
    const TRemocaoDaInstalacao r = i.remove();
    EXPECT_FALSE(i.existe(QStringLiteral("Programas/Orvan Vivo")));
    EXPECT_TRUE(i.existe(QStringLiteral("Programas/Q.L.M. Vivo")));
    EXPECT_EQ(r.Erros, 0);
    // The percentage is measured against what this manifest lists, so a short one reaches 100 as
    // well.
    EXPECT_EQ(r.Porcentagem, 100);
}

TEST(RemocaoDaInstalacao, PastaSemManifestoRecusada) {
    QTemporaryDir tmp;
    const QString programas = tmp.filePath(QStringLiteral("Orvan Vivo/Programas"));
    grava(programas + QStringLiteral("/Orvan Vivo"), "programa");
    grava(programas + QStringLiteral("/Notas.TXT"), "do usuário");
    // The version line alone makes a well-formed manifest, so the refusal has to come from where
    // the file lies and not from its content.
    grava(tmp.filePath(QStringLiteral("Outra/Manifesto.txt")), "versao=1\n");
    struct Caso {
        const char* nome;
        QString pasta;
    };
    // The empty path is a case of its own because it must not end up meaning the current folder.
    const Caso casos[] = {{"sem manifesto", programas},
                          {"vazia", QString()},
                          {"pasta que não é a dos programas", tmp.filePath(QStringLiteral("Outra"))}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TRemocaoDaInstalacao r;
        QString erro;
        // A refusal comes with a reason in erro, and Executa isn't called after it. The files
        // checked below must therefore survive Prepara itself.
        EXPECT_FALSE(r.Prepara(c.pasta, erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(programas + QStringLiteral("/Orvan Vivo")));
    EXPECT_TRUE(QFileInfo::exists(programas + QStringLiteral("/Notas.TXT")));
}

TEST(RemocaoDaInstalacao, MimeappsEditadoDeVolta) {
    struct Caso {
        const char* nome;
        const char* antes;
        // Either the type alone or the type with its program, as in the manifest's middle column.
        // The table uses both forms.
        const char* chave;
        const char* depois;
    };
    // Only our program is taken out of a value: from "outro.desktop;orvan-vivo.desktop;" the first
    // one stays. A line goes when nothing else is left in it, while its section header stays even
    // if empty. The edit covers every section that has the type, and a value naming just another
    // program is left as it is.
    const Caso casos[] = {
        {"só o nosso", "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\ntext/plain=gedit.desktop\n",
         "application/x-orvan-qv3=orvan-vivo.desktop", "[Default Applications]\ntext/plain=gedit.desktop\n"},
        {"entre outros", "[Added Associations]\napplication/x-orvan-qv3=outro.desktop;orvan-vivo.desktop;\n",
         "application/x-orvan-qv3=orvan-vivo.desktop",
         "[Added Associations]\napplication/x-orvan-qv3=outro.desktop;\n"},
        {"o usuário escolheu outro", "[Default Applications]\napplication/x-orvan-qv3=calc.desktop\n",
         "application/x-orvan-qv3", "[Default Applications]\napplication/x-orvan-qv3=calc.desktop\n"},
        {"duas seções",
         "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\n[Added Associations]\n"
         "application/x-orvan-qv3=orvan-vivo.desktop;\n",
         "application/x-orvan-qv3", "[Default Applications]\n[Added Associations]\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir tmp;
        const QString arq = tmp.filePath(QStringLiteral("mimeapps.list"));
        grava(arq, c.antes);
        // Finding nothing of ours to take out also counts as success, as in the row where the user
        // chose another program.
        EXPECT_TRUE(EditaMimeappsDeVolta(arq, QString::fromUtf8(c.chave)));
        EXPECT_EQ(le(arq), QByteArray(c.depois));
    }
    QTemporaryDir tmp;
    // A list that doesn't exist is success too, and the edit must not create it.
    EXPECT_TRUE(EditaMimeappsDeVolta(tmp.filePath(QStringLiteral("mimeapps.list")), QStringLiteral("a/b")));
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("mimeapps.list"))));
}

TEST(RemocaoDaInstalacao, MimeappsDaInstalacaoNuncaApagado) {
    Instalacao i;
    i.pasta_(QStringLiteral("Programas"));
    const QString arq = i.config + QStringLiteral("/mimeapps.list");
    grava(arq, "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\nimage/png=eog.desktop\n");
    // The file was written with grava() and is listed only for its association, which takes the
    // digest's place in the line. The class tells the removal to edit the file instead of deleting
    // it, so the user's image/png line survives.
    i.lista(C::EntradaMimeapps, arq, QStringLiteral("application/x-orvan-qv3=orvan-vivo.desktop"));
    i.remove();
    EXPECT_EQ(le(arq), QByteArray("[Default Applications]\nimage/png=eog.desktop\n"));
}

// Entries another installation rewrote under the same names stay with what serves them (icons, the MIME package,
// the default program of ".Qv3"); those still as this installation wrote them go with theirs.
TEST(RemocaoDaInstalacao, EntradasReescritasPorOutraInstalacaoFicam) {
    Instalacao i;
    const QString menu = i.dados + QStringLiteral("/applications/");
    const QString icones = i.dados + QStringLiteral("/icons/hicolor/48x48/apps/");
    const QString pacote = i.dados + QStringLiteral("/mime/packages/orvan-vivo.xml");
    const QString mimeapps = i.config + QStringLiteral("/mimeapps.list");
    // Each program gets a menu entry, an icon and a desktop copy, all listed with their digests.
    // The "A/" in the text marks this installation as the writer.
    for (const char* id : {"orvan-vivo", "qlm-vivo"}) {
        i.instala(C::Entrada, menu + id + ".desktop", QByteArray("Exec=A/") + id);
        i.instala(C::Entrada, icones + id + ".png", "icone");
        i.instala(C::Entrada, i.mesa + u'/' + id + ".desktop", QByteArray("Exec=A/") + id);
    }
    // The MIME package and the association below belong to the first program alone, so their fate
    // follows its menu entry.
    i.instala(C::Entrada, pacote, "pacote");
    grava(mimeapps, "[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\n");
    i.lista(C::EntradaMimeapps, mimeapps, QStringLiteral("application/x-orvan-qv3=orvan-vivo.desktop"));
    // Another installation took the statistics program's entry and desktop copy; the generator's are still ours.
    grava(menu + "orvan-vivo.desktop", "Exec=B/orvan-vivo");
    // Neither rewrite is listed again. The digest that no longer matches is what shows that the
    // entry now belongs to another installation.
    grava(i.mesa + "/orvan-vivo.desktop", "Exec=B/orvan-vivo");

    const TRemocaoDaInstalacao r = i.remove();
    // The first icon and the MIME package still have the bytes listed here, so by digest alone
    // they would go. They stay because the entry they serve was taken over. The second program's
    // three files were not, and go.
    const struct {
        QString caminho;
        bool fica;
    } casos[] = {
        {menu + "orvan-vivo.desktop", true},    {icones + "orvan-vivo.png", true},
        {i.mesa + "/orvan-vivo.desktop", true}, {pacote, true},
        {menu + "qlm-vivo.desktop", false},     {icones + "qlm-vivo.png", false},
        {i.mesa + "/qlm-vivo.desktop", false},
    };
    for (const auto& c : casos) EXPECT_EQ(i.existe(c.caminho), c.fica) << c.caminho.toStdString();
    EXPECT_EQ(le(menu + "orvan-vivo.desktop"), QByteArray("Exec=B/orvan-vivo"));
    // The association is listed just as in the previous test, where it was taken out. Here it
    // stays, because the entry it names is still in use.
    EXPECT_EQ(le(mimeapps), QByteArray("[Default Applications]\napplication/x-orvan-qv3=orvan-vivo.desktop\n"));
    EXPECT_TRUE(r.Relatorio.contains(
        QStringLiteral("[ok] Mantendo o vínculo dos arquivos [.QV3] com a outra instalação do Orvan Vivo ")));
    EXPECT_TRUE(r.Relatorio.contains(QStringLiteral("[ok] Mantendo [") + menu +
                                     QStringLiteral("orvan-vivo.desktop], que agora é de outra instalação do Orvan "
                                                    "Vivo ")));
    EXPECT_EQ(r.Erros, 0);
}

// These two replace the listing of running programs, so the result doesn't depend on what is open
// on the machine that runs the tests.
QStringList nenhumPrograma(const QString&) { return {}; }
// Reports one program of the suite and one that isn't. Only the first may appear in the refusal,
// which the expected text checks by having the blank line right after it.
QStringList processadorAberto(const QString&) { return {QStringLiteral("K.R.Q. Vivo"), QStringLiteral("bash")}; }

TEST(RemocaoDaInstalacao, SemJanela) {
    struct Caso {
        const char* nome;
        bool marca;
        QStringList (*listar)(const QString&);
        int codigo;
        bool removido;
        const char* aviso;
        // Rows that leave this out get a null pointer, and then no third argument is added.
        const char* aMais = nullptr; // an argument after the marker
    };
    const Caso casos[] = {
        {"remove", true, nenhumPrograma, 0, true, ""},
        // Nobody is there to press an [OK]: the refusal asks to close the program and run the removal again.
        {"programa da suíte aberto", true, processadorAberto, 2, false,
         "  • K.R.Q. Vivo\n\nFeche o programa acima e execute o comando novamente"},
        {"sem a marca", false, nenhumPrograma, 2, false, "marca"},
        // Only what its launcher hands over: a command with more is none the removal knows.
        {"argumento a mais", true, nenhumPrograma, 2, false, "nada foi removido", "--help"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new installation for each row, since the first one removes its own.
        Instalacao i;
        i.pasta_(QStringLiteral("Programas"));
        i.instala(C::Programa, QStringLiteral("Programas/Orvan Vivo"));
        QString saida, erro;
        QTextStream s(&saida), e(&erro);
        // The folder is passed with a closing "/" here and without one in the other tests; both
        // forms have to be accepted.
        QStringList args{i.pasta + QStringLiteral("Programas/"), c.marca ? MarcaDeRemocao : QStringLiteral("outra")};
        if (c.aMais) args << QString::fromUtf8(c.aMais);
        EXPECT_EQ(RemocaoSemJanela(args, s, e, c.listar), c.codigo);
        // Every refusal has to come before the first deletion, so the program is still there
        // whenever the code is 2.
        EXPECT_EQ(i.existe(QStringLiteral("Programas/Orvan Vivo")), !c.removido);
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.aviso))) << erro.toStdString();
        // The message must not mention the button on any row, as there is no window to press it
        // in.
        EXPECT_FALSE(erro.contains(QStringLiteral("[OK]"))) << erro.toStdString();
        if (c.removido) {
            EXPECT_TRUE(saida.contains(QStringLiteral("[ok] Apagando arquivo [Programas/Orvan Vivo]")));
            // The report's last line is followed by the error count, and nothing may be written
            // after that.
            EXPECT_TRUE(saida.endsWith(QStringLiteral("concluída **\nerros=0\n"))) << saida.toStdString();
        }
    }
}

} // namespace
