/*
 * Checks how version texts are read, compared, packed into nine digits, looked up in files and
 * turned into messages or update notices. Most of the cases sit in tables, and a loop traces the
 * texts of the row so that a failure names its input. Texts reach the comparison both plain and
 * through CodificaTexto, while the update notice is given encoded texts. The tests share no state:
 * the file lookup works in its own temporary folder, and the start-up check has its own message
 * recorder.
 */
#include "base/core/Embaralhador.h"
#include "base/core/GravadorMensagens.h"
#include "updates/core/Qv_VersionControl.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Versoes, LeTextoDeVersao) {
    // The numbers are expected on refusal too, since reading stops at the fault and keeps what
    // came before: "1.2.x" fails but leaves 1 and 2. A lone "7" leaves zeros, and "1.2.3.4.5"
    // leaves 1, 2, 3 with quarta 0.
    struct Caso {
        QString texto;
        bool ok;
        int32_t maior, menor, compilacao, quarta;
        // Needs two leading mark characters, as in "¶¶1.1.12" or "ßß2.0.3"; a single one is
        // skipped and leaves this false.
        bool marcada;
    };
    const QString p = QStringLiteral("¶");
    // A final dot is accepted after the third number ("1.2.3.") but refused after the first or
    // second. The "/D" ending does not disturb the reading.
    const Caso casos[] = {
        {QStringLiteral("1.1.12"), true, 1, 1, 12, 0, false},
        {QStringLiteral("1.1"), true, 1, 1, 0, 0, false},
        {QStringLiteral("1.1.12.7"), true, 1, 1, 12, 7, false},
        {QStringLiteral("1.1.12/D"), true, 1, 1, 12, 0, false},
        {p + QStringLiteral("1.1.12"), true, 1, 1, 12, 0, false},
        {p + p + QStringLiteral("1.1.12"), true, 1, 1, 12, 0, true},
        {QStringLiteral("ßß2.0.3"), true, 2, 0, 3, 0, true},
        {QStringLiteral("1."), false, 1, 0, 0, 0, false},
        {QStringLiteral(".5"), false, 0, 0, 0, 0, false},
        {QStringLiteral("a.1"), false, 0, 0, 0, 0, false},
        {QStringLiteral(""), false, 0, 0, 0, 0, false},
        {QStringLiteral("7"), false, 0, 0, 0, 0, false},
        {QStringLiteral("1.1."), false, 1, 1, 0, 0, false},
        {QStringLiteral("1.2.x"), false, 1, 2, 0, 0, false},
        {QStringLiteral("1.2.3.4.5"), false, 1, 2, 3, 0, false},
        {QStringLiteral("1.2.3."), true, 1, 2, 3, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // No row expects -1, so an output the function leaves unwritten fails the test, also on
        // refused text. m starts true to prove that unmarked text clears it.
        int32_t a = -1, b = -1, d = -1, q = -1;
        bool m = true;
        EXPECT_EQ(LeTextoDeVersao(c.texto, a, b, d, q, m), c.ok);
        EXPECT_EQ(a, c.maior);
        EXPECT_EQ(b, c.menor);
        EXPECT_EQ(d, c.compilacao);
        EXPECT_EQ(q, c.quarta);
        EXPECT_EQ(m, c.marcada);
    }
}

TEST(Versoes, ComparaVersoes) {
    const struct {
        const char* a;
        const char* b;
        uint8_t codigo;
    } casos[] = {
        {"1.1.12", "1.2.0", 1},
        {"2.0.0", "1.9.9", 3},
        {"1.1.12.3", "1.1.12.9", 6},
        {"1", "1.0", 7},
        {"1.0", "", 8},
        {"x", "", 9},
        {"1.0.0", "2.0.0", 0},
        {"1.1.3", "1.1.5", 2},
        {"1.3.0", "1.2.9", 4},
        {"1.1.13", "1.1.12", 5},
        {"1.1.12/D", "1.1.12", 6},
        {"10.0", "9.99", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        EXPECT_EQ(ComparaVersoes(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.codigo);
        // The encoded form must give the same code on every row, the unreadable texts included.
        EXPECT_EQ(
            ComparaVersoesCodificadas(CodificaTexto(QString::fromUtf8(c.a)), CodificaTexto(QString::fromUtf8(c.b))),
            c.codigo);
    }
}

TEST(Versoes, CodigoDeNoveDigitos) {
    // Each part is padded to three digits: 1, 1, 5 becomes 001 001 005.
    EXPECT_EQ(CodigoDeVersao(1, 1, 5), QStringLiteral("001001005"));
    int32_t a, b, c;
    // Text before the nine digits is accepted, so a name carrying the code can be passed whole.
    EXPECT_TRUE(LeCodigoDeVersao(QStringLiteral("AtualizaEXEs_001001005"), a, b, c));
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(1, 1, 5));
    EXPECT_TRUE(LeCodigoDeVersao(CodigoDeVersao(12, 345, 6), a, b, c));
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(12, 345, 6));
    EXPECT_FALSE(LeCodigoDeVersao(QStringLiteral("00100100"), a, b, c));
    // The variables still held 12, 345 and 6 from the previous reading; a refused code must reset
    // them to zero.
    EXPECT_EQ(std::tie(a, b, c), std::make_tuple(0, 0, 0));
    EXPECT_FALSE(LeCodigoDeVersao(QStringLiteral("001x01005"), a, b, c));
}

