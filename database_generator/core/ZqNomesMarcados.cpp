/*
 * Collects marked names from a file, working on the raw bytes of each line and decoding only the
 * name found. Each character is one byte in Windows-1252, so the marks can be searched for before
 * decoding.
 */
#include "database_generator/core/ZqNomesMarcados.h"

#include "platform/texto/Linhas.h"
#include "platform/texto/Windows1252.h"

#include <QFile>

namespace {
constexpr char MarcaInicial = '\xB1'; // "±" in Windows-1252
constexpr char MarcaFinal = '\xB2';   // "²"
constexpr int TamanhoDaLinha = 255;
constexpr int TamanhoDoNome = 30;
} // namespace

QString ExtraiNomeMarcado(const QByteArray& linha) {
    const qsizetype inicio = linha.indexOf(MarcaInicial);
    const qsizetype fim = linha.indexOf(MarcaFinal);
    if (inicio < 0 || fim < 0 || fim < inicio) return {};
    // In "*±Norte²" the marks are at 1 and 7, so 5 bytes from 2 are taken.
    return DeWindows1252(linha.mid(inicio + 1, fim - inicio - 1)).left(TamanhoDoNome);
}

void LeNomesMarcados(const QString& arquivo, QStringList& nomes) {
    nomes.clear();
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return;
    for (QByteArray linha : SeparaLinhas(f.readAll())) {
        // Cut before the search: a "²" beyond the first 255 bytes counts as absent.
        linha.truncate(TamanhoDaLinha);
        const QString nome = ExtraiNomeMarcado(linha);
        if (!nome.isEmpty() && linha.startsWith('*')) nomes << nome;
    }
}
