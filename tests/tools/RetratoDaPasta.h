#pragma once
// Every file and folder under a root with its contents, so that a test sees any write or deletion there by comparing
// two of them.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

inline QMap<QString, QByteArray> RetratoDaPasta(const QString& raiz) {
    QMap<QString, QByteArray> r;
    QDirIterator it(raiz, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        r.insert(p, QFileInfo(p).isDir() || !f.open(QIODevice::ReadOnly) ? QByteArray("<pasta>") : f.readAll());
    }
    return r;
}
