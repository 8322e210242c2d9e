// The updater program: hosts the updater window, which does all the work and ends the program when it closes.
#include "base/ui/Aplicacao.h"
#include "maintenance/ui/InicioDoAtualizador.h"
#include "platform/processos/Sistema.h"
#include "updates/ui/Qv_UpdateOrvanVizi.h"

#include <QApplication>

// The file version of this executable; the programs renew an updater older than 1.1.5 before using it.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 5, 0)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CarregaTraducaoDoQt();
    TInicioDoAtualizador inicio;
    TFUp janela;
    janela.show();
    return app.exec();
}
