// The updater program: hosts the updater window, which does all the work and ends the program when it closes.
#include "base/ui/BaseJanelas.h"
#include "platform/processos/Sistema.h"
#include "updates/ui/Qv_UpdateOrvanVizi.h"

#include <QApplication>

// The file version of this executable; the programs renew an updater older than 1.1.5 before using it.
ORVAN_VERSAO_DO_PROGRAMA(1, 1, 5, 0)

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InicializaInterfaceBase();
    TFUp janela;
    janela.show();
    return app.exec();
}
