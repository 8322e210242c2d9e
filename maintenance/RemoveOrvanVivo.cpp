// The removal program. Never installed: the launcher "Remover Orvan Vivo" unpacks it into its private temporary
// folder and starts it with the program folder and the removal marker (and "--sem-janela" for the unattended
// removal, which asks nothing and ends when done).
#include "base/ui/Aplicacao.h"
#include "maintenance/core/Lancadores.h"
#include "maintenance/core/RemocaoDaInstalacao.h"
#include "maintenance/core/ServicosSemJanela.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "maintenance/ui/QVI_RemoverMain.h"
#include "platform/processos/ProprioPrograma.h"
#include "platform/processos/Sistema.h"

#include <QDir>
#include <QTextStream>

#include <cstdio>

ORVAN_VERSAO_DO_PROGRAMA(1, 1, 4, 0)

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    const bool semJanela = argumentos.removeAll(OpcaoSemJanela) > 0;
    // The program deletes its file only where its launcher unpacked it for this one run.
    const QString proprio = CaminhoDoProprioPrograma();
    const bool apagaAoFechar = !proprio.isEmpty() && proprio.startsWith(QDir::tempPath() + u'/');

    if (semJanela) {
        QCoreApplication app(argc, argv);
        TInicioSemJanela inicio;
        QTextStream saida(stdout);
        QTextStream erro(stderr);
        const int r = RemocaoSemJanela(argumentos, saida, erro, ProgramasEmExecucaoNaPasta);
        if (apagaAoFechar) ApagaProprioPrograma();
        return r;
    }
    TAplicacao app(argc, argv);
    app.setApplicationName(QStringLiteral("Programa de remoção do Orvan Vivo"));
    TInicioDoAtualizador inicio;
    TFormRemoverMain janela(argumentos, apagaAoFechar);
    janela.show();
    return app.exec();
}
