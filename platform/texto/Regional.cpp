#include "platform/texto/Regional.h"

#include <QLocale>

tFormatoRegional& FormatoRegional() {
    static tFormatoRegional f = [] {
        tFormatoRegional r;
        const QLocale local = QLocale::system();
        for (int m = 1; m <= 12; ++m) {
            r.NomesMesesCurtos << local.monthName(m, QLocale::ShortFormat);
            r.NomesMesesLongos << local.monthName(m, QLocale::LongFormat);
        }
        // QLocale numbers the days from Monday (1) to Sunday (7); the list starts on Sunday.
        for (int d : {7, 1, 2, 3, 4, 5, 6}) {
            r.NomesDiasCurtos << local.dayName(d, QLocale::ShortFormat);
            r.NomesDiasLongos << local.dayName(d, QLocale::LongFormat);
        }
        return r;
    }();
    return f;
}

tTextosPlataforma& TextosPlataforma() {
    static tTextosPlataforma t{
        QStringLiteral("Cannot open clipboard"),
        QStringLiteral("Invalid clipboard format"),
        QStringLiteral("Warning"),
        QStringLiteral("Error"),
        QStringLiteral("Information"),
        QStringLiteral("Confirm"),
        QStringLiteral("&Yes"),
        QStringLiteral("&No"),
        QStringLiteral("OK"),
        QStringLiteral("Cancel"),
        QStringLiteral("&Help"),
        QStringLiteral("No help available"),
        QStringLiteral("&Abort"),
        QStringLiteral("&Retry"),
        QStringLiteral("&Ignore"),
        QStringLiteral("&All"),
        QStringLiteral("N&o to All"),
        QStringLiteral("Yes to &All"),
    };
    return t;
}

int IdiomaPrimarioDoUsuario() {
    switch (QLocale::system().language()) {
    case QLocale::Portuguese: return 22;
    case QLocale::Spanish: return 10;
    case QLocale::English: return 9;
    case QLocale::French: return 12;
    case QLocale::German: return 7;
    case QLocale::Italian: return 16;
    default: return 0;
    }
}
