#pragma once
// The installation without a window, for scripts and administrators:
//   Instalador --sem-janela --pasta PASTA [--componentes orvan,planilhas,qlm,krq,bancos] [--todos-os-usuarios]
// runs the copying, the settings and the desktop entries with every question answered by the command line,
// prints the log as it goes (a line done begins with "[ok] ", one that failed with "** ERRO ** ") and then
// "erros=N". Without --componentes every component the medium carries is installed, with desktop copies of
// the programs' entries on the current user's desktop (also with --todos-os-usuarios, whose menu entries are
// every user's).
#include "maintenance/core/Lancadores.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

enum CodigoDeSaidaDaInstalacao : int {
    InstalacaoSemErros = 0,
    InstalacaoComErros = 1, // installed; the errors are counted in the log
    InstalacaoRecusada = 2, // refused before anything was written
};

// Whether the command line asks for the run without a window.
bool PedeInstalacaoSemJanela(const QStringList& argumentos);
// Whether it asks for the usage ("--help" or "-h", with or without "--sem-janela").
bool PedeUsoDoInstalador(const QStringList& argumentos);
// The launcher's usage: its options, one a line.
QString UsoDoInstalador();
// The launcher's answer to a command line that is neither the wizard's (none) nor the two above: the reason, then
// the usage; it returns InstalacaoRecusada. A mistyped unattended run never opens the wizard.
int RecusaLinhaDeComando(const QStringList& argumentos, QTextStream& saida);

// The whole run; argumentos excludes the program itself. Refusals (an unknown option or component, a component
// the medium does not carry, a folder RecusaDaPasta refuses, every user without root, a program of the suite
// running from the folder's "Programas") print "erro=" with the reason and write nothing. Listar gives the file
// names of the programs running from a folder.
int InstalaSemJanela(const QStringList& argumentos, QTextStream& saida,
                     QStringList (*Listar)(const QString& Pasta) = ProgramasEmExecucaoNaPasta);
