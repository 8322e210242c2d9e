/*
 * Picks the section of recent databases, filters its entries against the registered names, and
 * turns the visible actions of a dialog into one result code. The functions are independent and
 * keep no state.
 */
#include "database_model/core/SelecaoDeBancos.h"

#include "base/core/Servicos.h"
#include "platform/ini/TIniFile.h"

QString SecaoDeRecentes(int tipoDoModulo) {
    return tipoDoModulo == 2 ? QStringLiteral("QLM_recentes") : QStringLiteral("KRQ_recentes");
}

QStringList BancosRecentes(const TCustomIniFile& configuracao, const QString& secao, const QStringList& registrados) {
    QStringList r;
    for (int i = 1; i <= 10; ++i) {
        const QString nome = configuracao.ReadString(secao, QStringLiteral("BD") + QString::number(i), QString());
        if (nome.isEmpty()) continue;
        // The registered spelling is added, so "casas" stored for "Casas" yields "Casas". Two keys
        // with the same name yield it twice.
        for (const QString& reg : registrados)
            if (reg.compare(nome, Qt::CaseInsensitive) == 0) {
                r << reg;
                break;
            }
    }
    return r;
}

int ResultadoDoDuploClique(bool abrir, bool reparar, bool apagar) {
    int r = 0;
    if (abrir) r = mrOk;
    if (reparar) r = rsRepara;
    if (apagar) r = rsApaga;
    return r;
}
