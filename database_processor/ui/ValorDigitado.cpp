#include "database_processor/ui/ValorDigitado.h"

#include "base/core/Conversoes.h"
#include "base/core/LeituraDeNumeros.h"
#include "base/ui/Edits.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QVariant>
#include <algorithm>
#include <cmath>

bool ValorDigitado(const QLineEdit& edit, const TCampoParadox& coluna, QVariant& valor, int& formaDaData) {
    using T = TTipoCampoParadox;
    valor = QVariant();
    const QString texto = edit.text().trimmed();
    switch (coluna.Tipo) {
    case T::Curto:
    case T::Longo:
        // The edit's own reading of its text, which its value is: only a number it can give is stored, and a short
        // integer's column refuses what it cannot hold.
        if (qobject_cast<const TEditInteiro*>(&edit)) {
            if (texto.isEmpty()) return true;
            qint64 v = 0;
            if (!LeTextoParaInteiro(texto, v) || (coluna.Tipo == T::Curto && std::abs(v) > 32767)) return false;
            valor = int(v);
            return true;
        }
        break;
    case T::Numero:
    case T::Moeda:
        if (const auto* r = qobject_cast<const tEdit_Real*>(&edit)) {
            // The edit's number, rounded to the field's decimals that it takes.
            if (texto.isEmpty()) return true;
            long double v = 0;
            if (!r->LeValor(v) || !std::isfinite(double(v))) return false;
            valor = double(v);
            return true;
        }
        break;
    case T::Data:
        if (const auto* e = qobject_cast<const TEditData*>(&edit)) {
            // The typed date must exist: the edit's own reading would move 31/02 to another day. A mask left as
            // it came (its separators alone) is an empty date.
            formaDaData = int(e->TipoData());
            if (!DataDigitadaValida(edit.text(), formaDaData)) return false;
            if (std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetterOrNumber(); })) return true;
            valor = DataParaQDate(e->Data());
            return valor.toDate().isValid();
        }
        break;
    default: break;
    }
    // A plain text edit: its text read by the column's own rules.
    return ValorDeTextoParaCampo(coluna, texto, valor);
}
