#pragma once
// The column names of a database's table and the files of the table. Columns are never named by the user: a
// four-letter prefix tells the kind and four digits make the name unique (ALFA0000, INTG0012). The list of
// columns follows the panels of the open database; the table's files are replaced as a family when a new
// table has been built beside the old one.
#include "platform/tabelas/TabelaParadox.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The data-file name with another extension (".TAB", ".MB", ...): "IBAPOXEM.DB" -> "IBAPOXEM.TAB".
QString TrocaExtensao(const QString& nome, const QString& extensao);

// Field types of the table columns.
enum class TTipoDado : uint8_t {
    Nenhum,
    Texto,
    Moeda,
    Inteiro,
    Real,
    Data,
    Hora,
    Memo,
    Grafico,
    Booleano,
    Blob,
};

// Kind codes that choose a column's prefix.
enum TCodigoDeCampo {
    ccAlfa = 1,
    ccCalc = 2,
    ccInteiro = 3,
    ccTabela = 4,
    ccReal = 5,
    ccData = 6,
    ccHora = 7,
    ccMemo = 8,
    ccGrafico = 9,
    ccBooleano = 10,
    ccBlob = 11,
};

struct TDadosCampoDBF {
    TTipoDado TipoDado = TTipoDado::Nenhum;
    int16_t Tamanho = 0;
};

inline const QString ColunaRegNum = QStringLiteral("REG_NUM");
inline const QString ColunaSelecionado = QStringLiteral("SELECIONADO");
// Every data table keeps its selection marks in this secondary index, so the selected records are found
// without visiting the others.
inline const TIndiceSecundarioParadox IndiceDaSelecao{QStringLiteral("IX_Sel"), ColunaSelecionado, true};
// Highest counter a free name may reach.
constexpr unsigned LimiteDoContadorDeCampos = 32000;

// The four-character prefix of a kind code; "XXXX" for any other code.
QString PrefixoDoTipoDeCampo(int codigo);
// The first free name of that kind: numbers from the list's size upwards, skipping names already listed
// (letter case ignored). Empty when the counter reaches its limit.
QString NomeDeCampoLivre(const QStringList& lista, int codigo);

// How a listed column is created in the table, decided by its name's first four characters; Nenhum for
// names that make no column (BLOB, system names, unknown prefixes). `largura` is the text width of an ALFA
// column.
struct TDefinicaoDeColuna {
    TTipoDado Tipo = TTipoDado::Nenhum;
    int Tamanho = 0;
};
TDefinicaoDeColuna DefinicaoDaColuna(const QString& nome, int largura);

// An option text that a matched rename gave a new text: the records that hold `De` are to hold `Para`.
struct TTrocaDeTexto {
    QString De, Para;
    bool operator==(const TTrocaDeTexto&) const = default;
};
using TTrocasDeTexto = std::vector<TTrocaDeTexto>;
// Records the rename of an option `antigo` to `novo` on top of the renames made before: the texts the records hold
// that already became `antigo` now become `novo`; a text that goes back to what the records hold is no rename.
void AcrescentaTroca(TTrocasDeTexto& trocas, const QString& antigo, const QString& novo);
// The text a record holding `texto` is to hold.
QString TextoTrocado(const TTrocasDeTexto& trocas, const QString& texto);

// One entry of the column list handed to table creation: the column name and, for a text column, its width; for an
// option-table column, the renames its copied records take.
struct TColunaDaTabela {
    QString Nome;
    int Largura = 0;
    TTrocasDeTexto Trocas{};
};

inline const QString NomeDaTabelaTemporaria = QStringLiteral("DB_TEMP.DB");

class IConversaoDeRegistros;

class T_DBF {
public:
    // A table whose record copies show in the progress window.
    T_DBF() = default;
    // A table whose record copies show in the conversion window given, which must outlive it.
    explicit T_DBF(IConversaoDeRegistros& conversao) : conversao_(&conversao) {}

    struct Campo {
        QString Nome;
        TDadosCampoDBF Dados;
    };

    // Columns in order of insertion.
    const std::vector<Campo>& Campos() const { return campos_; }
    QStringList NomesDosCampos() const;
    int IndiceDoCampo(const QString& nome) const; // -1 when not listed; letter case ignored

    // Takes a free name of the kind, lists it and returns it. When no name is left the field is refused
    // with a message and the result is empty: a field without a column would lose what is typed into it.
    QString NovoCampo(int codigo);
    // The entry takes the new name when the names differ, the new one is not listed and the old one is.
    void RenomeiaCampo(const QString& antigo, const QString& novo);
    // Only text columns have a size.
    void DefineTamanhoDoCampo(const QString& nome, int tamanho);
    void LimpaCampos() { campos_.clear(); }

