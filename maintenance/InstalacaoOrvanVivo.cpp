// The installation wizard. Never installed: the launcher "Instalador" unpacks it into its private temporary
// folder and starts it with the medium's folder ("--midia PASTA"), where the files to install are.
#include "base/ui/Aplicacao.h"
#include "maintenance/core/RecursosDoInstalador.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "maintenance/ui/InstalacaoNoAssistente.h"
#include "maintenance/ui/QVI_main.h"
#include "platform/processos/Sistema.h"

ORVAN_VERSAO_DO_PROGRAMA(1, 0, 0, 0)

int main(int argc, char* argv[]) {
    TAplicacao app(argc, argv);
    app.setApplicationName(QStringLiteral("Instalação do Orvan Vivo"));
    const QStringList argumentos = app.arguments();
    const qsizetype i = argumentos.indexOf(QStringLiteral("--midia"));
    if (i > 0 && i + 1 < argumentos.size()) DefinePastaDaMidia(argumentos.at(i + 1));
    TInicioDoAtualizador inicio;
    TInstalacaoNoAssistente etapas;
    TFormInstalacao janela(etapas);
    janela.show();
    return app.exec();
}
