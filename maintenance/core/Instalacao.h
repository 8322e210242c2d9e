#pragma once
// The installation itself, without a window: the component table, the folders, the files of the medium, the
// settings of the installed programs and the desktop entries, step by step. The wizard window and the
// unattended installer both drive it; they only show what it reports.
//
// How a caller drives it:
//   TInstalacao inst(escolhas, pastasXdg, acompanhamento);
//   if (!inst.Valida(erro)) ...          refused before anything is written (folder, components, rights)
//   inst.EtapaCopiaProgramas();          step 5: the folders (CriaPastas), the information file
//                                        (LeInformacoesDeInstalacao) and the program folder's files
//   inst.EtapaExemplosEConfiguracao();   step 6: example sheets, example databases, the settings of the installed
//                                        programs and the registry of databases, then the bar filled to 97 %
//   inst.EtapaRegistroNoDesktop();       step 7: menu and desktop entries, the ".Qv3" type and its default
//                                        program, the removal program, then the information file deleted
// Each step returns at once when the installation was interrupted (Interrompe, from the window's cancel
// button while a step lets the window run through IAcompanhamentoDaInstalacao::Espera): the file in hand is
// finished, nothing further is written. Every line of the log, its marks, the error count and the progress
// are kept here (Registro, NumeroDeErros, FracaoDoProgresso) and announced through the interface.
//
// What is written: the installation folder, the XDG folders of TPastasXdg and nothing else. Every file is written
// beside its target and renamed over it, so a failure leaves the earlier file and a running program is
// replaced safely. Every file, entry and folder written is appended to the manifest (ManifestoDaInstalacao.h)
// as soon as it exists, so a failed or cancelled installation can be removed.
#include "base/core/ManifestoDaInstalacao.h"
#include "platform/xdg/EntradasXdg.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// Component codes: which choice installs an entry.
enum CodigoDoComponente : int {
    ComponenteComum = -20,
    ComponenteOrvan = -1,
    ComponentePlanilhasExemplo = -2,
    ComponenteQLM = -3,
    ComponenteKRQ = -4,
    ComponenteBancosExemplo = -6,
    ComponenteBancosDeDados = -10, // the generator or the processor
};

// Sub-folders of the installation folder, by kind.
enum TipoDePasta : int {
    PastaProgramas = 1,
    PastaBancosDeDados = 2,
    PastaPlanilhas = 3,
    PastaPlanilhasExemplo = 4,
    PastaLaudos = 5,
    PastaBackup = 6,
};
QString SubpastaDoTipo(int tipo); // "Programas", "Bancos de dados", ... "Planilhas/exemplos"

inline constexpr int NumeroComponentesInstalacao = 142;

struct TComponente {
    QString NomeDoArquivo;
    QString NomeDoRecurso;
    int TipoDePasta = 0;
    int CodigoDoComponente = 0;
    bool MantemExistente = false;
    ClasseDoManifesto Classe = ClasseDoManifesto::Programa;
};

class EComponentes : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The capital I, the entry's number in three digits and ".PL" (entry 7 gives "I007.PL").
QString NomeDoRecursoDoComponente(int n);

class TTabelaDeComponentes {
public:
    // Fills entry n (1 to NumeroComponentesInstalacao - 1). Raises EComponentes once the table is full.
    void DefineComponente(int n, const QString& arquivo, const QString& recurso, int tipoDePasta, int codigo,
                          bool mantem, ClasseDoManifesto classe);
    // The entries in table order (entry numbers increasing); empty entries are not listed.
    const std::vector<std::pair<int, TComponente>>& Entradas() const { return entradas_; }
    const TComponente* Entrada(int n) const;

private:
    std::vector<std::pair<int, TComponente>> entradas_;
};
// The example databases, in the order of their entries.
inline const QStringList BancosDeExemplo = {
    QStringLiteral("Imóveis"),      QStringLiteral("Escritórios"), QStringLiteral("Lojas"),   QStringLiteral("Casas"),
    QStringLiteral("Apartamentos"), QStringLiteral("Armazém"),     QStringLiteral("Terrenos")};
// The suite's table. The database engine's run time of the Windows suite has no counterpart here.
void MontaTabelaDeComponentes(TTabelaDeComponentes& tabela);

