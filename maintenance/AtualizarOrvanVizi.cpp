// The updater program: hosts the updater window, which does all the work and ends the program when it closes.
#include "base/ui/Aplicacao.h"
#include "maintenance/core/SemTela.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "platform/processos/Sistema.h"
#include "updates/ui/Qv_UpdateOrvanVizi.h"

#include <QApplication>

// The file version of this executable; the programs renew an updater older than 1.1.5 before using it.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 5, 0)

int main(int argc, char* argv[]) {
    // The programs start the updater from their window; started where no window can open, it says so instead of
    // Qt's abort. It has no run without a window: the update asks the user to close the programs it replaces.
    const auto app = CriaAplicacaoComTela<QApplication>(
        argc, argv, MensagemSemTela(QStringLiteral("O programa de atualização do Orvan Vivo"), QString()));
    if (!app) return SaidaSemTela;
    CarregaTraducaoDoQt();
    TInicioDoAtualizador inicio;
    TFUp janela;
    janela.show();
    return app->exec();
}
