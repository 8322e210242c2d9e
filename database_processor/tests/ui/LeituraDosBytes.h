#pragma once
// A second reading of a data file, written from the file format alone and sharing nothing with the table layer:
// the header's record and block sizes, the field descriptions and names, the chain of data blocks, and the
// encodings of the plain field kinds. The sequence tests compare it with what the window stored, so that a fault
// the table's own reader and writer share (a value written and read back wrongly in the same way) is still seen.
#include "platform/texto/Windows1252.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace krqteste {

// Each record of the file in its block order, by field name; a field's value as text: empty for none, integers
// and whole reals without decimals, other reals with 17 digits, dates as ISO dates, logical values as 0 or 1, a
// memo's text from the record and the memo file beside the table. Kinds this reading does not decode (blobs,
// formatted memos, times) give "?". An error leaves `erro` set.
struct TLeituraDosBytes {
    std::vector<std::map<QString, QString>> Registros;
    QString Erro;
};

namespace bytes_internos {

inline uint32_t le(const QByteArray& b, qsizetype pos, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[pos + i]);
    return v;
}

// The file's integers are big-endian with the sign bit inverted, all zero bytes for no value.
inline bool inteiro(const char* p, int n, qint64& v) {
    uint64_t u = 0;
    bool algum = false;
    for (int i = 0; i < n; ++i) {
        u = (u << 8) | uint8_t(p[i]);
        algum = algum || p[i] != 0;
    }
    if (!algum) return false;
    const uint64_t sinal = uint64_t(1) << (8 * n - 1);
    u ^= sinal;
    v = (u & sinal) ? qint64(u) - qint64(sinal << 1) : qint64(u);
    return true;
}

// A memo field: its first bytes in the record (all of a text that fits there), then the memo file's offset (the
// block's offset, with the entry's index in the low byte, 0xFF for a block of its own), the length and a
// modification number, little-endian. A block of its own holds a 9-byte header before the text; a shared block
// holds a table of 5-byte entries from byte 12 (the text's offset and its length in units of 16 bytes, rounded up,
// the number, the length's remainder).
inline bool memo(const char* p, int tamanho, const QByteArray& mb, QByteArray& texto) {
    const QByteArray r(p, tamanho);
    const int lider = tamanho - 10;
    const uint32_t deslocamento = le(r, lider, 4), comprimento = le(r, lider + 4, 4);
    texto.clear();
    if (comprimento == 0) return true;
    if (comprimento <= uint32_t(lider)) return texto = r.left(int(comprimento)), true;
    const qsizetype bloco = qsizetype(deslocamento & 0xFFFFFF00u);
    const int indice = int(deslocamento & 0xFFu);
    qsizetype inicio = 0;
    if (indice == 0xFF) {
        if (bloco + 9 > mb.size() || uint8_t(mb[bloco]) != 2) return false;
        inicio = bloco + 9;
    } else {
        const qsizetype entrada = bloco + 12 + 5 * qsizetype(indice);
        if (entrada + 5 > mb.size() || uint8_t(mb[bloco]) != 3) return false;
        inicio = bloco + 16 * qsizetype(uint8_t(mb[entrada]));
        if (uint8_t(mb[entrada + 1]) != (comprimento + 15) / 16 || uint8_t(mb[entrada + 4]) != comprimento % 16)
            return false;
    }
    if (inicio + qsizetype(comprimento) > mb.size()) return false;
    texto = mb.mid(inicio, qsizetype(comprimento));
    return true;
}

inline QString real(double d) {
    if (d == std::floor(d) && std::abs(d) < 1e15) return QString::number(qlonglong(d));
    return QString::number(d, 'g', 17);
}

} // namespace bytes_internos

