#pragma once
// The command line of the statistics program: a spreadsheet to open (the file association), a file and the
// restart marker (the restarter reopens the recovery copy, or "nada" to start empty), or the update marker
// alone (the updater started the program again after updating it).
#include "base/core/MarcasDeReinicio.h"
#include "updates/core/MarcasDeAtualizacao.h"

#include <QString>
#include <QStringList>
#include <functional>

// Shared with the restarter and the updater, which start the program with them.
inline const QString MarcaDeReinicioOrvan = MarcaDeReinicioEstatistica;
inline const QString MarcaDeAtualizacaoOrvan = MarcaDeAtualizacaoEstatistica;
// The restarter's word for "reopen nothing".
inline const QString ArquivoNenhum = QStringLiteral("nada");

enum class tCasoLinhaDeComando {
    Nenhum,         // nothing to open
    Reinicio,       // reopen Arquivo after a restart
    PosAtualizacao, // show the post-update message
    Arquivo,        // open Arquivo
};

struct tLinhaDeComando {
    tCasoLinhaDeComando Caso = tCasoLinhaDeComando::Nenhum;
    QString Arquivo;
};

// Whether the second argument is the restart marker: the program then shows the restart notice in place of
// the splash window. Argumentos excludes the program itself.
bool EhReinicio(const QStringList& Argumentos);

// Tells the cases apart; arguments are compared after trimming blanks. A restart whose file does not exist
// ("nada") is no restart: it falls through to the plain file case, which finds no file either.
tLinhaDeComando InterpretaLinhaDeComando(const QStringList& Argumentos,
                                         const std::function<bool(const QString&)>& ArquivoExiste);
