/*
 * Checks the reader of update packages, from the name and index of a package to the files it
 * replaces in a program folder. Most tests build a valid package with monta, which also returns
 * the positions of its fields, damage chosen bytes, and extract it through one tUpdateFileSystem.
 * They expect an exact error code and a destination that is unchanged, because extraction either
 * replaces everything or puts everything back. Error codes pair a cause with an entry number
 * counted from 1, or with 0 when no entry is named. The last test covers the lookup of a digest in
 * a sha256sum list.
 */
#include "base/core/ManifestoDaInstalacao.h"
#include "updates/core/QVI_UpdateFileControl.h"
#include "updates/tests/PacoteDeTeste.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include "tests/tools/ImprimeQt.h"

#include <gtest/gtest.h>

using namespace pacote_teste;

namespace {

const QString kModulo = QStringLiteral("Orvan Vivo");

// The three entries differ on purpose: the first and third are compressed and the second is stored
// as it is, with a backslash in its name. The third inflates to 70003 bytes and comes last, so its
// compressed data ends where the package ends; the damage tests rely on that.
QList<Entrada> tresEntradas() {
    return {{QStringLiteral("Orvan Vivo"), QByteArray("programa novo\x01\x02", 15), true},
            {QStringLiteral("Normas\\Padrao.NRI"), QByteArray("tabela nova"), false},
            {QStringLiteral("LEIAME.txt"), QByteArray(70000, 'x') + "fim", true}};
}

// Every file below a folder, relative to it, with its contents.
QMap<QString, QByteArray> arvore(const QString& pasta) {
    // The map is sorted by name, so two trees compare equal whatever order the disk lists them in.
    // Folders are not recorded, and linked folders are not entered; a test that cares about either
    // has to check it separately.
    QMap<QString, QByteArray> m;
    QDirIterator it(pasta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        m.insert(QDir(pasta).relativeFilePath(f), le(f));
    }
    return m;
}

// The package lies beside the destination, not in it, so arvore(destino) sees only what was
// installed. destino ends in a slash because names are appended to it directly. The reader is kept
// for the whole test, so settings such as NomeDoModulo, Parar and LimiteDeExpansao last from one
// extraction to the next.
class Pacotes : public ::testing::Test {
protected:
    QTemporaryDir raiz;
    QString destino, arquivo;
    tUpdateFileSystem leitor;
    QList<int32_t> erros;

