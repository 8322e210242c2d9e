#pragma once
// Paradox tables read and written by our own code: the records file (".DB"), its memo and blob file (".MB")
// and the primary index (".PX"). A table is read into memory, changed there and written back whole, each file
// through a temporary file and a rename, so a failed write leaves the previous file as it was. Memos and blobs are
// checked at the opening but read from the memo file only when their record is first asked for: a table of many
// records opens without decoding every memo. Nothing read from a file is trusted: every length, count and offset
// is checked and a damaged file gives a message, never a crash. A damaged memo file costs only the memos it can no
// longer give, never their records (MemosPerdidos).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Field type bytes as the file stores them.
enum class TTipoCampoParadox : uint8_t {
    Alfa = 0x01,
    Data = 0x02,
    Curto = 0x03,
    Longo = 0x04,
    Moeda = 0x05,
    Numero = 0x06,
    Logico = 0x09,
    Memo = 0x0C,
    Blob = 0x0D,
    MemoFormatado = 0x0E,
    Ole = 0x0F,
    Grafico = 0x10,
    Hora = 0x14,
    AutoIncremento = 0x16,
};

// `Tamanho` is the width of an alpha field (1 to 255) and, for memo and blob fields, the number of leading
// bytes kept inside the record (1 to 240); other types have a fixed size and take 0.
struct TCampoParadox {
    QString Nome;
    TTipoCampoParadox Tipo = TTipoCampoParadox::Alfa;
    int Tamanho = 0;
};

// Values: QString (alpha, memo), int (short, long, autoincrement), double (number, currency), QDate, QTime,
// bool (logical), QByteArray (blob, formatted memo, OLE, graphic). An invalid QVariant is an empty field.
using TRegistroParadox = std::vector<QVariant>;

// A secondary index of one field, stored as the table's ".XG0" and ".YG0" files. `SemCaixa`: letters are
// ordered without regard to case.
struct TIndiceSecundarioParadox {
    QString Nome;
    QString Campo;
    bool SemCaixa = true;
};

// A memo or blob that the memo file could not give when the table was opened (the file cut or missing, a block or
// an entry of it overwritten). It costs that field alone: the record is read with the field empty. `Registro` is
// the record's position as the opening left it, `Campo` the field's.
struct TMemoPerdido {
    int Registro = -1;
    int Campo = -1;
    QString Motivo;
};

enum class TModoDeAbertura {
    Compartilhado,
    Exclusivo
};

// Bytes a field takes in the record; 0 when the type or size is not valid.
int TamanhoNoRegistro(const TCampoParadox& campo);
bool CampoEhBlob(TTipoCampoParadox tipo);

// The value as text: numbers with "." and no thousands, in the fewest digits that read back the same value; dates
// dd/mm/yyyy, times hh:mm:ss, logicals "True"/"False", blobs as their size; an empty field is empty text.
QString ValorComoTexto(const QVariant& valor);
// A text converted to the field's type; false when it is not a value of that type. Empty text is an empty
// field.
bool ValorDeTexto(const TCampoParadox& campo, const QString& texto, QVariant& valor);

// Filter of records: comparisons of a field with a constant joined by "and", "or" and "not". Built in code
// (or read from a short text by LeFiltro), evaluated over the records in memory; no query text is ever run.
class TFiltroParadox {
public:
    enum class Operador {
        Igual,
        Diferente,
        Menor,
        MenorOuIgual,
        Maior,
        MaiorOuIgual
    };
    static std::shared_ptr<TFiltroParadox> Compara(const QString& campo, Operador op, const QVariant& valor);
    static std::shared_ptr<TFiltroParadox> E(std::shared_ptr<TFiltroParadox> a, std::shared_ptr<TFiltroParadox> b);
    static std::shared_ptr<TFiltroParadox> Ou(std::shared_ptr<TFiltroParadox> a, std::shared_ptr<TFiltroParadox> b);
    static std::shared_ptr<TFiltroParadox> Nao(std::shared_ptr<TFiltroParadox> a);

    // A comparison as a person's condition means it, unlike the plain one above: an empty field satisfies
    // nothing, except "= empty text" on a text field (so "<> empty text" finds the filled ones); texts compare
    // without their trailing blanks and, when `chave` is given, both sides letter by letter through it (a
    // letter-case folding; no text is built per record).
    using ChaveDeTexto = QChar (*)(QChar);
    static std::shared_ptr<TFiltroParadox> ComparaCondicao(const QString& campo, Operador op, const QVariant& valor,
                                                           ChaveDeTexto chave);
    // The same between two fields of one record; an empty one on either side satisfies nothing.
    static std::shared_ptr<TFiltroParadox> ComparaCampos(const QString& campo, Operador op, const QString& outro,
                                                         ChaveDeTexto chave);

