#pragma once
// The updater's run, without its window: check the command line and the environment, download the module's
// package, wait until the module is closed, replace its files and start it again. What the run shows goes to
// the window it is given (TFUp in the program, a recorder in tests); what it asks of the machine goes to the
// system it is given.
#include "updates/core/ObjDownload.h"
#include "updates/core/QVI_UpdateFileControl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>

// Updater states.
enum : uint8_t {
    euTestandoParametros = 1,
    euVerificandoAmbiente = 2,
    euObtendoPacote = 3,
    euSubstituindo = 4,
    euConcluido = 5,
    euParametrosValidos = 6,
    euSemPrograma = 7,
    euVersaoInvalida = 8,
    euPedidoInvalido = 9,
    euProgramaDesconhecido = 10,
    euCancelado = 11,
    euSemInternet = 12,
    euFalhaNoDownload = 13,
    euFalhaNaSubstituicao = 14,
};

// Whether a package error is about the package's contents (a header, an index or an entry that does not read or
// inflate), as opposed to a file that is missing or cannot be opened, a file the extraction could not write, or a
// stop by the user.
bool ErroNoConteudoDoPacote(int32_t Erro);

// What the run shows while it goes on. Every member has a default that shows nothing, so a test watches only
// what it checks; the pauses between the steps go through the services, not through the window.
class IJanelaDaAtualizacao {
public:
    virtual ~IJanelaDaAtualizacao() = default;
    virtual void ProcessaMensagens() {}
    virtual void IniciaFase(int Fase) {}
    virtual void TerminaFase(int Fase) {}      // the phase's tick
    virtual void MarcaFalhaNaFase(int Fase) {} // the failure image instead of the tick
    // The running phase's bar, Fracao from 0 to 1.
    virtual void MostraProgresso(double Fracao) {}
    virtual void MostraEtapa(const QString& Texto) {}
    virtual void DefineTitulo(const QString& Titulo) {}
    virtual void OcultaBotaoParar() {}
    // A plain message (package errors).
    virtual void MostraMensagem(const QString& Texto) {}
    // An error dialog with an OK button.
    virtual void MostraErro(const QString& Texto) {}
    // The closing request: 1 OK, 2 Cancel.
    virtual int PerguntaFechamento(const QString& Texto) { return 2; }
    virtual void MostraResultado() {}
    // The final panel: its text and whether the program to restart was found.
    virtual void MostraReinicio(const QString& Texto, bool Encontrado) {}
    virtual void Fecha() {}
};

// What the run asks of the machine. The defaults ask the system; a test scripts the answers it needs.
class ISistemaDaAtualizacao {
public:
    virtual ~ISistemaDaAtualizacao() = default;
    // Whether a program of that file name is among ProgramasDaPasta (the suite's programs that run from the
    // updater's folder).
    virtual bool ProcessoAtivo(const QString& Executavel, const std::function<QStringList()>& ProgramasDaPasta);
    // True when no other program of the suite runs from the updater's folder (at once or after the user closed
    // them).
    virtual bool VerificaModulos(const std::function<QStringList()>& ProgramasDaPasta);
    virtual bool Internet();
    // Programa is a file name in Pasta.
    virtual bool IniciaPrograma(const QString& Programa, const QString& Pasta, const QStringList& Parametros);
};

// The machine's own answers: the defaults above.
ISistemaDaAtualizacao& SistemaDaMaquina();

class TFUpDados {
public:
    explicit TFUpDados(IJanelaDaAtualizacao& Janela, ISistemaDaAtualizacao& Sistema = SistemaDaMaquina());
    TFUpDados(const TFUpDados&) = delete;
    TFUpDados& operator=(const TFUpDados&) = delete;

    // The whole run (the window's activation). Argumentos are the command line without the program.
    void Executa(const QStringList& Argumentos);
    // The stop button, after the user confirmed: stops the running step; ignored once the files are replaced.
    void Interrompe();
    bool Parado() const { return parado_; }
    uint8_t Estado() const { return estado_; }
    // The running phase's share done, from 0 to 1.
    double Fracao() const { return fracao_; }
    // The updater's own folder: the module is replaced and started only there. Empty until the run starts,
    // unless given: the run then takes the folder of the updater program.
    const QString& PastaDoPrograma() const { return pastaDoPrograma_; }
    void DefinePastaDoPrograma(const QString& Pasta) { pastaDoPrograma_ = Pasta; }
    // The downloaded package, in the private temporary folder.
    const QString& ArquivoDoPacote() const { return arquivoDoPacote_; }
    const tUpdateFileSystem& Pacote() const { return pacote_; }
    // The message of a failure state, empty for the others.
    QString MensagemDoEstado() const;
    // The caller's file name without extension.
    QString NomeDoChamador() const;
    // The programs of the suite that run from PastaDoPrograma, as the system lists them unless Lista is given
    // (a test that must not wait on whatever else runs on the machine).
    void DefineProgramasEmExecucao(std::function<QStringList()> Lista) { programasEmExecucao_ = std::move(Lista); }

private:
    IJanelaDaAtualizacao& janela_;
    ISistemaDaAtualizacao& sistema_;
    std::function<QStringList()> programasEmExecucao_;

    QString caminhoDoChamador_; // argument 1 as received
    QString fichaRecebida_;     // argument 2 as received
    QString codigoDaVersao_;    // argument 3 as received
    QString versaoPedida_;      // argument 3 read as a version text ("1.2.0"); empty when it does not read
    QString arquivoDoPacote_;
    QString nomeDoPacoteBaixado_;
    QString pastaDoPrograma_;
    uint8_t estado_ = 0;
    double fracao_ = 0;
    TObjDownload download_;
    tUpdateFileSystem pacote_;

    QStringList ProgramasDaPasta() const;
    bool ProcessoAtivo(const QString& Executavel);
    bool VerificaModulos();
    void ValidaParametros(const QStringList& a);
    void VerificaAmbiente(const QStringList& a);
    void ObtemAtualizacao();
    void SubstituiModulos();
    int PedeFechamentoDoPrograma(const QString& Exibicao, const QString& Executavel);
    void MostraMensagemDeErro();
    // Names each file the user changed that the update kept, and where its new version went.
    void MostraArquivosMantidos();
    void AoErroDoPacote(int32_t Erro);
    void AoProgressoDoPacote(const QStringList& Nomes, int Indice, int Etapa);
    void Progresso(double Fracao);

    bool parado_ = false;
    bool substituido_ = false;
    bool semEndereco_ = false; // the installation has no update address: said instead of a download failure
    // The package was obtained with the listed digest but its contents do not read: said instead of a download
    // failure (the connection worked) or of a failure to write the files.
    bool pacoteDanificado_ = false;
    QString mensagemDePacoteDanificado() const;
    int tipo_ = -1; // the recognised module
};
