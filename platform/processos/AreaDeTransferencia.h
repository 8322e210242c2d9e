#pragma once
// Raw clipboard transfer in any format. Formats are MIME types ("text/plain", "text/rtf", or a private
// "application/x-..." type); the programs' private formats are registered under such types.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

using tFormatoEDados = QPair<QString, QByteArray>;

// Empties the clipboard and places each pair in order; an empty block stops the transfer there (the pairs
// after it are not placed, and an empty first block leaves the clipboard empty).
void ColocaNaAreaDeTransferencia(const QList<tFormatoEDados>& Pares);
// Appends the clipboard's data of that format to Fluxo; nothing when the clipboard does not hold it.
void LeDaAreaDeTransferencia(const QString& Formato, QByteArray& Fluxo);
// The formats on the clipboard, in the clipboard's order.
void ListaFormatosAreaDeTransferencia(QStringList& Lista);
