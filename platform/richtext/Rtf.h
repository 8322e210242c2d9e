#pragma once
// Our own RTF reader and writer for DocumentoRico (Qt has none). The writer puts out text as Windows-1252
// with \'hh escapes and \uN for characters outside it; the reader takes what word processors write.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class DocumentoRico;

// Bounds of what one document may cost the reader. Reports nest a handful of groups and bookmarks; a photograph
// of 16 megapixels is larger than any a report needs.
constexpr int MaiorProfundidadeRtf = 1000;
constexpr int MaiorProfundidadeMarcadores = 256;
constexpr qint64 MaisPixelsPorImagem = qint64(4096) * 4096;
constexpr qint64 OrcamentoDeMemoriaRtf = qint64(256) * 1024 * 1024;

QByteArray EscreveRtf(const DocumentoRico& doc);

// What the reader makes of groups still open where the data ends. Data that ends early was cut: a stored report is
// refused. A text the user keeps in a file of its own (a template) is read as far as it goes, each group left
// open closed there as its "}" would have closed it.
enum class GruposAbertosRtf {
    Recusa,
    Fecha
};

// Replaces the whole document. False when the data is not RTF, its groups do not close (unless asked to close
// them), or it goes beyond the bounds above; `erro` then says why, in words for the user, and the document holds
// what was read up to the fault.
bool LeRtf(const QByteArray& rtf, DocumentoRico& doc, QString* erro = nullptr,
           GruposAbertosRtf abertos = GruposAbertosRtf::Recusa);

// Text put inside RTF as a literal: "\", "{", "}" escaped, characters of Windows-1252 above 127 as \'hh,
// any other as \uN? (one fallback character).
QByteArray EscapaTextoRtf(const QString& texto);

// Windows-1252 of one character (-1 when it has none) and back.
int CodigoCp1252(QChar c);
QChar CaractereCp1252(unsigned char b);
QByteArray TextoParaCp1252(const QString& texto);
QString Cp1252ParaTexto(const QByteArray& dados);
