#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using T = TTipoCampoParadox;

QByteArray conteudo(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Removed first: rewriting a file in place makes the file system flush it on every close.
void grava(const QString& nome, const QByteArray& bytes) {
    QFile::remove(nome);
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One field of every type the database tables use, keyed on the autoincrement.
std::vector<TCampoParadox> camposDeTodosOsTipos() {
    return {{"REG_NUM", T::AutoIncremento, 0}, {"SELECIONADO", T::Logico, 0}, {"ALFA0000", T::Alfa, 10},
            {"CALC0001", T::Moeda, 0},         {"INTG0002", T::Longo, 0},     {"CURTO", T::Curto, 0},
            {"REAL0003", T::Numero, 0},        {"DATA0004", T::Data, 0},      {"HORA0005", T::Hora, 0},
            {"MEMO0006", T::Memo, 20},         {"GRAF0007", T::Grafico, 20}};
}

class TabelaParadoxTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath("DADOS.DB"); }
};

TEST_F(TabelaParadoxTest, RoundTripOfEveryFieldTypeWithEmptyValuesAndExtremes) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), camposDeTodosOsTipos(), 1, &erro)) << erro.toStdString();
    std::vector<TRegistroParadox> esperados = {
        {QVariant(), true, QString::fromUtf8("ação é ü"), 1234.5, -2147483647, -1, -0.0, QDate(2024, 2, 29),
         QTime(23, 59, 59, 999), QString::fromUtf8("curto"), QByteArray("\x00\x01\xff", 3)},
        {QVariant(), false, QStringLiteral("0123456789"), -0.01, 2147483647, 32767, 1e-300, QDate(1, 1, 1), QTime(0, 0),
         QString(25, QChar('x')), QByteArray(20, 'g')},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant()},
    };
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
        for (auto r : esperados) ASSERT_TRUE(t.Insere(r, &erro)) << erro.toStdString();
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    ASSERT_EQ(t.NumeroDeRegistros(), 3);
    EXPECT_EQ(t.UltimoAutoIncremento(), 3);
    EXPECT_EQ(t.CamposDaChave(), 1);
    ASSERT_EQ(t.Campos().size(), camposDeTodosOsTipos().size());
    for (size_t c = 0; c < t.Campos().size(); ++c) {
        EXPECT_EQ(t.Campos()[c].Nome, camposDeTodosOsTipos()[c].Nome);
        EXPECT_EQ(t.Campos()[c].Tipo, camposDeTodosOsTipos()[c].Tipo);
        EXPECT_EQ(t.Campos()[c].Tamanho, camposDeTodosOsTipos()[c].Tamanho);
    }
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(t.Registro(r)[0], r + 1);
        for (size_t c = 1; c < esperados[0].size(); ++c)
            EXPECT_EQ(ComparaValores(t.Registro(r)[c], esperados[static_cast<size_t>(r)][c]), 0)
                << "registro " << r << " campo " << c << ": " << ValorComoTexto(t.Registro(r)[c]).toStdString();
    }
    EXPECT_FALSE(t.Registro(2)[1].isValid()); // an empty logical is not false
    EXPECT_TRUE(std::signbit(t.Registro(0)[6].toDouble()));
    EXPECT_TRUE(ConfereIndicePrimario(pasta.filePath("DADOS.PX"), t, &erro)) << erro.toStdString();
}

TEST_F(TabelaParadoxTest, ValuesAreStoredInTheirSortableByteForm) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(),
                                     {{"L", T::Longo, 0},
                                      {"S", T::Curto, 0},
                                      {"N", T::Numero, 0},
                                      {"B", T::Logico, 0},
                                      {"D", T::Data, 0},
                                      {"A", T::Alfa, 3}},
                                     0, &erro));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    ASSERT_TRUE(t.Insere({1, -1, 1.0, true, QDate(1, 1, 2), QStringLiteral("ab")}, &erro)) << erro.toStdString();
    ASSERT_TRUE(t.Grava(&erro));
    const QByteArray db = conteudo(arquivo());
    ASSERT_GE(db.size(), 0x800 + 6 + 22);
    EXPECT_EQ(db[4], 2);                                // a table without key
    EXPECT_EQ(db.mid(0, 2), QByteArray("\x16\x00", 2)); // record size 4+2+8+1+4+3
    const QByteArray registro = db.mid(0x800 + 6, 22);
    EXPECT_EQ(registro.toHex().toStdString(), std::string("80000001"
                                                          "7fff"
                                                          "bff0000000000000"
                                                          "81"
                                                          "80000002"
                                                          "616200"));
}

TEST_F(TabelaParadoxTest, MemosOfAnyLengthAroundTheRecordsLeadingBytes) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::AutoIncremento, 0}, {"M", T::Memo, 20}}, 1, &erro));
    const std::vector<QString> memos = {QString(19, 'a'),
                                        QString(20, 'b'),
                                        QString(21, 'c'),
                                        QString(4096 - 9, 'd'),
                                        QString(4096 - 8, 'e'),
                                        QString(300000, QChar(0xE7)),
                                        QString::fromUtf8("linha 1\r\nlinha 2")};
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (const auto& m : memos) ASSERT_TRUE(t.Insere({QVariant(), m}, &erro));
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
        ASSERT_EQ(t.NumeroDeRegistros(), static_cast<int>(memos.size()));
        for (size_t i = 0; i < memos.size(); ++i) EXPECT_EQ(t.Registro(static_cast<int>(i))[1].toString(), memos[i]);
    }
    // A memo that fits its record leaves the memo file with its header block only.
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"M", T::Memo, 20}}, 0, &erro));
    EXPECT_EQ(conteudo(pasta.filePath("DADOS.MB")).size(), 4096);
    EXPECT_FALSE(QFile::exists(pasta.filePath("DADOS.PX")));
}