// Executable names of the programs in the program folder.
inline const QString ArquivoOrvan = QStringLiteral("Orvan Vivo");
inline const QString ArquivoQLM = QStringLiteral("Q.L.M. Vivo");
inline const QString ArquivoKRQ = QStringLiteral("K.R.Q. Vivo");
inline const QString ArquivoRemovedor = QStringLiteral("Removedor");
inline const QString ArquivoRemoverOrvanVivo = QStringLiteral("Remover Orvan Vivo");
inline const QString ArquivoInformacoesDeInstalacao = QStringLiteral("Instalação.ini");

// The desktop entry (menu entry and desktop copy alike) that starts the program of an XDG id of the suite
// ("orvan-vivo", "qlm-vivo", "krq-vivo", "remover-orvan-vivo") from a program folder; empty for another id.
QByteArray TextoDaEntradaDoPrograma(const QString& id, const QString& pastaDosProgramas);
// The file name, in the program folder, of the program of an XDG id of the suite; empty for another id.
QString ProgramaDaEntrada(const QString& id);
// The installation folder of the program a desktop entry starts (its TryExec in an installation's "Programas"),
// when that folder holds an installation's manifest; empty otherwise.
QString InstalacaoDaEntrada(const QString& arquivoDaEntrada);

// The choices of the components page (or of the unattended command line).
struct TEscolhasDaInstalacao {
    QString Pasta; // the installation folder
    bool InstalarOrvan = true;
    bool PlanilhasExemplo = true; // counts only with the statistics program
    bool InstalarQLM = true;
    bool InstalarKRQ = true;
    bool BancosExemplo = true; // counts only with the processor
    bool AtalhoOrvan = true;
    bool AtalhoQLM = true;
    bool AtalhoKRQ = true;
    // Menu entries for every user of the machine (needs root); the desktop copy is still the installing user's.
    bool TodosOrvan = false;
    bool TodosQLM = false;
    bool TodosKRQ = false;
};
// Whether entries of that component code are installed with these choices.
bool ComponenteEscolhido(int codigo, const TEscolhasDaInstalacao& escolhas);

// The refusal of a folder that cannot hold the installation, before anything is written; empty when it can.
// Refused: no folder, a relative path, a name the Windows-1252 settings files cannot hold or with a control
// character, a backslash (the separator of the paths the programs keep), an existing file, a folder (or its
// nearest existing parent) that this user cannot write.
QString RecusaDaPasta(const QString& pasta);

// Log lines.
enum class FormaDaLinha {
    Simples,
    Recuada,
    Aviso
};
enum class MarcaDaLinha {
    Nenhuma,
    Concluida,
    Erro
};
struct TLinhaDoRegistro {
    FormaDaLinha Forma = FormaDaLinha::Simples;
    QString Texto;
    QString Destaque; // shown bold after the text
    MarcaDaLinha Marca = MarcaDaLinha::Nenhuma;
};
// A line as plain text: "[ok] " for a line done, "** ERRO ** " for one that failed, "• " otherwise, "! " for a
// warning; an indented line begins with four blanks.
QString TextoDaLinha(const TLinhaDoRegistro& linha);

// Where the window shows the texts of a step.
enum class LocalDaMensagem {
    Aguarde,      // LAguarde
    Complementar, // LMsgCompl
    Faixa,        // the message strip
    Mensagem,     // LMensagem
};

class IAcompanhamentoDaInstalacao {
public:
    virtual ~IAcompanhamentoDaInstalacao() = default;
    // A line was added (linha is then the last one) or the line changed (its text or its mark).
    virtual void LinhaDoRegistro(int linha, const TLinhaDoRegistro& conteudo) = 0;
    // The progress changed; fracao from 0 to 1.
    virtual void Progresso(double fracao) = 0;
    virtual void Mensagem(LocalDaMensagem local, const QString& texto) = 0;
    // A pause between actions, in which a window repaints and takes the cancel button; an unattended run
    // returns at once.
    virtual void Espera(int milissegundos) = 0;
};

class TInstalacao {
public:
    TInstalacao(const TEscolhasDaInstalacao& escolhas, const TPastasXdg& xdg, IAcompanhamentoDaInstalacao& acomp);

    // Checks the folder, the components against the medium and the rights for entries of every user; false
    // with the reason when the installation must not start. Nothing is written.
    bool Valida(QString& erro) const;

    void EtapaCopiaProgramas();
    void EtapaExemplosEConfiguracao();
    void EtapaRegistroNoDesktop();

