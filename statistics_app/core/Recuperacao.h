#pragma once
// Recovery after an unexpected error: where the recovery copy of the project goes, under which name, and how
// the restarter is asked to start the program again with it.
#include <QString>
#include <QStringList>
#include <functional>

// Answers of the two error dialogs.
enum : int {
    erReiniciar = 100,
    erPermanecer = 200,
    erSair = 300,
};

// "planilhas recuperadas" beside the program folder, created with its missing parents; the program folder when
// it cannot be created. Ends with "/".
QString PastaDeRecuperacao();

// The first free name in Pasta (ending with "/") for a copy of Arquivo: its name without folder and extension,
// " (recuperado)", from the second candidate on " [1]", " [2]" ..., and ".Qv3". Existe tells a taken name.
QString NomeDaCopiaDeRecuperacao(const QString& Pasta, const QString& Arquivo,
                                 const std::function<bool(const QString&)>& Existe);

// The restarter in the program folder.
QString ProgramaReiniciador();
// Its arguments: the program to start again, what it is to reopen (a file, or "nada") and the restart marker.
QStringList ArgumentosDoReiniciador(const QString& Programa, const QString& Arquivo);