// Small memos may share one block through a table of 64 entries; files of other writers hold them so.
TEST_F(TabelaParadoxTest, ReadsMemosFromASharedBlock) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"M", T::Memo, 10}}, 0, &erro));
    const QByteArray texto = "quarenta caracteres de um memorando curto";
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        ASSERT_TRUE(t.Insere({QString::fromLatin1(texto)}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    QByteArray db = conteudo(arquivo());
    const qsizetype ponteiro = 0x800 + 6 + 10;
    ASSERT_EQ(db.mid(ponteiro, 4), QByteArray::fromHex("00100000")); // entry 0 of the shared block at 4096
    db[ponteiro] = 2;                                                // entry 2 of a hand-made shared block
    grava(arquivo(), db);
    QByteArray mb = conteudo(pasta.filePath("DADOS.MB")).left(4096);
    QByteArray bloco(4096, '\0');
    bloco[0] = 3;
    bloco[1] = 1;
    const int inicio = 21; // in 16-byte units, after the table of entries
    const qsizetype entrada = 12 + 2 * 5;
    bloco[entrada] = static_cast<char>(inicio);
    bloco[entrada + 1] = static_cast<char>((texto.size() + 15) / 16);
    bloco[entrada + 4] = static_cast<char>(texto.size() % 16);
    bloco.replace(inicio * 16, texto.size(), texto);
    mb += bloco;
    grava(pasta.filePath("DADOS.MB"), mb);
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    EXPECT_EQ(t.Registro(0)[0].toString(), QString::fromLatin1(texto));
    t.Fecha();
    // Cut anywhere, or with an entry that points past its block, the memo file loses that memo and no more.
    for (qsizetype n : {4096, 4096 + 12, 4096 + 20, 4096 + inicio * 16 + 10}) {
        grava(pasta.filePath("DADOS.MB"), mb.left(n));
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << n << erro.toStdString();
        ASSERT_EQ(t.NumeroDeRegistros(), 1) << n;
        EXPECT_FALSE(t.Registro(0)[0].isValid()) << n;
        ASSERT_EQ(t.MemosPerdidos().size(), size_t(1)) << n;
        EXPECT_EQ(t.MemosPerdidos()[0].Campo, 0);
    }
    mb[4096 + entrada] = static_cast<char>(255);
    grava(pasta.filePath("DADOS.MB"), mb);
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    EXPECT_FALSE(t.Registro(0)[0].isValid());
    EXPECT_EQ(t.MemosPerdidos().size(), size_t(1));
}

// A memo file cut, missing or overwritten in places costs the memos it can no longer give: every record is read,
// with its other fields as they were and those memos empty, and the opening names them. The recovering reading
// keeps them as well.
TEST_F(TabelaParadoxTest, ADamagedMemoFileCostsItsMemosNeverTheirRecords) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(
        arquivo(), {{"N", T::AutoIncremento, 0}, {"NOME", T::Alfa, 20}, {"VALOR", T::Numero, 0}, {"M", T::Memo, 11}}, 1,
        &erro));
    // Memos of every size: in the record, sharing a block (records 1 to 4), each in a block of its own (5 and 6).
    const std::vector<QString> memos = {QStringLiteral("curto"),
                                        QStringLiteral("um memorando de um bloco compartilhado 1"),
                                        QStringLiteral("um memorando de um bloco compartilhado 2"),
                                        QStringLiteral("um memorando de um bloco compartilhado 3"),
                                        QStringLiteral("um memorando de um bloco compartilhado 4"),
                                        QString(3000, 'x'),
                                        QString(5000, 'y')};
    const int n = int(memos.size());
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(t.Insere({QVariant(), QStringLiteral("Casa %1").arg(i), 1000.5 * i, memos[size_t(i)]}, &erro));
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    const QString arquivoMB = pasta.filePath("DADOS.MB");
    const QByteArray mb0 = conteudo(arquivoMB);
    ASSERT_EQ(mb0.size(), 4096 * 5); // header, the shared block, 3000 bytes in one block, 5000 in two
    const qsizetype entradas = 4096 + 12;
    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> estraga; // null: the memo file is removed
        std::vector<int> perdidos;
    };
    const std::vector<Caso> casos = {
        {"cortado à metade", [](QByteArray& mb) { mb.truncate(mb.size() / 2); }, {5, 6}},
        {"cortado depois do cabeçalho", [](QByteArray& mb) { mb.truncate(4096); }, {1, 2, 3, 4, 5, 6}},
        {"entrada do segundo memorando compartilhado com 0xFF",
         [](QByteArray& mb) { mb.replace(entradas + 5, 5, QByteArray(5, '\xFF')); },
         {2}},
        {"todas as entradas com 0xFF",
         [](QByteArray& mb) { mb.replace(entradas, 4 * 5, QByteArray(20, '\xFF')); },
         {1, 2, 3, 4}},
        {"cabeçalho de um bloco próprio", [](QByteArray& mb) { mb[2 * 4096] = 7; }, {5}},
        {"tamanho de um bloco próprio", [](QByteArray& mb) { mb[3 * 4096 + 3] = 1; }, {6}},
        {"arquivo de memorandos ausente", nullptr, {1, 2, 3, 4, 5, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(arquivoMB);
        if (c.estraga) {
            QByteArray mb = mb0;
            c.estraga(mb);
            grava(arquivoMB, mb);
        }
        auto confere = [&](const TTabelaParadox& t) {
            ASSERT_EQ(t.NumeroDeRegistros(), n);
            std::vector<int> perdidos;
            for (const TMemoPerdido& m : t.MemosPerdidos()) {
                perdidos.push_back(m.Registro);
                EXPECT_EQ(m.Campo, 3);
                EXPECT_FALSE(m.Motivo.isEmpty());
            }
            EXPECT_EQ(perdidos, c.perdidos);
            for (int i = 0; i < n; ++i) {
                const TRegistroParadox& r = t.Registro(i);
                EXPECT_EQ(r[0].toInt(), i + 1);
                EXPECT_EQ(r[1].toString(), QStringLiteral("Casa %1").arg(i));
                EXPECT_EQ(r[2].toDouble(), 1000.5 * i);
                const bool perdido = std::find(c.perdidos.begin(), c.perdidos.end(), i) != c.perdidos.end();
                EXPECT_EQ(r[3].toString(), perdido ? QString() : memos[size_t(i)]) << i;
            }
        };
        {
            TTabelaParadox t;
            ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
            confere(t);
        }
        {
            TTabelaParadox t;
            int registrosPerdidos = -1;
            ASSERT_TRUE(t.AbreRecuperando(arquivo(), &erro, registrosPerdidos)) << erro.toStdString();
            EXPECT_EQ(registrosPerdidos, 0);
            confere(t);
        }
    }
    // Written again, the lost memos are empty fields and the table opens whole.
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    ASSERT_TRUE(t.AlteraCampo(0, 1, QStringLiteral("Casa nova"), &erro));
    ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    EXPECT_TRUE(t.MemosPerdidos().empty());
    EXPECT_EQ(t.Registro(0)[3].toString(), memos[0]);
    EXPECT_FALSE(t.Registro(1)[3].isValid());
}

// Small memos share blocks: up to 64 to a block, each from the next free 16-byte unit after the entry table; one
// past half the shared area, and anything larger, takes a block of its own.
TEST_F(TabelaParadoxTest, SmallMemosShareBlocks) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::AutoIncremento, 0}, {"M", T::Memo, 10}}, 1, &erro));
    std::vector<QString> memos;
    for (int i = 0; i < 70; ++i) memos.push_back(QString(11 + i % 7, QChar('a' + i % 26))); // 70 tiny: two blocks
    memos.push_back(QString(1880, 'x'));                                                    // the largest shared
    memos.push_back(QString(1881, 'y'));                                                    // its own block
    memos.push_back(QString(32, 'z'));                                                      // exactly two units
    memos.push_back(QString(5, 'w'));                                                       // in the record
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (const auto& m : memos) ASSERT_TRUE(t.Insere({QVariant(), m}, &erro));
        ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    }
    const QByteArray mb = conteudo(pasta.filePath("DADOS.MB"));
    // The header block, 64 tiny memos, the other 6 with the 1880 and 32 bytes, the 1881 bytes alone.
    EXPECT_EQ(mb.size(), 4096 * 4);
    const QByteArray bloco = mb.mid(4096, 4096);
    EXPECT_EQ(bloco.left(3), QByteArray::fromHex("030100"));
    // Entry 0: start unit 21, one unit, modification 1, 11 bytes; entry 1 right after it.
    EXPECT_EQ(bloco.mid(12, 10), QByteArray::fromHex("150101000b160101000c"));
    EXPECT_EQ(bloco.mid(21 * 16, 11), QByteArray(11, 'a'));
    EXPECT_EQ(bloco.mid(22 * 16, 12), QByteArray(12, 'b'));
    // The 17-byte memos take two units: entry 63 starts at 21 + 9 rounds of 8 units.
    EXPECT_EQ(static_cast<uint8_t>(bloco[12 + 63 * 5]), 93);
    EXPECT_EQ(mb.mid(2 * 4096 + 12 + 6 * 5, 5), QByteArray::fromHex("1c76010008")); // 1880 bytes: 118 units
    const QByteArray db = conteudo(arquivo());
    const auto ponteiro = [&](int registro) {
        // Records of 4 + 20 bytes filling the data blocks in order; the memo's offset after its 10 leading bytes.
        const int cabecalho = static_cast<uint8_t>(db[2]) | static_cast<uint8_t>(db[3]) << 8;
        const int tamanhoBloco = static_cast<uint8_t>(db[5]) * 1024;
        const int porBloco = (tamanhoBloco - 6) / 24;
        return db.mid(cabecalho + registro / porBloco * tamanhoBloco + 6 + registro % porBloco * 24 + 4 + 10, 4);
    };
    EXPECT_EQ(ponteiro(0), QByteArray::fromHex("00100000"));
    EXPECT_EQ(ponteiro(63), QByteArray::fromHex("3f100000"));
    EXPECT_EQ(ponteiro(64), QByteArray::fromHex("00200000"));
    EXPECT_EQ(ponteiro(70), QByteArray::fromHex("06200000"));
    EXPECT_EQ(ponteiro(71), QByteArray::fromHex("ff300000"));
    EXPECT_EQ(ponteiro(72), QByteArray::fromHex("07200000"));
    EXPECT_EQ(ponteiro(73), QByteArray::fromHex("00000000"));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    ASSERT_EQ(t.NumeroDeRegistros(), static_cast<int>(memos.size()));
    for (size_t i = 0; i < memos.size(); ++i) EXPECT_EQ(t.Registro(static_cast<int>(i))[1].toString(), memos[i]) << i;
}

