// The installer launcher. With --sem-janela it installs by itself (InstalacaoSemJanela.h). Otherwise it unpacks
// the installation wizard, which the medium carries as the gzip member "PIOP", into this run's private
// temporary folder, starts it with the medium's folder and waits for that process alone; the unpacked file
// goes with the folder when the launcher ends.
#include "maintenance/core/InstalacaoSemJanela.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "platform/arquivos/Arquivos.h"
#include "platform/processos/Sistema.h"
#include "updates/core/Qv_VersionControl.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>

#include <unistd.h>

ORVAN_VERSAO_DO_PROGRAMA(1, 1, 12, 0)

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (PedeInstalacaoSemJanela(argumentos)) {
        QCoreApplication app(argc, argv);
        QTextStream saida(stdout);
        return InstalaSemJanela(argumentos, saida);
    }

    QApplication app(argc, argv);
    const QString marcador = ::geteuid() == 0 ? QStringLiteral("[adm]") : QStringLiteral("[usr]");
    const QString pasta = PastaTemporaria();
    const QString assistente = pasta + QStringLiteral("Instalação Orvan Vivo");
    bool feito = !pasta.isEmpty() && SalvaRecursoEmArquivo(QStringLiteral("PIOP"), assistente, true) &&
                 QFile::setPermissions(assistente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (feito) {
        QProcess processo;
        processo.setProgram(assistente);
        processo.setArguments({QStringLiteral("--midia"), PastaDaMidia()});
        processo.start();
        feito = processo.waitForStarted();
        // Only the process started here is waited for, and the launcher stays responsive meanwhile.
        while (feito && !processo.waitForFinished(100)) app.processEvents();
    }
    QFile::remove(assistente);
    if (!feito) {
        QMessageBox::critical(nullptr,
                              QStringLiteral("Orvan Vivo - Instalador versão [") +
                                  TextoDeVersaoComPrefixo(QStringLiteral("INS"), VersaoCompletaDoExecutavel()) +
                                  QLatin1Char(']'),
                              QStringLiteral("Não foi possivel instalar. Por favor, contate Zuno Rovurivazur. ") +
                                  marcador + QLatin1Char(' '));
        return 1;
    }
    return 0;
}
