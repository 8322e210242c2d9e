#pragma once
// The names by which the criteria tables of a folder are known, and the check of a name typed for a new or
// renamed table against them.
#include <QString>
#include <QStringList>

// The names of the ".NRM" files of the folder, without the extension and trimmed.
QStringList NomesDasTabelasDaPasta(const QString& pasta);

enum tValidadeDoNome {
    nvValido,
    nvEmBranco,
    nvEmUso,
};
// A name of blanks only is blank; one equal to an existing name, in any letter case, is in use.
tValidadeDoNome ValidaNomeDeTabela(const QString& nome, const QStringList& existentes);
