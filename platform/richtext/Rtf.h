#pragma once
// Our own RTF reader and writer for DocumentoRico (Qt has none). The writer puts out text as Windows-1252
// with \'hh escapes and \uN for characters outside it; the reader takes what word processors write.
#include <QByteArray>
#include <QString>

class DocumentoRico;

QByteArray EscreveRtf(const DocumentoRico& doc);
// Replaces the whole document. False when the data is not RTF or its groups do not close; the document then
// holds what was read up to the fault.
bool LeRtf(const QByteArray& rtf, DocumentoRico& doc);

// Text put inside RTF as a literal: "\", "{", "}" escaped, characters of Windows-1252 above 127 as \'hh,
// any other as \uN? (one fallback character).
QByteArray EscapaTextoRtf(const QString& texto);

// Windows-1252 of one character (-1 when it has none) and back.
int CodigoCp1252(QChar c);
QChar CaractereCp1252(unsigned char b);
QByteArray TextoParaCp1252(const QString& texto);
QString Cp1252ParaTexto(const QByteArray& dados);
