#pragma once
// The secondary index of a table, kept in two files beside the records: ".XG0", the index records (the indexed
// field, the primary key and the data block that holds the record, as a hint) sorted by the indexed field and
// then by the primary key, in the blocks of a data file; and ".YG0", an index over the blocks of ".XG0" built
// as ".PX" is built over the records. Both are rebuilt whole whenever the table is written.
#include "platform/tabelas/FormatoParadox.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace paradox_interno {

// Positions of `registros` in the order of the index over field `campo`; letters compared without regard to
// case when `semCaixa`. Ties (equal values) keep the primary-key order, which is the records' own order.
std::vector<int> OrdemDoIndice(const std::vector<TRegistroParadox>& registros, int campo, bool semCaixa);

// Compares two values of the indexed field as the index orders them.
int ComparaNoIndice(const QVariant& a, const QVariant& b, bool semCaixa);

// Whether a filter's value is of the type the field's values have in memory, so that the index's order applies
// to it (a value of another type is compared by a scan).
bool ValorDoTipoDoCampo(const TCampoParadox& campo, const QVariant& valor);

// Whether the definition can index this table: a keyed table, a field that exists, is not in the key and is
// not a memo or blob. A message otherwise.
bool IndiceSecundarioValido(const TIndiceSecundarioParadox& def, const std::vector<TCampoParadox>& campos, int chave,
                            QString* erro);

// The bytes of ".XG0" and ".YG0"; `blocoDe[i]` is the data block that holds record i.
void MontaIndiceSecundario(const TIndiceSecundarioParadox& def, const std::vector<TCampoParadox>& campos, int chave,
                           const std::vector<TRegistroParadox>& registros, const std::vector<int>& blocoDe,
                           QByteArray& xg, QByteArray& yg);

// Reads both files and checks them against the records (in key order, with the blocks they were read from):
// every record once, in index order, with its hint, and a ".YG0" that reaches every block of ".XG0" once in
// order. Returns the index's definition; throws Falha when anything does not match.
TIndiceSecundarioParadox ConfereIndiceSecundario(const QByteArray& xg, const QByteArray& yg,
                                                 const std::vector<TCampoParadox>& campos, int chave,
                                                 const std::vector<TRegistroParadox>& registros,
                                                 const std::vector<int>& blocoDe);

// The definition alone, from the header of a ".XG0" whose records may be damaged; false when even the header
// cannot be read or does not fit the table.
bool DefinicaoDoIndiceSecundario(const QByteArray& xg, const std::vector<TCampoParadox>& campos, int chave,
                                 TIndiceSecundarioParadox& def);

} // namespace paradox_interno