    void Interrompe() { interrompida_ = true; }
    bool Interrompida() const { return interrompida_; }
    int NumeroDeErros() const { return erros_; }
    double FracaoDoProgresso() const { return fracao_; }
    const std::vector<TLinhaDoRegistro>& Registro() const { return registro_; }
    // The log as plain text, one line each, for the export and the clipboard.
    QString TextoDoRegistro() const;

    // The installation folder and the program folder, ending with "/".
    QString PastaDaInstalacao() const { return pasta_; }
    QString PastaDosProgramas() const { return pasta_ + QStringLiteral("Programas/"); }

    const TTabelaDeComponentes& Tabela() const { return tabela_; }

    // The parts of the steps, public for the wizard's finer control and for tests.
    void CriaPastas();
    void LeInformacoesDeInstalacao();
    void InstalaComponentes(int tipoDePasta);
    void AjustaConfiguracoes();
    void RegistraNoDesktop();
    void ApagaInformacoesDeInstalacao();
    void PreencheProgresso();

    // Progress.
    void IniciaProgresso(int total);
    void AvancaProgresso(int unidades);

    // Whether every file the program needs (those of its components and its settings, and the files every program
    // shares: the removal program, the restarter, the updater and the update settings) was written or kept by this
    // run: only such a program gets menu entries, a desktop copy and the ".Qv3" association, and only an
    // installation with such a program takes another installation's removal entry over.
    bool ProgramaInteiro(const QString& id) const;

    bool MarcaDeDataLigada() const { return marcaDeData_; }
    QDateTime DataDaMarca() const { return dataDaMarca_; }

private:
    // Log operations.
    void AdicionaLinha(const QString& texto, const QString& destaque = {});
    void AdicionaLinhaRecuada(const QString& texto, const QString& destaque);
    void AdicionaAviso(const QString& texto);
    void TrocaUltimaLinha(const QString& texto, const QString& destaque = {});
    void MarcaLinhaConcluida();
    void MarcaLinhaComErro();
    void AnunciaUltima();

    bool Anota(ClasseDoManifesto classe, const QString& caminhoAbsoluto);
    bool CriaPasta(const QString& caminho);
    bool GravaArquivo(const QString& caminho, const QByteArray& bytes, ClasseDoManifesto classe, bool executavel);
    // The settings file of that name (OrvanVizi.cnf or the database programs' file) with what the installation
    // sets in it; the bytes unchanged for any other name. The file is written once with them, so a failure leaves
    // the earlier file as it was, never the bare one of the medium.
    QByteArray ConteudoAjustado(const QString& nome, const QByteArray& atual) const;
    bool AjustaArquivoDeConfiguracao(const QString& nome);
    // Notes, before this run writes an entry over it, the installation whose program the entry started (and the
    // ones before that one), so that this installation's removal can give the entry back.
    void AnotaInstalacaoAnterior(const QString& entrada);
    // Whether the desktop entry starts a program of another installation of the suite that is still there.
    bool EntradaDeOutraInstalacao(const QString& entrada) const;
    void RegistraBancosDeDados();
    // Whether the file is as the manifest lists it: written whole by this installation, in this run or an earlier
    // one in the same folder, and not changed since.
    bool ComoListadoNoManifesto(const QString& arquivo) const;
    bool GravaEntrada(const QString& pasta, const QString& arquivo, const QByteArray& texto, bool executavel);
    void ApagaEntrada(const QString& caminho);
    void GravaIcones(const QString& pastaDeDados, const QString& id);
    void AtualizaBancosDoDesktop(const QString& pastaDeDados);

    TEscolhasDaInstalacao escolhas_;
    TPastasXdg xdg_;
    IAcompanhamentoDaInstalacao& acomp_;
    TTabelaDeComponentes tabela_;
    QString pasta_;
    std::vector<TLinhaDoRegistro> registro_;
    int erros_ = 0;
    bool interrompida_ = false;
    bool manifestoIniciado_ = false;
    int totalDoProgresso_ = 1;
    double fracao_ = 0;
    bool marcaDeData_ = false;
    QDateTime dataDaMarca_;
    QString arquivoDeInformacoes_;
    // This run's mark in the settings files it adjusts, by which each user's copy takes their changes once.
    QString marca_;
    // The component codes with a file that this run could not write (or the medium lacks), and the settings
    // adjustments that failed, by the code of their file.
    QSet<int> codigosComFalha_;
    QSet<QString> anterioresAnotadas_;
    // The removal program was written whole by this run (under its name in the medium, renamed at step 7).
    bool removedorGravado_ = false;
};
