#pragma once
// The record commands of the processor without its window: hiding, adding, deleting and showing again whole
// records, the record-number box's search, and the delete confirmation. They work on the open table through
// the data set the grid and the record sheets walk, so the main window, the probe and the tests run the same
// steps. Hiding and showing go through the table layer's own writes: no query text is ever built.
#include "database_processor/core/ConjuntoDeDados.h"
#include "database_processor/core/Vz_ord.h"

#include <QString>
#include <vector>

// The REG_NUM of the current record; 0 while it has none (a new record not posted, no record at all, a table of
// an old structure that numbers none). Every command that remembers the current record reads it here.
int NumeroDoRegistroAtual(const TConjuntoDeDados& dados);
// The row of the view whose REG_NUM is the number; -1 when it is not in view (hidden, filtered out, absent).
int LinhaDoNumero(const TConjuntoDeDados& dados, int numero);
// Makes the record with that REG_NUM current; false (nothing moves) when it is not in view.
bool LocalizaNumero(TConjuntoDeDados& dados, int numero);

// The view again: the selected records in the order in force, bound to the data set, the record with the
// REG_NUM `numero` current when it is still in view (else the row `linhaSeAusente`, clamped). The data set's
// rows are the one view the grid, the record sheets and every writer read. Pending changes are the caller's to
// post first. `aviso`, when given, is looked at while the sort runs.
bool RefazVisao(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, int numero,
                int linhaSeAusente = 0, TAvisoDeOrdenacao* aviso = nullptr);

// A filter or a sort applied: a pending change is stored first (so that the view counts a record just inserted
// and orders an edited one by its new values), then the view is made again and the cursor goes to the record
// with the REG_NUM `numero` (0: the first record).
void RefazVisaoDoBanco(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem, int numero = 0,
                       TAvisoDeOrdenacao* aviso = nullptr);

// Where the cursor goes when the current record is hidden: the REG_NUM of the next record in view, or of the
// previous one when the current is the last; the current's own when it is the only one (the view is then
// empty).
int NumeroAposOcultar(const TConjuntoDeDados& dados);

// Hides the current record: its pending changes are posted first (false, with the table layer's message, when
// they are refused), its selection mark is cleared and written (a failure there is ignored: the record then
// stays in view) and the cursor moves as NumeroAposOcultar says. Every other record stays on its row.
bool OcultaRegistroAtual(TTabelaParadox& tabela, TConjuntoDeDados& dados, QString* erro = nullptr);

// A new empty record, current and being inserted, already selected (a new record is never hidden). It receives
// its REG_NUM when it is first posted.
bool InsereRegistroNovo(TConjuntoDeDados& dados, QString* erro = nullptr);

// Deletes the current record from the table and its files (a record being inserted is only dropped). The cursor
// stays on the same row of the view, or on the last one when the deleted record was the last; every other
// record stays on its row.
bool ExcluiRegistroAtual(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem,
                         QString* erro = nullptr);

// Every record selected again, through the table layer, in the order in force; the current record stays
// current.
bool MostraTodosOsRegistros(TTabelaParadox& tabela, TConjuntoDeDados& dados, TOrdemDosRegistros& ordem,
                            QString* erro = nullptr);

// The warning of a record number not found in view.
QString AvisoDeRegistroNaoEncontrado(int numero);

// The date cell editor's input mask by the field's date form (0 day, month and year; 1 day and month; 2 month
// and year), blanks shown as blanks: the editor reads the form it is given, so the mask follows the same form.
QString MascaraDoEditorDeData(int formaDaData);

// Pages of the main window whose delete confirmation differs.
enum class TPaginaDaExclusao {
    Planilha,
    Fichas,
    Relatorio
};
// Asks whether the current record may be deleted; true lets the deletion go on. Nothing is asked on the report
// page, without a record, or while the cut command deletes (`cortando`). Any answer but "Sim, excluir registro"
// refuses.
bool ConfirmaExclusaoDoRegistro(TPaginaDaExclusao pagina, bool temRegistro, bool cortando);
