// Compressed backup and restore of a database whose table holds 10,000 records of 30 fields, and the coder alone
// on bytes of about that size.
#include "database_model/core/ArquivoDeBackup.h"
#include "database_model/core/Lzhuf.h"
#include "database_model/core/RestauraBackup.h"
#include "database_model/core/TEstrutBancoDeDados.h"
#include "platform/ini/TIniFile.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

// Records of fixed width with texts, numbers and blanks, as a table holds them: about 4 MB.
QByteArray tabela() {
    // The fixed seed makes repeated runs of one build compress the same bytes, so their times can
    // be compared.
    std::mt19937 g(3);
    const char* palavras[] = {"Rua ", "Avenida ", "Centro ", "Casa ", "Apartamento ", "Lote ", "  ", "Sim ", "Não "};
    QByteArray b;
    while (b.size() < 4'000'000) {
        QByteArray registro;
        for (int campo = 0; campo < 30; ++campo) {
            QByteArray v = campo % 3 == 0 ? QByteArray(palavras[g() % 9]) + QByteArray::number(g() % 1000)
                                          : QByteArray::number(static_cast<qulonglong>(g() % 100000));
            // Padding with zero bytes gives each record 10 texts of 30 bytes and 20 numbers of 8,
            // 460 bytes in all; the loop therefore stops after 8,696 records, at 4,000,160 bytes.
            // The longest text, "Apartamento " with three digits, takes 15 bytes, so nothing is
            // cut.
            v.resize(campo % 3 == 0 ? 30 : 8, '\0');
            registro += v;
        }
        b += registro;
    }
    return b;
}

// A real table of 10,000 records of 30 fields, with a memo per record: a restore reads the table back.
void criaTabela(const QString& arquivoDB) {
    std::mt19937 g(3);
    const char* palavras[] = {"Rua ", "Avenida ", "Centro ", "Casa ", "Apartamento ", "Lote ", "  ", "Sim ", "Não "};
    std::vector<TCampoParadox> campos;
    for (int campo = 0; campo < 30; ++campo)
        campos.push_back({QStringLiteral("C%1").arg(campo),
                          campo % 3 == 0 ? TTipoCampoParadox::Alfa : TTipoCampoParadox::Numero,
                          campo % 3 == 0 ? 30 : 0});
    // The memo is the last column, so each record below appends its 30 field values first and the
    // memo text after them.
    campos.push_back({QStringLiteral("NOTAS"), TTipoCampoParadox::Memo, 10});
    QString erro;
    TTabelaParadox::Cria(arquivoDB, campos, 0, &erro);
    TTabelaParadox t;
    t.Abre(arquivoDB, TModoDeAbertura::Exclusivo, &erro);
    for (int i = 0; i < 10000; ++i) {
        TRegistroParadox r;
        for (int campo = 0; campo < 30; ++campo)
            r.push_back(campo % 3 == 0 ? QVariant(QString::fromUtf8(palavras[g() % 9]) + QString::number(g() % 1000))
                                       : QVariant(double(g() % 100000)));
        // The memo length varies with the record: the text appears once, twice or three times, so
        // record 4 holds it twice.
        r.push_back(QStringLiteral("observações do registro %1").arg(i).repeated(1 + i % 3));
        t.Insere(std::move(r), &erro);
    }
    t.Grava(&erro);
}

void grava(const QString& caminho, const QByteArray& b) {
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly)) f.write(b);
}

void BM_Compacta(benchmark::State& s) {
    // The input is built before the timed loop, so only the compression is measured; DoNotOptimize
    // keeps the unused result from being optimised away.
    const QByteArray dados = tabela();
    for (auto _ : s) benchmark::DoNotOptimize(CompactaBytes(dados));
    s.SetBytesProcessed(s.iterations() * dados.size());
}
BENCHMARK(BM_Compacta)->Unit(benchmark::kMillisecond);

void BM_Expande(benchmark::State& s) {
    const QByteArray stream = CompactaBytes(tabela());
    QByteArray saida;
    for (auto _ : s) DescompactaBytes(stream, saida);
    // Throughput counts the expanded bytes, not the compressed stream, which puts it on the same
    // scale as BM_Compacta.
    s.SetBytesProcessed(s.iterations() * saida.size());
}
BENCHMARK(BM_Expande)->Unit(benchmark::kMillisecond);

// Creating the table and registering the database stay outside the timed loop; each round covers
// the backup, reading its header, the restore and the deletion.
void BM_BackupERestauracaoCompactados(benchmark::State& s) {
    QTemporaryDir raiz;
    const QString dados = raiz.path() + "/dados/", copias = raiz.path() + "/copias/";
    QDir().mkpath(dados);
    QDir().mkpath(copias);
    TIniFile registro(raiz.path() + "/BDADOS.INI");
    RegistraNoRegistro(registro, "Bench", "BENCH.DB");
    criaTabela(dados + "BENCH.DB");
    // The literal is split after \xab because a hex escape takes every hex digit that follows, and
    // B is one. The bytes AB and BB are the Windows-1252 guillemets around the name.
    grava(dados + "BENCH.TAB", "BANCO_DE_DADOS \xab"
                               "B\xbb\r\nCOMENTARIO_DBF\r\nFIM_COMENTARIO_DBF\r\nFIM_B._DADOS\r\n\r\n");
    TEstrutBancoDeDados e(registro, dados);
    int n = 0;
    for (auto _ : s) {
        TGravadorDeBackup g(e);
        g.ExecutaBackup("Bench", copias, true);
        // The counter gives each round its own target, r0, r1 and so on, so no restore meets the
        // files of an earlier one.
        const QString destino = raiz.path() + "/r" + QString::number(n++) + "/";
        TIniFile outro(destino + "BDADOS.INI");
        TRestauradorDeBackup r(outro, destino);
        r.RestauraBackupSelecionado({g.ArquivoDeBackup(), LeCabecalhoDoBackup(g.ArquivoDeBackup())});
        // Deleting the copy keeps backups from piling up in the folder while the rounds go on.
        QFile::remove(g.ArquivoDeBackup());
    }
}
BENCHMARK(BM_BackupERestauracaoCompactados)->Unit(benchmark::kMillisecond);

} // namespace
