#pragma once
// Windows-1252, the single-byte code page of every file the suite reads or writes.
// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control
// characters of the same number, so any byte string survives a decode and an encode unchanged. A character
// that has no byte in the code page is written as '?'.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <string>

QString DeWindows1252(const QByteArray& bytes);
QString DeWindows1252(const char* bytes, qsizetype tamanho);
QString DeWindows1252(const std::string& bytes);
QByteArray ParaWindows1252(const QString& texto);
// Texto encoded at the end of Destino, as ParaWindows1252 encodes it.
void AcrescentaEmWindows1252(QByteArray& Destino, QStringView Texto);
std::string ParaWindows1252Std(const QString& texto);

QChar CaractereDeWindows1252(unsigned char byte);
// '?' for a character outside the code page.
char CaractereParaWindows1252(QChar c);
// Whether the character has a byte of its own in the code page.
bool ExisteEmWindows1252(QChar c);