// Memos are read when their record is first asked for: every change, view and write in between keeps them.
TEST_F(TabelaParadoxTest, MemosReadOnDemandSurviveEveryChange) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(
        arquivo(), {{"N", T::AutoIncremento, 0}, {"S", T::Logico, 0}, {"M", T::Memo, 10}, {"B", T::Grafico, 10}}, 1,
        &erro));
    const auto memo = [](int i) { return QStringLiteral("memorando número %1 ").arg(i).repeated(1 + i % 40); };
    const auto blob = [](int i) { return QByteArray(100 + i, char(i)); };
    constexpr int N = 300;
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < N; ++i) ASSERT_TRUE(t.Insere({QVariant(), i % 2 == 0, memo(i), blob(i)}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    // A view over a memo reads the memos it needs; one over another field leaves them.
    std::vector<int> v;
    auto filtro = TFiltroParadox::Compara("M", TFiltroParadox::Operador::Igual, memo(7));
    ASSERT_TRUE(filtro->Prepara(t.Campos(), &erro));
    ASSERT_TRUE(t.Visao(filtro.get(), {}, v, &erro));
    EXPECT_EQ(v, std::vector<int>{7});
    auto outro = TFiltroParadox::Compara("S", TFiltroParadox::Operador::Igual, true);
    ASSERT_TRUE(outro->Prepara(t.Campos(), &erro));
    ASSERT_TRUE(t.Visao(outro.get(), {"N"}, v, &erro));
    EXPECT_EQ(v.size(), size_t(N / 2));
    // Changes before any memo was asked for: a mark on every record, a memo set, a record replaced, one deleted,
    // one added.
    for (int i = 0; i < N; ++i) ASSERT_TRUE(t.AlteraCampo(i, 1, true, &erro));
    ASSERT_TRUE(t.AlteraCampo(10, 2, QStringLiteral("novo"), &erro));
    TRegistroParadox r = t.Registro(20);
    r[3] = QByteArray("outro");
    ASSERT_TRUE(t.Altera(20, r, &erro));
    t.Apaga(30);
    ASSERT_TRUE(t.Insere({QVariant(), false, memo(999), QVariant()}, &erro));
    ASSERT_TRUE(t.Grava(&erro)) << erro.toStdString();
    t.Fecha();
    EXPECT_EQ(t.Registro(40)[2].toString(), memo(41)) << "records stay readable after closing";
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    ASSERT_EQ(t.NumeroDeRegistros(), N);
    for (int k = 0; k < N - 1; ++k) {
        SCOPED_TRACE(k);
        const int i = k < 30 ? k : k + 1; // record 30 was deleted
        const TRegistroParadox& g = t.Registro(k);
        EXPECT_EQ(g[0].toInt(), i + 1);
        EXPECT_TRUE(g[1].toBool());
        EXPECT_EQ(g[2].toString(), i == 10 ? QStringLiteral("novo") : memo(i));
        EXPECT_EQ(g[3].toByteArray(), i == 20 ? QByteArray("outro") : blob(i));
    }
    EXPECT_EQ(t.Registro(N - 1)[2].toString(), memo(999));
    EXPECT_FALSE(t.Registro(N - 1)[3].isValid());
}

TEST_F(TabelaParadoxTest, AFailedWriteLeavesTheOldRecordsWithTheirMemos) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::AutoIncremento, 0}, {"M", T::Memo, 10}}, 1, &erro));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    ASSERT_TRUE(t.Insere({QVariant(), QString(5000, 'a')}, &erro));
    ASSERT_TRUE(t.Grava(&erro));
    const QByteArray db = conteudo(arquivo()), mb = conteudo(pasta.filePath("DADOS.MB"));
    // The records file cannot be staged: a folder stands where its staged copy would go.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("DADOS.DB.novo"));
    ASSERT_TRUE(t.Insere({QVariant(), QString(9000, 'b')}, &erro));
    erro.clear();
    EXPECT_FALSE(t.Grava(&erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(conteudo(arquivo()), db);
    EXPECT_EQ(conteudo(pasta.filePath("DADOS.MB")), mb);
    EXPECT_FALSE(QFile::exists(pasta.filePath("DADOS.MB.novo")));
}

TEST_F(TabelaParadoxTest, RefusesValuesThatDoNotFitAndRepeatedKeys) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(
        arquivo(), {{"K", T::Longo, 0}, {"A", T::Alfa, 3}, {"S", T::Curto, 0}, {"D", T::Data, 0}}, 1, &erro));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    EXPECT_TRUE(t.Insere({5, QStringLiteral("abc"), 1, QVariant()}, &erro));
    const std::vector<TRegistroParadox> recusados = {
        {6, QStringLiteral("abcd"), 1, QVariant()},    // too wide
        {7, QString::fromUtf8("ação"), 1, QVariant()}, // 4 bytes in the code page
        {8, QVariant(), 40000, QVariant()},            // beyond a short
        {5, QVariant(), 1, QVariant()},                // repeated key
        {QVariant(), QVariant(), 1, QVariant()},       // empty key
        {9, QVariant(), QStringLiteral("x"), QVariant()},
        {10, QVariant(), 1, QDate(10000, 1, 1)},
        {11, QVariant()}, // fewer fields
    };
    for (const auto& r : recusados) {
        erro.clear();
        EXPECT_FALSE(t.Insere(r, &erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    EXPECT_EQ(t.NumeroDeRegistros(), 1);
    // Records of a keyed table stay in key order whatever the order of insertion.
    ASSERT_TRUE(t.Insere({2, QVariant(), QVariant(), QVariant()}, &erro));
    ASSERT_TRUE(t.Insere({9, QVariant(), QVariant(), QVariant()}, &erro));
    EXPECT_EQ(t.Registro(0)[0], 2);
    EXPECT_EQ(t.Registro(2)[0], 9);
}

TEST_F(TabelaParadoxTest, InvalidDefinitionsAreRefused) {
    const std::vector<std::vector<TCampoParadox>> definicoes = {
        {},
        {{"A", T::Alfa, 0}},
        {{"A", T::Alfa, 256}},
        {{"M", T::Memo, 241}},
        {{"A", T::Alfa, 5}, {"a", T::Longo, 0}},
        {{"", T::Longo, 0}},
    };
    for (const auto& d : definicoes) {
        QString erro;
        EXPECT_FALSE(TTabelaParadox::Cria(arquivo(), d, 0, &erro));
        EXPECT_FALSE(erro.isEmpty());
    }
    QString erro;
    EXPECT_FALSE(TTabelaParadox::Cria(arquivo(), {{"M", T::Memo, 10}}, 1, &erro)); // a memo cannot be a key
}

TEST_F(TabelaParadoxTest, ManyRecordsSpanBlocksAndAnIndexOfSeveralLevels) {
    QString erro;
    // Wide records: few per block, so the index needs more than one level.
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(),
                                     {{"N", T::AutoIncremento, 0},
                                      {"A", T::Alfa, 255},
                                      {"B", T::Alfa, 255},
                                      {"C", T::Alfa, 255},
                                      {"D", T::Alfa, 255},
                                      {"E", T::Alfa, 255},
                                      {"F", T::Alfa, 255},
                                      {"G", T::Alfa, 255}},
                                     1, &erro));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(t.Insere({QVariant(), QString::number(i), QVariant(), QVariant(), QVariant(), QVariant(),
                              QVariant(), QString::number(i * 2)},
                             &erro));
    ASSERT_TRUE(t.Grava(&erro));
    const QByteArray px = conteudo(pasta.filePath("DADOS.PX"));
    EXPECT_GE(static_cast<uint8_t>(px[0x20]), 2) << "níveis do índice";
    TTabelaParadox u;
    t.Fecha();
    ASSERT_TRUE(u.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    ASSERT_EQ(u.NumeroDeRegistros(), 1000);
    EXPECT_EQ(u.Registro(999)[0], 1000);
    EXPECT_EQ(u.Registro(999)[7].toString(), QStringLiteral("1998"));
    EXPECT_TRUE(ConfereIndicePrimario(pasta.filePath("DADOS.PX"), u, &erro)) << erro.toStdString();
    // An index of another table does not pass.
    u.Apaga(0);
    EXPECT_FALSE(ConfereIndicePrimario(pasta.filePath("DADOS.PX"), u, &erro));
}

TEST_F(TabelaParadoxTest, LocksBetweenOpenings) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}}, 0, &erro));
    TTabelaParadox a, b, c;
    ASSERT_TRUE(a.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
    ASSERT_TRUE(b.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
    EXPECT_FALSE(c.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("em uso")));
    EXPECT_FALSE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}}, 0, &erro));
    a.Fecha();
    b.Fecha();
    ASSERT_TRUE(c.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    EXPECT_FALSE(a.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
}

TEST_F(TabelaParadoxTest, FiltersAndOrderedViews) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(),
                                     {{"REG_NUM", T::AutoIncremento, 0},
                                      {"SELECIONADO", T::Logico, 0},
                                      {"NOME", T::Alfa, 10},
                                      {"VALOR", T::Numero, 0},
                                      {"DIA", T::Data, 0}},
                                     1, &erro));
    TTabelaParadox t;
    ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
    const std::vector<TRegistroParadox> rs = {
        {QVariant(), true, "b", 2.0, QDate(2020, 1, 1)},
        {QVariant(), false, "a", 2.0, QDate(2021, 1, 1)},
        {QVariant(), true, "a", 1.0, QVariant()},
        {QVariant(), QVariant(), "c", QVariant(), QDate(2019, 5, 5)},
        {QVariant(), true, "it's", 3.0, QDate(2020, 1, 1)},
    };
    for (const auto& r : rs) ASSERT_TRUE(t.Insere(r, &erro));
    struct Caso {
        const char* filtro;
        const char* ordem;
        std::vector<int> regs;
    };
    const Caso casos[] = {
        {"SELECIONADO = TRUE", "", {1, 3, 5}},
        {"selecionado = false", "", {2}},
        {"REG_NUM = 4", "", {4}},
        {"NOT SELECIONADO = TRUE", "", {2, 4}}, // an empty mark is not true
        {"VALOR >= 2 AND SELECIONADO = TRUE OR NOME = 'c'", "", {1, 4, 5}},
        {"NOME = 'it''s'", "", {5}},
        {"DIA < '01/01/2021'", "DIA,REG_NUM", {3, 4, 1, 5}}, // empty dates first
        {"VALOR <> 2", "VALOR", {4, 3, 5}},
        {"", "VALOR,NOME", {4, 3, 2, 1, 5}},
        {"", "nome", {2, 3, 1, 4, 5}},
    };
    for (const auto& c : casos) {
        std::shared_ptr<TFiltroParadox> f;
        if (*c.filtro) {
            f = LeFiltro(QString::fromUtf8(c.filtro), t.Campos(), &erro);
            ASSERT_TRUE(f) << c.filtro << ": " << erro.toStdString();
        }
        std::vector<int> pos;
        const QStringList ordem = QString::fromUtf8(c.ordem).split(',', Qt::SkipEmptyParts);
        ASSERT_TRUE(t.Visao(f.get(), ordem, pos, &erro)) << erro.toStdString();
        std::vector<int> regs;
        for (int p : pos) regs.push_back(t.Registro(p)[0].toInt());
        EXPECT_EQ(regs, c.regs) << c.filtro << " / " << c.ordem;
    }
    for (const char* ruim : {"FALTA = 1", "REG_NUM == 1", "REG_NUM = x", "NOME = 'aberto", "REG_NUM = 1 AND",
                             "REG_NUM = 1 sobra", "DIA = '31/02/2020'"}) {
        erro.clear();
        EXPECT_FALSE(LeFiltro(QString::fromUtf8(ruim), t.Campos(), &erro)) << ruim;
        EXPECT_FALSE(erro.isEmpty()) << ruim;
    }
    std::vector<int> pos;
    EXPECT_FALSE(t.Visao(nullptr, {QStringLiteral("FALTA")}, pos, &erro));
}

