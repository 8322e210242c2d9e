// The restarter: starts a program of the suite again after it met an unexpected error, then ends at once.
// It shows nothing and always ends with 0, whatever it was given.
#include "maintenance/core/Reiniciador.h"
#include "platform/processos/Processos.h"

#include <QFileInfo>

int main(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto pedido = PedidoDeReinicio(argumentos)) {
        tInformacaoProcesso info;
        // Each argument travels on its own, so a path or file name with blanks arrives whole.
        const QFileInfo programa(pedido->Programa);
        ExecutaProgramaDesacoplado(programa.fileName(), programa.absolutePath(), pedido->Argumentos, info);
    }
    return 0;
}
