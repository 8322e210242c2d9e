/*
 * Carries one update through a single blocking call to Executa, whose steps talk to each other
 * only through member fields. The field estado_ holds the outcome and selects the message, parado_
 * makes the later steps be skipped, and fracao_ is the bar of the running phase. The download and
 * the package object report back through callbacks connected in the constructor, which move the
 * bar or show text. Interrompe changes the same fields from outside the sequence, so parado_ is
 * tested again after the long calls.
 */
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const QString aspas = QStringLiteral("\"");

} // namespace

bool ErroNoConteudoDoPacote(int32_t Erro) {
    // The item number is split off first, so the same failure in two different entries gets the
    // same answer. A code that is not listed here counts as damaged contents, so a new code about
    // files or about stopping must be added to the list.
    switch (CodigoDoErro(Erro)) {
    case 0:
    case epPacoteInexistente:
    case epAbertura:
    case epSalvaCopia:
    case epGravacao:
    case epInterrompido: return false;
    default: return true;
    }
}

TFUpDados::TFUpDados(IJanelaDaAtualizacao& Janela, ISistemaDaAtualizacao& Sistema)
    : janela_(Janela), sistema_(Sistema) {
    // The callbacks hold this, and the objects that keep them are members, so they do not outlive
    // it. The class cannot be copied, because a copy would carry callbacks that point at the first
    // object.
    pacote_.OnErro = [this](int32_t e) { AoErroDoPacote(e); };
    pacote_.OnProgresso = [this](const QStringList& n, int i, int etapa) { AoProgressoDoPacote(n, i, etapa); };
    // Data arrives in many small reports: only a report that moves the bar pauses, or a large package would
    // spend its time limit in pauses.
    const auto fase = [this](double f) {
        // The first data report moves the bar from 0.25 to 0.5 and pauses, and the following ones
        // return here. A download therefore costs at most three pauses, and ObtemAtualizacao makes
        // them possible again by setting fracao_ back to 0.
        if (fracao_ >= f) return;
        Progresso(f);
        Servicos().Pausa(300);
    };
    download_.OnProcurandoRecurso = [fase](tObjetoInterface*, const QString&) { fase(0.25); };
    download_.OnConectando = [fase](tObjetoInterface*, const QString&) { fase(0.25); };
    download_.OnRecebendoDados = [fase](tObjetoInterface*, uint32_t, uint32_t, const QString&) { fase(0.5); };
    download_.OnFimDosDados = [fase](tObjetoInterface*, uint32_t, uint32_t, const QString&) { fase(0.75); };
}

// Only programs started from this installation's folder hold the files the update replaces: a program of the
// same name running from another installation is no reason to wait.
QStringList TFUpDados::ProgramasDaPasta() const {
    if (programasEmExecucao_) return programasEmExecucao_();
    // The updater's own process is left out, since it normally runs from this very folder and
    // would otherwise wait for itself to close.
    return ExecutaveisEmExecucaoNaPasta(pastaDoPrograma_, {QCoreApplication::applicationPid()});
}
bool TFUpDados::ProcessoAtivo(const QString& Executavel) {
    // A function is handed over rather than a list, so the running programs are read at the moment
    // of the question and a repeated question sees which ones have closed.
    return sistema_.ProcessoAtivo(Executavel, [this] { return ProgramasDaPasta(); });
}
bool TFUpDados::VerificaModulos() {
    return sistema_.VerificaModulos([this] { return ProgramasDaPasta(); });
}

bool ISistemaDaAtualizacao::ProcessoAtivo(const QString& Executavel,
                                          const std::function<QStringList()>& ProgramasDaPasta) {
    // Any folder in Executavel is dropped and whole names are compared without regard to case, so
    // "C:/x/App.exe" matches a listed "app.exe".
    return ProgramasDaPasta().contains(QFileInfo(Executavel).fileName(), Qt::CaseInsensitive);
}
bool ISistemaDaAtualizacao::VerificaModulos(const std::function<QStringList()>& ProgramasDaPasta) {
    return VerificaModulosEmExecucao(ProgramasDaPasta);
}
bool ISistemaDaAtualizacao::Internet() { return InternetDisponivel(); }
bool ISistemaDaAtualizacao::IniciaPrograma(const QString& Programa, const QString& Pasta,
                                           const QStringList& Parametros) {
    tInformacaoProcesso info;
    return ExecutaProcessoDesacoplado(Programa, Pasta, Parametros, info);
}

