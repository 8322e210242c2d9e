#pragma once
// The installation's folders below the installation folder, in the order the installation programs create
// them; the statistics program itself uses only the program folder (PastaDoPrograma).
#include <QStringList>

inline const QStringList PastasDaInstalacao{
    QStringLiteral("Programas"),          QStringLiteral("Bancos de dados"), QStringLiteral("Planilhas"),
    QStringLiteral("Planilhas/exemplos"), QStringLiteral("Laudos"),          QStringLiteral("Backup"),
};
