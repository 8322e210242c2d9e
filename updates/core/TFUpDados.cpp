#include "updates/core/TFUpDados.h"

#include "base/core/Bloqueio.h"
#include "base/core/Embaralhador.h"
#include "base/core/Servicos.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Processos.h"
#include "updates/core/ConfiguracaoDeAtualizacao.h"
#include "updates/core/InternetUtils.h"
#include "updates/core/VersoesDeAtualizacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString aspas = QStringLiteral("\"");

} // namespace

TFUpDados::TFUpDados() {
    Pacote.OnErro = [this](int32_t e) { AoErroDoPacote(e); };
    Pacote.OnProgresso = [this](const QStringList& n, int i, int etapa) { AoProgressoDoPacote(n, i, etapa); };
    // Data arrives in many small reports: only a report that moves the bar pauses, or a large package would
    // spend its time limit in pauses.
    const auto fase = [this](double f) {
        if (Fracao >= f) return;
        Progresso(f);
        Servicos().Pausa(300);
    };
    Download.OnProcurandoRecurso = [fase](tObjetoInterface*, const QString&) { fase(0.25); };
    Download.OnConectando = [fase](tObjetoInterface*, const QString&) { fase(0.25); };
    Download.OnRecebendoDados = [fase](tObjetoInterface*, uint32_t, uint32_t, const QString&) { fase(0.5); };
    Download.OnFimDosDados = [fase](tObjetoInterface*, uint32_t, uint32_t, const QString&) { fase(0.75); };
}

// Only programs started from this installation's folder hold the files the update replaces: a program of the
// same name running from another installation is no reason to wait.
QStringList TFUpDados::ProgramasDaPasta() const {
    if (programasEmExecucao_) return programasEmExecucao_();
    return ExecutaveisEmExecucaoNaPasta(PastaDoPrograma, {QCoreApplication::applicationPid()});
}
bool TFUpDados::ProcessoAtivo(const QString& Executavel) {
    return ProgramasDaPasta().contains(QFileInfo(Executavel).fileName(), Qt::CaseInsensitive);
}
bool TFUpDados::VerificaModulos() {
    return VerificaModulosEmExecucao([this] { return ProgramasDaPasta(); });
}
bool TFUpDados::Internet() { return InternetDisponivel(); }
bool TFUpDados::IniciaPrograma(const QString& Programa, const QString& Pasta, const QStringList& Parametros) {
    tInformacaoProcesso info;
    return ExecutaProcessoDesacoplado(Programa, Pasta, Parametros, info);
}

QString TFUpDados::NomeDoChamador() const { return QFileInfo(CaminhoDoChamador).completeBaseName(); }

void TFUpDados::Progresso(double f) {
    Fracao = f;
    MostraProgresso();
}

void TFUpDados::Interrompe() {
    // Once every file is in place there is nothing left to stop, and saying the modules stayed as they were
    // would be false.
    if (substituido_) return;
    parado_ = true;
    Pacote.Parar = true;
    Download.Parar();
    Estado = euCancelado;
}

