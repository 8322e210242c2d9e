// The coder against itself on data of every shape, the stream's framing as fixed by the format, and damaged
// streams that must end in an error, never in a crash, a hang or invented bytes.
#include "database_model/core/Lzhuf.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray aleatorio(int n, unsigned semente, int alfabeto = 256) {
    std::mt19937 g(semente);
    QByteArray b(n, '\0');
    for (auto& c : b) c = static_cast<char>(g() % alfabeto);
    return b;
}

QByteArray texto(int n) {
    const QByteArray frase = "Avaliação de imóvel urbano, área 123,45 m², padrão médio. ";
    QByteArray b;
    while (b.size() < n) b += frase;
    return b.left(n);
}

TEST(Lzhuf, IdaEVoltaDeDadosDeTodasAsFormas) {
    struct Caso {
        const char* nome;
        QByteArray dados;
    };
    const Caso casos[] = {
        {"um byte", QByteArray(1, 'x')},
        {"dois bytes", "ab"},
        {"limiar", QByteArray(3, 'z')},
        {"antevisao - 1", aleatorio(59, 1, 4)},
        {"antevisao", aleatorio(60, 2, 4)},
        {"antevisao + 1", aleatorio(61, 3, 4)},
        {"brancos iniciais", QByteArray(5000, ' ')},
        {"iguais", QByteArray(10000, '\x07')},
        {"texto", texto(70000)},
        {"aleatorio", aleatorio(50000, 4)},
        {"alfabeto pequeno", aleatorio(200000, 5, 3)},
        {"zeros longos", QByteArray(300000, '\0')},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ResultadoLzhuf r = ResultadoLzhuf::FalhaDeGravacao;
        const QByteArray s = CompactaBytes(c.dados, &r);
        ASSERT_EQ(r, ResultadoLzhuf::Ok);
        QByteArray volta;
        ASSERT_EQ(DescompactaBytes(s, volta), ResultadoLzhuf::Ok);
        EXPECT_EQ(volta, c.dados);
    }
}

TEST(Lzhuf, CabecalhoGuardaOTamanhoEmQuatroBytes) {
    const QByteArray s = CompactaBytes(QByteArray(10000, 'A'));
    ASSERT_GE(s.size(), 4);
    EXPECT_EQ(s.left(4), QByteArray::fromHex("10270000"));
    EXPECT_LT(s.size(), 400); // equal bytes are matches of 60

    // 'q' (113) is a leaf of the starting tree whose path from the root is 111111101: nine bits, padded.
    EXPECT_EQ(CompactaBytes(QByteArray(1, 'q')), QByteArray::fromHex("01000000fe80"));
}

TEST(Lzhuf, EntradaVaziaNaoGeraStream) {
    ResultadoLzhuf r = ResultadoLzhuf::Ok;
    EXPECT_TRUE(CompactaBytes({}, &r).isEmpty());
    EXPECT_EQ(r, ResultadoLzhuf::OrigemAusente);
}