// Damaged files: every truncation of a small table and a bounded run of random byte changes must give either
// a table or a message, never a crash or a hang.
TEST_F(TabelaParadoxTest, DamagedFilesGiveAMessage) {
    QString erro;
    const TIndiceSecundarioParadox selecao{"IX_Sel", "SELECIONADO", true};
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), camposDeTodosOsTipos(), 1, &erro, &selecao));
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(
                t.Insere({QVariant(), i % 2 == 0, QString::number(i), i * 1.5, i, i, i / 3.0,
                          QDate(2000, 1, 1).addDays(i), QTime(1, 2), QString(i * 50, 'm'), QByteArray(i * 30, 'g')},
                         &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    const QString mb = pasta.filePath("DADOS.MB"), px = pasta.filePath("DADOS.PX");
    const QString xg = pasta.filePath("DADOS.XG0"), yg = pasta.filePath("DADOS.YG0");
    const QByteArray db0 = conteudo(arquivo()), mb0 = conteudo(mb), px0 = conteudo(px);
    const QByteArray xg0 = conteudo(xg), yg0 = conteudo(yg);
    auto tenta = [&]() {
        TTabelaParadox t;
        QString e;
        if (t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &e, &selecao)) {
            ConfereIndicePrimario(px, t, &e);
        } else {
            EXPECT_TRUE(e.contains(QStringLiteral("danificad")) || e.contains(QStringLiteral("abrir")))
                << e.toStdString();
        }
    };
    for (qsizetype n = 0; n < db0.size(); n += (n < 0x900 ? 5 : 97)) {
        grava(arquivo(), db0.left(n));
        tenta();
    }
    grava(arquivo(), db0);
    for (qsizetype n = 0; n < mb0.size(); n += 211) {
        grava(mb, mb0.left(n));
        tenta();
    }
    grava(mb, mb0);
    for (qsizetype n = 0; n < px0.size(); n += 7) {
        grava(px, px0.left(n));
        tenta();
    }
    grava(px, px0);
    // A damaged secondary index never stops the opening of sound records.
    for (qsizetype n = 0; n < xg0.size(); n += 11) {
        grava(xg, xg0.left(n));
        TTabelaParadox t;
        EXPECT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro, &selecao)) << erro.toStdString();
    }
    for (qsizetype n = 0; n < yg0.size(); n += 11) {
        grava(yg, yg0.left(n));
        TTabelaParadox t;
        EXPECT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro, &selecao)) << erro.toStdString();
    }
    QRandomGenerator g(12345);
    for (int volta = 0; volta < 1000; ++volta) {
        QByteArray db = db0, m = mb0, p = px0, x = xg0, y = yg0;
        QByteArray* alvos[] = {&db, &m, &p, &x, &y};
        QByteArray& alvo = *alvos[volta % 5];
        const int mudancas = 1 + static_cast<int>(g.bounded(8));
        for (int k = 0; k < mudancas; ++k) {
            // Mostly the header and block headers, where counts and offsets live.
            const qsizetype pos =
                g.bounded(2) ? g.bounded(std::min<qsizetype>(alvo.size(), 0x900)) : g.bounded(alvo.size());
            alvo[pos] = static_cast<char>(g.bounded(256));
        }
        grava(arquivo(), db);
        grava(mb, m);
        grava(px, p);
        grava(xg, x);
        grava(yg, y);
        tenta();
    }
}