    // The field names are looked up (letter case ignored) once, before the records are visited.
    bool Prepara(const std::vector<TCampoParadox>& campos, QString* erro);
    // Whether the prepared filter reads the field at that position.
    bool UsaCampo(int campo) const;
    // Whether this is one "field = value" comparison (prepared); gives the field's position and the value.
    bool EhIgualdade(int& campo, QVariant& valor) const;
    bool Aceita(const TRegistroParadox& registro) const;

private:
    enum class Tipo {
        Comparacao,
        E,
        Ou,
        Nao
    } tipo_ = Tipo::Comparacao;
    bool comparaCondicao(const TRegistroParadox& registro) const;

    QString campo_;
    int indice_ = -1;
    Operador op_ = Operador::Igual;
    bool condicao_ = false;
    ChaveDeTexto chave_ = nullptr;
    QString outroCampo_;
    int outroIndice_ = -1;
    QVariant valor_;
    std::shared_ptr<TFiltroParadox> a_, b_;
};

// Reads "CAMPO op VALOR" terms joined by AND / OR (AND binds first), each term optionally after NOT;
// operators = <> < <= > >=; a value is TRUE, FALSE, a number, or a text between single quotes, converted to
// the field's type. Null and a message on any fault.
std::shared_ptr<TFiltroParadox> LeFiltro(const QString& texto, const std::vector<TCampoParadox>& campos, QString* erro);

// Compares two values of one field: empty fields first, texts by code point, numbers and dates by value.
int ComparaValores(const QVariant& a, const QVariant& b);

class TTabelaParadox {
public:
    TTabelaParadox();
    ~TTabelaParadox();
    TTabelaParadox(const TTabelaParadox&) = delete;
    TTabelaParadox& operator=(const TTabelaParadox&) = delete;

    // Every file of a table (records, memos, indexes) is found without regard to letter case, as on the system
    // the tables come from, and a file that exists is written under its own name.
    //
    // Creates an empty table, replacing the table's ".DB", ".MB", ".PX", ".XG0" and ".YG0" files. The first
    // `camposDaChave` fields make the primary key (0: a table without key and without ".PX"); `secundario`, when
    // given, is kept in ".XG0" and ".YG0" from then on.
    static bool Cria(const QString& arquivoDB, const std::vector<TCampoParadox>& campos, int camposDaChave,
                     QString* erro, const TIndiceSecundarioParadox* secundario = nullptr);

    // Reads the whole table. Exclusive opening fails while another process has the table open, shared
    // opening fails while another holds it exclusively. The secondary index is read and checked against the
    // records; a missing, damaged or outdated one never stops the opening: it is rebuilt (from `esperado`
    // when given, else from what its header still tells) and `AvisoDoIndice` says so.
    bool Abre(const QString& arquivoDB, TModoDeAbertura modo, QString* erro,
              const TIndiceSecundarioParadox* esperado = nullptr);
    // A damaged table opened for what it still holds (see leTabelaRecuperando): shared, without its indexes;
    // `perdidos` counts the records left out.
    bool AbreRecuperando(const QString& arquivoDB, QString* erro, int& perdidos);
    // After AbreRecuperando: the records its header declares and the data blocks (numbered from 1 in the file)
    // whose own header was damaged.
    int RegistrosDeclarados() const { return declarados_; }
    const std::vector<int>& BlocosDanificados() const { return blocosDanificados_; }
    void Fecha();
    bool Aberta() const { return aberta_; }
    // Whether the last opening failed only because another process holds the table.
    bool EmUso() const { return emUso_; }
    QString Arquivo() const { return arquivo_; }

    const std::vector<TCampoParadox>& Campos() const { return campos_; }
    int CamposDaChave() const { return camposDaChave_; }
    int IndiceDoCampo(const QString& nome) const; // -1 when absent; letter case ignored
    int NumeroDeRegistros() const { return static_cast<int>(registros_.size()); }
    // The record with its memos and blobs (read from the memo file the first time it is asked for).
    const TRegistroParadox& Registro(int i) const {
        if (pendentes_[static_cast<size_t>(i)] >= 0) leBlobs(i);
        return registros_[static_cast<size_t>(i)];
    }
    // The secondary index the table keeps, if any.
    const std::optional<TIndiceSecundarioParadox>& IndiceSecundario() const { return secundario_; }
    // Empty unless the last opening had to rebuild the secondary index.
    QString AvisoDoIndice() const { return avisoDoIndice_; }
    // The memos and blobs the last opening could not read, in record order: their records came with those fields
    // empty, and the table writes them empty from then on.
    const std::vector<TMemoPerdido>& MemosPerdidos() const { return memosPerdidos_; }
    // Records the last opening left out because their bytes were all zero: a table that numbers its records never
    // holds a record without its number, so such a record is a block overwritten, not a record left blank. The
    // table writes itself without them from then on.
    int RegistrosDanificados() const { return registrosDanificados_; }
    // Memos and blobs the memo file holds that no record read by the last opening points to: a record's place for
    // its memo was overwritten (zeros read as an empty memo), or the record itself could not be read.
    int MemosSemRegistro() const { return memosSemRegistro_; }
    // Records read whose autoincrement number the table cannot have given (empty, not positive, or past the last
    // number its header says it gave): their number was damaged, the rest of the record is as read.
    int NumerosDanificados() const { return numerosDanificados_; }
    // Last autoincrement value given.
    int32_t UltimoAutoIncremento() const { return autoIncremento_; }

