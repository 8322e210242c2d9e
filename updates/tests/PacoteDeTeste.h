#pragma once
// Update packages built in the tests, field by field from the layout, with the offsets of their parts kept so
// that a test can damage exactly one of them.
#include "base/core/Embaralhador.h"
#include "platform/texto/Windows1252.h"
#include "updates/core/QVI_UpdateFileControl.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <zlib.h>

namespace pacote_teste {

struct Entrada {
    QString nome;
    QByteArray conteudo;
    bool comprimida = false;
    bool executavel = false; // marked as a program in its header
};

inline QByteArray gzip(const QByteArray& dados) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray saida(int(deflateBound(&z, uLong(dados.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return saida;
}

inline void int32(QByteArray& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
}

struct Pacote {
    QByteArray bytes;
    qsizetype posNome = 0;     // L
    qsizetype posContagem = 0; // N
    qsizetype posDeslocamentos = 0;
    QList<qsizetype> posEntradas; // each entry's header
    QList<qsizetype> posDados;    // each entry's S
};

// The name block holds the scrambled package name of the version (empty NomeNoBloco: the right one for Modulo).
inline Pacote monta(const QList<Entrada>& entradas, const QString& modulo, int maior, int menor, int compilacao,
                    const QString& nomeNoBloco = QString()) {
    Pacote p;
    QByteArray& b = p.bytes;
    b = AssinaturaDoPacote();
    int32(b, maior);
    int32(b, menor);
    int32(b, compilacao);
    int32(b, 0);
    const QString nome =
        nomeNoBloco.isEmpty() ? tUpdateFileSystem::NomeDoPacote(modulo, maior, menor, compilacao) : nomeNoBloco;
    const QByteArray bloco = ParaWindows1252(CodificaTexto(nome));
    p.posNome = b.size();
    int32(b, int32_t(bloco.size()));
    b.append(bloco);
    p.posContagem = b.size();
    int32(b, int32_t(entradas.size()));
    for (const Entrada& e : entradas) {
        const QByteArray n = ParaWindows1252(e.nome);
        int32(b, int32_t(n.size()));
        b.append(n);
    }
    p.posDeslocamentos = b.size();
    qsizetype pos = b.size() + 4 * entradas.size();
    QList<QByteArray> corpos;
    for (const Entrada& e : entradas) {
        QByteArray c(TamanhoDoCabecalhoDaEntrada, '\0');
        c[PosicaoDoIndicadorDeCompressao] = e.comprimida ? 1 : 0;
        c[PosicaoDoIndicadorDeExecutavel] = e.executavel ? 1 : 0;
        const QByteArray dados = e.comprimida ? gzip(e.conteudo) : e.conteudo;
        int32(c, int32_t(dados.size()));
        c.append(dados);
        int32(b, int32_t(pos));
        p.posEntradas.append(pos);
        p.posDados.append(pos + TamanhoDoCabecalhoDaEntrada);
        pos += c.size();
        corpos.append(c);
    }
    for (const QByteArray& c : corpos) b.append(c);
    return p;
}

inline bool grava(const QString& arquivo, const QByteArray& bytes) {
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray le(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace pacote_teste
