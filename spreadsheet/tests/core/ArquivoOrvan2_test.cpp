// The older record files (.INF, .DCR), read only.
#include "spreadsheet/core/TArquivoOrvan2.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray r48(long double v) {
    uint8_t b[6];
    EXPECT_TRUE(ExtendedParaReal48(v, b));
    return QByteArray(reinterpret_cast<char*>(b), 6);
}

QByteArray campo(const QByteArray& texto, int largura) { return texto + QByteArray(largura - texto.size(), ' '); }

// An old file laid out by hand: k independent variables, n elements, value (i, j) = 10 i + j.
QByteArray arquivoAntigo(int k, int n, long double kReal = -1, long double nReal = -1) {
    QByteArray f(18, '\0');
    f += AssinaturaDoArquivoAntigo();
    f += campo("Pre\x87o  ", 12); // DOS "ç"
    f += r48(kReal >= 0 ? kReal : k) + r48(nReal >= 0 ? nReal : n);
    for (int j = 1; j <= k; ++j) f += campo("X" + QByteArray::number(j), 12);
    f += QByteArray(12, ' ');
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= k; ++j) f += r48(10 * i + j);
    for (int j = 0; j <= k; ++j) f += campo("Descri\x87\x84o \x90 " + QByteArray::number(j), 60) + r48(j);
    return f;
}

void grava(const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

} // namespace

TEST(ArquivoAntigo, TabelaDeCaracteresECorteDoCampo) {
    struct Caso {
        QByteArray campo;
        int largura;
        QString esperado;
    } casos[] = {
        {"Pre\x87o       ", 12, QStringLiteral("Preço")},
        {"\xA0\x82\xA1\xA2\xA3\x92\x90\x8D\x95\x97\x8E\x87", 12, QStringLiteral("áéíóúÁÉÍÓÚÃç")},
        {"\x85\x8F\x83\x88\x93\xEA\xEE\xE9\x84\x94\x99\x80", 12, QStringLiteral("àÀâêôÂÊÔãõÕÇ")},
        // A replaced character is not examined again (0xE9 comes from 0x82 and stays é); others stay.
        {"\x82\xE1x", 12, QStringLiteral("éáx")},
        {"abcdefghijklmno", 12, QStringLiteral("abcdefghijkl")},
        {QByteArray("ab  \0\0", 6), 12, QStringLiteral("ab")},
    };
    for (const auto& c : casos) EXPECT_EQ(ConverteTextoAntigo(c.campo, c.largura), c.esperado);
}

TEST(ArquivoAntigo, LeituraEDescricao) {
    QTemporaryDir dir;
    const QString inf = dir.filePath("AMOSTRA.INF");
    grava(inf, arquivoAntigo(3, 20));
    TArquivoOrvan2 a;
    EXPECT_TRUE(a.ArquivoValido(inf));
    EXPECT_EQ(IdentificaFormatoDoArquivo(inf), fmtOrvan2);
    TPlanilhaAntiga p;
    ASSERT_TRUE(a.LePlanilhaAntiga(inf, p));
    EXPECT_EQ(p.k, 3);
    EXPECT_EQ(p.n, 20);
    EXPECT_EQ(p.nomes, (QStringList{QStringLiteral("Preço"), "X1", "X2", "X3"}));
    EXPECT_EQ(p.descricoes[2], QStringLiteral("Descrição É 2"));
    EXPECT_EQ(p.casasDecimais, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(p.valor(0, 0), 10.0L);
    EXPECT_EQ(p.valor(19, 3), 203.0L);
    EXPECT_EQ(a.DescricaoDoArquivo(inf),
              QStringLiteral("Planilha de Estatística Inferencial\r\n\r\n - 20 elementos na amostra\r\n"
                             " - 3 variáveis independentes\r\n"));

    const QString dcr = dir.filePath("um.dcr");
    grava(dcr, arquivoAntigo(1, 1));
    EXPECT_EQ(a.DescricaoDoArquivo(dcr), QStringLiteral("Planilha de Estatística Descritiva\r\n\r\n - 1 elemento na "
                                                        "amostra\r\n - 1 coeficiente de homogeneização."));
    grava(dcr, arquivoAntigo(2, 5));
    EXPECT_TRUE(a.DescricaoDoArquivo(dcr).endsWith(QStringLiteral(" - 2 coeficientes de homogeneização.")));
    grava(dcr, arquivoAntigo(1, 1, 1.5L, 2.5L)); // counts rounded halves to even: 2 and 2
    EXPECT_TRUE(a.DescricaoDoArquivo(dcr).contains(QStringLiteral(" - 2 elementos")));
}

// Counts the file cannot hold, cuts and mutations: a failed read each time the data is not all there, never a
// crash or an allocation beyond the file.
TEST(ArquivoAntigo, ContagensECortesVerificados) {
    QTemporaryDir dir;
    const QString arq = dir.filePath("x.INF");
    TArquivoOrvan2 a;
    TPlanilhaAntiga p;
    for (auto [k, n] : std::initializer_list<std::pair<long double, long double>>{
             {1e30L, 1.0L}, {1.0L, 1e30L}, {-1.0L, 2.0L}, {2.0L, 40000.0L}, {1e6L, 1e6L}}) {
        QByteArray f = arquivoAntigo(2, 3);
        f.replace(48, 12, r48(k) + r48(n));
        grava(arq, f);
        EXPECT_FALSE(a.LePlanilhaAntiga(arq, p)) << double(k) << " " << double(n);
        EXPECT_EQ(a.ErroES(), erroEstrutura);
    }
    const QByteArray f = arquivoAntigo(2, 3);
    for (qsizetype corte = 0; corte < f.size(); ++corte) {
        grava(arq, f.left(corte));
        ASSERT_FALSE(a.LePlanilhaAntiga(arq, p)) << corte;
        a.DescricaoDoArquivo(arq);
    }
    std::mt19937 g(3);
    for (int i = 0; i < 2000; ++i) {
        QByteArray h = f;
        h[qsizetype(g() % uint32_t(h.size()))] = char(g());
        h[36 + qsizetype(g() % 24)] = char(g());
        grava(arq, h);
        if (a.LePlanilhaAntiga(arq, p)) {
            ASSERT_EQ(p.valores.size(), size_t(p.k + 1) * size_t(p.n));
            ASSERT_EQ(p.nomes.size(), p.k + 1);
        }
    }
}
