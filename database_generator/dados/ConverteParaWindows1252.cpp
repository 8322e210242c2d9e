// Build step: a text file of the source tree (UTF-8, any line ends) written as the programs read their text
// files, in Windows-1252 with CR LF line ends. The output is replaced only when it was written whole.
#include "platform/texto/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QFile origem(QString::fromLocal8Bit(argv[1]));
    if (!origem.open(QIODevice::ReadOnly)) return 1;
    QString texto = QString::fromUtf8(origem.readAll());
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QSaveFile destino(QString::fromLocal8Bit(argv[2]));
    if (!destino.open(QIODevice::WriteOnly)) return 1;
    const QByteArray bytes = ParaWindows1252(texto);
    if (destino.write(bytes) != bytes.size() || !destino.flush()) return 1;
    return destino.commit() ? 0 : 1;
}
