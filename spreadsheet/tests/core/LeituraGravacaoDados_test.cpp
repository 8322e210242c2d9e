// Typed primitives of the data files, Real48, format detection.
#include "spreadsheet/core/TLeituraGravacaoDados.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

QByteArray bytes(std::initializer_list<int> b) {
    QByteArray r;
    for (int x : b) r.append(char(x));
    return r;
}

QByteArray real48(long double v) {
    uint8_t b[6] = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
    if (!ExtendedParaReal48(v, b)) return QByteArray("falhou");
    return QByteArray(reinterpret_cast<char*>(b), 6);
}

QByteArray leTudo(const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

void grava(const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

} // namespace

TEST(Real48, BytesDeValoresConhecidos) {
    const long double um = 1.0L;
    const long double meioUlp = std::ldexp(1.0L, -40); // half of the last place of a value in [1, 2)
    struct Caso {
        long double valor;
        QByteArray esperado;
    } casos[] = {
        {0.0L, bytes({0, 0, 0, 0, 0, 0})},
        {-0.0L, bytes({0, 0, 0, 0, 0, 0})},
        {1.0L, bytes({0x81, 0, 0, 0, 0, 0})},
        {-1.0L, bytes({0x81, 0, 0, 0, 0, 0x80})},
        {0.5L, bytes({0x80, 0, 0, 0, 0, 0})},
        {1.5L, bytes({0x81, 0, 0, 0, 0, 0x40})},
        {100.0L, bytes({0x87, 0, 0, 0, 0, 0x48})},
        {-100.0L, bytes({0x87, 0, 0, 0, 0, 0xC8})},
        // 0.1: fraction 0.6 x 2^39 = ...332.8 rounds up to 0x4CCCCCCCCD
        {0.1L, bytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C})},
        // exactly half a unit: to even (down), and 1.5 units: to even (up)
        {um + meioUlp, bytes({0x81, 0, 0, 0, 0, 0})},
        {um + 3 * meioUlp, bytes({0x81, 2, 0, 0, 0, 0})},
        // rounding that carries into the exponent
        {2.0L - std::ldexp(1.0L, -41), bytes({0x82, 0, 0, 0, 0, 0})},
        // smallest value, and below it: zero
        {std::ldexp(1.0L, -128), bytes({0x01, 0, 0, 0, 0, 0})},
        {std::ldexp(1.0L, -129), bytes({0, 0, 0, 0, 0, 0})},
        {1e-309L, bytes({0, 0, 0, 0, 0, 0})},
        // largest value
        {std::ldexp(std::ldexp(1.0L, 40) - 1.0L, 127 - 40), bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(double(c.valor));
        EXPECT_EQ(real48(c.valor).toHex(), c.esperado.toHex());
    }
}

TEST(Real48, ForaDaFaixaFalhaSemTocarNosBytes) {
    for (long double v : {std::ldexp(1.0L, 127), -std::ldexp(1.0L, 200), 1e300L, (long double)INFINITY,
                          -(long double)INFINITY, (long double)NAN}) {
        uint8_t b[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(ExtendedParaReal48(v, b)) << double(v);
        EXPECT_EQ(b[0], 1);
    }
    EXPECT_EQ(MaiorReal48(), std::ldexp(std::ldexp(1.0L, 40) - 1.0L, 127 - 40));
}

TEST(Real48, TodoPadraoVoltaIgual) {
    std::mt19937_64 gerador(12345);
    for (int i = 0; i < 20000; ++i) {
        uint64_t x = gerador();
        uint8_t b[6];
        for (int k = 0; k < 6; ++k) b[k] = uint8_t(x >> (8 * k));
        if (b[0] == 0) continue; // zero whatever the other bytes
        long double v = Real48ParaExtended(b);
        uint8_t volta[6];
        ASSERT_TRUE(ExtendedParaReal48(v, volta));
        ASSERT_EQ(QByteArray(reinterpret_cast<char*>(b), 6).toHex(),
                  QByteArray(reinterpret_cast<char*>(volta), 6).toHex());
    }
    const uint8_t zeroComLixo[6] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Real48ParaExtended(zeroComLixo), 0.0L);
}

