#pragma once
// Run lock of the program folder and the check for running modules of the suite.
//
// The lock file "~~ORVAN~.%%%" in the program folder (the user's configuration folder when the user cannot write
// the program folder) holds a signed 32-bit little-endian length N and N bytes:
// the scrambled upper-case full path of the lock file. The copy that created it holds an fcntl lock on it for
// as long as it runs; a file whose lock can be taken was left by a copy that ended and is taken over.
#include <QString>
#include <QStringList>
#include <functional>

inline const QString NomeArquivoDeBloqueio = QStringLiteral("~~ORVAN~.%%%");

// Folder of the lock (with trailing "/") and this program's scrambled lock text, prepared once at start-up.
extern QString PastaDoBloqueio;
extern QString TextoDeBloqueio;
void PreparaTextoDeBloqueio(const QString& PastaDoPrograma);

// Creates and holds the lock, or reads the lock held by another copy: True when this program now holds it or
// when it is held by a copy that reached it under the same path; False when the held lock cannot be read, was
// written under another path, or cannot be created.
bool CriaArquivoDeBloqueio();
// Closes and deletes the lock when this program holds it; otherwise nothing (another copy's lock stays).
void RemoveArquivoDeBloqueio();
// Whether this program holds the lock now.
bool DetemArquivoDeBloqueio();

// True when no other main program of the suite runs (at once or after the user closed them), False when the
// user cancelled. The user is asked, in an error message with OK and Cancel, to close the programs found. Listar gives
// the running programs (by default ProgramasComJanelaVisivel).
bool VerificaModulosEmExecucao(const std::function<QStringList()>& Listar = {});
// The message shown for the programs found (each one once). Without a window (ComBotaoOk false) there is no
// [OK] to press: the message asks to close them and run the command again.
QString MensagemModulosEmExecucao(const QStringList& Programas, bool ComBotaoOk = true);
// The programs of the list that are main programs of the suite other than the running one, each once.
QStringList ModulosDaSuite(const QStringList& Programas);
