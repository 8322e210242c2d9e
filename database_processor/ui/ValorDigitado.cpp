#include "database_processor/ui/ValorDigitado.h"

#include "base/core/Conversoes.h"
#include "base/ui/Edits.h"
#include "database_processor/core/AreaDeTransferenciaDoKRQ.h"
#include "database_processor/core/FichasDoKRQ.h"
#include "platform/tabelas/TabelaParadox.h"

#include <QDate>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// Whether the text is a number as the real edit writes it: thousands points, a decimal comma and its power of
// ten as the marker. TextoParaReal reads anything, a lone sign as 0: this tells a number from what is not one.
bool numeroDoEditReal(QString t) {
    t.remove(SeparadorMilhar()).replace(SeparadorDecimal(), QLatin1Char('.'));
    t.replace(tEdit_Real::Marcador, QStringLiteral("e"));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d);
}

} // namespace

bool ValorDigitado(const QLineEdit& edit, const TCampoParadox& coluna, QVariant& valor, int& formaDaData) {
    using T = TTipoCampoParadox;
    valor = QVariant();
    const QString texto = edit.text().trimmed();
    switch (coluna.Tipo) {
    case T::Curto:
    case T::Longo:
        if (const auto* e = qobject_cast<const TEditInteiro*>(&edit)) {
            if (texto.isEmpty()) return true;
            // The column's own rules refuse what it cannot hold (a short integer beyond its range).
            QVariant lido;
            if (!ValorDeTextoParaCampo(coluna, texto, lido)) return false;
            valor = e->Valor();
            return true;
        }
        break;
    case T::Numero:
    case T::Moeda:
        if (const auto* e = qobject_cast<const tEdit_Real*>(&edit)) {
            if (texto.isEmpty()) return true;
            const double v = double(e->Valor());
            if (!numeroDoEditReal(texto) || !std::isfinite(v)) return false;
            valor = v;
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
