#pragma once
// The option tables of an open database's fields against the program's value tables. A field keeps its own copy of
// its table in the structure file, so a table changed in the value-table editor reaches the field only when the
// field is given it: after the editor, the fields whose table changed are named, and the generator offers to give
// them the table as it now is.
#include "spreadsheet/core/TControleTabelas.h"

#include <QList>
#include <QString>
#include <map>
#include <vector>

class TPainel;
class TPainelSelecaoTabela;

// The tables the option fields use, as the store holds them, by kind letter ("Q" or "D") and name. Taken before the
// editor is shown, so that what it changed is known when it closes.
using TTabelasDosCampos = std::map<QString, tTabelaDeOpcoes>;
TTabelasDosCampos TabelasDosCampos(const QList<TPainel*>& paineis, TControleTabelas& tabelas);

// A table the editor changed, with the fields that use it with other options than it now has.
struct TTabelaEditada {
    QString Nome;
    bool Dicotomica = false;
    tTabelaDeOpcoes Tabela; // as the store now holds it
    QList<TPainelSelecaoTabela*> Campos;
};
// After the editor: the tables it changed that fields of the database use with other options. A table the editor
// deleted or renamed concerns no field: the fields keep their copy.
std::vector<TTabelaEditada> TabelasEditadas(const QList<TPainel*>& paineis, TControleTabelas& tabelas,
                                            const TTabelasDosCampos& antes);

// The generator's answer: for each changed table, asks whether its fields take it. A field that does takes its
// options and values (an option whose text the table no longer has is matched to a new text by the user, and its
// records follow it when the database is saved: the panel's renames). The fields that took a table.
QList<TPainelSelecaoTabela*> AplicaTabelasEditadas(const std::vector<TTabelaEditada>& editadas,
                                                   const QString& nomeDoBanco);
// The processor's: it does not change a database's structure, so it says which table the edit changed (the
// program's) and that the database's fields keep the table they carry, naming them.
void AvisaTabelasEditadas(const std::vector<TTabelaEditada>& editadas, const QString& nomeDoBanco);