TEST_F(TabelaParadoxTest, TravaDeUmaOperacaoInteira) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}}, 0, &erro));
    TTabelaParadox outro, proprio;
    ASSERT_TRUE(outro.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
    TTravaDeTabela trava;
    EXPECT_FALSE(trava.Trava(arquivo(), &erro));
    EXPECT_TRUE(trava.EmUso());
    outro.Fecha();
    ASSERT_TRUE(trava.Trava(arquivo(), &erro)) << erro.toStdString();
    // The program's own openings share the hold; nobody else's does.
    EXPECT_TRUE(proprio.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
    proprio.Fecha();
    EXPECT_TRUE(proprio.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
    proprio.Fecha();
    trava.Libera();
    ASSERT_TRUE(outro.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
    EXPECT_FALSE(trava.Trava(arquivo(), &erro));
}

TEST_F(TabelaParadoxTest, RecuperaOsRegistrosIntactos) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}, {"L", T::Logico, 0}}, 1, &erro));
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 1; i <= 3; ++i) ASSERT_TRUE(t.Insere({i, true}, &erro)) << erro.toStdString();
        ASSERT_TRUE(t.Grava(&erro));
    }
    QByteArray db = conteudo(arquivo());
    const int cabecalho = uint8_t(db[2]) | uint8_t(db[3]) << 8;
    // The second record's logical value is no logical value; the block chain is broken too.
    db[cabecalho + 6 + 5 + 4] = '\x42';
    db[cabecalho] = '\x7F';
    grava(arquivo(), db);
    TTabelaParadox t;
    EXPECT_FALSE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro));
    int perdidos = -1;
    ASSERT_TRUE(t.AbreRecuperando(arquivo(), &erro, perdidos)) << erro.toStdString();
    EXPECT_EQ(perdidos, 1);
    ASSERT_EQ(t.NumeroDeRegistros(), 2);
    EXPECT_EQ(t.Registro(0)[0].toInt(), 1);
    EXPECT_EQ(t.Registro(1)[0].toInt(), 3);
    // A header that cannot be read leaves nothing to recover.
    db[0x21] = '\0';
    db[0x22] = '\0';
    grava(arquivo(), db);
    EXPECT_FALSE(t.AbreRecuperando(arquivo(), &erro, perdidos));
}

