/*
 * Fixes what the two settings classes read and write, down to the bytes on disk. TIniFile puts a
 * change in the file at once and sees what other objects wrote there; TMemIniFile works on what it
 * read when constructed and saves only on UpdateFile. The tests therefore write through one object
 * and check through the raw bytes or through a second, freshly built object. Throughout, names are
 * matched whatever their letter case, the file is saved as Windows-1252 with CR LF, and a save
 * that fails leaves the previous file as it was.
 */
#include "platform/ini/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Opened without text mode, so line ends and encoding are compared exactly as stored. A missing
// file gives the same empty result as an empty one.
QByteArray conteudo(const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void grava(const QString& nome, const QByteArray& bytes) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// GoogleTest builds a new fixture object for every test, so each starts with an empty folder and
// the shared default name carries nothing over.
class Ini : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Only builds the path; the file exists once a test or an ini object writes it.
    QString nome(const char* n = "OrvanVizi.cnf") const { return dir.filePath(QString::fromUtf8(n)); }
};

} // namespace

TEST_F(Ini, AcentosSobrevivemEmDiscoComCrlfEWindows1252) {
    {
        TIniFile ini(nome());
        ASSERT_TRUE(
            ini.WriteString(QStringLiteral("Seção"), QStringLiteral("Descrição"), QStringLiteral("ç ã é õ – €")));
        ASSERT_TRUE(ini.WriteInteger(QStringLiteral("Seção"), QStringLiteral("N"), -42));
    }
    // The dash and the euro sign tell Windows-1252 from Latin-1: they are stored as 0x96 and 0x80,
    // codes that Latin-1 gives to control characters.
    EXPECT_EQ(conteudo(nome()),
              QByteArray("[Se\xE7\xE3o]\r\nDescri\xE7\xE3o=\xE7 \xE3 \xE9 \xF5 \x96 \x80\r\nN=-42\r\n"));
    // Matching without case must cover accented letters too: "SEÇÃO" has to find "Seção", which
    // folding A to Z alone would miss.
    TMemIniFile mem(nome());
    EXPECT_EQ(mem.ReadString(QStringLiteral("SEÇÃO"), QStringLiteral("descrição"), QString()),
              QStringLiteral("ç ã é õ – €"));
}

TEST_F(Ini, SecoesEChavesSemDistinguirCaixaEOrdemMantida) {
    TMemIniFile ini(nome());
    ini.WriteString(QStringLiteral("LayOut"), QStringLiteral("JDefV_T"), QStringLiteral("10"));
    ini.WriteString(QStringLiteral("OrvanVIZI"), QStringLiteral("CrVH"), QStringLiteral("1"));
    // Another spelling of a known section adds to it instead of opening a second one, and the
    // first spelling stays.
    ini.WriteString(QStringLiteral("layout"), QStringLiteral("JDefV_L"), QStringLiteral("20"));
    // Changes the value in its place: JDefV_T keeps its spelling and its position before JDefV_L,
    // and only 10 becomes 30.
    ini.WriteString(QStringLiteral("LAYOUT"), QStringLiteral("jdefv_t"), QStringLiteral("30"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("LayOut"), QStringLiteral("OrvanVIZI")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("lAyOuT")),
              (QStringList{QStringLiteral("JDefV_T"), QStringLiteral("JDefV_L")}));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("LayOut")),
              (QStringList{QStringLiteral("JDefV_T=30"), QStringLiteral("JDefV_L=20")}));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("orvanvizi"), QStringLiteral("CRVH")));
    // "CrV" is just the beginning of the existing "CrVH"; a key must match whole.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("orvanvizi"), QStringLiteral("CrV")));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("ORVANVIZI")));
    QStringList lista;
    ini.ReadSection(QStringLiteral("nada"), lista);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(Ini, ValoresTipadosComPadroes) {
    grava(nome(), "[S]\nTexto =  com espacos  \nInt=12\nHex=$FF\nHex2=0x10\nNeg=-7\nRuim=12a\nVazio=\n"
                  "Real=2,5\nRealPonto=1.25\nRealRuim=2,5,1\nLog=1\nLogZero=0\nLogTexto=True\nGrande=99999999999\n"
                  "Cor=$FFFFFFFF\n");
    TMemIniFile ini(nome());
    const QString s = QStringLiteral("s");
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("texto"), QString()), QStringLiteral("com espacos"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("falta"), QStringLiteral("padrão")), QStringLiteral("padrão"));
    // A key that is present with nothing after "=" gives an empty text; the default is for a
    // missing key.
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("vazio"), QStringLiteral("p")), QString());
    struct CasoInt {
        const char* chave;
        int esperado;
    };
    // The default 5 comes back for anything that is not wholly a number that fits: "12a", the
    // empty value, a missing key, and 99999999999, which is too large for 32 bits. $FFFFFFFF does
    // fit in 32 bits and, with every bit set, reads as the signed value -1.
    for (const CasoInt& c : {CasoInt{"Int", 12},
                             {"Hex", 255},
                             {"Hex2", 16},
                             {"Neg", -7},
                             {"Ruim", 5},
                             {"Vazio", 5},
                             {"Falta", 5},
                             {"Grande", 5},
                             {"Cor", -1}})
        EXPECT_EQ(ini.ReadInteger(s, QString::fromUtf8(c.chave), 5), c.esperado) << c.chave;
    // Comma and point both serve as the decimal separator when reading; two commas make the text
    // invalid and give the default.
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("Real"), 0), 2.5L);
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("RealPonto"), 0), 1.25L);
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("RealRuim"), 9), 9);
    EXPECT_EQ(ini.ReadFloat(s, QStringLiteral("Falta"), -1), -1);
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("Log"), false));
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("LogZero"), true));
    // "True" is not understood as a boolean: the two calls get their own defaults back, true and
    // then false. Only numbers count, as in the Log and LogZero lines.
    EXPECT_TRUE(ini.ReadBool(s, QStringLiteral("LogTexto"), true));
    EXPECT_FALSE(ini.ReadBool(s, QStringLiteral("LogTexto"), false));

    ini.WriteFloat(s, QStringLiteral("W"), 1234.5L);
    // A value with no exact decimal form is cut to fifteen digits, and floats are written with a
    // decimal comma.
    ini.WriteFloat(s, QStringLiteral("W2"), 1.0L / 3);
    ini.WriteBool(s, QStringLiteral("B"), true);
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("W"), QString()), QStringLiteral("1234,5"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("W2"), QString()), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("B"), QString()), QStringLiteral("1"));
}

