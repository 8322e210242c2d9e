// The removal launcher, installed as "Remover Orvan Vivo" in the program folder: it unpacks the removal
// program it carries into its own private temporary folder and starts it with its folder and the removal
// marker. It waits for it, so that the unpacked file goes with the temporary folder and an unattended removal
// ("--sem-janela") returns only when done, with the removal's exit code. Its command line is read before anything
// else (LeLinhaDaRemocao): "--help" prints the usage, and an argument it does not know removes nothing.
#include "base/core/Servicos.h"
#include "base/ui/Aplicacao.h"
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RemocaoDaInstalacao.h"
#include "maintenance/core/SemTela.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "maintenance/ui/U_Desinst.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/ProprioPrograma.h"
#include "platform/processos/Sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

#include <memory>

ORVAN_VERSAO_DO_PROGRAMA(1, 1, 4, 0)

namespace {

QString pastaDoLancador() {
    const QString proprio = CaminhoDoProprioPrograma();
    return proprio.isEmpty() ? QString() : QFileInfo(proprio).absolutePath() + u'/';
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    const QString pasta = pastaDoLancador();
    // The launcher lies in the installation's program folder: its parent is the installation.
    const TLinhaDaRemocao linha =
        LeLinhaDaRemocao(argumentos, pasta.isEmpty() ? QString() : QDir::cleanPath(pasta + QStringLiteral("..")));
    QTextStream saida(stdout);
    switch (linha.Pedido) {
    case PedidoDaRemocao::Uso: saida << UsoDaRemocao(); return 0;
    case PedidoDaRemocao::Recusado: saida << QStringLiteral("erro=") << linha.Erro << '\n' << UsoDaRemocao(); return 2;
    case PedidoDaRemocao::Janela:
    case PedidoDaRemocao::SemJanela: break;
    }
    const bool semJanela = linha.Pedido == PedidoDaRemocao::SemJanela;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<TInicioDoAtualizador> inicio;
    std::unique_ptr<TFd> fd;
    if (semJanela) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        app = CriaAplicacaoComTela<TAplicacao>(
            argc, argv,
            MensagemSemTela(QStringLiteral("O programa de remoção do Orvan Vivo"),
                            QStringLiteral("Para remover sem janela: \"Remover Orvan Vivo\" --sem-janela")));
        if (!app) return SaidaSemTela;
        inicio = std::make_unique<TInicioDoAtualizador>();
    }
    QTextStream erro(stderr);
    const auto falha = [&](int indice) {
        if (semJanela)
            erro << QString(MensagemFalhaRemocao(indice)).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        else
            Servicos().MensagemDlg(MensagemFalhaRemocao(indice), mtError, mbOK);
        return 2;
    };

    // The user removes an installation of his own; one made for all users needs whoever may write it.
    const bool podeGravar = !pasta.isEmpty() && QFileInfo(pasta).isWritable() &&
                            QFileInfo(QFileInfo(pasta + u'.').absolutePath() + QStringLiteral("/..")).isWritable();
    if (!semJanela) {
        fd = std::make_unique<TFd>(EhAdministrador() || podeGravar, podeGravar);
        fd->show();
        Servicos().ProcessaMensagens();
        Servicos().Pausa(2000);
    }
    if (!podeGravar) return falha(0);

    const QString temporaria = PastaTemporaria();
    const QString interface = temporaria + QStringLiteral("Remove Orvan Vivo");
    if (temporaria.isEmpty() || !ExtraiInterfaceDeRemocao(interface)) {
        if (fd) fd->close();
        return falha(2);
    }
    if (fd) fd->close();
    QStringList parametros{pasta, MarcaDeRemocao};
    if (semJanela) parametros << OpcaoSemJanela;
    QProcess remocao;
    remocao.setProcessChannelMode(QProcess::ForwardedChannels);
    remocao.setWorkingDirectory(temporaria);
    remocao.start(interface, parametros);
    if (!remocao.waitForStarted(-1)) {
        QFile::remove(interface);
        return falha(2);
    }
    remocao.waitForFinished(-1);
    QFile::remove(interface);
    return remocao.exitStatus() == QProcess::NormalExit ? remocao.exitCode() : falha(3);
}
