#pragma once
// A database's new name, data-file name and comments, carried out on disk and in the registry. The files are
// renamed in place, never copied, and every step is undone when a later one fails: afterwards exactly one file
// set exists, and the registry names it.
#include <QString>
#include <QStringList>

class TEstrutBancoDeDados;

struct TPedidoDeRenomeacao {
    QString NomeAntigo, NomeNovo;
    QString ArquivoAntigo, ArquivoNovo; // ".DB" names, no folder
    QStringList Comentarios;
};

// The rename dialog's checks on a request, without asking anything: empty when it may go on, else the message
// (the registry's and the file name's rules, a name registered by another database, a data file of another).
QString ConfereRenomeacao(const TEstrutBancoDeDados& estrutura, const TPedidoDeRenomeacao& pedido);

// Checks the request again, then renames with a progress window. False, with the reason in `erro`, leaves the
// registry, the files and the structure file as they were.
bool RenomeiaBancoDeDados(TEstrutBancoDeDados& estrutura, const TPedidoDeRenomeacao& pedido, QString* erro = nullptr);