TEST_F(Ini, ApagarSecaoEChaveEComentariosMantidos) {
    grava(nome(), "; configura\xE7\xE3o\r\n[A]\r\nx=1\r\n; nota\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
    TIniFile ini(nome());
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("a"), QStringLiteral("X")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4")));
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("b")));
    EXPECT_TRUE(ini.WriteString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v")));
    // The new key w goes after the last key of A, ahead of the blank line that closes the section,
    // and not at the end of the file. Removing x leaves the comment under it alone, erasing B
    // takes its header and its key, and the new section C comes last.
    EXPECT_EQ(conteudo(nome()),
              QByteArray("; configura\xE7\xE3o\r\n[A]\r\n; nota\r\ny=2\r\nw=4\r\n\r\n[C]\r\nk=v\r\n"));
    // Erasing what is not there is no failure and does not touch the file.
    EXPECT_TRUE(ini.EraseSection(QStringLiteral("nada")));
    EXPECT_TRUE(ini.DeleteKey(QStringLiteral("A"), QStringLiteral("nada")));
}

// Settings files come back edited on other systems: CR LF, LF or CR alone end the lines, and an editor may put a
// UTF-8 byte-order mark before UTF-8 text. Each form reads every section and key, and the first write keeps them
// all, in the file's one form (Windows-1252, CR LF), with no section added a second time.
TEST_F(Ini, FinaisDeLinhaEMarcaUtf8LidosEMantidosNaGravacao) {
    const QString texto =
        QStringLiteral("; notas\n[KRQ_recentes]\nBD1=Lotes\nBD2=Área útil\n\n[Instalação]\nMarca=m1\n");
    // Builds one form of the same text. Latin-1 can stand for Windows-1252 here because the
    // accented letters used have the same codes in both.
    const auto forma = [&](const char* fim, bool utf8) {
        QString t = texto;
        t.replace(u'\n', QString::fromLatin1(fim));
        return utf8 ? "\xEF\xBB\xBF" + t.toUtf8() : t.toLatin1();
    };
    // In the mixed form, "\r\r\n" is a CR followed by a CR LF, so it ends the BD2 line and adds
    // one blank line, like the other forms. Its last line has no line end at all.
    const struct {
        const char* nome;
        QByteArray bytes;
    } casos[] = {
        {"CR LF", forma("\r\n", false)},
        {"LF", forma("\n", false)},
        {"CR", forma("\r", false)},
        {"misturados",
         QByteArray("; notas\r[KRQ_recentes]\nBD1=Lotes\r\nBD2=\xC1rea \xFAtil\r\r\n[Instala\xE7\xE3o]\nMarca=m1")},
        {"marca UTF-8, CR LF", forma("\r\n", true)},
        {"marca UTF-8, CR", forma("\r", true)},
    };
    // One result for all six inputs: BD3 joins its section before the blank line, the byte-order
    // mark is gone, and the last line has its CR LF even where the input had none.
    const QByteArray gravado("; notas\r\n[KRQ_recentes]\r\nBD1=Lotes\r\nBD2=\xC1rea \xFAtil\r\nBD3=Casas\r\n\r\n"
                             "[Instala\xE7\xE3o]\r\nMarca=m1\r\n");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        grava(nome(), c.bytes);
        // Reads before anything is written, so a wrong reading shows up here apart from a wrong
        // save.
        const TMemIniFile lido(nome());
        EXPECT_EQ(lido.ReadSections(), (QStringList{QStringLiteral("KRQ_recentes"), QStringLiteral("Instalação")}));
        EXPECT_EQ(lido.ReadString(QStringLiteral("KRQ_recentes"), QStringLiteral("BD2"), QString()),
                  QStringLiteral("Área útil"));
        EXPECT_EQ(lido.ReadString(QStringLiteral("Instalação"), QStringLiteral("Marca"), QString()),
                  QStringLiteral("m1"));
        TIniFile ini(nome());
        ASSERT_TRUE(ini.WriteString(QStringLiteral("KRQ_recentes"), QStringLiteral("BD3"), QStringLiteral("Casas")));
        EXPECT_EQ(conteudo(nome()), gravado);
    }
}