// A table that numbers its records never holds one without its number: a record whose bytes were all zeroed is
// damage, left out and counted, never an empty record, and a record whose number was zeroed is counted as damaged; a
// memo whose place in the record was zeroed while its first bytes are still there is lost, not empty. Reading a damaged
// table for what it holds, the header's count of records tells what was lost, and a block whose own header was zeroed
// is read for the records the others leave missing.
TEST_F(TabelaParadoxTest, BytesZeradosSaoDanoNaoValoresVazios) {
    QString erro;
    ASSERT_TRUE(TTabelaParadox::Cria(
        arquivo(), {{"REG_NUM", T::AutoIncremento, 0}, {"L", T::Logico, 0}, {"M", T::Memo, 20}}, 1, &erro));
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro));
        for (int i = 0; i < 120; ++i) ASSERT_TRUE(t.Insere({QVariant(), true, QString(30, 'm')}, &erro));
        ASSERT_TRUE(t.Grava(&erro));
    }
    const QByteArray db0 = conteudo(arquivo());
    const int cabecalho = uint8_t(db0[2]) | uint8_t(db0[3]) << 8;
    const int registro = 35, bloco = 2048, porBloco = (bloco - 6) / registro;
    ASSERT_EQ(uint8_t(db0[0]), registro);
    auto zera = [&](QByteArray& db, int de, int n) { db.replace(de, n, QByteArray(n, '\0')); };
    auto numeros = [](const TTabelaParadox& t) {
        std::vector<int> r;
        for (int i = 0; i < t.NumeroDeRegistros(); ++i) r.push_back(t.Registro(i)[0].toInt());
        return r;
    };

    QByteArray db = db0;
    zera(db, cabecalho + 6 + 2 * registro, registro); // the third record
    zera(db, cabecalho + 6 + 4 * registro + 25, 10);  // where the fifth record's memo lies
    zera(db, cabecalho + 6 + 6 * registro, 4);        // the seventh record's number
    grava(arquivo(), db);
    {
        TTabelaParadox t;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, &erro)) << erro.toStdString();
        EXPECT_EQ(t.RegistrosDanificados(), 1);
        ASSERT_EQ(t.NumeroDeRegistros(), 119);
        EXPECT_EQ(t.NumerosDanificados(), 1);
        // The record without its number comes first: an empty key sorts before every number.
        EXPECT_EQ(numeros(t)[0], 0);
        EXPECT_EQ(numeros(t)[3], 4);
        ASSERT_EQ(t.MemosPerdidos().size(), size_t(1));
        EXPECT_EQ(t.Registro(t.MemosPerdidos()[0].Registro)[0].toInt(), 5);
        // The memos of both still lie in the memo file, and nothing points to them.
        EXPECT_EQ(t.MemosSemRegistro(), 2);
    }

    struct Caso {
        const char* nome;
        std::function<void(QByteArray&)> dano;
        int registros, perdidos;
        std::vector<int> blocosDanificados;
    };
    const Caso casos[] = {
        {"cabeçalho do segundo bloco zerado", [&](QByteArray& b) { zera(b, cabecalho + bloco, 6); }, 120, 0, {2}},
        {"segundo bloco inteiro zerado",
         [&](QByteArray& b) { zera(b, cabecalho + bloco, bloco); },
         120 - porBloco,
         porBloco,
         {2}},
        {"um registro zerado", [&](QByteArray& b) { zera(b, cabecalho + 6 + registro, registro); }, 119, 1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db = db0;
        c.dano(db);
        grava(arquivo(), db);
        TTabelaParadox t;
        int perdidos = -1;
        ASSERT_TRUE(t.AbreRecuperando(arquivo(), &erro, perdidos)) << erro.toStdString();
        EXPECT_EQ(t.NumeroDeRegistros(), c.registros);
        EXPECT_EQ(perdidos, c.perdidos);
        EXPECT_EQ(t.RegistrosDeclarados(), 120);
        EXPECT_EQ(t.BlocosDanificados(), c.blocosDanificados);
        for (int n : numeros(t)) EXPECT_GT(n, 0);
    }
}

