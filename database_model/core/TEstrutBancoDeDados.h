#pragma once
// The structure model of the one database a program has open, its header, and the database registry
// "BDADOS.INI". A database is known by its registered name; the registry maps it to a data file, whose name
// gives every file of the database in the data folder (".DB", ".MB", ".PX", ".XG0", ".YG0", ".TAB", ".INI").
//
// The panels of a record sheet are widgets and live above this layer: reading hands each panel block to the
// factory the program installs, and writing takes the blocks the panels produced.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class TCustomIniFile;
class T_DBF;
class TTabelaParadox;
struct TColunaDaTabela;

inline const QString SecaoNomesDosBancos = QStringLiteral("Nomes dos bancos de dados");
inline const QString ChaveArquivoDeDados = QStringLiteral("ARQUIVO_DE_DADOS");
inline const QString SecaoDiretorios = QStringLiteral("Diretorios");
inline const QString ChaveDiretorioDados = QStringLiteral("Dados");
inline const QString ChaveDiretorioBackup = QStringLiteral("Backup");
inline const QString NomeDoArquivoDeGravacao = QStringLiteral("BD_TMP.TAB");

// The data folder: "Dados" of "Diretorios"; when empty, "../bancos de dados/" below the program folder; when
// that folder does not exist, the program folder. Always ends with "/".
QString EscolheDiretorioDeDados(const TCustomIniFile& registro, const QString& pastaDoPrograma);

// The three section widths of the generator's ruler.
struct TSecoesDaRegua {
    int Secoes[3] = {0, 0, 0};
};

class TCabecalho {
public:
    QString NomeBanco;
    QString ArquivoDados; // ".DB" name, no folder
    QStringList Comentarios;

    void Limpa();
    void DefineComentarios(const QStringList& linhas) { Comentarios = linhas; }
    // Lines 1 to 4 of a structure file: name, comment start, one ">>" line per comment, comment end.
    QStringList GravaCabecalho() const;
    // Reads the comments of a structure file; the data-file name comes from the file's own name. False when
    // the file is missing or unreadable.
    bool LeCabecalho(const QString& arquivo);
    // Replaces the comment section of the file by the lines (">>" inside a text becomes "//"); an empty list
    // changes nothing. False when the file cannot be read or saved (it then stays as it was).
    static bool GravaComentarios(const QString& arquivo, const QStringList& linhas);
};

// A structure file read without its panels: the database name as written, the ruler when present, and each
// panel block as the lines between "CAMPO" and "FIM_CAMPO" (both included), as written.
struct TBlocoDeCampo {
    QStringList Linhas;
    QString NomeDoTipo() const;
    // The first title, the first dimensions and every column named in the block.
    QString Titulo() const;
    std::array<int, 4> Dimensoes() const;
    QStringList Colunas() const;
};

class TEstrutBancoDeDados {
public:
    // registro: the database registry (BDADOS.INI); diretorioDeDados, the data folder, ends with "/".
    TEstrutBancoDeDados(TCustomIniFile& registro, const QString& diretorioDeDados);

    TCabecalho Cabecalho;
    QString ArquivoEstrutura; // full path of the open database's structure file
    TCustomIniFile& Registro;
    // The folder of the database at hand: the one read or opened last (PastaDoBanco), the data folder otherwise
    // and again after Limpa. Every file of the database is found in it.
    QString DiretorioDeDados;
    // The data folder, where new databases go.
    const QString& PastaDosDados() const { return pastaDosDados_; }
    // The folder of a registered database's files: the one its registration names (a database made while
    // another installation's data folder was in use), else the data folder. Ends with "/".
    QString PastaDoBanco(const QString& nome) const;
    // What a registration of the database at hand names as its folder: nothing when it is the data folder.
    QString PastaParaORegistro() const;
    std::optional<TSecoesDaRegua> Regua; // set by reading when the file has a ruler
    std::vector<TBlocoDeCampo> Blocos;

    // The table layer: opening binds it to the data file, reading empties its column list before the panels
    // register theirs. Optional for readers that build no panels.
    T_DBF* Tabela = nullptr;
    // The data table this program holds open, if any: the program's own hold keeps its files from a second
    // opening, so what is told of that table (its fields, its records) is read from it.
    const TTabelaParadox* TabelaAberta = nullptr;
    // The column names of the panels now on the record sheet, in control order.
    std::function<QStringList()> ColunasDosPaineis;

    // The columns of the panels in tab order, each with its text width: what a new table is built from.
    std::function<std::vector<TColunaDaTabela>()> ColunasDaTela;

    // The panel factory: receives each block read (the CAMPO line first) and builds its panel. Without one,
    // the blocks are only kept in Blocos.
    std::function<void(QStringList& bloco)> CriaPainelDoBloco;

