#pragma once
// Folders and files as the programs expect them on Windows: the program's own folder as the root of every
// data path, "..\" paths below it, file names that match without regard to letter case, a private temporary
// folder, the recycle bin, and copies that never leave a truncated destination.
#include <QString>

// Folder of the running executable, ending with "/". Tests may point it elsewhere.
QString PastaDoPrograma();
// Overrides the program folder (an empty text goes back to the executable's folder).
void DefinePastaDoPrograma(const QString& pasta);

// The user's own folder for settings, recent lists and registry copies: the user's configuration folder, under
// the suite's name, so that every program of the suite finds the files it shares with the others. Created on
// first use; ends with "/". Tests point it elsewhere; an empty text goes back to the user's own.
QString PastaDeConfiguracaoDoUsuario();
void DefinePastaDeConfiguracaoDoUsuario(const QString& pasta);
// The user's copy of a settings file where it already exists, without making anything (for a program that only
// tidies the copies up); empty when there is none.
QString CopiaExistenteDoUsuario(const QString& nome);
// The user's copy of a settings file that the installation may ship, by its name in the program folder. The
// first time it is asked for, the shipped file (found without regard to case) is copied there; without one the
// program creates the file when it first writes. The installation itself is never written, so it may be
// read-only to its users.
QString ArquivoDeConfiguracaoDoUsuario(const QString& nome);
// The folder where a program keeps the files it writes beside itself (the run lock, the criteria tables): the
// program folder when this user can write it, as in an installation of the user's own; otherwise the user's
// configuration folder, so that an installation for every user stays read-only to them. Ends with "/".
QString PastaGravavelDoPrograma();

// A path written the Windows way ("..\bancos de dados\", "C:" aside) made a full Linux path: backslashes become
// "/", a relative path is taken from the program folder, "." and ".." are resolved and each existing component
// is found without regard to case. A trailing separator is kept.
QString ResolveCaminho(const QString& relativo);
// Data folder given relative to the program folder, e.g. PastaDeDados("../Bancos de dados/"); ends with "/".
QString PastaDeDados(const QString& relativo);

// The existing file or folder whose name differs from the path's only in letter case, component by component;
// the path itself (with "\" made "/") when it exists as given or nothing matches, so that a new file is created
// under the name the caller chose.
QString LocalizaArquivo(const QString& caminho);
bool ArquivoExiste(const QString& caminho);

// Private temporary folder of this run: created on first use with a name nobody can predict, readable only by
// the user (mode 0700), removed when the program ends. Ends with "/". Empty when it cannot be created.
QString PastaTemporaria();

// The user's own folder for the files that the suite's programs hand to one another under fixed names (the
// database processor's exchange file): the same folder in every run and in every program of the suite, under
// $XDG_RUNTIME_DIR, else the user's cache folder. Created with mode 0700; an existing one must be a folder of
// this user (not a link) and is closed to everyone else, so nobody can read, plant or replace a file there.
// Ends with "/"; empty when no such folder can be had.
QString PastaPrivadaDoUsuario();
// Points it elsewhere (tests); an empty text goes back to the user's own.
void DefinePastaPrivadaDoUsuario(const QString& pasta);

// Moves the file to the user's trash; false (the file stays) when there is no trash or the move fails.
bool EnviaParaLixeira(const QString& caminho);

// Writes a whole file through a temporary file beside it and a rename: either the new contents are all there
// or the previous file is untouched. False on any failure.
bool GravaArquivoInteiro(const QString& caminho, const QByteArray& bytes);

// Copies a file. The copy is written to a temporary file beside the destination and renamed over it only when
// complete, so a failed copy leaves an existing destination as it was. With falharSeExistir an existing
// destination makes the copy fail. The destination keeps the source's modification time.
bool CopiaArquivo(const QString& origem, const QString& destino, bool falharSeExistir);