// Every way a table is let go, failures included, takes its lock file with it.
TEST_F(TabelaParadoxTest, NoLockFileStaysBehind) {
    const QString trava = pasta.filePath("DADOS.LCK");
    const std::vector<TCampoParadox> campos = {{"N", T::Longo, 0}};
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> faz;
    };
    const std::vector<Caso> casos = {
        {"criada", [&](const QString& a) { EXPECT_TRUE(TTabelaParadox::Cria(a, campos, 0, nullptr)); }},
        {"aberta e fechada",
         [&](const QString& a) {
             for (auto modo : {TModoDeAbertura::Compartilhado, TModoDeAbertura::Exclusivo}) {
                 TTabelaParadox t;
                 ASSERT_TRUE(t.Abre(a, modo, nullptr));
                 EXPECT_TRUE(QFile::exists(trava));
                 ASSERT_TRUE(t.Insere({7}, nullptr));
                 EXPECT_TRUE(t.Grava(nullptr));
             }
         }},
        {"aberta pela recuperação",
         [&](const QString& a) {
             TTabelaParadox t;
             int perdidos = 0;
             EXPECT_TRUE(t.AbreRecuperando(a, nullptr, perdidos));
         }},
        {"sem arquivo",
         [&](const QString&) {
             TTabelaParadox t;
             EXPECT_FALSE(t.Abre(pasta.filePath("FALTA.DB"), TModoDeAbertura::Exclusivo, nullptr));
             EXPECT_FALSE(QFile::exists(pasta.filePath("FALTA.LCK")));
         }},
        {"danificada",
         [&](const QString& a) {
             const QByteArray bom = conteudo(a);
             grava(a, bom.left(0x30));
             TTabelaParadox t;
             EXPECT_FALSE(t.Abre(a, TModoDeAbertura::Compartilhado, nullptr));
             int perdidos = 0;
             EXPECT_FALSE(t.AbreRecuperando(a, nullptr, perdidos));
             grava(a, bom);
         }},
        {"mantida por uma operação",
         [&](const QString& a) {
             TTravaDeTabela operacao;
             ASSERT_TRUE(operacao.Trava(a, nullptr));
             TTabelaParadox propria;
             ASSERT_TRUE(propria.Abre(a, TModoDeAbertura::Exclusivo, nullptr));
             // The operation ends before the opening it allowed: the lock stays with that opening.
             operacao.Libera();
             EXPECT_TRUE(QFile::exists(trava));
             propria.Fecha();
             EXPECT_FALSE(QFile::exists(trava));
             ASSERT_TRUE(operacao.Trava(a, nullptr));
         }},
    };
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), campos, 0, nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.faz(arquivo());
        EXPECT_FALSE(QFile::exists(trava));
        EXPECT_EQ(QDir(pasta.path()).entryList({"*.LCK"}, QDir::Files), QStringList());
    }
    // Of two openings, the last to let go takes the file.
    TTabelaParadox a, b;
    ASSERT_TRUE(a.Abre(arquivo(), TModoDeAbertura::Compartilhado, nullptr));
    ASSERT_TRUE(b.Abre(arquivo(), TModoDeAbertura::Compartilhado, nullptr));
    a.Fecha();
    EXPECT_TRUE(QFile::exists(trava));
    TTabelaParadox c;
    EXPECT_FALSE(c.Abre(arquivo(), TModoDeAbertura::Exclusivo, nullptr));
    EXPECT_TRUE(c.EmUso());
    b.Fecha();
    EXPECT_FALSE(QFile::exists(trava));
}

