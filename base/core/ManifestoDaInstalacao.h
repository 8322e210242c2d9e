#pragma once
// The installation's own record of what it wrote, "Programas/Manifesto.txt" in the installation folder. The
// removal deletes only what this file lists, so a user's sheets, databases, reports and backups, which the
// installation never lists, are never touched, and a failed or cancelled installation can be removed as far as
// it went: each line is appended and flushed right after its file, entry or folder was written.
//
// Form (UTF-8, LF line ends):
//   versao=TEXTO                             the suite's version text, first line
//   CLASSE<TAB>SHA256<TAB>CAMINHO            one line per thing written
// CAMINHO is relative to the installation folder (with "/") for what lies inside it, absolute for what lies
// outside (the XDG entries). SHA256 is the lower-case hex digest of the file as written, "-" for folders. A later
// line for the same CAMINHO replaces the earlier one.
// For `entrada-mimeapps` CAMINHO is the "mimeapps.list" that was edited and the middle field is the line the
// installation added under "[Default Applications]", as "KEY=VALUE": the removal takes that line out again
// while it still reads so, and never deletes the file.
// `instalacao-anterior` names (CAMINHO, absolute; SHA256 "-") another installation of the suite whose menu
// entries, desktop copies or ".Qv3" association this one wrote over, the most recent first: when this one is
// removed while that one is still there, what it took over goes back to that one.
#include <QString>
#include <vector>

enum class ClasseDoManifesto {
    Programa,
    Configuracao,
    Modelo,
    Exemplo,
    Entrada,
    EntradaMimeapps,
    Pasta,
    InstalacaoAnterior
};

struct ItemDoManifesto {
    ClasseDoManifesto classe;
    QString sha256;
    QString caminho;
};

struct ManifestoDaInstalacao {
    QString versao;
    std::vector<ItemDoManifesto> itens; // in the order of their last line
};

// The manifest's path for an installation folder.
QString CaminhoDoManifesto(const QString& pastaDaInstalacao);
// "programa", "configuracao", "modelo", "exemplo", "entrada", "entrada-mimeapps", "pasta", "instalacao-anterior".
QString NomeDaClasse(ClasseDoManifesto classe);

// Reads the manifest. False with the reason in erro when it is missing, unreadable, lacks its version line or
// holds a line that is not of the form above (a manifest that cannot be trusted is not half used).
bool LeManifesto(const QString& pastaDaInstalacao, ManifestoDaInstalacao& manifesto, QString& erro);
// Starts a new manifest holding only the version line. An earlier manifest's items are carried over first, so
// that a reinstallation that fails half way still lets the removal find what the earlier one wrote.
bool IniciaManifesto(const QString& pastaDaInstalacao, const QString& versao, QString& erro);
// Appends one line and flushes it to the disk.
bool AcrescentaAoManifesto(const QString& pastaDaInstalacao, const ItemDoManifesto& item, QString& erro);
QString Sha256DoArquivo(const QString& caminho); // "" when unreadable

// The item that lists a file of the installation (CAMINHO relative to the installation folder, matched without
// regard to letter case, as the programs find files; the latest line when several match); nullptr when none does.
const ItemDoManifesto* ItemDoArquivo(const ManifestoDaInstalacao& manifesto, const QString& relativo);
// Whether a file the installation wrote as a template or an example was changed since: the manifest lists it as
// such with another digest than the file has now. The file is then the user's: the removal keeps it, and so do a
// reinstallation and an update.
bool ModeloAlteradoPeloUsuario(const ManifestoDaInstalacao& manifesto, const QString& pastaDaInstalacao,
                               const QString& arquivo);

// A file that a program writes beside itself with its own built-in contents, where no installation wrote one (the
// report templates and the default criteria tables of its first start), belongs to the installation as much as
// the files it copied: when the running program's folder is an installation's "Programas" with a manifest, the
// file is listed there as a template with the digest it has now, so that the removal takes it while it still
// holds those contents and keeps it, saying so, once the user changed it. Anywhere else nothing is written.
// Called right after the file was written, and only with the built-in contents.
void AnotaArquivoDoPrograma(const QString& caminho);

// A file that an update put into an installation's program folder (PastaDosProgramas, or a folder below it): when
// that folder is an installation's "Programas" with a manifest, the file is listed again with its new digest,
// under the class it had, so that the removal takes it as the installation's and does not keep it as one the user
// changed. A file new to the installation is listed as a program when it runs, as a template otherwise.
void AnotaArquivoAtualizado(const QString& PastaDosProgramas, const QString& Arquivo, bool Executavel);
// Whether an update that is to write Arquivo into an installation's program folder (PastaDosProgramas, or a folder
// below it) finds there a template or an example the user changed since the installation wrote it (as
// ModeloAlteradoPeloUsuario). False for a folder that is no installation's "Programas" with a manifest.
bool AlteradoPeloUsuarioNaPastaDosProgramas(const QString& PastaDosProgramas, const QString& Arquivo);
