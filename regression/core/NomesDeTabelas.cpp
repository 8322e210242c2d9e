#include "regression/core/NomesDeTabelas.h"

#include <QDir>
#include <QFileInfo>

QStringList NomesDasTabelasDaPasta(const QString& pasta) {
    QStringList nomes;
    if (pasta.isEmpty()) return nomes;
    QDir d(pasta);
    // Tables copied from other systems may carry the extension in small letters.
    const QFileInfoList arquivos =
        d.entryInfoList({QStringLiteral("*.NRM")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& f : arquivos)
        if (f.suffix().compare(QLatin1String("NRM"), Qt::CaseInsensitive) == 0) nomes << f.completeBaseName().trimmed();
    return nomes;
}

tValidadeDoNome ValidaNomeDeTabela(const QString& nome, const QStringList& existentes) {
    const QString n = nome.trimmed();
    if (n.isEmpty()) return nvEmBranco;
    for (const QString& e : existentes)
        if (n.compare(e, Qt::CaseInsensitive) == 0) return nvEmUso;
    return nvValido;
}