// A length the coder cannot have written with the code that follows it is damage, never an empty or short file that
// looks whole: a negative length, code behind a length of zero, code left over once the length is produced (a length
// lowered, bytes appended). The length 0 alone is the stream of an empty file.
TEST(Lzhuf, TamanhoArmazenadoQueNaoConfereComOCodigoEhRecusado) {
    const QByteArray s = CompactaBytes(texto(5000));
    QByteArray menor = s;
    menor[0] = char(100), menor[1] = 0;
    const struct {
        const char* nome;
        QByteArray stream;
    } casos[] = {
        {"-1", QByteArray::fromHex("ffffffff") + s.mid(4)},
        {"o menor negativo", QByteArray::fromHex("00000080") + s.mid(4)},
        {"0 com código", QByteArray::fromHex("00000000") + s.mid(4)},
        {"tamanho reduzido", menor},
        {"um byte a mais no fim", s + '\0'},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray saida = "lixo";
        EXPECT_EQ(DescompactaBytes(c.stream, saida), ResultadoLzhuf::StreamDanificado);
        EXPECT_TRUE(saida.isEmpty());
    }
    QByteArray saida = "lixo";
    EXPECT_EQ(DescompactaBytes(QByteArray::fromHex("00000000"), saida), ResultadoLzhuf::Ok);
    EXPECT_TRUE(saida.isEmpty());

    // A whole file whose stream holds -1 makes no target.
    QTemporaryDir d;
    QFile f(d.filePath("negativo.pac"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(casos[0].stream);
    f.close();
    EXPECT_EQ(DescompactaArquivo(f.fileName(), d.filePath("destino")), ResultadoLzhuf::StreamDanificado);
    EXPECT_FALSE(QFile::exists(d.filePath("destino")));
}

TEST(Lzhuf, InicioDoStreamGuardaExatamenteNBytes) {
    const QByteArray dados = texto(5000);
    const QByteArray s = CompactaBytes(dados);
    for (int n : {0, 1, 59, 190, 191, 4999, 5000}) {
        SCOPED_TRACE(n);
        QByteArray inicio;
        ASSERT_EQ(DescompactaInicio(s, n, inicio), ResultadoLzhuf::Ok);
        EXPECT_EQ(inicio, dados.left(n));
    }
    // Asking for more than the stream holds runs out of code: damage, not zeros.
    QByteArray inicio;
    EXPECT_EQ(DescompactaInicio(s, 6000, inicio), ResultadoLzhuf::StreamDanificado);
}

TEST(Lzhuf, StreamCortadoEmQualquerPontoEhErro) {
    const QByteArray dados = texto(3000) + aleatorio(500, 9);
    const QByteArray s = CompactaBytes(dados);
    for (int corte = 0; corte < s.size(); ++corte) {
        QByteArray saida;
        const auto r = DescompactaBytes(s.left(corte), saida);
        ASSERT_EQ(r, ResultadoLzhuf::StreamDanificado) << "corte " << corte;
        EXPECT_TRUE(saida.isEmpty());
    }
}

TEST(Lzhuf, TamanhoImpossivelEhRecusadoSemAlocar) {
    QByteArray s = CompactaBytes(QByteArray(100, 'k'));
    s[3] = 0x7f; // about 2 GB promised by a few bytes of code
    QByteArray saida;
    EXPECT_EQ(DescompactaBytes(s, saida), ResultadoLzhuf::StreamDanificado);
}

TEST(Lzhuf, BytesTrocadosNaoDerrubamNemTravam) {
    const QByteArray dados = texto(2000);
    const QByteArray s = CompactaBytes(dados);
    std::mt19937 g(42);
    for (int i = 0; i < s.size(); ++i) {
        for (int bit : {0, 3, 7}) {
            QByteArray m = s;
            m[i] = static_cast<char>(m[i] ^ (1 << bit));
            QByteArray saida;
            const auto r = DescompactaBytes(m, saida);
            if (r == ResultadoLzhuf::Ok) {
                // A length still in range comes back whole, never longer.
                const auto armazenado = static_cast<int32_t>(
                    static_cast<uint8_t>(m[0]) | static_cast<uint8_t>(m[1]) << 8 | static_cast<uint8_t>(m[2]) << 16 |
                    static_cast<uint32_t>(static_cast<uint8_t>(m[3])) << 24);
                EXPECT_EQ(saida.size(), qMax(0, armazenado));
            }
        }
    }
    for (int i = 0; i < 200; ++i) {
        QByteArray lixo = QByteArray::fromHex("e8030000") + aleatorio(static_cast<int>(g() % 300), g());
        QByteArray saida;
        DescompactaBytes(lixo, saida);
        DescompactaInicio(lixo, 190, saida);
    }
}

TEST(Lzhuf, SinalDeInterrupcaoAnteriorNaoTemEfeito) {
    bool compactacaoInterrompida = true;
    ResultadoLzhuf r = ResultadoLzhuf::FalhaDeGravacao;
    const QByteArray s = CompactaBytes(texto(1000), &r, {}, &compactacaoInterrompida);
    EXPECT_EQ(r, ResultadoLzhuf::Ok);
    compactacaoInterrompida = true;
    QByteArray volta;
    EXPECT_EQ(DescompactaBytes(s, volta, {}, &compactacaoInterrompida), ResultadoLzhuf::Ok);
    EXPECT_EQ(volta, texto(1000));
}

TEST(Lzhuf, InterrupcaoDuranteACodificacaoPara) {
    ResultadoLzhuf r = ResultadoLzhuf::Ok;
    const QByteArray dados = aleatorio(400000, 11);
    bool compactacaoInterrompida = false;
    const QByteArray s = CompactaBytes(
        dados, &r, [&](qint64) { compactacaoInterrompida = true; }, &compactacaoInterrompida);
    EXPECT_EQ(r, ResultadoLzhuf::Interrompido);
    EXPECT_LT(s.size(), dados.size());
}

TEST(Lzhuf, ArquivosVaziosOuAusentesNaoCriamDestino) {
    QTemporaryDir d;
    const QString vazio = d.filePath("vazio"), destino = d.filePath("destino");
    QFile(vazio).open(QIODevice::WriteOnly);
    EXPECT_EQ(CompactaArquivo(vazio, destino), ResultadoLzhuf::OrigemAusente);
    EXPECT_EQ(CompactaArquivo(d.filePath("nao-existe"), destino), ResultadoLzhuf::OrigemAusente);
    EXPECT_EQ(DescompactaArquivo(vazio, destino), ResultadoLzhuf::OrigemAusente);
    EXPECT_FALSE(QFile::exists(destino));

    // A damaged stream leaves no target either.
    QFile f(d.filePath("cortado"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(CompactaBytes(texto(4000)).left(50));
    f.close();
    EXPECT_EQ(DescompactaArquivo(f.fileName(), destino), ResultadoLzhuf::StreamDanificado);
    EXPECT_FALSE(QFile::exists(destino));
}

TEST(Lzhuf, ArquivoIdaEVolta) {
    QTemporaryDir d;
    const QByteArray dados = texto(123456);
    QFile f(d.filePath("a.DB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
    f.close();
    ASSERT_EQ(CompactaArquivo(f.fileName(), d.filePath("a.pac")), ResultadoLzhuf::Ok);
    ASSERT_EQ(DescompactaArquivo(d.filePath("a.pac"), d.filePath("b.DB")), ResultadoLzhuf::Ok);
    QFile b(d.filePath("b.DB"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), dados);
    QByteArray inicio;
    EXPECT_EQ(DescompactaInicioDoArquivo(190, d.filePath("a.pac"), inicio), ResultadoLzhuf::Ok);
    EXPECT_EQ(inicio, dados.left(190));
}

} // namespace