    void SetUp() override {
        destino = raiz.path() + QStringLiteral("/Programas/");
        QDir().mkpath(destino);
        arquivo = raiz.path() + QStringLiteral("/pacote.OPA");
        leitor.NomeDoModulo = kModulo;
        // Collects each code the reader announces, so a test can tell an announced error from one
        // that is only returned.
        leitor.OnErro = [this](int32_t e) { erros.append(e); };
    }
    void instalaAntigos() {
        grava(destino + QStringLiteral("Orvan Vivo"), "programa antigo");
        // Only the owner may run the old program; the new file has to take over a mode that
        // differs from the usual one.
        QFile::setPermissions(destino + QStringLiteral("Orvan Vivo"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(destino + QStringLiteral("Normas"));
        grava(destino + QStringLiteral("Normas/Padrao.NRI"), "tabela antiga");
    }
    int32_t extrai(const QByteArray& bytes) {
        grava(arquivo, bytes);
        return leitor.ExtraiPacote(arquivo, destino);
    }
};

// The prefix comes from a case-sensitive search in the name, and the three numbers take three
// digits each: 1, 1, 12 give 001001012. The NRMs_ name is built differently, since 1 and 7 give
// 107 and the 99 is not used. An empty result means no package name exists, either because no
// prefix matches or because a number such as 1000 does not fit three digits.
TEST(NomeDoPacote, EscolheOPrefixoPeloNome) {
    struct Caso {
        const char* nome;
        int maior, menor, compilacao;
        const char* esperado;
    } casos[] = {
        {"Orvan Vivo.exe", 1, 1, 12, "AtualizaOrvan_001001012.OPA"},
        {"K.R.Q. Vivo", 2, 0, 3, "AtualizaKRQ_002000003.OPA"},
        {"Q.L.M. Vivo", 1, 1, 5, "AtualizaQLM_001001005.OPA"},
        {"AtualizaEXEs_001001005.OPA", 1, 1, 5, "AtualizaEXEs_001001005.OPA"},
        {"AtualizaNRMs_", 1, 7, 99, "AtualizaNRMs_107.OPA"},
        // The later test wins.
        {"Orvan Vivo AtualizaEXEs_", 1, 1, 5, "AtualizaEXEs_001001005.OPA"},
        {"orvan vivo", 1, 1, 5, ""},
        {"Planilha.Qv3", 1, 1, 5, ""},
        {"Orvan Vivo", 1000, 1, 5, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(tUpdateFileSystem::NomeDoPacote(QString::fromUtf8(c.nome), c.maior, c.menor, c.compilacao),
                  QString::fromUtf8(c.esperado));
    }
}

// An accepted name comes back with its backslashes turned into slashes; a refused one comes back
// empty.
TEST(NomeDeEntrada, SoCaminhosAbaixoDoDestino) {
    EXPECT_EQ(NomeDeEntradaSeguro(QStringLiteral("Normas\\Padrao.NRI")), QStringLiteral("Normas/Padrao.NRI"));
    EXPECT_EQ(NomeDeEntradaSeguro(QStringLiteral("Orvan Vivo")), QStringLiteral("Orvan Vivo"));
    // The refused names climb out of the destination, start at a root or a drive, or hold an empty
    // part, a single dot, a trailing slash or a line break. Backslash forms are listed too,
    // because they become slashes and would climb or start at a root just the same.
    for (const char* n : {"", "..", "../fora", "a/../../fora", "..\\fora", "/etc/passwd", "\\fora", "C:fora",
                          "c:\\fora", "a//b", "a/./b", "a/", "a\nb"}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(NomeDeEntradaSeguro(QString::fromUtf8(n)).isEmpty());
    }
}

TEST_F(Pacotes, IndiceDeUmPacoteValido) {
    grava(arquivo, monta(tresEntradas(), kModulo, 1, 1, 12).bytes);
    // Zero means success. The test stops here otherwise, as the names, flags and version below are
    // filled in by this call.
    ASSERT_EQ(leitor.LeIndiceDoPacote(arquivo), 0);
    EXPECT_EQ(leitor.NumeroDeEntradas(), 3);
    EXPECT_EQ(leitor.NomesDasEntradas(), QStringList({"Orvan Vivo", "Normas/Padrao.NRI", "LEIAME.txt"}));
    EXPECT_TRUE(leitor.EntradaComprimida(0));
    EXPECT_FALSE(leitor.EntradaComprimida(1));
    EXPECT_EQ(leitor.Maior, 1);
    EXPECT_EQ(leitor.Menor, 1);
    EXPECT_EQ(leitor.Compilacao, 12);
    EXPECT_TRUE(erros.isEmpty());
}

// The program folder of an installation: its record learns each file the update wrote with its new digest, under
// the class it had (a template replaced stays a template, which the removal takes while it is as written); a file
// new to it is listed as a program or a template by whether it runs. A failed update changes nothing.
TEST_F(Pacotes, ManifestoDaInstalacaoLevaOQueFoiGravado) {
    instalaAntigos();
    QString erro;
    // The record belongs to the folder above Programas, so its paths start with "Programas/" while
    // the reader is given only the program folder.
    ASSERT_TRUE(IniciaManifesto(raiz.path(), "1.1.11.0", erro));
    // Taken before the update, because the file it describes is about to be replaced.
    const QString antigo = ResumoSHA256DoArquivo(destino + "Orvan Vivo");
    ASSERT_TRUE(
        AcrescentaAoManifesto(raiz.path(), {ClasseDoManifesto::Programa, antigo, "Programas/Orvan Vivo"}, erro));
    // The record spells the file padrao.nri while the disk has Padrao.NRI. The update must find
    // this item without regard to case and keep the spelling of the record, not add a second item.
    ASSERT_TRUE(AcrescentaAoManifesto(raiz.path(),
                                      {ClasseDoManifesto::Modelo, ResumoSHA256DoArquivo(destino + "Normas/Padrao.NRI"),
                                       "Programas/Normas/padrao.nri"},
                                      erro));
    const QByteArray manifestoAntes = le(CaminhoDoManifesto(raiz.path()));
    Pacote danificado = monta(tresEntradas(), kModulo, 1, 1, 12);
    // Cuts the end of the last entry's data, so the failure comes from the third entry while the
    // first two are intact.
    danificado.bytes.chop(5);
    EXPECT_NE(extrai(danificado.bytes), 0);
    EXPECT_EQ(le(CaminhoDoManifesto(raiz.path())), manifestoAntes);

    ASSERT_EQ(extrai(monta(tresEntradas(), kModulo, 1, 1, 12).bytes), 0);
    ManifestoDaInstalacao m;
    ASSERT_TRUE(LeManifesto(raiz.path(), m, erro)) << erro.toStdString();
    QStringList itens;
    for (const ItemDoManifesto& i : m.itens) itens << NomeDaClasse(i.classe) + " " + i.caminho + " " + i.sha256;
    // The two known files keep their class and their place in the list. LEIAME.txt is new and does
    // not run, so it is added at the end as a template.
    EXPECT_EQ(itens,
              QStringList({"programa Programas/Orvan Vivo " + ResumoSHA256DoArquivo(destino + "Orvan Vivo"),
                           "modelo Programas/Normas/padrao.nri " + ResumoSHA256DoArquivo(destino + "Normas/Padrao.NRI"),
                           "modelo Programas/LEIAME.txt " + ResumoSHA256DoArquivo(destino + "LEIAME.txt")}));
    EXPECT_NE(ResumoSHA256DoArquivo(destino + "Orvan Vivo"), antigo);
}

TEST_F(Pacotes, ArquivoInexistenteDaUmSemAvisar) {
    // A package that is not there gives a code like any other failure, but OnErro is not called
    // for it.
    EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), ErroComposto(epPacoteInexistente, 0));
    EXPECT_EQ(leitor.ExtraiPacote(arquivo, destino), ErroComposto(epPacoteInexistente, 0));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Pacotes, AssinaturaDiferenteEmQualquerByte) {
    const QByteArray bom = monta(tresEntradas(), kModulo, 1, 1, 12).bytes;
    for (int i = 0; i < TamanhoDaAssinaturaDoPacote; ++i) {
        SCOPED_TRACE(i);
        QByteArray b = bom;
        // Flipping one bit guarantees that the byte differs from the right one, whatever its
        // value.
        b[i] = char(b[i] ^ 0x20);
        grava(arquivo, b);
        EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), ErroComposto(epAssinatura, 0));
    }
    // One announcement for each failed read, neither missing nor repeated.
    EXPECT_EQ(erros.size(), TamanhoDaAssinaturaDoPacote);
    EXPECT_EQ(erros.last(), ErroComposto(epAssinatura, 0));
}

