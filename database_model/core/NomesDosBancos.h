#pragma once
// What makes a database name and a data-file name acceptable, and the rewrite of a structure file's header
// (name line and comment section) that a rename and a clone make. A database name is a key and a section of
// the registry, a data-file name names nine files in the data folder: both are checked here, before anything
// is written, by every road that creates or renames a database.
#include <QString>
#include <QStringList>

class TCustomIniFile;

// The files of a database, named after its data file, in the order a rename moves them.
extern const QStringList ExtensoesDoBanco;

enum class TFaltaNoNomeDeArquivo {
    Nenhuma,
    Curto, // fewer than 4 characters without the extension
    ComecaComPonto,
    CaractereInvalido, // outside the allowed set
};
TFaltaNoNomeDeArquivo ConfereNomeDeArquivo(const QString& nome);
// The name with its extension replaced by ".DB".
QString NomeComExtensaoDB(const QString& nome);
// The title and the text that explain a fault of a data-file name (the data-file dialog's box).
QString TituloDaFalta(TFaltaNoNomeDeArquivo falta);
QString TextoDaFalta(TFaltaNoNomeDeArquivo falta);

// Whether any file of the data file's set exists in the folder (letter case ignored).
bool ExisteArquivoDoBanco(const QString& diretorio, const QString& arquivoDeDados);

// Empty when the database name can be a registry key and section: at least 4 characters, not starting with
// "." or ";", no "=", "[", "]", control character or character outside Windows-1252, no blank at either end, and
// not one of the registry's own sections. Otherwise the reason, for the user.
QString ProblemaNoNomeDoBanco(const QString& nome);
// Whether the name is registered (letter case ignored).
bool NomeRegistrado(const TCustomIniFile& registro, const QString& nome);

// Rewrites the structure file's "BANCO_DE_DADOS" line with the name and its comment section with the lines,
// in one whole-file write. False (the file as it was) when it cannot be read, has no comment section, or
// cannot be written.
bool GravaNomeEComentarios(const QString& arquivoTab, const QString& nome, const QStringList& comentarios);
// The same rewrite on the text of a structure file.
bool TrocaNomeEComentarios(QStringList& linhas, const QString& nome, const QStringList& comentarios);

// What the data-file dialog says of a typed name: the information box (title, lines, colours), the alert and
// whether the name may be confirmed. `atual` is the current data file of the database concerned (empty for a
// new one).
struct TAvaliacaoDoNome {
    QString Titulo;
    QStringList Linhas;
    enum Cor {
        Azul,
        Marinho,
        Vermelho
    } CorDoTitulo = Azul;
    bool LinhasEmItalico = false; // the grey italic "no comments" line
    bool Alerta = false;          // "Já existe arquivo com este nome"
    bool PodeConfirmar = false;
};
// Whether the name with ".DB" is the current data file (letter case ignored) or names no file of the folder.
bool NomeDeArquivoDisponivel(const QString& diretorio, const QString& nome, const QString& atual);
TAvaliacaoDoNome AvaliaNomeDeArquivo(const QString& diretorio, const QString& nome, const QString& atual);

// The rename dialog's data file for a new name: its characters outside the allowed set made "_", ".DB", and the
// number at the end increased while a file of the set exists (the current data file counts as free).
QString ArquivoPropostoParaNome(const QString& diretorio, const QString& nome, const QString& atual);
