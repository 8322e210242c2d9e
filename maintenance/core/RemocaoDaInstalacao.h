#pragma once
// The removal of an installation, without its window: what the installation's manifest lists and nothing else.
// Programs and settings files always go; shipped templates, criteria tables, the value table and the examples
// go only while their SHA-256 is still the one written at installation, so a file the user changed stays; every
// sheet, database, report and backup of the user stays because the manifest never lists it. An example is kept
// or deleted whole: the files that share its name in its folder (a database's table, indexes and structure) all
// stay when any of them was changed or deleted, or when a file of that name was added beside them, since a
// database missing any of its files can no longer be opened. Every file kept has its line in the log. Entries
// outside the folder (menu, desktop, MIME) go while they are still as this installation wrote them: another
// installation of the suite writes its entries under the same names, and an entry rewritten by it, with the icons,
// the MIME package and the default program of ".Qv3" that serve it, stays. An entry this installation wrote over an
// earlier installation's (its manifest names those installations) goes back to the first of them that is still
// there, rewritten to start that one's programs, and that one's manifest lists it. A mimeapps.list is edited back,
// and the folders the installation made go when they are empty, deepest first.
//
// The window and the unattended run show the same log: a working line is "• " and its text; marking it done
// puts "[ok] " in place of the first "• " and drops the first "..." of the line; an error does the same with
// "** ERRO ** ".
#include "base/core/ManifestoDaInstalacao.h"

#include <QString>
#include <QStringList>
#include <vector>

// The text with which the removal launcher hands the removal its folder; without it the removal does nothing.
inline const QString MarcaDeRemocao = QStringLiteral("RmOvV");
// The unattended run: no window, no question.
inline const QString OpcaoSemJanela = QStringLiteral("--sem-janela");

// The installation's program folder and the manifest inside it.
inline const QString PastaDosProgramasDaInstalacao = QStringLiteral("Programas");
inline const QString ArquivoDoManifesto = QStringLiteral("Programas/Manifesto.txt");

// The XDG names of the entries the installation writes outside its folder.
inline const QString IdDaEntradaOrvan = QStringLiteral("orvan-vivo");
inline const QString IdDaEntradaQlm = QStringLiteral("qlm-vivo");
inline const QString IdDaEntradaKrq = QStringLiteral("krq-vivo");
inline const QString IdDaEntradaRemocao = QStringLiteral("remover-orvan-vivo");

// The version text the removal program holds, which its log's first line names.
QString VersaoDaRemocao();

// --- log lines
QString LinhaDeTrabalho(const QString& Texto);
QString MarcaLinhaOk(const QString& Linha);
QString MarcaLinhaComErro(const QString& Linha);

// --- what happens to one item
enum class DestinoDoItem {
    Apaga,         // deleted
    Mantem,        // stays: changed by the user, or not ours to touch
    Ausente,       // listed but no longer there
    EditaMimeapps, // its line is taken back out of the mimeapps.list
    PastaSeVazia,  // removed when empty, after every file
    Recusado,      // a path that would leave the installation folder, or an entry that is not a file of ours
};

// The unit an example file belongs to: its folder and its name without the last extension, without regard to
// letter case, as the programs find a database's files ("Bancos de dados/Lojas.db" and ".../LOJAS.PX" are one).
QString UnidadeDoExemplo(const QString& Caminho);

// The item's full path: relative paths are taken from the installation folder (with its trailing "/"). Empty
// when the path may not be touched: a relative path that climbs out with "..", an absolute path for a file
// that the installation keeps inside its folder, a relative path for an entry outside it.
QString CaminhoDoItem(const QString& PastaDaInstalacao, const ItemDoManifesto& Item);
DestinoDoItem DestinoDe(const QString& PastaDaInstalacao, const ItemDoManifesto& Item);

// Takes Chave ("application/x-orvan-qv3=orvan-vivo.desktop", or the MIME type alone for our statistics program's
// entry) back out of a mimeapps.list: our desktop id leaves that type's list in every section, a type left with
// no program loses its line, every other line stays as it was. True when the file says no more of us (also
// when it is gone or never named us); false when it cannot be read or written.
bool EditaMimeappsDeVolta(const QString& Arquivo, const QString& Chave);

// Where the removal's progress bar stands: the filled width for a percentage (capped at 100, nothing at 0 or
// below) on a bar of that width less its two border pixels.
int LarguraPreenchida(int Porcentagem, int LarguraDaBarra);
// done × 100 / total, rounded to the nearest integer, halves to even; 0 for a total of 0 or less.
int PorcentagemFeita(int Feito, int Total);

// What the window does while the removal runs: show the log and the percentage, which just changed.
class TObservadorDaRemocao {
public:
    virtual ~TObservadorDaRemocao() = default;
    virtual void RemocaoMudou() = 0;
};

class TRemocaoDaInstalacao {
public:
    // PastaDoPrograma: the installation's "Programas" folder, as the launcher hands it over. False, with the
    // reason, when it is not the program folder of an installation with a readable manifest: nothing may be
    // deleted then.
    bool Prepara(const QString& PastaDoPrograma, QString& Erro);

    // The whole removal; Observador is told after every change of the log or the percentage. Waits go through
    // the services' pause, so that the log can be read as it grows.
    void Executa(TObservadorDaRemocao& Observador);

    QString PastaDoPrograma;   // with its trailing "/"
    QString PastaDaInstalacao; // its parent, with its trailing "/"
    QString Versao;            // the manifest's version text: the installer's that wrote it
    ManifestoDaInstalacao Manifesto;

    QStringList Relatorio;
    int Porcentagem = 0; // the window's animation also moves it between steps
    int Erros = 0;       // lines marked with the error mark

    void AdicionaLinhaAoRelatorio(const QString& Texto);
    void MarcaUltimaLinhaOk();
    void MarcaUltimaLinhaComErro();

private:
    void avanca();
    bool apaga(const QString& Caminho);
    // Deletes the listed entries that are still there; Algum tells whether any was. True when none failed.
    bool removeEntradas(const std::vector<QString>& Caminhos, bool& Algum);
    void removePastas();
    // A line for each entry left because it now serves another installation (or the user changed it).
    void mantemEntradasAlheias(const std::vector<QString>& Caminhos);
    // Rewrites each entry (path, installation folder) to start that installation's program, with a line each.
    // QueAsServem: the entries kept beside them (icons, the MIME package), which that installation takes too.
    void entregaEntradas(const std::vector<std::pair<QString, QString>>& Entregas,
                         const std::vector<QString>& QueAsServem);

    TObservadorDaRemocao* observador_ = nullptr;
    int feito_ = 0;
    int total_ = 0;
};

class QTextStream;

// The unattended removal (Argumentos: the program folder, the marker): no question is asked; a program of the
// suite still running from the program folder refuses it, as a folder without manifest does. The log goes to
// Saida, then "erros=N"; the reason of a refusal goes to Erro. Listar gives the file names of the programs
// running from the folder it is given. Returns 0 when done, 1 when done with errors counted, 2 when refused
// before anything was deleted.
int RemocaoSemJanela(const QStringList& Argumentos, QTextStream& Saida, QTextStream& Erro,
                     QStringList (*Listar)(const QString& Pasta));
