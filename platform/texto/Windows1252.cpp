#include "platform/texto/Windows1252.h"

namespace {

// 0x80..0x9F; the undefined bytes map to the control character of their own number.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteDe(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == u) return 0x80 + i;
    return -1;
}

} // namespace

QChar CaractereDeWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kFaixa80[byte - 0x80]);
    return QChar(char16_t(byte));
}

char CaractereParaWindows1252(QChar c) {
    const int b = byteDe(c.unicode());
    return b < 0 ? '?' : static_cast<char>(b);
}

bool ExisteEmWindows1252(QChar c) { return byteDe(c.unicode()) >= 0; }

QString DeWindows1252(const char* bytes, qsizetype tamanho) {
    QString r(tamanho, Qt::Uninitialized);
    QChar* d = r.data();
    for (qsizetype i = 0; i < tamanho; ++i) d[i] = CaractereDeWindows1252(static_cast<unsigned char>(bytes[i]));
    return r;
}

QString DeWindows1252(const QByteArray& bytes) { return DeWindows1252(bytes.constData(), bytes.size()); }
QString DeWindows1252(const std::string& bytes) {
    return DeWindows1252(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QByteArray ParaWindows1252(const QString& texto) {
    QByteArray r;
    r.reserve(texto.size());
    AcrescentaEmWindows1252(r, texto);
    return r;
}

void AcrescentaEmWindows1252(QByteArray& Destino, QStringView Texto) {
    const qsizetype inicio = Destino.size();
    Destino.resize(inicio + Texto.size());
    char* d = Destino.data() + inicio;
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto.at(i);
        // A character beyond the basic plane is one character: one '?' for its two halves.
        if (c.isHighSurrogate() && i + 1 < Texto.size() && Texto.at(i + 1).isLowSurrogate()) ++i;
        *d++ = CaractereParaWindows1252(c);
    }
    Destino.truncate(d - Destino.constData());
}

std::string ParaWindows1252Std(const QString& texto) {
    const QByteArray b = ParaWindows1252(texto);
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}