    // Binds the data table to its file in the folder (ending with "/") and empties the column list.
    void AssociaTabela(const QString& arquivoDeDados, const QString& diretorio);
    QString DiretorioDaTabela() const { return diretorio_; }
    // The data table's files were renamed: the binding follows them and the column list stays.
    void RenomeiaArquivoDaTabela(const QString& arquivoDeDados) { arquivo_ = arquivoDeDados; }
    QString ArquivoDaTabela() const { return arquivo_; }
    // The table being built beside the data table ("DB_TEMP.DB" while restructuring).
    void AssociaTabelaNova(const QString& arquivo, const QString& diretorio);
    bool TemTabelaNova() const { return !arquivoNovo_.isEmpty(); }
    // The column list the table being built was last built from (CriaTabela, ReestruturaTabela), with the renames of
    // option texts the copy of the records into it applies.
    const std::vector<TColunaDaTabela>& ColunasDaTabelaNova() const { return colunasNovas_; }

    // Puts the new table's files (".DB", ".MB", ".PX", ".XG0", ".YG0") in place of the data table's. The old
    // files are moved aside first and the swap is undone on any failure, so the data table is either all
    // old or all new. A file the new table lacks leaves the old one as it is.
    bool SubstituiArquivosDaTabela();
    // The same swap in two steps, for a caller that has more to replace with it: the old files stay aside
    // until the swap is confirmed, and undoing it puts them back and the new ones where they were built.
    bool TrocaArquivosDaTabela();
    void ConfirmaTrocaDaTabela();
    bool DesfazTrocaDaTabela();

    // Creates a data table at the path: REG_NUM (autoincrement, the primary key) and SELECIONADO (logical)
    // first, then one column per listed name whose prefix makes a column, in list order, with the secondary
    // index IX_Sel on SELECIONADO. The new table is bound as the table being built. False with the message of
    // what failed; the caller reports it.
    bool CriaTabela(const QString& caminho, const std::vector<TColunaDaTabela>& lista, QString* erro);
    // The data table with only its two system columns (a new database, or one whose table was lost).
    bool CriaTabelaVazia(const QString& arquivoDeDados, const QString& diretorio, QString* erro);
    // Builds DB_TEMP.DB in the data folder under the new column list, beside the data table. On failure it
    // says the database stays as it was, and no table is being built.
    bool ReestruturaTabela(const QString& diretorio, const std::vector<TColunaDaTabela>& lista, int modo);

    // A repair: a table the reader refuses is read block by block for every intact record instead of being
    // offered for erasure, and every record keeps its number. The last copy's counts: records copied and records
    // left out as damaged.
    bool RecuperaRegistros = false;
    int RegistrosCopiados = 0;
    int RegistrosPerdidos = 0;
    // The memos the last copy could not read (their records were copied with those fields empty), by the
    // record's number and the column.
    struct TMemoNaoLido {
        int Registro = 0;
        QString Coluna;
    };
    std::vector<TMemoNaoLido> MemosPerdidos;
    // A repair that read a damaged table for what it holds: the records its header declares (-1 when the table
    // opened whole) and its data blocks whose own header was damaged.
    int RegistrosDeclarados = -1;
    std::vector<int> BlocosDanificados;
    // Memos of the memo file that no record of the table points to: a record lost its memo, or the record itself.
    int MemosSemRegistro = 0;
    // Records a repair kept whose own number the damage had emptied or repeated: they were given a new one.
    int RegistrosRenumerados = 0;
    // A column of the damaged table as a repair found it (its name there; "#" and its place when the name could not
    // be read) and the column of the new table that holds its values.
    struct TColunaDaCopia {
        QString NaOrigem, NaTabela;
    };
    // Columns whose name in the table was damaged, found by their place and kind among the structure's columns.
    std::vector<TColunaDaCopia> ColunasReconhecidas;
    // Columns of the table that no field of the structure describes: a repair keeps them with their values, under
    // their own name or, when that name cannot make a column, a free name of their kind.
    std::vector<TColunaDaCopia> ColunasSemCampo;
    // Text columns the table holds wider than the structure says (its width damaged): a repair keeps the table's
    // width, and the structure it writes and the fields it leaves on the sheet take it, or the next save would cut
    // every text to the damaged width.
    struct TLarguraMantida {
        QString Coluna;
        int NaEstrutura = 0, NaTabela = 0;
    };
    std::vector<TLarguraMantida> LargurasMantidas;
    // Whether the last copy lost records or memos, or met damage it mended: the user is to be told, and the damaged
    // files were kept.
    bool EncontrouDanos() const;
    // Where the last copy kept the damaged table's files as they were before it; empty when it found no damage.
    QString CopiaDosDanificados;
    // What the record copy shows while it runs: the generator's conversion window; without one, the progress
    // window.
    IConversaoDeRegistros* Conversao() const { return conversao_; }

