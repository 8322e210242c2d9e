#pragma once
// Saving a spreadsheet file without ever losing the previous version: the file on disk is set aside (as the
// backup ".Qvb", or a temporary ".QBS" when no backup is kept) before the new one is written, and put back when
// the write cannot be completed.
#include <QString>
#include <functional>

// The names a save of Arquivo works with.
struct tNomesDaGravacao {
    QString Arquivo;        // F: the file being saved
    QString Backup;         // B: F with ".Qvb", the version before the last save
    QString BackupAnterior; // S: F with ".QBS", the backup before this save while it runs
    QString Temporario;     // T: beside F, the previous F while it runs when no backup is kept
};

// NomeTemporario is a fresh temporary name; only its name part is used, beside Arquivo, with ".QBS".
tNomesDaGravacao NomesDaGravacao(const QString& Arquivo, const QString& NomeTemporario);

enum class tFalhaDaGravacao {
    Mover,    // the previous version could not be set aside
    Escrever, // the new file could not be written
};

struct tGravacaoComBackup {
    bool FazerBackup = true;
    // The recovery copy after an unexpected error: nothing is moved and the writer runs once.
    bool CopiaDeRecuperacao = false;
    // Writes the file; false when it failed (the target then keeps what it had).
    std::function<bool(const QString& Arquivo)> Escreve;
    // After a failure: true to try that step again. Motivo is the system's reason when one is known.
    std::function<bool(tFalhaDaGravacao Falha, const QString& Motivo)> TentarNovamente;
};

// True when the new file is in place. With the backup on, success leaves F and B (the previous F); without it,
// F alone. On failure every file that was set aside is put back, so F and B are as they were before.
bool GravaComBackup(const tNomesDaGravacao& Nomes, const tGravacaoComBackup& Gravacao);

// The retry questions, with the system's reason when one is known.
QString TextoDaFalhaAoMover(const QString& Arquivo, const QString& Motivo);
QString TextoDaFalhaAoEscrever(const QString& Arquivo, const QString& Motivo);
