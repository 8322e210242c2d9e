#pragma once
// The rules of the processor's record sheets and of its page switch without the window: how a value the user
// left in a control is stored in the current record, the list of record-sheet fields the dialogs offer, which
// items each page shows and how it names them, and the grid's column hint. The main window applies them to its
// controls; the probe and the tests run them over a data set.
#include "database_model/core/CamposDosPaineis.h"
#include "database_processor/core/ComandosDoKRQ.h"
#include "database_processor/core/ConjuntoDeDados.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// --- storing what the record sheets hold

// A record being inserted (its REG_NUM still 0) is posted, so that it gets its number; errors are ignored.
void GravaRegistroNovo(TConjuntoDeDados& dados);
// An empty table gets a new record being inserted; otherwise the current record goes into edit.
void PreparaEdicao(TConjuntoDeDados& dados);

enum class TGravacaoDoCampo {
    Igual,    // the column already held the value (or is of a type the sheets do not store): nothing happened
    Gravado,  // stored and posted
    Recusado, // the table refused the value or the post: the column keeps what it had
};
// What an edit of the record sheets leaves in the column: text, integer, real and date columns take the value
// only when it differs from the stored one; `sempre` stores and posts it whatever it is (memo, check box, list
// and option buttons). An empty value empties the column. A refusal gives the table layer's message, drops the
// change and leaves the record as it was.
TGravacaoDoCampo GravaValorNoCampo(TConjuntoDeDados& dados, const QString& campo, const QVariant& valor, bool sempre,
                                   QString* erro = nullptr);
// The value a text typed into a record-sheet control of the field gives its column: a decimal comma, dates as
// dd/mm/aaaa, an option's text, 1 or 0 for a check box. False when the text is not one.
bool ValorDigitadoNaFicha(const TCampoDoPainel& campo, const TCampoParadox& coluna, const QString& texto,
                          QVariant& valor);

// What a column takes, as a refusal says it: whole numbers, numbers, dates in the form of the field's date
// control (0 dd/mm/aaaa, 1 dd/mm, 2 mm/aaaa), texts of at most so many characters.
QString OQueOCampoAceita(const TCampoParadox& coluna, int formaDaData = 0);
// The refusal of a value typed into a field: it names the field by its title (on one line) and says what the
// field takes. Nothing is stored; the control keeps what was typed.
QString AvisoDeValorRecusado(const QString& titulo, const TCampoParadox& coluna, int formaDaData = 0);
// Whether a text typed into a date control of that form is a date that exists: 31/02/2024, 13/13 or a day
// without a month are not (the lenient reading of the control would move them to another date). An empty text
// is no date and is valid: it empties the field.
bool DataDigitadaValida(const QString& texto, int formaDaData);

// The fields of the record sheets for the dialogs that offer them by title: single fields by their panel's
// title, group items as the group's title, "…" and the item's name; comment and indexed panels give none.
// The two lists are parallel. `semMemos` leaves the memo fields out (the filter and locate conditions cannot
// compare them).
void ListaCamposDasFichas(const std::vector<TCampoDoPainel>& campos, QStringList* titulos, QStringList* nomes,
                          bool semMemos = false);

// --- the page switch

// Items whose visibility each page sets (the others keep theirs).
struct TItemDaPagina {
    tItemKRQ Item;
    std::optional<bool> Visivel[3];
};
const std::vector<TItemDaPagina>& ItensDasPaginas();
// Captions of the grid page (0) and the record-sheet page (1) that speak of rows or of sheets; none on 2.
struct TLegendaDoItem {
    tItemKRQ Item;
    QString Legenda, Dica; // an empty hint leaves the item's hint
};
std::vector<TLegendaDoItem> LegendasDaPagina(int pagina);
// Captions and hints that follow the report's mode (0 table, 1 record sheets).
std::vector<TLegendaDoItem> LegendasDoModoRelatorio(int modo);
// The navigation commands' pictures and hints by page: first, previous, next, last, then the two arrow
// buttons and the number box.
struct TDicasDaNavegacao {
    int Imagens[4];
    QString Dicas[4];
    QString Acima, Abaixo, Numero;
};
TDicasDaNavegacao DicasDaNavegacao(int pagina);
// "# Registro : " on the grid and record-sheet pages, "Página: " on the report page.
QString LegendaDoContador(int pagina);
// The upper tool bar's two buttons that change with the page. The copy button drops down the record copies
// (PopMenuCopy) on the grid and record-sheet pages; on the report page it copies text alone and drops down
// nothing (false). The report page's export button runs the Word export of the report's mode (0 table,
// 1 record sheets); elsewhere it runs nothing.
bool MenuDoBotaoCopiar(int pagina);
std::optional<tComandoKRQ> AcaoDoBotaoExportar(int pagina, int modoDoRelatorio);
// The field counter: the table's fields less SELECIONADO, and less REG_NUM too on the record-sheet page.
int CamposContados(int pagina, int camposDaTabela);

// --- the column hint

// The type name of a column, by its field type: "número com N decimais" takes the decimals given (empty when
// they cannot be read).
QString NomeDoTipoDoCampo(const TCampoParadox& campo, std::optional<int> casasDecimais);
struct TDadosDaDica {
    int Coluna = 0; // from 0
    QString Titulo; // the grid's title of the field
    TCampoParadox Campo;
    std::optional<int> CasasDecimais;
    bool TabelaDeOpcoes = false;    // the field's display kind is an option table
    QString TipoTabela, NomeTabela; // of its panel, when it is a list or option-button panel
    bool PainelDeOpcoes = false;    // such a panel was found for the title
    QString Equacao;                // of a CALC column
};
QString DicaDaColuna(const TDadosDaDica& d);
