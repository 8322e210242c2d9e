#pragma once
// Small routines that both database programs and their dialogs share: proposing and cleaning names, and the
// directory entry of a file with the times that reading a database for information must leave as they were.
#include "base/core/NumeroFinal.h"
#include "platform/processos/Processos.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

// Every character outside the set of a derived name (no blank) becomes "_".
QString SubstituiCaracteresInvalidos(const QString& nome);
// The characters a data-file name may hold: the set of SubstituiCaracteresInvalidos plus the blank. A
// character with no byte in Windows-1252 is never allowed.
bool CaractereDeNomePermitido(QChar c);
// The same set with "_" in place of the others (the rename dialog's proposal keeps blanks).
QString NomeSemCaracteresInvalidos(const QString& nome);

// Upper case of the Windows-1252 letters with accents (à-ä, ç, è-ï, ñ, ò-ö, ù-ü) and of a-z; every other
// character stays (ÿ and ý among them).
QChar MaiusculaAcentuada(QChar c);
QString MaiusculasAcentuadas(const QString& texto);

// Clipboard blocks of a private format (a MIME type): the text in Windows-1252 and its terminating zero. An
// empty text puts nothing.
void GravaTextoNaAreaDeTransferencia(const QString& formato, const QString& texto);
// The block's text up to its first zero byte, so the terminator never reaches a field; the text is left as it
// was when the clipboard holds no block of the format.
void LeTextoDaAreaDeTransferencia(const QString& formato, QString& texto);
// The block's lines replace the list's (nothing after a zero byte).
void LeListaDaAreaDeTransferencia(const QString& formato, QStringList& lista);

// The first of this user's running processes, in id order, whose executable's full path or file name is the
// name (letter case ignored); 0 when none. Another user's copy of a program is not this user's program: its
// window cannot be reached and it never reads this user's files.
qint64 ProcessoDoPrograma(const QString& nome);
// The same among Processos, for the user Dono.
qint64 ProcessoDoPrograma(const QString& nome, const QList<tProcessoEmExecucao>& Processos, int64_t Dono);
// Whether any of this user's running processes has the name as its executable's file name or full path.
bool ProgramaEmExecucao(const QString& nome);
// The main window of the program's first process (platform/processos/Janelas.h); 0 when none can be reached.
uint32_t JanelaDoPrograma(const QString& nome);

// The directory entry of a file: all zero (Valido false) when it is not found.
struct TDadosDoArquivo {
    bool Valido = false;
    QDateTime Criacao, UltimoAcesso, UltimaGravacao;
    qint64 Tamanho = 0;
};
TDadosDoArquivo LeDadosDoArquivo(const QString& caminho);
bool DadosDoArquivoValidos(const TDadosDoArquivo& dados);
// 0 when the file is not found. Sizes are 64-bit: a table may pass 4 GB.
qint64 TamanhoDoArquivoPeloDiretorio(const QString& caminho);
// Sets the file's last-access and last-write times; an invalid time leaves that one unchanged. The creation
// time cannot be set on this system and is ignored. False when the file cannot be reached.
bool DefineDatasDoArquivo(const QString& caminho, const QDateTime& criacao, const QDateTime& acesso,
                          const QDateTime& gravacao);
// Only the last-access time put back (what reading a database for information must leave as it was).
bool RestauraDataDeAcesso(const QString& caminho, const QDateTime& acesso);
// The local date and time of a file time; invalid stays invalid.
QDateTime FileTimeParaDataHora(const QDateTime& tempo);
