#pragma once
// Where a value typed in one of the processor's edits (a cell's editor over the grid, a record-sheet field)
// becomes its column's value. A number edit shows thousands points while it is typed ("222.000"): the value is
// the edit's own number or date, never its shown text read again, so every command that stores a pending edit
// stores what was typed.
class QLineEdit;
class QVariant;
struct TCampoParadox;

// The value the edit gives the column (an empty edit: an empty value). False when the column cannot take what
// the edit holds; formaDaData is then the date form a refusal speaks of.
bool ValorDigitado(const QLineEdit& edit, const TCampoParadox& coluna, QVariant& valor, int& formaDaData);