TEST(Real48, ArredondamentoEhOMaisProximo) {
    // Against an independent computation: the nearest multiple of the unit in the last place.
    std::mt19937_64 gerador(7);
    std::uniform_real_distribution<double> d(-37.0, 37.0);
    for (int i = 0; i < 5000; ++i) {
        long double v = std::pow(10.0L, (long double)d(gerador)) * ((i & 1) ? -1 : 1);
        uint8_t b[6];
        ASSERT_TRUE(ExtendedParaReal48(v, b));
        long double r = Real48ParaExtended(b);
        int e;
        std::frexp(v, &e);
        long double ulp = std::ldexp(1.0L, e - 40);
        ASSERT_LE(std::fabs(r - v), ulp / 2) << double(v);
    }
}

TEST(Mascara, AplicadaDuasVezesDevolveOTextoEUsaAChaveConfigurada) {
    QByteArray t("Zuno senha 123");
    QByteArray m = t;
    MascaraTexto(m);
    EXPECT_NE(m, t);
    for (int i = 0; i < t.size(); ++i) EXPECT_EQ(uint8_t(m[i]), uint8_t(t[i]) ^ ChavePadraoDoArquivo[size_t(i % 6)]);
    MascaraTexto(m);
    EXPECT_EQ(m, t);

    const TChaveDoArquivo outra = {1, 2, 3, 4, 5, 6};
    DefineChaveDoArquivo(outra);
    QByteArray n("AAAAAAA");
    MascaraTexto(n);
    EXPECT_EQ(n, QByteArray("@CBEDG@"));
    DefineChaveDoArquivo(ChavePadraoDoArquivo);
}

TEST(Cabecalho, TrintaBytesComAcentoEmWindows1252) {
    QByteArray c = CabecalhoNativo();
    ASSERT_EQ(c.size(), 30);
    EXPECT_EQ(c.left(2), bytes({0x0A, 0x0D}));
    EXPECT_EQ(c.right(2), bytes({0x0A, 0x0D}));
    EXPECT_EQ(c.mid(2, 26), QByteArray("Zuno Rovurivazur - ORVAN#3"));
    EXPECT_EQ(TextoParaArquivo(QStringLiteral("ção€")), bytes({0xE7, 0xE3, 'o', 0x80}));
    EXPECT_EQ(TextoDoArquivo(bytes({0xE1, 0x80, 0x9C})), QStringLiteral("á€œ"));
}

class Primitivas : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString nome(const QString& n) { return dir.filePath(n); }
};