// A program that dies holding a table leaves its lock file, but no lock: the next opening goes through and
// takes the file away when it is done.
TEST_F(TabelaParadoxTest, ALockLeftByAProgramThatDiedDoesNotStopTheTable) {
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}}, 0, nullptr));
    const QString trava = pasta.filePath("DADOS.LCK");
    int pronto[2];
    ASSERT_EQ(::pipe(pronto), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        TTabelaParadox t;
        const char r = t.Abre(arquivo(), TModoDeAbertura::Exclusivo, nullptr) ? '1' : '0';
        (void)!::write(pronto[1], &r, 1);
        for (;;) ::pause(); // until the parent kills us
    }
    ::close(pronto[1]);
    char r = 0;
    ASSERT_EQ(::read(pronto[0], &r, 1), 1);
    ::close(pronto[0]);
    EXPECT_EQ(r, '1');
    TTabelaParadox t;
    EXPECT_FALSE(t.Abre(arquivo(), TModoDeAbertura::Compartilhado, nullptr));
    EXPECT_TRUE(t.EmUso());
    ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    ASSERT_TRUE(QFile::exists(trava));

    // Left behind as it was, or as another user's file that this one may only read.
    for (const mode_t modo : {mode_t(0644), mode_t(0444)}) {
        SCOPED_TRACE(modo);
        if (!QFile::exists(trava)) {
            QFile f(trava);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(trava).constData(), modo), 0);
        QString erro;
        ASSERT_TRUE(t.Abre(arquivo(), TModoDeAbertura::Exclusivo, &erro)) << erro.toStdString();
        t.Fecha();
        EXPECT_FALSE(QFile::exists(trava));
    }
}

// Programs that open and close a table over and over, each deleting the lock file when it lets go, never hold the
// table exclusively at the same time: whoever locks a file that has just lost its name takes the new one.
TEST_F(TabelaParadoxTest, DeletingTheLockFileKeepsTheTableExclusive) {
    ASSERT_TRUE(TTabelaParadox::Cria(arquivo(), {{"N", T::Longo, 0}}, 0, nullptr));
    const QByteArray dentro = QFile::encodeName(pasta.filePath("DENTRO"));
    std::vector<pid_t> filhos;
    for (int f = 0; f < 3; ++f) {
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            int juntos = 0, vezes = 0;
            for (int i = 0; i < 200000 && vezes < 200; ++i) {
                TTabelaParadox t;
                if (!t.Abre(arquivo(), TModoDeAbertura::Exclusivo, nullptr)) continue;
                ++vezes;
                const int marca = ::open(dentro.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
                if (marca < 0) {
                    ++juntos;
                } else {
                    ::close(marca);
                    ::unlink(dentro.constData());
                }
            }
            ::_exit(juntos > 0 ? 1 : vezes < 200 ? 2 : 0);
        }
        filhos.push_back(filho);
    }
    for (const pid_t filho : filhos) {
        int estado = -1;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: two programs held the table together; 2: one never got it";
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("DADOS.LCK")));
}

} // namespace