ISistemaDaAtualizacao& SistemaDaMaquina() {
    // Created at the first call and kept until the program ends, so the reference that the
    // constructor takes by default stays valid for every TFUpDados.
    static ISistemaDaAtualizacao sistema;
    return sistema;
}

// Only the last extension is removed: "a.b.exe" gives "a.b". An empty path gives an empty name.
QString TFUpDados::NomeDoChamador() const { return QFileInfo(caminhoDoChamador_).completeBaseName(); }

void TFUpDados::Progresso(double f) {
    // Stored before it is shown, because the download callbacks compare against fracao_ and the
    // package callback adds to it.
    fracao_ = f;
    janela_.MostraProgresso(fracao_);
}

void TFUpDados::Interrompe() {
    // Once every file is in place there is nothing left to stop, and saying the modules stayed as they were
    // would be false.
    if (substituido_) return;
    // Both workers are told to stop, since this method does not know which of them is running.
    // ObtemAtualizacao and SubstituiModulos then find parado_ set and keep the cancelled state
    // instead of reporting a failure.
    parado_ = true;
    pacote_.Parar = true;
    download_.Parar();
    estado_ = euCancelado;
}

void TFUpDados::Executa(const QStringList& Argumentos) {
    // A missing second argument reads as an empty string. The test for an empty configured value
    // comes first, so the two can never be taken as equal.
    const QString ficha = LeConfiguracaoDeAtualizacao().Ficha;
    // Started by hand or by something else than a program of the suite: end without a word.
    if (ficha.isEmpty() || DecodificaTexto(Argumentos.value(1)) != ficha) {
        janela_.Fecha();
        return;
    }
    // A folder given through DefinePastaDoPrograma is kept. The leading :: calls the free
    // function, not the member of the same name.
    if (pastaDoPrograma_.isEmpty()) pastaDoPrograma_ = ::PastaDoPrograma();

    VerificaAmbiente(Argumentos);
    // VerificaAmbiente leaves euParametrosValidos only when every check passed, and it has set
    // parado_ in the other cases. The steps below are then skipped, but the clean-up and the final
    // panel still run.
    if (estado_ != euParametrosValidos) {
        janela_.OcultaBotaoParar();
        janela_.MarcaFalhaNaFase(1);
        janela_.ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
    if (!parado_) ObtemAtualizacao();
    // Asked again although VerificaAmbiente already waited for the module, because programs can be
    // opened while the package downloads, and this question covers the whole folder rather than
    // one module.
    if (!parado_ && !VerificaModulos()) parado_ = true;
    // States 1 to 6 tell of progress, not of an outcome, so a stop found in one of them becomes a
    // cancellation. With the package obtained (3) and the modules left open the state turns to 11,
    // while a failed download (13) keeps its own cause.
    if (parado_ && estado_ >= 1 && estado_ <= 6) estado_ = euCancelado;
    if (!parado_) SubstituiModulos();

    // Putting the saved files back needs the copies, so it has to come before the
    // ApagaArquivosSalvos further down, which runs on both paths.
    if (parado_) {
        pacote_.RestauraArquivosSalvos();
    } else {
        janela_.MostraResultado();
        pacote_.ApagaArquivosSalvos();
    }
    // The package is deleted whatever happened: it lies in the private temporary folder, but nothing should
    // outlive the run that downloaded it.
    if (!arquivoDoPacote_.isEmpty()) QFile::remove(arquivoDoPacote_);

    pacote_.ApagaArquivosSalvos();
    janela_.ProcessaMensagens();
    if (estado_ != euFalhaNaSubstituicao) Servicos().Pausa(2000);

    // Only the recognised module, in the updater's own folder, is started again: the path given on the
    // command line names which module, never where a program to run lies.
    const QString modulo = tipo_ >= 0 ? pastaDoPrograma_ + ExecutavelDoModulo(tipo_) : QString();
    // This also runs after a cancelled or failed update: tipo_ stays set once the module was
    // recognised, so a module closed for the update is opened again. When the parameters were
    // refused tipo_ is still -1, modulo is empty and the other branch tells what was not found.
    if (!modulo.isEmpty() && QFileInfo(modulo).isFile()) {
        janela_.MostraReinicio(QStringLiteral("O programa ") + QFileInfo(caminhoDoChamador_).fileName() +
                                   QStringLiteral(" será reiniciado agora..."),
                               true);
        janela_.ProcessaMensagens();
        Servicos().Pausa(2000);
        // The module learns from the record which version it was to become, and so whether the update took.
        GuardaVersaoDaAtualizacao(tipo_, versaoPedida_, estado_ == euConcluido);
        // Started only after the record is written, or the module could read the record of an
        // earlier run.
        sistema_.IniciaPrograma(ExecutavelDoModulo(tipo_), pastaDoPrograma_, {MarcaDeAtualizacao(tipo_)});
    } else {
        // A recognised module that is not on disk is shown by the path that was tried; otherwise
        // the caller's path is shown as received. With both empty there is no name to show, hence
        // the separate text.
        const QString mostrado = modulo.isEmpty() ? caminhoDoChamador_ : modulo;
        janela_.MostraReinicio(mostrado.isEmpty()
                                   ? QStringLiteral("Não foi informado o nome do programa a reativar")
                                   : QStringLiteral("[") + mostrado + QStringLiteral("] não foi encontrado"),
                               false);
        Servicos().Pausa(2000);
    }
    janela_.ProcessaMensagens();
    Servicos().Pausa(2000);
    janela_.Fecha();
}

void TFUpDados::ValidaParametros(const QStringList& a) {
    estado_ = euTestandoParametros;
    caminhoDoChamador_ = a.value(0);
    fichaRecebida_ = a.value(1);
    codigoDaVersao_ = a.value(2);
    const QString arquivoDoChamador = QFileInfo(caminhoDoChamador_).fileName();
    int maior, menor, compilacao;
    nomeDoPacoteBaixado_.clear();
    versaoPedida_.clear();
    // A code ending in "001002003" gives versaoPedida_ "1.2.3" and the same three numbers in
    // pacote_. When it does not read, both names stay empty and the verdict below falls on the
    // version.
    if (versoes_atualizacao::LeCodigoDeVersao(codigoDaVersao_, maior, menor, compilacao)) {
        versaoPedida_ = QStringLiteral("%1.%2.%3").arg(maior).arg(menor).arg(compilacao);
        pacote_.Maior = maior;
        pacote_.Menor = menor;
        pacote_.Compilacao = compilacao;
        // Only the file name chooses the package: a folder named after another module must not.
        nomeDoPacoteBaixado_ = tUpdateFileSystem::NomeDoPacote(arquivoDoChamador, maior, menor, compilacao);
    }
    if (!nomeDoPacoteBaixado_.isEmpty()) {
        janela_.DefineTitulo(QStringLiteral("     Atualização do ") + NomeDoChamador());
        // A name in the private temporary folder: nobody else can plant or swap the package there.
        const QString pasta = PastaTemporaria();
        if (!pasta.isEmpty()) {
            QTemporaryFile t(pasta + QStringLiteral("INFXXXXXX.tmp"));
            t.setAutoRemove(false);
            if (t.open()) {
                arquivoDoPacote_ = t.fileName();
                t.close();
                // Only the unique name is wanted. ObtemAtualizacao takes the presence of this file
                // as the sign that the download worked, so an empty file left here would pass for
                // a package.
                QFile::remove(arquivoDoPacote_);
            }
        }
    }
    // The order decides which message wins when several things are wrong: first the request, then
    // the missing program name, then the version. A temporary name that could not be obtained also
    // ends as euVersaoInvalida, because arquivoDoPacote_ is then empty.
    if (DecodificaTexto(fichaRecebida_) != LeConfiguracaoDeAtualizacao().Ficha)
        estado_ = euPedidoInvalido;
    else if (!arquivoDoChamador.isEmpty())
        estado_ = arquivoDoPacote_.isEmpty() ? euVersaoInvalida : euParametrosValidos;
    else
        estado_ = euSemPrograma;
}

void TFUpDados::VerificaAmbiente(const QStringList& a) {
    estado_ = euVerificandoAmbiente;
    fracao_ = 0;
    janela_.IniciaFase(1);
    Servicos().Pausa(2000);
    ValidaParametros(a);
    parado_ = estado_ != euParametrosValidos;
    pacote_.Parar = parado_;
    pacote_.NomeDoModulo.clear();
    if (!parado_) {
        // An unknown program gives a negative type and leaves NomeDoModulo empty. That is judged
        // after the internet test, so an unknown program is reported as such even when there is no
        // connection either.
        tipo_ = TipoDoExecutavel(caminhoDoChamador_);
        if (tipo_ >= 0) pacote_.NomeDoModulo = ExecutavelDoModulo(tipo_);
        Progresso(fracao_ + 0.2);
        Servicos().Pausa(500);
        if (!sistema_.Internet()) {
            parado_ = true;
            estado_ = euSemInternet;
        }
        Progresso(fracao_ + 0.2);
        Servicos().Pausa(500);
        if (pacote_.NomeDoModulo.isEmpty()) {
            estado_ = euProgramaDesconhecido;
            parado_ = true;
        }
    }
    if (!parado_) {
        // Reached only with a recognised module, so tipo_ is a valid argument for both name
        // functions.
        if (PedeFechamentoDoPrograma(NomeDeExibicaoDoModulo(tipo_), ExecutavelDoModulo(tipo_)) == 2) {
            parado_ = true;
            estado_ = euCancelado;
        }
        Progresso(1);
        Servicos().Pausa(1000);
    }
    janela_.TerminaFase(1);
}

int TFUpDados::PedeFechamentoDoPrograma(const QString& Exibicao, const QString& Executavel) {
    int resposta = 1;
    // Each OK leads to a new look at the running programs, so pressing it without closing the
    // program brings the question back. The result is 1 without any question when neither name is
    // running, and 2 only when the user cancels.
    while (resposta != 2 && (ProcessoAtivo(Exibicao) || ProcessoAtivo(Executavel))) {
        resposta = janela_.PerguntaFechamento(
            QStringLiteral("  Parece que o programa \"") + Exibicao + QStringLiteral("\" está em execução.  \r\n") +
            QStringLiteral("  É necessário fechar o programa para que a atualização possa "
                           "ser feita.  \r\n\r\n") +
            QStringLiteral("  Por favor, feche o programa ") + Exibicao +
            QStringLiteral(" e pressione o botão [ OK ]  "));
    }
    return resposta;
}

void TFUpDados::ObtemAtualizacao() {
    estado_ = euObtendoPacote;
    fracao_ = 0;
    janela_.IniciaFase(2);
    const tConfiguracaoDeAtualizacao configuracao = LeConfiguracaoDeAtualizacao();
    semEndereco_ = !EnderecoDeAtualizacaoConfigurado(configuracao);
    // The result is judged below by whether the file exists. Without an address nothing is
    // downloaded, so the run takes the same failure branch and semEndereco_ only changes the
    // message.
    if (!semEndereco_) BaixaPacoteVerificado(download_, configuracao, nomeDoPacoteBaixado_, arquivoDoPacote_);
    if (parado_) {
        // The stop button ended the download; the state it set stands.
    } else if (!QFileInfo(arquivoDoPacote_).isFile()) {
        estado_ = euFalhaNoDownload;
        parado_ = true;
    } else if (pacote_.LeIndiceDoPacote(arquivoDoPacote_) != 0) {
        // Obtained, and with the digest the server lists: the connection is not to blame, the package is.
        estado_ = euFalhaNoDownload;
        pacoteDanificado_ = true;
        parado_ = true;
    }
    // Carries the decision over to the package object, which extracts in the next step.
    pacote_.Parar = parado_;
    Servicos().Pausa(2000);
    Progresso(1);
    Servicos().Pausa(1000);
    janela_.TerminaFase(2);
    // A cancelled download shows no dialog. The failure image is set after TerminaFase, so it is
    // what remains in place of the tick.
    if (estado_ == euFalhaNoDownload) {
        janela_.MarcaFalhaNaFase(2);
        janela_.OcultaBotaoParar();
        janela_.ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
}

void TFUpDados::SubstituiModulos() {
    estado_ = euSubstituindo;
    fracao_ = 0;
    janela_.IniciaFase(3);
    // Nothing is extracted without the file. The state then stays euSubstituindo, so Executa
    // records the update as not concluded.
    if (!QFileInfo(arquivoDoPacote_).isFile()) return;
    const int32_t r = pacote_.ExtraiPacote(arquivoDoPacote_, pastaDoPrograma_);
    Servicos().Pausa(1000);
    Progresso(1);
    Servicos().Pausa(1000);
    janela_.TerminaFase(3);
    if (r == 0) {
        // From here on Interrompe returns at once, so the concluded state can no longer turn into
        // a cancelled one.
        substituido_ = true;
        estado_ = euConcluido;
        MostraArquivosMantidos();
    } else if (parado_) {
        estado_ = euCancelado;
    } else {
        // Any failure counts, also one not tied to an entry: nothing was replaced then either, and saying
        // the modules were replaced would be false.
        estado_ = euFalhaNaSubstituicao;
        // Chooses between the two texts of euFalhaNaSubstituicao: epGravacao gives the general
        // one, a code not listed in ErroNoConteudoDoPacote the one about a damaged package.
        pacoteDanificado_ = ErroNoConteudoDoPacote(r);
        janela_.OcultaBotaoParar();
        janela_.MarcaFalhaNaFase(3);
        janela_.ProcessaMensagens();
        Servicos().Pausa(2000);
        MostraMensagemDeErro();
    }
}

QString TFUpDados::mensagemDePacoteDanificado() const {
    // Serves two moments, an index that does not read after the download and contents that fail
    // during the extraction. The version code appears as it was received, not in its dotted form.
    return QStringLiteral("\r\n   O pacote [") + codigoDaVersao_ + QStringLiteral("] de atualização do ") +
           NomeDoChamador() + QStringLiteral(" foi obtido, mas está danificado.    \r\n   Os módulos do ") +
           NomeDoChamador() +
           QStringLiteral(" permanecem como estavam antes da atualização.    \r\n   Se este problema persistir, "
                          "consulte o suporte.    \r\n");
}

QString TFUpDados::MensagemDoEstado() const {
    switch (estado_) {
    case euSemPrograma:
        return QStringLiteral(
                   "   Não foi possível obter informações do programa a atualizar.\r\n   Nome informado está "
                   "incorreto ou é desconhecido.    \r\n\r\n") +
               caminhoDoChamador_;
    case euVersaoInvalida:
        return QStringLiteral("   Não foi possível obter o número da versão a atualizar.\r\n   Valor informado está "
                              "incorreto.    \r\n\r\n") +
               codigoDaVersao_ + QStringLiteral("\r\n");
    case euPedidoInvalido:
        return QStringLiteral(
            "   Não é possível continuar.\r\n   Comando de atualização não foi reconhecido     \r\n\r\n");
    case euProgramaDesconhecido:
        return QStringLiteral("   Não é possível continuar.\r\n   Programa que ativou a atualização não foi "
                              "reconhecido     \r\n\r\n") +
               caminhoDoChamador_ + QStringLiteral("\r\n");
    case euCancelado:
        return QStringLiteral("   Processo de atualização cancelado pelo usuário.     \r\n   Os módulos do ") +
               NomeDoChamador() + QStringLiteral(" permanecem como estavam antes da atualização     \r\n");
    case euSemInternet:
        return QStringLiteral("\r\n   Internet não está disponível.     \r\n   Favor disponibilizar internet e tentar "
                              "novamente    \r\n");
    case euFalhaNoDownload:
        // The missing address is tested first, as no package was requested in that case and advice
        // about the connection would mislead.
        if (semEndereco_) return MensagemSemEnderecoDeAtualizacao;
        if (pacoteDanificado_) return mensagemDePacoteDanificado();
        return QStringLiteral("\r\n       Não foi possível obter (baixar) o pacote [") + codigoDaVersao_ +
               QStringLiteral("] de atualização do ") + NomeDoChamador() + QStringLiteral(".    \r\n") +
               QStringLiteral("       Verifique se a conexão de internet está ativa antes de tentar novamente     "
                              "\r\n");
    case euFalhaNaSubstituicao:
        if (pacoteDanificado_) return mensagemDePacoteDanificado();
        return QStringLiteral("\r\n   Ocorreu um erro durante a atualização.     \r\n   Os módulos do ") +
               NomeDoChamador() + QStringLiteral(" permanecem como estavam antes da atualização     \r\n");
    default: return {};
    }
}

void TFUpDados::MostraArquivosMantidos() {
    // The user changed these since they were installed: the update kept them, and says where the new versions are,
    // so that he can take from them what he wants.
    if (pacote_.ArquivosMantidos.isEmpty()) return;
    const QDir pasta(pastaDoPrograma_);
    QString texto;
    // The two lists are paired by position. If the second were shorter, value would give an empty
    // name instead of reading past its end. All the files go into one message.
    for (qsizetype i = 0; i < pacote_.ArquivosMantidos.size(); ++i)
        texto += QStringLiteral("\r\n   Arquivo alterado depois da instalação. Mantendo arquivo alterado: ") +
                 pasta.relativeFilePath(pacote_.ArquivosMantidos[i]) +
                 QStringLiteral("    \r\n   A nova versão foi gravada ao lado, em ") +
                 pasta.relativeFilePath(pacote_.NovasVersoes.value(i)) + QStringLiteral("    \r\n");
    janela_.MostraMensagem(texto);
}

void TFUpDados::MostraMensagemDeErro() {
    const QString texto = MensagemDoEstado();
    // States without a text, such as euConcluido, open no dialog.
    if (!texto.isEmpty()) janela_.MostraErro(texto);
}

void TFUpDados::AoErroDoPacote(int32_t Erro) {
    // One number carries both the code and the item. Item 0 means the error belongs to no entry:
    // code 5 alone shows "[5]", with item 3 it shows "[5] no item 3".
    const int codigo = CodigoDoErro(Erro), item = ItemDoErro(Erro);
    QString texto = QStringLiteral("\r\n    Erro de update número [") + QString::number(codigo);
    if (item != 0)
        texto += QStringLiteral("] no item ") + QString::number(item) + QStringLiteral("     \r\n");
    else
        texto += QStringLiteral("]     \r\n");
    janela_.MostraMensagem(texto);
}

void TFUpDados::AoProgressoDoPacote(const QStringList& Nomes, int Indice, int Etapa) {
    // Each name has a share of four steps: with two files a report adds 0.125, and eight reports
    // fill the bar. The test for an empty list avoids a division by zero.
    if (!Nomes.isEmpty()) Progresso(fracao_ + 1.0 / (4.0 * double(Nomes.size())));
    const QString nome = Nomes.value(Indice);
    QString texto;
    switch (Etapa) {
    case etLendo: texto = QStringLiteral("Lendo o arquivo ") + aspas + nome + aspas; break;
    case etConvertendo: texto = QStringLiteral("Convertendo o arquivo ") + aspas + nome + aspas; break;
    case etGravando:
        // The opening quote comes from aspas and the closing one from the end of the last literal,
        // so the quotes enclose the added word too.
        texto = QStringLiteral("Gravando o arquivo ") + aspas + nome + QStringLiteral(" atualizado\"");
        break;
    case etCompletado:
        texto = QStringLiteral("Atualização de ") + aspas + nome + QStringLiteral(" completada\"");
        break;
    default: break;
    }
    // The text stays for the length of the pause and is then cleared. An unknown step shows an
    // empty text but still moves the bar.
    janela_.MostraEtapa(texto);
    Servicos().Pausa(150);
    janela_.MostraEtapa(QString());
}