// The name block inside the package must agree with the module the reader was given and with the
// version in the header: for Orvan Vivo at 1, 1, 12 that is AtualizaOrvan_001001012.OPA. Each case
// breaks one side of this agreement.
TEST_F(Pacotes, NomeDoPacoteQueNaoConfere) {
    struct Caso {
        const char* modulo;
        QByteArray bytes;
    } casos[] = {
        // Built for another program.
        {"Orvan Vivo", monta(tresEntradas(), QStringLiteral("K.R.Q. Vivo"), 1, 1, 12).bytes},
        // Its name block names another version than its header.
        {"Orvan Vivo", monta(tresEntradas(), kModulo, 1, 1, 12, QStringLiteral("AtualizaOrvan_001001011.OPA")).bytes},
        // A module the reader was not told about.
        {"", monta(tresEntradas(), kModulo, 1, 1, 12).bytes},
    };
    for (const Caso& c : casos) {
        leitor.NomeDoModulo = QString::fromUtf8(c.modulo);
        grava(arquivo, c.bytes);
        EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), ErroComposto(epNomeDoPacote, 0));
    }
}

// A count of zero has its own code; a count that is negative or larger than the file could hold is
// a failure to read the count. The value 0x80000000 becomes the lowest negative int32.
TEST_F(Pacotes, ContagensImpossiveis) {
    Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    struct Caso {
        int32_t n;
        int32_t esperado;
    } casos[] = {
        {0, ErroComposto(epSemEntradas, 0)},
        {0x7FFFFFFF, ErroComposto(epLeituraNumeroDeEntradas, 0)},
        {-1, ErroComposto(epLeituraNumeroDeEntradas, 0)},
        {int32_t(0x80000000), ErroComposto(epLeituraNumeroDeEntradas, 0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        QByteArray b = p.bytes;
        QByteArray n;
        int32(n, c.n);
        // Four bytes replace four, so nothing after the count moves and the count is the only
        // damage.
        b.replace(p.posContagem, 4, n);
        grava(arquivo, b);
        EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), c.esperado);
        // A refused count must not remain in the reader, or a caller would go on to ask for
        // entries that do not exist.
        EXPECT_EQ(leitor.NumeroDeEntradas(), 0);
    }
}

