/*
 * Waits the scaled time in a nested event loop that a timer ends; at zero or less it handles
 * pending events once.
 */
#include "updates/ui/PausaDeAtualizacao.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

double EscalaDasPausasDeAtualizacao = 1.0;

void PausaDeAtualizacao(int Ms) {
    const int ms = int(Ms * EscalaDasPausasDeAtualizacao);
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}
