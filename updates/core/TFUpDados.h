#pragma once
// The updater's run, without its window: check the command line and the environment, download the module's
// package, wait until the module is closed, replace its files and start it again. The window (TFUp) shows
// what this object asks through the virtual members below; tests answer them directly.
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

class TFUpDados {
public:
    TFUpDados();
    virtual ~TFUpDados() = default;

    QString CaminhoDoChamador; // argument 1 as received
    QString FichaRecebida;     // argument 2 as received
    QString CodigoDaVersao;    // argument 3 as received
    QString ArquivoDoPacote;   // the downloaded package, in the private temporary folder
    QString NomeDoPacoteBaixado;
    QString PastaDoPrograma; // the updater's own folder: the module is replaced and started only there
    uint8_t Estado = 0;
    double Fracao = 0;
    TObjDownload Download;
    tUpdateFileSystem Pacote;

    // The whole run (the window's activation). Argumentos are the command line without the program.
    void Executa(const QStringList& Argumentos);
    // The stop button, after the user confirmed: stops the running step; ignored once the files are replaced.
    void Interrompe();
    bool Parado() const { return parado_; }
    // The message of a failure state, empty for the others.
    QString MensagemDoEstado() const;
    // The caller's file name without extension.
    QString NomeDoChamador() const;
    // The programs of the suite that run from PastaDoPrograma, as the system lists them unless Lista is given
    // (a test that must not wait on whatever else runs on the machine).
    void DefineProgramasEmExecucao(std::function<QStringList()> Lista) { programasEmExecucao_ = std::move(Lista); }

protected:
    // What the window does; the defaults do nothing (messages included) or ask the system. Its pauses go
    // through the services.
    virtual void ProcessaMensagens() {}
    virtual void IniciaFase(int Fase) {}
    virtual void TerminaFase(int Fase) {}      // the phase's tick
    virtual void MarcaFalhaNaFase(int Fase) {} // the failure image instead of the tick
    virtual void MostraProgresso() {}
    virtual void MostraEtapa(const QString& Texto) {}
    virtual void DefineTitulo(const QString& Titulo) {}
    virtual void OcultaBotaoParar() {}
    // A plain message (package errors).
    virtual void MostraMensagem(const QString& Texto) {}
    // An error dialog with an OK button.
    virtual void MostraErro(const QString& Texto) {}
    // The closing request: 1 OK, 2 Cancel.
    virtual int PerguntaFechamento(const QString& Texto) { return 2; }
    // Whether a program of that file name runs from PastaDoPrograma.
    virtual bool ProcessoAtivo(const QString& Executavel);
    // True when no other program of the suite runs from PastaDoPrograma (at once or after the user closed them).
    virtual bool VerificaModulos();
    virtual bool Internet();
    virtual void MostraResultado() {}
    // The final panel: its text and whether the program to restart was found.
    virtual void MostraReinicio(const QString& Texto, bool Encontrado) {}
    // Programa is a file name in Pasta.
    virtual bool IniciaPrograma(const QString& Programa, const QString& Pasta, const QStringList& Parametros);
    virtual void Fecha() {}

private:
    std::function<QStringList()> programasEmExecucao_;
    QStringList ProgramasDaPasta() const;
    void ValidaParametros(const QStringList& a);
    void VerificaAmbiente(const QStringList& a);
    void ObtemAtualizacao();
    void SubstituiModulos();
    int PedeFechamentoDoPrograma(const QString& Exibicao, const QString& Executavel);
    void MostraMensagemDeErro();
    void AoErroDoPacote(int32_t Erro);
    void AoProgressoDoPacote(const QStringList& Nomes, int Indice, int Etapa);
    void Progresso(double Fracao);

    bool parado_ = false;
    bool substituido_ = false;
    bool semEndereco_ = false; // the installation has no update address: said instead of a download failure
    int tipo_ = -1;            // the recognised module
};
