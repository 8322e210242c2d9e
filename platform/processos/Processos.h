#pragma once
// Processes of the machine: the running programs (read from /proc) and detached start of a program with an
// argument list. Never builds a command string for a shell.
#include <QString>
#include <QList>
#include <QStringList>
#include <cstdint>

// What a started process leaves to its caller.
struct tInformacaoProcesso {
    int64_t Pid = 0;
};

// File names (no folder) of the executables of this user's running processes, one entry per process. Linux has
// no notion of a process's visible windows that a program could ask without a display server, so every process
// of the user counts; processes whose executable cannot be read are skipped. Another user's programs are never
// listed: they hold no file of this user's, and their windows cannot be reached from here.
QStringList ProgramasComJanelaVisivel();

// A running process, the full path of its executable and the user it runs for (its real user id).
struct tProcessoEmExecucao {
    int64_t Pid = 0;
    QString Executavel;
    int64_t Dono = -1;
};
// Every process whose executable can be read, in increasing id order, of whichever user (root reads them all).
QList<tProcessoEmExecucao> ProcessosEmExecucao();
// The user this program runs for (its real user id).
int64_t UsuarioDoPrograma();
// The processes of the list that run for Dono, in the list's order.
QList<tProcessoEmExecucao> ProcessosDoUsuario(const QList<tProcessoEmExecucao>& Processos, int64_t Dono);
// This user's running processes.
QList<tProcessoEmExecucao> ProcessosDoUsuarioEmExecucao();

// File names of this user's running processes whose executable lies directly in Pasta, leaving out the processes
// Ignorados. procfs gives each executable's path with every link resolved, so the folder is compared the same way:
// a program of the same name started from another folder is not counted. Nothing when the folder does not exist.
QStringList ExecutaveisEmExecucaoNaPasta(const QString& Pasta, const QList<int64_t>& Ignorados = {});
// The same over a given list of processes, for the user Dono.
QStringList ExecutaveisNaPasta(const QString& Pasta, const QList<tProcessoEmExecucao>& Processos, int64_t Dono,
                               const QList<int64_t>& Ignorados = {});

// Whether a process of this user has that executable file name (folder ignored, letter case ignored).
bool ProcessoEmExecucao(const QString& NomeExecutavel);

// Starts Pasta/Programa detached from this program with Parametros as its arguments (each one passed as is,
// never through a shell), with Pasta as its working folder. True when it started; Info holds its process id.
bool ExecutaProcessoDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info);
bool ExecutaProgramaDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info);