TEST(Versoes, ArquivoSemVersao) {
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("sem_versao.bin"));
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nada de versao aqui");
    // Closing flushes the buffered text, so the lookup below reads the complete file.
    f.close();
    EXPECT_TRUE(VersaoDoArquivo(arq).isEmpty());
    EXPECT_TRUE(CodigoDeVersaoDoArquivo(arq).isEmpty());
    // A missing file gives the same empty text as a file without a version.
    EXPECT_TRUE(VersaoDoArquivo(dir.filePath(QStringLiteral("nao_existe"))).isEmpty());
    // The test program carries no version: the running program's texts fall back.
    EXPECT_EQ(VersaoDoExecutavel(), VersaoIndefinida);
    EXPECT_EQ(VersaoCurtaDoExecutavel(), VersaoIndefinida);
}

TEST(Versoes, DivergenciaDeVersao) {
    EXPECT_TRUE(DivergenciaDeVersao(QStringLiteral("1.1.12"), QStringLiteral("1.1.12")).isEmpty());
    // The executable's version comes first here and the code's second; ConfereVersaoDoExecutavel
    // takes them the other way round.
    EXPECT_EQ(DivergenciaDeVersao(QStringLiteral("1.1.13"), QStringLiteral("1.1.12")),
              QStringLiteral("\r\n\r\n\r\n\r\nVersão no EXE é 1.1.13, Versão no código é 1.1.12\r\n\r\n\r\n\r\n\r\n"));
}

// The start-up check: the same version passes without a word, another is told as the plain message, and an
// executable without a version has nothing to compare.
TEST(Versoes, ConfereVersaoDoExecutavel) {
    TGravadorMensagens gravador;
    EXPECT_TRUE(ConfereVersaoDoExecutavel(QStringLiteral("1.1.12"), QStringLiteral("1.1.12")));
    EXPECT_TRUE(ConfereVersaoDoExecutavel(QStringLiteral("1.1.12"), VersaoIndefinida));
    EXPECT_TRUE(gravador.Mensagens.isEmpty());
    EXPECT_FALSE(ConfereVersaoDoExecutavel(QStringLiteral("1.1.12"), QStringLiteral("1.1.13")));
    // Stops the test here if nothing was recorded, because the next check indexes the list.
    ASSERT_EQ(gravador.Mensagens.size(), 1);
    EXPECT_EQ(gravador.Mensagens[0].TextoSimples,
              QStringLiteral("\r\n\r\n\r\n\r\nVersão no EXE é 1.1.13, Versão no código é 1.1.12\r\n\r\n\r\n\r\n\r\n"));
}

TEST(Versoes, AvisoDeNovaVersao) {
    const struct {
        const char* atual;
        const char* disponivel;
        // At most one of the two is true. A newer version shows atualizar, and so does an older
        // one differing only in the third number (1.1.13 to 1.1.12); older in the first or second
        // shows segundo. Equal, empty or blank shows neither.
        bool atualizar, segundo;
    } casos[] = {
        {"1.1.12", "1.1.13", true, false},  {"1.1.12", "1.2.0", true, false}, {"1.1.12", "2.0", true, false},
        {"1.1.13", "1.1.12", true, false},  {"1.2.0", "1.1.12", false, true}, {"2.0.0", "1.1.12", false, true},
        {"1.1.12", "1.1.12", false, false}, {"1.1.12", "", false, false},     {"1.1.12", "  ", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.atual) + " -> " + c.disponivel);
        const tAvisoDeNovaVersao a = AvisoDeNovaVersao(0, CodificaTexto(QString::fromUtf8(c.atual)),
                                                       CodificaTexto(QString::fromUtf8(c.disponivel)));
        EXPECT_EQ(a.AtualizarVisivel, c.atualizar);
        EXPECT_EQ(a.SegundoVisivel, c.segundo);
    }
    EXPECT_EQ(AvisoDeNovaVersao(1, CodificaTexto("1.0"), CodificaTexto("2.0")).DicaAtualizar,
              QStringLiteral(" Existe uma versão mais atual do K.R.Q. Vivo disponível gratuitamente.\r\n Selecione "
                             "esta opção para fazer a atualização automaticamente "));
    // Version 2.0 is newer than 1.0, yet module number 4 gets no update option.
    const tAvisoDeNovaVersao semModulo = AvisoDeNovaVersao(4, CodificaTexto("1.0"), CodificaTexto("2.0"));
    EXPECT_FALSE(semModulo.AtualizarVisivel);
    EXPECT_EQ(NomeDoModulo(0), QStringLiteral("Orvan Vivo"));
    EXPECT_EQ(NomeDoModulo(2), QStringLiteral("Q.L.M. Vivo"));
    EXPECT_TRUE(NomeDoModulo(3).isEmpty());
}
