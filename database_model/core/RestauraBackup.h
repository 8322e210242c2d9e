#pragma once
// Restoring a database from a backup file: the backups of a folder, and the restore itself. Nothing in a
// backup is trusted: the data-file name must be a bare name of a data file, the stored files must lie back to back
// from the header to the end of the file, and compressed files must expand completely, all before the data folder
// is touched. The table is held against every other program for the whole restore, every existing target is set
// aside under a dated name first, the restored table is read back, memos included, before the restore counts as
// done, and a failure puts back exactly what was there. A backup that lost a part other than the table and its
// structure, or records or memos, never replaces a database with its worse copy: the database it would replace stays;
// with nothing to replace, what it still holds is restored and what it lost is said (Perdas).
#include "database_model/core/ArquivoDeBackup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFile;
class TCustomIniFile;
class TEstrutBancoDeDados;

// One backup of a folder (an entry of the restore dialog's list).
struct TObjectCabecalho {
    QString Arquivo; // full path
    TCabecalhoBackup Cabecalho;
};

// "*.bak" then "*.bck" of the folder, in name order within each pattern; files that are no backup are skipped.
QList<TObjectCabecalho> ListaDeBackups(const QString& pasta);

// A data-file name that can be used as it stands: no folder, no "..", no control character, ".DB" at the end.
bool NomeDeArquivoDeDadosValido(const QString& nome);

// Whether a restore of (nome, arquivoDeDados) writes over the files of the database the program has open: the
// same registered name or the same data file, letter case ignored as the registry and the file lookup ignore it.
bool RestauracaoAtingeOBanco(const QString& nome, const QString& arquivoDeDados, const QString& nomeAberto,
                             const QString& arquivoAberto);

// " Cópia(5-mar-2024~14_7_9,42)": the suffix of a set-aside previous file.
QString SufixoDaCopiaAnterior(const QDateTime& momento);

// How a restore ended, as the dialog's modal result tells it.
enum class ResultadoRestauracao {
    Restaurado,       // OK: files written and the database registered
    Recusado,         // the user did not want to write over the registered database
    NaoSeparado,      // Abort: the previous files could not be set aside
    Desfeito,         // Yes: failed, and the previous files are back
    DesfazerFalhou,   // No: failed, and the previous files could not all be put back
    FalhouSemSeparar, // failed before anything was set aside; the dialog stays open
};

class TRestauradorDeBackup {
public:
    TRestauradorDeBackup(TCustomIniFile& registro, const QString& diretorioDeDados)
        : registro_(registro), diretorio_(diretorioDeDados) {}

    std::function<void(const QString&)> Status;
    std::function<void(int percentual)> Progresso;
    // Writes one restored file whole or not at all.
    std::function<bool(const QString& caminho, const QByteArray& bytes)> GravaArquivo;
    // Asked once the backup was read and the user agreed, before any file of the data folder is touched: the
    // program lets go of the database these files belong to if it has it open. False gives up (Recusado).
    std::function<bool(const QString& nomeBanco, const QString& arquivoDeDados)> LiberaBanco;

    ResultadoRestauracao RestauraBackupSelecionado(const TObjectCabecalho& entrada,
                                                   const QDateTime& momento = QDateTime::currentDateTime());

    // The abort flag of the expansion running, set by the dialog's cancel command.
    bool CompactacaoInterrompida = false;

    // Set after a successful restore, empty otherwise.
    QString NomeRestaurado;
    QString ArquivoRestaurado;
    // What a restore that went through could not give back (damaged parts of the backup, records and memos the table
    // reader found damaged), one sentence each; empty when it lost nothing.
    QStringList Perdas;
    // The reason of the last failure, for the status line.
    QString Falha;

private:
    using TArquivosDoBackup = std::array<QByteArray, NumeroDeArquivosDoBackup>;
    // Per stored file, why it could not be taken from the backup (empty: taken whole).
    using TDanosDoBackup = std::array<QString, NumeroDeArquivosDoBackup>;
    struct TDestino; // the database a restore writes, its files, what it set aside and what it wrote

    // The steps of a restore, in their order; each one that ends it says how.
    std::optional<ResultadoRestauracao> escolheDestino(TEstrutBancoDeDados& estrutura, TDestino& d);
    bool extrai(const TObjectCabecalho& e, TArquivosDoBackup& arquivos, TDanosDoBackup& danos);
    bool extraiAtual(QFile& f, TArquivosDoBackup& arquivos, TDanosDoBackup& danos);
    bool separaAnteriores(TDestino& d, const QDateTime& momento);
    bool gravaRestaurados(TDestino& d, const TArquivosDoBackup& arquivos);
    bool registra(const TDestino& d);
    ResultadoRestauracao conclui(const TDestino& d);
    ResultadoRestauracao desfaz(TDestino& d);
    ResultadoRestauracao falhaSemSeparar(const QString& motivo);
    void status(const QString& t) {
        if (Status) Status(t);
    }
    void progresso(int p) {
        if (Progresso) Progresso(p);
    }

    TCustomIniFile& registro_;
    QString diretorio_;
};
