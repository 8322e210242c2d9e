#pragma once
// Runs the probe with the given arguments and gives what it printed; its exit code into *codigo when asked.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString RodaProbe(const QStringList& args, int* codigo = nullptr) {
    QProcess p;
    p.start(QStringLiteral(ORVAN_PROBE), args);
    p.waitForFinished(30000);
    if (codigo) *codigo = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}