TEST_F(Primitivas, GravacaoEmBytesLittleEndianELeituraDeVolta) {
    const QString arq = nome("p.bin");
    {
        TLeituraGravacaoDados g;
        ASSERT_TRUE(g.CriaArquivo(arq));
        EXPECT_TRUE(g.GravaSmallInt(-2));
        EXPECT_TRUE(g.GravaWord(0xABCD));
        EXPECT_TRUE(g.GravaInteiro(-123456789));
        EXPECT_TRUE(g.GravaByte(0xFE));
        EXPECT_TRUE(g.GravaString(QStringLiteral("Ação")));
        EXPECT_TRUE(g.GravaReal48(100.0L));
        EXPECT_TRUE(g.GravaData(45000.0));
        EXPECT_TRUE(g.GravaData(0.0));
        EXPECT_TRUE(g.GravaString(QString(300, QLatin1Char('x'))));
        EXPECT_FALSE(g.FechaArquivo());
    }
    QByteArray esperado =
        bytes({0xFE, 0xFF, 0xCD, 0xAB, 0xEB, 0x32, 0xA4, 0xF8, 0xFE, 4, 'A', 0xE7, 0xE3, 'o', 0x87, 0, 0, 0, 0, 0x48});
    double d = 45000.0 + 693594.0;
    esperado.append(reinterpret_cast<const char*>(&d), 8); // the test machine is little-endian
    esperado.append(QByteArray(8, '\0'));
    esperado.append(char(255)).append(QByteArray(255, 'x'));
    ASSERT_EQ(leTudo(arq).toHex(), esperado.toHex());

    TLeituraGravacaoDados l;
    ASSERT_TRUE(l.AbreArquivo(arq));
    int16_t s;
    uint16_t w;
    int32_t i;
    uint8_t b;
    QString t;
    long double r;
    double data;
    EXPECT_TRUE(l.LeSmallInt(s));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(l.LeWord(w));
    EXPECT_EQ(w, 0xABCD);
    EXPECT_TRUE(l.LeInteiro(i));
    EXPECT_EQ(i, -123456789);
    EXPECT_TRUE(l.LeByte(b));
    EXPECT_EQ(b, 0xFE);
    EXPECT_TRUE(l.LeString(t));
    EXPECT_EQ(t, QStringLiteral("Ação"));
    EXPECT_TRUE(l.LeReal48(r));
    EXPECT_EQ(r, 100.0L);
    EXPECT_TRUE(l.LeData(data));
    EXPECT_EQ(data, 45000.0);
    EXPECT_TRUE(l.LeData(data));
    EXPECT_EQ(data, 0.0);
    EXPECT_TRUE(l.LeString(t));
    EXPECT_EQ(t.size(), 255);
    // At the end: a string's missing length byte is an empty string, any other read an error.
    EXPECT_TRUE(l.LeString(t));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(l.ErroES(), 0);
    EXPECT_FALSE(l.LeByte(b));
    EXPECT_EQ(l.ErroES(), erroLeitura);
    // Once an error is pending every read refuses.
    EXPECT_FALSE(l.LeString(t));
}

TEST_F(Primitivas, LeiturasCurtasEDatasSemSentido) {
    const QString arq = nome("c.bin");
    grava(arq, bytes({5, 'a', 'b'})); // a string that claims 5 characters and has 2
    TLeituraGravacaoDados l;
    ASSERT_TRUE(l.AbreArquivo(arq));
    QString t;
    EXPECT_FALSE(l.LeString(t));
    EXPECT_EQ(l.ErroES(), erroLeitura);
    EXPECT_TRUE(t.isEmpty());

    QByteArray ruins;
    for (double d : {double(NAN), double(INFINITY), 1e300, -5e7}) ruins.append(reinterpret_cast<const char*>(&d), 8);
    grava(arq, ruins);
    TLeituraGravacaoDados l2;
    ASSERT_TRUE(l2.AbreArquivo(arq));
    for (int k = 0; k < 4; ++k) {
        double d = 1;
        EXPECT_TRUE(l2.LeData(d));
        EXPECT_EQ(d, 0.0);
    }
    EXPECT_FALSE(l2.Posiciona(33));
    EXPECT_EQ(l2.ErroES(), erroLocalizacao);
}

