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

// File names (no folder) of the executables of the running processes that this user may query, one entry per
// process. Linux has no notion of a process's visible windows that a program could ask without a display
// server, so every readable process counts; processes whose executable cannot be read are skipped.
QStringList ProgramasComJanelaVisivel();

// A running process of this user and the full path of its executable.
struct tProcessoEmExecucao {
    int64_t Pid = 0;
    QString Executavel;
};
// Every process whose executable can be read, in increasing id order.
QList<tProcessoEmExecucao> ProcessosEmExecucao();

// File names of the running processes whose executable lies directly in Pasta, leaving out the processes
// Ignorados. procfs gives each executable's path with every link resolved, so the folder is compared the same way:
// a program of the same name started from another folder is not counted. Nothing when the folder does not exist.
QStringList ExecutaveisEmExecucaoNaPasta(const QString& Pasta, const QList<int64_t>& Ignorados = {});

// Whether a running process has that executable file name (folder ignored, letter case ignored).
bool ProcessoEmExecucao(const QString& NomeExecutavel);

// Starts Pasta/Programa detached from this program with Parametros as its arguments (each one passed as is,
// never through a shell), with Pasta as its working folder. True when it started; Info holds its process id.
bool ExecutaProcessoDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info);
bool ExecutaProgramaDesacoplado(const QString& Programa, const QString& Pasta, const QStringList& Parametros,
                                tInformacaoProcesso& Info);
