#include "platform/processos/ProprioPrograma.h"

#include <QFile>

#include <unistd.h>

QString CaminhoDoProprioPrograma() {
    QString caminho = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    // The kernel appends this to the link of a file that is already gone.
    static const QString apagado = QStringLiteral(" (deleted)");
    if (caminho.endsWith(apagado) && !QFile::exists(caminho)) return {};
    return caminho;
}

bool ApagaProprioPrograma() {
    const QString caminho = CaminhoDoProprioPrograma();
    if (caminho.isEmpty()) return false;
    return unlink(QFile::encodeName(caminho).constData()) == 0;
}
