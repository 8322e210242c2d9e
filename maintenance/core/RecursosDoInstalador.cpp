#include "maintenance/core/RecursosDoInstalador.h"

#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

namespace {
QString pastaDaMidia_;
}

QString PastaDaMidia() {
    QString p = pastaDaMidia_.isEmpty() ? QCoreApplication::applicationDirPath() : pastaDaMidia_;
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

void DefinePastaDaMidia(const QString& pasta) { pastaDaMidia_ = pasta; }

QString TextoDeVersaoComPrefixo(const QString& Prefixo, const QString& Versao) {
    QString v = Versao;
    v.remove(QLatin1Char('.'));
    return Prefixo + v;
}

bool CarregaRecursoDaMidia(const QString& Nome, QByteArray& Bytes) {
    Bytes.clear();
    // A resource name is a plain file name of the medium, never a path.
    if (Nome.isEmpty() || Nome.contains(QLatin1Char('/'))) return false;
    if (ExisteRecurso(Nome)) return CarregaRecurso(Bytes, Nome);
    QFile f(PastaDaMidia() + Nome);
    if (!f.open(QIODevice::ReadOnly)) return false;
    Bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bool DescompactaGZip(const QByteArray& Compactado, QByteArray& Descompactado, qint64 Limite) {
    Descompactado.clear();
    if (Compactado.size() < 18) return false;
    z_stream z{};
    // 16 + MAX_WBITS: a gzip wrapper and nothing else (no raw or zlib streams taken for one).
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Compactado.constData()));
    z.avail_in = static_cast<uInt>(Compactado.size());
    char bloco[1 << 16];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) break;
        const qint64 n = qint64(sizeof bloco) - z.avail_out;
        if (Descompactado.size() + n > Limite) {
            r = Z_MEM_ERROR;
            break;
        }
        Descompactado.append(bloco, n);
        if (r == Z_OK && n == 0 && z.avail_in == 0) {
            r = Z_BUF_ERROR; // cut short
            break;
        }
    }
    const bool inteiro = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    if (!inteiro) Descompactado.clear();
    return inteiro;
}

bool SalvaRecursoEmArquivo(const QString& NomeDoRecurso, const QString& NomeDoArquivo, bool Descompacta) {
    QByteArray bytes;
    if (!CarregaRecursoDaMidia(NomeDoRecurso, bytes)) return false;
    if (Descompacta) {
        QByteArray inflado;
        if (!DescompactaGZip(bytes, inflado)) return false;
        bytes = inflado;
    }
    return GravaArquivoInteiro(NomeDoArquivo, bytes);
}

void DescompactaArquivoGZip(const QString& Origem, const QString& Destino) {
    QFile f(Origem);
    if (!f.open(QIODevice::ReadOnly))
        throw EDescompactacao(QStringLiteral("Não foi possível abrir %1").arg(Origem).toStdString());
    QByteArray inflado;
    if (!DescompactaGZip(f.readAll(), inflado))
        throw EDescompactacao(QStringLiteral("Arquivo compactado danificado: %1").arg(Origem).toStdString());
    if (!GravaArquivoInteiro(Destino, inflado))
        throw EDescompactacao(QStringLiteral("Não foi possível gravar %1").arg(Destino).toStdString());
}
