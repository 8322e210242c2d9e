#pragma once
// Names that take a following number when the plain name is taken (a database registered twice, a copy).
#include <QString>

// The run of digits at the end of the name, plus one, without leading zeros; "1" appended when there is none.
// An empty name gives "1".
QString IncrementaNumeroFinal(const QString& nome);