inline TLeituraDosBytes LeBytesDaTabela(const QString& arquivo) {
    using namespace bytes_internos;
    TLeituraDosBytes r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return r.Erro = QStringLiteral("não abriu"), r;
    const QByteArray b = f.readAll();
    if (b.size() < 0x78) return r.Erro = QStringLiteral("cabeçalho curto"), r;
    QByteArray mb;
    for (const char* extensao : {".MB", ".mb"}) {
        QFile m(arquivo.left(arquivo.lastIndexOf(QLatin1Char('.'))) + QLatin1String(extensao));
        if (mb.isEmpty() && m.open(QIODevice::ReadOnly)) mb = m.readAll();
    }
    const int tamanhoDoRegistro = int(le(b, 0x00, 2));
    const int tamanhoDoCabecalho = int(le(b, 0x02, 2));
    const int tamanhoDoBloco = int(uint8_t(b[0x05])) * 1024;
    const int campos = int(le(b, 0x21, 2));
    const int primeiroBloco = int(le(b, 0x0E, 2));
    const int versao = uint8_t(b[0x39]);
    // Data files of version 4 and later carry a header extension before the field descriptions.
    qsizetype pos = versao >= 5 ? 0x78 : 0x58;
    std::vector<std::pair<uint8_t, int>> tipos;
    for (int i = 0; i < campos; ++i, pos += 2) tipos.push_back({uint8_t(b[pos]), uint8_t(b[pos + 1])});
    // The table name's pointer and one pointer per field, then the table name in its fixed room.
    pos += 4 + 4 * campos + (versao >= 0x0C ? 261 : 79);
    QStringList nomes;
    for (int i = 0; i < campos; ++i) {
        const qsizetype fim = b.indexOf('\0', pos);
        if (fim < 0) return r.Erro = QStringLiteral("nomes dos campos"), r;
        nomes << DeWindows1252(b.mid(pos, fim - pos));
        pos = fim + 1;
    }
    int bloco = primeiroBloco, voltas = 0;
    while (bloco > 0 && voltas++ < 0xFFFF) {
        const qsizetype base = tamanhoDoCabecalho + qsizetype(bloco - 1) * tamanhoDoBloco;
        if (base + tamanhoDoBloco > b.size()) return r.Erro = QStringLiteral("bloco fora do arquivo"), r;
        const int ultimo = int16_t(le(b, base + 4, 2));
        for (int deslocamento = 0; deslocamento <= ultimo; deslocamento += tamanhoDoRegistro) {
            const char* p = b.constData() + base + 6 + deslocamento;
            std::map<QString, QString> registro;
            for (int c = 0; c < campos; ++c) {
                const auto [tipo, tamanho] = tipos[size_t(c)];
                QString texto;
                qint64 v = 0;
                switch (tipo) {
                case 0x01: texto = DeWindows1252(QByteArray(p, int(qstrnlen(p, uint(tamanho))))); break;
                case 0x03:
                case 0x04:
                case 0x16:
                    if (inteiro(p, tamanho, v)) texto = QString::number(v);
                    break;
                case 0x02:
                    if (inteiro(p, 4, v)) texto = QDate::fromJulianDay(v + 1721425).toString(Qt::ISODate);
                    break;
                case 0x05:
                case 0x06: {
                    uint64_t u = 0;
                    for (int i = 0; i < 8; ++i) u = (u << 8) | uint8_t(p[i]);
                    if (u == 0) break;
                    // Positive numbers have the sign bit set; negative ones are stored with every bit inverted.
                    u = (u & (uint64_t(1) << 63)) ? u & ~(uint64_t(1) << 63) : ~u;
                    double d;
                    std::memcpy(&d, &u, 8);
                    texto = real(d);
                    break;
                }
                case 0x09:
                    if (p[0] != 0) texto = (uint8_t(p[0]) & 1) ? QStringLiteral("1") : QStringLiteral("0");
                    break;
                case 0x0C: {
                    QByteArray m;
                    if (tamanho <= 10 || !memo(p, tamanho, mb, m))
                        return r.Erro = QStringLiteral("memorando do campo %1").arg(nomes[c]), r;
                    texto = DeWindows1252(m);
                    break;
                }
                default: texto = QStringLiteral("?");
                }
                registro[nomes[c]] = texto;
                p += tamanho;
            }
            r.Registros.push_back(std::move(registro));
        }
        bloco = int(le(b, base, 2));
    }
    return r;
}

} // namespace krqteste
