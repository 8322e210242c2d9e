#pragma once
// The desktop's own files through which a program is found in the menu, on the desktop and by the file
// manager (freedesktop.org: Base Directory, Desktop Entry, Shared MIME Info, MIME Applications, Icon Theme).
// Folders come from the environment as those rules define them, never from guesses about a desktop.
#include <QString>
#include <QStringList>

struct TPastasXdg {
    QString Home;            // the user's home folder
    QString DadosDoUsuario;  // $XDG_DATA_HOME, else ~/.local/share
    QString ConfigDoUsuario; // $XDG_CONFIG_HOME, else ~/.config
    QString DadosDoSistema;  // first of $XDG_DATA_DIRS, else /usr/local/share
    QString ConfigDoSistema; // first of $XDG_CONFIG_DIRS, else /etc/xdg
    QString AreaDeTrabalho;  // XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop
};
// From the process environment. A relative value in an XDG variable is ignored, as the rules require.
TPastasXdg PastasXdgDoAmbiente();
// XDG_DESKTOP_DIR as "$XDG_CONFIG_HOME/user-dirs.dirs" gives it ("$HOME/..." or an absolute path); empty when
// the file or the key is missing or the value is neither.
QString PastaDaAreaDeTrabalhoDeUserDirs(const QString& arquivoUserDirs, const QString& home);

// A value of a desktop entry's string keys (TryExec, Icon, Name...): backslash, line end, tab and a leading
// blank escaped, so the reader gets back exactly the text.
QString EscapaValorDeEntrada(const QString& texto);
// The value of a string key of the entry's "[Desktop Entry]" group, its escapes undone (the reverse of
// EscapaValorDeEntrada); empty when the key is missing.
QString ValorDaChaveDaEntrada(const QByteArray& texto, const QString& chave);
// One argument of an Exec key: quoted when it holds a reserved character (blank, quote, "$", backquote,
// backslash...), with the characters that keep their meaning inside the quotes escaped, "%" doubled; then
// escaped as a string value. Field codes (%f) are appended by the caller after it, unquoted.
QString ArgumentoDeExec(const QString& argumento);

struct TEntradaDeAplicativo {
    QString Nome;          // Name=
    QString Comentario;    // Comment=
    QString Programa;      // full path of the executable (Exec and TryExec)
    QString CodigoDeCampo; // appended to Exec ("%f"), empty for none
    QString Icone;         // Icon= (a name of the icon theme or a full path); empty for none
    QString TipoMime;      // MimeType= (without the final ";"); empty for none
    QString Categorias;    // Categories= (with the final ";")
};
// The whole text of a desktop entry (UTF-8). Exec starts Programa whatever its path holds; a path with "%" is
// started through the shell (sh -c 'exec "$0" "$@"' PATH), since GLib would look for it under its escaped name.
QByteArray TextoDaEntrada(const TEntradaDeAplicativo& entrada);

// The text of a "mimeapps.list" with KEY=VALUE set under "[Default Applications]" (the group added when
// missing); every other line stays as it was. Chave already holding Valor leaves the text as it was.
QByteArray DefineAplicativoPadrao(const QByteArray& textoAtual, const QString& chave, const QString& valor);

// A shared MIME-info package that names one type by a description and a glob pattern.
QByteArray PacoteMime(const QString& tipo, const QString& descricao, const QString& padrao);
