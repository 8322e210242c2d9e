// The installer launcher. With --sem-janela it installs by itself (InstalacaoSemJanela.h), with --help it prints
// its usage and with any other argument it refuses, printing the usage. Without arguments it unpacks
// the installation wizard, which the medium carries as the gzip member "PIOP", into this run's private
// temporary folder, starts it with the medium's folder and waits for that process alone; the unpacked file
// goes with the folder when the launcher ends.
#include "base/ui/Aplicacao.h"
#include "base/ui/ServicosJanelas.h"
#include "maintenance/core/InstalacaoSemJanela.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "maintenance/core/SemTela.h"
#include "maintenance/core/ServicosSemJanela.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "maintenance/ui/U_Inst.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 0)

namespace {

// A pause in which the status window stays on screen and answers.
void Pausa(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (PedeUsoDoInstalador(argumentos)) {
        QTextStream(stdout) << UsoDoInstalador();
        return InstalacaoSemErros;
    }
    if (PedeInstalacaoSemJanela(argumentos)) {
        QCoreApplication app(argc, argv);
        TInicioSemJanela inicio;
        QTextStream saida(stdout);
        return InstalaSemJanela(argumentos, saida);
    }
    if (!argumentos.isEmpty()) {
        QTextStream saida(stdout);
        return RecusaLinhaDeComando(argumentos, saida);
    }

    // Without a display the wizard cannot open: say so, and how to install without it.
    const auto app = CriaAplicacaoComTela<QApplication>(
        argc, argv,
        MensagemSemTela(QStringLiteral("O assistente de instalação do Orvan Vivo"),
                        QStringLiteral("Para instalar sem janela: Instalador --sem-janela --pasta PASTA")));
    if (!app) return SaidaSemTela;
    CarregaTraducaoDoQt();
    TInicioDoAtualizador inicio;
    TFi janela;
    janela.show();
    QCoreApplication::processEvents();
    const QString pasta = PastaTemporaria();
    const QString assistente = pasta + QStringLiteral("Instalação Orvan Vivo");
    bool feito = !pasta.isEmpty() && SalvaRecursoEmArquivo(QStringLiteral("PIOP"), assistente, true) &&
                 QFile::setPermissions(assistente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (feito) {
        Pausa(2000);
        janela.hide();
        QProcess processo;
        processo.setProgram(assistente);
        processo.setArguments({QStringLiteral("--midia"), PastaDaMidia()});
        processo.start();
        feito = processo.waitForStarted();
        // Only the process started here is waited for, and the launcher stays responsive meanwhile.
        while (feito && !processo.waitForFinished(100)) QCoreApplication::processEvents();
    }
    QFile::remove(assistente);
    if (!feito) {
        Pausa(2000);
        janela.hide();
        janela.DefineTexto(TextoDeFalhaDoInstalador(::geteuid() == 0));
        ExecutaModal(janela);
        return 1;
    }
    return 0;
}