TEST_F(Ini, TIniFileVeAlteracoesDeOutroProgramaTMemIniFileSoAoGravar) {
    TIniFile a(nome());
    TIniFile b(nome());
    // Built while the file does not exist yet, so it holds no sections.
    TMemIniFile mem(nome());
    a.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(b.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("1"));
    // The default comes back: the value is on disk by now, but mem does not look there again.
    EXPECT_EQ(mem.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("-")), QStringLiteral("-"));
    mem.WriteString(QStringLiteral("S"), QStringLiteral("m"), QStringLiteral("2"));
    EXPECT_FALSE(b.ValueExists(QStringLiteral("S"), QStringLiteral("m")));
    ASSERT_TRUE(mem.UpdateFile());
    EXPECT_EQ(b.ReadString(QStringLiteral("S"), QStringLiteral("m"), QString()), QStringLiteral("2"));
}

// A value written again as the file holds it leaves the file alone (the same file, not a copy put in its place);
// any change to it rewrites the file.
TEST_F(Ini, ValorIgualAoDoArquivoNaoRegravaOArquivo) {
    TIniFile ini(nome());
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Item"), QStringLiteral("XISI"), QStringLiteral("1")));
    // The rows build on one another, since they all write to the same file: "0" counts as a change
    // only because the rows before it left "1".
    const struct {
        const char* nome;
        const char* chave;
        const char* valor;
        bool regrava;
    } casos[] = {
        {"o mesmo valor", "XISI", "1", false},
        {"a chave com outra caixa", "xisi", "1", false},
        {"outro valor", "XISI", "0", true},
        {"uma chave nova", "Titulo", "Resumo", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray antes = conteudo(nome());
        // A rewrite puts a new file in the place of the old one, and as both exist for a moment
        // they cannot share an inode number. The inode thus shows a rewrite even where the content
        // would come out equal.
        struct stat s1 {};
        ASSERT_EQ(::stat(QFile::encodeName(nome()).constData(), &s1), 0);
        ASSERT_TRUE(ini.WriteString(QStringLiteral("Item"), QString::fromUtf8(c.chave), QString::fromUtf8(c.valor)));
        struct stat s2 {};
        ASSERT_EQ(::stat(QFile::encodeName(nome()).constData(), &s2), 0);
        EXPECT_EQ(s1.st_ino != s2.st_ino, c.regrava) << "the file replaced";
        EXPECT_EQ(conteudo(nome()) != antes, c.regrava);
    }
}

// What one object reads after each of its writes is what a fresh reading of the file gives, for the texts that the
// file cannot keep as they were written too: spaces at the ends of a value, a line break, "=" in a key, "]" in a
// section's name, a key read as a section or a comment, a character outside Windows-1252, a file read as UTF-8.
TEST_F(Ini, LeituraDepoisDeCadaGravacaoEAdoArquivo) {
    // Run in order on one object, so each row meets what the earlier ones left. The line-break
    // value would, written raw, start a section T with a key b inside it; the last row checks that
    // an ordinary write still works after all the odd ones.
    const struct {
        const char* nome;
        const char* secao;
        const char* chave;
        const char* valor;
    } casos[] = {
        {"um valor novo", "S", "k", "1"},
        {"o mesmo valor", "S", "K", "1"},
        {"espaços nas pontas", "S", "k", "  dois  "},
        {"quebra de linha", "S", "m", "a\r\n[T]\nb=c"},
        {"igual na chave", "S", "a=b", "v"},
        {"chave que abre uma seção", "S", "[U", "v"},
        {"chave de comentário", "S", ";c", "v"},
        {"chave vazia", "S", " ", "v"},
        {"colchete na seção", "A]B", "k", "v"},
        {"fora do Windows-1252", "Seção", "Descrição", "\xC4\x85 \xF0\x9F\x98\x80"},
        {"depois de tudo", "S", "k", "3"},
    };
    // Compares the long-lived object with one built now from the file. The sections are compared
    // first, as the loop then goes through the file's list only.
    const auto confere = [this](const TIniFile& ini) {
        const TMemIniFile arquivo(nome());
        ASSERT_EQ(ini.ReadSections(), arquivo.ReadSections());
        for (const QString& s : arquivo.ReadSections())
            EXPECT_EQ(ini.ReadSectionValues(s), arquivo.ReadSectionValues(s)) << s.toStdString();
    };
    for (const bool utf8 : {false, true}) {
        // The literal is split after \xAD because a hex escape takes in every hex digit that
        // follows, and the "c" of "cio" is one. The value of x is a letter that Windows-1252
        // lacks, so after the first write the object must not go on answering with the text it
        // read from UTF-8.
        grava(nome(), utf8 ? QByteArray("\xEF\xBB\xBF[In\xC3\xAD"
                                        "cio]\r\nx=\xC4\x85\r\n")
                           : QByteArray());
        TIniFile ini(nome());
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + (utf8 ? ", UTF-8" : ""));
            // The write reports success even for a text that the file cannot keep as given.
            ASSERT_TRUE(
                ini.WriteString(QString::fromUtf8(c.secao), QString::fromUtf8(c.chave), QString::fromUtf8(c.valor)));
            confere(ini);
        }
    }
}