    // Adds a record; an empty autoincrement field receives the next number. Values are checked against the
    // field types and widths (a text too wide is refused, not cut).
    bool Insere(TRegistroParadox registro, QString* erro);
    bool Altera(int i, TRegistroParadox registro, QString* erro);
    // One field of a record set in place, checked as Altera checks a record. A field of the primary key is
    // refused: the record's place depends on it (use Altera).
    bool AlteraCampo(int i, int campo, const QVariant& valor, QString* erro);
    void Apaga(int i);
    // Writes the changes to the files.
    bool Grava(QString* erro);

    // Positions of the records that pass the filter (null: all), ordered by the named fields (stable; empty:
    // the stored order). False and a message when a name is not a field.
    bool Visao(const TFiltroParadox* filtro, const QStringList& ordem, std::vector<int>& posicoes, QString* erro) const;

private:
    // Closes, takes the table's lock and reads its files: the lock's descriptor, or -1 with the message.
    int abreArquivos(const QString& arquivoDB, bool exclusivo, QString* erro, QByteArray& db, QByteArray& mb,
                     bool& temMemo);
    bool confere(TRegistroParadox& registro, QString* erro) const;
    void abreIndiceSecundario(const QString& arquivoDB, const std::vector<int>& blocoDe,
                              const TIndiceSecundarioParadox* esperado);
    // Reads the memos and blobs of record i, or of every record still without them.
    void leBlobs(int i) const;
    void leTodosOsBlobs() const;
    // Lets the files go once no record needs them.
    void soltaArquivos() const;

    bool aberta_ = false;
    bool emUso_ = false;
    QString arquivo_;
    std::vector<TCampoParadox> campos_;
    int camposDaChave_ = 0;
    int32_t autoIncremento_ = 0;
    mutable std::vector<TRegistroParadox> registros_;
    // Per record: where it starts in the records file while its memos and blobs are unread, else -1. The files are
    // held (the memo file mapped, so that only the blocks asked for are read) while any record needs them.
    mutable std::vector<qsizetype> pendentes_;
    mutable QByteArray bytesDosRegistros_, bytesDosMemos_;
    mutable std::unique_ptr<class QFile> arquivoDosMemos_;
    mutable int faltamBlobs_ = 0;
    int trava_ = -1;
    // The lock file's full path as it was when the lock was taken: the current folder may change meanwhile.
    QString chaveDaTravaMantida_;
    std::optional<TIndiceSecundarioParadox> secundario_;
    QString avisoDoIndice_;
    std::vector<TMemoPerdido> memosPerdidos_;
    int registrosDanificados_ = 0;
    int memosSemRegistro_ = 0;
    int numerosDanificados_ = 0;
    int declarados_ = 0;
    std::vector<int> blocosDanificados_;
    // Record positions in the secondary index's order, rebuilt after a change when a view needs it.
    mutable std::vector<int> ordemDoIndice_;
    mutable bool ordemEmDia_ = false;
};

// A table held exclusively by this program for a whole operation (a restructure, a repair, a deletion): no other
// program can open it meanwhile, while this program's own openings of it go through.
class TTravaDeTabela {
public:
    TTravaDeTabela() = default;
    ~TTravaDeTabela() { Libera(); }
    TTravaDeTabela(const TTravaDeTabela&) = delete;
    TTravaDeTabela& operator=(const TTravaDeTabela&) = delete;
    // False with the message when another program has the table open (EmUso) or the lock cannot be made.
    bool Trava(const QString& arquivoDB, QString* erro);
    bool EmUso() const { return emUso_; }
    void Libera();

private:
    QString chave_;
    int fd_ = -1;
    bool emUso_ = false;
};

// The checks of the primary index file: its header, its blocks and that every data block of the table is
// reached once in key order. False and a message when the index is damaged or does not match the table.
bool ConfereIndicePrimario(const QString& arquivoPX, const TTabelaParadox& tabela, QString* erro);