void TFUpDados::Executa(const QStringList& Argumentos) {
    const QString ficha = LeConfiguracaoDeAtualizacao().Ficha;
    // Started by hand or by something else than a program of the suite: end without a word.
    if (ficha.isEmpty() || DecodificaTexto(Argumentos.value(1)) != ficha) {
        Fecha();
        return;
    }
    if (PastaDoPrograma.isEmpty()) PastaDoPrograma = ::PastaDoPrograma();

    VerificaAmbiente(Argumentos);
    if (Estado != euParametrosValidos) {
        OcultaBotaoParar();
        MarcaFalhaNaFase(1);
        ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
    if (!parado_) ObtemAtualizacao();
    if (!parado_ && !VerificaModulos()) parado_ = true;
    if (parado_ && Estado >= 1 && Estado <= 6) Estado = euCancelado;
    if (!parado_) SubstituiModulos();

    if (parado_) {
        Pacote.RestauraArquivosSalvos();
    } else {
        MostraResultado();
        Pacote.ApagaArquivosSalvos();
    }
    // The package is deleted whatever happened: it lies in the private temporary folder, but nothing should
    // outlive the run that downloaded it.
    if (!ArquivoDoPacote.isEmpty()) QFile::remove(ArquivoDoPacote);

    Pacote.ApagaArquivosSalvos();
    ProcessaMensagens();
    if (Estado != euFalhaNaSubstituicao) Servicos().Pausa(2000);

    // Only the recognised module, in the updater's own folder, is started again: the path given on the
    // command line names which module, never where a program to run lies.
    const QString modulo = tipo_ >= 0 ? PastaDoPrograma + ExecutavelDoModulo(tipo_) : QString();
    if (!modulo.isEmpty() && QFileInfo(modulo).isFile()) {
        MostraReinicio(QStringLiteral("O programa ") + QFileInfo(CaminhoDoChamador).fileName() +
                           QStringLiteral(" será reiniciado agora..."),
                       true);
        ProcessaMensagens();
        Servicos().Pausa(2000);
        IniciaPrograma(ExecutavelDoModulo(tipo_), PastaDoPrograma, {MarcaDeAtualizacao(tipo_)});
    } else {
        const QString mostrado = modulo.isEmpty() ? CaminhoDoChamador : modulo;
        MostraReinicio(mostrado.isEmpty() ? QStringLiteral("Não foi informado o nome do programa a reativar")
                                          : QStringLiteral("[") + mostrado + QStringLiteral("] não foi encontrado"),
                       false);
        Servicos().Pausa(2000);
    }
    ProcessaMensagens();
    Servicos().Pausa(2000);
    Fecha();
}

void TFUpDados::ValidaParametros(const QStringList& a) {
    Estado = euTestandoParametros;
    CaminhoDoChamador = a.value(0);
    FichaRecebida = a.value(1);
    CodigoDaVersao = a.value(2);
    const QString arquivoDoChamador = QFileInfo(CaminhoDoChamador).fileName();
    int maior, menor, compilacao;
    NomeDoPacoteBaixado.clear();
    if (versoes_atualizacao::LeCodigoDeVersao(CodigoDaVersao, maior, menor, compilacao)) {
        Pacote.Maior = maior;
        Pacote.Menor = menor;
        Pacote.Compilacao = compilacao;
        // Only the file name chooses the package: a folder named after another module must not.
        NomeDoPacoteBaixado = tUpdateFileSystem::NomeDoPacote(arquivoDoChamador, maior, menor, compilacao);
    }
    if (!NomeDoPacoteBaixado.isEmpty()) {
        DefineTitulo(QStringLiteral("     Atualização do ") + NomeDoChamador());
        // A name in the private temporary folder: nobody else can plant or swap the package there.
        const QString pasta = PastaTemporaria();
        if (!pasta.isEmpty()) {
            QTemporaryFile t(pasta + QStringLiteral("INFXXXXXX.tmp"));
            t.setAutoRemove(false);
            if (t.open()) {
                ArquivoDoPacote = t.fileName();
                t.close();
                QFile::remove(ArquivoDoPacote);
            }
        }
    }
    if (DecodificaTexto(FichaRecebida) != LeConfiguracaoDeAtualizacao().Ficha)
        Estado = euPedidoInvalido;
    else if (!arquivoDoChamador.isEmpty())
        Estado = ArquivoDoPacote.isEmpty() ? euVersaoInvalida : euParametrosValidos;
    else
        Estado = euSemPrograma;
}

void TFUpDados::VerificaAmbiente(const QStringList& a) {
    Estado = euVerificandoAmbiente;
    Fracao = 0;
    IniciaFase(1);
    Servicos().Pausa(2000);
    ValidaParametros(a);
    parado_ = Estado != euParametrosValidos;
    Pacote.Parar = parado_;
    Pacote.NomeDoModulo.clear();
    if (!parado_) {
        tipo_ = TipoDoExecutavel(CaminhoDoChamador);
        if (tipo_ >= 0) Pacote.NomeDoModulo = ExecutavelDoModulo(tipo_);
        Progresso(Fracao + 0.2);
        Servicos().Pausa(500);
        if (!Internet()) {
            parado_ = true;
            Estado = euSemInternet;
        }
        Progresso(Fracao + 0.2);
        Servicos().Pausa(500);
        if (Pacote.NomeDoModulo.isEmpty()) {
            Estado = euProgramaDesconhecido;
            parado_ = true;
        }
    }
    if (!parado_) {
        if (PedeFechamentoDoPrograma(NomeDeExibicaoDoModulo(tipo_), ExecutavelDoModulo(tipo_)) == 2) {
            parado_ = true;
            Estado = euCancelado;
        }
        Progresso(1);
        Servicos().Pausa(1000);
    }
    TerminaFase(1);
}

int TFUpDados::PedeFechamentoDoPrograma(const QString& Exibicao, const QString& Executavel) {
    int resposta = 1;
    while (resposta != 2 && (ProcessoAtivo(Exibicao) || ProcessoAtivo(Executavel))) {
        resposta = PerguntaFechamento(QStringLiteral("  Parece que o programa \"") + Exibicao +
                                      QStringLiteral("\" está em execução.  \r\n") +
                                      QStringLiteral("  É necessário fechar o programa para que a atualização possa "
                                                     "ser feita.  \r\n\r\n") +
                                      QStringLiteral("  Por favor, feche o programa ") + Exibicao +
                                      QStringLiteral(" e pressione o botão [ OK ]  "));
    }
    return resposta;
}

void TFUpDados::ObtemAtualizacao() {
    Estado = euObtendoPacote;
    Fracao = 0;
    IniciaFase(2);
    const tConfiguracaoDeAtualizacao configuracao = LeConfiguracaoDeAtualizacao();
    semEndereco_ = !EnderecoDeAtualizacaoConfigurado(configuracao);
    if (!semEndereco_) BaixaPacoteVerificado(Download, configuracao, NomeDoPacoteBaixado, ArquivoDoPacote);
    if (parado_) {
        // The stop button ended the download; the state it set stands.
    } else if (!QFileInfo(ArquivoDoPacote).isFile() || Pacote.LeIndiceDoPacote(ArquivoDoPacote) != 0) {
        Estado = euFalhaNoDownload;
        parado_ = true;
    }
    Pacote.Parar = parado_;
    Servicos().Pausa(2000);
    Progresso(1);
    Servicos().Pausa(1000);
    TerminaFase(2);
    if (Estado == euFalhaNoDownload) {
        MarcaFalhaNaFase(2);
        OcultaBotaoParar();
        ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
}

void TFUpDados::SubstituiModulos() {
    Estado = euSubstituindo;
    Fracao = 0;
    IniciaFase(3);
    if (!QFileInfo(ArquivoDoPacote).isFile()) return;
    const int32_t r = Pacote.ExtraiPacote(ArquivoDoPacote, PastaDoPrograma);
    Servicos().Pausa(1000);
    Progresso(1);
    Servicos().Pausa(1000);
    TerminaFase(3);
    if (r == 0) {
        substituido_ = true;
        Estado = euConcluido;
    } else if (parado_) {
        Estado = euCancelado;
    } else {
        // Any failure counts, also one not tied to an entry: nothing was replaced then either, and saying
        // the modules were replaced would be false.
        Estado = euFalhaNaSubstituicao;
        OcultaBotaoParar();
        MarcaFalhaNaFase(3);
        ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
}

QString TFUpDados::MensagemDoEstado() const {
    switch (Estado) {
    case euSemPrograma:
        return QStringLiteral(
                   "   Não foi possível obter informações do programa a atualizar.\r\n   Nome informado está "
                   "incorreto ou é desconhecido.    \r\n\r\n") +
               CaminhoDoChamador;
    case euVersaoInvalida:
        return QStringLiteral("   Não foi possível obter o número da versão a atualizar.\r\n   Valor informado está "
                              "incorreto.    \r\n\r\n") +
               CodigoDaVersao + QStringLiteral("\r\n");
    case euPedidoInvalido:
        return QStringLiteral(
            "   Não é possível continuar.\r\n   Comando de atualização não foi reconhecido     \r\n\r\n");
    case euProgramaDesconhecido:
        return QStringLiteral("   Não é possível continuar.\r\n   Programa que ativou a atualização não foi "
                              "reconhecido     \r\n\r\n") +
               CaminhoDoChamador + QStringLiteral("\r\n");
    case euCancelado:
        return QStringLiteral("   Processo de atualização cancelado pelo usuário.     \r\n   Os módulos do ") +
               NomeDoChamador() + QStringLiteral(" permanecem como estavam antes da atualização     \r\n");
    case euSemInternet:
        return QStringLiteral("\r\n   Internet não está disponível.     \r\n   Favor disponibilizar internet e tentar "
                              "novamente    \r\n");
    case euFalhaNoDownload:
        if (semEndereco_) return MensagemSemEnderecoDeAtualizacao;
        return QStringLiteral("\r\n       Não foi possível obter (baixar) o pacote [") + CodigoDaVersao +
               QStringLiteral("] de atualização do ") + NomeDoChamador() + QStringLiteral(".    \r\n") +
               QStringLiteral("       Verifique se a conexão de internet está ativa antes de tentar novamente     "
                              "\r\n");
    case euFalhaNaSubstituicao:
        return QStringLiteral("\r\n   Ocorreu um erro durante a atualização.     \r\n   Os módulos do ") +
               NomeDoChamador() + QStringLiteral(" permanecem como estavam antes da atualização     \r\n");
    default: return {};
    }
}

void TFUpDados::MostraMensagemDeErro() {
    const QString texto = MensagemDoEstado();
    if (!texto.isEmpty()) MostraErro(texto);
}

void TFUpDados::AoErroDoPacote(int32_t Erro) {
    const int codigo = CodigoDoErro(Erro), item = ItemDoErro(Erro);
    QString texto = QStringLiteral("\r\n    Erro de update número [") + QString::number(codigo);
    if (item != 0)
        texto += QStringLiteral("] no item ") + QString::number(item) + QStringLiteral("     \r\n");
    else
        texto += QStringLiteral("]     \r\n");
    MostraMensagem(texto);
}

void TFUpDados::AoProgressoDoPacote(const QStringList& Nomes, int Indice, int Etapa) {
    if (!Nomes.isEmpty()) Progresso(Fracao + 1.0 / (4.0 * double(Nomes.size())));
    const QString nome = Nomes.value(Indice);
    QString texto;
    switch (Etapa) {
    case etLendo: texto = QStringLiteral("Lendo o arquivo ") + aspas + nome + aspas; break;
    case etConvertendo: texto = QStringLiteral("Convertendo o arquivo ") + aspas + nome + aspas; break;
    case etGravando:
        texto = QStringLiteral("Gravando o arquivo ") + aspas + nome + QStringLiteral(" atualizado\"");
        break;
    case etCompletado:
        texto = QStringLiteral("Atualização de ") + aspas + nome + QStringLiteral(" completada\"");
        break;
    default: break;
    }
    MostraEtapa(texto);
    Servicos().Pausa(150);
    MostraEtapa(QString());
}
