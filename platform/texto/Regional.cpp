#include "platform/texto/Regional.h"

#include <QLocale>

void DefineNomesEmPortugues(tFormatoRegional& f) {
    f.NomesMesesLongos = {QStringLiteral("janeiro"), QStringLiteral("fevereiro"), QStringLiteral("março"),
                          QStringLiteral("abril"),   QStringLiteral("maio"),      QStringLiteral("junho"),
                          QStringLiteral("julho"),   QStringLiteral("agosto"),    QStringLiteral("setembro"),
                          QStringLiteral("outubro"), QStringLiteral("novembro"),  QStringLiteral("dezembro")};
    f.NomesMesesCurtos = QStringLiteral("jan fev mar abr mai jun jul ago set out nov dez").split(u' ');
    f.NomesDiasCurtos = QStringLiteral("dom seg ter qua qui sex sab").split(u' ');
    f.NomesDiasLongos = {QStringLiteral("domingo"),      QStringLiteral("segunda-feira"), QStringLiteral("terça-feira"),
                         QStringLiteral("quarta-feira"), QStringLiteral("quinta-feira"),  QStringLiteral("sexta-feira"),
                         QStringLiteral("sábado")};
}

tFormatoRegional& FormatoRegional() {
    // Reports and sheets are written in Portuguese: a machine set to English or to the C locale must not
    // turn "segunda-feira" into "Monday" in a report.
    static tFormatoRegional f = [] {
        tFormatoRegional r;
        DefineNomesEmPortugues(r);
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
