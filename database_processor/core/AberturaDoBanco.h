#pragma once
// Opening a database in the processor without its windows: the option tables its list fields name are found in
// the value-table store (or a numbered copy of the same options), the data table is opened exclusively with
// every record selected, and the grid's columns are described field by field. The main window and the probe
// run the same steps; the window builds its record sheets and its grid from what these give.
#include "database_model/core/CamposDosPaineis.h"
#include "database_processor/core/TDBPlanilhaDados.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QString>
#include <vector>

class TControleTabelas;
class TEstrutBancoDeDados;
class T_DBF;

// Results of the option-table check.
enum : int {
    ctTabelasConferidas = 1, // every option found, or created
    ctLeituraCancelada = 2,  // the user cancelled reading the database
    ctTabelaAusente = 7,     // a table is missing and was not created
};

// The value-table editor that the missing-table question offers.
class IEditorDeTabelasDoBanco {
public:
    // Opens the editor on the name and kind (1 qualitative, 2 dichotomic); true when the user confirmed, with
    // the name and options of the table chosen.
    virtual bool EscolheTabela(QString& nome, int tipo, tTabelaDeOpcoes& opcoes) = 0;

protected:
    ~IEditorDeTabelasDoBanco() = default;
};

// 1 qualitative ("Q..."), 2 dichotomic ("D..."), 0 otherwise (the store reads it as qualitative).
int TipoDaTabelaDoCampo(const QString& tipoTabela);

// Finds the field's table: its name, then the name followed by 1, 2, ... while such a table exists, the first
// whose option texts are the field's, in order. The field is bound to the one found. None: the question
// "Campo tabelado usa uma tabela não encontrada", naming the field's table; creating it opens the editor on the
// first free candidate. A field whose block carries no options takes those of the table of its name.
int ConfereTabelasDosCampos(TControleTabelas& tabelas, const QString& banco, TCampoDoPainel& campo,
                            IEditorDeTabelasDoBanco* editor);
// Every option field in order; stops at the first cancel. 1 when there is none.
int ConfereTabelasDasListas(TControleTabelas& tabelas, const QString& banco, std::vector<TCampoDoPainel>& campos,
                            IEditorDeTabelasDoBanco* editor);

// The edit mask of a date field by its form: day/month/year, month/year, month/two-digit year.
QString MascaraDaData(int tipoData);

// One grid column: a table field other than SELECIONADO, in table order, with what its record-sheet field
// gives it.
struct TColunaDaGradeKRQ {
    QString Campo;
    QString Titulo;
    int Tipo = teSemAtributos; // TTipoDeExibicao
    QString Descricao;         // four blanks and the field's comment
    QString Mascara;
    const TCampoDoPainel* CampoDaFicha = nullptr;
};
std::vector<TColunaDaGradeKRQ> ColunasDaGrade(const TTabelaParadox& tabela, const std::vector<TCampoDoPainel>& campos);

// Every record selected again, written only when one was not; false (with the message) when it cannot be written.
bool SelecionaTodosOsRegistros(TTabelaParadox& tabela);
// Opens the table exclusively, selects every record and tells the user why it does not open: another program
// holds it, or its files are damaged. `arquivo` is the table's path. Memos its memo file can no longer give do
// not stop it: the damaged files are kept aside first, and the user is told which memos (named by the record's
// number and the field's title in `campos`) open empty.
bool AbreTabelaDeDados(TTabelaParadox& tabela, const QString& arquivo, const std::vector<TCampoDoPainel>& campos = {});
// Tells the user of the table's columns that no field of the structure describes (ColunasSemCampo), which the grid
// still shows under their own names; nothing when there is none.
void AvisaColunasSemCampo(const TTabelaParadox& tabela, const std::vector<TCampoDoPainel>& campos,
                          const QString& arquivoDaEstrutura);
// The records in view: those selected, in record-number order.
std::vector<int> RegistrosSelecionados(const TTabelaParadox& tabela);
// A table whose REG_NUM is not numbered by the table itself.
bool EstruturaAntiga(const TTabelaParadox& tabela);
void AvisaEstruturaAntiga(const TTabelaParadox& tabela);

inline const QString TituloDoRegNum = QStringLiteral("# Reg.");

// A database opened without its record sheets, as the main window opens it: registry, structure, option
// tables, the table exclusively with every record selected, its view and the grid's columns.
struct TBancoAbertoKRQ {
    QString Banco;   // the name in the structure's header
    QString Arquivo; // the data table's path
    std::vector<TCampoDoPainel> Campos;
    int Conferencia = ctTabelasConferidas; // the option-table check
    std::vector<int> Visao;
    std::vector<TColunaDaGradeKRQ> Colunas;
};
// False, with the user told why, when the database is not registered, its structure cannot be read, the user
// cancelled at the option-table question or the table does not open. `estrutura.Tabela` is bound to `dbf`.
bool AbreBancoSemFichas(TEstrutBancoDeDados& estrutura, T_DBF& dbf, TControleTabelas& tabelas, TTabelaParadox& tabela,
                        const QString& nome, IEditorDeTabelasDoBanco* editor, TBancoAbertoKRQ& banco);
