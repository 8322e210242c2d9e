#pragma once
// The names marked in a text file (Windows-1252): a line that begins with "*" names one between "±" and "²".
// The indexed-field dialog offers them as the indexers.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The name between the first "±" and the first "²" of a line, at most 30 characters; empty when a mark is
// missing or "²" comes first.
QString ExtraiNomeMarcado(const QByteArray& linha);
// The marked names in file order; a file that cannot be read gives none.
void LeNomesMarcados(const QString& arquivo, QStringList& nomes);