TEST_F(Ini, NomeDoArquivoSemDistinguirCaixa) {
    grava(dir.filePath(QStringLiteral("Bdados.Ini")), "[Diretorios]\r\nDados=/x/\r\n");
    TIniFile ini(dir.filePath(QStringLiteral("BDADOS.INI")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Diretorios"), QStringLiteral("Dados"), QString()), QStringLiteral("/x/"));
    // Goes into the existing Bdados.Ini; a second file under the name asked for would split the
    // settings on a system that tells letter case apart.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Diretorios"), QStringLiteral("Backup"), QStringLiteral("/y/")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("BDADOS.INI"))));
    EXPECT_TRUE(conteudo(dir.filePath(QStringLiteral("Bdados.Ini"))).contains("Backup=/y/"));
}

TEST_F(Ini, FalhaAoGravarDeixaOArquivoAnteriorIntacto) {
    const QByteArray antigo("[S]\r\nk=antigo\r\n");
    grava(nome(), antigo);
    TMemIniFile ini(nome());
    ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString(4000, u'x'));
    // A file-size limit makes the write of the temporary file fail half-way, even for the superuser.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    // Only the soft limit is lowered, so it can be raised again without privileges; 4000
    // characters do not fit in the 1000 bytes allowed.
    rlimit limite = antes;
    limite.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool gravou = ini.UpdateFile();
    // Lifted before the checks, so that nothing they or GoogleTest write is cut off by it.
    setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(gravou);
    EXPECT_EQ(conteudo(nome()), antigo);
    // The unfinished temporary file must be gone too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("OrvanVizi.cnf")});
    // Written key by key, the value that did not reach the disk is not read back either.
    TIniFile direto(nome());
    // Reading first makes the object hold the old value, so the check after the failed write can
    // tell whether it kept the new one in memory.
    ASSERT_EQ(direto.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("antigo"));
    setrlimit(RLIMIT_FSIZE, &limite);
    const bool gravouDireto = direto.WriteString(QStringLiteral("S"), QStringLiteral("k"), QString(4000, u'y'));
    setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(gravouDireto);
    EXPECT_EQ(conteudo(nome()), antigo);
    EXPECT_EQ(direto.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("antigo"));
    // A folder that does not exist cannot take the file either.
    TIniFile semPasta(dir.filePath(QStringLiteral("nao/existe.ini")));
    EXPECT_FALSE(semPasta.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    // The value that could not be saved is not remembered, so the default comes back.
    EXPECT_EQ(semPasta.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("p")), QStringLiteral("p"));
}
