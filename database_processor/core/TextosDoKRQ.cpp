/*
 * Builds the window title and the clock, date and count texts, and reads the restart arguments;
 * each function works from its parameters alone and keeps no state between calls.
 */
#include "database_processor/core/TextosDoKRQ.h"

#include "base/core/MarcasDeReinicio.h"
#include "base/core/ReinicioDoPrograma.h"

QString TituloComBancoDeDados(const QString& nome) {
    if (nome == NenhumBancoDeDados) return TituloDaJanelaKRQ;
    return TituloDaJanelaKRQ + QStringLiteral(" -  [") + nome + QLatin1Char(']');
}

bool ModoDeReinicio(const QStringList& argumentos) {
    // The size test comes first because it guards the indexing: exactly two arguments, the
    // database name and then the mark.
    return argumentos.size() == 2 && argumentos[1] == MarcaDeReinicioProcessador;
}

bool BancoDeDadosDoReinicio(const QStringList& argumentos, QString& nome) {
    // Cleared up front, so every false return leaves the name empty.
    nome.clear();
    if (!ModoDeReinicio(argumentos) || argumentos[0] == NenhumBancoDeDados) return false;
    nome = argumentos[0];
    return true;
}

QString TextoDaHora(int hora, int minuto) {
    // The hour is padded with a space and the minute with a zero: 9 and 5 give " 9  05".
    return QStringLiteral("%1  %2").arg(hora, 2, 10, QLatin1Char(' ')).arg(minuto, 2, 10, QLatin1Char('0'));
}

bool PontosDoRelogioVisiveis(int segundo) { return segundo % 2 == 0; }

QString TextoDaDataDoRelogio(const QDate& data) {
    static const char* const dias[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    static const char* const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    // Must precede the lookups: an invalid date has weekday and month 0, which would index -1.
    if (!data.isValid()) return {};
    // Qt numbers Monday as 1, so Sunday, 7, reads index 6.
    return QString::fromUtf8(dias[data.dayOfWeek() - 1]) + QStringLiteral(" - ") +
           QStringLiteral("%1/%2/%3")
               .arg(data.day(), 2, 10, QLatin1Char('0'))
               .arg(QLatin1String(meses[data.month() - 1]))
               .arg(data.year());
}

QString TextoDaContagemDeRegistros(bool aberta, int registros) {
    // A closed table gives no text, while an open one without records says so.
    if (!aberta) return {};
    if (registros <= 0) return QStringLiteral("Nenhum registro");
    if (registros == 1) return QStringLiteral("1 registro selecionado. ");
    return QString::number(registros) + QStringLiteral(" registros selecionados");
}

QString TextoDaContagemDeCampos(int campos) {
    if (campos <= 0) return {};
    if (campos == 1) return QStringLiteral("1 campo");
    return QString::number(campos) + QStringLiteral(" campos");
}

QString TextoDaContagemDeCamposVisiveis(int campos) {
    if (campos <= 0) return {};
    if (campos == 1) return QStringLiteral("1 campo visível");
    return QString::number(campos) + QStringLiteral(" campos visíveis");
}