// The length of the first entry's name follows the count directly, hence posContagem + 4. The
// offsets are four bytes each, so posDeslocamentos + 4 belongs to entry 2 and + 8 to entry 3. Both
// huge and negative values are tried, as either could lead a read outside the file.
TEST_F(Pacotes, ComprimentosEDeslocamentosForaDoArquivo) {
    const Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    struct Caso {
        const char* nome;
        qsizetype pos;
        int32_t valor;
        int32_t esperado;
    } casos[] = {
        {"bloco de nome enorme", p.posNome, 0x7FFFFFFF, ErroComposto(epLeituraNome, 0)},
        {"bloco de nome negativo", p.posNome, -5, ErroComposto(epLeituraNome, 0)},
        {"nome da entrada 1 enorme", p.posContagem + 4, 0x7FFFFFF0, ErroComposto(epLeituraNomeDaEntrada, 1)},
        {"nome da entrada 1 negativo", p.posContagem + 4, -1, ErroComposto(epLeituraNomeDaEntrada, 1)},
        {"deslocamento 2 além do fim", p.posDeslocamentos + 4, 0x7FFFFFFF, ErroComposto(epLeituraCabecalho, 2)},
        {"deslocamento 3 negativo", p.posDeslocamentos + 8, -1024, ErroComposto(epLeituraCabecalho, 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray b = p.bytes, v;
        int32(v, c.valor);
        b.replace(c.pos, 4, v);
        grava(arquivo, b);
        EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), c.esperado);
    }
    // A data size beyond the end is found when the entry is read, before anything is written.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QByteArray b = p.bytes, v;
        int32(v, 0x7FFFFFFF);
        // posDados points at the four-byte size of an entry; the data itself starts four bytes
        // later.
        b.replace(p.posDados[i], 4, v);
        EXPECT_EQ(extrai(b), ErroComposto(epLeituraDados, i + 1));
        EXPECT_TRUE(arvore(destino).isEmpty());
    }
}

TEST_F(Pacotes, CortadoEmQualquerPontoNadaEscreve) {
    instalaAntigos();
    const QMap<QString, QByteArray> antes = arvore(destino);
    const Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    // Tries every length up to 1200 bytes, where a cut falls among many small fields, and then
    // every 97th to keep the test short. The full length is never reached, so each extraction has
    // to fail.
    for (qsizetype corte = 0; corte < p.bytes.size(); corte += (corte < 1200 ? 1 : 97)) {
        SCOPED_TRACE(corte);
        const int32_t r = extrai(p.bytes.left(corte));
        // Stops at the first failure, since the following cuts would start from a folder that is
        // already changed.
        ASSERT_NE(r, 0);
        ASSERT_EQ(arvore(destino), antes);
    }
    // Cut inside an entry: the next entry's header is missing from the index; in the last entry, its size or
    // its data cannot be read. The entry's number is given, nothing replaced.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const bool ultima = i == 2;
        // Ten bytes past posDados lies beyond the four-byte size and inside the data, while two
        // bytes past it splits the size itself. Cutting entry 1 at either place takes away the
        // header of entry 2, so the code names entry 2; after entry 3 there is no next header, and
        // the size or the data is reported instead.
        EXPECT_EQ(extrai(p.bytes.left(p.posDados[i] + 10)),
                  ultima ? ErroComposto(epLeituraDados, 3) : ErroComposto(epLeituraCabecalho, i + 2));
        EXPECT_EQ(extrai(p.bytes.left(p.posDados[i] + 2)),
                  ultima ? ErroComposto(epLeituraTamanho, 3) : ErroComposto(epLeituraCabecalho, i + 2));
        EXPECT_EQ(extrai(p.bytes.left(p.posEntradas[i] + 100)), ErroComposto(epLeituraCabecalho, i + 1));
        EXPECT_EQ(arvore(destino), antes);
    }
}

