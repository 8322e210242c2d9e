#pragma once
// Whole records on the clipboard. A record travels in the processor's private format, one line per field,
// "[" name "]=" value, so that it can be pasted over another record or as a new one, also into another database
// whose fields have the same titles; a plain-text copy of title=value entries goes with it for other programs. A line
// break inside a value travels as the bytes 168 and 172, so that a field always stays on one line.
#include "database_processor/core/ConjuntoDeDados.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class TDBPlanilhaDados;

// The private format's name, and the clipboard type it is registered under.
inline const QString NomeDoFormatoDeRegistros = QStringLiteral("Dados do KRQ Vivo");
QString FormatoDeRegistrosDoKRQ();

// A carriage return inside a value is carried as "¨" (168), a line feed as "¬" (172).
QString ValorEmUmaLinha(const QString& valor);
QString ValorDaLinhaDeRegistro(const QString& linha);

struct TCopiaDeRegistro {
    QStringList Linhas; // "[NOME]=valor", in field order
    QString Texto;      // title=value entries separated by one tab

    // Nothing goes to the clipboard without a line and a text.
    bool Vazia() const { return Linhas.isEmpty() || Texto.isEmpty(); }
    // Windows-1252, every line ended by CR LF; no terminating zero byte.
    QByteArray BytesDoPrivado() const;
    // The plain text as other programs here read it (UTF-8); no terminating zero byte.
    QByteArray BytesDoTexto() const;
};

// The fields a copy covers: the visible ones (the grid's columns in display order, those whose field is in the
// table) for the copy that says it takes the visible fields only; every field of the table in table order,
// REG_NUM and SELECIONADO included, for the whole record.
QStringList CamposDaCopia(bool soVisiveis, const TDBPlanilhaDados& grade, const TTabelaParadox& tabela);
// The current record's fields as both texts; titles as the grid shows them. Without a current record every
// value is empty.
TCopiaDeRegistro CopiaDoRegistro(const TConjuntoDeDados& dados, const QStringList& campos,
                                 const TDBPlanilhaDados& grade);
// A field's value as it is copied: numbers with the decimal comma in the fewest digits that read back the same
// value, dates dd/mm/yyyy, logicals True/False.
QString TextoDoCampoNaCopia(const QVariant& valor);

// A line of the private format: the name between the first "[" and the first "]" (empty when either is
// missing), the value after the first "=" with its line breaks back.
struct TLinhaDeRegistro {
    QString Campo;
    QString Valor;
};
TLinhaDeRegistro LeLinhaDeRegistro(const QString& linha);
// The private block's lines.
QStringList LinhasDoBloco(const QByteArray& bloco);

// A field of the record on the clipboard: its name in the database it was copied from, its title there (empty
// when the plain-text copy does not give it) and its value as the line carries it.
struct TCampoCopiado {
    QString Campo;
    QString Titulo;
    QString Valor;
};
// The clipboard's record read from both formats: the private lines give names and values, the plain-text copy put
// with them the titles, entry by entry in the same order (each entry is the title, "=" and the same value).
std::vector<TCampoCopiado> CamposCopiados(const QStringList& linhas, const QString& texto);

// A copied record laid over this database's fields. A column name says only the kind and place of a field in its
// own database (REAL0003 is the fourth field made, whatever it means), so a copied field fills the field whose title
// and kind (the column prefix) are its own; REG_NUM and SELECIONADO, which every table has, go by name.
struct TColagemDeRegistro {
    QStringList Linhas;   // "[NOME]=valor" under this database's names, as ColaRegistro takes them
    QStringList Deixados; // the copied fields this database has none for, by title (by name without one)
    int Campos = 0;       // fields taken, the system fields not counted
};
TColagemDeRegistro ColagemNoBanco(const std::vector<TCampoCopiado>& copiados, const TTabelaParadox& tabela,
                                  const TDBPlanilhaDados& grade);
// Asks before a paste that leaves fields behind, naming them; says so when nothing of the record fits. True when the
// paste goes on.
bool ConfirmaColagemEmOutraEstrutura(const TColagemDeRegistro& colagem);

// The value a text gives the field, as a paste or a cell editor stores it: numbers by the rule with which the
// program writes them (LeNumeroDigitado), a real rounded to `casas` decimals, halves away from zero, where the
// field shows so many (-1: kept whole). False when the field refuses it: a text that is no number in a number
// field, a fraction in a whole-number one, a text wider than its column.
bool ValorDeTextoParaCampo(const TCampoParadox& campo, const QString& texto, QVariant& valor, int casas = -1);

// Writes the lines into the current record, putting it into edit state unless it is being edited or inserted;
// the record is not posted. A line whose field is not in the table, is read-only (REG_NUM) or refuses the value
// (a text wider than its column, a number that is no number) is skipped without a message. The count of fields
// taken. With `soEstes`, only the fields listed there are taken (the grid's visible columns of a paste that says
// it takes the visible fields only).
int ColaRegistro(TConjuntoDeDados& dados, const QStringList& linhas, const QStringList* soEstes = nullptr);
// Whether every listed field of the current record has an empty text (true without a current record).
bool RegistroVazio(const TConjuntoDeDados& dados, const QStringList& campos);

// The clipboard: both formats replace its content; the private lines are read back (false when it holds none),
// with the plain-text copy that carries the titles when `texto` is given.
void ColocaRegistroNaAreaDeTransferencia(const TCopiaDeRegistro& copia);
bool LeRegistroDaAreaDeTransferencia(QStringList& linhas, QString* texto = nullptr);
// Which of the two the clipboard holds.
void FormatosNaAreaDeTransferencia(bool& registro, bool& texto);

// Pasting over a record that is not empty asks first; only Yes pastes.
bool ConfirmaColagemSobreRegistro(bool registroVazio);
