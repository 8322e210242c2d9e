#pragma once
// The backup file of a database: a 4936-byte header ("QLM3") followed by the seven files of the database
// (table, memo file, indexes, structure file, view settings), each stored as it is or as an LZHUF stream.
// The two older kinds ("QLMI", "QLM2": a 190-byte header, the files back to back, and the whole file
// optionally one LZHUF stream) are read here for the restore and never written.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class TEstrutBancoDeDados;

constexpr int NumeroDeArquivosDoBackup = 7;
// In this order in every backup.
inline const std::array<QString, NumeroDeArquivosDoBackup> ExtensoesDoBackup = {
    QStringLiteral(".DB"),  QStringLiteral(".MB"),  QStringLiteral(".PX"), QStringLiteral(".YG0"),
    QStringLiteral(".XG0"), QStringLiteral(".TAB"), QStringLiteral(".INI")};
constexpr int TamanhoDoCabecalhoDoBackup = 4936;
constexpr int TamanhoDoCabecalhoAntigo = 190;
// The room of the current header's names (database, data file, folder): short strings of 255 characters.
constexpr int CapacidadeDosNomesDoBackup = 255;
constexpr int TamanhoDoBlocoDeCopia = 64000;
constexpr int PausaEntreEtapas = 97;

enum class TipoDeBackup {
    Nenhum,
    Atual, // "QLM3"
    QLMI,  // "Versão 3"
    QLM2,  // "Versão 32"
};

struct TCabecalhoBackup {
    TipoDeBackup Tipo = TipoDeBackup::Nenhum;
    bool Compactado = false;
    uint16_t Versao = 1;
    double Data = 0; // days from 30 December 1899, time as the fraction
    QString NomeBanco;
    QString ArquivoDados;
    QString Diretorio;
    std::array<int32_t, NumeroDeArquivosDoBackup> Posicoes{};
    std::array<int32_t, NumeroDeArquivosDoBackup> Tamanhos{};

    int TamanhoEmDisco() const {
        return Tipo == TipoDeBackup::Atual ? TamanhoDoCabecalhoDoBackup : TamanhoDoCabecalhoAntigo;
    }
};

// The 4936 bytes of a current header.
QByteArray BytesDoCabecalho(const TCabecalhoBackup& c);
// Reads the header of a backup file and tells its kind (Nenhum for a file that is no backup). An older
// backup compressed as a whole is recognised by expanding its first 190 bytes.
TCabecalhoBackup LeCabecalhoDoBackup(const QString& arquivo);
// Parses an older 190-byte header (uncompressed bytes).
TCabecalhoBackup CabecalhoAntigo(const QByteArray& bytes);

double DataHoraParaDias(const QDateTime& momento);
QDateTime DiasParaDataHora(double dias); // invalid when the value is no date

// "IBAPOXEM(2024-3-5~14_7_9_42).bck": folder, data-file name without extension, the moment, ".bak"/".bck".
QString NomeDoArquivoDeBackup(const QString& pasta, const QString& arquivoDeDados, const QDateTime& momento,
                              bool compactado);
// 0 when the file cannot be opened.
qint64 TamanhoDoArquivo(const QString& caminho);

// Results of a backup, as the dialog returns them.
enum ResultadoBackup {
    rbConcluido = 1,
    rbInterrompido = 2,
    rbComProblemas = 7,
};

// One backup run. The file is written under a temporary name and takes its final name only when complete,
// so a cancelled or failed backup leaves no file that looks like a backup.
class TGravadorDeBackup {
public:
    explicit TGravadorDeBackup(TEstrutBancoDeDados& estrutura) : estrutura_(estrutura) {}

    // The dialog's message line and progress bar (percent), and the cancel command: it sets both flags, the
    // second being the abort flag of the compression running.
    std::function<void(const QString&)> Mensagem;
    std::function<void(int percentual)> Progresso;
    bool Cancelado = false;
    bool CompactacaoInterrompida = false;

    // Fills the header and chooses the file name; false (with Erro set) when the database's header names no
    // data file, or a name would not come back whole from the header (longer than its room, or with a
    // character its code page lacks): the restore would look for other files.
    bool PreparaBackup(const QString& nomeBanco, const QString& pasta, bool compactar,
                       const QDateTime& momento = QDateTime::currentDateTime());
    // Writes the backup; its size, or a negative number when a file failed (-i for file i, -1 otherwise).
    qint64 GravaArquivoDeBackup();
    // Both steps with the closing messages of the dialog.
    int ExecutaBackup(const QString& nomeBanco, const QString& pasta, bool compactar);

    const TCabecalhoBackup& Cabecalho() const { return cabecalho_; }
    const QString& ArquivoDeBackup() const { return arquivo_; }
    QString Erro;

private:
    TEstrutBancoDeDados& estrutura_;
    TCabecalhoBackup cabecalho_;
    QString arquivo_;
    std::array<QString, NumeroDeArquivosDoBackup> nomes_;
    qint64 total_ = 0;
    bool compactar_ = false;
};