// The entries fill the package exactly after its index. A size or an offset that leaves a gap, an overlap or bytes
// after the last entry was damaged (a size read as 0 would install an empty file): the package is refused, naming the
// entry whose end does not meet what follows, and nothing installed changes.
TEST_F(Pacotes, EntradasPreenchemOPacoteExatamente) {
    instalaAntigos();
    const QMap<QString, QByteArray> antes = arvore(destino);
    const Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    // Takes the package by value, so each case starts from the undamaged bytes.
    const auto comInt = [&](QByteArray b, qsizetype pos, int32_t v) {
        QByteArray x;
        int32(x, v);
        return b.replace(pos, 4, x);
    };
    // Five bytes between the index and the first entry, every offset moved past them.
    QByteArray lacunaInicial = p.bytes;
    // The offsets count from the start of the file, so each one is raised by the five bytes
    // inserted. The package then agrees with itself except for the gap before entry 1.
    lacunaInicial.insert(p.posEntradas[0], "     ");
    for (int i = 0; i < 3; ++i)
        lacunaInicial = comInt(lacunaInicial, p.posDeslocamentos + 4 * i, int32_t(p.posEntradas[i] + 5));
    // The last entry, compressed, with no data at all.
    const QByteArray comprimidaVazia = comInt(p.bytes.left(p.posDados[2] + 4), p.posDados[2], 0);
    // A case is named after the entry whose end is wrong, not the one whose field was changed:
    // moving entry 3 onto entry 2 is reported for entry 2. For the size that stops short, the true
    // value is the package size minus posDados[2] minus 4, so subtracting 5 leaves one byte over.
    const struct {
        const char* nome;
        QByteArray bytes;
        int32_t esperado;
    } casos[] = {
        {"tamanho 0 deixando uma lacuna", comInt(p.bytes, p.posDados[1], 0), ErroComposto(epLeituraTamanho, 2)},
        {"bytes inseridos no cabeçalho de uma entrada", QByteArray(p.bytes).insert(p.posEntradas[1] + 100, "sete by"),
         ErroComposto(epLeituraTamanho, 2)},
        {"bytes depois da última entrada", p.bytes + "a mais", ErroComposto(epLeituraTamanho, 3)},
        {"tamanho que não chega ao fim", comInt(p.bytes, p.posDados[2], int32_t(p.bytes.size() - p.posDados[2] - 5)),
         ErroComposto(epLeituraTamanho, 3)},
        {"lacuna antes da primeira entrada", lacunaInicial, ErroComposto(epLeituraCabecalho, 1)},
        {"duas entradas no mesmo lugar", comInt(p.bytes, p.posDeslocamentos + 8, int32_t(p.posEntradas[1])),
         ErroComposto(epLeituraTamanho, 2)},
        {"entrada comprimida sem dados", comprimidaVazia, ErroComposto(epExpansao, 3)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(extrai(c.bytes), c.esperado);
        EXPECT_EQ(arvore(destino), antes);
        EXPECT_TRUE(leitor.ArquivosSubstituidos.isEmpty());
        // Reading the index alone gives the same code, so such a package is refused before
        // extraction begins.
        EXPECT_EQ(leitor.LeIndiceDoPacote(arquivo), c.esperado);
    }
}

TEST_F(Pacotes, NomesHostisSaoRecusados) {
    for (const char* hostil : {"../fora.txt", "..\\fora.txt", "/tmp/fora.txt", "C:\\fora.txt", "sub/../../fora.txt"}) {
        SCOPED_TRACE(hostil);
        QList<Entrada> e = tresEntradas();
        // Only the second entry is hostile, so the code must name entry 2, and the valid first
        // entry must not have been written.
        e[1].nome = QString::fromUtf8(hostil);
        EXPECT_EQ(extrai(monta(e, kModulo, 1, 1, 12).bytes), ErroComposto(epLeituraNomeDaEntrada, 2));
        EXPECT_TRUE(arvore(destino).isEmpty());
        // From Programas, a name such as ../fora.txt would land exactly here.
        EXPECT_FALSE(QFileInfo::exists(raiz.path() + QStringLiteral("/fora.txt")));
    }
    // Two entries for one file (names match without regard to case).
    QList<Entrada> e = tresEntradas();
    // Clashes with entry 1; the later of the two is the one reported.
    e[2].nome = QStringLiteral("orvan vivo");
    EXPECT_EQ(extrai(monta(e, kModulo, 1, 1, 12).bytes), ErroComposto(epLeituraNomeDaEntrada, 3));
}

TEST_F(Pacotes, ExtraiSubstituindoEApagandoAsCopias) {
    instalaAntigos();
    // A file the package does not mention has to survive the update.
    grava(destino + QStringLiteral("outro.cnf"), "fica");
    QStringList etapas;
    leitor.OnProgresso = [&](const QStringList& n, int i, int etapa) {
        etapas << n[i] + QLatin1Char(':') + QString::number(etapa);
    };
    // The entry names another case of the existing folder's name: the existing one is replaced.
    QList<Entrada> e = tresEntradas();
    e[1].nome = QStringLiteral("normas\\padrao.nri");
    ASSERT_EQ(extrai(monta(e, kModulo, 1, 1, 12).bytes), 0);

    const QMap<QString, QByteArray> depois = arvore(destino);
    // The file keeps the spelling Normas/Padrao.NRI that it had on disk, and no TMP file is left.
    EXPECT_EQ(depois.keys(), QStringList({"LEIAME.txt", "Normas/Padrao.NRI", "Orvan Vivo", "outro.cnf"}));
    EXPECT_EQ(depois["Orvan Vivo"], e[0].conteudo);
    EXPECT_EQ(depois["Normas/Padrao.NRI"], e[1].conteudo);
    EXPECT_EQ(depois["LEIAME.txt"], e[2].conteudo);
    EXPECT_TRUE(QFileInfo(destino + QStringLiteral("Orvan Vivo")).isExecutable());
    // The previous files were set aside under "TMP" names in their own folders and deleted at the end.
    ASSERT_EQ(leitor.CopiasSalvas.size(), 2);
    EXPECT_EQ(leitor.ArquivosSubstituidos, QStringList({destino + "Orvan Vivo", destino + "Normas/Padrao.NRI"}));
    EXPECT_TRUE(QFileInfo(leitor.CopiasSalvas[0]).fileName().startsWith(QLatin1String("TMP")));
    EXPECT_EQ(QFileInfo(leitor.CopiasSalvas[1]).absolutePath() + "/", destino + "Normas/");
    // Every entry is read and converted before any is written.
    EXPECT_EQ(etapas, QStringList({"Orvan Vivo:0", "Orvan Vivo:2", "normas/padrao.nri:0", "normas/padrao.nri:2",
                                   "LEIAME.txt:0", "LEIAME.txt:2", "Orvan Vivo:3", "Orvan Vivo:5",
                                   "normas/padrao.nri:3", "normas/padrao.nri:5", "LEIAME.txt:3", "LEIAME.txt:5"}));
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Pacotes, DadosComprimidosDanificados) {
    instalaAntigos();
    const QMap<QString, QByteArray> antes = arvore(destino);
    const Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    // First byte of the third entry's gzip stream, just after its size.
    const qsizetype dados = p.posDados[2] + 4;
    struct Caso {
        const char* nome;
        qsizetype pos;
    } casos[] = {
        {"cabeçalho gzip", dados + 1},
        {"corpo", dados + 12},
        {"CRC", p.bytes.size() - 6},
        {"tamanho", p.bytes.size() - 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray b = p.bytes;
        b[c.pos] = char(b[c.pos] ^ 0x55);
        EXPECT_EQ(extrai(b), ErroComposto(epExpansao, 3));
        EXPECT_EQ(arvore(destino), antes);
    }
    // An entry that inflates beyond the limit is refused.
    leitor.LimiteDeExpansao = 60000;
    EXPECT_EQ(extrai(p.bytes), ErroComposto(epExpansao, 3));
    EXPECT_EQ(arvore(destino), antes);
}

TEST_F(Pacotes, FalhaAoSubstituirDevolveTodosOsAntigos) {
    instalaAntigos();
    // The third target is a folder: it cannot be replaced by a file, after the first two were.
    QDir().mkpath(destino + QStringLiteral("LEIAME.txt"));
    const QMap<QString, QByteArray> antes = arvore(destino);
    EXPECT_EQ(extrai(monta(tresEntradas(), kModulo, 1, 1, 12).bytes), ErroComposto(epGravacao, 3));
    EXPECT_EQ(arvore(destino), antes);
    // Checked apart from the tree comparison, which does not list folders.
    EXPECT_TRUE(QFileInfo(destino + QStringLiteral("LEIAME.txt")).isDir());
    // The copies were moved back to their places, so none remains for a later call to restore or
    // delete.
    EXPECT_TRUE(leitor.CopiasSalvas.isEmpty());
    EXPECT_EQ(erros, QList<int32_t>({ErroComposto(epGravacao, 3)}));
}

TEST_F(Pacotes, NaoEscreveAtravesDeLigacoes) {
    instalaAntigos();
    const QString fora = raiz.path() + QStringLiteral("/fora/");
    QDir().mkpath(fora);
    grava(fora + QStringLiteral("alvo.txt"), "de outro");
    // Clears the name Normas so that the first case can put a link there.
    QDir(destino + QStringLiteral("Normas")).removeRecursively();
    struct Caso {
        const char* nome;
        QString ligacao; // in the destination
        QString aponta;  // outside it
        // Number of the entry whose path meets the link, and so the one the error must name.
        int item;
    } casos[] = {
        {"pasta ligada para fora", destino + "Normas", fora, 2},
        {"arquivo ligado para fora", destino + "LEIAME.txt", fora + "alvo.txt", 3},
        {"ligação para um arquivo que não existe", destino + "LEIAME.txt", fora + "novo.txt", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(QFile::link(c.aponta, c.ligacao));
        // The folder outside is compared as well: a write through the link would show there,
        // including a novo.txt created through the link that points to nothing.
        const QMap<QString, QByteArray> antesFora = arvore(fora);
        const QMap<QString, QByteArray> antes = arvore(destino);
        EXPECT_EQ(extrai(monta(tresEntradas(), kModulo, 1, 1, 12).bytes), ErroComposto(epGravacao, c.item));
        EXPECT_EQ(arvore(fora), antesFora);
        EXPECT_EQ(arvore(destino), antes);
        // Replacing the link by a plain file would also avoid writing outside, but the link has to
        // stay as it was.
        EXPECT_TRUE(QFileInfo(c.ligacao).isSymLink());
        // Removes the link and not its target, and frees the name for the next case.
        QFile::remove(c.ligacao);
    }
    // The destination itself may be a link: what lies below it is checked on its real path.
    const QString real = raiz.path() + QStringLiteral("/real/");
    QDir().mkpath(real);
    ASSERT_TRUE(QFile::link(real, raiz.path() + QStringLiteral("/ligado")));
    grava(arquivo, monta(tresEntradas(), kModulo, 1, 1, 12).bytes);
    EXPECT_EQ(leitor.ExtraiPacote(arquivo, raiz.path() + QStringLiteral("/ligado/")), 0);
    EXPECT_EQ(arvore(real).keys(), QStringList({"LEIAME.txt", "Normas/Padrao.NRI", "Orvan Vivo"}));
}

TEST_F(Pacotes, ProgramasNovosPodemSerExecutados) {
    // Owner, group and others; the current user's flags repeat the owner's.
    const auto modo = [](const QString& f) { return int(QFileInfo(f).permissions()) & 0x7077; };
    const int normal = 0x6044, programa = 0x7055;
    QList<Entrada> e = tresEntradas();
    e.append({QStringLiteral("ferramentas/converte"), "#!/bin/sh\n", false, true});
    // The text is in two pieces because \x7f followed directly by E would be read as one longer
    // hex number. These are the first four bytes of an ELF program, and no fourth field is given
    // for this entry.
    e.append({QStringLiteral("ReiniciarOrvanVizi"),
              "\x7f"
              "ELF",
              true});
    ASSERT_EQ(extrai(monta(e, kModulo, 1, 1, 12).bytes), 0);
    EXPECT_EQ(modo(destino + "Orvan Vivo"), programa);
    EXPECT_EQ(modo(destino + "ReiniciarOrvanVizi"), programa);
    EXPECT_EQ(modo(destino + "ferramentas/converte"), programa);
    EXPECT_EQ(modo(destino + "LEIAME.txt"), normal);
    EXPECT_EQ(modo(destino + "Normas/Padrao.NRI"), normal);
    // A file replaced keeps the mode it had; a program replaced stays a program.
    QFile::setPermissions(destino + "LEIAME.txt", QFile::ReadOwner | QFile::WriteOwner);
    // Takes the right to run away from the installed program. The next update must give it back,
    // but only to the owner, who alone can read the file: 0x6000 becomes 0x7000 and not 0x7055.
    QFile::setPermissions(destino + "Orvan Vivo", QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(extrai(monta(e, kModulo, 1, 1, 12).bytes), 0);
    EXPECT_EQ(modo(destino + "LEIAME.txt"), 0x6000);
    EXPECT_EQ(modo(destino + "Orvan Vivo"), 0x7000);
}

// The code depends on the stage at which Parar is noticed: converting and writing name the entry,
// while reading and completing give an interruption with 0. Even a stop after the last entry is
// complete undoes the whole update.
TEST_F(Pacotes, PararEmCadaEtapa) {
    struct Caso {
        int entrada, etapa;
        int32_t esperado;
    } casos[] = {
        {0, etLendo, ErroComposto(epInterrompido, 0)},      {1, etLendo, ErroComposto(epInterrompido, 0)},
        {1, etConvertendo, ErroComposto(epExpansao, 2)},    {0, etGravando, ErroComposto(epGravacao, 1)},
        {2, etGravando, ErroComposto(epGravacao, 3)},       {1, etCompletado, ErroComposto(epInterrompido, 0)},
        {2, etCompletado, ErroComposto(epInterrompido, 0)},
    };
    instalaAntigos();
    const QMap<QString, QByteArray> antes = arvore(destino);
    const QByteArray bytes = monta(tresEntradas(), kModulo, 1, 1, 12).bytes;
    for (const Caso& c : casos) {
        SCOPED_TRACE((QString::number(c.entrada) + ":" + QString::number(c.etapa)).toStdString());
        leitor.OnProgresso = [&](const QStringList&, int i, int etapa) {
            // Sets the flag from inside the progress callback, so the stop falls at a known entry
            // and stage.
            if (i == c.entrada && etapa == c.etapa) leitor.Parar = true;
        };
        EXPECT_EQ(extrai(bytes), c.esperado);
        EXPECT_EQ(arvore(destino), antes);
        // The reader is shared by all the cases, and a flag left set would stop the next one at
        // once.
        leitor.Parar = false;
    }
}

// The two lists are matched by position: a goes with TMP1.tmp and b with TMP2.tmp. Neither b nor
// TMP2.tmp exists, and the restore has to pass over that pair and create nothing.
TEST_F(Pacotes, RestauraEApagaAsCopiasQueRestaram) {
    grava(destino + QStringLiteral("a"), "novo");
    grava(destino + QStringLiteral("TMP1.tmp"), "antigo");
    leitor.ArquivosSubstituidos << destino + QStringLiteral("a") << destino + QStringLiteral("b");
    leitor.CopiasSalvas << destino + QStringLiteral("TMP1.tmp") << destino + QStringLiteral("TMP2.tmp");
    leitor.RestauraArquivosSalvos();
    EXPECT_EQ(arvore(destino), (QMap<QString, QByteArray>{{"a", "antigo"}}));
    grava(destino + QStringLiteral("TMP2.tmp"), "x");
    // The restore leaves TMP2.tmp in the list, so a copy found there now is deleted, while the
    // restored file a stays.
    leitor.ApagaArquivosSalvos();
    EXPECT_EQ(arvore(destino), (QMap<QString, QByteArray>{{"a", "antigo"}}));
}

// Damaged packages never crash the reader and never write outside the destination; a damaged package that
// still extracts writes only names of its own index.
TEST_F(Pacotes, PacotesDanificadosAoAcaso) {
    const Pacote p = monta(tresEntradas(), kModulo, 1, 1, 12);
    // A fixed seed repeats the same damage in each run, so the round number given on failure is
    // enough to find the case again.
    QRandomGenerator gerador(20261214);
    for (int volta = 0; volta < 1500; ++volta) {
        QByteArray b = p.bytes;
        // Between 1 and 6 bytes are overwritten. A new value may happen to equal the old one, so a
        // round can leave the package whole, and success is a valid result.
        const int trocas = 1 + int(gerador.bounded(6));
        for (int k = 0; k < trocas; ++k) {
            // Most damage where the index and the headers lie, where it matters most.
            const qsizetype limite = gerador.bounded(3) == 0 ? b.size() : qMin<qsizetype>(b.size(), 200);
            b[gerador.bounded(int(limite))] = char(gerador.bounded(256));
        }
        // About one round in four also cuts the package, to any length from 0 to one byte less
        // than the whole.
        if (gerador.bounded(4) == 0) b.truncate(gerador.bounded(int(b.size())));
        SCOPED_TRACE(volta);
        const int32_t r = extrai(b);
        // Looks at the folder above the destination, where a name that climbs one level would
        // leave a file.
        QStringList fora = QDir(raiz.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        fora.sort();
        ASSERT_EQ(fora, QStringList({"Programas", "pacote.OPA"}));
        if (r == 0) {
            for (const QString& n : arvore(destino).keys()) ASSERT_TRUE(leitor.NomesDasEntradas().contains(n));
            // Empties the destination for the next round, which expects to find nothing there if
            // its extraction fails. The folder itself is removed as well and has to be made again.
            QDir(destino).removeRecursively();
            QDir().mkpath(destino);
        } else {
            ASSERT_TRUE(arvore(destino).isEmpty());
        }
    }
}

// A line is 64 hex digits, a space, a space or an asterisk, and the name. Upper-case digits come
// back in lower case and a CRLF ending is accepted. The result is empty when the digest is too
// short, when a name is listed with two different digests, or when the name asked for is only the
// beginning of a listed one.
TEST(ResumoDaLista, LinhasDoSha256sum) {
    const QByteArray a(64, 'a'), b(64, 'B');
    const QByteArray lista = a + "  AtualizaOrvan_001001012.OPA\n" + b + " *AtualizaEXEs_001001005.OPA\r\n" +
                             "curto  AtualizaKRQ_001001001.OPA\n" + a + "  dup.OPA\n" + b + "  dup.OPA\n";
    EXPECT_EQ(ResumoDaLista(lista, QStringLiteral("AtualizaOrvan_001001012.OPA")), QString(a));
    EXPECT_EQ(ResumoDaLista(lista, QStringLiteral("AtualizaEXEs_001001005.OPA")), QString(b).toLower());
    EXPECT_TRUE(ResumoDaLista(lista, QStringLiteral("AtualizaKRQ_001001001.OPA")).isEmpty());
    EXPECT_TRUE(ResumoDaLista(lista, QStringLiteral("dup.OPA")).isEmpty());
    EXPECT_TRUE(ResumoDaLista(lista, QStringLiteral("AtualizaOrvan_001001012")).isEmpty());
}

} // namespace