TEST_F(Primitivas, GravacaoQueFalhaNaoTocaNoArquivoAnterior) {
    const QString arq = nome("g.bin");
    grava(arq, "antigo");
    {
        TLeituraGravacaoDados g;
        ASSERT_TRUE(g.CriaArquivo(arq));
        EXPECT_TRUE(g.GravaInteiro(1));
        EXPECT_FALSE(g.GravaReal48(1e300L)); // does not fit a Real48
        EXPECT_EQ(g.ErroES(), erroFormatoNumerico);
        EXPECT_FALSE(g.GravaByte(1));
        EXPECT_TRUE(g.FechaArquivo());
    }
    EXPECT_EQ(leTudo(arq), QByteArray("antigo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"g.bin"});

    TLeituraGravacaoDados g;
    EXPECT_FALSE(g.CriaArquivo(nome("nao/existe/x.bin")));
    EXPECT_EQ(g.ErroES(), 3);
}

TEST(TextosDeErro, CodigosConhecidosEDesconhecidos) {
    EXPECT_EQ(TextoDoErroES(100), QStringLiteral("Erro durante leitura do arquivo."));
    EXPECT_EQ(TextoDoErroES(6), QStringLiteral("Manipulador (\"handle\") de arquivo inválido."));
    EXPECT_EQ(TextoDoErroES(156), QStringLiteral("Erro de localização de registro (\"seek\")."));
    EXPECT_EQ(TextoDoErroES(162), QStringLiteral("Defeito de equipamento."));
    EXPECT_TRUE(TextoDoErroES(10000).isEmpty());
    EXPECT_TRUE(TextoDoErroES(158).isEmpty());
}

TEST_F(Primitivas, IdentificacaoDoFormato) {
    const QByteArray cab = CabecalhoNativo();
    QByteArray mascarado = cab;
    MascaraTexto(mascarado);
    QByteArray chave(reinterpret_cast<const char*>(ChaveDoArquivo().data()), 6);
    auto le32 = [](int32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    // A current-form file reduced to what detection looks at: header, password block, trailer.
    auto atual = [&](const QByteArray& cabecalho, int senha) {
        QByteArray f = cabecalho + QByteArray(10, 'x');
        int32_t posSenha = int32_t(f.size());
        f.append(char(senha));
        f.append(QByteArray(senha, 'k'));
        f.append(char(0)).append(char(1));
        f += chave + le32(posSenha) + char(0xFF) + le32(0);
        return f;
    };
    QByteArray antigo = QByteArray(18, ' ') + AssinaturaDoArquivoAntigo() + QByteArray(40, '\0');
    struct Caso {
        QString nome;
        QByteArray conteudo;
        int codigo;
    } casos[] = {
        {"a.Qv3", atual(cab, 0), fmtOrvanAtual},
        {"b.Qv3", atual(mascarado, 0), fmtOrvanAtual},
        {"c.Qv3", atual(mascarado, 3), fmtOrvanAtualComSenha},
        {"d.Qv3", cab + QByteArray(20, 'x') + char(0xDD) + QByteArray(4, 'y'), fmtOrvan32},
        {"e.Qv3", cab + QByteArray(20, 'x') + char(0x12) + QByteArray(4, 'y'), fmtOrvan3},
        {"f.Qv3", cab + QByteArray(2, 'x'), fmtOrvan3},
        {"g.txt", cab + QByteArray(1, 'x'), fmtTexto}, // 31 bytes: too short to be native
        {"h.INF", antigo, fmtOrvan2},
        {"DADOS.txt", "1;2", fmtTexto},
        {"dados.Csv", "1;2", fmtCSV},
        {"dados.prn", "1;2", fmtDesconhecido},
        {"vazio.Qv3", "", fmtDesconhecido},
        // The trailer points outside the file: not a readable current-form file.
        {"i.Qv3",
         [&] {
             QByteArray f = atual(cab, 0);
             f.replace(f.size() - 9, 4, le32(1 << 30));
             return f;
         }(),
         fmtIlegivel},
    };
    for (const auto& c : casos) {
        grava(nome(c.nome), c.conteudo);
        EXPECT_EQ(IdentificaFormatoDoArquivo(nome(c.nome)), c.codigo) << c.nome.toStdString();
    }
    EXPECT_EQ(IdentificaFormatoDoArquivo(nome("falta.Qv3")), fmtInexistente);
    EXPECT_EQ(IdentificaFormatoDoArquivo(dir.path()), fmtInexistente);
    QFile::setPermissions(nome("a.Qv3"), QFileDevice::Permissions());
    QFile teste(nome("a.Qv3"));
    if (!teste.open(QIODevice::ReadOnly)) { // root reads anything: then there is nothing to check
        EXPECT_EQ(IdentificaFormatoDoArquivo(nome("a.Qv3")), fmtIlegivel);
    }
}
