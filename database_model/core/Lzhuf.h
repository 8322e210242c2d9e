#pragma once
// LZHUF: the LZSS sliding-window coder with adaptive Huffman coding of literals and match lengths and a fixed
// prefix code for the upper six bits of match positions (Yoshizaki and Okumura, 1988). Streams are bit-exact
// with the published coder in both directions, so backups written here expand anywhere and old backups
// expand here. A stream is the uncompressed length (signed 32-bit, little-endian) followed by the code bits.
//
// Unlike the published program, the expander trusts nothing in the stream: a stream that ends before its
// stored length has been produced is an error (the published one would pad with zeros), a stored length
// that no stream of that size could produce is refused before anything is written, and so are a negative
// length and code left over once the stored length is produced.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

enum class ResultadoLzhuf {
    Ok,
    Interrompido,     // the abort flag stopped the coding
    OrigemAusente,    // source empty or unreadable: no target was made
    StreamDanificado, // truncated stream, impossible length
    FalhaDeGravacao,
};

// Called now and then with the bytes consumed so far, so that a progress window can paint and a cancel
// command can run.
using AvancoLzhuf = std::function<void(qint64 bytesLidos)>;

// The abort flag of a coding (CompactacaoInterrompida) is its caller's: the cancel command of the backup or the
// restore sets it; the coding clears it when it starts, and a coding that finds it set between two codes stops
// there (a compression flushes what it wrote so far). A coding given none runs to its end.

// In memory. Compacta writes the 4-byte header and the code; an empty input gives an empty result.
QByteArray CompactaBytes(const QByteArray& dados, ResultadoLzhuf* resultado = nullptr, const AvancoLzhuf& avanco = {},
                         bool* compactacaoInterrompida = nullptr);
// A stream of the length 0 alone (an empty file) expands to nothing.
ResultadoLzhuf DescompactaBytes(const QByteArray& stream, QByteArray& saida, const AvancoLzhuf& avanco = {},
                                bool* compactacaoInterrompida = nullptr);
// Expands the beginning of a stream: stops once n bytes have been produced whatever length the header gives,
// and keeps exactly min(n, what the stream yields) bytes. A stream shorter than that is damaged.
ResultadoLzhuf DescompactaInicio(const QByteArray& stream, int n, QByteArray& saida);

// Whole files. The target is written through a temporary file and a rename, so a failed or interrupted
// expansion never leaves a target that looks complete; an empty or unreadable source makes no target.
ResultadoLzhuf CompactaArquivo(const QString& origem, const QString& destino, const AvancoLzhuf& avanco = {},
                               bool* compactacaoInterrompida = nullptr);
ResultadoLzhuf DescompactaArquivo(const QString& origem, const QString& destino, const AvancoLzhuf& avanco = {},
                                  bool* compactacaoInterrompida = nullptr);
// Reads the beginning of the file only as far as needed for n bytes of output.
ResultadoLzhuf DescompactaInicioDoArquivo(int n, const QString& origem, QByteArray& buffer);

// Text of a failure for the messages of the backup and the restore.
QString DescricaoDoResultadoLzhuf(ResultadoLzhuf r);