    // The tables' files as they lie in the folder, found without regard to letter case.
    QString CaminhoDaTabela() const;
    QString CaminhoDaTabelaNova() const;
    void DescartaTabelaNova() {
        arquivoNovo_.clear();
        diretorioNovo_.clear();
        colunasNovas_.clear();
    }

private:
    struct TrocaDeArquivo {
        QString destino, origem, deLado;
        bool separado = false, movido = false;
    };
    std::vector<Campo> campos_;
    std::vector<TrocaDeArquivo> trocas_; // a swap not yet confirmed or undone
    QString diretorio_, arquivo_;
    QString diretorioNovo_, arquivoNovo_;
    std::vector<TColunaDaTabela> colunasNovas_;
    IConversaoDeRegistros* conversao_ = nullptr;
};

// Renames the source over the target in one step; false (nothing changed) when the source is missing or the
// rename fails.
bool MoveArquivoSobre(const QString& destino, const QString& origem);

// What the record copy shows while it runs. The generator binds its conversion window to its table; a program
// without one sees the copy in the progress window.
class IConversaoDeRegistros {
public:
    virtual void Inicia(int registros, int camposOrigem, int camposDestino) = 0;
    virtual void Atualiza(int percentual) = 0;
    virtual void Finaliza() = 0;

protected:
    ~IConversaoDeRegistros() = default;
};

// Copies the data table's records into the table being built, column by column of the same name: texts cut to
// the new width, option texts renamed as their column says, REG_NUM numbered anew in the old key order (a repair
// keeps each record's number), every record selected. An unreadable source may be recreated empty after two questions;
// an error half-way asks whether to keep the records copied so far. A source that lost memos or records to damage has
// its files kept first (GuardaArquivosDanificados). A repair loses no column the table holds: a column whose name was
// damaged is found by its place and kind, one the structure does not describe is kept, and no text is cut to a narrower
// width. True when the new table is to replace the old one.
bool CopiaRegistrosDaTabela(T_DBF& tabela);

// Keeps a copy of a damaged table's files as they are, beside it, before anything writes over them: the records
// file as "NOME_danificado.DB" and each other file of its family, the structure file with them, under the same name
// ("NOME_danificado2.DB" and so on when that name is taken). A copy identical to the table is not made twice. The
// copy's records file, or empty with the message when it could not be made.
QString GuardaArquivosDanificados(const QString& arquivoDB, QString* erro);

// Column counts by kind. Resultado is 6 when counted, 7 when the table cannot be read.
struct TContagemDeCampos {
    int Resultado = 7;
    int Registros = 0, Inteiros = 0, Reais = 0, Calculados = 0, Datas = 0, Textos = 0, Booleanos = 0, Tabelas = 0;
};
// A column counts under the first of REAL, BOOL, TAB, INTG, CALC, ALFA, MEMO, DATA found in its name; texts
// and memos share one count; others (REG_NUM, SELECIONADO, HORA, GRAF, BLOB) are not counted.
TContagemDeCampos ContaCamposDosNomes(const QStringList& nomes, int registros);
// The table at the path; `aberta`, the data table this program holds open, is counted as it is held when it is
// that file (its hold keeps the file from a second opening).
TContagemDeCampos ContaCamposDoArquivo(const QString& caminho, const TTabelaParadox* aberta = nullptr);
// `aberta` when it is open on the file at the path, else none.
const TTabelaParadox* TabelaAbertaDoArquivo(const TTabelaParadox* aberta, const QString& caminho);

// What a data grid shows of its table: its data set (the open table and the records its filter lets through,
// in view order) and the fields bound to its columns, in column order. Hidden fields have no column.
struct TConjuntoDaGrade {
    const TTabelaParadox* Tabela = nullptr;
    std::vector<int> Posicoes;
    QStringList CamposDasColunas;
};
// Counts the grid's columns as the file's are counted, with the data set's record count. 7 when the data set
// is not open or the grid does not match its table (a column bound to no field, a record that is not there).
TContagemDeCampos ContaCamposDaPlanilha(const TConjuntoDaGrade& grade);
