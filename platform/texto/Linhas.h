#pragma once
// The lines of the text files the suite reads. Files edited by hand come back from other systems and editors:
// CR LF, LF and CR alone each end a line (a file of CR-only lines split at LF alone would be one line).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The lines without their ends. Text after the last end is a line of its own; a text that ends with a line end has
// no empty line after it.
QStringList SeparaLinhas(const QString& Texto);
QList<QByteArray> SeparaLinhas(const QByteArray& Bytes);