    void Limpa() {
        Cabecalho.Limpa();
        DiretorioDeDados = pastaDosDados_;
    }

    // Registered names in file order, without those whose value is not a non-zero integer.
    QStringList ListaBancosDeDados() const;
    QString ArquivoDeDadosDoBanco(const QString& nome) const;
    // Reads a database's header without opening it; nothing changes when it is not registered or its
    // structure file is missing. True when read.
    bool LeCabecalhoDoBanco(const QString& nome);
    // Binds the structure file of a registered database and reads its header.
    bool AbreBancoDeDados(const QString& nome);
    // Opens a database and reads it onto the record sheet: false with the message of what failed (not
    // registered or no structure file; structure unreadable; panels that do not match the column list).
    bool CarregaBancoDeDados(const QString& nome);
    // Reads the open database's structure file: ruler, comments and panel blocks. A line that cannot be read
    // ends the reading with the message of a damaged structure; false then.
    bool LeEstrutura();
    // The structure's text: header, ruler, blocks, end line and an empty line.
    QStringList TextoDaEstrutura(const std::vector<TBlocoDeCampo>& blocos) const;
    // Writes the structure text to BD_TMP.TAB in the data folder; false on any write failure.
    bool GravaArquivoDeGravacao(const std::vector<TBlocoDeCampo>& blocos) const;

    // The columns of the panels against the table's: the same count, every panel column in the table, and
    // no column claimed by two panels.
    static bool ConfereCamposDaTabela(const QStringList& colunasDosPaineis, const QStringList& colunasDaTabela);

    // Comment rewrite through a ".TBB" safety copy (used by the rename).
    bool GravaComentarios(const QString& diretorio, const QString& arquivoDeDados, const QStringList& linhas) const;

    // Eight capital letters, vowels and consonants alternating, and ".DB"; never an existing data file.
    QString NovoNomeDeArquivo() const;
    // Enters the header's database in the registry and puts BD_TMP.TAB in place of its structure file.
    // False (and no registry change) when the structure file cannot be replaced.
    bool RegistraBancoDeDados();
    void RemoveDoRegistro(const QString& nome);
    // A new table at the path for the panels' columns (a clone's table).
    bool CriaTabelaDosPaineis(const QString& caminho, QString* erro);
    // DB_TEMP.DB built under the panels' columns beside the data table.
    bool CriaTabelaDaTela(int modo);
    // The data table's records into DB_TEMP.DB; true when the new table is to replace the old one.
    bool TransfereRegistros();
    // Saves the open database under the given panel blocks: the structure text into BD_TMP.TAB, the new table
    // beside the old one, the records copied into it, then the new table's files and the structure file put in
    // place of the old ones as one step, and the registry last. False leaves the old structure, table and
    // registry.
    bool GravaEstrutura(const std::vector<TBlocoDeCampo>& blocos, int modo);
    // Whether the last GravaEstrutura was refused before anything was written because the table could not be
    // held (another program has it open): the user has been told why, and nothing went wrong to report besides.
    bool GravacaoRecusada() const { return gravacaoRecusada_; }
    // A new database without fields in the folder: empty table, structure file of the header, registry entry.
    // False, and nothing made, when the name is already registered (letter case ignored) or a file cannot be
    // written.
    bool CriaBancoVazio(const QString& diretorio);
    // What a save builds beside the database (BD_TMP.TAB and the DB_TEMP table), removed when it fails.
    void ApagaArquivosDaGravacao();

    // Deletes ".PX", ".XG0", ".XG1", ".YG0", ".YG1" of the header's data file.
    bool ApagaIndicesDaTabela() const;

private:
    QString pastaDosDados_;
    bool gravacaoRecusada_ = false;
    // The header's structure file in the data folder.
    QString caminhoDaEstrutura() const;
    // BD_TMP.TAB in the data folder.
    QString ArquivoDeGravacao() const;
};

// Registers name -> data file in the registry (key 1 under the names, ARQUIVO_DE_DADOS in its section), with the
// folder of its files when they are not in the data folder (pasta empty: in the data folder).
bool RegistraNoRegistro(TCustomIniFile& registro, const QString& nome, const QString& arquivoDeDados,
                        const QString& pasta = QString());
// Deletes every file of the data file's set in the folder (letter case ignored), with what a stopped table
// write left beside them.
void ApagaArquivosDoBanco(const QString& diretorio, const QString& arquivoDeDados);
// The comment lines of another database's structure file; false when missing or unreadable.
bool LeComentariosDoBanco(const QString& arquivoDeDados, const QString& diretorio, QStringList& lista);
